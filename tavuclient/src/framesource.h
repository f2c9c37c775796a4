// The simulated camera picture: a moving test pattern in I420 (planar Y, U, V of 4:2:0), distinct per
// device and channel, with the time, a frame counter and the device-channel number drawn in. A device
// is known to the pictures by its number (deviceNumber, simcore.h), the same for every client entry of
// one site device.
#pragma once

#include <QImage>

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace tavusim {

// How a picture is adjusted before delivery: the channel's image settings on the device and the
// play window's colours. Brightness is an offset on the luma, contrast and saturation are factors.
struct PictureLook {
    int brightness = 0;
    double contrast = 1.0;
    double saturation = 1.0;
    bool mirror = false;
    bool flip = false;

    bool neutral() const
    {
        return brightness == 0 && contrast == 1.0 && saturation == 1.0 && !mirror && !flip;
    }
};

// The look of a device channel (config.cpp) and of a play window (windowtools.cpp), added to *look.
void addChannelLook(long lDeviceID, int nChannel, PictureLook* look);
void addWindowLook(int nWndNo, PictureLook* look);

class FrameSource
{
public:
    // Precomputed bands of one picture size and variant, twice the picture height so that a scrolled
    // picture is one contiguous copy per plane.
    struct Pattern {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> y; // width x 2*height
        std::vector<std::uint8_t> u; // width/2 x height
        std::vector<std::uint8_t> v;
    };

    // The shared pattern of a size and a device channel (cached; patterns are never freed while used).
    static std::shared_ptr<const Pattern> pattern(int width, int height, int nDevice, int nChannel);
    // Bytes of the patterns some stream or caller still holds.
    static long long patternBytesHeld();
    // Renders one picture of width*height*3/2 bytes into out.
    static void render(std::uint8_t* out, const Pattern& pattern, std::uint64_t frameNo, time_t shownTime,
                       int nDevice, int nChannel);
    static int pictureSize(int width, int height) { return width * height * 3 / 2; }
    // Applies a look to a picture of width*height*3/2 bytes in place.
    static void applyLook(std::uint8_t* i420, int width, int height, const PictureLook& look);
    // Converts an I420 picture to an RGB image (BT.601, studio range).
    static QImage toImage(const std::uint8_t* i420, int width, int height);

private:
    static std::shared_ptr<Pattern> build(int width, int height, int variant);
    static void drawText(std::uint8_t* out, int width, int height, int x, int y, int scale, const char* text);
};

} // namespace tavusim
