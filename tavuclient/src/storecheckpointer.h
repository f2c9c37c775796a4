// Keeps the state database's write-ahead journal small: a thread of its own, with a connection of its
// own, copies the journal back into the store (a checkpoint) as soon as the saves have written a
// megabyte into it, so that the next save starts the journal again from its beginning. A save on
// the caller's thread does not wait for that copy; only when the journal has grown to its ceiling
// anyway (saves faster than the copies, one after the other) does the save that reached it wait for
// one copy, which then leaves the journal whole in the store.
#pragma once

#include <sqlite3.h>

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tavusim {

class StoreCheckpointer
{
public:
    // The journal pages (of 4 kB) that wake the copy, and the ceiling at which a save waits for it.
    static constexpr int kWakePages = 256;
    static constexpr int kCeilingPages = 1024;
    // The size the journal file is cut back to when it starts again after having grown past it.
    static constexpr long long kJournalLimitBytes = 4LL * 1024 * 1024;

    StoreCheckpointer() = default;
    ~StoreCheckpointer();
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

    // Watches the journal of a store the connection `writer` has opened in WAL mode (at `path`):
    // opens its own connection and starts its thread, in place of SQLite's own copy at a commit.
    // False when its connection could not read the store: the writer then keeps SQLite's own copy.
    // Either way the writer cuts the journal back to kJournalLimitBytes when it starts again.
    bool start(sqlite3* writer, const QString& path);
    // Stops the thread and closes its connection; the writer's connection folds in what is left of
    // the journal when it closes.
    void stop();

private:
    static int journalWritten(void* self, sqlite3* db, const char* name, int pages);
    void written(int pages);
    void run();

    sqlite3* m_writer = nullptr;
    sqlite3* m_db = nullptr;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_copied;
    bool m_due = false;
    bool m_stopping = false;
    std::uint64_t m_passesStarted = 0;
    std::uint64_t m_passesDone = 0;
};

} // namespace tavusim
