// The video analysis page of the built-in site's camera, reached through the panel's "Video
// Analysis" button, and its perimeter rule dialog over the camera's snapshot.
#include "shotrun.h"

#include "core/cgloballogic.h"
#include "deviceconfig/analysis/cregulationpainting.h"
#include "deviceconfig/analysis/cregulationpaintmylabel.h"
#include "deviceconfig/analysis/cvideoanalyseconfig.h"
#include "ui_cvideoanalyseconfig.h"
#include "widgets/cbuttonpanel.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

// The camera of the built-in site (192.168.1.21), added once.
long analysisCamera()
{
    // Kept between calls, so a second page uses the camera already added. An id of 0 or less means
    // none yet, and the next call tries again.
    static long id = 0;
    if (id <= 0) {
        id = CGlobalLogic::Instance()->addDevice(0, 0, "192.168.1.21", 34567, "", "admin", "", "Gate Camera", 0, 1,
                                                 Tavu_DevType_IPC, 0);
        // Waits only after an add, for up to 5 seconds. The id is returned even if the camera is
        // still offline. The lambda needs no capture because id is static.
        ShotRun::waitFor(
            [] {
                Tavu_DeviceInfo info;
                return CGlobalLogic::Instance()->getDeviceInfo(id, &info) > 0 && info.lOnline > 0;
            },
            5000);
    }
    return id;
}

// The frame bound to the camera's channel, the page opened with the panel's button.
CVideoAnalyseConfig* openPage(ShotRun& run, CDeviceConfigWidget** pFrame)
{
    CDeviceConfigWidget* frame = run.configFrame();
    const long id = analysisCamera();
    if (!frame || id <= 0)
        return nullptr;
    emit frame->bindDeviceChannel(id, 0);
    TavuTest_WaitIdle(5000);
    ShotRun::pause(800);
    // Goes back to the panel before the button is looked up: a button whose parent is hidden is
    // not visible and would be refused below.
    frame->onReturnMainPanel();
    ShotRun::pause(300);
    QAbstractButton* button = nullptr;
    // Tries group types 0 to 7 and stops at the first group that holds the button. A type without
    // a group is skipped.
    for (int type = 0; type < 8 && !button; ++type) {
        if (CButtonPanel* group = frame->panel()->group(type))
            button = group->buttonGroup()->button(ConfigFunction_VideoAnalysis);
    }
    if (!button || !button->isVisible()) {
        std::fprintf(stderr, "the panel offers no Video Analysis button\n");
        return nullptr;
    }
    button->click();
    ShotRun::pause(1000);
    *pFrame = frame;
    // The cast gives null if the frame holds no such page. The callers therefore test the page
    // before they use the frame, which is set only once the button was clicked.
    return qobject_cast<CVideoAnalyseConfig*>(frame->page(ConfigFunction_VideoAnalysis));
}

} // namespace

bool shootVideoAnalysis(ShotRun& run)
{
    CDeviceConfigWidget* frame = nullptr;
    CVideoAnalyseConfig* page = openPage(run, &frame);
    if (!page)
        return false;
    const bool saved = run.save(frame, QStringLiteral("config-videoanalysis"));
    // Leaves the frame on its main panel for the next picture.
    frame->onReturnMainPanel();
    return saved;
}

bool shootVideoAnalysisRule(ShotRun& run)
{
    CDeviceConfigWidget* frame = nullptr;
    CVideoAnalyseConfig* page = openPage(run, &frame);
    if (!page)
        return false;
    auto* kinds = page->findChild<QComboBox*>(QStringLiteral("comboBoxArithmetic"));
    auto* canvas = page->perimeterDialog()->findChild<CRegulationPaintMyLabel*>(QStringLiteral("labelVideo"));
    QAbstractButton* setting = page->form()->toolButtonRegulationSetting;
    // Checked before the timer is started, so a missing widget ends the function with nothing
    // pending.
    if (!kinds || !canvas || !setting)
        return false;
    // Picks the entry by its data, so its position in the box does not matter.
    kinds->setCurrentIndex(kinds->findData(CVideoAnalyseConfig::KindPerimeter));
    CRegulationPainting* dialog = page->perimeterDialog();
    bool saved = false;
    // The timer is queued before the click because click() does not return while the dialog is
    // open. It fires in the dialog's own event loop, where the picture can be taken. With the
    // dialog as context, it is dropped if the dialog is destroyed.
    QTimer::singleShot(0, dialog, [&run, dialog, canvas, &saved] {
        // The snapshot the page asked for arrives while the dialog is open.
        ShotRun::waitFor([canvas] { return !canvas->picturePath().isEmpty(); }, 5000);
        ShotRun::pause(500);
        saved = run.save(dialog, QStringLiteral("config-videoanalysis-perimeter"));
        // Ends the dialog's loop, so that click() returns with saved already set.
        dialog->reject();
    });
    setting->click();
    frame->onReturnMainPanel();
    return saved;
}
