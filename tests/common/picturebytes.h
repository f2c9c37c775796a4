// Picture files that state a size without holding the pixels: what a decoder reads first, and all
// it needs to start allocating. A few hundred bytes can state a picture of billions of pixels.
#pragma once

#include <QByteArray>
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

// A PNG file of w x h pixels (8-bit grey) whose image data is one empty compressed block: the
// header and the start of the data are what a reader looks at before it allocates.
inline QByteArray statedPng(quint32 w, quint32 h)
{
    const QByteArray ihdr = pictureBytesBigEndian(w) + pictureBytesBigEndian(h) + QByteArray("\x08\x00\x00\x00\x00", 5);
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

} // namespace KestoTest
