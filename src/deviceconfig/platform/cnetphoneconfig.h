#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetPhoneConfig;
}

// The phones the device sends its messages to (the "Phone" tab): on or off, up to three numbers
// and how many times a message is sent.
class CNetPhoneConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetPhoneConfig(QWidget* parent = nullptr);
    ~CNetPhoneConfig() override;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onStateChanged(int nState);

private:
    void limitUi();

    Ui::CNetPhoneConfig* ui;
    tagTavu_NetPhoneConfig* m_pRecord = nullptr;
};
