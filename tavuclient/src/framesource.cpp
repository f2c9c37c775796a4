/*
 * Makes a moving test picture in planar I420 and adjusts or converts such pictures. A caller gets
 * a shared band pattern for its size and channel, and each frame is a window copied out of that
 * pattern with a text box drawn on top. The finished buffer can then take a look in place or be
 * turned into an RGB image. Scrolling needs plane copies but no redrawing, because a pattern is
 * built once at double height. The pattern cache, guarded by a mutex, is the state that calls
 * share.
 */
#include "framesource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tavusim {

namespace {

// Colour bars in studio-range BT.601: white, yellow, cyan, green, magenta, red, blue, black.
const std::uint8_t kBars[8][3] = {
    {235, 128, 128}, {210, 16, 146}, {170, 166, 16}, {145, 54, 34},
    {106, 202, 222}, {81, 90, 240},  {41, 240, 110}, {16, 128, 128},
};

// A 3x5 font: one row per entry, bit 2 is the left column.
struct Glyph {
    char c;
    std::uint8_t rows[5];
};
// Covers the characters that render() formats into its three lines; a new character there needs a
// glyph here, or its cell stays blank.
const Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {':', {0, 2, 0, 2, 0}}, {'-', {0, 0, 7, 0, 0}},
    {'#', {5, 7, 5, 7, 5}},
};

const std::uint8_t* glyphRows(char c)
{
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return g.rows;
    return nullptr;
}

// Guards g_cache, which both pattern() and patternBytesHeld() walk or change.
std::mutex g_cacheMutex;
// Patterns in use; one no stream holds any more is built again when next asked for.
std::map<std::tuple<int, int, int>, std::weak_ptr<FrameSource::Pattern>> g_cache;

inline std::uint8_t clampByte(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

} // namespace

std::shared_ptr<const FrameSource::Pattern> FrameSource::pattern(int width, int height, int nDevice, int nChannel)
{
    // Both sides become even so that the half-size chroma planes cover the picture exactly; the
    // cache key uses the rounded size.
    width &= ~1;
    height &= ~1;
    // Neighbouring channels get different variants: device 3, channel 2 gives 23, so variant 7.
    // Channels 16 apart on one device share a variant.
    const unsigned long seed = static_cast<unsigned long>(nDevice) * 7u + static_cast<unsigned>(nChannel);
    const int variant = static_cast<int>(seed % 16u);
    // Held through build() as well, so two callers wanting the same new pattern don't both build
    // it.
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto key = std::make_tuple(width, height, variant);
    std::weak_ptr<Pattern>& cached = g_cache[key];
    if (std::shared_ptr<Pattern> p = cached.lock())
        return p;
    std::shared_ptr<Pattern> p = build(width, height, variant);
    cached = p;
    return p;
}

long long FrameSource::patternBytesHeld()
{
    long long bytes = 0;
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    for (const auto& entry : g_cache) {
        // The temporary owner keeps the pattern alive while its sizes are read; expired entries
        // add nothing.
        if (std::shared_ptr<Pattern> p = entry.second.lock())
            bytes += static_cast<long long>(p->y.capacity() + p->u.capacity() + p->v.capacity());
    }
    return bytes;
}

std::shared_ptr<FrameSource::Pattern> FrameSource::build(int width, int height, int variant)
{
    auto p = std::make_shared<Pattern>();
    p->width = width;
    p->height = height;
    const int cw = width / 2;
    // Rows repeat after height, so a window starting at any row from 0 to height reads a full
    // picture without wrapping.
    const int rows = 2 * height;
    p->y.resize(static_cast<size_t>(width) * rows);
    p->u.resize(static_cast<size_t>(cw) * height);
    p->v.resize(static_cast<size_t>(cw) * height);
    const int rotation = variant % 8;
    const bool reversed = variant >= 8;
    // A luma ramp stripe whose place tells the variant apart even in grey.
    const int stripeWidth = std::max(2, width / 16) & ~1;
    // With width 1280, variant 10 puts an 80-pixel stripe at x 800. Even values let its chroma
    // half line up with the luma.
    const int stripeX = ((variant * width) / 16) & ~1;
    for (int y = 0; y < rows; ++y) {
        // Variant 10 has rotation 2 and is reversed, so its top band takes bar 7 - 2 = 5, red.
        int band = ((y % height) * 8) / height;
        int bar = reversed ? (7 - (band + rotation) % 8) : (band + rotation) % 8;
        std::uint8_t* row = p->y.data() + static_cast<size_t>(y) * width;
        std::memset(row, kBars[bar][0], static_cast<size_t>(width));
        // The ramp runs from 16 in the top row to 235 in the bottom row, the full studio luma
        // range.
        for (int x = stripeX; x < std::min(width, stripeX + stripeWidth); ++x)
            row[x] = static_cast<std::uint8_t>(16 + ((y % height) * 219) / std::max(1, height - 1));
        // One chroma row serves two luma rows, so it is written on the even ones; the stripe gets
        // 128 in both planes to stay grey.
        if (y % 2 == 0) {
            size_t off = static_cast<size_t>(y / 2) * cw;
            std::memset(p->u.data() + off, kBars[bar][1], static_cast<size_t>(cw));
            std::memset(p->v.data() + off, kBars[bar][2], static_cast<size_t>(cw));
            for (int x = stripeX / 2; x < std::min(cw, (stripeX + stripeWidth) / 2); ++x) {
                p->u[off + x] = 128;
                p->v[off + x] = 128;
            }
        }
    }
    return p;
}

namespace {

std::uint8_t clampByte(double v, int lo, int hi)
{
    // Adding 0.5 makes the cast round to nearest; clamping comes first so the cast never sees a
    // value outside the byte range.
    return static_cast<std::uint8_t>(std::max<double>(lo, std::min<double>(hi, v + 0.5)));
}

void mirrorPlane(std::uint8_t* plane, int width, int height)
{
    for (int y = 0; y < height; ++y)
        std::reverse(plane + static_cast<size_t>(y) * width, plane + static_cast<size_t>(y + 1) * width);
}

void flipPlane(std::uint8_t* plane, int width, int height)
{
    // Stops at half the height, since going further would swap the rows back.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(plane + static_cast<size_t>(y) * width, plane + static_cast<size_t>(y + 1) * width,
                         plane + static_cast<size_t>(height - 1 - y) * width);
}

} // namespace

void FrameSource::applyLook(std::uint8_t* i420, int width, int height, const PictureLook& look)
{
    if (look.neutral() || width < 2 || height < 2)
        return;
    const int cw = width / 2;
    const int ch = height / 2;
    std::uint8_t* y = i420;
    std::uint8_t* u = y + static_cast<size_t>(width) * height;
    std::uint8_t* v = u + static_cast<size_t>(cw) * ch;
    if (look.brightness != 0 || look.contrast != 1.0) {
        std::uint8_t table[256];
        // Contrast pivots on 128 before brightness is added: with contrast 1.5 and brightness 10,
        // luma 100 becomes -42 + 138 = 96.
        for (int i = 0; i < 256; ++i)
            table[i] = clampByte((i - 128) * look.contrast + 128 + look.brightness, 16, 235);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
            y[i] = table[y[i]];
    }
    if (look.saturation != 1.0) {
        std::uint8_t table[256];
        // Scales the distance from neutral 128, so a saturation of 0 leaves a grey picture.
        for (int i = 0; i < 256; ++i)
            table[i] = clampByte((i - 128) * look.saturation + 128, 16, 240);
        for (size_t i = 0, n = static_cast<size_t>(cw) * ch; i < n; ++i) {
            u[i] = table[u[i]];
            v[i] = table[v[i]];
        }
    }
    if (look.mirror) {
        mirrorPlane(y, width, height);
        mirrorPlane(u, cw, ch);
        mirrorPlane(v, cw, ch);
    }
    if (look.flip) {
        flipPlane(y, width, height);
        flipPlane(u, cw, ch);
        flipPlane(v, cw, ch);
    }
}

void FrameSource::render(std::uint8_t* out, const Pattern& pattern, std::uint64_t frameNo, time_t shownTime,
                         int nDevice, int nChannel)
{
    const int w = pattern.width;
    const int h = pattern.height;
    const int cw = w / 2;
    const int ch = h / 2;
    // Scroll speed follows the height: 1080 rows move 14 per frame. The step is even so that
    // chroma moves by whole rows.
    const int step = std::max(1, h / 144) * 2;
    const std::uint64_t moved = frameNo * static_cast<std::uint64_t>(step);
    // At height 1080, frame 100 has moved 1400 rows, giving offset 320 and top 760. The height is
    // a divisor here and must not be 0.
    const int offset = static_cast<int>(moved % static_cast<std::uint64_t>(h)) & ~1;
    // The bands move down: the source window moves up through the doubled pattern.
    const int top = h - offset;
    std::memcpy(out, pattern.y.data() + static_cast<size_t>(top) * w, static_cast<size_t>(w) * h);
    std::memcpy(out + static_cast<size_t>(w) * h, pattern.u.data() + static_cast<size_t>(top / 2) * cw,
                static_cast<size_t>(cw) * ch);
    std::memcpy(out + static_cast<size_t>(w) * h + static_cast<size_t>(cw) * ch,
                pattern.v.data() + static_cast<size_t>(top / 2) * cw, static_cast<size_t>(cw) * ch);

    struct tm tmv;
    localtime_r(&shownTime, &tmv);
    char line1[16];
    char line2[16];
    char line3[32];
    std::snprintf(line1, sizeof line1, "%02d:%02d:%02d", tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
    // The counter wraps after 999999 to keep its six digits; the channel in the next line is shown
    // counting from 1.
    std::snprintf(line2, sizeof line2, "#%06llu", static_cast<unsigned long long>(frameNo % 1000000ull));
    std::snprintf(line3, sizeof line3, "%d-%02d", nDevice, nChannel + 1);

    const int scale = std::max(2, h / 96);
    const int margin = scale * 2;
    const int chars = static_cast<int>(std::max({std::strlen(line1), std::strlen(line2), std::strlen(line3)}));
    const int boxW = std::min(w - margin, chars * 4 * scale + 2 * scale) & ~1;
    const int boxH = std::min(h - margin, 3 * 7 * scale + 2 * scale) & ~1;
    // A picture no larger than the margin goes out without text.
    if (boxW <= 0 || boxH <= 0)
        return;
    for (int y = margin; y < margin + boxH; ++y)
        std::memset(out + static_cast<size_t>(y) * w + margin, 16, static_cast<size_t>(boxW));
    std::uint8_t* u = out + static_cast<size_t>(w) * h;
    std::uint8_t* v = u + static_cast<size_t>(cw) * ch;
    // Neutral chroma turns the box black and the text white, as drawText() writes luma alone.
    // Margin and box sizes are even, so the halves are exact.
    for (int y = margin / 2; y < (margin + boxH) / 2; ++y) {
        std::memset(u + static_cast<size_t>(y) * cw + margin / 2, 128, static_cast<size_t>(boxW / 2));
        std::memset(v + static_cast<size_t>(y) * cw + margin / 2, 128, static_cast<size_t>(boxW / 2));
    }
    drawText(out, w, h, margin + scale, margin + scale, scale, line1);
    drawText(out, w, h, margin + scale, margin + scale + 7 * scale, scale, line2);
    drawText(out, w, h, margin + scale, margin + scale + 14 * scale, scale, line3);
}

void FrameSource::drawText(std::uint8_t* out, int width, int height, int x, int y, int scale, const char* text)
{
    // The position advances in the loop header, so a character without a glyph still takes up its
    // cell.
    for (const char* c = text; *c; ++c, x += 4 * scale) {
        const std::uint8_t* rows = glyphRows(*c);
        if (!rows)
            continue;
        for (int r = 0; r < 5; ++r) {
            for (int col = 0; col < 3; ++col) {
                if (!(rows[r] & (4 >> col)))
                    continue;
                int px = x + col * scale;
                int py = y + r * scale;
                for (int dy = 0; dy < scale && py + dy < height; ++dy) {
                    // Clips at the right edge; a negative count must not reach memset, where it
                    // would become a huge size.
                    int n = std::min(scale, width - px);
                    if (n > 0)
                        std::memset(out + static_cast<size_t>(py + dy) * width + px, 235, static_cast<size_t>(n));
                }
            }
        }
    }
}

QImage FrameSource::toImage(const std::uint8_t* i420, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    const int cw = width / 2;
    const std::uint8_t* yp = i420;
    const std::uint8_t* up = i420 + static_cast<size_t>(width) * height;
    const std::uint8_t* vp = up + static_cast<size_t>(cw) * (height / 2);
    for (int y = 0; y < height; ++y) {
        // Rows are fetched through scanLine() because QImage pads each one to a multiple of four
        // bytes.
        std::uint8_t* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            int c = yp[static_cast<size_t>(y) * width + x] - 16;
            // With an odd width or height the last pixel has no chroma sample of its own and
            // reuses the one before: at width 5, x 4 reads column 1.
            size_t ci = static_cast<size_t>(std::min(y / 2, height / 2 - 1)) * cw + std::min(x / 2, cw - 1);
            int d = up[ci] - 128;
            int e = vp[ci] - 128;
            // Factors are scaled by 256, and 128 rounds before the shift. White, luma 235, gives
            // 298 * 219 + 128 = 65390, which shifts to 255.
            line[3 * x] = clampByte((298 * c + 409 * e + 128) >> 8);
            line[3 * x + 1] = clampByte((298 * c - 100 * d - 208 * e + 128) >> 8);
            line[3 * x + 2] = clampByte((298 * c + 516 * d + 128) >> 8);
        }
    }
    return image;
}

} // namespace tavusim
