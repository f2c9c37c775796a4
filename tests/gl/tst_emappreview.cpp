#include "testregistry.h"
#include "clientsite.h"
#include "mapfixture.h"
#include "rendercontrast.h"
#include "testpaths.h"

#include "E-Map/cmappreviewframe.h"
#include "core/cmainini.h"
#include "widgets/cdialogtitle.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace KestoTest;

// The live preview windows of the map view: 16 slots on the play windows 393 to 408, reused, placed
// and closed as the operator and the alarms ask, showing the simulator's video.
class TstEMapPreview : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_relay = 0;

    QString key(int channel) const { return CMapFile::channelKey(m_site.dvr, channel); }

    bool open(MapFixture& f)
    {
        const QByteArray dvr = QByteArray::number(qlonglong(m_site.dvr));
        if (!f.open("<MapInfo><Maps>"
                    "<Map id=\"1\" name=\"A\" image=\"%MAPS%/A.png\"><Camera id=\"" + dvr + "_0\" pos=\"100:100\" /></Map>"
                    "<Map id=\"2\" name=\"B\" image=\"%MAPS%/B.png\"><Camera id=\"" + dvr + "_1\" pos=\"50:50\" /></Map>"
                    "</Maps><NextMap id=\"3\" /></MapInfo>",
                    {"A.png", "B.png"}))
            return false;
        f.view->show();
        return QTest::qWaitForWindowExposed(f.view, kWaitMs);
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_relay = m_site.logic->addDevice(0, 2, "", 0, "7c3e90a1d2b4108c", "admin", "admin", "Relay Camera", 0, 1, 2, 0);
        QVERIFY2(m_relay > 0 && m_site.waitOnline(m_relay), m_site.missingStep());
    }

    void cleanupTestCase() { m_site.stop(); }

    void cleanup()
    {
        flushDeletes();
        TavuTest_RecordCalls(false);
    }

    // Sixteen previews take the slots 0 to 15 (play windows 393 to 408); a seventeenth takes slot 0
    // from the one there; a free slot 0 is taken first and nothing else closes.
    void previewSlots()
    {
        MapFixture f;
        QVERIFY(open(f));
        for (int i = 0; i < 16; ++i)
            f.view->onStartPreview(key(i));
        QCOMPARE(f.view->previews().size(), 16);
        for (int slot = 0; slot < 16; ++slot) {
            CMapPreviewFrame* frame = f.view->findPreviewWnd(slot);
            QCOMPARE(frame->getStrID(), key(slot));
            QCOMPARE(frame->playWindow(), 393 + slot);
            QVERIFY(frame->windowStatusDisapley());
        }
        QCOMPARE(f.view->getUnuseWndID(), 0);
        f.view->onStartPreview(key(20));
        QCOMPARE(f.view->previews().size(), 16);
        QCOMPARE(f.view->findPreviewWnd(0)->getStrID(), key(20));
        QVERIFY(!f.view->findPreviewWnd(key(0)));

        f.view->onPreviewClose(key(20));
        QVERIFY(!f.view->findPreviewWnd(0));
        f.view->onStartPreview(key(21));
        QCOMPARE(f.view->findPreviewWnd(0)->getStrID(), key(21));
        QCOMPARE(f.view->previews().size(), 16);
        // Closing a key without preview, or an empty one, changes nothing.
        f.view->onPreviewClose(QString());
        f.view->onPreviewClose(key(40));
        QCOMPARE(f.view->previews().size(), 16);

        // The arranging operations: a grid of 200 x 120 cells, four to a row.
        QCOMPARE(f.view->alarmPreviewWindowDisplayPositon(0), QPoint(0, 0));
        QCOMPARE(f.view->alarmPreviewWindowDisplayPositon(6), QPoint(400, 120));
        f.view->onPreviewClose(15);
        f.view->onPreviewClose(14);
        f.view->previewWindowDisplayPositon();
        QCOMPARE(f.view->menuPosition(), QPoint(200, 360));
        f.view->anewArrangedWindow();
        QCOMPARE(f.view->findPreviewWnd(6)->geometry().topLeft(), QPoint(400, 120));
        QCOMPARE(f.view->findPreviewWnd(6)->channel(), 6);
        QVERIFY(!f.view->findPreviewWnd(long(m_site.dvr), 5));
        // Every preview still showing video is closed.
        f.view->findPreviewWnd(3)->closeFrame();
        f.view->checkCurrentWindowStatus();
        QCOMPARE(f.view->previews().size(), 1);
        QVERIFY(f.view->findPreviewWnd(3));
        f.view->onRightALLClose();
        QVERIFY(f.view->previews().isEmpty());
    }

    // One preview per channel: asking again changes nothing; after its own close button it opens
    // again. Previews are windows placed at the menu place on the screen.
    void onePerChannel()
    {
        MapFixture f;
        QVERIFY(open(f));
        f.view->setMenuPosition(QPoint(30, 40));
        f.view->onMouseDoubleEvent(key(0), QPoint());
        QCOMPARE(f.view->selectedChannel(), key(0));
        CMapPreviewFrame* frame = f.view->findPreviewWnd(key(0));
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
        f.view->onStartPreview(key(0));
        QCOMPARE(f.view->previews().size(), 1);
        QCOMPARE(f.view->findPreviewWnd(key(0)), frame);

        QSignalSpy closed(frame, &CMapPreviewFrame::closePreviewID);
        frame->titleBar()->onClose();
        QCOMPARE(closed.count(), 1);
        QVERIFY(f.view->previews().isEmpty());
        QVERIFY(!frame->windowStatusDisapley());
        flushDeletes();
        f.view->onMouseDoubleEvent(key(0), QPoint());
        QVERIFY(f.view->findPreviewWnd(key(0)));
        // In edit mode a double-click opens nothing.
        f.view->onRightALLClose();
        // An alarm's key is read as "%d_%d".
        f.view->onItemDeviceAlarmInfoStatus(key(2) + "_9", true);
        CMapPreviewFrame* alarmed = f.view->findPreviewWnd(key(2) + "_9");
        QVERIFY(alarmed);
        QCOMPARE(alarmed->channel(), 2);
        QCOMPARE(alarmed->deviceID(), m_site.dvr);
        f.view->onRightALLClose();
        f.view->setEditble(true);
        f.view->onMouseDoubleEvent(key(0), QPoint());
        QVERIFY(f.view->previews().isEmpty());
    }

    // A preview shows the channel's live video on its play window under the device's title.
    void showsVideo()
    {
        MapFixture f;
        QVERIFY(open(f));
        // The menu place in the view is taken as it stands for the window's place on the screen.
        f.view->move(200, 150);
        f.view->setMenuPosition(QPoint(30, 40));
        f.view->onStartPreview(key(0));
        CMapPreviewFrame* frame = f.view->findPreviewWnd(key(0));
        QVERIFY(frame);
        QCOMPARE(frame->size(), QSize(320, 210));
        QCOMPARE(frame->geometry().topLeft(), QPoint(30, 40));
        QCOMPARE(frame->deviceID(), m_site.dvr);
        const long before = TavuTest_FramesDelivered(393);
        QTRY_VERIFY_WITH_TIMEOUT(TavuTest_FramesDelivered(393) > before + 3, 5000);

        // Another channel in the same window stops the old video first.
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        frame->gainDeviceInfo(m_site.dvr, QPoint(0, 0), 0, 3);
        QStringList calls;
        for (const QString& call : TavuTest_TakeCalls()) {
            if (call.startsWith("Tavu_Client_StopPreviewByWnd") || call.startsWith("Tavu_Client_StartPreview"))
                calls << call.section('(', 0, 0) + call.section('(', 1).section(", ", 0, 2);
        }
        QCOMPARE(calls.size(), 2);
        QVERIFY(calls.at(0).startsWith("Tavu_Client_StopPreviewByWnd393"));
        QVERIFY(calls.at(1).startsWith("Tavu_Client_StartPreview" + QString::number(m_site.dvr) + ", 393, 3"));
    }

    // The title names the device and the channel counted from 1.
    void title()
    {
        MapFixture f;
        QVERIFY(open(f));
        f.view->onStartPreview(key(0));
        CMapPreviewFrame* frame = f.view->findPreviewWnd(key(0));
        QVERIFY(frame);
        QVERIFY(frame->titleBar()->title().endsWith(QStringLiteral("Channel1")));
        QCOMPARE(frame->titleBar()->title(), QStringLiteral("Front DVR Channel1"));
    }

    // The title reads in every shipped skin: the skin's title colour on the strip the sheet gives it.
    void titleContrast_data()
    {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : shippedSkins())
            QTest::newRow(qPrintable(theme)) << theme;
    }
    void titleContrast()
    {
        QFETCH(QString, theme);
        const QString skins = m_site.dir.path() + "/skin";
        QVERIFY(QFileInfo::exists(skins) || QFile::link(KestoTest::sourceDir() + "/runtime/files/skin", skins));
        const QFont font = QApplication::font();
        const auto restore = qScopeGuard([&font] {
            qApp->setStyleSheet(QString());
            QApplication::setFont(font);
            CStyleManager::_styleDir = KestoTest::runtimeDir() + QStringLiteral("/skin/default");
        });
        CMainIni::_currentTheme = theme;
        CStyleManager::m_styleMap.clear();
        CAppStartup::prepareApplication();
        MapFixture f;
        QVERIFY(open(f));
        f.view->onStartPreview(key(0));
        CMapPreviewFrame* frame = f.view->findPreviewWnd(key(0));
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame, kWaitMs));
        CDialogTitle* title = frame->titleBar();
        QVERIFY(!title->title().isEmpty());
        // The middle of the strip, where the centred title stands, away from the window buttons.
        const QRect middle = title->rect().adjusted(title->width() / 4, 2, -title->width() / 4, -2);
        const InkOnGround seen = inkOnGround(title, middle);
        QVERIFY2(seen.ratio >= kTextContrast, qPrintable(seen.describe()));
    }

    // Maximising plays the main stream, except for a relayed camera; restoring the sub stream.
    void maximise_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("maximised");
        QTest::newRow("recorder") << false << 0;
        QTest::newRow("relayed camera") << true << 1;
    }

    void maximise()
    {
        QFETCH(bool, relay);
        QFETCH(int, maximised);
        MapFixture f;
        QVERIFY(open(f));
        const long device = relay ? m_relay : m_site.dvr;
        const QString id = CMapFile::channelKey(device, 0);
        f.view->onStartPreview(id);
        CMapPreviewFrame* frame = f.view->findPreviewWnd(id);
        QVERIFY(frame);
        auto streamOf = [](const QStringList& calls) {
            for (const QString& call : calls)
                if (call.startsWith("Tavu_Client_StartPreview("))
                    return call.section(", ", 3, 3).toInt();
            return -1;
        };
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        frame->onMaximumed(true);
        QCOMPARE(streamOf(TavuTest_TakeCalls()), maximised);
        frame->onMaximumed(false);
        QCOMPARE(streamOf(TavuTest_TakeCalls()), 1);
    }

    // An alarm preview goes to its slot's cell of a 4 x 4 grid filled column by column.
    void alarmPlacement_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("slot 0") << 0 << QPoint(0, 0);
        QTest::newRow("slot 5") << 5 << QPoint(320, 210);
        QTest::newRow("slot 15") << 15 << QPoint(960, 630);
    }

    void alarmPlacement()
    {
        QFETCH(int, slot);
        QFETCH(QPoint, place);
        MapFixture f;
        QVERIFY(open(f));
        for (int i = 0; i < slot; ++i)
            f.view->onStartPreview(key(30 + i));
        f.view->onItemDeviceAlarmInfoStatus(key(0), true);
        CMapPreviewFrame* frame = f.view->findPreviewWnd(key(0));
        QVERIFY(frame);
        QCOMPARE(frame->getWndID(), slot);
        QCOMPARE(frame->geometry().topLeft(), place);
        QCOMPARE(frame->geometry().size(), QSize(320, 210));
    }

    // An alarm opens a preview only when the view is shown, the option allows it and the vendor
    // code is one of 0, 8, 9, 10; showing another map closes every preview, the same map keeps them.
    void alarmPreviewAndMapSwitch_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<bool>("opened");
        QTest::newRow("allowed") << true << 0 << true;
        QTest::newRow("vendor 9") << true << 9 << true;
        QTest::newRow("option off") << false << 0 << false;
        QTest::newRow("other vendor") << true << 5 << false;
    }

    void alarmPreviewAndMapSwitch()
    {
        QFETCH(bool, show);
        QFETCH(int, vendor);
        QFETCH(bool, opened);
        MapFixture f;
        QVERIFY(open(f));
        QCOMPARE(f.view->on_emapAlarm(key(0), 2, 1, vendor, show), 0);
        QCOMPARE(f.view->findPreviewWnd(key(0)) != nullptr, opened);
        if (!opened)
            return;
        f.view->setMapScene(QStringLiteral("1"));
        QCOMPARE(f.view->previews().size(), 1);
        f.view->setMapScene(QStringLiteral("2"));
        QVERIFY(f.view->previews().isEmpty());
    }
};

KESTO_TEST(TstEMapPreview)
#include "tst_emappreview.moc"
