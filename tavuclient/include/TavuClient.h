// libTavuClient: the device library's interface as the client uses it.
//
// All device work (logins, LAN search, live video, PTZ, recording, search, playback, download,
// configuration, tours, view projects, record plans, device logs, alarms) goes through these calls.
// Results are int: greater than 0 is success (often an id or a count), 0 and negative values are
// error codes. Text in records is local 8-bit text in fixed char arrays. Records have the natural
// layout of a 64-bit platform (long and pointers are 8 bytes); each size and the offsets the client
// relies on are checked below.
//
// Asynchronous answers arrive through the message callback on the library's own threads.
#pragma once

#include <cstddef>
#include <cstring>
#include <ctime>
#include <list>
#include <string>

#include <QString>

#define TAVU_API __attribute__((visibility("default")))

static_assert(sizeof(long) == 8, "the device library needs a 64-bit long");
static_assert(sizeof(void*) == 8, "the device library needs 64-bit pointers");
static_assert(sizeof(time_t) == 8, "the device library needs a 64-bit time_t");

// ---------------------------------------------------------------------------------------------
// Result codes
// ---------------------------------------------------------------------------------------------
enum tagTavu_Result {
    Tavu_Result_Success = 1,
    Tavu_Result_Unknown = 0,
    Tavu_Result_InvalidParam = -1,
    Tavu_Result_DeviceNotExist = -2,
    Tavu_Result_Offline = -3,
    Tavu_Result_Timeout = -4,
    Tavu_Result_ConnectServerError = -5,
    Tavu_Result_GroupNotExist = -6,
    Tavu_Result_InvalidPassword = -7,
    Tavu_Result_UserNotExist = -8,
    Tavu_Result_DeviceNameExist = -12,
    Tavu_Result_DeviceIPExist = -13,
    Tavu_Result_GroupExist = -14,
    Tavu_Result_NoPower = -15,
    Tavu_Result_ViewNoVideo = -23,      // a view project of a page that shows no video
    Tavu_Result_NotSupported = -25,
    Tavu_Result_UserLocked = -27,
    Tavu_Result_InBlackList = -28,
    Tavu_Result_ViewNameExist = -33,
    Tavu_Result_ViewCountLimit = -34,
    Tavu_Result_NotSupported2 = -41,
    Tavu_Result_NeedReboot = -100,
};

// ---------------------------------------------------------------------------------------------
// Enumerations
// ---------------------------------------------------------------------------------------------

// Message types of the message callback.
enum tagTavu_MsgType {
    Tavu_Msg_Device = 1,   // device events (online, offline, talk, reboot, logs, record search, ...)
    Tavu_Msg_RealPlay = 2, // live stream events
    Tavu_Msg_PlayWnd = 3,  // play window, playback and download events
    Tavu_Msg_Config = 4,   // configuration answers
    Tavu_Msg_Text = 7,     // text for the operator (sub 1, UTF-8)
    Tavu_Msg_Alarm = 8,    // alarms; sub is the alarm kind
};

// Sub types of Tavu_Msg_Device.
enum {
    Tavu_DevMsg_Info = 1,          // the device record changed
    Tavu_DevMsg_Status = 3,        // b > 0 online, otherwise the login error
    Tavu_DevMsg_Offline = 4,
    Tavu_DevMsg_TalkOpened = 5,    // a channel, b result
    Tavu_DevMsg_TalkClosed = 6,
    Tavu_DevMsg_Reboot = 7,        // b result
    Tavu_DevMsg_LogEntry = 10,     // text: tagTavu_LogInfo, b flag
    Tavu_DevMsg_LogPages = 11,     // a previous page available, b next page available
    Tavu_DevMsg_RecordFound = 12,  // a channel, text: tagTavu_RecordInfo, b 1 file, -2 end, -1 nothing
    Tavu_DevMsg_LocalRecordStart = 13,
    Tavu_DevMsg_LocalRecordStop = 14,
    Tavu_DevMsg_AutoAddress = 15,  // b result
    Tavu_DevMsg_ModifyIP = 16,     // b result
    Tavu_DevMsg_ClearLog = 17,     // b result
};

// Sub types of Tavu_Msg_RealPlay.
enum {
    Tavu_StreamMsg_Status = 0,       // a channel, b 0 main / 1 sub opened; (int)n < 0 failed
    Tavu_StreamMsg_Closed = 1,       // a channel
    Tavu_StreamMsg_DeviceDrop = 3,   // a channel, b window, (int)n stream
    Tavu_StreamMsg_ChannelDrop = 4,  // a channel
};

// Sub types of Tavu_Msg_PlayWnd.
enum {
    Tavu_WndMsg_Shown = 0,            // id device, a channel, b window
    Tavu_WndMsg_Closed = 1,           // id device, a channel, b window
    Tavu_WndMsg_Capture = 2,          // text path (null: failed), b code, n target
    Tavu_WndMsg_RecordOn = 3,         // a channel, b window, text the file begun (null: not started)
    Tavu_WndMsg_RecordOff = 4,        // a channel, b window, text the file ended (null: still recording)
    Tavu_WndMsg_Resolution = 7,       // id window, a width, b height
    Tavu_WndMsg_PlaybackOpened = 8,   // id device, a channel, b window
    Tavu_WndMsg_PlaybackClosed = 9,   // b window
    Tavu_WndMsg_DownloadPos = 10,     // id device, a channel, b download, n per mille, text file, data local path
    Tavu_WndMsg_DownloadTimePos = 11, // id device, a channel, b download, n per mille, data name (UTF-8), text file
    Tavu_WndMsg_DownloadState = 12,   // id download, a channel, text file, b state
    Tavu_WndMsg_DownloadTimeState = 13, // id download, a channel, text file (UTF-8), b state
    Tavu_WndMsg_PlaybackArm = 14,     // n != 0 device playback, 0 local
    Tavu_WndMsg_PlaybackStopped = 15, // b stopped, (int)data window, (int)n kind
    Tavu_WndMsg_PlaybackSpeed = 16,   // b speed
    Tavu_WndMsg_TourMode = 17,        // b split of the tour's current project
    Tavu_WndMsg_PtzResult = 18,       // b command, (int)text result
    Tavu_WndMsg_Sound = 19,           // b 1 on, 0 off
    Tavu_WndMsg_Colour = 20,
    Tavu_WndMsg_Login = 21,
    Tavu_WndMsg_ViewRemoved = 22,     // text: tagTavu_ViewProjectInfo
    Tavu_WndMsg_Picture = 23,
    Tavu_WndMsg_PlatePicture = 24,
    Tavu_WndMsg_AviDone = 26,         // text converted file
    Tavu_WndMsg_Proportion = 27,      // a keep, b window
    Tavu_WndMsg_MaxChannels = 28,
};

// Sub types of Tavu_Msg_Config.
enum {
    Tavu_CfgMsg_Get = 0,          // id, a channel, b command, text the caller's buffer, (int)data length, (int)n result
    Tavu_CfgMsg_Set = 1,          // id, a channel, b command, (int)text result, data/n JSON answer
    Tavu_CfgMsg_QualifiedRate = 2, // id, a channel, b command, text six rates (kbit/s), (int)n stream
    Tavu_CfgMsg_BitRate = 3,      // b command, text range text, (int)n result
    Tavu_CfgMsg_ChannelNames = 4, // text the caller's buffer, b count
    Tavu_CfgMsg_DecoderStatus = 5,
    Tavu_CfgMsg_FishEye = 6,
    Tavu_CfgMsg_OemStatus = 7,
    Tavu_CfgMsg_GetByFunction = 8, // b function, (int)n result
    Tavu_CfgMsg_SetByFunction = 9,
    Tavu_CfgMsg_Upgrade = 10,      // a 2 batch, b progress, (int)text step, (int)data result, n upgrade id
};

// Alarm kinds (sub type of Tavu_Msg_Alarm).
enum tagTavu_AlarmType {
    Tavu_Alarm_VideoLoss = 0,
    Tavu_Alarm_Input = 1,
    Tavu_Alarm_Motion = 2,
    Tavu_Alarm_VideoAnalyse = 3,
    Tavu_Alarm_Blind = 4,
    Tavu_Alarm_DiskFull = 5,
    Tavu_Alarm_DiskError = 6,
    Tavu_Alarm_BlurCheck = 7,
    Tavu_Alarm_Human = 8,
    Tavu_Alarm_Face = 9,
};

// Kinds of LAN search.
enum tagTavu_SearchDeviceType {
    Tavu_Search_Lan = 0,
    Tavu_Search_IPv6 = 1,
};

// Rights of client users; bit n of the rights word is right n.
enum tagTavu_UserRight {
    Tavu_Right_Monitor = 0,
    Tavu_Right_Playback = 1,
    Tavu_Right_PTZ = 2,
    Tavu_Right_DeviceConfig = 3,
    Tavu_Right_DeviceManager = 4,
    Tavu_Right_ClientLog = 5,
    Tavu_Right_AlarmConfig = 6,
    Tavu_Right_Emap = 7,
    Tavu_Right_ClientConfig = 8,
    Tavu_Right_Record = 9,
};

// Vendor codes of devices; 0 is the configured default vendor.
enum tagTavu_DeviceVendor {
    Tavu_Vendor_Default = 0,
    Tavu_Vendor_1 = 1,
    Tavu_Vendor_3 = 3,
    Tavu_Vendor_5 = 5,
    Tavu_Vendor_8 = 8,
    Tavu_Vendor_9 = 9,
    Tavu_Vendor_10 = 10,
};

// Device types (Tavu_DeviceInfo.nDevType); 2 is a single-camera device, 3 a video decoder. The
// client names them by index "DVR", "NVR", "IPC", "NVR", "DVR", "DVR".
enum {
    Tavu_DevType_DVR = 0,
    Tavu_DevType_NVR = 1,
    Tavu_DevType_IPC = 2,
    Tavu_DevType_Decoder = 3,
    Tavu_DevType_HVR = 4,   // a hybrid recorder (analog and digital channels)
    Tavu_DevType_AIBox = 5,
};

// Configuration commands (the nCommand of Tavu_Client_GetDeviceConfig / SetDeviceConfig). Each
// names one fixed-size record unless noted; channel -1 addresses the whole device.
enum tagTavu_ConfigType {
    Tavu_Cfg_Ability = 0,     // tagTavu_DeviceAbility
    Tavu_Cfg_SystemInfo = 1,  // Tavu_SystemInfo
    Tavu_Cfg_NetCommon = 2,   // TCP/IP settings
    Tavu_Cfg_NetDAS = 3,
    Tavu_Cfg_NetCloud = 4,
    Tavu_Cfg_NetEmail = 5,
    Tavu_Cfg_NetEmailTest = 6, // sends the e-mail record to test it
    Tavu_Cfg_NetFtp = 7,
    Tavu_Cfg_NetDDNS = 8,
    Tavu_Cfg_NetDDNSStatus = 9,    // read into the DDNS record
    Tavu_Cfg_NetDDNSRegister = 10, // save only
    Tavu_Cfg_NetPPPoE = 11,
    Tavu_Cfg_NetRTSP = 12, // the TCP/IP record, RTSP fields
    Tavu_Cfg_NetIPFilter = 13,
    Tavu_Cfg_NetNTP = 16,
    Tavu_Cfg_NetARSP = 17,
    Tavu_Cfg_NetMobileData = 18, // 3G/4G
    Tavu_Cfg_NetMobileMonitor = 19,
    Tavu_Cfg_NetUPnP = 20,
    Tavu_Cfg_NetWifi = 21,
    Tavu_Cfg_NetWifiSearch = 22, // tagTavu_NetWifiDeviceAll, answer of a Wi-Fi search
    Tavu_Cfg_NetAlarmCenter = 23,
    Tavu_Cfg_NetPMS = 24,
    Tavu_Cfg_NetPMSClearPhone = 25, // save only, a 4-byte request
    Tavu_Cfg_NetPhone = 26,
    Tavu_Cfg_NetPhoneMultiMsg = 27,
    Tavu_Cfg_NetDomainServer = 28,
    Tavu_Cfg_NetFarsight = 29,
    Tavu_Cfg_NetKeyBoard = 30,
    Tavu_Cfg_NetLocalSDKPlatform = 31,
    Tavu_Cfg_NetSPVMN = 32,
    Tavu_Cfg_NetVPN = 33,
    Tavu_Cfg_NetIPv6 = 34,
    Tavu_Cfg_Storage = 36,       // tagTavu_StorageInfo
    Tavu_Cfg_Record = 37,        // tagTavu_RecordConfig
    Tavu_Cfg_Snap = 38,          // tagTavu_SnapConfig
    Tavu_Cfg_SystemGeneral = 39, // time zone, date and time formats, ...
    Tavu_Cfg_RestoreDefault = 40,
    Tavu_Cfg_Encode = 41,
    Tavu_Cfg_ChannelTitle = 42,
    Tavu_Cfg_EncodeSnap = 43,
    Tavu_Cfg_PTZ = 44,
    Tavu_Cfg_CameraParam = 45,
    Tavu_Cfg_Exception = 46,
    Tavu_Cfg_MotionDetect = 47,
    Tavu_Cfg_BlindDetect = 48,
    Tavu_Cfg_VideoLoss = 49,
    Tavu_Cfg_AlarmInput = 50,
    Tavu_Cfg_AlarmOutput = 51, // tagTavu_AlarmOutConfig
    Tavu_Cfg_UserManager = 54,
    Tavu_Cfg_UserOperationFirst = 55, // 55 to 61: account operations, save only
    Tavu_Cfg_UserOperationLast = 61,
    Tavu_Cfg_UserInfo = 62,
    Tavu_Cfg_DigitalChannels = 63,
    Tavu_Cfg_RemoteChannelAbility = 64,
    Tavu_Cfg_RemoteSearch = 65, // a search answer of variable size
    Tavu_Cfg_RemoteModifyIP = 66,
    Tavu_Cfg_UART = 67,
    Tavu_Cfg_AutoMaintain = 68,
    Tavu_Cfg_ExportImportConfig = 69,
    Tavu_Cfg_DigitalChannelStatus = 70,
    Tavu_Cfg_ChannelMode = 71,
    Tavu_Cfg_PlateDetect = 72,
    Tavu_Cfg_BlurDetect = 73,
    Tavu_Cfg_FaceAlarm = 74,
    Tavu_Cfg_UserGroup = 75,
    Tavu_Cfg_VideoAnalyse = 76,
    Tavu_Cfg_NetSerialTrans = 188,
    Tavu_Cfg_SnapSchedule = 252, // tagTavu_SnapSchedule
    Tavu_Cfg_SmartAlert = 302,
    Tavu_Cfg_HumanDetect = 303,
    Tavu_Cfg_LogStorage = 340, // Tavu_LogStorage: where the device keeps its own log
    Tavu_Cfg_AlarmOutManual = 343,
    Tavu_Cfg_FaceDetect = 344,
    Tavu_Cfg_CarParking = 345,
    Tavu_Cfg_NetFtpTest = 347,         // sends the FTP record to test it
    Tavu_Cfg_CameraDebugText = 348,    // text
    Tavu_Cfg_CameraDebugSave = 349,
    Tavu_Cfg_LostConnectLog = 350,   // tagTavu_LostConetLogInfoAll, the device's lost-connection history
    Tavu_Cfg_LostConnectReset = 351, // tagTavu_LostConetLogInfo of one channel, save only: clears its history
    Tavu_Cfg_PingAddress = 352,      // 128-byte address text the device pings
    Tavu_Cfg_UploadPing = 353,       // tagTavu_UploadDataRecord: starts (get) or stops (set) the "ping" stream
    Tavu_Cfg_UploadNetflow = 354,    // tagTavu_UploadDataRecord: the same for the "netflow" stream
    Tavu_Cfg_ExportIpcLog = 355,
    Tavu_Cfg_VideoColor = 356, // tagTavu_VideoColorConfig, per channel
    Tavu_Cfg_ExportConfig = 359,
    Tavu_Cfg_ImportConfig = 360,
    Tavu_Cfg_Json = 361,
};

// Bytes of the ability record (tagTavu_DeviceAbility) that the client reads; a byte counts as set
// when its bit 0 is 1.
enum tagTavu_AbilityByte {
    Tavu_Ability_SnapPlan = 2,
    Tavu_Ability_MotionDetect = 13,
    Tavu_Ability_BlindDetect = 14,
    Tavu_Ability_VideoLoss = 15,
    Tavu_Ability_AlarmOutput = 16,
    Tavu_Ability_AlarmInput = 17,
    Tavu_Ability_VideoAnalyse = 23,
    Tavu_Ability_IntelligentAlarm = 29,
    Tavu_Ability_SmartAlertA = 34,
    Tavu_Ability_HumanDetect = 35,
    Tavu_Ability_SmartAlertB = 36,
    Tavu_Ability_SmartAlertC = 38,
    Tavu_Ability_FaceDetectChannel = 40,
    Tavu_Ability_NetIPFilter = 43,
    Tavu_Ability_NetDDNS = 45,
    Tavu_Ability_NetEmail = 46,
    Tavu_Ability_NetNTP = 48,
    Tavu_Ability_NetPPPoE = 49,
    Tavu_Ability_NetARSP = 51,
    Tavu_Ability_NetMobileData = 52,
    Tavu_Ability_NetMobileMonitor = 53,
    Tavu_Ability_NetUPnP = 54,
    Tavu_Ability_NetFtp = 55,
    Tavu_Ability_NetWifi = 56,
    Tavu_Ability_NetAlarmCenter = 57,
    Tavu_Ability_NetRTSP = 62,
    Tavu_Ability_NetPhone = 63,
    Tavu_Ability_NetPhoneMultiMsg = 64,
    Tavu_Ability_NetDAS = 65,
    Tavu_Ability_NetLocalSDKPlatform = 66,
    Tavu_Ability_NetFarsight = 67,
    Tavu_Ability_NetCloud = 68,
    Tavu_Ability_NetVPN = 69,
    Tavu_Ability_NetKeyBoard = 70,
    Tavu_Ability_NetSPVMN = 71,
    Tavu_Ability_NetPMS = 72,
    Tavu_Ability_NetDomainServer = 75,
    Tavu_Ability_NetIPv6 = 88,
    Tavu_Ability_Net4G = 90,
    Tavu_Ability_EmailThirdEncryption = 98,
    Tavu_Ability_PTZ = 102,
    Tavu_Ability_UART = 103,
    Tavu_Ability_NoStorage = 133,
    Tavu_Ability_NetSerialTrans = 154,
    Tavu_Ability_DigitalCameraParam = 158,
    Tavu_Ability_FtpTest = 159,
    Tavu_Ability_CameraImageA = 174,
    Tavu_Ability_SnapSchedule = 176,
    Tavu_Ability_CameraImageB = 178,
    Tavu_Ability_SnapBreviary = 179,
    Tavu_Ability_FaceAlarm = 181,
    Tavu_Ability_PlateDetect = 195,
    Tavu_Ability_H265X = 198,
    Tavu_Ability_FaceDetect = 206,
    Tavu_Ability_CameraImageC = 216,
    Tavu_Ability_AIBox = 227,
    Tavu_Ability_NoBuzzer = 105,         // set: the device has no alarm buzzer switch
    Tavu_Ability_StorageAutoReboot = 168, // storage failure can reboot the device
    Tavu_Ability_AlarmSound = 188,
    Tavu_Ability_AlarmLights = 189, // cameras: the message switch drives alarm lights
    Tavu_Ability_SafeQuestion = 177,  // account security questions
    Tavu_Ability_ResetByCode = 200,   // password reset by a verification code (app or reserved contact)
    Tavu_Ability_CameraLog = 218,     // the device keeps camera log archives
    Tavu_Ability_ConfigByPath = 220,  // the device takes and gives configuration files by path
    Tavu_Ability_ResetTwoButtons = 228, // restore defaults as two buttons (default, factory)
    Tavu_Ability_CustomChannelModule = 10, // channel modes: a custom analog/digital module
    Tavu_Ability_XPoeChannels = 202,       // analog channels are named "XPOE"
    Tavu_Ability_Length = 229,
    Tavu_Ability_LogStorage = 199, // the device's log storage can be set (command 340)
    Tavu_Ability_BlurAlarm = 31,     // blur detection alarm (a tab of the intelligent alarms)
    Tavu_Ability_PlateAlarmTab = 178, // plate detection alarm (a tab of the intelligent alarms)
    Tavu_Ability_HumanSensitivity = 41, // the recorder's human detection has a sensitivity
    Tavu_Ability_DomeTracking = 183, // video analysis offers dome-camera tracking
};

// ---------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------

// One added device.
struct TAVU_API Tavu_DeviceInfo {
    long lDeviceID;
    long lGroupID;
    char szDevName[64];
    char szIP[64];
    char szUserName[64];
    char szPassword[64];
    char szSearchID[32];
    char szSerialNo[64];
    int nNetConnType;
    int nPort;
    int nChannelNum;
    int nExtChannelNum;
    int nAlarmInNum;
    int nAlarmOutNum;
    int nLastError;
    int nLoginType;
    long lOnline;
    int nDevType;
    int nVendor;
    char reserved416[32];
    int bNetDetect;
    int reserved452;
    void* pOemStatus;
    char reserved464[64];
    int nReserved528;
    int padding532;

    // Defaults the client writes before asking the library to fill a record: user "admin",
    // port 34567, device type 2, offset 528 set to 1, other listed fields zero. nNetConnType,
    // offset 452 and the padding are left as they are.
    Tavu_DeviceInfo()
    {
        lDeviceID = 0;
        lGroupID = 0;
        std::memset(szDevName, 0, sizeof szDevName);
        std::memset(szIP, 0, sizeof szIP);
        std::memcpy(szUserName, "admin", 6);
        std::memset(szPassword, 0, sizeof szPassword);
        std::memset(szSearchID, 0, sizeof szSearchID);
        std::memset(szSerialNo, 0, sizeof szSerialNo);
        nPort = 34567;
        nChannelNum = 0;
        nExtChannelNum = 0;
        nAlarmInNum = 0;
        nAlarmOutNum = 0;
        nLastError = 0;
        nLoginType = 0;
        lOnline = 0;
        nDevType = 2;
        nVendor = 0;
        std::memset(reserved416, 0, sizeof reserved416);
        bNetDetect = 0;
        pOemStatus = nullptr;
        std::memset(reserved464, 0, sizeof reserved464);
        nReserved528 = 1;
    }
};
static_assert(sizeof(Tavu_DeviceInfo) == 536, "Tavu_DeviceInfo");
static_assert(offsetof(Tavu_DeviceInfo, szDevName) == 16, "szDevName");
static_assert(offsetof(Tavu_DeviceInfo, szIP) == 80, "szIP");
static_assert(offsetof(Tavu_DeviceInfo, szUserName) == 144, "szUserName");
static_assert(offsetof(Tavu_DeviceInfo, szPassword) == 208, "szPassword");
static_assert(offsetof(Tavu_DeviceInfo, szSearchID) == 272, "szSearchID");
static_assert(offsetof(Tavu_DeviceInfo, szSerialNo) == 304, "szSerialNo");
static_assert(offsetof(Tavu_DeviceInfo, nNetConnType) == 368, "nNetConnType");
static_assert(offsetof(Tavu_DeviceInfo, nPort) == 372, "nPort");
static_assert(offsetof(Tavu_DeviceInfo, nChannelNum) == 376, "nChannelNum");
static_assert(offsetof(Tavu_DeviceInfo, nExtChannelNum) == 380, "nExtChannelNum");
static_assert(offsetof(Tavu_DeviceInfo, nAlarmInNum) == 384, "nAlarmInNum");
static_assert(offsetof(Tavu_DeviceInfo, nLastError) == 392, "nLastError");
static_assert(offsetof(Tavu_DeviceInfo, nLoginType) == 396, "nLoginType");
static_assert(offsetof(Tavu_DeviceInfo, lOnline) == 400, "lOnline");
static_assert(offsetof(Tavu_DeviceInfo, nDevType) == 408, "nDevType");
static_assert(offsetof(Tavu_DeviceInfo, nVendor) == 412, "nVendor");
static_assert(offsetof(Tavu_DeviceInfo, bNetDetect) == 448, "bNetDetect");
static_assert(offsetof(Tavu_DeviceInfo, pOemStatus) == 456, "pOemStatus");
static_assert(offsetof(Tavu_DeviceInfo, nReserved528) == 528, "offset 528");

// The OEM status block the library keeps per device (reached through Tavu_DeviceInfo.pOemStatus).
struct Tavu_OemStatus {
    int nConnections;
    char reserved4[164];
    char szVersion[64];
};
static_assert(sizeof(Tavu_OemStatus) == 232, "Tavu_OemStatus");
static_assert(offsetof(Tavu_OemStatus, szVersion) == 168, "szVersion");

// One device group.
struct Tavu_DeviceGroupInfo {
    long lGroupID;
    char szGroupName[64];
};
static_assert(sizeof(Tavu_DeviceGroupInfo) == 72, "Tavu_DeviceGroupInfo");

// One client user.
struct Tavu_UserInfo {
    long lUserID;
    char szUserName[64];
    char szPassword[64];
    int nLoginType;  // 0 local account, 1 cloud account
    int nUserType;   // 0 administrator, otherwise operator
    unsigned int nUserRight; // bit n: right n of tagTavu_UserRight
    int padding148;
};
static_assert(sizeof(Tavu_UserInfo) == 152, "Tavu_UserInfo");
static_assert(offsetof(Tavu_UserInfo, szUserName) == 8, "szUserName");
static_assert(offsetof(Tavu_UserInfo, szPassword) == 72, "szPassword");
static_assert(offsetof(Tavu_UserInfo, nLoginType) == 136, "nLoginType");
static_assert(offsetof(Tavu_UserInfo, nUserType) == 140, "nUserType");
static_assert(offsetof(Tavu_UserInfo, nUserRight) == 144, "nUserRight");

// One client log entry, one alarm or one device log record.
struct tagTavu_LogInfo {
    int nLogType;     // 0 operation, 1 alarm
    int nSubLogType;
    int nYear;
    int nMonth;
    int nDay;
    int nReserved20;
    int nHour;
    int nMinute;
    int nSecond;
    int padding36;
    long lDeviceID;   // -1: no device
    int nChannel;     // -1: no channel
    char szUserName[64];
    int nReserved;
    char szInfo[256];
    int nAlarmState;
    int padding380;
};
typedef tagTavu_LogInfo Tavu_LogInfo;
static_assert(sizeof(tagTavu_LogInfo) == 384, "tagTavu_LogInfo");
static_assert(offsetof(tagTavu_LogInfo, nHour) == 24, "nHour");
static_assert(offsetof(tagTavu_LogInfo, lDeviceID) == 40, "lDeviceID");
static_assert(offsetof(tagTavu_LogInfo, nChannel) == 48, "nChannel");
static_assert(offsetof(tagTavu_LogInfo, szUserName) == 52, "szUserName");
static_assert(offsetof(tagTavu_LogInfo, nReserved) == 116, "nReserved");
static_assert(offsetof(tagTavu_LogInfo, szInfo) == 120, "szInfo");
static_assert(offsetof(tagTavu_LogInfo, nAlarmState) == 376, "nAlarmState");

// One record file of a search.
struct tagTavu_RecordInfo {
    long lDeviceID;
    int nChannel;
    int nReserved12;
    int nRemote;      // nonzero: the file lies on the device; 0: a local file
    int nReserved20;
    int nRecordType;  // 0 to 14
    int nReserved28;
    int nFileSize;    // KB
    int nReserved36;
    char szFileName[108];
    int nReserved148;
    time_t nBeginTime;
    time_t nEndTime;
};
typedef tagTavu_RecordInfo Tavu_RecordInfo;
static_assert(sizeof(tagTavu_RecordInfo) == 168, "tagTavu_RecordInfo");
static_assert(offsetof(tagTavu_RecordInfo, nRemote) == 16, "nRemote");
static_assert(offsetof(tagTavu_RecordInfo, nRecordType) == 24, "nRecordType");
static_assert(offsetof(tagTavu_RecordInfo, nFileSize) == 32, "nFileSize");
static_assert(offsetof(tagTavu_RecordInfo, szFileName) == 40, "szFileName");
static_assert(offsetof(tagTavu_RecordInfo, nBeginTime) == 152, "nBeginTime");
static_assert(offsetof(tagTavu_RecordInfo, nEndTime) == 160, "nEndTime");

// One time span of one channel to play back or download.
struct tagTavu_TimeRecordInfo {
    long lDeviceID;
    int nChannel;
    int nRecordType;
    time_t nBeginTime;
    time_t nEndTime;
    char szFileName[108];
    int nReserved140;
};
typedef tagTavu_TimeRecordInfo Tavu_TimeRecordInfo;
static_assert(sizeof(tagTavu_TimeRecordInfo) == 144, "tagTavu_TimeRecordInfo");
static_assert(offsetof(tagTavu_TimeRecordInfo, nBeginTime) == 16, "nBeginTime");
static_assert(offsetof(tagTavu_TimeRecordInfo, nEndTime) == 24, "nEndTime");
static_assert(offsetof(tagTavu_TimeRecordInfo, szFileName) == 32, "szFileName");

// One device found by a LAN search.
struct TAVU_API Tavu_LanDeviceInfo {
    char szDevName[64];
    char szHostIP[16];
    char szSubmask[16];
    char szGateway[16];
    char szSerialNo[64];
    char szSearchID[32];
    int nPort;
    int nReserved212[7];
    unsigned char bReserved240;
    char padding241[3];
    int nVendor;
    int nReserved248;
    int nReserved252;
    char szIPv6Submask[32];
    char szIP[40];
    char szAccountInit1[8];
    char szAccountInit2[10];
    char szIPv6Gateway[40];
    char szReserved386[8];
    char szReserved394[128];
    char reserved522[2];
    char szReserved524[32];

    Tavu_LanDeviceInfo()
    {
        std::memset(this, 0, sizeof *this);
        nPort = 34567;
    }
};
static_assert(sizeof(Tavu_LanDeviceInfo) == 556, "Tavu_LanDeviceInfo");
static_assert(offsetof(Tavu_LanDeviceInfo, szHostIP) == 64, "szHostIP");
static_assert(offsetof(Tavu_LanDeviceInfo, szSubmask) == 80, "szSubmask");
static_assert(offsetof(Tavu_LanDeviceInfo, szGateway) == 96, "szGateway");
static_assert(offsetof(Tavu_LanDeviceInfo, szSerialNo) == 112, "szSerialNo");
static_assert(offsetof(Tavu_LanDeviceInfo, szSearchID) == 176, "szSearchID");
static_assert(offsetof(Tavu_LanDeviceInfo, nPort) == 208, "nPort");
static_assert(offsetof(Tavu_LanDeviceInfo, bReserved240) == 240, "byte 240");
static_assert(offsetof(Tavu_LanDeviceInfo, nVendor) == 244, "nVendor");
static_assert(offsetof(Tavu_LanDeviceInfo, nReserved248) == 248, "int 248");
static_assert(offsetof(Tavu_LanDeviceInfo, szIPv6Submask) == 256, "szIPv6Submask");
static_assert(offsetof(Tavu_LanDeviceInfo, szIP) == 288, "szIP");
static_assert(offsetof(Tavu_LanDeviceInfo, szAccountInit1) == 328, "text 328");
static_assert(offsetof(Tavu_LanDeviceInfo, szAccountInit2) == 336, "text 336");
static_assert(offsetof(Tavu_LanDeviceInfo, szIPv6Gateway) == 346, "szIPv6Gateway");
static_assert(offsetof(Tavu_LanDeviceInfo, szReserved386) == 386, "text 386");
static_assert(offsetof(Tavu_LanDeviceInfo, szReserved394) == 394, "text 394");
static_assert(offsetof(Tavu_LanDeviceInfo, szReserved524) == 524, "text 524");

// One window of a saved layout (view projects and tour projects).
struct tagTavu_WndChannel {
    unsigned char bValid; // bit 0: a channel is bound
    char reserved1[7];
    long lDeviceID;
    int nChannel;
    int nStream;
};
static_assert(sizeof(tagTavu_WndChannel) == 24, "tagTavu_WndChannel");

// One saved view project of a live-view page.
struct tagTavu_ViewProjectInfo {
    int nID;
    char szName[68];
    int nWndMode;
    int nReserved76;
    tagTavu_WndChannel stWnd[64];
};
static_assert(sizeof(tagTavu_ViewProjectInfo) == 1616, "tagTavu_ViewProjectInfo");
static_assert(offsetof(tagTavu_ViewProjectInfo, nWndMode) == 72, "nWndMode");
static_assert(offsetof(tagTavu_ViewProjectInfo, stWnd) == 80, "stWnd");

// One tour group.
struct Tavu_TourGroupInfo {
    int nGroupID;
    int nReserved4;
    char szGroupName[64];
};
static_assert(sizeof(Tavu_TourGroupInfo) == 72, "Tavu_TourGroupInfo");

// One tour project.
struct tagTavu_ProjectInfo {
    int nProjectID;
    int nGroupID;
    char szProjectName[64];
    int nStayTime;
    int nReserved76;
    tagTavu_WndChannel stWnd[64];
    int nWndNum;
    int nReserved1620;
};
static_assert(sizeof(tagTavu_ProjectInfo) == 1624, "tagTavu_ProjectInfo");
static_assert(offsetof(tagTavu_ProjectInfo, nStayTime) == 72, "nStayTime");
static_assert(offsetof(tagTavu_ProjectInfo, stWnd) == 80, "stWnd");
static_assert(offsetof(tagTavu_ProjectInfo, nWndNum) == 1616, "nWndNum");

// Picture colours of a play window: brightness, contrast, saturation, hue (0 to 128), then hue and
// saturation again.
struct tagTavu_ColorInfo {
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nHue;
    int nHue2;
    int nSaturation2;
};
static_assert(sizeof(tagTavu_ColorInfo) == 24, "tagTavu_ColorInfo");

// Picture settings of one set of lighting conditions inside the video colour record.
struct tagTavu_VideoColorParam {
    int nBrightness; // 0 to 100
    int nContrast;   // 0 to 100
    int nSaturation; // 0 to 100
    int nHue;        // 0 to 100
    int nGain;       // 0 to 100
    int nReserved;
    int nAcutance;   // bits 0 to 3 horizontal, bits 8 to 11 vertical (0 to 15 each)
};
static_assert(sizeof(tagTavu_VideoColorParam) == 28, "tagTavu_VideoColorParam");

// The image settings a camera channel stores on the device (configuration command 356), for the
// IR-cut filter closed (day) and open (night), with mirror and flip. The other bytes hold settings
// the client does not edit; they go back exactly as received.
struct tagTavu_VideoColorConfig {
    unsigned char byOther1[40];
    int nFlip;   // 0 or non-zero
    int nMirror; // 0 or non-zero
    unsigned char byOther2[64];
    tagTavu_VideoColorParam stIrcutClose;
    unsigned char byOther3[32];
    tagTavu_VideoColorParam stIrcutOpen;
    unsigned char byOther4[4];
};
static_assert(sizeof(tagTavu_VideoColorConfig) == 204, "tagTavu_VideoColorConfig");
static_assert(offsetof(tagTavu_VideoColorConfig, nFlip) == 40, "nFlip");
static_assert(offsetof(tagTavu_VideoColorConfig, nMirror) == 44, "nMirror");
static_assert(offsetof(tagTavu_VideoColorConfig, stIrcutClose) == 112, "stIrcutClose");
static_assert(offsetof(tagTavu_VideoColorConfig, stIrcutClose) + offsetof(tagTavu_VideoColorParam, nGain) == 128,
              "stIrcutClose.nGain");
static_assert(offsetof(tagTavu_VideoColorConfig, stIrcutClose) + offsetof(tagTavu_VideoColorParam, nAcutance) == 136,
              "stIrcutClose.nAcutance");
static_assert(offsetof(tagTavu_VideoColorConfig, stIrcutOpen) == 172, "stIrcutOpen");
static_assert(offsetof(tagTavu_VideoColorConfig, stIrcutOpen) + offsetof(tagTavu_VideoColorParam, nAcutance) == 196,
              "stIrcutOpen.nAcutance");

// The local recording plan of one play window.
struct RecordPlanUnit {
    int nWndNo;
    unsigned char bRecord;
    unsigned char reserved5;
    short nFlag;
    long lBeginTime; // second of the day
    long lEndTime;
    unsigned char bDays[8];

    RecordPlanUnit()
        : nWndNo(0), bRecord(0), reserved5(0), nFlag(1), lBeginTime(0), lEndTime(86399)
    {
        std::memset(bDays, 1, sizeof bDays);
    }
};
static_assert(sizeof(RecordPlanUnit) == 32, "RecordPlanUnit");
static_assert(offsetof(RecordPlanUnit, nFlag) == 6, "nFlag");
static_assert(offsetof(RecordPlanUnit, lBeginTime) == 8, "lBeginTime");
static_assert(offsetof(RecordPlanUnit, bDays) == 24, "bDays");

// The library's local recording settings.
struct TAVU_API RecordSettings {
    int nReserveSpace; // MB kept free on each record volume
    int nPacketTime;   // minutes per record file
    bool bOverwrite;
    std::list<std::string> lstRecordPath; // folder of each chosen volume

    RecordSettings() : nReserveSpace(5000), nPacketTime(0), bOverwrite(false) {}
    ~RecordSettings() = default;
};
static_assert(sizeof(RecordSettings) == 40, "RecordSettings");

// One time section of a schedule.
struct tagTavu_TimeSection {
    int bEnable;
    int nStartHour;
    int nStartMinute;
    int nStartSecond;
    int nEndHour;
    int nEndMinute;
    int nEndSecond;
};
static_assert(sizeof(tagTavu_TimeSection) == 28, "tagTavu_TimeSection");

// A weekly schedule: 7 days (Sunday first) of 6 sections.
struct tagTavu_WorkSheet {
    tagTavu_TimeSection stSection[7][6];
};
static_assert(sizeof(tagTavu_WorkSheet) == 1176, "tagTavu_WorkSheet");

// One channel of the record plan.
struct tagTavu_RecordPlanDevice {
    long lIndex;
    long lDeviceID;
    char szDevName[64];
    char szIP[64];
    int nPort;
    char szSerialNo[64];
    char szSearchID[32];
    char szUserName[64];
    char szPassword[64];
    int nChannel;
    char szChannelName[64];
    int nStream;
    int nDevType;
    int nLoginType;
    int nVendor;
    int nFixedA;
    int nFixedB;
};
static_assert(sizeof(tagTavu_RecordPlanDevice) == 464, "tagTavu_RecordPlanDevice");
static_assert(offsetof(tagTavu_RecordPlanDevice, nPort) == 144, "nPort");
static_assert(offsetof(tagTavu_RecordPlanDevice, szSerialNo) == 148, "szSerialNo");
static_assert(offsetof(tagTavu_RecordPlanDevice, szSearchID) == 212, "szSearchID");
static_assert(offsetof(tagTavu_RecordPlanDevice, szUserName) == 244, "szUserName");
static_assert(offsetof(tagTavu_RecordPlanDevice, nChannel) == 372, "nChannel");
static_assert(offsetof(tagTavu_RecordPlanDevice, szChannelName) == 376, "szChannelName");
static_assert(offsetof(tagTavu_RecordPlanDevice, nStream) == 440, "nStream");
static_assert(offsetof(tagTavu_RecordPlanDevice, nFixedB) == 460, "nFixedB");

// One day of a record-plan channel's week.
struct tagTavu_RecordPlanTimeInfo {
    int nCount;
    struct {
        int nTypeMask; // 4 normal, 2 smart alert, 1 alarm
        int nBeginTime;
        int nEndTime;
    } stSection[6];
};
static_assert(sizeof(tagTavu_RecordPlanTimeInfo) == 76, "tagTavu_RecordPlanTimeInfo");

// The week of one record-plan channel.
struct tagTavu_RecordPlanTime {
    long lDeviceID;
    int nChannel;
    tagTavu_RecordPlanTimeInfo stDayInfo[7]; // Sunday first
};
static_assert(sizeof(tagTavu_RecordPlanTime) == 544, "tagTavu_RecordPlanTime");
static_assert(offsetof(tagTavu_RecordPlanTime, stDayInfo) == 12, "stDayInfo");

// The client's reaction to one alarm type of a device channel. Flags hold 1 for on, 0 for off;
// times of day are seconds after midnight (86399 is the end of the day).
struct AlarmSettingItem {
    int nAlarmType;                 // the alarm type of the entry (tagTavu_AlarmType)
    unsigned char bEnable;          // the alarm type is handled
    unsigned char bSound;           // play the sound file
    unsigned char bMaxWindow;       // maximise the window
    unsigned char bWindowAlarmTip;  // show the alarm tip window
    unsigned char bCatchPic;        // capture pictures
    unsigned char bRecord;          // record the channel
    unsigned char bShowVideo;       // show the channel's video
    unsigned char reserved11;
    int nShowVideoTime;             // seconds of shown video
    int nRecordTime;                // seconds of recording
    int nCatchPicNum;               // pictures to capture
    int nIgnoredTime;               // seconds during which the alarm is ignored again
    int nAlarmTimeBegin;            // daily alarm time, seconds after midnight
    int nAlarmTimeEnd;
    int nReserved;
    int nPTZType;                   // 0 none, 1 preset, 2 cruise
    int nPTZNo;                     // preset or cruise number, 1 to 255
    char szSoundPath[256];          // local 8-bit text, zero-ended

    AlarmSettingItem()
        : nAlarmType(0), bEnable(0), bSound(1), bMaxWindow(0), bWindowAlarmTip(0), bCatchPic(0), bRecord(0),
          bShowVideo(0), reserved11(0), nShowVideoTime(20), nRecordTime(20), nCatchPicNum(0), nIgnoredTime(5),
          nAlarmTimeBegin(0), nAlarmTimeEnd(86399), nReserved(0), nPTZType(0), nPTZNo(0)
    {
        std::memset(szSoundPath, 0, sizeof szSoundPath);
    }
};
static_assert(sizeof(AlarmSettingItem) == 304, "AlarmSettingItem");
static_assert(offsetof(AlarmSettingItem, nAlarmType) == 0, "nAlarmType");
static_assert(offsetof(AlarmSettingItem, bEnable) == 4, "bEnable");
static_assert(offsetof(AlarmSettingItem, bSound) == 5, "bSound");
static_assert(offsetof(AlarmSettingItem, bMaxWindow) == 6, "bMaxWindow");
static_assert(offsetof(AlarmSettingItem, bWindowAlarmTip) == 7, "bWindowAlarmTip");
static_assert(offsetof(AlarmSettingItem, bCatchPic) == 8, "bCatchPic");
static_assert(offsetof(AlarmSettingItem, bRecord) == 9, "bRecord");
static_assert(offsetof(AlarmSettingItem, bShowVideo) == 10, "bShowVideo");
static_assert(offsetof(AlarmSettingItem, nShowVideoTime) == 12, "nShowVideoTime");
static_assert(offsetof(AlarmSettingItem, nRecordTime) == 16, "nRecordTime");
static_assert(offsetof(AlarmSettingItem, nCatchPicNum) == 20, "nCatchPicNum");
static_assert(offsetof(AlarmSettingItem, nIgnoredTime) == 24, "nIgnoredTime");
static_assert(offsetof(AlarmSettingItem, nAlarmTimeBegin) == 28, "nAlarmTimeBegin");
static_assert(offsetof(AlarmSettingItem, nAlarmTimeEnd) == 32, "nAlarmTimeEnd");
static_assert(offsetof(AlarmSettingItem, nReserved) == 36, "nReserved");
static_assert(offsetof(AlarmSettingItem, nPTZType) == 40, "nPTZType");
static_assert(offsetof(AlarmSettingItem, nPTZNo) == 44, "nPTZNo");
static_assert(offsetof(AlarmSettingItem, szSoundPath) == 48, "szSoundPath");

// The client's reactions to the alarms of one device channel: entry i for alarm type i.
struct AlarmSettings {
    int nReserved1;
    int nReserved2;
    AlarmSettingItem stItem[11];

    AlarmSettings() : nReserved1(0), nReserved2(0)
    {
        for (int i = 0; i < 11; ++i)
            stItem[i].nAlarmType = i;
    }
};
static_assert(sizeof(AlarmSettings) == 3352, "AlarmSettings");
static_assert(offsetof(AlarmSettings, nReserved2) == 4, "nReserved2");
static_assert(offsetof(AlarmSettings, stItem) == 8, "stItem");

// One video linked to an alarm: the channel shown in a window, with a preset and a stay time.
struct Tavu_LinkVideoPolicy {
    long lDeviceID;
    int nChannel;               // from 0
    int nReserved12;            // written 0
    int nWindow;                // window from 0 (0 to 8)
    int nPreset;                // PTZ preset 1 to 255, 0 or below none
    int nStayTime;              // 10 to 999
    unsigned char reserved28[4];
};
static_assert(sizeof(Tavu_LinkVideoPolicy) == 32, "Tavu_LinkVideoPolicy");
static_assert(offsetof(Tavu_LinkVideoPolicy, nChannel) == 8, "nChannel");
static_assert(offsetof(Tavu_LinkVideoPolicy, nReserved12) == 12, "nReserved12");
static_assert(offsetof(Tavu_LinkVideoPolicy, nWindow) == 16, "nWindow");
static_assert(offsetof(Tavu_LinkVideoPolicy, nPreset) == 20, "nPreset");
static_assert(offsetof(Tavu_LinkVideoPolicy, nStayTime) == 24, "nStayTime");

// The arming of one alarm type: bit 0 of bArmed set means armed; the first nLinkNum links in use.
struct Tavu_ArmConfig {
    unsigned char bArmed;
    unsigned char reserved1[3];
    int nLinkNum;               // 0 to 9
    Tavu_LinkVideoPolicy stLinkVideo[9];
};
static_assert(sizeof(Tavu_ArmConfig) == 296, "Tavu_ArmConfig");
static_assert(offsetof(Tavu_ArmConfig, nLinkNum) == 4, "nLinkNum");
static_assert(offsetof(Tavu_ArmConfig, stLinkVideo) == 8, "stLinkVideo");

// Arming record of one device channel (row kind 0) or alarm input (row kind 1), exchanged whole.
// For a video channel entry 0 is motion detection, 1 camera masking and 2 video loss; for an alarm
// input entry 0 is the input's alarm. The other entries are kept as read.
struct Tavu_AlarmArmConfig {
    Tavu_ArmConfig stArmConfig[5];
};
static_assert(sizeof(Tavu_AlarmArmConfig) == 1480, "Tavu_AlarmArmConfig");
static_assert(offsetof(Tavu_AlarmArmConfig, stArmConfig) == 0, "stArmConfig");

// Screen split of a decoder output.
struct tagTavu_SplitControl {
    int nWnd;   // the window shown alone, 0 when the split shows several
    int nSplit; // 1, 4, 8, 9, 16, 25, 36 or 64
    char reserved8[8];
};
static_assert(sizeof(tagTavu_SplitControl) == 16, "tagTavu_SplitControl");

// Plate recognition cameras: the function codes of Tavu_Client_Get/SetDeviceConfigByFunction and
// the record each one carries. The answer of a get or set comes through the message callback as
// Tavu_Msg_Config with Tavu_CfgMsg_GetByFunction or Tavu_CfgMsg_SetByFunction: a the channel (for
// the list operations the sub-operation), b the function code, n the result (> 0 success).
enum tagTavu_PlateFunction {
    Tavu_PlateFn_LightControl = 0,    // tagTavu_LPRLightControl
    Tavu_PlateFn_Recognize = 1,       // tagTavu_LPRRecognize, set only
    Tavu_PlateFn_LedSetConfig = 3,    // tagTavu_LPRLedSetConfig
    Tavu_PlateFn_RecognizeMode = 4,   // tagTavu_LPRRecognizeMode
    Tavu_PlateFn_ListMode = 5,        // tagTavu_LPRBlackWhiteListMode
    Tavu_PlateFn_AutoControlGate = 6, // tagTavu_LPRAutoControlGateConfig
    Tavu_PlateFn_ListOperation = 7,   // get only: sub-operation list * 6 + action; seek: tagTavu_LPRListSeek
    Tavu_PlateFn_LedShowConfig = 8,   // tagTavu_LPRLedShowConfig
    Tavu_PlateFn_EntryExit = 10,      // tagTavu_LPREntryExitSetConfig
    Tavu_PlateFn_OpenGate = 11,       // tagTavu_LPROpenGateConfig, set only
    Tavu_PlateFn_AreaSet = 12,        // tagTavu_LPRAreaSetConfig
    Tavu_PlateFn_ScreenDiv = 13,      // tagTavu_SplitControl of a decoder, set only
};

// Actions of the list operation (function 7); the sub-operation is list * 6 + action, list 0 the
// white list and 1 the black list.
enum tagTavu_PlateListAction {
    Tavu_PlateList_Add = 0,
    Tavu_PlateList_Delete = 1,
    Tavu_PlateList_Update = 2,
    Tavu_PlateList_Seek = 3,
    Tavu_PlateList_Import = 4,
    Tavu_PlateList_Export = 5,
};

// Plate detection settings of one channel. Coordinates are picture coordinates of 0 to 8192 per
// axis; the area is left, top, width and height. Plate widths count pixels of a 1280-pixel-wide
// picture.
struct tagTavu_PlateDetectCfg {
    int nCity;                     // letter index 0..23 of "ABCDEFGHJKLMNPQRSTUVWXYZ"
    int nProvince;                 // province code 0..41
    unsigned char byPlateTypeMask; // bit n: plate type n
    unsigned char byVehicleColorMask;
    unsigned char byVehicleSizeMask;
    unsigned char byReserved11;
    int nVehicleBrandMask;
    int nGateLineX1;
    int nGateLineY1;
    int nGateLineX2;
    int nGateLineY2;
    int nAreaX;
    int nAreaY;
    int nAreaWidth;
    int nAreaHeight;
    char reserved48[96];
    int nMaxPlateWidth;
    int nMinPlateWidth;
    char reserved152[4];
};
static_assert(sizeof(tagTavu_PlateDetectCfg) == 156, "tagTavu_PlateDetectCfg");
static_assert(offsetof(tagTavu_PlateDetectCfg, nProvince) == 4, "nProvince");
static_assert(offsetof(tagTavu_PlateDetectCfg, byPlateTypeMask) == 8, "byPlateTypeMask");
static_assert(offsetof(tagTavu_PlateDetectCfg, byVehicleColorMask) == 9, "byVehicleColorMask");
static_assert(offsetof(tagTavu_PlateDetectCfg, byVehicleSizeMask) == 10, "byVehicleSizeMask");
static_assert(offsetof(tagTavu_PlateDetectCfg, nVehicleBrandMask) == 12, "nVehicleBrandMask");
static_assert(offsetof(tagTavu_PlateDetectCfg, nGateLineX1) == 16, "nGateLineX1");
static_assert(offsetof(tagTavu_PlateDetectCfg, nGateLineY2) == 28, "nGateLineY2");
static_assert(offsetof(tagTavu_PlateDetectCfg, nAreaX) == 32, "nAreaX");
static_assert(offsetof(tagTavu_PlateDetectCfg, nAreaHeight) == 44, "nAreaHeight");
static_assert(offsetof(tagTavu_PlateDetectCfg, nMaxPlateWidth) == 144, "nMaxPlateWidth");
static_assert(offsetof(tagTavu_PlateDetectCfg, nMinPlateWidth) == 148, "nMinPlateWidth");

// Function 12: the plate area exchange buffer, the plate record at byte 24.
struct tagTavu_LPRAreaSetConfig {
    char reserved0[24];
    tagTavu_PlateDetectCfg stPlate;
    char reserved180[2560];
};
static_assert(sizeof(tagTavu_LPRAreaSetConfig) == 2740, "tagTavu_LPRAreaSetConfig");
static_assert(offsetof(tagTavu_LPRAreaSetConfig, stPlate) == 24, "stPlate");

// Function 0: fill light.
struct tagTavu_LPRLightControl {
    signed char nLightMode;  // 0 close, 1 open, 2 automatic
    signed char nLightLevel; // 1..10
    char reserved2[2];
};
static_assert(sizeof(tagTavu_LPRLightControl) == 4, "tagTavu_LPRLightControl");

// Function 1: recognise now.
struct tagTavu_LPRRecognize {
    unsigned char byRecognize; // 1
};
static_assert(sizeof(tagTavu_LPRRecognize) == 1, "tagTavu_LPRRecognize");

// Function 4: recognition trigger.
struct tagTavu_LPRRecognizeMode {
    signed char nMode; // 0 video, 1 ground coil, 2 automatic
    char reserved1[3];
};
static_assert(sizeof(tagTavu_LPRRecognizeMode) == 4, "tagTavu_LPRRecognizeMode");

// One item of an LED screen.
struct tagTavu_LprLedShowSet {
    unsigned char byInUse;
    unsigned char byReserved;
    signed char nLine; // 1 first line, 2 second line
    signed char nKind; // 0..7
    char szText[120];  // custom text (kind 7), local 8-bit text
};
static_assert(sizeof(tagTavu_LprLedShowSet) == 124, "tagTavu_LprLedShowSet");
static_assert(offsetof(tagTavu_LprLedShowSet, nLine) == 2, "nLine");
static_assert(offsetof(tagTavu_LprLedShowSet, szText) == 4, "szText");

// Function 3: the LED screen texts, In and Out side, each with an idle and a busy screen of 8 items.
struct tagTavu_LPRLedSetConfig {
    unsigned char byAudioEnable;
    char reserved1[3];
    tagTavu_LprLedShowSet stItem[2][2][8]; // [side In/Out][screen Idle/Busy][slot]
};
static_assert(sizeof(tagTavu_LPRLedSetConfig) == 3972, "tagTavu_LPRLedSetConfig");
static_assert(offsetof(tagTavu_LPRLedSetConfig, stItem) == 4, "stItem");

// One list entry of function 5.
struct tagTavu_LPRListModeEntry {
    signed char nListKind;     // 0 black list, 1 white list
    unsigned char byWorkMode;  // 0 close, 1 off-line work, 2 always work
    unsigned char byMatchMask; // bit 0 exact, 1 ignore Chinese, 2 similar characters, 3 plain characters
    unsigned char byMisunderstandingLength; // 1..3
};

// Function 5: list work modes, black list first.
struct tagTavu_LPRBlackWhiteListMode {
    tagTavu_LPRListModeEntry stList[2];
};
static_assert(sizeof(tagTavu_LPRBlackWhiteListMode) == 8, "tagTavu_LPRBlackWhiteListMode");

// Function 6: automatic control of the barrier gate.
struct tagTavu_LPRAutoControlGateConfig {
    unsigned char byEntryEnable;
    unsigned char byExitEnable;
};
static_assert(sizeof(tagTavu_LPRAutoControlGateConfig) == 2, "tagTavu_LPRAutoControlGateConfig");

// Function 8: LED show mode.
struct tagTavu_LPRLedShowConfig {
    signed char nShowType; // 0 free places, 1 amount
    signed char nLineNo;   // 1, 2
    signed char nInterval; // seconds
    char reserved3;
    int nData;
};
static_assert(sizeof(tagTavu_LPRLedShowConfig) == 8, "tagTavu_LPRLedShowConfig");
static_assert(offsetof(tagTavu_LPRLedShowConfig, nData) == 4, "nData");

// Function 10: entry or exit role and camera name.
struct tagTavu_LPREntryExitSetConfig {
    signed char nCameraMode; // 0 entry, 1 exit
    char szCameraName[24];
};
static_assert(sizeof(tagTavu_LPREntryExitSetConfig) == 25, "tagTavu_LPREntryExitSetConfig");

// Function 11: open the gate now.
struct tagTavu_LPROpenGateConfig {
    unsigned char byOpen; // 1
    char reserved1[3];
    int nParam;
};
static_assert(sizeof(tagTavu_LPROpenGateConfig) == 8, "tagTavu_LPROpenGateConfig");

// Function 7 with the seek action: the request and the entries found.
struct tagTavu_LPRListSeek {
    char szPlate[20];
    char szBeginDate[24];
    char szEndDate[24];
    char reserved68[34824 - 68];
};
static_assert(sizeof(tagTavu_LPRListSeek) == 34824, "tagTavu_LPRListSeek");
static_assert(offsetof(tagTavu_LPRListSeek, szBeginDate) == 20, "szBeginDate");
static_assert(offsetof(tagTavu_LPRListSeek, szEndDate) == 44, "szEndDate");

// One update check of the client program.
struct tagTavu_AppUpdateInfo {
    char szVersion[32];
    char szUpdateInfo[128];
    char szWhatsNew[1024];
};
static_assert(sizeof(tagTavu_AppUpdateInfo) == 1184, "tagTavu_AppUpdateInfo");

// A face found by an AI device, handed to the live view whole.
struct tagTavu_AIFaceInfo_CV_Face {
    unsigned char data[4764];
};
static_assert(sizeof(tagTavu_AIFaceInfo_CV_Face) == 4764, "tagTavu_AIFaceInfo_CV_Face");

// A point of a picture (digital zoom).
struct tagTavu_Point {
    int x;
    int y;
};

// System information of a device (configuration command 1).
struct Tavu_SystemInfo {
    char szVersion[64];
    int nRecordChannels;
    int nRecordChannels2;
    int nExtraChannels;
    int nAlarmInNum;
    int nAlarmOutNum;
    int nRunCounter; // shown divided by 60
    unsigned char bCloudIDValid;
    char reserved89[3];
    int nBuildYear;
    int nBuildMonth;
    int nBuildDay;
    int nReserved104;
    int nBuildHour;
    int nBuildMinute;
    int nBuildSecond;
    int nReserved120;
    int nNatState; // 0 disabled, 1 detecting DNS, 2 connecting, 3 connected
    char szNatStatusCode[128];
    char reserved256[128];
    char szCloudID[128];
    char szCloudStatus[128];
    int nModelValid;
    char szModel[32];
    unsigned int nPackedVersion; // four bytes of two decimal digits, most significant first
    int nSerialValid;
    char reserved684[72];
    char szSerialNo[320];
};
static_assert(sizeof(Tavu_SystemInfo) == 1076, "Tavu_SystemInfo");
static_assert(offsetof(Tavu_SystemInfo, nRecordChannels) == 64, "nRecordChannels");
static_assert(offsetof(Tavu_SystemInfo, nRunCounter) == 84, "nRunCounter");
static_assert(offsetof(Tavu_SystemInfo, bCloudIDValid) == 88, "bCloudIDValid");
static_assert(offsetof(Tavu_SystemInfo, nBuildYear) == 92, "nBuildYear");
static_assert(offsetof(Tavu_SystemInfo, nBuildHour) == 108, "nBuildHour");
static_assert(offsetof(Tavu_SystemInfo, nNatState) == 124, "nNatState");
static_assert(offsetof(Tavu_SystemInfo, szNatStatusCode) == 128, "szNatStatusCode");
static_assert(offsetof(Tavu_SystemInfo, szCloudID) == 384, "szCloudID");
static_assert(offsetof(Tavu_SystemInfo, szCloudStatus) == 512, "szCloudStatus");
static_assert(offsetof(Tavu_SystemInfo, nModelValid) == 640, "nModelValid");
static_assert(offsetof(Tavu_SystemInfo, szModel) == 644, "szModel");
static_assert(offsetof(Tavu_SystemInfo, nPackedVersion) == 676, "nPackedVersion");
static_assert(offsetof(Tavu_SystemInfo, nSerialValid) == 680, "nSerialValid");
static_assert(offsetof(Tavu_SystemInfo, szSerialNo) == 756, "szSerialNo");

// A daylight-saving start or end point. week 0: a fixed date (day is the day of the month); week 1
// to 5: the first .. last weekday "day" (0 Sunday .. 6 Saturday) of the month.
struct tagTavu_DSTPoint {
    int nYear;
    int nMonth;
    int nWeek;
    int nDay;
    int nHour;
    int nMinute;
};
static_assert(sizeof(tagTavu_DSTPoint) == 24, "tagTavu_DSTPoint");

// General system settings of a device (configuration command 39).
struct tagTavu_SystemConfig {
    unsigned char bTimeZoneEnable; // bit 0: the device takes a time zone
    char reserved1[219];
    int nTimeZone; // offset from UTC in minutes, sign reversed (UTC+08:00 is -480)
    char reserved224[4];
    int nLanguageNum;
    char szLanguage[128][64];
    int nVideoStandardNum;
    char szVideoStandard[3][64];
    int nYear;
    int nMonth;
    int nDay;
    char reserved8632[4];
    int nHour;
    int nMinute;
    int nSecond;
    char reserved8648[8];
    int nOverWrite; // when the disk is full: 0 stop recording, 1 overwrite
    char reserved8660[72];
    int nStandbyTime; // minutes
    int nVideoStandard; // position in szVideoStandard
    int nLanguage;      // language id
    int nDateFormat;    // 0 YYMMDD, 1 MMDDYY, 2 DDMMYY
    int nDateSeparator; // 0 ".", 1 "-", 2 "/"
    int nTimeFormat;    // 0 24 hours, 1 12 hours
    int bDST;
    char reserved8760[4];
    tagTavu_DSTPoint stDstStart;
    tagTavu_DSTPoint stDstEnd;
};
static_assert(sizeof(tagTavu_SystemConfig) == 8812, "tagTavu_SystemConfig");
static_assert(offsetof(tagTavu_SystemConfig, nTimeZone) == 220, "nTimeZone");
static_assert(offsetof(tagTavu_SystemConfig, nLanguageNum) == 228, "nLanguageNum");
static_assert(offsetof(tagTavu_SystemConfig, szLanguage) == 232, "szLanguage");
static_assert(offsetof(tagTavu_SystemConfig, nVideoStandardNum) == 8424, "nVideoStandardNum");
static_assert(offsetof(tagTavu_SystemConfig, szVideoStandard) == 8428, "szVideoStandard");
static_assert(offsetof(tagTavu_SystemConfig, nYear) == 8620, "nYear");
static_assert(offsetof(tagTavu_SystemConfig, nHour) == 8636, "nHour");
static_assert(offsetof(tagTavu_SystemConfig, nOverWrite) == 8656, "nOverWrite");
static_assert(offsetof(tagTavu_SystemConfig, nStandbyTime) == 8732, "nStandbyTime");
static_assert(offsetof(tagTavu_SystemConfig, bDST) == 8756, "bDST");
static_assert(offsetof(tagTavu_SystemConfig, stDstStart) == 8764, "stDstStart");
static_assert(offsetof(tagTavu_SystemConfig, stDstEnd) == 8788, "stDstEnd");

// Restore defaults (configuration command 40): one flag byte each, bit 0 counts.
struct tagTavu_ResumeDefault {
    unsigned char bCanCommon;     // the device can restore its common settings
    unsigned char bCanCameraPara; // ... its camera parameters
    unsigned char bCanEncode;     // ... its encode settings
    unsigned char bGeneral;
    unsigned char bEncode;
    unsigned char bRecord;
    unsigned char bNetService;
    unsigned char bNetCommon; // network basics, the IP address among them
    unsigned char bAlarm;
    unsigned char bCommon;
    unsigned char bUserManager; // the device accounts
    unsigned char bDisplay;
    unsigned char bCameraPara;
    unsigned char bFactory; // every setting back to the factory state
};
static_assert(sizeof(tagTavu_ResumeDefault) == 14, "tagTavu_ResumeDefault");
static_assert(offsetof(tagTavu_ResumeDefault, bGeneral) == 3, "bGeneral");
static_assert(offsetof(tagTavu_ResumeDefault, bFactory) == 13, "bFactory");

// One serial line (PTZ or RS485) of a channel. Data bits 5 to 8, stop bits 1 or 2, parity 0 None,
// 1 Odd, 2 Even, 3 Mark, 4 Space, baud rate in bits per second.
struct tagTavu_SerialLine {
    char szProtocol[32];
    int nAddress;
    char reserved36[8];
    int nDataBits;
    int nStopBits;
    int nParity;
    int nBaudRate;
};
static_assert(sizeof(tagTavu_SerialLine) == 60, "tagTavu_SerialLine");
static_assert(offsetof(tagTavu_SerialLine, nAddress) == 32, "nAddress");
static_assert(offsetof(tagTavu_SerialLine, nDataBits) == 44, "nDataBits");
static_assert(offsetof(tagTavu_SerialLine, nBaudRate) == 56, "nBaudRate");

// PTZ settings of a device (configuration command 44): the power-on action and, per channel, the
// PTZ and RS485 lines with the protocol names the device offers.
struct tagTavu_PTZConfigAll {
    char reserved0[4];
    unsigned char bPowerOnSupport; // bit 0: the device has a power-on action
    char reserved5[3];
    unsigned char bPowerOnEnable;
    char reserved9[3];
    unsigned char bTour; // run a tour at power-on
    char reserved13[3];
    int nTourNo; // 1 to 4
    char reserved20[24];
    unsigned char bPreset; // go to a preset at power-on
    char reserved45[3];
    int nPresetNo; // 1 to 64
    unsigned char bPowerOff; // restore the power-off state at power-on
    char reserved53[3];
    int nPowerOffValue; // 21 to 120
    char reserved60[3024];
    tagTavu_SerialLine stPTZ[64];
    int nPTZProtocolNum;
    char szPTZProtocol[100][32];
    tagTavu_SerialLine st485[64];
    int n485ProtocolNum;
    char sz485Protocol[100][32];
};
static_assert(sizeof(tagTavu_PTZConfigAll) == 17172, "tagTavu_PTZConfigAll");
static_assert(offsetof(tagTavu_PTZConfigAll, bPowerOnEnable) == 8, "bPowerOnEnable");
static_assert(offsetof(tagTavu_PTZConfigAll, nTourNo) == 16, "nTourNo");
static_assert(offsetof(tagTavu_PTZConfigAll, bPreset) == 44, "bPreset");
static_assert(offsetof(tagTavu_PTZConfigAll, nPowerOffValue) == 56, "nPowerOffValue");
static_assert(offsetof(tagTavu_PTZConfigAll, stPTZ) == 3084, "stPTZ");
static_assert(offsetof(tagTavu_PTZConfigAll, nPTZProtocolNum) == 6924, "nPTZProtocolNum");
static_assert(offsetof(tagTavu_PTZConfigAll, st485) == 10128, "st485");
static_assert(offsetof(tagTavu_PTZConfigAll, n485ProtocolNum) == 13968, "n485ProtocolNum");
static_assert(offsetof(tagTavu_PTZConfigAll, sz485Protocol) == 13972, "sz485Protocol");

// The serial port of a device (configuration command 67): its function and line.
struct tagTavu_UartConfig {
    char szFunction[32]; // one of szFunctionName
    char reserved32[4];
    int nDataBits;
    int nStopBits;
    int nParity;
    int nBaudRate;
    char reserved52[52];
    int nFunctionNum;
    char szFunctionName[100][32];
};
static_assert(sizeof(tagTavu_UartConfig) == 3308, "tagTavu_UartConfig");
static_assert(offsetof(tagTavu_UartConfig, nDataBits) == 36, "nDataBits");
static_assert(offsetof(tagTavu_UartConfig, nBaudRate) == 48, "nBaudRate");
static_assert(offsetof(tagTavu_UartConfig, nFunctionNum) == 104, "nFunctionNum");
static_assert(offsetof(tagTavu_UartConfig, szFunctionName) == 108, "szFunctionName");

// A firmware version a device found online.
struct tagTavu_OnlineUpgradeInfo {
    char szVersion[128]; // the shown name starts at the "V" of its first "_V"
    char szDate[16];     // release date "yyyy-MM-dd"
};
static_assert(sizeof(tagTavu_OnlineUpgradeInfo) == 144, "tagTavu_OnlineUpgradeInfo");

// Automatic maintenance of a device (configuration command 68) with its firmware and the newest
// version online.
struct tagTavu_AutoMaintainConfig {
    unsigned char bAutoUpgradeAbility; // bit 0: first condition for offering automatic upgrade
    char reserved1[3];
    int nRebootDay;  // 0 never, 1 every day, 2 .. 8 Sunday .. Saturday
    int nRebootHour; // 0 .. 23
    int nDeleteDays; // delete files older than this many days; 0 never
    unsigned char bAutoUpgradeSupport; // non-zero: second condition for offering automatic upgrade
    char reserved17[67];
    unsigned char bAutoUpgrade;
    char reserved85[11];
    char szBuildName[64];
    int nBuildYear;
    int nBuildMonth;
    int nBuildDay;
    char reserved172[20];
    int nOnlineState; // below 1: the online check failed
    unsigned char bOnlineUpgrade; // bit 0: the device can upgrade online
    char reserved197[3];
    int nOnlineNewer; // below 1: no newer version online
    tagTavu_OnlineUpgradeInfo stOnline;
    char reserved348[2736];
};
static_assert(sizeof(tagTavu_AutoMaintainConfig) == 3084, "tagTavu_AutoMaintainConfig");
static_assert(offsetof(tagTavu_AutoMaintainConfig, nRebootDay) == 4, "nRebootDay");
static_assert(offsetof(tagTavu_AutoMaintainConfig, bAutoUpgradeSupport) == 16, "bAutoUpgradeSupport");
static_assert(offsetof(tagTavu_AutoMaintainConfig, bAutoUpgrade) == 84, "bAutoUpgrade");
static_assert(offsetof(tagTavu_AutoMaintainConfig, szBuildName) == 96, "szBuildName");
static_assert(offsetof(tagTavu_AutoMaintainConfig, nBuildYear) == 160, "nBuildYear");
static_assert(offsetof(tagTavu_AutoMaintainConfig, nOnlineState) == 192, "nOnlineState");
static_assert(offsetof(tagTavu_AutoMaintainConfig, bOnlineUpgrade) == 196, "bOnlineUpgrade");
static_assert(offsetof(tagTavu_AutoMaintainConfig, nOnlineNewer) == 200, "nOnlineNewer");
static_assert(offsetof(tagTavu_AutoMaintainConfig, stOnline) == 204, "stOnline");
static_assert(offsetof(tagTavu_AutoMaintainConfig, stOnline.szDate) == 332, "szDate");

// A whole file moved between client and device (configuration commands 69, 355, 359, 360): its
// length and data, or for 359 and 360 a file path in place of the data.
struct tagTavu_ConfigFileBlock {
    long long nLength; // bytes of szData in use, at most 65536
    char szName[64];   // a name the device gives its file in an export answer
    char szData[65536];
};
static_assert(sizeof(tagTavu_ConfigFileBlock) == 65608, "tagTavu_ConfigFileBlock");
static_assert(offsetof(tagTavu_ConfigFileBlock, szName) == 8, "szName");
static_assert(offsetof(tagTavu_ConfigFileBlock, szData) == 72, "szData");

// Alarm outputs of a device (configuration command 51; the manual output command 343 has the same size).
struct tagTavu_AlarmOutConfig {
    char reserved0[12];
    int nOutputNum;
    struct {
        int nMode;   // 0 automatic, 1 manual, 2 closed
        int nStatus; // nonzero: the output is on
    } stOutput[64];
};
static_assert(sizeof(tagTavu_AlarmOutConfig) == 528, "tagTavu_AlarmOutConfig");
static_assert(offsetof(tagTavu_AlarmOutConfig, nOutputNum) == 12, "nOutputNum");
static_assert(offsetof(tagTavu_AlarmOutConfig, stOutput) == 16, "stOutput");

// One Wi-Fi network seen by a device.
struct tagTavu_NetWifiDevice {
    char szSSID[36];
    int nSignalLevel; // 0 to 5
    int nAux;
    char szAux[32];
    char szEncrypType[32];
    char szAuthMode[32];
};
static_assert(sizeof(tagTavu_NetWifiDevice) == 140, "tagTavu_NetWifiDevice");
static_assert(offsetof(tagTavu_NetWifiDevice, nSignalLevel) == 36, "nSignalLevel");
static_assert(offsetof(tagTavu_NetWifiDevice, szAux) == 44, "szAux");
static_assert(offsetof(tagTavu_NetWifiDevice, szEncrypType) == 76, "szEncrypType");
static_assert(offsetof(tagTavu_NetWifiDevice, szAuthMode) == 108, "szAuthMode");

// The Wi-Fi networks a device sees (answer of the Wi-Fi scan, configuration command 22).
struct tagTavu_NetWifiDeviceAll {
    int nDeviceNum; // at most 32
    tagTavu_NetWifiDevice stDevice[32];
};
static_assert(sizeof(tagTavu_NetWifiDeviceAll) == 4484, "tagTavu_NetWifiDeviceAll");

// ---- Network settings records ---------------------------------------------------------------
// IPv4 fields hold the four octets of the dotted address in reading order (network byte order).
// Flag bytes are read on bit 0.

// Common network settings of a device (configuration commands 2 and 12, one record on the device).
struct tagTavu_NetCommonConfig {
    unsigned char bSupportDHCP;         // the device offers DHCP
    unsigned char bSupportADAP;         // the device offers ADAP
    unsigned char byReserved2;
    unsigned char bSupportOnvif;        // the device has an ONVIF port
    unsigned char byReserved4;
    unsigned char bSupportOnvifProtect; // the device offers ONVIF protection
    unsigned char byReserved6[66];
    unsigned int dwIP;
    unsigned int dwSubMask;
    unsigned int dwGateway;
    int nHttpPort;
    int nTcpPort;
    unsigned char byReserved92[20];
    int nTransPolicy;                   // 0 adaptive, 1 quality, 2 fluency, 3 transmission (cameras)
    unsigned char bHighSpeedDownload;
    char szMac[35];
    unsigned char bDHCPEnable;
    unsigned char byReserved153[164];
    unsigned char bADAPEnable;
    unsigned char byReserved318[2];
    unsigned int dwPrimaryDNS;
    unsigned int dwSecondaryDNS;
    unsigned char byReserved328[224];
    int nOnvifPort;
    unsigned char byReserved556[2052];
    unsigned char bRtspEnable;
    unsigned char byReserved2609[71];
    int nRtspPort;
    unsigned char byReserved2684[336];
    unsigned char bOnvifProtect;
    unsigned char byReserved3021[3];
};
static_assert(sizeof(tagTavu_NetCommonConfig) == 3024, "tagTavu_NetCommonConfig");
static_assert(offsetof(tagTavu_NetCommonConfig, bSupportOnvif) == 3, "bSupportOnvif");
static_assert(offsetof(tagTavu_NetCommonConfig, bSupportOnvifProtect) == 5, "bSupportOnvifProtect");
static_assert(offsetof(tagTavu_NetCommonConfig, dwIP) == 72, "dwIP");
static_assert(offsetof(tagTavu_NetCommonConfig, dwSubMask) == 76, "dwSubMask");
static_assert(offsetof(tagTavu_NetCommonConfig, dwGateway) == 80, "dwGateway");
static_assert(offsetof(tagTavu_NetCommonConfig, nHttpPort) == 84, "nHttpPort");
static_assert(offsetof(tagTavu_NetCommonConfig, nTcpPort) == 88, "nTcpPort");
static_assert(offsetof(tagTavu_NetCommonConfig, nTransPolicy) == 112, "nTransPolicy");
static_assert(offsetof(tagTavu_NetCommonConfig, bHighSpeedDownload) == 116, "bHighSpeedDownload");
static_assert(offsetof(tagTavu_NetCommonConfig, szMac) == 117, "szMac");
static_assert(offsetof(tagTavu_NetCommonConfig, bDHCPEnable) == 152, "bDHCPEnable");
static_assert(offsetof(tagTavu_NetCommonConfig, bADAPEnable) == 317, "bADAPEnable");
static_assert(offsetof(tagTavu_NetCommonConfig, dwPrimaryDNS) == 320, "dwPrimaryDNS");
static_assert(offsetof(tagTavu_NetCommonConfig, dwSecondaryDNS) == 324, "dwSecondaryDNS");
static_assert(offsetof(tagTavu_NetCommonConfig, nOnvifPort) == 552, "nOnvifPort");
static_assert(offsetof(tagTavu_NetCommonConfig, bRtspEnable) == 2608, "bRtspEnable");
static_assert(offsetof(tagTavu_NetCommonConfig, nRtspPort) == 2680, "nRtspPort");
static_assert(offsetof(tagTavu_NetCommonConfig, bOnvifProtect) == 3020, "bOnvifProtect");

// Cloud service connection (configuration command 4).
struct tagTavu_NetCloudConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    int nMTU;
    unsigned char byReserved8[76];
};
static_assert(sizeof(tagTavu_NetCloudConfig) == 84, "tagTavu_NetCloudConfig");
static_assert(offsetof(tagTavu_NetCloudConfig, nMTU) == 4, "nMTU");

// PPPoE dial-up (configuration command 11).
struct tagTavu_NetPPPoEConfig {
    unsigned char bEnable;
    unsigned char byReserved1[75];
    char szUserName[64];
    char szPassword[64];
    int nReserved204;
    unsigned int dwIP; // address obtained over PPPoE
};
static_assert(sizeof(tagTavu_NetPPPoEConfig) == 212, "tagTavu_NetPPPoEConfig");
static_assert(offsetof(tagTavu_NetPPPoEConfig, szUserName) == 76, "szUserName");
static_assert(offsetof(tagTavu_NetPPPoEConfig, szPassword) == 140, "szPassword");
static_assert(offsetof(tagTavu_NetPPPoEConfig, dwIP) == 208, "dwIP");

// Time server (configuration command 16).
struct tagTavu_NetNTPConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    char szServer[68];
    int nPort;
    unsigned char byReserved76[132];
    int nUpdatePeriod; // minutes
    int nTimeZone;     // index of the time-zone list
};
static_assert(sizeof(tagTavu_NetNTPConfig) == 216, "tagTavu_NetNTPConfig");
static_assert(offsetof(tagTavu_NetNTPConfig, szServer) == 4, "szServer");
static_assert(offsetof(tagTavu_NetNTPConfig, nPort) == 72, "nPort");
static_assert(offsetof(tagTavu_NetNTPConfig, nUpdatePeriod) == 208, "nUpdatePeriod");
static_assert(offsetof(tagTavu_NetNTPConfig, nTimeZone) == 212, "nTimeZone");

// Mobile data dial-up (configuration command 18).
struct tagTavu_Net3GConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    int nNetType; // 0 none, 1 TD-SCDMA, 2 WCDMA, 3 CDMA1X, 4 GPRS, 5 EVDO, 6 4G
    char szAPN[64];
    char szDialNum[64];
    char szUserName[64];
    char szPassword[64];
    unsigned int dwIP; // address the device obtained
    unsigned char byReserved268[204];
};
static_assert(sizeof(tagTavu_Net3GConfig) == 472, "tagTavu_Net3GConfig");
static_assert(offsetof(tagTavu_Net3GConfig, nNetType) == 4, "nNetType");
static_assert(offsetof(tagTavu_Net3GConfig, szAPN) == 8, "szAPN");
static_assert(offsetof(tagTavu_Net3GConfig, szDialNum) == 72, "szDialNum");
static_assert(offsetof(tagTavu_Net3GConfig, szUserName) == 136, "szUserName");
static_assert(offsetof(tagTavu_Net3GConfig, szPassword) == 200, "szPassword");
static_assert(offsetof(tagTavu_Net3GConfig, dwIP) == 264, "dwIP");

// Mobile monitoring service (configuration command 19).
struct tagTavu_NetMobileConfig {
    unsigned char bEnable;
    unsigned char byReserved1[71];
    int nPort;
    unsigned char byReserved76[132];
};
static_assert(sizeof(tagTavu_NetMobileConfig) == 208, "tagTavu_NetMobileConfig");
static_assert(offsetof(tagTavu_NetMobileConfig, nPort) == 72, "nPort");

// UPnP port mapping (configuration command 20).
struct tagTavu_NetUPNPConfig {
    unsigned char bEnable;
    unsigned char bState; // the mapping is active
    unsigned char byReserved2[2];
    int nHttpPort;
    int nTcpPort;
    int nMobilePort;
};
static_assert(sizeof(tagTavu_NetUPNPConfig) == 16, "tagTavu_NetUPNPConfig");
static_assert(offsetof(tagTavu_NetUPNPConfig, bState) == 1, "bState");
static_assert(offsetof(tagTavu_NetUPNPConfig, nHttpPort) == 4, "nHttpPort");
static_assert(offsetof(tagTavu_NetUPNPConfig, nMobilePort) == 12, "nMobilePort");

// Active registration with a server (configuration command 3).
struct tagTavu_NetDASConfig {
    unsigned char bEnable;
    char szServerAddr[64];
    unsigned char byReserved65[3];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szSerialNo[64];
};
static_assert(sizeof(tagTavu_NetDASConfig) == 264, "tagTavu_NetDASConfig");
static_assert(offsetof(tagTavu_NetDASConfig, szServerAddr) == 1, "szServerAddr");
static_assert(offsetof(tagTavu_NetDASConfig, nPort) == 68, "nPort");
static_assert(offsetof(tagTavu_NetDASConfig, szUserName) == 72, "szUserName");
static_assert(offsetof(tagTavu_NetDASConfig, szPassword) == 136, "szPassword");
static_assert(offsetof(tagTavu_NetDASConfig, szSerialNo) == 200, "szSerialNo");

// One protocol entry of the alarm centre settings; "NONE" as protocol marks an entry the device
// does not offer.
struct tagTavu_NetAlarmCenterEntry {
    unsigned char bEnable;
    char szProtocol[67];
    char szServer[68];
    int nPort;
    unsigned char byReserved140[132];
    unsigned char bAlarmReport;
    unsigned char bLogReport;
    unsigned char byReserved274[2];
};
static_assert(sizeof(tagTavu_NetAlarmCenterEntry) == 276, "tagTavu_NetAlarmCenterEntry");
static_assert(offsetof(tagTavu_NetAlarmCenterEntry, szProtocol) == 1, "szProtocol");
static_assert(offsetof(tagTavu_NetAlarmCenterEntry, szServer) == 68, "szServer");
static_assert(offsetof(tagTavu_NetAlarmCenterEntry, nPort) == 136, "nPort");
static_assert(offsetof(tagTavu_NetAlarmCenterEntry, bAlarmReport) == 272, "bAlarmReport");
static_assert(offsetof(tagTavu_NetAlarmCenterEntry, bLogReport) == 273, "bLogReport");

// Alarm centre settings (configuration command 23): five protocol entries.
struct tagTavu_NetAlarmCenterConfig {
    tagTavu_NetAlarmCenterEntry stEntry[5];
};
static_assert(sizeof(tagTavu_NetAlarmCenterConfig) == 1380, "tagTavu_NetAlarmCenterConfig");

// One server-type entry of the ARSP registration; "None" as type marks an entry the device does not
// offer.
struct tagTavu_NetARSPEntry {
    unsigned char bEnable;
    char szServerType[67];
    int nInterval;
    unsigned char byReserved72[64];
    char szServer[68];
    int nPort;
    char szUserName[64];
    char szPassword[72];
};
static_assert(sizeof(tagTavu_NetARSPEntry) == 344, "tagTavu_NetARSPEntry");
static_assert(offsetof(tagTavu_NetARSPEntry, szServerType) == 1, "szServerType");
static_assert(offsetof(tagTavu_NetARSPEntry, nInterval) == 68, "nInterval");
static_assert(offsetof(tagTavu_NetARSPEntry, szServer) == 136, "szServer");
static_assert(offsetof(tagTavu_NetARSPEntry, nPort) == 204, "nPort");
static_assert(offsetof(tagTavu_NetARSPEntry, szUserName) == 208, "szUserName");
static_assert(offsetof(tagTavu_NetARSPEntry, szPassword) == 272, "szPassword");

// ARSP registration (configuration command 17): five server-type entries.
struct tagTavu_NetARSPConfig {
    tagTavu_NetARSPEntry stEntry[5];
};
static_assert(sizeof(tagTavu_NetARSPConfig) == 1720, "tagTavu_NetARSPConfig");

// One service entry of the DDNS record: whether the domain is used and the account at the service.
struct tagTavu_NetDDNSEntry {
    unsigned char bEnable;
    unsigned char byReserved1[65];
    char szDomain[64];
    unsigned char byReserved130[74];
    char szUserName[64];
    char szPassword[64];
    unsigned char byReserved332[4];
};
static_assert(sizeof(tagTavu_NetDDNSEntry) == 336, "tagTavu_NetDDNSEntry");
static_assert(offsetof(tagTavu_NetDDNSEntry, szDomain) == 66, "szDomain");
static_assert(offsetof(tagTavu_NetDDNSEntry, szUserName) == 204, "szUserName");
static_assert(offsetof(tagTavu_NetDDNSEntry, szPassword) == 268, "szPassword");

// The free DDNS registration status (configuration command 9), read into the end of the DDNS record.
struct tagTavu_NetDDNSStatus {
    char szStatusInfo[32];
    int bConnected;
    unsigned char byReserved36[8];
};
static_assert(sizeof(tagTavu_NetDDNSStatus) == 44, "tagTavu_NetDDNSStatus");
static_assert(offsetof(tagTavu_NetDDNSStatus, bConnected) == 32, "bConnected");

// DDNS settings (configuration command 8; sent whole as command 10 to register the free domain): up to
// five service types, each named in a slot, with one entry per slot; an empty name leaves the slot out.
struct tagTavu_NetDDNSConfig {
    int nTypeCount;
    char szTypeName[5][64];
    tagTavu_NetDDNSEntry stEntry[5];
    tagTavu_NetDDNSStatus stStatus;
};
static_assert(sizeof(tagTavu_NetDDNSConfig) == 2048, "tagTavu_NetDDNSConfig");
static_assert(offsetof(tagTavu_NetDDNSConfig, szTypeName) == 4, "szTypeName");
static_assert(offsetof(tagTavu_NetDDNSConfig, stEntry) == 324, "stEntry");
static_assert(offsetof(tagTavu_NetDDNSConfig, stStatus) == 2004, "stStatus");

// IP black and white lists (configuration command 13); 0 marks an empty slot.
struct tagTavu_NetIPFiliterConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    unsigned int dwBannedIP[64];
    unsigned int dwTrustIP[64];
};
static_assert(sizeof(tagTavu_NetIPFiliterConfig) == 516, "tagTavu_NetIPFiliterConfig");
static_assert(offsetof(tagTavu_NetIPFiliterConfig, dwBannedIP) == 4, "dwBannedIP");
static_assert(offsetof(tagTavu_NetIPFiliterConfig, dwTrustIP) == 260, "dwTrustIP");

// Mail account of a device (configuration command 5; sent as command 6 to test it).
struct tagTavu_NetEmailConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    char szServer[64];
    unsigned char byReserved68[4];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    unsigned char byReserved204[4];
    signed char nSSLType; // 0 none, 1 SSL, 2 TLS
    char szSender[64];
    char szRecipient[32];
    unsigned char byReserved305[288];
    char szSubject[64];
    unsigned char byReserved657[59];
};
static_assert(sizeof(tagTavu_NetEmailConfig) == 716, "tagTavu_NetEmailConfig");
static_assert(offsetof(tagTavu_NetEmailConfig, szServer) == 4, "szServer");
static_assert(offsetof(tagTavu_NetEmailConfig, nPort) == 72, "nPort");
static_assert(offsetof(tagTavu_NetEmailConfig, szUserName) == 76, "szUserName");
static_assert(offsetof(tagTavu_NetEmailConfig, szPassword) == 140, "szPassword");
static_assert(offsetof(tagTavu_NetEmailConfig, nSSLType) == 208, "nSSLType");
static_assert(offsetof(tagTavu_NetEmailConfig, szSender) == 209, "szSender");
static_assert(offsetof(tagTavu_NetEmailConfig, szRecipient) == 273, "szRecipient");
static_assert(offsetof(tagTavu_NetEmailConfig, szSubject) == 593, "szSubject");

// FTP upload server (configuration command 7; sent as command 347 to test the connection).
struct tagTavu_NetFTPConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    char szServer[64];
    unsigned char byReserved68[4];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    unsigned char bAnonymous;
    unsigned char byReserved205[3];
    char szRemotePath[260];
    int nMaxFileLen; // MB
};
static_assert(sizeof(tagTavu_NetFTPConfig) == 472, "tagTavu_NetFTPConfig");
static_assert(offsetof(tagTavu_NetFTPConfig, szServer) == 4, "szServer");
static_assert(offsetof(tagTavu_NetFTPConfig, nPort) == 72, "nPort");
static_assert(offsetof(tagTavu_NetFTPConfig, szUserName) == 76, "szUserName");
static_assert(offsetof(tagTavu_NetFTPConfig, szPassword) == 140, "szPassword");
static_assert(offsetof(tagTavu_NetFTPConfig, bAnonymous) == 204, "bAnonymous");
static_assert(offsetof(tagTavu_NetFTPConfig, szRemotePath) == 208, "szRemotePath");
static_assert(offsetof(tagTavu_NetFTPConfig, nMaxFileLen) == 468, "nMaxFileLen");

// Wireless network settings (configuration command 21).
struct tagTavu_NetWifiConfig {
    unsigned char bSupportDHCP;
    unsigned char byReserved1[66];
    unsigned char bDHCPEnable;
    unsigned char byReserved68[100];
    unsigned char bEnable;
    char szSSID[36];
    unsigned char byReserved205[3];
    int nAux;
    char szAux[32];
    char szEncrypType[32]; // "WEP" offers a choice of key type
    char szAuthMode[32];
    int nKeyType;          // 0 hex, 1 ASCII
    char szPassword[128];
    unsigned int dwIP;
    unsigned int dwSubmask;
    unsigned int dwGateway;
};
static_assert(sizeof(tagTavu_NetWifiConfig) == 452, "tagTavu_NetWifiConfig");
static_assert(offsetof(tagTavu_NetWifiConfig, bDHCPEnable) == 67, "bDHCPEnable");
static_assert(offsetof(tagTavu_NetWifiConfig, bEnable) == 168, "bEnable");
static_assert(offsetof(tagTavu_NetWifiConfig, szSSID) == 169, "szSSID");
static_assert(offsetof(tagTavu_NetWifiConfig, nAux) == 208, "nAux");
static_assert(offsetof(tagTavu_NetWifiConfig, szAux) == 212, "szAux");
static_assert(offsetof(tagTavu_NetWifiConfig, szEncrypType) == 244, "szEncrypType");
static_assert(offsetof(tagTavu_NetWifiConfig, szAuthMode) == 276, "szAuthMode");
static_assert(offsetof(tagTavu_NetWifiConfig, nKeyType) == 308, "nKeyType");
static_assert(offsetof(tagTavu_NetWifiConfig, szPassword) == 312, "szPassword");
static_assert(offsetof(tagTavu_NetWifiConfig, dwIP) == 440, "dwIP");
static_assert(offsetof(tagTavu_NetWifiConfig, dwSubmask) == 444, "dwSubmask");
static_assert(offsetof(tagTavu_NetWifiConfig, dwGateway) == 448, "dwGateway");

// A named JSON request (configuration command 361). The caller owns both text buffers.
struct tagTavu_JsonConfigRequest {
    char* pInJson;  // set: the JSON text to send, zero-terminated
    char* pOutJson; // get: the buffer that receives the answer text
    int nInLen;     // length of pInJson including its terminating zero
    int nOutSize;   // size of pOutJson in bytes
    int nMsgCode;
    char szName[64];
    int nReserved92;
};
static_assert(sizeof(tagTavu_JsonConfigRequest) == 96, "tagTavu_JsonConfigRequest");
static_assert(offsetof(tagTavu_JsonConfigRequest, nInLen) == 16, "nInLen");
static_assert(offsetof(tagTavu_JsonConfigRequest, nOutSize) == 20, "nOutSize");
static_assert(offsetof(tagTavu_JsonConfigRequest, nMsgCode) == 24, "nMsgCode");
static_assert(offsetof(tagTavu_JsonConfigRequest, szName) == 28, "szName");

// The ability record of a device or channel (configuration command 0): one flag per byte, bit 0
// set when the device offers the function of that position.
struct tagTavu_DeviceAbility {
    unsigned char byAbility[229];
};
static_assert(sizeof(tagTavu_DeviceAbility) == 229, "tagTavu_DeviceAbility");

// Where a device keeps its own log (configuration command 340). Bit 0 of each byte counts; flash
// storage is used only together with memory.
struct Tavu_LogStorage {
    unsigned char bMemory; // 1: the log is kept in memory
    unsigned char bFlash;  // 1: the log is also kept in flash
};
static_assert(sizeof(Tavu_LogStorage) == 2, "Tavu_LogStorage");
static_assert(offsetof(Tavu_LogStorage, bFlash) == 1, "bFlash");
// The lost-connection history of a device (configuration command 350). Each channel entry names the
// device on that channel and the run of drop records, in the shared drop table, that belong to it.
struct tagTavu_LostConetLogInfo {
    int nChannel;
    int nLostNum;    // drops of the channel
    int nStartIndex; // index in stLostTime of the channel's first drop
    char szIP[32];   // address of the device on the channel; empty when the channel has none
    char szGateway[32];
    char szExtInfo[32];
};
static_assert(sizeof(tagTavu_LostConetLogInfo) == 108, "tagTavu_LostConetLogInfo");
static_assert(offsetof(tagTavu_LostConetLogInfo, szIP) == 12, "szIP");
static_assert(offsetof(tagTavu_LostConetLogInfo, szGateway) == 44, "szGateway");
static_assert(offsetof(tagTavu_LostConetLogInfo, szExtInfo) == 76, "szExtInfo");

// One drop: the channel and its time, "yyyy-MM-dd hh:mm:ss" (date in the first 10 characters, the
// time of day from index 11).
struct tagTavu_LostConetTime {
    int nChannel;
    char szTime[24];
};
static_assert(sizeof(tagTavu_LostConetTime) == 28, "tagTavu_LostConetTime");

struct tagTavu_LostConetLogInfoAll {
    int nChannelNum; // valid channel entries
    int nReserved4;
    unsigned char bEnable; // bit 0: the device records lost connections
    unsigned char byReserved9[3];
    tagTavu_LostConetLogInfo stChannel[64];
    tagTavu_LostConetTime stLostTime[2048];
};
static_assert(sizeof(tagTavu_LostConetLogInfoAll) == 64268, "tagTavu_LostConetLogInfoAll");
static_assert(offsetof(tagTavu_LostConetLogInfoAll, bEnable) == 8, "bEnable");
static_assert(offsetof(tagTavu_LostConetLogInfoAll, stChannel) == 12, "stChannel");
static_assert(offsetof(tagTavu_LostConetLogInfoAll, stLostTime) == 6924, "stLostTime");

// The library's callback of a device data stream: two values of the library, the data text (one JSON
// object), its length and the user value of the record that started the stream. Called on a thread of
// the library.
typedef void (*fTavuUploadDataCallBack)(long lValue1, long lValue2, char* pData, unsigned long nLength,
                                        unsigned long nUser);

// Starts (configuration get) or stops (configuration set) a device data stream (commands 353, 354).
struct tagTavu_UploadDataRecord {
    int nUploadType; // 8
    char szUploadName[64]; // "ping" or "netflow"
    int nReserved68;
    fTavuUploadDataCallBack pfnCallBack; // null in a stop request
    unsigned long long pUser;            // zero in a stop request
};
static_assert(sizeof(tagTavu_UploadDataRecord) == 88, "tagTavu_UploadDataRecord");
static_assert(offsetof(tagTavu_UploadDataRecord, szUploadName) == 4, "szUploadName");
static_assert(offsetof(tagTavu_UploadDataRecord, pfnCallBack) == 72, "pfnCallBack");
static_assert(offsetof(tagTavu_UploadDataRecord, pUser) == 80, "pUser");

// Record settings of a channel, or of every channel for channel -1 (configuration command 37).
struct tagTavu_RecordConfig {
    unsigned char byReserved0;
    unsigned char bSDAvailable;  // bit 0: the device can record to an SD card
    unsigned char bUSBAvailable; // bit 0: the device can record to USB storage
    unsigned char byReserved3;
    int nReserved4;
    int nPreRecordTime; // seconds
    unsigned char bRedundancy;
    unsigned char byReserved13[3];
    int nRecordLength; // minutes per record file
    int nRecordMode;   // 0 closed, 1 manual (continuous), 2 automatic (by the week of sections)
    tagTavu_TimeSection stSection[7][6]; // Sunday first
    unsigned int nTypeMask[7][6];
    unsigned char byReserved1368;
    unsigned char bRecordToUSB;
    unsigned char bRecordToSD;
    unsigned char byReserved1371;
};
static_assert(sizeof(tagTavu_RecordConfig) == 1372, "tagTavu_RecordConfig");
static_assert(offsetof(tagTavu_RecordConfig, nPreRecordTime) == 8, "nPreRecordTime");
static_assert(offsetof(tagTavu_RecordConfig, bRedundancy) == 12, "bRedundancy");
static_assert(offsetof(tagTavu_RecordConfig, nRecordLength) == 16, "nRecordLength");
static_assert(offsetof(tagTavu_RecordConfig, nRecordMode) == 20, "nRecordMode");
static_assert(offsetof(tagTavu_RecordConfig, stSection) == 24, "stSection");
static_assert(offsetof(tagTavu_RecordConfig, nTypeMask) == 1200, "nTypeMask");
static_assert(offsetof(tagTavu_RecordConfig, bRecordToUSB) == 1369, "bRecordToUSB");
static_assert(offsetof(tagTavu_RecordConfig, bRecordToSD) == 1370, "bRecordToSD");

// Snapshot settings of a channel (configuration command 38).
struct tagTavu_SnapConfig {
    int nPreSnap; // pre-snap pictures
    int nReserved4;
    int nSnapMode; // 0 closed, 1 manual, 2 automatic (by the week of sections)
    tagTavu_TimeSection stSection[7][6];
    unsigned int nTypeMask[7][6];
};
static_assert(sizeof(tagTavu_SnapConfig) == 1356, "tagTavu_SnapConfig");
static_assert(offsetof(tagTavu_SnapConfig, nSnapMode) == 8, "nSnapMode");
static_assert(offsetof(tagTavu_SnapConfig, stSection) == 12, "stSection");
static_assert(offsetof(tagTavu_SnapConfig, nTypeMask) == 1188, "nTypeMask");

// A point in time of a disk's recordings: year, month, day, hour, minute, second.
struct tagTavu_StorageTime {
    int nYear;
    int nMonth;
    int nDay;
    int nReserved12;
    int nHour;
    int nMinute;
    int nSecond;
    int nReserved28;
};
static_assert(sizeof(tagTavu_StorageTime) == 32, "tagTavu_StorageTime");

// One partition of a device disk.
struct tagTavu_PartitionInfo {
    int nType; // 0 read-write, 1 read-only, 3 redundant, 4 snapshot
    int nReserved4;
    int nTotalSize; // MB
    int nFreeSize;  // MB
    int nStatus;    // 0 normal, any other value an error
    int nReserved20;
    tagTavu_StorageTime stFirstRecord;
    tagTavu_StorageTime stLastRecord;
    char reserved88[72];
};
static_assert(sizeof(tagTavu_PartitionInfo) == 160, "tagTavu_PartitionInfo");
static_assert(offsetof(tagTavu_PartitionInfo, nTotalSize) == 8, "nTotalSize");
static_assert(offsetof(tagTavu_PartitionInfo, nStatus) == 16, "nStatus");
static_assert(offsetof(tagTavu_PartitionInfo, stFirstRecord) == 24, "stFirstRecord");
static_assert(offsetof(tagTavu_PartitionInfo, stLastRecord) == 56, "stLastRecord");

// One disk of a device with its partitions.
struct tagTavu_DiskInfo {
    int nDiskNo; // the device's number of the disk, from 0
    int nPartitionNum;
    char reserved8[48];
    tagTavu_PartitionInfo stPartition[4];
};
static_assert(sizeof(tagTavu_DiskInfo) == 696, "tagTavu_DiskInfo");
static_assert(offsetof(tagTavu_DiskInfo, stPartition) == 56, "stPartition");

// Disk operations (tagTavu_StorageOperation.nOperation).
enum tagTavu_StorageOperationKind {
    Tavu_StorageOp_SetType = 0,
    Tavu_StorageOp_Recover = 1,
    Tavu_StorageOp_Partition = 2,
    Tavu_StorageOp_Format = 3,
};

// Partition types (tagTavu_PartitionInfo.nType and the new type of Tavu_StorageOp_SetType).
enum tagTavu_PartitionType {
    Tavu_Partition_ReadWrite = 0,
    Tavu_Partition_ReadOnly = 1,
    Tavu_Partition_Redundant = 3,
    Tavu_Partition_Snapshot = 4,
};

// The disk operation a save of the storage record asks for.
struct tagTavu_StorageOperation {
    int nOperation;     // tagTavu_StorageOperationKind
    int nDiskIndex;     // position in the record's disk array, not the disk number
    int nPartitionIndex;
    int nNewType;       // operation 0: the partition type to set
    int nRecordSize;    // operation 2: MB of the record part
    int nPictureSize;   // operation 2: MB of the picture part
    char reserved24[8];
};
static_assert(sizeof(tagTavu_StorageOperation) == 32, "tagTavu_StorageOperation");

// The disks of a device and a disk operation (configuration command 36).
struct tagTavu_StorageInfo {
    unsigned char bSnapshotDisk;      // bit 0: disks can be given the snapshot type
    unsigned char bOperationsAllowed; // bit 0: disk operations are allowed
    char reserved2[2];
    int nDiskNum;
    tagTavu_DiskInfo stDisk[8];
    tagTavu_StorageOperation stOperation;
};
static_assert(sizeof(tagTavu_StorageInfo) == 5608, "tagTavu_StorageInfo");
static_assert(offsetof(tagTavu_StorageInfo, nDiskNum) == 4, "nDiskNum");
static_assert(offsetof(tagTavu_StorageInfo, stDisk) == 8, "stDisk");
static_assert(offsetof(tagTavu_StorageInfo, stOperation) == 5576, "stOperation");

// One time of day of a timed snapshot plan.
struct tagTavu_SnapTimePoint {
    char reserved0[16];
    int nHour;
    int nMinute;
    int nSecond;
    int nReserved28;
    unsigned char bFtp;     // bit 0: the picture goes to FTP
    unsigned char bEmail;   // bit 0: the picture goes by e-mail
    unsigned char bStorage; // bit 0: the picture goes to picture storage
    unsigned char byReserved35;
};
static_assert(sizeof(tagTavu_SnapTimePoint) == 36, "tagTavu_SnapTimePoint");
static_assert(offsetof(tagTavu_SnapTimePoint, nHour) == 16, "nHour");
static_assert(offsetof(tagTavu_SnapTimePoint, bFtp) == 32, "bFtp");

// The timed snapshot plan of one channel.
struct tagTavu_SnapScheduleChannel {
    int nMode;     // 0 by interval, 1 at the listed times, 2 closed
    int nPointNum; // used time point entries, 0 to 256
    int nFtpInterval;     // seconds, 0: none
    int nEmailInterval;   // seconds, 0: none
    int nStorageInterval; // seconds, 0: none
    tagTavu_SnapTimePoint stPoint[256];
};
static_assert(sizeof(tagTavu_SnapScheduleChannel) == 9236, "tagTavu_SnapScheduleChannel");
static_assert(offsetof(tagTavu_SnapScheduleChannel, nEmailInterval) == 12, "nEmailInterval");
static_assert(offsetof(tagTavu_SnapScheduleChannel, stPoint) == 20, "stPoint");

// Timed snapshot plans of all 64 channels of a device (configuration command 252).
struct tagTavu_SnapSchedule {
    tagTavu_SnapScheduleChannel stChannel[64];
    unsigned char bBreviary;
    char reserved591105[7];
};
static_assert(sizeof(tagTavu_SnapSchedule) == 591112, "tagTavu_SnapSchedule");
static_assert(offsetof(tagTavu_SnapSchedule, bBreviary) == 591104, "bBreviary");

// PTZ action of one channel in an alarm linkage.
struct tagTavu_PtzLink {
    int nType;  // 0 none, 1 preset, 2 cruise, 3 pattern
    int nValue; // number of the preset, cruise or pattern
};
static_assert(sizeof(tagTavu_PtzLink) == 8, "tagTavu_PtzLink");

// What a device does when one of its alarms fires, and the week in which the alarm is armed. Every
// device alarm record carries one or more of these blocks. Masks hold one byte per channel or alarm
// output, nonzero meaning selected; flags are read by bit 0 and written as 0 or 1.
struct tagTavu_AlarmLinkage {
    unsigned char byRecordChannel[128];
    int nRecordDelay; // seconds
    unsigned char byTourChannel[128];
    unsigned char bySnapChannel[128];
    unsigned char byAlarmOutChannel[128];
    unsigned char reserved516[128];
    int nInterval;      // seconds
    int nAlarmOutDelay; // seconds
    tagTavu_PtzLink stPtzLink[64];
    tagTavu_WorkSheet stWorkSheet;
    unsigned char bRecordEnable;
    unsigned char bTourEnable;
    unsigned char bSnapEnable;
    unsigned char bAlarmOutEnable;
    unsigned char bPtzEnable;
    unsigned char bShowMessage;
    unsigned char bSendEmail;
    unsigned char bPhoneReport;
    unsigned char bBuzzer;
    unsigned char bAlarmSound;
    unsigned char bFtp;
    unsigned char reserved2351;
    unsigned char bWriteLog;
    unsigned char reserved2353[199];
    int nSoundPlayType;
    unsigned char bMobileMsg;
    unsigned char bMultiMedia;
    unsigned char reserved2558[2];
};
static_assert(sizeof(tagTavu_AlarmLinkage) == 2560, "tagTavu_AlarmLinkage");
static_assert(offsetof(tagTavu_AlarmLinkage, nRecordDelay) == 128, "nRecordDelay");
static_assert(offsetof(tagTavu_AlarmLinkage, byTourChannel) == 132, "byTourChannel");
static_assert(offsetof(tagTavu_AlarmLinkage, bySnapChannel) == 260, "bySnapChannel");
static_assert(offsetof(tagTavu_AlarmLinkage, byAlarmOutChannel) == 388, "byAlarmOutChannel");
static_assert(offsetof(tagTavu_AlarmLinkage, nInterval) == 644, "nInterval");
static_assert(offsetof(tagTavu_AlarmLinkage, nAlarmOutDelay) == 648, "nAlarmOutDelay");
static_assert(offsetof(tagTavu_AlarmLinkage, stPtzLink) == 652, "stPtzLink");
static_assert(offsetof(tagTavu_AlarmLinkage, stWorkSheet) == 1164, "stWorkSheet");
static_assert(offsetof(tagTavu_AlarmLinkage, bRecordEnable) == 2340, "bRecordEnable");
static_assert(offsetof(tagTavu_AlarmLinkage, bPtzEnable) == 2344, "bPtzEnable");
static_assert(offsetof(tagTavu_AlarmLinkage, bShowMessage) == 2345, "bShowMessage");
static_assert(offsetof(tagTavu_AlarmLinkage, bBuzzer) == 2348, "bBuzzer");
static_assert(offsetof(tagTavu_AlarmLinkage, bAlarmSound) == 2349, "bAlarmSound");
static_assert(offsetof(tagTavu_AlarmLinkage, bFtp) == 2350, "bFtp");
static_assert(offsetof(tagTavu_AlarmLinkage, bWriteLog) == 2352, "bWriteLog");
static_assert(offsetof(tagTavu_AlarmLinkage, nSoundPlayType) == 2552, "nSoundPlayType");
static_assert(offsetof(tagTavu_AlarmLinkage, bMobileMsg) == 2556, "bMobileMsg");
static_assert(offsetof(tagTavu_AlarmLinkage, bMultiMedia) == 2557, "bMultiMedia");

// Video loss alarm of a channel (configuration command 49).
struct tagTavu_VideoLossConfig {
    unsigned char bPhoneReportSupport;
    unsigned char bRecordSupport;
    unsigned char bSnapshotSupport;
    unsigned char bFtpSupport;
    unsigned char bPtzSupport;
    unsigned char bWriteLogSupport;
    unsigned char reserved6[2];
    int nChannelNum;
    int nExtraChannelNum;
    int nAlarmOutNum;
    unsigned char bEnable;
    unsigned char reserved21[3];
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_VideoLossConfig) == 2584, "tagTavu_VideoLossConfig");
static_assert(offsetof(tagTavu_VideoLossConfig, nChannelNum) == 8, "nChannelNum");
static_assert(offsetof(tagTavu_VideoLossConfig, nAlarmOutNum) == 16, "nAlarmOutNum");
static_assert(offsetof(tagTavu_VideoLossConfig, bEnable) == 20, "bEnable");
static_assert(offsetof(tagTavu_VideoLossConfig, stLinkage) == 24, "stLinkage");

// Blind detection (camera masking) alarm of a channel (configuration command 48).
struct tagTavu_BlindDetectConfig {
    unsigned char bPhoneReportSupport;
    unsigned char bRecordSupport;
    unsigned char bSnapshotSupport;
    unsigned char bFtpSupport;
    unsigned char bPtzSupport;
    unsigned char bWriteLogSupport;
    unsigned char reserved6[2];
    int nChannelNum;
    int nExtraChannelNum;
    int nAlarmOutNum;
    unsigned char bEnable;
    unsigned char reserved21[3];
    int nLevel; // sensitivity 1 to 6
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_BlindDetectConfig) == 2588, "tagTavu_BlindDetectConfig");
static_assert(offsetof(tagTavu_BlindDetectConfig, bEnable) == 20, "bEnable");
static_assert(offsetof(tagTavu_BlindDetectConfig, nLevel) == 24, "nLevel");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage) == 28, "stLinkage");

// One point of a human detection rule, in picture coordinates (0 to 8192 per axis).
struct tagTavu_HumanRulePoint {
    short sX;
    short sY;
};
static_assert(sizeof(tagTavu_HumanRulePoint) == 4, "tagTavu_HumanRulePoint");

// The cordon line of a human detection rule.
struct tagTavu_HumanRuleLine {
    short sX1;
    short sY1;
    short sX2;
    short sY2;
    int nLineDirection; // 0 one way, 1 the other way, 2 both ways
    unsigned char reserved12[64];
};
static_assert(sizeof(tagTavu_HumanRuleLine) == 76, "tagTavu_HumanRuleLine");
static_assert(offsetof(tagTavu_HumanRuleLine, nLineDirection) == 8, "nLineDirection");

// The alert area of a human detection rule: a polygon of up to 8 points.
struct tagTavu_HumanRuleArea {
    int nPointCount;
    tagTavu_HumanRulePoint stPoint[8];
    int nAreaDirection; // as the line's, the arrows standing on the first edge
    unsigned char reserved40[64];
};
static_assert(sizeof(tagTavu_HumanRuleArea) == 104, "tagTavu_HumanRuleArea");
static_assert(offsetof(tagTavu_HumanRuleArea, nAreaDirection) == 36, "nAreaDirection");

// The rule of a channel's human detection: a cordon line or an alert area.
struct Tavu_Pellam_IA_PD_RULES_S {
    unsigned char bEnable;
    unsigned char reserved1[3];
    int nRuleType; // 0 cordon line, 1 alert area
    tagTavu_HumanRuleLine stLine;
    tagTavu_HumanRuleArea stArea;
};
static_assert(sizeof(Tavu_Pellam_IA_PD_RULES_S) == 188, "Tavu_Pellam_IA_PD_RULES_S");
static_assert(offsetof(Tavu_Pellam_IA_PD_RULES_S, stLine) == 8, "stLine");
static_assert(offsetof(Tavu_Pellam_IA_PD_RULES_S, stArea) == 84, "stArea");

// Human detection settings of one channel; byte 0 switches it on, the rest is the rule.
struct tagTavu_HumanDectionCfg {
    unsigned char bEnable;
    unsigned char reserved1[3];
    int nShowTrace; // "Show traces"
    int nShowRule;  // "DisplayRegulation"
    unsigned char reserved12[8];
    Tavu_Pellam_IA_PD_RULES_S stRule;
    unsigned char reserved208[848];
};
static_assert(sizeof(tagTavu_HumanDectionCfg) == 1056, "tagTavu_HumanDectionCfg");
static_assert(offsetof(tagTavu_HumanDectionCfg, nShowTrace) == 4, "nShowTrace");
static_assert(offsetof(tagTavu_HumanDectionCfg, stRule) == 20, "stRule");

// What the human detection of one channel can do (flags count by bit 0).
struct tagTavu_HumanDectionAbility {
    unsigned char bSupportShowRule;
    unsigned char bSupportShowTrace;
    unsigned char reserved2;
    unsigned char bSupportArea;
    unsigned char bSupportLine;
    unsigned char reserved5[19];
    unsigned long long nAreaShapeMask; // bit n - 1: a polygon of n points (3 to 8)
    unsigned char reserved32[8];
    unsigned long long nLineDirectionMask; // bits 0 to 2: line directions 0 to 2
    unsigned char reserved48[8];
    unsigned long long nAreaDirectionMask; // bits 0 to 2: area directions 0 to 2
};
static_assert(sizeof(tagTavu_HumanDectionAbility) == 64, "tagTavu_HumanDectionAbility");
static_assert(offsetof(tagTavu_HumanDectionAbility, bSupportLine) == 4, "bSupportLine");
static_assert(offsetof(tagTavu_HumanDectionAbility, nAreaShapeMask) == 24, "nAreaShapeMask");
static_assert(offsetof(tagTavu_HumanDectionAbility, nLineDirectionMask) == 40, "nLineDirectionMask");
static_assert(offsetof(tagTavu_HumanDectionAbility, nAreaDirectionMask) == 56, "nAreaDirectionMask");

// One way a device can play its alarm sound.
struct tagTavu_SoundPlayType {
    int nId;
    char szName[152]; // local 8-bit text
};
static_assert(sizeof(tagTavu_SoundPlayType) == 156, "tagTavu_SoundPlayType");

// Motion detection alarm of a channel (configuration command 47).
struct tagTavu_MotionDetectConfig {
    unsigned char bPhoneReportSupport;
    unsigned char bRecordSupport;
    unsigned char bSnapshotSupport;
    unsigned char bFtpSupport;
    unsigned char bPtzSupport;
    unsigned char bWriteLogSupport;
    unsigned char bHumanDetectSupport;
    unsigned char bHumanDetectSupportEx;
    unsigned char bHumanRuleSupport;
    unsigned char bSoundPlayTypeSupport;
    unsigned char reserved10[2];
    int nChannelNum;
    int nExtraChannelNum;
    int nAlarmOutNum;
    int nRegionRows;
    int nRegionCols;
    unsigned char bEnable;
    unsigned char reserved33[3];
    int nLevel; // sensitivity 1 to 6
    unsigned int dwRegion[32]; // one mask per grid row, bit j = column j
    tagTavu_AlarmLinkage stLinkage;
    unsigned char bRegionSizeValid;
    unsigned char reserved2729[3];
    tagTavu_HumanDectionCfg stHumanDetect[64];
    unsigned char reserved70316[4];
    tagTavu_HumanDectionAbility stHumanAbility[64];
    int nSoundPlayTypeNum;
    tagTavu_SoundPlayType stSoundPlayType[100];
    unsigned char reserved90020[4];
};
static_assert(sizeof(tagTavu_MotionDetectConfig) == 90024, "tagTavu_MotionDetectConfig");
static_assert(offsetof(tagTavu_MotionDetectConfig, nChannelNum) == 12, "nChannelNum");
static_assert(offsetof(tagTavu_MotionDetectConfig, nRegionRows) == 24, "nRegionRows");
static_assert(offsetof(tagTavu_MotionDetectConfig, bEnable) == 32, "bEnable");
static_assert(offsetof(tagTavu_MotionDetectConfig, nLevel) == 36, "nLevel");
static_assert(offsetof(tagTavu_MotionDetectConfig, dwRegion) == 40, "dwRegion");
static_assert(offsetof(tagTavu_MotionDetectConfig, stLinkage) == 168, "stLinkage");
static_assert(offsetof(tagTavu_MotionDetectConfig, bRegionSizeValid) == 2728, "bRegionSizeValid");
static_assert(offsetof(tagTavu_MotionDetectConfig, stHumanDetect) == 2732, "stHumanDetect");
static_assert(offsetof(tagTavu_MotionDetectConfig, stHumanAbility) == 70320, "stHumanAbility");
static_assert(offsetof(tagTavu_MotionDetectConfig, nSoundPlayTypeNum) == 74416, "nSoundPlayTypeNum");
static_assert(offsetof(tagTavu_MotionDetectConfig, stSoundPlayType) == 74420, "stSoundPlayType");

// The rectangle in which a camera looks for faces, in picture coordinates (0 to 8192 per axis).
struct tagTavu_FaceRect {
    int nX;
    int nY;
    int nWidth;
    int nHeight;
};
static_assert(sizeof(tagTavu_FaceRect) == 16, "tagTavu_FaceRect");

// Blur (out-of-focus picture) detection alarm of a channel (configuration command 73). The first
// 20 bytes say what the device offers and are never written back changed.
struct tagTavu_BlurCheckAlarmCfg {
    unsigned char bShowPhoneReport;
    unsigned char bShowRecord;
    unsigned char bShowSnapshot;
    unsigned char bShowFtp;
    unsigned char bShowPtz;
    unsigned char bShowWriteLog;
    unsigned char reserved6[2];
    int nChannelCount1;
    int nChannelCount2;
    int nAlarmOutCount;
    unsigned char bEnable;
    unsigned char reserved21[3];
    int nLevel;          // 1 to 6
    int nCheckFrequency;
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_BlurCheckAlarmCfg) == 2592, "tagTavu_BlurCheckAlarmCfg");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, nChannelCount1) == 8, "nChannelCount1");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, nAlarmOutCount) == 16, "nAlarmOutCount");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, bEnable) == 20, "bEnable");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, nLevel) == 24, "nLevel");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, nCheckFrequency) == 28, "nCheckFrequency");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, stLinkage) == 32, "stLinkage");

// Face detection alarm of a camera channel (configuration command 74).
struct tagTavu_FaceDetectAlarmCfg {
    unsigned char bShowPhoneReport;
    unsigned char bShowRecord;
    unsigned char bShowSnapshot;
    unsigned char bShowFtp;
    unsigned char bShowPtz;
    unsigned char bShowWriteLog;
    unsigned char reserved6[2];
    int nChannelCount1;
    int nChannelCount2;
    int nAlarmOutCount;
    unsigned char bEnable;
    unsigned char reserved21[3];
    tagTavu_FaceRect stFaceRect;
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_FaceDetectAlarmCfg) == 2600, "tagTavu_FaceDetectAlarmCfg");
static_assert(offsetof(tagTavu_FaceDetectAlarmCfg, bEnable) == 20, "bEnable");
static_assert(offsetof(tagTavu_FaceDetectAlarmCfg, stFaceRect) == 24, "stFaceRect");
static_assert(offsetof(tagTavu_FaceDetectAlarmCfg, stLinkage) == 40, "stLinkage");

// Plate detection alarm of a camera channel (configuration command 72). The 156 bytes at 24 are
// the channel's plate detection settings, edited by the plate settings dialog.
struct tagTavu_PlateDetectAlarmCfg {
    unsigned char bShowPhoneReport;
    unsigned char bShowRecord;
    unsigned char bShowSnapshot;
    unsigned char bShowFtp;
    unsigned char bShowPtz;
    unsigned char bShowWriteLog;
    unsigned char reserved6[2];
    int nChannelCount1;
    int nChannelCount2;
    int nAlarmOutCount;
    unsigned char bEnable;
    unsigned char reserved21[3];
    unsigned char byPlateDetect[156];
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_PlateDetectAlarmCfg) == 2740, "tagTavu_PlateDetectAlarmCfg");
static_assert(offsetof(tagTavu_PlateDetectAlarmCfg, byPlateDetect) == 24, "byPlateDetect");
static_assert(offsetof(tagTavu_PlateDetectAlarmCfg, stLinkage) == 180, "stLinkage");

// Face detection alarm of a recorder channel (configuration command 344). Bytes 0, 4 and 5 and the
// counts say what the device offers, as in the camera's face alarm.
struct tagTavu_FaceMotionDetectCfg {
    unsigned char bShowPhoneReport;
    unsigned char reserved1[3];
    unsigned char bShowPtz;
    unsigned char bShowWriteLog;
    unsigned char reserved6[2];
    int nChannelCount1;
    int nChannelCount2;
    int nAlarmOutCount;
    unsigned char bEnable;
    unsigned char reserved21[51];
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_FaceMotionDetectCfg) == 2632, "tagTavu_FaceMotionDetectCfg");
static_assert(offsetof(tagTavu_FaceMotionDetectCfg, bShowPtz) == 4, "bShowPtz");
static_assert(offsetof(tagTavu_FaceMotionDetectCfg, bEnable) == 20, "bEnable");
static_assert(offsetof(tagTavu_FaceMotionDetectCfg, stLinkage) == 72, "stLinkage");

// Parking-space detection of one channel: a province and city of the plates, plate sizes and up
// to seven parking spaces in picture coordinates.
struct tagTavu_PgsDetectParam {
    int nCityIndex;     // 0 "A" to 25 "Z"
    int nProvinceIndex; // 0 nationwide, 1 to 35 the provinces
    unsigned char reserved8[4];
    tagTavu_FaceRect stArea[7];
    int nMaxPlate;
    int nMinPlate;
    int nAreaNum; // spaces 0 to nAreaNum - 1 are in use
};
static_assert(sizeof(tagTavu_PgsDetectParam) == 136, "tagTavu_PgsDetectParam");
static_assert(offsetof(tagTavu_PgsDetectParam, stArea) == 12, "stArea");
static_assert(offsetof(tagTavu_PgsDetectParam, nMaxPlate) == 124, "nMaxPlate");
static_assert(offsetof(tagTavu_PgsDetectParam, nAreaNum) == 132, "nAreaNum");

struct tagTavu_ParkingLotChannel {
    unsigned char bEnable;
    unsigned char bSaveLog;
    unsigned char reserved2[2];
    tagTavu_PgsDetectParam stPgsDetect;
    unsigned char reserved140[4];
};
static_assert(sizeof(tagTavu_ParkingLotChannel) == 144, "tagTavu_ParkingLotChannel");
static_assert(offsetof(tagTavu_ParkingLotChannel, stPgsDetect) == 4, "stPgsDetect");

// Parking-space detection of every channel of a device (configuration command 345).
struct tagTavu_ParkingLotDetectCfg {
    tagTavu_ParkingLotChannel stChannel[64];
};
static_assert(sizeof(tagTavu_ParkingLotDetectCfg) == 9216, "tagTavu_ParkingLotDetectCfg");

// Human detection of one recorder channel with its alarm linkage.
struct tagTavu_DVRHumanDetect {
    unsigned char bEnable;
    unsigned char reserved1[3];
    int nWanderingTime; // seconds, 1 to 50
    int nSensitivity;   // 1 to 6
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_DVRHumanDetect) == 2572, "tagTavu_DVRHumanDetect");
static_assert(offsetof(tagTavu_DVRHumanDetect, nWanderingTime) == 4, "nWanderingTime");
static_assert(offsetof(tagTavu_DVRHumanDetect, stLinkage) == 12, "stLinkage");

// Human detection of every channel of a recorder (configuration command 302): the offer header
// serves all 64 entries.
struct tagTavu_DVRHumanDetectAll {
    unsigned char bShowPhoneReport;
    unsigned char bShowRecord;
    unsigned char bShowSnapshot;
    unsigned char bShowFtp;
    unsigned char bShowPtz;
    unsigned char bShowWriteLog;
    unsigned char reserved6[2];
    int nChannelCount1;
    int nChannelCount2;
    int nAlarmOutCount;
    tagTavu_DVRHumanDetect stChannel[64];
};
static_assert(sizeof(tagTavu_DVRHumanDetectAll) == 164628, "tagTavu_DVRHumanDetectAll");
static_assert(offsetof(tagTavu_DVRHumanDetectAll, stChannel) == 20, "stChannel");

// One alarm input: a contact of the recorder or the alarm input of a camera.
struct tagTavu_AlarmInEntry {
    unsigned char bEnable;
    unsigned char reserved1[3];
    int nContactType; // 0 normally closed, 1 normally open
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_AlarmInEntry) == 2568, "tagTavu_AlarmInEntry");
static_assert(offsetof(tagTavu_AlarmInEntry, nContactType) == 4, "nContactType");
static_assert(offsetof(tagTavu_AlarmInEntry, stLinkage) == 8, "stLinkage");

// Alarm inputs of a channel (configuration command 50): the camera alarm of every digital channel and
// the local input whose number is the requested channel.
struct tagTavu_AlarmInConfig {
    unsigned char bPhoneReportSupport;
    unsigned char reserved1;
    unsigned char bAlarmTypeSupport;
    unsigned char bBuzzerSupport;
    unsigned char bFtpSupport;
    unsigned char bWriteLogSupport;
    unsigned char reserved6[2];
    unsigned char bPtzSupport;
    unsigned char bRecordSupport;
    unsigned char bSnapshotSupport;
    unsigned char bIpcEnableSupport;
    int nLocalAlarmInNum;
    int nDigitalChannelNum;
    int nAnalogChannelNum;
    int nAlarmOutNum;
    tagTavu_AlarmInEntry stIpcAlarmIn[64];
    tagTavu_AlarmInEntry stLocalAlarmIn;
    unsigned char reserved166948[4];
};
static_assert(sizeof(tagTavu_AlarmInConfig) == 166952, "tagTavu_AlarmInConfig");
static_assert(offsetof(tagTavu_AlarmInConfig, bPtzSupport) == 8, "bPtzSupport");
static_assert(offsetof(tagTavu_AlarmInConfig, nLocalAlarmInNum) == 12, "nLocalAlarmInNum");
static_assert(offsetof(tagTavu_AlarmInConfig, nAlarmOutNum) == 24, "nAlarmOutNum");
static_assert(offsetof(tagTavu_AlarmInConfig, stIpcAlarmIn) == 28, "stIpcAlarmIn");
static_assert(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn) == 164380, "stLocalAlarmIn");

// One exception event: its switch and its linkage.
struct tagTavu_ExceptionEvent {
    unsigned char bEnable;
    unsigned char reserved1[3];
    tagTavu_AlarmLinkage stLinkage;
};
static_assert(sizeof(tagTavu_ExceptionEvent) == 2564, "tagTavu_ExceptionEvent");

// Storage and network exceptions of a device (configuration command 46). Bytes 5 to 9 say which
// events the device has; the event entries do not lie in the order the events are listed.
struct tagTavu_ExceptionConfig {
    unsigned char bPhoneReportSupport;
    unsigned char bSendEmailSupport;
    unsigned char bBuzzerSupport;
    unsigned char reserved3[2];
    unsigned char bIPConflict;
    unsigned char bNetAbort;
    unsigned char bStorageFailure;
    unsigned char bStorageLowSpace;
    unsigned char bNoStorage;
    unsigned char bRecordChannelSupport; // with byte 11: network abort records channels
    unsigned char bHideScreenTip;
    unsigned char reserved12[4];
    tagTavu_ExceptionEvent stNoStorage;
    tagTavu_ExceptionEvent stStorageFailure;
    unsigned char bAutoReboot; // storage failure
    unsigned char reserved5145[11];
    unsigned char bLowSpaceEnable;
    unsigned char reserved5157[3];
    int nLowerLimit; // storage low space, percent
    tagTavu_AlarmLinkage stLowSpaceLinkage;
    unsigned char reserved7724[16];
    tagTavu_ExceptionEvent stNetAbort;
    tagTavu_ExceptionEvent stIPConflict;
};
static_assert(sizeof(tagTavu_ExceptionConfig) == 12868, "tagTavu_ExceptionConfig");
static_assert(offsetof(tagTavu_ExceptionConfig, stNoStorage) == 16, "stNoStorage");
static_assert(offsetof(tagTavu_ExceptionConfig, stStorageFailure) == 2580, "stStorageFailure");
static_assert(offsetof(tagTavu_ExceptionConfig, bAutoReboot) == 5144, "bAutoReboot");
static_assert(offsetof(tagTavu_ExceptionConfig, bLowSpaceEnable) == 5156, "bLowSpaceEnable");
static_assert(offsetof(tagTavu_ExceptionConfig, nLowerLimit) == 5160, "nLowerLimit");
static_assert(offsetof(tagTavu_ExceptionConfig, stLowSpaceLinkage) == 5164, "stLowSpaceLinkage");
static_assert(offsetof(tagTavu_ExceptionConfig, stNetAbort) == 7740, "stNetAbort");
static_assert(offsetof(tagTavu_ExceptionConfig, stIPConflict) == 10304, "stIPConflict");
// ---- OSD text lines of the overlay record (configuration command 42, block at 27532) ----

struct tagTavu_OSDInfoConfig {
    unsigned char reserved0[8];
    int nX; // picture coordinates 0..8192
    int nY;
    unsigned char reserved16[8];
    unsigned char bShowCopy; // written with bShow on saving
    unsigned char bShow;     // bit 0: the OSD text is shown
    unsigned char reserved26[2];
    char szLines[12][64]; // local 8-bit text; lines 0..3 are used
};
static_assert(sizeof(tagTavu_OSDInfoConfig) == 796, "tagTavu_OSDInfoConfig");
static_assert(offsetof(tagTavu_OSDInfoConfig, nX) == 8, "nX");
static_assert(offsetof(tagTavu_OSDInfoConfig, bShow) == 25, "bShow");
static_assert(offsetof(tagTavu_OSDInfoConfig, szLines) == 28, "szLines");

struct tagTavu_OSDInfoConfigAll {
    tagTavu_OSDInfoConfig stOSDInfo[64];
};
static_assert(sizeof(tagTavu_OSDInfoConfigAll) == 50944, "tagTavu_OSDInfoConfigAll");

// ---- Stream encoding (configuration command 41; 43 uses the same layout for snapshots) ----

// One stream's video format: seven integers.
struct tagTavu_VIDEO_FORMAT {
    int nCompression;    // codec index 0..8
    int nResolution;     // resolution index 0..31
    int nStreamControl;  // 0 CBR, 1 VBR
    int nQuality;        // 1..6
    int nFrameRate;      // frames per second
    int nBitRate;        // kbit/s
    int nIFrameInterval; // 1..12
};
static_assert(sizeof(tagTavu_VIDEO_FORMAT) == 28, "tagTavu_VIDEO_FORMAT");

struct tagTavu_STREAM_FORMAT {
    tagTavu_VIDEO_FORMAT stVideo;
    unsigned char byAudio[12]; // the stream's audio format, not edited by the client
    unsigned char bVideoEnable;
    unsigned char bAudioEnable;
    unsigned char reserved42[2];
};
static_assert(sizeof(tagTavu_STREAM_FORMAT) == 44, "tagTavu_STREAM_FORMAT");
static_assert(offsetof(tagTavu_STREAM_FORMAT, bVideoEnable) == 40, "bVideoEnable");
static_assert(offsetof(tagTavu_STREAM_FORMAT, bAudioEnable) == 41, "bAudioEnable");

// The encode settings of one channel: three main, three extra and three snapshot formats. The
// client edits the first main and the first extra format.
struct tagTavu_CHANNEL_ENCODE {
    tagTavu_STREAM_FORMAT stMain[3];
    tagTavu_STREAM_FORMAT stExtra[3];
    tagTavu_STREAM_FORMAT stSnap[3];
};
static_assert(sizeof(tagTavu_CHANNEL_ENCODE) == 396, "tagTavu_CHANNEL_ENCODE");
static_assert(offsetof(tagTavu_CHANNEL_ENCODE, stExtra) == 132, "stExtra");

struct tagTavu_SMART_CODEC {
    unsigned char bMainSmart;
    unsigned char bExtraSmart;
    unsigned char reserved2[2];
    int nMainSmartMode;
    int nExtraSmartMode;
};
static_assert(sizeof(tagTavu_SMART_CODEC) == 12, "tagTavu_SMART_CODEC");

struct tagTavu_PROFILE_ENTRY {
    int nProfileIndex; // 1-based position in the profile list
    int nProfileValue; // value of the chosen item (IP cameras), else 0
    unsigned char reserved8[16];
};
static_assert(sizeof(tagTavu_PROFILE_ENTRY) == 24, "tagTavu_PROFILE_ENTRY");

// The remote preview stream.
struct tagTavu_PREVIEW_FORMAT {
    tagTavu_VIDEO_FORMAT stVideo;
    unsigned char bEnable;
    unsigned char reserved29[3];
};
static_assert(sizeof(tagTavu_PREVIEW_FORMAT) == 32, "tagTavu_PREVIEW_FORMAT");

// Limits of the remote preview stream.
struct tagTavu_PREVIEW_ABILITY {
    unsigned int dwCodecMask; // bit i: codec i
    unsigned char reserved4[4];
    unsigned int nEncodePower; // pixels x frames per second
    unsigned char reserved12[4];
    unsigned int dwResolutionMask; // bit k: resolution k
    unsigned char reserved20[12];
};
static_assert(sizeof(tagTavu_PREVIEW_ABILITY) == 32, "tagTavu_PREVIEW_ABILITY");
static_assert(offsetof(tagTavu_PREVIEW_ABILITY, nEncodePower) == 8, "nEncodePower");
static_assert(offsetof(tagTavu_PREVIEW_ABILITY, dwResolutionMask) == 16, "dwResolutionMask");

// Connection status of a digital channel, as far as the encode record needs it.
struct tagTavu_EncodeChannelStatus {
    char reserved0[164];
    char szStatus[50]; // "Connected" when the channel is online
};
static_assert(sizeof(tagTavu_EncodeChannelStatus) == 214, "tagTavu_EncodeChannelStatus");

// Settings of a digital channel, as far as the encode record needs them.
struct tagTavu_EncodeDigitalChannel {
    int nReserved0;
    int nState; // 0: the channel may be configured
    unsigned char reserved8[19348];
};
static_assert(sizeof(tagTavu_EncodeDigitalChannel) == 19356, "tagTavu_EncodeDigitalChannel");

struct tagTavu_EncodeRemoteDevice {
    unsigned char reserved0[12];
    int nVideoStandard; // 0 the 25-frame standard, nonzero the 30-frame standard
    unsigned char reserved16[9916];
};
static_assert(sizeof(tagTavu_EncodeRemoteDevice) == 9932, "tagTavu_EncodeRemoteDevice");

// Encode settings of every channel of a device with its encoding abilities (command 41).
struct tagTavu_EncodeConfigAll {
    unsigned char reserved0[6];
    unsigned char bProfileSupport;
    unsigned char bShareCountsExtra;
    unsigned char bRateTableA;
    unsigned char bRateTableB;
    unsigned char bH265Chosen;
    unsigned char bH265Chosen2;
    unsigned char reserved12;
    unsigned char bSmartCodec;
    unsigned char bSmartPerStream;
    unsigned char bRemotePreview;
    unsigned char bAudioCodecSelect;
    unsigned char reserved17[3];
    int nLocalChannels;
    int bDigitalEncode;
    int nReserved28;
    int nMaxMainFPS;
    int nMaxExtraFPS;
    unsigned char byChannelEnable[128];
    tagTavu_EncodeChannelStatus stChannelStatus[64];
    tagTavu_EncodeDigitalChannel stDigitalChannel[64];
    unsigned int nTotalEncodePower;
    int bEvenShare;
    unsigned int nChannelMaxPower[64];
    unsigned int dwSnapResMask[64]; // snapshot resolutions of a channel, bit r: row r; 0: the device mask
    unsigned char reserved1253168[1036];
    unsigned int dwSnapDeviceResMask; // snapshot resolutions of the whole device
    unsigned char reserved1254208[148];
    unsigned int dwExtraResMask[64][32];
    tagTavu_EncodeRemoteDevice stRemoteDevice[64];
    unsigned char reserved1898196[360448];
    tagTavu_CHANNEL_ENCODE stRemoteEncode[64][64];
    tagTavu_CHANNEL_ENCODE stLocalEncode[64];
    unsigned char reserved3906004[116];
    int nVideoStandard;
    unsigned char reserved3906124[8232];
    tagTavu_PROFILE_ENTRY stProfile[64];
    unsigned int dwProfileMask;
    int nProfile;
    unsigned char reserved3915900[16];
    unsigned char bySmartOn[64];
    tagTavu_SMART_CODEC stSmartCodec[64];
    unsigned char reserved3916748[16];
    tagTavu_PREVIEW_FORMAT stPreview;
    tagTavu_PREVIEW_ABILITY stPreviewAbility;
    unsigned int dwAudioMask;
    int nAudioFormat;
    int nMainResAvail[32];
    int nExtraResAvail[32];
    int nMainCodecAvail[9];
    int nExtraCodecAvail[9];
};
static_assert(sizeof(tagTavu_EncodeConfigAll) == 3917164, "tagTavu_EncodeConfigAll");
static_assert(offsetof(tagTavu_EncodeConfigAll, bProfileSupport) == 6, "bProfileSupport");
static_assert(offsetof(tagTavu_EncodeConfigAll, bAudioCodecSelect) == 16, "bAudioCodecSelect");
static_assert(offsetof(tagTavu_EncodeConfigAll, nLocalChannels) == 20, "nLocalChannels");
static_assert(offsetof(tagTavu_EncodeConfigAll, nMaxMainFPS) == 32, "nMaxMainFPS");
static_assert(offsetof(tagTavu_EncodeConfigAll, byChannelEnable) == 40, "byChannelEnable");
static_assert(offsetof(tagTavu_EncodeConfigAll, stChannelStatus) == 168, "stChannelStatus");
static_assert(offsetof(tagTavu_EncodeConfigAll, stDigitalChannel) == 13864, "stDigitalChannel");
static_assert(offsetof(tagTavu_EncodeConfigAll, nTotalEncodePower) == 1252648, "nTotalEncodePower");
static_assert(offsetof(tagTavu_EncodeConfigAll, nChannelMaxPower) == 1252656, "nChannelMaxPower");
static_assert(offsetof(tagTavu_EncodeConfigAll, dwExtraResMask) == 1254356, "dwExtraResMask");
static_assert(offsetof(tagTavu_EncodeConfigAll, dwSnapResMask) == 1252912, "dwSnapResMask");
static_assert(offsetof(tagTavu_EncodeConfigAll, dwSnapDeviceResMask) == 1254204, "dwSnapDeviceResMask");
// The snapshot page shows a channel's own entry when bit 0 of stRemoteEncode[ch][ch].stSnap[0].bVideoEnable
// is set (block ch, entry ch), else entry 0; the snapshot format is stSnap[0].stVideo of the entry.
static_assert(offsetof(tagTavu_EncodeConfigAll, stRemoteEncode) + 65 * sizeof(tagTavu_CHANNEL_ENCODE) == 2258644 + 25740,
              "snapshot entry choice stride");
static_assert(offsetof(tagTavu_CHANNEL_ENCODE, stSnap) + offsetof(tagTavu_STREAM_FORMAT, bVideoEnable) == 304, "snap choice byte");
static_assert(offsetof(tagTavu_CHANNEL_ENCODE, stSnap) + offsetof(tagTavu_VIDEO_FORMAT, nResolution) == 268, "snap resolution");
static_assert(offsetof(tagTavu_CHANNEL_ENCODE, stSnap) + offsetof(tagTavu_VIDEO_FORMAT, nQuality) == 276, "snap quality");
static_assert(offsetof(tagTavu_CHANNEL_ENCODE, stSnap) + offsetof(tagTavu_VIDEO_FORMAT, nFrameRate) == 280, "snap interval");
static_assert(offsetof(tagTavu_EncodeConfigAll, stRemoteDevice) == 1262548, "stRemoteDevice");
static_assert(offsetof(tagTavu_EncodeConfigAll, stRemoteEncode) == 2258644, "stRemoteEncode");
static_assert(offsetof(tagTavu_EncodeConfigAll, stLocalEncode) == 3880660, "stLocalEncode");
static_assert(offsetof(tagTavu_EncodeConfigAll, nVideoStandard) == 3906120, "nVideoStandard");
static_assert(offsetof(tagTavu_EncodeConfigAll, stProfile) == 3914356, "stProfile");
static_assert(offsetof(tagTavu_EncodeConfigAll, dwProfileMask) == 3915892, "dwProfileMask");
static_assert(offsetof(tagTavu_EncodeConfigAll, bySmartOn) == 3915916, "bySmartOn");
static_assert(offsetof(tagTavu_EncodeConfigAll, stSmartCodec) == 3915980, "stSmartCodec");
static_assert(offsetof(tagTavu_EncodeConfigAll, stPreview) == 3916764, "stPreview");
static_assert(offsetof(tagTavu_EncodeConfigAll, dwAudioMask) == 3916828, "dwAudioMask");
static_assert(offsetof(tagTavu_EncodeConfigAll, nMainResAvail) == 3916836, "nMainResAvail");
static_assert(offsetof(tagTavu_EncodeConfigAll, nExtraResAvail) == 3916964, "nExtraResAvail");
static_assert(offsetof(tagTavu_EncodeConfigAll, nMainCodecAvail) == 3917092, "nMainCodecAvail");
static_assert(offsetof(tagTavu_EncodeConfigAll, nExtraCodecAvail) == 3917128, "nExtraCodecAvail");

// ---- Camera image parameters (configuration command 45) ----

struct tagTavu_CameraParam {
    unsigned int nWideDynamicUpper;
    int nWideDynamic;
    int nVideoProfile;
    unsigned char reserved12[20];
    int nParamMode;
    int nReserved36;
    int nNoRedFaceExposure;
    int nReserved44;
    int nSoftPhotoAdjust;
    int nLDCValue;
    unsigned char reserved56[208];
};
static_assert(sizeof(tagTavu_CameraParam) == 264, "tagTavu_CameraParam");
static_assert(offsetof(tagTavu_CameraParam, nParamMode) == 32, "nParamMode");
static_assert(offsetof(tagTavu_CameraParam, nNoRedFaceExposure) == 40, "nNoRedFaceExposure");
static_assert(offsetof(tagTavu_CameraParam, nSoftPhotoAdjust) == 48, "nSoftPhotoAdjust");
static_assert(offsetof(tagTavu_CameraParam, nLDCValue) == 52, "nLDCValue");

struct tagTavu_CameraParamEx {
    int nSceneMode;
    int nDayNightMode;
    unsigned int nAEReference;
    int nAutoIris;
    int nBacklight;
    int nExposureMode;
    int nExposureTimeMin; // microseconds
    int nExposureTimeMax;
    unsigned int nAGCUpper;
    int nAGC;
    int nFlip;
    int nMirror;
    int nAntiFlash;
    int nSlowShutter; // twice the level
    int nIRCut;
    int nDNCThreshold;
    int nAESensitivity;
    int nDayNTLevel;
    int nNightNTLevel;
    int nIRSwap;
    int nReserved80;
};
static_assert(sizeof(tagTavu_CameraParamEx) == 84, "tagTavu_CameraParamEx");
static_assert(offsetof(tagTavu_CameraParamEx, nExposureMode) == 20, "nExposureMode");
static_assert(offsetof(tagTavu_CameraParamEx, nSlowShutter) == 52, "nSlowShutter");
static_assert(offsetof(tagTavu_CameraParamEx, nIRSwap) == 76, "nIRSwap");

struct tagTavu_CameraClearFog {
    unsigned char bEnable;
    unsigned char reserved1[3];
    int nLevel;
    int nReserved8;
};
static_assert(sizeof(tagTavu_CameraClearFog) == 12, "tagTavu_CameraClearFog");

struct tagTavu_CameraIntellMotion {
    unsigned char bEnable;
    unsigned char reserved1[1055];
};
static_assert(sizeof(tagTavu_CameraIntellMotion) == 1056, "tagTavu_CameraIntellMotion");

enum { Tavu_CameraShutterCapacity = 35 };

// Camera image parameters of every channel of a device (command 45).
struct tagTavu_CameraParamAll {
    unsigned char bWideDynamicSupport;
    unsigned char reserved1;
    unsigned char bClearFogSupport;
    unsigned char bParamModeSupport;
    unsigned char bFisheyeSupport;
    unsigned char bIntellMotionSupport;
    unsigned char bWarmLightSupport;
    unsigned char reserved7;
    tagTavu_CameraParam stCameraParam[64];
    tagTavu_CameraParamEx stCameraParamEx[64];
    int nShutterCount;
    unsigned int dwShutterTimes[Tavu_CameraShutterCapacity]; // microseconds
    unsigned char reserved22424[2];
    unsigned char bNoRedFaceSupport;
    unsigned char bLDCSupport;
    short sLDCMin;
    short sLDCMax;
    unsigned char reserved22432[24];
    tagTavu_CameraClearFog stClearFog[64];
    int nFisheyeMount; // 0 ceiling, 1 table, 2 wall
    int nFisheyeScene;
    unsigned char reserved23232[56];
    tagTavu_CameraIntellMotion stIntellMotion[64];
};
static_assert(sizeof(tagTavu_CameraParamAll) == 90872, "tagTavu_CameraParamAll");
static_assert(offsetof(tagTavu_CameraParamAll, stCameraParam) == 8, "stCameraParam");
static_assert(offsetof(tagTavu_CameraParamAll, stCameraParamEx) == 16904, "stCameraParamEx");
static_assert(offsetof(tagTavu_CameraParamAll, nShutterCount) == 22280, "nShutterCount");
static_assert(offsetof(tagTavu_CameraParamAll, dwShutterTimes) == 22284, "dwShutterTimes");
static_assert(offsetof(tagTavu_CameraParamAll, bNoRedFaceSupport) == 22426, "bNoRedFaceSupport");
static_assert(offsetof(tagTavu_CameraParamAll, sLDCMin) == 22428, "sLDCMin");
static_assert(offsetof(tagTavu_CameraParamAll, stClearFog) == 22456, "stClearFog");
static_assert(offsetof(tagTavu_CameraParamAll, nFisheyeMount) == 23224, "nFisheyeMount");
static_assert(offsetof(tagTavu_CameraParamAll, stIntellMotion) == 23288, "stIntellMotion");

// ---------------------------------------------------------------------------------------------
// Digital channels of recorders: remote sources, their capabilities, camera search, status
// ---------------------------------------------------------------------------------------------

// An IPv4 address as four numbers, the first one in byte 0.
struct Tavu_IPAddress {
    unsigned char c[4];
};
static_assert(sizeof(Tavu_IPAddress) == 4, "Tavu_IPAddress");

// The network settings of one device (also one record of the plain camera search answer).
struct tagTavu_NetworkCommon {
    char szDevName[64];
    Tavu_IPAddress ipAddress;
    Tavu_IPAddress netMask;
    Tavu_IPAddress gateWay;
    int nHttpPort;
    int nTcpPort;
    int nReserved84[3];
    int nConnKind; // 0, 1, 2 or 128: how the device is reached (chooses the protocol)
    int nReserved100;
    int nTransPolicy;
    unsigned char bHighSpeedDownload;
    char szMacAddress[32];
    char reserved141[3];
};
static_assert(sizeof(tagTavu_NetworkCommon) == 144, "tagTavu_NetworkCommon");
static_assert(offsetof(tagTavu_NetworkCommon, ipAddress) == 64, "ipAddress");
static_assert(offsetof(tagTavu_NetworkCommon, gateWay) == 72, "gateWay");
static_assert(offsetof(tagTavu_NetworkCommon, nHttpPort) == 76, "nHttpPort");
static_assert(offsetof(tagTavu_NetworkCommon, nTcpPort) == 80, "nTcpPort");
static_assert(offsetof(tagTavu_NetworkCommon, nConnKind) == 96, "nConnKind");
static_assert(offsetof(tagTavu_NetworkCommon, nTransPolicy) == 104, "nTransPolicy");
static_assert(offsetof(tagTavu_NetworkCommon, bHighSpeedDownload) == 108, "bHighSpeedDownload");
static_assert(offsetof(tagTavu_NetworkCommon, szMacAddress) == 109, "szMacAddress");

// One found camera of the typed camera search: the second layout of the network settings.
struct tagTavu_NetworkCommon_V2 {
    char szDevName[64];
    Tavu_IPAddress ipAddress;
    Tavu_IPAddress netMask;
    Tavu_IPAddress gateWay;
    char reserved76[132];
    int nHttpPort; // the eight ints of tagTavu_NetworkCommon from nHttpPort to nTransPolicy
    int nTcpPort;
    int nReserved216[3];
    int nConnKind;
    int nReserved232;
    int nTransPolicy;
    unsigned char byFlags; // bit 0: high-speed download
    char szMacAddress[32];
    char szSerialNo[64];
    char reserved337[199];
};
static_assert(sizeof(tagTavu_NetworkCommon_V2) == 536, "tagTavu_NetworkCommon_V2");
static_assert(offsetof(tagTavu_NetworkCommon_V2, nHttpPort) == 208, "nHttpPort");
static_assert(offsetof(tagTavu_NetworkCommon_V2, nTcpPort) == 212, "nTcpPort");
static_assert(offsetof(tagTavu_NetworkCommon_V2, nConnKind) == 228, "nConnKind");
static_assert(offsetof(tagTavu_NetworkCommon_V2, byFlags) == 240, "byFlags");
static_assert(offsetof(tagTavu_NetworkCommon_V2, szMacAddress) == 241, "szMacAddress");
static_assert(offsetof(tagTavu_NetworkCommon_V2, szSerialNo) == 273, "szSerialNo");

// Answers of the camera search (configuration type 65): the plain form (500 records, zero past the
// cameras found) and the typed form (a count and 256 entries).
struct tagTavu_RemoteSearchPlain {
    tagTavu_NetworkCommon stDevice[500];
};
static_assert(sizeof(tagTavu_RemoteSearchPlain) == 72000, "tagTavu_RemoteSearchPlain");
struct tagTavu_RemoteSearchTyped {
    int nCount;
    tagTavu_NetworkCommon_V2 stDevice[256];
};
static_assert(sizeof(tagTavu_RemoteSearchTyped) == 137220, "tagTavu_RemoteSearchTyped");
static_assert(offsetof(tagTavu_RemoteSearchTyped, stDevice) == 4, "stDevice");
// The typed search's kind, the last argument of its read.
enum { Tavu_RemoteSearch_Private = 129, Tavu_RemoteSearch_Onvif = 65534, Tavu_RemoteSearch_Mac = 65535,
       Tavu_RemoteSearch_All = 65536 };

// The request that gives a found camera a new address (configuration type 66, saved).
struct tagTavu_ModifyIPRequest {
    int nChannel;
    int nDevType; // 0 IPC, 1 DVR, 2 HVR, 3 not from a search
    tagTavu_NetworkCommon stNetCommon;
    char szUserName[32];
    char szPassword[32];
    int nPasswordForm; // 1 plain, 2 Base64 of the password
};
static_assert(sizeof(tagTavu_ModifyIPRequest) == 220, "tagTavu_ModifyIPRequest");
static_assert(offsetof(tagTavu_ModifyIPRequest, stNetCommon) == 8, "stNetCommon");
static_assert(offsetof(tagTavu_ModifyIPRequest, szUserName) == 152, "szUserName");
static_assert(offsetof(tagTavu_ModifyIPRequest, szPassword) == 184, "szPassword");
static_assert(offsetof(tagTavu_ModifyIPRequest, nPasswordForm) == 216, "nPasswordForm");

// One remote source configuration of a digital channel.
struct tagTavu_NetDecorderConfigV3 {
    unsigned char bEnable;
    char szUserName[64];
    char szPassword[64];
    char szDevIP[131]; // dotted address, serial number (NAT) or MAC text; empty: a free entry
    int nProtocol;     // 0 private, 1 ONVIF, 2 MAC, 3 NAT
    int nPort;
    int nRemoteChannel; // counted from 0
    int nReserved272;
    char szConfigName[64];
    int nDevType; // 0 IPC, 1 DVR, 2 HVR, 3 ...
    int nStream;  // 0 main, 1 extra
    char reserved348[256];
};
static_assert(sizeof(tagTavu_NetDecorderConfigV3) == 604, "tagTavu_NetDecorderConfigV3");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, szUserName) == 1, "szUserName");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, szPassword) == 65, "szPassword");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, szDevIP) == 129, "szDevIP");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, nProtocol) == 260, "nProtocol");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, nPort) == 264, "nPort");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, nRemoteChannel) == 268, "nRemoteChannel");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, szConfigName) == 276, "szConfigName");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, nDevType) == 340, "nDevType");
static_assert(offsetof(tagTavu_NetDecorderConfigV3, nStream) == 344, "nStream");

// The settings of one digital channel.
struct tagTavu_DigitalChannelBlock {
    unsigned char bEnable;
    char reserved1[3];
    int nLinkMode;  // 0 single link, 1 multi link
    int nTourTime;  // seconds, 10 to 600
    int nConnected; // single link: the connected configuration counted from 1; 0 none
    unsigned char bTimeSync;
    char reserved17[3];
    tagTavu_NetDecorderConfigV3 stConfig[32];
    int nReserved19348;
    unsigned char bNoSyncResolution;
    char reserved19353[3];
};
static_assert(sizeof(tagTavu_DigitalChannelBlock) == 19356, "tagTavu_DigitalChannelBlock");
static_assert(offsetof(tagTavu_DigitalChannelBlock, nConnected) == 12, "nConnected");
static_assert(offsetof(tagTavu_DigitalChannelBlock, bTimeSync) == 16, "bTimeSync");
static_assert(offsetof(tagTavu_DigitalChannelBlock, stConfig) == 20, "stConfig");
static_assert(offsetof(tagTavu_DigitalChannelBlock, bNoSyncResolution) == 19352, "bNoSyncResolution");

// Every digital channel of a recorder (configuration type 63).
struct tagTavu_NetDecorderConfigAll_V3 {
    unsigned char bTimeSyncReadOnly;
    unsigned char bTimeSyncMode;     // the per-channel time-sync mode is used
    unsigned char bShowTimeSyncList; // the time-sync list replaces the sync check box
    unsigned char bDecodePriority;   // the decoding priority is offered
    int nChannelNum;                 // digital channels
    int nFirstChannel;               // device channel of digital channel 0
    int nPriorityValue[7];
    int nChannelPriority[64];
    tagTavu_DigitalChannelBlock stChannel[64];
    int nTimeSyncMode[64]; // 0 off, 1 UTC date, 2 local time, 3 zone time
};
static_assert(sizeof(tagTavu_NetDecorderConfigAll_V3) == 1239336, "tagTavu_NetDecorderConfigAll_V3");
static_assert(offsetof(tagTavu_NetDecorderConfigAll_V3, nChannelNum) == 4, "nChannelNum");
static_assert(offsetof(tagTavu_NetDecorderConfigAll_V3, nPriorityValue) == 12, "nPriorityValue");
static_assert(offsetof(tagTavu_NetDecorderConfigAll_V3, nChannelPriority) == 40, "nChannelPriority");
static_assert(offsetof(tagTavu_NetDecorderConfigAll_V3, stChannel) == 296, "stChannel");
static_assert(offsetof(tagTavu_NetDecorderConfigAll_V3, nTimeSyncMode) == 1239080, "nTimeSyncMode");

// The recorder's capabilities for remote sources (configuration type 64).
struct tagTavu_RemoteChannelAbility {
    char szIdentification[64];
    unsigned char bProtocolChoice;
    unsigned char bMacProtocol;
    unsigned char bNatProtocol;
    unsigned char bTypedSearch;
    unsigned char bModifyIP;
    unsigned char bHideStream;
    char reserved70[66];
    Tavu_IPAddress refIPAddress; // the recorder's own side of the camera network
    Tavu_IPAddress refNetMask;
    Tavu_IPAddress refGateWay;
    char reserved148[68];
};
static_assert(sizeof(tagTavu_RemoteChannelAbility) == 216, "tagTavu_RemoteChannelAbility");
static_assert(offsetof(tagTavu_RemoteChannelAbility, bProtocolChoice) == 64, "bProtocolChoice");
static_assert(offsetof(tagTavu_RemoteChannelAbility, bHideStream) == 69, "bHideStream");
static_assert(offsetof(tagTavu_RemoteChannelAbility, refIPAddress) == 136, "refIPAddress");
static_assert(offsetof(tagTavu_RemoteChannelAbility, refGateWay) == 144, "refGateWay");

// The connection state of one digital channel.
struct tagTavu_NetDecorderChnStatus {
    char szName[64];
    char szMaxResolution[50];
    char szCurResolution[50];
    char szStatus[50];
};
static_assert(sizeof(tagTavu_NetDecorderChnStatus) == 214, "tagTavu_NetDecorderChnStatus");
static_assert(offsetof(tagTavu_NetDecorderChnStatus, szMaxResolution) == 64, "szMaxResolution");
static_assert(offsetof(tagTavu_NetDecorderChnStatus, szCurResolution) == 114, "szCurResolution");
static_assert(offsetof(tagTavu_NetDecorderChnStatus, szStatus) == 164, "szStatus");
// Configuration type 70: the list ends at the first entry without a name.
struct tagTavu_NetDecorderChnStatusAll {
    tagTavu_NetDecorderChnStatus stStatus[64];
};
static_assert(sizeof(tagTavu_NetDecorderChnStatusAll) == 13696, "tagTavu_NetDecorderChnStatusAll");

// ---- Channel titles, time, region masks and OSD of a device (configuration command 42) ----

// One overlay item in picture coordinates (0..8192 across and down the picture): a region mask, the
// channel title or the time. Title and time use only left and top (the text's top-left corner).
struct tagTavu_OverlayBlock {
    unsigned char reserved0[8];
    int nLeft;
    int nTop;
    int nRight;  // left plus width (region masks)
    int nBottom; // top plus height (region masks)
    unsigned char reserved24;
    unsigned char bShow; // bit 0: drawn on the video
    unsigned char reserved26[2];
};
static_assert(sizeof(tagTavu_OverlayBlock) == 28, "tagTavu_OverlayBlock");
static_assert(offsetof(tagTavu_OverlayBlock, nLeft) == 8, "nLeft");
static_assert(offsetof(tagTavu_OverlayBlock, nBottom) == 20, "nBottom");
static_assert(offsetof(tagTavu_OverlayBlock, bShow) == 25, "bShow");

// The overlay items of one channel.
struct tagTavu_ChannelOverlay {
    tagTavu_OverlayBlock stMask[4];
    unsigned char reserved112[112];
    tagTavu_OverlayBlock stTitle;
    tagTavu_OverlayBlock stTime;
    char szTitle[80]; // the title the device draws, local 8-bit text
};
static_assert(sizeof(tagTavu_ChannelOverlay) == 360, "tagTavu_ChannelOverlay");
static_assert(offsetof(tagTavu_ChannelOverlay, stTitle) == 224, "stTitle");
static_assert(offsetof(tagTavu_ChannelOverlay, stTime) == 252, "stTime");
static_assert(offsetof(tagTavu_ChannelOverlay, szTitle) == 280, "szTitle");

// The names of all channels: 64 local 8-bit texts of at most 63 bytes.
struct tagTavu_ChannelNameConfigAll {
    char szName[64][64];
};
static_assert(sizeof(tagTavu_ChannelNameConfigAll) == 4096, "tagTavu_ChannelNameConfigAll");

// A one-bit picture of text: width (a multiple of 8) and height in pixels, then height rows of
// width / 8 bytes, the leftmost pixel of a byte in its most significant bit.
struct tagTavu_OverlayBitmap {
    int nWidth;
    int nHeight;
    unsigned char byRows[36864];
};
static_assert(sizeof(tagTavu_OverlayBitmap) == 36872, "tagTavu_OverlayBitmap");

struct tagTavu_ChannelTitleConfig {
    unsigned char reserved0;
    unsigned char bOsdSupport; // bit 0: the device draws OSD text lines
    unsigned char reserved2[4];
    unsigned char bCombined;   // bit 0: channel and device settings are edited together
    unsigned char reserved7;
    int nAnalogChannels;
    int nDigitalChannels;
    int nOsdMode; // 4 once the OSD settings were saved
    unsigned char reserved20[4];
    tagTavu_ChannelOverlay stChannel[64];
    tagTavu_ChannelNameConfigAll stChannelName;
    int nTransparency; // 128..255
    unsigned char reserved27164[2];
    unsigned char bAlarmStatus;
    unsigned char bRecordStatus;
    unsigned char reserved27168[6];
    unsigned char bAntiShake;
    unsigned char reserved27175;
    int nResolutionCount;          // output resolutions offered (0: none)
    char szResolution[32][10];     // "width*height", local 8-bit text
    int nOutHeight;
    int nOutWidth;
    unsigned char reserved27508[24];
    tagTavu_OSDInfoConfigAll stOSDInfo;
    unsigned char reserved78476[4];
    tagTavu_OverlayBitmap stOsdBitmap;
    tagTavu_OverlayBitmap stTitleBitmap;
    unsigned char byDecoderConfig[1238784]; // digital channel sources, carried for the name dialog
    unsigned char byDecoderStatus[13696];   // tagTavu_NetDecorderChnStatusAll
    unsigned char reserved1404704[8620];
    int nYear; // the device clock when the record was read
    int nMonth;
    int nDay;
    int nWeekDay;
    int nHour; // 0..23
    int nMinute;
    int nSecond;
    unsigned char reserved1413352[96];
    int nDateFormat;    // 0 year-month-day, 1 month-day-year, 2 day-month-year
    int nDateSeparator; // 0 ".", 1 "-", 2 "/"
    int nTimeFormat;    // 0 24-hour, 1 12-hour
    unsigned char reserved1413460[60];
};
static_assert(sizeof(tagTavu_ChannelTitleConfig) == 1413520, "tagTavu_ChannelTitleConfig");
static_assert(offsetof(tagTavu_ChannelTitleConfig, bCombined) == 6, "bCombined");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nAnalogChannels) == 8, "nAnalogChannels");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nOsdMode) == 16, "nOsdMode");
static_assert(offsetof(tagTavu_ChannelTitleConfig, stChannel) == 24, "stChannel");
static_assert(offsetof(tagTavu_ChannelTitleConfig, stChannelName) == 23064, "stChannelName");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nTransparency) == 27160, "nTransparency");
static_assert(offsetof(tagTavu_ChannelTitleConfig, bAlarmStatus) == 27166, "bAlarmStatus");
static_assert(offsetof(tagTavu_ChannelTitleConfig, bRecordStatus) == 27167, "bRecordStatus");
static_assert(offsetof(tagTavu_ChannelTitleConfig, bAntiShake) == 27174, "bAntiShake");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nResolutionCount) == 27176, "nResolutionCount");
static_assert(offsetof(tagTavu_ChannelTitleConfig, szResolution) == 27180, "szResolution");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nOutHeight) == 27500, "nOutHeight");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nOutWidth) == 27504, "nOutWidth");
static_assert(offsetof(tagTavu_ChannelTitleConfig, stOSDInfo) == 27532, "stOSDInfo");
static_assert(offsetof(tagTavu_ChannelTitleConfig, stOsdBitmap) == 78480, "stOsdBitmap");
static_assert(offsetof(tagTavu_ChannelTitleConfig, stTitleBitmap) == 115352, "stTitleBitmap");
static_assert(offsetof(tagTavu_ChannelTitleConfig, byDecoderConfig) == 152224, "byDecoderConfig");
static_assert(offsetof(tagTavu_ChannelTitleConfig, byDecoderStatus) == 1391008, "byDecoderStatus");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nYear) == 1413324, "nYear");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nHour) == 1413340, "nHour");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nSecond) == 1413348, "nSecond");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nDateFormat) == 1413448, "nDateFormat");
static_assert(offsetof(tagTavu_ChannelTitleConfig, nTimeFormat) == 1413456, "nTimeFormat");

// Device accounts (configuration types 54 and 62, account commands 55 to 61). Texts are local 8-bit,
// NUL-terminated inside their fields.
struct tagTavu_UserGroupInfo {
    int nRightNum;
    char szMemo[32];
    char szName[32];
    char szRights[200][32];
};
static_assert(sizeof(tagTavu_UserGroupInfo) == 6468, "tagTavu_UserGroupInfo");
static_assert(offsetof(tagTavu_UserGroupInfo, szMemo) == 4, "szMemo");
static_assert(offsetof(tagTavu_UserGroupInfo, szName) == 36, "szName");
static_assert(offsetof(tagTavu_UserGroupInfo, szRights) == 68, "szRights");

struct tagTavu_UserAccountInfo {
    int nRightNum;
    char szRights[200][32];
    char szGroupName[32];
    char szMemo[32];
    char szName[32];
    char szPassword[128];
    unsigned char byReserved; // kept by the device; passed back unchanged
    unsigned char bySharable;
    char reserved6630[2];
};
static_assert(sizeof(tagTavu_UserAccountInfo) == 6632, "tagTavu_UserAccountInfo");
static_assert(offsetof(tagTavu_UserAccountInfo, szRights) == 4, "szRights");
static_assert(offsetof(tagTavu_UserAccountInfo, szGroupName) == 6404, "szGroupName");
static_assert(offsetof(tagTavu_UserAccountInfo, szMemo) == 6436, "szMemo");
static_assert(offsetof(tagTavu_UserAccountInfo, szName) == 6468, "szName");
static_assert(offsetof(tagTavu_UserAccountInfo, szPassword) == 6500, "szPassword");
static_assert(offsetof(tagTavu_UserAccountInfo, byReserved) == 6628, "byReserved");
static_assert(offsetof(tagTavu_UserAccountInfo, bySharable) == 6629, "bySharable");

struct tagTavu_UserManageInfo {
    int nRightNum;
    char szRightList[200][32];
    int nGroupNum;
    tagTavu_UserGroupInfo groupList[50];
    int nUserNum;
    tagTavu_UserAccountInfo userList[60];
};
static_assert(sizeof(tagTavu_UserManageInfo) == 727732, "tagTavu_UserManageInfo");
static_assert(offsetof(tagTavu_UserManageInfo, szRightList) == 4, "szRightList");
static_assert(offsetof(tagTavu_UserManageInfo, nGroupNum) == 6404, "nGroupNum");
static_assert(offsetof(tagTavu_UserManageInfo, groupList) == 6408, "groupList");
static_assert(offsetof(tagTavu_UserManageInfo, nUserNum) == 329808, "nUserNum");
static_assert(offsetof(tagTavu_UserManageInfo, userList) == 329812, "userList");

// Command 57: the user's name as the device listed it, then its new state.
struct tagTavu_ModifyUserInfo {
    char szOldName[32];
    tagTavu_UserAccountInfo userInfo;
};
static_assert(sizeof(tagTavu_ModifyUserInfo) == 6664, "tagTavu_ModifyUserInfo");
static_assert(offsetof(tagTavu_ModifyUserInfo, userInfo) == 32, "userInfo");

// Command 58: the group's name as the device listed it, then its new state.
struct tagTavu_ModifyGroupInfo {
    char szOldName[32];
    tagTavu_UserGroupInfo groupInfo;
};
static_assert(sizeof(tagTavu_ModifyGroupInfo) == 6500, "tagTavu_ModifyGroupInfo");
static_assert(offsetof(tagTavu_ModifyGroupInfo, groupInfo) == 32, "groupInfo");

// Command 59.
struct tagTavu_ModifyPasswordInfo {
    char szUserName[32];
    char szOldPassword[128];
    char szNewPassword[128];
};
static_assert(sizeof(tagTavu_ModifyPasswordInfo) == 288, "tagTavu_ModifyPasswordInfo");
static_assert(offsetof(tagTavu_ModifyPasswordInfo, szOldPassword) == 32, "szOldPassword");
static_assert(offsetof(tagTavu_ModifyPasswordInfo, szNewPassword) == 160, "szNewPassword");

// Device answers to the account commands (above 0: success).
enum tagTavu_AccountResult {
    Tavu_Account_UnknownError = -1,
    Tavu_Account_UserExists = -1006,
    Tavu_Account_GroupExists = -1007,
    Tavu_Account_UserNotExist = -1008,
    Tavu_Account_PasswordError = -1009,
    Tavu_Account_GroupNotExist = -1010,
    Tavu_Account_UserReserved = -1011,
    Tavu_Account_GroupInUse = -1013,
};

// Security questions (configuration type 75). Answers travel only as their 8-character code.
struct tagTavu_SafeAnswerInfo {
    int nQuestionIndex; // index into szQuestion; 0: none chosen
    char szAnswer[512];
};
static_assert(sizeof(tagTavu_SafeAnswerInfo) == 516, "tagTavu_SafeAnswerInfo");

struct tagTavu_SafeQuestionInfo {
    int nQuestionNum;
    char szQuestion[7][256];
    int nReserved;
    int nVerifyType; // 0: code through the mobile app, 1: to the reserved contact
    tagTavu_SafeAnswerInfo stAnswer[4];
    char szSafeEmail[64];
    char szPhoneNum[64];
    char byReserved[20];
};
static_assert(sizeof(tagTavu_SafeQuestionInfo) == 4016, "tagTavu_SafeQuestionInfo");
static_assert(offsetof(tagTavu_SafeQuestionInfo, szQuestion) == 4, "szQuestion");
static_assert(offsetof(tagTavu_SafeQuestionInfo, nVerifyType) == 1800, "nVerifyType");
static_assert(offsetof(tagTavu_SafeQuestionInfo, stAnswer) == 1804, "stAnswer");
static_assert(offsetof(tagTavu_SafeQuestionInfo, szSafeEmail) == 3868, "szSafeEmail");
static_assert(offsetof(tagTavu_SafeQuestionInfo, szPhoneNum) == 3932, "szPhoneNum");

// ---------------------------------------------------------------------------------------------
// Channel modes of hybrid recorders and the camera search of an AI box
// ---------------------------------------------------------------------------------------------

// One channel mode of a hybrid recorder: channel counts per resolution, digital half first. A few
// bytes of each half carry other values (see the Tavu_ChannelMode_ positions).
struct tagTavu_ChannelModeItem {
    unsigned char byDigital[32];
    unsigned char byAnalog[32];
};
static_assert(sizeof(tagTavu_ChannelModeItem) == 64, "tagTavu_ChannelModeItem");
static_assert(offsetof(tagTavu_ChannelModeItem, byAnalog) == 32, "byAnalog");
enum {
    Tavu_ChannelMode_PlaybackMax = 6,     // byDigital: most channels played back at once
    Tavu_ChannelMode_ModuleFlag = 7,      // byDigital
    Tavu_ChannelMode_PlaybackDefault = 6, // byAnalog: channels played back by default
};

// The custom-module rules of one channel mode.
struct tagTavu_ChannelModuleItem {
    unsigned char byModuleEnable[64]; // byte k: a module of k + 1 channels is offered
    int nMaxDigital;
    int nMaxAnalog; // also the channels, from channel 1, that start analog
    int nChannelNum;
};
static_assert(sizeof(tagTavu_ChannelModuleItem) == 76, "tagTavu_ChannelModuleItem");
static_assert(offsetof(tagTavu_ChannelModuleItem, nMaxDigital) == 64, "nMaxDigital");
static_assert(offsetof(tagTavu_ChannelModuleItem, nMaxAnalog) == 68, "nMaxAnalog");
static_assert(offsetof(tagTavu_ChannelModuleItem, nChannelNum) == 72, "nChannelNum");

// Channel modes of a hybrid recorder (configuration type 71).
struct tagTavu_ChannelModeInfo {
    unsigned char bPlaybackInfo; // bit 0: playback counts per mode are given
    char reserved1[131];
    int nModeNum; // listed modes, at most 32
    tagTavu_ChannelModeItem stModes[32];
    int nCurMode;
    unsigned char bModuleCustom;
    char reserved2189[3];
    int nModuleChnNum;              // channels of the custom module, 1 to 64
    unsigned char byChnAnalog[64];  // per channel of the module: 1 analog, 0 digital
    int nModuleNum;                 // valid entries of stModules
    tagTavu_ChannelModuleItem stModules[32]; // same index as stModes
};
static_assert(sizeof(tagTavu_ChannelModeInfo) == 4696, "tagTavu_ChannelModeInfo");
static_assert(offsetof(tagTavu_ChannelModeInfo, nModeNum) == 132, "nModeNum");
static_assert(offsetof(tagTavu_ChannelModeInfo, stModes) == 136, "stModes");
static_assert(offsetof(tagTavu_ChannelModeInfo, nCurMode) == 2184, "nCurMode");
static_assert(offsetof(tagTavu_ChannelModeInfo, bModuleCustom) == 2188, "bModuleCustom");
static_assert(offsetof(tagTavu_ChannelModeInfo, nModuleChnNum) == 2192, "nModuleChnNum");
static_assert(offsetof(tagTavu_ChannelModeInfo, byChnAnalog) == 2196, "byChnAnalog");
static_assert(offsetof(tagTavu_ChannelModeInfo, nModuleNum) == 2260, "nModuleNum");
static_assert(offsetof(tagTavu_ChannelModeInfo, stModules) == 2264, "stModules");


// ---- Intelligent video analysis (configuration type 76) -------------------------------------
// Points of the rules are picture coordinates: 0 to 8192 per axis of the channel's picture.

struct tagTavu_PicPoint {
    short sX;
    short sY;
};
static_assert(sizeof(tagTavu_PicPoint) == 4, "tagTavu_PicPoint");

// Alert area of a perimeter rule: a polygon of 3 to 8 vertices and the forbidden crossing side.
struct tagTavu_PEA_AREA_S {
    int nAreaReserved[3];
    int nAreaDirection; // 0 both ways; 1 the right of vertex 0 -> 1; 2 the other side
    int nAreaReserved2[4];
    int nPointCount;
    tagTavu_PicPoint stPoint[8];
};
static_assert(sizeof(tagTavu_PEA_AREA_S) == 68, "tagTavu_PEA_AREA_S");
static_assert(offsetof(tagTavu_PEA_AREA_S, nAreaDirection) == 12, "nAreaDirection");
static_assert(offsetof(tagTavu_PEA_AREA_S, nPointCount) == 32, "nPointCount");
static_assert(offsetof(tagTavu_PEA_AREA_S, stPoint) == 36, "stPoint");

struct tagTavu_PEA_LINE_ENTRY_S {
    int nLineFlag;
    int nLineDirection; // 1 both ways; 0 one way, the right of the travel first -> second end
    int nLineEntryReserved;
    short sX1;
    short sY1;
    short sX2;
    short sY2;
};
static_assert(sizeof(tagTavu_PEA_LINE_ENTRY_S) == 20, "tagTavu_PEA_LINE_ENTRY_S");

struct tagTavu_PEA_LINE_S {
    int nLineReserved[3];
    tagTavu_PEA_LINE_ENTRY_S stLineEntry[8]; // the client edits entry 0
    unsigned char nLineTail[8];
};
static_assert(sizeof(tagTavu_PEA_LINE_S) == 180, "tagTavu_PEA_LINE_S");
static_assert(offsetof(tagTavu_PEA_LINE_S, stLineEntry) == 12, "stLineEntry");

// Perimeter rule: a cordon line or an alert area.
struct tagTavu_PEA_RULE_S {
    int nShowTrace;
    int nShowRule;
    int nPeaReserved;
    int bAreaEnable;
    tagTavu_PEA_AREA_S stArea;
    int bLineEnable;
    tagTavu_PEA_LINE_S stLine;
};
static_assert(sizeof(tagTavu_PEA_RULE_S) == 268, "tagTavu_PEA_RULE_S");
static_assert(offsetof(tagTavu_PEA_RULE_S, bAreaEnable) == 12, "bAreaEnable");
static_assert(offsetof(tagTavu_PEA_RULE_S, stArea) == 16, "stArea");
static_assert(offsetof(tagTavu_PEA_RULE_S, bLineEnable) == 84, "bLineEnable");
static_assert(offsetof(tagTavu_PEA_RULE_S, stLine) == 88, "stLine");

// Region of an object rule.
struct tagTavu_OSC_REGION_S {
    int nRegionReserved;
    int nPointCount;
    tagTavu_PicPoint stPoint[8];
};
static_assert(sizeof(tagTavu_OSC_REGION_S) == 40, "tagTavu_OSC_REGION_S");

struct tagTavu_URP_OSC_RULE_PARA_S {
    unsigned char byParaReserved[28];
    tagTavu_OSC_REGION_S stRegion;
    unsigned char byParaTail[672];
};
static_assert(sizeof(tagTavu_URP_OSC_RULE_PARA_S) == 740, "tagTavu_URP_OSC_RULE_PARA_S");
static_assert(offsetof(tagTavu_URP_OSC_RULE_PARA_S, stRegion) == 28, "stRegion");

// Object rules: goods left behind, goods taken away, illegal parking.
struct tagTavu_OSC_RULE_S {
    int nShowTrace;
    int nShowRule;
    int nOscReserved;
    int bGoodsStrandedEnable;
    tagTavu_URP_OSC_RULE_PARA_S stGoodsStranded;
    int bMoveStolenEnable;
    tagTavu_URP_OSC_RULE_PARA_S stMoveStolen;
    int bIllegalParkEnable;
    tagTavu_URP_OSC_RULE_PARA_S stIllegalPark;
};
static_assert(sizeof(tagTavu_OSC_RULE_S) == 2244, "tagTavu_OSC_RULE_S");
static_assert(offsetof(tagTavu_OSC_RULE_S, stGoodsStranded) == 16, "stGoodsStranded");
static_assert(offsetof(tagTavu_OSC_RULE_S, bMoveStolenEnable) == 756, "bMoveStolenEnable");
static_assert(offsetof(tagTavu_OSC_RULE_S, stMoveStolen) == 760, "stMoveStolen");
static_assert(offsetof(tagTavu_OSC_RULE_S, bIllegalParkEnable) == 1500, "bIllegalParkEnable");
static_assert(offsetof(tagTavu_OSC_RULE_S, stIllegalPark) == 1504, "stIllegalPark");

// Video diagnosis: sensitivity 3 to 5 and nine detection switches.
struct tagTavu_AVD_RULE_S {
    int nSensitivity;
    int bIntensityAnomaly;
    int bSharpness;
    int bNoise;
    int bPartialColor;
    int bScreenFreeze;
    int bSignalLack;
    int bSceneChange;
    int bHumanDisturbance;
    int bPtzControl;
};
static_assert(sizeof(tagTavu_AVD_RULE_S) == 40, "tagTavu_AVD_RULE_S");
static_assert(offsetof(tagTavu_AVD_RULE_S, bSceneChange) == 28, "bSceneChange");

// One preset point of a dome cruise line.
struct tagTavu_BCT_CRUISE_POINT_S {
    signed char cPreset;   // 1 to 32; 0 an empty slot
    signed char cInterval; // minutes, 5 to 120
};
static_assert(sizeof(tagTavu_BCT_CRUISE_POINT_S) == 2, "tagTavu_BCT_CRUISE_POINT_S");

// Dome-camera tracking.
struct tagTavu_BCT_RULE_S {
    int nShowTrace;
    int nEnable;
    int nTrackType; // 0 preset tracking, 1 cruise tracking
    int nTrackSpeed; // 0 quick, 1 mid, 2 slow
    int nTargetSize; // 0 big, 1 mid, 2 small
    int nChangedLimit; // 1 to 18
    int nKeepWatchPreset; // 1 to 32
    int nPresetOverTime; // 10 to 29
    unsigned char reserved32[24];
    int nCruiseOverTime; // 10 to 29
    unsigned char reserved60[4];
    int nCruiseLine; // 0 to 5
    tagTavu_BCT_CRUISE_POINT_S stCruiseLine[8][20];
};
static_assert(sizeof(tagTavu_BCT_RULE_S) == 388, "tagTavu_BCT_RULE_S");
static_assert(offsetof(tagTavu_BCT_RULE_S, nPresetOverTime) == 28, "nPresetOverTime");
static_assert(offsetof(tagTavu_BCT_RULE_S, nCruiseOverTime) == 56, "nCruiseOverTime");
static_assert(offsetof(tagTavu_BCT_RULE_S, nCruiseLine) == 64, "nCruiseLine");
static_assert(offsetof(tagTavu_BCT_RULE_S, stCruiseLine) == 68, "stCruiseLine");

struct tagTavu_CoverRect {
    int nX;
    int nY;
    int nWidth;
    int nHeight;
};
static_assert(sizeof(tagTavu_CoverRect) == 16, "tagTavu_CoverRect");

// Shelter areas of a dome camera at its keep-watch preset.
struct Tavu_BALLCAMERA_COVER_S {
    int nEnable;        // 1 on, 2 off
    int nAreaEnable[6]; // 1 used, 2 not used
    tagTavu_CoverRect stArea[6];
};
static_assert(sizeof(Tavu_BALLCAMERA_COVER_S) == 124, "Tavu_BALLCAMERA_COVER_S");
static_assert(offsetof(Tavu_BALLCAMERA_COVER_S, stArea) == 28, "stArea");

// Video analysis of one channel (configuration type 76). Bytes 0 to 695 are the device's offer.
struct tagTavu_VideoAnalyseCfg {
    unsigned char bShowPhoneReport;
    unsigned char bShowSnapshot;
    unsigned char reserved2;
    unsigned char bShowPtz;
    unsigned char bShowWriteLog;
    unsigned char reserved5[3];
    int nChannelCount1;
    int nChannelCount2;
    int nAlarmOutCount;
    unsigned char byPeaSupport[128];
    unsigned char reserved148[4];
    unsigned char byOscSupport[128];
    int nOscAbility; // 4 or more: the illegal parking rule is offered
    unsigned char byAvdSupport[128];
    unsigned char reserved412[284];
    unsigned char bEnable;
    unsigned char reserved697[3];
    int nRuleType; // 0 perimeter, 1 objects, 2 video diagnosis, 4 dome tracking
    tagTavu_AlarmLinkage stLinkage;
    tagTavu_PEA_RULE_S stPeaRule;
    tagTavu_OSC_RULE_S stOscRule;
    tagTavu_AVD_RULE_S stAvdRule;
    unsigned char reserved5816[40];
    tagTavu_BCT_RULE_S stBctRule;
    Tavu_BALLCAMERA_COVER_S stCover[64];
};
static_assert(sizeof(tagTavu_VideoAnalyseCfg) == 14180, "tagTavu_VideoAnalyseCfg");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, bShowPtz) == 3, "bShowPtz");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nChannelCount1) == 8, "nChannelCount1");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nAlarmOutCount) == 16, "nAlarmOutCount");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, byPeaSupport) == 20, "byPeaSupport");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, byOscSupport) == 152, "byOscSupport");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nOscAbility) == 280, "nOscAbility");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, byAvdSupport) == 284, "byAvdSupport");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, bEnable) == 696, "bEnable");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nRuleType) == 700, "nRuleType");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stLinkage) == 704, "stLinkage");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stPeaRule) == 3264, "stPeaRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stOscRule) == 3532, "stOscRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stAvdRule) == 5776, "stAvdRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stBctRule) == 5856, "stBctRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stCover) == 6244, "stCover");

// ---------------------------------------------------------------------------------------------
// Platform registration, messaging and transmission settings (configuration commands 24 to 34
// and 188)
// ---------------------------------------------------------------------------------------------
// Push service (configuration command 24). Texts are Latin-1.
struct tagTavu_NetPMSConfig {
    unsigned char byReserved0[4];
    unsigned char bEnable;
    char szServerName[67];
    int nPort;
    char szBoxID[152];
    int nPhoneInfoNum; // phone-information count; command 25 resets it
};
static_assert(sizeof(tagTavu_NetPMSConfig) == 232, "tagTavu_NetPMSConfig");
static_assert(offsetof(tagTavu_NetPMSConfig, bEnable) == 4, "bEnable");
static_assert(offsetof(tagTavu_NetPMSConfig, szServerName) == 5, "szServerName");
static_assert(offsetof(tagTavu_NetPMSConfig, nPort) == 72, "nPort");
static_assert(offsetof(tagTavu_NetPMSConfig, szBoxID) == 76, "szBoxID");
static_assert(offsetof(tagTavu_NetPMSConfig, nPhoneInfoNum) == 228, "nPhoneInfoNum");

// Request of command 25 (save only): clears the push service's phone-information count.
struct tagTavu_NetPMSClearPhone {
    int nValue; // always 0
};
static_assert(sizeof(tagTavu_NetPMSClearPhone) == 4, "tagTavu_NetPMSClearPhone");

// Phone numbers for messages (command 26).
struct tagTavu_NetPhoneConfig {
    unsigned char bEnable;
    char szPhoneNum[3][16];
    unsigned char byReserved49[3];
    int nSendTimes;
};
static_assert(sizeof(tagTavu_NetPhoneConfig) == 56, "tagTavu_NetPhoneConfig");
static_assert(offsetof(tagTavu_NetPhoneConfig, szPhoneNum) == 1, "szPhoneNum");
static_assert(offsetof(tagTavu_NetPhoneConfig, nSendTimes) == 52, "nSendTimes");

// Multimedia messages (command 27).
struct tagTavu_NetPhoneMultiMsgConfig {
    unsigned char bEnable;
    char szPhoneNum[3][16];
    char szGateWayDomain[43];
    int nGateWayPort;
    char szMmscDomain[40];
    int nMmscPort;
};
static_assert(sizeof(tagTavu_NetPhoneMultiMsgConfig) == 140, "tagTavu_NetPhoneMultiMsgConfig");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, szPhoneNum) == 1, "szPhoneNum");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, szGateWayDomain) == 49, "szGateWayDomain");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, nGateWayPort) == 92, "nGateWayPort");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, szMmscDomain) == 96, "szMmscDomain");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, nMmscPort) == 136, "nMmscPort");

// Registration with a domain server (command 28).
struct tagTavu_NetDomainServerConfig {
    unsigned char bEnable;
    unsigned char byReserved1[7];
    char szServerName[64];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    unsigned char byReserved204[24];
};
static_assert(sizeof(tagTavu_NetDomainServerConfig) == 228, "tagTavu_NetDomainServerConfig");
static_assert(offsetof(tagTavu_NetDomainServerConfig, szServerName) == 8, "szServerName");
static_assert(offsetof(tagTavu_NetDomainServerConfig, nPort) == 72, "nPort");
static_assert(offsetof(tagTavu_NetDomainServerConfig, szUserName) == 76, "szUserName");
static_assert(offsetof(tagTavu_NetDomainServerConfig, szPassword) == 140, "szPassword");
static_assert(offsetof(tagTavu_NetDomainServerConfig, byReserved204) == 204, "byReserved204");

// Registration with the platform of command 29: a main and an extra server.
struct tagTavu_NetFarsightConfig {
    unsigned char bEnable;
    char szMainAddress[67];
    int nMainPort;
    char szExtraAddress[64];
    int nExtraPort;
};
static_assert(sizeof(tagTavu_NetFarsightConfig) == 140, "tagTavu_NetFarsightConfig");
static_assert(offsetof(tagTavu_NetFarsightConfig, szMainAddress) == 1, "szMainAddress");
static_assert(offsetof(tagTavu_NetFarsightConfig, nMainPort) == 68, "nMainPort");
static_assert(offsetof(tagTavu_NetFarsightConfig, szExtraAddress) == 72, "szExtraAddress");
static_assert(offsetof(tagTavu_NetFarsightConfig, nExtraPort) == 136, "nExtraPort");

// Network keyboard (command 30): the chosen protocols and the lists the device offers.
struct tagTavu_NetKeyBoardConfig {
    unsigned char bEnable;
    char szTransferPro[7];
    int nPort;
    char szProtocol[32];
    int nAddress;
    int nTransferProNum; // 0 to 32
    char szTransferProList[32][32];
    int nProtocolNum; // 0 to 32
    char szProtocolList[32][32];
};
static_assert(sizeof(tagTavu_NetKeyBoardConfig) == 2104, "tagTavu_NetKeyBoardConfig");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szTransferPro) == 1, "szTransferPro");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nPort) == 8, "nPort");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szProtocol) == 12, "szProtocol");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nAddress) == 44, "nAddress");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nTransferProNum) == 48, "nTransferProNum");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szTransferProList) == 52, "szTransferProList");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nProtocolNum) == 1076, "nProtocolNum");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szProtocolList) == 1080, "szProtocolList");

// Platform access (command 31).
struct tagTavu_NetLocalSDKPlatformConfig {
    int bEnable;  // non-zero: on
    int nNetISP;  // 0 auto, 1 to 5 the operators of the list
    char szNetService[32];
    char szID[32];
    char szUserName[32];
    char szPassword[32];
    unsigned int dwIP; // network order
    int nPort;
};
static_assert(sizeof(tagTavu_NetLocalSDKPlatformConfig) == 144, "tagTavu_NetLocalSDKPlatformConfig");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, nNetISP) == 4, "nNetISP");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szNetService) == 8, "szNetService");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szID) == 40, "szID");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szUserName) == 72, "szUserName");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szPassword) == 104, "szPassword");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, dwIP) == 136, "dwIP");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, nPort) == 140, "nPort");

// SIP video platform access (command 32): the server, and an identifier and alarm level for each
// channel and each alarm input.
struct tagTavu_NetSPVMNConfig {
    unsigned char bEnable;
    char szServerIP[64];
    unsigned char byReserved65;
    unsigned short wServerPort;
    unsigned short wLocalPort;
    char szServerSerialNo[64];
    char szServerDomain[64];
    char szDeviceNo[64];
    char szRegPassword[64];
    unsigned char byReserved326[2];
    int nHeartBeat;
    int nRegEffect;
    char szChannelSerialNo[64][64];
    int nChannelAlarmLevel[64];
    char szAlarmSerialNo[64][64];
    int nAlarmLevel[64];
    unsigned char byReserved9040[24];
};
static_assert(sizeof(tagTavu_NetSPVMNConfig) == 9064, "tagTavu_NetSPVMNConfig");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szServerIP) == 1, "szServerIP");
static_assert(offsetof(tagTavu_NetSPVMNConfig, wServerPort) == 66, "wServerPort");
static_assert(offsetof(tagTavu_NetSPVMNConfig, wLocalPort) == 68, "wLocalPort");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szServerSerialNo) == 70, "szServerSerialNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szServerDomain) == 134, "szServerDomain");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szDeviceNo) == 198, "szDeviceNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szRegPassword) == 262, "szRegPassword");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nHeartBeat) == 328, "nHeartBeat");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nRegEffect) == 332, "nRegEffect");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szChannelSerialNo) == 336, "szChannelSerialNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nChannelAlarmLevel) == 4432, "nChannelAlarmLevel");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szAlarmSerialNo) == 4688, "szAlarmSerialNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nAlarmLevel) == 8784, "nAlarmLevel");
static_assert(offsetof(tagTavu_NetSPVMNConfig, byReserved9040) == 9040, "byReserved9040");

// VPN client (command 33). The mode flag is the device's: set, the server is named; clear, it is
// given by address.
struct tagTavu_NetVPNConfig {
    unsigned char bServerNameMode;
    unsigned char byReserved1[3];
    unsigned char bEnable;
    unsigned char byReserved5[3];
    unsigned int dwIP; // server address, network order
    char szUserName[64];
    char szPassword[64];
    unsigned int dwAddress; // the device's address in the VPN, network order
    char szServerName[64];
    int nPort;
};
static_assert(sizeof(tagTavu_NetVPNConfig) == 212, "tagTavu_NetVPNConfig");
static_assert(offsetof(tagTavu_NetVPNConfig, bEnable) == 4, "bEnable");
static_assert(offsetof(tagTavu_NetVPNConfig, dwIP) == 8, "dwIP");
static_assert(offsetof(tagTavu_NetVPNConfig, szUserName) == 12, "szUserName");
static_assert(offsetof(tagTavu_NetVPNConfig, szPassword) == 76, "szPassword");
static_assert(offsetof(tagTavu_NetVPNConfig, dwAddress) == 140, "dwAddress");
static_assert(offsetof(tagTavu_NetVPNConfig, szServerName) == 144, "szServerName");
static_assert(offsetof(tagTavu_NetVPNConfig, nPort) == 208, "nPort");

// Static IPv6 settings (command 34).
struct tagTavu_NetIPv6Config {
    unsigned char byReserved0[33];
    char szIPv6Address[64];
    char szDefaultGateway[64];
    unsigned char byReserved161[3];
    int nPrefix; // bits
};
static_assert(sizeof(tagTavu_NetIPv6Config) == 168, "tagTavu_NetIPv6Config");
static_assert(offsetof(tagTavu_NetIPv6Config, szIPv6Address) == 33, "szIPv6Address");
static_assert(offsetof(tagTavu_NetIPv6Config, szDefaultGateway) == 97, "szDefaultGateway");
static_assert(offsetof(tagTavu_NetIPv6Config, nPrefix) == 164, "nPrefix");

// Serial transparent transmission (command 188).
struct tagTavu_NetSerialTransConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    int nSerialType; // 0 RS485, 1 RS232
    int nProtocol;   // 0 TCP, 1 UDP
    char szServerName[64];
    int nPort;
    unsigned char byReserved80[4];
};
static_assert(sizeof(tagTavu_NetSerialTransConfig) == 84, "tagTavu_NetSerialTransConfig");
static_assert(offsetof(tagTavu_NetSerialTransConfig, nSerialType) == 4, "nSerialType");
static_assert(offsetof(tagTavu_NetSerialTransConfig, nProtocol) == 8, "nProtocol");
static_assert(offsetof(tagTavu_NetSerialTransConfig, szServerName) == 12, "szServerName");
static_assert(offsetof(tagTavu_NetSerialTransConfig, nPort) == 76, "nPort");

// Sizes of the smaller records above, and further field offsets the pages read and write, by
// record.
static_assert(sizeof(tagTavu_LPRListModeEntry) == 4, "tagTavu_LPRListModeEntry");
static_assert(sizeof(tagTavu_Point) == 8, "tagTavu_Point");
static_assert(offsetof(Tavu_DeviceInfo, lDeviceID) == 0, "Tavu_DeviceInfo.lDeviceID");
static_assert(offsetof(Tavu_DeviceInfo, nAlarmOutNum) == 388, "Tavu_DeviceInfo.nAlarmOutNum");
static_assert(offsetof(Tavu_DeviceGroupInfo, lGroupID) == 0, "Tavu_DeviceGroupInfo.lGroupID");
static_assert(offsetof(Tavu_DeviceGroupInfo, szGroupName) == 8, "Tavu_DeviceGroupInfo.szGroupName");
static_assert(offsetof(Tavu_UserInfo, lUserID) == 0, "Tavu_UserInfo.lUserID");
static_assert(offsetof(tagTavu_LogInfo, nLogType) == 0, "tagTavu_LogInfo.nLogType");
static_assert(offsetof(tagTavu_LogInfo, nSubLogType) == 4, "tagTavu_LogInfo.nSubLogType");
static_assert(offsetof(tagTavu_LogInfo, nYear) == 8, "tagTavu_LogInfo.nYear");
static_assert(offsetof(tagTavu_LogInfo, nMonth) == 12, "tagTavu_LogInfo.nMonth");
static_assert(offsetof(tagTavu_LogInfo, nDay) == 16, "tagTavu_LogInfo.nDay");
static_assert(offsetof(tagTavu_LogInfo, nMinute) == 28, "tagTavu_LogInfo.nMinute");
static_assert(offsetof(tagTavu_LogInfo, nSecond) == 32, "tagTavu_LogInfo.nSecond");
static_assert(offsetof(tagTavu_RecordInfo, lDeviceID) == 0, "tagTavu_RecordInfo.lDeviceID");
static_assert(offsetof(tagTavu_RecordInfo, nChannel) == 8, "tagTavu_RecordInfo.nChannel");
static_assert(offsetof(tagTavu_TimeRecordInfo, nRecordType) == 12, "tagTavu_TimeRecordInfo.nRecordType");
static_assert(offsetof(tagTavu_WndChannel, lDeviceID) == 8, "tagTavu_WndChannel.lDeviceID");
static_assert(offsetof(tagTavu_WndChannel, nChannel) == 16, "tagTavu_WndChannel.nChannel");
static_assert(offsetof(tagTavu_WndChannel, nStream) == 20, "tagTavu_WndChannel.nStream");
static_assert(offsetof(tagTavu_ProjectInfo, nProjectID) == 0, "tagTavu_ProjectInfo.nProjectID");
static_assert(offsetof(tagTavu_ProjectInfo, nGroupID) == 4, "tagTavu_ProjectInfo.nGroupID");
static_assert(offsetof(tagTavu_TimeSection, nStartHour) == 4, "tagTavu_TimeSection.nStartHour");
static_assert(offsetof(tagTavu_TimeSection, nStartMinute) == 8, "tagTavu_TimeSection.nStartMinute");
static_assert(offsetof(tagTavu_TimeSection, nStartSecond) == 12, "tagTavu_TimeSection.nStartSecond");
static_assert(offsetof(tagTavu_TimeSection, nEndHour) == 16, "tagTavu_TimeSection.nEndHour");
static_assert(offsetof(tagTavu_TimeSection, nEndMinute) == 20, "tagTavu_TimeSection.nEndMinute");
static_assert(offsetof(tagTavu_TimeSection, nEndSecond) == 24, "tagTavu_TimeSection.nEndSecond");
static_assert(offsetof(tagTavu_RecordPlanDevice, lIndex) == 0, "tagTavu_RecordPlanDevice.lIndex");
static_assert(offsetof(tagTavu_RecordPlanDevice, szPassword) == 308, "tagTavu_RecordPlanDevice.szPassword");
static_assert(offsetof(tagTavu_RecordPlanDevice, nDevType) == 444, "tagTavu_RecordPlanDevice.nDevType");
static_assert(offsetof(tagTavu_RecordPlanDevice, nLoginType) == 448, "tagTavu_RecordPlanDevice.nLoginType");
static_assert(offsetof(tagTavu_RecordPlanDevice, nVendor) == 452, "tagTavu_RecordPlanDevice.nVendor");
static_assert(offsetof(tagTavu_RecordPlanDevice, nFixedA) == 456, "tagTavu_RecordPlanDevice.nFixedA");
static_assert(offsetof(AlarmSettings, nReserved1) == 0, "AlarmSettings.nReserved1");
static_assert(offsetof(Tavu_ArmConfig, bArmed) == 0, "Tavu_ArmConfig.bArmed");
static_assert(offsetof(tagTavu_PlateDetectCfg, nCity) == 0, "tagTavu_PlateDetectCfg.nCity");
static_assert(offsetof(tagTavu_PlateDetectCfg, nGateLineY1) == 20, "tagTavu_PlateDetectCfg.nGateLineY1");
static_assert(offsetof(tagTavu_PlateDetectCfg, nGateLineX2) == 24, "tagTavu_PlateDetectCfg.nGateLineX2");
static_assert(offsetof(tagTavu_PlateDetectCfg, nAreaY) == 36, "tagTavu_PlateDetectCfg.nAreaY");
static_assert(offsetof(tagTavu_PlateDetectCfg, nAreaWidth) == 40, "tagTavu_PlateDetectCfg.nAreaWidth");
static_assert(offsetof(tagTavu_NetWifiDevice, szSSID) == 0, "tagTavu_NetWifiDevice.szSSID");
static_assert(offsetof(tagTavu_NetWifiDevice, nAux) == 40, "tagTavu_NetWifiDevice.nAux");
static_assert(offsetof(tagTavu_NetWifiDeviceAll, nDeviceNum) == 0, "tagTavu_NetWifiDeviceAll.nDeviceNum");
static_assert(offsetof(tagTavu_NetWifiDeviceAll, stDevice) == 4, "tagTavu_NetWifiDeviceAll.stDevice");
static_assert(offsetof(tagTavu_NetCommonConfig, bSupportDHCP) == 0, "tagTavu_NetCommonConfig.bSupportDHCP");
static_assert(offsetof(tagTavu_NetCommonConfig, bSupportADAP) == 1, "tagTavu_NetCommonConfig.bSupportADAP");
static_assert(offsetof(tagTavu_NetUPNPConfig, nTcpPort) == 8, "tagTavu_NetUPNPConfig.nTcpPort");
static_assert(offsetof(tagTavu_NetDDNSStatus, szStatusInfo) == 0, "tagTavu_NetDDNSStatus.szStatusInfo");
static_assert(offsetof(tagTavu_NetDDNSConfig, nTypeCount) == 0, "tagTavu_NetDDNSConfig.nTypeCount");
static_assert(offsetof(tagTavu_JsonConfigRequest, pInJson) == 0, "tagTavu_JsonConfigRequest.pInJson");
static_assert(offsetof(tagTavu_JsonConfigRequest, pOutJson) == 8, "tagTavu_JsonConfigRequest.pOutJson");
static_assert(offsetof(tagTavu_LostConetLogInfo, nLostNum) == 4, "tagTavu_LostConetLogInfo.nLostNum");
static_assert(offsetof(tagTavu_LostConetLogInfo, nStartIndex) == 8, "tagTavu_LostConetLogInfo.nStartIndex");
static_assert(offsetof(tagTavu_LostConetTime, szTime) == 4, "tagTavu_LostConetTime.szTime");
static_assert(offsetof(tagTavu_LostConetLogInfoAll, nChannelNum) == 0, "tagTavu_LostConetLogInfoAll.nChannelNum");
static_assert(offsetof(tagTavu_UploadDataRecord, nUploadType) == 0, "tagTavu_UploadDataRecord.nUploadType");
static_assert(offsetof(tagTavu_PtzLink, nType) == 0, "tagTavu_PtzLink.nType");
static_assert(offsetof(tagTavu_PtzLink, nValue) == 4, "tagTavu_PtzLink.nValue");
static_assert(offsetof(tagTavu_AlarmLinkage, byRecordChannel) == 0, "tagTavu_AlarmLinkage.byRecordChannel");
static_assert(offsetof(tagTavu_AlarmLinkage, bTourEnable) == 2341, "tagTavu_AlarmLinkage.bTourEnable");
static_assert(offsetof(tagTavu_AlarmLinkage, bSnapEnable) == 2342, "tagTavu_AlarmLinkage.bSnapEnable");
static_assert(offsetof(tagTavu_AlarmLinkage, bAlarmOutEnable) == 2343, "tagTavu_AlarmLinkage.bAlarmOutEnable");
static_assert(offsetof(tagTavu_AlarmLinkage, bSendEmail) == 2346, "tagTavu_AlarmLinkage.bSendEmail");
static_assert(offsetof(tagTavu_AlarmLinkage, bPhoneReport) == 2347, "tagTavu_AlarmLinkage.bPhoneReport");
static_assert(offsetof(tagTavu_VideoLossConfig, bPhoneReportSupport) == 0, "tagTavu_VideoLossConfig.bPhoneReportSupport");
static_assert(offsetof(tagTavu_VideoLossConfig, bRecordSupport) == 1, "tagTavu_VideoLossConfig.bRecordSupport");
static_assert(offsetof(tagTavu_VideoLossConfig, bSnapshotSupport) == 2, "tagTavu_VideoLossConfig.bSnapshotSupport");
static_assert(offsetof(tagTavu_VideoLossConfig, bFtpSupport) == 3, "tagTavu_VideoLossConfig.bFtpSupport");
static_assert(offsetof(tagTavu_VideoLossConfig, bPtzSupport) == 4, "tagTavu_VideoLossConfig.bPtzSupport");
static_assert(offsetof(tagTavu_VideoLossConfig, bWriteLogSupport) == 5, "tagTavu_VideoLossConfig.bWriteLogSupport");
static_assert(offsetof(tagTavu_VideoLossConfig, nExtraChannelNum) == 12, "tagTavu_VideoLossConfig.nExtraChannelNum");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.byRecordChannel) == 28, "tagTavu_BlindDetectConfig.stLinkage.byRecordChannel");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.nRecordDelay) == 156, "tagTavu_BlindDetectConfig.stLinkage.nRecordDelay");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.byTourChannel) == 160, "tagTavu_BlindDetectConfig.stLinkage.byTourChannel");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.bySnapChannel) == 288, "tagTavu_BlindDetectConfig.stLinkage.bySnapChannel");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.byAlarmOutChannel) == 416, "tagTavu_BlindDetectConfig.stLinkage.byAlarmOutChannel");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.nAlarmOutDelay) == 676, "tagTavu_BlindDetectConfig.stLinkage.nAlarmOutDelay");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.stPtzLink) == 680, "tagTavu_BlindDetectConfig.stLinkage.stPtzLink");
static_assert(offsetof(tagTavu_BlindDetectConfig, stLinkage.stWorkSheet) == 1192, "tagTavu_BlindDetectConfig.stLinkage.stWorkSheet");
static_assert(offsetof(tagTavu_HumanDectionCfg, nShowRule) == 8, "tagTavu_HumanDectionCfg.nShowRule");
static_assert(offsetof(tagTavu_HumanDectionAbility, bSupportShowRule) == 0, "tagTavu_HumanDectionAbility.bSupportShowRule");
static_assert(offsetof(tagTavu_HumanDectionAbility, bSupportShowTrace) == 1, "tagTavu_HumanDectionAbility.bSupportShowTrace");
static_assert(offsetof(tagTavu_HumanDectionAbility, bSupportArea) == 3, "tagTavu_HumanDectionAbility.bSupportArea");
static_assert(offsetof(tagTavu_MotionDetectConfig, bHumanDetectSupport) == 6, "tagTavu_MotionDetectConfig.bHumanDetectSupport");
static_assert(offsetof(tagTavu_MotionDetectConfig, bHumanDetectSupportEx) == 7, "tagTavu_MotionDetectConfig.bHumanDetectSupportEx");
static_assert(offsetof(tagTavu_MotionDetectConfig, bHumanRuleSupport) == 8, "tagTavu_MotionDetectConfig.bHumanRuleSupport");
static_assert(offsetof(tagTavu_MotionDetectConfig, bSoundPlayTypeSupport) == 9, "tagTavu_MotionDetectConfig.bSoundPlayTypeSupport");
static_assert(offsetof(tagTavu_MotionDetectConfig, nExtraChannelNum) == 16, "tagTavu_MotionDetectConfig.nExtraChannelNum");
static_assert(offsetof(tagTavu_MotionDetectConfig, nAlarmOutNum) == 20, "tagTavu_MotionDetectConfig.nAlarmOutNum");
static_assert(offsetof(tagTavu_MotionDetectConfig, nRegionCols) == 28, "tagTavu_MotionDetectConfig.nRegionCols");
static_assert(offsetof(tagTavu_MotionDetectConfig, stLinkage.stPtzLink) == 820, "tagTavu_MotionDetectConfig.stLinkage.stPtzLink");
static_assert(offsetof(tagTavu_MotionDetectConfig, stLinkage.stWorkSheet) == 1332, "tagTavu_MotionDetectConfig.stLinkage.stWorkSheet");
static_assert(offsetof(tagTavu_MotionDetectConfig, stLinkage.bShowMessage) == 2513, "tagTavu_MotionDetectConfig.stLinkage.bShowMessage");
static_assert(offsetof(tagTavu_FaceRect, nX) == 0, "tagTavu_FaceRect.nX");
static_assert(offsetof(tagTavu_FaceRect, nY) == 4, "tagTavu_FaceRect.nY");
static_assert(offsetof(tagTavu_FaceRect, nWidth) == 8, "tagTavu_FaceRect.nWidth");
static_assert(offsetof(tagTavu_FaceRect, nHeight) == 12, "tagTavu_FaceRect.nHeight");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, bShowRecord) == 1, "tagTavu_BlurCheckAlarmCfg.bShowRecord");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, bShowSnapshot) == 2, "tagTavu_BlurCheckAlarmCfg.bShowSnapshot");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, bShowFtp) == 3, "tagTavu_BlurCheckAlarmCfg.bShowFtp");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, bShowPtz) == 4, "tagTavu_BlurCheckAlarmCfg.bShowPtz");
static_assert(offsetof(tagTavu_BlurCheckAlarmCfg, bShowWriteLog) == 5, "tagTavu_BlurCheckAlarmCfg.bShowWriteLog");
static_assert(offsetof(tagTavu_FaceDetectAlarmCfg, stLinkage.nInterval) == 684, "tagTavu_FaceDetectAlarmCfg.stLinkage.nInterval");
static_assert(offsetof(tagTavu_FaceDetectAlarmCfg, stLinkage.stPtzLink) == 692, "tagTavu_FaceDetectAlarmCfg.stLinkage.stPtzLink");
static_assert(offsetof(tagTavu_FaceDetectAlarmCfg, stLinkage.stWorkSheet) == 1204, "tagTavu_FaceDetectAlarmCfg.stLinkage.stWorkSheet");
static_assert(offsetof(tagTavu_ParkingLotChannel, bSaveLog) == 1, "tagTavu_ParkingLotChannel.bSaveLog");
static_assert(offsetof(tagTavu_AlarmInConfig, bAlarmTypeSupport) == 2, "tagTavu_AlarmInConfig.bAlarmTypeSupport");
static_assert(offsetof(tagTavu_AlarmInConfig, bBuzzerSupport) == 3, "tagTavu_AlarmInConfig.bBuzzerSupport");
static_assert(offsetof(tagTavu_AlarmInConfig, bFtpSupport) == 4, "tagTavu_AlarmInConfig.bFtpSupport");
static_assert(offsetof(tagTavu_AlarmInConfig, bRecordSupport) == 9, "tagTavu_AlarmInConfig.bRecordSupport");
static_assert(offsetof(tagTavu_AlarmInConfig, bSnapshotSupport) == 10, "tagTavu_AlarmInConfig.bSnapshotSupport");
static_assert(offsetof(tagTavu_AlarmInConfig, bIpcEnableSupport) == 11, "tagTavu_AlarmInConfig.bIpcEnableSupport");
static_assert(offsetof(tagTavu_AlarmInConfig, nDigitalChannelNum) == 16, "tagTavu_AlarmInConfig.nDigitalChannelNum");
static_assert(offsetof(tagTavu_AlarmInConfig, nAnalogChannelNum) == 20, "tagTavu_AlarmInConfig.nAnalogChannelNum");
static_assert(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn.bEnable) == 164380, "tagTavu_AlarmInConfig.stLocalAlarmIn.bEnable");
static_assert(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn.nContactType) == 164384, "tagTavu_AlarmInConfig.stLocalAlarmIn.nContactType");
static_assert(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn.stLinkage) == 164388, "tagTavu_AlarmInConfig.stLocalAlarmIn.stLinkage");
static_assert(offsetof(tagTavu_SMART_CODEC, bMainSmart) == 0, "tagTavu_SMART_CODEC.bMainSmart");
static_assert(offsetof(tagTavu_SMART_CODEC, bExtraSmart) == 1, "tagTavu_SMART_CODEC.bExtraSmart");
static_assert(offsetof(tagTavu_SMART_CODEC, nMainSmartMode) == 4, "tagTavu_SMART_CODEC.nMainSmartMode");
static_assert(offsetof(tagTavu_SMART_CODEC, nExtraSmartMode) == 8, "tagTavu_SMART_CODEC.nExtraSmartMode");
static_assert(offsetof(tagTavu_PROFILE_ENTRY, nProfileIndex) == 0, "tagTavu_PROFILE_ENTRY.nProfileIndex");
static_assert(offsetof(tagTavu_PROFILE_ENTRY, nProfileValue) == 4, "tagTavu_PROFILE_ENTRY.nProfileValue");
static_assert(offsetof(tagTavu_PREVIEW_FORMAT, bEnable) == 28, "tagTavu_PREVIEW_FORMAT.bEnable");
static_assert(offsetof(tagTavu_PREVIEW_ABILITY, dwCodecMask) == 0, "tagTavu_PREVIEW_ABILITY.dwCodecMask");
static_assert(offsetof(tagTavu_EncodeConfigAll, bShareCountsExtra) == 7, "tagTavu_EncodeConfigAll.bShareCountsExtra");
static_assert(offsetof(tagTavu_EncodeConfigAll, bRateTableA) == 8, "tagTavu_EncodeConfigAll.bRateTableA");
static_assert(offsetof(tagTavu_EncodeConfigAll, bRateTableB) == 9, "tagTavu_EncodeConfigAll.bRateTableB");
static_assert(offsetof(tagTavu_EncodeConfigAll, bH265Chosen) == 10, "tagTavu_EncodeConfigAll.bH265Chosen");
static_assert(offsetof(tagTavu_EncodeConfigAll, bH265Chosen2) == 11, "tagTavu_EncodeConfigAll.bH265Chosen2");
static_assert(offsetof(tagTavu_EncodeConfigAll, bSmartCodec) == 13, "tagTavu_EncodeConfigAll.bSmartCodec");
static_assert(offsetof(tagTavu_EncodeConfigAll, bSmartPerStream) == 14, "tagTavu_EncodeConfigAll.bSmartPerStream");
static_assert(offsetof(tagTavu_EncodeConfigAll, bRemotePreview) == 15, "tagTavu_EncodeConfigAll.bRemotePreview");
static_assert(offsetof(tagTavu_EncodeConfigAll, bDigitalEncode) == 24, "tagTavu_EncodeConfigAll.bDigitalEncode");
static_assert(offsetof(tagTavu_EncodeConfigAll, nMaxExtraFPS) == 36, "tagTavu_EncodeConfigAll.nMaxExtraFPS");
static_assert(offsetof(tagTavu_EncodeConfigAll, bEvenShare) == 1252652, "tagTavu_EncodeConfigAll.bEvenShare");
static_assert(offsetof(tagTavu_EncodeConfigAll, nProfile) == 3915896, "tagTavu_EncodeConfigAll.nProfile");
static_assert(offsetof(tagTavu_EncodeConfigAll, stPreviewAbility) == 3916796, "tagTavu_EncodeConfigAll.stPreviewAbility");
static_assert(offsetof(tagTavu_EncodeConfigAll, nAudioFormat) == 3916832, "tagTavu_EncodeConfigAll.nAudioFormat");
static_assert(offsetof(tagTavu_CameraParam, nWideDynamicUpper) == 0, "tagTavu_CameraParam.nWideDynamicUpper");
static_assert(offsetof(tagTavu_CameraParam, nWideDynamic) == 4, "tagTavu_CameraParam.nWideDynamic");
static_assert(offsetof(tagTavu_CameraParam, nVideoProfile) == 8, "tagTavu_CameraParam.nVideoProfile");
static_assert(offsetof(tagTavu_CameraParamEx, nSceneMode) == 0, "tagTavu_CameraParamEx.nSceneMode");
static_assert(offsetof(tagTavu_CameraParamEx, nDayNightMode) == 4, "tagTavu_CameraParamEx.nDayNightMode");
static_assert(offsetof(tagTavu_CameraParamEx, nAEReference) == 8, "tagTavu_CameraParamEx.nAEReference");
static_assert(offsetof(tagTavu_CameraParamEx, nAutoIris) == 12, "tagTavu_CameraParamEx.nAutoIris");
static_assert(offsetof(tagTavu_CameraParamEx, nBacklight) == 16, "tagTavu_CameraParamEx.nBacklight");
static_assert(offsetof(tagTavu_CameraParamEx, nExposureTimeMin) == 24, "tagTavu_CameraParamEx.nExposureTimeMin");
static_assert(offsetof(tagTavu_CameraParamEx, nExposureTimeMax) == 28, "tagTavu_CameraParamEx.nExposureTimeMax");
static_assert(offsetof(tagTavu_CameraParamEx, nAGCUpper) == 32, "tagTavu_CameraParamEx.nAGCUpper");
static_assert(offsetof(tagTavu_CameraParamEx, nAGC) == 36, "tagTavu_CameraParamEx.nAGC");
static_assert(offsetof(tagTavu_CameraParamEx, nFlip) == 40, "tagTavu_CameraParamEx.nFlip");
static_assert(offsetof(tagTavu_CameraParamEx, nMirror) == 44, "tagTavu_CameraParamEx.nMirror");
static_assert(offsetof(tagTavu_CameraParamEx, nAntiFlash) == 48, "tagTavu_CameraParamEx.nAntiFlash");
static_assert(offsetof(tagTavu_CameraParamEx, nIRCut) == 56, "tagTavu_CameraParamEx.nIRCut");
static_assert(offsetof(tagTavu_CameraParamEx, nDNCThreshold) == 60, "tagTavu_CameraParamEx.nDNCThreshold");
static_assert(offsetof(tagTavu_CameraParamEx, nAESensitivity) == 64, "tagTavu_CameraParamEx.nAESensitivity");
static_assert(offsetof(tagTavu_CameraParamEx, nDayNTLevel) == 68, "tagTavu_CameraParamEx.nDayNTLevel");
static_assert(offsetof(tagTavu_CameraParamEx, nNightNTLevel) == 72, "tagTavu_CameraParamEx.nNightNTLevel");
static_assert(offsetof(tagTavu_CameraClearFog, nLevel) == 4, "tagTavu_CameraClearFog.nLevel");
static_assert(offsetof(tagTavu_CameraParamAll, bWideDynamicSupport) == 0, "tagTavu_CameraParamAll.bWideDynamicSupport");
static_assert(offsetof(tagTavu_CameraParamAll, bClearFogSupport) == 2, "tagTavu_CameraParamAll.bClearFogSupport");
static_assert(offsetof(tagTavu_CameraParamAll, bParamModeSupport) == 3, "tagTavu_CameraParamAll.bParamModeSupport");
static_assert(offsetof(tagTavu_CameraParamAll, bFisheyeSupport) == 4, "tagTavu_CameraParamAll.bFisheyeSupport");
static_assert(offsetof(tagTavu_CameraParamAll, bIntellMotionSupport) == 5, "tagTavu_CameraParamAll.bIntellMotionSupport");
static_assert(offsetof(tagTavu_CameraParamAll, bWarmLightSupport) == 6, "tagTavu_CameraParamAll.bWarmLightSupport");
static_assert(offsetof(tagTavu_CameraParamAll, bLDCSupport) == 22427, "tagTavu_CameraParamAll.bLDCSupport");
static_assert(offsetof(tagTavu_CameraParamAll, sLDCMax) == 22430, "tagTavu_CameraParamAll.sLDCMax");
static_assert(offsetof(tagTavu_CameraParamAll, nFisheyeScene) == 23228, "tagTavu_CameraParamAll.nFisheyeScene");
static_assert(offsetof(tagTavu_NetworkCommon, szDevName) == 0, "tagTavu_NetworkCommon.szDevName");
static_assert(offsetof(tagTavu_NetworkCommon, netMask) == 68, "tagTavu_NetworkCommon.netMask");
static_assert(offsetof(tagTavu_NetworkCommon_V2, szDevName) == 0, "tagTavu_NetworkCommon_V2.szDevName");
static_assert(offsetof(tagTavu_NetworkCommon_V2, ipAddress) == 64, "tagTavu_NetworkCommon_V2.ipAddress");
static_assert(offsetof(tagTavu_NetworkCommon_V2, netMask) == 68, "tagTavu_NetworkCommon_V2.netMask");
static_assert(offsetof(tagTavu_NetworkCommon_V2, gateWay) == 72, "tagTavu_NetworkCommon_V2.gateWay");
static_assert(offsetof(tagTavu_UserGroupInfo, nRightNum) == 0, "tagTavu_UserGroupInfo.nRightNum");
static_assert(offsetof(tagTavu_UserAccountInfo, nRightNum) == 0, "tagTavu_UserAccountInfo.nRightNum");
static_assert(offsetof(tagTavu_UserManageInfo, nRightNum) == 0, "tagTavu_UserManageInfo.nRightNum");
static_assert(offsetof(tagTavu_ModifyUserInfo, userInfo.byReserved) == 6660, "tagTavu_ModifyUserInfo.userInfo.byReserved");
static_assert(offsetof(tagTavu_ModifyGroupInfo, szOldName) == 0, "tagTavu_ModifyGroupInfo.szOldName");
static_assert(offsetof(tagTavu_ModifyGroupInfo, groupInfo.nRightNum) == 32, "tagTavu_ModifyGroupInfo.groupInfo.nRightNum");
static_assert(offsetof(tagTavu_ModifyGroupInfo, groupInfo.szMemo) == 36, "tagTavu_ModifyGroupInfo.groupInfo.szMemo");
static_assert(offsetof(tagTavu_ModifyGroupInfo, groupInfo.szName) == 68, "tagTavu_ModifyGroupInfo.groupInfo.szName");
static_assert(offsetof(tagTavu_ModifyGroupInfo, groupInfo.szRights) == 100, "tagTavu_ModifyGroupInfo.groupInfo.szRights");
static_assert(offsetof(tagTavu_ModifyPasswordInfo, szUserName) == 0, "tagTavu_ModifyPasswordInfo.szUserName");
static_assert(offsetof(tagTavu_SafeAnswerInfo, nQuestionIndex) == 0, "tagTavu_SafeAnswerInfo.nQuestionIndex");
static_assert(offsetof(tagTavu_SafeAnswerInfo, szAnswer) == 4, "tagTavu_SafeAnswerInfo.szAnswer");
static_assert(offsetof(tagTavu_SafeQuestionInfo, nQuestionNum) == 0, "tagTavu_SafeQuestionInfo.nQuestionNum");
static_assert(offsetof(tagTavu_SafeQuestionInfo, nReserved) == 1796, "tagTavu_SafeQuestionInfo.nReserved");
static_assert(offsetof(tagTavu_SafeQuestionInfo, byReserved) == 3996, "tagTavu_SafeQuestionInfo.byReserved");
static_assert(offsetof(tagTavu_ChannelModuleItem, byModuleEnable) == 0, "tagTavu_ChannelModuleItem.byModuleEnable");
static_assert(offsetof(tagTavu_ChannelModeInfo, bPlaybackInfo) == 0, "tagTavu_ChannelModeInfo.bPlaybackInfo");
static_assert(offsetof(tagTavu_PEA_RULE_S, nShowTrace) == 0, "tagTavu_PEA_RULE_S.nShowTrace");
static_assert(offsetof(tagTavu_PEA_RULE_S, nShowRule) == 4, "tagTavu_PEA_RULE_S.nShowRule");
static_assert(offsetof(tagTavu_PEA_RULE_S, nPeaReserved) == 8, "tagTavu_PEA_RULE_S.nPeaReserved");
static_assert(offsetof(tagTavu_URP_OSC_RULE_PARA_S, byParaReserved) == 0, "tagTavu_URP_OSC_RULE_PARA_S.byParaReserved");
static_assert(offsetof(tagTavu_URP_OSC_RULE_PARA_S, byParaTail) == 68, "tagTavu_URP_OSC_RULE_PARA_S.byParaTail");
static_assert(offsetof(tagTavu_OSC_RULE_S, nOscReserved) == 8, "tagTavu_OSC_RULE_S.nOscReserved");
static_assert(offsetof(tagTavu_OSC_RULE_S, bGoodsStrandedEnable) == 12, "tagTavu_OSC_RULE_S.bGoodsStrandedEnable");
static_assert(offsetof(tagTavu_AVD_RULE_S, nSensitivity) == 0, "tagTavu_AVD_RULE_S.nSensitivity");
static_assert(offsetof(tagTavu_AVD_RULE_S, bIntensityAnomaly) == 4, "tagTavu_AVD_RULE_S.bIntensityAnomaly");
static_assert(offsetof(tagTavu_AVD_RULE_S, bSharpness) == 8, "tagTavu_AVD_RULE_S.bSharpness");
static_assert(offsetof(tagTavu_AVD_RULE_S, bNoise) == 12, "tagTavu_AVD_RULE_S.bNoise");
static_assert(offsetof(tagTavu_AVD_RULE_S, bPartialColor) == 16, "tagTavu_AVD_RULE_S.bPartialColor");
static_assert(offsetof(tagTavu_AVD_RULE_S, bScreenFreeze) == 20, "tagTavu_AVD_RULE_S.bScreenFreeze");
static_assert(offsetof(tagTavu_AVD_RULE_S, bSignalLack) == 24, "tagTavu_AVD_RULE_S.bSignalLack");
static_assert(offsetof(tagTavu_AVD_RULE_S, bHumanDisturbance) == 32, "tagTavu_AVD_RULE_S.bHumanDisturbance");
static_assert(offsetof(tagTavu_AVD_RULE_S, bPtzControl) == 36, "tagTavu_AVD_RULE_S.bPtzControl");
static_assert(offsetof(tagTavu_BCT_CRUISE_POINT_S, cPreset) == 0, "tagTavu_BCT_CRUISE_POINT_S.cPreset");
static_assert(offsetof(tagTavu_BCT_CRUISE_POINT_S, cInterval) == 1, "tagTavu_BCT_CRUISE_POINT_S.cInterval");
static_assert(offsetof(tagTavu_BCT_RULE_S, nEnable) == 4, "tagTavu_BCT_RULE_S.nEnable");
static_assert(offsetof(tagTavu_BCT_RULE_S, nTrackType) == 8, "tagTavu_BCT_RULE_S.nTrackType");
static_assert(offsetof(tagTavu_BCT_RULE_S, nTrackSpeed) == 12, "tagTavu_BCT_RULE_S.nTrackSpeed");
static_assert(offsetof(tagTavu_BCT_RULE_S, nTargetSize) == 16, "tagTavu_BCT_RULE_S.nTargetSize");
static_assert(offsetof(tagTavu_BCT_RULE_S, nChangedLimit) == 20, "tagTavu_BCT_RULE_S.nChangedLimit");
static_assert(offsetof(tagTavu_BCT_RULE_S, nKeepWatchPreset) == 24, "tagTavu_BCT_RULE_S.nKeepWatchPreset");
static_assert(offsetof(Tavu_BALLCAMERA_COVER_S, nAreaEnable) == 4, "Tavu_BALLCAMERA_COVER_S.nAreaEnable");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, bShowPhoneReport) == 0, "tagTavu_VideoAnalyseCfg.bShowPhoneReport");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, bShowSnapshot) == 1, "tagTavu_VideoAnalyseCfg.bShowSnapshot");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, bShowWriteLog) == 4, "tagTavu_VideoAnalyseCfg.bShowWriteLog");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nChannelCount2) == 12, "tagTavu_VideoAnalyseCfg.nChannelCount2");

// ---------------------------------------------------------------------------------------------
// Callbacks (all called on the library's threads)
// ---------------------------------------------------------------------------------------------
typedef void (*fTavuMsgCallBack)(int nType, int nSubType, long lID, int nValue1, int nValue2, char* pText,
                                 char* pData, unsigned long nLength, void* pUser);
// Playback position (a device or window, b position, -1 at the end, c total) and download progress.
typedef void (*fTavuPlayEndCallBack)(long a, long b, long c, void* pUser);
// The video of the frame object lFrame ended.
typedef bool (*fTavuVideoDataEndCallBack)(long lFrame);
// Device log export: called once per exported entry with nCode 0, then once more with a null record
// and a negative code that ends the export: -200 finished, -100 no entry found.
enum { Tavu_LogExport_Entry = 0, Tavu_LogExport_Finished = -200, Tavu_LogExport_NoRecord = -100 };
typedef void (*fTavuDevLogExportCallBack)(tagTavu_LogInfo* pInfo, int nCode, void* pUser);

// ---------------------------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------------------------
extern "C" {

// Lifecycle
TAVU_API int Tavu_Client_Init(void* pReserved, fTavuMsgCallBack fnMsg, void* pUser, int nFlag);
TAVU_API int Tavu_Client_SetVideoDataEndCallback(fTavuVideoDataEndCallBack fn);
TAVU_API int Tavu_Client_UnInit();
TAVU_API int Tavu_Client_GetVendorCap();
TAVU_API int Tavu_Client_GetPlatformCap();
TAVU_API int Tavu_Client_CheckAppUpdate(tagTavu_AppUpdateInfo* pInfo);

// Play windows and live video. A play window is 0 to 447; view is the window's frame object, which
// receives pictures through its slot slot_BufferChange(unsigned long, int, int, int).
TAVU_API int Tavu_Client_CreatePlayWindow(int nWndNo, void* pView, int nFlag);
TAVU_API int Tavu_Client_GetWndChannelInfo(int nWndNo, long* pDeviceID, int* pChannel);
TAVU_API int Tavu_Client_StartPreview(long lDeviceID, int nWndNo, int nChannel, int nStream, int nFlag);
TAVU_API int Tavu_Client_StopPreviewByWnd(int nWndNo, int nFlag);
TAVU_API int Tavu_Client_StopPreview(long lDeviceID, int nChannel);
TAVU_API int Tavu_Client_IsWindowPlaying(int nWndNo);
TAVU_API int Tavu_Client_DisplayRegion(int nWndNo, tagTavu_Point from, tagTavu_Point to, int nWidth, int nHeight,
                                       bool bEnable);
TAVU_API int Tavu_Client_GetVideoSize(int nWndNo, int* pWidth, int* pHeight);
TAVU_API int Tavu_Client_SetPlayRenderStatus(int nFirstWnd, int nSecondWnd, int nState);
TAVU_API int Tavu_Client_SetFluencylevel(int nLevel);
TAVU_API int Tavu_Client_IsSupportOpenGL();
TAVU_API int Tavu_Client_SetFishEyeMode(long lDeviceID, int nChannel, int nMode);
TAVU_API int Tavu_Client_RegisterAllCallback(int nFirst, int nLast, void* pUser, long lValue);

// Talk and audio
TAVU_API int Tavu_Client_StartTalk(long lDeviceID, int nChannel);
TAVU_API int Tavu_Client_StopTalk(long lDeviceID, int nChannel);
TAVU_API int Tavu_Client_OpenTalk(int nWndNo, bool bOpen);
TAVU_API int Tavu_CLient_InputAudioData(int nWndNo, unsigned char* pData, unsigned long nLength);
TAVU_API int Tavu_CLient_OpenAudioRecord(void* pUser, long a, long b, long c, long d, long e,
                                         tagTavu_DeviceVendor nVendor);
TAVU_API void Tavu_CLient_CloseAudioRecord(tagTavu_DeviceVendor nVendor);

// Window tools: capture, local recording, sound, colour, PTZ
TAVU_API int Tavu_Client_CaptureByWnd(int nWndNo, int nType, char* szPath);
TAVU_API int Tavu_Client_CaptureByChannel(long lDeviceID, int nChannel, int nValue, char* szPath, int nTarget);
TAVU_API int Tavu_Client_SetCapturePath(const char* szPath);
TAVU_API int Tavu_Client_GetCapturePath(char* szBuffer, int nSize);
TAVU_API int Tavu_Client_GetRecordPlan(int nWndNo, RecordPlanUnit* pPlan);
TAVU_API int Tavu_Client_SetRecordPlan(RecordPlanUnit* pPlan);
TAVU_API int Tavu_Client_isRecording(int nWndNo);
TAVU_API int Tavu_Client_StopAllRecord();
TAVU_API int Tavu_Client_OpenSound(int nWndNo);
TAVU_API int Tavu_Client_CloseSound(int nWndNo);
TAVU_API int Tavu_Client_isSounding(int nWndNo);
TAVU_API int Tavu_Client_SetColorInfo(int nWndNo, tagTavu_ColorInfo* pInfo);
TAVU_API int Tavu_Client_GetColorInfo(int nWndNo, tagTavu_ColorInfo* pInfo);
TAVU_API int Tavu_Client_SendPTZCommand(int nWndNo, int nCommand, int nValue, int nAction);
TAVU_API int Tavu_Client_SendPTZCtrl(long lDeviceID, int nChannel, int nCommand, int nValue, int nAction);

// Devices and groups
TAVU_API int Tavu_Client_AddDeviceByIP(const char* szIP, int nPort, const char* szUser, const char* szPassword,
                                       int nVendor, const char* szName, long lGroupID, int nChannelNum,
                                       int nDevType, int nMode);
TAVU_API int Tavu_Client_AddDeviceByUUID(const char* szSerial, const char* szUser, const char* szPassword,
                                         int nVendor, const char* szName, long lGroupID);
TAVU_API int Tavu_Client_AddDeviceByID(const char* szSerial, const char* szUser, const char* szPassword,
                                       int nVendor, const char* szName, long lGroupID);
TAVU_API int Tavu_Client_EditDevice(long lDeviceID, Tavu_DeviceInfo* pInfo);
TAVU_API int Tavu_Client_RemoveDevice(long lDeviceID);
TAVU_API int Tavu_Client_GetDeviceInfo(long lDeviceID, Tavu_DeviceInfo* pInfo);
TAVU_API int Tavu_Client_GetFirstDevice(Tavu_DeviceInfo* pInfo, long lGroupID);
TAVU_API int Tavu_Client_GetNextDevice(Tavu_DeviceInfo* pInfo, long lGroupID);
// *pCount holds the array's capacity on entry and the number of devices of the group on return:
// when that is more than the capacity, only the first capacity records were written.
TAVU_API int Tavu_Client_GetLocalDeviceList(long lGroupID, Tavu_DeviceInfo* pArray, int* pCount);
TAVU_API int Tavu_Client_GetDeviceByID(const char* szKey, Tavu_DeviceInfo* pInfo);
TAVU_API int Tavu_Client_GetDeviceByIP(const char* szIP, Tavu_DeviceInfo* pInfo);
TAVU_API int Tavu_Client_GetDeviceByCloudID(const char* szCloudID, Tavu_DeviceInfo* pInfo);
TAVU_API int Tavu_Client_DeviceLoginOrLogout(long lDeviceID, int bLogin);
TAVU_API int Tavu_Client_RebootDevice(long lDeviceID);
TAVU_API int Tavu_Client_SycDeviceTime(long lDeviceID);
TAVU_API int Tavu_Client_GetOemDeviceStatusInfo(long lDeviceID);
TAVU_API int Tavu_Client_GetChannelName(long lDeviceID, char* pBuffer);
TAVU_API int Tavu_Client_GetDecoderStatus(long lDeviceID, char* pBuffer);
TAVU_API int Tavu_Client_AddGroup(const char* szName);
TAVU_API int Tavu_Client_RemoveGroup(long lGroupID);
TAVU_API int Tavu_Client_EditGroup(long lGroupID, char* szName);
// The same for groups: the capacity in, the number of groups out, as many written as fit.
TAVU_API int Tavu_Client_GetGroupList(Tavu_DeviceGroupInfo* pArray, int* pCount);
TAVU_API int Tavu_Client_GetGroupInfo(long lGroupID, Tavu_DeviceGroupInfo* pInfo);
TAVU_API int Tavu_Client_GetGroupInfoByName(const char* szName, Tavu_DeviceGroupInfo* pInfo);

// Device addressing and upgrades
TAVU_API void Tavu_Client_EnableAutoModDeviceIP(bool bEnable);
TAVU_API int Tavu_Client_SetAutoModifyIP(bool bEnable);
TAVU_API int Tavu_Client_ModifyIPWithoutLogin(const char* szSearchID, const char* szIP, int nPort,
                                              const char* szMask, const char* szGateway, const char* szUser,
                                              const char* szPassword);
TAVU_API int Tavu_Client_GetAutoGetAddress(long lDeviceID, char* pData);
TAVU_API int Tavu_Client_ModifyDeviceIP(long lDeviceID, char* pData);
TAVU_API int Tavu_Client_TestIP(const char* szIP);
TAVU_API int Tavu_Client_StartDeviceUpgrade(long lDeviceID, char* pData, int nLength, int nMode);
TAVU_API int Tavu_Client_StartDeviceBatchUpgrade(char* szPath, int nLength, long* pDevices, int nCount);

// Client users
TAVU_API int Tavu_Client_UserLogin(const char* szName, const char* szPassword, int nLoginType, char* szServer);
TAVU_API int Tavu_Client_GetLoginedUser(Tavu_UserInfo* pInfo);
TAVU_API int Tavu_Client_GetUserPower(tagTavu_UserRight nRight);
TAVU_API int Tavu_Client_GetFirstUser(Tavu_UserInfo* pInfo);
TAVU_API int Tavu_Client_GetNextUser(Tavu_UserInfo* pInfo);
TAVU_API int Tavu_Client_AddUser(const char* szName, const char* szPassword, int nRights);
TAVU_API int Tavu_Client_EditUser(const char* szOldName, const char* szName, const char* szPassword, int nRights);
TAVU_API int Tavu_Client_RemoveUser(const char* szName);
TAVU_API int Tavu_Client_CheckUserExist(char* szName);
TAVU_API int Tavu_Client_AddDeviceToUser(const char* szName, long lDeviceID);
TAVU_API int Tavu_Client_RemoveDeviceFromUser(const char* szName, long lDeviceID);
TAVU_API int Tavu_Client_WriteLocalLogInfo(tagTavu_LogInfo info);

// LAN search: blocks for nTimeout ms; *pCount holds the capacity and receives the number found.
TAVU_API int Tavu_Client_SearchDevice(Tavu_LanDeviceInfo* pArray, int* pCount, bool bFlag, int nTimeout,
                                      tagTavu_SearchDeviceType nType);

// View projects
TAVU_API int Tavu_Client_CreateViewProject(const char* szName, int nBaseWnd, int nWndMode);
TAVU_API int Tavu_Client_GetViewProject(int nID, tagTavu_ViewProjectInfo* pInfo);
TAVU_API int Tavu_Client_RemoveViewProject(int nID);
TAVU_API int Tavu_Client_GetFirstViewProject(tagTavu_ViewProjectInfo* pInfo);
TAVU_API int Tavu_Client_GetNextViewProject(tagTavu_ViewProjectInfo* pInfo);

// Tours
TAVU_API int Tavu_Client_GetTourGroupCount();
TAVU_API int Tavu_Client_GetFirstTourGroup(Tavu_TourGroupInfo* pInfo);
TAVU_API int Tavu_Client_GetNextTourGroup(Tavu_TourGroupInfo* pInfo);
TAVU_API int Tavu_Client_AppendTourGroup(Tavu_TourGroupInfo* pInfo);
TAVU_API int Tavu_Client_RemoveTourGroup(int nGroupID);
TAVU_API int Tavu_Client_GetTourGroup(int nGroupID, Tavu_TourGroupInfo* pInfo);
TAVU_API int Tavu_Client_EditTourGroup(int nGroupID, Tavu_TourGroupInfo* pInfo);
TAVU_API int Tavu_Client_GetTourProjectsCount();
TAVU_API int Tavu_Client_GetTourProjectsCountByGroupID(int nGroupID);
TAVU_API int Tavu_Client_GetFirstTourProject(tagTavu_ProjectInfo* pInfo);
TAVU_API int Tavu_Client_GetNextTourProject(tagTavu_ProjectInfo* pInfo);
TAVU_API int Tavu_Client_AppendTourProject(tagTavu_ProjectInfo* pInfo);
TAVU_API int Tavu_Client_RemoveTourProject(int nProjectID);
TAVU_API int Tavu_Client_GetTourProject(int nProjectID, tagTavu_ProjectInfo* pInfo);
TAVU_API int Tavu_Client_EditTourProject(int nProjectID, tagTavu_ProjectInfo* pInfo);
TAVU_API int Tavu_Client_StartTour(int nBaseWnd, int nGroupID);
TAVU_API int Tavu_Client_StopTour();
TAVU_API int Tavu_Client_IsTouring();

// Record search and playback
TAVU_API int Tavu_Client_QueryDeviceRecord(long lDeviceID, int nChannel, time_t tFrom, time_t tTo, int nType,
                                           int nValue1, int nValue2);
TAVU_API int Tavu_Client_QureyLocalRecordByChannel(long lDeviceID, int nChannel, time_t tFrom, time_t tTo,
                                                   int nType, tagTavu_RecordInfo* pArray, int* pCount);
TAVU_API int Tavu_Client_QureyLocalRecordByWnd(int nWndNo, time_t tFrom, time_t tTo, int nType,
                                               tagTavu_RecordInfo* pArray, int* pCount);
TAVU_API int Tavu_Client_PlaybackByFile(int nWndNo, tagTavu_RecordInfo* pArray, int nCount, time_t tStart,
                                        fTavuPlayEndCallBack fn, void* pUser);
TAVU_API int Tavu_Client_PlaybackByTime(int nWndNo, tagTavu_TimeRecordInfo* pArray, int nCount, time_t tStart,
                                        fTavuPlayEndCallBack fn, void* pUser);
TAVU_API int Tavu_Client_StopPlayback(int nWndNo);
TAVU_API int Tavu_Client_StopAllPlayback();
TAVU_API int Tavu_Client_PasuePlayback(int nWndNo);
TAVU_API int Tavu_Client_FastPlayback(int nWndNo);
TAVU_API int Tavu_Client_SlowPlayback(int nWndNo);
TAVU_API int Tavu_Client_SeekPlayback(int nWndNo, unsigned long nTime);
TAVU_API int Tavu_Client_GetPlaybackStatus(int nWndNo, int* pStatus);
TAVU_API int Tavu_Client_PlaybackNextFrame(int nWndNo);
TAVU_API int Tavu_Client_PlaybackPreFrame(int nWndNo);
TAVU_API int Tavu_Client_GetPlayStatus(int nWndNo, int* pStatus);
TAVU_API int Tavu_Client_GetPlaySpeed(int nWndNo);

// Downloads; progress arrives through the message callback and fn.
TAVU_API int Tavu_Client_StartDownloadRecordFile(tagTavu_RecordInfo* pInfo, fTavuPlayEndCallBack fn, void* pUser);
TAVU_API int Tavu_Client_DownloadByTime(tagTavu_TimeRecordInfo* pInfo, fTavuPlayEndCallBack fn, void* pUser);
TAVU_API int Tavu_Client_StopDownloadRecordFile(int nDownloadID);
TAVU_API int Tavu_Client_StopDownloadRecordByTime(int nDownloadID);
TAVU_API int Tavu_Client_SetDownloadPath(const char* szPath);
TAVU_API int Tavu_Client_GetDownloadPath(char* szBuffer, int nSize);
TAVU_API int Tavu_Client_AlarmRecordPath(char* szPath, int bSet);

// Local recording settings and record plans
TAVU_API int Tavu_Client_GetRecordSettings(RecordSettings* pSettings);
TAVU_API int Tavu_Client_SetRecordSettings(RecordSettings* pSettings);
TAVU_API int Tavu_Client_AddRecordPlanDevice(tagTavu_RecordPlanDevice device);
TAVU_API int Tavu_Client_GetAllRecordPlanDevices(tagTavu_RecordPlanDevice* pArray, int nCapacity);
TAVU_API int Tavu_Client_AddRecordPlanTime(tagTavu_RecordPlanTime* pPlan);
TAVU_API void Tavu_Client_RemoveRecordPlanTime(long lDeviceID, int nChannel);
TAVU_API int Tavu_Client_GetRecordPlanTimeByIDandChannel(tagTavu_RecordPlanTime* pPlan, long lDeviceID, int nChannel);

// Alarms
TAVU_API int Tavu_Client_GetDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings);
TAVU_API int Tavu_Client_SetDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings);
TAVU_API int Tavu_Client_SetAlarmSettings(int nValue, AlarmSettings* pSettings);
TAVU_API int Tavu_Client_GetAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig);
TAVU_API int Tavu_Client_SetAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig);
TAVU_API int Tavu_Client_StartDevAlarmRecord(long lDeviceID, int nChannel, int nValue, time_t tBegin, time_t tEnd,
                                             int nFlag);
TAVU_API int Tavu_Client_StopDevAlarmRecord(long lDeviceID, int nChannel, int nValue, int nFlag);
TAVU_API int Tavu_Client_StartAlarmRecord(long lDeviceID, int nChannel, int nValue, time_t tBegin, time_t tEnd);
TAVU_API int Tavu_Client_StopAlarmRecord(long lDeviceID, int nChannel, int nValue);

// Device configuration: records of a fixed size per command, channel -1 for the whole device.
// Asynchronous get and set answer through the message callback (Tavu_Msg_Config).
TAVU_API int Tavu_Client_GetDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize,
                                         int nFlag);
TAVU_API int Tavu_Client_SetDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize);
TAVU_API int Tavu_Client_GetDeviceConfig_V2(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize,
                                            int nFlag);
TAVU_API int Tavu_Client_SetDeviceConfig_V2(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize);
TAVU_API int Tavu_Client_GetDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer,
                                                   int nValue1, int nValue2, char* szText);
TAVU_API int Tavu_Client_SetDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer,
                                                   int nValue1, int nValue2, char* szText);
TAVU_API int Tavu_Client_GetDeviceEncodeConfigBitRateValue(long lDeviceID, int nChannel, char* pConfig,
                                                           int nValue1, int nValue2, int* pResult);
TAVU_API int Tavu_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(long lDeviceID, int nChannel,
                                                                         char* pConfig, int nValue1,
                                                                         char* pOldConfig, int nValue2,
                                                                         int* pResult);
TAVU_API int Tavu_Client_SearchWifiDevices(long lDeviceID, int nChannel, char* pBuffer);

} // extern "C"

// Calls that take the toolkit's text objects.
TAVU_API int Tavu_Client_GetLanDeviceInfo(const QString& strKey, Tavu_LanDeviceInfo* pInfo);
TAVU_API int Tavu_Client_ExportDevicesDB(const QString& strPath);
TAVU_API int Tavu_Client_ImportDevicesDB(const QString& strPath);
TAVU_API int Tavu_Client_QueryDeviceLogInfo(const QString& strDevice, int nValue, int nType, time_t tFrom,
                                            time_t tTo, int nPage);
TAVU_API int Tavu_Client_ExportDeviceLogInfo(const QString& strDevice, int nValue, int nType, time_t tFrom,
                                             time_t tTo, fTavuDevLogExportCallBack fn, void* pUser);
TAVU_API int Tavu_Client_ClearDevLog(const QString& strDevice);
TAVU_API int Tavu_Client_ChangedRecordFormatFromH264ToAVI(const QString& strSource, const QString& strTarget,
                                                          int nValue);
