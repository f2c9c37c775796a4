// Records of the device alarm commands as a device starts with them: every simulated device has its
// alarms switched off but ready, with the channels, outputs and week plans a real one reports.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void exceptionDefault(const DeviceState& device, int nChannel, QByteArray* record);
void motionDetectDefault(const DeviceState& device, int nChannel, QByteArray* record);
void blindDetectDefault(const DeviceState& device, int nChannel, QByteArray* record);
void videoLossDefault(const DeviceState& device, int nChannel, QByteArray* record);
void alarmInputDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
