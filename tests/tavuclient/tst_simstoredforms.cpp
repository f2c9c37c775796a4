// How the store keeps a record: whatever runs of zeros it holds, it comes back as saved; a kept
// record torn or in a form the library does not write reads as never saved.
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimStoredForms : public SaveReturnSite
{
    Q_OBJECT

private slots:
    // The store keeps a record's runs of zeros short: whatever zeros a record holds, where and how
    // long, it comes back as saved, on a channel's record and on a large one of every channel (read
    // straight into the caller's buffer), also after a restart.
    void recordZerosKept_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("zeros"); // pairs of offset (from the end when negative) and length
        const QList<std::pair<int, int>> records = {{Tavu_Cfg_VideoLoss, 5}, {Tavu_Cfg_SnapSchedule, -1}};
        for (const auto& r : records) {
            const QByteArray name = QByteArray::number(r.first) + ": ";
            QTest::newRow(name + "all zeros") << r.first << r.second << QList<int>{0, 1 << 30};
            QTest::newRow(name + "but the last byte") << r.first << r.second << QList<int>{0, -1};
            QTest::newRow(name + "but the first byte") << r.first << r.second << QList<int>{1, 1 << 30};
            for (int run : {1, 15, 16, 17, 1024}) {
                const QByteArray n = QByteArray::number(run);
                QTest::newRow(name + n + " first") << r.first << r.second << QList<int>{0, run};
                QTest::newRow(name + n + " amid") << r.first << r.second << QList<int>{777, run};
                QTest::newRow(name + n + " last") << r.first << r.second << QList<int>{-run, run};
            }
            QTest::newRow(name + "runs of 16 one byte apart")
                << r.first << r.second << QList<int>{3, 16, 20, 16, 37, 16, 54, 15, 70, 17};
        }
    }

    void recordZerosKept()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        QFETCH(QList<int>, zeros);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = TavuTest_CommandSize(command);
        QVERIFY(size > 2048);
        QByteArray record = pattern(size, 9);
        for (int i = 0; i + 1 < zeros.size(); i += 2) {
            const int at = zeros[i] < 0 ? size + zeros[i] : zeros[i];
            const int length = zeros[i + 1] < 0 ? size + zeros[i + 1] - at : std::min(zeros[i + 1], size - at);
            record.replace(at, length, QByteArray(length, '\0'));
        }
        QCOMPARE(record.size(), size);
        QCOMPARE(rec->saveConfig(device, channel, command, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(SimLiveFields::without(command, rec->readConfig(device, channel, command, size)),
                     SimLiveFields::without(command, record));
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // A kept record the store holds torn or in no form the library writes is none: the device
    // answers as if it had never been saved, and a save after it is kept again.
    void tornRecordIsNone_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("sql"); // how the kept bytes are spoilt
        const QList<std::pair<int, int>> records = {{Tavu_Cfg_VideoLoss, 5}, {Tavu_Cfg_SnapSchedule, -1}};
        const QList<std::pair<QByteArray, QByteArray>> spoilt = {
            {"cut amid a piece", "substr(data, 1, length(data) / 2)"},
            {"cut in the head", "substr(data, 1, 6)"},
            {"one byte short", "substr(data, 1, length(data) - 1)"},
            {"one byte more", "data || x'00'"},
            {"empty", "x''"},
            {"size in the head one more", "substr(data, 1, 4) || x'%size+1%' || substr(data, 9)"},
            {"size in the head huge", "substr(data, 1, 4) || x'ffffff7f' || substr(data, 9)"},
            {"a literal's length past the end", "substr(data, 1, 8) || x'ffffffff' || substr(data, 13)"},
            {"the record's bytes as they are", "zeroblob(%size%)"},
        };
        for (const auto& r : records)
            for (const auto& how : spoilt)
                QTest::newRow(QByteArray::number(r.first) + ": " + how.first)
                    << r.first << r.second << QByteArray("UPDATE device_records SET data = " + how.second);
    }

    void tornRecordIsNone()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        QFETCH(QByteArray, sql);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = TavuTest_CommandSize(command);
        const QByteArray shipped = SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        const QByteArray saved = pattern(size, 11);
        QCOMPARE(rec->saveConfig(device, channel, command, saved), 1);
        char sizeAfter[4];
        qToLittleEndian(quint32(size + 1), sizeAfter);
        sql.replace("%size+1%", QByteArray(sizeAfter, 4).toHex()).replace("%size%", QByteArray::number(size));
        const qlonglong key = TavuTest_DeviceKey(device);
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            QVERIFY(runSql(db, sql + " WHERE device = " + QByteArray::number(key)
                                   + " AND command = " + QByteArray::number(command)));
            QCOMPARE(sqlite3_changes(db), 1);
        }
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(SimLiveFields::without(command, rec->readConfig(device, channel, command, size)), shipped);
        QCOMPARE(rec->saveConfig(device, channel, command, saved), 1);
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(SimLiveFields::without(command, rec->readConfig(device, channel, command, size)),
                 SimLiveFields::without(command, saved));
    }
};

KESTO_TEST(TestSimStoredForms)
#include "tst_simstoredforms.moc"
