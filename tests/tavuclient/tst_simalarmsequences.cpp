// What the simulated devices do by themselves: the alarms their detection arms, the pictures their
// snapshot plans and alarms take, the manual alarm output.
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimAlarmSequences : public SaveReturnSite
{
    Q_OBJECT

private:
    // The channels of the motion alarms that the site's timer starts on the device, once at least
    // `count` came (or ten seconds passed).
    QList<int> motionAlarmChannels(long device, int count)
    {
        const auto started = [device](const SimMessage& m) {
            return m.type == Tavu_Msg_Alarm && m.sub == Tavu_Alarm_Motion && (device < 0 || m.id == device)
                   && m.textValue == 0;
        };
        QList<int> channels;
        for (const SimMessage& m : rec->timerAlarms(count, started))
            channels << m.a;
        return channels;
    }

    // Motion detection switched off on a channel: the channel raises no motion alarm, also after a
    // restart, while the others still do; switched on again, it does.
    void detectionOffNoAlarm()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_MotionDetectConfig));
        QVERIFY(motionAlarmChannels(device, 6).contains(2));
        QByteArray motion = rec->readConfig(device, 2, Tavu_Cfg_MotionDetect, size);
        QVERIFY(!motion.isEmpty());
        motion[int(offsetof(tagTavu_MotionDetectConfig, bEnable))] = 0;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_MotionDetect, motion), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const QList<int> channels = motionAlarmChannels(device, 6);
            QVERIFY(channels.size() >= 6);
            QVERIFY2(!channels.contains(2), qPrintable(QString::number(pass)));
            QVERIFY(channels.contains(3)); // the channel after it comes in its turn
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
        motion[int(offsetof(tagTavu_MotionDetectConfig, bEnable))] = 1;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_MotionDetect, motion), 1);
        QVERIFY(motionAlarmChannels(device, 6).contains(2));
    }

    // An alarm of a device as (kind, channel or input).
    using AlarmSource = QPair<int, int>;

    // The sources of the alarms the site's timer starts on each device until `done` holds for
    // them (or the wait's bound passed).
    QMap<long, QSet<AlarmSource>> timerAlarmSources(const std::function<bool(const QMap<long, QSet<AlarmSource>>&)>& done)
    {
        rec->clear();
        QMap<long, QSet<AlarmSource>> seen;
        TavuTest_SetAlarmInterval(20);
        rec->waitStep("the timer's alarms", [&] {
            seen.clear();
            for (const SimMessage& m : rec->all())
                if (m.type == Tavu_Msg_Alarm && m.textValue == startState(m.sub))
                    seen[m.id].insert(AlarmSource(m.sub, m.a));
            return done(seen);
        });
        TavuTest_SetAlarmInterval(0);
        return seen;
    }

    // The sources of a text such as "1:0-3 2:0-7": alarm inputs 1 to 4 and motion on channels 1 to 8.
    static QSet<AlarmSource> sourcesOf(const QString& text)
    {
        QSet<AlarmSource> out;
        for (const QString& kind : text.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = kind.split(':');
            const QStringList range = parts.value(1).split('-');
            for (int c = range.first().toInt(); c <= range.last().toInt(); ++c)
                out.insert(AlarmSource(parts.first().toInt(), c));
        }
        return out;
    }

    static QString textOf(const QSet<AlarmSource>& sources)
    {
        QList<AlarmSource> sorted = sources.values();
        std::sort(sorted.begin(), sorted.end());
        QStringList out;
        for (const AlarmSource& s : sorted)
            out << QStringLiteral("%1:%2").arg(s.first).arg(s.second);
        return out.join(' ');
    }

    // The sources of a device's alarms until two alarms came from the source given: a round of
    // every source at least.
    QSet<AlarmSource> sourcesOfARound(long device, const AlarmSource& source)
    {
        return timerAlarmSources([=](const QMap<long, QSet<AlarmSource>>&) {
                   int n = 0;
                   for (const SimMessage& m : rec->all())
                       n += m.type == Tavu_Msg_Alarm && m.id == device && m.sub == source.first && m.a == source.second
                            && m.textValue == startState(m.sub);
                   return n >= 2;
               })
            .value(device);
    }

    static int startState(int kind) { return kind == Tavu_Alarm_Input ? 1 : 0; }

    // Every device of the site as shipped, online: over a run each raises every alarm its settings
    // arm, from every channel (input) it comes from, and no other. Video loss comes only from a
    // channel without a picture, motion only from one with; human detection is on for the first
    // channel of the recorders that have it, video analysis on the cameras, face detection on the
    // cameras and the AI box; the camera alarm input of every digital channel with a camera is on
    // (numbered after the device's own inputs); blind detection and blur checks are off as shipped,
    // and the disks are neither full nor failing.
    void everyKindFromEveryDevice()
    {
        struct Shipped {
            const char* ip;
            int channels;
            int devType;
            const char* alarms;
        };
        const Shipped site[] = {
            {"192.168.1.10", 8, Tavu_DevType_DVR, "1:0-3 2:0-7"},
            {"192.168.1.11", 8, Tavu_DevType_HVR, "0:7 1:0-6 2:0-6 8:0"},
            {"192.168.1.12", 8, Tavu_DevType_NVR, "0:7 1:0-8 2:0-6 8:0"},
            {"192.168.1.20", 1, Tavu_DevType_IPC, "1:0 2:0 3:0 9:0"},
            {"192.168.1.21", 1, Tavu_DevType_IPC, "2:0 3:0 9:0"},
            {"192.168.1.22", 1, Tavu_DevType_IPC, "2:0 3:0 9:0"},
            {"192.168.1.30", 4, Tavu_DevType_Decoder, "0:3 1:0-2 2:0-2"},
            {"192.168.1.40", 8, Tavu_DevType_AIBox, "0:4-7 1:0-5 2:0-3 8:0 9:0-3"},
        };
        QMap<long, QSet<AlarmSource>> expected;
        for (const Shipped& d : site) {
            const long id = rec->addDevice(d.ip, d.channels, d.devType, d.ip);
            QVERIFY2(id > 0, d.ip);
            expected[id] = sourcesOf(QString::fromLatin1(d.alarms));
        }
        const auto seen = timerAlarmSources([&expected](const QMap<long, QSet<AlarmSource>>& now) {
            for (auto it = expected.begin(); it != expected.end(); ++it)
                if (!now.value(it.key()).contains(it.value()))
                    return false;
            return true;
        });
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(textOf(seen.value(it.key())), textOf(it.value()));
        // Each alarm stopped before its source started again.
        QSet<QPair<long, AlarmSource>> on;
        for (const SimMessage& m : rec->all()) {
            if (m.type != Tavu_Msg_Alarm)
                continue;
            const QPair<long, AlarmSource> source(m.id, AlarmSource(m.sub, m.a));
            const bool start = m.textValue == startState(m.sub);
            QVERIFY2(start != on.contains(source), qPrintable(textOf({source.second})));
            if (start)
                on.insert(source);
            else
                on.remove(source);
        }
    }

    // The lobby recorder's eighth channel has no camera: it raises video loss and no motion, nor
    // human detection switched on for it. Bound to a camera, it raises motion and human detection
    // and no video loss, also after a restart.
    void channelWithoutPicture()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        const int humanSize = int(sizeof(tagTavu_DVRHumanDetectAll));
        QByteArray human = rec->readConfig(device, 7, Tavu_Cfg_SmartAlert, humanSize);
        reinterpret_cast<tagTavu_DVRHumanDetectAll*>(human.data())->stChannel[7].bEnable = 1;
        QCOMPARE(rec->saveConfig(device, 7, Tavu_Cfg_SmartAlert, human), 1);
        const auto twice = [this, device](const AlarmSource& source) { return sourcesOfARound(device, source); };
        QSet<AlarmSource> seen = twice(AlarmSource(Tavu_Alarm_VideoLoss, 7));
        QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_VideoLoss, 7)));
        QVERIFY(!seen.contains(AlarmSource(Tavu_Alarm_Motion, 7)));
        QVERIFY(!seen.contains(AlarmSource(Tavu_Alarm_Human, 7)));
        QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_Motion, 6)));

        QCOMPARE(bindSource(device, 7, "192.168.1.102", 1, 80), 1);
        for (int pass = 0; pass < 2; ++pass) {
            seen = twice(AlarmSource(Tavu_Alarm_Motion, 7));
            QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_Motion, 7)));
            QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_Human, 7)));
            QVERIFY(!seen.contains(AlarmSource(Tavu_Alarm_VideoLoss, 7)));
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // The lobby recorder's camera alarm inputs come in the round after its two inputs (digital
    // channel d's as input 2 + d), but for the channel without a camera. One switched off on its
    // page raises no alarm, also after a restart, while the next still does.
    void cameraAlarmInputOff()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        QByteArray inputs = rec->readConfig(device, 1, Tavu_Cfg_AlarmInput, int(sizeof(tagTavu_AlarmInConfig)));
        QVERIFY(!inputs.isEmpty());
        auto* r = reinterpret_cast<tagTavu_AlarmInConfig*>(inputs.data());
        QCOMPARE(int(r->stIpcAlarmIn[1].bEnable), 1);
        r->stIpcAlarmIn[1].bEnable = 0;
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_AlarmInput, inputs), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const QSet<AlarmSource> seen = sourcesOfARound(device, AlarmSource(Tavu_Alarm_Input, 4));
            for (int input = 0; input < 10; ++input)
                QVERIFY2(seen.contains(AlarmSource(Tavu_Alarm_Input, input)) == (input != 3 && input < 9),
                         qPrintable(QStringLiteral("input %1, pass %2").arg(input).arg(pass)));
            if (pass == 0)
                QVERIFY(rec->restartOnline(device));
        }
    }

    // The pictures a search finds on a channel within a span, as (time, type).
    QList<QPair<time_t, int>> picturesOf(long device, int channel, time_t from, time_t to)
    {
        QList<tagTavu_RecordInfo> files;
        if (!rec->searchRecords(device, channel, from, to, 16, &files))
            return {{0, -1}};
        QList<QPair<time_t, int>> out;
        for (const tagTavu_RecordInfo& f : files)
            out << qMakePair(time_t(f.nBeginTime), f.nRecordType);
        return out;
    }

    // Snapshots closed and no timed snapshot, as the recorder ships: no pictures. A timed snapshot
    // at its two times of day switched on at noon on channel 1, and automatic snapshots from 13:00
    // to 14:00 on channel 2, take their pictures from then on; closed again a day later they take no
    // more, and what they took stays, also after a restart.
    void snapshotsClosedThenNoPictures()
    {
        const QDate day = QDate::currentDate().addDays(-3);
        const auto at = [day](int days, int hour, int minute) {
            return time_t(QDateTime(day.addDays(days), QTime(hour, minute)).toSecsSinceEpoch());
        };
        TavuTest_SetClock(at(0, 12, 0));
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        for (int channel : {1, 2})
            QCOMPARE(picturesOf(device, channel, at(-2, 0, 0), at(0, 12, 0)), (QList<QPair<time_t, int>>{}));

        const int planSize = int(sizeof(tagTavu_SnapSchedule));
        QByteArray timed = rec->readConfig(device, 1, Tavu_Cfg_SnapSchedule, planSize);
        auto* plan = reinterpret_cast<tagTavu_SnapSchedule*>(timed.data());
        QCOMPARE(plan->stChannel[1].nMode, 2); // closed
        plan->stChannel[1].nMode = 1;          // at 08:00 and 18:30
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_SnapSchedule, timed), 1);
        auto snap = recordFrom<tagTavu_SnapConfig>(
            rec->readConfig(device, 2, Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig))));
        QCOMPARE(snap.nSnapMode, 0); // closed
        snap.nSnapMode = 2;
        for (int d = 0; d < 7; ++d)
            snap.stSection[d][0] = tagTavu_TimeSection{1, 13, 0, 0, 14, 0, 0};
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Snap, bytesOf(snap)), 1);

        TavuTest_SetClock(at(1, 12, 0));
        QList<QPair<time_t, int>> timedPictures{{at(0, 18, 30), 10}, {at(1, 8, 0), 10}};
        QList<QPair<time_t, int>> planPictures;
        for (int d = 0; d < 2; ++d)
            for (int m = 0; m < 60; m += 5)
                planPictures << qMakePair(at(d, 13, m), 10);
        planPictures = planPictures.mid(0, 12); // the next day's 13:00 is still to come
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(picturesOf(device, 1, at(-2, 0, 0), at(2, 0, 0)), timedPictures);
            QCOMPARE(picturesOf(device, 2, at(-2, 0, 0), at(2, 0, 0)), planPictures);
            QCOMPARE(picturesOf(device, 3, at(-2, 0, 0), at(2, 0, 0)), (QList<QPair<time_t, int>>{}));
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }

        plan->stChannel[1].nMode = 2;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SnapSchedule, timed), 1);
        snap.nSnapMode = 0;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Snap, bytesOf(snap)), 1);
        TavuTest_SetClock(at(2, 20, 0));
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(picturesOf(device, 1, at(-2, 0, 0), at(3, 0, 0)), timedPictures);
        QCOMPARE(picturesOf(device, 2, at(-2, 0, 0), at(3, 0, 0)), planPictures);
    }

    // A timed snapshot every hour from noon, then the record settings restored at 15:00: the device
    // takes its pictures until the restart that restores them and none after, also after a restart.
    void snapshotsRestoredByDefault()
    {
        const time_t noon = time_t(QDate::currentDate().addDays(-2).startOfDay().toSecsSinceEpoch()) + 12 * 3600;
        TavuTest_SetClock(noon);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QByteArray timed = rec->readConfig(device, 1, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)));
        tagTavu_SnapScheduleChannel& plan = reinterpret_cast<tagTavu_SnapSchedule*>(timed.data())->stChannel[1];
        plan.nMode = 0;
        plan.nStorageInterval = 3600;
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_SnapSchedule, timed), 1);
        TavuTest_SetClock(noon + 3 * 3600);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        request[5] = 1; // record settings, snapshots with them
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        const QList<QPair<time_t, int>> taken{{noon, 10}, {noon + 3600, 10}, {noon + 7200, 10}};
        QCOMPARE(picturesOf(device, 1, noon - 3600, noon + 3 * 3600 + 1), taken);
        TavuTest_SetClock(noon + 6 * 3600);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(picturesOf(device, 1, noon - 3600, noon + 6 * 3600), taken);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // The manual alarm output with the store held by another connection: the device answers a
    // failure and the output stays off, after the store is released and after a restart; it logs
    // nothing of it.
    void storeHeldDuringManualAlarmOutput()
    {
        const long device = rec->addDevice("192.168.1.11", 8, 0, "hvr", "admin");
        QVERIFY(device > 0);
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        const auto status = [this, device] {
            return recordFrom<tagTavu_AlarmOutConfig>(
                       rec->readConfig(device, -1, Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig))))
                .stOutput[0]
                .nStatus;
        };
        QCOMPARE(status(), 0);
        QByteArray on(528, '\0');
        setIntAt(&on, 12, 1);
        {
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
            QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AlarmOutManual, on), int(Tavu_Result_Unknown));
            QCOMPARE(status(), 0);
            QVERIFY(runSql(other, "ROLLBACK"));
        }
        QCOMPARE(status(), 0);
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(status(), 0);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AlarmOutManual, on), 1);
        QCOMPARE(status(), 1);
    }

    // A store whose manual alarm output was kept by the client's entry: taken over to the device at
    // the start, once; the old log marks are dropped.
    void oldStoreManualAlarmOutput()
    {
        const long device = rec->addDevice("192.168.1.11", 8, 0, "hvr", "admin");
        QVERIFY(device > 0);
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            QVERIFY(makeOldStore(db));
            QVERIFY(runSql(db, "CREATE TABLE alarm_out_manual(device INTEGER PRIMARY KEY, value INTEGER)"));
            QVERIFY(runSql(db, "INSERT INTO alarm_out_manual VALUES(" + QByteArray::number(qlonglong(device)) + ", 1)"));
            QVERIFY(runSql(db, "CREATE TABLE device_log_cleared(device INTEGER PRIMARY KEY, cleared INTEGER)"));
        }
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
            const auto out = recordFrom<tagTavu_AlarmOutConfig>(
                rec->readConfig(device, -1, Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig))));
            QCOMPARE(out.stOutput[0].nStatus, 1);
        }
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE name IN ('alarm_out_manual', 'device_log_cleared')",
                                    -1, &st, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }

    // The manual alarm output held on stays on while the device runs, over a restart of the library,
    // and ends at the device's reboot, the reboot that takes up the factory state too.
    void manualAlarmOutputOverAReboot()
    {
        const long device = rec->addDevice("192.168.1.11", 8, 0, "hvr", "admin");
        QVERIFY(device > 0);
        const auto status = [this, device] {
            return recordFrom<tagTavu_AlarmOutConfig>(
                       rec->readConfig(device, -1, Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig))))
                .stOutput[0]
                .nStatus;
        };
        QByteArray on(528, '\0');
        setIntAt(&on, 12, 1);
        for (const bool factory : {false, true}) {
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AlarmOutManual, on), 1);
            QCOMPARE(status(), 1);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
            QCOMPARE(status(), 1);
            if (factory) {
                QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
                request[13] = 1;
                QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
                QCOMPARE(status(), 1);
            }
            QVERIFY2(rec->rebootOnline(device), rec->missingStep());
            for (int pass = 0; pass < 2; ++pass) {
                QVERIFY2(status() == 0, factory ? "factory state" : "reboot");
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
            }
        }
    }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimAlarmSequences::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {QStringLiteral("detection off then no alarm"), &TestSimAlarmSequences::detectionOffNoAlarm},
            {QStringLiteral("every kind of alarm seen from every device over a run"), &TestSimAlarmSequences::everyKindFromEveryDevice},
            {QStringLiteral("a channel without a picture: video loss yes, motion no"), &TestSimAlarmSequences::channelWithoutPicture},
            {QStringLiteral("a camera alarm input switched off"), &TestSimAlarmSequences::cameraAlarmInputOff},
            {QStringLiteral("snapshots closed then no pictures"), &TestSimAlarmSequences::snapshotsClosedThenNoPictures},
            {QStringLiteral("snapshots restored by default"), &TestSimAlarmSequences::snapshotsRestoredByDefault},
            {QStringLiteral("store held during the manual alarm output"), &TestSimAlarmSequences::storeHeldDuringManualAlarmOutput},
            {QStringLiteral("manual alarm output of an old store"), &TestSimAlarmSequences::oldStoreManualAlarmOutput},
            {QStringLiteral("the manual output over a reboot"), &TestSimAlarmSequences::manualAlarmOutputOverAReboot},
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

KESTO_TEST(TestSimAlarmSequences)
#include "tst_simalarmsequences.moc"
