// The simulator's digital channel records: the recorders' source settings, their capabilities for
// remote sources, the camera search in both answer forms and the channel states.
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <sqlite3.h>

#include <cstring>
#include <memory>

class TestSimDigitalChannels : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    // Reads into buffer; the answer's message (result in n, data value in dataValue).
    SimMessage read(long device, int channel, int command, QByteArray* buffer, int flag = -1)
    {
        rec->clear();
        Tavu_Client_GetDeviceConfig(device, channel, command, buffer->data(), buffer->size(), flag);
        TavuTest_WaitIdle(kWaitMs);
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
    // three or more (the AI box: each camera of its network once), the capabilities and the channel
    // states: a channel with a source connected (each bound with its camera's own port and account).
    void recorderDefaults_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("typedSearch");
        QTest::addColumn<QList<int>>("bound");
        QTest::newRow("NVR") << QByteArray("192.168.1.12") << QByteArray("Lobby#2024") << 1 << 8 << 0 << 1
                             << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("HVR") << QByteArray("192.168.1.11") << QByteArray("admin") << 3 << 4 << 4 << 0
                             << QList<int>{0, 1, 2};
        QTest::newRow("analog DVR") << QByteArray("192.168.1.10") << QByteArray() << 0 << 0 << 8 << 0 << QList<int>{};
        QTest::newRow("AI box") << QByteArray("192.168.1.40") << QByteArray("admin") << int(Tavu_DevType_AIBox) << 8
                                << 0 << 0 << QList<int>{0, 1, 2, 3};
    }
    void recorderDefaults()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, password);
        QFETCH(int, devType);
        QFETCH(int, digital);
        QFETCH(int, first);
        QFETCH(int, typedSearch);
        QFETCH(QList<int>, bound);
        const long id = rec->addDevice(ip.constData(), 8, devType, "recorder", password.constData());
        QVERIFY(id > 0);

        QByteArray all(int(sizeof(tagTavu_NetDecorderConfigAll_V3)), '\0');
        QCOMPARE(int(read(id, -1, Tavu_Cfg_DigitalChannels, &all).n), 1);
        const auto* cfg = reinterpret_cast<const tagTavu_NetDecorderConfigAll_V3*>(all.constData());
        QCOMPARE(cfg->nChannelNum, digital);
        QCOMPARE(cfg->nFirstChannel, first);
        for (int c = 0; c < digital; ++c) {
            const bool source = bound.contains(c);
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
        while (named < 64 && s->stStatus[named].szName[0] != '\0') {
            QCOMPARE(QByteArray(s->stStatus[named].szStatus),
                     bound.contains(named) ? QByteArray("Connected") : QByteArray("NoConfig"));
            ++named;
        }
        QCOMPARE(named, digital);
    }

    // The camera search answers in the form of the buffer it is given, with the caller's flag.
    void searchForms()
    {
        const long id = rec->addDevice("192.168.1.12", 8, 1, "recorder", "Lobby#2024");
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

    // A saved source list is what the next read returns.
    void savesKept()
    {
        const long id = rec->addDevice("192.168.1.12", 8, 1, "recorder", "Lobby#2024");
        QVERIFY(id > 0);
        QByteArray all(int(sizeof(tagTavu_NetDecorderConfigAll_V3)), '\0');
        read(id, -1, Tavu_Cfg_DigitalChannels, &all);
        auto* cfg = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(all.data());
        std::strcpy(cfg->stChannel[7].stConfig[0].szDevIP, "192.168.1.150");
        cfg->stChannel[7].nConnected = 1;
        QCOMPARE(Tavu_Client_SetDeviceConfig(id, -1, Tavu_Cfg_DigitalChannels, all.data(), all.size()), 1);
        TavuTest_WaitIdle(kWaitMs);
        QByteArray again(all.size(), '\0');
        read(id, -1, Tavu_Cfg_DigitalChannels, &again);
        QVERIFY(again == all);
    }

    // An address change through a recorder moves the camera it names: the recorder's later searches,
    // in both forms and after the library started again, find it at its new address, mask and
    // gateway. A request built from a search names the camera by its MAC (in any case), one listed
    // without a MAC by its name, port and kind; one not built from a search (device type 3) the
    // camera of the channel's connected source. A request that names no camera the recorder sees,
    // or gives an address another camera answers at, fails and moves nothing.
    void addressChangeStaysMade_data()
    {
        QTest::addColumn<QList<int>>("identities"); // what the search reports of each camera (TavuTest_RemoteCamera)
        QTest::addColumn<int>("devType");
        QTest::addColumn<QByteArray>("mac");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("moved"); // the camera found at the new address; -1: none moves
        const QList<int> usual = {0, 0, 0, 0};
        const QList<int> anon = {2, 0, 0, 2};
        const QByteArray dock = "00:12:31:a0:38:68";
        const QByteArray name = "IPC_Dock";
        const QByteArray moved = "192.168.1.140";
        const int missing = int(Tavu_Result_DeviceNotExist);
        QTest::newRow("by MAC") << usual << 0 << dock << name << 34567 << 2 << moved << 1 << 3;
        QTest::newRow("by MAC in upper case") << usual << 0 << dock.toUpper() << QByteArray("x") << 0 << 0
                                              << QByteArray("10.20.30.40") << 1 << 3;
        QTest::newRow("unknown MAC") << usual << 0 << QByteArray("00:12:31:a0:99:99") << name << 34567 << 2 << moved
                                     << missing << -1;
        QTest::newRow("address taken") << usual << 0 << dock << name << 34567 << 2 << QByteArray("192.168.1.101")
                                       << int(Tavu_Result_DeviceIPExist) << -1;
        QTest::newRow("no MAC, by name, port and kind") << anon << 0 << QByteArray() << name << 34567 << 2 << moved
                                                        << 1 << 3;
        QTest::newRow("no MAC, another port") << anon << 0 << QByteArray() << name << 80 << 2 << moved << missing << -1;
        QTest::newRow("no MAC, the camera reports one") << usual << 0 << QByteArray() << name << 34567 << 2 << moved
                                                        << missing << -1;
        // One camera per address: no camera moves onto a device of the site.
        QTest::newRow("onto a camera of the site") << usual << 0 << dock << name << 34567 << 2
                                                   << QByteArray("192.168.1.21") << int(Tavu_Result_DeviceIPExist) << -1;
        QTest::newRow("onto the recorder itself") << usual << 0 << dock << name << 34567 << 2
                                                  << QByteArray("192.168.1.12") << int(Tavu_Result_DeviceIPExist) << -1;
        // Channel 0's source is configured at 192.168.1.101 below: the lobby camera.
        QTest::newRow("the channel's camera") << usual << 3 << dock << QByteArray() << 0 << 0 << moved << 1 << 0;
    }
    void addressChangeStaysMade()
    {
        QFETCH(QList<int>, identities);
        QFETCH(int, devType);
        QFETCH(QByteArray, mac);
        QFETCH(QByteArray, name);
        QFETCH(int, port);
        QFETCH(int, kind);
        QFETCH(QByteArray, address);
        QFETCH(int, result);
        QFETCH(int, moved);
        QList<TavuTest_RemoteCamera> cameras;
        for (int i = 0; i < identities.size(); ++i)
            cameras.append({i, 0, identities.at(i)});
        TavuTest_SetRemoteCameras(cameras);
        const long id = rec->addDevice("192.168.1.12", 8, 1, "recorder", "Lobby#2024");
        QVERIFY(id > 0);
        QByteArray all(int(sizeof(tagTavu_NetDecorderConfigAll_V3)), '\0');
        read(id, -1, Tavu_Cfg_DigitalChannels, &all);
        auto* cfg = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(all.data());
        std::strcpy(cfg->stChannel[0].stConfig[1].szDevIP, "192.168.1.101");
        cfg->stChannel[0].nConnected = 2;
        QCOMPARE(Tavu_Client_SetDeviceConfig(id, -1, Tavu_Cfg_DigitalChannels, all.data(), all.size()), 1);
        TavuTest_WaitIdle(kWaitMs);

        tagTavu_ModifyIPRequest request;
        std::memset(&request, 0, sizeof request);
        request.nChannel = 0;
        request.nDevType = devType;
        std::strcpy(request.stNetCommon.szMacAddress, mac.constData());
        std::strcpy(request.stNetCommon.szDevName, name.constData());
        request.stNetCommon.nTcpPort = port;
        request.stNetCommon.nConnKind = kind;
        const QList<QByteArray> parts = address.split('.');
        for (int i = 0; i < 4; ++i)
            request.stNetCommon.ipAddress.c[i] = quint8(parts.at(i).toInt());
        request.stNetCommon.netMask.c[0] = 255;
        request.stNetCommon.netMask.c[1] = 255;
        request.stNetCommon.gateWay.c[0] = 10;
        request.stNetCommon.gateWay.c[3] = 1;
        rec->clear();
        QCOMPARE(Tavu_Client_SetDeviceConfig(id, 0, Tavu_Cfg_RemoteModifyIP, reinterpret_cast<char*>(&request),
                                             int(sizeof request)),
                 1);
        TavuTest_WaitIdle(kWaitMs);
        const QList<SimMessage> results = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().a, 0);
        QCOMPARE(int(results.first().textValue), result);

        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                QVERIFY(rec->restart());
                rec->waitOnline(id);
            }
            QByteArray plain(int(sizeof(tagTavu_RemoteSearchPlain)), '\0');
            read(id, 0, Tavu_Cfg_RemoteSearch, &plain);
            std::unique_ptr<QByteArray> typed(new QByteArray(int(sizeof(tagTavu_RemoteSearchTyped)), '\0'));
            read(id, -1, Tavu_Cfg_RemoteSearch, typed.get(), Tavu_RemoteSearch_All);
            const auto* p = reinterpret_cast<const tagTavu_RemoteSearchPlain*>(plain.constData());
            const auto* t = reinterpret_cast<const tagTavu_RemoteSearchTyped*>(typed->constData());
            QCOMPARE(t->nCount, 4);
            for (int i = 0; i < 4; ++i) {
                const Tavu_IPAddress& ip = p->stDevice[i].ipAddress;
                const QByteArray shown = QByteArray::number(ip.c[0]) + '.' + QByteArray::number(ip.c[1]) + '.'
                                         + QByteArray::number(ip.c[2]) + '.' + QByteArray::number(ip.c[3]);
                const QByteArray usual = "192.168.1." + QByteArray::number(101 + i);
                QCOMPARE(shown, i == moved ? address : usual);
                QCOMPARE(std::memcmp(&t->stDevice[i].ipAddress, &ip, 4), 0);
                QCOMPARE(int(p->stDevice[i].netMask.c[2]), i == moved ? 0 : 255);
                QCOMPARE(int(t->stDevice[i].gateWay.c[0]), i == moved ? 10 : 192);
            }
        }
        TavuTest_SetRemoteCameras({});
    }

    // Answers to address changes held back by the test control leave, when let go, in the order the
    // changes were asked for, each with its own result; the changes were made when asked.
    void heldAddressAnswers()
    {
        const long id = rec->addDevice("192.168.1.12", 8, 1, "recorder", "Lobby#2024");
        QVERIFY(id > 0);
        TavuTest_HoldRemoteAddressAnswers(true);
        const struct {
            int channel;
            const char* mac;
            int host;
        } changes[] = {{2, "00:12:31:a0:00:00", 140}, {1, "00:12:31:a0:38:68", 141}, {5, "00:12:31:A0:35:65", 142}};
        rec->clear();
        for (const auto& c : changes) {
            tagTavu_ModifyIPRequest request;
            std::memset(&request, 0, sizeof request);
            request.nChannel = c.channel;
            std::strcpy(request.stNetCommon.szMacAddress, c.mac);
            request.stNetCommon.ipAddress.c[0] = 192;
            request.stNetCommon.ipAddress.c[1] = 168;
            request.stNetCommon.ipAddress.c[2] = 1;
            request.stNetCommon.ipAddress.c[3] = quint8(c.host);
            QCOMPARE(Tavu_Client_SetDeviceConfig(id, c.channel, Tavu_Cfg_RemoteModifyIP,
                                                 reinterpret_cast<char*>(&request), int(sizeof request)),
                     1);
        }
        TavuTest_WaitIdle(kWaitMs);
        QCOMPARE(rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set).size(), 0);
        // Made already: the dock camera (...38:68) and the lobby camera (...35:65, given in upper case)
        // answer at their new addresses; the first change named no camera.
        QByteArray plain(int(sizeof(tagTavu_RemoteSearchPlain)), '\0');
        read(id, 0, Tavu_Cfg_RemoteSearch, &plain);
        const auto* p = reinterpret_cast<const tagTavu_RemoteSearchPlain*>(plain.constData());
        QCOMPARE(int(p->stDevice[0].ipAddress.c[3]), 142);
        QCOMPARE(int(p->stDevice[3].ipAddress.c[3]), 141);
        TavuTest_HoldRemoteAddressAnswers(false);
        TavuTest_WaitIdle(kWaitMs);
        const QList<SimMessage> results = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set);
        QCOMPARE(results.size(), 3);
        QList<int> channels, values;
        for (const SimMessage& m : results) {
            channels << m.a;
            values << int(m.textValue);
        }
        QCOMPARE(channels, QList<int>({2, 1, 5}));
        QCOMPARE(values, QList<int>({int(Tavu_Result_DeviceNotExist), 1, 1}));
    }

    // A store that kept the cameras' moves per recorder is taken over at the next start: each
    // camera answers for every recorder where its newest move put it (a move this store keeps under
    // the camera already is newer still), and the per-recorder table goes; a start that finds the
    // store held leaves it for the next start.
    void oldMovesTakenOver_data()
    {
        QTest::addColumn<QList<int>>("lobby"); // the lobby camera's moves, in the order written, through .12 then .11 in turn
        QTest::addColumn<int>("kept");         // a move of it kept under the camera; 0: none
        QTest::addColumn<bool>("held");        // the first start finds the store held
        QTest::addColumn<int>("seen");         // the last number of the address every recorder finds it at
        QTest::newRow("one recorder's move") << QList<int>{140} << 0 << false << 140;
        QTest::newRow("two recorders' moves, the later wins") << QList<int>{140, 150} << 0 << false << 150;
        QTest::newRow("the same written the other way round") << QList<int>{150, 140} << 0 << false << 140;
        QTest::newRow("a recorder's move replaced by its own later one") << QList<int>{140, 150, 160} << 0 << false
                                                                         << 160;
        QTest::newRow("a move kept under the camera") << QList<int>{140} << 170 << false << 170;
        QTest::newRow("store held at the first start") << QList<int>{140, 150} << 0 << true << 150;
    }
    void oldMovesTakenOver()
    {
        QFETCH(QList<int>, lobby);
        QFETCH(int, kept);
        QFETCH(bool, held);
        QFETCH(int, seen);
        const long nvr = rec->addDevice("192.168.1.12", 8, 1, "nvr", "Lobby#2024");
        const long hvr = rec->addDevice("192.168.1.11", 8, 3, "hvr", "admin");
        QVERIFY(nvr > 0 && hvr > 0);
        Tavu_Client_UnInit();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
        // A store of before: the moves kept per recorder, the store not taken over yet.
        QVERIFY(runSql(db, "CREATE TABLE remote_camera_places(recorder INTEGER, camera INTEGER, place BLOB, "
                           "PRIMARY KEY(recorder, camera))"));
        QVERIFY(runSql(db, "DELETE FROM store_marks"));
        const auto place = [](int host) {
            const quint8 bytes[12] = {192, 168, 1, quint8(host), 255, 255, 255, 0, 192, 168, 1, 1};
            return QByteArray(reinterpret_cast<const char*>(bytes), 12);
        };
        const auto move = [&](const char* table, long recorder, int camera, int host) {
            const QByteArray sql = QByteArray("INSERT OR REPLACE INTO ") + table
                                   + (recorder ? "(recorder, camera, place) VALUES(" + QByteArray::number(qint64(recorder)) + ", "
                                               : QByteArray("(camera, place) VALUES("))
                                   + QByteArray::number(camera) + ", x'" + place(host).toHex() + "')";
            return runSql(db, sql);
        };
        for (int i = 0; i < lobby.size(); ++i)
            QVERIFY(move("remote_camera_places", i % 2 ? hvr : nvr, 0, lobby.at(i)));
        QVERIFY(move("remote_camera_places", hvr, 1, 171)); // the stairs camera
        if (kept)
            QVERIFY(move("camera_places", 0, 0, kept));
        if (held) {
            QVERIFY(runSql(db, "BEGIN IMMEDIATE"));
            TavuTest_SetStoreBusyTimeout(100);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the devices' state stays under the client's entries"));
            QVERIFY(rec->restart());
            QVERIFY(runSql(db, "ROLLBACK"));
            Tavu_Client_UnInit();
            TavuTest_SetStoreBusyTimeout(-1);
        }
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(rec->restart());
            QVERIFY2(rec->waitOnline(nvr) && rec->waitOnline(hvr), rec->missingStep());
            for (long recorder : {nvr, hvr}) {
                QByteArray plain(int(sizeof(tagTavu_RemoteSearchPlain)), '\0');
                read(recorder, 0, Tavu_Cfg_RemoteSearch, &plain);
                const auto* p = reinterpret_cast<const tagTavu_RemoteSearchPlain*>(plain.constData());
                QCOMPARE(QByteArray(p->stDevice[0].szDevName), QByteArray("IPC_Lobby"));
                QCOMPARE(int(p->stDevice[0].ipAddress.c[3]), seen);
                QCOMPARE(int(p->stDevice[1].ipAddress.c[3]), 171);
                QCOMPARE(int(p->stDevice[2].ipAddress.c[3]), 103);
            }
            sqlite3_stmt* st = nullptr;
            QCOMPARE(sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = 'remote_camera_places'", -1, &st,
                                        nullptr),
                     SQLITE_OK);
            const int step = sqlite3_step(st);
            sqlite3_finalize(st);
            QCOMPARE(step, SQLITE_DONE);
        }
        TavuTest_SetRemoteCameras({});
    }
};

KESTO_TEST(TestSimDigitalChannels)
#include "tst_simdigitalchannels.moc"
