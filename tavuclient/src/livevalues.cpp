#include "livevalues.h"

#include "alarms.h"
#include "configstore.h"
#include "deviceclock.h"
#include "diskstate.h"
#include "recordhistory.h"
#include "storechange.h"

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

LiveSave saveLiveValues(long lDeviceID, int nChannel, int nCommand, const QByteArray& record)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return LiveSave::NotMine;
    switch (nCommand) {
    // [disks] Until the one save path keeps every save in one change: the clock a General Config save
    // sets and the record history a record settings save moves are kept in one change with the
    // record, a disk operation on its own; none of them acts before it is kept.
    case Tavu_Cfg_SystemGeneral:
    case Tavu_Cfg_Record:
    case Tavu_Cfg_Storage: {
        StoreChange change;
        if (nCommand == Tavu_Cfg_Storage) {
            keepDiskOperation(change, device, nChannel, record);
        } else {
            if (nCommand == Tavu_Cfg_SystemGeneral)
                keepGeneralSettingsTime(change, device, record);
            else
                keepRecordSettings(change, device, nChannel, record);
            change.keep([device, nChannel, nCommand, record](sqlite3*) {
                return storeSave(device, nChannel, nCommand, record);
            });
        }
        return change.commit() ? LiveSave::Kept : LiveSave::NotKept;
    }
    // [disks] end
    case Tavu_Cfg_AlarmOutManual:
        manualAlarmOutput(lDeviceID, record);
        return LiveSave::Kept;
    default:
        return LiveSave::NotMine;
    }
}

} // namespace tavusim
