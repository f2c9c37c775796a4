#include "core/crightstable.h"

namespace {

// One row per action. Where a function page guards the same work, the row takes that page's right
// (live view 0, playback 1, device configuration 3, device manager 4, log 5, alarm configuration 6,
// system configuration 8, record settings 9); the other choices are explained beside their rows.
constexpr CRightsTable::Row kRows[] = {
    // The live view's own right.
    {CRightsTable::LiveVideo, Tavu_Right_Monitor, "LiveVideo"},
    {CRightsTable::Tour, Tavu_Right_Monitor, "Tour"},
    // The tour page itself needs no right, but tours only ever play in the live view.
    {CRightsTable::TourEdit, Tavu_Right_Monitor, "TourEdit"},
    // View projects are layouts of the live view.
    {CRightsTable::ViewProject, Tavu_Right_Monitor, "ViewProject"},
    // A snapshot keeps what the live view shows.
    {CRightsTable::Capture, Tavu_Right_Monitor, "Capture"},
    // Talking sends the operator's voice out at the site: an act through the camera, like moving it,
    // not watching. The PTZ right is the one right for acting through a camera from the live view.
    {CRightsTable::Talk, Tavu_Right_PTZ, "Talk"},
    {CRightsTable::Ptz, Tavu_Right_PTZ, "Ptz"},
    // Recording on this computer is governed by the right of the record settings.
    {CRightsTable::LocalRecord, Tavu_Right_Record, "LocalRecord"},
    // Every search of recordings reveals them, local ones too: the playback page's right.
    {CRightsTable::RecordSearch, Tavu_Right_Playback, "RecordSearch"},
    {CRightsTable::Playback, Tavu_Right_Playback, "Playback"},
    {CRightsTable::Download, Tavu_Right_Playback, "Download"},
    // Converting works on downloaded recordings.
    {CRightsTable::ConvertRecord, Tavu_Right_Playback, "ConvertRecord"},
    // The record plan page needs no right of its own; the plan decides what is recorded, which is
    // the work of the record settings' right.
    {CRightsTable::RecordPlan, Tavu_Right_Record, "RecordPlan"},
    // The device manager's right, for everything that changes the device list or a device's place
    // in the network.
    {CRightsTable::DeviceEdit, Tavu_Right_DeviceManager, "DeviceEdit"},
    // The export holds every device's address, user and password.
    {CRightsTable::DeviceExport, Tavu_Right_DeviceManager, "DeviceExport"},
    // Logging a device out stops its video for every page and every user of this client.
    {CRightsTable::DeviceLogin, Tavu_Right_DeviceManager, "DeviceLogin"},
    {CRightsTable::DeviceReboot, Tavu_Right_DeviceManager, "DeviceReboot"},
    // The address change's operation-log entry is written under the same right as the change.
    {CRightsTable::DeviceAddress, Tavu_Right_DeviceManager, "DeviceAddress"},
    {CRightsTable::DeviceUpgrade, Tavu_Right_DeviceManager, "DeviceUpgrade"},
    // The device configuration page's right; also for the plate list's changes, which go out as
    // reads of the list function, for the start of a device's ping and traffic streams, which go out
    // as reads of their records and set the device to work, and for the snapshots the configuration
    // pages ask for (rule areas, the plate area), so that those pages keep their pictures.
    {CRightsTable::DeviceConfig, Tavu_Right_DeviceConfig, "DeviceConfig"},
    // The file holds the whole configuration, the passwords of the device's services too.
    {CRightsTable::ConfigFile, Tavu_Right_DeviceConfig, "ConfigFile"},
    // The clock is part of a device's configuration (its system time record).
    {CRightsTable::DeviceTime, Tavu_Right_DeviceConfig, "DeviceTime"},
    // The decoder page needs no right of its own; the split is saved in the decoder's configuration.
    {CRightsTable::DecoderSplit, Tavu_Right_DeviceConfig, "DecoderSplit"},
    // A manual alarm output is sent as a device configuration record.
    {CRightsTable::AlarmOut, Tavu_Right_DeviceConfig, "AlarmOut"},
    // The alarm configuration page's right, for the devices' settings and the client's linkage alike.
    {CRightsTable::AlarmSettings, Tavu_Right_AlarmConfig, "AlarmSettings"},
    // Device logs are read and cleared from the log page.
    {CRightsTable::DeviceLogRead, Tavu_Right_ClientLog, "DeviceLogRead"},
    {CRightsTable::DeviceLogClear, Tavu_Right_ClientLog, "DeviceLogClear"},
    // The folders are set from the system configuration page.
    {CRightsTable::ClientPaths, Tavu_Right_ClientConfig, "ClientPaths"},
    // Opening a gate lets a vehicle through: it is as much a device operation as its
    // configuration, and only who may configure the plate camera may do it.
    {CRightsTable::OpenGate, Tavu_Right_DeviceConfig, "OpenGate"},
};

// Not in the table, on purpose:
// - client users: the library allows their management to the administrator alone;
// - recording and snapshots started by an alarm's linkage (startDevAlarmRecord, startAlarmRecord,
//   onAlarmCapture):
//   they run for whoever set the linkage up, whoever is logged in when the alarm comes;
// - the colour of an open window's picture (setVideoColorByWnd) and its fish-eye display mode
//   (setFishEyeMode): they only change how a window that is already open shows its channel, and
//   opening it needed the live video right;
// - stopping (video, talk, recording, the record plan's recorder, playback, downloads, tours, a
//   device's ping and traffic streams: a save of the stream's record that is a stop and nothing
//   else): never refused, so that nothing keeps running that its user cannot end;
// - reading device configuration (but for its configuration file, the plate list's changes and the
//   start of a data stream), device lists, window state and sound of an open window: the pages that
//   show them are guarded by their own rights, and the passwords in configuration records reach
//   only who may read them (CConfigSecrets).

constexpr bool rowsInOrder()
{
    int i = 0;
    for (const CRightsTable::Row& row : kRows) {
        if (row.action != i)
            return false;
        ++i;
    }
    return i == CRightsTable::ActionCount;
}
static_assert(rowsInOrder(), "one row per action, in the order of the enumeration");

} // namespace

tagTavu_UserRight CRightsTable::rightOf(Action action)
{
    return kRows[action].right;
}

const char* CRightsTable::nameOf(Action action)
{
    return kRows[action].name;
}

const CRightsTable::Row* CRightsTable::rows()
{
    return kRows;
}
