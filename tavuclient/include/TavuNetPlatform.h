// Records of the platform registration, messaging and transmission settings (configuration
// commands 24 to 34 and 188) of the device library. Kept beside TavuClient.h, which the client and
// the library include as well.
#pragma once

#include <cstddef>

// Push service (configuration command 24). Texts are Latin-1.
struct tagTavu_NetPMSConfig {
    // Every reserved field in these records carries its own byte offset in its name, here 0.
    // Resizing or inserting a field ahead of one therefore makes the name wrong as well as moving
    // the data.
    unsigned char byReserved0[4];
    unsigned char bEnable;
    // The odd length of 67 fills bytes 5 to 71, so nPort falls on the 4-byte boundary at 72
    // without hidden padding. A terminated name has room for 66 characters.
    char szServerName[67];
    int nPort;
    char szBoxID[152];
    int nPhoneInfoNum; // phone-information count; command 25 resets it
};
// The size check alone would not notice two fields trading places or one growing at the expense of
// its neighbour, so the offset checks below pin the fields as well. Any layout change then stops
// the build instead of shifting data silently.
static_assert(sizeof(tagTavu_NetPMSConfig) == 232, "tagTavu_NetPMSConfig");
static_assert(offsetof(tagTavu_NetPMSConfig, bEnable) == 4, "bEnable");
static_assert(offsetof(tagTavu_NetPMSConfig, szServerName) == 5, "szServerName");
static_assert(offsetof(tagTavu_NetPMSConfig, nPort) == 72, "nPort");
static_assert(offsetof(tagTavu_NetPMSConfig, szBoxID) == 76, "szBoxID");
static_assert(offsetof(tagTavu_NetPMSConfig, nPhoneInfoNum) == 228, "nPhoneInfoNum");

// Request of command 25 (save only): clears the push service's phone-information count.
struct tagTavu_NetPMSClearPhone {
    int nValue; // always 0
};
static_assert(sizeof(tagTavu_NetPMSClearPhone) == 4, "tagTavu_NetPMSClearPhone");

// Phone numbers for messages (command 26).
struct tagTavu_NetPhoneConfig {
    unsigned char bEnable;
    // Three fixed slots of 16 bytes, each with room for 15 characters and a terminator. Slot i
    // starts at byte 1 + 16 * i, so the last one starts at 33 and ends at 48.
    char szPhoneNum[3][16];
    // Spells out the gap between the end of the numbers at 49 and the int at 52, so these bytes
    // are a named member that can be cleared and not unnamed padding with unspecified contents.
    unsigned char byReserved49[3];
    int nSendTimes;
};
static_assert(sizeof(tagTavu_NetPhoneConfig) == 56, "tagTavu_NetPhoneConfig");
static_assert(offsetof(tagTavu_NetPhoneConfig, szPhoneNum) == 1, "szPhoneNum");
static_assert(offsetof(tagTavu_NetPhoneConfig, nSendTimes) == 52, "nSendTimes");

// Multimedia messages (command 27).
struct tagTavu_NetPhoneMultiMsgConfig {
    unsigned char bEnable;
    char szPhoneNum[3][16];
    // The length is tied to the alignment of the port behind it: 49 + 43 = 92. With 44 bytes the
    // text would end at 93, the compiler would add three bytes of padding, and nGateWayPort would
    // move to 96.
    char szGateWayDomain[43];
    int nGateWayPort;
    char szMmscDomain[40];
    int nMmscPort;
};
static_assert(sizeof(tagTavu_NetPhoneMultiMsgConfig) == 140, "tagTavu_NetPhoneMultiMsgConfig");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, szPhoneNum) == 1, "szPhoneNum");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, szGateWayDomain) == 49, "szGateWayDomain");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, nGateWayPort) == 92, "nGateWayPort");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, szMmscDomain) == 96, "szMmscDomain");
static_assert(offsetof(tagTavu_NetPhoneMultiMsgConfig, nMmscPort) == 136, "nMmscPort");

// Registration with a domain server (command 28).
struct tagTavu_NetDomainServerConfig {
    unsigned char bEnable;
    unsigned char byReserved1[7];
    char szServerName[64];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    unsigned char byReserved204[24];
};
static_assert(sizeof(tagTavu_NetDomainServerConfig) == 228, "tagTavu_NetDomainServerConfig");
static_assert(offsetof(tagTavu_NetDomainServerConfig, szServerName) == 8, "szServerName");
static_assert(offsetof(tagTavu_NetDomainServerConfig, nPort) == 72, "nPort");
static_assert(offsetof(tagTavu_NetDomainServerConfig, szUserName) == 76, "szUserName");
static_assert(offsetof(tagTavu_NetDomainServerConfig, szPassword) == 140, "szPassword");
// Fixes the border between the password and the reserved tail. Together they take 88 bytes, and
// the size check would accept any other split of those 88.
static_assert(offsetof(tagTavu_NetDomainServerConfig, byReserved204) == 204, "byReserved204");

// Registration with the platform of command 29: a main and an extra server.
struct tagTavu_NetFarsightConfig {
    unsigned char bEnable;
    // Three bytes longer than szExtraAddress, because it starts at byte 1 and has to end at 68.
    // Code that handles both servers must take each array's own size: a limit of 67 would run over
    // into nExtraPort.
    char szMainAddress[67];
    int nMainPort;
    char szExtraAddress[64];
    int nExtraPort;
};
static_assert(sizeof(tagTavu_NetFarsightConfig) == 140, "tagTavu_NetFarsightConfig");
static_assert(offsetof(tagTavu_NetFarsightConfig, szMainAddress) == 1, "szMainAddress");
static_assert(offsetof(tagTavu_NetFarsightConfig, nMainPort) == 68, "nMainPort");
static_assert(offsetof(tagTavu_NetFarsightConfig, szExtraAddress) == 72, "szExtraAddress");
static_assert(offsetof(tagTavu_NetFarsightConfig, nExtraPort) == 136, "nExtraPort");

// Network keyboard (command 30): the chosen protocols and the lists the device offers.
struct tagTavu_NetKeyBoardConfig {
    unsigned char bEnable;
    // Holds 7 bytes while an entry of szTransferProList has 32, so a choice copied from the list
    // must be limited to this field's size; a longer text would run into nPort at byte 8.
    char szTransferPro[7];
    int nPort;
    char szProtocol[32];
    int nAddress;
    // The type does not enforce the range, so it has to hold before the count is used as a loop
    // limit. Entry 32 of the list would start at 52 + 32 * 32 = 1076, which is nProtocolNum.
    int nTransferProNum; // 0 to 32
    char szTransferProList[32][32];
    int nProtocolNum; // 0 to 32
    // Last member of the record: entry 31 ends at byte 2104, the record's end, so an index of 32
    // already reads outside the structure.
    char szProtocolList[32][32];
};
static_assert(sizeof(tagTavu_NetKeyBoardConfig) == 2104, "tagTavu_NetKeyBoardConfig");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szTransferPro) == 1, "szTransferPro");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nPort) == 8, "nPort");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szProtocol) == 12, "szProtocol");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nAddress) == 44, "nAddress");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nTransferProNum) == 48, "nTransferProNum");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szTransferProList) == 52, "szTransferProList");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, nProtocolNum) == 1076, "nProtocolNum");
static_assert(offsetof(tagTavu_NetKeyBoardConfig, szProtocolList) == 1080, "szProtocolList");

// Platform access (command 31).
struct tagTavu_NetLocalSDKPlatformConfig {
    // A four-byte int here, unlike the single-byte bEnable of the neighbouring records, so code
    // shared between them cannot treat the switch as one type or one offset.
    int bEnable;  // non-zero: on
    int nNetISP;  // 0 auto, 1 to 5 the operators of the list
    char szNetService[32];
    char szID[32];
    char szUserName[32];
    char szPassword[32];
    // In network order the first byte in memory is the first part of the dotted address. On a
    // little-endian machine the value must be converted before it is compared or shifted as a
    // number.
    unsigned int dwIP; // network order
    int nPort;
};
static_assert(sizeof(tagTavu_NetLocalSDKPlatformConfig) == 144, "tagTavu_NetLocalSDKPlatformConfig");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, nNetISP) == 4, "nNetISP");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szNetService) == 8, "szNetService");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szID) == 40, "szID");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szUserName) == 72, "szUserName");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, szPassword) == 104, "szPassword");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, dwIP) == 136, "dwIP");
static_assert(offsetof(tagTavu_NetLocalSDKPlatformConfig, nPort) == 140, "nPort");

// SIP video platform access (command 32): the server, and an identifier and alarm level for each
// channel and each alarm input.
struct tagTavu_NetSPVMNConfig {
    unsigned char bEnable;
    char szServerIP[64];
    unsigned char byReserved65;
    // Both ports are 16 bits wide here, where the other records use int. A value above 65535 wraps
    // when assigned, for example 65536 becomes 0, so the range must be checked beforehand.
    unsigned short wServerPort;
    unsigned short wLocalPort;
    char szServerSerialNo[64];
    char szServerDomain[64];
    char szDeviceNo[64];
    char szRegPassword[64];
    unsigned char byReserved326[2];
    int nHeartBeat;
    int nRegEffect;
    // Parallel to nChannelAlarmLevel: the same index addresses one channel in both arrays. Channel
    // index 5 has its identifier at 336 + 5 * 64 = 656 and its level at 4432 + 5 * 4 = 4452. The
    // alarm inputs use a second pair of arrays built alike.
    char szChannelSerialNo[64][64];
    int nChannelAlarmLevel[64];
    char szAlarmSerialNo[64][64];
    int nAlarmLevel[64];
    unsigned char byReserved9040[24];
};
static_assert(sizeof(tagTavu_NetSPVMNConfig) == 9064, "tagTavu_NetSPVMNConfig");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szServerIP) == 1, "szServerIP");
static_assert(offsetof(tagTavu_NetSPVMNConfig, wServerPort) == 66, "wServerPort");
static_assert(offsetof(tagTavu_NetSPVMNConfig, wLocalPort) == 68, "wLocalPort");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szServerSerialNo) == 70, "szServerSerialNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szServerDomain) == 134, "szServerDomain");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szDeviceNo) == 198, "szDeviceNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szRegPassword) == 262, "szRegPassword");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nHeartBeat) == 328, "nHeartBeat");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nRegEffect) == 332, "nRegEffect");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szChannelSerialNo) == 336, "szChannelSerialNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nChannelAlarmLevel) == 4432, "nChannelAlarmLevel");
static_assert(offsetof(tagTavu_NetSPVMNConfig, szAlarmSerialNo) == 4688, "szAlarmSerialNo");
static_assert(offsetof(tagTavu_NetSPVMNConfig, nAlarmLevel) == 8784, "nAlarmLevel");
static_assert(offsetof(tagTavu_NetSPVMNConfig, byReserved9040) == 9040, "byReserved9040");

// VPN client (command 33). The mode flag is the device's: set, the server is named; clear, it is
// given by address.
struct tagTavu_NetVPNConfig {
    // A separate byte from bEnable at offset 4: this one tells which server field counts,
    // szServerName when set or dwIP when clear, and does not switch the client on.
    unsigned char bServerNameMode;
    unsigned char byReserved1[3];
    unsigned char bEnable;
    unsigned char byReserved5[3];
    unsigned int dwIP; // server address, network order
    char szUserName[64];
    char szPassword[64];
    // Not to be confused with dwIP, which is the server's address; both have the same type, so the
    // compiler will not notice a mix-up.
    unsigned int dwAddress; // the device's address in the VPN, network order
    char szServerName[64];
    int nPort;
};
static_assert(sizeof(tagTavu_NetVPNConfig) == 212, "tagTavu_NetVPNConfig");
static_assert(offsetof(tagTavu_NetVPNConfig, bEnable) == 4, "bEnable");
static_assert(offsetof(tagTavu_NetVPNConfig, dwIP) == 8, "dwIP");
static_assert(offsetof(tagTavu_NetVPNConfig, szUserName) == 12, "szUserName");
static_assert(offsetof(tagTavu_NetVPNConfig, szPassword) == 76, "szPassword");
static_assert(offsetof(tagTavu_NetVPNConfig, dwAddress) == 140, "dwAddress");
static_assert(offsetof(tagTavu_NetVPNConfig, szServerName) == 144, "szServerName");
static_assert(offsetof(tagTavu_NetVPNConfig, nPort) == 208, "nPort");

// Static IPv6 settings (command 34).
struct tagTavu_NetIPv6Config {
    unsigned char byReserved0[33];
    // Starts at the odd offset 33, which is fine for a char array. The longest text form of an
    // IPv6 address takes 46 bytes with its terminator, so 64 are enough.
    char szIPv6Address[64];
    char szDefaultGateway[64];
    unsigned char byReserved161[3];
    // An IPv6 prefix length runs from 0 to 128; the int itself does not enforce that.
    int nPrefix; // bits
};
static_assert(sizeof(tagTavu_NetIPv6Config) == 168, "tagTavu_NetIPv6Config");
static_assert(offsetof(tagTavu_NetIPv6Config, szIPv6Address) == 33, "szIPv6Address");
static_assert(offsetof(tagTavu_NetIPv6Config, szDefaultGateway) == 97, "szDefaultGateway");
static_assert(offsetof(tagTavu_NetIPv6Config, nPrefix) == 164, "nPrefix");

// Serial transparent transmission (command 188).
struct tagTavu_NetSerialTransConfig {
    unsigned char bEnable;
    unsigned char byReserved1[3];
    // Both selectors are zero-based, so a zero-filled record already means RS485 over TCP, with
    // bEnable off.
    int nSerialType; // 0 RS485, 1 RS232
    int nProtocol;   // 0 TCP, 1 UDP
    char szServerName[64];
    int nPort;
    unsigned char byReserved80[4];
};
static_assert(sizeof(tagTavu_NetSerialTransConfig) == 84, "tagTavu_NetSerialTransConfig");
static_assert(offsetof(tagTavu_NetSerialTransConfig, nSerialType) == 4, "nSerialType");
static_assert(offsetof(tagTavu_NetSerialTransConfig, nProtocol) == 8, "nProtocol");
static_assert(offsetof(tagTavu_NetSerialTransConfig, szServerName) == 12, "szServerName");
static_assert(offsetof(tagTavu_NetSerialTransConfig, nPort) == 76, "nPort");
