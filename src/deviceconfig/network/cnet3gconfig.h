#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNet3GConfig;
}

// Mobile data dial-up of a device (the "3G" tab): on or off, the network type (4G where the device
// has it), access point, dial number and account; the address the device obtained is shown
// read-only. Choosing a type fills in its usual access point and dial number.
class CNet3GConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNet3GConfig(QWidget* parent = nullptr);
    ~CNet3GConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onstateChanged(int nState);
    void onCurrentIndexChanged(int nIndex);

private:
    void limitUi();

    Ui::CNet3GConfig* ui;
    tagTavu_Net3GConfig* m_pRecord = nullptr;
};
