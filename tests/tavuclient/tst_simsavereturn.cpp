// The simulated site as one device: what a save keeps is what a device shows when a page comes back
// to it, on the channel saved, on the device entry (-1) and on the other channels, by the kind of
// each command's record; a store written while records were kept per channel asked is taken over
// once.
#include "simsite.h"
#include "testregistry.h"

#include <QDateTime>
#include <QMap>
#include <QScopeGuard>
#include <QtTest>

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

bool execute(sqlite3* db, const QByteArray& sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A record of the command's size that no device starts with.
QByteArray pattern(int size, int seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 13 + seed * 7 + 1) & 0xff);
    return out;
}

} // namespace

class TestSimSaveReturn : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    QString storePath() const { return QDir(rec->dataDir()).filePath(QStringLiteral("tavuclient.db")); }

    // The answer of a save of a command: its result, or 0x7fffffff when none came.
    int save(long device, int channel, int command, QByteArray record)
    {
        rec->clear();
        if (Tavu_Client_SetDeviceConfig(device, channel, command, record.data(), record.size()) <= 0)
            return -1000;
        record.fill('\x5a'); // the caller may reuse its buffer at once
        if (!TavuTest_WaitIdle(5000))
            return -1001;
        for (const SimMessage& m : rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set))
            if (m.b == command)
                return int(m.textValue);
        return 0x7fffffff;
    }

    // A record as a page reads it; empty when the read failed.
    QByteArray read(long device, int channel, int command, int size)
    {
        QByteArray buffer(size, '\x77');
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(device, channel, command, buffer.data(), size, -1) <= 0
            || !TavuTest_WaitIdle(5000))
            return QByteArray();
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get);
        if (answers.size() != 1 || long(answers.first().n) <= 0)
            return QByteArray();
        return buffer;
    }

    // The library restarted on its store, the device logged in again.
    bool restartOnline(long device)
    {
        if (!rec->restart())
            return false;
        for (int i = 0; i < 500; ++i) {
            Tavu_DeviceInfo info;
            if (Tavu_Client_GetDeviceInfo(device, &info) > 0 && info.lOnline > 0)
                return true;
            QTest::qWait(10);
        }
        return false;
    }

    // The rows the store keeps of a command of a device, as (channel) in the order written.
    QList<int> storedChannels(long device, int command)
    {
        QList<int> out;
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(storePath()).constData(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT channel FROM config_records WHERE device = ?1 AND command = ?2 ORDER BY rowid",
                                   -1, &st, nullptr)
                == SQLITE_OK) {
                sqlite3_bind_int64(st, 1, device);
                sqlite3_bind_int(st, 2, command);
                while (sqlite3_step(st) == SQLITE_ROW)
                    out << sqlite3_column_int(st, 0);
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }

    struct OldRow {
        int channel;
        int command;
        QByteArray data;
    };

    // A store as a library of before the kinds left it: the rows given, in that order, under the
    // keys they were asked for, and no mark.
    void writeOldStore(long device, const QList<OldRow>& rows)
    {
        Tavu_Client_UnInit();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
        QVERIFY(execute(db, "DELETE FROM store_marks"));
        QVERIFY(execute(db, "DELETE FROM config_records"));
        for (const OldRow& row : rows) {
            sqlite3_stmt* st = nullptr;
            QCOMPARE(sqlite3_prepare_v2(db, "INSERT INTO config_records(device, channel, command, data) VALUES(?1, ?2, ?3, ?4)",
                                        -1, &st, nullptr),
                     SQLITE_OK);
            sqlite3_bind_int64(st, 1, device);
            sqlite3_bind_int(st, 2, row.channel);
            sqlite3_bind_int(st, 3, row.command);
            sqlite3_bind_blob(st, 4, row.data.constData(), row.data.size(), SQLITE_TRANSIENT);
            QCOMPARE(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
    }

    bool marked()
    {
        sqlite3* db = nullptr;
        bool found = false;
        if (sqlite3_open(QFile::encodeName(storePath()).constData(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT 1 FROM store_marks", -1, &st, nullptr) == SQLITE_OK)
                found = sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return found;
    }

    // A record without the fields in which the device reports its clock as it runs (the overlay's).
    static QByteArray withoutClock(int command, QByteArray record)
    {
        if (command == Tavu_Cfg_ChannelTitle && record.size() == int(sizeof(tagTavu_ChannelTitleConfig))) {
            using Overlay = tagTavu_ChannelTitleConfig;
            record.replace(int(offsetof(Overlay, nYear)), 7 * int(sizeof(int)), QByteArray(7 * int(sizeof(int)), '\0'));
            record.replace(int(offsetof(Overlay, nDateFormat)), 3 * int(sizeof(int)), QByteArray(3 * int(sizeof(int)), '\0'));
        }
        return record;
    }

    // The device's time as its general settings (command 39) and its overlay record (42) show it.
    static time_t generalTime(const QByteArray& record)
    {
        tagTavu_SystemConfig cfg;
        if (record.size() != int(sizeof cfg))
            return 0;
        std::memcpy(&cfg, record.constData(), sizeof cfg);
        return time_t(QDateTime(QDate(cfg.nYear, cfg.nMonth, cfg.nDay), QTime(cfg.nHour, cfg.nMinute, cfg.nSecond))
                          .toSecsSinceEpoch());
    }
    static time_t overlayTime(const QByteArray& record)
    {
        using Overlay = tagTavu_ChannelTitleConfig;
        if (record.size() != int(sizeof(Overlay)))
            return 0;
        int v[7];
        std::memcpy(v, record.constData() + offsetof(Overlay, nYear), sizeof v);
        return time_t(QDateTime(QDate(v[0], v[1], v[2]), QTime(v[4], v[5], v[6])).toSecsSinceEpoch());
    }

    // The files a record search of a channel finds (the search ran to its end).
    bool searchFiles(long device, int channel, time_t from, time_t to, QList<tagTavu_RecordInfo>* files)
    {
        rec->clear();
        files->clear();
        if (Tavu_Client_QueryDeviceRecord(device, channel, from, to, 0, 0, 0) <= 0)
            return false;
        for (int i = 0; i < 500; ++i) {
            const QList<SimMessage> found = rec->take(Tavu_Msg_Device, Tavu_DevMsg_RecordFound, device);
            if (!found.isEmpty() && found.last().b <= 0) {
                for (const SimMessage& m : found) {
                    tagTavu_RecordInfo file;
                    if (m.b == 1 && m.text.size() == int(sizeof file)) {
                        std::memcpy(&file, m.text.constData(), sizeof file);
                        files->append(file);
                    }
                }
                return found.last().b == -1 || found.last().b == -2;
            }
            QTest::qWait(10);
        }
        return false;
    }

    // The channels of the motion alarms that the site's timer starts on the device, once at least
    // `count` came (or ten seconds passed).
    QList<int> motionAlarmChannels(long device, int count)
    {
        rec->clear();
        QList<int> channels;
        TavuTest_SetAlarmInterval(20);
        for (int i = 0; i < 1000 && channels.size() < count; ++i) {
            QTest::qWait(10);
            channels.clear();
            for (const SimMessage& m : rec->take(Tavu_Msg_Alarm, Tavu_Alarm_Motion, device))
                if (m.textValue == 0)
                    channels << m.a;
        }
        TavuTest_SetAlarmInterval(0);
        return channels;
    }

    // The operator sets the device's time on the general page an hour ahead; 26 minutes later the
    // page and the overlay show it run on from there, also after a restart; "Sync time" sets it from
    // the computer.
    void clockMoved()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_SystemConfig));
        QByteArray general = read(device, -1, Tavu_Cfg_SystemGeneral, size);
        QCOMPARE(generalTime(general), t0);
        tagTavu_SystemConfig cfg;
        std::memcpy(&cfg, general.constData(), sizeof cfg);
        const QDateTime typed = QDateTime::fromSecsSinceEpoch(t0 + 3600);
        cfg.nYear = typed.date().year();
        cfg.nMonth = typed.date().month();
        cfg.nDay = typed.date().day();
        cfg.nHour = typed.time().hour();
        cfg.nMinute = typed.time().minute();
        cfg.nSecond = typed.time().second();
        std::memcpy(general.data(), &cfg, sizeof cfg);
        QCOMPARE(save(device, -1, Tavu_Cfg_SystemGeneral, general), 1);
        for (int pass = 1; pass <= 2; ++pass) {
            TavuTest_SetClock(t0 + pass * 1560);
            QCOMPARE(generalTime(read(device, -1, Tavu_Cfg_SystemGeneral, size)), t0 + 3600 + pass * 1560);
            QCOMPARE(overlayTime(read(device, 3, Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)))),
                     t0 + 3600 + pass * 1560);
            if (pass == 1)
                QVERIFY(restartOnline(device));
        }
        QVERIFY(Tavu_Client_SycDeviceTime(device) > 0);
        TavuTest_SetClock(t0 + 4000);
        QCOMPARE(generalTime(read(device, -1, Tavu_Cfg_SystemGeneral, size)), t0 + 4000);
    }

    // Motion detection switched off on a channel: the channel raises no motion alarm, also after a
    // restart, while the others still do; switched on again, it does.
    void detectionOffNoAlarm()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_MotionDetectConfig));
        QVERIFY(motionAlarmChannels(device, 6).contains(2));
        QByteArray motion = read(device, 2, Tavu_Cfg_MotionDetect, size);
        QVERIFY(!motion.isEmpty());
        motion[int(offsetof(tagTavu_MotionDetectConfig, bEnable))] = 0;
        QCOMPARE(save(device, 2, Tavu_Cfg_MotionDetect, motion), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const QList<int> channels = motionAlarmChannels(device, 6);
            QVERIFY(channels.size() >= 6);
            QVERIFY2(!channels.contains(2), qPrintable(QString::number(pass)));
            QVERIFY(channels.contains(3)); // the channel after it comes in its turn
            if (pass == 0)
                QVERIFY(restartOnline(device));
        }
        motion[int(offsetof(tagTavu_MotionDetectConfig, bEnable))] = 1;
        QCOMPARE(save(device, 2, Tavu_Cfg_MotionDetect, motion), 1);
        QVERIFY(motionAlarmChannels(device, 6).contains(2));
    }

    // A disk formatted as the disk page does it: the search finds nothing from before the format;
    // from then on what the device records, also after a restart, and the disk shows it.
    void formatThenSearch()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QList<tagTavu_RecordInfo> files;
        QVERIFY(searchFiles(device, 0, t0 - 86400, t0, &files));
        QVERIFY(!files.isEmpty());

        const int size = int(sizeof(tagTavu_StorageInfo));
        QByteArray disks = read(device, -1, Tavu_Cfg_Storage, size);
        QVERIFY(!disks.isEmpty());
        tagTavu_StorageInfo info;
        std::memcpy(&info, disks.constData(), sizeof info);
        const int total = info.stDisk[0].stPartition[0].nTotalSize;
        info.stOperation.nOperation = Tavu_StorageOp_Format;
        info.stOperation.nDiskIndex = 0;
        info.stOperation.nPartitionIndex = 0;
        std::memcpy(disks.data(), &info, sizeof info);
        QCOMPARE(save(device, -1, Tavu_Cfg_Storage, disks), 1);
        QVERIFY(searchFiles(device, 0, t0 - 86400, t0 + 1, &files));
        QVERIFY(files.isEmpty());

        for (int pass = 1; pass <= 2; ++pass) {
            const time_t now = t0 + pass * 7200;
            TavuTest_SetClock(now);
            QVERIFY(searchFiles(device, 0, t0 - 86400, now + 86400, &files));
            QVERIFY(files.size() >= 2);
            for (const tagTavu_RecordInfo& file : files)
                QVERIFY(file.nBeginTime >= t0 && file.nEndTime <= now);
            std::memcpy(&info, read(device, -1, Tavu_Cfg_Storage, size).constData(), sizeof info);
            const tagTavu_PartitionInfo& p = info.stDisk[0].stPartition[0];
            const auto at = [](const tagTavu_StorageTime& t) {
                return QDateTime(QDate(t.nYear, t.nMonth, t.nDay), QTime(t.nHour, t.nMinute, t.nSecond)).toSecsSinceEpoch();
            };
            QCOMPARE(at(p.stFirstRecord), qint64(t0));
            QCOMPARE(at(p.stLastRecord), qint64(now));
            QVERIFY(p.nFreeSize < total && p.nFreeSize > 0);
            if (pass == 1)
                QVERIFY(restartOnline(device));
        }
    }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimSaveReturn::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {QStringLiteral("clock moved"), &TestSimSaveReturn::clockMoved},
            {QStringLiteral("detection off then no alarm"), &TestSimSaveReturn::detectionOffNoAlarm},
            {QStringLiteral("format then search"), &TestSimSaveReturn::formatThenSearch},
        };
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
        TavuTest_SetStoreBusyTimeout(-1);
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
        const QList<int> none;
        // Video loss: a record of one channel.
        QTest::newRow("channel record saved on a channel") << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 1
                                                           << QList<int>{1} << QList<int>{-1, 0, 2, 7};
        QTest::newRow("channel record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << -1 << QList<int>{-1, 0, 1, 7} << none;
        QTest::newRow("first channel's record read on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 0 << QList<int>{-1, 0} << QList<int>{1, 7};
        QTest::newRow("colour of a channel saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 356 << int(sizeof(tagTavu_VideoColorConfig)) << -1
            << QList<int>{-1, 0, 3, 7} << none;
        // Human detection of a recorder: one record of every channel.
        QTest::newRow("record of all channels saved on a channel")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << 1 << QList<int>{-1, 0, 1, 7} << none;
        QTest::newRow("record of all channels saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << -1 << QList<int>{-1, 0, 5} << none;
        QTest::newRow("encode record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 41 << int(sizeof(tagTavu_EncodeConfigAll)) << 3
            << QList<int>{-1, 0, 3} << none;
        QTest::newRow("overlay record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 42 << 1413520 << 2 << QList<int>{-1, 0, 2} << none;
        // The device as a whole: its exceptions, its accounts.
        QTest::newRow("device record saved on a channel") << QByteArray("192.168.1.10") << 8 << 46 << 12868 << 4
                                                          << QList<int>{-1, 0, 4} << none;
        QTest::newRow("device accounts saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 54 << int(sizeof(tagTavu_UserManageInfo)) << 2
            << QList<int>{-1, 0, 2} << none;
    }

    // A save comes back wherever the device shows that record, also after a restart.
    void kinds()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, channels);
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(int, savedOn);
        QFETCH(QList<int>, showSaved);
        QFETCH(QList<int>, showOther);
        const long device = rec->addDevice(ip.constData(), channels);
        QVERIFY(device > 0);
        const QByteArray saved = pattern(size, command);
        QCOMPARE(save(device, savedOn, command, saved), 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (int channel : showSaved)
                QVERIFY2(withoutClock(command, read(device, channel, command, size)) == withoutClock(command, saved),
                         qPrintable(QString::number(channel)));
            for (int channel : showOther) {
                const QByteArray other = read(device, channel, command, size);
                QVERIFY2(!other.isEmpty() && other != saved, qPrintable(QString::number(channel)));
            }
            QVERIFY(restartOnline(device));
        }
    }

    // The alarm input record: the camera alarms are the device's, saved from any channel; the
    // local input entry is the channel's own, a save on the device entry writes every input's.
    void alarmInputEntries()
    {
        const long device = rec->addDevice("192.168.1.11", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_AlarmInConfig));
        const int entry = int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn));
        const int entrySize = int(sizeof(tagTavu_AlarmInEntry));
        const QByteArray before2 = read(device, 2, 50, size);
        QVERIFY(!before2.isEmpty());

        const QByteArray saved = pattern(size, 50);
        QCOMPARE(save(device, 1, 50, saved), 1);
        QCOMPARE(read(device, 1, 50, size), saved);
        const QByteArray other = read(device, 2, 50, size);
        QCOMPARE(other.left(entry), saved.left(entry));                   // the device's part
        QCOMPARE(other.mid(entry, entrySize), before2.mid(entry, entrySize)); // input 3 as it was

        const QByteArray all = pattern(size, 51);
        QCOMPARE(save(device, -1, 50, all), 1);
        for (int channel : {0, 1, 2, 7})
            QCOMPARE(read(device, channel, 50, size), all);
    }

    void sequences_data()
    {
        QTest::addColumn<QString>("sequence");
        if (sequenceTable().isEmpty())
            QSKIP("no sequence yet");
        for (const QString& name : sequenceTable().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    // What an operator saves or does shows where a device would show it.
    void sequences()
    {
        QFETCH(QString, sequence);
        (this->*sequenceTable().value(sequence))();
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
        QVERIFY(restartOnline(device));
        QVERIFY(marked());
        const bool channelKind = command == 49;
        if (channelKind) {
            QCOMPARE(storedChannels(device, command).size(), 8);
            QVERIFY(!storedChannels(device, command).contains(-1));
            QCOMPARE(read(device, 2, command, size), deviceEntryLast ? onDevice : onChannel);
            for (int channel : {-1, 0, 1, 7})
                QCOMPARE(read(device, channel, command, size), onDevice);
        } else {
            QCOMPARE(storedChannels(device, command), QList<int>{-1});
            const QByteArray last = deviceEntryLast ? onDevice : onChannel;
            for (int channel : {-1, 0, 2, 7})
                QCOMPARE(read(device, channel, command, size), last);
        }
        // Taken over once: a later start leaves the store as it stands.
        QVERIFY(restartOnline(device));
        QCOMPARE(read(device, 2, command, size), deviceEntryLast ? onDevice : onChannel);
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
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(execute(other, "BEGIN IMMEDIATE"));
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY(rec->restart());
        QVERIFY(execute(other, "ROLLBACK"));
        QVERIFY(!marked());
        QCOMPARE(storedChannels(device, 302), QList<int>({-1, 3}));
        for (int i = 0; i < 500; ++i) {
            Tavu_DeviceInfo info;
            if (Tavu_Client_GetDeviceInfo(device, &info) > 0 && info.lOnline > 0)
                break;
            QTest::qWait(10);
        }
        for (int channel : {-1, 0, 3})
            QCOMPARE(read(device, channel, 302, 164628), onChannel);
        QCOMPARE(read(device, 5, 49, 2584), pattern(2584, 3));
        // Saved in the run: a channel's video loss, and the human detection on the device entry.
        QCOMPARE(save(device, 5, 49, pattern(2584, 4)), 1);
        QCOMPARE(save(device, -1, 302, pattern(164628, 5)), 1);
        QCOMPARE(read(device, 3, 302, 164628), pattern(164628, 5));
        Tavu_Client_UnInit();
        TavuTest_SetStoreBusyTimeout(-1);

        QVERIFY(restartOnline(device));
        QVERIFY(marked());
        QCOMPARE(storedChannels(device, 302), QList<int>{-1});
        QVERIFY(!storedChannels(device, 49).contains(-1));
        for (int channel : {-1, 0, 3})
            QCOMPARE(read(device, channel, 302, 164628), pattern(164628, 5));
        QCOMPARE(read(device, 5, 49, 2584), pattern(2584, 4));
        QCOMPARE(read(device, 4, 49, 2584), pattern(2584, 3));
    }
};

KESTO_TEST(TestSimSaveReturn)
#include "tst_simsavereturn.moc"
