// What a device lets the user an added device logs in with do. A user the device's accounts record
// holds may do what the rights of its entry name, and what only the device's administrator may do
// when it belongs to the administrator group "admin"; an account the record does not hold (the
// site's own, the factory account) is the administrator and may do everything. Without the right
// the device answers Tavu_Result_NoPower and changes nothing.
#pragma once

#include "simcore.h"

namespace tavusim {

// The rights of the device's own actions.
extern const char kRebootRight[];  // a reboot
extern const char kUpgradeRight[]; // a firmware upgrade
extern const char kAccountRight[]; // the accounts' passwords and security answers, and their changes
extern const char kQueryLogRight[]; // a read of the device's log
extern const char kDelLogRight[];   // clearing the device's log

// The right a save of a configuration command asks for (its row of the command table, commands.cpp):
// a right of the device's accounts record; "" for a save every user may make (the stop of a data
// stream, which changes nothing); nullptr for one only the device's administrator may make (the
// whole accounts record, and every command the device has no row for).
const char* configSaveRight(int nCommand);

// Whether the user a device is logged in as holds a right (nullptr: is the device's
// administrator): 1, or Tavu_Result_NoPower.
int deviceRightResult(const DeviceState& device, const char* szRight);

// The answer to a save once the device checked its right: nResult, or Tavu_Result_NoPower when the
// user lacks the right. A failure stays as it is.
int configSaveRightResult(const DeviceState& device, int nCommand, int nResult);

// Whether the user may watch a channel live (Monitor_NN, NN the channel counted from 1) or play its
// recordings back (Replay_NN): 1, or Tavu_Result_NoPower.
int liveViewRightResult(const DeviceState& device, int nChannel);
int playbackRightResult(const DeviceState& device, int nChannel);

// A device's accounts changed: the rights its users hold are read again.
void forgetDeviceRights();

// deviceRightResult for an action on an added device: Tavu_Result_DeviceNotExist for an unknown
// device.
int deviceActionRight(long lDeviceID, const char* szRight);

} // namespace tavusim
