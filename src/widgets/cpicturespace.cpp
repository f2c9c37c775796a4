#include "widgets/cpicturespace.h"

#include <cmath>

double CPictureSpace::toPixel(int nValue, int nSize)
{
    return double(nValue) * double(nSize) / double(Extent);
}

int CPictureSpace::toWholePixel(int nValue, int nSize)
{
    return int(std::lround(toPixel(nValue, nSize)));
}

int CPictureSpace::toPicture(double dPixel, int nSize)
{
    if (nSize <= 0 || !std::isfinite(dPixel))
        return 0;
    const long v = std::lround(dPixel * double(Extent) / double(nSize));
    return int(qBound(0L, v, long(Extent)));
}

QPointF CPictureSpace::toPixel(int nX, int nY, int nWidth, int nHeight)
{
    return QPointF(toPixel(nX, nWidth), toPixel(nY, nHeight));
}

QRect CPictureSpace::toPixelRect(int nX, int nY, int nWidth, int nHeight, const QRect& area)
{
    return QRect(area.x() + toWholePixel(nX, area.width()), area.y() + toWholePixel(nY, area.height()),
                 toWholePixel(nWidth, area.width()), toWholePixel(nHeight, area.height()));
}

void CPictureSpace::toPictureRect(const QRect& rect, const QRect& area, int* pX, int* pY, int* pWidth, int* pHeight)
{
    *pX = toPicture(rect.x() - area.x(), area.width());
    *pY = toPicture(rect.y() - area.y(), area.height());
    *pWidth = toPicture(rect.width(), area.width());
    *pHeight = toPicture(rect.height(), area.height());
}
