// Restoring defaults: the request (command 40) is kept and answered "after a reboot"; when the
// device starts again the categories asked answer their defaults, the others keep their saves, and
// the factory state forgets everything the device keeps. The request is then done.
#include "livefields.h"
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// The restore record is 14 bytes long: the checks below compare everything past byte 2 with eleven
// zero bytes.
const int kRestoreSize = int(sizeof(tagTavu_ResumeDefault));

// A record no device starts with.
QByteArray restorePattern(int size, int seed)
{
    QByteArray out(size, '\0');
    // Seed 1 gives 16, 23, 30 and so on, seed 2 gives 29, 36, 43. Seeds 1 to 5 differ from each
    // other at every offset, so one test record cannot pass for another.
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 7 + seed * 13 + 3) & 0xff);
    return out;
}

// One record to save and read back: its command, the channel it is asked on (-1 for the device
// entry) and its size in bytes.
struct RestoreSaved {
    int command;
    int channel;
    int size;
};

} // namespace

// QTest columns carry the struct as a QVariant, which needs this. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(RestoreSaved)

class TestSimRestore : public QObject
{
    Q_OBJECT

private:
    // A new site for each test row, so a read made before any save gives the device's default.
    std::unique_ptr<SimSite> rec;

    // Asks for the bytes given (3 to 13) as the restore page does: the device's own bytes 0 to 2
    // as read, the others as set.
    int ask(long device, std::initializer_list<int> bytes)
    {
        QByteArray request = rec->readConfigSync(device, -1, Tavu_Cfg_RestoreDefault, kRestoreSize);
        // Without the device's own bytes there is nothing to send back, so no save is made.
        if (request.isEmpty())
            return 0;
        // Flags left from an earlier request are cleared, so only the bytes listed are asked. {3}
        // leaves byte 3 at 1 and bytes 4 to 13 at 0; an empty list sends a request that asks
        // nothing.
        for (int i = 3; i < kRestoreSize; ++i)
            request[i] = 0;
        // The index is not checked: callers keep to 3 to 13, as a smaller one would overwrite the
        // device's own bytes.
        for (int b : bytes)
            request[b] = 1;
        return rec->saveConfigSync(device, -1, Tavu_Cfg_RestoreDefault, request);
    }

    long add(const QByteArray& ip)
    {
        // The password goes by the end of the address. It is held in a named variable so that the
        // pointer given to addDevice stays valid during the call.
        const QByteArray password = ip.endsWith(".11") ? "admin" : ip.endsWith(".12") ? "Lobby#2024" : "";
        return rec->addDevice(ip.constData(), 8, 0, "dev", password.constData());
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
        TavuTest_SetClock(1767225600); // defaults that carry the device's clock read the same
        TavuTest_SetRestartTime(200);
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
        // The restart time is set through a free function and not on the site, so it is put back
        // by hand for the tests that follow.
        TavuTest_SetRestartTime(0);
    }

    void categories_data()
    {
        QTest::addColumn<QByteArray>("ip");
        // Index of the category's flag in the request, from 3 to 12 in these rows.
        QTest::addColumn<int>("byte");
        QTest::addColumn<RestoreSaved>("inside");  // a record of the category
        QTest::addColumn<RestoreSaved>("outside"); // a record of another
        // False where the device does not restore the category: the inside record must then keep
        // its save through the reboot.
        QTest::addColumn<bool>("restored");
        // These records serve in several rows, as the inside of one category and the outside of
        // another, so each row streams its values in the order of the columns above.
        const RestoreSaved system{Tavu_Cfg_SystemGeneral, -1, int(sizeof(tagTavu_SystemConfig))};
        const RestoreSaved record{Tavu_Cfg_Record, 2, int(sizeof(tagTavu_RecordConfig))};
        const RestoreSaved tcpip{Tavu_Cfg_NetCommon, -1, int(sizeof(tagTavu_NetCommonConfig))};
        const RestoreSaved ftp{Tavu_Cfg_NetFtp, -1, int(sizeof(tagTavu_NetFTPConfig))};
        const RestoreSaved titles{Tavu_Cfg_ChannelTitle, -1, int(sizeof(tagTavu_ChannelTitleConfig))};
        const RestoreSaved camera{Tavu_Cfg_CameraParam, 0, int(sizeof(tagTavu_CameraParamAll))};
        const QByteArray dvr = "192.168.1.10";
        QTest::newRow("General Config") << dvr << 3 << system << record << true;
        QTest::newRow("General Config: PTZ lines")
            << dvr << 3 << RestoreSaved{Tavu_Cfg_PTZ, -1, int(sizeof(tagTavu_PTZConfigAll))} << record << true;
        QTest::newRow("Encode Config") << dvr << 4 << RestoreSaved{Tavu_Cfg_Encode, 3, int(sizeof(tagTavu_EncodeConfigAll))}
                                       << system << true;
        QTest::newRow("Record Config") << dvr << 5 << record << system << true;
        // This row and the next swap the same two records, which shows that bytes 6 and 7 each
        // restore their own network record and leave the other's.
        QTest::newRow("Network Service") << dvr << 6 << ftp << tcpip << true;
        QTest::newRow("Network Config") << dvr << 7 << tcpip << ftp << true;
        QTest::newRow("Alarm Config") << dvr << 8 << RestoreSaved{Tavu_Cfg_VideoLoss, 1, 2584} << record << true;
        // Every record of the alarm category.
        const std::pair<const char*, RestoreSaved> alarms[] = {
            {"exceptions", {Tavu_Cfg_Exception, -1, TavuTest_CommandSize(Tavu_Cfg_Exception)}},
            {"motion detection", {Tavu_Cfg_MotionDetect, 2, TavuTest_CommandSize(Tavu_Cfg_MotionDetect)}},
            {"blind detection", {Tavu_Cfg_BlindDetect, 3, TavuTest_CommandSize(Tavu_Cfg_BlindDetect)}},
            {"alarm input", {Tavu_Cfg_AlarmInput, 1, TavuTest_CommandSize(Tavu_Cfg_AlarmInput)}},
            {"alarm output", {Tavu_Cfg_AlarmOutput, -1, TavuTest_CommandSize(Tavu_Cfg_AlarmOutput)}},
            {"plate detection", {Tavu_Cfg_PlateDetect, 0, TavuTest_CommandSize(Tavu_Cfg_PlateDetect)}},
            {"blur detection", {Tavu_Cfg_BlurDetect, 0, TavuTest_CommandSize(Tavu_Cfg_BlurDetect)}},
            {"face alarm", {Tavu_Cfg_FaceAlarm, 0, TavuTest_CommandSize(Tavu_Cfg_FaceAlarm)}},
            {"face detection", {Tavu_Cfg_FaceDetect, 0, TavuTest_CommandSize(Tavu_Cfg_FaceDetect)}},
            {"video analysis", {Tavu_Cfg_VideoAnalyse, 0, TavuTest_CommandSize(Tavu_Cfg_VideoAnalyse)}},
            {"human detection", {Tavu_Cfg_SmartAlert, -1, TavuTest_CommandSize(Tavu_Cfg_SmartAlert)}},
            {"parking detection", {Tavu_Cfg_CarParking, -1, TavuTest_CommandSize(Tavu_Cfg_CarParking)}},
        };
        // Each entry becomes a row of its own on byte 8, for example "Alarm Config: motion
        // detection", so a failure names the record.
        for (const auto& a : alarms)
            QTest::newRow(QByteArray("Alarm Config: ") + a.first) << dvr << 8 << a.second << record << true;
        QTest::newRow("Common Config")
            << dvr << 9 << RestoreSaved{Tavu_Cfg_AutoMaintain, -1, int(sizeof(tagTavu_AutoMaintainConfig))} << system << true;
        QTest::newRow("User Manager") << dvr << 10 << RestoreSaved{Tavu_Cfg_UserGroup, -1, int(sizeof(tagTavu_SafeQuestionInfo))}
                                      << system << true;
        QTest::newRow("Display Config") << dvr << 11 << titles << system << true;
        QTest::newRow("Camera Parameter") << QByteArray("192.168.1.11") << 12 << camera << titles << true;
        QTest::newRow("Camera Parameter: colours")
            << QByteArray("192.168.1.11") << 12 << RestoreSaved{Tavu_Cfg_VideoColor, 5, int(sizeof(tagTavu_VideoColorConfig))}
            << titles << true;
        // A recorder without camera parameters to restore keeps them.
        QTest::newRow("Camera Parameter the device cannot restore") << dvr << 12 << camera << titles << false;
    }

    // At the reboot the category asked answers its defaults, another keeps its save; the request
    // is done and the next reboot changes nothing.
    void categories()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, byte);
        QFETCH(RestoreSaved, inside);
        QFETCH(RestoreSaved, outside);
        QFETCH(bool, restored);
        const long device = add(ip);
        QVERIFY(device > 0);
        // The default has to be read before the first save, as it is what the record is compared
        // with after the reboot.
        const QByteArray insideDefault = rec->readConfigSync(device, inside.channel, inside.command, inside.size);
        QVERIFY(!insideDefault.isEmpty());
        const QByteArray insideSaved = restorePattern(inside.size, 1);
        const QByteArray outsideSaved = restorePattern(outside.size, 2);
        QCOMPARE(rec->saveConfigSync(device, inside.channel, inside.command, insideSaved), 1);
        QCOMPARE(rec->saveConfigSync(device, outside.channel, outside.command, outsideSaved), 1);
        // The answer tells that the request waits for a reboot. Both saves come before it, so the
        // reboot has something to forget and something to keep.
        QCOMPARE(ask(device, {byte}), int(Tavu_Result_NeedReboot));
        QCOMPARE(rec->readConfigSync(device, -1, Tavu_Cfg_RestoreDefault, kRestoreSize).at(byte), '\1');
        const auto shown = [&](const RestoreSaved& r) {
            return SimLiveFields::without(r.command, rec->readConfigSync(device, r.channel, r.command, r.size));
        };
        // Until the reboot the save holds (a record with a table of every channel inside keeps the
        // entries of the channels the save does not stand for).
        const QByteArray kept = shown(inside);
        // Without this check a save that never took effect would look like a restored default at
        // the end.
        QVERIFY(kept != SimLiveFields::without(inside.command, insideDefault));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        // A category not restored is compared with what was shown before the reboot, not with the
        // pattern, since the record shown may hold entries the save did not change.
        QCOMPARE(shown(inside), restored ? SimLiveFields::without(inside.command, insideDefault) : kept);
        QCOMPARE(shown(outside), SimLiveFields::without(outside.command, outsideSaved));
        // Bytes 0 to 2 are the device's own and left out. The eleven flags must be 0 again, also
        // in the row where nothing was restored.
        QCOMPARE(rec->readConfigSync(device, -1, Tavu_Cfg_RestoreDefault, kRestoreSize).mid(3),
                 QByteArray(11, '\0'));
    }

    // The factory state forgets what the device keeps: records, named configurations, accounts,
    // channel names; the device is reached again with the site's account.
    void factoryState()
    {
        const long device = add("192.168.1.11");
        QVERIFY(device > 0);
        const int recordSize = int(sizeof(tagTavu_RecordConfig));
        const QByteArray recordDefault = rec->readConfigSync(device, 1, Tavu_Cfg_Record, recordSize);
        QCOMPARE(rec->saveConfigSync(device, 1, Tavu_Cfg_Record, restorePattern(recordSize, 3)), 1);
        QCOMPARE(rec->saveConfigSync(device, -1, Tavu_Cfg_NetCommon, restorePattern(3024, 4)), 1);
        QByteArray titles =
            rec->readConfigSync(device, -1, Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)));
        // The length 5 is given so that the closing zero is copied too. Five bytes replace five,
        // so the size and every later offset stay; without it only four would go in and the rest
        // of the record would shift by one.
        titles.replace(int(offsetof(tagTavu_ChannelTitleConfig, stChannelName)), 5, "Gate\0", 5);
        QCOMPARE(rec->saveConfigSync(device, -1, Tavu_Cfg_ChannelTitle, titles), 1);
        QByteArray json = "{\"DevInfo\":{\"Enable\":true}}";
        tagTavu_JsonConfigRequest set;
        std::memset(&set, 0, sizeof set);
        set.pInJson = json.data();
        // The length counts the closing zero that QByteArray keeps after its data: 27 characters
        // give 28. The request only points at the text, so json has to live until the call
        // returns.
        set.nInLen = json.size() + 1;
        qstrncpy(set.szName, "Kept.Setting", sizeof set.szName);
        QCOMPARE(Tavu_Client_SetDeviceConfig_V2(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&set), sizeof set), 1);
        tagTavu_ModifyPasswordInfo change = {};
        std::strcpy(change.szUserName, "admin");
        std::strcpy(change.szOldPassword, "admin");
        std::strcpy(change.szNewPassword, "Changed1");
        // From here the device's password is no longer the one its entry logs in with.
        QCOMPARE(Tavu_Client_SetDeviceConfig_V2(device, -1, 59, reinterpret_cast<char*>(&change), sizeof change), 1);

        // All eleven flags are set; byte 13 is asked in no other test here.
        QCOMPARE(ask(device, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep()); // its entry's site password works again
        QCOMPARE(rec->readConfigSync(device, 1, Tavu_Cfg_Record, recordSize), recordDefault);
        // Only the loss of the saved pattern is checked, as no default was read before the save.
        QVERIFY(rec->readConfigSync(device, -1, Tavu_Cfg_NetCommon, 3024) != restorePattern(3024, 4));
        std::unique_ptr<char[]> names(new char[4096]());
        rec->clear();
        Tavu_Client_GetChannelName(device, names.get());
        // The names are read only once the library is idle, and the buffer must live until then.
        // It starts zeroed, so a missing answer would read as an empty name and fail below.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        // The conversion stops at the first zero byte, so this compares the first channel's name
        // only, the one changed to "Gate" above.
        QCOMPARE(QByteArray(names.get()), QByteArray("Camera 01"));
        QByteArray out(4096, '\0');
        tagTavu_JsonConfigRequest get;
        std::memset(&get, 0, sizeof get);
        get.pOutJson = out.data();
        get.nOutSize = out.size();
        qstrncpy(get.szName, "Kept.Setting", sizeof get.szName);
        // The read itself must succeed; otherwise the untouched zeros in out would pass the next
        // check.
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&get), sizeof get, -1) > 0);
        QVERIFY(!out.contains("Enable"));
        std::unique_ptr<tagTavu_UserManageInfo> accounts(new tagTavu_UserManageInfo);
        // The struct is not initialised by new, so its list may be read only after this call has
        // succeeded.
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_UserInfo, reinterpret_cast<char*>(accounts.get()),
                                               int(sizeof *accounts), -1)
                > 0);
        QCOMPARE(QByteArray(accounts->userList[0].szPassword), QByteArray("admin"));
    }

    // A request waits for the device's start whatever starts it, also across a restart of the
    // library; nothing asked, nothing restored.
    void requestWaitsForTheDevicesStart()
    {
        const long device = add("192.168.1.10");
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_SystemConfig));
        const QByteArray systemDefault = rec->readConfigSync(device, -1, Tavu_Cfg_SystemGeneral, size);
        QCOMPARE(rec->saveConfigSync(device, -1, Tavu_Cfg_SystemGeneral, restorePattern(size, 5)), 1);
        // A request with no flag set is answered in the same way, yet the reboot after it must
        // leave the save as it was.
        QCOMPARE(ask(device, {}), int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        QCOMPARE(SimLiveFields::without(Tavu_Cfg_SystemGeneral,
                                        rec->readConfigSync(device, -1, Tavu_Cfg_SystemGeneral, size)),
                 SimLiveFields::without(Tavu_Cfg_SystemGeneral, restorePattern(size, 5)));

        QCOMPARE(ask(device, {3}), int(Tavu_Result_NeedReboot));
        // This restarts the library and not the device: the save must still be shown after the
        // login, with the request for byte 3 still waiting.
        QVERIFY(rec->restart());
        QCOMPARE(rec->loginResult(device), 1);
        QCOMPARE(SimLiveFields::without(Tavu_Cfg_SystemGeneral,
                                        rec->readConfigSync(device, -1, Tavu_Cfg_SystemGeneral, size)),
                 SimLiveFields::without(Tavu_Cfg_SystemGeneral, restorePattern(size, 5)));
        tagTavu_OnlineUpgradeInfo online = {};
        // An upgrade also makes the device start again. The call is passed as a lambda so that the
        // site can make it and then wait for the device to come back.
        QVERIFY2(rec->backOnlineAfter(device, [&] {
            return Tavu_Client_StartDeviceUpgrade(device, reinterpret_cast<char*>(&online), int(sizeof online), 1) > 0;
        }), rec->missingStep());
        // The whole record is compared here, live fields included, which relies on the clock set
        // in init.
        QCOMPARE(rec->readConfigSync(device, -1, Tavu_Cfg_SystemGeneral, size), systemDefault);
    }
};

KESTO_TEST(TestSimRestore)
#include "tst_simrestore.moc"
