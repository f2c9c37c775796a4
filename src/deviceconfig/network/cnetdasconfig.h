#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetDASConfig;
}

// Active registration of a device with a server (the "DAS" tab): whether the device registers
// itself, the server's address and port, the account it registers with and its serial number.
class CNetDASConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetDASConfig(QWidget* parent = nullptr);
    ~CNetDASConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);

private:
    void limitUi();

    Ui::CNetDASConfig* ui;
    tagTavu_NetDASConfig* m_pRecord = nullptr;
};
