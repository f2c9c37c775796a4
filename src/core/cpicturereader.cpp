#include "core/cpicturereader.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <climits>

namespace {

// The formats whose decoded size is known from their headers (for GIF and ICO with the reading
// below). A format outside the list (a plugin added to the installation later) is not decoded.
bool pictureReaderMeasurable(const QByteArray& format)
{
    static const char* const kFormats[] = {"png", "jpeg", "jpg", "bmp", "gif", "ico", "cur",
                                           "pbm", "pgm", "ppm", "xbm", "xpm"};
    for (const char* known : kFormats)
        if (format == known)
            return true;
    return false;
}

quint16 pictureReaderLe16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

quint32 pictureReaderLe32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

quint32 pictureReaderBe32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// A side as stated in a header, as an int; a side beyond any limit stays beyond it.
int pictureReaderSide(qint64 side)
{
    return int(std::min<qint64>(side < 0 ? -side : side, INT_MAX));
}

qint64 pictureReaderBytes(const CPictureReader::Measure& measure)
{
    return qint64(measure.size.width()) * measure.size.height() * measure.nBytesPerPixel;
}

} // namespace

bool CPictureReader::fits(const Measure& measure)
{
    const QSize& size = measure.size;
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxSide && size.height() <= MaxSide
           && pictureReaderBytes(measure) <= MaxBytes;
}

QString CPictureReader::refusalText(const Measure& measure)
{
    return QCoreApplication::translate("CPictureReader",
                                       "The picture is %1 x %2 pixels, too large to be shown. A picture may have at "
                                       "most %3 pixels on a side and %4 million pixels in all.")
        .arg(measure.size.width())
        .arg(measure.size.height())
        .arg(int(MaxSide))
        .arg(MaxBytes / std::max(1, measure.nBytesPerPixel) / 1000000);
}

bool CPictureReader::embeddedPicture(const QByteArray& header, Measure* pMeasure)
{
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    if (header.size() >= 26 && header.startsWith(pngSignature) && header.mid(12, 4) == "IHDR") {
        pMeasure->size = QSize(pictureReaderSide(pictureReaderBe32(header, 16)),
                               pictureReaderSide(pictureReaderBe32(header, 20)));
        // 16 bits a channel decode to 64-bit pixels, but for plain grey (colour type 0).
        pMeasure->nBytesPerPixel = quint8(header.at(24)) == 16 && quint8(header.at(25)) != 0 ? 8 : 4;
        return true;
    }
    // A bitmap without its file header, as an ICO entry holds it: the information header, whose
    // height counts the colour rows and the mask rows together.
    if (header.size() >= 16) {
        const quint32 headerSize = pictureReaderLe32(header, 0);
        qint64 w = 0;
        qint64 h = 0;
        if (headerSize == 12) {
            w = pictureReaderLe16(header, 4);
            h = pictureReaderLe16(header, 6);
        } else if (headerSize >= 40 && headerSize <= 124) {
            w = qint32(pictureReaderLe32(header, 4));
            h = qint32(pictureReaderLe32(header, 8));
        } else {
            return false;
        }
        pMeasure->size = QSize(pictureReaderSide(w), pictureReaderSide((h < 0 ? -h : h) / 2));
        pMeasure->nBytesPerPixel = 4;
        return true;
    }
    return false;
}

QSize CPictureReader::gifScreen(QIODevice* pDevice)
{
    if (!pDevice->seek(0))
        return QSize();
    const QByteArray head = pDevice->read(13);
    if (head.size() < 13 || !head.startsWith("GIF8"))
        return QSize();
    // The picture is decoded onto the logical screen; a first frame reaching beyond it counts too.
    QSize extent(pictureReaderLe16(head, 6), pictureReaderLe16(head, 8));
    const quint8 packed = quint8(head.at(10));
    qint64 pos = 13;
    if (packed & 0x80)
        pos += 3 * (qint64(1) << ((packed & 7) + 1));
    while (pDevice->seek(pos)) {
        const QByteArray intro = pDevice->read(2);
        if (intro.isEmpty())
            break;
        if (quint8(intro.at(0)) == 0x2C) {
            pDevice->seek(pos + 1);
            const QByteArray frame = pDevice->read(8);
            if (frame.size() == 8)
                extent = extent.expandedTo(QSize(pictureReaderLe16(frame, 0) + pictureReaderLe16(frame, 4),
                                                 pictureReaderLe16(frame, 2) + pictureReaderLe16(frame, 6)));
            break;
        }
        if (quint8(intro.at(0)) != 0x21 || intro.size() < 2)
            break;
        // An extension: its label, then data blocks of a length byte each up to an empty one.
        pos += 2;
        for (;;) {
            if (!pDevice->seek(pos))
                return extent;
            const QByteArray length = pDevice->read(1);
            if (length.isEmpty())
                return extent;
            pos += 1 + quint8(length.at(0));
            if (quint8(length.at(0)) == 0)
                break;
        }
    }
    return extent;
}

bool CPictureReader::icoEntries(QIODevice* pDevice, Measure* pMeasure)
{
    if (!pDevice->seek(0))
        return false;
    const QByteArray head = pDevice->read(6);
    if (head.size() < 6 || pictureReaderLe16(head, 0) != 0)
        return false;
    const int type = pictureReaderLe16(head, 2);
    const int count = pictureReaderLe16(head, 4);
    if ((type != 1 && type != 2) || count == 0)
        return false;
    const QByteArray directory = pDevice->read(16 * count);
    if (directory.size() < 16 * count)
        return false;
    // Every entry is measured by the picture it holds; the answer is the first that does not fit,
    // else the largest.
    Measure largest;
    for (int i = 0; i < count; ++i) {
        const int at = 16 * i;
        const int listedW = quint8(directory.at(at)) == 0 ? 256 : quint8(directory.at(at));
        const int listedH = quint8(directory.at(at + 1)) == 0 ? 256 : quint8(directory.at(at + 1));
        if (!pDevice->seek(pictureReaderLe32(directory, at + 12)))
            return false;
        Measure entry;
        if (!embeddedPicture(pDevice->read(32), &entry))
            return false;
        entry.size = entry.size.expandedTo(QSize(listedW, listedH));
        if (!fits(entry)) {
            *pMeasure = entry;
            return true;
        }
        if (i == 0 || pictureReaderBytes(entry) > pictureReaderBytes(largest))
            largest = entry;
    }
    *pMeasure = largest;
    return true;
}

CPictureReader::Measure CPictureReader::measure(QIODevice* pDevice)
{
    Measure measure;
    if (!pDevice || !pDevice->isOpen() || pDevice->isSequential() || !pDevice->seek(0))
        return measure;
    QByteArray format;
    QSize stated;
    QImage::Format pixels = QImage::Format_Invalid;
    {
        QImageReader reader(pDevice);
        reader.setDecideFormatFromContent(true);
        format = reader.format().toLower();
        stated = reader.size();
        pixels = reader.imageFormat();
    }
    if (!pictureReaderMeasurable(format) || !stated.isValid()) {
        pDevice->seek(0);
        return Measure();
    }
    measure.size = stated;
    if (pixels != QImage::Format_Invalid)
        measure.nBytesPerPixel = std::max(4, QImage::toPixelFormat(pixels).bitsPerPixel() / 8);
    if (format == "png") {
        Measure header;
        pDevice->seek(0);
        if (embeddedPicture(pDevice->peek(32), &header)) {
            measure.size = measure.size.expandedTo(header.size);
            measure.nBytesPerPixel = std::max(measure.nBytesPerPixel, header.nBytesPerPixel);
        }
    } else if (format == "gif") {
        measure.size = measure.size.expandedTo(gifScreen(pDevice));
    } else if (format == "ico" || format == "cur") {
        Measure entries;
        if (!icoEntries(pDevice, &entries))
            measure = Measure();
        else
            measure = entries;
    }
    pDevice->seek(0);
    return measure;
}

QString CPictureReader::refusal(const QString& strPath)
{
    if (strPath.isEmpty())
        return QString();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const Measure m = measure(&file);
    return m.size.isValid() && !fits(m) ? refusalText(m) : QString();
}

QImage CPictureReader::read(const QString& strPath, QString* pRefusal)
{
    if (pRefusal)
        pRefusal->clear();
    if (strPath.isEmpty())
        return QImage();
    // One open file is measured and decoded, so the bytes decoded are the bytes measured.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const Measure m = measure(&file);
    // A picture whose decoded size cannot be known first is not decoded.
    if (!m.size.isValid())
        return QImage();
    if (!fits(m)) {
        if (pRefusal)
            *pRefusal = refusalText(m);
        return QImage();
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
