// The pictures a device takes of a channel and keeps on its disks: those of its snapshot settings
// (command 38: automatic by the week plan's sections of the normal type, or always in manual mode),
// those of its timed snapshot plan (252: by interval, or at the times of day marked for storage),
// and those the snapshot link of an alarm took at the alarm's start (as the device's log tells).
// Snapshots closed and no timed snapshot on: no pictures but the alarms'.
#pragma once

#include "simcore.h"

#include <QByteArray>

#include <ctime>
#include <vector>

namespace tavusim {

class StoreChange;

// Keeps, as part of a change, the snapshot settings (38) saved for a channel (-1 every channel) or
// the timed snapshot plans (252) saved, as holding from the device's time now: the pictures they
// take from then on. Other commands add nothing.
void keepPicturePlan(StoreChange& change, const DeviceState& device, int nChannel, int nCommand,
                     const QByteArray& record);

// Whether a record search type (Tavu_Client_QueryDeviceRecord) asks for pictures: 7 to 14 (a type of
// picture) or 16 (every picture).
bool isPictureSearch(int nType);

// The picture files of a channel of the device within [from, to) of a picture type (7 or 16: every
// type) that the device took up to its clock and its disks still hold, in time order, at most nMax.
std::vector<tagTavu_RecordInfo> devicePictures(const DeviceState& device, int nChannel, time_t from, time_t to,
                                               int nType, int nMax);

} // namespace tavusim
