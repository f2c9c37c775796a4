#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetRTSPConfig;
}

// The RTSP service of a device (the "RTSP" tab): on or off, and its port, which may not clash with
// the device's other ports held in the same record.
class CNetRTSPConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetRTSPConfig(QWidget* parent = nullptr);
    ~CNetRTSPConfig() override;

    // True when the ports of the record may be saved; shows the refusal otherwise.
    bool CheckPortConflict();
    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int nState);
    void onPortChanged(int nOld, int nNew);

private:
    void limitUi();

    Ui::CNetRTSPConfig* ui;
    tagTavu_NetCommonConfig* m_pRecord = nullptr;
};
