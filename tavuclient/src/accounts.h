// The simulated device's user accounts: the accounts record a device starts with, its security
// questions, and the account commands 55 to 61 applied to the stored accounts record.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// Fills a zero-filled accounts record (types 54 and 62) for the device's kind.
void accountsDefault(const DeviceState& device, int nChannel, QByteArray* record);
// Fills a zero-filled security-question record (type 75).
void safeQuestionDefault(const DeviceState& device, int nChannel, QByteArray* record);

// Whether a command is one of the account commands 55 to 61.
bool isAccountCommand(int nCommand);
// Request size of an account command, 0 for other commands.
int accountRequestSize(int nCommand);
// Applies an account command to the accounts record (resized to the record size when it is not);
// the device's answer: 1 on success, or one of the Tavu_Account_ codes. The record is changed only
// on success.
int applyAccountCommand(int nCommand, const QByteArray& request, QByteArray* record);

} // namespace tavusim
