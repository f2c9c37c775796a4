#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include "TavuClient.h"

class CRegulationDomeCamera;
class CRegulationGoods;
class CRegulationPainting;
class CRegulationdiagnosis;

namespace Ui {
class CVideoAnalyseConfig;
}

// The intelligent video analysis of a channel (configuration type 76): whether it runs, which
// analysis (perimeter alert, object watch, video diagnosis or dome-camera tracking), the rule of
// that analysis edited in its dialog over a fresh snapshot, and the linkage of an analysis alarm.
class CVideoAnalyseConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    // The analysis kinds (nRuleType).
    enum Kind { KindPerimeter = 0, KindObjects = 1, KindDiagnosis = 2, KindDome = 4 };

    explicit CVideoAnalyseConfig(QWidget* parent = nullptr);
    ~CVideoAnalyseConfig() override;

    Ui::CVideoAnalyseConfig* form() const { return ui; }
    CRegulationPainting* perimeterDialog() const { return m_pRegulationPainting; }
    CRegulationGoods* objectDialog() const { return m_pRegulationGoods; }
    CRegulationdiagnosis* diagnosisDialog() const { return m_pRegulationdiagnosis; }
    CRegulationDomeCamera* domeDialog() const { return m_pRegulationDomeCamera; }
    tagTavu_VideoAnalyseCfg* record() const { return m_pConfig; }
    // The kind of the chosen "Arithmetic" item, -1 without one.
    int selectedKind() const;

signals:
    void catchRulePicture(int nKind);
    void updateRulePEACapturepic(QString strPath);
    void updateRuleOSACapturepic(QString strPath);
    void updateRuleBCTCapturepic(QString strPath);
    void updateRuleCapturePic(QString strPath, int nKind);
    void ptzControllOrder(int nCommand, int nValue, int nTarget, int nSpeed, int nKind);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onGetStrRulePea();
    void onGetStrRuleOSC();
    void onGetStrRulwAVD();
    void onGetStrRulwBCT();
    void onEnableCheckStatusChanged(int nState);
    void onFunctionChoice();
    void onArithmethisChoice(int nIndex);
    void onRuleCapturepicType(QString strPath, int nKind);

public:
    void onEnableAllControl(bool bOn);
    void ControlButtonDisplayEnable(bool bOn);

private:
    void limitUi();
    void fillKinds();
    bool offered(int nKind) const;
    // The channel's cover entry; null for a channel without one.
    Tavu_BALLCAMERA_COVER_S* cover() const;

    Ui::CVideoAnalyseConfig* ui;
    tagTavu_VideoAnalyseCfg* m_pConfig = nullptr;
    int m_nChannel = -1;
    CRegulationPainting* m_pRegulationPainting = nullptr;
    CRegulationGoods* m_pRegulationGoods = nullptr;
    CRegulationdiagnosis* m_pRegulationdiagnosis = nullptr;
    CRegulationDomeCamera* m_pRegulationDomeCamera = nullptr;
};
