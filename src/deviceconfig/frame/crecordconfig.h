#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

class CChannelSelector;

namespace Ui {
class CRecordConfig;
}

// The record settings page (configuration type 37): record file length, pre-record time, record
// mode, the weekly record plan and the storage switches of one channel, or of every channel when
// the device entry ("ALL") is bound.
class CRecordConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { RecordLengthMax = 120, PreRecordMax = 30 };

    explicit CRecordConfig(QWidget* parent = nullptr);
    ~CRecordConfig() override;

    Ui::CRecordConfig* form() const { return ui; }
    const tagTavu_RecordConfig* record() const { return m_pRecord; }

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onModeChanged();
    void onOK() override;
    void onChannelNoChanged(int nIndex);

private:
    void limitUi();
    void onEnableAllControl(bool bEnable);
    // Checks the edits, writes them into the record and sends it; false when nothing was sent.
    bool saveRecord();

    Ui::CRecordConfig* ui;
    tagTavu_RecordConfig* m_pRecord = nullptr;
    CChannelSelector* m_pChannels = nullptr;
};
