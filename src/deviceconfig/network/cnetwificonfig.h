#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <memory>

class QModelIndex;
class QStandardItemModel;

namespace Ui {
class CNetWifiConfig;
}

// The wireless settings of a device (the "Wifi" tab): Wi-Fi on or off, the network, its key and
// key type, DHCP and the fixed address of the wireless interface. "Search" asks the device which
// networks it sees; clicking one takes its name, encryption and authentication over for the next
// save.
class CNetWifiConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetWifiConfig(QWidget* parent = nullptr);
    ~CNetWifiConfig() override;

    void onEnableAllControl(bool bEnable);
    // The network picked in the list since the last update or search, or null.
    const tagTavu_NetWifiDevice* selectedNetwork() const { return m_bPicked ? &m_picked : nullptr; }

signals:
    // A search request; the answer is written into the buffer.
    void emitSearchWifiDevices(char* pBuffer);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onstateChangedWifi(int nState);
    void onstateChangedDHCP(int nState);
    void onIndexChangedKeyType(int nIndex);
    void onbtnSearch();
    void ongetSeviceWifiDevices(char* pData);
    void onClickedRow(const QModelIndex& index);

private:
    void limitUi();
    void setAddressEditorsEnabled(bool bEnable);
    void clearPick();

    QStandardItemModel* m_wifiModel = nullptr;
    int m_nKeyType = 1; // key type index last applied to the form: 0 hex, 1 ASCII
    Ui::CNetWifiConfig* ui;
    tagTavu_NetWifiConfig* m_pRecord = nullptr;
    // The search answer; the library writes into it between the request and its answer.
    std::unique_ptr<tagTavu_NetWifiDeviceAll> m_pWifiDevices;
    // A copy of the picked network, so that a later search cannot change what the save applies.
    bool m_bPicked = false;
    tagTavu_NetWifiDevice m_picked;
};
