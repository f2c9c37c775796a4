#pragma once

#include "TavuClient.h"

// The polygon a rule dialog offers for a chosen number of points: n vertices on a circle of 150
// pixels (times the GUI scale) around the centre of a picture shown W x H pixels large, stored in
// picture coordinates. The start angle turns the polygon so that its first edge lies on top
// (perimeter areas) or on the left (object regions).
class CRegulationPolygon
{
public:
    enum { PerimeterStart = 270, ObjectStart = 180 };

    CRegulationPolygon() = delete;

    // Writes n vertices (n cut to 0..8) and zeros after them; *pCount becomes n.
    static void regular(int n, int nStartBase, int nWidth, int nHeight, tagTavu_PicPoint (&points)[8], int* pCount);
    static int clampCount(int nCount) { return nCount < 0 ? 0 : (nCount > 8 ? 8 : nCount); }
};
