#include "core/csqllogmanager.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include "core/crecordtext.h"
#include "core/cuserfolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

CSqlLogManager* CSqlLogManager::s_pInstance = nullptr;

bool CSqlLogManager::isStorableTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    return year >= 1 && year <= 9999 && QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second, msec);
}

namespace {

const char* const kWriterConnection = "logs";
const char* const kSelectColumns = "id,time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status";
const char* const kTables[2] = {"operateLogInfo", "alarmLogInfo"};
// The inserts into the two tables, bound by position in this order of columns.
const char* const kInserts[2] = {
    "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status)"
    "VALUES (?,?,?,?,?,?,?,?)",
    "INSERT INTO alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status)"
    "VALUES (?,?,?,?,?,?,?,?)"};

const char* tableName(int logType)
{
    return logType == 0 || logType == 1 ? kTables[logType] : nullptr;
}

// Writes the stored form of a time, as the SQL driver writes a date-time value,
// "yyyy-MM-ddTHH:mm:ss.zzz", into `text`: its length, or 0 when the time cannot be stored. Text of
// this form sorts as the times do.
int writeTimeText(char (&text)[24], int year, int month, int day, int hour, int minute, int second, int msec)
{
    if (!CSqlLogManager::isStorableTime(year, month, day, hour, minute, second, msec))
        return 0;
    const auto put = [&text](int at, int value, int digits) {
        for (int i = at + digits - 1; i >= at; --i, value /= 10)
            text[i] = char('0' + value % 10);
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, day, 2);
    text[10] = 'T';
    put(11, hour, 2);
    text[13] = ':';
    put(14, minute, 2);
    text[16] = ':';
    put(17, second, 2);
    text[19] = '.';
    put(20, msec, 3);
    text[23] = '\0';
    return 23;
}

// The stored form as a string; null for a time that cannot be stored (its row stores NULL).
QString timeText(int year, int month, int day, int hour, int minute, int second, int msec)
{
    char text[24];
    const int n = writeTimeText(text, year, month, day, hour, minute, second, msec);
    return n ? QString::fromLatin1(text, n) : QString();
}

// Bounds of an inclusive time range compared to the second.
QString rangeBegin(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    return timeText(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second(), 0);
}

QString rangeEnd(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    return timeText(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second(), 999);
}

// SQLite's primary result code of an error (the driver reports extended codes); -1 without one.
int logSqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// SQLite's primary result codes for a file that is damaged or is not a database at all.
bool isDamageCode(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool isDamage(const QSqlError& error)
{
    return isDamageCode(logSqliteCode(error));
}

// Errors that belong to the one row being inserted (a trigger or a constraint refused it, a value
// did not fit); anything else (locked, disk full, input or output error) concerns the database.
bool isLogRowRefused(int code)
{
    return code == SQLITE_TOOBIG || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_RANGE;
}

// The SQLite connection under a connection of the Qt driver; null when there is none.
sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Whether the locale's 8-bit encoding reads the ASCII bytes as ASCII, so that ASCII record texts are
// already the UTF-8 the database stores (checked, not assumed).
bool localKeepsAscii()
{
    char ascii[127];
    for (int i = 0; i < 127; ++i)
        ascii[i] = char(i + 1);
    return QString::fromLocal8Bit(ascii, 127) == QLatin1String(ascii, 127);
}

// Binds a record text (local 8-bit, bounded by its field) as the UTF-8 text the database stores.
// Plain ASCII is bound as it stands while the record lives, any other text converted.
int bindRecordText(sqlite3_stmt* statement, int index, const char* field, int width, bool bAsciiKept)
{
    const int n = int(qstrnlen(field, uint(width)));
    unsigned char high = 0;
    for (int i = 0; i < n; ++i)
        high |= static_cast<unsigned char>(field[i]);
    if (bAsciiKept && high < 0x80)
        return sqlite3_bind_text(statement, index, field, n, SQLITE_STATIC);
    const QByteArray text = CRecordText::read(field, width).toUtf8();
    return sqlite3_bind_text(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT);
}

std::atomic<int> s_logBusyTimeoutMs{5000};
std::atomic<int> s_logRetryIntervalMs{1000};
std::atomic<int> s_logQueueLimit{CSqlLogManager::MaxQueued};
// How long the attempt to write after a stop may insert before it gives up (the rest is kept for
// the next start), so that shutting down does not wait for a long batch.
const qint64 kLastWriteMs = 100;
// How long the idle writer, woken by an entry, waits for the entries that follow it.
const unsigned long kGatherMs = 10;
// The entries an empty queue takes room for at once (6 MB).
const std::size_t kQueueRoom = 16384;
// How long the database remembers a kept file it took. Such a file is removed right after; one that
// cannot be removed renews the record at every start that finds it.
const int kKeptFileDays = 400;

// A connection of the calling thread, removed when the scope ends.
class ScopedConnection
{
public:
    explicit ScopedConnection(const QString& name)
        : m_name(name)
    {
    }
    ~ScopedConnection()
    {
        if (m_db.isValid()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
        }
    }
    QSqlDatabase& db() { return m_db; }
    const QString& name() const { return m_name; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

QString nextReaderName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("logs_reader_%1").arg(counter.fetch_add(1));
}

QString lowBoundSql(const char* table)
{
    return QStringLiteral("select id from %1 where time >= ? order by time, id limit 1").arg(QLatin1String(table));
}

QString highBoundSql(const char* table)
{
    return QStringLiteral("select id from %1 where time <= ? order by time desc, id desc limit 1")
        .arg(QLatin1String(table));
}

// The walk over one table. The time and type terms are written so that SQLite cannot use the time
// index for them: the walk goes in id order (the row ids, or the type index for one sub type) and
// stops at the page's end instead of collecting the whole range and sorting it.
QString walkSql(const char* table, bool bSubFilter, bool bLimit)
{
    QString sql = QStringLiteral("select %1 from %2 where +time >= ? and +time <= ? and ")
                      .arg(QLatin1String(kSelectColumns), QLatin1String(table));
    sql += bSubFilter ? QStringLiteral("LogType = ? and SubLogType = ?") : QStringLiteral("+LogType = ?");
    sql += QStringLiteral(" and id >= ? and id <= ? order by id");
    if (bLimit)
        sql += QStringLiteral(" limit ?");
    return sql;
}

// The lowest and highest row id that can hold a time of [begin, end], found with two look-ups in the
// time index. While the times rise with the ids, the first row of the range in time order has no
// row of the range before it in id order, and the last one none after it. A row whose time is
// earlier than a row before it breaks that: ids up to the last such row (lateId) are never excluded.
// False when no row of the table lies in the range.
bool idBounds(QSqlDatabase& db, const char* table, const QString& begin, const QString& end, qint64 lateId,
              qint64* pLow, qint64* pHigh)
{
    *pLow = 0;
    *pHigh = LLONG_MAX;
    QSqlQuery probe(db);
    probe.setForwardOnly(true);
    probe.prepare(lowBoundSql(table));
    probe.addBindValue(begin);
    if (!probe.exec()) {
        qWarning() << Q_FUNC_INFO << probe.lastError().text();
        return true; // no bounds: the page query reads in id order
    }
    if (!probe.next())
        return false;
    const qint64 first = probe.value(0).toLongLong();
    probe.prepare(highBoundSql(table));
    probe.addBindValue(end);
    if (!probe.exec()) {
        qWarning() << Q_FUNC_INFO << probe.lastError().text();
        return true;
    }
    if (!probe.next())
        return false;
    const qint64 last = probe.value(0).toLongLong();
    if (first > lateId)
        *pLow = first;
    if (last > lateId)
        *pHigh = last;
    return *pLow <= *pHigh;
}

QMutex s_instanceMutex;

} // namespace

CSqlLogManager* CSqlLogManager::Instance()
{
    // Writers on the library's threads may be the first to ask for the manager.
    QMutexLocker lock(&s_instanceMutex);
    if (!s_pInstance) {
        s_pInstance = new CSqlLogManager;
        s_pInstance->start();
        // A program that ends without Uninstance must not leave the writer running while the
        // process tears down the SQL driver's state under it.
        static bool s_bPostRoutine = false;
        if (!s_bPostRoutine && QCoreApplication::instance()) {
            qAddPostRoutine(&CSqlLogManager::Uninstance);
            s_bPostRoutine = true;
        }
    }
    return s_pInstance;
}

void CSqlLogManager::Uninstance()
{
    CSqlLogManager* p = nullptr;
    {
        QMutexLocker lock(&s_instanceMutex);
        p = s_pInstance;
        s_pInstance = nullptr;
    }
    delete p;
}

void CSqlLogManager::setWaitTimes(int busyTimeoutMs, int retryIntervalMs)
{
    s_logBusyTimeoutMs.store(qMax(0, busyTimeoutMs));
    s_logRetryIntervalMs.store(qMax(1, retryIntervalMs));
}

void CSqlLogManager::setQueueLimit(int nEntries)
{
    s_logQueueLimit.store(qBound(1, nEntries, int(MaxQueued)));
}

CSqlLogManager::CSqlLogManager()
    : m_nBusyTimeoutMs(s_logBusyTimeoutMs.load()), m_nWriterBusyMs(m_nBusyTimeoutMs),
      m_nRetryMs(s_logRetryIntervalMs.load()),
      m_nQueueLimit(std::size_t(s_logQueueLimit.load()))
{
    qRegisterMetaType<tagTavu_LogInfo>("Tavu_LogInfo");
    qRegisterMetaType<tagTavu_LogInfo>("tagTavu_LogInfo");
}

CSqlLogManager::~CSqlLogManager()
{
    stop();
    // The thread must not be destroyed while it still writes its last batch.
    wait();
}

void CSqlLogManager::instertLog(tagTavu_LogInfo)
{
}

QString CSqlLogManager::databasePath() const
{
    QMutexLocker lock(&m_initMutex);
    return m_strDbPath;
}

int CSqlLogManager::writeLog(tagTavu_LogInfo info)
{
    QMutexLocker lock(&m_queueMutex);
    if (m_bStop.load())
        return -1; // the writer has stopped: the record would never be written
    if (m_queue.size() + m_nInFlight >= m_nQueueLimit) {
        // The GUI and the library's threads call this: they are never made to wait. The entry is
        // refused, and the manager's thread tells the operator.
        if (m_nDropped.fetch_add(1) == 0)
            m_queueWake.wakeAll();
        return -1;
    }
    // The queue grows in two steps at most: room for a burst, then room for its bound (address space;
    // a page is used once an entry lands on it), so that a long stream of entries is not copied from
    // buffer to larger buffer while it grows.
    if (m_queue.size() == m_queue.capacity())
        m_queue.reserve(m_queue.empty() ? std::min(m_nQueueLimit, kQueueRoom) : m_nQueueLimit);
    m_queue.push_back(info);
    if (m_bWriterWaiting) {
        m_bWriterWaiting = false;
        m_queueWake.wakeAll();
    }
    return 1;
}

void CSqlLogManager::stop()
{
    {
        QMutexLocker lock(&m_queueMutex);
        m_bStop.store(true);
        m_queueWake.wakeAll();
    }
    if (isRunning() && !wait(2000))
        quit();
}

void CSqlLogManager::SetLogMaxSaveDays(int days)
{
    m_nMaxSaveDays.store(days);
    m_bRetention.store(true);
    QMutexLocker lock(&m_queueMutex);
    m_queueWake.wakeAll();
}

int CSqlLogManager::initDB()
{
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CSeams::get().currentUser(&user);
    const QString name = CRecordText::read(user.szUserName);
    QString folder;
    if (user.nLoginType == 0 || user.nLoginType == 1)
        folder = CUserFolder::ensure(name, user.nLoginType == 1);
    if (folder.isEmpty()) {
        // Retried while entries wait for a user: say it once per user.
        static QString s_lastRefused;
        const QString who = QString::number(user.nLoginType) + QLatin1Char('/') + name;
        // Before a login there is no user yet: routine. A named user without a folder is a fault.
        if (who != s_lastRefused) {
            if (name.isEmpty())
                qCDebug(lcLog) << Q_FUNC_INFO << "no user logged in yet; entries wait";
            else
                qWarning() << Q_FUNC_INFO << "no log folder for the user" << name << "of account kind" << user.nLoginType;
        }
        s_lastRefused = who;
        return -2;
    }

    // Entries kept at the last stop go ahead of this run's, whether or not the database opens.
    if (!m_pKeptFiles)
        m_pKeptFiles = std::make_unique<CKeptLogFiles>(folder + QLatin1Char('/') + pendingFileName(), m_nQueueLimit);
    loadPending();
    const QString path = folder + QStringLiteral("/logs.db");
    const OpenResult result = openAt(path);
    if (result == OpenResult::Failed || (result == OpenResult::Unusable && !replaceDatabase(QStringLiteral("unusable at open")))) {
        m_bOpenFailed = true;
        closeWriter();
        return -2;
    }
    m_bOpenFailed = false;
    {
        QMutexLocker lock(&m_initMutex);
        m_strDbPath = path;
    }
    m_bOpen.store(true);
    return 1;
}

CSqlLogManager::OpenResult CSqlLogManager::openAt(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(kWriterConnection))
                          ? QSqlDatabase::database(QLatin1String(kWriterConnection), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kWriterConnection));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_nWriterBusyMs));
    // A folder (or another thing that is not a file) in the database's place can never be opened:
    // it is moved aside like a damaged file.
    const QFileInfo file(path);
    if ((file.exists() || file.isSymLink()) && !file.isFile()) {
        qWarning() << Q_FUNC_INFO << path << "is not a file";
        return OpenResult::Unusable;
    }
    if (!db.open()) {
        qWarning() << Q_FUNC_INFO << "cannot open" << path << db.lastError().text();
        return OpenResult::Failed;
    }
    QSqlQuery query(db);
    // A file that is not a database, or whose first pages are damaged, fails here.
    if (!query.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        qWarning() << Q_FUNC_INFO << path << query.lastError().text();
        return isDamage(query.lastError()) ? OpenResult::Unusable : OpenResult::Failed;
    }
    // A log database of another layout cannot take the inserts: it is not this client's, and it is
    // looked at before anything is added to it.
    const QStringList columns = QString::fromLatin1(kSelectColumns).split(QLatin1Char(','));
    for (const char* table : kTables) {
        QSet<QString> have;
        if (!query.exec(QStringLiteral("pragma table_info(%1)").arg(QLatin1String(table)))) {
            qWarning() << Q_FUNC_INFO << path << query.lastError().text();
            return isDamage(query.lastError()) ? OpenResult::Unusable : OpenResult::Failed;
        }
        while (query.next())
            have.insert(query.value(1).toString().toLower());
        for (const QString& column : columns) {
            if (!have.isEmpty() && !have.contains(column.toLower())) {
                qWarning() << Q_FUNC_INFO << path << "table" << table << "has no column" << column;
                return OpenResult::Unusable;
            }
        }
    }
    // These fail harmlessly when the tables exist already.
    query.exec(QStringLiteral("create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,"
                              "DeviceID int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),"
                              "Info varchar(256),Status int)"));
    query.exec(QStringLiteral("create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,"
                              "DeviceID int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),"
                              "Info varchar(256),Status int)"));
    // The time index finds the ends of a time range, the type index walks one sub type in id order.
    // The book of late rows (see the class comment) is kept per table with the last id it has seen.
    const char* const setup[] = {
        "create index if not exists operateLogInfo_time on operateLogInfo(time)",
        "create index if not exists alarmLogInfo_time on alarmLogInfo(time)",
        "create index if not exists operateLogInfo_type on operateLogInfo(LogType,SubLogType)",
        "create index if not exists alarmLogInfo_type on alarmLogInfo(LogType,SubLogType)",
        "create table if not exists logTimeOrder(tableName text primary key, checkedId integer, maxTime text,"
        " lateId integer)",
        // The kept files (see pendingFileName) whose entries are in the database, by their id.
        "create table if not exists logKeptFiles(fileId text primary key, takenAt integer)",
    };
    for (const char* sql : setup) {
        if (!query.exec(QLatin1String(sql))) {
            qWarning() << Q_FUNC_INFO << path << query.lastError().text();
            return isDamage(query.lastError()) ? OpenResult::Unusable : OpenResult::Failed;
        }
    }
    query.finish();
    loadTimeOrder(db);
    return OpenResult::Open;
}

// Brings the book of late rows up to the last row of each table: rows written since it was last
// kept (by an older client, or a file without the book) are read once in id order.
void CSqlLogManager::loadTimeOrder(QSqlDatabase& db)
{
    for (int t = 0; t < 2; ++t) {
        qint64 checked = 0;
        qint64 late = 0;
        QString maxTime;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("select checkedId, maxTime, lateId from logTimeOrder where tableName = ?"));
        query.addBindValue(QLatin1String(kTables[t]));
        if (query.exec() && query.next()) {
            checked = query.value(0).toLongLong();
            maxTime = query.value(1).toString();
            late = query.value(2).toLongLong();
        }
        query.prepare(QStringLiteral("select id, time from %1 where id > ? order by id").arg(QLatin1String(kTables[t])));
        query.addBindValue(checked);
        qint64 last = checked;
        if (query.exec()) {
            while (query.next()) {
                last = query.value(0).toLongLong();
                const QString time = query.value(1).toString();
                if (time.isEmpty())
                    continue;
                if (time < maxTime)
                    late = last;
                else
                    maxTime = time;
            }
        }
        query.finish();
        if (last != checked) {
            query.prepare(QStringLiteral("insert or replace into logTimeOrder(tableName, checkedId, maxTime, lateId) "
                                         "values (?, ?, ?, ?)"));
            query.addBindValue(QLatin1String(kTables[t]));
            query.addBindValue(last);
            query.addBindValue(maxTime);
            query.addBindValue(late);
            if (!query.exec())
                qWarning() << Q_FUNC_INFO << query.lastError().text();
        }
        m_maxTime[t] = maxTime;
        m_lateId[t].store(late);
    }
}

void CSqlLogManager::closeWriter()
{
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(kWriterConnection), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kWriterConnection));
}

// Moves the unusable file (with its journal) aside under a name with the time, opens a new database
// in its place and tells the operator. False when the file cannot be moved or the new one opened.
bool CSqlLogManager::replaceDatabase(const QString& reason)
{
    const QString path = QSqlDatabase::database(QLatin1String(kWriterConnection), false).databaseName();
    closeWriter();
    m_bOpen.store(false);

    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString keptAs;
    for (int n = 0; keptAs.isEmpty() || QFileInfo::exists(keptAs); ++n)
        keptAs = info.path() + QStringLiteral("/logs-damaged-") + stamp +
                 (n ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".db");
    // A folder in the file's place moves aside the same way.
    if (!QDir().rename(path, keptAs)) {
        qWarning() << Q_FUNC_INFO << "cannot move the unusable log database" << path << "aside";
        return false;
    }
    // A journal left beside the new file would be played into it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side) && !QFile::rename(side, keptAs + QLatin1String(suffix)))
            QFile::remove(side);
    }
    qWarning() << Q_FUNC_INFO << "the log database" << path << "was" << reason << "; kept as" << keptAs
               << "and a new one started";
    if (openAt(path) != OpenResult::Open) {
        closeWriter();
        return false;
    }
    m_bOpen.store(true);
    emit databaseReplaced(keptAs);
    return true;
}

bool CSqlLogManager::waitForInit()
{
    QMutexLocker lock(&m_initMutex);
    if (!m_bInitDone)
        m_initDone.wait(&m_initMutex, 5000);
    return m_bInitDone && m_bOpen.load();
}

void CSqlLogManager::run()
{
    if (!m_bOpen.load())
        initDB();
    {
        QMutexLocker lock(&m_initMutex);
        m_bInitDone = true;
        m_initDone.wakeAll();
    }

    bool bLast = false;
    while (!bLast) {
        bool bPending;
        {
            QMutexLocker lock(&m_queueMutex);
            if (!m_bStop.load()) {
                if (!m_bOpen.load()) {
                    // Nobody was logged in when the thread started, or the database could not be
                    // opened: look again while entries wait.
                    if (m_queue.empty())
                        m_bWriterWaiting = true;
                    m_queueWake.wait(&m_queueMutex, 200);
                } else if (m_bBlocked) {
                    // The database refused the last batch: it is tried again after a pause (a stop
                    // ends the pause).
                    m_queueWake.wait(&m_queueMutex, static_cast<unsigned long>(m_nRetryMs));
                } else if (m_queue.empty() && !m_bRetention.load()) {
                    // Going idle: room beyond a burst's, kept while the entries kept coming, goes.
                    if (m_queue.capacity() > kQueueRoom)
                        std::vector<tagTavu_LogInfo>().swap(m_queue);
                    if (m_spare.capacity() > kQueueRoom)
                        std::vector<tagTavu_LogInfo>().swap(m_spare);
                    m_bWriterWaiting = true;
                    m_queueWake.wait(&m_queueMutex);
                    // Woken by a new entry: the entries that follow it within a moment (a burst)
                    // go into the same transaction. A stop ends the moment.
                    if (!m_bStop.load() && !m_queue.empty())
                        m_queueWake.wait(&m_queueMutex, kGatherMs);
                }
                m_bWriterWaiting = false;
            }
            // After a stop, what was accepted before it is written once more; writeLog refuses
            // everything after it.
            bLast = m_bStop.load();
            bPending = !m_queue.empty();
        }
        // The last attempt does not hold the shutdown for the whole busy timeout: what it cannot
        // write is kept for the next start.
        if (bLast)
            m_nWriterBusyMs = qMin(m_nBusyTimeoutMs, 500);
        if (!m_bOpen.load() && bPending)
            initDB();
        if (m_bOpen.load()) {
            if (bLast) {
                QSqlQuery shorter(QSqlDatabase::database(QLatin1String(kWriterConnection), false));
                shorter.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_nWriterBusyMs));
            }
            // A batch given up for the stop is not tried once more: it was too long to finish then.
            if (!m_bGivenUp)
                writeQueued(bLast);
            if (m_bRetention.exchange(false)) {
                QSqlDatabase db = QSqlDatabase::database(QLatin1String(kWriterConnection), false);
                deleteOld(db);
            }
        }
        if (m_bOpenFailed || m_bBlocked)
            reportRefused();
        reportDropped();
    }

    savePending();
    if (m_bOpen.load()) {
        closeWriter();
        m_bOpen.store(false);
    }
}

void CSqlLogManager::writeQueued(bool bLast)
{
    // The queue fills the room of the batch before next, so that a stream of entries goes through
    // two buffers instead of a new one for every batch.
    std::vector<tagTavu_LogInfo> batch;
    batch.swap(m_spare);
    {
        QMutexLocker lock(&m_queueMutex);
        batch.swap(m_queue);
        m_nInFlight = batch.size();
    }
    WriteResult result = WriteResult::Written;
    if (!batch.empty()) {
        result = writeBatch(batch, bLast);
        // A file found damaged while writing is replaced and the batch written into the new one.
        if (result == WriteResult::Damaged)
            result = replaceDatabase(QStringLiteral("found damaged while writing")) ? writeBatch(batch, bLast)
                                                                                   : WriteResult::Failed;
    }
    const bool bWritten = result == WriteResult::Written;
    std::size_t nWaiting = 0;
    {
        QMutexLocker lock(&m_queueMutex);
        // Entries stay queued, in their order and before those accepted meanwhile, until a commit
        // takes them.
        if (!bWritten) {
            if (m_queue.empty())
                m_queue.swap(batch);
            else
                m_queue.insert(m_queue.begin(), batch.begin(), batch.end());
        }
        m_nInFlight = 0;
        nWaiting = m_queue.size();
    }
    batch.clear();
    m_spare.swap(batch);
    // The entries kept at an earlier stop are in the database now, their files recorded as taken.
    if (bWritten && !m_loadedPending.empty()) {
        qCDebug(lcLog) << Q_FUNC_INFO << "the entries of" << m_loadedPending.size()
                       << "kept files are in the database; the files go";
        dropLoadedPending();
    }
    // A batch given up for the stop says nothing about the database.
    if (result == WriteResult::Stopped) {
        m_bGivenUp = true;
        return;
    }
    const bool bBlocked = !bWritten;
    if (bBlocked != m_bBlocked) {
        if (bBlocked)
            qWarning() << Q_FUNC_INFO << "the log database takes no entries for now;" << nWaiting
                       << "wait and are tried again";
        else
            qCDebug(lcLog) << Q_FUNC_INFO << "the log database takes entries again";
    }
    m_bBlocked = bBlocked;
}

void CSqlLogManager::reportDropped()
{
    if (m_bDropTold || m_nDropped.load() == 0)
        return;
    m_bDropTold = true;
    qWarning() << Q_FUNC_INFO << "the log queue is full: new entries are refused";
    emit entriesDropped();
}

void CSqlLogManager::reportRefused()
{
    if (m_bRefusalTold || m_bStop.load())
        return;
    m_bRefusalTold = true;
    qWarning() << Q_FUNC_INFO << "the log database takes no entries; they wait and are tried again";
    emit writesRefused();
}

void CSqlLogManager::loadPending()
{
    if (m_bPendingLoaded || !m_pKeptFiles)
        return;
    m_bPendingLoaded = true;
    std::vector<tagTavu_LogInfo> kept;
    m_loadedPending = m_pKeptFiles->load(m_bStop, kept);
    if (m_loadedPending.empty())
        return;
    m_nLoadedEntries = kept.size();
    qCDebug(lcLog) << Q_FUNC_INFO << kept.size() << "log entries kept at an earlier stop are written now";
    QMutexLocker queueLock(&m_queueMutex);
    // Older than anything accepted in this run: they go first. Taken over whole when nothing else
    // waits: a copy of a full queue would hold a stop meanwhile.
    if (m_queue.empty())
        m_queue.swap(kept);
    else
        m_queue.insert(m_queue.begin(), kept.begin(), kept.end());
}

void CSqlLogManager::dropLoadedPending()
{
    m_pKeptFiles->drop(m_loadedPending);
    m_loadedPending.clear();
    m_nLoadedEntries = 0;
}

void CSqlLogManager::savePending()
{
    std::vector<tagTavu_LogInfo> left;
    {
        QMutexLocker lock(&m_queueMutex);
        left.swap(m_queue);
    }
    // The entries read from kept files and not written lead the queue. They are still in those files,
    // which stay for a later start: keeping them again would put them in two files.
    left.erase(left.begin(), left.begin() + std::ptrdiff_t(std::min(m_nLoadedEntries, left.size())));
    m_loadedPending.clear();
    m_nLoadedEntries = 0;
    if (m_pKeptFiles)
        m_pKeptFiles->release();
    // The database never takes entries of other types; they are not kept either.
    left.erase(std::remove_if(left.begin(), left.end(),
                              [](const tagTavu_LogInfo& entry) { return entry.nLogType != 0 && entry.nLogType != 1; }),
               left.end());
    if (left.empty())
        return;
    if (!m_pKeptFiles) {
        qWarning() << Q_FUNC_INFO << left.size() << "log entries are lost: nobody logged in, so they have no folder";
        return;
    }
    m_pKeptFiles->save(left);
}

QString CSqlLogManager::connectOptions(bool bReadOnly) const
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_nBusyTimeoutMs);
    if (bReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return options;
}

// Writes the batch in one transaction. A single row refused for its own sake (a constraint, a
// value that does not fit) is reported and skipped; any other failure leaves the whole batch
// unwritten, rolled back, for the caller to keep. So does a stop: a batch being written when the
// manager stops is given up, and the attempt after the stop gives up after kLastWriteMs, so that
// shutting down never waits for a long batch; what is not written is kept for the next start.
CSqlLogManager::WriteResult CSqlLogManager::writeBatch(const std::vector<tagTavu_LogInfo>& batch, bool bLast)
{
    QElapsedTimer clock;
    clock.start();
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(kWriterConnection), false);
    const auto failure = [](const QSqlError& error) {
        return isDamage(error) ? WriteResult::Damaged : WriteResult::Failed;
    };
    const auto givenUp = [&] {
        if (!(bLast ? clock.elapsed() > kLastWriteMs : m_bStop.load()))
            return false;
        qCDebug(lcLog) << Q_FUNC_INFO << "a batch of" << batch.size() << "entries is given up for the stop";
        return true;
    };
    {
        // The write lock is taken at the start (waiting up to the busy timeout for another
        // connection), so that a busy database fails the batch before any row.
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            qWarning() << Q_FUNC_INFO << "no transaction:" << begin.lastError().text();
            return failure(begin.lastError());
        }
    }

    // The book of late rows as it was: put back when the batch is not committed.
    const QString keptMaxTime[2] = {m_maxTime[0], m_maxTime[1]};
    const qint64 keptLate[2] = {m_lateId[0].load(), m_lateId[1].load()};
    WriteResult result = WriteResult::Written;
    // The entries of the kept files read at the start lead the batch. A file that the database took
    // before (the client was killed before it removed the file, or another client took it too) adds
    // nothing; the others are recorded as taken in this transaction, with their entries.
    std::vector<bool> skip;
    if (!m_loadedPending.empty()) {
        skip.assign(std::min(m_nLoadedEntries, batch.size()), false);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QSqlQuery taken(db);
        std::size_t from = 0;
        for (const CKeptLogFiles::File& file : m_loadedPending) {
            if (givenUp()) {
                result = WriteResult::Stopped;
                break;
            }
            const QString id = CKeptLogFiles::fileId(file.header);
            taken.prepare(QStringLiteral("insert or ignore into logKeptFiles(fileId, takenAt) values (?, ?)"));
            taken.addBindValue(id);
            taken.addBindValue(now);
            bool bDone = taken.exec();
            if (bDone && taken.numRowsAffected() == 0) {
                // The record of a file taken before is renewed: a file that could not be removed is
                // never taken again.
                qCDebug(lcLog) << Q_FUNC_INFO << file.strPath << "was taken before; its entries are not written again";
                const std::size_t to = std::min(from + file.nEntries, skip.size());
                std::fill(skip.begin() + std::ptrdiff_t(std::min(from, to)), skip.begin() + std::ptrdiff_t(to), true);
                taken.prepare(QStringLiteral("update logKeptFiles set takenAt = ? where fileId = ?"));
                taken.addBindValue(now);
                taken.addBindValue(id);
                bDone = taken.exec();
            }
            if (!bDone) {
                qWarning() << Q_FUNC_INFO << "cannot record a kept file as taken:" << taken.lastError().text();
                result = failure(taken.lastError());
                break;
            }
            from += file.nEntries;
        }
        // Records of files taken long ago: their files are gone.
        if (result == WriteResult::Written) {
            taken.prepare(QStringLiteral("delete from logKeptFiles where takenAt < ?"));
            taken.addBindValue(now - qint64(kKeptFileDays) * 86400);
            if (!taken.exec()) {
                qWarning() << Q_FUNC_INFO << taken.lastError().text();
                result = failure(taken.lastError());
            }
        }
    }
    if (result == WriteResult::Written) {
        // The inserts go to SQLite itself on the writer's connection, inside its transaction: the
        // texts are bound as the UTF-8 they are stored in, without a conversion per value.
        sqlite3* handle = sqliteHandle(db);
        using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
        Statement inserts[2] = {Statement(nullptr, &sqlite3_finalize), Statement(nullptr, &sqlite3_finalize)};
        const bool bAsciiKept = localKeepsAscii();
        std::string maxTime[2] = {m_maxTime[0].toStdString(), m_maxTime[1].toStdString()};
        qint64 late[2] = {keptLate[0], keptLate[1]};
        qint64 lastId[2] = {0, 0};
        int nFailed = 0;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (i < skip.size() && skip[i])
                continue;
            if (i % 256 == 255 && givenUp()) {
                result = WriteResult::Stopped;
                break;
            }
            const tagTavu_LogInfo& info = batch[i];
            const int t = info.nLogType;
            if (t != 0 && t != 1)
                continue; // not a client log type
            if (!inserts[t]) {
                sqlite3_stmt* prepared = nullptr;
                if (!handle || sqlite3_prepare_v2(handle, kInserts[t], -1, &prepared, nullptr) != SQLITE_OK) {
                    qWarning() << Q_FUNC_INFO << "cannot prepare the insert:"
                               << (handle ? sqlite3_errmsg(handle) : "no SQLite connection");
                    result = handle && isDamageCode(sqlite3_errcode(handle)) ? WriteResult::Damaged : WriteResult::Failed;
                    break;
                }
                inserts[t].reset(prepared);
            }
            sqlite3_stmt* insert = inserts[t].get();
            char time[24];
            const int nTime = writeTimeText(time, info.nYear, info.nMonth, info.nDay, info.nHour, info.nMinute,
                                            info.nSecond, 0);
            // Bound values stay bound until the next row binds its own: each is valid up to then.
            int code = nTime ? sqlite3_bind_text(insert, 1, time, nTime, SQLITE_STATIC) : sqlite3_bind_null(insert, 1);
            if (code == SQLITE_OK)
                code = sqlite3_bind_int64(insert, 2, sqlite3_int64(info.lDeviceID));
            if (code == SQLITE_OK)
                code = sqlite3_bind_int(insert, 3, info.nChannel);
            if (code == SQLITE_OK)
                code = sqlite3_bind_int(insert, 4, info.nLogType);
            if (code == SQLITE_OK)
                code = sqlite3_bind_int(insert, 5, info.nSubLogType);
            if (t == 0) {
                if (code == SQLITE_OK)
                    code = bindRecordText(insert, 6, info.szUserName, int(sizeof info.szUserName), bAsciiKept);
                if (code == SQLITE_OK)
                    code = bindRecordText(insert, 7, info.szInfo, int(sizeof info.szInfo), bAsciiKept);
                if (code == SQLITE_OK)
                    code = sqlite3_bind_int(insert, 8, 0);
            } else {
                if (code == SQLITE_OK)
                    code = sqlite3_bind_null(insert, 6);
                if (code == SQLITE_OK)
                    code = sqlite3_bind_text(insert, 7, "", 0, SQLITE_STATIC);
                if (code == SQLITE_OK)
                    code = sqlite3_bind_int(insert, 8, info.nAlarmState);
            }
            if (code == SQLITE_OK) {
                code = sqlite3_step(insert);
                if (code == SQLITE_DONE)
                    code = SQLITE_OK;
            }
            if (code != SQLITE_OK) {
                const QString why = QString::fromUtf8(sqlite3_errmsg(handle));
                sqlite3_reset(insert);
                code &= 0xff;
                if (!isLogRowRefused(code)) {
                    qWarning() << Q_FUNC_INFO << "log entries not written:" << why;
                    result = isDamageCode(code) ? WriteResult::Damaged : WriteResult::Failed;
                    break;
                }
                // One bad record must not stop the log: report it and go on with the rest.
                if (nFailed++ < 10)
                    qWarning() << Q_FUNC_INFO << "log entry not written:" << why;
                continue;
            }
            sqlite3_reset(insert);
            lastId[t] = sqlite3_last_insert_rowid(handle);
            if (nTime) {
                if (maxTime[t].compare(0, std::string::npos, time, std::size_t(nTime)) > 0)
                    late[t] = lastId[t];
                else
                    maxTime[t].assign(time, std::size_t(nTime));
            }
        }
        for (Statement& insert : inserts)
            insert.reset();

        if (result == WriteResult::Written) {
            QSqlQuery book(db);
            for (int t = 0; t < 2 && result == WriteResult::Written; ++t) {
                if (!lastId[t])
                    continue;
                book.prepare(QStringLiteral("insert or replace into logTimeOrder(tableName, checkedId, maxTime, lateId) "
                                            "values (?, ?, ?, ?)"));
                book.addBindValue(QLatin1String(kTables[t]));
                book.addBindValue(lastId[t]);
                book.addBindValue(QString::fromStdString(maxTime[t]));
                book.addBindValue(late[t]);
                if (!book.exec()) {
                    qWarning() << Q_FUNC_INFO << book.lastError().text();
                    result = failure(book.lastError());
                    break;
                }
                // Published before the commit: readers may only see it too high, never too low.
                m_lateId[t].store(late[t]);
                m_maxTime[t] = QString::fromStdString(maxTime[t]);
            }
        }
    }
    if (result == WriteResult::Written) {
        QSqlQuery commit(db);
        if (commit.exec(QStringLiteral("COMMIT")))
            return WriteResult::Written;
        // A reader of another program may hold the file past the busy timeout.
        qWarning() << Q_FUNC_INFO << batch.size() << "log entries not committed:" << commit.lastError().text();
        result = failure(commit.lastError());
    }
    {
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
    for (int t = 0; t < 2; ++t) {
        m_maxTime[t] = keptMaxTime[t];
        m_lateId[t].store(keptLate[t]);
    }
    return result;
}

bool CSqlLogManager::openReader(QSqlDatabase& db, const QString& strName, bool bReadOnly) const
{
    const QString path = databasePath();
    if (path.isEmpty())
        return false;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strName);
    db.setDatabaseName(path);
    db.setConnectOptions(connectOptions(bReadOnly));
    if (!db.open()) {
        qWarning() << Q_FUNC_INFO << "cannot open" << path << db.lastError().text();
        return false;
    }
    return true;
}

void CSqlLogManager::readStoredInfo(const QString& strInfo, tagTavu_LogInfo* pInfo)
{
    std::memset(pInfo->szInfo, 0, sizeof pInfo->szInfo);
    CRecordText::writeFull(pInfo->szInfo, InfoReadBack, strInfo);
}

void CSqlLogManager::readStoredTime(const QString& strTime, tagTavu_LogInfo* pInfo)
{
    // The form timeText() writes, read field by field: a local date-time would ask the time zone,
    // which re-reads its data on every call, and only the fields are kept.
    const QChar* c = strTime.constData();
    auto number = [c](int from, int digits) {
        int value = 0;
        for (int i = from; i < from + digits; ++i) {
            if (c[i] < QLatin1Char('0') || c[i] > QLatin1Char('9'))
                return -1;
            value = value * 10 + (c[i].unicode() - '0');
        }
        return value;
    };
    if (strTime.size() == 23 && c[4] == QLatin1Char('-') && c[7] == QLatin1Char('-') && c[10] == QLatin1Char('T') &&
        c[13] == QLatin1Char(':') && c[16] == QLatin1Char(':') && c[19] == QLatin1Char('.')) {
        const int year = number(0, 4);
        const int month = number(5, 2);
        const int day = number(8, 2);
        const int hour = number(11, 2);
        const int minute = number(14, 2);
        const int second = number(17, 2);
        const int msec = number(20, 3);
        if (year >= 1 && QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second, msec)) {
            pInfo->nYear = year;
            pInfo->nMonth = month;
            pInfo->nDay = day;
            pInfo->nHour = hour;
            pInfo->nMinute = minute;
            pInfo->nSecond = second;
            return;
        }
    }
    // Anything else (no time, another form) as the date-time parser reads it.
    const QDateTime time = QDateTime::fromString(strTime, Qt::ISODate);
    pInfo->nYear = time.date().year();
    pInfo->nMonth = time.date().month();
    pInfo->nDay = time.date().day();
    pInfo->nHour = time.time().hour();
    pInfo->nMinute = time.time().minute();
    pInfo->nSecond = time.time().second();
}

tagTavu_LogInfo CSqlLogManager::recordFromRow(const QSqlQuery& query)
{
    tagTavu_LogInfo info;
    std::memset(&info, 0, sizeof info);
    const qint64 id = query.value(0).toLongLong();
    info.nReserved = id <= INT_MAX ? int(id) : -1;
    readStoredTime(query.value(1).toString(), &info);
    info.lDeviceID = long(query.value(2).toLongLong());
    info.nChannel = query.value(3).toInt();
    info.nLogType = query.value(4).toInt();
    info.nSubLogType = query.value(5).toInt();
    CRecordText::write(info.szUserName, query.value(6).toString());
    readStoredInfo(query.value(7).toString(), &info);
    info.nAlarmState = query.value(8).toInt();
    return info;
}

bool CSqlLogManager::selectRange(QSqlDatabase& db, int logType, const QDateTime& begin, const QDateTime& end,
                                 bool bSubFilter, int subType, qint64 nFrom, int pageSize,
                                 const std::function<bool(const QSqlQuery&)>& onRow) const
{
    const char* table = tableName(logType);
    const QString b = rangeBegin(begin);
    const QString e = rangeEnd(end);
    if (!table || b.isEmpty() || e.isEmpty())
        return true;
    qint64 low = 0;
    qint64 high = 0;
    if (!idBounds(db, table, b, e, m_lateId[logType].load(), &low, &high))
        return true;
    low = qMax(low, nFrom);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(walkSql(table, bSubFilter, pageSize >= 0))) {
        qWarning() << Q_FUNC_INFO << query.lastError().text();
        return false;
    }
    query.addBindValue(b);
    query.addBindValue(e);
    query.addBindValue(logType);
    if (bSubFilter)
        query.addBindValue(subType);
    query.addBindValue(low);
    query.addBindValue(high);
    if (pageSize >= 0)
        query.addBindValue(pageSize);
    if (!query.exec()) {
        qWarning() << Q_FUNC_INFO << query.lastError().text();
        return false;
    }
    while (query.next()) {
        if (!onRow(query))
            break;
    }
    return true;
}

QStringList CSqlLogManager::pageStatements(int logType, bool bSubFilter)
{
    const char* table = tableName(logType);
    if (!table)
        return QStringList();
    return {lowBoundSql(table), highBoundSql(table), walkSql(table, bSubFilter, true)};
}

void CSqlLogManager::queryLogInfo(int pageSize, QDateTime& begin, QDateTime& end, int logType, int subType,
                                  long device, int direction)
{
    Q_UNUSED(device);
    // Paging state. The history holds MaxPages pages: "next" on the last one moves on from its
    // last row without a new entry, "previous" on the first one shows it again.
    if (logType != m_nLastLogType) {
        m_nLastLogType = logType;
        m_nPageIndex = 0;
        std::fill(std::begin(m_firstIDs), std::end(m_firstIDs), 0);
        std::fill(std::begin(m_lastIDs), std::end(m_lastIDs), 0);
        direction = 0;
    } else if (direction == 0) {
        m_nPageIndex = 0;
        std::fill(std::begin(m_firstIDs), std::end(m_firstIDs), 0);
        std::fill(std::begin(m_lastIDs), std::end(m_lastIDs), 0);
    } else if (direction == 2) {
        if (m_nPageIndex + 1 < MaxPages) {
            ++m_nPageIndex;
            m_firstIDs[m_nPageIndex] = m_firstIDs[m_nPageIndex - 1];
            m_lastIDs[m_nPageIndex] = m_lastIDs[m_nPageIndex - 1];
        }
    } else if (direction == 1) {
        if (m_nPageIndex > 0) {
            m_firstIDs[m_nPageIndex] = 0;
            m_lastIDs[m_nPageIndex] = 0;
            --m_nPageIndex;
        }
    }
    const int page = m_nPageIndex;

    int nSent = 0;
    const char* table = tableName(logType);
    if (table && pageSize >= 0 && waitForInit()) {
        ScopedConnection conn(nextReaderName());
        if (openReader(conn.db(), conn.name(), true)) {
            const qint64 from = direction == 2 ? m_lastIDs[page] + 1 : (direction == 1 ? m_firstIDs[page] : 0);
            // Alarm pages are not filtered by sub type.
            const bool bSubFilter = subType != 0 && logType != 1;
            qint64 lastShown = 0;
            selectRange(conn.db(), logType, begin, end, bSubFilter, subType, from, pageSize, [&](const QSqlQuery& query) {
                const qint64 id = query.value(0).toLongLong();
                if (nSent == 0)
                    m_firstIDs[page] = id;
                m_lastIDs[page] = id;
                lastShown = id;
                ++nSent;
                emit queryLogInfoResult(recordFromRow(query));
                return true;
            });
            // A full page reports one more when the table holds any row after the page's last one,
            // whether or not it belongs to the search: the page then offers "next".
            if (nSent == pageSize) {
                QSqlQuery more(conn.db());
                more.prepare(QStringLiteral("select id from %1 where id > ? limit 1").arg(QLatin1String(table)));
                more.addBindValue(lastShown);
                if (more.exec() && more.next())
                    nSent = pageSize + 1;
            }
        }
    }
    emit getQueryLogInfoNumResult(page, nSent, m_firstIDs[page], m_lastIDs[page]);
}

void CSqlLogManager::BackupLogInfo(QDateTime& begin, QDateTime& end, int logType, int subType, long device)
{
    Q_UNUSED(device);
    if (tableName(logType) && waitForInit()) {
        ScopedConnection conn(nextReaderName());
        if (openReader(conn.db(), conn.name(), true)) {
            const bool bSubFilter = subType != 0;
            // The alarm page's sub-type list starts one above the stored values.
            if (bSubFilter && logType == 1)
                subType -= 1;
            int number = 0;
            selectRange(conn.db(), logType, begin, end, bSubFilter, subType, 0, -1, [&](const QSqlQuery& query) {
                emit emitGetBackupLogInfo(recordFromRow(query), ++number);
                return true;
            });
        }
    }
    emit emitBackupFinish();
}

namespace {

// A read-only SQLite connection of one export, closed when the scope ends.
class LogExportConnection
{
public:
    ~LogExportConnection()
    {
        for (sqlite3_stmt* statement : m_statements)
            sqlite3_finalize(statement);
        if (m_db)
            sqlite3_close(m_db);
    }
    bool open(const QString& path, int busyTimeoutMs, const std::atomic<bool>* pCancel)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            return false;
        sqlite3_busy_timeout(m_db, busyTimeoutMs);
        // Looked at every few thousand steps of the engine, so that a cancel also ends a long step.
        if (pCancel)
            sqlite3_progress_handler(m_db, 2000, &LogExportConnection::cancelled, const_cast<std::atomic<bool>*>(pCancel));
        return true;
    }
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &statement, nullptr) != SQLITE_OK)
            return nullptr;
        m_statements.push_back(statement);
        return statement;
    }
    QString error() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"); }

private:
    static int cancelled(void* pFlag) { return static_cast<std::atomic<bool>*>(pFlag)->load() ? 1 : 0; }

    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

void bindLogText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
}

// The first id of the time index's answer, or -1 when it has none; -2 when the look-up failed.
qint64 logBoundId(sqlite3_stmt* statement, const QString& bound)
{
    bindLogText(statement, 1, bound);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW)
        return sqlite3_column_int64(statement, 0);
    return step == SQLITE_DONE ? -1 : -2;
}

} // namespace

CSqlLogManager::ReadResult CSqlLogManager::readRows(const QDateTime& begin, const QDateTime& end, int logType,
                                                    int subType, const std::atomic<bool>* pCancel, int nOpenWaitMs,
                                                    const std::function<void(const StoredRow&)>& onRow,
                                                    QString* pError)
{
    const auto isCancelled = [pCancel] { return pCancel && pCancel->load(); };
    const auto fail = [pError](ReadResult result, const QString& text) {
        if (pError)
            *pError = text;
        return result;
    };
    // The database is opened by the manager's thread once somebody has logged in: an export asked
    // for meanwhile waits for it rather than report an empty log.
    QElapsedTimer waited;
    waited.start();
    QString path;
    for (;;) {
        if (isCancelled())
            return ReadResult::Cancelled;
        if (m_bOpen.load()) {
            path = databasePath();
            if (!path.isEmpty())
                break;
        }
        if (waited.elapsed() >= nOpenWaitMs)
            return fail(ReadResult::NotOpen, QCoreApplication::translate("CSqlLogManager", "The client log is not open"));
        QThread::msleep(10);
    }
    const char* table = tableName(logType);
    const QString b = rangeBegin(begin);
    const QString e = rangeEnd(end);
    if (!table || b.isEmpty() || e.isEmpty())
        return ReadResult::Done;

    LogExportConnection conn;
    if (!conn.open(path, m_nBusyTimeoutMs, pCancel))
        return fail(ReadResult::Failed, conn.error());
    const auto stepFailed = [&](int code) {
        if (code == SQLITE_INTERRUPT && isCancelled())
            return ReadResult::Cancelled;
        qWarning() << Q_FUNC_INFO << conn.error();
        return fail(ReadResult::Failed, conn.error());
    };

    // The same bounds as a page query: two look-ups in the time index, not used below the last row
    // written out of time order.
    sqlite3_stmt* low = conn.prepare(lowBoundSql(table));
    sqlite3_stmt* high = conn.prepare(highBoundSql(table));
    if (!low || !high)
        return fail(ReadResult::Failed, conn.error());
    const qint64 first = logBoundId(low, b);
    if (first == -2)
        return stepFailed(sqlite3_errcode(sqlite3_db_handle(low)));
    if (first == -1)
        return ReadResult::Done;
    const qint64 last = logBoundId(high, e);
    if (last == -2)
        return stepFailed(sqlite3_errcode(sqlite3_db_handle(high)));
    if (last == -1)
        return ReadResult::Done;
    const qint64 lateId = m_lateId[logType].load();
    const qint64 from = first > lateId ? first : 0;
    const qint64 to = last > lateId ? last : LLONG_MAX;
    if (from > to)
        return ReadResult::Done;

    const bool bSubFilter = subType != 0;
    // The alarm page's sub-type list starts one above the stored values.
    if (bSubFilter && logType == 1)
        subType -= 1;
    sqlite3_stmt* walk = conn.prepare(walkSql(table, bSubFilter, false));
    if (!walk)
        return fail(ReadResult::Failed, conn.error());
    int index = 1;
    bindLogText(walk, index++, b);
    bindLogText(walk, index++, e);
    sqlite3_bind_int(walk, index++, logType);
    if (bSubFilter)
        sqlite3_bind_int(walk, index++, subType);
    sqlite3_bind_int64(walk, index++, from);
    sqlite3_bind_int64(walk, index++, to);

    StoredRow row;
    int nSinceLook = 0;
    for (;;) {
        const int step = sqlite3_step(walk);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW)
            return stepFailed(step);
        // Columns as kSelectColumns lists them.
        row.nId = sqlite3_column_int64(walk, 0);
        row.pTime = reinterpret_cast<const char*>(sqlite3_column_text(walk, 1));
        row.nTimeLength = sqlite3_column_bytes(walk, 1);
        row.nDeviceID = sqlite3_column_int64(walk, 2);
        row.nChannel = sqlite3_column_int(walk, 3);
        row.nLogType = sqlite3_column_int(walk, 4);
        row.nSubLogType = sqlite3_column_int(walk, 5);
        row.pUser = reinterpret_cast<const char*>(sqlite3_column_text(walk, 6));
        row.nUserLength = sqlite3_column_bytes(walk, 6);
        row.pInfo = reinterpret_cast<const char*>(sqlite3_column_text(walk, 7));
        row.nInfoLength = sqlite3_column_bytes(walk, 7);
        row.nStatus = sqlite3_column_int(walk, 8);
        onRow(row);
        if (++nSinceLook == 256) {
            nSinceLook = 0;
            if (isCancelled())
                return ReadResult::Cancelled;
        }
    }
    return isCancelled() ? ReadResult::Cancelled : ReadResult::Done;
}

void CSqlLogManager::DeleteLogInfo()
{
    if (!waitForInit())
        return;
    ScopedConnection conn(nextReaderName());
    if (openReader(conn.db(), conn.name(), false))
        deleteOld(conn.db());
}

void CSqlLogManager::deleteOld(QSqlDatabase& db)
{
    const int keep = m_nMaxSaveDays.load();
    for (const char* table : kTables) {
        QSqlQuery query(db);
        QDateTime first;
        QDateTime last;
        if (query.exec(QStringLiteral("select time from %1 order by id limit 1").arg(QLatin1String(table))) &&
            query.next())
            first = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
        if (query.exec(QStringLiteral("select time from %1 order by id desc limit 1").arg(QLatin1String(table))) &&
            query.next())
            last = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
        query.finish();
        // An empty table ends the retention: the alarm table is looked at only after the
        // operation table held rows.
        if (!first.isValid() || !last.isValid())
            break;
        const qint64 days = first.date().daysTo(last.date());
        if (days > keep) {
            const QDateTime limit = first.addDays(days - keep);
            query.prepare(QStringLiteral("DELETE FROM %1 WHERE time < ?").arg(QLatin1String(table)));
            query.addBindValue(rangeBegin(limit));
            const bool bDone = query.exec();
            qCDebug(lcLog) << Q_FUNC_INFO << table << "retention of" << keep << "days:" << bDone;
        }
    }
}
