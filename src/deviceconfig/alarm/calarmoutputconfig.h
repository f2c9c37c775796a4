#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace Ui {
class CAlarmOutputConfig;
}

// How the device drives each of its alarm outputs (configuration type 51): by its alarm linkages
// ("Auto"), held on ("Manual") or held off ("Closed"), with the state the device reports. The page
// shows outputs 1 to 8; an "All" toggle per mode sets every shown output to it.
class CAlarmOutputConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { MaxOutputs = 8, ModeCount = 3 };

    explicit CAlarmOutputConfig(QWidget* parent = nullptr);
    ~CAlarmOutputConfig() override;

    Ui::CAlarmOutputConfig* form() const { return ui; }
    QRadioButton* modeButton(int nOutput, int nMode) const { return m_modes[nMode].value(nOutput); }
    QRadioButton* allButton(int nMode) const { return m_all[nMode]; }
    QCheckBox* statusBox(int nOutput) const { return m_status.value(nOutput); }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onAutoAllToggled(bool bChecked);
    void onManualAllToggled(bool bChecked);
    void onCloseAllToggled(bool bChecked);
    // A radio of a mode was selected or deselected: that mode's "All" toggle follows.
    void onAutoBtnToggled(bool bChecked);
    void onManualBtnToggled(bool bChecked);
    void onCloseBtnToggled(bool bChecked);

private:
    void allToggled(int nMode, bool bChecked);
    // Ticks each mode's "All" toggle exactly when every shown output has that mode.
    void updateAllToggles();
    void updateAllToggle(int nMode);
    void onEnableAllControl(bool bEnable);

    Ui::CAlarmOutputConfig* ui;
    tagTavu_AlarmOutConfig* m_pRecord = nullptr;
    QList<QRadioButton*> m_modes[ModeCount];
    QRadioButton* m_all[ModeCount] = {};
    QList<QCheckBox*> m_status;
    QList<QWidget*> m_headers;
    QList<QButtonGroup*> m_groups;
    int m_nOutputs = 0; // outputs of the loaded record, 0 when none can be shown
};
