#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QByteArray>

namespace Ui {
class CNetTCPIPConfig;
}

// The wired network settings of a device (the "TCP/IP" tab): DHCP, address, mask, gateway, DNS
// servers, the TCP, HTTP and ONVIF ports, the transmission policy, high-speed download, ADAP and
// ONVIF protection. Addresses and ports are checked before anything is sent. The form is filled
// only from a record that differs from the one shown last, so a repeated answer keeps the
// operator's edits.
class CNetTCPIPConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetTCPIPConfig(QWidget* parent = nullptr);
    ~CNetTCPIPConfig() override;

    // True when the ports of the record may be saved; shows the refusal otherwise.
    bool CheckPortConflict();
    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onNotifySavedResult(int nType, int nResult) override;
    void onEnableDHCP(int nState);
    void onEnableADAP(int nState);
    void onTCPPortChanged(const QString& strText);
    void onHttpPortChanged(const QString& strText);
    void onOnvifPortChanged(const QString& strText);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void limitUi();
    void updateAddressEditors();

    Ui::CNetTCPIPConfig* ui;
    tagTavu_NetCommonConfig* m_pRecord = nullptr;
    QByteArray m_lastShown; // the record the form was last filled from; zero after a hide
};
