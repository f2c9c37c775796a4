#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

// The one-bit pictures of a channel title and of the four OSD lines that the overlay record carries
// next to the texts: the text drawn black on white at 16 pixels, thresholded, and packed row by row,
// eight pixels a byte with the leftmost pixel in the most significant bit. Widths are multiples of
// 8 and never exceed the canvas rounded up (1544), so the rows always fit their block.
class CTitleBitmap
{
public:
    enum { CanvasWidth = 1540, MaxWidth = 1544, TitleHeight = 24, OsdHeight = 96, LineHeight = 24, FontPixels = 16 };

    // Pixels rounded up to a multiple of 8 (0 stays 0) and kept within MaxWidth.
    static int roundedWidth(int nPixels);
    // A text pixel has red, green and blue all below 200.
    static bool textPixel(QRgb rgb) { return qRed(rgb) < 200 && qGreen(rgb) < 200 && qBlue(rgb) < 200; }
    // Packs the rectangle (0, 0, nWidth, nHeight) of a canvas, nWidth a multiple of 8; columns or rows
    // outside the canvas are background. Each row also goes to the debug log as "#" and " ".
    static QByteArray pack(const QImage& canvas, int nWidth, int nHeight);

    // The rounded width of a text in the bitmap font.
    static int textWidth(const QString& strText);
    // Renders the title (24 rows) or the four OSD lines (96 rows, line i from row 24 x i); *pWidth
    // receives the bitmap width (the widest line for the OSD).
    static QByteArray renderTitle(const QString& strText, int* pWidth);
    static QByteArray renderOsd(const QStringList& lines, int* pWidth);

    // Writes a rendered bitmap into its record block: the width and height fields and as many row
    // bytes as the bitmap has (at most nSpace); the bytes behind keep what they held.
    static void store(const QByteArray& rows, int nWidth, int nHeight, int* pWidthField, int* pHeightField,
                      char* pRows, int nSpace);

private:
    static QImage canvas(int nHeight);
    static QFont font();
};
