#pragma once

#include "deviceconfig/alarm/calarmpagebase.h"

namespace Ui {
class CDVRHumanDetect;
}

// Human detection of a recorder (configuration type 302, the frame's "Human Detect"): per channel
// the switch, sensitivity, wandering time, alarm lights and the alarm linkage. The record holds all
// 64 channels under one offer header; the page shows and edits the bound channel's entry ("ALL":
// channel 1's) and sends the whole record back, the other entries as they came.
class CDVRHumanDetect : public CAlarmPageBase
{
    Q_OBJECT

public:
    enum { Entries = 64, AlarmLightsByte = 2354, WanderingMin = 1, WanderingMax = 50 };

    explicit CDVRHumanDetect(QWidget* parent = nullptr);
    ~CDVRHumanDetect() override;

    Ui::CDVRHumanDetect* form() const { return ui; }
    // The entry the page shows and edits.
    int currentEntry() const { return m_nEntry; }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onEnableCheckStatusChanged(int nState) override;

private:
    static unsigned char& alarmLights(tagTavu_AlarmLinkage& l);

    Ui::CDVRHumanDetect* ui;
    tagTavu_DVRHumanDetectAll* m_pRecord = nullptr;
    int m_nEntry = 0;
};
