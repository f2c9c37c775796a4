#include "encodesnapdefaults.h"
#include "recordbytes.h"

#include "mediadefaults.h"

#include <algorithm>

namespace tavusim {

// The stream encoding record with the snapshot abilities: recorders take snapshots up to 1080P at
// one picture a second on every channel's own entry; cameras up to 1080P, one picture every 5 s.
void encodeSnapDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    encodeConfigDefault(device, nChannel, record);
    RecordEdit<tagTavu_EncodeConfigAll> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    // D1, CIF, 960H, 720P, 1080P, 1080N, 3M_N and 4M_N.
    const unsigned int mask = (1u << 0) | (1u << 3) | (1u << 10) | (1u << 11) | (1u << 14) | (1u << 19)
                              | (1u << 28) | (1u << 29);
    cfg->dwSnapDeviceResMask = mask;
    const int channels = std::min(64, cfg->nLocalChannels);
    for (int c = 0; c < channels; ++c) {
        cfg->dwSnapResMask[c] = camera ? mask : 0; // recorders use the device mask
        tagTavu_VIDEO_FORMAT& snap = cfg->stLocalEncode[c].stSnap[0].stVideo;
        snap.nResolution = camera ? 14 : 19;
        snap.nQuality = 4;
        snap.nFrameRate = camera ? -5 : 1;
        cfg->stRemoteEncode[c][c].stSnap[0].bVideoEnable = 1; // each channel shows its own entry
    }
}

} // namespace tavusim
