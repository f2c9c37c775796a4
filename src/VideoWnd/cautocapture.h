#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Automatic capture: at a fixed interval, asks the client library for a snapshot of every window
// that plays live video (whichever page opened it), each written as
// "<capture folder>/<device name>_<channel from 1>/<yyyyMMddhhmmsszzz>.bmp". Switched by the settings
// "GUI/AutoCapture" and "GUI/AutoCaptureTime" through onAutoCapture. GUI thread only.
//
// The device name comes from the library and becomes part of a path: separators and control
// characters in it are replaced, and a path that would leave the capture folder is not asked for.
// The interval is never shorter than MinimumInterval seconds, whatever the stored setting says.
// The paths asked for are remembered until their report comes back, so that the snapshot review
// can tell the client's automatic captures from snapshots an operator asked for.
class CAutoCapture : public QObject
{
    Q_OBJECT

public:
    static const int MinimumInterval = 30;   // seconds
    static const int MaxRememberedPaths = 1024;

    static CAutoCapture* Instance();
    static void UnInstance();
    // The singleton if it exists, without making it.
    static CAutoCapture* existingInstance() { return m_pInstance; }

    ~CAutoCapture() override;

    // The file path for a device name and a channel counted from 0, under the library's capture
    // folder, in a folder "<name>_<channel>" cleaned as one path component (CPathName); an empty
    // text when there is no capture folder.
    QString GetFileFullName(QString strDeviceName, int nChannel);

    // The running timer's id, -1 while stopped, and its period in seconds (0 while stopped).
    int timerId() const { return m_nCaptureTimerId; }
    int intervalSeconds() const { return m_nIntervalSeconds; }

    // One capture pass over the playing windows (what every timer event does).
    void capturePass();

    // True when the path is an automatic capture asked for and not yet reported; the entry is
    // forgotten. The snapshot review keeps such files without asking the operator.
    bool takeRequestedCapture(const QString& strPath);
    bool isRequestedCapture(const QString& strPath) const;


public slots:
    void onAutoCapture(bool bEnable, int nTime);

protected:
    void timerEvent(QTimerEvent* pEvent) override;

private:
    CAutoCapture();
    static QString normalised(const QString& strPath);

    int m_nCaptureTimerId = -1;
    int m_nIntervalSeconds = 0;
    QList<QString> m_requested; // oldest first

    static CAutoCapture* m_pInstance;
};
