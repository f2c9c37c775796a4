// Live video and window tools of the simulated device library.
#include "heldmemory.h"
#include "testregistry.h"
#include "videofixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QtTest>

#include <cstdlib>


namespace {

// Size of a JPEG (from its frame header) or BMP picture file; invalid when it is neither.
QSize pictureSize(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray b = f.readAll();
    // Plain char may be signed, in which case a byte 0xff would read as -1 and never equal the
    // marker value.
    auto u8 = [&](int i) { return static_cast<unsigned char>(b[i]); };
    // The last byte read below is at offset 25, so the size check covers both numbers.
    if (b.size() > 26 && b.startsWith("BM")) {
        auto le = [&](int i) { return u8(i) | (u8(i + 1) << 8) | (u8(i + 2) << 16) | (u8(i + 3) << 24); };
        // Width and height are little-endian at offsets 18 and 22. A BMP stored from the top row
        // down has a negative height, hence the absolute value.
        return QSize(le(18), std::abs(le(22)));
    }
    // The size is tested first, so a very short file is never indexed. A JPEG starts with the two
    // bytes ff d8.
    if (b.size() < 4 || u8(0) != 0xff || u8(1) != 0xd8)
        return QSize();
    // Walks the segments after the two start bytes. The bound keeps the furthest read, at i + 8,
    // inside the file, so a truncated picture ends the loop and gives an invalid size.
    for (int i = 2; i + 9 < b.size();) {
        if (u8(i) != 0xff)
            return QSize();
        const int marker = u8(i + 1);
        const int length = (u8(i + 2) << 8) | u8(i + 3);
        // Markers c0 to c3 are frame headers; c4 starts a Huffman table and has to be left out.
        // After marker, length and one precision byte come the height and then the width, both
        // big-endian: 04 38 is 4 * 256 + 56 = 1080, and 03 b0 is 3 * 256 + 176 = 944.
        if (marker >= 0xc0 && marker <= 0xc3)
            return QSize((u8(i + 7) << 8) | u8(i + 8), (u8(i + 5) << 8) | u8(i + 6));
        // The length counts its own two bytes but not the marker's two. A segment of length 16 at
        // offset 2 is followed by one at 2 + 2 + 16 = 20.
        i += 2 + length;
    }
    return QSize();
}

} // namespace

// Plays channels of the fixture's recorder into numbered windows and checks what arrives on two
// paths: pictures and markers at the VideoSink registered for a window, and messages and end
// reports at the fixture. Both can come later than the call that caused them, so the tests poll
// with a time limit, and wait a fixed time only to show that nothing more comes. A sink gets
// marker 1 when video starts and 0 when it ends. In most messages id is the device, while a and b
// change their meaning with the message type.
class TestSimVideo : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object: made in init, stopped and deleted in cleanup, so each test has its
    // own library run and its own folder.
    VideoFixture* fx = nullptr;
    long dev = 0;

    // Starts live video of a channel in a window with a sink and waits for pictures.
    bool play(VideoSink& sink, int wnd, int channel = 0, int stream = 0)
    {
        return startLive(sink, wnd, dev, channel, stream, FramesCounted::Total);
    }

private slots:
    void init()
    {
        fx = new VideoFixture;
        QVERIFY(fx->start());
        dev = fx->addDevice();
        QVERIFY2(dev > 0, "the built-in recorder could not be added");
    }

    void cleanup()
    {
        // The switch is set inside the library by one test. Resetting it here works even when that
        // test fails halfway, since cleanup still runs, and the next test gets its end markers
        // again.
        TavuTest_SetEndByCallbackOnly(false);
        fx->stop();
        delete fx;
        fx = nullptr;
    }

    void previewDeliversPictures_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The recorder's channels: 1080N main streams, CIF extra streams.
        QTest::newRow("main") << 0 << 944 << 1080;
        QTest::newRow("sub") << 1 << 352 << 288;
    }

    void previewDeliversPictures()
    {
        QFETCH(int, stream);
        QFETCH(int, width);
        QFETCH(int, height);
        VideoSink sink;
        // The sink is registered before the preview starts, so that the start marker, checked
        // below as the first call, cannot be missed.
        QCOMPARE(Tavu_Client_CreatePlayWindow(3, &sink, 0), 1);
        sink.windows.push_back(3);
        QCOMPARE(Tavu_Client_StartPreview(dev, 3, 2, stream, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(sink.frames() >= 3, 5000);

        QVERIFY(sink.firstCallIsStart());
        for (const VideoSink::Call& c : sink.calls()) {
            // Values 0 and 1 in place of a buffer are the end and start markers. They carry no
            // picture, so there is no size to check.
            if (c.buffer <= 1)
                continue;
            QCOMPARE(c.width, width);
            QCOMPARE(c.height, height);
            // One brightness byte per pixel plus two colour planes of a quarter each make 3/2
            // bytes per pixel: 352 * 288 * 3 / 2 = 152064 for the sub stream.
            QCOMPARE(c.size, width * height * 3 / 2);
        }
        // Pictures come on a thread of the library, not on the test's own, so whatever a sink
        // keeps is shared between threads.
        QVERIFY(sink.lastThread() != std::this_thread::get_id());

        // Open messages in order: stream status, window shown, resolution.
        QList<SimMessage> all = fx->all();
        // An index stays at -1 when its message never came. The chain of comparisons after the
        // loop then fails, so it checks presence as well as order.
        int status = -1, shown = -1, resolution = -1;
        for (int i = 0; i < all.size(); ++i) {
            const SimMessage& m = all[i];
            if (m.type == Tavu_Msg_RealPlay && m.sub == Tavu_StreamMsg_Status) {
                status = i;
                QCOMPARE(m.id, dev);
                QCOMPARE(m.a, 2);
                QCOMPARE(m.b, stream);
            } else if (m.type == Tavu_Msg_PlayWnd && m.sub == Tavu_WndMsg_Shown) {
                shown = i;
                QCOMPARE(m.id, dev);
                QCOMPARE(m.a, 2);
                QCOMPARE(m.b, 3);
            } else if (m.type == Tavu_Msg_PlayWnd && m.sub == Tavu_WndMsg_Resolution) {
                resolution = i;
                // Unlike the two messages above, this one carries the window in id, and the
                // picture size in a and b.
                QCOMPARE(m.id, 3L);
                QCOMPARE(m.a, width);
                QCOMPARE(m.b, height);
            }
        }
        QVERIFY(status >= 0 && status < shown && shown < resolution);

        long d = 0;
        int ch = -1;
        QCOMPARE(Tavu_Client_GetWndChannelInfo(3, &d, &ch), 1);
        QCOMPARE(d, dev);
        QCOMPARE(ch, 2);
        QCOMPARE(Tavu_Client_IsWindowPlaying(3), 1);
        int w = 0, h = 0;
        QCOMPARE(Tavu_Client_GetVideoSize(3, &w, &h), 1);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
        // Window 4 was never started: it counts as not playing, and asking for its channel gives
        // no positive result.
        QCOMPARE(Tavu_Client_IsWindowPlaying(4), 0);
        QVERIFY(Tavu_Client_GetWndChannelInfo(4, &d, &ch) <= 0);
    }

    void picturesMoveAndDifferPerChannel()
    {
        VideoSink a;
        VideoSink b;
        QVERIFY(play(a, 0, 0));
        QVERIFY(play(b, 1, 1));
        // Keeps a copy of the picture to compare with a later one, after at least two more have
        // arrived.
        std::vector<unsigned char> first = a.picture();
        int seen = a.frames();
        QTRY_VERIFY_WITH_TIMEOUT(a.frames() > seen + 1, 5000);
        QVERIFY(a.picture() != first);  // the pattern moves
        QVERIFY(a.picture() != b.picture()); // another channel shows another pattern
    }

    void stopSendsEndMarkerAndCallback()
    {
        VideoSink sink;
        QVERIFY(play(sink, 5, 1));
        QCOMPARE(Tavu_Client_StopPreviewByWnd(5, 0), 1);
        // The default 99 covers an empty list: the index is then -1, value() returns 99, and the
        // wait goes on until the end marker 0 is last.
        QTRY_COMPARE_WITH_TIMEOUT(sink.markers().value(sink.markers().size() - 1, 99), 0UL, 5000);
        // The end callback names the frame object by its address as a long, so the sink's own
        // address is what to look for.
        QTRY_VERIFY_WITH_TIMEOUT(fx->endedFrames().contains(reinterpret_cast<long>(&sink)), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Closed), 1, 5000);
        // The closed message of the window carries the window in b; that of the stream, below,
        // carries the channel in a.
        QCOMPARE(fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Closed).first().b, 5);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_RealPlay, Tavu_StreamMsg_Closed), 1, 5000);
        QCOMPARE(fx->take(Tavu_Msg_RealPlay, Tavu_StreamMsg_Closed).first().a, 1);
        const int frames = sink.frames();
        // At 25 pictures a second, 200 ms would bring about five more, so an unchanged count shows
        // that delivery has ended.
        QTest::qWait(200);
        QCOMPARE(sink.frames(), frames);
        QCOMPARE(Tavu_Client_IsWindowPlaying(5), 0);
        QVERIFY(Tavu_Client_StopPreviewByWnd(5, 0) <= 0);
    }

    // Switched to report the end through the callback alone, the library hands the frame object no
    // empty picture: the callback is the end's only report.
    void stopEndsThroughTheCallbackAlone()
    {
        TavuTest_SetEndByCallbackOnly(true);
        VideoSink sink;
        QVERIFY(play(sink, 5, 1));
        QCOMPARE(Tavu_Client_StopPreviewByWnd(5, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(fx->endedFrames().contains(reinterpret_cast<long>(&sink)), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Closed), 1, 5000);
        // Compared only after the closed message has come, by which time the callback has reported
        // the end too. The start marker is the only one the sink ever got.
        QCOMPARE(sink.markers(), QList<unsigned long>{1UL});
        QCOMPARE(fx->endedFrames().count(reinterpret_cast<long>(&sink)), 1);
    }

    // A stopped window's decoder buffers go once its end marker is out; another window's stay until
    // it stops too, and a window played again gets pictures as before.
    void stoppedVideoFreesItsPictureMemory()
    {
        // The count held beforehand is the base for all later comparisons, so the test does not
        // assume that it starts at 0.
        const long long before = TavuTest_PictureBytesHeld();
        VideoSink a;
        VideoSink b;
        QVERIFY(play(a, 4, 1, 0));
        QVERIFY(play(b, 6, 2, 1));
        const long long playing = TavuTest_PictureBytesHeld();
        // The two pictures at least (main and sub stream).
        QVERIFY2(playing >= before + 944 * 1080 * 3 / 2 + 352 * 288 * 3 / 2, qPrintable(QString::number(playing)));

        QCOMPARE(Tavu_Client_StopPreviewByWnd(4, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(fx->endedFrames().contains(reinterpret_cast<long>(&a)), 5000);
        // The memory may go a little after the end callback, so the drop is waited for. What
        // remains must still cover the other window's picture of 152064 bytes.
        QTRY_VERIFY_WITH_TIMEOUT(TavuTest_PictureBytesHeld() < playing, 5000);
        QVERIFY(TavuTest_PictureBytesHeld() >= before + 352 * 288 * 3 / 2);

        // Stops by device and channel this time; channel 2 is the one window 6 shows. With no
        // window left, the count must return exactly to its start.
        QCOMPARE(Tavu_Client_StopPreview(dev, 2), 1);
        QTRY_COMPARE_WITH_TIMEOUT(TavuTest_PictureBytesHeld(), before, 5000);

        const int seen = a.frames();
        // Window 4 still has its sink from before, so no new registration is needed. The sink goes
        // on counting, which is why the wait is relative to the number seen so far.
        QCOMPARE(Tavu_Client_StartPreview(dev, 4, 1, 0, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(a.frames() >= seen + 2, 5000);
        QCOMPARE(a.calls().last().width, 944);
        QVERIFY(TavuTest_PictureBytesHeld() > before);
    }

    // The pictures of closed windows go back to the system, not only to the allocator of the
    // producer thread that made and freed them. Sixteen windows of the main stream, so that their
    // pictures outweigh whatever else the process does meanwhile.
    void closedWindowsPicturesGoBackToTheSystem()
    {
        // Comes before the first picture is made, since an allocator's threshold counts for the
        // blocks requested after it is set.
        KestoTest::raiseAllocatorMappingThreshold();
        const long long before = TavuTest_PictureBytesHeld();
        constexpr int kWindows = 16;
        VideoSink sinks[kWindows];
        // Windows 8 to 23 all show channel 0, so the one StopPreview for that channel below closes
        // all sixteen.
        for (int i = 0; i < kWindows; ++i)
            QVERIFY(play(sinks[i], 8 + i));
        // Measured while every window plays: play() has waited for pictures in each, so their
        // buffers are part of this number.
        const qint64 nResident = KestoTest::anonymousBytes();
        QVERIFY(nResident > 0);

        QCOMPARE(Tavu_Client_StopPreview(dev, 0), 1);
        // First the library's own count must be back at its start. Only then does the process's
        // memory tell whether the freed pictures left the allocator.
        QTRY_COMPARE_WITH_TIMEOUT(TavuTest_PictureBytesHeld(), before, 5000);
        const qint64 nPictures = qint64(kWindows) * 944 * 1080 * 3 / 2;
        const qint64 nGiven = nResident - KestoTest::anonymousBytes();
        // Sixteen pictures of 1529280 bytes make 24468480, of which nine tenths, 22021632, must be
        // gone. The remaining tenth leaves room for what the process allocates in the meantime.
        QVERIFY2(nGiven >= nPictures * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 bytes went back to the system").arg(nGiven).arg(nPictures)));
    }

    void stopByChannel()
    {
        VideoSink sink;
        QVERIFY(play(sink, 7, 4));
        QVERIFY(Tavu_Client_StopPreview(dev, 3) <= 0); // another channel plays nowhere
        QCOMPARE(Tavu_Client_StopPreview(dev, 4), 1);
        // The window counts as stopped as soon as the call returns, so this is not polled; only
        // the end report may come later.
        QCOMPARE(Tavu_Client_IsWindowPlaying(7), 0);
        QTRY_VERIFY_WITH_TIMEOUT(fx->endedFrames().contains(reinterpret_cast<long>(&sink)), 5000);
    }

    void unregisteringStopsDeliveryAtOnce()
    {
        VideoSink sink;
        QVERIFY(play(sink, 2));
        // A null frame object unregisters the sink. From the return of this call no further call
        // may reach it, so the count is taken at once and must still hold 300 ms later.
        QCOMPARE(Tavu_Client_CreatePlayWindow(2, nullptr, 0), 1);
        const int calls = sink.calls().size();
        QTest::qWait(300);
        QCOMPARE(sink.calls().size(), calls);

        // A new frame object of the same window is told that video runs before its first picture.
        VideoSink other;
        QCOMPARE(Tavu_Client_CreatePlayWindow(2, &other, 0), 1);
        other.windows.push_back(2);
        QTRY_VERIFY_WITH_TIMEOUT(other.frames() >= 2, 5000);
        QVERIFY(other.firstCallIsStart());
        QCOMPARE(sink.calls().size(), calls);
        // The window's count runs on across both frame objects. The first sink's calls include one
        // start marker, which is no picture, and the second sink adds at least two: with 4 calls
        // that is 4 - 1 + 2 = 5.
        QVERIFY(TavuTest_FramesDelivered(2) >= calls - 1 + 2);
    }

    // Each row makes exactly one argument or condition wrong, chosen by "what", and leaves the
    // others valid, so the result can only come from that one.
    void startRefusals_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("result");
        QTest::newRow("unknown device") << 0 << int(Tavu_Result_DeviceNotExist);
        QTest::newRow("channel past the last") << 1 << int(Tavu_Result_InvalidParam);
        QTest::newRow("negative channel") << 2 << int(Tavu_Result_InvalidParam);
        QTest::newRow("window past 447") << 3 << int(Tavu_Result_InvalidParam);
        QTest::newRow("device offline") << 4 << int(Tavu_Result_Offline);
    }

    void startRefusals()
    {
        QFETCH(int, what);
        QFETCH(int, result);
        if (what == 4) {
            TavuTest_SetDeviceOnline(dev, false);
            // The device goes offline in the background; without this wait the start could still
            // find it online.
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
        }
        const long device = what == 0 ? dev + 1000 : dev;
        // Channels count from 0 and the recorder has eight, so 8 is the first number past the end.
        // In the same way 448 below is the first window past 447.
        const int channel = what == 1 ? 8 : (what == 2 ? -1 : 0);
        const int wnd = what == 3 ? 448 : 0;
        QCOMPARE(Tavu_Client_StartPreview(device, wnd, channel, 0, 0), result);
        QCOMPARE(Tavu_Client_IsWindowPlaying(0), 0);
        // Lets pending work finish, so that a window message sent late by mistake would be counted
        // too.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCOMPARE(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Shown), 0);
    }

    void deviceOfflineDropsItsWindows()
    {
        VideoSink a;
        VideoSink b;
        QVERIFY(play(a, 10, 0, 0));
        QVERIFY(play(b, 11, 1, 1));
        TavuTest_SetDeviceOnline(dev, false);
        // One message comes for each window that was playing, not one for the device.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_RealPlay, Tavu_StreamMsg_DeviceDrop), 2, 5000);
        QList<SimMessage> drops = fx->take(Tavu_Msg_RealPlay, Tavu_StreamMsg_DeviceDrop);
        QCOMPARE(drops[0].id, dev);
        // Here a is the channel, b the window and n the stream, in the order the windows were
        // started.
        QCOMPARE(drops[0].a, 0);
        QCOMPARE(drops[0].b, 10);
        QCOMPARE(int(drops[0].n), 0);
        QCOMPARE(drops[1].a, 1);
        QCOMPARE(drops[1].b, 11);
        QCOMPARE(int(drops[1].n), 1);
        QTRY_VERIFY_WITH_TIMEOUT(fx->endedFrames().size() == 2, 5000);
        QCOMPARE(Tavu_Client_IsWindowPlaying(10), 0);
        QCOMPARE(Tavu_Client_IsWindowPlaying(11), 0);
    }

    void droppedChannelStopsOnlyItsWindow()
    {
        VideoSink a;
        VideoSink b;
        QVERIFY(play(a, 0, 0));
        QVERIFY(play(b, 1, 1));
        TavuTest_DropStream(dev, 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop), 1, 5000);
        SimMessage drop = fx->take(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop).first();
        QCOMPARE(drop.id, dev);
        QCOMPARE(drop.a, 1);
        // Once the end marker is last, no picture should follow, so b's count taken next is final.
        QTRY_COMPARE_WITH_TIMEOUT(b.markers().last(), 0UL, 5000);
        const int bFrames = b.frames();
        const int aFrames = a.frames();
        // The other window serves as the clock: three more pictures there show that time has
        // passed in which the dropped channel would have delivered too.
        QTRY_VERIFY_WITH_TIMEOUT(a.frames() > aFrames + 2, 5000);
        QCOMPARE(b.frames(), bFrames);
        QCOMPARE(Tavu_Client_IsWindowPlaying(0), 1);
        QCOMPARE(Tavu_Client_IsWindowPlaying(1), 0);
    }

    void renderSwitchPausesAndResumes()
    {
        VideoSink a;
        VideoSink b;
        QVERIFY(play(a, 64, 0));
        QVERIFY(play(b, 65, 1));
        // The two numbers are the first and last window of a range, both included; here it is
        // window 64 alone.
        QCOMPARE(Tavu_Client_SetPlayRenderStatus(64, 64, 0), 1);
        // Gives a picture already on its way the time to arrive before the paused count is taken.
        QTest::qWait(100);
        const int paused = a.frames();
        const int other = b.frames();
        QTest::qWait(300);
        QCOMPARE(a.frames(), paused);
        QVERIFY(b.frames() > other);
        // The range may take in windows where nothing plays, such as 66, and windows that were
        // never paused, such as 65.
        QCOMPARE(Tavu_Client_SetPlayRenderStatus(64, 66, 1), 1);
        QTRY_VERIFY_WITH_TIMEOUT(a.frames() > paused + 2, 5000);
        // Pausing only holds back the pictures; the window has been playing all along.
        QCOMPARE(Tavu_Client_IsWindowPlaying(64), 1);
    }

    void frameRateIsKept()
    {
        // Set before the preview starts, so that every picture counted is made at the new rate.
        TavuTest_SetFrameRate(10);
        VideoSink sink;
        QVERIFY(play(sink, 0));
        const int before = sink.frames();
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(1500);
        // Divides by the time measured, because qWait may take longer than asked. Fifteen pictures
        // in 1500 ms give 15 * 1000 / 1500 = 10. The wide limits allow for a busy machine and
        // still exclude the default rate.
        const double rate = (sink.frames() - before) * 1000.0 / timer.elapsed();
        QVERIFY2(rate > 4 && rate < 13, qPrintable(QString::number(rate))); // far from the default 25
    }

    void captureWritesPictureFile()
    {
        VideoSink sink;
        QVERIFY(play(sink, 4, 3));
        // Without a path the library picks folder and name itself, and the message is where the
        // caller learns them.
        QCOMPARE(Tavu_Client_CaptureByWnd(4, 0, nullptr), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture), 1, 5000);
        SimMessage m = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture).first();
        QVERIFY(!m.textNull);
        QCOMPARE(m.id, dev);
        QCOMPARE(m.a, 3);
        QCOMPARE(m.b, 0);
        const QString path = QString::fromLocal8Bit(m.text);
        QFileInfo fi(path);
        QCOMPARE(fi.absolutePath(), QDir::cleanPath(fx->dir.path() + "/data/captures"));
        // The name starts with the device id and the channel, here 3, which tells the files of
        // several channels apart in one folder.
        QVERIFY2(fi.fileName().startsWith(QStringLiteral("%1_3_").arg(dev)), qPrintable(fi.fileName()));
        QVERIFY(fi.fileName().endsWith(".jpg"));
        QCOMPARE(pictureSize(path), QSize(944, 1080));

        char buffer[512] = {};
        QCOMPARE(Tavu_Client_GetCapturePath(buffer, sizeof buffer), 1);
        QCOMPARE(QString::fromLocal8Bit(buffer), fi.absolutePath());
    }

    void captureToGivenPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("bmp in an existing folder") << "shot.bmp" << true;
        QTest::newRow("relative") << "relative.jpg" << false;
        QTest::newRow("missing folder is made") << "missing/shot.jpg" << true;
        QTest::newRow("two missing folders are made") << "gone/deeper/shot.bmp" << true;
        QTest::newRow("an existing folder as the file") << "." << false;
        QTest::newRow("a folder under a file") << "plain.txt/shot.bmp" << false;
    }

    void captureToGivenPath()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFile blocker(fx->dir.path() + "/plain.txt"); // a file where a folder would have to go
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        VideoSink sink;
        QVERIFY(play(sink, 6));
        // The relative name is passed as it stands; all others are put below the fixture's folder.
        // For the row "." this gives the folder itself.
        const QString path = name == "relative.jpg" ? name : fx->dir.path() + "/" + name;
        QByteArray local = path.toLocal8Bit();
        QCOMPARE(Tavu_Client_CaptureByWnd(6, 1, local.data()) > 0, accepted);
        // A refused capture is reported as well, with a null text in place of the path, so a
        // client waiting for the message is not left without an answer.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture), 1, 5000);
        SimMessage m = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture).first();
        QCOMPARE(m.textNull, !accepted);
        if (accepted) {
            QCOMPARE(QString::fromLocal8Bit(m.text), path);
            QCOMPARE(pictureSize(path), QSize(944, 1080));
        } else {
            QVERIFY(!QFileInfo::exists(fx->dir.path() + "/plain.txt/shot.bmp"));
        }
    }

    void captureByChannelGoesToItsTarget()
    {
        // No window plays in this test: a capture by channel takes its picture from the device
        // directly.
        QCOMPARE(Tavu_Client_CaptureByChannel(dev, 1, 0, nullptr, 1), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture), 1, 5000);
        SimMessage m = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture).first();
        QVERIFY(!m.textNull);
        // There is no window to name, and b is negative, whereas the capture by window in the test
        // above reports 0.
        QVERIFY(m.b < 0);
        QCOMPARE(m.n, 1UL);
        QCOMPARE(pictureSize(QString::fromLocal8Bit(m.text)), QSize(944, 1080));
        QCOMPARE(Tavu_Client_CaptureByWnd(9, 0, nullptr), int(Tavu_Result_InvalidParam)); // nothing plays there
    }

    void windowRecordingWritesLocalRecord()
    {
        VideoSink sink;
        QVERIFY(play(sink, 8, 5));
        RecordPlanUnit plan;
        // A window without a plan of its own still gets one: recording off, with an end at 86399,
        // the last second of a day (24 * 3600 - 1).
        QCOMPARE(Tavu_Client_GetRecordPlan(8, &plan), 1);
        QCOMPARE(int(plan.bRecord), 0);
        QCOMPARE(plan.lEndTime, 86399L);
        plan.nWndNo = 8;
        plan.bRecord = 1;
        // The window is already playing, so switching the plan on starts the recording without a
        // further call.
        QCOMPARE(Tavu_Client_SetRecordPlan(&plan), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOn), 1, 5000);
        SimMessage on = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOn).first();
        QVERIFY(!on.textNull);
        QCOMPARE(on.id, dev);
        QCOMPARE(on.a, 5);
        QCOMPARE(on.b, 8);
        // A recording is reported twice, once for the window and once for the device, and its end
        // below likewise.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_Device, Tavu_DevMsg_LocalRecordStart), 1, 5000);
        QCOMPARE(Tavu_Client_isRecording(8), 1);
        const QString path = QString::fromLocal8Bit(on.text);
        QCOMPARE(QFileInfo(path).absolutePath(), QDir::cleanPath(fx->dir.path() + "/data/downloads"));

        // Stopping the window ends the recording.
        QCOMPARE(Tavu_Client_StopPreviewByWnd(8, 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOff), 1, 5000);
        // The report names the file that ended: the client reads a report without one as "still
        // recording".
        QVERIFY(!fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOff).first().textNull);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_Device, Tavu_DevMsg_LocalRecordStop), 1, 5000);
        QCOMPARE(Tavu_Client_isRecording(8), 0);
        // Checked after the end has been reported, when the file should hold what was recorded.
        QVERIFY(QFileInfo(path).size() > 0);

        // The plan is kept across a restart.
        fx->stop();
        QVERIFY(fx->start());
        // A fresh structure, so the value checked comes from the library's store and not from the
        // plan set above.
        RecordPlanUnit again;
        QCOMPARE(Tavu_Client_GetRecordPlan(8, &again), 1);
        QCOMPARE(int(again.bRecord), 1);
    }

    // A window recording goes into the record folder of the settings that hold when it starts: one
    // started right after new settings into the new folder, while one started before keeps its file
    // in the folder of the settings it started under.
    void recordingFolderIsThatOfItsStart()
    {
        VideoSink first;
        VideoSink second;
        QVERIFY(play(first, 8, 5));
        QVERIFY(play(second, 9, 6));
        const QString downloads = QDir::cleanPath(fx->dir.path() + "/data/downloads");
        const QString chosen = QDir::cleanPath(fx->dir.path() + "/chosen");
        QVERIFY(QDir().mkpath(chosen));
        RecordPlanUnit plan;
        QCOMPARE(Tavu_Client_GetRecordPlan(8, &plan), 1);
        plan.nWndNo = 8;
        plan.bRecord = 1;
        QCOMPARE(Tavu_Client_SetRecordPlan(&plan), 1);
        // The first recording must be running before the settings change, otherwise it would be no
        // proof that a running one keeps its folder.
        QCOMPARE(Tavu_Client_isRecording(8), 1);

        RecordSettings settings;
        settings.lstRecordPath.push_back((chosen + "/").toLocal8Bit().toStdString());
        QCOMPARE(Tavu_Client_SetRecordSettings(&settings), 1);
        // The same plan is used again with only the window changed, so the folder is all that
        // differs between the two recordings.
        plan.nWndNo = 9;
        QCOMPARE(Tavu_Client_SetRecordPlan(&plan), 1);
        QCOMPARE(Tavu_Client_isRecording(9), 1);

        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOn), 2, 5000);
        // Sorted by window number, so the checks below do not depend on which of the two messages
        // came first.
        QMap<int, QString> started;
        for (const SimMessage& on : fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOn))
            started.insert(on.b, QString::fromLocal8Bit(on.text));
        QCOMPARE(QFileInfo(started.value(8)).absolutePath(), downloads);
        QCOMPARE(QFileInfo(started.value(9)).absolutePath(), chosen);
        // Comparing the whole listing shows two things: the file is in this folder, and nothing of
        // the other recording is.
        QCOMPARE(QDir(chosen).entryList({"*.h264"}, QDir::Files), QStringList{QFileInfo(started.value(9)).fileName()});
        QCOMPARE(QDir(downloads).entryList({"*.h264"}, QDir::Files), QStringList{QFileInfo(started.value(8)).fileName()});
        // The earlier recording goes on growing in its own file.
        const qint64 size = QFileInfo(started.value(8)).size();
        // Growth after the change of settings shows that the first recording was neither closed
        // nor restarted by it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(started.value(8)).size() > size, 5000);

        QCOMPARE(Tavu_Client_StopPreviewByWnd(8, 0), 1);
        QCOMPARE(Tavu_Client_StopPreviewByWnd(9, 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOff), 2, 5000);
        // Each recording ended in its one file: none was moved or begun again elsewhere.
        QCOMPARE(QDir(chosen).entryList({"*.h264"}, QDir::Files), QStringList{QFileInfo(started.value(9)).fileName()});
        QCOMPARE(QDir(downloads).entryList({"*.h264"}, QDir::Files), QStringList{QFileInfo(started.value(8)).fileName()});
    }

    void soundColourAndPtz()
    {
        VideoSink sink;
        QVERIFY(play(sink, 12, 6));
        QCOMPARE(Tavu_Client_isSounding(12), 0);
        QCOMPARE(Tavu_Client_OpenSound(12), 1);
        QCOMPARE(Tavu_Client_isSounding(12), 1);
        QCOMPARE(Tavu_Client_CloseSound(12), 1);
        QCOMPARE(Tavu_Client_isSounding(12), 0);
        QVERIFY(Tavu_Client_OpenSound(13) <= 0); // nothing plays there
        // Only the opening and the closing are reported. The refused call for window 13 is
        // expected to add no message.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Sound), 2, 5000);
        QList<SimMessage> sound = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Sound);
        QCOMPARE(sound[0].b, 1);
        QCOMPARE(sound[1].b, 0);
        QCOMPARE(sound[0].a, 6);

        tagTavu_ColorInfo colour;
        QCOMPARE(Tavu_Client_GetColorInfo(12, &colour), 1);
        // A window whose colours were never set reads 64 for brightness and hue, which
        // coloursAndImageSettingsChangeThePicture below relies on as the normal picture.
        QCOMPARE(colour.nBrightness, 64);
        QCOMPARE(colour.nHue, 64);
        colour.nBrightness = 100;
        QCOMPARE(Tavu_Client_SetColorInfo(12, &colour), 1);
        tagTavu_ColorInfo read;
        QCOMPARE(Tavu_Client_GetColorInfo(12, &read), 1);
        QCOMPARE(read.nBrightness, 100);
        // A null structure is refused and changes nothing, so the one colour message awaited below
        // belongs to the call that succeeded.
        QVERIFY(Tavu_Client_SetColorInfo(12, nullptr) <= 0);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Colour), 1, 5000);

        QCOMPARE(Tavu_Client_SendPTZCommand(12, 3, 5, 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_PtzResult), 1, 5000);
        SimMessage ptz = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_PtzResult).first();
        QCOMPARE(ptz.b, 3);
        // This message carries a number where others carry a text: 1 for success. The command
        // number, 3, comes back in b.
        QCOMPARE(int(ptz.textValue), 1);
        QCOMPARE(ptz.id, dev);
    }

    // What the client sets is what the pictures show: a window's brightness and a channel's mirror
    // setting on the device.
    void coloursAndImageSettingsChangeThePicture()
    {
        VideoSink sink;
        QVERIFY(play(sink, 3, 0, 1)); // sub stream: 352 x 288
        const int w = 352;
        const int h = 288;
        // Averages the first w * h bytes, 352 * 288 = 101376, which are the brightness plane; the
        // colour planes follow and are left out. Without a full picture the result is -1, which no
        // real picture can give.
        auto meanLuma = [&] {
            const std::vector<unsigned char> p = sink.picture();
            if (p.size() < size_t(w * h))
                return -1.0;
            double sum = 0;
            for (int i = 0; i < w * h; ++i)
                sum += p[size_t(i)];
            return sum / (w * h);
        };
        // Waits for three more pictures, since the next one may have been made before the new
        // setting took hold.
        auto waitFrames = [&] {
            const int seen = sink.frames();
            QVERIFY2(QTest::qWaitFor([&] { return sink.frames() >= seen + 3; }, kWaitMs), "three more frames");
        };
        const double before = meanLuma();
        // Only the brightness differs from the normal 64, by 46 steps. The check asks for a rise
        // of more than 30 in the mean, which leaves room for pixels that are cut off at the top of
        // the range.
        tagTavu_ColorInfo colour{110, 64, 64, 64, 64, 64};
        QCOMPARE(Tavu_Client_SetColorInfo(3, &colour), 1);
        waitFrames();
        QVERIFY2(meanLuma() > before + 30, qPrintable(QString("%1 -> %2").arg(before).arg(meanLuma())));
        // Back to normal before the mirror test, because a raised brightness would also shift the
        // value 16 expected in the time box.
        colour.nBrightness = 64;
        QCOMPARE(Tavu_Client_SetColorInfo(3, &colour), 1);

        // The time box stands in the top left corner; mirrored, in the top right one.
        tagTavu_VideoColorConfig image;
        // Reads the whole setting first and changes one field, so that writing it back leaves the
        // rest as it was.
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(dev, 0, Tavu_Cfg_VideoColor, reinterpret_cast<char*>(&image),
                                               sizeof image, -1) > 0);
        image.nMirror = 1;
        QCOMPARE(Tavu_Client_SetDeviceConfig(dev, 0, Tavu_Cfg_VideoColor, reinterpret_cast<char*>(&image),
                                             sizeof image), 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        waitFrames();
        const std::vector<unsigned char> p = sink.picture();
        const int margin = 6;
        // Looks at 90 pixels of row 6, from x = 352 - 6 - 90 = 256 to 345. All must be 16, black
        // in video levels, as the upper edge of the mirrored box is.
        for (int x = w - margin - 90; x < w - margin; ++x)
            QCOMPARE(int(p[size_t(margin * w + x)]), 16);
    }

    void talkRefusedByDecoder()
    {
        QCOMPARE(Tavu_Client_StartTalk(dev, 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_Device, Tavu_DevMsg_TalkOpened), 1, 5000);
        QCOMPARE(fx->take(Tavu_Msg_Device, Tavu_DevMsg_TalkOpened).first().b, 1);
        QCOMPARE(Tavu_Client_StopTalk(dev, 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_Device, Tavu_DevMsg_TalkClosed), 1, 5000);

        const long decoder = fx->addDevice("192.168.1.30", 4, Tavu_DevType_Decoder, "decoder");
        QVERIFY(decoder > 0);
        // The call itself succeeds for the decoder too; the refusal comes only with the message,
        // as -4 in b where an opened talk has 1.
        QCOMPARE(Tavu_Client_StartTalk(decoder, 0), 1);
        // The recorder's message from before is still counted, so the decoder's is the second, and
        // last() picks it.
        QTRY_COMPARE_WITH_TIMEOUT(fx->count(Tavu_Msg_Device, Tavu_DevMsg_TalkOpened), 2, 5000);
        SimMessage refused = fx->take(Tavu_Msg_Device, Tavu_DevMsg_TalkOpened).last();
        QCOMPARE(refused.id, decoder);
        QCOMPARE(refused.b, -4);
    }
};

KESTO_TEST(TestSimVideo)
#include "tst_simvideo.moc"
