#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "shell/cappstartup.h"
#include "shell/chomewidget.h"
#include "shell/clogindlg.h"
#include "shell/ckestomainwidget.h"
#include "core/cmainini.h"
#include "shell/cmaintab.h"
#include "shell/cmaintabbar.h"
#include "shell/savedpreview.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "core/csqllogmanager.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"
#include "VideoWnd/cvideoframe.h"

#include "TavuTestControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// A page of the registry standing in for a subsystem's page.
class StandInPage : public QWidget
{
public:
    explicit StandInPage(int id) : functionId(id) {}
    int functionId;
};

const QList<int> kStandInIds = {6, 7, 8, 9};

} // namespace

class TestKestoMainWidget : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    int m_nQuestions = 0;
    int m_nAnswer = 0;

    static bool login(const QString& name, const QString& password)
    {
        if (CGlobalLogic::Instance()->userLogin(name, password, 0, nullptr) != 1)
            return false;
        CGlobalData::_User = name;
        return true;
    }

    // Whether the process has loaded a GL driver (with software GL, also its compiler library).
    static bool glDriverLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = maps.readAll();
        return text.contains("_dri.so") || text.contains("libLLVM") || text.contains("libgallium");
    }

    static std::unique_ptr<CKestoMainWidget> mainWindow(Kesto_MainWidgetType type = MainWidgetType_Main)
    {
        return std::make_unique<CKestoMainWidget>(nullptr, Qt::WindowFlags(), type);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(CGlobalLogic::Instance()->addUser("viewer", "viewer1", 1 << Tavu_Right_Monitor) > 0);
        for (int id : kStandInIds)
            CFuncWidgetManager::setPageFactory(id, [](int functionId) { return new StandInPage(functionId); });
        CSeams::get().ask = [this](const CQuestion&) {
            ++m_nQuestions;
            return m_nAnswer;
        };
    }

    void cleanupTestCase()
    {
        m_site.stop();
        for (int id : kStandInIds)
            CFuncWidgetManager::setPageFactory(id, nullptr);
        CAppVersionInfo::Uninstance();
        CGlobalData::UnInstance();
    }

    void cleanup()
    {
        // Pages live in the registry across the run; every case starts with a fresh one.
        CFuncWidgetManager::Uninstance();
        QVERIFY(login("admin", "admin"));
    }

    // Start-up up to the shown main window needs no GL: the login dialog and the main window are
    // raster windows, and no video frame makes a GL surface before it has video. Once the main window
    // has painted, the GL driver is loaded for the first video, off the GUI thread: the GUI thread
    // keeps coming back to its events meanwhile (loading the driver and compiling the frames' program
    // took half a second and more in one event, and a click waited for it). First in the class: its
    // process has drawn no GL yet.
    void glDriverLoadedOnlyAfterFirstPaint()
    {
        CAppStartup::setGraphicsAttributes();
        {
            CLoginDlg login(nullptr);
            login.show();
            QVERIFY(QTest::qWaitForWindowExposed(&login, kWaitMs));
            QCOMPARE(login.windowHandle()->surfaceType(), QSurface::RasterSurface);
            QCoreApplication::processEvents();
            QVERIFY(!glDriverLoaded());
        }
        auto window = mainWindow();
        window->resize(1280, 800);
        // Whether the driver was loaded when the main window said it had painted for the first time.
        static QList<bool> loadedWhenPainted;
        static QtMessageHandler previous = nullptr;
        loadedWhenPainted.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("kesto.app.debug=true"));
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text == QLatin1String("main window painted"))
                loadedWhenPainted << glDriverLoaded();
            previous(type, context, text);
        });
        window->show();
        const bool exposed = QTest::qWaitForWindowExposed(window.get(), kWaitMs);
        // From the first paint on: how long the GUI thread stayed away from its events at most, while
        // the driver was loaded.
        QTRY_VERIFY(!loadedWhenPainted.isEmpty());
        QElapsedTimer loading;
        loading.start();
        qint64 lastMs = 0;
        qint64 longestMs = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        connect(&tick, &QTimer::timeout, [&] {
            longestMs = qMax(longestMs, loading.elapsed() - lastMs);
            lastMs = loading.elapsed();
        });
        tick.start(2);
        QTRY_VERIFY_WITH_TIMEOUT(CVideoFrame::isGLDriverPreloaded(), 60000);
        tick.stop();
        const qint64 loadMs = loading.elapsed();
        // The last stretch counts too: a GUI thread held until the driver is loaded sees no tick at all.
        longestMs = qMax(longestMs, loadMs - lastMs);
        QVERIFY2(longestMs < loadMs / 2, QByteArray::number(longestMs) + " ms away from the events while the driver "
                                             "took " + QByteArray::number(loadMs) + " ms to load");
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(exposed);
        QCOMPARE(loadedWhenPainted, QList<bool>{false});
        QCOMPARE(window->windowHandle()->surfaceType(), QSurface::RasterSurface);
        for (CVideoFrame* frame : window->findChildren<CVideoFrame*>())
            QVERIFY(!frame->isValid());
        QVERIFY(glDriverLoaded());
        QVERIFY(CVideoFrame::preloadGLDriver());
        QVERIFY(!QOpenGLContext::currentContext());
    }

    void administratorGetsUserManager()
    {
        auto window = mainWindow();
        QVERIFY(window->hasFunction(15));
        QVERIFY(login("viewer", "viewer1"));
        auto operatorWindow = mainWindow();
        QVERIFY(!operatorWindow->hasFunction(15));
        QVERIFY(operatorWindow->hasFunction(2));
    }

    // Requests that must change nothing: functions the window does not offer, functions the user
    // may not open (with the toast), and functions whose page is not part of the build.
    void refusals_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("toastShown");
        QTest::newRow("second live view") << "admin" << 3 << false;
        QTest::newRow("monitor button id") << "admin" << 1 << false;
        QTest::newRow("cloud") << "admin" << 16 << false;
        QTest::newRow("alarm tip") << "admin" << 45 << false;
        QTest::newRow("record plan") << "admin" << 49 << false;
        QTest::newRow("unknown") << "admin" << 99 << false;
        QTest::newRow("page not built") << "admin" << int(FunctionWidget_AlarmTip) << false;
        QTest::newRow("playback without right") << "viewer" << 7 << true;
        QTest::newRow("device manager without right") << "viewer" << 6 << true;
        QTest::newRow("user manager for operator") << "viewer" << 15 << false;
    }
    void refusals()
    {
        QFETCH(QString, user);
        QFETCH(int, id);
        QFETCH(bool, toastShown);
        QVERIFY(login(user, user == "admin" ? "admin" : "viewer1"));
        auto window = mainWindow();
        FancyMessageBox::Instance()->setText(QString());
        window->onSelectedFuction(id);
        QCOMPARE(window->tabBar()->tabCount(), 1);
        QVERIFY(!window->tabBar()->hasTab(id));
        QCOMPARE(window->pageStack()->count(), 1);
        QCOMPARE(window->pageStack()->currentWidget(), static_cast<QWidget*>(window->homeWidget()));
        QCOMPARE(toast(), toastShown ? QString("No Power!") : QString());
    }

    // The right is checked on every opening, also when the function's tab is already there.
    void refusedWithExistingTab()
    {
        auto window = mainWindow();
        window->onSelectedFuction(6);
        window->onSelectedFuction(0);
        QVERIFY(window->tabBar()->hasTab(6));
        QVERIFY(login("viewer", "viewer1"));
        FancyMessageBox::Instance()->setText(QString());
        window->onSelectedFuction(6);
        QCOMPARE(toast(), QString("No Power!"));
        QCOMPARE(window->pageStack()->currentWidget(), static_cast<QWidget*>(window->homeWidget()));
    }

    void openTwiceAndReopen()
    {
        auto window = mainWindow();
        window->onSelectedFuction(7);
        QWidget* page = window->pageStack()->currentWidget();
        QVERIFY(dynamic_cast<StandInPage*>(page));
        window->onSelectedFuction(7);
        QCOMPARE(window->tabBar()->tabCount(), 2);
        QCOMPARE(window->pageStack()->count(), 2);
        QCOMPARE(window->functionOfPage(page), 7);

        window->tabBar()->onClosed(window->tabBar()->tab(7)->button());
        QVERIFY(!window->tabBar()->hasTab(7));
        window->onSelectedFuction(7);
        QVERIFY(window->tabBar()->hasTab(7));
        QCOMPARE(window->pageStack()->currentWidget(), page);
        QCOMPARE(window->pageStack()->count(), 2);
    }

    // The start-up helper opens the system configuration, the device configuration, the device
    // manager and the live view, in this order: the live view is the page shown, the others wait
    // behind it in their tabs (the newest tab first after Home).
    void startupPages()
    {
        const QList<int> ids{2, 11, 13};
        QList<CFuncWidgetManager::PageFactory> built;
        for (int id : ids) {
            built << CFuncWidgetManager::pageFactory(id);
            CFuncWidgetManager::setPageFactory(id, [](int functionId) { return new StandInPage(functionId); });
        }
        auto window = mainWindow();
        parse_show_functon_widget(window.get());
        const QList<int> tabs = window->tabBar()->visibleTabIds() + window->tabBar()->hiddenTabIds();
        auto* shown = dynamic_cast<StandInPage*>(window->pageStack()->currentWidget());
        const int shownId = shown ? shown->functionId : -1;
        const int pages = window->pageStack()->count();
        // The pages of the build back before anything is compared.
        window.reset();
        CFuncWidgetManager::Uninstance();
        for (int i = 0; i < ids.size(); ++i)
            CFuncWidgetManager::setPageFactory(ids[i], built[i]);
        QCOMPARE(tabs, (QList<int>{0, 2, 6, 13, 11}));
        QCOMPARE(shownId, 2);
        QCOMPARE(pages, 5);
    }

    // The start-up tour: the shown main window opens live view 0 and its Tour button is pressed, which
    // asks the library for the tour of all groups in the page's windows. An operator without the live
    // video right gets neither the page nor a tour.
    void startupTour_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("started");
        QTest::newRow("administrator") << "admin" << true;
        QTest::newRow("without the live video right") << "player" << false;
    }
    void startupTour()
    {
        QFETCH(QString, user);
        QFETCH(bool, started);
        CGlobalLogic* logic = CGlobalLogic::Instance();
        Tavu_TourGroupInfo group;
        std::memset(&group, 0, sizeof group);
        std::strcpy(group.szGroupName, "Night");
        QVERIFY(logic->appendTourGroup(&group) > 0);
        if (user == "player")
            QVERIFY(logic->addUser("player", "player1", 1 << Tavu_Right_Playback) > 0);
        const bool loggedIn = login(user, user == "admin" ? "admin" : "player1");
        auto window = mainWindow();
        window->resize(1280, 800);
        window->show();
        const bool exposed = QTest::qWaitForWindowExposed(window.get(), kWaitMs);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();

        parse_preview_start_tour(window.get());

        const QStringList tours = callsOf(TavuTest_TakeCalls(), "Tavu_Client_StartTour");
        TavuTest_RecordCalls(false);
        const bool tab = window->tabBar()->hasTab(2);
        const bool made = CFuncWidgetManager::Instance()->existingFuncWidget(2) != nullptr;
        // Back to the state of the other tests before anything is compared.
        if (logic->isTouring())
            logic->stopTour();
        logic->setTourWidget(nullptr);
        window.reset();
        CFuncWidgetManager::Uninstance();
        logic->removeTourGroup(group.nGroupID);
        QVERIFY(login("admin", "admin"));
        if (user == "player")
            logic->removeUser("player");
        QVERIFY(loggedIn);
        QVERIFY(exposed);
        QCOMPARE(tours, started ? QStringList{"0, -1"} : QStringList());
        QCOMPARE(tab, started);
        QCOMPARE(made, started);
    }

    // Pages torn off one after the other: each window closes the tab of exactly the page it lost,
    // although the positions in its stack shift with every removal.
    void tornOffPagesCloseTheirOwnTabs()
    {
        auto window = mainWindow();
        for (int id : {6, 7, 8})
            window->onSelectedFuction(id);
        QCOMPARE(window->pageStack()->count(), 4);

        window->onDropWidget(window->functionInfo(7), 0);
        QVERIFY(!window->tabBar()->hasTab(7));
        QVERIFY(window->tabBar()->hasTab(6));
        QVERIFY(window->tabBar()->hasTab(8));

        window->onDropWidget(window->functionInfo(8), 0);
        QVERIFY(!window->tabBar()->hasTab(8));
        QVERIFY(window->tabBar()->hasTab(6));
        QCOMPARE(window->pageStack()->count(), 2);
        QCOMPARE(CFuncWidgetManager::Instance()->subKestoMainWidgetCount(), 2);

        QWidget* page8 = CFuncWidgetManager::Instance()->existingFuncWidget(8);
        QVERIFY(page8);
        auto* sub = qobject_cast<CKestoMainWidget*>(page8->window());
        QVERIFY(sub);
        QCOMPARE(sub->getCurrentWidgetType(), int(Kesto_SubMainWidget));
        QVERIFY(sub->tabBar()->hasTab(8));
        QCOMPARE(sub->pageStack()->currentWidget(), page8);

        // Opening the page again in the main window takes it back; the torn-off window keeps only
        // its home page.
        window->onSelectedFuction(8);
        QCOMPARE(page8->window(), static_cast<QWidget*>(window.get()));
        QVERIFY(window->tabBar()->hasTab(8));
        QVERIFY(!sub->tabBar()->hasTab(8));
        QCOMPARE(sub->tabBar()->tabCount(), 1);
        QCOMPARE(sub->pageStack()->currentWidget(), static_cast<QWidget*>(sub->homeWidget()));
    }

    // A torn-off window that is deleted takes its pages along: neither the registry nor the window
    // the page came from may hand the old page out again.
    void deletedTornOffWindowLeavesNoDanglingPages()
    {
        auto window = mainWindow();
        window->onSelectedFuction(9);
        QPointer<QWidget> page = window->pageStack()->currentWidget();
        QVERIFY(page);
        window->onDropWidget(window->functionInfo(9), 0);
        QVERIFY(page->window() != window.get());
        QCOMPARE(window->functionInfo(9).widget, page.data());

        QCOMPARE(CFuncWidgetManager::Instance()->closeAllSubKestoMainWidget(), 1);
        QVERIFY(page.isNull());
        QCOMPARE(window->functionInfo(9).widget, static_cast<QWidget*>(nullptr));
        QCOMPARE(CFuncWidgetManager::Instance()->existingFuncWidget(9), static_cast<QWidget*>(nullptr));

        window->onSelectedFuction(9);
        QWidget* fresh = window->pageStack()->currentWidget();
        QVERIFY(dynamic_cast<StandInPage*>(fresh));
        QVERIFY(window->tabBar()->hasTab(9));
        QCOMPARE(fresh->window(), static_cast<QWidget*>(window.get()));
    }

    // Closing the torn-off windows deletes only windows of that kind, but the list is emptied in
    // every case.
    void closeAllSubWindowsKeepsMainWindows()
    {
        auto window = mainWindow();
        QPointer<CKestoMainWidget> guard(window.get());
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        QCOMPARE(registry->addKestoMainWidget(window.get()), 1);
        QCOMPARE(registry->subKestoMainWidgetCount(), 1);
        QCOMPARE(registry->closeAllSubKestoMainWidget(), 1);
        QCOMPARE(registry->subKestoMainWidgetCount(), 0);
        QVERIFY(guard);
    }

    void closeAsksAndLogs()
    {
        auto window = mainWindow();
        window->show();
        m_nQuestions = 0;
        m_nAnswer = 1;
        QVERIFY(!window->close());
        QCOMPARE(m_nQuestions, 1);
        QVERIFY(window->isVisible());

        CFuncWidgetManager::Instance()->SetRealPlayWidgetShowed(2, true);
        m_nAnswer = 0;
        QVERIFY(window->close());
        QCOMPARE(m_nQuestions, 2);
        QVERIFY(CGlobalData::Instance()->IsRealWingetShowed(2));
        CFuncWidgetManager::Instance()->SetRealPlayWidgetShowed(2, false);

        const QString path = CSqlLogManager::Instance()->databasePath();
        QVERIFY(!path.isEmpty());
        int rows = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_kestomainwidget");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    QSqlQuery query(db);
                    query.exec("select count(*) from operateLogInfo where SubLogType = 2 and DeviceName = ''"
                               " and Info = '' and DeviceID = -1 and ChannelID = -1");
                    rows = query.next() ? query.value(0).toInt() : 0;
                    return rows == 1;
                }(),
                5000);
            db.close();
        }
        QSqlDatabase::removeDatabase("tst_kestomainwidget");
    }

    void tornOffWindowClosesWithoutQuestion()
    {
        auto window = mainWindow(Kesto_SubMainWidget);
        window->show();
        m_nQuestions = 0;
        QVERIFY(window->close());
        QCOMPARE(m_nQuestions, 0);
    }

    // Every main window, of either kind, leaves its size when it is destroyed: the last one
    // destroyed decides the size of the next start.
    void everyWindowSavesItsSize()
    {
        CMainIni::setLastSize(QSize(900, 700));
        {
            auto sub = mainWindow(Kesto_SubMainWidget);
            sub->setMinimumSize(0, 0);
            sub->resize(1011, 777);
        }
        QCOMPARE(CMainIni::lastSize(), QSize(1011, 777));
        {
            auto window = mainWindow();
            window->setMinimumSize(0, 0);
            window->resize(1200, 800);
        }
        QCOMPARE(CMainIni::lastSize(), QSize(1200, 800));
    }

    // Without the window system's frame the start-up's window is left only through the bar's own
    // buttons: they are shown and act on the window. A framed window (a torn-off one, or any with
    // the frame setting) leaves them to the window system.
    void windowButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hasFrame");
        QTest::addColumn<bool>("ownButtons");
        QTest::newRow("main window") << int(MainWidgetType_Main) << false << true;
        QTest::newRow("main window, framed by setting") << int(MainWidgetType_Main) << true << false;
        QTest::newRow("torn-off window") << int(Kesto_SubMainWidget) << false << false;
    }
    void windowButtons()
    {
        QFETCH(int, type);
        QFETCH(bool, hasFrame);
        QFETCH(bool, ownButtons);
        const bool framed = CMainIni::isHasFrame();
        CMainIni::setFrame(hasFrame);
        auto window = mainWindow(Kesto_MainWidgetType(type));
        CMainIni::setFrame(framed);
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWaitMs));
        QCOMPARE(window->windowFlags().testFlag(Qt::FramelessWindowHint), ownButtons);
        CMainTabBar* bar = window->tabBar();
        for (QToolButton* button : {bar->minButton(), bar->maxButton(), bar->closeButton()}) {
            QCOMPARE(button->isVisible(), ownButtons);
            if (ownButtons) // inside the bar, clear of each other and of the bar's row
                QVERIFY(bar->rect().contains(button->geometry()));
        }
        if (!ownButtons)
            return;
        QVERIFY(bar->minButton()->geometry().right() < bar->maxButton()->geometry().left());
        QVERIFY(bar->maxButton()->geometry().right() < bar->closeButton()->geometry().left());
        for (QWidget* child : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child != bar->minButton() && child != bar->maxButton()
                && child != bar->closeButton())
                QVERIFY2(!child->geometry().intersects(bar->minButton()->geometry()),
                         qPrintable(child->objectName()));

        QTest::mouseClick(bar->maxButton(), Qt::LeftButton);
        QVERIFY(bar->isMaximized());
        QTest::mouseClick(bar->maxButton(), Qt::LeftButton);
        QVERIFY(!bar->isMaximized());
        QTest::mouseClick(bar->minButton(), Qt::LeftButton);
        QTRY_VERIFY(window->isMinimized());
        window->showNormal();
        m_nQuestions = 0;
        m_nAnswer = 0;
        QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
        QCOMPARE(m_nQuestions, 1);
        QTRY_VERIFY(!window->isVisible());
    }

    // "Config" in a device tree's menu: the active main window opens the device configuration
    // page bound to that device; another window ignores the request.
    void configOpensTheDevice()
    {
        const long dvr = CGlobalLogic::Instance()->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "",
                                                             "Config DVR", 0, 4, 0, 0);
        QVERIFY(dvr > 0);
        // The tree offers a device to configure once its row shows it online.
        QTRY_VERIFY_WITH_TIMEOUT(CModelManager::Instance()->findDeviceItem(ModelType_DeviceTree, dvr) &&
                                     CModelManager::Instance()
                                             ->findDeviceItem(ModelType_DeviceTree, dvr)
                                             ->data(CModelManager::Role_Online)
                                             .toInt() >= 1,
                                 10000);
        auto other = mainWindow(Kesto_SubMainWidget);
        auto window = mainWindow();
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWaitMs));
        QApplication::setActiveWindow(window.get());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window.get()));

        // Without the configuration right nothing opens and the device is not read.
        QVERIFY(login("viewer", "viewer1"));
        FancyMessageBox::Instance()->setText(QString());
        emit CGlobalLogic::Instance()->config(dvr);
        QCOMPARE(toast(), QString("No Power!"));
        QVERIFY(!window->tabBar()->hasTab(FunctionWidget_DeviceConfig));
        QVERIFY(!CFuncWidgetManager::Instance()->existingFuncWidget(FunctionWidget_DeviceConfig));
        QVERIFY(login("admin", "admin"));

        emit CGlobalLogic::Instance()->config(dvr);
        QVERIFY(window->tabBar()->hasTab(FunctionWidget_DeviceConfig));
        QVERIFY(!other->tabBar()->hasTab(FunctionWidget_DeviceConfig));
        auto* page = qobject_cast<CDeviceConfigWidget*>(
            CFuncWidgetManager::Instance()->existingFuncWidget(FunctionWidget_DeviceConfig));
        QVERIFY(page);
        QCOMPARE(window->pageStack()->currentWidget(), static_cast<QWidget*>(page));
        QTRY_COMPARE(page->currentDeviceID(), dvr);
        QCOMPARE(page->currentChannel(), -1);
        CGlobalLogic::Instance()->removeDevice(dvr);
    }

    void showWndStatus()
    {
        auto window = mainWindow();
        window->showWndStatus(Qt::WindowMaximized);
        QVERIFY(window->isVisible());
        QVERIFY(window->tabBar()->isMaximized());
        QVERIFY(window->tabBar()->maxButton()->isChecked());
        auto normal = mainWindow();
        normal->showWndStatus(0);
        QVERIFY(normal->isVisible());
        QVERIFY(!normal->tabBar()->isMaximized());
    }

    void frameHitTest_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("edge");
        // The window is 400 x 300 at (100, 50).
        QTest::newRow("left edge") << QPoint(0, 150) << int(CKestoMainBackWidget::RegionLeft) << 2;
        QTest::newRow("top-left") << QPoint(0, 0) << int(CKestoMainBackWidget::RegionTopLeft) << 4;
        QTest::newRow("last column") << QPoint(399, 150) << int(CKestoMainBackWidget::RegionNone) << 3;
        QTest::newRow("last row") << QPoint(200, 299) << int(CKestoMainBackWidget::RegionNone) << 1;
        QTest::newRow("right line") << QPoint(400, 150) << int(CKestoMainBackWidget::RegionRight) << 8;
        QTest::newRow("bottom-right") << QPoint(400, 300) << int(CKestoMainBackWidget::RegionBottomRight) << 8;
        QTest::newRow("inside") << QPoint(200, 150) << int(CKestoMainBackWidget::RegionNone) << 8;
        QTest::newRow("near bottom-left") << QPoint(3, 297) << int(CKestoMainBackWidget::RegionNone) << 5;
    }
    void frameHitTest()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, region);
        QFETCH(int, edge);
        auto window = mainWindow(Kesto_SubMainWidget);
        window->setMinimumSize(0, 0);
        window->setGeometry(100, 50, 400, 300);
        QCOMPARE(window->IsInRegularRect(pos), region);
        QCOMPARE(window->region(window->mapToGlobal(pos)), edge);
    }

    // Dragging an edge or corner with the left button resizes the window step by step from the
    // last accepted pointer position; the left edge stops before the frame's minimum width, and
    // the top edge and corners change nothing. Moves after the release only follow the cursor.
    void edgeDrag_data()
    {
        QTest::addColumn<QPoint>("press");         // window position, reached first by a plain move
        QTest::addColumn<QList<QPoint>>("moves");  // global offsets from the press, one step each
        QTest::addColumn<QRect>("expected");       // offsets to the start geometry: dx, dy, dw, dh
        QTest::addColumn<bool>("dragging");
        const QList<QPoint> none;
        // The window starts 100 pixels wider and taller than the frame's minimum size.
        QTest::newRow("left edge, in")
            << QPoint(0, 150) << QList<QPoint>{{60, 0}} << QRect(60, 0, -60, 0) << true;
        QTest::newRow("left edge, stops before the minimum, goes on from the last accepted place")
            << QPoint(0, 150) << QList<QPoint>{{60, 0}, {160, 0}, {90, 0}} << QRect(90, 0, -90, 0) << true;
        QTest::newRow("left edge, exactly the minimum is refused")
            << QPoint(0, 150) << QList<QPoint>{{100, 0}} << QRect(0, 0, 0, 0) << true;
        QTest::newRow("left edge, one short of the minimum")
            << QPoint(0, 150) << QList<QPoint>{{99, 0}} << QRect(99, 0, -99, 0) << true;
        QTest::newRow("right edge grows") << QPoint(-1, 150) << QList<QPoint>{{25, 40}} << QRect(0, 0, 25, 0)
                                          << true;
        QTest::newRow("bottom edge") << QPoint(150, -1) << QList<QPoint>{{30, 20}, {0, -50}} << QRect(0, 0, 0, -50)
                                     << true;
        QTest::newRow("bottom-right corner") << QPoint(-1, -1) << QList<QPoint>{{20, 10}} << QRect(0, 0, 20, 10)
                                             << true;
        QTest::newRow("bottom-left corner") << QPoint(0, -1) << QList<QPoint>{{-10, 15}}
                                            << QRect(-10, 0, 10, 15) << true;
        QTest::newRow("top edge changes nothing") << QPoint(150, 0) << QList<QPoint>{{0, -30}} << QRect() << true;
        QTest::newRow("top-right corner changes nothing")
            << QPoint(-1, 0) << QList<QPoint>{{15, -15}} << QRect() << true;
        QTest::newRow("press inside starts no drag")
            << QPoint(150, 150) << QList<QPoint>{{40, 40}} << QRect() << false;
    }

    void edgeDrag()
    {
        QFETCH(QPoint, press);
        QFETCH(QList<QPoint>, moves);
        QFETCH(QRect, expected);
        QFETCH(bool, dragging);
        auto window = mainWindow(Kesto_SubMainWidget);
        window->setMinimumSize(0, 0);
        const QSize least = CMainIni::minimizeSize();
        const QRect start(100, 50, least.width() + 100, least.height() + 100);
        window->setGeometry(start);
        // -1 stands for the right or bottom line, which lies just outside the last pixel.
        const QPoint at(press.x() < 0 ? start.width() : press.x(), press.y() < 0 ? start.height() : press.y());
        auto send = [&window](QEvent::Type type, QPoint local, QPoint global, Qt::MouseButtons buttons) {
            QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &event);
        };
        const QPoint global = start.topLeft() + at;
        send(QEvent::MouseMove, at, global, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, global, Qt::LeftButton);
        QCOMPARE(window->isResizing(), dragging);
        for (const QPoint& step : moves)
            send(QEvent::MouseMove, at + step, global + step, Qt::LeftButton);
        const QRect want(start.x() + expected.x(), start.y() + expected.y(), start.width() + expected.width(),
                         start.height() + expected.height());
        QCOMPARE(window->geometry(), want);
        send(QEvent::MouseButtonRelease, at + moves.last(), global + moves.last(), Qt::NoButton);
        QVERIFY(!window->isResizing());
        // Without the button the pointer only changes the cursor.
        send(QEvent::MouseMove, QPoint(0, 100), window->geometry().topLeft() + QPoint(0, 100), Qt::NoButton);
        QCOMPARE(window->currentRegion(), int(CKestoMainBackWidget::RegionLeft));
        QCOMPARE(window->cursor().shape(), Qt::SizeHorCursor);
        send(QEvent::MouseMove, QPoint(40, 100), window->geometry().topLeft() + QPoint(40, 100), Qt::NoButton);
        QCOMPARE(window->geometry(), want);
    }

    // Without the system frame the window is masked to a rectangle with arcs of the configured
    // radius at its corners; with GUI/hasframe it keeps no mask.
    void windowMask_data()
    {
        QTest::addColumn<bool>("hasFrame");
        QTest::addColumn<int>("radius");
        QTest::addColumn<bool>("cornerShown"); // the pixel (5, 5) and its mirror at each corner
        QTest::newRow("frameless, radius 10") << false << 10 << true;
        QTest::newRow("frameless, radius 30") << false << 30 << false;
        QTest::newRow("system frame") << true << 30 << true;
    }

    void windowMask()
    {
        QFETCH(bool, hasFrame);
        QFETCH(int, radius);
        QFETCH(bool, cornerShown);
        const bool framed = CMainIni::isHasFrame();
        const int arc = CMainIni::_guiKestoMainWidgetArcR;
        CMainIni::setFrame(hasFrame);
        CMainIni::_guiKestoMainWidgetArcR = radius;
        auto window = mainWindow();
        window->setMinimumSize(0, 0);
        window->resize(400, 300);
        QResizeEvent resized(QSize(400, 300), QSize(390, 290));
        QCoreApplication::sendEvent(window.get(), &resized);
        CMainIni::setFrame(framed);
        CMainIni::_guiKestoMainWidgetArcR = arc;

        const QRegion mask = window->mask();
        QCOMPARE(mask.isEmpty(), hasFrame);
        if (hasFrame)
            return;
        for (const QPoint& corner : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 299), QPoint(399, 299)})
            QVERIFY(!mask.contains(corner));
        for (const QPoint& near : {QPoint(5, 5), QPoint(394, 5), QPoint(5, 294), QPoint(394, 294)})
            QCOMPARE(mask.contains(near), cornerShown);
        for (const QPoint& inside : {QPoint(200, 150), QPoint(radius, radius), QPoint(200, 1), QPoint(1, 150)})
            QVERIFY(mask.contains(inside));
    }
};

KESTO_TEST(TestKestoMainWidget)
#include "tst_kestomainwidget.moc"
