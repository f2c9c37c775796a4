// The simulator's device logs: what happened on a device, at its clock, by type; paging of a query,
// the page-state message, export and clearing.
#include "livefields.h"
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// What exportCallback() gathers from one export. The callback is handed only an untyped pointer,
// so the test sets device first and passes the sink's address; the sink has to outlive the export.
// The mutex guards the callback's writes against the test's reads.
struct ExportSink {
    QMutex mutex;
    int entries = 0;
    int endCode = 0;
    bool ended = false;
    // Starts true and is only ever cleared, so one foreign or null entry anywhere in the export
    // shows at the end.
    bool allOfDevice = true;
    long device = 0;
};

// A negative code is the end of the export, not an entry: it is stored as endCode and info is not
// looked at. Any other code counts one entry.
void exportCallback(tagTavu_LogInfo* info, int code, void* user)
{
    auto* sink = static_cast<ExportSink*>(user);
    QMutexLocker lock(&sink->mutex);
    if (code < 0) {
        sink->ended = true;
        sink->endCode = code;
        return;
    }
    ++sink->entries;
    if (!info || info->lDeviceID != sink->device)
        sink->allOfDevice = false;
}

// An entry as the device log page reads it.
struct Entry {
    // Filled from nSubLogType, while sub comes from nAlarmState; the names here follow the
    // "main/sub" text of the expected rows, not the record's fields.
    int main = 0;
    int sub = 0;
    QByteArray user;
    QByteArray info;
    QDateTime when;
};

// Copies the record out of the message's bytes rather than casting, as the byte array promises no
// alignment for it. The message must hold a whole tagTavu_LogInfo; entries() therefore passes only
// messages with b of 1. The text fields are cut at their size when no terminator is found. The
// date and time are taken as local time, which the comparisons by epoch second depend on.
Entry entryOf(const SimMessage& m)
{
    tagTavu_LogInfo info;
    std::memcpy(&info, m.text.constData(), sizeof info);
    return {info.nSubLogType, info.nAlarmState,
            QByteArray(info.szUserName, int(qstrnlen(info.szUserName, sizeof info.szUserName))),
            QByteArray(info.szInfo, int(qstrnlen(info.szInfo, sizeof info.szInfo))),
            QDateTime(QDate(info.nYear, info.nMonth, info.nDay), QTime(info.nHour, info.nMinute, info.nSecond))};
}

// Writes an entry as the rows of whatHappened_data() do: main 6, sub 0, user admin and an empty
// info give 6/0 admin "". User and info go in with a single arg() call, so a percent sign in the
// user is not taken for a place to fill.
QString textOf(const Entry& e)
{
    return QStringLiteral("%1/%2 %3 \"%4\"").arg(e.main).arg(e.sub).arg(QString(e.user), QString(e.info));
}

} // namespace

// Drives a built-in site's device at a clock the tests set, then reads its log back through the
// client's messages. Each test gets a new site with the clock at now, so a device added at its
// start logs its login at that second. This login is one entry in every count taken without a type
// filter.
class TestSimDevLogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;
    const time_t now = 1704067200; // 2024-01-01 00:00:00 UTC
    // Three days before now. It is initialised from now, so it has to stay declared after it.
    const time_t from = now - 3 * 24 * 3600;

    // One answer to a query. previous and next are 1 or 0 as the page-state message tells them,
    // and stay -1 when there was not exactly one such message.
    struct Page {
        int entries = 0;
        int previous = -1;
        int next = -1;
    };

    // Asks for one page: 0 starts the query, 2 goes on to the next page and 1 goes back. The place
    // reached is kept between calls, so the order of calls matters. Old messages are dropped first
    // so they cannot be counted. An entry message carries b of 1 and the "no records" message b of
    // 0, so summing b counts real entries only.
    Page query(int page, int type = 0)
    {
        rec->clear();
        Page out;
        if (Tavu_Client_QueryDeviceLogInfo(QStringLiteral("dvr"), 0, type, from, now, page) <= 0)
            return out;
        rec->waitStep("the log's page count", [this] { return rec->count(Tavu_Msg_Device, Tavu_DevMsg_LogPages) > 0; });
        for (const SimMessage& m : rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry))
            out.entries += m.b;
        QList<SimMessage> state = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogPages);
        if (state.size() == 1) {
            out.previous = state.first().a;
            out.next = state.first().b;
        }
        return out;
    }

    // Every entry of a device's log in [begin, end] of a type, through the pages of a query.
    QList<Entry> entries(const QString& name, time_t begin, time_t end, int type = 0)
    {
        // A failed call or wait returns what was gathered so far, so a failure shows only as a
        // short list. The limit of 100 pages ends the loop should the next flag never fall to 0; a
        // full log of 4096 entries needs 41 pages of 100.
        QList<Entry> out;
        for (int page = 0; page < 100; ++page) {
            rec->clear();
            if (Tavu_Client_QueryDeviceLogInfo(name, 0, type, begin, end, page == 0 ? 0 : 2) <= 0
                || !TavuTest_WaitIdle(kWaitMs))
                return out;
            for (const SimMessage& m : rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry))
                if (m.b == 1)
                    out << entryOf(m);
            const QList<SimMessage> state = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogPages);
            // Stops at the last page, where next is 0, or when the state message is missing or
            // doubled and cannot be followed.
            if (state.size() != 1 || state.first().b == 0)
                break;
        }
        return out;
    }

    // The device raises a motion alarm at each of `count` times `step` seconds apart from `first`.
    void alarmsAt(long device, time_t first, int count, int step)
    {
        // The clock is moved before each alarm because the entry takes its time from it; the times
        // may lie in the past. The second argument cycles through 0 to 7. The clock goes back to
        // now at the end, where the queries of the tests expect it.
        for (int i = 0; i < count; ++i) {
            TavuTest_SetClock(first + time_t(i) * step);
            TavuTest_InjectAlarm(device, i % 8, Tavu_Alarm_Motion, 0);
        }
        TavuTest_SetClock(now);
    }

    // Held as int in the data table, so the enum needs no metatype registration.
    enum Action { LogIn, Reboot, SaveEncode, SaveMotion, ManualAlarmOn, TimerAlarm };

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
        TavuTest_SetClock(now);
    }

    void cleanup()
    {
        // The site is stopped while the object still exists, then destroyed, so the next test
        // starts with nothing of this one.
        rec->stop();
        rec.reset();
    }

    // The last alarm is at from + 60 + 253 * 1000 = from + 253060, still before now at from +
    // 259200, so all 254 fall in the queried range. With the login at now that makes 255 entries:
    // 100, 100 and 55.
    void pagingThroughAQuery()
    {
        SIM_NEED_DEVICE(*rec, device);
        // Its login and 254 alarms: pages of 100, 100 and the rest.
        alarmsAt(device, from + 60, 254, 1000);
        Page first = query(0);
        QCOMPARE(first.entries, 100);
        QCOMPARE(first.previous, 0);
        QCOMPARE(first.next, 1);
        Page second = query(2);
        QCOMPARE(second.entries, 100);
        QCOMPARE(second.previous, 1);
        QCOMPARE(second.next, 1);
        Page third = query(2);
        QCOMPARE(third.entries, 55);
        QCOMPARE(third.previous, 1);
        QCOMPARE(third.next, 0);
        // Going back from the third page gives the second again, hence a full page with neighbours
        // on both sides.
        Page back = query(1);
        QCOMPARE(back.entries, 100);
        QCOMPARE(back.previous, 1);
        QCOMPARE(back.next, 1);
    }

    // The two batches lie at from + 7200, 7800 and 8400 and at from + 60, 660 and 1260, the later
    // times raised first. A log in order of arrival would fail the comparison of neighbouring
    // times.
    void entriesAreOrderedRecordsOfTheDevice()
    {
        SIM_NEED_DEVICE(*rec, device);
        // Raised out of time order: the log lists them by the device's time.
        alarmsAt(device, from + 7200, 3, 600);
        alarmsAt(device, from + 60, 3, 600);
        rec->clear();
        // Type 4 leaves out the login, which is type 6, so just the six alarms remain.
        QVERIFY(Tavu_Client_QueryDeviceLogInfo(QStringLiteral("dvr"), 0, 4, from, now, 0) > 0);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QList<SimMessage> found = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry);
        QCOMPARE(found.size(), 6);
        QDateTime previous;
        for (const SimMessage& m : found) {
            QCOMPARE(m.id, device);
            QCOMPARE(m.text.size(), int(sizeof(tagTavu_LogInfo)));
            tagTavu_LogInfo info;
            std::memcpy(&info, m.text.constData(), sizeof info);
            QCOMPARE(info.nSubLogType, 4);
            QCOMPARE(info.lDeviceID, device);
            QCOMPARE(info.szInfo[sizeof info.szInfo - 1], '\0');
            QDateTime when(QDate(info.nYear, info.nMonth, info.nDay), QTime(info.nHour, info.nMinute, info.nSecond));
            QVERIFY(when.isValid());
            // Strictly later, not equal: the six times all differ. The first entry has nothing
            // before it and passes through the invalid previous.
            QVERIFY(!previous.isValid() || previous < when);
            previous = when;
        }
        QCOMPARE(previous.toSecsSinceEpoch(), qint64(from + 7200 + 1200));
    }

    void whatHappened_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("logged"); // the entries it adds, in order: "main/sub user "info""
        QTest::addColumn<int>("ahead");          // seconds the device's clock was set ahead of the library's before
        QTest::newRow("login") << int(LogIn) << QStringList{R"(6/0 admin "")"} << 0;
        // A reboot adds two entries: its own, then the login when the device comes back.
        QTest::newRow("reboot") << int(Reboot) << QStringList{R"(1/6 admin "")", R"(6/0 admin "")"} << 0;
        QTest::newRow("encode settings saved") << int(SaveEncode) << QStringList{R"(2/0 admin "Encode")"} << 0;
        QTest::newRow("motion detection saved") << int(SaveMotion) << QStringList{R"(2/0 admin "MotionDetect")"} << 0;
        QTest::newRow("manual alarm output on") << int(ManualAlarmOn) << QStringList{R"(4/2 admin "1")"} << 0;
        QTest::newRow("an alarm of the site's timer") << int(TimerAlarm)
                                                      << QStringList{R"(4/0 System "1")", R"(4/15 System "1")"} << 0;
        QTest::newRow("an alarm of the site's timer, the device's clock set a day ahead")
            << int(TimerAlarm) << QStringList{R"(4/0 System "1")", R"(4/15 System "1")"} << 86400;
    }

    // What happens on the device is logged as it happens, at the device's clock, by its type.
    void whatHappened()
    {
        QFETCH(int, action);
        QFETCH(QStringList, logged);
        QFETCH(int, ahead);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        // An hour after the login made by adding the device, so that login falls outside the
        // one-second window read below.
        TavuTest_SetClock(now + 3600);
        if (ahead != 0) {
            // The device's clock is set through its own general settings. The record is read first
            // and saved whole, so the other settings keep their values.
            auto general = recordFrom<tagTavu_SystemConfig>(
                rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig))));
            SimLiveFields::setGeneralTime(&general, now + 3600 + ahead);
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(general)), 1);
        }
        // The entries are at the device's clock.
        const time_t at = now + 3600 + ahead;
        switch (action) {
        case LogIn:
            QCOMPARE(rec->loginAgain(device), 1);
            break;
        case Reboot:
            QVERIFY2(rec->rebootOnline(device), rec->missingStep());
            break;
        case SaveEncode:
            // The settings are written back just as they were read: the save itself is logged,
            // even with nothing changed.
            QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Encode,
                                     rec->readConfig(device, 2, Tavu_Cfg_Encode, int(sizeof(tagTavu_EncodeConfigAll)))),
                     1);
            break;
        case SaveMotion:
            QCOMPARE(rec->saveConfig(device, 3, Tavu_Cfg_MotionDetect,
                                     rec->readConfig(device, 3, Tavu_Cfg_MotionDetect, int(sizeof(tagTavu_MotionDetectConfig)))),
                     1);
            break;
        case ManualAlarmOn: {
            QByteArray request(528, '\0');
            setIntAt(&request, 12, 1);
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AlarmOutManual, request), 1);
            break;
        }
        case TimerAlarm: {
            // The first of the device's round: alarm input 1 starts and stops.
            const auto input = [device](const SimMessage& m) {
                return m.type == Tavu_Msg_Alarm && m.id == device && m.sub == Tavu_Alarm_Input && m.textValue == 0;
            };
            QVERIFY(!rec->timerAlarms(1, input).isEmpty());
            break;
        }
        }
        // The log is read only once the action has settled; otherwise an entry still under way
        // would be missed. The window begins and ends at the same second, which both limits
        // include.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QStringList shown;
        for (const Entry& e : entries(QStringLiteral("dvr"), at, at)) {
            QCOMPARE(e.when.toSecsSinceEpoch(), qint64(at));
            shown << textOf(e);
        }
        // A missing stop entry gives index -1, which is not after the start's index, so the order
        // check also catches its absence.
        if (action == TimerAlarm) {
            // Other alarms of the round may come between.
            QVERIFY2(shown.indexOf(logged.first()) >= 0 && shown.indexOf(logged.first()) < shown.indexOf(logged.last()),
                     qPrintable(shown.join(';')));
        } else {
            QCOMPARE(shown, logged);
        }
    }

    // The log is the device's: the device removed and added again shows what it logged before.
    void removedAndAddedAgain()
    {
        const long first = rec->addDevice("192.168.1.10", 8);
        QVERIFY(first > 0);
        alarmsAt(first, now - 600, 2, 60);
        QVERIFY(Tavu_Client_RemoveDevice(first) > 0);
        const long again = rec->addDevice("192.168.1.10", 8);
        // The new device has another id, so finding the old entries shows that the log does not
        // hang on the id.
        QVERIFY(again > 0 && again != first);
        QVERIFY2(rec->restartOnline(again), rec->missingStep());
        const QList<Entry> alarms = entries(QStringLiteral("dvr"), from, now, 4);
        QCOMPARE(alarms.size(), 2);
        QCOMPARE(alarms.first().when.toSecsSinceEpoch(), qint64(now - 600));
    }

    // The device keeps its newest entries: the oldest make room for new ones.
    void newestEntriesKept()
    {
        // The login is stamped now, later than all the alarms, the last being at from + 245940. It
        // still goes first, so room is made by order of logging and not by the entry's time. 4101
        // entries less 4096 leaves five to drop.
        SIM_NEED_DEVICE(*rec, device);
        alarmsAt(device, from, 4100, 60);
        const QList<Entry> kept = entries(QStringLiteral("dvr"), 0, now + 86400, 4);
        // The login and the first four alarms made room.
        QCOMPARE(kept.size(), 4096);
        QCOMPARE(kept.first().when.toSecsSinceEpoch(), qint64(from + 4 * 60));
        QCOMPARE(kept.last().when.toSecsSinceEpoch(), qint64(from + 4099 * 60));
    }

    // The return value of 1 only tells that the request was taken; the outcome comes later as a
    // message, with b of 1 for success.
    void clearEmptiesTheLog()
    {
        SIM_NEED_DEVICE(*rec, device);
        alarmsAt(device, from + 60, 10, 600);
        rec->clear();
        QCOMPARE(Tavu_Client_ClearDevLog(QStringLiteral("dvr")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_ClearLog), 1, 5000);
        SimMessage cleared = rec->take(Tavu_Msg_Device, Tavu_DevMsg_ClearLog).first();
        QCOMPARE(cleared.id, device);
        QCOMPARE(cleared.b, 1);
        rec->clear();
        QVERIFY(Tavu_Client_QueryDeviceLogInfo(QStringLiteral("dvr"), 0, 0, from, now, 0) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_LogPages), 1, 5000);
        QList<SimMessage> found = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry);
        // An empty log still sends one entry message, so the number of messages alone does not
        // tell an empty log from one with a single entry.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().b, 0); // "no records"
        SimMessage pages = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogPages).first();
        QCOMPARE(pages.a, 0);
        QCOMPARE(pages.b, 0);
        // The clear is kept over a restart; what happens after it is logged: the login again.
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(entries(QStringLiteral("dvr"), from, now).size(), 1);
        alarmsAt(device, from + 120, 1, 1);
        // The filter by type 4 leaves out the login logged after the restart, so this counts the
        // new alarm alone.
        QCOMPARE(entries(QStringLiteral("dvr"), from, now, 4).size(), 1);
    }

    // 150 alarms and the login make 151 entries, more than one page of a query: an export is not
    // cut at 100.
    void exportCallsOncePerEntry()
    {
        SIM_NEED_DEVICE(*rec, device);
        alarmsAt(device, from + 60, 150, 1000);
        ExportSink sink;
        sink.device = device;
        QCOMPARE(Tavu_Client_ExportDeviceLogInfo(QStringLiteral("dvr"), 0, 0, from, now, exportCallback, &sink), 1);
        // The sink is on the stack, so the test waits for the export to finish before it reads the
        // results and leaves.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QMutexLocker lock(&sink.mutex);
        QVERIFY(sink.ended);
        QCOMPARE(sink.endCode, int(Tavu_LogExport_Finished));
        QCOMPARE(sink.entries, 151);
        QVERIFY(sink.allOfDevice);
    }

    // No device is added here. The query is refused by its return value; the clear gives the same
    // code twice, as its return value and in b of its message.
    void unknownDeviceName()
    {
        QCOMPARE(Tavu_Client_QueryDeviceLogInfo(QStringLiteral("nobody"), 0, 0, from, now, 0),
                 int(Tavu_Result_DeviceNotExist));
        QCOMPARE(Tavu_Client_ClearDevLog(QStringLiteral("nobody")), int(Tavu_Result_DeviceNotExist));
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_ClearLog), 1, 5000);
        QCOMPARE(rec->take(Tavu_Msg_Device, Tavu_DevMsg_ClearLog).first().b, int(Tavu_Result_DeviceNotExist));
    }
};

KESTO_TEST(TestSimDevLogs)
#include "tst_simdevlogs.moc"
