#include "testregistry.h"

#include "core/cpagethreads.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// A thread that runs until it is asked to stop (or, without a way to be asked, until released).
class PageThreadsWorker : public QThread
{
public:
    std::atomic<bool> stop{false};
    QSemaphore started;

protected:
    void run() override
    {
        started.release();
        while (!stop)
            msleep(2);
        msleep(20); // winding down takes a moment: stopAll must wait for it
    }
};

} // namespace

// The page threads that shutdown stops: each running one is asked once and waited for, threads that
// do not run or are gone are left alone, and adding a thread again replaces its way to stop.
class TestPageThreads : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(CPageThreads::count(), 0); }

    void stopsTheRunningOnes()
    {
        PageThreadsWorker running;
        PageThreadsWorker idle;
        PageThreadsWorker released; // no way to ask it: only waited for
        int runningAsked = 0;
        int idleAsked = 0;
        CPageThreads::add(&running, [&] {
            ++runningAsked;
            running.stop = true;
        });
        CPageThreads::add(&idle, [&] { ++idleAsked; });
        CPageThreads::add(&released, {});
        CPageThreads::add(nullptr, [] {});
        QCOMPARE(CPageThreads::count(), 3);
        running.start();
        released.start();
        running.started.acquire();
        released.started.acquire();
        released.stop = true;

        QCOMPARE(CPageThreads::stopAll(), 2);
        QCOMPARE(runningAsked, 1);
        QCOMPARE(idleAsked, 0);
        QVERIFY(running.isFinished());
        QVERIFY(released.isFinished());
        QCOMPARE(CPageThreads::stopAll(), 0);
        QCOMPARE(runningAsked, 1);
    }

    void addingAgainReplacesTheWayToStop()
    {
        PageThreadsWorker worker;
        int first = 0;
        int second = 0;
        CPageThreads::add(&worker, [&] { ++first; });
        CPageThreads::add(&worker, [&] {
            ++second;
            worker.stop = true;
        });
        QCOMPARE(CPageThreads::count(), 1);
        worker.start();
        worker.started.acquire();
        QCOMPARE(CPageThreads::stopAll(), 1);
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        QVERIFY(worker.isFinished());
    }

    // A thread destroyed before shutdown is forgotten, whichever place it had in the list.
    void destroyedThreadsAreForgotten()
    {
        auto first = std::make_unique<PageThreadsWorker>();
        auto middle = std::make_unique<PageThreadsWorker>();
        auto last = std::make_unique<PageThreadsWorker>();
        CPageThreads::add(first.get(), {});
        CPageThreads::add(middle.get(), {});
        CPageThreads::add(last.get(), {});
        middle.reset();
        QCOMPARE(CPageThreads::count(), 2);
        first.reset();
        last.reset();
        QCOMPARE(CPageThreads::count(), 0);
        QCOMPARE(CPageThreads::stopAll(), 0);
    }
};

KESTO_TEST(TestPageThreads)
#include "tst_pagethreads.moc"
