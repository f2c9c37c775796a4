// Client log database at 10,000, 100,000 and 1,000,000 entries: sustained writes through the queue
// (every entry handed to writeLog, timed until the writer has committed the last one)
// against the same rows inserted directly with SQLite, in rounds: a warm-up round of both kinds, then
// rounds that alternate which kind goes first, each into a new database, each checked to hold every
// row. While the writes are timed, only a look at the last row id every 10 ms reads the database.
// The entries are made before anything is timed and both kinds get the same records.
//
// The raw inserts do per row what the client must: the time text written digit by digit from the
// record's fields (NULL for a time that cannot be stored), the record's texts bound in place when
// they are plain ASCII (converted otherwise), the numbers bound as they are. They go into a file of
// the client's layout (the same tables and indexes), opened through the same driver with the same
// options (so the same journal), in the same transactions: the rows the client committed together in
// its last round of writes, read from its connection as it commits (this program watches the
// connections SQLite opens while the writer opens its own).
//
// The client hands entries over on one thread and writes them on another. What the writes cost is
// their processor time: the CPU time of both threads together / the raw inserts' CPU time, what the
// writes take where only one core is free. The wall-clock ratio is printed beside it for
// information: with two free cores the threads overlap and it comes out lower than the cost, so it
// says nothing of a machine whose other core is busy. Both are medians of the per-round ratios, with
// their spread. Then the cost of the first page over the whole time span, of a filtered page (one
// sub type, middle third of the span) and of the next filtered page. The page figures should not
// grow with the table. Every size is checked against the targets (writes at most 1.5 x the raw
// inserts' CPU time, each page under 50 ms); the exit status is 1 when one is missed (and when a
// round cannot be measured).
//
// Run in a release build: bench/bench_logdb [rounds]   (5; 3 at 1,000,000 entries)
#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/csqllogmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>
#include <time.h>

#include "benchmedian.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QDateTime kBase(QDate(2024, 1, 1), QTime(0, 0, 0));

// The processor time of the whole process (every thread), in milliseconds.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Wall and processor time of one round of writes; negative when a row is missing.
struct Cost
{
    double wallMs = -1;
    double cpuMs = -1;
};
const int kSecondsApart = 3;
const int kPageSize = 128;
const int kSubType = 7;

tagTavu_LogInfo entry(int i)
{
    tagTavu_LogInfo e;
    std::memset(&e, 0, sizeof e);
    const QDateTime t = kBase.addSecs(qint64(i) * kSecondsApart);
    e.nLogType = 0;
    e.nSubLogType = 1 + i % 30;
    e.nYear = t.date().year();
    e.nMonth = t.date().month();
    e.nDay = t.date().day();
    e.nHour = t.time().hour();
    e.nMinute = t.time().minute();
    e.nSecond = t.time().second();
    e.lDeviceID = 1000 + i % 50;
    e.nChannel = i % 16;
    std::memcpy(e.szUserName, "admin", 5);
    std::snprintf(e.szInfo, sizeof e.szInfo, "channel %d preview started on window %d", i % 16, i % 64);
    e.nReserved = -1;
    return e;
}

qint64 lastId(const QString& path)
{
    qint64 n = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_count");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("select max(id) from operateLogInfo") && q.next())
                n = q.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase("bench_count");
    return n;
}

// Looks at the last row id of a database while it is written, through one read-only connection and
// one prepared statement kept for all the looks, so that a look costs as little as it can: opening a
// connection (and reading the schema) at every look would charge the writes with the watching. No
// look holds the file between looks.
class RowWatch
{
public:
    explicit RowWatch(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(m_db, 5000);
            sqlite3_prepare_v2(m_db, "select max(id) from operateLogInfo", -1, &m_last, nullptr);
        }
    }
    ~RowWatch()
    {
        sqlite3_finalize(m_last);
        sqlite3_close(m_db);
    }
    RowWatch(const RowWatch&) = delete;
    RowWatch& operator=(const RowWatch&) = delete;

    qint64 lastId()
    {
        if (!m_last)
            return 0;
        const qint64 n = sqlite3_step(m_last) == SQLITE_ROW ? sqlite3_column_int64(m_last, 0) : 0;
        sqlite3_reset(m_last);
        return n;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_last = nullptr;
};

// The rows of the client's tables that each of its commits took, in order: counted on the writer's
// connection through SQLite's hooks, which this program sets on the connections opened while it
// records (the writer's only). The hooks run on the writer's thread; the counts are read once the
// writer has ended.
class CommitRecorder
{
public:
    // Sets the hooks on every connection opened from now on until stop().
    void start()
    {
        s_pRecorder = this;
        m_batches.clear();
        m_nPending = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&CommitRecorder::hook));
    }
    void stop() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&CommitRecorder::hook)); }
    const std::vector<int>& batches() const { return m_batches; }

private:
    static int hook(sqlite3* db, const char**, const void*)
    {
        sqlite3_update_hook(db, &CommitRecorder::inserted, s_pRecorder);
        sqlite3_commit_hook(db, &CommitRecorder::committed, s_pRecorder);
        sqlite3_rollback_hook(db, &CommitRecorder::rolledBack, s_pRecorder);
        return SQLITE_OK;
    }
    static void inserted(void* self, int op, const char*, const char* table, sqlite3_int64)
    {
        if (op == SQLITE_INSERT && std::strcmp(table, "operateLogInfo") == 0)
            ++static_cast<CommitRecorder*>(self)->m_nPending;
    }
    static int committed(void* self)
    {
        auto* recorder = static_cast<CommitRecorder*>(self);
        if (recorder->m_nPending > 0)
            recorder->m_batches.push_back(recorder->m_nPending);
        recorder->m_nPending = 0;
        return 0;
    }
    static void rolledBack(void* self) { static_cast<CommitRecorder*>(self)->m_nPending = 0; }

    static CommitRecorder* s_pRecorder;
    std::vector<int> m_batches;
    int m_nPending = 0;
};
CommitRecorder* CommitRecorder::s_pRecorder = nullptr;

// The time text the client stores, "yyyy-MM-ddTHH:mm:ss.000", written digit by digit; its length, or
// 0 for a time that cannot be stored (the row stores NULL).
int writeRowTime(char (&text)[24], const tagTavu_LogInfo& e)
{
    if (e.nYear < 1 || e.nYear > 9999 || !QDate::isValid(e.nYear, e.nMonth, e.nDay)
        || !QTime::isValid(e.nHour, e.nMinute, e.nSecond))
        return 0;
    const auto put = [&text](int at, int value, int digits) {
        for (int i = at + digits - 1; i >= at; --i, value /= 10)
            text[i] = char('0' + value % 10);
    };
    put(0, e.nYear, 4);
    text[4] = '-';
    put(5, e.nMonth, 2);
    text[7] = '-';
    put(8, e.nDay, 2);
    text[10] = 'T';
    put(11, e.nHour, 2);
    text[13] = ':';
    put(14, e.nMinute, 2);
    text[16] = ':';
    put(17, e.nSecond, 2);
    std::memcpy(text + 19, ".000", 5);
    return 23;
}

// A record text bound as the UTF-8 the database stores: in place when it is plain ASCII (and the
// locale reads ASCII as ASCII), converted otherwise.
int bindRowText(sqlite3_stmt* st, int index, const char* field, int width, bool bAsciiKept)
{
    const int n = int(qstrnlen(field, uint(width)));
    unsigned char high = 0;
    for (int i = 0; i < n; ++i)
        high |= static_cast<unsigned char>(field[i]);
    if (bAsciiKept && high < 0x80)
        return sqlite3_bind_text(st, index, field, n, SQLITE_STATIC);
    const QByteArray text = QString::fromLocal8Bit(field, n).toUtf8();
    return sqlite3_bind_text(st, index, text.constData(), text.size(), SQLITE_TRANSIENT);
}

bool localReadsAsciiAsAscii()
{
    char ascii[127];
    for (int i = 0; i < 127; ++i)
        ascii[i] = char(i + 1);
    return QString::fromLocal8Bit(ascii, 127) == QLatin1String(ascii, 127);
}

// The same rows inserted directly into a database of the client's layout, in the given transactions
// (rows per commit), with one prepared statement per transaction as the client prepares it.
Cost rawInserts(const QString& path, const std::vector<tagTavu_LogInfo>& rows, const std::vector<int>& batches)
{
    Cost cost;
    {
        QSqlDatabase conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_raw"));
        conn.setDatabaseName(path);
        conn.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!conn.open())
            return {};
        QSqlQuery setup(conn);
        for (const char* sql :
             {"create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID int,ChannelID int,"
              "LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)",
              "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,DeviceID int,"
              "ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)",
              "create index operateLogInfo_time on operateLogInfo(time)",
              "create index alarmLogInfo_time on alarmLogInfo(time)",
              "create index operateLogInfo_type on operateLogInfo(LogType,SubLogType)",
              "create index alarmLogInfo_type on alarmLogInfo(LogType,SubLogType)"}) {
            if (!setup.exec(QLatin1String(sql))) {
                std::fprintf(stderr, "sqlite: %s\n", qPrintable(setup.lastError().text()));
                return {};
            }
        }
        setup.finish();
        sqlite3* db = *static_cast<sqlite3* const*>(conn.driver()->handle().constData());
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuMs();
        const bool bAsciiKept = localReadsAsciiAsAscii();
        std::size_t next = 0;
        bool ok = true;
        for (int batch : batches) {
            ok = ok && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_stmt* st = nullptr;
            ok = ok && sqlite3_prepare_v2(db,
                                          "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,"
                                          "DeviceName,Info,Status)VALUES (?,?,?,?,?,?,?,?)",
                                          -1, &st, nullptr) == SQLITE_OK;
            for (int i = 0; ok && i < batch && next < rows.size(); ++i) {
                const tagTavu_LogInfo& e = rows[next++];
                char time[24];
                const int nTime = writeRowTime(time, e);
                if (nTime)
                    sqlite3_bind_text(st, 1, time, nTime, SQLITE_STATIC);
                else
                    sqlite3_bind_null(st, 1);
                sqlite3_bind_int64(st, 2, sqlite3_int64(e.lDeviceID));
                sqlite3_bind_int(st, 3, e.nChannel);
                sqlite3_bind_int(st, 4, e.nLogType);
                sqlite3_bind_int(st, 5, e.nSubLogType);
                bindRowText(st, 6, e.szUserName, int(sizeof e.szUserName), bAsciiKept);
                bindRowText(st, 7, e.szInfo, int(sizeof e.szInfo), bAsciiKept);
                sqlite3_bind_int(st, 8, 0);
                ok = sqlite3_step(st) == SQLITE_DONE;
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        if (ok && next == rows.size()) {
            cost.wallMs = double(timer.nsecsElapsed()) / 1e6;
            cost.cpuMs = processCpuMs() - cpuStart;
        } else {
            std::fprintf(stderr, "raw inserts failed: %s\n", sqlite3_errmsg(db));
        }
        conn.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_raw"));
    return cost;
}

// Mean time of one page query over a few runs; rows counts the rows of the last one.
double pageMs(CSqlLogManager* mgr, const QDateTime& begin, const QDateTime& end, int subType, int direction,
              int* rows)
{
    int n = 0;
    const QMetaObject::Connection c =
        QObject::connect(mgr, &CSqlLogManager::queryLogInfoResult, [&n](Tavu_LogInfo) { ++n; });
    const int runs = direction == 0 ? 5 : 1;
    double total = 0;
    for (int r = 0; r < runs; ++r) {
        QDateTime b = begin, e = end;
        n = 0;
        QElapsedTimer timer;
        timer.start();
        mgr->queryLogInfo(kPageSize, b, e, 0, subType, -1, direction);
        total += double(timer.nsecsElapsed()) / 1e6;
    }
    QObject::disconnect(c);
    *rows = n;
    return total / runs;
}

// Ends the manager on every way out, so that its writer never outlives the program's state.
struct ManagerGuard
{
    ~ManagerGuard() { CSqlLogManager::Uninstance(); }
};

// One round of the manager's writes into a new database of its own: the time until every row is in
// the file, read from the file itself every 10 ms. The rows of each of its commits go to batches.
Cost managerWrites(const std::vector<tagTavu_LogInfo>& rows, std::vector<int>* batches)
{
    const int count = int(rows.size());
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    CAppFolder::setPath(dir.path());
    ManagerGuard guard;
    CommitRecorder commits;
    commits.start();
    CSqlLogManager* mgr = CSqlLogManager::Instance();
    for (int i = 0; i < 500 && !mgr->isOpen(); ++i)
        QThread::msleep(10);
    commits.stop();
    if (!mgr->isOpen()) {
        std::fprintf(stderr, "the log database did not open\n");
        return {};
    }
    const QString path = mgr->databasePath();
    RowWatch watch(path);
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processCpuMs();
    for (const tagTavu_LogInfo& e : rows) {
        // A writer is never made to wait: at the queue's bound it is refused, and hands the entry
        // over again after a moment, as a steady producer would.
        while (mgr->writeLog(e) != 1)
            QThread::usleep(200);
    }
    // The writer is stopped once every row is in the file: a stop writes for a moment at most and
    // keeps what is still queued for the next start, as a quitting client must.
    QElapsedTimer waited;
    waited.start();
    while (watch.lastId() < count && waited.elapsed() < 600000)
        QThread::msleep(10);
    Cost cost;
    cost.wallMs = double(timer.nsecsElapsed()) / 1e6;
    cost.cpuMs = processCpuMs() - cpuStart;
    mgr->stop();
    mgr->wait();
    *batches = commits.batches();
    qint64 committed = 0;
    for (int n : *batches)
        committed += n;
    if (committed != count) {
        std::fprintf(stderr, "the writer's commits were not seen: %lld rows of %d\n", committed, count);
        return {};
    }
    return lastId(path) == count ? cost : Cost();
}

// The same rows inserted raw into a new database, in the transactions given.
Cost rawWrites(const std::vector<tagTavu_LogInfo>& rows, const std::vector<int>& batches)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString path = dir.path() + "/raw.db";
    const Cost cost = rawInserts(path, rows, batches);
    return lastId(path) == qint64(rows.size()) ? cost : Cost();
}

struct Figures
{
    int entries = 0;
    std::vector<double> ratios;    // wall time, writes / raw
    std::vector<double> cpuRatios; // processor time, writes (both threads) / raw
    std::vector<double> writeMs, rawMs;
    std::vector<double> transactions; // the writer's commits in each round
    double firstMs = 0, filteredMs = 0, nextMs = 0;
    int firstRows = 0, filteredRows = 0, nextRows = 0;
};

bool measure(int count, int rounds, Figures* f)
{
    f->entries = count;
    // The rows are made before anything is timed: both kinds are handed the same records.
    std::vector<tagTavu_LogInfo> rows;
    rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back(entry(i));
    // Warm-up of both kinds, not counted. The raw inserts repeat the transactions of the writer's
    // round before them.
    std::vector<int> batches;
    if (managerWrites(rows, &batches).wallMs < 0 || rawWrites(rows, batches).wallMs < 0)
        return false;
    for (int r = 0; r < rounds; ++r) {
        Cost w, raw;
        if (r % 2) {
            raw = rawWrites(rows, batches);
            w = managerWrites(rows, &batches);
        } else {
            w = managerWrites(rows, &batches);
            raw = rawWrites(rows, batches);
        }
        f->transactions.push_back(double(batches.size()));
        if (w.wallMs < 0 || raw.wallMs < 0) {
            std::fprintf(stderr, "round %d of %d entries: a row is missing\n", r + 1, count);
            return false;
        }
        f->writeMs.push_back(w.wallMs);
        f->rawMs.push_back(raw.wallMs);
        f->ratios.push_back(w.wallMs / raw.wallMs);
        f->cpuRatios.push_back(w.cpuMs / raw.cpuMs);
    }

    // Page queries over a table of this size.
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    CAppFolder::setPath(dir.path());
    ManagerGuard guard;
    CSqlLogManager* mgr = CSqlLogManager::Instance();
    for (int i = 0; i < 500 && !mgr->isOpen(); ++i)
        QThread::msleep(10);
    if (!mgr->isOpen())
        return false;
    for (const tagTavu_LogInfo& e : rows) {
        while (mgr->writeLog(e) != 1)
            QThread::usleep(200);
    }
    while (lastId(mgr->databasePath()) < count)
        QThread::msleep(50);
    const QDateTime spanEnd = kBase.addSecs(qint64(count) * kSecondsApart);
    f->firstMs = pageMs(mgr, kBase, spanEnd, 0, 0, &f->firstRows);
    const QDateTime third = kBase.addSecs(qint64(count) * kSecondsApart / 3);
    const QDateTime twoThirds = kBase.addSecs(qint64(count) * kSecondsApart * 2 / 3);
    f->filteredMs = pageMs(mgr, third, twoThirds, kSubType, 0, &f->filteredRows);
    f->nextMs = pageMs(mgr, third, twoThirds, kSubType, 2, &f->nextRows);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;
    CSeams::get().currentUser = [](Tavu_UserInfo* p) {
        std::memset(p, 0, sizeof *p);
        std::memcpy(p->szUserName, "bench", 5);
        return 1;
    };

    std::printf("log database benchmark: pages of %d rows; filtered page = sub type %d in the middle third\n",
                kPageSize, kSubType);
    std::printf("%9s | %6s | %-24s | %-24s | %9s %9s | %11s %11s %11s\n", "entries", "rounds",
                "CPU, both threads / raw", "writes / raw, wall clock", "write ms", "raw ms", "first page", "filtered",
                "next filt.");
    std::vector<Figures> all;
    for (int count : {10000, 100000, 1000000}) {
        Figures f;
        if (!measure(count, count >= 1000000 ? qMin(rounds, 3) : rounds, &f))
            return 1;
        const auto range = std::minmax_element(f.ratios.begin(), f.ratios.end());
        const auto cpuRange = std::minmax_element(f.cpuRatios.begin(), f.cpuRatios.end());
        std::printf("%9d | %6zu | %5.2f (%5.2f - %5.2f)      | %5.2f (%5.2f - %5.2f)      | %9.0f %9.0f | %8.2f ms "
                    "%8.2f ms %8.2f ms   (rows %d/%d/%d)\n",
                    f.entries, f.ratios.size(), benchMedian(f.cpuRatios), *cpuRange.first, *cpuRange.second,
                    benchMedian(f.ratios), *range.first, *range.second, benchMedian(f.writeMs),
                    benchMedian(f.rawMs), f.firstMs, f.filteredMs, f.nextMs, f.firstRows, f.filteredRows, f.nextRows);
        std::printf("%9s   CPU ratio of each round:", "");
        for (double r : f.cpuRatios)
            std::printf(" %.2f", r);
        std::printf("; the writer's transactions in each round (the raw inserts repeat its last):");
        for (double n : f.transactions)
            std::printf(" %.0f", n);
        std::printf("\n");
        std::fflush(stdout);
        all.push_back(f);
    }
    // Every size is checked against the targets, not only the largest.
    bool met = true;
    for (const Figures& f : all) {
        const double cost = benchMedian(f.cpuRatios);
        const bool writesMet = cost <= 1.5;
        const bool pagesMet = f.firstMs < 50 && f.filteredMs < 50 && f.nextMs < 50;
        met = met && writesMet && pagesMet;
        std::printf("at %7d entries: writes cost %.2f x the raw inserts' CPU time (target <= 1.50: %s; %.2f x raw "
                    "on the wall clock with the threads overlapping); pages %.2f / %.2f / %.2f ms (target < 50 ms: "
                    "%s)\n",
                    f.entries, cost, writesMet ? "met" : "NOT met", benchMedian(f.ratios), f.firstMs, f.filteredMs,
                    f.nextMs, pagesMet ? "met" : "NOT met");
    }
    return met ? 0 : 1;
}
