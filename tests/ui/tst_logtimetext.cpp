// The export's entry times (CLogTimeText) against the table's (CLogInfoClient::timeText), in a zone
// with daylight-saving time: the same text for every time, the hour skipped in spring and the hour
// passed twice in autumn included, and for fields out of range.
#include "testregistry.h"

#include "log/clogtimetext.h"
#include "log/cloginfoclient.h"

#include <QTest>

#include <cstring>
#include <ctime>

namespace {

tagTavu_LogInfo logTimeEntry(int year, int month, int day, int hour, int minute, int second)
{
    tagTavu_LogInfo info;
    std::memset(&info, 0, sizeof info);
    info.nYear = year;
    info.nMonth = month;
    info.nDay = day;
    info.nHour = hour;
    info.nMinute = minute;
    info.nSecond = second;
    return info;
}

} // namespace

class TestLogTimeText : public QObject
{
    Q_OBJECT

    QByteArray m_oldTz;
    bool m_hadTz = false;

private slots:
    void initTestCase()
    {
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // The zone is in force: 02:30 on the last Sunday of March 2024 does not exist there.
        QVERIFY(CLogInfoClient::timeText(logTimeEntry(2024, 3, 31, 2, 30, 0)).isEmpty());
        QCOMPARE(CLogInfoClient::timeText(logTimeEntry(2024, 3, 31, 3, 30, 0)), QString("2024-03-31 03:30:00"));
    }

    void cleanupTestCase()
    {
        if (m_hadTz)
            qputenv("TZ", m_oldTz);
        else
            qunsetenv("TZ");
        tzset();
    }

    void sameTextAsEntryByEntry_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::newRow("ordinary") << 2024 << 1 << 1 << 12 << 34 << 56;
        QTest::newRow("before the spring gap") << 2024 << 3 << 31 << 1 << 59 << 59;
        QTest::newRow("spring gap start") << 2024 << 3 << 31 << 2 << 0 << 0;
        QTest::newRow("spring gap") << 2024 << 3 << 31 << 2 << 30 << 15;
        QTest::newRow("spring gap end") << 2024 << 3 << 31 << 2 << 59 << 59;
        QTest::newRow("after the spring gap") << 2024 << 3 << 31 << 3 << 0 << 0;
        QTest::newRow("autumn twice start") << 2024 << 10 << 27 << 2 << 0 << 0;
        QTest::newRow("autumn twice") << 2024 << 10 << 27 << 2 << 30 << 0;
        QTest::newRow("autumn twice end") << 2024 << 10 << 27 << 2 << 59 << 59;
        QTest::newRow("after autumn") << 2024 << 10 << 27 << 3 << 0 << 0;
        QTest::newRow("epoch 0") << 1970 << 1 << 1 << 0 << 0 << 0;
        QTest::newRow("before the epoch") << 1969 << 12 << 31 << 23 << 59 << 59;
        QTest::newRow("last 32-bit second") << 2038 << 1 << 19 << 3 << 14 << 7;
        QTest::newRow("past 32-bit seconds") << 2038 << 1 << 19 << 3 << 14 << 8;
        QTest::newRow("2038 spring gap") << 2038 << 3 << 28 << 2 << 30 << 0;
        QTest::newRow("2100 summer") << 2100 << 7 << 1 << 12 << 0 << 0;
        QTest::newRow("year 1") << 1 << 1 << 1 << 0 << 0 << 0;
        QTest::newRow("year 9999") << 9999 << 12 << 31 << 23 << 59 << 59;
        QTest::newRow("negative year") << -5 << 1 << 1 << 0 << 0 << 0;
        QTest::newRow("year 0") << 0 << 1 << 1 << 0 << 0 << 0;
        QTest::newRow("all zero") << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("unread time") << 0 << 0 << 0 << -1 << -1 << -1;
        QTest::newRow("month 13") << 2024 << 13 << 1 << 0 << 0 << 0;
        QTest::newRow("29 February of a common year") << 2023 << 2 << 29 << 0 << 0 << 0;
        QTest::newRow("29 February of a leap year") << 2024 << 2 << 29 << 0 << 0 << 0;
        QTest::newRow("hour 24") << 2024 << 1 << 1 << 24 << 0 << 0;
        QTest::newRow("negative minute") << 2024 << 1 << 1 << 10 << -1 << 0;
        QTest::newRow("second 60") << 2024 << 1 << 1 << 10 << 0 << 60;
        QTest::newRow("negative second") << 2024 << 1 << 1 << 10 << 0 << -5;
    }

    void sameTextAsEntryByEntry()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        const tagTavu_LogInfo info = logTimeEntry(year, month, day, hour, minute, second);
        const QString expected = CLogInfoClient::timeText(info);
        CLogTimeText times;
        QCOMPARE(times.text(info), expected);
        // Asked again, from what the first answer kept.
        QCOMPARE(times.text(info), expected);
        // After another time of the same hour.
        CLogTimeText warm;
        warm.text(logTimeEntry(year, month, day, hour, minute == 0 ? 1 : 0, 0));
        QCOMPARE(warm.text(info), expected);
    }

    // Hours asked out of order (A, B, A, B): an hour asked again after another gets its own text back
    // from the hours already seen, not the other hour's.
    void hourAskedAgainAfterAnother_data()
    {
        QTest::addColumn<QDate>("aDate");
        QTest::addColumn<int>("aHour");
        QTest::addColumn<QDate>("bDate");
        QTest::addColumn<int>("bHour");
        QTest::newRow("two ordinary hours") << QDate(2024, 1, 1) << 10 << QDate(2024, 1, 1) << 11;
        QTest::newRow("same hour, next day") << QDate(2024, 1, 1) << 10 << QDate(2024, 1, 2) << 10;
        QTest::newRow("spring gap, then after it") << QDate(2024, 3, 31) << 2 << QDate(2024, 3, 31) << 3;
        QTest::newRow("after the spring gap, then the gap") << QDate(2024, 3, 31) << 3 << QDate(2024, 3, 31) << 2;
        QTest::newRow("autumn hour passed twice, then the next") << QDate(2024, 10, 27) << 2 << QDate(2024, 10, 27)
                                                                 << 3;
    }

    void hourAskedAgainAfterAnother()
    {
        QFETCH(QDate, aDate);
        QFETCH(int, aHour);
        QFETCH(QDate, bDate);
        QFETCH(int, bHour);
        // Minutes and seconds vary from ask to ask.
        auto a = [&](int minute, int second) {
            return logTimeEntry(aDate.year(), aDate.month(), aDate.day(), aHour, minute, second);
        };
        auto b = [&](int minute, int second) {
            return logTimeEntry(bDate.year(), bDate.month(), bDate.day(), bHour, minute, second);
        };
        const tagTavu_LogInfo asks[] = {a(5, 6), b(7, 8), a(40, 1), b(59, 59), a(0, 0)};
        CLogTimeText times;
        for (const tagTavu_LogInfo& info : asks)
            QCOMPARE(times.text(info), CLogInfoClient::timeText(info));
    }

    // One object over whole nights, in time order as an export asks, across each change of the offset.
    // "gap": whether the night skips local times (1), skips none (0), or either as the time functions
    // say (-1: past 2037 they map the year onto an earlier one). The made-up zone moves its clocks by
    // half an hour at 02:15, so the hour's first and last second both exist.
    void nightsAcrossTheChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("gap");
        QTest::newRow("spring 2024") << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << 1;
        QTest::newRow("autumn 2024") << QByteArray("Europe/Berlin") << QDate(2024, 10, 27) << 0;
        QTest::newRow("spring 2040") << QByteArray("Europe/Berlin") << QDate(2040, 3, 25) << -1;
        QTest::newRow("autumn 2040") << QByteArray("Europe/Berlin") << QDate(2040, 10, 28) << -1;
        QTest::newRow("half hour inside the hour, spring")
            << QByteArray("XST-1XDT-1:30,M3.5.0/2:15,M10.5.0/3") << QDate(2024, 3, 31) << 1;
        QTest::newRow("half hour inside the hour, autumn")
            << QByteArray("XST-1XDT-1:30,M3.5.0/2:15,M10.5.0/3") << QDate(2024, 10, 27) << 0;
    }

    void nightsAcrossTheChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(int, gap);
        struct ZoneForTheRow {
            explicit ZoneForTheRow(const QByteArray& name)
            {
                qputenv("TZ", name);
                tzset();
            }
            ~ZoneForTheRow()
            {
                qputenv("TZ", "Europe/Berlin");
                tzset();
            }
        } zoneForTheRow(zone);
        CLogTimeText times;
        int empty = 0;
        for (int s = 0; s < 5 * 3600; s += 7) {
            const tagTavu_LogInfo info =
                logTimeEntry(date.year(), date.month(), date.day(), s / 3600, s / 60 % 60, s % 60);
            const QString expected = CLogInfoClient::timeText(info);
            empty += expected.isEmpty();
            QCOMPARE(times.text(info), expected);
        }
        if (gap >= 0)
            QCOMPARE(empty > 0, gap == 1);
    }
};

KESTO_TEST(TestLogTimeText)
#include "tst_logtimetext.moc"
