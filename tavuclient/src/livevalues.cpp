/*
 * Passes a record, by its command number, to the helper that works on it in place; a command
 * without a case leaves the record as it came.
 */
#include "livevalues.h"

#include "alarms.h"
#include "deviceclock.h"
#include "diskstate.h"
#include "netdefaults.h"
#include "netdiag.h"

namespace tavusim {

void fillLiveValues(const DeviceState& device, int nCommand, QByteArray* record)
{
    switch (nCommand) {
    case Tavu_Cfg_SystemGeneral:
    case Tavu_Cfg_ChannelTitle:
        fillDeviceTime(device, nCommand, record);
        break;
    case Tavu_Cfg_Storage:
        // The disk list replaces the whole record, so a record of any other size is left alone.
        if (record->size() == int(sizeof(tagTavu_StorageInfo)))
            *record = liveDisks(device);
        break;
    case Tavu_Cfg_AlarmOutput:
        fillAlarmOutputStatus(device, record);
        break;
    case Tavu_Cfg_NetPPPoE:
    case Tavu_Cfg_NetMobileData:
    case Tavu_Cfg_NetUPnP:
        showIdleLinks(nCommand, record);
        break;
    case Tavu_Cfg_LostConnectLog:
        showLostConnectAddresses(device, record);
        break;
    default:
        break;
    }
}

} // namespace tavusim
