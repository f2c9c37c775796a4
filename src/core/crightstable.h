#pragma once

#include "TavuClient.h"

// Which client user right each operator action needs. The bridge (CGlobalLogic) checks the row of an
// action before it calls the device library, whichever page or menu asked; menus build their entries
// from the same rows, so that what is offered and what runs agree. The reasons for each choice are
// written beside the rows in crightstable.cpp.
class CRightsTable
{
public:
    enum Action {
        // Live view
        LiveVideo,     // open live video of a channel or of a whole device
        Tour,          // start a tour
        TourEdit,      // add, change or remove tour groups and tour projects
        ViewProject,   // save or remove a view project
        Capture,       // snapshot of a live window
        Talk,          // two-way audio with a device
        Ptz,           // pan, tilt, zoom, presets and cruises
        LocalRecord,   // start recording a live window on this computer
        // Recordings
        RecordSearch,  // search recordings, on the device or on this computer
        Playback,      // play recordings back
        Download,      // download recordings from a device
        ConvertRecord, // convert a recording file to AVI
        RecordPlan,    // add or remove channels and times of the client's record plan
        // Devices
        DeviceEdit,    // add, change or remove devices and groups, import the device list
        DeviceExport,  // export the device list
        DeviceLogin,   // log a device in or out
        DeviceReboot,
        DeviceAddress, // change a device's address, with or without a login, or let the library do it
        DeviceUpgrade, // single and batch firmware upgrades
        DeviceConfig,  // save a device configuration record, start a device's ping or traffic stream,
                       // take a snapshot for a configuration page
        ConfigFile,    // export a device's configuration file, or import one into it
        DeviceTime,    // set a device's clock to this computer's time
        DecoderSplit,  // split a decoder's screen
        AlarmOut,      // switch a device's alarm output by hand
        // Alarms, logs and client settings
        AlarmSettings, // device alarm settings, arming, and the client's reactions to alarms
        DeviceLogRead, // search and export device logs
        DeviceLogClear,
        ClientPaths,   // the client's capture, download and alarm-record folders
        OpenGate,      // open the barrier gate of a plate camera by hand
        ActionCount
    };

    struct Row {
        Action action;
        tagTavu_UserRight right;
        const char* name;
    };

    static tagTavu_UserRight rightOf(Action action);
    static const char* nameOf(Action action);
    // The rows, one per action, in the order of Action.
    static const Row* rows();
};
