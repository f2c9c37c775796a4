// The client's alarm settings that the library keeps per device (alarmsettings.cpp), as other call
// families of the library read them.
#pragma once

#include "simcore.h"

namespace tavusim {

// Whether entry nEntry of the client's arming record of a device channel (nRowKind 0) or alarm input
// (nRowKind 1) is armed: as the client last set it, or as the device reports it before that.
bool clientArmed(const DeviceState& device, int nChannel, int nRowKind, int nEntry);

} // namespace tavusim
