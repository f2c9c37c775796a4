// The pages of the screenshot program. A new page adds one row to the table at the end of this
// file: a name, what it shows, and a function that builds the page against the simulated site and
// saves it with ShotRun::save (widgets) or ShotRun::saveScreen (OpenGL windows).
#include "shotrun.h"

#include "core/cseams.h"

#include "NetDetect/cnetdetectdialog.h"
#include "NetDetect/cnetlostconetlogdetail.h"
#include "NetDetect/cnetlostconetloginfo.h"
#include "NetDetect/cnettrafficdatawidget.h"
#include "NetDetect/cnettrafficdetection.h"
#include "NetDetect/cstreamdatawidget.h"
#include "NetDetect/cstreamstatistics.h"
#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/cpointtourdialog.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/cvideownd.h"
#include "core/csqllogmanager.h"
#include "widgets/cbuttonpanel.h"
#include "deviceconfig/accounts/cusermanagerconfig.h"
#include "deviceconfig/accounts/cusermanagersafequestion.h"
#include "core/cgloballogic.h"
#include "deviceconfig/channels/caibox.h"
#include "deviceconfig/channels/caiboxconfigdlg.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "log/cloginfoclient.h"
#include "log/cloginfodevice.h"
#include "log/cloginfowidget.h"
#include "log/clogstorage.h"
#include "deviceconfig/frame/cdiskconfig.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "models/cmodelmanager.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybackwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/chomewidget.h"
#include "shell/ckestomainwidget.h"
#include "shell/clogindlg.h"
#include "shell/cwizarddlg.h"
#include "widgets/cwaitingwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QTableWidget>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QPushButton>
#include "TavuTestControl.h"
#include <QGuiApplication>
#include <QScreen>
#include <QStandardItem>
#include <QTableView>
#include <QToolButton>

#include <cstring>

namespace {

// The dialog is shown with show() rather than run modally, so control comes straight back here to
// take the picture. It has no parent and lives on the stack, which removes it when the function
// returns.
bool shootLogin(ShotRun& run)
{
    CLoginDlg login(nullptr);
    login.show();
    ShotRun::pause(500);
    return run.save(&login, QStringLiteral("login"));
}

// Builds a main window of its own, apart from the one run.mainWindow() gives, and takes it twice:
// plain, and with pending alarms. True means that both pictures were saved.
bool shootHome(ShotRun& run)
{
    CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
    window.setWindowTitle(QCoreApplication::applicationName());
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    // The 1500 ms pause that follows comes before the first picture because saveScreen copies the
    // area the window covers, so the window must already be drawn there.
    window.show();
    ShotRun::pause(1500);
    bool saved = run.saveScreen(window.frameGeometry(), QStringLiteral("home"));
    // Alarms waiting to be treated: the tab bar's alarm tip with its count on the badge (-alarms).
    emit CModelManager::Instance()->updateUnprocessedAlarmNum(128, 107);
    ShotRun::pause(500);
    // saveScreen stands to the left of &&, so the second picture is taken even when the first one
    // failed. With saved false from "home", "home-alarms" is still attempted and the result stays
    // false. Turning the operands round would skip it.
    saved = run.saveScreen(window.frameGeometry(), QStringLiteral("home-alarms")) && saved;
    // The counts were sent through the shared model manager, whose signal reaches every connected
    // receiver and not just this window. Sending zeros takes the badge back before other pages are
    // shot.
    emit CModelManager::Instance()->updateUnprocessedAlarmNum(0, 0);
    return saved;
}

// Four channels of the recorder playing in a 4-split, as four double clicks in the device tree do.
bool shootLiveView(ShotRun& run)
{
    // Second argument aside, the page is built without a parent and sized to the whole primary
    // screen, because the picture below is cut from the screen by the page's frame.
    CRealPlayWidget page(nullptr, 0);
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.show();
    ShotRun::pause(500);
    // Each turn starts one channel, 0 to 3, of the recorder. The calls go to the page's own slot,
    // so no device tree has to be clicked.
    for (int channel = 0; channel < 4; ++channel)
        page.onRealPlay(run.recorder(), channel, 1, 0);
    // The streams start after the calls return; without this wait the picture would risk showing
    // windows with no video yet.
    ShotRun::pause(3000);
    const bool saved = run.saveScreen(page.frameGeometry(), QStringLiteral("liveview"));
    // The result is already held in saved, so the videos can be closed now. They are closed while
    // the page still exists, and the pause leaves time for that to finish before the page is
    // destroyed on return.
    page.displayWidget()->closeAllVideo();
    ShotRun::pause(300);
    return saved;
}

// A four-window live grid over the screen with the PTZ panel opened from its PTZ button.
static CPtzCtrlPanel* shotOpenPtzPanel(CVideoWnd& manager)
{
    // The windows are initialised before the split is chosen and the widget is shown, and the PTZ
    // button's slot is called last, on a visible grid. The caller owns the manager and must keep
    // it alive for as long as it uses the returned panel.
    manager.Init(WND_TYPE_MONITOR, 64, 6);
    manager.SetShowWndNum(4);
    manager.setGeometry(QGuiApplication::primaryScreen()->geometry());
    manager.show();
    ShotRun::pause(300);
    manager.slot_PtzBtnClicked();
    // The pointer is passed on unchecked, so both callers test it for null before they use it.
    return manager.ptzPanel();
}

// The PTZ panel as the PTZ button of a live window opens it.
bool shootPtz(ShotRun& run)
{
    CVideoWnd manager;
    CPtzCtrlPanel* panel = shotOpenPtzPanel(manager);
    ShotRun::pause(800);
    // A panel that was created but is not on the screen counts as a failure too: saveScreen would
    // otherwise save whatever lies in that area and report success.
    if (!panel || !panel->isVisible())
        return false;
    // Widens the area by 20 pixels on each side, so that a strip of the live window shows around
    // the panel. A panel frame of 300 by 400 gives a picture of 340 by 440.
    return run.saveScreen(panel->frameGeometry().adjusted(-20, -20, 20, 20), QStringLiteral("ptz"));
}

// The PTZ panel's cruise dialog as its "Set Tour" button opens it (shown without the modal run).
bool shootPtzCruise(ShotRun& run)
{
    CVideoWnd manager;
    CPtzCtrlPanel* panel = shotOpenPtzPanel(manager);
    // The dialog is looked up among the panel's children, not created here. A null panel also ends
    // up as a null dialog, so the one test below covers both cases.
    CPointTourDialog* dialog = panel ? panel->findChild<CPointTourDialog*>() : nullptr;
    if (!dialog)
        return false;
    // The dialog is filled before it is shown, and show() is used because a modal run would not
    // return until somebody closed it.
    dialog->initDlg(1);
    dialog->show();
    ShotRun::pause(800);
    // The smallest rectangle that holds both windows, with a 20 pixel margin. If the panel spans x
    // from 0 to 300 and the dialog from 250 to 700, the picture runs from -20 to 720, wherever the
    // two overlap.
    const QRect area = panel->frameGeometry().united(dialog->frameGeometry()).adjusted(-20, -20, 20, 20);
    const bool saved = run.saveScreen(area, QStringLiteral("ptzcruise"));
    // Hidden before the return, where the local manager is destroyed.
    dialog->hide();
    return saved;
}

// Yesterday's recordings of four channels on the time line, the first one playing.
bool shootPlayback(ShotRun& run)
{
    CPlaybackWidget page(nullptr, 256);
    page.setWindowTitle(QStringLiteral("Playback"));
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.show();
    ShotRun::pause(500);
    for (int channel = 0; channel < 4; ++channel) {
        // Ticks the channel in the shared check tree that the search takes its channels from. A
        // channel without an item is passed over, and the search goes on with the others.
        if (QStandardItem* item = CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree,
                                                                            run.recorder(), channel, 2))
            item->setCheckState(Qt::Checked);
    }
    page.toolBar()->setModeIndex(1);
    // The previous day is used because it is complete: the range set below, 00:00:00 to 23:59:59,
    // holds no time that is still to come. addDays also steps correctly over the ends of months
    // and years.
    const QDate day = QDate::currentDate().addDays(-1);
    page.deviceSearch()->beginEdit()->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    page.deviceSearch()->endEdit()->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    bool ended = false;
    // Connected before the button is pressed, so that a search which finishes at once is not
    // missed. A signal with true sets ended to false and one with false sets it to true, which
    // means the flag follows the latest state.
    QObject::connect(&page, &CPlaybackWidget::searchStateChanged, [&](bool searching) { ended = !searching; });
    page.deviceSearch()->searchButton()->click();
    // Returns as soon as the search has ended, or after 10 seconds. The outcome is not tested, so
    // after a timeout the picture is still taken with whatever the time line holds.
    ShotRun::waitFor([&] { return ended; }, 10000);
    ShotRun::pause(500);
    // Has to come after the search, since it plays from the time panel that the search fills. The
    // 3 seconds after it give the video time to appear.
    page.timePanel()->onPlayRecord(0);
    ShotRun::pause(3000);
    const bool saved = run.saveScreen(page.frameGeometry(), QStringLiteral("playback"));
    // Playback is stopped while the page still exists; the value is the one the page was
    // constructed with. The pause lets the stop take effect before the page is destroyed.
    page.timePanel()->StopPlayback(256);
    ShotRun::pause(300);
    return saved;
}

// Takes the page from the registry by its function id instead of constructing one, so the page is
// not this function's to delete. The registry may give null, which fails the shot.
bool shootDeviceManager(ShotRun& run)
{
    QWidget* page = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceManager);
    if (!page)
        return false;
    // The page is shown by itself here, outside the main window, so nothing else gives it a size.
    page->resize(1400, 860);
    page->show();
    ShotRun::pause(800);
    return run.save(page, QStringLiteral("devicemanager"));
}

// The first-run wizard over the main window, its question before adding devices and its countdown.
bool shootWizard(ShotRun& run)
{
    CKestoMainWidget* window = run.mainWindow();
    CWizardDlg wizard(window);
    wizard.show();
    ShotRun::pause(500);
    bool saved = run.saveScreen(QRect(), QStringLiteral("wizard"));
    // The question is a modal box: it is taken, then answered "No", from the event loop it runs.
    bool asked = false;
    // The timer has to be started before onNext(), because that call does not return while the
    // question is open. The lambda then fires 800 ms later from the box's own event loop and
    // writes its findings into saved and asked, which it holds by reference.
    QTimer::singleShot(800, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // The wizard can itself be the active modal widget, so only a different one counts as the
        // question.
        asked = box && box != &wizard;
        saved = run.saveScreen(QRect(), QStringLiteral("wizard-question")) && saved;
        if (!box)
            return;
        // Returns right after the click: answering closes the box, so the loop must not go on to
        // its other buttons. The text has to match "No" exactly.
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->text() == QLatin1String("No"))
                return button->click();
        // Reached when no button reads "No". The box still has to go, or onNext() below would
        // never return.
        box->close();
    });
    // Blocks until the timer's lambda has answered or closed the question.
    wizard.onNext();
    ShotRun::pause(300);
    // The countdown as the wizard shows it after a "Yes" (without running its modal loop).
    CWaitingWidget* waiting = wizard.countdown();
    waiting->show();
    waiting->start();
    ShotRun::pause(1200);
    saved = run.saveScreen(QRect(), QStringLiteral("wizard-waiting")) && saved;
    // The countdown is stopped before it is hidden, so that it does not run on to its end unseen.
    waiting->stop();
    waiting->hide();
    // The asked flag is needed besides saved, because a picture of the screen can be saved
    // perfectly well with no question on it.
    return saved && asked;
}

// The device configuration frame bound to the recorder, showing its function panel.
bool shootConfigPanel(ShotRun& run)
{
    CDeviceConfigWidget* frame = run.configFrame();
    // The && keeps save from being called with a null frame.
    return frame && run.save(frame, QStringLiteral("config"));
}

// A configuration page of a function in the frame, after it read its record from the recorder.
std::function<bool(ShotRun&)> configPage(const char* name, int nFunction,
                                         std::function<void(QWidget*)> prepare = nullptr)
{
    // Only builds the function; nothing is opened until a caller runs it with a ShotRun. The name
    // is captured as a bare pointer, so it must outlive the page table, as the string literals in
    // the table do. The page number and the optional step are captured by value.
    return [name, nFunction, prepare](ShotRun& run) {
        CDeviceConfigWidget* frame = run.configFrame();
        if (!frame)
            return false;
        frame->onFunctionSelected(nFunction);
        QWidget* page = frame->page(nFunction);
        ShotRun::pause(800);
        if (!page)
            return false;
        // The optional step runs after the 800 ms wait, so that it works on a page that has had
        // time to read its record; a record arriving later could undo its changes. The second
        // pause lets those changes be drawn before the picture.
        if (prepare) {
            prepare(page);
            ShotRun::pause(300);
        }
        const bool saved = run.save(frame, QString::fromLatin1(name));
        // The frame is shared by all pages made this way, so it is put back to its function panel
        // for the next one.
        frame->onReturnMainPanel();
        return saved;
    };
}

// The disk page with the second disk selected, so that its partition figures show.
void selectSecondDisk(QWidget* page)
{
    // A page of another type, or a recorder with fewer than two disks, leaves the page as it is.
    // configPage still takes the picture, only without a selected second disk.
    auto* disk = qobject_cast<CDiskConfig*>(page);
    if (!disk || disk->model()->rowCount() < 2)
        return;
    // Row 1 is the second disk. The click handler is called directly because selecting a row from
    // code does not emit the view's clicked signal; selectRow below only adds the highlight.
    disk->onClickedTableViewDisk(disk->model()->index(1, 0));
    if (auto* table = disk->findChild<QTableView*>(QStringLiteral("tableViewDisk")))
        table->selectRow(1);
}

// Operations of the last hour, as the client writes them while it is used.
void writeOperations(long lDeviceID)
{
    // The two arrays run in parallel and share the index i % 13, so they must both keep 13
    // entries, and the 13 below must change with them. For example i = 3 gives kind 7 with "Sub",
    // and i = 13 starts again with kind 1 and an empty text.
    const int kinds[] = {1, 5, 6, 7, 8, 9, 10, 16, 17, 18, 20, 21, 2};
    const char* infos[] = {"", "Main", "Main", "Sub", "Sub", "Local Playback", "Local Playback", "", "", "Office",
                           "Office", "", ""};
    // Forty entries, 75 seconds apart, stay inside the past hour: the last one lies 39 * 75 = 2925
    // seconds after the start, which is 675 seconds before now. None is dated in the future, where
    // a search ending now would miss it.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < 40; ++i) {
        tagTavu_LogInfo e;
        // Clears the whole record first, so that fields not set below, and the rest of the text
        // buffers, hold no leftover stack contents.
        std::memset(&e, 0, sizeof e);
        const QDateTime t = start.addSecs(i * 75);
        e.nSubLogType = kinds[i % 13];
        // The date is taken from each entry's own time and not from today, since shortly after
        // midnight part of the hour belongs to the day before.
        e.nYear = t.date().year();
        e.nMonth = t.date().month();
        e.nDay = t.date().day();
        e.nHour = t.time().hour();
        e.nMinute = t.time().minute();
        e.nSecond = t.time().second();
        // Kinds 1 and 2 are written without a device, the others with the one passed in.
        e.lDeviceID = e.nSubLogType == 1 || e.nSubLogType == 2 ? 0 : lDeviceID;
        // A channel is given only to entries that have a device and a kind below 18; the rest get
        // -1. So i = 1 (kind 5) gets channel 1, i = 9 (kind 18) keeps its device but gets -1, and
        // i = 0 (kind 1) has neither. This depends on lDeviceID having been set on the line
        // before.
        e.nChannel = e.lDeviceID > 0 && e.nSubLogType < 18 ? i % 4 : -1;
        e.nReserved = -1;
        std::strcpy(e.szUserName, "admin");
        std::strcpy(e.szInfo, infos[i % 13]);
        CSqlLogManager::Instance()->writeLog(e);
    }
}

// The log page opened through its home-page tile: the client tab after a search, the device tab
// after a search of the recorder's log, and the log storage dialog its "Set" button opens.
bool shootLog(ShotRun& run)
{
    // The entries are written before the page is opened and searched, so that the client tab has
    // something to list. Every call adds another 40 to the log.
    writeOperations(run.recorder());
    ShotRun::pause(500);
    auto* page = qobject_cast<CLogInfoWidget*>(run.openFunctionTile(FunctionWidget_Log));
    if (!page)
        return false;
    // The page sits inside the main window after its tile was pressed, so the pictures are of that
    // window and include the frame around the page.
    QWidget& window = *run.mainWindow();
    page->clientTab()->searchButton()->click();
    ShotRun::pause(300);
    bool ok = run.save(&window, QStringLiteral("log-client"));

    page->tabWidget()->setCurrentIndex(1);
    ShotRun::pause(500);
    CLogInfoDevice* device = page->deviceTab();
    // Only the start is moved, to midnight at the beginning of yesterday; the end stays as the tab
    // has set it.
    device->beginEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
    device->searchButton()->click();
    ShotRun::pause(1000);
    // As with the client tab's picture, a failure is remembered in ok but does not stop the later
    // shots.
    ok = run.save(&window, QStringLiteral("log-device")) && ok;

    // "Set" opens the storage dialog once the device answers; it is taken inside its modal loop.
    bool dialogShot = false;
    // Started before the button is pressed, since the dialog may hold up click() in its modal
    // loop. The lambda runs inside that loop and closes the dialog, which lets click() return. If
    // the dialog is not visible by then, dialogShot stays false and the shot fails.
    QTimer::singleShot(1500, [&] {
        CLogStorage* dialog = device->storageDialog();
        if (dialog->isVisible()) {
            dialogShot = run.save(dialog, QStringLiteral("log-storage"));
            dialog->close();
        }
    });
    if (!device->setButton()->isVisible())
        return false;
    device->setButton()->click();
    // Longer than the timer's 1500 ms on purpose of the order: if click() returned at once, the
    // timer still comes due before dialogShot is read.
    ShotRun::pause(2000);
    return ok && dialogShot;
}


// A tab of the network container, selected as the operator does; it reads its record on show.
// Any tab container's tab of the given order.
std::function<void(QWidget*)> containerTab(int nOrder)
{
    // Made for use as the prepare step of configPage. The order number is what the container's
    // page() understands and need not be the position on the tab bar, which is why the tab is
    // selected by its widget and not by an index. With a wrong container type or an unknown order
    // the current tab simply stays.
    return [nOrder](QWidget* shown) {
        auto* container = qobject_cast<CConfigTabContainer*>(shown);
        QWidget* page = container ? container->page(nOrder) : nullptr;
        if (!page)
            return;
        container->tabWidget()->setCurrentWidget(page);
        ShotRun::pause(800);
    };
}

// Does for the network container what containerTab does for the others, with an optional further
// step. That step receives the tab's own page, not the container, so its child searches cannot hit
// widgets of other tabs.
std::function<void(QWidget*)> networkTab(int nOrder, std::function<void(QWidget*)> then = nullptr)
{
    return [nOrder, then](QWidget* container) {
        auto* network = qobject_cast<CNetworkConfig*>(container);
        QWidget* page = network ? network->page(nOrder) : nullptr;
        if (!page)
            return;
        network->tabWidget()->setCurrentWidget(page);
        ShotRun::pause(800);
        // A nullptr argument makes an empty std::function, which tests false here. The step runs
        // after the 800 ms wait, so the tab has had time to read its record.
        if (then)
            then(page);
    };
}

// The DDNS tab of a device that names no service: the free registration of a domain, answered by the
// simulated service, and the status the device reads back.
bool shootDDNSFree(ShotRun& run)
{
    // Called only to find out whether there is a frame; configPage asks for it again itself.
    if (!run.configFrame())
        return false;
    // An all-zero record stands for a device that names no service. It replaces the recorder's
    // DDNS settings and is not undone here, so the picture of the named services (config-net-ddns)
    // has to be taken before this one, and its row must stay ahead in the table.
    tagTavu_NetDDNSConfig none;
    std::memset(&none, 0, sizeof none);
    CGlobalLogic::Instance()->saveDeviceConfig(run.recorder(), -1, Tavu_Cfg_NetDDNS, reinterpret_cast<char*>(&none),
                                               int(sizeof none));
    // The write has to be finished before the page opens, or the tab could still read the old
    // settings.
    TavuTest_WaitIdle(3000);
    // configPage returns a function, and the (run) at the end of the statement calls it at once.
    // The lambda is the step networkTab runs on the DDNS tab, so the form is filled in after the
    // tab was read and before the picture.
    return configPage("config-net-ddns-free", ConfigFunction_Network, networkTab(7, [](QWidget* page) {
               page->findChild<QCheckBox*>(QStringLiteral("checkBoxEnable"))->setChecked(true);
               page->findChild<QLineEdit*>(QStringLiteral("lineEditDomain"))->setText(QStringLiteral("frontdesk24"));
               // The button is found by its exact text, capitals included, so a change of the
               // label in the tab has to be repeated here.
               for (QToolButton* button : page->findChildren<QToolButton*>())
                   if (button->text() == QLatin1String("APPly"))
                       button->click();
               // Gives the registration and the status read back time to arrive; configPage waits
               // only another 300 ms before it saves.
               ShotRun::pause(1500);
           }))(run);
}

// The Wi-Fi tab after a search: the networks the device sees.
void searchWifi(QWidget* page)
{
    // Works on the tab's page alone, as networkTab passes it in, and again depends on the exact
    // button text.
    for (QToolButton* button : page->findChildren<QToolButton*>()) {
        if (button->text() == QLatin1String("Search"))
            button->click();
    }
    // The results arrive after the click, so the list needs this time to fill.
    ShotRun::pause(1000);
}
// The Net Detect dialog of the recorder on one of its pages, chosen with the dialog's selector
// buttons; the streams of the ping and traffic pages run faster so that the picture fills sooner.
std::function<bool(ShotRun&)> netDetectPage(const char* name, int nPage)
{
    return [name, nPage](ShotRun& run) {
        // This setting belongs to the simulated library and not to the dialog, so it is set before
        // the dialog starts any stream and reset at the end. There is no return in between; one
        // added there would leave the faster rate on for later pages.
        TavuTest_SetUploadInterval(150);
        CNetDetectDialog dialog(nullptr);
        dialog.initDlg(run.recorder());
        dialog.show();
        ShotRun::pause(800);
        dialog.onButtonClicked(nPage);
        // Of the three pages only the ping page needs a button pressed before it shows data. The
        // button is found by its object name, and without it the picture is still taken.
        if (nPage == 1) {
            auto* ping = dialog.page(1);
            if (auto* start = ping->findChild<QPushButton*>(QStringLiteral("CommonToolButton")))
                start->click();
        }
        // The log page (0) is a list and is ready soon; ping and traffic collect values over time
        // and get 6 seconds to fill.
        ShotRun::pause(nPage == 0 ? 800 : 6000);
        const bool saved = run.saveScreen(dialog.frameGeometry(), QString::fromLatin1(name));
        // Clears the dialog while it still exists, with a pause before the upload rate is reset
        // and the dialog is destroyed.
        dialog.clearData();
        ShotRun::pause(300);
        TavuTest_SetUploadInterval(0);
        return saved;
    };
}

// The drops of the recorder's first channel, as its Detail button opens them, with the list shown.
bool shootNetDetectDetail(ShotRun& run)
{
    // This page is never shown; it only fetches the log. The device is set first, then the read is
    // started, and after the wait its record is handed to the detail window. Being declared first,
    // it is destroyed after the detail window that was given its record.
    CNetLostConetLogInfo page;
    page.updateDevID(run.recorder());
    page.onCurrentIndex();
    ShotRun::pause(800);
    CNetLostConetLogDetail detail(nullptr);
    detail.initDlg(page.record(), 0, run.recorder());
    // Opens the list before the window is shown, so that the frame measured for the picture
    // already has its final size.
    detail.onDetail();
    detail.show();
    ShotRun::pause(600);
    return run.saveScreen(detail.frameGeometry(), QStringLiteral("netdetect-detail"));
}

// The bit rates of the recorder's channels, then the curve of channel 1 after a few seconds.
bool shootStreamStatistics(ShotRun& run)
{
    CStreamStatistics dialog(nullptr);
    dialog.show();
    dialog.initDlg(run.recorder());
    // The rates are measured over time, so an immediate picture would have little to show.
    ShotRun::pause(2500);
    bool saved = run.saveScreen(dialog.frameGeometry(), QStringLiteral("streamstatistics"));
    dialog.tabWidget()->setCurrentIndex(1);
    // The curve grows by one stretch after another, hence the longer wait here than for the table
    // of rates.
    ShotRun::pause(8000);
    saved = run.saveScreen(dialog.frameGeometry(), QStringLiteral("streamstatistics-chart")) && saved;
    // Called before the local dialog is destroyed, after both pictures are done.
    dialog.clearData();
    dialog.hide();
    ShotRun::pause(300);
    return saved;
}

// A window the accounts page opens from one of its buttons: the page reads the recorder's accounts,
// the button is pressed, and the dialog it runs (or the window it shows) is saved as it appears.
std::function<bool(ShotRun&)> accountWindow(const char* name, const char* title, const char* button)
{
    // The title is the text of the button to press. The last parameter is no button text but a
    // marker: "safe" selects the window that is shown without a modal run, and the other rows pass
    // an empty string. All three are captured as pointers and must be long-lived literals.
    return [name, title, button](ShotRun& run) {
        CDeviceConfigWidget* frame = run.configFrame();
        if (!frame)
            return false;
        frame->onFunctionSelected(ConfigFunction_UserManager);
        auto* page = qobject_cast<CUserManagerConfig*>(frame->page(ConfigFunction_UserManager));
        ShotRun::pause(800);
        if (!page)
            return false;
        bool saved = false;
        // The seam is shared by the whole program and its replacement refers to local variables
        // here, so the previous function is kept and put back before this one returns.
        const auto runDialog = CSeams::get().runDialog;
        // Takes the place of the dialog's modal run. It returns 0, the value of QDialog::Rejected,
        // so the page sees a cancelled dialog and the add, modify and delete windows can be
        // pictured without changing the recorder's accounts.
        CSeams::get().runDialog = [&](QDialog* dialog) {
            dialog->show();
            ShotRun::pause(400);
            saved = run.save(dialog, QString::fromLatin1(name));
            dialog->hide();
            return 0;
        };
        // click() runs the page's handler before it returns, so the replacement is still in place
        // when the dialog comes up. If no visible button has the title, nothing is saved and the
        // result stays false.
        for (QToolButton* b : page->findChildren<QToolButton*>())
            if (b->text() == QLatin1String(title) && b->isVisible())
                b->click();
        CSeams::get().runDialog = runDialog;
        // This window does not pass through runDialog, so it is picked up from the page after the
        // click, once it exists.
        if (QLatin1String(button) == QLatin1String("safe") && page->safeQuestionWindow()) {
            ShotRun::pause(800);
            saved = run.save(page->safeQuestionWindow(), QString::fromLatin1(name));
            page->safeQuestionWindow()->hide();
        }
        frame->onReturnMainPanel();
        return saved;
    };
}

// The channel mode page with its custom module switched on, so that the tiles' switch buttons show.
void switchOnCustomModule(QWidget* page)
{
    if (auto* box = page->findChild<QCheckBox*>(QStringLiteral("checkBoxCustom"))) {
        // A box that is already ticked is left alone, since a click would switch the module off.
        // click() is used rather than setChecked() because it also emits clicked, as the
        // operator's press does.
        if (box->isVisible() && !box->isChecked())
            box->click();
    }
}

// The AI box of the built-in site (192.168.1.40), added once.
long aiBox()
{
    // Kept between calls so that the box is not added again. An id of 0 or less means that adding
    // failed, and the next call tries once more. Being static, it is usable in the lambda below
    // without a capture.
    static long id = 0;
    if (id <= 0) {
        id = CGlobalLogic::Instance()->addDevice(0, 0, "192.168.1.40", 34567, "", "admin", "admin",
                                                 "Analytics Box", 0, 8, Tavu_DevType_AIBox, 0);
        // Waits up to 5 seconds for the box to come online, but returns the id either way; callers
        // learn only whether the box was added.
        ShotRun::waitFor(
            [] {
                Tavu_DeviceInfo info;
                return CGlobalLogic::Instance()->getDeviceInfo(id, &info) > 0 && info.lOnline > 0;
            },
            5000);
    }
    return id;
}

// The AI box source page of the AI box, through the panel's AIBOX button, after a search of the
// box's network.
bool shootAIBox(ShotRun& run)
{
    // The frame is taken once and kept: configFrame() binds it to the recorder, so asking again
    // after the bind below would take it off the AI box.
    CDeviceConfigWidget* frame = run.configFrame();
    const long box = aiBox();
    if (!frame || box <= 0)
        return false;
    // Moves the frame from the recorder to the box before the function is selected, so that the
    // page opens for the box.
    emit frame->bindDeviceChannel(box, -1);
    ShotRun::pause(800);
    frame->onFunctionSelected(ConfigFunction_AIBox);
    ShotRun::pause(800);
    auto* page = qobject_cast<CAIBox*>(frame->page(ConfigFunction_AIBox));
    if (!page)
        return false;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        // Compared with the translated text, so the button is also found when the client runs in
        // another language. The context must stay the one the page uses for its label.
        if (button->text() == QCoreApplication::translate("CAIBox", "Filter"))
            button->click();
    }
    ShotRun::pause(800);
    const bool saved = run.save(frame, QStringLiteral("config-aibox"));
    frame->onReturnMainPanel();
    return saved;
}

// The source dialog as "Add" opens it for a found camera.
bool shootAIBoxDialog(ShotRun& run)
{
    CAIBoxConfigDlg dialog(nullptr);
    dialog.setWindowTitle(QCoreApplication::translate("CAIBox", "Add Device"));
    // The fields are filled with sample values, so this shot needs neither a search nor a device.
    dialog.InitAddDevInfo(QStringLiteral("192.168.1.101"), QStringLiteral("PRIVATE"), 34567);
    dialog.show();
    ShotRun::pause(500);
    return run.save(&dialog, QStringLiteral("config-aibox-dialog"));
}

} // namespace

// The table of all shots, built on the first call and kept for the rest of the run. Calls such as
// configPage(...) in a row only create a function at that point; the page opens when the row's
// function is run.
const QList<ShotPage>& shotPages()
{
    // A row holds the name, the description and the function, which returns true when its pictures
    // were saved. The gallery functions return a number instead, so their rows turn 0 into true. A
    // name given to intelligentShot must match a row of that function's own table; otherwise it
    // yields a function that just returns false.
    static const QList<ShotPage> pages{
        {"login", "the login dialog", shootLogin},
        {"home", "the main window with its home page (and -alarms: with alarms waiting)", shootHome},
        {"wizard", "the first-run wizard, its question (-question) and its countdown (-waiting)", shootWizard},
        {"liveview", "a 4-split of the recorder's channels playing", shootLiveView},
        {"ptz", "the PTZ control panel of a live window", shootPtz},
        {"ptzcruise", "the PTZ panel's cruise dialog", shootPtzCruise},
        {"playback", "yesterday's recordings of four channels, the first playing", shootPlayback},
        {"devicemanager", "the device manager page", shootDeviceManager},
        {"log", "the log page's client and device tabs and the log storage dialog (log-*.png)", shootLog},
        {"recordplan", "the record-plan page's channels, disks, week, period dialog and running status (recordplan-*.png)",
         shootRecordPlan},
        {"emap", "the map page with camera points, a sub-map and a live preview; the add-map dialog", shootEMap},
        {"config", "the device configuration's function panel", shootConfigPanel},
        {"config-record", "the record settings page", configPage("config-record", ConfigFunction_RecordConfig)},
        {"config-snap", "the snapshot settings page", configPage("config-snap", ConfigFunction_SnapConfig)},
        {"config-snapschedule", "the snapshot schedule page",
         configPage("config-snapschedule", ConfigFunction_SnapSchedule)},
        {"config-disk", "the disk management page, second disk selected",
         configPage("config-disk", ConfigFunction_DiskManager, selectSecondDisk)},
        {"config-net-tcpip", "the network container's TCP/IP tab",
         configPage("config-net-tcpip", ConfigFunction_Network, networkTab(1))},
        {"config-net-cloud", "the network container's cloud tab",
         configPage("config-net-cloud", ConfigFunction_Network, networkTab(4))},
        {"config-net-pppoe", "the network container's PPPoE tab",
         configPage("config-net-pppoe", ConfigFunction_Network, networkTab(8))},
        {"config-net-rtsp", "the network container's RTSP tab",
         configPage("config-net-rtsp", ConfigFunction_Network, networkTab(9))},
        {"config-net-ntp", "the network container's NTP tab",
         configPage("config-net-ntp", ConfigFunction_Network, networkTab(11))},
        {"config-net-3g", "the network container's mobile data tab",
         configPage("config-net-3g", ConfigFunction_Network, networkTab(12))},
        {"config-net-mobile", "the network container's mobile monitoring tab",
         configPage("config-net-mobile", ConfigFunction_Network, networkTab(16))},
        {"config-net-upnp", "the network container's UPnP tab",
         configPage("config-net-upnp", ConfigFunction_Network, networkTab(17))},
        {"config-net-wifi", "the network container's Wi-Fi tab after a search",
         configPage("config-net-wifi", ConfigFunction_Network, networkTab(18, searchWifi))},
        {"config-encode", "the stream encoding page", configPage("config-encode", ConfigFunction_EncodeConfig)},
        {"config-camera", "the camera image parameters page",
         configPage("config-camera", ConfigFunction_CameraParam)},
        {"config-digitalchannel", "the digital channel page of the lobby recorder", shootDigitalChannel},
        {"config-channelstatus", "the digital channel status of the lobby recorder", shootChannelStatus},
        {"config-remotechannel", "the remote channel dialog after a camera search", shootRemoteChannel},
        {"config-netset", "the re-addressing dialog of a found camera, Auto pressed", shootRemoteNetSet},
        {"netdetect-log", "the Net Detect dialog: the recorder's lost-connection log",
         netDetectPage("netdetect-log", 0)},
        {"netdetect-ping", "the Net Detect dialog: the recorder pinging the default host",
         netDetectPage("netdetect-ping", 1)},
        {"netdetect-traffic", "the Net Detect dialog: the recorder's traffic chart", netDetectPage("netdetect-traffic", 2)},
        {"netdetect-detail", "the drops of the recorder's first channel", shootNetDetectDetail},
        {"streamstatistics", "the stream statistics of the recorder (and -chart: its curve)", shootStreamStatistics},
        {"config-accounts", "the device accounts page", configPage("config-accounts", ConfigFunction_UserManager)},
        {"config-accounts-adduser", "the add-user dialog", accountWindow("config-accounts-adduser", "Add User", "")},
        {"config-accounts-addgroup", "the add-group dialog", accountWindow("config-accounts-addgroup", "Add Group", "")},
        {"config-accounts-modgroup", "the modify-group dialog",
         accountWindow("config-accounts-modgroup", "Modify Group", "")},
        {"config-accounts-deletegroup", "the delete-group dialog",
         accountWindow("config-accounts-deletegroup", "Delete Group", "")},
        {"config-accounts-moduser", "the modify-user dialog",
         accountWindow("config-accounts-moduser", "Modify User", "")},
        {"config-accounts-password", "the password dialog",
         accountWindow("config-accounts-password", "Modify Password", "")},
        {"config-accounts-safequestion", "the security questions window",
         accountWindow("config-accounts-safequestion", "SafeQuestion", "safe")},
        {"config-channelmode", "the channel mode page with its custom module on",
         configPage("config-channelmode", ConfigFunction_ChannelMode, switchOnCustomModule)},
        {"config-aibox", "the AI box source page after a search", shootAIBox},
        {"config-aibox-dialog", "the AI box source dialog", shootAIBoxDialog},
        {"config-encode-snapshot", "the encode container's snapshot tab",
         configPage("config-encode-snapshot", ConfigFunction_EncodeConfig, containerTab(1))},
        {"config-motion", "the video detection container's motion tab (in the runtime folder's language)",
         configPage("config-motion", ConfigFunction_VideoDetect, containerTab(1))},
        {"config-net-das", "the network container's DAS tab",
         configPage("config-net-das", ConfigFunction_Network, networkTab(3))},
        {"config-net-alarmcenter", "the network container's alarm centre tab",
         configPage("config-net-alarmcenter", ConfigFunction_Network, networkTab(13))},
        {"config-net-arsp", "the network container's ARSP tab",
         configPage("config-net-arsp", ConfigFunction_Network, networkTab(14))},
        {"config-net-ipfilter", "the network container's IP filter tab",
         configPage("config-net-ipfilter", ConfigFunction_Network, networkTab(10))},
        {"config-net-ddns", "the network container's DDNS tab on the recorder (its named services)",
         configPage("config-net-ddns", ConfigFunction_Network, networkTab(7))},
        {"config-net-ddns-free", "the DDNS tab of a device without named services, a domain registered",
         shootDDNSFree},
        {"config-net-email", "the network container's e-mail tab",
         configPage("config-net-email", ConfigFunction_Network, networkTab(5))},
        {"config-net-ftp", "the network container's FTP tab",
         configPage("config-net-ftp", ConfigFunction_Network, networkTab(6))},
        {"config-videoanalysis", "the video analysis page of the camera's channel", shootVideoAnalysis},
        {"config-videoanalysis-perimeter", "the perimeter rule dialog over the camera's snapshot",
         shootVideoAnalysisRule},
        {"plate-area-config", "the plate area and filter dialog on a snapshot", shootPlateAreaConfig},
        {"plate-area-set", "the plate area set dialog of the parking camera", shootPlateAreaSet},
        {"plate-config", "the five tabs of the plate configuration dialog (plate-config-<tab>)", shootPlateConfig},
        {"plate-live", "the plate live panel of a parking camera window with recognised plates", shootPlateLive},
        {"plate-ledshow", "the LED show mode panel of the parking camera", shootPlateLedShow},
        {"plate-listsearch", "the plate list search panel", shootPlateListSearch},
        {"local-systemconfig", "the System Config page opened from its tile", shootSystemConfig},
        {"local-alarmconfig", "the alarm prompts page opened from its tile", shootAlarmConfig},
        {"local-recordsettings", "the local recording page opened from its tile", shootRecordSettings},
        {"local-recordsettings-novolume", "the local recording page with no volume to record on",
         shootRecordSettingsWithoutVolume},
        {"local-backup", "the backup page", shootBackup},
        {"local-alarmprompt", "the alarm sound paths widget", shootAlarmPrompt},
        {"alarm-info", "the alarm list page through its tile: alarms of the recorder, two treated", shootAlarmInfo},
        {"alarm-settings", "the client's reactions per alarm type of a recorder channel (and -videoloss)",
         shootAlarmSettings},
        {"alarm-arming", "channel arming of the recorder with the link panel under channel 2", shootAlarmArming},
        {"alarm-plan", "the new alarm plan dialog with four source channels", shootAlarmPlan},
        {"config-overlay", "the overlay page on the recorder's first channel", shootOverlay},
        {"config-overlay-names", "the overlay page's channel name dialog", shootChannelNameDialog},
        {"config-platform", "the network container's platform, messaging and transmission tabs",
         shootPlatformTabs},
        {"gallery-dialogs", "message box, toast, dialogs, tips (gallery/<Class>.png)",
         [](ShotRun&) { return runGalleryDialogs() == 0; }},
        {"gallery-editors", "schedule editors and small edits (gallery/<Class>.png)",
         [](ShotRun&) { return runGalleryEditors() == 0; }},
        {"gallery-toolkit", "the rest of the widget toolkit (gallery/<Class>.png)",
         [](ShotRun&) { return runGalleryToolkit() == 0; }},
        {"decoder", "the decoder page with a scheme on the wall and the output box playing", shootDecoder},
        {"config-intelligent-blur", "the camera's blur detection tab", intelligentShot("config-intelligent-blur")},
        {"config-intelligent-plate", "the camera's plate detection tab", intelligentShot("config-intelligent-plate")},
        {"config-intelligent-face", "the camera's face detection tab", intelligentShot("config-intelligent-face")},
        {"config-parking", "the camera's parking spaces page", intelligentShot("config-parking")},
        {"config-parking-editor", "the parking-space editor over a snapshot", intelligentShot("config-parking-editor")},
        {"config-face-motion", "the analytics box's face detection page", intelligentShot("config-face-motion")},
        {"config-human-detect", "the analytics box's human detection page", intelligentShot("config-human-detect")},
        {"config-human-rule", "the human detection rule dialog", intelligentShot("config-human-rule")},
        {"config-face-area", "the face detection area dialog", intelligentShot("config-face-area")},
        {"tour", "the tour page with a group of two projects", shootTour},
        {"tour-editor", "the tour project editor as the add tile opens it", shootTourEditor},
        {"about", "the About dialog", shootAbout},
        {"adddevice-refused", "the add-device dialog refusing 999.1.1.1", shootAddDeviceRefused},
        {"tabs", "the main window's tab strip with ten function pages open", shootManyTabs},
        {"skinmenu", "the skin menu opened from the main window's tab bar", shootSkinMenu},
        {"batchupgrade", "the batch upgrade page listing the recorder", shootBatchUpgrade},
        {"liveview25", "a 25-split live view, the first window playing and active", shootLiveView25},
    };
    return pages;
}
