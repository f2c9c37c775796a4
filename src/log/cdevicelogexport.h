#pragma once

#include "TavuClient.h"
#include "log/clogcsvfile.h"
#include "log/clogtimetext.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

// One export of a device's log into a CSV file. The library hands the records to callback() one by
// one on its own thread, with this object as the user pointer, and ends with a negative code; the
// object writes one line per record (none for the end code), reports progress() about every tenth
// of a second, commits the file, reports finished() (both to be received queued on the GUI thread)
// and deletes itself. Each export has its own file and
// counter, so an export started while another still runs disturbs neither.
class CDeviceLogExport : public QObject
{
    Q_OBJECT
public:
    CDeviceLogExport();
    ~CDeviceLogExport() override;

    // Creates the file "Device_Log_<moment>.csv" in the folder and writes the header.
    bool create(const QString& strFolder, const QDateTime& when);
    QString path() const { return m_file.path(); }
    QString errorString() const { return m_file.errorString(); }
    // Keeps the file as it stands (the header) when the export is refused before it starts.
    bool closeHeaderOnly() { return m_file.finish(); }
    int count() const { return m_nCount; }

    static QStringList csvHeader();
    // The fields of one record; strTime is its time as CLogInfoClient::timeText writes it.
    static QStringList csvFields(const tagTavu_LogInfo& info, int nNumber, const QString& strTime);

    // The library's export callback.
    static void callback(tagTavu_LogInfo* pInfo, int nCode, void* pUser);

signals:
    // Records written so far.
    void progress(int nCount);
    // The export ended with the library's code (-200 finished, -100 nothing found, another
    // negative value an error); strError is empty when the file was committed.
    void finished(int nCode, const QString& strError, const QString& strPath);

private:
    void onRecord(const tagTavu_LogInfo* pInfo, int nCode);

    CLogCsvFile m_file;
    int m_nCount = 0;
    CLogTimeText m_times;
    QElapsedTimer m_sinceReport;
};
