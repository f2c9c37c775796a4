#include "netdefaults.h"
#include "recordbytes.h"

#include "configdefaults.h"
#include "devicerecords.h"
#include "site.h"

#include <QList>

#include <algorithm>
#include <cstring>

namespace tavusim {

namespace {

// A dotted address as the record stores it: the first octet at the lowest byte.
unsigned int recordAddress(int a, int b, int c, int d)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                                    static_cast<unsigned char>(c), static_cast<unsigned char>(d)};
    unsigned int out = 0;
    std::memcpy(&out, bytes, sizeof out);
    return out;
}

// The device's own address as octets; 192.168.1.10 when its address is not a dotted IPv4 text.
QList<int> deviceOctets(const DeviceState& device)
{
    const QList<QByteArray> parts = device.ip.split('.');
    QList<int> octets;
    for (const QByteArray& part : parts) {
        bool ok = false;
        const int v = part.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            break;
        octets.append(v);
    }
    if (octets.size() != 4)
        octets = {192, 168, 1, 10};
    return octets;
}

} // namespace

void netCommonDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_NetCommonConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    const bool camera = isCamera(device);
    const QList<int> o = deviceOctets(device);
    cfg.bSupportDHCP = 1;
    cfg.bSupportADAP = camera ? 0 : 1;
    cfg.bSupportOnvif = camera ? 1 : 0;
    cfg.bSupportOnvifProtect = camera ? 1 : 0;
    cfg.byReserved2 = 1;
    cfg.byReserved4 = 1;
    cfg.dwIP = recordAddress(o[0], o[1], o[2], o[3]);
    cfg.dwSubMask = recordAddress(255, 255, 255, 0);
    cfg.dwGateway = recordAddress(o[0], o[1], o[2], 1);
    cfg.nHttpPort = 80;
    cfg.nTcpPort = 34567;
    cfg.nTransPolicy = camera ? 1 : 0;
    cfg.bHighSpeedDownload = camera ? 0 : 1;
    // The MAC address the site gives the device, else one made of its address.
    SiteDevice site;
    const QByteArray mac = siteDeviceOf(device.lDeviceID, &site) && !site.mac.isEmpty()
                               ? site.mac
                               : QByteArray("02:1b:7c:00:01:") + QByteArray::number(o[3], 16).rightJustified(2, '0');
    configCopyText(cfg.szMac, sizeof cfg.szMac, mac);
    cfg.bDHCPEnable = 0;
    cfg.bADAPEnable = 0;
    cfg.dwPrimaryDNS = recordAddress(o[0], o[1], o[2], 1);
    cfg.dwSecondaryDNS = recordAddress(8, 8, 8, 8);
    cfg.nOnvifPort = camera ? 8899 : 0;
    cfg.bRtspEnable = 1;
    cfg.nRtspPort = 554;
    cfg.bOnvifProtect = 0;
    put(cfg, record);
}

void netCloudDefault(const DeviceState&, int, QByteArray* record)
{
    tagTavu_NetCloudConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.bEnable = 1;
    cfg.nMTU = 1280;
    put(cfg, record);
}

void netPPPoEDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_NetPPPoEConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    // Dial-up prepared with the provider's account, switched off; the address the provider gives it
    // once it dials.
    cfg.bEnable = 0;
    configCopyText(cfg.szUserName, sizeof cfg.szUserName,
                   QByteArray("dsl") + QByteArray::number(deviceNumber(device.nKey)) + "@isp.example");
    cfg.dwIP = recordAddress(100, 64, 1, deviceOctets(device)[3]);
    put(cfg, record);
}

void netNTPDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_NetNTPConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.bEnable = 1;
    // Recorders ask the site's router, cameras a public pool by name.
    if (isCamera(device)) {
        configCopyText(cfg.szServer, sizeof cfg.szServer, "pool.ntp.org");
        cfg.nTimeZone = 14;
    } else {
        const QList<int> o = deviceOctets(device);
        configCopyText(cfg.szServer, sizeof cfg.szServer,
                       QByteArray::number(o[0]) + '.' + QByteArray::number(o[1]) + '.' + QByteArray::number(o[2])
                           + ".1");
        cfg.nTimeZone = 13;
    }
    cfg.nPort = 123;
    cfg.nUpdatePeriod = 60;
    put(cfg, record);
}

void net3GDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_Net3GConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    // A network video recorder carries a 4G modem, the other devices a WCDMA one; the address is the
    // one the carrier gives the device once it dials.
    if (device.nDevType == Tavu_DevType_NVR) {
        cfg.bEnable = 1;
        cfg.nNetType = 6;
        configCopyText(cfg.szAPN, sizeof cfg.szAPN, "internet");
        cfg.dwIP = recordAddress(10, 64, 12, 7);
    } else {
        cfg.bEnable = 0;
        cfg.nNetType = 2;
        configCopyText(cfg.szAPN, sizeof cfg.szAPN, "3gnet");
        configCopyText(cfg.szDialNum, sizeof cfg.szDialNum, "*99#");
        cfg.dwIP = recordAddress(10, 72, 12, deviceOctets(device)[3]);
    }
    put(cfg, record);
}

void netMobileDefault(const DeviceState&, int, QByteArray* record)
{
    tagTavu_NetMobileConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.bEnable = 1;
    cfg.nPort = 34599;
    put(cfg, record);
}

void netUPNPDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_NetUPNPConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    // Cameras have their ports mapped on the router; recorders have UPnP switched off. Switched on, the
    // router maps the ports the device serves at: its HTTP and TCP ports and its mobile monitoring port.
    cfg.bEnable = isCamera(device) ? 1 : 0;
    cfg.bState = 1;
    using Net = tagTavu_NetCommonConfig;
    using Mobile = tagTavu_NetMobileConfig;
    const auto net = recordCopy<Net>(configKeptRecord(device, -1, Tavu_Cfg_NetCommon, int(sizeof(Net))));
    cfg.nHttpPort = net->nHttpPort;
    cfg.nTcpPort = net->nTcpPort;
    cfg.nMobilePort =
        recordCopy<Mobile>(configKeptRecord(device, -1, Tavu_Cfg_NetMobileMonitor, int(sizeof(Mobile))))->nPort;
    put(cfg, record);
}

void showIdleLinks(int nCommand, QByteArray* record)
{
    switch (nCommand) {
    case Tavu_Cfg_NetPPPoE: {
        RecordEdit<tagTavu_NetPPPoEConfig> cfg(record);
        if (cfg && !(cfg->bEnable & 1))
            cfg->dwIP = 0;
        break;
    }
    case Tavu_Cfg_NetMobileData: {
        RecordEdit<tagTavu_Net3GConfig> cfg(record);
        if (cfg && !(cfg->bEnable & 1))
            cfg->dwIP = 0;
        break;
    }
    case Tavu_Cfg_NetUPnP: {
        RecordEdit<tagTavu_NetUPNPConfig> cfg(record);
        if (cfg && !(cfg->bEnable & 1)) {
            cfg->bState = 0;
            cfg->nHttpPort = 0;
            cfg->nTcpPort = 0;
            cfg->nMobilePort = 0;
        }
        break;
    }
    default:
        break;
    }
}

void netWifiDefault(const DeviceState& device, int, QByteArray* record)
{
    tagTavu_NetWifiConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    const QList<int> o = deviceOctets(device);
    cfg.bSupportDHCP = 1;
    cfg.bDHCPEnable = isCamera(device) ? 0 : 1;
    cfg.bEnable = isCamera(device) ? 1 : 0;
    configCopyText(cfg.szSSID, sizeof cfg.szSSID, "Office");
    configCopyText(cfg.szEncrypType, sizeof cfg.szEncrypType, "AES");
    configCopyText(cfg.szAuthMode, sizeof cfg.szAuthMode, "WPA2-PSK");
    cfg.nKeyType = 1;
    configCopyText(cfg.szPassword, sizeof cfg.szPassword, "office-wlan-key");
    cfg.dwIP = recordAddress(192, 168, 2, o[3]);
    cfg.dwSubmask = recordAddress(255, 255, 255, 0);
    cfg.dwGateway = recordAddress(192, 168, 2, 1);
    put(cfg, record);
}

} // namespace tavusim
