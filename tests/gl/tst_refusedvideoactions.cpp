// The rows of the table of refused actions whose pages show video windows: a user who holds every
// right but the one the operation needs presses the control; the operator is told once, "No
// Power!", nothing is sent to the library and the page shows what it showed before. And the rows of
// the table of stops on those pages: the same user stops what runs there, which the press ends
// without a word, as it does for the administrator.
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"
#include "refusalprobe.h"

#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/cmonitorwidget.h"
#include "VideoWnd/cplaybackviewwidget.h"
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/cvideownd.h"
#include "VideoWnd/cvideowidget.h"
#include "VideoWnd/qsubwidget.h"
#include "VideoWnd/videowndtypes.h"
#include "core/cseams.h"
#include "core/globaldata.h"
#include "decoder/cdecoderdisplaybox.h"
#include "models/cdevicetree.h"
#include "models/cdevicetreeview.h"
#include "models/cdevicetreewidget.h"
#include "models/cmodelmanager.h"
#include "E-Map/cmappreviewframe.h"
#include "mapfixture.h"
#include "widgets/cdialogtitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QToolButton>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace KestoTest;

// Named, not anonymous: the names stay apart from other test files of a unity batch.
namespace RefusedVideo {

using Scene = RefusalScene;

// A decoder of 4 analog and 12 digital channels beside a recorder whose channels it can show.
const char* const kSite = R"({"devices": [
  {"name": "Wall Decoder", "ip": "192.168.1.30", "type": 3, "channels": 4, "extChannels": 12},
  {"name": "Yard HVR", "ip": "192.168.1.11", "type": 4, "channels": 4, "extChannels": 4, "password": "Yard#1"}
]})";

struct Devices {
    long decoder = 0;
    long recorder = 0;
};

// The decoder output box of the wall decoder.
class DecoderScene : public Scene
{
public:
    enum Control { Drop, Sync, Preview };
    DecoderScene(const Devices& devices, Control control) : m_devices(devices), m_control(control) {}
    ~DecoderScene() override { CSeams::restore(&CSeams::runMenu); }
    bool open(ClientSite&) override
    {
        m_box.reset(new CDecoderDisplayBox(nullptr));
        m_box->setAttribute(Qt::WA_DeleteOnClose, false);
        m_box->resize(800, 600);
        m_box->show();
        CSeams::get().runMenu = [](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("Preview"))
                    return a;
            return nullptr;
        };
        long id = m_devices.decoder;
        return QTest::qWaitForWindowExposed(m_box.get(), kWaitMs) && m_box->setDecoder(id);
    }
    void act() override
    {
        switch (m_control) {
        case Drop: {
            // Channel 0 of the recorder onto the window of digital channel 0.
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << 0 << 0
                   << QMap<int, QVariant>{{Qt::UserRole + 3, 0}, {Qt::UserRole + 4, 2},
                                          {Qt::UserRole + 6, qlonglong(m_devices.recorder)}};
            QMimeData data;
            data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
            dropOn(area(4), &data);
            break;
        }
        case Sync: clickOn(m_box->syncCheckBox()); break;
        case Preview: clickOn(area(2), Qt::RightButton); break;
        }
    }
    QStringList state() const override
    {
        int status = -1;
        CGlobalLogic::Instance()->getPlayStatus(CDecoderDisplayBox::kFirstPlayWindow + 2, &status);
        return {m_box->windowText(4), buttonState(m_box->syncCheckBox()), QString::number(m_box->split()),
                QString::number(m_box->videoView()->GetWndCount(0)), QString::number(status)};
    }

private:
    // A window's render area as the screen shows it.
    QWidget* area(int window) const
    {
        return static_cast<QWidget*>(m_box->videoView()->GetHWND(window))->parentWidget();
    }

    Devices m_devices;
    Control m_control;
    std::unique_ptr<CDecoderDisplayBox> m_box;
};

// A right click on a video window's picture opens its menu as a popup: the entry is clicked where
// the menu shows it.
void pickFromWindowMenu(CVideoWidget* window, const QString& entry)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                clickAt(menu, menu->actionGeometry(action).center());
                return;
            }
        menu->close();
    });
    poll.start(10);
    clickOn(window->subWidget(), Qt::RightButton);
}

// A grid of video windows, of the playback page or of the live view, with window 0 showing video.
class GridScene : public Scene
{
public:
    enum Control { PlaybackSnapshot, PlaybackMenuSnapshot, LiveRecord, LiveMenuRecord, LivePtz };
    GridScene(const Devices& devices, Control control) : m_devices(devices), m_control(control) {}
    ~GridScene() override
    {
        if (m_grid)
            m_grid->closeAllVideo();
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
    }
    bool open(ClientSite& site) override
    {
        const bool playback = m_control == PlaybackSnapshot || m_control == PlaybackMenuSnapshot;
        m_grid.reset(new CDisplayWidget(nullptr, playback ? WND_TYPE_PLAYBACK : WND_TYPE_MONITOR, playback ? 256 : 0, 4));
        m_grid->resize(800, 600);
        m_ptz.reset(new QSignalSpy(m_grid.get(), &CDisplayWidget::showPtzWidget));
        if (playback) {
            QObject::connect(site.logic, &CGlobalLogic::openPlaybackRsp, m_grid.get(), &CDisplayWidget::onOpenVideo);
        } else {
            QObject::connect(site.logic, &CGlobalLogic::showVideoRsp, m_grid.get(), &CDisplayWidget::onOpenVideo);
            QObject::connect(site.logic, &CGlobalLogic::closeVideoRsp, m_grid.get(), &CDisplayWidget::onCloseVideo);
        }
        m_grid->show();
        if (!QTest::qWaitForWindowExposed(m_grid.get(), kWaitMs))
            return false;
        if (playback)
            m_grid->onOpenVideo(256, VideoWndKey::make(m_devices.recorder, 0));
        else if (site.logic->startRealPlay(m_devices.recorder, 0, 0, 1) <= 0)
            return false;
        if (!QTest::qWaitFor([this] { return window()->IsPlaying(); }, kWaitMs))
            return false;
        window()->OnActive(true, true);
        return QTest::qWaitFor([this] { return control() && control()->isVisible(); }, kWaitMs);
    }
    void act() override
    {
        if (m_control != PlaybackMenuSnapshot && m_control != LiveMenuRecord) {
            clickOn(control());
            return;
        }
        pickFromWindowMenu(window(),
                           m_control == LiveMenuRecord ? QStringLiteral("Local Recrod") : QStringLiteral("Snapshot"));
    }
    QStringList state() const override
    {
        CGlobalLogic* logic = CGlobalLogic::Instance();
        QStringList out{onOff(window()->IsPlaying()), QString::number(m_ptz->count())};
        if (control())
            out << buttonState(control());
        if (m_control == LiveRecord || m_control == LiveMenuRecord)
            out << onOff(logic->isRecording(0));
        return out;
    }

private:
    CVideoWidget* window() const { return m_grid->videoWnd()->GetVideoWidget(m_grid->videoWnd()->GetHWND(0)); }
    QAbstractButton* control() const
    {
        if (auto* playback = qobject_cast<CPlayBackViewWidget*>(window()))
            return playback->snapshotButton();
        auto* live = qobject_cast<CMonitorWidget*>(window());
        if (!live)
            return nullptr;
        return m_control == LivePtz ? live->ptzButton() : live->recordButton();
    }

    Devices m_devices;
    Control m_control;
    std::unique_ptr<CDisplayWidget> m_grid;
    std::unique_ptr<QSignalSpy> m_ptz;
};

// A map with a camera of the recorder's channel 0, its live window opened by the administrator: the
// window's maximise button shows the camera again, in the main stream.
class MapMaximiseScene : public Scene
{
public:
    explicit MapMaximiseScene(const Devices& devices) : m_devices(devices) {}
    bool open(ClientSite&) override
    {
        m_key = QStringLiteral("%1_0").arg(m_devices.recorder);
        const QByteArray content = "<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"%MAPS%/Lobby.png\">"
                                   "<Camera id=\"" + m_key.toLatin1() + "\" type=\"1\" direction=\"0\" pos=\"100:120\" />"
                                   "</Map></Maps><NextMap id=\"2\" /></MapInfo>";
        if (!m_map.open(content, {QStringLiteral("Lobby.png")}))
            return false;
        m_map.view->show();
        CMapLabelItem* camera = m_map.point(QStringLiteral("1"), m_key);
        if (!QTest::qWaitForWindowExposed(m_map.view, kWaitMs) || !camera)
            return false;
        doubleClickAt(m_map.view->viewport(), m_map.view->mapFromScene(camera->sceneBoundingRect().center()));
        return QTest::qWaitFor([this] { return frame() && frame()->isVisible() && frame()->windowStatusDisapley(); }, kWaitMs);
    }
    void act() override { clickOn(frame()->titleBar()->maxButton()); }
    QStringList state() const override
    {
        CMapPreviewFrame* shown = frame();
        const QRect r = shown->geometry();
        return {onOff(shown->isVisible()), onOff(shown->windowStatusDisapley()),
                QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()),
                buttonState(shown->titleBar()->maxButton())};
    }

private:
    CMapPreviewFrame* frame() const { return m_map.view->findPreviewWnd(m_key); }

    Devices m_devices;
    QString m_key;
    MapFixture m_map;
};

// --- Stops -----------------------------------------------------------------------------------------

// A live view as a session shows it, its device tree beside the windows.
class LiveViewStop : public StopScene
{
public:
    explicit LiveViewStop(const Devices& devices) : m_devices(devices) {}
    ~LiveViewStop() override { closePage(); }

protected:
    bool showPage()
    {
        closePage();
        m_page.reset(new CRealPlayWidget(nullptr, 0));
        m_page->resize(1280, 800);
        m_page->show();
        return QTest::qWaitForWindowExposed(m_page.get(), kWaitMs);
    }
    void closePage()
    {
        if (!m_page)
            return;
        m_page->displayWidget()->closeAllVideo();
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
        m_page.reset();
    }
    CMonitorWidget* window(int nIndex) const
    {
        CVideoWnd* grid = m_page->displayWidget()->videoWnd();
        return qobject_cast<CMonitorWidget*>(grid->GetVideoWidget(grid->GetHWND(nIndex)));
    }
    // A channel of the recorder, double-clicked in the page's device tree where the screen shows it.
    bool doubleClickChannel(int nChannel)
    {
        CDeviceTreeView* view = m_page->deviceTree()->deviceTree()->treeView();
        view->expandAll();
        QAbstractItemModel* model = view->model();
        QModelIndex row;
        for (int g = 0; g < model->rowCount() && !row.isValid(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int d = 0; d < model->rowCount(group); ++d) {
                const QModelIndex device = model->index(d, 0, group);
                if (device.data(CModelManager::Role_ID).toLongLong() == m_devices.recorder)
                    row = model->index(nChannel, 0, device);
            }
        }
        if (!row.isValid())
            return false;
        view->scrollTo(row);
        QCoreApplication::processEvents();
        const QRect rect = view->visualRect(row);
        return doubleClickAt(view->viewport(), QPoint(rect.left() + 30, rect.center().y())) != nullptr;
    }

    Devices m_devices;
    std::unique_ptr<CRealPlayWidget> m_page;
};

// The record plan that the library keeps for the live view's first window: the administrator
// presses the window's record button while it shows the recorder's channel 0 and closes the video;
// in a later session's live view the channel double-clicked into that window records at once. The
// stop is the window's record button or "Local Recrod" of its menu.
class RecordStop : public LiveViewStop
{
public:
    RecordStop(const Devices& devices, bool bMenu) : LiveViewStop(devices), m_bMenu(bMenu) {}
    ~RecordStop() override
    {
        closePage();
        CGlobalLogic::Instance()->stopRecordByWnd(0);
        if (m_bSettingsKept)
            Tavu_Client_SetRecordSettings(&m_settings);
    }
    bool open(ClientSite& site) override
    {
        // A record disk is set: the press asks nothing.
        if (Tavu_Client_GetRecordSettings(&m_settings) != 1)
            return false;
        m_bSettingsKept = true;
        RecordSettings settings = m_settings;
        settings.lstRecordPath.clear();
        settings.lstRecordPath.push_back(QDir::cleanPath(site.dir.path() + QStringLiteral("/records")).toStdString());
        if (Tavu_Client_SetRecordSettings(&settings) != 1 || !showPage() || !playInFirstWindow())
            return false;
        clickOn(window(0)->recordButton());
        if (!QTest::qWaitFor([this] { return running() && window(0)->recordButton()->isChecked(); }, kWaitMs))
            return false;
        clickOn(window(0)->closeButton());
        return QTest::qWaitFor([this] { return !window(0)->IsPlaying() && !running(); }, kWaitMs);
    }
    bool resume(ClientSite&) override
    {
        return showPage() && playInFirstWindow()
            && QTest::qWaitFor([this] { return running() && window(0)->recordButton()->isChecked(); }, kWaitMs);
    }
    bool running() const override { return CGlobalLogic::Instance()->isRecording(0); }
    void act() override
    {
        if (m_bMenu)
            pickFromWindowMenu(window(0), QStringLiteral("Local Recrod"));
        else
            clickOn(window(0)->recordButton());
    }
    QStringList state() const override
    {
        RecordPlanUnit plan;
        Tavu_Client_GetRecordPlan(0, &plan);
        return {onOff(window(0)->IsPlaying()), buttonState(window(0)->recordButton()),
                onOff(CGlobalLogic::Instance()->isRecording(0)),
                QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&plan), int(sizeof plan)).toHex())};
    }

private:
    bool playInFirstWindow()
    {
        return doubleClickChannel(0)
            && QTest::qWaitFor([this] { return window(0)->IsPlaying() && window(0)->recordButton()->isVisible(); },
                               kWaitMs);
    }

    bool m_bMenu;
    bool m_bSettingsKept = false;
    RecordSettings m_settings;
};

// Talk with the recorder's channel 0, asked for through the live view's device tree by the
// administrator; the same channel asked for again ends it. No entry of the tree's menu offers talk,
// so the tree's operation is asked for as the menu would.
class TalkStop : public LiveViewStop
{
public:
    using LiveViewStop::LiveViewStop;
    ~TalkStop() override
    {
        CGlobalData* data = CGlobalData::Instance();
        if (data->GetTalkingDeviceID() != -1) {
            CGlobalLogic::Instance()->stopTalk(data->GetTalkingDeviceID(), data->GetTalkingDeviceChn());
            if (DEVICE_INFO* device = data->GetDevice(data->GetTalkingDeviceID()))
                device->bTalking = false;
            data->SetTalkingDeviceID(-1);
            data->SetTalkingDeviceChn(-1);
        }
    }
    bool open(ClientSite&) override
    {
        if (!showPage())
            return false;
        talk();
        return running();
    }
    bool running() const override
    {
        return CGlobalData::Instance()->GetTalkingDeviceID() == int(m_devices.recorder);
    }
    void act() override { talk(); }
    QStringList state() const override
    {
        CGlobalData* data = CGlobalData::Instance();
        const DEVICE_INFO* device = data->GetDevice(m_devices.recorder);
        return {QString::number(data->GetTalkingDeviceID()), QString::number(data->GetTalkingDeviceChn()),
                onOff(device && device->bTalking)};
    }

private:
    void talk()
    {
        m_page->deviceTree()->deviceTree()->onDeviceOperation(CDeviceTree::Op_TalkChannel, m_devices.recorder, 0,
                                                             Triggered_ContextMenu);
    }
};

// The decoder output box: "Preview" of a window's menu, chosen by the administrator, shows the
// decoder's channel there; "Close Window" of the same menu ends it.
class DecoderStop : public StopScene
{
public:
    explicit DecoderStop(const Devices& devices) : m_devices(devices) {}
    ~DecoderStop() override
    {
        CSeams::restore(&CSeams::runMenu);
        m_box.reset();
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
    }
    bool open(ClientSite&) override
    {
        m_box.reset(new CDecoderDisplayBox(nullptr));
        m_box->setAttribute(Qt::WA_DeleteOnClose, false);
        m_box->resize(800, 600);
        m_box->show();
        CSeams::get().runMenu = [this](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == m_entry)
                    return a;
            return nullptr;
        };
        long id = m_devices.decoder;
        if (!QTest::qWaitForWindowExposed(m_box.get(), kWaitMs) || !m_box->setDecoder(id))
            return false;
        m_entry = QStringLiteral("Preview");
        clickOn(area(), Qt::RightButton);
        return QTest::qWaitFor([this] { return running(); }, kWaitMs);
    }
    bool running() const override
    {
        int status = 0;
        return CGlobalLogic::Instance()->getPlayStatus(kWindow, &status) == 1 && status == 1;
    }
    void act() override
    {
        m_entry = QStringLiteral("Close Window");
        clickOn(area(), Qt::RightButton);
    }
    QStringList state() const override
    {
        int status = -1;
        CGlobalLogic::Instance()->getPlayStatus(kWindow, &status);
        return {m_box->windowText(2), QString::number(status),
                QString::number(m_box->videoView()->GetWndCount(0))};
    }

private:
    static constexpr int kWindow = CDecoderDisplayBox::kFirstPlayWindow + 2;
    QWidget* area() const { return static_cast<QWidget*>(m_box->videoView()->GetHWND(2))->parentWidget(); }

    Devices m_devices;
    QString m_entry;
    std::unique_ptr<CDecoderDisplayBox> m_box;
};

struct StopRow {
    const char* name;
    tagTavu_UserRight lacking;
    std::function<StopScene*(const Devices&)> make;
};

const std::vector<StopRow>& stopRows()
{
    static const std::vector<StopRow> table = {
        {"live window: record button, recording of the kept plan", Tavu_Right_Record,
         [](const Devices& d) { return new RecordStop(d, false); }},
        {"live window: Local Recrod of the menu, recording of the kept plan", Tavu_Right_Record,
         [](const Devices& d) { return new RecordStop(d, true); }},
        {"live view: talk ended from the device tree", Tavu_Right_PTZ,
         [](const Devices& d) { return new TalkStop(d); }},
        {"decoder: Close Window of the menu", Tavu_Right_Monitor,
         [](const Devices& d) { return new DecoderStop(d); }},
    };
    return table;
}

struct Row {
    const char* name;
    tagTavu_UserRight lacking;
    std::function<Scene*(const Devices&)> make;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {"decoder: drop a channel", Tavu_Right_DeviceConfig,
         [](const Devices& d) { return new DecoderScene(d, DecoderScene::Drop); }},
        {"decoder: SyncWndMode", Tavu_Right_DeviceConfig,
         [](const Devices& d) { return new DecoderScene(d, DecoderScene::Sync); }},
        {"decoder: Preview of the menu", Tavu_Right_Monitor,
         [](const Devices& d) { return new DecoderScene(d, DecoderScene::Preview); }},
        {"playback window: snapshot button", Tavu_Right_Monitor,
         [](const Devices& d) { return new GridScene(d, GridScene::PlaybackSnapshot); }},
        {"playback window: Snapshot of the menu", Tavu_Right_Monitor,
         [](const Devices& d) { return new GridScene(d, GridScene::PlaybackMenuSnapshot); }},
        {"live window: record button", Tavu_Right_Record,
         [](const Devices& d) { return new GridScene(d, GridScene::LiveRecord); }},
        {"live window: Local Recrod of the menu", Tavu_Right_Record,
         [](const Devices& d) { return new GridScene(d, GridScene::LiveMenuRecord); }},
        {"live window: PTZ button", Tavu_Right_PTZ,
         [](const Devices& d) { return new GridScene(d, GridScene::LivePtz); }},
        {"map: camera window maximised", Tavu_Right_Monitor,
         [](const Devices& d) { return new MapMaximiseScene(d); }},
    };
    return table;
}

} // namespace RefusedVideo

class TestRefusedVideoActions : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    RefusedVideo::Devices m_devices;

private slots:
    void initTestCase()
    {
        const QString site =
            QDir::temp().filePath(QStringLiteral("kesto-refused-site-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(site);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RefusedVideo::kSite);
        file.close();
        QVERIFY(m_site.start(true, site));
        QFile::remove(site);
        TavuTest_SetFrameRate(5);
        m_devices.decoder = m_site.addDevice("192.168.1.30", "Wall Decoder", 4, Tavu_DevType_Decoder);
        m_devices.recorder = m_site.addDevice("192.168.1.11", "Yard HVR", 4, Tavu_DevType_HVR, 0, "Yard#1");
        QVERIFY(m_devices.decoder > 0 && m_devices.recorder > 0);
    }

    void cleanupTestCase()
    {
        m_site.stop();
        TavuTest_SetFrameRate(25);
    }

    void refused_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < RefusedVideo::rows().size(); ++i)
            QTest::newRow(RefusedVideo::rows()[i].name) << int(i);
    }

    void refused()
    {
        QFETCH(int, index);
        const RefusedVideo::Row& row = RefusedVideo::rows()[size_t(index)];
        std::unique_ptr<RefusalScene> scene(row.make(m_devices));
        checkRefused(m_site, row.lacking, scene.get());
    }

    void stopped_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < RefusedVideo::stopRows().size(); ++i)
            QTest::newRow(RefusedVideo::stopRows()[i].name) << int(i);
    }

    void stopped()
    {
        QFETCH(int, index);
        const RefusedVideo::StopRow& row = RefusedVideo::stopRows()[size_t(index)];
        const RefusedVideo::Devices devices = m_devices;
        checkStopped(m_site, row.lacking, [&row, devices] { return row.make(devices); });
    }

    // The live window records by its kept plan and no record disk is set: the record press, a stop
    // when it is made, opens the disk question, and while the question is open the recording ends by
    // itself (the stream drops and the answer comes before it is back, or the device goes offline
    // and the library closes the window). Answered, the press toggles what the library then says,
    // a start: the administrator's start is sent, a user without the record right is told once and
    // nothing is sent.
    void recordEndsUnderDiskQuestion_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("lacking");
        QTest::newRow("stream dropped, administrator") << false << false;
        QTest::newRow("stream dropped, user without the right") << false << true;
        QTest::newRow("device offline, administrator") << true << false;
        QTest::newRow("device offline, user without the right") << true << true;
    }

    void recordEndsUnderDiskQuestion()
    {
        QFETCH(bool, offline);
        QFETCH(bool, lacking);
        const long recorder = m_devices.recorder;
        QCOMPARE(m_site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
        // A device taken offline stays away until the test brings it back.
        TavuTest_SetReconnectDelay(3600 * 1000);
        RefusedVideo::RecordStop scene(m_devices, false);
        bool away = false; // the device taken offline and not yet back
        const auto restore = qScopeGuard([&away, recorder] {
            CSeams::restore(&CSeams::ask);
            if (away)
                TavuTest_SetDeviceOnline(recorder, true);
            TavuTest_SetReconnectDelay(0);
            settle();
        });
        QVERIFY(scene.open(m_site));
        settle();
        if (lacking)
            QVERIFY(loginLacking(m_site.logic, Tavu_Right_Record));
        QVERIFY(scene.resume(m_site));
        RecordSettings settings;
        QCOMPARE(Tavu_Client_GetRecordSettings(&settings), 1);
        settings.lstRecordPath.clear();
        QCOMPARE(Tavu_Client_SetRecordSettings(&settings), 1);

        QStringList asked;
        bool ended = false;
        CSeams::get().ask = [&asked, &ended, &away, offline, recorder](const CQuestion& question) {
            asked << question.strText;
            if (offline) {
                // The box's own loop runs while the library closes the window.
                away = true;
                TavuTest_SetDeviceOnline(recorder, false);
                ended = QTest::qWaitFor([] { return !CGlobalLogic::Instance()->isRecording(0); }, kWaitMs);
            } else {
                TavuTest_DropStream(recorder, 0);
                ended = !CGlobalLogic::Instance()->isRecording(0);
            }
            return 1; // "No"
        };
        QStringList toasts;
        QStringList recordCalls;
        {
            RefusalProbe probe;
            scene.act();
            settle();
            toasts = probe.toasts();
            recordCalls = probe.sent().filter(QStringLiteral("Record"));
        }
        QCOMPARE(asked, QStringList{QStringLiteral("No disk has been set yet, go to set?")});
        QVERIFY2(ended, "the recording still ran when the question was answered");
        QCOMPARE(toasts, lacking ? QStringList{QStringLiteral("No Power!")} : QStringList());
        QCOMPARE(recordCalls.size(), lacking ? 0 : 1);
        if (!lacking)
            QVERIFY2(recordCalls.first().startsWith(QStringLiteral("Tavu_Client_SetRecordPlan(")),
                     qPrintable(recordCalls.first()));
        // The window's kept plan stays on either way: the refused start leaves it, the administrator's
        // sets it again.
        RecordPlanUnit plan;
        QCOMPARE(Tavu_Client_GetRecordPlan(0, &plan), 1);
        QCOMPARE(int(plan.bRecord), 1);
        if (offline) {
            // With the device away the window is idle, its record button unchecked, nothing records.
            const QStringList state = scene.state();
            QCOMPARE(state.at(0), QStringLiteral("off"));
            QVERIFY2(state.at(1).endsWith(QStringLiteral(" off")), qPrintable(state.at(1)));
            QCOMPARE(state.at(2), QStringLiteral("off"));
            // The device back, the window plays again and records by its plan.
            TavuTest_SetDeviceOnline(recorder, true);
            away = false;
            QVERIFY(QTest::qWaitFor([] { return CGlobalLogic::Instance()->isRecording(0); }, kWaitMs));
        }
        QCOMPARE(m_site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
    }
};

KESTO_TEST(TestRefusedVideoActions)
#include "tst_refusedvideoactions.moc"
