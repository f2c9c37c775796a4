#pragma once

#include <QPoint>
#include <QRect>

// Positions drawn over a device snapshot are exchanged with the device in picture coordinates: 0 to
// 8192 across and down the shown picture, whatever its size on screen.
class CPictureCoords
{
public:
    enum { Scale = 8192 };

    // A picture value shown on an axis of nSize pixels: trunc(v x nSize / 8192), the value first
    // brought into 0..8192 so that nothing is placed outside the picture.
    static int toScreen(int nValue, int nSize);
    // A pixel offset from the picture's edge as a picture value: (p x 8192) / nSize truncated, kept
    // in 0..8192 (a position left of or above the picture is stored as 0). 0 for an empty axis.
    static int toPicture(int nPixel, int nSize);

    // A corner in the area's coordinates (its top-left is the area's own) to picture values and back.
    static QPoint pointToPicture(const QPoint& corner, const QRect& area);
    static QPoint pointToScreen(int nX, int nY, const QRect& area);
};
