#include "channelmodes.h"

#include "configstore.h"
#include "devicerecords.h"
#include "recordbytes.h"
#include "site.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace tavusim {

namespace {

// Positions in the halves of a mode entry.
enum { D1080P = 3, D720P = 2, D5M = 10, D4M = 13 };
enum { AAHDH = 3, A1080N = 12, A4MN = 18, A720N = 14 };

struct ModeRow {
    int analog, analogRes, digital, digitalRes, playbackMax, playbackDefault;
};

// Whether the store keeps the mode in force beside its channels (the mode's row and whether it is
// a custom module); a store of before, whose start could not add them, keeps the channels alone.
std::atomic<bool> g_modeKept{false};

bool hasModeColumns(sqlite3* db)
{
    Statement q(db, "PRAGMA table_info(device_channels)");
    while (q.step())
        if (q.text(1) == "custom")
            return true;
    return false;
}

void channelsStart()
{
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    sqlite3* db = Core::instance().db();
    execSql(db, "CREATE TABLE IF NOT EXISTS device_channels(device INTEGER PRIMARY KEY, analog INTEGER, digital INTEGER, "
                "mode INTEGER, custom INTEGER)");
    if (!hasModeColumns(db))
        inWriteTransaction(db, "the channel modes in force are kept by their channels alone", [db] {
            return execSql(db, "ALTER TABLE device_channels ADD COLUMN mode INTEGER")
                   && execSql(db, "ALTER TABLE device_channels ADD COLUMN custom INTEGER");
        });
    g_modeKept.store(hasModeColumns(db));
}

// The mode a device is in since a start that took up a request: its row among the modes (-1 when
// the store does not say) and whether it is a custom module; false when it is in the site's.
bool keptMode(DeviceKey key, int* pMode, bool* pCustom)
{
    if (!g_modeKept.load())
        return false;
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    Statement q(Core::instance().db(),
                "SELECT coalesce(mode, -1), coalesce(custom, 0) FROM device_channels WHERE device = ?1");
    q.bind(1, key);
    if (!q.step())
        return false;
    *pMode = int(q.integer(0));
    *pCustom = q.integer(1) != 0;
    return true;
}

TAVU_FAMILY("channel modes", channelsStart, nullptr)

void setModule(tagTavu_ChannelModuleItem& m, int analog, int digital)
{
    const int total = std::min(64, analog + digital);
    m.nChannelNum = total;
    // Any channel may take a network camera; analog inputs are limited to the mode's.
    m.nMaxAnalog = analog;
    m.nMaxDigital = total;
    for (int size : {1, 2, 3, 4, 6, 8, 9, 10, 12, 16, 20, 24, 25, 32, 64}) {
        if (size > 1 && size <= total && (size == 4 || size == 6 || size == 8 || size == total))
            m.byModuleEnable[size - 1] = 1;
    }
}

// The modes a hybrid recorder (and a DVR, which can take network cameras too) offers, built on the
// channels it was made with: those first, then four mixes of its analog inputs.
std::vector<ModeRow> modeRows(int analog, int digital)
{
    const int a = std::max(4, analog);
    std::vector<ModeRow> rows{{a, AAHDH, digital, D1080P, 4, 2}};
    const ModeRow mixes[] = {
        {a, AAHDH, std::max(2, digital), D1080P, 4, 2},
        {a, A1080N, a / 2, D1080P, 8, 4},
        {a / 2, A4MN, a / 2, D5M, 4, 4},
        {a, A720N, a, D720P, 8, 8},
    };
    for (const ModeRow& m : mixes)
        if (m.analog != rows.front().analog || m.digital != rows.front().digital)
            rows.push_back(m);
    return rows;
}

// The channels a mode of the record gives: its analog and digital counts, or the custom module's.
bool modeChannels(const tagTavu_ChannelModeInfo& info, int* pAnalog, int* pDigital)
{
    if (info.bModuleCustom & 1) {
        const int n = std::max(0, std::min(info.nModuleChnNum, 64));
        int analog = 0;
        for (int k = 0; k < n; ++k)
            analog += info.byChnAnalog[k] ? 1 : 0;
        *pAnalog = analog;
        *pDigital = n - analog;
        return n > 0;
    }
    const int modes = std::max(0, std::min(info.nModeNum, 32));
    if (info.nCurMode < 0 || info.nCurMode >= modes)
        return false;
    const tagTavu_ChannelModeItem& mode = info.stModes[info.nCurMode];
    int analog = 0;
    int digital = 0;
    for (int i = 0; i < 32; ++i) {
        if (i != Tavu_ChannelMode_PlaybackDefault)
            analog += mode.byAnalog[i];
        if (i != Tavu_ChannelMode_PlaybackMax && i != Tavu_ChannelMode_ModuleFlag)
            digital += mode.byDigital[i];
    }
    *pAnalog = std::min(analog, 64);
    *pDigital = std::min(digital, 64 - *pAnalog);
    return analog + digital > 0;
}

} // namespace

void channelModeDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_ChannelModeInfo> info(record);
    if (!info)
        return;
    // The modes stay those of the channels the recorder was made with, whichever it is in now.
    int madeAnalog = device.nChannelNum;
    int madeDigital = device.nExtChannelNum;
    SiteDevice site;
    if (siteDeviceOf(device.lDeviceID, &site)) {
        madeAnalog = site.channels;
        madeDigital = site.extChannels;
    }
    if (device.nDevType == Tavu_DevType_NVR) {
        const int digital = std::max(2, madeDigital);
        info->nModeNum = 1;
        info->stModes[0].byDigital[D1080P] = static_cast<unsigned char>(digital);
        info->stModes[0].byDigital[D4M] = static_cast<unsigned char>(std::max(1, digital / 2));
        info->stModes[0].byDigital[Tavu_ChannelMode_PlaybackMax] = 4;
        info->stModes[0].byAnalog[Tavu_ChannelMode_PlaybackDefault] = 4;
        info->bPlaybackInfo = 1;
        info->nModuleNum = 1;
        info->stModules[0].nChannelNum = digital;
        return;
    }
    if (device.nDevType != Tavu_DevType_DVR && device.nDevType != Tavu_DevType_HVR)
        return;
    const std::vector<ModeRow> rows = modeRows(madeAnalog, madeDigital);
    const int count = int(std::min<size_t>(rows.size(), 32));
    info->bPlaybackInfo = 1;
    info->nModeNum = count;
    info->nModuleNum = count;
    // The mode its channels are in now: the one it started in (a custom module under the mode it
    // was made in), else the first whose channels are the device's.
    int kept = -1;
    bool custom = false;
    if (!keptMode(device.nKey, &kept, &custom) || kept < 0 || kept >= count
        || (!custom && (rows[size_t(kept)].analog != device.nChannelNum || rows[size_t(kept)].digital != device.nExtChannelNum)))
        kept = -1;
    custom = custom && kept >= 0;
    info->nCurMode = std::max(0, kept);
    for (int i = count - 1; i >= 0 && kept < 0; --i)
        if (rows[size_t(i)].analog == device.nChannelNum && rows[size_t(i)].digital == device.nExtChannelNum)
            info->nCurMode = i;
    for (int i = 0; i < count; ++i) {
        const ModeRow& row = rows[size_t(i)];
        tagTavu_ChannelModeItem& mode = info->stModes[i];
        mode.byAnalog[row.analogRes] = static_cast<unsigned char>(row.analog);
        mode.byDigital[row.digitalRes] = static_cast<unsigned char>(row.digital);
        mode.byDigital[Tavu_ChannelMode_PlaybackMax] = static_cast<unsigned char>(row.playbackMax);
        mode.byAnalog[Tavu_ChannelMode_PlaybackDefault] = static_cast<unsigned char>(row.playbackDefault);
        setModule(info->stModules[i], row.analog, row.digital);
    }
    // A custom module is the device's channels: its analogue ones first, its digital ones after.
    info->bModuleCustom = custom ? 1 : 0;
    info->nModuleChnNum = std::min(64, custom ? std::max(0, device.nChannelNum) + std::max(0, device.nExtChannelNum)
                                              : info->stModules[info->nCurMode].nChannelNum);
    for (int k = 0; k < info->nModuleChnNum; ++k)
        info->byChnAnalog[k] = k < device.nChannelNum ? 1 : 0;
}

void keepRequestedChannelMode(StoreChange& change, const DeviceState& device)
{
    const DeviceKey key = device.nKey;
    if (!storeHas(key, Tavu_Cfg_ChannelMode))
        return;
    // The request as it stands when the start comes to it (what the device reads of the record is the
    // mode it is in): a restore taken up before it may have done with it, and the device then starts
    // in the mode the restore leaves.
    change.keep([key](sqlite3* db) {
        QByteArray request; // read inside the change, as its earlier steps left the store
        for (const StoredRecord& r : storeRecordsOf(key))
            if (r.nCommand == Tavu_Cfg_ChannelMode && r.data.size() == int(sizeof(tagTavu_ChannelModeInfo)))
                request = r.data;
        int analog = 0;
        int digital = 0;
        const auto info = request.isEmpty() ? nullptr : recordCopy<tagTavu_ChannelModeInfo>(request);
        if (!info || !modeChannels(*info, &analog, &digital))
            return true;
        const int mode = info->nCurMode;
        const int custom = info->bModuleCustom & 1;
        if (!g_modeKept.load())
            return Statement(db, "INSERT OR REPLACE INTO device_channels(device, analog, digital) VALUES(?1, ?2, ?3)")
                .bind(1, key)
                .bind(2, analog)
                .bind(3, digital)
                .exec();
        return Statement(db, "INSERT OR REPLACE INTO device_channels(device, analog, digital, mode, custom) "
                             "VALUES(?1, ?2, ?3, ?4, ?5)")
            .bind(1, key)
            .bind(2, analog)
            .bind(3, digital)
            .bind(4, mode)
            .bind(5, custom)
            .exec();
    });
    forgetStored(change, key, Tavu_Cfg_ChannelMode);
}

void forgetChannelMode(StoreChange& change, DeviceKey key)
{
    change.keep([key](sqlite3* db) { return Statement(db, "DELETE FROM device_channels WHERE device = ?1").bind(1, key).exec(); });
}

void keepNewChannelsDefault(StoreChange& change, const DeviceState& device)
{
    SiteDevice site;
    if (!siteDeviceOf(device.lDeviceID, &site))
        return;
    int analogBefore = 0;
    int digitalBefore = 0;
    siteChannelCounts(site, &analogBefore, &digitalBefore);
    // Run after what the start takes up: the channels it leaves the device with.
    change.keep([device, site, analogBefore, digitalBefore](sqlite3* db) {
        int analog = 0;
        int digital = 0;
        siteChannelCounts(site, &analog, &digital);
        std::vector<int> born;
        for (int c = 0; c < std::min(64, analog + digital); ++c)
            if (c >= analogBefore + digitalBefore || (c < analogBefore) != (c < analog))
                born.push_back(c);
        if (born.empty())
            return true;
        // The device as it starts: its channels and their names.
        DeviceState after = device;
        after.nChannelNum = analog;
        after.nExtChannelNum = digital;
        after.channelNames.clear();
        for (int c = 0; c < std::min(64, analog + digital); ++c)
            after.channelNames << siteChannelName(&site, analog, c);
        return keepChannelEntriesDefault(db, after, born);
    });
}

void siteChannelCounts(const SiteDevice& site, int* pAnalog, int* pDigital)
{
    *pAnalog = site.channels;
    *pDigital = site.extChannels;
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    Statement q(Core::instance().db(), "SELECT analog, digital FROM device_channels WHERE device = ?1");
    q.bind(1, site.key);
    if (q.step()) {
        *pAnalog = int(std::max(0LL, std::min(q.integer(0), 64LL)));
        *pDigital = int(std::max(0LL, std::min(q.integer(1), 64LL - *pAnalog)));
    }
}

} // namespace tavusim
