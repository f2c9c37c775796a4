// The simulated decoder: its digital channels read and saved one channel at a time with the
// synchronous calls, and its screen split.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

class TestSimDecoder : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimSite> rec;
    long m_decoder = 0;

    using All = tagTavu_NetDecorderConfigAll_V3;

    QByteArray read(int channel, int* result = nullptr)
    {
        QByteArray data(int(sizeof(All)), '\x55');
        const int r = Tavu_Client_GetDeviceConfig_V2(m_decoder, channel, Tavu_Cfg_DigitalChannels, data.data(),
                                                     data.size(), -1);
        if (result)
            *result = r;
        return data;
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
        m_decoder = rec->addDevice("192.168.1.30", 0, Tavu_DevType_Decoder, "device");
        QVERIFY(m_decoder > 0);
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    // The site's decoder: four digital channels, the first three fed by cameras, the last free.
    void decoderDefaults()
    {
        Tavu_DeviceInfo info;
        QVERIFY(Tavu_Client_GetDeviceInfo(m_decoder, &info) > 0);
        QCOMPARE(info.nDevType, int(Tavu_DevType_Decoder));
        QCOMPARE(info.nChannelNum, 0);
        QCOMPARE(info.nExtChannelNum, 4);
        int r = 0;
        QByteArray data = read(-1, &r);
        QVERIFY(r > 0);
        const All* all = reinterpret_cast<const All*>(data.constData());
        QCOMPARE(all->nChannelNum, 4);
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(int(all->stChannel[j].bEnable), 1);
            QCOMPARE(all->stChannel[j].nConnected, 1);
            QVERIFY(std::strlen(all->stChannel[j].stConfig[0].szDevIP) > 0);
        }
        QCOMPARE(all->stChannel[3].nConnected, 0);
    }

    // One channel's read answers the whole record; its save changes that channel alone.
    void oneChannelAtATime()
    {
        QByteArray whole = read(-1);
        QCOMPARE(read(2), whole);
        QByteArray sent = read(2);
        All* all = reinterpret_cast<All*>(sent.data());
        std::memset(&all->stChannel[2], 0, sizeof all->stChannel[2]);
        all->stChannel[2].bEnable = 1;
        all->stChannel[2].nConnected = 1;
        std::strcpy(all->stChannel[2].stConfig[0].szDevIP, "192.168.1.10");
        all->stChannel[1].nTourTime = 555; // another channel's change is not taken
        all->nChannelNum = 9;              // nor the head's
        QVERIFY(Tavu_Client_SetDeviceConfig_V2(m_decoder, 2, Tavu_Cfg_DigitalChannels, sent.data(), sent.size()) > 0);
        QByteArray expected = whole;
        std::memcpy(reinterpret_cast<All*>(expected.data())->stChannel + 2, all->stChannel + 2, sizeof all->stChannel[2]);
        QVERIFY(read(-1) == expected);
        // Its last channel is the fourth; one beyond its channels changes nothing.
        std::memcpy(all->stChannel + 4, all->stChannel + 2, sizeof all->stChannel[2]);
        for (int channel : {4, 64})
            QCOMPARE(Tavu_Client_SetDeviceConfig_V2(m_decoder, channel, Tavu_Cfg_DigitalChannels, sent.data(), sent.size()),
                     int(Tavu_Result_InvalidParam));
        QVERIFY(read(-1) == expected);
        QVERIFY(Tavu_Client_SetDeviceConfig_V2(m_decoder, 3, Tavu_Cfg_DigitalChannels, sent.data(), sent.size()) > 0);
    }

    void offlineDecoder()
    {
        TavuTest_SetDeviceOnline(m_decoder, false);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        Tavu_DeviceInfo info;
        QTRY_VERIFY(Tavu_Client_GetDeviceInfo(m_decoder, &info) > 0 && info.lOnline <= 0);
        int r = 0;
        read(0, &r);
        QVERIFY(r < 0);
        QByteArray data = read(-1);
        QVERIFY(Tavu_Client_SetDeviceConfig_V2(m_decoder, 0, Tavu_Cfg_DigitalChannels, data.data(), data.size()) < 0);
        TavuTest_SetDeviceOnline(m_decoder, true);
    }

    // The split is kept by the decoder and answered at once; it cannot be read back.
    void screenSplit()
    {
        tagTavu_SplitControl split;
        std::memset(&split, 0, sizeof split);
        split.nSplit = 8;
        char empty[1] = {0};
        QCOMPARE(Tavu_Client_SetDeviceConfigByFunction(m_decoder, 0, 13, reinterpret_cast<char*>(&split), 0, 16, empty),
                 1);
        QCOMPARE(Tavu_Client_GetDeviceConfigByFunction(m_decoder, 0, 13, reinterpret_cast<char*>(&split), 0, 16, empty),
                 int(Tavu_Result_InvalidParam));
        QVERIFY(Tavu_Client_SetDeviceConfigByFunction(987654, 0, 13, reinterpret_cast<char*>(&split), 0, 16, empty) < 0);
    }
};

KESTO_TEST(TestSimDecoder)
#include "tst_simdecoder.moc"
