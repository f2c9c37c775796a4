/*
 * Checks the CPU and memory figures layer by layer: first the parsers on literal texts, then
 * GetCpuMem on files served from memory, then the bounded file read, and last the CSystemState
 * strip that shows the result. Tests reach the inner layers by replacing functions in CSeams, and
 * cleanup() puts the two process seams back after each test function or data row. The strip
 * refreshes itself from the event loop, so its tests wait with QTRY macros instead of calling a
 * refresh. Sentinel values such as 7 and 9 show whether a failed measurement left the caller's
 * variables alone.
 */
#include "testregistry.h"
#include "fifowatch.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "core/csystemstate.h"
#include "core/processstat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {
// These three are what the fake measurement in stripShowsAndColoursTheFigures hands out. They live
// at namespace scope so that its captureless lambda reads them anew at each call, and the test can
// change them between two refreshes.
float s_cpu = 0;
unsigned long s_mb = 0;
bool s_ok = true;

// The view borrows the bytes and adds no terminator, so the array has to outlive the parse. The
// callers pass a QFETCH local, which does.
std::string_view procText(const QByteArray& text)
{
    return std::string_view(text.constData(), std::size_t(text.size()));
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator reports every allocation of the process; those of a thread that counts
// are counted.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
// Per thread, so that allocations by other threads of the process during a measurement do not
// spoil the count.
thread_local bool t_counting = false;
thread_local int t_allocations = 0;

// Runs inside the allocator, so it must not allocate: it touches nothing but the two thread-local
// values.
void countAllocation(const volatile void*, std::size_t)
{
    if (t_counting)
        ++t_allocations;
}

// Hooks are installed as a pair. Frees are not subtracted, so a block allocated and freed at once
// still counts as one allocation.
void ignoreFree(const volatile void*) {}

// The allocations the calling thread makes while `run` runs; -1 when they cannot be counted.
template <typename Run>
int allocationsOf(Run run)
{
    // The static makes repeated calls with the same callable type install the hooks once. The
    // sanitizer answers 0 when it cannot take them.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(countAllocation, ignoreFree) != 0;
    if (!installed)
        return -1;
    // Reset before the flag is raised and read after it is lowered, so that only what run() does
    // is counted. run() has to return normally, as the flag is lowered after it.
    t_allocations = 0;
    t_counting = true;
    run();
    t_counting = false;
    return t_allocations;
}
#else
// Without the sanitizer the callable is not run at all. Its outputs mean nothing then, so a caller
// has to look at the -1 first.
template <typename Run>
int allocationsOf(Run)
{
    return -1;
}
#endif

// The texts of a process's files as the system gives them, and what a read of each does.
struct ProcessFiles
{
    // User time 250 and system time 75 ticks, started at tick 98765. At 100 ticks per second and
    // the uptime below, that is 3.25 s of CPU in 1350.50 - 987.65 = 362.85 s of life, about 0.9 %.
    QByteArray stat = "4321 (KestoClient) S 1 1234 1234 0 -1 4194560 5000 0 0 0 250 75 0 0 20 0 12 0 98765 "
                      "1000000 2500\n";
    // 921600 kB / 1024 = 900 MB, the figure the tests expect. VmPeak stands before VmRSS so that
    // taking the first kB value would give a wrong answer.
    QByteArray status = "Name:\tKestoClient\nVmPeak:\t  999 kB\nVmRSS:\t  921600 kB\nThreads:\t9\n";
    QByteArray uptime = "1350.50 1000.25\n";
    QByteArray failing; // the name of the file whose read fails ("stat", "status", "uptime")
    bool bThrows = false; // that read runs out of memory instead
    // Counts attempts, failed ones included, so that a test can wait until a refresh has tried and
    // failed.
    int nReads = 0;

    // Reads as the system does: at most the buffer's capacity.
    long read(const char* szPath, char* pBuffer, long nCapacity)
    {
        ++nReads;
        const QByteArray path(szPath);
        // Only the last path component matters: "/proc/4321/stat" gives "stat". The process ID in
        // the path is ignored.
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        if (name == failing) {
            if (bThrows)
                throw std::bad_alloc();
            return -1;
        }
        // A name other than "stat" or "status" is answered with the uptime text.
        const QByteArray& text = name == "stat" ? stat : name == "status" ? status : uptime;
        // A text longer than the buffer is cut without an error, and no terminating zero is added.
        // The reader has to go by the returned length.
        const long n = std::min(long(text.size()), nCapacity);
        std::memcpy(pBuffer, text.constData(), std::size_t(n));
        return n;
    }
};

} // namespace

// Qt Test runs initTestCase once, then each slot, with a slot named like it plus "_data" supplying
// its rows. All of them share the process-wide seams and application folder, which is why what is
// replaced here has to be put back.
class TestStatusStrip : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // m_dir is a temporary folder that is removed together with this object, so the
        // application folder may point to it only while these tests run.
        CAppFolder::setPath(m_dir.path());
        // The update check is answered with 0 at once, so that it plays no part in the strip's
        // refreshes.
        CSeams::get().checkAppUpdate = [](tagTavu_AppUpdateInfo*) { return 0; };
        CAppVersionInfo::setCheckCounter(0);
    }

    // Undoes initTestCase for whatever runs later in the same process. The path in particular has
    // to be cleared before m_dir deletes its folder.
    void cleanupTestCase()
    {
        CAppVersionInfo::Uninstance();
        CAppVersionInfo::setCheckCounter(5990);
        CSeams::get().measureProcess = [](float& cpu, unsigned long& mb, int pid) { return GetCpuMem(cpu, mb, pid); };
        CAppFolder::setPath(QString());
    }

    // Runs after a failed test too. The fake readers capture locals of the test body by reference,
    // so they must be gone before anything measures again.
    void cleanup()
    {
        CSeams::restore(&CSeams::readProcessFile);
        CSeams::restore(&CSeams::measureProcess);
    }

    void procStat_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qulonglong>("utime");
        QTest::addColumn<qulonglong>("stime");
        QTest::addColumn<qulonglong>("start");
        // Counted from the process ID as field 1, the state S is field 3, 250 is field 14, 75 is
        // field 15 and 98765 is field 22.
        const QByteArray tail = " S 1 1234 1234 0 -1 4194560 5000 0 0 0 250 75 0 0 20 0 12 0 98765 1000000 2500";
        QTest::newRow("plain") << QByteArray("4321 (KestoClient)") + tail << true << 250ull << 75ull << 98765ull;
        // The name itself holds ")" and spaces. A parser that stopped at the first ")" would take
        // "c)" for the state and read every later field one place off.
        QTest::newRow("name with spaces and parens")
            << QByteArray("4321 (a (b) c)") + tail << true << 250ull << 75ull << 98765ull;
        QTest::newRow("cut short") << QByteArray("4321 (x) S 1 2 3") << false << 0ull << 0ull << 0ull;
        // There are enough fields here; what is missing is the parentheses, without which the
        // fields cannot be located.
        QTest::newRow("no name") << QByteArray("4321 S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21")
                                 << false << 0ull << 0ull << 0ull;
        // The field count is sufficient again, so that the refusal comes from the letters where
        // numbers belong.
        QTest::newRow("not numbers") << QByteArray("1 (x) S a b c d e f g h i j k l m n o p q r s t u") << false
                                     << 0ull << 0ull << 0ull;
        QTest::newRow("empty") << QByteArray() << false << 0ull << 0ull << 0ull;
    }

    void procStat()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        unsigned long long u = 0, s = 0, st = 0;
        QCOMPARE(parseProcStat(procText(text), &u, &s, &st), ok);
        // After a refusal the outputs are not looked at. QTEST compares with the named column of
        // the current row.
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
        // A process without a VmRSS line is a failure, not a size of 0.
        QTest::newRow("no rss line") << QByteArray("Name:\tkthreadd\nThreads:\t1\n") << false << 0ull;
        QTest::newRow("bad number") << QByteArray("VmRSS:\t  x kB\n") << false << 0ull;
        // The unit is checked: 12 MB must not pass as 12 kB.
        QTest::newRow("other unit") << QByteArray("VmRSS:\t  12 MB\n") << false << 0ull;
    }

    void procStatus()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        unsigned long kb = 0;
        QCOMPARE(parseVmRssKb(procText(text), &kb), ok);
        if (ok)
            QTEST(qulonglong(kb), "kb");
    }

    void machineTicksAndShares()
    {
        CpuTicks t;
        // The first line sums up all processors. Taking "cpu0" instead would give 50 for user.
        QVERIFY(parseCpuTicks("cpu  100 20 30 400 5 0 0 0 0 0\ncpu0 50 10 15 200 2 0 0 0 0 0\n", &t));
        QCOMPARE(t.user, 100ull);
        QCOMPARE(t.nice, 20ull);
        QCOMPARE(t.system, 30ull);
        QCOMPARE(t.idle, 400ull);
        QVERIFY(!parseCpuTicks("intr 1 2 3\n", &t));

        double up = 0;
        // Uptime is the first number; the second one is ignored.
        QVERIFY(parseUptime("350.50 1000.25\n", &up));
        QCOMPARE(up, 350.5);
        QVERIFY(!parseUptime("", &up));

        // 3 s of CPU time over 10 s of life at 100 ticks per second: 30 %.
        QCOMPARE(processCpuShare(200, 100, 34000, 350.0, 100), 30.0);
        // A start at tick 35000 is 350 s, the uptime itself. The lifetime is 0, and the answer is
        // 0 instead of a division by it.
        QCOMPARE(processCpuShare(200, 100, 35000, 350.0, 100), 0.0); // no time has passed
        // A tick rate of 0 would be a divisor as well and is also answered with 0.
        QCOMPARE(processCpuShare(200, 100, 0, 350.0, 0), 0.0);
    }

    void measuresTheOwnProcess()
    {
        float cpu = -1;
        unsigned long mb = 0;
        QVERIFY(GetCpuMem(cpu, mb, int(QCoreApplication::applicationPid())));
        QVERIFY(cpu >= 0);
        QVERIFY(mb > 0);
        // Values no measurement has just produced, to show that the failing call below writes to
        // neither variable.
        cpu = 7;
        mb = 9;
        QVERIFY(!GetCpuMem(cpu, mb, -5)); // no such process
        QCOMPARE(cpu, 7.0f);
        QCOMPARE(mb, 9ul);
        const CpuTicks ticks = _get_cpu_percentage();
        QVERIFY(ticks.user + ticks.system + ticks.idle > 0);
    }

    // The measurement reads each file into a buffer of its own: a read that fails, one that runs out
    // of memory and a file the buffer cuts short all leave the caller's figures as they were, and
    // nothing escapes. Of a file longer than its buffer only its whole lines are read.
    void measurementThroughTheReads_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QByteArray>("stat");      // empty: a plain one
        QTest::addColumn<QByteArray>("statusEnd"); // the end of the status file's buffer (empty: a plain file)
        QTest::addColumn<QByteArray>("statusAfter"); // what follows it in the file
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qulonglong>("mb");
        const QByteArray none;
        // 11 bytes times 100000 is 1.1 MB, meant to make the status file outgrow the measurement's
        // buffer.
        const QByteArray longTail = QByteArray("Threads:\t9\n").repeated(100000);
        QTest::newRow("as read") << none << false << none << none << none << true << 900ull;
        QTest::newRow("stat read fails") << QByteArray("stat") << false << none << none << none << false << 0ull;
        QTest::newRow("status read fails") << QByteArray("status") << false << none << none << none << false << 0ull;
        QTest::newRow("uptime read fails") << QByteArray("uptime") << false << none << none << none << false << 0ull;
        QTest::newRow("stat read out of memory") << QByteArray("stat") << true << none << none << none << false << 0ull;
        QTest::newRow("status read out of memory") << QByteArray("status") << true << none << none << none << false
                                                   << 0ull;
        QTest::newRow("uptime read out of memory") << QByteArray("uptime") << true << none << none << none << false
                                                   << 0ull;
        // The text ends within the flags field, before the CPU times, as if the read had been
        // torn.
        QTest::newRow("stat torn") << none << false << QByteArray("4321 (KestoClient) S 1 1234 1234 0 -1 41") << none
                                   << none << false << 0ull;
        // The newline of the VmRSS line is the last byte that fits, so the line is whole and
        // counts.
        QTest::newRow("VmRSS line ends the full buffer")
            << none << false << none << QByteArray("VmRSS:\t  921600 kB\n") << longTail << true << 900ull;
        // "9216" alone would be a plausible 9 MB. Because the line has no end in the buffer it
        // must be dropped.
        QTest::newRow("VmRSS number cut by the full buffer")
            << none << false << none << QByteArray("VmRSS:\t  9216") << QByteArray("00 kB\n") + longTail << false
            << 0ull;
        QTest::newRow("VmRSS past the full buffer")
            << none << false << none << QByteArray("Threads:\t9\n") << QByteArray("VmRSS:\t  921600 kB\n") + longTail
            << false << 0ull;
    }

    void measurementThroughTheReads()
    {
        QFETCH(QByteArray, failing);
        QFETCH(bool, throws);
        QFETCH(QByteArray, stat);
        QFETCH(QByteArray, statusEnd);
        QFETCH(QByteArray, statusAfter);
        QFETCH(bool, ok);
        ProcessFiles files;
        files.failing = failing;
        files.bThrows = throws;
        if (!stat.isEmpty())
            files.stat = stat;
        long statusCapacity = 0;
        // Everything is captured by reference, so the capacity the measurement passes in can be
        // seen by the checks after the call.
        CSeams::get().readProcessFile = [&](const char* szPath, char* pBuffer, long nCapacity) {
            // A status file whose buffer ends with statusEnd, exactly.
            if (!statusEnd.isEmpty() && QByteArray(szPath).endsWith("/status")) {
                statusCapacity = nCapacity;
                const QByteArray head = "Name:\tKestoClient\nVmPeak:\t  999 kB\n";
                // Fills up to the exact capacity; the 1 is the newline behind the x's. With a
                // buffer of 4096 bytes, a head of 35 and an end of 19 bytes the fill would be
                // 4041.
                const int fill = int(nCapacity) - head.size() - statusEnd.size() - 1;
                files.status = head + QByteArray(fill, 'x') + '\n' + statusEnd + statusAfter;
            }
            return files.read(szPath, pBuffer, nCapacity);
        };
        float cpu = 7;
        unsigned long mb = 9;
        bool measured = false;
        try {
            measured = GetCpuMem(cpu, mb, 4321);
        } catch (...) {
            QFAIL("the measurement threw");
        }
        // A read that returns -1 does not stop the other two, so all three are still tried. An
        // exception may cut the sequence short, so those rows are left out.
        if (!throws)
            QCOMPARE(files.nReads, 3);
        // Proves that the file really was longer than the buffer; otherwise the row would not test
        // a cut at all.
        if (!statusEnd.isEmpty())
            QVERIFY(files.status.size() > statusCapacity);
        QCOMPARE(measured, ok);
        if (!ok) {
            QCOMPARE(cpu, 7.0f);
            QCOMPARE(mb, 9ul);
            return;
        }
        QTEST(qulonglong(mb), "mb");
        // The texts give roughly 0.9 %, so a 7 would mean that the CPU figure was not written.
        QVERIFY(cpu > 0 && cpu != 7.0f);
    }

    // The bounded read itself, on what a process file's path may name: it reads no more than its
    // buffer, and refuses at once what is not a regular file.
    void boundedRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<long>("read"); // -2: the whole of the own status file
        QTest::newRow("small file") << "small" << 4L;
        QTest::newRow("empty file") << "empty" << 0L;
        QTest::newRow("as long as the buffer") << "exact" << 64L;
        // 65 bytes give 64: a file that is too long is cut, not refused.
        QTest::newRow("one byte longer than the buffer") << "longer" << 64L;
        QTest::newRow("2 GB file") << "huge" << 64L;
        // Opening a FIFO for reading normally waits for a writer, which would hang the
        // measurement.
        QTest::newRow("FIFO") << "fifo" << -1L;
        QTest::newRow("endless device") << "device" << -1L;
        QTest::newRow("folder") << "folder" << -1L;
        QTest::newRow("nothing there") << "missing" << -1L;
        QTest::newRow("the own status") << "own" << -2L;
    }

    void boundedRead()
    {
        QFETCH(QString, kind);
        QFETCH(long, read);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("file"));
        QByteArray content;
        std::unique_ptr<KestoTest::FifoWatch> fifo;
        long capacity = 64;
        // Writes the data and then sets the file's length. For "huge" this stretches 4 bytes to 2
        // GB without writing them; the added part reads as zeros.
        auto write = [&](const QByteArray& data, qint64 size) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.resize(size);
        };
        if (kind == "small")
            content = "abc\n";
        else if (kind == "exact")
            content = QByteArray(64, 'a');
        else if (kind == "longer")
            content = QByteArray(64, 'a') + 'b';
        if (kind == "small" || kind == "empty" || kind == "exact" || kind == "longer")
            QVERIFY(write(content, content.size()));
        else if (kind == "huge")
            QVERIFY(write("head", qint64(2) << 30));
        else if (kind == "fifo")
            fifo.reset(new KestoTest::FifoWatch(path));
        else if (kind == "device")
            path = QStringLiteral("/dev/zero");
        else if (kind == "folder")
            path = dir.path();
        else if (kind == "own") {
            // A real process file, read first through QFile for comparison. The larger buffer has
            // to hold it whole, which the check below makes sure of.
            path = QStringLiteral("/proc/%1/status").arg(QCoreApplication::applicationPid());
            QFile own(path);
            QVERIFY(own.open(QIODevice::ReadOnly));
            content = own.readAll();
            capacity = 65536;
            QVERIFY(content.size() < capacity);
        }
        if (fifo)
            QVERIFY(fifo->isMade());
        QByteArray buffer(int(capacity), '\0');
        QElapsedTimer clock;
        // Started right before the read, so that making the file is not timed. A second is ample
        // for the small buffer but not for a read that waits.
        clock.start();
        const long got = readBoundedFile(QFile::encodeName(path).constData(), buffer.data(), capacity);
        QVERIFY(clock.elapsed() < 1000);
        if (fifo)
            QVERIFY(!fifo->blocked());
        if (read == -2) {
            // The figures change between two reads; the names of the lines do not.
            QVERIFY(got > 0);
            const QByteArray shown = buffer.left(int(got));
            QCOMPARE(shown.count('\n'), content.count('\n'));
            QVERIFY(shown.startsWith(content.left(content.indexOf('\n'))));
            return;
        }
        QCOMPARE(got, read);
        // The 2 GB file shows its 4 written bytes and 60 of the zeros behind them.
        if (got > 0)
            QCOMPARE(buffer.left(int(got)), kind == "huge" ? QByteArray("head") + QByteArray(60, '\0') : content.left(int(got)));
    }

    // The measurement asks for no memory: a process short of it measures as any other.
    void measuringAllocatesNothing()
    {
        float cpu = 0;
        unsigned long mb = 0;
        bool ok = false;
        const int pid = int(QCoreApplication::applicationPid());
        // The process ID is fetched beforehand and the results are stored outside the lambda, so
        // that nothing but the measurement is counted.
        const int allocations = allocationsOf([&] { ok = GetCpuMem(cpu, mb, pid); });
        if (allocations < 0)
            QSKIP("allocations are counted in the sanitizer build only");
        // A measurement that gave up early would allocate nothing either, so success is checked
        // before the count.
        QVERIFY(ok);
        QVERIFY(mb > 0);
        QCOMPARE(allocations, 0);
        CpuTicks ticks;
        QCOMPARE(allocationsOf([&] { ticks = _get_cpu_percentage(); }), 0);
        QVERIFY(ticks.user + ticks.system + ticks.idle > 0);
    }

    // While the reads fail (for want of memory here) the strip keeps showing its last figures and
    // goes on measuring; the live view's memory reading is 0 meanwhile. So it does when memory runs
    // out elsewhere in its refresh. Once memory is back the strip shows the new figures.
    void stripKeepsItsFiguresWhileReadsFail()
    {
        // Declared before the strip and so destroyed after it, as the strip's refreshes read
        // through a reference to it.
        ProcessFiles files;
        CSeams::get().readProcessFile = [&files](const char* szPath, char* pBuffer, long nCapacity) {
            return files.read(szPath, pBuffer, nCapacity);
        };
        CSystemState strip;
        auto* cpu = strip.findChild<QLabel*>("cpuValue");
        auto* mem = strip.findChild<QLabel*>("memValue");
        QVERIFY(cpu && mem);
        // The wait runs the event loop, which lets the strip's own refresh happen. 921600 kB /
        // 1024 gives the 900.
        QTRY_COMPARE_WITH_TIMEOUT(mem->text(), QStringLiteral("900 Mb"), 5000);
        const QString shownCpu = cpu->text();
        QVERIFY(shownCpu.endsWith(QStringLiteral(" %")));
        QCOMPARE(mem->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        files.failing = "status";
        files.bThrows = true;
        // The size changes to 100 MB while the reads fail. A strip that still took the new text
        // would show it.
        files.status.replace("921600", "102400");
        files.nReads = 0;
        // Two refreshes of three reads each.
        QTRY_VERIFY_WITH_TIMEOUT(files.nReads >= 6, 5000);
        QCOMPARE(mem->text(), QStringLiteral("900 Mb"));
        QCOMPARE(cpu->text(), shownCpu);
        // The live reading measures anew instead of repeating the label, so it reports the failure
        // as 0.
        QCOMPARE(CSystemState::getMemoryStatus(), 0ul);

        // Memory that runs out anywhere in a refresh leaves the figures as they were too.
        files.failing.clear();
        int outOfMemory = 0;
        // The file reads work again from here; now the measurement as a whole throws.
        CSeams::get().measureProcess = [&outOfMemory](float&, unsigned long&, int) -> bool {
            ++outOfMemory;
            throw std::bad_alloc();
        };
        // The second call shows that the first exception did not stop the refreshes.
        QTRY_VERIFY_WITH_TIMEOUT(outOfMemory >= 2, 5000);
        QCOMPARE(mem->text(), QStringLiteral("900 Mb"));
        QCOMPARE(cpu->text(), shownCpu);

        // Only the measurement is restored. The fake files stay in place, so the strip now reads
        // 102400 kB, which is 100 MB, and turns black again.
        CSeams::restore(&CSeams::measureProcess);
        QTRY_COMPARE_WITH_TIMEOUT(mem->text(), QStringLiteral("100 Mb"), 5000);
        QCOMPARE(mem->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(CSystemState::getMemoryStatus(), 100ul);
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
        // Building the strip shows no figures; they come with the first refresh.
        QVERIFY(cpu->text().isEmpty());
        QVERIFY(strip.findChild<QLabel*>("allCpuValue")->isHidden());
        QVERIFY(strip.findChild<QLabel*>("allCpuCaption")->isHidden());

        QTRY_COMPARE_WITH_TIMEOUT(mem->text(), QStringLiteral("899 Mb"), 5000);
        // As a float 12.345 is slightly larger than written, about 12.3450003, so two decimals
        // round up to 12.35.
        QCOMPARE(cpu->text(), QStringLiteral("12.35 %"));
        QCOMPARE(mem->palette().color(QPalette::WindowText), QColor(0, 0, 0));

        // One more than the black 899: the red colour starts at 900 exactly.
        s_mb = 900;
        QTRY_COMPARE_WITH_TIMEOUT(mem->text(), QStringLiteral("900 Mb"), 5000);
        QCOMPARE(mem->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(CSystemState::getMemoryStatus(), 900ul);

        // A CPU share of exactly 0 or a failed measurement keeps the last figures.
        s_cpu = 0.0f;
        s_mb = 10;
        // The wait has to span a refresh, or the unchanged label would prove nothing. A refresh
        // that took the figures would show 10.
        QTest::qWait(1500);
        QCOMPARE(mem->text(), QStringLiteral("900 Mb"));
        s_ok = false;
        QCOMPARE(CSystemState::getMemoryStatus(), 0ul);
    }
};

// The include of the generated moc file below is needed because a Q_OBJECT class is defined in
// this .cpp; without it the class's meta-object would be missing at link time.
KESTO_TEST(TestStatusStrip)
#include "tst_statusstrip.moc"
