#include "VideoWnd/cvideoframe.h"
#include "core/cseams.h"
#include "heldmemory.h"
#include "shell/cappstartup.h"
#include "shownwindows.h"
#include "testregistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QExposeEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// One call of a delivery slot: variant 'A' is slot_BufferChange, 'B' slot_BufferChanged. marker is 0
// or 1 for the markers, -1 for a picture of w x h stated as size bytes, every byte set to fill.
struct Step {
    char variant;
    int marker;
    int w;
    int h;
    int size;
    int fill;
};
using Steps = QVector<Step>;

Step start(char variant = 'A') { return {variant, 1, 0, 0, 0, 0}; }
Step stop(char variant = 'A') { return {variant, 0, 0, 0, 0, 0}; }
Step pic(int w, int h, int size, int fill, char variant = 'A') { return {variant, -1, w, h, size, fill}; }

// An I420 picture in the frame's layout: Y plane, U from w*h, V from w*h*5/4.
QByteArray i420(int w, int h, int y, int u, int v)
{
    QByteArray data(w * h * 3 / 2, char(v));
    std::fill(data.begin(), data.begin() + w * h, char(y));
    std::fill(data.begin() + w * h, data.begin() + w * h * 5 / 4, char(u));
    return data;
}

unsigned long addressOf(const QByteArray& data)
{
    return reinterpret_cast<unsigned long>(data.constData());
}

// The colour the shader makes of one Y, U, V triple.
QColor expectedColour(int y, int u, int v)
{
    const double Y = y / 255.0;
    const double U = u / 255.0 - 0.5;
    const double V = v / 255.0 - 0.5;
    auto channel = [](double c) { return int(std::lround(std::min(1.0, std::max(0.0, c)) * 255.0)); };
    return QColor(channel(Y + 1.13983 * V), channel(Y - 0.39465 * U - 0.58060 * V), channel(Y + 2.03211 * U));
}

bool near(const QColor& a, const QColor& b, int tolerance = 4)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describeFrame(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Counts the frame's "new copy" debug lines and its lines about pictures without memory; other
// messages go on to the previous handler.
std::atomic<int> g_nReallocLines{0};
std::atomic<int> g_nNoMemoryLines{0};
QtMessageHandler g_handlerBeforeCounting = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (msg.contains(QLatin1String("New  m_pVideoData"))) {
        ++g_nReallocLines;
        return;
    }
    if (msg.contains(QLatin1String("has no memory for a picture"))) {
        ++g_nNoMemoryLines;
        return;
    }
    if (type == QtDebugMsg)
        return;
    if (g_handlerBeforeCounting)
        g_handlerBeforeCounting(type, context, msg);
}

bool writeFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write("picture") == 7;
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestVideoFrame : public QObject
{
    Q_OBJECT

private:
    // Paints the frame now and reads back what it drew.
    // What the display shows of the frame's window.
    static QImage onScreen(CVideoFrame& frame)
    {
        return QGuiApplication::primaryScreen()->grabWindow(frame.winId()).toImage();
    }

    static QImage drawn(CVideoFrame& frame)
    {
        frame.updateGL();
        return frame.grabFrameBuffer();
    }

private slots:
    void init()
    {
        g_nReallocLines = 0;
        g_nNoMemoryLines = 0;
        // The frame's routine lines are debug messages of its category, off unless switched on.
        QLoggingCategory::setFilterRules(QStringLiteral("kesto.video.debug=true"));
        g_handlerBeforeCounting = qInstallMessageHandler(countingHandler);
    }

    void cleanup()
    {
        qInstallMessageHandler(g_handlerBeforeCounting);
        g_handlerBeforeCounting = nullptr;
        CVideoFrame::SetPictureFolder(QString());
    }

    void delivery_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("videoOn");
        QTest::addColumn<bool>("hasCopy");
        QTest::addColumn<int>("fill"); // every held byte; -1: not compared
        QTest::addColumn<int>("reallocs");
        QTest::addColumn<QString>("statuses"); // setWndStatus values, in order

        QTest::newRow("picture before start sizes but copies nothing")
            << Steps{pic(4, 4, 24, 7)} << 4 << 4 << 24 << false << true << 0 << 1 << "";
        QTest::newRow("start then picture is copied")
            << Steps{start(), pic(4, 4, 24, 7)} << 4 << 4 << 24 << true << true << 7 << 1 << "";
        QTest::newRow("same size reuses the copy")
            << Steps{start(), pic(4, 4, 24, 1), pic(4, 4, 24, 2)} << 4 << 4 << 24 << true << true << 2 << 1 << "";
        QTest::newRow("new size reallocates")
            << Steps{start(), pic(4, 4, 24, 1), pic(6, 4, 36, 2)} << 6 << 4 << 36 << true << true << 2 << 2 << "";
        QTest::newRow("end marker clears")
            << Steps{start(), pic(4, 4, 24, 1), stop()} << 0 << 0 << 0 << false << false << -1 << 1 << "";
        QTest::newRow("start marker drops the held picture")
            << Steps{start(), pic(4, 4, 24, 1), start()} << 0 << 0 << 0 << true << false << -1 << 1 << "";
        QTest::newRow("too small refused, previous picture kept")
            << Steps{start(), pic(4, 4, 24, 1), pic(8, 8, 50, 2)} << 4 << 4 << 24 << true << true << 1 << 1 << "";
        QTest::newRow("zero width refused")
            << Steps{start(), pic(0, 4, 24, 1)} << 0 << 0 << 0 << true << false << -1 << 0 << "";
        QTest::newRow("negative size refused")
            << Steps{start(), pic(4, 4, -24, 1)} << 0 << 0 << 0 << true << false << -1 << 0 << "";
        QTest::newRow("odd width accepted")
            << Steps{start(), pic(5, 4, 30, 9)} << 5 << 4 << 30 << true << true << 9 << 1 << "";
        QTest::newRow("larger stated size accepted")
            << Steps{start(), pic(4, 4, 32, 3)} << 4 << 4 << 32 << true << true << 3 << 1 << "";

        QTest::newRow("older: first picture turns video on")
            << Steps{pic(4, 4, 24, 5, 'B')} << 4 << 4 << 24 << true << true << 5 << 1 << "1";
        QTest::newRow("older: pause keeps the copy")
            << Steps{pic(4, 4, 24, 5, 'B'), start('B')} << 0 << 0 << 0 << false << true << -1 << 1 << "1,0";
        QTest::newRow("older: picture after pause reallocates")
            << Steps{pic(4, 4, 24, 5, 'B'), start('B'), pic(4, 4, 24, 6, 'B')} << 4 << 4 << 24 << true << true << 6
            << 2 << "1,0,1";
        QTest::newRow("older: end marker clears")
            << Steps{pic(4, 4, 24, 5, 'B'), stop('B')} << 0 << 0 << 0 << false << false << -1 << 1 << "1,0";
        QTest::newRow("older: too small refused")
            << Steps{pic(4, 4, 10, 5, 'B')} << 0 << 0 << 0 << false << false << -1 << 0 << "0";
    }

    void delivery()
    {
        QFETCH(Steps, steps);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, size);
        QFETCH(bool, videoOn);
        QFETCH(bool, hasCopy);
        QFETCH(int, fill);
        QFETCH(int, reallocs);
        QFETCH(QString, statuses);

        CVideoFrame frame(nullptr, 0);
        QSignalSpy statusSpy(&frame, &CVideoFrame::setWndStatus);
        for (const Step& step : steps) {
            // The source holds exactly the stated bytes, so ASan sees any read past them.
            std::vector<unsigned char> source(static_cast<size_t>(std::max(step.size, 1)),
                                              static_cast<unsigned char>(step.fill));
            const unsigned long dwBuffer =
                step.marker >= 0 ? static_cast<unsigned long>(step.marker) : reinterpret_cast<unsigned long>(source.data());
            if (step.variant == 'A')
                frame.slot_BufferChange(dwBuffer, step.w, step.h, step.size);
            else
                frame.slot_BufferChanged(dwBuffer, step.w, step.h, step.size);
        }

        QCOMPARE(frame.pictureWidth(), width);
        QCOMPARE(frame.pictureHeight(), height);
        QCOMPARE(frame.pictureSize(), size);
        QCOMPARE(frame.isVideoOn(), videoOn);
        QCOMPARE(frame.hasPicture(), hasCopy);
        if (fill >= 0) {
            const QByteArray data = frame.pictureData();
            QCOMPARE(data.size(), size);
            QCOMPARE(data.count(char(fill)), size);
        }
        QCOMPARE(int(g_nReallocLines), reallocs);
        QStringList seen;
        for (const QList<QVariant>& args : statusSpy)
            seen << QString::number(args.at(0).toInt());
        QCOMPARE(seen.join(QLatin1Char(',')), statuses);
    }

    void deliveryThroughMetaObject()
    {
        // The library reaches the slot by name on its own thread.
        CVideoFrame frame;
        const QByteArray picture = i420(4, 2, 200, 100, 50);
        std::thread library([&] {
            QMetaObject::invokeMethod(&frame, "slot_BufferChange", Qt::DirectConnection, Q_ARG(unsigned long, 1UL),
                                      Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0));
            QMetaObject::invokeMethod(&frame, "slot_BufferChange", Qt::DirectConnection,
                                      Q_ARG(unsigned long, addressOf(picture)), Q_ARG(int, 4), Q_ARG(int, 2),
                                      Q_ARG(int, picture.size()));
        });
        library.join();
        QCOMPARE(frame.pictureData(), picture);
    }

    void videoDataEndCallback()
    {
        QVERIFY(!CVideoFrame::VideoDataEndCallback(0));

        CVideoFrame frame;
        const QByteArray picture = i420(4, 4, 1, 2, 3);
        frame.slot_BufferChange(1, 0, 0, 0);
        frame.slot_BufferChange(addressOf(picture), 4, 4, picture.size());
        QVERIFY(frame.hasPicture());
        QVERIFY(CVideoFrame::VideoDataEndCallback(reinterpret_cast<long>(&frame)));
        QVERIFY(!frame.hasPicture());
        QVERIFY(!frame.isVideoOn());
        QCOMPARE(frame.pictureWidth(), 0);
        QCOMPARE(frame.pictureSize(), 0);

        // A late report for a window already closed must not touch the freed frame.
        auto* gone = new CVideoFrame;
        const long lGone = reinterpret_cast<long>(gone);
        delete gone;
        QVERIFY(!CVideoFrame::VideoDataEndCallback(lGone));
    }

    void dragEnter_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("channel") << "realplayChannel_id" << true;
        QTest::newRow("window") << "exchangeChannel_id" << true;
        QTest::newRow("other") << "text/plain" << false;
    }

    void dragEnter()
    {
        QFETCH(QString, format);
        QFETCH(bool, accepted);
        CVideoFrame frame;
        QVERIFY(frame.acceptDrops());
        QMimeData mime;
        mime.setData(format, "12_0");
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        // Straight to the frame: the application would route drops through its drag manager.
        static_cast<QObject*>(&frame)->event(&event);
        QCOMPARE(event.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(event.dropAction(), Qt::MoveAction);
    }

    void drop_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("opens");
        QTest::addColumn<long>("device");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("accepted");

        const QString channel = QStringLiteral("realplayChannel_id");
        const QString window = QStringLiteral("exchangeChannel_id");
        QTest::newRow("device 12 channel 0") << channel << QByteArray("12_0") << 1 << 12L << 0 << 0 << 0 << true;
        QTest::newRow("device 7 channel 0") << channel << QByteArray("7_0") << 1 << 7L << 0 << 0 << 0 << true;
        QTest::newRow("device 0") << channel << QByteArray("0_3") << 0 << 0L << 0 << 0 << 0 << true;
        QTest::newRow("channel -1") << channel << QByteArray("7_-1") << 0 << 0L << 0 << 0 << 0 << true;
        QTest::newRow("device not a number") << channel << QByteArray("abc_1") << 0 << 0L << 0 << 0 << 0 << true;
        QTest::newRow("no channel part") << channel << QByteArray("7") << 0 << 0L << 0 << 0 << 0 << true;
        // A channel that is not a number names no channel: channel 0 of the device is not opened.
        QTest::newRow("channel not a number") << channel << QByteArray("12_x") << 0 << 0L << 0 << 0 << 0 << true;
        QTest::newRow("window 3") << window << QByteArray("3") << 0 << 0L << 0 << 1 << 3 << true;
        QTest::newRow("window -1") << window << QByteArray("-1") << 0 << 0L << 0 << 0 << 0 << true;
        QTest::newRow("window text not a number") << window << QByteArray("xyz") << 0 << 0L << 0 << 1 << 0 << true;
        QTest::newRow("other format") << QStringLiteral("text/plain") << QByteArray("12_0") << 0 << 0L << 0 << 0 << 0
                                      << false;
    }

    void drop()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, payload);
        QFETCH(int, opens);
        QFETCH(long, device);
        QFETCH(int, channel);
        QFETCH(int, changes);
        QFETCH(int, window);
        QFETCH(bool, accepted);

        CVideoFrame frame;
        QSignalSpy openSpy(&frame, &CVideoFrame::sig_openVideoByDrag);
        QSignalSpy changeSpy(&frame, &CVideoFrame::sig_changeWndByDrag);
        QMimeData mime;
        mime.setData(format, payload);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(Qt::MoveAction);
        event.ignore();
        // Straight to the frame: the application would route drops through its drag manager.
        static_cast<QObject*>(&frame)->event(&event);

        QCOMPARE(openSpy.count(), opens);
        if (opens) {
            QCOMPARE(openSpy.at(0).at(0).value<long>(), device);
            QCOMPARE(openSpy.at(0).at(1).toInt(), channel);
        }
        QCOMPARE(changeSpy.count(), changes);
        if (changes)
            QCOMPARE(changeSpy.at(0).at(0).toInt(), window);
        QCOMPARE(event.isAccepted(), accepted);
        // An accepted drop never lets the source delete what it dragged.
        if (accepted)
            QCOMPARE(event.dropAction(), Qt::IgnoreAction);
    }

    void playbackPictureFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath(QStringLiteral("a.jpg"));
        const QString b = dir.filePath(QStringLiteral("b.jpg"));
        const QString c = dir.filePath(QStringLiteral("c.jpg"));
        QVERIFY(writeFile(a) && writeFile(b) && writeFile(c));

        auto* frame = new CVideoFrame;
        QVERIFY(!frame->isPictureShown());
        QVERIFY(frame->ShowPlaybackPicture(a));
        QVERIFY(frame->isPictureShown());
        QCOMPARE(frame->picturePath(), a);
        QVERIFY(frame->ShowPlaybackPicture(b));
        QVERIFY(!QFile::exists(a));
        QVERIFY(frame->ShowPlaybackPicture(b)); // the same file again stays
        QVERIFY(QFile::exists(b));
        QVERIFY(frame->ShowPlaybackPicture(QString()));
        QVERIFY(frame->isPictureShown()); // an empty path leaves the flag as it was
        QCOMPARE(frame->picturePath(), QString());
        QVERIFY(!QFile::exists(b));

        frame->slot_setImageBack(0, 5, QStringLiteral("first"), c, QStringLiteral("third"), nullptr, nullptr);
        QVERIFY(!frame->isPictureShown());
        QCOMPARE(frame->firstText(), QStringLiteral("first"));
        QCOMPARE(frame->thirdText(), QStringLiteral("third"));
        QCOMPARE(frame->picturePath(), c);
        QVERIFY(QFile::exists(c));
        delete frame; // the recorded picture goes with the frame
        QVERIFY(!QFile::exists(c));
    }

    void playbackPictureOutsideOwnFolders()
    {
        QTemporaryDir outside;
        QTemporaryDir fakeTemp;
        QVERIFY(outside.isValid() && fakeTemp.isValid());
        // The system's temporary folder becomes fakeTemp for this test, so that `outside` is outside it.
        struct TmpDirOverride {
            QByteArray saved = qgetenv("TMPDIR");
            bool bHad = qEnvironmentVariableIsSet("TMPDIR");
            explicit TmpDirOverride(const QString& strPath) { qputenv("TMPDIR", strPath.toLocal8Bit()); }
            ~TmpDirOverride()
            {
                if (bHad)
                    qputenv("TMPDIR", saved);
                else
                    qunsetenv("TMPDIR");
            }
        } tmpOverride(fakeTemp.path());
        QCOMPARE(QFileInfo(QDir::tempPath()).canonicalFilePath(), QFileInfo(fakeTemp.path()).canonicalFilePath());

        const QString foreign = outside.filePath(QStringLiteral("user.jpg"));
        const QString own = outside.filePath(QStringLiteral("own.jpg"));
        QVERIFY(writeFile(foreign) && writeFile(own));
        {
            CVideoFrame frame;
            frame.ShowPlaybackPicture(foreign);
            frame.ShowPlaybackPicture(QString());
            QVERIFY2(QFile::exists(foreign), "a file outside the client's folders must stay");

            // Also through a relative spelling that climbs out of the temporary folder.
            frame.ShowPlaybackPicture(fakeTemp.path() + QStringLiteral("/../")
                                      + QFileInfo(outside.path()).fileName() + QStringLiteral("/user.jpg"));
            frame.ShowPlaybackPicture(QString());
            QVERIFY(QFile::exists(foreign));

            CVideoFrame::SetPictureFolder(outside.path());
            frame.ShowPlaybackPicture(own);
            frame.ShowPlaybackPicture(QString());
            QVERIFY(!QFile::exists(own));
        }
    }

    void render()
    {
        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));

        // Idle: the blue-grey clear colour (from the second paint on).
        drawn(frame);
        QImage image = drawn(frame);
        QVERIFY2(near(image.pixelColor(32, 24), QColor(92, 102, 117), 2), qPrintable(describeFrame(image.pixelColor(32, 24))));

        // A near-white picture reaches the screen through the queued repaint.
        frame.slot_BufferChange(1, 0, 0, 0);
        const QByteArray white = i420(16, 12, 235, 128, 128);
        frame.slot_BufferChange(addressOf(white), 16, 12, white.size());
        QTRY_COMPARE_WITH_TIMEOUT(frame.uploadCount(), 1, 5000);
        image = drawn(frame);
        QCOMPARE(image.size(), QSize(64, 48));
        QVERIFY2(near(image.pixelColor(32, 24), expectedColour(235, 128, 128)),
                 qPrintable(describeFrame(image.pixelColor(32, 24))));
        QVERIFY(image.pixelColor(32, 24).red() > 225);

        // A pure colour of the same size: uploaded once more, and not again without a new picture.
        const QByteArray red = i420(16, 12, 76, 85, 255);
        frame.slot_BufferChange(addressOf(red), 16, 12, red.size());
        image = drawn(frame);
        QCOMPARE(frame.uploadCount(), 2);
        QVERIFY2(near(image.pixelColor(10, 10), expectedColour(76, 85, 255)), qPrintable(describeFrame(image.pixelColor(10, 10))));
        image = drawn(frame);
        QCOMPARE(frame.uploadCount(), 2);
        QVERIFY2(near(image.pixelColor(50, 40), expectedColour(76, 85, 255)), qPrintable(describeFrame(image.pixelColor(50, 40))));

        // The first picture row is drawn at the top.
        QByteArray halves = i420(16, 12, 16, 128, 128);
        std::fill(halves.begin(), halves.begin() + 16 * 6, char(235));
        frame.slot_BufferChange(addressOf(halves), 16, 12, halves.size());
        image = drawn(frame);
        QVERIFY2(image.pixelColor(32, 6).red() > 200, qPrintable(describeFrame(image.pixelColor(32, 6))));
        QVERIFY2(image.pixelColor(32, 42).red() < 40, qPrintable(describeFrame(image.pixelColor(32, 42))));

        // Odd width: 5 x 4 in exactly 30 bytes, chroma 2 x 2. Rows 0 and 1 bright, 2 and 3 dark; a
        // padded row read would shift dark bytes into row 1's right end.
        const QByteArray odd = [] {
            QByteArray data = i420(5, 4, 16, 128, 128);
            std::fill(data.begin(), data.begin() + 10, char(235));
            return data;
        }();
        QCOMPARE(odd.size(), 30);
        frame.slot_BufferChange(addressOf(odd), 5, 4, odd.size());
        image = drawn(frame);
        QCOMPARE(frame.uploadCount(), 4);
        for (const QPoint& p : {QPoint(6, 6), QPoint(58, 6), QPoint(6, 18), QPoint(58, 18)})
            QVERIFY2(image.pixelColor(p).red() > 200, qPrintable(describeFrame(image.pixelColor(p))));
        for (const QPoint& p : {QPoint(6, 42), QPoint(58, 42)})
            QVERIFY2(image.pixelColor(p).red() < 40, qPrintable(describeFrame(image.pixelColor(p))));

        // Back to a larger size, then the end of the video turns the frame idle.
        frame.slot_BufferChange(addressOf(white), 16, 12, white.size());
        image = drawn(frame);
        QVERIFY(near(image.pixelColor(32, 24), expectedColour(235, 128, 128)));
        QVERIFY(CVideoFrame::VideoDataEndCallback(reinterpret_cast<long>(&frame)));
        image = drawn(frame);
        QVERIFY2(near(image.pixelColor(32, 24), QColor(92, 102, 117), 2), qPrintable(describeFrame(image.pixelColor(32, 24))));
    }

    // A frame in a page, in a raster window as the client makes them, has no GL surface (no native
    // window, no context) while idle and paints the idle look without GL. Video turning on makes the
    // surface; the picture is drawn, and the end of the video turns it blue-grey, not black (the
    // black first paint is over).
    void surfaceMadeWithFirstVideo_data()
    {
        QTest::addColumn<bool>("olderDelivery");
        QTest::addColumn<QString>("pageWhenVideoStarts");
        QTest::newRow("start marker, then a picture") << false << "shown";
        QTest::newRow("older delivery's first picture, repainted for another reason") << true << "shown";
        QTest::newRow("page hidden when video starts") << false << "hidden";
        QTest::newRow("page never shown before video starts") << false << "never shown";
    }

    void surfaceMadeWithFirstVideo()
    {
        QFETCH(bool, olderDelivery);
        QFETCH(QString, pageWhenVideoStarts);
        CAppStartup::setGraphicsAttributes();
        QWidget page;
        page.resize(80, 60);
        auto* frame = new CVideoFrame(&page);
        frame->setGeometry(8, 6, 64, 48);
        if (pageWhenVideoStarts != "never shown") {
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
            QCoreApplication::processEvents();
            QCOMPARE(page.windowHandle()->surfaceType(), QSurface::RasterSurface);
            QVERIFY(!frame->isValid());
            QVERIFY(!frame->internalWinId());
            const QImage idle = page.grab().toImage();
            QVERIFY2(near(idle.pixelColor(40, 30), QColor(92, 102, 117), 2), qPrintable(describeFrame(idle.pixelColor(40, 30))));
            if (pageWhenVideoStarts == "hidden")
                page.hide();
        }

        const QByteArray white = i420(16, 12, 235, 128, 128);
        if (olderDelivery) {
            frame->slot_BufferChanged(addressOf(white), 16, 12, white.size());
            frame->update();
        } else {
            frame->slot_BufferChange(1, 0, 0, 0);
            frame->slot_BufferChange(addressOf(white), 16, 12, white.size());
        }
        if (pageWhenVideoStarts != "shown") {
            // Off screen the frame waits: its surface is made when it is next shown and painted.
            QTest::qWait(50);
            QVERIFY(!frame->isValid());
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        }
        QTRY_VERIFY_WITH_TIMEOUT(frame->isValid(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(frame->uploadCount() >= 1, 5000);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->internalWinId());
        // The server exposes the frame's new window after its notice that the window is mapped, which
        // Qt already reports as an exposure: the video ends once that exposure is in too, since one
        // after the context is given back rightly makes a context again.
        QVERIFY(KestoTest::waitShownWindowsExposed());
        QImage image = drawn(*frame);
        QVERIFY2(near(image.pixelColor(32, 24), expectedColour(235, 128, 128)), qPrintable(describeFrame(image.pixelColor(32, 24))));

        QVERIFY(CVideoFrame::VideoDataEndCallback(reinterpret_cast<long>(frame)));
        image = drawn(*frame);
        QVERIFY2(near(image.pixelColor(32, 24), QColor(92, 102, 117), 2), qPrintable(describeFrame(image.pixelColor(32, 24))));

        // Idle after its video, the frame gives its context back; the screen keeps the idle colour.
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isValid(), 5000);
        QCOMPARE(CVideoFrame::pictureBytesHeld(), qint64(0));
        QVERIFY2(near(onScreen(*frame).pixelColor(32, 24), QColor(92, 102, 117), 2),
                 qPrintable(describeFrame(onScreen(*frame).pixelColor(32, 24))));
        // A repaint with nothing new to draw keeps it that way; the window uncovered makes a context
        // again, which stays until another video ends.
        frame->repaint();
        QVERIFY(!frame->isValid());
        QWindow* surface = frame->windowHandle();
        QExposeEvent expose{QRegion(frame->rect())};
        QCoreApplication::sendEvent(surface, &expose);
        QTRY_VERIFY_WITH_TIMEOUT(frame->isValid(), 5000);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->windowHandle(), surface);
        QVERIFY(surface->isExposed());
        QTest::qWait(50);
        QVERIFY(frame->isValid());
        image = drawn(*frame);
        QVERIFY2(near(image.pixelColor(32, 24), QColor(92, 102, 117), 2), qPrintable(describeFrame(image.pixelColor(32, 24))));

        // Hidden with its page and shown again, the frame comes back with its surface. The page counts
        // as exposed from its last showing until the server's notices come in, and the frame's window
        // is exposed anew with the page: all of it is in before the next video.
        page.hide();
        page.show();
        QVERIFY(KestoTest::waitShownWindowsExposed());
        QVERIFY(frame->isVisible());
        QVERIFY(frame->windowHandle()->isExposed());

        // The next video draws its picture, and its end gives the context back again.
        const int uploads = frame->uploadCount();
        const QByteArray blue = i420(16, 12, 41, 240, 110);
        frame->slot_BufferChange(1, 0, 0, 0);
        frame->slot_BufferChange(addressOf(blue), 16, 12, blue.size());
        QTRY_VERIFY_WITH_TIMEOUT(frame->uploadCount() > uploads, 5000);
        image = drawn(*frame);
        QVERIFY2(near(image.pixelColor(32, 24), expectedColour(41, 240, 110)), qPrintable(describeFrame(image.pixelColor(32, 24))));
        QVERIFY(CVideoFrame::VideoDataEndCallback(reinterpret_cast<long>(frame)));
        frame->update();
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isValid(), 5000);
    }

    // Small and large pictures alternating, delivered from another thread while the GUI thread paints.
    void deliveryFromLibraryThread_data()
    {
        QTest::addColumn<int>("smallWidth");
        QTest::addColumn<int>("largeWidth");
        QTest::newRow("small pictures") << 16 << 32;
        QTest::newRow("large pictures") << 640 << 704;
    }

    void deliveryFromLibraryThread()
    {
        QFETCH(int, smallWidth);
        QFETCH(int, largeWidth);
        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));

        const QByteArray small = i420(smallWidth, smallWidth * 3 / 4, 235, 128, 128);
        const QByteArray large = i420(largeWidth, largeWidth * 3 / 4, 16, 128, 128);
        std::atomic<bool> done{false};
        std::thread library([&] {
            QMetaObject::invokeMethod(&frame, "slot_BufferChange", Qt::DirectConnection, Q_ARG(unsigned long, 1UL),
                                      Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0));
            for (int i = 0; i < 310; ++i) {
                const QByteArray& picture = (i / 10) % 2 ? large : small;
                const int w = (i / 10) % 2 ? largeWidth : smallWidth;
                QMetaObject::invokeMethod(&frame, "slot_BufferChange", Qt::DirectConnection,
                                          Q_ARG(unsigned long, addressOf(picture)), Q_ARG(int, w),
                                          Q_ARG(int, w * 3 / 4), Q_ARG(int, picture.size()));
                if (i % 7 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        library.join();

        // The last picture (index 309, the small one) is held and drawn.
        QCOMPARE(frame.pictureData(), small);
        QTRY_VERIFY_WITH_TIMEOUT(frame.uploadCount() > 0, 5000);
        const QImage image = drawn(frame);
        QVERIFY2(near(image.pixelColor(32, 24), expectedColour(235, 128, 128)),
                 qPrintable(describeFrame(image.pixelColor(32, 24))));
    }

    // Pictures are kept byte for byte whatever their alignment and length, a paint never changes the
    // held picture, and the newest of several deliveries between paints is the one drawn.
    void heldPictureAcrossPaints()
    {
        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));
        frame.slot_BufferChange(1, 0, 0, 0);

        // 641 x 481: 462,481 bytes, not a multiple of any vector width, read from an odd address.
        const int w = 641;
        const int h = 481;
        const int size = w * h * 3 / 2;
        auto patterned = [size](int seed) {
            QByteArray data(size + 1, Qt::Uninitialized);
            for (int i = 0; i < data.size(); ++i)
                data[i] = char((i * 7 + seed) % 251);
            return data;
        };
        const QByteArray first = patterned(1);
        const QByteArray second = patterned(2);
        const QByteArray third = patterned(3);
        auto deliver = [&](const QByteArray& data) { frame.slot_BufferChange(addressOf(data) + 1, w, h, size); };
        auto held = [size](const QByteArray& data) { return data.mid(1, size); };

        deliver(first);
        QCOMPARE(frame.pictureData(), held(first));
        drawn(frame);
        QCOMPARE(frame.uploadCount(), 1);
        QCOMPARE(frame.pictureData(), held(first));

        deliver(second);
        deliver(third);
        QCOMPARE(frame.pictureData(), held(third));
        drawn(frame);
        QCOMPARE(frame.uploadCount(), 2);
        QCOMPARE(frame.pictureData(), held(third));
        drawn(frame);
        QCOMPARE(frame.uploadCount(), 2);

        // Steady video of one size: what is drawn is always the picture just delivered.
        for (int y : {40, 200, 90}) {
            const QByteArray solid = i420(w, h, y, 128, 128);
            frame.slot_BufferChange(addressOf(solid), w, h, solid.size());
            const QImage image = drawn(frame);
            QVERIFY2(near(image.pixelColor(32, 24), expectedColour(y, 128, 128)),
                     qPrintable(describeFrame(image.pixelColor(32, 24))));
            QCOMPARE(frame.pictureData(), solid);
        }
        QCOMPARE(frame.uploadCount(), 5);
        QCOMPARE(g_nReallocLines.load(), 1);
    }

    // Steady video of one size allocates nothing after its first pictures, however deliveries and
    // paints follow each other: every replaced picture's buffer takes a later delivery.
    void steadyVideoReusesBuffers_data()
    {
        QTest::addColumn<int>("picturesPerPaint"); // 0: no paints at all
        QTest::newRow("a paint after every picture") << 1;
        QTest::newRow("two pictures between paints") << 2;
        QTest::newRow("three pictures between paints") << 3;
        QTest::newRow("no paints") << 0;
    }

    void steadyVideoReusesBuffers()
    {
        QFETCH(int, picturesPerPaint);
        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));
        frame.slot_BufferChange(1, 0, 0, 0);

        const QByteArray pictures[] = {i420(64, 48, 40, 128, 128), i420(64, 48, 200, 128, 128)};
        const qint64 nBefore = CVideoFrame::pictureBuffersMade();
        for (int i = 0; i < 30; ++i) {
            const QByteArray& picture = pictures[i % 2];
            frame.slot_BufferChange(addressOf(picture), 64, 48, picture.size());
            if (picturesPerPaint > 0 && i % picturesPerPaint == picturesPerPaint - 1)
                drawn(frame);
        }
        // The held picture and the one that takes the next delivery.
        QCOMPARE(CVideoFrame::pictureBuffersMade() - nBefore, qint64(2));
        QCOMPARE(frame.pictureData(), pictures[1]);
        if (picturesPerPaint > 0)
            QCOMPARE(frame.uploadCount(), 30 / picturesPerPaint);
    }

    // Ending a window's video frees its buffers at once and its textures at the next paint; a frame
    // destroyed while playing gives back everything. What other windows hold stays.
    void pictureMemoryGivenBack()
    {
        const qint64 nBefore = CVideoFrame::pictureBytesHeld();
        const QByteArray first = i420(64, 48, 40, 128, 128);
        const QByteArray second = i420(64, 48, 200, 128, 128);
        // Several deliveries with paints between and without: the held picture, spares and textures.
        auto play = [&](CVideoFrame& frame) {
            frame.slot_BufferChange(1, 0, 0, 0);
            for (int i = 0; i < 6; ++i) {
                const QByteArray& picture = i % 2 ? second : first;
                frame.slot_BufferChange(addressOf(picture), 64, 48, picture.size());
                if (i % 3 != 1)
                    drawn(frame);
            }
        };
        auto makeShown = [](CVideoFrame& frame) {
            frame.resize(64, 48);
            frame.show();
            return QTest::qWaitForWindowExposed(&frame, kWaitMs);
        };

        CVideoFrame kept;
        QVERIFY(makeShown(kept));
        play(kept);
        const qint64 nKept = CVideoFrame::pictureBytesHeld();
        // At least the held picture and the textures.
        QVERIFY2(nKept >= nBefore + 2 * first.size(), qPrintable(QString::number(nKept - nBefore)));

        {
            CVideoFrame closed;
            QVERIFY(makeShown(closed));
            play(closed);
            QVERIFY(CVideoFrame::pictureBytesHeld() > nKept);
            closed.slot_BufferChange(0, 0, 0, 0);
            QVERIFY(CVideoFrame::pictureBytesHeld() > nKept); // the textures, until the next paint
            drawn(closed);
            QCOMPARE(CVideoFrame::pictureBytesHeld(), nKept);

            // Playing again after the end, then destroyed without one.
            play(closed);
            QVERIFY(CVideoFrame::pictureBytesHeld() > nKept);
        }
        QCOMPARE(CVideoFrame::pictureBytesHeld(), nKept);

        // The end report of the library, without a repaint request of its own.
        QVERIFY(CVideoFrame::VideoDataEndCallback(reinterpret_cast<long>(&kept)));
        drawn(kept);
        QCOMPARE(CVideoFrame::pictureBytesHeld(), nBefore);

        // Played again, the window draws its pictures as before.
        play(kept);
        const QImage image = drawn(kept);
        QVERIFY2(near(image.pixelColor(32, 24), expectedColour(200, 128, 128)),
                 qPrintable(describeFrame(image.pixelColor(32, 24))));
    }

    // The picture buffers are back with the system the moment the frame lets them go, whichever
    // thread made them: the library's thread makes them, and buffers the allocator kept in that
    // thread's arena stayed with the process after every window had closed. Full HD pictures, so
    // that the buffers outweigh whatever else the process does meanwhile; no allocator trim runs.
    void pictureBuffersGoBackToTheSystem()
    {
        CSeams::get().trimAllocator = [] {};
        auto restore = qScopeGuard([] { CSeams::restore(&CSeams::trimAllocator); });
        KestoTest::raiseAllocatorMappingThreshold();

        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));
        const QByteArray first = i420(1920, 1080, 40, 128, 128);
        const QByteArray second = i420(1920, 1080, 200, 128, 128);
        auto onLibraryThread = [&](unsigned long dwBuffer, int nSize) {
            std::thread library([&] { frame.slot_BufferChange(dwBuffer, 1920, 1080, nSize); });
            library.join();
        };
        // The held picture and its spares, made on the library's thread.
        onLibraryThread(1, 0);
        onLibraryThread(addressOf(first), first.size());
        drawn(frame);
        onLibraryThread(addressOf(second), second.size());
        onLibraryThread(addressOf(first), first.size());
        drawn(frame);
        onLibraryThread(addressOf(second), second.size());
        const qint64 nHeld = CVideoFrame::pictureBytesHeld();
        const qint64 nResident = KestoTest::anonymousBytes();
        QVERIFY(nResident > 0);

        // The end of the video frees the buffers at once (the textures go at the next paint).
        onLibraryThread(0, 0);
        const qint64 nFreed = nHeld - CVideoFrame::pictureBytesHeld();
        const qint64 nGiven = nResident - KestoTest::anonymousBytes();
        QVERIFY2(nFreed >= 2 * first.size(), qPrintable(QString::number(nFreed)));
        QVERIFY2(nGiven >= nFreed * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 bytes freed went back to the system").arg(nGiven).arg(nFreed)));
    }

    // The system has no memory left for a picture's buffer (out of mappings): the picture is skipped
    // on the library's thread and nothing ends. The window keeps the picture it holds, or after a
    // change of size the one it draws; the log says so once until a picture is copied again; every
    // later picture asks for memory again, and the window goes on once there is.
    void pictureWithoutMemoryIsSkipped()
    {
        std::atomic<bool> refuse{false};
        std::atomic<int> refused{0};
        const std::function<void*(size_t)> mapPages = CSeams::get().mapPages;
        CSeams::get().mapPages = [&](size_t nBytes) -> void* {
            if (!refuse.load())
                return mapPages(nBytes);
            ++refused;
            return nullptr;
        };
        auto restore = qScopeGuard([] { CSeams::restore(&CSeams::mapPages); });

        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));
        auto onLibraryThread = [&](unsigned long dwBuffer, int nWidth, int nHeight, int nSize, char variant = 'A') {
            std::thread library([&] {
                if (variant == 'A')
                    frame.slot_BufferChange(dwBuffer, nWidth, nHeight, nSize);
                else
                    frame.slot_BufferChanged(dwBuffer, nWidth, nHeight, nSize);
            });
            library.join();
        };
        auto deliver = [&](const QByteArray& picture, int nWidth = 64) {
            onLibraryThread(addressOf(picture), nWidth, 48, picture.size());
        };
        auto colourAtCentre = [&] { return drawn(frame).pixelColor(32, 24); };
        const QByteArray dark = i420(64, 48, 40, 128, 128);
        const QByteArray light = i420(64, 48, 200, 128, 128);
        const QByteArray wide = i420(96, 48, 120, 128, 128);

        // Video starts without memory: no picture, one line for three pictures, each asking again.
        refuse = true;
        onLibraryThread(1, 0, 0, 0);
        deliver(dark);
        deliver(light);
        deliver(dark);
        QVERIFY(frame.isVideoOn());
        QVERIFY(!frame.hasPicture());
        QCOMPARE(refused.load(), 3);
        QCOMPARE(g_nNoMemoryLines.load(), 1);

        // Memory back: the next picture is held and drawn.
        refuse = false;
        deliver(light);
        QCOMPARE(frame.pictureData(), light);
        QVERIFY2(near(colourAtCentre(), expectedColour(200, 128, 128)), qPrintable(describeFrame(colourAtCentre())));

        // A picture that needs a second buffer finds none: the held picture stays and is drawn, and
        // the run is logged once more (a picture was copied since the last line).
        refuse = true;
        deliver(dark);
        deliver(dark);
        QCOMPARE(refused.load(), 5);
        QCOMPARE(g_nNoMemoryLines.load(), 2);
        QCOMPARE(frame.pictureData(), light);
        QVERIFY2(near(colourAtCentre(), expectedColour(200, 128, 128)), qPrintable(describeFrame(colourAtCentre())));

        // A change of size without memory: the window goes on drawing its last picture.
        deliver(wide, 96);
        QCOMPARE(frame.pictureWidth(), 96);
        QVERIFY(!frame.hasPicture());
        QVERIFY2(near(colourAtCentre(), expectedColour(200, 128, 128)), qPrintable(describeFrame(colourAtCentre())));
        QCOMPARE(g_nNoMemoryLines.load(), 2);
        refuse = false;
        deliver(wide, 96);
        QCOMPARE(frame.pictureData(), wide);
        QVERIFY2(near(colourAtCentre(), expectedColour(120, 128, 128)), qPrintable(describeFrame(colourAtCentre())));

        // A picture that only sizes the copy while video is off, and the older delivery slot.
        refuse = true;
        onLibraryThread(0, 0, 0, 0);
        deliver(dark);
        QVERIFY(!frame.hasPicture());
        QCOMPARE(g_nNoMemoryLines.load(), 3);
        onLibraryThread(1, 0, 0, 0, 'B');
        onLibraryThread(addressOf(light), 64, 48, light.size(), 'B');
        QVERIFY(frame.isVideoOn());
        QVERIFY(!frame.hasPicture());
        QCOMPARE(g_nNoMemoryLines.load(), 3);
        refuse = false;
        onLibraryThread(addressOf(light), 64, 48, light.size(), 'B');
        QCOMPARE(frame.pictureData(), light);
    }

    // Closing the last video asks the allocator to give memory back once the frees have been quiet
    // for a quarter second, and once more two seconds later for what the library's threads free as
    // they end; each new ask starts the wait again.
    void allocatorTrimmedAfterVideoCloses()
    {
        // Every trim with its moment on one clock: what is checked is how long after an end of the
        // video it came, however long the drawing between the steps takes on a loaded machine.
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> trims;
        CSeams::get().trimAllocator = [&] { trims.push_back(clock.elapsed()); };
        auto restore = qScopeGuard([] { CSeams::restore(&CSeams::trimAllocator); });

        const qint64 nBefore = CVideoFrame::pictureBytesHeld();
        const QByteArray picture = i420(64, 48, 40, 128, 128);
        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));
        frame.slot_BufferChange(1, 0, 0, 0);
        frame.slot_BufferChange(addressOf(picture), 64, 48, picture.size());
        drawn(frame);
        // Earlier asks (other frames' closings) are over before the closing measured here.
        QTest::qWait(2600);
        trims.clear();

        // An end of the video, then a second one about 150 ms later: the wait starts from the second.
        const qint64 firstEnd = clock.elapsed();
        frame.slot_BufferChange(0, 0, 0, 0);
        drawn(frame);
        QCOMPARE(CVideoFrame::pictureBytesHeld(), nBefore);
        QTest::qWait(150);
        frame.slot_BufferChange(1, 0, 0, 0);
        frame.slot_BufferChange(addressOf(picture), 64, 48, picture.size());
        drawn(frame);
        const qint64 secondEnd = clock.elapsed();
        frame.slot_BufferChange(0, 0, 0, 0);
        drawn(frame);
        QTest::qWait(150);
        // Before the second end, a trim only once the first end's frees were quiet (a drawing that
        // took longer than that lets it come, as it should).
        for (qint64 at : trims) {
            if (at < secondEnd)
                QVERIFY2(at - firstEnd >= 200, qPrintable(QString("trimmed %1 ms after the first end").arg(at - firstEnd)));
        }
        std::vector<qint64> later;
        auto trimsAfterSecondEnd = [&] {
            later.clear();
            for (qint64 at : trims)
                if (at >= secondEnd)
                    later.push_back(at);
            return later.size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(trimsAfterSecondEnd(), size_t(1), 2000);
        QVERIFY2(later[0] - secondEnd >= 200,
                 qPrintable(QString("trimmed %1 ms after the second end, before the frees were quiet").arg(later[0] - secondEnd)));
        QTRY_COMPARE_WITH_TIMEOUT(trimsAfterSecondEnd(), size_t(2), 5000);
        QVERIFY2(later[1] - later[0] >= 1800, qPrintable(QString::number(later[1] - later[0])));
        // Then nothing more until memory is released again.
        QTest::qWait(2300);
        QCOMPARE(trimsAfterSecondEnd(), size_t(2));
    }
};

KESTO_TEST(TestVideoFrame)
#include "tst_videoframe.moc"
