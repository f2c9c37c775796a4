#pragma once

#include <functional>

class QThread;

// The threads that pages own (exports, copies, appliers, polls), known in one place so that shutdown
// and log-out can stop them all before the bridge and the log manager go: each is first asked to
// stop, then waited for. The pages themselves are destroyed later, in their own order.
//
// A page adds its thread when it starts it; a thread is forgotten when it is destroyed. GUI thread
// only.
class CPageThreads
{
public:
    CPageThreads() = delete;

    // Registers a thread with the way to ask it to stop (empty when it cannot be asked and is only
    // waited for). Adding a thread again replaces its way to stop.
    static void add(QThread* pThread, std::function<void()> cancel);
    // Asks every registered thread that runs to stop, then waits for each to end. Returns the number
    // of threads that were running.
    static int stopAll();
    // Registered threads that still exist (for tests).
    static int count();
    // Registered threads that are running (for tests).
    static int running();
};
