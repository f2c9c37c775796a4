#pragma once

#include <QPointF>
#include <QRect>

// Points drawn over a channel snapshot are exchanged with the device in picture coordinates: 0 to
// 8192 per axis of the shown picture. This is the one mapping between those and the pixels of a
// picture shown W x H pixels large, used by every rule canvas and area editor:
// - picture to pixels keeps the fraction: v x W / 8192 (4097 on 800 pixels is 400.09765625);
// - pixels to picture rounds to the nearest value and stays inside 0 to 8192 (pixel 3 on 800
//   pixels is 31, from 30.72), so that a point shown and saved unmoved keeps its value.
class CPictureSpace
{
public:
    enum { Extent = 8192 };

    CPictureSpace() = delete;

    static double toPixel(int nValue, int nSize);
    // The same, rounded to a whole pixel (for widget geometry).
    static int toWholePixel(int nValue, int nSize);
    static int toPicture(double dPixel, int nSize);

    static QPointF toPixel(int nX, int nY, int nWidth, int nHeight);
    // A rectangle in picture coordinates laid out in pixels of a picture area (its position added),
    // each edge rounded to the nearest pixel.
    static QRect toPixelRect(int nX, int nY, int nWidth, int nHeight, const QRect& area);
    // A pixel rectangle inside a picture area back to picture coordinates (x, y, width, height).
    static void toPictureRect(const QRect& rect, const QRect& area, int* pX, int* pY, int* pWidth, int* pHeight);
};
