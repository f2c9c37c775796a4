#include "configdefaults.h"
#include "recordbytes.h"
#include "alarmdefaults.h"
#include "encodesnapdefaults.h"
#include "mediadefaults.h"
#include "netdiag.h"

#include "accounts.h"
#include "netdefaults.h"
#include "digitalchannels.h"
#include "systemdefaults.h"
#include "channelmodes.h"
#include "netregdefaults.h"
#include "analysisdefaults.h"
#include "intelligentdefaults.h"
#include "overlaydefaults.h"
#include "platformdefaults.h"

#include <algorithm>
#include <initializer_list>
#include <cstring>

namespace tavusim {


namespace {

// Functions of the ability record (command 0) that every simulated device offers: snapshots, motion,
// blind and video-loss detection, alarm input and output, the common network services, PTZ and
// serial ports, log storage settings.
const int kAbilityCommon[] = {Tavu_Ability_SnapPlan, Tavu_Ability_MotionDetect, Tavu_Ability_BlindDetect,
                              Tavu_Ability_VideoLoss, Tavu_Ability_AlarmOutput, Tavu_Ability_AlarmInput,
                              Tavu_Ability_NetIPFilter, Tavu_Ability_NetDDNS, Tavu_Ability_NetEmail,
                              Tavu_Ability_NetNTP, Tavu_Ability_NetPPPoE, Tavu_Ability_NetARSP,
                              Tavu_Ability_NetUPnP, Tavu_Ability_NetFtp, Tavu_Ability_NetWifi,
                              Tavu_Ability_NetAlarmCenter, Tavu_Ability_NetRTSP, Tavu_Ability_NetDAS,
                              Tavu_Ability_NetIPv6, Tavu_Ability_PTZ, Tavu_Ability_UART, 168, 188,
                              Tavu_Ability_LogStorage, Tavu_Ability_SafeQuestion, Tavu_Ability_FtpTest};

using Positions = std::initializer_list<int>;

} // namespace

void abilityDefault(const DeviceState& device, int, QByteArray* record)
{
    for (int pos : kAbilityCommon)
        setFlag(record, pos);
    auto set = [record](int pos) { setFlag(record, pos); };
    switch (device.nDevType) {
    case Tavu_DevType_IPC: // a camera: image parameters, intelligent alarms, plate and face detection
        for (int pos : Positions{Tavu_Ability_VideoAnalyse, Tavu_Ability_IntelligentAlarm, Tavu_Ability_BlurAlarm,
                                 Tavu_Ability_HumanDetect, Tavu_Ability_CameraImageB, Tavu_Ability_FaceAlarm, 189,
                                 Tavu_Ability_PlateDetect})
            set(pos);
        set(Tavu_Ability_DomeTracking); // a dome camera: video analysis can track
        break;
    case Tavu_DevType_NVR:
    case Tavu_DevType_HVR: // recorders with digital channels
        for (int pos :
             Positions{Tavu_Ability_VideoAnalyse, Tavu_Ability_HumanDetect, 147, Tavu_Ability_DigitalCameraParam,
                       Tavu_Ability_ResetByCode, Tavu_Ability_CameraLog})
            set(pos);
        break;
    case Tavu_DevType_DVR: // a recorder whose channel mode gives it digital channels serves them as the others do
        if (device.nExtChannelNum > 0)
            for (int pos : Positions{147, Tavu_Ability_DigitalCameraParam})
                set(pos);
        break;
    case Tavu_DevType_AIBox:
        for (int pos : Positions{Tavu_Ability_VideoAnalyse, Tavu_Ability_HumanDetect, Tavu_Ability_FaceDetectChannel,
                                 Tavu_Ability_FaceDetect, Tavu_Ability_AIBox})
            set(pos);
        break;
    default:
        break;
    }
    // Network services beyond the common ones: the cloud connection and mobile monitoring on every
    // device, a mobile data modem in the recorders, a 4G one in the network video recorder.
    set(Tavu_Ability_NetMobileMonitor);
    set(Tavu_Ability_NetCloud);
    if (device.nDevType != Tavu_DevType_IPC && device.nDevType != Tavu_DevType_Decoder)
        set(Tavu_Ability_NetMobileData);
    if (device.nDevType == Tavu_DevType_NVR)
        set(Tavu_Ability_Net4G);
    // The network video recorder's human detection has a sensitivity (the record's nSensitivity).
    if (device.nDevType == Tavu_DevType_NVR)
        set(Tavu_Ability_HumanSensitivity);
    // Hybrid recorders let the operator lay out a custom analog/digital channel module.
    if (device.nDevType == Tavu_DevType_DVR || device.nDevType == Tavu_DevType_HVR)
        set(Tavu_Ability_CustomChannelModule);
    platformAbilities(device, record);
}

void systemInfoDefault(const DeviceState& device, int, QByteArray* record)
{
    Tavu_SystemInfo info;
    std::memset(&info, 0, sizeof info);
    // The firmware and the serial number (which is the cloud ID) agree with what the device list
    // shows of the same device; a device outside the site gets made-up ones.
    const QByteArray version = device.version.isEmpty() ? QByteArray("V4.02.R11.00000520.10010.131700") : device.version;
    configCopyText(info.szVersion, sizeof info.szVersion, version);
    info.nRecordChannels = device.nChannelNum;
    info.nRecordChannels2 = 0;
    info.nExtraChannels = device.nExtChannelNum;
    info.nAlarmInNum = device.nAlarmInNum;
    info.nAlarmOutNum = device.nAlarmOutNum;
    // Run time in minutes, counted from a fixed start that depends on the device.
    info.nRunCounter = 60 * 24 * 3 + deviceNumber(device.nKey) % 1000 * 7;
    info.bCloudIDValid = 1;
    info.nBuildYear = 2023;
    info.nBuildMonth = 5;
    info.nBuildDay = 20;
    info.nBuildHour = 13;
    info.nBuildMinute = 17;
    info.nBuildSecond = 0;
    info.nNatState = 3;
    configCopyText(info.szNatStatusCode, sizeof info.szNatStatusCode, "0x00000000");
    QByteArray serial = device.serial;
    if (serial.isEmpty())
        serial = QByteArray("5f2c") + QByteArray::number(deviceNumber(device.nKey), 16).rightJustified(12, '0');
    configCopyText(info.szCloudID, sizeof info.szCloudID, serial);
    configCopyText(info.szCloudStatus, sizeof info.szCloudStatus, "Connected");
    info.nModelValid = 1;
    configCopyText(info.szModel, sizeof info.szModel,
                   device.nDevType == Tavu_DevType_IPC ? "IPC_50H20AI" : "NBD80S16S");
    // "V<major>.<minor>.R<release>...": the packed form holds the same three numbers.
    const QList<QByteArray> parts = version.mid(1).split('.');
    const unsigned major = parts.size() > 0 ? parts.at(0).toUInt() % 100 : 4;
    const unsigned minor = parts.size() > 1 ? parts.at(1).toUInt() % 100 : 2;
    const unsigned release = parts.size() > 2 ? parts.at(2).mid(1).toUInt() % 100 : 11;
    auto twoDigits = [](unsigned v) { return ((v / 10) << 4) | (v % 10); }; // each byte two decimal digits
    info.nPackedVersion = (twoDigits(major) << 24) | (twoDigits(minor) << 16) | (twoDigits(release) << 8);
    info.nSerialValid = 1;
    configCopyText(info.szSerialNo, sizeof info.szSerialNo, serial);
    put(info, record);
}

void alarmOutDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_AlarmOutConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.nOutputNum = std::max(0, std::min(device.nAlarmOutNum, 64));
    for (int i = 0; i < cfg.nOutputNum; ++i) {
        cfg.stOutput[i].nMode = 0;
        cfg.stOutput[i].nStatus = 0;
    }
    put(cfg, record);
}

// Image settings of a camera channel: middle picture values, a little gain, middle acutance, and a
// few device-side settings the client never edits.
void videoColorDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    tagTavu_VideoColorConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.byOther1[0] = 1; // day/night switching by the light sensor
    cfg.byOther1[4] = 3; // exposure level
    cfg.byOther2[0] = static_cast<unsigned char>(deviceNumber(device.nKey) & 0x7F);
    cfg.byOther3[0] = static_cast<unsigned char>(nChannel & 0x7F);
    cfg.byOther4[0] = 0x5A;
    for (tagTavu_VideoColorParam* p : {&cfg.stIrcutClose, &cfg.stIrcutOpen}) {
        p->nBrightness = 50;
        p->nContrast = 50;
        p->nSaturation = 50;
        p->nHue = 50;
        p->nGain = 30;
        p->nAcutance = 8 | (8 << 8);
    }
    cfg.stIrcutOpen.nSaturation = 0; // the night picture is grey
    put(cfg, record);
}

namespace {

// A week of one section a day, all day long, of the normal type.
template <typename Record>
void allDayWeek(Record* cfg)
{
    for (int d = 0; d < 7; ++d) {
        tagTavu_TimeSection& s = cfg->stSection[d][0];
        s.bEnable = 1;
        s.nEndHour = 24;
        cfg->nTypeMask[d][0] = 4;
    }
}

} // namespace

// Record settings: one-hour files, four seconds of pre-record, recording by the week plan.
void recordConfigDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_RecordConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    cfg.bSDAvailable = camera ? 1 : 0;
    cfg.bUSBAvailable = camera ? 0 : 1;
    cfg.nPreRecordTime = 4;
    cfg.nRecordLength = 60;
    cfg.nRecordMode = 2;
    allDayWeek(&cfg);
    cfg.bRecordToSD = camera ? 1 : 0;
    put(cfg, record);
}

// Snapshot settings: one pre-snap picture, snapshots closed, an all-day plan ready.
void snapConfigDefault(const DeviceState&, int, QByteArray* record)
{
    tagTavu_SnapConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.nPreSnap = 1;
    cfg.nSnapMode = 0;
    allDayWeek(&cfg);
    put(cfg, record);
}

// Timed snapshots: every channel closed with two storage times of day ready.
void snapScheduleDefault(const DeviceState&, int, QByteArray* record)
{
    RecordEdit<tagTavu_SnapSchedule> plan(record);
    if (!plan)
        return;
    for (tagTavu_SnapScheduleChannel& c : plan->stChannel) {
        c.nMode = 2;
        c.nPointNum = 2;
        c.stPoint[0].nHour = 8;
        c.stPoint[0].bStorage = 1;
        c.stPoint[1].nHour = 18;
        c.stPoint[1].nMinute = 30;
        c.stPoint[1].bStorage = 1;
    }
}

// Log storage: recorders keep their log in memory and flash, cameras in memory only.
void logStorageDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<Tavu_LogStorage> storage(record);
    if (!storage)
        return;
    storage->bMemory = 1;
    storage->bFlash = device.nDevType == Tavu_DevType_IPC ? 0 : 1;
}

void configCopyText(char* dst, int width, const QByteArray& text)
{
    if (!dst || width <= 0)
        return;
    int n = std::min(text.size(), width - 1);
    // Do not cut a multi-byte character in half.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text.at(n)) & 0xC0) == 0x80)
            --n;
    std::memcpy(dst, text.constData(), n);
    std::memset(dst + n, 0, width - n);
}

RecordChannels recordChannels(const DeviceState& device, int nCapacity)
{
    RecordChannels c;
    if (isCamera(device)) {
        c.nAnalog = std::min(1, std::max(0, nCapacity));
        return c;
    }
    c.nAnalog = std::max(0, std::min(device.nChannelNum, nCapacity));
    c.nDigital = std::max(0, std::min(device.nExtChannelNum, nCapacity - c.nAnalog));
    return c;
}

} // namespace tavusim

