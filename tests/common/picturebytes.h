// Picture files that state a size without holding the pixels: what a decoder reads first, and all
// it needs to start allocating. A few hundred bytes can state a picture of billions of pixels.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <array>

namespace KestoTest {

inline quint32 pictureBytesCrc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t;
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (const char c : bytes)
        crc = table[(crc ^ quint8(c)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

inline QByteArray pictureBytesBigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    return pictureBytesBigEndian(quint32(data.size())) + body + pictureBytesBigEndian(pictureBytesCrc32(body));
}

// A PNG file of w x h pixels (8-bit grey unless told otherwise; colour type 6 is RGBA) whose image
// data is one empty compressed block: the header and the start of the data are what a reader looks
// at before it allocates.
inline QByteArray statedPng(quint32 w, quint32 h, quint8 depth = 8, quint8 colourType = 0)
{
    QByteArray ihdr = pictureBytesBigEndian(w) + pictureBytesBigEndian(h) + QByteArray("\x08\x00\x00\x00\x00", 5);
    ihdr[8] = char(depth);
    ihdr[9] = char(colourType);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + pngChunk("IEND", QByteArray());
}

// A BMP file header and information header of w x h pixels of 24 bits, without the pixels.
inline QByteArray statedBmp(qint32 w, qint32 h)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian(quint32(54 + 3 * qint64(w) * h), bytes.data() + 2);
    qToLittleEndian(quint32(54), bytes.data() + 10);
    qToLittleEndian(quint32(40), bytes.data() + 14);
    qToLittleEndian(w, bytes.data() + 18);
    qToLittleEndian(h, bytes.data() + 22);
    qToLittleEndian(quint16(1), bytes.data() + 26);
    qToLittleEndian(quint16(24), bytes.data() + 28);
    return bytes;
}

// A GIF file whose logical screen is screenW x screenH pixels and whose one frame is frameW x frameH
// pixels at the top left, holding the data of a single pixel (the frame's other pixels are missing).
inline QByteArray statedGif(quint16 screenW, quint16 screenH, quint16 frameW = 1, quint16 frameH = 1)
{
    QByteArray bytes("GIF89a");
    QByteArray sides(8, '\0');
    qToLittleEndian(screenW, sides.data());
    qToLittleEndian(screenH, sides.data() + 2);
    qToLittleEndian(frameW, sides.data() + 4);
    qToLittleEndian(frameH, sides.data() + 6);
    // A global table of two colours, black and white.
    bytes += sides.left(4) + QByteArray("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9);
    // The frame: descriptor at (0, 0), then the compressed data of one pixel and the trailer.
    bytes += QByteArray("\x2c\x00\x00\x00\x00", 5) + sides.mid(4, 4) + QByteArray("\x00\x02\x02\x44\x01\x00\x3b", 7);
    return bytes;
}

// The information header of a bitmap as an icon entry holds it: w x h pixels of 32 bits (its height
// counts the mask rows too), without the pixels.
inline QByteArray statedIconBitmap(qint32 w, qint32 h)
{
    QByteArray bytes(40, '\0');
    qToLittleEndian(quint32(40), bytes.data());
    qToLittleEndian(w, bytes.data() + 4);
    qToLittleEndian(qint32(2 * h), bytes.data() + 8);
    qToLittleEndian(quint16(1), bytes.data() + 12);
    qToLittleEndian(quint16(32), bytes.data() + 14);
    return bytes;
}

// An ICO file with one entry per picture (each a PNG file or a bitmap information header), every
// entry listed in the directory as 16 x 16 pixels.
inline QByteArray statedIco(const QList<QByteArray>& pictures)
{
    QByteArray head(6, '\0');
    qToLittleEndian(quint16(1), head.data() + 2);
    qToLittleEndian(quint16(pictures.size()), head.data() + 4);
    QByteArray directory;
    QByteArray data;
    quint32 offset = quint32(6 + 16 * pictures.size());
    for (const QByteArray& picture : pictures) {
        QByteArray entry(16, '\0');
        entry[0] = 16;
        entry[1] = 16;
        qToLittleEndian(quint16(1), entry.data() + 4);
        qToLittleEndian(quint16(32), entry.data() + 6);
        qToLittleEndian(quint32(picture.size()), entry.data() + 8);
        qToLittleEndian(offset + quint32(data.size()), entry.data() + 12);
        directory += entry;
        data += picture;
    }
    return head + directory + data;
}

// Entropy-coded bits of a JPEG scan: written from the most significant bit, a 0xFF byte followed by
// a stuffed 0, the last byte filled up with 1 bits.
class JpegBits
{
public:
    void put(quint32 value, int nBits)
    {
        for (int i = nBits - 1; i >= 0; --i) {
            m_byte = quint8((m_byte << 1) | ((value >> i) & 1));
            if (++m_nBits == 8)
                flushByte();
        }
    }
    QByteArray finish()
    {
        while (m_nBits != 0)
            put(1, 1);
        return m_bytes;
    }

private:
    void flushByte()
    {
        m_bytes += char(m_byte);
        if (m_byte == 0xff)
            m_bytes += '\0';
        m_byte = 0;
        m_nBits = 0;
    }
    QByteArray m_bytes;
    quint8 m_byte = 0;
    int m_nBits = 0;
};

inline QByteArray jpegSegment(quint8 marker, const QByteArray& body)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(0xff);
    bytes[1] = char(marker);
    qToBigEndian(quint16(body.size() + 2), bytes.data() + 2);
    return bytes + body;
}

// The scan header of the one component with its spectral band and successive approximation.
inline QByteArray jpegScanHeader(int ss, int se, int ah, int al)
{
    return jpegSegment(0xda, QByteArray("\x01\x01\x00", 3) + char(ss) + char(se) + char((ah << 4) | al));
}

// The entropy data of an AC scan in which every block of the component ends its band at once: runs of
// end-of-band codes (the table below codes the run class r, 0 to 14, in four bits).
inline QByteArray jpegEndOfBandRuns(qint64 nBlocks)
{
    JpegBits bits;
    while (nBlocks > 0) {
        const qint64 run = qMin<qint64>(nBlocks, 32767);
        int r = 0;
        while ((qint64(2) << r) <= run)
            ++r;
        bits.put(quint32(r), 4);
        bits.put(quint32(run - (qint64(1) << r)), r);
        nBlocks -= run;
    }
    return bits.finish();
}

// A progressive JPEG file of w x h grey pixels, all of one shade, in nScans scans. Up to 127 scans it
// is a sound progression, as an encoder may write one: the DC scan, then one scan for each of the
// first coefficients, then refinement scans of those coefficients. Past that the scans are empty
// refinements of the whole band repeated, which a decoder still walks block by block: a file of a
// few hundred kilobytes that takes minutes to decode. Every marker after the start of the picture
// may be preceded by nFill fill bytes (0xFF), which a decoder passes over.
inline QByteArray progressiveJpeg(quint16 w, quint16 h, int nScans, int nFill = 0)
{
    const QByteArray fill(nFill, '\xff');
    QByteArray bytes("\xff\xd8", 2);
    bytes += fill + jpegSegment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame("\x08\0\0\0\0\x01\x01\x11\x00", 9);
    qToBigEndian(h, frame.data() + 1);
    qToBigEndian(w, frame.data() + 3);
    bytes += fill + jpegSegment(0xc2, frame);
    // DC: the one difference 0 in one bit. AC: the end-of-band runs of class 0 to 14 in four bits each.
    QByteArray tables("\x00\x01", 2);
    tables += QByteArray(15, '\0') + QByteArray(1, '\0');
    QByteArray acCounts(16, '\0');
    acCounts[3] = 15;
    tables += char(0x10) + acCounts;
    for (int r = 0; r < 15; ++r)
        tables += char(r << 4);
    bytes += fill + jpegSegment(0xc4, tables);

    const qint64 nBlocks = qint64((w + 7) / 8) * ((h + 7) / 8);
    const QByteArray runs = jpegEndOfBandRuns(nBlocks);
    JpegBits dc;
    for (qint64 i = 0; i < nBlocks; ++i)
        dc.put(0, 1);
    bytes += fill + jpegScanHeader(0, 0, 0, 0) + dc.finish();
    const int nFirst = qMin(nScans - 1, 63);
    const int nRefined = qBound(0, nScans - 1 - nFirst, nFirst);
    for (int k = 1; k <= nFirst; ++k)
        bytes += fill + jpegScanHeader(k, k, 0, k <= nRefined ? 1 : 0) + runs;
    for (int k = 1; k <= nRefined; ++k)
        bytes += fill + jpegScanHeader(k, k, 1, 0) + runs;
    for (int i = 1 + nFirst + nRefined; i < nScans; ++i)
        bytes += fill + jpegScanHeader(1, 63, 1, 0) + runs;
    return bytes + fill + QByteArray("\xff\xd9", 2);
}

// A GIF file of w x h pixels, screen and frame alike (four colours), whose frame data are the given
// codes, written at the widths a decoder reads them (minimum code size 2: clear 4, end 5), in
// sub-blocks, followed by the end code.
inline QByteArray gifOfCodes(quint16 w, quint16 h, const QList<int>& codes)
{
    QByteArray data;
    quint32 bits = 0;
    int nHeld = 0;
    int nWidth = 3;
    int next = 6;
    bool bFirst = true;
    auto put = [&](int code) {
        bits |= quint32(code) << nHeld;
        nHeld += nWidth;
        while (nHeld >= 8) {
            data += char(bits & 0xff);
            bits >>= 8;
            nHeld -= 8;
        }
        if (code == 4) {
            nWidth = 3;
            next = 6;
            bFirst = true;
        } else if (bFirst) {
            bFirst = false;
        } else if (next < 4096 && ++next == (1 << nWidth) && nWidth < 12) {
            ++nWidth;
        }
    };
    for (const int code : codes)
        put(code);
    put(5);
    if (nHeld > 0)
        data += char(bits & 0xff);
    QByteArray sides(4, '\0');
    qToLittleEndian(w, sides.data());
    qToLittleEndian(h, sides.data() + 2);
    QByteArray bytes = QByteArray("GIF89a") + sides + QByteArray("\x81\x00\x00", 3)
                       + QByteArray("\x00\x00\x00\xff\xff\xff\xff\x00\x00\x00\xff\x00", 12);
    bytes += QByteArray("\x2c\x00\x00\x00\x00", 5) + sides + QByteArray("\x00\x02", 2);
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        bytes += char(block.size()) + block;
    }
    return bytes + QByteArray("\x00\x3b", 2);
}

// A GIF file of w x h pixels whose frame data decode to exactly nPixels pixels (at least 1): strings
// one longer each time, up to the longest the table holds, that one repeated, then single pixels.
// Each code of a full table stands for 4091 pixels: half a megabyte of data decodes to 1.3 billion.
inline QByteArray gifOfPixels(quint16 w, quint16 h, qint64 nPixels)
{
    QList<int> codes{4, 0};
    qint64 left = nPixels - 1;
    int next = 6;
    qint64 length = 1;
    while (left > 0) {
        if (next < 4096 && length + 1 <= left) {
            codes << next++;
            left -= ++length;
        } else if (next == 4096 && length <= left) {
            codes << 4095;
            left -= length;
        } else {
            codes << 0;
            --left;
            if (next < 4096)
                ++next;
            length = 1;
            if (next == 4096)
                break;
        }
    }
    while (left-- > 0)
        codes << 0;
    return gifOfCodes(w, h, codes);
}

// The zlib stream of the bytes, as PNG texts hold them.
inline QByteArray zlibStream(const QByteArray& bytes)
{
    return qCompress(bytes, 9).mid(4);
}

// A text held as it stands: keyword, 0, text.
inline QByteArray pngText(const QByteArray& keyword, const QByteArray& text)
{
    return pngChunk("tEXt", keyword + QByteArray(1, '\0') + text);
}

inline QByteArray pngZText(const QByteArray& keyword, const QByteArray& compressed)
{
    return pngChunk("zTXt", keyword + QByteArray(2, '\0') + compressed);
}

inline QByteArray pngIText(const QByteArray& keyword, const QByteArray& text, bool bCompressed)
{
    return pngChunk("iTXt", keyword + QByteArray(1, '\0') + char(bCompressed ? 1 : 0) + QByteArray(1, '\0')
                                + QByteArray("en\0Comment\0", 11) + text);
}

// A suggested palette of 8-bit entries whose chunk takes exactly nChunkBytes bytes (at least 15): the
// name's length makes up what the entries of 6 bytes do not.
inline QByteArray pngSplt(int nChunkBytes)
{
    const int nData = nChunkBytes - 12;
    const int nName = (nData - 3) % 6 + 1;
    return pngChunk("sPLT", QByteArray(nName, 'P') + QByteArray("\0\x08", 2) + QByteArray(nData - nName - 2, '\x40'));
}

// Chunks of one kind, each of at most maxChunk bytes, taking exactly nBytes bytes in all (12 a chunk
// besides its data): the data of each is `prefix` filled up with 'm'.
inline QList<QByteArray> pngChunksOf(const QByteArray& type, qint64 nBytes, const QByteArray& prefix = QByteArray(),
                                     int maxChunk = 7900000)
{
    QList<QByteArray> chunks;
    const int nLeast = 12 + prefix.size();
    while (nBytes > 0) {
        qint64 n = qMin<qint64>(nBytes, maxChunk);
        if (nBytes - n > 0 && nBytes - n < nLeast)
            n = nBytes - nLeast;
        chunks << pngChunk(type, prefix + QByteArray(int(n) - nLeast, 'm'));
        nBytes -= n;
    }
    return chunks;
}

// Segments of one kind, each as long as a segment can be, taking exactly nBytes bytes in all (4 a
// segment besides its data): the data of each is `prefix` filled up with 'm'.
inline QList<QByteArray> jpegSegmentsOf(quint8 marker, qint64 nBytes, const QByteArray& prefix = QByteArray())
{
    QList<QByteArray> segments;
    const int nLeast = 4 + prefix.size();
    while (nBytes > 0) {
        qint64 n = qMin<qint64>(nBytes, 65537);
        if (nBytes - n > 0 && nBytes - n < nLeast)
            n = nBytes - nLeast;
        segments << jpegSegment(marker, prefix + QByteArray(int(n) - nLeast, 'm'));
        nBytes -= n;
    }
    return segments;
}

// A PNG file of 64 x 48 grey pixels with these chunks (texts) before its image data and after it.
inline QByteArray pngWithChunks(const QByteArray& chunks, const QByteArray& after = QByteArray())
{
    QByteArray ihdr = pictureBytesBigEndian(64) + pictureBytesBigEndian(48) + QByteArray("\x08\x00\x00\x00\x00", 5);
    QByteArray rows;
    for (int y = 0; y < 48; ++y)
        rows += QByteArray(1, '\0') + QByteArray(64, '\x80');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + chunks + pngChunk("IDAT", zlibStream(rows))
           + after + pngChunk("IEND", QByteArray());
}

} // namespace KestoTest
