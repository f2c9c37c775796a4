// What a simulated device reports as it stands at the moment: its clock as its last setting left it,
// its disks as it records onto them, its alarm outputs as their modes and its alarms drive them, the
// alarms its detection settings arm and the recordings its record settings and disks allow.
#include "livefields.h"
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <tuple>

namespace {

using SimLiveFields::setGeneralTime;
using SimLiveFields::timeOf;

time_t storageTime(const tagTavu_StorageTime& t)
{
    return timeOf(t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond);
}

// A week plan of one section a day, from hour to hour.
void setWeek(tagTavu_TimeSection (*days)[6], int fromHour, int toHour)
{
    for (int d = 0; d < 7; ++d) {
        std::memset(days[d], 0, 6 * sizeof(tagTavu_TimeSection));
        days[d][0].bEnable = 1;
        days[d][0].nStartHour = fromHour;
        days[d][0].nEndHour = toHour;
    }
}

// The ways the alarm tests disarm or arm a channel.
enum Arming {
    SwitchedOff,
    OutsideWeekPlan,
    BeyondTheDay,   // a week plan's one section at hours no day has
    DisarmedByClient,
    SwitchedOn,
    NoChange,
    OnAlone,        // human detection on for the channel alone, by the recorder's human detection
    OnAloneInMotion, // the same by the channel's motion detection, the recorder's own off everywhere
};

} // namespace

class TestSimLiveState : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;
    time_t t0 = 0;

    template <typename Record>
    Record readAs(long device, int channel, int command)
    {
        return recordFrom<Record>(rec->readConfig(device, channel, command, int(sizeof(Record))));
    }

    time_t deviceTime(long device)
    {
        return SimLiveFields::generalTime(readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral));
    }

    int channelsOf(long device)
    {
        Tavu_DeviceInfo info;
        return Tavu_Client_GetDeviceInfo(device, &info) > 0 ? info.nChannelNum + info.nExtChannelNum : 0;
    }

    // The alarm starts the site's timer raises until `count` came (or ten seconds passed).
    QList<SimMessage> timerAlarms(int count)
    {
        return rec->timerAlarms(count, [](const SimMessage& m) {
            return m.type == Tavu_Msg_Alarm && m.textValue == (m.sub == Tavu_Alarm_Input ? 1 : 0);
        });
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
        // A fixed clock: nothing moves on a device but by the test's steps.
        t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    // ---- the clock --------------------------------------------------------------------------

    void generalSaveSetsTheClock_data()
    {
        QTest::addColumn<int>("sent");  // seconds from the device's time, as the save names it
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("moved"); // seconds the device's clock moves by
        QTest::newRow("time typed an hour ahead") << 3600 << true << 3600;
        QTest::newRow("time typed a minute back") << -60 << true << -60;
        QTest::newRow("running time sent back, lagging") << -5 << true << 0;
        QTest::newRow("running time sent back, ahead") << 5 << true << 0;
        QTest::newRow("just past the running time") << 6 << true << 6;
        QTest::newRow("no valid date") << 3600 << false << 0;
    }

    // A save of the general settings sets the device's clock from its date and time, which then
    // runs on; the other fields keep what was saved.
    void generalSaveSetsTheClock()
    {
        QFETCH(int, sent);
        QFETCH(bool, valid);
        QFETCH(int, moved);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        auto cfg = readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral);
        setGeneralTime(&cfg, t0 + sent);
        if (!valid)
            cfg.nMonth = 13;
        cfg.nDateFormat = 2;
        cfg.nOverWrite = 0;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(cfg)), 1);
        TavuTest_SetClock(t0 + 1560);
        const auto back = readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral);
        QCOMPARE(timeOf(back.nYear, back.nMonth, back.nDay, back.nHour, back.nMinute, back.nSecond),
                 t0 + 1560 + moved);
        QCOMPARE(back.nDateFormat, 2);
        QCOMPARE(back.nOverWrite, 0);
    }

    // "Sync time" sets an online device's clock from the computer's; an offline device keeps its own.
    void syncTimeFromTheComputer()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        auto cfg = readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral);
        setGeneralTime(&cfg, t0 - 7200);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(cfg)), 1);
        QCOMPARE(deviceTime(device), t0 - 7200);

        const auto online = [device] {
            Tavu_DeviceInfo info;
            return Tavu_Client_GetDeviceInfo(device, &info) > 0 && info.lOnline > 0;
        };
        TavuTest_SetDeviceOnline(device, false);
        QTRY_VERIFY_WITH_TIMEOUT(!online(), 5000);
        QCOMPARE(Tavu_Client_SycDeviceTime(device), int(Tavu_Result_Offline));
        TavuTest_SetDeviceOnline(device, true);
        QTRY_VERIFY_WITH_TIMEOUT(online(), 5000);
        QCOMPARE(deviceTime(device), t0 - 7200);

        QVERIFY(Tavu_Client_SycDeviceTime(device) > 0);
        TavuTest_SetClock(t0 + 60);
        QCOMPARE(deviceTime(device), t0 + 60);
    }

    // Where else a device shows its time: the overlay record carries its clock in the formats of its
    // general settings, its alarms their time by its clock.
    void theDeviceTimeElsewhere()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        auto cfg = readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral);
        setGeneralTime(&cfg, t0 + 86400 + 3661); // every field of the time apart from the library's
        cfg.nDateFormat = 2;
        cfg.nDateSeparator = 0;
        cfg.nTimeFormat = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(cfg)), 1);
        TavuTest_SetClock(t0 + 30);
        const time_t now = t0 + 30 + 86400 + 3661;

        const auto overlay = readAs<tagTavu_ChannelTitleConfig>(device, 2, Tavu_Cfg_ChannelTitle);
        QCOMPARE(timeOf(overlay.nYear, overlay.nMonth, overlay.nDay, overlay.nHour, overlay.nMinute, overlay.nSecond),
                 now);
        QCOMPARE(overlay.nWeekDay, QDateTime::fromSecsSinceEpoch(now).date().dayOfWeek() % 7);
        QCOMPARE(overlay.nDateFormat, 2);
        QCOMPARE(overlay.nDateSeparator, 0);
        QCOMPARE(overlay.nTimeFormat, 1);

        const QList<SimMessage> alarms = timerAlarms(1);
        QVERIFY(!alarms.isEmpty());
        QCOMPARE(time_t(alarms.first().b), now);
    }

    // ---- the disks --------------------------------------------------------------------------

    // While the device records, its read/write partition fills at the rate of its channels and its last
    // recording follows the clock; its snapshot partition, with no picture taken as shipped, and the
    // disk after it stay as they were. What it recorded stays recorded across a restart.
    void disksFillWhileTheDeviceRecords()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int channels = channelsOf(device);
        QVERIFY(channels > 0);
        const auto before = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        const tagTavu_PartitionInfo& rw = before.stDisk[0].stPartition[0];
        const tagTavu_PartitionInfo& snap = before.stDisk[0].stPartition[1];
        QCOMPARE(rw.nType, 0);
        QCOMPARE(snap.nType, 4);
        QCOMPARE(storageTime(rw.stLastRecord), t0);

        for (int hours = 1; hours <= 2; ++hours) {
            TavuTest_SetClock(t0 + hours * 3600);
            const auto now = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
            const tagTavu_PartitionInfo& p = now.stDisk[0].stPartition[0];
            // 2 Mbit/s a channel: 900 MB an hour.
            QCOMPARE(p.nFreeSize, rw.nFreeSize - hours * 900 * channels);
            QCOMPARE(storageTime(p.stFirstRecord), storageTime(rw.stFirstRecord));
            QCOMPARE(storageTime(p.stLastRecord), t0 + hours * 3600);
            QCOMPARE(now.stDisk[0].stPartition[1].nFreeSize, snap.nFreeSize);
            QCOMPARE(storageTime(now.stDisk[0].stPartition[1].stLastRecord), t0);
            QCOMPARE(now.stDisk[1].stPartition[0].nFreeSize, now.stDisk[1].stPartition[0].nTotalSize);
            QCOMPARE(now.stDisk[1].stPartition[0].stFirstRecord.nYear, 0);
            if (hours == 1)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    void picturesFillTheSnapshotPartition_data()
    {
        QTest::addColumn<int>("taken");      // 0 none, 1 timed snapshots, 2 manual snapshots, 3 an alarm's snapshot link
        QTest::addColumn<double>("written"); // MB: in the hour after, or by each alarm
        QTest::addColumn<int>("last");       // seconds from the clock of the partition's last picture then
        QTest::newRow("nothing taken") << 0 << 0.0 << 0;
        QTest::newRow("timed snapshots every second of every channel") << 1 << 8 * 3600 * 160 / 1024.0 << 3600;
        QTest::newRow("manual snapshots of every channel") << 2 << 8 * 12 * 160 / 1024.0 << 3600;
        QTest::newRow("the snapshot link of an alarm, every channel") << 3 << 8 * 160 / 1024.0 << 1;
    }

    // The snapshot partition fills with the pictures the device takes, some 160 KB each, and its last
    // recording follows them: every 300 s in manual mode, at the timed plan's interval, every channel
    // a link names at each alarm.
    void picturesFillTheSnapshotPartition()
    {
        QFETCH(int, taken);
        QFETCH(double, written);
        QFETCH(int, last);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const auto before = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        const tagTavu_PartitionInfo& snap = before.stDisk[0].stPartition[1];
        QCOMPARE(snap.nType, int(Tavu_Partition_Snapshot));
        switch (taken) {
        case 1: {
            QByteArray plans = rec->readConfig(device, -1, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)));
            QVERIFY(!plans.isEmpty());
            for (tagTavu_SnapScheduleChannel& c : reinterpret_cast<tagTavu_SnapSchedule*>(plans.data())->stChannel) {
                c.nMode = 0;
                c.nStorageInterval = 1;
            }
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SnapSchedule, plans), 1);
            break;
        }
        case 2:
            for (int c = 0; c < 8; ++c) {
                auto snapshots = readAs<tagTavu_SnapConfig>(device, c, Tavu_Cfg_Snap);
                snapshots.nSnapMode = 1;
                QCOMPARE(rec->saveConfig(device, c, Tavu_Cfg_Snap, bytesOf(snapshots)), 1);
            }
            break;
        case 3: {
            QByteArray motion = rec->readConfig(device, 3, Tavu_Cfg_MotionDetect, int(sizeof(tagTavu_MotionDetectConfig)));
            QVERIFY(!motion.isEmpty());
            tagTavu_AlarmLinkage& link = reinterpret_cast<tagTavu_MotionDetectConfig*>(motion.data())->stLinkage;
            link.bSnapEnable = 1;
            for (int c = 0; c < 8; ++c)
                link.bySnapChannel[c] = 1;
            QCOMPARE(rec->saveConfig(device, 3, Tavu_Cfg_MotionDetect, motion), 1);
            const auto fromThree = [](const SimMessage& m) {
                return m.type == Tavu_Msg_Alarm && m.sub == Tavu_Alarm_Motion && m.a == 3 && m.textValue == 0;
            };
            QVERIFY(!rec->timerAlarms(2, fromThree).isEmpty());
            QTest::qWait(100);
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
            const QList<SimMessage> all = rec->all();
            written *= double(std::count_if(all.begin(), all.end(), fromThree));
            break;
        }
        default:
            break;
        }
        TavuTest_SetClock(t0 + 3600);
        const auto after = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        const tagTavu_PartitionInfo& p = after.stDisk[0].stPartition[1];
        QVERIFY2(qAbs(double(snap.nFreeSize - p.nFreeSize) - written) <= 1.0,
                 qPrintable(QStringLiteral("%1 MB written, %2 MB taken").arg(snap.nFreeSize - p.nFreeSize).arg(written)));
        QCOMPARE(storageTime(p.stFirstRecord), storageTime(snap.stFirstRecord));
        QCOMPARE(storageTime(p.stLastRecord), t0 + last);
        // The recordings' partition and the disk after them take none.
        QCOMPARE(after.stDisk[0].stPartition[0].nFreeSize, before.stDisk[0].stPartition[0].nFreeSize - 900 * 8);
        QCOMPARE(after.stDisk[1].stPartition[0].nFreeSize, before.stDisk[1].stPartition[0].nFreeSize);
    }

    void disksChangeOneAfterTheOther_data()
    {
        // The change that waits for the store while the other is kept: the automatic deletion while a
        // format is kept, or a disk operation while the automatic deletion is kept.
        QTest::addColumn<bool>("deletionWaits");
        QTest::newRow("an operation while the automatic deletion is kept") << false;
        QTest::newRow("the automatic deletion while a format is kept") << true;
    }

    // A change of the disks acts on them as it finds them when it is kept: one that waited for the
    // store while another was kept does not write back what that one changed.
    void disksChangeOneAfterTheOther()
    {
        QFETCH(bool, deletionWaits);
        TavuTest_SetStoreBusyTimeout(10000);
        QVERIFY(rec->restart());
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const auto disks = [this, device] { return readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage); };
        const auto firstRecording = [](const tagTavu_StorageInfo& d) { return storageTime(d.stDisk[0].stPartition[0].stFirstRecord); };
        const tagTavu_StorageInfo start = disks();
        auto maintain = readAs<tagTavu_AutoMaintainConfig>(device, -1, Tavu_Cfg_AutoMaintain);
        maintain.nDeleteDays = 30;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AutoMaintain, bytesOf(maintain)), 1);

        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        sqlite3_busy_timeout(other, 10000);
        const long long key = TavuTest_DeviceKey(device);
        // The disks' row as kept, and the same row written back.
        using Row = QPair<qint64, QByteArray>;
        const auto kept = [other, key] {
            sqlite3_stmt* st = nullptr;
            Row row;
            if (sqlite3_prepare_v2(other, "SELECT since, data FROM device_disks WHERE device = ?1", -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_int64(st, 1, key);
                if (sqlite3_step(st) == SQLITE_ROW)
                    row = Row(sqlite3_column_int64(st, 0), QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 1)),
                                                                      sqlite3_column_bytes(st, 1)));
            }
            sqlite3_finalize(st);
            return row;
        };
        const auto put = [other, key](const Row& row) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(other, "UPDATE device_disks SET since = ?2, data = ?3 WHERE device = ?1", -1, &st, nullptr) != SQLITE_OK)
                return false;
            sqlite3_bind_int64(st, 1, key);
            sqlite3_bind_int64(st, 2, row.first);
            if (row.second.isEmpty())
                sqlite3_bind_null(st, 3);
            else
                sqlite3_bind_blob(st, 3, row.second.constData(), row.second.size(), SQLITE_TRANSIENT);
            const bool done = sqlite3_step(st) == SQLITE_DONE;
            sqlite3_finalize(st);
            return done;
        };
        const Row before = kept();
        QVERIFY(before.first > 0);

        // The other change made once, as it leaves the disks; then the disks as before it again.
        tagTavu_StorageInfo format = start;
        format.stOperation = tagTavu_StorageOperation{Tavu_StorageOp_Format, 0, -1, 0, 0, 0, {}};
        if (deletionWaits) {
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Storage, bytesOf(format)), 1);
        } else {
            TavuTest_SetMaintenanceInterval(20);
            QTRY_VERIFY_WITH_TIMEOUT(firstRecording(disks()) > firstRecording(start), 10000);
            TavuTest_SetMaintenanceInterval(0);
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
        }
        const tagTavu_StorageInfo changed = disks();
        const Row otherResult = kept();
        QVERIFY(put(before));
        QCOMPARE(firstRecording(disks()), firstRecording(start));

        // The other change is kept while the waiting one, made on the disks as they were, waits for
        // the store.
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        QVERIFY(put(otherResult));
        int answer = 0;
        std::thread operation;
        tagTavu_StorageInfo setType = start;
        setType.stOperation = tagTavu_StorageOperation{Tavu_StorageOp_SetType, 1, 0, Tavu_Partition_ReadOnly, 0, 0, {}};
        if (deletionWaits) {
            TavuTest_SetMaintenanceInterval(20);
        } else {
            operation = std::thread([device, &answer, setType]() mutable {
                answer = Tavu_Client_SetDeviceConfig_V2(device, -1, Tavu_Cfg_Storage, reinterpret_cast<char*>(&setType),
                                                        int(sizeof setType));
            });
        }
        QTest::qWait(500);
        QVERIFY(runSql(other, "COMMIT"));
        if (deletionWaits) {
            QTest::qWait(100);
            TavuTest_SetMaintenanceInterval(0);
        } else {
            operation.join();
            QCOMPARE(answer, 1);
        }
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        TavuTest_SetStoreBusyTimeout(-1);

        const tagTavu_StorageInfo after = disks();
        QCOMPARE(firstRecording(after), firstRecording(changed));
        QCOMPARE(after.stDisk[0].stPartition[0].nFreeSize, changed.stDisk[0].stPartition[0].nFreeSize);
        QCOMPARE(after.stDisk[1].stPartition[0].nType,
                 int(deletionWaits ? Tavu_Partition_ReadWrite : Tavu_Partition_ReadOnly));
    }

    void fullDisks_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("stop recording") << false;
        QTest::newRow("overwrite") << true;
    }

    // Read/write partitions fill one after the other and never show less than no free space; once
    // all are full, a device that stops recording keeps its recordings up to that moment, one that
    // overwrites keeps the same span of recordings moved on to its clock. The record search finds what
    // the disks hold.
    void fullDisks()
    {
        QFETCH(bool, overwrite);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int channels = channelsOf(device);
        auto general = readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral);
        general.nOverWrite = overwrite ? 1 : 0;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(general)), 1);

        // A disk with 10 s of room left on its first partition and an empty second one of 10 s. A
        // channel writes a quarter MB a second.
        const auto at = [](time_t t) {
            const QDateTime d = QDateTime::fromSecsSinceEpoch(t);
            return tagTavu_StorageTime{d.date().year(), d.date().month(), d.date().day(), 0,
                                       d.time().hour(), d.time().minute(), d.time().second(), 0};
        };
        tagTavu_StorageInfo disks;
        std::memset(&disks, 0, sizeof disks);
        disks.bOperationsAllowed = 1;
        disks.nDiskNum = 1;
        disks.stDisk[0].nPartitionNum = 2;
        const time_t first = t0 - 4000;
        for (tagTavu_PartitionInfo& p : disks.stDisk[0].stPartition) {
            p.nTotalSize = 100000;
            p.nFreeSize = 10 * channels / 4;
        }
        disks.stDisk[0].stPartition[0].stFirstRecord = at(first);
        disks.stDisk[0].stPartition[0].stLastRecord = at(t0);
        TavuTest_SetDisks(device, bytesOf(disks));

        TavuTest_SetClock(t0 + 600);
        const auto now = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        const tagTavu_PartitionInfo& one = now.stDisk[0].stPartition[0];
        const tagTavu_PartitionInfo& two = now.stDisk[0].stPartition[1];
        QCOMPARE(one.nFreeSize, 0);
        QCOMPARE(two.nFreeSize, 0);
        const time_t moved = overwrite ? 580 : 0;
        QCOMPARE(storageTime(one.stFirstRecord), first + moved);
        QCOMPARE(storageTime(one.stLastRecord), t0 + 10 + moved);
        QCOMPARE(storageTime(two.stFirstRecord), t0 + 10 + moved);
        QCOMPARE(storageTime(two.stLastRecord), t0 + 20 + moved);

        QList<tagTavu_RecordInfo> files;
        QVERIFY2(rec->searchRecords(device, 0, t0 - 86400, t0 + 86400, 0, &files), rec->missingStep());
        QVERIFY(!files.isEmpty());
        for (const tagTavu_RecordInfo& file : files)
            QVERIFY(file.nBeginTime >= first + moved && file.nEndTime <= t0 + 20 + moved);
    }

    // ---- recordings -------------------------------------------------------------------------

    void searchFindsWhatTheDeviceCouldRecord_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("from"); // seconds from the clock
        QTest::addColumn<qint64>("to");
        QTest::addColumn<bool>("found");
        const qint64 day = 86400;
        QTest::newRow("recordings before the disk's first") << 0 << -100 * day << -80 * day << false;
        QTest::newRow("recordings in the future") << 0 << qint64(1) << 3 * 3600LL << false;
        QTest::newRow("recordings up to now") << 0 << -3 * 3600LL << 3 * 3600LL << true;
        QTest::newRow("recordings across the disk's first") << 0 << -79 * day << -77 * day << true;
        QTest::newRow("pictures before the disk's first") << 16 << -100 * day << -80 * day << false;
        QTest::newRow("pictures in the future") << 16 << qint64(1) << 3 * 3600LL << false;
        QTest::newRow("pictures up to now") << 16 << -6 * 3600LL << 6 * 3600LL << true;
    }

    // The record search finds files only where the device recorded onto disks that hold them: after
    // the disks' first recording, up to the device's clock.
    void searchFindsWhatTheDeviceCouldRecord()
    {
        QFETCH(int, type);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(bool, found);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const auto disks = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        const time_t first = storageTime(disks.stDisk[0].stPartition[type ? 1 : 0].stFirstRecord);
        QVERIFY(first > 0 && first < t0);
        if (type != 0) {
            // Snapshots switched on long before the disks' first picture, by the all-day plan.
            TavuTest_SetClock(t0 - 100 * 86400);
            auto snap = readAs<tagTavu_SnapConfig>(device, 0, Tavu_Cfg_Snap);
            snap.nSnapMode = 2;
            QCOMPARE(rec->saveConfig(device, 0, Tavu_Cfg_Snap, bytesOf(snap)), 1);
            TavuTest_SetClock(t0);
        }
        QList<tagTavu_RecordInfo> files;
        QVERIFY2(rec->searchRecords(device, 0, t0 + from, t0 + to, type, &files), rec->missingStep());
        QCOMPARE(!files.isEmpty(), found);
        for (const tagTavu_RecordInfo& file : files) {
            QVERIFY(file.nBeginTime >= first);
            QVERIFY(file.nEndTime <= t0);
            QVERIFY(file.nEndTime > t0 + from && file.nBeginTime < t0 + to);
        }
    }

    // The record settings in effect at each time decide what the search finds then: a week plan
    // saved at noon leaves the morning recorded as before, a closed channel records nothing from its
    // save on, and a restart keeps that history. While nothing records, the disks stay as they are.
    void recordSettingsDecideWhatIsRecorded()
    {
        const time_t noon = time_t(QDate::currentDate().startOfDay().toSecsSinceEpoch()) + 12 * 3600;
        TavuTest_SetClock(noon);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        auto cfg = readAs<tagTavu_RecordConfig>(device, 1, Tavu_Cfg_Record);
        cfg.nRecordMode = 2;
        setWeek(cfg.stSection, 14, 15);
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_Record, bytesOf(cfg)), 1);

        TavuTest_SetClock(noon + 6 * 3600);
        // Every file of channel 1 lies in the morning or between 14:00 and 15:00; channel 2 still
        // records all day.
        const auto inPlan = [noon](const tagTavu_RecordInfo& f) {
            return f.nEndTime <= noon || (f.nBeginTime >= noon + 2 * 3600 && f.nEndTime <= noon + 3 * 3600);
        };
        for (int pass = 0; pass < 2; ++pass) {
            QList<tagTavu_RecordInfo> files;
            QVERIFY2(rec->searchRecords(device, 1, noon - 12 * 3600, noon + 6 * 3600, 0, &files), rec->missingStep());
            QVERIFY(std::any_of(files.begin(), files.end(), [noon](const tagTavu_RecordInfo& f) { return f.nEndTime <= noon; }));
            QVERIFY(std::any_of(files.begin(), files.end(), [noon](const tagTavu_RecordInfo& f) { return f.nBeginTime >= noon; }));
            QVERIFY(std::all_of(files.begin(), files.end(), inPlan));
            QVERIFY2(rec->searchRecords(device, 2, noon + 3600, noon + 6 * 3600, 0, &files), rec->missingStep());
            QVERIFY(files.size() >= 3);
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }

        // Every channel closed at 18:00: nothing from then on, and the disks keep what they hold.
        cfg.nRecordMode = 0;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Record, bytesOf(cfg)), 1);
        const auto closed = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        TavuTest_SetClock(noon + 30 * 3600);
        const auto later = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        QCOMPARE(later.stDisk[0].stPartition[0].nFreeSize, closed.stDisk[0].stPartition[0].nFreeSize);
        QCOMPARE(storageTime(later.stDisk[0].stPartition[0].stLastRecord), noon + 6 * 3600);
        for (int channel : {1, 2}) {
            QList<tagTavu_RecordInfo> files;
            QVERIFY2(rec->searchRecords(device, channel, noon + 6 * 3600, noon + 30 * 3600, 0, &files),
                     rec->missingStep());
            QVERIFY2(files.isEmpty(), qPrintable(QString::number(channel)));
        }
    }

    void recordingsAtTheDeviceTimeOfTheirMoment_data()
    {
        QTest::addColumn<int>("moved"); // seconds the operator moves the device's clock by
        QTest::newRow("clock set a day ahead") << 86400;
        QTest::newRow("clock set a day back") << -86400;
    }

    // After the device's clock was set, what it records has the device's new time and is found
    // there, up to its clock; what it recorded before keeps the time it had. A clock set back
    // records a second time over hours its disks already hold: the search finds both.
    void recordingsAtTheDeviceTimeOfTheirMoment()
    {
        QFETCH(int, moved);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        auto cfg = readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral);
        setGeneralTime(&cfg, t0 + moved);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(cfg)), 1);
        // Six hours: twelve half hours, of which a channel leaves a few without a file.
        const time_t hours = 6 * 3600;
        TavuTest_SetClock(t0 + hours);
        const time_t now = t0 + moved + hours;
        QCOMPARE(deviceTime(device), now);

        QList<tagTavu_RecordInfo> files;
        QVERIFY2(rec->searchRecords(device, 1, now - hours, now + 3600, 0, &files), rec->missingStep());
        QVERIFY2(files.size() >= 4, qPrintable(QString::number(files.size())));
        bool twice = false; // two files of one time of day
        for (int i = 0; i < files.size(); ++i) {
            // Ahead, nothing was recorded at those times before; back, the disks held them already.
            if (moved > 0)
                QVERIFY(files[i].nBeginTime >= now - hours && files[i].nEndTime <= now);
            for (int j = i + 1; j < files.size(); ++j)
                twice = twice || (files[i].nBeginTime < files[j].nEndTime && files[j].nBeginTime < files[i].nEndTime);
        }
        QCOMPARE(twice, moved < 0);
        QVERIFY2(rec->searchRecords(device, 1, t0 - hours, t0, 0, &files), rec->missingStep());
        QVERIFY2(files.size() >= 4, qPrintable(QString::number(files.size())));
        const auto disks = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        QCOMPARE(storageTime(disks.stDisk[0].stPartition[0].stLastRecord), now);
    }

    void weekPlanByDay_data()
    {
        QTest::addColumn<int>("daysAgo"); // the one day of the week the channel records
        QTest::newRow("yesterday") << 1;
        QTest::newRow("two days ago") << 2;
        QTest::newRow("three days ago") << 3;
    }

    // A week plan that records on one day of the week only, from 10:00 to 11:00: the search over the
    // days since finds files of that day's hour and of no other day.
    void weekPlanByDay()
    {
        QFETCH(int, daysAgo);
        const QDate today = QDate::currentDate();
        const time_t midnight = time_t(today.startOfDay().toSecsSinceEpoch());
        TavuTest_SetClock(midnight - 4 * 86400);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        auto cfg = readAs<tagTavu_RecordConfig>(device, 1, Tavu_Cfg_Record);
        cfg.nRecordMode = 2;
        std::memset(cfg.stSection, 0, sizeof cfg.stSection);
        const QDate day = today.addDays(-daysAgo);
        cfg.stSection[day.dayOfWeek() % 7][0] = tagTavu_TimeSection{1, 10, 0, 0, 11, 0, 0}; // Sunday first
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_Record, bytesOf(cfg)), 1);
        TavuTest_SetClock(midnight + 3600);

        const time_t from = time_t(day.startOfDay().toSecsSinceEpoch()) + 10 * 3600;
        QList<tagTavu_RecordInfo> files;
        QVERIFY2(rec->searchRecords(device, 1, midnight - 4 * 86400, midnight + 3600, 0, &files), rec->missingStep());
        QVERIFY(!files.isEmpty());
        for (const tagTavu_RecordInfo& file : files)
            QVERIFY2(file.nBeginTime >= from && file.nEndTime <= from + 3600,
                     qPrintable(QDateTime::fromSecsSinceEpoch(file.nBeginTime).toString()));
    }

    // A disk operation the page sends with the record it read an hour before acts on the disks as
    // they are: the hour recorded since stays written, also after a restart.
    void diskOperationOnTheDisksAsTheyAre()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int channels = channelsOf(device);
        auto page = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        const tagTavu_PartitionInfo before = page.stDisk[0].stPartition[0];
        TavuTest_SetClock(t0 + 3600);
        page.stOperation = tagTavu_StorageOperation{Tavu_StorageOp_SetType, 1, 0, Tavu_Partition_ReadOnly, 0, 0, {}};
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Storage, bytesOf(page)), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const auto now = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
            QCOMPARE(now.stDisk[1].stPartition[0].nType, int(Tavu_Partition_ReadOnly));
            QCOMPARE(now.stDisk[0].stPartition[0].nFreeSize, before.nFreeSize - 900 * channels);
            QCOMPARE(storageTime(now.stDisk[0].stPartition[0].stLastRecord), t0 + 3600);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // Record settings saved on "ALL" keep one row a save, the last of a second replacing the others;
    // a setting the channels have adds none. What no recording or picture on the disks needs any more
    // (after a format, of the settings, of the clock's and of the snapshot plans) is forgotten, and the
    // device records and shows its time as before.
    void historyStaysSmall()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        QCOMPARE(storeRows(*rec, "record_setting_history"), 1); // every channel's setting at the first look
        auto cfg = readAs<tagTavu_RecordConfig>(device, 0, Tavu_Cfg_Record);
        QCOMPARE(cfg.nRecordMode, 2);
        for (int save = 0; save < 6; ++save) {
            cfg.nRecordMode = save % 2 ? 2 : 1;
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Record, bytesOf(cfg)), 1);
        }
        QCOMPARE(storeRows(*rec, "record_setting_history"), 2);
        cfg.nPreRecordTime = 7; // nothing of when the channels record
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Record, bytesOf(cfg)), 1);
        QCOMPARE(storeRows(*rec, "record_setting_history"), 2);
        for (int save = 1; save <= 4; ++save) {
            TavuTest_SetClock(t0 + save * 60);
            cfg.nRecordMode = save % 2 ? 1 : 2;
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Record, bytesOf(cfg)), 1);
        }
        QCOMPARE(storeRows(*rec, "record_setting_history"), 6);
        auto general = readAs<tagTavu_SystemConfig>(device, -1, Tavu_Cfg_SystemGeneral);
        setGeneralTime(&general, t0 + 7200);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(general)), 1);
        TavuTest_SetClock(t0 + 300);
        QVERIFY(Tavu_Client_SycDeviceTime(device) > 0);
        QCOMPARE(storeRows(*rec, "clock_settings"), 2);
        // Three timed plans of the first channel, a second apart: each decides pictures the disks hold.
        auto plans = readAs<tagTavu_SnapSchedule>(device, -1, Tavu_Cfg_SnapSchedule);
        for (int save = 1; save <= 3; ++save) {
            TavuTest_SetClock(t0 + 300 + save);
            plans.stChannel[0].nMode = 0;
            plans.stChannel[0].nStorageInterval = 600 * save;
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SnapSchedule, bytesOf(plans)), 1);
        }
        QCOMPARE(storeRows(*rec, "snapshot_plans"), 3);

        auto disks = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
        for (int disk = 0; disk < 2; ++disk) {
            disks.stOperation = tagTavu_StorageOperation{Tavu_StorageOp_Format, disk, -1, 0, 0, 0, {}};
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Storage, bytesOf(disks)), 1);
        }
        QCOMPARE(storeRows(*rec, "record_setting_history"), 1);
        QCOMPARE(storeRows(*rec, "clock_settings"), 1);
        QCOMPARE(storeRows(*rec, "snapshot_plans"), 1); // the plan in force
        TavuTest_SetClock(t0 + 3 * 3600);
        QCOMPARE(deviceTime(device), t0 + 3 * 3600);
        QList<tagTavu_RecordInfo> files;
        QVERIFY2(rec->searchRecords(device, 3, t0, t0 + 3 * 3600, 0, &files), rec->missingStep());
        QVERIFY(files.size() >= 1);
        for (const tagTavu_RecordInfo& file : files)
            QVERIFY(file.nBeginTime >= t0 + 300);
    }

    // ---- alarm outputs ----------------------------------------------------------------------

    void alarmOutputStatus_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("manualAlarms"); // values of manual alarms sent (command 343)
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("autoStatus"); // of the second output, left in automatic mode
        QTest::newRow("held on by hand") << 1 << QList<int>{} << 1 << 0;
        QTest::newRow("closed") << 2 << QList<int>{} << 0 << 0;
        QTest::newRow("automatic, no alarm") << 0 << QList<int>{} << 0 << 0;
        QTest::newRow("automatic, manual alarm on") << 0 << QList<int>{1} << 1 << 1;
        QTest::newRow("closed, manual alarm on") << 2 << QList<int>{1} << 0 << 1;
        QTest::newRow("held on, manual alarm off") << 1 << QList<int>{1, 0} << 1 << 0;
        QTest::newRow("automatic, manual alarm off again") << 0 << QList<int>{1, 0} << 0 << 0;
    }

    // The status of each output is the state the device drives it to, by its mode, also after a
    // restart.
    void alarmOutputStatus()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, manualAlarms);
        QFETCH(int, status);
        QFETCH(int, autoStatus);
        const long device = rec->addDevice("192.168.1.11", 4, 0, "hvr", "admin");
        QVERIFY(device > 0);
        auto out = readAs<tagTavu_AlarmOutConfig>(device, -1, Tavu_Cfg_AlarmOutput);
        QCOMPARE(out.nOutputNum, 2);
        out.stOutput[0].nMode = mode;
        out.stOutput[1].nMode = 0;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AlarmOutput, bytesOf(out)), 1);
        for (int value : manualAlarms) {
            QByteArray manual(528, '\0');
            std::memcpy(manual.data() + 12, &value, sizeof value);
            rec->clear();
            QCOMPARE(Tavu_Client_SetDeviceConfig(device, -1, Tavu_Cfg_AlarmOutManual, manual.data(), manual.size()), 1);
            QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Set), 1, 5000);
            QCOMPARE(int(rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set).first().textValue), 1);
        }
        for (int pass = 0; pass < 2; ++pass) {
            const auto back = readAs<tagTavu_AlarmOutConfig>(device, -1, Tavu_Cfg_AlarmOutput);
            QCOMPARE(back.stOutput[0].nMode, mode);
            QCOMPARE(back.stOutput[0].nStatus, status);
            QCOMPARE(back.stOutput[1].nStatus, autoStatus);
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // An output in automatic mode is on while an alarm whose linkage names it lasts; an output the
    // linkages do not name stays off.
    void automaticOutputFollowsItsAlarms()
    {
        TavuTest_SetClock(0);
        const long device = rec->addDevice("192.168.1.11", 4, 0, "hvr", "admin");
        QVERIFY(device > 0);
        auto out = readAs<tagTavu_AlarmOutConfig>(device, -1, Tavu_Cfg_AlarmOutput);
        QCOMPARE(out.stOutput[0].nStatus, 0);
        QVERIFY(!timerAlarms(1).isEmpty()); // every linkage of the device switches output 1 on
        out = readAs<tagTavu_AlarmOutConfig>(device, -1, Tavu_Cfg_AlarmOutput);
        QCOMPARE(out.stOutput[0].nStatus, 1);
        QCOMPARE(out.stOutput[1].nStatus, 0);
    }

    // ---- alarms -----------------------------------------------------------------------------

    void alarmsOnlyWhereArmed_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("arming");
        QTest::addColumn<int>("channel");   // the channel (input) armed or disarmed
        QTest::addColumn<int>("instead");   // where the kind's alarms come from then; -1 nowhere
        const QByteArray dvr("192.168.1.10");
        const QByteArray nvr("192.168.1.12"); // its eighth channel has no camera
        // The timer goes round every armed channel and input; a disarmed one is left out.
        QTest::newRow("motion switched off") << dvr << 2 << int(SwitchedOff) << 2 << 3;
        QTest::newRow("motion outside its week plan") << dvr << 2 << int(OutsideWeekPlan) << 2 << 3;
        QTest::newRow("motion of a week plan beyond the day") << dvr << 2 << int(BeyondTheDay) << 2 << 3;
        QTest::newRow("motion disarmed by the client") << dvr << 2 << int(DisarmedByClient) << 2 << 3;
        QTest::newRow("video loss only without a picture") << nvr << 0 << int(NoChange) << 6 << 7;
        QTest::newRow("video loss switched off") << nvr << 0 << int(SwitchedOff) << 7 << -1;
        QTest::newRow("video loss disarmed by the client") << nvr << 0 << int(DisarmedByClient) << 7 << -1;
        QTest::newRow("input switched off") << dvr << 1 << int(SwitchedOff) << 1 << 2;
        QTest::newRow("input disarmed by the client") << dvr << 1 << int(DisarmedByClient) << 1 << 2;
        QTest::newRow("blind detection off everywhere") << dvr << 4 << int(NoChange) << 1 << -1;
        QTest::newRow("blind detection switched on") << dvr << 4 << int(SwitchedOn) << 5 << 5;
        QTest::newRow("a camera without alarm inputs") << QByteArray("192.168.1.21") << 1 << int(NoChange) << 0 << -1;
        QTest::newRow("human detection of a later channel alone")
            << QByteArray("192.168.1.11") << 8 << int(OnAlone) << 5 << 5;
        QTest::newRow("human detection of a later channel's motion detection alone")
            << nvr << 8 << int(OnAloneInMotion) << 5 << 5;
    }

    // The site's timer raises an alarm of a kind only on channels whose detection of that kind is
    // switched on and armed, and alarm inputs only from inputs the device has.
    void alarmsOnlyWhereArmed()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, kind);
        QFETCH(int, arming);
        QFETCH(int, channel);
        QFETCH(int, instead);
        TavuTest_SetClock(0);
        const long device = rec->addDevice(ip.constData(), 8);
        QVERIFY(device > 0);
        const int command = kind == Tavu_Alarm_Motion || kind == Tavu_Alarm_Human ? Tavu_Cfg_MotionDetect
                            : kind == Tavu_Alarm_VideoLoss ? Tavu_Cfg_VideoLoss
                            : kind == Tavu_Alarm_Blind     ? Tavu_Cfg_BlindDetect
                                                           : Tavu_Cfg_AlarmInput;
        const int size = command == Tavu_Cfg_MotionDetect ? int(sizeof(tagTavu_MotionDetectConfig))
                         : command == Tavu_Cfg_VideoLoss  ? int(sizeof(tagTavu_VideoLossConfig))
                         : command == Tavu_Cfg_BlindDetect ? int(sizeof(tagTavu_BlindDetectConfig))
                                                           : int(sizeof(tagTavu_AlarmInConfig));
        // Where the record keeps the switch and the linkage of the channel.
        const size_t enable = command == Tavu_Cfg_MotionDetect ? offsetof(tagTavu_MotionDetectConfig, bEnable)
                              : command == Tavu_Cfg_VideoLoss  ? offsetof(tagTavu_VideoLossConfig, bEnable)
                              : command == Tavu_Cfg_BlindDetect ? offsetof(tagTavu_BlindDetectConfig, bEnable)
                                                                : offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn);
        const size_t week = command == Tavu_Cfg_MotionDetect
                                ? offsetof(tagTavu_MotionDetectConfig, stLinkage) + offsetof(tagTavu_AlarmLinkage, stWorkSheet)
                                : 0;
        const int rowKind = kind == Tavu_Alarm_Input ? 1 : 0;
        const int entry = kind == Tavu_Alarm_Motion ? 0 : kind == Tavu_Alarm_Blind ? 1 : kind == Tavu_Alarm_VideoLoss ? 2 : 0;

        if (arming == OnAlone || arming == OnAloneInMotion) {
            // Each channel's entry saved on its channel, as the pages save them.
            const int humanSize = int(sizeof(tagTavu_DVRHumanDetectAll));
            for (int c = 0; c < 8; ++c) {
                QByteArray own = rec->readConfig(device, c, Tavu_Cfg_SmartAlert, humanSize);
                QVERIFY(!own.isEmpty());
                reinterpret_cast<tagTavu_DVRHumanDetectAll*>(own.data())->stChannel[c].bEnable =
                    arming == OnAlone && c == channel ? 1 : 0;
                QCOMPARE(rec->saveConfig(device, c, Tavu_Cfg_SmartAlert, own), 1);
                if (arming != OnAloneInMotion)
                    continue;
                QByteArray motion = rec->readConfig(device, c, Tavu_Cfg_MotionDetect, size);
                QVERIFY(!motion.isEmpty());
                reinterpret_cast<tagTavu_MotionDetectConfig*>(motion.data())->stHumanDetect[c].bEnable = c == channel ? 1 : 0;
                QCOMPARE(rec->saveConfig(device, c, Tavu_Cfg_MotionDetect, motion), 1);
            }
        }

        if (arming == SwitchedOff || arming == SwitchedOn || arming == OutsideWeekPlan || arming == BeyondTheDay) {
            QByteArray record = rec->readConfig(device, channel, command, size);
            QVERIFY(!record.isEmpty());
            if (arming == OutsideWeekPlan || arming == BeyondTheDay) {
                // Today's one section an hour long, hours away from now.
                tagTavu_WorkSheet plan;
                std::memcpy(&plan, record.constData() + week, sizeof plan);
                const QDateTime now = QDateTime::currentDateTime();
                const int hour = arming == BeyondTheDay ? 740630039 : now.time().hour() < 12 ? 20 : 2;
                for (tagTavu_TimeSection& s : plan.stSection[now.date().dayOfWeek() % 7])
                    s = tagTavu_TimeSection{0, 0, 0, 0, 0, 0, 0};
                plan.stSection[now.date().dayOfWeek() % 7][0] = tagTavu_TimeSection{1, hour, 0, 0, hour + 1, 0, 0};
                std::memcpy(record.data() + week, &plan, sizeof plan);
            } else {
                record[int(enable)] = arming == SwitchedOn ? 1 : 0;
            }
            QCOMPARE(rec->saveConfig(device, channel, command, record), 1);
        }
        if (arming == DisarmedByClient || arming == SwitchedOn) {
            Tavu_AlarmArmConfig arm;
            QCOMPARE(Tavu_Client_GetAlarmArmConfig(device, channel, rowKind, &arm), 1);
            arm.stArmConfig[entry].bArmed = arming == SwitchedOn ? 1 : 0;
            QCOMPARE(Tavu_Client_SetAlarmArmConfig(device, channel, rowKind, &arm), 1);
        }

        const QList<SimMessage> alarms = timerAlarms(24);
        QVERIFY(alarms.size() >= 24);
        QList<int> channels;
        for (const SimMessage& m : alarms) {
            QCOMPARE(m.id, device);
            if (m.sub == kind)
                channels << m.a;
        }
        if (instead < 0) {
            QCOMPARE(channels, QList<int>());
        } else {
            QVERIFY(!channels.isEmpty());
            QVERIFY(channels.contains(instead));
            if (arming == SwitchedOn || arming == NoChange || arming == OnAlone || arming == OnAloneInMotion)
                QCOMPARE(channels.count(instead), channels.size());
            else
                QVERIFY(!channels.contains(channel));
        }
    }

    void diskAlarms_data()
    {
        QTest::addColumn<int>("disks");      // 0 as they start, 1 a partition failing, 2 every record partition full
        QTest::addColumn<bool>("exception"); // the device's exceptions switched on
        QTest::addColumn<int>("kind");       // the disk alarm that comes; -1 none
        QTest::newRow("a partition failing, exception on") << 1 << true << int(Tavu_Alarm_DiskError);
        QTest::newRow("a partition failing, exception off") << 1 << false << -1;
        QTest::newRow("disks full, exception on") << 2 << true << int(Tavu_Alarm_DiskFull);
        QTest::newRow("disks full, exception off") << 2 << false << -1;
        QTest::newRow("disks as they start, exceptions on") << 0 << true << -1;
    }

    // The site's timer raises a disk alarm only while a partition fails or every record partition
    // is full, and only while the device's exception of that kind is switched on. The motion alarms
    // between show that the timer ran.
    void diskAlarms()
    {
        QFETCH(int, disks);
        QFETCH(bool, exception);
        QFETCH(int, kind);
        const QString site = QDir(rec->dir.path()).filePath(QStringLiteral("site.json"));
        QFile file(site);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"alarms": {"kinds": [2, 5, 6]}})");
        file.close();
        TavuTest_SetSiteFile(site);
        QVERIFY(rec->restart());
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        auto exceptions = readAs<tagTavu_ExceptionConfig>(device, -1, Tavu_Cfg_Exception);
        exceptions.bLowSpaceEnable = exception ? 1 : 0;
        exceptions.stStorageFailure.bEnable = exception ? 1 : 0;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Exception, bytesOf(exceptions)), 1);
        if (disks != 0) {
            auto info = readAs<tagTavu_StorageInfo>(device, -1, Tavu_Cfg_Storage);
            QVERIFY(info.nDiskNum > 0 && info.stDisk[0].nPartitionNum > 0);
            for (int d = 0; d < info.nDiskNum; ++d)
                for (int p = 0; p < info.stDisk[d].nPartitionNum; ++p) {
                    tagTavu_PartitionInfo& part = info.stDisk[d].stPartition[p];
                    if (disks == 1 && d == 0 && p == 0)
                        part.nStatus = 1;
                    if (disks == 2 && part.nType == Tavu_Partition_ReadWrite)
                        part.nFreeSize = 0;
                }
            TavuTest_SetDisks(device, bytesOf(info));
        }
        const QList<SimMessage> alarms = timerAlarms(12);
        QVERIFY(alarms.size() >= 12);
        int motion = 0;
        int disk = 0;
        for (const SimMessage& m : alarms) {
            QCOMPARE(m.id, device);
            if (m.sub == Tavu_Alarm_Motion)
                ++motion;
            else if (m.sub == kind)
                ++disk;
            else
                QFAIL(qPrintable(QStringLiteral("an alarm of kind %1").arg(m.sub)));
        }
        QVERIFY(motion > 0);
        QCOMPARE(disk > 0, kind >= 0);
    }

    // As shipped, the whole site raises one alarm at a time, at most four a minute, each with its
    // stop, going round every armed source of every online device: a round fits in the first hour.
    void shippedSiteAlarmsAtARateAPersonCanRead()
    {
        const int interval = TavuTest_SiteAlarmInterval();
        QVERIFY2(interval >= 15000, qPrintable(QString::number(interval)));
        const int hour = 3600000 / interval;
        struct Shipped {
            const char* ip;
            int channels;
            int devType;
        };
        const Shipped site[] = {
            {"192.168.1.10", 8, Tavu_DevType_DVR},   {"192.168.1.11", 8, Tavu_DevType_HVR},
            {"192.168.1.12", 8, Tavu_DevType_NVR},   {"192.168.1.20", 1, Tavu_DevType_IPC},
            {"192.168.1.21", 1, Tavu_DevType_IPC},   {"192.168.1.22", 1, Tavu_DevType_IPC},
            {"192.168.1.30", 4, Tavu_DevType_Decoder}, {"192.168.1.40", 8, Tavu_DevType_AIBox},
        };
        for (const Shipped& d : site)
            QVERIFY2(rec->addDevice(d.ip, d.channels, d.devType, d.ip) > 0, d.ip);

        // One alarm an interval at most: a few intervals of 250 ms bring at most one each.
        using Source = std::tuple<long, int, int>; // device, kind, channel
        const auto isStart = [](const SimMessage& m) {
            return m.type == Tavu_Msg_Alarm && m.textValue == (m.sub == Tavu_Alarm_Input ? 1 : 0);
        };
        const auto startsOf = [&isStart](const QList<SimMessage>& all) {
            QList<Source> out;
            for (const SimMessage& m : all)
                if (isStart(m))
                    out << Source(m.id, m.sub, m.a);
            return out;
        };
        // Whether every alarm started among the messages has stopped (a stop of one started before
        // they were gathered counts for nothing).
        const auto allStopped = [&isStart](const QList<SimMessage>& all) {
            QMap<Source, int> open;
            for (const SimMessage& m : all)
                if (m.type == Tavu_Msg_Alarm)
                    open[Source(m.id, m.sub, m.a)] += isStart(m) ? 1 : -1;
            return std::none_of(open.cbegin(), open.cend(), [](int n) { return n > 0; });
        };
        // The site's own alarms raised as the devices came stop before the rounds are gathered: one
        // that lasts into them would stop there without having started.
        TavuTest_SetAlarmInterval(0);
        QVERIFY2(rec->waitStep("the stops of the alarms raised as the devices came",
                               [&] { return allStopped(rec->all()); }),
                 rec->missingStep());
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        rec->clear();
        QElapsedTimer elapsed;
        elapsed.start();
        TavuTest_SetAlarmInterval(250);
        QTest::qWait(2500);
        const int seen = startsOf(rec->all()).size();
        const qint64 ran = elapsed.elapsed();
        TavuTest_SetAlarmInterval(0);
        QVERIFY2(seen > 0 && seen <= ran / 250 + 1, qPrintable(QStringLiteral("%1 alarms in %2 ms").arg(seen).arg(ran)));

        // The site's alarms at 10 ms an interval until the first source comes again.
        QVERIFY2(rec->waitStep("the stops of those alarms", [&] { return allStopped(rec->all()); }), rec->missingStep());
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        rec->clear();
        TavuTest_SetAlarmInterval(10);
        QList<Source> starts;
        rec->waitStep("the first alarm source starting again", [&] {
            starts = startsOf(rec->all());
            return starts.size() >= 2 && starts.indexOf(starts.first(), 1) >= 0;
        });
        TavuTest_SetAlarmInterval(0);
        QVERIFY2(rec->waitStep("the stops of the last alarms", [&] { return allStopped(rec->all()); }), rec->missingStep());
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        const QList<SimMessage> all = rec->all();
        starts = startsOf(all);

        // A round: every source once, then the first again, within an hour of the site's interval.
        const int round = starts.indexOf(starts.first(), 1);
        QVERIFY2(round > 0 && round <= hour, qPrintable(QString::number(round)));
        const std::set<Source> sources(starts.begin(), starts.begin() + round);
        QCOMPARE(int(sources.size()), round);
        std::set<long> devices;
        for (const Source& s : sources)
            devices.insert(std::get<0>(s));
        QCOMPARE(int(devices.size()), int(sizeof site / sizeof site[0]));
        // Each alarm stops before its source starts again.
        QMap<Source, int> open;
        for (const SimMessage& m : all) {
            if (m.type != Tavu_Msg_Alarm)
                continue;
            const int now = open[Source(m.id, m.sub, m.a)] += isStart(m) ? 1 : -1;
            QVERIFY2(now == 0 || now == 1, "an alarm started again before it stopped, or stopped before it started");
        }
        for (auto it = open.begin(); it != open.end(); ++it)
            QCOMPARE(it.value(), 0);
    }
};

KESTO_TEST(TestSimLiveState)
#include "tst_simlivestate.moc"
