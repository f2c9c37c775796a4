// Plate recognition functions of the simulated cameras (Tavu_Client_Get/SetDeviceConfigByFunction).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// Whether the device answers the plate functions: the site's cameras do, recorders, decoders and
// AI boxes answer "not supported".
bool plateFunctionsSupported(const DeviceState& device);
// The record a plate camera holds for a function before anything was saved to it.
QByteArray plateFunctionDefault(const DeviceState& device, int nChannel, int nFunction, int nSize);
// Whether a set of the function carries a record the camera takes; a camera refuses values it
// cannot show or store (an LED show type other than 0 or 1, a line other than 1 or 2, widths out
// of range, a camera name without its terminator).
bool plateFunctionRecordValid(int nFunction, const QByteArray& record);

} // namespace tavusim
