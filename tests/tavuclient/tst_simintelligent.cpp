// The simulator's intelligent alarm records: what a camera and a recorder start with, and saves
// that the next read returns.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Reads alarm records from simulated devices through the client calls and checks their starting
// values, then saves one changed record and reads it back. Each test starts its own site, adds a
// device and fetches typed records through read(), which relies on readRecord() to send the
// request and match its answer. Both share the site's message list, which is emptied before each
// request, so the tests must run their requests one after another.
class TestSimIntelligent : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    // Returns the number carried by the single answer, where read() takes 1 as success. The
    // negative codes tell the failing step apart: -1000 the request was refused, -1001 the site
    // did not become idle in time, -1002 there was no answer or more than one.
    int readRecord(long device, int channel, int command, char* buffer, int size)
    {
        // Answers left from an earlier request would otherwise be counted below and give -1002.
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(device, channel, command, buffer, size, -1) <= 0)
            return -1000;
        if (!TavuTest_WaitIdle(kWaitMs))
            return -1001;
        QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get);
        return answers.size() == 1 ? static_cast<int>(answers.first().n) : -1002;
    }

    // Gives null on any failure, so callers check the pointer before they look at a field.
    template <typename Record>
    std::unique_ptr<Record> read(long device, int channel, int command)
    {
        std::unique_ptr<Record> r(new Record);
        // A field the read leaves unwritten then holds 0x5a (90 in a byte) and fails a check for
        // 1, where zeroed memory could pass for a real 0.
        std::memset(r.get(), 0x5a, sizeof *r);
        if (readRecord(device, channel, command, reinterpret_cast<char*>(r.get()), int(sizeof *r)) != 1)
            return nullptr;
        return r;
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

    // A camera offers the linkage rows for its own channel; its alarms link to that channel.
    void cameraAlarms()
    {
        const long camera = rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC);
        QVERIFY(camera > 0);
        auto face = read<tagTavu_FaceDetectAlarmCfg>(camera, 0, Tavu_Cfg_FaceAlarm);
        QVERIFY(face);
        // The one row may be counted in either field; only the sum is fixed.
        QCOMPARE(face->nChannelCount1 + face->nChannelCount2, 1);
        QVERIFY(face->stFaceRect.nWidth > 0 && face->stFaceRect.nX + face->stFaceRect.nWidth <= 8192);
        QCOMPARE(face->stLinkage.byRecordChannel[0], uchar(1));
        QVERIFY(face->stLinkage.nRecordDelay >= 10 && face->stLinkage.nRecordDelay <= 300);
        auto blur = read<tagTavu_BlurCheckAlarmCfg>(camera, 0, Tavu_Cfg_BlurDetect);
        QVERIFY(blur && blur->nLevel >= 1 && blur->nLevel <= 6);
        auto plate = read<tagTavu_PlateDetectAlarmCfg>(camera, 0, Tavu_Cfg_PlateDetect);
        QVERIFY(plate && plate->bShowRecord == 1);
        auto parking = read<tagTavu_ParkingLotDetectCfg>(camera, 0, Tavu_Cfg_CarParking);
        QVERIFY(parking);
        QCOMPARE(parking->stChannel[0].stPgsDetect.nAreaNum, 3);
        // The motion record draws human detection as a rule.
        std::unique_ptr<tagTavu_MotionDetectConfig> motion = read<tagTavu_MotionDetectConfig>(camera, 0, 47);
        QVERIFY(motion && motion->bHumanRuleSupport == 1);
        QCOMPARE(motion->stHumanAbility[0].bSupportLine, uchar(1));
        QCOMPARE(motion->stHumanDetect[0].stRule.stLine.nLineDirection, 2);
    }

    // A recorder's human detection holds every channel; a save is what the next read returns.
    void recorderHumanDetectSaved()
    {
        const long recorder = rec->addDevice("192.168.1.10", 8, Tavu_DevType_DVR);
        QVERIFY(recorder > 0);
        auto human = read<tagTavu_DVRHumanDetectAll>(recorder, 2, Tavu_Cfg_SmartAlert);
        QVERIFY(human);
        QCOMPARE(human->nChannelCount1, 8);
        // The read named channel 2, yet channel 5 is filled in too and links to itself.
        QCOMPARE(human->stChannel[5].stLinkage.byRecordChannel[5], uchar(1));
        QCOMPARE(human->stChannel[5].nSensitivity, 3);
        human->stChannel[2].nWanderingTime = 42;
        QCOMPARE(Tavu_Client_SetDeviceConfig(recorder, 2, Tavu_Cfg_SmartAlert, reinterpret_cast<char*>(human.get()),
                                             int(sizeof *human)),
                 1);
        // The save has to be finished before the next read, which also discards its answer
        // message.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        // Read into a new buffer, so the 42 can't be left over from the record edited above.
        auto again = read<tagTavu_DVRHumanDetectAll>(recorder, 2, Tavu_Cfg_SmartAlert);
        QVERIFY(again);
        QCOMPARE(again->stChannel[2].nWanderingTime, 42);
        auto faceMotion = read<tagTavu_FaceMotionDetectCfg>(recorder, 1, Tavu_Cfg_FaceDetect);
        QVERIFY(faceMotion && faceMotion->bShowPtz == 1);
        QCOMPARE(faceMotion->stLinkage.byTourChannel[1], uchar(1));
    }
};

KESTO_TEST(TestSimIntelligent)
#include "tst_simintelligent.moc"
