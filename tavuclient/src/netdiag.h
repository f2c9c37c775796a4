// Network diagnostics of a device: the lost-connection history (command 350) and the reset of one
// channel's history (351), and the device data streams "ping" (353) and "netflow" (354) that run on a
// thread of their own and hand each piece of data to the callback of the record that started them.
#pragma once

#include "devicerecords.h"
#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// The history a device starts with: one entry per channel, drops over the past week.
void lostConnectLogDefault(const DeviceState& device, int nChannel, QByteArray* record);

// Whether the diagnostics answer a configuration get or set of this command themselves.
bool netDiagHandlesGet(int nCommand);
bool netDiagHandlesSet(int nCommand);
// The call's immediate result; the answer comes through the message callback as for any command.
int netDiagGet(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, bool bFixed, int nFixed);
// A save answered with a result fixed for it (bAnswerFixed) answers with that result while the call
// itself is taken; a failure keeps nothing.
int netDiagSet(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, bool bFixed, int nFixed,
               bool bAnswerFixed, int nAnswer);

} // namespace tavusim
