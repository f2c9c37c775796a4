/*
 * Ties a block of library window numbers to a grid of video frames. A window has three names here:
 * the manager's frame handle, its index in the grid, and the library number, which is base plus
 * index. Frames are registered under their numbers by the constructor or, when first shown later,
 * by setWindowMode; the destructor withdraws them. User actions arrive as manager signals, have
 * their handle or index turned into a number, and end in a CGlobalLogic call or a signal of the
 * grid. In the other direction, onOpenVideo and onCloseVideo bring a frame's status, title and key
 * up to date.
 */
#include "VideoWnd/cdisplaywidget.h"
#include "core/kestologging.h"

#include "core/cgloballogic.h"
#include "widgets/cmessagebox.h"
#include "core/crecordtext.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvideowidget.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"
#include "VideoWnd/qsubwidget.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace {

// Which grid registered each library window number last. A grid that is built again for the same
// block takes the numbers over; the one it replaces then leaves them alone when it goes.
QHash<int, CDisplayWidget*>& numberOwners()
{
    // One table serves all grids and is built on first use. A number has one entry, so inserting
    // it again replaces the former owner.
    static QHash<int, CDisplayWidget*> owners;
    return owners;
}

// Decides whether createContextMenu offers the Video Color entry; with another vendor code the
// menu is built without it.
bool colourVendor(int nVendor)
{
    return nVendor == 0 || nVendor == 8 || nVendor == 9 || nVendor == 10;
}

// For example, -5 becomes 0 and 9000 becomes 8192, while values in between stay as they are.
int clampRegion(int nValue)
{
    return std::max(0, std::min(CDisplayWidget::RegionScale, nValue));
}

} // namespace

// The base is the library number of the grid's first window; count is how many windows are shown
// at first, and only those are registered here.
CDisplayWidget::CDisplayWidget(QWidget* parent, int type, int base, int count)
    : QWidget(parent)
{
    m_pLogic = CGlobalLogic::Instance();
    m_nBaseWnd = base;
    m_nFullScreen = 0;
    m_pParent = parent;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The grid is the Qt parent, so the manager is deleted with it, after the body of the
    // destructor has run.
    m_videoWindow = new CVideoWnd(this);
    layout->addWidget(m_videoWindow);

    // Init gets the full WindowsPerGrid; count limits just the number shown, which setWindowMode
    // can change later.
    m_videoWindow->Init(static_cast<_WND_TYPE>(type), WindowsPerGrid, 6);
    // Lets eventFilter see the manager's own key presses, which it needs for Esc once the manager
    // is a separate full-screen window.
    m_videoWindow->installEventFilter(this);
    m_videoWindow->SetShowWndNum(count);
    m_videoWindow->SetActiveWnd(0);
    m_videoWindow->setWndProportionEnable(true);
    // 64 is the middle of the library's 0 to 128 scale and shows as 50 on the panel's sliders (64
    // * 100 / 128). The colorChanged connection is made further down, so nothing set here is sent
    // to the library.
    m_videoWindow->setCurrentColor(64, 64, 64, 64);

    // Must be set before the loop below: registerWindow reads it to tell the library whether the
    // window is for playback.
    m_nWndType = type;
    m_nRegistered = 0;
    // A negative count registers nothing, and a count above what the manager has is cut to that.
    const int shown = std::max(0, std::min(count, m_videoWindow->GetWndCount()));
    for (int n = base; n < base + shown; ++n) {
        registerWindow(n, true);
        ++m_nRegistered;
    }

    // The grid listens to its own signal here, so emitting changeWindowMode is enough to run
    // setWindowMode. The resolution and proportion signals below work the same way.
    connect(this, &CDisplayWidget::changeWindowMode, this, &CDisplayWidget::setWindowMode);
    // Qt calls slots in the order they were connected, so outside listeners hear of the new active
    // window before onActiveWnd refreshes its colour and record button.
    connect(m_videoWindow, &CVideoWnd::activeWnd, this, &CDisplayWidget::activeWnd);
    connect(m_videoWindow, &CVideoWnd::activeWnd, this, &CDisplayWidget::onActiveWnd);
    connect(m_videoWindow, &CVideoWnd::wndBtnClicked, this, &CDisplayWidget::onVideoOpration);
    connect(m_videoWindow, &CVideoWnd::ptzContral, this, &CDisplayWidget::ptzControl);
    connect(m_videoWindow, &CVideoWnd::cruiseControl, this, &CDisplayWidget::cruiseControl);
    connect(this, &CDisplayWidget::changeRealResolution, this, &CDisplayWidget::onRealResolution);
    connect(this, &CDisplayWidget::videoProportionChanged, this, &CDisplayWidget::onVideoProportion);
    connect(m_videoWindow, &CVideoWnd::colorChanged, this, &CDisplayWidget::onColorChanged);
    connect(m_videoWindow, &CVideoWnd::soundWndChanged, this, &CDisplayWidget::onSoundWndChanged);
    connect(m_videoWindow, &CVideoWnd::sig_OnRightMouseClick, this, &CDisplayWidget::onMouseRightClicked);
    connect(m_videoWindow, &CVideoWnd::sig_RectanglePoint, this, &CDisplayWidget::slot_RectanglePoint);
    connect(m_videoWindow, &CVideoWnd::sig_SelectRegion, this, &CDisplayWidget::slot_SelectRegion);
    connect(m_videoWindow, &CVideoWnd::sig_onPtzClicked, this, &CDisplayWidget::slot_PtzClicked);
    connect(m_videoWindow, &CVideoWnd::sig_onSetRender, this, &CDisplayWidget::onSetRender);
    connect(m_videoWindow, &CVideoWnd::sig_ChangeFishMode, this, &CDisplayWidget::OnChangeFishMode);
    connect(m_videoWindow, &CVideoWnd::sig_onOpenVideoByDrag, this, &CDisplayWidget::onOpenVideoByDrag);
    connect(m_videoWindow, &CVideoWnd::sig_on_ChangeWndByDrag, this, &CDisplayWidget::onChangeWndByDrag);
    connect(m_videoWindow, &CVideoWnd::sig_onDragFrameStart, this, &CDisplayWidget::onDragFrameStart);
    // This one runs from the grid to the manager: slot_PtzClicked emits it once the right has been
    // checked.
    connect(this, &CDisplayWidget::showPtzWidget, m_videoWindow, &CVideoWnd::showPtzWidget);
    connect(m_videoWindow, &CVideoWnd::sig_DoubleClickChangedStreamType, this,
            &CDisplayWidget::onDoubleClickChangedStreamType);
}

CDisplayWidget::~CDisplayWidget()
{
    // The windows die with this grid: the library must stop delivering to their frames first. The
    // library serialises this against a delivery in progress.
    QHash<int, CDisplayWidget*>& owners = numberOwners();
    // The child manager still exists here, since Qt deletes children after this body. The list
    // holds each number once, so no number is withdrawn twice.
    for (int n : qAsConst(m_registeredNumbers)) {
        auto it = owners.find(n);
        if (it == owners.end() || it.value() != this)
            continue;
        // The null handle below withdraws the frame from the library. The erase does not disturb
        // the loop, which runs over m_registeredNumbers and not over this table.
        owners.erase(it);
        if (m_pLogic)
            m_pLogic->createPlayWindow(n, nullptr, m_nWndType == WND_TYPE_PLAYBACK);
    }
}

// Gives the library the frame for a number and claims the number for this grid. If the library
// already has a channel on that number, the new frame is shown as playing it at once, without
// opening the stream again.
void CDisplayWidget::registerWindow(int nWndNo, bool bRestoreRecord)
{
    // Without a frame the number is neither registered nor claimed, so the destructor has nothing
    // to withdraw for it.
    void* handle = m_videoWindow->GetHWND(windowIndex(nWndNo));
    if (!handle)
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->createPlayWindow(nWndNo, handle, m_nWndType == WND_TYPE_PLAYBACK);
    qCDebug(lcVideo) << "Instance()->createPlayWindow " << handle;
    // From here on an older grid with the same number no longer owns it, and its destructor will
    // not clear the handle just registered.
    numberOwners().insert(nWndNo, this);
    if (!m_registeredNumbers.contains(nWndNo))
        m_registeredNumbers.append(nWndNo);

    long device = 0;
    int channel = 0;
    // Only a positive result counts as a known channel. The constructor also restores the record
    // button; setWindowMode passes false and leaves the button to onActiveWnd.
    if (logic->getWindowChannelInfo(nWndNo, &device, &channel) > 0) {
        onOpenVideo(nWndNo, VideoWndKey::make(device, channel));
        if (bRestoreRecord)
            setRecordStatus(windowIndex(nWndNo), logic->isRecording(nWndNo));
    }
}

// Turns a frame handle into a library number: with base 64, the frame at index 3 gives 67. An
// unknown handle gives -1.
int CDisplayWidget::windowNumber(void* pHandle) const
{
    const int index = m_videoWindow->IndexFromHandle(pHandle);
    return index < 0 ? -1 : m_nBaseWnd + index;
}

// The reverse of windowNumber's sum: with base 64, number 67 gives index 3, while 63 and 128 lie
// outside the block and give -1.
int CDisplayWidget::windowIndex(int nWndNo) const
{
    // In 64 bits, so that no number overflows.
    const qint64 index = qint64(nWndNo) - m_nBaseWnd;
    return index >= 0 && index < WindowsPerGrid ? int(index) : -1;
}

// Takes a grid index, not a library number, and changes just the button; it neither starts nor
// stops a recording.
void CDisplayWidget::setRecordStatus(int nIndex, bool bRecording)
{
    qCDebug(lcVideo) << "CDisplayWidget::setRecordStatus" << bRecording;
    m_videoWindow->SetWndBtnState(m_videoWindow->GetHWND(nIndex), BTN_RECORD, bRecording ? 1 : 0);
}

// Takes a grid index. The value is the key that onOpenVideo stored, from which VideoWndKey reads
// device and channel; onCloseVideo sets it back to 0.
long CDisplayWidget::GetVideoParam(int nIndex)
{
    return m_videoWindow->GetWndParam(m_videoWindow->GetHWND(nIndex));
}

void CDisplayWidget::ActiveNext(bool bFlag)
{
    m_videoWindow->ActiveNext(bFlag);
}

bool CDisplayWidget::IsCurrentWndPlaying()
{
    return m_videoWindow->IsCurrentWndPlaying();
}

bool CDisplayWidget::IsChannelPlaying(long lDeviceID, int nChannel)
{
    return m_videoWindow->IsChannelPlaying(lDeviceID, nChannel);
}

void CDisplayWidget::ShowFishEyeEnable(int nWndNo, bool bEnable, int nMode)
{
    void* handle = m_videoWindow->GetHWND(windowIndex(nWndNo));
    if (handle)
        m_videoWindow->SetFishEyeEnable(handle, bEnable, nMode);
}

// Takes a library number, whereas onActiveWnd takes a grid index.
void CDisplayWidget::setActionWnd(int nWndNo)
{
    m_videoWindow->SetActiveWnd(windowIndex(nWndNo));
}

bool CDisplayWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Esc counts only while the manager is maximized; in the grid it is an ordinary key. The event
    // is not swallowed, so the manager still receives it afterwards.
    if (watched == m_videoWindow && event->type() == QEvent::KeyPress && m_videoWindow->isMaximized()
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        onShowFullScreen(false);
        emit setWndModeNum();
    }
    return QWidget::eventFilter(watched, event);
}

void CDisplayWidget::onShowFullScreen(bool bOn)
{
    // Set before anything else because leaveFullScreen relies on it to know whether there is a
    // full screen to leave.
    m_nFullScreen = bOn ? 1 : 0;
    if (bOn) {
        // These flags turn the child into a top-level window. Qt hides a widget whose window flags
        // change, so both branches have to show it again.
        m_videoWindow->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint
                                      | Qt::FramelessWindowHint);
        // The page's screen decides where the picture opens. On a second monitor the top left
        // corner may be (1920, 0), so moving to (0, 0) would pick the wrong screen.
        QWidget* anchor = m_pParent ? m_pParent : this;
        QScreen* screen = anchor->screen();
        const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 4096, 4096);
        m_videoWindow->setMaximumSize(geometry.size());
        m_videoWindow->move(geometry.topLeft());
        m_videoWindow->showMaximized();
        m_videoWindow->raise();
        FancyMessageBox::showMessage(tr("Press the key 'ESC' to exit the full screen"));
    } else {
        // Makes the manager an embedded child of the grid again.
        m_videoWindow->setWindowFlags(Qt::Widget);
        // Back in the grid the manager is no longer maximized, so Esc means nothing until the next
        // full screen.
        m_videoWindow->setWindowState(m_videoWindow->windowState() & ~Qt::WindowMaximized);
        // Lifts the limit set to the screen's size on entering, which would otherwise still hold
        // the manager back inside the grid.
        m_videoWindow->setMaximumSize(4096, 4096);
        m_videoWindow->show();
    }
    // Sent on entering and on leaving, with the number of windows shown, after the manager is
    // visible in its new place.
    emit fullScreenChanged(bOn, getWindowMode());
}

// Does nothing outside full screen, so callers need not test first and no needless
// fullScreenChanged is sent.
void CDisplayWidget::leaveFullScreen()
{
    if (m_nFullScreen)
        onShowFullScreen(false);
}

void CDisplayWidget::onOpenVideoByDrag(void* pHandle, long lDeviceID, int nChannel)
{
    // The handle becomes a library number, the form listeners outside the grid work with: base 64
    // and index 2 give 66.
    emit openVideoByDrag(lDeviceID, nChannel, m_nBaseWnd + m_videoWindow->IndexFromHandle(pHandle));
}

void CDisplayWidget::onChangeWndByDrag(void* pHandle, int nDragWndNo)
{
    // nDragWndNo is passed on unchanged; only the handle needs converting.
    emit changeWindow(nDragWndNo, m_nBaseWnd + m_videoWindow->IndexFromHandle(pHandle));
}

void CDisplayWidget::onDragFrameStart(void* pHandle)
{
    emit dragFrameStart(m_nBaseWnd + m_videoWindow->IndexFromHandle(pHandle));
}

void CDisplayWidget::OnChangeFishMode(void* pHandle, int nIndex)
{
    emit changeFishMode(m_nBaseWnd + m_videoWindow->IndexFromHandle(pHandle), nIndex);
}

void CDisplayWidget::onSetRender(int nWndNo, bool bRender)
{
    // A last window of -1 names the one window alone.
    CGlobalLogic::Instance()->setPlaySDKRender(nWndNo, -1, bRender ? 1 : 0);
}

void CDisplayWidget::hideFunctionTool(bool bHide)
{
    m_videoWindow->setWndType(bHide);
    // The loop covers the whole grid, not just the windows shown at the moment; an index without a
    // frame is skipped.
    for (int i = 0; i < WindowsPerGrid; ++i) {
        void* handle = m_videoWindow->GetHWND(i);
        if (handle)
            m_videoWindow->SetWndStatus(handle, bHide ? WND_STATUS_NOTITLE : WND_STATUS_IDLE);
    }
}

// Sets how many windows are shown, and registers those that appear for the first time. Counts
// outside 0 to WindowsPerGrid are ignored and leave the grid as it was.
void CDisplayWidget::setWindowMode(int nCount)
{
    if (nCount < 0 || nCount > WindowsPerGrid)
        return;
    // The library's ranges end before their second number. Empty ranges are left out: a range of
    // one number alone would otherwise name the first window, which at base + 64 belongs to the next
    // block (another page, or playback).
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // With base 64 and a count of 4, rendering goes on for 64 to 67 and off for 68 to 127.
    if (nCount > 0)
        logic->setPlaySDKRender(m_nBaseWnd, m_nBaseWnd + nCount, 1);
    if (nCount < WindowsPerGrid)
        logic->setPlaySDKRender(m_nBaseWnd + nCount, m_nBaseWnd + WindowsPerGrid, 0);

    // When the grid shrinks, the active window may be among those that vanish, so the first one
    // takes over. The old count has to be read before SetShowWndNum replaces it.
    if (getWindowMode() > nCount) {
        m_videoWindow->SetActiveWnd(0);
        emit activeWnd(0);
    }
    m_videoWindow->SetShowWndNum(nCount);

    const int shown = std::min(nCount, m_videoWindow->GetWndCount());
    if (m_nRegistered < 0)
        m_nRegistered = 0;
    // Continues after the numbers already handled. Going from 4 windows to 9 registers indexes 4
    // to 8; shrinking withdraws nothing, so returning to 9 later registers nothing again.
    for (int n = m_nBaseWnd + m_nRegistered; n < m_nBaseWnd + shown; ++n) {
        registerWindow(n, false);
        ++m_nRegistered;
    }
}

int CDisplayWidget::getWindowMode()
{
    return m_videoWindow->GetWndCount(0);
}

// Marks a window as playing and stores the channel's key in it. It does not start the stream,
// which is why registerWindow can use it for a channel that is already open.
void CDisplayWidget::onOpenVideo(int nWndNo, long lKey)
{
    void* handle = m_videoWindow->GetHWND(windowIndex(nWndNo));
    if (!handle)
        return;
    m_videoWindow->SetWndStatus(handle, WND_STATUS_PLAYING);
    m_videoWindow->resetWnd(handle);
    m_videoWindow->SetWndParam(handle, lKey);
    // Grids with a base of 256 or more stop here and do not get a device and channel title.
    if (m_nBaseWnd >= 256)
        return;

    const long device = VideoWndKey::device(lKey);
    const int channel = VideoWndKey::channel(lKey);
    Tavu_DeviceInfo info;
    // If the device is unknown, the title stays as it is. Channels count from 0 but are shown from
    // 1 with two digits: a device named Gate and channel 4 give Gate_CH05.
    if (CGlobalLogic::Instance()->getDeviceInfo(device, &info) > 0) {
        const QString name = CRecordText::read(info.szDevName);
        m_videoWindow->SetWndTitle(handle,
                                   QStringLiteral("%1_CH%2").arg(name).arg(channel + 1, 2, 10, QLatin1Char('0')));
    }
}

void CDisplayWidget::showPlaybackPicture(int nWndNo, char* szPath)
{
    void* handle = m_videoWindow->GetHWND(windowIndex(nWndNo));
    if (!handle)
        return;
    m_videoWindow->SetWndStatus(handle, WND_STATUS_PICTURE);
    m_videoWindow->resetWnd(handle);
    // A null path is passed on as an empty string; otherwise the bytes are read in the system's
    // local encoding.
    m_videoWindow->ShowPlaybackPicture(handle, szPath ? QString::fromLocal8Bit(szPath) : QString());
}

void CDisplayWidget::onCloseVideo(int nWndNo)
{
    // Blocks the calling thread for 1000 microseconds, one millisecond, before the window is
    // touched.
    QThread::usleep(1000);
    void* handle = m_videoWindow->GetHWND(windowIndex(nWndNo));
    if (!handle)
        return;
    m_videoWindow->SetWndStatus(handle, WND_STATUS_IDLE);
    m_videoWindow->updateWnd(handle);
    m_videoWindow->SetWndTitle(handle, QString());
    m_videoWindow->resetWnd(handle);
    // Key 0 means that no channel is stored, so GetVideoParam returns 0 for this window from now
    // on.
    m_videoWindow->SetWndParam(handle, 0);
    m_videoWindow->setCurrentColor(64, 64, 64, 64);
    m_videoWindow->SetSoundState(handle, false);
}

// Shared by the window's record button, which asks about a missing disk, and the context menu,
// which does not.
void CDisplayWidget::toggleLocalRecord(void* pHandle, int nWndNo, bool bAskForDisk)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Whether the press starts or stops is the library's to say: the record plan it keeps for the
    // window records as soon as the window plays, whoever opened the video. Only a start asks for
    // the right; a stop is never refused.
    if (!logic->isRecording(nWndNo) && !CRightCheck::allows(CRightsTable::LocalRecord)) {
        // Undo the check that the button's own click made.
        m_videoWindow->SetWndBtnState(pHandle, BTN_RECORD, 0);
        return;
    }
    if (bAskForDisk) {
        RecordSettings settings;
        logic->getRecordSetting(&settings);
        if (settings.lstRecordPath.empty()) {
            // Asked on every press while no disk is set; "Yes" opens the record settings. Either
            // way the button is set off, and the recording is toggled below (the library records
            // into its default folder until a disk is chosen); the button then follows the
            // library's report.
            const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                                     tr("No disk has been set yet, go to set?"), tr("Yes"),
                                                     tr("No"), QString(), 0, -1);
            // Answer 0 is the first button, Yes. Full screen is left first because that window
            // stays on top and would cover the settings page.
            if (answer == 0) {
                leaveFullScreen();
                emit gotoFunctionWidget(8);
            }
            m_videoWindow->SetWndBtnState(pHandle, BTN_RECORD, 0);
        }
    }
    // A recording that ended while the question was open makes this a start, which the bridge
    // checks in its turn.
    CRightCheck::refused(logic->toggleRecord(nWndNo));
}

// Handles the buttons on a window's own bar. A handle that the manager does not know is ignored,
// since no library number can be formed for it.
void CDisplayWidget::onVideoOpration(void* pHandle, Btn_Type_EX nButton)
{
    const int index = m_videoWindow->IndexFromHandle(pHandle);
    if (index < 0)
        return;
    const int number = m_nBaseWnd + index;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    switch (nButton) {
    case BTN_STOP:
        qCDebug(lcVideo) << "CDisplayWidget onVideoOpration address" << this << "  m_videoWindow address" << m_videoWindow
                 << "*******************************";
        // Playback reports a stop without a number, while a live grid names the window to be
        // closed.
        if (m_nWndType == WND_TYPE_PLAYBACK)
            emit stop();
        else
            emit stopVideo(number);
        break;
    case BTN_RECORD:
        toggleLocalRecord(pHandle, number, true);
        break;
    case BTN_CAPTURE:
        // Refused, the window stays as it is (full screen too).
        if (!CRightCheck::allows(CRightsTable::Capture))
            break;
        leaveFullScreen();
        CRightCheck::refused(logic->captureByWnd(number, 0, nullptr));
        break;
    case BTN_AUDIO:
        // toggleSound switches the sound and returns the new state, so the button follows the
        // library rather than its own click.
        m_videoWindow->SetSoundState(pHandle, logic->toggleSound(number) != 0);
        break;
    default:
        break;
    }
}

void CDisplayWidget::onColorChanged(int nBrightness, int nContrast, int nSaturation, int nHue)
{
    // The signal does not say which window it means, so the colour goes to the current one. The
    // four values are already on the library's scale and need no conversion.
    const int index = m_videoWindow->IndexFromHandle(m_videoWindow->GetCurrentWnd());
    if (index < 0)
        return;
    tagTavu_ColorInfo color{};
    color.nBrightness = nBrightness;
    color.nContrast = nContrast;
    color.nSaturation = nSaturation;
    color.nHue = nHue;
    CGlobalLogic::Instance()->setVideoColorByWnd(m_nBaseWnd + index, &color);
}

// Brings colour and record button into line with the window that became active; nIndex counts
// within the grid.
void CDisplayWidget::onActiveWnd(int nIndex)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    const int number = m_nBaseWnd + nIndex;
    tagTavu_ColorInfo color{};
    // The middle values are set beforehand because the call's result is not tested: if it fills in
    // nothing, the panel shows a neutral colour instead of zeros.
    color.nBrightness = 64;
    color.nContrast = 64;
    color.nSaturation = 64;
    color.nHue = 64;
    logic->getVideoColorByWnd(number, &color);
    m_videoWindow->setCurrentColor(color.nBrightness, color.nContrast, color.nSaturation, color.nHue);
    m_videoWindow->SetWndBtnState(m_videoWindow->GetHWND(nIndex), BTN_RECORD, logic->isRecording(number) ? 1 : 0);
    m_videoWindow->SetActiveWnd(nIndex);
}

// Either handle may be null, when there is no window on that side. The old window's sound is
// closed before the new one's is opened, and a window whose sound state is off is left alone.
void CDisplayWidget::onSoundWndChanged(void* pPrevious, void* pCurrent)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (pPrevious && m_videoWindow->SoundState(pPrevious)) {
        const int index = m_videoWindow->IndexFromHandle(pPrevious);
        if (index >= 0)
            logic->closeSoundByWnd(m_nBaseWnd + index);
    }
    if (pCurrent && m_videoWindow->SoundState(pCurrent)) {
        const int index = m_videoWindow->IndexFromHandle(pCurrent);
        if (index >= 0)
            logic->openSoundByWnd(m_nBaseWnd + index);
    }
}

// Builds the menu to suit the window under the handle; the caller deletes it. An idle window gets
// no entries of its own, at most Close All Video.
QMenu* CDisplayWidget::createContextMenu(void* pHandle)
{
    auto* menu = new QMenu(this);
    // The code travels in the action's data and onMenuTriggered reads it back, so the visible text
    // can be translated freely.
    auto addAction = [menu](QMenu* target, const QString& text, int code) {
        QAction* action = target->addAction(text);
        action->setData(code);
        return action;
    };
    const bool live = m_nWndType == WND_TYPE_MONITOR;

    if (live) {
        const QMap<void*, CVideoWidget*> all = m_videoWindow->GetAllWnd();
        // One playing window is enough to offer the entry, and the break keeps it from being added
        // again for the next.
        for (CVideoWidget* wnd : all) {
            if (wnd && wnd->IsPlaying()) {
                addAction(menu, tr("Close All Video"), Menu_CloseAllVideo);
                break;
            }
        }
    }

    CVideoWidget* window = m_videoWindow->GetVideoWidget(pHandle);
    if (window && window->IsPlaying()) {
        addAction(menu, tr("Close Video"), Menu_CloseVideo);
        addAction(menu, tr("Snapshot"), Menu_Snapshot);
        if (live) {
            CGlobalLogic* logic = CGlobalLogic::Instance();
            const int number = windowNumber(pHandle);
            QAction* record = addAction(menu, tr("Local Recrod"), Menu_LocalRecord);
            record->setCheckable(true);
            record->setChecked(logic->isRecording(number));

            QMenu* streams = menu->addMenu(tr("Stream Type"));
            QAction* mainStream = addAction(streams, tr("Main Stream"), Menu_MainStream);
            QAction* extraStream = addAction(streams, tr("Extra Stream"), Menu_ExtraStream);
            mainStream->setCheckable(true);
            extraStream->setCheckable(true);

            REAL_PLAY_INFO entry{};
            // Without a playing entry for this number, neither stream is checked and no colour
            // entry is added.
            if (CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(number, &entry)) {
                mainStream->setChecked(entry.Stream == 0);
                extraStream->setChecked(entry.Stream == 1);
                Tavu_DeviceInfo info;
                if (logic->getDeviceInfo(entry.DeviceID, &info) > 0 && colourVendor(info.nVendor))
                    addAction(menu, tr("Video Color"), Menu_VideoColor);
            }
        }
    }
    // A QMenu also reports the actions of its submenus, so this single connection covers the two
    // stream entries as well.
    connect(menu, &QMenu::triggered, this, &CDisplayWidget::onMenuTriggered);
    return menu;
}

void CDisplayWidget::onMouseRightClicked(void* pHandle)
{
    // exec runs its own event loop, in which the grid and with it this child menu may be
    // destroyed. QPointer then becomes null, and the delete below does nothing instead of freeing
    // the menu twice.
    QPointer<QMenu> menu = createContextMenu(pHandle);
    menu->exec(QCursor::pos());
    delete menu.data();
}

void CDisplayWidget::onMenuTriggered(QAction* action)
{
    if (!action)
        return;
    const int code = action->data().toInt();
    // The signal carries only the action, so the choice applies to the manager's current window.
    // Without one the index is negative and number falls outside the block; the cases that use
    // number therefore test index or handle first.
    void* handle = m_videoWindow->GetCurrentWnd();
    const int index = m_videoWindow->currentIndex();
    const int number = m_nBaseWnd + index;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    REAL_PLAY_INFO entry{};

    switch (code) {
    case Menu_CloseVideo:
        if (m_nWndType == WND_TYPE_MONITOR) {
            if (index >= 0)
                logic->stopRealPlayByWnd(number, 0);
        } else {
            emit stop();
        }
        break;
    case Menu_CloseAllVideo:
        closeAllVideo();
        break;
    case Menu_Snapshot:
        if (index >= 0 && CRightCheck::allows(CRightsTable::Capture))
            CRightCheck::refused(logic->captureByWnd(number, 0, nullptr));
        break;
    case Menu_LocalRecord:
        if (index >= 0)
            toggleLocalRecord(handle, number, false);
        break;
    case Menu_RegionZoom:
        if (!handle)
            break;
        if (action->isChecked()) {
            m_videoWindow->SetFunctionParam(handle, 2);
        } else {
            // Ending the zoom asks the library for the whole picture, 0 to 8192 both ways. The
            // stored region must be emptied too, or slot_SelectRegion would still measure the next
            // selection inside the old one.
            m_videoWindow->SetFunctionParam(handle, 0);
            logic->displayRegion(number, QPoint(0, 0), QPoint(RegionScale, RegionScale), 0, 0, false);
            if (CVideoWidget* wnd = m_videoWindow->GetVideoWidget(handle))
                wnd->subWidget()->SetRegionRect(QRect());
        }
        break;
    case Menu_Sound:
        if (!handle)
            break;
        // Sets the window's own sound marks first and then has the library open or close the sound
        // for that number.
        m_videoWindow->SetSoundState(handle, action->isChecked());
        m_videoWindow->SetWndAudio(handle, action->isChecked());
        if (action->isChecked())
            logic->openSoundByWnd(number);
        else
            logic->closeSoundByWnd(number);
        break;
    case Menu_MainStream:
        // Choosing the stream that already plays does nothing. Otherwise the same device, channel
        // and window are started again with stream 0.
        if (index >= 0 && CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(number, &entry) && entry.Stream != 0)
            logic->startRealPlay(entry.DeviceID, entry.Channel, entry.WndNo, 0);
        break;
    case Menu_ExtraStream:
        if (index >= 0 && CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(number, &entry) && entry.Stream != 1)
            logic->startRealPlay(entry.DeviceID, entry.Channel, entry.WndNo, 1);
        break;
    case Menu_VideoColor:
        // The grid does not open a colour panel here; it tells its listeners which device and
        // channel were meant, provided the window has a playing entry.
        if (index >= 0 && CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(number, &entry))
            emit menuSignal(Menu_VideoColor, entry.DeviceID, entry.Channel, 0);
        break;
    default:
        break;
    }
}

void CDisplayWidget::closeAllVideo()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Works on its own copy of the map, so windows that change while streams stop cannot upset the
    // loop. Idle windows are asked to stop as well.
    const QMap<void*, CVideoWidget*> all = m_videoWindow->GetAllWnd();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const int index = m_videoWindow->IndexFromHandle(it.key());
        if (index >= 0)
            logic->stopRealPlayByWnd(m_nBaseWnd + index, 0);
    }
}

void CDisplayWidget::slot_RectanglePoint(void* pHandle, QPoint start, QPoint current)
{
    Q_UNUSED(pHandle)
    Q_UNUSED(start)
    Q_UNUSED(current)
}

// Turns a rectangle drawn in frame pixels into a region on the picture's 0 to 8192 scale, has the
// library display it, and stores it as the starting point for the next selection.
void CDisplayWidget::slot_SelectRegion(void* pHandle, QPoint p1, QPoint p2, int nFrameWidth, int nFrameHeight)
{
    CVideoWidget* window = m_videoWindow->GetVideoWidget(pHandle);
    if (!window)
        return;
    const int number = windowNumber(pHandle);
    // The lookup above has shown that the handle belongs to one of the manager's windows; handles
    // are pointers to its frames.
    auto* frame = static_cast<CVideoFrame*>(pHandle);
    const int W = frame->width();
    const int H = frame->height();
    if (W <= 0 || H <= 0)
        return; // a frame without a size has no picture to select in

    // A drag to the left or upwards gives swapped edges. From x 300 to x 100, left is 300 and
    // right 100, and the swap makes them 100 and 300.
    QRect selection(p1, p2);
    if (selection.left() > selection.right()) {
        selection.setLeft(p2.x());
        selection.setRight(p1.x());
    }
    if (selection.top() > selection.bottom()) {
        selection.setTop(p2.y());
        selection.setBottom(p1.y());
    }

    // A zoomed window: the selection lies inside the region it already shows.
    const QRect current = window->subWidget()->GetRegionRect();
    // An empty region has width and height 0 and stands for a window that is not zoomed.
    const int cw = current.width();
    const int ch = current.height();
    int L, T, R, B;
    if (cw != 0 && ch != 0) {
        const int sw = selection.width();
        const int sh = selection.height();
        // In a frame 800 wide showing 2048 to 6144 (width 4097, both edges counted), a selection
        // from 200 to 400 gives L = 2048 + 200 * 4097 / 800 = 3072 and R = 3072 + 4097 * 201 / 800
        // = 4101. Multiplying first keeps the precision, and 64 bits keep the product from
        // overflowing.
        L = current.left() + static_cast<int>(static_cast<qint64>(selection.left()) * cw / W);
        R = L + static_cast<int>(static_cast<qint64>(cw) * sw / W);
        T = current.top() + static_cast<int>(static_cast<qint64>(selection.top()) * ch / H);
        B = T + static_cast<int>(static_cast<qint64>(ch) * sh / H);
    } else {
        // Without a zoom the frame shows the whole picture: in a frame 800 wide, 200 to 600
        // becomes 2048 to 6144.
        L = static_cast<int>(static_cast<qint64>(selection.left()) * RegionScale / W);
        R = static_cast<int>(static_cast<qint64>(selection.right()) * RegionScale / W);
        T = static_cast<int>(static_cast<qint64>(selection.top()) * RegionScale / H);
        B = static_cast<int>(static_cast<qint64>(selection.bottom()) * RegionScale / H);
    }
    // Held to the picture's 0 to 8192: a selection reaching the frame's edge on a region that ends
    // there would otherwise ask for (and store) a rectangle beyond the picture.
    L = clampRegion(L);
    R = clampRegion(R);
    T = clampRegion(T);
    B = clampRegion(B);
    // A click without a drag in an unzoomed frame gives L equal to R. If either direction is
    // empty, both go back to the whole picture.
    if (L >= R || T >= B) {
        L = 0;
        T = 0;
        R = RegionScale;
        B = RegionScale;
    }
    const int result =
        CGlobalLogic::Instance()->displayRegion(number, QPoint(L, T), QPoint(R, B), nFrameWidth, nFrameHeight, true);
    // On failure the stored region stays, so that it still matches the last one the library
    // accepted.
    if (result < 0)
        return;
    // QRect counts both edges, so the whole picture is stored with a width of 8193. Selecting all
    // 800 pixels of a frame then gives R = 8193, which the clamp brings back to 8192.
    QRect region;
    region.setLeft(L);
    region.setTop(T);
    region.setRight(R);
    region.setBottom(B);
    window->subWidget()->SetRegionRect(region);
}

void CDisplayWidget::slot_PtzClicked()
{
    // Without the right nothing is emitted and the panel is not requested.
    if (CRightCheck::allows(CRightsTable::Ptz))
        emit showPtzWidget(true);
}

void CDisplayWidget::onDoubleClickChangedStreamType(void* pHandle, int nShowMode)
{
    const int index = m_videoWindow->IndexFromHandle(pHandle);
    if (index < 0)
        return;
    const int number = m_nBaseWnd + index;
    // Show modes 1 and 2 ask for the main stream, 0, and other modes for the extra stream, 1.
    int stream = (nShowMode == 1 || nShowMode == 2) ? 0 : 1;
    long device = 0;
    int channel = 0;
    const int known = CGlobalLogic::Instance()->getWindowChannelInfo(number, &device, &channel);
    qCDebug(lcVideo) << "nWndNo" << number << "lDeviceID" << device << "nChannel" << channel;
    // An empty window has no stream to change: asking the page to restart "device 0" would start
    // nothing and leave a playing entry behind for a channel that does not exist.
    if (known <= 0 || device <= 0)
        return;
    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(device, &info);
    // For this pair of login and connection codes the extra stream is used whatever the show mode
    // asked for.
    if (info.nLoginType == 2 && info.nNetConnType == 0)
        stream = 1;
    // The stream is not restarted here; that is left to whoever receives the signal.
    emit changeStream(device, channel, stream, 1);
}

void CDisplayWidget::onRealResolution(int nWndNo, int nWidth, int nHeight)
{
    // The signal carries a library number. One that belongs to another grid gives -1 and is
    // ignored; onVideoProportion does the same.
    const int index = windowIndex(nWndNo);
    if (index < 0)
        return;
    m_videoWindow->onRealResolutionChanged(index, nWidth, nHeight);
}

void CDisplayWidget::onVideoProportion(int nWndNo, bool bFlag)
{
    const int index = windowIndex(nWndNo);
    if (index < 0)
        return;
    m_videoWindow->onChangeVideoProportion(index, bFlag);
}
