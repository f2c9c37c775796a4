/*
 * Writes device log records to a CSV file as they arrive through a callback. After create has
 * opened the file, the static callback passes records to the object given as user pointer, which
 * writes and counts them until a negative code finishes the file.
 */
#include "log/cdevicelogexport.h"

#include "core/crecordtext.h"
#include "log/cdevicelogtext.h"

CDeviceLogExport::CDeviceLogExport() = default;
CDeviceLogExport::~CDeviceLogExport() = default;

bool CDeviceLogExport::create(const QString& strFolder, const QDateTime& when)
{
    return m_file.create(strFolder, QStringLiteral("Device_Log_%1.csv"), when, csvHeader());
}

QStringList CDeviceLogExport::csvHeader()
{
    // Number, time, user name, type and remark.
    return {QString::fromUtf8("序号"), QString::fromUtf8("时间"), QString::fromUtf8("用户名"),
            QString::fromUtf8("类型"), QString::fromUtf8("备注")};
}

QStringList CDeviceLogExport::csvFields(const tagTavu_LogInfo& info, int nNumber, const QString& strTime)
{
    const CDeviceLogText text =
        CDeviceLogText::convert(info.nSubLogType, info.nAlarmState, CRecordText::read(info.szInfo));
    return {QString::number(nNumber), strTime, CRecordText::read(info.szUserName),
            text.strType, text.strRemark};
}

void CDeviceLogExport::callback(tagTavu_LogInfo* pInfo, int nCode, void* pUser)
{
    if (pUser)
        static_cast<CDeviceLogExport*>(pUser)->onRecord(pInfo, nCode);
}

void CDeviceLogExport::onRecord(const tagTavu_LogInfo* pInfo, int nCode)
{
    if (nCode >= 0) {
        if (pInfo)
            m_file.writeLine(csvFields(*pInfo, ++m_nCount, m_times.text(*pInfo)));
        // The timer is invalid before its first start, so the first call reports at once and later
        // ones at intervals of at least 100 ms.
        if (!m_sinceReport.isValid() || m_sinceReport.elapsed() >= 100) {
            m_sinceReport.start();
            emit progress(m_nCount);
        }
        return;
    }
    // The end code carries no record of the export.
    const QString error = m_file.finish() ? QString() : m_file.errorString();
    emit finished(nCode, error, m_file.path());
    // The object disposes of itself after the end code, so it must live on the heap and receivers
    // of finished must not keep the pointer.
    deleteLater();
}
