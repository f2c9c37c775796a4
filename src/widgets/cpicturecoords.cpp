/*
 * Converts between pixels and picture values, clamping to the picture both ways; the point methods
 * only handle the area's corner and leave scaling to the single-axis pair.
 */
#include "widgets/cpicturecoords.h"

#include <QtGlobal>

int CPictureCoords::toScreen(int nValue, int nSize)
{
    if (nSize <= 0)
        return 0;
    const int v = qBound(0, nValue, int(Scale));
    return int(double(v) * nSize / double(Scale));
}

int CPictureCoords::toPicture(int nPixel, int nSize)
{
    if (nSize <= 0)
        return 0;
    // Widened first, since 262144 x 8192 already exceeds an int. On 800 pixels, 400 gives 4096 and
    // -5 gives 0.
    const long long v = (long long)nPixel * Scale / nSize;
    return int(qBound<long long>(0, v, Scale));
}

QPoint CPictureCoords::pointToPicture(const QPoint& corner, const QRect& area)
{
    return QPoint(toPicture(corner.x() - area.x(), area.width()), toPicture(corner.y() - area.y(), area.height()));
}

QPoint CPictureCoords::pointToScreen(int nX, int nY, const QRect& area)
{
    return QPoint(area.x() + toScreen(nX, area.width()), area.y() + toScreen(nY, area.height()));
}
