// Client log database: sustained writes through the queue and a filtered page query on a database of
// 1,000,000 entries, each compared with the same work done directly with SQLite in this process.
#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/csqllogmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

const int kEntries = 1000000;
const QDateTime kBase(QDate(2024, 1, 1), QTime(0, 0, 0));

tagTavu_LogInfo entry(int i)
{
    tagTavu_LogInfo e;
    std::memset(&e, 0, sizeof e);
    const QDateTime t = kBase.addSecs(i * 3);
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

int rowCount(const QString& path)
{
    int n = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_count");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("select max(id) from operateLogInfo") && q.next())
                n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("bench_count");
    return n;
}

bool execRaw(sqlite3* db, const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", err ? err : "?");
        sqlite3_free(err);
        return false;
    }
    return true;
}

// The same rows inserted directly, in one transaction with one prepared statement.
double rawInserts(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return -1;
    execRaw(db, "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID int,"
                "ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)");
    execRaw(db, "create index operateLogInfo_time on operateLogInfo(time)");
    QElapsedTimer timer;
    timer.start();
    execRaw(db, "begin");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, DeviceName,Info,Status)"
                       "VALUES (?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    for (int i = 0; i < kEntries; ++i) {
        const tagTavu_LogInfo e = entry(i);
        const QByteArray time =
            QDateTime(QDate(e.nYear, e.nMonth, e.nDay), QTime(e.nHour, e.nMinute, e.nSecond))
                .toString(Qt::ISODateWithMs)
                .toUtf8();
        sqlite3_bind_text(st, 1, time.constData(), time.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, e.lDeviceID);
        sqlite3_bind_int(st, 3, e.nChannel);
        sqlite3_bind_int(st, 4, e.nLogType);
        sqlite3_bind_int(st, 5, e.nSubLogType);
        sqlite3_bind_text(st, 6, e.szUserName, int(qstrnlen(e.szUserName, sizeof e.szUserName)), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, e.szInfo, int(qstrnlen(e.szInfo, sizeof e.szInfo)), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 8, 0);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    execRaw(db, "commit");
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

// One filtered page read directly: the same statement and row conversion as the manager's.
double rawPage(const QString& path, const QByteArray& begin, const QByteArray& end, int sub, int pageSize,
               int* rows)
{
    sqlite3* db = nullptr;
    QElapsedTimer timer;
    timer.start();
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "select id,time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status from "
                       "operateLogInfo where time >= ? and time <= ? and LogType = 0 and SubLogType = ? "
                       "order by id limit ?",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, begin.constData(), begin.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, end.constData(), end.size(), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 3, sub);
    sqlite3_bind_int(st, 4, pageSize);
    *rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        tagTavu_LogInfo e;
        std::memset(&e, 0, sizeof e);
        e.nReserved = sqlite3_column_int(st, 0);
        const QDateTime t = QDateTime::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))), Qt::ISODate);
        e.nYear = t.date().year();
        e.lDeviceID = long(sqlite3_column_int64(st, 2));
        const char* info = reinterpret_cast<const char*>(sqlite3_column_text(st, 7));
        std::strncpy(e.szInfo, info ? info : "", sizeof e.szInfo - 1);
        ++*rows;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    CAppFolder::setPath(dir.path());
    CSeams::get().currentUser = [](Tavu_UserInfo* p) {
        std::memset(p, 0, sizeof *p);
        std::memcpy(p->szUserName, "bench", 5);
        return 1;
    };

    CSqlLogManager* mgr = CSqlLogManager::Instance();
    for (int i = 0; i < 500 && !mgr->isOpen(); ++i)
        QThread::msleep(10);
    if (!mgr->isOpen()) {
        std::fprintf(stderr, "the log database did not open\n");
        return 1;
    }
    const QString path = mgr->databasePath();

    // Sustained writes: every entry handed to writeLog, timed until the last one is in the file.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kEntries; ++i) {
        if (mgr->writeLog(entry(i)) != 1) {
            std::fprintf(stderr, "writeLog refused entry %d\n", i);
            return 1;
        }
    }
    const double queuedMs = double(timer.nsecsElapsed()) / 1e6;
    while (rowCount(path) < kEntries)
        QThread::msleep(20);
    const double writeMs = double(timer.nsecsElapsed()) / 1e6;

    const double rawMs = rawInserts(dir.path() + "/raw.db");
    const double writeRatio = writeMs / rawMs;

    // A filtered page in the middle of the time span, first page and the next one.
    const QDateTime begin = kBase.addSecs(kEntries);     // a third of the way in
    const QDateTime end = kBase.addSecs(kEntries * 2);   // two thirds
    const int sub = 7;
    int pageRows = 0;
    QObject::connect(mgr, &CSqlLogManager::queryLogInfoResult, [&](Tavu_LogInfo) { ++pageRows; });
    // The first page of a search is the costly one (later pages start from the last row shown).
    double pageMs = 0;
    const int runs = 5;
    for (int r = 0; r < runs; ++r) {
        QDateTime b = begin, e = end;
        pageRows = 0;
        timer.restart();
        mgr->queryLogInfo(128, b, e, 0, sub, -1, 0);
        pageMs += double(timer.nsecsElapsed()) / 1e6;
    }
    pageMs /= runs;
    const int lastPageRows = pageRows;
    double nextMs = 0;
    {
        QDateTime b = begin, e = end;
        timer.restart();
        mgr->queryLogInfo(128, b, e, 0, sub, -1, 2);
        nextMs = double(timer.nsecsElapsed()) / 1e6;
    }

    double rawPageMs = 0;
    int rawRows = 0;
    for (int r = 0; r < runs; ++r)
        rawPageMs += rawPage(path, begin.toString(Qt::ISODateWithMs).toUtf8(),
                             end.addMSecs(999).toString(Qt::ISODateWithMs).toUtf8(), sub, 128, &rawRows);
    rawPageMs /= runs;

    CSqlLogManager::Uninstance();

    std::printf("log database benchmark, %d entries\n", kEntries);
    std::printf("writes through the queue: %.0f ms (queued in %.0f ms); raw one-transaction inserts: %.0f ms; "
                "ratio %.2f (target <= 1.50): %s\n",
                writeMs, queuedMs, rawMs, writeRatio, writeRatio <= 1.5 ? "met" : "NOT met");
    std::printf("filtered first page (128 rows, sub type, middle third of the time span): %.2f ms (%d rows); raw "
                "id-ordered read: %.2f ms (%d rows); ratio %.2f; target < 50 ms: %s\n",
                pageMs, lastPageRows, rawPageMs, rawRows, pageMs / rawPageMs, pageMs < 50.0 ? "met" : "NOT met");
    std::printf("next page: %.2f ms\n", nextMs);
    return 0;
}
