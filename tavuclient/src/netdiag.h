// Network diagnostics of a device: the lost-connection history (command 350) and the reset of one
// channel's history (351), and the device data streams "ping" (353) and "netflow" (354) that run on a
// thread of their own and hand each piece of data to the callback of the record that started them.
#pragma once

#include "devicerecords.h"
#include "simcore.h"

#include <QByteArray>

namespace tavusim {

class StoreChange;

// The history a device starts with: one entry per channel, drops over the past week.
void lostConnectLogDefault(const DeviceState& device, int nChannel, QByteArray* record);
// Shows in a history the address each channel's camera answers at now, whatever was kept.
void showLostConnectAddresses(const DeviceState& device, QByteArray* record);
// The history as a save of it keeps it: switched off, without its drops.
QByteArray lostConnectLogKept(const QByteArray& record);
// Adds to a change the reset of one channel's drops (351); false for a channel the history has no
// entry for.
bool keepLostConnectReset(StoreChange& change, const DeviceState& device, int nChannel);

// Whether the diagnostics answer a configuration get or set of this command themselves (the data
// streams; the history is saved as every setting is).
bool netDiagHandlesGet(int nCommand);
bool netDiagHandlesSet(int nCommand);
// The call's immediate result; the answer comes through the message callback as for any command.
int netDiagGet(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, bool bFixed, int nFixed);
// A stop answered with a result fixed for it (bAnswerFixed) answers with that result while the call
// itself is taken.
int netDiagSet(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, bool bFixed, int nFixed,
               bool bAnswerFixed, int nAnswer);

} // namespace tavusim
