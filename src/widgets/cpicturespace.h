#pragma once

#include <QPointF>
#include <QRect>

// Points drawn over a channel snapshot are exchanged with the device in picture coordinates: 0 to
// 8192 per axis of the shown picture. This is the one mapping between those and the pixels of a
// picture shown W x H pixels large, used by every rule canvas and area editor:
// - picture to pixels is v x W / 8192 with the product taken whole (4097 on 800 pixels is
//   400.09765625); toWholePixel cuts it toward zero (400);
// - pixels to picture is p x 8192 / W cut toward zero (pixel 3 on 800 pixels is 30, from 30.72),
//   not bounded: the canvases keep their points on the picture.
class CPictureSpace
{
public:
    enum { Extent = 8192 };

    CPictureSpace() = delete;

    static double toPixel(int nValue, int nSize);
    // The same, cut toward zero to a whole pixel.
    static int toWholePixel(int nValue, int nSize);
    static int toPicture(double dPixel, int nSize);

    static QPointF toPixel(int nX, int nY, int nWidth, int nHeight);
    // A rectangle in picture coordinates laid out in pixels of a picture area (its position added),
    // each value cut toward zero to a whole pixel.
    static QRect toPixelRect(int nX, int nY, int nWidth, int nHeight, const QRect& area);
    // A pixel rectangle inside a picture area back to picture coordinates (x, y, width, height), in
    // whole numbers cut toward zero.
    static void toPictureRect(const QRect& rect, const QRect& area, int* pX, int* pY, int* pWidth, int* pHeight);
};
