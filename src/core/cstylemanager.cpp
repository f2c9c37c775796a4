/*
 * Reads the colour names and values of the chosen skin, answers colour look-ups by index or by
 * name, fills the placeholders of the style sheet and paints icons over a blurred shadow.
 * loadStyles fills the static maps and the folder that the look-ups and styleSheet read, so it has
 * to run before them; until then an index gives the base colour and a name gives the caller's
 * fallback. Colour texts from the skin go through parseRGB, while transStyles pastes them into the
 * sheet unparsed. The icon painting uses none of this state, only Qt's pixmap cache.
 */
#include "core/cstylemanager.h"

#include "core/cappfolder.h"
#include "core/cmainini.h"
#include "core/cxmlfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QVector>

// Raw value text by name, as read from the skin. The map's key order is also the replacement order
// in transStyles.
QMap<QString, QString> CStyleManager::m_styleMap;
// May hold invalid colours; color() turns those into the base colour.
QMap<int, QColor> CStyleManager::m_colorMap;
QColor CStyleManager::m_baseColor(0, 0, 128);
QString CStyleManager::_styleDir;

namespace {

// The colour table in the order in which it is filled: a missing or unreadable entry takes the
// colour of the entry before it.
const struct {
    int index;
    // Looked up in m_styleMap with the leading '#', so the skin's name attribute has to carry it
    // too.
    const char* name;
} kSkinColors[] = {
    {StaticText, "#StaticText"},
    {ButtonText, "#ButtonText"},
    {TitleBackBegin, "#TitleBackBegin"},
    {TitleBackEnd, "#TitleBackEnd"},
    {MainTitleBackBegin, "#MainTitleBackBegin"},
    {MainTitleBackEnd, "#MainTitleBackEnd"},
    {LoginBack, "#LoginBack"},
    {VideoWidgetSelected, "#VideoWidgetSelected"},
    {VideoWidgetUnSelected, "#VideoWidgetUnSelected"},
    {Border, "#Border"},
    {DarkBorder, "#DarkBorder"},
    {TitleTextColor, "#TitleTextColor"},
    {RecordMannal, "#RecordMannal"},
    {RecordKey, "#RecordKey"},
    {RecordCustom, "#RecordCustom"},
    {RecordRegular, "#RecordRegular"},
    {RecordMotion, "#RecordMotion"},
    {RecordIOAlarm, "#RecordIOAlarm"},
    {LoginTitleBackBegin, "#LoginTitleBackBegin"},
    {LoginTitleBackEnd, "#LoginTitleBackEnd"},
    {LoginTitlePartBack, "#LoginTitlePartBack"},
    {RecordPanWeekDaytTimeBack, "#RecordPanWeekDaytTimeBack"},
    {WizardBack, "#WizardBack"},
    {MainBack, "#MainBack"},
    {BoxDialogTitleBackBegin, "#BoxDialogTitleBackBegin"},
    {BoxDialogTitleBackEnd, "#BoxDialogTitleBackEnd"},
    {BoxDialogTitlePartBack, "#BoxDialogTitlePartBack"},
    {BoxDialogBack, "#BoxDialogBack"},
    {BoxDialogTitleText, "#BoxDialogTitleText"},
    {MessageBoxBack, "#MessageBoxBack"},
    {TVWallSceneBack, "#TVWallSceneBack"},
    {PlayBackTimeBack, "#PlayBackTimeBack"},
    {MotionDetectAreaBack, "#MotionDetectAreaBack"},
    {FancyMessageBoxTitleTextColor, "#FancyMessageBoxTitleTextColor"},
    {FancyMessageBoxTitleBackBegin, "#FancyMessageBoxTitleBackBegin"},
    {FancyMessageBoxTitleBackEnd, "#FancyMessageBoxTitleBackEnd"},
};

// Alpha-only box blur of a premultiplied image, horizontally then vertically.
void blurAlpha(QImage& image, int radius)
{
    // Works in place on 32-bit pixels and leaves only alpha: the colour channels become 0, which
    // is valid premultiplied data for any alpha.
    if (radius <= 0)
        return;
    const int w = image.width();
    const int h = image.height();
    // A copy of the row or column being blurred. The window still needs original values at
    // positions that have already been overwritten.
    QVector<int> line(qMax(w, h));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            for (int i = 0; i < inner; ++i) {
                const int x = horizontal ? i : o;
                const int y = horizontal ? o : i;
                line[i] = qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
            }
            // The window for position 0 reaches from -radius to radius, and whatever lies outside
            // the image counts as 0.
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < inner) ? line[i] : 0;
            for (int i = 0; i < inner; ++i) {
                const int x = horizontal ? i : o;
                const int y = horizontal ? o : i;
                // The divisor stays the full window width at the borders too, so edges fade out.
                // With radius 1, the alphas 0, 255, 0 become 85, 85, 85.
                const int a = sum / (2 * radius + 1);
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgba(0, 0, 0, a);
                // Slides the window by one: the value entering on the right is added and the one
                // leaving on the left is dropped, so the cost per pixel does not depend on the
                // radius.
                const int addAt = i + radius + 1;
                const int dropAt = i - radius;
                sum += (addAt < inner ? line[addAt] : 0) - (dropAt >= 0 ? line[dropAt] : 0);
            }
        }
    };
    pass(true);
    pass(false);
}

} // namespace

void CStyleManager::loadStyles()
{
    // The name becomes part of a path, so one that is not a plain folder name is replaced by
    // "default".
    QString theme = CMainIni::currentThemeName();
    if (!CMainIni::isPlainFolderName(theme))
        theme = QStringLiteral("default");
    const QString appDir = CAppFolder::path();
    // Stays in force only when skin.xml cannot be loaded; otherwise the folder is set again below.
    _styleDir = appDir + QStringLiteral("/skin/") + theme;

    // A skin file holds a few dozen colours.
    CXmlFile xml(1024 * 1024);
    const QString path = _styleDir + QStringLiteral("/skin.xml");
    if (!xml.load(path))
        return;

    QString suffix;
    switch (CMainIni::GetZoomMultiple()) {
    case 1: suffix = QStringLiteral("_1.25"); break;
    case 2: suffix = QStringLiteral("_1.5"); break;
    case 3: suffix = QStringLiteral("_1.75"); break;
    case 4: suffix = QStringLiteral("_2.0"); break;
    default: break;
    }
    // The scaled picture set of the zoom step; without one the pictures of the default skin serve
    // at every step rather than none at all.
    if (!suffix.isEmpty() && !QFileInfo(appDir + QStringLiteral("/skin/default") + suffix).isDir())
        suffix.clear();
    // The theme decides the colours only; pictures and style.ss come from the default skin. Zoom
    // step 2 gives "skin/default_1.5" if that folder exists, else "skin/default".
    _styleDir = QStringLiteral("%1/skin/%2%3").arg(appDir, QStringLiteral("default"), suffix);

    const tinyxml2::XMLElement* root = xml.rootElement();
    if (!root)
        return;
    // The colour list is accepted inside the root element or beside it at the top level.
    const tinyxml2::XMLElement* list = root->FirstChildElement("Color");
    if (!list)
        list = root->NextSiblingElement("Color");
    if (!list)
        return;

    // The tag of an entry does not matter, only its two attributes. When a name occurs twice, the
    // later value wins.
    for (const tinyxml2::XMLElement* e = list->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        const char* value = e->Attribute("value");
        if (!name || !value)
            continue;
        m_styleMap.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    }

    // Carried from entry to entry, because parseRGB leaves it alone when the text is missing or
    // unreadable. It starts invalid, so entries before the first readable one end up as the base
    // colour.
    QColor working;
    for (const auto& entry : kSkinColors) {
        parseRGB(m_styleMap.value(QLatin1String(entry.name)), working);
        m_colorMap.insert(entry.index, working);
    }
}

QColor CStyleManager::color(int index)
{
    auto it = m_colorMap.constFind(index);
    if (it != m_colorMap.constEnd() && it->isValid())
        return *it;
    return m_baseColor;
}

QColor CStyleManager::titleTextColor()
{
    return color(TitleTextColor);
}

QString CStyleManager::styleDir()
{
    return _styleDir;
}

void CStyleManager::transStyles(QString& sheet)
{
    // Names in ascending order, each replaced wherever it stands: a name that begins a longer one
    // is replaced first.
    for (auto it = m_styleMap.constBegin(); it != m_styleMap.constEnd(); ++it) {
        // An empty name would match at every position of the sheet.
        if (!it.key().isEmpty())
            sheet.replace(it.key(), it.value(), Qt::CaseSensitive);
    }
    // Done last, so that an @skinpath brought in by a replaced value is resolved as well.
    sheet.replace(QStringLiteral("@skinpath"), _styleDir);
}

// Has three outcomes: a parsed colour, an untouched one when the text is empty or of neither form,
// and an invalid one when an rgb() component is out of range. Callers preset the colour to what
// they want kept.
void CStyleManager::parseRGB(QString text, QColor& color)
{
    if (text.isEmpty())
        return;
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('#')) && text.size() == 7) {
        // Each pair is two hexadecimal digits; anything else in it (a sign, a blank, a "0x") makes
        // that component 0, so a pair always reads 0 to 255.
        auto digit = [](QChar c) {
            const ushort u = c.unicode();
            if (u >= '0' && u <= '9')
                return u - '0';
            if (u >= 'a' && u <= 'f')
                return u - 'a' + 10;
            if (u >= 'A' && u <= 'F')
                return u - 'A' + 10;
            return -1;
        };
        int rgb[3];
        // "#1G20FF" gives 0, 32, 255: the first pair holds a character that is no hexadecimal
        // digit.
        for (int k = 0; k < 3; ++k) {
            const int high = digit(text.at(1 + 2 * k));
            const int low = digit(text.at(2 + 2 * k));
            rgb[k] = high < 0 || low < 0 ? 0 : high * 16 + low;
        }
        color = QColor(rgb[0], rgb[1], rgb[2]);
        return;
    }
    if (text.left(3).toLower() == QLatin1String("rgb")) {
        QString body = text;
        body.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        // Empty parts are kept so that "rgb(1,,3)" still has three components; the empty one fails
        // to convert and becomes 0.
        const QStringList parts = body.mid(3).split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return;
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
            bool ok = false;
            rgb[k] = parts.at(k).trimmed().toInt(&ok, 10);
            if (!ok)
                rgb[k] = 0;
            // Unlike an unreadable number, one out of range spoils the whole colour:
            // "rgb(300,0,0)" gives an invalid QColor.
            if (rgb[k] < 0 || rgb[k] > 255) {
                color = QColor();
                return;
            }
        }
        color = QColor(rgb[0], rgb[1], rgb[2]);
    }
}

QColor CStyleManager::namedColor(const QString& name, const QColor& fallback)
{
    QColor colour = fallback;
    parseRGB(m_styleMap.value(name), colour);
    // The check catches an out-of-range rgb() value; a missing name has already left the fallback
    // in place.
    return colour.isValid() ? colour : fallback;
}

// Reads the file anew on each call and gives an empty sheet when it cannot be opened.
QString CStyleManager::styleSheet()
{
    QString sheet;
    QFile file(styleDir() + QStringLiteral("/style.ss"));
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    transStyles(sheet);
    return sheet;
}

void CStyleManager::drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter, QIcon::Mode mode,
                                       int radius, const QColor& shadowColor, const QPoint& offset)
{
    if (!painter || rect.isEmpty())
        return;
    radius = qMax(0, radius);
    const QString key = QStringLiteral("icon %0 %1 %2").arg(icon.cacheKey()).arg(int(mode)).arg(rect.height());
    QPixmap cache;
    if (!QPixmapCache::find(key, &cache)) {
        QPixmap px = icon.pixmap(rect.size());
        // The margin of one radius on each side gives the blur room to spread beyond the icon's
        // edge.
        cache = QPixmap(px.width() + 2 * radius, px.height() + 2 * radius);
        cache.fill(Qt::transparent);

        if (mode == QIcon::Disabled) {
            // Unpremultiplied, so the grey is computed from the true colours and alpha can be
            // carried over unchanged.
            QImage im = px.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < im.height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(im.scanLine(y));
                for (int x = 0; x < im.width(); ++x) {
                    const QRgb p = line[x];
                    // The weights add up to 32, so the result stays within 0 to 255; pure green
                    // gives 255 * 16 / 32 = 127.
                    const int g = (qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32;
                    line[x] = qRgba(g, g, g, qAlpha(p));
                }
            }
            px = QPixmap::fromImage(im);
        }

        QImage shadow(px.width() + 2 * radius, px.height() + 2 * radius + 1, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter p(&shadow);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawPixmap(radius, radius, px);
        }
        blurAlpha(shadow, radius);
        {
            QPainter p(&shadow);
            // SourceIn keeps the blurred alpha as a mask and replaces the black with the shadow
            // colour. Each fill multiplies by that colour's alpha, so a half-transparent colour
            // takes a mask of 200 to about 100, then about 50; an opaque one leaves it at 200.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(shadow.rect(), shadowColor);
            p.fillRect(shadow.rect(), shadowColor);
        }
        {
            QPainter p(&cache);
            p.drawImage(cache.rect(), shadow);
            // The offset moves the icon, not the shadow.
            p.drawPixmap(QPoint(radius, radius) + offset, px);
        }
        QPixmapCache::insert(key, cache);
    }
    // The margins are scaled into the rectangle too, so the icon comes out smaller than it: a
    // 32-pixel icon with radius 4 makes a 40-pixel pixmap, and in a 32-pixel rectangle the icon
    // covers about 26.
    painter->drawPixmap(rect, cache);
}
