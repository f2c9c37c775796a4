#pragma once

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/network/cnetaddressrules.h" // Local2Net

// The "Network" function of the device configuration frame: one tab per network service the bound
// device offers (its ability bytes decide), TCP/IP first and selected again on every show. The
// pages register their tabs from their own sources; the container carries the few requests and
// answers between the frame and the pages that are not part of the get/save protocol.
class CNetworkConfig : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit CNetworkConfig(QWidget* parent = nullptr);

public slots:
    // Cancel's own slot: it does nothing; Cancel leaves through its connection to
    // returnToMainPanel().
    void onCancel();

signals:
    // Page to frame: start a Wi-Fi search whose answer is written into the buffer.
    void emitSearchWifiDevices(char* pBuffer);
    // Frame to page: the Wi-Fi search answer arrived.
    void getSeviceWifiDevices(char* pData);
    // Page to frame: save a request record of the given type for the bound device.
    void emitclearPhoneInfoNum(int nType, char* pConfig, int nSize);
    // Frame to pages: results of saves that are requests rather than settings.
    void updateNetPMSClearPhoneInfoNum(int nResult);
    void updateNetEmailTestResult(long lDeviceID, int nChannel, int nResult);
    void updateNetFtpTestResult(long lDeviceID, int nChannel, int nResult);
    void updateDDNSStatus(long lDeviceID, int nChannel, int nType, char* pData, int nResult);

protected:
    void pageCreated(int nOrder, QWidget* page) override;
};
