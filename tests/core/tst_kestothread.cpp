/*
 * Checks the life cycle of CKestoThread: a procedure and its argument are set, start() runs them
 * once, and wait() or the destructor sees the end. The procedures are plain functions or lambdas
 * without captures, so they report through static atomics, which each test resets before use. A
 * procedure may only be set while the thread is not running.
 */
#include "testregistry.h"

#include "core/mythread.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <atomic>

namespace {
std::atomic<int> s_runs{0};
std::atomic<void*> s_data{nullptr};

unsigned long countRun(void* data)
{
    // The argument is stored before the count rises, so a reader that sees the new count also
    // finds the new pointer.
    s_data = data;
    ++s_runs;
    return 0;
}
} // namespace

class TestKestoThread : public QObject
{
    Q_OBJECT

private slots:
    void withoutProcedureEndsAtOnce()
    {
        CKestoThread thread;
        thread.start();
        QVERIFY(thread.wait(kWaitMs));
    }

    void runsTheProcedureOncePerStart()
    {
        s_runs = 0;
        int data = 0;
        CKestoThread thread;
        thread.SetThreadProcess(&countRun, &data);
        thread.start();
        QVERIFY(thread.wait(kWaitMs));
        QCOMPARE(s_runs.load(), 1);
        QCOMPARE(s_data.load(), static_cast<void*>(&data));
        thread.start();
        QVERIFY(thread.wait(kWaitMs));
        QCOMPARE(s_runs.load(), 2);
    }

    void destructorWaitsForTheProcedure()
    {
        // Static, because a lambda passed as a plain function pointer cannot capture locals.
        static std::atomic<bool> stop{false};
        static std::atomic<bool> returned{false};
        stop = false;
        returned = false;
        {
            CKestoThread thread;
            thread.SetThreadProcess(
                [](void*) -> unsigned long {
                    while (!stop)
                        CKestoThread::mySleep(5);
                    returned = true;
                    return 0;
                },
                nullptr);
            thread.start();
            // The procedure may end only from here on, so returned can be relied on to be true
            // after the block only if the destructor waited.
            stop = true;
        }
        QVERIFY(returned.load());
    }

    // A procedure is never replaced while the thread runs it (the worker reads it as it starts): the
    // call is refused and the next start runs the procedure given before.
    void procedureKeptWhileRunning()
    {
        static std::atomic<bool> stop{false};
        stop = false;
        s_runs = 0;
        int data = 0;
        CKestoThread thread;
        thread.SetThreadProcess(
            [](void*) -> unsigned long {
                while (!stop)
                    CKestoThread::mySleep(2);
                return 0;
            },
            nullptr);
        thread.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused while the thread runs"));
        thread.SetThreadProcess(&countRun, &data);
        stop = true;
        QVERIFY(thread.wait(kWaitMs));
        QCOMPARE(s_runs.load(), 0);
        // Without this reset the old procedure would return at once. It loops again during the 20
        // ms below, time in which a wrongly accepted countRun would have raised the count.
        stop = false;
        thread.start();
        QTest::qWait(20);
        QCOMPARE(s_runs.load(), 0);
        stop = true;
        QVERIFY(thread.wait(kWaitMs));
        // Once it has ended, a new procedure is taken.
        thread.SetThreadProcess(&countRun, &data);
        thread.start();
        QVERIFY(thread.wait(kWaitMs));
        QCOMPARE(s_runs.load(), 1);
        QCOMPARE(s_data.load(), static_cast<void*>(&data));
    }

    void sleeps()
    {
        QElapsedTimer t;
        t.start();
        CKestoThread::mySleep(0);
        // Zero and negative times must return without a noticeable wait.
        CKestoThread::mySleep(-3);
        QVERIFY(t.elapsed() < 50);
        CKestoThread::mySleep(30);
        // One millisecond of slack, as elapsed() counts whole milliseconds.
        QVERIFY(t.elapsed() >= 29);
    }
};

KESTO_TEST(TestKestoThread)
#include "tst_kestothread.moc"
