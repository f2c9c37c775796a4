#include "storecheckpointer.h"

#include <QFile>
#include <QtGlobal>

namespace tavusim {

StoreCheckpointer::~StoreCheckpointer()
{
    stop();
}

bool StoreCheckpointer::start(sqlite3* writer, const QString& path)
{
    stop();
    if (!writer)
        return false;
    // A journal that grew past the limit (one large change) is cut back when it starts again, whoever
    // copied it back.
    const QByteArray limit = "PRAGMA journal_size_limit=" + QByteArray::number(kJournalLimitBytes);
    sqlite3_exec(writer, limit.constData(), nullptr, nullptr, nullptr);
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        qWarning("tavuclient: the store's journal cannot be copied back: %s", sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    // A connection knows the journal only once it has read the store: before that a checkpoint
    // answers that there is none and copies nothing.
    sqlite3_busy_timeout(m_db, 2000);
    if (sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr)
        != SQLITE_OK) {
        qWarning("tavuclient: the store's journal cannot be copied back: %s", sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    m_writer = writer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
        m_due = false;
    }
    m_thread = std::thread([this] { run(); });
    // The hook replaces SQLite's own copy at a commit (its automatic checkpoint).
    sqlite3_wal_hook(writer, &StoreCheckpointer::journalWritten, this);
    return true;
}

void StoreCheckpointer::stop()
{
    if (m_writer) {
        sqlite3_wal_hook(m_writer, nullptr, nullptr);
        m_writer = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_copied.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

int StoreCheckpointer::journalWritten(void* self, sqlite3*, const char*, int pages)
{
    static_cast<StoreCheckpointer*>(self)->written(pages);
    return SQLITE_OK;
}

void StoreCheckpointer::written(int pages)
{
    if (pages < kWakePages)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopping)
        return;
    m_due = true;
    m_wake.notify_one();
    if (pages < kCeilingPages)
        return;
    // The copies fell behind the saves: this save waits for the next copy, which finds no save
    // writing meanwhile (they wait for this one) and leaves the journal whole in the store.
    const std::uint64_t next = m_passesStarted + 1;
    m_copied.wait(lock, [this, next] { return m_stopping || m_passesDone >= next; });
}

void StoreCheckpointer::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_due || m_stopping; });
        if (m_stopping)
            return;
        m_due = false;
        ++m_passesStarted;
        lock.unlock();
        int pages = 0;
        int copied = 0;
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied);
        lock.lock();
        ++m_passesDone;
        m_copied.notify_all();
    }
}

} // namespace tavusim
