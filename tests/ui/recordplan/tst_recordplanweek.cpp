// The record-plan week page: the channel lists, the half-hour bars and the seconds they store, the
// period dialog's rules, the save and default runs with their calls and signals in order, failures,
// the question on switching channels, and the weekday painter.
#include "testregistry.h"
#include "testpaths.h"

#include "tst_recordplanfixture.h"

#include "core/cappfolder.h"
#include "core/cstylemanager.h"
#include "recordplan/crecordplanperiodtextwidget.h"
#include "recordplan/crecordplanperiodwidget.h"
#include "recordplan/crecordplantimesetwidget.h"
#include "recordplan/crecordplantimweekdaywidget.h"
#include "widgets/ccheckcombox.h"
#include "widgets/ctimeperiodweekdaywidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimeEdit>
#include <QToolButton>

using namespace KestoTest;
using namespace RecordPlanTest;

namespace {

const long kDoor = 401;
const long kYard = 402;

tagTavu_RecordPlanTime emptyWeek(long lDeviceID, int nChannel)
{
    tagTavu_RecordPlanTime week;
    std::memset(&week, 0, sizeof week);
    week.lDeviceID = lDeviceID;
    week.nChannel = nChannel;
    return week;
}

QString sections(const tagTavu_RecordPlanTimeInfo& day)
{
    QStringList out;
    for (int k = 0; k < day.nCount && k < 6; ++k)
        out << QStringLiteral("%1:%2-%3").arg(day.stSection[k].nTypeMask).arg(day.stSection[k].nBeginTime).arg(
            day.stSection[k].nEndTime);
    return out.join(' ');
}

} // namespace

class TestRecordPlanWeek : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    Questions m_questions;

    // Three channels in the library: Door ch0, Door ch1 and Yard ch0.
    static void seedChannels()
    {
        for (long slot = 1; slot <= 36; ++slot)
            Tavu_Client_AddRecordPlanDevice(planDevice(slot, -1, -1, QString(), QString()));
        Tavu_Client_AddRecordPlanDevice(planDevice(1, kDoor, 0, "Door", "Hall"));
        Tavu_Client_AddRecordPlanDevice(planDevice(2, kDoor, 1, "Door", "Porch"));
        Tavu_Client_AddRecordPlanDevice(planDevice(3, kYard, 0, "Yard", "Gate"));
        for (auto [id, ch] : {std::pair<long, int>{kDoor, 0}, {kDoor, 1}, {kYard, 0}})
            Tavu_Client_RemoveRecordPlanTime(id, ch);
    }
    static tagTavu_RecordPlanTime stored(long id, int ch)
    {
        tagTavu_RecordPlanTime week = emptyWeek(0, 0);
        Tavu_Client_GetRecordPlanTimeByIDandChannel(&week, id, ch);
        return week;
    }
    // Runs a save or default and waits for its end.
    static void run(CRecordPlanTimeSetWidget& page, QToolButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(page.isEnabled());
        QTRY_VERIFY(!page.isRunning());
    }

    // The first period of the shown week's first day made to start at 01:00 in the period dialog.
    static void editFirstPeriod(CRecordPlanTimeSetWidget& page)
    {
        CSeams::get().runDialog = [](QDialog* d) {
            auto* dialog = static_cast<CRecordPlanPeriodWidget*>(d);
            dialog->show();
            dialog->startTimes()[0]->setTime(QTime(1, 0));
            dialog->onBtnOK();
            return dialog->result();
        };
        QTest::mouseClick(page.periodButton(0), Qt::LeftButton);
        CSeams::restore(&CSeams::runDialog);
    }

private slots:
    void initTestCase() { QVERIFY(m_site.start(false)); }
    void cleanupTestCase() { m_site.stop(); }
    void init()
    {
        seedChannels();
        m_questions = Questions();
        m_questions.install();
        clearToast();
    }

    // Showing lists the channels, loads the first and offers the others (and "All") as copy targets.
    void listsOnShow()
    {
        CRecordPlanTimeSetWidget page;
        QVERIFY(!page.form().toolButtonSave->isEnabled());
        page.show();
        QCOMPARE(page.form().comboBoxRecordChannel->count(), 3);
        QCOMPARE(page.form().comboBoxRecordChannel->itemText(0), QStringLiteral("Door:Hall"));
        QCOMPARE(page.currentIndex(), 0);
        QVERIFY(page.form().toolButtonSave->isEnabled());
        CCheckCombox* copy = page.copyChannelCombox();
        QCOMPARE(copy->count(), 3);
        QCOMPARE(copy->itemText(0), QStringLiteral("All"));
        QCOMPARE(copy->itemText(1), QStringLiteral("Door:Porch"));
        QCOMPARE(copy->itemText(2), QStringLiteral("Yard:Gate"));
        QCOMPARE(page.planTime().lDeviceID, kDoor);
        QVERIFY(!page.isHasChanged());
    }

    // A channel whose week cannot be read starts empty under its own id and channel, not with the
    // week of the channel shown before.
    void failedReadStartsEmpty()
    {
        CRecordPlanTimeSetWidget page;
        page.show();
        run(page, page.form().toolButtonDefault);
        QVERIFY(page.weekDayWidget(0)->isCellMarked(0, 0));
        TavuTest_FixNextResult("Tavu_Client_GetRecordPlanTimeByIDandChannel", -1);
        page.form().comboBoxRecordChannel->setCurrentIndex(2);
        QCOMPARE(page.planTime().lDeviceID, kYard);
        QCOMPARE(page.planTime().nChannel, 0);
        QCOMPARE(page.planTime().stDayInfo[0].stSection[0].nEndTime, 0);
        QVERIFY(!page.weekDayWidget(0)->isCellMarked(0, 0));
        QVERIFY(!page.isHasChanged());
    }

    // Two channels with the same names: the shown one is taken out of the copy targets, not the other.
    void copyTargetsRemovedById()
    {
        Tavu_Client_AddRecordPlanDevice(planDevice(3, kYard, 0, "Door", "Hall"));
        CRecordPlanTimeSetWidget page;
        page.show();
        page.form().comboBoxRecordChannel->setCurrentIndex(2);
        CCheckCombox* copy = page.copyChannelCombox();
        QCOMPARE(copy->count(), 3);
        QCOMPARE(copy->itemData(1).toString(), QStringLiteral("%1:0:0").arg(kDoor));
        QCOMPARE(copy->itemData(2).toString(), QStringLiteral("%1:1:0").arg(kDoor));
    }

    void secondsAndCells_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("saved");
        QTest::newRow("inside half hours") << 8 * 3600 + 600 << 8 * 3600 + 3000 << 4 << "4:29400-31800";
        QTest::newRow("to 23:59") << 0 << 86340 << 2 << "2:0-86340";
        QTest::newRow("two types in a section") << 3600 << 7200 << 5 << "5:3600-7200";
        QTest::newRow("shorter than a cell") << 600 << 1200 << 4 << "4:600-1200";
        QTest::newRow("no type") << 600 << 1200 << 0 << "";
    }
    // A period typed in the dialog is shown on the bars in half-hour cells and, while the bars are not
    // edited, saved to the second; the day counts the sections up to the last one with a type.
    void secondsAndCells()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, mask);
        CRecordPlanTimeSetWidget page;
        page.show();
        CSeams::get().runDialog = [&](QDialog* d) {
            auto* dialog = static_cast<CRecordPlanPeriodWidget*>(d);
            dialog->show();
            dialog->startTimes()[0]->setTime(QTime(0, 0).addSecs(begin));
            dialog->endTimes()[0]->setTime(QTime(0, 0).addSecs(end));
            dialog->normalBoxes()[0]->setChecked(mask & 4);
            dialog->motionBoxes()[0]->setChecked(mask & 2);
            dialog->alarmBoxes()[0]->setChecked(mask & 1);
            for (int k = 1; k < 6; ++k) {
                dialog->startTimes()[k]->setTime(QTime(0, 0));
                dialog->endTimes()[k]->setTime(QTime(0, 0));
            }
            dialog->onBtnOK();
            return dialog->result();
        };
        QTest::mouseClick(page.periodButton(2), Qt::LeftButton);
        QVERIFY(page.isHasChanged());
        run(page, page.form().toolButtonSave);
        QTEST(sections(stored(kDoor, 0).stDayInfo[2]), "saved");
        QCOMPARE(toast(), QStringLiteral("Save Success"));
        QVERIFY(!page.isHasChanged());
        CSeams::restore(&CSeams::runDialog);
    }

    // A save run: the shown channel, then each ticked target in list order; "All" itself is never
    // saved; the page is disabled until SaveSucess and then enabled, in that order.
    void saveRunInOrder()
    {
        CRecordPlanTimeSetWidget page;
        page.show();
        QStringList events;
        connect(&page, &CRecordPlanTimeSetWidget::enableAllWindows, [&](bool b) { events << QStringLiteral("enable(%1)").arg(b); });
        connect(&page, &CRecordPlanTimeSetWidget::SaveSucess, [&] { events << "SaveSucess"; });
        page.copyChannelCombox()->updateIndexStatus(0); // "All" ticks every target
        run(page, page.form().toolButtonSave);
        QCOMPARE(events, (QStringList{"enable(0)", "SaveSucess", "enable(1)"}));
        QCOMPARE(page.lastRunCalls().size(), 3);
        QCOMPARE(page.lastRunCalls()[0].lDeviceID, kDoor);
        QCOMPARE(page.lastRunCalls()[0].nChannel, 0);
        QCOMPARE(page.lastRunCalls()[1].nChannel, 1);
        QCOMPARE(page.lastRunCalls()[2].lDeviceID, kYard);
        QCOMPARE(stored(kYard, 0).lDeviceID, kYard);
    }

    // A failed copy is reported; the shown channel's stored week still counts as saved.
    void failuresAggregate()
    {
        CRecordPlanTimeSetWidget page;
        page.show();
        page.copyChannelCombox()->updateIndexStatus(1);
        QStringList events;
        connect(&page, &CRecordPlanTimeSetWidget::SaveSucess, [&] { events << "SaveSucess"; });
        TavuTest_FixNextResult("Tavu_Client_AddRecordPlanTime", 0);
        run(page, page.form().toolButtonSave);
        QVERIFY(events.isEmpty());
        QCOMPARE(toast(), QStringLiteral("Save Failed"));
        QCOMPARE(page.lastRunCalls().size(), 2);
        QCOMPARE(page.lastRunCalls()[0].nResult, 0);
        QVERIFY(page.lastRunCalls()[1].nResult > 0);
    }

    // Default writes all-day normal recording with one section in use, on the bars too.
    void defaultWeek()
    {
        CRecordPlanTimeSetWidget page;
        page.show();
        run(page, page.form().toolButtonDefault);
        QCOMPARE(toast(), QStringLiteral("Default Success"));
        const tagTavu_RecordPlanTime week = stored(kDoor, 0);
        for (int day = 0; day < 7; ++day)
            QCOMPARE(sections(week.stDayInfo[day]), QStringLiteral("4:0-86399"));
        QVERIFY(page.weekDayWidget(3)->isCellMarked(0, 0));
        QVERIFY(page.weekDayWidget(3)->isCellMarked(0, 47));
        QVERIFY(!page.weekDayWidget(3)->isCellMarked(1, 0));
        QVERIFY(!page.isHasChanged());
    }

    // A default stored for the shown channel is what its bars show, also when a copy fails: a save
    // after it stores the default week again, not the week the bars showed before.
    void defaultWithFailedCopy()
    {
        // A channel the library refuses to store a week for, ticked as the only copy target.
        Tavu_Client_AddRecordPlanDevice(planDevice(4, kYard, -3, "Yard", "Broken"));
        CRecordPlanTimeSetWidget page;
        page.show();
        QCOMPARE(page.copyChannelCombox()->itemText(3), QStringLiteral("Yard:Broken"));
        page.copyChannelCombox()->updateIndexStatus(3);
        QVERIFY(!page.weekDayWidget(3)->isCellMarked(0, 0));
        run(page, page.form().toolButtonDefault);
        QCOMPARE(toast(), QStringLiteral("Save Failed"));
        for (int day = 0; day < 7; ++day)
            QCOMPARE(sections(stored(kDoor, 0).stDayInfo[day]), QStringLiteral("4:0-86399"));
        QVERIFY(page.weekDayWidget(3)->isCellMarked(0, 0));
        QVERIFY(page.weekDayWidget(3)->isCellMarked(0, 47));
        QVERIFY(!page.isHasChanged());

        run(page, page.form().toolButtonSave);
        for (int day = 0; day < 7; ++day)
            QCOMPARE(sections(stored(kDoor, 0).stDayInfo[day]), QStringLiteral("4:0-86399"));
        QVERIFY(!page.isHasChanged());
    }

    // Edits and another channel: "No" drops them and loads it; "Yes" saves the old channel's week and
    // then loads the chosen one.
    void switchingAsks()
    {
        CRecordPlanTimeSetWidget page;
        page.show();
        run(page, page.form().toolButtonDefault);
        editFirstPeriod(page);
        QVERIFY(page.isHasChanged());
        m_questions.answers = {1};
        page.form().comboBoxRecordChannel->setCurrentIndex(1);
        QCOMPARE(m_questions.asked, QStringList{"Time config has changed!Whether to save?"});
        QCOMPARE(page.planTime().nChannel, 1);
        QCOMPARE(sections(stored(kDoor, 0).stDayInfo[0]), QStringLiteral("4:0-86399"));

        run(page, page.form().toolButtonDefault);
        editFirstPeriod(page);
        m_questions.answers = {0};
        page.form().comboBoxRecordChannel->setCurrentIndex(2);
        QTRY_COMPARE(page.planTime().lDeviceID, kYard);
        QVERIFY(!page.isRunning());
        QCOMPARE(sections(stored(kDoor, 1).stDayInfo[0]), QStringLiteral("4:3600-86399"));
        QVERIFY(!page.isHasChanged());
    }

    // The question closed without an answer drops the edits as "No" does: the chosen channel is
    // loaded, nothing is stored and no switch waits for a run.
    void switchingQuestionClosed()
    {
        CRecordPlanTimeSetWidget page;
        page.show();
        run(page, page.form().toolButtonDefault);
        editFirstPeriod(page);
        QVERIFY(page.isHasChanged());
        m_questions.answers = {-1};
        page.form().comboBoxRecordChannel->setCurrentIndex(1);
        QCOMPARE(m_questions.asked, QStringList{"Time config has changed!Whether to save?"});
        QVERIFY(!page.isRunning());
        QCOMPARE(page.currentIndex(), 1);
        QCOMPARE(page.planTime().nChannel, 1);
        QVERIFY(!page.isHasChanged());
        QCOMPARE(sections(stored(kDoor, 0).stDayInfo[0]), QStringLiteral("4:0-86399"));
        // Choosing the first channel again asks nothing and shows its stored week.
        page.form().comboBoxRecordChannel->setCurrentIndex(0);
        QCOMPARE(m_questions.asked.size(), 1);
        QCOMPARE(sections(page.planTime().stDayInfo[0]), QStringLiteral("4:0-86399"));
    }

    // The period dialog: an unused day shows the whole day unticked; an end before its begin is refused
    // with the periods before it already written; "All Week" ticks the other days; the edited day is
    // copied whole, its count included.
    void periodDialog()
    {
        tagTavu_RecordPlanTime week = emptyWeek(kDoor, 0);
        week.stDayInfo[1].nCount = 2;
        week.stDayInfo[1].stSection[0] = {6, 0, 86399};
        // A time past the day's end from the device is shown at the day's end, not as 00:00:00.
        week.stDayInfo[1].stSection[4] = {4, 3600, 90000};
        CRecordPlanPeriodWidget monday(&week, 1);
        monday.show();
        QCOMPARE(monday.endTimes()[4]->time(), QTime(23, 59, 59));
        monday.endTimes()[4]->setTime(QTime(0, 0));
        monday.startTimes()[4]->setTime(QTime(0, 0));
        monday.normalBoxes()[4]->setChecked(false);
        QCOMPARE(monday.windowTitle(), QStringLiteral("Record Plan Time"));
        QCOMPARE(monday.endTimes()[0]->time(), QTime(23, 59, 59));
        QVERIFY(monday.normalBoxes()[0]->isChecked());
        QVERIFY(monday.motionBoxes()[0]->isChecked());
        QVERIFY(!monday.alarmBoxes()[0]->isChecked());
        QCOMPARE(monday.startTimes()[3]->time(), QTime(0, 0));
        QCOMPARE(monday.endTimes()[3]->time(), QTime(23, 59, 59));
        QVERIFY(monday.weekDayBoxes()[1]->isChecked());
        QVERIFY(!monday.weekDayBoxes()[1]->isEnabled());

        monday.form().checkBoxAllWeek->setChecked(true);
        for (QCheckBox* box : monday.weekDayBoxes())
            QVERIFY(box->isChecked());
        monday.form().checkBoxAllWeek->setChecked(false);
        for (int j = 0; j < 7; ++j)
            QCOMPARE(monday.weekDayBoxes()[j]->isChecked(), j == 1);

        monday.startTimes()[2]->setTime(QTime(10, 0));
        monday.endTimes()[2]->setTime(QTime(9, 59, 59));
        clearToast();
        monday.onBtnOK();
        QCOMPARE(toast(), QStringLiteral("The begin time should be earlier than the end time!"));
        QVERIFY(monday.isVisible());
        tagTavu_RecordPlanTime out;
        monday.getInfo(&out);
        QCOMPARE(out.stDayInfo[1].stSection[1].nEndTime, 86399);
        QCOMPARE(out.stDayInfo[1].stSection[2].nBeginTime, 36000);

        monday.endTimes()[2]->setTime(QTime(10, 0));
        monday.weekDayBoxes()[5]->setChecked(true);
        monday.onBtnOK();
        QCOMPARE(monday.result(), int(QDialog::Accepted));
        monday.getInfo(&out);
        QCOMPARE(std::memcmp(&out.stDayInfo[5], &out.stDayInfo[1], sizeof(tagTavu_RecordPlanTimeInfo)), 0);
        QCOMPARE(out.stDayInfo[5].nCount, 1);
        QCOMPARE(out.stDayInfo[1].stSection[2].nTypeMask, 0);
        QCOMPARE(out.stDayInfo[4].nCount, 0);
    }

    // The weekday painter: an unset week paints only empty cells; an all-day section of every type
    // fills the three rows between the insets.
    void weekdayPainter()
    {
        CRecordPlanTimWeekDayWidget bar(2);
        bar.resize(486, 60);
        QImage empty = bar.grab().toImage();
        const QColor back = CStyleManager::color(RecordPanWeekDaytTimeBack);
        const int y0 = bar.blockTop();
        QCOMPARE(empty.pixelColor(bar.hourX(5) + 3, y0 + 5), back);

        tagTavu_RecordPlanTime week = emptyWeek(1, 0);
        week.stDayInfo[2].stSection[0] = {7, 0, 86399};
        bar.iniDlg(&week);
        QImage full = bar.grab().toImage();
        const int rowHeight = (bar.height() - 2 * y0) / 3;
        QCOMPARE(full.pixelColor(bar.hourX(5) + 3, y0 + 5), CStyleManager::color(RecordRegular));
        QCOMPARE(full.pixelColor(bar.hourX(5) + 3, y0 + rowHeight + 5), CStyleManager::color(RecordMotion));
        QCOMPARE(full.pixelColor(bar.hourX(5) + 3, y0 + 2 * rowHeight + 5), CStyleManager::color(RecordIOAlarm));
        QCOMPARE(full.pixelColor(2, y0 + 5), empty.pixelColor(2, y0 + 5));
    }

    // One section's span in the bar: from the begin's column to the end's column, both included.
    void weekdayPainterSpan_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("firstX"); // -1: nothing painted
        QTest::addColumn<int>("lastX");
        // 486 wide, inset 6: 474 pixels for 86,400 seconds.
        // The grid lines are drawn last, over the hour boundaries (x 6, 243, 262, ..., 480).
        QTest::newRow("begin = end") << 45000 << 45000 << 252 << 252;
        QTest::newRow("within one column") << 45000 << 45001 << 252 << 252;
        QTest::newRow("whole day") << 0 << 86399 << 7 << 479;
        QTest::newRow("reversed") << 45001 << 45000 << -1 << -1;
    }
    void weekdayPainterSpan()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, firstX);
        QFETCH(int, lastX);
        // The skin's colours, so that a section differs from an empty cell.
        const QString folder = CAppFolder::path();
        CAppFolder::setPath(KestoTest::runtimeDir());
        CStyleManager::loadStyles();
        CAppFolder::setPath(folder);
        QVERIFY(CStyleManager::color(RecordRegular) != CStyleManager::color(RecordPanWeekDaytTimeBack));
        CRecordPlanTimWeekDayWidget bar(3);
        bar.resize(486, 60);
        const QImage empty = bar.grab().toImage();
        tagTavu_RecordPlanTime week = emptyWeek(1, 0);
        week.stDayInfo[3].stSection[0] = {4, begin, end};
        bar.iniDlg(&week);
        const QImage image = bar.grab().toImage();
        const int y = bar.blockTop() + 5;
        // The columns the section changed in the first row.
        QList<int> painted;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != empty.pixelColor(x, y))
                painted << x;
        }
        if (firstX < 0) {
            QVERIFY2(painted.isEmpty(), qPrintable(QString::number(painted.value(0))));
            return;
        }
        QVERIFY(!painted.isEmpty());
        QCOMPARE(painted.first(), firstX);
        QCOMPARE(painted.last(), lastX);
    }

    // The hour axis labels: the application's family at 9 points, light, whatever font the widget
    // or its style sheet was given.
    void hourAxisFont()
    {
        CRecordPlanPeriodTextWidget axis;
        axis.setFont(QFont(QStringLiteral("Serif"), 20, QFont::Bold));
        const QFont labels = axis.labelFont();
        QCOMPARE(labels.family(), QGuiApplication::font().family());
        QCOMPARE(labels.pointSize(), 9);
        QCOMPARE(labels.weight(), int(QFont::Light));
    }

    // Built on their own, both painters are named after their class and start at 400 x 300.
    void paintersBuiltAlone()
    {
        CRecordPlanPeriodTextWidget axis;
        CRecordPlanTimWeekDayWidget bar(6);
        for (QWidget* w : {static_cast<QWidget*>(&axis), static_cast<QWidget*>(&bar)}) {
            const QString name = QString::fromLatin1(w->metaObject()->className());
            QCOMPARE(w->objectName(), name);
            QCOMPARE(w->windowTitle(), name);
            QCOMPARE(w->size(), QSize(400, 300));
        }
    }
};

KESTO_TEST(TestRecordPlanWeek)
#include "tst_recordplanweek.moc"
