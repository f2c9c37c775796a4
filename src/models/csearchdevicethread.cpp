#include "models/csearchdevicethread.h"

#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"

CSearchDeviceThread::CSearchDeviceThread(QObject* parent)
    : QThread(parent)
{
    connect(this, &CSearchDeviceThread::searchStarted, CModelManager::Instance(),
            &CModelManager::onStartSearchDevice);
}

CSearchDeviceThread::~CSearchDeviceThread()
{
    if (!isRunning())
        return;
    cancel();
    // The search blocks in the library for at most its time-out. Ending the thread inside a
    // library call could leave the library's locks held, so the search gets a grace period first.
    if (!wait(static_cast<unsigned long>(qMax(0, m_nTimeout)) + s_nGraceMs)) {
        terminate();
        wait();
    }
}

void CSearchDeviceThread::prepareSearch(CGlobalLogic* pLogic)
{
    if (isRunning())
        return;
    m_pLogic = pLogic;
    m_bCancel.store(false);
}

void CSearchDeviceThread::cancel()
{
    m_bCancel.store(true);
}

void CSearchDeviceThread::setTimeOut(int nMilliseconds)
{
    m_nTimeout = nMilliseconds;
}

void CSearchDeviceThread::setSearchType(tagTavu_SearchDeviceType nType)
{
    m_nSearchType = nType;
}

void CSearchDeviceThread::enableSearchAddedDevice(bool bOn)
{
    m_bSearchAddedDevice = bOn;
}

void CSearchDeviceThread::run()
{
    const int timeout = m_nTimeout;
    const bool added = m_bSearchAddedDevice;
    const tagTavu_SearchDeviceType type = m_nSearchType;
    CGlobalLogic* logic = m_pLogic;
    emit searchStateChanged(true);
    emit searchStarted();
    if (logic)
        logic->searchDevices(timeout, added, type, &m_bCancel);
    emit searchStateChanged(false);
    emit searchEnded();
}
