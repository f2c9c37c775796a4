#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetVPNConfig;
}

// The device's VPN client (the "VPN" tab): on or off, the account, the server (by name and port,
// or by address, as the device's mode flag says) and the device's address in the VPN. The mode is
// the device's: the page reads it and never changes it.
class CNetVPNConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetVPNConfig(QWidget* parent = nullptr);
    ~CNetVPNConfig() override;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onStateChanged(int nState);

private:
    void limitUi();

    Ui::CNetVPNConfig* ui;
    tagTavu_NetVPNConfig* m_pRecord = nullptr;
};
