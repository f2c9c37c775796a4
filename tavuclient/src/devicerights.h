// What a device lets the user an added device logs in with do. A user the device's accounts record
// holds may do what the rights of its entry name, and what only the device's administrator may do
// when it belongs to the administrator group "admin"; an account the record does not hold (the
// site's own, the factory account) is the administrator and may do everything. Without the right
// the device answers Tavu_Result_NoPower and changes nothing.
#pragma once

#include "simcore.h"

namespace tavusim {

struct CommandRow;

// The rights of the device's own actions.
extern const char kRebootRight[];  // a reboot
extern const char kUpgradeRight[]; // a firmware upgrade
extern const char kAccountRight[]; // the accounts' passwords and security answers, and their changes
extern const char kQueryLogRight[]; // a read of the device's log
extern const char kDelLogRight[];   // clearing the device's log
extern const char kPTZRight[];      // moving a channel's camera
extern const char kTalkRight[];     // talking to the device, where the device offers it
extern const char kBackupRight[];   // copying recordings off the device, where the device offers it

// The right a save of a configuration command asks for on a device (its row of the command table,
// commands.cpp): a right of the device's accounts record; "" for a save every user may make (the stop
// of a data stream, which changes nothing); nullptr for one only the device's administrator may make
// (the whole accounts record, and every command the device has no row for).
const char* configSaveRight(const DeviceState& device, int nCommand);

// Whether the device's accounts record offers a right (some rights only some kinds of device have).
bool deviceOffersRight(const DeviceState& device, const char* szRight);

// Whether the user a device is logged in as holds a right (nullptr: is the device's
// administrator): 1, or Tavu_Result_NoPower.
int deviceRightResult(const DeviceState& device, const char* szRight);
// The same for a right that only some devices offer: a device that does not offer it asks nothing.
int offeredRightResult(const DeviceState& device, const char* szRight);

// The answer to a save once the device checked its right: nResult, or Tavu_Result_NoPower when the
// user lacks the right. A failure stays as it is.
int configSaveRightResult(const DeviceState& device, int nCommand, int nResult);

// Whether the user may watch a channel live (Monitor_NN, NN the channel counted from 1) or play its
// recordings back (Replay_NN): 1, or Tavu_Result_NoPower.
int liveViewRightResult(const DeviceState& device, int nChannel);
int playbackRightResult(const DeviceState& device, int nChannel);
using ChannelRightFn = int (*)(const DeviceState& device, int nChannel);

// The checks of a request on a channel of an added device, in the device's order: the device is
// known (else Tavu_Result_DeviceNotExist), online (Tavu_Result_Offline), the channel one of its
// channels (Tavu_Result_InvalidParam), and the user holds the channel's right fnRight asks (null: none;
// else Tavu_Result_NoPower): 1, or the first failure. The device goes into *pDevice once it is known.
int channelRequestResult(long lDeviceID, int nChannel, ChannelRightFn fnRight, DeviceState* pDevice = nullptr);

// Whether the user may read the secrets of a command's record (the right of its row's secrets, by
// default the right its save asks for).
bool maySeeSecrets(const DeviceState& device, const CommandRow& row);
// Empties the secret fields of a record of nSize bytes read or exported for a user who may not see
// them.
void withholdSecrets(const DeviceState& device, const CommandRow& row, char* pRecord, int nSize);
// Puts the secrets the device holds (held, the record as kept) back into a record a user who may
// not see them sends whole: the row's own put-back where it has one, otherwise each secret field
// in place.
void putBackSecrets(const CommandRow& row, const QByteArray& held, QByteArray* record);

// A device's accounts changed: the rights its users hold are read again.
void forgetDeviceRights();

// deviceRightResult for an action on an added device: Tavu_Result_DeviceNotExist for an unknown
// device.
int deviceActionRight(long lDeviceID, const char* szRight);

} // namespace tavusim
