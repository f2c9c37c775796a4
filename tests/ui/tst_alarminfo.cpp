// The alarm list page against alarms the simulator raises: the counts, marking one or every alarm
// processed, clearing, the column widths, and the page the registry makes for its function.
#include "testregistry.h"

#include "clientsite.h"

#include "alarm/calarminfowidget.h"
#include "core/cmainini.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

using namespace KestoTest;

// The tests share one alarm list model, which init() empties so that each counts from zero. The
// count button reads unprocessed alarms, a slash, then the total; column 1 of the model holds the
// processed state.
class TestAlarmInfo : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    // CMainIni::_nAlarmInfoNum as found before the tests; cleanupTestCase() puts it back.
    int m_savedLimit = 0;

    static QStandardItemModel* alarms() { return CModelManager::Instance()->getModel(ModelType_AlarmList); }

    // Raises n input alarms on the recorder and waits until the list holds them.
    void raise(int n)
    {
        // Counted as a difference, so raise() can add to a list that already holds alarms.
        const int before = alarms()->rowCount();
        // The second argument cycles through 0 to 3: raise(5) passes 0, 1, 2, 3, 0.
        for (int i = 0; i < n; ++i)
            TavuTest_InjectAlarm(m_site.dvr, i % 4, Tavu_Alarm_Input, 1);
        (void)QTest::qWaitFor(
            [&] {
                settle();
                return alarms()->rowCount() >= before + n;
            },
            kWaitMs);
        // The wait accepts more rows than asked for and its result is dropped, so this line is the
        // real check: it reports the count after a timeout and also catches surplus alarms.
        QCOMPARE(alarms()->rowCount(), before + n);
    }

    // Emits the signal itself instead of sending mouse events, so the cell need not be in view.
    static void doubleClick(CAlarmInfoWidget& page, int row, int column)
    {
        // What the table reports for a double click on the cell.
        QTableView* table = page.table();
        emit table->doubleClicked(table->model()->index(row, column));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_savedLimit = CMainIni::_nAlarmInfoNum;
        // raise() injects input alarms, so the switch is set here rather than left to the stored
        // settings.
        CMainIni::EnableIOAlarm(true);
    }

    void cleanupTestCase()
    {
        CMainIni::_nAlarmInfoNum = m_savedLimit;
        m_site.stop();
    }

    void init() { CModelManager::Instance()->onClearList(); }

    void emptyListReadsZero()
    {
        CAlarmInfoWidget page;
        QCOMPARE(page.countButton()->text(), QString("0/0"));
        // Marking all alarms processed on an empty list must leave the counts at zero.
        QTest::mouseClick(page.countButton(), Qt::LeftButton);
        QCOMPARE(page.countButton()->text(), QString("0/0"));
        QCOMPARE(page.objectName(), QString("MainWidget_CAlarmInfoWidget"));
        QCOMPARE(page.table()->model(), static_cast<QAbstractItemModel*>(alarms()));
    }

    void countsFollowAlarmsAndDoubleClicks()
    {
        CAlarmInfoWidget page;
        page.resize(1200, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        raise(5);
        QCOMPARE(page.countButton()->text(), QString("5/5"));

        doubleClick(page, 2, 1);
        QCOMPARE(page.countButton()->text(), QString("4/5"));
        QCOMPARE(alarms()->item(2, 1)->text(), QString("Processed"));
        // The state is kept twice, as the text shown and as a flag under Role_Processed, and both
        // must change together.
        QCOMPARE(alarms()->item(2, 1)->data(CModelManager::Role_Processed).toBool(), true);
        // A double click toggles, so the second one makes the alarm unprocessed again and the
        // count goes back from 4 to 5.
        doubleClick(page, 2, 1);
        QCOMPARE(page.countButton()->text(), QString("5/5"));
        QCOMPARE(alarms()->item(2, 1)->text(), QString("Unprocess"));

        // Other columns flip nothing.
        for (int column : {0, 2, 3, 4, 5})
            doubleClick(page, 1, column);
        QCOMPARE(page.countButton()->text(), QString("5/5"));

        QTest::mouseClick(page.countButton(), Qt::LeftButton);
        QCOMPARE(page.countButton()->text(), QString("0/5"));
        for (int row = 0; row < 5; ++row)
            QCOMPARE(alarms()->item(row, 1)->text(), QString("Processed"));
    }

    void newPageShowsTheCurrentCounts()
    {
        raise(3);
        // Done before the page exists, so no change signal can tell it: the page has to count the
        // model itself and find 3 - 1 = 2 of 3.
        CModelManager::Instance()->onProcessSatusChanged(0, true);
        // A page made after some alarms were treated shows the untreated ones, not the total twice.
        CAlarmInfoWidget page;
        QCOMPARE(page.countButton()->text(), QString("2/3"));
    }

    void clearEmptiesWithoutAQuestion()
    {
        int asked = 0;
        // Any question asked would be counted here and answered with 0, so a confirmation could
        // not pass unnoticed.
        CSeams::get().ask = [&asked](const CQuestion&) { ++asked; return 0; };
        CAlarmInfoWidget page;
        raise(4);
        QCOMPARE(page.countButton()->text(), QString("4/4"));
        QTest::mouseClick(page.clearButton(), Qt::LeftButton);
        QCOMPARE(alarms()->rowCount(), 0);
        QCOMPARE(page.countButton()->text(), QString("0/0"));
        QCOMPARE(asked, 0);
        // The replacement refers to the local asked, so it must not stay in place after this test.
        CSeams::restore(&CSeams::ask);
    }

    // Neither page is shown here, whatever the variable names say: the counts have to follow the
    // list in pages that are not on screen.
    void everyInstanceFollowsTheCounts()
    {
        CAlarmInfoWidget shown;
        CAlarmInfoWidget hidden;
        raise(2);
        QCOMPARE(shown.countButton()->text(), QString("2/2"));
        QCOMPARE(hidden.countButton()->text(), QString("2/2"));
    }

    void columnsShareTheWidth()
    {
        CAlarmInfoWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        // The table is the page's width less its margins.
        const QMargins m = page.layout()->contentsMargins();
        // Leaves 640 pixels for the table, which the expected columns fill exactly: 40 + 200 + 4 *
        // 100.
        page.resize(640 + m.left() + m.right(), 400);
        // The layout may pass the new size on later, so the width is polled.
        QTRY_COMPARE(page.table()->width(), 640);
        const int expected[] = {40, 200, 100, 100, 100, 100};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(page.table()->columnWidth(i), expected[i]);
    }

    void maximumAndLogNumberStayOutOfSight()
    {
        // Stored before the page is made, since the page takes its initial choice from there.
        CMainIni::SetLogsNumType(2);
        CAlarmInfoWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        QCOMPARE(page.logsNumChoice()->currentIndex(), 2);
        QVERIFY(!page.logsNumChoice()->isVisible());
        const QString before = page.countButton()->text();
        page.setMaxAlarmInfoNum(90000);
        QCOMPARE(page.maxAlarmInfoNum(), 90000);
        QCOMPARE(page.countButton()->text(), before);
        // The choice is stored at once, with no button to apply it.
        page.logsNumChoice()->setCurrentIndex(1);
        QCOMPARE(CMainIni::GetLogsNumType(), 1);
        CMainIni::SetLogsNumType(0);
    }

    void registryMakesThePage()
    {
        // Dropping the manager first makes sure that the page is made anew; the second request
        // below must then return the same object.
        CFuncWidgetManager::Uninstance();
        QWidget* info = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_AlarmInfo);
        QVERIFY(qobject_cast<CAlarmInfoWidget*>(info));
        QVERIFY(!info->parent());
        QCOMPARE(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_AlarmInfo), info);
        CFuncWidgetManager::Uninstance();
    }
};

KESTO_TEST(TestAlarmInfo)
#include "tst_alarminfo.moc"
