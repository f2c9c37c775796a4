// What the simulated devices make of their encode settings and image settings: the bit rates they
// offer for a stream's settings, the size of their pictures, and the one mirror and flip of each
// channel that the camera parameters, the colour settings and the pictures share.
#include "testregistry.h"
#include "videofixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using Encode = tagTavu_EncodeConfigAll;

struct RateAnswer {
    QList<int> rates;
    int current = 0;
    int result = 0; // the answer's result: the current rate, or a failure
};

} // namespace

class TestSimStreams : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VideoFixture> fx;

    // A record as a page reads it, through the synchronous call.
    std::unique_ptr<Encode> encodeRecord(long device)
    {
        std::unique_ptr<Encode> cfg(new Encode);
        if (Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_Encode, reinterpret_cast<char*>(cfg.get()),
                                           int(sizeof *cfg), -1)
            <= 0)
            return nullptr;
        return cfg;
    }

    // The device's answer to a bit-rate request for a stream of a channel of the record given
    // (null: none sent), after a frame-rate change when the previous format is given.
    RateAnswer askRates(long device, int channel, Encode* record, int stream,
                        const tagTavu_VIDEO_FORMAT* previous = nullptr)
    {
        RateAnswer out;
        fx->clear();
        int values[32];
        std::fill(std::begin(values), std::end(values), -7);
        char* pRecord = reinterpret_cast<char*>(record);
        const int r = previous ? Tavu_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(
                                     device, channel, pRecord, channel,
                                     reinterpret_cast<char*>(const_cast<tagTavu_VIDEO_FORMAT*>(previous)), stream,
                                     values)
                               : Tavu_Client_GetDeviceEncodeConfigBitRateValue(device, channel, pRecord, channel,
                                                                               stream, values);
        if (r <= 0 || !TavuTest_WaitIdle(kWaitMs))
            return out;
        const QList<SimMessage> answers = fx->take(Tavu_Msg_Config, Tavu_CfgMsg_BitRate);
        if (answers.size() != 1 || answers.first().b != stream)
            return out;
        out.result = int(answers.first().n);
        if (answers.first().textValue != reinterpret_cast<intptr_t>(values))
            return out;
        for (int i = 0; i < 32; ++i) {
            if (i >= 6 && values[i] != 0)
                return RateAnswer(); // the rest of the caller's buffer is zeroed
            if (i < 6)
                out.rates << values[i];
        }
        out.current = out.result;
        return out;
    }

    // Checks an answer's form: six rising rates, the current one among them.
    static bool wellFormed(const RateAnswer& a)
    {
        if (a.rates.size() != 6 || a.rates.first() <= 0 || !a.rates.contains(a.current))
            return false;
        for (int i = 1; i < 6; ++i)
            if (a.rates[i] <= a.rates[i - 1])
                return false;
        return true;
    }

    // Opens a channel's stream in a window and waits for pictures.
    bool play(VideoSink& sink, int wnd, long device, int channel, int stream)
    {
        return startLive(sink, wnd, device, channel, stream, FramesCounted::New);
    }

    bool saveSync(long device, int channel, int command, void* record, int size)
    {
        return Tavu_Client_SetDeviceConfig_V2(device, channel, command, static_cast<char*>(record), size) > 0;
    }

private slots:
    void init()
    {
        fx.reset(new VideoFixture);
        QVERIFY(fx->start());
    }

    void cleanup()
    {
        fx->stop();
        fx.reset();
    }

    // The rates follow what the page has just set in the record it sends: fewer pixels, frames or a
    // lower quality ask for less, H.264 for more than H.265; the stream's own rate stays the current
    // one while it lies within the rates offered, else the nearest end stands for it.
    void bitRatesFitTheRecordSent_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("resolution"); // -1: as read
        QTest::addColumn<int>("fps");        // 0: as read
        QTest::addColumn<int>("codec");      // -1: as read
        QTest::addColumn<int>("quality");    // 0: as read
        QTest::addColumn<int>("rate");       // 0: as read
        QTest::addColumn<int>("compared");   // the first rate against the record as read: -1 lower, 0 same, 1 higher
        QTest::addColumn<int>("current");    // 0: the stream's own rate
        // The recorder's channel 1 as read: main 1080N H.265 "Good" at 25 fps and 2048 kbit/s.
        QTest::newRow("as read") << 0 << -1 << 0 << -1 << 0 << 0 << 0 << 0;
        QTest::newRow("resolution CIF") << 0 << 3 << 0 << -1 << 0 << 0 << -1 << 320;
        QTest::newRow("resolution 1080P") << 0 << 14 << 0 << -1 << 0 << 0 << 1 << 0;
        QTest::newRow("resolution 12M, the largest") << 0 << 23 << 0 << -1 << 0 << 0 << 1 << 10240;
        QTest::newRow("5 frames a second") << 0 << -1 << 5 << -1 << 0 << 0 << -1 << 512;
        QTest::newRow("H.264") << 0 << -1 << 0 << 7 << 0 << 0 << 1 << 0;
        QTest::newRow("quality worst") << 0 << -1 << 0 << -1 << 1 << 0 << -1 << 1536;
        QTest::newRow("quality best") << 0 << -1 << 0 << -1 << 6 << 0 << 1 << 0;
        QTest::newRow("a rate within the offer is kept") << 0 << -1 << 0 << -1 << 0 << 2300 << 0 << 2300;
        QTest::newRow("a rate below the offer") << 0 << -1 << 0 << -1 << 0 << 100 << 0 << 1024;
        QTest::newRow("no rate yet") << 0 << -1 << 0 << -1 << 0 << -5 << 0 << 1024;
        QTest::newRow("resolution past the table: as D1") << 0 << 32 << 0 << -1 << 0 << 0 << -1 << 1280;
        // The extra stream as read: CIF H.265 "Worse" at 15 fps and 128 kbit/s.
        QTest::newRow("extra stream as read") << 1 << -1 << 0 << -1 << 0 << 0 << 0 << 0;
        QTest::newRow("extra stream at 720P") << 1 << 11 << 0 << -1 << 0 << 0 << 1 << 512;
    }
    void bitRatesFitTheRecordSent()
    {
        QFETCH(int, stream);
        QFETCH(int, resolution);
        QFETCH(int, fps);
        QFETCH(int, codec);
        QFETCH(int, quality);
        QFETCH(int, rate);
        QFETCH(int, compared);
        QFETCH(int, current);
        const long device = fx->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        std::unique_ptr<Encode> cfg = encodeRecord(device);
        QVERIFY(cfg);
        const RateAnswer asRead = askRates(device, 1, cfg.get(), stream);
        QVERIFY(wellFormed(asRead));
        QCOMPARE(asRead.current, stream == 0 ? 2048 : 128);

        tagTavu_VIDEO_FORMAT& v = stream == 0 ? cfg->stLocalEncode[1].stMain[0].stVideo
                                              : cfg->stLocalEncode[1].stExtra[0].stVideo;
        const int own = v.nBitRate;
        if (resolution >= 0)
            v.nResolution = resolution;
        if (fps)
            v.nFrameRate = fps;
        if (codec >= 0)
            v.nCompression = codec;
        if (quality)
            v.nQuality = quality;
        if (rate)
            v.nBitRate = rate;
        const RateAnswer a = askRates(device, 1, cfg.get(), stream);
        QVERIFY2(wellFormed(a), qPrintable(QString::number(a.result)));
        QCOMPARE(a.current, current ? current : own);
        QCOMPARE(a.rates.first() < asRead.rates.first() ? -1 : a.rates.first() > asRead.rates.first() ? 1 : 0,
                 compared);
        // The same settings give the same rates: the device answers the record, not the request.
        QCOMPARE(askRates(device, 1, cfg.get(), stream).rates, a.rates);
    }

    // A channel the record holds no entry for and a device that is gone are answered with a failure
    // and no rates; a request without a record asks about the device's own settings, as saved, in
    // the video standard the device reports (a record kept that names another changes nothing).
    void bitRatesOfTheDevicesOwnRecord()
    {
        const long device = fx->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        std::unique_ptr<Encode> cfg = encodeRecord(device);
        QVERIFY(cfg);
        const RateAnswer asRead = askRates(device, 2, nullptr, 0);
        QVERIFY(wellFormed(asRead));
        QCOMPARE(askRates(device, 2, cfg.get(), 0).rates, asRead.rates);

        cfg->stLocalEncode[2].stMain[0].stVideo.nResolution = 3;
        cfg->stLocalEncode[2].stMain[0].stVideo.nBitRate = 256;
        QVERIFY(saveSync(device, 2, Tavu_Cfg_Encode, cfg.get(), int(sizeof *cfg)));
        const RateAnswer saved = askRates(device, 2, nullptr, 0);
        QVERIFY(wellFormed(saved));
        QCOMPARE(saved.current, 256);
        QVERIFY(saved.rates.last() < asRead.rates.first());

        cfg = encodeRecord(device);
        QVERIFY(cfg && cfg->nVideoStandard == 0);
        tagTavu_VIDEO_FORMAT& video = cfg->stLocalEncode[2].stMain[0].stVideo;
        video.nCompression = 7; // H.264
        video.nResolution = 0;  // D1
        video.nQuality = 4;
        video.nFrameRate = 25;
        const RateAnswer twentyFive = askRates(device, 2, cfg.get(), 0);
        cfg->nVideoStandard = 1;
        const RateAnswer thirty = askRates(device, 2, cfg.get(), 0);
        QVERIFY(wellFormed(twentyFive) && wellFormed(thirty));
        QVERIFY(twentyFive.rates != thirty.rates); // the standard changes what fits this stream
        QVERIFY(saveSync(device, 2, Tavu_Cfg_Encode, cfg.get(), int(sizeof *cfg)));
        QCOMPARE(askRates(device, 2, nullptr, 0).rates, twentyFive.rates);

        fx->clear();
        int values[32] = {};
        QCOMPARE(Tavu_Client_GetDeviceEncodeConfigBitRateValue(device, 64, nullptr, 64, 0, values), 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCOMPARE(int(fx->take(Tavu_Msg_Config, Tavu_CfgMsg_BitRate).value(0).n), int(Tavu_Result_InvalidParam));
        QCOMPARE(values[0], 0);
        QVERIFY(Tavu_Client_GetDeviceEncodeConfigBitRateValue(987654, 0, nullptr, 0, 0, values) > 0);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QVERIFY(int(fx->take(Tavu_Msg_Config, Tavu_CfgMsg_BitRate).value(0).n) < 0);
    }

    // After a frame-rate change the rate the stream had is carried over to the new frame rate.
    void bitRateAfterAFrameRateChange_data()
    {
        QTest::addColumn<int>("fromFps");
        QTest::addColumn<int>("fromRate");
        QTest::addColumn<int>("toFps");
        QTest::addColumn<int>("current");
        QTest::newRow("halved") << 25 << 2048 << 12 << 1024;
        QTest::newRow("the same") << 25 << 2048 << 25 << 2048;
        QTest::newRow("no previous rate") << 25 << 0 << 12 << 1536; // the record's 2048: the highest offered
        QTest::newRow("no previous frame rate") << 0 << 2048 << 25 << 2048;
    }
    void bitRateAfterAFrameRateChange()
    {
        QFETCH(int, fromFps);
        QFETCH(int, fromRate);
        QFETCH(int, toFps);
        QFETCH(int, current);
        const long device = fx->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        std::unique_ptr<Encode> cfg = encodeRecord(device);
        QVERIFY(cfg);
        tagTavu_VIDEO_FORMAT previous = cfg->stLocalEncode[1].stMain[0].stVideo;
        previous.nFrameRate = fromFps;
        previous.nBitRate = fromRate;
        cfg->stLocalEncode[1].stMain[0].stVideo.nFrameRate = toFps;
        const RateAnswer a = askRates(device, 1, cfg.get(), 0, &previous);
        QVERIFY(wellFormed(a));
        QCOMPARE(a.current, current);
    }

    // The devices' own rates are among the rates they offer for their own settings.
    void defaultRatesAreOffered_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("channel");
        QTest::newRow("recorder") << QByteArray("192.168.1.10") << int(Tavu_DevType_DVR) << 7;
        QTest::newRow("camera") << QByteArray("192.168.1.21") << int(Tavu_DevType_IPC) << 0;
        QTest::newRow("digital channel") << QByteArray("192.168.1.12") << int(Tavu_DevType_NVR) << 3;
    }
    void defaultRatesAreOffered()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, devType);
        QFETCH(int, channel);
        const long device = fx->addDevice(ip.constData(), 8, devType);
        QVERIFY(device > 0);
        std::unique_ptr<Encode> cfg = encodeRecord(device);
        QVERIFY(cfg);
        for (int stream : {0, 1}) {
            const RateAnswer a = askRates(device, channel, cfg.get(), stream);
            QVERIFY(wellFormed(a));
            QVERIFY2(a.rates.contains(a.current), qPrintable(QString::number(a.current)));
            const tagTavu_CHANNEL_ENCODE& e = channel < cfg->nLocalChannels ? cfg->stLocalEncode[channel]
                                                                             : cfg->stRemoteEncode[channel - cfg->nLocalChannels][0];
            QCOMPARE(a.current, (stream == 0 ? e.stMain[0] : e.stExtra[0]).stVideo.nBitRate);
        }
    }

    // The live picture is as large as the stream's resolution in the device's encode record, in the
    // video standard of its general settings (what a record saved says of it is not the device's
    // standard); a digital channel's picture is its camera's entry.
    void pictureSizeFollowsTheEncodeRecord_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("resolution"); // -1: the device's own
        QTest::addColumn<bool>("thirty");      // the device follows the 30-frame standard
        QTest::addColumn<bool>("savedThirty"); // the record saved names the 30-frame standard
        QTest::addColumn<QSize>("size");
        QTest::newRow("recorder main") << QByteArray("192.168.1.10") << 0 << 0 << 0 << -1 << false << false
                                       << QSize(944, 1080);
        QTest::newRow("recorder extra") << QByteArray("192.168.1.10") << 0 << 7 << 1 << -1 << false << false
                                        << QSize(352, 288);
        QTest::newRow("camera main") << QByteArray("192.168.1.21") << 2 << 0 << 0 << -1 << false << false
                                     << QSize(2560, 1440);
        QTest::newRow("digital channel main") << QByteArray("192.168.1.12") << 1 << 0 << 0 << -1 << false << false
                                              << QSize(1920, 1080);
        // A recorder without analogue channels: its channels' standard is the device's.
        QTest::newRow("digital channel extra") << QByteArray("192.168.1.12") << 1 << 0 << 1 << -1 << false << false
                                               << QSize(352, 288);
        QTest::newRow("digital channel extra, 30-frame standard")
            << QByteArray("192.168.1.12") << 1 << 0 << 1 << -1 << true << true << QSize(352, 240);
        QTest::newRow("last digital channel with a camera, 30-frame standard")
            << QByteArray("192.168.1.12") << 1 << 6 << 1 << -1 << true << true << QSize(352, 240);
        QTest::newRow("D1") << QByteArray("192.168.1.10") << 0 << 3 << 0 << 0 << false << false << QSize(704, 576);
        QTest::newRow("D1, 30-frame standard") << QByteArray("192.168.1.10") << 0 << 3 << 0 << 0 << true << true
                                               << QSize(704, 480);
        QTest::newRow("D1, 30-frame standard, a record of the 25-frame one kept")
            << QByteArray("192.168.1.10") << 0 << 3 << 0 << 0 << true << false << QSize(704, 480);
        QTest::newRow("D1, 25-frame standard, a record of the 30-frame one kept")
            << QByteArray("192.168.1.10") << 0 << 3 << 0 << 0 << false << true << QSize(704, 576);
        QTest::newRow("720P extra stream") << QByteArray("192.168.1.10") << 0 << 3 << 1 << 11 << true << true
                                           << QSize(1280, 720);
        QTest::newRow("4K_N, the last") << QByteArray("192.168.1.10") << 0 << 3 << 0 << 31 << false << false
                                        << QSize(1920, 2160);
        QTest::newRow("no such resolution: D1") << QByteArray("192.168.1.10") << 0 << 3 << 0 << 32 << false << false
                                                << QSize(704, 576);
        QTest::newRow("no such resolution, extra: CIF") << QByteArray("192.168.1.10") << 0 << 3 << 1 << -3 << false
                                                        << false << QSize(352, 288);
    }
    void pictureSizeFollowsTheEncodeRecord()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, devType);
        QFETCH(int, channel);
        QFETCH(int, stream);
        QFETCH(int, resolution);
        QFETCH(bool, thirty);
        QFETCH(bool, savedThirty);
        QFETCH(QSize, size);
        const long device = fx->addDevice(ip.constData(), 8, devType);
        QVERIFY(device > 0);
        if (thirty) {
            tagTavu_SystemConfig general;
            QVERIFY(Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_SystemGeneral, reinterpret_cast<char*>(&general),
                                                   int(sizeof general), -1)
                    > 0);
            general.nVideoStandard = 1; // "NTSC"
            QVERIFY(saveSync(device, -1, Tavu_Cfg_SystemGeneral, &general, int(sizeof general)));
        }
        if (resolution != -1 || savedThirty != thirty) {
            std::unique_ptr<Encode> cfg = encodeRecord(device);
            QVERIFY(cfg);
            QCOMPARE(cfg->nVideoStandard, thirty ? 1 : 0);
            tagTavu_STREAM_FORMAT* formats = stream == 0 ? cfg->stLocalEncode[channel].stMain
                                                         : cfg->stLocalEncode[channel].stExtra;
            if (resolution != -1)
                formats[0].stVideo.nResolution = resolution;
            cfg->nVideoStandard = savedThirty ? 1 : 0;
            QVERIFY(saveSync(device, channel, Tavu_Cfg_Encode, cfg.get(), int(sizeof *cfg)));
        }
        VideoSink sink;
        QVERIFY(play(sink, 30, device, channel, stream));
        const VideoSink::Call last = sink.calls().last();
        QCOMPARE(QSize(last.width, last.height), size);
        QCOMPARE(last.size, size.width() * size.height() * 3 / 2);
        QList<SimMessage> told = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Resolution);
        QCOMPARE(told.size(), 1);
        QCOMPARE(QSize(told.first().a, told.first().b), size);
        int width = 0;
        int height = 0;
        QCOMPARE(Tavu_Client_GetVideoSize(30, &width, &height), 1);
        QCOMPARE(QSize(width, height), size);
    }

    // A save of the encode record changes the streams that play: their window is told the new
    // resolution and its pictures take it; a stream of another device, or whose size stays, goes on.
    void savedResolutionReachesRunningStreams()
    {
        const long device = fx->addDevice("192.168.1.10", 8);
        const long camera = fx->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "camera");
        QVERIFY(device > 0 && camera > 0);
        VideoSink main;
        VideoSink extra;
        VideoSink other;
        QVERIFY(play(main, 31, device, 4, 0));
        QVERIFY(play(extra, 32, device, 4, 1));
        QVERIFY(play(other, 33, camera, 0, 1));
        fx->clear();
        std::unique_ptr<Encode> cfg = encodeRecord(device);
        QVERIFY(cfg);
        cfg->stLocalEncode[4].stMain[0].stVideo.nResolution = 11; // 720P
        QVERIFY(saveSync(device, 4, Tavu_Cfg_Encode, cfg.get(), int(sizeof *cfg)));
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        const QList<SimMessage> told = fx->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Resolution);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().id, 31L);
        QCOMPARE(QSize(told.first().a, told.first().b), QSize(1280, 720));
        const int seen = main.frames();
        QTRY_VERIFY_WITH_TIMEOUT(main.frames() >= seen + 2, 5000);
        QCOMPARE(main.calls().last().width, 1280);
        QCOMPARE(main.calls().last().height, 720);
        QCOMPARE(extra.calls().last().width, 352);
        QCOMPARE(other.calls().last().width, 352);
        QCOMPARE(Tavu_Client_IsWindowPlaying(31), 1);
    }

    // A live stream delivers the frames its settings ask for, at most the library's rate.
    void frameRateFollowsTheStream()
    {
        const long device = fx->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        std::unique_ptr<Encode> cfg = encodeRecord(device);
        QVERIFY(cfg);
        cfg->stLocalEncode[5].stExtra[0].stVideo.nFrameRate = 5;
        QVERIFY(saveSync(device, 5, Tavu_Cfg_Encode, cfg.get(), int(sizeof *cfg)));
        VideoSink sink;
        QVERIFY(play(sink, 35, device, 5, 1));
        const int before = sink.frames();
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(2000);
        const double rate = (sink.frames() - before) * 1000.0 / timer.elapsed();
        QVERIFY2(rate > 2 && rate < 8, qPrintable(QString::number(rate))); // far from the library's 25
    }

    // One mirror and one flip per channel: what either record saves, on a channel or on the device
    // entry (the colour's, which only a channel's window edits, is the first channel's), the other
    // shows for the same channels and the pictures of those channels follow.
    void orientationIsOnePerChannel_data()
    {
        QTest::addColumn<int>("command"); // the record saved
        QTest::addColumn<int>("channel"); // saved on
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<bool>("flip");
        QTest::addColumn<QList<int>>("turned"); // the channels that show it
        QTest::newRow("camera parameters, a channel") << 45 << 2 << true << false << QList<int>{2};
        QTest::newRow("camera parameters, flip of the last channel") << 45 << 7 << false << true << QList<int>{7};
        QTest::newRow("colour, a channel") << 356 << 5 << true << true << QList<int>{5};
        QTest::newRow("colour, the device entry") << 356 << -1 << false << true << QList<int>{0};
    }
    void orientationIsOnePerChannel()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        QFETCH(bool, mirror);
        QFETCH(bool, flip);
        QFETCH(QList<int>, turned);
        const long device = fx->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        std::unique_ptr<tagTavu_CameraParamAll> params(new tagTavu_CameraParamAll);
        auto readParams = [&] {
            return Tavu_Client_GetDeviceConfig_V2(device, channel, Tavu_Cfg_CameraParam,
                                                  reinterpret_cast<char*>(params.get()), int(sizeof *params), -1)
                   > 0;
        };
        auto readColour = [&](int c, tagTavu_VideoColorConfig* out) {
            return Tavu_Client_GetDeviceConfig_V2(device, c, Tavu_Cfg_VideoColor, reinterpret_cast<char*>(out),
                                                  int(sizeof *out), -1)
                   > 0;
        };
        if (command == Tavu_Cfg_CameraParam) {
            QVERIFY(readParams());
            params->stCameraParamEx[channel].nMirror = mirror;
            params->stCameraParamEx[channel].nFlip = flip;
            QVERIFY(saveSync(device, channel, command, params.get(), int(sizeof *params)));
        } else {
            tagTavu_VideoColorConfig colour;
            QVERIFY(readColour(channel, &colour));
            colour.nMirror = mirror;
            colour.nFlip = flip;
            QVERIFY(saveSync(device, channel, command, &colour, int(sizeof colour)));
        }
        QVERIFY(readParams());
        for (int c = 0; c < 8; ++c) {
            const bool shows = turned.contains(c);
            tagTavu_VideoColorConfig colour;
            QVERIFY(readColour(c, &colour));
            QCOMPARE(colour.nMirror, shows && mirror ? 1 : 0);
            QCOMPARE(colour.nFlip, shows && flip ? 1 : 0);
            QCOMPARE(params->stCameraParamEx[c].nMirror, colour.nMirror);
            QCOMPARE(params->stCameraParamEx[c].nFlip, colour.nFlip);
        }
        for (int c : {turned.first(), turned.first() == 0 ? 1 : 0}) {
            const bool shows = turned.contains(c);
            VideoSink sink;
            QVERIFY(play(sink, 34, device, c, 1));
            QVERIFY2(timeBoxAt(sink.picture(), 352, 288, shows && mirror, shows && flip), qPrintable(QString::number(c)));
            Tavu_Client_StopPreviewByWnd(34, 0);
        }
    }

    // A picture taken of a channel carries its image settings as its stream does: mirrored, it is
    // the unmirrored picture turned.
    void capturedPictureCarriesTheChannelsLook()
    {
        const long device = fx->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        TavuTest_SetClock(1704067200);
        auto capture = [&](const QString& name) {
            const QString path = fx->dir.filePath(name);
            QByteArray local = path.toLocal8Bit();
            fx->clear();
            if (Tavu_Client_CaptureByChannel(device, 6, 0, local.data(), 1) <= 0 || !TavuTest_WaitIdle(kWaitMs))
                return QByteArray();
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray plain = capture("plain.bmp");
        QVERIFY(plain.size() > 54);
        tagTavu_VideoColorConfig colour;
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(device, 6, Tavu_Cfg_VideoColor, reinterpret_cast<char*>(&colour),
                                               int(sizeof colour), -1)
                > 0);
        colour.nMirror = 1;
        QVERIFY(saveSync(device, 6, Tavu_Cfg_VideoColor, &colour, int(sizeof colour)));
        const QByteArray turned = capture("turned.bmp");
        QCOMPARE(turned.size(), plain.size());
        // A bottom-up BMP of 944 x 1080 at 24 bits a pixel, rows padded to four bytes.
        auto le = [](const QByteArray& b, int i) {
            return quint8(b[i]) | (quint8(b[i + 1]) << 8) | (quint8(b[i + 2]) << 16) | (quint8(b[i + 3]) << 24);
        };
        QCOMPARE(int(le(plain, 18)), 944);
        QCOMPARE(int(le(plain, 22)), 1080);
        QCOMPARE(int(quint8(plain[28])), 24);
        const int offset = int(le(plain, 10));
        const int stride = (944 * 3 + 3) & ~3;
        for (int y = 0; y < 1080; y += 7) {
            const char* a = plain.constData() + offset + y * stride;
            const char* b = turned.constData() + offset + y * stride;
            for (int x = 0; x < 944; ++x)
                QVERIFY2(std::memcmp(a + x * 3, b + (943 - x) * 3, 3) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
};

KESTO_TEST(TestSimStreams)
#include "tst_simstreams.moc"
