// The names a device gives its channels: those saved in its channel title record (command 42),
// the site's until then; and the titles its pictures carry, which follow a channel's name.
#pragma once

#include "simcore.h"

#include <QByteArray>
#include <QList>

namespace tavusim {

// The name of every channel of the device (at most 64) as it reports them: the name saved for the
// channel in its title record, or the site's name when none was saved or the saved one is empty.
QList<QByteArray> reportedChannelNames(const DeviceState& device);

// A title record saved for a device as the device keeps it: the title of a channel that showed
// the channel's name shows its new name when the save gives the channel a name (not an empty one)
// and leaves the title as it was. Everything else stays as saved.
QByteArray titlesFollowNames(const DeviceState& device, const QByteArray& saved);

} // namespace tavusim
