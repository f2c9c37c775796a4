// The counts each device of the built-in site puts in the records it starts with: its own analogue
// and digital channels (a camera its one channel), alarm inputs and outputs, a live view and a
// playback right per channel, and which recorder offers a human detection sensitivity.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The counts of one record: first and second channel count and alarm outputs.
struct Counts {
    int first = -1;
    int second = -1;
    int outputs = -1;
};

QByteArray countsText(const Counts& c)
{
    return QByteArray::number(c.first) + '+' + QByteArray::number(c.second) + " out "
           + QByteArray::number(c.outputs);
}

QStringList namesWith(const char (*names)[32], int count, const QString& prefix)
{
    QStringList out;
    for (int i = 0; i < std::max(0, std::min(count, 200)); ++i) {
        const QString name = QString::fromUtf8(names[i], int(qstrnlen(names[i], 32)));
        if (name.startsWith(prefix))
            out << name;
    }
    return out;
}

QStringList numbered(const QString& prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

} // namespace

class TestSimDeviceCounts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;
    long m_device = 0;

    // The record of a command as the device answers it for channel 0, or null.
    template <typename Record>
    std::unique_ptr<Record> read(int command)
    {
        std::unique_ptr<Record> r(new Record);
        std::memset(r.get(), 0x5a, sizeof *r);
        if (Tavu_Client_GetDeviceConfig_V2(m_device, 0, command, reinterpret_cast<char*>(r.get()), int(sizeof *r), -1)
            <= 0)
            return nullptr;
        return r;
    }

    // The counts of the records with a header of video detection (47, 48, 49).
    template <typename Record>
    Counts detectCounts(int command)
    {
        auto r = read<Record>(command);
        return r ? Counts{r->nChannelNum, r->nExtraChannelNum, r->nAlarmOutNum} : Counts{};
    }

    // The counts of the records with the intelligent alarms' offer header (72, 73, 74, 76, 302, 344).
    template <typename Record>
    Counts offerCounts(int command)
    {
        auto r = read<Record>(command);
        return r ? Counts{r->nChannelCount1, r->nChannelCount2, r->nAlarmOutCount} : Counts{};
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

    // Every device of the site, added with one channel: what it lists is its own, not what the
    // caller said nor a channel more than it has.
    void ownCounts_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("alarmIn");
        QTest::addColumn<int>("alarmOut");
        QTest::addColumn<bool>("sensitivity"); // human detection with a sensitivity (ability byte 41)
        QTest::newRow("DVR") << QByteArray("192.168.1.10") << QByteArray() << int(Tavu_DevType_DVR) << 8 << 0 << 4
                             << 1 << false;
        QTest::newRow("HVR") << QByteArray("192.168.1.11") << QByteArray("admin") << int(Tavu_DevType_HVR) << 4 << 4
                             << 4 << 2 << false;
        QTest::newRow("NVR") << QByteArray("192.168.1.12") << QByteArray("Lobby#2024") << int(Tavu_DevType_NVR) << 0
                             << 8 << 2 << 1 << true;
        QTest::newRow("camera with an alarm input") << QByteArray("192.168.1.20") << QByteArray("admin")
                                                    << int(Tavu_DevType_IPC) << 1 << 0 << 1 << 1 << false;
        QTest::newRow("camera without alarms") << QByteArray("192.168.1.21") << QByteArray() << int(Tavu_DevType_IPC)
                                               << 1 << 0 << 0 << 0 << false;
        QTest::newRow("decoder") << QByteArray("192.168.1.30") << QByteArray() << int(Tavu_DevType_Decoder) << 0 << 4
                                 << 0 << 0 << false;
        QTest::newRow("AI box") << QByteArray("192.168.1.40") << QByteArray("admin") << int(Tavu_DevType_AIBox) << 0
                                << 8 << 2 << 2 << false;
    }
    void ownCounts()
    {
        QFETCH(QByteArray, ip);
        QFETCH(QByteArray, password);
        QFETCH(int, devType);
        QFETCH(int, analog);
        QFETCH(int, digital);
        QFETCH(int, alarmIn);
        QFETCH(int, alarmOut);
        QFETCH(bool, sensitivity);
        m_device = rec->addDevice(ip.constData(), 1, devType, "device", password.constData());
        QVERIFY(m_device > 0);
        const int channels = analog + digital;

        const QByteArray own = countsText({analog, digital, alarmOut});
        QCOMPARE(countsText(detectCounts<tagTavu_MotionDetectConfig>(Tavu_Cfg_MotionDetect)), own);
        QCOMPARE(countsText(detectCounts<tagTavu_BlindDetectConfig>(Tavu_Cfg_BlindDetect)), own);
        QCOMPARE(countsText(detectCounts<tagTavu_VideoLossConfig>(Tavu_Cfg_VideoLoss)), own);
        QCOMPARE(countsText(offerCounts<tagTavu_PlateDetectAlarmCfg>(Tavu_Cfg_PlateDetect)), own);
        QCOMPARE(countsText(offerCounts<tagTavu_BlurCheckAlarmCfg>(Tavu_Cfg_BlurDetect)), own);
        QCOMPARE(countsText(offerCounts<tagTavu_FaceDetectAlarmCfg>(Tavu_Cfg_FaceAlarm)), own);
        QCOMPARE(countsText(offerCounts<tagTavu_VideoAnalyseCfg>(Tavu_Cfg_VideoAnalyse)), own);
        QCOMPARE(countsText(offerCounts<tagTavu_DVRHumanDetectAll>(Tavu_Cfg_SmartAlert)), own);
        QCOMPARE(countsText(offerCounts<tagTavu_FaceMotionDetectCfg>(Tavu_Cfg_FaceDetect)), own);

        auto input = read<tagTavu_AlarmInConfig>(Tavu_Cfg_AlarmInput);
        QVERIFY(input);
        QCOMPARE(input->nAnalogChannelNum, analog);
        QCOMPARE(input->nDigitalChannelNum, digital);
        QCOMPARE(input->nLocalAlarmInNum, alarmIn);
        QCOMPARE(input->nAlarmOutNum, alarmOut);
        auto output = read<tagTavu_AlarmOutConfig>(Tavu_Cfg_AlarmOutput);
        QVERIFY(output);
        QCOMPARE(output->nOutputNum, alarmOut);

        // Per-channel parts: filled for each channel the device has, from the first to the last.
        auto analysis = read<tagTavu_VideoAnalyseCfg>(Tavu_Cfg_VideoAnalyse);
        QVERIFY(analysis);
        QCOMPARE(int(analysis->byPeaSupport[0]), 1);
        QCOMPARE(int(analysis->byPeaSupport[channels - 1]), 1);
        QCOMPARE(int(analysis->byPeaSupport[channels]), 0);
        auto parking = read<tagTavu_ParkingLotDetectCfg>(Tavu_Cfg_CarParking);
        QVERIFY(parking);
        QCOMPARE(int(parking->stChannel[channels - 1].stPgsDetect.nAreaNum), 3);
        QCOMPARE(int(parking->stChannel[channels].stPgsDetect.nAreaNum), 0);

        // Rights: a live view and a playback right for each channel, numbered from 1.
        std::unique_ptr<tagTavu_UserManageInfo> accounts(new tagTavu_UserManageInfo());
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_device, -1, Tavu_Cfg_UserManager, reinterpret_cast<char*>(accounts.get()),
                                               int(sizeof *accounts), -1)
                > 0);
        QCOMPARE(namesWith(accounts->szRightList, accounts->nRightNum, QStringLiteral("Monitor_")),
                 numbered(QStringLiteral("Monitor_"), channels));
        QCOMPARE(namesWith(accounts->szRightList, accounts->nRightNum, QStringLiteral("Replay_")),
                 numbered(QStringLiteral("Replay_"), channels));
        const tagTavu_UserAccountInfo& admin = accounts->userList[0];
        QCOMPARE(QByteArray(admin.szName), QByteArray("admin"));
        QCOMPARE(namesWith(admin.szRights, admin.nRightNum, QStringLiteral("Replay_")),
                 numbered(QStringLiteral("Replay_"), channels));

        // The recorder that offers the sensitivity starts every channel of it at a level the page
        // offers ("Middle").
        auto ability = read<tagTavu_DeviceAbility>(Tavu_Cfg_Ability);
        QVERIFY(ability);
        QCOMPARE(ability->byAbility[Tavu_Ability_HumanSensitivity] != 0, sensitivity);
        if (sensitivity) {
            QVERIFY(ability->byAbility[Tavu_Ability_HumanDetect] != 0);
            auto human = read<tagTavu_DVRHumanDetectAll>(Tavu_Cfg_SmartAlert);
            QVERIFY(human);
            QCOMPARE(human->stChannel[0].nSensitivity, 3);
            QCOMPARE(human->stChannel[channels - 1].nSensitivity, 3);
        }
    }

    // Records hold 64 channels: a device with more lists its analogue channels first and as many
    // digital ones as still fit; its rights go as far as the records' channels.
    void countsWithinTheRecords_data()
    {
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("listedDigital");
        QTest::newRow("64 analogue") << 64 << 0 << 0;
        QTest::newRow("64 digital") << 0 << 64 << 64;
        QTest::newRow("40 + 24") << 40 << 24 << 24;
        QTest::newRow("40 + 25") << 40 << 25 << 24;
        QTest::newRow("40 + 40") << 40 << 40 << 24;
    }
    void countsWithinTheRecords()
    {
        QFETCH(int, analog);
        QFETCH(int, digital);
        QFETCH(int, listedDigital);
        const QString path = rec->dir.filePath(QStringLiteral("site.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"devices": [{"name": "Big HVR", "ip": "192.168.1.50", "type": %1,
                                     "channels": %2, "extChannels": %3, "alarmOut": 1}]})")
                       .arg(int(Tavu_DevType_HVR))
                       .arg(analog)
                       .arg(digital)
                       .toUtf8());
        file.close();
        rec->stop();
        QVERIFY(rec->start(path));
        m_device = rec->addDevice("192.168.1.50", 1, Tavu_DevType_HVR);
        QVERIFY(m_device > 0);

        const QByteArray listed = countsText({analog, listedDigital, 1});
        QCOMPARE(countsText(detectCounts<tagTavu_MotionDetectConfig>(Tavu_Cfg_MotionDetect)), listed);
        QCOMPARE(countsText(offerCounts<tagTavu_DVRHumanDetectAll>(Tavu_Cfg_SmartAlert)), listed);
        QCOMPARE(countsText(offerCounts<tagTavu_VideoAnalyseCfg>(Tavu_Cfg_VideoAnalyse)), listed);
        QCOMPARE(countsText(offerCounts<tagTavu_FaceMotionDetectCfg>(Tavu_Cfg_FaceDetect)), listed);
        auto analysis = read<tagTavu_VideoAnalyseCfg>(Tavu_Cfg_VideoAnalyse);
        QVERIFY(analysis);
        QCOMPARE(int(analysis->byPeaSupport[63]), 1);
        auto parking = read<tagTavu_ParkingLotDetectCfg>(Tavu_Cfg_CarParking);
        QVERIFY(parking);
        QCOMPARE(int(parking->stChannel[63].stPgsDetect.nAreaNum), 3);
        std::unique_ptr<tagTavu_UserManageInfo> accounts(new tagTavu_UserManageInfo());
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_device, -1, Tavu_Cfg_UserManager, reinterpret_cast<char*>(accounts.get()),
                                               int(sizeof *accounts), -1)
                > 0);
        QCOMPARE(namesWith(accounts->szRightList, accounts->nRightNum, QStringLiteral("Replay_")),
                 numbered(QStringLiteral("Replay_"), 64));
        // The rights after the channels' are all there.
        QCOMPARE(namesWith(accounts->szRightList, accounts->nRightNum, QStringLiteral("SmartAnalysis")).size(), 1);
    }
};

KESTO_TEST(TestSimDeviceCounts)
#include "tst_simdevicecounts.moc"
