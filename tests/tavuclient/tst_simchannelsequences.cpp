// The digital channels of the simulated site: bindings, their sources and accounts, the AI box's
// two pages, a camera moved and found from another device.
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimChannelSequences : public SaveReturnSite
{
    Q_OBJECT

private:
    // A digital channel of the lobby recorder without a source: not configured wherever the
    // recorder tells of it, not offered by the encode page, no picture; bound to the stairs camera
    // it is connected everywhere and plays, also after a restart; bound to an address no camera
    // answers at, it is offline and plays nothing.
    void digitalChannelWithoutSource()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        DigitalShown shown = digitalShown(device, 7);
        QCOMPARE(shown.status, QByteArray("NoConfig"));
        QCOMPARE(shown.source, QByteArray("NoConfig"));
        QVERIFY(!shown.offered);
        QVERIFY(!shown.plays);
        // Nothing recorded where no camera sends pictures; a channel with its camera records.
        const time_t now = TavuTest_Now();
        QList<tagTavu_RecordInfo> files;
        QVERIFY2(rec->searchRecords(device, 7, now - 3 * 3600, now, 0, &files), rec->missingStep());
        QVERIFY(files.isEmpty());
        QVERIFY2(rec->searchRecords(device, 6, now - 3 * 3600, now, 0, &files), rec->missingStep());
        QVERIFY(!files.isEmpty());

        QCOMPARE(bindSource(device, 7, "192.168.1.102", 1, 80), 1);
        for (int pass = 0; pass < 2; ++pass) {
            shown = digitalShown(device, 7);
            QCOMPARE(shown.status, QByteArray("Connected"));
            QCOMPARE(shown.source, QByteArray("Connected"));
            QVERIFY(shown.offered);
            QVERIFY(shown.plays);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }

        QCOMPARE(bindSource(device, 7, "192.168.1.199", 1, 80), 1);
        shown = digitalShown(device, 7);
        QCOMPARE(shown.status, QByteArray("Offline"));
        QCOMPARE(shown.source, QByteArray("Offline"));
        QVERIFY(!shown.offered);
        QVERIFY(!shown.plays);
        QVERIFY2(rec->searchRecords(device, 7, now - 3 * 3600, now, 0, &files), rec->missingStep());
        QVERIFY(files.isEmpty());
    }

    // The decoder does not show the time-sync list, so it keeps no time-sync mode: "Sync" unticked
    // on its digital channel 2 (the second) and saved stays unticked, read on that channel, on the
    // whole device and after a restart.
    void decoderSyncUntickedKept()
    {
        const long device = rec->addDevice("192.168.1.30", 0, Tavu_DevType_Decoder);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray record = rec->readConfig(device, 1, Tavu_Cfg_DigitalChannels, size);
        auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(record.data());
        QCOMPARE(int(all->bShowTimeSyncList), 0);
        QCOMPARE(int(all->bTimeSyncMode), 0); // a hidden list is not asked for
        QCOMPARE(int(all->stChannel[1].bTimeSync), 1);
        all->stChannel[1].bTimeSync = 0;
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_DigitalChannels, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (int channel : {1, 2, -1}) {
                record = rec->readConfig(device, channel, Tavu_Cfg_DigitalChannels, size);
                all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(record.data());
                QCOMPARE(int(all->bTimeSyncMode), 0);
                QCOMPARE(int(all->stChannel[1].bTimeSync), 0);
                QCOMPARE(int(all->stChannel[2].bTimeSync), 1);
            }
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // The AI box's two pages show one binding per channel: each source slot is its channel's
    // binding (address, port, account, remote channel), and the slot's state is its channel's.
    void compareAIBoxPages(long box, const QList<QByteArray>& states)
    {
        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        const QByteArray bindings = rec->readConfig(box, -1, Tavu_Cfg_DigitalChannels, size);
        QVERIFY(!bindings.isEmpty());
        const auto* all = reinterpret_cast<const tagTavu_NetDecorderConfigAll_V3*>(bindings.constData());
        QCOMPARE(all->nChannelNum, states.size());
        QCOMPARE(rec->namedConfig(box, "SystemInfo").toObject().value("DigChannel").toInt(), states.size());
        const QJsonArray slotStates = rec->namedConfig(box, "NetWork.AIBoxDeviceStatus").toArray();
        QCOMPARE(slotStates.size(), states.size());
        for (int c = 0; c < states.size(); ++c) {
            const QByteArray at = "channel " + QByteArray::number(c);
            QVERIFY2(digitalShown(box, c).status == states.at(c), at.constData());
            QVERIFY2(slotStates.at(c).toObject().value("Status").toString().toLatin1() == states.at(c), at.constData());
            const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(c) + ']';
            const QJsonObject slot = rec->namedConfig(box, name).toObject().value("DevInfo").toObject();
            const tagTavu_DigitalChannelBlock& block = all->stChannel[c];
            const bool bound = states.at(c) != "NoConfig";
            QVERIFY2(slot.value("Enable").toBool() == bound, at.constData());
            QVERIFY2(bound == (block.nConnected > 0), at.constData());
            if (!bound) {
                QVERIFY2(slot.value("IPAddress").toString().isEmpty(), at.constData());
                continue;
            }
            const tagTavu_NetDecorderConfigV3& source = block.stConfig[block.nConnected - 1];
            const auto text = [](const char* field, size_t width) {
                const QByteArray bytes(field, int(width));
                return QString::fromLatin1(bytes.left(bytes.indexOf('\0')));
            };
            QVERIFY2(slot.value("IPAddress").toString() == text(source.szDevIP, sizeof source.szDevIP), at.constData());
            QVERIFY2(slot.value("Port").toInt() == source.nPort, at.constData());
            QVERIFY2(slot.value("UserName").toString() == text(source.szUserName, sizeof source.szUserName), at.constData());
            QVERIFY2(slot.value("PassWord").toString() == text(source.szPassword, sizeof source.szPassword), at.constData());
            QVERIFY2(slot.value("Channel").toInt() == source.nRemoteChannel, at.constData());
            QVERIFY2(slot.value("ConfName").toString() == text(source.szConfigName, sizeof source.szConfigName), at.constData());
        }
    }

    // The AI box's sources page and its digital channel page show one binding per channel: as the
    // box ships (its four cameras each once, with their own accounts), after a slot saved on the
    // one page, a binding saved on the other and a slot cleared, and after a restart; a slot save
    // the store cannot keep answers a failure and changes neither page.
    void aiBoxTwoPages()
    {
        const long box = rec->addDevice("192.168.1.40", 8, Tavu_DevType_AIBox, "box", "admin");
        QVERIFY(box > 0);
        QList<QByteArray> states = {"Connected", "Connected", "Connected", "Connected",
                                    "NoConfig",  "NoConfig",  "NoConfig",  "NoConfig"};
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;
        // The slots name the cameras the box's search finds, by their own serial number and MAC.
        const QJsonArray found = rec->namedConfig(box, "NetLocalSearch").toArray();
        QCOMPARE(found.size(), 4);
        for (int c = 0; c < 4; ++c) {
            const QJsonObject slot =
                rec->namedConfig(box, "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(c) + ']').toObject()["DevInfo"].toObject();
            const QJsonObject camera = found.at(c).toObject();
            QCOMPARE(slot.value("ConfName").toString(), camera.value("HostName").toString());
            QCOMPARE(slot.value("Port").toInt(), camera.value("TCPPort").toInt());
            QCOMPARE(slot.value("SerialNo").toString(), camera.value("SN").toString());
            QCOMPARE(slot.value("MacAddr").toString(), camera.value("MAC").toString());
        }

        // The sources page: slot 6 takes the parking camera of the site, with its stream address;
        // the slot comes back as saved.
        QJsonObject parking = SimSite::slotSource("192.168.1.21", 34567, "", "Parking Camera");
        parking["SerialNo"] = "sn-parking";
        parking["MainRtspUrl"] = "rtsp://192.168.1.21/main";
        QCOMPARE(rec->saveSlot(box, 6, parking), 1);
        states[6] = "Connected";
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;
        const QByteArray slot6 = "NetWork.AIBoxDeviceConnInfo.[6]";
        QCOMPARE(rec->namedConfig(box, slot6).toObject().value("DevInfo").toObject(), parking);
        QVERIFY(digitalShown(box, 6).plays);

        // The digital channel page: channel 2 (the camera with a password of its own) given another
        // password, channel 5 bound to the stairs camera at the lobby camera's port.
        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray bindings = rec->readConfig(box, -1, Tavu_Cfg_DigitalChannels, size);
        auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data());
        std::strcpy(all->stChannel[2].stConfig[0].szPassword, "Parking#8001");
        all->stChannel[5].stConfig[0] = all->stChannel[1].stConfig[0];
        all->stChannel[5].stConfig[0].nPort = 34567;
        all->stChannel[5].nConnected = 1;
        QCOMPARE(rec->saveConfig(box, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        states[2] = "LoginFailed";
        states[5] = "NoConnect";
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;
        // Channel 6 given another account keeps what its slot said of the source; pointed at the
        // dock camera, its slot tells that camera's serial number and MAC and no stream address.
        std::strcpy(all->stChannel[6].stConfig[0].szUserName, "viewer");
        QCOMPARE(rec->saveConfig(box, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        QJsonObject slot = rec->namedConfig(box, slot6).toObject().value("DevInfo").toObject();
        QCOMPARE(slot.value("UserName").toString(), QStringLiteral("viewer"));
        QCOMPARE(slot.value("MainRtspUrl").toString(), parking.value("MainRtspUrl").toString());
        std::strcpy(all->stChannel[6].stConfig[0].szUserName, "admin");
        std::strcpy(all->stChannel[6].stConfig[0].szDevIP, "192.168.1.104");
        QCOMPARE(rec->saveConfig(box, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        slot = rec->namedConfig(box, slot6).toObject().value("DevInfo").toObject();
        QCOMPARE(slot.value("IPAddress").toString(), QStringLiteral("192.168.1.104"));
        QCOMPARE(slot.value("MainRtspUrl").toString(), QString());
        QCOMPARE(slot.value("SerialNo").toString(), found.at(3).toObject().value("SN").toString());
        QCOMPARE(slot.value("MacAddr").toString(), found.at(3).toObject().value("MAC").toString());
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;

        // The sources page clears slot 0: its channel has no source any more.
        QJsonObject cleared = SimSite::slotSource("", 0, "", "");
        cleared["Enable"] = false;
        QCOMPARE(rec->saveSlot(box, 0, cleared), 1);
        states[0] = "NoConfig";
        for (int pass = 0; pass < 2; ++pass) {
            compareAIBoxPages(box, states);
            if (QTest::currentTestFailed())
                return;
            bindings = rec->readConfig(box, -1, Tavu_Cfg_DigitalChannels, size);
            all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data());
            QCOMPARE(all->stChannel[0].stConfig[0].szDevIP[0], '\0');
            QVERIFY(!digitalShown(box, 0).plays);
            QVERIFY2(rec->restartOnline(box), rec->missingStep());
        }

        // A slot saved while another connection holds the store.
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY2(rec->restartOnline(box), rec->missingStep());
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        QVERIFY(rec->saveSlot(box, 7, SimSite::slotSource("192.168.1.104", 34567, "", "IPC_Dock")) < 0);
        QVERIFY(runSql(other, "ROLLBACK"));
        compareAIBoxPages(box, states);
    }

    // The cameras of the site as a search for remote devices lists them, by name: address, MAC,
    // serial number and port.
    struct FoundCamera {
        QByteArray address;
        QByteArray mac;
        QByteArray serial;
        int port = 0;
        bool operator==(const FoundCamera& o) const
        {
            return address == o.address && mac == o.mac && serial == o.serial && port == o.port;
        }
    };
    QMap<QByteArray, FoundCamera> typedSearch(long recorder)
    {
        QMap<QByteArray, FoundCamera> out;
        QByteArray typed(int(sizeof(tagTavu_RemoteSearchTyped)), '\0');
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(recorder, -1, Tavu_Cfg_RemoteSearch, typed.data(), typed.size(),
                                        Tavu_RemoteSearch_All)
                <= 0
            || !TavuTest_WaitIdle(kWaitMs))
            return out;
        const auto* t = reinterpret_cast<const tagTavu_RemoteSearchTyped*>(typed.constData());
        for (int i = 0; i < t->nCount && i < 256; ++i) {
            const tagTavu_NetworkCommon_V2& d = t->stDevice[i];
            const QByteArray address = QByteArray::number(d.ipAddress.c[0]) + '.' + QByteArray::number(d.ipAddress.c[1])
                                       + '.' + QByteArray::number(d.ipAddress.c[2]) + '.'
                                       + QByteArray::number(d.ipAddress.c[3]);
            out.insert(d.szDevName, {address, d.szMacAddress, d.szSerialNo, d.nTcpPort});
        }
        return out;
    }
    QMap<QByteArray, FoundCamera> plainSearch(long recorder)
    {
        QMap<QByteArray, FoundCamera> out;
        QByteArray plain(int(sizeof(tagTavu_RemoteSearchPlain)), '\0');
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(recorder, 0, Tavu_Cfg_RemoteSearch, plain.data(), plain.size(), -1) <= 0
            || !TavuTest_WaitIdle(kWaitMs))
            return out;
        const auto* p = reinterpret_cast<const tagTavu_RemoteSearchPlain*>(plain.constData());
        for (const tagTavu_NetworkCommon& d : p->stDevice) {
            if (d.szDevName[0] == '\0')
                break;
            const QByteArray address = QByteArray::number(d.ipAddress.c[0]) + '.' + QByteArray::number(d.ipAddress.c[1])
                                       + '.' + QByteArray::number(d.ipAddress.c[2]) + '.'
                                       + QByteArray::number(d.ipAddress.c[3]);
            out.insert(d.szDevName, {address, d.szMacAddress, QByteArray(), d.nTcpPort});
        }
        return out;
    }
    // The AI box's search, read as its sources page reads the address.
    QMap<QByteArray, FoundCamera> localSearch(long box)
    {
        QMap<QByteArray, FoundCamera> out;
        for (const QJsonValue& v : rec->namedConfig(box, "NetLocalSearch").toArray()) {
            const QJsonObject c = v.toObject();
            const QString hex = c.value("HostIP").toString();
            QByteArray address;
            for (int at : {8, 6, 4, 2})
                address += QByteArray::number(hex.mid(at, 2).toInt(nullptr, 16)) + (at > 2 ? "." : "");
            out.insert(c.value("HostName").toString().toLatin1(),
                       {address, c.value("MAC").toString().toLatin1(), c.value("SN").toString().toLatin1(),
                        c.value("TCPPort").toInt()});
        }
        return out;
    }

    // The address change that moves the lobby camera, as a recorder's search finds it, to
    // 192.168.1.140.
    tagTavu_ModifyIPRequest lobbyMovedTo140(long recorder)
    {
        tagTavu_ModifyIPRequest request;
        std::memset(&request, 0, sizeof request);
        std::strcpy(request.stNetCommon.szMacAddress, typedSearch(recorder).value("IPC_Lobby").mac.constData());
        const quint8 moved[4] = {192, 168, 1, 140};
        std::memcpy(request.stNetCommon.ipAddress.c, moved, 4);
        request.stNetCommon.netMask.c[0] = 255;
        return request;
    }

    // The lobby camera moved through the lobby recorder: the hybrid recorder's and the AI box's
    // searches find the one camera at its new address, with the same MAC, serial number and port as
    // the lobby recorder's; every channel of every device still bound to the old address is offline
    // (the hybrid recorder's live stream of it drops), also after a restart, until bound to the new
    // one. No camera moves onto an address another camera or a device of the site answers at.
    void cameraMovedSeenElsewhere()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        const long hvr = rec->addDevice("192.168.1.11", 8, Tavu_DevType_HVR, "hvr", "admin");
        const long box = rec->addDevice("192.168.1.40", 8, Tavu_DevType_AIBox, "box", "admin");
        const long wall = rec->addDevice("192.168.1.30", 0, Tavu_DevType_Decoder, "wall", "");
        QVERIFY(nvr > 0 && hvr > 0 && box > 0 && wall > 0);
        QCOMPARE(typedSearch(nvr).size(), 4);
        QCOMPARE(localSearch(box), typedSearch(nvr));
        QCOMPARE(Tavu_Client_StartPreview(hvr, 25, 4, 1, 0), 1); // the hybrid recorder's lobby camera

        tagTavu_ModifyIPRequest request = lobbyMovedTo140(nvr);
        QCOMPARE(rec->saveConfig(nvr, 0, Tavu_Cfg_RemoteModifyIP, bytesOf(request)), 1);
        QCOMPARE(rec->count(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop, hvr), 1);
        QCOMPARE(Tavu_Client_IsWindowPlaying(25), 0);
        for (int pass = 0; pass < 2; ++pass) {
            const QMap<QByteArray, FoundCamera> seen = typedSearch(nvr);
            QCOMPARE(seen.value("IPC_Lobby").address, QByteArray("192.168.1.140"));
            QCOMPARE(seen.value("IPC_Stairs").address, QByteArray("192.168.1.102"));
            QCOMPARE(localSearch(box), seen);
            const QMap<QByteArray, FoundCamera> plain = plainSearch(hvr);
            QCOMPARE(plain.keys(), seen.keys());
            for (const QByteArray& name : seen.keys()) {
                QCOMPARE(plain.value(name).address, seen.value(name).address);
                QCOMPARE(plain.value(name).port, seen.value(name).port);
            }
            // Bound to the lobby camera's old address: the first digital channel of each.
            QCOMPARE(digitalShown(hvr, 4, 4).status, QByteArray("Offline"));
            QCOMPARE(digitalShown(nvr, 0).status, QByteArray("Offline"));
            QCOMPARE(digitalShown(wall, 0).status, QByteArray("Offline"));
            QCOMPARE(rec->namedConfig(box, "NetWork.AIBoxDeviceStatus").toArray().at(0).toObject().value("Status").toString(),
                     QStringLiteral("Offline"));
            QCOMPARE(digitalShown(hvr, 5, 4).status, QByteArray("Connected"));
            QVERIFY2(rec->restartOnline(hvr) && rec->waitOnline(nvr) && rec->waitOnline(box) && rec->waitOnline(wall),
                     rec->missingStep());
        }

        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray bindings = rec->readConfig(hvr, -1, Tavu_Cfg_DigitalChannels, size);
        std::strcpy(reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data())->stChannel[0].stConfig[0].szDevIP,
                    "192.168.1.140");
        QCOMPARE(rec->saveConfig(hvr, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        const DigitalShown shown = digitalShown(hvr, 4, 4);
        QCOMPARE(shown.status, QByteArray("Connected"));
        QVERIFY(shown.plays);

        // The stairs camera, through the hybrid recorder, onto the lobby camera's address or a
        // recorder's: refused, it stays where it is.
        std::memset(request.stNetCommon.szMacAddress, 0, sizeof request.stNetCommon.szMacAddress);
        std::strcpy(request.stNetCommon.szMacAddress, typedSearch(nvr).value("IPC_Stairs").mac.constData());
        for (int host : {140, 12}) {
            request.stNetCommon.ipAddress.c[3] = quint8(host);
            QCOMPARE(rec->saveConfig(hvr, 0, Tavu_Cfg_RemoteModifyIP, bytesOf(request)), int(Tavu_Result_DeviceIPExist));
        }
        QCOMPARE(typedSearch(nvr).value("IPC_Stairs").address, QByteArray("192.168.1.102"));
    }

    // The lost-connection history names each channel's camera where it answers now, whatever a save
    // of the history sent there: the lobby camera moved and its channel bound to the new address,
    // the row shows the new address, also after a restart; a channel without a source shows none.
    void lostConnectionRowsFollowAMovedCamera()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        QVERIFY(nvr > 0);
        using History = tagTavu_LostConetLogInfoAll;
        const int size = int(sizeof(History));
        const auto address = [&](int channel) {
            const QByteArray history = rec->readConfig(nvr, -1, Tavu_Cfg_LostConnectLog, size);
            return history.size() == size ? QByteArray(reinterpret_cast<const History*>(history.constData())->stChannel[channel].szIP)
                                          : QByteArray("(no history)");
        };
        QCOMPARE(address(0), QByteArray("192.168.1.101"));
        QCOMPARE(address(7), QByteArray()); // the last digital channel has no source
        QByteArray saved = rec->readConfig(nvr, -1, Tavu_Cfg_LostConnectLog, size);
        QCOMPARE(saved.size(), size);
        for (tagTavu_LostConetLogInfo& entry : reinterpret_cast<History*>(saved.data())->stChannel)
            qstrncpy(entry.szIP, "10.9.9.9", sizeof entry.szIP);
        QCOMPARE(rec->saveConfig(nvr, -1, Tavu_Cfg_LostConnectLog, saved), 1);
        QCOMPARE(address(0), QByteArray("192.168.1.101"));
        QCOMPARE(address(7), QByteArray());

        const tagTavu_ModifyIPRequest request = lobbyMovedTo140(nvr);
        QCOMPARE(rec->saveConfig(nvr, 0, Tavu_Cfg_RemoteModifyIP, bytesOf(request)), 1);
        const int bindingsSize = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray bindings = rec->readConfig(nvr, -1, Tavu_Cfg_DigitalChannels, bindingsSize);
        QCOMPARE(bindings.size(), bindingsSize);
        std::strcpy(reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data())->stChannel[0].stConfig[0].szDevIP,
                    "192.168.1.140");
        QCOMPARE(rec->saveConfig(nvr, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(address(0), QByteArray("192.168.1.140"));
            QCOMPARE(address(1), QByteArray("192.168.1.102"));
            QCOMPARE(address(7), QByteArray());
            QVERIFY(rec->restartOnline(nvr));
        }
    }

    // A digital channel bound to a camera with a wrong password, or at another port than the
    // camera's: not connected wherever the recorder tells of it, not offered, no picture, nothing
    // recorded, also after a restart; with the camera's own port and password it is connected.
    void bindingWithWrongPassword()
    {
        const long device = rec->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const time_t now = TavuTest_Now();
        struct Case {
            const char* password;
            int port;
            const char* status;
        };
        for (const Case& c : {Case{"Parking#800", 8000, "LoginFailed"}, Case{"Parking#8000", 80, "NoConnect"},
                              Case{"Parking#8000", 8000, "Connected"}}) {
            QCOMPARE(bindSource(device, 7, "192.168.1.103", 1, c.port, c.password), 1);
            const bool connected = QByteArray(c.status) == "Connected";
            for (int pass = 0; pass < 2; ++pass) {
                const DigitalShown shown = digitalShown(device, 7);
                QCOMPARE(shown.status, QByteArray(c.status));
                QCOMPARE(shown.source, QByteArray(c.status));
                QCOMPARE(shown.offered, connected);
                QCOMPARE(shown.plays, connected);
                QList<tagTavu_RecordInfo> files;
                QVERIFY2(rec->searchRecords(device, 7, now - 3 * 3600, now, 0, &files), rec->missingStep());
                QCOMPARE(files.isEmpty(), !connected);
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
            }
        }
    }

    // A channel bound to a device of the site logs in with that device's account: the device's
    // password changed through its own entry, the channel at once shows the login refused and plays
    // nothing, also after a restart; changed back, it connects again.
    void sourcePasswordChanged()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        const long camera = rec->addDevice("192.168.1.20", 1, Tavu_DevType_IPC, "gate", "admin");
        QVERIFY(nvr > 0 && camera > 0);
        QCOMPARE(bindSource(nvr, 6, "192.168.1.20", 0, 34567, "admin"), 1);
        QCOMPARE(digitalShown(nvr, 6).status, QByteArray("Connected"));
        const auto setPassword = [&](const char* from, const char* to) {
            tagTavu_ModifyPasswordInfo change = {};
            std::strcpy(change.szUserName, "admin");
            std::strcpy(change.szOldPassword, from);
            std::strcpy(change.szNewPassword, to);
            return rec->saveConfig(camera, -1, 59, bytesOf(change)); // Modify Password
        };
        QCOMPARE(setPassword("admin", "G4te-new"), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const DigitalShown shown = digitalShown(nvr, 6);
            QCOMPARE(shown.status, QByteArray("LoginFailed"));
            QVERIFY(!shown.offered && !shown.plays);
            QVERIFY2(rec->restartOnline(nvr), rec->missingStep());
        }
        QCOMPARE(loginAs(camera, "admin", "G4te-new"), int(Tavu_Result_Success));
        QCOMPARE(setPassword("G4te-new", "admin"), 1);
        const DigitalShown shown = digitalShown(nvr, 6);
        QCOMPARE(shown.status, QByteArray("Connected"));
        QVERIFY(shown.offered && shown.plays);
    }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimChannelSequences::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {"digital channel without a source", &TestSimChannelSequences::digitalChannelWithoutSource},
            {"decoder sync unticked kept", &TestSimChannelSequences::decoderSyncUntickedKept},
            {QStringLiteral("the AI box's two pages"), &TestSimChannelSequences::aiBoxTwoPages},
            {QStringLiteral("a camera moved seen from a second recorder"), &TestSimChannelSequences::cameraMovedSeenElsewhere},
            {QStringLiteral("a binding with a wrong password"), &TestSimChannelSequences::bindingWithWrongPassword},
            {QStringLiteral("the lost-connection rows follow a moved camera"),
             &TestSimChannelSequences::lostConnectionRowsFollowAMovedCamera},
            {QStringLiteral("a bound device's password changed"), &TestSimChannelSequences::sourcePasswordChanged},
        };
    }

private slots:
    void sequences_data() { sequenceRows(sequenceTable().keys()); }

    // What an operator saves or does shows where a device would show it.
    void sequences()
    {
        QFETCH(QString, sequence);
        (this->*sequenceTable().value(sequence))();
    }
};

KESTO_TEST(TestSimChannelSequences)
#include "tst_simchannelsequences.moc"
