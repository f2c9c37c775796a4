/*
 * Runs the automatic capture singleton against a started client site whose capture folder lies in
 * a temporary directory and whose clock stands still, so that file paths can be compared exactly.
 * The table-driven cases call the singleton directly and check the timer state or the path it
 * returns. The pass cases go through the client logic instead: a device is added, a window plays,
 * a pass runs, and the outcome is read from the recorded library calls, the report signal and the
 * disk. Site, clock and singleton are shared by the cases, so each case that changes a timer, a
 * seam or a playing window puts it back.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "VideoWnd/cautocapture.h"
#include "VideoWnd/ccapturedialog.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace KestoTest;

// Automatic capture: the interval rule, the file names built from outside device names, and a whole
// pass against the device library stand-in.
class TestAutoCapture : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    // Taken from m_site.logic once the site has started, so it is used only between start() and
    // stop().
    CGlobalLogic* m_bridge = nullptr;
    QString m_captures;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_bridge = m_site.logic;
        m_captures = m_site.dir.path() + "/captures";
        QVERIFY(QDir().mkpath(m_captures));
        QVERIFY(m_bridge->setCapturePath(m_captures) > 0);
        // With the clock fixed at 2024-03-07 09:05:01.042, each file is named 20240307090501042,
        // the milliseconds padded to three digits.
        CSeams::get().now = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1, 42)); };
    }

    void cleanupTestCase()
    {
        // The real clock returns and the singleton goes while the site is still up; the site is
        // stopped last.
        CSeams::restore(&CSeams::now);
        CAutoCapture::UnInstance();
        m_site.stop();
    }

    // Seconds below 30, zero and negative included, are raised to 30 rather than refused, while a
    // disabled capture reports 0 whatever its seconds.
    void interval_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("expected"); // 0: stopped
        QTest::newRow("default off") << false << 60 << 0;
        QTest::newRow("on, 60 s") << true << 60 << 60;
        QTest::newRow("on, 30 s is the least") << true << 30 << 30;
        QTest::newRow("on, stored 5 s runs at 30 s") << true << 5 << 30;
        QTest::newRow("on, stored 0 runs at 30 s") << true << 0 << 30;
        QTest::newRow("on, negative runs at 30 s") << true << -10 << 30;
        QTest::newRow("on, 120 s") << true << 120 << 120;
    }

    void interval()
    {
        QFETCH(bool, enable);
        QFETCH(int, seconds);
        QFETCH(int, expected);
        CAutoCapture* capture = CAutoCapture::Instance();
        capture->onAutoCapture(true, 90); // a running timer is replaced in every case
        QVERIFY(capture->timerId() > 0);
        capture->onAutoCapture(enable, seconds);
        QCOMPARE(capture->intervalSeconds(), expected);
        // An id of -1 means no timer, so the id and the reported interval must agree on whether
        // capture is running.
        QCOMPARE(capture->timerId() != -1, expected != 0);
        // Leaves the shared singleton without a timer, so no timed pass can fire during a later
        // case.
        capture->onAutoCapture(false, 60);
        QCOMPARE(capture->timerId(), -1);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("folder"); // below the capture folder
        QTest::newRow("plain") << "Gate" << 0 << "Gate_1";
        QTest::newRow("channel counted from 1") << "Gate" << 7 << "Gate_8";
        QTest::newRow("unknown device") << "" << 2 << "_3";
        QTest::newRow("slash") << "Gate/North" << 0 << "Gate_North_1";
        QTest::newRow("climbing out") << "../../etc" << 0 << ".._.._etc_1";
        QTest::newRow("dot dot") << ".." << 0 << ".._1";
        // Backslash, newline and tab each become one underscore, and channel 1 gives the suffix
        // _2.
        QTest::newRow("backslash and control") << QString("a\\b\nc\td") << 1 << "a_b_c_d_2";
        // Invisible characters are dropped, not replaced: the direction override, zero width space
        // and byte order mark leave just "Gate".
        QTest::newRow("format characters") << QString::fromUtf8("Ga\u202Ete\u200B\uFEFF") << 0 << "Gate_1";
        // Colon and question mark become underscores, so "cam_1_" plus the suffix "_1" shows two
        // in a row.
        QTest::newRow("refused characters") << "cam:1?" << 0 << "cam_1__1";
        // The %1 must survive as text; filling a template in steps would put the channel number in
        // its place.
        QTest::newRow("a placeholder in the name") << "cam%1" << 0 << "cam%1_1";
    }

    void fileName()
    {
        QFETCH(QString, device);
        QFETCH(int, channel);
        QFETCH(QString, folder);
        const QString path = CAutoCapture::Instance()->GetFileFullName(device, channel);
        QCOMPARE(path, m_captures + "/" + folder + "/20240307090501042.bmp");
        // Resolves the path as well, so a device name with dots still has to end up directly below
        // the capture folder.
        QCOMPARE(QFileInfo(path).dir().absolutePath(), QDir(m_captures).absoluteFilePath(folder));
    }

    // One pass asks for a snapshot of every playing window; the file lands in the device's folder and
    // its report is kept without a review.
    void capturePass()
    {
        const long device = m_site.addDevice("192.168.1.10", "Gate/North", 1, 0, 0, QString(), 1);
        QVERIFY(device > 0);
        QSignalSpy shown(m_bridge, &CGlobalLogic::showVideoRsp);
        // Channel 0 plays in window 3, which is why the folder ends in _1 and the library call
        // below names 3.
        QVERIFY(m_bridge->startRealPlay(device, 0, 3, 1) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 5000);

        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        int reviews = 0;
        // The lambda holds a reference to the local counter, so the seam is restored before the
        // method ends.
        CSeams::get().runDialog = [&](QDialog*) {
            ++reviews;
            return 0;
        };
        CCaptureDialog::installReview();
        QSignalSpy captured(m_bridge, &CGlobalLogic::capturePicture);

        // The client makes no folder: a capture the library refuses leaves none behind.
        TavuTest_FixNextResult("Tavu_Client_CaptureByWnd", -1);
        CAutoCapture::Instance()->capturePass();
        QVERIFY(!QFileInfo::exists(m_captures + "/Gate_North_1"));

        // Recording starts after the refused pass, so exactly one capture call is expected.
        TavuTest_RecordCalls(true);
        CAutoCapture::Instance()->capturePass();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);

        const QString expected = m_captures + "/Gate_North_1/20240307090501042.bmp";
        QCOMPARE(calls.filter("Tavu_Client_CaptureByWnd"), QStringList{"Tavu_Client_CaptureByWnd(3, 0, buf)"});
        // The report arrives through the event loop; its fourth argument is the path of the file.
        QTRY_COMPARE_WITH_TIMEOUT(captured.count(), 1, 5000);
        QCOMPARE(captured.first().at(3).toString(), expected);
        // Gives a late dialog or deletion time to happen before the checks that neither did.
        QTest::qWait(50);

        // Automatic captures are kept as written: no dialog, no deletion.
        QCOMPARE(reviews, 0);
        QVERIFY(QFileInfo::exists(expected));
        QVERIFY(!CAutoCapture::Instance()->isRequestedCapture(expected));
        QCOMPARE(registry->pendingCaptureCount(), 0);

        m_bridge->stopRealPlayByWnd(3, 0);
        CCaptureDialog::removeReview();
        CSeams::restore(&CSeams::runDialog);
    }

    void noPlayingWindowNoRequest()
    {
        // Stops whatever still plays, so the pass starts with no window to capture.
        for (REAL_PLAY_INFO* info : CGlobalData::Instance()->GetRealPlayingList())
            m_bridge->stopRealPlayByWnd(info->WndNo, 0);
        TavuTest_RecordCalls(true);
        CAutoCapture::Instance()->capturePass();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY(calls.filter("CaptureByWnd").isEmpty());
    }
};

KESTO_TEST(TestAutoCapture)
#include "tst_autocapture.moc"
