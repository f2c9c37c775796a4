/*
 * Makes function pages on demand and keeps weak pointers to them, since a window that adopts a
 * page becomes its owner. A request passes from getFuncWidget through the function table and
 * existingFuncWidget to makePage, which calls the maker registered in CFunctionPages. Around this
 * sit the tray icon, the flags of the four live views, the LAN search and a queue that reviews
 * snapshots one at a time. The first Instance() builds the manager and Uninstance() destroys it,
 * with the torn-off windows and the pages no window adopted.
 */
#include "shell/cfuncwidgetmanager.h"
#include "core/cpagethreads.h"

#include "core/cappversioninfo.h"
#include "widgets/cdesktopinfotipwidget.h"
#include "core/cgloballogic.h"
#include "shell/ckestomainwidget.h"
#include "core/cmainini.h"
#include "models/csearchdevicethread.h"
#include "core/cstylemanager.h"
#include "shell/cusermanagewidget.h"
#include "widgets/fancymessagebox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>


CFuncWidgetManager* CFuncWidgetManager::s_this = nullptr;

namespace {

// The shell's own pages. Every subsystem registers its pages from its own sources once it is built;
// an id without a maker has no page (getFuncWidget returns null, as for unknown ids).
const bool s_shellPagesRegistered = [] {
    // This runs during static initialisation, so only the makers are stored here. The widgets
    // themselves are built when makePage calls a maker, which has to be after the QApplication
    // exists.
    CFunctionPages::setPageFactory(FunctionWidget_UserManager,
                                   [](int) -> QWidget* { return new CUserManageWidget(nullptr); });
    CFunctionPages::setPageFactory(FunctionWidget_AlarmTip,
                                   [](int) -> QWidget* { return new CDesktopInfoTipWidget(nullptr); });
    return true;
}();

// Relies on the four live view ids being consecutive, as do the index calculations that subtract
// FunctionWidget_RealPlay1.
bool isRealPlay(int functionId)
{
    return functionId >= FunctionWidget_RealPlay1 && functionId <= FunctionWidget_RealPlay4;
}

} // namespace

// The class name is never used to build a page. Whether it is null decides if getFuncWidget and
// setPageFactory accept the id, so an entry with nullptr keeps its id and right but gets no page
// from here.
const QList<CFuncWidgetManager::FunctionEntry>& CFuncWidgetManager::functionTable()
{
    // Pages without a right of their own are opened by anyone; what they do that needs a right is
    // checked by the bridge where it runs (CRightsTable). The user manager is offered by the main
    // window to the administrator alone, and the library lets no one else manage client users.
    static const QList<FunctionEntry> table = {
        {FunctionWidget_Home, nullptr, -1},
        {FunctionWidget_MonitorButton, nullptr, Tavu_Right_Monitor},
        {FunctionWidget_RealPlay1, "CRealPlayWidget", Tavu_Right_Monitor},
        {FunctionWidget_RealPlay2, "CRealPlayWidget", Tavu_Right_Monitor},
        {FunctionWidget_RealPlay3, "CRealPlayWidget", Tavu_Right_Monitor},
        {FunctionWidget_RealPlay4, "CRealPlayWidget", Tavu_Right_Monitor},
        {FunctionWidget_DeviceManager, "CDeviceManagerWidget", Tavu_Right_DeviceManager},
        {FunctionWidget_Playback, "CPlaybackWidget", Tavu_Right_Playback},
        {FunctionWidget_RecordSettings, "CRecordSettings", Tavu_Right_Record},
        {FunctionWidget_Log, "CLogInfoWidget", Tavu_Right_ClientLog},
        {FunctionWidget_TourConfig, "CTourInfoList", -1},
        {FunctionWidget_SystemConfig, "CSystemConfigWidget", Tavu_Right_ClientConfig},
        {FunctionWidget_AlarmInfo, "CAlarmInfoWidget", -1},
        {FunctionWidget_DeviceConfig, "CDeviceConfigWidget", Tavu_Right_DeviceConfig},
        {FunctionWidget_AlarmConfig, "CAlarmConfigWidget", Tavu_Right_AlarmConfig},
        {FunctionWidget_UserManager, "CUserManageWidget", -1},
        {FunctionWidget_CloudAccount, "CMyCloudWidget", -1},
        {FunctionWidget_AlarmTip, "CDesktopInfoTipWidget", -1},
        {FunctionWidget_Backup, "CBackupWidget", -1},
        {FunctionWidget_Decoder, "CDecCofingPanel", -1},
        {FunctionWidget_BatchUpgrade, "CBatchUpgradeWidget", -1},
        {FunctionWidget_RecordPlan, "CRecordPlanWidget", -1},
        {FunctionWidget_EMap, "CEMapWidget", Tavu_Right_Emap},
    };
    return table;
}

// The result -1 covers both an entry that needs no right and an id the table does not hold;
// GetUserPower answers true for either.
int CFuncWidgetManager::requiredRight(int functionId)
{
    for (const FunctionEntry& entry : functionTable()) {
        if (entry.id == functionId)
            return entry.right;
    }
    return -1;
}

QString CFuncWidgetManager::pageClassName(int functionId)
{
    for (const FunctionEntry& entry : functionTable()) {
        if (entry.id == functionId)
            return entry.className ? QString::fromLatin1(entry.className) : QString();
    }
    return QString();
}

// Each live view takes a block of 64 numbers: the first starts at 0 and the fourth at 3 x 64 =
// 192. The fourth block ends at 255, so playback begins at 256 and no two pages share a number.
int CFuncWidgetManager::firstPlayWindow(int functionId)
{
    if (isRealPlay(functionId))
        return (functionId - FunctionWidget_RealPlay1) * 64;
    if (functionId == FunctionWidget_Playback)
        return 256;
    return -1;
}

void CFuncWidgetManager::setPageFactory(int functionId, PageFactory factory)
{
    // An empty name means an unknown id or one without a page, and the factory is dropped without
    // a message.
    if (pageClassName(functionId).isEmpty())
        return;
    CFunctionPages::setPageFactory(functionId, std::move(factory));
}

bool CFuncWidgetManager::hasPageFactory(int functionId)
{
    return CFunctionPages::hasPageFactory(functionId);
}

CFuncWidgetManager::PageFactory CFuncWidgetManager::pageFactory(int functionId)
{
    return CFunctionPages::pageFactory(functionId);
}

CFuncWidgetManager* CFuncWidgetManager::Instance()
{
    if (!s_this)
        s_this = new CFuncWidgetManager(nullptr);
    return s_this;
}

void CFuncWidgetManager::Uninstance()
{
    // s_this is cleared only after the delete, so code that calls Instance() while the windows and
    // pages are being destroyed does not create a second manager.
    delete s_this;
    s_this = nullptr;
}

CFuncWidgetManager::CFuncWidgetManager(QObject* parent) : QObject(parent)
{
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    connect(bridge, &CGlobalLogic::capturePicture, this, &CFuncWidgetManager::onPictureCaptured);
    connect(bridge, &CGlobalLogic::showVideoPicture, this, &CFuncWidgetManager::onShowVideoPicture);

    m_pTrayIcon = new QSystemTrayIcon(this);
    m_pTrayIcon->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/icons/kesto.png")));
    m_pTrayIcon->setToolTip(CAppVersionInfo::Instance()->versionInfo()->strAppName);

    // The menu has no parent, because a QMenu can only be the child of a widget and the manager is
    // not one; the unique_ptr owns it instead.
    m_pTrayMenu.reset(new QMenu);
    // With alarm tips switched off the action is not made and m_pAlarmTipAction stays null, which
    // onSetActionText has to test.
    if (CMainIni::isShowAlarmTips()) {
        m_pAlarmTipAction = m_pTrayMenu->addAction(tr("Hide alarm tip"));
        // Signal to signal: the manager only passes on the tray's requests, here and for Quit and
        // activated below, and leaves acting on them to whoever is connected.
        connect(m_pAlarmTipAction, &QAction::triggered, this, &CFuncWidgetManager::setAlarmTipWidget);
    }
    QAction* quit = m_pTrayMenu->addAction(tr("Quit"));
    connect(quit, &QAction::triggered, this, &CFuncWidgetManager::closeAllWidget);

    m_pTrayIcon->setContextMenu(m_pTrayMenu.get());
    // Without a system tray the icon and its menu still exist, so trayIcon() and trayMenu() do not
    // return null; the icon is just not shown.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_pTrayIcon->show();
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this, &CFuncWidgetManager::activated);
}

CFuncWidgetManager::~CFuncWidgetManager()
{
    // The windows go first and take the pages they adopted with them. The loop walks a copy, so
    // nothing that a window's destruction sets off can change the list under it, and a window
    // already gone reads null.
    const QList<QPointer<CKestoMainWidget>> windows = m_subWindows;
    m_subWindows.clear();
    for (const QPointer<CKestoMainWidget>& window : windows)
        delete window.data();

    // Pages no window adopted (made but never shown, the desktop alarm tip) still belong here.
    for (const QPointer<QWidget>& page : qAsConst(m_pages)) {
        // A page with a parent is left to that parent; deleting it here as well would pull it out
        // of a window still in use.
        if (page && !page->parent())
            delete page.data();
    }
    m_pages.clear();
    // The menu is a member and is destroyed before the QObject base deletes the tray icon, so the
    // icon must let go of it while both exist.
    if (m_pTrayIcon)
        m_pTrayIcon->setContextMenu(nullptr);
}

QWidget* CFuncWidgetManager::makePage(int functionId)
{
    const PageFactory factory = CFunctionPages::pageFactory(functionId);
    if (!factory)
        return nullptr;
    QWidget* page = factory(functionId);
    // A maker that returns null leaves no entry, so the next request tries again. For a page
    // destroyed earlier, the insert replaces the dead pointer.
    if (page)
        m_pages.insert(functionId, page);
    return page;
}

QWidget* CFuncWidgetManager::existingFuncWidget(int functionId) const
{
    // An id never requested and a page since destroyed both give null here, so callers cannot tell
    // the two apart.
    return m_pages.value(functionId).data();
}

QWidget* CFuncWidgetManager::getFuncWidget(FunctionWidget functionId)
{
    const int id = int(functionId);
    if (pageClassName(id).isEmpty())
        return nullptr;
    QWidget* page = existingFuncWidget(id);
    if (!page)
        page = makePage(id);
    // Fetching a live view marks it as open even when the page existed before. The mark stays
    // until resetFuncWidget or SetRealPlayWidgetShowed clears it.
    if (page && isRealPlay(id))
        m_realPlayShowed[id - FunctionWidget_RealPlay1] = true;
    // The first request for the alarm tip also creates the alarm information page, kept hidden
    // until it is opened. If that page has no maker, the tip is returned all the same.
    if (id == FunctionWidget_AlarmTip && !existingFuncWidget(FunctionWidget_AlarmInfo)) {
        if (QWidget* alarmInfo = makePage(FunctionWidget_AlarmInfo))
            alarmInfo->hide();
    }
    if (page)
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return page;
}

void CFuncWidgetManager::resetFuncWidget(FunctionWidget functionId)
{
    // Only the open flag is cleared; the page stays in m_pages with its state and is handed out
    // again later.
    if (isRealPlay(functionId))
        m_realPlayShowed[functionId - FunctionWidget_RealPlay1] = false;
}

// Finds the lowest free live view and reserves it in the same step, so two calls in a row give
// different views. With views 0 and 2 open it marks and returns 1, an index and not a function id:
// the id is FunctionWidget_RealPlay1 + 1. The result is -1 when all four are open or the id is not
// the monitor button's.
int CFuncWidgetManager::getUserfulFuncWidget(FunctionWidget functionId)
{
    if (functionId != FunctionWidget_MonitorButton)
        return -1;
    for (int i = 0; i < 4; ++i) {
        if (!m_realPlayShowed[i]) {
            m_realPlayShowed[i] = true;
            return i;
        }
    }
    return -1;
}

void CFuncWidgetManager::SetRealPlayWidgetShowed(int index, bool bShowed)
{
    if (index >= 0 && index < 4)
        m_realPlayShowed[index] = bShowed;
}

bool CFuncWidgetManager::IsRealPlayWidgetShowed(int index) const
{
    return index >= 0 && index < 4 && m_realPlayShowed[index];
}

bool CFuncWidgetManager::GetUserPower(FunctionWidget functionId)
{
    const int right = requiredRight(functionId);
    if (right < 0)
        return true;
    return CGlobalLogic::Instance()->getUserPower(tagTavu_UserRight(right));
}

int CFuncWidgetManager::addKestoMainWidget(CKestoMainWidget* window)
{
    m_subWindows.append(window);
    return 1;
}

// Deletes the torn-off windows outright instead of closing them, so their closeEvent does not run.
// Pages they had adopted are destroyed with them and made anew on the next request.
int CFuncWidgetManager::closeAllSubKestoMainWidget()
{
    const QList<QPointer<CKestoMainWidget>> windows = m_subWindows;
    m_subWindows.clear();
    for (const QPointer<CKestoMainWidget>& window : windows) {
        // Kind 1 is Kesto_SubMainWidget; a window of the other kind is left alone but drops out of
        // the list too.
        if (window && window->getCurrentWidgetType() == 1)
            delete window.data();
    }
    return 1;
}

CSearchDeviceThread* CFuncWidgetManager::getSearchThread()
{
    // Made on first use and then kept as a child of the manager, so each search reuses the same
    // thread object.
    if (!m_pSearchThread)
        m_pSearchThread = new CSearchDeviceThread(this);
    return m_pSearchThread;
}

int CFuncWidgetManager::startSearchDevicesThread(int nTimeoutMs, tagTavu_SearchDeviceType nType)
{
    CSearchDeviceThread* thread = getSearchThread();
    thread->exit(0);
    // The time limit, the type and the bridge are all set before start(), because the new thread
    // may begin running at once.
    thread->setTimeOut(nTimeoutMs);
    thread->setSearchType(nType);
    thread->prepareSearch(CGlobalLogic::Instance());
    thread->start(QThread::InheritPriority);
    // The search calls the library: shutdown and log-out cancel it and wait for it before the
    // bridge goes.
    CPageThreads::add(thread, [thread] { thread->cancel(); });
    return 1;
}

// Reviews snapshots strictly in the order they arrive. If B and C come in while A is under review,
// their nested calls only append and return, and the loop of the first call then takes B and after
// it C.
void CFuncWidgetManager::onPictureCaptured(long lDeviceID, int nChannel, int nResult, const QString& strPath)
{
    m_captureQueue.append(Capture{lDeviceID, nChannel, nResult, strPath});
    // A review runs modally; snapshots that arrive meanwhile wait for it to end.
    if (m_bReviewing)
        return;
    m_bReviewing = true;
    while (!m_captureQueue.isEmpty())
        reviewCapture(m_captureQueue.takeFirst());
    m_bReviewing = false;
}

// Answer 1 keeps the file, a negative answer shows a message and deletes it, and any other answer
// deletes it silently. With no reviewer registered the file stays where it is.
void CFuncWidgetManager::reviewCapture(const Capture& capture)
{
    const CFunctionPages::CaptureReviewer& review = CFunctionPages::s_fnReviewCapture;
    if (!review)
        return;
    QString refusal;
    const int answer = review(capture.lDeviceID, capture.nChannel, capture.nResult, capture.strPath, &refusal);
    // One message: why the picture was refused when the reader says so, else that it did not load.
    if (answer < 0)
        FancyMessageBox::showMessage(refusal.isEmpty() ? tr("load picture failed") : refusal);
    if (answer != 1)
        removeSnapshot(capture.strPath);
}

// Does nothing unless the path names a regular file in the capture folder or below it; a failed
// removal is not reported.
void CFuncWidgetManager::removeSnapshot(const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    const QString folder = CGlobalLogic::Instance()->getCapturePath();
    if (folder.isEmpty())
        return;
    const QFileInfo file(strPath);
    // Canonical paths have links and ".." resolved, so the comparison below looks at real
    // locations. They are empty for a folder that does not exist, which ends the call.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString dir = file.absoluteDir().canonicalPath();
    if (root.isEmpty() || dir.isEmpty() || file.isSymLink() || !file.isFile())
        return;
    // The added slash matters: with the root /data/shots, a file in /data/shots2 shares the prefix
    // but is not inside the folder.
    if (dir != root && !dir.startsWith(root + QLatin1Char('/')))
        return;
    QFile::remove(file.absoluteFilePath());
}

void CFuncWidgetManager::onShowVideoPicture(int nID, QByteArray data, unsigned long nLength, int a, int nValue,
                                            int b)
{
    Q_UNUSED(nID)
    Q_UNUSED(data)
    Q_UNUSED(nLength)
    Q_UNUSED(a)
    Q_UNUSED(nValue)
    Q_UNUSED(b)
}

void CFuncWidgetManager::onSetActionText(const QString& strText)
{
    if (m_pAlarmTipAction)
        m_pAlarmTipAction->setText(strText);
}
