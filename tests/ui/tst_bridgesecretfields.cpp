// Each secret field of a configuration record (the device's own services' passwords, the security
// answers and reserved contact of its accounts) reaches only a user with the right that may read it;
// what such a user saves back keeps what the device holds, and a save that cannot know it is not sent.
#include "testregistry.h"

#include "tst_bridgerightsfixture.h"

#include "livefields.h"

#include "core/cconfigsecrets.h"
#include "core/csecretfields.h"

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The records of the device's own services: where each keeps its password, and a text that says
// whom the password is for (its server, or its account where there is no server); a record that is
// also sent under another command (to test it, to register) names that command. A record of several
// entries gives the first entry's fields and the distance to the next entry's.
struct ServiceRecord {
    const char* name;
    int command;
    int alsoSavedAs;
    int size;
    int password;
    int passwordWidth;
    int target;
    int targetWidth;
    int entries = 1;
    int entrySize = 0;
};

#define SERVICE_RECORD(name, command, alsoSavedAs, Type, passwordField, targetField)                              \
    ServiceRecord                                                                                                 \
    {                                                                                                             \
        name, command, alsoSavedAs, int(sizeof(Type)), int(offsetof(Type, passwordField)),                        \
            int(sizeof(std::declval<Type&>().passwordField)), int(offsetof(Type, targetField)),                   \
            int(sizeof(std::declval<Type&>().targetField))                                                        \
    }

ServiceRecord entries(ServiceRecord r, int nCount, int nSize)
{
    r.entries = nCount;
    r.entrySize = nSize;
    return r;
}

const std::vector<ServiceRecord>& serviceRecords()
{
    static const std::vector<ServiceRecord> records = {
        SERVICE_RECORD("registration server", Tavu_Cfg_NetDAS, 0, tagTavu_NetDASConfig, szPassword, szServerAddr),
        SERVICE_RECORD("e-mail", Tavu_Cfg_NetEmail, Tavu_Cfg_NetEmailTest, tagTavu_NetEmailConfig, szPassword, szServer),
        SERVICE_RECORD("FTP", Tavu_Cfg_NetFtp, Tavu_Cfg_NetFtpTest, tagTavu_NetFTPConfig, szPassword, szServer),
        entries(SERVICE_RECORD("DDNS", Tavu_Cfg_NetDDNS, Tavu_Cfg_NetDDNSRegister, tagTavu_NetDDNSConfig,
                               stEntry[0].szPassword, stEntry[0].szDomain),
                5, int(sizeof(tagTavu_NetDDNSEntry))),
        SERVICE_RECORD("PPPoE", Tavu_Cfg_NetPPPoE, 0, tagTavu_NetPPPoEConfig, szPassword, szUserName),
        entries(SERVICE_RECORD("ARSP", Tavu_Cfg_NetARSP, 0, tagTavu_NetARSPConfig, stEntry[0].szPassword,
                               stEntry[0].szServer),
                5, int(sizeof(tagTavu_NetARSPEntry))),
        SERVICE_RECORD("mobile data", Tavu_Cfg_NetMobileData, 0, tagTavu_Net3GConfig, szPassword, szAPN),
        SERVICE_RECORD("Wi-Fi", Tavu_Cfg_NetWifi, 0, tagTavu_NetWifiConfig, szPassword, szSSID),
        SERVICE_RECORD("domain server", Tavu_Cfg_NetDomainServer, 0, tagTavu_NetDomainServerConfig, szPassword,
                       szServerName),
        SERVICE_RECORD("platform", Tavu_Cfg_NetLocalSDKPlatform, 0, tagTavu_NetLocalSDKPlatformConfig, szPassword, szID),
        SERVICE_RECORD("SIP platform", Tavu_Cfg_NetSPVMN, 0, tagTavu_NetSPVMNConfig, szRegPassword, szServerIP),
        SERVICE_RECORD("VPN", Tavu_Cfg_NetVPN, 0, tagTavu_NetVPNConfig, szPassword, szUserName),
    };
    return records;
}

#undef SERVICE_RECORD

// Every secret field of a fixed configuration record, with the right that may read it: the
// device's own services' passwords (device configuration) and the secrets of other devices and of
// the device's accounts (device management). A field is set up as its first entry, with the text
// that says whom it is for; a record read (or saved) under more than one command has a row for each.
struct SecretField {
    QByteArray name;
    int command;      // the command the device keeps the record under
    int readAs;       // the command a page reads it with
    int savedAs;      // the command a page saves it with
    tagTavu_UserRight right;
    int size;
    int offset;
    int width;
    int target = 0; // a text that says whom the secret is for (width 0: none)
    int targetWidth = 0;
    QByteArray targetText;
    bool decoder = false; // a decoder's record
};

const std::vector<SecretField>& secretFields()
{
    static const std::vector<SecretField> fields = [] {
        std::vector<SecretField> out;
        for (const ServiceRecord& r : serviceRecords()) {
            const QByteArray server = "server-" + QByteArray::number(r.command);
            for (int savedAs : {r.command, r.alsoSavedAs}) {
                if (savedAs == 0)
                    continue;
                out.push_back({QByteArray(r.name) + " (" + QByteArray::number(savedAs) + ")", r.command, r.command,
                               savedAs, Tavu_Right_DeviceConfig, r.size, r.password, r.passwordWidth, r.target,
                               r.targetWidth, server});
            }
        }
        using All = tagTavu_NetDecorderConfigAll_V3;
        using Block = tagTavu_DigitalChannelBlock;
        using Source = tagTavu_NetDecorderConfigV3;
        const int source = int(offsetof(Block, stConfig));
        const int sources = int(offsetof(All, stChannel) + BridgeRightsFixture::kDigitalBlock * sizeof(Block)) + source;
        out.push_back({"digital channel sources (63), password", Tavu_Cfg_DigitalChannels, Tavu_Cfg_DigitalChannels,
                       Tavu_Cfg_DigitalChannels, Tavu_Right_DeviceManager, int(sizeof(All)),
                       sources + int(offsetof(Source, szPassword)), 64, sources + int(offsetof(Source, szDevIP)), 131,
                       "192.168.1.21", true});
        const int titles = int(offsetof(tagTavu_ChannelTitleConfig, byDecoderConfig)) + source;
        out.push_back({"channel titles (42), digital channel source's password", Tavu_Cfg_ChannelTitle,
                       Tavu_Cfg_ChannelTitle, Tavu_Cfg_ChannelTitle, Tavu_Right_DeviceManager,
                       int(sizeof(tagTavu_ChannelTitleConfig)), titles + int(offsetof(Source, szPassword)), 64,
                       titles + int(offsetof(Source, szDevIP)), 131, "192.168.1.21"});
        using Accounts = tagTavu_UserManageInfo;
        using Account = tagTavu_UserAccountInfo;
        const int account = int(offsetof(Accounts, userList) + BridgeRightsFixture::kAccount * sizeof(Account));
        for (int readAs : {Tavu_Cfg_UserManager, Tavu_Cfg_UserInfo}) {
            out.push_back({"device accounts (" + QByteArray::number(readAs) + "), password", Tavu_Cfg_UserManager,
                           readAs, Tavu_Cfg_UserManager, Tavu_Right_DeviceManager, int(sizeof(Accounts)),
                           account + int(offsetof(Account, szPassword)), 128, account + int(offsetof(Account, szName)),
                           32, "default"});
        }
        using Questions = tagTavu_SafeQuestionInfo;
        using Answer = tagTavu_SafeAnswerInfo;
        auto question = [&out](const QByteArray& field, int offset, int width) {
            out.push_back({"security questions (75), " + field, Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup,
                           Tavu_Cfg_UserGroup, Tavu_Right_DeviceManager, int(sizeof(Questions)), offset, width, 0, 0,
                           QByteArray()});
        };
        for (int i = 0; i < 4; ++i)
            question("answer " + QByteArray::number(i + 1),
                     int(offsetof(Questions, stAnswer) + i * sizeof(Answer) + offsetof(Answer, szAnswer)), 512);
        question("reserved e-mail", int(offsetof(Questions, szSafeEmail)), 64);
        question("reserved phone", int(offsetof(Questions, szPhoneNum)), 64);
        return out;
    }();
    return fields;
}

} // namespace

class TestBridgeSecretFields : public BridgeRightsFixture
{
    Q_OBJECT

private:
    // As the administrator: the service record names target and holds secret; *pFull is the record
    // as the device keeps it afterwards.
    bool storeService(const ServiceRecord& r, const QByteArray& target, const QByteArray& secret, QByteArray* pFull)
    {
        QByteArray record(r.size, '\0');
        if (!loginAs("administrator") || !readRaw(true, m_device, r.command, record.data(), r.size))
            return false;
        setText(&record, r.target, r.targetWidth, target);
        setText(&record, r.password, r.passwordWidth, secret);
        // The first entry alone holds a password.
        for (int i = 1; i < r.entries; ++i)
            setText(&record, r.password + i * r.entrySize, r.passwordWidth, QByteArray());
        *pFull = QByteArray(r.size, '\0');
        return m_bridge->saveDeviceConfig_By_Sync(m_device, -1, r.command, record.data(), r.size) > 0 &&
               readRaw(true, m_device, r.command, pFull->data(), r.size) &&
               textAt(pFull->constData(), r.password, r.passwordWidth) == secret;
    }

private slots:
    void everySecretByRight_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("sync");
        for (size_t i = 0; i < secretFields().size(); ++i) {
            for (bool sync : {true, false})
                QTest::addRow("%s, %s", secretFields()[i].name.constData(), sync ? "waiting" : "answered later")
                    << int(i) << sync;
        }
    }

    // Each secret of a configuration record reaches a user with the right that may read it, and
    // nobody else, a user who may only watch included: to them the whole field reads empty and the
    // rest of the record as the device keeps it. A save of what such a user read puts back the
    // secret as the device holds it at the save, though the administrator changed it after that
    // read. Who may save the record (device management's secrets: the configuration right) saves
    // it; for the others the bridge refuses the save, and what it would send is looked at.
    void everySecretByRight()
    {
        QFETCH(int, field);
        QFETCH(bool, sync);
        const SecretField& f = secretFields()[size_t(field)];
        QVERIFY(loginAs("administrator"));
        const long device = f.decoder ? (decoder() ? m_decoder : 0) : m_device;
        QVERIFY(device > 0);
        const QByteArray first = "first-" + QByteArray::number(field);
        const QByteArray changed = "changed-" + QByteArray::number(field);
        // As the administrator at another client: the field holds secret, and no other secret field
        // of the record holds anything; the record as the device keeps it then.
        auto store = [&](const QByteArray& secret) {
            QByteArray record = storedElsewhere(device, f.command, f.size);
            if (record.size() != f.size)
                return QByteArray();
            for (const CSecretFields::Field& other : CSecretFields::fields(f.command, record.data()))
                std::memset(other.password, 0, size_t(other.width));
            if (f.targetWidth > 0)
                setText(&record, f.target, f.targetWidth, f.targetText);
            setText(&record, f.offset, f.width, secret);
            if (Tavu_Client_SetDeviceConfig_V2(device, -1, f.command, record.data(), f.size) <= 0)
                return QByteArray();
            return storedElsewhere(device, f.command, f.size);
        };
        const QByteArray full = store(first);
        QCOMPARE(textAt(full.constData(), f.offset, f.width), first);

        const bool manager = f.right == Tavu_Right_DeviceManager;
        QVERIFY(loginAs(manager ? "manager" : "configuration only"));
        QByteArray read(f.size, '\0');
        QVERIFY(readRaw(sync, device, f.readAs, read.data(), f.size));
        // The device fills its clock into some records as it answers: that may have moved on.
        const auto settled = [&f](const QByteArray& record) { return SimLiveFields::without(f.command, record); };
        QCOMPARE(settled(read), settled(full));

        const QString without = manager ? "configurator" : "all but configuration";
        for (const QString& user : {QString("monitor"), without}) {
            QVERIFY(loginAs(user));
            read.fill('\0');
            QVERIFY(readRaw(sync, device, f.readAs, read.data(), f.size));
            QCOMPARE(read.mid(f.offset, f.width), QByteArray(f.width, '\0'));
            QCOMPARE(settled(read).left(f.offset), settled(full).left(f.offset));
            QCOMPARE(settled(read).mid(f.offset + f.width), settled(full).mid(f.offset + f.width));
        }

        QCOMPARE(textAt(store(changed).constData(), f.offset, f.width), changed);
        // A copy of its own, so that the record read stays where it was read.
        const QByteArray own(read.constData(), read.size());
        if (manager) {
            QVERIFY(saveRaw(sync, device, f.savedAs, read.data(), f.size) > 0);
            QCOMPARE(read, own);
            QVERIFY(loginAs("administrator"));
            QByteArray after(f.size, '\0');
            QVERIFY(readRaw(true, device, f.command, after.data(), f.size));
            QCOMPARE(textAt(after.constData(), f.offset, f.width), changed);
        } else {
            QCOMPARE(saveRaw(sync, device, f.savedAs, read.data(), f.size), int(Tavu_Result_NoPower));
            const CConfigSecrets save(device, -1, f.savedAs, read.data(), f.size);
            QVERIFY(save.record());
            QCOMPARE(textAt(save.record(), f.offset, f.width), changed);
            QCOMPARE(read, own);
        }
        QVERIFY(loginAs("administrator"));
    }

    void answerFollowsItsQuestion_data()
    {
        QTest::addColumn<int>("first");  // the question the first entry names when saved
        QTest::addColumn<int>("second"); // and the second
        QTest::addColumn<QByteArrayList>("expected"); // the two answers afterwards
        QTest::newRow("unchanged") << 3 << 4 << QByteArrayList{"BLUEBLUE", "RIVERRIV"};
        QTest::newRow("the two questions swapped") << 4 << 3 << QByteArrayList{"RIVERRIV", "BLUEBLUE"};
        QTest::newRow("another question chosen") << 5 << 4 << QByteArrayList{"", "RIVERRIV"};
    }

    // A security answer withheld from a user who may not manage devices goes back with its question,
    // wherever that question now stands; an entry that names another question gets none.
    void answerFollowsItsQuestion()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QByteArrayList, expected);
        using Questions = tagTavu_SafeQuestionInfo;
        QByteArray record(int(sizeof(Questions)), '\0');
        auto* q = reinterpret_cast<Questions*>(record.data());
        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()));
        q->stAnswer[0].nQuestionIndex = 3;
        q->stAnswer[1].nQuestionIndex = 4;
        setText(&record, int(offsetof(Questions, stAnswer[0].szAnswer)), 512, "BLUEBLUE");
        setText(&record, int(offsetof(Questions, stAnswer[1].szAnswer)), 512, "RIVERRIV");
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()));
        QCOMPARE(QByteArray(q->stAnswer[0].szAnswer) + QByteArray(q->stAnswer[1].szAnswer), QByteArray());
        q->stAnswer[0].nQuestionIndex = first;
        q->stAnswer[1].nQuestionIndex = second;
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()) > 0);

        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()));
        QCOMPARE(QByteArrayList({q->stAnswer[0].szAnswer, q->stAnswer[1].szAnswer}), expected);
        QCOMPARE(q->stAnswer[0].nQuestionIndex, first);
    }

    void saveNotSentWhenTheDeviceCannotBeRead_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("waiting") << true;
        QTest::newRow("answered later") << false;
    }

    // When what the device holds cannot be read at the save of a user who may not see its secrets,
    // nothing is sent, and the save fails with the read's result: the device keeps its answers.
    void saveNotSentWhenTheDeviceCannotBeRead()
    {
        QFETCH(bool, sync);
        using Questions = tagTavu_SafeQuestionInfo;
        const int size = int(sizeof(Questions));
        QVERIFY(loginAs("administrator"));
        QByteArray full(size, '\0');
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, full.data(), size));
        setText(&full, int(offsetof(Questions, stAnswer[0].szAnswer)), 512, "AAAAAAAA");
        setText(&full, int(offsetof(Questions, szSafeEmail)), 64, "admin@example.com");
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, full.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QByteArray record(size, '\0');
        QVERIFY(readRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        reinterpret_cast<Questions*>(record.data())->nVerifyType = 1;
        TavuTest_TakeCalls();
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig_V2", Tavu_Result_Offline);
        QCOMPARE(saveRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size), int(Tavu_Result_Offline));
        const QStringList calls = TavuTest_TakeCalls();
        QVERIFY2(!namesOf(calls).contains("Tavu_Client_SetDeviceConfig"), qPrintable(calls.join("; ")));
        QVERIFY2(!namesOf(calls).contains("Tavu_Client_SetDeviceConfig_V2"), qPrintable(calls.join("; ")));

        QVERIFY(loginAs("administrator"));
        QByteArray after(size, '\0');
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, after.data(), size));
        QCOMPARE(after, full);
    }

    void contactGoesAsSent_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("deviceVerify"); // the delivery the device holds: 0 app, 1 contact
        QTest::addColumn<QByteArrayList>("sent"); // e-mail, phone and delivery as the user saves them
        QTest::addColumn<QByteArrayList>("kept"); // and as the device keeps them afterwards
        const QByteArray email = "admin@example.com";
        const QByteArray phone = "13800138000";
        for (bool sync : {true, false}) {
            const char* path = sync ? "waiting" : "answered later";
            QTest::addRow("nothing sent, the delivery to the contact kept, %s", path)
                << sync << 1 << QByteArrayList{"", "", "1"} << QByteArrayList{email, phone, "1"};
            QTest::addRow("nothing sent, the delivery through the app kept, %s", path)
                << sync << 0 << QByteArrayList{"", "", "0"} << QByteArrayList{email, phone, "0"};
            QTest::addRow("an e-mail sent: the phone is cleared, %s", path)
                << sync << 1 << QByteArrayList{"new@site.org", "", "1"} << QByteArrayList{"new@site.org", "", "1"};
            QTest::addRow("a phone sent: the e-mail is cleared, %s", path)
                << sync << 1 << QByteArrayList{"", "13900000000", "1"} << QByteArrayList{"", "13900000000", "1"};
            QTest::addRow("delivery through the app chosen: the contact is cleared, %s", path)
                << sync << 1 << QByteArrayList{"", "", "0"} << QByteArrayList{"", "", "0"};
            QTest::addRow("delivery to the contact chosen with an e-mail, %s", path)
                << sync << 0 << QByteArrayList{"new@site.org", "", "1"} << QByteArrayList{"new@site.org", "", "1"};
        }
    }

    // The reserved contact withheld from a user who may not manage devices: sent back empty under
    // the delivery the device holds, it stays as the device keeps it; a contact of one kind sent
    // empties the other, and an empty contact sent with delivery through the app, where the device
    // delivers to the contact, empties it.
    void contactGoesAsSent()
    {
        QFETCH(bool, sync);
        QFETCH(int, deviceVerify);
        QFETCH(QByteArrayList, sent);
        QFETCH(QByteArrayList, kept);
        using Questions = tagTavu_SafeQuestionInfo;
        const int size = int(sizeof(Questions));
        const int email = int(offsetof(Questions, szSafeEmail));
        const int phone = int(offsetof(Questions, szPhoneNum));
        QByteArray record(size, '\0');
        auto* q = reinterpret_cast<Questions*>(record.data());
        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        setText(&record, email, 64, "admin@example.com");
        setText(&record, phone, 64, "13800138000");
        q->nVerifyType = deviceVerify;
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        QCOMPARE(textAt(record.constData(), email, 64) + textAt(record.constData(), phone, 64), QByteArray());
        setText(&record, email, 64, sent[0]);
        setText(&record, phone, 64, sent[1]);
        q->nVerifyType = sent[2].toInt();
        QVERIFY(saveRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size) > 0);

        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        QCOMPARE(QByteArrayList({textAt(record.constData(), email, 64), textAt(record.constData(), phone, 64),
                                 QByteArray::number(q->nVerifyType)}),
                 kept);
    }

    void servicePasswordsByRight_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("seen");
        const QPair<const char*, bool> users[] = {{"administrator", true},
                                                   {"configuration only", true},
                                                   {"monitor", false},
                                                   {"all but configuration", false}};
        for (size_t i = 0; i < serviceRecords().size(); ++i) {
            for (bool sync : {true, false}) {
                for (const auto& user : users)
                    QTest::addRow("%s, %s, %s", serviceRecords()[i].name, sync ? "waiting" : "answered later", user.first)
                        << int(i) << sync << QString(user.first) << user.second;
            }
        }
    }

    // The passwords of the device's own services reach only a user who may configure the device,
    // on the waiting and the answered-later read alike; everything else of the record reaches every
    // user as the device keeps it.
    void servicePasswordsByRight()
    {
        QFETCH(int, service);
        QFETCH(bool, sync);
        QFETCH(QString, user);
        QFETCH(bool, seen);
        const ServiceRecord& r = serviceRecords()[size_t(service)];
        const QByteArray secret = "svc-" + QByteArray::number(r.command);
        QByteArray full;
        QVERIFY(storeService(r, "server-" + QByteArray::number(r.command), secret, &full));
        QVERIFY(loginAs(user));
        QByteArray read(r.size, '\0');
        QVERIFY(readRaw(sync, m_device, r.command, read.data(), r.size));
        QCOMPARE(read.mid(r.password, r.passwordWidth),
                 seen ? full.mid(r.password, r.passwordWidth) : QByteArray(r.passwordWidth, '\0'));
        QCOMPARE(read.left(r.password), full.left(r.password));
        QCOMPARE(read.mid(r.password + r.passwordWidth), full.mid(r.password + r.passwordWidth));
        QVERIFY(loginAs("administrator"));
    }

    void servicePasswordsKeptForSave_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("sent"); // the password the save sends; "secret": the device's own
        for (size_t i = 0; i < serviceRecords().size(); ++i) {
            const char* name = serviceRecords()[i].name;
            QTest::addRow("%s, unchanged", name) << int(i) << "none" << QByteArray("secret");
            QTest::addRow("%s, pointed elsewhere", name) << int(i) << "target" << QByteArray();
            QTest::addRow("%s, a password typed", name) << int(i) << "typed" << QByteArray("typed-pw");
        }
    }

    // A user who may only watch gets a service record without its password; saving it is refused
    // at the bridge, and the record it would send carries the device's own password back while it
    // names the same service and account (also under the command that tests or registers it),
    // none when pointed elsewhere, a typed one as typed. The caller's record stays as it was.
    void servicePasswordsKeptForSave()
    {
        QFETCH(int, service);
        QFETCH(QString, change);
        QFETCH(QByteArray, sent);
        const ServiceRecord& r = serviceRecords()[size_t(service)];
        const QByteArray secret = "kept-" + QByteArray::number(r.command);
        if (sent == "secret")
            sent = secret;
        QByteArray full;
        QVERIFY(storeService(r, "server-" + QByteArray::number(r.command), secret, &full));
        QVERIFY(loginAs("monitor"));
        QByteArray record(r.size, '\0');
        QVERIFY(readRaw(true, m_device, r.command, record.data(), r.size));
        QCOMPARE(textAt(record.constData(), r.password, r.passwordWidth), QByteArray());
        if (change == "target")
            setText(&record, r.target, r.targetWidth, "elsewhere");
        else if (change == "typed")
            setText(&record, r.password, r.passwordWidth, "typed-pw");
        const QByteArray own(record.constData(), record.size());
        QCOMPARE(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, r.command, record.data(), r.size),
                 int(Tavu_Result_NoPower));
        for (int command : {r.command, r.alsoSavedAs}) {
            if (command == 0)
                continue;
            const CConfigSecrets save(m_device, -1, command, record.data(), r.size);
            QCOMPARE(textAt(save.record(), r.password, r.passwordWidth), sent);
            QCOMPARE(QByteArray(save.record(), r.password), own.left(r.password));
        }
        QCOMPARE(record, own);
        QVERIFY(loginAs("administrator"));
    }

    // An answer shorter than its record (cut inside the e-mail password) loses what it holds of the
    // password for a user who may only watch, and nothing else; the administrator's stays whole.
    void shortAnswerLosesItsPasswordBytes()
    {
        const int size = int(sizeof(tagTavu_NetEmailConfig));
        const int password = int(offsetof(tagTavu_NetEmailConfig, szPassword));
        const int length = password + 10;
        QVERIFY(loginAs("administrator"));
        QByteArray answer(size, 'x');
        CConfigSecrets::withhold(m_device, -1, Tavu_Cfg_NetEmail, answer.data(), length, Tavu_Result_Success);
        QCOMPARE(answer, QByteArray(size, 'x'));
        QVERIFY(loginAs("monitor"));
        CConfigSecrets::withhold(m_device, -1, Tavu_Cfg_NetEmail, answer.data(), length, Tavu_Result_Success);
        QCOMPARE(answer.left(password), QByteArray(password, 'x'));
        QCOMPARE(answer.mid(password, 10), QByteArray(10, '\0'));
        QCOMPARE(answer.mid(length), QByteArray(size - length, 'x'));
        QVERIFY(loginAs("administrator"));
    }
};

KESTO_TEST(TestBridgeSecretFields)
#include "tst_bridgesecretfields.moc"
