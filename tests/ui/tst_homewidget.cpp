/*
 * Drives the start page, its button panels, the drop-accepting page and the bottom strip by
 * calling them directly and by sending them mouse, enter and drag events, then reads back ids,
 * sizes, texts and emitted signals. Three of the tests are table driven: a slot ending in _data
 * fills rows, and the slot of the same name runs once per row. The style folder, the program
 * folder, the application style sheet and the counter for automatic tile ids are process-wide, so
 * tests depend on what was set before them. The small skin made during set-up must be in force
 * before tile sizes are compared.
 */
#include "testregistry.h"
#include "testpaths.h"

#include "shell/cbottomwidget.h"
#include "widgets/cbuttonpanel.h"
#include "widgets/cdropwidget.h"
#include "widgets/cfuntoolbutton.h"
#include "shell/chomewidget.h"
#include "core/cappfolder.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Reaches the page's drop handler without a drag in progress.
class DropPage : public CDropWidget
{
public:
    using CDropWidget::dragEnterEvent;
    using CDropWidget::dragMoveEvent;
    using CDropWidget::dropEvent;
};
} // namespace

// Qt Test calls initTestCase before the first test and cleanupTestCase after the last, and runs
// the other private slots as tests in the order they are declared.
class TestHomeWidget : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the skin's files stay on disk for all tests; its
    // destructor removes the folder with its contents.
    QTemporaryDir m_dir;
    QString m_savedStyleDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A skin whose "Map" picture is 120 x 90; "Monitor" has no picture.
        QVERIFY(QDir().mkpath(m_dir.path() + "/buttons"));
        // The size differs from the 140 x 100 expected for a tile without a picture, so a size
        // check shows which of the two sources was used.
        QImage map(120, 90, QImage::Format_ARGB32);
        map.fill(Qt::blue);
        QVERIFY(map.save(m_dir.path() + "/buttons/Map_normal.png"));
        // Has to be read before the next line overwrites it, because cleanupTestCase puts this
        // value back for whatever runs later in the process.
        m_savedStyleDir = CStyleManager::_styleDir;
        CStyleManager::_styleDir = m_dir.path();
    }

    void cleanupTestCase() { CStyleManager::_styleDir = m_savedStyleDir; }

    void buttons_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QSize>("size");
        // The number sent on a click need not be the tile's id: this tile has id 1 and its click
        // sends 2, while ids 50 and 13 below are sent unchanged. With no "Monitor" picture in the
        // test skin, the tile gets 140 x 100.
        QTest::newRow("monitor sends the first live view") << 0 << 1 << "Monitor" << 2 << QSize(140, 100);
        QTest::newRow("map keeps its id, picture size") << 2 << 50 << "Map" << 50 << QSize(120, 90);
        QTest::newRow("config panel") << 1 << 13 << "DeviceConfig" << 13 << QSize(140, 100);
    }

    // The panel number serves twice, cast to PanelType when the tile is added and as the index
    // when its panel is fetched, so both numberings must agree.
    void buttons()
    {
        QFETCH(int, panel);
        QFETCH(int, id);
        QFETCH(QString, picture);
        QFETCH(int, emitted);
        QFETCH(QSize, size);
        CHomeWidget home;
        QCOMPARE(home.objectName(), QString("HomeWidget"));
        QCOMPARE(home.appendButton(PanelType(panel), picture, picture, QIcon(), id, picture), id);
        QSignalSpy spy(&home, &CHomeWidget::selectedFuction);
        // The cast gives null if the id is unknown to the group or the button has another class,
        // hence the check before the pointer is used.
        auto* button = qobject_cast<CFunToolButton*>(home.panel(panel)->buttonGroup()->button(id));
        QVERIFY(button);
        QCOMPARE(button->size(), size);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), emitted);
    }

    void panelsInOrder()
    {
        CHomeWidget home;
        // The panels are numbered 0 to 2, so 3 is the first number out of range; the refusal is
        // reported as -1 instead of the id 7 that was passed in.
        QCOMPARE(home.appendButton(PanelType(3), "x", "x", QIcon(), 7, "x"), -1);
        QCOMPARE(home.panel(0)->title(), QString("General Functions"));
        QCOMPARE(home.panel(1)->title(), QString("Config Manager"));
        QCOMPARE(home.panel(2)->title(), QString("Extensions"));
        auto* layout = home.layout();
        QCOMPARE(layout->itemAt(0)->widget(), home.panel(0));
        QCOMPARE(layout->itemAt(1)->widget(), home.panel(1));
        QCOMPARE(layout->itemAt(2)->widget(), home.panel(2));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        // Exactly 12 characters with the blank, the longest text expected to stay on one line
        // although it has a blank at position 6.
        QTest::newRow("12 characters stay") << "Camera Param" << "Camera Param";
        QTest::newRow("break before the blank") << "System Config" << "System\n Config";
        QTest::newRow("first blank from position 5") << "Video Analysis" << "Video\n Analysis";
        // Positions count from 0. The blanks are at 3, 6 and 10; 3 is too early, so the break goes
        // in front of the one at 6, and that blank stays at the start of the second line.
        QTest::newRow("blank before position 5 skipped") << "Log of the day" << "Log of\n the day";
        QTest::newRow("no blank") << "BatchUpgradeTool" << "BatchUpgradeTool";
        // 13 characters are long enough for a break, but the one blank is at position 4, so the
        // text stays whole.
        QTest::newRow("only blank at position 4") << "Main Settings" << "Main Settings";
        QTest::newRow("any white space") << "Alarm\tOutputs" << "Alarm\n\tOutputs";
    }

    void captions()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QCOMPARE(CButtonPanel::breakText(text), caption);
        CButtonPanel panel;
        // Checks that the tile's label shows the same broken text that breakText returns, not the
        // raw one.
        const int id = panel.appendButton(text, "help", QIcon(), 4, QSize(140, 100), "Map");
        auto* button = qobject_cast<CFunToolButton*>(panel.buttonGroup()->button(id));
        QCOMPARE(button->captionLabel()->text(), caption);
    }

    void automaticIdsAreShared()
    {
        // The counter is static and earlier tiles may have moved it, so it is set to a known
        // start.
        CButtonPanel::_index = 1;
        CButtonPanel a;
        CButtonPanel b;
        QCOMPARE(a.appendButton("A", "", QIcon(), -1, QSize(10, 10), ""), 1);
        QCOMPARE(b.appendButton("B", "", QIcon(), -1, QSize(10, 10), ""), 2);
        QCOMPARE(a.appendButton("C", "", QIcon(), -1, QSize(10, 10), ""), 3);
        // An id of -1 takes the next number from the counter, whichever panel asks: 1, 2, 3. An
        // explicit id such as 40 is used as it is and leaves the counter at 4.
        QCOMPARE(a.appendButton("D", "", QIcon(), 40, QSize(10, 10), ""), 40);
        QCOMPARE(CButtonPanel::_index, 4);
    }

    void helpTextFollowsMouse()
    {
        CButtonPanel panel;
        panel.appendButton("One", "first tile", QIcon(), 1, QSize(50, 50), "Map");
        panel.appendButton("Two", "second tile", QIcon(), 2, QSize(50, 50), "Map");
        // The events are sent by hand, so no window or real pointer is needed. sendEvent delivers
        // at once and does not take ownership, which allows events on the stack to be sent again.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(panel.buttonGroup()->button(1), &enter);
        QCOMPARE(panel.helpText(), QString("first tile"));
        QCoreApplication::sendEvent(panel.buttonGroup()->button(1), &leave);
        QCoreApplication::sendEvent(panel.buttonGroup()->button(2), &enter);
        QCOMPARE(panel.helpText(), QString("second tile"));
        QCoreApplication::sendEvent(panel.buttonGroup()->button(2), &leave);
        QVERIFY(panel.helpText().isEmpty());
    }

    void checkButton()
    {
        QWidget window;
        auto* panel = new CButtonPanel(&window);
        // Showing the window after the panel was created shows the panel with it. isVisible is
        // true only while the ancestors are shown too, so a hidden window would spoil the checks
        // below.
        window.show();
        panel->checkButton(); // no tiles: left as it is
        QVERIFY(panel->isVisible());
        panel->appendButton("One", "", QIcon(), 1, QSize(50, 50), "Map");
        panel->appendButton("Two", "", QIcon(), 2, QSize(50, 50), "Map");
        panel->setButtonHiden(1, true);
        panel->setButtonHiden(99, true); // no such tile
        // One of the two tiles is still in view, so the panel stays; it goes once both are hidden
        // and returns when one is brought back. Each time checkButton is called before the
        // visibility is read.
        panel->checkButton();
        QVERIFY(panel->isVisible());
        panel->setButtonHiden(2, true);
        panel->checkButton();
        QVERIFY(!panel->isVisible());
        panel->setButtonHiden(2, false);
        panel->checkButton();
        QVERIFY(panel->isVisible());
    }

    void dropRules_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain text") << "text/plain" << QByteArray("x") << true;
        QTest::newRow("empty id") << "id" << QByteArray() << true;
        // The length is passed because a plain string would end at the leading zero. The data is
        // four bytes long, yet counts as an empty id because its first byte is zero.
        QTest::newRow("id of zero bytes") << "id" << QByteArray("\0abc", 4) << true;
        QTest::newRow("id with text") << "id" << QByteArray("12") << false;
        // This format and the two below are refused even with no data, so their mere presence
        // decides.
        QTest::newRow("item rows") << "application/x-qabstractitemmodeldatalist" << QByteArray() << false;
        QTest::newRow("live channel") << "realplayChannel_id" << QByteArray() << false;
        QTest::newRow("window exchange") << "exchangeChannel_id" << QByteArray() << false;
    }

    void dropRules()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        DropPage page;
        CDropWidget other;
        QVERIFY(page.acceptDrops());
        // The events below keep just a pointer to this object, so it must outlive them.
        QMimeData data;
        data.setData(format, bytes);
        QCOMPARE(page.acceptsDrag(&data, &other), accepted);
        // A null source stands for a drag that comes from outside the program.
        QCOMPARE(page.acceptsDrag(&data, nullptr), accepted);
        // A drag started in the page itself is always refused.
        QVERIFY(!page.acceptsDrag(&data, &page));

        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts from the refused state, so an accepted row passes only if the handler accepts the
        // event itself.
        enter.ignore();
        page.dragEnterEvent(&enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts from the opposite of the expected result, so the handler has to set the state in
        // both cases.
        move.setAccepted(!accepted);
        page.dragMoveEvent(&move);
        QCOMPARE(move.isAccepted(), accepted);
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        page.dropEvent(&drop);
        QCOMPARE(drop.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(drop.dropAction(), Qt::MoveAction);
    }

    void cursorResetOnEnter()
    {
        CDropWidget page;
        // A shape other than the arrow, so that the arrow found afterwards must come from the
        // enter event.
        page.setCursor(Qt::SizeFDiagCursor);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&page, &enter);
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
    }

    // The shipped skin's tiles with the captions of the main window's functions: every caption is
    // written whole over its tile's lower edge, inside the tile; a click on the tile opens it, one on the caption does not.
    void shippedTilesHoldTheirCaptions()
    {
        const QString savedFolder = CAppFolder::path();
        const QString savedStyleDir = CStyleManager::_styleDir;
        // The folder is switched first, so that the settings and styles are loaded with the
        // runtime folder in force.
        CAppFolder::setPath(KestoTest::runtimeDir());
        CMainIni::initData();
        CStyleManager::loadStyles();
        qApp->setStyleSheet(CStyleManager::styleSheet());
        const QList<QPair<int, QString>> tiles = {
            {0, "Monitor"},       {0, "Device Manager"}, {0, "Playback"},     {0, "Record Settings"},
            {0, "Log"},           {0, "Alarm Info"},     {1, "Device Config"}, {1, "Alarm Config"},
            {1, "Tour Config"},   {1, "User Manager"},   {1, "System Config"}, {2, "Map"},
            {2, "Decoder"},       {2, "Batch Upgrade"}};
        // Runs parallel to the tiles: entry i is the picture of tile i, so both lists must be kept
        // in the same order and length. Spelling can differ from the caption, as in "Playback" and
        // "PlayBack".
        const QString pictures[] = {"Monitor",     "DeviceManager", "PlayBack",   "RecordSettings", "Log",
                                    "AlarmInfo",   "DeviceConfig",  "AlarmConfig", "TourConfig",    "UserManager",
                                    "SystemConfig", "Map",          "decoder",     "BatchUpgrade"};
        {
            // The inner block destroys the page before the style sheet and the folders are put
            // back.
            CHomeWidget home;
            for (int i = 0; i < tiles.size(); ++i)
                home.appendButton(PanelType(tiles[i].first), tiles[i].second, tiles[i].second, QIcon(), 100 + i, pictures[i]);
            home.resize(1400, 760);
            home.show();
            QVERIFY(QTest::qWaitForWindowExposed(&home, kWaitMs));
            QSignalSpy spy(&home, &CHomeWidget::selectedFuction);
            // Tile i has id 100 + i. At a scale of 1, a tile 100 high has its caption 10 to the
            // right of its left edge and 70 below its top.
            for (int i = 0; i < tiles.size(); ++i) {
                auto* tile = qobject_cast<CFunToolButton*>(home.panel(tiles[i].first)->buttonGroup()->button(100 + i));
                QVERIFY(tile);
                QVERIFY2(QFile::exists(tile->normalPath()), qPrintable(tile->normalPath()));
                QLabel* caption = tile->captionLabel();
                // Applies the style sheet's font now; without it the text could be measured in
                // another font.
                caption->ensurePolished();
                // The text is laid out in the label's own coordinates with its alignment, then
                // moved by the label's position into those of the parent, in which the geometries
                // below are given.
                const QRect text = QFontMetrics(caption->font())
                                       .boundingRect(caption->contentsRect(), int(caption->alignment()), caption->text())
                                       .translated(caption->pos());
                QVERIFY2(caption->geometry().contains(text), qPrintable(QString("%1 runs out of its caption: text %2,%3 %4x%5, caption %6,%7 %8x%9")
                                        .arg(tiles[i].second).arg(text.x()).arg(text.y()).arg(text.width())
                                        .arg(text.height()).arg(caption->x()).arg(caption->y()).arg(caption->width())
                                        .arg(caption->height())));
                // ... and every line of it over the tile: below it the text would be white on the
                // page's ground, which the light skin makes light too.
                QVERIFY2(tile->geometry().contains(text), qPrintable(QString("%1 runs out of its tile: text %2,%3 %4x%5, tile %6,%7 %8x%9")
                                        .arg(tiles[i].second).arg(text.x()).arg(text.y()).arg(text.width())
                                        .arg(text.height()).arg(tile->x()).arg(tile->y()).arg(tile->width())
                                        .arg(tile->height())));
                // The caption floats over the tile's lower edge.
                QCOMPARE(caption->pos(), tile->pos() + QPoint(int(10 * CMainIni::GetGuiScale()),
                                                              tile->height() - int(30 * CMainIni::GetGuiScale())));
                // A click on the caption goes to the caption's parent, not to the tile; a click on
                // the tile's picture opens it.
                QWidget* parent = caption->parentWidget();
                const QPoint onCaption = text.center();
                // mouseClick sends to the widget it is given, whatever lies on top. This check is
                // what proves that the caption covers the tile at that point.
                QCOMPARE(parent->childAt(onCaption), static_cast<QWidget*>(caption));
                QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, caption->mapFrom(parent, onCaption));
                // The i tiles before this one have sent one signal each, so the count is still i
                // after the caption click and i + 1 after the tile click.
                QCOMPARE(spy.count(), i);
                // A quarter of the way down stays clear of the caption: on a tile of 140 x 100
                // this is the point 70, 25.
                QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(tile->width() / 2, tile->height() / 4));
                QCOMPARE(spy.count(), i + 1);
            }
        }
        qApp->setStyleSheet(QString());
        CAppFolder::setPath(savedFolder);
        CStyleManager::_styleDir = savedStyleDir;
    }

    void bottomStrip()
    {
        CBottomWidget strip;
        QStringList texts;
        // The texts are compared as a list, so the order in which the labels are found counts as
        // well as their wording.
        for (QLabel* label : strip.findChildren<QLabel*>()) {
            texts << label->text();
            QVERIFY(label->styleSheet().contains("font-size:16px"));
        }
        QCOMPARE(texts, (QStringList{"User:", "admin", "Time:", "2014/12/20  12:00:00"}));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
KESTO_TEST(TestHomeWidget)
#include "tst_homewidget.moc"
