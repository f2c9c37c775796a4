// Contrast read off what a widget actually painted: the relative luminance and the contrast ratio of
// the web content accessibility guidelines, and, for an area of a grabbed picture, the colour it is
// painted on (the commonest colour there) and its ink (the colours furthest from that, as far as a
// few pixels reach, so that a stray pixel of a smoothed edge does not count).
// Ordinary text needs 4.5 to 1 with what it is written on; arrows and other marks 3 to 1 with their
// field.
#pragma once

#include "testpaths.h"

#include <QColor>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QList>
#include <QPair>

#include <algorithm>
#include <cmath>

namespace KestoTest {

constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3.0;

// The skins the source tree ships: every folder of runtime/files/skin but the scaled picture sets
// (their names hold "_").
inline QStringList shippedSkins()
{
    QStringList skins;
    for (const QString& theme :
         QDir(sourceDir() + QStringLiteral("/runtime/files/skin")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!theme.contains(QLatin1Char('_')))
            skins << theme;
    return skins;
}

inline double relativeLuminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

struct InkOnGround {
    QColor ink;
    QColor ground;
    int inkPixels = 0;
    double ratio = 1.0;
    QString describe() const
    {
        return QStringLiteral("%1 on %2: %3 to 1 (at %4 pixels)")
            .arg(ink.name(), ground.name())
            .arg(ratio, 0, 'f', 2)
            .arg(inkPixels);
    }
};

// What a window shows of a picture grabbed from it: a pixel the window left translucent shows what
// lies behind it, which on an X server without a compositor is black.
inline QColor asShown(const QColor& grabbed)
{
    const double a = grabbed.alphaF();
    return QColor::fromRgbF(grabbed.redF() * a, grabbed.greenF() * a, grabbed.blueF() * a);
}

// The ground and the ink of one area of a picture (the area is cut to the picture): the ratio is
// the one that at least inkPixels pixels of the area reach against the ground, so that a smoothed
// or scaled glyph counts by its core and a stray pixel does not count.
inline InkOnGround inkOnGround(const QImage& picture, const QRect& area, int inkPixels = 3)
{
    const QRect r = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[asShown(picture.pixelColor(x, y)).rgb()];
    InkOnGround found;
    found.inkPixels = inkPixels;
    int groundPixels = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > groundPixels) {
            groundPixels = it.value();
            found.ground = QColor(it.key());
        }
    // Colours from the most contrasting down, until inkPixels pixels are counted.
    QList<QPair<double, QRgb>> byContrast;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        byContrast.append({contrastRatio(QColor(it.key()), found.ground), it.key()});
    std::sort(byContrast.begin(), byContrast.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    found.ink = found.ground;
    int counted = 0;
    for (const auto& entry : qAsConst(byContrast)) {
        counted += counts.value(entry.second);
        found.ratio = entry.first;
        found.ink = QColor(entry.second);
        if (counted >= inkPixels)
            break;
    }
    if (counted < inkPixels)
        found.ratio = 1.0;
    return found;
}

// The same for an area of a widget, in the widget's own coordinates.
inline InkOnGround inkOnGround(QWidget* widget, const QRect& area, int inkPixels = 3)
{
    return inkOnGround(widget->grab().toImage(), area, inkPixels);
}

} // namespace KestoTest
