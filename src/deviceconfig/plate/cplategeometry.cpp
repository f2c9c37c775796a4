/*
 * Converts between pixels of a shown picture and record coordinates, and checks the two plate
 * width limits. areaOf() orders and clamps two points in pixels first and then scales through
 * toRecord(). Both conversions truncate, so a round trip may come back one pixel lower.
 */
#include "deviceconfig/plate/cplategeometry.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

int CPlateGeometry::toRecord(int nPixel, int nShownSize)
{
    if (nShownSize <= 0)
        return 0;
    // Widening to 64 bits comes before the shift by 13, which multiplies by 8192. Pixel 100 of 704
    // gives 819200 / 704 = 1163, and toPixel() turns 1163 back into 99.
    return int(double(qint64(nPixel) << 13) / double(nShownSize));
}

int CPlateGeometry::toPixel(int nValue, int nShownSize)
{
    return int(double(qint64(nValue) * nShownSize) / double(kSpace));
}

QRect CPlateGeometry::areaOf(QPoint a, QPoint b, int nWidth, int nHeight)
{
    // std::clamp needs an upper bound not below the lower one, hence max(0, nWidth) for a negative
    // size.
    const int left = std::clamp(std::min(a.x(), b.x()), 0, std::max(0, nWidth));
    const int right = std::clamp(std::max(a.x(), b.x()), 0, std::max(0, nWidth));
    const int top = std::clamp(std::min(a.y(), b.y()), 0, std::max(0, nHeight));
    const int bottom = std::clamp(std::max(a.y(), b.y()), 0, std::max(0, nHeight));
    const int x = toRecord(left, nWidth);
    const int y = toRecord(top, nHeight);
    // Sizes are converted as sizes (not as the difference of two converted edges); inside the
    // picture the two truncations keep x + width within 8192.
    const int w = toRecord(right - left, nWidth);
    const int h = toRecord(bottom - top, nHeight);
    return QRect(x, y, w, h);
}

bool CPlateGeometry::readWidths(const QLineEdit* pMax, const QLineEdit* pMin, int* pMaxWidth, int* pMinWidth,
                                WidthOrder order)
{
    bool okMax = false;
    bool okMin = false;
    const int max = pMax->text().trimmed().toInt(&okMax, 10);
    const int min = pMin->text().trimmed().toInt(&okMin, 10);
    // Limits of 100 and 100 pass with EqualWidthsPass and are refused with MinBelowMax; the
    // outputs are written only on success.
    if (!okMax || !okMin || max < kMinWidth || max > kMaxWidth || min < kMinWidth || min > kMaxWidth || min > max
        || (order == MinBelowMax && min == max))
        return false;
    *pMaxWidth = max;
    *pMinWidth = min;
    return true;
}

QString CPlateGeometry::widthRefusal()
{
    return QCoreApplication::translate("CLPRConfig", "MaxWidth or MinWidth error.");
}
