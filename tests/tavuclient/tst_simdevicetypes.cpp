// The device type numbers the library keeps and hands out: a decoder is 3. A state store or a
// device list written while hybrid recorders were 3 and decoders 4 is read with today's numbers; one
// written with today's numbers is read as it stands.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <sqlite3.h>

#include <cstring>
#include <memory>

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

bool execute(sqlite3* db, const QByteArray& sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

class TestSimDeviceTypes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    QString storePath() const { return QDir(rec->dataDir()).filePath(QStringLiteral("tavuclient.db")); }

    long add(const char* ip, int devType)
    {
        return Tavu_Client_AddDeviceByIP(ip, 34567, "admin", "", 0, ip, 0, 4, devType, 1);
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
        QVERIFY(add(kHybrid, Tavu_DevType_DVR) > 0);
        QVERIFY(add(kDecoder, Tavu_DevType_DVR) > 0);
        QVERIFY(add(kCamera, Tavu_DevType_IPC) > 0);
        // The record plan keeps its own copy of a device's type.
        tagTavu_RecordPlanDevice plan;
        std::memset(&plan, 0, sizeof plan);
        plan.lIndex = 1;
        plan.lDeviceID = 2;
        plan.nDevType = storedDecoder;
        qstrncpy(plan.szDevName, "wall", sizeof plan.szDevName);
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(plan), 1);
        Tavu_Client_UnInit();

        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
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
        QVERIFY(execute(db, "PRAGMA user_version = " + QByteArray::number(version)));
        sqlite3_close(db);

        for (int start = 0; start < 2; ++start) { // renumbered once, read alike afterwards
            QVERIFY(rec->restart());
            QCOMPARE(typeOf(kHybrid), int(Tavu_DevType_HVR));
            QCOMPARE(typeOf(kDecoder), 3);
            QCOMPARE(typeOf(kCamera), 2);
            tagTavu_RecordPlanDevice list[36];
            QCOMPARE(Tavu_Client_GetAllRecordPlanDevices(list, 0), 1);
            QCOMPARE(list[0].nDevType, 3);
            QCOMPARE(QByteArray(list[0].szDevName), QByteArray("wall"));
        }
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
