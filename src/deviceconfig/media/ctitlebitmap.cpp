/*
 * Turns overlay texts into packed one-bit rows. The render functions draw on a white canvas,
 * report the rounded width and hand the canvas to pack, which thresholds the pixels; store then
 * copies the rows into a record block. The same font serves measuring and drawing, so the reported
 * width matches the drawn text.
 */
#include "deviceconfig/media/ctitlebitmap.h"

#include "core/kestologging.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

int CTitleBitmap::roundedWidth(int nPixels)
{
    if (nPixels <= 0)
        return 0;
    // Adding 7 before the division rounds up: 17 gives 24 / 8 * 8 = 24, while 16 stays 16.
    return std::min<int>(MaxWidth, (nPixels + 7) / 8 * 8);
}

QByteArray CTitleBitmap::pack(const QImage& canvas, int nWidth, int nHeight)
{
    nWidth = roundedWidth(nWidth);
    if (nWidth <= 0 || nHeight <= 0)
        return QByteArray();
    // The zero fill is the background, so the loop has to set text bits only. The widest title
    // takes 1544 / 8 * 24 = 4632 bytes.
    QByteArray out(nWidth / 8 * nHeight, '\0');
    unsigned char* p = reinterpret_cast<unsigned char*>(out.data());
    for (int y = 0; y < nHeight; ++y) {
        QByteArray line("        ");
        for (int x = 0; x < nWidth; ++x) {
            // The bounds are tested before the pixel is read, because a width of 1544 reaches four
            // columns past the canvas.
            const bool on = x < canvas.width() && y < canvas.height() && textPixel(canvas.pixel(x, y));
            // A width that is a multiple of 8 starts each row on a new byte. At width 16, the
            // pixel x 10, y 1 goes to byte 26 / 8 = 3 with the mask 0x80 >> 2 = 0x20.
            if (on)
                p[(y * nWidth + x) / 8] |= (unsigned char)(0x80u >> (x % 8));
            line += on ? '#' : ' ';
        }
        qCDebug(lcConfig).noquote() << line;
    }
    return out;
}

QFont CTitleBitmap::font()
{
    QFont f(QString::fromUtf8("\xe5\xae\x8b\xe4\xbd\x93")); // the devices' usual Song typeface
    f.setPixelSize(FontPixels);
    return f;
}

int CTitleBitmap::textWidth(const QString& strText)
{
    return roundedWidth(QFontMetrics(font()).horizontalAdvance(strText));
}

QImage CTitleBitmap::canvas(int nHeight)
{
    // One bit a pixel, so the text has no grey edges: index 0 white, 1 black.
    QImage image(CanvasWidth, nHeight, QImage::Format_Mono);
    image.setColorCount(2);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    return image;
}

QByteArray CTitleBitmap::renderTitle(const QString& strText, int* pWidth)
{
    QImage image = canvas(TitleHeight);
    const int w = textWidth(strText);
    {
        QPainter painter(&image);
        painter.setFont(font());
        painter.drawText(QRect(0, 0, w, TitleHeight), Qt::AlignLeft, strText);
    }
    if (pWidth)
        *pWidth = w;
    return pack(image, w, TitleHeight);
}

QByteArray CTitleBitmap::renderOsd(const QStringList& lines, int* pWidth)
{
    QImage image = canvas(OsdHeight);
    int widest = 0;
    {
        QPainter painter(&image);
        painter.setFont(font());
        // Lines after the fourth are ignored, since four lines of 24 rows fill the 96 rows.
        for (int i = 0; i < 4 && i < lines.size(); ++i) {
            const int w = textWidth(lines.at(i));
            painter.drawText(QRect(0, LineHeight * i, w, LineHeight), Qt::AlignLeft, lines.at(i));
            widest = std::max(widest, w);
        }
    }
    if (pWidth)
        *pWidth = widest;
    // With no lines, or just empty ones, widest is 0 and pack returns an empty array.
    return pack(image, widest, OsdHeight);
}

void CTitleBitmap::store(const QByteArray& rows, int nWidth, int nHeight, int* pWidthField, int* pHeightField,
                         char* pRows, int nSpace)
{
    *pHeightField = nHeight;
    *pWidthField = nWidth;
    const int n = std::min(rows.size(), nSpace);
    if (n > 0)
        std::memcpy(pRows, rows.constData(), size_t(n));
}
