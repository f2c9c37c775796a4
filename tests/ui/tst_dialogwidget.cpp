/*
 * Drives the frameless dialog, its title and the title bar base with real clicks and hand-built
 * mouse events, then compares positions, sizes, texts and signals with values worked out from the
 * GUI scale. Each test slot builds its own windows on the stack, so slots share only process-wide
 * settings: the application folder, the loaded styles and the frame option. Geometry is checked
 * mostly after the window is exposed, because showing it is what centres it and settles its
 * layout. PlainTitleBar records the calls that the base class makes into its overrides.
 */
#include "testregistry.h"
#include "testpaths.h"

#include "core/cappfolder.h"
#include "widgets/cdialogtitle.h"
#include "widgets/cdialogwidget.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Local and global positions are passed separately, so a test can choose where in the widget a
// move lands and, independently, how far the pointer has travelled. For a move, `button` is
// NoButton and `buttons` holds what is still pressed.
void sendToDialog(QWidget* widget, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    // sendEvent() delivers at once and takes no ownership, so the event can live on the stack and
    // its effect can be checked on the next line.
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Uses the full screen geometry, not the available one, so task bars do not shift the result. A
// 400x340 dialog on a 1920x1080 screen is expected at (760, 370).
QPoint centredOnScreen(const QWidget& widget)
{
    const QRect screen = widget.screen()->geometry();
    return QPoint((screen.width() - widget.width()) / 2, (screen.height() - widget.height()) / 2);
}

// A concrete bar to reach the base's behaviour in isolation.
class PlainTitleBar : public CTitleBar
{
public:
    using CTitleBar::CTitleBar;
    // Counts calls in both directions, maximising and restoring alike.
    int maxNormalCalls = 0;
    QStringList calls;
    QColor textColor() const { return m_textColor; }
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    void onMinimal() override { calls << "min"; }
    void onMaxNormal(bool b) override
    {
        ++maxNormalCalls;
        calls << QString("max %1").arg(b);
        // The base leaves this flag to the subclass. isMaximized() reads true after one
        // double-click and false again after the restoring drag only because it is flipped here.
        m_bMaximized = !m_bMaximized;
    }
    void onClose() override { calls << "close"; }
};

} // namespace

class TestDialogWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The folder is set before the styles are loaded, so that loading already runs with the
        // test's runtime directory in place.
        CAppFolder::setPath(KestoTest::runtimeDir());
        CStyleManager::loadStyles();
    }

    void cleanupTestCase() { CAppFolder::setPath(QString()); }

    void fixedSizeAndCentring()
    {
        const float scale = CMainIni::GetGuiScale();
        CDialogWidget dialog(nullptr, "Video Color");
        QCOMPARE(dialog.objectName(), QString("CDialogWidget"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // This is the size of the content without the title: the dialog adds 40 scaled pixels of
        // height and leaves the width alone. At scale 1 the result is 400x340, at scale 1.5 it is
        // 400x360.
        dialog.setWidgetSize(QSize(400, 300));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QCOMPARE(dialog.size(), QSize(400, int(300 + 40 * scale)));
        QCOMPARE(dialog.pos(), centredOnScreen(dialog));
        // The button's right edge stays 5 scaled pixels from the dialog's edge, and the product is
        // cut to an integer before the button width is taken off. At scale 1 a 20 pixel wide
        // button would sit at x = 395 - 20 = 375.
        QCOMPARE(dialog.closeButton()->pos(),
                 QPoint(int(400 - 5 * scale) - dialog.closeButton()->width(),
                        (dialog.titleFrame()->height() - dialog.closeButton()->height()) / 2));

        // Moved away and shown again: centred again.
        dialog.hide();
        // Without this move the dialog would still be at the centre and the check below would
        // prove nothing. That check does not wait, so centring has to happen inside show() itself.
        dialog.move(10, 10);
        dialog.show();
        QCOMPARE(dialog.pos(), centredOnScreen(dialog));
    }

    void layoutSizeWithoutFixedSize()
    {
        CDialogWidget dialog(nullptr, "Net Detect");
        auto* body = new QLabel("body");
        body->setObjectName("BoxDialog");
        body->setMinimumSize(300, 200);
        // The dialog reparents the label into its main frame and so owns it, which is why nothing
        // here deletes it.
        dialog.addMainWidget(body);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        // Lower bounds only, since the layout may add more: the body's 300 pixels plus at least
        // two in width, and its 200 plus the title frame in height.
        QVERIFY(dialog.width() >= 302 && dialog.height() >= 200 + dialog.titleFrame()->height());
        QCOMPARE(body->parentWidget()->objectName(), QString("CDialogMainFrame"));
        QCOMPARE(dialog.pos(), centredOnScreen(dialog));
    }

    void titleAndClose()
    {
        CDialogWidget dialog(nullptr, "Stream Statistics");
        // The label's text and the painted title are separate: changing the label leaves the title
        // given to the constructor as it was.
        dialog.setTitleText("label text");
        QCOMPARE(dialog.titleLabel()->text(), QString("label text"));
        QCOMPARE(dialog.paintedTitle(), QString("Stream Statistics"));
        QCOMPARE(dialog.closeButton()->objectName(), QString("SysClose"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        // A sheet that gives every widget a background (as the skin's does) leaves the painted
        // title band visible: the title frame lies over it without a background of its own.
        dialog.setStyleSheet(QStringLiteral("QWidget{background-color:#ff00ff;}"));
        // grab() renders the widget with the new sheet applied, so the pixels can be read without
        // a screenshot of the desktop.
        const QImage shot = dialog.grab().toImage();
        QVERIFY(shot.pixelColor(10, 10) != QColor(255, 0, 255));
        QVERIFY(shot.pixelColor(dialog.width() / 2, dialog.titleFrame()->height() / 2) != QColor(255, 0, 255));
        // The spy has to exist before the click. A count of exactly one shows that closing goes
        // through reject() and does so once.
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!dialog.isVisible());
    }

    // A press anywhere stores the offset; moves inside the title band drag, moves below it do not.
    void dragByTitleBand()
    {
        CDialogWidget dialog(nullptr, "Drag");
        dialog.setWidgetSize(QSize(300, 200));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        const QPoint start = dialog.pos();
        const QPoint pressLocal(100, 150);
        const QPoint pressGlobal = start + pressLocal;
        // The press lies at y = 150, below the title band, and still has to record the offset for
        // the later drag.
        sendToDialog(&dialog, QEvent::MouseButtonPress, pressLocal, pressGlobal, Qt::LeftButton, Qt::LeftButton);
        sendToDialog(&dialog, QEvent::MouseMove, QPoint(100, 120), pressGlobal + QPoint(0, -30), Qt::NoButton,
             Qt::LeftButton);
        QCOMPARE(dialog.pos(), start);
        // The local y of 20 puts this move inside the band. The dialog shifts by the whole
        // distance from the press, (-15, -130), although the move in between was ignored.
        sendToDialog(&dialog, QEvent::MouseMove, QPoint(100, 20), pressGlobal + QPoint(-15, -130), Qt::NoButton,
             Qt::LeftButton);
        QCOMPARE(dialog.pos(), start + QPoint(-15, -130));
    }

    // The dialog title: maximise and back restores the exact geometry; close hides and tells.
    void dialogTitleMaxAndClose()
    {
        QWidget panel(nullptr, Qt::FramelessWindowHint);
        panel.setGeometry(120, 130, 320, 240);
        auto* title = new CDialogTitle(&panel);
        title->initUI(CStyleManager::styleDir());
        title->setGeometry(0, 0, 320, 30);
        title->setTitle("PTZ");
        QCOMPARE(panel.windowTitle(), QString("PTZ"));
        QCOMPARE(title->objectName(), QString("DlgTitleBar"));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        // Checked only after the panel is exposed, because before that isVisible() would be false
        // for any child.
        QVERIFY(!title->minButton()->isVisible());
        QVERIFY(title->maxButton()->isCheckable());

        QSignalSpy maximum(title, &CDialogTitle::maximumSignal);
        const QRect before = panel.geometry();
        QTest::mouseClick(title->maxButton(), Qt::LeftButton);
        QVERIFY(title->isMaximized());
        QVERIFY(title->maxButton()->isChecked());
        // Maximising fills the available geometry, which leaves out space reserved by the desktop,
        // unlike the centring above, which uses the full screen.
        QCOMPARE(panel.geometry(), panel.screen()->availableGeometry());
        // The tooltip names what the next click will do, not the present state.
        QCOMPARE(title->maxButton()->toolTip(), QString("Normal"));
        QTest::mouseClick(title->maxButton(), Qt::LeftButton);
        QVERIFY(!title->isMaximized());
        QCOMPARE(panel.geometry(), before);
        QCOMPARE(title->maxButton()->toolTip(), QString("Max"));
        QCOMPARE(maximum.count(), 2);
        QCOMPARE(maximum.at(0).at(0).toBool(), true);
        QCOMPARE(maximum.at(1).at(0).toBool(), false);

        // A double-click on the bar toggles too.
        QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
        QVERIFY(title->isMaximized());
        QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
        QCOMPARE(panel.geometry(), before);

        QSignalSpy closed(title, &CDialogTitle::closed);
        QTest::mouseClick(title->closeButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!panel.isVisible());
    }

    // The bar drags its window with the left button only; a maximised bar restores first; a
    // follower stays to the right of the window.
    // The bar as built: its three buttons, the title it starts with and the one it is given, the
    // buttons reaching the subclass's slots, and no window buttons when the system frame is used.
    void titleBarButtons_data()
    {
        QTest::addColumn<bool>("hasFrame");
        QTest::newRow("frameless") << false;
        QTest::newRow("system frame") << true;
    }
    void titleBarButtons()
    {
        QFETCH(bool, hasFrame);
        const bool framed = CMainIni::isHasFrame();
        // The bar reads the setting while it is constructed, so it must be set before that. It is
        // put back right after, ahead of the first check, because a failing QCOMPARE returns from
        // the function and would leave the changed value to later tests.
        CMainIni::setFrame(hasFrame);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        auto* bar = new PlainTitleBar(&window);
        CMainIni::setFrame(framed);
        QCOMPARE(bar->window(), &window);
        QCOMPARE(bar->parentWidget(), &window);
        QCOMPARE(bar->title(), QString("test title"));
        QCOMPARE(bar->textColor(), QColor(Qt::black));
        QCOMPARE(bar->textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(!bar->isMaximized());
        // The order must match `names` and `tips` below, which are read by the same index.
        const QList<QToolButton*> buttons{bar->minButton(), bar->maxButton(), bar->closeButton()};
        const QStringList names{"SysMin", "SysMax", "SysClose"};
        const QStringList tips{"Min", "Max", "Close"};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->parentWidget(), static_cast<QWidget*>(bar));
            QCOMPARE(buttons[i]->objectName(), names[i]);
            QCOMPARE(buttons[i]->toolTip(), tips[i]);
            QCOMPARE(buttons[i]->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
            // isHidden() reports an explicit hide even though the window has not been shown yet;
            // isVisible() would be false in both rows.
            QCOMPARE(buttons[i]->isHidden(), hasFrame);
        }
        // The maximise button becomes checkable only through initUI(), as the same check after
        // that call shows.
        QVERIFY(!bar->maxButton()->isCheckable());

        bar->initUI(CStyleManager::styleDir());
        QCOMPARE(bar->objectName(), QString("DlgTitleBar"));
        for (QToolButton* button : buttons) {
            QCOMPARE(button->minimumSize(), QSize(20, 20));
            QCOMPARE(button->maximumSize(), QSize(20, 20));
        }
        QVERIFY(bar->maxButton()->isCheckable());

        bar->setTitle("Device list");
        QCOMPARE(bar->title(), QString("Device list"));
        QCOMPARE(window.windowTitle(), QString("Device list"));

        // click() also works on a hidden button, so the same call sequence is expected in the
        // system frame row.
        bar->minButton()->click();
        bar->maxButton()->click();
        bar->maxButton()->click();
        bar->closeButton()->click();
        QCOMPARE(bar->calls, (QStringList{"min", "max 1", "max 0", "close"}));

        // Dragging still moves the window with the system frame setting.
        window.setGeometry(100, 100, 300, 200);
        // The press fixes an offset of (10, 10) between pointer and window corner. The move to
        // (120, 115) therefore puts the window at (110, 105).
        sendToDialog(bar, QEvent::MouseButtonPress, QPoint(10, 10), QPoint(110, 110), Qt::LeftButton, Qt::LeftButton);
        sendToDialog(bar, QEvent::MouseMove, QPoint(20, 15), QPoint(120, 115), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(110, 105));
        sendToDialog(bar, QEvent::MouseButtonRelease, QPoint(20, 15), QPoint(120, 115), Qt::LeftButton, Qt::NoButton);

        // Buttons are placed whether shown or not: close at the right end, then maximise, then
        // minimise, each a button and two pixels apart.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
        bar->setGeometry(0, 0, 300, 30);
        const float scale = CMainIni::GetGuiScale();
        const int w = bar->closeButton()->width();
        // With scale 1 and 20 pixel buttons, close sits at 295 - 20 = 275, maximise at 275 - 22 =
        // 253 and minimise at 253 - 22 = 231. Each step is cut to an integer separately, so the
        // expected values have to be computed in the same order as the bar does it.
        const int closeX = int(300 - 5 * scale) - w;
        const int maxX = int(closeX - (w + 2 * scale));
        QCOMPARE(bar->closeButton()->pos(), QPoint(closeX, (30 - bar->closeButton()->height()) / 2));
        QCOMPARE(bar->maxButton()->x(), maxX);
        QCOMPARE(bar->minButton()->x(), int(maxX - (w + 2 * scale)));
    }

    void titleBarDragging()
    {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 300, 200);
        QWidget side(nullptr, Qt::FramelessWindowHint);
        side.setGeometry(0, 0, 100, 200);
        auto* bar = new PlainTitleBar(&window);
        auto* sideBar = new PlainTitleBar(&side);
        bar->initUI(CStyleManager::styleDir());
        bar->setGeometry(0, 0, 300, 30);
        bar->setFollowTitle(sideBar);
        bar->setFollowTitle(nullptr); // keeps the follower

        // A right-button press must not start a drag, so the move that follows leaves the window
        // where it was.
        sendToDialog(bar, QEvent::MouseButtonPress, QPoint(10, 10), QPoint(110, 110), Qt::RightButton, Qt::RightButton);
        sendToDialog(bar, QEvent::MouseMove, QPoint(40, 10), QPoint(140, 110), Qt::NoButton, Qt::RightButton);
        QCOMPARE(window.pos(), QPoint(100, 100));

        sendToDialog(bar, QEvent::MouseButtonPress, QPoint(10, 10), QPoint(110, 110), Qt::LeftButton, Qt::LeftButton);
        // The pointer travels (30, 20), taking the window from (100, 100) to (130, 120). The
        // follower is placed at the window's right edge, x = 130 + 300 = 430, at the same height,
        // wherever it stood before.
        sendToDialog(bar, QEvent::MouseMove, QPoint(40, 30), QPoint(140, 130), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(130, 120));
        QCOMPARE(side.pos(), QPoint(130 + 300, 120));
        sendToDialog(bar, QEvent::MouseButtonRelease, QPoint(40, 30), QPoint(140, 130), Qt::LeftButton, Qt::NoButton);
        // After the release a further move must do nothing; otherwise the window would go on
        // following the pointer by another 50 pixels.
        sendToDialog(bar, QEvent::MouseMove, QPoint(90, 30), QPoint(190, 130), Qt::NoButton, Qt::NoButton);
        QCOMPARE(window.pos(), QPoint(130, 120));

        // Simple mode: no minimise button and no double-click maximise.
        bar->setSimpleEnable(true);
        QVERIFY(bar->minButton()->isHidden());
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QCOMPARE(bar->maxNormalCalls, 0);
        bar->setSimpleEnable(false);
        // Simple mode is off again here, so it is the right button alone that keeps the count at
        // zero.
        QTest::mouseDClick(bar, Qt::RightButton, Qt::NoModifier, QPoint(50, 10));
        QCOMPARE(bar->maxNormalCalls, 0);
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QCOMPARE(bar->maxNormalCalls, 1);
        QVERIFY(bar->isMaximized());
        // Dragging a maximised bar restores it first.
        sendToDialog(bar, QEvent::MouseButtonPress, QPoint(10, 10), QPoint(140, 130), Qt::LeftButton, Qt::LeftButton);
        // The first move of the drag calls onMaxNormal() a second time, which clears the flag.
        // Only the restore is checked, not where the window ends up.
        sendToDialog(bar, QEvent::MouseMove, QPoint(20, 10), QPoint(150, 130), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(bar->maxNormalCalls, 2);
        QVERIFY(!bar->isMaximized());

        // Buttons sit at the right end: close, then maximise, then minimise.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
        // The bar got its geometry before the window was shown, the reverse of titleBarButtons(),
        // and the buttons must end up at the same places.
        const float scale = CMainIni::GetGuiScale();
        const QSize b = bar->closeButton()->size();
        const int closeX = int(300 - 5 * scale) - b.width();
        QCOMPARE(bar->closeButton()->pos(), QPoint(closeX, (30 - b.height()) / 2));
        QCOMPARE(bar->maxButton()->x(), int(closeX - (b.width() + 2 * scale)));
    }
};

KESTO_TEST(TestDialogWidget)
#include "tst_dialogwidget.moc"
