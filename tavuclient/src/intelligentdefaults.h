// Records of the intelligent alarm commands as a device starts with them: blur, face and plate
// detection alarms of cameras, face detection and human detection of recorders, parking spaces.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void plateDetectAlarmDefault(const DeviceState& device, int nChannel, QByteArray* record);
void blurCheckAlarmDefault(const DeviceState& device, int nChannel, QByteArray* record);
void faceDetectAlarmDefault(const DeviceState& device, int nChannel, QByteArray* record);
void faceMotionDetectDefault(const DeviceState& device, int nChannel, QByteArray* record);
void parkingLotDefault(const DeviceState& device, int nChannel, QByteArray* record);
void dvrHumanDetectDefault(const DeviceState& device, int nChannel, QByteArray* record);
// The human detection rules and abilities inside the motion detection record of a channel.
void humanRuleDefault(const DeviceState& device, tagTavu_HumanDectionCfg* cfg, tagTavu_HumanDectionAbility* ability);

} // namespace tavusim
