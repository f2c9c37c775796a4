#pragma once

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// Index of a named skin colour, named after its skin name without the "#". 1, 6, 7 and 8 are never
// filled.
enum SkinColor {
    StaticText = 0,
    ButtonText = 2,
    Border = 3,
    DarkBorder = 4,
    TitleTextColor = 5,
    TitleBackBegin = 9,
    TitleBackEnd = 10,
    MainTitleBackBegin = 11,
    MainTitleBackEnd = 12,
    PlayBackTimeBack = 13,
    RecordPanWeekDaytTimeBack = 14,
    RecordMannal = 15,
    RecordRegular = 16,
    RecordMotion = 17,
    RecordIOAlarm = 18,
    RecordKey = 19,
    RecordCustom = 20,
    LoginTitleBackBegin = 21,
    LoginTitleBackEnd = 22,
    LoginTitlePartBack = 23,
    LoginBack = 24,
    VideoWidgetSelected = 25,
    VideoWidgetUnSelected = 26,
    WizardBack = 27,
    MainBack = 28,
    BoxDialogTitleBackBegin = 29,
    BoxDialogTitleBackEnd = 30,
    BoxDialogTitlePartBack = 31,
    BoxDialogBack = 32,
    BoxDialogTitleText = 33,
    MessageBoxBack = 34,
    TVWallSceneBack = 35,
    MotionDetectAreaBack = 36,
    FancyMessageBoxTitleTextColor = 37,
    FancyMessageBoxTitleBackBegin = 38,
    FancyMessageBoxTitleBackEnd = 39
};

// The look of the client: the named colours of the current skin ("skin.xml" of the theme folder),
// the colour table that painted widgets ask for, the folder of the pictures and the style sheet,
// and the substitution of the skin's names into the sheet. Static store; GUI thread only.
class CStyleManager
{
public:
    CStyleManager() = delete;

    // Reads the current theme's skin file and sets the skin folder: "skin/default" plus the suffix of
    // the zoom step when that scaled set exists. Maps are never cleared: a name that an earlier load
    // stored keeps its value.
    static void loadStyles();
    static QColor color(int index);
    static QColor titleTextColor();
    static QString styleDir();
    // Replaces each skin colour name in the sheet by its value (each name as a whole: a name is never
    // taken for the beginning of a longer one), then "@skinpath" by the skin folder.
    static void transStyles(QString& sheet);
    // Sets color from "#rrggbb" or "rgb(r,g,b)"; anything else leaves it untouched. A component out
    // of 0 to 255 makes it invalid.
    static void parseRGB(QString text, QColor& color);
    // The colour the skin gives a name outside the colour table (for example "#LinkText"); the
    // fallback when the skin gives it none, or no colour.
    static QColor namedColor(const QString& name, const QColor& fallback = QColor());
    // The sheet "/style.ss" of the skin folder, read as UTF-8 and passed through transStyles; start-up
    // applies it to the application.
    static QString styleSheet();
    // Paints an icon with a blurred drop shadow, through the pixmap cache.
    static void drawIconWithShadow(const QIcon& icon, const QRect& rect, QPainter* painter, QIcon::Mode mode,
                                   int radius, const QColor& shadowColor, const QPoint& offset);

    static QMap<QString, QString> m_styleMap;
    static QMap<int, QColor> m_colorMap;
    static QColor m_baseColor;
    static QString _styleDir;
};
