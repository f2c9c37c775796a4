#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QPair>
#include <QVector>

class QCheckBox;

namespace Ui {
class CResumeDefaultConfig;
}

// Restores a device's defaults (configuration type 40), by category with check boxes or, on devices
// whose ability record asks for it, with the two buttons "default settings" and "factory settings".
// The device answers only with a result; nothing is read back after the save. A click on a reset
// button, "Apply" or "OK" sends the record at once.
class CResumeDefaultConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CResumeDefaultConfig(QWidget* parent = nullptr);
    ~CResumeDefaultConfig() override;

    Ui::CResumeDefaultConfig* form() const { return ui; }
    const tagTavu_ResumeDefault* record() const { return m_pRecord; }
    // Whether the device wants the two-button form (ability byte 228).
    static bool twoButtonForm();

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void on_btnResetDefault_clicked();
    void on_btnResetFactory_clicked();
    void onStateChangedAllDefault(bool bChecked);
    void onStateChangedGeneralConfig(int nState);
    void onStateChangedEncodeConfig(int nState);
    void onStateChangedRecordConfig(int nState);
    void onStateChangedAlarmConfig(int nState);
    void onStateChangedNetCommonConfig(int nState);
    void onStateChangedNetService(int nState);
    void onStateChangedDisplayConfig(int nState);
    void onStateChangedUserManager(int nState);
    void onStateChangedCommConfig(int nState);
    void onStateChangedCameraPara(int nState);

private:
    // The rule every category box follows: "All Default" is ticked exactly when all ten are.
    void categoryChanged(int nState);
    void onEnableAllControl(bool bEnable);
    void limitUi();
    // The ten category boxes with the record byte each one writes.
    QVector<QPair<QCheckBox*, unsigned char*>> categories() const;

    Ui::CResumeDefaultConfig* ui;
    tagTavu_ResumeDefault* m_pRecord = nullptr;
};
