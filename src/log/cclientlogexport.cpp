#include "log/cclientlogexport.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "log/clogcsvfile.h"
#include "log/cloginfoclient.h"

#include <QElapsedTimer>

#include <cstring>

CClientLogExport::CClientLogExport(const Query& query, QObject* parent)
    : QThread(parent), m_query(query)
{
}

CClientLogExport::~CClientLogExport()
{
    cancel();
    wait();
}

QString CClientLogExport::deviceName(long lDeviceID)
{
    auto it = m_deviceNames.constFind(lDeviceID);
    if (it != m_deviceNames.constEnd())
        return it.value();
    Tavu_DeviceInfo device;
    QString name;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &device) > 0)
        name = CRecordText::read(device.szDevName);
    m_deviceNames.insert(lDeviceID, name);
    return name;
}

void CClientLogExport::writeEntry(CLogCsvFile& file, const tagTavu_LogInfo& info)
{
    const QString device = info.lDeviceID > 0 ? deviceName(info.lDeviceID) : QString();
    QString user = CRecordText::read(info.szUserName);
    if (user.isEmpty())
        user = m_strCurrentUser;
    file.writeLine(CLogInfoClient::csvFields(info, ++m_nRows, m_times.text(info), device, user));
}

void CClientLogExport::run()
{
    m_nRows = 0;
    CLogCsvFile file;
    if (!file.create(m_query.strFolder, m_query.strNamePattern, m_query.when, CLogInfoClient::csvHeader())) {
        emit done(false, file.errorString(), QString(), 0);
        return;
    }
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getCurrentUser(&user);
    m_strCurrentUser = CRecordText::read(user.szUserName);

    CSqlLogManager* logs = CSqlLogManager::Instance();
    QElapsedTimer sinceReport;
    sinceReport.start();
    // The database hands the entries over on this thread; entries of an export running on another
    // thread reach this connection too and are left to their own export.
    QObject receiver;
    QObject::connect(
        logs, &CSqlLogManager::emitGetBackupLogInfo, &receiver,
        [this, &file, &sinceReport](const Tavu_LogInfo& info, int) {
            if (QThread::currentThread() != this || m_bCancel)
                return;
            writeEntry(file, info);
            // The clock is read every 256 entries, well under a tenth of a second of work.
            if (m_nRows % 256 == 0 && sinceReport.elapsed() >= 100) {
                sinceReport.restart();
                emit progress(m_nRows);
            }
        },
        Qt::DirectConnection);
    QDateTime begin = m_query.begin;
    QDateTime end = m_query.end;
    logs->BackupLogInfo(begin, end, 0, m_query.nSubType, -1);
    QObject::disconnect(logs, nullptr, &receiver, nullptr);

    if (m_bCancel) {
        emit done(false, QString(), QString(), m_nRows);
        return; // the file object drops what was written
    }
    emit progress(m_nRows);
    const bool ok = file.finish();
    emit done(ok, ok ? QString() : file.errorString(), file.path(), m_nRows);
}
