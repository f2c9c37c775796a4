/*
 * Checks two kinds of tool button against pictures drawn at run time into a temporary folder.
 * CMyToolButton is driven by clicks, state changes and sent enter and leave events, and is judged
 * by its current brush, its grabbed pixels and the visibility of the widget it opens.
 * CFunToolButton is judged by the picture paths it settles on, by when it reports a click with its
 * id, and by a caption label that is a child of the tile's parent and so has to be moved, hidden
 * and shown along with the tile.
 */
#include "testregistry.h"

#include "widgets/cfuntoolbutton.h"
#include "widgets/cmytoolbutton.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Reads one pixel, which is enough as the pictures are a single colour. The 0 for a brush without
// texture cannot be mistaken for one of them, since opaque colours have alpha 255.
QRgb textureColour(const QBrush& brush)
{
    const QPixmap texture = brush.texture();
    return texture.isNull() ? 0 : texture.toImage().pixel(0, 0);
}
} // namespace

class TestToolButtons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Draws the picture on first use and reuses the file afterwards, so a name keeps the colour it
    // was first given. PNG is lossless, so tests may compare colours exactly.
    QString picture(const QString& name, QColor colour)
    {
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path)) {
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(colour);
            image.save(path);
        }
        return path;
    }
    QString normal() { return picture(QStringLiteral("n.png"), Qt::red); }
    QString hover() { return picture(QStringLiteral("h.png"), Qt::green); }
    QString pressed() { return picture(QStringLiteral("p.png"), Qt::blue); }
    QString disabled() { return picture(QStringLiteral("d.png"), Qt::gray); }

private slots:
    void dataByRole()
    {
        CMyToolButton button(QStringLiteral("title"));
        QCOMPARE(button.objectName(), QStringLiteral("DeviceTreeTitleButton"));
        QVERIFY(!button.data(7).isValid());
        button.setData(7, 42);
        button.setData(7, 43);
        QCOMPARE(button.data(7).toInt(), 43);
    }

    void openedWidgetFollowsState()
    {
        CMyToolButton button(QStringLiteral("title"));
        QWidget section;
        button.setWidget(&section);
        button.setWidget(&section); // one link only
        section.show();

        // Not checkable: every click and even setChecked(true) hides it.
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(section.isHidden());
        section.show();
        // QAbstractButton ignores setChecked() while the button is not checkable, so the state
        // stays unchecked and the section is hidden again.
        button.setChecked(true);
        QVERIFY(section.isHidden());

        button.setCheckable(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        QVERIFY(!section.isHidden());
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(section.isHidden());
        button.setChecked(true);
        QVERIFY(!section.isHidden());
        // The same state again applies it again.
        section.hide();
        // QAbstractButton emits toggled() only on a real change, so the button has to act on
        // setChecked() itself to bring back a section hidden from elsewhere.
        button.setChecked(true);
        QVERIFY(!section.isHidden());

        button.setWidget(nullptr);
        // This click unchecks the button, which would hide the section if it were still linked.
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!section.isHidden());
    }

    void openedWidgetMayGoFirst()
    {
        CMyToolButton button(QStringLiteral("title"));
        button.setCheckable(true);
        auto* section = new QWidget;
        button.setWidget(section);
        // The section goes while it is still linked; the state changes that follow must find no
        // widget, and widget() reports null.
        delete section;
        button.setChecked(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!button.widget());
    }

    void setImageRefusesMissingNormal()
    {
        CMyToolButton button(QStringLiteral("title"));
        button.setImage(QString(), hover(), pressed(), disabled());
        QVERIFY(!button.isPictureMode());
        // A path alone is not enough, the file must exist, and three good pictures do not make up
        // for a missing normal one.
        button.setImage(m_dir.filePath(QStringLiteral("missing.png")), hover(), pressed(), disabled());
        QVERIFY(!button.isPictureMode());
        QCOMPARE(button.currentBrush().style(), Qt::NoBrush);
    }

    void picturesFollowEvents()
    {
        CMyToolButton button(QStringLiteral("title"));
        button.setCheckable(true);
        button.resize(40, 20);
        // The rectangle takes the left half of the 40 by 20 picture, hence the 20 by 20 texture.
        button.setImage(normal(), hover(), pressed(), disabled(), QRect(0, 0, 20, 20));
        QVERIFY(button.isPictureMode());
        QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(button.currentBrush().texture().size(), QSize(20, 20));
        QCOMPARE(textureColour(button.currentBrush()), QColor(Qt::red).rgb());

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(textureColour(button.currentBrush()), QColor(Qt::green).rgb());
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(textureColour(button.currentBrush()), QColor(Qt::blue).rgb());
        QTest::mouseRelease(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        // Released into the checked state: the pressed picture stays.
        QCOMPARE(textureColour(button.currentBrush()), QColor(Qt::blue).rgb());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        // The checked state outranks the mouse leaving: the normal picture returns only once the
        // button is unchecked.
        QCOMPARE(textureColour(button.currentBrush()), QColor(Qt::blue).rgb());
        button.setChecked(false);
        QCOMPARE(textureColour(button.currentBrush()), QColor(Qt::red).rgb());
    }

    void disabledWithoutPicturePaintsOnlyText()
    {
        // Without a title the pixel at (2, 2) shows background and not a letter. The braces keep
        // this a variable; with parentheses it would declare a function.
        CMyToolButton button{QString()};
        button.resize(40, 20);
        button.setImage(normal(), QString(), QString(), QString());
        button.setEnabled(false);
        QVERIFY(button.grab().toImage().pixel(2, 2) != QColor(Qt::red).rgb());
        button.setEnabled(true);
        // Enabling alone does not bring the normal picture back; the leave event sent next does.
        QVERIFY(button.grab().toImage().pixel(2, 2) != QColor(Qt::red).rgb());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(button.grab().toImage().pixel(2, 2), QColor(Qt::red).rgb());
    }

    void tilePictureFallbacks_data()
    {
        QTest::addColumn<bool>("hoverExists");
        QTest::addColumn<bool>("pressedExists");
        QTest::addColumn<bool>("disabledExists");
        QTest::addColumn<QString>("expected"); // hover, pressed, disabled as h/p/d/n
        QTest::newRow("all there") << true << true << true << "hpd";
        // A missing hover picture is replaced by the pressed one.
        QTest::newRow("no hover") << false << true << true << "ppd";
        // Without a pressed picture both pressed and hover use the normal one, even though the
        // hover file exists.
        QTest::newRow("no pressed") << true << false << true << "nnd";
        QTest::newRow("only normal") << false << false << false << "nnn";
    }

    void tilePictureFallbacks()
    {
        QFETCH(bool, hoverExists);
        QFETCH(bool, pressedExists);
        QFETCH(bool, disabledExists);
        QFETCH(QString, expected);
        QWidget parent;
        CFunToolButton tile(&parent, QSize(100, 100));
        const QString missing = m_dir.filePath(QStringLiteral("none.png"));
        tile.setConfigName(normal(), hoverExists ? hover() : missing, pressedExists ? pressed() : missing,
                           disabledExists ? disabled() : missing, 1);
        auto path = [&](QChar c) {
            return c == 'h' ? hover() : c == 'p' ? pressed() : c == 'd' ? disabled() : normal();
        };
        QCOMPARE(tile.hoverPath(), path(expected[0]));
        QCOMPARE(tile.pressedPath(), path(expected[1]));
        QCOMPARE(tile.disabledPath(), path(expected[2]));
        // The fallback has to reach the style sheet too, not just the getter.
        QVERIFY(tile.styleSheet().contains(QStringLiteral("QToolButton:disabled{border:0px;border-image:url(%1)}")
                                               .arg(path(expected[2]))));
        QCOMPARE(tile.flag(), 1);
    }

    // A tile hidden before its parent is first shown takes its caption along; shown again, the
    // caption comes back.
    void tileHiddenBeforeShownHidesItsCaption()
    {
        QWidget parent;
        CFunToolButton hidden(&parent, QSize(80, 60));
        CFunToolButton shown(&parent, QSize(80, 60));
        hidden.setIndex(1, QStringLiteral("Hidden"));
        shown.setIndex(2, QStringLiteral("Shown"));
        // The caption is a sibling of the tile, so showing the parent would show it too unless the
        // tile had hidden it.
        hidden.setHidden(true);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, kWaitMs));
        QVERIFY(!hidden.captionLabel()->isVisible());
        QVERIFY(shown.captionLabel()->isVisible());
        hidden.setHidden(false);
        QVERIFY(hidden.captionLabel()->isVisible());
        shown.hide();
        QVERIFY(!shown.captionLabel()->isVisible());
    }

    void tileReportsLeftClickInside_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<int>("buttonValue");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("emits");
        QTest::newRow("inside") << true << int(Qt::LeftButton) << QPoint(30, 30) << true;
        // An 80 by 60 tile ends at pixel (79, 59), so (80, 60) is one step outside and still
        // counts; x = 81 does not.
        QTest::newRow("far corner counts") << true << int(Qt::LeftButton) << QPoint(80, 60) << true;
        QTest::newRow("outside") << true << int(Qt::LeftButton) << QPoint(81, 30) << false;
        QTest::newRow("right button") << true << int(Qt::RightButton) << QPoint(30, 30) << false;
        QTest::newRow("no id") << false << int(Qt::LeftButton) << QPoint(30, 30) << false;
    }

    void tileReportsLeftClickInside()
    {
        QFETCH(bool, indexed);
        QFETCH(int, buttonValue);
        const auto button = Qt::MouseButton(buttonValue);
        QFETCH(QPoint, release);
        QFETCH(bool, emits);
        QWidget parent;
        CFunToolButton tile(&parent, QSize(80, 60));
        tile.setFixedSize(80, 60);
        if (indexed)
            tile.setIndex(7, QStringLiteral("Live"));
        QSignalSpy clicks(&tile, &CFunToolButton::btnClicked);
        QSignalSpy standard(&tile, &QAbstractButton::clicked);
        QTest::mousePress(&tile, button, {}, QPoint(30, 30));
        // The tile does not go down on a press, and clicked() stays silent below: btnClicked is
        // what reports the click.
        QVERIFY(!tile.isDown());
        QTest::mouseRelease(&tile, button, {}, release);
        QCOMPARE(clicks.count(), emits ? 1 : 0);
        if (emits)
            QCOMPARE(clicks.at(0).at(0).toInt(), 7);
        QCOMPARE(standard.count(), 0);
    }

    void captionFollowsTile()
    {
        std::unique_ptr<QWidget> parent(new QWidget);
        auto* tile = new CFunToolButton(parent.get(), QSize(120, 100));
        tile->setFixedSize(120, 100);
        tile->setIndex(3, QStringLiteral("Playback"));
        // QPointer turns null if the label is deleted, which makes the last check possible after
        // the tile is gone.
        QPointer<QLabel> caption = tile->captionLabel();
        QVERIFY(caption->parentWidget() == parent.get());
        QCOMPARE(caption->size(), QSize(120, 40));
        QCOMPARE(caption->text(), QStringLiteral("Playback"));
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent.get(), kWaitMs));
        tile->move(50, 20);
        // The caption sits 10 right of and 70 below the tile's corner: 50 + 10 is 60 and 20 + 70
        // is 90.
        QCOMPARE(caption->pos(), QPoint(60, 90));
        // The fixed size of 120 by 100 holds against resize(), so the caption stays where it was.
        tile->resize(130, 110);
        QCOMPARE(caption->pos(), QPoint(60, 90));
        QVERIFY(caption->isVisible());
        tile->hide();
        QVERIFY(!caption->isVisible());
        tile->show();
        QVERIFY(caption->isVisible());
        delete tile;
        QVERIFY(caption); // the caption belongs to the parent
    }
};

KESTO_TEST(TestToolButtons)
#include "tst_toolbuttons.moc"
