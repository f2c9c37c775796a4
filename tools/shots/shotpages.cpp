// The pages of the screenshot program. A new page adds one row to the table at the end of this
// file: a name, what it shows, and a function that builds the page against the simulated site and
// saves it with ShotRun::save (widgets) or ShotRun::saveScreen (OpenGL windows).
#include "shotrun.h"

#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/cvideownd.h"
#include "core/cgloballogic.h"
#include "deviceconfig/channels/caibox.h"
#include "deviceconfig/channels/caiboxconfigdlg.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/cdiskconfig.h"
#include "models/cmodelmanager.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybackwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/ckestomainwidget.h"
#include "shell/clogindlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardItem>
#include <QTableView>
#include <QToolButton>

namespace {

bool shootLogin(ShotRun& run)
{
    CLoginDlg login(nullptr);
    login.show();
    ShotRun::pause(500);
    return run.save(&login, QStringLiteral("login"));
}

bool shootHome(ShotRun& run)
{
    CKestoMainWidget window(nullptr, Qt::WindowFlags(), Kesto_MainWidgetType(0));
    window.setWindowTitle(QCoreApplication::applicationName());
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    ShotRun::pause(1500);
    return run.saveScreen(window.frameGeometry(), QStringLiteral("home"));
}

// Four channels of the recorder playing in a 4-split, as four double clicks in the device tree do.
bool shootLiveView(ShotRun& run)
{
    CRealPlayWidget page(nullptr, 0);
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.show();
    ShotRun::pause(500);
    for (int channel = 0; channel < 4; ++channel)
        page.onRealPlay(run.recorder(), channel, 1, 0);
    ShotRun::pause(3000);
    const bool saved = run.saveScreen(page.frameGeometry(), QStringLiteral("liveview"));
    page.displayWidget()->closeAllVideo();
    ShotRun::pause(300);
    return saved;
}

// The PTZ panel as the PTZ button of a live window opens it.
bool shootPtz(ShotRun& run)
{
    CVideoWnd manager;
    manager.Init(WND_TYPE_MONITOR, 64, 6);
    manager.SetShowWndNum(4);
    manager.setGeometry(QGuiApplication::primaryScreen()->geometry());
    manager.show();
    ShotRun::pause(300);
    manager.slot_PtzBtnClicked();
    CPtzCtrlPanel* panel = manager.ptzPanel();
    ShotRun::pause(800);
    if (!panel || !panel->isVisible())
        return false;
    return run.saveScreen(panel->frameGeometry().adjusted(-20, -20, 20, 20), QStringLiteral("ptz"));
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
        if (QStandardItem* item = CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree,
                                                                            run.recorder(), channel, 2))
            item->setCheckState(Qt::Checked);
    }
    page.toolBar()->setModeIndex(1);
    const QDate day = QDate::currentDate().addDays(-1);
    page.deviceSearch()->beginEdit()->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    page.deviceSearch()->endEdit()->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    bool ended = false;
    QObject::connect(&page, &CPlaybackWidget::searchStateChanged, [&](bool searching) { ended = !searching; });
    page.deviceSearch()->searchButton()->click();
    ShotRun::waitFor([&] { return ended; }, 10000);
    ShotRun::pause(500);
    page.timePanel()->onPlayRecord(0);
    ShotRun::pause(3000);
    const bool saved = run.saveScreen(page.frameGeometry(), QStringLiteral("playback"));
    page.timePanel()->StopPlayback(256);
    ShotRun::pause(300);
    return saved;
}

bool shootDeviceManager(ShotRun& run)
{
    QWidget* page = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceManager);
    if (!page)
        return false;
    page->resize(1400, 860);
    page->show();
    ShotRun::pause(800);
    return run.save(page, QStringLiteral("devicemanager"));
}

// The device configuration frame bound to the recorder, showing its function panel.
bool shootConfigPanel(ShotRun& run)
{
    CDeviceConfigWidget* frame = run.configFrame();
    return frame && run.save(frame, QStringLiteral("config"));
}

// A configuration page of a function in the frame, after it read its record from the recorder.
std::function<bool(ShotRun&)> configPage(const char* name, int nFunction,
                                         std::function<void(QWidget*)> prepare = nullptr)
{
    return [name, nFunction, prepare](ShotRun& run) {
        CDeviceConfigWidget* frame = run.configFrame();
        if (!frame)
            return false;
        frame->onFunctionSelected(nFunction);
        QWidget* page = frame->page(nFunction);
        ShotRun::pause(800);
        if (!page)
            return false;
        if (prepare) {
            prepare(page);
            ShotRun::pause(300);
        }
        const bool saved = run.save(frame, QString::fromLatin1(name));
        frame->onReturnMainPanel();
        return saved;
    };
}

// The disk page with the second disk selected, so that its partition figures show.
void selectSecondDisk(QWidget* page)
{
    auto* disk = qobject_cast<CDiskConfig*>(page);
    if (!disk || disk->model()->rowCount() < 2)
        return;
    disk->onClickedTableViewDisk(disk->model()->index(1, 0));
    if (auto* table = disk->findChild<QTableView*>(QStringLiteral("tableViewDisk")))
        table->selectRow(1);
}

// The channel mode page with its custom module switched on, so that the tiles' switch buttons show.
void switchOnCustomModule(QWidget* page)
{
    if (auto* box = page->findChild<QCheckBox*>(QStringLiteral("checkBoxCustom"))) {
        if (box->isVisible() && !box->isChecked())
            box->click();
    }
}

// The AI box of the built-in site (192.168.1.40), added once.
long aiBox()
{
    static long id = 0;
    if (id <= 0) {
        id = CGlobalLogic::Instance()->addDevice(0, 0, "192.168.1.40", 34567, "", "admin", "admin",
                                                 "Analytics Box", 0, 8, Tavu_DevType_AIBox, 0);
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
    CDeviceConfigWidget* frame = run.configFrame();
    const long box = aiBox();
    if (!frame || box <= 0)
        return false;
    emit frame->bindDeviceChannel(box, -1);
    ShotRun::pause(800);
    frame->onFunctionSelected(ConfigFunction_AIBox);
    ShotRun::pause(800);
    auto* page = qobject_cast<CAIBox*>(frame->page(ConfigFunction_AIBox));
    if (!page)
        return false;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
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
    dialog.InitAddDevInfo(QStringLiteral("192.168.1.101"), QStringLiteral("PRIVATE"), 34567);
    dialog.show();
    ShotRun::pause(500);
    return run.save(&dialog, QStringLiteral("config-aibox-dialog"));
}

} // namespace

const QList<ShotPage>& shotPages()
{
    static const QList<ShotPage> pages{
        {"login", "the login dialog", shootLogin},
        {"home", "the main window with its home page", shootHome},
        {"liveview", "a 4-split of the recorder's channels playing", shootLiveView},
        {"ptz", "the PTZ control panel of a live window", shootPtz},
        {"playback", "yesterday's recordings of four channels, the first playing", shootPlayback},
        {"devicemanager", "the device manager page", shootDeviceManager},
        {"config", "the device configuration's function panel", shootConfigPanel},
        {"config-record", "the record settings page", configPage("config-record", ConfigFunction_RecordConfig)},
        {"config-snap", "the snapshot settings page", configPage("config-snap", ConfigFunction_SnapConfig)},
        {"config-snapschedule", "the snapshot schedule page",
         configPage("config-snapschedule", ConfigFunction_SnapSchedule)},
        {"config-disk", "the disk management page, second disk selected",
         configPage("config-disk", ConfigFunction_DiskManager, selectSecondDisk)},
        {"config-channelmode", "the channel mode page with its custom module on",
         configPage("config-channelmode", ConfigFunction_ChannelMode, switchOnCustomModule)},
        {"config-aibox", "the AI box source page after a search", shootAIBox},
        {"config-aibox-dialog", "the AI box source dialog", shootAIBoxDialog},
        {"gallery-dialogs", "message box, toast, dialogs, tips (gallery/<Class>.png)",
         [](ShotRun&) { return runGalleryDialogs() == 0; }},
        {"gallery-editors", "schedule editors and small edits (gallery/<Class>.png)",
         [](ShotRun&) { return runGalleryEditors() == 0; }},
        {"gallery-toolkit", "the rest of the widget toolkit (gallery/<Class>.png)",
         [](ShotRun&) { return runGalleryToolkit() == 0; }},
    };
    return pages;
}
