// When the channels of a device recorded: the record settings (command 37) of each channel as every
// save left them, from the device's time of the save on, kept in the state database; and the spans of
// time in which those settings had a channel record.
#pragma once

#include "simcore.h"

#include <QByteArray>

#include <ctime>
#include <vector>

namespace tavusim {

// A span of device time, [begin, end).
struct TimeSpan {
    time_t begin;
    time_t end;
};

// Notes the record settings that a save on nChannel (-1: every channel) puts in effect now. Called
// before the save is stored: a channel saved for the first time keeps the settings it had before as
// those of all earlier times.
void noteRecordSettings(const DeviceState& device, int nChannel, const QByteArray& record);

// Notes record settings of a channel that changed other than by a save (a restore of defaults, an
// imported configuration): before is what the channel had until now, after what it has from now on.
void noteReplacedRecordSettings(const DeviceState& device, int nChannel, const QByteArray& before,
                                const QByteArray& after);

// The spans within [from, to) in which the channel recorded by its settings of the time: always in
// manual mode, in the enabled sections of its week plan in automatic mode, never while closed; none
// for a digital channel that has no camera answering now. In time
// order, none touching another.
std::vector<TimeSpan> recordingSpans(const DeviceState& device, int nChannel, time_t from, time_t to);

// The spans of a that lie in b as well (both in time order, none touching another).
std::vector<TimeSpan> intersectSpans(const std::vector<TimeSpan>& a, const std::vector<TimeSpan>& b);
// Spans in time order with overlapping and touching ones joined.
std::vector<TimeSpan> joinSpans(std::vector<TimeSpan> spans);

} // namespace tavusim
