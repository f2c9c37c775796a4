#pragma once

#include "deviceconfig/alarm/calarmpagebase.h"

#include <QByteArray>

class CAreaSelect;
class CHYAreaSelect;
class CPeaInHumanPed;

namespace Ui {
class CVDMotionDetect;
}

// The motion detection alarm of a channel (configuration type 47): switch, sensitivity, the motion
// region (edited over a snapshot in one of two grid dialogs), human detection of the channel, the
// alarm sound with its play type, and the linkage with its interval.
class CVDMotionDetect : public CAlarmPageBase
{
    Q_OBJECT

public:
    explicit CVDMotionDetect(QWidget* parent = nullptr);
    ~CVDMotionDetect() override;

    Ui::CVDMotionDetect* form() const { return ui; }
    CAreaSelect* areaDialog() const { return m_pArea; }
    CHYAreaSelect* humanAreaDialog() const { return m_pHumanArea; }
    // The human detection rule of the channel, for devices that draw a rule instead of a region.
    CPeaInHumanPed* humanRuleDialog() const { return m_pHumanRule; }
    // The channel whose human detection entry the page shows: the bound one, 0 for the device.
    int humanEntry() const { return m_nEntry; }

signals:
    // Asks the frame for a snapshot of the channel; the picture comes back in onUpdateCapturePic.
    void catchPicture();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onEnableCheckStatusChanged(int nState) override;
    void onUpdateHumanoidDetectCheckState(int nState);
    void onAlarmSoundSelected(int nIndex);
    void onBtnRegionSetting();
    // Opens the region dialog that fits the human detection box over the picture; a picture that
    // arrives while the page is hidden or a dialog is open is ignored.
    void onUpdateCapturePic(const QString& strPath);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    bool regionEditable() const;
    bool humanRule() const;
    void showRuleButton();

    Ui::CVDMotionDetect* ui;
    tagTavu_MotionDetectConfig* m_pRecord = nullptr;
    CAreaSelect* m_pArea = nullptr;
    CHYAreaSelect* m_pHumanArea = nullptr;
    CPeaInHumanPed* m_pHumanRule = nullptr;
    bool m_bRuleLoaded = false; // the rule dialog holds this record's rule of the channel
    QByteArray m_shown;          // the record as last drawn; empty after a hide
    bool m_bShownRead = false;   // m_shown was drawn from a successful read
    bool m_bRegionLoaded = false; // the region dialogs hold this record's region
    int m_nEntry = 0;
};
