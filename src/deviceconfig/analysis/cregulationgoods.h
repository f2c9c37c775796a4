#pragma once

#include "widgets/cboxdialog.h"

#include "TavuClient.h"

#include <QString>

namespace Ui {
class CRegulationGoods;
}

// The object rules of a channel: goods left behind, goods taken away and (from capability 4 on)
// illegal parking, each with an enable flag and a region drawn over a fresh snapshot. The operator
// picks one rule and draws its polygon; after OK (getStrPuleOSC) the caller takes the flags and
// the chosen rule's record from workingRule().
class CRegulationGoods : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CRegulationGoods(QWidget* parent = nullptr);
    ~CRegulationGoods() override;

    // Loads the rules; a capability of 4 or more offers illegal parking.
    void setGainGoodsDataValue(tagTavu_OSC_RULE_S* pRule, int nCapability);
    // The polygon of n points: the loaded one when n is its count, else a regular one.
    void countCoordinate(int n);

    const tagTavu_OSC_RULE_S& workingRule() const { return m_rule; }
    const tagTavu_URP_OSC_RULE_PARA_S& workingRegion() const { return m_region; }
    Ui::CRegulationGoods* form() const { return ui; }

signals:
    void getStrPuleOSC();
    void returnToMainPanel();
    void updateCapturePic(QString strPath);

public slots:
    void onButtonOK();
    void onButtonClear();
    void onButtonCancel();
    void onUpdateGoodsCapturePic(QString strPath);
    void onChangedGoodsStrabdedStatus();
    void onChangedMoveStolenStatus();
    void onChangedIllegalParkStatus();

private:
    // The rules in their order with their flags.
    tagTavu_URP_OSC_RULE_PARA_S* ruleRecord(int nRule);
    int* ruleFlag(int nRule);
    // The first rule whose flag is set, or -1.
    int firstEnabled() const;
    void onRadio(int nRule);
    void redraw();

    Ui::CRegulationGoods* ui;
    tagTavu_OSC_RULE_S m_rule;
    int m_nLoadedCount = 0;
    QString m_strPicturePath;
    tagTavu_URP_OSC_RULE_PARA_S m_region;
    tagTavu_PicPoint m_loadedPoints[8];
};
