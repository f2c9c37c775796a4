// Picture files that state a size without holding the pixels: what a decoder reads first, and all
// it needs to start allocating. A few hundred bytes can state a picture of billions of pixels.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace KestoTest {

inline quint32 pictureBytesCrc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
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

} // namespace KestoTest
