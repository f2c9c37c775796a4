#include "alarmsources.h"

#include "alarmsettings.h"
#include "configstore.h"
#include "deviceclock.h"
#include "digitalchannels.h"
#include "diskstate.h"
#include "netdiag.h"
#include "recordbytes.h"

#include <QDateTime>

#include <algorithm>
#include <memory>
#include <optional>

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

// Whether a week plan arms the alarm at a time: an enabled section of the day holds it.
bool weekArmed(const tagTavu_WorkSheet& week, const QDateTime& at)
{
    const int day = at.date().dayOfWeek() % 7; // Sunday first
    const int second = at.time().msecsSinceStartOfDay() / 1000;
    for (const tagTavu_TimeSection& s : week.stSection[day]) {
        if (!(s.bEnable & 1))
            continue;
        // The fields as saved, whatever their range.
        const qint64 begin = qint64(s.nStartHour) * 3600 + qint64(s.nStartMinute) * 60 + s.nStartSecond;
        const qint64 end = qint64(s.nEndHour) * 3600 + qint64(s.nEndMinute) * 60 + s.nEndSecond;
        if (second >= begin && second < end)
            return true;
    }
    return false;
}

// The next alarm of one device being looked for: what every check shares, and where to look from.
class Gathering
{
public:
    Gathering(const DeviceState& device, int nAfterChannel)
        : m_device(device)
        , m_afterChannel(nAfterChannel)
        , m_channels(deviceChannelCount(device))
        , m_now(deviceDateTime(device.lDeviceID))
        , m_pictures(channelsWithPicture(device, m_channels))
    {
        m_ability = configLoadRecord(device, -1, Tavu_Cfg_Ability, int(sizeof(tagTavu_DeviceAbility)));
    }

    int channels() const { return m_channels; }
    // The first channel (input) of the kind looked at that may come: after the place of the alarm
    // before for its kind, else the first; then every channel of the kinds after it.
    int from() const { return m_afterChannel + 1; }
    void nextKind() { m_afterChannel = -1; }
    bool found() const { return m_alarm.has_value(); }
    bool hasPicture(int nChannel) const { return m_pictures[size_t(nChannel)]; }

    bool hasAbility(int nPosition) const
    {
        return nPosition >= 0 && nPosition < m_ability.size() && (m_ability.at(nPosition) & 1);
    }

    // A detection switched on (bit 0 of its switch) and armed by its linkage's week plan now (an
    // exception has no plan: it is armed while switched on): the alarm with its linkage's outputs
    // and snapshots is kept.
    void add(int nKind, int nChannel, unsigned char bEnable, const tagTavu_AlarmLinkage& linkage, bool byWeek = true)
    {
        if (!(bEnable & 1) || (byWeek && !weekArmed(linkage.stWorkSheet, m_now)))
            return;
        ArmedAlarm alarm;
        alarm.nKind = nKind;
        alarm.nChannel = nChannel;
        if (linkage.bAlarmOutEnable & 1)
            for (int i = 0; i < std::min(m_device.nAlarmOutNum, 128); ++i)
                if (linkage.byAlarmOutChannel[i])
                    alarm.outputs.push_back(i);
        alarm.nOutputDelaySeconds = std::max(0, std::min(linkage.nAlarmOutDelay, 3600));
        if (linkage.bSnapEnable & 1)
            for (int c = 0; c < std::min(m_channels, 128); ++c)
                if (linkage.bySnapChannel[c])
                    alarm.snapChannels.push_back(c);
        m_alarm = std::move(alarm);
    }

    ArmedAlarm take() { return std::move(*m_alarm); }

private:
    const DeviceState& m_device;
    int m_afterChannel;
    const int m_channels;
    const QDateTime m_now;
    const std::vector<bool> m_pictures;
    QByteArray m_ability;
    std::optional<ArmedAlarm> m_alarm; // the alarm found
};

void videoLoss(const DeviceState& device, Gathering* g)
{
    for (int c = g->from(); c < g->channels() && !g->found(); ++c) {
        if (g->hasPicture(c) || !clientArmed(device, c, kRowChannel, kArmVideoLoss))
            continue;
        auto r = recordOf<tagTavu_VideoLossConfig>(device, c, Tavu_Cfg_VideoLoss);
        g->add(Tavu_Alarm_VideoLoss, c, r->bEnable, r->stLinkage);
    }
}

void motion(const DeviceState& device, Gathering* g)
{
    for (int c = g->from(); c < g->channels() && !g->found(); ++c) {
        if (!g->hasPicture(c) || !clientArmed(device, c, kRowChannel, kArmMotion))
            continue;
        auto r = recordOf<tagTavu_MotionDetectConfig>(device, c, Tavu_Cfg_MotionDetect);
        g->add(Tavu_Alarm_Motion, c, r->bEnable, r->stLinkage);
    }
}

void blind(const DeviceState& device, Gathering* g)
{
    for (int c = g->from(); c < g->channels() && !g->found(); ++c) {
        if (!g->hasPicture(c) || !clientArmed(device, c, kRowChannel, kArmBlind))
            continue;
        auto r = recordOf<tagTavu_BlindDetectConfig>(device, c, Tavu_Cfg_BlindDetect);
        g->add(Tavu_Alarm_Blind, c, r->bEnable, r->stLinkage);
    }
}

// The device's own alarm inputs, then the camera alarm input of each digital channel, numbered after
// the device's inputs (the one of digital channel d is input nAlarmInNum + d); a camera alarm comes
// only from a channel whose camera is there to send one.
void inputs(const DeviceState& device, Gathering* g)
{
    const int local = std::max(0, device.nAlarmInNum);
    for (int i = g->from(); i < local && !g->found(); ++i) {
        if (!clientArmed(device, i, kRowInput, 0))
            continue;
        // The record read on an input's number holds that input as its local entry.
        auto r = recordOf<tagTavu_AlarmInConfig>(device, i, Tavu_Cfg_AlarmInput);
        g->add(Tavu_Alarm_Input, i, r->stLocalAlarmIn.bEnable, r->stLocalAlarmIn.stLinkage);
    }
    const int analog = std::max(0, device.nChannelNum);
    if (g->found() || analog >= g->channels())
        return;
    // The camera alarms are the device's part of the record, whichever channel it is read on.
    auto r = recordOf<tagTavu_AlarmInConfig>(device, -1, Tavu_Cfg_AlarmInput);
    const int cameras = std::min({r->nDigitalChannelNum, g->channels() - analog, 64});
    for (int d = std::max(0, g->from() - local); d < cameras && !g->found(); ++d)
        if (g->hasPicture(analog + d))
            g->add(Tavu_Alarm_Input, local + d, r->stIpcAlarmIn[d].bEnable, r->stIpcAlarmIn[d].stLinkage);
}

void videoAnalysis(const DeviceState& device, Gathering* g)
{
    if (!g->hasAbility(Tavu_Ability_VideoAnalyse))
        return;
    for (int c = g->from(); c < g->channels() && !g->found(); ++c) {
        if (!g->hasPicture(c))
            continue;
        auto r = recordOf<tagTavu_VideoAnalyseCfg>(device, c, Tavu_Cfg_VideoAnalyse);
        g->add(Tavu_Alarm_VideoAnalyse, c, r->bEnable, r->stLinkage);
    }
}

void blur(const DeviceState& device, Gathering* g)
{
    if (!g->hasAbility(Tavu_Ability_BlurAlarm))
        return;
    for (int c = g->from(); c < g->channels() && !g->found(); ++c) {
        if (!g->hasPicture(c))
            continue;
        auto r = recordOf<tagTavu_BlurCheckAlarmCfg>(device, c, Tavu_Cfg_BlurDetect);
        g->add(Tavu_Alarm_BlurCheck, c, r->bEnable, r->stLinkage);
    }
}

// Human detection as part of a channel's motion detection, or a recorder's human detection of its
// own (one record of every channel).
void human(const DeviceState& device, Gathering* g)
{
    if (!g->hasAbility(Tavu_Ability_HumanDetect))
        return;
    if (g->from() >= std::min(g->channels(), 64))
        return;
    std::unique_ptr<tagTavu_DVRHumanDetectAll> own;
    if (!isCamera(device))
        own = recordOf<tagTavu_DVRHumanDetectAll>(device, -1, Tavu_Cfg_SmartAlert);
    for (int c = g->from(); c < std::min(g->channels(), 64) && !g->found(); ++c) {
        if (!g->hasPicture(c))
            continue;
        auto m = recordOf<tagTavu_MotionDetectConfig>(device, c, Tavu_Cfg_MotionDetect);
        if ((m->bHumanDetectSupport & 1) && (m->bEnable & 1) && (m->stHumanDetect[c].bEnable & 1)) {
            g->add(Tavu_Alarm_Human, c, m->stHumanDetect[c].bEnable, m->stLinkage);
            continue;
        }
        if (own)
            g->add(Tavu_Alarm_Human, c, own->stChannel[c].bEnable, own->stChannel[c].stLinkage);
    }
}

// Face detection: a camera's face alarm, another device's face detection of each channel.
void face(const DeviceState& device, Gathering* g)
{
    const bool camera = isCamera(device);
    if (!g->hasAbility(camera ? Tavu_Ability_FaceAlarm : Tavu_Ability_FaceDetect))
        return;
    for (int c = g->from(); c < g->channels() && !g->found(); ++c) {
        if (!g->hasPicture(c))
            continue;
        if (camera) {
            auto r = recordOf<tagTavu_FaceDetectAlarmCfg>(device, c, Tavu_Cfg_FaceAlarm);
            g->add(Tavu_Alarm_Face, c, r->bEnable, r->stLinkage);
        } else {
            auto r = recordOf<tagTavu_FaceMotionDetectCfg>(device, c, Tavu_Cfg_FaceDetect);
            g->add(Tavu_Alarm_Face, c, r->bEnable, r->stLinkage);
        }
    }
}

void diskFull(const DeviceState& device, Gathering* g)
{
    if (g->from() > 0)
        return;
    auto r = recordOf<tagTavu_ExceptionConfig>(device, -1, Tavu_Cfg_Exception);
    if ((r->bLowSpaceEnable & 1) && recordDisksFull(device))
        g->add(Tavu_Alarm_DiskFull, 0, 1, r->stLowSpaceLinkage, false);
}

void diskError(const DeviceState& device, Gathering* g)
{
    if (g->from() > 0)
        return;
    auto r = recordOf<tagTavu_ExceptionConfig>(device, -1, Tavu_Cfg_Exception);
    if ((r->stStorageFailure.bEnable & 1) && diskError(device))
        g->add(Tavu_Alarm_DiskError, 0, r->stStorageFailure.bEnable, r->stStorageFailure.stLinkage, false);
}

} // namespace

bool nextArmedAlarm(const DeviceState& device, const QList<int>& kinds, int nAfterKind, int nAfterChannel,
                    ArmedAlarm* alarm)
{
    if (nAfterKind < 0)
        nAfterChannel = -1;
    Gathering g(device, nAfterChannel);
    for (int k = std::max(0, nAfterKind); k < kinds.size() && !g.found(); ++k) {
        if (k > nAfterKind)
            g.nextKind();
        switch (kinds.at(k)) {
        case Tavu_Alarm_VideoLoss:
            videoLoss(device, &g);
            break;
        case Tavu_Alarm_Input:
            inputs(device, &g);
            break;
        case Tavu_Alarm_Motion:
            motion(device, &g);
            break;
        case Tavu_Alarm_VideoAnalyse:
            videoAnalysis(device, &g);
            break;
        case Tavu_Alarm_Blind:
            blind(device, &g);
            break;
        case Tavu_Alarm_DiskFull:
            diskFull(device, &g);
            break;
        case Tavu_Alarm_DiskError:
            diskError(device, &g);
            break;
        case Tavu_Alarm_BlurCheck:
            blur(device, &g);
            break;
        case Tavu_Alarm_Human:
            human(device, &g);
            break;
        case Tavu_Alarm_Face:
            face(device, &g);
            break;
        default:
            break;
        }
    }
    if (!g.found())
        return false;
    *alarm = g.take();
    return true;
}

} // namespace tavusim
