#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetMobileConfig;
}

// The mobile monitoring service of a device (the "Mobile" tab): on or off, and its port.
class CNetMobileConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetMobileConfig(QWidget* parent = nullptr);
    ~CNetMobileConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onstateChanged(int nState);

private:
    void limitUi();

    Ui::CNetMobileConfig* ui;
    tagTavu_NetMobileConfig* m_pRecord = nullptr;
};
