/*
 * Keeps one process-wide list of threads, each paired with a callback that asks it to stop. The
 * list does not own the threads: it holds weak pointers, and registering, stopping and counting
 * first prune the entries whose thread is gone, so no thread has to unregister. The list has no
 * lock.
 */
#include "core/cpagethreads.h"

#include <QList>
#include <QPointer>
#include <QThread>

#include <utility>

namespace {

struct PageThreadEntry {
    QPointer<QThread> thread;
    std::function<void()> cancel;
};

QList<PageThreadEntry>& pageThreadList()
{
    static QList<PageThreadEntry> list;
    return list;
}

// Drops the entries of threads that were destroyed.
void prunePageThreads()
{
    QList<PageThreadEntry>& list = pageThreadList();
    // Walks backwards, so that a removal does not shift the entries still to be visited.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (!list.at(i).thread)
            list.removeAt(i);
    }
}

} // namespace

void CPageThreads::add(QThread* pThread, std::function<void()> cancel)
{
    if (!pThread)
        return;
    prunePageThreads();
    for (PageThreadEntry& entry : pageThreadList()) {
        if (entry.thread == pThread) {
            entry.cancel = std::move(cancel);
            return;
        }
    }
    pageThreadList().append(PageThreadEntry{pThread, std::move(cancel)});
}

int CPageThreads::stopAll()
{
    prunePageThreads();
    // All are asked first, so that they wind down together; then each is waited for.
    const QList<PageThreadEntry> entries = pageThreadList();
    int running = 0;
    // Loops over the copy, so a callback that registers a thread cannot change the list under it.
    for (const PageThreadEntry& entry : entries) {
        if (entry.thread && entry.thread->isRunning()) {
            ++running;
            if (entry.cancel)
                entry.cancel();
        }
    }
    // The pointer is tested again because a callback may have destroyed its thread; wait() returns
    // at once for a finished one.
    for (const PageThreadEntry& entry : entries) {
        if (entry.thread)
            entry.thread->wait();
    }
    return running;
}

int CPageThreads::count()
{
    prunePageThreads();
    return pageThreadList().size();
}

int CPageThreads::running()
{
    prunePageThreads();
    int n = 0;
    for (const PageThreadEntry& entry : pageThreadList())
        n += entry.thread && entry.thread->isRunning() ? 1 : 0;
    return n;
}
