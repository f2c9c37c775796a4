// When the channels of a device recorded: the record settings (command 37) of each channel as every
// save left them, from the library's time of the save on, kept in the state database under the
// device's key; and the spans of time in which those settings had a channel record, by the device's
// clock of each moment (a week plan is the device's week). A setting keeps only what decides when
// a channel records (its mode and the sections of each day of its week); a save on every channel
// is one row, a save that changes nothing of that none, a second save in the same second replaces
// the first, and what no recording the disks hold can need is forgotten.
#pragma once

#include "deviceclock.h"
#include "simcore.h"

#include <QByteArray>

#include <array>
#include <ctime>
#include <utility>
#include <vector>

namespace tavusim {

class StoreChange;

// A span of time, [begin, end).
struct TimeSpan {
    time_t begin;
    time_t end;
};

// When a record setting has its channel record: never (closed), always (manual), or in the
// sections of each day of its week (automatic), as seconds of the day, joined, Sunday first.
struct RecordTimes {
    int mode = 0;
    std::array<std::vector<std::pair<int, int>>, 7> days;

    static RecordTimes of(const QByteArray& record); // a record setting (command 37)
    QByteArray bytes() const;                        // as kept
    static RecordTimes fromBytes(const QByteArray& bytes);
    bool operator==(const RecordTimes& other) const { return mode == other.mode && days == other.days; }
    bool operator!=(const RecordTimes& other) const { return !(*this == other); }
};

// A channel's record setting from a time of the library's clock on.
struct RecordSetting {
    qint64 since;
    RecordTimes times;
};

// The record settings of a device's channels over time, as kept.
class RecordHistory
{
public:
    // The settings of every channel of the device (nChannel -1) or of one channel.
    static RecordHistory of(const DeviceState& device, int nChannel = -1);

    // A channel's settings in the order they took effect. A channel no save reached has the record
    // setting the device keeps for it, for all times.
    std::vector<RecordSetting> settingsOf(int nChannel) const;
    // The setting a channel has now.
    RecordTimes currentOf(int nChannel) const;
    // Whether a save reached the channel (its settings are in the history).
    bool covers(int nChannel) const;
    bool empty() const { return m_rows.empty(); }
    // The device's channels grouped by the same settings from library time `from` on: each group's
    // settings and its channels.
    std::vector<std::pair<std::vector<RecordSetting>, std::vector<int>>> sameSettings(qint64 from) const;

private:
    struct Row {
        int channel; // -1: every channel
        qint64 since;
        RecordTimes times;
    };
    DeviceState m_device;
    std::vector<Row> m_rows; // in the order kept
};

// The spans within [from, to) (library time) in which settings had a channel record, the device's
// clock showing what `clock` says: always in manual mode, in the enabled sections of its week plan
// in automatic mode, never while closed. In time order, none touching another.
std::vector<TimeSpan> recordingSpans(const std::vector<RecordSetting>& settings, qint64 from, qint64 to,
                                     const ClockHistory& clock);

// Notes, once the change is kept, the record settings a save on nChannel (-1: every channel) puts in
// effect now. Before the save is kept: a channel saved for the first time keeps the setting it has
// as that of all earlier times.
void keepRecordSettings(StoreChange& change, const DeviceState& device, int nChannel, const QByteArray& record);
// The same for record settings of a channel that changed other than by a save (a restore of
// defaults, an imported configuration): before is what the channel had until now, after what it has
// from now on.
void keepReplacedRecordSettings(StoreChange& change, const DeviceState& device, int nChannel,
                                const QByteArray& before, const QByteArray& after);
// The same for every channel at once, before[c] and after[c] those of channel c: one row for every
// channel when they all take the same.
void keepReplacedRecordSettings(StoreChange& change, const DeviceState& device, const std::vector<QByteArray>& before,
                                const std::vector<QByteArray>& after);
// The same for one channel, kept at once.
void noteReplacedRecordSettings(const DeviceState& device, int nChannel, const QByteArray& before,
                                const QByteArray& after);
// Notes the record settings every channel has as those of all times until now, when the history
// holds none of the device (the device's first look at its recordings).
void keepRecordSettingsUntilNow(StoreChange& change, const DeviceState& device);
// Forgets the settings that no time from `before` (library time) on needs.
void keepRecordSettingsFrom(StoreChange& change, DeviceKey key, qint64 before);

// The spans of a that lie in b as well (both in time order, none touching another).
std::vector<TimeSpan> intersectSpans(const std::vector<TimeSpan>& a, const std::vector<TimeSpan>& b);
// Spans in time order with overlapping and touching ones joined.
std::vector<TimeSpan> joinSpans(std::vector<TimeSpan> spans);

// Takes over the record history a store kept per client entry (table record_history, in the
// device's time of each save) as the history of the entries' devices (temp.entry_keys): of two
// entries of one device the one saved last. Runs after takeOverClocks, whose settings say the
// library's time of each save. False when a step failed.
bool takeOverRecordHistory(sqlite3* db);

} // namespace tavusim
