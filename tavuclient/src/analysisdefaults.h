// The video analysis record (command 76) as a device starts with it.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void videoAnalyseDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
