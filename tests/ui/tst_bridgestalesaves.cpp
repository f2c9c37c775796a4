// A save by a user who may not see a record's secrets is judged by what that record itself last read
// or saved: a stale record is not sent, answers reach the reads and saves they answer, in turn, and
// what the bridge remembers of a record goes with the record.
#include "testregistry.h"

#include "tst_bridgerightsfixture.h"

#include "clientsite.h"

#include "core/cconfigreads.h"
#include "core/cconfigsecrets.h"
#include "deviceconfig/channels/caibox.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

#include <QScopeGuard>
#include <QSemaphore>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {

// An entry of a record pointed by the administrator at another account (another question,
// another delivery of the reset code), with that account's secret.
struct StaleChange {
    const char* name;
    int command; // the command the record is kept and saved under
    int readAs;  // the command the user reads it with
    int size;
    std::function<void(char*, bool changed)> set;  // writes the entry before or after the change
    std::function<QByteArray(const char*)> look;   // the entry's account and secret
};

void fillText(char* field, int width, const char* value)
{
    std::memset(field, 0, size_t(width));
    std::strncpy(field, value, size_t(width - 1));
}

const std::vector<StaleChange>& staleChanges()
{
    using Titles = tagTavu_ChannelTitleConfig;
    using Accounts = tagTavu_UserManageInfo;
    using Questions = tagTavu_SafeQuestionInfo;
    auto source = [](char* p) -> tagTavu_NetDecorderConfigV3& {
        return reinterpret_cast<tagTavu_DigitalChannelBlock*>(reinterpret_cast<Titles*>(p)->byDecoderConfig)->stConfig[0];
    };
    static const std::vector<StaleChange> changes = {
        {"channel titles (42), a source's account", Tavu_Cfg_ChannelTitle, Tavu_Cfg_ChannelTitle, int(sizeof(Titles)),
         [source](char* p, bool changed) {
             tagTavu_NetDecorderConfigV3& e = source(p);
             e.bEnable = 1;
             fillText(e.szDevIP, 131, "192.168.1.24");
             e.nPort = 34567;
             e.nProtocol = 0;
             fillText(e.szUserName, 64, changed ? "operator" : "admin");
             fillText(e.szPassword, 64, changed ? "pw-operator" : "pw-admin");
         },
         [source](const char* p) {
             tagTavu_NetDecorderConfigV3& e = source(const_cast<char*>(p));
             return QByteArray(e.szUserName) + ':' + QByteArray(e.szPassword);
         }},
        {"device account list (62) saved as the accounts (54), an account renamed", Tavu_Cfg_UserManager,
         Tavu_Cfg_UserInfo, int(sizeof(Accounts)),
         [](char* p, bool changed) {
             tagTavu_UserAccountInfo& a =
                 reinterpret_cast<Accounts*>(p)->userList[BridgeRightsFixture::kAccount];
             fillText(a.szName, 32, changed ? "operator" : "default");
             fillText(a.szPassword, 128, changed ? "acct-operator" : "acct-default");
         },
         [](const char* p) {
             const tagTavu_UserAccountInfo& a =
                 reinterpret_cast<const Accounts*>(p)->userList[BridgeRightsFixture::kAccount];
             return QByteArray(a.szName) + ':' + QByteArray(a.szPassword);
         }},
        {"security questions (75), the first question", Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup, int(sizeof(Questions)),
         [](char* p, bool changed) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->stAnswer[0].nQuestionIndex = changed ? 5 : 3;
             fillText(q->stAnswer[0].szAnswer, 512, changed ? "CCCCCCCC" : "AAAAAAAA");
             q->stAnswer[1].nQuestionIndex = 4;
             fillText(q->stAnswer[1].szAnswer, 512, "BBBBBBBB");
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->stAnswer[0].nQuestionIndex) + ':' + QByteArray(q->stAnswer[0].szAnswer) +
                    ',' + QByteArray(q->stAnswer[1].szAnswer);
         }},
        {"security questions (75), the two questions swapped", Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup,
         int(sizeof(Questions)),
         [](char* p, bool changed) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->stAnswer[0].nQuestionIndex = changed ? 4 : 3;
             fillText(q->stAnswer[0].szAnswer, 512, changed ? "BBBBBBBB" : "AAAAAAAA");
             q->stAnswer[1].nQuestionIndex = changed ? 3 : 4;
             fillText(q->stAnswer[1].szAnswer, 512, changed ? "AAAAAAAA" : "BBBBBBBB");
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->stAnswer[0].nQuestionIndex) + ':' + QByteArray(q->stAnswer[0].szAnswer) +
                    ',' + QByteArray::number(q->stAnswer[1].nQuestionIndex) + ':' + QByteArray(q->stAnswer[1].szAnswer);
         }},
        {"security questions (75), the delivery of the code", Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup,
         int(sizeof(Questions)),
         [](char* p, bool changed) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->nVerifyType = changed ? 0 : 1;
             fillText(q->szSafeEmail, 64, changed ? "new@example.com" : "admin@example.com");
             fillText(q->szPhoneNum, 64, "");
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->nVerifyType) + ':' + QByteArray(q->szSafeEmail, int(qstrnlen(q->szSafeEmail, 64)));
         }},
    };
    return changes;
}

// An entry moved elsewhere in its record and back, by a user who may not see its secret.
struct MovedEntry {
    const char* name;
    int command;
    int size;
    bool decoder;                                  // a decoder's record, else the recorder's
    std::function<void(char*)> set;                // the entry with its secret, where it stands first
    std::function<void(char*, bool forth)> move;   // moves it elsewhere (true) or back (false)
    std::function<QByteArray(const char*)> look;   // where the entries stand, with their secrets
    QByteArray before;                             // look() of the device's record before the move
    QByteArray after;                              // and after it
};

const std::vector<MovedEntry>& movedEntries()
{
    using All = tagTavu_NetDecorderConfigAll_V3;
    using Questions = tagTavu_SafeQuestionInfo;
    static const std::vector<MovedEntry> entries = {
        {"a digital channel's source moved to the next channel", Tavu_Cfg_DigitalChannels, int(sizeof(All)), true,
         [](char* p) {
             auto* all = reinterpret_cast<All*>(p);
             for (int b : {2, 3})
                 all->stChannel[b] = tagTavu_DigitalChannelBlock{};
             tagTavu_DigitalChannelBlock& block = all->stChannel[2];
             block.bEnable = 1;
             block.nConnected = 1;
             tagTavu_NetDecorderConfigV3& e = block.stConfig[0];
             e.bEnable = 1;
             fillText(e.szDevIP, 131, "192.168.1.21");
             e.nPort = 34567;
             e.nProtocol = 0;
             fillText(e.szUserName, 64, "admin");
             fillText(e.szPassword, 64, "pw-moved");
             fillText(e.szConfigName, 64, "moved");
         },
         [](char* p, bool forth) {
             auto* all = reinterpret_cast<All*>(p);
             tagTavu_DigitalChannelBlock& from = all->stChannel[forth ? 2 : 3];
             tagTavu_DigitalChannelBlock& to = all->stChannel[forth ? 3 : 2];
             to = from;
             from = tagTavu_DigitalChannelBlock{};
         },
         [](const char* p) {
             const auto* all = reinterpret_cast<const All*>(p);
             QByteArrayList out;
             for (int b : {2, 3}) {
                 const tagTavu_NetDecorderConfigV3& e = all->stChannel[b].stConfig[0];
                 out << QByteArray::number(b) + ':' + e.szDevIP + '/' + e.szUserName + '/' + e.szPassword;
             }
             return out.join(';');
         },
         "2:192.168.1.21/admin/pw-moved;3://", "2://;3:192.168.1.21/admin/pw-moved"},
        {"the two security questions swapped", Tavu_Cfg_UserGroup, int(sizeof(Questions)), false,
         [](char* p) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->stAnswer[0].nQuestionIndex = 3;
             fillText(q->stAnswer[0].szAnswer, 512, "AAAAAAAA");
             q->stAnswer[1].nQuestionIndex = 4;
             fillText(q->stAnswer[1].szAnswer, 512, "BBBBBBBB");
         },
         [](char* p, bool) {
             auto* q = reinterpret_cast<Questions*>(p);
             std::swap(q->stAnswer[0], q->stAnswer[1]);
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->stAnswer[0].nQuestionIndex) + ':' + QByteArray(q->stAnswer[0].szAnswer) +
                    ',' + QByteArray::number(q->stAnswer[1].nQuestionIndex) + ':' + QByteArray(q->stAnswer[1].szAnswer);
         },
         "3:AAAAAAAA,4:BBBBBBBB", "4:BBBBBBBB,3:AAAAAAAA"},
    };
    return entries;
}

// A record and what the bridge remembers of it, held together as a page holds them: they go
// together.
constexpr size_t kHeldBytes = std::max({sizeof(tagTavu_ChannelTitleConfig), sizeof(tagTavu_UserManageInfo),
                                        sizeof(tagTavu_SafeQuestionInfo), sizeof(tagTavu_NetDecorderConfigAll_V3)});
struct HeldRecord {
    char bytes[kHeldBytes] = {};
    CConfigReads reads{bytes};
};

// Holds the library's callback thread while it lives, so that the answers of the calls made
// meanwhile queue up behind it and come in turn once it goes.
class LibraryHold
{
public:
    static constexpr int kCommand = 999999; // no configuration of the library's

    LibraryHold(CGlobalLogic* bridge, long device)
    {
        auto entered = m_pEntered;
        auto release = m_pRelease;
        m_connection = QObject::connect(
            bridge, &CGlobalLogic::deviceConfigUpdated,
            [entered, release](long, int, int command, const char*, int, int) {
                if (command != kCommand)
                    return;
                entered->release();
                release->tryAcquire(1, 20000);
            });
        TavuTest_PostMessage(Tavu_Msg_Config, Tavu_CfgMsg_Get, device, -1, kCommand, QByteArray(), QByteArray(), 0);
        m_bHeld = m_pEntered->tryAcquire(1, 5000);
    }
    ~LibraryHold()
    {
        m_pRelease->release();
        TavuTest_WaitIdle(kWaitMs);
        QObject::disconnect(m_connection);
    }
    bool held() const { return m_bHeld; }

private:
    std::shared_ptr<QSemaphore> m_pEntered = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_pRelease = std::make_shared<QSemaphore>();
    QMetaObject::Connection m_connection;
    bool m_bHeld = false;
};

} // namespace

class TestBridgeStaleSaves : public BridgeRightsFixture
{
    Q_OBJECT

private:
    // The device of a moved-entry case with its record as the case sets it up, the configurator
    // logged in; false when that could not be done.
    bool movedEntryDevice(const MovedEntry& c, long* pDevice)
    {
        if (!loginAs("administrator") || (c.decoder && !decoder()))
            return false;
        *pDevice = c.decoder ? m_decoder : m_device;
        return loginAs("configurator") && setElsewhere(*pDevice, c.command, c.size, c.set);
    }
    bool storeElsewhere(const StaleChange& c, bool bChanged)
    {
        return setElsewhere(m_device, c.command, c.size, [&](char* p) { c.set(p, bChanged); });
    }

    // Saves the record held (which then goes) while it still holds a copy from before the
    // administrator's change: the save is refused, nothing is sent, and the device keeps the change.
    void staleSaveRefused(const StaleChange& c, bool bSync, HeldRecord* held)
    {
        TavuTest_TakeCalls();
        const int result = saveRaw(bSync, m_device, c.command, held->bytes, c.size);
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        held->~HeldRecord();
        QCOMPARE(result, CConfigSecrets::kChangedSinceRead);
        QVERIFY(!calls.contains("Tavu_Client_SetDeviceConfig") && !calls.contains("Tavu_Client_SetDeviceConfig_V2"));
        QByteArray expected(c.size, '\0');
        c.set(expected.data(), true);
        QCOMPARE(c.look(storedElsewhere(m_device, c.command, c.size).constData()), c.look(expected.constData()));
    }

    // A read into pData that fails (the device is offline), with its answer come.
    bool failedRead(bool bSync, int nCommand, char* pData, int nSize)
    {
        TavuTest_FixNextResult(bSync ? "Tavu_Client_GetDeviceConfig_V2" : "Tavu_Client_GetDeviceConfig",
                               Tavu_Result_Offline);
        if (bSync)
            return m_bridge->getDeviceConfig_By_Sync(m_device, -1, nCommand, pData, nSize, -1) == Tavu_Result_Offline;
        int result = 1;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
                    [&](long id, int, int command, const char* p, int, int r) {
                        if (id == m_device && command == nCommand && p == pData)
                            result = r;
                    });
        // The library refuses it at once and answers all the same.
        m_bridge->getDeviceConfig(m_device, -1, nCommand, pData, nSize, -1);
        const bool answered = QTest::qWaitFor([&] { return result <= 0; }, kWaitMs);
        disconnect(c);
        return answered && result == Tavu_Result_Offline;
    }

private slots:
    void staleSaveRefused_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("between"); // what happens between the change and the save
        QTest::addColumn<int>("failure");     // the save's result
        const int changed = CConfigSecrets::kChangedSinceRead;
        for (bool sync : {true, false}) {
            const char* how = sync ? "waiting" : "answered later";
            for (size_t i = 0; i < staleChanges().size(); ++i) {
                const char* name = staleChanges()[i].name;
                QTest::addRow("%s, %s", name, how) << int(i) << sync << "" << changed;
                QTest::addRow("%s, another record read afresh since, %s", name, how)
                    << int(i) << sync << "another read" << changed;
                QTest::addRow("%s, another record's read failed since, %s", name, how)
                    << int(i) << sync << "another failed" << changed;
                QTest::addRow("%s, its own read failed since, %s", name, how)
                    << int(i) << sync << "own failed" << int(Tavu_Result_Offline);
                QTest::addRow("%s, unchanged but read before the user logged in again, %s", name, how)
                    << int(i) << sync << "login" << changed;
            }
        }
    }

    // A user who may not see a record's secrets reads it; the administrator, at another client,
    // then points an entry of it at another account (question, delivery) with its own secret. The
    // user's stale save, whose entry asks for the old account's secret back, is not sent and fails
    // (with the result that says so): the device keeps the administrator's account and its secret.
    // Only the saving record's own reads count: another record reading it afresh, or failing to,
    // does not make the stale save sound, and a record whose last read failed is not saved either.
    // Nor is one read before the user logged in again, even where nothing changed.
    void staleSaveRefused()
    {
        QFETCH(int, change);
        QFETCH(bool, sync);
        QFETCH(QString, between);
        QFETCH(int, failure);
        const StaleChange& c = staleChanges()[size_t(change)];
        QByteArray record(c.size, '\0');
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, false));
        QVERIFY(readRaw(sync, m_device, c.readAs, record.data(), c.size));
        const bool changed = between != "login";
        if (changed)
            QVERIFY(storeElsewhere(c, true));
        QByteArray other(c.size, '\0');
        if (between == "another read")
            QVERIFY(readRaw(sync, m_device, c.readAs, other.data(), c.size));
        else if (between == "another failed")
            QVERIFY(failedRead(sync, c.readAs, other.data(), c.size));
        else if (between == "own failed")
            QVERIFY(failedRead(sync, c.readAs, record.data(), c.size));
        else if (between == "login")
            QVERIFY(loginAs("configurator"));

        TavuTest_TakeCalls();
        QCOMPARE(saveRaw(sync, m_device, c.command, record.data(), c.size), failure);
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        QVERIFY(!calls.contains("Tavu_Client_SetDeviceConfig") && !calls.contains("Tavu_Client_SetDeviceConfig_V2"));

        QByteArray after(c.size, '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_device, -1, c.command, after.data(), c.size, -1) > 0);
        QByteArray expected(c.size, '\0');
        c.set(expected.data(), changed);
        QCOMPARE(c.look(after.constData()), c.look(expected.constData()));
        QVERIFY(loginAs("administrator"));
    }

    void ownSaveIsWhatItsRecordShows_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("failFirst"); // the first save fails
        for (bool sync : {true, false}) {
            const char* how = sync ? "waiting" : "answered later";
            for (size_t i = 0; i < movedEntries().size(); ++i) {
                QTest::addRow("%s and back, %s", movedEntries()[i].name, how) << int(i) << sync << false;
                QTest::addRow("%s, saved again after the device refused it, %s", movedEntries()[i].name, how)
                    << int(i) << sync << true;
            }
        }
    }

    // A user who may not see a record's secrets reads it, moves an entry elsewhere in the record
    // and saves it: the device takes it, with the entry's secret. Moved back and saved again
    // without reading, the record is judged by what its own save made of the device: the device
    // takes it, with the secret. A save the device refused changes nothing of that: saved again,
    // the moved entry goes with its secret.
    void ownSaveIsWhatItsRecordShows()
    {
        QFETCH(int, change);
        QFETCH(bool, sync);
        QFETCH(bool, failFirst);
        const MovedEntry& c = movedEntries()[size_t(change)];
        long device = 0;
        QVERIFY(movedEntryDevice(c, &device));
        QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.before);
        QByteArray record(c.size, '\0');
        QVERIFY(readRaw(sync, device, c.command, record.data(), c.size));
        c.move(record.data(), true);
        if (failFirst) {
            if (sync)
                TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig_V2", Tavu_Result_Offline);
            else
                TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", Tavu_Result_Offline);
            QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), int(Tavu_Result_Offline));
            QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.before);
            QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), 1);
            QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.after);
            QVERIFY(loginAs("administrator"));
            return;
        }
        QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), 1);
        QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.after);
        c.move(record.data(), false);
        QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), 1);
        QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.before);
        QVERIFY(loginAs("administrator"));
    }

    void newRecordAtAnOldOnesAddressNeverRead_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("freed"); // the old record's holder goes with it, or is kept and pointed at the new one
        for (bool freed : {true, false}) {
            for (bool sync : {true, false}) {
                for (size_t i = 0; i < staleChanges().size(); ++i)
                    QTest::addRow("%s, %s, %s", staleChanges()[i].name, sync ? "waiting" : "answered later",
                                  freed ? "holder freed" : "holder pointed at the new record")
                        << int(i) << sync << freed;
            }
        }
    }

    // A record that read goes, and a new one is made at its address: the new one never read. A
    // copy of the record as the user read it before the administrator changed the device, saved
    // from it, is refused as from any record never read, and the device keeps the administrator's
    // account and its secret. (Judged by the read of the record before it, which showed the device
    // as it is now, the stale entry would go back with its secret emptied.) So whether the old
    // record's holder went with it, or was kept and pointed at the new record at the same address
    // (a page given a new record where its old one stood).
    void newRecordAtAnOldOnesAddressNeverRead()
    {
        QFETCH(int, change);
        QFETCH(bool, sync);
        QFETCH(bool, freed);
        const StaleChange& c = staleChanges()[size_t(change)];
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, false));
        QByteArray stale(c.size, '\0');
        QVERIFY(readRaw(sync, m_device, c.readAs, stale.data(), c.size));
        QVERIFY(storeElsewhere(c, true));

        using Storage = std::aligned_storage_t<sizeof(HeldRecord), alignof(HeldRecord)>;
        const auto storage = std::make_unique<Storage>();
        HeldRecord* first = new (storage.get()) HeldRecord;
        const void* address = first->bytes;
        QVERIFY(readRaw(sync, m_device, c.readAs, first->bytes, c.size));
        HeldRecord* second = first;
        if (freed) {
            first->~HeldRecord();
            second = new (storage.get()) HeldRecord;
        } else {
            std::memset(second->bytes, 0, sizeof second->bytes);
            second->reads.reset(second->bytes);
        }
        QCOMPARE(static_cast<const void*>(second->bytes), address);
        std::memcpy(second->bytes, stale.constData(), size_t(c.size));
        staleSaveRefused(c, sync, second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(loginAs("administrator"));
    }

    void answerForAForgottenRecordRecordsNothing_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("freed"); // the record's holder goes with it, or is pointed at a new record there
        for (bool freed : {true, false}) {
            for (size_t i = 0; i < staleChanges().size(); ++i)
                QTest::addRow("%s, %s", staleChanges()[i].name,
                              freed ? "holder freed" : "holder pointed at a new record")
                    << int(i) << freed;
        }
    }

    // A user reads a record; the administrator, at another client, then points an entry of it at
    // another account. Another record reads, and its holder forgets it before the answer comes (the
    // record goes, or the holder is given a new record at the same address). The answer, which
    // shows the device as the administrator changed it, records nothing: a record made at that
    // address afterwards never read, and a copy of the record as the user read it before the change,
    // saved from there, is refused; the device keeps the administrator's account and its secret.
    // (Taken as the new record's read, the late answer would let the stale entry go back with its
    // secret emptied.)
    void answerForAForgottenRecordRecordsNothing()
    {
        QFETCH(int, change);
        QFETCH(bool, freed);
        const StaleChange& c = staleChanges()[size_t(change)];
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, false));
        QByteArray stale(c.size, '\0');
        QVERIFY(readRaw(true, m_device, c.readAs, stale.data(), c.size));
        QVERIFY(storeElsewhere(c, true));
        const int before = CConfigSecrets::rememberedRecords();

        using Storage = std::aligned_storage_t<sizeof(HeldRecord), alignof(HeldRecord)>;
        const auto storage = std::make_unique<Storage>();
        HeldRecord* first = new (storage.get()) HeldRecord;
        const void* address = first->bytes;
        bool answered = false;
        const QMetaObject::Connection answer =
            connect(m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
                    [&](long id, int, int command, const char* p, int, int r) {
                        if (id == m_device && command == c.readAs && p == address)
                            answered = r > 0;
                    });
        {
            // The answer waits behind the held library until the record is forgotten.
            LibraryHold hold(m_bridge, m_device);
            QVERIFY(hold.held());
            QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, c.readAs, first->bytes, c.size, -1), 1);
            if (freed)
                first->~HeldRecord();
            else
                first->reads.reset(first->bytes);
        }
        QVERIFY(QTest::qWaitFor([&] { return answered; }, kWaitMs));
        disconnect(answer);
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);

        HeldRecord* second = freed ? new (storage.get()) HeldRecord : first;
        QCOMPARE(static_cast<const void*>(second->bytes), address);
        std::memset(second->bytes, 0, sizeof second->bytes);
        std::memcpy(second->bytes, stale.constData(), size_t(c.size));
        staleSaveRefused(c, true, second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(loginAs("administrator"));
    }

    void readsOfOneRecordAnsweredInTurn_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("between"); // what becomes of the record between its two reads
        for (size_t i = 0; i < staleChanges().size(); ++i) {
            const char* name = staleChanges()[i].name;
            QTest::addRow("%s, read twice", name) << int(i) << "";
            QTest::addRow("%s, holder freed between the reads", name) << int(i) << "freed";
            QTest::addRow("%s, holder pointed at a new record between the reads", name) << int(i) << "pointed";
        }
    }

    // The administrator, at another client, has pointed an entry of a record at another account.
    // Two reads into one record's buffer wait for their answers, the record forgotten between them
    // or not; the administrator points the entry back between the first answer and the second, and
    // at the other account again once both came. The answers go to the reads in the order sent: the
    // record shows the second answer (the first read's records nothing when its record was
    // forgotten), so the user's save of the record as it shows it asks back the secret of an account
    // the device no longer holds there, and is refused; the device keeps its account and secret.
    // (Taken by the later read, the first answer would make the record show the device as it was
    // before, and the entry would go back to the account taken away with an empty secret.)
    void readsOfOneRecordAnsweredInTurn()
    {
        QFETCH(int, change);
        QFETCH(QString, between);
        const StaleChange& c = staleChanges()[size_t(change)];
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, true));

        using Storage = std::aligned_storage_t<sizeof(HeldRecord), alignof(HeldRecord)>;
        const auto storage = std::make_unique<Storage>();
        HeldRecord* first = new (storage.get()) HeldRecord;
        const void* address = first->bytes;
        // The entry is pointed back on the library's thread as soon as the first answer has gone
        // through the bridge, before the second answer is read from the device.
        std::atomic<int> answers{0};
        std::atomic<int> failed{0};
        std::atomic<bool> changed{false};
        const QMetaObject::Connection answer = connect(
            m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
            [&](long id, int, int command, const char* p, int, int r) {
                if (id != m_device || command != c.readAs || p != address)
                    return;
                if (r <= 0)
                    ++failed;
                if (answers++ == 0)
                    changed = storeElsewhere(c, false);
            },
            Qt::DirectConnection);
        const auto disconnectAtEnd = qScopeGuard([&] { disconnect(answer); });
        HeldRecord* second = first;
        {
            LibraryHold hold(m_bridge, m_device);
            QVERIFY(hold.held());
            QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, c.readAs, first->bytes, c.size, -1), 1);
            if (between == "freed") {
                first->~HeldRecord();
                second = new (storage.get()) HeldRecord;
            } else if (between == "pointed") {
                first->reads.reset(first->bytes);
            }
            QCOMPARE(static_cast<const void*>(second->bytes), address);
            QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, c.readAs, second->bytes, c.size, -1), 1);
        }
        QVERIFY(QTest::qWaitFor([&] { return answers == 2; }, kWaitMs));
        QVERIFY(changed);
        QCOMPARE(failed.load(), 0);
        // The record holds the second answer: the entry pointed back.
        QByteArray now(c.size, '\0');
        QVERIFY(readRaw(true, m_device, c.readAs, now.data(), c.size));
        QCOMPARE(c.look(second->bytes), c.look(now.constData()));

        QVERIFY(storeElsewhere(c, true));
        staleSaveRefused(c, true, second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(loginAs("administrator"));
    }

    // What the bridge remembers of records grows with the records that read and goes with them, at
    // whatever addresses they stood; a record freed while its save waits for the answer is not
    // brought back by that answer.
    void rememberedWhileTheRecordLives()
    {
        const int size = int(sizeof(tagTavu_SafeQuestionInfo));
        constexpr int kRecords = 40;
        QVERIFY(loginAs("configurator"));
        const int before = CConfigSecrets::rememberedRecords();
        std::vector<std::unique_ptr<HeldRecord>> records;
        for (int i = 0; i < kRecords; ++i) {
            records.push_back(std::make_unique<HeldRecord>());
            QVERIFY(readRaw(i % 2 == 0, m_device, Tavu_Cfg_UserGroup, records.back()->bytes, size));
        }
        QCOMPARE(CConfigSecrets::rememberedRecords(), before + kRecords);
        records.clear();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);

        auto record = std::make_unique<HeldRecord>();
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record->bytes, size));
        int answered = 0;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this, [&](long id, int, int command, int r) {
                if (id == m_device && command == Tavu_Cfg_UserGroup && r > 0)
                    ++answered;
            });
        {
            LibraryHold hold(m_bridge, m_device);
            QVERIFY(hold.held());
            QCOMPARE(m_bridge->saveDeviceConfig(m_device, -1, Tavu_Cfg_UserGroup, record->bytes, size), 1);
            record.reset();
            QCOMPARE(CConfigSecrets::rememberedRecords(), before);
        }
        QVERIFY(QTest::qWaitFor([&] { return answered == 1; }, kWaitMs));
        disconnect(c);
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);
        QVERIFY(loginAs("administrator"));
    }

    void ownersForgetTheirRecords_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("configuration page") << "page";
        QTest::newRow("configuration page given a new record") << "page again";
        QTest::newRow("AI box page") << "AI box";
    }

    // The owners of records the bridge remembers let that go with the record: a configuration page
    // when it goes or takes a new record, the AI box page (which keeps its requests' reads as its
    // own) when it goes.
    void ownersForgetTheirRecords()
    {
        QFETCH(QString, owner);
        QVERIFY(loginAs("administrator"));
        QVERIFY(owner != "AI box" || aiBox());
        QVERIFY(loginAs("configurator"));
        const int before = CConfigSecrets::rememberedRecords();
        if (owner == "AI box") {
            CConfigPageBase::_commonInfo.lDeviceID = m_aiBox;
            auto box = std::make_unique<CAIBox>();
            box->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgConfigGet, QString::fromLatin1(kSlot));
            QVERIFY(QTest::qWaitFor([&] { return box->outstandingRequests() == 0; }, kWaitMs));
            CConfigPageBase::_commonInfo.lDeviceID = 0;
            QCOMPARE(CConfigSecrets::rememberedRecords(), before + 1);
            box.reset();
        } else {
            const int size = int(sizeof(tagTavu_SafeQuestionInfo));
            auto page = std::make_unique<CConfigPageBase>();
            void* record = nullptr;
            page->init(Tavu_Cfg_UserGroup, &record, size);
            QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, page->configBuffer(), size));
            QCOMPARE(CConfigSecrets::rememberedRecords(), before + 1);
            if (owner == "page again") {
                page->init(Tavu_Cfg_UserGroup, &record, size);
                QCOMPARE(CConfigSecrets::rememberedRecords(), before);
                QVERIFY(readRaw(false, m_device, Tavu_Cfg_UserGroup, page->configBuffer(), size));
                QCOMPARE(CConfigSecrets::rememberedRecords(), before + 1);
            }
            page.reset();
        }
        QCoreApplication::processEvents();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);
        QVERIFY(loginAs("administrator"));
    }

    void saveAnswersFindTheirSave_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("how");
        for (size_t i = 0; i < movedEntries().size(); ++i) {
            for (const char* how : {"refused at once", "two saves waiting", "two records waiting",
                                    "taken after a restart"})
                QTest::addRow("%s, %s", movedEntries()[i].name, how) << int(i) << QString(how);
        }
    }

    // The answers to a record's saves reach the saves they answer, so that the record shows what
    // its own saves made of the device, and a save that relies on it goes with the moved entry's
    // secret:
    // - a save the library refused at once gets no answer and waits for none: the answer to the
    //   record's next save is that save's;
    // - two saves of one record waiting at once (moved, then back with the secret typed) are
    //   answered in turn: the record shows the last, and moved again it goes;
    // - two records of one configuration waiting at once, the first save refused by the device:
    //   the first answer is that record's, and its move, saved again, goes;
    // - a save the device took to apply after a restart counts as taken: moved back, it goes.
    void saveAnswersFindTheirSave()
    {
        QFETCH(int, change);
        QFETCH(QString, how);
        const MovedEntry& c = movedEntries()[size_t(change)];
        long device = 0;
        QVERIFY(movedEntryDevice(c, &device));
        auto stored = [&] { return c.look(storedElsewhere(device, c.command, c.size).constData()); };
        auto record = std::make_unique<HeldRecord>();
        auto other = std::make_unique<HeldRecord>();
        char* data = record->bytes;
        QVERIFY(readRaw(false, device, c.command, data, c.size));
        const QByteArray asRead(data, c.size);
        QList<int> answers;
        const QMetaObject::Connection connection =
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this, [&](long id, int, int command, int r) {
                if (id == device && command == c.command)
                    answers << r;
            });
        auto send = [&](char* p) { return m_bridge->saveDeviceConfig(device, -1, c.command, p, c.size); };
        auto waitFor = [&](int n) {
            const bool done = QTest::qWaitFor([&] { return answers.size() >= n; }, kWaitMs);
            TavuTest_WaitIdle(kWaitMs);
            QCoreApplication::processEvents();
            return done && answers.size() == n;
        };

        if (how == "refused at once") {
            c.move(data, true);
            TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_InvalidParam);
            QCOMPARE(send(data), int(Tavu_Result_InvalidParam));
            QVERIFY(waitFor(0));
            std::memcpy(data, asRead.constData(), size_t(c.size));
            QCOMPARE(send(data), 1);
            QVERIFY(waitFor(1));
            QCOMPARE(stored(), c.before);
            c.move(data, true);
        } else if (how == "two saves waiting") {
            QByteArray typed = asRead;
            c.set(typed.data());
            c.move(data, true);
            {
                LibraryHold hold(m_bridge, device);
                QVERIFY(hold.held());
                QCOMPARE(send(data), 1);
                std::memcpy(data, typed.constData(), size_t(c.size));
                QCOMPARE(send(data), 1);
            }
            QVERIFY(waitFor(2));
            QCOMPARE(answers, QList<int>({1, 1}));
            QCOMPARE(stored(), c.before);
            std::memcpy(data, asRead.constData(), size_t(c.size));
            c.move(data, true);
        } else if (how == "two records waiting") {
            QVERIFY(readRaw(true, device, c.command, other->bytes, c.size));
            c.move(data, true);
            {
                LibraryHold hold(m_bridge, device);
                QVERIFY(hold.held());
                TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", Tavu_Result_Offline);
                QCOMPARE(send(data), 1);
                QCOMPARE(send(other->bytes), 1);
            }
            QVERIFY(waitFor(2));
            QCOMPARE(answers, QList<int>({int(Tavu_Result_Offline), 1}));
            QCOMPARE(stored(), c.before);
        } else {
            c.move(data, true);
            TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", Tavu_Result_NeedReboot);
            QCOMPARE(send(data), 1);
            QVERIFY(waitFor(1));
            QCOMPARE(answers, QList<int>({int(Tavu_Result_NeedReboot)}));
            QCOMPARE(stored(), c.after);
            c.move(data, false);
        }
        disconnect(connection);
        // The save that relies on what the record's own saves made of the device goes, with the
        // moved entry's secret.
        QCOMPARE(saveRaw(false, device, c.command, data, c.size), 1);
        QCOMPARE(stored(), how == "taken after a restart" ? c.before : c.after);
        QVERIFY(loginAs("administrator"));
    }

    // A read answered after the page that asked for it went is never taken: its buffer stays with
    // the library until the library is let go (the configuration frame's buffers, the AI box page's
    // requests), and what the answer showed goes with it. (Last: it replaces the bridge of this
    // class.)
    void readsOfAGoneOwnerGoWithTheLibrary()
    {
        QVERIFY(loginAs("administrator"));
        QVERIFY(aiBox());
        QVERIFY(loginAs("configurator"));
        auto frame = std::make_unique<CDeviceConfigWidget>();
        frame->onBindDeviceChannel(m_device, 0);
        KestoTest::settle();
        const int before = CConfigSecrets::rememberedRecords();

        const int size = int(sizeof(tagTavu_SafeQuestionInfo));
        QByteArray pageRecord(size, '\0');
        frame->onGetDeviceConfig(Tavu_Cfg_UserGroup, pageRecord.data(), size);
        CConfigPageBase::_commonInfo.lDeviceID = m_aiBox;
        auto box = std::make_unique<CAIBox>();
        box->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgConfigGet, QString::fromLatin1(kSlot));
        CConfigPageBase::_commonInfo.lDeviceID = 0;
        QCOMPARE(box->outstandingRequests(), 1);
        // Both owners go before their answers reach them.
        frame.reset();
        box.reset();
        QVERIFY(QTest::qWaitFor([&] { return CConfigSecrets::rememberedRecords() == before + 2; }, kWaitMs));
        KestoTest::settle();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before + 2);

        CGlobalLogic::Uninstance();
        m_bridge = CGlobalLogic::Instance();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);
    }
};

KESTO_TEST_LONG(TestBridgeStaleSaves)
#include "tst_bridgestalesaves.moc"
