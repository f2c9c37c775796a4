#include "core/csqllogmanager.h"
#include "core/cseams.h"

#include "core/crecordtext.h"
#include "core/cuserfolder.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstring>

CSqlLogManager* CSqlLogManager::s_pInstance = nullptr;


namespace {

const char* const kWriterConnection = "logs";
const char* const kSelectColumns = "id,time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status";

const char* tableName(int logType)
{
    switch (logType) {
    case 0:
        return "operateLogInfo";
    case 1:
        return "alarmLogInfo";
    default:
        return nullptr;
    }
}

QDateTime entryTime(const tagTavu_LogInfo& info)
{
    return QDateTime(QDate(info.nYear, info.nMonth, info.nDay), QTime(info.nHour, info.nMinute, info.nSecond));
}

// Bounds of an inclusive time range compared to the second. Bound as date-time values they take
// the same text form as the stored times, so the text comparison in SQL orders them correctly.
QDateTime rangeBegin(const QDateTime& begin)
{
    QDateTime t = begin;
    t.setTime(QTime(begin.time().hour(), begin.time().minute(), begin.time().second()));
    return t;
}

QDateTime rangeEnd(const QDateTime& end)
{
    QDateTime t = end;
    t.setTime(QTime(end.time().hour(), end.time().minute(), end.time().second(), 999));
    return t;
}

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

// Whether a page query should first find the lowest row id in the time range instead of reading the
// table in id order from nLowestId. The rows lie in the table roughly in time order: reading in id
// order costs about the rows before the range, finding the lowest id costs about the rows in it.
// Both give the same rows; this only picks the cheaper way, with two index lookups.
bool rangeStartsLate(QSqlDatabase& db, const char* table, const QDateTime& begin, const QDateTime& end,
                     int nLowestId)
{
    QSqlQuery probe(db);
    probe.prepare(QStringLiteral("select id from %1 where time >= :t order by time limit 1").arg(QLatin1String(table)));
    probe.bindValue(QStringLiteral(":t"), rangeBegin(begin));
    if (!probe.exec() || !probe.next())
        return false;
    const qint64 first = probe.value(0).toLongLong();
    probe.prepare(
        QStringLiteral("select id from %1 where time <= :t order by time desc limit 1").arg(QLatin1String(table)));
    probe.bindValue(QStringLiteral(":t"), rangeEnd(end));
    if (!probe.exec() || !probe.next())
        return false;
    const qint64 last = probe.value(0).toLongLong();
    return first - nLowestId > last - first;
}

} // namespace

// Writers on the library's threads may be the first to ask for the manager.
static QMutex s_instanceMutex;

CSqlLogManager* CSqlLogManager::Instance()
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_pInstance) {
        s_pInstance = new CSqlLogManager;
        s_pInstance->start();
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

CSqlLogManager::CSqlLogManager()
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
    if (m_queue.size() >= MaxQueued)
        return -1;
    m_queue.push_back(info);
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
        if (who != s_lastRefused)
            qWarning() << Q_FUNC_INFO << "no log folder for the user" << name << "of account kind" << user.nLoginType;
        s_lastRefused = who;
        return -2;
    }

    const QString path = folder + QStringLiteral("/logs.db");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kWriterConnection));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        qWarning() << Q_FUNC_INFO << "cannot open" << path << db.lastError().text();
        return -2;
    }
    QSqlQuery query(db);
    // These fail harmlessly when the tables and indexes exist already.
    query.exec(QStringLiteral("create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,"
                              "DeviceID int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),"
                              "Info varchar(256),Status int)"));
    query.exec(QStringLiteral("create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,"
                              "DeviceID int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),"
                              "Info varchar(256),Status int)"));
    query.exec(QStringLiteral("create index if not exists operateLogInfo_time on operateLogInfo(time)"));
    query.exec(QStringLiteral("create index if not exists alarmLogInfo_time on alarmLogInfo(time)"));
    {
        QMutexLocker lock(&m_initMutex);
        m_strDbPath = path;
    }
    m_bOpen.store(true);
    return 1;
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

    std::vector<tagTavu_LogInfo> batch;
    bool bLast = false;
    while (!bLast) {
        {
            QMutexLocker lock(&m_queueMutex);
            if (m_bStop.load()) {
                // Write what was accepted before the stop; writeLog refuses everything after it.
                bLast = true;
            } else if (m_queue.empty() || !m_bOpen.load()) {
                m_queueWake.wait(&m_queueMutex, 200);
            }
            if (m_bOpen.load())
                batch.swap(m_queue);
        }
        if (!m_bOpen.load()) {
            // Nobody was logged in when the thread started: open the user's database as soon as
            // there is something to write and a user to write it for.
            bool pending;
            {
                QMutexLocker lock(&m_queueMutex);
                pending = !m_queue.empty();
            }
            if (pending && !bLast)
                initDB();
            if (!m_bOpen.load())
                continue;
            QMutexLocker lock(&m_queueMutex);
            batch.swap(m_queue);
        }
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(kWriterConnection), false);
        if (!batch.empty()) {
            writeBatch(db, batch);
            batch.clear();
        }
        if (m_bRetention.exchange(false))
            deleteOld(db);
    }

    if (m_bOpen.load()) {
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(kWriterConnection), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(kWriterConnection));
        m_bOpen.store(false);
    }
}

void CSqlLogManager::writeBatch(QSqlDatabase& db, std::vector<tagTavu_LogInfo>& batch)
{
    const bool bTransaction = db.transaction();
    if (!bTransaction)
        qWarning() << Q_FUNC_INFO << "no transaction:" << db.lastError().text();

    QSqlQuery operate(db);
    QSqlQuery alarm(db);
    bool bOperatePrepared = false;
    bool bAlarmPrepared = false;
    int nFailed = 0;
    for (const tagTavu_LogInfo& info : batch) {
        QSqlQuery* query = nullptr;
        if (info.nLogType == 0) {
            if (!bOperatePrepared)
                bOperatePrepared = operate.prepare(QStringLiteral(
                    "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, DeviceName,Info,Status)"
                    "VALUES (:time,:DeviceID,:ChannelID,:LogType,:SubLogType, :DeviceName,:Info,:Status)"));
            if (!bOperatePrepared) {
                ++nFailed;
                continue;
            }
            query = &operate;
            query->bindValue(QStringLiteral(":DeviceName"), CRecordText::read(info.szUserName));
            query->bindValue(QStringLiteral(":Info"), CRecordText::read(info.szInfo));
            query->bindValue(QStringLiteral(":Status"), 0);
        } else if (info.nLogType == 1) {
            if (!bAlarmPrepared)
                bAlarmPrepared = alarm.prepare(QStringLiteral(
                    "INSERT INTO alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, DeviceName,Info,Status)"
                    "VALUES (:time,:DeviceID,:ChannelID,:LogType,:SubLogType,:DeviceName,:Info,:Status)"));
            if (!bAlarmPrepared) {
                ++nFailed;
                continue;
            }
            query = &alarm;
            query->bindValue(QStringLiteral(":DeviceName"), QVariant(QVariant::String)); // NULL
            query->bindValue(QStringLiteral(":Info"), QString(QLatin1String("")));
            query->bindValue(QStringLiteral(":Status"), info.nAlarmState);
        } else {
            continue; // not a client log type
        }
        query->bindValue(QStringLiteral(":time"), entryTime(info));
        query->bindValue(QStringLiteral(":DeviceID"), qlonglong(info.lDeviceID));
        query->bindValue(QStringLiteral(":ChannelID"), info.nChannel);
        query->bindValue(QStringLiteral(":LogType"), info.nLogType);
        query->bindValue(QStringLiteral(":SubLogType"), info.nSubLogType);
        if (!query->exec()) {
            // One bad record must not stop the log: report it and go on with the rest.
            if (nFailed++ < 10)
                qWarning() << Q_FUNC_INFO << "log entry not written:" << query->lastError().text();
        }
    }
    if (nFailed > 0 && !bOperatePrepared && !bAlarmPrepared)
        qWarning() << Q_FUNC_INFO << "cannot prepare the log inserts:" << operate.lastError().text()
                   << alarm.lastError().text();
    operate.finish();
    alarm.finish();
    if (bTransaction && !db.commit()) {
        qWarning() << Q_FUNC_INFO << batch.size() << "log entries lost:" << db.lastError().text();
        db.rollback();
    }
}

bool CSqlLogManager::openReader(QSqlDatabase& db, const QString& strName, bool bReadOnly) const
{
    const QString path = databasePath();
    if (path.isEmpty())
        return false;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strName);
    db.setDatabaseName(path);
    db.setConnectOptions(bReadOnly ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY")
                                   : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        qWarning() << Q_FUNC_INFO << "cannot open" << path << db.lastError().text();
        return false;
    }
    return true;
}

tagTavu_LogInfo CSqlLogManager::recordFromRow(const QSqlQuery& query)
{
    tagTavu_LogInfo info;
    std::memset(&info, 0, sizeof info);
    info.nReserved = query.value(0).toInt();
    const QDateTime time = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
    info.nYear = time.date().year();
    info.nMonth = time.date().month();
    info.nDay = time.date().day();
    info.nHour = time.time().hour();
    info.nMinute = time.time().minute();
    info.nSecond = time.time().second();
    info.lDeviceID = long(query.value(2).toLongLong());
    info.nChannel = query.value(3).toInt();
    info.nLogType = query.value(4).toInt();
    info.nSubLogType = query.value(5).toInt();
    CRecordText::write(info.szUserName, query.value(6).toString());
    CRecordText::write(info.szInfo, query.value(7).toString());
    info.nAlarmState = query.value(8).toInt();
    return info;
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
        std::memset(m_firstIDs, 0, sizeof m_firstIDs);
        std::memset(m_lastIDs, 0, sizeof m_lastIDs);
        direction = 0;
    } else if (direction == 0) {
        m_nPageIndex = 0;
        std::memset(m_firstIDs, 0, sizeof m_firstIDs);
        std::memset(m_lastIDs, 0, sizeof m_lastIDs);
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
            QString sql = QStringLiteral("select %1 from %2 where time >= :begin and time <= :end and LogType = :type")
                              .arg(QLatin1String(kSelectColumns), QLatin1String(table));
            const bool bSubFilter = subType != 0 && logType != 1;
            if (bSubFilter)
                sql += QStringLiteral(" and SubLogType = :sub");
            if (direction == 2)
                sql += QStringLiteral(" and id > :bound");
            else if (direction == 1)
                sql += QStringLiteral(" and id >= :bound");
            const int nLowest = direction == 2 ? m_lastIDs[page] + 1 : (direction == 1 ? m_firstIDs[page] : 0);
            const bool bSkipToRange = rangeStartsLate(conn.db(), table, begin, end, nLowest);
            if (bSkipToRange)
                sql += QStringLiteral(" and id >= (select min(id) from %1 where time >= :begin2 and time <= :end2)")
                           .arg(QLatin1String(table));
            sql += QStringLiteral(" order by id limit :limit");

            int nLastShown = 0;
            {
                QSqlQuery query(conn.db());
                query.setForwardOnly(true);
                query.prepare(sql);
                query.bindValue(QStringLiteral(":begin"), rangeBegin(begin));
                query.bindValue(QStringLiteral(":end"), rangeEnd(end));
                query.bindValue(QStringLiteral(":type"), logType);
                if (bSubFilter)
                    query.bindValue(QStringLiteral(":sub"), subType);
                if (direction == 2)
                    query.bindValue(QStringLiteral(":bound"), m_lastIDs[page]);
                else if (direction == 1)
                    query.bindValue(QStringLiteral(":bound"), m_firstIDs[page]);
                if (bSkipToRange) {
                    query.bindValue(QStringLiteral(":begin2"), rangeBegin(begin));
                    query.bindValue(QStringLiteral(":end2"), rangeEnd(end));
                }
                query.bindValue(QStringLiteral(":limit"), pageSize);
                if (!query.exec())
                    qWarning() << Q_FUNC_INFO << query.lastError().text();
                while (query.next()) {
                    const tagTavu_LogInfo info = recordFromRow(query);
                    if (nSent == 0)
                        m_firstIDs[page] = info.nReserved;
                    m_lastIDs[page] = info.nReserved;
                    nLastShown = info.nReserved;
                    ++nSent;
                    emit queryLogInfoResult(info);
                }
            }
            // A full page reports one more when the table holds any row after the page's last
            // one, so that the page offers "next".
            if (nSent == pageSize) {
                QSqlQuery more(conn.db());
                more.prepare(QStringLiteral("select id from %1 where id > :id limit 1").arg(QLatin1String(table)));
                more.bindValue(QStringLiteral(":id"), nLastShown);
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
    const char* table = tableName(logType);
    if (table && waitForInit()) {
        ScopedConnection conn(nextReaderName());
        if (openReader(conn.db(), conn.name(), true)) {
            QString sql = QStringLiteral("select %1 from %2 where time >= :begin and time <= :end and LogType = :type")
                              .arg(QLatin1String(kSelectColumns), QLatin1String(table));
            const bool bSubFilter = subType != 0;
            if (bSubFilter) {
                // The alarm page's sub-type list starts one above the stored values.
                if (logType == 1)
                    subType -= 1;
                sql += QStringLiteral(" and SubLogType = :sub");
            }
            sql += QStringLiteral(" order by id");
            QSqlQuery query(conn.db());
            query.setForwardOnly(true);
            query.prepare(sql);
            query.bindValue(QStringLiteral(":begin"), rangeBegin(begin));
            query.bindValue(QStringLiteral(":end"), rangeEnd(end));
            query.bindValue(QStringLiteral(":type"), logType);
            if (bSubFilter)
                query.bindValue(QStringLiteral(":sub"), subType);
            if (!query.exec())
                qWarning() << Q_FUNC_INFO << query.lastError().text();
            int number = 0;
            while (query.next())
                emit emitGetBackupLogInfo(recordFromRow(query), ++number);
        }
    }
    emit emitBackupFinish();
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
    for (const char* table : {"operateLogInfo", "alarmLogInfo"}) {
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
        if (!first.isValid() || !last.isValid())
            return; // an empty table ends the retention
        const qint64 days = first.date().daysTo(last.date());
        if (days > keep) {
            query.prepare(QStringLiteral("DELETE FROM %1 WHERE time < :time").arg(QLatin1String(table)));
            query.bindValue(QStringLiteral(":time"), first.addDays(days - keep));
            const bool bDone = query.exec();
            qDebug() << Q_FUNC_INFO << table << "retention of" << keep << "days:" << bDone;
        }
    }
}
