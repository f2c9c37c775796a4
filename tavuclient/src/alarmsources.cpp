#include "alarmsources.h"

#include "alarmsettings.h"
#include "configstore.h"
#include "deviceclock.h"
#include "diskstate.h"
#include "netdiag.h"
#include "recordbytes.h"

#include <QDateTime>

#include <algorithm>
#include <memory>

namespace tavusim {
namespace {

// Entries of the client's arming record of a video channel, and its row kinds.
constexpr int kArmMotion = 0;
constexpr int kArmBlind = 1;
constexpr int kArmVideoLoss = 2;
constexpr int kRowChannel = 0;
constexpr int kRowInput = 1;

// A record of the device as it holds it for a channel, as its own type (on the heap: some are large).
template <typename Record>
std::unique_ptr<Record> recordOf(const DeviceState& device, int nChannel, int nCommand)
{
    return recordCopy<Record>(configLoadRecord(device, nChannel, nCommand, int(sizeof(Record))));
}

bool hasAbility(const DeviceState& device, int nPosition)
{
    const QByteArray ability = configLoadRecord(device, -1, Tavu_Cfg_Ability, int(sizeof(tagTavu_DeviceAbility)));
    return nPosition >= 0 && nPosition < ability.size() && ability.at(nPosition) != 0;
}

// Whether a week plan arms the alarm at a time: an enabled section of the day holds it.
bool weekArmed(const tagTavu_WorkSheet& week, const QDateTime& at)
{
    const int day = at.date().dayOfWeek() % 7; // Sunday first
    const int second = at.time().msecsSinceStartOfDay() / 1000;
    for (const tagTavu_TimeSection& s : week.stSection[day]) {
        if (!(s.bEnable & 1))
            continue;
        const int begin = s.nStartHour * 3600 + s.nStartMinute * 60 + s.nStartSecond;
        const int end = s.nEndHour * 3600 + s.nEndMinute * 60 + s.nEndSecond;
        if (second >= begin && second < end)
            return true;
    }
    return false;
}

// A detection switched on (bit 0 of its switch) and armed by its linkage's week plan now (an
// exception has no plan: it is armed while switched on); the linkage's alarm outputs go into *alarm.
bool armedBy(const DeviceState& device, unsigned char bEnable, const tagTavu_AlarmLinkage& linkage, ArmedAlarm* alarm,
             bool byWeek = true)
{
    if (!(bEnable & 1) || (byWeek && !weekArmed(linkage.stWorkSheet, deviceDateTime(device.lDeviceID))))
        return false;
    alarm->outputs.clear();
    if (linkage.bAlarmOutEnable & 1)
        for (int i = 0; i < std::min(device.nAlarmOutNum, 128); ++i)
            if (linkage.byAlarmOutChannel[i])
                alarm->outputs.push_back(i);
    alarm->nOutputDelaySeconds = std::max(0, std::min(linkage.nAlarmOutDelay, 3600));
    return true;
}

bool humanArmed(const DeviceState& device, int nChannel, ArmedAlarm* alarm)
{
    if (!hasAbility(device, Tavu_Ability_HumanDetect) || nChannel >= 64)
        return false;
    // Human detection as part of the channel's motion detection.
    auto motion = recordOf<tagTavu_MotionDetectConfig>(device, nChannel, Tavu_Cfg_MotionDetect);
    if ((motion->bHumanDetectSupport & 1) && (motion->bEnable & 1)
        && armedBy(device, motion->stHumanDetect[nChannel].bEnable, motion->stLinkage, alarm))
        return true;
    // A recorder's human detection of its own.
    if (isCamera(device))
        return false;
    auto human = recordOf<tagTavu_DVRHumanDetectAll>(device, nChannel, Tavu_Cfg_SmartAlert);
    const tagTavu_DVRHumanDetect& entry = human->stChannel[nChannel];
    return armedBy(device, entry.bEnable, entry.stLinkage, alarm);
}

bool faceArmed(const DeviceState& device, int nChannel, ArmedAlarm* alarm)
{
    if (isCamera(device)) {
        if (!hasAbility(device, Tavu_Ability_FaceAlarm))
            return false;
        auto face = recordOf<tagTavu_FaceDetectAlarmCfg>(device, nChannel, Tavu_Cfg_FaceAlarm);
        return armedBy(device, face->bEnable, face->stLinkage, alarm);
    }
    if (!hasAbility(device, Tavu_Ability_FaceDetect))
        return false;
    auto face = recordOf<tagTavu_FaceMotionDetectCfg>(device, nChannel, Tavu_Cfg_FaceDetect);
    return armedBy(device, face->bEnable, face->stLinkage, alarm);
}

} // namespace

int alarmSourceCount(const DeviceState& device, int nKind)
{
    switch (nKind) {
    case Tavu_Alarm_Input:
        return std::max(0, device.nAlarmInNum);
    case Tavu_Alarm_DiskFull:
    case Tavu_Alarm_DiskError:
        return 1;
    default:
        return deviceChannelCount(device);
    }
}

bool alarmArmed(const DeviceState& device, int nKind, int nChannel, ArmedAlarm* alarm)
{
    if (nChannel < 0 || nChannel >= alarmSourceCount(device, nKind))
        return false;
    alarm->nChannel = nChannel;
    switch (nKind) {
    case Tavu_Alarm_VideoLoss: {
        auto r = recordOf<tagTavu_VideoLossConfig>(device, nChannel, Tavu_Cfg_VideoLoss);
        return clientArmed(device, nChannel, kRowChannel, kArmVideoLoss) && armedBy(device, r->bEnable, r->stLinkage, alarm);
    }
    case Tavu_Alarm_Motion: {
        auto r = recordOf<tagTavu_MotionDetectConfig>(device, nChannel, Tavu_Cfg_MotionDetect);
        return clientArmed(device, nChannel, kRowChannel, kArmMotion) && armedBy(device, r->bEnable, r->stLinkage, alarm);
    }
    case Tavu_Alarm_Blind: {
        auto r = recordOf<tagTavu_BlindDetectConfig>(device, nChannel, Tavu_Cfg_BlindDetect);
        return clientArmed(device, nChannel, kRowChannel, kArmBlind) && armedBy(device, r->bEnable, r->stLinkage, alarm);
    }
    case Tavu_Alarm_Input: {
        // The record read on an input's number holds that input as its local entry.
        auto r = recordOf<tagTavu_AlarmInConfig>(device, nChannel, Tavu_Cfg_AlarmInput);
        return clientArmed(device, nChannel, kRowInput, 0)
               && armedBy(device, r->stLocalAlarmIn.bEnable, r->stLocalAlarmIn.stLinkage, alarm);
    }
    case Tavu_Alarm_VideoAnalyse: {
        if (!hasAbility(device, Tavu_Ability_VideoAnalyse))
            return false;
        auto r = recordOf<tagTavu_VideoAnalyseCfg>(device, nChannel, Tavu_Cfg_VideoAnalyse);
        return armedBy(device, r->bEnable, r->stLinkage, alarm);
    }
    case Tavu_Alarm_BlurCheck: {
        if (!hasAbility(device, Tavu_Ability_BlurAlarm))
            return false;
        auto r = recordOf<tagTavu_BlurCheckAlarmCfg>(device, nChannel, Tavu_Cfg_BlurDetect);
        return armedBy(device, r->bEnable, r->stLinkage, alarm);
    }
    case Tavu_Alarm_Human:
        return humanArmed(device, nChannel, alarm);
    case Tavu_Alarm_Face:
        return faceArmed(device, nChannel, alarm);
    case Tavu_Alarm_DiskFull: {
        auto r = recordOf<tagTavu_ExceptionConfig>(device, -1, Tavu_Cfg_Exception);
        return (r->bLowSpaceEnable & 1) && recordDisksFull(device)
               && armedBy(device, 1, r->stLowSpaceLinkage, alarm, false);
    }
    case Tavu_Alarm_DiskError: {
        auto r = recordOf<tagTavu_ExceptionConfig>(device, -1, Tavu_Cfg_Exception);
        return (r->stStorageFailure.bEnable & 1) && diskError(device)
               && armedBy(device, r->stStorageFailure.bEnable, r->stStorageFailure.stLinkage, alarm, false);
    }
    default:
        return false;
    }
}

} // namespace tavusim
