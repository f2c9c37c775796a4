#include "VideoWnd/ctourviewwidget.h"

#include "core/cmainini.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

CTourViewWidget::CTourViewWidget(QWidget* parent, int index, int param, _WND_TYPE kind)
    : CVideoWidget(parent, index, param, kind)
{
    const float fScale = CMainIni::GetGuiScale();
    const int nSide = static_cast<int>(18 * fScale);
    m_pCloseBtn = new QToolButton(m_pTitleWidget);
    m_pCloseBtn->setMaximumSize(nSide, nSide);
    m_pCloseBtn->setFocusPolicy(Qt::TabFocus);
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pCloseBtn->setIcon(QIcon(QStringLiteral(":/resources/images/close.png")));
    m_pTitleLayout->addWidget(m_pCloseBtn);

    m_pTitleWidget->raise();

    connect(m_pCloseBtn, &QToolButton::clicked, this, &CTourViewWidget::slot_onStopClick);
}

void CTourViewWidget::OnActive(bool bActive, bool bRaise)
{
    Q_UNUSED(bRaise)
    CVideoWidget::OnActive(bActive, false);
    // The close button is reachable on the active tour window only, whatever the status.
    if (m_pTitleWidget)
        m_pTitleWidget->setVisible(bActive);
}

void CTourViewWidget::slot_onStopClick()
{
    emit sig_activWnd(GetFrameHWND());
    emit sig_OnBtnClick(GetFrameHWND(), BTN_STOP);
}

void CTourViewWidget::showEvent(QShowEvent* pEvent)
{
    // The render area stays where it is; the base would put it back into the layout.
    QWidget::showEvent(pEvent);
}
