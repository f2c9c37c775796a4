#include "devicerights.h"

#include "accounts.h"
#include "deviceaccounts.h"

#include <QByteArrayList>

namespace tavusim {

const char kRebootRight[] = "ShutDown";
const char kUpgradeRight[] = "SysUpgrade";

namespace {

// Each right names what a device's users may change; the configuration pages ask for the right of
// their group of the configuration panel: "General Config" (system, overlay, camera parameters and
// picture colours, PTZ, serial ports) GeneralConfig, its network pages NetConfig, its encode pages
// EncodeConfig; "Alarm Config" AlarmConfig; the disks StorageManager, recording and snapshots
// RecordConfig; among the system tools the digital channels, their mode and the AI box's sources
// DigitalManager, the accounts Account, a restore (or an import, which replaces the configuration
// alike) DefaultConfig, automatic maintenance AutoMaintain. What the device keeps of its logs (their
// storage, the lost-connection history) asks for DelLog.
const char kGeneral[] = "GeneralConfig";
const char kNetwork[] = "NetConfig";
const char kEncode[] = "EncodeConfig";
const char kAlarm[] = "AlarmConfig";
const char kStorage[] = "StorageManager";
const char kRecord[] = "RecordConfig";
const char kDigital[] = "DigitalManager";
const char kAccount[] = "Account";
const char kDefault[] = "DefaultConfig";
const char kMaintain[] = "AutoMaintain";
const char kLogs[] = "DelLog";
const char kAnyUser[] = "";

// The administrator group every device starts with.
const char kAdministrators[] = "admin";

struct SaveRight {
    int nCommand;
    const char* szRight;
};

// Every configuration command the client saves.
const SaveRight kSaveRights[] = {
    {Tavu_Cfg_NetCommon, kNetwork},
    {Tavu_Cfg_NetDAS, kNetwork},
    {Tavu_Cfg_NetCloud, kNetwork},
    {Tavu_Cfg_NetEmail, kNetwork},
    {Tavu_Cfg_NetEmailTest, kNetwork},
    {Tavu_Cfg_NetFtp, kNetwork},
    {Tavu_Cfg_NetDDNS, kNetwork},
    {Tavu_Cfg_NetDDNSRegister, kNetwork},
    {Tavu_Cfg_NetPPPoE, kNetwork},
    {Tavu_Cfg_NetRTSP, kNetwork},
    {Tavu_Cfg_NetIPFilter, kNetwork},
    {Tavu_Cfg_NetNTP, kNetwork},
    {Tavu_Cfg_NetARSP, kNetwork},
    {Tavu_Cfg_NetMobileData, kNetwork},
    {Tavu_Cfg_NetMobileMonitor, kNetwork},
    {Tavu_Cfg_NetUPnP, kNetwork},
    {Tavu_Cfg_NetWifi, kNetwork},
    {Tavu_Cfg_NetAlarmCenter, kNetwork},
    {Tavu_Cfg_NetPMS, kNetwork},
    {Tavu_Cfg_NetPMSClearPhone, kNetwork},
    {Tavu_Cfg_NetPhone, kNetwork},
    {Tavu_Cfg_NetPhoneMultiMsg, kNetwork},
    {Tavu_Cfg_NetDomainServer, kNetwork},
    {Tavu_Cfg_NetFarsight, kNetwork},
    {Tavu_Cfg_NetKeyBoard, kNetwork},
    {Tavu_Cfg_NetLocalSDKPlatform, kNetwork},
    {Tavu_Cfg_NetSPVMN, kNetwork},
    {Tavu_Cfg_NetVPN, kNetwork},
    {Tavu_Cfg_NetIPv6, kNetwork},
    {Tavu_Cfg_Storage, kStorage}, // a disk operation: format, partition, set a disk's type, recover
    {Tavu_Cfg_Record, kRecord},
    {Tavu_Cfg_Snap, kRecord},
    {Tavu_Cfg_SystemGeneral, kGeneral},
    {Tavu_Cfg_RestoreDefault, kDefault}, // by category or the factory state
    {Tavu_Cfg_Encode, kEncode},
    {Tavu_Cfg_ChannelTitle, kGeneral},
    {Tavu_Cfg_EncodeSnap, kEncode},
    {Tavu_Cfg_PTZ, kGeneral},
    {Tavu_Cfg_CameraParam, kGeneral},
    {Tavu_Cfg_Exception, kAlarm},
    {Tavu_Cfg_MotionDetect, kAlarm},
    {Tavu_Cfg_BlindDetect, kAlarm},
    {Tavu_Cfg_VideoLoss, kAlarm},
    {Tavu_Cfg_AlarmInput, kAlarm},
    {Tavu_Cfg_AlarmOutput, kAlarm},
    {Tavu_Cfg_UserManager, nullptr}, // the whole accounts record
    {55, kAccount},                  // add a user
    {56, kAccount},                  // add a group
    {57, kAccount},                  // modify a user
    {58, kAccount},                  // modify a group
    {59, kAccount},                  // modify a password
    {60, kAccount},                  // delete a user
    {61, kAccount},                  // delete a group
    {Tavu_Cfg_UserInfo, nullptr},    // the whole accounts record
    {Tavu_Cfg_DigitalChannels, kDigital},
    {Tavu_Cfg_RemoteModifyIP, kDigital}, // a camera's address, through the recorder
    {Tavu_Cfg_UART, kGeneral},
    {Tavu_Cfg_AutoMaintain, kMaintain},
    {Tavu_Cfg_ExportImportConfig, kDefault}, // an import
    {Tavu_Cfg_ChannelMode, kDigital},
    {Tavu_Cfg_PlateDetect, kAlarm},
    {Tavu_Cfg_BlurDetect, kAlarm},
    {Tavu_Cfg_FaceAlarm, kAlarm},
    {Tavu_Cfg_UserGroup, kAccount}, // the security questions
    {Tavu_Cfg_VideoAnalyse, kAlarm},
    {Tavu_Cfg_NetSerialTrans, kNetwork},
    {Tavu_Cfg_SnapSchedule, kRecord},
    {Tavu_Cfg_SmartAlert, kAlarm},
    {Tavu_Cfg_HumanDetect, kAlarm},
    {Tavu_Cfg_LogStorage, kLogs},
    {Tavu_Cfg_AlarmOutManual, kAlarm},
    {Tavu_Cfg_FaceDetect, kAlarm},
    {Tavu_Cfg_CarParking, kAlarm},
    {Tavu_Cfg_NetFtpTest, kNetwork},
    {Tavu_Cfg_CameraDebugText, kGeneral},
    {Tavu_Cfg_CameraDebugSave, kGeneral},
    {Tavu_Cfg_LostConnectLog, kLogs},
    {Tavu_Cfg_LostConnectReset, kLogs},
    {Tavu_Cfg_PingAddress, kNetwork},
    {Tavu_Cfg_UploadPing, kAnyUser},    // the stop of a data stream
    {Tavu_Cfg_UploadNetflow, kAnyUser}, // the same
    {Tavu_Cfg_VideoColor, kGeneral},
    {Tavu_Cfg_ImportConfig, kDefault},
    {Tavu_Cfg_Json, kDigital}, // the AI box's sources
};

} // namespace

const char* configSaveRight(int nCommand)
{
    for (const SaveRight& row : kSaveRights)
        if (row.nCommand == nCommand)
            return row.szRight;
    return nullptr;
}

int deviceRightResult(const DeviceState& device, const char* szRight)
{
    if (szRight && !*szRight)
        return Tavu_Result_Success;
    QByteArray group;
    QByteArrayList rights;
    if (!accountUserRights(deviceAccounts(device), device.loginUser, &group, &rights))
        return Tavu_Result_Success; // an account the record does not hold: the device's administrator
    const bool allowed = szRight ? rights.contains(QByteArray(szRight)) : group == kAdministrators;
    return allowed ? int(Tavu_Result_Success) : int(Tavu_Result_NoPower);
}

int configSaveRightResult(const DeviceState& device, int nCommand, int nResult)
{
    if (nResult <= 0 && nResult != Tavu_Result_NeedReboot)
        return nResult;
    return deviceRightResult(device, configSaveRight(nCommand)) > 0 ? nResult : int(Tavu_Result_NoPower);
}

int deviceActionRight(long lDeviceID, const char* szRight)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    return deviceRightResult(device, szRight);
}

} // namespace tavusim
