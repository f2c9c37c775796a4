/*
 * Checks a shared event filter that paints tool buttons in their place, and a tool bar whose
 * buttons pick a mount and a shape. The painter is tested in two ways: through its event filter,
 * where clicks, paint counts and grabbed pixels show which events it takes, and through
 * initStyleOption() alone, where the filled option is compared with the button's state, popup
 * mode, arrow, icon and text. The tool bar tests find buttons by group id and follow a choice
 * through checkedId(), the ceiling and wall buttons and the emitted signal.
 */
#include "VideoWnd/ctoolbuttonpainter.h"
#include "VideoWnd/cvrtoolwidget.h"
#include "testregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QButtonGroup>
#include <QLabel>
#include <QImage>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>

namespace {

// Counts the paint events that reach the button itself; one that an event filter swallows does not
// get to paintEvent(), so the count stays at 0.
class CountingButton : public QToolButton
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        // The base class still draws, so an unfiltered button gives a real picture to compare
        // with.
        QToolButton::paintEvent(event);
    }
};

} // namespace

// The painter that draws the video windows' small tool buttons, and the fisheye tool bar.
class TestToolButtonPainter : public QObject
{
    Q_OBJECT

private slots:
    void paintOfOtherWidgetsPassesThrough()
    {
        CToolButtonPainter* pPainter = CToolButtonPainter::Instance();
        QCOMPARE(CToolButtonPainter::Instance(), pPainter);
        QLabel label("x");
        QPaintEvent paint(QRect(0, 0, 10, 10));
        // The filter is called directly with a hand-made event; false means that the label goes on
        // to paint itself.
        QVERIFY(!pPainter->eventFilter(&label, &paint));
    }

    void nonPaintEventsReachTheButton()
    {
        QToolButton button;
        button.setCheckable(true);
        button.installEventFilter(CToolButtonPainter::Instance());
        button.resize(20, 20);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, kWaitMs));
        QSignalSpy clicked(&button, &QToolButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(button.isChecked());
        QEvent enter(QEvent::Enter);
        // The filter must leave this event unclaimed, or the button would not learn that the mouse
        // has entered.
        QVERIFY(!CToolButtonPainter::Instance()->eventFilter(&button, &enter));
    }

    void paintIsTakenOver()
    {
        CountingButton plain;
        CountingButton painted;
        painted.installEventFilter(CToolButtonPainter::Instance());
        for (CountingButton* pButton : {&plain, &painted}) {
            pButton->setStyleSheet("QToolButton{background:rgb(0,200,0);border:0px;}");
            pButton->resize(20, 20);
        }
        // grab() sends the paint event without the widget being shown, and that event passes the
        // installed filter first.
        const QImage plainLook = plain.grab().toImage();
        const QImage paintedLook = painted.grab().toImage();
        QVERIFY(plain.paints > 0);
        // Zero means that the filter claimed the paint event, so the pixels checked below must
        // come from the painter.
        QCOMPARE(painted.paints, 0);
        // Drawn by the painter through the style sheet all the same.
        QCOMPARE(paintedLook.pixelColor(10, 10), QColor(0, 200, 0));
        QCOMPARE(plainLook.pixelColor(10, 10), QColor(0, 200, 0));
    }

    void stateFlags()
    {
        QToolButton button;
        button.setCheckable(true);
        QStyleOptionToolButton option;
        CToolButtonPainter::Instance()->initStyleOption(&button, &option);
        // Neither down nor checked: raised, and sunken like every painted button.
        QVERIFY(option.state & QStyle::State_Raised);
        QVERIFY(option.state & QStyle::State_Sunken);
        QVERIFY(!(option.state & QStyle::State_On));
        // The tool button part is active while the button is up; with the button down, further
        // below, no part is.
        QCOMPARE(option.activeSubControls, QStyle::SC_ToolButton);

        button.setChecked(true);
        // A fresh option each time, so that a flag found afterwards comes from this call and not
        // from the one before.
        option = QStyleOptionToolButton();
        CToolButtonPainter::Instance()->initStyleOption(&button, &option);
        QVERIFY(option.state & QStyle::State_On);
        QVERIFY(option.state & QStyle::State_Selected);
        QVERIFY(!(option.state & QStyle::State_Raised));

        button.setChecked(false);
        button.setDown(true);
        option = QStyleOptionToolButton();
        CToolButtonPainter::Instance()->initStyleOption(&button, &option);
        QVERIFY(option.state & QStyle::State_Sunken);
        QVERIFY(option.state & QStyle::State_AutoRaise);
        QVERIFY(!(option.state & QStyle::State_Raised));
        QCOMPARE(option.activeSubControls, QStyle::SC_None);
    }

    // Features and sub-controls from the popup mode and the arrow; never a menu feature.
    void features_data()
    {
        QTest::addColumn<int>("popup");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("subControls");
        const int tool = QStyle::SC_ToolButton;
        QTest::newRow("instant, no arrow") << int(QToolButton::InstantPopup) << int(Qt::NoArrow)
                                           << int(QStyleOptionToolButton::None) << tool;
        QTest::newRow("delayed") << int(QToolButton::DelayedPopup) << int(Qt::NoArrow)
                                 << int(QStyleOptionToolButton::PopupDelay) << tool;
        // Of the rows here, only this mode adds the menu part to the sub-controls.
        QTest::newRow("menu button") << int(QToolButton::MenuButtonPopup) << int(Qt::NoArrow)
                                     << int(QStyleOptionToolButton::MenuButtonPopup)
                                     << (tool | int(QStyle::SC_ToolButtonMenu));
        QTest::newRow("arrow") << int(QToolButton::InstantPopup) << int(Qt::LeftArrow)
                               << int(QStyleOptionToolButton::Arrow) << tool;
        QTest::newRow("delayed with arrow") << int(QToolButton::DelayedPopup) << int(Qt::UpArrow)
                                            << int(QStyleOptionToolButton::Arrow | QStyleOptionToolButton::PopupDelay)
                                            << tool;
    }

    void features()
    {
        QFETCH(int, popup);
        QFETCH(int, arrow);
        QFETCH(int, features);
        QFETCH(int, subControls);
        QToolButton button;
        button.setPopupMode(QToolButton::ToolButtonPopupMode(popup));
        button.setArrowType(Qt::ArrowType(arrow));
        // Each row gets a menu. QToolButton itself would then report HasMenu; the exact comparison
        // of the features shows that the painter does not.
        QMenu menu;
        button.setMenu(&menu);
        QStyleOptionToolButton option;
        CToolButtonPainter::Instance()->initStyleOption(&button, &option);
        QCOMPARE(int(option.features), features);
        QCOMPARE(int(option.subControls), subControls);
        QCOMPARE(option.activeSubControls, QStyle::SC_ToolButton);
    }

    // A missing button or option is left alone instead of being dereferenced.
    void nullArguments()
    {
        QToolButton button;
        QStyleOptionToolButton option;
        // A default option as reference: state and rect must still equal it after the call without
        // a button.
        const QStyleOptionToolButton untouched;
        CToolButtonPainter::Instance()->initStyleOption(nullptr, &option);
        QCOMPARE(int(option.state), int(untouched.state));
        QCOMPARE(option.rect, untouched.rect);
        // With no option there is nothing to compare; these two calls pass by returning.
        CToolButtonPainter::Instance()->initStyleOption(&button, nullptr);
        CToolButtonPainter::Instance()->initStyleOption(nullptr, nullptr);
    }

    void buttonStyle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<int>("expected");
        // The button's default style is icon only, which would show nothing here, so text without
        // an icon switches to text only.
        QTest::newRow("text, no icon") << "Rec" << false << int(Qt::ToolButtonTextOnly);
        QTest::newRow("nothing") << "" << false << int(Qt::ToolButtonIconOnly);
        QTest::newRow("icon") << "" << true << int(Qt::ToolButtonIconOnly);
    }

    void buttonStyle()
    {
        QFETCH(QString, text);
        QFETCH(bool, withIcon);
        QFETCH(int, expected);
        QToolButton button;
        button.setText(text);
        if (withIcon) {
            QPixmap pixmap(8, 8);
            pixmap.fill(Qt::red);
            button.setIcon(QIcon(pixmap));
        }
        QStyleOptionToolButton option;
        CToolButtonPainter::Instance()->initStyleOption(&button, &option);
        QCOMPARE(int(option.toolButtonStyle), expected);
        QCOMPARE(option.text, text);
    }

    void lowPriorityActionDropsText()
    {
        QToolButton button;
        // On its own this style shows icon and text; the low priority of the default action is
        // what reduces it to the icon.
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        QAction action(QIcon(pixmap), "Go", &button);
        action.setPriority(QAction::LowPriority);
        button.setDefaultAction(&action);
        QStyleOptionToolButton option;
        CToolButtonPainter::Instance()->initStyleOption(&button, &option);
        QCOMPARE(option.toolButtonStyle, Qt::ToolButtonIconOnly);
    }

    // ---- fisheye tool bar ----

    void twoRowLayout()
    {
        CVRToolWidget bar(1, 0, 3, nullptr);
        QCOMPARE(bar.objectName(), QString("VRtoolWidget"));
        QCOMPARE(bar.getVRType(), 1);
        QVERIFY(bar.ceilingButton() && bar.wallButton());
        QVERIFY(bar.ceilingButton()->isChecked());
        QVERIFY(!bar.wallButton()->isChecked());
        QList<int> ids;
        for (QAbstractButton* pButton : bar.buttonGroup()->buttons())
            ids << bar.buttonGroup()->id(pButton);
        std::sort(ids.begin(), ids.end());
        // The ids fit mount * 11 + shape: 0 to 9 are shapes of mount 0, while 11 and 16 are shapes
        // 0 and 5 of mount 1.
        QCOMPARE(ids, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 16}));
        QCOMPARE(bar.buttonGroup()->checkedId(), 3);
        QCOMPARE(bar.buttonGroup()->button(3)->toolTip(), QString("Cylinder"));

        QSignalSpy spy(&bar, &CVRToolWidget::sig_setVRMountAndShapeType);
        bar.buttonGroup()->button(7)->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), QVariantList({0, 7}));
        QCOMPARE(bar.buttonGroup()->checkedId(), 7);

        // 16 is 1 * 11 + 5, hence mount 1 and shape 5 in the signal; the mount buttons follow the
        // click.
        bar.buttonGroup()->button(16)->click();
        QCOMPARE(spy.at(1), QVariantList({1, 5}));
        QVERIFY(bar.wallButton()->isChecked());
        QVERIFY(!bar.ceilingButton()->isChecked());
    }

    void oneRowLayout()
    {
        CVRToolWidget bar(3, 4, 0, nullptr);
        QCOMPARE(bar.getVRType(), 2);
        QVERIFY(!bar.ceilingButton());
        QList<int> ids;
        for (QAbstractButton* pButton : bar.buttonGroup()->buttons())
            ids << bar.buttonGroup()->id(pButton);
        std::sort(ids.begin(), ids.end());
        // Mount 4 starts at 44, so these are its shapes 0, 3, 5, 7 and 10.
        QCOMPARE(ids, QList<int>({44, 47, 49, 51, 54}));
        QCOMPARE(bar.buttonGroup()->checkedId(), 44);
        // The ball of this row shows the cylinders' pictures under the ball's name.
        QAbstractButton* pBall = bar.buttonGroup()->button(44);
        QCOMPARE(pBall->toolTip(), QString("Ball"));
        QVERIFY(pBall->styleSheet().contains("VR_Cylinders_Normal.png"));
    }

    void unknownShapeKeepsTheChoice()
    {
        CVRToolWidget bar(1, 0, 2, nullptr);
        QCOMPARE(bar.buttonGroup()->checkedId(), 2);
        // 1 * 11 + 9 would be id 20, which this bar does not have. The mount still changes to the
        // wall while the checked shape stays.
        bar.setShowType(1, 9); // the wall row has no shape 9
        QCOMPARE(bar.buttonGroup()->checkedId(), 2);
        QVERIFY(bar.wallButton()->isChecked());
    }

    void buttonSizes()
    {
        CVRToolWidget bar(1, 0, 0, nullptr);
        // 1 selects 10 by 10 pixels and 0 selects 20 by 20, for shape and mount buttons alike.
        bar.changedBtnSize(1);
        QCOMPARE(bar.buttonGroup()->button(5)->size(), QSize(10, 10));
        QCOMPARE(bar.ceilingButton()->size(), QSize(10, 10));
        bar.changedBtnSize(0);
        QCOMPARE(bar.buttonGroup()->button(5)->size(), QSize(20, 20));
        QCOMPARE(bar.wallButton()->size(), QSize(20, 20));
    }

    void typeZeroHidesItself()
    {
        QWidget parent;
        CVRToolWidget* pBar = new CVRToolWidget(0, 0, 0, &parent);
        parent.show();
        // Showing a parent also shows the children that were not hidden explicitly, so this proves
        // that the bar hid itself.
        QVERIFY(pBar->isHidden());
        QCOMPARE(pBar->getVRType(), 0);
        QVERIFY(pBar->buttonGroup()->buttons().isEmpty());
    }
};

KESTO_TEST(TestToolButtonPainter)
#include "tst_toolbuttonpainter.moc"
