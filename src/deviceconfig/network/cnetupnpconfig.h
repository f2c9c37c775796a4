#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetUPNPConfig;
}

// UPnP port mapping of a device (the "UPNP" tab): on or off; the ports the device reports as
// mapped are shown read-only while the mapping is active.
class CNetUPNPConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetUPNPConfig(QWidget* parent = nullptr);
    ~CNetUPNPConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;

private:
    void limitUi();

    Ui::CNetUPNPConfig* ui;
    tagTavu_NetUPNPConfig* m_pRecord = nullptr;
};
