// Channel modes of simulated recorders (configuration type 71): the mixes of analog and digital
// channels a recorder offers, with the custom-module rules, and the one its channels are in. A mode
// saved is the device's request for its next start, which then has the mode's channels: the counts
// it reports at the next login and the mode (or custom module) it reports follow it (kept per device,
// device_channels, where only a restore of "Common Config" or of the factory state reaches). A row of
// the command table (commands.cpp).
#pragma once

#include "simcore.h"
#include "storechange.h"

#include <QByteArray>

namespace tavusim {

struct SiteDevice;

void channelModeDefault(const DeviceState& device, int nChannel, QByteArray* record);

// The device starts again: a mode it was asked for becomes its channels (as part of the change its
// start makes, read when the change comes to it: a restore added before it that forgets the request
// leaves the device in the mode the restore leaves); the request is done with.
void keepRequestedChannelMode(StoreChange& change, const DeviceState& device);
// The device starts again in the site's mode (a restore of the category that holds the mode).
void forgetChannelMode(StoreChange& change, DeviceKey key);
// The device starts again with the channels of the mode in force after what its start takes up
// (added last to the change): every kept record's entries of a channel that came into being (one the
// device did not have, or had as the other kind) are that channel's default.
void keepNewChannelsDefault(StoreChange& change, const DeviceState& device);

// The analog and digital channels a site device has: the mode it was last started in, or the site's.
void siteChannelCounts(const SiteDevice& site, int* pAnalog, int* pDigital);

} // namespace tavusim
