// The device type numbers the library keeps and hands out: a decoder is 3. A state store or a
// device list written while hybrid recorders were 3 and decoders 4 is read with today's numbers; one
// written with today's numbers is read as it stands.
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Device addresses no site device answers: their logins fail, so the stored type stays what the
// store says.
const char* const kHybrid = "10.99.0.1";
const char* const kDecoder = "10.99.0.2";
const char* const kCamera = "10.99.0.3";

int typeOf(const char* ip)
{
    Tavu_DeviceInfo info;
    return Tavu_Client_GetDeviceByIP(ip, &info) > 0 ? info.nDevType : -1;
}

// Devices added while the store still holds the old numbers.
const char* const kNewDecoder = "10.99.0.4";
const char* const kNewHybrid = "10.99.0.5";

// The store's version mark as another connection reads it; -1 when it cannot be read.
int storeVersion(const QString& path)
{
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return version;
}

// The device types of the record plan's copies, by slot.
QList<int> planTypes()
{
    tagTavu_RecordPlanDevice list[36];
    const int count = Tavu_Client_GetAllRecordPlanDevices(list, 0);
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << list[i].nDevType;
    return out;
}

bool addPlanCopy(long slot, long device, int devType)
{
    tagTavu_RecordPlanDevice plan;
    std::memset(&plan, 0, sizeof plan);
    plan.lIndex = slot;
    plan.lDeviceID = device;
    plan.nDevType = devType;
    qstrncpy(plan.szDevName, "wall", sizeof plan.szDevName);
    return Tavu_Client_AddRecordPlanDevice(plan) == 1;
}

// Renumbers an old store as another client of it does, in its own transaction: devices, record
// plan copies and the mark.
bool renumberAsAnotherClient(sqlite3* db)
{
    if (!runSql(db, "UPDATE devices SET dev_type = CASE dev_type WHEN 3 THEN 4 WHEN 4 THEN 3 ELSE dev_type END"))
        return false;
    QList<QPair<qint64, QByteArray>> plans;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT slot, record FROM record_plan_devices", -1, &st, nullptr) != SQLITE_OK)
        return false;
    while (sqlite3_step(st) == SQLITE_ROW)
        plans.append({sqlite3_column_int64(st, 0),
                      QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1))});
    sqlite3_finalize(st);
    for (auto& plan : plans) {
        tagTavu_RecordPlanDevice record;
        if (plan.second.size() != int(sizeof record))
            return false;
        std::memcpy(&record, plan.second.constData(), sizeof record);
        record.nDevType = record.nDevType == 3 ? 4 : record.nDevType == 4 ? 3 : record.nDevType;
        if (sqlite3_prepare_v2(db, "UPDATE record_plan_devices SET record = ?1 WHERE slot = ?2", -1, &st, nullptr)
            != SQLITE_OK)
            return false;
        sqlite3_bind_blob(st, 1, &record, int(sizeof record), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, plan.first);
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        if (!ok)
            return false;
    }
    return runSql(db, "PRAGMA user_version = 1");
}

} // namespace

class TestSimDeviceTypes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    long add(const char* ip, int devType)
    {
        return Tavu_Client_AddDeviceByIP(ip, 34567, "admin", "", 0, ip, 0, 4, devType, 1);
    }

    // A store as the library left it, stopped, with the hybrid recorder, the decoder and the camera
    // and a record plan copy of the decoder; the hybrid recorder, the decoder and the copy then
    // stored with the numbers given and the store marked with the version given.
    void writeStore(int version, int storedHybrid, int storedDecoder)
    {
        QVERIFY(add(kHybrid, Tavu_DevType_DVR) > 0);
        QVERIFY(add(kDecoder, Tavu_DevType_DVR) > 0);
        QVERIFY(add(kCamera, Tavu_DevType_IPC) > 0);
        // The record plan keeps its own copy of a device's type.
        QVERIFY(addPlanCopy(1, 2, storedDecoder));
        Tavu_Client_UnInit();

        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
        const auto setType = [db](const char* ip, int type) {
            sqlite3_stmt* st = nullptr;
            QCOMPARE(sqlite3_prepare_v2(db, "UPDATE devices SET dev_type = ?1 WHERE ip = ?2", -1, &st, nullptr),
                     SQLITE_OK);
            sqlite3_bind_int(st, 1, type);
            sqlite3_bind_text(st, 2, ip, -1, SQLITE_TRANSIENT);
            QCOMPARE(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        };
        setType(kHybrid, storedHybrid);
        setType(kDecoder, storedDecoder);
        QVERIFY(runSql(db, "PRAGMA user_version = " + QByteArray::number(version)));
        sqlite3_close(db);
    }

    // The types the library gives the hybrid recorder, the decoder and the camera of writeStore()
    // and its record plan copy; today's numbers are HVR, 3, 2 and 3.
    static QList<int> storedTypes()
    {
        return {typeOf(kHybrid), typeOf(kDecoder), typeOf(kCamera), planTypes().value(0, -1)};
    }
    static QList<int> todaysTypes() { return {int(Tavu_DevType_HVR), 3, 2, 3}; }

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
        TavuTest_SetStoreBusyTimeout(-1);
    }

    void libraryNumbers()
    {
        QCOMPARE(int(Tavu_DevType_DVR), 0);
        QCOMPARE(int(Tavu_DevType_NVR), 1);
        QCOMPARE(int(Tavu_DevType_IPC), 2);
        QCOMPARE(int(Tavu_DevType_Decoder), 3);
        // The kinds the client does not number keep numbers of their own.
        QVERIFY(Tavu_DevType_HVR != 3 && Tavu_DevType_HVR >= 0 && Tavu_DevType_HVR <= 5);
        QVERIFY(Tavu_DevType_AIBox != 3 && Tavu_DevType_AIBox != Tavu_DevType_HVR);
        // The built-in site's decoder is sent as type 3.
        const long decoder = rec->addDevice("192.168.1.30", 4, Tavu_DevType_DVR, "decoder");
        QVERIFY(decoder > 0);
        Tavu_DeviceInfo info;
        QVERIFY(Tavu_Client_GetDeviceInfo(decoder, &info) > 0);
        QCOMPARE(info.nDevType, 3);
    }

    // A store made now is marked at its first start, before the record plan keeps anything: what it
    // holds is never renumbered, a decoder and a hybrid recorder added to it keep their types.
    void newStoreMarkedAtOnce()
    {
        QCOMPARE(storeVersion(storePath(*rec)), 1);
        QVERIFY(add(kNewDecoder, Tavu_DevType_Decoder) > 0);
        QVERIFY(add(kNewHybrid, Tavu_DevType_HVR) > 0);
        QVERIFY(addPlanCopy(1, 1, Tavu_DevType_Decoder));
        for (int start = 0; start < 2; ++start) {
            QVERIFY(rec->restart());
            QCOMPARE(typeOf(kNewDecoder), 3);
            QCOMPARE(typeOf(kNewHybrid), int(Tavu_DevType_HVR));
            QCOMPARE(planTypes(), QList<int>{3});
        }
    }

    void storeRenumbering_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("storedHybrid");
        QTest::addColumn<int>("storedDecoder");
        // A store from before the renumbering holds 3 for the hybrid recorder and 4 for the decoder.
        QTest::newRow("store of the old numbers") << 0 << 3 << 4;
        QTest::newRow("store of today's numbers") << 1 << int(Tavu_DevType_HVR) << 3;
    }

    void storeRenumbering()
    {
        QFETCH(int, version);
        QFETCH(int, storedHybrid);
        QFETCH(int, storedDecoder);
        writeStore(version, storedHybrid, storedDecoder);
        if (QTest::currentTestFailed())
            return;
        for (int start = 0; start < 2; ++start) { // renumbered once, read alike afterwards
            QVERIFY(rec->restart());
            QCOMPARE(storedTypes(), todaysTypes());
            tagTavu_RecordPlanDevice list[36];
            QCOMPARE(Tavu_Client_GetAllRecordPlanDevices(list, 0), 1);
            QCOMPARE(QByteArray(list[0].szDevName), QByteArray("wall"));
        }
        QCOMPARE(storeVersion(storePath(*rec)), 1);
    }

    void failedRenumberingTriedAgain_data()
    {
        QTest::addColumn<bool>("held"); // by another writer; else a record plan copy cannot be written
        QTest::newRow("store held by another writer at the start") << true;
        QTest::newRow("a record plan copy refused") << false;
    }

    // The renumbering of an old store fails at a start: another connection holds the store's write
    // lock past the busy timeout, or a step inside it fails. It is rolled back whole and the store
    // stays unmarked. The run reads today's numbers all the same and keeps what it writes (a
    // decoder and a hybrid recorder added, a record plan copy), in the store's own numbering: the
    // next start, the store free, renumbers it once, and every device and copy has today's number,
    // the ones added in the failed run included.
    void failedRenumberingTriedAgain()
    {
        QFETCH(bool, held);
        writeStore(0, 3, 4);
        if (QTest::currentTestFailed())
            return;
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        if (held) {
            QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
            TavuTest_SetStoreBusyTimeout(100); // how long the library waits for it
        } else {
            QVERIFY(runSql(other, "CREATE TRIGGER refuse_copy BEFORE UPDATE ON record_plan_devices "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        }
        QVERIFY(rec->restart());
        if (held)
            QVERIFY(runSql(other, "ROLLBACK"));
        QCOMPARE(storeVersion(storePath(*rec)), 0);
        QCOMPARE(storedTypes(), todaysTypes());

        QVERIFY(add(kNewDecoder, Tavu_DevType_Decoder) > 0);
        QVERIFY(add(kNewHybrid, Tavu_DevType_HVR) > 0);
        QVERIFY(addPlanCopy(2, 5, Tavu_DevType_HVR));
        QCOMPARE(planTypes(), QList<int>({3, int(Tavu_DevType_HVR)}));
        Tavu_Client_UnInit();
        if (!held)
            QVERIFY(runSql(other, "DROP TRIGGER refuse_copy"));
        TavuTest_SetStoreBusyTimeout(-1);

        for (int start = 0; start < 2; ++start) { // renumbered once, read alike afterwards
            QVERIFY(rec->restart());
            QCOMPARE(storeVersion(storePath(*rec)), 1);
            QCOMPARE(storedTypes(), todaysTypes());
            QCOMPARE(typeOf(kNewDecoder), 3);
            QCOMPARE(typeOf(kNewHybrid), int(Tavu_DevType_HVR));
            QCOMPARE(planTypes(), QList<int>({3, int(Tavu_DevType_HVR)}));
        }
    }

    void oldStoreHeldAtStart_data()
    {
        QTest::addColumn<bool>("renumbers"); // the other client renumbers the store; else it writes nothing
        QTest::newRow("another client renumbers it first") << true;
        QTest::newRow("another client holds it, writing nothing") << false;
    }

    // Another client starts on the same old store at the same time and holds its write lock for a
    // second, while the library starts with its own busy timeout and waits for the store. When that
    // client renumbered it first, the library finds it marked once it may write and leaves it as that
    // client made it (renumbered twice, a decoder would be a hybrid recorder again); otherwise the
    // library renumbers it itself. Either way the run's writes keep today's numbers.
    void oldStoreHeldAtStart()
    {
        QFETCH(bool, renumbers);
        writeStore(0, 3, 4);
        if (QTest::currentTestFailed())
            return;
        QSemaphore holding;
        bool held = false;
        bool released = false;
        const QString path = storePath(*rec);
        std::thread client([&] {
            sqlite3* db = nullptr;
            if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK && runSql(db, "BEGIN IMMEDIATE"))
                held = !renumbers || renumberAsAnotherClient(db);
            holding.release();
            // Long past the library's reading of the store's version at its start.
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            released = held && runSql(db, "COMMIT");
            sqlite3_close(db);
        });
        const auto joinAtEnd = qScopeGuard([&client] {
            if (client.joinable())
                client.join();
        });
        holding.acquire();
        QVERIFY(held);
        QVERIFY(rec->restart());
        client.join();
        QVERIFY(released);
        QCOMPARE(storeVersion(storePath(*rec)), 1);
        QCOMPARE(storedTypes(), todaysTypes());

        QVERIFY(add(kNewDecoder, Tavu_DevType_Decoder) > 0);
        QVERIFY(add(kNewHybrid, Tavu_DevType_HVR) > 0);
        QVERIFY(addPlanCopy(2, 5, Tavu_DevType_HVR));
        QVERIFY(rec->restart());
        QCOMPARE(storeVersion(storePath(*rec)), 1);
        QCOMPARE(storedTypes(), todaysTypes());
        QCOMPARE(typeOf(kNewDecoder), 3);
        QCOMPARE(typeOf(kNewHybrid), int(Tavu_DevType_HVR));
        QCOMPARE(planTypes(), QList<int>({3, int(Tavu_DevType_HVR)}));
    }

    void deviceListRenumbering_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("hybrid");
        QTest::addColumn<int>("decoder");
        QTest::newRow("first version") << QByteArray("\"version\": 1, ") << 3 << 4;
        QTest::newRow("no version") << QByteArray() << 3 << 4;
        QTest::newRow("today's version") << QByteArray("\"version\": 2, ") << int(Tavu_DevType_HVR) << 3;
    }

    void deviceListRenumbering()
    {
        QFETCH(QByteArray, version);
        QFETCH(int, hybrid);
        QFETCH(int, decoder);
        const QString path = QDir(rec->dir.path()).filePath(QStringLiteral("devices.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"tavuclient-devices\", " + version + "\"groups\": [], \"devices\": ["
                   "{\"name\": \"hybrid\", \"ip\": \"" + QByteArray(kHybrid) + "\", \"type\": "
                   + QByteArray::number(hybrid) + ", \"channels\": 4},"
                   "{\"name\": \"decoder\", \"ip\": \"" + QByteArray(kDecoder) + "\", \"type\": "
                   + QByteArray::number(decoder) + ", \"channels\": 0, \"extChannels\": 4},"
                   "{\"name\": \"camera\", \"ip\": \"" + QByteArray(kCamera) + "\", \"type\": 2, \"channels\": 1}]}");
        file.close();
        QCOMPARE(Tavu_Client_ImportDevicesDB(path), 3);
        QCOMPARE(typeOf(kHybrid), int(Tavu_DevType_HVR));
        QCOMPARE(typeOf(kDecoder), 3);
        QCOMPARE(typeOf(kCamera), 2);

        // An export is read back with the numbers it was written with.
        const QString again = QDir(rec->dir.path()).filePath(QStringLiteral("again.json"));
        QVERIFY(Tavu_Client_ExportDevicesDB(again) > 0);
        for (const char* ip : {kHybrid, kDecoder, kCamera}) {
            Tavu_DeviceInfo info;
            QVERIFY(Tavu_Client_GetDeviceByIP(ip, &info) > 0);
            QVERIFY(Tavu_Client_RemoveDevice(info.lDeviceID) > 0);
        }
        QCOMPARE(Tavu_Client_ImportDevicesDB(again), 3);
        QCOMPARE(typeOf(kHybrid), int(Tavu_DevType_HVR));
        QCOMPARE(typeOf(kDecoder), 3);
    }
};

KESTO_TEST(TestSimDeviceTypes)
#include "tst_simdevicetypes.moc"
