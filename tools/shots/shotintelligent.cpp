// The intelligent alarm pages of the screenshot program: the blur, plate and face detection tabs
// and the parking page of the site's camera, face and human detection of the analytics box, and
// the area editors over a snapshot.
#include "shotrun.h"

#include "core/cdevicelisting.h"
#include "core/cgloballogic.h"
#include "widgets/cbuttonpanel.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/intelligent/ccarparkingconfig.h"
#include "deviceconfig/intelligent/cdistrictsetdisplay.h"
#include "deviceconfig/intelligent/cfacedetectselectareaconfig.h"
#include "deviceconfig/intelligent/cpeainhumanped.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedLayout>
#include <QTabWidget>

namespace {

// The id of the client's device at this address, or 0. The library lists devices group by group
// (a walk with GetFirstDeviceInfo/GetNextDeviceInfo covers one group only), so every group is asked.
long knownDevice(const char* ip)
{
    for (const Tavu_DeviceGroupInfo& group : CDeviceListing::groups())
        for (const Tavu_DeviceInfo& device : CDeviceListing::devices(group.lGroupID))
            if (QByteArray(device.szIP) == ip)
                return device.lDeviceID;
    return 0;
}

// A device of the site by its address: the one the client has, or added now.
long siteDevice(const char* ip, const char* name, int nChannels, int nDevType)
{
    if (const long known = knownDevice(ip))
        return known;
    const long id = CGlobalLogic::Instance()->addDevice(0, 0, QString::fromLatin1(ip), 34567, "", "admin", "", name, 0,
                                                        nChannels, nDevType, 0);
    ShotRun::waitFor(
        [id] {
            Tavu_DeviceInfo d;
            return id > 0 && CGlobalLogic::Instance()->getDeviceInfo(id, &d) > 0 && d.lOnline > 0;
        },
        5000);
    return id > 0 ? id : knownDevice(ip);
}

long intelligentCamera()
{
    return siteDevice("192.168.1.21", "parking camera", 1, Tavu_DevType_IPC);
}

long analyticsBox()
{
    return siteDevice("192.168.1.40", "Analytics Box", 8, Tavu_DevType_AIBox);
}

// The frame bound to a channel of a device as a click on its row does, showing the function's page
// through the panel's button (function 29 has none: the frame selects it).
QWidget* openPage(CDeviceConfigWidget* frame, long lDeviceID, int nChannel, int nFunction)
{
    if (!frame || lDeviceID <= 0)
        return nullptr;
    emit frame->bindDeviceChannel(lDeviceID, nChannel);
    TavuTest_WaitIdle(5000);
    ShotRun::pause(500);
    QAbstractButton* button = nullptr;
    for (CButtonPanel* panel : frame->panel()->findChildren<CButtonPanel*>())
        if (QAbstractButton* b = panel->buttonGroup()->button(nFunction))
            button = b;
    if (button && button->isVisible())
        button->click();
    else
        frame->onFunctionSelected(nFunction);
    ShotRun::pause(800);
    return frame->page(nFunction);
}

std::function<bool(ShotRun&)> page(const char* name, int nFunction, bool onCamera, int nTab = -1)
{
    return [name, nFunction, onCamera, nTab](ShotRun& run) {
        // The frame is taken once: asking the run for it again binds it back to the recorder and
        // returns it to its panel.
        CDeviceConfigWidget* frame = run.configFrame();
        QWidget* shown = openPage(frame, onCamera ? intelligentCamera() : analyticsBox(), 0, nFunction);
        if (!shown || frame->pageStack()->currentWidget() != shown)
            return false;
        if (auto* container = qobject_cast<CConfigTabContainer*>(shown)) {
            QWidget* tab = container->page(nTab);
            if (!tab)
                return false;
            container->tabWidget()->setCurrentWidget(tab);
            ShotRun::pause(800);
        }
        const bool saved = run.save(frame, QString::fromLatin1(name));
        frame->onReturnMainPanel();
        return saved;
    };
}

// A snapshot as a camera over a car park might take it: sky, tarmac and bays.
QString intelligentSnapshot()
{
    const QString path = ShotRun::outFolder() + QStringLiteral("/intelligent-snapshot.png");
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(120, 160, 210));
    sky.setColorAt(1, QColor(190, 210, 230));
    p.fillRect(0, 0, 1280, 300, sky);
    p.fillRect(0, 300, 1280, 420, QColor(70, 72, 78));
    p.setPen(QPen(Qt::white, 6));
    for (int x = 40; x < 1280; x += 420)
        p.drawLine(x, 360, x, 700);
    p.end();
    image.save(path);
    return path;
}

} // namespace

bool shootParkingEditor(ShotRun& run)
{
    CDistrictSetDisplay editor(nullptr);
    tagTavu_PgsDetectParam param{};
    param.nAreaNum = 3;
    for (int k = 0; k < 3; ++k)
        param.stArea[k] = {256 + k * 2688, 4096, 2560, 3584};
    editor.show();
    ShotRun::pause(300);
    editor.initPlateInfo(&param, intelligentSnapshot());
    ShotRun::pause(500);
    return run.save(&editor, QStringLiteral("config-parking-editor"));
}

bool shootHumanRule(ShotRun& run)
{
    CPeaInHumanPed dialog(nullptr);
    tagTavu_HumanDectionCfg cfg{};
    cfg.nShowTrace = 1;
    cfg.nShowRule = 1;
    cfg.stRule.nRuleType = 1;
    cfg.stRule.stArea.nPointCount = 4;
    const tagTavu_HumanRulePoint square[4] = {{2048, 3000}, {6144, 3000}, {6600, 7000}, {1600, 7000}};
    for (int i = 0; i < 4; ++i)
        cfg.stRule.stArea.stPoint[i] = square[i];
    cfg.stRule.stArea.nAreaDirection = 2;
    tagTavu_HumanDectionAbility ability{};
    ability.bSupportShowRule = ability.bSupportShowTrace = ability.bSupportArea = ability.bSupportLine = 1;
    ability.nAreaShapeMask = 0xFC;
    ability.nLineDirectionMask = 0x7;
    ability.nAreaDirectionMask = 0x7;
    dialog.show();
    ShotRun::pause(300);
    dialog.setGainDataValue(&cfg, &ability);
    dialog.onUpdateCapturePic(intelligentSnapshot());
    ShotRun::pause(500);
    return run.save(&dialog, QStringLiteral("config-human-rule"));
}

bool shootFaceArea(ShotRun& run)
{
    CFaceDetectSelectAreaConfig dialog(nullptr);
    const tagTavu_FaceRect rect{2048, 1500, 3000, 3500};
    dialog.show();
    ShotRun::pause(300);
    dialog.initFaceInfo(&rect, intelligentSnapshot());
    ShotRun::pause(500);
    return run.save(&dialog, QStringLiteral("config-face-area"));
}

namespace {

const QList<ShotPage>& intelligentShotPages()
{
    static const QList<ShotPage> pages = {
        {"config-intelligent-blur", "the camera's blur detection tab",
         page("config-intelligent-blur", ConfigFunction_IntelligentAlarm, true, 1)},
        {"config-intelligent-plate", "the camera's plate detection tab",
         page("config-intelligent-plate", ConfigFunction_IntelligentAlarm, true, 2)},
        {"config-intelligent-face", "the camera's face detection tab",
         page("config-intelligent-face", ConfigFunction_IntelligentAlarm, true, 3)},
        {"config-parking", "the camera's parking spaces page", page("config-parking", ConfigFunction_LicensePlateDetect, true)},
        {"config-parking-editor", "the parking-space editor over a snapshot", shootParkingEditor},
        {"config-face-motion", "the analytics box's face detection page",
         page("config-face-motion", ConfigFunction_FaceDetect, false)},
        {"config-human-detect", "the analytics box's human detection page",
         page("config-human-detect", ConfigFunction_HumanDetect, false)},
        {"config-human-rule", "the human detection rule dialog over a snapshot", shootHumanRule},
        {"config-face-area", "the face detection area dialog over a snapshot", shootFaceArea},
    };
    return pages;
}

} // namespace

std::function<bool(ShotRun&)> intelligentShot(const char* name)
{
    for (const ShotPage& p : intelligentShotPages()) {
        if (QByteArray(p.name) == name)
            return p.shoot;
    }
    return [](ShotRun&) { return false; };
}
