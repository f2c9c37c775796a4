// The new alarm plan dialog (its steps, the source table built from the ticked channels, the
// linkage tabs, its shape) and the two small arming editors: the one-line channel unit and the
// arming table.
#include "testregistry.h"

#include "clientsite.h"

#include "alarm/calarmconfignewplanwidget.h"
#include "alarm/calarmdefinedchannelunit.h"
#include "alarm/calarmdefinedtable.h"
#include "alarm/calarmdefinedtabledelegate.h"
#include "alarm/cnewplanlinkage.h"
#include "alarm/cnewplanlinkagetab.h"
#include "alarm/cnewplansource.h"
#include "models/cdevicetree.h"
#include "models/cdevicetreewidget.h"

#include <QBitmap>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using namespace KestoTest;

// Runs under Qt Test, which calls the private slots in order and runs a test once per row where a
// slot of the same name ending in _data supplies rows. One ClientSite is started before the first
// test and stopped after the last, and the recorder it holds is the only state the tests share.
// Each test builds its own widgets on the stack, so no choice or tick carries over to the next.
// Input arrives as mouse clicks, as signals emitted for a widget or as direct calls, and results
// are read back from models, buttons and pixels.
class TestAlarmPlanWizard : public QObject
{
    Q_OBJECT

    ClientSite m_site;

    // Returns the display text of one column from top to bottom. An empty model gives an empty
    // list, so comparing the whole list checks the row count as well.
    static QStringList column(QStandardItemModel* model, int c)
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, c).data().toString();
        return out;
    }

    // What the checkable tree sends when the operator ticks a box: a clear, then every ticked channel.
    static void ticks(CNewPlanSource* source, long lDeviceID, const QList<int>& channels)
    {
        // The clear has to come first, or the rows of an earlier call would stay beside the new
        // ones. With an empty channel list it is the only signal sent, which stands for the last
        // box being unticked.
        emit source->tree()->clearSourcetable();
        // Channels count from 0 here while the table shows them from 1: channel 0 is expected as
        // "1" and "Gate/1".
        for (int c : channels)
            emit source->tree()->changedChannelCheck(lDeviceID, c);
    }

private slots:
    // Qt Test runs this once before the other slots, and a failed check here keeps the tests from
    // running at all. The name "Gate" matters later, because the source table is expected to build
    // its channel names from it.
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder("Gate") > 0);
    }

    void cleanupTestCase() { m_site.stop(); }

    void steps()
    {
        CAlarmConfigNewPlanWidget dialog;
        dialog.show();
        // isVisible() is true only when the window itself is shown. Without this wait the check
        // that "Previous" is hidden would pass for the wrong reason, and the later visibility
        // checks would fail.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QCOMPARE(dialog.objectName(), QString("NewPlanDlg"));
        QCOMPARE(dialog.step(), 0);
        QVERIFY(!dialog.previousButton()->isVisible());
        QCOMPARE(dialog.nextButton()->text(), QString("Next"));

        // Both the tab index and step() are compared after the click, so the page on view and the
        // dialog's own count must agree.
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(dialog.steps()->currentIndex(), 1);
        QCOMPARE(dialog.step(), 1);
        QVERIFY(dialog.previousButton()->isVisible());
        QCOMPARE(dialog.previousButton()->text(), QString("Previous"));

        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(dialog.step(), 2);
        QVERIFY(dialog.nextButton()->isVisible());
        QCOMPARE(dialog.nextButton()->text(), QString("Save"));
        QVERIFY(dialog.previousButton()->isVisible());
        QVERIFY(dialog.cancelButton()->isVisible());
        // "Save" asks for no tab beyond the last and leaves the dialog on its last step.
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(dialog.step(), 2);
        QCOMPARE(dialog.steps()->currentIndex(), 2);
        QVERIFY(dialog.isVisible());

        // Going back from step 2 must also undo what the last step changed: the button reads
        // "Next" again instead of "Save".
        QTest::mouseClick(dialog.previousButton(), Qt::LeftButton);
        QCOMPARE(dialog.step(), 1);
        QVERIFY(dialog.nextButton()->isVisible());
        QCOMPARE(dialog.nextButton()->text(), QString("Next"));

        // Choosing a tab directly sets the buttons the same way.
        dialog.steps()->setCurrentIndex(2);
        QCOMPARE(dialog.step(), 2);
        QCOMPARE(dialog.nextButton()->text(), QString("Save"));
        dialog.steps()->setCurrentIndex(0);
        QVERIFY(!dialog.previousButton()->isVisible());

        // QDialog's result is already Rejected (0) before it closes, so the visibility check is
        // what proves that the click closed the dialog.
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void sourceTableFollowsTheTicks()
    {
        // The dialog is not shown in this test; the signals and the model work without a window.
        CAlarmConfigNewPlanWidget dialog;
        CNewPlanSource* source = dialog.sourcePage();
        QStandardItemModel* model = source->model();
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Channel Name"));

        // "Null": nothing is listed.
        ticks(source, m_site.dvr, {0, 1});
        QCOMPARE(model->rowCount(), 0);

        // The type is chosen before the ticks because a row takes its type text at the moment its
        // tick arrives.
        source->alarmTypeCombo()->setCurrentIndex(2);
        QCOMPARE(source->alarmTypeText(), QString("Motion Detect"));
        ticks(source, m_site.dvr, {0, 1, 2, 3});
        QCOMPARE(column(model, 0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(column(model, 1), (QStringList{"Gate/1", "Gate/2", "Gate/3", "Gate/4"}));
        QCOMPARE(column(model, 2), (QStringList{"Motion Detect", "Motion Detect", "Motion Detect", "Motion Detect"}));
        QCOMPARE(model->item(0, 1)->textAlignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(source->table()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!source->table()->verticalHeader()->isHidden());

        // A new type retypes nothing until the next tick.
        source->alarmTypeCombo()->setCurrentIndex(3);
        QCOMPARE(source->alarmTypeText(), QString("Video Loss"));
        QCOMPARE(model->item(0, 2)->text(), QString("Motion Detect"));
        // The clear inside ticks() removes the four "Motion Detect" rows, so one row remains, for
        // channel 5, carrying the type chosen since.
        ticks(source, m_site.dvr, {5});
        QCOMPARE(column(model, 2), QStringList{"Video Loss"});

        // The last box unticked empties the table.
        ticks(source, m_site.dvr, {});
        QCOMPARE(model->rowCount(), 0);
    }

    // The "Linkage" step: a "Channel" and an "Alarm Output" tab, each of its own class and built
    // alike; what is ticked in their trees lists nothing.
    void linkageTabs_data()
    {
        // The column names must match the QFETCH names in linkageTabs(), and each row must supply
        // its values in this order and with these types.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("className");
        QTest::newRow("channel") << 0 << "Channel" << "CNewPlanLinkageChannel";
        QTest::newRow("alarm output") << 1 << "Alarm Output" << "CNewPlanLinkageAlarmOutput";
    }

    void linkageTabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(QString, className);
        CNewPlanLinkage linkage;
        QCOMPARE(linkage.tabs()->count(), 2);
        QCOMPARE(linkage.tabs()->tabText(tab), text);
        auto* page = qobject_cast<CNewPlanLinkageTab*>(linkage.tabs()->widget(tab));
        // Stops the test here if the page is of another type, before the pointer is used.
        QVERIFY(page);
        // The cast above accepts any subclass; className() gives the actual class, which tells the
        // two tabs apart.
        QCOMPARE(QString(page->metaObject()->className()), className);

        QCOMPARE(page->tree()->deviceTree()->treeType(), DeviceTree_AlarmPlan);
        QCOMPARE(page->tree()->minimumWidth(), 190);
        // Equal minimum and maximum widths fix the tree at 190 pixels, whatever the layout offers.
        QCOMPARE(page->tree()->maximumWidth(), 190);
        QStringList headers;
        QList<int> widths;
        // Collecting all columns first and comparing whole lists also catches a column that is
        // missing, added or moved.
        for (int c = 0; c < page->model()->columnCount(); ++c) {
            headers << page->model()->headerData(c, Qt::Horizontal).toString();
            widths << page->table()->columnWidth(c);
        }
        QCOMPARE(headers, (QStringList{"Linkage Channel", "Video", "Record", "Preset", "Remaining time(s)",
                                       "Operation"}));
        QCOMPARE(widths, (QList<int>{150, 70, 50, 50, 70, 50}));
        QCOMPARE(page->table()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(page->table()->selectionMode(), QAbstractItemView::NoSelection);

        // The same signal that adds a row on the source page, once a type is chosen there, must
        // leave this model empty.
        emit page->tree()->changedChannelCheck(m_site.dvr, 0);
        QCOMPARE(page->model()->rowCount(), 0);
    }

    // The combo's label and the text the page reports are separate columns because they may
    // differ: index 0 shows "Null" but reports an empty text.
    void alarmTypeTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Null" << "";
        QTest::newRow("1") << 1 << "Cameca Masking" << "Camera Masking";
        QTest::newRow("2") << 2 << "Motion Detect" << "Motion Detect";
        QTest::newRow("3") << 3 << "Vdieo Loss" << "Video Loss";
        QTest::newRow("4") << 4 << "Disk Full" << "Disk Full";
        QTest::newRow("5") << 5 << "Disk Error" << "Disk Error";
        QTest::newRow("6") << 6 << "External" << "External";
    }

    void alarmTypeTexts()
    {
        QFETCH(int, index);
        CNewPlanSource source;
        // QTEST compares with the named column of the current data row, so that column needs no
        // QFETCH.
        QTEST(source.alarmTypeCombo()->itemText(index), "combo");
        // Moving to type 6 first makes the next call a real change for rows 0 to 5. Row 0 then
        // proves that the text is emptied, not merely that it started empty.
        source.onchangedAlarmType(6);
        source.onchangedAlarmType(index);
        QTEST(source.alarmTypeText(), "text");
    }

    void roundedShapeAndTitleStrip()
    {
        CAlarmConfigNewPlanWidget dialog;
        dialog.setWindowTitle("New Plan");
        // The sample points below depend on this size: at 1000 by 760 the last pixel is (999,
        // 759).
        dialog.resize(1000, 760);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        const QRegion mask = dialog.mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(999, 759)));
        // A point a little inside the corner and one in the middle of the top edge must stay in
        // the mask, so that only the corners are cut away.
        QVERIFY(mask.contains(QPoint(15, 15)));
        QVERIFY(mask.contains(QPoint(500, 1)));
        const QImage shot = dialog.grab().toImage();
        // The strip's gradient runs from light grey at the top towards darker grey.
        const QColor top = shot.pixelColor(500, 2);
        const QColor lower = shot.pixelColor(500, 33);
        QVERIFY(top.lightness() > lower.lightness());
        QVERIFY(top.red() >= 225);
    }

    void channelUnitTicksOneBox()
    {
        CAlarmDefinedChannelUnit unit;
        // The unit is never shown here; the checks below read isChecked(), which does not depend
        // on visibility.
        QVERIFY(unit.isHidden());
        QVERIFY(!unit.form().m_ckbDay->isChecked());
        QVERIFY(!unit.form().m_ckbNight->isChecked());
        // A time of 5 ticks the day box and 0 the night box. The second call must also clear the
        // day box left ticked by the first.
        unit.setAlarmTime(5);
        QVERIFY(unit.form().m_ckbDay->isChecked());
        QVERIFY(!unit.form().m_ckbNight->isChecked());
        unit.setAlarmTime(0);
        QVERIFY(!unit.form().m_ckbDay->isChecked());
        QVERIFY(unit.form().m_ckbNight->isChecked());
        // By hand the boxes do not exclude each other.
        unit.form().m_ckbDay->setChecked(true);
        QVERIFY(unit.form().m_ckbNight->isChecked());
        // The number handed to updateDate() is the one value() gives back.
        unit.updateDate(7);
        QCOMPARE(unit.value(), 7);
    }

    void armingTableCells()
    {
        CAlarmDefinedTable table;
        QCOMPARE(table.columnCount(), 5);
        QCOMPARE(table.horizontalHeaderItem(3)->text(), QString("Alarm.Video Lose"));
        QCOMPARE(table.rowCount(), 0);
        // The row must exist before setItem(), since QTableWidget does not place an item outside
        // its rows. The table then owns both items.
        table.setRowCount(1);
        table.setItem(0, 0, new QTableWidgetItem("Channel 1"));
        table.setItem(0, 1, new QTableWidgetItem);
        auto* delegate = qobject_cast<CAlarmDefinedTableDelegate*>(table.itemDelegate());
        QVERIFY(delegate);
        const QModelIndex alarm = table.model()->index(0, 1);

        // The delegate's methods are called directly, in the order a view would use them: create,
        // load, store. No view manages the editor, so the test deletes it itself.
        auto* combo = qobject_cast<QComboBox*>(delegate->createEditor(table.viewport(), {}, alarm));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 2);
        delegate->setEditorData(combo, alarm);
        QCOMPARE(combo->currentText(), QString("Alarm.NoDefined"));
        combo->setCurrentIndex(1);
        // Storing writes two things to the cell: the choice's index under Role_Choice and a text
        // for display. For choice 1 the cell reads "Alarm.DayTime" while the combo entry reads
        // "Alarm.Defined".
        delegate->setModelData(combo, table.model(), alarm);
        QCOMPARE(alarm.data(CAlarmDefinedTableDelegate::Role_Choice).toInt(), 1);
        QCOMPARE(alarm.data(Qt::EditRole).toString(), QString("Alarm.DayTime"));
        // Setting the combo back to entry 0 first means that only loading the stored choice 1 can
        // bring "Alarm.Defined" up again.
        combo->setCurrentIndex(0);
        delegate->setEditorData(combo, alarm);
        QCOMPARE(combo->currentText(), QString("Alarm.Defined"));
        delete combo;

        // The channel column keeps the plain text editor and never gets a choice.
        const QModelIndex name = table.model()->index(0, 0);
        QWidget* editor = delegate->createEditor(table.viewport(), {}, name);
        QVERIFY(!qobject_cast<QComboBox*>(editor));
        auto* line = qobject_cast<QLineEdit*>(editor);
        QVERIFY(line);
        line->setText("Yard");
        delegate->setModelData(line, table.model(), name);
        QCOMPARE(name.data().toString(), QString("Yard"));
        QVERIFY(!name.data(CAlarmDefinedTableDelegate::Role_Choice).isValid());
        delete editor;
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
KESTO_TEST(TestAlarmPlanWizard)
#include "tst_alarmplanwizard.moc"
