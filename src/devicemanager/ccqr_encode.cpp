#include "devicemanager/ccqr_encode.h"

#include <qrencode.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct QRcodeDeleter {
    void operator()(QRcode* p) const { QRcode_free(p); }
};

// libqrencode marks every module that is not part of the data and error correction codewords.
constexpr unsigned char kNonDataModule = 0x80;

// The mask condition of pattern n for the module at row i, column j.
bool maskHit(int n, int i, int j)
{
    switch (n) {
    case 0: return (i + j) % 2 == 0;
    case 1: return i % 2 == 0;
    case 2: return j % 3 == 0;
    case 3: return (i + j) % 3 == 0;
    case 4: return (i / 2 + j / 3) % 2 == 0;
    case 5: return (i * j) % 2 + (i * j) % 3 == 0;
    case 6: return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    case 7: return ((i * j) % 3 + (i + j) % 2) % 2 == 0;
    default: return false;
    }
}

// The 15 format bits of a level (0 L, 1 M, 2 Q, 3 H) and a mask: the level indicator and the mask
// number, their BCH(15,5) check bits, and the fixed pattern 101010000010010 over all of it.
int formatBits(int nLevel, int nMask)
{
    static const int kLevelIndicator[4] = {1, 0, 3, 2};
    const int data = (kLevelIndicator[nLevel] << 3) | nMask;
    int rem = data << 10;
    for (int bit = 14; bit >= 10; --bit)
        if (rem & (1 << bit))
            rem ^= 0x537 << (bit - 10);
    return ((data << 10) | rem) ^ 0x5412;
}

// The two places of format bit k (0 is the least significant) as (column, row) pairs.
void formatPlaces(int width, int k, int places[2][2])
{
    if (k < 8) {
        places[0][0] = width - 1 - k;
        places[0][1] = 8;
        places[1][0] = 8;
        places[1][1] = k < 6 ? k : k + 1;
    } else {
        const int i = k - 8;
        places[0][0] = 8;
        places[0][1] = width - 7 + i;
        places[1][0] = i == 0 ? 7 : 6 - i;
        places[1][1] = 8;
    }
}

// The format bits as one copy of the symbol holds them (copy 0 or 1).
int readFormat(const unsigned char* data, int width, int copy)
{
    int value = 0;
    for (int k = 0; k < 15; ++k) {
        int places[2][2];
        formatPlaces(width, k, places);
        if (data[places[copy][1] * width + places[copy][0]] & 1)
            value |= 1 << k;
    }
    return value;
}

void writeFormat(unsigned char* data, int width, int value)
{
    for (int k = 0; k < 15; ++k) {
        int places[2][2];
        formatPlaces(width, k, places);
        for (auto& place : places) {
            unsigned char& module = data[place[1] * width + place[0]];
            module = static_cast<unsigned char>((module & ~1) | ((value >> k) & 1));
        }
    }
}

} // namespace

CCQR_Encode::CCQR_Encode()
    : m_nSymbleSize(0)
    , m_nVersion(0)
    , m_nMaskingNo(-1)
{
    std::memset(m_byModuleData, 0, sizeof m_byModuleData);
}

bool CCQR_Encode::EncodeData(int nLevel, int nVersion, bool bAutoExtent, int nMaskingNo, const char* lpsSource,
                             int nLength)
{
    if (!lpsSource || nLevel < 0 || nLevel > 3 || nVersion < 0 || nVersion > QRSPEC_VERSION_MAX || nMaskingNo < -1
        || nMaskingNo > 7)
        return false;
    const int length = nLength > 0 ? nLength : int(std::strlen(lpsSource));
    if (length <= 0)
        return false;

    const QRecLevel level = static_cast<QRecLevel>(nLevel);
    std::unique_ptr<QRcode, QRcodeDeleter> code;
    if (std::memchr(lpsSource, 0, size_t(length))) {
        // A zero byte inside the text: only the byte mode can carry it.
        code.reset(QRcode_encodeData(length, reinterpret_cast<const unsigned char*>(lpsSource), nVersion, level));
    } else {
        // The encoder splits the text into numeric, alphanumeric and byte segments as it fits best.
        const std::string text(lpsSource, size_t(length));
        code.reset(QRcode_encodeString(text.c_str(), nVersion, level, QR_MODE_8, 1));
    }
    if (!code || !code->data)
        return false;
    // The encoder always grows a version that is too small; without auto-extent that is a failure.
    if (nVersion > 0 && !bAutoExtent && code->version != nVersion)
        return false;
    const int width = code->width;
    if (code->version < 1 || code->version > QRSPEC_VERSION_MAX || width != code->version * 4 + 17
        || width > MAX_MODULESIZE)
        return false;

    unsigned char* data = code->data;
    int chosenMask = -1;
    const int format = readFormat(data, width, 0);
    for (int n = 0; n < 8; ++n) {
        if (formatBits(nLevel, n) == format) {
            chosenMask = n;
            break;
        }
    }
    if (chosenMask < 0)
        return false;

    if (nMaskingNo >= 0 && nMaskingNo != chosenMask) {
        // Take the encoder's mask off the codeword modules, lay the asked one on, and rewrite both
        // copies of the format information to name it.
        for (int row = 0; row < width; ++row) {
            for (int col = 0; col < width; ++col) {
                unsigned char& module = data[row * width + col];
                if (module & kNonDataModule)
                    continue;
                if (maskHit(chosenMask, row, col) != maskHit(nMaskingNo, row, col))
                    module ^= 1;
            }
        }
        writeFormat(data, width, formatBits(nLevel, nMaskingNo));
        chosenMask = nMaskingNo;
    }

    std::memset(m_byModuleData, 0, sizeof m_byModuleData);
    for (int row = 0; row < width; ++row)
        for (int col = 0; col < width; ++col)
            m_byModuleData[col][row] = data[row * width + col] & 1;
    m_nSymbleSize = width;
    m_nVersion = code->version;
    m_nMaskingNo = chosenMask;
    return true;
}
