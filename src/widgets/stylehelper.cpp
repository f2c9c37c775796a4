/*
 * Supplies the colours and painting routines for a themed interface. One base colour, set through
 * setBaseColor and shared by all callers as static state, yields the highlight, shadow and border
 * colours, and the gradient painters mix their shades from these. Gradients, arrows and shadowed
 * icons are rendered once into a pixmap, kept in Qt's application-wide pixmap cache under a text
 * key, and copied from there on later calls. The frame and tint routines work directly on the
 * image they are given.
 */
#include "widgets/stylehelper.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>

// Qt's own image blur, exported by the widgets library.
QT_BEGIN_NAMESPACE
Q_DECL_IMPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);
QT_END_NAMESPACE

namespace Utils {

// The first is the toned-down colour used for painting, the second the colour exactly as it was
// requested. Both are invalid colours until setBaseColor runs.
QColor StyleHelper::m_baseColor;
QColor StyleHelper::m_requestedBaseColor;

namespace {

// 255 above 255, otherwise the value truncated, and 0 when that is negative.
int clamp(float x)
{
    // The upper limit is tested on the float, because converting one too large for int is
    // undefined.
    const int value = x > 255 ? 255 : int(x);
    return value < 0 ? 0 : value;
}

void paintVertical(QPainter* p, const QRect& spanRect, const QRect& rect, bool lightColored)
{
    const QColor highlight = StyleHelper::highlightColor(lightColored);
    const QColor shadow = StyleHelper::shadowColor(lightColored);
    // The gradient runs from right to left across the span, so the highlight is at the right edge
    // and the shadow at the left.
    QLinearGradient grad(spanRect.topRight(), spanRect.topLeft());
    grad.setColorAt(0, highlight.lighter(117));
    grad.setColorAt(1, shadow.darker(109));
    p->fillRect(rect, grad);

    // A faint light line one pixel inside the right edge and a dark one on the left edge give the
    // panel a bevel.
    p->setPen(QColor(255, 255, 255, 80));
    p->drawLine(rect.topRight() - QPoint(1, 0), rect.bottomRight() - QPoint(1, 0));
    p->setPen(QColor(0, 0, 0, 90));
    p->drawLine(rect.topLeft(), rect.bottomLeft());
}

void paintHorizontal(QPainter* p, const QRect& spanRect, const QRect& rect, bool lightColored)
{
    // The light variant uses fixed greys and depends neither on the base colour nor on the span.
    if (lightColored) {
        QLinearGradient grad(rect.topLeft(), rect.bottomLeft());
        grad.setColorAt(0, QColor(0xf0, 0xf0, 0xf0));
        grad.setColorAt(1, QColor(0xcf, 0xcf, 0xcf));
        p->fillRect(rect, grad);
        return;
    }
    const QColor base = StyleHelper::baseColor(lightColored);
    const QColor highlight = StyleHelper::highlightColor(lightColored);
    const QColor shadow = StyleHelper::shadowColor(lightColored);
    QLinearGradient grad(rect.topLeft(), rect.bottomLeft());
    grad.setColorAt(0, highlight.lighter(120));
    if (rect.height() == StyleHelper::navigationWidgetHeight()) {
        // Two stops this close make a sharp step instead of a blend. At the height of 24 it falls
        // about 9.6 pixels from the top.
        grad.setColorAt(0.4, highlight);
        grad.setColorAt(0.401, base);
    }
    grad.setColorAt(1, shadow);
    p->fillRect(rect, grad);

    // A second, translucent layer runs sideways over the span: dark at both ends and brightest at
    // 70 percent of the width.
    QLinearGradient shadowGradient(spanRect.topLeft(), spanRect.topRight());
    shadowGradient.setColorAt(0, QColor(0, 0, 0, 30));
    QColor lighterHighlight = highlight.lighter(130);
    lighterHighlight.setAlpha(100);
    shadowGradient.setColorAt(0.7, lighterHighlight);
    shadowGradient.setColorAt(1, QColor(0, 0, 0, 40));
    p->fillRect(rect, shadowGradient);
}

void paintMenu(QPainter* p, const QRect& spanRect, const QRect& rect)
{
    // A quarter base colour and three quarters near-white: a red of 100 becomes 25 + 183 = 208.
    const QColor menuColor = StyleHelper::mergedColors(StyleHelper::baseColor(false), QColor(244, 244, 244), 25);
    QLinearGradient grad(spanRect.topLeft(), spanRect.bottomLeft());
    grad.setColorAt(0, menuColor.lighter(112));
    grad.setColorAt(1, menuColor);
    p->fillRect(rect, grad);
}

// Paints through the pixmap cache under key: the picture has the clip's size and is drawn at its corner.
template <typename Paint>
void cachedGradient(QPainter* painter, const QString& key, const QRect& clipRect, Paint paint)
{
    if (!StyleHelper::usePixmapCache()) {
        paint(painter, clipRect);
        return;
    }
    // The cache may drop an entry at any time, so a miss is normal and the picture is painted
    // again. The key must therefore name whatever the picture depends on.
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(clipRect.size());
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        // The pixmap has its own coordinates, so the clip's size is kept but its corner moves to
        // the origin.
        paint(&p, QRect(0, 0, clipRect.width(), clipRect.height()));
        // Painting has to end before the pixmap is handed to the cache.
        p.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(clipRect.topLeft(), pixmap);
}

} // namespace

qreal StyleHelper::sidebarFontSize()
{
    return 10;
}

// paintHorizontal compares against this height to decide whether a bar gets the sharp step.
int StyleHelper::navigationWidgetHeight()
{
    return 24;
}

bool StyleHelper::usePixmapCache()
{
    return true;
}

QColor StyleHelper::panelTextColor(bool light)
{
    return light ? Qt::black : Qt::white;
}

QPalette StyleHelper::sidebarFontPalette(const QPalette& original)
{
    // The disabled colours stay as in the original. Inactive text gets half the brightness, so
    // white turns into a mid grey.
    QPalette palette = original;
    const QColor text = panelTextColor(false);
    palette.setBrush(QPalette::Active, QPalette::Text, text);
    palette.setBrush(QPalette::Active, QPalette::WindowText, text);
    palette.setBrush(QPalette::Inactive, QPalette::Text, text.darker(200));
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, text.darker(200));
    return palette;
}

QColor StyleHelper::baseColor(bool light)
{
    // lighter(230) multiplies the brightness by 2.3, so 100 becomes 230. Where that passes the
    // maximum, Qt lowers the saturation instead, and the colour moves towards white.
    return light ? m_baseColor.lighter(230) : m_baseColor;
}

QColor StyleHelper::requestedBaseColor()
{
    return m_requestedBaseColor;
}

QColor StyleHelper::highlightColor(bool light)
{
    QColor result = baseColor(light);
    const double factor = light ? 1.06 : 1.16;
    // Clamping matters because setHsv does not accept components above 255. In the dark variant a
    // brightness of 100 becomes 116, while 230 would give 266 and is held at 255.
    result.setHsv(result.hue(), clamp(float(double(result.saturation()))), clamp(float(result.value() * factor)));
    return result;
}

QColor StyleHelper::shadowColor(bool light)
{
    QColor result = baseColor(light);
    // Slightly more saturated and darker: a saturation of 240 would reach 264 and is held at 255,
    // and a brightness of 100 drops to 70.
    result.setHsv(result.hue(), clamp(float(result.saturation() * 1.1)), clamp(float(result.value() * 0.7)));
    return result;
}

QColor StyleHelper::borderColor(bool light)
{
    QColor result = baseColor(light);
    // Halving cannot leave the valid range, so no clamp is needed.
    result.setHsv(result.hue(), result.saturation(), result.value() / 2);
    return result;
}

void StyleHelper::setBaseColor(const QColor& color)
{
    m_requestedBaseColor = color;
    // The brightness is squeezed into 64 to 149, so neither black nor white is used as it comes:
    // saturation 100 and brightness 200 become 70 and 130.
    const QColor newColor = QColor::fromHsv(color.hue(), int(color.saturation() * 0.7), color.value() / 3 + 64);
    // Different requests can end in the same colour, because the division drops the remainder.
    // Windows are repainted only when the result really changes.
    if (newColor.isValid() && newColor != m_baseColor) {
        m_baseColor = newColor;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            window->update();
    }
}

QColor StyleHelper::mergedColors(const QColor& a, const QColor& b, int factor)
{
    // factor is the share of a in percent and should lie between 0 and 100. Both shares are
    // truncated separately, so mixing 255 with 255 at 25 gives 63 + 191 = 254. The alpha of a is
    // kept.
    const int rest = 100 - factor;
    QColor result = a;
    result.setRed(a.red() * factor / 100 + b.red() * rest / 100);
    result.setGreen(a.green() * factor / 100 + b.green() * rest / 100);
    result.setBlue(a.blue() * factor / 100 + b.blue() * rest / 100);
    return result;
}

void StyleHelper::verticalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect, bool light)
{
    // The colour is part of the key, so after a change of base colour a new picture is painted and
    // the old one is no longer found.
    const QString key = QString::asprintf("mh_vertical %d %d %d %d %d", spanRect.width(), spanRect.height(),
                                          clipRect.width(), clipRect.height(), int(baseColor(light).rgb()));
    cachedGradient(painter, key, clipRect,
                   [&](QPainter* p, const QRect& r) { paintVertical(p, spanRect, r, light); });
}

void StyleHelper::horizontalGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect, bool light)
{
    // The span's x is in the key because the sideways layer is laid out from the span's corners:
    // spans of equal size at different places give different pictures.
    const QString key =
        QString::asprintf("mh_horizontal %d %d %d %d %d %d", spanRect.width(), spanRect.height(), clipRect.width(),
                          clipRect.height(), int(baseColor(light).rgb()), spanRect.x());
    cachedGradient(painter, key, clipRect,
                   [&](QPainter* p, const QRect& r) { paintHorizontal(p, spanRect, r, light); });
}

void StyleHelper::menuGradient(QPainter* painter, const QRect& spanRect, const QRect& clipRect)
{
    // Menus have no light variant, so the key uses the dark base colour that paintMenu mixes from.
    const QString key = QString::asprintf("mh_menu %d %d %d %d %d", spanRect.width(), spanRect.height(),
                                          clipRect.width(), clipRect.height(), int(baseColor(false).rgb()));
    cachedGradient(painter, key, clipRect, [&](QPainter* p, const QRect& r) { paintMenu(p, spanRect, r); });
}

void StyleHelper::drawArrow(QStyle::PrimitiveElement element, QPainter* painter, const QStyleOption* option)
{
    const QRect r = option->rect;
    // Too small for a triangle, so nothing is drawn.
    if (r.width() <= 1 || r.height() <= 1)
        return;
    const int size = qMin(r.height(), r.width());
    // State and palette belong in the key, since a pressed arrow is shifted and a disabled one
    // takes its colour from the palette.
    const QString key = QString::asprintf("arrow-%s-%d-%d-%d-%lld", "$qt_ia", uint(option->state), int(element),
                                          size, option->palette.cacheKey());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const int border = size / 5;
        // The square side is rounded down to an even number, so that h is its exact middle: a size
        // of 15 gives 14 and 7.
        const int square = 2 * (size / 2);
        QImage image(square, square, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Half a pixel moves whole coordinates to pixel centres, which keeps antialiased edges
        // crisp.
        p.translate(0.5, 0.5);

        const int h = square / 2;
        QPolygon triangle;
        switch (element) {
        // For size 16, border is 3 and h is 8, so the down arrow has the corners (3, 8), (8, 13)
        // and (13, 8).
        case QStyle::PE_IndicatorArrowDown:
            triangle << QPoint(border, h) << QPoint(h, square - border) << QPoint(square - border, h);
            break;
        case QStyle::PE_IndicatorArrowLeft:
            triangle << QPoint(border, h) << QPoint(h, border) << QPoint(h, square - border);
            break;
        case QStyle::PE_IndicatorArrowRight:
            triangle << QPoint(square - border, h) << QPoint(h, border) << QPoint(h, square - border);
            break;
        case QStyle::PE_IndicatorArrowUp:
            triangle << QPoint(border, h) << QPoint(h, border) << QPoint(square - border, h);
            break;
        // Other elements leave the triangle empty, and a transparent picture is cached and drawn.
        default:
            break;
        }

        int bx = 0;
        int by = 0;
        if (option->state & QStyle::State_Sunken) {
            bx = QApplication::style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal);
            by = QApplication::style()->pixelMetric(QStyle::PM_ButtonShiftVertical);
        }
        const QRect bounds = triangle.boundingRect();
        // Each triangle fills only one half of the square, so it is moved to the middle. The down
        // arrow of size 16 has its centre at (8, 10) and moves by (-1, -3), plus the style's shift
        // when pressed.
        p.translate(h - bounds.center().x() - 1 + bx, h - bounds.center().y() - 1 + by);

        if (!(option->state & QStyle::State_Enabled)) {
            const QColor mid = option->palette.mid().color();
            p.setPen(mid);
            p.setBrush(mid);
            p.drawPolygon(triangle);
        } else {
            // The dark copy goes first and one pixel lower, so it shows as a shadow under the
            // light arrow; the second translate undoes the shift.
            p.translate(0, 1);
            p.setPen(QColor(0, 0, 0, 100));
            p.setBrush(QColor(0, 0, 0, 100));
            p.drawPolygon(triangle);
            p.translate(0, -1);
            p.setPen(QColor(255, 255, 255, 210));
            p.setBrush(QColor(255, 255, 255, 210));
            p.drawPolygon(triangle);
        }
        p.end();
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    // Centres the picture in a rectangle that is not square: 20 x 16 gives size 16 and an offset
    // of 2 from the left.
    painter->drawPixmap(r.x() + (r.width() - size) / 2, r.y() + (r.height() - size) / 2, pixmap);
}

void StyleHelper::drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter, QIcon::Mode mode,
                                     int radius, const QColor& color, const QPoint& offset)
{
    const QString key =
        QStringLiteral("icon %0 %1 %2").arg(icon.cacheKey()).arg(int(mode)).arg(rect.height());
    QPixmap cache;
    if (!QPixmapCache::find(key, &cache)) {
        QPixmap px = icon.pixmap(rect.size());
        // The picture has radius extra pixels on each side, so the blur has room to spread beyond
        // the icon.
        cache = QPixmap(px.size() + QSize(radius * 2, radius * 2));
        cache.fill(Qt::transparent);

        if (mode == QIcon::Disabled) {
            // The icon was fetched in its normal look, so the disabled one is made here. ARGB32
            // lets each pixel be read as a QRgb with plain alpha, which is kept so that the
            // outline stays the same.
            QImage im = px.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < im.height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(im.scanLine(y));
                for (int x = 0; x < im.width(); ++x) {
                    const int gray = qGray(line[x]);
                    line[x] = qRgba(gray, gray, gray, qAlpha(line[x]));
                }
            }
            px = QPixmap::fromImage(im);
        }

        QImage shadow(px.size() + QSize(radius * 2, radius * 2 + 1), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter source(&shadow);
        // Source mode copies the icon's pixels with their alpha instead of blending them.
        source.setCompositionMode(QPainter::CompositionMode_Source);
        source.drawPixmap(QPoint(radius, radius), px);
        source.end();

        // The blur is painted into a second image, which then replaces the unblurred one.
        QImage blurred(shadow.size(), QImage::Format_ARGB32_Premultiplied);
        blurred.fill(Qt::transparent);
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, shadow, radius, false, true);
        blurPainter.end();
        shadow = blurred;

        QPainter tint(&shadow);
        // SourceIn replaces the colour but scales its alpha by what is already there, so the
        // blurred shape survives. The second fill multiplies by the colour's alpha again: at half
        // opacity a solid pixel ends at a quarter, and an opaque colour is unaffected.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shadow.rect(), color);
        tint.fillRect(shadow.rect(), color);
        tint.end();

        QPainter cachePainter(&cache);
        cachePainter.drawImage(cache.rect(), shadow);
        // Drawn after the shadow, so the icon lies on top of it, displaced by offset.
        cachePainter.drawPixmap(QPoint(radius, radius) + offset, px);
        cachePainter.end();
        QPixmapCache::insert(key, cache);
    }
    QRect target(QPoint(0, 0), cache.size() / cache.devicePixelRatioF());
    target.moveCenter(rect.center());
    // Taking the offset away again centres the icon rather than its shadow. In a rectangle 32 wide
    // at 0, an icon of 16 with radius 3 makes a picture 22 wide placed at 5 less the offset, so
    // the icon itself starts at 8 for any offset.
    painter->drawPixmap(target.topLeft() - offset, cache);
}

void StyleHelper::drawCornerImage(const QImage& image, QPainter* painter, QRect rect, int left, int top, int right,
                                  int bottom)
{
    // Cuts the image into up to nine parts: corners keep their size, edges stretch in one
    // direction and the centre in both. With a 20 x 20 image, borders of 5 and a 100 x 40 target,
    // the 10 x 10 centre is stretched to 90 x 30. Opposite borders together must fit within both
    // the image and the target. A border of 0 leaves out its edge and corners.
    const QSize size = image.size();
    const int X = rect.x(), Y = rect.y(), W = rect.width(), H = rect.height();
    const int w = size.width(), h = size.height();
    if (top > 0) {
        painter->drawImage(QRect(X + left, Y, W - right - left, top), image, QRect(left, 0, w - right - left, top));
        if (left > 0)
            painter->drawImage(QRect(X, Y, left, top), image, QRect(0, 0, left, top));
        if (right > 0)
            painter->drawImage(QRect(X + W - right, Y, right, top), image, QRect(w - right, 0, right, top));
    }
    if (left > 0)
        painter->drawImage(QRect(X, Y + top, left, H - top - bottom), image, QRect(0, top, left, h - bottom - top));
    painter->drawImage(QRect(X + left, Y + top, W - right - left, H - bottom - top), image,
                       QRect(left, top, w - right - left, h - bottom - top));
    if (right > 0)
        painter->drawImage(QRect(X + W - right, Y + top, right, H - top - bottom), image,
                           QRect(w - right, top, right, h - bottom - top));
    if (bottom > 0) {
        painter->drawImage(QRect(X + left, Y + H - bottom, W - right - left, bottom), image,
                           QRect(left, h - bottom, w - right - left, bottom));
        if (left > 0)
            painter->drawImage(QRect(X, Y + H - bottom, left, bottom), image, QRect(0, h - bottom, left, bottom));
        if (right > 0)
            painter->drawImage(QRect(X + W - right, Y + H - bottom, right, bottom), image,
                               QRect(w - right, h - bottom, right, bottom));
    }
}

void StyleHelper::tintImage(QImage& image, const QColor& tint)
{
    // Hue and saturation come from the tint, while each pixel keeps its own lightness and alpha.
    // Black and white therefore stay as they are, and shades in between take on the tint.
    const qreal hue = tint.hslHueF();
    const qreal saturation = tint.hslSaturationF();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Fully transparent pixels have no visible colour to change.
            if (pixel.alpha() == 0)
                continue;
            image.setPixelColor(x, y, QColor::fromHslF(hue, saturation, pixel.lightnessF(), pixel.alphaF()));
        }
    }
}

} // namespace Utils
