// Digital channels of simulated recorders: the remote source settings (63), the recorder's
// capabilities for remote sources (64), the camera search of its own network (65) and the state of
// its digital channels (70). Rows of the command table in configdefaults.cpp.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void digitalChannelsDefault(const DeviceState& device, int nChannel, QByteArray* record);
void remoteAbilityDefault(const DeviceState& device, int nChannel, QByteArray* record);
// Fills a search answer: the plain form for a buffer of 72000 bytes, the typed form for one of
// 137220 bytes.
void remoteSearchAnswer(const DeviceState& device, int nChannel, QByteArray* record);
void digitalStatusDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
