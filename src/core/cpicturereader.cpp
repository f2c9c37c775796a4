#include "core/cpicturereader.h"

#include <QCoreApplication>
#include <QImageReader>

bool CPictureReader::fits(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxSide && size.height() <= MaxSide &&
           qint64(size.width()) * size.height() <= MaxPixels;
}

QString CPictureReader::refusalText(const QSize& size)
{
    return QCoreApplication::translate("CPictureReader",
                                       "The picture is %1 x %2 pixels, too large to be shown. A picture may have at "
                                       "most %3 pixels on a side and %4 million pixels in all.")
        .arg(size.width())
        .arg(size.height())
        .arg(int(MaxSide))
        .arg(int(MaxPixels) / 1000000);
}

QString CPictureReader::refusal(const QString& strPath)
{
    if (strPath.isEmpty())
        return QString();
    QImageReader reader(strPath);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return size.isValid() && !fits(size) ? refusalText(size) : QString();
}

QImage CPictureReader::read(const QString& strPath, QString* pRefusal)
{
    if (pRefusal)
        pRefusal->clear();
    if (strPath.isEmpty())
        return QImage();
    QImageReader reader(strPath);
    reader.setDecideFormatFromContent(true);
    // A reader that cannot state the size without decoding is not trusted with the decoding either.
    const QSize size = reader.size();
    if (!size.isValid())
        return QImage();
    if (!fits(size)) {
        if (pRefusal)
            *pRefusal = refusalText(size);
        return QImage();
    }
    return reader.read();
}
