// What a device refuses the user its entry logs in with, met on the live view and playback pages:
// channels without their Monitor_NN or Replay_NN right (their search as well as their playback), a
// download without the backup right, PTZ and talk without their rights, and "Sync time" without the
// right of the general settings. The operator's press is told once, "No Power!", the window or the
// clock stays as it was, nothing opens the channel again by itself, and a group's other devices are
// still set.
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"
#include "livefields.h"
#include "refusalprobe.h"

#include "TavuTestControl.h"
#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/videowndtypes.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "core/globaldata.h"
#include "models/cdevicetree.h"
#include "models/cdevicetreeview.h"
#include "models/cdevicetreewidget.h"
#include "widgets/cmylistview.h"
#include "models/cmodelmanager.h"
#include "playback/cplaybacklistbutton.h"
#include "playback/cplaybackrecordlist.h"
#include "widgets/cloadingtableview.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybackwidget.h"

#include <QAbstractButton>
#include <QListView>
#include <QDateTimeEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace KestoTest;

class TestDeviceUserRefusals : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    long m_dvr = 0;    // 8 channels, its entry logged in as "viewer"
    long m_camera = 0; // in the recorder's group, logged in as the administrator
    time_t m_ahead = 0; // both devices' clocks were set a day ahead of the computer's

    // A device's time as its general settings show it.
    static time_t deviceTime(long device)
    {
        tagTavu_SystemConfig cfg;
        std::memset(&cfg, 0, sizeof cfg);
        if (Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_SystemGeneral, reinterpret_cast<char*>(&cfg),
                                           int(sizeof cfg), -1)
            <= 0)
            return 0;
        return SimLiveFields::generalTime(cfg);
    }

    static bool setDeviceTime(long device, time_t t)
    {
        tagTavu_SystemConfig cfg;
        if (Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_SystemGeneral, reinterpret_cast<char*>(&cfg),
                                           int(sizeof cfg), -1)
            <= 0)
            return false;
        SimLiveFields::setGeneralTime(&cfg, t);
        return Tavu_Client_SetDeviceConfig_V2(device, -1, Tavu_Cfg_SystemGeneral, reinterpret_cast<char*>(&cfg),
                                              int(sizeof cfg))
               == 1;
    }

    // The next menu shown takes the entry of that text, as a click on it in the menu's own loop.
    static void chooseFromMenu(const QString& text)
    {
        CSeams::get().runMenu = [text](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* action : menu->actions())
                if (action->text() == text) {
                    action->trigger();
                    return action;
                }
            return nullptr;
        };
    }

    static bool playingIn(int nWndNo, long lDevice, int nChannel)
    {
        REAL_PLAY_INFO info;
        return CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(nWndNo, &info) && info.DeviceID == lDevice
               && info.Channel == nChannel && Tavu_Client_IsWindowPlaying(nWndNo) == 1;
    }

    static bool idle(int nWndNo)
    {
        REAL_PLAY_INFO info;
        return !CGlobalData::Instance()->GetRealPlayingDeviceInfoByWndNo(nWndNo, &info)
               && Tavu_Client_IsWindowPlaying(nWndNo) == 0;
    }

    // The channels the library was asked to open live, in the order asked.
    static QStringList previewsAsked(const QStringList& calls)
    {
        QStringList out;
        for (const QString& args : callsOf(calls, QStringLiteral("Tavu_Client_StartPreview")))
            out << args.section(QStringLiteral(", "), 2, 2);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        TavuTest_SetFrameRate(5);
        // The memory the live view counts on is the process's under a sanitizer: a plain one here.
        CSeams::get().measureProcess = [](float& cpu, unsigned long& mb, int) {
            cpu = 1.0f;
            mb = 100;
            return true;
        };
        m_logic = m_site.logic;
        m_dvr = m_site.addRecorder();
        m_camera = m_site.addDevice("192.168.1.21", "Parking Camera", 1, Tavu_DevType_IPC);
        QVERIFY(m_dvr > 0 && m_camera > 0);
        m_ahead = time_t(QDateTime::currentSecsSinceEpoch()) + 86400;
        QVERIFY(setDeviceTime(m_dvr, m_ahead) && setDeviceTime(m_camera, m_ahead));
        // A view of channels 1 and 2, saved while the administrator watched them.
        QVERIFY(m_logic->startRealPlay(m_dvr, 0, 64, 0) > 0 && m_logic->startRealPlay(m_dvr, 1, 65, 0) > 0);
        settle();
        QVERIFY(m_logic->createViewProject("Channels 1 and 2", 64, 4) > 0);
        m_logic->stopRealPlayByWnd(64, 0);
        m_logic->stopRealPlayByWnd(65, 0);
        // A device user who may watch channels 1 and 3 live and play channel 1 back.
        tagTavu_UserAccountInfo viewer = {};
        qstrncpy(viewer.szName, "viewer", sizeof viewer.szName);
        qstrncpy(viewer.szGroupName, "user", sizeof viewer.szGroupName);
        qstrncpy(viewer.szPassword, "v1ew", sizeof viewer.szPassword);
        viewer.nRightNum = 3;
        qstrncpy(viewer.szRights[0], "Monitor_01", sizeof viewer.szRights[0]);
        qstrncpy(viewer.szRights[1], "Monitor_03", sizeof viewer.szRights[1]);
        qstrncpy(viewer.szRights[2], "Replay_01", sizeof viewer.szRights[2]);
        QCOMPARE(Tavu_Client_SetDeviceConfig_V2(m_dvr, -1, 55, reinterpret_cast<char*>(&viewer), int(sizeof viewer)),
                 1);
        Tavu_DeviceInfo info;
        QVERIFY(Tavu_Client_GetDeviceInfo(m_dvr, &info) > 0);
        qstrncpy(info.szUserName, "viewer", sizeof info.szUserName);
        qstrncpy(info.szPassword, "v1ew", sizeof info.szPassword);
        QVERIFY(m_logic->editDevice(m_dvr, &info) > 0);
        QVERIFY2(m_site.waitOnline(m_dvr), m_site.missingStep());
        QTRY_VERIFY_WITH_TIMEOUT(CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_dvr, 7, 2),
                                 5000);
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::runMenu);
        CSeams::restore(&CSeams::measureProcess);
        TavuTest_RecordCalls(false);
        m_site.stop();
        TavuTest_SetFrameRate(25);
    }

    void cleanup()
    {
        for (int n = 0; n < 512; ++n)
            if (Tavu_Client_IsWindowPlaying(n) == 1) {
                m_logic->stopRealPlayByWnd(n, 0);
                m_logic->stopPlaybackByWnd(n);
            }
        settle();
    }

    // The live view: a refused channel double-clicked in the tree, twice, then an allowed one;
    // "OpenAll" of the device's menu; the device reconnecting; a saved view; "Sync time" of the
    // device and of its group.
    void liveView()
    {
        CRealPlayWidget page(nullptr, 0);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        CDeviceTreeView* view = page.deviceTree()->deviceTree()->treeView();
        view->expandAll();
        QModelIndex deviceRow;
        QAbstractItemModel* model = view->model();
        for (int g = 0; g < model->rowCount() && !deviceRow.isValid(); ++g)
            for (int d = 0; d < model->rowCount(model->index(g, 0)); ++d)
                if (model->index(d, 0, model->index(g, 0)).data(CModelManager::Role_ID).toLongLong() == m_dvr)
                    deviceRow = model->index(d, 0, model->index(g, 0));
        QVERIFY(deviceRow.isValid());
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(deviceRow), 8, 5000);
        const auto pointOf = [view](const QModelIndex& index) {
            view->scrollTo(index);
            const QRect rect = view->visualRect(index);
            return QPoint(rect.left() + 30, rect.center().y());
        };

        // Channel 2, refused: told once per press, the window stays idle and active.
        for (int press = 0; press < 2; ++press) {
            RefusalProbe probe;
            QVERIFY(doubleClickAt(view->viewport(), pointOf(model->index(1, 0, deviceRow))));
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
            QCOMPARE(previewsAsked(probe.sent()), QStringList{QStringLiteral("1")});
            QVERIFY(idle(0));
            QCOMPARE(page.GetActiveWndNo(), 0);
        }
        // Channel 1 plays there, and the next window becomes the active one.
        QVERIFY(doubleClickAt(view->viewport(), pointOf(model->index(0, 0, deviceRow))));
        QTRY_VERIFY_WITH_TIMEOUT(playingIn(0, m_dvr, 0), 5000);
        QCOMPARE(page.GetActiveWndNo(), 1);
        // Channel 2 asked for in the window that shows channel 1: the window goes on showing it.
        page.SetActiveWndNo(0);
        {
            RefusalProbe probe;
            QVERIFY(doubleClickAt(view->viewport(), pointOf(model->index(1, 0, deviceRow))));
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
        }
        QVERIFY(playingIn(0, m_dvr, 0));
        QCOMPARE(page.GetActiveWndNo(), 0);

        // "OpenAll": channels 1 and 3 take the first two windows from the active one, the six
        // refused ones take none and are told of once.
        chooseFromMenu(QStringLiteral("OpenAll By Main Stream"));
        const auto restoreMenu = qScopeGuard([] { CSeams::restore(&CSeams::runMenu); });
        {
            RefusalProbe probe;
            QVERIFY(clickAt(view->viewport(), pointOf(deviceRow), Qt::RightButton));
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
            QCOMPARE(previewsAsked(probe.sent()), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
        }
        QTRY_VERIFY_WITH_TIMEOUT(playingIn(0, m_dvr, 0) && playingIn(1, m_dvr, 2), 5000);
        for (int wnd = 2; wnd < 8; ++wnd)
            QVERIFY2(idle(wnd), qPrintable(QString::number(wnd)));
        QCOMPARE(page.GetActiveWndNo(), 2);

        // The device drops and comes back: the two channels open again, the refused ones are not
        // asked for, and nothing is told.
        {
            RefusalProbe probe;
            TavuTest_SetDeviceOnline(m_dvr, false);
            QTRY_VERIFY_WITH_TIMEOUT(idle(0) && idle(1), 5000);
            TavuTest_SetDeviceOnline(m_dvr, true);
            QTRY_VERIFY_WITH_TIMEOUT(playingIn(0, m_dvr, 0) && playingIn(1, m_dvr, 2), 10000);
            settle();
            QCOMPARE(probe.toasts(), QStringList());
            QStringList asked = previewsAsked(probe.sent());
            asked.sort();
            QCOMPARE(asked, (QStringList{"0", "2"}));
        }
        for (int wnd = 2; wnd < 8; ++wnd)
            QVERIFY2(idle(wnd), qPrintable(QString::number(wnd)));

        // The saved view double-clicked in the view list: channel 1 plays in its first window, the
        // second stays idle, and the refusal is told once.
        QToolButton* views = nullptr;
        for (QToolButton* button : page.deviceTree()->findChildren<QToolButton*>())
            if (button->text() == QLatin1String("View"))
                views = button;
        QVERIFY(views && clickAt(views, views->rect().center()));
        QListView* list = page.deviceTree()->viewList();
        QVERIFY(list->isVisible() && list->model()->rowCount() == 1);
        {
            RefusalProbe probe;
            const QRect row = list->visualRect(list->model()->index(0, 0));
            QVERIFY(doubleClickAt(list->viewport(), row.center()));
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
        }
        QTRY_VERIFY_WITH_TIMEOUT(playingIn(0, m_dvr, 0), 5000);
        QVERIFY(idle(1));

        // "Sync The System Time" of the recorder's menu: told once, its clock stays a day ahead.
        // "Sync all device System Time" of its group: told once for the recorder, and the camera
        // of the group is set all the same.
        QToolButton* devices = nullptr;
        for (QToolButton* button : page.deviceTree()->findChildren<QToolButton*>())
            if (button->text() == QLatin1String("Devices"))
                devices = button;
        QVERIFY(devices && clickAt(devices, devices->rect().center()));
        QVERIFY(view->isVisible());
        {
            RefusalProbe probe;
            chooseFromMenu(QStringLiteral("Sync The System Time"));
            QVERIFY(clickAt(view->viewport(), pointOf(deviceRow), Qt::RightButton));
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
        }
        QVERIFY(std::llabs(deviceTime(m_dvr) - m_ahead) < 60);
        QVERIFY(std::llabs(deviceTime(m_camera) - m_ahead) < 60);
        {
            RefusalProbe probe;
            chooseFromMenu(QStringLiteral("Sync all device System Time"));
            QVERIFY(clickAt(view->viewport(), pointOf(deviceRow.parent()), Qt::RightButton));
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
            QCOMPARE(callsOf(probe.sent(), QStringLiteral("Tavu_Client_SycDeviceTime")).size(), 2);
        }
        QVERIFY(std::llabs(deviceTime(m_dvr) - m_ahead) < 60);
        QVERIFY(std::llabs(deviceTime(m_camera) - time_t(QDateTime::currentSecsSinceEpoch())) < 60);
    }

    // Playback: a search of a refused channel, in the list and of two channels on the time line,
    // is told once per press and finds nothing; a download of the allowed channel, which the device
    // also asks its backup right for, is told once per click and leaves its row as it was; a file
    // of the allowed channel plays.
    void playback()
    {
        std::unique_ptr<CPlaybackWidget> page(new CPlaybackWidget(nullptr, 256));
        page->resize(1280, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
        QStandardItemModel* checks = CModelManager::Instance()->getModel(ModelType_CheckDeviceTree);
        const auto search = [&](const QList<int>& channels) {
            for (int g = 0; g < checks->rowCount(); ++g)
                checks->item(g)->setCheckState(Qt::Unchecked);
            for (int channel : channels)
                CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_dvr, channel, 2)
                    ->setCheckState(Qt::Checked);
            CPlaybackSearchDevice* panel = page->deviceSearch();
            const QDate day = QDate::currentDate().addDays(-1);
            panel->beginEdit()->setDateTime(QDateTime(day, QTime(0, 0)));
            panel->endEdit()->setDateTime(QDateTime(day, QTime(23, 59, 59)));
            QSignalSpy state(page.get(), &CPlaybackWidget::searchStateChanged);
            if (!clickAt(panel->searchButton(), panel->searchButton()->rect().center()))
                return false;
            return QTest::qWaitFor([&state] { return !state.isEmpty() && !state.last().at(0).toBool(); }, kWaitMs);
        };
        const auto playRow = [&](int row) {
            QTableView* table = page->listPanel()->table();
            const QRect rect = table->visualRect(table->model()->index(row, 0));
            return doubleClickAt(table->viewport(), rect.center()) != nullptr;
        };

        // The list: channel 2, twice.
        for (int press = 0; press < 2; ++press) {
            RefusalProbe probe;
            QVERIFY2(search({1}), "the refused search did not end");
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
            QCOMPARE(page->listPanel()->model()->rowCount(), 0);
        }

        // The time line: channels 2 and 3, both refused, one press, one word.
        page->toolBar()->setModeIndex(1);
        QVERIFY(page->currentPanel() == page->timePanel());
        {
            RefusalProbe probe;
            QVERIFY2(search({1, 2}), "the refused search did not end");
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
        }

        // The list again: channel 1 is found. Its first file's download is refused for the backup
        // right, twice, and the row stays ready to download.
        page->toolBar()->setModeIndex(0);
        QVERIFY(search({0}));
        CPlaybackRecordList* list = page->listPanel();
        QVERIFY(list->model()->rowCount() > 0);
        QVERIFY(list->fileButton(0));
        for (int click = 0; click < 2; ++click) {
            RefusalProbe probe;
            QVERIFY(clickAt(list->fileButton(0), list->fileButton(0)->rect().center()));
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
            QCOMPARE(callsOf(probe.sent(), QStringLiteral("Tavu_Client_StartDownloadRecordFile")).size(), 1);
            QCOMPARE(list->fileButton(0)->iconPath(), QStringLiteral("/icons/download.png"));
        }
        {
            RefusalProbe probe;
            QVERIFY(playRow(0));
            QCOMPARE(probe.toasts(), QStringList());
        }
        QTRY_VERIFY_WITH_TIMEOUT(page->display()->GetVideoParam(0) == long(m_dvr), 5000);
        QCOMPARE(Tavu_Client_IsWindowPlaying(256), 1);
    }

    // PTZ of the window that shows channel 1, which the viewer may watch but whose camera it may not
    // move: a start is told once each time, the stop that follows it tells nothing.
    void ptz()
    {
        CRealPlayWidget page(nullptr, 0);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(m_logic->startRealPlay(m_dvr, 0, 0, 0) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(Tavu_Client_IsWindowPlaying(0) == 1, 5000);
        page.SetActiveWndNo(0);
        for (int press = 0; press < 2; ++press) {
            RefusalProbe probe;
            page.onPTZControl(PTZ_UP, 1);
            page.onPTZControl(PTZ_UP, 0);
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
            QCOMPARE(callsOf(probe.sent(), QStringLiteral("Tavu_Client_SendPTZCommand")).size(), 2);
        }
    }

    // Talk with the camera, whose entry logs in as its "guest" (no Talk_01): asked twice through the
    // device tree, it is told once each time and no talk is left running; the recorder, which offers
    // no talk right, talks.
    void talk()
    {
        Tavu_DeviceInfo info;
        QVERIFY(Tavu_Client_GetDeviceInfo(m_camera, &info) > 0);
        qstrncpy(info.szUserName, "guest", sizeof info.szUserName);
        qstrncpy(info.szPassword, "", sizeof info.szPassword);
        QVERIFY(m_logic->editDevice(m_camera, &info) > 0);
        QVERIFY(m_site.waitOnline(m_camera));
        CRealPlayWidget page(nullptr, 0);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CGlobalData* data = CGlobalData::Instance();
        const auto talkTo = [&page](long device) {
            page.deviceTree()->deviceTree()->onDeviceOperation(CDeviceTree::Op_TalkChannel, device, 0,
                                                               Triggered_ContextMenu);
        };
        for (int press = 0; press < 2; ++press) {
            RefusalProbe probe;
            talkTo(m_camera);
            QCOMPARE(probe.toasts(), QStringList{QStringLiteral("No Power!")});
            QCOMPARE(callsOf(probe.sent(), QStringLiteral("Tavu_Client_StartTalk")).size(), 1);
            QCOMPARE(data->GetTalkingDeviceID(), -1);
            QVERIFY(!data->GetDevice(m_camera)->bTalking);
        }
        {
            RefusalProbe probe;
            talkTo(m_dvr);
            QCOMPARE(probe.toasts(), QStringList());
        }
        QCOMPARE(data->GetTalkingDeviceID(), int(m_dvr));
        talkTo(m_dvr); // the same channel again ends it
        QCOMPARE(data->GetTalkingDeviceID(), -1);
    }
};

KESTO_TEST(TestDeviceUserRefusals)
#include "tst_deviceuserrefusals.moc"
