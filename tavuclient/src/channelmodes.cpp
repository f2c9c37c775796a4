#include "channelmodes.h"

#include "configstore.h"
#include "devicerecords.h"
#include "recordbytes.h"
#include "site.h"

#include <algorithm>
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

void channelsStart()
{
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    execSql(Core::instance().db(),
            "CREATE TABLE IF NOT EXISTS device_channels(device INTEGER PRIMARY KEY, analog INTEGER, digital INTEGER)");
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
    // The mode its channels are in now: the first whose channels are the device's.
    info->nCurMode = 0;
    for (int i = count - 1; i >= 0; --i)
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
    info->bModuleCustom = 0;
    info->nModuleChnNum = std::min(64, info->stModules[info->nCurMode].nChannelNum);
    for (int k = 0; k < info->nModuleChnNum; ++k)
        info->byChnAnalog[k] = k < device.nChannelNum ? 1 : 0;
}

void keepRequestedChannelMode(StoreChange& change, const DeviceState& device)
{
    const DeviceKey key = device.nKey;
    if (!storeHas(key, Tavu_Cfg_ChannelMode))
        return;
    // The request as it was saved (what the device reads of the record is the mode it is in).
    QByteArray request;
    for (const StoredRecord& r : storeRecordsOf(key))
        if (r.nCommand == Tavu_Cfg_ChannelMode && r.data.size() == int(sizeof(tagTavu_ChannelModeInfo)))
            request = r.data;
    int analog = 0;
    int digital = 0;
    if (!request.isEmpty() && modeChannels(*recordCopy<tagTavu_ChannelModeInfo>(request), &analog, &digital))
        change.keep([key, analog, digital](sqlite3* db) {
            return Statement(db, "INSERT OR REPLACE INTO device_channels(device, analog, digital) VALUES(?1, ?2, ?3)")
                .bind(1, key)
                .bind(2, analog)
                .bind(3, digital)
                .exec();
        });
    forgetStored(change, key, Tavu_Cfg_ChannelMode);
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
