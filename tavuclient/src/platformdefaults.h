// What a simulated device holds in its platform registration, messaging and transmission records
// before anything was saved, and which of those services each kind of device offers.
#pragma once

#include "simcore.h"

#include "TavuClient.h"

#include <QByteArray>

namespace tavusim {

// Sets the ability bytes of the platform services the device's kind offers.
void platformAbilities(const DeviceState& device, QByteArray* ability);

void netPMSDefault(const DeviceState& device, int nChannel, QByteArray* record);            // 24
void netPhoneDefault(const DeviceState& device, int nChannel, QByteArray* record);          // 26
void netPhoneMultiMsgDefault(const DeviceState& device, int nChannel, QByteArray* record);  // 27
void netDomainServerDefault(const DeviceState& device, int nChannel, QByteArray* record);   // 28
void netFarsightDefault(const DeviceState& device, int nChannel, QByteArray* record);       // 29
void netKeyBoardDefault(const DeviceState& device, int nChannel, QByteArray* record);       // 30
void netLocalSDKPlatformDefault(const DeviceState& device, int nChannel, QByteArray* record); // 31
void netSPVMNDefault(const DeviceState& device, int nChannel, QByteArray* record);          // 32
void netVPNDefault(const DeviceState& device, int nChannel, QByteArray* record);            // 33
void netIPv6Default(const DeviceState& device, int nChannel, QByteArray* record);           // 34
void netSerialTransDefault(const DeviceState& device, int nChannel, QByteArray* record);    // 188

// The push service's clear request (command 25): the phone-information count of the stored push
// service record becomes 0. The result of the save.
int netPMSClearPhone(long lDeviceID, int nChannel);

} // namespace tavusim
