#include "digitalchannels.h"
#include "recordbytes.h"

#include "configdefaults.h"

#include "TavuTestControl.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace tavusim {

namespace {

bool hasDigitalChannels(const DeviceState& device)
{
    return device.nExtChannelNum > 0 && device.nDevType != Tavu_DevType_IPC;
}

int digitalCount(const DeviceState& device)
{
    return hasDigitalChannels(device) ? std::min(device.nExtChannelNum, 64) : 0;
}

// The address of the recorder's camera network, derived from its own address: 192.168.1.x
// recorders use 192.168.1.0/24 for their cameras, as most sites with a flat network do.
Tavu_IPAddress address(int a, int b, int c, int d)
{
    Tavu_IPAddress ip;
    ip.c[0] = static_cast<unsigned char>(a);
    ip.c[1] = static_cast<unsigned char>(b);
    ip.c[2] = static_cast<unsigned char>(c);
    ip.c[3] = static_cast<unsigned char>(d);
    return ip;
}

int recorderHost(const DeviceState& device)
{
    const QList<QByteArray> parts = device.ip.split('.');
    const int host = parts.size() == 4 ? parts.at(3).toInt() : 10;
    return host > 0 && host < 255 ? host : 10;
}

// The camera of digital channel k: cameras 192.168.1.(100 + k) from the recorder's own number on.
int cameraHost(const DeviceState& device, int k)
{
    return 100 + (static_cast<int>(device.lDeviceID % 10) * 8 + k) % 100;
}

// Cameras a recorder sees in its network: a private-protocol camera, two ONVIF cameras and one
// reached by MAC.
struct FoundCamera {
    const char* name;
    int host;
    int connKind;
    int port;
};
const FoundCamera kCameras[] = {
    {"IPC_Lobby", 101, 0, 34567},
    {"IPC_Stairs", 102, 1, 80},
    {"IPC_Parking", 103, 128, 8000},
    {"IPC_Dock", 104, 2, 34567},
};

QByteArray mac(int host)
{
    return "00:12:31:a0:" + QByteArray::number(0x30 + host % 16, 16) + ':' + QByteArray::number(host, 16);
}

// A camera as a search finds it: one of the list, at the last address number it answers at.
struct SeenCamera {
    FoundCamera camera;
    int host;
};

std::mutex g_seenMutex;
std::vector<SeenCamera> g_seen; // set by the test control; empty: every camera at its usual address

std::vector<SeenCamera> seenCameras()
{
    {
        std::lock_guard<std::mutex> lock(g_seenMutex);
        if (!g_seen.empty())
            return g_seen;
    }
    std::vector<SeenCamera> out;
    for (const FoundCamera& cam : kCameras)
        out.push_back({cam, cam.host});
    return out;
}

} // namespace

void digitalChannelsDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_NetDecorderConfigAll_V3> cfg(record);
    if (!cfg)
        return;
    const int count = digitalCount(device);
    cfg->bTimeSyncReadOnly = 0;
    cfg->bTimeSyncMode = 1;
    cfg->bShowTimeSyncList = device.nDevType == Tavu_DevType_NVR ? 1 : 0;
    cfg->bDecodePriority = 1;
    cfg->nChannelNum = count;
    cfg->nFirstChannel = device.nChannelNum;
    const int values[7] = {10, 20, 30, 40, 50, 60, 70};
    std::copy(values, values + 7, cfg->nPriorityValue);
    for (int c = 0; c < count; ++c) {
        tagTavu_DigitalChannelBlock& block = cfg->stChannel[c];
        cfg->nChannelPriority[c] = 30;
        cfg->nTimeSyncMode[c] = 2;
        block.bEnable = 1;
        block.nLinkMode = 0;
        block.nTourTime = 30;
        block.bTimeSync = 1;
        // The last of three or more digital channels has no source configured.
        if (count > 2 && c == count - 1)
            continue;
        tagTavu_NetDecorderConfigV3& source = block.stConfig[0];
        source.bEnable = 1;
        configCopyText(source.szUserName, sizeof source.szUserName, "admin");
        configCopyText(source.szDevIP, sizeof source.szDevIP,
                       "192.168.1." + QByteArray::number(cameraHost(device, c)));
        source.nProtocol = c % 3 == 1 ? 1 : 0;
        source.nPort = source.nProtocol == 1 ? 80 : 34567;
        source.nRemoteChannel = 0;
        configCopyText(source.szConfigName, sizeof source.szConfigName, "chConfig" + QByteArray::number(c + 1));
        source.nDevType = 0;
        source.nStream = 0;
        block.nConnected = 1;
    }
}

void remoteAbilityDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_RemoteChannelAbility> ability(record);
    if (!ability)
        return;
    const bool nvr = device.nDevType == Tavu_DevType_NVR;
    configCopyText(ability->szIdentification, sizeof ability->szIdentification, nvr ? "NBD80S16S-R2" : "HVR5104-R1");
    ability->bProtocolChoice = 1;
    ability->bMacProtocol = nvr ? 1 : 0;
    ability->bNatProtocol = 0;
    ability->bTypedSearch = nvr ? 1 : 0;
    ability->bModifyIP = 1;
    ability->bHideStream = 0;
    ability->refIPAddress = address(192, 168, 1, recorderHost(device));
    ability->refNetMask = address(255, 255, 255, 0);
    ability->refGateWay = address(192, 168, 1, 1);
}

void remoteSearchAnswer(const DeviceState& device, int, QByteArray* record)
{
    if (!hasDigitalChannels(device))
        return;
    const std::vector<SeenCamera> cameras = seenCameras();
    if (record->size() == static_cast<int>(sizeof(tagTavu_RemoteSearchPlain))) {
        RecordEdit<tagTavu_RemoteSearchPlain> answer(record);
        int i = 0;
        for (const SeenCamera& seen : cameras) {
            if (i == 500)
                break;
            const FoundCamera& cam = seen.camera;
            tagTavu_NetworkCommon& d = answer->stDevice[i++];
            configCopyText(d.szDevName, sizeof d.szDevName, cam.name);
            d.ipAddress = address(192, 168, 1, seen.host);
            d.netMask = address(255, 255, 255, 0);
            d.gateWay = address(192, 168, 1, 1);
            d.nHttpPort = 80;
            d.nTcpPort = cam.port;
            d.nConnKind = cam.connKind;
            configCopyText(d.szMacAddress, sizeof d.szMacAddress, mac(cam.host));
        }
    } else if (record->size() == static_cast<int>(sizeof(tagTavu_RemoteSearchTyped))) {
        RecordEdit<tagTavu_RemoteSearchTyped> answer(record);
        int i = 0;
        for (const SeenCamera& seen : cameras) {
            if (i == 256)
                break;
            const FoundCamera& cam = seen.camera;
            tagTavu_NetworkCommon_V2& d = answer->stDevice[i++];
            configCopyText(d.szDevName, sizeof d.szDevName, cam.name);
            d.ipAddress = address(192, 168, 1, seen.host);
            d.netMask = address(255, 255, 255, 0);
            d.gateWay = address(192, 168, 1, 1);
            d.nHttpPort = 80;
            d.nTcpPort = cam.port;
            d.nConnKind = cam.connKind;
            d.byFlags = 1;
            configCopyText(d.szMacAddress, sizeof d.szMacAddress, mac(cam.host));
            configCopyText(d.szSerialNo, sizeof d.szSerialNo, "5f2c0a" + QByteArray::number(cam.host * 7919, 16));
        }
        answer->nCount = i;
    }
}

void digitalStatusDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_NetDecorderChnStatusAll> all(record);
    if (!all)
        return;
    const int count = digitalCount(device);
    for (int c = 0; c < count; ++c) {
        tagTavu_NetDecorderChnStatus& s = all->stStatus[c];
        configCopyText(s.szName, sizeof s.szName, "D" + QByteArray::number(c + 1).rightJustified(2, '0'));
        const bool configured = !(count > 2 && c == count - 1);
        configCopyText(s.szMaxResolution, sizeof s.szMaxResolution, configured ? "2560x1440" : "Unknown");
        configCopyText(s.szCurResolution, sizeof s.szCurResolution,
                       configured ? (c % 2 ? "1280x720" : "1920x1080") : "0x0");
        configCopyText(s.szStatus, sizeof s.szStatus, configured ? "Connected" : "NoConfig");
    }
}

} // namespace tavusim

void TavuTest_SetRemoteCameras(const QList<TavuTest_RemoteCamera>& cameras)
{
    using namespace tavusim;
    std::vector<SeenCamera> seen;
    const int known = int(sizeof kCameras / sizeof kCameras[0]);
    for (const TavuTest_RemoteCamera& c : cameras) {
        if (c.nCamera < 0 || c.nCamera >= known || c.nHost < 0 || c.nHost > 254)
            continue;
        const FoundCamera& cam = kCameras[c.nCamera];
        seen.push_back({cam, c.nHost > 0 ? c.nHost : cam.host});
    }
    std::lock_guard<std::mutex> lock(g_seenMutex);
    g_seen = seen;
}
