/*
 * Holds the shared machinery of the simulated client: the SQLite store with its statement wrapper,
 * the ordered start and stop of the call families, and one callback thread that works through a
 * queue of timed tasks. Calls post tasks or messages; run() takes the earliest one that is due and
 * runs it without the queue lock, and messages reach the client's callback through deliver().
 * Separate mutexes guard the queue, the store and the test controls (fixed results, recorded
 * calls, clock and paths). init() opens the store and the queue before it starts the families, and
 * the thread comes last; uninit() stops the families first, then the thread, then the store.
 */
#include "simcore.h"

#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace tavusim {

// Task due times use the steady clock, so neither a change of the system time nor setClock() moves
// them.
std::int64_t monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---------------------------------------------------------------------------------------------
// Statement
// ---------------------------------------------------------------------------------------------
Statement::Statement(sqlite3* db, const char* sql)
{
    // A statement that cannot be prepared stays null. The methods below check for that: binding
    // does nothing, step() and exec() return false, and the column readers give 0 or an empty
    // array.
    if (!db || sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        qWarning("tavuclient: cannot prepare \"%s\": %s", sql, db ? sqlite3_errmsg(db) : "no database");
        m_stmt = nullptr;
    }
}

Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

// Parameters count from 1, while the columns of integer(), text() and blob() count from 0.
// Returning the statement lets the binds be chained.
Statement& Statement::bind(int index, long long value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

Statement& Statement::bind(int index, const QByteArray& value)
{
    // SQLITE_TRANSIENT has SQLite copy the bytes at once, so a temporary such as path.toUtf8() may
    // be gone before the step. A null QByteArray is stored as empty text, not as NULL.
    if (m_stmt)
        sqlite3_bind_text(m_stmt, index, value.constData(), value.size(), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindBlob(int index, const void* data, int size)
{
    if (m_stmt)
        sqlite3_bind_blob(m_stmt, index, data, size, SQLITE_TRANSIENT);
    return *this;
}

// False means the end of the rows as well as an error; the code kept in m_rc tells them apart
// afterwards.
bool Statement::step()
{
    if (!m_stmt)
        return false;
    m_rc = sqlite3_step(m_stmt);
    return m_rc == SQLITE_ROW;
}

bool Statement::exec()
{
    if (!m_stmt)
        return false;
    // Rows are passed over unread, so that a statement that returns some still runs to its end.
    while ((m_rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
    }
    if (m_rc != SQLITE_DONE)
        qWarning("tavuclient: statement failed: %s", sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    return m_rc == SQLITE_DONE;
}

long long Statement::integer(int column) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

QByteArray Statement::text(int column) const
{
    if (!m_stmt)
        return QByteArray();
    // The text is fetched before its length, because sqlite3_column_bytes counts the bytes of the
    // form last converted to. NULL comes back as an empty array that is not null, whereas blob()
    // returns a null array for it.
    const unsigned char* p = sqlite3_column_text(m_stmt, column);
    return p ? QByteArray(reinterpret_cast<const char*>(p), sqlite3_column_bytes(m_stmt, column)) : QByteArray("");
}

QByteArray Statement::blob(int column) const
{
    if (!m_stmt)
        return QByteArray();
    const void* p = sqlite3_column_blob(m_stmt, column);
    return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(m_stmt, column)) : QByteArray();
}

bool execSql(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs the steps as one change: they are committed together, or rolled back when they return false
// or the commit fails. SQLite does not nest BEGIN, so the steps must not open a transaction of
// their own. `unchanged` is the text that starts the warnings.
bool inWriteTransaction(sqlite3* db, const char* unchanged, const std::function<bool()>& steps)
{
    // IMMEDIATE takes the write lock here, so a store that another connection is writing to fails
    // before any step has run.
    if (!execSql(db, "BEGIN IMMEDIATE")) {
        qWarning("tavuclient: %s: %s", unchanged, sqlite3_errmsg(db));
        return false;
    }
    if (steps() && execSql(db, "COMMIT"))
        return true;
    // The message is read before the ROLLBACK, which would replace it with its own outcome.
    qWarning("tavuclient: %s: %s", unchanged, sqlite3_errmsg(db));
    execSql(db, "ROLLBACK");
    // The result of ROLLBACK says little, since it also fails when SQLite has already rolled back
    // by itself. Autocommit being on again is what shows that no transaction is left open.
    if (!sqlite3_get_autocommit(db))
        qWarning("tavuclient: %s: the transaction could not be rolled back", unchanged);
    return false;
}

int storeTable(sqlite3* db, const char* name)
{
    Statement q(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    q.bind(1, QByteArray(name));
    if (q.step())
        return 1;
    // Returns 1 for a table that exists, 0 for one that does not and -1 when the look-up failed,
    // so that a busy store is not taken for one without the table.
    return q.finished() ? 0 : -1;
}

// Rebuilds a table with the values of one column replaced through temp.entry_keys (entry to key),
// which the caller fills first. The names go into the SQL unquoted, so they must be plain
// identifiers. A failure midway leaves the earlier steps done; only a transaction around the call
// undoes them.
bool rekeyTable(sqlite3* db, const char* table, const char* column)
{
    QByteArray definition;
    {
        // The braces end this statement, and the one below, before the table is altered: SQLite
        // refuses to drop a table that an unfinished statement still reads.
        Statement q(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1");
        q.bind(1, QByteArray(table));
        // A table that does not exist has nothing to convert and counts as success; only a failed
        // look-up returns false.
        if (!q.step())
            return q.finished();
        definition = q.text(0);
    }
    QList<QByteArray> columns;
    {
        Statement q(db, (QByteArray("PRAGMA table_info(") + table + ")").constData());
        while (q.step())
            columns << q.text(1);
        if (!q.finished() || !columns.contains(QByteArray(column)))
            return false;
    }
    QList<QByteArray> picked;
    // For a table t with the columns device and value, keyed by device, this picks "k.key,
    // o.value", which the insert below reads into t(device, value).
    for (const QByteArray& c : columns)
        picked << (c == column ? QByteArray("k.key") : "o." + c);
    const QByteArray old = QByteArray(table) + "_by_entry";
    // The new table is made from the definition read before the rename, so it keeps its types and
    // constraints. Rows whose entry has no key drop out in the join. Where two entries lead to the
    // same key and the column is unique, REPLACE keeps the row with the higher rowid, because the
    // rows are copied in rowid order.
    return execSql(db, ("ALTER TABLE " + QByteArray(table) + " RENAME TO " + old).constData())
           && execSql(db, definition.constData())
           && execSql(db, ("INSERT OR REPLACE INTO " + QByteArray(table) + "(" + columns.join(", ") + ") SELECT "
                           + picked.join(", ") + " FROM " + old + " o JOIN temp.entry_keys k ON k.entry = o." + column
                           + " ORDER BY o.rowid")
                              .constData())
           && execSql(db, ("DROP TABLE " + old).constData());
}

// The statement must take the device as its first parameter and the value as its second. A failure
// is only logged, and the caller is not told.
void storeDeviceNumber(const char* sql, long lDeviceID, long long value)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), sql).bind(1, static_cast<long long>(lDeviceID)).bind(2, value).exec();
}

// ---------------------------------------------------------------------------------------------
// Families
// ---------------------------------------------------------------------------------------------
namespace {
// The order in which the families start (and, reversed, stop): each after the state it reads at
// its start. The site first (which devices answer), then the client's users and the added devices,
// the takeover of a store that kept the devices' state under the client's entries (by the devices
// and the site), the alarm timer, then the families that read records as they start.
const char* const kFamilyOrder[] = {
    "site",
    "client users",
    "devices",
    "device state takeover",
    "alarm timer",
    "configuration records",
    "device accounts",
    "channel modes",
    "configuration",
    "local records",
    "alarm outputs",
    "configuration imports",
    "device clocks",
    "disks",
    "diagnostic streams",
    "record history",
    "device logs",
    "automatic maintenance",
    "pictures",
    "camera places",
    "views",
    "tours",
    "video",
    "record plans",
    "alarm settings",
    "window tools",
    "playback",
    "downloads",
};

// The name is matched by its text against kFamilyOrder; the pointer is stored without a copy, so
// it must stay valid. A null start or stop means that there is nothing to do at that point.
struct Family {
    const char* name;
    void (*start)();
    void (*stop)();
};
// A static inside the function is built at its first use, so a registrar that runs during static
// initialisation finds the list ready whatever order the source files are initialised in.
std::vector<Family>& families()
{
    static std::vector<Family> list;
    return list;
}

// The registered families in the list's order; a family the list does not name is a fault of the
// build, told once and started last.
std::vector<Family> orderedFamilies()
{
    std::vector<Family> out;
    std::vector<Family> left = families();
    // A listed name that no family registered is passed over. Only the first family of a name is
    // taken here; a second one of the same name stays in `left` and starts last.
    for (const char* name : kFamilyOrder) {
        for (auto it = left.begin(); it != left.end(); ++it) {
            if (std::strcmp(it->name, name) == 0) {
                out.push_back(*it);
                left.erase(it);
                break;
            }
        }
    }
    for (const Family& f : left) {
        qWarning("tavuclient: the family \"%s\" is not in the start order", f.name);
        out.push_back(f);
    }
    return out;
}
} // namespace

FamilyRegistrar::FamilyRegistrar(const char* name, void (*start)(), void (*stop)())
{
    families().push_back({name, start, stop});
}

void familiesStart()
{
    for (const Family& f : orderedFamilies())
        if (f.start)
            f.start();
}

// Stops in the exact reverse of the start, so a family stops before those whose state it read when
// it started.
void familiesStop()
{
    std::vector<Family> list = orderedFamilies();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->stop)
            it->stop();
}

// ---------------------------------------------------------------------------------------------
// Core
// ---------------------------------------------------------------------------------------------
Core& Core::instance()
{
    static Core core;
    return core;
}

int Core::init(fTavuMsgCallBack fn, void* user)
{
    // A second init() succeeds without effect: the callback and user pointer of the first one stay
    // until uninit().
    if (m_initialised.load())
        return Tavu_Result_Success;
    m_callback.store(fn);
    m_user.store(user);

    QString dir = dataDir();
    QDir().mkpath(dir);
    QString dbPath = QDir(dir).filePath(QStringLiteral("tavuclient.db"));
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &m_db) != SQLITE_OK) {
        qWarning("tavuclient: cannot open %s", qPrintable(dbPath));
        // sqlite3_open usually hands out a handle even when it fails, and that handle must be
        // closed too. init() then goes on without a store, and the statements fail one by one with
        // a warning.
        sqlite3_close(m_db);
        m_db = nullptr;
    } else {
        // The store holds device logins: only this user may read it (SQLite gives its journal files the
        // database file's permissions).
        QFile::setPermissions(dbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        sqlite3_busy_timeout(m_db, m_busyTimeoutMs.load());
        // The journal is copied back into the store by a thread of its own (storecheckpointer.h),
        // not by whichever save fills it: a save on the caller's thread does not pay for the saves
        // before it. Its watch on the journal takes the place of SQLite's own copy at a commit, which
        // stays on where the copier cannot start: the journal is copied back either way.
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
        const QString copied =
            m_copierRefused.load() ? QDir(dir).filePath(QStringLiteral("refused/tavuclient.db")) : dbPath;
        m_checkpointer.start(m_db, copied);
    }

    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Must come before familiesStart(): post() drops tasks while this is false, and those that
        // the families post as they start would be lost.
        m_running = true;
    }
    m_initialised.store(true);
    familiesStart();
    // The callback thread runs what the families posted as they started (the stored devices'
    // logins) once every family has started: a device that logs in writes its log entry at its own
    // clock, which a family after the devices reads as it starts.
    m_thread = std::thread([this] { run(); });
    m_threadId = m_thread.get_id();
    return Tavu_Result_Success;
}

void Core::uninit()
{
    if (!m_initialised.load())
        return;
    // The families stop while the store is open and the callback thread still runs, so their stop
    // functions can still write and post.
    familiesStop();
    m_initialised.store(false);
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_running = false;
        // Tasks that have not begun are dropped, delayed ones included. One that is already
        // running is finished, as join() waits for it; for that reason uninit() must be called
        // from a thread other than the callback thread.
        m_tasks.clear();
    }
    m_queueCond.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Wakes the callers of waitIdle(), who see m_running false and return.
    m_idleCond.notify_all();
    m_callback.store(nullptr);
    m_user.store(nullptr);
    // The store lock is taken only after the join: a task still running may need it, and holding
    // it earlier would block both threads.
    std::lock_guard<std::recursive_mutex> lock(m_storeMutex);
    m_checkpointer.stop();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

void Core::post(std::function<void()> task, int delayMs)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (!m_running)
        return;
    std::int64_t due = monotonicMs() + (delayMs > 0 ? delayMs : 0);
    // The key is the due time, then a running number, so tasks due in the same millisecond run in
    // the order they were posted. With the clock at 5000, a post with a delay of 200 is due at
    // 5200 and lets a later post without delay, due at 5000, go first.
    m_tasks.emplace(std::make_pair(due, m_seq++), std::move(task));
    m_queueCond.notify_all();
}

// A null array reaches the callback as a null pointer, an empty one as a pointer to an empty
// string.
void Core::message(int type, int sub, long id, int a, int b, const QByteArray& text, const QByteArray& data,
                   unsigned long n, int delayMs)
{
    post(
        [this, type, sub, id, a, b, text, data, n] {
            QByteArray t = text; // owned copies, alive for the whole callback
            QByteArray d = data;
            // data() detaches the copy from the array it shares its bytes with, so neither the
            // callback's writes nor the scribbling below reach the sender's array.
            deliver(type, sub, id, a, b, t.isNull() ? nullptr : t.data(), d.isNull() ? nullptr : d.data(), n);
            // The buffers are gone once the callback returns; scribble over them so that a reader
            // that kept the pointer sees garbage rather than the old text.
            if (!t.isNull())
                t.fill('\xdd');
            if (!d.isNull())
                d.fill('\xdd');
        },
        delayMs);
}

// Here text and data are plain numbers that travel in the pointer arguments. Nothing is copied, so
// a caller that passes a real address must keep it valid until the delivery.
void Core::messageValues(int type, int sub, long id, int a, int b, intptr_t text, intptr_t data, unsigned long n,
                         int delayMs)
{
    post(
        [this, type, sub, id, a, b, text, data, n] {
            deliver(type, sub, id, a, b, reinterpret_cast<char*>(text), reinterpret_cast<char*>(data), n);
        },
        delayMs);
}

// Calls the client directly on the current thread, so the buffers need to live only until it
// returns. Without a callback the message is dropped.
void Core::deliver(int type, int sub, long id, int a, int b, char* text, char* data, unsigned long n)
{
    fTavuMsgCallBack fn = m_callback.load();
    if (fn)
        fn(type, sub, id, a, b, text, data, n, m_user.load());
}

void Core::run()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    while (m_running) {
        if (m_tasks.empty()) {
            // A queue with nothing due counts as idle even when later tasks are waiting, hence the
            // same notice before the timed wait below.
            m_idleCond.notify_all();
            m_queueCond.wait(lock);
            continue;
        }
        auto first = m_tasks.begin();
        std::int64_t wait = first->first.first - monotonicMs();
        if (wait > 0) {
            m_idleCond.notify_all();
            // A new post ends this wait early. The loop then looks at the first task again, since
            // the new one may be due sooner.
            m_queueCond.wait_for(lock, std::chrono::milliseconds(wait));
            continue;
        }
        std::function<void()> fn = std::move(first->second);
        // The task leaves the queue before the lock is released, because it may itself post and
        // change the map. From here only m_busy tells waitIdle() that work is going on.
        m_tasks.erase(first);
        m_busy = true;
        lock.unlock();
        // Runs unlocked: post() takes the same mutex, which is not recursive, so a task that posts
        // would otherwise block itself.
        fn();
        lock.lock();
        m_busy = false;
    }
}

// Waits until no task is running and none is due. A task due in 500 ms does not hold it up, so
// true does not mean that the queue is empty. Called from within a task it runs into the timeout,
// because that task keeps m_busy set.
bool Core::waitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::int64_t now = monotonicMs();
        bool pendingNow = m_busy;
        for (const auto& t : m_tasks) {
            if (t.first.first <= now) {
                pendingNow = true;
                break;
            }
        }
        if (!pendingNow || !m_running)
            return true;
        if (m_idleCond.wait_until(lock, deadline) == std::cv_status::timeout)
            return false;
    }
}

bool Core::onCallbackThread() const
{
    return std::this_thread::get_id() == m_threadId;
}

// Results are queued by function name and each is used once, oldest first: after fixing -1 and
// then 5, the first call takes -1, the second 5, and the third finds none. When it returns false,
// *result is left untouched.
bool Core::takeFixedResult(const char* function, int* result)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    auto it = m_fixed.find(QString::fromLatin1(function));
    if (it == m_fixed.end() || it->second.empty())
        return false;
    *result = it->second.front();
    it->second.erase(it->second.begin());
    return true;
}

void Core::fixNextResult(const QString& function, int result)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    m_fixed[function].push_back(result);
}

bool Core::takeFixedAnswer(const char* function, int* result)
{
    // Answers share the map with results. The prefix keeps them apart, since a function name
    // cannot contain a colon.
    return takeFixedResult(QByteArray("answer:").append(function).constData(), result);
}

void Core::fixNextAnswer(const QString& function, int result)
{
    fixNextResult(QStringLiteral("answer:") + function, result);
}

void Core::logCall(const char* function, const QString& args)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    if (m_recordCalls)
        m_calls << QStringLiteral("%1(%2)").arg(QLatin1String(function), args);
}

void Core::setRecordCalls(bool on)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    m_recordCalls = on;
    // Turning the recording off also discards the calls not yet taken; turning it on keeps those
    // already there.
    if (!on)
        m_calls.clear();
}

QStringList Core::takeCalls()
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    QStringList out;
    out.swap(m_calls);
    return out;
}

time_t Core::now() const
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    // Zero stands for the system time, so setClock(0) goes back to it. Any other value stands
    // still until it is set again.
    return m_clock ? m_clock : ::time(nullptr);
}

void Core::setClock(time_t t)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    m_clock = t;
}

QString Core::dataDir() const
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    if (!m_dataDir.isEmpty())
        return m_dataDir;
    // The application's directory is known only once a QCoreApplication exists; without one the
    // current directory is used.
    QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return base + QStringLiteral("/data");
}

void Core::setDataDir(const QString& dir)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    m_dataDir = dir;
}

QString Core::siteFile() const
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    if (!m_siteFile.isNull())
        return m_siteFile;
    QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return base + QStringLiteral("/tavusite.json");
}

void Core::setSiteFile(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    // An empty path becomes a null string, which siteFile() reads as "not set", so it brings back
    // the default path.
    m_siteFile = path.isEmpty() ? QString() : path;
}

} // namespace tavusim

// ---------------------------------------------------------------------------------------------
// Lifecycle calls and the test-control calls that belong to the core
// ---------------------------------------------------------------------------------------------
extern "C" {

int Tavu_Client_Init(void* pReserved, fTavuMsgCallBack fnMsg, void* pUser, int nFlag)
{
    TAVU_BEGIN(pReserved, nFlag);
    return core.init(fnMsg, pUser);
}

int Tavu_Client_SetVideoDataEndCallback(fTavuVideoDataEndCallBack fn)
{
    TAVU_BEGIN(fn ? "set" : "null");
    core.setVideoDataEnd(fn);
    return Tavu_Result_Success;
}

int Tavu_Client_UnInit()
{
    TAVU_BEGIN();
    core.uninit();
    return Tavu_Result_Success;
}

} // extern "C"

// A store that is already open stays where it is; init() reads the directory only when it opens
// one.
void TavuTest_SetDataDir(const QString& strDir)
{
    tavusim::Core::instance().setDataDir(strDir);
}

void TavuTest_SetSiteFile(const QString& strPath)
{
    tavusim::Core::instance().setSiteFile(strPath);
}

void TavuTest_SetStoreBusyTimeout(int nMs)
{
    tavusim::Core::instance().setBusyTimeout(nMs);
}

void TavuTest_SetStoreCopierRefused(bool bRefused)
{
    tavusim::Core::instance().setCopierRefused(bRefused);
}

void TavuTest_ResetState()
{
    tavusim::Core& core = tavusim::Core::instance();
    // The files are in use while the core is initialised, so the call then does nothing.
    if (core.initialised())
        return;
    QDir dir(core.dataDir());
    // The journal files must go along with the database: SQLite could otherwise apply a leftover
    // journal to the new store.
    for (const char* name : {"tavuclient.db", "tavuclient.db-wal", "tavuclient.db-shm"})
        QFile::remove(dir.filePath(QLatin1String(name)));
}

void TavuTest_FixNextResult(const char* szFunction, int nResult)
{
    tavusim::Core::instance().fixNextResult(QString::fromLatin1(szFunction), nResult);
}

void TavuTest_FixNextAnswer(const char* szFunction, int nResult)
{
    tavusim::Core::instance().fixNextAnswer(QString::fromLatin1(szFunction), nResult);
}

void TavuTest_SetClock(time_t tNow)
{
    tavusim::Core::instance().setClock(tNow);
}

time_t TavuTest_Now()
{
    return tavusim::Core::instance().now();
}

void TavuTest_RecordCalls(bool bOn)
{
    tavusim::Core::instance().setRecordCalls(bOn);
}

QStringList TavuTest_TakeCalls()
{
    return tavusim::Core::instance().takeCalls();
}

void TavuTest_PostMessage(int nType, int nSubType, long lID, int a, int b, const QByteArray& text,
                          const QByteArray& data, unsigned long n)
{
    tavusim::Core::instance().message(nType, nSubType, lID, a, b, text, data, n);
}

// Each of the two values is treated by its own type: a QByteArray arrives as a pointer to its
// bytes, anything else as its number in the pointer's place.
void TavuTest_PostMessageMixed(int nType, int nSubType, long lID, int a, int b, const QVariant& text,
                               const QVariant& data, unsigned long n)
{
    auto isBytes = [](const QVariant& v) { return v.userType() == QMetaType::QByteArray; };
    tavusim::Core& core = tavusim::Core::instance();
    core.post([&core, nType, nSubType, lID, a, b, text, data, n, isBytes] {
        QByteArray t = isBytes(text) ? text.toByteArray() : QByteArray();
        QByteArray d = isBytes(data) ? data.toByteArray() : QByteArray();
        char* pt = isBytes(text) ? t.data() : reinterpret_cast<char*>(intptr_t(text.toLongLong()));
        char* pd = isBytes(data) ? d.data() : reinterpret_cast<char*>(intptr_t(data.toLongLong()));
        core.deliver(nType, nSubType, lID, a, b, pt, pd, n);
        // Garbles the bytes after the callback, as message() does. For a value sent as a number
        // the array is empty and nothing happens.
        t.fill('\xdd');
        d.fill('\xdd');
    });
}

bool TavuTest_WaitIdle(int nTimeoutMs)
{
    return tavusim::Core::instance().waitIdle(nTimeoutMs);
}

// Defaults for the hooks between call families, replaced by the families that own the state.
namespace tavusim {
// A weak definition gives way at link time to an ordinary one of the same signature. With this one
// in use no device is ever found, and the DeviceState is not filled in.
__attribute__((weak)) bool lookupDevice(long, DeviceState*)
{
    return false;
}
__attribute__((weak)) std::vector<long> deviceIds()
{
    return {};
}
__attribute__((weak)) void devicesWentOffline(long) {}
__attribute__((weak)) void devicesUserLoggedIn() {}
} // namespace tavusim
