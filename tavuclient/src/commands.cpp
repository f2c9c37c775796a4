#include "commands.h"

#include "accounts.h"
#include "alarmdefaults.h"
#include "analysisdefaults.h"
#include "channelmodes.h"
#include "configdefaults.h"
#include "digitalchannels.h"
#include "encodesnapdefaults.h"
#include "intelligentdefaults.h"
#include "mediadefaults.h"
#include "netdefaults.h"
#include "netdiag.h"
#include "netregdefaults.h"
#include "overlaydefaults.h"
#include "platformdefaults.h"
#include "systemdefaults.h"

#include "TavuTestControl.h"
#include "zeroruns.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

namespace tavusim {

namespace {

// Restore categories: the byte of the restore record (command 40) that asks for each.
enum RestoreByte {
    NoRestore = 0,
    RestoreGeneral = 3,
    RestoreEncode = 4,
    RestoreRecord = 5,
    RestoreNetService = 6,
    RestoreNetConfig = 7,
    RestoreAlarm = 8,
    RestoreCommon = 9,
    RestoreDisplay = 11,
    RestoreCamera = 12,
};

constexpr CommandRow row(int nCommand, int nSize, ConfigDefaultFn fnDefault, CommandUse use,
                         RecordKind kind = RecordKind::Device)
{
    CommandRow r;
    r.nCommand = nCommand;
    r.nSize = nSize;
    r.fnDefault = fnDefault;
    r.use = use;
    r.kind = kind;
    r.nStoredAs = nCommand;
    return r;
}

// A setting of the device as a whole, of all channels or of one channel.
template <typename Record>
constexpr CommandRow device(int nCommand, ConfigDefaultFn fnDefault)
{
    return row(nCommand, int(sizeof(Record)), fnDefault, CommandUse::Setting, RecordKind::Device);
}
template <typename Record>
constexpr CommandRow allChannels(int nCommand, ConfigDefaultFn fnDefault)
{
    return row(nCommand, int(sizeof(Record)), fnDefault, CommandUse::Setting, RecordKind::AllChannels);
}
template <typename Record>
constexpr CommandRow channel(int nCommand, ConfigDefaultFn fnDefault)
{
    return row(nCommand, int(sizeof(Record)), fnDefault, CommandUse::Setting, RecordKind::Channel);
}
// What the device reports of itself: made on every read, never saved.
template <typename Record>
constexpr CommandRow report(int nCommand, ConfigDefaultFn fnDefault)
{
    return row(nCommand, int(sizeof(Record)), fnDefault, CommandUse::Report);
}
// A request a save carries out.
constexpr CommandRow action(int nCommand, int nSize)
{
    return row(nCommand, nSize, nullptr, CommandUse::Action);
}

#define OWN_UP_TO(Record, member) ownBytes(0, int(offsetof(Record, member)))
#define OWN_FIELD(Record, member) ownBytes(int(offsetof(Record, member)), int(sizeof(Record::member)))
#define OWN_FROM_TO(Record, first, end)                                                                     \
    ownBytes(int(offsetof(Record, first)), int(offsetof(Record, end)) - int(offsetof(Record, first)))
#define OWN_FROM(Record, first) ownBytes(int(offsetof(Record, first)), int(sizeof(Record) - offsetof(Record, first)))
// A field of each entry of a record's array of entries.
#define OWN_IN_EACH(Record, entries, Entry, member)                                                         \
    ownBytesEach(int(offsetof(Record, entries) + offsetof(Entry, member)), int(sizeof(Entry)),               \
                 int(sizeof(Record::entries) / sizeof(Entry)), int(sizeof(Entry::member)))
#define TABLE(Record, member)                                                                               \
    table(int(offsetof(Record, member)), int(sizeof(Record::member[0])),                                    \
          int(sizeof(Record::member) / sizeof(Record::member[0])))
// A password field, and one in each entry of a table of a record.
#define SECRET(Record, member) secret(int(offsetof(Record, member)), int(sizeof(Record::member)))
#define SECRET_EACH(Record, table, Entry, member)                                                           \
    secret(int(offsetof(Record, table) + offsetof(Entry, member)), int(sizeof(Entry::member)), int(sizeof(Entry)), \
           int(sizeof(Record::table) / sizeof(Entry)))
#define DIGITAL_TABLE(Record, member)                                                                       \
    table(int(offsetof(Record, member)), int(sizeof(Record::member[0])),                                    \
          int(sizeof(Record::member) / sizeof(Record::member[0])), true)

// The alarm records of one channel begin with what the device can link and how many channels and
// outputs it has (20 bytes).
constexpr int kAlarmHead = 20;

using Encode = tagTavu_EncodeConfigAll;
using Motion = tagTavu_MotionDetectConfig;
using Params = tagTavu_CameraParamAll;

// The encode records (41 and 43) are the device's abilities around each channel's formats, its smart
// codec and profile choices, its remote preview stream and audio format; its video standard is that of
// its general settings (39). A channel's entries: a local channel's formats, a digital channel's block
// of formats, the channel's own entry of the block of its number (which chooses a digital channel's
// formats and a snapshot entry), its profile and smart codec. Their pages show the device entry as the
// first channel (or have no channel box): a save on it is kept as sent.
constexpr CommandRow encodeRecord(int nCommand, ConfigDefaultFn fnDefault)
{
    return allChannels<Encode>(nCommand, fnDefault)
        .OWN_UP_TO(Encode, stRemoteEncode)
        .OWN_FROM_TO(Encode, reserved3906004, stProfile)
        .OWN_FIELD(Encode, dwProfileMask)
        .OWN_FROM_TO(Encode, reserved3916748, stPreview)
        .OWN_FROM_TO(Encode, stPreviewAbility, nAudioFormat)
        .OWN_FROM(Encode, nMainResAvail)
        .TABLE(Encode, stLocalEncode)
        .DIGITAL_TABLE(Encode, stRemoteEncode)
        .table(int(offsetof(Encode, stRemoteEncode)),
               int(sizeof(Encode::stRemoteEncode[0]) + sizeof(tagTavu_CHANNEL_ENCODE)), 64, false,
               int(sizeof(tagTavu_CHANNEL_ENCODE)))
        .TABLE(Encode, stProfile)
        .TABLE(Encode, bySmartOn)
        .TABLE(Encode, stSmartCodec)
        .entryAsSent()
        .kindDefault()
        .right("EncodeConfig")
        .exported()
        .restoredBy(RestoreEncode);
}

// The TCP/IP record (2, and 12 for its RTSP fields): what the device supports and its MAC address are
// the device's.
constexpr CommandRow tcpIpRecord(int nCommand)
{
    using Net = tagTavu_NetCommonConfig;
    return device<Net>(nCommand, netCommonDefault)
        .OWN_FROM_TO(Net, bSupportDHCP, byReserved2)
        .OWN_FIELD(Net, bSupportOnvif)
        .OWN_FIELD(Net, bSupportOnvifProtect)
        .OWN_FIELD(Net, szMac)
        .right("NetConfig");
}

// The accounts record (54, and 62 for its refresh).
constexpr CommandRow accountsRecord(int nCommand)
{
    using Accounts = tagTavu_UserManageInfo;
    using User = tagTavu_UserAccountInfo;
    return device<Accounts>(nCommand, accountsDefault)
        .OWN_UP_TO(Accounts, nGroupNum)
        .kindDefault()
        .SECRET_EACH(Accounts, userList, User, szPassword)
        .secretsFor("Account", putBackWithheldPasswords);
}

// A save any user may make.
const char kAnyUser[] = "";

// Every command the client sends, once. Sizes are the header's records. The right a save asks for
// is that of its page's group of the configuration panel: "General Config" (system, overlay, camera
// parameters and picture colours, PTZ, serial ports) GeneralConfig, its network pages NetConfig, its
// encode pages EncodeConfig; "Alarm Config" AlarmConfig; the disks StorageManager, recording and
// snapshots RecordConfig; among the system tools the digital channels, their mode and the AI box's
// sources DigitalManager, the accounts Account, a restore (or an import, which replaces the
// configuration alike) DefaultConfig, automatic maintenance AutoMaintain; what the device keeps of
// its logs DelLog. Where the device offers a right of its own for a record, a save asks that one
// instead: a channel's colours ColorConfig, a camera moved on the recorder's network IPCCamera, the
// video analysis SmartAnalysis. A read of the device's version asks SysInfo. A row without a right is
// saved by the device's administrator only (the whole accounts record). The passwords a record
// carries (the services' accounts, the cameras' logins, the accounts' own) reach only a user who may
// save it. A record with an entry per channel says what a save on the device entry keeps,
// by what its page shows for the entry: "ALL" (every channel) or the first channel, or no channel
// box (kept as sent).
const CommandRow kCommandRows[] = {
    // What the device is: reported, never saved.
    report<tagTavu_DeviceAbility>(Tavu_Cfg_Ability, abilityDefault),
    report<Tavu_SystemInfo>(Tavu_Cfg_SystemInfo, systemInfoDefault).readAsks("SysInfo"),
    report<tagTavu_NetWifiDeviceAll>(Tavu_Cfg_NetWifiSearch, nullptr),
    report<tagTavu_RemoteChannelAbility>(Tavu_Cfg_RemoteChannelAbility, remoteAbilityDefault),
    row(Tavu_Cfg_RemoteSearch, 0, remoteSearchAnswer, CommandUse::Report),
    report<tagTavu_NetDecorderChnStatusAll>(Tavu_Cfg_DigitalChannelStatus, digitalStatusDefault),
    report<tagTavu_ConfigFileBlock>(Tavu_Cfg_ExportIpcLog, cameraLogDefault),
    // Network.
    tcpIpRecord(Tavu_Cfg_NetCommon).exported().restoredBy(RestoreNetConfig),
    // The RTSP page edits the RTSP fields of the TCP/IP record.
    tcpIpRecord(Tavu_Cfg_NetRTSP).storedAs(Tavu_Cfg_NetCommon),
    device<tagTavu_NetIPv6Config>(Tavu_Cfg_NetIPv6, netIPv6Default)
        .right("NetConfig").exported().restoredBy(RestoreNetConfig),
    device<tagTavu_NetDASConfig>(Tavu_Cfg_NetDAS, netDASDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetDASConfig, szPassword),
    device<tagTavu_NetCloudConfig>(Tavu_Cfg_NetCloud, netCloudDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetEmailConfig>(Tavu_Cfg_NetEmail, netEmailDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetEmailConfig, szPassword),
    action(Tavu_Cfg_NetEmailTest, int(sizeof(tagTavu_NetEmailConfig))).right("NetConfig"),
    device<tagTavu_NetFTPConfig>(Tavu_Cfg_NetFtp, netFTPDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetFTPConfig, szPassword),
    action(Tavu_Cfg_NetFtpTest, int(sizeof(tagTavu_NetFTPConfig))).right("NetConfig"),
    device<tagTavu_NetDDNSConfig>(Tavu_Cfg_NetDDNS, netDDNSDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET_EACH(tagTavu_NetDDNSConfig, stEntry, tagTavu_NetDDNSEntry, szPassword),
    // The state of the DDNS registration, which a registration (10) leaves.
    device<tagTavu_NetDDNSStatus>(Tavu_Cfg_NetDDNSStatus, nullptr).right("NetConfig").restoredBy(RestoreNetService),
    action(Tavu_Cfg_NetDDNSRegister, int(sizeof(tagTavu_NetDDNSConfig))).right("NetConfig"),
    // The addresses a dial-up obtained and the ports UPnP mapped are the device's (livevalues.cpp: none
    // while it is switched off).
    device<tagTavu_NetPPPoEConfig>(Tavu_Cfg_NetPPPoE, netPPPoEDefault)
        .OWN_FIELD(tagTavu_NetPPPoEConfig, dwIP)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetPPPoEConfig, szPassword),
    device<tagTavu_NetIPFiliterConfig>(Tavu_Cfg_NetIPFilter, netIPFilterDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetNTPConfig>(Tavu_Cfg_NetNTP, netNTPDefault).right("NetConfig").exported().restoredBy(RestoreNetService),
    // The server types and alarm centre protocols the device offers are its own.
    device<tagTavu_NetARSPConfig>(Tavu_Cfg_NetARSP, netARSPDefault)
        .OWN_IN_EACH(tagTavu_NetARSPConfig, stEntry, tagTavu_NetARSPEntry, szServerType)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET_EACH(tagTavu_NetARSPConfig, stEntry, tagTavu_NetARSPEntry, szPassword),
    device<tagTavu_Net3GConfig>(Tavu_Cfg_NetMobileData, net3GDefault)
        .OWN_FIELD(tagTavu_Net3GConfig, dwIP)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_Net3GConfig, szPassword),
    device<tagTavu_NetMobileConfig>(Tavu_Cfg_NetMobileMonitor, netMobileDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetUPNPConfig>(Tavu_Cfg_NetUPnP, netUPNPDefault)
        .OWN_FROM(tagTavu_NetUPNPConfig, bState)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetWifiConfig>(Tavu_Cfg_NetWifi, netWifiDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetWifiConfig, szPassword),
    device<tagTavu_NetAlarmCenterConfig>(Tavu_Cfg_NetAlarmCenter, netAlarmCenterDefault)
        .OWN_IN_EACH(tagTavu_NetAlarmCenterConfig, stEntry, tagTavu_NetAlarmCenterEntry, szProtocol)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetPMSConfig>(Tavu_Cfg_NetPMS, netPMSDefault).right("NetConfig").exported().restoredBy(RestoreNetService),
    action(Tavu_Cfg_NetPMSClearPhone, int(sizeof(tagTavu_NetPMSClearPhone))).right("NetConfig"),
    device<tagTavu_NetPhoneConfig>(Tavu_Cfg_NetPhone, netPhoneDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetPhoneMultiMsgConfig>(Tavu_Cfg_NetPhoneMultiMsg, netPhoneMultiMsgDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetDomainServerConfig>(Tavu_Cfg_NetDomainServer, netDomainServerDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetDomainServerConfig, szPassword),
    device<tagTavu_NetFarsightConfig>(Tavu_Cfg_NetFarsight, netFarsightDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetKeyBoardConfig>(Tavu_Cfg_NetKeyBoard, netKeyBoardDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    device<tagTavu_NetLocalSDKPlatformConfig>(Tavu_Cfg_NetLocalSDKPlatform, netLocalSDKPlatformDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetLocalSDKPlatformConfig, szPassword),
    device<tagTavu_NetSPVMNConfig>(Tavu_Cfg_NetSPVMN, netSPVMNDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetSPVMNConfig, szRegPassword),
    device<tagTavu_NetVPNConfig>(Tavu_Cfg_NetVPN, netVPNDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService)
        .SECRET(tagTavu_NetVPNConfig, szPassword),
    device<tagTavu_NetSerialTransConfig>(Tavu_Cfg_NetSerialTrans, netSerialTransDefault)
        .right("NetConfig").exported().restoredBy(RestoreNetService),
    // Storage: the disks are the device's own state (diskstate.h), a save a disk operation.
    device<tagTavu_StorageInfo>(Tavu_Cfg_Storage, nullptr).right("StorageManager"),
    // The record page selects "ALL" for the device entry; the snapshot pages show it as channel 1. The
    // storage the device can record to is its own.
    channel<tagTavu_RecordConfig>(Tavu_Cfg_Record, recordConfigDefault)
        .OWN_FROM_TO(tagTavu_RecordConfig, bSDAvailable, byReserved3)
        .entryEveryChannel().right("RecordConfig").exported().restoredBy(RestoreRecord),
    channel<tagTavu_SnapConfig>(Tavu_Cfg_Snap, snapConfigDefault)
        .entryAsSent().right("RecordConfig").exported().restoredBy(RestoreRecord),
    allChannels<tagTavu_SnapSchedule>(Tavu_Cfg_SnapSchedule, snapScheduleDefault)
        .TABLE(tagTavu_SnapSchedule, stChannel)
        .entryAsSent().right("RecordConfig").exported().restoredBy(RestoreRecord),
    // System: whether the device takes a time zone, the languages and video standards it offers are
    // its own.
    device<tagTavu_SystemConfig>(Tavu_Cfg_SystemGeneral, systemGeneralDefault)
        .OWN_FIELD(tagTavu_SystemConfig, bTimeZoneEnable)
        .OWN_FROM_TO(tagTavu_SystemConfig, nLanguageNum, nYear)
        .right("GeneralConfig").exported().restoredBy(RestoreGeneral),
    // A restore asked for: kept until the device starts again, which carries it out. Its first three
    // bytes say which categories the device can restore at all.
    device<tagTavu_ResumeDefault>(Tavu_Cfg_RestoreDefault, resumeDefaultDefault)
        .ownBytes(0, 3).answers(Tavu_Result_NeedReboot).right("DefaultConfig"),
    // The PTZ page is offered for a channel only. Whether the device has a power-on action and the
    // protocols it speaks are its own.
    allChannels<tagTavu_PTZConfigAll>(Tavu_Cfg_PTZ, ptzConfigDefault)
        .OWN_FIELD(tagTavu_PTZConfigAll, bPowerOnSupport)
        .OWN_FROM_TO(tagTavu_PTZConfigAll, nPTZProtocolNum, st485)
        .OWN_FROM(tagTavu_PTZConfigAll, n485ProtocolNum)
        .TABLE(tagTavu_PTZConfigAll, stPTZ)
        .TABLE(tagTavu_PTZConfigAll, st485)
        .entryAsSent().right("GeneralConfig").exported().restoredBy(RestoreGeneral),
    // The functions a serial port can serve are the device's.
    device<tagTavu_UartConfig>(Tavu_Cfg_UART, uartConfigDefault)
        .OWN_FROM(tagTavu_UartConfig, nFunctionNum).right("GeneralConfig").exported().restoredBy(RestoreGeneral),
    // Whether it can upgrade by itself, its firmware and what it found online are the device's.
    device<tagTavu_AutoMaintainConfig>(Tavu_Cfg_AutoMaintain, autoMaintainDefault)
        .OWN_FIELD(tagTavu_AutoMaintainConfig, bAutoUpgradeAbility)
        .OWN_FIELD(tagTavu_AutoMaintainConfig, bAutoUpgradeSupport)
        .OWN_FROM_TO(tagTavu_AutoMaintainConfig, szBuildName, reserved172)
        .OWN_FROM_TO(tagTavu_AutoMaintainConfig, nOnlineState, reserved348)
        .right("AutoMaintain").exported().restoredBy(RestoreCommon),
    device<Tavu_LogStorage>(Tavu_Cfg_LogStorage, logStorageDefault).right("DelLog").exported(),
    // The configuration file: by data (69, read an export, saved an import taking effect at the
    // next start) and by path (359 export, 360 import).
    action(Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)))
        .answers(Tavu_Result_NeedReboot).right("DefaultConfig"),
    action(Tavu_Cfg_ExportConfig, int(sizeof(tagTavu_ConfigFileBlock))),
    action(Tavu_Cfg_ImportConfig, int(sizeof(tagTavu_ConfigFileBlock))).answers(Tavu_Result_NeedReboot).right("DefaultConfig"),
    // Picture and encoding.
    encodeRecord(Tavu_Cfg_Encode, encodeConfigDefault),
    encodeRecord(Tavu_Cfg_EncodeSnap, encodeSnapDefault),
    // The overlay: every channel's titles and names are edited by the page itself (on "ALL" the
    // device's switches and every channel's names, nothing of the first channel's); what the device
    // draws, its channels and the output resolutions it offers are its own; its clock is shown live.
    allChannels<tagTavu_ChannelTitleConfig>(Tavu_Cfg_ChannelTitle, channelTitleDefault)
        .OWN_FIELD(tagTavu_ChannelTitleConfig, bOsdSupport)
        .OWN_FIELD(tagTavu_ChannelTitleConfig, bCombined)
        .OWN_FROM_TO(tagTavu_ChannelTitleConfig, nAnalogChannels, nOsdMode)
        .OWN_FROM_TO(tagTavu_ChannelTitleConfig, nResolutionCount, nOutHeight)
        .TABLE(tagTavu_ChannelTitleConfig, stChannel)
        .table(int(offsetof(tagTavu_ChannelTitleConfig, stChannelName)), 64, 64)
        .table(int(offsetof(tagTavu_ChannelTitleConfig, stOSDInfo)), int(sizeof(tagTavu_OSDInfoConfig)), 64)
        .entryAsSent()
        .kindDefault()
        .right("GeneralConfig").exported().restoredBy(RestoreDisplay),
    allChannels<Params>(Tavu_Cfg_CameraParam, cameraParamDefault)
        .OWN_UP_TO(Params, stCameraParam)
        .OWN_FROM_TO(Params, nShutterCount, reserved22424)
        .OWN_FROM_TO(Params, bNoRedFaceSupport, reserved22432)
        .OWN_FIELD(Params, nFisheyeMount)
        .TABLE(Params, stCameraParam)
        .TABLE(Params, stCameraParamEx)
        .TABLE(Params, stClearFog)
        .TABLE(Params, stIntellMotion)
        .entryAsSent() // the page has no channel box: on the device entry it edits the first channel's
        .right("GeneralConfig")
        .exported()
        .restoredBy(RestoreCamera),
    // The colour dialog of a live window edits the channel it plays.
    channel<tagTavu_VideoColorConfig>(Tavu_Cfg_VideoColor, videoColorDefault)
        .entryAsSent().right("GeneralConfig").rightWhereOffered("ColorConfig").exported().restoredBy(RestoreCamera),
    action(Tavu_Cfg_CameraDebugText, 0).right("GeneralConfig"),
    action(Tavu_Cfg_CameraDebugSave, 0).right("GeneralConfig"),
    // Alarms.
    device<tagTavu_ExceptionConfig>(Tavu_Cfg_Exception, exceptionDefault)
        .right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    // Motion detection of a channel with the device's table of every channel's human detection,
    // of which a channel's save takes its own entry. The video detection tabs select "ALL" for the
    // device entry.
    channel<Motion>(Tavu_Cfg_MotionDetect, motionDetectDefault)
        .OWN_UP_TO(Motion, bEnable)
        .OWN_FIELD(Motion, bRegionSizeValid)
        .OWN_FROM_TO(Motion, stHumanAbility, reserved90020)
        .TABLE(Motion, stHumanDetect)
        .entryEveryChannel()
        .right("AlarmConfig")
        .exported()
        .restoredBy(RestoreAlarm),
    channel<tagTavu_BlindDetectConfig>(Tavu_Cfg_BlindDetect, blindDetectDefault)
        .ownBytes(0, kAlarmHead).entryEveryChannel().right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    channel<tagTavu_VideoLossConfig>(Tavu_Cfg_VideoLoss, videoLossDefault)
        .ownBytes(0, kAlarmHead).entryEveryChannel().right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    // The alarm inputs: the camera alarms of every digital channel are the device's (an entry per
    // digital channel); the local input is the channel's. The page has no channel box: the device
    // entry is the first input.
    device<tagTavu_AlarmInConfig>(Tavu_Cfg_AlarmInput, alarmInputDefault)
        .channelEntry(int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn)), int(sizeof(tagTavu_AlarmInEntry)))
        .OWN_UP_TO(tagTavu_AlarmInConfig, stIpcAlarmIn)
        .DIGITAL_TABLE(tagTavu_AlarmInConfig, stIpcAlarmIn)
        .entryAsSent()
        .right("AlarmConfig")
        .exported()
        .restoredBy(RestoreAlarm),
    device<tagTavu_AlarmOutConfig>(Tavu_Cfg_AlarmOutput, alarmOutDefault)
        .OWN_FIELD(tagTavu_AlarmOutConfig, nOutputNum).right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    action(Tavu_Cfg_AlarmOutManual, int(sizeof(tagTavu_AlarmOutConfig))).right("AlarmConfig"),
    // The intelligent alarm, face, analysis and parking pages work on the frame's channel without a
    // channel box of their own.
    channel<tagTavu_PlateDetectAlarmCfg>(Tavu_Cfg_PlateDetect, plateDetectAlarmDefault)
        .ownBytes(0, kAlarmHead).entryAsSent().right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    channel<tagTavu_BlurCheckAlarmCfg>(Tavu_Cfg_BlurDetect, blurCheckAlarmDefault)
        .ownBytes(0, kAlarmHead).entryAsSent().right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    channel<tagTavu_FaceDetectAlarmCfg>(Tavu_Cfg_FaceAlarm, faceDetectAlarmDefault)
        .ownBytes(0, kAlarmHead).entryAsSent().right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    channel<tagTavu_FaceMotionDetectCfg>(Tavu_Cfg_FaceDetect, faceMotionDetectDefault)
        .ownBytes(0, kAlarmHead).entryAsSent().right("AlarmConfig").exported().restoredBy(RestoreAlarm),
    channel<tagTavu_VideoAnalyseCfg>(Tavu_Cfg_VideoAnalyse, videoAnalyseDefault)
        .OWN_UP_TO(tagTavu_VideoAnalyseCfg, bEnable)
        .entryAsSent()
        .right("AlarmConfig")
        .rightWhereOffered("SmartAnalysis")
        .exported()
        .restoredBy(RestoreAlarm),
    // The human detection page selects "ALL" for the device entry.
    allChannels<tagTavu_DVRHumanDetectAll>(Tavu_Cfg_SmartAlert, dvrHumanDetectDefault)
        .OWN_UP_TO(tagTavu_DVRHumanDetectAll, stChannel)
        .TABLE(tagTavu_DVRHumanDetectAll, stChannel)
        .entryEveryChannel()
        .right("AlarmConfig")
        .exported()
        .restoredBy(RestoreAlarm),
    allChannels<tagTavu_ParkingLotDetectCfg>(Tavu_Cfg_CarParking, parkingLotDefault)
        .TABLE(tagTavu_ParkingLotDetectCfg, stChannel)
        .entryAsSent()
        .right("AlarmConfig")
        .exported()
        .restoredBy(RestoreAlarm),
    // The device has no record of its own for human detection: it is part of motion detection.
    row(Tavu_Cfg_HumanDetect, 0, nullptr, CommandUse::Refused),
    // Accounts: the site device's accounts (deviceaccounts.h), read on show (54) and on refresh
    // (62); the account commands 55 to 61 change them.
    // Only the device's administrators save the whole record; its users' passwords reach only a user
    // with the Account right, and a save by anyone else keeps them.
    accountsRecord(Tavu_Cfg_UserManager),
    accountsRecord(Tavu_Cfg_UserInfo).storedAs(Tavu_Cfg_UserManager),
    action(55, int(sizeof(tagTavu_UserAccountInfo))).right("Account"),
    action(56, int(sizeof(tagTavu_UserGroupInfo))).right("Account"),
    action(57, int(sizeof(tagTavu_ModifyUserInfo))).right("Account"),
    action(58, int(sizeof(tagTavu_ModifyGroupInfo))).right("Account"),
    action(59, int(sizeof(tagTavu_ModifyPasswordInfo))).right("Account"),
    action(60, int(sizeof(tagTavu_UserAccountInfo))).right("Account"),
    action(61, int(sizeof(tagTavu_UserGroupInfo))).right("Account"),
    // The security answers reset the accounts' passwords: they are passwords as well.
    device<tagTavu_SafeQuestionInfo>(Tavu_Cfg_UserGroup, safeQuestionDefault)
        .right("Account")
        .restoredBy(10)
        .SECRET_EACH(tagTavu_SafeQuestionInfo, stAnswer, tagTavu_SafeAnswerInfo, szAnswer),
    // Channels: the digital channels' bindings, their status, the camera search and address change
    // of the recorder's network, the analog/digital channel modes.
    allChannels<tagTavu_NetDecorderConfigAll_V3>(Tavu_Cfg_DigitalChannels, digitalChannelsDefault)
        .OWN_UP_TO(tagTavu_NetDecorderConfigAll_V3, nChannelPriority)
        .DIGITAL_TABLE(tagTavu_NetDecorderConfigAll_V3, nChannelPriority)
        .DIGITAL_TABLE(tagTavu_NetDecorderConfigAll_V3, stChannel)
        .DIGITAL_TABLE(tagTavu_NetDecorderConfigAll_V3, nTimeSyncMode)
        .entryAsSent() // the page edits every channel's binding itself
        .right("DigitalManager")
        // The logins of the cameras each channel may connect to.
        .secret(int(offsetof(tagTavu_NetDecorderConfigAll_V3, stChannel)
                    + offsetof(tagTavu_DigitalChannelBlock, stConfig) + offsetof(tagTavu_NetDecorderConfigV3, szPassword)),
                int(sizeof(tagTavu_NetDecorderConfigV3::szPassword)), int(sizeof(tagTavu_NetDecorderConfigV3)), 32,
                int(sizeof(tagTavu_DigitalChannelBlock)), 64)
        .exported()
        .restoredBy(RestoreCommon),
    // Moving a camera on the recorder's network is the management of its cameras.
    action(Tavu_Cfg_RemoteModifyIP, int(sizeof(tagTavu_ModifyIPRequest)))
        .right("DigitalManager")
        .rightWhereOffered("IPCCamera"),
    // A mode saved is the device's request for its next start; the record shows the modes and the
    // one its channels are in.
    device<tagTavu_ChannelModeInfo>(Tavu_Cfg_ChannelMode, channelModeDefault)
        .ownBytes(0, int(sizeof(tagTavu_ChannelModeInfo)))
        .answers(Tavu_Result_NeedReboot)
        .right("DigitalManager")
        .exported()
        .restoredBy(RestoreCommon),
    // Network diagnostics: the lost-connection history (a row per channel, as many as the device
    // has), the address the device pings, the upload streams (netdiag.cpp answers the requests).
    allChannels<tagTavu_LostConetLogInfoAll>(Tavu_Cfg_LostConnectLog, lostConnectLogDefault)
        .OWN_FIELD(tagTavu_LostConetLogInfoAll, nChannelNum)
        .TABLE(tagTavu_LostConetLogInfoAll, stChannel)
        .entryAsSent().right("DelLog"),
    action(Tavu_Cfg_LostConnectReset, int(sizeof(tagTavu_LostConetLogInfo))).right("DelLog"),
    device<char[128]>(Tavu_Cfg_PingAddress, nullptr).right("NetConfig"),
    // Stopping a data stream changes nothing: any user may.
    action(Tavu_Cfg_UploadPing, int(sizeof(tagTavu_UploadDataRecord))).right(kAnyUser),
    action(Tavu_Cfg_UploadNetflow, int(sizeof(tagTavu_UploadDataRecord))).right(kAnyUser),
    // Named JSON configurations, read and saved by name (the AI box's sources).
    action(Tavu_Cfg_Json, int(sizeof(tagTavu_JsonConfigRequest))).right("DigitalManager"),
};

#undef OWN_UP_TO
#undef OWN_FIELD
#undef OWN_FROM_TO
#undef OWN_FROM
#undef OWN_IN_EACH
#undef TABLE
#undef DIGITAL_TABLE
#undef SECRET
#undef SECRET_EACH

// The table checked once: one row per command, every range inside its record, every stored-as
// command a setting of the same size. A fault is the build's: it is told and the row refused.
std::once_flag g_checked;
std::set<int> g_faulty;

void checkTable()
{
    std::set<int> seen;
    for (const CommandRow& r : kCommandRows) {
        auto fault = [&r](const char* what) {
            qWarning("tavuclient: command %d: %s", r.nCommand, what);
            g_faulty.insert(r.nCommand);
        };
        if (!seen.insert(r.nCommand).second)
            fault("described twice");
        if (r.nSize < 0 || (r.isSetting() && r.nSize == 0))
            fault("without a record size");
        for (const ByteRange& o : r.own)
            if (o.nSize < 0 || o.nOffset < 0 || o.nOffset + o.nSize > r.nSize)
                fault("own bytes outside the record");
        for (const ChannelTable& t : r.tables)
            if (t.valid()
                && (t.entrySize() > t.nStride || t.nOffset + qint64(t.nStride) * (t.nCount - 1) + t.entrySize() > r.nSize))
                fault("channel table outside the record");
        for (const SecretField& f : r.secrets)
            if (f.valid() && (f.nOffset < 0 || f.nCount < 1 || f.nOuterCount < 1 || f.end() > r.nSize))
                fault("secret outside the record");
        if (r.kind == RecordKind::ChannelEntry && (r.entry.nSize <= 0 || r.entry.nOffset + r.entry.nSize > r.nSize))
            fault("channel entry outside the record");
        // A record with an entry per channel says what a save on the device entry keeps; every
        // channel takes a save on it only where there are channels' entries to take.
        const bool perChannel = r.isPerChannel();
        if (perChannel && r.entrySave == EntrySave::Unset)
            fault("without what a save on the device entry keeps");
        if (r.entryIsEveryChannel() && (!perChannel || (r.kind == RecordKind::AllChannels && !r.hasTables())))
            fault("every channel on the device entry without channels' entries");
    }
    for (const CommandRow& r : kCommandRows) {
        if (r.nStoredAs == r.nCommand)
            continue;
        const CommandRow* kept = nullptr;
        for (const CommandRow& k : kCommandRows)
            if (k.nCommand == r.nStoredAs)
                kept = &k;
        if (!kept || !kept->isSetting() || kept->nSize != r.nSize || kept->kind != r.kind || kept->entrySave != r.entrySave)
            g_faulty.insert(r.nCommand), qWarning("tavuclient: command %d: kept as a command that is no such record",
                                                  r.nCommand);
    }
}

// Records a test made a device with (TavuTest_SetDeviceOwnBytes): the device's own bytes come from
// them instead of what the device would make.
std::mutex g_madeMutex;
std::map<std::pair<DeviceKey, int>, QByteArray> g_made;

bool madeRecord(DeviceKey key, int nCommand, QByteArray* out)
{
    std::lock_guard<std::mutex> lock(g_madeMutex);
    auto it = g_made.find({key, nCommand});
    if (it == g_made.end())
        return false;
    *out = it->second;
    return true;
}

// A large record's default is what the device's kind and channels make it (and for the encode
// records its video standard): made once per device, kind, channels, standard and channel rather
// than at every read of a megabyte record.
constexpr int kLargeRecord = 128 * 1024;
constexpr qint64 kMaxKeptDefaults = 64LL * 1024 * 1024;
using DefaultKey = std::tuple<DeviceKey, int, int, int, int, int, int>;
std::mutex g_defaultsMutex;
std::map<DefaultKey, QByteArray> g_defaults;
qint64 g_defaultBytes = 0;

} // namespace

namespace {

// The kept default of a large record, packed (its zeros as run lengths: a 4 MB record's default
// holds a few kB); null when the record is not one whose default is kept.
QByteArray keptDefault(const DeviceState& device, int nChannel, const CommandRow& row, bool bOwnBytesOnly)
{
    // The own bytes (abilities, counts) follow from the device's kind and channels of any record.
    if (row.nSize < kLargeRecord || !(row.bKindDefault || bOwnBytesOnly))
        return QByteArray();
    const bool encode = row.nStoredAs == Tavu_Cfg_Encode || row.nStoredAs == Tavu_Cfg_EncodeSnap;
    const DefaultKey key{device.nKey,        row.nStoredAs * 2 + (row.bKindDefault ? 0 : 1), nChannel,
                         device.nDevType,    device.nChannelNum,                            device.nExtChannelNum,
                         encode ? deviceVideoStandard(device) : 0};
    {
        std::lock_guard<std::mutex> lock(g_defaultsMutex);
        auto it = g_defaults.find(key);
        if (it != g_defaults.end())
            return it->second;
    }
    const QByteArray packed = packZeroRuns(configDefaultRecord(device, nChannel, row.nCommand, row.nSize));
    std::lock_guard<std::mutex> lock(g_defaultsMutex);
    if (g_defaultBytes + packed.size() > kMaxKeptDefaults) {
        g_defaults.clear();
        g_defaultBytes = 0;
    }
    if (g_defaults.emplace(key, packed).second)
        g_defaultBytes += packed.size();
    return packed;
}

} // namespace

void forgetDeviceDefaults()
{
    std::lock_guard<std::mutex> lock(g_defaultsMutex);
    g_defaults.clear();
    g_defaultBytes = 0;
}

QByteArray deviceDefaultRecord(const DeviceState& device, int nChannel, const CommandRow& row, bool bOwnBytesOnly)
{
    const QByteArray packed = keptDefault(device, nChannel, row, bOwnBytesOnly);
    const QByteArray record = packed.isNull() ? QByteArray() : unpackZeroRuns(packed);
    return record.size() == row.nSize ? record : configDefaultRecord(device, nChannel, row.nCommand, row.nSize);
}

void deviceDefaultRecordInto(const DeviceState& device, int nChannel, const CommandRow& row, char* pOut)
{
    const QByteArray packed = keptDefault(device, nChannel, row, false);
    if (!packed.isNull() && unpackZeroRunsInto(packed, pOut, row.nSize))
        return;
    const QByteArray record = configDefaultRecord(device, nChannel, row.nCommand, row.nSize);
    std::memcpy(pOut, record.constData(), size_t(std::min(row.nSize, record.size())));
}


const CommandRow* commandRow(int nCommand)
{
    std::call_once(g_checked, checkTable);
    if (g_faulty.count(nCommand))
        return nullptr;
    for (const CommandRow& r : kCommandRows)
        if (r.nCommand == nCommand)
            return r.use == CommandUse::Refused ? nullptr : &r;
    return nullptr;
}

const CommandRow* commandRowsBegin()
{
    return std::begin(kCommandRows);
}

const CommandRow* commandRowsEnd()
{
    return std::end(kCommandRows);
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

QByteArray configDefaultRecord(const DeviceState& device, int nChannel, int nCommand, int nSize)
{
    QByteArray record(nSize > 0 ? nSize : 0, '\0');
    const CommandRow* r = commandRow(nCommand);
    QByteArray made;
    if (r && r->use == CommandUse::Report && madeRecord(device.nKey, nCommand, &made) && made.size() == record.size())
        return made;
    if (r && r->fnDefault && !record.isEmpty())
        r->fnDefault(device, nChannel, &record);
    return record;
}

bool deviceMadeRecord(DeviceKey key, int nCommand, QByteArray* out)
{
    return madeRecord(key, nCommand, out);
}

void fillOwnBytes(const DeviceState& device, int nChannel, const CommandRow& row, QByteArray* record, bool bDefault)
{
    if (row.own[0].nSize > 0 && record->size() == row.nSize)
        fillOwnBytesInto(device, nChannel, row, record->data(), bDefault);
}

void fillOwnBytesInto(const DeviceState& device, int nChannel, const CommandRow& row, char* pRecord, bool bDefault)
{
    if (row.own[0].nSize <= 0)
        return;
    QByteArray fresh;
    if (!madeRecord(device.nKey, row.nStoredAs, &fresh) || fresh.size() != row.nSize) {
        if (bDefault)
            return; // the device's default has its own bytes
        // A large record's default unpacked into a buffer this thread keeps for it.
        static thread_local QByteArray scratch;
        const QByteArray packed = keptDefault(device, nChannel, row, true);
        if (!packed.isNull()) {
            scratch.resize(row.nSize);
            if (unpackZeroRunsInto(packed, scratch.data(), row.nSize))
                fresh = scratch;
        }
        if (fresh.size() != row.nSize)
            fresh = configDefaultRecord(device, nChannel, row.nCommand, row.nSize);
    }
    for (const ByteRange& o : row.own)
        if (o.nSize > 0)
            std::memcpy(pRecord + o.nOffset, fresh.constData() + o.nOffset, size_t(o.nSize));
}

int deviceChannelCount(const DeviceState& device)
{
    const int channels = std::max(0, device.nChannelNum) + std::max(0, device.nExtChannelNum);
    return std::max(1, std::min(channels, 64));
}

bool channelBeyondDevice(const DeviceState& device, int nChannel)
{
    return nChannel >= deviceChannelCount(device);
}

int savedChannel(const CommandRow& row, int nChannel)
{
    return nChannel < 0 && !row.entryIsEveryChannel() ? 0 : nChannel;
}

void fanOutTables(const DeviceState& device, const CommandRow& row, QByteArray* record)
{
    if (record->size() != row.nSize)
        return;
    char* bytes = record->data();
    for (const ChannelTable& t : row.tables) {
        if (!t.valid())
            continue;
        const int channels = std::min(deviceChannelCount(device), t.nCount);
        for (int c = 1; c < channels; ++c)
            std::memcpy(bytes + t.nOffset + qint64(c) * t.nStride, bytes + t.nOffset, size_t(t.nStride));
    }
}

} // namespace tavusim

void TavuTest_SetDeviceOwnBytes(long lDeviceID, int nCommand, const QByteArray& record)
{
    const tavusim::DeviceKey key = tavusim::deviceKeyOf(lDeviceID);
    const tavusim::CommandRow* row = tavusim::commandRow(nCommand);
    std::lock_guard<std::mutex> lock(tavusim::g_madeMutex);
    if (!row || key == 0 || record.size() != row->nSize)
        tavusim::g_made.erase({key, row ? row->nStoredAs : nCommand});
    else
        tavusim::g_made[{key, row->nStoredAs}] = record;
}

int TavuTest_CommandSize(int nCommand)
{
    const tavusim::CommandRow* row = tavusim::commandRow(nCommand);
    return row ? row->nSize : -1;
}

QList<QPair<int, int>> TavuTest_DeviceOwnBytes(int nCommand)
{
    QList<QPair<int, int>> out;
    const tavusim::CommandRow* row = tavusim::commandRow(nCommand);
    if (!row)
        return out;
    if (row->use == tavusim::CommandUse::Report) {
        out.append(qMakePair(0, row->nSize));
        return out;
    }
    for (const tavusim::ByteRange& o : row->own)
        if (o.nSize > 0)
            out.append(qMakePair(o.nOffset, o.nSize));
    return out;
}
