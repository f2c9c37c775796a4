// The simulator's device configuration calls: the record store, its answers and results, requests
// by function, named JSON configurations, bit-rate choices and the Wi-Fi scan.
#include "livefields.h"
#include "simsite.h"
#include "testpaths.h"
#include "testregistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

// Runs the device configuration calls of the client library against a simulated site and checks
// both halves of each exchange: the value the call returns at once and the message that arrives
// later. Every test starts with a fresh SimSite in rec, which collects the messages; a test adds
// its device, makes its calls, waits, then looks at messages and buffers. readRecord and
// waitSetResult wrap a read and the answer to a save. Both clear the collected messages,
// readRecord before its call and waitSetResult after its wait, so a test that inspects messages
// itself must do so before calling either again.
class TestSimConfig : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    // The set answer of a command: its result, or 0x7fffffff when none came.
    int waitSetResult(int command)
    {
        // The start value doubles as the mark for "no answer yet", so the wait ends on the first
        // real result, failures included.
        int result = 0x7fffffff;
        // The filter on the command keeps answers to other saves from ending the wait. If several
        // answers match, the last one wins.
        rec->waitStep("the save's answer", [&] {
            for (const SimMessage& m : rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set))
                if (m.b == command)
                    result = static_cast<int>(m.textValue);
            return result != 0x7fffffff;
        });
        // Without this, a second save of the same command would find the first one's answer and
        // return its result at once, as the two saves of command 37 in
        // fixedFailureLeavesStoreUnchanged would show.
        rec->clear();
        return result;
    }

    // Reads a record through the asynchronous call; the answer's result.
    int readRecord(long device, int channel, int command, char* buffer, int size)
    {
        // Old messages must go first, because the check below demands exactly one read answer.
        rec->clear();
        // The codes from -1000 to -1002 tell a failed comparison which step went wrong: the call
        // was refused, the library did not come to rest, or there was not exactly one answer.
        if (Tavu_Client_GetDeviceConfig(device, channel, command, buffer, size, -1) <= 0)
            return -1000;
        // Waiting for idle rather than for the first message also catches a surplus answer, and it
        // lets the library finish with the buffer before the caller looks at it.
        if (!TavuTest_WaitIdle(kWaitMs))
            return -1001;
        QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get);
        if (answers.size() != 1)
            return -1002;
        // A read answer carries its result in n, whereas waitSetResult takes a save's result from
        // textValue.
        return static_cast<int>(answers.first().n);
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        // A failed check returns from the test function at once, so stopping the site belongs here
        // and not at the end of each test. The site is stopped before it is destroyed.
        rec->stop();
        rec.reset();
    }

    void readWritesCallerBufferFromCallbackThread()
    {
        SIM_NEED_DEVICE(*rec, device);
        // The call only queues the read, so this buffer has to outlive the wait below; the library
        // fills it later from another thread.
        QByteArray buffer(sizeof(Tavu_SystemInfo), '\0');
        QCOMPARE(Tavu_Client_GetDeviceConfig(device, -1, Tavu_Cfg_SystemInfo, buffer.data(), buffer.size(), -1), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Get), 1, 5000);
        const SimMessage m = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get).first();
        QVERIFY(m.thread != std::this_thread::get_id());
        QCOMPARE(m.id, device);
        QCOMPARE(m.a, -1);
        QCOMPARE(m.b, int(Tavu_Cfg_SystemInfo));
        // For a read, textValue holds the address of the caller's buffer and dataValue its size,
        // so a caller can find its record from the message alone.
        QCOMPARE(m.textValue, reinterpret_cast<intptr_t>(buffer.constData()));
        QCOMPARE(int(m.dataValue), int(sizeof(Tavu_SystemInfo)));
        QCOMPARE(int(m.n), 1);
        Tavu_SystemInfo info;
        std::memcpy(&info, buffer.constData(), sizeof info);
        QVERIFY(qstrlen(info.szVersion) > 0);
        // The last byte must still be zero, which means the version text ends inside its field.
        QCOMPARE(info.szVersion[sizeof info.szVersion - 1], '\0');
        Tavu_DeviceInfo dev;
        QVERIFY(Tavu_Client_GetDeviceInfo(device, &dev) > 0);
        // The counts come from two separate calls, the record read and the device information, and
        // must agree.
        QCOMPARE(info.nRecordChannels, dev.nChannelNum);
        QCOMPARE(info.nAlarmOutNum, dev.nAlarmOutNum);
    }

    // The version page and the device list tell of the same firmware and serial number (the cloud ID).
    void systemInfoAgreesWithTheSite_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("packed");
        QTest::newRow("recorder") << QByteArray("192.168.1.10") << QByteArray() << QByteArray("V4.03.R11.00000001.10001.130200")
                                  << QByteArray("04031100");
        QTest::newRow("hybrid recorder") << QByteArray("192.168.1.11") << QByteArray("admin")
                                         << QByteArray("V4.02.R11.A6380129.10010.040700") << QByteArray("04021100");
    }
    void systemInfoAgreesWithTheSite()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, packed);
        const long device = rec->addDevice(ip.constData(), 4, 0, "dvr", password.constData());
        QVERIFY(device > 0);
        Tavu_SystemInfo info;
        QCOMPARE(readRecord(device, -1, Tavu_Cfg_SystemInfo, reinterpret_cast<char*>(&info), sizeof info), 1);
        Tavu_DeviceInfo dev;
        QVERIFY(Tavu_Client_GetDeviceInfo(device, &dev) > 0);
        QVERIFY(qstrlen(dev.szSerialNo) > 0);
        QCOMPARE(QByteArray(info.szSerialNo), QByteArray(dev.szSerialNo));
        QCOMPARE(QByteArray(info.szCloudID), QByteArray(dev.szSerialNo));
        QCOMPARE(QByteArray(info.szVersion), version);
        // The packed number shows the version as hex digits: V4.03.R11 gives 04, 03, 11 and a
        // closing 00. Printed in base 16 it is 4031100, seven digits, so it is padded on the left
        // to 04031100 before comparing.
        QCOMPARE(QByteArray::number(info.nPackedVersion, 16).rightJustified(8, '0'), packed);
    }

    void alarmOutputDefault()
    {
        SIM_NEED_DEVICE(*rec, device);
        tagTavu_AlarmOutConfig cfg;
        // A filler that is not zero makes the mode check below meaningful: nMode can only be 0 if
        // the read wrote it.
        std::memset(&cfg, 0x5a, sizeof cfg);
        QCOMPARE(readRecord(device, -1, 51, reinterpret_cast<char*>(&cfg), sizeof cfg), 1);
        QVERIFY(cfg.nOutputNum >= 1);
        QCOMPARE(cfg.stOutput[0].nMode, 0);
    }

    // The encode and camera records a device starts with fit the device: its channels, a power,
    // offered resolutions and codecs that include the ones in
    // use; a camera has the optional image controls, a recorder does not.
    void mediaDefaults_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("local");
        QTest::newRow("recorder") << "192.168.1.10" << 8 << 0 << 8;
        QTest::newRow("camera") << "192.168.1.21" << 1 << 2 << 1;
    }

    void mediaDefaults()
    {
        QFETCH(QString, ip);
        QFETCH(int, channels);
        QFETCH(int, devType);
        QFETCH(int, local);
        // The channel count and type given here are what the records read below have to match.
        const long device = rec->addDevice(qPrintable(ip), channels, devType);
        QVERIFY(device > 0);
        std::unique_ptr<tagTavu_EncodeConfigAll> encode(new tagTavu_EncodeConfigAll);
        QCOMPARE(readRecord(device, 0, Tavu_Cfg_Encode, reinterpret_cast<char*>(encode.get()), sizeof *encode), 1);
        QCOMPARE(encode->nLocalChannels, local);
        QVERIFY(encode->nTotalEncodePower > 0);
        for (int c = 0; c < local; ++c) {
            const tagTavu_CHANNEL_ENCODE& e = encode->stLocalEncode[c];
            QVERIFY(e.stMain[0].bVideoEnable && e.stExtra[0].bVideoEnable);
            // The value in use serves as the index into the table of what is offered, so a zero
            // entry would mean that the device runs a resolution or codec it does not offer
            // itself.
            QVERIFY(encode->nMainResAvail[e.stMain[0].stVideo.nResolution] != 0);
            QVERIFY(encode->nExtraResAvail[e.stExtra[0].stVideo.nResolution] != 0);
            QVERIFY(encode->nMainCodecAvail[e.stMain[0].stVideo.nCompression] != 0);
            QVERIFY(e.stMain[0].stVideo.nFrameRate <= encode->nMaxMainFPS);
        }
        // The mask has one bit per audio format, at the position of the format's number: format 2,
        // for instance, needs the bit worth 4.
        QVERIFY(encode->dwAudioMask & (1u << encode->nAudioFormat));

        std::unique_ptr<tagTavu_CameraParamAll> camera(new tagTavu_CameraParamAll);
        QCOMPARE(readRecord(device, 0, Tavu_Cfg_CameraParam, reinterpret_cast<char*>(camera.get()), sizeof *camera),
                 1);
        QVERIFY(camera->nShutterCount > 0 && camera->nShutterCount <= Tavu_CameraShutterCapacity);
        QCOMPARE(camera->stCameraParamEx[0].nAESensitivity, 5);
        // Comparing the two conditions for equality checks both directions: a camera must report
        // the support and a recorder must not.
        QCOMPARE(camera->bClearFogSupport != 0, devType == Tavu_DevType_IPC);
        QCOMPARE(camera->bLDCSupport != 0, devType == Tavu_DevType_IPC);

        // A save is what the next read returns.
        camera->stCameraParamEx[0].nMirror = 1;
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, 0, Tavu_Cfg_CameraParam, reinterpret_cast<char*>(camera.get()),
                                             sizeof *camera),
                 1);
        QCOMPARE(waitSetResult(Tavu_Cfg_CameraParam), 1);
        // Wiping the struct ensures that the mirror value checked below comes from the device and
        // is not the one set before the save.
        std::memset(camera.get(), 0, sizeof *camera);
        QCOMPARE(readRecord(device, 0, Tavu_Cfg_CameraParam, reinterpret_cast<char*>(camera.get()), sizeof *camera),
                 1);
        QCOMPARE(camera->stCameraParamEx[0].nMirror, 1);
    }

    // The overlay record: every channel titled with its name, the clock of the device, output
    // resolutions and OSD text on recorders only; a save is what the next read returns.
    void overlayDefaults_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("devType");
        QTest::newRow("recorder") << "192.168.1.10" << 8 << 0;
        QTest::newRow("camera") << "192.168.1.21" << 1 << 2;
    }

    void overlayDefaults()
    {
        QFETCH(QString, ip);
        QFETCH(int, channels);
        QFETCH(int, devType);
        const long device = rec->addDevice(qPrintable(ip), channels, devType);
        QVERIFY(device > 0);
        std::unique_ptr<tagTavu_ChannelTitleConfig> r(new tagTavu_ChannelTitleConfig);
        QCOMPARE(readRecord(device, 0, Tavu_Cfg_ChannelTitle, reinterpret_cast<char*>(r.get()), sizeof *r), 1);
        const bool camera = devType == Tavu_DevType_IPC;
        QCOMPARE(r->nAnalogChannels, channels);
        // This bound has to hold before the loop, which uses the sum of both counts as the limit
        // for its index into the per-channel arrays.
        QVERIFY(r->nDigitalChannels >= 0 && r->nAnalogChannels + r->nDigitalChannels <= 64);
        for (int c = 0; c < r->nAnalogChannels + r->nDigitalChannels; ++c) {
            // A name may fill all 64 bytes without a closing zero, so its length is bounded
            // instead of relying on a terminator.
            const QByteArray name(r->stChannelName.szName[c], int(qstrnlen(r->stChannelName.szName[c], 64)));
            QVERIFY(!name.isEmpty());
            QCOMPARE(QByteArray(r->stChannel[c].szTitle), name);
            QCOMPARE(int(r->stChannel[c].stTitle.bShow), 1);
            QVERIFY(r->stChannel[c].stTitle.nTop > 0 && r->stChannel[c].stTitle.nTop <= 8192);
            QVERIFY(r->stOSDInfo.stOSDInfo[c].szLines[0][0] != 0);
        }
        QCOMPARE(int(r->stChannel[0].stMask[0].bShow), 1);
        QCOMPARE(r->bOsdSupport != 0, !camera);
        // Recorders list four output resolutions and cameras none, in step with the OSD support
        // checked just above.
        QCOMPARE(r->nResolutionCount, camera ? 0 : 4);
        QVERIFY(r->nTransparency >= 128 && r->nTransparency <= 255);
        QVERIFY(r->nYear >= 2000 && r->nMonth >= 1 && r->nDay >= 1);

        r->stChannel[0].stTitle.nLeft = 1234;
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, 0, Tavu_Cfg_ChannelTitle, reinterpret_cast<char*>(r.get()),
                                             sizeof *r),
                 1);
        QCOMPARE(waitSetResult(Tavu_Cfg_ChannelTitle), 1);
        // The record is wiped so that 1234 can only come back from the device's store.
        std::memset(r.get(), 0, sizeof *r);
        QCOMPARE(readRecord(device, 0, Tavu_Cfg_ChannelTitle, reinterpret_cast<char*>(r.get()), sizeof *r), 1);
        QCOMPARE(r->stChannel[0].stTitle.nLeft, 1234);
    }

    void setThenGet_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("perChannel"); // each channel keeps its own, else one for the device
        // The sizes are the exact record sizes of the two commands. sizeMismatchRefused shows that
        // command 37 is turned down when the size is one byte off.
        QTest::newRow("alarm output") << 51 << 528 << -1 << false;
        QTest::newRow("record settings of a channel") << 37 << 1372 << 0 << true;
    }

    void setThenGet()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(int, channel);
        QFETCH(bool, perChannel);
        SIM_NEED_DEVICE(*rec, device);
        QByteArray saved(size, '\0');
        // Neighbouring bytes differ by 7, modulo 256, so a shifted or shortened copy would show.
        // Index 0 gives 3, index 1 gives 10, index 36 gives 255, and index 37 gives 262, which is
        // cut to 6.
        for (int i = 0; i < size; ++i)
            saved[i] = static_cast<char>(i * 7 + 3);
        // The call gets a copy, because the buffer is overwritten right after it while saved must
        // stay intact for the comparisons.
        QByteArray buffer = saved;
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, channel, command, buffer.data(), size), 1);
        buffer.fill('\x11'); // the caller reuses its buffer at once
        QCOMPARE(waitSetResult(command), 1);

        // The alarm outputs report their state by their modes, and the device how many it has.
        const QByteArray shown = SimLiveFields::without(command, saved);

        QByteArray read(size, '\0');
        QCOMPARE(readRecord(device, channel, command, read.data(), size), 1);
        QCOMPARE(SimLiveFields::without(command, read), shown);
        // Another channel keeps its own record, or shows the device's.
        QByteArray other(size, '\0');
        // For the alarm output the channel is -1, so this reads channel 0 and must show the same
        // record. For the record settings it reads channel 1, which must differ from what was
        // saved on channel 0.
        QCOMPARE(readRecord(device, channel + 1, command, other.data(), size), 1);
        QCOMPARE(SimLiveFields::without(command, other) != shown, perChannel);
        // The store survives a restart of the library.
        QVERIFY(rec->restart());
        // After the restart the device is not ready at once. The wait repeats the read for as long
        // as it returns -3 and takes every other result as the end of waiting.
        QVERIFY(QTest::qWaitFor(
            [&] { return Tavu_Client_GetDeviceConfig_V2(device, channel, command, read.data(), size, -1) != -3; }, kWaitMs));
        // The polling above also wrote into this buffer, so it is emptied to let the next read
        // stand on its own.
        read.fill('\0');
        // The V2 call gives the result of the read as its return value, so no message has to be
        // awaited here.
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(device, channel, command, read.data(), size, -1), 1);
        QCOMPARE(SimLiveFields::without(command, read), shown);
    }

    // A disk operation answered with success is what the next read shows; the disks' record dates
    // lie at the device's clock, where the record search finds recordings. The clock stands still, so
    // that the device records nothing between the save and the read.
    void diskOperationsAreKept_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("newType");
        // The new type matters to operation 0 alone, which is checked against it. The format and
        // partition rows pass 0.
        QTest::newRow("read only") << 0 << 1;
        QTest::newRow("snapshot") << 0 << 4;
        QTest::newRow("format") << 3 << 0;
        QTest::newRow("partition") << 2 << 0;
    }

    void diskOperationsAreKept()
    {
        QFETCH(int, operation);
        QFETCH(int, newType);
        TavuTest_SetClock(QDateTime::currentSecsSinceEpoch());
        SIM_NEED_DEVICE(*rec, device);
        const int size = int(sizeof(tagTavu_StorageInfo));
        auto info = std::make_unique<tagTavu_StorageInfo>();
        QCOMPARE(readRecord(device, -1, 36, reinterpret_cast<char*>(info.get()), size), 1);
        QVERIFY(info->nDiskNum >= 1);
        const tagTavu_PartitionInfo first = info->stDisk[0].stPartition[0];
        const int year = QDateTime::fromSecsSinceEpoch(TavuTest_Now()).date().year();
        QCOMPARE(first.stLastRecord.nYear, year);
        // The oldest recording may lie in the previous year when the device's clock stands early
        // in a year.
        QVERIFY(first.stFirstRecord.nYear == year || first.stFirstRecord.nYear == year - 1);
        // Some space has to be in use beforehand; otherwise the format case, which expects free
        // and total size to be equal, would pass without anything having happened.
        QVERIFY(first.nFreeSize < first.nTotalSize);

        // An operation travels inside the storage record itself: the record just read is sent back
        // with its operation fields filled in.
        info->stOperation.nOperation = operation;
        info->stOperation.nDiskIndex = 0;
        info->stOperation.nPartitionIndex = 0;
        info->stOperation.nNewType = newType;
        // Both sizes are sent with every operation, but only partitioning may act on them. The
        // type change checks that the total size stays as it was.
        info->stOperation.nRecordSize = 1000;
        info->stOperation.nPictureSize = 500;
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, -1, 36, reinterpret_cast<char*>(info.get()), size), 1);
        QCOMPARE(waitSetResult(36), 1);
        auto read = std::make_unique<tagTavu_StorageInfo>();
        QCOMPARE(readRecord(device, -1, 36, reinterpret_cast<char*>(read.get()), size), 1);
        const tagTavu_PartitionInfo& now = read->stDisk[0].stPartition[0];
        switch (operation) {
        case 0:
            QCOMPARE(now.nType, newType);
            QCOMPARE(now.nTotalSize, first.nTotalSize);
            break;
        // Formatting leaves the partition empty: all of its space is free and the year of the last
        // recording is 0.
        case 3:
            QCOMPARE(now.nFreeSize, now.nTotalSize);
            QCOMPARE(now.stLastRecord.nYear, 0);
            break;
        // Partitioning splits the disk in two: the first part gets the record size of 1000 and the
        // second the picture size of 500. The second part has type 4, the same type the snapshot
        // row sets.
        case 2:
            QCOMPARE(read->stDisk[0].nPartitionNum, 2);
            QCOMPARE(now.nTotalSize, 1000);
            QCOMPARE(read->stDisk[0].stPartition[1].nType, 4);
            QCOMPARE(read->stDisk[0].stPartition[1].nTotalSize, 500);
            break;
        }
        // The operation fields are a request and not part of the stored state. They read back as
        // 0, so saving a record that was just read does not repeat a format or partitioning.
        QCOMPARE(read->stOperation.nOperation, 0);
        QCOMPARE(read->stOperation.nNewType, 0);
    }

    void fixedFailureLeavesStoreUnchanged()
    {
        SIM_NEED_DEVICE(*rec, device);
        QByteArray first(1372, 'a');
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, 0, 37, first.data(), first.size()), 1);
        QCOMPARE(waitSetResult(37), 1);
        // The forced result applies to the next call of that name only. It shows up both in the
        // return value and in the answer, so waitSetResult still finds a message although the save
        // failed.
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_Timeout);
        QByteArray second(1372, 'b');
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, 0, 37, second.data(), second.size()), int(Tavu_Result_Timeout));
        QCOMPARE(waitSetResult(37), int(Tavu_Result_Timeout));
        QByteArray read(1372, '\0');
        QCOMPARE(readRecord(device, 0, 37, read.data(), read.size()), 1);
        // The two records differ in their bytes, so this comparison would fail if the timed-out
        // save had reached the store.
        QCOMPARE(SimLiveFields::without(37, read), SimLiveFields::without(37, first));
    }

    void rebootResultReachesAnswer_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fixed");
        // Command 40 asks for a reboot of its own accord, while the other row needs the result
        // forced onto an ordinary save. Both must be reported the same way.
        QTest::newRow("restore defaults") << 40 << 14 << false;
        QTest::newRow("fixed by the test") << 37 << 1372 << true;
    }

    void rebootResultReachesAnswer()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(bool, fixed);
        SIM_NEED_DEVICE(*rec, device);
        if (fixed)
            TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_NeedReboot);
        QByteArray record(size, 'r');
        Tavu_Client_SetDeviceConfig(device, 0, command, record.data(), size);
        // This result counts as a success that takes effect later, unlike the time-out in
        // fixedFailureLeavesStoreUnchanged, which keeps the record out of the store.
        QCOMPARE(waitSetResult(command), int(Tavu_Result_NeedReboot));
        // Saved all the same: it takes effect after the reboot.
        QByteArray read(size, '\0');
        QCOMPARE(readRecord(device, 0, command, read.data(), size), 1);
        QCOMPARE(SimLiveFields::without(command, read), SimLiveFields::without(command, record));
    }

    void failuresOfTheRead_data()
    {
        QTest::addColumn<bool>("withDevice");
        QTest::addColumn<int>("fixedResult");
        QTest::addColumn<int>("expected");
        QTest::newRow("unknown device") << false << 0 << int(Tavu_Result_DeviceNotExist);
        QTest::newRow("fixed time-out") << true << int(Tavu_Result_Timeout) << int(Tavu_Result_Timeout);
    }

    void failuresOfTheRead()
    {
        QFETCH(bool, withDevice);
        QFETCH(int, fixedResult);
        QFETCH(int, expected);
        // No device was added under this number. The row with a device replaces it by a real one,
        // so that only the forced result can make the read fail.
        long device = 123456;
        if (withDevice) {
            device = rec->addDevice("192.168.1.10", 1);
            QVERIFY(device > 0);
        }
        if (fixedResult)
            TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", fixedResult);
        QByteArray buffer(528, '\x77');
        // The return value is not checked, because for both rows the failure is expected in the
        // answer message.
        Tavu_Client_GetDeviceConfig(device, -1, 51, buffer.data(), buffer.size(), -1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Get), 1, 5000);
        QCOMPARE(int(rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get).first().n), expected);
        QCOMPARE(buffer, QByteArray(528, '\x77')); // a failed read writes nothing
    }

    void sizeMismatchRefused()
    {
        // The buffer is larger than every size passed below, so even the save that claims 1373
        // bytes stays within it.
        char buffer[2000] = {};
        // A command of known size.
        QCOMPARE(Tavu_Client_GetDeviceConfig(1, 0, 37, buffer, 1371, -1), int(Tavu_Result_InvalidParam));
        // The true size is 1372, so the read was one byte short and this save is one byte long.
        // The test adds no device, and the result is still InvalidParam rather than
        // DeviceNotExist.
        QCOMPARE(Tavu_Client_SetDeviceConfig(1, 0, 37, buffer, 1373), int(Tavu_Result_InvalidParam));
        // A command the device has no record of is refused at any size, neither kept nor answered;
        // so is a read of the human detection record, which is part of motion detection.
        for (int size : {64, 65})
            QCOMPARE(Tavu_Client_SetDeviceConfig(1, 0, 4711, buffer, size), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_GetDeviceConfig(1, 0, 4711, buffer, 64, -1), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_GetDeviceConfig(1, 0, Tavu_Cfg_HumanDetect, buffer, 64, -1), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_GetDeviceConfig(1, 0, 37, nullptr, 1372, -1), int(Tavu_Result_InvalidParam));
        // A count of zero proves something only after the library has come to rest; checked right
        // after the calls, it could merely be too early.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        // Refused calls are not answered.
        QCOMPARE(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Set), 0);
        QCOMPARE(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Get), 0);
    }

    // Every configuration command of the library's header is one the library answers (but the human
    // detection record, which the device holds in its motion detection), each described once.
    void everyCommandOfTheHeaderAnswered()
    {
        QFile header(KestoTest::sourceDir() + QStringLiteral("/tavuclient/include/TavuClient.h"));
        QVERIFY(header.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(header.readAll());
        // The pattern captures the name and the number, and it needs exactly one space on each
        // side of the equals sign. Entries written in another way would be passed over.
        QRegularExpression command(QStringLiteral("\\bTavu_Cfg_(\\w+) = (\\d+)"));
        int seen = 0;
        for (auto it = command.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int number = m.captured(2).toInt();
            ++seen;
            const bool refused = m.captured(1) == QLatin1String("HumanDetect");
            // A negative size means that the library has no such command. The comparison acts as
            // an exclusive or: an ordinary command needs a size of 0 or more, and HumanDetect
            // needs a negative one.
            QVERIFY2((TavuTest_CommandSize(number) >= 0) != refused, qPrintable(m.captured(1)));
        }
        // If the pattern matched nothing, the loop would pass without checking anything. The lower
        // bound on the matches rules that out.
        QVERIFY(seen > 80);
    }

    void manualAlarmOutputAnswersOnlyItsResult()
    {
        SIM_NEED_DEVICE(*rec, device);
        // The test counts all messages below, so whatever adding the device produced has to go
        // first.
        rec->clear();
        char buffer[528] = {};
        int value = 1;
        // The value is written as an int at byte 12, the fourth four-byte field of the record.
        // memcpy avoids any question of the buffer's alignment.
        std::memcpy(buffer + 12, &value, sizeof value);
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, -1, Tavu_Cfg_AlarmOutManual, buffer, sizeof buffer), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Set), 1, 5000);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        // The extra 50 ms after idle give an unwanted second message time to arrive. waitSetResult
        // cannot be used here, since it clears the messages that are to be counted.
        QTest::qWait(50);
        const QList<SimMessage> all = rec->all();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().b, int(Tavu_Cfg_AlarmOutManual));
        QCOMPARE(int(all.first().textValue), 1);
    }

    void jsonSetThenGet()
    {
        SIM_NEED_DEVICE(*rec, device);
        const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[0]";
        QByteArray text = "{\"DevInfo\":{\"Enable\":true,\"IPAddress\":\"192.168.1.64\",\"Port\":34567}}";
        tagTavu_JsonConfigRequest set;
        std::memset(&set, 0, sizeof set);
        set.pInJson = text.data();
        // The length includes the closing zero of the text, hence the one added to its size.
        set.nInLen = text.size() + 1;
        set.nMsgCode = 1040;
        qstrncpy(set.szName, name.constData(), sizeof set.szName);
        QCOMPARE(Tavu_Client_SetDeviceConfig(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&set), sizeof set), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Set), 1, 5000);
        SimMessage answer = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set).first();
        QCOMPARE(int(answer.textValue), 1);
        // The answer hands back the request record.
        QCOMPARE(answer.dataValue, reinterpret_cast<intptr_t>(&set));

        QByteArray out(10240, '\0');
        tagTavu_JsonConfigRequest get;
        std::memset(&get, 0, sizeof get);
        get.pOutJson = out.data();
        get.nOutSize = out.size();
        get.nMsgCode = 1042;
        qstrncpy(get.szName, name.constData(), sizeof get.szName);
        // The request struct goes in as the record, while the reply text lands in out, to which
        // the struct points. Both must live until the answer has come, and readRecord waits for
        // it.
        QCOMPARE(readRecord(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&get), sizeof get), 1);
        // Copying from the plain pointer stops at the first zero byte, so the parser sees only the
        // reply and not the zero padding up to 10240 bytes.
        QJsonObject doc = QJsonDocument::fromJson(QByteArray(out.constData())).object();
        QCOMPARE(doc.value("Ret").toInt(), 100);
        // The reply keeps the configuration under the full name that was asked for, next to the
        // Ret code.
        QJsonObject info = doc.value(QString::fromLatin1(name)).toObject().value("DevInfo").toObject();
        QCOMPARE(info.value("Enable").toBool(), true);
        QCOMPARE(info.value("IPAddress").toString(), QStringLiteral("192.168.1.64"));
    }

    void byFunctionRoundTrip()
    {
        SIM_NEED_DEVICE(*rec, device);
        // Plate functions are a camera's.
        const long camera = rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "camera");
        QVERIFY(camera > 0);
        char gate[2] = {1, 0};
        QCOMPARE(Tavu_Client_SetDeviceConfigByFunction(camera, 0, 6, gate, 0, 0, nullptr), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_SetByFunction), 1, 5000);
        SimMessage set = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_SetByFunction).first();
        QCOMPARE(set.b, 6);
        QCOMPARE(int(set.n), 1);
        // Neither byte starts as 0 or 1, so both values checked below must have been written by
        // the read.
        char read[2] = {0x55, 0x55};
        QCOMPARE(Tavu_Client_GetDeviceConfigByFunction(camera, 0, 6, read, 0, 0, nullptr), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction), 1, 5000);
        QCOMPARE(int(rec->take(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction).first().n), 1);
        QCOMPARE(read[0], char(1));
        QCOMPARE(read[1], char(0));
        // The camera has one channel: a second one is refused, never answered, and nothing changes.
        rec->clear();
        // These are the stored values swapped. A save that slipped through would change channel
        // 0's answer, and a read that slipped through would turn the first byte from 0 into 1.
        char other[2] = {0, 1};
        QCOMPARE(Tavu_Client_SetDeviceConfigByFunction(camera, 1, 6, other, 0, 0, nullptr), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_GetDeviceConfigByFunction(camera, 1, 6, other, 0, 0, nullptr), int(Tavu_Result_InvalidParam));
        QVERIFY2(TavuTest_WaitIdle(SimSite::kIdleMs), "the library did not settle");
        QCOMPARE(rec->all().size(), 0);
        QCOMPARE(other[0], char(0));
        QCOMPARE(Tavu_Client_GetDeviceConfigByFunction(camera, 0, 6, read, 0, 0, nullptr), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction), 1, 5000);
        QCOMPARE(read[0], char(1));

        // The decoder split is kept without an answer.
        rec->clear();
        tagTavu_SplitControl split = {0, 9, {}};
        QCOMPARE(Tavu_Client_SetDeviceConfigByFunction(device, 0, 13, reinterpret_cast<char*>(&split), 0, 16,
                                                       const_cast<char*>("")), 1);
        // The call returns 1 as the gate setting did, but no message follows. Callers must not
        // wait for one after this function.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCOMPARE(rec->all().size(), 0);
    }

    void plateListExportWritesTheFile()
    {
        const long device = rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "camera");
        QVERIFY(device > 0);
        QTemporaryDir out;
        QByteArray source = QFile::encodeName(out.filePath("import.csv"));
        {
            // The inner block closes the file when it ends, so the text is on disk before the
            // import reads it.
            QFile f(QString::fromLocal8Bit(source));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Plate,Begin Time,End Time\nAB123,2024-01-01,2024-12-31\n");
        }
        QCOMPARE(Tavu_Client_GetDeviceConfigByFunction(device, 0, 7, nullptr, 4, 0, source.data()), 1);
        QByteArray target = QFile::encodeName(out.filePath("WhiteList.csv"));
        // The export is sent without waiting for the import's answer. The plate found in the
        // written file shows that the two are carried out in the order they were called.
        QCOMPARE(Tavu_Client_GetDeviceConfigByFunction(device, 0, 7, nullptr, 5, 0, target.data()), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction), 2, 5000);
        QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction);
        QCOMPARE(answers.at(0).a, 4); // the sub-operation in the channel place
        QCOMPARE(int(answers.at(0).n), 1);
        QCOMPARE(answers.at(1).a, 5);
        QCOMPARE(int(answers.at(1).n), 1);
        QFile written(out.filePath("WhiteList.csv"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("AB123"));
        // Importing a file that does not exist fails on the answer.
        QByteArray missing = QFile::encodeName(out.filePath("missing.csv"));
        Tavu_Client_GetDeviceConfigByFunction(device, 0, 7, nullptr, 10, 0, missing.data());
        // The count goes on to three because take only looks at the messages and leaves them in
        // place; the new answer is therefore the last one.
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction), 3, 5000);
        QVERIFY(int(rec->take(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction).last().n) <= 0);
    }

    void bitRateChoicesFillCallerBuffer()
    {
        SIM_NEED_DEVICE(*rec, device);
        int values[32] = {};
        QCOMPARE(Tavu_Client_GetDeviceEncodeConfigBitRateValue(device, 0, nullptr, 0, 1, values), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_BitRate), 1, 5000);
        SimMessage m = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_BitRate).first();
        QCOMPARE(m.b, 1);
        QCOMPARE(m.textValue, reinterpret_cast<intptr_t>(values));
        QVERIFY(values[0] > 0);
        // Six choices are filled in, in rising order. The seventh entry, checked next, must keep
        // the zero it started with.
        for (int i = 1; i < 6; ++i)
            QVERIFY(values[i] > values[i - 1]);
        QCOMPARE(values[6], 0);
        // Here n is a bit rate and not a result code: it lies between the lowest and the highest
        // choice.
        QVERIFY(int(m.n) >= values[0] && int(m.n) <= values[5]);
    }

    // After its encode record the device tells the bit rates that qualify for the channel's main
    // and extra stream, each holding the stream's current rate: the record's answer first, then the
    // main stream, then the extra one.
    void qualifiedRatesFollowTheEncodeRecord_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("storedMain"); // 0: the default record
        QTest::addColumn<QList<int>>("main");
        QTest::addColumn<QList<int>>("extra");
        // A recorder's channel: 1080N H.265 at 25 fps and 2048 kbit/s; a camera: 4M at 4096 kbit/s;
        // both with a CIF extra stream at 15 fps and 128 kbit/s.
        const QList<int> mainRates{1024, 1280, 1536, 2048, 2560, 3072};
        const QList<int> cameraRates{4096, 5120, 6144, 8192, 10240, 12288};
        const QList<int> extraRates{32, 48, 64, 96, 128, 160};
        QTest::newRow("recorder") << QByteArray("192.168.1.10") << int(Tavu_DevType_DVR) << 1 << 0 << mainRates
                                  << extraRates;
        QTest::newRow("camera") << QByteArray("192.168.1.21") << int(Tavu_DevType_IPC) << 0 << 0 << cameraRates
                                << extraRates;
        // With channel -1 the camera still tells its rates, and the messages carry the -1 as it
        // was passed.
        QTest::newRow("no channel given") << QByteArray("192.168.1.21") << int(Tavu_DevType_IPC) << -1 << 0
                                          << cameraRates << extraRates;
        // The stored 2500 lies 60 from 2560 and 452 from 2048, so it replaces 2560 and the list
        // stays at six rates in rising order.
        QTest::newRow("a rate off the list takes the nearest one's place")
            << QByteArray("192.168.1.10") << int(Tavu_DevType_DVR) << 2 << 2500
            << QList<int>{1024, 1280, 1536, 2048, 2500, 3072} << extraRates;
        // For 8192 the nearest choice is the last one, 3072, so that entry is replaced and 2560
        // stays.
        QTest::newRow("above every choice") << QByteArray("192.168.1.10") << int(Tavu_DevType_DVR) << 0 << 8192
                                            << QList<int>{1024, 1280, 1536, 2048, 2560, 8192} << extraRates;
        // A channel the recorder does not have is not read: no rates are told either.
        QTest::newRow("channel past the device") << QByteArray("192.168.1.10") << int(Tavu_DevType_DVR) << 8 << 0
                                                 << QList<int>{} << QList<int>{};
    }

    void qualifiedRatesFollowTheEncodeRecord()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, devType);
        QFETCH(int, channel);
        QFETCH(int, storedMain);
        QFETCH(QList<int>, main);
        QFETCH(QList<int>, extra);
        // A recorder gets 8 channels, numbered 0 to 7, which puts channel 8 of the last row just
        // past the end.
        const long device = rec->addDevice(ip.constData(), devType == Tavu_DevType_IPC ? 1 : 8, devType);
        QVERIFY(device > 0);
        std::unique_ptr<tagTavu_EncodeConfigAll> cfg(new tagTavu_EncodeConfigAll);
        char* buffer = reinterpret_cast<char*>(cfg.get());
        const int size = int(sizeof *cfg);
        // The stored rate is prepared through the V2 calls, whose results come back directly. The
        // channel serves as an array index here, so rows with a stored rate need a channel of 0 or
        // more.
        if (storedMain) {
            QCOMPARE(Tavu_Client_GetDeviceConfig_V2(device, channel, Tavu_Cfg_Encode, buffer, size, -1), 1);
            cfg->stLocalEncode[channel].stMain[0].stVideo.nBitRate = storedMain;
            QCOMPARE(Tavu_Client_SetDeviceConfig_V2(device, channel, Tavu_Cfg_Encode, buffer, size), 1);
        }
        const int read = readRecord(device, channel, Tavu_Cfg_Encode, buffer, size);
        // When the read is refused, readRecord returns before it waits. This wait makes sure that
        // no rates arrive late in that case either.
        QVERIFY2(TavuTest_WaitIdle(SimSite::kIdleMs), "the library did not settle");
        QCOMPARE(read, main.isEmpty() ? -1000 : 1);
        QStringList order;
        QList<QList<int>> rates;
        for (const SimMessage& m : rec->all()) {
            if (m.type != Tavu_Msg_Config || m.sub != Tavu_CfgMsg_QualifiedRate)
                continue;
            QCOMPARE(m.id, device);
            QCOMPARE(m.a, channel);
            QCOMPARE(m.b, int(Tavu_Cfg_Encode));
            // The six rates travel as raw ints inside the message's text, so they are copied out
            // one by one below instead of being read through a cast pointer.
            QCOMPARE(m.text.size(), int(6 * sizeof(int)));
            QList<int> values;
            for (int i = 0; i < 6; ++i) {
                int v = 0;
                std::memcpy(&v, m.text.constData() + i * sizeof(int), sizeof v);
                values << v;
            }
            // In these messages n names the stream: 0 for the main one and 1 for the extra one.
            order << QString::number(m.n);
            rates << values;
        }
        if (main.isEmpty()) {
            QVERIFY(order.isEmpty());
            return;
        }
        QCOMPARE(order, QStringList({"0", "1"}));
        QCOMPARE(rates.at(0), main);
        QCOMPARE(rates.at(1), extra);
        // The record's answer came first.
        QCOMPARE(rec->all().first().sub, int(Tavu_CfgMsg_Get));

        // A failed read tells no rates.
        rec->clear();
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", Tavu_Result_Offline);
        Tavu_Client_GetDeviceConfig(device, channel, Tavu_Cfg_Encode, buffer, size, -1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCOMPARE(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_QualifiedRate), 0);
    }

    void wifiScanAnswersAsCommand22()
    {
        SIM_NEED_DEVICE(*rec, device);
        tagTavu_NetWifiDeviceAll all;
        std::memset(&all, 0, sizeof all);
        QCOMPARE(Tavu_Client_SearchWifiDevices(device, -1, reinterpret_cast<char*>(&all)), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_Config, Tavu_CfgMsg_Get), 1, 5000);
        SimMessage m = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get).first();
        // The scan reports itself as an ordinary read of command 22, so a handler for read answers
        // receives it without a case of its own.
        QCOMPARE(m.b, 22);
        QCOMPARE(int(m.dataValue), 4484);
        QCOMPARE(int(m.n), 1);
        // The struct was zeroed before the call, so a count above 0 comes from the scan; it also
        // means that the first entry, read next, is filled.
        QVERIFY(all.nDeviceNum > 0 && all.nDeviceNum <= 32);
        QVERIFY(qstrlen(all.stDevice[0].szSSID) > 0);
    }
};

// The include below brings in the code that Qt's moc generates. It is needed because the Q_OBJECT
// class is declared in this source file and not in a header.
KESTO_TEST(TestSimConfig)
#include "tst_simconfig.moc"
