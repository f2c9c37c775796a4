// The simulator's record plans, local recording settings, alarm linkage, arming and alarm recording.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Each test works on a site of its own, made in init() and dropped in cleanup(), so what one test
// stores is not meant to reach the next and their order is free. Where a test has to show that
// settings are kept, it calls restart() between writing and reading.
class TestSimPlans : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    // Fills one plan slot. Device -1 with channel -1 makes the record that clears its slot. The
    // two fixed values are the same for every slot, and the round trip checks that the 60 comes
    // back.
    static tagTavu_RecordPlanDevice slot(long index, long device, int channel, const char* name)
    {
        tagTavu_RecordPlanDevice d;
        std::memset(&d, 0, sizeof d);
        d.lIndex = index;
        d.lDeviceID = device;
        d.nChannel = channel;
        qstrncpy(d.szDevName, name, sizeof d.szDevName);
        d.nFixedA = 10;
        d.nFixedB = 60;
        return d;
    }

private slots:
    // Qt calls this before every test function, not once for the class.
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        // The site is stopped while the object still exists, and only then destroyed.
        rec->stop();
        rec.reset();
    }

    void recordPlanSlotsRoundTrip()
    {
        // Slot 2 is added before slot 1, so the ascending order found in the list below cannot
        // come from the order of the calls.
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(slot(2, 7, 1, "second")), 1);
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(slot(1, 7, 0, "first")), 1);
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(slot(3, 8, 0, "third")), 1);
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(slot(3, -1, -1, "")), 1); // cleared again
        // Slots run from 1 to 36, so 0 and 37 are the nearest values outside on either side.
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(slot(0, 7, 0, "none")), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(slot(37, 7, 0, "none")), int(Tavu_Result_InvalidParam));

        // Has to hold the full 36 records: the first read passes a capacity of 0 and still gets
        // its two entries, so that number does not limit what is written.
        tagTavu_RecordPlanDevice list[36];
        std::memset(list, 0, sizeof list);
        // The pages pass 0 as the capacity of their 36 records.
        QCOMPARE(Tavu_Client_GetAllRecordPlanDevices(list, 0), 2);
        // The list is packed without gaps, so a position is not a slot number: slot 1 lies at
        // list[0] and slot 2 at list[1].
        QCOMPARE(list[0].lIndex, 1L);
        QCOMPARE(QByteArray(list[0].szDevName), QByteArray("first"));
        QCOMPARE(list[1].lIndex, 2L);
        QCOMPARE(list[1].nChannel, 1);
        QCOMPARE(list[1].nFixedB, 60);
        // Wiped so that the second entry of the earlier read cannot be mistaken for one written
        // beyond the capacity of 1.
        std::memset(list, 0, sizeof list);
        QCOMPARE(Tavu_Client_GetAllRecordPlanDevices(list, 1), 1);
        QCOMPARE(list[1].lIndex, 0L); // nothing beyond the capacity

        // Replacing a slot and a restart.
        QCOMPARE(Tavu_Client_AddRecordPlanDevice(slot(2, 9, 3, "replaced")), 1);
        QVERIFY(rec->restart());
        // Still two entries, so writing to slot 2 again replaced its record and added none.
        QCOMPARE(Tavu_Client_GetAllRecordPlanDevices(list, 36), 2);
        QCOMPARE(list[1].lDeviceID, 9L);
        QCOMPARE(QByteArray(list[1].szDevName), QByteArray("replaced"));
    }

    void recordPlanTimes()
    {
        tagTavu_RecordPlanTime plan;
        std::memset(&plan, 0, sizeof plan);
        // A plan that does not exist is answered with 0, not with an error code; the same answer
        // later proves the removal.
        QCOMPARE(Tavu_Client_GetRecordPlanTimeByIDandChannel(&plan, 7, 0), 0);
        plan.lDeviceID = 7;
        plan.nChannel = 0;
        plan.stDayInfo[1].nCount = 1;
        plan.stDayInfo[1].stSection[0].nTypeMask = 4;
        plan.stDayInfo[1].stSection[0].nBeginTime = 3600;
        plan.stDayInfo[1].stSection[0].nEndTime = 86399;
        QVERIFY(Tavu_Client_AddRecordPlanTime(&plan) > 0);
        tagTavu_RecordPlanTime read;
        std::memset(&read, 0, sizeof read);
        QCOMPARE(Tavu_Client_GetRecordPlanTimeByIDandChannel(&read, 7, 0), 1);
        // The whole struct is compared, padding included, which works because both sides were
        // zeroed before use.
        QCOMPARE(std::memcmp(&read, &plan, sizeof plan), 0);
        // Same device, other channel: a plan belongs to the pair of the two.
        QCOMPARE(Tavu_Client_GetRecordPlanTimeByIDandChannel(&read, 7, 1), 0);
        Tavu_Client_RemoveRecordPlanTime(7, 0);
        QCOMPARE(Tavu_Client_GetRecordPlanTimeByIDandChannel(&read, 7, 0), 0);
    }

    void recordSettingsRoundTrip()
    {
        RecordSettings defaults;
        QCOMPARE(Tavu_Client_GetRecordSettings(&defaults), 1);
        QCOMPARE(defaults.nReserveSpace, 5000);
        QVERIFY(defaults.lstRecordPath.empty());

        RecordSettings settings;
        settings.nReserveSpace = 2048;
        settings.nPacketTime = 30;
        settings.bOverwrite = false;
        // One path has a space in it, so a list that was split at spaces when stored would come
        // back different.
        settings.lstRecordPath = {"/media/disk1/record", "/media/disk 2/record"};
        QCOMPARE(Tavu_Client_SetRecordSettings(&settings), 1);
        QVERIFY(rec->restart());
        // A new object, so the values checked below can only be defaults of the type or what the
        // library wrote, not what was set above.
        RecordSettings read;
        QCOMPARE(Tavu_Client_GetRecordSettings(&read), 1);
        QCOMPARE(read.nReserveSpace, 2048);
        QCOMPARE(read.nPacketTime, 30);
        QCOMPARE(read.bOverwrite, false);
        QVERIFY(read.lstRecordPath == settings.lstRecordPath);
        settings.lstRecordPath.clear();
        QCOMPARE(Tavu_Client_SetRecordSettings(&settings), 1);
        // read still holds the two paths from before, so the call must empty the list and not
        // merely add nothing to it.
        QCOMPARE(Tavu_Client_GetRecordSettings(&read), 1);
        QVERIFY(read.lstRecordPath.empty());
    }

    void alarmSettingsPerChannel()
    {
        AlarmSettings read;
        // Set to a value that is not the default, to show that the read overwrites the item even
        // though nothing was saved for this channel.
        read.stItem[3].bRecord = 1;
        QCOMPARE(Tavu_Client_GetDeviceAlarmSettingConfig(5, 1, &read), 1);
        QCOMPARE(read.stItem[3].bRecord, (unsigned char)0); // defaults
        // Each item carries its alarm type; here the type equals the item's index.
        QCOMPARE(read.stItem[10].nAlarmType, 10);
        QCOMPARE(read.stItem[10].nIgnoredTime, 5);

        AlarmSettings settings;
        settings.stItem[2].bEnable = 1;
        settings.stItem[2].nPTZType = 1;
        settings.stItem[2].nPTZNo = 12;
        qstrncpy(settings.stItem[2].szSoundPath, "/sounds/motion.wav", sizeof settings.stItem[2].szSoundPath);
        QCOMPARE(Tavu_Client_SetDeviceAlarmSettingConfig(5, 1, &settings), 1);
        QVERIFY(rec->restart());
        QCOMPARE(Tavu_Client_GetDeviceAlarmSettingConfig(5, 1, &read), 1);
        QCOMPARE(std::memcmp(&read, &settings, sizeof read), 0);
        QCOMPARE(Tavu_Client_GetDeviceAlarmSettingConfig(5, 2, &read), 1);
        // read came into this call with bEnable 1 from channel 1, so the 0 shows that channel 2
        // has its own settings, still at their defaults.
        QCOMPARE(read.stItem[2].bEnable, (unsigned char)0);
        QCOMPARE(Tavu_Client_SetDeviceAlarmSettingConfig(5, 1, nullptr), int(Tavu_Result_InvalidParam));
    }

    void armingAndAlarmRecording()
    {
        Tavu_AlarmArmConfig cfg;
        // An unknown device is refused before the test has one of its own, both for reading the
        // arming and for starting a recording.
        QCOMPARE(Tavu_Client_GetAlarmArmConfig(424242, 0, 0, &cfg), int(Tavu_Result_DeviceNotExist));
        QCOMPARE(Tavu_Client_StartAlarmRecord(424242, 0, 2, 100, 200), int(Tavu_Result_DeviceNotExist));
        SIM_NEED_DEVICE(*rec, device);
        // Filled with a value that none of the checks expects: a bArmed left untouched would read
        // 51, neither 0 nor 1.
        std::memset(&cfg, 0x33, sizeof cfg);
        // Before any change a video channel reports motion (linked to its own video) and video loss
        // armed, an alarm input its alarm armed.
        QCOMPARE(Tavu_Client_GetAlarmArmConfig(device, 0, 0, &cfg), 1);
        QCOMPARE(cfg.stArmConfig[0].bArmed, (unsigned char)1);
        QCOMPARE(cfg.stArmConfig[0].nLinkNum, 1);
        QCOMPARE(cfg.stArmConfig[0].stLinkVideo[0].lDeviceID, device);
        QCOMPARE(cfg.stArmConfig[0].stLinkVideo[0].nStayTime, 20);
        QCOMPARE(cfg.stArmConfig[1].bArmed, (unsigned char)0);
        QCOMPARE(cfg.stArmConfig[2].bArmed, (unsigned char)1);
        QCOMPARE(cfg.stArmConfig[4].nLinkNum, 0);
        QCOMPARE(Tavu_Client_GetAlarmArmConfig(device, 0, 1, &cfg), 1);
        QCOMPARE(cfg.stArmConfig[0].bArmed, (unsigned char)1);
        QCOMPARE(cfg.stArmConfig[0].nLinkNum, 0);
        // Rows the device does not have: a channel past its count, an input past its inputs, another kind.
        Tavu_DeviceInfo info;
        QVERIFY(Tavu_Client_GetDeviceInfo(device, &info) > 0);
        // Rows count from 0, so the sum of both channel counts is the first one too many: with 8
        // and 0 the last valid row is 7 and row 8 is refused.
        QCOMPARE(Tavu_Client_GetAlarmArmConfig(device, info.nChannelNum + info.nExtChannelNum, 0, &cfg),
                 int(Tavu_Result_InvalidParam));
        // Input 4 is refused while input 3 is accepted further down, which puts the limit between
        // them.
        QCOMPARE(Tavu_Client_GetAlarmArmConfig(device, 4, 1, &cfg), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_GetAlarmArmConfig(device, 0, 2, &cfg), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_SetAlarmArmConfig(device, -1, 0, &cfg), int(Tavu_Result_InvalidParam));

        // The record is stored whole, bytes the client does not know included.
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&cfg);
        // Writes through a byte pointer, so the change does not depend on which field lies at
        // these offsets; the comparison of the full size below covers both.
        bytes[0] = 3;
        bytes[1479] = 9;
        QCOMPARE(Tavu_Client_SetAlarmArmConfig(device, 3, 1, &cfg), 1);
        Tavu_AlarmArmConfig read;
        QCOMPARE(Tavu_Client_GetAlarmArmConfig(device, 3, 1, &read), 1);
        QCOMPARE(std::memcmp(&read, &cfg, sizeof cfg), 0);
        QCOMPARE(Tavu_Client_StartAlarmRecord(device, 0, 2, 100, 200), 1);
        QCOMPARE(Tavu_Client_StopAlarmRecord(device, 0, 2), 1);
        QCOMPARE(Tavu_Client_StartDevAlarmRecord(device, 0, 2, 100, 200, 0), 1);
        QCOMPARE(Tavu_Client_StopDevAlarmRecord(device, 0, 2, 0), 1);
        // The same call as the accepted one above with its last two numbers swapped, so their
        // order alone causes the refusal.
        QCOMPARE(Tavu_Client_StartAlarmRecord(device, 0, 2, 200, 100), int(Tavu_Result_InvalidParam));
    }
};

KESTO_TEST(TestSimPlans)
#include "tst_simplans.moc"
