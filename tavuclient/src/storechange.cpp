/*
 * Runs a change's queued steps in order under the store's lock, stopping at the first that fails,
 * then its queued acts once the lock is released. A thread-local pointer to the change whose steps
 * are running lets a commit made inside a step join that change: its writes go into a savepoint,
 * its acts into the outer queue.
 */
#include "storechange.h"

#include "simcore.h"

#include <QtGlobal>

#include <mutex>

namespace tavusim {

StoreChange& StoreChange::keep(std::function<bool(sqlite3*)> step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

StoreChange& StoreChange::then(std::function<void()> act)
{
    m_acts.push_back(std::move(act));
    return *this;
}

namespace {
// The change this thread is keeping: a change committed inside it becomes part of it.
thread_local StoreChange* t_open = nullptr;
} // namespace

bool StoreChange::commit()
{
    Core& core = Core::instance();
    StoreChange* const outer = t_open;
    {
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        sqlite3* db = core.db();
        if (!db)
            return false;
        const bool nested = outer != nullptr || !sqlite3_get_autocommit(db);
        // BEGIN IMMEDIATE claims the write lock at once, so a store held by another connection
        // fails here, before a step has run.
        if (!execSql(db, nested ? "SAVEPOINT store_change" : "BEGIN IMMEDIATE")) {
            qWarning("tavuclient: a change could not be kept: %s", sqlite3_errmsg(db));
            return false;
        }
        t_open = this;
        bool ok = true;
        for (const auto& step : m_steps) {
            ok = step(db);
            if (!ok)
                break;
        }
        // Restored on success and failure alike, before the acts run, so that a change they commit
        // is not taken for a nested one.
        t_open = outer;
        if (ok)
            ok = execSql(db, nested ? "RELEASE store_change" : "COMMIT");
        if (!ok) {
            // Logged before the rollback, whose own statements would replace the connection's
            // error message.
            qWarning("tavuclient: a change could not be kept: %s", sqlite3_errmsg(db));
            if (nested) {
                execSql(db, "ROLLBACK TO store_change");
                // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE removes it.
                execSql(db, "RELEASE store_change");
            } else {
                execSql(db, "ROLLBACK");
            }
            return false;
        }
    }
    // Inside another change, what follows waits for that one to be kept.
    if (outer) {
        // If the outer change fails later, these acts never run.
        for (auto& act : m_acts)
            outer->m_acts.push_back(std::move(act));
        return true;
    }
    for (const auto& act : m_acts)
        act();
    return true;
}

} // namespace tavusim
