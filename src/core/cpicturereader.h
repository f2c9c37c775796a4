#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Pictures from outside the program (a map picture the operator chose, a snapshot a device sent)
// are measured before they are decoded: a file of a few kilobytes can state a picture of hundreds of
// millions of pixels, whose decoding takes minutes and gigabytes. The measure is the size the picture
// decodes to, not only the size its header states: a GIF is decoded onto its whole logical screen,
// whatever the size of its first frame, and an ICO entry holds a picture of its own (PNG or bitmap)
// whose size its directory need not tell. The bytes of a pixel follow the depth (a PNG of 16 bits a
// channel decodes to 8 bytes a pixel). A picture beyond the limits is refused, and so is a format
// whose decoded size cannot be known before it is decoded.
class CPictureReader
{
public:
    // The limits: at most this many pixels on either side, and this many pixels in all at 4 bytes a
    // pixel (a picture of 8000 x 5000 pixels takes 160 MB once decoded); deeper pictures may have
    // fewer pixels, as MaxBytes allows.
    enum { MaxSide = 16384, MaxPixels = 40000000 };
    static constexpr qint64 MaxBytes = qint64(MaxPixels) * 4;

    // The picture of the file; a null image when the file holds no picture that can be read (or
    // measured), or when the size it decodes to is beyond the limits (then *pRefusal, when given, gets
    // the text for the operator; it is left empty for a file that is simply not readable).
    static QImage read(const QString& strPath, QString* pRefusal = nullptr);
    // The text for the operator when the picture in the file decodes beyond the limits; empty for a
    // picture within them and for a file that cannot be read as a picture.
    static QString refusal(const QString& strPath);

    // What a picture decodes to: its size and the bytes of one pixel. An invalid size when the
    // device holds no picture of a format whose decoded size can be known without decoding it.
    struct Measure
    {
        QSize size;
        int nBytesPerPixel = 4;
    };
    // Measures the picture on an open, seekable device and leaves it at its start.
    static Measure measure(QIODevice* pDevice);

private:
    // Whether a picture that decodes to this measure may be decoded.
    static bool fits(const Measure& measure);
    static QString refusalText(const Measure& measure);
    // The decoded sizes that the format's own header does not tell.
    static QSize gifScreen(QIODevice* pDevice);
    static bool icoEntries(QIODevice* pDevice, Measure* pMeasure);
    // The size and bytes per pixel of the PNG or bitmap that begins with these bytes.
    static bool embeddedPicture(const QByteArray& header, Measure* pMeasure);
};
