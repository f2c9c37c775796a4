#include "VideoWnd/cautocapture.h"
#include "core/cseams.h"

#include "core/cgloballogic.h"
#include "core/cpathname.h"
#include "core/crecordtext.h"
#include "core/globaldata.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>

CAutoCapture* CAutoCapture::m_pInstance = nullptr;

CAutoCapture* CAutoCapture::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CAutoCapture;
    return m_pInstance;
}

void CAutoCapture::UnInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

CAutoCapture::CAutoCapture() : QObject(nullptr) {}

CAutoCapture::~CAutoCapture()
{
    if (m_nCaptureTimerId != -1) {
        killTimer(m_nCaptureTimerId);
        m_nCaptureTimerId = -1;
    }
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void CAutoCapture::onAutoCapture(bool bEnable, int nTime)
{
    if (m_nCaptureTimerId != -1) {
        killTimer(m_nCaptureTimerId);
        m_nCaptureTimerId = -1;
        m_nIntervalSeconds = 0;
    }
    if (!bEnable)
        return;
    // A stored interval below the minimum (or not positive) would flood the library with requests.
    const int seconds = qMax(nTime, int(MinimumInterval));
    m_nCaptureTimerId = startTimer(seconds * 1000);
    if (m_nCaptureTimerId != 0)
        m_nIntervalSeconds = seconds;
    else
        m_nCaptureTimerId = -1;
}

QString CAutoCapture::normalised(const QString& strPath)
{
    return QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
}

QString CAutoCapture::GetFileFullName(QString strDeviceName, int nChannel)
{
    const QString folder = CGlobalLogic::Instance()->getCapturePath();
    if (folder.isEmpty())
        return QString();
    // The folder's name comes from outside: one component, directly in the capture folder. Joined,
    // not put in with arg(), which would fill a "%1" in the name too.
    const QString deviceFolder =
        CPathName::child(folder, strDeviceName + QLatin1Char('_') + QString::number(nChannel + 1));
    if (deviceFolder.isEmpty())
        return QString();
    const QDateTime now = CSeams::get().now();
    return deviceFolder + QLatin1Char('/') + now.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QStringLiteral(".bmp");
}

void CAutoCapture::timerEvent(QTimerEvent* pEvent)
{
    if (!pEvent || pEvent->timerId() != m_nCaptureTimerId)
        return;
    capturePass();
}

void CAutoCapture::capturePass()
{
    // A copy: the list's entries belong to the store and may go while the library is called.
    QList<REAL_PLAY_INFO> playing;
    for (const REAL_PLAY_INFO* info : CGlobalData::Instance()->GetRealPlayingList()) {
        if (info)
            playing.append(*info);
    }

    CGlobalLogic* bridge = CGlobalLogic::Instance();
    for (const REAL_PLAY_INFO& info : qAsConst(playing)) {
        Tavu_DeviceInfo device;
        bridge->getDeviceInfo(info.DeviceID, &device);
        const QString path = GetFileFullName(CRecordText::read(device.szDevName), info.Channel);
        if (path.isEmpty())
            continue;
        // The whole path, the device's folder included, goes to the library, which makes the folder
        // and writes the file.
        const QString key = normalised(path);
        m_requested.append(key);
        while (m_requested.size() > MaxRememberedPaths)
            m_requested.removeFirst();

        QByteArray local = path.toLocal8Bit();
        if (bridge->captureByWnd(info.WndNo, 0, local.data()) < 0)
            m_requested.removeAll(key);
    }
}

bool CAutoCapture::isRequestedCapture(const QString& strPath) const
{
    return !strPath.isEmpty() && m_requested.contains(normalised(strPath));
}

bool CAutoCapture::takeRequestedCapture(const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    return m_requested.removeOne(normalised(strPath));
}
