// Channel modes of simulated recorders (configuration type 71): the mixes of analog and digital
// channels a recorder offers, with the custom-module rules. A row of the command table in
// configdefaults.cpp.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void channelModeDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
