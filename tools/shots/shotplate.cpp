// Screenshots of the plate recognition dialogs and panels, on the parking camera of the simulated
// site (192.168.1.21) with a drawn snapshot of a car at the gate.
#include "shotrun.h"

#include "core/cgloballogic.h"
#include "deviceconfig/plate/clprblacklistopertionwidget.h"
#include "deviceconfig/plate/clprconfig.h"
#include "deviceconfig/plate/clprconfigdialog.h"
#include "deviceconfig/plate/clprledshowwidget.h"
#include "deviceconfig/plate/clprplateareasetdialog.h"
#include "deviceconfig/plate/clprrealplayconfigwidget.h"

#include "TavuTestControl.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>

#include <cstring>

namespace {

// Id of the camera shared by the shots in this run. Zero means it has not been added yet.
long s_camera = 0;

// Adds the camera on the first call and waits for it to come online. Later calls return the stored
// id at once, so a shot can call this wherever it needs the id, even inside a loop. The id is
// returned whether or not the wait saw the camera online.
long plateCamera()
{
    if (!s_camera) {
        s_camera = CGlobalLogic::Instance()->addDevice(0, 0, "192.168.1.21", 34567, "", "admin", "", "parking plateCamera",
                                                       0, 1, 2, 0);
        // The return value is tested first because info is uninitialised until getDeviceInfo has
        // filled it.
        ShotRun::waitFor([] {
            Tavu_DeviceInfo info;
            return CGlobalLogic::Instance()->getDeviceInfo(s_camera, &info) > 0 && info.lOnline > 0;
        }, 5000);
    }
    return s_camera;
}

// A car at the barrier, seen from the camera above the lane.
QString plateSnapshot()
{
    // The path is fixed, so each call draws the picture again and overwrites the previous one.
    const QString path = QDir::tempPath() + QStringLiteral("/kesto-plate-plateSnapshot.png");
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(88, 92, 98));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 1920, 260), QColor(150, 170, 190));
    p.setPen(QPen(QColor(230, 230, 230), 12, Qt::DashLine));
    p.drawLine(960, 260, 960, 1080);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 130));
    p.drawRoundedRect(QRect(620, 420, 680, 520), 60, 60);
    p.setBrush(QColor(150, 190, 220));
    p.drawRoundedRect(QRect(700, 450, 520, 160), 30, 30);
    p.setBrush(QColor(20, 60, 200));
    // The plate covers x 860 to 1060 and y 800 to 866. The text below uses the same rectangle,
    // which centres the number on it.
    p.drawRect(QRect(860, 800, 200, 66));
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(860, 800, 200, 66), Qt::AlignCenter, QStringLiteral("A12345"));
    p.setPen(QPen(QColor(230, 60, 40), 18));
    p.drawLine(200, 700, 560, 700);
    // The painter must let go of the image before it is written to disk.
    p.end();
    image.save(path);
    return path;
}

} // namespace

// Needs no camera: the dialog is fed from a structure filled in here and the drawn snapshot.
bool shootPlateAreaConfig(ShotRun& run)
{
    CLPRConfig dialog;
    tagTavu_PlateDetectCfg cfg;
    // Fields not set below stay zero instead of holding stack garbage.
    std::memset(&cfg, 0, sizeof cfg);
    cfg.nProvince = 2;
    cfg.nCity = 16;
    cfg.nMaxPlateWidth = 200;
    cfg.nMinPlateWidth = 80;
    cfg.nAreaX = 2048;
    cfg.nAreaY = 3072;
    cfg.nAreaWidth = 4096;
    cfg.nAreaHeight = 4096;
    dialog.initPlateInfo(&cfg, plateSnapshot());
    dialog.move(40, 40);
    dialog.show();
    ShotRun::pause(300);
    return run.save(&dialog, QStringLiteral("plate-area-config"));
}

// Unlike the shot above, this passes no plate settings, only the camera, channel 0 and the
// snapshot.
bool shootPlateAreaSet(ShotRun& run)
{
    CLPRPlateAreaSetDialog dialog;
    dialog.initData(plateCamera(), 0);
    dialog.initPlateInfo(nullptr, plateSnapshot());
    dialog.move(40, 40);
    dialog.show();
    // An enabled OK button is the sign that the dialog is ready to be captured.
    ShotRun::waitFor([&] { return dialog.okButton()->isEnabled(); }, 5000);
    ShotRun::pause(300);
    return run.save(&dialog, QStringLiteral("plate-area-set"));
}

bool shootPlateConfig(ShotRun& run)
{
    CLprConfigDialog dialog;
    dialog.resize(750, 540);
    dialog.initData(plateCamera(), 0);
    dialog.move(40, 40);
    dialog.show();
    // The order must follow the dialog's tabs, since one index picks both the tab and the picture
    // name. Index 2, for example, saves the third tab as plate-config-led.
    const char* names[] = {"plate-config-entryexit", "plate-config-gate", "plate-config-led", "plate-config-listmode",
                           "plate-config-importexport"};
    bool ok = true;
    for (int i = 0; i < 5; ++i) {
        dialog.tabs()->setCurrentIndex(i);
        TavuTest_WaitIdle(3000);
        ShotRun::pause(400);
        // The save stands before the && so that it still runs after an earlier failure. If the
        // second tab fails, the other three are still saved and the result stays false.
        ok = run.save(&dialog, QLatin1String(names[i])) && ok;
    }
    return ok;
}

bool shootPlateLive(ShotRun& run)
{
    // This window number ties together the live stream, the panel's active window, the added
    // plates and the final stop.
    const int wnd = 3;
    CGlobalLogic::Instance()->startRealPlay(plateCamera(), 0, wnd, 0);
    TavuTest_WaitIdle(3000);
    CLPRRealPlayConfigWidget panel;
    panel.SetActiveWnd(wnd);
    for (int i = 0; i < 6; ++i)
        panel.addPlateInfo(plateCamera(), 0, wnd,
                           QStringLiteral("/plates/%1_0_202405031407%2123_%3.jpg")
                               .arg(plateCamera())
                               .arg(10 + i * 7)
                               .arg(QStringList{"京A12345", "沪S88K21", "粤B7Q019", "京C3F772", "津E20931", "渝A5D6P8"}.at(i)),
                           nullptr, QString(), 0);
    panel.move(40, 40);
    panel.show();
    TavuTest_WaitIdle(3000);
    ShotRun::pause(400);
    // The result is kept so that the stream can be stopped before returning, even when saving
    // failed.
    const bool ok = run.save(&panel, QStringLiteral("plate-live"));
    CGlobalLogic::Instance()->stopRealPlayByWnd(wnd, 0);
    return ok;
}

// Waits for the test control to go idle after showing, so that work started by loading the panel
// can finish before the capture.
bool shootPlateLedShow(ShotRun& run)
{
    CLPRLedShowWidget panel;
    panel.initData(plateCamera(), 0);
    panel.resize(623, 458);
    panel.show();
    TavuTest_WaitIdle(3000);
    ShotRun::pause(400);
    return run.save(&panel, QStringLiteral("plate-ledshow"));
}

// No search is started here, so the picture shows the panel as initData and show leave it after a
// short pause.
bool shootPlateListSearch(ShotRun& run)
{
    CLPRBlackListOpertionWidget panel;
    panel.initData(plateCamera(), 0);
    panel.resize(847, 550);
    panel.show();
    ShotRun::pause(300);
    return run.save(&panel, QStringLiteral("plate-listsearch"));
}
