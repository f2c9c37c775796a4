#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetPMSConfig;
}

// The device's push service (the "PMS" tab): on or off. The server, port, box id and the
// phone-information count are the device's own and go back as they came; a clear request (type 25)
// resets that count on the device.
class CNetPMSConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetPMSConfig(QWidget* parent = nullptr);
    ~CNetPMSConfig() override;

signals:
    // The clear request for the bound device: type 25 and a 4-byte zero, valid during the emission.
    void emitclearPhoneInfoNum(int nType, char* pConfig, int nSize);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onstateChanged(int nState);
    void onbtnClear();
    // The device's answer to the clear request: above 0, the count is 0 now.
    void onUpdateNetPMSClearPhoneInfoNum(int nResult);

private:
    void limitUi();

    Ui::CNetPMSConfig* ui;
    tagTavu_NetPMSConfig* m_pRecord = nullptr;
};
