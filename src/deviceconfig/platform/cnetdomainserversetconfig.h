#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetDomainServerSetConfig;
}

// The device's registration with a domain server (the "Domain Server" tab): on or off, the
// server's name and port, and the account the device uses there.
class CNetDomainServerSetConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetDomainServerSetConfig(QWidget* parent = nullptr);
    ~CNetDomainServerSetConfig() override;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onStateChanged(int nState);

private:
    void limitUi();

    Ui::CNetDomainServerSetConfig* ui;
    tagTavu_NetDomainServerConfig* m_pRecord = nullptr;
};
