#include "deviceconfig/network/cnetdevicetest.h"

#include "core/cgloballogic.h"

#include <QAbstractButton>
#include <QLabel>

CNetDeviceTest::CNetDeviceTest(QAbstractButton* test, QLabel* status) : m_pTest(test), m_pStatus(status)
{
    m_pStatus->clear();
}

void CNetDeviceTest::bind(long lDeviceID, int nChannel)
{
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
}

void CNetDeviceTest::send(int nType, void* pRecord, int nLen)
{
    if (m_lDeviceID <= 0)
        return; // nothing was read yet: there is no device to test with
    m_pTest->setEnabled(false);
    m_pStatus->setText(tr("Checking..."));
    // The outcome arrives only as the relayed save result of nType.
    CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, m_nChannel, nType, static_cast<char*>(pRecord), nLen);
}

void CNetDeviceTest::finish(long lDeviceID, int nChannel, int nResult)
{
    m_pTest->setEnabled(true);
    if (lDeviceID != m_lDeviceID || nChannel != m_nChannel)
        m_pStatus->setText(tr("Checking Failed!"));
    else if (nResult == 1)
        m_pStatus->setText(tr("Test Success!"));
    else
        m_pStatus->setText(tr("Connect Server Failed!"));
}
