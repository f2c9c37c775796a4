// What a simulated device holds in its network settings records before anything was saved: the
// wired settings of the site's address plan, services on their usual ports, and the wireless,
// dial-up, time-server, UPnP and cloud settings that suit the kind of device.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void netCommonDefault(const DeviceState& device, int nChannel, QByteArray* record);   // 2 and 12
void netCloudDefault(const DeviceState& device, int nChannel, QByteArray* record);    // 4
void netPPPoEDefault(const DeviceState& device, int nChannel, QByteArray* record);    // 11
void netNTPDefault(const DeviceState& device, int nChannel, QByteArray* record);      // 16
void net3GDefault(const DeviceState& device, int nChannel, QByteArray* record);       // 18
void netMobileDefault(const DeviceState& device, int nChannel, QByteArray* record);   // 19
void netUPNPDefault(const DeviceState& device, int nChannel, QByteArray* record);     // 20
void netWifiDefault(const DeviceState& device, int nChannel, QByteArray* record);     // 21

// What a dial-up (11, 18) or UPnP (20) switched off reports: no address obtained, no mapping and no
// mapped ports. Switched on, the record keeps what the device reports.
void showIdleLinks(int nCommand, QByteArray* record);

} // namespace tavusim
