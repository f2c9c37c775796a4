#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetPPOEConfig;
}

// PPPoE dial-up of a device (the "PPPoE" tab): on or off, the account, and the address the
// device obtained, shown read-only.
class CNetPPOEConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetPPOEConfig(QWidget* parent = nullptr);
    ~CNetPPOEConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int nState);

private:
    void limitUi();

    Ui::CNetPPOEConfig* ui;
    tagTavu_NetPPPoEConfig* m_pRecord = nullptr;
    QString m_strShownPassword; // the password as the last record showed it
};
