// What a simulated device holds in its registration and notification records before anything was
// saved: DAS registration, e-mail, FTP, DDNS, IP filter, alarm centre and ARSP.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void netDASDefault(const DeviceState& device, int nChannel, QByteArray* record);         // 3
void netEmailDefault(const DeviceState& device, int nChannel, QByteArray* record);      // 5
void netFTPDefault(const DeviceState& device, int nChannel, QByteArray* record);        // 7
void netIPFilterDefault(const DeviceState& device, int nChannel, QByteArray* record);   // 13
void netARSPDefault(const DeviceState& device, int nChannel, QByteArray* record);        // 17
void netAlarmCenterDefault(const DeviceState& device, int nChannel, QByteArray* record); // 23
void netDDNSDefault(const DeviceState& device, int nChannel, QByteArray* record);        // 8

// The free DDNS service's answer to a registration (command 10, the whole DDNS record): the service's
// result code (-910 created, -909 replaced, -908 updated, -907 taken, -901 invalid name, -601 removed,
// -701 nothing to remove). The device's registration status (command 9) follows the outcome.
int netDDNSRegister(long lDeviceID, int nChannel, const QByteArray& record);

} // namespace tavusim
