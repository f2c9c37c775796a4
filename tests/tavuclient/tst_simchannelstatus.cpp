// The state of a recorder's digital channels as their bindings make it: the channel status record,
// the channel source request, the encode record's list of channels and the channel's pictures all
// tell the same, and follow every save of the bindings and every camera that moves.
#include "testregistry.h"
#include "videofixture.h"

#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Bindings = tagTavu_NetDecorderConfigAll_V3;

// What the recorder shows of one digital channel.
struct ChannelShown {
    QByteArray status;     // the channel status record
    QByteArray resolution; // its current resolution there
    QByteArray source;     // the channel source request
    bool offered = false;  // listed by the encode page
    bool enabled = false;  // its switch in the encode record
    int plays = 0;         // the result of opening its stream
    bool captured = false; // a picture of it was taken
};

} // namespace

// The recorder, its bindings and what its channels show, for the classes below.
class ChannelStatusSite : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VideoFixture> fx;
    long m_nvr = 0;

    QByteArray readBindings()
    {
        QByteArray data(int(sizeof(Bindings)), '\0');
        if (Tavu_Client_GetDeviceConfig_V2(m_nvr, -1, Tavu_Cfg_DigitalChannels, data.data(), data.size(), -1) <= 0)
            return QByteArray();
        return data;
    }

    bool saveBindings(QByteArray data)
    {
        fx->clear();
        return Tavu_Client_SetDeviceConfig(m_nvr, -1, Tavu_Cfg_DigitalChannels, data.data(), data.size()) > 0
               && TavuTest_WaitIdle(kWaitMs);
    }

    ChannelShown shown(int channel)
    {
        ChannelShown out;
        QByteArray status(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        if (Tavu_Client_GetDeviceConfig_V2(m_nvr, -1, Tavu_Cfg_DigitalChannelStatus, status.data(), status.size(), -1)
            > 0) {
            const tagTavu_NetDecorderChnStatus& s =
                reinterpret_cast<const tagTavu_NetDecorderChnStatusAll*>(status.constData())->stStatus[channel];
            out.status = QByteArray(s.szStatus);
            out.resolution = QByteArray(s.szCurResolution);
        }
        QByteArray sources(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\x5a');
        fx->clear();
        if (Tavu_Client_GetDecoderStatus(m_nvr, sources.data()) > 0 && TavuTest_WaitIdle(kWaitMs)
            && fx->count(Tavu_Msg_Config, Tavu_CfgMsg_DecoderStatus) == 1)
            out.source = QByteArray(sources.constData() + channel * 214 + 164);
        std::unique_ptr<tagTavu_EncodeConfigAll> encode(new tagTavu_EncodeConfigAll);
        if (Tavu_Client_GetDeviceConfig_V2(m_nvr, channel, Tavu_Cfg_Encode, reinterpret_cast<char*>(encode.get()),
                                           int(sizeof *encode), -1)
            > 0) {
            out.enabled = encode->byChannelEnable[channel] != 0;
            out.offered = QByteArray(encode->stChannelStatus[channel].szStatus) == "Connected"
                          && encode->stDigitalChannel[channel].nState == 0 && out.enabled;
        }
        out.plays = Tavu_Client_StartPreview(m_nvr, 40, channel, 1, 0);
        Tavu_Client_StopPreviewByWnd(40, 0);
        fx->clear();
        if (Tavu_Client_CaptureByChannel(m_nvr, channel, 0, nullptr, 1) > 0)
            out.captured = true;
        TavuTest_WaitIdle(kWaitMs);
        const QList<SimMessage> captures = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture);
        if (captures.size() != 1 || captures.first().textNull != !out.captured)
            out.captured = !out.captured; // the answer disagrees with the call
        return out;
    }

    // Opens a channel's extra stream in a window and waits for new pictures (a sink used before
    // already holds some).
    bool play(VideoSink& sink, int wnd, int channel)
    {
        return startLive(sink, wnd, m_nvr, channel, 1, FramesCounted::New);
    }

    // Binds a channel to the device at an address (or MAC, or serial number) with an account.
    static void bind(tagTavu_DigitalChannelBlock& block, const char* address, int protocol = 0, int port = 34567,
                     const char* password = "", const char* user = "admin")
    {
        std::memset(&block.stConfig[0], 0, sizeof block.stConfig[0]);
        std::strcpy(block.stConfig[0].szDevIP, address);
        std::strcpy(block.stConfig[0].szUserName, user);
        std::strcpy(block.stConfig[0].szPassword, password);
        block.stConfig[0].nProtocol = protocol;
        block.stConfig[0].nPort = port;
        block.stConfig[0].bEnable = 1;
        block.nConnected = 1;
        block.bEnable = 1;
    }

private slots:
    void init()
    {
        fx.reset(new VideoFixture);
        QVERIFY(fx->start());
        m_nvr = fx->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        QVERIFY(m_nvr > 0);
    }

    void cleanup()
    {
        TavuTest_SetRemoteCameras({});
        fx->stop();
        fx.reset();
    }

private:
    // The bindings of a row of stateFollowsTheBindings: a channel, an edit of the recorder's
    // bindings and the state the channel then has.
    struct BindingCase {
        const char* name;
        int channel;
        std::function<void(Bindings&)> edit;
        const char* status;
    };
    static const std::vector<BindingCase>& bindingCases()
    {
        static const std::vector<BindingCase> cases = {
            {"the first channel as it starts", 0, [](Bindings&) {}, "Connected"},
            {"the last channel as it starts: no source", 7, [](Bindings&) {}, "NoConfig"},
            {"channel switched off", 0, [](Bindings& b) { b.stChannel[0].bEnable = 0; }, "NoConfig"},
            {"an address no device answers at", 0, [](Bindings& b) { bind(b.stChannel[0], "192.168.1.199"); },
             "Offline"},
            {"another camera of the network", 7, [](Bindings& b) { bind(b.stChannel[7], "192.168.1.104"); },
             "Connected"},
            {"a camera of the site", 7, [](Bindings& b) { bind(b.stChannel[7], "192.168.1.21"); }, "Connected"},
            {"a camera by its MAC", 7, [](Bindings& b) { bind(b.stChannel[7], "00:12:31:A0:38:68", 2); },
             "Connected"},
            {"a MAC no camera has", 7, [](Bindings& b) { bind(b.stChannel[7], "00:12:31:a0:99:99", 2); }, "Offline"},
            {"connected number past the entries used", 0, [](Bindings& b) { b.stChannel[0].nConnected = 2; },
             "NoConfig"},
            {"connected number 32, the last entry", 0,
             [](Bindings& b) {
                 b.stChannel[0].stConfig[31] = b.stChannel[0].stConfig[0];
                 std::memset(&b.stChannel[0].stConfig[0], 0, sizeof b.stChannel[0].stConfig[0]);
                 b.stChannel[0].nConnected = 32;
             },
             "Connected"},
            {"connected number 33", 0, [](Bindings& b) { b.stChannel[0].nConnected = 33; }, "NoConfig"},
            {"multi link, an enabled entry", 7,
             [](Bindings& b) {
                 bind(b.stChannel[7], "192.168.1.101");
                 b.stChannel[7].nLinkMode = 1;
                 b.stChannel[7].nConnected = 0;
             },
             "Connected"},
            // A source answers with its own port and account only.
            {"a camera at another port than its own", 7,
             [](Bindings& b) { bind(b.stChannel[7], "192.168.1.104", 0, 80); }, "NoConnect"},
            {"a camera with a wrong password", 7,
             [](Bindings& b) { bind(b.stChannel[7], "192.168.1.104", 0, 34567, "admin"); }, "LoginFailed"},
            {"a camera with another user", 7,
             [](Bindings& b) { bind(b.stChannel[7], "192.168.1.104", 0, 34567, "", "viewer"); }, "LoginFailed"},
            {"the camera with a password of its own, with it", 7,
             [](Bindings& b) { bind(b.stChannel[7], "192.168.1.103", 1, 8000, "Parking#8000"); }, "Connected"},
            {"the camera with a password of its own, without it", 2,
             [](Bindings& b) { std::memset(b.stChannel[2].stConfig[0].szPassword, 0, 64); }, "LoginFailed"},
            {"a camera of the site with a wrong password", 7,
             [](Bindings& b) { bind(b.stChannel[7], "192.168.1.21", 0, 34567, "Parking#8000"); }, "LoginFailed"},
            {"a camera of the site at another port", 7,
             [](Bindings& b) { bind(b.stChannel[7], "192.168.1.21", 0, 37777); }, "NoConnect"},
            {"a camera of the site with its own password", 7,
             [](Bindings& b) { bind(b.stChannel[7], "192.168.1.20", 0, 34567, "admin"); }, "Connected"},
            // Reached through a relay by its serial number: no port of the camera's.
            {"a camera by its serial number", 7, [](Bindings& b) { bind(b.stChannel[7], "5f2c0ac344b", 3, 0); },
             "Connected"},
            {"a camera by its serial number, a wrong password", 7,
             [](Bindings& b) { bind(b.stChannel[7], "5f2c0ac344b", 3, 0, "x"); }, "LoginFailed"},
            {"a camera by its MAC at another port", 7,
             [](Bindings& b) { bind(b.stChannel[7], "00:12:31:a0:38:68", 2, 8000); }, "NoConnect"},
            {"multi link, no entry enabled", 0,
             [](Bindings& b) {
                 b.stChannel[0].nLinkMode = 1;
                 b.stChannel[0].stConfig[0].bEnable = 0;
             },
             "NoConfig"},
        };
        return cases;
    }

protected:
    // Each channel's state follows the source it has in use: connected where a device answers for
    // it, offline where none does, not configured without a source; every report of the recorder
    // tells the same, and only a connected channel is offered and has pictures.
    // The rows of stateFollowsTheBindings: the first or the second half of the cases.
    void bindingRows(bool bSecondHalf)
    {
        QTest::addColumn<int>("row");
        const size_t half = bindingCases().size() / 2;
        for (size_t i = bSecondHalf ? half : 0; i < (bSecondHalf ? bindingCases().size() : half); ++i)
            QTest::newRow(bindingCases()[i].name) << int(i);
    }
    void stateFollowsTheBindings()
    {
        QFETCH(int, row);
        const BindingCase& c = bindingCases()[size_t(row)];
        const int channel = c.channel;
        const QByteArray status = c.status;
        QByteArray data = readBindings();
        QVERIFY(!data.isEmpty());
        c.edit(*reinterpret_cast<Bindings*>(data.data()));
        QVERIFY(saveBindings(data));
        const ChannelShown s = shown(channel);
        const bool connected = status == "Connected";
        QCOMPARE(s.status, status);
        QCOMPARE(s.source, status);
        QCOMPARE(s.resolution, connected ? QByteArray("1920x1080") : QByteArray("0x0"));
        QCOMPARE(s.offered, connected);
        QCOMPARE(s.enabled, reinterpret_cast<const Bindings*>(data.constData())->stChannel[channel].bEnable != 0);
        QCOMPARE(s.plays, connected ? int(Tavu_Result_Success) : int(Tavu_Result_NotSupported));
        QCOMPARE(s.captured, connected);
        // The other channels keep their state.
        QCOMPARE(shown(channel == 1 ? 2 : 1).status, QByteArray("Connected"));
    }

    // On a recorder with analogue channels as well, a digital channel reports the resolution of its
    // own camera's stream, not that of the analogue channel of the same number.
    void hybridDigitalChannelShowsItsOwnResolution()
    {
        const long hvr = fx->addDevice("192.168.1.11", 8, Tavu_DevType_HVR, "hvr", "admin");
        QVERIFY(hvr > 0);
        QByteArray status(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(hvr, -1, Tavu_Cfg_DigitalChannelStatus, status.data(), status.size(),
                                               -1)
                > 0);
        const auto* all = reinterpret_cast<const tagTavu_NetDecorderChnStatusAll*>(status.constData());
        QCOMPARE(QByteArray(all->stStatus[0].szStatus), QByteArray("Connected"));
        // The analogue channels' main stream is 1080N (944x1080); the camera sends 1080P.
        QCOMPARE(QByteArray(all->stStatus[0].szCurResolution), QByteArray("1920x1080"));
    }

    // A connected digital channel reports the size its camera sends as the recorder's encode record
    // asks it, by the camera's own frame standard: the size its stream's pictures have.
    void digitalStatusFollowsTheEncodeRecord_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("thirty"); // the camera's standard
        QTest::addColumn<QByteArray>("size");
        QTest::newRow("D1, 25-frame camera") << 0 << false << QByteArray("704x576");
        QTest::newRow("D1, 30-frame camera") << 0 << true << QByteArray("704x480");
        QTest::newRow("CIF, 30-frame camera") << 3 << true << QByteArray("352x240");
        QTest::newRow("CIF, 25-frame camera") << 3 << false << QByteArray("352x288");
        QTest::newRow("720P, 30-frame camera") << 11 << true << QByteArray("1280x720");
    }
    void digitalStatusFollowsTheEncodeRecord()
    {
        QFETCH(int, resolution);
        QFETCH(bool, thirty);
        QFETCH(QByteArray, size);
        using Encode = tagTavu_EncodeConfigAll;
        QByteArray record(int(sizeof(Encode)), '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_nvr, 2, Tavu_Cfg_Encode, record.data(), record.size(), -1) > 0);
        auto* encode = reinterpret_cast<Encode*>(record.data());
        QVERIFY(encode->bDigitalEncode);
        encode->stRemoteDevice[2].nVideoStandard = thirty ? 1 : 0;
        TavuTest_SetDeviceOwnBytes(m_nvr, Tavu_Cfg_Encode, record);
        for (int sub : {0, 2})
            encode->stRemoteEncode[2][sub].stMain[0].stVideo.nResolution = resolution;
        QVERIFY(Tavu_Client_SetDeviceConfig(m_nvr, 2, Tavu_Cfg_Encode, record.data(), record.size()) > 0);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCOMPARE(shown(2).resolution, size);
        VideoSink sink;
        QVERIFY(startLive(sink, 41, m_nvr, 2, 0, FramesCounted::New));
        int width = 0;
        int height = 0;
        QCOMPARE(Tavu_Client_GetVideoSize(41, &width, &height), 1);
        Tavu_Client_StopPreviewByWnd(41, 0);
        QCOMPARE(QByteArray::number(width) + 'x' + QByteArray::number(height), size);
    }

    // A playing channel whose source goes drops its stream, as the recorder reports it; another
    // channel plays on, and the channel opens again once it has a source.
    void unboundChannelDropsItsStream()
    {
        VideoSink one;
        VideoSink two;
        QVERIFY(play(one, 41, 1));
        QVERIFY(play(two, 42, 2));
        QByteArray data = readBindings();
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<Bindings*>(data.data())->stChannel[1];
        block.nConnected = 0;
        QVERIFY(saveBindings(data));
        const QList<SimMessage> drops = fx->take(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop);
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops.first().a, 1);
        QCOMPARE(Tavu_Client_IsWindowPlaying(41), 0);
        QCOMPARE(Tavu_Client_IsWindowPlaying(42), 1);
        const int seen = two.frames();
        QTRY_VERIFY_WITH_TIMEOUT(two.frames() >= seen + 2, 5000);
        QCOMPARE(Tavu_Client_StartPreview(m_nvr, 41, 1, 1, 0), int(Tavu_Result_NotSupported));

        block.nConnected = 1;
        QVERIFY(saveBindings(data));
        QVERIFY(play(one, 41, 1));
    }

    // A camera moved to another address through the recorder is lost to the channels that look for
    // it at the old one: their stream drops and they are offline until bound to the new address.
    void movedCameraLeavesItsChannel()
    {
        VideoSink sink;
        QVERIFY(play(sink, 43, 0)); // the lobby camera, 192.168.1.101
        tagTavu_ModifyIPRequest request;
        std::memset(&request, 0, sizeof request);
        std::strcpy(request.stNetCommon.szMacAddress, "00:12:31:a0:35:65");
        const quint8 moved[4] = {192, 168, 1, 140};
        std::memcpy(request.stNetCommon.ipAddress.c, moved, 4);
        fx->clear();
        QCOMPARE(Tavu_Client_SetDeviceConfig(m_nvr, 0, Tavu_Cfg_RemoteModifyIP, reinterpret_cast<char*>(&request),
                                             int(sizeof request)),
                 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCOMPARE(int(fx->take(Tavu_Msg_Config, Tavu_CfgMsg_Set).value(0).textValue), 1);
        QCOMPARE(fx->count(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop), 1);
        QCOMPARE(Tavu_Client_IsWindowPlaying(43), 0);
        QCOMPARE(shown(0).status, QByteArray("Offline"));
        QCOMPARE(shown(3).status, QByteArray("Offline")); // the lobby camera's other channel
        QCOMPARE(shown(1).status, QByteArray("Connected"));

        QByteArray data = readBindings();
        bind(reinterpret_cast<Bindings*>(data.data())->stChannel[0], "192.168.1.140");
        QVERIFY(saveBindings(data));
        QCOMPARE(shown(0).status, QByteArray("Connected"));
        QVERIFY(play(sink, 43, 0));
    }

    // The state is the recorder's own report: a save of it is refused and changes nothing.
    void stateIsNotSaved()
    {
        QByteArray before(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_nvr, -1, Tavu_Cfg_DigitalChannelStatus, before.data(), before.size(),
                                               -1)
                > 0);
        QByteArray other(before.size(), '\0');
        std::strcpy(reinterpret_cast<tagTavu_NetDecorderChnStatusAll*>(other.data())->stStatus[0].szName, "Foreign");
        fx->clear();
        QCOMPARE(Tavu_Client_SetDeviceConfig(m_nvr, -1, Tavu_Cfg_DigitalChannelStatus, other.data(), other.size()), 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCOMPARE(int(fx->take(Tavu_Msg_Config, Tavu_CfgMsg_Set).value(0).textValue), int(Tavu_Result_NotSupported));
        QByteArray after(before.size(), '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_nvr, -1, Tavu_Cfg_DigitalChannelStatus, after.data(), after.size(), -1)
                > 0);
        QCOMPARE(after, before);
    }

    // Only a device that shows the time-sync list asks for a time-sync mode per channel.
    void timeSyncModeOnlyWithItsList_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("list");
        QTest::newRow("network recorder") << QByteArray("192.168.1.12") << QByteArray("Lobby#2024") << 1 << true;
        QTest::newRow("hybrid recorder") << QByteArray("192.168.1.11") << QByteArray("admin") << 4 << false;
        QTest::newRow("decoder") << QByteArray("192.168.1.30") << QByteArray() << 3 << false;
        QTest::newRow("analytics box") << QByteArray("192.168.1.40") << QByteArray("admin") << 5 << false;
    }
    void timeSyncModeOnlyWithItsList()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, password);
        QFETCH(int, devType);
        QFETCH(bool, list);
        const long device = ip == "192.168.1.12" ? m_nvr : fx->addDevice(ip.constData(), 4, devType, "other", password.constData());
        QVERIFY(device > 0);
        QByteArray data(int(sizeof(Bindings)), '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_DigitalChannels, data.data(), data.size(), -1) > 0);
        const Bindings* b = reinterpret_cast<const Bindings*>(data.constData());
        QVERIFY(b->nChannelNum > 0);
        QCOMPARE(b->bShowTimeSyncList != 0, list);
        QCOMPARE(b->bTimeSyncMode != 0, list);
    }
};

// What the channels of a recorder with digital channels show: the first half of the bindings' cases,
// and the rest of what follows from the recorder's records.
class TestSimChannelStatus : public ChannelStatusSite
{
    Q_OBJECT
private slots:
    void stateFollowsTheBindings_data() { bindingRows(false); }
    void stateFollowsTheBindings() { ChannelStatusSite::stateFollowsTheBindings(); }
    void hybridDigitalChannelShowsItsOwnResolution() { ChannelStatusSite::hybridDigitalChannelShowsItsOwnResolution(); }
    void digitalStatusFollowsTheEncodeRecord_data() { ChannelStatusSite::digitalStatusFollowsTheEncodeRecord_data(); }
    void digitalStatusFollowsTheEncodeRecord() { ChannelStatusSite::digitalStatusFollowsTheEncodeRecord(); }
    void unboundChannelDropsItsStream() { ChannelStatusSite::unboundChannelDropsItsStream(); }
    void movedCameraLeavesItsChannel() { ChannelStatusSite::movedCameraLeavesItsChannel(); }
    void stateIsNotSaved() { ChannelStatusSite::stateIsNotSaved(); }
    void timeSyncModeOnlyWithItsList_data() { ChannelStatusSite::timeSyncModeOnlyWithItsList_data(); }
    void timeSyncModeOnlyWithItsList() { ChannelStatusSite::timeSyncModeOnlyWithItsList(); }
};

// The second half of the bindings' cases, side by side with the class above.
class TestSimChannelBindings : public ChannelStatusSite
{
    Q_OBJECT
private slots:
    void stateFollowsTheBindings_data() { bindingRows(true); }
    void stateFollowsTheBindings() { ChannelStatusSite::stateFollowsTheBindings(); }
};

KESTO_TEST_LONG(TestSimChannelStatus)
KESTO_TEST_LONG(TestSimChannelBindings)
#include "tst_simchannelstatus.moc"
