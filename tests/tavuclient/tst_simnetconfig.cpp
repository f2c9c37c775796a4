// The simulator's network settings records: what each kind of device of the built-in site holds
// before anything was saved, that a save is what the next read returns, that the wired and RTSP
// commands answer from one record, and the Wi-Fi scan's networks.
#include "livefields.h"
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The dotted text of a record's address field (first octet at the lowest byte).
QString dotted(unsigned int field)
{
    // Copying the bytes keeps their order in memory, so on a little-endian host b[0] is the lowest
    // byte: 0x0A01A8C0 gives 192.168.1.10.
    unsigned char b[4];
    std::memcpy(b, &field, 4);
    return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
}

} // namespace

// Runs each check against a site of its own. The helpers read and save turn the library's
// message-based configuration calls into plain calls with a result: they empty the recorded
// messages, send the request, wait until the library is idle and take the one answer. A test
// therefore looks at a record only after read has returned 1.
class TestSimNetConfig : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    long addSiteDevice(const char* ip, const char* password) { return rec->addDevice(ip, 8, 0, ip, password); }

    // Reads a record; the answer's result, or a value below -999 when no single answer came.
    int read(long device, int command, void* record, int size)
    {
        // Messages left from an earlier request would be counted with this one's answer and turn a
        // good read into -1002.
        rec->clear();
        // A result that is not positive means no request is under way, so there is nothing to wait
        // for. The three failure values tell the stages apart: -1000 not accepted, -1001 not idle
        // in time, -1002 no answer or more than one.
        if (Tavu_Client_GetDeviceConfig(device, -1, command, static_cast<char*>(record), size, -1) <= 0)
            return -1000;
        if (!TavuTest_WaitIdle(kWaitMs))
            return -1001;
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get);
        return answers.size() == 1 ? static_cast<int>(answers.first().n) : -1002;
    }

    // Saves a record by the same steps and with the same failure values as read; the device's own
    // result is returned when exactly one answer came.
    int save(long device, int command, void* record, int size)
    {
        rec->clear();
        if (Tavu_Client_SetDeviceConfig(device, -1, command, static_cast<char*>(record), size) <= 0)
            return -1000;
        if (!TavuTest_WaitIdle(kWaitMs))
            return -1001;
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set);
        // A save's result arrives in the message's textValue, where a read's is in n.
        return answers.size() == 1 ? static_cast<int>(answers.first().textValue) : -1002;
    }

private slots:
    void init()
    {
        // QtTest calls this before each data row, so what one row saves cannot reach the next; the
        // UPnP rows, for one, each expect the switch to be off at the start.
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    // The flags choose the expected values. The fourG flag of the NVR row, for example, asks for
    // bit 0 of ability byte 90 and network type 6, where the other rows expect the bit clear and
    // type 2. The camera row expects no mobile data ability, yet its mobile data record must still
    // answer.
    void defaultsFollowTheKindOfDevice_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("mobileData");
        QTest::addColumn<bool>("fourG");
        QTest::newRow("DVR") << QByteArray("192.168.1.10") << QByteArray("") << false << true << false;
        QTest::newRow("HVR") << QByteArray("192.168.1.11") << QByteArray("admin") << false << true << false;
        QTest::newRow("NVR") << QByteArray("192.168.1.12") << QByteArray("Lobby#2024") << false << true << true;
        QTest::newRow("camera") << QByteArray("192.168.1.20") << QByteArray("admin") << true << false << false;
    }

    void defaultsFollowTheKindOfDevice()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, password);
        QFETCH(bool, camera);
        QFETCH(bool, mobileData);
        QFETCH(bool, fourG);
        const long device = addSiteDevice(ip.constData(), password.constData());
        QVERIFY(device > 0);

        tagTavu_DeviceAbility ability;
        QCOMPARE(read(device, 0, &ability, sizeof ability), 1);
        // These ability bytes must have bit 0 set on all four kinds of device; a failure prints
        // the index of the byte. Bytes 52 and 90 depend on the kind and are checked separately.
        for (int gate : {43, 45, 46, 48, 49, 51, 53, 54, 55, 56, 57, 62, 65, 68})
            QVERIFY2(ability.byAbility[gate] & 1, qPrintable(QString::number(gate)));
        QCOMPARE(bool(ability.byAbility[52] & 1), mobileData);
        QCOMPARE(bool(ability.byAbility[90] & 1), fourG);

        tagTavu_NetCommonConfig net;
        std::memset(&net, 0x5a, sizeof net);
        QCOMPARE(read(device, 2, &net, sizeof net), 1);
        QCOMPARE(dotted(net.dwIP), QString::fromLatin1(ip));
        QCOMPARE(dotted(net.dwSubMask), QStringLiteral("255.255.255.0"));
        QCOMPARE(dotted(net.dwGateway), QStringLiteral("192.168.1.1"));
        QVERIFY(net.nTcpPort > 0 && net.nHttpPort > 0 && net.nRtspPort > 0);
        // The three ports must differ in pairs, as services of one device cannot share a listening
        // TCP port.
        QVERIFY(net.nTcpPort != net.nHttpPort && net.nTcpPort != net.nRtspPort && net.nHttpPort != net.nRtspPort);
        QCOMPARE(bool(net.bSupportOnvif), camera);
        QCOMPARE(net.nOnvifPort > 0, camera);
        const int macLength = int(qstrnlen(net.szMac, sizeof net.szMac));
        // Seventeen characters are six pairs of hex digits with five separators. The second
        // condition makes sure the terminator lies inside the field, since qstrnlen returns the
        // field's full size when it finds none.
        QVERIFY(macLength == 17 && macLength < int(sizeof net.szMac));
        QVERIFY(net.dwPrimaryDNS != 0);

        tagTavu_NetNTPConfig ntp;
        QCOMPARE(read(device, 16, &ntp, sizeof ntp), 1);
        QVERIFY(qstrnlen(ntp.szServer, sizeof ntp.szServer) > 0);
        QCOMPARE(ntp.nPort, 123);
        QVERIFY(ntp.nUpdatePeriod > 0);
        QVERIFY(ntp.nTimeZone == 13 || ntp.nTimeZone == 14);

        tagTavu_Net3GConfig data;
        QCOMPARE(read(device, 18, &data, sizeof data), 1);
        QCOMPARE(data.nNetType, fourG ? 6 : 2);
        QVERIFY(qstrnlen(data.szAPN, sizeof data.szAPN) > 0);

        tagTavu_NetUPNPConfig upnp;
        QCOMPARE(read(device, 20, &upnp, sizeof upnp), 1);
        // True only when bit 0 is set in both the switch and the state. On a recorder this shows
        // merely that they are not both on; the zero ports below complete the check.
        QCOMPARE(bool(upnp.bEnable & upnp.bState & 1), camera);
        // Mapped, the ports the device serves at; off (the recorders), none.
        QCOMPARE(upnp.nHttpPort, camera ? net.nHttpPort : 0);
        QCOMPARE(upnp.nTcpPort, camera ? net.nTcpPort : 0);
        QCOMPARE(upnp.nMobilePort, camera ? 34599 : 0);

        tagTavu_NetWifiConfig wifi;
        QCOMPARE(read(device, 21, &wifi, sizeof wifi), 1);
        QCOMPARE(wifi.bSupportDHCP, 1);
        QCOMPARE(QByteArray(wifi.szSSID), QByteArray("Office"));
        QCOMPARE(dotted(wifi.dwSubmask), QStringLiteral("255.255.255.0"));
        QCOMPARE(wifi.dwIP & wifi.dwSubmask, wifi.dwGateway & wifi.dwSubmask);

        tagTavu_NetMobileConfig mobile;
        QCOMPARE(read(device, 19, &mobile, sizeof mobile), 1);
        QCOMPARE(mobile.nPort, 34599);
        tagTavu_NetCloudConfig cloud;
        QCOMPARE(read(device, 4, &cloud, sizeof cloud), 1);
        QVERIFY(cloud.nMTU > 0);
        tagTavu_NetPPPoEConfig pppoe;
        QCOMPARE(read(device, 11, &pppoe, sizeof pppoe), 1);
        QVERIFY(qstrnlen(pppoe.szUserName, sizeof pppoe.szUserName) > 0);
    }

    // The sizes are written out instead of being taken from the structures, so a record that
    // changes length needs its row changed too. Command 12 has no row because it shares the record
    // of command 2, which wiredAndRtspShareOneRecord checks.
    void saveIsWhatTheNextReadReturns_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::newRow("cloud") << 4 << 84;
        QTest::newRow("PPPoE") << 11 << 212;
        QTest::newRow("NTP") << 16 << 216;
        QTest::newRow("mobile data") << 18 << 472;
        QTest::newRow("mobile monitoring") << 19 << 208;
        QTest::newRow("UPnP") << 20 << 16;
        QTest::newRow("Wi-Fi") << 21 << 452;
        QTest::newRow("wired") << 2 << 3024;
    }

    void saveIsWhatTheNextReadReturns()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        SIM_NEED_DEVICE(*rec, device);
        QByteArray saved(size, '\0');
        // The bytes wrap at 256 and, as 13 is odd, repeat only after 256 positions, so a shifted
        // or cut record is noticed. Starting from the command makes records differ: command 4
        // begins 4, 17, 30 and command 2 begins 2, 15, 28.
        for (int i = 0; i < size; ++i)
            saved[i] = static_cast<char>(i * 13 + command);
        // The library gets a copy through a writable pointer, which keeps the reference for the
        // comparison untouched.
        QByteArray buffer = saved;
        QCOMPARE(save(device, command, buffer.data(), size), 1);
        QByteArray back(size, '\0');
        QCOMPARE(read(device, command, back.data(), size), 1);
        // Some bytes are the device's own report, such as a dial-up's address, and do not come
        // back as sent. They are removed from both sides so that the rest must match exactly.
        QCOMPARE(SimLiveFields::without(command, back), SimLiveFields::without(command, saved));
    }

    // The address a dial-up obtained is the device's report: whatever a save sends there, a read
    // shows the address while the dial-up is on (bit 0 of its switch), none while it is off; what
    // the page edits is kept.
    void dialUpAddressIsReported_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("enable");
        QTest::addColumn<QString>("address");
        QTest::newRow("PPPoE on") << int(Tavu_Cfg_NetPPPoE) << 1 << "100.64.1.10";
        QTest::newRow("PPPoE off") << int(Tavu_Cfg_NetPPPoE) << 0 << "0.0.0.0";
        // A nonzero switch is not enough: 2 & 1 is 0, so no address is shown.
        QTest::newRow("PPPoE bit 1 only") << int(Tavu_Cfg_NetPPPoE) << 2 << "0.0.0.0";
        QTest::newRow("mobile data on") << int(Tavu_Cfg_NetMobileData) << 1 << "10.72.12.10";
        QTest::newRow("mobile data off") << int(Tavu_Cfg_NetMobileData) << 0 << "0.0.0.0";
    }

    void dialUpAddressIsReported()
    {
        QFETCH(int, command);
        QFETCH(int, enable);
        QFETCH(QString, address);
        const long device = addSiteDevice("192.168.1.10", "");
        QVERIFY(device > 0);
        const bool pppoe = command == Tavu_Cfg_NetPPPoE;
        const int size = pppoe ? int(sizeof(tagTavu_NetPPPoEConfig)) : int(sizeof(tagTavu_Net3GConfig));
        // Both records have these fields but each has its own layout, so the offsets are picked by
        // command and the steps below serve both.
        const int addressAt = pppoe ? int(offsetof(tagTavu_NetPPPoEConfig, dwIP)) : int(offsetof(tagTavu_Net3GConfig, dwIP));
        const int userAt =
            pppoe ? int(offsetof(tagTavu_NetPPPoEConfig, szUserName)) : int(offsetof(tagTavu_Net3GConfig, szUserName));
        QByteArray record(size, '\0');
        // Starting from the device's present record limits the change to the switch, the address
        // and the user name.
        QCOMPARE(read(device, command, record.data(), size), 1);
        // The switch is the first byte of both records.
        record[0] = char(enable);
        record.replace(addressAt, 4, QByteArray("\x01\x02\x03\x04", 4));
        // Six bytes include the terminator; without it the tail of a longer existing name would
        // stay attached to user2.
        record.replace(userAt, 6, QByteArray("user2", 6));
        QCOMPARE(save(device, command, record.data(), size), 1);
        // The second pass shows that reading does not alter what is reported or kept.
        for (int pass = 0; pass < 2; ++pass) {
            QByteArray back(size, '\0');
            QCOMPARE(read(device, command, back.data(), size), 1);
            unsigned int shown = 0;
            // Copied out because a field inside a byte buffer need not be aligned for an int.
            std::memcpy(&shown, back.constData() + addressAt, 4);
            QCOMPARE(dotted(shown), address);
            QCOMPARE(QByteArray(back.constData() + userAt), QByteArray("user2"));
            QCOMPARE(SimLiveFields::without(command, back), SimLiveFields::without(command, record));
        }
    }

    // UPnP switched on maps the ports the device serves at (its HTTP and TCP ports, its mobile
    // monitoring port), one value wherever the device holds them; switched off, it reports no
    // mapping and no ports. Whatever a save sends there.
    void upnpReportsTheMappedPorts_data()
    {
        QTest::addColumn<int>("enable");
        QTest::addColumn<bool>("portsChanged");
        // The order of this list has to match the lists built from the record in the test.
        QTest::addColumn<QList<int>>("report"); // state, HTTP, TCP and mobile ports
        QTest::newRow("on") << 1 << false << QList<int>{1, 80, 34567, 34599};
        QTest::newRow("on, ports changed") << 1 << true << QList<int>{1, 8080, 34570, 34600};
        QTest::newRow("off") << 0 << false << QList<int>{0, 0, 0, 0};
        QTest::newRow("off, ports changed") << 0 << true << QList<int>{0, 0, 0, 0};
        QTest::newRow("bit 1 only") << 2 << false << QList<int>{0, 0, 0, 0};
    }

    void upnpReportsTheMappedPorts()
    {
        QFETCH(int, enable);
        QFETCH(bool, portsChanged);
        QFETCH(QList<int>, report);
        const long device = addSiteDevice("192.168.1.10", "");
        QVERIFY(device > 0);
        // The new ports go only into the wired and mobile monitoring records. The UPnP record is
        // never sent them, so 8080, 34570 and 34600 in its report must come from those two.
        if (portsChanged) {
            tagTavu_NetCommonConfig net;
            QCOMPARE(read(device, Tavu_Cfg_NetCommon, &net, sizeof net), 1);
            net.nHttpPort = 8080;
            net.nTcpPort = 34570;
            QCOMPARE(save(device, Tavu_Cfg_NetCommon, &net, sizeof net), 1);
            tagTavu_NetMobileConfig mobile;
            QCOMPARE(read(device, Tavu_Cfg_NetMobileMonitor, &mobile, sizeof mobile), 1);
            mobile.nPort = 34600;
            QCOMPARE(save(device, Tavu_Cfg_NetMobileMonitor, &mobile, sizeof mobile), 1);
        }
        tagTavu_NetUPNPConfig upnp;
        QCOMPARE(read(device, Tavu_Cfg_NetUPnP, &upnp, sizeof upnp), 1);
        QCOMPARE(int(upnp.bEnable), 0); // a recorder starts with UPnP off
        // Holds for the rows with changed ports as well: while the switch is off, new ports
        // elsewhere do not appear here.
        QCOMPARE(QList<int>({upnp.bState, upnp.nHttpPort, upnp.nTcpPort, upnp.nMobilePort}), QList<int>({0, 0, 0, 0}));
        upnp.bEnable = static_cast<unsigned char>(enable);
        // Sends the opposite of the expected state for switch values 1 and 0. For 2 it sends 0,
        // which is also what is expected, so there the ports 1, 2 and 3 are what expose a device
        // that echoes the save.
        upnp.bState = static_cast<unsigned char>(enable ? 0 : 1);
        upnp.nHttpPort = 1;
        upnp.nTcpPort = 2;
        upnp.nMobilePort = 3;
        QCOMPARE(save(device, Tavu_Cfg_NetUPnP, &upnp, sizeof upnp), 1);
        for (int pass = 0; pass < 2; ++pass) {
            tagTavu_NetUPNPConfig back;
            QCOMPARE(read(device, Tavu_Cfg_NetUPnP, &back, sizeof back), 1);
            // The switch itself comes back as sent, even 2, which counts as off for the mapping.
            QCOMPARE(int(back.bEnable), enable);
            QCOMPARE(QList<int>({back.bState, back.nHttpPort, back.nTcpPort, back.nMobilePort}), report);
        }
    }

    // The wired settings and the RTSP service are one record on the device: what one command saves,
    // the other reads.
    void wiredAndRtspShareOneRecord()
    {
        SIM_NEED_DEVICE(*rec, device);
        tagTavu_NetCommonConfig rtsp;
        QCOMPARE(read(device, 12, &rtsp, sizeof rtsp), 1);
        tagTavu_NetCommonConfig wired;
        QCOMPARE(read(device, 2, &wired, sizeof wired), 1);
        // Compares the whole records byte for byte, which works because both commands fill the
        // same structure.
        QCOMPARE(std::memcmp(&rtsp, &wired, sizeof rtsp), 0);
        rtsp.nRtspPort = 8554;
        rtsp.bRtspEnable = 0;
        // Saved through command 12 and read through command 2; the opposite direction is not
        // exercised here.
        QCOMPARE(save(device, 12, &rtsp, sizeof rtsp), 1);
        QCOMPARE(read(device, 2, &wired, sizeof wired), 1);
        QCOMPARE(wired.nRtspPort, 8554);
        QCOMPARE(wired.bRtspEnable, 0);
    }

    void wifiScanOffersAWepNetwork()
    {
        const long device = addSiteDevice("192.168.1.11", "admin"); // an id that sees five networks
        QVERIFY(device > 0);
        tagTavu_NetWifiDeviceAll all;
        // An untouched count would be 0x5a5a5a5a, far outside the range accepted below, so a scan
        // that writes nothing fails.
        std::memset(&all, 0x5a, sizeof all);
        QCOMPARE(Tavu_Client_SearchWifiDevices(device, -1, reinterpret_cast<char*>(&all)), 1);
        // The call's result of 1 comes before the wait, and the list is examined only after the
        // library is idle.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        // At least three networks are needed because the entry at index 2 is read next; the upper
        // limit bounds the loop.
        QVERIFY(all.nDeviceNum >= 3 && all.nDeviceNum <= 32);
        QCOMPARE(QByteArray(all.stDevice[2].szEncrypType), QByteArray("WEP"));
        for (int i = 0; i < all.nDeviceNum; ++i) {
            // A length below the field's size proves that the name is terminated within it.
            QVERIFY(qstrnlen(all.stDevice[i].szSSID, sizeof all.stDevice[i].szSSID) < sizeof all.stDevice[i].szSSID);
            QVERIFY(all.stDevice[i].nSignalLevel >= 0 && all.stDevice[i].nSignalLevel <= 5);
        }
    }
};

KESTO_TEST(TestSimNetConfig)
#include "tst_simnetconfig.moc"
