#include "testregistry.h"
#include "clientsite.h"
#include "itemdragbytes.h"
#include "operatorinput.h"
#include "picturebytes.h"

#include "core/cconfigsecrets.h"
#include "VideoWnd/cvideownd.h"
#include "VideoWnd/cvtoolbtnpanel.h"
#include "decoder/cdeccofingpanel.h"
#include "decoder/cdecoderdisplaybox.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/qtvwallscene.h"
#include "models/cmyfiltertreeview.h"
#include "shell/cfuncwidgetmanager.h"

#include <QCheckBox>
#include <QGLWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QDataStream>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

using Roles = QMap<int, QVariant>;
using All = tagTavu_NetDecorderConfigAll_V3;
using Block = tagTavu_DigitalChannelBlock;
using SourceEntry = tagTavu_NetDecorderConfigV3;

// Decoders of several sizes beside the sources a binding takes.
const char* const kSite = R"({"devices": [
  {"name": "Wall Decoder", "ip": "192.168.1.30", "type": 3, "channels": 4, "extChannels": 12},
  {"name": "Ten Decoder", "ip": "192.168.1.31", "type": 3, "channels": 0, "extChannels": 10},
  {"name": "Six Decoder", "ip": "192.168.1.32", "type": 3, "channels": 0, "extChannels": 6},
  {"name": "Yard HVR", "ip": "192.168.1.11", "type": 4, "channels": 4, "extChannels": 4, "password": "Yard#1"},
  {"name": "Gate Camera", "ip": "192.168.1.21", "type": 2, "channels": 1, "password": "cam"},
  {"name": "Lost Camera", "ip": "192.168.1.41", "type": 2, "channels": 1, "unreachable": true}
]})";

QMimeData* dragData(const QList<Roles>& records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const Roles& roles : records)
        stream << 0 << 0 << roles;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
    return data;
}

Roles channelRow(long id, int channel)
{
    return {{Qt::UserRole + 3, channel}, {Qt::UserRole + 4, 2}, {Qt::UserRole + 6, qlonglong(id)}};
}

Roles deviceRow(long id, int devType)
{
    return {{Qt::UserRole + 3, qlonglong(id)}, {Qt::UserRole + 4, 1}, {Qt::UserRole + 7, devType}};
}

SourceEntry entryOf(const char* user, const char* password, const char* ip, int port, int channel, int kind)
{
    SourceEntry e;
    std::memset(&e, 0, sizeof e);
    e.bEnable = 1;
    std::strcpy(e.szUserName, user);
    std::strcpy(e.szPassword, password);
    std::strcpy(e.szDevIP, ip);
    e.nPort = port;
    e.nRemoteChannel = channel;
    std::strcpy(e.szConfigName, "Auto");
    e.nDevType = kind;
    return e;
}

} // namespace

// The decoder output box on the simulated site: window texts from the decoder's digital channel
// configuration, the splits sent to the decoder, bindings with their exact bytes and their
// refusals, live video of a decoder channel, and how the decoder page keeps one box.
class TstDecoderDisplayBox : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_wall = 0, m_ten = 0, m_six = 0, m_hvr = 0, m_ipc = 0, m_lost = 0;
    std::unique_ptr<CDecoderDisplayBox> m_box;

    QByteArray config(long id)
    {
        QByteArray data(int(sizeof(All)), '\0');
        if (m_site.logic->getDeviceConfig_By_Sync(id, -1, Tavu_Cfg_DigitalChannels, data.data(), data.size(), -1) <= 0)
            return QByteArray();
        return data;
    }
    void storeConfig(long id, QByteArray data)
    {
        QVERIFY(m_site.logic->saveDeviceConfig_By_Sync(id, -1, Tavu_Cfg_DigitalChannels, data.data(), data.size()) > 0);
    }
    static All* all(QByteArray& data) { return reinterpret_cast<All*>(data.data()); }

    // The wall decoder's digital channels 0 to 3: bound to 10.1.2.3 channel 5, not configured,
    // multi-connection, switched off; the others switched off too.
    void storeChannelStates()
    {
        QByteArray data = config(m_wall);
        QVERIFY(!data.isEmpty());
        for (int j = 0; j < 12; ++j)
            std::memset(&all(data)->stChannel[j], 0, sizeof(Block));
        all(data)->stChannel[0].bEnable = 1;
        all(data)->stChannel[0].nConnected = 1;
        std::strcpy(all(data)->stChannel[0].stConfig[0].szDevIP, "10.1.2.3");
        all(data)->stChannel[0].stConfig[0].nRemoteChannel = 4;
        all(data)->stChannel[1].bEnable = 1;
        all(data)->stChannel[2].bEnable = 1;
        all(data)->stChannel[2].nLinkMode = 1;
        all(data)->stChannel[2].nConnected = 2;
        storeConfig(m_wall, data);
    }

    CDecoderDisplayBox* box(long id)
    {
        if (!m_box) {
            m_box.reset(new CDecoderDisplayBox(nullptr));
            m_box->setAttribute(Qt::WA_DeleteOnClose, false);
            m_box->resize(800, 600);
            m_box->show();
        }
        return m_box->setDecoder(id) ? m_box.get() : nullptr;
    }

    // A window's render area as the screen shows it.
    static QImage shownWindow(CDecoderDisplayBox* b, int index)
    {
        const QWidget* area = static_cast<QWidget*>(b->videoView()->GetHWND(index))->parentWidget();
        const QPoint origin = area->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), area->width(), area->height())
            .toImage();
    }

    // The light pixels of a window's render area as the screen shows it.
    static int lightPixels(CDecoderDisplayBox* b, int index)
    {
        const QImage shown = shownWindow(b, index);
        int light = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                light += qGray(shown.pixel(x, y)) > 200;
        return light;
    }

    // The render area of a window: what the screen shows of it, frame or text.
    static QWidget* areaOf(CDecoderDisplayBox* b, int window)
    {
        return static_cast<QWidget*>(b->videoView()->GetHWND(window))->parentWidget();
    }

    // Drops the rows at the middle of a window as the operator's drag does: on the widget shown there.
    void drop(CDecoderDisplayBox* b, int window, const QList<Roles>& records)
    {
        std::unique_ptr<QMimeData> data(dragData(records));
        QWidget* target = nullptr;
        dropOn(areaOf(b, window), data.get(), &target);
        QVERIFY(target);
        QVERIFY(target->isVisible());
    }

private slots:
    void initTestCase()
    {
        const QString site = QDir::temp().filePath(QStringLiteral("kesto-decoder-site-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(site);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSite);
        file.close();
        QVERIFY(m_site.start(true, site));
        m_wall = m_site.addDevice("192.168.1.30", "Wall Decoder", 4, Tavu_DevType_Decoder);
        m_ten = m_site.addDevice("192.168.1.31", "Ten Decoder", 0, Tavu_DevType_Decoder);
        m_six = m_site.addDevice("192.168.1.32", "Six Decoder", 0, Tavu_DevType_Decoder);
        m_hvr = m_site.addDevice("192.168.1.11", "Yard HVR", 4, Tavu_DevType_HVR, 0, "Yard#1");
        m_ipc = m_site.addDevice("192.168.1.21", "Gate Camera", 1, Tavu_DevType_IPC, 0, "cam");
        QVERIFY(m_wall > 0 && m_ten > 0 && m_six > 0 && m_hvr > 0 && m_ipc > 0);
        m_lost = m_site.logic->addDevice(0, 0, "192.168.1.41", 34567, QString(), "admin", QString(), "Lost Camera", 0,
                                         1, Tavu_DevType_IPC, 0);
        QVERIFY(m_lost > 0);
        QFile::remove(site);
    }

    void cleanupTestCase()
    {
        m_box.reset();
        m_site.stop();
    }

    void cleanup()
    {
        clearToast();
        CSeams::restore(&CSeams::runMenu);
        TavuTest_RecordCalls(false);
        TavuTest_SetEndByCallbackOnly(false);
        if (m_box)
            m_box->syncCheckBox()->setChecked(false);
    }

    void builtBox()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        QVERIFY(b->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(b->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(b->syncCheckBox()->text(), QStringLiteral("SyncWndMode"));
        QVERIFY(!b->syncCheckBox()->isChecked());
        QCOMPARE(b->videoView()->GetLimit(), 64);
        QCOMPARE(b->splitPanel()->objectName(), QStringLiteral("VToolBtnPanel"));
    }

    void channelTexts_data()
    {
        QTest::addColumn<int>("enable");
        QTest::addColumn<int>("linkMode");
        QTest::addColumn<int>("connected");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("text");
        // Entry k (from 0) of the record feeds remote channel k, shown as k + 1: the text names the
        // entry read.
        QTest::newRow("bound") << 1 << 0 << 2 << QByteArray("10.0.0.5") << "10.0.0.5:2";
        QTest::newRow("first entry") << 1 << 0 << 1 << QByteArray("10.0.0.5") << "10.0.0.5:1";
        QTest::newRow("last entry") << 1 << 0 << 32 << QByteArray("10.0.0.5") << "10.0.0.5:32";
        QTest::newRow("no entry") << 1 << 0 << 0 << QByteArray("10.0.0.5") << "Not Configured";
        QTest::newRow("entry without address") << 1 << 0 << 2 << QByteArray() << "Not Configured";
        QTest::newRow("entry number past 32") << 1 << 0 << 33 << QByteArray("10.0.0.5") << "Not Configured";
        QTest::newRow("multi-connection") << 1 << 1 << 1 << QByteArray("10.0.0.5") << "Multi-connection";
        // Every connection type but 0 is a multi-connection.
        QTest::newRow("connection type 2") << 1 << 2 << 1 << QByteArray("10.0.0.5") << "Multi-connection";
        QTest::newRow("negative connection type") << 1 << -1 << 1 << QByteArray("10.0.0.5") << "Multi-connection";
        QTest::newRow("multi without entry") << 1 << 1 << 0 << QByteArray("10.0.0.5") << "UnEnable";
        QTest::newRow("switched off") << 0 << 0 << 2 << QByteArray("10.0.0.5") << "UnEnable";
        QTest::newRow("only bit 0 enables") << 2 << 0 << 2 << QByteArray("10.0.0.5") << "UnEnable";
    }

    void channelTexts()
    {
        QFETCH(int, enable);
        QFETCH(int, linkMode);
        QFETCH(int, connected);
        QFETCH(QByteArray, address);
        QFETCH(QString, text);
        std::unique_ptr<Block> block(new Block);
        std::memset(block.get(), 0, sizeof(Block));
        block->bEnable = static_cast<unsigned char>(enable);
        block->nLinkMode = linkMode;
        block->nConnected = connected;
        for (int k = 0; k < CDecoderDisplayBox::kEntries; ++k) {
            std::strcpy(block->stConfig[k].szDevIP, address.constData());
            block->stConfig[k].nRemoteChannel = k;
        }
        QCOMPARE(CDecoderDisplayBox::channelText(*block), text);
    }

    // A decoder of 4 analog and 12 digital channels: 16 windows, analog first, then the digital
    // channels' states as the decoder has them.
    void windowTexts()
    {
        storeChannelStates();
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        QCOMPARE(b->split(), 16);
        QCOMPARE(b->videoView()->GetShowWndNum(), 16);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(b->windowText(i), QStringLiteral("Analog Channel"));
        QCOMPARE(b->windowText(4), QStringLiteral("10.1.2.3:5"));
        QCOMPARE(b->windowText(5), QStringLiteral("Not Configured"));
        QCOMPARE(b->windowText(6), QStringLiteral("Multi-connection"));
        QCOMPARE(b->windowText(7), QStringLiteral("UnEnable"));
        // The buffer with the sources' passwords is cleared once read.
        QCOMPARE(QByteArray(b->configBuffer(), CDecoderDisplayBox::kConfigSize).count('\0'),
                 CDecoderDisplayBox::kConfigSize);
    }

    // The text of a window is painted where the operator sees it: on an idle window it stands in
    // white over the window, not under the window's video frame. Without a text the idle frame
    // shows again, with nothing light in it.
    void windowTextIsPainted()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        QVERIFY(QTest::qWaitForWindowExposed(b, kWaitMs));
        for (int index : {0, 4, 5}) {
            QVERIFY(!b->windowText(index).isEmpty());
            QTRY_VERIFY2_WITH_TIMEOUT(lightPixels(b, index) > 30, qPrintable(b->windowText(index)), 5000);
        }
        void* window = b->videoView()->GetHWND(5);
        b->videoView()->SetMessage(window, QString());
        QTRY_COMPARE_WITH_TIMEOUT(lightPixels(b, 5), 0, 5000);
        b->videoView()->SetMessage(window, b->windowText(5));
        QTRY_VERIFY_WITH_TIMEOUT(lightPixels(b, 5) > 30, 5000);

        // A binding made by a drop shows its own text in place of the one before.
        const QImage before = shownWindow(b, 4);
        drop(b, 4, {channelRow(m_hvr, 2)});
        QCOMPARE(toast(), QString());
        QCOMPARE(b->windowText(4), QStringLiteral("192.168.1.11:3"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow(b, 4) != before, 5000);
        QVERIFY(lightPixels(b, 4) > 30);
    }

    // Every digital channel's window takes a camera dropped on it, whatever it shows: its text (the
    // frame is hidden then, and the area around it takes the drop) or the decoder's video.
    void dropOnEveryWindow_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("shown"); // the window's text before the drop; empty: it plays
        QTest::newRow("address") << 4 << "10.1.2.3:5";
        QTest::newRow("Not Configured") << 5 << "Not Configured";
        QTest::newRow("Multi-connection") << 6 << "Multi-connection";
        QTest::newRow("UnEnable") << 7 << "UnEnable";
        QTest::newRow("last window") << 15 << "UnEnable";
        QTest::newRow("playing") << 8 << "";
    }

    void dropOnEveryWindow()
    {
        QFETCH(int, window);
        QFETCH(QString, shown);
        storeChannelStates();
        if (shown.isEmpty()) {
            // The decoder's channel plays once it shows a camera that answers: the gate camera.
            QByteArray data = config(m_wall);
            Block& block = all(data)->stChannel[window - 4];
            block.bEnable = 1;
            block.nConnected = 1;
            block.stConfig[0] = entryOf("admin", "cam", "192.168.1.21", 34567, 0, 0);
            storeConfig(m_wall, data);
        }
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        QVERIFY(QTest::qWaitForWindowExposed(b, kWaitMs));
        auto* frame = static_cast<QWidget*>(b->videoView()->GetHWND(window));
        const int playWindow = CDecoderDisplayBox::kFirstPlayWindow + window;
        if (shown.isEmpty()) {
            QVERIFY(m_site.logic->startRealPlay(m_wall, window, playWindow, 0) >= 0);
            QTRY_VERIFY_WITH_TIMEOUT(frame->isVisible(), 5000);
        } else {
            QCOMPARE(b->windowText(window), shown);
            QVERIFY(frame->isHidden());
        }

        std::unique_ptr<QMimeData> drag(dragData({channelRow(m_hvr, 1)}));
        QWidget* target = nullptr;
        QVERIFY(dropOn(areaOf(b, window), drag.get(), &target));
        QCOMPARE(target, shown.isEmpty() ? frame : areaOf(b, window));
        QCOMPARE(toast(), QString());
        QCOMPARE(b->windowText(window), QStringLiteral("192.168.1.11:2"));
        QByteArray after = config(m_wall);
        const Block& block = all(after)->stChannel[window - 4];
        QCOMPARE(QByteArray(block.stConfig[0].szDevIP), QByteArray("192.168.1.11"));
        QCOMPARE(block.stConfig[0].nRemoteChannel, 1);
        m_site.logic->stopRealPlayByWnd(playWindow, 0);
    }

    void splitForChannels_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("split");
        const int table[][2] = {{0, 1},  {1, 1},  {2, 4},  {4, 4},   {5, 6},   {6, 6},   {7, 8},  {8, 8},
                                {9, 9},  {10, 16}, {16, 16}, {17, 25}, {25, 25}, {26, 36}, {36, 36}, {37, 64},
                                {64, 64}};
        for (const auto& row : table)
            QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
    }

    void splitForChannels()
    {
        QFETCH(int, channels);
        QFETCH(int, split);
        QCOMPARE(CDecoderDisplayBox::splitFor(channels), split);
    }

    // The split buttons on a decoder, and what reaches the decoder when "SyncWndMode" is ticked: the
    // window count of the split (6 as 8).
    void splitChoices_data()
    {
        QTest::addColumn<int>("decoder"); // 0 wall (16), 1 ten (10), 2 six (6)
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("sent");    // -1: nothing sent
        QTest::newRow("1 always") << 2 << 1 << 1 << 1;
        QTest::newRow("4 on six") << 2 << 4 << 4 << 4;
        QTest::newRow("6 on six is sent as 8") << 2 << 6 << 6 << 8;
        QTest::newRow("8 refused on six") << 2 << 8 << 6 << -1;
        QTest::newRow("9 on ten") << 1 << 9 << 9 << 9;
        QTest::newRow("16 on ten") << 1 << 16 << 16 << 16;
        QTest::newRow("25 refused on sixteen") << 0 << 25 << 16 << -1;
        QTest::newRow("64 refused on sixteen") << 0 << 64 << 16 << -1;
        QTest::newRow("unknown count is sent as 4") << 0 << 3 << 3 << 4;
    }

    void splitChoices()
    {
        QFETCH(int, decoder);
        QFETCH(int, chosen);
        QFETCH(int, shown);
        QFETCH(int, sent);
        const long id = decoder == 0 ? m_wall : decoder == 1 ? m_ten : m_six;
        CDecoderDisplayBox* b = box(id);
        QVERIFY(b);
        b->syncCheckBox()->setChecked(true);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        emit b->splitPanel()->changeWindowMode(chosen);
        const QStringList calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction");
        QCOMPARE(b->videoView()->GetShowWndNum(), shown);
        if (sent < 0) {
            QVERIFY(calls.isEmpty());
            return;
        }
        QCOMPARE(calls.size(), 1);
        QVERIFY(calls.first().startsWith(QString::number(id) + QStringLiteral(", 0, 13, ")));
        QCOMPARE(b->splitRecord().nWnd, 0);
        QCOMPARE(b->splitRecord().nSplit, sent);
        QCOMPARE(b->split(), chosen);
    }

    void splitRefusedByTheDecoder()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        b->syncCheckBox()->setChecked(true);
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", Tavu_Result_NotSupported);
        emit b->splitPanel()->changeWindowMode(4);
        QCOMPARE(toast(), QStringLiteral("The configuration failed! May the device not support this split."));
        QCOMPARE(b->split(), 4);
        QCOMPARE(b->videoView()->GetShowWndNum(), 16);
        // Unticked, the split is the box's own.
        b->syncCheckBox()->setChecked(false);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        emit b->splitPanel()->changeWindowMode(9);
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").isEmpty());
        QCOMPARE(b->videoView()->GetShowWndNum(), 9);
    }

    // A double click that shows one window alone sends that window with a count of 1; back to all
    // windows sends the split.
    void singleWindowFollows()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        b->syncCheckBox()->setChecked(true);
        b->onShowModeChanged(b->videoView()->GetHWND(5), 2);
        QCOMPARE(b->splitRecord().nWnd, 5);
        QCOMPARE(b->splitRecord().nSplit, 1);
        b->onShowModeChanged(b->videoView()->GetHWND(5), 0);
        QCOMPARE(b->splitRecord().nWnd, 0);
        QCOMPARE(b->splitRecord().nSplit, 16);
    }

    // A channel of a recorder dropped on digital channel 0: the decoder's channel gets exactly one
    // source entry with the recorder's login, address and channel; its connection type stays.
    void bindingBytes()
    {
        QByteArray before = config(m_wall);
        all(before)->stChannel[0].nLinkMode = 1; // multi-connection before the drop
        storeConfig(m_wall, before);
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        drop(b, 4, {channelRow(m_hvr, 2)});
        QCOMPARE(toast(), QString());
        QCOMPARE(b->windowText(4), QStringLiteral("192.168.1.11:3"));

        QByteArray after = config(m_wall);
        QByteArray expected = before;
        Block& block = all(expected)->stChannel[0];
        block.bEnable = 1;
        block.nConnected = 1;
        block.bTimeSync = 1;
        std::memset(block.stConfig, 0, sizeof block.stConfig);
        block.stConfig[0] = entryOf("admin", "Yard#1", "192.168.1.11", 34567, 2, 1);
        QCOMPARE(after.size(), expected.size());
        QVERIFY(after == expected);
        QCOMPARE(QByteArray(b->configBuffer(), CDecoderDisplayBox::kConfigSize).count('\0'),
                 CDecoderDisplayBox::kConfigSize);
        // Shown again, the window tells the channel's multi-connection from the decoder's record.
        QVERIFY(box(m_wall));
        QCOMPARE(m_box->windowText(4), QStringLiteral("Multi-connection"));
    }

    void cameraDeviceBindsItsChannel()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        drop(b, 6, {deviceRow(m_ipc, Tavu_DevType_IPC)});
        QCOMPARE(b->windowText(6), QStringLiteral("192.168.1.21:1"));
        QByteArray after = config(m_wall);
        const SourceEntry expected = entryOf("admin", "cam", "192.168.1.21", 34567, 0, 0);
        QVERIFY(std::memcmp(&all(after)->stChannel[2].stConfig[0], &expected, sizeof expected) == 0);
    }

    // What the operator drags from the page's "Cameras" tree: a channel row of the recorder and the
    // camera's device row, as the tree's model encodes them, bind their sources.
    void dropsFromTheCameraTree()
    {
        auto* page = qobject_cast<CDecCofingPanel*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Decoder));
        QVERIFY(page);
        QAbstractItemModel* model = page->cameraTree()->model();
        const auto deviceRowOf = [model](long id) {
            for (int g = 0; g < model->rowCount(); ++g) {
                const QModelIndex group = model->index(g, 0);
                for (int d = 0; d < model->rowCount(group); ++d)
                    if (model->index(d, 0, group).data(Qt::UserRole + 3).toLongLong() == id)
                        return model->index(d, 0, group);
            }
            return QModelIndex();
        };
        const QModelIndex recorder = deviceRowOf(m_hvr);
        QVERIFY(recorder.isValid());
        QCOMPARE(model->rowCount(recorder), 4); // its analog channels
        const QModelIndex camera = deviceRowOf(m_ipc);
        QVERIFY(camera.isValid());
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        for (const auto& drag : {qMakePair(model->index(2, 0, recorder), 8), qMakePair(camera, 9)}) {
            std::unique_ptr<QMimeData> data(model->mimeData({drag.first}));
            QVERIFY(dropOn(areaOf(b, drag.second), data.get()));
            QCOMPARE(toast(), QString());
        }
        QCOMPARE(b->windowText(8), QStringLiteral("192.168.1.11:3"));
        QCOMPARE(b->windowText(9), QStringLiteral("192.168.1.21:1"));
        QByteArray after = config(m_wall);
        QCOMPARE(all(after)->stChannel[4].stConfig[0].nRemoteChannel, 2);
        QCOMPARE(QByteArray(all(after)->stChannel[5].stConfig[0].szDevIP), QByteArray("192.168.1.21"));
    }

    // A user who may configure devices but not manage them binds a source as the administrator
    // does: the decoder gets the source's password, which the page itself is never given.
    void bindingWithoutTheDeviceManagersRight()
    {
        CGlobalLogic* logic = m_site.logic;
        QVERIFY(logic->addUser("configurer", "secret1", (1 << Tavu_Right_DeviceConfig) | (1 << Tavu_Right_Monitor)) > 0);
        QCOMPARE(logic->userLogin("configurer", "secret1", 0, nullptr), 1);
        settle();
        Tavu_DeviceInfo seen;
        QVERIFY(logic->getDeviceInfo(m_ipc, &seen) > 0);
        QCOMPARE(QByteArray(seen.szPassword), QByteArray());
        clearToast();
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        drop(b, 7, {deviceRow(m_ipc, Tavu_DevType_IPC)});
        QCOMPARE(toast(), QString());
        QCOMPARE(b->windowText(7), QStringLiteral("192.168.1.21:1"));
        QCOMPARE(QByteArray(b->configBuffer(), CDecoderDisplayBox::kConfigSize).count('\0'),
                 CDecoderDisplayBox::kConfigSize);
        // What the bridge remembers of the box's reads, for its saves, goes with the box.
        const int remembered = CConfigSecrets::rememberedRecords();
        QVERIFY(remembered > 0);
        m_box.reset();
        QCOMPARE(CConfigSecrets::rememberedRecords(), remembered - 1);
        QCOMPARE(logic->userLogin("admin", "admin", 0, nullptr), 1);
        settle();
        QByteArray after = config(m_wall);
        const SourceEntry expected = entryOf("admin", "cam", "192.168.1.21", 34567, 0, 0);
        QVERIFY(std::memcmp(&all(after)->stChannel[3].stConfig[0], &expected, sizeof expected) == 0);
    }

    void bindingRefusals_data()
    {
        QTest::addColumn<int>("decoder"); // 0 wall (4 analog, 12 digital), 1 ten (10 digital)
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("source"); // 0 HVR, 1 lost camera, 2 unknown device
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("fail"); // a library call made to fail
        QTest::addColumn<QString>("toast");
        QTest::newRow("analog window") << 0 << 1 << 0 << 0 << QByteArray() << "This channel is an analog channel.";
        // The ten channels of a decoder fill 10 of the 16 windows of its split: the others are shown.
        QTest::newRow("past the channels") << 1 << 12 << 0 << 0 << QByteArray()
                                           << "Set channel failed, check channel is exist.";
        QTest::newRow("last window past the channels") << 1 << 15 << 0 << 0 << QByteArray()
                                                       << "Set channel failed, check channel is exist.";
        QTest::newRow("source offline") << 0 << 5 << 1 << 0 << QByteArray() << "The device is not Online.";
        QTest::newRow("source unknown") << 0 << 5 << 2 << 0 << QByteArray() << "The device is not Online.";
        QTest::newRow("digital channel of the source") << 0 << 5 << 0 << 5 << QByteArray()
                                                       << "Digital channel can not set.";
        QTest::newRow("read fails") << 0 << 5 << 0 << 0 << QByteArray("Tavu_Client_GetDeviceConfig_V2")
                                    << "set channel failed";
        QTest::newRow("save fails") << 0 << 5 << 0 << 0 << QByteArray("Tavu_Client_SetDeviceConfig_V2")
                                    << "set channel failed";
    }

    void bindingRefusals()
    {
        QFETCH(int, decoder);
        QFETCH(int, window);
        QFETCH(int, source);
        QFETCH(int, channel);
        QFETCH(QByteArray, fail);
        QFETCH(QString, toast);
        const long id = decoder == 0 ? m_wall : m_ten;
        CDecoderDisplayBox* b = box(id);
        QVERIFY(b);
        QVERIFY(window < b->videoView()->GetShowWndNum());
        const QString shown = b->windowText(window);
        const QByteArray before = config(id);
        if (!fail.isEmpty())
            TavuTest_FixNextResult(fail.constData(), Tavu_Result_Timeout);
        const long sourceId = source == 0 ? m_hvr : source == 1 ? m_lost : 987654;
        drop(b, window, {channelRow(sourceId, channel)});
        QCOMPARE(KestoTest::toast(), toast);
        QVERIFY(config(id) == before);
        QCOMPARE(b->windowText(window), shown);
    }

    // Every record of a drop binds the same window, each binding replacing the one before, so the
    // record left bound is the last one whose binding passes its checks: it alone is bound, with one
    // read and one save of the decoder's configuration, wherever it stands among the records and
    // whatever else the drag carries. Records of other kinds (device items of a recorder) bind
    // nothing. Records that fail a check after it (an offline or unknown source, a digital channel
    // of the source) leave it bound, and the last one's refusal is what the operator reads last.
    void dropBindsTheLastUsableRecord_data()
    {
        QTest::addColumn<int>("decoder"); // 0 wall (4 analog, 12 digital), 1 ten (10 digital)
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("others");   // records of other kinds first
        QTest::addColumn<int>("channels"); // then channel rows of the recorder, channel i % 4
        QTest::addColumn<int>("trailing"); // then records of other kinds
        QTest::addColumn<bool>("camera");  // then the camera's device row
        QTest::addColumn<QString>("failing"); // and last records that fail a check: what they name
        QTest::addColumn<int>("failures");    // how many (negative: that many first of all instead)
        QTest::addColumn<QString>("bound"); // the window's text after the drop; empty: unchanged
        QTest::addColumn<QString>("toast");
        const QString none;
        const QString offline = QStringLiteral("The device is not Online.");
        const QString digital = QStringLiteral("Digital channel can not set.");
        QTest::newRow("one channel") << 1 << 6 << 0 << 1 << 0 << false << none << 0 << "192.168.1.11:1" << none;
        QTest::newRow("1,000 on the first window") << 1 << 0 << 0 << 1000 << 0 << false << none << 0
                                                   << "192.168.1.11:4" << none;
        QTest::newRow("5,000 on the first window") << 1 << 0 << 0 << 5000 << 0 << false << none << 0
                                                   << "192.168.1.11:4" << none;
        QTest::newRow("5,000 on the last window") << 1 << 9 << 0 << 5000 << 0 << false << none << 0
                                                  << "192.168.1.11:4" << none;
        QTest::newRow("5,000 on the last window after analog ones")
            << 0 << 15 << 0 << 5000 << 0 << false << none << 0 << "192.168.1.11:4" << none;
        QTest::newRow("1,000 on the last window") << 1 << 9 << 0 << 1000 << 0 << false << none << 0
                                                  << "192.168.1.11:4" << none;
        QTest::newRow("5,000 on a middle window") << 0 << 9 << 0 << 5000 << 0 << false << none << 0
                                                  << "192.168.1.11:4" << none;
        QTest::newRow("5,002 on a middle window") << 0 << 9 << 0 << 5002 << 0 << false << none << 0
                                                  << "192.168.1.11:2" << none;
        // Four windows are left from window 6 of ten: however many records come, the last one binds.
        QTest::newRow("as many as the windows left") << 1 << 6 << 0 << 4 << 0 << false << none << 0
                                                     << "192.168.1.11:4" << none;
        QTest::newRow("one more than the windows left") << 1 << 6 << 0 << 5 << 0 << false << none << 0
                                                        << "192.168.1.11:1" << none;
        QTest::newRow("one fewer than the windows left") << 1 << 6 << 0 << 3 << 0 << false << none << 0
                                                         << "192.168.1.11:3" << none;
        QTest::newRow("the usable one last after 5,000 of other kinds")
            << 0 << 9 << 5000 << 1 << 0 << false << none << 0 << "192.168.1.11:1" << none;
        QTest::newRow("other kinds first, then three channels")
            << 1 << 6 << 1000 << 3 << 0 << false << none << 0 << "192.168.1.11:3" << none;
        QTest::newRow("the usable one first, other kinds after")
            << 1 << 6 << 0 << 1 << 5000 << false << none << 0 << "192.168.1.11:1" << none;
        QTest::newRow("a camera device last") << 0 << 10 << 0 << 1000 << 0 << true << none << 0
                                              << "192.168.1.21:1" << none;
        QTest::newRow("a camera device after other kinds")
            << 1 << 3 << 1000 << 0 << 1000 << true << none << 0 << "192.168.1.21:1" << none;
        QTest::newRow("nothing usable") << 1 << 6 << 5000 << 0 << 0 << false << none << 0 << "" << none;
        // Nothing can be bound there; the one record taken says so.
        QTest::newRow("5,000 past the channels") << 1 << 12 << 0 << 5000 << 0 << false << none << 0 << ""
                                                 << "Set channel failed, check channel is exist.";
        // The last record fails a check: the one before it stays bound.
        QTest::newRow("last source offline") << 0 << 9 << 0 << 3 << 0 << false << "offline" << 1
                                             << "192.168.1.11:3" << offline;
        QTest::newRow("last source unknown") << 0 << 9 << 0 << 3 << 0 << false << "unknown" << 1
                                             << "192.168.1.11:3" << offline;
        QTest::newRow("last a digital channel of the source")
            << 1 << 6 << 0 << 2 << 0 << false << "digital" << 1 << "192.168.1.11:2" << digital;
        QTest::newRow("last a negative channel") << 1 << 6 << 0 << 2 << 0 << false << "negative" << 1
                                                 << "192.168.1.11:2" << digital;
        // A channel number past int names no channel: cut down to int it would be channel 1.
        QTest::newRow("last a channel past int") << 1 << 6 << 0 << 3 << 0 << false << "past int" << 1
                                                 << "192.168.1.11:3" << digital;
        QTest::newRow("only a channel past int") << 1 << 6 << 0 << 0 << 0 << false << "past int" << 1 << ""
                                                 << digital;
        // A device id past int names no device of the library: cut down to int it would name the
        // recorder (or the camera), whose channel 1 would then be bound.
        QTest::newRow("last an owner past int") << 1 << 6 << 0 << 3 << 0 << false << "owner past int" << 1
                                                << "192.168.1.11:3" << offline;
        QTest::newRow("only an owner past int") << 1 << 6 << 0 << 0 << 0 << false << "owner past int" << 1 << ""
                                                << offline;
        QTest::newRow("last a camera device past int")
            << 0 << 9 << 0 << 3 << 0 << false << "camera past int" << 1 << "192.168.1.11:3" << offline;
        QTest::newRow("last an offline camera device")
            << 0 << 9 << 0 << 0 << 0 << true << "offline camera" << 1 << "192.168.1.21:1" << offline;
        QTest::newRow("5,000 offline after the usable one")
            << 0 << 15 << 0 << 3 << 1000 << false << "offline" << 5000 << "192.168.1.11:3" << offline;
        QTest::newRow("offline ones, then a digital channel last")
            << 1 << 6 << 0 << 3 << 0 << false << "offline, digital last" << 1000 << "192.168.1.11:3" << digital;
        QTest::newRow("every record fails") << 1 << 6 << 1000 << 0 << 0 << false << "digital" << 5000 << ""
                                            << digital;
        // Records that fail before the last usable one change nothing.
        QTest::newRow("offline ones first") << 0 << 9 << 0 << 3 << 0 << false << "offline" << -5000
                                            << "192.168.1.11:3" << none;
    }

    void dropBindsTheLastUsableRecord()
    {
        QFETCH(int, decoder);
        QFETCH(int, window);
        QFETCH(int, others);
        QFETCH(int, channels);
        QFETCH(int, trailing);
        QFETCH(bool, camera);
        QFETCH(QString, failing);
        QFETCH(int, failures);
        QFETCH(QString, bound);
        const long id = decoder == 0 ? m_wall : m_ten;
        const int analog = decoder == 0 ? 4 : 0;
        CDecoderDisplayBox* b = box(id);
        QVERIFY(b);
        QVERIFY(window < b->videoView()->GetShowWndNum());
        const QString shown = b->windowText(window);
        const Roles failingRow = failing.startsWith("offline") && failing != "offline camera"
                                     ? channelRow(m_lost, 0)
                                 : failing == "unknown"        ? channelRow(987654, 0)
                                 : failing == "digital"        ? channelRow(m_hvr, 5)
                                 : failing == "negative"       ? channelRow(m_hvr, -1)
                                 : failing == "past int"
                                     ? Roles{{Qt::UserRole + 3, (1LL << 32) + 1}, {Qt::UserRole + 4, 2},
                                             {Qt::UserRole + 6, qlonglong(m_hvr)}}
                                 : failing == "owner past int"
                                     ? Roles{{Qt::UserRole + 3, 1}, {Qt::UserRole + 4, 2},
                                             {Qt::UserRole + 6, (1LL << 32) + m_hvr}}
                                 : failing == "camera past int"
                                     ? Roles{{Qt::UserRole + 3, (1LL << 32) + m_ipc}, {Qt::UserRole + 4, 1},
                                             {Qt::UserRole + 7, int(Tavu_DevType_IPC)}}
                                 : failing == "offline camera" ? deviceRow(m_lost, Tavu_DevType_IPC)
                                                               : Roles();
        QList<Roles> rows;
        for (int i = 0; i < -failures; ++i)
            rows << failingRow;
        for (int i = 0; i < others; ++i)
            rows << deviceRow(m_hvr, Tavu_DevType_HVR);
        for (int i = 0; i < channels; ++i)
            rows << channelRow(m_hvr, i % 4);
        for (int i = 0; i < trailing; ++i)
            rows << deviceRow(m_hvr, Tavu_DevType_HVR);
        if (camera)
            rows << deviceRow(m_ipc, Tavu_DevType_IPC);
        for (int i = 0; i < failures; ++i)
            rows << failingRow;
        if (failing == "offline, digital last")
            rows.last() = channelRow(m_hvr, 4);
        const QByteArray before = config(id);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        drop(b, window, rows);
        const QStringList calls = TavuTest_TakeCalls();
        QTEST(toast(), "toast");
        const int binds = bound.isEmpty() ? 0 : 1;
        // The decoder's configuration is read once for a digital channel's window that something
        // was dropped on that names a source.
        const bool named = channels > 0 || camera || failures != 0;
        const bool read = named && window >= analog && window < analog + (decoder == 0 ? 12 : 10);
        QCOMPARE(callsOf(calls, "Tavu_Client_GetDeviceConfig_V2").size(), read ? 1 : 0);
        QCOMPARE(callsOf(calls, "Tavu_Client_SetDeviceConfig_V2").size(), binds);
        if (!binds) {
            QCOMPARE(b->windowText(window), shown);
            QVERIFY(config(id) == before);
            return;
        }
        QCOMPARE(b->windowText(window), bound);
        QByteArray after = config(id);
        const SourceEntry& entry = all(after)->stChannel[window - analog].stConfig[0];
        QCOMPARE(entry.nRemoteChannel, bound.section(':', 1).toInt() - 1);
        QCOMPARE(QString::fromLatin1(entry.szDevIP), bound.section(':', 0, 0));
        QCOMPARE(entry.nDevType, bound.startsWith("192.168.1.21") ? 0 : 1);
    }

    // The drag data is read as the item models write it, whatever values the records carry beside
    // the roles a binding looks at: names, icons, texts for numbers, a role given twice (the last
    // counts); a record cut short ends the reading, the records before it stand.
    void dropReadsTheRecordsAsWritten_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("bound"); // empty: nothing bound
        const int id = Qt::UserRole + 3, kind = Qt::UserRole + 4, owner = Qt::UserRole + 6;
        const qlonglong hvr = m_hvr;
        const auto record = &KestoTest::dragRecord;
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        const QByteArray named = record({{Qt::DisplayRole, QStringLiteral("Camera 03")},
                                         {Qt::DecorationRole, QIcon(picture)},
                                         {Qt::ToolTipRole, QString()},
                                         {id, 2},
                                         {Qt::UserRole + 2, QByteArray("Yard")},
                                         {kind, 2},
                                         {owner, hvr}});
        QTest::newRow("names and an icon beside") << named << "192.168.1.11:3";
        QTest::newRow("numbers as texts")
            << record({{id, QStringLiteral("1")}, {kind, QByteArray("2")}, {owner, QString::number(hvr)}})
            << "192.168.1.11:2";
        QTest::newRow("numbers of other widths")
            << record({{id, 3u}, {kind, qulonglong(2)}, {owner, QVariant::fromValue(quint32(hvr))}})
            << "192.168.1.11:4";
        QTest::newRow("a role given twice")
            << record({{id, 0}, {kind, 2}, {owner, hvr}, {id, 3}}) << "192.168.1.11:4";
        QTest::newRow("a kind that is no number") << record({{id, 1}, {kind, QStringLiteral("two")}, {owner, hvr}})
                                                  << "";
        const QByteArray second = record({{id, 1}, {kind, 2}, {owner, hvr}});
        QTest::newRow("a record cut short last") << named + second.left(second.size() - 3) << "192.168.1.11:3";
        // Containers claim their element counts before a single element is read: a drag offered
        // by another program that claims billions ends the reading, and asks for no memory.
        QByteArray hugeList;
        {
            QDataStream stream(&hugeList, QIODevice::WriteOnly);
            stream << qint32(0) << qint32(0) << quint32(2) << qint32(Qt::UserRole + 9)
                   << quint32(QMetaType::QVariantList) << qint8(0) << quint32(0x7fffffff) << qint32(id) << 2;
        }
        QTest::newRow("a list claiming 2^31 elements after") << named + hugeList << "192.168.1.11:3";
        QByteArray hugeStrings = hugeList;
        hugeStrings.replace(16, 4, QByteArray::fromHex("0000000b")); // QStringList
        QTest::newRow("a string list claiming 2^31 texts after") << named + hugeStrings << "192.168.1.11:3";
        QByteArray hugePolygon = hugeList;
        hugePolygon.replace(16, 4, QByteArray::fromHex("00000047")); // QPolygon
        QTest::newRow("a polygon claiming 2^31 points after") << named + hugePolygon << "192.168.1.11:3";
        QTest::newRow("a role count past the end") << named + record({{id, 1}, {kind, 2}}).replace(11, 1, "\x09")
                                                   << "192.168.1.11:3";
        // Claims the rows above do not make, among them real points that QDataStream would make room for.
        for (const auto& claim : dragClaims(Qt::UserRole + 9))
            if (claim.first.contains("map") || claim.first.contains("byte-array") || claim.first.contains("real"))
                QTest::newRow((claim.first + " after").constData()) << named + claim.second << "192.168.1.11:3";
        for (const auto& claim : dragClaims(id))
            if (claim.first.contains("real"))
                QTest::newRow((claim.first + " in the id role after").constData())
                    << named + claim.second << "192.168.1.11:3";
        // A picture is stepped over undecoded, whatever size it states: the record after it binds.
        const QByteArray stated =
            dragValueRecord(Qt::DecorationRole, QMetaType::QImage, dragBigEndian(1) + statedPng(60000, 60000));
        QTest::newRow("a picture stating 60000 x 60000 before")
            << stated + second << "192.168.1.11:2";
        QByteArray inRecord = second;
        inRecord.replace(8, 4, dragBigEndian(4));
        inRecord.insert(12, stated.mid(12));
        QTest::newRow("a picture stating 60000 x 60000 in the record") << inRecord << "192.168.1.11:2";
    }

    void dropReadsTheRecordsAsWritten()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, bound);
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        const int window = 11;
        const QString shown = b->windowText(window);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), data);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // Taken only when a record names a source.
        QCOMPARE(dropOn(areaOf(b, window), &mime), !bound.isEmpty());
        const QStringList calls = TavuTest_TakeCalls();
        QCOMPARE(toast(), QString());
        QCOMPARE(callsOf(calls, "Tavu_Client_SetDeviceConfig_V2").size(), bound.isEmpty() ? 0 : 1);
        QCOMPARE(b->windowText(window), bound.isEmpty() ? shown : bound);
    }

    void readFailures()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        long unknown = 987654;
        QVERIFY(!m_box->setDecoder(unknown));
        QCOMPARE(toast(), QStringLiteral(
                              "The device's id is not existing!Please delete this PreProgram and add the device again!"));
        QCOMPARE(m_box->decoder(), unknown);
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig_V2", Tavu_Result_Offline);
        long wall = m_wall;
        QVERIFY(!m_box->setDecoder(wall));
        QCOMPARE(toast(), QStringLiteral("Get digital channel config failed."));
    }

    // "Preview" plays the decoder's channel in the window's play window; then the window offers
    // "Close Window", which stops it.
    void previewFromTheMenu()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        QStringList offered;
        QString choose = QStringLiteral("Preview");
        CSeams::get().runMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
            offered.clear();
            QAction* pick = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                offered << a->text();
                if (a->text() == choose)
                    pick = a;
            }
            return pick;
        };
        b->videoView()->SetActiveWnd(2);
        b->onRightMenu(b->videoView()->GetHWND(2));
        QCOMPARE(offered, QStringList({"Preview", "Close All Windows"}));
        QVERIFY(QTest::qWaitFor([] { return TavuTest_FramesDelivered(322) > 2; }, kWaitMs));
        choose = QStringLiteral("Close Window");
        b->onRightMenu(b->videoView()->GetHWND(2));
        QCOMPARE(offered, QStringList({"Close Window", "Close All Windows"}));
        int status = -1;
        QCOMPARE(m_site.logic->getPlayStatus(322, &status), 1);
        QCOMPARE(status, 0);
        // With the video gone its frame goes (its last picture would cover the window's text) and
        // the text shows again.
        auto* frame = static_cast<QWidget*>(b->videoView()->GetHWND(2));
        QTRY_VERIFY_WITH_TIMEOUT(frame->isHidden(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(lightPixels(b, 2) > 30, 5000);
    }

    // A library that reports the end of a video through its end-of-video callback alone, without
    // an empty picture first: the window's frame goes all the same and its text shows again.
    void previewEndedByTheCallbackAlone()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        QVERIFY(QTest::qWaitForWindowExposed(b, kWaitMs));
        TavuTest_SetEndByCallbackOnly(true);
        QString choose = QStringLiteral("Preview");
        CSeams::get().runMenu = [&choose](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == choose)
                    return a;
            return nullptr;
        };
        constexpr int window = 3;
        auto* frame = static_cast<QWidget*>(b->videoView()->GetHWND(window));
        QVERIFY(!b->windowText(window).isEmpty());
        b->videoView()->SetActiveWnd(window);
        b->onRightMenu(b->videoView()->GetHWND(window));
        QVERIFY(QTest::qWaitFor(
            [] { return TavuTest_FramesDelivered(CDecoderDisplayBox::kFirstPlayWindow + window) > 2; }, kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(frame->isVisible(), 5000); // the video covers the text
        choose = QStringLiteral("Close Window");
        b->onRightMenu(b->videoView()->GetHWND(window));
        QTRY_VERIFY_WITH_TIMEOUT(frame->isHidden(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(lightPixels(b, window) > 30, 5000);
    }

    // "Close All Windows" as the operator reaches it: a right click on a window shows the menu, and
    // a click on the entry stops every play window of the box in turn, those that play and the others.
    void closeAllWindowsFromTheMenu()
    {
        CDecoderDisplayBox* b = box(m_wall);
        QVERIFY(b);
        QVERIFY(QTest::qWaitForWindowExposed(b, kWaitMs));
        const int first = CDecoderDisplayBox::kFirstPlayWindow;
        const QList<int> playing = {2, 9};
        for (int window : playing) {
            QVERIFY(m_site.logic->startRealPlay(m_wall, window, first + window, 0) >= 0);
            QVERIFY(QTest::qWaitFor([&] { return TavuTest_FramesDelivered(first + window) > 2; }, kWaitMs));
            QTRY_VERIFY_WITH_TIMEOUT(static_cast<QWidget*>(b->videoView()->GetHWND(window))->isVisible(), 5000);
        }

        QStringList offered;
        bool picked = false;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible()) {
                if (waited.elapsed() > 5000)
                    poll.stop();
                return;
            }
            poll.stop();
            QAction* entry = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                offered << action->text();
                if (action->text() == QStringLiteral("Close All Windows"))
                    entry = action;
            }
            if (!entry) {
                menu->close();
                return;
            }
            picked = clickAt(menu, menu->actionGeometry(entry).center()) == menu;
        });
        poll.start(10);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QWidget* area = areaOf(b, 5);
        QVERIFY(clickAt(area, area->rect().center(), Qt::RightButton)); // returns when the menu has closed
        QVERIFY(picked);
        QCOMPARE(offered, QStringList({"Preview", "Close All Windows"}));

        QStringList stopped;
        for (int i = 0; i < CDecoderDisplayBox::kWindows; ++i)
            stopped << QStringLiteral("%1, 0").arg(first + i);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_StopPreviewByWnd"), stopped);
        for (int window : playing) {
            int status = -1;
            QCOMPARE(m_site.logic->getPlayStatus(first + window, &status), 1);
            QCOMPARE(status, 0);
            QTRY_VERIFY_WITH_TIMEOUT(static_cast<QWidget*>(b->videoView()->GetHWND(window))->isHidden(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(lightPixels(b, window) > 30, 5000);
        }
    }

    // The box is a window of its own over the page that made it; its video windows draw the
    // decoder's pictures there (the simulated pictures are coloured bars).
    void previewDrawsInABoxOverItsParent()
    {
        m_box.reset();
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, kWaitMs));
        auto* b = new CDecoderDisplayBox(&parent);
        b->setAttribute(Qt::WA_DeleteOnClose, false);
        b->resize(800, 600);
        QVERIFY(b->setDecoder(m_wall));
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b, kWaitMs));
        CSeams::get().runMenu = [](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("Preview"))
                    return a;
            return nullptr;
        };
        b->videoView()->SetActiveWnd(0);
        b->onRightMenu(b->videoView()->GetHWND(0));
        QVERIFY(QTest::qWaitFor([] { return TavuTest_FramesDelivered(CDecoderDisplayBox::kFirstPlayWindow) > 5; }, kWaitMs));
        auto* frame = static_cast<QGLWidget*>(b->videoView()->GetHWND(0));
        int colourful = 0;
        QVERIFY(QTest::qWaitFor([&] {
            // The frame of a window with a text comes out, and makes its surface, once video plays.
            if (!frame->isVisible() || !frame->isValid())
                return false;
            const QImage image = frame->grabFrameBuffer();
            colourful = 0;
            for (int y = 0; y < image.height(); y += 8)
                for (int x = 0; x < image.width(); x += 8) {
                    const QColor c = image.pixelColor(x, y);
                    colourful += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 100;
                }
            return colourful > 50;
        }, kWaitMs));
        delete b;
    }

    // The page keeps one box for every decoder, forgets it once it closed itself and hides it with
    // the page.
    void pageKeepsOneBox()
    {
        m_box.reset();
        auto* page = qobject_cast<CDecCofingPanel*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Decoder));
        QVERIFY(page);
        page->show();
        page->onShowDecoderDisplay(m_wall);
        QPointer<CDecoderDisplayBox> first = page->displayBox();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->size(), QSize(800, 600));
        page->onShowDecoderDisplay(m_ten);
        QCOMPARE(page->displayBox(), first.data());
        QCOMPARE(first->decoder(), m_ten);
        // A decoder the box cannot show hides it.
        page->onShowDecoderDisplay(987654);
        QVERIFY(!first->isVisible());
        page->onShowDecoderDisplay(m_wall);
        QVERIFY(first->isVisible());
        page->hide();
        QVERIFY(!first->isVisible());
        page->show();
        QVERIFY(!first->isVisible());
        page->onShowDecoderDisplay(m_wall);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!page->displayBox());
        page->onShowDecoderDisplay(m_wall);
        QVERIFY(page->displayBox() && page->displayBox()->isVisible());
        page->hide();
    }
};

KESTO_TEST(TstDecoderDisplayBox)
#include "tst_decoderdisplaybox.moc"
