// Record a device starts with for its snapshot encoding (command 43, the stream encoding layout).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void encodeSnapDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
