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

} // namespace tavusim
