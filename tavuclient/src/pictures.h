// The pictures a device takes of a channel and keeps on its disks: those of its snapshot settings
// (command 38: automatic by the week plan's sections of the normal type, or always in manual mode),
// those of its timed snapshot plan (252: by interval, or at the times of day marked for storage),
// and those the snapshot link of an alarm took at the alarm's start. Snapshots closed and no timed
// snapshot on: no pictures but the alarms'. A picture stays while the disks hold the moment it was
// taken: until overwritten, formatted or deleted by the automatic maintenance.
#pragma once

#include "deviceclock.h"
#include "recordhistory.h"
#include "simcore.h"

#include <QByteArray>

#include <ctime>
#include <utility>
#include <vector>

namespace tavusim {

class StoreChange;

// Keeps, as part of a change, the snapshot settings (38) saved for a channel (-1 every channel) or
// the timed snapshot plans (252) saved, as holding from the library's time now, whatever the
// device's clock does after: the pictures they take from then on (none while the channel's camera
// does not answer). Other commands add nothing.
void keepPicturePlan(StoreChange& change, const DeviceState& device, int nChannel, int nCommand,
                     const QByteArray& record);

// Keeps, as part of a change, the plans in force on every channel as holding from now where they
// changed other than by a save (a restore of defaults, an imported configuration, taken up at the
// device's start): read inside the change, after what it takes up.
void keepPicturePlansInForce(StoreChange& change, const DeviceState& device);

// Keeps, as part of a change, the pictures an alarm of a kind (Tavu_Alarm_*) takes as it starts: one
// of each of the channels its snapshot link names that has a picture, at the device's time now.
void keepAlarmPictures(StoreChange& change, const DeviceState& device, int nAlarmKind, const std::vector<int>& channels);

// Whether a record search type (Tavu_Client_QueryDeviceRecord) asks for pictures: 7 to 14 (a type of
// picture) or 16 (every picture).
bool isPictureSearch(int nType);
// Whether a record found is a picture, by its type: 8 to 14.
bool isPictureRecord(int nRecordType);

// The picture files of a channel of the device within [from, to) of a picture type (7 or 16: every
// type) that the device took up to now and its disks still hold, in time order, at most nMax: shown
// at the device's time of their moment, whatever its clock or the channel's camera does now.
std::vector<tagTavu_RecordInfo> devicePictures(const DeviceState& device, int nChannel, time_t from, time_t to,
                                               int nType, int nMax);

// What the device's pictures wrote onto its disks within [from, to) of the library's time: of the
// channels whose kept plans tell when their camera answered, by those plans; of the others, those
// that have a picture now (pictures[c]). Spans of time, each list with the megabytes a second
// written during each of its spans. Store lock held or not.
std::vector<std::pair<std::vector<TimeSpan>, double>> pictureWrites(const DeviceState& device,
                                                                    const std::vector<bool>& pictures, qint64 from,
                                                                    qint64 to, const ClockHistory& clock);

// Forgets, inside a change's transaction, the alarm pictures of a device that its disks no longer
// hold: those taken before library time `oldest`, or up to `now` when the disks hold none (oldest 0);
// and the plans that no picture they hold needs.
bool forgetPicturesNotHeld(sqlite3* db, DeviceKey key, qint64 oldest, qint64 now);
// Forgets, as part of a change, the plans of a device that no time from `before` (library time) on
// needs: a channel keeps every plan that decided a moment its disks may still hold, however many.
void keepPicturePlansFrom(StoreChange& change, DeviceKey key, qint64 before);

} // namespace tavusim
