// The network pages' rules that need no form: the address byte order, dotted addresses, the
// wired settings' checks, the Wi-Fi search answer and key rules, and the time-zone list.
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnettimezones.h"
#include "deviceconfig/network/cnetwifirules.h"
#include "netvalidationcases.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Checks address, port, Wi-Fi and time-zone rules as plain functions, mostly with table-driven Qt
// tests. A slot named with the suffix _data declares typed columns and adds named rows; Qt Test
// then calls the slot of the same name once per row, and QFETCH reads the row by column name and
// type. The names and types in the two slots therefore have to agree. The test classes keep no
// members, so no slot depends on another having run, and every record or buffer is built inside
// the slot that uses it.
class TestNetAddressRules : public QObject
{
    Q_OBJECT

private slots:
    void local2Net_data()
    {
        QTest::addColumn<quint32>("host");
        QTest::addColumn<QByteArray>("bytes"); // the field's bytes in memory
        QTest::newRow("192.168.1.10") << quint32(3232235786u) << QByteArray("\xc0\xa8\x01\x0a", 4);
        // The explicit length keeps the trailing zero octet; built from the literal alone, the
        // array would end at that zero and hold three bytes.
        QTest::newRow("255.255.255.0") << quint32(0xFFFFFF00u) << QByteArray("\xff\xff\xff\x00", 4);
        QTest::newRow("0.0.0.0") << quint32(0) << QByteArray(4, '\0');
        QTest::newRow("10.1.2.3") << quint32(0x0A010203u) << QByteArray("\x0a\x01\x02\x03", 4);
    }

    void local2Net()
    {
        QFETCH(quint32, host);
        QFETCH(QByteArray, bytes);
        const int field = Local2Net(int(host));
        // Compares the int's bytes as they lie in memory, so the expectation is the dotted order
        // whatever number those bytes form.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&field), 4), bytes);
        QCOMPARE(quint32(Local2Net(field)), host);
        // fieldText takes the swapped field and format takes the host value, yet both must give
        // the same text.
        QCOMPARE(CNetAddressRules::fieldText(quint32(field)), CNetAddressRules::format(host));
    }

    void local2NetValueAndSelfInverse()
    {
        // 3232235786 is 0xC0A8010A; reversing its bytes gives 0x0A01A8C0, which is 167880896. This
        // pins the number itself, as seen on a little-endian machine.
        QCOMPARE(Local2Net(int(3232235786u)), 167880896);
        // The values include ones with the top bit set, which become negative as int; casting the
        // result back to quint32 compares the bits without regard to sign. For example 0x80000000
        // turns into 0x00000080 and back.
        for (quint32 x : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 0x12345678u, 0xDEADBEEFu, 0x00FF00FFu})
            QCOMPARE(quint32(Local2Net(Local2Net(int(x)))), x);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint32>("value");
        QTest::newRow("plain") << "192.168.1.10" << true << quint32(0xC0A8010Au);
        QTest::newRow("leading zeros") << "010.001.002.003" << true << quint32(0x0A010203u);
        QTest::newRow("all ones") << "255.255.255.255" << true << quint32(0xFFFFFFFFu);
        // Splitting this text at the dots gives four parts, all empty, so counting parts is not
        // enough to refuse it.
        QTest::newRow("empty editor") << "..." << false << quint32(0);
        QTest::newRow("three octets") << "1.2.3" << false << quint32(0);
        QTest::newRow("octet 256") << "1.2.3.256" << false << quint32(0);
        QTest::newRow("first octet 256") << "256.2.3.4" << false << quint32(0);
        QTest::newRow("second octet 256") << "1.256.3.4" << false << quint32(0);
        QTest::newRow("third octet 256") << "1.2.256.4" << false << quint32(0);
        // The value would be 4, which is in range; it is the length that is refused. Three digits
        // with leading zeros, as in 010, still pass.
        QTest::newRow("four digits") << "1.2.3.0004" << false << quint32(0);
        // Qt's own number conversion accepts a leading plus and skips blanks, so this row and the
        // blank row need a check on the characters themselves.
        QTest::newRow("sign") << "1.2.3.+4" << false << quint32(0);
        QTest::newRow("hex") << "0x1.2.3.4" << false << quint32(0);
        QTest::newRow("host name") << "pool.ntp.org" << false << quint32(0);
        QTest::newRow("blank") << "1.2. 3.4" << false << quint32(0);
        // Octets are decimal in every part, leading zeros or not ("010" is ten, not octal eight;
        // "09" is nine, not a bad octal number), and 256 is refused in each.
        for (int part = 0; part < 3; ++part) {
            const auto address = [part](const char* octet) {
                QStringList parts{"1", "2", "3", "4"};
                parts[part] = QLatin1String(octet);
                return parts.join(QLatin1Char('.'));
            };
            const auto value = [part](quint32 octet) {
                // The first part sits in the top byte, so parts 0, 1 and 2 shift by 24, 16 and 8.
                // With part 1 and octet 10, the mask leaves 0x01000304 and the result is
                // 0x010A0304.
                const int shift = 24 - 8 * part;
                return (0x01020304u & ~(0xFFu << shift)) | (octet << shift);
            };
            QTest::addRow("010 in part %d", part + 1) << address("010") << true << value(10);
            QTest::addRow("09 in part %d", part + 1) << address("09") << true << value(9);
            QTest::addRow("256 in part %d", part + 1) << address("256") << false << quint32(0);
        }
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(quint32, value);
        // A marker value that no valid row expects. A refused text must leave the caller's
        // variable untouched, so the marker has to survive the call; a parser that wrote zero or a
        // half-built address would fail.
        quint32 out = 0x5A5A5A5Au;
        QCOMPARE(CNetAddressRules::parse(text, &out), valid);
        QCOMPARE(out, valid ? value : 0x5A5A5A5Au);
    }

    void addressChecks_data()
    {
        // Columns come before rows, because Qt Test needs the column types in place when a row is
        // filled.
        NetCases::addAddressColumns();
        NetCases::addAddressRows();
    }

    void addressChecks()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, dns1);
        QFETCH(QString, dns2);
        QFETCH(QString, message);
        CNetAddressRules::Parsed out;
        QCOMPARE(CNetAddressRules::checkAddresses({ip, mask, gateway, dns1, dns2}, &out, "CNetTCPIPConfig"), message);
        // An empty message means the set was accepted, and only then is the parsed output read.
        // Accepted rows must spell ip and dns2 exactly as format writes them, since the round trip
        // is compared as text.
        if (message.isEmpty()) {
            QCOMPARE(CNetAddressRules::format(out.ip), ip);
            QCOMPARE(CNetAddressRules::format(out.dns2), dns2);
        }
    }

    void portChecks_data()
    {
        NetCases::addPortColumns();
        NetCases::addPortRows();
    }

    void portChecks()
    {
        QFETCH(int, tcp);
        QFETCH(int, http);
        QFETCH(int, rtsp);
        QFETCH(int, onvif);
        QFETCH(bool, onvifOn);
        QFETCH(QString, message);
        CNetAddressRules::Ports ports;
        ports.nTcp = tcp;
        ports.nHttp = http;
        ports.nRtsp = rtsp;
        ports.nOnvif = onvif;
        ports.bOnvif = onvifOn;
        // The message itself is compared, so a row fixes which text is returned and not merely
        // that there is one.
        QCOMPARE(CNetAddressRules::portConflict(ports, "CNetRTSPConfig"), message);
    }
};

class TestNetWifiRules : public QObject
{
    Q_OBJECT

    static tagTavu_NetWifiDevice network(const char* ssid, int level, const char* encryption, const char* auth)
    {
        tagTavu_NetWifiDevice d;
        // Zeroing first gives known bytes behind each short text, which matters when applyNetwork
        // compares whole fields.
        std::memset(&d, 0, sizeof d);
        qstrncpy(d.szSSID, ssid, sizeof d.szSSID);
        d.nSignalLevel = level;
        // Deliberately not zero: applyNetwork expects 0 in the record afterwards, so copying this
        // number across would be noticed.
        d.nAux = 77;
        qstrncpy(d.szAux, "aux", sizeof d.szAux);
        qstrncpy(d.szEncrypType, encryption, sizeof d.szEncrypType);
        qstrncpy(d.szAuthMode, auth, sizeof d.szAuthMode);
        return d;
    }

private slots:
    void signalText_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "NoSignal";
        QTest::newRow("1") << 1 << "VeryLow";
        QTest::newRow("2") << 2 << "Low";
        QTest::newRow("3") << 3 << "Good";
        QTest::newRow("4") << 4 << "VeryGood";
        QTest::newRow("5") << 5 << "Excellent";
        // Only 1 to 5 have a strength of their own; values on either side of the scale fall back
        // to the text for 0.
        QTest::newRow("6") << 6 << "NoSignal";
        QTest::newRow("-1") << -1 << "NoSignal";
    }

    void signalText()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(CNetWifiRules::signalText(level), text);
    }

    void searchCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("full") << 32 << 32;
        // The count comes with the answer and is limited to 0 to 32, so 33 gives 32 rows and -5
        // gives none.
        QTest::newRow("above the capacity") << 33 << 32;
        QTest::newRow("huge") << 0x7FFFFFFF << 32;
    }

    // Every entry is filled to its last byte without a terminator: reading stays inside the answer.
    void searchCount()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        auto all = std::make_unique<tagTavu_NetWifiDeviceAll>();
        std::memset(all.get(), 'x', sizeof *all);
        // The count and the levels are set after the fill, which would otherwise leave 0x78 in
        // each of their bytes.
        all->nDeviceNum = count;
        for (tagTavu_NetWifiDevice& d : all->stDevice)
            d.nSignalLevel = 4;
        const QVector<CNetWifiRules::Row> list = CNetWifiRules::rows(*all);
        QCOMPARE(list.size(), rows);
        // An empty list has no last element to read, so the rows with 0 entries stop at the size
        // check.
        if (rows) {
            // With no terminator to stop at, the length is the field's full size: 36 characters
            // here and 32 for the authentication mode. A longer text would mean the read ran on
            // into the next field.
            QCOMPARE(list.last().strSSID, QString(36, QLatin1Char('x')));
            QCOMPARE(list.last().strAuthMode, QString(32, QLatin1Char('x')));
            QCOMPARE(list.last().strSignal, QStringLiteral("VeryGood"));
        }
    }

    void searchRowsKeepTheAnswersOrder()
    {
        tagTavu_NetWifiDeviceAll all;
        std::memset(&all, 0, sizeof all);
        all.nDeviceNum = 2;
        // Zulu is first although it is later in the alphabet and weaker in signal, so sorting by
        // name or by strength would both swap the two rows.
        all.stDevice[0] = network("Zulu", 1, "AES", "WPA2-PSK");
        all.stDevice[1] = network("Alpha", 5, "WEP", "SHARED");
        const QVector<CNetWifiRules::Row> list = CNetWifiRules::rows(all);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].strSSID, QStringLiteral("Zulu"));
        QCOMPARE(list[0].strSignal, QStringLiteral("VeryLow"));
        QCOMPARE(list[1].strAuthMode, QStringLiteral("SHARED"));
    }

    void isWep_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("wep");
        QTest::newRow("WEP") << QByteArray("WEP") << true;
        // The match is exact: case counts, and the WEP2 row shows that a matching start is not
        // enough.
        QTest::newRow("lower case") << QByteArray("wep") << false;
        QTest::newRow("longer") << QByteArray("WEP2") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("AES") << QByteArray("AES") << false;
    }

    void isWep()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, wep);
        // The zeroed buffer supplies the terminator, as memcpy brings only the characters of the
        // row.
        char f[32] = {};
        std::memcpy(f, field.constData(), size_t(field.size()));
        QCOMPARE(CNetWifiRules::isWep(f), wep);
    }

    void savedKeyType_data()
    {
        QTest::addColumn<bool>("recordWep");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("wifiOn");
        QTest::addColumn<int>("stored");
        // The one combination that stores 0: a WEP record, 0 shown and Wi-Fi on. Changing any one
        // of the three gives 1, as the other rows show, and so does a shown type of -1.
        QTest::newRow("WEP hex, Wi-Fi on") << true << 0 << true << 0;
        QTest::newRow("WEP hex, Wi-Fi off") << true << 0 << false << 1;
        QTest::newRow("WEP ASCII") << true << 1 << true << 1;
        QTest::newRow("WEP without a shown type") << true << -1 << true << 1;
        QTest::newRow("not WEP, hex shown") << false << 0 << true << 1;
    }

    void savedKeyType()
    {
        QFETCH(bool, recordWep);
        QFETCH(int, shown);
        QFETCH(bool, wifiOn);
        QFETCH(int, stored);
        QCOMPARE(CNetWifiRules::savedKeyType(recordWep, shown, wifiOn), stored);
    }

    // A pick writes the network's four texts whole, clears the auxiliary number and takes the shown
    // key type for WEP only; every other byte of the record stays.
    void applyNetwork_data()
    {
        QTest::addColumn<QByteArray>("encryption");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("keyType");
        QTest::newRow("WEP hex") << QByteArray("WEP") << 0 << 0;
        QTest::newRow("WEP ASCII") << QByteArray("WEP") << 1 << 1;
        // Type 0 is shown here, but the encryption is not WEP, so 1 is stored.
        QTest::newRow("AES") << QByteArray("AES") << 0 << 1;
    }

    void applyNetwork()
    {
        QFETCH(QByteArray, encryption);
        QFETCH(int, shown);
        QFETCH(int, keyType);
        tagTavu_NetWifiConfig cfg;
        // A non-zero fill makes both kinds of change visible: fields that must be cleared and
        // bytes that must stay.
        std::memset(&cfg, 0x5a, sizeof cfg);
        tagTavu_NetWifiConfig before = cfg;
        const tagTavu_NetWifiDevice picked = network("Cashdesk", 3, encryption.constData(), "SHARED");
        CNetWifiRules::applyNetwork(&cfg, picked, shown);
        QCOMPARE(cfg.nKeyType, keyType);
        QCOMPARE(cfg.nAux, 0);
        // The comparison covers the whole field, not just the text. Copying only Cashdesk and its
        // terminator would leave 0x5a bytes behind it where the picked network has zeros.
        QCOMPARE(std::memcmp(cfg.szSSID, picked.szSSID, sizeof cfg.szSSID), 0);
        QCOMPARE(std::memcmp(cfg.szAuthMode, picked.szAuthMode, sizeof cfg.szAuthMode), 0);
        QCOMPARE(std::memcmp(cfg.szEncrypType, picked.szEncrypType, sizeof cfg.szEncrypType), 0);
        QCOMPARE(std::memcmp(cfg.szAux, picked.szAux, sizeof cfg.szAux), 0);
        // Nothing else moved.
        std::memcpy(before.szSSID, cfg.szSSID, sizeof cfg.szSSID);
        std::memcpy(before.szAuthMode, cfg.szAuthMode, sizeof cfg.szAuthMode);
        std::memcpy(before.szEncrypType, cfg.szEncrypType, sizeof cfg.szEncrypType);
        std::memcpy(before.szAux, cfg.szAux, sizeof cfg.szAux);
        before.nAux = cfg.nAux;
        before.nKeyType = cfg.nKeyType;
        // The six fields a pick may write were carried over into the earlier copy, so any
        // difference left is a byte that should not have changed.
        QCOMPARE(std::memcmp(&before, &cfg, sizeof cfg), 0);
    }
};

class TestNetTimeZones : public QObject
{
    Q_OBJECT

private slots:
    void timeZoneList()
    {
        const QStringList zones = CNetTimeZones::texts();
        // The fixed positions show the layout: GMT at 0, +13:00 at 19, then -01:00 at 20 down to
        // -12:00 at 32. An entry added or dropped in the middle shifts those after it and fails
        // here.
        QCOMPARE(zones.size(), 33);
        QCOMPARE(zones.first(), QStringLiteral("GMT+00:00"));
        QCOMPARE(zones[9], QStringLiteral("GMT+05:45"));
        QCOMPARE(zones[13], QStringLiteral("GMT+08:00"));
        QCOMPARE(zones[14], QStringLiteral("GMT+09:00"));
        QCOMPARE(zones[19], QStringLiteral("GMT+13:00"));
        QCOMPARE(zones[20], QStringLiteral("GMT-01:00"));
        QCOMPARE(zones[23], QStringLiteral("GMT-03:30"));
        QCOMPARE(zones.last(), QStringLiteral("GMT-12:00"));
        // removeDuplicates changes the list it is called on and returns how many entries it
        // removed, so it works on a copy and 0 means all texts differ.
        QCOMPARE(QStringList(zones).removeDuplicates(), 0);
    }
};

// The moc include at the end supplies the meta-object code for the Q_OBJECT classes defined in
// this source file, and it has to come after their definitions.
KESTO_TEST(TestNetAddressRules)
KESTO_TEST(TestNetWifiRules)
KESTO_TEST(TestNetTimeZones)
#include "tst_netrules.moc"
