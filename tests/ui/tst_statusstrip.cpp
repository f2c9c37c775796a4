#include "testregistry.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "core/csystemstate.h"
#include "core/processstat.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
float s_cpu = 0;
unsigned long s_mb = 0;
bool s_ok = true;
} // namespace

class TestStatusStrip : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        CAppFolder::setPath(m_dir.path());
        CSeams::get().checkAppUpdate = [](tagTavu_AppUpdateInfo*) { return 0; };
        CAppVersionInfo::setCheckCounter(0);
    }

    void cleanupTestCase()
    {
        CAppVersionInfo::Uninstance();
        CAppVersionInfo::setCheckCounter(5990);
        CSeams::get().measureProcess = [](float& cpu, unsigned long& mb, int pid) { return GetCpuMem(cpu, mb, pid); };
        CAppFolder::setPath(QString());
    }

    void procStat_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qulonglong>("utime");
        QTest::addColumn<qulonglong>("stime");
        QTest::addColumn<qulonglong>("start");
        const QByteArray tail = " S 1 1234 1234 0 -1 4194560 5000 0 0 0 250 75 0 0 20 0 12 0 98765 1000000 2500";
        QTest::newRow("plain") << QByteArray("4321 (KestoClient)") + tail << true << 250ull << 75ull << 98765ull;
        QTest::newRow("name with spaces and parens")
            << QByteArray("4321 (a (b) c)") + tail << true << 250ull << 75ull << 98765ull;
        QTest::newRow("cut short") << QByteArray("4321 (x) S 1 2 3") << false << 0ull << 0ull << 0ull;
        QTest::newRow("no name") << QByteArray("4321 S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21")
                                 << false << 0ull << 0ull << 0ull;
        QTest::newRow("not numbers") << QByteArray("1 (x) S a b c d e f g h i j k l m n o p q r s t u") << false
                                     << 0ull << 0ull << 0ull;
        QTest::newRow("empty") << QByteArray() << false << 0ull << 0ull << 0ull;
    }

    void procStat()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        unsigned long long u = 0, s = 0, st = 0;
        QCOMPARE(parseProcStat(text, &u, &s, &st), ok);
        if (ok) {
            QTEST(qulonglong(u), "utime");
            QTEST(qulonglong(s), "stime");
            QTEST(qulonglong(st), "start");
        }
    }

    void procStatus_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qulonglong>("kb");
        QTest::newRow("status") << QByteArray("Name:\tKestoClient\nVmPeak:\t  999 kB\nVmRSS:\t  921600 kB\nThreads:\t9\n")
                                << true << 921600ull;
        QTest::newRow("no rss line") << QByteArray("Name:\tkthreadd\nThreads:\t1\n") << false << 0ull;
        QTest::newRow("bad number") << QByteArray("VmRSS:\t  x kB\n") << false << 0ull;
        QTest::newRow("other unit") << QByteArray("VmRSS:\t  12 MB\n") << false << 0ull;
    }

    void procStatus()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        unsigned long kb = 0;
        QCOMPARE(parseVmRssKb(text, &kb), ok);
        if (ok)
            QTEST(qulonglong(kb), "kb");
    }

    void machineTicksAndShares()
    {
        CpuTicks t;
        QVERIFY(parseCpuTicks("cpu  100 20 30 400 5 0 0 0 0 0\ncpu0 50 10 15 200 2 0 0 0 0 0\n", &t));
        QCOMPARE(t.user, 100ull);
        QCOMPARE(t.nice, 20ull);
        QCOMPARE(t.system, 30ull);
        QCOMPARE(t.idle, 400ull);
        QVERIFY(!parseCpuTicks("intr 1 2 3\n", &t));

        double up = 0;
        QVERIFY(parseUptime("350.50 1000.25\n", &up));
        QCOMPARE(up, 350.5);
        QVERIFY(!parseUptime("", &up));

        // 3 s of CPU time over 10 s of life at 100 ticks per second: 30 %.
        QCOMPARE(processCpuShare(200, 100, 34000, 350.0, 100), 30.0);
        QCOMPARE(processCpuShare(200, 100, 35000, 350.0, 100), 0.0); // no time has passed
        QCOMPARE(processCpuShare(200, 100, 0, 350.0, 0), 0.0);
    }

    void measuresTheOwnProcess()
    {
        float cpu = -1;
        unsigned long mb = 0;
        QVERIFY(GetCpuMem(cpu, mb, int(QCoreApplication::applicationPid())));
        QVERIFY(cpu >= 0);
        QVERIFY(mb > 0);
        cpu = 7;
        mb = 9;
        QVERIFY(!GetCpuMem(cpu, mb, -5)); // no such process
        QCOMPARE(cpu, 7.0f);
        QCOMPARE(mb, 9ul);
        const CpuTicks ticks = _get_cpu_percentage();
        QVERIFY(ticks.user + ticks.system + ticks.idle > 0);
    }

    void stripShowsAndColoursTheFigures()
    {
        CSeams::get().measureProcess = [](float& cpu, unsigned long& mb, int) {
            cpu = s_cpu;
            mb = s_mb;
            return s_ok;
        };
        s_cpu = 12.345f;
        s_mb = 899;
        s_ok = true;
        CSystemState strip;
        auto* cpu = strip.findChild<QLabel*>("cpuValue");
        auto* mem = strip.findChild<QLabel*>("memValue");
        QVERIFY(cpu && mem);
        QVERIFY(cpu->text().isEmpty());
        QVERIFY(strip.findChild<QLabel*>("allCpuValue")->isHidden());
        QVERIFY(strip.findChild<QLabel*>("allCpuCaption")->isHidden());

        QTRY_COMPARE_WITH_TIMEOUT(mem->text(), QStringLiteral("899 Mb"), 5000);
        QCOMPARE(cpu->text(), QStringLiteral("12.35 %"));
        QCOMPARE(mem->palette().color(QPalette::WindowText), QColor(0, 0, 0));

        s_mb = 900;
        QTRY_COMPARE_WITH_TIMEOUT(mem->text(), QStringLiteral("900 Mb"), 5000);
        QCOMPARE(mem->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(CSystemState::getMemoryStatus(), 900ul);

        // A CPU share of exactly 0 or a failed measurement keeps the last figures.
        s_cpu = 0.0f;
        s_mb = 10;
        QTest::qWait(1500);
        QCOMPARE(mem->text(), QStringLiteral("900 Mb"));
        s_ok = false;
        QCOMPARE(CSystemState::getMemoryStatus(), 0ul);
    }
};

KESTO_TEST(TestStatusStrip)
#include "tst_statusstrip.moc"
