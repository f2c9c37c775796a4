#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetIpv6Config;
}

// The device's static IPv6 settings (the "IPV6" tab): its address with the prefix length and its
// default gateway. A save is sent only when both are IPv6 addresses, the prefix is 1 to 128 and the
// gateway lies in the address's subnet of that prefix or is a link-local address.
class CNetIpv6Config : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetIpv6Config(QWidget* parent = nullptr);
    ~CNetIpv6Config() override;

    // Empty when the three values may be saved, else the message that refuses them. nPrefix is the
    // prefix edit's value, bPrefixValid false when it is no number.
    static QString checkAddresses(const QString& strAddress, const QString& strGateway, int nPrefix,
                                  bool bPrefixValid);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;

private:
    void limitUi();

    Ui::CNetIpv6Config* ui;
    tagTavu_NetIPv6Config* m_pRecord = nullptr;
};
