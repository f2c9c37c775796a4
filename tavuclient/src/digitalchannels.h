// Digital channels of simulated recorders: the remote source settings (63), the recorder's
// capabilities for remote sources (64), the camera search of its own network (65), the address
// change of a camera of that network (66) and the state of its digital channels (70), which the
// channel bindings make. Rows of the command table in configdefaults.cpp.
#pragma once

#include "simcore.h"

#include <QByteArray>

#include <vector>

namespace tavusim {

void digitalChannelsDefault(const DeviceState& device, int nChannel, QByteArray* record);
void remoteAbilityDefault(const DeviceState& device, int nChannel, QByteArray* record);
// Fills a search answer: the plain form for a buffer of 72000 bytes, the typed form for one of
// 137220 bytes.
void remoteSearchAnswer(const DeviceState& device, int nChannel, QByteArray* record);
// The save of an address change (66): the camera the request names answers at the request's
// address, mask and gateway from then on, on that recorder's network. Returns the result the save
// answers with: nResult, or a failure when the request names no camera the recorder sees or the new
// address is another camera's (nothing moves then).
int remoteModifyAddress(long lDeviceID, const QByteArray& record, int nResult);
// Sends the answer of an address change through the callback, or holds it back while a test asks.
void remoteModifyAnswer(long lDeviceID, int nChannel, int nResult);
// The state of a recorder's digital channels as their bindings make it: a channel whose source
// answers on the recorder's network is "Connected", one whose source does not "Offline", one without
// a source "NoConfig".
void digitalStatusDefault(const DeviceState& device, int nChannel, QByteArray* record);
// Whether a channel of a device sends pictures: every channel of a device without digital channels
// and every analog one; a digital channel while its source is connected.
bool channelHasPicture(const DeviceState& device, int nChannel);
// The same for each of the first nCount channels, the bindings read once.
std::vector<bool> channelsWithPicture(const DeviceState& device, int nCount);
// Shows the state of the digital channels in an encode record (command 41): their switch, their
// status text and whether they have a source.
void showDigitalChannels(const DeviceState& device, QByteArray* encodeRecord);

} // namespace tavusim
