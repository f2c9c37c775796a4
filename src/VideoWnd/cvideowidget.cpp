/*
 * Puts a one-pixel border and a title around a render area (QSubWidget) and relays between that
 * area and its manager. Calls from outside are mostly forwarded to the render area, and do nothing
 * or return a default when there is none. Signals from the render area mostly come up through the
 * slots here, which send them on with the frame handle added, so one receiver can serve many
 * windows. Resets, button checks and messages take a detour through the widget's own signals
 * before a slot acts on them. The active flag decides the border colour and changes through
 * OnActive, not through the mouse slots.
 */
#include "VideoWnd/cvideowidget.h"

#include "core/cstylemanager.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvideownd.h"
#include "VideoWnd/qsubwidget.h"
#include "widgets/celidedlabel.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>

CVideoWidget::CVideoWidget(QWidget* parent, int index, int param, _WND_TYPE kind)
    : QFrame(parent)
    , m_nWndIndex(index)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setObjectName(QStringLiteral("CVideoWidget"));

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setSpacing(1);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);

    // The render area comes first because the title bar and the frame handle used further down are
    // both obtained from it.
    m_pSubWidget = new QSubWidget(this, m_nWndIndex);
    m_pTitleWidget = m_pSubWidget->titleWidget();
    m_pTitleWidget->installEventFilter(this);
    m_pTitleWidget->hide();

    if (kind == WND_TYPE_TOUR)
        m_pSubWidget->SetMessage(tr("Unbinding Channel"));
    m_pSubWidget->initWndType(kind);

    // A param of 6 gets the translucent title bar, while 5 still keeps the ordinary one.
    if (param > 5) {
        m_pTitleWidget->setAttribute(Qt::WA_TranslucentBackground);
        m_pTitleWidget->setWindowOpacity(0.5);
    }

    m_pTitleLayout = new QHBoxLayout(m_pTitleWidget);
    m_pTitleLayout->setSpacing(1);
    m_pTitleLayout->setContentsMargins(0, 0, 0, 0);
    // In a small window the title gives way to the buttons and choices beside it; its tool tip
    // holds the whole title.
    m_pTitleLabel = new CElidedLabel(m_pTitleWidget);
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{color:white;background:rgba(0,0,0,0)}"));
    m_pTitleLayout->addWidget(m_pTitleLabel);

    m_pInnerLayout = new QVBoxLayout();
    // This margin of one pixel on each side keeps the render area off the border that paintEvent
    // draws; with 0 the child would cover it.
    m_pInnerLayout->setContentsMargins(1, 1, 1, 1);
    m_pInnerLayout->addWidget(m_pSubWidget);
    m_pMainLayout->addLayout(m_pInnerLayout);

    m_bActive = false;
    // The handle is read once and then sent as the first argument of the outgoing signals. It has
    // to stay valid and unchanged as long as this window reports with it.
    m_hFrame = m_pSubWidget->frameHandle();

    connect(m_pSubWidget, &QSubWidget::action, this, &CVideoWidget::slot_onMousePress);
    connect(m_pSubWidget, &QSubWidget::sig_sendPtzCommand, this, &CVideoWidget::slot_sendPtzCommand);
    connect(m_pSubWidget, &QSubWidget::sig_rightBtnClick, this, &CVideoWidget::slot_OnMouseRightClick);
    connect(m_pSubWidget, &QSubWidget::floatingChanged, this, &CVideoWidget::slot_OnFloatingChanged);
    connect(m_pSubWidget, &QSubWidget::sig_openVideoByDrag, this, &CVideoWidget::slot_OnOpenVideoByDrag);
    connect(m_pSubWidget, &QSubWidget::sig_changeWndByDrag, this, &CVideoWidget::slot_OnChangeWndByDrag);
    connect(m_pSubWidget, &QSubWidget::sig_startDrag, this, &CVideoWidget::slot_OnStartDrag);

    connect(this, &CVideoWidget::sig_setBtnCheck, this, &CVideoWidget::slot_setBtnCheck);
    connect(this, &CVideoWidget::sig_resetWnd, this, &CVideoWidget::slot_resetWnd);
    connect(this, &CVideoWidget::sig_wndMesInfo, this, &CVideoWidget::slot_wndMesInfo);

    // A window placed in a manager reports to it directly.
    if (CVideoWnd* pWnd = qobject_cast<CVideoWnd*>(parent)) {
        // These links depend on the parent passed to the constructor; moving the window under a
        // manager later does not create them. The two signals here bypass this widget's slots,
        // while slot_RectanglePoint feeds the same manager signal further down, so a point sent by
        // both routes would arrive twice.
        connect(m_pSubWidget, &QSubWidget::sig_RectanglePoint, pWnd, &CVideoWnd::sig_RectanglePoint);
        connect(m_pSubWidget, &QSubWidget::sig_selectRegion, pWnd, &CVideoWnd::sig_SelectRegion);
        connect(this, &CVideoWidget::sig_activWnd, pWnd, &CVideoWnd::slot_setActiveWnd);
        // The manager has more than one slot of this name, so qOverload picks the one taking a
        // handle and a button type.
        connect(this, &CVideoWidget::sig_OnBtnClick, pWnd,
                qOverload<void*, Btn_Type_EX>(&CVideoWnd::slot_OnWndBtnClicked));
        connect(this, &CVideoWidget::sig_dbWndclick, pWnd, &CVideoWnd::slot_dbWndClick);
        connect(this, &CVideoWidget::sig_sendPtzCommand, pWnd, &CVideoWnd::sig_SendPtzCommand);
        connect(this, &CVideoWidget::sig_OnMouseRightBtnClick, pWnd, &CVideoWnd::slot_OnRightMouseClick);
        connect(this, &CVideoWidget::sig_RectanglePoint, pWnd, &CVideoWnd::sig_RectanglePoint);
        connect(this, &CVideoWidget::sig_colorBtnClicked, pWnd, &CVideoWnd::slot_ColorBtnClicked);
        connect(this, &CVideoWidget::sig_ptzBtnClicked, pWnd, &CVideoWnd::slot_PtzBtnClicked);
        connect(this, &CVideoWidget::sig_openVideoByDrag, pWnd, &CVideoWnd::slot_OnOpenVideoByDrag);
        connect(this, &CVideoWidget::sig_changeWndByDrag, pWnd, &CVideoWnd::slot_OnChangeVideoByDrag);
        connect(this, &CVideoWidget::sig_startDragFrame, pWnd, &CVideoWnd::slot_OnStartDragFrame);
        // This link runs the other way, from the manager down to the window.
        connect(pWnd, &CVideoWnd::hideFunction, this, &CVideoWidget::hideFunction);
    }
}

// The layouts and the title label have Qt parents that delete them; the inner layout got its
// parent from addLayout.
CVideoWidget::~CVideoWidget() = default;

// A call that does not change the state returns early, so bRaise has no effect on a window that is
// already active.
void CVideoWidget::OnActive(bool bActive, bool bRaise)
{
    if (bActive == m_bActive)
        return;
    m_bActive = bActive;
    if (m_pSubWidget)
        m_pSubWidget->setActive(bActive, bRaise);
    // Only the border ring changes.
    const QRect outer = rect();
    // For a 100 x 80 window the inner 98 x 78 pixels are cut out, leaving 356 of 8000 to repaint.
    // The ring must match the rectangle drawn in paintEvent, or a stale colour would remain.
    update(QRegion(outer).subtracted(QRegion(outer.adjusted(1, 1, -1, -1))));
}

// Hides the QWidget function of the same name, which is not virtual: drops are switched on the
// video frame, not on this widget, and a call through a QWidget pointer would not come here.
void CVideoWidget::setAcceptDrops(bool bAccept)
{
    if (CVideoFrame* pFrame = GetWndFrame())
        pFrame->setAcceptDrops(bAccept);
}

// Also hides a non-virtual Qt function. The filter sees the events of the frame and the render
// area, so its watched object is one of those two and not this widget.
void CVideoWidget::installEventFilter(QObject* pFilter)
{
    if (CVideoFrame* pFrame = GetWndFrame())
        pFrame->installEventFilter(pFilter);
    if (m_pSubWidget)
        m_pSubWidget->installEventFilter(pFilter);
}

void CVideoWidget::SetFishEyeEnable(bool, int) {}

void CVideoWidget::OnChangeProportion(int) {}

void CVideoWidget::SetWndTitle(const QString& strTitle)
{
    if (!m_pTitleLabel)
        return;
    m_pTitleLabel->setText(strTitle);
    m_pTitleLabel->setToolTip(strTitle);
}

// The signal uses a default connection: on the widget's own thread the reset is finished on
// return, while a call from another thread is queued and returns before it has happened.
void CVideoWidget::ResetWindow()
{
    emit sig_resetWnd();
}

void CVideoWidget::RefreshWnd()
{
    update();
}

void CVideoWidget::SetBtnCheck(Btn_Type_EX type, bool bCheck)
{
    emit sig_setBtnCheck(type, bCheck);
}

// Takes the same route as ResetWindow. The text travels by value, so a queued message keeps its
// own copy. nValue is carried along, but slot_wndMesInfo does not use it.
void CVideoWidget::SetWndMessage(WndMessage_type type, int nValue, QString strText)
{
    emit sig_wndMesInfo(type, nValue, strText);
}

void CVideoWidget::StatPicture(QString strPath)
{
    if (m_pSubWidget)
        m_pSubWidget->StatPicture(strPath);
}

void CVideoWidget::StopPicture()
{
    if (m_pSubWidget)
        m_pSubWidget->StopPicture();
}

bool CVideoWidget::ShowPlaybackPictrue(QString strPath)
{
    return m_pSubWidget ? m_pSubWidget->ShowPlaybackPicture(strPath) : false;
}

void CVideoWidget::SetFunctionParam(int nParam)
{
    if (m_pSubWidget)
        m_pSubWidget->RectangleOrSimulate(nParam);
}

void CVideoWidget::SetWndStatus(int nStatus)
{
    if (m_pSubWidget)
        m_pSubWidget->SetWndStatus(nStatus);
}

void CVideoWidget::updateWnd()
{
    if (m_pSubWidget)
        m_pSubWidget->update();
}

// Just records the flag for SoundState; no audio is switched here.
void CVideoWidget::SetSoundState(bool bOn)
{
    m_bSoundState = bOn;
}

bool CVideoWidget::SoundState() const
{
    return m_bSoundState;
}

void CVideoWidget::setWndProportionEnable(bool bEnable)
{
    if (m_pSubWidget)
        m_pSubWidget->setWndProportionEnable(bEnable);
}

void CVideoWidget::setWndProportion(double dRatio)
{
    if (m_pSubWidget)
        m_pSubWidget->setWndProportion(dRatio);
}

void CVideoWidget::setWndRealProportion(double dRatio)
{
    if (m_pSubWidget)
        m_pSubWidget->setWndRealProportion(dRatio);
}

void CVideoWidget::setWndRealProportionEnable(bool bEnable)
{
    if (m_pSubWidget)
        m_pSubWidget->setWndRealProportionEnable(bEnable);
}

void CVideoWidget::ShowTitleWidget(bool) {}

bool CVideoWidget::isFloating() const
{
    return m_pSubWidget && m_pSubWidget->isFloating();
}

// Without a render area the result is a null rectangle and the point behind pTopLeft is not
// written, so a caller should set it beforehand.
QRect CVideoWidget::GetFrameRect(QPoint* pTopLeft)
{
    return m_pSubWidget ? m_pSubWidget->GetFrameRect(pTopLeft) : QRect();
}

bool CVideoWidget::IsPlaying() const
{
    return m_pSubWidget && m_pSubWidget->isPlaying();
}

bool CVideoWidget::IsLocalRange() const
{
    return m_pSubWidget && m_pSubWidget->isLocalRange();
}

int CVideoWidget::GetWinIndex() const
{
    return m_nWndIndex;
}

long CVideoWidget::GetWndParam() const
{
    return m_lWndParam;
}

// The value is stored unchecked and handed back unchanged by GetWndParam.
void CVideoWidget::SetWndParam(long lParam)
{
    m_lWndParam = lParam;
}

void* CVideoWidget::GetFrameHWND() const
{
    return m_hFrame;
}

// May be null, which is why the functions above test the result before using it.
CVideoFrame* CVideoWidget::GetWndFrame() const
{
    return m_pSubWidget ? m_pSubWidget->GetVideoFrame() : nullptr;
}

_WND_TYPE CVideoWidget::getWndType() const
{
    return m_pSubWidget ? m_pSubWidget->wndType() : WND_TYPE_MONITOR;
}

void CVideoWidget::SetBackgroundImage(QImage* pImage)
{
    if (m_pSubWidget)
        m_pSubWidget->setBackgroundImage(pImage);
}

void CVideoWidget::slot_setBtnCheck(Btn_Type_EX, bool) {}

// Refreshes the render area and empties the title text. The window index, the caller's parameter,
// the sound flag and the active flag keep their values.
void CVideoWidget::slot_resetWnd()
{
    if (m_pSubWidget)
        m_pSubWidget->Refresh();
    if (m_pTitleLabel)
        m_pTitleLabel->clear();
}

// Message types other than title and text are ignored.
void CVideoWidget::slot_wndMesInfo(WndMessage_type type, int, QString strText)
{
    if (type == WND_MSG_TITLE) {
        if (m_pTitleLabel)
            m_pTitleLabel->setText(strText);
    } else if (type == WND_MSG_TEXT) {
        if (m_pSubWidget)
            m_pSubWidget->SetMessage(strText);
    }
}

void CVideoWidget::setSubFloating(bool bFloating)
{
    if (m_pSubWidget)
        m_pSubWidget->setFloating(bFloating);
}

// Requests activation without touching m_bActive; the border changes once OnActive is called in
// answer.
void CVideoWidget::slot_onMousePress(QSubWidget*)
{
    emit sig_activWnd(m_hFrame);
}

// Activation goes out first, so a directly connected right-click handler runs after the activation
// request has been handled.
void CVideoWidget::slot_OnMouseRightClick()
{
    emit sig_activWnd(m_hFrame);
    emit sig_OnMouseRightBtnClick(m_hFrame);
}

void CVideoWidget::slot_dbVideoWidget()
{
    emit sig_dbWndclick(m_hFrame);
}

void CVideoWidget::slot_sendPtzCommand(int nCommand, int nType)
{
    emit sig_sendPtzCommand(m_hFrame, nCommand, nType);
}

void CVideoWidget::slot_RectanglePoint(QPoint start, QPoint cur)
{
    emit sig_RectanglePoint(m_hFrame, start, cur);
}

void CVideoWidget::slot_OnFloatingChanged(bool bFloating)
{
    emit floatingChanged(m_hFrame, bFloating);
}

// The flag covers one change only: if it is set once and two changes follow, the first leaves the
// active window alone and the second requests activation.
void CVideoWidget::slot_OnChangeProtortion(int nIndex)
{
    // A change the window made itself does not make it the active one.
    if (m_bProportionSetByProgram)
        m_bProportionSetByProgram = false;
    else
        emit sig_activWnd(m_hFrame);
    emit sig_ChangeProtortion(m_hFrame, nIndex);
    setFocus();
}

void CVideoWidget::slot_OnChangeFishMode(int nMode)
{
    emit sig_activWnd(m_hFrame);
    emit sig_ChangeFishMode(m_hFrame, nMode);
    setFocus();
}

// Activation precedes the open request, so the window that took the drop is asked to become active
// before the channel is opened.
void CVideoWidget::slot_OnOpenVideoByDrag(long lDeviceID, int nChannel)
{
    emit sig_activWnd(m_hFrame);
    emit sig_openVideoByDrag(m_hFrame, lDeviceID, nChannel);
}

// The handle names the window that received the drop and nWndNo comes from the drag. Unlike
// opening a channel, this requests no activation.
void CVideoWidget::slot_OnChangeWndByDrag(int nWndNo)
{
    emit sig_changeWndByDrag(m_hFrame, nWndNo);
}

void CVideoWidget::slot_OnStartDrag()
{
    emit sig_startDragFrame(m_hFrame);
}

// The title bar's events arrive here through the filter set in the constructor; the base class
// returns false, so they still reach the title bar.
bool CVideoWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return QFrame::eventFilter(pWatched, pEvent);
}

void CVideoWidget::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);
    QPainter painter(this);
    painter.setPen(CStyleManager::color(m_bActive ? VideoWidgetSelected : VideoWidgetUnSelected));
    // Qt draws an outline one pixel beyond the rectangle's size. At 100 x 80 the rectangle is
    // therefore 99 x 79, which puts the right and bottom lines on pixels 99 and 79, the last
    // visible ones.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The title bar keeps its height and follows the window's width: at 320 pixels it becomes 316
// wide.
void CVideoWidget::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    if (m_pTitleWidget)
        // A window narrower than 4 px (a cell of a collapsing layout) gets a bar of width 0, which is
        // what Qt would make of the negative width, without its warning.
        m_pTitleWidget->setFixedSize(qMax(0, width() - 4), m_pTitleWidget->height());
}

// indexOf gives -1 once the render area has left the layout. One that still floats is skipped,
// because adding it would pull it back into this window.
void CVideoWidget::showEvent(QShowEvent* pEvent)
{
    QFrame::showEvent(pEvent);
    // A render area that came back from floating takes its place again.
    if (m_pSubWidget && !m_pSubWidget->isFloating() && m_pInnerLayout
        && m_pInnerLayout->indexOf(m_pSubWidget) < 0)
        m_pInnerLayout->addWidget(m_pSubWidget);
}

// An explicitly hidden child stays hidden when its parent is shown again, so the title bar does
// not return by itself with the window.
void CVideoWidget::hideEvent(QHideEvent* pEvent)
{
    QFrame::hideEvent(pEvent);
    if (m_pTitleWidget)
        m_pTitleWidget->hide();
}
