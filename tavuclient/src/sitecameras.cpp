#include "sitecameras.h"

#include "digitalchannels.h"

#include "deviceaccounts.h"
#include "netdiag.h"
#include "recordbytes.h"
#include "storechange.h"
#include "videosession.h"

#include "TavuTestControl.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace tavusim {

namespace {

// The cameras of the site's network as it ships them: a private-protocol camera, an ONVIF camera,
// an ONVIF-only camera that keeps a password of its own, and one reached by MAC. Each answers at
// 192.168.1.<host> with the factory user "admin".
struct ShippedCamera {
    const char* name;
    int host;
    int connKind;
    int port;
    const char* password;
};
const ShippedCamera kShipped[] = {
    {"IPC_Lobby", 101, 0, 34567, ""},
    {"IPC_Stairs", 102, 1, 80, ""},
    {"IPC_Parking", 103, 128, 8000, "Parking#8000"},
    {"IPC_Dock", 104, 2, 34567, ""},
};
constexpr int kShippedCount = int(sizeof kShipped / sizeof kShipped[0]);

// A camera's own MAC and serial number, whatever a search reports of them.
QByteArray cameraMac(const ShippedCamera& camera)
{
    return "00:12:31:a0:" + QByteArray::number(0x30 + camera.host % 16, 16) + ':' + QByteArray::number(camera.host, 16);
}

QByteArray cameraSerial(const ShippedCamera& camera)
{
    return "5f2c0a" + QByteArray::number(camera.host * 7919, 16);
}

// A camera as the test control lists it (TavuTest_RemoteCamera).
struct ListedCamera {
    int index;
    int host; // the last number of the address it answers at, unless a move placed it
    int identity;
    int connKind;
    int port;
};

std::mutex g_camerasMutex;
std::vector<ListedCamera> g_listed; // set by the test control; empty: every camera as shipped
bool g_holdAnswers = false;         // address-change answers are held back while a test asks so
struct HeldAnswer {
    long lDeviceID;
    int nChannel;
    int nResult;
};
std::vector<HeldAnswer> g_held;

std::vector<ListedCamera> listedCameras()
{
    {
        std::lock_guard<std::mutex> lock(g_camerasMutex);
        if (!g_listed.empty())
            return g_listed;
    }
    std::vector<ListedCamera> out;
    for (int i = 0; i < kShippedCount; ++i)
        out.push_back({i, kShipped[i].host, 0, kShipped[i].connKind, kShipped[i].port});
    return out;
}

// Where a camera answers once an address change moved it: its address, mask and gateway, kept in
// the state database under the camera.
struct CameraPlace {
    Tavu_IPAddress ip;
    Tavu_IPAddress mask;
    Tavu_IPAddress gateway;
};

const char kCreatePlaces[] = "CREATE TABLE IF NOT EXISTS camera_places(camera INTEGER PRIMARY KEY, place BLOB)";

std::map<int, CameraPlace> movedCameras()
{
    std::map<int, CameraPlace> out;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!core.db())
        return out;
    Statement q(core.db(), "SELECT camera, place FROM camera_places");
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

// Forgets where address changes moved a camera (every camera for -1).
void forgetMoves(int nCamera)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!core.db())
        return;
    if (nCamera < 0)
        Statement(core.db(), "DELETE FROM camera_places").exec();
    else
        Statement(core.db(), "DELETE FROM camera_places WHERE camera = ?").bind(1, nCamera).exec();
}

NetworkCamera cameraOf(const ListedCamera& listed)
{
    const ShippedCamera& shipped = kShipped[listed.index];
    NetworkCamera c;
    c.index = listed.index;
    c.name = shipped.name;
    if (listed.identity != 2) {
        c.mac = listed.identity == 1 ? cameraMac(shipped).toUpper() : cameraMac(shipped);
        c.serial = cameraSerial(shipped);
    }
    c.connKind = listed.connKind;
    c.port = listed.port;
    c.user = "admin";
    c.password = shipped.password;
    c.ip = siteAddress(192, 168, 1, listed.host);
    c.mask = siteAddress(255, 255, 255, 0);
    c.gateway = siteAddress(192, 168, 1, 1);
    return c;
}

// Whether a source configuration, which names its device by address, MAC or serial number as its
// protocol says, names this camera (this device of the site).
bool looksForCamera(int nProtocol, const QByteArray& target, const NetworkCamera& camera)
{
    switch (nProtocol) {
    case 2: // MAC
        return !camera.mac.isEmpty() && camera.mac.toLower() == target.toLower();
    case 3: // NAT: the serial number
        return !camera.serial.isEmpty() && camera.serial == target;
    default:
        return addressText(camera.ip) == target;
    }
}

bool looksForDevice(int nProtocol, const QByteArray& target, const SiteDevice& device)
{
    if (!device.reachable || target.isEmpty())
        return false;
    switch (nProtocol) {
    case 2:
        return device.mac.toLower() == target.toLower();
    case 3:
        return device.serial == target || device.uuid == target;
    default:
        return device.ip == target;
    }
}

// The camera an address change names, as an index into the site's list; -1 when it names none. A
// request built from a search names the camera by its MAC (in any case); a camera listed without
// one by its name, port and connection kind, when no other camera listed without a MAC has the
// same. A request not built from a search (device type 3) names the remote device of the
// recorder's channel: the camera that answers at the address of that channel's connected source.
int namedCamera(const DeviceState& recorder, const tagTavu_ModifyIPRequest& request,
                const std::vector<NetworkCamera>& cameras)
{
    const tagTavu_NetworkCommon& net = request.stNetCommon;
    if (request.nDevType == 3) {
        using All = tagTavu_NetDecorderConfigAll_V3;
        if (request.nChannel < 0 || request.nChannel >= 64)
            return -1;
        const auto all =
            recordCopy<All>(configLoadRecord(recorder, -1, Tavu_Cfg_DigitalChannels, int(sizeof(All))));
        const tagTavu_DigitalChannelBlock& block = all->stChannel[request.nChannel];
        const int entry = block.nConnected > 0 && block.nConnected <= 32 ? block.nConnected - 1 : 0;
        const QByteArray configured = getText(block.stConfig[entry].szDevIP, sizeof block.stConfig[entry].szDevIP);
        for (const NetworkCamera& c : cameras) {
            if (addressText(c.ip) == configured)
                return c.index;
        }
        return -1;
    }
    const QByteArray macText = getText(net.szMacAddress, sizeof net.szMacAddress).trimmed().toLower();
    if (!macText.isEmpty()) {
        for (const NetworkCamera& c : cameras) {
            if (!c.mac.isEmpty() && c.mac.toLower() == macText)
                return c.index;
        }
        return -1;
    }
    const QByteArray name = getText(net.szDevName, sizeof net.szDevName);
    int found = -1;
    for (const NetworkCamera& c : cameras) {
        if (!c.mac.isEmpty() || name != c.name || net.nTcpPort != c.port || net.nConnKind != c.connKind)
            continue;
        if (found >= 0 && found != c.index)
            return -1; // two cameras fit: the request names neither
        found = c.index;
    }
    return found;
}

// Whether the store still keeps the moves per recorder, as before they were kept under the camera:
// 1 yes, 0 no, -1 when it could not be read.
int placesPerRecorder(sqlite3* db)
{
    return storeTable(db, "remote_camera_places");
}

void placesStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), kCreatePlaces).exec();
}

void placesStop()
{
    std::lock_guard<std::mutex> lock(g_camerasMutex);
    g_holdAnswers = false;
    g_held.clear();
}

TAVU_FAMILY("camera places", placesStart, placesStop)

} // namespace

Tavu_IPAddress siteAddress(int a, int b, int c, int d)
{
    Tavu_IPAddress ip;
    ip.c[0] = static_cast<unsigned char>(a);
    ip.c[1] = static_cast<unsigned char>(b);
    ip.c[2] = static_cast<unsigned char>(c);
    ip.c[3] = static_cast<unsigned char>(d);
    return ip;
}

QByteArray addressText(const Tavu_IPAddress& ip)
{
    return QByteArray::number(ip.c[0]) + '.' + QByteArray::number(ip.c[1]) + '.' + QByteArray::number(ip.c[2]) + '.'
           + QByteArray::number(ip.c[3]);
}

std::vector<NetworkCamera> networkCameras()
{
    const std::map<int, CameraPlace> moved = movedCameras();
    std::vector<NetworkCamera> out;
    for (const ListedCamera& listed : listedCameras()) {
        NetworkCamera c = cameraOf(listed);
        const auto it = moved.find(listed.index);
        if (it != moved.end()) {
            c.ip = it->second.ip;
            c.mask = it->second.mask;
            c.gateway = it->second.gateway;
        }
        out.push_back(c);
    }
    return out;
}

std::vector<NetworkCamera> shippedCameras()
{
    std::vector<NetworkCamera> out;
    for (int i = 0; i < kShippedCount; ++i)
        out.push_back(cameraOf({i, kShipped[i].host, 0, kShipped[i].connKind, kShipped[i].port}));
    return out;
}

SourceReply sourceReply(const tagTavu_NetDecorderConfigV3& source, const std::vector<NetworkCamera>& cameras,
                        const std::vector<SiteDevice>& site)
{
    const QByteArray target = getText(source.szDevIP, sizeof source.szDevIP).trimmed();
    const QByteArray user = getText(source.szUserName, sizeof source.szUserName);
    const QByteArray password = getText(source.szPassword, sizeof source.szPassword);
    // A source reached by its serial number goes through a relay, not to a port of the device.
    const bool byPort = source.nProtocol != 3;
    SourceReply best = SourceReply::NoDevice;
    const auto answer = [&](int port, bool accepted) {
        const SourceReply reply = byPort && port != source.nPort ? SourceReply::NoService
                                  : accepted                     ? SourceReply::Accepted
                                                                 : SourceReply::LoginRefused;
        best = std::max(best, reply);
    };
    for (const NetworkCamera& c : cameras) {
        if (looksForCamera(source.nProtocol, target, c))
            answer(c.port, user == c.user && password == c.password);
    }
    for (const SiteDevice& d : site) {
        if (looksForDevice(source.nProtocol, target, d))
            answer(d.port, siteAccountAccepted(d, user, password));
    }
    return best;
}

namespace {

// The device a source configuration reaches now: its serial number, MAC and address (all empty when
// none does).
struct ReachedDevice {
    QByteArray serial;
    QByteArray mac;
    QByteArray ip;
};

ReachedDevice reachedDevice(const tagTavu_NetDecorderConfigV3& source, const std::vector<NetworkCamera>& cameras,
                            const std::vector<SiteDevice>& site)
{
    const QByteArray target = getText(source.szDevIP, sizeof source.szDevIP).trimmed();
    for (const NetworkCamera& c : cameras) {
        if (looksForCamera(source.nProtocol, target, c))
            return {c.serial, c.mac, addressText(c.ip)};
    }
    for (const SiteDevice& d : site) {
        if (looksForDevice(source.nProtocol, target, d))
            return {d.serial, d.mac, d.ip};
    }
    return {};
}

} // namespace

void sourceIdentity(const tagTavu_NetDecorderConfigV3& source, const std::vector<NetworkCamera>& cameras,
                    const std::vector<SiteDevice>& site, QByteArray* serial, QByteArray* mac)
{
    const ReachedDevice reached = reachedDevice(source, cameras, site);
    *serial = reached.serial;
    *mac = reached.mac;
}

QByteArray sourceAddress(const tagTavu_NetDecorderConfigV3& source, const std::vector<NetworkCamera>& cameras,
                         const std::vector<SiteDevice>& site)
{
    const QByteArray reached = reachedDevice(source, cameras, site).ip;
    if (!reached.isEmpty() || source.nProtocol == 2 || source.nProtocol == 3)
        return reached;
    return getText(source.szDevIP, sizeof source.szDevIP).trimmed();
}

bool networkCameraAt(const QByteArray& ip)
{
    const std::vector<NetworkCamera> cameras = networkCameras();
    return std::any_of(cameras.begin(), cameras.end(), [&](const NetworkCamera& c) { return addressText(c.ip) == ip; });
}

int remoteModifyAddress(long lDeviceID, const QByteArray& record, int nResult)
{
    if (nResult <= 0)
        return nResult;
    DeviceState recorder;
    if (!lookupDevice(lDeviceID, &recorder) || isCamera(recorder) || recorder.nExtChannelNum <= 0
        || record.size() != int(sizeof(tagTavu_ModifyIPRequest)))
        return Tavu_Result_DeviceNotExist;
    tagTavu_ModifyIPRequest request;
    std::memcpy(&request, record.constData(), sizeof request);
    const std::vector<NetworkCamera> cameras = networkCameras();
    const int camera = namedCamera(recorder, request, cameras);
    if (camera < 0)
        return Tavu_Result_DeviceNotExist;
    // One camera per address: another camera of the network or a device of the site answers there.
    const QByteArray to = addressText(request.stNetCommon.ipAddress);
    for (const NetworkCamera& c : cameras) {
        if (c.index != camera && addressText(c.ip) == to)
            return Tavu_Result_DeviceIPExist;
    }
    for (const SiteDevice& d : Site::instance().devices()) {
        if (d.reachable && d.ip == to)
            return Tavu_Result_DeviceIPExist;
    }
    const CameraPlace place{request.stNetCommon.ipAddress, request.stNetCommon.netMask, request.stNetCommon.gateWay};
    StoreChange change;
    change.keep([camera, place](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO camera_places(camera, place) VALUES(?, ?)")
            .bind(1, camera)
            .bindBlob(2, &place, int(sizeof place))
            .exec();
    });
    // The channels of every device that look for the camera find it or lose it.
    change.then([] {
        forgetDigitalStates();
        for (long id : deviceIds())
            video::sourcesChanged(id);
    });
    return change.commit() ? nResult : Tavu_Result_Unknown;
}

void remoteModifyAnswer(long lDeviceID, int nChannel, int nResult)
{
    {
        std::lock_guard<std::mutex> lock(g_camerasMutex);
        if (g_holdAnswers) {
            g_held.push_back({lDeviceID, nChannel, nResult});
            return;
        }
    }
    Core::instance().messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Set, lDeviceID, nChannel, Tavu_Cfg_RemoteModifyIP,
                                   nResult, 0, 0);
}

bool takeOverCameraPlaces(sqlite3* db)
{
    if (!execSql(db, kCreatePlaces))
        return false;
    const int old = placesPerRecorder(db);
    if (old <= 0)
        return old == 0; // nothing kept per recorder
    // The row of a camera written last is its newest move (a move replaced its row); a move this
    // store keeps under the camera already came after every move kept per recorder.
    return execSql(db, "INSERT OR IGNORE INTO camera_places(camera, place) "
                       "SELECT camera, place FROM remote_camera_places AS moved WHERE rowid = "
                       "(SELECT max(rowid) FROM remote_camera_places WHERE camera = moved.camera)")
           && execSql(db, "DROP TABLE remote_camera_places");
}

} // namespace tavusim

void TavuTest_SetRemoteCameras(const QList<TavuTest_RemoteCamera>& cameras)
{
    using namespace tavusim;
    std::vector<ListedCamera> listed;
    for (const TavuTest_RemoteCamera& c : cameras) {
        if (c.nCamera < 0 || c.nCamera >= kShippedCount || c.nHost < 0 || c.nHost > 254 || c.nIdentity < 0
            || c.nIdentity > 2)
            continue;
        const ShippedCamera& cam = kShipped[c.nCamera];
        listed.push_back({c.nCamera, c.nHost > 0 ? c.nHost : cam.host, c.nIdentity,
                          c.nConnKind >= 0 ? c.nConnKind : cam.connKind, c.nPort >= 0 ? c.nPort : cam.port});
        // A camera placed at an address of the test's is found there, wherever a change moved it.
        if (c.nHost > 0)
            forgetMoves(c.nCamera);
    }
    if (cameras.isEmpty())
        forgetMoves(-1);
    {
        std::lock_guard<std::mutex> lock(g_camerasMutex);
        g_listed = listed;
    }
    forgetDigitalStates();
}

void TavuTest_HoldRemoteAddressAnswers(bool bHold)
{
    using namespace tavusim;
    std::vector<HeldAnswer> held;
    {
        std::lock_guard<std::mutex> lock(g_camerasMutex);
        g_holdAnswers = bHold;
        if (!bHold)
            held.swap(g_held);
    }
    for (const HeldAnswer& a : held)
        Core::instance().messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Set, a.lDeviceID, a.nChannel,
                                       Tavu_Cfg_RemoteModifyIP, a.nResult, 0, 0);
}
