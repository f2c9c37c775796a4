/*
 * Spreads up to eight vertices evenly on a circle in label pixels and converts them to picture
 * coordinates.
 */
#include "deviceconfig/analysis/cregulationpolygon.h"

#include "core/cmainini.h"
#include "widgets/cpicturespace.h"

#include <cmath>
#include <cstring>

void CRegulationPolygon::regular(int n, int nStartBase, int nWidth, int nHeight, tagTavu_PicPoint (&points)[8],
                                 int* pCount)
{
    n = clampCount(n);
    std::memset(points, 0, sizeof points);
    *pCount = n;
    if (n == 0)
        return;
    const int step = 360 / n;
    // Half the interior angle is taken off the base: for n = 4 and base 270, start is 225 and step
    // 90, so the first edge runs from 225 to 315 degrees, on top because y grows downwards.
    const int start = nStartBase - ((n - 2) * 180 / n) / 2;
    const int cx = nWidth / 2;
    const int cy = nHeight / 2;
    const double radius = 150.0 * double(CMainIni::GetGuiScale());
    for (int i = 0; i < n; ++i) {
        const double a = double(start + step * i) * M_PI / 180.0;
        const int x = int(cx + radius * std::cos(a));
        const int y = int(cy + radius * std::sin(a));
        points[i].sX = short(CPictureSpace::toPicture(x, nWidth));
        points[i].sY = short(CPictureSpace::toPicture(y, nHeight));
    }
}
