/*
 * Checks the style helper's colours, cached pictures and image tools, then the fancy tool button,
 * action bar, dialog and selector button. The tests call public methods or send events by hand,
 * and read the outcome from pixels of an in-memory image, from QPixmapCache, from size hints or
 * from style sheet strings. The base colour and the pixmap cache are shared by the whole process,
 * so one slot can affect another: the check for an unset colour has to run before the first
 * setBaseColor, and the cache checks rebuild the exact key the helper uses.
 */
#include "testregistry.h"

#include "widgets/cfancydialog.h"
#include "widgets/cvcenterbutton.h"
#include "widgets/cwindow.h"
#include "widgets/fancyactionbar.h"
#include "widgets/fancytoolbutton.h"
#include "widgets/stylehelper.h"

#include <QAction>
#include <QBitmap>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <memory>

using Utils::StyleHelper;

// Qt Test runs the private slots in the order they are declared, and a slot with a twin ending in
// _data runs once for each row of that twin's table. New slots that set a base colour therefore
// belong below the first one.
class TestFancyWidgets : public QObject
{
    Q_OBJECT

private slots:
    // First, before anything sets a base colour.
    void baseColourInvalidUntilSet()
    {
        // An unset colour is reported as an invalid QColor, not as some default, so callers can
        // tell the two apart with isValid().
        QVERIFY(!StyleHelper::baseColor().isValid());
        QVERIFY(!StyleHelper::requestedBaseColor().isValid());
    }

    // Fixes the derivation in numbers. The requested value 201 gives a base value of 201 / 3 + 64
    // = 131, and from that come border 65, highlight int(151.96) = 151 and shadow int(91.7) = 91.
    // Fractions are cut off, not rounded. The hue is kept and the saturation falls to 70%.
    void baseColourDerivation()
    {
        StyleHelper::setBaseColor(QColor(201, 40, 40));
        const QColor requested(201, 40, 40);
        QCOMPARE(StyleHelper::requestedBaseColor(), requested);
        const QColor base = StyleHelper::baseColor();
        QCOMPARE(base, QColor::fromHsv(requested.hue(), int(requested.saturation() * 0.7), requested.value() / 3 + 64));
        QCOMPARE(StyleHelper::borderColor().value(), base.value() / 2);
        QCOMPARE(StyleHelper::highlightColor().value(), qMin(255, int(base.value() * 1.16)));
        QCOMPARE(StyleHelper::shadowColor().value(), int(base.value() * 0.7));
        QCOMPARE(StyleHelper::baseColor(true), base.lighter(230));

        // A colour deriving the same base is still recorded as the requested one.
        const QColor same = QColor::fromHsv(requested.hue(), requested.saturation(), requested.value() + 1);
        // Going from value 201 to 202 leaves the base as it was, because 202 / 3 is still 67. A
        // setter that returned early on an unchanged base would keep the old requested colour and
        // fail here.
        StyleHelper::setBaseColor(same);
        QCOMPARE(StyleHelper::requestedBaseColor(), same);
        QCOMPARE(StyleHelper::baseColor(), base);
    }

    void mergedColours_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QColor>("expected");
        // The factor is the percentage taken from a. At 100 the result is a itself, with its alpha
        // of 40.
        QTest::newRow("all a") << QColor(10, 20, 30, 40) << QColor(200, 200, 200) << 100 << QColor(10, 20, 30, 40);
        QTest::newRow("all b keeps a's alpha") << QColor(10, 20, 30, 40) << QColor(200, 201, 202) << 0
                                              << QColor(200, 201, 202, 40);
        // The shares are cut to whole numbers: 101 * 25 / 100 = 25, 255 * 25 / 100 = 63 and 244 *
        // 75 / 100 = 183. The expected colour is thus 208, 183, 246.
        QTest::newRow("quarter, integer divisions") << QColor(101, 0, 255) << QColor(244, 244, 244) << 25
                                                    << QColor(25 + 183, 183, 63 + 183);
    }

    void mergedColours()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(int, factor);
        QFETCH(QColor, expected);
        QCOMPARE(StyleHelper::mergedColors(a, b, factor), expected);
    }

    void gradientsComeFromCache()
    {
        StyleHelper::setBaseColor(QColor(40, 80, 160));
        const QRect span(0, 0, 30, 40);
        const QRect clip(5, 5, 20, 30);
        // The key is made of the span size, the clip size and the base colour, so it has to be
        // built after setBaseColor. If the helper's key format changes, this string must change
        // with it, or the lookup below finds nothing.
        const QString key = QString::asprintf("mh_vertical %d %d %d %d %d", 30, 40, 20, 30,
                                              int(StyleHelper::baseColor(false).rgb()));
        // A picture left by earlier drawing would let the first call skip painting, and the find
        // below would then prove nothing.
        QPixmapCache::remove(key);
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        StyleHelper::verticalGradient(&painter, span, clip, false);
        QPixmap cached;
        QVERIFY(QPixmapCache::find(key, &cached));
        QCOMPARE(cached.size(), clip.size());

        // A second call draws the cached picture and paints nothing itself.
        QPixmap marker(clip.size());
        marker.fill(Qt::magenta);
        // Replaces the stored gradient under the same key with a colour no gradient here would
        // give, so magenta in the image can only come from the cache.
        QPixmapCache::insert(key, marker);
        StyleHelper::verticalGradient(&painter, span, clip, false);
        painter.end();
        // The clip covers x 5 to 24 and y 5 to 34. The point (10, 10) lies in it and takes the
        // marker, while (2, 2) lies in the span but outside the clip and stays white.
        QCOMPARE(image.pixel(10, 10), QColor(Qt::magenta).rgb());
        QCOMPARE(image.pixel(2, 2), QColor(Qt::white).rgb());
    }

    void arrowNeedsRoom()
    {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        const QImage before = image;
        QPainter painter(&image);
        QStyleOption option;
        option.state = QStyle::State_Enabled;
        // One rectangle is a single pixel wide, the other a single pixel high. Either one alone is
        // enough for the arrow to be left out, so both must leave the image untouched.
        for (const QRect& r : {QRect(2, 2, 1, 15), QRect(2, 2, 15, 1)}) {
            option.rect = r;
            StyleHelper::drawArrow(QStyle::PE_IndicatorArrowDown, &painter, &option);
        }
        QCOMPARE(image, before);

        // Not an arrow: an empty picture, cached all the same.
        option.rect = QRect(0, 0, 16, 16);
        StyleHelper::drawArrow(QStyle::PE_FrameFocusRect, &painter, &option);
        painter.end();
        QCOMPARE(image, before);
        // The key holds the state, the element, the size and the palette's cache key, so it has to
        // be built from the very option that was drawn with; another palette would give another
        // key.
        const QString key = QString::asprintf("arrow-%s-%d-%d-%d-%lld", "$qt_ia", uint(option.state),
                                              int(QStyle::PE_FrameFocusRect), 16, option.palette.cacheKey());
        QPixmap cached;
        QVERIFY(QPixmapCache::find(key, &cached));
        QCOMPARE(cached.size(), QSize(16, 16));
    }

    void cornerImageWithoutMarginsStretchesWhole()
    {
        QImage source(2, 2, QImage::Format_ARGB32);
        source.setPixel(0, 0, qRgb(255, 0, 0));
        source.setPixel(1, 0, qRgb(0, 255, 0));
        source.setPixel(0, 1, qRgb(0, 0, 255));
        source.setPixel(1, 1, qRgb(255, 255, 0));
        QImage target(10, 10, QImage::Format_ARGB32);
        target.fill(Qt::black);
        QPainter painter(&target);
        // Stretching 2 x 2 pixels over 8 x 8 gives each source pixel a block of 4 x 4: x 1 to 4
        // and 5 to 8, and the same for y. The samples at 2 and 7 fall inside those blocks, and (0,
        // 0) shows that nothing is drawn outside the target rectangle.
        StyleHelper::drawCornerImage(source, &painter, QRect(1, 1, 8, 8));
        painter.end();
        QCOMPARE(target.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(target.pixel(2, 2), qRgb(255, 0, 0));
        QCOMPARE(target.pixel(7, 2), qRgb(0, 255, 0));
        QCOMPARE(target.pixel(2, 7), qRgb(0, 0, 255));
        QCOMPARE(target.pixel(7, 7), qRgb(255, 255, 0));
    }

    void tintKeepsTransparentPixels()
    {
        QImage image(2, 1, QImage::Format_ARGB32);
        // The format is not premultiplied, so a pixel of alpha 0 can still carry colour values.
        // They must come back unchanged, which shows that the tint skips such pixels.
        image.setPixel(0, 0, qRgba(10, 20, 30, 0));
        image.setPixel(1, 0, qRgba(128, 128, 128, 200));
        StyleHelper::tintImage(image, QColor(255, 0, 0));
        QCOMPARE(image.pixel(0, 0), qRgba(10, 20, 30, 0));
        const QColor tinted = image.pixelColor(1, 0);
        // The grey pixel had no hue of its own. After tinting it has that of pure red, 0, with its
        // alpha of 200 kept.
        QCOMPARE(tinted.hslHue(), 0);
        QCOMPARE(tinted.alpha(), 200);
        QVERIFY(tinted.red() > tinted.green());
    }

    // An invalid QVariant stands for a property that is never set on the action, which differs
    // from a property holding an empty string. The narrow subtitle row shows that a subtitle also
    // widens the hint, from 64 to 90, where a heading leaves the width alone.
    void fancyButtonSizeHint_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QVariant>("heading");
        QTest::addColumn<QVariant>("subtitle");
        QTest::addColumn<QString>("expected"); // width x height, L is the bold line height
        QTest::newRow("untitled") << false << QVariant() << QVariant() << "64 38";
        QTest::newRow("titled, nothing set") << true << QVariant() << QVariant() << "64 48";
        QTest::newRow("empty heading adds nothing") << true << QVariant(QString("")) << QVariant() << "64 48";
        QTest::newRow("heading") << true << QVariant(QString("Cam")) << QVariant() << "64 48+L+2";
        QTest::newRow("narrow subtitle") << true << QVariant() << QVariant(QString("a")) << "90 48+L+2";
    }

    void fancyButtonSizeHint()
    {
        QFETCH(bool, titled);
        QFETCH(QVariant, heading);
        QFETCH(QVariant, subtitle);
        QFETCH(QString, expected);
        FancyToolButton button;
        QAction action(QStringLiteral("Live"), nullptr);
        action.setProperty("titledAction", titled);
        if (heading.isValid())
            action.setProperty("heading", heading);
        if (subtitle.isValid())
            action.setProperty("subtitle", subtitle);
        button.setDefaultAction(&action);
        button.setIconSize(QSize(16, 16));
        // The line height depends on the fonts installed, so it is measured with the same 10 point
        // bold font instead of being written into the table.
        QFont bold(button.font());
        bold.setPointSizeF(10);
        bold.setBold(true);
        const int L = QFontMetrics(bold).height();
        QString e = expected;
        // Only rows containing this text are changed. With a line height of 17, for example, "64
        // 48+L+2" becomes "64 67"; "64 38" and "64 48" pass through as they are.
        e.replace(QStringLiteral("48+L+2"), QString::number(48 + L + 2));
        QCOMPARE(QStringLiteral("%1 %2").arg(button.sizeHint().width()).arg(button.sizeHint().height()), e);
        QCOMPARE(button.minimumSizeHint(), QSize(8, 8));
    }

    void subtitleNeedsIcon_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("with icon") << true;
        QTest::newRow("without icon") << false;
    }

    void subtitleNeedsIcon()
    {
        QFETCH(bool, withIcon);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkBlue);
        QAction action(QStringLiteral("Playback"), nullptr);
        if (withIcon)
            action.setIcon(QIcon(picture));
        action.setProperty("titledAction", true);
        action.setProperty("subtitle", QStringLiteral("WWWWWW"));
        FancyToolButton button;
        button.setDefaultAction(&action);
        button.setAutoFillBackground(true);
        // Black for both roles gives the background a red part of 0, and the dark blue icon has
        // none either, so neither can count as bright below.
        QPalette palette = button.palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::Button, Qt::black);
        button.setPalette(palette);
        button.resize(100, 140);
        const QImage image = button.grab().toImage();
        // Below the icon box only the subtitle (white) and its shadow (dark) are drawn.
        int bright = 0;
        for (int y = 95; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                bright += qRed(image.pixel(x, y)) > 160 ? 1 : 0;
        // Checks both directions: some bright pixels with an icon, none at all without one.
        QCOMPARE(bright > 0, withIcon);
    }

    void fancyButtonFadesAndFollowsAction()
    {
        std::unique_ptr<QWidget> host(new QWidget);
        auto* bar = new FancyActionBar(host.get());
        QAction first(QStringLiteral("first"), nullptr);
        QAction second(QStringLiteral("second"), nullptr);
        // Index -1 appends and index 0 puts the button in front, so the layout ends up holding
        // second, then first.
        bar->insertAction(-1, &first);
        bar->insertAction(0, &second);
        QCOMPARE(bar->objectName(), QStringLiteral("actionbar"));
        QCOMPARE(bar->actionsLayout()->count(), 2);
        auto* button0 = qobject_cast<FancyToolButton*>(bar->actionsLayout()->itemAt(0)->widget());
        auto* button1 = qobject_cast<FancyToolButton*>(bar->actionsLayout()->itemAt(1)->widget());
        QVERIFY(button0 && button1);
        QVERIFY(button0->defaultAction() == &second);
        QVERIFY(button1->defaultAction() == &first);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get(), kWaitMs));

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button1, &enter);
        QTRY_COMPARE_WITH_TIMEOUT(button1->fader(), 1.0f, 5000);
        // These four events arrive with no event loop in between, so the fades have no time to
        // run. The last event decides where the fader settles, and a fade left over from the enter
        // in the middle would keep it from staying at 0.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button1, &leave);
        QCoreApplication::sendEvent(button1, &enter);
        QCoreApplication::sendEvent(button1, &leave);
        QTRY_COMPARE_WITH_TIMEOUT(button1->fader(), 0.0f, 5000);

        first.setVisible(false);
        // isHidden() reads the button's own hidden flag, whereas isVisible() would also depend on
        // its parents.
        QVERIFY(button1->isHidden());
        first.setVisible(true);
        QVERIFY(!button1->isHidden());
        // Once forced, the button no longer follows its action: hiding first now leaves it shown.
        button1->forceVisible(true);
        first.setVisible(false);
        QVERIFY(!button1->isHidden());
    }

    void fancyDialogCentresWindowOnResizeOnly()
    {
        CFancyDialog dialog;
        CWindow* window = dialog.frameWindow();
        // The frame is a top-level window, so its position is in screen coordinates and it does
        // not move along with the dialog by itself.
        QVERIFY(window->isWindow());
        QCOMPARE(window->size(), QSize(400, 300));
        QCOMPARE(window->contentsMargins(), QMargins(6, 38, 6, 6));
        dialog.move(100, 50);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QVERIFY(window->isVisible());
        dialog.resize(600, 500);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.size(), QSize(600, 500), 5000);
        const QPoint origin = dialog.mapToGlobal(QPoint(0, 0));
        // The offset is half of the room left over: (600 - 400) / 2 = 100 across and (500 - 300) /
        // 2 = 100 down.
        QCOMPARE(window->pos(), origin + QPoint(100, 100));
        const QPoint kept = window->pos();
        dialog.move(300, 200);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(300, 200), 5000);
        QCOMPARE(window->pos(), kept);

        // Rounded corners: the corner pixel lies outside the mask, the middle inside.
        const QRegion mask = window->mask();
        // Needed before the next check, because an empty region contains no point and would pass
        // it for the wrong reason.
        QVERIFY(!mask.isEmpty());
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(mask.contains(QPoint(200, 150)));
    }

    void selectorButtonLooks()
    {
        CVCenterButton button(nullptr, 2, QStringLiteral("Ping"), QSize(20, 20), QStringLiteral("i.png"),
                              QStringLiteral("a.png"), false);
        QSignalSpy spy(&button, &CVCenterButton::clicked);
        auto* frame = button.findChild<QFrame*>(QStringLiteral("EnterButton"));
        auto* icon = button.findChild<QLabel*>(QStringLiteral("BtnLabelIcon"));
        auto* text = button.findChild<QLabel*>(QStringLiteral("BtnLabelText"));
        QVERIFY(frame && icon && text);
        // Construction applies no look to the frame; the sheet is first written on a hover or a
        // setChecked call.
        QCOMPARE(frame->styleSheet(), QString());
        QCOMPARE(button.getText(), QStringLiteral("Ping"));
        QCOMPARE(button.getCurrentIndex(), 2);

        // A release of any button emits, wherever it happens; the button does not check itself.
        QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(-50, -50));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QVERIFY(!button.isChecked());

        const QString checkedFrame = QStringLiteral("#EnterButton{background-color:rgb(255,255,255);border:0px;}");
        const QString uncheckedFrame = QStringLiteral("#EnterButton{background-color:rgb(232,233,236);border:0px;}");
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        // With selection on hover turned off, entering only shows the checked look. The signal
        // count of 1 at the end confirms that neither hovering nor setChecked emits.
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(frame->styleSheet(), checkedFrame);
        QCOMPARE(icon->styleSheet(), QStringLiteral("#BtnLabelIcon{border:0px;border-image:url(a.png);}"));
        // setChecked(false) takes effect at once, even though no leave event has been sent yet.
        button.setChecked(false);
        QCOMPARE(frame->styleSheet(), uncheckedFrame);
        QCOMPARE(text->styleSheet(), QStringLiteral("#BtnLabelText{border:0px;color:rgb(0,0,0);}"));
        button.setChecked(true);
        // Leaving must not take the checked look away from a button that is checked.
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(frame->styleSheet(), checkedFrame);
        QCOMPARE(text->styleSheet(), QStringLiteral("#BtnLabelText{border:0px;color:rgb(77,90,255);}"));
        QCOMPARE(spy.count(), 1);
    }

    void selectorButtonSelectsOnHover()
    {
        CVCenterButton button(nullptr, 1, QStringLiteral("Traffic"), QSize(20, 20), QString(), QStringLiteral("a.png"),
                              true);
        auto* frame = button.findChild<QFrame*>(QStringLiteral("EnterButton"));
        QVERIFY(button.findChild<QLabel*>(QStringLiteral("BtnLabelIcon"))->isHidden());
        button.setChecked(true);
        const QString sheet = frame->styleSheet();
        QVERIFY(sheet.startsWith(QStringLiteral("#EnterButton{background-color:rgb(77,90,255);")));
        // The spy is created after setChecked, so it counts only what the hover causes. Entering
        // emits even though the button is already checked, and leaving adds nothing.
        QSignalSpy spy(&button, &CVCenterButton::clicked);
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(spy.count(), 1);
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(frame->styleSheet(), sheet);
        QCOMPARE(spy.count(), 1);
    }
};

// Q_OBJECT in a source file needs the moc output included after the class, so the include has to
// stay below it.
KESTO_TEST(TestFancyWidgets)
#include "tst_fancywidgets.moc"
