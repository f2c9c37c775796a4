/*
 * Manages a pool of video windows over a stack of pages and speaks to the outside in frame
 * handles. Init fixes the kind, the limit and the first page; SetShowWndNum then creates windows
 * on demand and places them. A window enters the handle map and the spares when created, moves to
 * the in-use list when a page takes it, and returns to the spares when its tab closes. Requests
 * look a window up by handle and pass the call on, while reports from the windows leave as
 * signals. The active handle is shared by the activation, slider and button paths.
 */
#include "VideoWnd/cvideownd.h"
#include "core/kestologging.h"

#include "core/cappfolder.h"
#include "VideoWnd/ccolorcontrolwidget.h"
#include "core/cgloballogic.h"
#include "VideoWnd/cmonitorwidget.h"
#include "VideoWnd/cplaybackviewwidget.h"
#include "VideoWnd/cplayviewwidget.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "VideoWnd/ctourviewwidget.h"
#include "core/cuserfolder.h"
#include "VideoWnd/cvideowidget.h"
#include "VideoWnd/cvideowindow.h"

#include <QDebug>
#include <QImage>
#include <QKeyEvent>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The largest split SetShowWndNum accepts, whatever limit Init was given.
constexpr int kMaxSplit = 64;
}

CVideoWnd::CVideoWnd(QWidget* parent)
    : QFrame(parent)
    , d(new CVideoWndPrivate)
{
    d->q = this;
    setObjectName(QStringLiteral("CVideoWnd"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::ClickFocus);

    d->pLayout = new QVBoxLayout(this);
    d->pLayout->setContentsMargins(0, 0, 0, 0);
    d->pLayout->setSpacing(0);
    d->pLayout->setAlignment(Qt::AlignTop);
    d->pStack = new QStackedWidget(this);
    d->pLayout->addWidget(d->pStack);

    CStyleManager::loadStyles();
}

CVideoWnd::~CVideoWnd()
{
    // The render areas only borrow the background; let them forget it before it goes.
    for (CVideoWidget* pWidget : qAsConst(d->handleMap))
        pWidget->SetBackgroundImage(nullptr);
    // The windows are children in this frame's widget tree and are destroyed by the base class
    // after this body, so the image goes while they still exist.
    delete m_pBackImage;
    m_pBackImage = nullptr;
    d->pBackground = nullptr;
    delete d;
    d = nullptr;
}

void CVideoWnd::setEventFilter(QObject* pFilter)
{
    // Read only by createWidget, so it reaches windows created afterwards. Set it before Init,
    // which already creates the first window.
    d->pEventFilter = pFilter;
}

void CVideoWnd::Init(_WND_TYPE kind, int nLimit, int nStyle)
{
    delete m_pBackImage;
    m_pBackImage = new QImage(CStyleManager::styleDir() + QStringLiteral("/icons/wnd_backgroud.png"));
    d->pBackground = m_pBackImage;

    d->kind = kind;
    d->nLimit = nLimit;
    d->nStyle = nStyle;
    // Any other kind leaves the flag false. createWidget then returns null, and SetShowWndNum
    // refuses to grow the first page.
    d->bKindValid = (kind == WND_TYPE_MONITOR || kind == WND_TYPE_PLAYBACK || kind == WND_TYPE_DECODER
                     || kind == WND_TYPE_MAP_PREVIEW || kind == WND_TYPE_MONITOR_PLAIN || kind == WND_TYPE_TOUR);

    // Runs on the first call only; a repeated Init keeps the pages and the windows already on
    // them.
    if (d->pages.isEmpty()) {
        CVideoWindow* pPage = new CVideoWindow(this);
        pPage->hide();
        d->pages.append(pPage);
        d->pStack->addWidget(pPage);
        d->nPagesMade = 1;
        d->nPageCount = 1;
        d->nCurrentPage = 0;
        d->pStack->setCurrentWidget(pPage);
    }

    // Must come after the kind, the limit and the first page are set, because it checks all three.
    // With a limit of 0 the request is refused and no window is created.
    SetShowWndNum(1);

    // Both panels are built once and start hidden. Their signals are connected straight to the
    // manager's own signals, so no slot here sees them.
    if (!m_pPtzPanel) {
        m_pPtzPanel = new CPtzCtrlPanel(this);
        m_pPtzPanel->hide();
        connect(m_pPtzPanel, &CPtzCtrlPanel::ptzContral, this, &CVideoWnd::ptzContral);
        connect(m_pPtzPanel, &CPtzCtrlPanel::cruiseControl, this, &CVideoWnd::cruiseControl);
    }
    if (!m_pColorWidget) {
        m_pColorWidget = new CColorControlWidget(this);
        m_pColorWidget->hide();
        connect(m_pColorWidget, &CColorControlWidget::colorChanged, this, &CVideoWnd::colorChanged);
        connect(m_pColorWidget, &CColorControlWidget::colorDefault, this, &CVideoWnd::colorDefault);
        connect(m_pColorWidget, &CColorControlWidget::defaultColor, this, &CVideoWnd::defaultColor);
    }
}

CVideoWidget* CVideoWnd::createWidget()
{
    // A created window is only registered and put among the spares; SetShowWndNum places it on a
    // page. Null means that nothing was created and no count has changed.
    if (!d->bKindValid)
        return nullptr;
    CVideoWidget* pWidget = nullptr;
    switch (d->kind) {
    case WND_TYPE_MONITOR:
    // Both monitor kinds share one class; only WND_TYPE_MONITOR gets the additional connections
    // further down.
    case WND_TYPE_MONITOR_PLAIN:
        pWidget = new CMonitorWidget(this, d->nCreated, d->nStyle);
        break;
    case WND_TYPE_PLAYBACK:
        pWidget = new CPlayBackViewWidget(this, d->nCreated, d->nStyle, d->kind);
        break;
    case WND_TYPE_DECODER:
    case WND_TYPE_MAP_PREVIEW:
        // A play view window wires its slider to the manager itself when it builds its play bar.
        pWidget = new CPlayViewWidget(this, d->nCreated, d->nStyle, d->kind);
        break;
    case WND_TYPE_TOUR:
        // Takes a fixed style of 5 instead of the manager's nStyle.
        pWidget = new CTourViewWidget(this, d->nCreated, 5, WND_TYPE_TOUR);
        break;
    }
    if (!pWidget)
        return nullptr;

    // Every window borrows the same image, which the manager keeps and deletes.
    pWidget->SetBackgroundImage(d->pBackground);
    connect(pWidget, &CVideoWidget::sig_ChangeProtortion, this, &CVideoWnd::slot_OnChangeProtortion);
    connect(pWidget, &CVideoWidget::sig_ChangeFishMode, this, &CVideoWnd::slot_OnChangeFishMode);
    if (d->kind == WND_TYPE_MONITOR) {
        // The cast holds because the switch above creates a CMonitorWidget for this kind.
        CMonitorWidget* pMonitor = static_cast<CMonitorWidget*>(pWidget);
        connect(pMonitor, &CMonitorWidget::sig_onPtzClicked, this, &CVideoWnd::sig_onPtzClicked);
        connect(this, &CVideoWnd::showPtzWidget, pMonitor, &CMonitorWidget::onShowPtzWidget);
        connect(pMonitor, &CMonitorWidget::sig_onSetRender, this, &CVideoWnd::sig_onSetRender);
    }
    // setWndProportionEnable reaches only windows that exist at the time, so a new one has to pick
    // up the current setting here.
    pWidget->setWndProportionEnable(d->bProportionEnabled);
    // Without a filter no drop acceptance is requested from here.
    if (d->pEventFilter) {
        pWidget->setAcceptDrops(true);
        pWidget->installEventFilter(d->pEventFilter);
    }

    void* hWnd = pWidget->GetFrameHWND();
    qCDebug(lcVideo) << "m_videoWidgetMap.insert  " << hWnd;
    d->handleMap.insert(hWnd, pWidget);
    // Created windows are either in use or spare, so nCreated equals nInUse plus the number of
    // spares. SetShowWndNum relies on this sum to know how many new windows it needs.
    d->spares.append(pWidget);
    ++d->nCreated;
    return pWidget;
}

void CVideoWnd::SetShowWndNum(int n)
{
    if (n < 0 || n > kMaxSplit)
        return;
    if (d->nCurrentPage < 0 || d->nCurrentPage >= d->pages.size())
        return;
    CVideoWindow* pPage = d->pages.at(d->nCurrentPage);

    // Only the first page draws windows from the pool. On another page the split is lowered to the
    // windows that page already holds.
    if (d->nCurrentPage == 0) {
        const int nNeed = n - pPage->wndCount();
        if (nNeed > 0) {
            // Refused as a whole when the manager may not use that many windows.
            if (!d->bKindValid || d->nInUse + nNeed > d->nLimit)
                return;
            // Spares are used up before new windows are made. With 4 in use, 2 spare and a split
            // of 9, nNeed is 5 and nCreated is 6, so three windows are created, up to 9.
            while (d->nCreated < d->nInUse + nNeed) {
                if (!createWidget())
                    return;
            }
            for (int i = 0; i < nNeed && !d->spares.isEmpty(); ++i) {
                CVideoWidget* pWidget = d->spares.takeFirst();
                // nInUse is the end of the in-use list, so the new window gets the next index and
                // earlier indexes stay valid.
                d->widgets.insert(d->nInUse, pWidget);
                pPage->appendWidget(pWidget);
                ++d->nInUse;
            }
        }
    }

    // Reached for a smaller split too. Going from 9 to 4 leaves all nine windows on the page and
    // in use, so returning to 9 needs no new ones.
    d->nSplit = n;
    pPage->SetShowWndNum(n);
    pPage->updateLayout();
}

// ---- lookups ----

void* CVideoWnd::GetHWND(int index) const
{
    // The index counts all windows in use, including those the present split hides.
    if (index < 0 || index >= d->widgets.size())
        return nullptr;
    return d->widgets.at(index)->GetFrameHWND();
}

void* CVideoWnd::HandleFromeIndex(int index) const
{
    return GetHWND(index);
}

int CVideoWnd::IndexFromHandle(void* hWnd) const
{
    if (!hWnd)
        return -1;
    // Searches only the windows in use, so a spare window gives -1 although GetVideoWidget still
    // finds it by the same handle.
    for (int i = 0; i < d->widgets.size(); ++i) {
        if (d->widgets.at(i)->GetFrameHWND() == hWnd)
            return i;
    }
    return -1;
}

CVideoWidget* CVideoWnd::GetVideoWidget(void* hWnd) const
{
    if (!hWnd)
        return nullptr;
    // The map holds spares as well as windows in use. An unknown handle gives null and adds no
    // entry, which lets the callers below pass on whatever handle they were given.
    return d->handleMap.value(hWnd, nullptr);
}

CVideoWindow* CVideoWnd::GetVideoWindow(int nPage) const
{
    if (nPage < 0 || nPage >= d->pages.size())
        return nullptr;
    return d->pages.at(nPage);
}

QMap<void*, CVideoWidget*> CVideoWnd::GetAllWnd() const
{
    return d->handleMap;
}

void* CVideoWnd::GetCurrentWnd() const
{
    return d->hActive;
}

int CVideoWnd::currentIndex() const
{
    // Gives -1 while no window is active, since the handle is then null.
    return IndexFromHandle(d->hActive);
}

bool CVideoWnd::IsCurrentWndPlaying() const
{
    CVideoWidget* pWidget = GetVideoWidget(d->hActive);
    return pWidget && pWidget->IsPlaying();
}

int CVideoWnd::GetWndCount() const
{
    // Counts windows taken from the pool, shown or not; the overload with a page number counts
    // only those in that page's split.
    return d->nInUse;
}

int CVideoWnd::GetWndCount(int nPage) const
{
    CVideoWindow* pPage = GetVideoWindow(nPage);
    return pPage ? pPage->showWndNum() : 0;
}

int CVideoWnd::GetPageCount() const
{
    return d->nPageCount;
}

int CVideoWnd::GetShowWndNum() const
{
    return d->nSplit;
}

int CVideoWnd::GetCreatedCount() const
{
    return d->nCreated;
}

int CVideoWnd::GetLimit() const
{
    return d->nLimit;
}

_WND_TYPE CVideoWnd::GetWndType() const
{
    return d->kind;
}

bool CVideoWnd::IsChannelPlaying(long lDeviceID, int nChannel) const
{
    CVideoWindow* pPage = GetVideoWindow(d->nCurrentPage);
    if (!pPage)
        return false;
    // Looks at the split of the current page only. A channel playing on another page, or in a
    // window beyond the split, is not found.
    const int nShow = pPage->showWndNum();
    for (int i = 0; i < nShow; ++i) {
        CVideoWidget* pWidget = pPage->getVideoWidget(i);
        if (!pWidget || !pWidget->IsPlaying())
            continue;
        // The window parameter packs device and channel into one number, and both parts have to
        // match.
        const long lKey = pWidget->GetWndParam();
        if (VideoWndKey::device(lKey) == lDeviceID && VideoWndKey::channel(lKey) == nChannel)
            return true;
    }
    return false;
}

long CVideoWnd::GetWndParam(void* hWnd) const
{
    CVideoWidget* pWidget = GetVideoWidget(hWnd);
    // An unknown handle gives 0, which a caller cannot tell from a stored parameter of 0.
    return pWidget ? pWidget->GetWndParam() : 0;
}

bool CVideoWnd::SoundState(void* hWnd) const
{
    CVideoWidget* pWidget = GetVideoWidget(hWnd);
    return pWidget && pWidget->SoundState();
}

bool CVideoWnd::isWndFloating(void* hWnd) const
{
    CVideoWidget* pWidget = GetVideoWidget(hWnd);
    return pWidget && pWidget->isFloating();
}

QRect CVideoWnd::GetFrameRect(void* hWnd, QPoint* pTopLeft) const
{
    CVideoWidget* pWidget = GetVideoWidget(hWnd);
    return pWidget ? pWidget->GetFrameRect(pTopLeft) : QRect();
}

QRect CVideoWnd::GetFrameRect(int index, QPoint* pTopLeft) const
{
    return GetFrameRect(GetHWND(index), pTopLeft);
}

QImage* CVideoWnd::backgroundImage() const
{
    return d->pBackground;
}

// ---- per-window requests ----

void CVideoWnd::SetWndTitle(void* hWnd, const QString& strTitle)
{
    // The requests in this section share one pattern: a null or unknown handle is ignored without
    // any report to the caller.
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetWndTitle(strTitle);
}

void CVideoWnd::SetMessage(void* hWnd, QString strText)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetWndMessage(WND_MSG_TEXT, 0, strText);
}

void CVideoWnd::SetSpeedInfo(void* hWnd, int nSpeed)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetWndMessage(WND_MSG_SPEED, nSpeed, QString());
}

void CVideoWnd::SetProgressValue(void* hWnd, int nValue)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetWndMessage(WND_MSG_PROGRESS, nValue, QString());
}

void CVideoWnd::SetWndStatus(void* hWnd, int nStatus)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetWndStatus(nStatus);
}

void CVideoWnd::SetWndParam(void* hWnd, long lParam)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetWndParam(lParam);
}

void CVideoWnd::SetWndAudio(void* hWnd, bool bOn)
{
    // Changes the state of the button; the window's own sound flag is set separately by
    // SetSoundState.
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetBtnCheck(BTN_AUDIO, bOn);
}

void CVideoWnd::SetWndRecord(void* hWnd, bool bOn)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetBtnCheck(BTN_RECORD, bOn);
}

void CVideoWnd::SetWndPlay(void* hWnd, bool bOn)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetBtnCheck(BTN_PLAY, bOn);
}

void CVideoWnd::SetWndBtnState(void* hWnd, Btn_Type_EX type, int nState)
{
    if (!hWnd)
        return;
    // Only the record and audio buttons can be set this way; other types are ignored. Any state
    // other than 0 counts as on.
    if (type == BTN_RECORD)
        SetWndRecord(hWnd, nState != 0);
    else if (type == BTN_AUDIO)
        SetWndAudio(hWnd, nState != 0);
}

void CVideoWnd::SetSoundState(void* hWnd, bool bOn)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetSoundState(bOn);
}

void CVideoWnd::StartPicture(void* hWnd, QString strPath)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->StatPicture(strPath);
}

void CVideoWnd::StopPicture(void* hWnd)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->StopPicture();
}

bool CVideoWnd::ShowPlaybackPicture(void* hWnd, QString strPath)
{
    CVideoWidget* pWidget = GetVideoWidget(hWnd);
    // False also stands for an unknown handle, not just for a picture the window could not show.
    return pWidget ? pWidget->ShowPlaybackPictrue(strPath) : false;
}

void CVideoWnd::SetFishEyeEnable(void* hWnd, bool bEnable, int nMode)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetFishEyeEnable(bEnable, nMode);
}

void CVideoWnd::SetFunctionParam(void* hWnd, int nParam)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->SetFunctionParam(nParam);
}

void CVideoWnd::resetWnd(void* hWnd)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->ResetWindow();
}

void CVideoWnd::updateWnd(void* hWnd)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->updateWnd();
}

void CVideoWnd::updateWndIndex(int index)
{
    updateWnd(GetHWND(index));
}

void CVideoWnd::setWndFloating(void* hWnd, bool bFloating)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->setSubFloating(bFloating);
}

void CVideoWnd::setWndProportion(void* hWnd, double dRatio)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->setWndProportion(dRatio);
}

void CVideoWnd::setWndProportion(int index, double dRatio)
{
    setWndProportion(GetHWND(index), dRatio);
}

void CVideoWnd::setWndRealProportion(int index, double dRatio)
{
    if (CVideoWidget* pWidget = GetVideoWidget(GetHWND(index)))
        pWidget->setWndRealProportion(dRatio);
}

void CVideoWnd::setWndRealProportionEnable(void* hWnd, bool bEnable)
{
    if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
        pWidget->setWndRealProportionEnable(bEnable);
}

void CVideoWnd::setWndProportionEnable(bool bEnable)
{
    if (bEnable == d->bProportionEnabled)
        return;
    // Goes through the handle map and not the in-use list, so that spares have the right setting
    // when they are placed later.
    for (CVideoWidget* pWidget : qAsConst(d->handleMap))
        pWidget->setWndProportionEnable(bEnable);
    d->bProportionEnabled = bEnable;
}

void CVideoWnd::setCurrentColor(int nBrightness, int nContrast, int nSaturation, int nHue)
{
    // The panel exists only after Init; earlier calls are dropped and not remembered.
    if (m_pColorWidget)
        m_pColorWidget->setCurrentColor(nBrightness, nContrast, nSaturation, nHue);
}

void CVideoWnd::SetPTZExtendWidget(QWidget* pWidget)
{
    if (m_pPtzPanel)
        m_pPtzPanel->setExtendWidget(pWidget);
}

void CVideoWnd::UnsetPTZExtendWidget()
{
    if (m_pPtzPanel)
        m_pPtzPanel->setExtendWidget(nullptr);
}

void CVideoWnd::setWndType(bool bHide)
{
    // Only emits the signal; the kind chosen in Init does not change.
    emit hideFunction(bHide);
}

void CVideoWnd::SetToolBtnEnable(bool) {}

// ---- active window ----

void CVideoWnd::SetActiveWnd(void* hWnd, bool bNotify)
{
    // Activating the active window again does nothing, so no signal is repeated.
    if (!hWnd || hWnd == d->hActive)
        return;
    CVideoWidget* pNew = GetVideoWidget(hWnd);
    if (!pNew)
        return;
    void* hPrevious = d->hActive;
    pNew->OnActive(true, false);
    // Set before the signals go out, so that a slot asking GetCurrentWnd already gets the new
    // window.
    d->hActive = hWnd;
    // Without bNotify only these two signals are held back; soundWndChanged below is emitted
    // either way.
    if (bNotify) {
        emit sig_activeWnd(hWnd);
        emit activeWnd(pNew->GetWinIndex());
    }
    // On the first activation the previous handle is null, the lookup gives null and there is
    // nothing to deactivate.
    if (CVideoWidget* pOld = GetVideoWidget(hPrevious))
        pOld->OnActive(false, false);
    emit soundWndChanged(hPrevious, hWnd);
}

void CVideoWnd::SetActiveWnd(int index)
{
    if (index < 0 || index >= d->nInUse)
        return;
    // Selecting by index is silent: sig_activeWnd and activeWnd are not emitted.
    SetActiveWnd(GetHWND(index), false);
}

void CVideoWnd::slot_setActiveWnd(void* hWnd)
{
    if (!hWnd || hWnd == d->hActive)
        return;
    CVideoWidget* pNew = GetVideoWidget(hWnd);
    if (!pNew)
        return;
    void* hPrevious = d->hActive;
    // Same sequence as SetActiveWnd, but with the raise flag set and the notifications always
    // sent.
    pNew->OnActive(true, true);
    d->hActive = hWnd;
    emit sig_activeWnd(hWnd);
    emit activeWnd(pNew->GetWinIndex());
    if (CVideoWidget* pOld = GetVideoWidget(hPrevious))
        pOld->OnActive(false, false);
    emit soundWndChanged(hPrevious, hWnd);
}

void CVideoWnd::ActiveNext(bool)
{
    CVideoWindow* pPage = GetVideoWindow(d->nCurrentPage);
    // While one window is enlarged the others are hidden, so moving on would activate a window
    // nobody can see.
    if (pPage && pPage->showMode() == CVideoWindow::ShowEnlarged)
        return;
    if (d->handleMap.isEmpty() || d->nInUse <= 0)
        return;
    // With no active window the search starts from the lowest handle in the map, which need not be
    // the first window.
    void* hCurrent = d->hActive ? d->hActive : d->handleMap.firstKey();
    // Wraps within the split: with 4 shown, index 3 gives 4 and becomes 0. A handle that is not in
    // use has index -1 and so also leads to 0.
    int nNext = IndexFromHandle(hCurrent) + 1;
    if (nNext >= d->nSplit || nNext >= d->nInUse)
        nNext = 0;
    SetActiveWnd(GetHWND(nNext), true);
}

// ---- reports from the windows ----

void CVideoWnd::slot_OnRightMouseClick(void* hWnd)
{
    emit sig_OnRightMouseClick(hWnd);
}

void CVideoWnd::slot_OnWndBtnClicked(void* hWnd, Btn_Type_EX type)
{
    // The sound flag is flipped before the signal, so a receiver that calls SoundState reads the
    // new value.
    if (type == BTN_AUDIO) {
        if (CVideoWidget* pWidget = GetVideoWidget(hWnd))
            pWidget->SetSoundState(!pWidget->SoundState());
    }
    emit wndBtnClicked(hWnd, type);
}

void CVideoWnd::slot_OnWndBtnClicked(Btn_Type_EX type)
{
    // Without a handle the click is credited to the active window, and the sound flag is not
    // flipped.
    emit wndBtnClicked(d->hActive, type);
}

void CVideoWnd::slot_dbWndClick(void* hWnd)
{
    if (d->nCurrentPage < 0 || d->nCurrentPage >= d->nPageCount)
        return;
    CVideoWindow* pPage = GetVideoWindow(d->nCurrentPage);
    CVideoWidget* pWidget = GetVideoWidget(hWnd);
    if (!pPage || !pWidget)
        return;

    // The per-user rule: on a double click the grid switches the stream to fit the window's size.
    bool bAutoStream = false;
    Tavu_UserInfo user;
    // The settings are read on each double click, so a change by the user applies at once. With no
    // current user or no settings file the rule stays off.
    if (CGlobalLogic::Instance()->getCurrentUser(&user) > 0) {
        const QString file = CUserFolder::settingsFile(CUserFolder::path(CRecordText::read(user.szUserName)));
        if (!file.isEmpty()) {
            QSettings settings(file, QSettings::IniFormat);
            bAutoStream = settings.value(QStringLiteral("Monitor/AutoStream"), false).toBool();
        }
    }

    // Must precede the signals, which report the resulting mode: 2 after enlarging, 0 after
    // returning to the split. A single window stays at 1, and the signals still go out.
    pPage->changeShowMode(hWnd);
    if (bAutoStream)
        emit sig_DoubleClickChangedStreamType(hWnd, pPage->showMode());
    if (pWidget->getWndType() == WND_TYPE_DECODER)
        emit sig_DoubleClickChangedWndType(hWnd, pPage->showMode());
}

void CVideoWnd::slot_SliderMoved(int nValue)
{
    // The slider report carries no handle, so it is taken to concern the active window.
    emit sig_SliderMoved(d->hActive, nValue);
}

void CVideoWnd::slot_OnChangeProtortion(void* hWnd, int nIndex)
{
    CVideoWidget* pWidget = GetVideoWidget(hWnd);
    if (!pWidget)
        return;
    switch (nIndex) {
    case 0: // Auto: fill the window
        pWidget->setWndRealProportionEnable(false);
        pWidget->setWndProportion(0);
        break;
    case 1: // Original: the video's own aspect
        pWidget->setWndRealProportionEnable(true);
        break;
    case 2:
        // The fixed ratios first switch off the video's own aspect, which case 1 may have left on.
        // Indexes outside 0 to 3 change nothing.
        pWidget->setWndRealProportionEnable(false);
        pWidget->setWndProportion(4.0 / 3.0);
        break;
    case 3:
        pWidget->setWndRealProportionEnable(false);
        pWidget->setWndProportion(16.0 / 9.0);
        break;
    default:
        break;
    }
}

void CVideoWnd::slot_ColorBtnClicked()
{
    if (m_pColorWidget)
        m_pColorWidget->show();
}

void CVideoWnd::hideEvent(QHideEvent* pEvent)
{
    QFrame::hideEvent(pEvent);
    // Hidden explicitly because a child that merely disappears with its parent would come back the
    // next time the frame is shown.
    if (m_pPtzPanel)
        m_pPtzPanel->hide();
    if (m_pColorWidget)
        m_pColorWidget->hide();
}

void CVideoWnd::slot_PtzBtnClicked()
{
    if (m_pPtzPanel)
        m_pPtzPanel->show();
}

void CVideoWnd::slot_OnChangeFishMode(void* hWnd, int nMode)
{
    emit sig_ChangeFishMode(hWnd, nMode);
}

void CVideoWnd::slot_OnOpenVideoByDrag(void* hWnd, long lDeviceID, int nChannel)
{
    emit sig_onOpenVideoByDrag(hWnd, lDeviceID, nChannel);
}

void CVideoWnd::slot_OnChangeVideoByDrag(void* hWnd, int nWndNo)
{
    emit sig_on_ChangeWndByDrag(hWnd, nWndNo);
}

void CVideoWnd::slot_OnStartDragFrame(void* hWnd)
{
    emit sig_onDragFrameStart(hWnd);
}

void CVideoWnd::onRealResolutionChanged(int index, int nWidth, int nHeight)
{
    // A height of 0 has no ratio, so the window keeps the one it has.
    if (nHeight == 0)
        return;
    // The cast forces a floating-point division: 1920 by 1080 gives about 1.78, where integers
    // would give 1.
    setWndRealProportion(index, static_cast<double>(nWidth) / nHeight);
}

void CVideoWnd::onChangeVideoProportion(int index, bool bOn)
{
    if (!bOn)
        return;
    if (CVideoWidget* pWidget = GetVideoWidget(GetHWND(index)))
        pWidget->OnChangeProportion(1);
}

// ---- pages ----

void CVideoWnd::onAddTab(int index)
{
    // Open pages fill the first nPageCount places of the list, and closed ones wait behind them.
    // An index below the count is already open.
    if (index < d->nPageCount)
        return;
    CVideoWindow* pPage = nullptr;
    if (d->nPageCount < d->pages.size()) {
        // Takes the first closed page: with 3 pages in the list and 2 open, that is the one at
        // position 2.
        pPage = d->pages.at(d->nPageCount);
    } else {
        pPage = new CVideoWindow(this);
        pPage->hide();
        d->pages.append(pPage);
        ++d->nPagesMade;
    }
    d->pStack->addWidget(pPage);
    ++d->nPageCount;
    if (d->nPageCount > 1) {
        // When the frame is visible, this also runs hideEvent, so an open PTZ or colour panel
        // closes.
        hide();
        show();
    }
}

void CVideoWnd::onCloseTab()
{
    // The first page cannot be closed.
    if (d->nCurrentPage <= 0 || d->nCurrentPage >= d->pages.size())
        return;
    CVideoWindow* pPage = d->pages.takeAt(d->nCurrentPage);
    d->pStack->removeWidget(pPage);
    // Moved to the end to keep open pages in front. Closing page 1 of 0, 1, 2 gives 0, 2, 1 with
    // two open, and onAddTab can reuse the last.
    d->pages.append(pPage);

    int nRemoved = 0;
    CVideoWidget* pWidget = nullptr;
    // Takes one window at a time so that each can be returned and reported; the call gives 0 once
    // the page is empty.
    while (pPage->removeWidgets(1, pWidget) > 0) {
        if (!pWidget)
            continue;
        d->widgets.removeOne(pWidget);
        d->spares.append(pWidget);
        // The handle stays in the map, so a receiver can still look the window up while it handles
        // the signal.
        emit wndClosed(pWidget->GetFrameHWND());
        pWidget->hide();
        ++nRemoved;
    }
    d->nInUse = qMax(0, d->nInUse - nRemoved);
    pPage->hide();
    --d->nPageCount;
    // Closing the last tab leaves the current number one too high, so it steps back. Otherwise the
    // number stays and now means the page that moved up.
    if (d->nCurrentPage >= d->nPageCount)
        d->nCurrentPage = d->nPageCount - 1;
    // The stack picks a page by itself when one is removed; setting it here keeps it in step with
    // nCurrentPage.
    if (d->nCurrentPage >= 0 && d->nCurrentPage < d->pages.size())
        d->pStack->setCurrentWidget(d->pages.at(d->nCurrentPage));
}

void CVideoWnd::onRClickedTab(int) {}

void CVideoWnd::keyPressEvent(QKeyEvent* pEvent)
{
    // Accepting the event ends it here, so key presses do not travel on to the parent widget.
    pEvent->accept();
}

void CVideoWnd::keyReleaseEvent(QKeyEvent* pEvent)
{
    pEvent->accept();
}
