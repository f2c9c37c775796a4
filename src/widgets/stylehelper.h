#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QStyle>

class QPainter;
class QStyleOption;

namespace Utils {

// Static painting helpers: colours derived from one base colour, panel and menu gradients painted
// through the application's pixmap cache, an antialiased arrow, an icon with a blurred drop shadow,
// nine-patch drawing and tinting of an image.
class StyleHelper
{
public:
    StyleHelper() = delete;

    static qreal sidebarFontSize();
    static int navigationWidgetHeight();
    static bool usePixmapCache();

    static QColor panelTextColor(bool light = false);
    static QPalette sidebarFontPalette(const QPalette& palette);
    static QColor baseColor(bool light = false);
    static QColor requestedBaseColor();
    static QColor highlightColor(bool light = false);
    static QColor shadowColor(bool light = false);
    static QColor borderColor(bool light = false);
    // Derives the base colour from color; all top-level widgets repaint when it changed.
    static void setBaseColor(const QColor& color);
    // A blend with factor percent of a.
    static QColor mergedColors(const QColor& a, const QColor& b, int factor = 50);

    static void verticalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect, bool light = false);
    static void horizontalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect,
                                   bool light = false);
    static void menuGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect);
    static void drawArrow(QStyle::PrimitiveElement element, QPainter* painter, const QStyleOption* option);
    static void drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter, QIcon::Mode mode,
                                   int radius = 3, const QColor& color = QColor(0, 0, 0, 130),
                                   const QPoint& offset = QPoint(1, -2));
    static void drawCornerImage(const QImage& image, QPainter* painter, QRect rect, int left = 0, int top = 0,
                                int right = 0, int bottom = 0);
    static void tintImage(QImage& image, const QColor& tint);

private:
    static QColor m_baseColor;
    static QColor m_requestedBaseColor;
};

} // namespace Utils
