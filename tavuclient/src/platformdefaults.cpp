/*
 * Builds the starting contents of the network service records by kind of device. Each default
 * function starts from a zeroed record, sets the fields that should not be zero and hands it to
 * put, which copies as much as the caller's buffer holds. They keep no state and store nothing, so
 * the same device gives the same bytes each time. Values that should differ between devices come
 * from hostPart or deviceNumber. netPMSClearPhone is the exception: it loads a record, changes one
 * field and stores it again.
 */
#include "platformdefaults.h"
#include "recordbytes.h"
#include "netdiag.h"

#include "TavuClient.h"

#include <algorithm>
#include <cstring>

namespace tavusim {

namespace {

// DVR, NVR and HVR count as recorders. The ability flags and the VPN default both branch on this,
// so a new recorder kind has to be added here.
bool isRecorder(const DeviceState& device)
{
    return device.nDevType == Tavu_DevType_DVR || device.nDevType == Tavu_DevType_NVR
           || device.nDevType == Tavu_DevType_HVR;
}

// An address field (network order: the octets in reading order) of a dotted address.
unsigned int field(int a, int b, int c, int d)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                                     static_cast<unsigned char>(c), static_cast<unsigned char>(d)};
    unsigned int out = 0;
    std::memcpy(&out, bytes, 4);
    return out;
}

// The last octet of the device's own address, for values that differ between devices.
int hostPart(const DeviceState& device)
{
    // An address ending in .37 gives 37. Without a dot n is 0, and toInt gives 0 for text that is
    // no number; those cases and anything from 255 up fall back to the device number, so 260 gives
    // 260 % 250 + 2 = 12.
    const int dot = device.ip.lastIndexOf('.');
    const int n = dot >= 0 ? device.ip.mid(dot + 1).toInt() : 0;
    return n > 0 && n < 255 ? n : deviceNumber(device.nKey) % 250 + 2;
}

} // namespace

void platformAbilities(const DeviceState& device, QByteArray* ability)
{
    // setFlag ignores a position outside the buffer, so a short ability buffer loses flags but is
    // not written past its end.
    auto set = [ability](int pos) { setFlag(ability, pos); };
    // Cameras register with platforms and forward their serial port; recorders also carry the
    // messaging modem, the network keyboard and the older platform registrations.
    if (isRecorder(device) || device.nDevType == Tavu_DevType_IPC) {
        for (int pos : {Tavu_Ability_NetSerialTrans, Tavu_Ability_NetDomainServer, Tavu_Ability_NetLocalSDKPlatform,
                        Tavu_Ability_NetSPVMN, Tavu_Ability_NetVPN, Tavu_Ability_NetPMS})
            set(pos);
    }
    // These come on top of the flags above, so a recorder ends up with both groups and a camera
    // with the first alone.
    if (isRecorder(device)) {
        for (int pos : {Tavu_Ability_NetFarsight, Tavu_Ability_NetKeyBoard, Tavu_Ability_NetPhone,
                        Tavu_Ability_NetPhoneMultiMsg})
            set(pos);
    }
}

void netPMSDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetPMSConfig>();
    cfg.bEnable = 1;
    copyText(cfg.szServerName, "push.example.net");
    cfg.nPort = 80;
    copyText(cfg.szBoxID, QByteArray("BOX-") + QByteArray::number(deviceNumber(device.nKey)));
    // Starts above zero so that netPMSClearPhone has something to clear.
    cfg.nPhoneInfoNum = 3;
    put(cfg, record);
}

void netPhoneDefault(const DeviceState&, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetPhoneConfig>();
    cfg.bEnable = 1;
    copyText(cfg.szPhoneNum[0], "13800138000");
    copyText(cfg.szPhoneNum[1], "13900139000");
    cfg.nSendTimes = 3;
    put(cfg, record);
}

void netPhoneMultiMsgDefault(const DeviceState&, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetPhoneMultiMsgConfig>();
    cfg.bEnable = 0;
    copyText(cfg.szPhoneNum[0], "13800138000");
    copyText(cfg.szGateWayDomain, "10.0.0.172");
    cfg.nGateWayPort = 80;
    copyText(cfg.szMmscDomain, "mmsc.example.net/mms");
    cfg.nMmscPort = 80;
    put(cfg, record);
}

void netDomainServerDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetDomainServerConfig>();
    // Off for cameras and on for other kinds, though the ability flag is set for both cameras and
    // recorders.
    cfg.bEnable = device.nDevType == Tavu_DevType_IPC ? 0 : 1;
    copyText(cfg.szServerName, "domain.example.net");
    cfg.nPort = 5000;
    copyText(cfg.szUserName, "device");
    copyText(cfg.szPassword, "domain#pass");
    put(cfg, record);
}

void netFarsightDefault(const DeviceState&, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetFarsightConfig>();
    cfg.bEnable = 1;
    copyText(cfg.szMainAddress, "platform.example.net");
    cfg.nMainPort = 9000;
    copyText(cfg.szExtraAddress, "192.168.1.200");
    cfg.nExtraPort = 9001;
    put(cfg, record);
}

void netKeyBoardDefault(const DeviceState&, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetKeyBoardConfig>();
    cfg.bEnable = 1;
    const char* transfers[] = {"TCP", "UDP", "RS485"};
    const char* protocols[] = {"PELCO-D", "PELCO-P", "NETKBD"};
    // Both counts must match the number of list entries the loop fills, since the two lists are
    // filled together by one index.
    cfg.nTransferProNum = 3;
    cfg.nProtocolNum = 3;
    for (int i = 0; i < 3; ++i) {
        copyText(cfg.szTransferProList[i], transfers[i]);
        copyText(cfg.szProtocolList[i], protocols[i]);
    }
    // The chosen transfer and protocol are entries of the lists above, the first and the third;
    // keep them so when the lists change.
    copyText(cfg.szTransferPro, "TCP");
    copyText(cfg.szProtocol, "NETKBD");
    cfg.nPort = 6000;
    cfg.nAddress = 1;
    put(cfg, record);
}

void netLocalSDKPlatformDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetLocalSDKPlatformConfig>();
    cfg.bEnable = 1;
    cfg.nNetISP = 1;
    copyText(cfg.szNetService, "video");
    // Padded to five digits, so host part 37 gives DEV00037.
    copyText(cfg.szID, QByteArray("DEV") + QByteArray::number(hostPart(device)).rightJustified(5, '0'));
    copyText(cfg.szUserName, "platform");
    copyText(cfg.szPassword, "plat#2024");
    cfg.dwIP = field(192, 168, 1, 200);
    cfg.nPort = 7660;
    put(cfg, record);
}

void netSPVMNDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetSPVMNConfig>();
    cfg.bEnable = 1;
    copyText(cfg.szServerIP, "192.168.1.200");
    cfg.wServerPort = 5060;
    cfg.wLocalPort = 5060;
    copyText(cfg.szServerSerialNo, "34020000002000000001");
    copyText(cfg.szServerDomain, "3402000000");
    // Six digits despite the name: host part 37 gives 000037. Added to the 14-digit prefix below,
    // it makes a device number of 20 digits.
    const QByteArray device10 = QByteArray::number(hostPart(device)).rightJustified(6, '0');
    copyText(cfg.szDeviceNo, QByteArray("34020000001320") + device10);
    copyText(cfg.szRegPassword, "sip#12345");
    cfg.nHeartBeat = 60;
    cfg.nRegEffect = 3600;
    // Held to 0..64, so a negative total writes no entries and a large one stops at index 63.
    const int channels = std::min(64, std::max(0, device.nChannelNum + device.nExtChannelNum));
    for (int i = 0; i < channels; ++i) {
        // 13 digits of prefix, the last three of the host part and a four-digit number counted
        // from 1 make 20 digits again. Host part 37 gives 34020000001310370001 for the first
        // channel. Alarm inputs below differ in the prefix, which keeps their numbers apart from
        // the channels'.
        copyText(cfg.szChannelSerialNo[i], QByteArray("3402000000131") + device10.right(3)
                                               + QByteArray::number(i + 1).rightJustified(4, '0'));
        cfg.nChannelAlarmLevel[i] = 1;
    }
    const int inputs = std::min(64, std::max(0, device.nAlarmInNum));
    for (int i = 0; i < inputs; ++i) {
        copyText(cfg.szAlarmSerialNo[i], QByteArray("3402000000134") + device10.right(3)
                                             + QByteArray::number(i + 1).rightJustified(4, '0'));
        cfg.nAlarmLevel[i] = 2;
    }
    put(cfg, record);
}

void netVPNDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetVPNConfig>();
    // Recorders name their VPN server; cameras are given its address.
    cfg.bServerNameMode = isRecorder(device) ? 1 : 0;
    cfg.bEnable = 0;
    cfg.dwIP = field(10, 8, 0, 1);
    copyText(cfg.szUserName, "vpnuser");
    copyText(cfg.szPassword, "vpn#pass");
    cfg.dwAddress = field(10, 8, 0, hostPart(device) % 250 + 2);
    copyText(cfg.szServerName, "vpn.example.net");
    cfg.nPort = 1723;
    put(cfg, record);
}

void netIPv6Default(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetIPv6Config>();
    // The host part is written in hexadecimal, as IPv6 groups are: 37 becomes 25.
    copyText(cfg.szIPv6Address, QByteArray("2001:db8:0:1::") + QByteArray::number(hostPart(device), 16));
    copyText(cfg.szDefaultGateway, "2001:db8:0:1::1");
    cfg.nPrefix = 64;
    put(cfg, record);
}

void netSerialTransDefault(const DeviceState&, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetSerialTransConfig>();
    cfg.bEnable = 1;
    cfg.nSerialType = 0;
    cfg.nProtocol = 0;
    copyText(cfg.szServerName, "192.168.1.200");
    cfg.nPort = 4001;
    put(cfg, record);
}

int netPMSClearPhone(long lDeviceID, int nChannel)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    QByteArray pms = configLoadRecord(device, nChannel, Tavu_Cfg_NetPMS, int(sizeof(tagTavu_NetPMSConfig)));
    // Checked before the edit because RecordEdit holds no record for a buffer that is too short,
    // and the arrow below would then go through a null pointer.
    if (pms.size() != int(sizeof(tagTavu_NetPMSConfig)))
        return Tavu_Result_Unknown;
    // The edit is a temporary that writes its record back into pms when it is destroyed at the end
    // of this statement. Giving it a name would delay that until after the store below, which
    // would then save the old count.
    RecordEdit<tagTavu_NetPMSConfig>(&pms)->nPhoneInfoNum = 0;
    configStoreRecord(lDeviceID, nChannel, Tavu_Cfg_NetPMS, pms);
    return Tavu_Result_Success;
}

} // namespace tavusim
