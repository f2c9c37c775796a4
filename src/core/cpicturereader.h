#pragma once

#include <QImage>
#include <QString>

// Pictures from outside the program (a map picture the operator chose, a snapshot a device sent)
// are measured before they are decoded: a file of a few kilobytes can state a picture of hundreds of
// millions of pixels, whose decoding takes minutes and gigabytes. The size stated in the file is read
// without decoding it (QImageReader::size), and a picture beyond the limits is refused.
class CPictureReader
{
public:
    // The limits: at most this many pixels on either side, and this many pixels in all (a picture of
    // 8000 x 5000 pixels takes 160 MB once decoded).
    enum { MaxSide = 16384, MaxPixels = 40000000 };

    // The picture of the file; a null image when the file holds no picture that can be read, or when
    // the size it states is beyond the limits (then *pRefusal, when given, gets the text for the
    // operator; it is left empty for a file that is simply not readable).
    static QImage read(const QString& strPath, QString* pRefusal = nullptr);
    // The text for the operator when the picture in the file states a size beyond the limits; empty
    // for a picture within them and for a file that cannot be read as a picture.
    static QString refusal(const QString& strPath);

private:
    // Whether a picture of this size may be decoded.
    static bool fits(const QSize& size);
    static QString refusalText(const QSize& size);
};
