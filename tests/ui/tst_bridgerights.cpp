#include "livefields.h"
#include "testregistry.h"

#include "clientsite.h"

#include "core/cappfolder.h"
#include "core/cconfigreads.h"
#include "core/cconfigsecrets.h"
#include "core/cdevicelisting.h"
#include "core/cdevicepasswords.h"
#include "core/cseams.h"
#include "core/cgloballogic.h"
#include "core/crightstable.h"
#include "core/csecretfields.h"
#include "deviceconfig/channels/caibox.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "devicemanager/cadddevicedialog.h"

#include "TavuTestControl.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSemaphore>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QVariant>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

// One operator action run through the bridge, and the library function that does its work.
struct RightsCase {
    const char* name;
    CRightsTable::Action action;
    const char* libraryCall;
    std::function<void(CGlobalLogic*, long)> run; // the bridge and a device of the site
};

// Library calls that only read, and may run before the bridge refuses.
const QSet<QString> kReadOnlyCalls{"Tavu_Client_GetUserPower", "Tavu_Client_GetLoginedUser", "Tavu_Client_isRecording",
                                   "Tavu_Client_GetDeviceInfo"};

char* buffer()
{
    static std::vector<char> bytes(4096, 0);
    std::fill(bytes.begin(), bytes.end(), 0);
    return bytes.data();
}

// A configuration file block, as the export and import send it.
char* fileBlock()
{
    static std::vector<char> bytes(sizeof(tagTavu_ConfigFileBlock), 0);
    std::fill(bytes.begin(), bytes.end(), 0);
    return bytes.data();
}
constexpr int kFileBlock = int(sizeof(tagTavu_ConfigFileBlock));

// The callback of a data stream a row starts; the rows look only at whether the start got through.
void ignoreStreamData(long, long, char*, unsigned long, unsigned long) {}

// A device data stream's record as the net detect pages write it: a start names the page's
// callback and the page, a stop neither.
tagTavu_UploadDataRecord streamRecord(const char* szName, bool bStart)
{
    tagTavu_UploadDataRecord record;
    std::memset(&record, 0, sizeof record);
    record.nUploadType = 8;
    std::strncpy(record.szUploadName, szName, sizeof record.szUploadName - 1);
    if (bStart) {
        record.pfnCallBack = &ignoreStreamData;
        record.pUser = 1;
    }
    return record;
}

// Starts a data stream as its page does; a stream that started is stopped again at once.
void startStream(CGlobalLogic* bridge, long device, int nCommand, const char* szName, bool bSync)
{
    tagTavu_UploadDataRecord record = streamRecord(szName, true);
    char* data = reinterpret_cast<char*>(&record);
    const int started = bSync ? bridge->getDeviceConfig_By_Sync(device, -1, nCommand, data, int(sizeof record), -1)
                              : bridge->getDeviceConfig(device, -1, nCommand, data, int(sizeof record), -1);
    if (started <= 0)
        return;
    tagTavu_UploadDataRecord stop = streamRecord(szName, false);
    bridge->saveDeviceConfig(device, -1, nCommand, reinterpret_cast<char*>(&stop), int(sizeof stop));
    TavuTest_WaitIdle(1000);
}

// Saves a data stream's record that names a callback and a receiver: more than a stop.
void saveStreamStart(CGlobalLogic* bridge, long device, int nCommand, const char* szName)
{
    tagTavu_UploadDataRecord record = streamRecord(szName, true);
    bridge->saveDeviceConfig(device, -1, nCommand, reinterpret_cast<char*>(&record), int(sizeof record));
}

const std::vector<RightsCase>& rightsCases()
{
    static const QDateTime from = QDateTime::fromSecsSinceEpoch(1700000000);
    static const QDateTime to = from.addSecs(3600);
    static const std::vector<RightsCase> cases = {
        {"live video", CRightsTable::LiveVideo, "Tavu_Client_StartPreview",
         [](CGlobalLogic* b, long dev) { b->startRealPlay(dev, 0, 0, 1); }},
        {"whole device", CRightsTable::LiveVideo, "Tavu_Client_StartPreview",
         [](CGlobalLogic* b, long dev) { b->playDevice(dev, 0, 1, 1, 1, 0); }},
        {"tour", CRightsTable::Tour, "Tavu_Client_StartTour", [](CGlobalLogic* b, long) { b->startTour(0, 1); }},
        {"add tour group", CRightsTable::TourEdit, "Tavu_Client_AppendTourGroup",
         [](CGlobalLogic* b, long) { b->appendTourGroup(reinterpret_cast<Tavu_TourGroupInfo*>(buffer())); }},
        {"remove tour group", CRightsTable::TourEdit, "Tavu_Client_RemoveTourGroup",
         [](CGlobalLogic* b, long) { b->removeTourGroup(9999); }},
        {"edit tour group", CRightsTable::TourEdit, "Tavu_Client_EditTourGroup",
         [](CGlobalLogic* b, long) { b->editTourGroupInfo(9999, reinterpret_cast<Tavu_TourGroupInfo*>(buffer())); }},
        {"add tour project", CRightsTable::TourEdit, "Tavu_Client_AppendTourProject",
         [](CGlobalLogic* b, long) {
             auto project = std::make_unique<tagTavu_ProjectInfo>();
             b->appendTourProject(project.get());
         }},
        {"remove tour project", CRightsTable::TourEdit, "Tavu_Client_RemoveTourProject",
         [](CGlobalLogic* b, long) { b->removeTourProject(9999); }},
        {"edit tour project", CRightsTable::TourEdit, "Tavu_Client_EditTourProject",
         [](CGlobalLogic* b, long) {
             auto project = std::make_unique<tagTavu_ProjectInfo>();
             b->editTourProjectInfo(9999, project.get());
         }},
        {"save view", CRightsTable::ViewProject, "Tavu_Client_CreateViewProject",
         [](CGlobalLogic* b, long) { b->createViewProject("rights view", 0, 4); }},
        {"remove view", CRightsTable::ViewProject, "Tavu_Client_RemoveViewProject",
         [](CGlobalLogic* b, long) { b->removeViewProject(9999); }},
        {"snapshot", CRightsTable::Capture, "Tavu_Client_CaptureByWnd",
         [](CGlobalLogic* b, long) { b->captureByWnd(0, 0, buffer()); }},
        {"talk", CRightsTable::Talk, "Tavu_Client_StartTalk", [](CGlobalLogic* b, long dev) { b->startTalk(dev, 0); }},
        {"talk by window", CRightsTable::Talk, "Tavu_Client_OpenTalk",
         [](CGlobalLogic* b, long) { b->openTalk(0, true); }},
        {"talk audio", CRightsTable::Talk, "Tavu_CLient_InputAudioData",
         [](CGlobalLogic* b, long) { b->inputAudioData(0, reinterpret_cast<unsigned char*>(buffer()), 16); }},
        {"talk microphone", CRightsTable::Talk, "Tavu_CLient_OpenAudioRecord",
         [](CGlobalLogic* b, long) { b->openAudioRecord(nullptr, 0, 0, 0, 0, 0, Tavu_Vendor_Default); }},
        {"ptz", CRightsTable::Ptz, "Tavu_Client_SendPTZCommand", [](CGlobalLogic* b, long) { b->ptzControl(0, 1, 1, 0); }},
        {"ptz by channel", CRightsTable::Ptz, "Tavu_Client_SendPTZCtrl",
         [](CGlobalLogic* b, long dev) { b->ptzAlarmControl(dev, 0, 1, 1, 0); }},
        {"local recording", CRightsTable::LocalRecord, "Tavu_Client_SetRecordPlan",
         [](CGlobalLogic* b, long) { b->startRecordByWnd(0); }},
        {"local recording toggled on", CRightsTable::LocalRecord, "Tavu_Client_SetRecordPlan",
         [](CGlobalLogic* b, long) { b->toggleRecord(1); }},
        {"local search", CRightsTable::RecordSearch, "Tavu_Client_QureyLocalRecordByChannel",
         [](CGlobalLogic* b, long dev) { b->queryLocalRecordByChannel(dev, 0, from, to, 0); }},
        {"local search by window", CRightsTable::RecordSearch, "Tavu_Client_QureyLocalRecordByWnd",
         [](CGlobalLogic* b, long) { b->queryLocalRecordByWnd(0, from, to, 0); }},
        {"device search by window", CRightsTable::RecordSearch, "Tavu_Client_QureyLocalRecordByWnd",
         [](CGlobalLogic* b, long) { b->queryDeviceRecordByWnd(0, from, to, 0); }},
        {"device search", CRightsTable::RecordSearch, "Tavu_Client_QueryDeviceRecord",
         [](CGlobalLogic* b, long dev) { b->queryDeviceRecordByChannel(dev, 0, from, to, 0, 0, 0); }},
        {"playback of files", CRightsTable::Playback, "Tavu_Client_PlaybackByFile",
         [](CGlobalLogic* b, long) { b->startPlayback(256, QList<tagTavu_RecordInfo>(), from); }},
        {"playback of times", CRightsTable::Playback, "Tavu_Client_PlaybackByTime",
         [](CGlobalLogic* b, long) { b->startPlayback(256, QList<tagTavu_TimeRecordInfo>(), from); }},
        {"download file", CRightsTable::Download, "Tavu_Client_StartDownloadRecordFile",
         [](CGlobalLogic* b, long) { b->startDownloadRecordFile(reinterpret_cast<tagTavu_RecordInfo*>(buffer())); }},
        {"download by time", CRightsTable::Download, "Tavu_Client_DownloadByTime",
         [](CGlobalLogic* b, long) { b->downloadRecordByTime(reinterpret_cast<tagTavu_TimeRecordInfo*>(buffer())); }},
        {"convert", CRightsTable::ConvertRecord, "Tavu_Client_ChangedRecordFormatFromH264ToAVI",
         [](CGlobalLogic* b, long) { b->ChangedRecordFormH264ToAVI("/nonexistent/a.h264", "/nonexistent/a.avi", 0); }},
        {"record plan channel", CRightsTable::RecordPlan, "Tavu_Client_AddRecordPlanDevice",
         [](CGlobalLogic* b, long dev) {
             tagTavu_RecordPlanDevice device;
             std::memset(&device, 0, sizeof device);
             device.lDeviceID = dev;
             b->addRecordPlanDevice(device);
         }},
        {"record plan times", CRightsTable::RecordPlan, "Tavu_Client_AddRecordPlanTime",
         [](CGlobalLogic* b, long) {
             auto plan = std::make_unique<tagTavu_RecordPlanTime>();
             std::memset(plan.get(), 0, sizeof *plan);
             b->addRecordPlanTime(plan.get());
         }},
        {"record plan removal", CRightsTable::RecordPlan, "Tavu_Client_RemoveRecordPlanTime",
         [](CGlobalLogic* b, long dev) { b->removeRecordPlanTime(dev, 0); }},
        {"add device", CRightsTable::DeviceEdit, "Tavu_Client_AddDeviceByIP",
         [](CGlobalLogic* b, long) { b->addDevice(0, 0, "10.255.0.1", 34567, "", "admin", "x", "r", 0, 1, 0, 1); }},
        {"edit device", CRightsTable::DeviceEdit, "Tavu_Client_EditDevice",
         [](CGlobalLogic* b, long) { b->editDevice(9999, reinterpret_cast<Tavu_DeviceInfo*>(buffer())); }},
        {"remove device", CRightsTable::DeviceEdit, "Tavu_Client_GetDeviceInfo",
         [](CGlobalLogic* b, long) { b->removeDevice(long(9999)); }},
        {"import devices", CRightsTable::DeviceEdit, "Tavu_Client_ImportDevicesDB",
         [](CGlobalLogic* b, long) { b->ImportDevicesDB("/nonexistent/devices.db"); }},
        {"add group", CRightsTable::DeviceEdit, "Tavu_Client_AddGroup",
         [](CGlobalLogic* b, long) { b->addGroup("rights group"); }},
        {"remove group", CRightsTable::DeviceEdit, "Tavu_Client_RemoveGroup",
         [](CGlobalLogic* b, long) { b->removeGroup(long(9999)); }},
        {"rename group", CRightsTable::DeviceEdit, "Tavu_Client_EditGroup",
         [](CGlobalLogic* b, long) { b->editGroupInfoByID(9999, const_cast<char*>("renamed")); }},
        {"export devices", CRightsTable::DeviceExport, "Tavu_Client_ExportDevicesDB",
         [](CGlobalLogic* b, long) { b->ExportDevicesDB("/nonexistent/devices.db"); }},
        {"device logout", CRightsTable::DeviceLogin, "Tavu_Client_DeviceLoginOrLogout",
         [](CGlobalLogic* b, long) { b->logoutDevice(9999); }},
        {"device login", CRightsTable::DeviceLogin, "Tavu_Client_DeviceLoginOrLogout",
         [](CGlobalLogic* b, long) { b->loginDevice(9999); }},
        {"reboot", CRightsTable::DeviceReboot, "Tavu_Client_RebootDevice",
         [](CGlobalLogic* b, long) { b->rebootDevice(9999); }},
        {"address without login", CRightsTable::DeviceAddress, "Tavu_Client_ModifyIPWithoutLogin",
         [](CGlobalLogic* b, long) {
             b->modifyIPWithoutLogin("x", "10.255.0.2", 34567, "255.255.255.0", "10.255.0.254", "admin", "x");
         }},
        {"address", CRightsTable::DeviceAddress, "Tavu_Client_ModifyDeviceIP",
         [](CGlobalLogic* b, long) { b->modifyDeviceIP(9999, buffer()); }},
        {"address log entry", CRightsTable::DeviceAddress, "Tavu_Client_WriteLocalLogInfo",
         [](CGlobalLogic* b, long dev) { b->modifDeviceIPInfo(dev); }},
        {"automatic address", CRightsTable::DeviceAddress, "Tavu_Client_EnableAutoModDeviceIP",
         [](CGlobalLogic* b, long) { b->enableAutoModDeviceIP(false); }},
        {"automatic address switch", CRightsTable::DeviceAddress, "Tavu_Client_SetAutoModifyIP",
         [](CGlobalLogic* b, long) { b->setAutoModifyIP(false); }},
        {"upgrade", CRightsTable::DeviceUpgrade, "Tavu_Client_StartDeviceUpgrade",
         [](CGlobalLogic* b, long) { b->startDeviceUpgrade(9999, buffer(), 4, 0); }},
        {"batch upgrade", CRightsTable::DeviceUpgrade, "Tavu_Client_StartDeviceBatchUpgrade",
         [](CGlobalLogic* b, long) {
             long devices[1] = {9999};
             b->startDeviceBatchUpgrade(buffer(), 0, devices, 1);
         }},
        {"save config", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long) { b->saveDeviceConfig(9999, 0, 1, buffer(), 64); }},
        {"save config waiting", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig_V2",
         [](CGlobalLogic* b, long) { b->saveDeviceConfig_By_Sync(9999, 0, 1, buffer(), 64); }},
        // A device that answers: for a user who may not see the sources' passwords the save first
        // reads what the device holds.
        {"decoder binding", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig_V2",
         [](CGlobalLogic* b, long dev) {
             // The record is read first, as the decoder's box does; a user who may not bind reads
             // nothing here, so that only the binding's own calls are looked at.
             std::vector<char> record(sizeof(tagTavu_NetDecorderConfigAll_V3), 0);
             if (b->isAllowed(CRightsTable::DeviceConfig))
                 b->getDeviceConfig_By_Sync(dev, 0, Tavu_Cfg_DigitalChannels, record.data(), int(record.size()), -1);
             CDevicePasswords::saveDecoderBinding(dev, 0, record.data(), int(record.size()), dev);
         }},
        {"export config file", CRightsTable::ConfigFile, "Tavu_Client_GetDeviceConfig",
         [](CGlobalLogic* b, long) { b->getDeviceConfig(9999, -1, Tavu_Cfg_ExportConfig, fileBlock(), kFileBlock, -1); }},
        {"export config file waiting", CRightsTable::ConfigFile, "Tavu_Client_GetDeviceConfig_V2",
         [](CGlobalLogic* b, long) {
             b->getDeviceConfig_By_Sync(9999, -1, Tavu_Cfg_ExportConfig, fileBlock(), kFileBlock, -1);
         }},
        {"export config data", CRightsTable::ConfigFile, "Tavu_Client_GetDeviceConfig",
         [](CGlobalLogic* b, long) {
             b->getDeviceConfig(9999, -1, Tavu_Cfg_ExportImportConfig, fileBlock(), kFileBlock, -1);
         }},
        {"export config data waiting", CRightsTable::ConfigFile, "Tavu_Client_GetDeviceConfig_V2",
         [](CGlobalLogic* b, long) {
             b->getDeviceConfig_By_Sync(9999, -1, Tavu_Cfg_ExportImportConfig, fileBlock(), kFileBlock, -1);
         }},
        {"import config file", CRightsTable::ConfigFile, "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long) { b->saveDeviceConfig(9999, -1, Tavu_Cfg_ImportConfig, fileBlock(), kFileBlock); }},
        {"import config data waiting", CRightsTable::ConfigFile, "Tavu_Client_SetDeviceConfig_V2",
         [](CGlobalLogic* b, long) {
             b->saveDeviceConfig_By_Sync(9999, -1, Tavu_Cfg_ExportImportConfig, fileBlock(), kFileBlock);
         }},
        // A data stream's start goes out as a read of its record, and sets the device to work.
        {"ping stream start", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfig",
         [](CGlobalLogic* b, long dev) { startStream(b, dev, Tavu_Cfg_UploadPing, "ping", false); }},
        {"traffic stream start", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfig",
         [](CGlobalLogic* b, long dev) { startStream(b, dev, Tavu_Cfg_UploadNetflow, "netflow", false); }},
        {"ping stream start, waiting", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfig_V2",
         [](CGlobalLogic* b, long dev) { startStream(b, dev, Tavu_Cfg_UploadPing, "ping", true); }},
        {"traffic stream start, waiting", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfig_V2",
         [](CGlobalLogic* b, long dev) { startStream(b, dev, Tavu_Cfg_UploadNetflow, "netflow", true); }},
        // A save of a stream's record that is more than a stop is a configuration save like any.
        {"ping stream record saved", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long dev) { saveStreamStart(b, dev, Tavu_Cfg_UploadPing, "ping"); }},
        {"traffic stream record saved", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long dev) { saveStreamStart(b, dev, Tavu_Cfg_UploadNetflow, "netflow"); }},
        // The snapshots the configuration pages ask for: rule areas, and the plate area.
        {"configuration snapshot", CRightsTable::DeviceConfig, "Tavu_Client_CaptureByChannel",
         [](CGlobalLogic* b, long dev) { b->captureByChannel(dev, 0, 0, 0); }},
        {"plate area snapshot", CRightsTable::DeviceConfig, "Tavu_Client_CaptureByChannel",
         [](CGlobalLogic* b, long dev) { b->captureByChannel(dev, 0, 0, 1); }},
        {"save config by function", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfigByFunction",
         [](CGlobalLogic* b, long) { b->setDeviceConfigByFunction(9999, 0, 0, buffer(), 0, 16, buffer()); }},
        {"device time", CRightsTable::DeviceTime, "Tavu_Client_SycDeviceTime",
         [](CGlobalLogic* b, long) { b->synDeviceTime(9999); }},
        {"decoder split", CRightsTable::DecoderSplit, "Tavu_Client_SetDeviceConfigByFunction",
         [](CGlobalLogic* b, long) {
             tagTavu_SplitControl split;
             b->setDevScreenDiv(9999, 4, &split, -1);
         }},
        {"alarm output", CRightsTable::AlarmOut, "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long) { b->deviceAlarmOut(9999, 1); }},
        {"arming", CRightsTable::AlarmSettings, "Tavu_Client_SetAlarmArmConfig",
         [](CGlobalLogic* b, long) {
             auto config = std::make_unique<Tavu_AlarmArmConfig>();
             b->setAlarmArmConfig(9999, 0, 0, config.get());
         }},
        {"device alarm settings", CRightsTable::AlarmSettings, "Tavu_Client_SetDeviceAlarmSettingConfig",
         [](CGlobalLogic* b, long) {
             auto settings = std::make_unique<AlarmSettings>();
             b->setDeviceAlarmSettingConfig(9999, 0, settings.get());
         }},
        {"client alarm linkage", CRightsTable::AlarmSettings, "Tavu_Client_SetAlarmSettings",
         [](CGlobalLogic* b, long) {
             auto settings = std::make_unique<AlarmSettings>();
             b->settingAlarmConfig(0, settings.get());
         }},
        {"device log search", CRightsTable::DeviceLogRead, "Tavu_Client_QueryDeviceLogInfo",
         [](CGlobalLogic* b, long) { b->queryDeviceLogInfo("nobody", 0, 0, from, to, 0); }},
        {"device log export", CRightsTable::DeviceLogRead, "Tavu_Client_ExportDeviceLogInfo",
         [](CGlobalLogic* b, long) { b->exportDeviceLogInfo("nobody", 0, 0, from, to, nullptr, nullptr); }},
        {"device log clear", CRightsTable::DeviceLogClear, "Tavu_Client_ClearDevLog",
         [](CGlobalLogic* b, long) { b->clearDevLog("nobody"); }},
        {"capture folder", CRightsTable::ClientPaths, "Tavu_Client_SetCapturePath",
         [](CGlobalLogic* b, long) { b->setCapturePath(CAppFolder::path() + "/captures"); }},
        {"download folder", CRightsTable::ClientPaths, "Tavu_Client_SetDownloadPath",
         [](CGlobalLogic* b, long) { b->setDownloadPath(CAppFolder::path() + "/downloads"); }},
        {"alarm record folder", CRightsTable::ClientPaths, "Tavu_Client_AlarmRecordPath",
         [](CGlobalLogic* b, long) { b->setAlarmRecordPath(CAppFolder::path() + "/alarm"); }},
        {"open gate", CRightsTable::OpenGate, "Tavu_Client_SetDeviceConfigByFunction",
         [](CGlobalLogic* b, long device) { b->openGate(device, 0); }},
        // The plate list's changes go out as reads of the list function.
        {"plate list import", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfigByFunction",
         [](CGlobalLogic* b, long device) {
             const QString path = CAppFolder::path() + "/WhiteList.csv";
             b->cancelPlateRequest(b->requestPlateFunction(false, device, 0, Tavu_PlateFn_ListOperation, QByteArray(),
                                                           Tavu_PlateList_Import, 0, &path));
         }},
        {"plate list add", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfigByFunction",
         [](CGlobalLogic* b, long device) {
             b->cancelPlateRequest(b->requestPlateFunction(false, device, 0, Tavu_PlateFn_ListOperation,
                                                           QByteArray(int(sizeof(tagTavu_LPRListSeek)), '\0'),
                                                           6 + Tavu_PlateList_Add, 1));
         }},
        {"plate list delete by function", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfigByFunction",
         [](CGlobalLogic* b, long device) {
             b->getDeviceConfigByFunction(device, 0, Tavu_PlateFn_ListOperation, buffer(), Tavu_PlateList_Delete, 1,
                                          buffer());
         }},
    };
    return cases;
}

// One stop through the bridge, and the library function that does it.
struct StopCase {
    const char* name;
    const char* libraryCall;
    std::function<void(CGlobalLogic*, long)> run;
};

// A device data stream's stop record, as the net detect pages send it.
void stopStream(CGlobalLogic* bridge, long device, int nCommand, const char* szName, bool bSync)
{
    tagTavu_UploadDataRecord record;
    std::memset(&record, 0, sizeof record);
    record.nUploadType = 8;
    std::strncpy(record.szUploadName, szName, sizeof record.szUploadName - 1);
    char* data = reinterpret_cast<char*>(&record);
    if (bSync)
        bridge->saveDeviceConfig_By_Sync(device, -1, nCommand, data, int(sizeof record));
    else
        bridge->saveDeviceConfig(device, -1, nCommand, data, int(sizeof record));
}

const std::vector<StopCase>& stopCases()
{
    static const std::vector<StopCase> cases = {
        {"live video of a window", "Tavu_Client_StopPreviewByWnd",
         [](CGlobalLogic* b, long) { b->stopRealPlayByWnd(0, 0); }},
        {"live video of a channel", "Tavu_Client_StopPreview", [](CGlobalLogic* b, long dev) { b->stopRealPlay(dev, 0); }},
        {"live video of a device", "Tavu_Client_StopPreview", [](CGlobalLogic* b, long dev) { b->stopDevice(dev); }},
        {"talk", "Tavu_Client_StopTalk", [](CGlobalLogic* b, long dev) { b->stopTalk(dev, 0); }},
        {"talk of a window", "Tavu_Client_OpenTalk", [](CGlobalLogic* b, long) { b->openTalk(0, false); }},
        {"audio recording", "Tavu_CLient_CloseAudioRecord",
         [](CGlobalLogic* b, long) { b->closeAudioRecord(tagTavu_DeviceVendor(0)); }},
        {"local recording of a window", "Tavu_Client_SetRecordPlan", [](CGlobalLogic* b, long) { b->stopRecordByWnd(0); }},
        {"every local recording", "Tavu_Client_StopAllRecord", [](CGlobalLogic* b, long) { b->stopAllRecord(); }},
        {"sound", "Tavu_Client_CloseSound", [](CGlobalLogic* b, long) { b->closeSoundByWnd(0); }},
        {"playback", "Tavu_Client_StopPlayback", [](CGlobalLogic* b, long) { b->stopPlaybackByWnd(256); }},
        {"every playback", "Tavu_Client_StopAllPlayback", [](CGlobalLogic* b, long) { b->closeAllPlayBackVideo(); }},
        {"download of a file", "Tavu_Client_StopDownloadRecordFile",
         [](CGlobalLogic* b, long) { b->stopDownloadRecordFile(1); }},
        {"download by time", "Tavu_Client_StopDownloadRecordByTime",
         [](CGlobalLogic* b, long) { b->stopDownLoadRecordByTime(1); }},
        {"tour", "Tavu_Client_StopTour", [](CGlobalLogic* b, long) { b->stopTour(); }},
        {"ping stream", "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long dev) { stopStream(b, dev, Tavu_Cfg_UploadPing, "ping", false); }},
        {"traffic stream", "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long dev) { stopStream(b, dev, Tavu_Cfg_UploadNetflow, "netflow", false); }},
        {"ping stream, waiting for the answer", "Tavu_Client_SetDeviceConfig_V2",
         [](CGlobalLogic* b, long dev) { stopStream(b, dev, Tavu_Cfg_UploadPing, "ping", true); }},
        {"traffic stream, waiting for the answer", "Tavu_Client_SetDeviceConfig_V2",
         [](CGlobalLogic* b, long dev) { stopStream(b, dev, Tavu_Cfg_UploadNetflow, "netflow", true); }},
    };
    return cases;
}

QString callName(const QString& call)
{
    return call.section('(', 0, 0);
}

QStringList namesOf(const QStringList& calls)
{
    QStringList names;
    for (const QString& call : calls)
        names << callName(call);
    return names;
}

constexpr unsigned kEveryRight = (1u << (Tavu_Right_Record + 1)) - 1;
constexpr char kSecretKey[] = "K77SECRET000077";

// The configuration records that carry device passwords, each with the place of one password as
// the tests set it up: a decoder's digital channel 2, entry 0 (a camera's password); account 2
// ("default") of a recorder's account lists; the first slot of an AI box.
enum SecretKind { DigitalChannels, AccountManager, AccountList, NamedSlot };
constexpr int kDigitalBlock = 2;
constexpr int kAccount = 2;
constexpr char kSlot[] = "NetWork.AIBoxDeviceConnInfo.[0]";
constexpr int kAnswerSize = 10240;

// One configuration record of a device as a page holds it while reading and saving.
class ConfigRecord
{
public:
    explicit ConfigRecord(SecretKind kind) : m_kind(kind)
    {
        switch (kind) {
        case DigitalChannels: m_bytes.assign(sizeof(tagTavu_NetDecorderConfigAll_V3), 0); break;
        case AccountManager:
        case AccountList: m_bytes.assign(sizeof(tagTavu_UserManageInfo), 0); break;
        case NamedSlot:
            m_bytes.assign(sizeof(tagTavu_JsonConfigRequest), 0);
            m_answer.assign(kAnswerSize, 0);
            break;
        }
    }

    int command() const
    {
        const int commands[] = {Tavu_Cfg_DigitalChannels, Tavu_Cfg_UserManager, Tavu_Cfg_UserInfo, Tavu_Cfg_Json};
        return commands[m_kind];
    }
    char* data() { return m_bytes.data(); }
    int size() const { return int(m_bytes.size()); }
    // Everything the page holds of it, to look for a password in.
    QByteArray held() const
    {
        return QByteArray(m_bytes.data(), size()) + QByteArray(m_answer.data(), int(m_answer.size())) + m_text;
    }

    // Readies the record to be read into (a named slot: a request for its answer).
    void forRead()
    {
        if (m_kind != NamedSlot)
            return;
        std::fill(m_answer.begin(), m_answer.end(), 0);
        request() = tagTavu_JsonConfigRequest{};
        request().pOutJson = m_answer.data();
        request().nOutSize = kAnswerSize;
        request().nMsgCode = 1042;
        std::strcpy(request().szName, kSlot);
    }
    // Takes what a read gave (a named slot: its device info out of the answer).
    bool read()
    {
        if (m_kind != NamedSlot)
            return true;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(m_answer.data()));
        m_info = doc.object().value(kSlot).toObject().value("DevInfo").toObject();
        return !m_info.isEmpty();
    }
    // Readies the record to be saved (a named slot: a request carrying its text).
    void forSave()
    {
        if (m_kind != NamedSlot)
            return;
        m_text = QJsonDocument(QJsonObject{{"DevInfo", m_info}}).toJson(QJsonDocument::Compact);
        std::fill(m_answer.begin(), m_answer.end(), 0);
        request() = tagTavu_JsonConfigRequest{};
        request().pInJson = m_text.data();
        request().nInLen = m_text.size() + 1;
        request().pOutJson = m_answer.data();
        request().nOutSize = kAnswerSize;
        request().nMsgCode = 1040;
        std::strcpy(request().szName, kSlot);
    }

    // A member of the slot's "DevInfo" (a named slot only).
    void setMember(const QString& key, const QVariant& value) { m_info.insert(key, QJsonValue::fromVariant(value)); }

    QByteArray password() const { return field("PassWord", 0); }
    // The device the password is for (an account: its name).
    QByteArray target() const { return field("IPAddress", 1); }
    void setPassword(const QByteArray& value) { setField("PassWord", 0, value); }
    void setTarget(const QByteArray& value) { setField("IPAddress", 1, value); }
    // Changes a field that is no secret.
    void touch() { setField("ConfName", 2, "touched"); }
    QByteArray touched() const { return field("ConfName", 2); }
    // The account the password is for (an account of the device: its name, the target).
    QByteArray user() const { return field("UserName", 3); }
    void setUser(const QByteArray& value) { setField("UserName", 3, value); }

private:
    tagTavu_JsonConfigRequest& request() { return *reinterpret_cast<tagTavu_JsonConfigRequest*>(m_bytes.data()); }
    tagTavu_NetDecorderConfigV3& entry() const
    {
        auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(const_cast<char*>(m_bytes.data()));
        return all->stChannel[kDigitalBlock].stConfig[0];
    }
    tagTavu_UserAccountInfo& account() const
    {
        return reinterpret_cast<tagTavu_UserManageInfo*>(const_cast<char*>(m_bytes.data()))->userList[kAccount];
    }
    // Field 0 the password, 1 the target, 2 a plain one, 3 the account.
    char* place(int which, int* pWidth) const
    {
        if (m_kind == DigitalChannels) {
            char* fields[] = {entry().szPassword, entry().szDevIP, entry().szConfigName, entry().szUserName};
            const int widths[] = {64, 131, 64, 64};
            *pWidth = widths[which];
            return fields[which];
        }
        char* fields[] = {account().szPassword, account().szName, account().szMemo, account().szName};
        const int widths[] = {128, 32, 32, 32};
        *pWidth = widths[which];
        return fields[which];
    }
    QByteArray field(const char* key, int which) const
    {
        if (m_kind == NamedSlot)
            return m_info.value(key).toString().toUtf8();
        int width = 0;
        const char* p = place(which, &width);
        return QByteArray(p, int(qstrnlen(p, uint(width))));
    }
    void setField(const char* key, int which, const QByteArray& value)
    {
        if (m_kind == NamedSlot) {
            m_info.insert(key, QString::fromUtf8(value));
            return;
        }
        int width = 0;
        char* p = place(which, &width);
        std::memset(p, 0, size_t(width));
        std::memcpy(p, value.constData(), size_t(qMin(value.size(), width - 1)));
    }

    SecretKind m_kind;
    std::vector<char> m_bytes;
    std::vector<char> m_answer;
    QByteArray m_text;
    QJsonObject m_info;
};

// The records of the device's own services: where each keeps its password, and a text that says
// whom the password is for (its server, or its account where there is no server); a record that is
// also sent under another command (to test it, to register) names that command. A record of several
// entries gives the first entry's fields and the distance to the next entry's.
struct ServiceRecord {
    const char* name;
    int command;
    int alsoSavedAs;
    int size;
    int password;
    int passwordWidth;
    int target;
    int targetWidth;
    int entries = 1;
    int entrySize = 0;
};

#define SERVICE_RECORD(name, command, alsoSavedAs, Type, passwordField, targetField)                              \
    ServiceRecord                                                                                                 \
    {                                                                                                             \
        name, command, alsoSavedAs, int(sizeof(Type)), int(offsetof(Type, passwordField)),                        \
            int(sizeof(std::declval<Type&>().passwordField)), int(offsetof(Type, targetField)),                   \
            int(sizeof(std::declval<Type&>().targetField))                                                        \
    }

ServiceRecord entries(ServiceRecord r, int nCount, int nSize)
{
    r.entries = nCount;
    r.entrySize = nSize;
    return r;
}

const std::vector<ServiceRecord>& serviceRecords()
{
    static const std::vector<ServiceRecord> records = {
        SERVICE_RECORD("registration server", Tavu_Cfg_NetDAS, 0, tagTavu_NetDASConfig, szPassword, szServerAddr),
        SERVICE_RECORD("e-mail", Tavu_Cfg_NetEmail, Tavu_Cfg_NetEmailTest, tagTavu_NetEmailConfig, szPassword, szServer),
        SERVICE_RECORD("FTP", Tavu_Cfg_NetFtp, Tavu_Cfg_NetFtpTest, tagTavu_NetFTPConfig, szPassword, szServer),
        entries(SERVICE_RECORD("DDNS", Tavu_Cfg_NetDDNS, Tavu_Cfg_NetDDNSRegister, tagTavu_NetDDNSConfig,
                               stEntry[0].szPassword, stEntry[0].szDomain),
                5, int(sizeof(tagTavu_NetDDNSEntry))),
        SERVICE_RECORD("PPPoE", Tavu_Cfg_NetPPPoE, 0, tagTavu_NetPPPoEConfig, szPassword, szUserName),
        entries(SERVICE_RECORD("ARSP", Tavu_Cfg_NetARSP, 0, tagTavu_NetARSPConfig, stEntry[0].szPassword,
                               stEntry[0].szServer),
                5, int(sizeof(tagTavu_NetARSPEntry))),
        SERVICE_RECORD("mobile data", Tavu_Cfg_NetMobileData, 0, tagTavu_Net3GConfig, szPassword, szAPN),
        SERVICE_RECORD("Wi-Fi", Tavu_Cfg_NetWifi, 0, tagTavu_NetWifiConfig, szPassword, szSSID),
        SERVICE_RECORD("domain server", Tavu_Cfg_NetDomainServer, 0, tagTavu_NetDomainServerConfig, szPassword,
                       szServerName),
        SERVICE_RECORD("platform", Tavu_Cfg_NetLocalSDKPlatform, 0, tagTavu_NetLocalSDKPlatformConfig, szPassword, szID),
        SERVICE_RECORD("SIP platform", Tavu_Cfg_NetSPVMN, 0, tagTavu_NetSPVMNConfig, szRegPassword, szServerIP),
        SERVICE_RECORD("VPN", Tavu_Cfg_NetVPN, 0, tagTavu_NetVPNConfig, szPassword, szUserName),
    };
    return records;
}

#undef SERVICE_RECORD

// Every secret field of a fixed configuration record, with the right that may read it: the
// device's own services' passwords (device configuration) and the secrets of other devices and of
// the device's accounts (device management). A field is set up as its first entry, with the text
// that says whom it is for; a record read (or saved) under more than one command has a row for each.
struct SecretField {
    QByteArray name;
    int command;      // the command the device keeps the record under
    int readAs;       // the command a page reads it with
    int savedAs;      // the command a page saves it with
    tagTavu_UserRight right;
    int size;
    int offset;
    int width;
    int target = 0; // a text that says whom the secret is for (width 0: none)
    int targetWidth = 0;
    QByteArray targetText;
    bool decoder = false; // a decoder's record
};

const std::vector<SecretField>& secretFields()
{
    static const std::vector<SecretField> fields = [] {
        std::vector<SecretField> out;
        for (const ServiceRecord& r : serviceRecords()) {
            const QByteArray server = "server-" + QByteArray::number(r.command);
            for (int savedAs : {r.command, r.alsoSavedAs}) {
                if (savedAs == 0)
                    continue;
                out.push_back({QByteArray(r.name) + " (" + QByteArray::number(savedAs) + ")", r.command, r.command,
                               savedAs, Tavu_Right_DeviceConfig, r.size, r.password, r.passwordWidth, r.target,
                               r.targetWidth, server});
            }
        }
        using All = tagTavu_NetDecorderConfigAll_V3;
        using Block = tagTavu_DigitalChannelBlock;
        using Source = tagTavu_NetDecorderConfigV3;
        const int source = int(offsetof(Block, stConfig));
        const int sources = int(offsetof(All, stChannel) + kDigitalBlock * sizeof(Block)) + source;
        out.push_back({"digital channel sources (63), password", Tavu_Cfg_DigitalChannels, Tavu_Cfg_DigitalChannels,
                       Tavu_Cfg_DigitalChannels, Tavu_Right_DeviceManager, int(sizeof(All)),
                       sources + int(offsetof(Source, szPassword)), 64, sources + int(offsetof(Source, szDevIP)), 131,
                       "192.168.1.21", true});
        const int titles = int(offsetof(tagTavu_ChannelTitleConfig, byDecoderConfig)) + source;
        out.push_back({"channel titles (42), digital channel source's password", Tavu_Cfg_ChannelTitle,
                       Tavu_Cfg_ChannelTitle, Tavu_Cfg_ChannelTitle, Tavu_Right_DeviceManager,
                       int(sizeof(tagTavu_ChannelTitleConfig)), titles + int(offsetof(Source, szPassword)), 64,
                       titles + int(offsetof(Source, szDevIP)), 131, "192.168.1.21"});
        using Accounts = tagTavu_UserManageInfo;
        using Account = tagTavu_UserAccountInfo;
        const int account = int(offsetof(Accounts, userList) + kAccount * sizeof(Account));
        for (int readAs : {Tavu_Cfg_UserManager, Tavu_Cfg_UserInfo}) {
            out.push_back({"device accounts (" + QByteArray::number(readAs) + "), password", Tavu_Cfg_UserManager,
                           readAs, Tavu_Cfg_UserManager, Tavu_Right_DeviceManager, int(sizeof(Accounts)),
                           account + int(offsetof(Account, szPassword)), 128, account + int(offsetof(Account, szName)),
                           32, "default"});
        }
        using Questions = tagTavu_SafeQuestionInfo;
        using Answer = tagTavu_SafeAnswerInfo;
        auto question = [&out](const QByteArray& field, int offset, int width) {
            out.push_back({"security questions (75), " + field, Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup,
                           Tavu_Cfg_UserGroup, Tavu_Right_DeviceManager, int(sizeof(Questions)), offset, width, 0, 0,
                           QByteArray()});
        };
        for (int i = 0; i < 4; ++i)
            question("answer " + QByteArray::number(i + 1),
                     int(offsetof(Questions, stAnswer) + i * sizeof(Answer) + offsetof(Answer, szAnswer)), 512);
        question("reserved e-mail", int(offsetof(Questions, szSafeEmail)), 64);
        question("reserved phone", int(offsetof(Questions, szPhoneNum)), 64);
        return out;
    }();
    return fields;
}

// The text field of width bytes at offset of the record, set whole to value.
void setText(QByteArray* pRecord, int offset, int width, const QByteArray& value)
{
    std::memset(pRecord->data() + offset, 0, size_t(width));
    std::memcpy(pRecord->data() + offset, value.constData(), size_t(qMin(value.size(), width - 1)));
}

QByteArray textAt(const char* pRecord, int offset, int width)
{
    return QByteArray(pRecord + offset, int(qstrnlen(pRecord + offset, uint(width))));
}

// The sources of one digital channel of the decoder as the tests set them up; the second and third
// name one device (two of its channels), the fourth and fifth one camera alike in all but their
// passwords (one of them stale). Another channel lists the second source too, with a password of
// its own.
struct Source {
    const char* address;
    int port;
    int protocol;
    int remoteChannel;
    const char* password;
};
const Source kSources[] = {
    {"192.168.1.21", 34567, 0, 0, "pw-a"},
    {"192.168.1.22", 34567, 0, 0, "pw-b"},
    {"192.168.1.22", 34567, 0, 1, "pw-b1"},
    {"192.168.1.23", 34567, 0, 0, "pw-c"},
    {"192.168.1.23", 34567, 0, 0, "pw-c2"},
};
constexpr int kSourceCount = int(sizeof kSources / sizeof kSources[0]);
constexpr int kSourcesBlock = 5;
constexpr int kTwinBlock = 6;
constexpr char kTwinPassword[] = "pw-b6";
constexpr int kEntries = int(sizeof(tagTavu_DigitalChannelBlock::stConfig) / sizeof(tagTavu_NetDecorderConfigV3));

void setSource(tagTavu_NetDecorderConfigV3* pEntry, const Source& source)
{
    std::memset(pEntry, 0, sizeof *pEntry);
    pEntry->bEnable = 1;
    std::strcpy(pEntry->szUserName, "admin");
    std::strcpy(pEntry->szPassword, source.password);
    std::strcpy(pEntry->szDevIP, source.address);
    pEntry->nPort = source.port;
    pEntry->nProtocol = source.protocol;
    pEntry->nRemoteChannel = source.remoteChannel;
    std::strcpy(pEntry->szConfigName, "camera");
}

// An entry of a record pointed by the administrator at another account (another question,
// another delivery of the reset code), with that account's secret.
struct StaleChange {
    const char* name;
    int command; // the command the record is kept and saved under
    int readAs;  // the command the user reads it with
    int size;
    std::function<void(char*, bool changed)> set;  // writes the entry before or after the change
    std::function<QByteArray(const char*)> look;   // the entry's account and secret
};

void fillText(char* field, int width, const char* value)
{
    std::memset(field, 0, size_t(width));
    std::strncpy(field, value, size_t(width - 1));
}

const std::vector<StaleChange>& staleChanges()
{
    using Titles = tagTavu_ChannelTitleConfig;
    using Accounts = tagTavu_UserManageInfo;
    using Questions = tagTavu_SafeQuestionInfo;
    auto source = [](char* p) -> tagTavu_NetDecorderConfigV3& {
        return reinterpret_cast<tagTavu_DigitalChannelBlock*>(reinterpret_cast<Titles*>(p)->byDecoderConfig)->stConfig[0];
    };
    static const std::vector<StaleChange> changes = {
        {"channel titles (42), a source's account", Tavu_Cfg_ChannelTitle, Tavu_Cfg_ChannelTitle, int(sizeof(Titles)),
         [source](char* p, bool changed) {
             tagTavu_NetDecorderConfigV3& e = source(p);
             e.bEnable = 1;
             fillText(e.szDevIP, 131, "192.168.1.24");
             e.nPort = 34567;
             e.nProtocol = 0;
             fillText(e.szUserName, 64, changed ? "operator" : "admin");
             fillText(e.szPassword, 64, changed ? "pw-operator" : "pw-admin");
         },
         [source](const char* p) {
             tagTavu_NetDecorderConfigV3& e = source(const_cast<char*>(p));
             return QByteArray(e.szUserName) + ':' + QByteArray(e.szPassword);
         }},
        {"device account list (62) saved as the accounts (54), an account renamed", Tavu_Cfg_UserManager,
         Tavu_Cfg_UserInfo, int(sizeof(Accounts)),
         [](char* p, bool changed) {
             tagTavu_UserAccountInfo& a = reinterpret_cast<Accounts*>(p)->userList[kAccount];
             fillText(a.szName, 32, changed ? "operator" : "default");
             fillText(a.szPassword, 128, changed ? "acct-operator" : "acct-default");
         },
         [](const char* p) {
             const tagTavu_UserAccountInfo& a = reinterpret_cast<const Accounts*>(p)->userList[kAccount];
             return QByteArray(a.szName) + ':' + QByteArray(a.szPassword);
         }},
        {"security questions (75), the first question", Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup, int(sizeof(Questions)),
         [](char* p, bool changed) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->stAnswer[0].nQuestionIndex = changed ? 5 : 3;
             fillText(q->stAnswer[0].szAnswer, 512, changed ? "CCCCCCCC" : "AAAAAAAA");
             q->stAnswer[1].nQuestionIndex = 4;
             fillText(q->stAnswer[1].szAnswer, 512, "BBBBBBBB");
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->stAnswer[0].nQuestionIndex) + ':' + QByteArray(q->stAnswer[0].szAnswer) +
                    ',' + QByteArray(q->stAnswer[1].szAnswer);
         }},
        {"security questions (75), the two questions swapped", Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup,
         int(sizeof(Questions)),
         [](char* p, bool changed) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->stAnswer[0].nQuestionIndex = changed ? 4 : 3;
             fillText(q->stAnswer[0].szAnswer, 512, changed ? "BBBBBBBB" : "AAAAAAAA");
             q->stAnswer[1].nQuestionIndex = changed ? 3 : 4;
             fillText(q->stAnswer[1].szAnswer, 512, changed ? "AAAAAAAA" : "BBBBBBBB");
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->stAnswer[0].nQuestionIndex) + ':' + QByteArray(q->stAnswer[0].szAnswer) +
                    ',' + QByteArray::number(q->stAnswer[1].nQuestionIndex) + ':' + QByteArray(q->stAnswer[1].szAnswer);
         }},
        {"security questions (75), the delivery of the code", Tavu_Cfg_UserGroup, Tavu_Cfg_UserGroup,
         int(sizeof(Questions)),
         [](char* p, bool changed) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->nVerifyType = changed ? 0 : 1;
             fillText(q->szSafeEmail, 64, changed ? "new@example.com" : "admin@example.com");
             fillText(q->szPhoneNum, 64, "");
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->nVerifyType) + ':' + QByteArray(q->szSafeEmail, int(qstrnlen(q->szSafeEmail, 64)));
         }},
    };
    return changes;
}

// An entry moved elsewhere in its record and back, by a user who may not see its secret.
struct MovedEntry {
    const char* name;
    int command;
    int size;
    bool decoder;                                  // a decoder's record, else the recorder's
    std::function<void(char*)> set;                // the entry with its secret, where it stands first
    std::function<void(char*, bool forth)> move;   // moves it elsewhere (true) or back (false)
    std::function<QByteArray(const char*)> look;   // where the entries stand, with their secrets
    QByteArray before;                             // look() of the device's record before the move
    QByteArray after;                              // and after it
};

const std::vector<MovedEntry>& movedEntries()
{
    using All = tagTavu_NetDecorderConfigAll_V3;
    using Questions = tagTavu_SafeQuestionInfo;
    static const std::vector<MovedEntry> entries = {
        {"a digital channel's source moved to the next channel", Tavu_Cfg_DigitalChannels, int(sizeof(All)), true,
         [](char* p) {
             auto* all = reinterpret_cast<All*>(p);
             for (int b : {2, 3})
                 all->stChannel[b] = tagTavu_DigitalChannelBlock{};
             tagTavu_DigitalChannelBlock& block = all->stChannel[2];
             block.bEnable = 1;
             block.nConnected = 1;
             tagTavu_NetDecorderConfigV3& e = block.stConfig[0];
             e.bEnable = 1;
             fillText(e.szDevIP, 131, "192.168.1.21");
             e.nPort = 34567;
             e.nProtocol = 0;
             fillText(e.szUserName, 64, "admin");
             fillText(e.szPassword, 64, "pw-moved");
             fillText(e.szConfigName, 64, "moved");
         },
         [](char* p, bool forth) {
             auto* all = reinterpret_cast<All*>(p);
             tagTavu_DigitalChannelBlock& from = all->stChannel[forth ? 2 : 3];
             tagTavu_DigitalChannelBlock& to = all->stChannel[forth ? 3 : 2];
             to = from;
             from = tagTavu_DigitalChannelBlock{};
         },
         [](const char* p) {
             const auto* all = reinterpret_cast<const All*>(p);
             QByteArrayList out;
             for (int b : {2, 3}) {
                 const tagTavu_NetDecorderConfigV3& e = all->stChannel[b].stConfig[0];
                 out << QByteArray::number(b) + ':' + e.szDevIP + '/' + e.szUserName + '/' + e.szPassword;
             }
             return out.join(';');
         },
         "2:192.168.1.21/admin/pw-moved;3://", "2://;3:192.168.1.21/admin/pw-moved"},
        {"the two security questions swapped", Tavu_Cfg_UserGroup, int(sizeof(Questions)), false,
         [](char* p) {
             auto* q = reinterpret_cast<Questions*>(p);
             q->stAnswer[0].nQuestionIndex = 3;
             fillText(q->stAnswer[0].szAnswer, 512, "AAAAAAAA");
             q->stAnswer[1].nQuestionIndex = 4;
             fillText(q->stAnswer[1].szAnswer, 512, "BBBBBBBB");
         },
         [](char* p, bool) {
             auto* q = reinterpret_cast<Questions*>(p);
             std::swap(q->stAnswer[0], q->stAnswer[1]);
         },
         [](const char* p) {
             const auto* q = reinterpret_cast<const Questions*>(p);
             return QByteArray::number(q->stAnswer[0].nQuestionIndex) + ':' + QByteArray(q->stAnswer[0].szAnswer) +
                    ',' + QByteArray::number(q->stAnswer[1].nQuestionIndex) + ':' + QByteArray(q->stAnswer[1].szAnswer);
         },
         "3:AAAAAAAA,4:BBBBBBBB", "4:BBBBBBBB,3:AAAAAAAA"},
    };
    return entries;
}

// A record and what the bridge remembers of it, held together as a page holds them: they go
// together.
constexpr size_t kHeldBytes = std::max({sizeof(tagTavu_ChannelTitleConfig), sizeof(tagTavu_UserManageInfo),
                                        sizeof(tagTavu_SafeQuestionInfo), sizeof(tagTavu_NetDecorderConfigAll_V3)});
struct HeldRecord {
    char bytes[kHeldBytes] = {};
    CConfigReads reads{bytes};
};

// Holds the library's callback thread while it lives, so that the answers of the calls made
// meanwhile queue up behind it and come in turn once it goes.
class LibraryHold
{
public:
    static constexpr int kCommand = 999999; // no configuration of the library's

    LibraryHold(CGlobalLogic* bridge, long device)
    {
        auto entered = m_pEntered;
        auto release = m_pRelease;
        m_connection = QObject::connect(
            bridge, &CGlobalLogic::deviceConfigUpdated,
            [entered, release](long, int, int command, const char*, int, int) {
                if (command != kCommand)
                    return;
                entered->release();
                release->tryAcquire(1, 20000);
            });
        TavuTest_PostMessage(Tavu_Msg_Config, Tavu_CfgMsg_Get, device, -1, kCommand, QByteArray(), QByteArray(), 0);
        m_bHeld = m_pEntered->tryAcquire(1, 5000);
    }
    ~LibraryHold()
    {
        m_pRelease->release();
        TavuTest_WaitIdle(5000);
        QObject::disconnect(m_connection);
    }
    bool held() const { return m_bHeld; }

private:
    std::shared_ptr<QSemaphore> m_pEntered = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_pRelease = std::make_shared<QSemaphore>();
    QMetaObject::Connection m_connection;
    bool m_bHeld = false;
};

} // namespace

class TestBridgeRights : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    CGlobalLogic* m_bridge = nullptr;
    long m_device = 0;
    long m_secretDevice = 0; // a device with a password
    long m_decoder = 0;
    long m_aiBox = 0;

    // The device with a password, added once as the administrator; its full record.
    bool secretDevice(Tavu_DeviceInfo* pFull)
    {
        if (m_bridge->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        if (!m_secretDevice) {
            m_secretDevice =
                m_bridge->addDevice(0, 0, "192.168.1.77", 34567, "", "admin", "pw-77", "secret dvr", 0, 1, 0, 1);
            // A key too (its serial number), by which the device is also looked up.
            Tavu_DeviceInfo info;
            if (m_secretDevice <= 0 || m_bridge->getDeviceInfo(m_secretDevice, &info) <= 0)
                return false;
            std::strcpy(info.szSerialNo, kSecretKey);
            if (m_bridge->editDevice(m_secretDevice, &info) <= 0)
                return false;
        }
        return m_secretDevice > 0 && m_bridge->getDeviceInfo(m_secretDevice, pFull) > 0
            && QByteArray(pFull->szPassword) == "pw-77" && QByteArray(pFull->szSerialNo) == kSecretKey;
    }

    // A device of the site, added once as the administrator and waited for until it is online.
    long siteDevice(long* pId, const char* szAddress, const char* szPassword, const char* szName)
    {
        if (!*pId) {
            *pId = m_bridge->addDevice(0, 0, szAddress, 34567, "", "admin", szPassword, szName, 0, 1, 0, 1);
            Tavu_DeviceInfo info;
            if (*pId <= 0 ||
                !QTest::qWaitFor([&] { return m_bridge->getDeviceInfo(*pId, &info) > 0 && info.lOnline > 0; }, 5000))
                return 0;
        }
        return *pId;
    }
    bool decoder() { return siteDevice(&m_decoder, "192.168.1.30", "", "wall") > 0; }
    bool aiBox() { return siteDevice(&m_aiBox, "192.168.1.40", "admin", "ai box") > 0; }

    // Logs in an operator who holds exactly the rights of the word.
    bool loginWithRights(unsigned rights)
    {
        if (m_bridge->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        const QString name = QString("rights%1").arg(rights);
        if (!m_bridge->CheckUserExist(name.toLocal8Bit().data()) && m_bridge->addUser(name, "secret1", int(rights)) <= 0)
            return false;
        return m_bridge->userLogin(name, "secret1", 0, nullptr) == 1;
    }

    QStringList run(const RightsCase& c)
    {
        TavuTest_TakeCalls();
        c.run(m_bridge, m_device);
        QTest::qWait(0);
        return TavuTest_TakeCalls();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        m_bridge = CGlobalLogic::Instance();
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        m_device = m_bridge->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "dvr", 0, 1, 0, 1);
        QVERIFY(m_device > 0);
        // The device's login is answered later, on the library's thread.
        Tavu_DeviceInfo info;
        QTRY_VERIFY_WITH_TIMEOUT(m_bridge->getDeviceInfo(m_device, &info) > 0 && info.lOnline > 0, 5000);
        TavuTest_RecordCalls(true);
    }

    void cleanupTestCase()
    {
        TavuTest_RecordCalls(false);
        CGlobalLogic::Uninstance();
        CAppFolder::setPath(QString());
    }

    // Every action of the table is exercised below.
    void everyActionHasACase()
    {
        QSet<int> covered;
        for (const RightsCase& c : rightsCases())
            covered << int(c.action);
        for (int a = 0; a < CRightsTable::ActionCount; ++a)
            QVERIFY2(covered.contains(a), CRightsTable::nameOf(CRightsTable::Action(a)));
    }

    void refusedWithoutTheRight_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < rightsCases().size(); ++i)
            QTest::newRow(rightsCases()[i].name) << int(i);
    }

    // A user holding every right but the action's is refused before the library is called; the
    // same call with the right reaches the library.
    void refusedWithoutTheRight()
    {
        QFETCH(int, index);
        const RightsCase& c = rightsCases()[size_t(index)];
        const unsigned right = 1u << unsigned(CRightsTable::rightOf(c.action));

        QVERIFY(loginWithRights(kEveryRight & ~right));
        const QStringList refused = run(c);
        for (const QString& name : namesOf(refused))
            QVERIFY2(kReadOnlyCalls.contains(name), qPrintable(refused.join("; ")));
        QVERIFY2(refused.join(' ').contains("Tavu_Client_GetUserPower"), "the bridge asked for no right");

        QVERIFY(loginWithRights(right));
        const QStringList allowed = run(c);
        QVERIFY2(namesOf(allowed).contains(c.libraryCall), qPrintable(allowed.join("; ")));
    }

    void stopsNeverRefused_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < stopCases().size(); ++i)
            QTest::newRow(stopCases()[i].name) << int(i);
    }

    // A stop reaches the library for a user who holds no right at all: nothing keeps running that
    // its user cannot end.
    void stopsNeverRefused()
    {
        QFETCH(int, index);
        const StopCase& c = stopCases()[size_t(index)];
        QVERIFY(loginWithRights(0));
        TavuTest_TakeCalls();
        c.run(m_bridge, m_device);
        QTest::qWait(0);
        const QStringList calls = TavuTest_TakeCalls();
        QVERIFY2(namesOf(calls).contains(c.libraryCall), qPrintable(calls.join("; ")));
        QVERIFY(m_bridge->userLogin("admin", "admin", 0, nullptr) == 1);
    }

    void onlyAStreamStopGoesWithoutTheRight_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("stop");
        const struct {
            int command;
            const char* name;
            const char* other;
        } streams[] = {{Tavu_Cfg_UploadPing, "ping", "netflow"}, {Tavu_Cfg_UploadNetflow, "netflow", "ping"}};
        auto bytes = [](const tagTavu_UploadDataRecord& r) {
            return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
        };
        for (bool sync : {false, true}) {
            const char* how = sync ? "waiting" : "answered later";
            for (const auto& st : streams) {
                const tagTavu_UploadDataRecord stop = streamRecord(st.name, false);
                QTest::addRow("%s: a stop, %s", st.name, how) << st.command << bytes(stop) << sync << true;
                tagTavu_UploadDataRecord r = stop;
                r.pfnCallBack = &ignoreStreamData;
                QTest::addRow("%s: with a callback, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                r.pUser = 1;
                QTest::addRow("%s: with a receiver, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                r.pUser = 1ull << 56;
                QTest::addRow("%s: a receiver set in its last byte, %s", st.name, how)
                    << st.command << bytes(r) << sync << false;
                QTest::addRow("%s: the other stream's name, %s", st.name, how)
                    << st.command << bytes(streamRecord(st.other, false)) << sync << false;
                r = stop;
                r.nUploadType = 7;
                QTest::addRow("%s: another kind, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                r.szUploadName[sizeof r.szUploadName - 1] = 'x';
                QTest::addRow("%s: a byte after the name, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                r.nReserved68 = 1;
                QTest::addRow("%s: the reserved field set, %s", st.name, how)
                    << st.command << bytes(r) << sync << false;
                QTest::addRow("%s: one byte short, %s", st.name, how)
                    << st.command << bytes(stop).left(int(sizeof stop) - 1) << sync << false;
            }
        }
    }

    // A save of a data stream's record goes for a user without the configuration right only when
    // it is a stop and nothing else, written as the pages write one: anything more is refused
    // before the library is called, as every configuration save of such a user is.
    void onlyAStreamStopGoesWithoutTheRight()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, record);
        QFETCH(bool, sync);
        QFETCH(bool, stop);
        const char* call = sync ? "Tavu_Client_SetDeviceConfig_V2" : "Tavu_Client_SetDeviceConfig";
        QVERIFY(loginAs("all but configuration"));
        TavuTest_TakeCalls();
        const int result = sync ? m_bridge->saveDeviceConfig_By_Sync(m_device, -1, command, record.data(), record.size())
                                : m_bridge->saveDeviceConfig(m_device, -1, command, record.data(), record.size());
        TavuTest_WaitIdle(1000);
        const QStringList calls = TavuTest_TakeCalls();
        QCOMPARE(namesOf(calls).contains(call), stop);
        QCOMPARE(result == Tavu_Result_NoPower, !stop);
        QVERIFY(loginAs("administrator"));
    }

    void everyByteOfAStreamStopCounts_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("ping") << int(Tavu_Cfg_UploadPing) << "ping";
        QTest::newRow("netflow") << int(Tavu_Cfg_UploadNetflow) << "netflow";
    }

    // A stop differs from a stop in any one byte, from the kind's first to the receiver's last: a
    // save of it, waiting or answered later, is refused for a user without the configuration right.
    void everyByteOfAStreamStopCounts()
    {
        QFETCH(int, command);
        QFETCH(QString, name);
        QVERIFY(loginAs("all but configuration"));
        const tagTavu_UploadDataRecord stop = streamRecord(name.toLatin1().constData(), false);
        TavuTest_TakeCalls();
        for (int i = 0; i < int(sizeof stop); ++i) {
            for (bool sync : {true, false}) {
                tagTavu_UploadDataRecord r = stop;
                reinterpret_cast<unsigned char*>(&r)[i] ^= 0x01;
                char* data = reinterpret_cast<char*>(&r);
                const int result = sync ? m_bridge->saveDeviceConfig_By_Sync(m_device, -1, command, data, int(sizeof r))
                                        : m_bridge->saveDeviceConfig(m_device, -1, command, data, int(sizeof r));
                QVERIFY2(result == Tavu_Result_NoPower,
                         qPrintable(QString("byte %1, %2: %3").arg(i).arg(sync ? "waiting" : "answered later").arg(result)));
            }
        }
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        QVERIFY(!calls.contains("Tavu_Client_SetDeviceConfig") && !calls.contains("Tavu_Client_SetDeviceConfig_V2"));
        QVERIFY(loginAs("administrator"));
    }

    // The snapshots an alarm's linkage takes are the linkage's, not a configuration page's: they
    // are taken for an operator who may not configure devices, while such an operator's own
    // request for a configuration snapshot is refused.
    void alarmSnapshotsNeedNoRight()
    {
        QVERIFY(loginAs("administrator"));
        // The channel's reactions as they stand, put back at the end.
        auto kept = std::make_unique<AlarmSettings>();
        QVERIFY(m_bridge->getDeviceAlarmSettingConfig(m_device, 0, kept.get()) > 0);
        auto settings = std::make_unique<AlarmSettings>(*kept);
        for (AlarmSettingItem& item : settings->stItem) {
            item.bCatchPic = 1;
            item.nCatchPicNum = 2;
        }
        QVERIFY(m_bridge->setDeviceAlarmSettingConfig(m_device, 0, settings.get()) > 0);
        QVERIFY(loginAs("all but configuration"));
        tagTavu_LogInfo info;
        std::memset(&info, 0, sizeof info);
        info.nLogType = 1;
        info.nSubLogType = 2; // motion, started
        info.lDeviceID = m_device;
        info.nChannel = 0;
        TavuTest_TakeCalls();
        m_bridge->onAlarmCapture(info);
        QStringList taken;
        QVERIFY(QTest::qWaitFor([&] {
            taken << TavuTest_TakeCalls().filter("Tavu_Client_CaptureByChannel(");
            return taken.size() >= 2;
        }, 5000));
        QCOMPARE(taken.size(), 2);
        QCOMPARE(m_bridge->captureByChannel(m_device, 0, 0, 0), int(Tavu_Result_NoPower));
        QVERIFY(TavuTest_TakeCalls().filter("Tavu_Client_CaptureByChannel(").isEmpty());
        QVERIFY(loginAs("administrator"));
        QVERIFY(m_bridge->setDeviceAlarmSettingConfig(m_device, 0, kept.get()) > 0);
    }

    void plateListOperations_data()
    {
        QTest::addColumn<int>("operation"); // list * 6 + action
        QTest::addColumn<bool>("byFunction");
        QTest::addColumn<bool>("changes");
        const char* const lists[] = {"white", "black"};
        const char* const actions[] = {"add", "delete", "update", "seek", "import", "export"};
        for (int op = 0; op < 12; ++op) {
            const bool changes = op % 6 != Tavu_PlateList_Seek && op % 6 != Tavu_PlateList_Export;
            for (bool byFunction : {false, true})
                QTest::addRow("%s list %s, %s", lists[op / 6], actions[op % 6],
                              byFunction ? "by function" : "as a plate request")
                    << op << byFunction << changes;
        }
    }

    // A user who may do everything but configure devices adds, deletes, updates or imports no
    // plate list (each goes out as a read of the list function): refused before the library is
    // called. Seeking and exporting the list only read it, and reach the library.
    void plateListOperations()
    {
        QFETCH(int, operation);
        QFETCH(bool, byFunction);
        QFETCH(bool, changes);
        QVERIFY(loginWithRights(kEveryRight & ~(1u << Tavu_Right_DeviceConfig)));
        const QString path = m_dir.path() + "/list.csv";
        const QByteArray local = path.toLocal8Bit();
        QByteArray record(int(sizeof(tagTavu_LPRListSeek)), '\0');
        TavuTest_TakeCalls();
        int result = 0;
        if (byFunction) {
            result = m_bridge->getDeviceConfigByFunction(m_device, 0, Tavu_PlateFn_ListOperation, record.data(),
                                                         operation, 1, const_cast<char*>(local.constData()));
        } else {
            m_bridge->cancelPlateRequest(m_bridge->requestPlateFunction(false, m_device, 0,
                                                                        Tavu_PlateFn_ListOperation, record,
                                                                        operation, 1, &path, &result));
        }
        const QStringList calls = TavuTest_TakeCalls();
        QCOMPARE(namesOf(calls).contains("Tavu_Client_GetDeviceConfigByFunction"), !changes);
        QCOMPARE(result == Tavu_Result_NoPower, changes);
        TavuTest_WaitIdle(1000);
        QVERIFY(loginAs("administrator"));
    }

private:
    // Every path of the bridge that hands out device records, each giving the secret device's
    // password as the caller received it ("(none)": the path gave no record of it).
    using PasswordPath = std::function<QByteArray(CGlobalLogic*, long, const QByteArray& serial)>;
    static QList<QPair<const char*, PasswordPath>> passwordPaths()
    {
        auto found = [](const Tavu_DeviceInfo& info, long id) {
            return info.lDeviceID == id ? QByteArray(info.szPassword) : QByteArray("(none)");
        };
        auto inList = [](const std::vector<Tavu_DeviceInfo>& list, long id) {
            for (const Tavu_DeviceInfo& info : list)
                if (info.lDeviceID == id)
                    return QByteArray(info.szPassword);
            return QByteArray("(none)");
        };
        return {
            {"by id", [found](CGlobalLogic* b, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfo(id, &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by address", [found](CGlobalLogic* b, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByIP("192.168.1.77", &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by key", [found](CGlobalLogic* b, long id, const QByteArray& serial) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByID(serial.constData(), &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by cloud id", [found](CGlobalLogic* b, long id, const QByteArray& serial) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByCloudID(serial.constData(), &info) > 0 ? found(info, id)
                                                                                  : QByteArray("(none)");
             }},
            {"first and next", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list(1);
                 for (int r = b->GetFirstDeviceInfo(&list.back(), 0); r > 0 && list.size() < 1000;
                      r = b->GetNextDeviceInfo(&list.back(), 0))
                     list.push_back(list.back());
                 return inList(list, id);
             }},
            {"local device list", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list(64);
                 int count = int(list.size());
                 b->GetLocalDeviceList(0, list.data(), &count);
                 list.resize(size_t(qBound(0, count, 64)));
                 return inList(list, id);
             }},
            {"device listing", [inList](CGlobalLogic*, long id, const QByteArray&) {
                 return inList(CDeviceListing::devices(0), id);
             }},
            {"deviceAdded of the full listing", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list;
                 QMetaObject::Connection c =
                     QObject::connect(b, &CGlobalLogic::deviceAdded, [&list](Tavu_DeviceInfo info) { list.push_back(info); });
                 b->updateDeviceList();
                 QObject::disconnect(c);
                 return inList(list, id);
             }},
            {"updateDeviceInfo of a device message", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 // Every log-in makes the library send status messages, and the bridge reads the
                 // record for each under the user of that moment. One read under the previous row's
                 // user, whose signal had not gone out yet, would be taken for this user's: the
                 // library's messages so far are let through first, so that only records read under
                 // this user are looked at.
                 TavuTest_WaitIdle(5000);
                 QCoreApplication::processEvents();
                 std::vector<Tavu_DeviceInfo> list;
                 QMetaObject::Connection c = QObject::connect(b, &CGlobalLogic::updateDeviceInfo,
                                                              [&list](Tavu_DeviceInfo info) { list.push_back(info); });
                 TavuTest_PostMessage(Tavu_Msg_Device, Tavu_DevMsg_Info, id, 0, 0, QByteArray(), QByteArray(), 0);
                 for (int i = 0; i < 200 && list.empty(); ++i) {
                     TavuTest_WaitIdle(1000);
                     QTest::qWait(10);
                 }
                 QObject::disconnect(c);
                 return inList(list, id);
             }},
            {"seam", [found](CGlobalLogic*, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return CSeams::get().deviceInfo(id, &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"edit dialog", [](CGlobalLogic*, long id, const QByteArray&) {
                 CAddDeviceDialog dialog(nullptr, id);
                 return dialog.passwordEdit()->text().toLatin1();
             }},
        };
    }

private slots:
    void devicePasswordOnEveryPath_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("expected");
        const auto paths = passwordPaths();
        for (int i = 0; i < paths.size(); ++i) {
            QTest::addRow("%s, administrator", paths[i].first) << i << "administrator" << QByteArray("pw-77");
            QTest::addRow("%s, device manager", paths[i].first) << i << "manager" << QByteArray("pw-77");
            QTest::addRow("%s, every other right", paths[i].first) << i << "other" << QByteArray();
        }
    }

    // A device's password reaches only a user who may manage devices, whichever path of the bridge
    // hands out the device's record; the rest of the record is the same for everyone.
    void devicePasswordOnEveryPath()
    {
        QFETCH(int, path);
        QFETCH(QString, user);
        QFETCH(QByteArray, expected);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        const unsigned managerRight = 1u << Tavu_Right_DeviceManager;
        if (user == "manager")
            QVERIFY(loginWithRights(managerRight | (1u << Tavu_Right_Record)));
        else if (user == "other")
            QVERIFY(loginWithRights(kEveryRight & ~managerRight));
        QCOMPARE(passwordPaths()[path].second(m_bridge, m_secretDevice, QByteArray(full.szSerialNo)), expected);
        Tavu_DeviceInfo seen;
        QVERIFY(m_bridge->getDeviceInfo(m_secretDevice, &seen) > 0);
        QCOMPARE(QByteArray(seen.szDevName), QByteArray("secret dvr"));
        QCOMPARE(QByteArray(seen.szUserName), QByteArray("admin"));
        QCOMPARE(seen.nPort, full.nPort);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void recordPlanPassword_data()
    {
        QTest::addColumn<bool>("manager");
        QTest::newRow("device manager") << true;
        QTest::newRow("every other right") << false;
    }

    // The record plan's channels show the device's password only to who may manage devices; the
    // bridge puts it into the plan whoever adds the channel, so that the recorder can log in.
    void recordPlanPassword()
    {
        QFETCH(bool, manager);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        const unsigned managerRight = 1u << Tavu_Right_DeviceManager;
        QVERIFY(loginWithRights(manager ? managerRight | (1u << Tavu_Right_Record) : kEveryRight & ~managerRight));
        const QByteArray expected = manager ? "pw-77" : "";

        // A record-plan channel added by this user, without the password in the record.
        tagTavu_RecordPlanDevice channel;
        std::memset(&channel, 0, sizeof channel);
        channel.lIndex = 36;
        channel.lDeviceID = m_secretDevice;
        std::strcpy(channel.szDevName, "secret dvr");
        QVERIFY(m_bridge->addRecordPlanDevice(channel) > 0);
        auto planPassword = [this] {
            std::vector<tagTavu_RecordPlanDevice> plan(36);
            const int count = m_bridge->getAllRecordPlanDevices(plan.data(), 0);
            for (int i = 0; i < count; ++i)
                if (plan[size_t(i)].lIndex == 36)
                    return QByteArray(plan[size_t(i)].szPassword);
            return QByteArray("(none)");
        };
        QCOMPARE(planPassword(), expected);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        QCOMPARE(planPassword(), QByteArray("pw-77"));
        channel.lDeviceID = -1; // the slot cleared again
        std::memset(channel.szDevName, 0, sizeof channel.szDevName);
        QVERIFY(m_bridge->addRecordPlanDevice(channel) > 0);
        QCOMPARE(planPassword(), QByteArray("(none)"));
    }

    void decoderBindingPassword_data()
    {
        QTest::addColumn<bool>("manager");
        // What the caller's buffer holds in the entry: address, user, password, port, protocol.
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("connected"); // the block's connected entry, counted from 1
        const QByteArray source = "192.168.1.77";
        QTest::newRow("administrator") << true << source << QByteArray("intruder") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("configuration right without device management")
            << false << source << QByteArray("intruder") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("administrator, another address in the buffer")
            << true << QByteArray("10.66.6.6") << QByteArray("intruder") << QByteArray() << 6666 << 3 << 1;
        QTest::newRow("configuration right, another address in the buffer")
            << false << QByteArray("10.66.6.6") << QByteArray("intruder") << QByteArray() << 6666 << 3 << 1;
        QTest::newRow("configuration right, another address in the last entry")
            << false << QByteArray("10.66.6.6") << QByteArray("intruder") << QByteArray() << 34567 << 0 << 32;
        // Values that begin like the source's own and go on: only clearing the whole field first
        // keeps their tails from staying behind the source's value.
        QTest::newRow("configuration right, a longer address in the buffer")
            << false << source + ".evil.example" << QByteArray("admin") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("configuration right, a longer user in the buffer")
            << false << source << QByteArray("admin.evil.example") << QByteArray() << 34567 << 0 << 1;
        QTest::newRow("configuration right, a longer password in the buffer")
            << false << source << QByteArray("admin") << QByteArray("pw-77.and.more") << 34567 << 0 << 1;
        QTest::newRow("administrator, longer values in every field")
            << true << source + ".evil.example" << QByteArray("administrator") << QByteArray("pw-77.and.more") << 6666
            << 1 << 2;
    }

    // Binding a decoder's digital channel to a device gives the decoder the device's password,
    // which the bridge puts in itself: a user who may configure devices but not manage them binds
    // the same entry as the administrator, and the caller's buffer holds no password afterwards.
    // Whom the decoder logs in to comes from the device's own record too: an address, port, protocol
    // or user the caller put in the buffer never gets the password.
    void decoderBindingPassword()
    {
        QFETCH(bool, manager);
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(int, port);
        QFETCH(int, protocol);
        QFETCH(int, connected);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        QVERIFY(decoder());
        if (!manager)
            QVERIFY(loginWithRights((1u << Tavu_Right_DeviceConfig) | (1u << Tavu_Right_Monitor)));

        using All = tagTavu_NetDecorderConfigAll_V3;
        // Read for the channel it binds, as the decoder's display box does.
        std::vector<char> record(sizeof(All), 0);
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_decoder, 1, Tavu_Cfg_DigitalChannels, record.data(),
                                                  int(record.size()), -1) > 0);
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<All*>(record.data())->stChannel[1];
        std::memset(block.stConfig, 0, sizeof block.stConfig);
        block.bEnable = 1;
        block.nConnected = connected;
        tagTavu_NetDecorderConfigV3& sent = block.stConfig[connected - 1];
        sent.bEnable = 1;
        std::strcpy(sent.szUserName, user.constData());
        std::strcpy(sent.szPassword, password.constData());
        std::strcpy(sent.szDevIP, address.constData());
        sent.nPort = port;
        sent.nProtocol = protocol;
        QVERIFY(CDevicePasswords::saveDecoderBinding(m_decoder, 1, record.data(), int(record.size()), m_secretDevice) > 0);
        QCOMPARE(QByteArray(sent.szPassword, 64), QByteArray(64, '\0'));

        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        std::vector<char> stored(sizeof(All), 0);
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, stored.data(),
                                                  int(stored.size()), -1) > 0);
        const tagTavu_DigitalChannelBlock& kept = reinterpret_cast<All*>(stored.data())->stChannel[1];
        const tagTavu_NetDecorderConfigV3& entry = kept.stConfig[connected - 1];
        // Each field whole: the source's value and nothing after it.
        auto whole = [](const char* value, int width) { return QByteArray(value) + QByteArray(width - int(qstrlen(value)), '\0'); };
        QCOMPARE(QByteArray(entry.szPassword, 64), whole("pw-77", 64));
        QCOMPARE(QByteArray(entry.szDevIP, 131), whole("192.168.1.77", 131));
        QCOMPARE(QByteArray(entry.szUserName, 64), whole("admin", 64));
        QCOMPARE(entry.nPort, full.nPort);
        QCOMPARE(entry.nProtocol, 0);
        // No other entry of the channel holds the password.
        for (int e = 0; e < 32; ++e)
            if (e != connected - 1)
                QCOMPARE(QByteArray(kept.stConfig[e].szPassword), QByteArray());
        // An unknown source is refused and sends nothing.
        QCOMPARE(CDevicePasswords::saveDecoderBinding(m_decoder, 1, record.data(), int(record.size()), 987654),
                 int(Tavu_Result_DeviceNotExist));
        QCOMPARE(CDevicePasswords::saveDecoderBinding(m_decoder, 64, record.data(), int(record.size()), m_secretDevice),
                 int(Tavu_Result_InvalidParam));
    }

private:
    long deviceOf(SecretKind kind)
    {
        if (kind == DigitalChannels)
            return decoder() ? m_decoder : 0;
        if (kind == NamedSlot)
            return aiBox() ? m_aiBox : 0;
        return m_device;
    }

    // Reads nSize bytes of configuration nCommand into pData as a page does, waiting for the answer
    // of an asynchronous read.
    bool readRaw(bool bSync, long lDevice, int nCommand, char* pData, int nSize, int nChannel = -1)
    {
        if (bSync)
            return m_bridge->getDeviceConfig_By_Sync(lDevice, nChannel, nCommand, pData, nSize, -1) > 0;
        int result = 0;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
                    [&](long id, int, int command, const char* p, int, int r) {
                        if (id == lDevice && command == nCommand && p == pData)
                            result = r;
                    });
        const bool asked = m_bridge->getDeviceConfig(lDevice, nChannel, nCommand, pData, nSize, -1) >= 0;
        const bool answered = asked && QTest::qWaitFor([&] { return result != 0; }, 5000);
        disconnect(c);
        return answered && result > 0;
    }

    // Saves nSize bytes of configuration nCommand from pData as a page does, waiting for the answer
    // of an asynchronous save; the save's result.
    int saveRaw(bool bSync, long lDevice, int nCommand, char* pData, int nSize)
    {
        if (bSync)
            return m_bridge->saveDeviceConfig_By_Sync(lDevice, -1, nCommand, pData, nSize);
        int result = 0;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this, [&](long id, int, int command, int r) {
                if (id == lDevice && command == nCommand)
                    result = r;
            });
        const int sent = m_bridge->saveDeviceConfig(lDevice, -1, nCommand, pData, nSize);
        if (sent > 0 && !QTest::qWaitFor([&] { return result != 0; }, 5000))
            result = Tavu_Result_Timeout;
        disconnect(c);
        return sent > 0 ? result : sent;
    }

    // Reads the record as a page does.
    bool readConfig(bool bSync, long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forRead();
        return readRaw(bSync, lDevice, pRecord->command(), pRecord->data(), pRecord->size()) && pRecord->read();
    }

    // Saves the record as a page does, waiting for the answer of an asynchronous save; the answer to
    // a named configuration names the page's own request.
    bool saveConfig(bool bSync, long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forSave();
        if (bSync)
            return m_bridge->saveDeviceConfig_By_Sync(lDevice, -1, pRecord->command(), pRecord->data(),
                                                      pRecord->size()) > 0;
        int result = 0;
        QByteArray answered;
        const QList<QMetaObject::Connection> c{
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this,
                    [&](long id, int, int command, int r) {
                        if (id == lDevice && command == pRecord->command())
                            result = r;
                    }),
            connect(m_bridge, &CGlobalLogic::deviceJsonConfigSaved, this,
                    [&](long id, int, int command, const QByteArray& record, int, int r) {
                        if (id == lDevice && command == pRecord->command()) {
                            answered = record;
                            result = r;
                        }
                    })};
        const bool sent =
            m_bridge->saveDeviceConfig(lDevice, -1, pRecord->command(), pRecord->data(), pRecord->size()) > 0;
        const bool done = sent && QTest::qWaitFor([&] { return result != 0; }, 5000);
        for (const QMetaObject::Connection& each : c)
            disconnect(each);
        if (pRecord->command() == Tavu_Cfg_Json && answered != QByteArray(pRecord->data(), pRecord->size()))
            return false;
        return done && result > 0;
    }

    // As the administrator at another client (whoever is logged in here stays so): the kind's
    // password is the secret, for the camera at 192.168.1.21 (an account: for "default"), logging in
    // as user ("admin"; an account: named so, "default"). The device must have been added.
    bool storeSecret(SecretKind kind, const QByteArray& secret, const QByteArray& user = QByteArray())
    {
        // The device keeps one list of its accounts, read both ways and saved whole.
        if (kind == AccountList)
            kind = AccountManager;
        const long device = deviceOf(kind);
        ConfigRecord record(kind);
        record.forRead();
        if (device <= 0
            || Tavu_Client_GetDeviceConfig_V2(device, -1, record.command(), record.data(), record.size(), -1) <= 0
            || !record.read())
            return false;
        if (kind == DigitalChannels) {
            auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(record.data());
            tagTavu_DigitalChannelBlock& block = all->stChannel[kDigitalBlock];
            block.bEnable = 1;
            block.nConnected = 1;
            block.stConfig[0].bEnable = 1;
            block.stConfig[0].nPort = 34567;
            block.stConfig[0].nProtocol = 0;
        }
        record.setTarget(kind == AccountManager ? "default" : "192.168.1.21");
        if (kind != AccountManager || !user.isEmpty())
            record.setUser(user.isEmpty() ? QByteArray("admin") : user);
        record.setPassword(secret);
        record.forSave();
        return Tavu_Client_SetDeviceConfig_V2(device, -1, record.command(), record.data(), record.size()) > 0;
    }

    // The record as another client reads it, secrets and all.
    bool readElsewhere(long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forRead();
        return Tavu_Client_GetDeviceConfig_V2(lDevice, -1, pRecord->command(), pRecord->data(), pRecord->size(), -1) > 0
               && pRecord->read();
    }

    // Another client of the site (the administrator's, say) changes the device's record with fn,
    // secrets and all: nothing of this client's bridge sees it.
    bool setElsewhere(long lDevice, int nCommand, int nSize, const std::function<void(char*)>& fn)
    {
        QByteArray now(nSize, '\0');
        if (Tavu_Client_GetDeviceConfig_V2(lDevice, -1, nCommand, now.data(), nSize, -1) <= 0)
            return false;
        fn(now.data());
        return Tavu_Client_SetDeviceConfig_V2(lDevice, -1, nCommand, now.data(), nSize) > 0;
    }
    // The device of a moved-entry case with its record as the case sets it up, the configurator
    // logged in; false when that could not be done.
    bool movedEntryDevice(const MovedEntry& c, long* pDevice)
    {
        if (!loginAs("administrator") || (c.decoder && !decoder()))
            return false;
        *pDevice = c.decoder ? m_decoder : m_device;
        return loginAs("configurator") && setElsewhere(*pDevice, c.command, c.size, c.set);
    }
    bool storeElsewhere(const StaleChange& c, bool bChanged)
    {
        return setElsewhere(m_device, c.command, c.size, [&](char* p) { c.set(p, bChanged); });
    }
    // The device's record as another client reads it, secrets and all.
    QByteArray storedElsewhere(long lDevice, int nCommand, int nSize)
    {
        QByteArray now(nSize, '\0');
        if (Tavu_Client_GetDeviceConfig_V2(lDevice, -1, nCommand, now.data(), nSize, -1) <= 0)
            return QByteArray();
        return now;
    }

    // Saves the record held (which then goes) while it still holds a copy from before the
    // administrator's change: the save is refused, nothing is sent, and the device keeps the change.
    void staleSaveRefused(const StaleChange& c, bool bSync, HeldRecord* held)
    {
        TavuTest_TakeCalls();
        const int result = saveRaw(bSync, m_device, c.command, held->bytes, c.size);
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        held->~HeldRecord();
        QCOMPARE(result, CConfigSecrets::kChangedSinceRead);
        QVERIFY(!calls.contains("Tavu_Client_SetDeviceConfig") && !calls.contains("Tavu_Client_SetDeviceConfig_V2"));
        QByteArray expected(c.size, '\0');
        c.set(expected.data(), true);
        QCOMPARE(c.look(storedElsewhere(m_device, c.command, c.size).constData()), c.look(expected.constData()));
    }

    // A read into pData that fails (the device is offline), with its answer come.
    bool failedRead(bool bSync, int nCommand, char* pData, int nSize)
    {
        TavuTest_FixNextResult(bSync ? "Tavu_Client_GetDeviceConfig_V2" : "Tavu_Client_GetDeviceConfig",
                               Tavu_Result_Offline);
        if (bSync)
            return m_bridge->getDeviceConfig_By_Sync(m_device, -1, nCommand, pData, nSize, -1) == Tavu_Result_Offline;
        int result = 1;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
                    [&](long id, int, int command, const char* p, int, int r) {
                        if (id == m_device && command == nCommand && p == pData)
                            result = r;
                    });
        // The library refuses it at once and answers all the same.
        m_bridge->getDeviceConfig(m_device, -1, nCommand, pData, nSize, -1);
        const bool answered = QTest::qWaitFor([&] { return result <= 0; }, 5000);
        disconnect(c);
        return answered && result == Tavu_Result_Offline;
    }

    // As the administrator: the service record names target and holds secret; *pFull is the record
    // as the device keeps it afterwards.
    bool storeService(const ServiceRecord& r, const QByteArray& target, const QByteArray& secret, QByteArray* pFull)
    {
        QByteArray record(r.size, '\0');
        if (!loginAs("administrator") || !readRaw(true, m_device, r.command, record.data(), r.size))
            return false;
        setText(&record, r.target, r.targetWidth, target);
        setText(&record, r.password, r.passwordWidth, secret);
        // The first entry alone holds a password.
        for (int i = 1; i < r.entries; ++i)
            setText(&record, r.password + i * r.entrySize, r.passwordWidth, QByteArray());
        *pFull = QByteArray(r.size, '\0');
        return m_bridge->saveDeviceConfig_By_Sync(m_device, -1, r.command, record.data(), r.size) > 0 &&
               readRaw(true, m_device, r.command, pFull->data(), r.size) &&
               textAt(pFull->constData(), r.password, r.passwordWidth) == secret;
    }

    // The user of a row: "administrator", "manager" (device management), "configurator" (device
    // configuration without device management), "monitor" (live video only), "configuration only"
    // (device configuration and live video) or "all but configuration".
    bool loginAs(const QString& user)
    {
        const unsigned manager = 1u << Tavu_Right_DeviceManager;
        const unsigned config = 1u << Tavu_Right_DeviceConfig;
        const unsigned monitor = 1u << Tavu_Right_Monitor;
        if (user == "manager")
            return loginWithRights(manager | config);
        if (user == "configurator")
            return loginWithRights(kEveryRight & ~manager);
        if (user == "monitor")
            return loginWithRights(monitor);
        if (user == "configuration only")
            return loginWithRights(config | monitor);
        if (user == "all but configuration")
            return loginWithRights(kEveryRight & ~config);
        return m_bridge->userLogin("admin", "admin", 0, nullptr) == 1;
    }

    static void addSecretRows(const std::function<void(const QString&, SecretKind, bool)>& add, bool bSaved)
    {
        const QPair<const char*, SecretKind> kinds[] = {{"digital channels", DigitalChannels},
                                                         {"device accounts", AccountManager},
                                                         {"device account list", AccountList},
                                                         {"AI box slot", NamedSlot}};
        for (const auto& kind : kinds) {
            // The account list is only read (the accounts are saved as one record).
            if (bSaved && kind.second == AccountList)
                continue;
            for (bool sync : {true, false})
                add(QString("%1, %2").arg(kind.first, sync ? "waiting" : "answered later"), kind.second, sync);
        }
    }

private slots:
    void configPasswordsWithheld_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("seen");
        addSecretRows([](const QString& name, SecretKind kind, bool sync) {
            for (const char* user : {"administrator", "manager", "configurator", "monitor"}) {
                const bool seen = QByteArray(user) == "administrator" || QByteArray(user) == "manager";
                QTest::addRow("%s, %s", qPrintable(name), user) << int(kind) << sync << QString(user) << seen;
            }
        }, false);
    }

    // A configuration read of a record that carries a device password hands it only to a user who
    // may manage devices, on the waiting and the answered-later path alike; nothing else of the
    // record changes, and nowhere in what the caller holds is the password left.
    void configPasswordsWithheld()
    {
        QFETCH(int, kind);
        QFETCH(bool, sync);
        QFETCH(QString, user);
        QFETCH(bool, seen);
        const SecretKind k = SecretKind(kind);
        const QByteArray secret = "s3cret-" + QByteArray::number(kind);
        QVERIFY(loginAs("administrator"));
        QVERIFY(storeSecret(k, secret));
        QVERIFY(loginAs(user));
        ConfigRecord record(k);
        QVERIFY(readConfig(sync, deviceOf(k), &record));
        QCOMPARE(record.password(), seen ? secret : QByteArray());
        QCOMPARE(record.held().contains(secret), seen);
        QCOMPARE(record.target(), k == DigitalChannels || k == NamedSlot ? QByteArray("192.168.1.21")
                                                                          : QByteArray("default"));
        QVERIFY(loginAs("administrator"));
    }

    void withheldPasswordsKeptOnSave_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("stored"); // the password the device keeps; "secret": as it was
        addSecretRows([](const QString& name, SecretKind kind, bool sync) {
            QTest::addRow("%s, another field changed", qPrintable(name))
                << int(kind) << sync << "touch" << QByteArray("secret");
            QTest::addRow("%s, pointed elsewhere", qPrintable(name))
                << int(kind) << sync << "target" << QByteArray();
            QTest::addRow("%s, a password typed", qPrintable(name))
                << int(kind) << sync << "typed" << QByteArray("typed-pw");
            QTest::addRow("%s, a stale read saved after the administrator changed the password", qPrintable(name))
                << int(kind) << sync << "stale" << QByteArray("changed");
            QTest::addRow("%s, a stale read saved after the administrator changed the account", qPrintable(name))
                << int(kind) << sync << "account" << QByteArray("changed");
        }, true);
    }

    // A user who may configure but not see passwords saves such a record back: a password left as
    // it was read (empty) stays what the device has at the save, as long as its entry still names
    // the same device; an entry pointed elsewhere gets none, a typed one goes as typed. The caller's
    // record holds no password afterwards. When the administrator pointed the entry at another
    // account after the user's read, the stale save is not sent and fails: the device keeps the
    // new account with its password.
    void withheldPasswordsKeptOnSave()
    {
        QFETCH(int, kind);
        QFETCH(bool, sync);
        QFETCH(QString, change);
        QFETCH(QByteArray, stored);
        const SecretKind k = SecretKind(kind);
        const QByteArray secret = "k3pt-" + QByteArray::number(kind);
        const QByteArray changed = "n3w-" + QByteArray::number(kind);
        if (stored == "secret")
            stored = secret;
        else if (stored == "changed")
            stored = changed;
        QVERIFY(loginAs("administrator"));
        QVERIFY(storeSecret(k, secret));
        QVERIFY(loginAs("configurator"));
        ConfigRecord record(k);
        QVERIFY(readConfig(sync, deviceOf(k), &record));
        QCOMPARE(record.password(), QByteArray());
        const QByteArray account = change == "account" ? "operator" : "";
        if (change == "stale" || change == "account")
            QVERIFY(storeSecret(k, changed, account));
        TavuTest_TakeCalls();
        record.touch();
        if (change == "target")
            record.setTarget(k == DigitalChannels || k == NamedSlot ? "10.66.6.6" : "intruder");
        else if (change == "typed")
            record.setPassword("typed-pw");
        QCOMPARE(saveConfig(sync, deviceOf(k), &record), account.isEmpty());
        QVERIFY(!record.held().contains(secret));
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        QCOMPARE(calls.contains("Tavu_Client_SetDeviceConfig") || calls.contains("Tavu_Client_SetDeviceConfig_V2"),
                 account.isEmpty());

        ConfigRecord after(k);
        QVERIFY(readElsewhere(deviceOf(k), &after));
        QCOMPARE(after.password(), stored);
        if (account.isEmpty())
            QCOMPARE(after.touched(), QByteArray("touched"));
        else
            QCOMPARE(after.user(), account);
    }

    void sourcePasswordsFollowTheirEntry_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected"); // the channel's passwords afterwards, entry by entry
        QTest::newRow("delete first") << "delete 0" << QStringList{"pw-b", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("delete middle") << "delete 1" << QStringList{"pw-a", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("delete last") << "delete 4" << QStringList{"pw-a", "pw-b", "pw-b1", "pw-c"};
        // Entries alike in all but their passwords take them in the order they were read.
        QTest::newRow("reorder") << "reverse" << QStringList{"pw-c", "pw-c2", "pw-b1", "pw-b", "pw-a"};
        QTest::newRow("insert at the front")
            << "insert 0" << QStringList{"", "pw-a", "pw-b", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("port only") << "port 1" << QStringList{"pw-a", "", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("protocol only") << "protocol 1" << QStringList{"pw-a", "", "pw-b1", "pw-c", "pw-c2"};
        QTest::newRow("password typed") << "type 1" << QStringList{"pw-a", "typed-pw", "pw-b1", "pw-c", "pw-c2"};
        // A further channel of a device the list names logs in as the list's entries for it do.
        QTest::newRow("another channel of a listed device added")
            << "append 1" << QStringList{"pw-a", "pw-b", "pw-b1", "pw-c", "pw-c2", "pw-b"};
    }

    // A user who may configure the decoder but not see its sources' passwords edits a channel's
    // list of sources as the page does (delete closes the gap) and applies it, twice: every
    // password the user did not see goes back to the entry that names its device, wherever that
    // entry now stands; an entry pointed at another port or protocol of the address gets none; two
    // entries naming one device keep their own, and so does another channel listing the device.
    void sourcePasswordsFollowTheirEntry()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        using All = tagTavu_NetDecorderConfigAll_V3;
        QVERIFY(loginAs("administrator"));
        QVERIFY(decoder());
        std::vector<char> record(sizeof(All), 0);
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<All*>(record.data())->stChannel[kSourcesBlock];
        tagTavu_DigitalChannelBlock& twin = reinterpret_cast<All*>(record.data())->stChannel[kTwinBlock];
        const int size = int(record.size());
        QVERIFY(readRaw(true, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size));
        std::memset(block.stConfig, 0, sizeof block.stConfig);
        std::memset(twin.stConfig, 0, sizeof twin.stConfig);
        for (int i = 0; i < kSourceCount; ++i)
            setSource(&block.stConfig[i], kSources[i]);
        setSource(&twin.stConfig[0], {kSources[1].address, 34567, 0, 0, kTwinPassword});
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, record.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(true, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size));
        QCOMPARE(QByteArray(block.stConfig[1].szDevIP), QByteArray(kSources[1].address));
        QCOMPARE(QByteArray(block.stConfig[1].szPassword), QByteArray());
        const QStringList op = edit.split(' ');
        const int at = op.value(1).toInt();
        tagTavu_NetDecorderConfigV3* e = block.stConfig;
        if (op[0] == "delete") {
            std::memmove(&e[at], &e[at + 1], sizeof *e * size_t(kEntries - 1 - at));
            std::memset(&e[kEntries - 1], 0, sizeof *e);
        } else if (op[0] == "reverse") {
            std::reverse(e, e + kSourceCount);
        } else if (op[0] == "insert") {
            std::memmove(&e[at + 1], &e[at], sizeof *e * size_t(kEntries - 1 - at));
            setSource(&e[at], {"10.1.1.1", 34567, 0, 0, ""});
        } else if (op[0] == "port") {
            e[at].nPort += 1;
        } else if (op[0] == "protocol") {
            e[at].nProtocol = 1;
        } else if (op[0] == "type") {
            std::strcpy(e[at].szPassword, "typed-pw");
        } else if (op[0] == "append") {
            e[kSourceCount] = e[at];
            e[kSourceCount].nRemoteChannel = 7;
        }

        // A page applies again without reading first: the passwords kept from its read serve both.
        for (int save = 1; save <= 2; ++save) {
            QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, record.data(), size) > 0);
            const QByteArray stored = storedElsewhere(m_decoder, Tavu_Cfg_DigitalChannels, size);
            QCOMPARE(stored.size(), size);
            const All& all = *reinterpret_cast<const All*>(stored.constData());
            QStringList passwords;
            for (int i = 0; i < expected.size(); ++i)
                passwords << QString::fromLatin1(all.stChannel[kSourcesBlock].stConfig[i].szPassword);
            QVERIFY2(passwords == expected, qPrintable(QString("save %1: %2").arg(save).arg(passwords.join(", "))));
            QCOMPARE(QByteArray(all.stChannel[kSourcesBlock].stConfig[expected.size()].szDevIP), QByteArray());
            QCOMPARE(QByteArray(all.stChannel[kTwinBlock].stConfig[0].szPassword), QByteArray(kTwinPassword));
        }
        // The caller's record never held a password it did not type.
        for (int i = 0; i < kEntries; ++i)
            QVERIFY(QByteArray(e[i].szPassword).isEmpty() || QByteArray(e[i].szPassword) == "typed-pw");
        QVERIFY(loginAs("administrator"));
    }

    void sourcePasswordStaysWithItsAccount_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected"); // the two entries' passwords afterwards
        for (bool sync : {true, false}) {
            const char* path = sync ? "waiting" : "answered later";
            QTest::addRow("one of two accounts renamed to the other's, %s", path)
                << sync << "rename viewer" << QStringList{"pw-viewer", "pw-viewer"};
            QTest::addRow("an account renamed to one the camera has no entry for, %s", path)
                << sync << "rename operator" << QStringList{"", "pw-viewer"};
            QTest::addRow("a stale read saved after the administrator changed the password, %s", path)
                << sync << "stale" << QStringList{"pw-admin", "pw-viewer2"};
        }
    }

    // Two sources of a channel name one camera, with its accounts "admin" and "viewer". A user who
    // may configure the decoder but not see the sources' passwords applies the channel: an entry
    // gets the password of its own account as the device holds it at the save, never another
    // account's; entries of one account share its password.
    void sourcePasswordStaysWithItsAccount()
    {
        QFETCH(bool, sync);
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        using All = tagTavu_NetDecorderConfigAll_V3;
        constexpr int kAccountsBlock = 7;
        std::vector<char> record(sizeof(All), 0);
        const int size = int(record.size());
        tagTavu_NetDecorderConfigV3* e = reinterpret_cast<All*>(record.data())->stChannel[kAccountsBlock].stConfig;
        // As the administrator at another client: the viewer's password set to viewerPassword.
        auto storeAs = [&](const char* viewerPassword) {
            return setElsewhere(m_decoder, Tavu_Cfg_DigitalChannels, size, [&](char* p) {
                tagTavu_NetDecorderConfigV3* a = reinterpret_cast<All*>(p)->stChannel[kAccountsBlock].stConfig;
                std::memset(a, 0, sizeof(tagTavu_NetDecorderConfigV3) * 2);
                setSource(&a[0], {"192.168.1.24", 34567, 0, 0, "pw-admin"});
                setSource(&a[1], {"192.168.1.24", 34567, 0, 0, viewerPassword});
                std::strcpy(a[1].szUserName, "viewer");
            });
        };
        QVERIFY(loginAs("administrator"));
        QVERIFY(decoder());
        QVERIFY(storeAs("pw-viewer"));

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(sync, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size));
        QCOMPARE(QByteArray(e[1].szUserName), QByteArray("viewer"));
        QCOMPARE(QByteArray(e[1].szPassword), QByteArray());
        const QStringList op = edit.split(' ');
        if (op[0] == "rename") {
            std::memset(e[0].szUserName, 0, sizeof e[0].szUserName);
            std::strcpy(e[0].szUserName, qPrintable(op[1]));
        } else {
            QVERIFY(storeAs("pw-viewer2"));
        }
        QVERIFY(saveRaw(sync, m_decoder, Tavu_Cfg_DigitalChannels, record.data(), size) > 0);
        QCOMPARE(QByteArray(e[0].szPassword) + QByteArray(e[1].szPassword), QByteArray());

        QVERIFY(loginAs("administrator"));
        std::vector<char> stored(sizeof(All), 0);
        QVERIFY(readRaw(true, m_decoder, Tavu_Cfg_DigitalChannels, stored.data(), size));
        const tagTavu_NetDecorderConfigV3* after =
            reinterpret_cast<const All*>(stored.data())->stChannel[kAccountsBlock].stConfig;
        QCOMPARE(QStringList({after[0].szPassword, after[1].szPassword}), expected);
        QCOMPARE(QByteArray(after[0].szUserName), op[0] == "rename" ? op[1].toLatin1() : QByteArray("admin"));
    }

    void everySecretByRight_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("sync");
        for (size_t i = 0; i < secretFields().size(); ++i) {
            for (bool sync : {true, false})
                QTest::addRow("%s, %s", secretFields()[i].name.constData(), sync ? "waiting" : "answered later")
                    << int(i) << sync;
        }
    }

    // Each secret of a configuration record reaches a user with the right that may read it, and
    // nobody else, a user who may only watch included: to them the whole field reads empty and the
    // rest of the record as the device keeps it. A save of what such a user read puts back the
    // secret as the device holds it at the save, though the administrator changed it after that
    // read. Who may save the record (device management's secrets: the configuration right) saves
    // it; for the others the bridge refuses the save, and what it would send is looked at.
    void everySecretByRight()
    {
        QFETCH(int, field);
        QFETCH(bool, sync);
        const SecretField& f = secretFields()[size_t(field)];
        QVERIFY(loginAs("administrator"));
        const long device = f.decoder ? (decoder() ? m_decoder : 0) : m_device;
        QVERIFY(device > 0);
        const QByteArray first = "first-" + QByteArray::number(field);
        const QByteArray changed = "changed-" + QByteArray::number(field);
        // As the administrator at another client: the field holds secret, and no other secret field
        // of the record holds anything; the record as the device keeps it then.
        auto store = [&](const QByteArray& secret) {
            QByteArray record = storedElsewhere(device, f.command, f.size);
            if (record.size() != f.size)
                return QByteArray();
            for (const CSecretFields::Field& other : CSecretFields::fields(f.command, record.data()))
                std::memset(other.password, 0, size_t(other.width));
            if (f.targetWidth > 0)
                setText(&record, f.target, f.targetWidth, f.targetText);
            setText(&record, f.offset, f.width, secret);
            if (Tavu_Client_SetDeviceConfig_V2(device, -1, f.command, record.data(), f.size) <= 0)
                return QByteArray();
            return storedElsewhere(device, f.command, f.size);
        };
        const QByteArray full = store(first);
        QCOMPARE(textAt(full.constData(), f.offset, f.width), first);

        const bool manager = f.right == Tavu_Right_DeviceManager;
        QVERIFY(loginAs(manager ? "manager" : "configuration only"));
        QByteArray read(f.size, '\0');
        QVERIFY(readRaw(sync, device, f.readAs, read.data(), f.size));
        // The device fills its clock into some records as it answers: that may have moved on.
        const auto settled = [&f](const QByteArray& record) { return SimLiveFields::without(f.command, record); };
        QCOMPARE(settled(read), settled(full));

        const QString without = manager ? "configurator" : "all but configuration";
        for (const QString& user : {QString("monitor"), without}) {
            QVERIFY(loginAs(user));
            read.fill('\0');
            QVERIFY(readRaw(sync, device, f.readAs, read.data(), f.size));
            QCOMPARE(read.mid(f.offset, f.width), QByteArray(f.width, '\0'));
            QCOMPARE(settled(read).left(f.offset), settled(full).left(f.offset));
            QCOMPARE(settled(read).mid(f.offset + f.width), settled(full).mid(f.offset + f.width));
        }

        QCOMPARE(textAt(store(changed).constData(), f.offset, f.width), changed);
        // A copy of its own, so that the record read stays where it was read.
        const QByteArray own(read.constData(), read.size());
        if (manager) {
            QVERIFY(saveRaw(sync, device, f.savedAs, read.data(), f.size) > 0);
            QCOMPARE(read, own);
            QVERIFY(loginAs("administrator"));
            QByteArray after(f.size, '\0');
            QVERIFY(readRaw(true, device, f.command, after.data(), f.size));
            QCOMPARE(textAt(after.constData(), f.offset, f.width), changed);
        } else {
            QCOMPARE(saveRaw(sync, device, f.savedAs, read.data(), f.size), int(Tavu_Result_NoPower));
            const CConfigSecrets save(device, -1, f.savedAs, read.data(), f.size);
            QVERIFY(save.record());
            QCOMPARE(textAt(save.record(), f.offset, f.width), changed);
            QCOMPARE(read, own);
        }
        QVERIFY(loginAs("administrator"));
    }

    void answerFollowsItsQuestion_data()
    {
        QTest::addColumn<int>("first");  // the question the first entry names when saved
        QTest::addColumn<int>("second"); // and the second
        QTest::addColumn<QByteArrayList>("expected"); // the two answers afterwards
        QTest::newRow("unchanged") << 3 << 4 << QByteArrayList{"BLUEBLUE", "RIVERRIV"};
        QTest::newRow("the two questions swapped") << 4 << 3 << QByteArrayList{"RIVERRIV", "BLUEBLUE"};
        QTest::newRow("another question chosen") << 5 << 4 << QByteArrayList{"", "RIVERRIV"};
    }

    // A security answer withheld from a user who may not manage devices goes back with its question,
    // wherever that question now stands; an entry that names another question gets none.
    void answerFollowsItsQuestion()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QByteArrayList, expected);
        using Questions = tagTavu_SafeQuestionInfo;
        QByteArray record(int(sizeof(Questions)), '\0');
        auto* q = reinterpret_cast<Questions*>(record.data());
        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()));
        q->stAnswer[0].nQuestionIndex = 3;
        q->stAnswer[1].nQuestionIndex = 4;
        setText(&record, int(offsetof(Questions, stAnswer[0].szAnswer)), 512, "BLUEBLUE");
        setText(&record, int(offsetof(Questions, stAnswer[1].szAnswer)), 512, "RIVERRIV");
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()));
        QCOMPARE(QByteArray(q->stAnswer[0].szAnswer) + QByteArray(q->stAnswer[1].szAnswer), QByteArray());
        q->stAnswer[0].nQuestionIndex = first;
        q->stAnswer[1].nQuestionIndex = second;
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()) > 0);

        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), record.size()));
        QCOMPARE(QByteArrayList({q->stAnswer[0].szAnswer, q->stAnswer[1].szAnswer}), expected);
        QCOMPARE(q->stAnswer[0].nQuestionIndex, first);
    }

    void saveNotSentWhenTheDeviceCannotBeRead_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("waiting") << true;
        QTest::newRow("answered later") << false;
    }

    // When what the device holds cannot be read at the save of a user who may not see its secrets,
    // nothing is sent, and the save fails with the read's result: the device keeps its answers.
    void saveNotSentWhenTheDeviceCannotBeRead()
    {
        QFETCH(bool, sync);
        using Questions = tagTavu_SafeQuestionInfo;
        const int size = int(sizeof(Questions));
        QVERIFY(loginAs("administrator"));
        QByteArray full(size, '\0');
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, full.data(), size));
        setText(&full, int(offsetof(Questions, stAnswer[0].szAnswer)), 512, "AAAAAAAA");
        setText(&full, int(offsetof(Questions, szSafeEmail)), 64, "admin@example.com");
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, full.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QByteArray record(size, '\0');
        QVERIFY(readRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        reinterpret_cast<Questions*>(record.data())->nVerifyType = 1;
        TavuTest_TakeCalls();
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig_V2", Tavu_Result_Offline);
        QCOMPARE(saveRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size), int(Tavu_Result_Offline));
        const QStringList calls = TavuTest_TakeCalls();
        QVERIFY2(!namesOf(calls).contains("Tavu_Client_SetDeviceConfig"), qPrintable(calls.join("; ")));
        QVERIFY2(!namesOf(calls).contains("Tavu_Client_SetDeviceConfig_V2"), qPrintable(calls.join("; ")));

        QVERIFY(loginAs("administrator"));
        QByteArray after(size, '\0');
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, after.data(), size));
        QCOMPARE(after, full);
    }

    void contactGoesAsSent_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("deviceVerify"); // the delivery the device holds: 0 app, 1 contact
        QTest::addColumn<QByteArrayList>("sent"); // e-mail, phone and delivery as the user saves them
        QTest::addColumn<QByteArrayList>("kept"); // and as the device keeps them afterwards
        const QByteArray email = "admin@example.com";
        const QByteArray phone = "13800138000";
        for (bool sync : {true, false}) {
            const char* path = sync ? "waiting" : "answered later";
            QTest::addRow("nothing sent, the delivery to the contact kept, %s", path)
                << sync << 1 << QByteArrayList{"", "", "1"} << QByteArrayList{email, phone, "1"};
            QTest::addRow("nothing sent, the delivery through the app kept, %s", path)
                << sync << 0 << QByteArrayList{"", "", "0"} << QByteArrayList{email, phone, "0"};
            QTest::addRow("an e-mail sent: the phone is cleared, %s", path)
                << sync << 1 << QByteArrayList{"new@site.org", "", "1"} << QByteArrayList{"new@site.org", "", "1"};
            QTest::addRow("a phone sent: the e-mail is cleared, %s", path)
                << sync << 1 << QByteArrayList{"", "13900000000", "1"} << QByteArrayList{"", "13900000000", "1"};
            QTest::addRow("delivery through the app chosen: the contact is cleared, %s", path)
                << sync << 1 << QByteArrayList{"", "", "0"} << QByteArrayList{"", "", "0"};
            QTest::addRow("delivery to the contact chosen with an e-mail, %s", path)
                << sync << 0 << QByteArrayList{"new@site.org", "", "1"} << QByteArrayList{"new@site.org", "", "1"};
        }
    }

    // The reserved contact withheld from a user who may not manage devices: sent back empty under
    // the delivery the device holds, it stays as the device keeps it; a contact of one kind sent
    // empties the other, and an empty contact sent with delivery through the app, where the device
    // delivers to the contact, empties it.
    void contactGoesAsSent()
    {
        QFETCH(bool, sync);
        QFETCH(int, deviceVerify);
        QFETCH(QByteArrayList, sent);
        QFETCH(QByteArrayList, kept);
        using Questions = tagTavu_SafeQuestionInfo;
        const int size = int(sizeof(Questions));
        const int email = int(offsetof(Questions, szSafeEmail));
        const int phone = int(offsetof(Questions, szPhoneNum));
        QByteArray record(size, '\0');
        auto* q = reinterpret_cast<Questions*>(record.data());
        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        setText(&record, email, 64, "admin@example.com");
        setText(&record, phone, 64, "13800138000");
        q->nVerifyType = deviceVerify;
        QVERIFY(saveRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        QCOMPARE(textAt(record.constData(), email, 64) + textAt(record.constData(), phone, 64), QByteArray());
        setText(&record, email, 64, sent[0]);
        setText(&record, phone, 64, sent[1]);
        q->nVerifyType = sent[2].toInt();
        QVERIFY(saveRaw(sync, m_device, Tavu_Cfg_UserGroup, record.data(), size) > 0);

        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record.data(), size));
        QCOMPARE(QByteArrayList({textAt(record.constData(), email, 64), textAt(record.constData(), phone, 64),
                                 QByteArray::number(q->nVerifyType)}),
                 kept);
    }

    void staleSaveRefused_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("between"); // what happens between the change and the save
        QTest::addColumn<int>("failure");     // the save's result
        const int changed = CConfigSecrets::kChangedSinceRead;
        for (bool sync : {true, false}) {
            const char* how = sync ? "waiting" : "answered later";
            for (size_t i = 0; i < staleChanges().size(); ++i) {
                const char* name = staleChanges()[i].name;
                QTest::addRow("%s, %s", name, how) << int(i) << sync << "" << changed;
                QTest::addRow("%s, another record read afresh since, %s", name, how)
                    << int(i) << sync << "another read" << changed;
                QTest::addRow("%s, another record's read failed since, %s", name, how)
                    << int(i) << sync << "another failed" << changed;
                QTest::addRow("%s, its own read failed since, %s", name, how)
                    << int(i) << sync << "own failed" << int(Tavu_Result_Offline);
                QTest::addRow("%s, unchanged but read before the user logged in again, %s", name, how)
                    << int(i) << sync << "login" << changed;
            }
        }
    }

    // A user who may not see a record's secrets reads it; the administrator, at another client,
    // then points an entry of it at another account (question, delivery) with its own secret. The
    // user's stale save, whose entry asks for the old account's secret back, is not sent and fails
    // (with the result that says so): the device keeps the administrator's account and its secret.
    // Only the saving record's own reads count: another record reading it afresh, or failing to,
    // does not make the stale save sound, and a record whose last read failed is not saved either.
    // Nor is one read before the user logged in again, even where nothing changed.
    void staleSaveRefused()
    {
        QFETCH(int, change);
        QFETCH(bool, sync);
        QFETCH(QString, between);
        QFETCH(int, failure);
        const StaleChange& c = staleChanges()[size_t(change)];
        QByteArray record(c.size, '\0');
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, false));
        QVERIFY(readRaw(sync, m_device, c.readAs, record.data(), c.size));
        const bool changed = between != "login";
        if (changed)
            QVERIFY(storeElsewhere(c, true));
        QByteArray other(c.size, '\0');
        if (between == "another read")
            QVERIFY(readRaw(sync, m_device, c.readAs, other.data(), c.size));
        else if (between == "another failed")
            QVERIFY(failedRead(sync, c.readAs, other.data(), c.size));
        else if (between == "own failed")
            QVERIFY(failedRead(sync, c.readAs, record.data(), c.size));
        else if (between == "login")
            QVERIFY(loginAs("configurator"));

        TavuTest_TakeCalls();
        QCOMPARE(saveRaw(sync, m_device, c.command, record.data(), c.size), failure);
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        QVERIFY(!calls.contains("Tavu_Client_SetDeviceConfig") && !calls.contains("Tavu_Client_SetDeviceConfig_V2"));

        QByteArray after(c.size, '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_device, -1, c.command, after.data(), c.size, -1) > 0);
        QByteArray expected(c.size, '\0');
        c.set(expected.data(), changed);
        QCOMPARE(c.look(after.constData()), c.look(expected.constData()));
        QVERIFY(loginAs("administrator"));
    }

    void ownSaveIsWhatItsRecordShows_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("failFirst"); // the first save fails
        for (bool sync : {true, false}) {
            const char* how = sync ? "waiting" : "answered later";
            for (size_t i = 0; i < movedEntries().size(); ++i) {
                QTest::addRow("%s and back, %s", movedEntries()[i].name, how) << int(i) << sync << false;
                QTest::addRow("%s, saved again after the device refused it, %s", movedEntries()[i].name, how)
                    << int(i) << sync << true;
            }
        }
    }

    // A user who may not see a record's secrets reads it, moves an entry elsewhere in the record
    // and saves it: the device takes it, with the entry's secret. Moved back and saved again
    // without reading, the record is judged by what its own save made of the device: the device
    // takes it, with the secret. A save the device refused changes nothing of that: saved again,
    // the moved entry goes with its secret.
    void ownSaveIsWhatItsRecordShows()
    {
        QFETCH(int, change);
        QFETCH(bool, sync);
        QFETCH(bool, failFirst);
        const MovedEntry& c = movedEntries()[size_t(change)];
        long device = 0;
        QVERIFY(movedEntryDevice(c, &device));
        QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.before);
        QByteArray record(c.size, '\0');
        QVERIFY(readRaw(sync, device, c.command, record.data(), c.size));
        c.move(record.data(), true);
        if (failFirst) {
            if (sync)
                TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig_V2", Tavu_Result_Offline);
            else
                TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", Tavu_Result_Offline);
            QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), int(Tavu_Result_Offline));
            QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.before);
            QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), 1);
            QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.after);
            QVERIFY(loginAs("administrator"));
            return;
        }
        QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), 1);
        QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.after);
        c.move(record.data(), false);
        QCOMPARE(saveRaw(sync, device, c.command, record.data(), c.size), 1);
        QCOMPARE(c.look(storedElsewhere(device, c.command, c.size).constData()), c.before);
        QVERIFY(loginAs("administrator"));
    }

    void newRecordAtAnOldOnesAddressNeverRead_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("freed"); // the old record's holder goes with it, or is kept and pointed at the new one
        for (bool freed : {true, false}) {
            for (bool sync : {true, false}) {
                for (size_t i = 0; i < staleChanges().size(); ++i)
                    QTest::addRow("%s, %s, %s", staleChanges()[i].name, sync ? "waiting" : "answered later",
                                  freed ? "holder freed" : "holder pointed at the new record")
                        << int(i) << sync << freed;
            }
        }
    }

    // A record that read goes, and a new one is made at its address: the new one never read. A
    // copy of the record as the user read it before the administrator changed the device, saved
    // from it, is refused as from any record never read, and the device keeps the administrator's
    // account and its secret. (Judged by the read of the record before it, which showed the device
    // as it is now, the stale entry would go back with its secret emptied.) So whether the old
    // record's holder went with it, or was kept and pointed at the new record at the same address
    // (a page given a new record where its old one stood).
    void newRecordAtAnOldOnesAddressNeverRead()
    {
        QFETCH(int, change);
        QFETCH(bool, sync);
        QFETCH(bool, freed);
        const StaleChange& c = staleChanges()[size_t(change)];
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, false));
        QByteArray stale(c.size, '\0');
        QVERIFY(readRaw(sync, m_device, c.readAs, stale.data(), c.size));
        QVERIFY(storeElsewhere(c, true));

        using Storage = std::aligned_storage_t<sizeof(HeldRecord), alignof(HeldRecord)>;
        const auto storage = std::make_unique<Storage>();
        HeldRecord* first = new (storage.get()) HeldRecord;
        const void* address = first->bytes;
        QVERIFY(readRaw(sync, m_device, c.readAs, first->bytes, c.size));
        HeldRecord* second = first;
        if (freed) {
            first->~HeldRecord();
            second = new (storage.get()) HeldRecord;
        } else {
            std::memset(second->bytes, 0, sizeof second->bytes);
            second->reads.reset(second->bytes);
        }
        QCOMPARE(static_cast<const void*>(second->bytes), address);
        std::memcpy(second->bytes, stale.constData(), size_t(c.size));
        staleSaveRefused(c, sync, second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(loginAs("administrator"));
    }

    void answerForAForgottenRecordRecordsNothing_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("freed"); // the record's holder goes with it, or is pointed at a new record there
        for (bool freed : {true, false}) {
            for (size_t i = 0; i < staleChanges().size(); ++i)
                QTest::addRow("%s, %s", staleChanges()[i].name,
                              freed ? "holder freed" : "holder pointed at a new record")
                    << int(i) << freed;
        }
    }

    // A user reads a record; the administrator, at another client, then points an entry of it at
    // another account. Another record reads, and its holder forgets it before the answer comes (the
    // record goes, or the holder is given a new record at the same address). The answer, which
    // shows the device as the administrator changed it, records nothing: a record made at that
    // address afterwards never read, and a copy of the record as the user read it before the change,
    // saved from there, is refused; the device keeps the administrator's account and its secret.
    // (Taken as the new record's read, the late answer would let the stale entry go back with its
    // secret emptied.)
    void answerForAForgottenRecordRecordsNothing()
    {
        QFETCH(int, change);
        QFETCH(bool, freed);
        const StaleChange& c = staleChanges()[size_t(change)];
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, false));
        QByteArray stale(c.size, '\0');
        QVERIFY(readRaw(true, m_device, c.readAs, stale.data(), c.size));
        QVERIFY(storeElsewhere(c, true));
        const int before = CConfigSecrets::rememberedRecords();

        using Storage = std::aligned_storage_t<sizeof(HeldRecord), alignof(HeldRecord)>;
        const auto storage = std::make_unique<Storage>();
        HeldRecord* first = new (storage.get()) HeldRecord;
        const void* address = first->bytes;
        bool answered = false;
        const QMetaObject::Connection answer =
            connect(m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
                    [&](long id, int, int command, const char* p, int, int r) {
                        if (id == m_device && command == c.readAs && p == address)
                            answered = r > 0;
                    });
        {
            // The answer waits behind the held library until the record is forgotten.
            LibraryHold hold(m_bridge, m_device);
            QVERIFY(hold.held());
            QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, c.readAs, first->bytes, c.size, -1), 1);
            if (freed)
                first->~HeldRecord();
            else
                first->reads.reset(first->bytes);
        }
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 5000));
        disconnect(answer);
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);

        HeldRecord* second = freed ? new (storage.get()) HeldRecord : first;
        QCOMPARE(static_cast<const void*>(second->bytes), address);
        std::memset(second->bytes, 0, sizeof second->bytes);
        std::memcpy(second->bytes, stale.constData(), size_t(c.size));
        staleSaveRefused(c, true, second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(loginAs("administrator"));
    }

    void readsOfOneRecordAnsweredInTurn_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("between"); // what becomes of the record between its two reads
        for (size_t i = 0; i < staleChanges().size(); ++i) {
            const char* name = staleChanges()[i].name;
            QTest::addRow("%s, read twice", name) << int(i) << "";
            QTest::addRow("%s, holder freed between the reads", name) << int(i) << "freed";
            QTest::addRow("%s, holder pointed at a new record between the reads", name) << int(i) << "pointed";
        }
    }

    // The administrator, at another client, has pointed an entry of a record at another account.
    // Two reads into one record's buffer wait for their answers, the record forgotten between them
    // or not; the administrator points the entry back between the first answer and the second, and
    // at the other account again once both came. The answers go to the reads in the order sent: the
    // record shows the second answer (the first read's records nothing when its record was
    // forgotten), so the user's save of the record as it shows it asks back the secret of an account
    // the device no longer holds there, and is refused; the device keeps its account and secret.
    // (Taken by the later read, the first answer would make the record show the device as it was
    // before, and the entry would go back to the account taken away with an empty secret.)
    void readsOfOneRecordAnsweredInTurn()
    {
        QFETCH(int, change);
        QFETCH(QString, between);
        const StaleChange& c = staleChanges()[size_t(change)];
        QVERIFY(loginAs("configurator"));
        QVERIFY(storeElsewhere(c, true));

        using Storage = std::aligned_storage_t<sizeof(HeldRecord), alignof(HeldRecord)>;
        const auto storage = std::make_unique<Storage>();
        HeldRecord* first = new (storage.get()) HeldRecord;
        const void* address = first->bytes;
        // The entry is pointed back on the library's thread as soon as the first answer has gone
        // through the bridge, before the second answer is read from the device.
        std::atomic<int> answers{0};
        std::atomic<int> failed{0};
        std::atomic<bool> changed{false};
        const QMetaObject::Connection answer = connect(
            m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
            [&](long id, int, int command, const char* p, int, int r) {
                if (id != m_device || command != c.readAs || p != address)
                    return;
                if (r <= 0)
                    ++failed;
                if (answers++ == 0)
                    changed = storeElsewhere(c, false);
            },
            Qt::DirectConnection);
        const auto disconnectAtEnd = qScopeGuard([&] { disconnect(answer); });
        HeldRecord* second = first;
        {
            LibraryHold hold(m_bridge, m_device);
            QVERIFY(hold.held());
            QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, c.readAs, first->bytes, c.size, -1), 1);
            if (between == "freed") {
                first->~HeldRecord();
                second = new (storage.get()) HeldRecord;
            } else if (between == "pointed") {
                first->reads.reset(first->bytes);
            }
            QCOMPARE(static_cast<const void*>(second->bytes), address);
            QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, c.readAs, second->bytes, c.size, -1), 1);
        }
        QVERIFY(QTest::qWaitFor([&] { return answers == 2; }, 5000));
        QVERIFY(changed);
        QCOMPARE(failed.load(), 0);
        // The record holds the second answer: the entry pointed back.
        QByteArray now(c.size, '\0');
        QVERIFY(readRaw(true, m_device, c.readAs, now.data(), c.size));
        QCOMPARE(c.look(second->bytes), c.look(now.constData()));

        QVERIFY(storeElsewhere(c, true));
        staleSaveRefused(c, true, second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(loginAs("administrator"));
    }

    // What the bridge remembers of records grows with the records that read and goes with them, at
    // whatever addresses they stood; a record freed while its save waits for the answer is not
    // brought back by that answer.
    void rememberedWhileTheRecordLives()
    {
        const int size = int(sizeof(tagTavu_SafeQuestionInfo));
        constexpr int kRecords = 40;
        QVERIFY(loginAs("configurator"));
        const int before = CConfigSecrets::rememberedRecords();
        std::vector<std::unique_ptr<HeldRecord>> records;
        for (int i = 0; i < kRecords; ++i) {
            records.push_back(std::make_unique<HeldRecord>());
            QVERIFY(readRaw(i % 2 == 0, m_device, Tavu_Cfg_UserGroup, records.back()->bytes, size));
        }
        QCOMPARE(CConfigSecrets::rememberedRecords(), before + kRecords);
        records.clear();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);

        auto record = std::make_unique<HeldRecord>();
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, record->bytes, size));
        int answered = 0;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this, [&](long id, int, int command, int r) {
                if (id == m_device && command == Tavu_Cfg_UserGroup && r > 0)
                    ++answered;
            });
        {
            LibraryHold hold(m_bridge, m_device);
            QVERIFY(hold.held());
            QCOMPARE(m_bridge->saveDeviceConfig(m_device, -1, Tavu_Cfg_UserGroup, record->bytes, size), 1);
            record.reset();
            QCOMPARE(CConfigSecrets::rememberedRecords(), before);
        }
        QVERIFY(QTest::qWaitFor([&] { return answered == 1; }, 5000));
        disconnect(c);
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);
        QVERIFY(loginAs("administrator"));
    }

    void ownersForgetTheirRecords_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("configuration page") << "page";
        QTest::newRow("configuration page given a new record") << "page again";
        QTest::newRow("AI box page") << "AI box";
    }

    // The owners of records the bridge remembers let that go with the record: a configuration page
    // when it goes or takes a new record, the AI box page (which keeps its requests' reads as its
    // own) when it goes.
    void ownersForgetTheirRecords()
    {
        QFETCH(QString, owner);
        QVERIFY(loginAs("administrator"));
        QVERIFY(owner != "AI box" || aiBox());
        QVERIFY(loginAs("configurator"));
        const int before = CConfigSecrets::rememberedRecords();
        if (owner == "AI box") {
            CConfigPageBase::_commonInfo.lDeviceID = m_aiBox;
            auto box = std::make_unique<CAIBox>();
            box->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgConfigGet, QString::fromLatin1(kSlot));
            QVERIFY(QTest::qWaitFor([&] { return box->outstandingRequests() == 0; }, 5000));
            CConfigPageBase::_commonInfo.lDeviceID = 0;
            QCOMPARE(CConfigSecrets::rememberedRecords(), before + 1);
            box.reset();
        } else {
            const int size = int(sizeof(tagTavu_SafeQuestionInfo));
            auto page = std::make_unique<CConfigPageBase>();
            void* record = nullptr;
            page->init(Tavu_Cfg_UserGroup, &record, size);
            QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserGroup, page->configBuffer(), size));
            QCOMPARE(CConfigSecrets::rememberedRecords(), before + 1);
            if (owner == "page again") {
                page->init(Tavu_Cfg_UserGroup, &record, size);
                QCOMPARE(CConfigSecrets::rememberedRecords(), before);
                QVERIFY(readRaw(false, m_device, Tavu_Cfg_UserGroup, page->configBuffer(), size));
                QCOMPARE(CConfigSecrets::rememberedRecords(), before + 1);
            }
            page.reset();
        }
        QCoreApplication::processEvents();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);
        QVERIFY(loginAs("administrator"));
    }

    void saveAnswersFindTheirSave_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("how");
        for (size_t i = 0; i < movedEntries().size(); ++i) {
            for (const char* how : {"refused at once", "two saves waiting", "two records waiting",
                                    "taken after a restart"})
                QTest::addRow("%s, %s", movedEntries()[i].name, how) << int(i) << QString(how);
        }
    }

    // The answers to a record's saves reach the saves they answer, so that the record shows what
    // its own saves made of the device, and a save that relies on it goes with the moved entry's
    // secret:
    // - a save the library refused at once gets no answer and waits for none: the answer to the
    //   record's next save is that save's;
    // - two saves of one record waiting at once (moved, then back with the secret typed) are
    //   answered in turn: the record shows the last, and moved again it goes;
    // - two records of one configuration waiting at once, the first save refused by the device:
    //   the first answer is that record's, and its move, saved again, goes;
    // - a save the device took to apply after a restart counts as taken: moved back, it goes.
    void saveAnswersFindTheirSave()
    {
        QFETCH(int, change);
        QFETCH(QString, how);
        const MovedEntry& c = movedEntries()[size_t(change)];
        long device = 0;
        QVERIFY(movedEntryDevice(c, &device));
        auto stored = [&] { return c.look(storedElsewhere(device, c.command, c.size).constData()); };
        auto record = std::make_unique<HeldRecord>();
        auto other = std::make_unique<HeldRecord>();
        char* data = record->bytes;
        QVERIFY(readRaw(false, device, c.command, data, c.size));
        const QByteArray asRead(data, c.size);
        QList<int> answers;
        const QMetaObject::Connection connection =
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this, [&](long id, int, int command, int r) {
                if (id == device && command == c.command)
                    answers << r;
            });
        auto send = [&](char* p) { return m_bridge->saveDeviceConfig(device, -1, c.command, p, c.size); };
        auto waitFor = [&](int n) {
            const bool done = QTest::qWaitFor([&] { return answers.size() >= n; }, 5000);
            TavuTest_WaitIdle(1000);
            QCoreApplication::processEvents();
            return done && answers.size() == n;
        };

        if (how == "refused at once") {
            c.move(data, true);
            TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_InvalidParam);
            QCOMPARE(send(data), int(Tavu_Result_InvalidParam));
            QVERIFY(waitFor(0));
            std::memcpy(data, asRead.constData(), size_t(c.size));
            QCOMPARE(send(data), 1);
            QVERIFY(waitFor(1));
            QCOMPARE(stored(), c.before);
            c.move(data, true);
        } else if (how == "two saves waiting") {
            QByteArray typed = asRead;
            c.set(typed.data());
            c.move(data, true);
            {
                LibraryHold hold(m_bridge, device);
                QVERIFY(hold.held());
                QCOMPARE(send(data), 1);
                std::memcpy(data, typed.constData(), size_t(c.size));
                QCOMPARE(send(data), 1);
            }
            QVERIFY(waitFor(2));
            QCOMPARE(answers, QList<int>({1, 1}));
            QCOMPARE(stored(), c.before);
            std::memcpy(data, asRead.constData(), size_t(c.size));
            c.move(data, true);
        } else if (how == "two records waiting") {
            QVERIFY(readRaw(true, device, c.command, other->bytes, c.size));
            c.move(data, true);
            {
                LibraryHold hold(m_bridge, device);
                QVERIFY(hold.held());
                TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", Tavu_Result_Offline);
                QCOMPARE(send(data), 1);
                QCOMPARE(send(other->bytes), 1);
            }
            QVERIFY(waitFor(2));
            QCOMPARE(answers, QList<int>({int(Tavu_Result_Offline), 1}));
            QCOMPARE(stored(), c.before);
        } else {
            c.move(data, true);
            TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", Tavu_Result_NeedReboot);
            QCOMPARE(send(data), 1);
            QVERIFY(waitFor(1));
            QCOMPARE(answers, QList<int>({int(Tavu_Result_NeedReboot)}));
            QCOMPARE(stored(), c.after);
            c.move(data, false);
        }
        disconnect(connection);
        // The save that relies on what the record's own saves made of the device goes, with the
        // moved entry's secret.
        QCOMPARE(saveRaw(false, device, c.command, data, c.size), 1);
        QCOMPARE(stored(), how == "taken after a restart" ? c.before : c.after);
        QVERIFY(loginAs("administrator"));
    }

    void accountPasswordsFollowTheirName_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("delete first") << "delete";
        QTest::newRow("reorder") << "reverse";
    }

    // The device's accounts saved back by a user who may configure but not manage devices keep
    // each its own password, by name, wherever the account now stands in the list.
    void accountPasswordsFollowTheirName()
    {
        QFETCH(QString, edit);
        using Info = tagTavu_UserManageInfo;
        std::vector<char> bytes(sizeof(Info), 0);
        Info& info = *reinterpret_cast<Info*>(bytes.data());
        const int size = int(bytes.size());
        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserManager, bytes.data(), size));
        std::vector<char> original = bytes;
        const int count = info.nUserNum;
        QVERIFY(count >= 3);
        for (int i = 0; i < count; ++i) {
            tagTavu_UserAccountInfo& a = info.userList[i];
            std::memset(a.szPassword, 0, sizeof a.szPassword);
            std::strcpy(a.szPassword, ("acct-" + QByteArray(a.szName)).constData());
        }
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_UserManager, bytes.data(), size) > 0);

        QVERIFY(loginAs("configurator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserManager, bytes.data(), size));
        QCOMPARE(QByteArray(info.userList[0].szPassword), QByteArray());
        if (edit == "delete") {
            std::memmove(&info.userList[0], &info.userList[1], sizeof info.userList[0] * size_t(count - 1));
            std::memset(&info.userList[count - 1], 0, sizeof info.userList[0]);
            --info.nUserNum;
        } else {
            std::reverse(info.userList, info.userList + count);
        }
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_UserManager, bytes.data(), size) > 0);

        QVERIFY(loginAs("administrator"));
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_UserManager, bytes.data(), size));
        QCOMPARE(info.nUserNum, edit == "delete" ? count - 1 : count);
        for (int i = 0; i < info.nUserNum; ++i) {
            const tagTavu_UserAccountInfo& a = info.userList[i];
            QCOMPARE(QByteArray(a.szPassword), "acct-" + QByteArray(a.szName));
        }
        QVERIFY(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_UserManager, original.data(), size) > 0);
    }

    void slotPasswordFollowsItsSource_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("its name changed") << "ConfName" << QVariant("renamed") << true;
        // A password belongs to its account: another login name gets none.
        QTest::newRow("another account") << "UserName" << QVariant("viewer") << false;
        QTest::newRow("address") << "IPAddress" << QVariant("192.168.1.99") << false;
        QTest::newRow("port only") << "Port" << QVariant(34568) << false;
        QTest::newRow("protocol only") << "Protocol" << QVariant("ONVIF") << false;
        QTest::newRow("serial number") << "SerialNo" << QVariant("ffffeeee0000") << false;
        QTest::newRow("main stream address") << "MainRtspUrl" << QVariant("rtsp://10.66.6.6/main") << false;
        QTest::newRow("sub stream address") << "SubRtspUrl" << QVariant("rtsp://10.66.6.6/sub") << false;
    }

    // An AI box slot's withheld password goes back on save only while the slot names the same
    // source by everything that says where the box connects to; saved twice, it stays.
    void slotPasswordFollowsItsSource()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, kept);
        const QByteArray secret = "slot-secret";
        QVERIFY(loginAs("administrator"));
        QVERIFY(storeSecret(NamedSlot, secret));
        QVERIFY(loginAs("configurator"));
        ConfigRecord record(NamedSlot);
        QVERIFY(readConfig(true, m_aiBox, &record));
        QCOMPARE(record.password(), QByteArray());
        record.setMember(key, value);
        for (int save = 1; save <= 2; ++save) {
            QVERIFY(saveConfig(true, m_aiBox, &record));
            QVERIFY(!record.held().contains(secret));
            ConfigRecord after(NamedSlot);
            QVERIFY(readElsewhere(m_aiBox, &after));
            QCOMPARE(after.password(), kept ? secret : QByteArray());
        }
        QVERIFY(loginAs("administrator"));
    }

    void servicePasswordsByRight_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("seen");
        const QPair<const char*, bool> users[] = {{"administrator", true},
                                                   {"configuration only", true},
                                                   {"monitor", false},
                                                   {"all but configuration", false}};
        for (size_t i = 0; i < serviceRecords().size(); ++i) {
            for (bool sync : {true, false}) {
                for (const auto& user : users)
                    QTest::addRow("%s, %s, %s", serviceRecords()[i].name, sync ? "waiting" : "answered later", user.first)
                        << int(i) << sync << QString(user.first) << user.second;
            }
        }
    }

    // The passwords of the device's own services reach only a user who may configure the device,
    // on the waiting and the answered-later read alike; everything else of the record reaches every
    // user as the device keeps it.
    void servicePasswordsByRight()
    {
        QFETCH(int, service);
        QFETCH(bool, sync);
        QFETCH(QString, user);
        QFETCH(bool, seen);
        const ServiceRecord& r = serviceRecords()[size_t(service)];
        const QByteArray secret = "svc-" + QByteArray::number(r.command);
        QByteArray full;
        QVERIFY(storeService(r, "server-" + QByteArray::number(r.command), secret, &full));
        QVERIFY(loginAs(user));
        QByteArray read(r.size, '\0');
        QVERIFY(readRaw(sync, m_device, r.command, read.data(), r.size));
        QCOMPARE(read.mid(r.password, r.passwordWidth),
                 seen ? full.mid(r.password, r.passwordWidth) : QByteArray(r.passwordWidth, '\0'));
        QCOMPARE(read.left(r.password), full.left(r.password));
        QCOMPARE(read.mid(r.password + r.passwordWidth), full.mid(r.password + r.passwordWidth));
        QVERIFY(loginAs("administrator"));
    }

    void servicePasswordsKeptForSave_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("sent"); // the password the save sends; "secret": the device's own
        for (size_t i = 0; i < serviceRecords().size(); ++i) {
            const char* name = serviceRecords()[i].name;
            QTest::addRow("%s, unchanged", name) << int(i) << "none" << QByteArray("secret");
            QTest::addRow("%s, pointed elsewhere", name) << int(i) << "target" << QByteArray();
            QTest::addRow("%s, a password typed", name) << int(i) << "typed" << QByteArray("typed-pw");
        }
    }

    // A user who may only watch gets a service record without its password; saving it is refused
    // at the bridge, and the record it would send carries the device's own password back while it
    // names the same service and account (also under the command that tests or registers it),
    // none when pointed elsewhere, a typed one as typed. The caller's record stays as it was.
    void servicePasswordsKeptForSave()
    {
        QFETCH(int, service);
        QFETCH(QString, change);
        QFETCH(QByteArray, sent);
        const ServiceRecord& r = serviceRecords()[size_t(service)];
        const QByteArray secret = "kept-" + QByteArray::number(r.command);
        if (sent == "secret")
            sent = secret;
        QByteArray full;
        QVERIFY(storeService(r, "server-" + QByteArray::number(r.command), secret, &full));
        QVERIFY(loginAs("monitor"));
        QByteArray record(r.size, '\0');
        QVERIFY(readRaw(true, m_device, r.command, record.data(), r.size));
        QCOMPARE(textAt(record.constData(), r.password, r.passwordWidth), QByteArray());
        if (change == "target")
            setText(&record, r.target, r.targetWidth, "elsewhere");
        else if (change == "typed")
            setText(&record, r.password, r.passwordWidth, "typed-pw");
        const QByteArray own(record.constData(), record.size());
        QCOMPARE(m_bridge->saveDeviceConfig_By_Sync(m_device, -1, r.command, record.data(), r.size),
                 int(Tavu_Result_NoPower));
        for (int command : {r.command, r.alsoSavedAs}) {
            if (command == 0)
                continue;
            const CConfigSecrets save(m_device, -1, command, record.data(), r.size);
            QCOMPARE(textAt(save.record(), r.password, r.passwordWidth), sent);
            QCOMPARE(QByteArray(save.record(), r.password), own.left(r.password));
        }
        QCOMPARE(record, own);
        QVERIFY(loginAs("administrator"));
    }

    // An answer shorter than its record (cut inside the e-mail password) loses what it holds of the
    // password for a user who may only watch, and nothing else; the administrator's stays whole.
    void shortAnswerLosesItsPasswordBytes()
    {
        const int size = int(sizeof(tagTavu_NetEmailConfig));
        const int password = int(offsetof(tagTavu_NetEmailConfig, szPassword));
        const int length = password + 10;
        QVERIFY(loginAs("administrator"));
        QByteArray answer(size, 'x');
        CConfigSecrets::withhold(m_device, -1, Tavu_Cfg_NetEmail, answer.data(), length, Tavu_Result_Success);
        QCOMPARE(answer, QByteArray(size, 'x'));
        QVERIFY(loginAs("monitor"));
        CConfigSecrets::withhold(m_device, -1, Tavu_Cfg_NetEmail, answer.data(), length, Tavu_Result_Success);
        QCOMPARE(answer.left(password), QByteArray(password, 'x'));
        QCOMPARE(answer.mid(password, 10), QByteArray(10, '\0'));
        QCOMPARE(answer.mid(length), QByteArray(size - length, 'x'));
        QVERIFY(loginAs("administrator"));
    }

    // What the live view reads for a user who may only watch still comes: a channel's colour
    // settings and the device's abilities.
    void monitorReadsKeepWorking()
    {
        QVERIFY(loginAs("monitor"));
        QByteArray colour(int(sizeof(tagTavu_VideoColorConfig)), '\0');
        QVERIFY(readRaw(false, m_device, Tavu_Cfg_VideoColor, colour.data(), colour.size(), 0));
        QByteArray ability(int(sizeof(tagTavu_DeviceAbility)), '\0');
        QVERIFY(readRaw(true, m_device, Tavu_Cfg_Ability, ability.data(), ability.size()));
        QVERIFY(ability.count('\0') < ability.size());
        QVERIFY(loginAs("administrator"));
    }

    // The refusal is the library's own "no power" result, so that callers show the usual text.
    void refusalResult()
    {
        QVERIFY(loginWithRights(1u << Tavu_Right_Monitor));
        QCOMPARE(m_bridge->synDeviceTime(m_device), int(Tavu_Result_NoPower));
        QCOMPARE(m_bridge->ExportDevicesDB(m_dir.path() + "/devices.db"), int(Tavu_Result_NoPower));
        QCOMPARE(m_bridge->clearDevLog("dvr"), int(Tavu_Result_NoPower));
        QVERIFY(!m_bridge->logoutDevice(m_device));
        QVERIFY(!QFile::exists(m_dir.path() + "/devices.db"));
        const int played = m_bridge->startRealPlay(m_device, 0, 0, 1);
        QVERIFY2(played > 0, qPrintable(QString::number(played)));
        m_bridge->stopRealPlayByWnd(0, 0);

        // The device's configuration file, which holds its services' passwords, is not exported
        // for such a user: no file is written, and the caller shows the rights text.
        const QString exported = m_dir.path() + "/device.cfg";
        auto* block = reinterpret_cast<tagTavu_ConfigFileBlock*>(fileBlock());
        std::strcpy(block->szData, QFile::encodeName(exported).constData());
        const int refused = m_bridge->getDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_ExportConfig,
                                                              reinterpret_cast<char*>(block), kFileBlock, -1);
        QCOMPARE(refused, int(Tavu_Result_NoPower));
        QCOMPARE(CGlobalLogic::parseError(refused), QString("No power"));
        QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, Tavu_Cfg_ExportConfig, reinterpret_cast<char*>(block),
                                           kFileBlock, -1),
                 int(Tavu_Result_NoPower));
        TavuTest_WaitIdle(1000);
        QVERIFY(!QFile::exists(exported));
        // With the configuration right it is.
        QVERIFY(loginAs("configuration only"));
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_ExportConfig, reinterpret_cast<char*>(block),
                                                  kFileBlock, -1) > 0);
        QVERIFY(QFile::exists(exported));
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
    }

    // A read answered after the page that asked for it went is never taken: its buffer stays with
    // the library until the library is let go (the configuration frame's buffers, the AI box page's
    // requests), and what the answer showed goes with it. (Last: it replaces the bridge of this
    // class.)
    void readsOfAGoneOwnerGoWithTheLibrary()
    {
        QVERIFY(loginAs("administrator"));
        QVERIFY(aiBox());
        QVERIFY(loginAs("configurator"));
        auto frame = std::make_unique<CDeviceConfigWidget>();
        frame->onBindDeviceChannel(m_device, 0);
        KestoTest::settle();
        const int before = CConfigSecrets::rememberedRecords();

        const int size = int(sizeof(tagTavu_SafeQuestionInfo));
        QByteArray pageRecord(size, '\0');
        frame->onGetDeviceConfig(Tavu_Cfg_UserGroup, pageRecord.data(), size);
        CConfigPageBase::_commonInfo.lDeviceID = m_aiBox;
        auto box = std::make_unique<CAIBox>();
        box->GetDevConfig(CAIBox::AnswerSize, 0, nullptr, CAIBox::MsgConfigGet, QString::fromLatin1(kSlot));
        CConfigPageBase::_commonInfo.lDeviceID = 0;
        QCOMPARE(box->outstandingRequests(), 1);
        // Both owners go before their answers reach them.
        frame.reset();
        box.reset();
        QVERIFY(QTest::qWaitFor([&] { return CConfigSecrets::rememberedRecords() == before + 2; }, 5000));
        KestoTest::settle();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before + 2);

        CGlobalLogic::Uninstance();
        m_bridge = CGlobalLogic::Instance();
        QCOMPARE(CConfigSecrets::rememberedRecords(), before);
    }
};

KESTO_TEST(TestBridgeRights)
#include "tst_bridgerights.moc"
