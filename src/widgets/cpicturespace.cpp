/*
 * Scales values linearly between picture coordinates and pixels without limiting them, so what
 * lies outside the picture stays outside. In the rectangle methods the area's position counts for
 * x and y only.
 */
#include "widgets/cpicturespace.h"

#include <QtGlobal>

#include <cmath>

double CPictureSpace::toPixel(int nValue, int nSize)
{
    return double(qint64(nValue) * nSize) / double(Extent);
}

int CPictureSpace::toWholePixel(int nValue, int nSize)
{
    // Cutting both ways can lose a pixel: 3 on 800 pixels becomes 30, which comes back as 2.
    return int(toPixel(nValue, nSize));
}

int CPictureSpace::toPicture(double dPixel, int nSize)
{
    // A picture of no size (never laid out) maps every pixel to 0 rather than dividing by it.
    if (nSize <= 0 || !std::isfinite(dPixel))
        return 0;
    return int(std::trunc(dPixel * double(Extent) / double(nSize)));
}

QPointF CPictureSpace::toPixel(int nX, int nY, int nWidth, int nHeight)
{
    return QPointF(toPixel(nX, nWidth), toPixel(nY, nHeight));
}

QRect CPictureSpace::toPixelRect(int nX, int nY, int nWidth, int nHeight, const QRect& area)
{
    // Position and size are cut separately: x and width 30 on 800 pixels give 2 + 2 = 4, though 60
    // alone gives 5.
    return QRect(area.x() + toWholePixel(nX, area.width()), area.y() + toWholePixel(nY, area.height()),
                 toWholePixel(nWidth, area.width()), toWholePixel(nHeight, area.height()));
}

void CPictureSpace::toPictureRect(const QRect& rect, const QRect& area, int* pX, int* pY, int* pWidth, int* pHeight)
{
    const auto back = [](int nPixel, int nSize) {
        return nSize > 0 ? int(qint64(nPixel) * Extent / nSize) : 0;
    };
    *pX = back(rect.x() - area.x(), area.width());
    *pY = back(rect.y() - area.y(), area.height());
    *pWidth = back(rect.width(), area.width());
    *pHeight = back(rect.height(), area.height());
}
