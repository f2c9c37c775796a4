// The simulator's device logs: paging of a query, the page-state message, export and clearing.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

struct ExportSink {
    QMutex mutex;
    int entries = 0;
    int endCode = 0;
    bool ended = false;
    bool allOfDevice = true;
    long device = 0;
};

bool exportEnded(ExportSink* sink)
{
    QMutexLocker lock(&sink->mutex);
    return sink->ended;
}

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

} // namespace

class TestSimDevLogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;
    const time_t now = 1704067200; // 2024-01-01 00:00:00 UTC
    const time_t from = now - 3 * 24 * 3600;

    struct Page {
        int entries = 0;
        int previous = -1;
        int next = -1;
    };

    // Entries of the device in [from, now]: one every 17 minutes at a time fixed by the device id.
    int expectedEntries(long device) const
    {
        const long long offset = (static_cast<long long>(device) * 97) % 1020;
        long long first = from + ((offset - from) % 1020 + 1020) % 1020;
        return static_cast<int>((now - first) / 1020 + 1);
    }

    Page query(int page, int type = 0)
    {
        rec->clear();
        Page out;
        if (Tavu_Client_QueryDeviceLogInfo(QStringLiteral("dvr"), 0, type, from, now, page) <= 0)
            return out;
        for (int i = 0; i < 500 && rec->count(Tavu_Msg_Device, Tavu_DevMsg_LogPages) == 0; ++i)
            QTest::qWait(10);
        for (const SimMessage& m : rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry))
            out.entries += m.b;
        QList<SimMessage> state = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogPages);
        if (state.size() == 1) {
            out.previous = state.first().a;
            out.next = state.first().b;
        }
        return out;
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
        TavuTest_SetClock(now);
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    void pagingThroughAQuery()
    {
        SIM_NEED_DEVICE(*rec, device);
        // Three days hold about 254 entries of one device: pages of 100, 100 and the rest.
        const int total = expectedEntries(device);
        QVERIFY(total > 200 && total <= 300);
        Page first = query(0);
        QCOMPARE(first.entries, 100);
        QCOMPARE(first.previous, 0);
        QCOMPARE(first.next, 1);
        Page second = query(2);
        QCOMPARE(second.entries, 100);
        QCOMPARE(second.previous, 1);
        QCOMPARE(second.next, 1);
        Page third = query(2);
        QCOMPARE(third.entries, total - 200);
        QCOMPARE(third.previous, 1);
        QCOMPARE(third.next, 0);
        Page back = query(1);
        QCOMPARE(back.entries, 100);
        QCOMPARE(back.previous, 1);
        QCOMPARE(back.next, 1);
    }

    void entriesAreOrderedRecordsOfTheDevice()
    {
        SIM_NEED_DEVICE(*rec, device);
        query(0, 4); // alarm events only
        rec->clear();
        QVERIFY(Tavu_Client_QueryDeviceLogInfo(QStringLiteral("dvr"), 0, 4, from, now, 0) > 0);
        QVERIFY(TavuTest_WaitIdle(5000));
        QList<SimMessage> entries = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry);
        QVERIFY(!entries.isEmpty());
        QDateTime previous;
        for (const SimMessage& m : entries) {
            QCOMPARE(m.id, device);
            QCOMPARE(m.text.size(), int(sizeof(tagTavu_LogInfo)));
            tagTavu_LogInfo info;
            std::memcpy(&info, m.text.constData(), sizeof info);
            QCOMPARE(info.nSubLogType, 4);
            QCOMPARE(info.lDeviceID, device);
            QCOMPARE(info.szInfo[sizeof info.szInfo - 1], '\0');
            QDateTime when(QDate(info.nYear, info.nMonth, info.nDay), QTime(info.nHour, info.nMinute, info.nSecond));
            QVERIFY(when.isValid());
            QVERIFY(!previous.isValid() || previous < when);
            previous = when;
        }
    }

    void clearEmptiesTheLog()
    {
        SIM_NEED_DEVICE(*rec, device);
        rec->clear();
        QCOMPARE(Tavu_Client_ClearDevLog(QStringLiteral("dvr")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_ClearLog), 1, 5000);
        SimMessage cleared = rec->take(Tavu_Msg_Device, Tavu_DevMsg_ClearLog).first();
        QCOMPARE(cleared.id, device);
        QCOMPARE(cleared.b, 1);
        rec->clear();
        QVERIFY(Tavu_Client_QueryDeviceLogInfo(QStringLiteral("dvr"), 0, 0, from, now, 0) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_LogPages), 1, 5000);
        QList<SimMessage> entries = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().b, 0); // "no records"
        SimMessage pages = rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogPages).first();
        QCOMPARE(pages.a, 0);
        QCOMPARE(pages.b, 0);
        // The clear is kept over a restart.
        QVERIFY(rec->restart());
        ExportSink sink;
        sink.device = device;
        for (int i = 0; i < 500 && Tavu_Client_ExportDeviceLogInfo(QStringLiteral("dvr"), 0, 0, from, now,
                                                                   exportCallback, &sink) == -3; ++i)
            QTest::qWait(10);
        QTRY_VERIFY_WITH_TIMEOUT(exportEnded(&sink), 5000);
        QMutexLocker lock(&sink.mutex);
        QCOMPARE(sink.endCode, int(Tavu_LogExport_NoRecord));
        QCOMPARE(sink.entries, 0);
    }

    void exportCallsOncePerEntry()
    {
        SIM_NEED_DEVICE(*rec, device);
        ExportSink sink;
        sink.device = device;
        QCOMPARE(Tavu_Client_ExportDeviceLogInfo(QStringLiteral("dvr"), 0, 0, from, now, exportCallback, &sink), 1);
        QVERIFY(TavuTest_WaitIdle(5000));
        QMutexLocker lock(&sink.mutex);
        QVERIFY(sink.ended);
        QCOMPARE(sink.endCode, int(Tavu_LogExport_Finished));
        QCOMPARE(sink.entries, expectedEntries(device));
        QVERIFY(sink.allOfDevice);
    }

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
