#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetAlarmCenterConfig;
}
class CNetEntryList;

// Alarm centre settings (the "Alarm Center" tab): one entry per protocol the device offers, each
// with its server, port and what is reported to it. The operator edits one entry at a time; a save
// sends every entry edited since the last read.
class CNetAlarmCenterConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetAlarmCenterConfig(QWidget* parent = nullptr);
    ~CNetAlarmCenterConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onstateChanged(int state);
    // The protocol list's selection moved: the shown entry keeps the form's values, the chosen
    // one is shown.
    void updateChangedType(int index);

private:
    // Detaches the protocol list from updateChangedType (while a read refills it).
    void disConnectCombo();
    void limitUi();
    void storeEntry(int nEntry);
    void showEntry(int nEntry);

    Ui::CNetAlarmCenterConfig* ui;
    tagTavu_NetAlarmCenterConfig* m_pRecord = nullptr;
    CNetEntryList* m_pEntries = nullptr;
    // The address as the shown entry held it: the editor shows only what it can show, so an
    // address the operator left alone is not rewritten from it.
    QString m_strShownServer;
};
