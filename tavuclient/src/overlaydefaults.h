// Record a device starts with for its channel titles, time, masks and OSD (command 42).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void channelTitleDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
