// What the disks of a simulated device keep: format, restore, the device's clock, automatic
// maintenance.
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimDiskSequences : public SaveReturnSite
{
    Q_OBJECT

private:
    // A disk formatted as the disk page does it: the search finds nothing from before the format;
    // from then on what the device records, also after a restart, and the disk shows it.
    void formatThenSearch()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QList<tagTavu_RecordInfo> files;
        QVERIFY2(rec->searchRecords(device, 0, t0 - 86400, t0, 0, &files), rec->missingStep());
        QVERIFY(!files.isEmpty());

        const int size = int(sizeof(tagTavu_StorageInfo));
        QByteArray disks = rec->readConfig(device, -1, Tavu_Cfg_Storage, size);
        QVERIFY(!disks.isEmpty());
        tagTavu_StorageInfo info;
        std::memcpy(&info, disks.constData(), sizeof info);
        const int total = info.stDisk[0].stPartition[0].nTotalSize;
        info.stOperation.nOperation = Tavu_StorageOp_Format;
        info.stOperation.nDiskIndex = 0;
        info.stOperation.nPartitionIndex = 0;
        std::memcpy(disks.data(), &info, sizeof info);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Storage, disks), 1);
        QVERIFY2(rec->searchRecords(device, 0, t0 - 86400, t0 + 1, 0, &files), rec->missingStep());
        QVERIFY(files.isEmpty());

        for (int pass = 1; pass <= 2; ++pass) {
            // Six hours a pass: twelve half hours, of which a channel leaves a few without a file.
            const time_t now = t0 + pass * 6 * 3600;
            TavuTest_SetClock(now);
            QVERIFY2(rec->searchRecords(device, 0, t0 - 86400, now + 86400, 0, &files), rec->missingStep());
            QVERIFY(files.size() >= 4);
            for (const tagTavu_RecordInfo& file : files)
                QVERIFY(file.nBeginTime >= t0 && file.nEndTime <= now);
            std::memcpy(&info, rec->readConfig(device, -1, Tavu_Cfg_Storage, size).constData(), sizeof info);
            const tagTavu_PartitionInfo& p = info.stDisk[0].stPartition[0];
            const auto at = [](const tagTavu_StorageTime& t) {
                return QDateTime(QDate(t.nYear, t.nMonth, t.nDay), QTime(t.nHour, t.nMinute, t.nSecond)).toSecsSinceEpoch();
            };
            QCOMPARE(at(p.stFirstRecord), qint64(t0));
            QCOMPARE(at(p.stLastRecord), qint64(now));
            QVERIFY(p.nFreeSize < total && p.nFreeSize > 0);
            if (pass == 1)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // A disk formatted, then the device's settings restored (the factory state or the category
    // given): the disks stay as the format left them, the search finds only what came after it,
    // also after a restart.
    void formatThenRestore(int byte)
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QVERIFY(found(device, 0, t0 - 30 * 86400, t0 - 29 * 86400) > 0);
        QCOMPARE(formatDisk(device, 0), 1);
        TavuTest_SetClock(t0 + 2 * 3600);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
        request[byte] = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        // Six hours recorded since: twelve half hours, of which a channel leaves a few without a file.
        const time_t since = 6 * 3600;
        TavuTest_SetClock(t0 + since);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(found(device, 0, t0 - 80 * 86400, t0), 0);
            QList<tagTavu_RecordInfo> after;
            QVERIFY2(rec->searchRecords(device, 0, t0, t0 + since, 0, &after), rec->missingStep());
            QVERIFY(after.size() >= 4);
            for (const tagTavu_RecordInfo& file : after)
                QVERIFY(file.nBeginTime >= t0 && file.nEndTime <= t0 + since);
            const tagTavu_StorageInfo disks = disksOf(device);
            QCOMPARE(disks.stDisk[0].nPartitionNum, 2);
            for (const tagTavu_PartitionInfo& p : disks.stDisk[0].stPartition) {
                if (p.nTotalSize == 0)
                    continue;
                if (p.nType == 4) {
                    // The snapshot partition holds the pictures taken since the format: none here.
                    QCOMPARE(storageTime(p.stFirstRecord), time_t(0));
                    QCOMPARE(p.nFreeSize, p.nTotalSize);
                    continue;
                }
                QCOMPARE(storageTime(p.stFirstRecord), t0);
                QCOMPARE(storageTime(p.stLastRecord), t0 + since);
            }
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }
    void formatThenFactoryRestore() { formatThenRestore(13); }
    void formatThenRecordConfigRestore() { formatThenRestore(5); }

    // The device's time set a day ahead, six hours recorded, then "Sync time" sets it back and
    // recording is switched off on channel 2: the recordings keep the time the device had when it
    // made them and are found there; channel 2 records nothing from its save on, the others go on;
    // the disks keep filling, also after a restart. (Spans of six hours: twelve half hours, of which
    // a channel leaves a few without a file.)
    void clockSetBackThenSearch()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        const time_t hours = 6 * 3600;
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const tagTavu_StorageInfo first = disksOf(device);
        QCOMPARE(setDeviceTime(device, t0 + 86400), 1);
        TavuTest_SetClock(t0 + hours);
        const tagTavu_StorageInfo ahead = disksOf(device);
        QCOMPARE(storageTime(ahead.stDisk[0].stPartition[0].stLastRecord), t0 + 86400 + hours);
        QVERIFY(Tavu_Client_SycDeviceTime(device) > 0);
        QCOMPARE(deviceTime(device), t0 + hours);
        QByteArray record = rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)));
        setIntAt(&record, offsetof(tagTavu_RecordConfig, nRecordMode), 0);
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Record, record), 1);
        TavuTest_SetClock(t0 + 2 * hours);
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(found(device, 2, t0 + 86400, t0 + 86400 + hours) >= 4);
            QVERIFY(found(device, 2, t0 - hours, t0) >= 4);
            QCOMPARE(found(device, 2, t0 + hours + 60, t0 + 2 * hours), 0);
            QVERIFY(found(device, 3, t0 + hours, t0 + 2 * hours) >= 4);
            const tagTavu_StorageInfo now = disksOf(device);
            const tagTavu_PartitionInfo& p = now.stDisk[0].stPartition[0];
            QCOMPARE(storageTime(p.stFirstRecord), storageTime(first.stDisk[0].stPartition[0].stFirstRecord));
            QCOMPARE(storageTime(p.stLastRecord), t0 + 2 * hours);
            QVERIFY(p.nFreeSize < ahead.stDisk[0].stPartition[0].nFreeSize);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // The automatic maintenance deletes recordings older than its days by the device's clock,
    // pictures as well: the default 30 of the 78 days the disks hold, then 10, then by a clock set
    // five days ahead; switched off, nothing more goes, also after a restart.
    void autoDelete()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const tagTavu_StorageInfo full = disksOf(device);
        QVERIFY(storageTime(full.stDisk[0].stPartition[0].stFirstRecord) < t0 - 77 * 86400);
        QVERIFY(found(device, 0, t0 - 60 * 86400, t0 - 59 * 86400) > 0);
        const auto firstRecording = [this, device](int partition) {
            return storageTime(disksOf(device).stDisk[0].stPartition[partition].stFirstRecord);
        };
        TavuTest_SetMaintenanceInterval(20);
        QTRY_COMPARE_WITH_TIMEOUT(firstRecording(0), t0 - 30 * 86400, 5000);
        QCOMPARE(firstRecording(1), t0 - 30 * 86400);
        const tagTavu_StorageInfo trimmed = disksOf(device);
        QVERIFY(trimmed.stDisk[0].stPartition[0].nFreeSize > full.stDisk[0].stPartition[0].nFreeSize);
        QCOMPARE(found(device, 0, t0 - 60 * 86400, t0 - 30 * 86400), 0);
        QVERIFY(found(device, 0, t0 - 29 * 86400, t0 - 28 * 86400) > 0);
        QCOMPARE(setMaintenance(device, 0, 0, 10), 1);
        QTRY_COMPARE_WITH_TIMEOUT(firstRecording(0), t0 - 10 * 86400, 5000);
        QCOMPARE(setDeviceTime(device, t0 + 5 * 86400), 1);
        QTRY_COMPARE_WITH_TIMEOUT(firstRecording(0), t0 - 5 * 86400, 5000);
        QCOMPARE(setMaintenance(device, 0, 0, 0), 1);
        TavuTest_SetClock(t0 + 2 * 86400);
        QTest::qWait(200);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(firstRecording(0), t0 - 5 * 86400);
            QCOMPARE(found(device, 0, t0 - 6 * 86400, t0 - 5 * 86400), 0);
            QVERIFY(found(device, 0, t0 - 5 * 86400, t0 - 4 * 86400) > 0);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
            QTest::qWait(200);
        }
    }

    // The automatic maintenance restarts the device as its clock passes the hour of its day, and the
    // device takes up the restore asked for; another day's hour restarts nothing.
    void autoRebootTakesUpPendingRestore()
    {
        const QDate today = QDate::currentDate();
        const time_t before = time_t(QDateTime(today, QTime(11, 59, 50)).toSecsSinceEpoch());
        TavuTest_SetClock(before);
        TavuTest_SetRestartTime(200);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_SystemConfig));
        const std::size_t dateFormat = offsetof(tagTavu_SystemConfig, nDateFormat);
        QByteArray general = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size);
        const int restored = intAt(general, dateFormat);
        setIntAt(&general, dateFormat, restored == 2 ? 1 : 2);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, general), 1);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
        request[3] = 1; // "General Config"
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        // Days: 1 every day, 2 .. 8 Sunday .. Saturday.
        const int todays = today.dayOfWeek() % 7 + 2;
        QCOMPARE(setMaintenance(device, todays == 8 ? 2 : todays + 1, 12, 0), 1);
        TavuTest_SetMaintenanceInterval(20);
        QTest::qWait(100);
        rec->clear();
        TavuTest_SetClock(before + 20);
        QTest::qWait(300);
        QCOMPARE(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device), 0);
        QVERIFY(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size), dateFormat) != restored);

        TavuTest_SetClock(before);
        QCOMPARE(setMaintenance(device, todays, 12, 0), 1);
        QTest::qWait(100);
        QVERIFY2(rec->backOnlineAfter(device, [before] {
            TavuTest_SetClock(before + 20);
            return true;
        }), rec->missingStep());
        QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size), dateFormat), restored);
        QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault))).mid(3),
                 QByteArray(11, '\0'));
        rec->clear();
        QTest::qWait(300);
        QCOMPARE(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device), 0); // once in the hour
    }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimDiskSequences::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {QStringLiteral("format then search"), &TestSimDiskSequences::formatThenSearch},
            {QStringLiteral("format then factory restore"), &TestSimDiskSequences::formatThenFactoryRestore},
            {QStringLiteral("format then Record Config restore"), &TestSimDiskSequences::formatThenRecordConfigRestore},
            {QStringLiteral("clock set back then search"), &TestSimDiskSequences::clockSetBackThenSearch},
            {QStringLiteral("AutoDelete"), &TestSimDiskSequences::autoDelete},
            {QStringLiteral("AutoReboot takes up a pending restore"), &TestSimDiskSequences::autoRebootTakesUpPendingRestore},
        };
    }

private slots:
    void sequences_data() { sequenceRows(sequenceTable().keys()); }

    // What an operator saves or does shows where a device would show it.
    void sequences()
    {
        QFETCH(QString, sequence);
        (this->*sequenceTable().value(sequence))();
    }
};

KESTO_TEST(TestSimDiskSequences)
#include "tst_simdisksequences.moc"
