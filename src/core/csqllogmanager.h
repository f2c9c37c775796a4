#pragma once

#include "TavuClient.h"
#include "core/ckeptlogfiles.h"
#include "core/tavumetatypes.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

// The client's own log: operations of the operator and accepted alarms, in the SQLite file
// "logs.db" of the logged-in user's folder. Writers on any thread hand records to writeLog, which
// only queues them and wakes the manager's thread; that thread writes everything queued in one
// transaction. A batch that is not committed (another program holds the database past the busy
// timeout, the disk is full) stays queued, ahead of newer entries, and is tried again after a pause;
// a file found damaged, or something that is not a file in the database's place, is moved aside. Page queries, exports and the retention run on the calling thread, each on a
// connection of its own.
//
// Row ids are 64-bit. Pages follow the row ids; each page query walks an index in id order between
// the lowest and the highest id that the time range can hold, so its cost does not grow with the
// table. Those bounds come from the time index, which is exact as long as the times rise with the
// ids; the manager keeps, per table, the highest id whose time is earlier than a row before it (a
// clock set back), and below that id the bounds are not used.
class CSqlLogManager : public QThread
{
    Q_OBJECT
public:
    enum { MaxPages = 128 };
    // Entries accepted and not yet committed, the batch being written among them. A writer never
    // waits: when the queue is full (the database refuses the writes, or the writer is busy with a
    // batch and the entries come faster), further entries are refused and the operator is told once
    // (entriesDropped). A start reads at most as many entries kept at earlier stops besides them.
    enum { MaxQueued = 100000 };

    static CSqlLogManager* Instance();
    static void Uninstance();

    // How long a statement waits for a database that another connection holds (SQLite's busy
    // timeout), and the pause before a batch the database refused is tried again. For managers made
    // after the call; tests shorten them.
    static void setWaitTimes(int busyTimeoutMs, int retryIntervalMs);
    // The bound of the queue (MaxQueued unless set, never more), for managers made after the call;
    // tests lower it.
    static void setQueueLimit(int nEntries);


    // Queues a copy of the record: 1 when queued, -1 when refused (the writer has stopped, or the
    // queue is full). Never waits for the writer. The manager exists from start-up, before anybody
    // logs in: records queued before the user's database can be opened are written once it is.
    // Entries still queued when the manager stops (the database refused them) are kept in a file
    // beside the database and written at the next start.
    int writeLog(tagTavu_LogInfo info);

    // The files beside the database that keep the entries left unwritten at a stop (CKeptLogFiles):
    // their first name, and the largest of them for nEntries entries.
    static QString pendingFileName() { return CKeptLogFiles::fileName(); }
    static qint64 maxPendingFileSize(int nEntries) { return CKeptLogFiles::maxFileSize(nEntries); }

    // One page of rows of one table (logType 0 operations, 1 alarms). direction: 0 first page of a
    // new search, 1 previous page, 2 next page. device is not used.
    void queryLogInfo(int pageSize, QDateTime& begin, QDateTime& end, int logType, int subType, long device,
                      int direction);
    // Every row of one table in the time range, for an export. device is not used.
    void BackupLogInfo(QDateTime& begin, QDateTime& end, int logType, int subType, long device);

    // One row as stored, for readRows. The texts are the stored UTF-8 bytes (null pointers for NULL),
    // valid only during the call that hands the row over.
    struct StoredRow {
        qint64 nId = 0;
        const char* pTime = nullptr;
        int nTimeLength = 0;
        qint64 nDeviceID = 0;
        int nChannel = 0;
        int nLogType = 0;
        int nSubLogType = 0;
        const char* pUser = nullptr;
        int nUserLength = 0;
        const char* pInfo = nullptr;
        int nInfoLength = 0;
        int nStatus = 0;
    };
    enum class ReadResult { Done, Cancelled, NotOpen, Failed };
    // The rows BackupLogInfo selects, in the same order, read on the calling thread through SQLite's
    // own interface on a read-only connection of the call and handed to onRow one by one. A database
    // that is not open yet is waited for up to nOpenWaitMs (NotOpen after that). Setting *pCancel
    // ends the wait or the read within a few milliseconds (Cancelled). pError, when given, receives
    // why the read failed.
    ReadResult readRows(const QDateTime& begin, const QDateTime& end, int logType, int subType,
                        const std::atomic<bool>* pCancel, int nOpenWaitMs,
                        const std::function<void(const StoredRow&)>& onRow, QString* pError = nullptr);

    // The number of days to keep; the writer thread then applies it to both tables.
    void SetLogMaxSaveDays(int days);
    int logMaxSaveDays() const { return m_nMaxSaveDays.load(); }
    // Keeps in each table the days counted back from its newest row.
    void DeleteLogInfo();

    // Ends the writer thread (waits up to 2000 ms) after it has written what was queued before.
    void stop();

    // The statements of a page query on one table: the look-ups of the lowest and the highest id of
    // the time range, then the walk. Given out so that their query plans can be checked.
    static QStringList pageStatements(int logType, bool bSubFilter);
    // Sets the date and time fields of an entry from the stored text of its time as a local
    // date-time read in ISO form gives them (a time without a valid date and time gives a year,
    // month and day of 0 and an hour, minute and second of -1).
    static void readStoredTime(const QString& strTime, tagTavu_LogInfo* pInfo);
    // Whether a date and time can be stored: a valid one of the years 1 to 9999.
    static bool isStorableTime(int year, int month, int day, int hour, int minute, int second, int msec);
    // A row read back carries the first InfoReadBack bytes of its stored text (whole characters).
    enum { InfoReadBack = 64 };
    static void readStoredInfo(const QString& strInfo, tagTavu_LogInfo* pInfo);

    bool isOpen() const { return m_bOpen.load(); }
    QString databasePath() const;

    void instertLog(tagTavu_LogInfo info);

signals:
    // One row of a page. nReserved carries the row id when it fits the record's 32-bit field, else -1;
    // the page's first and last ids come whole with getQueryLogInfoNumResult.
    void queryLogInfoResult(Tavu_LogInfo info);
    void getQueryLogInfoNumResult(int nPageIndex, int nCount, qint64 nFirstID, qint64 nLastID);
    void emitGetBackupLogInfo(Tavu_LogInfo info, int nNumber);
    void emitBackupFinish();
    // The user's log database could not be used (damaged, or not a log database of this client): it
    // was kept under strKeptAs and a new one started in its place. Emitted on the manager's thread.
    void databaseReplaced(const QString& strKeptAs);
    // Entries had to be refused because the queue was full. Emitted once per run, on the manager's
    // thread.
    void entriesDropped();
    // The database refused to take the entries (locked longer than the busy timeout, read-only,
    // disk full, cannot be opened for the logged-in user): they wait in the queue and are tried
    // again. Emitted once per run, on the manager's thread.
    void writesRefused();

protected:
    void run() override;

private:
    CSqlLogManager();
    ~CSqlLogManager() override;

    enum class OpenResult { Open, Unusable, Failed };
    // Written: committed. Damaged: the file is damaged or no database; nothing was written.
    // Failed: not committed for another reason (locked, disk full); nothing was written.
    // Stopped: given up because the manager stops; nothing was written.
    enum class WriteResult { Written, Damaged, Failed, Stopped };

    int initDB();
    OpenResult openAt(const QString& path);
    bool replaceDatabase(const QString& reason);
    void closeWriter();
    bool waitForInit();
    // bLast: the attempt after a stop, which gives up after a short while instead.
    WriteResult writeBatch(const std::vector<tagTavu_LogInfo>& batch, bool bLast);
    // Writes what is queued; entries that could not be committed go back to the head of the queue.
    void writeQueued(bool bLast);
    void reportDropped();
    void reportRefused();
    // The entries kept at earlier stops, put at the head of the queue (once per run).
    void loadPending();
    // The entries of the kept files read at the start are in the database: what was no entry in
    // them is set aside, and the files go.
    void dropLoadedPending();
    // Keeps the entries still queued, but those still in the kept files they were read from, in new
    // files beside the database.
    void savePending();
    QString connectOptions(bool bReadOnly) const;
    void loadTimeOrder(QSqlDatabase& db);
    void deleteOld(QSqlDatabase& db);
    // Opens a connection of the calling thread on the log database; false when it is not open.
    bool openReader(QSqlDatabase& db, const QString& strName, bool bReadOnly) const;
    // Runs the select of one table in id order over the time range, from the id nFrom on, and hands
    // each row to onRow until it returns false. pageSize < 0 reads every row.
    bool selectRange(QSqlDatabase& db, int logType, const QDateTime& begin, const QDateTime& end, bool bSubFilter,
                     int subType, qint64 nFrom, int pageSize,
                     const std::function<bool(const QSqlQuery&)>& onRow) const;

    static tagTavu_LogInfo recordFromRow(const QSqlQuery& query);

    std::atomic<bool> m_bOpen{false};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRetention{false};

    QMutex m_queueMutex;
    QWaitCondition m_queueWake; // the writer waits here for entries
    bool m_bWriterWaiting = false;
    std::vector<tagTavu_LogInfo> m_queue;
    std::vector<tagTavu_LogInfo> m_spare; // the writer's: room of the last batch, for the queue to fill next
    std::size_t m_nInFlight = 0; // entries taken into the batch being written
    bool m_bBlocked = false;     // the last batch was not committed: it is tried again after a pause
    std::atomic<qint64> m_nDropped{0};
    // The manager's thread only:
    bool m_bDropTold = false;
    bool m_bRefusalTold = false;
    bool m_bOpenFailed = false;    // the logged-in user's database could not be opened
    bool m_bGivenUp = false;       // a batch was given up for the stop
    // The kept files in the user's folder, once known.
    std::unique_ptr<CKeptLogFiles> m_pKeptFiles;
    bool m_bPendingLoaded = false; // the kept files were read this run
    // The kept files whose entries are queued and not yet committed, in the order of their entries,
    // which are the first of the queue. Their lock is held until then, or until the manager stops.
    std::vector<CKeptLogFiles::File> m_loadedPending;
    std::size_t m_nLoadedEntries = 0;

    const int m_nBusyTimeoutMs;
    int m_nWriterBusyMs; // the writer's connection: the busy timeout, shorter for the last attempt
    const int m_nRetryMs;
    const std::size_t m_nQueueLimit;

    std::atomic<int> m_nMaxSaveDays{30};

    mutable QMutex m_initMutex;
    QWaitCondition m_initDone;
    bool m_bInitDone = false;
    QString m_strDbPath;

    // Per table (operations, alarms): the highest id whose time is earlier than the time of a row
    // before it, read by page queries on other threads. Raised before the rows that move it are
    // committed, so a reader never sees a value too low for the rows it can see.
    std::atomic<qint64> m_lateId[2] = {{0}, {0}};
    // The writer's own view: the latest time written to each table (ISO text).
    QString m_maxTime[2];

    int m_nLastLogType = -1;
    int m_nPageIndex = 0;
    qint64 m_firstIDs[MaxPages] = {};
    qint64 m_lastIDs[MaxPages] = {};

    static CSqlLogManager* s_pInstance;
};
