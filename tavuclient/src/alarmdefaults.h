// Records of the device alarm commands as a device starts with them: every simulated device has its
// alarms switched off but ready, with the channels, outputs and week plans a real one reports.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// A linkage as a device ships it: record the alarmed channel for 30 s, drive the first output for
// 10 s, message and buzzer on, armed all week.
void linkageDefault(const DeviceState& device, int nChannel, tagTavu_AlarmLinkage* l);

void exceptionDefault(const DeviceState& device, int nChannel, QByteArray* record);
void motionDetectDefault(const DeviceState& device, int nChannel, QByteArray* record);
void blindDetectDefault(const DeviceState& device, int nChannel, QByteArray* record);
void videoLossDefault(const DeviceState& device, int nChannel, QByteArray* record);
void alarmInputDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
