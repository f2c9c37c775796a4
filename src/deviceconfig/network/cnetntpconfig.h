#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

class QButtonGroup;

namespace Ui {
class CNetNTPConfig;
}

// The time server of a device (the "NTP" tab): on or off, a server of the operator's choice or one
// the device selects, its address and port, and the update interval. The device's time-zone field
// carries the choice: 13 for a chosen server, 14 for automatic selection.
class CNetNTPConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetNTPConfig(QWidget* parent = nullptr);
    ~CNetNTPConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onstateChanged(int nState);

public:
    // A plain member wired to the button group by hand: as a slot its name would make the form's
    // by-name auto-connection look for a child called "radioButton".
    void on_radioButton_clicked(int nId);

private:
    void limitUi();

    Ui::CNetNTPConfig* ui;
    QButtonGroup* m_pServerChoice = nullptr;
    tagTavu_NetNTPConfig* m_pRecord = nullptr;
    QString m_strShownServer; // the address editor's text right after the last fill
};
