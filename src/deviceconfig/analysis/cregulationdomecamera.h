#pragma once

#include "widgets/cboxdialog.h"

#include "TavuClient.h"

class CDomeCameraPresetPoint;
class QComboBox;
class QStandardItemModel;

namespace Ui {
class CRegulationDomeCamera;
}

// The dome-camera tracking rule: whether and how the dome follows a target, the preset it keeps
// watch at (with its shelter areas) and the cruise lines of preset points it patrols. After OK
// (getStrRuleBCT) the caller copies bctRule() and coverInfo().
class CRegulationDomeCamera : public CBoxDialog
{
    Q_OBJECT

public:
    enum { CruiseLines = 6, CruisePoints = 20, GotoPreset = 19, RuleKind = 4, IntervalMin = 5, IntervalMax = 120 };

    explicit CRegulationDomeCamera(QWidget* parent = nullptr);
    ~CRegulationDomeCamera() override;

    // Loads the rule and the shelter areas; the PTZ target goes with the dialog's PTZ orders.
    void setGainDomeCameraDataValue(tagTavu_BCT_RULE_S* pRule, long lPtzTarget, Tavu_BALLCAMERA_COVER_S* pCover);

    const tagTavu_BCT_RULE_S& bctRule() const { return m_bctRule; }
    const Tavu_BALLCAMERA_COVER_S& coverInfo() const { return m_coverInfo; }
    CDomeCameraPresetPoint* presetPointDialog() const { return m_pPresetPoint; }
    QStandardItemModel* model() const { return m_pModel; }
    int cruiseIndex() const { return m_nCruiseIndex; }
    Ui::CRegulationDomeCamera* form() const { return ui; }

signals:
    void catchRulePicture(int nKind);
    void updateCapturePic(QString strPath);
    // PTZ command, its value, target, speed and the rule kind of the snapshot to take after it.
    void ptzControllOrder(int nCommand, int nValue, int nTarget, int nSpeed, int nKind);
    void getStrRuleBCT();

public slots:
    void onComboBoxTypeChanged(int nIndex);
    void onComboBoxCruiseChanged(int nIndex);
    void onSavePresetPointInfo();
    void onAddPresetPoint();
    void onDeletaDataRow();
    void onOpenPresetPointSetting();
    // Opens the shelter areas over the last snapshot; the path itself is not used.
    void onUpdateCapturePic(QString strPath);
    void onSaveDomeConfigInfo();

public:
    // Preset tracking (true) or cruise tracking (false) widgets.
    void onEnableAllControl(bool bPreset);
    void showPresetPointInfo();

private:
    void limitUi();
    tagTavu_BCT_CRUISE_POINT_S* currentLine();
    static void setIndex(QComboBox* box, long long nIndex);

    Ui::CRegulationDomeCamera* ui;
    tagTavu_BCT_RULE_S m_bctRule;
    Tavu_BALLCAMERA_COVER_S m_coverInfo;
    CDomeCameraPresetPoint* m_pPresetPoint = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    int m_nCruiseIndex = 0;
    long m_lPtzTarget = 0;
};
