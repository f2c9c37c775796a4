#include "channelmodes.h"
#include "recordbytes.h"

#include <algorithm>
#include <cstring>

namespace tavusim {

namespace {

// Positions in the halves of a mode entry.
enum { D1080P = 3, D720P = 2, D5M = 10, D4M = 13 };
enum { AAHDH = 3, A1080N = 12, A4MN = 18, A720N = 14 };

struct ModeRow {
    int analog, analogRes, digital, digitalRes, playbackMax, playbackDefault;
};

void setModule(tagTavu_ChannelModuleItem& m, int analog, int digital)
{
    const int total = std::min(64, analog + digital);
    m.nChannelNum = total;
    // Any channel may take a network camera; analog inputs are limited to the mode's.
    m.nMaxAnalog = analog;
    m.nMaxDigital = total;
    for (int size : {1, 2, 3, 4, 6, 8, 9, 10, 12, 16, 20, 24, 25, 32, 64}) {
        if (size > 1 && size <= total && (size == 4 || size == 6 || size == 8 || size == total))
            m.byModuleEnable[size - 1] = 1;
    }
}

} // namespace

// A hybrid recorder (and a DVR, which can take network cameras too) offers four mixes built on its
// analog channel count; an NVR one digital mode without modules; other devices none.
void channelModeDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_ChannelModeInfo> info(record);
    if (!info)
        return;
    const int analog = std::max(4, device.nChannelNum);
    const int digital = std::max(2, device.nExtChannelNum);
    if (device.nDevType == Tavu_DevType_NVR) {
        info->nModeNum = 1;
        info->stModes[0].byDigital[D1080P] = static_cast<unsigned char>(digital);
        info->stModes[0].byDigital[D4M] = static_cast<unsigned char>(std::max(1, digital / 2));
        info->stModes[0].byDigital[Tavu_ChannelMode_PlaybackMax] = 4;
        info->stModes[0].byAnalog[Tavu_ChannelMode_PlaybackDefault] = 4;
        info->bPlaybackInfo = 1;
        info->nModuleNum = 1;
        info->stModules[0].nChannelNum = digital;
        return;
    }
    if (device.nDevType != Tavu_DevType_DVR && device.nDevType != Tavu_DevType_HVR)
        return;
    const ModeRow rows[] = {
        {analog, AAHDH, digital, D1080P, 4, 2},
        {analog, A1080N, analog / 2, D1080P, 8, 4},
        {analog / 2, A4MN, analog / 2, D5M, 4, 4},
        {analog, A720N, analog, D720P, 8, 8},
    };
    info->bPlaybackInfo = 1;
    info->nModeNum = 4;
    info->nModuleNum = 4;
    for (int i = 0; i < 4; ++i) {
        tagTavu_ChannelModeItem& mode = info->stModes[i];
        mode.byAnalog[rows[i].analogRes] = static_cast<unsigned char>(rows[i].analog);
        mode.byDigital[rows[i].digitalRes] = static_cast<unsigned char>(rows[i].digital);
        mode.byDigital[Tavu_ChannelMode_PlaybackMax] = static_cast<unsigned char>(rows[i].playbackMax);
        mode.byAnalog[Tavu_ChannelMode_PlaybackDefault] = static_cast<unsigned char>(rows[i].playbackDefault);
        setModule(info->stModules[i], rows[i].analog, rows[i].digital);
    }
    info->nCurMode = 1;
    info->bModuleCustom = 0;
    info->nModuleChnNum = std::min(64, info->stModules[1].nChannelNum);
    for (int k = 0; k < info->nModuleChnNum; ++k)
        info->byChnAnalog[k] = k < info->stModules[1].nMaxAnalog ? 1 : 0;
}

} // namespace tavusim
