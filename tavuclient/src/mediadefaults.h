// Records a device starts with for its stream encoding (command 41) and camera image parameters
// (command 45).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void encodeConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void cameraParamDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
