#include "core/cidlework.h"
#include "core/kestologging.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>

namespace {

struct IdleWorkQueue {
    std::deque<CIdleWork::Task> tasks;
    bool started = false;
    bool held = false;
    bool scheduled = false;
};

// Made on first use: tasks are added while the libraries load, before any other static is ready.
IdleWorkQueue& idleWorkQueue()
{
    static IdleWorkQueue queue;
    return queue;
}

void runNextIdleTask();

// Asks the event loop's next pass for the next task, once.
void scheduleIdleWork()
{
    IdleWorkQueue& queue = idleWorkQueue();
    if (!queue.started || queue.held || queue.scheduled || queue.tasks.empty() || !QCoreApplication::instance())
        return;
    queue.scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), &runNextIdleTask);
}

void runNextIdleTask()
{
    IdleWorkQueue& queue = idleWorkQueue();
    queue.scheduled = false;
    // Held after this pass was asked for: the task waits for the release.
    if (queue.tasks.empty() || queue.held)
        return;
    CIdleWork::Task task = std::move(queue.tasks.front());
    queue.tasks.pop_front();
    task();
    if (queue.tasks.empty())
        qCDebug(lcApp) << "idle work done";
    scheduleIdleWork();
}

} // namespace

void CIdleWork::add(Task task)
{
    if (!task)
        return;
    idleWorkQueue().tasks.push_back(std::move(task));
    scheduleIdleWork();
}

void CIdleWork::start()
{
    IdleWorkQueue& queue = idleWorkQueue();
    if (queue.started)
        return;
    queue.started = true;
    scheduleIdleWork();
}

void CIdleWork::hold()
{
    idleWorkQueue().held = true;
}

void CIdleWork::release()
{
    IdleWorkQueue& queue = idleWorkQueue();
    // Marks when the start-up has done its own steps and hands the GUI thread to the idle work.
    if (queue.held)
        qCDebug(lcApp) << "idle work released";
    queue.held = false;
    scheduleIdleWork();
}

bool CIdleWork::isStarted()
{
    return idleWorkQueue().started;
}

int CIdleWork::pendingCount()
{
    return int(idleWorkQueue().tasks.size());
}
