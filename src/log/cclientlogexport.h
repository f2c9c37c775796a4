#pragma once

#include "TavuClient.h"
#include "log/clogtimetext.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QThread>

#include <atomic>

class CLogCsvFile;

// One CSV export of the client operation log, run on a thread of its own so that the page stays
// usable however many entries the span holds. The thread creates the file, reads every entry of the
// span from the log database (which hands the entries over on the calling thread), writes one line
// per entry, commits the file and reports the outcome; while it runs it reports the number of lines
// written about every tenth of a second.
//
// The lines are those of CLogInfoClient::csvFields; the name of the user logged in and the names of
// the devices are looked up once per export instead of once per entry, and the local time zone once
// per hour of the entries' times (CLogTimeText).
class CClientLogExport : public QThread
{
    Q_OBJECT
public:
    struct Query {
        QString strFolder;
        QString strNamePattern; // "%1" is replaced by the moment of the export
        QDateTime when;
        QDateTime begin;
        QDateTime end;
        int nSubType = 0;
    };

    explicit CClientLogExport(const Query& query, QObject* parent = nullptr);
    // Asks a running export to stop (its file is dropped) and waits for it.
    ~CClientLogExport() override;

    void cancel() { m_bCancel = true; }

signals:
    // Lines written so far, the header not counted.
    void progress(int nRows);
    // bOk: the file was committed at strPath; otherwise strError tells why (empty when cancelled).
    void done(bool bOk, const QString& strError, const QString& strPath, int nRows);

protected:
    void run() override;

private:
    void writeEntry(CLogCsvFile& file, const tagTavu_LogInfo& info);
    QString deviceName(long lDeviceID);

    const Query m_query;
    std::atomic<bool> m_bCancel{false};
    int m_nRows = 0;
    QString m_strCurrentUser;
    QHash<long, QString> m_deviceNames;
    CLogTimeText m_times;
};
