#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetPhoneMultiMediaMsgConfig;
}

// The device's multimedia messages (the "PhoneMultiMsg" tab): on or off, up to three phone
// numbers, and the domain and port of the gateway and of the message centre.
class CNetPhoneMultiMediaMsgConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetPhoneMultiMediaMsgConfig(QWidget* parent = nullptr);
    ~CNetPhoneMultiMediaMsgConfig() override;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onStateChanged(int nState);

private:
    void limitUi();

    Ui::CNetPhoneMultiMediaMsgConfig* ui;
    tagTavu_NetPhoneMultiMsgConfig* m_pRecord = nullptr;
};
