// What a device's encode settings (command 41) make of its streams: the picture size of a channel's
// main and extra stream, and the bit rates that fit a stream's codec, resolution, frame rate and
// quality.
#pragma once

#include "simcore.h"

#include <array>
#include <memory>

namespace tavusim {

// The stream settings of a channel of an encode record as the device uses them: a local channel's
// own entry, or for a digital channel the entry of its camera; null past the record's channels.
const tagTavu_CHANNEL_ENCODE* channelEncode(const tagTavu_EncodeConfigAll& cfg, int nChannel);

// Whether the channel's pictures follow the 30-frame standard: the device's standard for a device
// with local channels, else that of the channel's remote device.
bool thirtyFrameStandard(const tagTavu_EncodeConfigAll& cfg, int nChannel);

// The picture size of resolution index k (0 to 31) in the given standard; false for another index.
bool resolutionSize(int nResolution, bool bThirtyFrames, int* pWidth, int* pHeight);

// The encode record the device keeps, with the device's own fields (on the heap: it is megabytes);
// null when none of its size.
std::unique_ptr<tagTavu_EncodeConfigAll> deviceEncodeRecord(const DeviceState& device);

// The video format of a channel's stream (0 main, any other the extra stream) in an encode record
// and whether it follows the 30-frame standard; false past the record's channels.
bool streamVideoFormat(const tagTavu_EncodeConfigAll& cfg, int nChannel, int nStream, tagTavu_VIDEO_FORMAT* pFormat,
                       bool* pThirtyFrames);

// The picture size of a channel's stream as an encode record sets it; false when the record names
// no resolution for it.
bool streamPictureSize(const tagTavu_EncodeConfigAll& cfg, int nChannel, int nStream, int* pWidth, int* pHeight);

// The shape of a channel's stream as the device's encode record sets it: its picture size and frame
// rate; not known past the record's channels or for a resolution the device does not know.
struct StreamShape {
    int nWidth = 0;
    int nHeight = 0;
    int nFps = 0;
    bool bKnown = false;
};
// The same from the device's own encode record, which is read once for all its channels and kept
// until it changes (streams start and follow saves without reading megabytes each time).
StreamShape deviceStreamShape(const DeviceState& device, int nChannel, int nStream);
// The device's encode record changed (a save, a restore, an import): its shapes are read again.
void forgetStreamShapes(DeviceKey key);
// The same for every device (the library stops).
void forgetAllStreamShapes();

// The six bit rates (kbit/s, ascending) a device offers for a stream's settings: its standard rates
// around the one the codec, resolution, frame rate and quality call for.
std::array<int, 6> fittingRates(const tagTavu_VIDEO_FORMAT& format, bool bThirtyFrames);

// The rates offered after an edit of the stream's settings and the current one among them: a current
// rate inside their span takes the place of the nearest offer when it is not one; outside it, the
// nearest end stands for it.
std::array<int, 6> editedRates(const tagTavu_VIDEO_FORMAT& format, bool bThirtyFrames, int nCurrent,
                               int* pShownCurrent);

// The rates that qualify for a stream as its record stands: the fitting rates with the stream's
// current rate in place of the nearest of them when it is not one.
std::array<int, 6> qualifiedRates(const tagTavu_VIDEO_FORMAT& format, bool bThirtyFrames);

// A rate scaled from one frame rate to another, on the device's standard rates.
int rateForFrameRate(int nRate, int nFromFps, int nToFps);

} // namespace tavusim
