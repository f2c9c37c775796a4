/*
 * Checks the LAN search thread against a simulated site, and the filtering tree view against a
 * five-row model built in memory. A search test sets the time-out, calls prepareSearch and start,
 * waits for the thread, and then lets its own event loop deliver whatever signals are still
 * queued. Found devices are read from the table CModelManager keeps, not from the thread. The view
 * tests share one source model and look at it through the proxy of a fresh view, so a test that
 * changes a check state has to put it back.
 */
#include "testregistry.h"

#include "clientsite.h"

#include "models/cmyfilterproxymodel.h"
#include "models/cmyfiltertreeview.h"
#include "models/cmymodeproxymodel.h"
#include "models/csearchdevicethread.h"
#include "core/cgloballogic.h"

#include <QElapsedTimer>
#include <QStandardItemModel>

using namespace KestoTest;

// The LAN search thread against the simulated site.
class TestSearchDeviceThread : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;

private slots:
    void initTestCase() { QVERIFY(m_site.start()); }

    void cleanupTestCase() { m_site.stop(); }

    void defaults()
    {
        CSearchDeviceThread thread;
        QCOMPARE(thread.timeOut(), 5000);
        QCOMPARE(thread.searchType(), Tavu_Search_Lan);
        QCOMPARE(thread.searchAddedDevice(), false);
    }

    // One search: the state signals bracket the search and its results reach the search table.
    void searchRuns()
    {
        CSearchDeviceThread thread;
        thread.setTimeOut(1000);
        QStringList order;
        // With this as the context object, signals emitted by the search thread are queued to the
        // test's thread, so the list needs no lock.
        connect(&thread, &CSearchDeviceThread::searchStateChanged, this,
                [&order](bool on) { order << (on ? "searching" : "idle"); });
        connect(&thread, &CSearchDeviceThread::searchStarted, this, [&order] { order << "started"; });
        connect(&thread, &CSearchDeviceThread::searchEnded, this, [&order] { order << "ended"; });
        thread.prepareSearch(CGlobalLogic::Instance());
        thread.start();
        // wait() blocks without running the event loop, so queued signals may still be pending
        // when it returns. That is why the checks below retry instead of comparing at once.
        QVERIFY(thread.wait(kWaitMs));
        // Comparing the whole list also catches a missing, doubled or swapped signal: "idle" has
        // to come before "ended".
        QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"searching", "started", "idle", "ended"}), 5000);
        QStandardItemModel* results = CModelManager::Instance()->getModel(ModelType_SearchedDevices);
        QTRY_VERIFY_WITH_TIMEOUT(results->rowCount() > 0, 5000);

        // The thread is ready for the next search.
        thread.prepareSearch(CGlobalLogic::Instance());
        thread.start();
        QVERIFY(thread.wait(kWaitMs));
        // The list was not cleared, so the count covers both runs: one "ended" from each.
        QTRY_COMPARE_WITH_TIMEOUT(order.count("ended"), 2, 5000);
    }

    // A start during a running search neither restarts nor queues one, and the running search keeps
    // its settings.
    void secondStartDoesNothing()
    {
        // The search has to last for its time-out here, or it could be over before the second
        // start. The switch outlives the thread object, so the last line turns it back on.
        TavuTest_SetInstantSearch(false);
        CSearchDeviceThread thread;
        thread.setTimeOut(600);
        QSignalSpy started(&thread, &CSearchDeviceThread::searchStarted);
        QElapsedTimer timer;
        timer.start();
        thread.prepareSearch(CGlobalLogic::Instance());
        thread.start();
        // The search must be under way before the settings change, or the first search could
        // itself pick up the 5000 below.
        QTRY_VERIFY_WITH_TIMEOUT(started.count() == 1, 5000);
        thread.setTimeOut(5000);
        thread.prepareSearch(CGlobalLogic::Instance());
        thread.start();
        QVERIFY(thread.wait(kWaitMs));
        // The first search takes about 600 ms. One that adopted the new 5000 ms, or was restarted
        // with it, would pass the 4000 ms limit.
        QVERIFY2(timer.elapsed() < 4000, "the running search kept its own time-out");
        // Delivers any start signal still queued, so a count of 1 means there was no second search
        // rather than an undelivered one.
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 1);
        TavuTest_SetInstantSearch(true);
    }

    // Destroying the thread during a search cancels the search and waits for it to end instead of
    // cutting it off: well before the search's own time.
    void destructionWaits()
    {
        TavuTest_SetInstantSearch(false);
        QElapsedTimer timer;
        bool ended = false;
        {
            // The inner block exists for its closing brace: the destructor runs there, and the
            // checks after it see its effect.
            CSearchDeviceThread thread;
            thread.setTimeOut(30000);
            // A direct connection runs the lambda in the emitting thread. A queued one would need
            // the event loop, which does not run between the destructor and the check of the flag.
            connect(&thread, &CSearchDeviceThread::searchEnded, this, [&ended] { ended = true; },
                    Qt::DirectConnection);
            QSignalSpy started(&thread, &CSearchDeviceThread::searchStarted);
            thread.prepareSearch(CGlobalLogic::Instance());
        thread.start();
            QTRY_VERIFY_WITH_TIMEOUT(started.count() == 1, 5000);
            // Started only once the search runs, so it measures the destruction alone: under 5
            // seconds against a search set for 30.
            timer.start();
        }
        QVERIFY(ended);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        TavuTest_SetInstantSearch(true);
    }
};

KESTO_TEST(TestSearchDeviceThread)

// The filtering tree view over a plain model.
class TestFilterTreeView : public QObject
{
    Q_OBJECT

private:
    QStandardItemModel m_model;

    // Lists the top-level rows the proxy lets through, in view order; child rows are not looked
    // at.
    static QStringList shown(CMyFilterTreeView& view)
    {
        QStringList out;
        QAbstractItemModel* proxy = view.model();
        for (int r = 0; r < proxy->rowCount(); ++r)
            out << proxy->index(r, 0).data().toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        // The first two names differ only in their dots and the next two start with the same word
        // in different case, so each pair tests one matching rule. "Gate" is row 4, the one the
        // mouse test clicks.
        for (const char* name : {"10.0.0.1", "10x0x0x1", "Lobby Decoder", "lobby camera", "Gate"}) {
            auto* item = new QStandardItem(QString::fromLatin1(name));
            item->setCheckable(true);
            item->appendRow(new QStandardItem("child"));
            m_model.appendRow(item);
        }
        m_model.item(4)->setCheckState(Qt::PartiallyChecked);
    }

    void construction()
    {
        CMyFilterTreeView view;
        view.setModel(&m_model);
        QCOMPARE(view.objectName(), QString("FileterTreeView"));
        // setModel puts a proxy between view and source, so an index taken from view.model()
        // belongs to the proxy and not to m_model.
        QVERIFY(qobject_cast<CMyFilterProxyModel*>(view.model()));
        QCOMPARE(view.proxyModel()->sourceModel(), &m_model);
        QVERIFY(view.isHeaderHidden());
        QCOMPARE(view.sizeHint().width(), 200);
    }

    void pattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");
        // Read as a regular expression, "10.0" would also match the "10x0" in "10x0x0x1"; only the
        // plain text reading gives one row.
        QTest::newRow("dot is a dot") << "10.0" << QStringList{"10.0.0.1"};
        QTest::newRow("case") << "LOBBY" << QStringList{"Lobby Decoder", "lobby camera"};
        QTest::newRow("empty") << "" << QStringList{"10.0.0.1", "10x0x0x1", "Lobby Decoder", "lobby camera", "Gate"};
        QTest::newRow("none") << "zzz" << QStringList{};
    }

    void pattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        CMyFilterTreeView view;
        view.setModel(&m_model);
        view.searchActived(pattern);
        QCOMPARE(shown(view), expected);
    }

    void hideAll()
    {
        CMyFilterTreeView view;
        view.setModel(&m_model);
        view.setAllHide(true);
        QCOMPARE(shown(view), QStringList{});
        view.patternChanged("Gate");
        // Hiding wins over the pattern: "Gate" matches a row, yet nothing is shown.
        QCOMPARE(shown(view), QStringList{});
        view.patternChanged("Gate");
        view.setAllHide(false);
        // All five rows return, not just "Gate", so the patternChanged calls made while hidden
        // leave no filter behind.
        QCOMPARE(shown(view).size(), 5);
        QVERIFY(view.isExpanded(view.model()->index(0, 0)));

        CMyModeProxyModel mode(CMyModeProxyModel::FilterMode_None);
        mode.setSourceModel(&m_model);
        // FilterMode_None lets nothing through, rather than everything: five source rows give
        // none.
        QCOMPARE(mode.rowCount(), 0);
    }

    void mouse()
    {
        CMyFilterTreeView view;
        view.setModel(&m_model);
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));
        QSignalSpy left(&view, &CMyFilterTreeView::leftClicked);
        QSignalSpy right(&view, &CMyFilterTreeView::rightClicked);
        QSignalSpy check(&view, &CMyFilterTreeView::checkChanged);

        // A release on the check box of a partially checked row leaves it unchecked.
        const QModelIndex gate = view.model()->index(4, 0);
        const QRect rect = view.visualRect(gate);
        // visualRect is in viewport coordinates and starts after the indentation, so 8 pixels in
        // lands on the check box, while the 60 used further down lands on the text.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
        QCOMPARE(m_model.item(4)->checkState(), Qt::Unchecked);
        QCOMPARE(check.count(), 1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
        QCOMPARE(m_model.item(4)->checkState(), Qt::Checked);

        // A press on the text reports the row; a press below the last row reports nothing.
        left.clear();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 60, rect.center().y()));
        QCOMPARE(left.count(), 1);
        // The signal carries the view's proxy index; a receiver that wants the source item has to
        // map it first.
        QCOMPARE(left.at(0).at(0).value<QModelIndex>(), gate);
        QCOMPARE(m_model.item(4)->checkState(), Qt::Checked);
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(rect.left() + 60, rect.center().y()));
        QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(rect.left() + 60, rect.center().y()));
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).value<QModelIndex>(), gate);
        left.clear();
        right.clear();
        check.clear();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, view.viewport()->height() - 5));
        QCOMPARE(left.count(), 0);
        QCOMPARE(check.count(), 0);
        // Puts back the state initTestCase gave the shared model.
        m_model.item(4)->setCheckState(Qt::PartiallyChecked);
    }
};

KESTO_TEST(TestFilterTreeView)
#include "tst_devicetreesearch.moc"
