#include "testregistry.h"
#include "clientsite.h"

#include "playback/cplaybackrecordtime.h"
#include "playback/ctimeaxle.h"
#include "playback/ctimepanel.h"
#include "playback/ctimepanelitem.h"
#include "playback/crecordtimes.h"
#include "core/cstylemanager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cstring>
#include <limits>

using namespace KestoTest;

namespace {

QDateTime timelineAt(int day, int h, int m = 0, int s = 0)
{
    return QDateTime(QDate(2023, 11, day), QTime(h, m, s));
}

tagTavu_RecordInfo record(long dev, int channel, const QDateTime& begin, const QDateTime& end, int type = 3)
{
    tagTavu_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.lDeviceID = dev;
    r.nChannel = channel;
    r.nRemote = 1;
    r.nRecordType = type;
    r.nBeginTime = time_t(begin.toSecsSinceEpoch());
    r.nEndTime = time_t(end.toSecsSinceEpoch());
    qstrncpy(r.szFileName, begin.toString("hhmmss").toLatin1().constData(), sizeof r.szFileName);
    return r;
}

void sendMouse(QWidget* w, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(x, 5), w->mapToGlobal(QPoint(x, 5)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// True when the event was consumed.
bool sendWheel(QWidget* w, int delta)
{
    QWheelEvent event(QPointF(10, 5), w->mapToGlobal(QPoint(10, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    return QApplication::sendEvent(w, &event);
}

// Counts the paint events of the widget it watches.
class TimelinePaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

void resizeNow(QWidget* w, int width)
{
    const QSize old = w->size();
    w->resize(width, 40);
    QResizeEvent event(w->size(), old);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestPlaybackTimeLine : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start() && m_site.addSiteDevices());
    }

    void cleanupTestCase() { m_site.stop(); }

    void init() { clearToast(); }

    void axisMapping()
    {
        CTimeAxle axis;
        const int margin = int(axis.margin());
        resizeNow(&axis, 1200 + 2 * margin);
        QCOMPARE(axis.axisWidth(), 1200.0);
        QCOMPARE(axis.centreX(), 600.0);
        QCOMPARE(axis.tickSpacing(), 100);
        QCOMPARE(axis.secondsPerPixel(), 72.0);
        axis.setDate(QDate(2023, 11, 14));
        const QDateTime noon = timelineAt(14, 12);
        QCOMPARE(axis.centreTime(), noon);
        QCOMPARE(axis.timeToPixel(noon), 600 + margin - 3);
        QCOMPARE(axis.timeToPixel(timelineAt(14, 14)), 700 + margin - 3);
        QCOMPARE(axis.pixelToTime(600 + margin - 1), noon);
        QCOMPARE(axis.pixelToTime(700 + margin - 1), timelineAt(14, 14));
        // A time without a date lies on the date shown.
        QCOMPARE(axis.timeToPixel(QDateTime(QDate(), QTime(14, 0))), 700 + margin - 3);

        // Dragging whole label spacings moves the centre by whole ticks.
        axis.updateAxle(100);
        QCOMPARE(axis.dragOffset(), 100);
        QCOMPARE(axis.centreTime(), timelineAt(14, 10));
        QCOMPARE(axis.pixelToTime(700 + margin - 1), noon);
        axis.updateAxle(-100);
        QCOMPARE(axis.centreTime(), noon);
    }

    void zoomLevels()
    {
        CTimeAxle axis;
        resizeNow(&axis, 1200 + 2 * int(axis.margin()));
        axis.updateAxle(10);
        const double ranges[] = {86400, 43200, 21600, 10800, 5400, 5400};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(axis.range(), ranges[i]);
            QCOMPARE(axis.tick(), ranges[i] / 12);
            QCOMPARE(axis.secondsPerPixel(), ranges[i] / 1200);
            axis.halfRange();
        }
        QCOMPARE(axis.dragOffset(), 160);
        for (int i = 0; i < 5; ++i)
            axis.doubleRange();
        QCOMPARE(axis.range(), 86400.0);
        QCOMPARE(axis.dragOffset(), 10);
    }

    void narrowAxisPaintsNothing_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("zero") << 0;
        QTest::newRow("below the margins") << 5;
        QTest::newRow("tick spacing 0") << 40;
        QTest::newRow("tick spacing 1") << 80;
    }

    void narrowAxisPaintsNothing()
    {
        QFETCH(int, width);
        CTimeAxle axis;
        resizeNow(&axis, width);
        QVERIFY(axis.secondsPerPixel() > 0);
        axis.grab(); // must return
        axis.updateAxle(-5000000);
        axis.grab();
        axis.updateAxle(10000000);
        axis.grab();
        QVERIFY(axis.pixelToTime(3).isValid());
        (void)axis.timeToPixel(timelineAt(14, 1));
    }

    // A row paints its sections at the ruler's pixels, a reversed section not at all, and a
    // marker never set at 00:00:01 of the date shown.
    void rowPainting()
    {
        CTimeAxle axis;
        const int margin = int(axis.margin());
        resizeNow(&axis, 1200 + 2 * margin);
        axis.setDate(QDate(2023, 11, 14));
        CTimePanelItem row;
        row.setAxle(&axis);
        row.resize(axis.width(), row.height());
        const QImage empty = row.grab().toImage();
        row.addTime(timelineAt(14, 6), timelineAt(14, 8), Qt::red);
        row.addTime(timelineAt(14, 16), timelineAt(14, 14), Qt::blue); // reversed
        const QImage painted = row.grab().toImage();
        const int y = row.height() / 4;
        QVERIFY(painted.pixel(axis.timeToPixel(timelineAt(14, 7)), y) != empty.pixel(axis.timeToPixel(timelineAt(14, 7)), y));
        QCOMPARE(painted.pixel(axis.timeToPixel(timelineAt(14, 15)), y), empty.pixel(axis.timeToPixel(timelineAt(14, 15)), y));
        QCOMPARE(row.currentTime().time(), QTime(0, 0, 1));
        QVERIFY(!row.currentTime().date().isValid());
    }

    void panelRowsAndClicks()
    {
        CTimePanel panel;
        panel.resize(800, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        QCOMPARE(panel.itemCount(), 4);
        QCOMPARE(panel.itemText(0), QString("(1)"));
        QCOMPARE(panel.currentIndex(), 0);
        panel.addItem(QString());
        QCOMPARE(panel.itemText(4), QString("(5)"));
        panel.setItemExtentText(1, "Front DVR-2");
        QCOMPARE(panel.itemText(1), QString("(2) Front DVR-2"));
        panel.addTime(1, timelineAt(14, 1), timelineAt(14, 2), Qt::green);
        QTest::qWait(50);
        // A cleared row is repainted at once: the sections of the last search do not stay drawn.
        TimelinePaintCounter paints;
        panel.item(1)->installEventFilter(&paints);
        panel.clear(1);
        QTRY_VERIFY(paints.count > 0);
        QCOMPARE(panel.itemText(1), QString("(2) Front DVR-2"));
        QVERIFY(panel.item(1)->sections().isEmpty());
        paints.count = 0;
        panel.clear(-1);
        QTRY_VERIFY(paints.count > 0);
        panel.item(1)->removeEventFilter(&paints);
        QCOMPARE(panel.itemText(1), QString("(2)"));
        panel.addTime(9, timelineAt(14, 1), timelineAt(14, 2), Qt::green); // ignored

        QSignalSpy times(&panel, &CTimePanel::currentTimeChanged);
        CTimePanelItem* row = panel.item(2);
        const int startOffset = panel.axle()->dragOffset();
        // A small movement (4 px, even back and forth) is a click.
        sendMouse(row, QEvent::MouseButtonPress, 100, Qt::LeftButton);
        sendMouse(row, QEvent::MouseMove, 106, Qt::NoButton);
        sendMouse(row, QEvent::MouseMove, 104, Qt::NoButton);
        sendMouse(row, QEvent::MouseButtonRelease, 104, Qt::NoButton);
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.first().at(0).toInt(), 2);
        QCOMPARE(times.first().at(1).toDateTime(), panel.pixelToTime(104));
        // Five pixels with the left button held drag the ruler and do not click.
        sendMouse(row, QEvent::MouseButtonPress, 100, Qt::LeftButton);
        sendMouse(row, QEvent::MouseMove, 105, Qt::LeftButton);
        sendMouse(row, QEvent::MouseButtonRelease, 105, Qt::NoButton);
        QCOMPARE(times.count(), 1);
        QCOMPARE(panel.axle()->dragOffset(), startOffset + 5);
        // A release on the ruler never clicks.
        sendMouse(panel.axle(), QEvent::MouseButtonPress, 100, Qt::LeftButton);
        sendMouse(panel.axle(), QEvent::MouseButtonRelease, 100, Qt::NoButton);
        QCOMPARE(times.count(), 1);

        // The wheel zooms and is consumed; at 24 h zooming out changes nothing.
        QVERIFY(sendWheel(row, 120));
        QCOMPARE(panel.axle()->range(), 86400.0);
        QVERIFY(!panel.hoverText().isEmpty());
        sendWheel(row, 7); // step 0 zooms in
        QCOMPARE(panel.axle()->range(), 43200.0);
        panel.grab();
    }

    void rowsAndMidnightCut()
    {
        CPlaybackRecordTime time(256, nullptr);
        time.onClearRecordList();
        const long dvr = m_site.dvr;
        time.onRecordSearched(dvr, 1, record(dvr, 1, timelineAt(14, 23), timelineAt(15, 1)), 1);
        time.onRecordSearched(dvr, 4, record(dvr, 4, timelineAt(14, 9), timelineAt(14, 10), 2), 1);
        QCOMPARE(time.lastRowInUse(), 1);
        CTimePanel* panel = time.timePanel();
        QCOMPARE(panel->itemText(0), QString("(1) Front DVR-2"));
        QCOMPARE(panel->itemText(1), QString("(2) Front DVR-5"));
        QCOMPARE(panel->item(0)->sections().first().span.second, timelineAt(14, 23, 59, 59));
        QCOMPARE(panel->item(1)->sections().first().color, CStyleManager::color(RecordMotion));
        QCOMPARE(time.day(), QDate(2023, 11, 14));
        QCOMPARE(panel->item(0)->currentTime(), timelineAt(14, 23));
        QCOMPARE(panel->item(1)->currentTime(), timelineAt(14, 9)); // the earliest begin so far

        // Nine rows at most: a tenth device channel is dropped, the others keep their rows.
        for (int ch = 0; ch < 8; ++ch)
            time.onRecordSearched(dvr, ch, record(1000 + ch, 0, timelineAt(14, 3), timelineAt(14, 4)), 1);
        QCOMPARE(time.rowRecords(8).size(), 1);
        QVERIFY(time.lastRowInUse() >= 9);
        time.onRecordSearched(dvr, 1, record(dvr, 1, timelineAt(14, 5), timelineAt(14, 6)), 1);
        QCOMPARE(time.rowRecords(0).size(), 2);
        QCOMPARE(panel->itemCount(), 9);

        // Played directly, the record is drawn past midnight.
        time.onPlayRecordsDirect(0, {record(dvr, 1, timelineAt(14, 23), timelineAt(15, 1))});
        QCOMPARE(panel->item(0)->sections().size(), 1);
        QCOMPARE(panel->item(0)->sections().first().span.second, timelineAt(15, 1));

        time.onRecordSearched(dvr, 2, tagTavu_RecordInfo(), -1);
        QCOMPARE(toast(), QString("Front DVRchannel:3no record file"));
        time.onClearRecordList();
        QCOMPARE(time.lastRowInUse(), -1);
        QCOMPARE(panel->itemText(0), QString("(1)"));
    }

    // A failed search of a channel is told by its code, as a toast shown also when its text is
    // empty: -1 names the device and the channel, -3 and -25 have texts of their own, other codes
    // none; a device of vendor 2 gets "Function does not support" whatever the code. The end of a
    // channel's list (-2) shows nothing, and no failure draws a row.
    void searchFailures_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("no record file") << 0 << -1 << "Front DVRchannel:3no record file";
        QTest::newRow("disk asleep") << 0 << -3 << "Hard disk sleep and wake up, please try again later";
        QTest::newRow("not supported") << 0 << -25 << "Function does not support";
        QTest::newRow("another code") << 0 << -4 << "";
        QTest::newRow("end of the list") << 0 << -2 << "shown before";
        QTest::newRow("vendor 2, no record file") << 2 << -1 << "Function does not support";
        QTest::newRow("vendor 2, disk asleep") << 2 << -3 << "Function does not support";
        QTest::newRow("vendor 2, another code") << 2 << -4 << "Function does not support";
    }

    void searchFailures()
    {
        QFETCH(int, vendor);
        QFETCH(int, code);
        QFETCH(QString, text);
        long device = m_site.dvr;
        if (vendor != 0) {
            device = m_site.logic->addDevice(0, 0, "192.168.7.2", 34567, QString(), "admin", QString(), "Vendor Two",
                                             vendor, 4, 0, 0);
            QVERIFY(device > 0);
        }
        struct Remove {
            CGlobalLogic* logic;
            long device;
            bool own;
            ~Remove()
            {
                if (own)
                    logic->removeDevice(device);
            }
        } remove{m_site.logic, device, vendor != 0};
        CPlaybackRecordTime time(256, nullptr);
        time.onClearRecordList();
        FancyMessageBox::showMessage(QStringLiteral("shown before"));
        time.onRecordSearched(device, 2, tagTavu_RecordInfo(), code);
        QCOMPARE(toast(), text);
        QCOMPARE(time.lastRowInUse(), -1);
        QCOMPARE(time.timePanel()->itemText(0), QString("(1)"));
    }

    // Times a device may report that no ruler can show: held to 1970..9999 when received, then
    // drawn and sought without overflow; the ruler places them far outside, never wrapped round.
    void extremeTimes()
    {
        CTimeAxle axis;
        resizeNow(&axis, 1200 + 2 * int(axis.margin()));
        axis.setDate(QDate(2023, 11, 14));
        const int late = axis.timeToPixel(QDateTime::fromSecsSinceEpoch(CRecordTimes::kLatest));
        QVERIFY2(late > 1200 && late <= (1 << 24), qPrintable(QString::number(late)));
        const int early = axis.timeToPixel(QDateTime::fromSecsSinceEpoch(-CRecordTimes::kLatest));
        QVERIFY2(early < 0 && early >= -(1 << 24), qPrintable(QString::number(early)));

        CPlaybackRecordTime time(256, nullptr);
        time.resize(900, 300);
        time.onClearRecordList();
        const long dvr = m_site.dvr;
        tagTavu_RecordInfo far = record(dvr, 0, timelineAt(14, 10), timelineAt(14, 11));
        far.nBeginTime = time_t(std::numeric_limits<qint64>::min());
        far.nEndTime = time_t(std::numeric_limits<qint64>::max());
        time.onRecordSearched(dvr, 0, far, 1);
        const QList<tagTavu_RecordInfo> held = time.rowRecords(0);
        QCOMPARE(held.size(), 1);
        QCOMPARE(qint64(held[0].nBeginTime), CRecordTimes::kEarliest);
        QCOMPARE(qint64(held[0].nEndTime), CRecordTimes::kLatest);
        time.grab(); // paints the row

        QSignalSpy play(&time, &CPlaybackRecordTime::playRecords);
        time.onSeekTime(0, timelineAt(14, 10));
        QCOMPARE(play.count(), 1);

        time.onPlayRecordsDirect(0, {far});
        CTimePanel* panel = time.timePanel();
        QCOMPARE(panel->item(0)->sections().first().span.first, QDateTime::fromSecsSinceEpoch(CRecordTimes::kEarliest));
        QCOMPARE(panel->item(0)->sections().first().span.second, QDateTime::fromSecsSinceEpoch(CRecordTimes::kLatest));
        time.grab();
    }

    // The last row in use is the client's one time line's; rows are added by the last row in use,
    // one at a time, and a direct play into a row the panel does not have draws nothing.
    void sharedLastRowAndAddedRows()
    {
        CPlaybackRecordTime time(256, nullptr);
        CPlaybackRecordTime other(256, nullptr);
        time.onClearRecordList();
        const long dvr = m_site.dvr;
        CTimePanel* panel = time.timePanel();
        QCOMPARE(panel->itemCount(), 4);
        for (int ch = 0; ch < 4; ++ch)
            time.onRecordSearched(dvr, ch, record(dvr, ch, timelineAt(14, 10), timelineAt(14, 11)), 1);
        QCOMPARE(other.lastRowInUse(), 3);
        QCOMPARE(panel->itemCount(), 4);

        // Played directly, a fifth channel's key goes behind the others; its next answer lands on
        // row 4, beyond the last row in use (3): no row is added for it.
        const auto fifth = record(dvr, 6, timelineAt(14, 12), timelineAt(14, 13));
        time.onPlayRecordsDirect(0, {fifth});
        time.onRecordSearched(dvr, 6, fifth, 1);
        QCOMPARE(time.rowRecords(4).size(), 1);
        QCOMPARE(panel->itemCount(), 4);
        QCOMPARE(time.lastRowInUse(), 3);
        // A new channel then takes the next row, which is added.
        time.onRecordSearched(dvr, 7, record(dvr, 7, timelineAt(14, 12), timelineAt(14, 13)), 1);
        QCOMPARE(time.lastRowInUse(), 4);
        QCOMPARE(panel->itemCount(), 5);

        // Direct play into row 6 of a four-row panel adds row 4 and draws nothing.
        time.onClearRecordList();
        CPlaybackRecordTime fresh(256, nullptr);
        fresh.onPlayRecordsDirect(6, {fifth});
        QCOMPARE(fresh.timePanel()->itemCount(), 5);
        QVERIFY(fresh.timePanel()->item(4)->sections().isEmpty());
        QCOMPARE(fresh.rowRecords(6).size(), 1);
        fresh.onClearRecordList();
    }

    void seekCollection()
    {
        CPlaybackRecordTime time(256, nullptr);
        time.onClearRecordList();
        const long dvr = m_site.dvr;
        const auto a = record(dvr, 0, timelineAt(14, 10), timelineAt(14, 10, 30));
        const auto b = record(dvr, 0, timelineAt(14, 11), timelineAt(14, 11, 30));
        const auto c = record(dvr, 0, timelineAt(14, 12), timelineAt(14, 12, 30));
        time.onRecordSearched(dvr, 0, c, 1);
        time.onRecordSearched(dvr, 0, a, 1);
        time.onRecordSearched(dvr, 0, b, 1);
        auto later = record(dvr, 1, timelineAt(14, 11), timelineAt(14, 13));
        time.onRecordSearched(dvr, 1, later, 1);
        // Same begin second: the later record replaces the earlier one.
        auto replaced = later;
        replaced.nEndTime += 60;
        time.onRecordSearched(dvr, 1, replaced, 1);
        QCOMPARE(time.rowRecords(1).size(), 1);
        QCOMPARE(time.rowRecords(1).first().nEndTime, replaced.nEndTime);

        QSignalSpy play(&time, &CPlaybackRecordTime::playRecords);
        auto names = [&](int i) {
            QStringList out;
            for (const auto& r : play.at(i).at(1).value<QList<Tavu_RecordInfo>>())
                out << QString(r.szFileName);
            return out.join(',');
        };
        time.onSeekTime(0, timelineAt(14, 10, 15));
        QCOMPARE(play.count(), 1);
        QCOMPARE(names(0), QString("100000,110000,120000"));
        QCOMPARE(play.at(0).at(2).toDateTime(), timelineAt(14, 10, 15));
        time.onSeekTime(0, timelineAt(14, 10, 45)); // a gap: the next file and the later ones
        QCOMPARE(names(1), QString("110000,120000"));
        time.onSeekTime(0, timelineAt(14, 9));   // before the first file
        time.onSeekTime(0, timelineAt(14, 13));  // after the last
        time.onSeekTime(5, timelineAt(14, 10));  // a row not in use
        QCOMPARE(play.count(), 2);

        // Sync play: every row in use from the clicked time; rows that begin later are skipped.
        time.onSynPlayStateChanged(2);
        time.onSeekTime(0, timelineAt(14, 10, 15));
        QCOMPARE(play.count(), 3);
        time.onSeekTime(1, timelineAt(14, 12, 10));
        QCOMPARE(play.count(), 5);
        QCOMPARE(play.at(3).at(0).toInt(), 0);
        QCOMPARE(play.at(4).at(0).toInt(), 1);

        time.onSynPlayStateChanged(0);
        play.clear();
        time.onPlayRecord(1);
        QCOMPARE(play.count(), 1);
        QVERIFY(play.first().at(2).toDateTime().isNull());
        time.onPlayRecordsDirect(3, {a});
        time.onClearRecordList();
        time.onRecordSearched(dvr, 0, a, 1);
        time.onRecordSearched(dvr, 1, tagTavu_RecordInfo(), -2);
        time.onPlayRecordsDirect(1, {});
        time.onPlayRecord(0);
        QCOMPARE(play.count(), 2);
    }
};

KESTO_TEST(TestPlaybackTimeLine)
#include "tst_playbacktimeline.moc"
