#include "TavuTestControl.h"
#include "core/cseams.h"
#include "core/cappfolder.h"
#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/cmonitorwidget.h"
#include "VideoWnd/cvideownd.h"
#include "models/cdevicetreewidget.h"
#include "models/cdevicetree.h"
#include "models/cdevicetreeview.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/cpreviewfile.h"
#include "core/cgloballogic.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "VideoWnd/crealplaywidget.h"
#include "core/csystemstate.h"
#include "core/processstat.h"
#include "shell/savedpreview.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvideowidget.h"
#include "VideoWnd/cvtoolbtnpanel.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"
#include "testregistry.h"
#include "operatorinput.h"
#include "clientsite.h"
#include "VideoWnd/videowndtypes.h"

#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace KestoTest;

// The live-view page against the simulated site: where channels open, with which stream, when the
// page refuses, how whole devices fill the split and how windows swap.
class TestRealPlayWidget : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    long m_dvr = 0; // 8 channels
    unsigned long m_nMemoryMb = 100;

    void setAutoStream(bool on)
    {
        QDir().mkpath(m_site.dir.path() + "/data/users/admin");
        QSettings settings(m_site.dir.path() + "/data/users/admin/config.ini", QSettings::IniFormat);
        settings.setValue("Monitor/AutoStream", on);
        settings.sync();
    }

    static bool playingIn(int nWndNo, long lDevice, int nChannel)
    {
        REAL_PLAY_INFO info;
        return CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(nWndNo, &info) && info.DeviceID == lDevice
            && info.Channel == nChannel;
    }

    static bool anyPlayingIn(int nWndNo)
    {
        REAL_PLAY_INFO info;
        return CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(nWndNo, &info);
    }

    void stopEverything()
    {
        for (int n = 0; n < 256; ++n)
            if (anyPlayingIn(n))
                m_logic->stopRealPlayByWnd(n, 0);
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        TavuTest_SetFrameRate(5);
        m_logic = m_site.logic;
        CSeams::get().measureProcess = [this](float& cpu, unsigned long& mb, int) {
            cpu = 1.0f;
            mb = m_nMemoryMb;
            return true;
        };
        m_dvr = m_logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front DVR", 0, 8, 0, 0);
        QVERIFY(m_dvr > 0);
        QVERIFY2(QTest::qWaitFor(
                     [this] {
                         Tavu_DeviceInfo info;
                         return m_logic->getDeviceInfo(m_dvr, &info) > 0 && info.lOnline > 0;
                     },
                     kWaitMs),
                 "the recorder did not come online");
        QCOMPARE(m_logic->getDevChannelOnLineNum(m_dvr), 8);
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::runDrag);
        CSeams::restore(&CSeams::runDialog);
        CSeams::restore(&CSeams::ask);
        CSeams::get().measureProcess = [](float& cpu, unsigned long& mb, int pid) { return GetCpuMem(cpu, mb, pid); };
        TavuTest_RecordCalls(false);
        m_site.stop();
        TavuTest_SetFrameRate(25);
    }

    void init()
    {
        m_nMemoryMb = 100;
        setAutoStream(false);
        FancyMessageBox::Instance()->setText(QString());
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
    }

    void cleanup()
    {
        stopEverything();
    }

    // The page as built: grid, tool panel and device tree with their sizes, the tree toggle, four
    // windows shown; the first page registers 25 window numbers, the others 4. Showing the page
    // switches the drawing of its block on, hiding it off.
    void pageAsBuilt_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("registered");
        QTest::newRow("first page") << 0 << 25;
        QTest::newRow("second page") << 64 << 4;
    }
    void pageAsBuilt()
    {
        QFETCH(int, base);
        QFETCH(int, registered);
        TavuTest_TakeCalls();
        CRealPlayWidget page(nullptr, base);
        const QStringList creates = callsOf(TavuTest_TakeCalls(), "Tavu_Client_CreatePlayWindow");
        QCOMPARE(creates.size(), registered);
        QVERIFY(creates.first().startsWith(QString("%1, ").arg(base)));
        QVERIFY(creates.last().startsWith(QString("%1, ").arg(base + registered - 1)));
        QCOMPARE(page.objectName(), QString("MainWidget_CRealPlayWidget"));
        QCOMPARE(page.GetBaseWndID(), base);
        QCOMPARE(page.GetActiveWndNo(), base);
        QCOMPARE(page.GetRealPreviewWndCount(), 4);
        QCOMPARE(page.toolPanel()->objectName(), QString("VToolBtnPanel"));
        QCOMPARE(page.toolPanel()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(page.toolPanel()->maximumHeight(), int(70 * CMainIni::GetGuiScale()));
        QCOMPARE(page.deviceTree()->minimumSize(), QSize(200, 200));
        QCOMPARE(page.deviceTree()->maximumWidth(), int(200 * CMainIni::GetGuiScale()));
        auto* toggle = page.findChild<QToolButton*>("ToggleButton");
        QVERIFY(toggle);
        QVERIFY(toggle->isCheckable());
        QCOMPARE(toggle->toolTip(), QString("Toggle"));
        QCOMPARE(toggle->minimumWidth(), 9);
        QCOMPARE(toggle->maximumWidth(), 9);
        QCOMPARE(toggle->iconSize(), QSize(9, 192));

        page.resize(1200, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetPlayRenderStatus")
                    .contains(QString("%1, %2, 1").arg(base).arg(base + 64)));
        QVERIFY(page.deviceTree()->isVisible());
        toggle->click();
        QVERIFY(!page.deviceTree()->isVisible());
        toggle->click();
        QVERIFY(page.deviceTree()->isVisible());
        page.hide();
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetPlayRenderStatus")
                    .contains(QString("%1, %2, 0").arg(base).arg(base + 64)));
    }

    // The stream a double click opens: the operator's choice, or the split when automatic.
    void streamRule_data()
    {
        QTest::addColumn<bool>("autoStream");
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("activeOffset");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("expected");
        QTest::newRow("manual keeps main") << false << 16 << 3 << 0 << 0 << 0;
        QTest::newRow("manual keeps extra") << false << 4 << 0 << 1 << 0 << 1;
        QTest::newRow("auto split 4 main") << true << 4 << 2 << 1 << 0 << 0;
        QTest::newRow("auto split 6 first window main") << true << 6 << 0 << 1 << 0 << 0;
        QTest::newRow("auto split 6 other window extra") << true << 6 << 1 << 0 << 0 << 1;
        QTest::newRow("auto split 8 other window extra") << true << 8 << 5 << 0 << 0 << 1;
        QTest::newRow("auto split 9 extra") << true << 9 << 0 << 0 << 0 << 1;
        QTest::newRow("auto split 25 extra") << true << 25 << 0 << 0 << 0 << 1;
        QTest::newRow("menu choice wins over auto") << true << 4 << 0 << 1 << 1 << 1;
        QTest::newRow("menu main on split 16") << true << 16 << 3 << 0 << 1 << 0;
    }
    void streamRule()
    {
        QFETCH(bool, autoStream);
        QFETCH(int, split);
        QFETCH(int, activeOffset);
        QFETCH(int, stream);
        QFETCH(int, source);
        QFETCH(int, expected);
        setAutoStream(autoStream);
        CRealPlayWidget page(nullptr, 64);
        page.SetRealPreviewWndCount(split);
        page.SetActiveWndNo(64 + activeOffset);
        QCOMPARE(page.GetStreamType(stream, source), expected);

        // The same stream reaches the library for the active window.
        TavuTest_TakeCalls();
        page.onRealPlay(m_dvr, 2, stream, source);
        const QStringList starts = callsOf(TavuTest_TakeCalls(), "Tavu_Client_StartPreview");
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first(), QString("%1, %2, 2, %3, 0").arg(m_dvr).arg(64 + activeOffset).arg(expected));
    }

    // Memory above 900 MB refuses single channels and drops; 900 itself is accepted.
    void memoryLimit_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<bool>("opens");
        QTest::newRow("900 accepted") << 900 << true;
        QTest::newRow("901 refused") << 901 << false;
    }
    void memoryLimit()
    {
        QFETCH(int, memory);
        QFETCH(bool, opens);
        m_nMemoryMb = static_cast<unsigned long>(memory);
        CRealPlayWidget page(nullptr, 0);
        page.onRealPlay(m_dvr, 1, 0, 0);
        QCOMPARE(playingIn(0, m_dvr, 1), opens);
        page.onOpenVideoByDrag(m_dvr, 2, 3);
        QCOMPARE(playingIn(3, m_dvr, 2), opens);
        QCOMPARE(toast(), opens ? QString() : QString("Memory Not Enough !"));
        QCOMPARE(page.GetActiveWndNo(), opens ? 1 : 0);
    }

    // A double click opens in the active window and moves on, wrapping inside the split; the menu's
    // stream choice leaves the active window where it is; out-of-block numbers reset it.
    void activeWindowAdvance()
    {
        CRealPlayWidget page(nullptr, 64);
        QCOMPARE(page.GetActiveWndNo(), 64);
        page.onRealPlay(m_dvr, 0, 0, 0);
        QVERIFY(playingIn(64, m_dvr, 0));
        QCOMPARE(page.GetActiveWndNo(), 65);
        page.onRealPlay(m_dvr, 1, 0, 0);
        QVERIFY(playingIn(65, m_dvr, 1));
        QCOMPARE(page.GetActiveWndNo(), 66);
        page.onRealPlay(m_dvr, 2, 1, 1);
        QVERIFY(playingIn(66, m_dvr, 2));
        QCOMPARE(page.GetActiveWndNo(), 66);
        page.onRealPlay(m_dvr, 3, 0, 0);
        QCOMPARE(page.GetActiveWndNo(), 67);
        page.onRealPlay(m_dvr, 4, 0, 0);
        QVERIFY(playingIn(67, m_dvr, 4));
        QCOMPARE(page.GetActiveWndNo(), 64); // a split of 4 wraps

        // A failed start leaves the active window.
        page.onRealPlay(m_dvr, 99, 0, 0);
        QCOMPARE(page.GetActiveWndNo(), 64);

        CVideoWnd* grid = page.displayWidget()->videoWnd();
        page.SetActiveWndNo(66);
        QCOMPARE(page.GetActiveWndNo(), 66);
        QCOMPARE(grid->IndexFromHandle(grid->GetCurrentWnd()), 2);
        page.SetActiveWndNo(64 + 63); // the last window of the block
        QCOMPARE(page.GetActiveWndNo(), 127);
        page.SetActiveWndNo(66);
        // Outside the block: the page goes back to its first window, the grid is not told.
        page.SetActiveWndNo(64 + 64);
        QCOMPARE(page.GetActiveWndNo(), 64);
        QCOMPARE(grid->IndexFromHandle(grid->GetCurrentWnd()), 2);
        page.SetActiveWndNo(63);
        QCOMPARE(page.GetActiveWndNo(), 64);
        QCOMPARE(grid->IndexFromHandle(grid->GetCurrentWnd()), 2);

        // Clicking a playing channel in the tree makes its window active.
        page.onSelectChannel(m_dvr, 1);
        QCOMPARE(page.GetActiveWndNo(), 65);
    }

    // Refusals while a tour runs.
    void refusedWhileTouring()
    {
        CRealPlayWidget page(nullptr, 0);
        TavuTest_FixNextResult("Tavu_Client_IsTouring", 1);
        page.onRealPlay(m_dvr, 0, 0, 0);
        QCOMPARE(toast(), QString("please stop tour first"));
        QVERIFY(!anyPlayingIn(0));
        // Neither a channel nor a window can be dragged while a tour runs.
        int drags = 0;
        CSeams::get().runDrag = [&drags](QDrag*) { ++drags; };
        for (int i = 0; i < 2; ++i) {
            FancyMessageBox::Instance()->setText(QString());
            TavuTest_FixNextResult("Tavu_Client_IsTouring", 1);
            if (i == 0)
                page.onDragStart(m_dvr, 0, 0);
            else
                page.onFrameDragStart(3);
            QCOMPARE(toast(), QString("please stop tour first"));
        }
        CSeams::restore(&CSeams::runDrag);
        QCOMPARE(drags, 0);
    }

    // Opening a whole device grows the split when the channels do not fit, then opens them from the
    // active window on; the next channel opens after them or, once the split is full, in the first
    // window.
    void openAllSplitGrowth_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("grownSplit");
        QTest::addColumn<int>("nextActive");
        QTest::newRow("fits, no growth") << 0 << 16 << 16 << 8;
        QTest::newRow("grows to 8 and wraps") << 0 << 4 << 8 << 0;
        QTest::newRow("from window 2 grows to 16") << 2 << 4 << 16 << 10;
        QTest::newRow("from window 1 of 9 grows to 9") << 1 << 6 << 9 << 0;
    }
    void openAllSplitGrowth()
    {
        QFETCH(int, active);
        QFETCH(int, split);
        QFETCH(int, grownSplit);
        QFETCH(int, nextActive);
        CRealPlayWidget page(nullptr, 0);
        page.SetRealPreviewWndCount(split);
        page.SetActiveWndNo(active);
        page.onPlayDevice(m_dvr, 0);
        QCOMPARE(page.GetRealPreviewWndCount(), grownSplit);
        for (int ch = 0; ch < 8; ++ch)
            QVERIFY2(playingIn(active + ch, m_dvr, ch), qPrintable(QString("channel %1").arg(ch)));
        QCOMPARE(page.GetActiveWndNo(), nextActive);
        QCOMPARE(toast(), QString());
    }

    // The memory budget: (1100 - memory) / per-channel headroom, and (1100 - playing x cost) / cost
    // where the playing windows counted are those numbered 0 to 63, whichever page asks.
    void openAllBudget_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("firstBlock"); // playing windows numbered from 9 on
        QTest::addColumn<int>("otherBlocks"); // playing windows numbered from 64 on
        QTest::addColumn<int>("opened");
        QTest::newRow("plenty") << 100 << 0 << 0 << 0 << 8;
        QTest::newRow("memory for 5 main") << 900 << 0 << 0 << 0 << 5;
        QTest::newRow("memory for 6 extra") << 1010 << 1 << 0 << 0 << 6;
        QTest::newRow("first block leaves 2") << 100 << 0 << 25 << 0 << 2;
        QTest::newRow("other blocks do not count") << 100 << 0 << 0 << 25 << 8;
        QTest::newRow("windows 9 to 63 leave none") << 100 << 1 << 55 << 30 << 0;
        QTest::newRow("window 64 does not count") << 100 << 1 << 54 << 1 << 1;
        QTest::newRow("no memory left") << 1100 << 0 << 0 << 0 << 0;
    }
    void openAllBudget()
    {
        QFETCH(int, memory);
        QFETCH(int, stream);
        QFETCH(int, firstBlock);
        QFETCH(int, otherBlocks);
        QFETCH(int, opened);
        m_nMemoryMb = static_cast<unsigned long>(memory);
        CGlobalData* data = CGlobalData::Instance();
        for (int i = 0; i < firstBlock; ++i)
            data->InsertRealPlayingDevice(900000 + i, 0, 9 + i, 0, false, false);
        for (int i = 0; i < otherBlocks; ++i)
            data->InsertRealPlayingDevice(950000 + i, 0, 64 + i, 0, false, false);
        CRealPlayWidget page(nullptr, 0);
        page.SetRealPreviewWndCount(9);
        page.onPlayDevice(m_dvr, stream);
        for (int i = 0; i < firstBlock; ++i)
            data->RemoveRealPlayingDevice(9 + i);
        for (int i = 0; i < otherBlocks; ++i)
            data->RemoveRealPlayingDevice(64 + i);

        int count = 0;
        for (int n = 0; n < 9; ++n)
            count += anyPlayingIn(n) ? 1 : 0;
        QCOMPARE(count, opened);
        for (int ch = 0; ch < opened; ++ch)
            QVERIFY(playingIn(ch, m_dvr, ch));
        QCOMPARE(toast(), opened == 8 ? QString()
                                      : QString("The remaining memory is not enough to open all channels of the device!"));
    }

    // Dropping a window's picture on another window moves or swaps the videos.
    void exchangeAndMove()
    {
        CRealPlayWidget page(nullptr, 64);
        QVERIFY(m_logic->startRealPlay(m_dvr, 0, 64, 0) > 0);
        page.onChangeWindow(64, 65);
        QVERIFY(!anyPlayingIn(64));
        QVERIFY(playingIn(65, m_dvr, 0));

        QVERIFY(m_logic->startRealPlay(m_dvr, 5, 64, 1) > 0);
        page.onChangeWindow(64, 65);
        QVERIFY(playingIn(64, m_dvr, 0));
        QVERIFY(playingIn(65, m_dvr, 5));
        REAL_PLAY_INFO info;
        QVERIFY(CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(65, &info));
        QCOMPARE(info.Stream, 1);

        TavuTest_TakeCalls();
        page.onChangeWindow(65, 65);
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_StopPreviewByWnd").isEmpty());
        QVERIFY(playingIn(65, m_dvr, 5));
    }

    // What a drag carries, and what a drop on a window opens.
    void dragPayloads()
    {
        // The skin's two drag icons, 40 x 40, in a skin folder of the test's own.
        QTemporaryDir skin;
        QVERIFY(skin.isValid());
        QVERIFY(QDir(skin.path()).mkpath("icons"));
        QImage icon(40, 40, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        QVERIFY(icon.save(skin.filePath("icons/Camera.png")));
        QVERIFY(icon.save(skin.filePath("icons/recordchannel.png")));
        CRealPlayWidget page(nullptr, 0);
        const QString savedStyleDir = CStyleManager::_styleDir;
        CStyleManager::_styleDir = skin.path();
        QList<QPair<QString, QByteArray>> drags;
        QList<QSize> iconSizes;
        CSeams::get().runDrag = [&drags, &iconSizes](QDrag* drag) {
            for (const QString& format : drag->mimeData()->formats())
                drags << qMakePair(format, drag->mimeData()->data(format));
            iconSizes << drag->pixmap().size();
        };
        page.onDragStart(m_dvr, 3, 0);
        page.onDragStart(m_dvr, 3, 7); // another tree kind starts nothing
        page.onFrameDragStart(5);
        CSeams::restore(&CSeams::runDrag);
        CStyleManager::_styleDir = savedStyleDir;
        QCOMPARE(iconSizes, (QList<QSize>{QSize(20, 20), QSize(30, 30)}));
        QCOMPARE(drags.size(), 2);
        QCOMPARE(drags.at(0).first, QString(MIME_REALPLAY_CHANNEL));
        QCOMPARE(drags.at(0).second, QString("%1_3").arg(m_dvr).toLocal8Bit());
        QCOMPARE(drags.at(1).first, QString(MIME_EXCHANGE_CHANNEL));
        QCOMPARE(drags.at(1).second, QByteArray("5"));
    }

    void dropParsing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("channel");
        QTest::newRow("device and channel") << QByteArray("DVR_4") << true << 4;
        QTest::newRow("channel 0") << QByteArray("DVR_0") << true << 0;
        QTest::newRow("device 0") << QByteArray("0_1") << false << 0;
        QTest::newRow("channel -1") << QByteArray("DVR_-1") << false << 0;
        QTest::newRow("no channel") << QByteArray("DVR") << false << 0;
        QTest::newRow("text device") << QByteArray("abc_1") << false << 0;
        QTest::newRow("text channel") << QByteArray("DVR_x") << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void dropParsing()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, valid);
        QFETCH(int, channel);
        payload.replace("DVR", QByteArray::number(qlonglong(m_dvr)));
        long lDevice = -5;
        int nChannel = -5;
        QCOMPARE(VideoWndDrag::parseChannelPayload(payload, &lDevice, &nChannel), valid);
        if (valid) {
            QCOMPARE(lDevice, m_dvr);
            QCOMPARE(nChannel, channel);
        }

        // Dropped on window 2 of a page: only a valid payload opens the channel there.
        CRealPlayWidget page(nullptr, 0);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        CVideoWnd* wnd = page.displayWidget()->videoWnd();
        QMimeData mime;
        mime.setData(MIME_REALPLAY_CHANNEL, payload);
        QVERIFY(dropOn(wnd->GetVideoWidget(wnd->GetHWND(2)), &mime));
        QCOMPARE(anyPlayingIn(2), valid);
        if (valid)
            QVERIFY(playingIn(2, m_dvr, channel));
    }

    // The operator drags a channel from the tree onto a window and then double-clicks another
    // channel. The drag runs to its end inside the tree's move and takes the button's release with
    // it; the double click still plays at the first try, where a double click plays: in the active
    // window, which the drop made the dropped-on window; the next window becomes active.
    void doubleClickAfterADrop()
    {
        CRealPlayWidget page(nullptr, 0);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        CVideoWnd* wnd = page.displayWidget()->videoWnd();
        CDeviceTreeView* view = page.deviceTree()->deviceTree()->treeView();
        view->expandAll();
        const auto channelRow = [view, this](int channel) {
            QAbstractItemModel* model = view->model();
            for (int g = 0; g < model->rowCount(); ++g) {
                const QModelIndex group = model->index(g, 0);
                for (int d = 0; d < model->rowCount(group); ++d) {
                    const QModelIndex device = model->index(d, 0, group);
                    if (device.data(CModelManager::Role_ID).toLongLong() == m_dvr)
                        return model->index(channel, 0, device);
                }
            }
            return QModelIndex();
        };
        const auto pointOf = [view](const QModelIndex& index) {
            view->scrollTo(index);
            const QRect rect = view->visualRect(index);
            return QPoint(rect.left() + 30, rect.center().y());
        };
        // The drag: what a real one does while the tree's move waits for it, a drop on window 3.
        int drags = 0;
        CSeams::get().runDrag = [&](QDrag* drag) {
            ++drags;
            QWidget* window3 = wnd->GetVideoWidget(wnd->GetHWND(3));
            QVERIFY(dropAt(window3, window3->rect().center(), drag->mimeData(), Qt::MoveAction));
        };
        const QPoint from = pointOf(channelRow(1));
        QCOMPARE(pressAt(view->viewport(), from), view->viewport());
        // The button is held until the drag starts; the drag then takes its release.
        for (int step = 1; step <= 3 && drags == 0; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + QPoint(0, 6 * step), view->viewport()->mapToGlobal(from),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
        }
        CSeams::restore(&CSeams::runDrag);
        QCOMPARE(drags, 1);
        QTRY_VERIFY(playingIn(3, m_dvr, 1));
        QCOMPARE(page.GetActiveWndNo(), 3);

        QVERIFY(doubleClickAt(view->viewport(), pointOf(channelRow(4))));
        QTRY_VERIFY(playingIn(3, m_dvr, 4));
        QCOMPARE(page.GetActiveWndNo(), 0);
        // And the next one goes on from there, as any double click does.
        QVERIFY(doubleClickAt(view->viewport(), pointOf(channelRow(5))));
        QTRY_VERIFY(playingIn(0, m_dvr, 5));
        QCOMPARE(page.GetActiveWndNo(), 1);
    }

    void windowPayloadParsing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("expected");
        QTest::newRow("window 5") << QByteArray("5") << 5;
        QTest::newRow("window 0") << QByteArray("0") << 0;
        QTest::newRow("window -1") << QByteArray("-1") << -1;
        QTest::newRow("text") << QByteArray("five") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void windowPayloadParsing()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, expected);
        int nWndNo = -1;
        QCOMPARE(VideoWndDrag::parseWindowPayload(payload, &nWndNo), expected >= 0);
        if (expected >= 0)
            QCOMPARE(nWndNo, expected);
    }

    // "ALL" needs a tour project, not merely a tour group.
    // The Tour button counts the groups for "ALL" and the projects of a chosen group; with none
    // it says so and starts nothing. A group without projects under "ALL" is asked of the library,
    // which refuses: the panel stays on "start" without a message.
    void tourCounts_data()
    {
        QTest::addColumn<bool>("withGroup");
        QTest::addColumn<bool>("chooseGroup");
        QTest::addColumn<bool>("asksLibrary");
        QTest::newRow("ALL, no group") << false << false << false;
        QTest::newRow("ALL, a group without projects") << true << false << true;
        QTest::newRow("chosen group without projects") << true << true << false;
    }
    void tourCounts()
    {
        QFETCH(bool, withGroup);
        QFETCH(bool, chooseGroup);
        QFETCH(bool, asksLibrary);
        QCOMPARE(m_logic->getTourGroupCount(), 0);
        Tavu_TourGroupInfo group;
        std::memset(&group, 0, sizeof group);
        std::strcpy(group.szGroupName, "Lobby");
        if (withGroup)
            QVERIFY(m_logic->appendTourGroup(&group) > 0);
        QCOMPARE(m_logic->getTourProjectCount(), 0);

        {
            CRealPlayWidget page(nullptr, 0);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
            QCOMPARE(page.toolPanel()->tourGroupChoice()->count(), withGroup ? 2 : 1);
            if (chooseGroup)
                page.toolPanel()->tourGroupChoice()->setCurrentIndex(1);
            QCOMPARE(page.toolPanel()->getTourGroupID(), chooseGroup ? group.nGroupID : -1);
            FancyMessageBox::Instance()->setText(QString());
            QSignalSpy status(&page, &CRealPlayWidget::emitUpdateTourStatus);
            TavuTest_TakeCalls();
            page.onTriggerFunction(CVToolBtnPanel::Function_Tour);
            QCOMPARE(toast(), asksLibrary ? QString() : QString("No tour projects"));
            QCOMPARE(status.size(), 1);
            QCOMPARE(status.first().first().toBool(), false);
            QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_StartTour").size(), asksLibrary ? 1 : 0);
            QVERIFY(!m_logic->isTouring());
        }
        QVERIFY(!m_logic->tourWidget());
        if (withGroup)
            m_logic->removeTourGroup(group.nGroupID);
    }

    // A window's record button shows whether the window records: pressing it asks (without a
    // record disk) and toggles the recording, but the button turns on and off only with the
    // library's record reports, and stays off while the question is open.
    void recordButtonShowsRecordState_data()
    {
        QTest::addColumn<bool>("withDisk");
        QTest::addColumn<int>("stream");
        QTest::newRow("no record disk, main stream") << false << 0;
        QTest::newRow("no record disk, extra stream") << false << 1;
        QTest::newRow("record disk set, main stream") << true << 0;
        QTest::newRow("record disk set, extra stream") << true << 1;
    }
    void recordButtonShowsRecordState()
    {
        QFETCH(bool, withDisk);
        QFETCH(int, stream);
        const int wnd = 65;
        RecordSettings settings;
        QCOMPARE(Tavu_Client_GetRecordSettings(&settings), 1);
        settings.lstRecordPath.clear();
        if (withDisk)
            settings.lstRecordPath.push_back(QDir::cleanPath(m_site.dir.path() + "/records").toStdString());
        QCOMPARE(Tavu_Client_SetRecordSettings(&settings), 1);
        m_logic->stopRecordByWnd(wnd); // no recording plan left for the window

        CRealPlayWidget page(nullptr, 64);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        CVideoWnd* videoWnd = page.displayWidget()->videoWnd();
        auto* window = qobject_cast<CMonitorWidget*>(videoWnd->GetVideoWidget(videoWnd->GetHWND(wnd - 64)));
        QVERIFY(window);
        QToolButton* button = window->recordButton();
        QList<bool> checkedWhenAsked;
        CSeams::get().ask = [&](const CQuestion& question) {
            checkedWhenAsked << button->isChecked();
            return question.strText == "No disk has been set yet, go to set?" ? 1 : -1; // "No"
        };
        // The reports reach this log on the GUI thread after the page has handled them.
        QList<bool> reports;
        connect(m_logic, &CGlobalLogic::updateRecordStatus, &page, [&](long, int, int nWndNo, bool bOn) {
            if (nWndNo == wnd)
                reports << bOn;
        });
        page.SetActiveWndNo(wnd);
        page.onRealPlay(m_dvr, 2, stream, 1);
        QTRY_VERIFY_WITH_TIMEOUT(window->IsPlaying(), 5000);
        QVERIFY(playingIn(wnd, m_dvr, 2));

        // Start: off while asked and until the library reports the recording.
        button->click();
        QVERIFY(m_logic->isRecording(wnd));
        QVERIFY(!button->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(reports, QList<bool>{true}, 5000);
        QVERIFY(button->isChecked());

        // Stop: off once the library reports the end (at once when the question was answered).
        button->click();
        QVERIFY(!m_logic->isRecording(wnd));
        QCOMPARE(button->isChecked(), withDisk);
        QTRY_COMPARE_WITH_TIMEOUT(reports, (QList<bool>{true, false}), 5000);
        QVERIFY(!button->isChecked());
        QCOMPARE(checkedWhenAsked, withDisk ? QList<bool>() : (QList<bool>{false, true}));

        // A second round on the same window behaves the same.
        button->click();
        QVERIFY(!button->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(reports, (QList<bool>{true, false, true}), 5000);
        QVERIFY(button->isChecked());

        // A closed video ends its recording; the button goes off with it.
        m_logic->stopRealPlayByWnd(wnd, 0);
        QTRY_COMPARE_WITH_TIMEOUT(reports, (QList<bool>{true, false, true, false}), 5000);
        QVERIFY(!m_logic->isRecording(wnd));
        QVERIFY(!button->isChecked());
        m_logic->stopRecordByWnd(wnd);
        CSeams::restore(&CSeams::ask);
        settings.lstRecordPath.clear();
        QCOMPARE(Tavu_Client_SetRecordSettings(&settings), 1);
    }

    void talkToggle()
    {
        CRealPlayWidget page(nullptr, 0);
        CGlobalData* data = CGlobalData::Instance();
        QVERIFY(data->GetDevice(m_dvr));
        page.onTalk(m_dvr, 2);
        QCOMPARE(data->GetTalkingDeviceID(), int(m_dvr));
        QCOMPARE(data->GetTalkingDeviceChn(), 2);
        QVERIFY(data->GetDevice(m_dvr)->bTalking);

        page.onTalk(m_dvr, 3); // another channel: the first talk stops, the new one starts
        QCOMPARE(data->GetTalkingDeviceChn(), 3);

        page.onTalk(m_dvr, 3); // the same channel again ends the talk
        QCOMPARE(data->GetTalkingDeviceID(), -1);
        QCOMPARE(data->GetTalkingDeviceChn(), -1);
        QVERIFY(!data->GetDevice(m_dvr)->bTalking);

        page.onTalk(m_dvr, 1);
        page.onTalk(999999, 0); // an unknown device: the old talk stops and none is left
        QCOMPARE(data->GetTalkingDeviceID(), -1);
        QVERIFY(!data->GetDevice(m_dvr)->bTalking);

        const QStringList calls = TavuTest_TakeCalls();
        QCOMPARE(callsOf(calls, "Tavu_Client_StartTalk").size(), 3);
        QCOMPARE(callsOf(calls, "Tavu_Client_StopTalk").size(), 3);
    }

    // The page's PTZ commands go to the active window with the page's speed.
    // "Login" and "Logout" of the tree's menu ask the library for the device; a login the device
    // refuses is told with the reason, a login that succeeds says nothing.
    void menuLoginAndLogout()
    {
        CRealPlayWidget page(nullptr, 64);
        const long wrong =
            m_logic->addDevice(0, 0, "192.168.1.12", 34567, "", "admin", "wrong", "Lobby", 0, 8, 1, 0);
        QVERIFY(wrong > 0);
        // Its own first login has been answered, and the client took the answer.
        QTRY_VERIFY([&] {
            Tavu_DeviceInfo info;
            return m_logic->getDeviceInfo(wrong, &info) > 0 && info.nLastError != 0;
        }());
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCoreApplication::processEvents();
        FancyMessageBox::Instance()->setText(QString());
        TavuTest_TakeCalls();
        page.onLoginDevice(wrong);
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QString("Lobby: Login failed: %1").arg(CGlobalLogic::parseError(-7)),
                                  5000);
        FancyMessageBox::Instance()->setText(QString());
        page.onLoginDevice(m_dvr);
        QTest::qWait(1500);
        QCOMPARE(toast(), QString());
        page.onLogoutDevice(wrong);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_DeviceLoginOrLogout"),
                 (QStringList{QString("%1, 1").arg(wrong), QString("%1, 1").arg(m_dvr), QString("%1, 0").arg(wrong)}));
        m_logic->removeDevice(wrong);
    }

    void ptzForActiveWindow()
    {
        CRealPlayWidget page(nullptr, 64);
        page.SetActiveWndNo(66);
        page.onPTZControl(PTZ_UP, 1);
        page.onPTZControl(PTZ_UP, 0);
        page.onPTZControl(PTZ_SPEED, 8);
        page.onPTZControl(22, 4);
        page.onPTZControl(PTZ_DOWN, 1); // at the new speed
        FancyMessageBox::Instance()->setText(QString());
        TavuTest_FixNextResult("Tavu_Client_SendPTZCommand", 1);
        page.onCruiseControl(PTZ_TOUR_ADD_PRESET, 1, 2, 10);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SendPTZCommand"),
                 QStringList({"66, 0, 5, 0", "66, 0, 5, 1", "66, 1, 8, 0",
                              QString("66, 26, 8, %1").arg(1 + 2 * 256 + 10 * 65536)}));
        // The cruise edit is confirmed only once the camera's library took it.
        QCOMPARE(toast(), QString("Add preset succeed"));
        FancyMessageBox::Instance()->setText(QString());
        TavuTest_FixNextResult("Tavu_Client_SendPTZCommand", Tavu_Result_Offline);
        page.onCruiseControl(PTZ_TOUR_CLEAR, 1, 0, 0);
        QCOMPARE(toast(), CGlobalLogic::parseError(Tavu_Result_Offline));
    }

    // Saving a view asks for a name and reports the library's answer.
    void saveView_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("stored") << 0 << "View is added success";
        QTest::newRow("no video") << -23 << "Edd view error,no video";
        QTest::newRow("name exists") << -33 << "Edd view error,name is exist";
        QTest::newRow("other refusal") << -1 << QString();
    }
    void saveView()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        static int s_nView = 0;
        const QString name = QString("Entrance %1").arg(++s_nView);
        if (result != 0)
            TavuTest_FixNextResult("Tavu_Client_CreateViewProject", result);
        CRealPlayWidget page(nullptr, 0);
        QVERIFY(m_logic->startRealPlay(m_dvr, 0, 0, 0) > 0);
        CSeams::get().runDialog = [name](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            edit->setText(name);
            QMetaObject::invokeMethod(dialog, "onSave");
            return dialog->result();
        };
        page.onTriggerFunction(CVToolBtnPanel::Function_SaveView);
        CSeams::restore(&CSeams::runDialog);
        QCOMPARE(toast(), message);
        const QStringList creates = callsOf(TavuTest_TakeCalls(), "Tavu_Client_CreateViewProject");
        QCOMPARE(creates.size(), 1);
        QVERIFY(creates.first().endsWith(", 0, 4"));
    }

    // A saved view of split 9 with windows 0 and 5 bound, played on the page of block 64: every
    // window of the page stops (playing or not), the split becomes 9 and exactly the two bound
    // windows start, each with its channel.
    void playSavedView()
    {
        CRealPlayWidget page(nullptr, 64);
        QVERIFY(m_logic->startRealPlay(m_dvr, 2, 64, 0) > 0);
        QVERIFY(m_logic->startRealPlay(m_dvr, 6, 69, 0) > 0);
        TavuTest_WaitIdle(kWaitMs);
        const int view = m_logic->createViewProject("Split nine", 64, 9);
        QVERIFY(view > 0);
        stopEverything();
        // Another channel plays in a window the view leaves empty: it stops with the rest.
        QVERIFY(m_logic->startRealPlay(m_dvr, 1, 67, 0) > 0);
        TavuTest_WaitIdle(kWaitMs);
        TavuTest_TakeCalls();

        page.onPlayView(view);
        const QStringList calls = TavuTest_TakeCalls();
        QStringList stops;
        for (int n = 64; n < 128; ++n)
            stops << QString("%1, 0").arg(n);
        QCOMPARE(callsOf(calls, "Tavu_Client_StopPreviewByWnd"), stops);
        QCOMPARE(callsOf(calls, "Tavu_Client_StartPreview"),
                 QStringList({QString("%1, 64, 2, 0, 0").arg(m_dvr), QString("%1, 69, 6, 0, 0").arg(m_dvr)}));
        // Each bound channel is stopped wherever it played before it starts in its window.
        QCOMPARE(callsOf(calls, "Tavu_Client_StopPreview"),
                 QStringList({QString("%1, 2").arg(m_dvr), QString("%1, 6").arg(m_dvr)}));
        QCOMPARE(page.GetRealPreviewWndCount(), 9);
        QVERIFY(playingIn(64, m_dvr, 2));
        QVERIFY(playingIn(69, m_dvr, 6));
        QVERIFY(!anyPlayingIn(67));
        QVERIFY(m_logic->removeViewProject(view) > 0);
    }

    // A group opened automatically: each online device of the group in turn, as "open all" opens
    // it, from the active window on; a device offline is passed over, and so, for the main stream,
    // is one that connects through the cloud relay.
    void autoOpenGroup_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<bool>("relayOpened");
        QTest::newRow("main stream: the relay camera is passed over") << 0 << false;
        QTest::newRow("extra stream: both cameras") << 1 << true;
    }
    void autoOpenGroup()
    {
        QFETCH(int, stream);
        QFETCH(bool, relayOpened);
        const long group = m_logic->addGroup("Yard");
        QVERIFY(group > 0);
        const long camera = m_logic->addDevice(group, 0, "192.168.1.21", 34567, "", "admin", "", "Yard Camera", 0, 1, 2, 0);
        const long lost = m_logic->addDevice(group, 0, "192.168.1.99", 34567, "", "admin", "", "Lost Device", 0, 4, 0, 0);
        const long relay = m_logic->addDevice(group, 2, "", 0, "7c3e90a1d2b4108c", "admin", "admin", "Relay Camera", 0,
                                              1, 2, 0);
        // The group and its devices go however the row ends.
        const auto removal = qScopeGuard([this, camera, lost, relay, group] {
            stopEverything();
            for (long id : {camera, lost, relay})
                m_logic->removeDevice(id);
            m_logic->removeGroup(group);
        });
        QVERIFY(camera > 0 && lost > 0 && relay > 0);
        QVERIFY2(m_site.waitOnline(camera), m_site.missingStep());
        QVERIFY2(m_site.waitOnline(relay), m_site.missingStep());
        {
            CRealPlayWidget page(nullptr, 0);
            TavuTest_TakeCalls();
            page.onAutoRealPlayByGroup(group, stream);
            const QStringList calls = TavuTest_TakeCalls();
            QStringList started{QString("%1, 0, 0, %2, 1").arg(camera).arg(stream)};
            if (relayOpened)
                started << QString("%1, 1, 0, %2, 1").arg(relay).arg(stream);
            QCOMPARE(callsOf(calls, "Tavu_Client_StartPreview"), started);
            QVERIFY(playingIn(0, camera, 0));
            QCOMPARE(playingIn(1, relay, 0), relayOpened);
            QCOMPARE(page.GetActiveWndNo(), relayOpened ? 2 : 1);
            for (const QString& call : callsOf(calls, "Tavu_Client_StopPreview"))
                QVERIFY2(!call.startsWith(QString("%1, ").arg(lost)), qPrintable(call));
        }
    }

    // The tree's device commands need their right: without it the page neither asks nor calls the
    // library and says so; a talk refused leaves no device marked as talking.
    void deviceCommandsNeedTheirRight_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("call");
        QTest::newRow("reboot") << 0 << "Tavu_Client_RebootDevice";
        QTest::newRow("restore defaults") << 1 << "Tavu_Client_SetDeviceConfig";
        QTest::newRow("remove group") << 2 << "Tavu_Client_RemoveGroup";
        QTest::newRow("talk") << 3 << "Tavu_Client_StartTalk";
    }
    void deviceCommandsNeedTheirRight()
    {
        QFETCH(int, command);
        QFETCH(QString, call);
        int asked = 0;
        CSeams::get().ask = [&asked](const CQuestion&) {
            ++asked;
            return 0;
        };
        // Monitor only.
        QVERIFY(m_logic->addUser("viewer", "secret", 1 << 0) > 0);
        QCOMPARE(m_logic->userLogin("viewer", "secret", 0, nullptr), 1);
        {
            CRealPlayWidget page(nullptr, 0);
            TavuTest_TakeCalls();
            switch (command) {
            case 0: page.onRebootDevice(m_dvr); break;
            case 1: page.onResetConfig(m_dvr); break;
            case 2: page.onRemoveGroup(0); break;
            default: page.onTalk(m_dvr, 2); break;
            }
            QVERIFY(callsOf(TavuTest_TakeCalls(), call).isEmpty());
            QCOMPARE(asked, 0);
            QVERIFY(!toast().isEmpty());
            QCOMPARE(CGlobalData::Instance()->GetTalkingDeviceID(), -1);
            const DEVICE_INFO* device = CGlobalData::Instance()->GetDevice(m_dvr);
            QVERIFY(device && !device->bTalking);
        }
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
        QVERIFY(m_logic->removeUser("viewer"));
        CSeams::restore(&CSeams::ask);
        QVERIFY2(m_site.waitOnline(m_dvr), m_site.missingStep());
    }

    // Restoring defaults asks first and sends the restore record; "No" sends nothing.
    void resetConfigAsks()
    {
        QList<CQuestion> asks;
        int answer = 1;
        CSeams::get().ask = [&](const CQuestion& ask) {
            asks << ask;
            return answer;
        };
        CRealPlayWidget page(nullptr, 0);
        page.onResetConfig(m_dvr);
        QCOMPARE(asks.size(), 1);
        QCOMPARE(asks.first().strText, QString("Are you sure to restore device:Front DVR ?"));
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig").isEmpty());
        answer = 0;
        page.onResetConfig(m_dvr);
        const QStringList sets = callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig");
        QCOMPARE(sets.size(), 1);
        QVERIFY(sets.first().startsWith(QString("%1, -100, 40, ").arg(m_dvr)));
        QVERIFY(sets.first().endsWith(", 14"));
        CSeams::restore(&CSeams::ask);
        // The record as the device keeps it: its own three ability bytes (a recorder restores its
        // common and encode settings, not camera parameters), then the ten category flags and the
        // factory flag set as sent.
        QByteArray received(14, '\x7f');
        QVERIFY(m_logic->getDeviceConfig_By_Sync(m_dvr, -100, Tavu_Cfg_RestoreDefault, received.data(), 14, 0) > 0);
        QCOMPARE(received, QByteArray("\1\0\1", 3) + QByteArray(11, '\1'));
        QVERIFY2(m_site.waitOnline(m_dvr), m_site.missingStep());
    }

    // The registry makes the four live views on their blocks; the saved preview gives a reopened
    // page its split back, and the close of a tab closes only that page's windows.
    void registryAndSavedPreview()
    {
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        for (int id = 2; id <= 5; ++id) {
            auto* page = qobject_cast<CRealPlayWidget*>(registry->getFuncWidget(id));
            QVERIFY(page);
            QCOMPARE(page->GetBaseWndID(), (id - 2) * 64);
            QCOMPARE(page->GetRealPreviewWndCount(), 4);
        }
        CGlobalData* data = CGlobalData::Instance();
        data->SetRealWidgetShowed(1, true);
        data->SetRealWidgetPlayWndCount(1, 9);
        QVERIFY(save_resume_preview(m_site.dir.path()));
        parse_resume_preview(m_site.dir.path(), nullptr);
        auto* second = qobject_cast<CRealPlayWidget*>(registry->getFuncWidget(3));
        QCOMPARE(second->GetRealPreviewWndCount(), 9);
        // A count of 0 (a damaged entry reads so) would leave the page without a window: the page
        // keeps its split.
        data->SetRealWidgetPlayWndCount(1, 0);
        QVERIFY(save_resume_preview(m_site.dir.path()));
        parse_resume_preview(m_site.dir.path(), nullptr);
        QCOMPARE(second->GetRealPreviewWndCount(), 9);
        data->SetRealWidgetShowed(1, false);

        QVERIFY(m_logic->startRealPlay(m_dvr, 0, 0, 0) > 0);
        QVERIFY(m_logic->startRealPlay(m_dvr, 1, 64, 0) > 0);
        TavuTest_WaitIdle(kWaitMs);
        m_logic->closeAllVideo(64);
        QVERIFY(anyPlayingIn(0));
        QVERIFY(!anyPlayingIn(64));
        CFuncWidgetManager::Uninstance();
    }

    // A page destroyed after the bridge (as at shutdown) does not bring the bridge, and with it the
    // library, back.
    void pageOutlivesTheBridge()
    {
        auto* page = new CRealPlayWidget(nullptr, 0);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page, kWaitMs));
        m_logic->setTourWidget(page);
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        TavuTest_TakeCalls();

        delete page;
        QVERIFY(!CGlobalLogic::existing());
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_Init").isEmpty());

        CModelManager::Instance();
        m_logic = CGlobalLogic::Instance();
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
        QVERIFY(!m_logic->tourWidget());
    }
};

KESTO_TEST(TestRealPlayWidget)
#include "tst_realplaywidget.moc"
