// The two search panels of the playback page against the simulated site: the order of the checks
// that refuse a search, the record type codes, streams and counters of the queries, and what a
// search emits for online, offline and single-camera devices.
#include "testregistry.h"

#include "clientsite.h"

#include "models/cdevicetreewidget.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacksearchlocal.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>

using namespace KestoTest;

namespace {

// One emitted queryRecord signal of the device panel, reduced to the arguments the tests compare.
// The begin and end times it also carries are left out.
struct Query {
    long device;
    int channel;
    int code;
    int counter;
    int stream;
};

// Reads the recorded signals by argument position (0, 1, 4, 5 and 6) and then empties the spy, so
// a second call returns only what was emitted since the first. Tests that search several times on
// one spy rely on this; a count() on the spy after the call is 0.
QList<Query> deviceQueries(QSignalSpy& spy)
{
    QList<Query> out;
    for (const QList<QVariant>& a : spy)
        out.append({long(a.at(0).toLongLong()), a.at(1).toInt(), a.at(4).toInt(), a.at(5).toInt(), a.at(6).toInt()});
    spy.clear();
    return out;
}

// Writes each query as "device:channel" and keeps the order of emission, so comparing the lists
// checks the order and the number of queries as well as their targets.
QStringList queryPairs(const QList<Query>& list)
{
    QStringList out;
    for (const Query& q : list)
        out << QString("%1:%2").arg(q.device).arg(q.channel);
    return out;
}

} // namespace

// The tests share one started site, and each builds its own panel, so a panel's counter starts
// afresh every time. The ticks do not: they live in the check tree model of CModelManager, which
// outlasts the panels, so init() has to clear them between tests and data rows.
class TestPlaybackSearch : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;

    // Sets the check state in the shared device tree, which the panels read when they search. A
    // negative channel means the device's own item, as used for the single camera. A device id of
    // 0 gives no item, so a device that was not added fails the check here; that failure ends this
    // helper only, and the calling test runs on.
    static void tick(long device, int channel, bool on = true)
    {
        QStandardItem* item = device == 0 ? nullptr : (channel < 0
            ? CModelManager::Instance()->findDeviceItem(ModelType_CheckDeviceTree, device)
            : CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, device, channel, 2));
        QVERIFY(item);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // Ticks the first n channels of the 8-channel recorder, then the single camera, then the
    // second recorder's channels.
    void tickChannels(int n)
    {
        // With n = 9 the recorder's channels 0 to 7 and the camera are ticked, which is the
        // largest selection accepted. With n = 10, i = 9 adds channel 9 - 9 = 0 of the second
        // recorder.
        for (int i = 0; i < n; ++i) {
            if (i < 8)
                tick(m_site.dvr, i);
            else if (i == 8)
                tick(m_site.ipc, -1);
            else
                tick(m_site.foreign, i - 9);
        }
    }

    // Goes down to the children before the item itself and writes only where a tick is set, so
    // items already clear emit no change. A row may have no item, hence the null test on the
    // child.
    static void untick(QStandardItem* item)
    {
        for (int r = 0; r < item->rowCount(); ++r) {
            if (QStandardItem* child = item->child(r))
                untick(child);
        }
        if (item->isCheckable() && item->checkState() != Qt::Unchecked)
            item->setCheckState(Qt::Unchecked);
    }

    // Walks the top-level items of the model itself rather than a list of what was ticked, so it
    // also clears ticks left by a test that stopped half way.
    static void clearAll()
    {
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_CheckDeviceTree);
        for (int g = 0; g < model->rowCount(); ++g)
            untick(model->item(g));
    }

    static void setSpan(QDateTimeEdit* begin, QDateTimeEdit* end, const QDateTime& b, const QDateTime& e)
    {
        begin->setDateTime(b);
        end->setDateTime(e);
    }

private slots:
    void initTestCase()
    {
        // The devices are added only if the site started, because && stops at the first failure.
        // When this check fails, Qt Test does not run the test functions.
        QVERIFY(m_site.start() && m_site.addSiteDevices());
    }

    void cleanupTestCase()
    {
        // Let the answers the models still wait for arrive, so that their buffers are released.
        for (int i = 0; i < 10; ++i) {
            TavuTest_WaitIdle(kWaitMs);
            // qWait runs the event loop, so events queued for this thread are handled before the
            // next round waits for idle again.
            QTest::qWait(20);
        }
        m_site.stop();
    }

    // Runs before every test function and every data row. Clearing the toast matters as much as
    // clearing the ticks: an expected empty toast proves something only if no older text is left.
    void init()
    {
        clearAll();
        clearToast();
    }

    void deviceFormAtStart()
    {
        CPlaybackSearchDevice panel(nullptr);
        QCOMPARE(panel.objectName(), QString("PlaybackSearchDevice"));
        // The list offers 7 entries although there are 15 type names: in video mode the entries
        // are names 0 to 6, and each holds its own index as the record type code.
        QCOMPARE(panel.typeList()->count(), 7);
        const QStringList names = CPlaybackSearchDevice::recordTypeNames();
        QCOMPARE(names.size(), 15);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(panel.typeList()->itemText(i), names.at(i));
            QCOMPARE(panel.typeList()->itemData(i).toInt(), i);
        }
        QCOMPARE(names.at(12), QString("IdximgPic"));
        QCOMPARE(names.at(14), QString("VideoAnalysePic"));
        QVERIFY(panel.mainButton()->isChecked());
        QVERIFY(panel.videoButton()->isChecked());
        // -1 means that no search has started yet; the first one that gets past the early checks
        // makes it 0.
        QCOMPARE(panel.queryCounter(), -1);
        QCOMPARE(panel.beginEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        QCOMPARE(panel.endEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        QCOMPARE(panel.beginEdit()->displayFormat(), QString("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(panel.searchButton()->objectName(), QString("CommonToolButton"));
    }

    // Each row sets up one refusal (and everything an earlier check would refuse is allowed);
    // "cleared" says whether the panels were already told a search starts.
    void deviceRefusals_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<bool>("searching");
        QTest::addColumn<int>("beginOffset"); // seconds of the begin after the end
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("twoDays");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("cleared");

        const QString tooMany = "the selected channel is too much, the selected channel cann't more the 9";
        // Both flags are set, the times are equal and nothing is ticked, so several later checks
        // would refuse as well. The downloading text can appear only if that check comes first.
        QTest::newRow("downloading first") << true << true << 0 << 0 << false << false << 0
                                           << "Some record is downloading, please wait" << false;
        QTest::newRow("searching") << false << true << 0 << 0 << false << false << 0
                                   << "Some record is searching, please wait" << false;
        // Offset 0 makes both times 12:00:00, which shows that equal times are refused, not only
        // reversed ones.
        QTest::newRow("begin equals end") << false << false << 0 << 0 << false << false << 1
                                          << "The begin time should be earlier than the end time!" << false;
        QTest::newRow("begin after end") << false << false << 60 << 0 << false << false << 1
                                         << "The begin time should be earlier than the end time!" << false;
        QTest::newRow("time line, picture") << false << false << -3600 << 1 << true << false << 1
                                            << "Time mode can only search record!" << false;
        // twoDays replaces the offset: the begin becomes noon of 4 March 2024 and the end stays
        // noon of 5 March, so the order check passes and the one-day rule has to refuse.
        QTest::newRow("time line, two days") << false << false << -3600 << 1 << false << true << 1
                                             << "Time mode can only search a day of record!" << false;
        // From this row on the refusal comes from the selection, which is checked after
        // preSearchRecord and recordTypeSearch went out; cleared is therefore true although no
        // query follows.
        QTest::newRow("ten channels") << false << false << -3600 << 0 << false << false << 10 << tooMany << true;
        QTest::newRow("no channel") << false << false << -3600 << 0 << false << false << 0
                                    << "Select Some Channels Please!" << true;
        // Two channels would be accepted by the other kinds. Kind 2 takes exactly one.
        QTest::newRow("tiles, two channels") << false << false << -3600 << 2 << false << false << 2
                                             << "Select One Channel Please!" << true;
    }

    void deviceRefusals()
    {
        QFETCH(bool, downloading);
        QFETCH(bool, searching);
        QFETCH(int, beginOffset);
        QFETCH(int, kind);
        QFETCH(bool, picture);
        QFETCH(bool, twoDays);
        QFETCH(int, channels);
        QFETCH(QString, expected);
        QFETCH(bool, cleared);

        CPlaybackSearchDevice panel(nullptr);
        // The panel asks its question through a bool reference in the signal. The lambda is called
        // directly during the emit, so the answer is written before the panel reads it.
        connect(&panel, &CPlaybackSearchDevice::isDownloading, [=](bool& b) { b = downloading; });
        connect(&panel, &CPlaybackSearchDevice::isSearching, [=](bool& b) { b = searching; });
        const QDateTime end(QDate(2024, 3, 5), QTime(12, 0, 0));
        QDateTime begin = end.addSecs(beginOffset);
        if (twoDays)
            begin = end.addDays(-1);
        // The kind must be set before the times and the mode. Switching to kind 1 itself returns
        // to video and moves the end onto the begin's day, which would undo what the picture and
        // two-day rows set up.
        panel.onChangeRecordPannelType(kind);
        setSpan(panel.beginEdit(), panel.endEdit(), begin, end);
        if (picture)
            panel.pictureButton()->setChecked(true);
        tickChannels(channels);

        // The spies are created after the set-up, so they count only what the click causes.
        QSignalSpy pre(&panel, &CPlaybackSearchDevice::preSearchRecord);
        QSignalSpy types(&panel, &CPlaybackSearchDevice::recordTypeSearch);
        QSignalSpy queries(&panel, &CPlaybackSearchDevice::queryRecord);
        QSignalSpy notice(&panel, &CPlaybackSearchDevice::noticeHasSelectedChannels);
        panel.searchButton()->click();
        QCOMPARE(toast(), expected);
        QCOMPARE(pre.count(), cleared ? 1 : 0);
        QCOMPARE(types.count(), cleared ? 1 : 0);
        // The counter moves on together with the two announcing signals, so a search refused for
        // its selection still uses up a number: it reads 0, not -1.
        QCOMPARE(panel.queryCounter(), cleared ? 0 : -1);
        QCOMPARE(queries.count(), 0);
        QCOMPARE(notice.count(), 0);
        if (twoDays) {
            // The end moves onto the begin's day, keeping its time of day.
            QCOMPARE(panel.endEdit()->dateTime(), QDateTime(begin.date(), end.time()));
        }
    }

    // The first search passes the order check, 5 March 14:00 being before 6 March 09:00, and is
    // refused for its two dates. That refusal moves the end to 5 March 09:00, now earlier than the
    // begin, so the same search repeated is refused for the order instead.
    void timeLineDayRuleThenOrder()
    {
        CPlaybackSearchDevice panel(nullptr);
        panel.onChangeRecordPannelType(1);
        tick(m_site.dvr, 0);
        setSpan(panel.beginEdit(), panel.endEdit(), QDateTime(QDate(2024, 3, 5), QTime(14, 0)),
                QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
        panel.onSearch();
        QCOMPARE(toast(), QString("Time mode can only search a day of record!"));
        QCOMPARE(panel.endEdit()->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        panel.onSearch();
        QCOMPARE(toast(), QString("The begin time should be earlier than the end time!"));
    }

    // The code a query carries for each type item, mode and result panel kind.
    void queryCodes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("extra");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("typeCode");  // recordTypeSearch
        QTest::addColumn<int>("queryCode"); // queryRecord
        QTest::addColumn<int>("stream");

        // In video mode with kind 0 the item index is itself the code in both signals, and the
        // main stream is sent as 0.
        for (int item = 0; item < 7; ++item)
            QTest::newRow(qPrintable(QString("video item %1").arg(item))) << 0 << false << false << item << item << item << 0;
        QTest::newRow("video extra") << 0 << false << true << 3 << 3 << 3 << 1;
        // Picture codes start at 7: item 0 gives 7, item 4 gives 11 and item 5 gives 12. Item 6
        // breaks the sequence with 14 instead of 13, so the code cannot be computed as 7 plus the
        // index for every item.
        QTest::newRow("picture all") << 0 << true << false << 0 << 7 << 7 << 0;
        QTest::newRow("picture manual") << 0 << true << false << 4 << 11 << 11 << 0;
        QTest::newRow("picture idximg") << 0 << true << false << 5 << 12 << 12 << 0;
        QTest::newRow("picture video analyse is 14") << 0 << true << false << 6 << 14 << 14 << 0;
        QTest::newRow("time line video") << 1 << false << true << 2 << 2 << 2 << 1;
        // For kind 2 the two signals differ: recordTypeSearch still tells the chosen item's code,
        // 3, while the queries carry 16 whatever the item.
        QTest::newRow("tiles, video") << 2 << false << false << 3 << 3 << 16 << 0;
        QTest::newRow("tiles keep the extra stream") << 2 << false << true << 1 << 1 << 16 << 1;
    }

    void queryCodes()
    {
        QFETCH(int, kind);
        QFETCH(bool, picture);
        QFETCH(bool, extra);
        QFETCH(int, item);
        QFETCH(int, typeCode);
        QFETCH(int, queryCode);
        QFETCH(int, stream);

        CPlaybackSearchDevice panel(nullptr);
        if (extra)
            panel.extraButton()->setChecked(true);
        if (picture)
            panel.pictureButton()->click();
        // The item is chosen after the mode, because picture mode puts other entries into the same
        // list.
        panel.typeList()->setCurrentIndex(item);
        panel.onChangeRecordPannelType(kind);
        tick(m_site.dvr, 4);

        QSignalSpy types(&panel, &CPlaybackSearchDevice::recordTypeSearch);
        QSignalSpy queries(&panel, &CPlaybackSearchDevice::queryRecord);
        panel.onSearch();
        QCOMPARE(toast(), QString());
        QCOMPARE(types.count(), 1);
        QCOMPARE(types.at(0).at(0).toInt(), typeCode);
        const QList<Query> sent = deviceQueries(queries);
        // A search sends a marker query first, with device -101 and channel 0, and then one query
        // for each channel. The loop below holds the marker to the same code, stream and counter
        // as the real query.
        QCOMPARE(queryPairs(sent), QStringList() << "-101:0" << QString("%1:4").arg(m_site.dvr));
        for (const Query& q : sent) {
            QCOMPARE(q.code, queryCode);
            QCOMPARE(q.stream, stream);
            QCOMPARE(q.counter, 0);
        }
    }

    // Twelve searches on one panel give 0 to 9 and then 0 and 1 again, so a counter value repeats
    // after ten searches. The marker and the channel query of one search must carry the same
    // value.
    void counterWrapsOnListSearches()
    {
        CPlaybackSearchDevice panel(nullptr);
        tick(m_site.dvr, 0);
        QSignalSpy queries(&panel, &CPlaybackSearchDevice::queryRecord);
        QList<int> counters;
        for (int i = 0; i < 12; ++i) {
            panel.onSearch();
            const QList<Query> sent = deviceQueries(queries);
            QCOMPARE(sent.size(), 2);
            QCOMPARE(sent.at(0).counter, sent.at(1).counter);
            counters << sent.at(0).counter;
        }
        // The parentheses around the list are needed: the preprocessor would take the commas
        // inside the braces as separators of macro arguments.
        QCOMPARE(counters, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    }

    // Nine ticked channels, the upper limit, make ten queries because the marker is not counted
    // against it. The camera is ticked as a device item but queried as channel 0.
    void nineChannelsAndOfflineDevices()
    {
        CPlaybackSearchDevice panel(nullptr);
        tickChannels(9);
        QSignalSpy queries(&panel, &CPlaybackSearchDevice::queryRecord);
        QSignalSpy notice(&panel, &CPlaybackSearchDevice::noticeHasSelectedChannels);
        panel.onSearch();
        QStringList expected{"-101:0"};
        for (int i = 0; i < 8; ++i)
            expected << QString("%1:%2").arg(m_site.dvr).arg(i);
        expected << QString("%1:0").arg(m_site.ipc);
        QCOMPARE(queryPairs(deviceQueries(queries)), expected);
        QCOMPARE(notice.count(), 1);

        // An offline device is reported and skipped; the search goes on with the rest.
        clearAll();
        tick(m_site.offline, 1);
        tick(m_site.dvr, 2);
        // The notice spy has to be emptied by hand between the searches, whereas deviceQueries()
        // empties the query spy.
        notice.clear();
        panel.onSearch();
        QCOMPARE(toast(), QString("Lost Device Off Line"));
        QCOMPARE(queryPairs(deviceQueries(queries)), QStringList() << "-101:0" << QString("%1:2").arg(m_site.dvr));
        QCOMPARE(notice.count(), 1);

        // Every device offline: the marker alone, and the result area still opens.
        clearAll();
        tick(m_site.offline, 0);
        notice.clear();
        panel.onSearch();
        QCOMPARE(queryPairs(deviceQueries(queries)), QStringList() << "-101:0");
        QCOMPARE(notice.count(), 1);
        // The signal's argument is true even when no ticked device could be queried.
        QCOMPARE(notice.at(0).at(0).toBool(), true);
    }

    // Takes one panel through picture mode and the kinds 1, 2 and 0 in turn, so each step also
    // checks that the state left by the step before is undone.
    void panelKindsAndModes()
    {
        CPlaybackSearchDevice panel(nullptr);
        panel.show();
        panel.pictureButton()->click();
        QCOMPARE(panel.typeList()->itemText(5), QString("IdximgPic"));
        QVERIFY(panel.mainButton()->isHidden());
        QVERIFY(panel.extraButton()->isHidden());
        // Hiding the stream buttons in picture mode leaves the choice alone; the main stream is
        // still selected when they come back.
        QVERIFY(panel.mainButton()->isChecked());

        // The time line kind goes back to video records and a one-day span.
        setSpan(panel.beginEdit(), panel.endEdit(), QDateTime(QDate(2024, 1, 2), QTime(1, 0)),
                QDateTime(QDate(2024, 1, 4), QTime(5, 0)));
        // The switch applies the one-day rule at once, without a search: the end goes from 4
        // January 05:00 to 2 January 05:00. The list returns to video entries too, so entry 5
        // reads "Key" again.
        panel.onChangeRecordPannelType(1);
        QCOMPARE(panel.endEdit()->dateTime(), QDateTime(QDate(2024, 1, 2), QTime(5, 0)));
        QVERIFY(panel.videoButton()->isChecked());
        QVERIFY(panel.pictureButton()->isHidden());
        QCOMPARE(panel.typeList()->itemText(5), QString("Key"));
        QVERIFY(!panel.mainButton()->isHidden());

        // With kind 2 neither stream nor mode can be chosen and the type list is locked, which
        // fits the fixed code 16 its queries carry.
        panel.onChangeRecordPannelType(2);
        for (QRadioButton* b : {panel.mainButton(), panel.extraButton(), panel.videoButton(), panel.pictureButton()})
            QVERIFY(b->isHidden());
        QVERIFY(!panel.typeList()->isEnabled());

        panel.onChangeRecordPannelType(0);
        for (QRadioButton* b : {panel.mainButton(), panel.extraButton(), panel.videoButton(), panel.pictureButton()})
            QVERIFY(!b->isHidden());
        QVERIFY(panel.typeList()->isEnabled());
    }

    void localFormAndCodes()
    {
        CPlaybackSearchLocal panel(nullptr);
        QCOMPARE(panel.objectName(), QString("PlaybackSearchLocal"));
        QCOMPARE(panel.typeList()->count(), 5);
        QCOMPARE(panel.typeList()->itemText(2), QString("Smart alert"));
        QCOMPARE(panel.typeList()->currentIndex(), 0);
        panel.setCurrentRecordType(4);
        QCOMPARE(panel.typeList()->currentText(), QString("Manual"));
        // The local list has no entry for code 12. Since "Manual" was selected just before, index
        // 0 shows that an unknown code resets the choice rather than leaving it as it was.
        panel.setCurrentRecordType(12);
        QCOMPARE(panel.typeList()->currentIndex(), 0);

        panel.setCurrentRecordType(2);
        tick(m_site.dvr, 3);
        tick(m_site.ipc, -1);
        QSignalSpy pre(&panel, &CPlaybackSearchLocal::preSearchRecord);
        QSignalSpy queries(&panel, &CPlaybackSearchLocal::queryRecord);
        QSignalSpy notice(&panel, &CPlaybackSearchLocal::noticeHasSelectedChannels);
        // Separate spies cannot show how different signals interleave, so the three lambdas write
        // into one common list.
        QStringList order;
        connect(&panel, &CPlaybackSearchLocal::preSearchRecord, &panel, [&order] { order << "pre"; });
        connect(&panel, &CPlaybackSearchLocal::queryRecord, &panel, [&order] { order << "query"; });
        connect(&panel, &CPlaybackSearchLocal::noticeHasSelectedChannels, &panel, [&order] { order << "notice"; });
        panel.onSearch();
        // Two ticked devices give exactly two queries: the local panel sends no marker, and it
        // announces the search before them and the selection after them.
        QCOMPARE(order, QStringList({"pre", "query", "query", "notice"}));
        QCOMPARE(pre.count(), 1);
        QCOMPARE(queries.count(), 2);
        QCOMPARE(queries.at(0).at(0).toLongLong(), qlonglong(m_site.dvr));
        QCOMPARE(queries.at(0).at(1).toInt(), 3);
        QCOMPARE(queries.at(1).at(0).toLongLong(), qlonglong(m_site.ipc));
        QCOMPARE(queries.at(1).at(1).toInt(), 0);
        // The local signal has the times at positions 2 and 3 and the type code at 4, here the 2
        // set above. Both queries must carry the panel's own span unchanged.
        for (const QList<QVariant>& q : queries) {
            QCOMPARE(q.at(4).toInt(), 2);
            QCOMPARE(q.at(2).toDateTime(), panel.beginEdit()->dateTime());
            QCOMPARE(q.at(3).toDateTime(), panel.endEdit()->dateTime());
        }
        QCOMPARE(notice.count(), 1);
    }

    // Rows with an empty toast are accepted searches. As there is no marker query, their expected
    // number of queries equals the number of ticked channels.
    void localRefusals_data()
    {
        QTest::addColumn<int>("beginOffset");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("twoDays");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("queries");

        QTest::newRow("begin equals end") << 0 << 0 << false << 1
                                          << "The begin time should be earlier than the end time!" << 0;
        QTest::newRow("time line, two days") << -3600 << 1 << true << 1
                                             << "Time mode can only search a day of record!" << 0;
        QTest::newRow("ten channels") << -3600 << 0 << false << 10 << "Maximum 9 channels playback is supported"
                                      << 0;
        QTest::newRow("no channel") << -3600 << 0 << false << 0 << "Select Some Channels Please!" << 0;
        QTest::newRow("nine channels") << -3600 << 0 << false << 9 << "" << 9;
        // One second is the shortest span that passes, the counterpart of the refused row with
        // equal times.
        QTest::newRow("begin one second before end") << -1 << 0 << false << 1 << "" << 1;
        QTest::newRow("time line, one day") << -3600 << 1 << false << 2 << "" << 2;
        // The one-channel rule of the picture tiles belongs to the device panel only; offline
        // devices are queried too.
        QTest::newRow("tiles, several channels, one offline") << -3600 << 2 << false << 3 << "" << 4;
    }

    void localRefusals()
    {
        QFETCH(int, beginOffset);
        QFETCH(int, kind);
        QFETCH(bool, twoDays);
        QFETCH(int, channels);
        QFETCH(QString, toast);
        QFETCH(int, queries);

        CPlaybackSearchLocal panel(nullptr);
        // As with the device panel, the kind comes before the times, so that setting it does not
        // pull a two-day span onto one day before the search can refuse it.
        panel.onChangeRecordPannelType(kind);
        const QDateTime end(QDate(2024, 3, 5), QTime(12, 0, 0));
        setSpan(panel.beginEdit(), panel.endEdit(), twoDays ? end.addDays(-1) : end.addSecs(beginOffset), end);
        tickChannels(channels);
        // Kind 2 rows get one offline channel on top, so 3 ticked channels make the 4 expected
        // queries.
        if (kind == 2)
            tick(m_site.offline, 0);
        QSignalSpy pre(&panel, &CPlaybackSearchLocal::preSearchRecord);
        QSignalSpy sent(&panel, &CPlaybackSearchLocal::queryRecord);
        panel.searchButton()->click();
        // The box is read directly because the fetched variable toast hides the helper function of
        // that name in this scope.
        QCOMPARE(FancyMessageBox::Instance()->text(), toast);
        // Unlike the device panel, the local one announces nothing when the selection is refused:
        // ten channels or none leave this count at 0.
        QCOMPARE(pre.count(), queries > 0 ? 1 : 0);
        QCOMPARE(sent.count(), queries);
        // The time line refuses two dates and puts the end back on the begin's date, time kept.
        if (twoDays) {
            QCOMPARE(panel.endEdit()->date(), panel.beginEdit()->date());
            QCOMPARE(panel.endEdit()->time(), end.time());
        }
    }
};

// The .moc include that follows is required because the class with Q_OBJECT is defined in this
// source file, not in a header.
KESTO_TEST(TestPlaybackSearch)
#include "tst_playbacksearch.moc"
