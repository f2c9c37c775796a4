#include "configdefaults.h"
#include "recordbytes.h"
#include "alarmdefaults.h"
#include "encodesnapdefaults.h"
#include "mediadefaults.h"
#include "netdiag.h"

#include "accounts.h"
#include <QDateTime>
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
    info.nRunCounter = 60 * 24 * 3 + static_cast<int>(device.lDeviceID % 1000) * 7;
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
        serial = QByteArray("5f2c") + QByteArray::number(static_cast<qlonglong>(device.lDeviceID), 16).rightJustified(12, '0');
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
    cfg.byOther2[0] = static_cast<unsigned char>(device.lDeviceID & 0x7F);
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

// Commands with a size, a default and a save result. Sizes are those of the device records the
// client exchanges; a command missing here takes the size of its first caller and starts zero-filled.
const ConfigCommandInfo kCommands[] = {
    {Tavu_Cfg_Ability, int(sizeof(tagTavu_DeviceAbility)), abilityDefault, 1},
    {Tavu_Cfg_SystemInfo, int(sizeof(Tavu_SystemInfo)), systemInfoDefault, 1},
    {Tavu_Cfg_NetCommon, int(sizeof(tagTavu_NetCommonConfig)), netCommonDefault, 1},
    {Tavu_Cfg_NetDAS, int(sizeof(tagTavu_NetDASConfig)), netDASDefault, 1},
    {Tavu_Cfg_NetCloud, int(sizeof(tagTavu_NetCloudConfig)), netCloudDefault, 1},
    {Tavu_Cfg_NetEmail, int(sizeof(tagTavu_NetEmailConfig)), netEmailDefault, 1},
    {Tavu_Cfg_NetFtp, int(sizeof(tagTavu_NetFTPConfig)), netFTPDefault, 1},
    {Tavu_Cfg_NetDDNS, int(sizeof(tagTavu_NetDDNSConfig)), netDDNSDefault, 1},
    {Tavu_Cfg_NetDDNSStatus, int(sizeof(tagTavu_NetDDNSStatus)), nullptr, 1},
    {Tavu_Cfg_NetDDNSRegister, int(sizeof(tagTavu_NetDDNSConfig)), nullptr, 1},
    {Tavu_Cfg_NetPPPoE, int(sizeof(tagTavu_NetPPPoEConfig)), netPPPoEDefault, 1},
    {Tavu_Cfg_NetRTSP, int(sizeof(tagTavu_NetCommonConfig)), netCommonDefault, 1},
    {Tavu_Cfg_NetIPFilter, int(sizeof(tagTavu_NetIPFiliterConfig)), netIPFilterDefault, 1},
    {Tavu_Cfg_NetNTP, int(sizeof(tagTavu_NetNTPConfig)), netNTPDefault, 1},
    {Tavu_Cfg_NetARSP, int(sizeof(tagTavu_NetARSPConfig)), netARSPDefault, 1},
    {Tavu_Cfg_NetMobileData, int(sizeof(tagTavu_Net3GConfig)), net3GDefault, 1},
    {Tavu_Cfg_NetMobileMonitor, int(sizeof(tagTavu_NetMobileConfig)), netMobileDefault, 1},
    {Tavu_Cfg_NetUPnP, int(sizeof(tagTavu_NetUPNPConfig)), netUPNPDefault, 1},
    {Tavu_Cfg_NetWifi, int(sizeof(tagTavu_NetWifiConfig)), netWifiDefault, 1},
    {Tavu_Cfg_NetWifiSearch, int(sizeof(tagTavu_NetWifiDeviceAll)), nullptr, 1},
    {Tavu_Cfg_NetAlarmCenter, int(sizeof(tagTavu_NetAlarmCenterConfig)), netAlarmCenterDefault, 1},
    {Tavu_Cfg_NetPMS, int(sizeof(tagTavu_NetPMSConfig)), netPMSDefault, 1},
    {Tavu_Cfg_NetPMSClearPhone, int(sizeof(tagTavu_NetPMSClearPhone)), nullptr, 1},
    {Tavu_Cfg_NetPhone, int(sizeof(tagTavu_NetPhoneConfig)), netPhoneDefault, 1},
    {Tavu_Cfg_NetPhoneMultiMsg, int(sizeof(tagTavu_NetPhoneMultiMsgConfig)), netPhoneMultiMsgDefault, 1},
    {Tavu_Cfg_NetDomainServer, int(sizeof(tagTavu_NetDomainServerConfig)), netDomainServerDefault, 1},
    {Tavu_Cfg_NetFarsight, int(sizeof(tagTavu_NetFarsightConfig)), netFarsightDefault, 1},
    {Tavu_Cfg_NetKeyBoard, int(sizeof(tagTavu_NetKeyBoardConfig)), netKeyBoardDefault, 1},
    {Tavu_Cfg_NetLocalSDKPlatform, int(sizeof(tagTavu_NetLocalSDKPlatformConfig)), netLocalSDKPlatformDefault, 1},
    {Tavu_Cfg_NetSPVMN, int(sizeof(tagTavu_NetSPVMNConfig)), netSPVMNDefault, 1},
    {Tavu_Cfg_NetVPN, int(sizeof(tagTavu_NetVPNConfig)), netVPNDefault, 1},
    {Tavu_Cfg_NetIPv6, int(sizeof(tagTavu_NetIPv6Config)), netIPv6Default, 1},
    // [disks] the disks are the device's own state, reported live (diskstate.cpp): no default record
    {Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo)), nullptr, 1},
    {Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)), recordConfigDefault, 1},
    {Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig)), snapConfigDefault, 1},
    {Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig)), systemGeneralDefault, 1},
    {Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)), resumeDefaultDefault, Tavu_Result_NeedReboot}, // restore defaults takes effect after a reboot
    {Tavu_Cfg_Encode, int(sizeof(tagTavu_EncodeConfigAll)), encodeConfigDefault, 1},
    {Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)), channelTitleDefault, 1},
    {Tavu_Cfg_EncodeSnap, int(sizeof(tagTavu_EncodeConfigAll)), encodeSnapDefault, 1},
    {Tavu_Cfg_PTZ, int(sizeof(tagTavu_PTZConfigAll)), ptzConfigDefault, 1},
    {Tavu_Cfg_CameraParam, int(sizeof(tagTavu_CameraParamAll)), cameraParamDefault, 1},
    {Tavu_Cfg_Exception, int(sizeof(tagTavu_ExceptionConfig)), exceptionDefault, 1},
    {Tavu_Cfg_MotionDetect, int(sizeof(tagTavu_MotionDetectConfig)), motionDetectDefault, 1},
    {Tavu_Cfg_BlindDetect, int(sizeof(tagTavu_BlindDetectConfig)), blindDetectDefault, 1},
    {Tavu_Cfg_VideoLoss, int(sizeof(tagTavu_VideoLossConfig)), videoLossDefault, 1},
    {Tavu_Cfg_AlarmInput, int(sizeof(tagTavu_AlarmInConfig)), alarmInputDefault, 1},
    {Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig)), alarmOutDefault, 1},
    {Tavu_Cfg_UserManager, int(sizeof(tagTavu_UserManageInfo)), accountsDefault, 1},
    {Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo)), accountsDefault, 1},
    {Tavu_Cfg_DigitalChannels, int(sizeof(tagTavu_NetDecorderConfigAll_V3)), digitalChannelsDefault, 1},
    {Tavu_Cfg_RemoteChannelAbility, int(sizeof(tagTavu_RemoteChannelAbility)), remoteAbilityDefault, 1},
    {Tavu_Cfg_RemoteSearch, 0, remoteSearchAnswer, 1},
    {Tavu_Cfg_RemoteModifyIP, int(sizeof(tagTavu_ModifyIPRequest)), nullptr, 1},
    {Tavu_Cfg_UART, int(sizeof(tagTavu_UartConfig)), uartConfigDefault, 1},
    {Tavu_Cfg_AutoMaintain, int(sizeof(tagTavu_AutoMaintainConfig)), autoMaintainDefault, 1},
    // The configuration file by data: an import takes effect when the device starts again.
    {Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)), nullptr, Tavu_Result_NeedReboot},
    {Tavu_Cfg_DigitalChannelStatus, int(sizeof(tagTavu_NetDecorderChnStatusAll)), digitalStatusDefault, 1},
    {Tavu_Cfg_ExportIpcLog, int(sizeof(tagTavu_ConfigFileBlock)), cameraLogDefault, 1},
    {Tavu_Cfg_ExportConfig, int(sizeof(tagTavu_ConfigFileBlock)), nullptr, 1},
    {Tavu_Cfg_ImportConfig, int(sizeof(tagTavu_ConfigFileBlock)), nullptr, Tavu_Result_NeedReboot},
    {Tavu_Cfg_ChannelMode, int(sizeof(tagTavu_ChannelModeInfo)), channelModeDefault, Tavu_Result_NeedReboot}, // analog/digital channel modes need a reboot
    {Tavu_Cfg_PlateDetect, int(sizeof(tagTavu_PlateDetectAlarmCfg)), plateDetectAlarmDefault, 1},
    {Tavu_Cfg_BlurDetect, int(sizeof(tagTavu_BlurCheckAlarmCfg)), blurCheckAlarmDefault, 1},
    {Tavu_Cfg_FaceAlarm, int(sizeof(tagTavu_FaceDetectAlarmCfg)), faceDetectAlarmDefault, 1},
    {Tavu_Cfg_UserGroup, int(sizeof(tagTavu_SafeQuestionInfo)), safeQuestionDefault, 1},
    {Tavu_Cfg_VideoAnalyse, int(sizeof(tagTavu_VideoAnalyseCfg)), videoAnalyseDefault, 1},
    {Tavu_Cfg_VideoAnalyse, 14180, nullptr, 1},
    {Tavu_Cfg_NetSerialTrans, int(sizeof(tagTavu_NetSerialTransConfig)), netSerialTransDefault, 1},
    {Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)), snapScheduleDefault, 1},
    {Tavu_Cfg_SmartAlert, int(sizeof(tagTavu_DVRHumanDetectAll)), dvrHumanDetectDefault, 1},
    {Tavu_Cfg_AlarmOutManual, int(sizeof(tagTavu_AlarmOutConfig)), nullptr, 1},
    {Tavu_Cfg_FaceDetect, int(sizeof(tagTavu_FaceMotionDetectCfg)), faceMotionDetectDefault, 1},
    {Tavu_Cfg_CarParking, int(sizeof(tagTavu_ParkingLotDetectCfg)), parkingLotDefault, 1},
    {Tavu_Cfg_LostConnectLog, int(sizeof(tagTavu_LostConetLogInfoAll)), lostConnectLogDefault, 1},
    {Tavu_Cfg_LostConnectReset, int(sizeof(tagTavu_LostConetLogInfo)), nullptr, 1},
    {Tavu_Cfg_PingAddress, 128, nullptr, 1},
    {Tavu_Cfg_VideoColor, int(sizeof(tagTavu_VideoColorConfig)), videoColorDefault, 1},
    {Tavu_Cfg_Json, int(sizeof(tagTavu_JsonConfigRequest)), nullptr, 1},
    {Tavu_Cfg_LogStorage, int(sizeof(Tavu_LogStorage)), logStorageDefault, 1},
    // Account commands: requests applied to the accounts record (accounts.cpp), never stored.
    {55, int(sizeof(tagTavu_UserAccountInfo)), nullptr, 1},
    {56, int(sizeof(tagTavu_UserGroupInfo)), nullptr, 1},
    {57, int(sizeof(tagTavu_ModifyUserInfo)), nullptr, 1},
    {58, int(sizeof(tagTavu_ModifyGroupInfo)), nullptr, 1},
    {59, int(sizeof(tagTavu_ModifyPasswordInfo)), nullptr, 1},
    {60, int(sizeof(tagTavu_UserAccountInfo)), nullptr, 1},
    {61, int(sizeof(tagTavu_UserGroupInfo)), nullptr, 1},
};

} // namespace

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

const ConfigCommandInfo* configCommandInfo(int nCommand)
{
    for (const ConfigCommandInfo& info : kCommands)
        if (info.nCommand == nCommand)
            return &info;
    return nullptr;
}

int configKnownSize(int nCommand)
{
    const ConfigCommandInfo* info = configCommandInfo(nCommand);
    return info ? info->nSize : 0;
}

QByteArray configDefaultRecord(const DeviceState& device, int nChannel, int nCommand, int nSize)
{
    QByteArray record(nSize > 0 ? nSize : 0, '\0');
    const ConfigCommandInfo* info = configCommandInfo(nCommand);
    if (info && info->fnDefault && !record.isEmpty())
        info->fnDefault(device, nChannel, &record);
    return record;
}

int configSaveResult(int nCommand)
{
    const ConfigCommandInfo* info = configCommandInfo(nCommand);
    return info ? info->nSaveResult : Tavu_Result_Success;
}

bool configIsVariableSize(int nCommand)
{
    // 65: remote device search, answered into buffers of the plain (72000 bytes) or the typed
    // (137220 bytes) form.
    return nCommand == 65;
}

int functionRecordSize(int nFunction)
{
    switch (nFunction) {
    case 0: return 4;     // fill light
    case 1: return 1;     // recognise now
    case 3: return 3972;  // LED screen texts
    case 4: return 4;     // recognition trigger mode
    case 5: return 8;     // list work mode
    case 6: return 2;     // automatic gate control
    case 7: return 34824; // list search block
    case 8: return 8;     // LED show mode
    case 10: return 25;   // entry or exit role
    case 11: return 8;    // open the gate
    case 12: return 2740; // plate area
    case 13: return 16;   // decoder screen split
    default: return 0;
    }
}

} // namespace tavusim

