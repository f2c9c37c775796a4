#include "mediadefaults.h"
#include "recordbytes.h"

#include "configdefaults.h"
#include "systemdefaults.h"

#include <algorithm>
#include <cstring>

namespace tavusim {

namespace {

void setStream(tagTavu_STREAM_FORMAT& s, int nCodec, int nResolution, int nQuality, int nFps, int nBitRate,
               bool bAudio)
{
    s.stVideo.nCompression = nCodec;
    s.stVideo.nResolution = nResolution;
    s.stVideo.nStreamControl = 0; // CBR
    s.stVideo.nQuality = nQuality;
    s.stVideo.nFrameRate = nFps;
    s.stVideo.nBitRate = nBitRate;
    s.stVideo.nIFrameInterval = 2;
    s.bVideoEnable = 1;
    s.bAudioEnable = bAudio ? 1 : 0;
}

void setChannel(tagTavu_CHANNEL_ENCODE& e, int nMainRes, int nFps, int nMainRate)
{
    setStream(e.stMain[0], 8, nMainRes, 4, nFps, nMainRate, false);
    setStream(e.stExtra[0], 8, 3, 3, std::min(nFps, 15), 128, false);
    setStream(e.stSnap[0], 5, nMainRes, 4, 1, 0, false);
}

} // namespace

// Cameras: one 4M sensor channel, per-stream smart encoding and profiles. Recorders: 1080N to
// 1080P analog channels sharing the encoding power evenly, digital channels that encode on their
// own.
void encodeConfigDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_EncodeConfigAll> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    const int local = std::min(64, std::max(0, camera ? 1 : device.nChannelNum));
    const int digital = std::min(64 - local, std::max(0, camera ? 0 : device.nExtChannelNum));
    // The standard its general settings are in, and its frame rates.
    const int standard = deviceVideoStandard(device);
    const int fps = standard ? 30 : 25;

    cfg->bProfileSupport = camera ? 1 : 0;
    cfg->bShareCountsExtra = camera ? 0 : 1;
    cfg->bRateTableA = 1;
    cfg->bSmartCodec = 1;
    cfg->bSmartPerStream = camera ? 1 : 0;
    cfg->bRemotePreview = camera ? 0 : 1; // recorders offer a remote preview stream
    cfg->bAudioCodecSelect = 1;
    cfg->nLocalChannels = local;
    cfg->bDigitalEncode = digital > 0 ? 1 : 0;
    cfg->nMaxMainFPS = fps;
    cfg->nMaxExtraFPS = fps;
    for (int i = 0; i < local + digital; ++i)
        cfg->byChannelEnable[i] = 1;
    for (int j = 0; j < digital; ++j) {
        configCopyText(cfg->stChannelStatus[j].szStatus, int(sizeof cfg->stChannelStatus[j].szStatus), "Connected");
        cfg->stDigitalChannel[j].nState = 0;
    }
    // Cameras: a 4M stream plus a D1 stream at 25 fps; recorders: every analog channel at 1080N
    // with a D1 extra stream. The extra streams in use are CIF at 15 fps.
    cfg->nTotalEncodePower = camera ? 3686400u * 25 + 405504u * 25 : unsigned(local) * (1019520u + 405504u) * 25;
    cfg->bEvenShare = camera ? 0 : 1;
    for (auto& row : cfg->dwExtraResMask)
        std::fill(std::begin(row), std::end(row), 0xffffffffu);
    // Every channel's standard is the device's: a recorder without analogue channels reads it there.
    for (int c = 0; c < 64; ++c)
        cfg->stRemoteDevice[c].nVideoStandard = standard;
    for (int c = 0; c < local; ++c)
        setChannel(cfg->stLocalEncode[c], camera ? 20 : 19, fps, camera ? 4096 : 2048);
    for (int d = 0; d < digital; ++d)
        setChannel(cfg->stRemoteEncode[d][0], 14, fps, 4096);
    cfg->nVideoStandard = standard;
    for (int c = 0; c < 64; ++c) {
        cfg->stProfile[c].nProfileIndex = 3;
        cfg->stProfile[c].nProfileValue = camera ? 40 : 0;
    }
    cfg->dwProfileMask = camera ? 0 : 7;
    cfg->nProfile = 2;
    cfg->stPreview.stVideo = cfg->stLocalEncode[0].stExtra[0].stVideo;
    cfg->stPreviewAbility.dwCodecMask = (1u << 7) | (1u << 8);
    cfg->stPreviewAbility.nEncodePower = 405504u * 25;
    cfg->stPreviewAbility.dwResolutionMask = 0x5b;
    cfg->dwAudioMask = (1u << 11) | (1u << 14) | (1u << 16);
    cfg->nAudioFormat = 11;
    const int mainRes[] = {0, 10, 11, 14, 19};
    const int cameraRes[] = {11, 14, 17, 20};
    if (camera)
        for (int k : cameraRes)
            cfg->nMainResAvail[k] = 1;
    else
        for (int k : mainRes)
            cfg->nMainResAvail[k] = 1;
    for (int k : {0, 3, 4, 6})
        cfg->nExtraResAvail[k] = 1;
    cfg->nMainCodecAvail[7] = cfg->nMainCodecAvail[8] = 1;
    cfg->nExtraCodecAvail[7] = cfg->nExtraCodecAvail[8] = 1;
}

// Cameras: a day/night camera with wide dynamic range, defog, image modes, warm light and lens
// correction and a list of manual shutters as the sensor reports them (unsorted). Recorders: the
// plain image settings of their channels.
void cameraParamDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_CameraParamAll> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    cfg->bWideDynamicSupport = 1;
    cfg->bClearFogSupport = camera ? 1 : 0;
    cfg->bParamModeSupport = camera ? 1 : 0;
    cfg->bIntellMotionSupport = camera ? 1 : 0;
    cfg->bWarmLightSupport = camera ? 1 : 0;
    const unsigned int shutters[] = {1000, 40000, 20000, 10000, 4000, 2000};
    cfg->nShutterCount = int(sizeof shutters / sizeof shutters[0]);
    std::copy(std::begin(shutters), std::end(shutters), cfg->dwShutterTimes);
    cfg->bNoRedFaceSupport = camera ? 1 : 0;
    cfg->bLDCSupport = camera ? 1 : 0;
    cfg->sLDCMin = 0;
    cfg->sLDCMax = 100;
    for (int c = 0; c < 64; ++c) {
        tagTavu_CameraParam& p = cfg->stCameraParam[c];
        p.nWideDynamicUpper = 50;
        p.nWideDynamic = 0;
        p.nVideoProfile = 1;
        p.nParamMode = 0;
        p.nSoftPhotoAdjust = 3;
        p.nLDCValue = 20;
        tagTavu_CameraParamEx& e = cfg->stCameraParamEx[c];
        e.nSceneMode = 0;
        e.nDayNightMode = 0;
        e.nAEReference = 50;
        e.nExposureMode = 0;
        e.nExposureTimeMin = 100;
        e.nExposureTimeMax = 40000;
        e.nAGCUpper = 60;
        e.nAGC = 1;
        e.nAntiFlash = 1;
        e.nSlowShutter = 2;
        e.nIRCut = 1;
        e.nDNCThreshold = 20;
        e.nAESensitivity = 5;
        e.nDayNTLevel = 2;
        e.nNightNTLevel = 3;
        cfg->stClearFog[c].nLevel = 50;
    }
}

} // namespace tavusim
