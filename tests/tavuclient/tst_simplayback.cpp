// Record search, playback and downloads of the simulated device library.
#include "livefields.h"
#include "simstore.h"
#include "testregistry.h"
#include "videofixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#include <cstring>

namespace {

// The bytes are copied out because a byte array promises no alignment for the struct. A text of
// another size gives a record of zeros, which then fails the caller's checks on device, channel or
// type instead of reading past the end.
tagTavu_RecordInfo recordOf(const SimMessage& m)
{
    tagTavu_RecordInfo rec;
    std::memset(&rec, 0, sizeof rec);
    if (m.text.size() == static_cast<int>(sizeof rec))
        std::memcpy(&rec, m.text.constData(), sizeof rec);
    return rec;
}

// The midnight two days ago: the device records all day by its first settings, and its disks hold
// weeks of recordings before that, so that every span used here is recorded on the device.
time_t dayStart()
{
    // This is the machine's calendar in local time, which TavuTest_SetClock() does not move. A
    // second call after midnight would give another day, so tests that need one fixed moment keep
    // the result in a variable.
    return QDate::currentDate().addDays(-2).startOfDay().toSecsSinceEpoch();
}

} // namespace

// The tests drive one simulated recorder through the client calls and judge it by the messages and
// play reports gathered in fx. These arrive from another thread, so a test waits with waitStep(),
// a QTRY macro or TavuTest_WaitIdle() before it looks. Messages stay in fx after take(), which is
// why counts grow within a test and the newest one is fetched with last(). Long spans are not
// waited for: the TavuTest calls move the clock, a download or a playback straight to the moment
// wanted.
class TestSimPlayback : public QObject
{
    Q_OBJECT

private:
    VideoFixture* fx = nullptr;
    // The id belongs to the device's entry, not to the device: removing and adding it gives
    // another one, so tests that do this store the new id here.
    long dev = 0;

    // Returns the messages of this search alone: one for each file, then the closing one, whose b
    // is zero or less. A search that ran to its end therefore never gives an empty list; empty
    // means that it was refused or did not finish in time.
    QList<SimMessage> search(int channel, time_t from, time_t to, int type)
    {
        // Messages of earlier searches are still in fx. If they number 5, this search's own begin
        // at index 5, which is where mid() cuts.
        const int before = fx->count(Tavu_Msg_Device, Tavu_DevMsg_RecordFound);
        if (Tavu_Client_QueryDeviceRecord(dev, channel, from, to, type, 0, 0) <= 0)
            return {};
        QList<SimMessage> found;
        // The condition is tried repeatedly and refills found each time, so the list is complete
        // once its last message is the closing one.
        return fx->waitStep("the search's last message", [&] {
            found = fx->take(Tavu_Msg_Device, Tavu_DevMsg_RecordFound).mid(before);
            return !found.isEmpty() && found.last().b <= 0;
        }) ? found : QList<SimMessage>();
    }

    // Records a few seconds of window 0 and returns the file's path.
    QString recordLocally(int channel)
    {
        // The sink is a local variable, so after a recording window 0 is given a null sink before
        // the function returns; frames must not reach a sink that is gone.
        VideoSink sink;
        Tavu_Client_CreatePlayWindow(0, &sink, 0);
        sink.windows.push_back(0);
        if (Tavu_Client_StartPreview(dev, 0, channel, 1, 0) <= 0)
            return QString();
        RecordPlanUnit plan;
        plan.nWndNo = 0;
        plan.bRecord = 1;
        Tavu_Client_SetRecordPlan(&plan);
        fx->waitStep("the recording's start", [this] { return fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOn) > 0; });
        // Unlike a plain sleep, qWait() keeps the test's event loop running while the recording
        // grows.
        QTest::qWait(1100);
        plan.bRecord = 0;
        Tavu_Client_SetRecordPlan(&plan);
        Tavu_Client_StopPreviewByWnd(0, 0);
        Tavu_Client_CreatePlayWindow(0, nullptr, 0);
        // The path comes from the message that announced the recording, not from a folder listing.
        // If the recording never started there is no such message and the caller gets an empty
        // string.
        QList<SimMessage> on = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOn);
        return on.isEmpty() ? QString() : QString::fromLocal8Bit(on.last().text);
    }

    // The source decides which record pictures() changes: the first three use the snapshot
    // schedule, the next two the snapshot settings, the last two the linkage of an alarm. The data
    // rows carry the values as int, so the enum needs no metatype of its own.
    enum PictureSource { ByInterval, AtTimes, AtTimesOneBeyondTheDay, AutoSnapshots, ManualSnapshots, MotionLink, InputLink };
    // What happened after the pictures' settings were saved or their alarm came.
    enum Since {
        Nothing,
        ClockSetBack,
        ClockSetBackAtTheSearch,
        CameraStopped,
        // The number counts the plan under test together with the sixteen saved after it.
        SeventeenPlans,
        LogRolledOver,
        SnapshotsFormatted,
        Overwritten,
        AutoDeleted
    };

private slots:
    void init()
    {
        fx = new VideoFixture;
        QVERIFY(fx->start());
        dev = fx->addDevice();
        QVERIFY2(dev > 0, "the built-in recorder could not be added");
    }

    // Downloads and playbacks hand fx to the library as the argument of their callback, so the
    // library is stopped before the fixture is deleted.
    void cleanup()
    {
        fx->stop();
        delete fx;
        fx = nullptr;
    }

    void deviceSearchSendsFilesThenEnd()
    {
        const time_t from = dayStart() + 3600;
        const time_t to = from + 6 * 3600;
        QList<SimMessage> found = search(2, from, to, 0);
        QVERIFY(found.size() >= 3);
        // A search that found files closes with -2, one that found none with -1. Both satisfy the
        // test for zero or less that search() waits for.
        QCOMPARE(found.last().b, -2);
        time_t previous = 0;
        // The closing message is left out, as it carries no record.
        for (int i = 0; i < found.size() - 1; ++i) {
            QCOMPARE(found[i].b, 1);
            QCOMPARE(found[i].a, 2);
            tagTavu_RecordInfo rec = recordOf(found[i]);
            QCOMPARE(rec.lDeviceID, dev);
            QCOMPARE(rec.nChannel, 2);
            QVERIFY(rec.nRemote != 0);
            QVERIFY(rec.nBeginTime < rec.nEndTime);
            // A file only has to overlap the span. With a span from 01:00, a file from 00:30 to
            // 01:30 belongs to the answer although it begins earlier.
            QVERIFY(rec.nEndTime > from && rec.nBeginTime < to);
            // Comparing with the end of the file before asks for time order and for no overlap at
            // once; two files may touch.
            QVERIFY(rec.nBeginTime >= previous);
            QVERIFY(rec.nFileSize > 0);
            QVERIFY(qstrnlen(rec.szFileName, sizeof rec.szFileName) > 0);
            // A length below the array's size proves that the name has its terminator inside the
            // array.
            QVERIFY(qstrnlen(rec.szFileName, sizeof rec.szFileName) < sizeof rec.szFileName);
            previous = rec.nEndTime;
        }
        // Messages come on a thread other than the one that called the library, so whatever a
        // receiver shares with the caller needs guarding.
        QVERIFY(found.last().thread != std::this_thread::get_id());

        // The same span finds the same files; a type filter keeps only its type.
        QList<SimMessage> again = search(2, from, to, 0);
        QCOMPARE(again.size(), found.size());
        for (int i = 0; i < found.size(); ++i)
            QCOMPARE(again[i].text, found[i].text);
        // A length of -1 makes mid() run to the end of the list, so the closing message is still
        // in it; the check of b keeps it from being read as a record.
        for (const SimMessage& m : search(2, from, to, 3).mid(0, -1))
            if (m.b == 1)
                QCOMPARE(recordOf(m).nRecordType, 3);
    }

    // The recordings are the device's: removed and added again, it finds the same files; a disk
    // formatted before stays formatted.
    void recordingsStayWithTheDevice()
    {
        const time_t from = dayStart() + 3600;
        const time_t to = from + 6 * 3600;
        // A failed search returns one record of zeros instead of an empty list. Without it, the
        // check for an empty result at the end of this test would also pass when the search itself
        // had failed.
        const auto files = [this](time_t begin, time_t end) {
            QList<tagTavu_RecordInfo> out;
            if (!fx->searchRecords(dev, 2, begin, end, 0, &out))
                out.append(tagTavu_RecordInfo{});
            // The id changes when the device is added again. Set to zero, it leaves only what
            // belongs to the recording, so the records can be compared byte by byte.
            for (tagTavu_RecordInfo& f : out)
                f.lDeviceID = 0; // the entry's
            return out;
        };
        const QList<tagTavu_RecordInfo> before = files(from, to);
        QVERIFY(before.size() >= 3);
        // The day before has files at this point, so their absence at the end of the test is due
        // to the format.
        QVERIFY(files(from - 86400, to - 86400).size() >= 3);
        QCOMPARE(Tavu_Client_RemoveDevice(dev), 1);
        const long again = fx->addDevice();
        QVERIFY(again > 0 && again != dev);
        dev = again;
        const QList<tagTavu_RecordInfo> after = files(from, to);
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&after[i]), int(sizeof after[i])),
                     QByteArray(reinterpret_cast<const char*>(&before[i]), int(sizeof before[i])));
        tagTavu_StorageInfo disks = recordFrom<tagTavu_StorageInfo>(
            fx->readConfig(dev, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo))));
        // The third value is -1 here, where pictures() passes 1 to format only the snapshot
        // partition.
        disks.stOperation = tagTavu_StorageOperation{Tavu_StorageOp_Format, 0, -1, 0, 0, 0, {}};
        QCOMPARE(fx->saveConfig(dev, -1, Tavu_Cfg_Storage, bytesOf(disks)), 1);
        // The device goes and comes back after the format, so the last search shows that the
        // format stays with the device and not with its entry.
        QCOMPARE(Tavu_Client_RemoveDevice(dev), 1);
        dev = fx->addDevice();
        QVERIFY(dev > 0);
        QVERIFY(files(from - 86400, to - 86400).isEmpty());
    }

    void deviceSearchWithoutFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("span");
        QTest::newRow("empty span") << 0 << 0;
        QTest::newRow("type the device never records") << 5 << 4 * 3600;
    }

    void deviceSearchWithoutFiles()
    {
        QFETCH(int, type);
        QFETCH(int, span);
        // In the first row the span's begin and end are the same moment. Both rows must give the
        // closing message alone, with -1 and a null text, not silence.
        QList<SimMessage> found = search(0, dayStart(), dayStart() + span, type);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().b, -1);
        QVERIFY(found.first().textNull);
    }

    void pictures_data()
    {
        // The source and since columns steer the two switches of pictures(), one before and one
        // after the settings are saved; taken and takenType are what the search must then find.
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("type");            // searched: 16 every picture
        QTest::addColumn<QList<int>>("taken");    // seconds after 08:00, when the settings were saved
        QTest::addColumn<int>("takenType");
        QTest::addColumn<int>("since");
        QList<int> every30, every5, fromAnHourBefore;
        // This makes twelve pictures, from 0 to 19800. The one due at 21600 is missing because the
        // search comes at that very second and the span taken ends just before it.
        for (int t = 0; t < 6 * 3600; t += 1800)
            every30 << t;
        // With its clock an hour back, the device lives from 07:00 to 13:00 while the library's
        // clock goes from 08:00 to 14:00. That is twelve pictures again, from -3600 to 16200.
        for (int t = -3600; t < 5 * 3600; t += 1800)
            fromAnHourBefore << t;
        for (int t = 0; t < 6 * 3600; t += 300)
            every5 << t;
        QTest::newRow("timed snapshots by interval") << int(ByInterval) << 16 << every30 << 10 << int(Nothing);
        QTest::newRow("timed snapshots at the times marked for storage")
            << int(AtTimes) << 16 << QList<int>{4500, 12620} << 10 << int(Nothing);
        // The expected pictures are the same as in the row before: the impossible point adds
        // nothing and does not disturb the valid ones.
        QTest::newRow("timed snapshots at the times marked for storage, one at an hour no day has")
            << int(AtTimesOneBeyondTheDay) << 16 << QList<int>{4500, 12620} << 10 << int(Nothing);
        // Steps of 300 seconds from 09:00 give 3600 to 5100; the one at 09:30, which is 5400,
        // falls on the section's end and is not taken.
        QTest::newRow("automatic snapshots in the sections of the normal type")
            << int(AutoSnapshots) << 16 << QList<int>{3600, 3900, 4200, 4500, 4800, 5100} << 10 << int(Nothing);
        QTest::newRow("manual snapshots") << int(ManualSnapshots) << 11 << every5 << 11 << int(Nothing);
        // The device does take pictures here, but they are of type 11, so a search for type 10
        // must find none.
        QTest::newRow("a search of another type") << int(ManualSnapshots) << 10 << QList<int>{} << 10 << int(Nothing);
        QTest::newRow("the snapshot link of a motion alarm") << int(MotionLink) << 16 << QList<int>{3600} << 9 << int(Nothing);
        QTest::newRow("the snapshot link of an alarm input") << int(InputLink) << 7 << QList<int>{3600} << 8 << int(Nothing);
        // The device's clock set an hour back just after the save: the plan holds from the save on.
        QTest::newRow("timed snapshots by interval, the clock set back after the save")
            << int(ByInterval) << 16 << fromAnHourBefore << 10 << int(ClockSetBack);
        // The device's clock set an hour back at the search: the pictures of the hour it shows again
        // stay.
        QTest::newRow("timed snapshots by interval, the clock set back at the search")
            << int(ByInterval) << 16 << every30 << 10 << int(ClockSetBackAtTheSearch);
        // A digital channel whose camera stopped answering at the search: what it took stays, it
        // takes no more.
        QTest::newRow("timed snapshots by interval, the camera stopped answering")
            << int(ByInterval) << 16 << every30 << 10 << int(CameraStopped);
        // Sixteen plans more, each sending its pictures at another interval: the first one still
        // decides the pictures taken under it.
        QTest::newRow("timed snapshots by interval, sixteen plans saved after")
            << int(ByInterval) << 16 << (QList<int>(every30) << 6 * 3600) << 10 << int(SeventeenPlans);
        QTest::newRow("the snapshot link of a motion alarm after the device log rolled over")
            << int(MotionLink) << 16 << QList<int>{3600} << 9 << int(LogRolledOver);
        QTest::newRow("the snapshot link of a motion alarm, the snapshot partition formatted")
            << int(MotionLink) << 16 << QList<int>{} << 9 << int(SnapshotsFormatted);
        // Only type 9 is searched, because by then the partition is full of timed pictures of type
        // 10, which a search for every picture would return.
        QTest::newRow("the snapshot link of a motion alarm, overwritten by the pictures after it")
            << int(MotionLink) << 9 << QList<int>{} << 9 << int(Overwritten);
        QTest::newRow("the snapshot link of a motion alarm, deleted by the automatic maintenance")
            << int(MotionLink) << 9 << QList<int>{} << 9 << int(AutoDeleted);
    }

    // Pictures are what the device took: by its timed snapshots, its snapshot settings, or the
    // snapshot link of an alarm (of channel 2 here), from the time they were saved.
    void pictures()
    {
        QFETCH(int, source);
        QFETCH(int, type);
        QFETCH(QList<int>, taken);
        QFETCH(int, takenType);
        QFETCH(int, since);
        const time_t saved = dayStart() + 8 * 3600;
        time_t searchedAt = saved + 6 * 3600;
        // The clock is set before any settings are saved, since pictures count from the save;
        // offset 0 in the taken column is this moment.
        TavuTest_SetClock(saved);
        const int channel = 2;
        // QCOMPARE and QVERIFY return from the function at the first failure, so the cameras are
        // put back by a guard and not by a last line that might never run.
        const auto camerasBack = qScopeGuard([] { TavuTest_SetRemoteCameras({}); });
        if (since == CameraStopped) {
            // The lobby recorder's third channel shows the parking camera.
            dev = fx->addDevice("192.168.1.12", 8, 1, "recorder", "Lobby#2024");
            QVERIFY2(dev > 0, "the lobby recorder could not be added");
        }
        switch (source) {
        case ByInterval:
        case AtTimes:
        case AtTimesOneBeyondTheDay: {
            QByteArray record = fx->readConfig(dev, channel, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)));
            // The record holds the plans of the channels in one table and plan refers into its
            // buffer. Changing plan changes the record that is saved below, and the other entries
            // go back as they were read.
            tagTavu_SnapScheduleChannel& plan = reinterpret_cast<tagTavu_SnapSchedule*>(record.data())->stChannel[channel];
            plan.nMode = source == ByInterval ? 0 : 1;
            plan.nStorageInterval = 1800;
            plan.nFtpInterval = 60; // pictures sent, not kept
            plan.nPointNum = source == AtTimesOneBeyondTheDay ? 5 : 4;
            // The columns are hour, minute, second and whether the picture is stored. With the
            // save at 08:00, the point at 07:00 has passed and the one at 10:00 is not stored,
            // which leaves 09:15 (4500) and 11:30:20 (12620). The fifth row is copied only when
            // nPointNum is 5.
            const int points[5][4] = {{7, 0, 0, 1}, {9, 15, 0, 1}, {10, 0, 0, 0}, {11, 30, 20, 1}, {740630039, 0, 0, 1}};
            for (int i = 0; i < plan.nPointNum; ++i) {
                plan.stPoint[i].nHour = points[i][0];
                plan.stPoint[i].nMinute = points[i][1];
                plan.stPoint[i].nSecond = points[i][2];
                plan.stPoint[i].bStorage = static_cast<unsigned char>(points[i][3]);
                plan.stPoint[i].bFtp = 1;
            }
            QCOMPARE(fx->saveConfig(dev, channel, Tavu_Cfg_SnapSchedule, record), 1);
            break;
        }
        case AutoSnapshots:
        case ManualSnapshots: {
            auto snap = recordFrom<tagTavu_SnapConfig>(fx->readConfig(dev, channel, Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig))));
            // Mode 2 takes pictures only in the sections set below. In mode 1 the same sections
            // are filled in but do not limit anything: the expected pictures run through all six
            // hours.
            snap.nSnapMode = source == AutoSnapshots ? 2 : 1;
            // All seven days get the same sections, so the result does not depend on the weekday
            // the test runs on.
            for (int d = 0; d < 7; ++d) {
                snap.stSection[d][0] = tagTavu_TimeSection{1, 9, 0, 0, 9, 30, 0};
                snap.stSection[d][1] = tagTavu_TimeSection{1, 10, 0, 0, 11, 0, 0};
                snap.nTypeMask[d][0] = 4;
                snap.nTypeMask[d][1] = 2; // detection only: no timed pictures
            }
            QCOMPARE(fx->saveConfig(dev, channel, Tavu_Cfg_Snap, bytesOf(snap)), 1);
            break;
        }
        case MotionLink:
        case InputLink: {
            // Channel 3's motion detection, or input 1, takes a picture of channel 2.
            const bool motion = source == MotionLink;
            const int command = motion ? Tavu_Cfg_MotionDetect : Tavu_Cfg_AlarmInput;
            // The alarm's source is not the channel photographed: motion on channel 3, or the
            // first input, takes a picture of channel 2. A picture filed under the source would
            // fail the check of nChannel below.
            const int from = motion ? 3 : 0;
            QByteArray record = fx->readConfig(dev, from, command, motion ? int(sizeof(tagTavu_MotionDetectConfig))
                                                                         : int(sizeof(tagTavu_AlarmInConfig)));
            tagTavu_AlarmLinkage* linkage = motion ? &reinterpret_cast<tagTavu_MotionDetectConfig*>(record.data())->stLinkage
                                                   : &reinterpret_cast<tagTavu_AlarmInConfig*>(record.data())->stLocalAlarmIn.stLinkage;
            linkage->bySnapChannel[channel] = 1;
            linkage->bSnapEnable = 1;
            QCOMPARE(fx->saveConfig(dev, from, command, record), 1);
            // The alarm comes an hour after the save, so the picture's offset is 3600, clearly
            // apart from the moment the link was saved.
            TavuTest_SetClock(saved + 3600);
            const int kind = motion ? Tavu_Alarm_Motion : Tavu_Alarm_Input;
            // Other alarms may arrive as well, so the wait is for one of this device, kind and
            // source.
            QVERIFY(!fx->timerAlarms(1, [this, kind, from](const SimMessage& m) {
                           return m.type == Tavu_Msg_Alarm && m.id == dev && m.sub == kind && m.a == from;
                       }).isEmpty());
            break;
        }
        }
        switch (since) {
        case ClockSetBack: {
            auto general = recordFrom<tagTavu_SystemConfig>(
                fx->readConfig(dev, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig))));
            // This sets the device's own clock while the library's stays where it is. From here on
            // the device runs an hour behind: when the library's clock is put at 14:00 for the
            // search, the device shows 13:00.
            SimLiveFields::setGeneralTime(&general, saved - 3600);
            QCOMPARE(fx->saveConfig(dev, -1, Tavu_Cfg_SystemGeneral, bytesOf(general)), 1);
            break;
        }
        case ClockSetBackAtTheSearch: {
            // The library's clock moves on first, so the pictures up to 14:00 are taken. Only then
            // does the device go back to 13:00, which puts the pictures of 13:00 and 13:30 at or
            // after its present time; they must still be found.
            TavuTest_SetClock(searchedAt);
            auto general = recordFrom<tagTavu_SystemConfig>(
                fx->readConfig(dev, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig))));
            SimLiveFields::setGeneralTime(&general, searchedAt - 3600);
            QCOMPARE(fx->saveConfig(dev, -1, Tavu_Cfg_SystemGeneral, bytesOf(general)), 1);
            break;
        }
        case CameraStopped:
            // The time up to the search has to pass while the camera still answers, so the clock
            // moves before the list changes. The new list leaves out entry 2.
            TavuTest_SetClock(searchedAt);
            TavuTest_SetRemoteCameras({{0, 0}, {1, 0}, {3, 0}});
            break;
        case SeventeenPlans: {
            QByteArray record = fx->readConfig(dev, channel, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)));
            tagTavu_SnapScheduleChannel& plan = reinterpret_cast<tagTavu_SnapSchedule*>(record.data())->stChannel[channel];
            // Each save comes a second after the last and changes only the interval for sending,
            // which makes every plan a different one while the stored pictures should stay the
            // same.
            for (int i = 1; i <= 16; ++i) {
                TavuTest_SetClock(searchedAt + i);
                plan.nFtpInterval = 60 + i;
                QCOMPARE(fx->saveConfig(dev, channel, Tavu_Cfg_SnapSchedule, record), 1);
            }
            // The search now comes at 14:00:17. The first plan was still in force at 14:00:00 and
            // took one picture more, at offset 21600. The later plans add none, so saving a plan
            // does not itself take a picture.
            searchedAt += 17;
            break;
        }
        case LogRolledOver:
            // A minute after the picture, more entries than the device keeps, none of them an alarm
            // with a picture: the oldest entry kept is younger than the picture.
            TavuTest_SetClock(saved + 3600 + 60);
            for (int i = 0; i < 4200; ++i)
                TavuTest_InjectAlarm(dev, i % 4, Tavu_Alarm_Input, i % 2);
            // The injected alarms must all be handled before the search, or the log might not have
            // rolled over yet and the row would test nothing.
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
            break;
        case SnapshotsFormatted: {
            auto disks = recordFrom<tagTavu_StorageInfo>(fx->readConfig(dev, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo))));
            // The format below names partition 1 by its index, so the test first makes sure that
            // this is the snapshot partition.
            QCOMPARE(disks.stDisk[0].stPartition[1].nType, int(Tavu_Partition_Snapshot));
            disks.stOperation = tagTavu_StorageOperation{Tavu_StorageOp_Format, 0, 1, 0, 0, 0, {}};
            QCOMPARE(fx->saveConfig(dev, -1, Tavu_Cfg_Storage, bytesOf(disks)), 1);
            // The store keeps no picture the disks no longer hold.
            QCOMPARE(storeRows(*fx, "alarm_pictures"), 0);
            break;
        }
        case Overwritten: {
            // A snapshot partition of 100 MB, 16 of them free, holding the hour up to the alarm; then
            // every channel takes a picture a second, which fills it over and over.
            auto disks = recordFrom<tagTavu_StorageInfo>(fx->readConfig(dev, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo))));
            tagTavu_PartitionInfo& snap = disks.stDisk[0].stPartition[1];
            QCOMPARE(snap.nType, int(Tavu_Partition_Snapshot));
            const auto at = [](time_t t) {
                const QDateTime d = QDateTime::fromSecsSinceEpoch(t);
                return tagTavu_StorageTime{d.date().year(), d.date().month(), d.date().day(), 0,
                                           d.time().hour(), d.time().minute(), d.time().second(), 0};
            };
            // The times match the hour between the save and the alarm, so the motion picture is
            // the newest one on the partition and many others have to be overwritten before it.
            snap.nTotalSize = 100;
            snap.nFreeSize = 16;
            snap.stFirstRecord = at(saved);
            snap.stLastRecord = at(saved + 3600);
            TavuTest_SetDisks(dev, bytesOf(disks));
            QByteArray plans = fx->readConfig(dev, -1, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)));
            QVERIFY(!plans.isEmpty());
            // Every channel is changed, not only the one searched. From the alarm at 09:00 to the
            // search at 14:00 this is 18000 pictures for each channel.
            for (tagTavu_SnapScheduleChannel& c : reinterpret_cast<tagTavu_SnapSchedule*>(plans.data())->stChannel) {
                c.nMode = 0;
                c.nStorageInterval = 1;
            }
            QCOMPARE(fx->saveConfig(dev, -1, Tavu_Cfg_SnapSchedule, plans), 1);
            break;
        }
        case AutoDeleted: {
            // Two days on, the device deletes what is older than a day.
            auto maintain = recordFrom<tagTavu_AutoMaintainConfig>(
                fx->readConfig(dev, -1, Tavu_Cfg_AutoMaintain, int(sizeof(tagTavu_AutoMaintainConfig))));
            // The alarm's picture will be two days old when the maintenance runs, one day more
            // than is kept.
            maintain.nDeleteDays = 1;
            QCOMPARE(fx->saveConfig(dev, -1, Tavu_Cfg_AutoMaintain, bytesOf(maintain)), 1);
            TavuTest_SetClock(saved + 3600 + 2 * 86400);
            // The disks are read anew at each call, because the maintenance changes the time of
            // the oldest picture while the test waits.
            const auto firstPicture = [this] {
                const tagTavu_StorageTime t = recordFrom<tagTavu_StorageInfo>(
                    fx->readConfig(dev, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo)))).stDisk[0].stPartition[1].stFirstRecord;
                return QDateTime(QDate(t.nYear, t.nMonth, t.nDay), QTime(t.nHour, t.nMinute, t.nSecond)).toSecsSinceEpoch();
            };
            // The partition still holds pictures older than the save, so the change waited for
            // below must come from the maintenance.
            QVERIFY(firstPicture() < qint64(saved));
            TavuTest_SetMaintenanceInterval(20);
            // Once the oldest picture left is younger than the alarm, the alarm's own picture is
            // past the deletion. The interval is then set back to 0 and the library settles before
            // the search.
            QTRY_VERIFY_WITH_TIMEOUT(firstPicture() > qint64(saved) + 3600, 10000);
            TavuTest_SetMaintenanceInterval(0);
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
            // The clock is set to searchedAt below, so it has to follow here; otherwise the search
            // would turn the time back by two days.
            searchedAt = saved + 3600 + 2 * 86400;
            break;
        }
        default:
            break;
        }
        TavuTest_SetClock(searchedAt);
        // The span is a day wider on both sides than the pictures expected, so pictures taken too
        // early or too late are found and fail the comparison.
        QList<SimMessage> found = search(channel, saved - 86400, saved + 86400, type);
        QVERIFY(!found.isEmpty());
        QList<int> times;
        for (const SimMessage& m : found.mid(0, found.size() - 1)) {
            const tagTavu_RecordInfo rec = recordOf(m);
            QCOMPARE(rec.nRecordType, takenType);
            QCOMPARE(rec.nChannel, channel);
            QVERIFY(QByteArray(rec.szFileName).endsWith(".jpg"));
            times << int(rec.nBeginTime - saved);
        }
        // The lists must be equal in order and number, so a missing, doubled or misplaced picture
        // fails here.
        QCOMPARE(times, taken);
        // Other channels took none.
        QCOMPARE(search(channel + 1, saved - 86400, saved + 86400, type).size(), 1);
        if (since == CameraStopped) {
            // An hour on, the camera still silent: the same pictures and no more.
            TavuTest_SetClock(searchedAt + 3600);
            // One is added for the closing message.
            QCOMPARE(search(channel, saved - 86400, saved + 86400, type).size(), taken.size() + 1);
        }
    }

    // A store of before kept the alarms' pictures as marks of the device log and the snapshot plans in
    // a table of their own: both are taken over at the start, and searched as before.
    void picturesOfAnOldStore()
    {
        const time_t saved = dayStart() + 8 * 3600;
        TavuTest_SetClock(saved);
        const int channel = 2;
        auto snap = recordFrom<tagTavu_SnapConfig>(fx->readConfig(dev, channel, Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig))));
        snap.nSnapMode = 1;
        QCOMPARE(fx->saveConfig(dev, channel, Tavu_Cfg_Snap, bytesOf(snap)), 1);
        // The log rows are filed under this key, and it is asked for while the library still runs
        // and knows the device.
        const long long key = TavuTest_DeviceKey(dev);
        // The library is shut down before its store is opened and its tables are rebuilt
        // underneath it.
        Tavu_Client_UnInit();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*fx)).constData(), &db), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
        // Copying the table under the old name and dropping the new one gives the older layout.
        // The copy keeps the plan saved above, which the takeover must find.
        QVERIFY(runSql(db, "CREATE TABLE picture_plans AS SELECT * FROM snapshot_plans"));
        QVERIFY(runSql(db, "DROP TABLE snapshot_plans"));
        // The column is one the present log no longer has; if it had, adding it would fail here.
        // The row inserted next uses it: its single byte is 2, the channel searched below.
        QVERIFY(runSql(db, "ALTER TABLE device_log ADD COLUMN snaps BLOB"));
        // Motion of channel 4 took a picture of channel 3 an hour and seven seconds after the save.
        QVERIFY(runSql(db, "INSERT INTO device_log(key, at, main, sub, channel, user, info, snaps) VALUES("
                               + QByteArray::number(key) + ", " + QByteArray::number(qint64(saved) + 3607)
                               + ", 4, 3, 3, 'System', '4', x'02')"));
        TavuTest_SetClock(saved + 2 * 3600);
        QVERIFY2(fx->restartOnline(dev), fx->missingStep());
        QList<int> times;
        QList<int> types;
        const QList<SimMessage> found = search(channel, saved - 3600, saved + 2 * 3600, 16);
        QVERIFY(!found.isEmpty());
        for (const SimMessage& m : found.mid(0, found.size() - 1)) {
            times << int(recordOf(m).nBeginTime - saved);
            types << recordOf(m).nRecordType;
        }
        QList<int> expected;
        QList<int> expectedTypes;
        // The first hour gives offsets 0 to 3600, then comes the motion picture at 3607, then 3900
        // and so on to 6900. That makes 24 manual pictures of type 11 and one of type 9, merged in
        // time order although they come from two old tables.
        for (int t = 0; t < 2 * 3600; t += 300) {
            expected << t;
            expectedTypes << 11;
            if (t == 3600) {
                expected << 3607;
                expectedTypes << 9;
            }
        }
        QCOMPARE(times, expected);
        QCOMPARE(types, expectedTypes);
        // A table that was merely emptied would count 0 rows; the result -1 asks for the table
        // itself to be gone.
        QCOMPARE(storeRows(*fx, "picture_plans"), -1);
    }

    void deviceSearchFailureReachesTheAnswer()
    {
        // The forced result holds for one call. It must come back both from the call and in a
        // message, so a caller waiting only for messages also learns of the failure. The second
        // query gets its own result for an id that no device has.
        TavuTest_FixNextResult("Tavu_Client_QueryDeviceRecord", -25);
        QCOMPARE(Tavu_Client_QueryDeviceRecord(dev, 0, dayStart(), dayStart() + 3600, 0, 0, 0), -25);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_Device, Tavu_DevMsg_RecordFound), 1, 5000);
        QCOMPARE(fx->take(Tavu_Msg_Device, Tavu_DevMsg_RecordFound).first().b, -25);
        QCOMPARE(Tavu_Client_QueryDeviceRecord(dev + 1000, 0, dayStart(), dayStart() + 3600, 0, 0, 0),
                 int(Tavu_Result_DeviceNotExist));
    }

    void localSearchFillsAndLowersCount()
    {
        const QString path = recordLocally(3);
        QVERIFY(QFileInfo(path).isFile());
        const time_t now = TavuTest_Now();
        std::vector<tagTavu_RecordInfo> array(1024);
        // The count goes in as the room in the array and comes back as the number of records
        // found.
        int count = 1024;
        QCOMPARE(Tavu_Client_QureyLocalRecordByChannel(dev, 3, now - 3600, now + 3600, 0, array.data(), &count), 1);
        QCOMPARE(count, 1);
        QCOMPARE(array[0].nRemote, 0);
        QCOMPARE(array[0].lDeviceID, dev);
        QCOMPARE(array[0].nChannel, 3);
        QCOMPARE(QString::fromLocal8Bit(array[0].szFileName), path);
        QVERIFY(array[0].nBeginTime <= array[0].nEndTime);

        // The call before lowered the count to 1, so the room has to be stated again.
        count = 1024;
        QCOMPARE(Tavu_Client_QureyLocalRecordByWnd(0, now - 3600, now + 3600, 0, array.data(), &count), 1);
        QCOMPARE(count, 1);

        count = 1024;
        QVERIFY(Tavu_Client_QureyLocalRecordByChannel(dev, 2, now - 3600, now + 3600, 0, array.data(), &count) <= 0);
        QCOMPARE(count, 0);
        // With no room in the array the search fails although the recording exists.
        count = 0;
        QVERIFY(Tavu_Client_QureyLocalRecordByChannel(dev, 3, now - 3600, now + 3600, 0, array.data(), &count) <= 0);
    }

    void downloadByFileWritesFileAndReportsProgress_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("seconds"); // end less begin
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("suffix"); // of the file written; empty: the start is refused
        // The device's name for the file climbs out of its folder with two steps up. The test
        // checks later that the file still lands in the download folder.
        QTest::newRow("a recording") << 3 << 1700 << QByteArray("/idea0/../../outside/01.00.00-01.30.00[R].h264")
                                     << "h264";
        QTest::newRow("a picture") << 10 << 0 << QByteArray("/idea0/../../outside/00.01.40[P][@3a4f][10].jpg")
                                   << "jpg";
        QTest::newRow("a recording of no span") << 3 << 0 << QByteArray("/idea0/00.01.40-00.01.40[R].h264")
                                                << QString();
        // A picture is of one moment, so begin and end may be equal as in the second row, while a
        // recording of no span is refused. An end before the begin is refused for a picture too.
        QTest::newRow("a picture ending before it begins")
            << 10 << -1 << QByteArray("/idea0/00.01.40[P][@3a4f][10].jpg") << QString();
    }

    // A record file comes into the download folder with progress to 1000, then the end; a picture
    // as a JPEG of its own, the channel's picture of its moment.
    void downloadByFileWritesFileAndReportsProgress()
    {
        QFETCH(int, type);
        QFETCH(int, seconds);
        QFETCH(QByteArray, name);
        QFETCH(QString, suffix);
        tagTavu_RecordInfo rec;
        std::memset(&rec, 0, sizeof rec);
        rec.lDeviceID = dev;
        rec.nChannel = 1;
        rec.nRemote = 1;
        rec.nRecordType = type;
        rec.nFileSize = 300;
        rec.nBeginTime = dayStart() + 100;
        rec.nEndTime = rec.nBeginTime + seconds;
        qstrncpy(rec.szFileName, name.constData(), sizeof rec.szFileName);
        const int id = Tavu_Client_StartDownloadRecordFile(&rec, &VideoFixture::playEnd, fx);
        if (suffix.isEmpty()) {
            QCOMPARE(id, int(Tavu_Result_InvalidParam));
            // To show that no progress came, the library has to settle first; a count taken at
            // once might only be too early.
            QVERIFY2(TavuTest_WaitIdle(SimSite::kIdleMs), "the library did not settle");
            QCOMPARE(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadPos), 0);
            return;
        }
        QVERIFY(id > 0);
        // Two progress messages have to come from the running download before it is moved to its
        // end, so the rising values checked below are not just the final one.
        QTRY_VERIFY_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadPos) >= 2, 5000);
        TavuTest_SetDownloadProgress(id, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadState), 1, 5000);

        QList<SimMessage> progress = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadPos);
        unsigned long last = 0;
        for (const SimMessage& m : progress) {
            QCOMPARE(m.id, dev);
            QCOMPARE(m.a, 1);
            QCOMPARE(m.b, id);
            QCOMPARE(m.text, QByteArray(rec.szFileName));
            QVERIFY(m.n >= last);
            last = m.n;
        }
        QCOMPARE(last, 1000UL);
        // The message's text repeats the device's name for the file, while data holds the path of
        // the local file.
        const QString local = QString::fromLocal8Bit(progress.last().data);
        QCOMPARE(QFileInfo(local).absolutePath(), QDir::cleanPath(fx->dir.path() + "/data/downloads"));
        QCOMPARE(QFileInfo(local).suffix(), suffix);
        QVERIFY(QFileInfo(local).size() > 0);
        if (type == 10) {
            QFile file(local);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // A baseline JPEG from its start to its end marker, of a picture's size.
            QVERIFY(bytes.startsWith("\xff\xd8\xff") && bytes.endsWith("\xff\xd9"));
            // This marker opens the frame header of a baseline JPEG. Two bytes of marker, two of
            // length and one of precision put the height at offset 5 and the width at offset 7, so
            // nine bytes must be there.
            const int frame = bytes.indexOf("\xff\xc0");
            QVERIFY(frame > 0 && frame + 9 <= bytes.size());
            // JPEG stores numbers with the high byte first. The cast to uchar keeps bytes from
            // 0x80 up from turning negative before the shift.
            const auto at = [&bytes](int i) { return int(uchar(bytes[i])) << 8 | int(uchar(bytes[i + 1])); };
            QVERIFY2(at(frame + 5) >= 240 && at(frame + 7) >= 352, qPrintable(QString("%1x%2").arg(at(frame + 7)).arg(at(frame + 5))));
        }
        SimMessage state = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadState).first();
        QCOMPARE(state.b, -2);
        QCOMPARE(state.text, QByteArray(rec.szFileName));
        QVERIFY(!QFileInfo::exists(fx->dir.path() + "/outside"));
        QVERIFY(fx->playReports().isEmpty()); // downloads report through messages only
    }

    void downloadByTimeWritesFileAndReportsProgress()
    {
        tagTavu_TimeRecordInfo span;
        std::memset(&span, 0, sizeof span);
        span.lDeviceID = dev;
        span.nChannel = 4;
        span.nRecordType = 3;
        span.nBeginTime = dayStart() + 600;
        span.nEndTime = dayStart() + 900;
        qstrncpy(span.szFileName, "/idea0/2026-03-02/005/00.00.10-00.30.00[R][@1a2b][0].h264", sizeof span.szFileName);
        const int id = Tavu_Client_DownloadByTime(&span, &VideoFixture::playEnd, fx);
        QVERIFY(id > 0);
        // Nothing moves this download along: the 300 seconds of recording must arrive by
        // themselves, well within the ten seconds allowed.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimeState), 1, 10000);
        QList<SimMessage> progress = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimePos);
        QVERIFY(progress.size() >= 3);
        QCOMPARE(progress.last().n, 1000UL);
        QCOMPARE(progress.last().b, id);
        QCOMPARE(progress.last().text, QByteArray(span.szFileName));
        // Here data is a bare file name, where a download by file reports a full path, so the
        // folder is added before the size is checked.
        const QString name = QString::fromUtf8(progress.last().data);
        QVERIFY(name.endsWith(".h264"));
        QVERIFY(!name.contains('/'));
        QVERIFY(QFileInfo(fx->dir.path() + "/data/downloads/" + name).size() > 0);
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimeState).first().b, -2);
    }

    void stoppedDownloadLeavesNoPartialFile()
    {
        tagTavu_TimeRecordInfo span;
        std::memset(&span, 0, sizeof span);
        span.lDeviceID = dev;
        span.nChannel = 0;
        span.nBeginTime = dayStart();
        span.nEndTime = dayStart() + 1200;
        qstrncpy(span.szFileName, "a.h264", sizeof span.szFileName);
        const int id = Tavu_Client_DownloadByTime(&span, nullptr, nullptr);
        QVERIFY(id > 0);
        // A second download of the same channel is refused by the device while the first runs.
        const int busy = Tavu_Client_DownloadByTime(&span, nullptr, nullptr);
        // The second request gets an id like any other; the refusal comes afterwards as a state
        // message with -1.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimeState), 1, 5000);
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimeState).first().b, -1);
        QVERIFY(busy > 0);

        TavuTest_SetDownloadProgress(id, 500);
        // The list is checked for being empty first, since last() may not be called on an empty
        // list.
        QTRY_VERIFY_WITH_TIMEOUT(!fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimePos).isEmpty()
                                     && fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimePos).last().n >= 500,
                                 5000);
        const QString path =
            fx->dir.path() + "/data/downloads/"
            + QString::fromUtf8(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimePos).last().data);
        // The partial file is there and has content before the stop, so its absence right after
        // shows that the stop call removes it before returning.
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(Tavu_Client_StopDownloadRecordByTime(id), 1);
        QVERIFY(!QFileInfo::exists(path));
        // The refused download left the first state message, so the stopped one makes two. Its
        // state is -2, the same as for a download that ran to its end.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimeState), 2, 5000);
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimeState).last().b, -2);
        QVERIFY(Tavu_Client_StopDownloadRecordByTime(id) <= 0);
        QVERIFY(Tavu_Client_StopDownloadRecordFile(12345) <= 0);
    }

    void folders()
    {
        char buffer[512];
        QCOMPARE(Tavu_Client_GetDownloadPath(buffer, sizeof buffer), 1);
        QCOMPARE(QString::fromLocal8Bit(buffer), QDir::cleanPath(fx->dir.path() + "/data/downloads"));
        QVERIFY(Tavu_Client_SetDownloadPath("relative/folder") <= 0);
        const QByteArray mine = QDir::cleanPath(fx->dir.path() + "/mine").toLocal8Bit();
        QCOMPARE(Tavu_Client_SetDownloadPath(mine.constData()), 1);
        QCOMPARE(Tavu_Client_GetDownloadPath(buffer, sizeof buffer), 1);
        QCOMPARE(QByteArray(buffer), mine);
        // Eight bytes hold seven characters and the terminator. A path that is too long is cut and
        // still reported as success, so callers cannot tell from the result.
        char small[8];
        QCOMPARE(Tavu_Client_GetDownloadPath(small, sizeof small), 1);
        QCOMPARE(QByteArray(small), mine.left(7));

        QByteArray alarm = QDir::cleanPath(fx->dir.path() + "/alarm").toLocal8Bit();
        alarm.resize(512);
        // The second argument chooses the direction: 1 saves the path in the buffer, 0 fills the
        // buffer with the saved one.
        QCOMPARE(Tavu_Client_AlarmRecordPath(alarm.data(), 1), 1);
        char read[512] = {};
        QCOMPARE(Tavu_Client_AlarmRecordPath(read, 0), 1);
        QCOMPARE(QString::fromLocal8Bit(read), QDir::cleanPath(fx->dir.path() + "/alarm"));

        // The folders survive a restart.
        fx->stop();
        QVERIFY(fx->start());
        QCOMPARE(Tavu_Client_GetDownloadPath(buffer, sizeof buffer), 1);
        QCOMPARE(QByteArray(buffer), mine);
    }

    void playbackReportsPositionsAndEnd()
    {
        VideoSink sink;
        QCOMPARE(Tavu_Client_CreatePlayWindow(256, &sink, 1), 1);
        sink.windows.push_back(256);
        tagTavu_TimeRecordInfo span;
        std::memset(&span, 0, sizeof span);
        span.lDeviceID = dev;
        span.nChannel = 1;
        span.nBeginTime = dayStart() + 3600;
        span.nEndTime = span.nBeginTime + 600;
        QCOMPARE(Tavu_Client_PlaybackByTime(256, &span, 1, 0, &VideoFixture::playEnd, fx), 1);
        QTRY_VERIFY_WITH_TIMEOUT(sink.frames() >= 2, 5000);
        QVERIFY(sink.firstCallIsStart());
        QCOMPARE(sink.calls().last().width, 944); // the channel's main stream

        SimMessage opened = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackOpened).value(0);
        QCOMPARE(opened.id, dev);
        QCOMPARE(opened.a, 1);
        QCOMPARE(opened.b, 256);
        // A playback from the device arms with a value other than zero; stopAndLocalPlayback()
        // expects 0 for a local file.
        QVERIFY(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackArm).value(0).n != 0);

        QTRY_VERIFY_WITH_TIMEOUT(fx->playReports().size() >= 2, 5000);
        // A report holds the window, the position in thousandths of the span and the time being
        // played.
        for (const PlayReport& r : fx->playReports()) {
            QCOMPARE(r.a, 256L);
            QVERIFY(r.b >= 0 && r.b <= 1000);
            QVERIFY(r.c >= span.nBeginTime && r.c <= span.nEndTime);
        }

        // Kind 2 is a playback from the device and kind 3 one of local files. The status returned
        // is 1 while running, 2 while paused and 0 when the window plays nothing.
        int kind = 0;
        QCOMPARE(Tavu_Client_GetPlaybackStatus(256, &kind), 1);
        QCOMPARE(kind, 2);
        QCOMPARE(Tavu_Client_GetPlaySpeed(256), 1024);
        QCOMPARE(Tavu_Client_FastPlayback(256), 1);
        QCOMPARE(Tavu_Client_GetPlaySpeed(256), 2048);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackSpeed), 1, 5000);
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackSpeed).first().b, 2048);
        // Normal speed is 1024 and each step halves or doubles it. From 2048, four steps reach
        // 128; the last two change nothing, since 128, an eighth of normal speed, is the slowest.
        for (int i = 0; i < 6; ++i)
            Tavu_Client_SlowPlayback(256);
        QCOMPARE(Tavu_Client_GetPlaySpeed(256), 128);

        // The same call pauses and resumes, as the two states after it show.
        QCOMPARE(Tavu_Client_PasuePlayback(256), 1);
        QCOMPARE(Tavu_Client_GetPlaybackStatus(256, &kind), 2);
        QCOMPARE(Tavu_Client_PasuePlayback(256), 1);
        QCOMPARE(Tavu_Client_GetPlaybackStatus(256, &kind), 1);

        // The number of reports so far is the index of the first one after the seek.
        const int reports = fx->playReports().size();
        QCOMPARE(Tavu_Client_SeekPlayback(256, 500), 1);
        QTRY_VERIFY_WITH_TIMEOUT(fx->playReports().size() > reports, 5000);
        const PlayReport seek = fx->playReports().at(reports);
        // Playing goes on after the seek, so the report may be a little ahead: 10 thousandths of
        // this 600 second span are 6 seconds.
        QVERIFY(seek.b >= 500 && seek.b <= 510);

        // The position is moved to the end instead of waiting ten minutes. The last report then
        // carries -1 in place of a position.
        TavuTest_SetPlaybackPosition(256, static_cast<long>(span.nEndTime));
        QTRY_COMPARE_WITH_TIMEOUT(fx->playReports().last().b, -1L, 5000);
        QCOMPARE(fx->playReports().last().a, 256L);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackClosed), 1, 5000);
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackClosed).first().b, 256);
        // The sink is a local variable, so the test waits until the end of its frames is reported,
        // with the sink's address as the value, before it goes out of scope.
        QTRY_VERIFY_WITH_TIMEOUT(fx->endedFrames().contains(reinterpret_cast<long>(&sink)), 5000);
        QCOMPARE(Tavu_Client_GetPlaybackStatus(256, &kind), 0);
        QCOMPARE(Tavu_Client_IsWindowPlaying(256), 0);
    }

    void playbackRefusals()
    {
        tagTavu_TimeRecordInfo span;
        std::memset(&span, 0, sizeof span);
        span.lDeviceID = dev;
        span.nBeginTime = dayStart();
        span.nEndTime = dayStart() + 60;
        // The third argument is the number of records; zero is refused even though the record
        // itself is good.
        QVERIFY(Tavu_Client_PlaybackByTime(256, &span, 0, 0, nullptr, nullptr) <= 0);
        tagTavu_RecordInfo missing;
        std::memset(&missing, 0, sizeof missing);
        qstrncpy(missing.szFileName, "/no/such/file.h264", sizeof missing.szFileName);
        QVERIFY(Tavu_Client_PlaybackByFile(256, &missing, 1, 0, nullptr, nullptr) <= 0);
        // The same record with a number of 1 gets as far as the device check, so the exact code
        // can be compared.
        span.lDeviceID = dev + 1000;
        QCOMPARE(Tavu_Client_PlaybackByTime(256, &span, 1, 0, nullptr, nullptr), int(Tavu_Result_DeviceNotExist));
        QVERIFY(Tavu_Client_StopPlayback(257) <= 0);
        QVERIFY(Tavu_Client_PasuePlayback(257) <= 0);
    }

    void stopAndLocalPlayback()
    {
        const QString path = recordLocally(2);
        QVERIFY(!path.isEmpty());
        const time_t now = TavuTest_Now();
        std::vector<tagTavu_RecordInfo> array(16);
        int count = 16;
        QCOMPARE(Tavu_Client_QureyLocalRecordByChannel(dev, 2, now - 60, now + 60, 0, array.data(), &count), 1);
        // The search has lowered count to the number of recordings found, which is then the number
        // handed to the playback.
        QCOMPARE(Tavu_Client_PlaybackByFile(260, array.data(), count, 0, &VideoFixture::playEnd, fx), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackArm), 1, 5000);
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackArm).first().n, 0UL);
        // The start reports the window as running, after the arm.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackStopped), 1, 5000);
        // In this message b tells the state: 0 while the window runs, another value once it has
        // stopped.
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackStopped).first().b, 0);
        int kind = 0;
        QCOMPARE(Tavu_Client_GetPlaybackStatus(260, &kind), 1);
        QCOMPARE(kind, 3);
        QCOMPARE(Tavu_Client_StopPlayback(260), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackClosed), 1, 5000);
        // The message from the start is still there, so the stop makes it two, and last() picks
        // the right one.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackStopped), 2, 5000);
        SimMessage stopped = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackStopped).last();
        QVERIFY(stopped.b != 0);
        QCOMPARE(int(stopped.dataValue), 260);
        QCOMPARE(int(stopped.n), 0);
        QCOMPARE(Tavu_Client_IsWindowPlaying(260), 0);
    }

    void aviConversionReportsOnlyOwnFiles()
    {
        tagTavu_RecordInfo rec;
        std::memset(&rec, 0, sizeof rec);
        rec.lDeviceID = dev;
        rec.nRemote = 1;
        rec.nFileSize = 8;
        rec.nBeginTime = dayStart();
        rec.nEndTime = dayStart() + 60;
        qstrncpy(rec.szFileName, "x.h264", sizeof rec.szFileName);
        const int id = Tavu_Client_StartDownloadRecordFile(&rec, nullptr, nullptr);
        QVERIFY(id > 0);
        TavuTest_SetDownloadProgress(id, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadState), 1, 5000);
        // The path is taken from the library's own progress message, so this is a file the library
        // knows as its download.
        const QString own = QString::fromLocal8Bit(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadPos).last().data);

        // The foreign file lies in the same folder as the library's own, so the folder alone
        // cannot be what tells them apart.
        const QString foreign = fx->dir.path() + "/data/downloads/foreign.h264";
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not ours");
        f.close();

        QCOMPARE(Tavu_Client_ChangedRecordFormatFromH264ToAVI(own, fx->dir.path() + "/own.avi", 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_AviDone), 1, 5000);
        QCOMPARE(QString::fromLocal8Bit(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_AviDone).first().text), own);
        QFile avi(fx->dir.path() + "/own.avi");
        QVERIFY(avi.open(QIODevice::ReadOnly));
        const QByteArray head = avi.read(12);
        QVERIFY(head.startsWith("RIFF"));
        // A RIFF file starts with its tag and a four byte size; the form type follows at byte 8.
        QCOMPARE(head.mid(8, 4), QByteArray("AVI "));

        QCOMPARE(Tavu_Client_ChangedRecordFormatFromH264ToAVI(foreign, fx->dir.path() + "/foreign.avi", 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_AviDone), 2, 5000);
        // The conversion of a foreign file works and ends with a message too, but its text is
        // empty and not null. A receiver must not take the empty text for the path of a finished
        // file.
        SimMessage second = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_AviDone).last();
        QVERIFY(!second.textNull);
        QVERIFY(second.text.isEmpty());
        QVERIFY(QFileInfo(fx->dir.path() + "/foreign.avi").size() > 0);

        QVERIFY(Tavu_Client_ChangedRecordFormatFromH264ToAVI(fx->dir.path() + "/missing.h264",
                                                              fx->dir.path() + "/m.avi", 0) <= 0);
        QVERIFY(Tavu_Client_ChangedRecordFormatFromH264ToAVI(own, "relative.avi", 0) <= 0);
    }
};

// The class is declared in a source file with Q_OBJECT, so its generated .moc has to be included
// here, after the class definition.
KESTO_TEST(TestSimPlayback)
#include "tst_simplayback.moc"
