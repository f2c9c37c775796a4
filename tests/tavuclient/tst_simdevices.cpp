// Devices and groups of the simulated library: adding, listing, persistence, logins through the
// callback, device commands, channel queries, OEM status, upgrades and the device list file.
#include "simsite.h"
#include "testregistry.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <memory>
#include <new>

// Drives the Tavu_Client_ calls as a client would and checks the two kinds of answer they give:
// the code returned at once, and the message that reaches the callback later and is kept by rec. A
// test therefore makes the call, waits for the message with a time limit, and then reads the
// device's state. Reading messages with take() leaves them recorded, so counts keep adding up
// until rec->clear(). Error codes are negative and recur across calls: -1 for an argument that
// cannot be used, -2 for an unknown device, -3 for a device that is offline, -6 for an unknown
// group.
class TestSimDevices : public QObject
{
    Q_OBJECT

private:
    // Created in init() and released in cleanup(), so it is null between tests and no test may
    // keep a pointer into it.
    std::unique_ptr<SimSite> rec;

    int addDvr(const char* name = "Front", long group = 0)
    {
        return Tavu_Client_AddDeviceByIP("192.168.1.10", 34567, "admin", "", 0, name, group, 1, 0, 1);
    }

    // Returns a copy of the record as it stands now; call it again to see a later state. The
    // return code is dropped, so pass only ids that an add has just returned.
    Tavu_DeviceInfo info(long id)
    {
        Tavu_DeviceInfo d;
        Tavu_Client_GetDeviceInfo(id, &d);
        return d;
    }

private slots:
    // Qt Test runs this before every test function and again before every row of a data-driven
    // one, so no device, group or message carries over from one row to the next.
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    // Also runs after a test that failed halfway, as a failed check merely returns from the test
    // function. The site is stopped before the object is destroyed.
    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    // Constructs the structs over memory filled with a known byte, which shows exactly what the
    // constructors write and what they leave alone. A field added or initialised differently in
    // the structs can break these checks.
    void defaultInitialisers()
    {
        alignas(Tavu_DeviceInfo) unsigned char raw[sizeof(Tavu_DeviceInfo)];
        std::memset(raw, 0xAB, sizeof raw);
        // There are no parentheses after the type on purpose: with them, the language may zero the
        // whole object before its initialisers run, and the 0xAB pattern would be lost.
        auto* d = new (raw) Tavu_DeviceInfo;
        QCOMPARE(QByteArray(d->szUserName), QByteArray("admin"));
        // "admin" and its terminator fill indexes 0 to 5, so index 6 is the first byte the
        // initialiser must not touch.
        QCOMPARE(static_cast<unsigned char>(d->szUserName[6]), static_cast<unsigned char>(0xAB)); // rest kept
        QCOMPARE(d->nPort, 34567);
        QCOMPARE(d->nDevType, 2);
        QCOMPARE(d->nReserved528, 1);
        QCOMPARE(d->lOnline, 0L);
        QVERIFY(d->pOemStatus == nullptr);
        // Four untouched 0xAB bytes read as one int give 0xABABABAB, so these three fields are
        // left uninitialised and hold no usable value until the library fills them.
        QCOMPARE(static_cast<unsigned>(d->nNetConnType), 0xABABABABu);
        QCOMPARE(static_cast<unsigned>(d->reserved452), 0xABABABABu);
        QCOMPARE(static_cast<unsigned>(d->padding532), 0xABABABABu);
        // A zero here must have been written by the constructor, which shows that the address is
        // cleared well past its first character.
        QCOMPARE(d->szIP[63], '\0');
        QCOMPARE(d->szSerialNo[0], '\0');
        // The object lives in a local array, so its destructor is called by hand and nothing is
        // deleted.
        d->~Tavu_DeviceInfo();

        alignas(Tavu_LanDeviceInfo) unsigned char lanRaw[sizeof(Tavu_LanDeviceInfo)];
        std::memset(lanRaw, 0xCD, sizeof lanRaw);
        auto* lan = new (lanRaw) Tavu_LanDeviceInfo;
        QCOMPARE(lan->nPort, 34567);
        // Here, unlike above, the whole struct must be zero, padding included, apart from the four
        // bytes of nPort. The message on a failure is the offset of the first byte that was not
        // cleared.
        for (size_t i = 0; i < sizeof lanRaw; ++i) {
            if (i >= offsetof(Tavu_LanDeviceInfo, nPort) && i < offsetof(Tavu_LanDeviceInfo, nPort) + 4)
                continue;
            QVERIFY2(lanRaw[i] == 0, qPrintable(QString::number(i)));
        }
        lan->~Tavu_LanDeviceInfo();
    }

    // Follows one device from the add through its login and the listings to a restart of the
    // library.
    void addedDeviceIsListedComesOnlineAndPersists()
    {
        // Kept to show below that the status message arrives on a thread other than the one that
        // made the call.
        const std::thread::id caller = std::this_thread::get_id();
        int id = addDvr();
        QVERIFY(id > 0);
        QVERIFY(id < (1 << 24));

        Tavu_DeviceInfo d = info(id);
        QCOMPARE(d.lDeviceID, static_cast<long>(id));
        QCOMPARE(d.lGroupID, 0L);
        QCOMPARE(QByteArray(d.szDevName), QByteArray("Front"));
        QCOMPARE(QByteArray(d.szIP), QByteArray("192.168.1.10"));
        // addDvr() passes 1 as the channel count, so 8 comes from the simulated device and not
        // from the caller.
        QCOMPARE(d.nChannelNum, 8);
        QCOMPARE(d.nAlarmInNum, 4);
        QCOMPARE(d.nDevType, 0);
        QVERIFY(qstrlen(d.szSerialNo) > 0);
        QVERIFY(qstrlen(d.szSearchID) > 0); // added in mode 1, as from a LAN search
        QVERIFY(d.pOemStatus != nullptr);
        QCOMPARE(d.nReserved528, 1);

        // The login answer comes through the callback, from the library's thread.
        QCOMPARE(rec->loginResult(id), 1);
        SimMessage status = rec->take(Tavu_Msg_Device, Tavu_DevMsg_Status, id).first();
        QVERIFY(status.thread != caller);
        QCOMPARE(info(id).lOnline, 1L);
        QCOMPARE(info(id).nLastError, 0);

        Tavu_DeviceInfo list[4];
        // In and out value: the capacity of the array before the call, the number of devices in
        // the group after it.
        int count = 4;
        QVERIFY(Tavu_Client_GetLocalDeviceList(0, list, &count) > 0);
        QCOMPARE(count, 1);
        QCOMPARE(list[0].lDeviceID, static_cast<long>(id));
        Tavu_DeviceInfo iter;
        // The struct filled by the first call is handed back for the next one, which returns 0
        // once there are no more devices.
        QVERIFY(Tavu_Client_GetFirstDevice(&iter, 0) > 0);
        QCOMPARE(iter.lDeviceID, static_cast<long>(id));
        QCOMPARE(Tavu_Client_GetNextDevice(&iter, 0), 0);

        // As shipped, a device takes its time to answer the login at a start.
        TavuTest_SetLoginDelay(0);
        QVERIFY(rec->restart());
        // Read before the new login has finished, as lOnline is still 0, so the name and the 8
        // channels must come from the stored record.
        d = info(id);
        QCOMPARE(QByteArray(d.szDevName), QByteArray("Front"));
        QCOMPARE(d.nChannelNum, 8);
        QCOMPARE(d.lOnline, 0L); // logs in again after the start
        QCOMPARE(rec->loginResult(id), 1);
        QCOMPARE(info(id).lOnline, 1L);
    }

    // One conflict or bad argument per row, measured against the device that addErrors() adds
    // first. The values need the exact column types, hence 0L and the explicit QByteArray, because
    // Qt Test rejects a value whose type differs from its column. An expected 1 stands for any
    // positive id.
    void addErrors_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<long>("group");
        QTest::addColumn<int>("expected");
        QTest::newRow("name taken") << QByteArray("192.168.1.11") << 34567 << QByteArray("Front") << 0L << -12;
        QTest::newRow("address taken") << QByteArray("192.168.1.10") << 34567 << QByteArray("Other") << 0L << -13;
        QTest::newRow("unknown group") << QByteArray("192.168.1.11") << 34567 << QByteArray("Other") << 77L << -6;
        QTest::newRow("no address") << QByteArray("") << 34567 << QByteArray("Other") << 0L << -1;
        QTest::newRow("bad port") << QByteArray("192.168.1.11") << 0 << QByteArray("Other") << 0L << -1;
        QTest::newRow("same address other port") << QByteArray("192.168.1.10") << 34568 << QByteArray("Other") << 0L
                                                 << 1;
    }

    void addErrors()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, port);
        QFETCH(QByteArray, name);
        QFETCH(long, group);
        QFETCH(int, expected);
        // Takes the name and address that the rows collide with. Without it the first two rows
        // would not meet their conflict.
        QVERIFY(addDvr() > 0);
        int r = Tavu_Client_AddDeviceByIP(ip.constData(), port, "admin", "", 0, name.constData(), group, 1, 2, 2);
        if (expected > 0)
            QVERIFY(r > 0);
        else
            QCOMPARE(r, expected);
    }

    // An add succeeds even if the device can never be logged in to: both calls return an id, and
    // the reason arrives later, as -7 for a wrong password and -4 where nothing answers at the
    // address. It is also kept in nLastError.
    void failedLogins()
    {
        int wrong = Tavu_Client_AddDeviceByIP("192.168.1.12", 34567, "admin", "admin", 0, "Lobby", 0, 1, 1, 2);
        int nowhere = Tavu_Client_AddDeviceByIP("192.168.1.99", 34567, "admin", "", 0, "Nowhere", 0, 4, 0, 2);
        QVERIFY(wrong > 0);
        QVERIFY(nowhere > 0);
        QCOMPARE(rec->loginResult(wrong), -7);
        QCOMPARE(rec->loginResult(nowhere), -4);
        QCOMPARE(info(wrong).nLastError, -7);
        QCOMPARE(info(wrong).lOnline, 0L);
        QCOMPARE(info(nowhere).nLastError, -4);
        QCOMPARE(info(nowhere).nChannelNum, 4); // unknown devices keep what the caller said

        // The right password logs it in; the record change is announced first.
        Tavu_DeviceInfo d = info(wrong);
        qstrncpy(d.szPassword, "Lobby#2024", sizeof d.szPassword);
        rec->clear();
        // The call takes the whole record, so it is given a full copy with only the password
        // changed. The clear just before it removes the earlier -7, which could otherwise be taken
        // for the result of this login.
        QVERIFY(Tavu_Client_EditDevice(wrong, &d) > 0);
        QCOMPARE(rec->loginResult(wrong), 1);
        // Needs no wait of its own: the message about the changed record precedes the login result
        // that was just received.
        QVERIFY(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Info, wrong) >= 1);
        QCOMPARE(info(wrong).nExtChannelNum, 8);
    }

    // Adds the DVR by its serial number instead of its address, then checks that the library sees
    // both as one device.
    void addByCloudIdAndUuid()
    {
        // The serial number of the site's DVR, as the LAN search reports it.
        Tavu_LanDeviceInfo found[16];
        // Capacity of the array going in, number of devices found coming out.
        int count = 16;
        QVERIFY(Tavu_Client_SearchDevice(found, &count, true, 0, Tavu_Search_Lan) > 0);
        QByteArray serial;
        for (int i = 0; i < count; ++i)
            if (QByteArray(found[i].szHostIP) == "192.168.1.10")
                serial = found[i].szSerialNo;
        QVERIFY(!serial.isEmpty());
        // The id passed in has a suffix after the serial number, but the record holds the serial
        // alone, and the lookup further down works with the serial alone as well.
        int cloud = Tavu_Client_AddDeviceByID((serial + "_000000000000").constData(), "admin", "", 0, "Cloud", 0);
        QVERIFY(cloud > 0);
        QCOMPARE(rec->loginResult(cloud), 1);
        QCOMPARE(info(cloud).nLoginType, 2);
        QCOMPARE(QByteArray(info(cloud).szSerialNo), serial);
        Tavu_DeviceInfo byCloud;
        QVERIFY(Tavu_Client_GetDeviceByCloudID(serial.constData(), &byCloud) > 0);
        QCOMPARE(byCloud.lDeviceID, static_cast<long>(cloud));
        // The same device by address is the same device.
        QCOMPARE(addDvr("Again"), -13);
        // An id that matches no device is still accepted, as with an unknown address; only the add
        // is checked here, not the login.
        QCOMPARE(Tavu_Client_AddDeviceByUUID("not-a-site-uuid", "admin", "", 0, "Ghost", 0) > 0, true);
    }

    // Covers a group from creation to removal, including what becomes of a device still inside it.
    void groups()
    {
        int a = Tavu_Client_AddGroup("Site A");
        QVERIFY(a > 0);
        QCOMPARE(Tavu_Client_AddGroup("Site A"), -14);
        QCOMPARE(Tavu_Client_AddGroup(""), -1);
        // Group 0 is the default group and cannot be removed, which counts as a bad argument (-1)
        // and not as an unknown group (-6).
        QCOMPARE(Tavu_Client_RemoveGroup(0), -1);
        QCOMPARE(Tavu_Client_RemoveGroup(999), -6);

        Tavu_DeviceGroupInfo list[8];
        int count = 8;
        QVERIFY(Tavu_Client_GetGroupList(list, &count) > 0);
        QCOMPARE(count, 2);
        QCOMPARE(list[0].lGroupID, 0L); // the default group the library made at its first start
        QCOMPARE(list[1].lGroupID, static_cast<long>(a));
        QCOMPARE(QByteArray(list[1].szGroupName), QByteArray("Site A"));
        // Too small an array: as many as fit are written, the count tells how many there are.
        std::memset(static_cast<void*>(list), 0, sizeof list);
        // The array still held group a at index 1 from the first listing. Because it was wiped, an
        // id of 0 there now proves that the call stopped after one entry.
        count = 1;
        QVERIFY(Tavu_Client_GetGroupList(list, &count) > 0);
        QCOMPARE(count, 2);
        QCOMPARE(list[0].lGroupID, 0L);
        QCOMPARE(list[1].lGroupID, 0L); // beyond the capacity: not written
        QCOMPARE(QByteArray(list[1].szGroupName), QByteArray());
        QCOMPARE(Tavu_Client_GetGroupList(list, nullptr), -1);

        char renamed[] = "Site B";
        QVERIFY(Tavu_Client_EditGroup(a, renamed) > 0);
        Tavu_DeviceGroupInfo g;
        QVERIFY(Tavu_Client_GetGroupInfoByName("Site B", &g) > 0);
        QCOMPARE(g.lGroupID, static_cast<long>(a));

        int id = addDvr("In A", a);
        QVERIFY(id > 0);
        // A removed group's devices stay listed so that the client can remove them one by one.
        QVERIFY(Tavu_Client_RemoveGroup(a) > 0);
        Tavu_DeviceInfo devices[4];
        count = 4;
        // The removed group's id still works as a filter for devices, although looking up the
        // group itself fails with -6. Only the count is checked.
        Tavu_Client_GetLocalDeviceList(a, devices, &count);
        QCOMPARE(count, 1);
        QCOMPARE(Tavu_Client_GetGroupInfo(a, &g), -6);
        // Left over, they join the default group at the next start.
        QVERIFY(rec->restart());
        QCOMPARE(info(id).lGroupID, 0L);
    }

    // The count always reports what the group holds, while the array gets no more than its
    // capacity, so a caller can ask for the size first and allocate afterwards.
    void listingCapacity()
    {
        QVERIFY(addDvr("One") > 0);
        QVERIFY(Tavu_Client_AddDeviceByIP("192.168.1.20", 34567, "admin", "admin", 0, "Two", 0, 1, 2, 2) > 0);
        QVERIFY(Tavu_Client_AddDeviceByIP("192.168.1.21", 34567, "admin", "", 0, "Three", 0, 1, 2, 2) > 0);
        Tavu_DeviceInfo list[3];
        int count = 2;
        QVERIFY(Tavu_Client_GetLocalDeviceList(0, list, &count) > 0);
        QCOMPARE(count, 3); // all the group holds, of which the first two were written
        // The entry keeps its constructor's defaults. The id is the telling check, since the three
        // devices use port 34567 too.
        QCOMPARE(list[2].nPort, 34567); // untouched beyond the capacity
        QCOMPARE(list[2].lDeviceID, 0L);
        QCOMPARE(Tavu_Client_GetLocalDeviceList(0, list, nullptr), -1);
        // With a capacity of 0 the array may be null, which turns the call into a plain query for
        // the number of devices.
        count = 0;
        QVERIFY(Tavu_Client_GetLocalDeviceList(0, nullptr, &count) > 0);
        QCOMPARE(count, 3);
        // Iteration visits all three, then ends with 0.
        Tavu_DeviceInfo it;
        int seen = 0;
        for (int r = Tavu_Client_GetFirstDevice(&it, 0); r != 0; r = Tavu_Client_GetNextDevice(&it, 0))
            ++seen;
        QCOMPARE(seen, 3);
        // A group that does not exist gives 0, the same as the end of the list, and not an error
        // code.
        QCOMPARE(Tavu_Client_GetFirstDevice(&it, 4242), 0);
    }

    // A reboot shows up as three messages: the reboot's own answer, the loss of the connection and
    // the new login.
    void rebootGoesOfflineAndReturns()
    {
        int id = addDvr();
        QCOMPARE(rec->loginResult(id), 1);
        // Drops the status message of the first login. If it stayed, the count of status messages
        // would reach 2 and the comparison with 1 below could miss its moment.
        rec->clear();
        QVERIFY(Tavu_Client_RebootDevice(id) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Reboot, id), 1, 5000);
        QCOMPARE(rec->take(Tavu_Msg_Device, Tavu_DevMsg_Reboot, id).first().b, 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, id), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Status, id), 1, 5000);
        QCOMPARE(info(id).lOnline, 1L);
        QCOMPARE(Tavu_Client_RebootDevice(9999), -2);
    }

    // Takes the device offline in two ways, through the simulation and through a client logout,
    // and expects the same Offline message for both. The counts are totals since the clear: 1 and
    // 1 after the first round, 2 and 2 after the second.
    void testControlAndLogout()
    {
        int id = addDvr();
        QCOMPARE(rec->loginResult(id), 1);
        rec->clear();
        TavuTest_SetDeviceOnline(id, false);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, id), 1, 5000);
        QCOMPARE(info(id).lOnline, 0L);
        // While the device is offline a command is refused at once with -3; the same call succeeds
        // after the device is back.
        QCOMPARE(Tavu_Client_SycDeviceTime(id), -3);
        TavuTest_SetDeviceOnline(id, true);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Status, id), 1, 5000);
        QVERIFY(Tavu_Client_SycDeviceTime(id) > 0);

        QVERIFY(Tavu_Client_DeviceLoginOrLogout(id, 0) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, id), 2, 5000);
        QCOMPARE(info(id).lOnline, 0L);
        QVERIFY(Tavu_Client_DeviceLoginOrLogout(id, 1) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Status, id), 2, 5000);
    }

    // The library keeps its devices connected: a client login brings every stored device back,
    // and a device that drops is tried again without the client asking.
    void reconnection()
    {
        int id = addDvr();
        QCOMPARE(rec->loginResult(id), 1);
        QVERIFY(rec->restart());
        QCOMPARE(rec->loginResult(id), 1);
        // The client logged the device out in the last session; a new client login connects it.
        QVERIFY(Tavu_Client_DeviceLoginOrLogout(id, 0) > 0);
        // The logout takes effect after the call returns, so the state is polled. Only then is the
        // record cleared, so the next login result must belong to the new client login.
        QTRY_COMPARE_WITH_TIMEOUT(info(id).lOnline, 0L, 5000);
        rec->clear();
        QCOMPARE(Tavu_Client_UserLogin("admin", "admin", 0, nullptr), 1);
        QCOMPARE(rec->loginResult(id), 1);
        QCOMPARE(info(id).lOnline, 1L);

        // A connected device is reported again on a client login, without a drop.
        rec->clear();
        QCOMPARE(Tavu_Client_UserLogin("admin", "admin", 0, nullptr), 1);
        QCOMPARE(rec->loginResult(id), 1);
        // Needed because a status message alone could also come from a disconnect followed by a
        // fresh login.
        QCOMPARE(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, id), 0);

        // A drop is followed by a new login after the reconnect delay.
        TavuTest_SetReconnectDelay(300);
        rec->clear();
        TavuTest_SetDeviceOnline(id, false);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, id), 1, 5000);
        QCOMPARE(rec->loginResult(id), 1);
        QCOMPARE(info(id).lOnline, 1L);

        // A device the client logged out stays out.
        rec->clear();
        QVERIFY(Tavu_Client_DeviceLoginOrLogout(id, 0) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, id), 1, 5000);
        // Proving that nothing happens takes a fixed wait. 800 ms is more than twice the 300 ms
        // reconnect delay set above, so an unwanted login would have had time to appear.
        QTest::qWait(800);
        QCOMPARE(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Status, id), 0);
        QCOMPARE(info(id).lOnline, 0L);
    }

    void channelNamesAndSources()
    {
        int dvr = addDvr();
        int hvr = Tavu_Client_AddDeviceByIP("192.168.1.11", 34567, "admin", "admin", 0, "HVR", 0, 1, 0, 2);
        QCOMPARE(rec->loginResult(dvr), 1);
        QCOMPARE(rec->loginResult(hvr), 1);

        // The library fills this buffer after the call has returned, so it must live until the
        // message has arrived. The trailing () zeroes it, which the check of the unused slot after
        // the last name relies on.
        std::unique_ptr<char[]> names(new char[4096]());
        QVERIFY(Tavu_Client_GetChannelName(dvr, names.get()) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, dvr), 1, 5000);
        SimMessage m = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, dvr).first();
        // On success b is the number of names. They lie in slots of 64 bytes: channel 7 starts at
        // 448, and the slot at 512 is the first one past the eight channels.
        QCOMPARE(m.b, 8);
        QCOMPARE(m.textValue, reinterpret_cast<intptr_t>(names.get())); // the caller's own buffer
        QCOMPARE(QByteArray(m.text.constData()), QByteArray("Entrance"));
        QCOMPARE(QByteArray(m.text.constData() + 64 * 7), QByteArray("Camera 08"));
        QCOMPARE(m.text.at(64 * 8), '\0');

        // Room for 64 records of 214 bytes, 13696 in all. The status text sits at offset 164 of a
        // record, so the one for channel 3 is read at 3 * 214 + 164 = 806.
        std::unique_ptr<char[]> sources(new char[13696]());
        QVERIFY(Tavu_Client_GetDecoderStatus(hvr, sources.get()) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_DecoderStatus, hvr), 1, 5000);
        m = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_DecoderStatus, hvr).first();
        QVERIFY(m.b > 0);
        QCOMPARE(QByteArray(m.text.constData() + 164), QByteArray("Connected"));
        QCOMPARE(QByteArray(m.text.constData() + 214 * 3 + 164), QByteArray("NoConfig"));

        // An offline device still hands the buffer back, with the error.
        TavuTest_SetDeviceOnline(dvr, false);
        QTRY_COMPARE_WITH_TIMEOUT(info(dvr).lOnline, 0L, 5000);
        QCOMPARE(Tavu_Client_GetChannelName(dvr, names.get()), -3);
        // Two messages, since nothing was cleared: the names from the first request and the error
        // from this one, which is why the last is read next. The caller gets -3 twice, as return
        // value and through the callback, and can release its buffer in the callback either way.
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, dvr), 2, 5000);
        QCOMPARE(rec->take(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, dvr).last().b, -3);
        QCOMPARE(Tavu_Client_GetChannelName(dvr, nullptr), -1);
    }

    void savedChannelNames_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("title"); // saved with the name; null: left as read
        QTest::addColumn<QByteArray>("reported");
        QTest::addColumn<QByteArray>("titleShown");
        QTest::newRow("renamed") << QByteArray("192.168.1.10") << 2 << QByteArray("Office A") << QByteArray()
                                 << QByteArray("Office A") << QByteArray("Office A");
        QTest::newRow("renamed, a title of its own") << QByteArray("192.168.1.10") << 2 << QByteArray("Office A")
                                                     << QByteArray("Desk") << QByteArray("Office A") << QByteArray("Desk");
        QTest::newRow("first channel") << QByteArray("192.168.1.10") << 0 << QByteArray("Door") << QByteArray()
                                       << QByteArray("Door") << QByteArray("Door");
        QTest::newRow("last channel") << QByteArray("192.168.1.10") << 7 << QByteArray("Yard") << QByteArray()
                                      << QByteArray("Yard") << QByteArray("Yard");
        // Saving an empty name does not blank the channel: the site's own name for it, "Office 1",
        // comes back as both name and title.
        QTest::newRow("name emptied") << QByteArray("192.168.1.10") << 2 << QByteArray() << QByteArray()
                                      << QByteArray("Office 1") << QByteArray("Office 1");
        // The only row on the device at .12, which makes savedChannelNames() check the digital
        // channel status too. That check expects channel 0 to keep its old name, so a further row
        // for this device should rename another channel.
        QTest::newRow("digital channel") << QByteArray("192.168.1.12") << 3 << QByteArray("Dock") << QByteArray()
                                         << QByteArray("Dock") << QByteArray("Dock");
    }

    // A name saved with the channel titles (the overlay page's channel name dialog) is the name the
    // device reports, in its channel names and in the status of its digital channels, and the
    // title it draws when that showed the name; the other channels keep the site's names.
    void savedChannelNames()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, channel);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, reported);
        QFETCH(QByteArray, titleShown);
        using Titles = tagTavu_ChannelTitleConfig;
        const int size = int(sizeof(Titles));
        // Byte offsets into the raw record. For channel 2 the name starts 2 * 64 = 128 bytes into
        // stChannelName, and the title is found inside the third overlay entry.
        const int nameAt = int(offsetof(Titles, stChannelName)) + channel * 64;
        const int titleAt = int(offsetof(Titles, stChannel)) + channel * int(sizeof(tagTavu_ChannelOverlay))
                            + int(offsetof(tagTavu_ChannelOverlay, szTitle));
        const long id = rec->addDevice(ip.constData(), 8, 0, "dev", ip.endsWith(".12") ? "Lobby#2024" : "");
        QVERIFY(id > 0);
        // Reads the eight names straight from the buffer and not from the message. The wait for
        // the library to go idle has to come before the buffer is released, because the library
        // writes into it after the call returns.
        auto names = [&]() {
            std::unique_ptr<char[]> buffer(new char[4096]());
            rec->clear();
            Tavu_Client_GetChannelName(id, buffer.get());
            TavuTest_WaitIdle(kWaitMs);
            QList<QByteArray> out;
            for (int j = 0; j < 8; ++j)
                out << QByteArray(buffer.get() + 64 * j);
            return out;
        };
        // The names before the change, used as the expected value for the channels that are not
        // renamed.
        const QList<QByteArray> before = names();
        QByteArray record(size, '\0');
        // The record for the whole device is read, patched and written back, so the other channels
        // are saved with the values they already had.
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(id, -1, Tavu_Cfg_ChannelTitle, record.data(), size, -1) > 0);
        // Zero padding to the full 64 bytes erases the rest of a longer old name and keeps the
        // record at its size. A name of more than 64 bytes would not be cut and would shift what
        // follows it.
        record.replace(nameAt, 64, name.leftJustified(64, '\0'));
        if (!title.isNull())
            record.replace(titleAt, 80, title.leftJustified(80, '\0'));
        QCOMPARE(Tavu_Client_SetDeviceConfig_V2(id, -1, Tavu_Cfg_ChannelTitle, record.data(), size), 1);
        // The first pass checks the running library. The restart at its end makes the second pass
        // check what was stored.
        for (int pass = 0; pass < 2; ++pass) {
            const QList<QByteArray> after = names();
            for (int j = 0; j < 8; ++j)
                QCOMPARE(after.at(j), j == channel ? reported : before.at(j));
            // Asks for the one channel this time, not for -1, yet the title is looked for at the
            // same offset as in the full record.
            QVERIFY(Tavu_Client_GetDeviceConfig_V2(id, channel, Tavu_Cfg_ChannelTitle, record.data(), size, -1) > 0);
            QCOMPARE(QByteArray(record.constData() + titleAt), titleShown);
            if (ip.endsWith(".12")) {
                tagTavu_NetDecorderChnStatusAll status = {};
                QVERIFY(Tavu_Client_GetDeviceConfig_V2(id, -1, Tavu_Cfg_DigitalChannelStatus,
                                                       reinterpret_cast<char*>(&status), int(sizeof status), -1)
                        > 0);
                QCOMPARE(QByteArray(status.stStatus[channel].szName), reported);
                QCOMPARE(QByteArray(status.stStatus[0].szName), before.at(0));
            }
            QVERIFY(rec->restart());
            QCOMPARE(rec->loginResult(id), 1);
        }
    }

    // The record carries a pointer to a status block and not a copy of it. A record fetched before
    // the query therefore sees the version and connections the query brings, and the address must
    // stay the same. The block belongs to the library and is not freed here.
    void oemStatusBlock()
    {
        int id = addDvr();
        QCOMPARE(rec->loginResult(id), 1);
        Tavu_DeviceInfo before = info(id);
        auto* block = static_cast<Tavu_OemStatus*>(before.pOemStatus);
        QVERIFY(block);
        QCOMPARE(block->szVersion[0], '\0');
        QVERIFY(Tavu_Client_GetOemDeviceStatusInfo(id) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_OemStatus, id), 1, 5000);
        QCOMPARE(block->nConnections, 2);
        QVERIFY(QByteArray(block->szVersion).startsWith("V"));
        QCOMPARE(info(id).pOemStatus, before.pOemStatus); // stable
        QCOMPARE(Tavu_Client_GetOemDeviceStatusInfo(4711), -2);
    }

    // Runs one upgrade to its end, then a batch with a device that does not exist. In the messages
    // textValue is the state (4 while sending, 1 when finished) and b the progress in percent.
    void upgrades()
    {
        int id = addDvr();
        QCOMPARE(rec->loginResult(id), 1);
        QByteArray missing = QDir(rec->dir.path()).filePath(QStringLiteral("none.bin")).toLocal8Bit();
        // A file that is not there is reported directly by the call, before any upgrade id is
        // given out.
        QCOMPARE(Tavu_Client_StartDeviceUpgrade(id, missing.data(), missing.size(), 0), -10008);

        QString firmware = QDir(rec->dir.path()).filePath(QStringLiteral("fw.bin"));
        QFile f(firmware);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("firmware");
        f.close();
        QByteArray path = firmware.toLocal8Bit();
        rec->clear();
        int upgrade = Tavu_Client_StartDeviceUpgrade(id, path.data(), path.size(), 0);
        QVERIFY(upgrade > 0);
        // Can be polled repeatedly because take() does not remove messages, so the whole series is
        // still there to be examined afterwards.
        auto finished = [&] {
            for (const SimMessage& m : rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id))
                if (m.textValue == 1)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 5000);
        QList<SimMessage> series = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id);
        QVERIFY(series.size() >= 3);
        // Starts below 0 so that a first report of 0 percent counts as rising. The comparison is
        // strict: the same percentage sent twice would fail.
        int last = -1;
        for (const SimMessage& m : series) {
            QCOMPARE(m.a, 0);
            QCOMPARE(m.n, static_cast<unsigned long>(upgrade));
            QVERIFY(m.b >= 0 && m.b <= 100);
            if (m.textValue == 4) // sending: rising progress
                QVERIFY(m.b > last);
            if (m.textValue == 4)
                last = m.b;
        }
        QCOMPARE(series.last().b, 100);
        QCOMPARE(series.last().dataValue, static_cast<intptr_t>(1));
        // The device restarts with the new firmware.
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, id), 1, 5000);

        // The batch call succeeds although 31337 is not a device. That entry fails on its own,
        // with state 0 and -2 in dataValue, and the real device still gets its messages.
        long devices[2] = {id, 31337};
        rec->clear();
        QVERIFY(Tavu_Client_StartDeviceBatchUpgrade(path.data(), path.size(), devices, 2) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, 31337), 1, 5000);
        SimMessage unknown = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, 31337).first();
        QCOMPARE(unknown.a, 2);
        QCOMPARE(unknown.textValue, static_cast<intptr_t>(0));
        QCOMPARE(unknown.dataValue, static_cast<intptr_t>(-2));
        QTRY_VERIFY_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id) > 0, 5000);
        // The device may still be restarting after the first upgrade, so only the value of a, 2
        // here against 0 for the single upgrade, is checked and not how this upgrade ends.
        QCOMPARE(rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id).first().a, 2);
    }

    // Moves the device list out to a file and back after the device was removed.
    void exportAndImport()
    {
        int id = addDvr();
        QVERIFY(id > 0);
        QString file = QDir(rec->dir.path()).filePath(QStringLiteral("devices.json"));
        QVERIFY(Tavu_Client_ExportDevicesDB(file) > 0);
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // The exported file must not contain a password entry.
        QVERIFY(!exported.readAll().contains("\"password\""));
        QVERIFY(Tavu_Client_RemoveDevice(id) > 0);
        Tavu_DeviceInfo gone;
        QCOMPARE(Tavu_Client_GetDeviceInfo(id, &gone), -2);
        QCOMPARE(Tavu_Client_RemoveDevice(id), -2);
        // Returns the number of devices added, so 0 is a valid result and not an error. The device
        // is then looked up by address, since its old id need not apply any more.
        QCOMPARE(Tavu_Client_ImportDevicesDB(file), 1);
        Tavu_DeviceInfo d;
        QVERIFY(Tavu_Client_GetDeviceByIP("192.168.1.10", &d) > 0);
        QCOMPARE(QByteArray(d.szDevName), QByteArray("Front"));
        QCOMPARE(Tavu_Client_ImportDevicesDB(file), 0); // already there

        QString bad = QDir(rec->dir.path()).filePath(QStringLiteral("bad.json"));
        QFile b(bad);
        QVERIFY(b.open(QIODevice::WriteOnly));
        // Broken in two ways: the closing brace is missing, and devices is a number where a list
        // belongs.
        b.write("{\"devices\": 5");
        b.close();
        QCOMPARE(Tavu_Client_ImportDevicesDB(bad), -1);
        QCOMPARE(Tavu_Client_ImportDevicesDB(QString()), -1);
        // The path is a directory, which cannot be opened for writing as a file.
        QCOMPARE(Tavu_Client_ExportDevicesDB(rec->dir.path()), -1);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after the class
// definition or the test will not link.
KESTO_TEST(TestSimDevices)
#include "tst_simdevices.moc"
