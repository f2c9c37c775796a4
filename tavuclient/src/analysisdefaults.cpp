/*
 * Writes the starting values of a video analysis record into the caller's bytes, viewed as their
 * structure. The device's type chooses between the camera and recorder values, and its counts fill
 * the channel and output numbers. The channel asked for decides only which channel the linkage
 * records and which cover entry is switched over at the end, so that last step has to follow the
 * loop over the covers.
 */
#include "analysisdefaults.h"
#include "recordbytes.h"
#include "configdefaults.h"

#include <algorithm>

namespace tavusim {

namespace {

// The values are narrowed to 16 bits, so callers must stay within the range of a short; the
// largest used here is 7168.
void point(tagTavu_PicPoint* p, int x, int y)
{
    p->sX = short(x);
    p->sY = short(y);
}

// A rectangle-like region of four vertices in picture coordinates.
void region(tagTavu_OSC_REGION_S* r, int left, int top, int right, int bottom)
{
    // The vertices go round the edge, each sharing a side with the next. Swapping two neighbours
    // would make the outline cross itself.
    r->nPointCount = 4;
    point(&r->stPoint[0], left, top);
    point(&r->stPoint[1], right, top);
    point(&r->stPoint[2], right, bottom);
    point(&r->stPoint[3], left, bottom);
}

} // namespace

// Every channel offers perimeter, object and diagnosis analysis; a camera runs a perimeter line
// across its picture, a recorder has analysis switched off with an alert area ready. The linkage
// records the alarmed channel, the dome rule keeps watch at preset 1 with one cruise line.
void videoAnalyseDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_VideoAnalyseCfg> r(record);
    if (!r)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    const RecordChannels counts = recordChannels(device);
    const int channels = counts.total();
    // Keeps the index within the 64 covers: -1 becomes 0 and 70 becomes 63.
    const int channel = std::max(0, std::min(nChannel, 63));

    r->bShowPhoneReport = 0;
    r->bShowSnapshot = 1;
    r->bShowPtz = 1;
    r->bShowWriteLog = 1;
    r->nChannelCount1 = counts.nAnalog;
    r->nChannelCount2 = counts.nDigital;
    r->nAlarmOutCount = std::max(0, std::min(device.nAlarmOutNum, 128));
    for (int i = 0; i < channels; ++i) {
        r->byPeaSupport[i] = 1;
        r->byOscSupport[i] = 1;
        r->byAvdSupport[i] = 1;
    }
    r->nOscAbility = camera ? 4 : 2;
    r->bEnable = camera ? 1 : 0;
    r->nRuleType = 0;

    tagTavu_AlarmLinkage& l = r->stLinkage;
    l.byRecordChannel[channel] = 1;
    l.bRecordEnable = 1;
    l.nRecordDelay = 30;
    // Output 0 is linked only when the device has an output; the delay below is set either way.
    if (r->nAlarmOutCount > 0) {
        l.byAlarmOutChannel[0] = 1;
        l.bAlarmOutEnable = 1;
    }
    l.nAlarmOutDelay = 10;
    l.nInterval = 10;
    l.bShowMessage = 1;
    l.bWriteLog = 1;
    l.bBuzzer = camera ? 0 : 1;
    // One section per day. From a begin of 0:00, the end at hour 24 is second 86400, which lies
    // past the day's last second 86399, so the whole day is armed.
    for (int d = 0; d < 7; ++d) {
        l.stWorkSheet.stSection[d][0].bEnable = 1;
        l.stWorkSheet.stSection[d][0].nEndHour = 24;
    }

    tagTavu_PEA_RULE_S& pea = r->stPeaRule;
    pea.nShowTrace = 1;
    pea.nShowRule = 1;
    // Exactly one of line and area is on, but both shapes are filled below, so switching to the
    // other finds one ready.
    pea.bLineEnable = camera ? 1 : 0;
    pea.bAreaEnable = camera ? 0 : 1;
    tagTavu_PEA_LINE_ENTRY_S& line = pea.stLine.stLineEntry[0];
    line.nLineDirection = 0;
    line.sX1 = 1000;
    line.sY1 = 2000;
    line.sX2 = 7000;
    line.sY2 = 6000;
    pea.stArea.nAreaDirection = 1;
    pea.stArea.nPointCount = 4;
    point(&pea.stArea.stPoint[0], 2048, 2048);
    point(&pea.stArea.stPoint[1], 6144, 2048);
    point(&pea.stArea.stPoint[2], 6144, 6144);
    point(&pea.stArea.stPoint[3], 2048, 6144);

    tagTavu_OSC_RULE_S& osc = r->stOscRule;
    osc.nShowTrace = 1;
    osc.nShowRule = 1;
    // Of the three object rules only this one is switched on here; the other two just get their
    // regions.
    osc.bGoodsStrandedEnable = 1;
    region(&osc.stGoodsStranded.stRegion, 1024, 4096, 4096, 7168);
    region(&osc.stMoveStolen.stRegion, 4096, 4096, 7168, 7168);
    region(&osc.stIllegalPark.stRegion, 1024, 1024, 7168, 3072);

    tagTavu_AVD_RULE_S& avd = r->stAvdRule;
    avd.nSensitivity = 4;
    avd.bSceneChange = 1;
    avd.bSignalLack = 1;
    avd.bScreenFreeze = 1;

    tagTavu_BCT_RULE_S& bct = r->stBctRule;
    bct.nShowTrace = 1;
    bct.nTrackSpeed = 1;
    bct.nTargetSize = 1;
    bct.nChangedLimit = 6;
    bct.nKeepWatchPreset = 1;
    bct.nPresetOverTime = 15;
    bct.nCruiseOverTime = 20;
    bct.nCruiseLine = 0;
    for (int k = 0; k < 3; ++k) {
        bct.stCruiseLine[0][k].cPreset = static_cast<signed char>(k + 1);
        bct.stCruiseLine[0][k].cInterval = 10;
    }
    // Each cover and area gets 2 first, then the channel's own cover and its first area get 1. In
    // the other order this loop would overwrite them.
    for (int c = 0; c < 64; ++c) {
        Tavu_BALLCAMERA_COVER_S& cover = r->stCover[c];
        cover.nEnable = 2;
        for (int i = 0; i < 6; ++i)
            cover.nAreaEnable[i] = 2;
    }
    Tavu_BALLCAMERA_COVER_S& cover = r->stCover[channel];
    cover.nEnable = 1;
    cover.nAreaEnable[0] = 1;
    cover.stArea[0] = tagTavu_CoverRect{820, 820, 1640, 2340};
}

} // namespace tavusim
