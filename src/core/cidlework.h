#pragma once

#include <functional>

// Work the client does while the operator looks at the started client: once started (when the main
// window is first on screen), the added tasks run on the GUI thread one per pass of the event loop,
// in the order they were added, so that the operator's input is never held up for long. What the
// first use of a page would otherwise wait for (the GL driver, its pictures) is done before.
class CIdleWork
{
public:
    using Task = std::function<void()>;

    // Adds a task; it runs once, after start(). A task may add further tasks.
    static void add(Task task);
    // Starts running the tasks added so far and those added later. Calls after the first do nothing.
    static void start();
    static bool isStarted();
    // Holds the tasks back until release(), also when the work was started: the start-up holds them
    // from showing the main window (whose first paint starts the work) until it has done its own steps
    // and enters its event loop. The GL driver preload, one of the tasks, keeps the dynamic loader
    // while it loads the driver, and a thread the start-up made meanwhile (or a library it loaded)
    // would keep the GUI thread waiting for it.
    static void hold();
    static void release();
    // Tasks not run yet.
    static int pendingCount();
};
