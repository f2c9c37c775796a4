#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLineEdit;
struct tagTavu_PlateDetectCfg;

// What the plate dialogs share about the plate detection record: the picture coordinates of 0 to
// 8192 per axis and the plate width limits.
class CPlateGeometry
{
public:
    static constexpr int kSpace = 8192;
    static constexpr int kMinWidth = 50;
    static constexpr int kMaxWidth = 250;

    // A shown pixel as a record value: pixel x 8192 divided by the shown size, truncated; 0 for a
    // picture without size.
    static int toRecord(int nPixel, int nShownSize);
    // A record value as a shown pixel: value x shown size / 8192, truncated.
    static int toPixel(int nValue, int nShownSize);

    // The rectangle between two points of a picture of that size, put in order and kept inside the
    // picture, as record values (x, y, width, height).
    static QRect areaOf(QPoint a, QPoint b, int nWidth, int nHeight);

    // How the two width limits must stand to each other: equal limits pass or are refused.
    enum WidthOrder { EqualWidthsPass, MinBelowMax };
    // The width limits of two edits: both whole numbers, each within 50 to 250, the smallest not
    // above the largest (below it with MinBelowMax). False when they are not.
    static bool readWidths(const QLineEdit* pMax, const QLineEdit* pMin, int* pMaxWidth, int* pMinWidth,
                           WidthOrder order);
    static QString widthRefusal();
};
