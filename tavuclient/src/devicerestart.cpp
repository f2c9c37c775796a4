#include "devicerestart.h"

#include "configdefaults.h"
#include "configfile.h"
#include "configstore.h"
#include "deviceaccounts.h"
#include "netdiag.h"
#include "recordhistory.h"
#include "simcore.h"
#include "site.h"

#include <initializer_list>
#include <vector>

namespace tavusim {

namespace {

// The restore record (command 40): bytes 0 to 2 say which categories the device can restore at
// all, bytes 3 to 12 ask for one category each, byte 13 for the factory state.
constexpr int kRestoreSize = int(sizeof(tagTavu_ResumeDefault));
constexpr int kFactoryByte = 13;

// What a category covers: the records of the configuration pages it names, beside the named
// configurations (the AI box's), the settings by function and the device's accounts where said.
enum RestoreExtra { NoExtra = 0, NamedConfigs = 1, PlateFunctions = 2, ScreenSplit = 4, DeviceAccounts = 8 };

struct RestoreCategory {
    int nByte;     // the byte of the restore record that asks for it
    int nAbility;  // the byte that says the device can restore it (-1: every device can)
    std::initializer_list<int> commands;
    int extras;
};

// Each category covers the pages of its name: "General Config" the pages of the function panel's
// group of that name that no other category names (system settings, PTZ, serial ports); "Network
// Config" the network basics (TCP/IP with its RTSP ports, IPv6), "Network Service" every other tab
// of the network page; "Alarm Config" the pages of the alarm group and the intelligent alarms with
// the plate camera settings; "Record Config" the recording and snapshot pages of the storage group
// (not the disks); "Common Config" the settings pages of the system tool group (digital channels,
// channel mode, automatic maintenance, the AI box); "Display Config" the overlay page (channel names
// and titles, OSD, output) and a decoder's screen split; "Camera Parameter" the camera parameters
// and the picture colours; "User Manager" the device's accounts and security questions.
const RestoreCategory kRestoreCategories[] = {
    {3, -1, {Tavu_Cfg_SystemGeneral, Tavu_Cfg_PTZ, Tavu_Cfg_UART}, NoExtra},
    {4, 2, {Tavu_Cfg_Encode, Tavu_Cfg_EncodeSnap}, NoExtra},
    {5, -1, {Tavu_Cfg_Record, Tavu_Cfg_Snap, Tavu_Cfg_SnapSchedule}, NoExtra},
    {6, -1, {Tavu_Cfg_NetDAS, Tavu_Cfg_NetCloud, Tavu_Cfg_NetEmail, Tavu_Cfg_NetFtp, Tavu_Cfg_NetDDNS,
             Tavu_Cfg_NetDDNSStatus, Tavu_Cfg_NetPPPoE, Tavu_Cfg_NetIPFilter, Tavu_Cfg_NetNTP, Tavu_Cfg_NetARSP,
             Tavu_Cfg_NetMobileData, Tavu_Cfg_NetMobileMonitor, Tavu_Cfg_NetUPnP, Tavu_Cfg_NetWifi,
             Tavu_Cfg_NetAlarmCenter, Tavu_Cfg_NetPMS, Tavu_Cfg_NetPhone, Tavu_Cfg_NetPhoneMultiMsg,
             Tavu_Cfg_NetDomainServer, Tavu_Cfg_NetFarsight, Tavu_Cfg_NetKeyBoard, Tavu_Cfg_NetLocalSDKPlatform,
             Tavu_Cfg_NetSPVMN, Tavu_Cfg_NetVPN, Tavu_Cfg_NetSerialTrans},
     NoExtra},
    {7, -1, {Tavu_Cfg_NetCommon, Tavu_Cfg_NetIPv6}, NoExtra},
    {8, -1, {Tavu_Cfg_Exception, Tavu_Cfg_MotionDetect, Tavu_Cfg_BlindDetect, Tavu_Cfg_VideoLoss,
             Tavu_Cfg_AlarmInput, Tavu_Cfg_AlarmOutput, Tavu_Cfg_PlateDetect, Tavu_Cfg_BlurDetect,
             Tavu_Cfg_FaceAlarm, Tavu_Cfg_VideoAnalyse, Tavu_Cfg_SmartAlert, Tavu_Cfg_HumanDetect,
             Tavu_Cfg_FaceDetect, Tavu_Cfg_CarParking},
     PlateFunctions},
    {9, 0, {Tavu_Cfg_DigitalChannels, Tavu_Cfg_ChannelMode, Tavu_Cfg_AutoMaintain}, NamedConfigs},
    {10, -1, {Tavu_Cfg_UserGroup}, DeviceAccounts},
    {11, -1, {Tavu_Cfg_ChannelTitle}, ScreenSplit},
    {12, 1, {Tavu_Cfg_CameraParam, Tavu_Cfg_VideoColor}, NoExtra},
};

// The decoder's screen split among the settings by function; the others are a plate camera's.
constexpr int kScreenSplitFunction = 13;

bool restoreAsked(const QByteArray& record, int nByte)
{
    return nByte < record.size() && (record.at(nByte) & 1) != 0;
}

void forgetRowsOfDevice(const char* sql, long lDeviceID)
{
    Statement(Core::instance().db(), sql).bind(1, lDeviceID).exec();
}

void forgetAccountsOf(long lDeviceID)
{
    SiteDevice site;
    if (siteDeviceOf(lDeviceID, &site))
        forgetSiteAccounts(site);
}

// The categories asked for answer their defaults; the factory state forgets everything the device
// keeps. The request is done with then.
void restoreAskedDefaults(const DeviceState& device)
{
    const long id = device.lDeviceID;
    if (!storeHas(id, Tavu_Cfg_RestoreDefault))
        return;
    const QByteArray request = configLoadRecord(device, -1, Tavu_Cfg_RestoreDefault, kRestoreSize);
    const QByteArray abilities = configDefaultRecord(device, -1, Tavu_Cfg_RestoreDefault, kRestoreSize);
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    if (restoreAsked(request, kFactoryByte)) {
        storeForgetDevice(id);
        forgetRowsOfDevice("DELETE FROM config_json WHERE device = ?1", id);
        forgetRowsOfDevice("DELETE FROM config_functions WHERE device = ?1", id);
        forgetRowsOfDevice("DELETE FROM plate_lists WHERE device = ?1", id);
        forgetAccountsOf(id);
        return;
    }
    for (const RestoreCategory& category : kRestoreCategories) {
        const bool able = category.nAbility < 0 || restoreAsked(abilities, category.nAbility);
        if (!able || !restoreAsked(request, category.nByte))
            continue;
        for (int command : category.commands)
            storeForget(id, command);
        if (category.extras & NamedConfigs)
            forgetRowsOfDevice("DELETE FROM config_json WHERE device = ?1", id);
        if (category.extras & PlateFunctions)
            Statement(Core::instance().db(), "DELETE FROM config_functions WHERE device = ?1 AND function != ?2")
                .bind(1, id)
                .bind(2, kScreenSplitFunction)
                .exec();
        if (category.extras & ScreenSplit)
            Statement(Core::instance().db(), "DELETE FROM config_functions WHERE device = ?1 AND function = ?2")
                .bind(1, id)
                .bind(2, kScreenSplitFunction)
                .exec();
        if (category.extras & DeviceAccounts)
            forgetAccountsOf(id);
    }
    storeForget(id, Tavu_Cfg_RestoreDefault);
}

} // namespace

void deviceRestarting(long lDeviceID)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return;
    // The record settings in effect until now: a restore or an import that changes them starts a new
    // span of the channels' recording history.
    const int recordSize = int(sizeof(tagTavu_RecordConfig));
    std::vector<QByteArray> recordBefore;
    for (int c = 0; c < deviceChannelCount(device); ++c)
        recordBefore.push_back(configLoadRecord(device, c, Tavu_Cfg_Record, recordSize));
    restoreAskedDefaults(device);
    applyImportedConfig(device);
    for (int c = 0; c < int(recordBefore.size()); ++c)
        noteReplacedRecordSettings(device, c, recordBefore[size_t(c)],
                                   configLoadRecord(device, c, Tavu_Cfg_Record, recordSize));
    configRecordsChanged(lDeviceID);
}

} // namespace tavusim
