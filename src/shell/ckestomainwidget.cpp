/*
 * Builds a main window from a tab bar over a stack of pages and keeps its tables in step:
 * m_functions holds each function's name, icon and page, m_stackPages repeats the stack's order,
 * and m_pageFunctions leads from a shown page back to its function. Tabs and home buttons both end
 * in onSelectedFuction, which checks the right, fetches the page from CFuncWidgetManager and shows
 * it. A page sits in one window at a time: when another window adopts it, onWidgetRemoved closes
 * the tab here, and when it is destroyed, onPageDestroyed forgets it.
 */
#include "shell/ckestomainwidget.h"
#include "core/kestologging.h"

#include "core/cappversioninfo.h"
#include "core/cgloballogic.h"
#include "core/cidlework.h"
#include "shell/cdeviceselection.h"
#include "shell/chomewidget.h"
#include "core/cmainini.h"
#include "shell/cmaintabbar.h"
#include "widgets/cmessagebox.h"
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/cvideoframe.h"
#include "core/csqllogmanager.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cstring>

namespace {

// The functions every main window offers, in the order of their home-page buttons.
struct OfferedFunction {
    // Key in m_functions and in the registry's function table.
    int id;
    // Untranslated text. The constructor passes it to tr(), which finds it only because
    // QT_TRANSLATE_NOOP names this class as the context.
    const char* text;
    // Path below the style folder, beginning with a slash.
    const char* icon;
    int panel;
    // The id the button reports when pressed. It equals id except for Monitor, whose button sends
    // 1 and which CHomeWidget turns into 2.
    int buttonId;
    // Base name from which CHomeWidget::appendButton forms the "_normal.png" file that gives the
    // button its size.
    const char* picture;
};

const OfferedFunction kOfferedFunctions[] = {
    {2, QT_TRANSLATE_NOOP("CKestoMainWidget", "Monitor"), "/buttons/Monitor.png", PanelType_General, 1, "Monitor"},
    {6, QT_TRANSLATE_NOOP("CKestoMainWidget", "Device Manager"), "/buttons/DeviceManager.png", PanelType_General, 6,
     "DeviceManager"},
    {7, QT_TRANSLATE_NOOP("CKestoMainWidget", "Playback"), "/buttons/PlayBack.png", PanelType_General, 7, "PlayBack"},
    {8, QT_TRANSLATE_NOOP("CKestoMainWidget", "Record Settings"), "/buttons/RecordSettings.png", PanelType_General, 8,
     "RecordSettings"},
    {9, QT_TRANSLATE_NOOP("CKestoMainWidget", "Log"), "/buttons/Log.png", PanelType_General, 9, "Log"},
    {12, QT_TRANSLATE_NOOP("CKestoMainWidget", "Alarm Info"), "/buttons/AlarmInfo.png", PanelType_General, 12,
     "AlarmInfo"},
    {13, QT_TRANSLATE_NOOP("CKestoMainWidget", "Device Config"), "/buttons/DeviceConfig.png", PanelType_Config, 13,
     "DeviceConfig"},
    {14, QT_TRANSLATE_NOOP("CKestoMainWidget", "Alarm Config"), "/buttons/AlarmConfig.png", PanelType_Config, 14,
     "AlarmConfig"},
    {10, QT_TRANSLATE_NOOP("CKestoMainWidget", "Tour Config"), "/buttons/TourConfig.png", PanelType_Config, 10,
     "TourConfig"},
    {15, QT_TRANSLATE_NOOP("CKestoMainWidget", "User Manager"), "/buttons/UserManager.png", PanelType_Config, 15,
     "UserManager"},
    {11, QT_TRANSLATE_NOOP("CKestoMainWidget", "System Config"), "/buttons/SystemConfig.png", PanelType_Config, 11,
     "SystemConfig"},
    {50, QT_TRANSLATE_NOOP("CKestoMainWidget", "Map"), "/buttons/Map.png", PanelType_Extensions, 50, "Map"},
    {47, QT_TRANSLATE_NOOP("CKestoMainWidget", "Decoder"), "/buttons/decoder.png", PanelType_Extensions, 47,
     "decoder"},
    {48, QT_TRANSLATE_NOOP("CKestoMainWidget", "Batch Upgrade"), "/buttons/BatchUpgrade.png", PanelType_Extensions,
     48, "BatchUpgrade"},
};

// Closes every shown window of the application but `keep`, each once. Closing a window may show,
// close or delete others, so the list is taken again after each.
void closeWindowsBut(QWidget* keep)
{
    // A window that refuses to close stays visible; without this record the loop would choose it
    // again for ever. The pointers are only compared, so one to a deleted window does no harm.
    QSet<QWidget*> tried;
    for (;;) {
        QPointer<QWidget> next;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != keep && window->isVisible() && !tried.contains(window)) {
                next = window;
                break;
            }
        }
        if (!next)
            return;
        tried.insert(next);
        next->close();
    }
}

// User type 0 is the administrator. The struct is zeroed first and would read as type 0 even if no
// user were filled in, so the result of getCurrentUser has to be positive as well.
bool isAdministrator()
{
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    return CGlobalLogic::Instance()->getCurrentUser(&user) > 0 && user.nUserType == 0;
}

} // namespace

// Order matters here: addFunction needs the tab bar, the stack and the home page, so all three
// exist before the first call. The signals are connected last, so nothing emitted while the window
// is being filled reaches its handlers.
CKestoMainWidget::CKestoMainWidget(QWidget* parent, Qt::WindowFlags flags, Kesto_MainWidgetType type)
    : CKestoMainBackWidget(parent, flags, type)
    , m_nType(type)
{
    setObjectName(QStringLiteral("MainWindow"));
    setMouseTracking(true);
    // Unless the settings keep the window system's frame, the start-up's window draws its own: the
    // tab bar carries its minimise, maximise and close buttons, and the frame resizes it.
    if (type == MainWidgetType_Main && !CMainIni::isHasFrame())
        setWindowFlag(Qt::FramelessWindowHint, true);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(10);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("MainTop"));
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    m_pTabBar = new CMainTabBar(this);
    m_pTabBar->setTitle(QString());
    m_pTabBar->setFixedHeight(80);
    topLayout->addWidget(m_pTabBar);
    mainLayout->addWidget(top);

    auto* pageLayout = new QVBoxLayout;
    pageLayout->setContentsMargins(0, 0, 0, 10);
    m_pStack = new QStackedLayout;
    m_pStack->setContentsMargins(0, 0, 0, 0);
    // The stack is made without a parent and becomes owned through the layout it is added to.
    pageLayout->addLayout(m_pStack);
    mainLayout->addLayout(pageLayout);

    const QString skin = CStyleManager::styleDir();
    m_pHomeWidget = new CHomeWidget(this);
    m_pHomeWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Home alone gets its tab and page now, and its tab cannot be closed. The functions below are
    // only entered in m_functions; their tab and page come when they are first opened.
    addFunction(FunctionWidget_Home, tr("Home"), QIcon(skin + QStringLiteral("/buttons/Home.png")), true, false);

    const bool bAdministrator = isAdministrator();
    for (const OfferedFunction& function : kOfferedFunctions) {
        // Client accounts are managed by the administrator only.
        if (function.id == FunctionWidget_UserManager && !bAdministrator)
            continue;
        const QString text = tr(function.text);
        const QIcon icon(skin + QLatin1String(function.icon));
        m_pHomeWidget->appendButton(PanelType(function.panel), text, text, icon, function.buttonId,
                                    QLatin1String(function.picture));
        addFunction(FunctionWidget(function.id), text, icon, false, true);
    }

    connect(m_pTabBar, &CMainTabBar::selectedFunction, this, &CKestoMainWidget::onSelectedFuction);
    connect(m_pHomeWidget, &CHomeWidget::selectedFuction, this, &CKestoMainWidget::onSelectedFuction);
    // Closing the last tab goes through closeEvent like any other close, so the start-up's window
    // still asks first.
    connect(m_pTabBar, &CMainTabBar::tabIsEmpty, this, &QWidget::close);
    connect(m_pTabBar, &CMainTabBar::dropWidget, this, &CKestoMainWidget::onDropWidget);
    connect(m_pStack, &QStackedLayout::widgetRemoved, this, &CKestoMainWidget::onWidgetRemoved);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::config, this, &CKestoMainWidget::onConfig);

    // Torn-off windows are built by this constructor too and must not start the LAN search again.
    if (m_nType == MainWidgetType_Main)
        CFuncWidgetManager::Instance()->startSearchDevicesThread(4000, Tavu_Search_Lan);
}

CKestoMainWidget::~CKestoMainWidget()
{
    // The pages are destroyed with the window (or live on in another window); no handler of this
    // window may run for them once this part of the window is gone.
    disconnect(m_pStack, nullptr, this, nullptr);
    // Both tables have to be covered, since they differ: a page that moved to another window can
    // still be in m_functions here, though it has left m_stackPages.
    for (const sTabInfo& info : qAsConst(m_functions)) {
        if (info.widget)
            disconnect(info.widget, &QObject::destroyed, this, &CKestoMainWidget::onPageDestroyed);
    }
    for (QWidget* page : qAsConst(m_stackPages))
        disconnect(page, &QObject::destroyed, this, &CKestoMainWidget::onPageDestroyed);
}

// Puts a page into this window's stack and takes over its place in the tables that depend on the
// stack.
void CKestoMainWidget::adoptPage(QWidget* page)
{
    // Adding the page takes it out of the stack of the window that showed it; that window hears of
    // it through its stack's widgetRemoved before the page lands here.
    const int index = m_pStack->addWidget(page);
    // widgetRemoved reports only an index, after the layout has already dropped the page. This
    // list keeps the same order as the stack so that onWidgetRemoved can tell which page it was.
    if (index >= 0)
        m_stackPages.insert(qMin(index, m_stackPages.size()), page);
    // The same page can come through here and through other functions that make this connection;
    // UniqueConnection keeps it at one.
    connect(page, &QObject::destroyed, this, &CKestoMainWidget::onPageDestroyed, Qt::UniqueConnection);
}

void CKestoMainWidget::onPageDestroyed(QObject* page)
{
    // A page destroyed elsewhere (with a torn-off window that had adopted it) must not be handed out
    // by this window again: the next opening fetches a page from the registry.
    for (auto it = m_functions.begin(); it != m_functions.end(); ++it) {
        // Only the address is compared, because destroyed is emitted when just the QObject part of
        // the page is left. The entry keeps its name and icon, so the function can be opened
        // again.
        if (it->widget == page)
            it->widget = nullptr;
    }
}

// Enters a function in m_functions under its id, or under the id the tab bar returns when a tab is
// wanted. Only the home function has a page at this point; for the others the pointer stays null
// until onSelectedFuction fetches one. The last parameter is not used.
int CKestoMainWidget::addFunction(FunctionWidget id, const QString& strText, const QIcon& icon, bool bTab,
                                  bool bClose, int)
{
    QWidget* page = id == FunctionWidget_Home ? m_pHomeWidget : nullptr;
    int nId = id;
    if (bTab) {
        nId = m_pTabBar->addTab(strText, icon, bClose, page, id);
        if (page)
            adoptPage(page);
    }
    sTabInfo info;
    info.id = nId;
    info.name = strText;
    info.icon = icon;
    info.closable = bClose;
    info.widget = page;
    m_functions.insert(nId, info);
    return nId;
}

// Takes in a function together with an existing page, as when a tab moves between windows. The
// constructor has usually entered the same id without a page already, and the insert below
// replaces that entry. With bTab false the page is recorded but not put into the stack.
int CKestoMainWidget::addFunctionWidget(QWidget* page, const QString& strText, const QIcon& icon, bool bTab,
                                        bool bClose, int id)
{
    int nId = id;
    if (bTab) {
        // The registry counts live views from 0, so FunctionWidget_RealPlay3 sets flag 2. The flag
        // keeps getUserfulFuncWidget from offering a view that is already on a tab.
        if (id >= FunctionWidget_RealPlay1 && id <= FunctionWidget_RealPlay4)
            CFuncWidgetManager::Instance()->SetRealPlayWidgetShowed(id - FunctionWidget_RealPlay1, true);
        nId = m_pTabBar->addTab(strText, icon, bClose, page, id);
        // A page already in this stack must not be added twice, or the stack and m_stackPages
        // would no longer match.
        if (page && m_pStack->indexOf(page) < 0)
            adoptPage(page);
    }
    sTabInfo info;
    info.id = nId;
    info.name = strText;
    info.icon = icon;
    info.closable = bClose;
    info.widget = page;
    m_functions.insert(nId, info);
    if (page)
        connect(page, &QObject::destroyed, this, &CKestoMainWidget::onPageDestroyed, Qt::UniqueConnection);
    return nId;
}

// Opens a function or brings it to the front: entry, right, page, tab and stack, in this order.
// Each of the first three can end the call, for an unknown id, a missing right or a function
// without a page.
void CKestoMainWidget::onSelectedFuction(int id)
{
    if (isMinimized())
        showNormal();
    if (m_pTabBar->tabCount() == 0)
        hide();
    auto it = m_functions.find(id);
    if (it == m_functions.end())
        return;
    CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
    // Checked on every opening, before any page is fetched; a refusal leaves the current page and
    // tab as they were.
    if (!registry->GetUserPower(id)) {
        FancyMessageBox::showMessage(tr("No Power!"));
        return;
    }
    m_pTabBar->setCurrentIndex(id);
    // The registry hands out one page per function, so this may be a page another window is
    // showing; adoptPage below then moves it here.
    if (!it->widget)
        it->widget = registry->getFuncWidget(id);
    QWidget* page = it->widget;
    if (!page) {
        // The function's page is not part of this build: nothing to show.
        qWarning() << "No page for function" << id;
        return;
    }
    connect(page, &QObject::destroyed, this, &CKestoMainWidget::onPageDestroyed, Qt::UniqueConnection);
    // The tab is missing on the first opening and after it was closed, while the entry in
    // m_functions remains and supplies its name and icon.
    if (!m_pTabBar->hasTab(id))
        m_pTabBar->addTab(it->name, it->icon, true, page, id);
    if (m_pStack->indexOf(page) < 0)
        adoptPage(page);
    m_pStack->setCurrentWidget(page);
    // onWidgetRemoved needs this to find the tab of a page that leaves. It is written only here,
    // so a page never selected in this window has no entry.
    m_pageFunctions.insert(page, it->id);

    if (auto* live = qobject_cast<CRealPlayWidget*>(page)) {
        // Exactly one connection from the live view to this window.
        disconnect(live, &CRealPlayWidget::emitGotoFunctionWidget, this, &CKestoMainWidget::onSelectedFuction);
        // Without the disconnect above, each reopening would add a connection and one request
        // would run this slot several times.
        connect(live, &CRealPlayWidget::emitGotoFunctionWidget, this, &CKestoMainWidget::onSelectedFuction);
    }
}

void CKestoMainWidget::onWidgetRemoved(int index)
{
    if (index < 0 || index >= m_stackPages.size())
        return;
    // The list is shortened before anything else is decided, even for a page with no function
    // entry, so that its indexes go on matching the stack.
    QWidget* page = m_stackPages.takeAt(index);
    const auto it = m_pageFunctions.find(page);
    if (it == m_pageFunctions.end())
        return;
    const int id = it.value();
    // The id was copied out first because erasing ends the iterator. With the entry gone before
    // closeTab, a repeated notice for the same page finds nothing to close.
    m_pageFunctions.erase(it);
    if (id >= 0)
        m_pTabBar->closeTab(id, false);
}

// Type 0 moves a tab into a new window, type 1 takes a tab dropped on this window's bar. In both
// cases the page itself moves, not a copy, so what it shows and its state go with it.
void CKestoMainWidget::onDropWidget(sTabInfo tab, int type)
{
    if (type == 0) {
        if (!m_functions.contains(tab.id))
            return;
        const sTabInfo entry = m_functions.value(tab.id);
        auto* window = new CKestoMainWidget(nullptr, Qt::WindowFlags(), Kesto_SubMainWidget);
        // Registered at once so that closeAllSubKestoMainWidget and the registry's destructor can
        // find the window, which has no parent to delete it.
        CFuncWidgetManager::Instance()->addKestoMainWidget(window);
        window->setWindowTitle(CAppVersionInfo::Instance()->versionInfo()->strAppName);
        window->setMinimumSize(CMainIni::minimizeSize());
        // The new window opens with its top left corner at the pointer, in the size the last
        // destroyed main window left behind.
        window->setGeometry(QRect(QCursor::pos(), CMainIni::lastSize()));
        window->showNormal();
        // Adopting the page takes it out of this window's stack, and onWidgetRemoved then closes
        // the tab here. If the entry has no page yet, the next call fetches one.
        const int id = window->addFunctionWidget(entry.widget, entry.name, entry.icon, true, true, entry.id);
        window->onSelectedFuction(id);
    } else if (type == 1) {
        if (!m_pTabBar->isDropOnMine())
            return;
        addFunctionWidget(tab.widget, tab.name, tab.icon, true, true, tab.id);
        m_pTabBar->dropedTab(tab.id);
    }
}

void CKestoMainWidget::onConfig(long lDeviceID)
{
    // Each main window is connected to this signal; without the test all of them would open the
    // page and pull it from one another.
    if (QApplication::activeWindow() != this)
        return;
    // Configuring a device needs the device configuration right, checked before anything opens.
    if (!CFuncWidgetManager::Instance()->GetUserPower(FunctionWidget_DeviceConfig)) {
        FancyMessageBox::showMessage(tr("No Power!"));
        return;
    }
    onSelectedFuction(FunctionWidget_DeviceConfig);
    // The page is opened first so that the selector works on the page now shown; getFuncWidget
    // returns that same object. If there is none, select() returns false and nothing happens.
    CDeviceSelection::select(FunctionWidget_DeviceConfig,
                             CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceConfig), lDeviceID);
}

void CKestoMainWidget::OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason)
{
    // A single or double click brings the window back; other reasons, such as the request for the
    // context menu, are ignored.
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    activateWindow();
    showNormal();
}

void CKestoMainWidget::onCommand(int nCommand)
{
    // Each window still decides in its own closeEvent, so the operator can refuse in the
    // start-up's window.
    if (nCommand == 0)
        QApplication::closeAllWindows();
}

void CKestoMainWidget::showWndStatus(int nStatus)
{
    if (!m_pTabBar)
        return;
    if (nStatus == Qt::WindowMinimized || nStatus == Qt::WindowMaximized || nStatus == Qt::WindowFullScreen) {
        m_pTabBar->setMaxWindow(true);
        show();
    } else {
        showNormal();
    }
}

int CKestoMainWidget::getCurrentWidgetType() const
{
    return m_nType;
}

// Returns 0 for a torn-off window, which closes without a question, 2 when the operator agrees and
// 1 when the window has to stay. closeEvent tests only for 1.
int CKestoMainWidget::isMainWidgetAndNeedClose()
{
    if (m_nType == Kesto_SubMainWidget)
        return 0;
    // The placeholders let a translation put the application's name before the question.
    const QString text =
        tr("%1 %2?").arg(tr("Do you want to close"), CAppVersionInfo::Instance()->versionInfo()->strAppName);
    const int answer = CMessageBox::question(this, tr("Prompt"), text, tr("Yes"), tr("No"), QString(), 0, -1);
    // Any answer other than 0 counts as a refusal.
    return answer == 0 ? 2 : 1;
}

// Nothing is written or closed until the question is answered, so a refusal leaves the client as
// it was. Then come the log entry, the live view state, the alarm tip and, for the start-up's
// window, all other windows, before this one accepts.
void CKestoMainWidget::closeEvent(QCloseEvent* event)
{
    if (isMainWidgetAndNeedClose() == 1) {
        event->ignore();
        return;
    }
    // Torn-off windows skip the entry, so closing them along with the main window still gives one
    // "Logout".
    if (m_nType == MainWidgetType_Main) {
        tagTavu_LogInfo info;
        std::memset(&info, 0, sizeof info);
        const QDateTime now = QDateTime::currentDateTime();
        info.nLogType = 0;
        info.nSubLogType = 2; // "Logout"
        info.nYear = now.date().year();
        info.nMonth = now.date().month();
        info.nDay = now.date().day();
        info.nHour = now.time().hour();
        info.nMinute = now.time().minute();
        info.nSecond = now.time().second();
        info.lDeviceID = -1;
        info.nChannel = -1;
        info.nReserved = -1;
        // User name and text stay empty.
        CSqlLogManager::Instance()->writeLog(info);
    }
    // Stored before the other windows are closed below, since their tabs may go with them.
    CMainTabBar::storeLiveViewState();
    if (QWidget* tip = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_AlarmTip))
        tip->close();
    // The client ends with the start-up's window: a window of its own left on screen (a map preview,
    // a window made from a torn-off tab, a dialog) would keep the event loop, and with it the video
    // and the recordings, running with no main window.
    if (m_nType == MainWidgetType_Main)
        closeWindowsBut(this);
    event->accept();
}

// Sorts a screen position into one of nine zones, keeps the result in m_nEdge and sets the
// matching cursor. The codes are 0 top, 1 bottom, 2 left, 3 right, 4 top left, 5 bottom left, 6
// bottom right, 7 top right and 8 none; they are not the Region values of the base class, where 6
// is the top left corner.
int CKestoMainWidget::region(const QPoint& globalPos)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The last pixel inside the window, hence the -1: a window 800 wide at x = 100 has its right
    // side at 899.
    const QPoint bottomRight = mapToGlobal(QPoint(width() - 1, height() - 1));
    const int l = topLeft.x();
    const int t = topLeft.y();
    const int r = bottomRight.x();
    const int b = bottomRight.y();
    const int x = globalPos.x();
    const int y = globalPos.y();
    // Each band takes in the edge pixel and the five next to it. In that window the right band
    // runs from 894 to 899; a point at x = 896, two pixels below the top, is in the right and top
    // bands and gives 7.
    const bool bLeft = x >= l && x <= l + 5;
    const bool bRight = x >= r - 5 && x <= r;
    const bool bTop = y >= t && y <= t + 5;
    const bool bBottom = y >= b - 5 && y <= b;

    Qt::CursorShape shape = Qt::ArrowCursor;
    // Corners come before single edges, because a corner point satisfies both edge tests.
    if (bLeft && bTop) {
        m_nEdge = 4;
        shape = Qt::SizeFDiagCursor;
    } else if (bRight && bBottom) {
        m_nEdge = 6;
        shape = Qt::SizeFDiagCursor;
    } else if (bLeft && bBottom) {
        m_nEdge = 5;
        shape = Qt::SizeBDiagCursor;
    } else if (bRight && bTop) {
        m_nEdge = 7;
        shape = Qt::SizeBDiagCursor;
    } else if (bLeft) {
        m_nEdge = 2;
        shape = Qt::SizeHorCursor;
    } else if (bRight) {
        m_nEdge = 3;
        shape = Qt::SizeHorCursor;
    } else if (bTop) {
        m_nEdge = 0;
        shape = Qt::SizeVerCursor;
    } else if (bBottom) {
        m_nEdge = 1;
        shape = Qt::SizeVerCursor;
    } else {
        // Outside all four bands the arrow returns and replaces an earlier resize cursor.
        m_nEdge = 8;
    }
    setCursor(shape);
    return m_nEdge;
}

void CKestoMainWidget::paintEvent(QPaintEvent* event)
{
    {
        // The braces end this painter before the base class paints; two painters must not be
        // active on one widget.
        QPainter painter(this);
        painter.setPen(CStyleManager::color(Border));
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        // The rectangle is one pixel larger on each side, so the straight lines fall outside the
        // window and only the rounded corners can show.
        painter.drawRoundedRect(rect().adjusted(-1, -1, 1, 1), 5, 5, Qt::AbsoluteSize);
    }
    CKestoMainBackWidget::paintEvent(event);
    // Marks how long the start took to put the main window on screen.
    if (!m_bPainted) {
        qCDebug(lcApp) << "main window painted";
        // With the window on screen, the client prepares what the first use of a page would wait
        // for while the operator looks: the pages' own idle work, then the GL driver for the
        // first live video.
        if (!CIdleWork::isStarted()) {
            CIdleWork::add([] { CVideoFrame::startGLDriverPreload(); });
            CIdleWork::start();
        }
    }
    m_bPainted = true;
}

// Cuts the window to a rounded rectangle when it has no system frame. The mask has a fixed size,
// so it is rebuilt on each resize; an old one would hide the area gained by growing.
void CKestoMainWidget::resizeEvent(QResizeEvent* event)
{
    // A bitmap without width or height cannot be painted on.
    if (!CMainIni::isHasFrame() && width() > 0 && height() > 0) {
        const qreal w = width();
        const qreal h = height();
        const qreal r = CMainIni::currentKestoMainWidgetArcR();
        QBitmap bitmap(size());
        // In a mask color0 hides a pixel and color1 shows it, so all is hidden until the path is
        // filled.
        bitmap.fill(Qt::color0);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The outline runs counter-clockwise from the top side near the left corner. Qt measures
        // angles counter-clockwise from three o'clock, so the first arc starts at 90 degrees and
        // sweeps 90 more down to the left side. Each line ends where the next arc begins.
        path.moveTo(r, 0);
        path.arcTo(QRectF(0, 0, 2 * r, 2 * r), 90, 90);
        path.lineTo(0, h - r);
        path.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 180, 90);
        path.lineTo(w - r, h);
        // An arc is given by the square around its full circle: with r = 10 in an 800 x 600
        // window, this one starts at (780, 580) and is 20 wide.
        path.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 270, 90);
        path.lineTo(w, r);
        path.arcTo(QRectF(w - 2 * r, 0, 2 * r, 2 * r), 0, 90);
        path.closeSubpath();
        painter.setPen(Qt::color1);
        painter.setBrush(QBrush(Qt::color1, Qt::SolidPattern));
        painter.drawPath(path);
        // The painter must release the bitmap before setMask reads it.
        painter.end();
        setMask(bitmap);
    }
    CKestoMainBackWidget::resizeEvent(event);
}
