/*
 * Models the digital channels of a simulated recorder, from the default bindings and search
 * answers to the state each channel shows. Stored bindings are loaded, one source is picked per
 * channel, the site decides how that source is answered, and the result is cached as a
 * DigitalView. Status texts, addresses, picture checks and encode records are read from that view.
 * The cache is shared between threads under g_viewsMutex. Code that changes bindings, cameras or
 * accounts has to call forgetDigitalStates afterwards, or the old view keeps being served.
 */
#include "digitalchannels.h"
#include "recordbytes.h"

#include "channelnames.h"
#include "configdefaults.h"
#include "netdiag.h"
#include "site.h"
#include "streamformats.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace tavusim {

namespace {

// A camera never counts as having digital channels, even with nExtChannelNum above zero.
bool hasDigitalChannels(const DeviceState& device)
{
    return device.nExtChannelNum > 0 && device.nDevType != Tavu_DevType_IPC;
}

// The recorder's camera network follows from its own address: 192.168.1.x recorders use
// 192.168.1.0/24 for their cameras, as most sites with a flat network do.
int recorderHost(const DeviceState& device)
{
    const QList<QByteArray> parts = device.ip.split('.');
    const int host = parts.size() == 4 ? parts.at(3).toInt() : 10;
    return host > 0 && host < 255 ? host : 10;
}

// A first binding of a digital channel: the camera by the protocol it answers, at its port, with
// its account.
void bindShipped(tagTavu_NetDecorderConfigV3& source, const NetworkCamera& camera, const QByteArray& name)
{
    source.bEnable = 1;
    configCopyText(source.szUserName, sizeof source.szUserName, camera.user);
    configCopyText(source.szPassword, sizeof source.szPassword, camera.password);
    configCopyText(source.szDevIP, sizeof source.szDevIP, addressText(camera.ip));
    source.nProtocol = camera.connKind == 1 || camera.connKind == 128 ? 1 : 0;
    source.nPort = camera.port;
    source.nRemoteChannel = 0;
    configCopyText(source.szConfigName, sizeof source.szConfigName, name);
    source.nDevType = 0;
    source.nStream = 0;
}

} // namespace

// Capped at 64, so a device with nExtChannelNum 100 is treated as having 64. The loops here that
// index per-channel arrays rely on this bound.
int digitalChannelCount(const DeviceState& device)
{
    return hasDigitalChannels(device) ? std::min(device.nExtChannelNum, 64) : 0;
}

// Writes only stConfig[0] of a channel and does not itself clear the other entries, whereas
// digitalStatusDefault zeroes its record first.
void digitalChannelsDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_NetDecorderConfigAll_V3> cfg(record);
    if (!cfg)
        return;
    const int count = digitalChannelCount(device);
    const bool list = device.nDevType == Tavu_DevType_NVR;
    cfg->bTimeSyncReadOnly = 0;
    // Only a device that shows the time-sync list keeps a time-sync mode per channel; the others
    // keep the channel's sync switch alone.
    cfg->bTimeSyncMode = list ? 1 : 0;
    cfg->bShowTimeSyncList = list ? 1 : 0;
    cfg->bDecodePriority = 1;
    cfg->nChannelNum = count;
    // Digital channels are numbered after the analog ones: with 4 analog channels the first
    // digital one has index 4.
    cfg->nFirstChannel = device.nChannelNum;
    const int values[7] = {10, 20, 30, 40, 50, 60, 70};
    std::copy(values, values + 7, cfg->nPriorityValue);
    const std::vector<NetworkCamera> cameras = shippedCameras();
    const bool aiBox = device.nDevType == Tavu_DevType_AIBox;
    for (int c = 0; c < count; ++c) {
        tagTavu_DigitalChannelBlock& block = cfg->stChannel[c];
        cfg->nChannelPriority[c] = 30;
        cfg->nTimeSyncMode[c] = 2;
        block.bEnable = 1;
        // In link mode 0 nConnected names the source in use, counted from 1. The 1 set below
        // therefore selects stConfig[0], the entry bindShipped fills.
        block.nLinkMode = 0;
        block.nTourTime = 30;
        block.bTimeSync = 1;
        if (aiBox) {
            // An AI box analyses each camera of its network once, from its first channel on, named as
            // its sources page names them; its other channels are free.
            if (c < int(cameras.size())) {
                bindShipped(block.stConfig[0], cameras[size_t(c)], cameras[size_t(c)].name);
                block.nConnected = 1;
            }
            // Keeps the recorder rules below, an empty last channel and cameras in turn, from
            // applying to an AI box.
            continue;
        }
        // The last of three or more digital channels has no source configured.
        if (count > 2 && c == count - 1)
            continue;
        // The others show the cameras of the recorder's network in turn: the lobby camera by the
        // private protocol, the stairs and the parking cameras by ONVIF.
        bindShipped(block.stConfig[0], cameras[size_t(c % 3)], "chConfig" + QByteArray::number(c + 1));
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
    ability->refIPAddress = siteAddress(192, 168, 1, recorderHost(device));
    ability->refNetMask = siteAddress(255, 255, 255, 0);
    ability->refGateWay = siteAddress(192, 168, 1, 1);
}

// The buffer's size alone selects the form of the answer. For any other size, or a device without
// digital channels, the record stays as it came.
void remoteSearchAnswer(const DeviceState& device, int, QByteArray* record)
{
    if (!hasDigitalChannels(device))
        return;
    const std::vector<NetworkCamera> cameras = networkCameras();
    if (record->size() == static_cast<int>(sizeof(tagTavu_RemoteSearchPlain))) {
        RecordEdit<tagTavu_RemoteSearchPlain> answer(record);
        int i = 0;
        for (const NetworkCamera& camera : cameras) {
            // Bounds the writes into stDevice; cameras after the 500th are left out.
            if (i == 500)
                break;
            tagTavu_NetworkCommon& d = answer->stDevice[i++];
            configCopyText(d.szDevName, sizeof d.szDevName, camera.name);
            d.ipAddress = camera.ip;
            d.netMask = camera.mask;
            d.gateWay = camera.gateway;
            d.nHttpPort = 80;
            d.nTcpPort = camera.port;
            d.nConnKind = camera.connKind;
            configCopyText(d.szMacAddress, sizeof d.szMacAddress, camera.mac);
        }
    } else if (record->size() == static_cast<int>(sizeof(tagTavu_RemoteSearchTyped))) {
        RecordEdit<tagTavu_RemoteSearchTyped> answer(record);
        int i = 0;
        for (const NetworkCamera& camera : cameras) {
            if (i == 256)
                break;
            tagTavu_NetworkCommon_V2& d = answer->stDevice[i++];
            configCopyText(d.szDevName, sizeof d.szDevName, camera.name);
            d.ipAddress = camera.ip;
            d.netMask = camera.mask;
            d.gateWay = camera.gateway;
            d.nHttpPort = 80;
            d.nTcpPort = camera.port;
            d.nConnKind = camera.connKind;
            d.byFlags = 1;
            configCopyText(d.szMacAddress, sizeof d.szMacAddress, camera.mac);
            configCopyText(d.szSerialNo, sizeof d.szSerialNo, camera.serial);
        }
        // The number of entries written, 0 to 256. The plain branch above writes no count.
        answer->nCount = i;
    }
}

// The result is an index into stConfig, so callers must test for -1 first. Only bit 0 of an enable
// field is looked at.
int sourceEntryInUse(const tagTavu_DigitalChannelBlock& block)
{
    if (!(block.bEnable & 1))
        return -1;
    // nConnected counts from 1, so 3 returns index 2; values outside 1 to 32 mean no source. The
    // entry's own bEnable is not asked here, unlike in the scan below.
    if (block.nLinkMode == 0) {
        const int k = block.nConnected;
        if (k < 1 || k > 32)
            return -1;
        const tagTavu_NetDecorderConfigV3& entry = block.stConfig[k - 1];
        return getText(entry.szDevIP, sizeof entry.szDevIP).isEmpty() ? -1 : k - 1;
    }
    // Takes the lowest entry that is both enabled and has an address. If entry 0 is disabled,
    // entry 1 is enabled without an address and entry 2 has both, the result is 2.
    for (int k = 0; k < 32; ++k) {
        const tagTavu_NetDecorderConfigV3& entry = block.stConfig[k];
        if ((entry.bEnable & 1) && !getText(entry.szDevIP, sizeof entry.szDevIP).isEmpty())
            return k;
    }
    return -1;
}

namespace {

QByteArray sizeText(int width, int height)
{
    return QByteArray::number(width) + 'x' + QByteArray::number(height);
}

// The state of each digital channel of a device as its bindings make it: whether a source is in
// use, and how the site answers it.
struct DigitalState {
    bool configured = false;
    // Stays NoDevice for a channel without a source, which is why stateText has to look at
    // configured before the reply.
    SourceReply reply = SourceReply::NoDevice;
    bool connected() const { return configured && reply == SourceReply::Accepted; }
};

// Works the states out afresh from the given bindings; the overload that takes only a device goes
// through the cache.
std::vector<DigitalState> digitalStates(const DeviceState& device, const tagTavu_NetDecorderConfigAll_V3& all)
{
    std::vector<DigitalState> out(static_cast<size_t>(digitalChannelCount(device)));
    if (out.empty())
        return out;
    // Fetched once before the loop, so that all channels are judged against the same lists.
    const std::vector<NetworkCamera> cameras = networkCameras();
    const std::vector<SiteDevice> site = Site::instance().devices();
    for (size_t c = 0; c < out.size(); ++c) {
        const int k = sourceEntryInUse(all.stChannel[c]);
        out[c].configured = k >= 0;
        if (k >= 0)
            out[c].reply = sourceReply(all.stChannel[c].stConfig[k], cameras, site);
    }
    return out;
}

// The caller owns the loaded record. digitalView drops it on return and keeps only the values
// derived from it.
std::unique_ptr<tagTavu_NetDecorderConfigAll_V3> deviceBindings(const DeviceState& device)
{
    using All = tagTavu_NetDecorderConfigAll_V3;
    return recordCopy<All>(configLoadRecord(device, -1, Tavu_Cfg_DigitalChannels, int(sizeof(All))));
}

// The state of each digital channel of a device, and whether its binding is switched on, as its
// bindings and the site's network make them: read once and kept until a binding, a camera's place
// or an account changes (forgetDigitalStates), since every stream's start and every status asks.
struct DigitalView {
    // The three lists run in step: index j is digital channel j in each. All are empty for a
    // device without digital channels.
    std::vector<DigitalState> states;
    std::vector<bool> enabled;
    QList<QByteArray> addresses; // of the camera each channel's source in use reaches (sourceAddress)
};

// Guards both g_views and g_viewChanges. It is held for the lookup and the insertion, not while
// the bindings are loaded.
std::mutex g_viewsMutex;
// Views are const and shared: a reader that still holds one can go on using it after the map is
// cleared.
std::map<std::tuple<DeviceKey, int, int>, std::shared_ptr<const DigitalView>> g_views;
std::uint64_t g_viewChanges = 0;

std::shared_ptr<const DigitalView> digitalView(const DeviceState& device)
{
    // The channel counts belong to the key, so a device whose counts change gets a new view
    // instead of one with the wrong number of states.
    const auto key = std::make_tuple(device.nKey, device.nChannelNum, device.nExtChannelNum);
    std::uint64_t changes = 0;
    {
        std::lock_guard<std::mutex> lock(g_viewsMutex);
        auto it = g_views.find(key);
        if (it != g_views.end())
            return it->second;
        // Noted under the same lock as the failed lookup, so that no change can slip in between
        // the two.
        changes = g_viewChanges;
    }
    // Built without the lock, so two threads may make the same view at once; the later one then
    // replaces the earlier in the map.
    auto view = std::make_shared<DigitalView>();
    if (digitalChannelCount(device) > 0) {
        const auto bindings = deviceBindings(device);
        view->states = digitalStates(device, *bindings);
        const std::vector<NetworkCamera> cameras = networkCameras();
        const std::vector<SiteDevice> site = Site::instance().devices();
        for (size_t j = 0; j < view->states.size(); ++j) {
            const tagTavu_DigitalChannelBlock& block = bindings->stChannel[j];
            // Kept apart from the states because a channel can be switched on and still have no
            // source.
            view->enabled.push_back(block.bEnable & 1);
            const int k = sourceEntryInUse(block);
            // A channel without a source adds an empty address; skipping it would shift the
            // addresses of the channels after it.
            view->addresses << (k >= 0 ? sourceAddress(block.stConfig[k], cameras, site) : QByteArray());
        }
    }
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    // If the counter was 5 at the lookup and is 6 now, the bindings changed during the build. The
    // view still goes to this caller but is not stored, since it would outlive the clearing meant
    // to remove it.
    if (changes == g_viewChanges)
        g_views[key] = view;
    return view;
}

std::vector<DigitalState> digitalStates(const DeviceState& device)
{
    return digitalView(device)->states;
}

const char* stateText(const DigitalState& state)
{
    if (!state.configured)
        return "NoConfig";
    switch (state.reply) {
    case SourceReply::Accepted:
        return "Connected";
    case SourceReply::LoginRefused:
        return "LoginFailed";
    case SourceReply::NoService:
        return "NoConnect";
    case SourceReply::NoDevice:
        break;
    }
    return "Offline";
}

} // namespace

void forgetDigitalStates()
{
    std::lock_guard<std::mutex> lock(g_viewsMutex);
    // Clearing alone would not reach a view another thread is still building; the raised counter
    // keeps that one out of the map.
    ++g_viewChanges;
    g_views.clear();
}

QList<QByteArray> digitalChannelStates(const DeviceState& device)
{
    QList<QByteArray> out;
    for (const DigitalState& state : digitalStates(device))
        out << stateText(state);
    return out;
}

void digitalStatusDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_NetDecorderChnStatusAll> all(record);
    if (!all)
        return;
    // Entries past the last digital channel stay zero, and a device without digital channels gets
    // a record of zeros.
    std::memset(all.get(), 0, sizeof *all);
    const std::vector<DigitalState> states = digitalStates(device);
    if (states.empty())
        return;
    const QList<QByteArray> names = reportedChannelNames(device);
    for (size_t c = 0; c < states.size(); ++c) {
        tagTavu_NetDecorderChnStatus& s = all->stStatus[c];
        // The digital channel by the name the device gives it.
        const int channel = std::max(0, device.nChannelNum) + int(c);
        const QByteArray name = channel < names.size() && !names.at(channel).isEmpty()
                                    ? names.at(channel)
                                    : "D" + QByteArray::number(int(c) + 1).rightJustified(2, '0');
        configCopyText(s.szName, sizeof s.szName, name);
        // A connected camera sends the picture the recorder's encode settings ask of the channel.
        const StreamShape shape = deviceStreamShape(device, device.nChannelNum + int(c), 0);
        const int width = shape.nWidth;
        const int height = shape.nHeight;
        // A connected channel whose stream shape is unknown still reads "Unknown" and "0x0",
        // though its status text says "Connected".
        if (states[c].connected() && shape.bKnown) {
            // Compared by area: 1920x1080 shows 2560x1440 as its maximum, while 3840x2160 shows
            // itself in both fields. The qint64 product keeps large sizes from overflowing an int.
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

QList<QByteArray> digitalChannelAddresses(const DeviceState& device)
{
    return digitalView(device)->addresses;
}

bool channelHasPicture(const DeviceState& device, int nChannel)
{
    // With 4 analog and 2 digital channels, 0 to 3 are true, 4 and 5 follow their state, and 6 is
    // false. Without digital channels the number is not checked at all.
    if (!hasDigitalChannels(device) || nChannel < device.nChannelNum)
        return true;
    const std::vector<DigitalState> states = digitalStates(device);
    const int digital = nChannel - device.nChannelNum;
    return digital < int(states.size()) && states[size_t(digital)].connected();
}

std::vector<bool> channelsWithPicture(const DeviceState& device, int nChannels)
{
    // Starts with true everywhere, so the loop below has to visit only the digital channels. A
    // negative count gives an empty list.
    std::vector<bool> out(size_t(std::max(0, nChannels)), true);
    if (!hasDigitalChannels(device))
        return out;
    const std::vector<DigitalState> states = digitalStates(device);
    for (int c = std::max(0, device.nChannelNum); c < nChannels; ++c) {
        const int digital = c - device.nChannelNum;
        out[size_t(c)] = digital < int(states.size()) && states[size_t(digital)].connected();
    }
    return out;
}

void showDigitalChannels(const DeviceState& device, QByteArray* encodeRecord)
{
    // This size check protects the raw offsets used in showDigitalChannelsIn, which gets a bare
    // pointer and relies on its caller for the size.
    if (encodeRecord->size() == int(sizeof(tagTavu_EncodeConfigAll)))
        showDigitalChannelsIn(device, encodeRecord->data());
}

void showDigitalChannelsIn(const DeviceState& device, char* record)
{
    using Encode = tagTavu_EncodeConfigAll;
    if (digitalChannelCount(device) == 0)
        return;
    // Holding the view keeps the reference to its states valid even if the cache is cleared during
    // the loop.
    const std::shared_ptr<const DigitalView> view = digitalView(device);
    const std::vector<DigitalState>& states = view->states;
    // Each field written where it lies: the record is megabytes.
    const int first = std::max(0, device.nChannelNum);
    for (size_t j = 0; j < states.size() && j < 64; ++j) {
        // The switches cover analog and digital channels together, so with 4 analog channels
        // digital channel 0 writes entry 4; the status and digital arrays are indexed by j alone.
        // The test keeps the write inside the array.
        if (first + int(j) < int(sizeof(Encode::byChannelEnable)))
            record[offsetof(Encode, byChannelEnable) + size_t(first) + j] = view->enabled[j] ? 1 : 0;
        char* status = record + offsetof(Encode, stChannelStatus) + j * sizeof(tagTavu_EncodeChannelStatus)
                       + offsetof(tagTavu_EncodeChannelStatus, szStatus);
        configCopyText(status, int(sizeof(tagTavu_EncodeChannelStatus::szStatus)), stateText(states[j]));
        // 0 stands for a channel with a source and 1 for one without, whether or not the source
        // answers.
        const int state = states[j].configured ? 0 : 1;
        // Copied as bytes because the record is a plain char buffer, not an object of the record's
        // type.
        std::memcpy(record + offsetof(Encode, stDigitalChannel) + j * sizeof(tagTavu_EncodeDigitalChannel)
                        + offsetof(tagTavu_EncodeDigitalChannel, nState),
                    &state, sizeof state);
    }
}

} // namespace tavusim
