#pragma once

#include "deviceconfig/intelligent/cintelligentalarmpage.h"

namespace Ui {
class CBlurCheckAlarmConfig;
}

// The blur (out-of-focus picture) detection alarm of a channel (configuration type 73): switch,
// detection level, check frequency and the alarm linkage. A tab of the intelligent alarms, saved
// through their Apply and OK.
class CBlurCheckAlarmConfig : public CIntelligentAlarmPage
{
    Q_OBJECT

public:
    explicit CBlurCheckAlarmConfig(QWidget* parent = nullptr);
    ~CBlurCheckAlarmConfig() override;

    Ui::CBlurCheckAlarmConfig* form() const { return ui; }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;

private:
    void limitUi();

    Ui::CBlurCheckAlarmConfig* ui;
    tagTavu_BlurCheckAlarmCfg* m_pRecord = nullptr;
};
