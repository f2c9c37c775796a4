#include "streamformats.h"

#include "devicerecords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace tavusim {

namespace {

// The resolutions an encode record names by index: width and height in the 25-frame standard and,
// where they differ, in the 30-frame standard.
struct Resolution {
    int width;
    int height;
    int height30; // 0: the same as height
};
const Resolution kResolutions[32] = {
    {704, 576, 480},  // D1
    {704, 288, 240},  // HD1
    {352, 576, 480},  // BCIF
    {352, 288, 240},  // CIF
    {176, 144, 120},  // QCIF
    {640, 480, 0},    // VGA
    {320, 240, 0},    // QVGA
    {480, 480, 0},    // SVCD
    {160, 128, 0},    // QQVGA
    {240, 192, 0},    // ND1
    {928, 576, 480},  // 960H
    {1280, 720, 0},   // 720P
    {1280, 960, 0},   // 960P
    {1600, 1200, 0},  // UXGA
    {1920, 1080, 0},  // 1080P
    {1920, 1200, 0},  // WUXGA
    {1872, 1408, 0},  // 2.5M
    {2048, 1536, 0},  // 3M
    {2560, 1920, 0},  // 5M
    {944, 1080, 0},   // 1080N
    {2560, 1440, 0},  // 4M
    {3072, 2048, 0},  // 6M
    {3264, 2448, 0},  // 8M
    {4000, 3000, 0},  // 12M
    {3840, 2160, 0},  // 4K
    {640, 720, 0},    // 720N
    {1024, 576, 0},   // WSVGA
    {640, 360, 0},    // NHD
    {1024, 1536, 0},  // 3M_N
    {1280, 1440, 0},  // 4M_N
    {1280, 1920, 0},  // 5M_N
    {1920, 2160, 0},  // 4K_N
};

// The bit rates (kbit/s) the devices offer, in ascending order.
const int kRates[] = {32,   48,   64,   96,   128,  160,  192,   256,   320,   384,   448,   512,   640,   768,  1024,
                      1280, 1536, 2048, 2560, 3072, 4096, 5120, 6144, 8192, 10240, 12288, 16384, 20480, 24576, 32768};
constexpr int kRateCount = int(sizeof kRates / sizeof kRates[0]);

int nearestRateIndex(double rate)
{
    int best = 0;
    for (int i = 1; i < kRateCount; ++i)
        if (std::abs(kRates[i] - rate) < std::abs(kRates[best] - rate))
            best = i;
    return best;
}

// The rate a stream calls for: 0.079 bits a pixel for H.265 at quality "Good" (4), twice that for
// the other codecs, four times that again for motion JPEG; better quality takes more.
double wantedRate(const tagTavu_VIDEO_FORMAT& format, bool bThirtyFrames)
{
    int width = 0;
    int height = 0;
    if (!resolutionSize(format.nResolution, bThirtyFrames, &width, &height))
        resolutionSize(0, bThirtyFrames, &width, &height);
    const double fps = std::max(1, std::min(format.nFrameRate, 60));
    const double codec = format.nCompression == 8 ? 1.0 : format.nCompression == 5 ? 8.0 : 2.0;
    const double quality = (std::max(1, std::min(format.nQuality, 6)) + 2) / 6.0;
    return double(width) * height * fps * 0.079 * codec * quality / 1000.0;
}

} // namespace

const tagTavu_CHANNEL_ENCODE* channelEncode(const tagTavu_EncodeConfigAll& cfg, int nChannel)
{
    const int c = std::max(0, nChannel);
    if (c >= 64)
        return nullptr;
    if (c < cfg.nLocalChannels || !cfg.bDigitalEncode)
        return &cfg.stLocalEncode[c];
    const int digital = c - std::max(0, cfg.nLocalChannels);
    const int sub = (cfg.stRemoteEncode[c][c].stMain[0].bVideoEnable & 1) ? c : 0;
    return digital < 64 ? &cfg.stRemoteEncode[digital][sub] : nullptr;
}

bool thirtyFrameStandard(const tagTavu_EncodeConfigAll& cfg, int nChannel)
{
    if (cfg.nLocalChannels > 0)
        return cfg.nVideoStandard != 0;
    const int c = std::max(0, std::min(nChannel, 63));
    return cfg.stRemoteDevice[c].nVideoStandard != 0;
}

bool resolutionSize(int nResolution, bool bThirtyFrames, int* pWidth, int* pHeight)
{
    if (nResolution < 0 || nResolution >= 32)
        return false;
    const Resolution& r = kResolutions[nResolution];
    *pWidth = r.width;
    *pHeight = bThirtyFrames && r.height30 ? r.height30 : r.height;
    return true;
}

std::unique_ptr<tagTavu_EncodeConfigAll> deviceEncodeRecord(const DeviceState& device)
{
    std::unique_ptr<tagTavu_EncodeConfigAll> cfg(new tagTavu_EncodeConfigAll);
    if (!configLoadRecordInto(device, -1, Tavu_Cfg_Encode, reinterpret_cast<char*>(cfg.get()), int(sizeof *cfg)))
        return nullptr;
    return cfg;
}

bool streamVideoFormat(const tagTavu_EncodeConfigAll& cfg, int nChannel, int nStream, tagTavu_VIDEO_FORMAT* pFormat,
                       bool* pThirtyFrames)
{
    const tagTavu_CHANNEL_ENCODE* entry = channelEncode(cfg, nChannel);
    if (!entry)
        return false;
    *pFormat = nStream == 0 ? entry->stMain[0].stVideo : entry->stExtra[0].stVideo;
    *pThirtyFrames = thirtyFrameStandard(cfg, nChannel);
    return true;
}

namespace {

using DeviceShapes = std::vector<std::array<StreamShape, 2>>;

// By device and the channels it has (a start in another channel mode changes which stream a channel
// is).
using ShapesKey = std::tuple<DeviceKey, int, int>;
std::mutex g_shapesMutex;
std::map<ShapesKey, std::shared_ptr<const DeviceShapes>> g_shapes;
// Counts the changes of encode records: shapes read while one happened are used once, not kept.
std::uint64_t g_shapeChanges = 0;

std::shared_ptr<const DeviceShapes> readShapes(const DeviceState& device)
{
    auto shapes = std::make_shared<DeviceShapes>(64);
    // The record is read into a buffer this thread keeps for it: it is megabytes, read again after
    // every encode save, and fresh memory for it each time would cost more than the reading.
    static thread_local std::unique_ptr<tagTavu_EncodeConfigAll> t_record;
    if (!t_record)
        t_record.reset(new tagTavu_EncodeConfigAll);
    const tagTavu_EncodeConfigAll* cfg = t_record.get();
    if (!configLoadRecordInto(device, -1, Tavu_Cfg_Encode, reinterpret_cast<char*>(t_record.get()), int(sizeof *cfg)))
        return shapes;
    for (int c = 0; c < 64; ++c) {
        for (int stream = 0; stream < 2; ++stream) {
            tagTavu_VIDEO_FORMAT format;
            bool thirty = false;
            StreamShape& shape = (*shapes)[size_t(c)][size_t(stream)];
            if (!streamVideoFormat(*cfg, c, stream, &format, &thirty))
                continue;
            shape.nFps = std::max(1, std::min(format.nFrameRate, 60));
            shape.bKnown = resolutionSize(format.nResolution, thirty, &shape.nWidth, &shape.nHeight);
        }
    }
    return shapes;
}

} // namespace

StreamShape deviceStreamShape(const DeviceState& device, int nChannel, int nStream)
{
    std::shared_ptr<const DeviceShapes> shapes;
    std::uint64_t changes = 0;
    const ShapesKey key{device.nKey, device.nChannelNum, device.nExtChannelNum};
    {
        std::lock_guard<std::mutex> lock(g_shapesMutex);
        auto it = g_shapes.find(key);
        if (it != g_shapes.end())
            shapes = it->second;
        changes = g_shapeChanges;
    }
    if (!shapes) {
        shapes = readShapes(device);
        std::lock_guard<std::mutex> lock(g_shapesMutex);
        if (changes == g_shapeChanges)
            g_shapes[key] = shapes;
    }
    if (nChannel < 0 || nChannel >= 64)
        return StreamShape();
    return (*shapes)[size_t(nChannel)][nStream == 0 ? 0 : 1];
}

void forgetStreamShapes(DeviceKey key)
{
    std::lock_guard<std::mutex> lock(g_shapesMutex);
    ++g_shapeChanges;
    for (auto it = g_shapes.begin(); it != g_shapes.end();)
        it = std::get<0>(it->first) == key ? g_shapes.erase(it) : std::next(it);
}

void forgetAllStreamShapes()
{
    std::lock_guard<std::mutex> lock(g_shapesMutex);
    ++g_shapeChanges;
    g_shapes.clear();
}

std::array<int, 6> fittingRates(const tagTavu_VIDEO_FORMAT& format, bool bThirtyFrames)
{
    const int first = std::max(0, std::min(nearestRateIndex(wantedRate(format, bThirtyFrames)) - 3, kRateCount - 6));
    std::array<int, 6> rates;
    std::copy(kRates + first, kRates + first + 6, rates.begin());
    return rates;
}

namespace {

// The rate in place of the nearest of the rates when it is not one of them, kept ascending.
void takeNearestPlace(std::array<int, 6>* rates, int nRate)
{
    if (nRate <= 0 || std::find(rates->begin(), rates->end(), nRate) != rates->end())
        return;
    auto nearest = std::min_element(rates->begin(), rates->end(), [nRate](int a, int b) {
        return std::abs(static_cast<long long>(a) - nRate) < std::abs(static_cast<long long>(b) - nRate);
    });
    *nearest = nRate;
    std::sort(rates->begin(), rates->end());
}

} // namespace

std::array<int, 6> editedRates(const tagTavu_VIDEO_FORMAT& format, bool bThirtyFrames, int nCurrent,
                               int* pShownCurrent)
{
    std::array<int, 6> rates = fittingRates(format, bThirtyFrames);
    const int current = std::max(rates.front(), std::min(nCurrent, rates.back()));
    takeNearestPlace(&rates, current);
    *pShownCurrent = current;
    return rates;
}

std::array<int, 6> qualifiedRates(const tagTavu_VIDEO_FORMAT& format, bool bThirtyFrames)
{
    std::array<int, 6> rates = fittingRates(format, bThirtyFrames);
    takeNearestPlace(&rates, format.nBitRate);
    return rates;
}

int rateForFrameRate(int nRate, int nFromFps, int nToFps)
{
    if (nRate <= 0 || nFromFps <= 0 || nToFps <= 0)
        return nRate;
    return kRates[nearestRateIndex(double(nRate) * nToFps / nFromFps)];
}

} // namespace tavusim
