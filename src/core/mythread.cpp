#include "core/mythread.h"
#include "core/kestologging.h"

#include <QDebug>

CKestoThread::CKestoThread(QObject* parent)
    : QThread(parent)
{
}

CKestoThread::~CKestoThread()
{
    if (isRunning()) {
        // Exiting the event loop does not interrupt a running procedure: the owner has already
        // told it to return, so this waits for that.
        quit();
        wait();
    }
    m_pfnProcess = nullptr;
    m_pUserData = nullptr;
    qCDebug(lcApp) << "~CKestoThread()";
}

void CKestoThread::SetThreadProcess(ThreadProcess pfnProcess, void* pUserData)
{
    if (isRunning()) {
        qWarning() << Q_FUNC_INFO << "refused while the thread runs";
        return;
    }
    m_pfnProcess = pfnProcess;
    m_pUserData = pUserData;
}

void CKestoThread::mySleep(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void CKestoThread::run()
{
    if (m_pfnProcess)
        m_pfnProcess(m_pUserData);
}
