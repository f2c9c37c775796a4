#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetLocalSDKPlatformConfig;
}

// The device's access to a platform (the "LocalSDKPlatForm" tab): on or off, the network operator,
// the platform's address and port, the device's ID, an account and a service text.
class CNetLocalSDKPlatformConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetLocalSDKPlatformConfig(QWidget* parent = nullptr);
    ~CNetLocalSDKPlatformConfig() override;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onStateChanged(int nState);

private:
    void limitUi();

    Ui::CNetLocalSDKPlatformConfig* ui;
    tagTavu_NetLocalSDKPlatformConfig* m_pRecord = nullptr;
};
