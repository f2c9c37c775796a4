#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetPellamCloudConfig;
}

// The maker's cloud service connection of a device (the "Cloud" tab): on or off, and its MTU.
class CNetPellamCloudConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetPellamCloudConfig(QWidget* parent = nullptr);
    ~CNetPellamCloudConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int nState);

private:
    void limitUi();

    Ui::CNetPellamCloudConfig* ui;
    tagTavu_NetCloudConfig* m_pRecord = nullptr;
};
