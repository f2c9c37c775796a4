/*
 * Answers size and text questions about configuration types from one constant table. find() is the
 * single lookup; the size and text methods go through it and turn a missing row into 0 or an empty
 * string, so callers need no null check there. The table keeps the kind texts in their source
 * language, and they are translated at each call, which lets a translator installed later take
 * effect. The read text of the encode type is the exception: it is composed from the channel
 * number before the table is consulted. Nothing here changes after start-up, so there is no order
 * of calls to keep.
 */
#include "deviceconfig/frame/cconfigtypes.h"

#include "TavuClient.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Record sizes written as numbers belong to records the library header does not describe yet; the
// page that adds a record replaces its number with sizeof.
const ConfigTypeInfo kTypes[] = {
    {Tavu_Cfg_Ability, int(sizeof(tagTavu_DeviceAbility)), int(sizeof(tagTavu_DeviceAbility)), nullptr, nullptr},
    {Tavu_Cfg_SystemInfo, int(sizeof(Tavu_SystemInfo)), int(sizeof(Tavu_SystemInfo)), nullptr, nullptr},
    {Tavu_Cfg_NetCommon, int(sizeof(tagTavu_NetCommonConfig)), int(sizeof(tagTavu_NetCommonConfig)),
     QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP"), QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP")},
    {Tavu_Cfg_NetDAS, int(sizeof(tagTavu_NetDASConfig)), int(sizeof(tagTavu_NetDASConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "DAS"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "DAS")},
    {Tavu_Cfg_NetCloud, int(sizeof(tagTavu_NetCloudConfig)), int(sizeof(tagTavu_NetCloudConfig)),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud"), QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud")},
    {Tavu_Cfg_NetEmail, int(sizeof(tagTavu_NetEmailConfig)), int(sizeof(tagTavu_NetEmailConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "Email"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Email")},
    {Tavu_Cfg_NetFtp, int(sizeof(tagTavu_NetFTPConfig)), int(sizeof(tagTavu_NetFTPConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "FTP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "FTP")},
    {Tavu_Cfg_NetDDNS, 2048, 2048, QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS")},
    {Tavu_Cfg_NetPPPoE, int(sizeof(tagTavu_NetPPPoEConfig)), int(sizeof(tagTavu_NetPPPoEConfig)),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE"), QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE")},
    {Tavu_Cfg_NetRTSP, int(sizeof(tagTavu_NetCommonConfig)), int(sizeof(tagTavu_NetCommonConfig)),
     QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP"), QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP")},
    {Tavu_Cfg_NetIPFilter, int(sizeof(tagTavu_NetIPFiliterConfig)), int(sizeof(tagTavu_NetIPFiliterConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetNTP, int(sizeof(tagTavu_NetNTPConfig)), int(sizeof(tagTavu_NetNTPConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetARSP, int(sizeof(tagTavu_NetARSPConfig)), int(sizeof(tagTavu_NetARSPConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetMobileData, int(sizeof(tagTavu_Net3GConfig)), int(sizeof(tagTavu_Net3GConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetMobileMonitor, int(sizeof(tagTavu_NetMobileConfig)), int(sizeof(tagTavu_NetMobileConfig)), nullptr,
     nullptr},
    {Tavu_Cfg_NetUPnP, int(sizeof(tagTavu_NetUPNPConfig)), int(sizeof(tagTavu_NetUPNPConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetWifi, int(sizeof(tagTavu_NetWifiConfig)), int(sizeof(tagTavu_NetWifiConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetWifiSearch, int(sizeof(tagTavu_NetWifiDeviceAll)), int(sizeof(tagTavu_NetWifiDeviceAll)), nullptr,
     nullptr},
    {Tavu_Cfg_NetAlarmCenter, int(sizeof(tagTavu_NetAlarmCenterConfig)), int(sizeof(tagTavu_NetAlarmCenterConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetPMS, int(sizeof(tagTavu_NetPMSConfig)), int(sizeof(tagTavu_NetPMSConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetPhone, int(sizeof(tagTavu_NetPhoneConfig)), int(sizeof(tagTavu_NetPhoneConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetPhoneMultiMsg, int(sizeof(tagTavu_NetPhoneMultiMsgConfig)), int(sizeof(tagTavu_NetPhoneMultiMsgConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetDomainServer, int(sizeof(tagTavu_NetDomainServerConfig)), int(sizeof(tagTavu_NetDomainServerConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetFarsight, int(sizeof(tagTavu_NetFarsightConfig)), int(sizeof(tagTavu_NetFarsightConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetKeyBoard, int(sizeof(tagTavu_NetKeyBoardConfig)), int(sizeof(tagTavu_NetKeyBoardConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetLocalSDKPlatform, int(sizeof(tagTavu_NetLocalSDKPlatformConfig)), int(sizeof(tagTavu_NetLocalSDKPlatformConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetSPVMN, int(sizeof(tagTavu_NetSPVMNConfig)), int(sizeof(tagTavu_NetSPVMNConfig)), nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "SPVMN")},
    {Tavu_Cfg_NetVPN, int(sizeof(tagTavu_NetVPNConfig)), int(sizeof(tagTavu_NetVPNConfig)), nullptr, nullptr},
    {Tavu_Cfg_NetIPv6, int(sizeof(tagTavu_NetIPv6Config)), int(sizeof(tagTavu_NetIPv6Config)), nullptr, nullptr},
    {Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo)), int(sizeof(tagTavu_StorageInfo)), nullptr, nullptr},
    {Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)), int(sizeof(tagTavu_RecordConfig)), nullptr,
     QT_TRANSLATE_NOOP("CConfigPageBase", "Record Config")},
    {Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig)), int(sizeof(tagTavu_SnapConfig)), nullptr, nullptr},
    {Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig)), int(sizeof(tagTavu_SystemConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "System"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "System")},
    {Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)), int(sizeof(tagTavu_ResumeDefault)), nullptr, nullptr},
    {Tavu_Cfg_Encode, 3917164, 3917164, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Encode")},
    {Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)), 1413520, nullptr, nullptr},
    {Tavu_Cfg_EncodeSnap, 3917164, 3917164, nullptr, nullptr},
    {Tavu_Cfg_PTZ, int(sizeof(tagTavu_PTZConfigAll)), int(sizeof(tagTavu_PTZConfigAll)), QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ")},
    {Tavu_Cfg_CameraParam, 90872, 90872, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera")},
    {Tavu_Cfg_Exception, int(sizeof(tagTavu_ExceptionConfig)), int(sizeof(tagTavu_ExceptionConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "Exception"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Exception")},
    {Tavu_Cfg_MotionDetect, int(sizeof(tagTavu_MotionDetectConfig)), int(sizeof(tagTavu_MotionDetectConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect")},
    {Tavu_Cfg_BlindDetect, int(sizeof(tagTavu_BlindDetectConfig)), int(sizeof(tagTavu_BlindDetectConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking")},
    {Tavu_Cfg_VideoLoss, int(sizeof(tagTavu_VideoLossConfig)), int(sizeof(tagTavu_VideoLossConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect")},
    {Tavu_Cfg_AlarmInput, int(sizeof(tagTavu_AlarmInConfig)), int(sizeof(tagTavu_AlarmInConfig)), nullptr, nullptr},
    {Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig)), int(sizeof(tagTavu_AlarmOutConfig)), nullptr,
     nullptr},
    {Tavu_Cfg_UserManager, int(sizeof(tagTavu_UserManageInfo)), int(sizeof(tagTavu_UserManageInfo)), QT_TRANSLATE_NOOP("CConfigPageBase", "User Manager"), nullptr},
    {Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo)), int(sizeof(tagTavu_UserManageInfo)), nullptr, nullptr},
    {Tavu_Cfg_DigitalChannels, int(sizeof(tagTavu_NetDecorderConfigAll_V3)),
     int(sizeof(tagTavu_NetDecorderConfigAll_V3)), nullptr, nullptr},
    {Tavu_Cfg_RemoteChannelAbility, int(sizeof(tagTavu_RemoteChannelAbility)),
     int(sizeof(tagTavu_RemoteChannelAbility)), nullptr, nullptr},
    {Tavu_Cfg_UART, int(sizeof(tagTavu_UartConfig)), int(sizeof(tagTavu_UartConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "UART"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "UART")},
    {Tavu_Cfg_AutoMaintain, int(sizeof(tagTavu_AutoMaintainConfig)), int(sizeof(tagTavu_AutoMaintainConfig)), QT_TRANSLATE_NOOP("CConfigPageBase", "Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintain")},
    {Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)), int(sizeof(tagTavu_ConfigFileBlock)), QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config")},
    {Tavu_Cfg_DigitalChannelStatus, int(sizeof(tagTavu_NetDecorderChnStatusAll)),
     int(sizeof(tagTavu_NetDecorderChnStatusAll)), nullptr, nullptr},
    {Tavu_Cfg_ChannelMode, int(sizeof(tagTavu_ChannelModeInfo)), 0, nullptr, nullptr},
    {Tavu_Cfg_PlateDetect, int(sizeof(tagTavu_PlateDetectAlarmCfg)), int(sizeof(tagTavu_PlateDetectAlarmCfg)), nullptr, nullptr},
    {Tavu_Cfg_BlurDetect, int(sizeof(tagTavu_BlurCheckAlarmCfg)), int(sizeof(tagTavu_BlurCheckAlarmCfg)), nullptr, nullptr},
    {Tavu_Cfg_FaceAlarm, int(sizeof(tagTavu_FaceDetectAlarmCfg)), int(sizeof(tagTavu_FaceDetectAlarmCfg)), nullptr, nullptr},
    {Tavu_Cfg_UserGroup, int(sizeof(tagTavu_SafeQuestionInfo)), 0, nullptr, nullptr},
    {Tavu_Cfg_VideoAnalyse, int(sizeof(tagTavu_VideoAnalyseCfg)), int(sizeof(tagTavu_VideoAnalyseCfg)), QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse")},
    {Tavu_Cfg_NetSerialTrans, int(sizeof(tagTavu_NetSerialTransConfig)), 0, nullptr, nullptr},
    {Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)), int(sizeof(tagTavu_SnapSchedule)), nullptr, nullptr},
    {Tavu_Cfg_SmartAlert, int(sizeof(tagTavu_DVRHumanDetectAll)), int(sizeof(tagTavu_DVRHumanDetectAll)), nullptr, nullptr},
    {Tavu_Cfg_HumanDetect, 0, 0, QT_TRANSLATE_NOOP("CConfigPageBase", "Human Motion Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Human Motion Detect")},
    {Tavu_Cfg_FaceDetect, int(sizeof(tagTavu_FaceMotionDetectCfg)), 0, QT_TRANSLATE_NOOP("CConfigPageBase", "Face Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Face Detect")},
    {Tavu_Cfg_CarParking, int(sizeof(tagTavu_ParkingLotDetectCfg)), 0, nullptr, nullptr},
    {Tavu_Cfg_LostConnectLog, int(sizeof(tagTavu_LostConetLogInfoAll)), 0, nullptr, nullptr},
    {Tavu_Cfg_VideoColor, int(sizeof(tagTavu_VideoColorConfig)), 0, nullptr, nullptr},
    {Tavu_Cfg_ExportConfig, 0, 0, QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config"), nullptr},
    {Tavu_Cfg_ImportConfig, 0, 0, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config")},
    {Tavu_Cfg_LogStorage, int(sizeof(Tavu_LogStorage)), int(sizeof(Tavu_LogStorage)), nullptr, nullptr},
};

// Translates a text taken from the table. The context must stay the same as the one in the table's
// QT_TRANSLATE_NOOP marks, or the lookup misses the catalogue entry and the source text comes back
// unchanged.
QString translated(const char* text)
{
    // A null text means the row has no wording for this case; it becomes an empty string, which
    // callers can test with isEmpty().
    return text ? QCoreApplication::translate("CConfigPageBase", text) : QString();
}

} // namespace

// Together with end() this gives a half-open range over the rows in table order, usable with
// ordinary pointer loops and standard algorithms. The pointers refer to the static array itself,
// so they stay valid for the whole run and must not be freed.
const ConfigTypeInfo* CConfigTypes::begin()
{
    return std::begin(kTypes);
}

// Points one past the last row and must not be dereferenced. It is derived from the array's own
// bounds, so a row added to the table is covered without changing a count.
const ConfigTypeInfo* CConfigTypes::end()
{
    return std::end(kTypes);
}

// Scans the rows from the top and returns the first match, so a second row with the same type
// would never be reached. The cost grows with the table length, which is small enough for a lookup
// per answer or toast.
const ConfigTypeInfo* CConfigTypes::find(int nType)
{
    // Iterating by reference matters: the address returned below has to be that of the table row,
    // not of a loop copy that ends with the iteration.
    for (const ConfigTypeInfo& row : kTypes) {
        if (row.nType == nType)
            return &row;
    }
    // Callers that use the row directly must handle this null; the size and text methods below
    // already do.
    return nullptr;
}

// Gives 0 both for a type without a row and for a row whose size is 0, such as
// Tavu_Cfg_HumanDetect. A caller that must tell the two apart has to use find(). For
// Tavu_Cfg_NetDDNS the result is 2048.
int CConfigTypes::recordSize(int nType)
{
    const ConfigTypeInfo* row = find(nType);
    return row ? row->nRecordSize : 0;
}

// Keep this apart from recordSize(): Tavu_Cfg_ChannelTitle takes its record size from sizeof but
// requires an answer of 1413520 bytes, and Tavu_Cfg_ChannelMode has a record size but an answer
// length of 0. That 0 means no length check, and an unknown type gives the same value, so it must
// not be read as "expect an empty answer".
int CConfigTypes::answerLength(int nType)
{
    const ConfigTypeInfo* row = find(nType);
    return row ? row->nAnswerLength : 0;
}

// The channel matters for Tavu_Cfg_Encode alone; every other type ignores it and takes its text
// from the table. Some rows have a save text but no read text, for instance Tavu_Cfg_Record, and
// give an empty string here.
QString CConfigTypes::readKindText(int nType, int nChannel)
{
    // This has to come before the table lookup, because the encode row's read text is null and
    // would yield an empty string.
    if (nType == Tavu_Cfg_Encode) {
        // Channels count from 0 but are shown from 1, so channel 2 becomes 3. A negative channel,
        // as in a binding to the whole device, is shown as 1.
        const int shown = nChannel < 0 ? 1 : nChannel + 1;
        // The number is %1 and the word for channel is %2, so channel 2 reads "Channel 3 Encode"
        // when untranslated. Passing the three strings in one arg() call replaces them in a single
        // pass, so a percent mark inside a translation is not taken for another placeholder.
        return QStringLiteral("%2 %1 %3")
            .arg(QString::number(shown), QCoreApplication::translate("CConfigPageBase", "Channel"),
                 QCoreApplication::translate("CConfigPageBase", "Encode"));
    }
    const ConfigTypeInfo* row = find(nType);
    return row ? translated(row->read) : QString();
}

// Takes no channel, so the encode type gives its plain table text here. The save text can differ
// from the read text of the same row: Tavu_Cfg_AutoMaintain reads as "Config" but saves as "Auto
// Maintain".
QString CConfigTypes::saveKindText(int nType)
{
    const ConfigTypeInfo* row = find(nType);
    // Empty both for an unknown type and for a row with no save text, such as
    // Tavu_Cfg_UserManager, which has a read text only.
    return row ? translated(row->save) : QString();
}
