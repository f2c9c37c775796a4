#include "deviceconfig/network/cnetdevicetest.h"

#include "core/cgloballogic.h"
#include "widgets/crightcheck.h"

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
    // The outcome arrives only as the relayed save result of nType, queued after this call; a test
    // refused for a missing right gets none, and the page stays as it was.
    const int result =
        CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, m_nChannel, nType, static_cast<char*>(pRecord), nLen);
    if (CRightCheck::refused(result))
        return;
    m_pTest->setEnabled(false);
    m_pStatus->setText(tr("Checking..."));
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
