#include "livevalues.h"

#include "alarms.h"
#include "deviceclock.h"
#include "diskstate.h"
#include "recordhistory.h"

namespace tavusim {

void fillLiveValues(const DeviceState& device, int nCommand, QByteArray* record)
{
    switch (nCommand) {
    case Tavu_Cfg_SystemGeneral:
    case Tavu_Cfg_ChannelTitle:
        fillDeviceTime(device, nCommand, record);
        break;
    case Tavu_Cfg_Storage:
        if (record->size() == int(sizeof(tagTavu_StorageInfo)))
            *record = liveDisks(device);
        break;
    case Tavu_Cfg_AlarmOutput:
        fillAlarmOutputStatus(device, record);
        break;
    default:
        break;
    }
}

bool saveLiveValues(long lDeviceID, int nChannel, int nCommand, const QByteArray& record)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return false;
    switch (nCommand) {
    case Tavu_Cfg_SystemGeneral:
        generalSettingsSaved(lDeviceID, record);
        return false;
    case Tavu_Cfg_Record:
        noteRecordSettings(device, nChannel, record);
        return false;
    case Tavu_Cfg_Storage:
        saveDisks(device, nChannel, record);
        return true;
    default:
        return false;
    }
}

} // namespace tavusim
