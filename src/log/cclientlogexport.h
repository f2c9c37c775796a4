#pragma once

#include "TavuClient.h"
#include "core/csqllogmanager.h"
#include "log/clogtimetext.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QThread>

#include <atomic>
#include <string>

class CLogCsvFile;

// One CSV export of the client operation log, run on a thread of its own so that the page stays
// usable however many entries the span holds. The thread creates the file, reads every entry of the
// span from the log database, writes one line per entry, commits the file and reports the outcome;
// while it runs it reports the number of lines written about every tenth of a second.
//
// Everything the thread needs besides the database (the log manager, the name of the user logged
// in, the names of the devices) is taken on the starting thread and handed over in the Query: the
// thread itself never asks the bridge or looks a singleton up. The page registers the thread, so
// that shutdown cancels and joins it before the log manager goes.
//
// The lines are those of CLogInfoClient::csvFields, byte for byte. The rows are read through
// SQLite's own interface and most lines are put together from the stored bytes directly: the usual
// entry (ASCII texts that need no quoting, a time in an hour without a change of the UTC offset) is
// written without a text conversion; any other entry is turned into a log record and written
// through csvFields.
class CClientLogExport : public QThread
{
    Q_OBJECT
public:
    struct Query {
        CSqlLogManager* pLogs = nullptr;
        QString strFolder;
        QString strNamePattern; // "%1" is replaced by the moment of the export
        QDateTime when;
        QDateTime begin;
        QDateTime end;
        int nSubType = 0;
        // The client user logged in, for entries that name none.
        QString strCurrentUser;
        // The names of the devices known when the export started; an entry of another device gets
        // an empty device field.
        QHash<qint64, QString> deviceNames;
        // How long a database that is not open yet is waited for.
        int nOpenWaitMs = 10000;
    };

    explicit CClientLogExport(const Query& query, QObject* parent = nullptr);
    // Asks a running export to stop (its file is dropped) and waits for it.
    ~CClientLogExport() override;

    // The export stops within a few milliseconds, also while it waits for the database.
    void cancel() { m_bCancel = true; }

    // The names of the devices of every group, for Query::deviceNames. On the GUI thread.
    static QHash<qint64, QString> knownDeviceNames();

signals:
    // Lines written so far, the header not counted.
    void progress(int nRows);
    // bOk: the file was committed at strPath; otherwise strError tells why (empty when cancelled).
    void done(bool bOk, const QString& strError, const QString& strPath, int nRows);

protected:
    void run() override;

private:
    // Appends the line of one stored row to m_out.
    void appendRow(const CSqlLogManager::StoredRow& row);
    // The same through a log record and CLogInfoClient::csvFields, for rows the direct way does not take.
    void appendRecordLine(const CSqlLogManager::StoredRow& row);
    // The quoted bytes of the time field of a stored time, or false when the direct way does not take it.
    bool appendTime(const char* pTime, int nLength);
    void prepareFields();

    const Query m_query;
    std::atomic<bool> m_bCancel{false};
    int m_nRows = 0;
    CLogTimeText m_times;

    // Quoted and encoded fields that repeat: per operation kind, per device, the current user and
    // the fixed remarks.
    QByteArray m_typeFields[32];
    QByteArray m_emptyField;
    QByteArray m_currentUserField;
    QByteArray m_mainRemark;
    QByteArray m_subRemark;
    QByteArray m_localPlaybackRemark;
    QByteArray m_devicePlaybackRemark;
    QHash<qint64, QByteArray> m_deviceFields;
    // The hour of the last time taken the direct way ("yyyy-MM-ddTHH") and its field prefix.
    char m_lastHour[13] = {};
    bool m_bLastHourPlain = false;
    QByteArray m_lastHourPrefix;
    std::string m_out;
};
