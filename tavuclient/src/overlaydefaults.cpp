/*
 * Fills the channel title record in place: first the name, overlay positions and OSD lines of each
 * channel, then the settings of the whole device, its output resolutions and the current time. The
 * channel counts are clamped before the loop, which relies on them to stay inside the per-channel
 * arrays.
 */
#include "overlaydefaults.h"
#include "recordbytes.h"

#include "configdefaults.h"

#include <QDateTime>

#include <algorithm>

namespace tavusim {

namespace {

void place(tagTavu_OverlayBlock& block, int left, int top, int right, int bottom, bool show)
{
    block.nLeft = left;
    block.nTop = top;
    block.nRight = right;
    block.nBottom = bottom;
    block.bShow = show ? 1 : 0;
}

} // namespace

// Every channel carries its name as title (bottom left) and the clock (top right); the first
// channel has a privacy mask and two OSD lines shown. Recorders offer four output resolutions and
// draw OSD text; cameras have no output and draw no OSD text.
void channelTitleDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_ChannelTitleConfig> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    const bool decoder = device.nDevType == Tavu_DevType_Decoder;
    // Decoders count with the cameras here, but with the recorders for the output resolutions
    // below.
    cfg->bOsdSupport = camera || decoder ? 0 : 1;
    // Analog channels take their places first and digital ones get what is left of 64: 40 and 40
    // become 40 and 24, and a negative count becomes 0.
    const int analog = std::max(0, std::min(64, device.nChannelNum));
    const int digital = std::max(0, std::min(64 - analog, device.nExtChannelNum));
    cfg->nAnalogChannels = analog;
    cfg->nDigitalChannels = digital;
    for (int c = 0; c < analog + digital; ++c) {
        // Without a kept name the number counts from one, so index 4 becomes "Camera 5".
        const QByteArray name = c < device.channelNames.size() ? device.channelNames.at(c)
                                                              : "Camera " + QByteArray::number(c + 1);
        configCopyText(cfg->stChannelName.szName[c], 64, name);
        tagTavu_ChannelOverlay& e = cfg->stChannel[c];
        configCopyText(e.szTitle, int(sizeof e.szTitle), name);
        place(e.stTitle, 320, 7400, 0, 0, true);
        place(e.stTime, 4800, 300, 0, 0, true);
        // Other channels get the same rectangle, only hidden.
        place(e.stMask[0], 5600, 5200, 7600, 6800, c == 0);
        place(e.stMask[1], 800, 800, 2400, 2000, false);
        tagTavu_OSDInfoConfig& osd = cfg->stOSDInfo.stOSDInfo[c];
        osd.nX = 300;
        osd.nY = 1200;
        osd.bShow = c == 0 ? 1 : 0;
        osd.bShowCopy = osd.bShow;
        configCopyText(osd.szLines[0], 64, "Site North");
        configCopyText(osd.szLines[1], 64, "Lane " + QByteArray::number(c + 1));
    }
    cfg->nTransparency = 200;
    cfg->bRecordStatus = 1;
    cfg->bAlarmStatus = 1;
    cfg->bAntiShake = 0;
    if (!camera) {
        // The longest of these has nine characters, which leaves one of the field's ten bytes for
        // a terminator.
        const char* const resolutions[] = {"1920*1080", "1280*1024", "1280*720", "1024*768"};
        cfg->nResolutionCount = 4;
        for (int j = 0; j < 4; ++j)
            configCopyText(cfg->szResolution[j], 10, resolutions[j]);
        cfg->nOutWidth = 1920;
        cfg->nOutHeight = 1080;
    }
    // All date and time fields come from this one reading, so they agree even when midnight passes
    // meanwhile.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(qint64(Core::instance().now()));
    cfg->nYear = now.date().year();
    cfg->nMonth = now.date().month();
    cfg->nDay = now.date().day();
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the other
    // days unchanged.
    cfg->nWeekDay = now.date().dayOfWeek() % 7;
    cfg->nHour = now.time().hour();
    cfg->nMinute = now.time().minute();
    cfg->nSecond = now.time().second();
    cfg->nDateFormat = 0;
    cfg->nDateSeparator = 1;
    cfg->nTimeFormat = 0;
}

} // namespace tavusim
