/*
 * Runs one live-view page: it lays out the video grid, tool panel and device tree and turns their
 * signals into calls on the shared CGlobalLogic, whose answers come back as signals. Pages differ
 * by m_nBaseWnd: the window numbers given to the library run from base to base + 63, while the
 * grid also counts its windows from 0. m_nActiveWndNo ties the handlers together, as the tree's
 * openings and the PTZ commands go to that window. Code that opens a channel stops what is playing
 * before it starts anew.
 */
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/cptzcommand.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include "VideoWnd/caddviewprojectdlg.h"
#include "NetDetect/cnetdetectdialog.h"
#include "NetDetect/cstreamstatistics.h"
#include "models/cdevicetreewidget.h"
#include "VideoWnd/cdisplaywidget.h"
#include "core/cfunctionpages.h"
#include "core/cdevicelisting.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cmessagebox.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/csystemstate.h"
#include "core/cuserfolder.h"
#include "VideoWnd/cvideocolordlg.h"
#include "VideoWnd/cvtoolbtnpanel.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"
#include "VideoWnd/videowndtypes.h"


#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <vector>

// The sizes must stay in ascending order, because onPlayDevice takes the first one that is large
// enough.
const int CRealPlayWidget::s_splitTable[7] = {1, 4, 6, 8, 9, 16, 25};

namespace {

// This has to agree with the shift by 6 in the page factory below; a different value would make
// the number blocks of neighbouring pages overlap or leave gaps.
constexpr int kWindowsPerPage = 64;
constexpr int kResetConfigSize = 14;
constexpr int kResetConfigType = 40;
constexpr int kResetConfigChannel = -100;
constexpr int kMenuVideoColor = 8;

// The registry makes the four live views, each owning its block of 64 window numbers.
const bool cRealPlayWidgetRegistered = [] {
    // The four page ids must be consecutive, both for this loop and for the subtraction that
    // yields the page's position.
    for (int id = FunctionWidget_RealPlay1; id <= FunctionWidget_RealPlay4; ++id)
        CFunctionPages::setPageFactory(id, [](int functionId) -> QWidget* {
            // Shifting left by 6 multiplies by 64, so the four pages get the bases 0, 64, 128 and
            // 192.
            return new CRealPlayWidget(nullptr, (functionId - FunctionWidget_RealPlay1) << 6);
        });
    return true;
}();

} // namespace

CRealPlayWidget::CRealPlayWidget(QWidget* parent, int base) : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CRealPlayWidget"));
    m_nBaseWnd = base;
    m_nActiveWndNo = base;
    // The speed is kept by the page because the PTZ handlers make a new CPtzCommand for each
    // command; 5 is also the speed such an object starts with.
    m_nPtzSpeed = 5;

    // Registering the type under this name lets queued signal connections carry the structure as
    // an argument.
    qRegisterMetaType<tagTavu_AIFaceInfo_CV_Face>("Tavu_AIFaceInfo_CV_Face");

    const float scale = CMainIni::GetGuiScale();
    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(3, 3, 3, 3);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* rightColumn = new QHBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);

    m_pDisplayWidget = new CDisplayWidget(this, 0, base, base == 0 ? 25 : 4);
    m_pDisplayWidget->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_pDisplayWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    leftColumn->addWidget(m_pDisplayWidget);
    m_pDisplayWidget->setWindowMode(4);

    // The shared table is const, so the panel is given a modifiable copy. The copy is local and
    // exists only until this constructor returns.
    int splits[7];
    std::copy(std::begin(s_splitTable), std::end(s_splitTable), splits);
    m_pToolPanel = new CVToolBtnPanel(splits, 7, this, 0);
    m_pToolPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pToolPanel->setMaximumSize(65535, static_cast<int>(70 * scale));
    m_pToolPanel->setObjectName(QStringLiteral("VToolBtnPanel"));

    auto* bottom = new QGridLayout;
    m_pSystemState = new CSystemState(this);
    bottom->addWidget(m_pSystemState, 0, 0, 3, 3);
    bottom->addWidget(m_pToolPanel, 1, 4, 1, 8);
    leftColumn->addLayout(bottom);

    m_pToggleButton = new QToolButton(this);
    m_pToggleButton->setObjectName(QStringLiteral("ToggleButton"));
    m_pToggleButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pToggleButton->setFixedWidth(9);
    m_pToggleButton->setCheckable(true);
    m_pToggleButton->setToolTip(tr("Toggle"));
    QIcon toggleIcon;
    // The button is checkable, so the icon changes between these two pictures with its checked
    // state and no code has to swap them.
    toggleIcon.addFile(CStyleManager::styleDir() + QStringLiteral("/icons/PanelLeftArrow.png"), QSize(),
                       QIcon::Normal, QIcon::Off);
    toggleIcon.addFile(CStyleManager::styleDir() + QStringLiteral("/icons/PanelRightArrow.png"), QSize(),
                       QIcon::Normal, QIcon::On);
    m_pToggleButton->setIcon(toggleIcon);
    m_pToggleButton->setIconSize(QSize(9, 192));
    connect(m_pToggleButton, &QToolButton::clicked, this, &CRealPlayWidget::onToggleDeviceTree);
    rightColumn->addWidget(m_pToggleButton);

    m_pDeviceTree = new CDeviceTreeWidget(this, DeviceTree_RealPlay);
    m_pDeviceTree->setMinimumSize(200, 200);
    m_pDeviceTree->setMaximumSize(static_cast<int>(200 * scale), 65535);
    m_pDeviceTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    rightColumn->addWidget(m_pDeviceTree);

    mainLayout->addLayout(leftColumn);
    mainLayout->addLayout(rightColumn);

    CGlobalLogic* logic = CGlobalLogic::Instance();
    CDeviceTreeWidget* tree = m_pDeviceTree;
    CDisplayWidget* grid = m_pDisplayWidget;

    // The device tree
    connect(tree, &CDeviceTreeWidget::realPlay, this, &CRealPlayWidget::onRealPlay);
    // The lambda drops the third parameter of onPlayDevice, which that method ignores.
    connect(tree, &CDeviceTreeWidget::playDevice, this, [this](long id, int stream) { onPlayDevice(id, stream); });
    connect(tree, &CDeviceTreeWidget::autoRealPlayByGroup, this, &CRealPlayWidget::onAutoRealPlayByGroup);
    connect(tree, &CDeviceTreeWidget::dragStart, this, &CRealPlayWidget::onDragStart);
    connect(tree, &CDeviceTreeWidget::stopRealPlay, this, &CRealPlayWidget::onStopRealPlay);
    connect(tree, &CDeviceTreeWidget::stopDevice, this, &CRealPlayWidget::onStopDevice);
    connect(tree, &CDeviceTreeWidget::channelClicked, this, &CRealPlayWidget::onSelectChannel);
    connect(tree, &CDeviceTreeWidget::doubleClickedView, this, &CRealPlayWidget::onPlayView);
    connect(tree, &CDeviceTreeWidget::rebootDevice, this, &CRealPlayWidget::onRebootDevice);
    connect(tree, &CDeviceTreeWidget::resetConfig, this, &CRealPlayWidget::onResetConfig);
    connect(tree, &CDeviceTreeWidget::synDeviceTime, this, &CRealPlayWidget::onSynDeviceTime);
    connect(tree, &CDeviceTreeWidget::syncDeviceTimeByGroup, this, &CRealPlayWidget::onSyncDeviceTimeByGroup);
    connect(tree, &CDeviceTreeWidget::devAlarmOut, this, &CRealPlayWidget::onDevAlarmOut);
    connect(tree, &CDeviceTreeWidget::talk, this, &CRealPlayWidget::onTalk);
    connect(tree, &CDeviceTreeWidget::removeGroup, this, &CRealPlayWidget::onRemoveGroup);
    connect(tree, &CDeviceTreeWidget::loginDevice, this, &CRealPlayWidget::onLoginDevice);
    connect(tree, &CDeviceTreeWidget::logoutDevice, this, &CRealPlayWidget::onLogoutDevice);
    connect(tree, &CDeviceTreeWidget::netDetect, this, &CRealPlayWidget::onNetDetect);
    connect(tree, &CDeviceTreeWidget::streamStatistics, this, &CRealPlayWidget::onStreamStatistics);
    // This is the way back from the grid to the tree: activating a window that shows video selects
    // its channel there, see onActiveWnd.
    connect(this, &CRealPlayWidget::emitSelectDeviceChannel, tree, &CDeviceTreeWidget::onSelectDeviceChannel);

    // The grid
    connect(this, &CRealPlayWidget::emitChangeWindowMode, grid, &CDisplayWidget::changeWindowMode);
    connect(this, &CRealPlayWidget::emitMaximizeWindow, grid, &CDisplayWidget::onShowFullScreen);
    connect(grid, &CDisplayWidget::changeStream, this, &CRealPlayWidget::onRealPlay);
    connect(grid, &CDisplayWidget::openVideoByDrag, this, &CRealPlayWidget::onOpenVideoByDrag);
    connect(grid, &CDisplayWidget::changeWindow, this, &CRealPlayWidget::onChangeWindow);
    connect(grid, &CDisplayWidget::dragFrameStart, this, &CRealPlayWidget::onFrameDragStart);
    connect(grid, &CDisplayWidget::stopVideo, this, &CRealPlayWidget::onStopVideo);
    connect(grid, &CDisplayWidget::activeWnd, this, &CRealPlayWidget::onActiveWnd);
    connect(grid, &CDisplayWidget::ptzControl, this, &CRealPlayWidget::onPTZControl);
    connect(grid, &CDisplayWidget::cruiseControl, this, &CRealPlayWidget::onCruiseControl);
    connect(grid, &CDisplayWidget::changeFishMode, this, &CRealPlayWidget::onChangeFishMode);
    connect(grid, &CDisplayWidget::menuSignal, this, &CRealPlayWidget::onDealWithMenuFromWnd);
    connect(grid, &CDisplayWidget::gotoFunctionWidget, this, &CRealPlayWidget::emitGotoFunctionWidget);

    // The tool panel
    connect(m_pToolPanel, &CVToolBtnPanel::changeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode);
    connect(m_pToolPanel, &CVToolBtnPanel::triggerFunction, this, &CRealPlayWidget::onTriggerFunction);
    connect(this, &CRealPlayWidget::emitUpdateTourStatus, m_pToolPanel, &CVToolBtnPanel::updateTourStatus);
    connect(this, &CRealPlayWidget::emitUpdateTourTaskList, m_pToolPanel, &CVToolBtnPanel::updateTourTask);

    // The bridge: the library's answers reach every page's grid, which acts on its own numbers only.
    connect(logic, &CGlobalLogic::showVideoRsp, grid, &CDisplayWidget::onOpenVideo);
    connect(logic, &CGlobalLogic::closeVideoRsp, grid, &CDisplayWidget::onCloseVideo);
    connect(logic, &CGlobalLogic::resolutionChanged, grid, &CDisplayWidget::changeRealResolution);
    connect(logic, &CGlobalLogic::changeVideoProportion, grid, &CDisplayWidget::videoProportionChanged);
    connect(logic, &CGlobalLogic::autoRealPlay, this, &CRealPlayWidget::onAutoRealPlayDevice);
    connect(logic, &CGlobalLogic::updateDeviceStatus, this, &CRealPlayWidget::onMenuLoginStatus);
    connect(logic, &CGlobalLogic::closeAllVideoByClose, this, &CRealPlayWidget::closeAllVideo);
    connect(logic, &CGlobalLogic::updateRecordStatus, this, &CRealPlayWidget::onUpdateRecordStatus);
}

CRealPlayWidget::~CRealPlayWidget()
{
    // A tour this page started keeps running in the library; the bridge must not keep a pointer to
    // a page that is gone.
    CGlobalLogic* logic = CGlobalLogic::existing();
    // Only the page that owns the tour may clear the owner. Without the comparison, closing some
    // other page would cut the running tour off from the page that follows it.
    if (logic && logic->tourWidget() == this) {
        disconnect(logic, &CGlobalLogic::tourChangeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode);
        logic->setTourWidget(nullptr);
    }
    // This dialog is created without a parent, so Qt does not delete it with the page. If it was
    // never opened the pointer is null and the delete does nothing.
    delete m_pStreamStatistics;
}

// ---------------------------------------------------------------------------------------------
// Split, active window and small helpers
// ---------------------------------------------------------------------------------------------

int CRealPlayWidget::GetRealPreviewWndCount()
{
    return m_pDisplayWidget->getWindowMode();
}

void CRealPlayWidget::SetRealPreviewWndCount(int n)
{
    m_pDisplayWidget->setWindowMode(n);
}

int CRealPlayWidget::currentSplit()
{
    return m_pDisplayWidget->getWindowMode();
}

int CRealPlayWidget::getPlayWndNo()
{
    // The windows numbered 0 to 63 that play, whichever page asks.
    int nPlaying = 0;
    for (const REAL_PLAY_INFO* info : CGlobalData::Instance()->GetRealPlayingList()) {
        if (info && info->WndNo >= 0 && info->WndNo < kWindowsPerPage)
            ++nPlaying;
    }
    return nPlaying;
}

// With base 64 the numbers 64 to 127 are accepted and marked in the grid. Any other number, such
// as 128, sets the active number back to 64 and leaves the grid's marking alone.
void CRealPlayWidget::SetActiveWndNo(int n)
{
    if (n >= m_nBaseWnd && n <= m_nBaseWnd + kWindowsPerPage - 1) {
        m_nActiveWndNo = n;
        m_pDisplayWidget->setActionWnd(n);
    } else {
        m_nActiveWndNo = m_nBaseWnd;
    }
}

void CRealPlayWidget::closeAllVideo(int base)
{
    // The signal reaches each live page, and the base it carries picks the one that has to close
    // its videos.
    if (base == m_nBaseWnd)
        m_pDisplayWidget->closeAllVideo();
}

void CRealPlayWidget::onToggleDeviceTree()
{
    // isHidden tells whether the tree itself was hidden, not whether it can be seen at the moment,
    // so the test also holds while the page is out of view. The button starts unchecked with the
    // tree shown, and each click flips both.
    m_pDeviceTree->setVisible(m_pDeviceTree->isHidden());
}

// True means the caller has to give up, and the operator has been told why. The tour belongs to
// the shared logic object, so a tour started on another page blocks this one as well.
bool CRealPlayWidget::refuseWhileTouring()
{
    if (!CGlobalLogic::Instance()->isTouring())
        return false;
    FancyMessageBox::showMessage(tr("please stop tour first"));
    return true;
}

bool CRealPlayWidget::refuseForMemory()
{
    // A reading equal to the limit still passes.
    if (CSystemState::getMemoryStatus() <= MemoryLimitMb)
        return false;
    FancyMessageBox::showMessage(tr("Memory Not Enough !"));
    return true;
}

// Decides which stream an opening really uses. Source 1 gets the stream it asked for. Otherwise
// the current user's AutoStream setting decides: when it is off, or no user or settings file is
// found, the request stands; when it is on, the size of the split replaces the request.
int CRealPlayWidget::GetStreamType(int nStream, int nSource)
{
    if (nSource == 1)
        return nStream;
    bool bAutoStream = false;
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    if (CGlobalLogic::Instance()->getCurrentUser(&user) > 0) {
        const QString file = CUserFolder::settingsFile(CUserFolder::path(CRecordText::read(user.szUserName)));
        if (!file.isEmpty()) {
            QSettings settings(file, QSettings::IniFormat);
            bAutoStream = settings.value(QStringLiteral("Monitor/AutoStream"), false).toBool();
        }
    }
    if (!bAutoStream)
        return nStream;
    // Up to 4 windows get stream 0. With 6 or 8 only the page's first window does: for base 64,
    // window 64 gets stream 0 and window 65 gets stream 1. Larger splits use stream 1 throughout.
    const int nSplit = currentSplit();
    if (nSplit <= 4)
        return 0;
    if (nSplit <= 8)
        return m_nActiveWndNo == m_nBaseWnd ? 0 : 1;
    return 1;
}

// The page's dialog objects are run through this one call and not by their own exec, so CSeams
// decides how a dialog is run.
int CRealPlayWidget::execDialog(QDialog* pDialog)
{
    return CSeams::get().runDialog(pDialog);
}

void CRealPlayWidget::onNetDetect(long lDeviceID)
{
    // The dialog is made on first use and kept. It is therefore filled for the device before each
    // run and emptied afterwards, so that nothing of one device remains for the next.
    if (!m_pNetDetectDlg)
        m_pNetDetectDlg = new CNetDetectDialog(this);
    m_pNetDetectDlg->initDlg(lDeviceID);
    execDialog(m_pNetDetectDlg);
    m_pNetDetectDlg->clearData();
}

void CRealPlayWidget::onStreamStatistics(long lDeviceID)
{
    if (!m_pStreamStatistics)
        m_pStreamStatistics = new CStreamStatistics(nullptr);
    m_pStreamStatistics->initDlg(lDeviceID);
    execDialog(m_pStreamStatistics);
}

// ---------------------------------------------------------------------------------------------
// Opening video
// ---------------------------------------------------------------------------------------------

void CRealPlayWidget::onRealPlay(long lDeviceID, int nChannel, int stream, int nSource)
{
    // The tour test comes first and ends the condition when it applies, so the operator sees one
    // message and not two.
    if (refuseWhileTouring() || refuseForMemory())
        return;
    const int nStream = GetStreamType(stream, nSource);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // The channel may already be playing in another window; stopping it first moves it to the
    // active window instead of opening it twice.
    logic->stopRealPlay(lDeviceID, nChannel);
    const int result = logic->startRealPlay(lDeviceID, nChannel, m_nActiveWndNo, nStream);
    if (CRightCheck::refused(result))
        return;
    // Only a successful opening moves on to the next window, so that a series of channels fills
    // the grid one after another. Source 1 stays on its window.
    if (nSource != 1 && result > 0)
        m_pDisplayWidget->ActiveNext(false);
}

void CRealPlayWidget::onPlayDevice(long lDeviceID, int stream, int nType)
{
    Q_UNUSED(nType)
    if (refuseWhileTouring())
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // The start window is noted before the split changes, since a change of the grid could move
    // the active window while the channels still have to start from here.
    const int nActive = m_nActiveWndNo;
    int nSplit = currentSplit();
    int nCount = logic->getDevChannelOnLineNum(lDeviceID);

    // The split grows when the device's online channels do not fit behind the active window. With
    // base 0, active window 2, split 4 and 5 channels, the sum 7 exceeds 4 and the first size of
    // at least 7 is 8. If no size is enough, 25 stays.
    if (nCount + nActive >= nSplit + m_nBaseWnd) {
        int nGrown = 25;
        for (int value : s_splitTable) {
            if (value + m_nBaseWnd >= nCount + nActive) {
                nGrown = value;
                break;
            }
        }
        emit emitChangeWindowMode(nGrown);
        // The grid has already switched when the emit returns, so the split is read back from it
        // instead of assuming that the requested size was taken.
        nSplit = currentSplit();
    }

    const long nPlaying = getPlayWndNo();
    const long nMemory = static_cast<long>(CSystemState::getMemoryStatus());
    const long nPerChannel = stream != 0 ? 15 : 40;
    const long nPerWindow = stream != 0 ? 20 : 40;
    // Two estimates are made and the smaller one counts: one from the measured memory, one from
    // the number of playing windows. For stream 1 with 500 in use and 10 windows playing, (1100 -
    // 500) / 15 gives 40 and (1100 - 200) / 20 gives 45, so 40 channels are allowed. For stream 0
    // the same figures give 15 and 17, so 15.
    const long nByMemory = (1100 - nMemory) / nPerChannel;
    const long nByWindows = (1100 - nPlaying * nPerWindow) / nPerWindow;
    const long nAllowed = std::min(nByMemory, nByWindows);
    if (nAllowed <= 0) {
        FancyMessageBox::showMessage(tr("The remaining memory is not enough to open all channels of the device!"));
        return;
    }
    // Too little memory for the whole device shortens the opening: the first nAllowed channels
    // still open, and the operator is told that some are left out.
    if (nAllowed < nCount) {
        nCount = static_cast<int>(nAllowed);
        FancyMessageBox::showMessage(tr("The remaining memory is not enough to open all channels of the device!"));
    }

    // What the device already plays is stopped only now, after the memory checks, so an opening
    // that is turned down leaves its running videos alone.
    logic->stopDevice(lDeviceID);
    int nRefused = 0;
    const int nOpened = logic->playDevice(lDeviceID, nActive, nSplit, nCount, stream, m_nBaseWnd, &nRefused);
    // Channels the device refuses its user are told of once, however many there were.
    if (nRefused > 0)
        CRightCheck::refused(Tavu_Result_NoPower);
    // The next channel opens after the ones just opened, or in the first window once the split is
    // full.
    int nNext = nActive + std::max(0, nOpened);
    // With base 64, split 4 and active window 66, three opened channels lead to 69. The split ends
    // before 68, so the active window goes back to 64.
    if (nNext >= m_nBaseWnd + nSplit)
        nNext = m_nBaseWnd;
    SetActiveWndNo(nNext);
}

void CRealPlayWidget::onAutoRealPlayByGroup(long lGroupID, int stream)
{
    if (refuseWhileTouring())
        return;
    for (const Tavu_DeviceInfo& info : CDeviceListing::devices(lGroupID)) {
        if (info.lOnline > 0) {
            // For stream 0 this kind of device is left out of a group opening. onOpenVideoByDrag
            // tests the same pair of fields and falls back to stream 1 for it.
            if (stream == 0 && info.nLoginType == 2 && info.nNetConnType == 0)
                continue;
            onPlayDevice(info.lDeviceID, stream);
        }
        // The pause spaces the devices 100 ms apart and runs in the page's own thread, so a group
        // of ten offline devices keeps this slot busy for about a second. A device skipped by the
        // continue above does not wait.
        QThread::msleep(100);
    }
}

void CRealPlayWidget::onAutoRealPlayDevice(long lDevID)
{
    // Automatic playing asks for stream 1, which onPlayDevice reckons with 15 for each channel
    // instead of 40, so more channels fit into the same memory.
    onPlayDevice(lDevID, 1);
}

void CRealPlayWidget::onOpenVideoByDrag(long lDeviceID, int nChannel, int nWndNo)
{
    if (refuseForMemory())
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceInfo info;
    if (logic->getDeviceInfo(lDeviceID, &info) <= 0)
        return;
    // A drop chooses its stream from the device alone; neither the AutoStream setting nor the size
    // of the split has a say here. The video goes to the window it was dropped on, and the active
    // window does not change.
    const int nStream = (info.nLoginType == 2 && info.nNetConnType == 0) ? 1 : 0;
    logic->stopRealPlay(lDeviceID, nChannel);
    CRightCheck::refused(logic->startRealPlay(lDeviceID, nChannel, nWndNo, nStream));
}

void CRealPlayWidget::onChangeWindow(int nSrcWndNo, int nDstWndNo)
{
    // A window dropped on itself needs no exchange, and going on would stop and reopen its video
    // for nothing.
    if (nSrcWndNo == nDstWndNo)
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    CGlobalData* data = CGlobalData::Instance();
    REAL_PLAY_INFO src;
    REAL_PLAY_INFO dst;
    // Both entries are copied before either window is stopped, so the restart does not depend on
    // what the stops leave in the list of playing windows.
    const bool bSrc = data->GetRealPlayingDeviceInfoByWndNo(nSrcWndNo, &src);
    const bool bDst = data->GetRealPlayingDeviceInfoByWndNo(nDstWndNo, &dst);
    logic->stopRealPlayByWnd(nSrcWndNo, 0);
    // Both stops must come before both starts; a later stop of the destination would end the video
    // just moved there. If only one window was playing, the exchange becomes a simple move.
    logic->stopRealPlayByWnd(nDstWndNo, 0);
    if (bSrc)
        logic->startRealPlay(src.DeviceID, src.Channel, nDstWndNo, src.Stream);
    if (bDst)
        logic->startRealPlay(dst.DeviceID, dst.Channel, nSrcWndNo, dst.Stream);
}

void CRealPlayWidget::startDrag(const char* szFormat, const QByteArray& payload, const QString& strIcon,
                                int nIconSize)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(szFormat), payload);
    // The drag takes over the mime data and deletes it with itself, so only the drag has to be
    // cleaned up here. deleteLater leaves that to the event loop, after the drag has come back.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // A skin without the icon drags without a picture.
    const QPixmap icon(CStyleManager::styleDir() + strIcon);
    if (!icon.isNull())
        drag->setPixmap(icon.scaled(nIconSize, nIconSize));
    qCDebug(lcVideo) << "CRealPlayWidget Start Drag " << payload << "********************";
    CSeams::get().runDrag(drag);
    drag->deleteLater();
}

void CRealPlayWidget::onDragStart(long lDeviceID, int nChannel, int nTreeType)
{
    // Drags begun in a tree of another type are ignored.
    if (nTreeType != DeviceTree_RealPlay)
        return;
    if (refuseWhileTouring())
        return;
    startDrag(MIME_REALPLAY_CHANNEL, VideoWndDrag::channelPayload(lDeviceID, nChannel),
              QStringLiteral("/icons/Camera.png"), 20);
}

void CRealPlayWidget::onFrameDragStart(int nWndNo)
{
    if (refuseWhileTouring())
        return;
    // The payload is just a window number in a format of its own, unlike the device and channel of
    // onDragStart. What plays in the window is looked up by onChangeWindow when the exchange takes
    // place.
    startDrag(MIME_EXCHANGE_CHANNEL, VideoWndDrag::windowPayload(nWndNo), QStringLiteral("/icons/recordchannel.png"),
              30);
}

// ---------------------------------------------------------------------------------------------
// Active window, stopping and record state
// ---------------------------------------------------------------------------------------------

void CRealPlayWidget::onActiveWnd(int index)
{
    // The grid reports a position counted from 0, while the active window is kept as a global
    // number: position 3 on the page with base 64 is window 67. GetVideoParam below takes the
    // position again.
    SetActiveWndNo(m_nBaseWnd + index);
    const long lKey = m_pDisplayWidget->GetVideoParam(index);
    // The key holds device and channel together. A window without video has no positive key, and
    // the selection in the tree then stays where it was.
    if (lKey > 0)
        emit emitSelectDeviceChannel(VideoWndKey::device(lKey), VideoWndKey::channel(lKey));
}

void CRealPlayWidget::onSelectChannel(long lDeviceID, int nChannel)
{
    if (lDeviceID <= 0)
        return;
    REAL_PLAY_INFO info;
    // This is the counterpart of onActiveWnd: choosing a channel in the tree activates the window
    // that plays it. If the channel is not playing, the active window stays as it is.
    if (CGlobalData::Instance()->GetRealPlayingDeviceInfo(lDeviceID, nChannel, &info))
        SetActiveWndNo(info.WndNo);
}

void CRealPlayWidget::onStopRealPlay(long lDeviceID, int nChannel)
{
    CGlobalLogic::Instance()->stopRealPlay(lDeviceID, nChannel);
}

void CRealPlayWidget::onStopDevice(long lDeviceID)
{
    CGlobalLogic::Instance()->stopDevice(lDeviceID);
}

void CRealPlayWidget::onStopVideo(int nWndNo)
{
    // The window becomes the active one first, and the stop then uses the active number. The
    // number must therefore belong to this page, since SetActiveWndNo replaces a foreign one by
    // the page's first window.
    SetActiveWndNo(nWndNo);
    CGlobalLogic::Instance()->stopRealPlayByWnd(m_nActiveWndNo, 0);
}

void CRealPlayWidget::onUpdateRecordStatus(long, int, int nWndNo, bool bRecording)
{
    const int nIndex = m_pDisplayWidget->windowIndex(nWndNo);
    // The record signal arrives at each live page with a global window number, so a position
    // outside 0 to 63 is dropped here.
    if (nIndex >= 0 && nIndex < kWindowsPerPage)
        m_pDisplayWidget->setRecordStatus(nIndex, bRecording);
}

void CRealPlayWidget::showEvent(QShowEvent* event)
{
    CDropWidget::showEvent(event);
    // The tool panel's list of tours is refreshed each time the page appears, so changes made
    // while it was hidden show up.
    emit emitUpdateTourTaskList();
    CGlobalLogic::Instance()->setPlaySDKRender(m_nBaseWnd, m_nBaseWnd + kWindowsPerPage, true);
}

void CRealPlayWidget::hideEvent(QHideEvent* event)
{
    CDropWidget::hideEvent(event);
    // Hiding the page switches off the rendering for its block of windows but stops no video;
    // showEvent switches it on again, so nothing has to be reopened.
    CGlobalLogic::Instance()->setPlaySDKRender(m_nBaseWnd, m_nBaseWnd + kWindowsPerPage, false);
}

// ---------------------------------------------------------------------------------------------
// Tool panel functions, views and tours
// ---------------------------------------------------------------------------------------------

void CRealPlayWidget::onTriggerFunction(int id)
{
    switch (id) {
    case 0:
        emit emitMaximizeWindow(true);
        break;
    case CVToolBtnPanel::Function_SaveView: {
        // The dialog has no parent and is deleted by hand once it has run. Its viewSaved signal
        // arrives while it is still open, so onViewSaved does its work before the delete.
        auto* dialog = new CAddViewProjectDlg(nullptr);
        connect(dialog, &CAddViewProjectDlg::viewSaved, this, &CRealPlayWidget::onViewSaved);
        execDialog(dialog);
        delete dialog;
        break;
    }
    case CVToolBtnPanel::Function_Tour:
        toggleTour();
        break;
    default:
        break;
    }
}

void CRealPlayWidget::onViewSaved(QString name)
{
    // The bytes need a name of their own: the pointer from constData is valid only as long as this
    // array exists.
    const QByteArray bytes = name.toLocal8Bit();
    const int result = CGlobalLogic::Instance()->createViewProject(bytes.constData(), m_nBaseWnd, currentSplit());
    if (CRightCheck::refused(result))
        return;
    if (result > 0)
        FancyMessageBox::showMessage(tr("View is added success"));
    else if (result == -23)
        FancyMessageBox::showMessage(tr("Edd view error,no video"));
    else if (result == -33)
        FancyMessageBox::showMessage(tr("Edd view error,name is exist"));
}

void CRealPlayWidget::onPlayView(int viewId)
{
    if (refuseWhileTouring())
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    auto view = std::make_unique<tagTavu_ViewProjectInfo>();
    // Zeroing the structure first makes a window entry that the read leaves untouched count as not
    // valid in the loop below.
    std::memset(view.get(), 0, sizeof *view);
    if (logic->getViewProjectInfo(viewId, view.get()) <= 0) {
        FancyMessageBox::showMessage(tr("Read view info error"));
        return;
    }
    // The page is cleared only after the view has been read, so a view that cannot be read leaves
    // the running videos in place.
    for (int i = 0; i < kWindowsPerPage; ++i)
        logic->stopRealPlayByWnd(m_nBaseWnd + i, 0);
    emit emitChangeWindowMode(view->nWndMode);
    bool bRefused = false;
    for (int i = 0; i < kWindowsPerPage; ++i) {
        const tagTavu_WndChannel& wnd = view->stWnd[i];
        // Only the lowest bit of bValid is looked at.
        if (!(wnd.bValid & 1))
            continue;
        // The loop above cleared just this page's windows. The channel may still be playing on
        // another page, and this stops it there before it opens here.
        logic->stopRealPlay(wnd.lDeviceID, wnd.nChannel);
        // Entries are positions within a page, so a view can be opened on any live page: entry 5
        // goes to window 5 on the first page and to window 69 on the one with base 64.
        if (logic->startRealPlay(wnd.lDeviceID, wnd.nChannel, m_nBaseWnd + i, wnd.nStream) == Tavu_Result_NoPower)
            bRefused = true;
    }
    // Channels of the view that a device refuses its user are told of once.
    if (bRefused)
        CRightCheck::refused(Tavu_Result_NoPower);
}

// Starts or stops the one tour that the pages share. The logic object remembers which page follows
// it, and that page alone passes the tour's changes of the split on to its grid. A second call,
// from whichever page, stops the tour.
void CRealPlayWidget::toggleTour()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    const auto dropOwner = [logic]() {
        // The former owner has to be disconnected, or its grid would go on changing its split
        // along with a tour running on another page. Without an owner the cast gives null and only
        // the pointer is reset.
        if (auto* owner = qobject_cast<CRealPlayWidget*>(logic->tourWidget()))
            disconnect(logic, &CGlobalLogic::tourChangeWindowMode, owner, &CRealPlayWidget::emitChangeWindowMode);
        logic->setTourWidget(nullptr);
    };

    if (logic->isTouring()) {
        const int result = logic->stopTour();
        dropOwner();
        // The panel goes back to its idle state only when the stop succeeded; a result of 0 or
        // less is shown as a tour still running.
        emit emitUpdateTourStatus(result <= 0);
        return;
    }

    const int nGroup = m_pToolPanel->getTourGroupID();
    // "ALL" asks for the groups; a chosen group for its projects.
    const int nCount = nGroup == -1 ? logic->getTourGroupCount() : logic->getTourProjectCountByGroupID(nGroup);
    if (nCount == 0) {
        FancyMessageBox::showMessage(tr("No tour projects"));
        emit emitUpdateTourStatus(false);
        return;
    }
    const int result = logic->startTour(m_nBaseWnd, nGroup);
    // A refused start returns before the owner is touched, so no page gets tied to a tour that
    // never began.
    if (CRightCheck::refused(result)) {
        emit emitUpdateTourStatus(false);
        return;
    }
    // The order matters: dropOwner sets the owner to null, so it must run before this page is
    // entered.
    dropOwner();
    logic->setTourWidget(this);
    // Qt::UniqueConnection keeps a repeated start from adding a second connection, with which one
    // tour step would change the split twice.
    connect(logic, &CGlobalLogic::tourChangeWindowMode, this, &CRealPlayWidget::emitChangeWindowMode,
            Qt::UniqueConnection);
    emit emitUpdateTourStatus(result > 0);
}

// ---------------------------------------------------------------------------------------------
// PTZ and fisheye
// ---------------------------------------------------------------------------------------------

void CRealPlayWidget::onPTZControl(int command, int value)
{
    // The speed code only stores the speed; every other code goes to the active window's camera.
    if (command == PTZ_SPEED) {
        SetPtzSpeed(value);
        return;
    }
    CPtzCommand ptz;
    // A new CPtzCommand starts at speed 5, so the page's speed has to be set before the command
    // goes out. Speeds outside 1 to 8 are ignored there.
    ptz.setSpeed(m_nPtzSpeed);
    ptz.control(m_nActiveWndNo, command, value);
}

void CRealPlayWidget::onCruiseControl(int command, int tour, int preset, int stay)
{
    // The cruise dialog hands the edit on; the operator learns here whether the camera took it.
    CPtzCommand ptz;
    ptz.setSpeed(m_nPtzSpeed);
    ptz.cruise(m_nActiveWndNo, command, tour, preset, stay);
}

void CRealPlayWidget::onChangeFishMode(int nWndNo, int mode)
{
    CGlobalLogic::Instance()->setFishEyeMode(nWndNo, mode);
}

// ---------------------------------------------------------------------------------------------
// Device commands of the device tree
// ---------------------------------------------------------------------------------------------

bool CRealPlayWidget::askAboutDevice(long lDeviceID, const QString& strQuestion)
{
    Tavu_DeviceInfo info;
    // An unknown device counts as a no, so the callers do nothing and no question appears.
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) <= 0)
        return false;
    const QString strText = strQuestion + CRecordText::read(info.szDevName) + QStringLiteral(" ?");
    // Only the answer 0, the Yes button, lets the caller go on; the No button and a closed box
    // both give another value.
    return CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), strText, tr("Yes"), tr("No"), QString(),
                                 0, -1)
        == 0;
}

void CRealPlayWidget::onRebootDevice(long lDeviceID)
{
    // The right is checked before the question, so a user who may not restart devices is not asked
    // to confirm it first.
    if (!CRightCheck::allows(CRightsTable::DeviceReboot)
        || !askAboutDevice(lDeviceID, tr("Are you sure to restart device:")))
        return;
    const int result = CGlobalLogic::Instance()->rebootDevice(lDeviceID);
    // refused has told the operator already when it returns true, so the general error text is
    // left for the other failures.
    if (result < 0 && !CRightCheck::refused(result))
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
}

void CRealPlayWidget::onResetConfig(long lDeviceID)
{
    if (!CRightCheck::allows(CRightsTable::DeviceConfig)
        || !askAboutDevice(lDeviceID, tr("Are you sure to restore device:")))
        return;
    if (!m_pResetConfig)
        m_pResetConfig.reset(new char[kResetConfigSize]);
    std::memset(m_pResetConfig.get(), 0, kResetConfigSize);
    // Bytes 0 to 2 stay 0 and the eleven bytes 3 to 13 become 1. The buffer is kept from one call
    // to the next, so it is filled completely each time.
    std::memset(m_pResetConfig.get() + 3, 1, kResetConfigSize - 3);
    CRightCheck::refused(CGlobalLogic::Instance()->saveDeviceConfig(lDeviceID, kResetConfigChannel, kResetConfigType,
                                                                    m_pResetConfig.get(), kResetConfigSize));
}

void CRealPlayWidget::onSynDeviceTime(long lDeviceID)
{
    // Two checks apply: the user's own right comes first and stops the call, then the answer of
    // the device is examined for a refusal.
    if (CRightCheck::allows(CRightsTable::DeviceTime))
        CRightCheck::refused(CGlobalLogic::Instance()->synDeviceTime(lDeviceID));
}

void CRealPlayWidget::onSyncDeviceTimeByGroup(long lGroupID)
{
    if (!CRightCheck::allows(CRightsTable::DeviceTime))
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceInfo info;
    // A device that refuses its user keeps its clock; the others are set all the same, and the
    // refusal is told once.
    bool bRefused = false;
    // A return value of 0 ends the walk through the group. Each step overwrites info, so its id
    // has to be used before the next one is fetched.
    for (int r = logic->GetFirstDeviceInfo(&info, lGroupID); r != 0; r = logic->GetNextDeviceInfo(&info, lGroupID)) {
        if (logic->synDeviceTime(info.lDeviceID) == Tavu_Result_NoPower)
            bRefused = true;
    }
    if (bRefused)
        CRightCheck::refused(Tavu_Result_NoPower);
}

void CRealPlayWidget::onDevAlarmOut(long lDeviceID, int nChannel)
{
    const int result = CGlobalLogic::Instance()->deviceAlarmOut(lDeviceID, nChannel);
    if (result < 0 && !CRightCheck::refused(result))
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
}

void CRealPlayWidget::onTalk(long lDeviceID, int nChannel)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    CGlobalData* data = CGlobalData::Instance();
    const int nTalking = data->GetTalkingDeviceID();
    const int nTalkingChn = data->GetTalkingDeviceChn();
    // One talk runs at a time, so any running talk is ended before a new one starts. While none
    // runs the stored id is -1, and no device is expected under it.
    if (DEVICE_INFO* talking = data->GetDevice(nTalking)) {
        logic->stopTalk(nTalking, nTalkingChn);
        talking->bTalking = false;
        // No talk runs any more, whatever comes next.
        data->SetTalkingDeviceID(-1);
        data->SetTalkingDeviceChn(-1);
        // The same command switches the talk on and off: repeated on the talking channel it ends
        // here, while a different channel, even of the same device, goes on below and starts its
        // own talk.
        if (nTalking == lDeviceID && nTalkingChn == nChannel)
            return;
    }
    DEVICE_INFO* device = data->GetDevice(lDeviceID);
    if (!device)
        return;
    // The right is checked only after the running talk has been ended, so a user without it can
    // still stop a talk but not begin one.
    if (!CRightCheck::allows(CRightsTable::Talk))
        return;
    // A device that refuses its user the talk leaves no talk running.
    if (CRightCheck::refused(logic->startTalk(lDeviceID, nChannel)))
        return;
    // The talk is recorded only after the device has accepted it; the next call relies on these
    // three values to find and stop it.
    device->bTalking = true;
    data->SetTalkingDeviceID(static_cast<int>(lDeviceID));
    data->SetTalkingDeviceChn(nChannel);
}

void CRealPlayWidget::onRemoveGroup(long lGroupID)
{
    if (CRightCheck::allows(CRightsTable::DeviceEdit))
        CRightCheck::refused(CGlobalLogic::Instance()->removeGroup(lGroupID));
}

void CRealPlayWidget::onLoginDevice(long lDeviceID)
{
    // A true result only means that the login is under way. The id is noted so that
    // onMenuLoginStatus can report the real outcome when it arrives.
    if (CGlobalLogic::Instance()->loginDevice(lDeviceID))
        m_menuLogins.insert(lDeviceID);
    else
        FancyMessageBox::showMessage(tr("Login failed: %1").arg(CGlobalLogic::parseError(0)));
}

void CRealPlayWidget::onMenuLoginStatus(long lDeviceID, int nStatus)
{
    // 0 is the going-offline that starts a fresh login; the answer is 1 or an error code.
    if (nStatus == 0 || !m_menuLogins.contains(lDeviceID))
        return;
    // The id is removed on success as well as on failure, so one login is reported at most once
    // and later status changes of the device stay silent.
    m_menuLogins.remove(lDeviceID);
    if (nStatus > 0)
        return;
    Tavu_DeviceInfo info;
    // The number stands in for the name if the device can no longer be read, for example because
    // it was removed in the meantime.
    QString name = QString::number(lDeviceID);
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0)
        name = CRecordText::read(info.szDevName);
    // Both texts are filled in by a single arg call, so a percent sign with a digit inside a
    // device name is not taken for a placeholder.
    FancyMessageBox::showMessage(tr("%1: Login failed: %2").arg(name, CGlobalLogic::parseError(nStatus)));
}

void CRealPlayWidget::onLogoutDevice(long lDeviceID)
{
    CGlobalLogic::Instance()->logoutDevice(lDeviceID);
}

void CRealPlayWidget::onDealWithMenuFromWnd(int nType, long lDeviceID, int nChannel, int nCommand)
{
    Q_UNUSED(nCommand)
    if (nType != kMenuVideoColor)
        return;
    // The dialog is made on first use and kept as a child of the page. It therefore has to be
    // given the device and channel again before each run.
    if (!m_pColorDlg)
        m_pColorDlg = new CVideoColorDlg(this);
    if (QScreen* screen = this->screen()) {
        const QSize area = screen->size();
        m_pColorDlg->move((area.width() - m_pColorDlg->width()) / 2, (area.height() - m_pColorDlg->height()) / 2);
    }
    m_pColorDlg->initDevInfo(lDeviceID, nChannel);
    execDialog(m_pColorDlg);
}
