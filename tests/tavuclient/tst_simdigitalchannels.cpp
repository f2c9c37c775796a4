// The simulator's digital channel records: the recorders' source settings, their capabilities for
// remote sources, the camera search in both answer forms and the channel states.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

class TestSimDigitalChannels : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    long add(const char* ip, const char* password, int channels, int devType)
    {
        long group = Tavu_Client_AddGroup("site");
        if (group <= 0)
            group = 1;
        const int id =
            Tavu_Client_AddDeviceByIP(ip, 34567, "admin", password, 0, "recorder", group, channels, devType, 1);
        for (int i = 0; id > 0 && i < 500; ++i) {
            Tavu_DeviceInfo info;
            if (Tavu_Client_GetDeviceInfo(id, &info) > 0 && info.lOnline > 0)
                return id;
            QTest::qWait(10);
        }
        return 0;
    }

    // Reads into buffer; the answer's message (result in n, data value in dataValue).
    SimMessage read(long device, int channel, int command, QByteArray* buffer, int flag = -1)
    {
        rec->clear();
        Tavu_Client_GetDeviceConfig(device, channel, command, buffer->data(), buffer->size(), flag);
        TavuTest_WaitIdle(5000);
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get);
        return answers.isEmpty() ? SimMessage() : answers.last();
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    // Each recorder kind of the site: its digital channels, with a source on all but the last of
    // three or more, the capabilities and the channel states.
    void recorderDefaults_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("typedSearch");
        QTest::newRow("NVR") << QByteArray("192.168.1.12") << QByteArray("Lobby#2024") << 1 << 8 << 0 << 1;
        QTest::newRow("HVR") << QByteArray("192.168.1.11") << QByteArray("admin") << 3 << 4 << 4 << 0;
        QTest::newRow("analog DVR") << QByteArray("192.168.1.10") << QByteArray() << 0 << 0 << 8 << 0;
    }
    void recorderDefaults()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, password);
        QFETCH(int, devType);
        QFETCH(int, digital);
        QFETCH(int, first);
        QFETCH(int, typedSearch);
        const long id = add(ip.constData(), password.constData(), 8, devType);
        QVERIFY(id > 0);

        QByteArray all(int(sizeof(tagTavu_NetDecorderConfigAll_V3)), '\0');
        QCOMPARE(int(read(id, -1, Tavu_Cfg_DigitalChannels, &all).n), 1);
        const auto* cfg = reinterpret_cast<const tagTavu_NetDecorderConfigAll_V3*>(all.constData());
        QCOMPARE(cfg->nChannelNum, digital);
        QCOMPARE(cfg->nFirstChannel, first);
        for (int c = 0; c < digital; ++c) {
            const bool source = !(digital > 2 && c == digital - 1);
            QCOMPARE(cfg->stChannel[c].stConfig[0].szDevIP[0] != '\0', source);
            QCOMPARE(cfg->stChannel[c].nConnected, source ? 1 : 0);
            QVERIFY(cfg->stChannel[c].nTourTime >= 10);
        }

        QByteArray ability(int(sizeof(tagTavu_RemoteChannelAbility)), '\0');
        QCOMPARE(int(read(id, -1, Tavu_Cfg_RemoteChannelAbility, &ability).n), 1);
        const auto* a = reinterpret_cast<const tagTavu_RemoteChannelAbility*>(ability.constData());
        QCOMPARE(int(a->bTypedSearch), typedSearch);
        QVERIFY(a->szIdentification[0] != '\0');
        QCOMPARE(a->refNetMask.c[0], quint8(255));

        QByteArray status(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        QCOMPARE(int(read(id, -1, Tavu_Cfg_DigitalChannelStatus, &status).n), 1);
        const auto* s = reinterpret_cast<const tagTavu_NetDecorderChnStatusAll*>(status.constData());
        int named = 0;
        while (named < 64 && s->stStatus[named].szName[0] != '\0')
            ++named;
        QCOMPARE(named, digital);
    }

    // The camera search answers in the form of the buffer it is given, with the caller's flag.
    void searchForms()
    {
        const long id = add("192.168.1.12", "Lobby#2024", 8, 1);
        QVERIFY(id > 0);
        QByteArray plain(int(sizeof(tagTavu_RemoteSearchPlain)), '\0');
        SimMessage m = read(id, 0, Tavu_Cfg_RemoteSearch, &plain);
        QCOMPARE(int(m.n), 1);
        QCOMPARE(int(m.dataValue), -1);
        QCOMPARE(m.textValue, reinterpret_cast<intptr_t>(plain.constData()));
        const auto* p = reinterpret_cast<const tagTavu_RemoteSearchPlain*>(plain.constData());
        QCOMPARE(QByteArray(p->stDevice[0].szDevName), QByteArray("IPC_Lobby"));
        QCOMPARE(p->stDevice[3].nConnKind, 2);
        QCOMPARE(p->stDevice[4].ipAddress.c[0], quint8(0));

        QByteArray typed(int(sizeof(tagTavu_RemoteSearchTyped)), '\0');
        m = read(id, -1, Tavu_Cfg_RemoteSearch, &typed, Tavu_RemoteSearch_Onvif);
        QCOMPARE(int(m.n), 1);
        QCOMPARE(int(m.dataValue), int(Tavu_RemoteSearch_Onvif));
        const auto* t = reinterpret_cast<const tagTavu_RemoteSearchTyped*>(typed.constData());
        QCOMPARE(t->nCount, 4);
        QVERIFY(t->stDevice[2].szSerialNo[0] != '\0');
        QCOMPARE(t->stDevice[1].nTcpPort, 80);
    }

    // A saved source list is what the next read returns; a re-addressing request is accepted.
    void savesKept()
    {
        const long id = add("192.168.1.12", "Lobby#2024", 8, 1);
        QVERIFY(id > 0);
        QByteArray all(int(sizeof(tagTavu_NetDecorderConfigAll_V3)), '\0');
        read(id, -1, Tavu_Cfg_DigitalChannels, &all);
        auto* cfg = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(all.data());
        std::strcpy(cfg->stChannel[7].stConfig[0].szDevIP, "192.168.1.150");
        cfg->stChannel[7].nConnected = 1;
        QCOMPARE(Tavu_Client_SetDeviceConfig(id, -1, Tavu_Cfg_DigitalChannels, all.data(), all.size()), 1);
        TavuTest_WaitIdle(5000);
        QByteArray again(all.size(), '\0');
        read(id, -1, Tavu_Cfg_DigitalChannels, &again);
        QVERIFY(again == all);

        tagTavu_ModifyIPRequest request;
        std::memset(&request, 0, sizeof request);
        rec->clear();
        QCOMPARE(Tavu_Client_SetDeviceConfig(id, 0, Tavu_Cfg_RemoteModifyIP, reinterpret_cast<char*>(&request),
                                             int(sizeof request)),
                 1);
        TavuTest_WaitIdle(5000);
        const QList<SimMessage> results = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set);
        QCOMPARE(results.size(), 1);
        QCOMPARE(int(results.first().textValue), 1);
    }
};

KESTO_TEST(TestSimDigitalChannels)
#include "tst_simdigitalchannels.moc"
