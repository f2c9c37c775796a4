/*
 * Drives the client library against a simulated site and checks what one recorder says of its lost
 * connections, how its ping and netflow streams start and stop, and which bit rates its work state
 * tells. The recorder is added once, and its id is shared by most tests through m_dvr, while
 * streamStatistics adds a device of its own per row. Qt runs the slots in the order they are
 * declared, and that order matters: resetAndSwitchOff leaves the history off, so the tests that
 * need it on stand before it. Stream pieces reach the test thread through static atomics and one
 * buffer under a mutex.
 */
#include "testregistry.h"
#include "simsite.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <atomic>
#include <cstring>

// The simulated device's network diagnostics: the lost-connection history with its switch and
// reset, and the data streams that call back on a thread of their own until they are stopped.
class TstSimNetDiag : public QObject
{
    Q_OBJECT

    SimSite m_site;
    // The id changes during the run: historyOfTheSiteDevice removes the recorder and stores the
    // new id here, so a test must read this member anew and not keep an earlier value.
    long m_dvr = 0;
    tagTavu_LostConetLogInfoAll m_firstHistory; // as the recorder showed it first

    // The library takes a plain function pointer, so the callback has no object to reach and its
    // results live in statics. They are written on the stream's thread and read on the test's,
    // hence the atomics.
    static std::atomic<int> s_pieces;
    static std::atomic<bool> s_inCallback;
    static std::atomic<bool> s_wrongUser;
    // Read or written under s_lastMutex, since a QByteArray may not be assigned on one thread
    // while another reads it.
    static QByteArray s_lastPiece;
    static QMutex s_lastMutex;

    // The flag goes up first and comes down last, after the piece is counted. A stop that returns
    // with the flag down has therefore seen the whole callback, and the count read after it is
    // final.
    static void callback(long, long, char* pData, unsigned long nLength, unsigned long nUser)
    {
        s_inCallback = true;
        QTest::qSleep(30); // a slow receiver: a stop must wait for it
        {
            QMutexLocker lock(&s_lastMutex);
            // This constructor copies nLength bytes, so the test can look at the piece after the
            // callback has returned and pData is no longer its to use.
            s_lastPiece = QByteArray(pData, int(nLength));
        }
        // A mismatch is latched instead of checked here, because the test macros belong on the
        // test's own thread. The flag is not lowered again, so one wrong value also fails the rows
        // that follow.
        if (nUser != 0x1234)
            s_wrongUser = true;
        ++s_pieces;
        s_inCallback = false;
    }

    // Builds the record for both ends of a stream. With start it carries the callback and the user
    // value 0x1234; without it both stay zero from the memset, and streams() sends that form to
    // stop.
    static tagTavu_UploadDataRecord uploadRecord(const char* name, bool start)
    {
        tagTavu_UploadDataRecord r;
        std::memset(&r, 0, sizeof r);
        r.nUploadType = 8;
        qstrncpy(r.szUploadName, name, sizeof r.szUploadName);
        if (start) {
            r.pfnCallBack = &TstSimNetDiag::callback;
            r.pUser = 0x1234;
        }
        return r;
    }

    // Device 0 stands for the current m_dvr. The struct is zeroed first so that bytes the library
    // leaves alone are the same in two reads, which historyOfTheSiteDevice needs for its byte
    // comparison.
    tagTavu_LostConetLogInfoAll readHistory(long device = 0)
    {
        tagTavu_LostConetLogInfoAll all;
        std::memset(&all, 0, sizeof all);
        Tavu_Client_GetDeviceConfig_V2(device ? device : m_dvr, -1, Tavu_Cfg_LostConnectLog,
                                       reinterpret_cast<char*>(&all), int(sizeof all), -1);
        return all;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_dvr = m_site.addDevice("192.168.1.10", 8);
        QVERIFY(m_dvr > 0);
        // Taken before the first test can change anything; historyOfTheSiteDevice compares later
        // reads with it.
        m_firstHistory = readHistory();
        // Set before streams() runs, which gives a stream 5000 ms to deliver three pieces.
        TavuTest_SetUploadInterval(20);
    }

    void cleanupTestCase()
    {
        TavuTest_SetUploadInterval(0);
        m_site.stop();
    }

    // A recorder starts with one entry per channel, cameras on most, drops of the past week whose
    // runs lie inside the drop table and belong to their channel.
    void historyDefaults()
    {
        const tagTavu_LostConetLogInfoAll all = readHistory();
        QCOMPARE(all.nChannelNum, 8);
        QCOMPARE(int(all.bEnable), 1);
        int withCamera = 0;
        int drops = 0;
        for (int i = 0; i < all.nChannelNum; ++i) {
            const tagTavu_LostConetLogInfo& e = all.stChannel[i];
            QCOMPARE(e.nChannel, i);
            // An empty address marks a channel without a camera. It must have no drops, and it
            // skips the checks below, which expect text in szExtInfo.
            if (e.szIP[0] == 0) {
                QCOMPARE(e.nLostNum, 0);
                continue;
            }
            ++withCamera;
            QVERIFY(e.szExtInfo[0] != 0);
            drops += e.nLostNum;
            for (int j = 0; j < e.nLostNum; ++j) {
                // A channel's drops are one run in the shared table: with nStartIndex 4 and
                // nLostNum 3 they are entries 4, 5 and 6. Each entry names its channel, so a run
                // reaching into another channel's drops fails on the next line.
                const tagTavu_LostConetTime& t = all.stLostTime[e.nStartIndex + j];
                QCOMPARE(t.nChannel, i);
                // qstrnlen is bounded by the field, so text without a terminator is not read past
                // its end.
                QCOMPARE(int(qstrnlen(t.szTime, sizeof t.szTime)), 19);
            }
        }
        QCOMPARE(withCamera, 6);
        // Without this a history with no drops at all would pass, as the inner loop would never
        // run.
        QVERIFY(drops > 0);
    }

    // The history is the site device's: the recorder removed and added again (under another id)
    // shows the same drops at the same times.
    void historyOfTheSiteDevice()
    {
        const QByteArray first(reinterpret_cast<const char*>(&m_firstHistory), int(sizeof m_firstHistory));
        // The second pass removes a recorder that was itself added again, so the history has to
        // survive more than one change of id.
        for (int pass = 0; pass < 2; ++pass) {
            const long before = m_dvr;
            QCOMPARE(Tavu_Client_RemoveDevice(m_dvr), 1);
            m_dvr = m_site.addDevice("192.168.1.10", 8);
            QVERIFY(m_dvr > 0 && m_dvr != before);
            const tagTavu_LostConetLogInfoAll again = readHistory();
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&again), int(sizeof again)), first);
        }
    }

    // A reset or switch answered with a failure fixed for it is taken by the call, answered with that
    // failure, and keeps nothing.
    void failedAnswerKeepsTheHistory_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        QTest::newRow("reset, timeout") << int(Tavu_Cfg_LostConnectReset) << int(Tavu_Result_Timeout);
        QTest::newRow("switch off, offline") << int(Tavu_Cfg_LostConnectLog) << int(Tavu_Result_Offline);
    }
    void failedAnswerKeepsTheHistory()
    {
        QFETCH(int, command);
        QFETCH(int, answer);
        tagTavu_LostConetLogInfoAll all = readHistory();
        QCOMPARE(int(all.bEnable), 1);
        // Finds the first channel that has drops. On a channel without them a reset that was
        // wrongly carried out would change nothing and go unnoticed.
        int channel = -1;
        for (int i = 0; i < all.nChannelNum && channel < 0; ++i)
            if (all.stChannel[i].nLostNum > 0)
                channel = i;
        QVERIFY(channel >= 0);
        m_site.clear();
        // Fixed right before the one call it is meant for, after the history has been read and the
        // messages cleared, so that exactly one answer can be expected below.
        TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", answer);
        int taken = 0;
        // The reset goes to one channel with that channel's entry; the switch goes to channel -1
        // with the whole history and bEnable at 0.
        if (command == Tavu_Cfg_LostConnectReset) {
            tagTavu_LostConetLogInfo entry = all.stChannel[channel];
            taken = Tavu_Client_SetDeviceConfig(m_dvr, channel, command, reinterpret_cast<char*>(&entry),
                                                int(sizeof entry));
        } else {
            tagTavu_LostConetLogInfoAll off = all;
            off.bEnable = 0;
            taken = Tavu_Client_SetDeviceConfig(m_dvr, -1, command, reinterpret_cast<char*>(&off), int(sizeof off));
        }
        // The call returns 1 although the answer is a failure: it reports that the request was
        // taken, and the outcome comes later as a message. That is why the test waits for idle
        // before it collects the answers.
        QCOMPARE(taken, 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QList<SimMessage> answers;
        for (const SimMessage& m : m_site.take(Tavu_Msg_Config, Tavu_CfgMsg_Set, m_dvr))
            if (m.b == command)
                answers << m;
        QCOMPARE(answers.size(), 1);
        QCOMPARE(int(answers.first().textValue), answer);
        const tagTavu_LostConetLogInfoAll after = readHistory();
        QCOMPARE(int(after.bEnable), 1);
        for (int i = 0; i < all.nChannelNum; ++i)
            QCOMPARE(after.stChannel[i].nLostNum, all.stChannel[i].nLostNum);
    }

    // A reset clears one channel; switching the history off clears every channel and is kept.
    void resetAndSwitchOff()
    {
        // Serves twice: as the state before the reset to compare with, and further down as the
        // record that switches the history off.
        tagTavu_LostConetLogInfoAll all = readHistory();
        int channel = -1;
        for (int i = 0; i < all.nChannelNum && channel < 0; ++i)
            if (all.stChannel[i].nLostNum > 0)
                channel = i;
        QVERIFY(channel >= 0);
        tagTavu_LostConetLogInfo entry = all.stChannel[channel];
        QCOMPARE(Tavu_Client_SetDeviceConfig(m_dvr, channel, Tavu_Cfg_LostConnectReset,
                                             reinterpret_cast<char*>(&entry), int(sizeof entry)),
                 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        const tagTavu_LostConetLogInfoAll after = readHistory();
        QCOMPARE(after.stChannel[channel].nLostNum, 0);
        for (int i = 0; i < all.nChannelNum; ++i)
            if (i != channel)
                QCOMPARE(after.stChannel[i].nLostNum, all.stChannel[i].nLostNum);

        // The record still holds the drop counts from before the reset, including those of the
        // channel just cleared. The zeros expected below show that the counts sent along are not
        // stored as the history.
        all.bEnable = 0;
        QCOMPARE(Tavu_Client_SetDeviceConfig(m_dvr, -1, Tavu_Cfg_LostConnectLog, reinterpret_cast<char*>(&all),
                                             int(sizeof all)),
                 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        const tagTavu_LostConetLogInfoAll off = readHistory();
        QCOMPARE(int(off.bEnable), 0);
        for (int i = 0; i < off.nChannelNum; ++i)
            QCOMPARE(off.stChannel[i].nLostNum, 0);
        // Switching off empties the drops but not the channel entries, so the camera's address is
        // still there.
        QCOMPARE(QByteArray(off.stChannel[0].szIP), QByteArray(all.stChannel[0].szIP));
    }

    void streams_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("member");
        // The member keeps its JSON quotes, so the search in streams() finds it as a whole quoted
        // word and not as part of a longer one.
        QTest::newRow("ping") << int(Tavu_Cfg_UploadPing) << QByteArray("ping") << QByteArray("\"realIP\"");
        QTest::newRow("netflow") << int(Tavu_Cfg_UploadNetflow) << QByteArray("netflow")
                                 << QByteArray("\"TransRate\"");
    }

    // A started stream calls back on a thread of the library with JSON pieces until it is stopped;
    // once the stop returns, no callback runs or comes.
    void streams()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, member);
        QByteArray address("192.168.1.1");
        address.resize(128);
        QCOMPARE(Tavu_Client_SetDeviceConfig(m_dvr, -1, Tavu_Cfg_PingAddress, address.data(), 128), 1);
        // The count is left over from the row before and would meet the wait for three pieces at
        // once. Nothing else writes it here, as that row's stream has been stopped.
        s_pieces = 0;
        tagTavu_UploadDataRecord start = uploadRecord(name.constData(), true);
        // The same command starts a stream through the get call and stops it through the set call
        // below.
        QCOMPARE(Tavu_Client_GetDeviceConfig(m_dvr, -1, command, reinterpret_cast<char*>(&start),
                                             int(sizeof start), -1),
                 1);
        QTRY_VERIFY_WITH_TIMEOUT(s_pieces >= 3, 5000);
        {
            // The stream is still running and may replace the piece at this moment. The lock has
            // to end with this block: the callback takes the same mutex, so holding it across a
            // stop that waits for the callback would lock up both threads.
            QMutexLocker lock(&s_lastMutex);
            QVERIFY2(s_lastPiece.contains(member), s_lastPiece.constData());
            QVERIFY(s_lastPiece.startsWith("{\"Ret\":"));
        }
        // Waits until a callback is under way, so that the stop is sent while the receiver is
        // still in its sleep and has something to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(s_inCallback.load(), 5000);
        tagTavu_UploadDataRecord stop = uploadRecord(name.constData(), false);
        QCOMPARE(Tavu_Client_SetDeviceConfig(m_dvr, -1, command, reinterpret_cast<char*>(&stop), int(sizeof stop)),
                 1);
        QVERIFY(!s_inCallback.load());
        const int stopped = s_pieces;
        // Leaves time for a late callback to raise the count if the stream were still alive.
        QTest::qWait(150);
        QCOMPARE(s_pieces.load(), stopped);
        QVERIFY(!s_wrongUser.load());
    }

    // Each channel's bit rate and video loss as the device's work state (named configuration
    // "WorkState") tells them; empty when the read failed.
    QList<QPair<int, bool>> workState(long device)
    {
        QByteArray answer(65536, '\0');
        tagTavu_JsonConfigRequest request;
        std::memset(&request, 0, sizeof request);
        // The request holds a bare pointer into the buffer, so answer must neither be resized nor
        // go away until the reply has been read.
        request.pOutJson = answer.data();
        request.nOutSize = answer.size();
        request.nMsgCode = 1020;
        qstrncpy(request.szName, "WorkState", sizeof request.szName);
        // A refused read returns before the wait. Either failure gives an empty list, which
        // streamStatistics catches by asking for 8 entries.
        if (Tavu_Client_GetDeviceConfig(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&request),
                                        int(sizeof request), -1) <= 0
            || !TavuTest_WaitIdle(kWaitMs))
            return {};
        // Going through constData() cuts the text at its first zero byte; the rest of the 65536
        // bytes would be taken as garbage after the JSON. Text that does not parse ends as an
        // empty list.
        const QJsonObject root = QJsonDocument::fromJson(QByteArray(answer.constData())).object();
        QList<QPair<int, bool>> out;
        // A missing bit rate reads as -1, below the limits given in the table, so it cannot pass
        // for a stream that is off and tells 0.
        for (const QJsonValue& v : root.value("WorkState").toObject().value("ChannelState").toArray())
            out << qMakePair(v.toObject().value("Bitrate").toInt(-1), v.toObject().value("VideoLoss").toBool());
        return out;
    }

    void streamStatistics_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("control"); // saved rate control: -1 as shipped, 0 constant, 1 variable, 2 stream off
        QTest::addColumn<int>("lowest");  // the rate told, kbit/s, in [lowest, highest]; -1 the record's own
        QTest::addColumn<int>("highest");
        QTest::addColumn<bool>("videoLoss");
        const QByteArray hvr("192.168.1.11");
        QTest::newRow("a channel as shipped") << hvr << 1 << -1 << -1 << -1 << false;
        QTest::newRow("a constant rate saved") << hvr << 1 << 0 << 1536 << 1536 << false;
        // A variable rate may move below the saved one: 1228 is four fifths of 1536, which is
        // 1228.8, without its fraction.
        QTest::newRow("a variable rate saved") << hvr << 1 << 1 << 1228 << 1536 << false;
        QTest::newRow("a channel without a picture") << QByteArray("192.168.1.12") << 7 << -1 << 0 << 0 << true;
        QTest::newRow("a main stream switched off") << hvr << 1 << 2 << 0 << 0 << true;
    }

    // The bit rate of each channel is that of the main stream its encode record sets, and none for
    // a channel without a picture or whose main stream is switched off.
    void streamStatistics()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, channel);
        QFETCH(int, control);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(bool, videoLoss);
        const long device = m_site.addDevice(ip.constData(), 8, 0, ip.constData(), ip.endsWith(".11") ? "admin" : "");
        QVERIFY(device > 0);
        // The check macros return from the function on failure, so a removal written at the end
        // would be skipped; the guard runs on each of these ways out.
        const auto removeAtEnd = qScopeGuard([device] { Tavu_Client_RemoveDevice(device); });
        const int size = int(sizeof(tagTavu_EncodeConfigAll));
        QByteArray record = m_site.readConfig(device, channel, Tavu_Cfg_Encode, size);
        QVERIFY(!record.isEmpty());
        // A reference into the bytes of record, so the changes below are part of what saveConfig
        // sends. It would dangle if record were resized.
        tagTavu_VIDEO_FORMAT& main = reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[channel].stMain[0].stVideo;
        // Copied before the rate can be overwritten with 1536, because the rows that save nothing
        // expect exactly this value.
        const int shipped = main.nBitRate;
        if (control == 2) {
            reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[channel].stMain[0].bVideoEnable = 0;
            QCOMPARE(m_site.saveConfig(device, channel, Tavu_Cfg_Encode, record), 1);
        } else if (control >= 0) {
            main.nStreamControl = control;
            main.nBitRate = 1536;
            QCOMPARE(m_site.saveConfig(device, channel, Tavu_Cfg_Encode, record), 1);
        }
        if (lowest < 0)
            lowest = highest = shipped;
        // The rate is read at five successive clock values, since one reading within the limits
        // says little about a rate that varies.
        for (int second = 0; second < 5; ++second) {
            TavuTest_SetClock(1704067200 + second);
            const QList<QPair<int, bool>> state = workState(device);
            // Must come before the indexing below, which would run past the end of a list left
            // empty by a failed read.
            QCOMPARE(state.size(), 8);
            QVERIFY2(state[channel].first >= lowest && state[channel].first <= highest,
                     qPrintable(QString::number(state[channel].first)));
            QCOMPARE(state[channel].second, videoLoss);
            QVERIFY(state[channel == 0 ? 1 : 0].first > 0); // another channel keeps its own
        }
        TavuTest_SetClock(0);
    }

    // A record of another kind or name starts nothing.
    void refusesForeignRecords()
    {
        tagTavu_UploadDataRecord wrong = uploadRecord("netflow", true);
        QCOMPARE(Tavu_Client_GetDeviceConfig(m_dvr, -1, Tavu_Cfg_UploadPing, reinterpret_cast<char*>(&wrong),
                                             int(sizeof wrong), -1),
                 int(Tavu_Result_InvalidParam));
        // Built anew with the right name, so that the type alone is wrong here, as the name alone
        // was above.
        wrong = uploadRecord("ping", true);
        wrong.nUploadType = 3;
        QCOMPARE(Tavu_Client_GetDeviceConfig(m_dvr, -1, Tavu_Cfg_UploadPing, reinterpret_cast<char*>(&wrong),
                                             int(sizeof wrong), -1),
                 int(Tavu_Result_InvalidParam));
    }
};

// Of these only s_pieces is set back for each row of streams(); the others carry over.
std::atomic<int> TstSimNetDiag::s_pieces{0};
std::atomic<bool> TstSimNetDiag::s_inCallback{false};
std::atomic<bool> TstSimNetDiag::s_wrongUser{false};
QByteArray TstSimNetDiag::s_lastPiece;
QMutex TstSimNetDiag::s_lastMutex;

// The moc output is included below because a Q_OBJECT class defined in a .cpp file has no header
// through which its meta code could be built.
KESTO_TEST(TstSimNetDiag)
#include "tst_simnetdiag.moc"
