// Network diagnostics of a device: the lost-connection history (command 350) and the reset of one
// channel's history (351), and the device data streams "ping" (353) and "netflow" (354) that run on a
// thread of their own and hand each piece of data to the callback of the record that started them.
#pragma once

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

// config.cpp: the stored record of a command (its default when none was saved) and its store
// (false when it could not be kept).
QByteArray configLoadRecord(const DeviceState& device, int nChannel, int nCommand, int nSize);
bool configStoreRecord(long lDeviceID, int nChannel, int nCommand, const QByteArray& data);
// What the device makes of its records is made again after they changed other than by a save of
// configStoreRecord (forgotten or taken from a file): its pictures' look and size, its streams
// whose digital channel lost its source.
void configRecordsChanged(long lDeviceID);

} // namespace tavusim
