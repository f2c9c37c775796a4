// Every operation that needs a user right is refused by the bridge, before the library is called,
// for a user without that right, and reaches the library for one with it; stops are never refused.
#include "testregistry.h"

#include "tst_bridgerightsfixture.h"

#include "core/cappfolder.h"
#include "core/cdevicepasswords.h"
#include "core/crightstable.h"

#include <QFile>
#include <QSet>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One operator action run through the bridge, and the library function that does its work.
struct RightsCase {
    // Becomes the data row's tag in refusedWithoutTheRight, so it is what a failing run prints and
    // what picks a single row on the command line.
    const char* name;
    // Only its right matters to the test: rightOf() turns it into the one bit that is taken away
    // for the first run and held alone for the second. everyActionHasACase also reads it to see
    // which actions have a row.
    CRightsTable::Action action;
    // Compared with the bare function names namesOf() gives, spelling included. It has to be among
    // the calls of the allowed run, not the only one, so an action that makes several calls names
    // just one of them.
    const char* libraryCall;
    // Returns nothing, because a row is judged by the library calls recorded while it runs and not
    // by the bridge's result. Rows that need no real device leave the second argument unnamed.
    std::function<void(CGlobalLogic*, long)> run; // the bridge and a device of the site
};

// Library calls that only read, and may run before the bridge refuses.
const QSet<QString> kReadOnlyCalls{"Tavu_Client_GetUserPower", "Tavu_Client_GetLoginedUser", "Tavu_Client_isRecording",
                                   "Tavu_Client_GetDeviceInfo"};

// Gives 4096 zeroed bytes for rows that need some record or text but not its contents. The block
// is shared and cleared again at each call, so a pointer from an earlier call sees its bytes
// wiped, and a row that passes buffer() twice passes the same address twice. The vector is never
// resized, so the address stays good for the whole run.
char* buffer()
{
    static std::vector<char> bytes(4096, 0);
    std::fill(bytes.begin(), bytes.end(), 0);
    return bytes.data();
}

// A configuration file block, as the export and import send it.
char* fileBlock()
{
    // Sized by the struct rather than fixed like buffer(), since callers cast it to
    // tagTavu_ConfigFileBlock and pass its whole length. The same sharing holds here: another call
    // to fileBlock() zeroes a path that was written into the block before.
    static std::vector<char> bytes(sizeof(tagTavu_ConfigFileBlock), 0);
    std::fill(bytes.begin(), bytes.end(), 0);
    return bytes.data();
}
// The length that goes with fileBlock() in each call. The bridge takes lengths as int, so the cast
// is made once here.
constexpr int kFileBlock = int(sizeof(tagTavu_ConfigFileBlock));

// The callback of a data stream a row starts; the rows look only at whether the start got through.
void ignoreStreamData(long, long, char*, unsigned long, unsigned long) {}

// A device data stream's record as the net detect pages write it: a start names the page's
// callback and the page, a stop neither.
tagTavu_UploadDataRecord streamRecord(const char* szName, bool bStart)
{
    // Builds both kinds of record from one place. A stop is kind 8, the stream's name and zeros
    // everywhere else; a start is the same record with the callback and the receiver filled in.
    // The tests below take the stop from here and change one thing in it.
    tagTavu_UploadDataRecord record;
    // Clears padding as well as fields. The record is later sent and altered as raw bytes, and
    // leftover stack contents in any of them would turn a stop into something else.
    std::memset(&record, 0, sizeof record);
    // The kind belongs to what makes a record a stop: the row that puts 7 here instead expects a
    // refusal.
    record.nUploadType = 8;
    // Copies at most one byte less than the field holds, so the last byte keeps the zero from the
    // memset and the name is terminated even if it fills the field.
    std::strncpy(record.szUploadName, szName, sizeof record.szUploadName - 1);
    if (bStart) {
        // Any value other than zero in either field makes the record more than a stop, so 1 is
        // enough for the receiver; ignoreStreamData makes no use of what it is handed.
        record.pfnCallBack = &ignoreStreamData;
        record.pUser = 1;
    }
    return record;
}

// Starts a data stream as its page does; a stream that started is stopped again at once.
void startStream(CGlobalLogic* bridge, long device, int nCommand, const char* szName, bool bSync)
{
    // Sends the start as a read of the record, since that is how a stream is started, and then
    // sends the matching stop as a save. The start is what the rights row is about; the stop only
    // tidies up after it.
    tagTavu_UploadDataRecord record = streamRecord(szName, true);
    char* data = reinterpret_cast<char*>(&record);
    // Both ways must be refused alike, but they reach different library functions: the waiting
    // read is recorded as Tavu_Client_GetDeviceConfig_V2 and the other as
    // Tavu_Client_GetDeviceConfig.
    const int started = bSync ? bridge->getDeviceConfig_By_Sync(device, -1, nCommand, data, int(sizeof record), -1)
                              : bridge->getDeviceConfig(device, -1, nCommand, data, int(sizeof record), -1);
    // A refused or failed start leaves nothing to stop. Returning here also matters to the refused
    // run: a stop goes through without the right, so sending one would record
    // Tavu_Client_SetDeviceConfig, which is not among kReadOnlyCalls, and the row would fail.
    if (started <= 0)
        return;
    // The stop must carry the same name as the start and go out under the same command, since a
    // stop naming the other stream is not taken for one.
    tagTavu_UploadDataRecord stop = streamRecord(szName, false);
    bridge->saveDeviceConfig(device, -1, nCommand, reinterpret_cast<char*>(&stop), int(sizeof stop));
    // The stop was sent by the save that does not wait for its answer, so the wait is made here,
    // before the row ends and the next one logs in another user.
    TavuTest_WaitIdle(kWaitMs);
}

// Saves a data stream's record that names a callback and a receiver: more than a stop.
void saveStreamStart(CGlobalLogic* bridge, long device, int nCommand, const char* szName)
{
    // The same bytes startStream sends as a read go out here as a save. With a callback and a
    // receiver set the record does not pass as a stop, so the save needs the configuration right.
    tagTavu_UploadDataRecord record = streamRecord(szName, true);
    bridge->saveDeviceConfig(device, -1, nCommand, reinterpret_cast<char*>(&record), int(sizeof record));
}

// The table behind everyActionHasACase and refusedWithoutTheRight. It is built at the first call
// and not changed afterwards, so the index a data row stores still finds the same case when the
// test body looks it up.
const std::vector<RightsCase>& rightsCases()
{
    // Static, so that the lambdas below can use the two times without capturing them. The searches
    // and playbacks share this one-hour span, from 1700000000 to 1700003600 seconds.
    static const QDateTime from = QDateTime::fromSecsSinceEpoch(1700000000);
    static const QDateTime to = from.addSecs(3600);
    // A row asks only that the library function be called, not that it succeed. That is why ids
    // such as 9999 and paths under /nonexistent will do, and why a row uses the fixture's device
    // only where it takes the second argument.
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
             // make_unique value-initialises the struct, so plain members start at zero and not
             // with whatever the memory held. The lambda owns it and frees it on return, so the
             // bridge has the pointer for the length of the call.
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
             // Local to the row and zeroed byte by byte; the device's id is the one field filled
             // in, and it names the fixture's device, as the removal row further down does.
             tagTavu_RecordPlanDevice device;
             std::memset(&device, 0, sizeof device);
             device.lDeviceID = dev;
             b->addRecordPlanDevice(device);
         }},
        {"record plan times", CRightsTable::RecordPlan, "Tavu_Client_AddRecordPlanTime",
         [](CGlobalLogic* b, long) {
             // Kept on the heap and cleared as raw bytes, padding included, so the library is
             // handed the same empty plan in each run.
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
             // The count passed last has to match this array: one id, count 1.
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
             // The refused run fails on any recorded call outside kReadOnlyCalls, and this read
             // would be recorded as Tavu_Client_GetDeviceConfig_V2. Asking isAllowed first keeps
             // the preparation out of that run, while the allowed run binds with the record the
             // device really holds.
             if (b->isAllowed(CRightsTable::DeviceConfig))
                 b->getDeviceConfig_By_Sync(dev, 0, Tavu_Cfg_DigitalChannels, record.data(), int(record.size()), -1);
             // Called in both runs. For the refused user the record is still all zeros, so the
             // refusal has to come from the binding itself and not from this lambda having skipped
             // it.
             CDevicePasswords::saveDecoderBinding(dev, 0, record.data(), int(record.size()), dev);
         }},
        {"export config file", CRightsTable::ConfigFile, "Tavu_Client_GetDeviceConfig",
         [](CGlobalLogic* b, long) { b->getDeviceConfig(9999, -1, Tavu_Cfg_ExportConfig, fileBlock(), kFileBlock, -1); }},
        {"export config file waiting", CRightsTable::ConfigFile, "Tavu_Client_GetDeviceConfig_V2",
         [](CGlobalLogic* b, long) {
             // The command alone makes this read an export. Ordinary settings are read through the
             // same bridge function by a user who may only watch, as monitorReadsKeepWorking
             // shows, so the right cannot hang on the function called.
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
             // The same command as in the two export rows above, sent as a save: a read of it
             // exports and a save of it imports. Both directions need the configuration file
             // right.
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
             // The request is cancelled in the same expression that makes it. The row needs the
             // call to go out, not its answer, and nothing should be left waiting once the lambda
             // returns. The operation is the bare import action, so it means the first list; the
             // row below adds 6 to reach the second.
             const QString path = CAppFolder::path() + "/WhiteList.csv";
             b->cancelPlateRequest(b->requestPlateFunction(false, device, 0, Tavu_PlateFn_ListOperation, QByteArray(),
                                                           Tavu_PlateList_Import, 0, &path));
         }},
        {"plate list add", CRightsTable::DeviceConfig, "Tavu_Client_GetDeviceConfigByFunction",
         [](CGlobalLogic* b, long device) {
             // An operation is list * 6 + action, so adding 6 picks the second list, the black one
             // in plateListOperations. The record is a zeroed seek entry: enough for the call to
             // be made, with no plate in it.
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
    // The row's tag in stopsNeverRefused. There is no action beside it as in RightsCase, because a
    // stop is tied to no right.
    const char* name;
    // Has to be among the calls made for a user who holds no right; other calls beside it do not
    // matter. Some functions stand in both tables, such as Tavu_Client_OpenTalk and
    // Tavu_Client_SetRecordPlan, which both start and stop: there the bridge has to tell the two
    // apart by what it was asked to do.
    const char* libraryCall;
    // Takes the bridge and the fixture's device, and drops the bridge's result: only the recorded
    // calls are looked at.
    std::function<void(CGlobalLogic*, long)> run;
};

// A device data stream's stop record, as the net detect pages send it.
void stopStream(CGlobalLogic* bridge, long device, int nCommand, const char* szName, bool bSync)
{
    // Ends up with the same bytes as streamRecord(szName, false): kind 8, the name, zeros
    // elsewhere. The two have to stay alike, since one more byte set makes the record a
    // configuration save, which a user with no rights is refused.
    tagTavu_UploadDataRecord record;
    std::memset(&record, 0, sizeof record);
    record.nUploadType = 8;
    std::strncpy(record.szUploadName, szName, sizeof record.szUploadName - 1);
    char* data = reinterpret_cast<char*>(&record);
    // Both ways of saving have to let a stop through, and they show up under different names:
    // Tavu_Client_SetDeviceConfig_V2 for the waiting save, Tavu_Client_SetDeviceConfig for the
    // other.
    if (bSync)
        bridge->saveDeviceConfig_By_Sync(device, -1, nCommand, data, int(sizeof record));
    else
        bridge->saveDeviceConfig(device, -1, nCommand, data, int(sizeof record));
}

// No row starts what it stops. The bridge has to pass a stop on even when the row itself has set
// nothing running, so a case needs no preparation and the rows do not depend on their order.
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

} // namespace

// The bridge, the device, the scratch folder and the logins come from the fixture. A test logs in
// the user it needs, empties the record of library calls, acts, and then reads the record to see
// what got through. Most tests end by logging the administrator in again, but
// refusedWithoutTheRight leaves a user with a single right, and a failed check returns before the
// last login, so each test that depends on a user must log in first.
class TestBridgeRights : public BridgeRightsFixture
{
    Q_OBJECT

private:
    // Returns the library calls one action caused, with their arguments, in a form namesOf() can
    // cut down to names. The user has to be logged in before; the action runs under whatever
    // rights that login gave.
    QStringList run(const RightsCase& c)
    {
        // Thrown away on purpose: the login just before has made calls of its own, and left in the
        // record they would count as the action's.
        TavuTest_TakeCalls();
        c.run(m_bridge, m_device);
        // Lets the event loop run once, so that work the bridge posted instead of doing at once is
        // recorded as well.
        QTest::qWait(0);
        return TavuTest_TakeCalls();
    }

private slots:
    // Every action of the table is exercised below.
    void everyActionHasACase()
    {
        // Walks the enum by number up to ActionCount, so an action added to the rights table
        // without a row above fails here by name. This relies on the actions being numbered from 0
        // without gaps.
        QSet<int> covered;
        for (const RightsCase& c : rightsCases())
            covered << int(c.action);
        for (int a = 0; a < CRightsTable::ActionCount; ++a)
            QVERIFY2(covered.contains(a), CRightsTable::nameOf(CRightsTable::Action(a)));
    }

    // Makes one data row per case. Only the index goes into the column, because a column's type
    // must be known to Qt's meta types and RightsCase, which holds a std::function, is not
    // registered; the test body looks the case up again.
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
        // The right's number becomes a bit: right 3, for instance, gives 1 << 3 = 8. Taking it out
        // of kEveryRight leaves all other bits set, so a refusal in the first run can be put down
        // to this right alone.
        const unsigned right = 1u << unsigned(CRightsTable::rightOf(c.action));

        QVERIFY(loginWithRights(kEveryRight & ~right));
        const QStringList refused = run(c);
        // Checks each recorded call, not just the absence of libraryCall, so an action that
        // reaches the library through some other function before it is refused fails too. The
        // message lists all the calls made.
        for (const QString& name : namesOf(refused))
            QVERIFY2(kReadOnlyCalls.contains(name), qPrintable(refused.join("; ")));
        // Without this a row would also pass if the bridge gave up for another reason, an unknown
        // device for example, and never looked at the rights. The calls are searched as joined
        // text because each entry carries its arguments after the name.
        QVERIFY2(refused.join(' ').contains("Tavu_Client_GetUserPower"), "the bridge asked for no right");

        // Now the user holds this right and no other. The row passes only if that is enough, so it
        // also catches an action that asks for a second right.
        QVERIFY(loginWithRights(right));
        const QStringList allowed = run(c);
        // Only shows that the call was made. What the library answered to ids and paths that lead
        // nowhere is not looked at.
        QVERIFY2(namesOf(allowed).contains(c.libraryCall), qPrintable(allowed.join("; ")));
    }

    // One row per stop, again by index, for the same reason as in refusedWithoutTheRight_data.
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
        // Logs in with an empty rights mask, so a stop that asks for any right at all is caught,
        // not just one tied to the right of its start.
        QVERIFY(loginWithRights(0));
        // Does the steps of run() by hand, as run() takes a RightsCase: drop the login's calls,
        // act, let the event loop run, collect.
        TavuTest_TakeCalls();
        c.run(m_bridge, m_device);
        QTest::qWait(0);
        const QStringList calls = TavuTest_TakeCalls();
        QVERIFY2(namesOf(calls).contains(c.libraryCall), qPrintable(calls.join("; ")));
        // Hands the bridge back to a user with full rights before the next row; 1 is the result of
        // a login that worked.
        QVERIFY(m_bridge->userLogin("admin", "admin", 0, nullptr) == 1);
    }

    // Lists one true stop and eight records that differ from it in one respect, for each of two
    // streams and two ways of saving: 9 * 2 * 2 = 36 rows, of which the 4 true stops may go
    // through.
    void onlyAStreamStopGoesWithoutTheRight_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("stop");
        // Pairs each command with its own stream's name and with the other's, so that a correct
        // stop can be sent under the wrong command.
        const struct {
            int command;
            const char* name;
            const char* other;
        } streams[] = {{Tavu_Cfg_UploadPing, "ping", "netflow"}, {Tavu_Cfg_UploadNetflow, "netflow", "ping"}};
        // QByteArray copies the bytes, so each row keeps its own record although r is overwritten
        // for the next one.
        auto bytes = [](const tagTavu_UploadDataRecord& r) {
            return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
        };
        for (bool sync : {false, true}) {
            const char* how = sync ? "waiting" : "answered later";
            for (const auto& st : streams) {
                // The starting point of the rows below. r is set back to it before each change, so
                // a row differs from a stop in one thing and its refusal can be put down to that.
                const tagTavu_UploadDataRecord stop = streamRecord(st.name, false);
                QTest::addRow("%s: a stop, %s", st.name, how) << st.command << bytes(stop) << sync << true;
                tagTavu_UploadDataRecord r = stop;
                r.pfnCallBack = &ignoreStreamData;
                QTest::addRow("%s: with a callback, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                r.pUser = 1;
                QTest::addRow("%s: with a receiver, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                // With the lowest byte first in memory, only the eighth byte of the receiver is
                // set and the seven before it are zero. A check that cut the value down to 32 bits
                // would read 0 and take the record for a stop.
                r.pUser = 1ull << 56;
                QTest::addRow("%s: a receiver set in its last byte, %s", st.name, how)
                    << st.command << bytes(r) << sync << false;
                // A perfect stop in itself, but for the other stream: "netflow" sent under the
                // ping command, or the reverse. The name has to fit the command.
                QTest::addRow("%s: the other stream's name, %s", st.name, how)
                    << st.command << bytes(streamRecord(st.other, false)) << sync << false;
                r = stop;
                r.nUploadType = 7;
                QTest::addRow("%s: another kind, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                // Sets the field's last byte, well past the zero that ends the name. Compared as a
                // string the field still reads "ping", so the row holds only if the whole field is
                // compared.
                r.szUploadName[sizeof r.szUploadName - 1] = 'x';
                QTest::addRow("%s: a byte after the name, %s", st.name, how) << st.command << bytes(r) << sync << false;
                r = stop;
                r.nReserved68 = 1;
                QTest::addRow("%s: the reserved field set, %s", st.name, how)
                    << st.command << bytes(r) << sync << false;
                // All bytes that are sent are right and only the length is one short, so the
                // length has to be checked and not just the contents.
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
        // The waiting save and the other one use different library functions, so the one looked
        // for follows the row.
        const char* call = sync ? "Tavu_Client_SetDeviceConfig_V2" : "Tavu_Client_SetDeviceConfig";
        QVERIFY(loginAs("all but configuration"));
        TavuTest_TakeCalls();
        const int result = sync ? m_bridge->saveDeviceConfig_By_Sync(m_device, -1, command, record.data(), record.size())
                                : m_bridge->saveDeviceConfig(m_device, -1, command, record.data(), record.size());
        // A library call made after the bridge has returned must be in the record too, or a
        // refusal that came too late would look like a proper one.
        TavuTest_WaitIdle(kWaitMs);
        const QStringList calls = TavuTest_TakeCalls();
        // Read together with the next check: for a stop the call goes out and the result is
        // anything but "no power", for any other record no call goes out and the result is exactly
        // that. Whether the device liked the stop is left open.
        QCOMPARE(namesOf(calls).contains(call), stop);
        QCOMPARE(result == Tavu_Result_NoPower, !stop);
        QVERIFY(loginAs("administrator"));
    }

    void everyByteOfAStreamStopCounts_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        // The value is stored under its own type, which has to match the column's, hence the cast
        // from the enum to int. The literal after it is stored as a QString.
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
        // The Latin-1 copy of the name lives until the end of this statement, which is enough as
        // streamRecord copies the characters.
        const tagTavu_UploadDataRecord stop = streamRecord(name.toLatin1().constData(), false);
        TavuTest_TakeCalls();
        // Goes over the record by offset and not by field, so padding and reserved bytes are
        // covered, as is any field added to the struct later.
        for (int i = 0; i < int(sizeof stop); ++i) {
            for (bool sync : {true, false}) {
                tagTavu_UploadDataRecord r = stop;
                // Flipping the lowest bit always gives a different byte: 'p' (0x70) becomes 'q'
                // (0x71), the kind's 8 becomes 9, and a zero becomes 1. Each r is a fresh copy of
                // the stop, so the changes do not add up.
                reinterpret_cast<unsigned char*>(&r)[i] ^= 0x01;
                char* data = reinterpret_cast<char*>(&r);
                const int result = sync ? m_bridge->saveDeviceConfig_By_Sync(m_device, -1, command, data, int(sizeof r))
                                        : m_bridge->saveDeviceConfig(m_device, -1, command, data, int(sizeof r));
                QVERIFY2(result == Tavu_Result_NoPower,
                         qPrintable(QString("byte %1, %2: %3").arg(i).arg(sync ? "waiting" : "answered later").arg(result)));
            }
        }
        // Looked at once for all the saves together. The results were checked one by one above;
        // this shows that none of the refused saves had reached the library all the same.
        const QStringList calls = namesOf(TavuTest_TakeCalls());
        QVERIFY(!calls.contains("Tavu_Client_SetDeviceConfig") && !calls.contains("Tavu_Client_SetDeviceConfig_V2"));
        QVERIFY(loginAs("administrator"));
    }

    // The snapshots an alarm's linkage takes are the linkage's, not a configuration page's: they
    // are taken for an operator who may not configure devices, while such an operator's own
    // request for a configuration snapshot is refused.
    void alarmSnapshotsNeedNoRight()
    {
        // Reading and storing the reactions is preparation, so it is done as administrator, before
        // the login the test is about.
        QVERIFY(loginAs("administrator"));
        // The channel's reactions as they stand, put back at the end.
        auto kept = std::make_unique<AlarmSettings>();
        QVERIFY(m_bridge->getDeviceAlarmSettingConfig(m_device, 0, kept.get()) > 0);
        // Starts from the device's own settings, so only the two snapshot fields change and the
        // other reactions stay as they were. kept is left untouched for putting them back.
        auto settings = std::make_unique<AlarmSettings>(*kept);
        // Set on all items, so the test need not know which one belongs to the alarm raised below.
        for (AlarmSettingItem& item : settings->stItem) {
            item.bCatchPic = 1;
            // Two pictures, so that the test can tell a linkage that honours the number from one
            // that takes a single picture.
            item.nCatchPicNum = 2;
        }
        QVERIFY(m_bridge->setDeviceAlarmSettingConfig(m_device, 0, settings.get()) > 0);
        QVERIFY(loginAs("all but configuration"));
        tagTavu_LogInfo info;
        // The fields not set below are zero, including those this test has no interest in.
        std::memset(&info, 0, sizeof info);
        info.nLogType = 1;
        info.nSubLogType = 2; // motion, started
        info.lDeviceID = m_device;
        info.nChannel = 0;
        TavuTest_TakeCalls();
        // Hands the alarm to the bridge directly, so no real motion is needed and the moment it
        // starts is known.
        m_bridge->onAlarmCapture(info);
        QStringList taken;
        // The pictures may be taken one after another, so the record is emptied at each poll and
        // the matches are added up. The bracket in the filter ends the function's name, which
        // keeps out any longer name that starts the same way.
        QVERIFY(QTest::qWaitFor([&] {
            taken << TavuTest_TakeCalls().filter("Tavu_Client_CaptureByChannel(");
            return taken.size() >= 2;
        }, kWaitMs));
        // The wait ends at two or more; this makes it exactly the number asked for.
        QCOMPARE(taken.size(), 2);
        // The same user, device and channel as the alarm's pictures, but asked for by the
        // operator: here the configuration right is needed. The record was emptied by the last
        // poll, so the next check sees only this request.
        QCOMPARE(m_bridge->captureByChannel(m_device, 0, 0, 0), int(Tavu_Result_NoPower));
        QVERIFY(TavuTest_TakeCalls().filter("Tavu_Client_CaptureByChannel(").isEmpty());
        QVERIFY(loginAs("administrator"));
        // Needs the administrator logged in again just above, as the user before may not be
        // allowed to store the reactions.
        QVERIFY(m_bridge->setDeviceAlarmSettingConfig(m_device, 0, kept.get()) > 0);
    }

    void plateListOperations_data()
    {
        QTest::addColumn<int>("operation"); // list * 6 + action
        QTest::addColumn<bool>("byFunction");
        QTest::addColumn<bool>("changes");
        const char* const lists[] = {"white", "black"};
        const char* const actions[] = {"add", "delete", "update", "seek", "import", "export"};
        // Twelve operations, two lists of six actions. Operation 9, for example, is 9 / 6 = 1, the
        // black list, and 9 % 6 = 3, "seek". Each is tried by function and as a plate request,
        // which makes 24 rows.
        for (int op = 0; op < 12; ++op) {
            // Anything but seeking and exporting counts as a change, whichever list it is for. The
            // names in actions must stand in the order of the Tavu_PlateList_ values, or the rows
            // would be labelled wrongly.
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
        // Held in a variable because the call below takes a bare pointer into it, which a
        // temporary would not keep alive beyond its own statement.
        const QByteArray local = path.toLocal8Bit();
        QByteArray record(int(sizeof(tagTavu_LPRListSeek)), '\0');
        TavuTest_TakeCalls();
        int result = 0;
        if (byFunction) {
            result = m_bridge->getDeviceConfigByFunction(m_device, 0, Tavu_PlateFn_ListOperation, record.data(),
                                                         operation, 1, const_cast<char*>(local.constData()));
        } else {
            // This way returns a request to be cancelled, so the result comes back through the
            // last argument instead. It is compared below just as the other way's return value is.
            m_bridge->cancelPlateRequest(m_bridge->requestPlateFunction(false, m_device, 0,
                                                                        Tavu_PlateFn_ListOperation, record,
                                                                        operation, 1, &path, &result));
        }
        // Collected without waiting: for the operations let through, the library call has to be
        // made before the request returns.
        const QStringList calls = TavuTest_TakeCalls();
        QCOMPARE(namesOf(calls).contains("Tavu_Client_GetDeviceConfigByFunction"), !changes);
        QCOMPARE(result == Tavu_Result_NoPower, changes);
        // Seeking and exporting have really started something, so it is given time to finish
        // before another user logs in.
        TavuTest_WaitIdle(kWaitMs);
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
        // The buffer was all zeros before, so at least one other byte shows that the abilities
        // were filled in and not merely reported as read.
        QVERIFY(ability.count('\0') < ability.size());
        QVERIFY(loginAs("administrator"));
    }

    // The refusal is the library's own "no power" result, so that callers show the usual text.
    void refusalResult()
    {
        // A user with the monitor right and nothing else, so that each kind of refusal below can
        // be set against live video, which this user may still start.
        QVERIFY(loginWithRights(1u << Tavu_Right_Monitor));
        QCOMPARE(m_bridge->synDeviceTime(m_device), int(Tavu_Result_NoPower));
        QCOMPARE(m_bridge->ExportDevicesDB(m_dir.path() + "/devices.db"), int(Tavu_Result_NoPower));
        QCOMPARE(m_bridge->clearDevLog("dvr"), int(Tavu_Result_NoPower));
        // This one answers yes or no, so its refusal shows as a plain false and not as the "no
        // power" number.
        QVERIFY(!m_bridge->logoutDevice(m_device));
        QVERIFY(!QFile::exists(m_dir.path() + "/devices.db"));
        // The counterpart of the refusals: the right this user does hold still works. The video is
        // stopped again right after, so it does not run on into the rest of the test.
        const int played = m_bridge->startRealPlay(m_device, 0, 0, 1);
        QVERIFY2(played > 0, qPrintable(QString::number(played)));
        m_bridge->stopRealPlayByWnd(0, 0);

        // The device's configuration file, which holds its services' passwords, is not exported
        // for such a user: no file is written, and the caller shows the rights text.
        const QString exported = m_dir.path() + "/device.cfg";
        // Fetched once and used to the end of the test. Calling fileBlock() again in between would
        // clear the path written into it on the next line.
        auto* block = reinterpret_cast<tagTavu_ConfigFileBlock*>(fileBlock());
        std::strcpy(block->szData, QFile::encodeName(exported).constData());
        const int refused = m_bridge->getDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_ExportConfig,
                                                              reinterpret_cast<char*>(block), kFileBlock, -1);
        QCOMPARE(refused, int(Tavu_Result_NoPower));
        // Ties the number to the text an operator gets to see.
        QCOMPARE(CGlobalLogic::parseError(refused), QString("No power"));
        QCOMPARE(m_bridge->getDeviceConfig(m_device, -1, Tavu_Cfg_ExportConfig, reinterpret_cast<char*>(block),
                                           kFileBlock, -1),
                 int(Tavu_Result_NoPower));
        // The second export is the kind that is answered later, so a file it wrote would appear
        // only after the call had returned. Waiting first makes the check for the file mean
        // something.
        TavuTest_WaitIdle(kWaitMs);
        QVERIFY(!QFile::exists(exported));
        // With the configuration right it is.
        QVERIFY(loginAs("configuration only"));
        // The same block with the same path as in the refused attempts, so the user's rights are
        // all that has changed. The waiting call is used, and the file can be looked for straight
        // away.
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_device, -1, Tavu_Cfg_ExportConfig, reinterpret_cast<char*>(block),
                                                  kFileBlock, -1) > 0);
        QVERIFY(QFile::exists(exported));
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
    }
};

// The class carries Q_OBJECT and is defined in a source file, not a header, so its moc output is
// included at the very end, where the class is already complete.
KESTO_TEST(TestBridgeRights)
#include "tst_bridgerights.moc"
