#pragma once

#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CAlarmInputConfig;
}

// The alarm input of the bound channel (configuration type 50): the recorder's own input of that
// number ("Local Alarm") and/or the alarm input of the camera behind a digital channel ("IPC
// Alarm"), each with its switch, contact type and linkage. Which kinds are offered follows from the
// counts in the record; with neither the page edits nothing.
class CAlarmInputConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { IpcEntries = 64 };

    explicit CAlarmInputConfig(QWidget* parent = nullptr);
    ~CAlarmInputConfig() override;

    Ui::CAlarmInputConfig* form() const { return ui; }
    // The entry shown and saved, null when the channel has no alarm input.
    tagTavu_AlarmInEntry* entry() const { return m_pEntry; }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onAlarmTypeSelected(int nIndex);
    void onEnableCheckStatusChanged(int nState);

private:
    tagTavu_AlarmInEntry* entryFor(int nIndex) const;
    void loadEntry(tagTavu_AlarmInEntry* pEntry);
    void onEnableAllControl(bool bEnable);

    Ui::CAlarmInputConfig* ui;
    tagTavu_AlarmInConfig* m_pRecord = nullptr;
    tagTavu_AlarmInEntry* m_pEntry = nullptr;
    bool m_bReadOk = false; // the last answer was a successful read
    bool m_bLocal = false;  // "Local Alarm" is item 0
    bool m_bIpc = false;    // "IPC Alarm" is offered
    int m_nEntryIndex = -1; // the channel's camera entry, -1: none
};
