#include "intelligentdefaults.h"
#include "recordbytes.h"

#include "alarmdefaults.h"
#include "configdefaults.h"

#include <algorithm>
#include <cstring>

namespace tavusim {

namespace {

// The channel and output counts of the intelligent alarm records: a camera its own channel, a
// recorder its analogue channels then its digital ones; every device its alarm outputs.
template <typename Record>
void offerCounts(const DeviceState& device, Record* r)
{
    const RecordChannels channels = recordChannels(device);
    r->nChannelCount1 = channels.nAnalog;
    r->nChannelCount2 = channels.nDigital;
    r->nAlarmOutCount = std::max(0, std::min(device.nAlarmOutNum, 128));
}

// The offer header of the intelligent alarm records: the linkage rows offered, and the counts.
template <typename Record>
void offerDefault(const DeviceState& device, Record* r)
{
    r->bShowPhoneReport = 0;
    r->bShowRecord = 1;
    r->bShowSnapshot = 1;
    r->bShowFtp = 1;
    r->bShowPtz = 1;
    r->bShowWriteLog = 1;
    offerCounts(device, r);
}

// The alarm linkage a device ships, with snapshots of the channel and its PTZ link on.
void intelligentLinkage(const DeviceState& device, int nChannel, tagTavu_AlarmLinkage* l)
{
    const int channel = std::max(0, std::min(nChannel, 63));
    linkageDefault(device, channel, l);
    l->bySnapChannel[channel] = 1;
    l->bSnapEnable = 1;
    l->nInterval = 10;
    l->stPtzLink[channel].nValue = 2;
    l->bPtzEnable = 1;
}

} // namespace

void plateDetectAlarmDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_PlateDetectAlarmCfg> r(record);
    if (!r)
        return;
    offerDefault(device, r.get());
    r->bEnable = 1;
    // The plate settings: blue and yellow plates, a check area over the lower two thirds of the
    // picture, plates 60 to 200 pixels wide (of a 1280-pixel picture).
    unsigned char* plate = r->byPlateDetect;
    auto put = [plate](int offset, int value) { std::memcpy(plate + offset, &value, sizeof value); };
    plate[8] = 0x0A;
    put(32, 1024);  // area left
    put(36, 2730);  // area top
    put(40, 6144);  // area width
    put(44, 5000);  // area height
    put(144, 200);  // largest plate
    put(148, 60);   // smallest plate
    intelligentLinkage(device, nChannel, &r->stLinkage);
}

void blurCheckAlarmDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_BlurCheckAlarmCfg> r(record);
    if (!r)
        return;
    offerDefault(device, r.get());
    r->bEnable = 0;
    r->nLevel = 3;
    r->nCheckFrequency = 60;
    intelligentLinkage(device, nChannel, &r->stLinkage);
}

void faceDetectAlarmDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_FaceDetectAlarmCfg> r(record);
    if (!r)
        return;
    offerDefault(device, r.get());
    r->bEnable = 1;
    r->stFaceRect = {2048, 2048, 4096, 4096}; // the middle quarter of the picture
    intelligentLinkage(device, nChannel, &r->stLinkage);
}

void faceMotionDetectDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_FaceMotionDetectCfg> r(record);
    if (!r)
        return;
    r->bShowPhoneReport = 0;
    r->bShowPtz = 1;
    r->bShowWriteLog = 1;
    offerCounts(device, r.get());
    r->bEnable = 1;
    intelligentLinkage(device, nChannel, &r->stLinkage);
    r->stLinkage.byTourChannel[std::max(0, std::min(nChannel, 63))] = 1;
    r->stLinkage.bTourEnable = 1;
}

void parkingLotDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_ParkingLotDetectCfg> r(record);
    if (!r)
        return;
    const int channels = recordChannels(device).total();
    for (int c = 0; c < channels; ++c) {
        tagTavu_ParkingLotChannel& e = r->stChannel[c];
        e.bEnable = c == 0 ? 1 : 0;
        e.bSaveLog = 1;
        tagTavu_PgsDetectParam& p = e.stPgsDetect;
        p.nCityIndex = 1;     // "B"
        p.nProvinceIndex = 1; // the first province
        p.nMaxPlate = 400;
        p.nMinPlate = 60;
        p.nAreaNum = 3;
        // Three spaces side by side across the lower half of the picture.
        for (int k = 0; k < 3; ++k)
            p.stArea[k] = {256 + k * 2688, 4096, 2560, 3584};
    }
}

void dvrHumanDetectDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_DVRHumanDetectAll> r(record);
    if (!r)
        return;
    offerDefault(device, r.get());
    for (int c = 0; c < 64; ++c) {
        tagTavu_DVRHumanDetect& e = r->stChannel[c];
        e.bEnable = c == 0 ? 1 : 0;
        e.nWanderingTime = 10;
        e.nSensitivity = 3;
        intelligentLinkage(device, c, &e.stLinkage);
    }
}

void humanRuleDefault(const DeviceState& device, tagTavu_HumanDectionCfg* cfg, tagTavu_HumanDectionAbility* ability)
{
    // Cameras draw a rule: a line or a polygon of 3 to 8 points, every direction.
    ability->bSupportShowRule = 1;
    ability->bSupportShowTrace = 1;
    ability->bSupportArea = 1;
    ability->bSupportLine = 1;
    ability->nAreaShapeMask = 0xFC;
    ability->nLineDirectionMask = isCamera(device) ? 0x7 : 0x3;
    ability->nAreaDirectionMask = 0x7;
    cfg->nShowTrace = 1;
    cfg->nShowRule = 1;
    Tavu_Pellam_IA_PD_RULES_S& rule = cfg->stRule;
    rule.bEnable = 1;
    rule.nRuleType = 0;
    rule.stLine = {};
    rule.stLine.sX1 = 4000;
    rule.stLine.sY1 = 1000;
    rule.stLine.sX2 = 4000;
    rule.stLine.sY2 = 7000;
    rule.stLine.nLineDirection = 2;
    rule.stArea.nPointCount = 4;
    const tagTavu_HumanRulePoint square[4] = {{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}};
    std::memcpy(rule.stArea.stPoint, square, sizeof square);
}

} // namespace tavusim
