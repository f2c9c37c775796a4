/*
 * Writes the starting settings of a device's exceptions, motion detection, blind detection, video
 * loss and alarm inputs. Each filler views the byte array as its struct through RecordEdit and
 * returns without writing when that view fails. Ability flags and counts come from the device's
 * kind and its channel and output numbers, and the channel alarms all take their linkage from
 * linkageDefault. Fields left unwritten keep what the record held, so the fillers count on a
 * zero-filled one.
 */
#include "alarmdefaults.h"
#include "recordbytes.h"
#include "configdefaults.h"
#include "intelligentdefaults.h"

#include <algorithm>
#include <cstring>

namespace tavusim {

namespace {

// Analog and digital channels together, held to 1 to 64, so that the count less one is a usable
// channel index: 16 + 64 gives 64, and a device without channels gives 1.
int channelsOf(const DeviceState& device)
{
    return std::max(1, std::min(device.nChannelNum + device.nExtChannelNum, 64));
}

// A template because the three detection records are separate structs that share these field
// names; the alarm input record names its channel counts differently and fills its own header.
template <typename Record>
void headerDefault(const DeviceState& device, Record* r)
{
    r->bPhoneReportSupport = 0;
    r->bRecordSupport = 1;
    r->bSnapshotSupport = 1;
    r->bFtpSupport = 1;
    r->bPtzSupport = 1;
    r->bWriteLogSupport = 1;
    const RecordChannels channels = recordChannels(device);
    r->nChannelNum = channels.nAnalog;
    r->nExtraChannelNum = channels.nDigital;
    r->nAlarmOutNum = std::max(0, std::min(device.nAlarmOutNum, 128));
}

} // namespace

// Only sets entries and clears none: a second call on the same linkage with another channel would
// leave both channels marked.
void linkageDefault(const DeviceState& device, int nChannel, tagTavu_AlarmLinkage* l)
{
    // The channel indexes the record and PTZ arrays below, so -1 becomes 0 and 200 becomes 127.
    const int channel = std::max(0, std::min(nChannel, 127));
    l->byRecordChannel[channel] = 1;
    l->bRecordEnable = 1;
    l->nRecordDelay = 30;
    if (device.nAlarmOutNum > 0) {
        l->byAlarmOutChannel[0] = 1;
        l->bAlarmOutEnable = 1;
    }
    l->nAlarmOutDelay = 10;
    l->nInterval = 5;
    l->stPtzLink[channel].nType = 1;
    l->stPtzLink[channel].nValue = 1;
    l->bShowMessage = 1;
    l->bBuzzer = isCamera(device) ? 0 : 1;
    l->bWriteLog = 1;
    // The first section of each day is armed up to hour 24, its start staying at the record's
    // zero; the other five end at 24 too but are not enabled.
    for (int d = 0; d < 7; ++d) {
        tagTavu_TimeSection& s = l->stWorkSheet.stSection[d][0];
        s.bEnable = 1;
        s.nEndHour = 24;
        for (int i = 1; i < 6; ++i)
            l->stWorkSheet.stSection[d][i].nEndHour = 24;
    }
}

void exceptionDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_ExceptionConfig> r(record);
    if (!r)
        return;
    const bool camera = isCamera(device);
    r->bSendEmailSupport = 1;
    r->bBuzzerSupport = camera ? 0 : 1;
    r->bIPConflict = 1;
    r->bNetAbort = 1;
    r->bStorageFailure = 1;
    r->bStorageLowSpace = 1;
    r->bNoStorage = 1;
    r->bRecordChannelSupport = camera ? 0 : 1;
    r->bHideScreenTip = 0;
    // These four events share one layout; low space keeps its switch, limit and linkage in fields
    // of its own, filled below without a buzzer.
    for (tagTavu_ExceptionEvent* e : {&r->stNoStorage, &r->stStorageFailure, &r->stNetAbort, &r->stIPConflict}) {
        e->bEnable = 1;
        e->stLinkage.bShowMessage = 1;
        e->stLinkage.bBuzzer = camera ? 0 : 1;
        e->stLinkage.bWriteLog = 1;
    }
    r->bLowSpaceEnable = 1;
    r->nLowerLimit = 10;
    r->stLowSpaceLinkage.bShowMessage = 1;
    r->stLowSpaceLinkage.bWriteLog = 1;
    r->stIPConflict.stLinkage.bSendEmail = 1;
}

void motionDetectDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_MotionDetectConfig> r(record);
    if (!r)
        return;
    headerDefault(device, r.get());
    const bool camera = isCamera(device);
    r->bHumanDetectSupport = device.nDevType == Tavu_DevType_DVR ? 0 : 1;
    // Cameras draw their human detection as a rule (a line or an area) over the picture.
    r->bHumanRuleSupport = camera ? 1 : 0;
    // All 64 entries are filled, whichever channel was asked for.
    if (camera) {
        for (int c = 0; c < 64; ++c)
            humanRuleDefault(device, &r->stHumanDetect[c], &r->stHumanAbility[c]);
    }
    r->bSoundPlayTypeSupport = camera ? 1 : 0;
    r->nRegionRows = 18;
    r->nRegionCols = 22;
    r->bRegionSizeValid = 1;
    r->bEnable = 1;
    r->nLevel = 3;
    // One bit for each column: (1u << 22) - 1 is 0x3FFFFF, so 18 rows cover all 396 cells. The
    // numbers must match nRegionRows and nRegionCols.
    for (int row = 0; row < 18; ++row)
        r->dwRegion[row] = (1u << 22) - 1;
    linkageDefault(device, nChannel, &r->stLinkage);
    r->stLinkage.bAlarmSound = camera ? 1 : 0;
    if (camera) {
        const char* names[] = {"Once", "Three times", "Until stopped"};
        r->nSoundPlayTypeNum = 3;
        for (int k = 0; k < 3; ++k) {
            r->stSoundPlayType[k].nId = k + 1;
            configCopyText(r->stSoundPlayType[k].szName, int(sizeof r->stSoundPlayType[k].szName), names[k]);
        }
        r->stLinkage.nSoundPlayType = 1;
    }
}

void blindDetectDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_BlindDetectConfig> r(record);
    if (!r)
        return;
    headerDefault(device, r.get());
    // Unlike motion and video loss, this detection starts off, with its linkage already filled.
    r->bEnable = 0;
    r->nLevel = 4;
    linkageDefault(device, nChannel, &r->stLinkage);
}

void videoLossDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_VideoLossConfig> r(record);
    if (!r)
        return;
    headerDefault(device, r.get());
    r->bEnable = 1;
    linkageDefault(device, nChannel, &r->stLinkage);
}

void alarmInputDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_AlarmInConfig> r(record);
    if (!r)
        return;
    const bool camera = isCamera(device);
    r->bAlarmTypeSupport = 1;
    r->bBuzzerSupport = camera ? 0 : 1;
    r->bFtpSupport = 1;
    r->bWriteLogSupport = 1;
    r->bPtzSupport = 1;
    r->bRecordSupport = 1;
    r->bSnapshotSupport = 1;
    r->bIpcEnableSupport = 1;
    r->nLocalAlarmInNum = std::max(0, std::min(device.nAlarmInNum, 128));
    // A camera counts as one analog channel and no digital ones, so the loop at the end fills
    // nothing for it.
    r->nAnalogChannelNum = camera ? 1 : std::max(0, std::min(device.nChannelNum, 128));
    r->nDigitalChannelNum = camera ? 0 : std::max(0, std::min(device.nExtChannelNum, 64));
    r->nAlarmOutNum = std::max(0, std::min(device.nAlarmOutNum, 128));
    const int channel = std::max(0, nChannel);
    auto fill = [&](tagTavu_AlarmInEntry* e, int ch) {
        e->bEnable = 1;
        e->nContactType = 1;
        linkageDefault(device, ch, &e->stLinkage);
    };
    // A number past the last channel links to the last: with 8 channels, 9 becomes 7.
    fill(&r->stLocalAlarmIn, std::min(channel, channelsOf(device) - 1));
    // Digital channels are numbered after the analog ones: with 4 analog channels, entry 0 links
    // to channel 4.
    for (int i = 0; i < r->nDigitalChannelNum; ++i)
        fill(&r->stIpcAlarmIn[i], r->nAnalogChannelNum + i);
}

} // namespace tavusim
