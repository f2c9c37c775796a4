#include "testregistry.h"
#include "clientsite.h"

#include "NetDetect/cnetdetectdialog.h"
#include "NetDetect/cnetlostconetloginfo.h"
#include "NetDetect/cnettrafficdatawidget.h"
#include "NetDetect/cnettrafficdetection.h"
#include "NetDetect/cstreamdatawidget.h"
#include "NetDetect/cstreamstatistics.h"
#include "widgets/cvcenterbutton.h"

#include <QComboBox>
#include <QToolButton>
#include <QFile>
#include <QTemporaryDir>
#include <QStackedLayout>
#include <QStandardItemModel>

#include <climits>
#include <cstring>

using namespace KestoTest;

// The rate charts: the unit that grows with the samples, the grid labels, the 100-sample window and
// the smoothed curve.
class TstRateCharts : public QObject
{
    Q_OBJECT

private slots:
    void unitGrowth_data()
    {
        QTest::addColumn<bool>("traffic");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QList<long>>("samples");
        QTest::addColumn<qlonglong>("unit");
        QTest::newRow("stream, 3 units stay") << false << false << QList<long>{600} << 200ll;
        QTest::newRow("stream, one more grows") << false << false << QList<long>{601} << 400ll;
        QTest::newRow("stream, grows again") << false << false << QList<long>{601, 1201} << 800ll;
        QTest::newRow("stream, never lowered") << false << false << QList<long>{1201, 10} << 800ll;
        QTest::newRow("traffic, new chart") << true << false << QList<long>{} << 2400ll;
        QTest::newRow("traffic, cleared") << true << true << QList<long>{} << 800ll;
        QTest::newRow("traffic, 3 units stay") << true << true << QList<long>{2400 * 1024} << 800ll;
        QTest::newRow("traffic, one more grows") << true << true << QList<long>{2401 * 1024} << 1600ll;
        // Rates from devices beyond 32 bits: the unit follows them in 64 bits, three units of it
        // never overflow, and a rate at either end of the range is taken as it is.
        QTest::newRow("stream, 1.5e9 twice") << false << false << QList<long>{1500000000, 1500000000} << 750000200ll;
        QTest::newRow("traffic, 2^60 bit/s") << true << true << QList<long>{1l << 60}
                                             << ((1ll << 49) / 800 + 1) * 800;
        QTest::newRow("stream, the largest rate twice")
            << false << false << QList<long>{LONG_MAX, LONG_MAX} << (LLONG_MAX / 2 / 200 + 1) * 200;
        QTest::newRow("traffic, the smallest rate") << true << true << QList<long>{LONG_MIN} << 800ll;
    }

    void unitGrowth()
    {
        QFETCH(bool, traffic);
        QFETCH(bool, cleared);
        QFETCH(QList<long>, samples);
        QFETCH(qlonglong, unit);
        CNetTrafficDataWidget trafficChart;
        CStreamDataWidget streamChart;
        CRateChartWidget* chart = traffic ? static_cast<CRateChartWidget*>(&trafficChart) : &streamChart;
        if (cleared)
            chart->clearData();
        for (long s : samples) {
            if (traffic)
                trafficChart.insertData(s, 0);
            else
                streamChart.insertData(s);
        }
        QCOMPARE(chart->unitY(), unit);
        // The labels of a unit at the end of the range stop there too.
        if (unit > LLONG_MAX / 2)
            QCOMPARE(chart->gridLabel(true), QStringLiteral("%1Kb/s").arg(LLONG_MAX));
    }

    // Both traffic samples raise the unit: it follows the larger series.
    void trafficFollowsTheLargerSeries()
    {
        CNetTrafficDataWidget chart;
        chart.clearData();
        chart.insertData(0, 2401 * 1024);
        QCOMPARE(chart.unitY(), 1600ll);
    }

    void gridLabels()
    {
        CStreamDataWidget stream;
        QCOMPARE(stream.gridLabel(true), QStringLiteral("400Kb/s"));
        QCOMPARE(stream.gridLabel(false), QStringLiteral("200Kb/s"));
        CNetTrafficDataWidget traffic;
        QCOMPARE(traffic.gridLabel(true), QStringLiteral("4800Kbits/s(600KB/s)"));
        QCOMPARE(traffic.gridLabel(false), QStringLiteral("2400Kbits/s(300KB/s)"));
        traffic.clearData();
        QCOMPARE(traffic.gridLabel(true), QStringLiteral("1600Kbits/s(200KB/s)"));
        QCOMPARE(traffic.gridLabel(false), QStringLiteral("800Kbits/s(100KB/s)"));
    }

    void hundredSamples()
    {
        CNetTrafficDataWidget chart;
        for (long i = 1; i <= 101; ++i)
            chart.insertData(i, 2 * i);
        QCOMPARE(chart.series(0).size(), 100);
        QCOMPARE(chart.series(0).first(), 2l);
        QCOMPARE(chart.series(1).last(), 202l);
    }

    // A Catmull-Rom curve through the points that stops at the 16th of the 17 points of its newest
    // interval.
    void smoothCurve()
    {
        const QList<QPointF> points{{0, 0}, {10, 10}, {20, 0}};
        const QPainterPath path = CRateChartWidget::generateSmoothCurve(points, false, 0.5, 16);
        // 2 x 17 points, the shared one once, the newest sample left out.
        QCOMPARE(path.elementCount(), 32);
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
        QCOMPARE(QPointF(path.elementAt(16)), QPointF(10, 10));
        const QPointF end = path.elementAt(31);
        QVERIFY(end.x() < 20 && end.x() > 19);
        QVERIFY(CRateChartWidget::generateSmoothCurve(QList<QPointF>{{1, 1}}).isEmpty());

        // Closed: the last point leads in twice and the first follows once, so the curve runs from
        // the last point through every point and is closed back to its start.
        const QPainterPath closed = CRateChartWidget::generateSmoothCurve(points, true, 0.5, 16);
        // 3 x 17 points, each shared one once, the start point itself only as the closing line.
        QCOMPARE(closed.elementCount(), 49);
        QCOMPARE(QPointF(closed.elementAt(0)), QPointF(20, 0));
        QCOMPARE(QPointF(closed.elementAt(16)), QPointF(0, 0));
        QCOMPARE(QPointF(closed.elementAt(32)), QPointF(10, 10));
        QCOMPARE(QPointF(closed.elementAt(48)), QPointF(20, 0));
    }

    // Value 0 lies on the axis, one unit at two thirds of it, three units at the top.
    void samplePoints()
    {
        CStreamDataWidget chart;
        chart.resize(1000, 301);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart, kWaitMs));
        QCOMPARE(chart.samplePoint(0, 0), QPointF(10, 297));
        QCOMPARE(chart.samplePoint(2, 200), QPointF(10 + 2 * 9, 198));
        QCOMPARE(chart.samplePoint(0, 600), QPointF(10, 0));
        // A sample at the end of the range lies far below the field, at a distance the painter
        // handles; the chart is painted with it.
        QCOMPARE(chart.samplePoint(1, LONG_MIN), QPointF(10 + 9, 1000000));
        for (int i = 0; i < 3; ++i)
            chart.insertData(i == 1 ? LONG_MIN : LONG_MAX);
        QVERIFY(!chart.grab().isNull());
    }
};

// The stream statistics dialog on the simulated site.
class TstStreamStatistics : public QObject
{
    Q_OBJECT

    ClientSite m_site;

public:
    static QByteArray workState(const QVector<int>& rates)
    {
        QByteArray text("{\"Name\":\"WorkState\",\"Ret\":100,\"WorkState\":{\"ChannelState\":[");
        for (int i = 0; i < rates.size(); ++i)
            text += (i ? "," : "") + QByteArray("{\"Bitrate\":") + QByteArray::number(rates.at(i)) + "}";
        return text + "]}}";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY2(m_site.addSiteDevices(), m_site.missingStep());
    }

    void cleanupTestCase() { m_site.stop(); }

    void init() { clearToast(); }

    // The listed devices are the online ones of the client's own vendors; an unknown id shows the
    // first; the channels of the device fill the channel list.
    void devicesAndChannels()
    {
        CStreamStatistics dlg;
        dlg.initDlg(m_site.ipc);
        QCOMPARE(dlg.deviceID(), m_site.ipc);
        QCOMPARE(dlg.channelBox()->count(), 1);
        QStringList names;
        for (int i = 0; i < dlg.deviceBox()->count(); ++i)
            names << dlg.deviceBox()->itemText(i);
        QVERIFY(names.contains(QStringLiteral("Front DVR")));
        QVERIFY(!names.contains(QStringLiteral("Other Vendor HVR")));
        QVERIFY(!names.contains(QStringLiteral("Lost Device")));
        dlg.initDlg(123456);
        QCOMPARE(dlg.deviceBox()->currentIndex(), 0);
        dlg.clearData();
        QVERIFY(!dlg.isPolling());
        settle();
        QCOMPARE(dlg.pendingRequests(), 0);
    }

    // At a steady 1024 Kbit/s the MB/H estimate moves half way to 450 with every answer.
    void hourlyVolume()
    {
        CStreamStatistics dlg;
        dlg.initDlg(m_site.dvr);
        QCOMPARE(dlg.channelCount(), 8);
        const QList<int> expected{225, 337, 393, 421, 435, 442, 446, 448, 449, 449};
        for (int e : expected) {
            QCOMPARE(dlg.DealWithJsonValue(QString::fromLatin1(workState(QVector<int>(8, 1024)))), 1);
            QCOMPARE(dlg.model()->index(0, 2).data().toString(), QString::number(e));
        }
        QCOMPARE(dlg.chart()->series(0).size(), expected.size());
        // Opened again, the estimates start anew.
        dlg.initDlg(m_site.dvr);
        QCOMPARE(dlg.DealWithJsonValue(QString::fromLatin1(workState(QVector<int>(8, 1024)))), 1);
        QCOMPARE(dlg.model()->index(0, 2).data().toString(), QStringLiteral("225"));
        QCOMPARE(dlg.chart()->series(0).size(), 1);
        dlg.clearData();
        // Answers still on their way are taken before the dialog goes.
        settle();
    }

    // Rates beyond 32 bits are read in 64: the table shows them, and the hour's volume of a rate
    // near the end of the range stops there instead of overflowing.
    void ratesBeyond32Bits()
    {
        CStreamStatistics dlg;
        dlg.initDlg(m_site.dvr);
        QCOMPARE(dlg.DealWithJsonValue(QStringLiteral(
                     "{\"Ret\":100,\"WorkState\":{\"ChannelState\":[{\"Bitrate\":4611686018427387904},"
                     "{\"Bitrate\":1500000000},{\"Bitrate\":1e300}]}}")),
                 1);
        QCOMPARE(dlg.model()->index(0, 1).data().toString(), QStringLiteral("4611686018427387904"));
        QCOMPARE(dlg.model()->index(0, 2).data().toString(), QString::number(LLONG_MAX / 1024 / 8 / 2));
        QCOMPARE(dlg.model()->index(1, 2).data().toString(), QStringLiteral("329589843"));
        QCOMPARE(dlg.model()->index(2, 1).data().toString(), QString::number(LLONG_MAX));
        QCOMPARE(dlg.chart()->series(0), (QList<long>{1l << 62}));
        dlg.clearData();
        // Answers still on their way are taken before the dialog goes.
        settle();
    }

    void tableRows_data()
    {
        QTest::addColumn<bool>("recorder");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lastRow"); // channel columns 0 and 3 of the last row
        QTest::newRow("8 channels") << true << 8 << 4 << QStringList{"4", "8"};
        QTest::newRow("fewer reported") << true << 5 << 4 << QStringList{"4", ""};
        QTest::newRow("more reported") << true << 12 << 4 << QStringList{"4", "8"};
        QTest::newRow("one channel") << false << 1 << 1 << QStringList{"1", ""};
    }

    void tableRows()
    {
        QFETCH(bool, recorder);
        QFETCH(int, reported);
        QFETCH(int, rows);
        QFETCH(QStringList, lastRow);
        CStreamStatistics dlg;
        dlg.initDlg(recorder ? m_site.dvr : m_site.ipc);
        QCOMPARE(dlg.DealWithJsonValue(QString::fromLatin1(workState(QVector<int>(reported, 512)))), 1);
        QCOMPARE(dlg.model()->rowCount(), rows);
        QCOMPARE(dlg.model()->index(rows - 1, 0).data().toString(), lastRow.at(0));
        QCOMPARE(dlg.model()->index(rows - 1, 3).data().toString(), lastRow.at(1));
        dlg.clearData();
        // Answers still on their way are taken before the dialog goes.
        settle();
    }

    void badAnswers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no JSON") << QByteArray("Ret=100");
        QTest::newRow("Ret") << QByteArray("{\"Ret\":101,\"WorkState\":{\"ChannelState\":[{\"Bitrate\":5}]}}");
        QTest::newRow("no states") << QByteArray("{\"Ret\":100,\"WorkState\":7}");
        QTest::newRow("a rate that is no number")
            << QByteArray("{\"Ret\":100,\"WorkState\":{\"ChannelState\":[{\"Bitrate\":5},{\"Bitrate\":\"6\"}]}}");
        QTest::newRow("a state that is no object")
            << QByteArray("{\"Ret\":100,\"WorkState\":{\"ChannelState\":[{\"Bitrate\":5},7]}}");
    }

    void badAnswers()
    {
        QFETCH(QByteArray, text);
        CStreamStatistics dlg;
        dlg.initDlg(m_site.dvr);
        QCOMPARE(dlg.DealWithJsonValue(QString::fromLatin1(workState({100, 200}))), 1);
        QCOMPARE(dlg.DealWithJsonValue(QString::fromLatin1(text)), 0);
        QCOMPARE(dlg.model()->rowCount(), 0);
        QCOMPARE(dlg.chart()->series(0), (QList<long>{100}));
        // The estimates went on from the first answer only: 43 MB/H halved, then half way again.
        QCOMPARE(dlg.DealWithJsonValue(QString::fromLatin1(workState({100, 200}))), 1);
        QCOMPARE(dlg.model()->index(0, 2).data().toString(), QStringLiteral("31"));
        dlg.clearData();
        // Answers still on their way are taken before the dialog goes.
        settle();
    }

    // Shown, the dialog asks every second and fills the table from the device; a request record of
    // another page is neither read nor released. Hidden otherwise than by its close button, it goes on
    // asking, ignores the answers and releases them; the close button stops the polling.
    void pollsWhileShown()
    {
        CStreamStatistics dlg;
        dlg.show();
        dlg.initDlg(m_site.dvr);
        QVERIFY(dlg.isPolling());
        QTRY_COMPARE_WITH_TIMEOUT(dlg.model()->rowCount(), 4, 5000);
        QVERIFY(dlg.model()->index(0, 1).data().toInt() >= 1024);

        tagTavu_JsonConfigRequest foreign;
        std::memset(&foreign, 0, sizeof foreign);
        qstrncpy(foreign.szName, "WorkState", sizeof foreign.szName);
        char answer[] = "{\"Ret\":100,\"WorkState\":{\"ChannelState\":[]}}";
        foreign.pOutJson = answer;
        emit m_site.logic->deviceConfigUpdated(m_site.dvr, -1, Tavu_Cfg_Json, reinterpret_cast<const char*>(&foreign),
                                               96, 1);
        QCOMPARE(dlg.model()->rowCount(), 4);

        dlg.hide();
        QVERIFY(dlg.isPolling());
        const QString rate = dlg.model()->index(0, 1).data().toString();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QStringList calls;
        QTRY_VERIFY(
            (calls += TavuTest_TakeCalls(), callsOf(calls, QStringLiteral("Tavu_Client_GetDeviceConfig")).size() >= 2));
        TavuTest_RecordCalls(false);
        QVERIFY(callsOf(calls, QStringLiteral("Tavu_Client_GetDeviceConfig")).size() >= 2);
        settle();
        QCOMPARE(dlg.model()->rowCount(), 4);
        QCOMPARE(dlg.model()->index(0, 1).data().toString(), rate);
        QVERIFY(dlg.pendingRequests() <= 1);

        dlg.show();
        QTest::mouseClick(dlg.closeButton(), Qt::LeftButton);
        QVERIFY(!dlg.isPolling());
        settle();
        QCOMPARE(dlg.pendingRequests(), 0);
    }

    // An error answer says why and stops the polling; choosing a device starts it again.
    void errorStopsPolling()
    {
        CStreamStatistics dlg;
        dlg.show();
        dlg.initDlg(m_site.dvr);
        settle();
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", Tavu_Result_Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isPolling(), 5000);
        QCOMPARE(toast(), CGlobalLogic::parseError(Tavu_Result_Timeout));
        dlg.onDeviceChanged(0);
        QVERIFY(dlg.isPolling());
        dlg.hide();
        settle();
        // A late failure of the device shown before changes nothing on screen.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg, kWaitMs));
        settle();
        QVERIFY(dlg.isVisible());
        clearToast();
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", Tavu_Result_Timeout);
        const long before = dlg.deviceID();
        dlg.GetStreamStatistics();
        dlg.deviceBox()->setCurrentIndex(dlg.deviceBox()->currentIndex() == 0 ? 1 : 0);
        QVERIFY(dlg.deviceID() != before);
        settle();
        QVERIFY(dlg.isPolling());
        QCOMPARE(toast(), QString());
        dlg.hide();
        settle();
    }
};

// The stream statistics of a recorder with more channels than the hourly estimates hold.
class TstStreamStatisticsWide : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ClientSite m_site;
    long m_nvr = 0;
    long m_odd = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString siteFile = m_dir.filePath(QStringLiteral("site.json"));
        QFile file(siteFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"devices\":[{\"name\":\"Wide NVR\",\"ip\":\"192.168.1.50\",\"type\":1,"
                   "\"channels\":64,\"extChannels\":8},"
                   "{\"name\":\"Odd DVR\",\"ip\":\"192.168.1.51\",\"type\":0,\"channels\":3}]}");
        file.close();
        QVERIFY(m_site.start(true, siteFile));
        m_nvr = m_site.addDevice(QStringLiteral("192.168.1.50"), QStringLiteral("Wide NVR"), 64, 1);
        QVERIFY(m_nvr > 0);
        m_odd = m_site.addDevice(QStringLiteral("192.168.1.51"), QStringLiteral("Odd DVR"), 3, 0);
        QVERIFY(m_odd > 0);
    }

    // An odd count: the first half holds the one channel more, no channel is written past the rows.
    void oddChannelCount()
    {
        CStreamStatistics dlg;
        dlg.initDlg(m_odd);
        QCOMPARE(dlg.channelCount(), 3);
        QCOMPARE(dlg.DealWithJsonValue(QString::fromLatin1(TstStreamStatistics::workState({100, 200, 300}))), 1);
        QCOMPARE(dlg.model()->rowCount(), 2);
        QCOMPARE(dlg.model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(dlg.model()->index(1, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(dlg.model()->index(0, 3).data().toString(), QStringLiteral("3"));
        QCOMPARE(dlg.model()->index(0, 4).data().toString(), QStringLiteral("300"));
        QCOMPARE(dlg.model()->index(1, 3).data().toString(), QString());
        dlg.clearData();
        // Answers still on their way are taken before the dialog goes.
        settle();
    }

    void cleanupTestCase() { m_site.stop(); }

    // The 64th channel keeps its estimate; from the 65th on the MB/H column stays empty, answer
    // after answer, and the table still holds every channel.
    void channelsPastTheEstimates()
    {
        CStreamStatistics dlg;
        dlg.initDlg(m_nvr);
        QCOMPARE(dlg.channelCount(), 72);
        for (const char* volume : {"225", "337"}) {
            QCOMPARE(dlg.DealWithJsonValue(
                         QString::fromLatin1(TstStreamStatistics::workState(QVector<int>(72, 1024)))),
                     1);
            QCOMPARE(dlg.model()->rowCount(), 36);
            // Channel 64 is the 28th of the right half, channel 65 the 29th, channel 72 the last.
            QCOMPARE(dlg.model()->index(27, 3).data().toString(), QStringLiteral("64"));
            QCOMPARE(dlg.model()->index(27, 5).data().toString(), QString::fromLatin1(volume));
            QCOMPARE(dlg.model()->index(28, 3).data().toString(), QStringLiteral("65"));
            QCOMPARE(dlg.model()->index(28, 4).data().toString(), QStringLiteral("1024"));
            QCOMPARE(dlg.model()->index(28, 5).data().toString(), QString());
            QCOMPARE(dlg.model()->index(35, 3).data().toString(), QStringLiteral("72"));
            QCOMPARE(dlg.model()->index(35, 5).data().toString(), QString());
        }
        dlg.clearData();
        // Answers still on their way are taken before the dialog goes.
        settle();
    }
};

// The Net Detect dialog: its selector and pages.
class TstNetDetectDialog : public QObject
{
    Q_OBJECT

    ClientSite m_site;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
    }

    void cleanupTestCase() { m_site.stop(); }

    void selector()
    {
        CNetDetectDialog dlg;
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        dlg.initDlg(m_site.dvr);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfig").size(), 1);
        QCOMPARE(dlg.stack()->currentWidget(), dlg.page(0));
        QVERIFY(dlg.button(0)->isChecked());
        settle();
        QCOMPARE(static_cast<CNetLostConetLogInfo*>(dlg.page(0))->model()->rowCount(), 8);

        // Pressing the shown page's button reads its record again.
        dlg.onButtonClicked(0);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfig").size(), 1);
        TavuTest_RecordCalls(false);
        settle();

        for (int index : {3, -1}) {
            dlg.setCurrentIndex(index);
            QCOMPARE(dlg.stack()->currentWidget(), dlg.page(0));
            for (int i = 0; i < 3; ++i)
                QVERIFY(!dlg.button(i)->isChecked());
        }
    }
};

KESTO_TEST(TstRateCharts)
KESTO_TEST(TstStreamStatistics)
KESTO_TEST(TstStreamStatisticsWide)
KESTO_TEST(TstNetDetectDialog)
#include "tst_netdetectcharts.moc"
