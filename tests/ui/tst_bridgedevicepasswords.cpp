// A device's password reaches only a user who may manage devices, on every path of the bridge that
// hands out a device's record or a configuration record that carries one; what such a user saves
// back keeps the password the device holds, with the entry that names the same device and account.
#include "testregistry.h"

#include "tst_bridgerightsfixture.h"

#include "core/cdevicelisting.h"
#include "core/cdevicepasswords.h"
#include "core/cseams.h"
#include "devicemanager/cadddevicedialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr char kSecretKey[] = "K77SECRET000077";

// The configuration records that carry device passwords, each with the place of one password as
// the tests set it up (the fixture's kDigitalBlock, kAccount and kSlot).
enum SecretKind { DigitalChannels, AccountManager, AccountList, NamedSlot };
constexpr int kAnswerSize = 10240;

// One configuration record of a device as a page holds it while reading and saving.
class ConfigRecord
{
public:
    explicit ConfigRecord(SecretKind kind) : m_kind(kind)
    {
        switch (kind) {
        case DigitalChannels: m_bytes.assign(sizeof(tagTavu_NetDecorderConfigAll_V3), 0); break;
        case AccountManager:
        case AccountList: m_bytes.assign(sizeof(tagTavu_UserManageInfo), 0); break;
        case NamedSlot:
            m_bytes.assign(sizeof(tagTavu_JsonConfigRequest), 0);
            m_answer.assign(kAnswerSize, 0);
            break;
        }
    }

    int command() const
    {
        const int commands[] = {Tavu_Cfg_DigitalChannels, Tavu_Cfg_UserManager, Tavu_Cfg_UserInfo, Tavu_Cfg_Json};
        return commands[m_kind];
    }
    char* data() { return m_bytes.data(); }
    int size() const { return int(m_bytes.size()); }
    // Everything the page holds of it, to look for a password in.
    QByteArray held() const
    {
        return QByteArray(m_bytes.data(), size()) + QByteArray(m_answer.data(), int(m_answer.size())) + m_text;
    }

    // Readies the record to be read into (a named slot: a request for its answer).
    void forRead()
    {
        if (m_kind != NamedSlot)
            return;
        std::fill(m_answer.begin(), m_answer.end(), 0);
        request() = tagTavu_JsonConfigRequest{};
        request().pOutJson = m_answer.data();
        request().nOutSize = kAnswerSize;
        request().nMsgCode = 1042;
        std::strcpy(request().szName, BridgeRightsFixture::kSlot);
    }
    // Takes what a read gave (a named slot: its device info out of the answer).
    bool read()
    {
        if (m_kind != NamedSlot)
            return true;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(m_answer.data()));
        m_info = doc.object().value(BridgeRightsFixture::kSlot).toObject().value("DevInfo").toObject();
        return !m_info.isEmpty();
    }
    // Readies the record to be saved (a named slot: a request carrying its text).
    void forSave()
    {
        if (m_kind != NamedSlot)
            return;
        m_text = QJsonDocument(QJsonObject{{"DevInfo", m_info}}).toJson(QJsonDocument::Compact);
        std::fill(m_answer.begin(), m_answer.end(), 0);
        request() = tagTavu_JsonConfigRequest{};
        request().pInJson = m_text.data();
        request().nInLen = m_text.size() + 1;
        request().pOutJson = m_answer.data();
        request().nOutSize = kAnswerSize;
        request().nMsgCode = 1040;
        std::strcpy(request().szName, BridgeRightsFixture::kSlot);
    }

    // A member of the slot's "DevInfo" (a named slot only).
    void setMember(const QString& key, const QVariant& value) { m_info.insert(key, QJsonValue::fromVariant(value)); }

    QByteArray password() const { return field("PassWord", 0); }
    // The device the password is for (an account: its name).
    QByteArray target() const { return field("IPAddress", 1); }
    void setPassword(const QByteArray& value) { setField("PassWord", 0, value); }
    void setTarget(const QByteArray& value) { setField("IPAddress", 1, value); }
    // Changes a field that is no secret.
    void touch() { setField("ConfName", 2, "touched"); }
    QByteArray touched() const { return field("ConfName", 2); }
    // The account the password is for (an account of the device: its name, the target).
    QByteArray user() const { return field("UserName", 3); }
    void setUser(const QByteArray& value) { setField("UserName", 3, value); }

private:
    tagTavu_JsonConfigRequest& request() { return *reinterpret_cast<tagTavu_JsonConfigRequest*>(m_bytes.data()); }
    tagTavu_NetDecorderConfigV3& entry() const
    {
        auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(const_cast<char*>(m_bytes.data()));
        return all->stChannel[BridgeRightsFixture::kDigitalBlock].stConfig[0];
    }
    tagTavu_UserAccountInfo& account() const
    {
        auto* accounts = reinterpret_cast<tagTavu_UserManageInfo*>(const_cast<char*>(m_bytes.data()));
        return accounts->userList[BridgeRightsFixture::kAccount];
    }
    // Field 0 the password, 1 the target, 2 a plain one, 3 the account.
    char* place(int which, int* pWidth) const
    {
        if (m_kind == DigitalChannels) {
            char* fields[] = {entry().szPassword, entry().szDevIP, entry().szConfigName, entry().szUserName};
            const int widths[] = {64, 131, 64, 64};
            *pWidth = widths[which];
            return fields[which];
        }
        char* fields[] = {account().szPassword, account().szName, account().szMemo, account().szName};
        const int widths[] = {128, 32, 32, 32};
        *pWidth = widths[which];
        return fields[which];
    }
    QByteArray field(const char* key, int which) const
    {
        if (m_kind == NamedSlot)
            return m_info.value(key).toString().toUtf8();
        int width = 0;
        const char* p = place(which, &width);
        return QByteArray(p, int(qstrnlen(p, uint(width))));
    }
    void setField(const char* key, int which, const QByteArray& value)
    {
        if (m_kind == NamedSlot) {
            m_info.insert(key, QString::fromUtf8(value));
            return;
        }
        int width = 0;
        char* p = place(which, &width);
        std::memset(p, 0, size_t(width));
        std::memcpy(p, value.constData(), size_t(qMin(value.size(), width - 1)));
    }

    SecretKind m_kind;
    std::vector<char> m_bytes;
    std::vector<char> m_answer;
    QByteArray m_text;
    QJsonObject m_info;
};

// The sources of one digital channel of the decoder as the tests set them up; the second and third
// name one device (two of its channels), the fourth and fifth one camera alike in all but their
// passwords (one of them stale). Another channel lists the second source too, with a password of
// its own.
struct Source {
    const char* address;
    int port;
    int protocol;
    int remoteChannel;
    const char* password;
};
const Source kSources[] = {
    {"192.168.1.21", 34567, 0, 0, "pw-a"},
    {"192.168.1.22", 34567, 0, 0, "pw-b"},
    {"192.168.1.22", 34567, 0, 1, "pw-b1"},
    {"192.168.1.23", 34567, 0, 0, "pw-c"},
    {"192.168.1.23", 34567, 0, 0, "pw-c2"},
};
constexpr int kSourceCount = int(sizeof kSources / sizeof kSources[0]);
constexpr int kSourcesBlock = 5;
constexpr int kTwinBlock = 6;
constexpr char kTwinPassword[] = "pw-b6";
constexpr int kEntries = int(sizeof(tagTavu_DigitalChannelBlock::stConfig) / sizeof(tagTavu_NetDecorderConfigV3));

void setSource(tagTavu_NetDecorderConfigV3* pEntry, const Source& source)
{
    std::memset(pEntry, 0, sizeof *pEntry);
    pEntry->bEnable = 1;
    std::strcpy(pEntry->szUserName, "admin");
    std::strcpy(pEntry->szPassword, source.password);
    std::strcpy(pEntry->szDevIP, source.address);
    pEntry->nPort = source.port;
    pEntry->nProtocol = source.protocol;
    pEntry->nRemoteChannel = source.remoteChannel;
    std::strcpy(pEntry->szConfigName, "camera");
}

} // namespace

class TestBridgeDevicePasswords : public BridgeRightsFixture
{
    Q_OBJECT

private:
    long m_secretDevice = 0; // a device with a password

    // The device with a password, added once as the administrator; its full record.
    bool secretDevice(Tavu_DeviceInfo* pFull)
    {
        if (m_bridge->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        if (!m_secretDevice) {
            m_secretDevice =
                m_bridge->addDevice(0, 0, "192.168.1.77", 34567, "", "admin", "pw-77", "secret dvr", 0, 1, 0, 1);
            // A key too (its serial number), by which the device is also looked up.
            Tavu_DeviceInfo info;
            if (m_secretDevice <= 0 || m_bridge->getDeviceInfo(m_secretDevice, &info) <= 0)
                return false;
            std::strcpy(info.szSerialNo, kSecretKey);
            if (m_bridge->editDevice(m_secretDevice, &info) <= 0)
                return false;
        }
        return m_secretDevice > 0 && m_bridge->getDeviceInfo(m_secretDevice, pFull) > 0
            && QByteArray(pFull->szPassword) == "pw-77" && QByteArray(pFull->szSerialNo) == kSecretKey;
    }

    // Every path of the bridge that hands out device records, each giving the secret device's
    // password as the caller received it ("(none)": the path gave no record of it).
    using PasswordPath = std::function<QByteArray(CGlobalLogic*, long, const QByteArray& serial)>;
    static QList<QPair<const char*, PasswordPath>> passwordPaths()
    {
        auto found = [](const Tavu_DeviceInfo& info, long id) {
            return info.lDeviceID == id ? QByteArray(info.szPassword) : QByteArray("(none)");
        };
        auto inList = [](const std::vector<Tavu_DeviceInfo>& list, long id) {
            for (const Tavu_DeviceInfo& info : list)
                if (info.lDeviceID == id)
                    return QByteArray(info.szPassword);
            return QByteArray("(none)");
        };
        return {
            {"by id", [found](CGlobalLogic* b, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfo(id, &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by address", [found](CGlobalLogic* b, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByIP("192.168.1.77", &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by key", [found](CGlobalLogic* b, long id, const QByteArray& serial) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByID(serial.constData(), &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by cloud id", [found](CGlobalLogic* b, long id, const QByteArray& serial) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByCloudID(serial.constData(), &info) > 0 ? found(info, id)
                                                                                  : QByteArray("(none)");
             }},
            {"first and next", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list(1);
                 for (int r = b->GetFirstDeviceInfo(&list.back(), 0); r > 0 && list.size() < 1000;
                      r = b->GetNextDeviceInfo(&list.back(), 0))
                     list.push_back(list.back());
                 return inList(list, id);
             }},
            {"local device list", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list(64);
                 int count = int(list.size());
                 b->GetLocalDeviceList(0, list.data(), &count);
                 list.resize(size_t(qBound(0, count, 64)));
                 return inList(list, id);
             }},
            {"device listing", [inList](CGlobalLogic*, long id, const QByteArray&) {
                 return inList(CDeviceListing::devices(0), id);
             }},
            {"deviceAdded of the full listing", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list;
                 QMetaObject::Connection c =
                     QObject::connect(b, &CGlobalLogic::deviceAdded, [&list](Tavu_DeviceInfo info) { list.push_back(info); });
                 b->updateDeviceList();
                 QObject::disconnect(c);
                 return inList(list, id);
             }},
            {"updateDeviceInfo of a device message", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 // Every log-in makes the library send status messages, and the bridge reads the
                 // record for each under the user of that moment. One read under the previous row's
                 // user, whose signal had not gone out yet, would be taken for this user's: the
                 // library's messages so far are let through first, so that only records read under
                 // this user are looked at.
                 TavuTest_WaitIdle(kWaitMs);
                 QCoreApplication::processEvents();
                 std::vector<Tavu_DeviceInfo> list;
                 QMetaObject::Connection c = QObject::connect(b, &CGlobalLogic::updateDeviceInfo,
                                                              [&list](Tavu_DeviceInfo info) { list.push_back(info); });
                 TavuTest_PostMessage(Tavu_Msg_Device, Tavu_DevMsg_Info, id, 0, 0, QByteArray(), QByteArray(), 0);
                 const bool told = QTest::qWaitFor(
                     [&list] {
                         TavuTest_WaitIdle(kWaitMs);
                         return !list.empty();
                     },
                     kWaitMs);
                 Q_UNUSED(told)
                 QObject::disconnect(c);
                 return inList(list, id);
             }},
            {"seam", [found](CGlobalLogic*, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return CSeams::get().deviceInfo(id, &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"edit dialog", [](CGlobalLogic*, long id, const QByteArray&) {
                 CAddDeviceDialog dialog(nullptr, id);
                 return dialog.passwordEdit()->text().toLatin1();
             }},
        };
    }

    long deviceOf(SecretKind kind)
    {
        if (kind == DigitalChannels)
            return decoder() ? m_decoder : 0;
        if (kind == NamedSlot)
            return aiBox() ? m_aiBox : 0;
        return m_device;
    }

    // Reads the record as a page does.
    bool readConfig(bool bSync, long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forRead();
        return readRaw(bSync, lDevice, pRecord->command(), pRecord->data(), pRecord->size()) && pRecord->read();
    }

    // Saves the record as a page does, waiting for the answer of an asynchronous save; the answer to
    // a named configuration names the page's own request.
    bool saveConfig(bool bSync, long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forSave();
        if (bSync)
            return m_bridge->saveDeviceConfig_By_Sync(lDevice, -1, pRecord->command(), pRecord->data(),
                                                      pRecord->size()) > 0;
        int result = 0;
        QByteArray answered;
        const QList<QMetaObject::Connection> c{
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this,
                    [&](long id, int, int command, int r) {
                        if (id == lDevice && command == pRecord->command())
                            result = r;
                    }),
            connect(m_bridge, &CGlobalLogic::deviceJsonConfigSaved, this,
                    [&](long id, int, int command, const QByteArray& record, int, int r) {
                        if (id == lDevice && command == pRecord->command()) {
                            answered = record;
                            result = r;
                        }
                    })};
        const bool sent =
            m_bridge->saveDeviceConfig(lDevice, -1, pRecord->command(), pRecord->data(), pRecord->size()) > 0;
        const bool done = sent && QTest::qWaitFor([&] { return result != 0; }, kWaitMs);
        for (const QMetaObject::Connection& each : c)
            disconnect(each);
        if (pRecord->command() == Tavu_Cfg_Json && answered != QByteArray(pRecord->data(), pRecord->size()))
            return false;
        return done && result > 0;
    }

    // As the administrator at another client (whoever is logged in here stays so): the kind's
    // password is the secret, for the camera at 192.168.1.21 (an account: for "default"), logging in
    // as user ("admin"; an account: named so, "default"). The device must have been added.
    bool storeSecret(SecretKind kind, const QByteArray& secret, const QByteArray& user = QByteArray())
    {
        // The device keeps one list of its accounts, read both ways and saved whole.
        if (kind == AccountList)
            kind = AccountManager;
        const long device = deviceOf(kind);
        ConfigRecord record(kind);
        record.forRead();
        if (device <= 0
            || Tavu_Client_GetDeviceConfig_V2(device, -1, record.command(), record.data(), record.size(), -1) <= 0
            || !record.read())
            return false;
        if (kind == DigitalChannels) {
            auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(record.data());
            tagTavu_DigitalChannelBlock& block = all->stChannel[kDigitalBlock];
            block.bEnable = 1;
            block.nConnected = 1;
            block.stConfig[0].bEnable = 1;
            block.stConfig[0].nPort = 34567;
            block.stConfig[0].nProtocol = 0;
        }
        record.setTarget(kind == AccountManager ? "default" : "192.168.1.21");
        if (kind != AccountManager || !user.isEmpty())
            record.setUser(user.isEmpty() ? QByteArray("admin") : user);
        record.setPassword(secret);
        record.forSave();
        return Tavu_Client_SetDeviceConfig_V2(device, -1, record.command(), record.data(), record.size()) > 0;
    }

    // The record as another client reads it, secrets and all.
    bool readElsewhere(long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forRead();
        return Tavu_Client_GetDeviceConfig_V2(lDevice, -1, pRecord->command(), pRecord->data(), pRecord->size(), -1) > 0
               && pRecord->read();
    }

    static void addSecretRows(const std::function<void(const QString&, SecretKind, bool)>& add, bool bSaved)
    {
        const QPair<const char*, SecretKind> kinds[] = {{"digital channels", DigitalChannels},
                                                         {"device accounts", AccountManager},
                                                         {"device account list", AccountList},
                                                         {"AI box slot", NamedSlot}};
        for (const auto& kind : kinds) {
            // The account list is only read (the accounts are saved as one record).
            if (bSaved && kind.second == AccountList)
                continue;
            for (bool sync : {true, false})
                add(QString("%1, %2").arg(kind.first, sync ? "waiting" : "answered later"), kind.second, sync);
        }
    }

private slots:
    void devicePasswordOnEveryPath_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("expected");
        const auto paths = passwordPaths();
        for (int i = 0; i < paths.size(); ++i) {
            QTest::addRow("%s, administrator", paths[i].first) << i << "administrator" << QByteArray("pw-77");
            QTest::addRow("%s, device manager", paths[i].first) << i << "manager" << QByteArray("pw-77");
            QTest::addRow("%s, every other right", paths[i].first) << i << "other" << QByteArray();
        }
    }

    // A device's password reaches only a user who may manage devices, whichever path of the bridge
    // hands out the device's record; the rest of the record is the same for everyone.
    void devicePasswordOnEveryPath()
    {
        QFETCH(int, path);
        QFETCH(QString, user);
        QFETCH(QByteArray, expected);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        const unsigned managerRight = 1u << Tavu_Right_DeviceManager;
        if (user == "manager")
            QVERIFY(loginWithRights(managerRight | (1u << Tavu_Right_Record)));
        else if (user == "other")
            QVERIFY(loginWithRights(kEveryRight & ~managerRight));
        QCOMPARE(passwordPaths()[path].second(m_bridge, m_secretDevice, QByteArray(full.szSerialNo)), expected);
        Tavu_DeviceInfo seen;
        QVERIFY(m_bridge->getDeviceInfo(m_secretDevice, &seen) > 0);
        QCOMPARE(QByteArray(seen.szDevName), QByteArray("secret dvr"));
        QCOMPARE(QByteArray(seen.szUserName), QByteArray("admin"));
        QCOMPARE(seen.nPort, full.nPort);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void recordPlanPassword_data()
    {
        QTest::addColumn<bool>("manager");
        QTest::newRow("device manager") << true;
        QTest::newRow("every other right") << false;
    }

    // The record plan's channels show the device's password only to who may manage devices; the
    // bridge puts it into the plan whoever adds the channel, so that the recorder can log in.
    void recordPlanPassword()
    {
        QFETCH(bool, manager);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        const unsigned managerRight = 1u << Tavu_Right_DeviceManager;
        QVERIFY(loginWithRights(manager ? managerRight | (1u << Tavu_Right_Record) : kEveryRight & ~managerRight));
        const QByteArray expected = manager ? "pw-77" : "";

        // A record-plan channel added by this user, without the password in the record.
        tagTavu_RecordPlanDevice channel;
        std::memset(&channel, 0, sizeof channel);
        channel.lIndex = 36;
        channel.lDeviceID = m_secretDevice;
        std::strcpy(channel.szDevName, "secret dvr");
        QVERIFY(m_bridge->addRecordPlanDevice(channel) > 0);
        auto planPassword = [this] {
            std::vector<tagTavu_RecordPlanDevice> plan(36);
            const int count = m_bridge->getAllRecordPlanDevices(plan.data(), 0);
            for (int i = 0; i < count; ++i)
                if (plan[size_t(i)].lIndex == 36)
                    return QByteArray(plan[size_t(i)].szPassword);
            return QByteArray("(none)");
        };
        QCOMPARE(planPassword(), expected);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        QCOMPARE(planPassword(), QByteArray("pw-77"));
        channel.lDeviceID = -1; // the slot cleared again
        std::memset(channel.szDevName, 0, sizeof channel.szDevName);
        QVERIFY(m_bridge->addRecordPlanDevice(channel) > 0);
        QCOMPARE(planPassword(), QByteArray("(none)"));
    }

    void decoderBindingPassword_data()
    {
        QTest::addColumn<bool>("manager");
        // What the caller's buffer holds in the entry: address, user, password, port, protocol.
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("connected"); // the block's connected entry, counted from 1
        const QByteArray source = "192.168.1.77";
        QTest::newRow("administrator") << true << source << QByteArray("intruder") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("configuration right without device management")
            << false << source << QByteArray("intruder") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("administrator, another address in the buffer")
            << true << QByteArray("10.66.6.6") << QByteArray("intruder") << QByteArray() << 6666 << 3 << 1;
        QTest::newRow("configuration right, another address in the buffer")
            << false << QByteArray("10.66.6.6") << QByteArray("intruder") << QByteArray() << 6666 << 3 << 1;
        QTest::newRow("configuration right, another address in the last entry")
            << false << QByteArray("10.66.6.6") << QByteArray("intruder") << QByteArray() << 34567 << 0 << 32;
        // Values that begin like the source's own and go on: only clearing the whole field first
        // keeps their tails from staying behind the source's value.
        QTest::newRow("configuration right, a longer address in the buffer")
            << false << source + ".evil.example" << QByteArray("admin") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("configuration right, a longer user in the buffer")
            << false << source << QByteArray("admin.evil.example") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("configuration right, a longer password in the buffer")
            << false << source << QByteArray("admin") << QByteArray("pw-77.and.more") << 34567 << 0 << 1;
        QTest::newRow("administrator, longer values in every field")
            << true << source + ".evil.example" << QByteArray("administrator") << QByteArray("pw-77.and.more") << 6666
            << 1 << 2;
    }

    // Binding a decoder's digital channel to a device gives the decoder the device's password,
    // which the bridge puts in itself: a user who may configure devices but not manage them binds
    // the same entry as the administrator, and the caller's buffer holds no password afterwards.
    // Whom the decoder logs in to comes from the device's own record too: an address, port, protocol
    // or user the caller put in the buffer never gets the password.
    void decoderBindingPassword()
    {
        QFETCH(bool, manager);
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(int, port);
        QFETCH(int, protocol);
        QFETCH(int, connected);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        QVERIFY(decoder());
        if (!manager)
            QVERIFY(loginWithRights((1u << Tavu_Right_DeviceConfig) | (1u << Tavu_Right_Monitor)));

        using All = tagTavu_NetDecorderConfigAll_V3;
        // Read for the channel it binds, as the decoder's display box does.
        std::vector<char> record(sizeof(All), 0);
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_decoder, 1, Tavu_Cfg_DigitalChannels, record.data(),
                                                  int(record.size()), -1) > 0);
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<All*>(record.data())->stChannel[1];
        std::memset(block.stConfig, 0, sizeof block.stConfig);
        block.bEnable = 1;
        block.nConnected = connected;
        tagTavu_NetDecorderConfigV3& sent = block.stConfig[connected - 1];
        sent.bEnable = 1;
        std::strcpy(sent.szUserName, user.constData());
        std::strcpy(sent.szPassword, password.constData());
        std::strcpy(sent.szDevIP, address.constData());
        sent.nPort = port;
        sent.nProtocol = protocol;
        QVERIFY(CDevicePasswords::saveDecoderBinding(m_decoder, 1, record.data(), int(record.size()), m_secretDevice) > 0);
        QCOMPARE(QByteArray(sent.szPassword, 64), QByteArray(64, '\0'));

        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        std::vector<char> stored(sizeof(All), 0);
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, stored.data(),
                                                  int(stored.size()), -1) > 0);
        const tagTavu_DigitalChannelBlock& kept = reinterpret_cast<All*>(stored.data())->stChannel[1];
        const tagTavu_NetDecorderConfigV3& entry = kept.stConfig[connected - 1];
        // Each field whole: the source's value and nothing after it.
        auto whole = [](const char* value, int width) { return QByteArray(value) + QByteArray(width - int(qstrlen(value)), '\0'); };
        QCOMPARE(QByteArray(entry.szPassword, 64), whole("pw-77", 64));
        QCOMPARE(QByteArray(entry.szDevIP, 131), whole("192.168.1.77", 131));
        QCOMPARE(QByteArray(entry.szUserName, 64), whole("admin", 64));
        QCOMPARE(entry.nPort, full.nPort);
        QCOMPARE(entry.nProtocol, 0);
        // No other entry of the channel holds the password.
        for (int e = 0; e < 32; ++e)
            if (e != connected - 1)
                QCOMPARE(QByteArray(kept.stConfig[e].szPassword), QByteArray());
        // An unknown source is refused and sends nothing.
        QCOMPARE(CDevicePasswords::saveDecoderBinding(m_decoder, 1, record.data(), int(record.size()), 987654),
                 int(Tavu_Result_DeviceNotExist));
        QCOMPARE(CDevicePasswords::saveDecoderBinding(m_decoder, 64, record.data(), int(record.size()), m_secretDevice),
                 int(Tavu_Result_InvalidParam));
    }

    void configPasswordsWithheld_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("seen");
        addSecretRows([](const QString& name, SecretKind kind, bool sync) {
            for (const char* user : {"administrator", "manager", "configurator", "monitor"}) {
                const bool seen = QByteArray(user) == "administrator" || QByteArray(user) == "manager";
                QTest::addRow("%s, %s", qPrintable(name), user) << int(kind) << sync << QString(user) << seen;
            }
        }, false);
    }

    // A configuration read of a record that carries a device password hands it only to a user who
    // may manage devices, on the waiting and the answered-later path alike; nothing else of the
    // record changes, and nowhere in what the caller holds is the password left.
    void configPasswordsWithheld()
    {
        QFETCH(int, kind);
        QFETCH(bool, sync);
        QFETCH(QString, user);
        QFETCH(bool, seen);
        const SecretKind k = SecretKind(kind);
        const QByteArray secret = "s3cret-" + QByteArray::number(kind);
        QVERIFY(loginAs("administrator"));
        QVERIFY(storeSecret(k, secret));
        QVERIFY(loginAs(user));
        ConfigRecord record(k);
        QVERIFY(readConfig(sync, deviceOf(k), &record));
        QCOMPARE(record.password(), seen ? secret : QByteArray());
        QCOMPARE(record.held().contains(secret), seen);
        QCOMPARE(record.target(), k == DigitalChannels || k == NamedSlot ? QByteArray("192.168.1.21")
                                                                          : QByteArray("default"));
        QVERIFY(loginAs("administrator"));
    }

    void withheldPasswordsKeptOnSave_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("stored"); // the password the device keeps; "secret": as it was
        addSecretRows([](const QString& name, SecretKind kind, bool sync) {
            QTest::addRow("%s, another field changed", qPrintable(name))
                << int(kind) << sync << "touch" << QByteArray("secret");
            QTest::addRow("%s, pointed elsewhere", qPrintable(name))
                << int(kind) << sync << "target" << QByteArray();
            QTest::addRow("%s, a password typed", qPrintable(name))
                << int(kind) << sync << "typed" << QByteArray("typed-pw");
            QTest::addRow("%s, a stale read saved after the administrator changed the password", qPrintable(name))
                << int(kind) << sync << "stale" << QByteArray("changed");
            QTest::addRow("%s, a stale read saved after the administrator changed the account", qPrintable(name))
                << int(kind) << sync << "account" << QByteArray("changed");
        }, true);
    }

    // A user who may configure but not see passwords saves such a record back: a password left as
    // it was read (empty) stays what the device has at the save, as long as its entry still names
    // the same device; an entry pointed elsewhere gets none, a typed one goes as typed. The caller's
    // record holds no password afterwards. When the administrator pointed the entry at another
    // account after the user's read, the stale save is not sent and fails: the device keeps the
    // new account with its password.
    void withheldPasswordsKeptOnSave()
    {
        QFETCH(int, kind);
        QFETCH(bool, sync);
        QFETCH(QString, change);
        QFETCH(QByteArray, stored);
        const SecretKind k = SecretKind(kind);
        const QByteArray secret = "k3pt-" + QByteArray::number(kind);
        const QByteArray changed = "n3w-" + QByteArray::number(kind);
        if (stored == "secret")
            stored = secret;
        else if (stored == "changed")
            stored = changed;
        QVERIFY(loginAs("administrator"));
        QVERIFY(storeSecret(k, secret));
        QVERIFY(loginAs("configurator"));
        ConfigRecord record(k);
        QVERIFY(readConfig(sync, deviceOf(k), &record));
        QCOMPARE(record.password(), QByteArray());
        const QByteArray account = change == "account" ? "operator" : "";
        if (change == "stale" || change == "account")
            QVERIFY(storeSecret(k, changed, account));
        TavuTest_TakeCalls();
        record.touch();
        if (change == "target")
            record.setTarget(k == DigitalChannels || k == NamedSlot ? "10.66.6.6" : "intruder");
        else if (change == "typed")
            record.setPassword("typed-pw");
        QCOMPARE(saveConfig(sync, deviceOf(k), &record), account.isEmpty());
        QVERIFY(!record.held().contains(secret));
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        QCOMPARE(calls.contains("Tavu_Client_SetDeviceConfig") || calls.contains("Tavu_Client_SetDeviceConfig_V2"),
                 account.isEmpty());

        ConfigRecord after(k);
        QVERIFY(readElsewhere(deviceOf(k), &after));
        QCOMPARE(after.password(), stored);
        if (account.isEmpty())
            QCOMPARE(after.touched(), QByteArray("touched"));
        else
            QCOMPARE(after.user(), account);
    }

    void sourcePasswordsFollowTheirEntry_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected"); // the channel's passwords afterwards, entry by entry
        QTest::newRow("delete first") << "delete 0" << QStringList{"pw-b", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("delete middle") << "delete 1" << QStringList{"pw-a", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("delete last") << "delete 4" << QStringList{"pw-a", "pw-b", "pw-b1", "pw-c"};
        // Entries alike in all but their passwords take them in the order they were read.
        QTest::newRow("reorder") << "reverse" << QStringList{"pw-c", "pw-c2", "pw-b1", "pw-b", "pw-a"};
        QTest::newRow("insert at the front")
            << "insert 0" << QStringList{"", "pw-a", "pw-b", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("port only") << "port 1" << QStringList{"pw-a", "", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("protocol only") << "protocol 1" << QStringList{"pw-a", "", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("password typed") << "type 1" << QStringList{"pw-a", "typed-pw", "pw-b1", "pw-c", "pw-c2"};
        // A further channel of a device the list names logs in as the list's entries for it do.
        QTest::newRow("another channel of a listed device added")
            << "append 1" << QStringList{"pw-a", "pw-b", "pw-b1", "pw-c", "pw-c2", "pw-b"};
    }

    // A user who may configure the decoder but not see its sources' passwords edits a channel's
    // list of sources as the page does (delete closes the gap) and applies it, twice: every
    // password the user did not see goes back to the entry that names its device, wherever that
    // entry now stands; an entry pointed at another port or protocol of the address gets none; two
    // entries naming one device keep their own, and so does another channel listing the device.
    void sourcePasswordsFollowTheirEntry()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        using All = tagTavu_NetDecorderConfigAll_V3;
        QVERIFY(loginAs("administrator"));
        QVERIFY(decoder());
        std::vector<char> record(sizeof(All), 0);
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<All*>(record.data())->stChannel[kSourcesBlock];
        tagTavu_DigitalChannelBlock& twin = reinterpret_cast<All*>(record.data())->stChannel[kTwinBlock];
        const int size = int(record.size());
        QVERIFY(readRaw(true, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size));
        std::memset(block.stConfig, 0, sizeof block.stConfig);
        std::memset(twin.stConfig, 0, sizeof twin.stConfig);
        for (int i = 0; i < kSourceCount; ++i)
            setSource(&block.stConfig[i], kSources[i]);
        setSource(&twin.stConfig[0], {kSources[1].address, 34567, 0, 0, kTwinPassword});
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, record.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(true, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size));
        QCOMPARE(QByteArray(block.stConfig[1].szDevIP), QByteArray(kSources[1].address));
        QCOMPARE(QByteArray(block.stConfig[1].szPassword), QByteArray());
        const QStringList op = edit.split(' ');
        const int at = op.value(1).toInt();
        tagTavu_NetDecorderConfigV3* e = block.stConfig;
        if (op[0] == "delete") {
            std::memmove(&e[at], &e[at + 1], sizeof *e * size_t(kEntries - 1 - at));
            std::memset(&e[kEntries - 1], 0, sizeof *e);
        } else if (op[0] == "reverse") {
            std::reverse(e, e + kSourceCount);
        } else if (op[0] == "insert") {
            std::memmove(&e[at + 1], &e[at], sizeof *e * size_t(kEntries - 1 - at));
            setSource(&e[at], {"10.1.1.1", 34567, 0, 0, ""});
        } else if (op[0] == "port") {
            e[at].nPort += 1;
        } else if (op[0] == "protocol") {
            e[at].nProtocol = 1;
        } else if (op[0] == "type") {
            std::strcpy(e[at].szPassword, "typed-pw");
        } else if (op[0] == "append") {
            e[kSourceCount] = e[at];
            e[kSourceCount].nRemoteChannel = 7;
        }

        // A page applies again without reading first: the passwords kept from its read serve both.
        for (int save = 1; save <= 2; ++save) {
            QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, record.data(), size) > 0);
            const QByteArray stored = storedElsewhere(m_decoder, Tavu_Cfg_DigitalChannels, size);
            QCOMPARE(stored.size(), size);
            const All& all = *reinterpret_cast<const All*>(stored.constData());
            QStringList passwords;
            for (int i = 0; i < expected.size(); ++i)
                passwords << QString::fromLatin1(all.stChannel[kSourcesBlock].stConfig[i].szPassword);
            QVERIFY2(passwords == expected, qPrintable(QString("save %1: %2").arg(save).arg(passwords.join(", "))));
            QCOMPARE(QByteArray(all.stChannel[kSourcesBlock].stConfig[expected.size()].szDevIP), QByteArray());
            QCOMPARE(QByteArray(all.stChannel[kTwinBlock].stConfig[0].szPassword), QByteArray(kTwinPassword));
        }
        // The caller's record never held a password it did not type.
        for (int i = 0; i < kEntries; ++i)
            QVERIFY(QByteArray(e[i].szPassword).isEmpty() || QByteArray(e[i].szPassword) == "typed-pw");
        QVERIFY(loginAs("administrator"));
    }

    void sourcePasswordStaysWithItsAccount_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected"); // the two entries' passwords afterwards
        for (bool sync : {true, false}) {
            const char* path = sync ? "waiting" : "answered later";
            QTest::addRow("one of two accounts renamed to the other's, %s", path)
                << sync << "rename viewer" << QStringList{"pw-viewer", "pw-viewer"};
            QTest::addRow("an account renamed to one the camera has no entry for, %s", path)
                << sync << "rename operator" << QStringList{"", "pw-viewer"};
            QTest::addRow("a stale read saved after the administrator changed the password, %s", path)
                << sync << "stale" << QStringList{"pw-admin", "pw-viewer2"};
        }
    }

    // Two sources of a channel name one camera, with its accounts "admin" and "viewer". A user who
    // may configure the decoder but not see the sources' passwords applies the channel: an entry
    // gets the password of its own account as the device holds it at the save, never another
    // account's; entries of one account share its password.
    void sourcePasswordStaysWithItsAccount()
    {
        QFETCH(bool, sync);
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        using All = tagTavu_NetDecorderConfigAll_V3;
        constexpr int kAccountsBlock = 7;
        std::vector<char> record(sizeof(All), 0);
        const int size = int(record.size());
        tagTavu_NetDecorderConfigV3* e = reinterpret_cast<All*>(record.data())->stChannel[kAccountsBlock].stConfig;
        // As the administrator at another client: the viewer's password set to viewerPassword.
        auto storeAs = [&](const char* viewerPassword) {
            return setElsewhere(m_decoder, Tavu_Cfg_DigitalChannels, size, [&](char* p) {
                tagTavu_NetDecorderConfigV3* a = reinterpret_cast<All*>(p)->stChannel[kAccountsBlock].stConfig;
                std::memset(a, 0, sizeof(tagTavu_NetDecorderConfigV3) * 2);
                setSource(&a[0], {"192.168.1.24", 34567, 0, 0, "pw-admin"});
                setSource(&a[1], {"192.168.1.24", 34567, 0, 0, viewerPassword});
                std::strcpy(a[1].szUserName, "viewer");
            });
        };
        QVERIFY(loginAs("administrator"));
        QVERIFY(decoder());
        QVERIFY(storeAs("pw-viewer"));

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(sync, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size));
        QCOMPARE(QByteArray(e[1].szUserName), QByteArray("viewer"));
        QCOMPARE(QByteArray(e[1].szPassword), QByteArray());
        const QStringList op = edit.split(' ');
        if (op[0] == "rename") {
            std::memset(e[0].szUserName, 0, sizeof e[0].szUserName);
            std::strcpy(e[0].szUserName, qPrintable(op[1]));
        } else {
            QVERIFY(storeAs("pw-viewer2"));
        }
        QVERIFY(saveRaw(sync, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size) > 0);
        QCOMPARE(QByteArray(e[0].szPassword) + QByteArray(e[1].szPassword), QByteArray());

        QVERIFY(loginAs("administrator"));
        std::vector<char> stored(sizeof(All), 0);
        QVERIFY(readRaw(true, m_decoder, Tavu_Cfg_DigitalChannels, stored.data(), size));
        const tagTavu_NetDecorderConfigV3* after =
            reinterpret_cast<const All*>(stored.data())->stChannel[kAccountsBlock].stConfig;
        QCOMPARE(QStringList({after[0].szPassword, after[1].szPassword}), expected);
        QCOMPARE(QByteArray(after[0].szUserName), op[0] == "rename" ? op[1].toLatin1() : QByteArray("admin"));
    }

    void accountPasswordsFollowTheirName_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("delete first") << "delete";
        QTest::newRow("reorder") << "reverse";
    }

    // The device's accounts saved back by a user who may configure but not manage devices keep
    // each its own password, by name, wherever the account now stands in the list.
    void accountPasswordsFollowTheirName()
    {
        QFETCH(QString, edit);
        using Info = tagTavu_UserManageInfo;
        std::vector<char> bytes(sizeof(Info), 0);
        Info& info = *reinterpret_cast<Info*>(bytes.data());
        const int size = int(bytes.size());
        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserManager, bytes.data(), size));
        std::vector<char> original = bytes;
        const int count = info.nUserNum;
        QVERIFY(count >= 3);
        for (int i = 0; i < count; ++i) {
            tagTavu_UserAccountInfo& a = info.userList[i];
            std::memset(a.szPassword, 0, sizeof a.szPassword);
            std::strcpy(a.szPassword, ("acct-" + QByteArray(a.szName)).constData());
        }
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_UserManager, bytes.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserManager, bytes.data(), size));
        QCOMPARE(QByteArray(info.userList[0].szPassword), QByteArray());
        if (edit == "delete") {
            std::memmove(&info.userList[0], &info.userList[1], sizeof info.userList[0] * size_t(count - 1));
            std::memset(&info.userList[count - 1], 0, sizeof info.userList[0]);
            --info.nUserNum;
        } else {
            std::reverse(info.userList, info.userList + count);
        }
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_UserManager, bytes.data(), size) > 0);

        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserManager, bytes.data(), size));
        QCOMPARE(info.nUserNum, edit == "delete" ? count - 1 : count);
        for (int i = 0; i < info.nUserNum; ++i) {
            const tagTavu_UserAccountInfo& a = info.userList[i];
            QCOMPARE(QByteArray(a.szPassword), "acct-" + QByteArray(a.szName));
        }
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_UserManager, original.data(), size) > 0);
    }

    void slotPasswordFollowsItsSource_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("its name changed") << "ConfName" << QVariant("renamed") << true;
        // A password belongs to its account: another login name gets none.
        QTest::newRow("another account") << "UserName" << QVariant("viewer") << false;
        QTest::newRow("address") << "IPAddress" << QVariant("192.168.1.99") << false;
        QTest::newRow("port only") << "Port" << QVariant(34568) << false;
        QTest::newRow("protocol only") << "Protocol" << QVariant("ONVIF") << false;
        QTest::newRow("serial number") << "SerialNo" << QVariant("ffffeeee0000") << false;
        QTest::newRow("main stream address") << "MainRtspUrl" << QVariant("rtsp://10.66.6.6/main") << false;
        QTest::newRow("sub stream address") << "SubRtspUrl" << QVariant("rtsp://10.66.6.6/sub") << false;
    }

    // An AI box slot's withheld password goes back on save only while the slot names the same
    // source by everything that says where the box connects to; saved twice, it stays.
    void slotPasswordFollowsItsSource()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, kept);
        const QByteArray secret = "slot-secret";
        QVERIFY(loginAs("administrator"));
        QVERIFY(storeSecret(NamedSlot, secret));
        QVERIFY(loginAs("configurator"));
        ConfigRecord record(NamedSlot);
        QVERIFY(readConfig(true, m_aiBox, &record));
        QCOMPARE(record.password(), QByteArray());
        record.setMember(key, value);
        for (int save = 1; save <= 2; ++save) {
            QVERIFY(saveConfig(true, m_aiBox, &record));
            QVERIFY(!record.held().contains(secret));
            ConfigRecord after(NamedSlot);
            QVERIFY(readElsewhere(m_aiBox, &after));
            QCOMPARE(after.password(), kept ? secret : QByteArray());
        }
        QVERIFY(loginAs("administrator"));
    }
};

KESTO_TEST_LONG(TestBridgeDevicePasswords)
#include "tst_bridgedevicepasswords.moc"
