// Digital channels of simulated devices: the channel bindings (63), the capabilities for remote
// sources (64), the camera search of the site's network (65) and the state of the digital channels
// (70), which the channel bindings make. Rows of the command table in configdefaults.cpp. The
// cameras the bindings reach, and their address changes (66), are the site's (sitecameras.h).
#pragma once

#include "simcore.h"
#include "sitecameras.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace tavusim {

void digitalChannelsDefault(const DeviceState& device, int nChannel, QByteArray* record);
void remoteAbilityDefault(const DeviceState& device, int nChannel, QByteArray* record);
// Fills a search answer: the plain form for a buffer of 72000 bytes, the typed form for one of
// 137220 bytes.
void remoteSearchAnswer(const DeviceState& device, int nChannel, QByteArray* record);
// The state of a device's digital channels as their bindings make it: a channel whose source the
// site answers with its port and account is "Connected"; one whose source finds a device that
// refuses the account "LoginFailed", one that finds a device not answering at the source's port
// "NoConnect", one that finds none "Offline"; a channel without a source "NoConfig".
void digitalStatusDefault(const DeviceState& device, int nChannel, QByteArray* record);
// The same state of each digital channel, in channel order.
QList<QByteArray> digitalChannelStates(const DeviceState& device);
// The address of the camera on each digital channel, in channel order: where the device its source
// in use reaches answers now (sourceAddress); empty for a channel without a source in use.
QList<QByteArray> digitalChannelAddresses(const DeviceState& device);
// The number of digital channels of a device (0 for a camera).
int digitalChannelCount(const DeviceState& device);
// The configuration a digital channel has in use: in single link the connected one, in multi link
// the first enabled one of its tour; -1 when it has none.
int sourceEntryInUse(const tagTavu_DigitalChannelBlock& block);
// Whether a channel of a device sends pictures: every channel of a device without digital channels
// and every analog one; a digital channel while its source is connected.
bool channelHasPicture(const DeviceState& device, int nChannel);
// The same for the first nChannels channels, the bindings read once.
std::vector<bool> channelsWithPicture(const DeviceState& device, int nChannels);
// The bindings, the cameras' places or the accounts changed: the digital channels' states are made
// again at their next use.
void forgetDigitalStates();
// Shows the state of the digital channels in an encode record (command 41): their switch, their
// status text and whether they have a source.
void showDigitalChannels(const DeviceState& device, QByteArray* encodeRecord);
// The same in an encode record of its size.
void showDigitalChannelsIn(const DeviceState& device, char* encodeRecord);

} // namespace tavusim
