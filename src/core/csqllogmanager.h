#pragma once

#include "TavuClient.h"
#include "core/tavumetatypes.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <vector>

class QSqlDatabase;

// The client's own log: operations of the operator and accepted alarms, in the SQLite file
// "logs.db" of the logged-in user's folder. Writers on any thread hand records to writeLog, which
// only queues them; the manager's thread writes each drained batch in one transaction. Page queries,
// exports and the retention run on the calling thread, each on a connection of its own.
class CSqlLogManager : public QThread
{
    Q_OBJECT
public:
    enum { MaxPages = 128 };

    static CSqlLogManager* Instance();
    static void Uninstance();


    // Queues a copy of the record: 1 when queued, -1 when refused (the writer has stopped, or the
    // queue is full). The manager exists from start-up, before anybody logs in: records queued before
    // the user's database can be opened are written once it is.
    int writeLog(tagTavu_LogInfo info);

    // One page of rows of one table (logType 0 operations, 1 alarms). direction: 0 first page of a
    // new search, 1 previous page, 2 next page. device is not used.
    void queryLogInfo(int pageSize, QDateTime& begin, QDateTime& end, int logType, int subType, long device,
                      int direction);
    // Every row of one table in the time range, for an export. device is not used.
    void BackupLogInfo(QDateTime& begin, QDateTime& end, int logType, int subType, long device);

    // The number of days to keep; the writer thread then applies it to both tables.
    void SetLogMaxSaveDays(int days);
    int logMaxSaveDays() const { return m_nMaxSaveDays.load(); }
    // Keeps in each table the days counted back from its newest row.
    void DeleteLogInfo();

    // Ends the writer thread (waits up to 2000 ms); records still queued are not written.
    void stop();

    bool isOpen() const { return m_bOpen.load(); }
    QString databasePath() const;

    void instertLog(tagTavu_LogInfo info);

signals:
    void queryLogInfoResult(Tavu_LogInfo info);
    void getQueryLogInfoNumResult(int nPageIndex, int nCount, int nFirstID, int nLastID);
    void emitGetBackupLogInfo(Tavu_LogInfo info, int nNumber);
    void emitBackupFinish();

protected:
    void run() override;

private:
    CSqlLogManager();
    ~CSqlLogManager() override;

    int initDB();
    bool waitForInit();
    void writeBatch(QSqlDatabase& db, std::vector<tagTavu_LogInfo>& batch);
    void deleteOld(QSqlDatabase& db);
    // Opens a connection of the calling thread on the log database; false when it is not open.
    bool openReader(QSqlDatabase& db, const QString& strName, bool bReadOnly) const;

    static tagTavu_LogInfo recordFromRow(const class QSqlQuery& query);

    std::atomic<bool> m_bOpen{false};
    std::atomic<bool> m_bStop{false};
    enum { MaxQueued = 100000 };
    std::atomic<bool> m_bRetention{false};

    QMutex m_queueMutex;
    QWaitCondition m_queueWake;
    std::vector<tagTavu_LogInfo> m_queue;

    std::atomic<int> m_nMaxSaveDays{30};

    mutable QMutex m_initMutex;
    QWaitCondition m_initDone;
    bool m_bInitDone = false;
    QString m_strDbPath;

    int m_nLastLogType = -1;
    int m_nPageIndex = 0;
    int m_firstIDs[MaxPages] = {};
    int m_lastIDs[MaxPages] = {};

    static CSqlLogManager* s_pInstance;
};
