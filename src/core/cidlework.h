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
    // Tasks not run yet.
    static int pendingCount();
};
