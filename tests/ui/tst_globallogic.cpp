#include "testregistry.h"
#include "clientsite.h"
#include "signallog.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cconfigsecrets.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaMethod>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <time.h>
#include <vector>

using namespace KestoTest;

namespace {

void setAlarmSwitches(bool on)
{
    CMainIni::EnableVideoLoss(on);
    CMainIni::EnableIOAlarm(on);
    CMainIni::EnableMotionDetect(on);
    CMainIni::EnableVAalarm(on);
    CMainIni::EnableBlindDetect(on);
    CMainIni::EnableDFalarm(on);
    CMainIni::EnableDEalarm(on);
    CMainIni::EnableHumanDetect(on);
    CMainIni::EnableFDalarm(on);
}

// Switches the alarm sound of one kind on and every other kind's off; -1: every sound off, -2: all on.
void setSoundSwitches(int kind)
{
    auto on = [kind](int k) { return kind == -2 || kind == k; };
    CMainIni::EnableSoundVL(on(0));
    CMainIni::EnableSoundIOAlarm(on(1));
    CMainIni::EnableSoundMD(on(2));
    CMainIni::EnableSoundVAalarm(on(3));
    CMainIni::EnableSoundBD(on(4));
    CMainIni::EnableSoundDF(on(5));
    CMainIni::EnableSoundDE(on(6));
    CMainIni::EnableSoundHumanDetect(on(8));
    CMainIni::EnableSoundFD(on(9));
}

// The bit-rate choices of the dispatch table as argText shows them.
QString rates()
{
    const QByteArray bytes("\x00\x01\x00\x00\x00\x02\x00\x00\x00\x04\x00\x00"
                           "\x00\x08\x00\x00\x00\x10\x00\x00\x00\x20\x00\x00", 24);
    return QString("\"%1\"").arg(QString::fromLatin1(bytes));
}

// The entries of the reconnection log: each starts with its "yyyyMMdd hh:mm:ss" stamp and runs to
// the next stamp, since the log writes no line ends.
QList<QByteArray> reconnectLogEntries(const QByteArray& log)
{
    static const QRegularExpression stamp("\\d{8} \\d{2}:\\d{2}:\\d{2}");
    QList<QByteArray> entries;
    const QString text = QString::fromLatin1(log);
    QRegularExpressionMatchIterator it = stamp.globalMatch(text);
    QList<int> starts;
    while (it.hasNext())
        starts << it.next().capturedStart();
    for (int i = 0; i < starts.size(); ++i)
        entries << log.mid(starts[i], (i + 1 < starts.size() ? starts[i + 1] : log.size()) - starts[i]);
    if (starts.value(0, -1) != 0 && !log.isEmpty())
        entries.prepend(log.left(starts.value(0, log.size()))); // text before the first stamp: a fault
    return entries;
}

QString argText(const QVariant& v)
{
    const int type = v.userType();
    if (type == qMetaTypeId<tagTavu_LogInfo>()) {
        const auto info = v.value<tagTavu_LogInfo>();
        return QString("log{%1,%2,%3,%4,%5}")
            .arg(info.nLogType)
            .arg(info.nSubLogType)
            .arg(info.lDeviceID)
            .arg(info.nChannel)
            .arg(info.nAlarmState);
    }
    if (type == qMetaTypeId<tagTavu_RecordInfo>()) {
        const auto info = v.value<tagTavu_RecordInfo>();
        return QString("rec{%1,%2,%3}").arg(info.lDeviceID).arg(info.nChannel).arg(info.nBeginTime);
    }
    if (type == qMetaTypeId<Tavu_DeviceInfo>())
        return QString("dev{%1}").arg(v.value<Tavu_DeviceInfo>().lDeviceID);
    if (type == QMetaType::QByteArray)
        return QString("\"%1\"").arg(QString::fromLatin1(v.toByteArray()));
    if (type == QMetaType::QString)
        return QString("\"%1\"").arg(v.toString());
    if (type == qMetaTypeId<char*>())
        return v.value<char*>() ? "ptr" : "null";
    if (type == qMetaTypeId<const char*>())
        return v.value<const char*>() ? "ptr" : "null";
    if (type == QMetaType::Bool)
        return v.toBool() ? "true" : "false";
    return v.toString();
}

} // namespace

class TestGlobalLogic : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CGlobalLogic* m_bridge = nullptr;
    QList<QPair<int, QString>> m_sounds;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_bridge = m_site.logic;
        CSeams::get().playSound = [this](int kind, const QString& path) { m_sounds << qMakePair(kind, path); };
    }

    void cleanupTestCase()
    {
        m_site.stop();
    }

    void dispatch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QVariant>("text"); // QByteArray: a text; int: a number in the text place
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<qulonglong>("n");
        QTest::addColumn<bool>("switches");
        QTest::addColumn<QStringList>("expected"); // in the order of emission

        const QVariant none;
        auto num = [](long v) { return QVariant(qlonglong(v)); };
        auto txt = [](const char* v) { return QVariant(QByteArray(v)); };

        QTest::newRow("device online") << 1 << 3 << 5000 << 0 << 5 << none << none << 0ull << true
                                       << QStringList{"updateDeviceStatus(5000,1)", "deviceConnected(5000)",
                                                      "updateDeviceDisconnectStatus(5000,1)"};
        QTest::newRow("device login failed") << 1 << 3 << 5000 << 0 << -3 << none << none << 0ull << true
                                             << QStringList{"updateDeviceStatus(5000,-3)", "deviceDisconected(5000)",
                                                            "updateDeviceDisconnectStatus(5000,-3)"};
        QTest::newRow("device offline") << 1 << 4 << 5000 << 0 << 0 << none << none << 0ull << true
                                        << QStringList{"updateDeviceStatus(5000,0)", "deviceDisconected(5000)",
                                                       "updateDeviceDisconnectStatus(5000,0)"};
        QTest::newRow("reboot answer") << 1 << 7 << 9 << 0 << 1 << none << none << 0ull << true
                                       << QStringList{"notifyRebootResult(9,1)", "toast(\"Reboot device success\")"};
        QTest::newRow("device log without record") << 1 << 10 << 9 << 0 << 1 << none << none << 0ull << true
                                                   << QStringList{};
        QTest::newRow("record search end without record")
            << 1 << 12 << 9 << 3 << -1 << none << none << 0ull << true
            << QStringList{"recordSearched(9,3,rec{0,0,0},-1)"};
        QTest::newRow("clear log answer") << 1 << 17 << 9 << 0 << -3 << none << none << 0ull << true
                                          << QStringList{"notifyClearLogResult(9,-3)", "toast(\"Clear device log error,Offline\")"};
        QTest::newRow("address changed") << 1 << 16 << 9 << 0 << 1 << none << none << 0ull << true
                                         << QStringList{"updateModifyDeviceIPResult(9,1)",
                                                        "updateModifyDeviceIPResultOnTableView(9,1)"};
        QTest::newRow("stream opened sub") << 2 << 0 << 9 << 1 << 1 << none << none << 0ull << true
                                           << QStringList{"updateRealPlayStatus(9,1,1)", "realPlayStarted(9,1,1)"};
        QTest::newRow("stream open failed") << 2 << 0 << 9 << 1 << 1 << none << none << 0x80000000ull << true
                                            << QStringList{"updateRealPlayStatus(9,1,-1)"};
        QTest::newRow("stream closed") << 2 << 1 << 9 << 1 << 0 << none << none << 0ull << true
                                       << QStringList{"updateRealPlayStatus(9,1,2)", "realPlayStoped(9,1)"};
        QTest::newRow("channel drop") << 2 << 4 << 9 << 2 << 0 << none << none << 0ull << true
                                      << QStringList{"deviceSubDisconnect(9,2)"};
        QTest::newRow("window shown key") << 3 << 0 << 7 << 2 << 5 << none << none << 0ull << true
                                          << QStringList{QString("showVideoRsp(5,%1)").arg(7 | (2 << 24)),
                                                         "showFishEyeEnable(5,7,2)"};
        QTest::newRow("window closed") << 3 << 1 << 7 << 2 << 5 << none << none << 0ull << true
                                       << QStringList{"closeVideoRsp(5)", "showFishEyeEnable(5,7,2)"};
        QTest::newRow("capture without path") << 3 << 2 << 7 << 0 << 0 << none << none << 0ull << true
                                              << QStringList{"toast(\"Capture Failed!\")"};
        QTest::newRow("capture") << 3 << 2 << 7 << 1 << 0 << txt("/p/a.jpg") << none << 0ull << true
                                 << QStringList{"capturePicture(7,1,0,\"/p/a.jpg\")"};
        QTest::newRow("capture for config") << 3 << 2 << 7 << 1 << -1 << txt("/p/a.jpg") << none << 0ull << true
                                            << QStringList{"capturePictureByDeviceConfig(7,1,-1,\"/p/a.jpg\")"};
        QTest::newRow("capture for plate") << 3 << 2 << 7 << 1 << -1 << txt("/p/a.jpg") << none << 1ull << true
                                           << QStringList{"capturePictureByPlateFunction(7,1,-1,\"/p/a.jpg\")"};
        QTest::newRow("record on") << 3 << 3 << 7 << 1 << 4 << txt("x") << none << 0ull << true
                                   << QStringList{"updateRecordStatus(7,1,4,true)"};
        QTest::newRow("record off") << 3 << 4 << 7 << 1 << 4 << none << none << 0ull << true
                                    << QStringList{"updateRecordStatus(7,1,4,true)"};
        QTest::newRow("resolution") << 3 << 7 << 12 << 704 << 576 << none << none << 0ull << true
                                    << QStringList{"resolutionChanged(12,704,576)"};
        QTest::newRow("download position copied")
            << 3 << 10 << 21 << 500 << 1 << txt("/d/file.h264") << txt("dev_file") << 77ull << true
            << QStringList{"updateDownloadFilesPos(21,500,1,\"/d/file.h264\",\"dev_file\",77)"};
        QTest::newRow("download by time: data first")
            << 3 << 11 << 21 << 1000 << 2 << txt("name") << txt("/d/t.h264") << 0ull << true
            << QStringList{"downloadByTimePosChanged(21,1000,2,\"/d/t.h264\",\"name\",0)"};
        QTest::newRow("download state copied") << 3 << 12 << 21 << 3 << 4 << txt("/d/f") << none << 0ull << true
                                               << QStringList{"updateDownloadFileState(21,3,\"/d/f\",4)"};
        QTest::newRow("speed") << 3 << 16 << 0 << 0 << 2 << none << none << 0ull << true
                               << QStringList{"playbackFastedSpeed(2)", "playbackSlowedSpeed(2)"};
        QTest::newRow("tour mode without tour") << 3 << 17 << 0 << 0 << 4 << none << none << 0ull << true
                                                << QStringList{};
        QTest::newRow("ptz result") << 3 << 18 << 7 << 0 << 17 << num(-1) << none << 0ull << true
                                    << QStringList{"updatePtzCtrResult(17,-1)", "toast(\"Add Point Success\")"};
        QTest::newRow("view removed without record") << 3 << 22 << 0 << 0 << 0 << none << none << 0ull << true
                                                     << QStringList{};
        QTest::newRow("picture copied") << 3 << 23 << 3 << 1 << 2 << txt("JPEGDATA") << num(9) << 8ull << true
                                        << QStringList{"showVideoPicture(3,\"JPEGDATA\",8,1,9,2)"};
        QTest::newRow("picture over the bound travels without its bytes")
            << 3 << 23 << 3 << 1 << 2 << QVariant(QByteArray((8 << 20) + 1, 'x')) << num(9) << qulonglong((8 << 20) + 1)
            << true << QStringList{"showVideoPicture(3,\"\",8388609,1,9,2)"};
        QTest::newRow("conversion failed") << 3 << 26 << 0 << 0 << 0 << none << none << 0ull << true
                                           << QStringList{"conversionEnded(false)", "emitConverSuccess()"};
        QTest::newRow("conversion with path") << 3 << 26 << 0 << 0 << 1 << txt("/x/a.h264") << none << 0ull << true
                                              << QStringList{"emitRemoveConverFile(\"/x/a.h264\")", "conversionEnded(true)",
                                                             "emitConverSuccess()"};
        QTest::newRow("proportion") << 3 << 27 << 0 << 1 << 6 << none << none << 0ull << true
                                    << QStringList{"changeVideoProportion(6,true)"};
        QTest::newRow("too many previews") << 3 << 28 << 0 << 0 << 3 << none << none << 0ull << true
                                           << QStringList{"exceedMaxChanelNum(3)",
                                                          "toast(\"The number of serial number previews reaches the maximum limit\")"};
        QTest::newRow("save 42 failed") << 4 << 1 << 3 << 0 << 42 << num(0) << none << 0ull << true
                                        << QStringList{"deviceConfigSaved(3,0,42,0)"};
        QTest::newRow("save 42 ok") << 4 << 1 << 3 << 0 << 42 << num(1) << none << 0ull << true
                                    << QStringList{"outputModeConfigChanged(3,0)", "deviceConfigSaved(3,0,42,1)"};
        QTest::newRow("save 63 ok") << 4 << 1 << 3 << 1 << 63 << num(1) << none << 0ull << true
                                    << QStringList{"outputModeConfigChanged(3,1)", "deviceConfigSaved(3,1,63,1)"};
        QTest::newRow("save 343") << 4 << 1 << 3 << -1 << 343 << num(1) << none << 0ull << true
                                  << QStringList{"devAlarmOutResult(1)", "toast(\"Manual alarm success\")"};
        QTest::newRow("save 361 json") << 4 << 1 << 3 << 0 << 361 << num(1) << txt("{\"Ret\":100}") << 11ull << true
                                       << QStringList{"deviceJsonConfigSaved(3,0,361,\"{\"Ret\":100}\",11,1)"};
        QTest::newRow("save other -100") << 4 << 1 << 3 << 0 << 10 << num(-100) << none << 0ull << true
                                         << QStringList{"deviceConfigSaved(3,0,10,-100)"};
        QTest::newRow("bit rate choices copied")
            << 4 << 3 << 3 << 0 << 1 << QVariant(QByteArray("\x00\x01\x00\x00\x00\x02\x00\x00\x00\x04\x00\x00"
                                                         "\x00\x08\x00\x00\x00\x10\x00\x00\x00\x20\x00\x00", 24))
            << none << 1024ull << true
            << QStringList{QString("deviceConfigGetEncodeBitRateValue(3,0,1,%1,1024)").arg(rates())};
        QTest::newRow("fish eye") << 4 << 6 << 3 << 1 << 2 << none << none << 1ull << true
                                  << QStringList{"updateFishEyeEnable(3,true,1,2)"};
        QTest::newRow("get light control") << 4 << 8 << 3 << 0 << 0 << none << none << 1ull << true
                                           << QStringList{"updateGetDeviceConfigByFunction_LPRLightControl(3,0,0,1)"};
        QTest::newRow("get by function 1 unknown") << 4 << 8 << 3 << 0 << 1 << none << none << 1ull << true
                                                   << QStringList{};
        QTest::newRow("get import export") << 4 << 8 << 3 << 0 << 7 << none << none << 1ull << true
                                           << QStringList{
                                                  "updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(3,0,7,1)"};
        QTest::newRow("set import export: none") << 4 << 9 << 3 << 0 << 7 << none << none << 1ull << true
                                                 << QStringList{};
        QTest::newRow("set open gate") << 4 << 9 << 3 << 0 << 11 << none << none << 1ull << true
                                       << QStringList{"updateSetDeviceConfigByFunction_LPROpenGateConfig(3,0,11,1)"};
        QTest::newRow("get open gate: none") << 4 << 8 << 3 << 0 << 11 << none << none << 1ull << true
                                             << QStringList{};
        QTest::newRow("upgrade") << 4 << 10 << 3 << 1 << 2 << num(50) << num(0) << 4ull << true
                                 << QStringList{"updateDeviceUpgradeProgress(3,4,1,2,50,0)"};
        QTest::newRow("batch upgrade") << 4 << 10 << 3 << 2 << 2 << num(50) << num(0) << 4ull << true
                                       << QStringList{"updateDeviceBatchUpgradeProgress(3,4,2,2,50,0)"};
        QTest::newRow("library text") << 7 << 1 << 0 << 0 << 0 << txt("Disk replaced") << none << 0ull << true
                                      << QStringList{"toast(\"Disk replaced\")"};
        QTest::newRow("library text, other kind") << 7 << 2 << 0 << 0 << 0 << txt("x") << none << 0ull << true
                                                  << QStringList{};
        QTest::newRow("type 5 ignored") << 5 << 0 << 3 << 0 << 0 << none << none << 0ull << true << QStringList{};
        QTest::newRow("motion alarm") << 8 << 2 << 3 << 1 << 1700000000 << num(0) << none << 0ull << true
                                      << QStringList{"alarmInfo(log{1,2,3,1,0})"};
        QTest::newRow("motion alarm switched off") << 8 << 2 << 3 << 1 << 1700000000 << num(0) << none << 0ull
                                                   << false << QStringList{};
        QTest::newRow("blur alarm dropped") << 8 << 7 << 3 << 1 << 1700000000 << num(0) << none << 0ull << true
                                            << QStringList{};
        QTest::newRow("kind 10 dropped") << 8 << 10 << 3 << 1 << 1700000000 << num(0) << none << 0ull << true
                                         << QStringList{};
        QTest::newRow("face alarm state") << 8 << 9 << 3 << 0 << 1700000000 << num(1) << none << 0ull << true
                                          << QStringList{"alarmInfo(log{1,9,3,0,1})"};
    }

    void dispatch()
    {
        QFETCH(int, type);
        QFETCH(int, sub);
        QFETCH(int, id);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QVariant, text);
        QFETCH(QVariant, data);
        QFETCH(qulonglong, n);
        QFETCH(bool, switches);
        QFETCH(QStringList, expected);

        setAlarmSwitches(switches);
        SignalLog log(m_bridge, QObject::staticMetaObject, argText);
        TavuTest_PostMessageMixed(type, sub, id, a, b, text, data, n);
        settle();
        QCOMPARE(log.takeInOrder(), expected);
        setAlarmSwitches(true);
    }

    // The record of an accepted alarm: its six date and time fields are b's seconds since 1970 in
    // local time (a zone 5 h 30 east of UTC here, so that local time is not UTC), its reserved
    // number -1; it names no user and carries no text.
    void alarmRecordFields()
    {
        const QByteArray zone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "XST-5:30");
        tzset();
        setAlarmSwitches(true);
        QSignalSpy alarms(m_bridge, &CGlobalLogic::alarmInfo);
        TavuTest_PostMessageMixed(8, 2, 3, 1, 1700000000, QVariant(qlonglong(0)), QVariant(), 0);
        settle();
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
        QCOMPARE(alarms.size(), 1);
        const auto info = alarms.at(0).at(0).value<tagTavu_LogInfo>();
        // 1700000000 is 2023-11-14 22:13:20 UTC.
        QCOMPARE(QList<int>({info.nYear, info.nMonth, info.nDay, info.nHour, info.nMinute, info.nSecond}),
                 QList<int>({2023, 11, 15, 3, 43, 20}));
        QCOMPARE(info.nReserved, -1);
        QCOMPARE(QByteArray(info.szUserName, int(sizeof info.szUserName)), QByteArray(int(sizeof info.szUserName), '\0'));
        QCOMPARE(QByteArray(info.szInfo, int(sizeof info.szInfo)), QByteArray(int(sizeof info.szInfo), '\0'));
    }

    // What the bridge does with one alarm. Every kind but motion detection is written to the client
    // log; an alarm that started (state not 1; for an external input, not 0) plays the sound of its
    // kind when that kind's sound is switched on, and no other kind's switch matters; blur checks and
    // kinds past face detection are never heard.
    void alarmReaction_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("switches"); // 1: only the kind's sound on, 0: every sound off, 2: all on
        QTest::addColumn<bool>("logged");
        QTest::addColumn<QString>("sound"); // the file played, empty for none
        QTest::newRow("motion: heard, not logged") << 2 << 0 << 1 << false << "motion.wav";
        QTest::newRow("motion, sound off") << 2 << 0 << 0 << false << "";
        QTest::newRow("video loss, sound off: logged, silent") << 0 << 0 << 0 << true << "";
        QTest::newRow("video loss started") << 0 << 0 << 1 << true << "lost.wav";
        QTest::newRow("video loss ended") << 0 << 1 << 1 << true << "";
        QTest::newRow("video loss state 2 counts as started") << 0 << 2 << 1 << true << "lost.wav";
        QTest::newRow("input state 0: logged, silent") << 1 << 0 << 1 << true << "";
        QTest::newRow("input state 1") << 1 << 1 << 1 << true << "outAlarm.wav";
        QTest::newRow("analysis") << 3 << 0 << 1 << true << "analyze.wav";
        QTest::newRow("blind") << 4 << 0 << 1 << true << "cover.wav";
        QTest::newRow("disk full") << 5 << 0 << 1 << true << "diskfull.wav";
        QTest::newRow("disk error") << 6 << 0 << 1 << true << "diskerror.wav";
        QTest::newRow("blur: logged, never heard") << 7 << 0 << 2 << true << "";
        QTest::newRow("human") << 8 << 0 << 1 << true << "humanDetect.wav";
        QTest::newRow("face") << 9 << 0 << 1 << true << "facedetect.wav";
        QTest::newRow("face ended") << 9 << 1 << 1 << true << "";
        QTest::newRow("kind 10: logged, never heard") << 10 << 0 << 2 << true << "";
    }

    void alarmReaction()
    {
        QFETCH(int, kind);
        QFETCH(int, state);
        QFETCH(int, switches);
        QFETCH(bool, logged);
        QFETCH(QString, sound);
        setSoundSwitches(switches == 2 ? -2 : switches == 1 ? kind : -1);
        // A device id of the row's own, so that the rows of earlier rows are not counted.
        const long device = 900000 + 100 * kind + state * 10 + switches;
        tagTavu_LogInfo info;
        std::memset(&info, 0, sizeof info);
        info.nLogType = 1;
        info.nSubLogType = kind;
        info.lDeviceID = device;
        info.nChannel = 2;
        info.nAlarmState = state;
        CRecordText::write(info.szUserName, QStringLiteral("device side"));
        m_sounds.clear();

        m_bridge->onAlarmInfo(info);

        QList<QPair<int, QString>> expected;
        if (!sound.isEmpty())
            expected << qMakePair(kind, CGlobalData::Instance()->GetSoundPath() + sound);
        QCOMPARE(m_sounds, expected);
        // The log writer takes entries in order: once a later marker is stored, the alarm is too.
        const QString marker = QStringLiteral("after alarm %1").arg(device);
        tagTavu_LogInfo mark;
        std::memset(&mark, 0, sizeof mark);
        CRecordText::write(mark.szInfo, marker);
        QCOMPARE(CSqlLogManager::Instance()->writeLog(mark), 1);
        QTRY_COMPARE_WITH_TIMEOUT(logRows(0, marker), 1, 5000);
        QCOMPARE(alarmLogRows(device, kind, state), logged ? 1 : 0);
        setSoundSwitches(-2);
    }

    // Alarms of one kind while its sound still plays give one sound; when it has finished, the next
    // alarm of the kind plays it again. Each kind has a sound of its own.
    void alarmSoundOncePerBurst()
    {
        setSoundSwitches(-2);
        QSet<int> playing;
        CSeams::get().soundPlaying = [&playing](int kind) { return playing.contains(kind); };
        CSeams::get().playSound = [this, &playing](int kind, const QString& path) {
            m_sounds << qMakePair(kind, path);
            playing.insert(kind);
        };
        m_sounds.clear();
        auto alarm = [this](int kind) {
            tagTavu_LogInfo info;
            std::memset(&info, 0, sizeof info);
            info.nLogType = 1;
            info.nSubLogType = kind;
            info.lDeviceID = 77;
            m_bridge->onAlarmInfo(info);
        };
        const QString folder = CGlobalData::Instance()->GetSoundPath();
        const QPair<int, QString> lost(0, folder + "lost.wav");
        const QPair<int, QString> motion(2, folder + "motion.wav");

        for (int kind : {0, 0, 2, 0, 2})
            alarm(kind);
        QCOMPARE(m_sounds, (QList<QPair<int, QString>>{lost, motion}));
        playing.remove(0); // the video-loss sound has played to its end
        alarm(2);
        alarm(0);
        alarm(0);
        QCOMPARE(m_sounds, (QList<QPair<int, QString>>{lost, motion, lost}));

        CSeams::restore(&CSeams::soundPlaying);
        CSeams::get().playSound = [this](int kind, const QString& path) { m_sounds << qMakePair(kind, path); };
    }

    // Signals from the library's thread reach receivers on the GUI thread, with data that stays
    // valid after the library has freed (and scribbled over) its own buffer.
    void signalsArriveOnGuiThreadWithOwnedData()
    {
        QThread* seen = nullptr;
        QByteArray file;
        auto conn = connect(m_bridge, &CGlobalLogic::updateDownloadFilesPos, this,
                            [&](long, int, int, QByteArray f, QByteArray, long) {
                                seen = QThread::currentThread();
                                file = f;
                            });
        TavuTest_PostMessage(3, 10, 4, 10, 1, "/downloads/a.h264", "remote", 0);
        QTRY_VERIFY_WITH_TIMEOUT(seen != nullptr, 5000);
        QCOMPARE(seen, QThread::currentThread());
        QCOMPARE(file, QByteArray("/downloads/a.h264"));
        disconnect(conn);
    }

    // The bridge's own result slots are connected directly (automatic type): a result signal
    // emitted on the GUI thread is answered before the emit returns, not on a later pass of the
    // event loop. Only the conversion clean-up waits (queued).
    void ownSlotsAnswerAtOnceOnGuiThread_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("too many previews") << 0 << "The number of serial number previews reaches the maximum limit";
        QTest::newRow("manual alarm output") << 1 << "Manual alarm success";
        QTest::newRow("preset added") << 2 << "Add Point Success";
        QTest::newRow("reboot") << 3 << "Reboot device success";
    }

    void ownSlotsAnswerAtOnceOnGuiThread()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        settle();
        QSignalSpy toasts(m_bridge, &CGlobalLogic::toast);
        switch (which) {
        case 0: emit m_bridge->exceedMaxChanelNum(3); break;
        case 1: emit m_bridge->devAlarmOutResult(1); break;
        case 2: emit m_bridge->updatePtzCtrResult(17, 0); break;
        default: emit m_bridge->notifyRebootResult(1, 1); break;
        }
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), text);
    }

    // A plate function's answer leaves on the GUI thread even to a receiver connected directly: plate
    // panels often go while their answer is on the way, and a queued signal from the library's thread
    // to a panel that goes meanwhile can leave its connection's slot object behind.
    void plateAnswersLeaveOnGuiThread_data()
    {
        QTest::addColumn<int>("sub");
        QTest::newRow("get") << int(Tavu_CfgMsg_GetByFunction);
        QTest::newRow("set") << int(Tavu_CfgMsg_SetByFunction);
    }

    void plateAnswersLeaveOnGuiThread()
    {
        QFETCH(int, sub);
        QThread* seen = nullptr;
        auto record = [&](long, int, int, int) { seen = QThread::currentThread(); };
        auto get = connect(m_bridge, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig, this,
                           record, Qt::DirectConnection);
        auto set = connect(m_bridge, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig, this,
                           record, Qt::DirectConnection);
        TavuTest_PostMessage(Tavu_Msg_Config, sub, 4, 0, 6, nullptr, nullptr, 1);
        QTRY_VERIFY_WITH_TIMEOUT(seen != nullptr, 5000);
        QCOMPARE(seen, QThread::currentThread());
        disconnect(get);
        disconnect(set);
    }

    // The user name that log entries carry is read on the library's thread while logins change it
    // on the GUI thread: every read sees one whole name.
    void loginNameAcrossThreads()
    {
        QVERIFY(m_bridge->CheckUserExist(const_cast<char*>("racer")) || m_bridge->addUser("racer", "racer1", 0xffff) > 0);
        std::atomic<bool> done{false};
        std::atomic<int> bad{0};
        std::thread reader([&] {
            while (!done.load()) {
                const QString name = m_bridge->loggedInUser();
                if (name != "admin" && name != "racer")
                    ++bad;
            }
        });
        for (int i = 0; i < 200; ++i) {
            const bool racer = i % 2 == 0;
            m_bridge->userLogin(racer ? "racer" : "admin", racer ? "racer1" : "admin", 0, nullptr);
        }
        done = true;
        reader.join();
        QCOMPARE(bad.load(), 0);
        QCOMPARE(m_bridge->loggedInUser(), QString("admin"));
        // A failed login keeps the name of the user still logged in.
        QVERIFY(m_bridge->userLogin("racer", "wrong", 0, nullptr) != 1);
        QCOMPARE(m_bridge->loggedInUser(), QString("admin"));
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        settle();
    }

    // Records of random bytes through every handler of the dispatch. The library's contracts hold
    // (a length in n never exceeds its buffer, n is never a dangling pointer); everything else is
    // random, and the sanitizers watch.
    void randomRecordsInEveryHandler()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        auto bytes = [&random](int size) {
            QByteArray out(size, Qt::Uninitialized);
            for (char& c : out)
                c = char(random.bounded(256));
            return out;
        };
        // A text or data place: null, or where the library passes a number there, a number, and
        // elsewhere a record of random bytes at least as long as any record the library passes.
        auto place = [&](bool number) -> QVariant {
            if (random.bounded(4) == 0)
                return QVariant();
            if (number)
                return QVariant(qlonglong(qint32(random.generate())));
            return QVariant(bytes(4096 + random.bounded(4096)));
        };
        // The places that carry numbers: (type, sub) -> text, data.
        auto numberInText = [](int type, int sub) {
            return (type == Tavu_Msg_PlayWnd && sub == Tavu_WndMsg_PtzResult) ||
                   (type == Tavu_Msg_Config && (sub == Tavu_CfgMsg_Set || sub == Tavu_CfgMsg_Upgrade)) ||
                   type == Tavu_Msg_Alarm;
        };
        auto numberInData = [](int type, int sub) {
            return (type == Tavu_Msg_PlayWnd &&
                    (sub == Tavu_WndMsg_PlaybackStopped || sub == Tavu_WndMsg_Picture)) ||
                   (type == Tavu_Msg_Config && (sub == Tavu_CfgMsg_Get || sub == Tavu_CfgMsg_Upgrade));
        };
        const int types[] = {Tavu_Msg_Device, Tavu_Msg_RealPlay, Tavu_Msg_PlayWnd, Tavu_Msg_Config, 5,
                             Tavu_Msg_Text, Tavu_Msg_Alarm, 99};
        setAlarmSwitches(true);
        int posted = 0;
        for (int type : types) {
            for (int sub = -1; sub <= 30; ++sub) {
                for (int i = 0; i < 6; ++i) {
                    // n is a length within the buffers, a value beyond every bound, or (for the
                    // plate picture, where it carries a text's address) nothing.
                    unsigned long n = random.bounded(2) ? random.bounded(4096)
                                                        : (1ul << 28) + random.generate64() % (~0ul - (1ul << 28));
                    if (type == Tavu_Msg_PlayWnd && sub == Tavu_WndMsg_PlatePicture)
                        n = 0;
                    const long id = random.bounded(3) ? long(random.bounded(1 << 24)) : long(qint32(random.generate()));
                    TavuTest_PostMessageMixed(type, sub, id, int(random.generate()), int(random.generate()),
                                              place(numberInText(type, sub)), place(numberInData(type, sub)), n);
                    ++posted;
                }
            }
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
            QCoreApplication::processEvents();
        }
        settle();
        QVERIFY(posted > 1500);
        // The bridge still answers.
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
    }

    // A tour's split changes reach the pages only while a page runs the tour; the page is looked at
    // on the GUI thread, so one that is destroyed meanwhile simply stops them.
    void tourModeFollowsTheTourPage()
    {
        QSignalSpy mode(m_bridge, &CGlobalLogic::tourChangeWindowMode);
        auto page = std::make_unique<QObject>();
        m_bridge->setTourWidget(page.get());
        TavuTest_PostMessage(Tavu_Msg_PlayWnd, Tavu_WndMsg_TourMode, 0, 0, 9, QByteArray(), QByteArray(), 0);
        settle();
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.takeFirst().first().toInt(), 9);

        for (int i = 0; i < 50; ++i)
            TavuTest_PostMessage(Tavu_Msg_PlayWnd, Tavu_WndMsg_TourMode, 0, 0, 4, QByteArray(), QByteArray(), 0);
        page.reset();
        settle();
        QVERIFY(!m_bridge->tourWidget());
        const int afterDestruction = mode.count();
        TavuTest_PostMessage(Tavu_Msg_PlayWnd, Tavu_WndMsg_TourMode, 0, 0, 4, QByteArray(), QByteArray(), 0);
        settle();
        QCOMPARE(mode.count(), afterDestruction);
    }

    // Connections by the registered record names work across threads.
    void recordNamesConnect()
    {
        QVERIFY(connect(m_bridge, SIGNAL(alarmInfo(Tavu_LogInfo)), this, SLOT(onAlarm(Tavu_LogInfo))));
        QVERIFY(connect(m_bridge, SIGNAL(recordSearched(long, long, Tavu_RecordInfo, int)), this,
                        SLOT(onRecord(long, long, Tavu_RecordInfo, int))));
        m_alarms = 0;
        m_records = 0;
        TavuTest_PostMessageMixed(8, 0, 3, 1, 1700000000, qlonglong(0), QVariant(), 0);
        TavuTest_PostMessage(1, 12, 3, 1, 1, QByteArray(sizeof(tagTavu_RecordInfo), '\0'), QByteArray(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_alarms, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_records, 1, 5000);
        disconnect(m_bridge, nullptr, this, nullptr);
    }

    void parseErrorTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Success";
        QTest::newRow("0") << 0 << "Unknow Error";
        QTest::newRow("-7") << -7 << "Invalid Password";
        QTest::newRow("-41") << -41 << "Function is not supported";
        QTest::newRow("-100") << -100 << "Success,Take effect affter reboot device";
        QTest::newRow("-9") << -9 << "Unknow Error";
        QTest::newRow("2") << 2 << "Unknow Error";
        // The ends of the table's runs and one past them.
        QTest::newRow("-8") << -8 << "User Not Exist";
        QTest::newRow("-11") << -11 << "Unknow Error";
        QTest::newRow("-12") << -12 << "Device Name Is Exist";
        QTest::newRow("-15") << -15 << "No power";
        QTest::newRow("-16") << -16 << "Unknow Error";
        QTest::newRow("-25") << -25 << "Function is not supported";
        QTest::newRow("-26") << -26 << "Unknow Error";
        QTest::newRow("-28") << -28 << "In BlackList";
        QTest::newRow("-29") << -29 << "Unknow Error";
        QTest::newRow("-40") << -40 << "Unknow Error";
        QTest::newRow("-101") << -101 << "Unknow Error";
        // The client's own result for a save kept back as stale, and the codes beside it.
        QTest::newRow("changed since read") << CConfigSecrets::kChangedSinceRead
                                            << "The config has been changed on the device since it was read";
        QTest::newRow("one above changed since read") << CConfigSecrets::kChangedSinceRead + 1 << "Unknow Error";
        QTest::newRow("one below changed since read") << CConfigSecrets::kChangedSinceRead - 1 << "Unknow Error";
    }

    void parseErrorTable()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(CGlobalLogic::parseError(code), text);
    }

    void upgradeErrorTable()
    {
        QCOMPARE(CGlobalLogic::getUpgradeError(-3), QString("Unkown error"));
        QCOMPARE(CGlobalLogic::getUpgradeError(0), QString("Unkown error"));
        QCOMPARE(CGlobalLogic::getUpgradeError(-11811), QString("Invalid wifi drive"));
        QCOMPARE(CGlobalLogic::getUpgradeError(1), QString("Success"));
    }

    void ipv6_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expanded"); // empty: invalid
        QTest::newRow("fe80::1") << QByteArray("fe80::1") << QByteArray("fe80") + QByteArray(27, '0') + "1";
        QTest::newRow("::1") << QByteArray("::1") << QByteArray(31, '0') + "1";
        QTest::newRow("1::") << QByteArray("1::") << QByteArray("0001") + QByteArray(28, '0');
        QTest::newRow("full") << QByteArray("2001:DB8:0:0:0:0:0:1") << QByteArray("20010db8000000000000000000000001");
        QTest::newRow("seven groups") << QByteArray("1:2:3:4:5:6:7") << QByteArray();
        QTest::newRow("::") << QByteArray("::") << QByteArray();
        QTest::newRow("single leading colon") << QByteArray(":1::2") << QByteArray();
        QTest::newRow(":: twice") << QByteArray("1::2::3") << QByteArray();
        QTest::newRow("long group") << QByteArray("12345::1") << QByteArray();
        QTest::newRow("nine groups") << QByteArray("1:2:3:4:5:6:7:8:9") << QByteArray();
        QTest::newRow("not hex") << QByteArray("fe80::g") << QByteArray();
    }

    void ipv6()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expanded);
        char out[33];
        std::memset(out, 'x', sizeof out);
        const int ok = CGlobalLogic::GetIPv6String(out, text.data());
        if (expanded.isEmpty()) {
            QCOMPARE(ok, 0);
            QCOMPARE(out[0], 'x');
        } else {
            QCOMPARE(ok, 1);
            QCOMPARE(QByteArray(out), expanded);
        }
    }

    void subnetPrefix()
    {
        char a[33], b[33];
        QVERIFY(CGlobalLogic::GetIPv6String(a, const_cast<char*>("2001:db8::1")));
        QVERIFY(CGlobalLogic::GetIPv6String(b, const_cast<char*>("2001:db9::1")));
        QCOMPARE(CGlobalLogic::GetMaxSubnetPrefix(a, b), 31);
        QCOMPARE(CGlobalLogic::GetMaxSubnetPrefix(a, a), 128);
        QCOMPARE(CGlobalLogic::GetMaxSubnetPrefix(const_cast<char*>("2"), const_cast<char*>("3")), 3);
    }

    // UTF-8 to GBK: as many output bytes as the input has, whole characters only; the output is
    // not terminated (the bytes after it stay as they were).
    void utf8ToGbk_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("gbk");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("plain") << QByteArray("cam 1") << QByteArray("cam 1");
        QTest::newRow("two characters") << QByteArray("\xe4\xb8\xad\xe6\x96\x87") << QByteArray("\xd6\xd0\xce\xc4");
        QTest::newRow("mixed") << QByteArray("a\xe4\xb8\xad" "1") << QByteArray("a\xd6\xd0" "1");
    }

    void utf8ToGbk()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, gbk);
        char out[16];
        std::memset(out, 'x', sizeof out);
        CGlobalLogic::Change_Utf8_gbk(utf8.data(), out);
        QCOMPARE(QByteArray(out, gbk.size()), gbk);
        QCOMPARE(out[gbk.size()], 'x');
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty 0") << "" << 0 << true;
        QTest::newRow("empty 1") << "" << 1 << false;
        QTest::newRow("empty 2") << "" << 2 << false;
        QTest::newRow("empty 3") << "" << 3 << false;
        QTest::newRow("space") << "abc 1" << 0 << false;
        QTest::newRow("Ab1! 0") << "Ab1!" << 0 << true;
        QTest::newRow("Ab1! 1") << "Ab1!" << 1 << true;
        QTest::newRow("Ab1! 2") << "Ab1!" << 2 << true;
        QTest::newRow("Ab1! 3") << "Ab1!" << 3 << true;
        QTest::newRow("kind 4") << "Ab1!" << 4 << false;
        QTest::newRow("kind -1") << "Ab1!" << -1 << false;
        QTest::newRow("accent") << QString::fromUtf8("caf\xc3\xa9") << 0 << false;
    }

    void nameRules()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(bool, ok);
        QCOMPARE(m_bridge->isNameMeetRules(text, kind), ok);
    }

    void screenSplit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("wnd");
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("alone");
        QTest::newRow("9") << 9 << -1 << 9 << 0;
        QTest::newRow("10") << 10 << -1 << 16 << 0;
        QTest::newRow("37") << 37 << -1 << 64 << 0;
        QTest::newRow("5") << 5 << -1 << 8 << 0;
        QTest::newRow("8") << 8 << -1 << 8 << 0;
        QTest::newRow("0") << 0 << -1 << 1 << 0;
        QTest::newRow("26") << 26 << -1 << 36 << 0;
        QTest::newRow("1") << 1 << -1 << 1 << 0;
        QTest::newRow("2") << 2 << -1 << 4 << 0;
        QTest::newRow("4") << 4 << -1 << 4 << 0;
        QTest::newRow("16") << 16 << -1 << 16 << 0;
        QTest::newRow("17") << 17 << -1 << 25 << 0;
        QTest::newRow("25") << 25 << -1 << 25 << 0;
        QTest::newRow("36") << 36 << -1 << 36 << 0;
        QTest::newRow("window 3") << 16 << 3 << 1 << 3;
        QTest::newRow("window 0") << 64 << 0 << 1 << 0;
    }

    void screenSplit()
    {
        QFETCH(int, count);
        QFETCH(int, wnd);
        QFETCH(int, split);
        QFETCH(int, alone);
        tagTavu_SplitControl control;
        std::memset(&control, 0x7f, sizeof control);
        TavuTest_RecordCalls(true);
        m_bridge->setDevScreenDiv(1, count, &control, wnd);
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(control.nSplit, split);
        QCOMPARE(control.nWnd, alone);
        for (char byte : control.reserved8)
            QCOMPARE(byte, '\0');
        // Function 13 on channel 0 with the values 0 and 16 and an empty text.
        QCOMPARE(calls.filter("Tavu_Client_SetDeviceConfigByFunction"),
                 QStringList{"Tavu_Client_SetDeviceConfigByFunction(1, 0, 13, ptr, 0, 16, buf)"});
    }

    void screenSplitWithoutRecord()
    {
        TavuTest_RecordCalls(true);
        QCOMPARE(m_bridge->setDevScreenDiv(1, 4, nullptr, -1), -1);
        QVERIFY(TavuTest_TakeCalls().filter("SetDeviceConfigByFunction").isEmpty());
        TavuTest_RecordCalls(false);
    }

    // The tour walks: a project list of one group, names within a group and case-sensitive, a
    // refused group announced nowhere.
    void tourWalks()
    {
        auto addGroup = [this](const QString& name) {
            Tavu_TourGroupInfo info;
            std::memset(&info, 0, sizeof info);
            CRecordText::write(info.szGroupName, name);
            return m_bridge->appendTourGroup(&info) > 0 ? info.nGroupID : -1;
        };
        auto addProject = [this](int group, const QString& name) {
            std::unique_ptr<tagTavu_ProjectInfo> record(new tagTavu_ProjectInfo);
            std::memset(record.get(), 0, sizeof *record);
            record->nGroupID = group;
            CRecordText::write(record->szProjectName, name);
            record->nStayTime = 20;
            record->nWndNum = 4;
            return m_bridge->appendTourProject(record.get());
        };
        const int first = addGroup("Walk A");
        const int second = addGroup("Walk B");
        QVERIFY(first > 0 && second > 0 && first != second);
        QVERIFY(addProject(first, "Gate") > 0);
        QVERIFY(addProject(second, "Hall") > 0);
        QVERIFY(addProject(first, "Yard") > 0);
        QVERIFY(addProject(second, "Roof") > 0);

        QSignalSpy projects(m_bridge, &CGlobalLogic::projectAdded);
        QCOMPARE(m_bridge->getTourProjectList(second), 1);
        QStringList names;
        for (const QList<QVariant>& args : projects) {
            const auto info = args.at(0).value<tagTavu_ProjectInfo>();
            QCOMPARE(info.nGroupID, second);
            names << CRecordText::read(info.szProjectName);
        }
        QCOMPARE(names, (QStringList{"Hall", "Roof"}));

        QVERIFY(m_bridge->isExistTourProjectName("Yard", first));
        QVERIFY(!m_bridge->isExistTourProjectName("Yard", second));
        QVERIFY(!m_bridge->isExistTourProjectName("yard", first));
        QVERIFY(m_bridge->isExistTourGroupName("Walk B"));
        QVERIFY(!m_bridge->isExistTourGroupName("walk b"));

        QSignalSpy groups(m_bridge, &CGlobalLogic::tourGroupAdd);
        Tavu_TourGroupInfo refused;
        std::memset(&refused, 0, sizeof refused);
        CRecordText::write(refused.szGroupName, "Walk C");
        TavuTest_FixNextResult("Tavu_Client_AppendTourGroup", Tavu_Result_Unknown);
        QCOMPARE(m_bridge->appendTourGroup(&refused), int(Tavu_Result_Unknown));
        QCOMPARE(groups.count(), 0);
        QVERIFY(!m_bridge->isExistTourGroupName("Walk C"));

        // A removal the library answers with 0 is no removal: nothing is announced.
        QSignalSpy groupsGone(m_bridge, &CGlobalLogic::tourGroupRemoved);
        QSignalSpy projectsGone(m_bridge, &CGlobalLogic::projectRemoved);
        TavuTest_FixNextResult("Tavu_Client_RemoveTourGroup", 0);
        QCOMPARE(m_bridge->removeTourGroup(first), 0);
        TavuTest_FixNextResult("Tavu_Client_RemoveTourProject", 0);
        QCOMPARE(m_bridge->removeTourProject(1), 0);
        QCOMPARE(groupsGone.count() + projectsGone.count(), 0);

        QVERIFY(m_bridge->removeTourGroup(first) > 0);
        QVERIFY(m_bridge->removeTourGroup(second) > 0);
        QCOMPARE(groupsGone.count(), 2);
        QCOMPARE(groupsGone.at(0).at(0).toInt(), first);
    }

    // Device results of the library: a failure code is a failure. A login or logout is done only on
    // a positive result (the library's "not 0" takes its failure codes for success), and a removal
    // answered 0 ("Unknow Error") leaves the device listed.
    void deviceCommandResults_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("code"); // 1: the library's own answer
        QTest::addColumn<bool>("done");
        QTest::newRow("login") << "login" << 1 << true;
        QTest::newRow("login 0") << "login" << 0 << false;
        QTest::newRow("login offline") << "login" << int(Tavu_Result_Offline) << false;
        QTest::newRow("logout 0") << "logout" << 0 << false;
        QTest::newRow("logout timeout") << "logout" << int(Tavu_Result_Timeout) << false;
        QTest::newRow("remove") << "remove" << 1 << true;
        QTest::newRow("remove 0") << "remove" << 0 << false;
        QTest::newRow("remove offline") << "remove" << int(Tavu_Result_Offline) << false;
    }

    void deviceCommandResults()
    {
        QFETCH(QString, call);
        QFETCH(int, code);
        QFETCH(bool, done);
        const long device = m_site.addDevice("192.168.1.12", "results", 2);
        QVERIFY(device > 0);
        settle();
        QSignalSpy removed(m_bridge, &CGlobalLogic::deviceRemoved);
        const char* function = call == "remove" ? "Tavu_Client_RemoveDevice" : "Tavu_Client_DeviceLoginOrLogout";
        if (code != 1)
            TavuTest_FixNextResult(function, code);
        if (call == "login") {
            QCOMPARE(m_bridge->loginDevice(device), done);
        } else if (call == "logout") {
            QCOMPARE(m_bridge->logoutDevice(device), done);
        } else {
            const int result = m_bridge->removeDevice(device);
            QCOMPARE(result > 0, done);
            QCOMPARE(removed.count(), done ? 1 : 0);
        }
        Tavu_DeviceInfo info;
        if (!done || call != "remove") {
            QVERIFY(m_bridge->getDeviceInfo(device, &info) > 0);
            QVERIFY(m_bridge->removeDevice(device) > 0);
        }
        QVERIFY(m_bridge->getDeviceInfo(device, &info) <= 0);
        settle();
    }

    void addDeviceCallByLoginType_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("call"); // the library call with its arguments
        const QString byAddress = "Tavu_Client_AddDeviceByIP(\"10.9.7.1\", 34580, \"admin\", 0, \"Loft\", 0, 3, 1, 2)";
        const QString bySerial = "(\"LOFT7_000000000000\", \"admin\", 0, \"Loft\", 0)";
        QTest::newRow("-1, backup import") << -1 << byAddress;
        QTest::newRow("0, address") << 0 << byAddress;
        QTest::newRow("1") << 1 << "Tavu_Client_AddDeviceByID" + bySerial;
        QTest::newRow("2, cloud ID") << 2 << "Tavu_Client_AddDeviceByID" + bySerial;
        QTest::newRow("3") << 3 << "Tavu_Client_AddDeviceByID" + bySerial;
        QTest::newRow("4, serial number") << 4 << "Tavu_Client_AddDeviceByUUID" + bySerial;
        QTest::newRow("5") << 5 << byAddress;
        QTest::newRow("6") << 6 << "Tavu_Client_AddDeviceByID" + bySerial;
        QTest::newRow("7") << 7 << "Tavu_Client_AddDeviceByID" + bySerial;
    }

    // The login type picks the library call that adds the device, and only the call by address
    // takes the channel count, device type and mode; the device added is announced with its id.
    void addDeviceCallByLoginType()
    {
        QFETCH(int, loginType);
        QFETCH(QString, call);
        QSignalSpy added(m_bridge, &CGlobalLogic::deviceAdded);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        const long device = m_bridge->addDevice(0, loginType, "10.9.7.1", 34580, "LOFT7_000000000000", "admin",
                                                "loft#1", "Loft", 0, 3, 1, 2);
        const QStringList calls = TavuTest_TakeCalls().filter(QRegularExpression("^Tavu_Client_AddDevice"));
        TavuTest_RecordCalls(false);
        // The next row adds it again.
        const bool removed = device > 0 && m_bridge->removeDevice(device) > 0;
        settle();
        QCOMPARE(calls, QStringList{call});
        QVERIFY(device > 0);
        QVERIFY(removed);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).value<Tavu_DeviceInfo>().lDeviceID, device);
    }

    // Removing a group removes each of its devices, then announces the group; the devices are
    // announced even when the library lets them go with the group. A refused removal announces nothing.
    void removeGroupAnnouncesDevicesFirst_data()
    {
        QTest::addColumn<int>("code"); // 1: the library's own answer
        QTest::newRow("removed") << 1;
        QTest::newRow("refused") << int(Tavu_Result_GroupNotExist);
    }

    void removeGroupAnnouncesDevicesFirst()
    {
        QFETCH(int, code);
        const long group = m_bridge->addGroup(QString("Shed %1").arg(code));
        QVERIFY(group > 0);
        const long first = m_bridge->addDevice(group, 0, "10.9.9.1", 34567, QString(), "admin", QString(), "Shed A", 0,
                                               1, 2, 2);
        const long second = m_bridge->addDevice(group, 0, "10.9.9.2", 34567, QString(), "admin", QString(), "Shed B",
                                                0, 1, 2, 2);
        QVERIFY(first > 0 && second > 0);
        settle();
        QStringList events;
        QMetaObject::Connection removed = connect(m_bridge, &CGlobalLogic::deviceRemoved, this,
                                                  [&events](Tavu_DeviceInfo info) {
                                                      events << QString("device %1").arg(info.lDeviceID);
                                                  });
        QMetaObject::Connection gone = connect(m_bridge, &CGlobalLogic::groupRemoved, this,
                                               [&events](long id) { events << QString("group %1").arg(id); });
        if (code != 1)
            TavuTest_FixNextResult("Tavu_Client_RemoveGroup", code);
        const int result = m_bridge->removeGroup(group);
        disconnect(removed);
        disconnect(gone);
        if (code != 1) {
            QCOMPARE(result, code);
            QCOMPARE(events, QStringList{});
            QVERIFY(m_bridge->removeGroup(group) > 0);
        } else {
            QVERIFY(result > 0);
            QCOMPARE(events, (QStringList{QString("device %1").arg(first), QString("device %1").arg(second),
                                          QString("group %1").arg(group)}));
        }
        Tavu_DeviceInfo info;
        for (long id : {first, second})
            if (m_bridge->getDeviceInfo(id, &info) > 0)
                QVERIFY(m_bridge->removeDevice(id) > 0);
        settle();
    }

    void nullRecordsRefused()
    {
        QCOMPARE(m_bridge->getDeviceInfo(1, nullptr), -1);
        int count = 4;
        QCOMPARE(m_bridge->getGroupList(nullptr, &count), -1);
        Tavu_DeviceGroupInfo groups[4];
        QCOMPARE(m_bridge->getGroupList(groups, nullptr), -1);
        QCOMPARE(m_bridge->setVideoColorByWnd(0, nullptr), -1);
        QCOMPARE(m_bridge->getDeviceInfoByIP("1.2.3.4", nullptr), -1);
        QCOMPARE(m_bridge->getLanDeviceInfo("x", nullptr), -1);
        // Configuration and recording calls never hand the library a missing record: it would
        // write through it on its own thread.
        TavuTest_RecordCalls(true);
        char record[16] = {};
        QCOMPARE(m_bridge->getDeviceConfig(1, 0, 1, nullptr, 16, 0), int(Tavu_Result_InvalidParam));
        QCOMPARE(m_bridge->getDeviceConfig(1, 0, 1, record, 0, 0), int(Tavu_Result_InvalidParam));
        QCOMPARE(m_bridge->saveDeviceConfig(1, 0, 1, nullptr, 16), int(Tavu_Result_InvalidParam));
        QCOMPARE(m_bridge->getDeviceConfig_By_Sync(1, 0, 1, nullptr, 16, 0), int(Tavu_Result_InvalidParam));
        QCOMPARE(m_bridge->saveDeviceConfig_By_Sync(1, 0, 1, record, -1), int(Tavu_Result_InvalidParam));
        QCOMPARE(m_bridge->getRecordSetting(nullptr), -1);
        QCOMPARE(m_bridge->startDownloadRecordFile(nullptr), -1);
        QCOMPARE(m_bridge->downloadRecordByTime(nullptr), -1);
        QCOMPARE(m_bridge->setDeviceAlarmSettingConfig(1, 0, nullptr), -1);
        QCOMPARE(m_bridge->getViewProjectInfo(1, nullptr), -1);
        int devices = 4;
        QCOMPARE(m_bridge->GetLocalDeviceList(0, nullptr, &devices), -1);
        QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        calls = calls.filter(QRegularExpression("^(?!Tavu_Client_GetUserPower)")); // the rights checks
        QVERIFY2(calls.isEmpty(), qPrintable(calls.join("; ")));
    }

    // The capture slot of an alarm: a started alarm whose kind's entry asks for pictures takes that
    // many of the channel, 100 ms apart; an ended alarm, a kind without an entry or an entry
    // without pictures takes none. A count beyond reason is held at 100.
    void alarmCapture_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("catchPic");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pictures");
        QTest::newRow("motion started") << 2 << 0 << true << 3 << 3;
        QTest::newRow("motion ended") << 2 << 1 << true << 3 << 0;
        QTest::newRow("input started (state 1)") << 1 << 1 << true << 2 << 2;
        QTest::newRow("input ended (state 0)") << 1 << 0 << true << 2 << 0;
        QTest::newRow("first entry") << 0 << 0 << true << 1 << 1;
        QTest::newRow("last entry") << 10 << 0 << true << 2 << 2;
        QTest::newRow("one past the last entry") << 11 << 0 << true << 2 << 0;
        QTest::newRow("pictures off") << 2 << 0 << false << 3 << 0;
        QTest::newRow("count past reason") << 2 << 0 << true << 1000000 << 100;
    }

    void alarmCapture()
    {
        QFETCH(int, kind);
        QFETCH(int, state);
        QFETCH(bool, catchPic);
        QFETCH(int, count);
        QFETCH(int, pictures);
        // The library keeps linkage per device id; no device needs to be connected for it.
        const long device = 4242;
        AlarmSettings settings;
        for (AlarmSettingItem& item : settings.stItem) {
            item.bCatchPic = catchPic ? 1 : 0;
            item.nCatchPicNum = count;
        }
        QVERIFY(m_bridge->setDeviceAlarmSettingConfig(device, 0, &settings) > 0);
        tagTavu_LogInfo info;
        std::memset(&info, 0, sizeof info);
        info.nLogType = 1;
        info.nSubLogType = kind;
        info.lDeviceID = device;
        info.nChannel = 0;
        info.nAlarmState = state;
        TavuTest_RecordCalls(true);
        QElapsedTimer clock;
        clock.start();
        m_bridge->onAlarmCapture(info);
        QStringList taken;
        QList<qint64> at;
        const auto takePictures = [&taken, &at, &clock] {
            const QStringList calls = TavuTest_TakeCalls().filter("Tavu_Client_CaptureByChannel(");
            for (int i = 0; i < calls.size(); ++i)
                at << clock.elapsed();
            taken << calls;
        };
        // Until every picture came, and 300 ms more for any extra one. Picture k is taken no earlier
        // than 100 k ms after the alarm; each is seen a little later.
        const bool came = QTest::qWaitFor(
            [&] {
                takePictures();
                return taken.size() >= pictures;
            },
            kWaitMs);
        QVERIFY2(came, qPrintable(QString("did not come: picture %1 of %2 (waited %3 s)")
                                      .arg(taken.size() + 1)
                                      .arg(pictures)
                                      .arg(kWaitMs / 1000)));
        QTest::qWait(300);
        takePictures();
        TavuTest_RecordCalls(false);
        QCOMPARE(taken.size(), pictures);
        for (const QString& call : taken)
            QVERIFY2(call.startsWith(QString("Tavu_Client_CaptureByChannel(%1, 0, 0, ").arg(device)), qPrintable(call));
        for (int k = 1; k < qMin(int(at.size()), 10); ++k)
            QVERIFY2(at[k] >= 100 * k, qPrintable(QString("picture %1 at %2 ms").arg(k).arg(at[k])));
        AlarmSettings none;
        QVERIFY(m_bridge->setDeviceAlarmSettingConfig(device, 0, &none) > 0);
    }

    void localSearchSignals_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing found") << false;
        // A search refused for want of the playback right ends like one that found nothing, so the
        // page does not wait for an end that never comes.
        QTest::newRow("refused") << true;
    }

    void localSearchSignals()
    {
        QFETCH(bool, refused);
        if (refused) {
            const unsigned rights = 0x3ffu & ~(1u << Tavu_Right_Playback);
            QVERIFY(m_bridge->addUser("searcher", "secret1", int(rights)) > 0);
            QCOMPARE(m_bridge->userLogin("searcher", "secret1", 0, nullptr), 1);
            settle();
        }
        SignalLog log(m_bridge, QObject::staticMetaObject, argText);
        const QDateTime from = QDateTime::fromSecsSinceEpoch(1700000000);
        const int searched = m_bridge->queryLocalRecordByChannel(424242, 0, from, from.addSecs(3600), 0);
        QCOMPARE(log.take(), QStringList{"recordSearched(424242,0,rec{0,0,0},-1)"});
        QVERIFY(searched <= 0);
        if (refused) {
            QCOMPARE(searched, int(Tavu_Result_NoPower));
            QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
            settle();
        }
    }

    // A failure code of the library is a failed removal: the Part's "true for any code but 0"
    // would report a refused removal as done.
    void removeUserResult_data()
    {
        QTest::addColumn<int>("code"); // 1: the library's own removal
        QTest::addColumn<bool>("removed");
        QTest::newRow("removed") << 1 << true;
        QTest::newRow("unknown error") << 0 << false;
        QTest::newRow("no such user") << int(Tavu_Result_UserNotExist) << false;
        QTest::newRow("no power") << int(Tavu_Result_NoPower) << false;
    }

    void removeUserResult()
    {
        QFETCH(int, code);
        QFETCH(bool, removed);
        QVERIFY(m_bridge->addUser("leaver", "secret1", 1) > 0);
        if (code != 1)
            TavuTest_FixNextResult("Tavu_Client_RemoveUser", code);
        QCOMPARE(m_bridge->removeUser("leaver"), removed);
        if (!removed)
            QVERIFY(m_bridge->removeUser("leaver"));
    }

    // A save is no proof that the device is connected: the bridge emits no deviceConnected before
    // sending, which would show an offline device as online until its next status message.
    void saveLeavesTheDeviceState()
    {
        QSignalSpy connected(m_bridge, &CGlobalLogic::deviceConnected);
        char record[64] = {};
        m_bridge->saveDeviceConfig(987654, 0, 1, record, int(sizeof record));
        settle();
        QCOMPARE(connected.count(), 0);
    }

    // A failed talk clears the device's talking state and says why: -4 "Not Support Talk", any
    // other code "Open Talk Failed"; a device missing from the device map changes and shows nothing.
    void talkFailure_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("not supported") << true << -4 << QStringList{"Not Support Talk"};
        QTest::newRow("one past not supported") << true << -5 << QStringList{"Open Talk Failed"};
        QTest::newRow("offline") << true << -3 << QStringList{"Open Talk Failed"};
        QTest::newRow("unknown device") << false << -4 << QStringList{};
    }

    void talkFailure()
    {
        QFETCH(bool, known);
        QFETCH(int, result);
        QFETCH(QStringList, toasts);
        const long device = dvr();
        QVERIFY(device > 0);
        CGlobalData* data = CGlobalData::Instance();
        // This site runs without the device models, which fill the device map as devices come in.
        if (!data->GetDevice(device)) {
            auto* added = new DEVICE_INFO;
            added->lDeviceID = device;
            data->AddDevice(added);
        }
        DEVICE_INFO* entry = data->GetDevice(device);
        QVERIFY(entry);
        entry->bTalking = true;
        data->SetTalkingDeviceID(int(device));
        data->SetTalkingDeviceChn(2);
        QStringList shown;
        QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::toast, this, [&shown](const QString& text) { shown << text; });
        emit m_bridge->openTalkFail(known ? device : 987654, 2, result);
        settle();
        disconnect(c);
        QCOMPARE(shown, toasts);
        entry = data->GetDevice(device);
        QVERIFY(entry);
        QCOMPARE(entry->bTalking, !known);
        QCOMPARE(data->GetTalkingDeviceID(), known ? -1 : int(device));
        QCOMPARE(data->GetTalkingDeviceChn(), known ? -1 : 2);
        data->RemoveDevice(device);
        data->SetTalkingDeviceID(-1);
        data->SetTalkingDeviceChn(-1);
    }

    // Streams that drop with their device leave the playing list for the reconnect list, one
    // reconnection-log line each; when the device is back both play again in their windows.
    void dropThenReconnect()
    {
        const long device = dvr();
        QVERIFY(device > 0);
        QVERIFY(m_bridge->startRealPlay(device, 1, 9, 1) > 0);
        QVERIFY(m_bridge->startRealPlay(device, 2, 10, 0) > 0);
        QCOMPARE(playingWindows(device), (QStringList{"9:1", "10:2"}));
        const QString path = CAppFolder::path() + "/ErrorLog/cgloballog.txt";
        QFile::remove(path);

        m_bridge->onCloseVideoByDeviceDisConnect(device, 1, 9, 1);
        m_bridge->onCloseVideoByDeviceDisConnect(device, 2, 10, 0);

        QCOMPARE(playingWindows(device), QStringList());
        CGlobalData* data = CGlobalData::Instance();
        for (const QList<int>& waiting : {QList<int>{1, 9, 1}, QList<int>{2, 10, 0}}) {
            int window = -1;
            int stream = -1;
            QVERIFY(data->IsRealPlayReconnectItem(device, waiting[0], window, stream));
            QCOMPARE(window, waiting[1]);
            QCOMPARE(stream, waiting[2]);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray log = file.readAll();
        file.close();
        QVERIFY(!log.contains('\n')); // entries follow one another on one line
        const QList<QByteArray> lines = reconnectLogEntries(log);
        QCOMPARE(lines.size(), 2);
        const QByteArray id = QByteArray::number(qlonglong(device));
        QCOMPARE(lines[0].mid(17), "AddRealPlayReconnectItem  id " + id + " nchannel 1 nWndNo 9");
        QCOMPARE(lines[1].mid(17), "AddRealPlayReconnectItem  id " + id + " nchannel 2 nWndNo 10");

        m_bridge->onDeviceConnected(device);
        QCOMPARE(playingWindows(device), (QStringList{"9:1", "10:2"}));
        int window = -1;
        int stream = -1;
        QVERIFY(!data->IsRealPlayReconnectItem(device, 1, window, stream));
        m_bridge->stopDevice(device);
    }


    // A reboot closes the windows that play the device and queues each to reopen in its window with
    // its stream once the device is back; another device's window plays on. The device is then
    // reported offline, and the reboot is asked of the library in any case.
    void rebootClosesAndQueuesWindows()
    {
        const long device = dvr();
        QVERIFY(device > 0);
        const long other = m_site.addDevice("192.168.1.21", "ipc", 1, 2, 0, QString(), 1);
        QVERIFY(other > 0);
        QVERIFY(m_bridge->startRealPlay(device, 1, 9, 1) > 0);
        QVERIFY(m_bridge->startRealPlay(device, 3, 12, 0) > 0);
        QVERIFY(m_bridge->startRealPlay(other, 0, 20, 1) > 0);
        QCOMPARE(playingWindows(device), (QStringList{"9:1", "12:3"}));
        QSignalSpy status(m_bridge, &CGlobalLogic::updateDeviceStatus);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // A fixed result: the device answers and stays up.
        TavuTest_FixNextResult("Tavu_Client_RebootDevice", 1);

        QCOMPARE(m_bridge->rebootDevice(device), 1);

        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(callsOf(calls, "Tavu_Client_RebootDevice"), QStringList{QString::number(device)});
        QCOMPARE(playingWindows(device), QStringList());
        QCOMPARE(playingWindows(other), QStringList{"20:0"});
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.first(), (QVariantList{QVariant::fromValue(device), 0}));
        CGlobalData* data = CGlobalData::Instance();
        for (const QList<int>& waiting : {QList<int>{1, 9, 1}, QList<int>{3, 12, 0}}) {
            int window = -1;
            int stream = -1;
            QVERIFY(data->IsRealPlayReconnectItem(device, waiting[0], window, stream));
            QCOMPARE(window, waiting[1]);
            QCOMPARE(stream, waiting[2]);
        }
        int window = -1;
        int stream = -1;
        QVERIFY(!data->IsRealPlayReconnectItem(other, 0, window, stream));

        // Back online, both reopen where they were.
        m_bridge->onDeviceConnected(device);
        QCOMPARE(playingWindows(device), (QStringList{"9:1", "12:3"}));
        QVERIFY(!data->IsRealPlayReconnectItem(device, 1, window, stream));
        settle();
        m_bridge->stopDevice(device);
        m_bridge->stopDevice(other);
        QVERIFY(m_bridge->removeDevice(other) > 0);
        settle();
    }

    // A reboot the device refuses (its user lacks the right): the device stays up, the toast says so,
    // the device is reported online again and the windows the request closed reopen.
    void refusedRebootReopens()
    {
        const long device = dvr();
        QVERIFY(device > 0);
        QVERIFY(m_bridge->startRealPlay(device, 1, 9, 1) > 0);
        QSignalSpy status(m_bridge, &CGlobalLogic::updateDeviceStatus);
        QSignalSpy toasts(m_bridge, &CGlobalLogic::toast);
        TavuTest_FixNextResult("Tavu_Client_RebootDevice", Tavu_Result_NoPower);
        m_bridge->rebootDevice(device);
        QCOMPARE(playingWindows(device), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, 5000);
        QCOMPARE(status.first(), (QVariantList{QVariant::fromValue(device), 0}));
        QCOMPARE(status.last(), (QVariantList{QVariant::fromValue(device), 1}));
        QCOMPARE(toasts.last().first().toString(), QStringLiteral("Reboot error,No power"));
        QCOMPARE(playingWindows(device), QStringList{"9:1"});
        m_bridge->stopDevice(device);
        settle();
    }

    // A reboot of a device the library does not know closes and queues nothing, and is still asked.
    void rebootOfUnknownDevice()
    {
        const long device = dvr();
        QVERIFY(m_bridge->startRealPlay(device, 0, 5, 0) > 0);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_bridge->rebootDevice(987654);
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(callsOf(calls, "Tavu_Client_RebootDevice"), QStringList{"987654"});
        QCOMPARE(playingWindows(device), QStringList{"5:0"});
        m_bridge->stopDevice(device);
        settle();
    }

    // --- Live windows against the simulator ---------------------------------------------------

    void playDeviceWindows_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("base");
        QTest::addColumn<QList<int>>("unavailable");
        QTest::addColumn<QStringList>("expected"); // "window:channel"
        QTest::newRow("stops at the page's last window") << 2 << 4 << 64 << 0 << QList<int>{}
                                                         << QStringList{"2:0", "3:1"};
        QTest::newRow("one window, no wait") << 0 << 16 << 1 << 0 << QList<int>{} << QStringList{"0:0"};
        QTest::newRow("unavailable first channel")
            << 0 << 4 << 64 << 0 << QList<int>{0} << QStringList{"0:1", "1:2", "2:3", "3:4"};
        QTest::newRow("second page") << 66 << 4 << 64 << 64 << QList<int>{} << QStringList{"66:0", "67:1"};
        QTest::newRow("whole device") << 0 << 16 << 64 << 0 << QList<int>{}
                                      << QStringList{"0:0", "1:1", "2:2", "3:3", "4:4", "5:5", "6:6", "7:7"};
    }

    void playDeviceWindows()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, max);
        QFETCH(int, base);
        QFETCH(QList<int>, unavailable);
        QFETCH(QStringList, expected);
        const long device = dvr();
        QVERIFY(device > 0);
        CSeams::get().channelAvailable = [unavailable](const Tavu_DeviceInfo&, int ch) {
            return !unavailable.contains(ch);
        };
        const int opened = m_bridge->playDevice(device, start, count, max, 1, base);
        CSeams::restore(&CSeams::channelAvailable);

        QCOMPARE(opened, expected.size());
        QCOMPARE(playingWindows(device), expected);
        // The library shows the same channels in the same windows.
        for (const QString& cell : expected) {
            long shown = 0;
            int channel = -1;
            QVERIFY(m_bridge->getWindowChannelInfo(cell.section(':', 0, 0).toInt(), &shown, &channel) > 0);
            QCOMPARE(shown, device);
            QCOMPARE(channel, cell.section(':', 1, 1).toInt());
        }
        QVERIFY(m_bridge->stopDevice(device) > 0);
        QCOMPARE(playingWindows(device), QStringList());
    }

    void playDeviceUnknownDevice()
    {
        QVERIFY(m_bridge->playDevice(987654, 0, 4, 64, 0, 0) <= 0);
        QCOMPARE(CGlobalData::Instance()->GetRealPlayingChannelCount(), 0);
    }

    void connectDecision_data()
    {
        QTest::addColumn<QString>("queued");   // what waits for the device: "reconnect", "resume" or ""
        QTest::addColumn<bool>("busyWindow"); // the waiting window already plays something else
        QTest::addColumn<bool>("autoPlay");
        QTest::addColumn<bool>("expectAuto");
        QTest::addColumn<QStringList>("expected"); // playing "window:channel" afterwards
        QTest::newRow("reconnect reopens, no auto play") << "reconnect" << false << true << false
                                                         << QStringList{"5:3"};
        QTest::newRow("resume reopens, no auto play") << "resume" << false << true << false << QStringList{"6:4"};
        QTest::newRow("nothing waits: auto play") << "" << false << true << true << QStringList{};
        QTest::newRow("nothing waits, auto play off") << "" << false << false << false << QStringList{};
        QTest::newRow("reconnect into a busy window is dropped")
            << "reconnect" << true << true << true << QStringList{"5:0"};
    }

    void connectDecision()
    {
        QFETCH(QString, queued);
        QFETCH(bool, busyWindow);
        QFETCH(bool, autoPlay);
        QFETCH(bool, expectAuto);
        QFETCH(QStringList, expected);
        const long device = dvr();
        QVERIFY(device > 0);
        CGlobalData* data = CGlobalData::Instance();
        CMainIni::setAutoRealPlay(autoPlay);
        if (busyWindow)
            QVERIFY(m_bridge->startRealPlay(device, 0, 5, 1) > 0);
        if (queued == "reconnect") {
            auto* entry = new REAL_PLAY_INFO;
            entry->DeviceID = device;
            entry->Channel = 3;
            entry->WndNo = 5;
            entry->Stream = 1;
            data->AddRealPlayReconnectItem(entry);
        } else if (queued == "resume") {
            data->SetResumePreviewState(true);
            data->InsertNeedResumePreviewInfo(device, 4, 6, 1, false, false);
        }
        QSignalSpy autoSpy(m_bridge, &CGlobalLogic::autoRealPlay);

        m_bridge->onDeviceConnected(device);

        QCOMPARE(autoSpy.count(), expectAuto ? 1 : 0);
        QCOMPARE(playingWindows(device), expected);
        int wnd = -1;
        int stream = -1;
        QVERIFY(!data->IsRealPlayReconnectItem(device, 3, wnd, stream));
        bool record = false;
        bool audio = false;
        QVERIFY(!data->NeedResumePreview(device, 4, wnd, stream, record, audio));

        data->SetResumePreviewState(false);
        CMainIni::setAutoRealPlay(false);
        m_bridge->stopDevice(device);
    }

    // A started download leaves one operation entry (sub type 11) with the record's device and
    // channel, the span as "begin-end" (the end's time of day only) and the user; a refused one
    // leaves none and hands the library's result back unchanged.
    void downloadLogEntry_data()
    {
        QTest::addColumn<bool>("bySpan");
        QTest::addColumn<int>("result");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("text");
        const QDateTime begin(QDate(2024, 1, 2), QTime(3, 4, 5));
        const QDateTime late(QDate(2024, 1, 2), QTime(23, 30, 0));
        QTest::newRow("file") << false << 7 << begin << QDateTime(QDate(2024, 1, 2), QTime(6, 7, 8))
                              << "2024-01-02 03:04:05-06:07:08";
        QTest::newRow("span over midnight") << true << 9 << late << QDateTime(QDate(2024, 1, 3), QTime(0, 15, 0))
                                            << "2024-01-02 23:30:00-00:15:00";
        QTest::newRow("file refused with 0") << false << 0 << begin << begin.addSecs(60) << "2024-01-02 03:04:05-03:05:05";
        QTest::newRow("span refused") << true << -5 << begin << begin.addSecs(61) << "2024-01-02 03:04:05-03:05:06";
    }

    void downloadLogEntry()
    {
        QFETCH(bool, bySpan);
        QFETCH(int, result);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QString, text);
        static long device = 5100;
        ++device;
        const int channel = 3;
        const QString user = CGlobalData::_User;
        const int before = logRowsOf(11, text, device, channel, user);
        const char* function = bySpan ? "Tavu_Client_DownloadByTime" : "Tavu_Client_StartDownloadRecordFile";
        TavuTest_FixNextResult(function, result);
        int answered = 0;
        if (bySpan) {
            tagTavu_TimeRecordInfo span;
            std::memset(&span, 0, sizeof span);
            span.lDeviceID = device;
            span.nChannel = channel;
            span.nBeginTime = time_t(begin.toSecsSinceEpoch());
            span.nEndTime = time_t(end.toSecsSinceEpoch());
            answered = m_bridge->downloadRecordByTime(&span);
        } else {
            tagTavu_RecordInfo file;
            std::memset(&file, 0, sizeof file);
            file.lDeviceID = device;
            file.nChannel = channel;
            file.nRemote = 1;
            file.nBeginTime = time_t(begin.toSecsSinceEpoch());
            file.nEndTime = time_t(end.toSecsSinceEpoch());
            answered = m_bridge->startDownloadRecordFile(&file);
        }
        QCOMPARE(answered, result);
        // An accepted download of another device follows: once its entry is in, every entry written
        // before it is too.
        const QString marker = "2001-01-01 00:00:00-00:00:01";
        const int markers = logRowsOf(11, marker, 77, 1, user);
        TavuTest_FixNextResult("Tavu_Client_DownloadByTime", 1);
        tagTavu_TimeRecordInfo barrier;
        std::memset(&barrier, 0, sizeof barrier);
        barrier.lDeviceID = 77;
        barrier.nChannel = 1;
        barrier.nBeginTime = time_t(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)).toSecsSinceEpoch());
        barrier.nEndTime = barrier.nBeginTime + 1;
        QCOMPARE(m_bridge->downloadRecordByTime(&barrier), 1);
        QTRY_COMPARE_WITH_TIMEOUT(logRowsOf(11, marker, 77, 1, user), markers + 1, 5000);
        QCOMPARE(logRowsOf(11, text, device, channel, user), before + (result > 0 ? 1 : 0));
    }

    // The library writes nothing: both folders read as empty texts.
    void emptyPathsReadEmpty()
    {
        TavuTest_FixNextResult("Tavu_Client_GetDownloadPath", 1);
        QCOMPARE(m_bridge->getDownloadPath(), QString());
        TavuTest_FixNextResult("Tavu_Client_AlarmRecordPath", 1);
        QCOMPARE(m_bridge->getDevAlarmRecordPath(), QString());
        QVERIFY(!m_bridge->getDownloadPath().isEmpty());
    }

    // A device that comes back leaves one entry per available channel in the reconnection log, in
    // channel order: the stamp, then "Decive", its name as it stands (a "%1" in it is not a place
    // marker), its id and whether a window waited for the channel. Entries are appended, and a
    // missing folder is made again.
    void reconnectionLogLines()
    {
        const long device = m_site.addDevice("192.168.1.12", "gate %1 100%", 3);
        QVERIFY(device > 0);
        settle();
        auto* entry = new REAL_PLAY_INFO;
        entry->DeviceID = device;
        entry->Channel = 1;
        entry->WndNo = 7;
        entry->Stream = 1;
        entry->Record = false;
        entry->Audio = false;
        CGlobalData::Instance()->AddRealPlayReconnectItem(entry);
        const QString dir = CAppFolder::path() + "/ErrorLog";
        QVERIFY(QDir(dir).removeRecursively());

        m_bridge->onDeviceConnected(device);
        m_bridge->onDeviceConnected(device);

        QFile file(dir + "/cgloballog.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray log = file.readAll();
        QVERIFY(!log.contains('\n')); // no line ends: each entry follows the one before
        const QList<QByteArray> lines = reconnectLogEntries(log);
        const QByteArray text = "Decive gate %1 100% id " + QByteArray::number(qlonglong(device)) +
                                " need reconnect real play ";
        // Every channel of the device, twice; the window waited for channel 1 at the first connection only.
        Tavu_DeviceInfo info;
        QVERIFY(m_bridge->getDeviceInfo(device, &info) > 0);
        const int channels = info.nChannelNum + info.nExtChannelNum;
        QVERIFY(channels > 1);
        QByteArray answers(2 * channels, '0');
        answers[1] = '1';
        QCOMPARE(lines.size(), answers.size());
        const QRegularExpression stamp("^\\d{8} \\d{2}:\\d{2}:\\d{2}$");
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(stamp.match(QString::fromLatin1(lines[i].left(17))).hasMatch(), lines[i].constData());
            // The stamp is the local time of the entry.
            const QDateTime at = QDateTime::fromString(QString::fromLatin1(lines[i].left(17)), "yyyyMMdd hh:mm:ss");
            QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 30);
            QCOMPARE(lines[i].mid(17), text + answers[i]);
        }
        QCOMPARE(playingWindows(device), QStringList{"7:1"});
        m_bridge->stopDevice(device);
        QVERIFY(m_bridge->removeDevice(device) > 0);
        settle();
    }

    // Each entry is the stamp and the text, nothing between and no line end: two entries run on
    // one line, and a text that ends its own line ends it.
    void reconnectionLogEntries()
    {
        const QString path = CAppFolder::path() + "//ErrorLog/cgloballog.txt";
        QFile::remove(path);
        char first[] = "first";
        char second[] = "second\n";
        write_reconnectlog(first);
        write_reconnectlog(second);
        write_reconnectlog(first);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray log = file.readAll();
        QCOMPARE(log.size(), 3 * 17 + 5 + 7 + 5);
        const QRegularExpression entries("^(\\d{8} \\d{2}:\\d{2}:\\d{2})first(\\d{8} \\d{2}:\\d{2}:\\d{2})second\n"
                                         "(\\d{8} \\d{2}:\\d{2}:\\d{2})first$");
        const QRegularExpressionMatch match = entries.match(QString::fromLatin1(log));
        QVERIFY2(match.hasMatch(), log.constData());
        const QDateTime at = QDateTime::fromString(match.captured(1), "yyyyMMdd hh:mm:ss");
        QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 30);
    }

    // A device playback logs its end once; a local playback logs it at every end report.
    void playbackEndStates()
    {
        const long device = dvr();
        QVERIFY(device > 0);
        const QString local = "Local Playback";
        const QString remote = "Device Playback";
        const int localBefore = logRows(10, local);
        const int remoteBefore = logRows(10, remote);

        TavuTest_PostMessageMixed(3, 15, device, 0, 0, QVariant(), qlonglong(256), 1);
        settle();
        PlayEndCallBack(256, -1, 0, m_bridge);
        PlayEndCallBack(256, -1, 0, m_bridge);
        QTRY_COMPARE_WITH_TIMEOUT(logRows(10, remote), remoteBefore + 1, 5000);

        TavuTest_PostMessageMixed(3, 15, device, 0, 0, QVariant(), qlonglong(256), 0);
        settle();
        PlayEndCallBack(256, -1, 0, m_bridge);
        PlayEndCallBack(256, 500, 0, m_bridge);
        PlayEndCallBack(256, -1, 0, m_bridge);
        QTRY_COMPARE_WITH_TIMEOUT(logRows(10, local), localBefore + 2, 5000);
        QCOMPARE(logRows(10, remote), remoteBefore + 1);
    }

    // The library is set up by the bridge's constructor and let go by its destructor, in this order:
    // Init, the video-data-end report; at the end the report taken back, then UnInit. A new bridge
    // receives the library's messages again. (Last: it replaces the bridge of this class.)
    void libraryLifecycleOrder()
    {
        TavuTest_RecordCalls(true);
        CGlobalLogic::Uninstance();
        m_bridge = m_site.logic = CGlobalLogic::Instance();
        CAppStartup::showBridgeTexts(m_bridge);
        QStringList calls;
        for (const QString& call : TavuTest_TakeCalls()) {
            if (call.startsWith("Tavu_Client_Init(") || call.startsWith("Tavu_Client_UnInit(")
                || call.startsWith("Tavu_Client_SetVideoDataEndCallback("))
                calls << call.section('(', 0, 0) + (call.contains("(\"null\")") ? "(null)" : "");
        }
        TavuTest_RecordCalls(false);
        QCOMPARE(calls, (QStringList{"Tavu_Client_SetVideoDataEndCallback(null)", "Tavu_Client_UnInit",
                                     "Tavu_Client_Init", "Tavu_Client_SetVideoDataEndCallback"}));
        QSignalSpy texts(m_bridge, &CGlobalLogic::toast);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        settle();
        TavuTest_PostMessage(7, 1, 0, 0, 0, QByteArray("back again"), QByteArray(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(texts.count() >= 1, 5000);
        QCOMPARE(texts.last().at(0).toString(), QString("back again"));
    }

public slots:
    void onAlarm(Tavu_LogInfo) { ++m_alarms; }
    void onRecord(long, long, Tavu_RecordInfo, int) { ++m_records; }

private:
    // The DVR of the simulated site, added once and online.
    long dvr()
    {
        if (m_dvr > 0)
            return m_dvr;
        m_dvr = m_site.addDevice("192.168.1.10", "dvr", 1, 0, 0, QString(), 1);
        settle();
        return m_dvr;
    }

    static QStringList playingWindows(long device)
    {
        QMap<int, int> cells;
        for (REAL_PLAY_INFO* p : CGlobalData::Instance()->GetRealPlayingList())
            if (p->DeviceID == device)
                cells.insert(p->WndNo, p->Channel);
        QStringList out;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            out << QString("%1:%2").arg(it.key()).arg(it.value());
        return out;
    }

    // The number of rows a count query finds in the client log database (-1: none open).
    static int countLogRows(const QString& sql, const QVariantList& values)
    {
        const QString path = CSqlLogManager::Instance()->databasePath();
        if (path.isEmpty())
            return -1;
        int rows = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-log-reader");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(sql);
                for (const QVariant& value : values)
                    query.addBindValue(value);
                if (query.exec() && query.next())
                    rows = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase("test-log-reader");
        return rows;
    }

    static int logRows(int subType, const QString& info)
    {
        return countLogRows("select count(*) from operateLogInfo where SubLogType = ? and Info = ?", {subType, info});
    }

    // Alarm entries of one device, kind and state.
    static int alarmLogRows(long device, int kind, int state)
    {
        return countLogRows("select count(*) from alarmLogInfo where DeviceID = ? and SubLogType = ? and Status = ?"
                            " and LogType = 1 and ChannelID = 2",
                            {qlonglong(device), kind, state});
    }

    // Operation entries of one sub type, text, device, channel and user.
    static int logRowsOf(int subType, const QString& info, long device, int channel, const QString& user)
    {
        return countLogRows("select count(*) from operateLogInfo where SubLogType = ? and Info = ? and DeviceID = ?"
                            " and ChannelID = ? and DeviceName = ? and LogType = 0 and Status = 0",
                            {subType, info, qlonglong(device), channel, user});
    }

    long m_dvr = 0;
    int m_alarms = 0;
    int m_records = 0;
};

KESTO_TEST_LONG(TestGlobalLogic)

// A LAN search on a site with more devices than the search array holds.
class TestLanSearchLimit : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    QTemporaryDir m_siteDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_siteDir.isValid());
        QStringList devices;
        for (int i = 0; i < 1030; ++i)
            devices << QString(R"({"name": "cam %1", "ip": "10.1.%2.%3", "type": 2, "channels": 1%4})")
                           .arg(i)
                           .arg(i / 250)
                           .arg(i % 250 + 1)
                           .arg(i == 7 ? R"(, "serial": "SN0007")" : "");
        QFile file(m_siteDir.filePath("site.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString("{\"devices\": [%1]}").arg(devices.join(",\n")).toUtf8());
        file.close();
        QVERIFY(m_site.start(false, file.fileName()));
    }

    void cleanupTestCase() { m_site.stop(); }

    void announcesTheArrayFull_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::newRow("a search of no time") << 0;
        QTest::newRow("a search of several slices") << 3 * CGlobalLogic::s_nSearchSliceMs + 100;
    }

    // 1030 devices answer: exactly the 1024 the array holds are announced, in the library's order,
    // each once however many slices found it, between the start and the end of the search.
    void announcesTheArrayFull()
    {
        QFETCH(int, timeout);
        CGlobalLogic* logic = m_site.logic;
        QStringList emitted; // in the order of emission
        QList<QMetaObject::Connection> connections{
            connect(logic, &CGlobalLogic::searchDeviceStarted, this, [&emitted] { emitted << "started"; }),
            connect(logic, &CGlobalLogic::searchedOneDevice, this,
                    [&emitted](Tavu_LanDeviceInfo info, int type) {
                        emitted << QString("%1 %2").arg(QString::fromLatin1(info.szDevName)).arg(type);
                    }),
            connect(logic, &CGlobalLogic::searchDeviceEnded, this, [&emitted] { emitted << "ended"; }),
        };
        TavuTest_SetInstantSearch(false);
        TavuTest_RecordCalls(true);
        QElapsedTimer clock;
        clock.start();
        logic->searchDevices(timeout, true, Tavu_Search_Lan);
        const qint64 took = clock.elapsed();
        const int slices = TavuTest_TakeCalls().filter("Tavu_Client_SearchDevice(").size();
        TavuTest_RecordCalls(false);
        TavuTest_SetInstantSearch(true);
        for (const QMetaObject::Connection& c : connections)
            disconnect(c);
        QStringList expected{"started"};
        for (int i = 0; i < 1024; ++i)
            expected << QString("cam %1 0").arg(i);
        expected << "ended";
        QCOMPARE(emitted.size(), expected.size());
        QCOMPARE(emitted, expected);
        // The whole search time is searched, in slices of at most the slice's length.
        QVERIFY2(took >= timeout, qPrintable(QString::number(took)));
        if (timeout == 0)
            QCOMPARE(slices, 1);
        else
            QVERIFY2(slices >= 2 && slices <= timeout / CGlobalLogic::s_nSearchSliceMs + 1, qPrintable(QString::number(slices)));
    }

    // A device that answers again in a later slice with changed details (its address or mask
    // changed after the first slice answered) keeps its place and is announced once, with its
    // later answer. Devices are told apart by their search id; answers without one, by serial
    // number (cam 7 has one), else by address.
    void deviceFoundAgainTakesItsLaterAnswer_data()
    {
        QTest::addColumn<bool>("withIds");
        QTest::addColumn<int>("index"); // cam <index>, search id SITE<index + 1>
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("mask");
        QTest::newRow("by search id: moved") << true << 5 << QByteArray("10.9.9.9") << 34568 << QByteArray("255.255.0.0");
        QTest::newRow("by serial: moved") << false << 7 << QByteArray("10.9.9.8") << 34568 << QByteArray("255.255.0.0");
        QTest::newRow("by address: new mask") << false << 5 << QByteArray("10.1.0.6") << 34567 << QByteArray("255.255.0.0");
    }
    void deviceFoundAgainTakesItsLaterAnswer()
    {
        QFETCH(bool, withIds);
        QFETCH(int, index);
        QFETCH(QByteArray, ip);
        QFETCH(int, port);
        QFETCH(QByteArray, mask);
        const QByteArray searchId = "SITE" + QByteArray::number(index + 1);
        const QByteArray name = "cam " + QByteArray::number(index);
        const QByteArray oldIp = "10.1.0." + QByteArray::number(index + 1);
        CGlobalLogic* logic = m_site.logic;
        QList<Tavu_LanDeviceInfo> found;
        const QMetaObject::Connection connection = connect(
            logic, &CGlobalLogic::searchedOneDevice, this, [&found](Tavu_LanDeviceInfo info, int) { found << info; });
        TavuTest_SetInstantSearch(false);
        TavuTest_SetSearchWithoutIds(!withIds);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        std::atomic<int> moved{0};
        std::atomic<bool> secondSlice{false};
        // The second slice scans the site only once the device has changed, however late the
        // thread that changes it runs on a loaded machine.
        TavuTest_HoldSearchFrom(2);
        std::thread mover([&] {
            // The second slice has begun once the first one answered: the device changes then.
            int slices = 0;
            QElapsedTimer clock;
            clock.start();
            while (slices < 2 && clock.elapsed() < kWaitMs) {
                slices += TavuTest_TakeCalls().filter("Tavu_Client_SearchDevice(").size();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            secondSlice = slices >= 2;
            moved = Tavu_Client_ModifyIPWithoutLogin(searchId.constData(), ip.constData(), port, mask.constData(), "",
                                                     "admin", "");
            TavuTest_HoldSearchFrom(0);
        });
        logic->searchDevices(5 * CGlobalLogic::s_nSearchSliceMs, true, Tavu_Search_Lan);
        mover.join();
        TavuTest_HoldSearchFrom(0);
        TavuTest_RecordCalls(false);
        TavuTest_SetSearchWithoutIds(false);
        TavuTest_SetInstantSearch(true);
        disconnect(connection);
        const int restored = Tavu_Client_ModifyIPWithoutLogin(searchId.constData(), oldIp.constData(), 34567,
                                                              "255.255.255.0", "", "admin", "");
        QVERIFY2(secondSlice.load(), qPrintable(QString("did not come: the search's second slice (waited %1 s)")
                                                    .arg(kWaitMs / 1000)));
        QCOMPARE(moved.load(), int(Tavu_Result_Success));
        QCOMPARE(restored, int(Tavu_Result_Success));
        QCOMPARE(found.size(), 1024);
        int announced = 0;
        for (const Tavu_LanDeviceInfo& d : found)
            announced += QByteArray(d.szDevName) == name;
        QCOMPARE(announced, 1);
        const Tavu_LanDeviceInfo& again = found.at(index);
        QCOMPARE(QByteArray(again.szDevName), name);
        QCOMPARE(QByteArray(again.szSearchID), withIds ? searchId : QByteArray());
        QCOMPARE(QByteArray(again.szHostIP), ip);
        QCOMPARE(again.nPort, port);
        QCOMPARE(QByteArray(again.szSubmask), mask);
    }

    // A cancelled search ends within one slice and announces nothing; a library that answers at
    // once ends the search at once.
    void cancelledSearchEndsSoon()
    {
        CGlobalLogic* logic = m_site.logic;
        int announced = 0;
        const QList<QMetaObject::Connection> connections{
            connect(logic, &CGlobalLogic::searchDeviceStarted, this, [&announced] { ++announced; }),
            connect(logic, &CGlobalLogic::searchDeviceEnded, this, [&announced] { ++announced; })};
        TavuTest_SetInstantSearch(false);
        std::atomic<bool> cancel{false};
        std::thread canceller([&cancel] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            cancel.store(true);
        });
        QElapsedTimer clock;
        clock.start();
        logic->searchDevices(30000, true, Tavu_Search_Lan, &cancel);
        const qint64 took = clock.elapsed();
        canceller.join();
        TavuTest_SetInstantSearch(true);
        // A slice after the cancel at most, with room for a loaded machine: far below the search's time.
        QVERIFY2(took < 2000, qPrintable(QString::number(took)));
        QCOMPARE(announced, 0);

        clock.restart();
        logic->searchDevices(30000, true, Tavu_Search_Lan);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(announced, 2);
        for (const QMetaObject::Connection& c : connections)
            disconnect(c);
    }
};

KESTO_TEST(TestLanSearchLimit)
#include "tst_globallogic.moc"
