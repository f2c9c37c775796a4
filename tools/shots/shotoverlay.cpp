// The overlay page on an analog channel of the recorder, and its channel name dialog.
#include "shotrun.h"

#include "core/cmainini.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/media/cchannelnameset.h"
#include "deviceconfig/media/coutputmodeconfig.h"

#include "TavuTestControl.h"

namespace {

// Binds the frame to a channel as a click on its row in the device tree does.
void bindChannel(CDeviceConfigWidget* frame, int nChannel)
{
    emit frame->bindDeviceChannel(frame->currentDeviceID(), nChannel);
    TavuTest_WaitIdle(5000);
    ShotRun::pause(300);
}

} // namespace

bool shootOverlay(ShotRun& run)
{
    CDeviceConfigWidget* frame = run.configFrame();
    if (!frame)
        return false;
    bindChannel(frame, 0);
    frame->onFunctionSelected(ConfigFunction_Overlay);
    ShotRun::pause(1200); // the snapshot and the record
    const bool saved = frame->page(ConfigFunction_Overlay) && run.save(frame, QStringLiteral("config-overlay"));
    frame->onReturnMainPanel();
    bindChannel(frame, -1);
    return saved;
}

bool shootChannelNameDialog(ShotRun& run)
{
    CDeviceConfigWidget* frame = run.configFrame();
    if (!frame)
        return false;
    frame->onFunctionSelected(ConfigFunction_Overlay);
    ShotRun::pause(800);
    auto* page = qobject_cast<COutputModeConfig*>(frame->page(ConfigFunction_Overlay));
    if (!page)
        return false;
    tagTavu_ChannelTitleConfig* r = page->record();
    const int total = r->nAnalogChannels + r->nDigitalChannels;
    CChannelNameSet dialog;
    dialog.setDataInfo(&r->stChannelName, r->byDecoderConfig, r->byDecoderStatus, total, r->nAnalogChannels,
                       r->nDigitalChannels);
    dialog.resize(scaled(550), (total / 2) * 35 + scaled(100));
    dialog.show();
    ShotRun::pause(500);
    const bool saved = run.save(&dialog, QStringLiteral("config-overlay-names"));
    frame->onReturnMainPanel();
    return saved;
}
