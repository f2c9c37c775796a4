// The simulated site: LAN search (capacity, added devices, time-out, IPv6), address change of a
// searched device, the site file with its checks, the alarm timer and injection, capabilities,
// the update check and the address test.
#include "simsite.h"
#include "testregistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <memory>
#include <vector>

// Drives the client library's calls against a simulated site that init makes anew for each test
// and cleanup stops and destroys. A test starts the site first, with its built-in devices or with
// a JSON file written beforehand, and only then makes client calls. Search, address and update
// results come back at once as return codes and filled structs, while logins and alarms arrive
// later as messages the site object records, so tests wait for those. Restarting the site within a
// test shows what outlives a run of the library.
class TestSimSite : public QObject
{
    Q_OBJECT

private:
    // Made before the site starts, so its directory already exists when writeSiteFile puts a file
    // there for start to read.
    std::unique_ptr<SimSite> rec;

    // The count goes in as the room in the buffer and comes back as the number of entries filled,
    // to which the vector is then cut: with room for 3 at a site of 8 devices, 3 come back. A
    // failed search gives an empty vector, the same as one that found nothing, so callers check
    // the size. The capacity must not be negative, since it is cast to an unsigned size.
    std::vector<Tavu_LanDeviceInfo> search(bool addedToo, int capacity = 64, tagTavu_SearchDeviceType type = Tavu_Search_Lan)
    {
        std::vector<Tavu_LanDeviceInfo> found(static_cast<size_t>(capacity));
        int count = capacity;
        if (Tavu_Client_SearchDevice(found.data(), &count, addedToo, 4000, type) <= 0)
            return {};
        found.resize(static_cast<size_t>(count));
        return found;
    }

    // Gives the path, or an empty string when the file cannot be opened. The file closes as the
    // function returns, so the text is written out before the library reads it. A second call in
    // the same test replaces the text under the same path.
    QString writeSiteFile(const QByteArray& json)
    {
        QString path = QDir(rec->dir.path()).filePath(QStringLiteral("site.json"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(json);
        return path;
    }

private slots:
    void init() { rec.reset(new SimSite); }

    void cleanup()
    {
        // Qt Test calls this after a failed check too, so a test that returns early does not leave
        // its site running for the next one.
        rec->stop();
        rec.reset();
    }

    void searchCountsCapacityAndAddedDevices()
    {
        QVERIFY(rec->start());
        std::vector<Tavu_LanDeviceInfo> all = search(true);
        // The built-in site answers with 8 devices; the counts of 7 and 3 below rest on this
        // number.
        QCOMPARE(static_cast<int>(all.size()), 8);
        QStringList ids;
        for (const Tavu_LanDeviceInfo& d : all) {
            QVERIFY(qstrlen(d.szSearchID) > 0);
            QVERIFY(qstrlen(d.szSerialNo) > 0);
            QVERIFY(qstrlen(d.szHostIP) > 0);
            QCOMPARE(d.szIP[0], '\0'); // no IPv6 fields in an IPv4 search
            ids << QString::fromLatin1(d.szSearchID);
        }
        // The size stays at 8 only if no two devices share a search ID, which later calls use to
        // name a device.
        ids.removeDuplicates();
        QCOMPARE(ids.size(), 8);

        QCOMPARE(static_cast<int>(search(true, 3).size()), 3);
        std::vector<Tavu_LanDeviceInfo> none(1);
        // No room at all is still a successful search that fills nothing, whereas a null count is
        // refused with -1.
        int zero = 0;
        QVERIFY(Tavu_Client_SearchDevice(none.data(), &zero, true, 0, Tavu_Search_Lan) > 0);
        QCOMPARE(zero, 0);
        QCOMPARE(Tavu_Client_SearchDevice(none.data(), nullptr, true, 0, Tavu_Search_Lan), -1);

        // This address belongs to one of the 8 devices found. Once it is added, a search without
        // added devices finds 8 - 1 = 7, and one with them still finds 8.
        QVERIFY(Tavu_Client_AddDeviceByIP("192.168.1.10", 34567, "admin", "", 0, "dvr", 0, 1, 0, 2) > 0);
        std::vector<Tavu_LanDeviceInfo> fresh = search(false);
        QCOMPARE(static_cast<int>(fresh.size()), 7);
        for (const Tavu_LanDeviceInfo& d : fresh)
            QVERIFY(QByteArray(d.szHostIP) != "192.168.1.10");
        QCOMPARE(static_cast<int>(search(true).size()), 8);

        // The IPv6 search fills szIP and the IPv6 gateway, the former being empty in the IPv4
        // search above.
        std::vector<Tavu_LanDeviceInfo> v6 = search(true, 64, Tavu_Search_IPv6);
        QVERIFY(!v6.empty());
        QVERIFY(QByteArray(v6.front().szIP).contains(':'));
        QVERIFY(qstrlen(v6.front().szIPv6Gateway) > 0);

        // The ID comes from the first search, several searches ago, and still finds its device. An
        // unknown ID gives -2 and a null result pointer -1.
        Tavu_LanDeviceInfo one;
        QVERIFY(Tavu_Client_GetLanDeviceInfo(QString::fromLatin1(all[2].szSearchID), &one) > 0);
        QCOMPARE(QByteArray(one.szHostIP), QByteArray(all[2].szHostIP));
        QCOMPARE(Tavu_Client_GetLanDeviceInfo(QStringLiteral("nothing"), &one), -2);
        QCOMPARE(Tavu_Client_GetLanDeviceInfo(QStringLiteral("x"), nullptr), -1);
    }

    void searchWaitsForItsTimeOut()
    {
        QVERIFY(rec->start());
        // With instant search off the call must last its whole time-out, here 400 ms; the check
        // allows 10 ms less for timer rounding.
        TavuTest_SetInstantSearch(false);
        std::vector<Tavu_LanDeviceInfo> found(16);
        int count = 16;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(Tavu_Client_SearchDevice(found.data(), &count, true, 400, Tavu_Search_Lan) > 0);
        QVERIFY(timer.elapsed() >= 390);
        QCOMPARE(count, 8);

        // With instant search on, a time-out of a minute must not be waited out, and the same 8
        // devices are found. The count is set to 16 again because the first search overwrote it
        // with 8, and it is read as the buffer's room.
        TavuTest_SetInstantSearch(true);
        count = 16;
        timer.restart();
        QVERIFY(Tavu_Client_SearchDevice(found.data(), &count, true, 60000, Tavu_Search_Lan) > 0);
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(count, 8);
    }

    void modifyAddressOfSearchedDevice()
    {
        QVERIFY(rec->start());
        std::vector<Tavu_LanDeviceInfo> all = search(true);
        // Stays empty if no device has the address, which the check after the loop turns into a
        // failure before the ID is used.
        QByteArray id;
        for (const Tavu_LanDeviceInfo& d : all)
            if (QByteArray(d.szHostIP) == "192.168.1.21")
                id = d.szSearchID;
        QVERIFY(!id.isEmpty());
        // The refused changes come before the accepted one, so the ID still names a device at its
        // old address. A wrong password gives -7, an address with a part above 255 gives -1, one
        // already taken gives -13 and an unknown ID gives -2.
        QCOMPARE(Tavu_Client_ModifyIPWithoutLogin(id, "192.168.1.121", 34567, "255.255.255.0", "192.168.1.1", "admin",
                                                  "wrong"),
                 -7);
        QCOMPARE(Tavu_Client_ModifyIPWithoutLogin(id, "192.168.1.300", 34567, "255.255.255.0", "192.168.1.1", "admin",
                                                  ""),
                 -1);
        QCOMPARE(Tavu_Client_ModifyIPWithoutLogin(id, "192.168.1.10", 34567, "255.255.255.0", "192.168.1.1", "admin",
                                                  ""),
                 -13);
        // A camera of the site's network answers there, at whatever port.
        QCOMPARE(Tavu_Client_ModifyIPWithoutLogin(id, "192.168.1.101", 8000, "255.255.255.0", "192.168.1.1", "admin",
                                                  ""),
                 -13);
        QCOMPARE(Tavu_Client_ModifyIPWithoutLogin("nothing", "192.168.1.121", 34567, "255.255.255.0", "", "admin", ""),
                 -2);
        QVERIFY(Tavu_Client_ModifyIPWithoutLogin(id, "192.168.1.121", 34567, "255.255.255.0", "192.168.1.1", "admin",
                                                 "")
                > 0);
        // Kept in the state database, not in a site file, and found at the new address.
        QVERIFY(rec->restart());
        // No search runs between the restart and this lookup: the ID from before it is enough.
        Tavu_LanDeviceInfo d;
        QVERIFY(Tavu_Client_GetLanDeviceInfo(QString::fromLatin1(id), &d) > 0);
        QCOMPARE(QByteArray(d.szHostIP), QByteArray("192.168.1.121"));
        // The login shows that the device also answers at its new address, beyond being listed
        // there.
        int added = Tavu_Client_AddDeviceByIP("192.168.1.121", 34567, "admin", "", 0, "moved", 0, 1, 2, 2);
        QCOMPARE(rec->loginResult(added), 1);
    }

    void siteFileReplacesTheBuiltInSite()
    {
        // Of the five entries only the first may turn up in a search: the second has no valid
        // address, the third repeats the search ID LAB1, the fourth is unreachable and the last is
        // not an object. None of them keeps the rest of the file from being used.
        QString path = writeSiteFile("{"
            "\"_comment\": \"test site\","
            "\"vendorCap\": 1,"
            "\"alarms\": {\"intervalMs\": 300, \"durationMs\": 100, \"kinds\": [2, 42]},"
            "\"appUpdate\": {\"newestVersion\": \"1.20.6.0\", \"updateInfo\": \"https://updates.example.net/kesto\","
            "\"whatsNew\": \"Faster search\"},"
            "\"devices\": ["
            "{\"name\": \"Lab NVR\", \"ip\": \"192.168.1.50\", \"type\": 1, \"channels\": 0, \"extChannels\": 4,"
            "\"password\": \"lab\", \"searchId\": \"LAB1\", \"serial\": \"labserial\"},"
            "{\"name\": \"Broken\", \"ip\": \"not an address\"},"
            "{\"name\": \"Twin\", \"ip\": \"192.168.1.51\", \"searchId\": \"LAB1\"},"
            "{\"name\": \"Away\", \"ip\": \"192.168.1.52\", \"unreachable\": true},"
            "7"
            "]}");
        QVERIFY(!path.isEmpty());
        QVERIFY(rec->start(path));
        std::vector<Tavu_LanDeviceInfo> all = search(true);
        QCOMPARE(static_cast<int>(all.size()), 1);
        QCOMPARE(QByteArray(all[0].szDevName), QByteArray("Lab NVR"));
        QCOMPARE(QByteArray(all[0].szSearchID), QByteArray("LAB1"));
        QCOMPARE(Tavu_Client_GetVendorCap(), 1);

        int lab = Tavu_Client_AddDeviceByIP("192.168.1.50", 34567, "admin", "lab", 0, "lab", 0, 1, 2, 2);
        int away = Tavu_Client_AddDeviceByIP("192.168.1.52", 34567, "admin", "", 0, "away", 0, 1, 2, 2);
        QCOMPARE(rec->loginResult(lab), 1);
        QCOMPARE(rec->loginResult(away), -4);

        tagTavu_AppUpdateInfo update;
        std::memset(&update, 0, sizeof update);
        qstrncpy(update.szVersion, "1.20.5.7", sizeof update.szVersion);
        QCOMPARE(Tavu_Client_CheckAppUpdate(&update), 1);
        QCOMPARE(QByteArray(update.szVersion), QByteArray("1.20.6.0"));
        QCOMPARE(QByteArray(update.szWhatsNew), QByteArray("Faster search"));
        qstrncpy(update.szVersion, "1.20.6.0", sizeof update.szVersion);
        QCOMPARE(Tavu_Client_CheckAppUpdate(&update), 0);

        // The site's alarm timer: motion alarms (the unknown kind is dropped) on the online device.
        TavuTest_SetAlarmInterval(-1);
        QTRY_VERIFY_WITH_TIMEOUT(rec->count(Tavu_Msg_Alarm, Tavu_Alarm_Motion, lab) >= 2, 5000);
        // The wait above ensures at least two messages, so both indexes below exist; an alarm's
        // start comes ahead of its stop.
        QList<SimMessage> alarms = rec->take(Tavu_Msg_Alarm, Tavu_Alarm_Motion, lab);
        QCOMPARE(alarms[0].textValue, static_cast<intptr_t>(0)); // start
        QCOMPARE(alarms[1].textValue, static_cast<intptr_t>(1)); // stop
        // The alarm's channel counts from 0, and the file gives this recorder 4 channels, hence 0
        // to 3. The next value is the alarm's time in seconds, compared with a minute's leeway.
        QVERIFY(alarms[0].a >= 0 && alarms[0].a < 4);
        QVERIFY(qAbs(alarms[0].b - static_cast<int>(time(nullptr))) < 60);
        QCOMPARE(rec->count(Tavu_Msg_Alarm, Tavu_Alarm_Motion, away), 0);
    }

    // The site file edited between two runs: what a device shows of it (its channel names) follows
    // the file at the next start where nothing was saved on it.
    void siteFileEditedBetweenRuns()
    {
        // Only the channel names differ between two calls, so a change in what the device shows
        // can come from nothing else. The argument is pasted into the JSON array as it is and must
        // bring its own quotes.
        const auto site = [this](const char* names) {
            return writeSiteFile(QByteArray("{\"devices\": [{\"name\": \"Lab DVR\", \"ip\": \"192.168.1.60\", \"type\": 0, "
                                            "\"channels\": 2, \"searchId\": \"LAB6\", \"password\": \"lab\", \"channelNames\": [")
                                 + names + "]}]}");
        };
        const QString path = site("\"Door\", \"Hall\"");
        QVERIFY(!path.isEmpty());
        QVERIFY(rec->start(path));
        const long id = Tavu_Client_AddDeviceByIP("192.168.1.60", 34567, "admin", "lab", 0, "lab", 0, 2, 0, 2);
        QCOMPARE(rec->loginResult(id), 1);
        const int size = int(sizeof(tagTavu_ChannelTitleConfig));
        // A reply of any other size gives an empty list, which fails the comparison, so the cast
        // below reads only a complete struct.
        const auto names = [&] {
            const QByteArray r = rec->readConfig(id, -1, Tavu_Cfg_ChannelTitle, size);
            if (r.size() != size)
                return QByteArrayList();
            const auto* cfg = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(r.constData());
            return QByteArrayList{QByteArray(cfg->stChannelName.szName[0]), QByteArray(cfg->stChannelName.szName[1])};
        };
        QCOMPARE(names(), QByteArrayList({"Door", "Hall"}));
        // The library is closed before the file changes, so the new names can only be picked up by
        // the next start. The path must stay the same, as restart is not given one.
        Tavu_Client_UnInit();
        QCOMPARE(site("\"Gate\", \"Yard\""), path);
        QVERIFY(rec->restart());
        // The device was added before the restart and is not added again; its names are read only
        // once it is back online under the same ID.
        QVERIFY2(rec->waitOnline(id), rec->missingStep());
        QCOMPARE(names(), QByteArrayList({"Gate", "Yard"}));
    }

    void unusableSiteFileKeepsTheBuiltInSite()
    {
        QString path = writeSiteFile("{ this is not json");
        // The start succeeds although the file cannot be parsed. The values below differ from
        // those of a file in use: 8 devices, vendor capability 2 and no update, which leaves the
        // caller's version untouched.
        QVERIFY(rec->start(path));
        QCOMPARE(static_cast<int>(search(true).size()), 8);
        QCOMPARE(Tavu_Client_GetVendorCap(), 2);
        tagTavu_AppUpdateInfo update;
        std::memset(&update, 0, sizeof update);
        qstrncpy(update.szVersion, "1.20.5.7", sizeof update.szVersion);
        QCOMPARE(Tavu_Client_CheckAppUpdate(&update), 0);
        QCOMPARE(QByteArray(update.szVersion), QByteArray("1.20.5.7"));
    }

    void injectedAlarmReachesTheCallback()
    {
        QVERIFY(rec->start());
        const std::thread::id caller = std::this_thread::get_id();
        // The fixed clock lets the alarm's time be compared exactly. No device is added in this
        // test: the alarm is delivered with the ID it was injected with, 5.
        TavuTest_SetClock(1700000000);
        TavuTest_InjectAlarm(5, 3, Tavu_Alarm_Input, 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Alarm, Tavu_Alarm_Input), 1, 5000);
        TavuTest_SetClock(0);
        SimMessage m = rec->take(Tavu_Msg_Alarm, Tavu_Alarm_Input).first();
        QCOMPARE(m.id, 5L);
        QCOMPARE(m.a, 3);
        QCOMPARE(m.b, 1700000000);
        QCOMPARE(m.textValue, static_cast<intptr_t>(1));
        // The callback runs on a thread other than the one that injected the alarm, so code in it
        // must not count on the caller's thread.
        QVERIFY(m.thread != caller);
    }

    // A valid address gives 1 and anything else -1. An IPv4 address needs four parts up to 255, so
    // the short form 10.0.1 is refused. In IPv6 the gap :: may stand only once and a group has at
    // most four hex digits, which rules out 1::2::3 and 12345::1.
    void testIP_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("ipv4") << QByteArray("192.168.1.10") << 1;
        QTest::newRow("ipv4 out of range") << QByteArray("192.168.1.256") << -1;
        QTest::newRow("three parts") << QByteArray("10.0.1") << -1;
        QTest::newRow("letters") << QByteArray("abc.def.1.2") << -1;
        QTest::newRow("empty") << QByteArray("") << -1;
        QTest::newRow("ipv6") << QByteArray("2001:db8::10") << 1;
        QTest::newRow("ipv6 full") << QByteArray("fe80:0:0:0:0:0:0:1") << 1;
        QTest::newRow("ipv6 two gaps") << QByteArray("1::2::3") << -1;
        QTest::newRow("ipv6 long group") << QByteArray("12345::1") << -1;
    }

    void testIP()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        // Qt Test runs init and cleanup around each row of the table, so every row needs its own
        // start.
        QVERIFY(rec->start());
        QCOMPARE(Tavu_Client_TestIP(text.constData()), expected);
    }
};

KESTO_TEST(TestSimSite)
#include "tst_simsite.moc"
