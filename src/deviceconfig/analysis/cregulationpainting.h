#pragma once

#include "widgets/cboxdialog.h"

#include "TavuClient.h"

#include <QString>

namespace Ui {
class CRegulationPainting;
}

// The perimeter rule of a channel: a cordon line or an alert area drawn over a fresh snapshot,
// with the side from which crossing raises the alarm. The dialog edits its own copy of the rule;
// after OK (getStrRulePea) the caller takes the flags and the active block from workingRule().
class CRegulationPainting : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CRegulationPainting(QWidget* parent = nullptr);
    ~CRegulationPainting() override;

    // Loads a rule (a null rule changes nothing).
    void setGainDataValue(tagTavu_PEA_RULE_S* pRule);
    // The polygon of n points: the loaded one when n is its count, else a regular one around the
    // picture's centre.
    void countCoordinate(int n);

    const tagTavu_PEA_RULE_S& workingRule() const { return m_rule; }
    QString picturePath() const { return m_strPicturePath; }
    Ui::CRegulationPainting* form() const { return ui; }

signals:
    void updateCapturePic(QString strPath);
    void getStrRulePea();

public slots:
    void onButtonOK();
    void onButtonCancel();
    void onButtonClear();
    void onUpdateCapturePic(QString strPath);
    void onChangedCordonStatus();
    void onChangedAlertAreaStatus();
    void onUpdateLineForbidDirectionL();
    void onUpdateLineForbidDirectionR();
    void onUpdateLineForbidDirectionD();
    void onUpdateRectForbidDirectionR();
    void onUpdateRectForbidDirectionL();
    void onUpdateRectForbidDirectionD();

private:
    enum LineOrder { OrderL, OrderR, OrderD };
    void lineDirection(LineOrder order);
    void areaDirection(int nDirection);
    void showLineButtons(bool bLine);
    void redraw();

    Ui::CRegulationPainting* ui;
    tagTavu_PEA_RULE_S m_rule;
    int m_nLoadedCount = 0;
    tagTavu_PicPoint m_loadedPoints[8];
    bool m_bLineLoaded = false;
    QString m_strPicturePath;
};
