// The simulator's platform, messaging and transmission records: which services each kind of device
// of the built-in site offers, what their records hold before anything was saved, that a save is
// what the next read returns, and the push service's clear request.
#include "simsite.h"
#include "testregistry.h"

#include "TavuClient.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Asks simulated devices for their configuration records through the client library and compares
// what comes back. Each test gets a SimSite of its own from init(), adds the device it needs and
// then goes through read() and save(). These two turn a request whose outcome arrives as a message
// into one int: the answer's own value, or a code from -1000 down for a step that failed before
// there was one. Comparing that int with 1 therefore covers the request, the wait and the answer
// at once, and a record is looked at only after the comparison.
class TestSimPlatform : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    long addSiteDevice(const char* ip, const char* password) { return rec->addDevice(ip, 8, 0, ip, password); }

    // Each failing step has its own value, so a failed comparison tells which one it was: -1000
    // the request was refused, -1001 the library did not settle within kWaitMs, -1002 there was
    // not exactly one answer. The record must have room for size bytes.
    int read(long device, int command, void* record, int size)
    {
        // Answers to earlier requests have to go first: one left over would make two below and
        // turn a good read into -1002.
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(device, -1, command, static_cast<char*>(record), size, -1) <= 0)
            return -1000;
        // A positive result of the call says only that the request was accepted; the outcome is in
        // the message, so the messages are counted after the library has settled.
        if (!TavuTest_WaitIdle(kWaitMs))
            return -1001;
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get);
        return answers.size() == 1 ? static_cast<int>(answers.first().n) : -1002;
    }

    int save(long device, int command, void* record, int size)
    {
        rec->clear();
        if (Tavu_Client_SetDeviceConfig(device, -1, command, static_cast<char*>(record), size) <= 0)
            return -1000;
        if (!TavuTest_WaitIdle(kWaitMs))
            return -1001;
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set);
        // The answer to a save carries its result in textValue, while the answer to a read carries
        // it in n.
        return answers.size() == 1 ? static_cast<int>(answers.first().textValue) : -1002;
    }

private slots:
    // Qt Test calls this before every data row as well, so a record saved in one row is not in the
    // SimSite of the next.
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

    void servicesFollowTheKindOfDevice_data()
    {
        // The last column is the expected state of the four services only recorders offer, and of
        // the VPN record's server name mode.
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("recorder");
        QTest::newRow("DVR") << QByteArray("192.168.1.10") << QByteArray("") << true;
        QTest::newRow("NVR") << QByteArray("192.168.1.12") << QByteArray("Lobby#2024") << true;
        QTest::newRow("camera") << QByteArray("192.168.1.20") << QByteArray("admin") << false;
    }
    void servicesFollowTheKindOfDevice()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, password);
        QFETCH(bool, recorder);
        const long device = addSiteDevice(ip.constData(), password.constData());
        QVERIFY(device > 0);
        tagTavu_DeviceAbility ability;
        std::memset(&ability, 0, sizeof ability);
        QCOMPARE(read(device, Tavu_Cfg_Ability, &ability, int(sizeof ability)), 1);
        // Bit 0 of a gate's byte says whether the service is offered. The gate's number goes into
        // the failure text, since the line alone would not tell which turn of the loop failed.
        for (int gate : {Tavu_Ability_NetIPv6, Tavu_Ability_NetSerialTrans, Tavu_Ability_NetDomainServer,
                         Tavu_Ability_NetLocalSDKPlatform, Tavu_Ability_NetSPVMN, Tavu_Ability_NetVPN,
                         Tavu_Ability_NetPMS})
            QVERIFY2(ability.byAbility[gate] & 1, qPrintable(QString::number(gate)));
        for (int gate : {Tavu_Ability_NetFarsight, Tavu_Ability_NetKeyBoard, Tavu_Ability_NetPhone,
                         Tavu_Ability_NetPhoneMultiMsg})
            QCOMPARE(bool(ability.byAbility[gate] & 1), recorder);

        tagTavu_NetVPNConfig vpn;
        QCOMPARE(read(device, Tavu_Cfg_NetVPN, &vpn, int(sizeof vpn)), 1);
        QCOMPARE(bool(vpn.bServerNameMode & 1), recorder);
        QVERIFY(qstrlen(vpn.szServerName) > 0 && vpn.nPort > 0 && vpn.dwIP != 0);

        tagTavu_NetSPVMNConfig sip;
        QCOMPARE(read(device, Tavu_Cfg_NetSPVMN, &sip, int(sizeof sip)), 1);
        QVERIFY(sip.wServerPort > 0 && qstrlen(sip.szDeviceNo) > 0);
        QVERIFY(qstrlen(sip.szChannelSerialNo[0]) > 0);
        // Entry 0 has a number and entry 63 has none, so the device does not simply fill the whole
        // list.
        QCOMPARE(qstrlen(sip.szChannelSerialNo[63]), 0u);

        tagTavu_NetKeyBoardConfig keyboard;
        QCOMPARE(read(device, Tavu_Cfg_NetKeyBoard, &keyboard, int(sizeof keyboard)), 1);
        QVERIFY(keyboard.nTransferProNum > 0 && keyboard.nTransferProNum <= 32);
        QVERIFY(keyboard.nProtocolNum > 0 && keyboard.nProtocolNum <= 32);

        tagTavu_NetIPv6Config ipv6;
        QCOMPARE(read(device, Tavu_Cfg_NetIPv6, &ipv6, int(sizeof ipv6)), 1);
        QCOMPARE(ipv6.nPrefix, 64);
        // This prefix is the one reserved for documentation, so the simulated address belongs to
        // no real network.
        QVERIFY(QByteArray(ipv6.szIPv6Address).startsWith("2001:db8:"));
    }

    // Every record comes back as it was saved; the sizes are those of the records.
    void saveIsNextRead_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::newRow("24") << int(Tavu_Cfg_NetPMS) << int(sizeof(tagTavu_NetPMSConfig));
        QTest::newRow("26") << int(Tavu_Cfg_NetPhone) << int(sizeof(tagTavu_NetPhoneConfig));
        QTest::newRow("27") << int(Tavu_Cfg_NetPhoneMultiMsg) << int(sizeof(tagTavu_NetPhoneMultiMsgConfig));
        QTest::newRow("28") << int(Tavu_Cfg_NetDomainServer) << int(sizeof(tagTavu_NetDomainServerConfig));
        QTest::newRow("29") << int(Tavu_Cfg_NetFarsight) << int(sizeof(tagTavu_NetFarsightConfig));
        QTest::newRow("30") << int(Tavu_Cfg_NetKeyBoard) << int(sizeof(tagTavu_NetKeyBoardConfig));
        QTest::newRow("31") << int(Tavu_Cfg_NetLocalSDKPlatform) << int(sizeof(tagTavu_NetLocalSDKPlatformConfig));
        QTest::newRow("32") << int(Tavu_Cfg_NetSPVMN) << int(sizeof(tagTavu_NetSPVMNConfig));
        QTest::newRow("33") << int(Tavu_Cfg_NetVPN) << int(sizeof(tagTavu_NetVPNConfig));
        QTest::newRow("34") << int(Tavu_Cfg_NetIPv6) << int(sizeof(tagTavu_NetIPv6Config));
        QTest::newRow("188") << int(Tavu_Cfg_NetSerialTrans) << int(sizeof(tagTavu_NetSerialTransConfig));
    }
    void saveIsNextRead()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        const long device = addSiteDevice("192.168.1.10", "");
        QVERIFY(device > 0);
        // The buffer starts as zeros, so a single other byte after the read is enough to show that
        // the device had defaults to give.
        QByteArray first(size, '\0');
        QCOMPARE(read(device, command, first.data(), size), 1);
        QVERIFY(first.count('\0') < size); // realistic defaults, not zeros
        QByteArray saved(size, '\0');
        // The pattern runs 5, 18, 31 and so on, wrapping at 256 (byte 20 is 265, stored as 9). As
        // 13 is odd, 256 bytes in a row all differ, so a shifted or shortened record cannot pass
        // as equal.
        for (int i = 0; i < size; ++i)
            saved[i] = char(i * 13 + 5);
        QCOMPARE(save(device, command, saved.data(), size), 1);
        // A buffer of its own, so the comparison cannot succeed on bytes that were there before
        // the read.
        QByteArray again(size, '\0');
        QCOMPARE(read(device, command, again.data(), size), 1);
        QCOMPARE(again, saved);
    }

    // The clear request (command 25) zeroes the push service's phone-information count and keeps
    // the rest of its record.
    void pmsClear()
    {
        const long device = addSiteDevice("192.168.1.10", "");
        QVERIFY(device > 0);
        tagTavu_NetPMSConfig pms;
        QCOMPARE(read(device, Tavu_Cfg_NetPMS, &pms, int(sizeof pms)), 1);
        // The count has to start above zero, or finding 0 after the clear would prove nothing.
        QVERIFY(pms.nPhoneInfoNum > 0);
        tagTavu_NetPMSClearPhone request;
        request.nValue = 0;
        QCOMPARE(save(device, Tavu_Cfg_NetPMSClearPhone, &request, int(sizeof request)), 1);
        tagTavu_NetPMSConfig after;
        QCOMPARE(read(device, Tavu_Cfg_NetPMS, &after, int(sizeof after)), 1);
        QCOMPARE(after.nPhoneInfoNum, 0);
        // Both names are compared up to their terminator; bytes behind it do not count.
        QCOMPARE(QByteArray(after.szServerName), QByteArray(pms.szServerName));
        QCOMPARE(after.bEnable, pms.bEnable);
    }
};

KESTO_TEST(TestSimPlatform)
#include "tst_simplatform.moc"
