#include "digitalchannels.h"
#include "recordbytes.h"

#include "channelnames.h"
#include "configdefaults.h"
#include "netdiag.h"
#include "site.h"
#include "streamformats.h"

#include "TavuTestControl.h"

#include <algorithm>
#include <cstring>
#include <map>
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

// A camera as a search finds it: one of the list, at the last address number it answers at, with
// what the answer reports of it (see TavuTest_RemoteCamera).
struct SeenCamera {
    int index; // in kCameras
    int host;
    int identity;
    int connKind;
    int port;
};

std::mutex g_seenMutex;
std::vector<SeenCamera> g_seen; // set by the test control; empty: every camera at its usual address
bool g_holdAnswers = false;     // address-change answers are held back while a test asks so
struct HeldAnswer {
    long lDeviceID;
    int nChannel;
    int nResult;
};
std::vector<HeldAnswer> g_held;

std::vector<SeenCamera> seenCameras()
{
    {
        std::lock_guard<std::mutex> lock(g_seenMutex);
        if (!g_seen.empty())
            return g_seen;
    }
    std::vector<SeenCamera> out;
    for (int i = 0; i < int(sizeof kCameras / sizeof kCameras[0]); ++i)
        out.push_back({i, kCameras[i].host, 0, kCameras[i].connKind, kCameras[i].port});
    return out;
}

QByteArray serialOf(const FoundCamera& cam)
{
    return "5f2c0a" + QByteArray::number(cam.host * 7919, 16);
}

// Where a camera answers on a recorder's network once an address change through that recorder
// moved it: its address, mask and gateway. Kept in the state database, as the cameras keep them.
struct CameraPlace {
    Tavu_IPAddress ip;
    Tavu_IPAddress mask;
    Tavu_IPAddress gateway;
};

void placesStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS remote_camera_places(recorder INTEGER, camera INTEGER, place BLOB, "
              "PRIMARY KEY(recorder, camera))")
        .exec();
}

void placesStop()
{
    std::lock_guard<std::mutex> lock(g_seenMutex);
    g_holdAnswers = false;
    g_held.clear();
}

TAVU_FAMILY("camera places", placesStart, placesStop)

std::map<int, CameraPlace> movedCameras(long lRecorder)
{
    std::map<int, CameraPlace> out;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!core.db())
        return out;
    Statement q(core.db(), "SELECT camera, place FROM remote_camera_places WHERE recorder = ?");
    q.bind(1, lRecorder);
    while (q.step()) {
        const QByteArray place = q.blob(1);
        if (place.size() != int(sizeof(CameraPlace)))
            continue;
        CameraPlace p;
        std::memcpy(&p, place.constData(), sizeof p);
        out[int(q.integer(0))] = p;
    }
    return out;
}

void storeMove(long lRecorder, int nCamera, const CameraPlace& place)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "INSERT OR REPLACE INTO remote_camera_places(recorder, camera, place) VALUES(?, ?, ?)")
        .bind(1, lRecorder)
        .bind(2, nCamera)
        .bindBlob(3, &place, int(sizeof place))
        .exec();
}

// Forgets where address changes moved a camera (every camera for -1), on every recorder.
void forgetMoves(int nCamera)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!core.db())
        return;
    if (nCamera < 0)
        Statement(core.db(), "DELETE FROM remote_camera_places").exec();
    else
        Statement(core.db(), "DELETE FROM remote_camera_places WHERE camera = ?").bind(1, nCamera).exec();
}

// One entry of a search answer as the recorder lists it now.
struct Listed {
    const FoundCamera* camera;
    int index;
    int identity;
    int connKind;
    int port;
    CameraPlace place;
};

std::vector<Listed> listedCameras(long lRecorder)
{
    const std::map<int, CameraPlace> moved = movedCameras(lRecorder);
    std::vector<Listed> out;
    for (const SeenCamera& seen : seenCameras()) {
        Listed l{&kCameras[seen.index], seen.index, seen.identity, seen.connKind, seen.port, {}};
        const auto it = moved.find(seen.index);
        if (it != moved.end()) {
            l.place = it->second;
        } else {
            l.place.ip = address(192, 168, 1, seen.host);
            l.place.mask = address(255, 255, 255, 0);
            l.place.gateway = address(192, 168, 1, 1);
        }
        out.push_back(l);
    }
    return out;
}

QByteArray macOf(const Listed& l)
{
    if (l.identity == 2)
        return QByteArray();
    const QByteArray text = mac(l.camera->host);
    return l.identity == 1 ? text.toUpper() : text;
}

bool sameAddress(const Tavu_IPAddress& a, const Tavu_IPAddress& b)
{
    return std::memcmp(a.c, b.c, 4) == 0;
}

QByteArray fieldBytes(const char* field, size_t width)
{
    return QByteArray(field, int(qstrnlen(field, uint(width))));
}

// The camera an address change names, as an index into kCameras; -1 when it names none. A request
// built from a search names the camera by its MAC (in any case); a camera listed without one by its
// name, port and connection kind, when no other camera listed without a MAC has the same. A request
// not built from a search (device type 3) names the remote device of the recorder's channel: the
// camera that answers at the address of that channel's connected source.
int namedCamera(const DeviceState& recorder, const tagTavu_ModifyIPRequest& request,
                const std::vector<Listed>& listed)
{
    const tagTavu_NetworkCommon& net = request.stNetCommon;
    if (request.nDevType == 3) {
        using All = tagTavu_NetDecorderConfigAll_V3;
        if (request.nChannel < 0 || request.nChannel >= 64)
            return -1;
        QByteArray stored = configLoadRecord(recorder, -1, Tavu_Cfg_DigitalChannels, int(sizeof(All)));
        RecordEdit<All> all(&stored);
        if (!all)
            return -1;
        const tagTavu_DigitalChannelBlock& block = all->stChannel[request.nChannel];
        const int entry = block.nConnected > 0 && block.nConnected <= 32 ? block.nConnected - 1 : 0;
        const QByteArray configured = fieldBytes(block.stConfig[entry].szDevIP, sizeof block.stConfig[entry].szDevIP);
        for (const Listed& l : listed) {
            const unsigned char* c = l.place.ip.c;
            if (configured == QByteArray::number(c[0]) + '.' + QByteArray::number(c[1]) + '.'
                                  + QByteArray::number(c[2]) + '.' + QByteArray::number(c[3]))
                return l.index;
        }
        return -1;
    }
    const QByteArray macText = fieldBytes(net.szMacAddress, sizeof net.szMacAddress).trimmed().toLower();
    if (!macText.isEmpty()) {
        for (const Listed& l : listed) {
            if (l.identity != 2 && mac(l.camera->host).toLower() == macText)
                return l.index;
        }
        return -1;
    }
    const QByteArray name = fieldBytes(net.szDevName, sizeof net.szDevName);
    int found = -1;
    for (const Listed& l : listed) {
        if (l.identity != 2 || name != l.camera->name || net.nTcpPort != l.port || net.nConnKind != l.connKind)
            continue;
        if (found >= 0 && found != l.index)
            return -1; // two cameras fit: the request names neither
        found = l.index;
    }
    return found;
}

} // namespace

int remoteModifyAddress(long lDeviceID, const QByteArray& record, int nResult)
{
    if (nResult <= 0)
        return nResult;
    DeviceState recorder;
    if (!lookupDevice(lDeviceID, &recorder) || !hasDigitalChannels(recorder)
        || record.size() != int(sizeof(tagTavu_ModifyIPRequest)))
        return Tavu_Result_DeviceNotExist;
    tagTavu_ModifyIPRequest request;
    std::memcpy(&request, record.constData(), sizeof request);
    const std::vector<Listed> listed = listedCameras(lDeviceID);
    const int camera = namedCamera(recorder, request, listed);
    if (camera < 0)
        return Tavu_Result_DeviceNotExist;
    // Another camera of the network already answers at the new address.
    for (const Listed& l : listed) {
        if (l.index != camera && sameAddress(l.place.ip, request.stNetCommon.ipAddress))
            return Tavu_Result_DeviceIPExist;
    }
    storeMove(lDeviceID, camera,
              {request.stNetCommon.ipAddress, request.stNetCommon.netMask, request.stNetCommon.gateWay});
    return nResult;
}

void remoteModifyAnswer(long lDeviceID, int nChannel, int nResult)
{
    {
        std::lock_guard<std::mutex> lock(g_seenMutex);
        if (g_holdAnswers) {
            g_held.push_back({lDeviceID, nChannel, nResult});
            return;
        }
    }
    Core::instance().messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Set, lDeviceID, nChannel, Tavu_Cfg_RemoteModifyIP,
                                   nResult, 0, 0);
}

void digitalChannelsDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_NetDecorderConfigAll_V3> cfg(record);
    if (!cfg)
        return;
    const int count = digitalCount(device);
    const bool list = device.nDevType == Tavu_DevType_NVR;
    cfg->bTimeSyncReadOnly = 0;
    // Only a device that shows the time-sync list keeps a time-sync mode per channel; the others
    // keep the channel's sync switch alone.
    cfg->bTimeSyncMode = list ? 1 : 0;
    cfg->bShowTimeSyncList = list ? 1 : 0;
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
        // The others show the cameras of the recorder's network in turn: the lobby camera by the
        // private protocol, the stairs and the parking cameras by ONVIF.
        const FoundCamera& camera = kCameras[c % 3];
        tagTavu_NetDecorderConfigV3& source = block.stConfig[0];
        source.bEnable = 1;
        configCopyText(source.szUserName, sizeof source.szUserName, "admin");
        configCopyText(source.szDevIP, sizeof source.szDevIP, "192.168.1." + QByteArray::number(camera.host));
        source.nProtocol = camera.connKind == 0 ? 0 : 1;
        source.nPort = camera.port;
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
    const std::vector<Listed> cameras = listedCameras(device.lDeviceID);
    if (record->size() == static_cast<int>(sizeof(tagTavu_RemoteSearchPlain))) {
        RecordEdit<tagTavu_RemoteSearchPlain> answer(record);
        int i = 0;
        for (const Listed& seen : cameras) {
            if (i == 500)
                break;
            tagTavu_NetworkCommon& d = answer->stDevice[i++];
            configCopyText(d.szDevName, sizeof d.szDevName, seen.camera->name);
            d.ipAddress = seen.place.ip;
            d.netMask = seen.place.mask;
            d.gateWay = seen.place.gateway;
            d.nHttpPort = 80;
            d.nTcpPort = seen.port;
            d.nConnKind = seen.connKind;
            configCopyText(d.szMacAddress, sizeof d.szMacAddress, macOf(seen));
        }
    } else if (record->size() == static_cast<int>(sizeof(tagTavu_RemoteSearchTyped))) {
        RecordEdit<tagTavu_RemoteSearchTyped> answer(record);
        int i = 0;
        for (const Listed& seen : cameras) {
            if (i == 256)
                break;
            tagTavu_NetworkCommon_V2& d = answer->stDevice[i++];
            configCopyText(d.szDevName, sizeof d.szDevName, seen.camera->name);
            d.ipAddress = seen.place.ip;
            d.netMask = seen.place.mask;
            d.gateWay = seen.place.gateway;
            d.nHttpPort = 80;
            d.nTcpPort = seen.port;
            d.nConnKind = seen.connKind;
            d.byFlags = 1;
            configCopyText(d.szMacAddress, sizeof d.szMacAddress, macOf(seen));
            configCopyText(d.szSerialNo, sizeof d.szSerialNo,
                           seen.identity == 2 ? QByteArray() : serialOf(*seen.camera));
        }
        answer->nCount = i;
    }
}

namespace {

// The configuration a digital channel shows: in single link the connected one, in multi link the
// first enabled one of its tour; null when it has none.
const tagTavu_NetDecorderConfigV3* sourceInUse(const tagTavu_DigitalChannelBlock& block)
{
    if (!(block.bEnable & 1))
        return nullptr;
    if (block.nLinkMode == 0) {
        const int k = block.nConnected;
        if (k < 1 || k > 32)
            return nullptr;
        const tagTavu_NetDecorderConfigV3& entry = block.stConfig[k - 1];
        return fieldBytes(entry.szDevIP, sizeof entry.szDevIP).isEmpty() ? nullptr : &entry;
    }
    for (const tagTavu_NetDecorderConfigV3& entry : block.stConfig)
        if ((entry.bEnable & 1) && !fieldBytes(entry.szDevIP, sizeof entry.szDevIP).isEmpty())
            return &entry;
    return nullptr;
}

QByteArray addressText(const Tavu_IPAddress& ip)
{
    return QByteArray::number(ip.c[0]) + '.' + QByteArray::number(ip.c[1]) + '.' + QByteArray::number(ip.c[2]) + '.'
           + QByteArray::number(ip.c[3]);
}

// Whether a device answers on the recorder's network where a source configuration looks for it: by
// MAC, by serial number (NAT) or by address, one of the cameras the recorder sees or a device of
// the site.
bool sourceAnswers(const tagTavu_NetDecorderConfigV3& source, const std::vector<Listed>& cameras)
{
    const QByteArray target = fieldBytes(source.szDevIP, sizeof source.szDevIP).trimmed();
    std::vector<SiteDevice> site = Site::instance().devices();
    site.erase(std::remove_if(site.begin(), site.end(), [](const SiteDevice& d) { return !d.reachable; }),
               site.end());
    switch (source.nProtocol) {
    case 2: // MAC
        return std::any_of(cameras.begin(), cameras.end(),
                           [&](const Listed& l) { return l.identity != 2 && macOf(l).toLower() == target.toLower(); })
               || std::any_of(site.begin(), site.end(),
                              [&](const SiteDevice& d) { return d.mac.toLower() == target.toLower(); });
    case 3: // NAT: the serial number
        return std::any_of(cameras.begin(), cameras.end(),
                           [&](const Listed& l) { return l.identity != 2 && serialOf(*l.camera) == target; })
               || std::any_of(site.begin(), site.end(),
                              [&](const SiteDevice& d) { return d.serial == target || d.uuid == target; });
    default:
        return std::any_of(cameras.begin(), cameras.end(),
                           [&](const Listed& l) { return addressText(l.place.ip) == target; })
               || std::any_of(site.begin(), site.end(), [&](const SiteDevice& d) { return d.ip == target; });
    }
}

QByteArray sizeText(int width, int height)
{
    return QByteArray::number(width) + 'x' + QByteArray::number(height);
}

// The state of each digital channel of a recorder as its bindings make it.
struct DigitalState {
    bool configured = false; // a source is in use
    bool connected = false;  // and a device answers there
};

std::vector<DigitalState> digitalStates(const DeviceState& device)
{
    using All = tagTavu_NetDecorderConfigAll_V3;
    const int count = digitalCount(device);
    std::vector<DigitalState> out(static_cast<size_t>(count));
    if (count == 0)
        return out;
    QByteArray stored = configLoadRecord(device, -1, Tavu_Cfg_DigitalChannels, int(sizeof(All)));
    RecordEdit<All> all(&stored);
    if (!all)
        return out;
    const std::vector<Listed> cameras = listedCameras(device.lDeviceID);
    for (int c = 0; c < count; ++c) {
        const tagTavu_NetDecorderConfigV3* source = sourceInUse(all->stChannel[c]);
        out[size_t(c)].configured = source != nullptr;
        out[size_t(c)].connected = source && sourceAnswers(*source, cameras);
    }
    return out;
}

const char* stateText(const DigitalState& state)
{
    return state.connected ? "Connected" : state.configured ? "Offline" : "NoConfig";
}

} // namespace

void digitalStatusDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_NetDecorderChnStatusAll> all(record);
    if (!all)
        return;
    std::memset(all.get(), 0, sizeof *all);
    const std::vector<DigitalState> states = digitalStates(device);
    if (states.empty())
        return;
    const QList<QByteArray> names = reportedChannelNames(device);
    // The encode settings of every channel, read once: the record is megabytes.
    const std::unique_ptr<tagTavu_EncodeConfigAll> encode = deviceEncodeRecord(device);
    for (size_t c = 0; c < states.size(); ++c) {
        tagTavu_NetDecorderChnStatus& s = all->stStatus[c];
        // The digital channel by the name the device gives it.
        const int channel = std::max(0, device.nChannelNum) + int(c);
        const QByteArray name = channel < names.size() && !names.at(channel).isEmpty()
                                    ? names.at(channel)
                                    : "D" + QByteArray::number(int(c) + 1).rightJustified(2, '0');
        configCopyText(s.szName, sizeof s.szName, name);
        int width = 0;
        int height = 0;
        // A connected camera sends the picture the recorder's encode settings ask of the channel.
        if (states[c].connected && encode
            && streamPictureSize(*encode, device.nChannelNum + int(c), 0, &width, &height)) {
            const bool larger = qint64(width) * height > 2560LL * 1440;
            configCopyText(s.szMaxResolution, sizeof s.szMaxResolution,
                           larger ? sizeText(width, height) : QByteArray("2560x1440"));
            configCopyText(s.szCurResolution, sizeof s.szCurResolution, sizeText(width, height));
        } else {
            configCopyText(s.szMaxResolution, sizeof s.szMaxResolution, "Unknown");
            configCopyText(s.szCurResolution, sizeof s.szCurResolution, "0x0");
        }
        configCopyText(s.szStatus, sizeof s.szStatus, stateText(states[c]));
    }
}

bool channelHasPicture(const DeviceState& device, int nChannel)
{
    if (!hasDigitalChannels(device) || nChannel < device.nChannelNum)
        return true;
    const std::vector<DigitalState> states = digitalStates(device);
    const int digital = nChannel - device.nChannelNum;
    return digital < int(states.size()) && states[size_t(digital)].connected;
}

std::vector<bool> channelsWithPicture(const DeviceState& device, int nCount)
{
    std::vector<bool> out(size_t(std::max(0, nCount)), true);
    if (!hasDigitalChannels(device))
        return out;
    const std::vector<DigitalState> states = digitalStates(device);
    for (int c = std::max(0, device.nChannelNum); c < nCount; ++c) {
        const int digital = c - device.nChannelNum;
        out[size_t(c)] = digital < int(states.size()) && states[size_t(digital)].connected;
    }
    return out;
}

void showDigitalChannels(const DeviceState& device, QByteArray* encodeRecord)
{
    using All = tagTavu_NetDecorderConfigAll_V3;
    const std::vector<DigitalState> states = digitalStates(device);
    if (states.empty())
        return;
    QByteArray stored = configLoadRecord(device, -1, Tavu_Cfg_DigitalChannels, int(sizeof(All)));
    RecordEdit<All> bindings(&stored);
    RecordEdit<tagTavu_EncodeConfigAll> cfg(encodeRecord);
    if (!bindings || !cfg)
        return;
    const int first = std::max(0, device.nChannelNum);
    for (size_t j = 0; j < states.size(); ++j) {
        if (first + int(j) < int(sizeof cfg->byChannelEnable))
            cfg->byChannelEnable[first + int(j)] = bindings->stChannel[j].bEnable & 1;
        configCopyText(cfg->stChannelStatus[j].szStatus, int(sizeof cfg->stChannelStatus[j].szStatus),
                       stateText(states[j]));
        cfg->stDigitalChannel[j].nState = states[j].configured ? 0 : 1;
    }
}

} // namespace tavusim

void TavuTest_SetRemoteCameras(const QList<TavuTest_RemoteCamera>& cameras)
{
    using namespace tavusim;
    std::vector<SeenCamera> seen;
    const int known = int(sizeof kCameras / sizeof kCameras[0]);
    for (const TavuTest_RemoteCamera& c : cameras) {
        if (c.nCamera < 0 || c.nCamera >= known || c.nHost < 0 || c.nHost > 254 || c.nIdentity < 0
            || c.nIdentity > 2)
            continue;
        const FoundCamera& cam = kCameras[c.nCamera];
        seen.push_back({c.nCamera, c.nHost > 0 ? c.nHost : cam.host, c.nIdentity,
                        c.nConnKind >= 0 ? c.nConnKind : cam.connKind, c.nPort >= 0 ? c.nPort : cam.port});
        // A camera placed at an address of the test's is found there, wherever a change moved it.
        if (c.nHost > 0)
            forgetMoves(c.nCamera);
    }
    if (cameras.isEmpty())
        forgetMoves(-1);
    std::lock_guard<std::mutex> lock(g_seenMutex);
    g_seen = seen;
}

void TavuTest_HoldRemoteAddressAnswers(bool bHold)
{
    using namespace tavusim;
    std::vector<HeldAnswer> held;
    {
        std::lock_guard<std::mutex> lock(g_seenMutex);
        g_holdAnswers = bHold;
        if (!bHold)
            held.swap(g_held);
    }
    for (const HeldAnswer& a : held)
        Core::instance().messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Set, a.lDeviceID, a.nChannel,
                                       Tavu_Cfg_RemoteModifyIP, a.nResult, 0, 0);
}
