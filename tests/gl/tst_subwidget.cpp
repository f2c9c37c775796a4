/*
 * Drives a render area and the live video window built on it through their public calls and
 * hand-made mouse, wheel and drop events, and checks geometry, widget state, painted pixels and
 * emitted signals. The render area tests share one host widget, shown once before the first test;
 * makeArea() puts an area into it, and cleanup() empties it after every test function and data
 * row, so no row sees the widgets of another. The live window tests build their own CMonitorWidget
 * on the stack instead. Signal spies keep the calls in order, which lets a test compare a whole
 * sequence at once.
 */
#include "VideoWnd/cmonitorwidget.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvrtoolwidget.h"
#include "VideoWnd/qsubwidget.h"
#include "testregistry.h"
#include "operatorinput.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

Q_DECLARE_METATYPE(QRect)

namespace {

// Mouse events with the button state of a real drag (QTest's helpers carry no held buttons on moves).
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // An event carries the same point twice, relative to the widget and on the screen, and both
    // have to agree because a handler may read either. sendEvent() delivers before it returns and
    // does not take ownership, so the event can live on the stack and the caller can check the
    // result on the next line.
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
// For a press Qt counts the new button among the held ones already, so the same value goes in as
// the cause and as the held state.
void press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}
// A move has no causing button; the left button appears only in the held state. That is what tells
// a drag from plain hovering.
void moveHeld(QWidget* w, QPoint pos)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
// On a release the button is the cause but no longer held, the reverse of moveHeld(). This helper
// is for the left button; the one right-button release in these tests goes through sendMouse().
void release(QWidget* w, QPoint pos)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// Copies the recorded argument lists, oldest first, into a plain list, so that one QCOMPARE covers
// the number of calls, their order and their arguments.
QList<QVariantList> calls(const QSignalSpy& spy)
{
    QList<QVariantList> list;
    for (const QVariantList& args : spy)
        list << args;
    return list;
}

} // namespace

// The render area (geometry of the frame, mouse PTZ, region selection, fisheye tools) and the live
// video window built on it.
class TestSubWidget : public QObject
{
    Q_OBJECT

    QWidget* m_pHost = nullptr;

    // A render area of w x h inside a shown host, so that its geometry is what the test sets.
    QSubWidget* makeArea(int w, int h, _WND_TYPE kind = WND_TYPE_MONITOR)
    {
        // The host is the parent and so the owner: a test never deletes its area, cleanup() does.
        // The kind is set before the area is shown, so the first state a test sees already belongs
        // to that kind. No layout is involved that could change the size set here.
        QSubWidget* pArea = new QSubWidget(m_pHost, 0);
        pArea->initWndType(kind);
        pArea->setGeometry(0, 0, w, h);
        pArea->show();
        return pArea;
    }

private slots:
    // Runs once before all tests. The host has to be on screen first, because a child's
    // isVisible() is true only while its ancestors are visible too, and many checks rely on that.
    void initTestCase()
    {
        qRegisterMetaType<Btn_Type_EX>();
        m_pHost = new QWidget;
        // Large enough for the widest area, which is 600 pixels and for a moment 700 in the resize
        // check of fitGeometry().
        m_pHost->resize(900, 700);
        m_pHost->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pHost, kWaitMs));
    }

    // The host has no parent, so it is deleted by hand once the last test is over.
    void cleanupTestCase()
    {
        delete m_pHost;
        m_pHost = nullptr;
    }

    // Qt Test calls this after every test function and after every data row. Only direct children
    // are listed: deleting one deletes its own children, and a recursive search would hand
    // qDeleteAll() pointers to widgets that are already gone.
    void cleanup()
    {
        qDeleteAll(m_pHost->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    }

    // ---- geometry of the frame ----

    void fitGeometry_data()
    {
        // Column names and types have to match the QFETCH lines of fitGeometry() exactly, as a
        // mismatch shows only when the test runs. The frame is given in the area's coordinates.
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("frame");
        const double r43 = 1.3333333333333333;
        const double r169 = 1.7777777777777777;
        // The title strip takes 22 pixels, so 300 of the 322 remain. At 4:3 a width of 400 needs
        // 400 / 1.333 = 300, which fits without bars. For 16:9 the height is 400 / 1.778 = 225,
        // which leaves 75 spare; half of that, rounded down, is 37, and 22 + 37 gives the top of
        // 59.
        QTest::newRow("4:3 fits below the strip") << QSize(400, 322) << 1 << true << r43 << QRect(0, 22, 400, 300);
        // Too wide for the space: full fitted height, centred in the space below the strip.
        QTest::newRow("16:9 letterboxed below the strip") << QSize(400, 322) << 1 << true << r169
                                                          << QRect(0, 59, 400, 225);
        // Here the height is the limit: 300 * 1.333 = 400 wide, and the 200 pixels left over are
        // split into 100 on either side.
        QTest::newRow("4:3 pillarboxed below the strip") << QSize(600, 322) << 1 << true << r43
                                                         << QRect(100, 22, 400, 300);
        QTest::newRow("ratio 0 fills below the strip") << QSize(400, 322) << 1 << true << 0.0 << QRect(0, 22, 400, 300);
        QTest::newRow("disabled fills below the strip") << QSize(400, 322) << 1 << false << r169
                                                        << QRect(0, 22, 400, 300);
        // Status 0 reserves the strip although an idle window shows no title, so the frame does
        // not jump when playing starts.
        QTest::newRow("idle window keeps the strip free") << QSize(400, 322) << 0 << false << 0.0
                                                          << QRect(0, 22, 400, 300);
        // Status 2 has no strip, so the whole 322 counts: (322 - 225) / 2 = 48.5, rounded down to
        // 48.
        QTest::newRow("full frame 16:9") << QSize(400, 322) << 2 << true << r169 << QRect(0, 48, 400, 225);
        QTest::newRow("full frame 4:3 pillarboxed") << QSize(600, 300) << 2 << true << r43 << QRect(100, 0, 400, 300);
        QTest::newRow("full frame disabled") << QSize(400, 322) << 2 << false << r169 << QRect(0, 0, 400, 322);
        // Less room than the strip: the frame never gets a zero or negative size.
        QTest::newRow("tiny area, proportion") << QSize(50, 10) << 1 << true << r43 << QRect(25, 22, 1, 1);
        // The space below the strip would be 10 - 22 = -12 high; the height is held at 1 and the
        // top stays at 22, outside the area.
        QTest::newRow("tiny area, fill") << QSize(50, 10) << 1 << false << 0.0 << QRect(0, 22, 50, 1);
        QTest::newRow("empty area") << QSize(0, 0) << 2 << false << 0.0 << QRect(0, 0, 1, 1);
    }

    // Applies one row through the setters, then reads the result in two ways: the frame widget's
    // own geometry, and GetFrameRect(), which returns the same rectangle and also writes its
    // top-left corner in screen coordinates through the pointer.
    void fitGeometry()
    {
        QFETCH(QSize, area);
        QFETCH(int, status);
        QFETCH(bool, enabled);
        QFETCH(double, ratio);
        QFETCH(QRect, frame);
        QSubWidget* pArea = makeArea(area.width(), area.height());
        pArea->SetWndStatus(status);
        pArea->setWndProportionEnable(enabled);
        pArea->setWndProportion(ratio);
        QCOMPARE(pArea->GetVideoFrame()->geometry(), frame);
        QPoint topLeft;
        QCOMPARE(pArea->GetFrameRect(&topLeft), frame);
        QCOMPARE(topLeft, pArea->mapToGlobal(frame.topLeft()));
        // A resize re-applies the same rule.
        pArea->resize(area.width() + 100, area.height());
        // Going 100 pixels wider first is what makes this a real change: resizing a widget to the
        // size it already has sends no resize event, and the check below would then prove nothing.
        pArea->resize(area);
        QCOMPARE(pArea->GetVideoFrame()->geometry(), frame);
    }

    // The real ratio is stored at any time but counts only while its switch is on. Turning the
    // switch on applies the stored value at once, and from then on each new value moves the frame
    // directly: 16:9 gives 225 pixels of height, 4:3 the full 300.
    void realRatio()
    {
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(1);
        pArea->setWndProportionEnable(true);
        pArea->setWndRealProportion(1.7777777777777777); // "Original" is off: nothing visible
        QCOMPARE(pArea->GetVideoFrame()->geometry(), QRect(0, 22, 400, 300));
        pArea->setWndRealProportionEnable(true);
        QCOMPARE(pArea->displayRatio(), 1.7777777777777777);
        QCOMPARE(pArea->GetVideoFrame()->geometry(), QRect(0, 59, 400, 225));
        pArea->setWndRealProportion(1.3333333333333333);
        QCOMPARE(pArea->GetVideoFrame()->geometry(), QRect(0, 22, 400, 300));
    }

    void statusTable_data()
    {
        // One row per window status. Only status 1 shows the title strip; 2 and 3 count as playing
        // and as full frame, and 3 alone puts the frame into its picture mode.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("fullFrame");
        QTest::addColumn<int>("pictureMode");
        QTest::newRow("idle") << 0 << false << false << false << 0;
        QTest::newRow("playing") << 1 << true << true << false << 0;
        QTest::newRow("no title") << 2 << true << false << true << 0;
        QTest::newRow("picture") << 3 << true << false << true << 1;
    }

    void statusTable()
    {
        QFETCH(int, status);
        QFETCH(bool, playing);
        QFETCH(bool, title);
        QFETCH(bool, fullFrame);
        QFETCH(int, pictureMode);
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(status);
        // The title strip is checked on an active window, so a strip that stays hidden here is
        // hidden because of the status and not for lack of activation.
        pArea->setActive(true);
        QCOMPARE(pArea->isPlaying(), playing);
        // Despite its name GetWndStatus() does not give back the number passed to SetWndStatus().
        // It answers like isPlaying(): for status 3 the expected value is true, not 3.
        QCOMPARE(pArea->GetWndStatus(), playing);
        QCOMPARE(pArea->titleWidget()->isVisible(), title);
        // The skin gives the strip by this name the background its white title reads on.
        QCOMPARE(pArea->titleWidget()->objectName(), QStringLiteral("VideoTitleBar"));
        QCOMPARE(pArea->isFullFrame(), fullFrame);
        QCOMPARE(pArea->GetVideoFrame()->pictureMode(), pictureMode);
    }

    // Status 3 counts as full frame in statusTable(), yet a window that comes from status 1 keeps
    // its frame below the strip. Only the frame's picture mode changes, to 1 and back to 0, so the
    // picture stays in place while switching.
    void pictureStatusKeepsThePlace()
    {
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(1);
        QCOMPARE(pArea->GetVideoFrame()->geometry(), QRect(0, 22, 400, 300));
        pArea->SetWndStatus(3);
        QCOMPARE(pArea->GetVideoFrame()->geometry(), QRect(0, 22, 400, 300));
        QCOMPARE(pArea->GetVideoFrame()->pictureMode(), 1);
        pArea->SetWndStatus(1);
        QCOMPARE(pArea->GetVideoFrame()->pictureMode(), 0);
        QCOMPARE(pArea->GetVideoFrame()->geometry(), QRect(0, 22, 400, 300));
    }

    // Follows the path from the frame to its area: a buffer handed to the frame makes the area
    // playing, and a null buffer with zero sizes makes it idle again. SetWndStatus() is never
    // called here.
    void frameStatusReachesTheArea()
    {
        QSubWidget* pArea = makeArea(400, 322);
        // A 16 x 16 picture with 256 luma bytes and half as many for chroma, 384 in all. The frame
        // receives the bare address as a number, so the array has to stay alive while the frame
        // may read from it.
        const QByteArray picture(16 * 16 * 3 / 2, char(0x80));
        pArea->GetVideoFrame()->slot_BufferChanged(reinterpret_cast<unsigned long>(picture.constData()), 16, 16,
                                                   picture.size());
        // The status may arrive through the event loop, so the check is repeated while events are
        // processed, for up to five seconds, and not made just once.
        QTRY_VERIFY_WITH_TIMEOUT(pArea->isPlaying(), 5000);
        pArea->GetVideoFrame()->slot_BufferChanged(0, 0, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!pArea->isPlaying(), 5000);
    }

    // Live and playback windows paint the idle background image, decoder and tour windows do not.
    // The kind travels as an int because the column type needs to be known to the meta-type
    // system.
    void idleBackgroundByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("live") << int(WND_TYPE_MONITOR) << true;
        QTest::newRow("playback") << int(WND_TYPE_PLAYBACK) << true;
        QTest::newRow("decoder") << int(WND_TYPE_DECODER) << false;
        QTest::newRow("tour") << int(WND_TYPE_TOUR) << false;
    }

    void idleBackgroundByKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, drawn);
        // One plain colour makes the check independent of how an 8 x 8 image is fitted to a 200 x
        // 150 area.
        QImage background(8, 8, QImage::Format_RGB32);
        background.fill(Qt::red);
        QSubWidget* pArea = makeArea(200, 150, _WND_TYPE(kind));
        pArea->setBackgroundImage(&background);
        // The tour window is the one kind here that hides its video frame even when idle.
        QCOMPARE(pArea->GetVideoFrame()->isHidden(), kind == WND_TYPE_TOUR);
        // Every kind takes drops where the frame is not under the mouse.
        QVERIFY(pArea->acceptDrops());
        // The strip above the frame shows what the area paints.
        const QImage strip = pArea->grab(QRect(0, 0, 200, 20)).toImage();
        // The point (100, 10) lies in the middle of the 22-pixel strip, above the frame, so its
        // colour comes from the area and not from the child widget.
        QCOMPARE(strip.pixelColor(100, 10) == QColor(Qt::red), drawn);
    }

    // A window takes what is dropped anywhere on it: on its frame, and where the frame is not (the
    // strip above it, or all of it while the window's text hides the frame), the area takes what the
    // frame would. A tour window takes only channels.
    void dropsAnywhereOnTheWindow_data()
    {
        // opened and exchanged are the numbers of signals expected from one drop, 0 or 1, and at
        // most one of them is 1 in a row. Both at 0 means that the drop is refused.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text"); // the window's message; empty: none
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("onFrame"); // the frame is what the screen shows there
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("exchanged");
        const QString channel = QStringLiteral(MIME_REALPLAY_CHANNEL);
        const QString window = QStringLiteral(MIME_EXCHANGE_CHANNEL);
        QTest::newRow("decoder text, middle") << int(WND_TYPE_DECODER) << "Not Configured" << QPoint(200, 160)
                                              << channel << false << 1 << 0;
        QTest::newRow("decoder text, first pixel") << int(WND_TYPE_DECODER) << "UnEnable" << QPoint(0, 0) << channel
                                                   << false << 1 << 0;
        // In an area of 400 x 322 the last pixel is (399, 321); with the first-pixel row above, it
        // shows that the text takes drops right up to the corners.
        QTest::newRow("decoder text, last pixel") << int(WND_TYPE_DECODER) << "UnEnable" << QPoint(399, 321)
                                                  << channel << false << 1 << 0;
        QTest::newRow("decoder frame") << int(WND_TYPE_DECODER) << "" << QPoint(200, 160) << channel << true << 1 << 0;
        QTest::newRow("live strip above the frame") << int(WND_TYPE_MONITOR) << "" << QPoint(200, 5) << channel
                                                    << false << 1 << 0;
        QTest::newRow("live text, window") << int(WND_TYPE_MONITOR) << "Busy" << QPoint(200, 160) << window << false
                                           << 0 << 1;
        QTest::newRow("playback text") << int(WND_TYPE_PLAYBACK) << "Busy" << QPoint(200, 160) << channel << false
                                       << 1 << 0;
        QTest::newRow("map preview text") << int(WND_TYPE_MAP_PREVIEW) << "Busy" << QPoint(200, 160) << channel
                                          << false << 1 << 0;
        QTest::newRow("tour channel") << int(WND_TYPE_TOUR) << "" << QPoint(200, 160) << channel << false << 1 << 0;
        // The same point as the row before, only with a window as the data: the format alone
        // decides whether a tour window accepts.
        QTest::newRow("tour refuses a window") << int(WND_TYPE_TOUR) << "" << QPoint(200, 160) << window << false
                                               << 0 << 0;
        QTest::newRow("live text, other data") << int(WND_TYPE_MONITOR) << "Busy" << QPoint(200, 160)
                                               << QStringLiteral("text/plain") << false << 0 << 0;
    }

    void dropsAnywhereOnTheWindow()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        QFETCH(QString, format);
        QFETCH(bool, onFrame);
        QFETCH(int, opened);
        QFETCH(int, exchanged);
        QSubWidget* pArea = makeArea(400, 322, _WND_TYPE(kind));
        if (!text.isEmpty())
            pArea->SetMessage(text);
        QSignalSpy opens(pArea, &QSubWidget::sig_openVideoByDrag);
        QSignalSpy exchanges(pArea, &QSubWidget::sig_changeWndByDrag);
        QMimeData data;
        // An exchange carries a single number, a channel two numbers joined by an underscore:
        // "12_2" has to arrive as 12 and 2. The text/plain row gets the channel's payload as well,
        // so it is refused for its format and not for its content.
        data.setData(format, format == QStringLiteral(MIME_EXCHANGE_CHANNEL) ? QByteArray("3") : QByteArray("12_2"));
        QWidget* target = nullptr;
        // The drop counts as accepted exactly when one of the two signals is expected. dropAt()
        // also reports which widget received it, checked below against the frame or the area.
        QCOMPARE(KestoTest::dropAt(pArea, at, &data, Qt::CopyAction | Qt::MoveAction, &target), opened + exchanged > 0);
        QVERIFY(target);
        // The casts give both branches the common type QWidget*, which the conditional operator
        // needs for two different classes.
        QCOMPARE(target, onFrame ? static_cast<QWidget*>(pArea->GetVideoFrame()) : static_cast<QWidget*>(pArea));
        QCOMPARE(opens.count(), opened);
        if (opened) {
            QCOMPARE(opens.at(0).at(0).toLongLong(), 12LL);
            QCOMPARE(opens.at(0).at(1).toInt(), 2);
        }
        QCOMPARE(exchanges.count(), exchanged);
        if (exchanged)
            QCOMPARE(exchanges.at(0).at(0).toInt(), 3);
    }

    // Picture mode: a still picture replaces the frame and the idle background; it is drawn inside a
    // 2-pixel border; leaving the mode shows the frame again, except in a tour window, whose frame
    // never shows.
    void pictureMode_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("live") << int(WND_TYPE_MONITOR);
        QTest::newRow("tour") << int(WND_TYPE_TOUR);
    }

    // Goes into and out of picture mode twice, first by file name and then by raw bytes, and looks
    // at the frame after each step. The red background is there to show through if the picture did
    // not cover it.
    void pictureMode()
    {
        QFETCH(int, kind);
        const bool bTour = kind == WND_TYPE_TOUR;
        QImage background(8, 8, QImage::Format_RGB32);
        background.fill(Qt::red);
        QSubWidget* pArea = makeArea(200, 150, _WND_TYPE(kind));
        pArea->setBackgroundImage(&background);

        // An empty name is not a picture: the mode is not entered and the frame keeps the
        // visibility of its kind.
        pArea->StatPicture(QString());
        QVERIFY(!pArea->hasStillPicture());
        QCOMPARE(pArea->GetVideoFrame()->isHidden(), bTour);
        pArea->StatPicture("still.jpg");
        QVERIFY(pArea->hasStillPicture());
        QVERIFY(pArea->GetVideoFrame()->isHidden());
        pArea->StopPicture();
        QVERIFY(!pArea->hasStillPicture());
        QCOMPARE(pArea->GetVideoFrame()->isHidden(), bTour);

        // RGB bytes over which the picture is made; they outlive it.
        QByteArray blue;
        // Sixteen pixels of three bytes each, 0, 0, 255, which is pure blue in RGB order; with red
        // and blue swapped the colour checks below would fail. A row is 4 * 3 = 12 bytes, a
        // multiple of the four bytes to which QImage aligns rows by default, so padding plays no
        // part.
        for (int i = 0; i < 4 * 4; ++i)
            blue.append(char(0)).append(char(0)).append(char(255));
        pArea->PaintOpen(reinterpret_cast<unsigned char*>(blue.data()), 4, 4);
        QVERIFY(pArea->hasStillPicture());
        const QImage shown = pArea->grab(QRect(0, 0, 200, 20)).toImage();
        // With a border of 2 pixels on a width of 200 the picture covers columns 2 to 197. Columns
        // 1 and 198 have to show something else, and the first must not be red either, since the
        // idle background is not drawn in this mode.
        QCOMPARE(shown.pixelColor(100, 10), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::blue));
        QVERIFY(shown.pixelColor(1, 1) != QColor(Qt::blue));
        QVERIFY(shown.pixelColor(1, 1) != QColor(Qt::red));
        QCOMPARE(shown.pixelColor(197, 10), QColor(Qt::blue));
        QVERIFY(shown.pixelColor(198, 10) != QColor(Qt::blue));
        // The area lives on until cleanup(), longer than the bytes in blue, so the picture made
        // over them has to be dropped before this function returns.
        pArea->StopPicture();
        QCOMPARE(pArea->GetVideoFrame()->isHidden(), bTour);
    }

    // A tour window keeps its frame hidden and paints no idle background, so the text is the one
    // thing that can make the grabs differ. Clearing the message has to bring back exactly the
    // first image.
    void messageText()
    {
        QSubWidget* pArea = makeArea(300, 200, WND_TYPE_TOUR);
        const QImage before = pArea->grab().toImage();
        pArea->SetMessage("Unbinding Channel");
        QCOMPARE(pArea->message(), QString("Unbinding Channel"));
        const QImage with = pArea->grab().toImage();
        QVERIFY(with != before);
        pArea->SetMessage(QString());
        QCOMPARE(pArea->grab().toImage(), before);
        // So narrow that the font size would be 0: drawn with the font as it is, no complaint.
        pArea->resize(20, 200);
        pArea->SetMessage("x");
        // The image itself is not needed: grab() paints at once, whereas a plain update would wait
        // for the event loop and might come after the end of the test.
        pArea->grab();
    }

    // An area becomes a top-level window and returns, with one floatingChanged report for each
    // step.
    void floating()
    {
        QSubWidget* pArea = makeArea(200, 150);
        // Moved off the host's corner, so that a floating window placed at the host's origin would
        // be noticed.
        pArea->move(50, 60);
        // Has to be taken before floating: pos() is relative to the parent for a child but to the
        // screen for a window, and the area is expected not to move on the screen.
        const QPoint onScreen = pArea->mapToGlobal(QPoint(0, 0));
        QSignalSpy spy(pArea, &QSubWidget::floatingChanged);
        pArea->setFloating(true);
        QVERIFY(pArea->isWindow());
        QVERIFY(pArea->isFloating());
        QCOMPARE(pArea->pos(), onScreen);
        pArea->setFloating(false);
        QVERIFY(!pArea->isWindow());
        QVERIFY(!pArea->isFloating());
        QCOMPARE(calls(spy), QList<QVariantList>({{true}, {false}}));
    }

    // ---- mouse PTZ ----

    void directionTable_data()
    {
        // The direction codes, as the rows use them: 1 up, 2 down, 3 left, 4 right, 5 up-left, 6
        // down-left, 7 up-right, 8 down-right, and 0 for no direction. A larger y is further down.
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("direction");
        // 400 x 300: centre (200, 150), dead zone 40 x 30.
        QTest::newRow("dead zone") << QPoint(230, 170) << 0;
        // From the centre this is 100 across and 10 down, a slope of 0.1, well below 0.414, so it
        // is plain right. The next row has 150 / 100 = 1.5, which lies between the two limits of
        // 22.5 and 67.5 degrees and is a diagonal.
        QTest::newRow("right") << QPoint(300, 160) << 4;
        QTest::newRow("down-right") << QPoint(300, 300) << 8;
        QTest::newRow("down") << QPoint(210, 290) << 2;
        QTest::newRow("straight down") << QPoint(200, 250) << 2;
        QTest::newRow("left") << QPoint(100, 150) << 3;
        QTest::newRow("up") << QPoint(200, 20) << 1;
        QTest::newRow("up-left") << QPoint(100, 50) << 5;
        QTest::newRow("down-left") << QPoint(100, 250) << 6;
        QTest::newRow("up-right") << QPoint(300, 50) << 7;
        QTest::newRow("right edge") << QPoint(400, 150) << 4;
        // Just either side of the 22.5 degree line from the horizontal (tan = 0.41421...).
        QTest::newRow("below the diagonal band") << QPoint(300, 191) << 4;
        // Row 191 is 41 below the centre, a slope of 0.41 and still right; row 192 gives 0.42,
        // just over 0.41421, and turns into down-right.
        QTest::newRow("in the diagonal band") << QPoint(300, 192) << 8;
        // The dead zone's edges: exactly 40 (30) from the centre is still inside, one more is out.
        QTest::newRow("dead zone edge x") << QPoint(240, 150) << 0;
        QTest::newRow("one past dead zone x") << QPoint(241, 150) << 4;
        QTest::newRow("dead zone edge y") << QPoint(200, 180) << 0;
        QTest::newRow("one past dead zone y") << QPoint(200, 181) << 2;
    }

    // Each row presses in the centre, where no direction holds, and drags to the point under test,
    // so the direction comes from the move alone.
    void directionTable()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, direction);
        QSubWidget* pArea = makeArea(400, 300);
        pArea->RectangleOrSimulate(1);
        QVERIFY(pArea->GetAVWndSimulateInfo());
        press(pArea, QPoint(200, 150));
        moveHeld(pArea, pos);
        QCOMPARE(pArea->mouseDirection(), direction);
        // ConfirmDirectOfMouse() takes the offset from the centre, here (200, 150), instead of a
        // position. Rows with direction 0 always pass this line; for them the check above is the
        // one that counts.
        QCOMPARE(pArea->ConfirmDirectOfMouse(pos.x() - 200, pos.y() - 150) == direction || direction == 0, true);
        release(pArea, pos);
    }

    // In a reported pair the second number is 0 when a direction starts and 1 when it stops. A
    // change of direction stops the old one before it starts the new one, so two directions never
    // overlap.
    void ptzCommandSequence()
    {
        QSubWidget* pArea = makeArea(400, 300);
        pArea->RectangleOrSimulate(1);
        QSignalSpy spy(pArea, &QSubWidget::sig_sendPtzCommand);
        pArea->MouseStyle(4); // the cursor points right when the button goes down
        QCOMPARE(pArea->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!pArea->cursor().pixmap().isNull());
        // Images of different formats do not compare equal, and turning a file into a pixmap can
        // change the format. The expected image is therefore converted to the format the cursor's
        // image has.
        QCOMPARE(pArea->cursor().pixmap().toImage(), QImage(":/resources/images/ptzright.png")
                                                         .convertToFormat(pArea->cursor().pixmap().toImage().format()));
        press(pArea, QPoint(300, 160));
        moveHeld(pArea, QPoint(300, 300));
        moveHeld(pArea, QPoint(305, 300)); // same direction again: nothing
        release(pArea, QPoint(305, 300));
        // The press starts 4, which MouseStyle() had set. The move to (300, 300) is 100 across and
        // 150 down, so 4 stops and 8 starts; five pixels further it is still 8 and silent, and the
        // release stops 8.
        QCOMPARE(calls(spy), QList<QVariantList>({{4, 0}, {4, 1}, {8, 0}, {8, 1}}));
        QCOMPARE(pArea->lastPtzCommand(), 0);
    }

    // The press and the release report even when no direction holds, then with code 0, so the
    // sequence opens with (0, 0) and closes with (0, 1). Between them a direction stops both on
    // leaving the area and on entering the dead zone, and neither of these sends a start for code
    // 0.
    void ptzLeavingTheArea()
    {
        QSubWidget* pArea = makeArea(400, 300);
        pArea->RectangleOrSimulate(1);
        QSignalSpy spy(pArea, &QSubWidget::sig_sendPtzCommand);
        press(pArea, QPoint(200, 150));       // dead zone: (0, 0)
        moveHeld(pArea, QPoint(300, 160));    // right starts
        moveHeld(pArea, QPoint(-5, 100));     // out: right stops, centre cursor
        QCOMPARE(pArea->mouseDirection(), 0);
        moveHeld(pArea, QPoint(100, 150));    // back in: left starts
        moveHeld(pArea, QPoint(220, 160));    // dead zone: left stops
        release(pArea, QPoint(220, 160));
        QCOMPARE(calls(spy), QList<QVariantList>({{0, 0}, {4, 0}, {4, 1}, {3, 0}, {3, 1}, {0, 1}}));
    }

    // Mode 2 is the region selection and mode 1 the mouse PTZ. Entering one leaves the other, and
    // Refresh() leaves both.
    void modes()
    {
        QSubWidget* pArea = makeArea(400, 300);
        pArea->RectangleOrSimulate(2);
        QVERIFY(pArea->isLocalRange());
        QVERIFY(!pArea->GetAVWndSimulateInfo());
        pArea->RectangleOrSimulate(1);
        QVERIFY(!pArea->isLocalRange());
        QVERIFY(pArea->GetAVWndSimulateInfo());
        pArea->MouseStyle(4);
        pArea->Refresh();
        QVERIFY(!pArea->isLocalRange());
        QVERIFY(!pArea->GetAVWndSimulateInfo());
        // Switching the modes only switches them: the cursor and direction are the mouse moves' own.
        QCOMPARE(pArea->mouseDirection(), 4);
        QCOMPARE(pArea->cursor().shape(), Qt::BitmapCursor);
    }

    // ---- region selection ----

    void regionSelection_data()
    {
        // from and to are points in the area; start and end are what the signal has to carry, in
        // the frame's coordinates and so 22 less in y: (10, 40) becomes (10, 18).
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        // 400 x 322 area, frame 400 x 300 at (0, 22).
        QTest::newRow("thin but tall") << QPoint(10, 40) << QPoint(12, 300) << true << true << QPoint(10, 18)
                                       << QPoint(12, 278);
        // Three pixels each way is too little for a region. The thin row above is only 2 wide but
        // 260 high and is reported, so one long side is enough.
        QTest::newRow("too small") << QPoint(10, 40) << QPoint(13, 43) << true << false << QPoint() << QPoint();
        QTest::newRow("starts on the strip") << QPoint(10, 10) << QPoint(100, 100) << true << false << QPoint()
                                             << QPoint();
        QTest::newRow("not moved") << QPoint(50, 50) << QPoint(50, 50) << false << false << QPoint() << QPoint();
        // The end is held at (400, 300), the frame's full width and height, not at the last pixel
        // (399, 299).
        QTest::newRow("dragged past the corner") << QPoint(50, 50) << QPoint(500, 500) << true << true
                                                 << QPoint(50, 28) << QPoint(400, 300);
        // The corners keep the order of the drag: start is where the button went down, even when
        // that is the lower right corner. A receiver has to sort them itself if it needs a normal
        // rectangle.
        QTest::newRow("dragged up and left") << QPoint(300, 200) << QPoint(100, 60) << true << true
                                             << QPoint(300, 178) << QPoint(100, 38);
    }

    // Watches three signals: the final selection, the rubber band while the button is held, and
    // the window drag, which must not begin in this mode.
    void regionSelection()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, moved);
        QFETCH(bool, reported);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(1);
        pArea->RectangleOrSimulate(2);
        QSignalSpy selected(pArea, &QSubWidget::sig_selectRegion);
        QSignalSpy rubber(pArea, &QSubWidget::sig_RectanglePoint);
        QSignalSpy dragged(pArea, &QSubWidget::sig_startDrag);
        press(pArea, from);
        if (moved) {
            moveHeld(pArea, to);
            // While the button is held the selection is reported every 10 ms.
            QTRY_VERIFY_WITH_TIMEOUT(rubber.count() > 0, 5000);
            QCOMPARE(rubber.first().at(0).value<void*>(), pArea->frameHandle());
            // The rubber band uses frame coordinates too, and its first point is not held inside
            // the frame: a press on the strip at (10, 10) is reported as (10, -12).
            QCOMPARE(rubber.first().at(1).toPoint(), from - QPoint(0, 22));
        }
        release(pArea, to);
        QCOMPARE(dragged.count(), 0);
        if (!reported) {
            QCOMPARE(selected.count(), 0);
            return;
        }
        QCOMPARE(selected.count(), 1);
        const QVariantList args = selected.first();
        QCOMPARE(args.at(0).value<void*>(), static_cast<void*>(pArea->GetVideoFrame()));
        QCOMPARE(args.at(1).toPoint(), start);
        QCOMPARE(args.at(2).toPoint(), end);
        // The frame's size goes along with the two points, so that a receiver can scale the region
        // to the real picture.
        QCOMPARE(args.at(3).toInt(), 400);
        QCOMPARE(args.at(4).toInt(), 300);
        // The rubber band collapses to the area's origin in frame coordinates.
        QCOMPARE(rubber.last().at(1).toPoint(), QPoint(0, -22));
        QCOMPARE(rubber.last().at(2).toPoint(), QPoint(0, -22));
    }

    // The frame handles no mouse events itself: what happens over the picture reaches the area in
    // the area's coordinates.
    void mouseOverTheFrameReachesTheArea()
    {
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(1);
        pArea->RectangleOrSimulate(2);
        CVideoFrame* pFrame = pArea->GetVideoFrame();
        QSignalSpy activated(pArea, &QSubWidget::action);
        QSignalSpy selected(pArea, &QSubWidget::sig_selectRegion);
        // Qt passes a mouse event that the frame ignores on to its parent and shifts the position:
        // (10, 18) in the frame is (10, 40) in the area. The area takes the 22 off again for its
        // report, so the points sent and the points reported are equal.
        press(pFrame, QPoint(10, 18));
        moveHeld(pFrame, QPoint(12, 278));
        release(pFrame, QPoint(12, 278));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(1).toPoint(), QPoint(10, 18));
        QCOMPARE(selected.first().at(2).toPoint(), QPoint(12, 278));
    }

    // The rectangle is stored as given. Its coordinates lie far outside the 100 x 100 area, which
    // shows that it is not cut to the widget's size.
    void regionRectangleIsKept()
    {
        QSubWidget* pArea = makeArea(100, 100);
        QVERIFY(pArea->GetRegionRect().isNull());
        pArea->SetRegionRect(QRect(QPoint(100, 200), QPoint(4000, 5000)));
        QCOMPARE(pArea->GetRegionRect(), QRect(QPoint(100, 200), QPoint(4000, 5000)));
    }

    // ---- clicks and window drags ----

    void clicksAndDrags()
    {
        // One list collects three signals, since their order across signals matters here and
        // separate spies would not show it. A right press reports only itself and does not
        // activate the window.
        QSubWidget* pArea = makeArea(400, 300);
        QStringList order;
        connect(pArea, &QSubWidget::action, this, [&](QSubWidget* p) { QCOMPARE(p, pArea); order << "action"; });
        connect(pArea, &QSubWidget::sig_rightBtnClick, this, [&] { order << "right"; });
        connect(pArea, &QSubWidget::DoubleClickVideoWidget, this, [&](int i) { order << QString("double %1").arg(i); });
        QSignalSpy dragged(pArea, &QSubWidget::sig_startDrag);

        press(pArea, QPoint(50, 50), Qt::RightButton);
        QCOMPARE(order, QStringList({"right"}));
        sendMouse(pArea, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::RightButton, Qt::NoButton);

        press(pArea, QPoint(50, 50));
        // One pixel is less than Qt's start distance for drags, so a slightly shaky click does not
        // become a drag. The next move reaches exactly that distance from the press and starts it,
        // once.
        moveHeld(pArea, QPoint(51, 50));
        QCOMPARE(dragged.count(), 0);
        moveHeld(pArea, QPoint(50 + QApplication::startDragDistance(), 50));
        QCOMPARE(dragged.count(), 1);
        release(pArea, QPoint(60, 50));
        sendMouse(pArea, QEvent::MouseButtonDblClick, QPoint(60, 50), Qt::LeftButton, Qt::LeftButton);
        // A double click also arrives as a press in the base handling, which activates again.
        QCOMPARE(order, QStringList({"right", "action", "double 0", "action"}));
    }

    // ---- fisheye tools ----

    void fisheyeTools()
    {
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(1);
        QSignalSpy mountShape(pArea->GetVideoFrame(), &CVideoFrame::sig_setVRMountAndShapeType);
        // Emitted by hand in the frame's place; the area listens to its frame and builds its tool
        // button and tool bar in answer. The bar starts hidden, with the given mount and shape
        // already checked.
        emit pArea->GetVideoFrame()->sig_setVRFishType(1, 0, 3);
        QCOMPARE(pArea->fishType(), 1);
        QToolButton* pButton = pArea->vrButton();
        CVRToolWidget* pBar = pArea->vrToolWidget();
        QVERIFY(pButton && pBar);
        QVERIFY(pButton->isVisible());
        QVERIFY(pBar->isHidden());
        QCOMPARE(pBar->buttonGroup()->checkedId(), 3);
        QVERIFY(pBar->ceilingButton()->isChecked());
        // Large tools on a frame 400 wide, at the picture's bottom-left corner.
        QCOMPARE(pButton->size(), QSize(20, 20));
        QCOMPARE(pBar->height(), 40);
        // bottomLeft() is the last row inside the rectangle, so 321 is the bottom of an area 322
        // high. For the same reason right() + 1 below is the first column beside the button: 20
        // for a button 20 wide.
        QCOMPARE(pButton->geometry().bottomLeft(), QPoint(0, 321));

        pButton->click();
        QVERIFY(pBar->isVisible());
        QCOMPARE(pBar->geometry().left(), pButton->geometry().right() + 1);
        QCOMPARE(pBar->geometry().bottom(), pButton->geometry().bottom());
        // Button 7 is reported as mount 0 with shape 7. Further down, mount 1 with shape 5 checks
        // button 16, so the id of a button equals its shape only for mount 0.
        pBar->buttonGroup()->button(7)->click();
        QCOMPARE(calls(mountShape), QList<QVariantList>({{0, 7}}));
        pButton->click();
        QVERIFY(pBar->isHidden());

        // The same type again only re-checks the tool bar.
        pArea->onSetVRFishType(1, 1, 5);
        // The same pointer proves that the bar was kept and not built anew.
        QCOMPARE(pArea->vrToolWidget(), pBar);
        QCOMPARE(pBar->buttonGroup()->checkedId(), 16);

        // Type 0 takes the tools away and the getters return null. The pointers fetched earlier
        // are not used after this point.
        pArea->onSetVRFishType(0, 0, 0);
        QVERIFY(!pArea->vrButton());
        QVERIFY(!pArea->vrToolWidget());
        QCOMPARE(pArea->fishType(), 0);
        pArea->onSetVRFishType(3, 4, 0);
        QVERIFY(pArea->vrButton());
        // Fish type 3 leads to tool bar type 2, and this bar is 20 high on the same 400-pixel
        // frame where type 1 had 40.
        QCOMPARE(pArea->vrToolWidget()->getVRType(), 2);
        QCOMPARE(pArea->vrToolWidget()->height(), 20);
    }

    void fisheyeToolSize_data()
    {
        // A frame of 240 pixels is the first to get the large tools, so 239 and 240 sit on either
        // side of the change.
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("barHeight");
        QTest::newRow("239 small") << 239 << 10 << 20;
        QTest::newRow("240 large") << 240 << 20 << 40;
    }

    void fisheyeToolSize()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, side);
        QFETCH(int, barHeight);
        QSubWidget* pArea = makeArea(300, 322);
        pArea->onSetVRFishType(2, 0, 0);
        // The type is set while the frame is 300 wide, on the large side. In the 239 row the tools
        // therefore have to shrink on a resize, not only get their size when they are made.
        pArea->resize(frameWidth, 322);
        QCOMPARE(pArea->GetVideoFrame()->width(), frameWidth);
        QCOMPARE(pArea->vrButton()->size(), QSize(side, side));
        QCOMPARE(pArea->vrToolWidget()->height(), barHeight);
        QCOMPARE(pArea->vrToolWidget()->buttonGroup()->button(0)->size(), QSize(side, side));
    }

    // Each report is a kind with three numbers. Kind 0 is a press, 1 a release and 2 a move, each
    // with the point in the frame; kind 3 gives the distance from the press and the milliseconds
    // since then; kind 4 is the wheel with its delta.
    void fisheyeMouseReports()
    {
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(1); // frame at (0, 22)
        pArea->onSetVRFishType(1, 0, 0);
        QSignalSpy spy(pArea->GetVideoFrame(), &CVideoFrame::sig_vrMouseEventType);
        const QPoint offset(0, 22);
        press(pArea, QPoint(100, 50) + offset);
        QTest::qWait(60);
        moveHeld(pArea, QPoint(-5, 60) + offset);   // outside the picture: a drag report
        moveHeld(pArea, QPoint(110, 60) + offset);  // inside: a move report
        QTest::qWait(60);
        release(pArea, QPoint(120, 70) + offset);
        // Press, drag report, move and then two for the release, which sends a drag report before
        // the release itself.
        QCOMPARE(spy.count(), 5);
        QCOMPARE(spy.at(0), QVariantList({0, 100, 50, 0}));
        // From the press at (100, 50) to (-5, 60) is -105 across and 10 down. The release at (120,
        // 70) gives 20 and 20, measured from the press and not from the last move.
        QCOMPARE(spy.at(1).mid(0, 3), QVariantList({3, -105, 10}));
        QVERIFY(spy.at(1).at(3).toInt() >= 60 && spy.at(1).at(3).toInt() < 5000);
        QCOMPARE(spy.at(2), QVariantList({2, 110, 60, 0}));
        QCOMPARE(spy.at(3).mid(0, 3), QVariantList({3, 20, 20}));
        // The time also runs from the press, so both waits of 60 ms count. The upper limit is wide
        // because a busy machine may wait much longer.
        QVERIFY(spy.at(3).at(3).toInt() >= 120 && spy.at(3).at(3).toInt() < 5000);
        QCOMPARE(spy.at(4), QVariantList({1, 120, 70, 0}));

        spy.clear();
        // Row 72 of the area is row 50 of the frame, which is the y in the report. The second
        // wheel event, at row 10, is on the strip: it is accepted but reports nothing.
        QWheelEvent inside(QPointF(100, 72), pArea->mapToGlobal(QPoint(100, 72)), QPoint(), QPoint(0, 120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pArea, &inside);
        QVERIFY(inside.isAccepted());
        QWheelEvent onStrip(QPointF(100, 10), pArea->mapToGlobal(QPoint(100, 10)), QPoint(), QPoint(0, 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pArea, &onStrip);
        QVERIFY(onStrip.isAccepted()); // never scrolls a parent
        QCOMPARE(calls(spy), QList<QVariantList>({{4, 100, 50, 120}}));
    }

    // A left release reports only inside the picture (0 < x < width, 0 < y < height, frame points);
    // on its edges and beyond it nothing follows the press's report.
    void fisheyeReleaseOutside_data()
    {
        // x counted from the left edge, or from the right edge (the frame's width); y likewise.
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("fromRight");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("fromBottom");
        QTest::addColumn<bool>("reported");
        QTest::newRow("left of the picture") << -5 << false << 60 << false << false;
        QTest::newRow("on the left edge") << 0 << false << 60 << false << false;
        QTest::newRow("one in from the left") << 1 << false << 60 << false << true;
        QTest::newRow("on the top edge") << 100 << false << 0 << false << false;
        QTest::newRow("one in from the top") << 100 << false << 1 << false << true;
        // With a frame 400 wide this is x = 400, which is no longer less than the width; one in
        // from the right is 399 and is reported. The left edge is excluded in the same way, as x
        // has to be greater than 0.
        QTest::newRow("on the right edge") << 0 << true << 60 << false << false;
        QTest::newRow("one in from the right") << -1 << true << 60 << false << true;
        QTest::newRow("on the bottom edge") << 100 << false << 0 << true << false;
        QTest::newRow("one in from the bottom") << 100 << false << -1 << true << true;
        QTest::newRow("below the picture") << 100 << false << 12 << true << false;
    }

    void fisheyeReleaseOutside()
    {
        QFETCH(int, x);
        QFETCH(bool, fromRight);
        QFETCH(int, y);
        QFETCH(bool, fromBottom);
        QFETCH(bool, reported);
        QSubWidget* pArea = makeArea(400, 322);
        pArea->SetWndStatus(1);
        pArea->onSetVRFishType(1, 0, 0);
        const CVideoFrame* frame = pArea->GetVideoFrame();
        // Edges are taken from the frame's real size, so the rows stay right if the frame's
        // geometry changes. The point is in frame coordinates; adding frame->pos() turns it into
        // the area's, which the events need.
        const QPoint p((fromRight ? frame->width() : 0) + x, (fromBottom ? frame->height() : 0) + y);
        QSignalSpy spy(frame, &CVideoFrame::sig_vrMouseEventType);
        press(pArea, QPoint(100, 50) + frame->pos());
        release(pArea, p + frame->pos());
        // Inside the picture the release adds two reports to the one of the press, the drag
        // distance and then the release. For (399, 60) these are (3, 299, 10, time) and (1, 399,
        // 60, 0).
        QCOMPARE(spy.count(), reported ? 3 : 1);
        QCOMPARE(spy.at(0), QVariantList({0, 100, 50, 0}));
        if (reported) {
            QCOMPARE(spy.at(1).mid(0, 3), QVariantList({3, p.x() - 100, p.y() - 50}));
            QCOMPARE(spy.at(2), QVariantList({1, p.x(), p.y(), 0}));
        }
    }

    // ---- live video window ----

    void liveWindowLayout()
    {
        // A live window is made here without a host and never shown, which is enough to check its
        // structure. The second argument is the index that GetWinIndex() returns.
        CMonitorWidget wnd(nullptr, 3, 6);
        QCOMPARE(wnd.GetWinIndex(), 3);
        QCOMPARE(wnd.getWndType(), WND_TYPE_MONITOR);
        QHBoxLayout* pLayout = qobject_cast<QHBoxLayout*>(wnd.titleWidget()->layout());
        QVERIFY(pLayout);
        // The layout's order is what the user sees from left to right, so the position of every
        // item is compared, not just its presence.
        const QList<QWidget*> expected = {wnd.titleLabel(),     wnd.fishEyeCombo(),   wnd.proportionCombo(),
                                          wnd.recordButton(),   wnd.snapshotButton(), wnd.audioButton(),
                                          wnd.ptzButton(),      wnd.colorButton(),    wnd.closeButton()};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(pLayout->itemAt(i)->widget(), expected.at(i));
        // The strip height on which the frame positions in the tests above depend.
        QCOMPARE(wnd.titleWidget()->height(), 22);
        QVERIFY(wnd.recordButton()->isCheckable());
        QVERIFY(wnd.audioButton()->isCheckable());
        QVERIFY(!wnd.snapshotButton()->isCheckable());
        QCOMPARE(wnd.recordButton()->objectName(), QString("Record_Btn"));
        QCOMPARE(wnd.proportionCombo()->count(), 4);
        QCOMPARE(wnd.proportionCombo()->currentIndex(), 0);
        QVERIFY(wnd.fishEyeCombo()->isHidden());
        QCOMPARE(wnd.fishEyeCombo()->count(), 0);
    }

    void liveWindowButtons_data()
    {
        // The buttons are looked up by object name, so the names in this table have to match the
        // widgets. The number in a report is the value of the button's Btn_Type_EX; the PTZ and
        // colour buttons have signals of their own.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("report");
        QTest::newRow("record") << "Record_Btn" << "button 1";
        QTest::newRow("snapshot") << "Snapshot_Btn" << "button 2";
        QTest::newRow("audio") << "Audio_Btn" << "button 3";
        QTest::newRow("close") << "Close_Btn" << "button 0";
        QTest::newRow("ptz") << "PTZ_Btn" << "ptz";
        QTest::newRow("colour") << "Color_Btn" << "colour";
    }

    void liveWindowButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, report);
        CMonitorWidget wnd(nullptr, 0, 6);
        void* hFrame = wnd.GetFrameHWND();
        QVERIFY(hFrame);
        QStringList order;
        connect(&wnd, &CVideoWidget::sig_activWnd, this, [&](void* h) { QCOMPARE(h, hFrame); order << "active"; });
        connect(&wnd, &CVideoWidget::sig_OnBtnClick, this, [&](void* h, Btn_Type_EX t) {
            QCOMPARE(h, hFrame);
            order << QString("button %1").arg(int(t));
        });
        connect(&wnd, &CMonitorWidget::sig_onPtzClicked, this, [&] { order << "ptz"; });
        connect(&wnd, &CVideoWidget::sig_colorBtnClicked, this, [&] { order << "colour"; });
        QToolButton* pButton = wnd.findChild<QToolButton*>(button);
        QVERIFY(pButton);
        pButton->click();
        // Every button activates its window before it reports, so a receiver that acts on the
        // active window already finds the right one.
        QCOMPARE(order, QStringList({"active", report}));
    }

    // Only the answer true is passed on as sig_ptzBtnClicked; false ends without a signal.
    void liveWindowPtzAnswer()
    {
        CMonitorWidget wnd(nullptr, 0, 6);
        QSignalSpy spy(&wnd, &CVideoWidget::sig_ptzBtnClicked);
        wnd.onShowPtzWidget(false);
        QCOMPARE(spy.count(), 0);
        wnd.onShowPtzWidget(true);
        QCOMPARE(spy.count(), 1);
    }

    // SetBtnCheck() acts on the record button alone: BTN_AUDIO leaves the audio button unchecked,
    // and BTN_PLAY leaves the record button checked.
    void liveWindowButtonStates()
    {
        CMonitorWidget wnd(nullptr, 0, 6);
        wnd.audioButton()->setChecked(false);
        wnd.SetBtnCheck(BTN_AUDIO, true);
        QVERIFY(!wnd.audioButton()->isChecked());
        wnd.SetBtnCheck(BTN_RECORD, true);
        QVERIFY(wnd.recordButton()->isChecked());
        wnd.SetBtnCheck(BTN_PLAY, false);
        QVERIFY(wnd.recordButton()->isChecked());
        wnd.SetBtnCheck(BTN_RECORD, false);
        QVERIFY(!wnd.recordButton()->isChecked());
        // A press only asks: the button keeps the record state until the next report.
        wnd.recordButton()->click();
        QVERIFY(!wnd.recordButton()->isChecked());
        wnd.SetBtnCheck(BTN_RECORD, true);
        wnd.recordButton()->click();
        QVERIFY(wnd.recordButton()->isChecked());
    }

    // The title bar with its buttons per window status, on the active window, and with the tools
    // hidden by the grid.
    void liveWindowTitlePerStatus_data()
    {
        // visible is the title bar after the status and the activation, visibleAfterShow the same
        // after the window was hidden and shown once more. Without hidden tools, status 2 and 3
        // are the rows where the two differ.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hideTools");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("visibleAfterShow");
        QTest::newRow("idle") << 0 << false << false << false;
        QTest::newRow("playing") << 1 << false << true << true;
        QTest::newRow("no title") << 2 << false << false << true;
        QTest::newRow("picture") << 3 << false << false << true;
        // The grid's mode without window tools sets status 2 and hides the tools of every window.
        QTest::newRow("no title, tools hidden") << 2 << true << false << false;
        QTest::newRow("playing, tools hidden") << 1 << true << false << false;
    }

    void liveWindowTitlePerStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, hideTools);
        QFETCH(bool, visible);
        QFETCH(bool, visibleAfterShow);
        CMonitorWidget wnd(nullptr, 0, 6);
        wnd.resize(400, 324);
        wnd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wnd, kWaitMs));
        QVERIFY(!wnd.titleWidget()->isVisible());
        if (hideTools) {
            // Emitted by the test in the grid's place, before the status is set, so that the
            // window already knows of the hidden tools when it becomes active.
            emit wnd.hideFunction(true);
            QVERIFY(wnd.isTitleHidden());
        }
        wnd.SetWndStatus(status);
        wnd.OnActive(true, true);
        if (hideTools)
            wnd.hideWndTitle(true);
        QCOMPARE(wnd.titleWidget()->isVisible(), visible);
        // The colour button stays out of sight in every row, also where the title bar and its
        // other buttons show.
        QVERIFY(!wnd.colorButton()->isVisible());
        if (visible) {
            QVERIFY(wnd.recordButton()->isVisible());
            QVERIFY(wnd.snapshotButton()->isVisible());
            QVERIFY(wnd.audioButton()->isVisible());
            QVERIFY(wnd.ptzButton()->isVisible());
            QVERIFY(wnd.closeButton()->isVisible());
        }
        // Shown again (a split change): a window with video shows its title bar unless its tools
        // are hidden; an idle window leaves it as it was.
        wnd.hide();
        wnd.show();
        QCOMPARE(wnd.titleWidget()->isVisible(), visibleAfterShow);
    }

    void liveWindowProportionByProgram()
    {
        CMonitorWidget wnd(nullptr, 0, 6);
        QSignalSpy active(&wnd, &CVideoWidget::sig_activWnd);
        QSignalSpy proportion(&wnd, &CVideoWidget::sig_ChangeProtortion);
        // A change made by the program moves the combo box and reports the proportion but does not
        // activate the window, as a user's change would. The index is the second argument of the
        // report.
        wnd.OnChangeProportion(1);
        QCOMPARE(proportion.count(), 1);
        QCOMPARE(proportion.last().at(1).toInt(), 1);
        QCOMPARE(active.count(), 0);
        // Already showing "Original": no change, so the flag stays set and the user's next change
        // does not activate the window; the one after does.
        wnd.OnChangeProportion(1);
        QCOMPARE(proportion.count(), 1);
        // Stands for a choice by the user. The flag left from the call above is used up here, so
        // this change is reported without activation and the next one, to index 2, activates the
        // window.
        wnd.proportionCombo()->setCurrentIndex(3);
        QCOMPARE(proportion.count(), 2);
        QCOMPARE(active.count(), 0);
        wnd.proportionCombo()->setCurrentIndex(2);
        QCOMPARE(proportion.count(), 3);
        QCOMPARE(active.count(), 1);
    }

    // The mode decides both the entries of the combo box and the current one: mode 2 fills four
    // ceiling entries and selects index 2, mode 4 a single wall entry. For -1 the box stays
    // hidden, and for 7 it is shown but empty.
    void liveWindowFishEyeModes()
    {
        CMonitorWidget wnd(nullptr, 0, 6);
        wnd.show();
        QSignalSpy fish(&wnd, &CVideoWidget::sig_ChangeFishMode);
        wnd.SetFishEyeEnable(true, -1);
        QVERIFY(wnd.fishEyeCombo()->isHidden());
        wnd.SetFishEyeEnable(true, 7);
        QVERIFY(!wnd.fishEyeCombo()->isHidden());
        QCOMPARE(wnd.fishEyeCombo()->count(), 0);
        wnd.SetFishEyeEnable(true, 2);
        QCOMPARE(wnd.fishEyeCombo()->count(), 4);
        QCOMPARE(wnd.fishEyeCombo()->currentIndex(), 2);
        QCOMPARE(wnd.fishEyeCombo()->itemText(0), QString("Ceil_1O+3R"));
        QCOMPARE(wnd.fishEyeCombo()->itemText(3), QString("Ceil_1O"));
        wnd.SetFishEyeEnable(true, 4);
        QCOMPARE(wnd.fishEyeCombo()->count(), 1);
        QCOMPARE(wnd.fishEyeCombo()->itemText(0), QString("Wall_P180"));
        // Even the call that hides the box has to refill it for mode 1: after mode 4 it held one
        // entry, and the change to index 3 below needs at least four.
        wnd.SetFishEyeEnable(false, 1);
        QVERIFY(wnd.fishEyeCombo()->isHidden());
        QCOMPARE(fish.count(), 0); // refilling reports nothing
        // Starts counting only now, so it sees nothing but the change below, which activates the
        // window and reports its frame handle with the chosen index.
        QSignalSpy active(&wnd, &CVideoWidget::sig_activWnd);
        wnd.fishEyeCombo()->setCurrentIndex(3);
        QCOMPARE(active.count(), 1);
        QCOMPARE(fish.count(), 1);
        QCOMPARE(fish.last().at(0).value<void*>(), wnd.GetFrameHWND());
        QCOMPARE(fish.last().at(1).toInt(), 3);
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output has to be included here, after
// the full class definition.
KESTO_TEST(TestSubWidget)
#include "tst_subwidget.moc"
