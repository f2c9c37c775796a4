// The simulator's log storage record (command 340): defaults per device kind, the ability byte
// that offers it, and a saved record kept.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Checks through the client library that a simulated device reports where it keeps its log and
// holds on to a changed setting. Each test starts on a fresh site from init, adds one device
// through addOnline and reads records through read, which takes the buffer size from the record's
// type. A result of 1 counts as success, and an id of 0 from addOnline means the device did not
// come online.
class TestSimLogStorage : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimSite> rec;

    long addOnline(const char* address, const char* name)
    {
        const int id = Tavu_Client_AddDeviceByIP(address, 34567, "admin", "", 0, name, 0, 1, 0, 1);
        // An accepted add is not yet a connection, so the id is handed out only once the library
        // reports the device online; a refused add and a failed wait both give 0.
        return id > 0 && rec->waitStep("the device online", [id] {
            Tavu_DeviceInfo info;
            return Tavu_Client_GetDeviceInfo(id, &info) > 0 && info.lOnline > 0;
        }) ? id : 0;
    }

    template <typename Record>
    int read(long device, int command, Record* record)
    {
        return Tavu_Client_GetDeviceConfig_V2(device, -1, command, reinterpret_cast<char*>(record), sizeof *record, -1);
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    void defaultsPerKind_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("flash");
        QTest::newRow("recorder keeps it in flash too") << "192.168.1.10" << 1;
        QTest::newRow("camera keeps it in memory") << "192.168.1.21" << 0;
    }

    void defaultsPerKind()
    {
        QFETCH(QString, address);
        const long device = addOnline(qPrintable(address), "device");
        QVERIFY(device > 0);
        tagTavu_DeviceAbility ability;
        std::memset(&ability, 0, sizeof ability);
        QCOMPARE(read(device, Tavu_Cfg_Ability, &ability), 1);
        QCOMPARE(ability.byAbility[Tavu_Ability_LogStorage] & 1, 1);
        // No check below expects 9, so a read that leaves a field untouched fails.
        Tavu_LogStorage storage{9, 9};
        QCOMPARE(read(device, Tavu_Cfg_LogStorage, &storage), 1);
        QCOMPARE(int(storage.bMemory), 1);
        QTEST(int(storage.bFlash), "flash");
    }

    void savedRecordIsKept()
    {
        const long device = addOnline("192.168.1.10", "dvr");
        QVERIFY(device > 0);
        // Flash off is the opposite of this recorder's default of 1, so reading 0 back proves the
        // save.
        Tavu_LogStorage saved{1, 0};
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, -1, Tavu_Cfg_LogStorage, reinterpret_cast<char*>(&saved), 2), 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        Tavu_LogStorage storage{9, 9};
        QCOMPARE(read(device, Tavu_Cfg_LogStorage, &storage), 1);
        QCOMPARE(int(storage.bMemory), 1);
        QCOMPARE(int(storage.bFlash), 0);
        // A record of another size is refused.
        char wrong[3] = {};
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_LogStorage, wrong, 3, -1),
                 int(Tavu_Result_InvalidParam));
    }
};

KESTO_TEST(TestSimLogStorage)
#include "tst_simlogstorage.moc"
