#include "TavuTestControl.h"
#include "core/cappfolder.h"
#include "VideoWnd/cdisplaywidget.h"
#include "core/cseams.h"
#include "core/cgloballogic.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvideowidget.h"
#include "core/globaldata.h"
#include "testregistry.h"
#include "clientsite.h"
#include "shownwindows.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <memory>

using namespace KestoTest;

namespace {

struct Channel {
    long device;
    int channel;
};

// The simulated camera picture of a device channel carries a grey (colourless) vertical stripe whose
// place along the width is one of 16 slots, chosen by the device and channel; everything else crosses
// coloured bars. The slot therefore tells which channel a window shows.
// The slot follows the site device's number (the same whatever entry the client gives the device).
int stripeSlot(long lDevice, int nChannel)
{
    const long long key = TavuTest_DeviceKey(lDevice);
    const unsigned long number = static_cast<unsigned long>((key < 0 ? -key : key) % 10000);
    return static_cast<int>((number * 7u + static_cast<unsigned>(nChannel)) % 16u);
}

// The slot of the least colourful column band of the picture drawn in rect of the screen image.
int drawnSlot(const QImage& screen, const QRect& rect, QString* pDetail)
{
    double best = 1e9;
    int bestSlot = -1;
    QStringList detail;
    for (int slot = 0; slot < 16; ++slot) {
        const int x0 = rect.left() + (2 * slot + 1) * rect.width() / 32;
        double sum = 0;
        int n = 0;
        for (int y = rect.top() + rect.height() * 3 / 10; y < rect.top() + rect.height() * 19 / 20; y += 2) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = screen.pixelColor(x0 + dx, y);
                sum += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
                ++n;
            }
        }
        const double mean = n ? sum / n : 1e9;
        detail << QString::number(int(mean));
        if (mean < best) {
            best = mean;
            bestSlot = slot;
        }
    }
    if (pDetail)
        *pDetail = detail.join(QLatin1Char(' '));
    return bestSlot;
}

// Lines about pictures without memory: from the library's play windows and from the client's
// windows. Other messages go on to the handler installed before.
std::atomic<int> g_nLibraryNoMemoryLines{0};
std::atomic<int> g_nClientNoMemoryLines{0};
QtMessageHandler g_handlerBeforeNoMemory = nullptr;

void countNoMemoryLines(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (msg.startsWith(QLatin1String("tavuclient: no memory for a picture"))) {
        ++g_nLibraryNoMemoryLines;
        return;
    }
    if (msg.contains(QLatin1String("CVideoFrame has no memory for a picture"))) {
        ++g_nClientNoMemoryLines;
        return;
    }
    if (g_handlerBeforeNoMemory)
        g_handlerBeforeNoMemory(type, context, msg);
}

} // namespace

class TestDisplayGridVideo : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        TavuTest_SetFrameRate(5);
        m_logic = m_site.logic;
    }

    void cleanupTestCase()
    {
        m_site.stop();
        TavuTest_SetFrameRate(25);
    }

    // Thirteen channels in a 13-split grid: each window of a screen grab shows its own channel.
    void thirteenChannelsReachTheirWindows()
    {
        const long dvr = m_site.addDevice("192.168.1.10", "Front Office DVR", 8, 0, 0, "", 1);
        const long hvr = m_site.addDevice("192.168.1.11", "Warehouse HVR", 8, Tavu_DevType_HVR, 0, "admin", 1);
        const long gate = m_site.addDevice("192.168.1.20", "Gate PTZ Camera", 1, 2, 0, "admin", 1);
        const long parking = m_site.addDevice("192.168.1.21", "Parking Camera", 1, 2, 0, "", 1);
        QVERIFY(dvr > 0);
        QVERIFY(hvr > 0);

        // The DVR's 8 channels, then channels of the HVR and the cameras whose pictures differ from
        // every one chosen before.
        QList<Channel> pool;
        for (int ch = 0; ch < 8; ++ch)
            pool << Channel{dvr, ch};
        // (The hybrid recorder's digital channels without a camera play nothing: a spare window tries.)
        for (int ch = 0; ch < 8; ++ch) {
            if (Tavu_Client_StartPreview(hvr, 40, ch, 1, 0) <= 0)
                continue;
            Tavu_Client_StopPreviewByWnd(40, 0);
            pool << Channel{hvr, ch};
        }
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        for (long camera : {gate, parking})
            if (camera > 0)
                pool << Channel{camera, 0};
        QList<Channel> chosen;
        QSet<int> usedSlots;
        for (const Channel& c : pool) {
            if (chosen.size() == 13 || usedSlots.contains(stripeSlot(c.device, c.channel)))
                continue;
            usedSlots.insert(stripeSlot(c.device, c.channel));
            chosen << c;
        }
        QCOMPARE(chosen.size(), 13);

        CDisplayWidget grid(nullptr, WND_TYPE_MONITOR, 0, 13);
        connect(m_logic, &CGlobalLogic::showVideoRsp, &grid, &CDisplayWidget::onOpenVideo);
        connect(m_logic, &CGlobalLogic::closeVideoRsp, &grid, &CDisplayWidget::onCloseVideo);
        grid.setWindowMode(13);
        const QSize screenSize = QGuiApplication::primaryScreen()->size();
        grid.setGeometry(0, 0, std::min(1040, screenSize.width()), std::min(780, screenSize.height()));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid, kWaitMs));
        QCOMPARE(grid.videoWnd()->GetWndCount(0), 13);

        for (int i = 0; i < 13; ++i)
            QVERIFY2(m_logic->startRealPlay(chosen[i].device, chosen[i].channel, i, 1) > 0,
                     qPrintable(QStringLiteral("window %1: device %2 channel %3")
                                    .arg(i)
                                    .arg(chosen[i].device)
                                    .arg(chosen[i].channel)));
        for (int i = 0; i < 13; ++i) {
            CVideoFrame* frame = grid.videoWnd()->GetVideoWidget(grid.videoWnd()->GetHWND(i))->GetWndFrame();
            QTRY_VERIFY2_WITH_TIMEOUT(TavuTest_FramesDelivered(i) > 2 && frame->uploadCount() > 1,
                                      qPrintable(QString::number(i)), 10000);
        }
        // Each frame's window was made with its first picture: the screen is read once the server's
        // exposures of those windows are in and drawn.
        QVERIFY(KestoTest::waitShownWindowsExposed());

        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        for (int i = 0; i < 13; ++i) {
            CVideoFrame* frame = grid.videoWnd()->GetVideoWidget(grid.videoWnd()->GetHWND(i))->GetWndFrame();
            const QRect rect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
            QVERIFY2(screen.rect().contains(rect), qPrintable(QString::number(i)));
            QVERIFY2(rect.width() >= 64 && rect.height() >= 32, qPrintable(QString::number(i)));
            QString detail;
            const int slot = drawnSlot(screen, rect, &detail);
            QVERIFY2(slot == stripeSlot(chosen[i].device, chosen[i].channel),
                     qPrintable(QStringLiteral("window %1 (device %2 channel %3) shows slot %4, expected %5: %6")
                                    .arg(i)
                                    .arg(chosen[i].device)
                                    .arg(chosen[i].channel)
                                    .arg(slot)
                                    .arg(stripeSlot(chosen[i].device, chosen[i].channel))
                                    .arg(detail)));
        }

        grid.closeAllVideo();
        TavuTest_WaitIdle(kWaitMs);
    }

    // The system has no memory left for pictures while a window plays and three more start: first
    // in the library, whose play windows then skip their frames, then in the client, whose windows
    // skip the pictures handed to them. Nothing ends; a window says so in the log once, not at every
    // frame; the window that played before goes on showing pictures, and every window shows its
    // channel once memory is back.
    void windowsGoOnOnceMemoryReturns()
    {
        const long dvr = m_site.addDevice("192.168.1.12", "Lobby DVR", 4, 0, 0, "", 1);
        QVERIFY(dvr > 0);
        std::atomic<bool> refuse{false};
        const std::function<void*(size_t)> mapPages = CSeams::get().mapPages;
        CSeams::get().mapPages = [&](size_t nBytes) -> void* { return refuse.load() ? nullptr : mapPages(nBytes); };
        g_nLibraryNoMemoryLines = 0;
        g_nClientNoMemoryLines = 0;
        g_handlerBeforeNoMemory = qInstallMessageHandler(countNoMemoryLines);

        CDisplayWidget grid(nullptr, WND_TYPE_MONITOR, 0, 4);
        // The video ends before the seam and the handler go back, whatever the test's outcome.
        auto restore = qScopeGuard([&] {
            grid.closeAllVideo();
            TavuTest_SetPictureMemoryRefused(false);
            TavuTest_WaitIdle(kWaitMs);
            CSeams::restore(&CSeams::mapPages);
            qInstallMessageHandler(g_handlerBeforeNoMemory);
        });
        connect(m_logic, &CGlobalLogic::showVideoRsp, &grid, &CDisplayWidget::onOpenVideo);
        connect(m_logic, &CGlobalLogic::closeVideoRsp, &grid, &CDisplayWidget::onCloseVideo);
        grid.setWindowMode(4);
        grid.setGeometry(0, 0, 640, 480);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid, kWaitMs));
        auto frameOf = [&](int i) { return grid.videoWnd()->GetVideoWidget(grid.videoWnd()->GetHWND(i))->GetWndFrame(); };

        // Frames delivered to the windows so far, by earlier videos too.
        long before[4];
        for (int i = 0; i < 4; ++i)
            before[i] = TavuTest_FramesDelivered(i);
        QVERIFY(m_logic->startRealPlay(dvr, 0, 0, 1) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(frameOf(0)->uploadCount() > 1, 10000);

        // The library has no memory for the pictures of the windows that start. They start the main
        // stream, whose pictures are of a size these windows have not played before: a window the
        // test before played may still hold a buffer of the sub stream's size (when that grid let go
        // of the window before the library handled the end) and would not ask for memory at all.
        TavuTest_SetPictureMemoryRefused(true);
        for (int i = 1; i < 4; ++i)
            QVERIFY(m_logic->startRealPlay(dvr, i, i, 0) > 0);
        // Each says so once, and goes on trying (and saying nothing more) while the window that
        // played before goes on.
        QTRY_COMPARE_WITH_TIMEOUT(g_nLibraryNoMemoryLines.load(), 3, 10000);
        const long playing = TavuTest_FramesDelivered(0);
        const int uploads = frameOf(0)->uploadCount();
        QTRY_VERIFY_WITH_TIMEOUT(TavuTest_FramesDelivered(0) >= playing + 8 && frameOf(0)->uploadCount() > uploads, 10000);
        for (int i = 1; i < 4; ++i) {
            QCOMPARE(TavuTest_FramesDelivered(i), before[i]);
            QVERIFY(!frameOf(i)->hasPicture());
        }
        QCOMPARE(g_nLibraryNoMemoryLines.load(), 3);

        // The library has memory again, the client none.
        refuse = true;
        TavuTest_SetPictureMemoryRefused(false);
        QTRY_VERIFY_WITH_TIMEOUT(TavuTest_FramesDelivered(1) >= before[1] + 8 && TavuTest_FramesDelivered(2) >= before[2] + 8
                                     && TavuTest_FramesDelivered(3) >= before[3] + 8,
                                 10000);
        for (int i = 1; i < 4; ++i)
            QVERIFY(!frameOf(i)->hasPicture());
        QVERIFY(frameOf(0)->hasPicture());
        // Once for each window that started; the window that played may have needed a buffer too.
        QVERIFY2(g_nClientNoMemoryLines.load() >= 3 && g_nClientNoMemoryLines.load() <= 4,
                 qPrintable(QString::number(g_nClientNoMemoryLines.load())));
        QCOMPARE(g_nLibraryNoMemoryLines.load(), 3);

        // Memory is back: every window shows its pictures.
        refuse = false;
        for (int i = 0; i < 4; ++i)
            QTRY_VERIFY2_WITH_TIMEOUT(frameOf(i)->hasPicture() && frameOf(i)->uploadCount() > 1,
                                      qPrintable(QString::number(i)), 10000);
        // What each window draws (read back from its own surface) shows its channel.
        for (int i = 0; i < 4; ++i) {
            frameOf(i)->updateGL();
            const QImage drawn = frameOf(i)->grabFrameBuffer();
            QCOMPARE(drawnSlot(drawn, drawn.rect(), nullptr), stripeSlot(dvr, i));
        }
    }
};

KESTO_TEST(TestDisplayGridVideo)
#include "tst_displaygridvideo.moc"
