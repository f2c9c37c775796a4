/*
 * Extends the common video window with a stop button in its title bar and turns a click on it into
 * the signals inherited from CVideoWidget. The slot overrides pass their arguments on to the base
 * unchanged.
 */
#include "VideoWnd/calarmwidget.h"

#include <QHBoxLayout>
#include <QToolButton>

CAlarmWidget::CAlarmWidget(QWidget* parent, int index)
    : CVideoWidget(parent, index, 5, WND_TYPE_MONITOR)
{
    m_pStopBtn = new QToolButton(m_pTitleWidget);
    m_pStopBtn->setMaximumSize(18, 18);
    m_pStopBtn->setFocusPolicy(Qt::TabFocus);
    m_pStopBtn->setStyleSheet(QStringLiteral(
        "QToolButton{\n\tborder:0px;\n\tbackground-image:url(:/resources/images/stop.png);\n}\n"
        "QToolButton:hover{border:1px solid #cccccc;border-radius:3px;}QToolButton:pressed{\n"
        "\tbackground-image:url(:/resources/images/stop.png);\n}"));
    m_pTitleLayout->addWidget(m_pStopBtn);
    connect(m_pStopBtn, &QToolButton::clicked, this, &CAlarmWidget::slot_onStopClick);
}

// Passes a fixed false as the base's second argument, so callers of this overload cannot choose
// it.
void CAlarmWidget::OnActive(bool bActive)
{
    CVideoWidget::OnActive(bActive, false);
}

void CAlarmWidget::slot_onStopClick()
{
    // Activation is announced first, so directly connected receivers handle it before the stop
    // request for the same window arrives.
    emit sig_activWnd(GetFrameHWND());
    emit sig_OnBtnClick(GetFrameHWND(), BTN_STOP);
}

void CAlarmWidget::slot_setBtnCheck(Btn_Type_EX type, bool bCheck)
{
    CVideoWidget::slot_setBtnCheck(type, bCheck);
}

void CAlarmWidget::slot_resetWnd()
{
    CVideoWidget::slot_resetWnd();
}

void CAlarmWidget::slot_wndMesInfo(WndMessage_type type, int nValue, QString strText)
{
    CVideoWidget::slot_wndMesInfo(type, nValue, strText);
}
