// The simulated site as one device: what a save keeps is what a device shows when a page comes back
// to it, on the channel saved, on the device entry (-1) and on the other channels, by the kind of
// each command's record; a store written while records were kept per channel asked is taken over
// once.
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimSaveReturn : public SaveReturnSite
{
    Q_OBJECT

private slots:
    // Entry 0 of every per-channel table (offset, stride) of a record in each of the device's channels'
    // entries, as a save on the device entry where its page shows "ALL" (the page edited the first
    // channel's entries) is every channel's.
    static QByteArray fannedOut(QByteArray record, const QList<int>& tables, int channels)
    {
        for (int t = 0; t + 1 < tables.size(); t += 2)
            for (int c = 1; c < channels; ++c)
                record.replace(tables[t] + c * tables[t + 1], tables[t + 1], record.mid(tables[t], tables[t + 1]));
        return record;
    }

    // Channel c's entry of every per-channel table of a record in place of another record's.
    static QByteArray withEntry(QByteArray record, const QByteArray& from, const QList<int>& tables, int c)
    {
        for (int t = 0; t + 1 < tables.size(); t += 2)
            record.replace(tables[t] + c * tables[t + 1], tables[t + 1], from.mid(tables[t] + c * tables[t + 1], tables[t + 1]));
        return record;
    }

    // Every per-channel table of a record in place of another record's.
    static QByteArray withTables(QByteArray record, const QByteArray& from, const QList<int>& tables)
    {
        for (int t = 0; t + 1 < tables.size(); t += 2)
            record.replace(tables[t], 64 * tables[t + 1], from.mid(tables[t], 64 * tables[t + 1]));
        return record;
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("savedOn");
        QTest::addColumn<QList<int>>("showSaved"); // channels read back what was saved
        QTest::addColumn<QList<int>>("showOther"); // channels read back something else
        // The record's tables with an entry for each channel (offset, stride pairs); a record of one
        // channel with such a table holds the device's table of every channel's entry.
        QTest::addColumn<QList<int>>("tables");
        QTest::addColumn<bool>("channelKind");
        const QList<int> none;
        // Video loss: a record of one channel, whose page selects "ALL" for the device entry.
        QTest::newRow("channel record saved on a channel") << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 1
                                                           << QList<int>{1} << QList<int>{-1, 0, 2, 7} << none << true;
        QTest::newRow("channel record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << -1 << QList<int>{-1, 0, 1, 7} << none << none << true;
        QTest::newRow("first channel's record read on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 0 << QList<int>{-1, 0} << QList<int>{1, 7} << none
            << true;
        QTest::newRow("blind detection saved on a channel")
            << QByteArray("192.168.1.10") << 8 << int(Tavu_Cfg_BlindDetect) << int(sizeof(tagTavu_BlindDetectConfig))
            << 2 << QList<int>{2} << QList<int>{-1, 0, 1, 7} << none << true;
        // A record of one channel whose page shows the device entry as the first channel (the
        // snapshot settings), or that only a channel's window edits (the colour): saved on the device
        // entry, the first channel's; every other channel keeps its own.
        QTest::newRow("snapshot settings saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << int(Tavu_Cfg_Snap) << int(sizeof(tagTavu_SnapConfig)) << -1
            << QList<int>{-1, 0} << QList<int>{1, 7} << none << true;
        QTest::newRow("colour of a channel saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 356 << int(sizeof(tagTavu_VideoColorConfig)) << -1
            << QList<int>{-1, 0} << QList<int>{3, 7} << none << true;
        // Human detection of a recorder: one record of every channel. Saved on "ALL", the first
        // channel's entry is every channel's.
        const QList<int> human{int(offsetof(tagTavu_DVRHumanDetectAll, stChannel)), int(sizeof(tagTavu_DVRHumanDetect))};
        QTest::newRow("record of all channels saved on a channel")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << 1 << QList<int>{-1, 0, 1, 7} << none << none << false;
        QTest::newRow("record of all channels saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << -1 << QList<int>{-1, 0, 5, 7} << none << human
            << false;
        // Pages without a channel box, which edit the first channel's entries on the device entry:
        // the record as they sent it, each other channel's entries as they were in it.
        QTest::newRow("camera parameters saved on the device entry")
            << QByteArray("192.168.1.11") << 8 << 45 << int(sizeof(tagTavu_CameraParamAll)) << -1
            << QList<int>{-1, 0, 3, 7} << none << none << false;
        QTest::newRow("parking detection saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 345 << int(sizeof(tagTavu_ParkingLotDetectCfg)) << -1
            << QList<int>{-1, 0, 7} << none << none << false;
        // Motion detection: a record of one channel holding the device's human detection table, of
        // which a save on a channel keeps that channel's entry only.
        const QList<int> humanOfMotion{int(offsetof(tagTavu_MotionDetectConfig, stHumanDetect)),
                                       int(sizeof(tagTavu_HumanDectionCfg))};
        QTest::newRow("motion detection and its human table saved on a channel")
            << QByteArray("192.168.1.12") << 8 << 47 << int(sizeof(tagTavu_MotionDetectConfig)) << 3
            << QList<int>{-1, 0, 3, 7} << none << humanOfMotion << true;
        QTest::newRow("motion detection and its human table saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 47 << int(sizeof(tagTavu_MotionDetectConfig)) << -1
            << QList<int>{-1, 0, 3, 7} << none << humanOfMotion << true;
        // The hybrid recorder's "ALL" reaches its digital channels (4 to 7) as its analogue ones.
        QTest::newRow("motion detection saved on the device entry of the hybrid recorder")
            << QByteArray("192.168.1.11") << 8 << 47 << int(sizeof(tagTavu_MotionDetectConfig)) << -1
            << QList<int>{-1, 0, 3, 4, 7} << none << humanOfMotion << true;
        QTest::newRow("encode record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 41 << int(sizeof(tagTavu_EncodeConfigAll)) << 3
            << QList<int>{-1, 0, 3} << none << none << false;
        // The encode page shows the device entry as channel 1: the record as it sent it, no channel's
        // formats given to another.
        QTest::newRow("encode record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 41 << int(sizeof(tagTavu_EncodeConfigAll)) << -1
            << QList<int>{-1, 0, 3} << none << none << false;
        // The snapshot encoding record as the encode record: its page shows the device entry as channel 1.
        QTest::newRow("snapshot encoding record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << int(Tavu_Cfg_EncodeSnap) << int(sizeof(tagTavu_EncodeConfigAll)) << 5
            << QList<int>{-1, 0, 5} << none << none << false;
        QTest::newRow("snapshot encoding record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << int(Tavu_Cfg_EncodeSnap) << int(sizeof(tagTavu_EncodeConfigAll)) << -1
            << QList<int>{-1, 0, 3, 7} << none << none << false;
        QTest::newRow("overlay record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 42 << 1413520 << 2 << QList<int>{-1, 0, 2} << none << none << false;
        // The overlay's page edits every channel's names itself: kept as sent on the device entry too.
        QTest::newRow("overlay record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 42 << 1413520 << -1 << QList<int>{-1, 0, 5} << none << none << false;
        // The device as a whole: its exceptions, its accounts.
        QTest::newRow("device record saved on a channel") << QByteArray("192.168.1.10") << 8 << 46 << 12868 << 4
                                                          << QList<int>{-1, 0, 4} << none << none << false;
        QTest::newRow("device accounts saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 54 << int(sizeof(tagTavu_UserManageInfo)) << 2
            << QList<int>{-1, 0, 2} << none << none << false;
    }

    // A save comes back wherever the device shows that record, also after a restart: as saved, or,
    // for a record with an entry per channel, as the device takes it for each channel.
    void kinds()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, channels);
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(int, savedOn);
        QFETCH(QList<int>, showSaved);
        QFETCH(QList<int>, showOther);
        QFETCH(QList<int>, tables);
        QFETCH(bool, channelKind);
        const long device = rec->addDevice(ip.constData(), channels);
        QVERIFY(device > 0);
        const auto shown = [&](int channel) {
            return SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        };
        QMap<int, QByteArray> before;
        for (int channel : showSaved)
            before[channel] = shown(channel);
        const QByteArray saved = SimLiveFields::without(command, pattern(size, command));
        // What each channel reads back.
        const auto expected = [&](int channel) {
            if (tables.isEmpty())
                return saved;
            if (savedOn < 0)
                return fannedOut(saved, tables, channels);
            if (!channelKind)
                return saved;
            // The channel's record (the one saved, or its own), with the device's table as it was
            // but for the saved channel's entry.
            const QByteArray record = channel == savedOn || (channel < 0 && savedOn == 0) ? saved : before[channel];
            return withEntry(withTables(record, before[channel], tables), saved, tables, savedOn);
        };
        QCOMPARE(rec->saveConfig(device, savedOn, command, saved), 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (int channel : showSaved)
                QVERIFY2(shown(channel) == expected(channel), qPrintable(QString::number(channel)));
            for (int channel : showOther) {
                const QByteArray other = shown(channel);
                QVERIFY2(!other.isEmpty() && other != saved, qPrintable(QString::number(channel)));
            }
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // A save on the device entry is every channel's record at once: when the store refuses it, no
    // channel takes the save, a channel saved on its own keeps its record, and the save answers a
    // failure.
    void deviceEntrySaveWholeOrNone()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_VideoLossConfig));
        const QByteArray before = pattern(size, 1);
        const QByteArray ownOf5 = pattern(size, 3);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoLoss, before), 1);
        QCOMPARE(rec->saveConfig(device, 5, Tavu_Cfg_VideoLoss, ownOf5), 1);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "CREATE TRIGGER refuse_every_channel BEFORE INSERT ON device_records "
                              "WHEN NEW.scope = -2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QTest::ignoreMessage(QtWarningMsg, "tavuclient: statement failed: refused");
        QTest::ignoreMessage(QtWarningMsg, "tavuclient: a change could not be kept: refused");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoLoss, pattern(size, 2)), int(Tavu_Result_Unknown));
        QVERIFY(runSql(other, "DROP TRIGGER refuse_every_channel"));
        for (int channel = 0; channel < 8; ++channel)
            QVERIFY2(SimLiveFields::without(49, rec->readConfig(device, channel, Tavu_Cfg_VideoLoss, size))
                         == SimLiveFields::without(49, channel == 5 ? ownOf5 : before),
                     qPrintable(QString::number(channel)));
    }

    // The alarm input record: the camera alarms are the device's, saved from any channel; the
    // local input entry is the channel's own. The page has no channel box: a save on the device
    // entry writes the first input's, every other input keeps its own.
    void alarmInputEntries()
    {
        const long device = rec->addDevice("192.168.1.11", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_AlarmInConfig));
        const int entry = int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn));
        const int entrySize = int(sizeof(tagTavu_AlarmInEntry));
        const QByteArray before2 = SimLiveFields::without(50, rec->readConfig(device, 2, 50, size));
        QVERIFY(!before2.isEmpty());

        const QByteArray saved = SimLiveFields::without(50, pattern(size, 50));
        QCOMPARE(rec->saveConfig(device, 1, 50, saved), 1);
        QCOMPARE(SimLiveFields::without(50, rec->readConfig(device, 1, 50, size)), saved);
        const QByteArray other = SimLiveFields::without(50, rec->readConfig(device, 2, 50, size));
        QCOMPARE(other.left(entry), saved.left(entry));                   // the device's part
        QCOMPARE(other.mid(entry, entrySize), before2.mid(entry, entrySize)); // input 3 as it was

        const QByteArray onEntry = SimLiveFields::without(50, pattern(size, 51));
        QCOMPARE(rec->saveConfig(device, -1, 50, onEntry), 1);
        for (int channel : {-1, 0})
            QCOMPARE(SimLiveFields::without(50, rec->readConfig(device, channel, 50, size)), onEntry);
        for (int channel : {1, 2}) {
            const QByteArray read = SimLiveFields::without(50, rec->readConfig(device, channel, 50, size));
            QCOMPARE(read.left(entry), onEntry.left(entry));
            QCOMPARE(read.mid(entry, entrySize), (channel == 1 ? saved : before2).mid(entry, entrySize));
        }
    }

    void takeover_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("deviceEntryLast");
        QTest::newRow("record of all channels, device entry saved last") << 302 << 164628 << true;
        QTest::newRow("record of all channels, a channel saved last") << 302 << 164628 << false;
        QTest::newRow("device record, device entry saved last") << 46 << 12868 << true;
        QTest::newRow("device record, a channel saved last") << 46 << 12868 << false;
        QTest::newRow("channel record, device entry saved last") << 49 << 2584 << true;
        QTest::newRow("channel record, a channel saved last") << 49 << 2584 << false;
    }

    // A store kept per channel asked is taken over at the first start: the record written last
    // wins, each record is kept where its kind reads it, and the store is marked.
    void takeover()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(bool, deviceEntryLast);
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        const QByteArray onChannel = pattern(size, 1);
        const QByteArray onDevice = pattern(size, 2);
        QList<OldRow> rows{{2, command, onChannel}};
        if (deviceEntryLast)
            rows.append({-1, command, onDevice});
        else
            rows.prepend({-1, command, onDevice});
        writeOldStore(device, rows);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QVERIFY(marked());
        const bool channelKind = command == 49;
        const auto shown = [&](int channel) {
            return SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        };
        const auto as = [command](const QByteArray& saved) { return SimLiveFields::without(command, saved); };
        if (channelKind) {
            // Every channel's record, and channel 2's own when it was saved after.
            QCOMPARE(storedChannels(device, command), deviceEntryLast ? QList<int>{-2} : QList<int>({-2, 2}));
            QCOMPARE(shown(2), as(deviceEntryLast ? onDevice : onChannel));
            for (int channel : {-1, 0, 1, 7})
                QCOMPARE(shown(channel), as(onDevice));
        } else {
            QCOMPARE(storedChannels(device, command), QList<int>{-1});
            const QByteArray last = deviceEntryLast ? onDevice : onChannel;
            for (int channel : {-1, 0, 2, 7})
                QCOMPARE(shown(channel), as(last));
        }
        // Taken over once: a later start leaves the store as it stands.
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(shown(2), as(deviceEntryLast ? onDevice : onChannel));
    }

    void oldClockDisksAndHistory_data()
    {
        QTest::addColumn<bool>("heldFirst");
        QTest::newRow("taken over at the first start") << false;
        QTest::newRow("store held at the first start") << true;
    }

    // A store that kept the clock, the disks and the record history per client entry, in the
    // device's time: taken over once by the entry's device (a start that cannot write the store
    // leaves it for the next), and the old tables are gone. The device's clock an hour ahead, its disk
    // formatted twelve hours ago, its channel 2 closed six hours ago (twelve half hours, of which a
    // channel leaves a few without a file): so it stays.
    void oldClockDisksAndHistory()
    {
        QFETCH(bool, heldFirst);
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const time_t ahead = 3600;
        const time_t hours = 6 * 3600;
        const QByteArray allDay = rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)));
        QByteArray closed = allDay;
        setIntAt(&closed, offsetof(tagTavu_RecordConfig, nRecordMode), 0);
        tagTavu_StorageInfo formatted = {};
        formatted.bOperationsAllowed = 1;
        formatted.nDiskNum = 1;
        formatted.stDisk[0].nPartitionNum = 1;
        formatted.stDisk[0].stPartition[0].nTotalSize = 100000;
        formatted.stDisk[0].stPartition[0].nFreeSize = 100000;
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            const QByteArray id = QByteArray::number(qlonglong(device));
            QVERIFY(makeOldStore(db));
            QVERIFY(runSql(db, "CREATE TABLE device_clocks(device INTEGER PRIMARY KEY, seconds_ahead INTEGER); "
                               "CREATE TABLE disk_since(device INTEGER PRIMARY KEY, since INTEGER); "
                               "CREATE TABLE record_history(device INTEGER, channel INTEGER, since INTEGER, data BLOB)"));
            QVERIFY(runSql(db, "INSERT INTO device_clocks VALUES(" + id + ", 3600)"));
            QVERIFY(runSql(db, "INSERT INTO disk_since VALUES(" + id + ", " + QByteArray::number(qlonglong(t0 + ahead - 2 * hours)) + ")"));
            sqlite3_stmt* st = nullptr;
            QCOMPARE(prepareConfigRecord(db, &st, device, -1, Tavu_Cfg_Storage, &formatted, int(sizeof formatted)), SQLITE_OK);
            QCOMPARE(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
            const std::pair<qint64, QByteArray> history[] = {{0, allDay}, {t0 + ahead - hours, closed}};
            for (const auto& row : history) {
                QCOMPARE(sqlite3_prepare_v2(db, "INSERT INTO record_history VALUES(?1, 2, ?2, ?3)", -1, &st, nullptr), SQLITE_OK);
                sqlite3_bind_int64(st, 1, device);
                sqlite3_bind_int64(st, 2, row.first);
                sqlite3_bind_blob(st, 3, row.second.constData(), row.second.size(), SQLITE_TRANSIENT);
                QCOMPARE(sqlite3_step(st), SQLITE_DONE);
                sqlite3_finalize(st);
            }
        }
        if (heldFirst) {
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
            QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
            TavuTest_SetStoreBusyTimeout(100);
            QVERIFY(rec->restart());
            QVERIFY(runSql(other, "ROLLBACK"));
            for (const char* table : {"device_clocks", "disk_since", "record_history", "config_records"})
                QVERIFY2(hasTable(table), table);
            Tavu_Client_UnInit();
            TavuTest_SetStoreBusyTimeout(-1);
        }
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(deviceTime(device), t0 + ahead);
            const tagTavu_PartitionInfo p = disksOf(device).stDisk[0].stPartition[0];
            QCOMPARE(p.nTotalSize, 100000);
            // 900 MB a channel's hour, channel 2 closed for half of them.
            QCOMPARE(p.nFreeSize, 100000 - (2 * 8 - 1) * 6 * 900);
            QCOMPARE(storageTime(p.stFirstRecord), t0 + ahead - 2 * hours);
            QCOMPARE(storageTime(p.stLastRecord), t0 + ahead);
            QCOMPARE(found(device, 2, t0 + ahead - hours + 60, t0 + ahead), 0);
            QVERIFY(found(device, 2, t0 + ahead - 2 * hours, t0 + ahead - hours) >= 4);
            QVERIFY(found(device, 3, t0 + ahead - hours, t0 + ahead) >= 4);
            for (const char* table : {"device_clocks", "disk_since", "record_history", "config_records"})
                QVERIFY2(!hasTable(table), table);
            QCOMPARE(storedChannels(device, Tavu_Cfg_Storage), QList<int>());
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // The takeover cannot be made at a start (another connection holds the store past the busy
    // timeout): nothing of it is made and the store stays unmarked, the run reads what was written
    // last all the same and keeps its own saves; the next start takes the store over with them.
    void failedTakeoverTriedAgain()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        const QByteArray onChannel = pattern(164628, 1);
        const QByteArray onDevice = pattern(164628, 2);
        writeOldStore(device, {{-1, 302, onDevice}, {3, 302, onChannel}, {-1, 49, pattern(2584, 3)}});
        if (QTest::currentTestFailed())
            return;
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY(rec->restart());
        QVERIFY(runSql(other, "ROLLBACK"));
        QVERIFY(!marked());
        QCOMPARE(storedChannels(device, 302), QList<int>());
        rec->waitOnline(device);
        const auto shown = [&](int channel, int command, int size) {
            return SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        };
        const auto as = [](int command, const QByteArray& saved) { return SimLiveFields::without(command, saved); };
        for (int channel : {-1, 0, 3})
            QCOMPARE(shown(channel, 302, 164628), as(302, onChannel));
        QCOMPARE(shown(5, 49, 2584), as(49, pattern(2584, 3)));
        // Saved in the run: a channel's video loss, and the human detection on the device entry.
        QCOMPARE(rec->saveConfig(device, 5, 49, pattern(2584, 4)), 1);
        const QByteArray human = pattern(164628, 5);
        QCOMPARE(rec->saveConfig(device, 3, 302, human), 1);
        QCOMPARE(shown(3, 302, 164628), as(302, human));
        Tavu_Client_UnInit();
        TavuTest_SetStoreBusyTimeout(-1);

        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QVERIFY(marked());
        QCOMPARE(storedChannels(device, 302), QList<int>{-1});
        QCOMPARE(storedChannels(device, 49), QList<int>({-2, 5}));
        for (int channel : {-1, 0, 3})
            QCOMPARE(shown(channel, 302, 164628), as(302, human));
        QCOMPARE(shown(5, 49, 2584), as(49, pattern(2584, 4)));
        QCOMPARE(shown(4, 49, 2584), as(49, pattern(2584, 3)));
    }
};

KESTO_TEST(TestSimSaveReturn)
#include "tst_simsavereturn.moc"
