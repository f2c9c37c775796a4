#pragma once

#include <QCoreApplication>

class QAbstractButton;
class QLabel;

// A device-side test of a page's form (e-mail, FTP): the record is sent under the test's
// configuration type straight to the device, the page shows "Checking..." with its Test button
// disabled, and the relayed save result of that type gives the status text. The result counts only
// for the device and channel the test went to.
class CNetDeviceTest
{
    Q_DECLARE_TR_FUNCTIONS(CNetDeviceTest)

public:
    CNetDeviceTest(QAbstractButton* test, QLabel* status);

    // The device and channel of the page's last accepted read: where a test goes.
    void bind(long lDeviceID, int nChannel);
    void send(int nType, void* pRecord, int nLen);
    void finish(long lDeviceID, int nChannel, int nResult);

private:
    QAbstractButton* m_pTest;
    QLabel* m_pStatus;
    long m_lDeviceID = 0;
    int m_nChannel = -1;
};
