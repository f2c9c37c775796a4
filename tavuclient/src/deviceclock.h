// The clock of each device: the library's clock moved by what the device's settings of its time
// left (a save of its general settings, a synchronisation from the computer). A device never set
// runs on the library's clock. Every setting is kept with the library's time it was made at, so
// that what a device did keeps the time its clock showed then: its recordings and its record
// history run on the library's clock, which no setting moves, and show in the device's time of
// their moment (ClockHistory). The settings are kept in the state database under the device's key,
// so that its clock runs on across restarts of the library.
#pragma once

#include "simcore.h"

#include <QByteArray>
#include <QDateTime>

#include <ctime>
#include <vector>

namespace tavusim {

class StoreChange;

// How far a device's clock ran ahead of the library's from a time of the library's clock on.
struct ClockSetting {
    qint64 since;
    qint64 ahead;
};

// The settings of a device's clock in the order they were made: the device's time of any moment of
// the library's clock.
class ClockHistory
{
public:
    ClockHistory() = default;
    // Settings in the order they were made; one made at an earlier time of the library's clock than
    // the one before it (a clock of the tests set back) counts from that one's time.
    explicit ClockHistory(std::vector<ClockSetting> settings);

    // How far the device's clock was ahead at library time t (0 before its first setting).
    qint64 aheadAt(qint64 t) const;
    qint64 deviceTime(qint64 t) const { return t + aheadAt(t); }

    // A span of library time in which one setting held: [begin, end), the device's clock `ahead`
    // of it, the setting made at `since` (0 for the time before the first).
    struct Span {
        qint64 begin;
        qint64 end;
        qint64 ahead;
        qint64 since;
    };
    // The spans that make up [from, to), in order.
    std::vector<Span> spans(qint64 from, qint64 to) const;

private:
    std::vector<ClockSetting> m_settings;
};

// The device's time now, in seconds since 1970.
time_t deviceNow(long lDeviceID);
// The same as the device shows it: a date and a time of day.
QDateTime deviceDateTime(long lDeviceID);
// The settings of a device's clock as kept.
ClockHistory clockHistory(DeviceKey key);

// A save of the general settings (command 39) sets the clock from its date and time fields, unless
// they name a time within a few seconds of the device's own (the page sends back the running time
// it shows) or no valid time at all. The clock moves once the change is kept. The time it sets, 0 when
// it sets none.
time_t keepGeneralSettingsTime(StoreChange& change, const DeviceState& device, const QByteArray& record);
// "Sync time": the device's clock set from the computer's, once the change is kept.
void keepClockSync(StoreChange& change, const DeviceState& device);
// Forgets the settings that no time from `before` (library time) on needs.
void keepClockSettingsFrom(StoreChange& change, DeviceKey key, qint64 before);

// Fills the device's current time into a record read from its store: the date and time of the
// general settings (command 39), and the clock and time formats of the overlay record (command 42),
// its formats being those of the general settings.
void fillDeviceTime(const DeviceState& device, int nCommand, QByteArray* record);

// Takes over the clock offsets a store kept per client entry (table device_clocks) as settings of
// the entries' devices (temp.entry_keys), the one written last winning; false when a step failed.
// Runs before the family "device clocks" starts, which reads the settings once.
bool takeOverClocks(sqlite3* db);

} // namespace tavusim
