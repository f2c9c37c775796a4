#include "testregistry.h"
#include "clientsite.h"
#include "guiscale.h"

#include "NetDetect/cnettrafficdatawidget.h"
#include "NetDetect/cnettrafficdetection.h"
#include "NetDetect/cnetworktools.h"
#include "core/cmainini.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QStandardItemModel>
#include <QTextEdit>

#include <climits>

using namespace KestoTest;

// The pages fed by a device data stream: the remote ping and the traffic page, their pieces taken
// on the library's thread, and the stream started and stopped on the simulated recorder.
class TstNetDetectUpload : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_dvr = 0;

    template <typename Page> static void feed(Page& page, const QByteArray& text)
    {
        QByteArray copy = text;
        Page::UploadDataCallBack(0, 0, copy.data(), static_cast<unsigned long>(copy.size()),
                                 static_cast<unsigned long>(reinterpret_cast<quintptr>(&page)));
        QCoreApplication::processEvents();
    }

    static QByteArray reply(int ret, int time)
    {
        return QStringLiteral("{\"Ret\":%1,\"time\":%2,\"realIP\":\"10.1.2.3\"}").arg(ret).arg(time).toLatin1();
    }

    static QByteArray replyAt(int ret, qint64 time)
    {
        return "{\"Ret\":" + QByteArray::number(ret) + ",\"time\":" + QByteArray::number(time)
            + ",\"realIP\":\"10.1.2.3\"}";
    }

    static QStringList logLines(CNetworkTools& page)
    {
        return page.logEdit()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_dvr = m_site.dvr;
    }

    void cleanupTestCase()
    {
        TavuTest_SetUploadInterval(0);
        m_site.stop();
    }

    void init() { clearToast(); }

    void pingStatistics_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("labels"); // received, lost, loss rate, average, minimum, maximum
        QTest::newRow("no reply") << QList<QByteArray>{} << QStringList{"0", "0", "0", "0", "0 ms", "0 ms"};
        QTest::newRow("a 0 ms minimum is kept")
            << QList<QByteArray>{reply(1, 5), reply(1, 0), reply(1, 3)}
            << QStringList{"3", "0", "0 %", "2 ms", "0 ms", "5 ms"};
        QTest::newRow("time-outs count their times")
            << QList<QByteArray>{reply(1, 10), reply(0, 900), reply(1, 20)}
            << QStringList{"3", "1", "33 %", "310 ms", "10 ms", "900 ms"};
        QTest::newRow("only time-outs") << QList<QByteArray>{reply(-1, 4), reply(0, 6)}
                                        << QStringList{"2", "2", "100 %", "5 ms", "4 ms", "6 ms"};
        QTest::newRow("pieces that are no JSON object")
            << QList<QByteArray>{QByteArray("not json"), QByteArray("[1,2]"), reply(1, 7)}
            << QStringList{"1", "0", "0 %", "7 ms", "7 ms", "7 ms"};
        QTest::newRow("members that cannot be read")
            << QList<QByteArray>{QByteArray("{\"Ret\":\"1\",\"time\":2}"), QByteArray("{\"Ret\":1,\"time\":[]}"),
                                 QByteArray("{\"Ret\":1,\"time\":2,\"realIP\":{}}"), reply(1, 7)}
            << QStringList{"1", "0", "0 %", "7 ms", "7 ms", "7 ms"};
        // Totals at the end of 64 bits stop there: the average is the largest total over the replies.
        QTest::newRow("a total one below the end")
            << QList<QByteArray>{replyAt(1, LLONG_MAX - 2), replyAt(1, 1)}
            << QStringList{"2", "0", "0 %", "4611686018427387903 ms", "1 ms", "9223372036854775805 ms"};
        QTest::newRow("a total past the end")
            << QList<QByteArray>{replyAt(1, LLONG_MAX), replyAt(1, LLONG_MAX), replyAt(1, 3)}
            << QStringList{"3", "0", "0 %", "3074457345618258602 ms", "3 ms", "9223372036854775807 ms"};
        QTest::newRow("a total one past the end")
            << QList<QByteArray>{replyAt(1, LLONG_MAX), replyAt(0, 1)}
            << QStringList{"2", "1", "50 %", "4611686018427387903 ms", "1 ms", "9223372036854775807 ms"};
        QTest::newRow("a total past the lower end")
            << QList<QByteArray>{replyAt(1, LLONG_MIN), replyAt(1, -1), replyAt(1, 0)}
            << QStringList{"3", "0", "0 %", "-3074457345618258602 ms", "-9223372036854775808 ms", "0 ms"};
        QTest::newRow("missing members read as 0")
            << QList<QByteArray>{QByteArray("{}"), QByteArray("{\"Ret\":1,\"realIP\":5}")}
            << QStringList{"2", "1", "50 %", "0 ms", "0 ms", "0 ms"};
    }

    void pingStatistics()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, labels);
        CNetworkTools page;
        for (const QByteArray& piece : pieces)
            feed(page, piece);
        const char* names[] = {"labelPacketRecv", "labelPacketLoss", "labelPacketLossRate",
                               "labelAverageResponse", "labelMinResponse", "labelMaxResponse"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(page.valueLabel(names[i])->text(), labels.at(i));
    }

    // The log line of a reply, with its sequence number in a field of two.
    void pingLogLines()
    {
        CNetworkTools page;
        for (int i = 0; i < 100; ++i)
            feed(page, reply(i == 1 ? 0 : 1, 12));
        const QStringList lines = logLines(page);
        QCOMPARE(lines.size(), 100);
        QCOMPARE(lines.at(0), QStringLiteral("64 bytes from 10.1.2.3:seq= 1 ttl=63 time=12.000 ms"));
        QCOMPARE(lines.at(1), QStringLiteral("Response Time Out"));
        QCOMPARE(lines.at(9), QStringLiteral("64 bytes from 10.1.2.3:seq=10 ttl=63 time=12.000 ms"));
        QCOMPARE(lines.at(99), QStringLiteral("64 bytes from 10.1.2.3:seq=100 ttl=63 time=12.000 ms"));
    }

    // A reply's texts reach the log cut to the width of the address record, as plain text, and
    // whole: nothing in them is taken for markup or for a placeholder; its time is read in 64 bits.
    void pingReplyTexts_data()
    {
        QTest::addColumn<QByteArray>("realIP");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QString>("line");
        QTest::newRow("an address of a megabyte without a break")
            << QByteArray(1024 * 1024 - 100, 'a') << QByteArray("3")
            << "64 bytes from " + QString(CNetworkTools::kMaxAddressBytes, 'a') + ":seq= 1 ttl=63 time=3.000 ms";
        QTest::newRow("an address at the width") << QByteArray(CNetworkTools::kMaxAddressBytes, 'b') << QByteArray("3")
                                                 << "64 bytes from " + QString(127, 'b') + ":seq= 1 ttl=63 time=3.000 ms";
        QTest::newRow("markup") << QByteArray("<img src='/tmp/x.png'><b>x</b>") << QByteArray("3")
                                << "64 bytes from <img src='/tmp/x.png'><b>x</b>:seq= 1 ttl=63 time=3.000 ms";
        QTest::newRow("placeholders") << QByteArray("10.0.0.%1%2") << QByteArray("3")
                                      << "64 bytes from 10.0.0.%1%2:seq= 1 ttl=63 time=3.000 ms";
        QTest::newRow("a time beyond 32 bits") << QByteArray("h") << QByteArray("1099511627776")
                                               << "64 bytes from h:seq= 1 ttl=63 time=1099511627776.000 ms";
    }

    void pingReplyTexts()
    {
        QFETCH(QByteArray, realIP);
        QFETCH(QByteArray, time);
        QFETCH(QString, line);
        CNetworkTools page;
        page.resize(672, 504);
        page.show();
        QElapsedTimer timer;
        timer.start();
        feed(page, "{\"Ret\":1,\"time\":" + time + ",\"realIP\":\"" + realIP + "\"}");
        QCoreApplication::processEvents();
        QCOMPARE(logLines(page), QStringList{line});
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(page.valueLabel("labelMaxResponse")->text(), QString::fromLatin1(time + " ms"));
        QCOMPARE(page.valueLabel("labelAverageResponse")->text(), QString::fromLatin1(time + " ms"));
    }

    // A closed page takes no more data; a page that is gone is never reached.
    void closedAndDestroyedPages()
    {
        CNetworkTools page;
        feed(page, reply(1, 4));
        QCloseEvent close;
        QCoreApplication::sendEvent(&page, &close);
        feed(page, reply(1, 4));
        QCOMPARE(page.valueLabel("labelPacketRecv")->text(), QStringLiteral("1"));
        page.updateDevID(m_dvr);
        QVERIFY(page.isClosed());

        auto* gone = new CNetTrafficDetection;
        const auto address = static_cast<unsigned long>(reinterpret_cast<quintptr>(gone));
        delete gone;
        QByteArray piece("{\"Ret\":1,\"RecvRate\":1,\"TransRate\":1}");
        CNetTrafficDetection::UploadDataCallBack(0, 0, piece.data(), piece.size(), address);
        CNetworkTools::UploadDataCallBack(0, 0, piece.data(), piece.size(), 0);
    }

    // Start saves the address, the confirmation starts the stream with the page's callback; the log
    // shows the pinged address first and the replies after; Stop ends the stream for good.
    void pingOnTheDevice()
    {
        TavuTest_SetUploadInterval(20);
        CNetworkTools page;
        page.show();
        page.updateDevID(m_dvr);
        page.addressEdit()->setText(QStringLiteral("192.168.1.1"));
        page.startButton()->click();
        QVERIFY(!page.isUploading());
        settle();
        QVERIFY(page.isUploading());
        QCOMPARE(page.startButton()->text(), QStringLiteral("Stop"));
        QVERIFY(!page.gatewayButton()->isEnabled());
        QCOMPARE(page.addressEdit()->text(), QString::fromLatin1(CNetworkTools::kDefaultHost));
        const tagTavu_UploadDataRecord* record = page.uploadRecord();
        QCOMPARE(record->nUploadType, 8);
        QCOMPARE(QByteArray(record->szUploadName), QByteArray("ping"));
        QVERIFY(record->pfnCallBack == &CNetworkTools::UploadDataCallBack);
        QCOMPARE(record->pUser, static_cast<unsigned long long>(reinterpret_cast<quintptr>(&page)));
        QTRY_VERIFY_WITH_TIMEOUT(logLines(page).size() >= 4, 5000);
        QCOMPARE(logLines(page).first(), QStringLiteral("ping [192.168.1.1] 56 bytes data in ICMP packets."));
        QVERIFY(logLines(page).at(1).startsWith(QStringLiteral("64 bytes from 192.168.1.1:seq= 1 ")));

        page.startButton()->click();
        QVERIFY(!page.isUploading());
        QCOMPARE(page.startButton()->text(), QStringLiteral("Start"));
        QCOMPARE(record->nUploadType, 8);
        QCOMPARE(QByteArray(record->szUploadName), QByteArray("ping"));
        QVERIFY(record->pfnCallBack == nullptr);
        QCOMPARE(record->pUser, 0ull);
        settle();
        const int lines = logLines(page).size();
        QTest::qWait(120);
        QCOMPARE(logLines(page).size(), lines);
        QCOMPARE(toast(), QString());
        TavuTest_SetUploadInterval(0);
    }

    // A second ping on the same page (Stop, then Start) starts its figures afresh: its minimum and
    // maximum are its own, not the first run's.
    void secondPingKeepsItsOwnFigures()
    {
        // No piece of the device's own: the replies are the test's.
        TavuTest_SetUploadInterval(600000);
        CNetworkTools page;
        page.show();
        page.updateDevID(m_dvr);
        const char* names[] = {"labelPacketRecv", "labelPacketLoss", "labelPacketLossRate",
                               "labelAverageResponse", "labelMinResponse", "labelMaxResponse"};
        auto labels = [&] {
            QStringList out;
            for (const char* name : names)
                out << page.valueLabel(name)->text();
            return out;
        };
        page.startButton()->click();
        settle();
        QVERIFY(page.isUploading());
        feed(page, reply(1, 2));
        feed(page, reply(0, 40));
        QCOMPARE(labels(), (QStringList{"2", "1", "50 %", "21 ms", "2 ms", "40 ms"}));
        page.startButton()->click();
        QVERIFY(!page.isUploading());
        settle();
        page.startButton()->click();
        settle();
        QVERIFY(page.isUploading());
        QCOMPARE(labels(), (QStringList{"0", "0", "0", "0", "0 ms", "0 ms"}));
        feed(page, reply(1, 9));
        feed(page, reply(1, 5));
        feed(page, reply(1, 7));
        QCOMPARE(labels(), (QStringList{"3", "0", "0 %", "7 ms", "5 ms", "9 ms"}));
        page.startButton()->click();
        settle();
        TavuTest_SetUploadInterval(0);
    }

    // Failures of the address save and of the stop; a save answer for another device is not this
    // page's.
    void pingFailures()
    {
        CNetworkTools page;
        page.show();
        page.updateDevID(m_dvr);
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_Offline);
        page.on_btnPingGateway_clicked();
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Ping Address Failed"));
        QVERIFY(!page.isUploading());
        clearToast();
        emit m_site.logic->deviceConfigSaved(m_dvr + 1, -1, Tavu_Cfg_UploadPing, -1);
        emit m_site.logic->deviceConfigSaved(m_dvr, -1, Tavu_Cfg_UploadPing, 0);
        QCOMPARE(toast(), QString());
        emit m_site.logic->deviceConfigSaved(m_dvr, -1, Tavu_Cfg_UploadPing, -1);
        QCOMPARE(toast(), QStringLiteral("Stop Ping Address Failed"));
    }

    void pingAddressSaved_data()
    {
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("firstLine"); // empty: the log starts with the first reply
        QTest::newRow("spaces kept") << false << " 10.0.0.1 " << "ping [ 10.0.0.1 ] 56 bytes data in ICMP packets.";
        QTest::newRow("127 bytes") << false << QString(127, 'a') << "ping [" + QString(127, 'a') + "] 56 bytes data in ICMP packets.";
        QTest::newRow("128 bytes cut to 127")
            << false << QString(128, 'b') << "ping [" + QString(127, 'b') + "] 56 bytes data in ICMP packets.";
        QTest::newRow("empty field") << false << QString() << QString();
        QTest::newRow("gateway") << true << "192.168.1.1" << "ping [192.168.1.1] 56 bytes data in ICMP packets.";
        QTest::newRow("empty gateway") << true << QString() << QString();
    }

    // Start and Ping Gateway save the address as it stands (at most 127 bytes); once the device
    // confirms, the log names the address being pinged, or starts without that line when it is empty.
    void pingAddressSaved()
    {
        QFETCH(bool, gateway);
        QFETCH(QString, address);
        QFETCH(QString, firstLine);
        TavuTest_SetUploadInterval(0);
        CNetworkTools page;
        page.show();
        page.updateDevID(m_dvr);
        if (gateway) {
            page.setPingInfo(QStringLiteral("10.9.9.9"), address);
            page.gatewayButton()->click();
        } else {
            page.addressEdit()->setText(address);
            page.startButton()->click();
        }
        settle();
        QVERIFY(page.isUploading());
        // The device's replies may follow the first line, one a second.
        if (firstLine.isEmpty())
            QVERIFY(!page.logEdit()->toPlainText().startsWith(QStringLiteral("ping [")));
        else
            QCOMPARE(logLines(page).value(0), firstLine);
        page.startButton()->click();
        QVERIFY(!page.isUploading());
        settle();
    }

    void convertRateToString_data()
    {
        QTest::addColumn<qlonglong>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0ll << "0 bit/s";
        QTest::newRow("1024") << 1024ll << "1024 bit/s";
        QTest::newRow("1025") << 1025ll << "1 Kbits/s";
        QTest::newRow("2047") << 2047ll << "1 Kbits/s";
        QTest::newRow("1048576") << 1048576ll << "1024 Kbits/s";
        QTest::newRow("1048577") << 1048577ll << "1.00 Mb/s";
        QTest::newRow("1572864") << 1572864ll << "1.50 Mb/s";
        QTest::newRow("500000") << 500000ll << "488 Kbits/s";
    }

    void convertRateToString()
    {
        QFETCH(qlonglong, rate);
        QFETCH(QString, text);
        QCOMPARE(CNetTrafficDetection::convertRateToString(long(rate)), text);
    }

    // Pieces in bytes per second become bit/s in the table, the labels and the chart; a piece with
    // a Ret of 0 changes nothing; selecting the page again empties the chart without a second start.
    void trafficPieces()
    {
        CNetTrafficDetection page;
        page.updateDevID(m_dvr);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        page.onCurrentIndex();
        QVERIFY(page.isUploading());
        feed(page, "{\"Ret\":1,\"RecvRate\":1000,\"TransRate\":62500}");
        QCOMPARE(page.recvRateLabel()->text(), QStringLiteral("7 Kbits/s"));
        QCOMPARE(page.sendRateLabel()->text(), QStringLiteral("488 Kbits/s"));
        QCOMPARE(page.model()->index(0, 1).data().toString(), QStringLiteral("488 Kbits/s"));
        QCOMPARE(page.model()->index(0, 0).data().toString(), QStringLiteral("LAN1"));
        QCOMPARE(page.chart()->series(0), (QList<long>{8000}));
        QCOMPARE(page.chart()->series(1), (QList<long>{500000}));
        QCOMPARE(page.model()->item(0, 0)->textAlignment(), Qt::AlignHCenter);
        QCOMPARE(page.model()->item(0, 1)->textAlignment(), Qt::AlignHCenter);
        QCOMPARE(page.model()->item(0, 2)->textAlignment(), Qt::AlignHCenter);
        // Neither a piece whose Ret is 0 nor one with a rate that is no number changes anything.
        for (const char* piece : {"{\"Ret\":0,\"RecvRate\":5,\"TransRate\":5}",
                                  "{\"Ret\":1,\"RecvRate\":\"5\",\"TransRate\":5}",
                                  "{\"Ret\":1,\"RecvRate\":5,\"TransRate\":[5]}", "{\"Ret\":\"1\"}"}) {
            feed(page, piece);
            QCOMPARE(page.chart()->series(0).size(), 1);
            QCOMPARE(page.recvRateLabel()->text(), QStringLiteral("7 Kbits/s"));
            QCOMPARE(page.sendRateLabel()->text(), QStringLiteral("488 Kbits/s"));
        }
        // A piece without rates reads them as 0.
        feed(page, "{\"Ret\":1}");
        QCOMPARE(page.chart()->series(0), (QList<long>{8000, 0}));
        QCOMPARE(page.recvRateLabel()->text(), QStringLiteral("0 bit/s"));

        page.onCurrentIndex();
        QCOMPARE(page.chart()->series(0).size(), 0);
        page.clearData();
        QVERIFY(!page.isUploading());
        feed(page, "{\"Ret\":1,\"RecvRate\":9,\"TransRate\":9}");
        QCOMPARE(page.chart()->series(0).size(), 0);
        page.clearData(); // an idle page sends no stop
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(callsOf(calls, "Tavu_Client_GetDeviceConfig").size(), 1);
        QCOMPARE(callsOf(calls, "Tavu_Client_SetDeviceConfig").size(), 1);
        settle();
        QCOMPARE(toast(), QString());
        // Another device's stop result is not this page's.
        emit m_site.logic->deviceConfigSaved(m_dvr + 1, -1, Tavu_Cfg_UploadNetflow, 0);
        QCOMPARE(toast(), QString());
        emit m_site.logic->deviceConfigSaved(m_dvr, -1, Tavu_Cfg_UploadNetflow, 0);
        QCOMPARE(toast(), QStringLiteral("Stop Net Traffic Data Failed"));
    }

    // Starting the stream sets the device to work, which needs the configuration right (the bridge
    // refuses the start without it): the page tells such a user once and sends nothing.
    void trafficWithoutTheConfigurationRight()
    {
        const unsigned rights = 1u << Tavu_Right_Monitor;
        char name[] = "watcher";
        QVERIFY(m_site.logic->CheckUserExist(name)
                || m_site.logic->addUser(QStringLiteral("watcher"), QStringLiteral("secret1"), int(rights)) > 0);
        QCOMPARE(m_site.logic->userLogin(QStringLiteral("watcher"), QStringLiteral("secret1"), 0, nullptr), 1);
        CNetTrafficDetection page;
        page.updateDevID(m_dvr);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        page.onCurrentIndex();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(m_site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
        QVERIFY(!page.isUploading());
        QVERIFY2(callsOf(calls, "Tavu_Client_GetDeviceConfig").isEmpty(), qPrintable(calls.join("; ")));
        QCOMPARE(toast(), QString("No Power!"));
    }

    // The right is gone when the device confirms the ping's address (another user logged in since
    // Start): the stream is not started, the operator is told once, and the page stays as it was:
    // idle, with its address and its log.
    void pingStartRefusedWhenTheRightIsGone()
    {
        const unsigned rights = 1u << Tavu_Right_Monitor;
        char name[] = "watcher";
        QVERIFY(m_site.logic->CheckUserExist(name)
                || m_site.logic->addUser(QStringLiteral("watcher"), QStringLiteral("secret1"), int(rights)) > 0);
        TavuTest_SetUploadInterval(600000);
        CNetworkTools page;
        page.show();
        page.updateDevID(m_dvr);
        page.addressEdit()->setText(QStringLiteral("192.168.1.1"));
        feed(page, reply(1, 5));
        const QStringList lines = logLines(page);
        QCOMPARE(lines.size(), 1);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        page.startButton()->click();
        QCOMPARE(m_site.logic->userLogin(QStringLiteral("watcher"), QStringLiteral("secret1"), 0, nullptr), 1);
        settle();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(m_site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
        QCOMPARE(callsOf(calls, "Tavu_Client_SetDeviceConfig").size(), 1); // the address
        QVERIFY2(callsOf(calls, "Tavu_Client_GetDeviceConfig").isEmpty(), qPrintable(calls.join("; ")));
        QCOMPARE(toast(), QString("No Power!"));
        QVERIFY(!page.isUploading());
        QCOMPARE(page.startButton()->text(), QStringLiteral("Start"));
        QVERIFY(page.gatewayButton()->isEnabled());
        QCOMPARE(page.addressEdit()->text(), QStringLiteral("192.168.1.1"));
        QCOMPARE(logLines(page), lines);
        TavuTest_SetUploadInterval(0);
    }

    // The traffic page's form size, and its table's columns after a resize: w / 3 - 2, w / 3, w / 3.
    // At GUI scale 1 and 1.5 (as the ping form): the designed form values stay as designed, only the
    // table's height follows the scale.
    void trafficForm_data() { addGuiScaleRows(); }
    void trafficForm()
    {
        QFETCH(float, scale);
        GuiScale guiScale(scale);
        CNetTrafficDetection page;
        QCOMPARE(page.size(), QSize(614, 473));
        QCOMPARE(page.windowTitle(), QStringLiteral("CNetTrafficDetection"));
        auto* grid = page.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(grid);
        QCOMPARE(grid->spacing(), 6);
        auto* row = page.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
        QVERIFY(row);
        QCOMPARE(row->spacing(), 6);
        QCOMPARE(row->contentsMargins(), QMargins(40, 0, 40, 20));
        QCOMPARE(page.findChild<QWidget*>(QStringLiteral("dataWidget"))->minimumSize(), QSize(520, 300));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        // Margins 40 and 40: a page 680 wide has a table 600 wide.
        page.resize(680, 504);
        QTRY_COMPARE(page.tableView()->width(), 600);
        QCOMPARE(page.tableView()->columnWidth(0), 198);
        QCOMPARE(page.tableView()->columnWidth(1), 200);
        QCOMPARE(page.tableView()->columnWidth(2), 200);
        QCOMPARE(page.tableView()->height(), int(80 * scale));
    }

    // The ping page's form: the statistics grid's spacing, the buttons' width and style names.
    void pingForm_data() { addGuiScaleRows(); }
    void pingForm()
    {
        QFETCH(float, scale);
        GuiScale guiScale(scale);
        CNetworkTools page;
        QCOMPARE(page.size(), QSize(672, 504));
        auto* stats = page.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(stats);
        QCOMPARE(stats->horizontalSpacing(), 15);
        QCOMPARE(stats->verticalSpacing(), 30);
        QCOMPARE(stats->contentsMargins(), QMargins(60, 0, 60, 0));
        auto* outer = page.findChild<QGridLayout*>(QStringLiteral("gridLayout_2"));
        QVERIFY(outer);
        QCOMPARE(outer->horizontalSpacing(), 6);
        QCOMPARE(outer->verticalSpacing(), 10);
        QCOMPARE(outer->contentsMargins(), QMargins(60, 10, 60, 30));
        auto* row = page.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
        QVERIFY(row);
        QCOMPARE(row->spacing(), 10);
        QCOMPARE(row->contentsMargins(), QMargins(40, 0, 40, 0));
        for (QPushButton* button : {page.startButton(), page.gatewayButton()}) {
            QCOMPARE(button->objectName(), QStringLiteral("CommonToolButton"));
            QCOMPARE(button->minimumWidth(), 80);
        }
        QCOMPARE(page.valueLabel("labelMinResponse")->text(), QStringLiteral("0 ms"));
    }

    // Rates at the ends of the 64-bit range: bytes become bits without overflowing, and the table,
    // labels and chart show what the device sent, stopped at the ends.
    void trafficRatesAtTheEnds_data()
    {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QList<long>>("samples"); // receive, send in bit/s
        QTest::newRow("2^60 bytes a second")
            << QByteArray("{\"Ret\":1,\"RecvRate\":1152921504606846976,\"TransRate\":1}")
            << "8796093022208.00 Mb/s" << "8 bit/s" << QList<long>{LONG_MAX, 8};
        QTest::newRow("the smallest rate")
            << QByteArray("{\"Ret\":1,\"RecvRate\":0,\"TransRate\":-9223372036854775808}")
            << "0 bit/s" << "-9223372036854775808 bit/s" << QList<long>{0, LONG_MIN};
        QTest::newRow("beyond the range")
            << QByteArray("{\"Ret\":1,\"RecvRate\":18446744073709551615,\"TransRate\":-1e30}")
            << "8796093022208.00 Mb/s" << "-9223372036854775808 bit/s" << QList<long>{LONG_MAX, LONG_MIN};
        QTest::newRow("a fraction") << QByteArray("{\"Ret\":1,\"RecvRate\":1000.9,\"TransRate\":2}")
                                    << "7 Kbits/s" << "16 bit/s" << QList<long>{8000, 16};
    }

    void trafficRatesAtTheEnds()
    {
        QFETCH(QByteArray, piece);
        QFETCH(QString, receive);
        QFETCH(QString, send);
        QFETCH(QList<long>, samples);
        CNetTrafficDetection page;
        page.resize(700, 560);
        page.show();
        page.updateDevID(m_dvr);
        page.onCurrentIndex();
        feed(page, piece);
        feed(page, piece);
        QCOMPARE(page.recvRateLabel()->text(), receive);
        QCOMPARE(page.sendRateLabel()->text(), send);
        QCOMPARE(page.model()->index(0, 2).data().toString(), receive);
        QCOMPARE(page.chart()->series(0).last(), samples.at(0));
        QCOMPARE(page.chart()->series(1).last(), samples.at(1));
        QVERIFY(!page.chart()->grab().isNull());
        page.clearData();
        settle();
    }

    // The simulated recorder's netflow stream reaches the chart while the page is shown; hiding the
    // page stops it.
    void trafficOnTheDevice()
    {
        TavuTest_SetUploadInterval(20);
        CNetTrafficDetection page;
        page.resize(700, 560);
        page.show();
        page.updateDevID(m_dvr);
        page.onCurrentIndex();
        QTRY_VERIFY_WITH_TIMEOUT(page.chart()->series(0).size() >= 3, 5000);
        QVERIFY(page.chart()->series(1).first() > page.chart()->series(0).first());
        page.hide();
        QVERIFY(!page.isUploading());
        settle();
        const int samples = page.chart()->series(0).size();
        QTest::qWait(120);
        QCOMPARE(page.chart()->series(0).size(), samples);
        TavuTest_SetUploadInterval(0);
    }
};

KESTO_TEST(TstNetDetectUpload)
#include "tst_netdetectupload.moc"
