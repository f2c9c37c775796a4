#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class CPeaInHumanPedLabel;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QToolButton;

// The human detection rule of a channel, drawn over a snapshot: a cordon line or an alert area
// (a polygon of 3 to 8 points), its crossing direction, and whether traces and the rule are shown.
// The dialog edits a working copy of the channel's settings and offers only what the channel's
// ability allows; the motion detection page reads the working copy when it saves. OK keeps the
// edits, Cancel puts back the working copy the dialog was opened with.
class CPeaInHumanPed : public QDialog
{
    Q_OBJECT

public:
    enum { Buttons = 12 };

    explicit CPeaInHumanPed(QWidget* parent = nullptr);

    // Loads a channel's settings and ability into the working copy; a null configuration only
    // whitens the picture.
    void setGainDataValue(const tagTavu_HumanDectionCfg* pConfig, const tagTavu_HumanDectionAbility* pAbility);
    const tagTavu_HumanDectionCfg& workingCopy() const { return m_config; }

    // Polygon of n points: the last area rule loaded when it had n points, else a regular n-gon
    // around the picture's centre.
    void countCoordinate(int n);
    void updateLineSelect();
    void updateAreaSelect();

    CPeaInHumanPedLabel* canvas() const { return m_pCanvas; }
    QToolButton* toolButton(int n) const { return (n >= 1 && n <= Buttons) ? m_pTool[n - 1] : nullptr; }
    QRadioButton* cordonButton() const { return m_pCordon; }
    QRadioButton* areaButton() const { return m_pArea; }
    QCheckBox* tracesBox() const { return m_pTraces; }
    QCheckBox* ruleBox() const { return m_pRule; }
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* clearButton() const { return m_pClear; }
    QPushButton* cancelButton() const { return m_pCancel; }

signals:
    void getStrRulePea();

public slots:
    void onButtonOK();
    void onButtonCancel();
    void onButtonClear();
    void onUpdateCapturePic(const QString& strPath);
    void onChangedCordonStatus();
    void onChangedAlertAreaStatus();
    void onUpdateLineForbidDirectionR();
    void onUpdateLineForbidDirectionL();
    void onUpdateLineForbidDirectionD();
    void onUpdateRectForbidDirectionR();
    void onUpdateRectForbidDirectionL();
    void onUpdateRectForbidDirectionD();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void lineDirection(int nDirection);
    void lineByDirection();
    void setRuleType();

    tagTavu_HumanDectionCfg m_config{};
    tagTavu_HumanDectionCfg m_opened{}; // the working copy when the dialog was shown
    tagTavu_HumanDectionAbility m_ability{};
    QPoint m_dragOffset;
    int m_nLastPolygon = -1;
    int m_nLoadedCount = 0;
    bool m_bDragging = false;
    bool m_bLineLoaded = false;
    QString m_strPicture;
    tagTavu_HumanRulePoint m_loaded[8] = {};

    CPeaInHumanPedLabel* m_pCanvas = nullptr;
    QRadioButton* m_pCordon = nullptr;
    QRadioButton* m_pArea = nullptr;
    QToolButton* m_pTool[Buttons] = {};
    QCheckBox* m_pTraces = nullptr;
    QCheckBox* m_pRule = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pClear = nullptr;
    QPushButton* m_pCancel = nullptr;
};
