/*
 * Checks that the day bars and the week editor give back the schedule they were loaded with,
 * except where a mouse drag changed it. In the table-driven tests a row is parsed from text into
 * the section structs, loaded into a widget, optionally dragged over, then read back and formatted
 * as text again, so input and expectation share one notation. Marked cells and the text of the
 * shared message box are compared on the way. Further tests cover clamped settings, out-of-range
 * input, the seven-day editor and continuous repainting. That message box outlives each test, so
 * its text has to be cleared before every run.
 */
#include "testregistry.h"

#include "widgets/calarmperiodweekdaywidget.h"
#include "widgets/ctimeperiodweekdaywidget.h"
#include "widgets/ctimeperiodwidget.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace {

// A day of sections written as "enable HH:MM:SS-HH:MM:SS mask; ...", missing sections all zero.
void parseDay(const QString& text, tagTavu_TimeSection* sec, unsigned int* mask)
{
    // Both arrays must have room for six entries, as the whole day is cleared first. An empty text
    // therefore gives a day of six disabled, all-zero sections.
    std::memset(sec, 0, sizeof(tagTavu_TimeSection) * 6);
    if (mask)
        std::memset(mask, 0, sizeof(unsigned int) * 6);
    // The mask group is optional so that alarm days, which carry no masks, use the same notation.
    // When it is absent, captured(8) is empty and toUInt() yields 0.
    static const QRegularExpression re(QStringLiteral("(\\d+) (\\d+):(\\d+):(\\d+)-(\\d+):(\\d+):(\\d+)(?: (\\d+))?"));
    int i = 0;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto m = re.match(part.trimmed());
        Q_ASSERT(m.hasMatch() && i < 6);
        // The values are assigned in the order of the struct's fields: enable flag, start hour,
        // minute and second, then end hour, minute and second.
        sec[i] = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                  m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt()};
        if (mask)
            mask[i] = m.captured(8).toUInt();
        ++i;
    }
}

// Writes the notation parseDay reads, always with six sections, so a leftover in an unused section
// shows up in the comparison. A null mask leaves out the last number.
QString formatDay(const tagTavu_TimeSection* sec, const unsigned int* mask)
{
    QStringList parts;
    for (int i = 0; i < 6; ++i) {
        const tagTavu_TimeSection& s = sec[i];
        QString t = QString::asprintf("%d %02d:%02d:%02d-%02d:%02d:%02d", s.bEnable, s.nStartHour, s.nStartMinute,
                                      s.nStartSecond, s.nEndHour, s.nEndMinute, s.nEndSecond);
        if (mask)
            t += QStringLiteral(" %1").arg(mask[i]);
        parts << t;
    }
    return parts.join(QStringLiteral("; "));
}

// A record-plan day written as "mask begin-end; ...".
tagTavu_RecordPlanTimeInfo parsePlan(const QString& text)
{
    tagTavu_RecordPlanTimeInfo info;
    std::memset(&info, 0, sizeof(info));
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splitting at both the blank and the dash turns "4 0-3600" into 4, 0 and 3600. A negative
        // number would add a fourth field and trip the assertion below.
        const QStringList f = part.trimmed().split(QRegularExpression(QStringLiteral("[ -]")));
        Q_ASSERT(f.size() == 3 && info.nCount < 6);
        info.stSection[info.nCount] = {f[0].toInt(), f[1].toInt(), f[2].toInt()};
        ++info.nCount;
    }
    return info;
}

// Prints the whole section array and not just the first nCount entries, so the expected text also
// fixes what the unused ones hold.
QString formatPlan(const tagTavu_RecordPlanTimeInfo& info)
{
    QStringList parts;
    for (const auto& s : info.stSection)
        parts << QStringLiteral("%1 %2-%3").arg(s.nTypeMask).arg(s.nBeginTime).arg(s.nEndTime);
    return QStringLiteral("%1: ").arg(info.nCount) + parts.join(QStringLiteral("; "));
}

// Gives the marked half hours of each row from top to bottom. "9/8/0" means nine cells in the
// first row, eight in the second and none in the third.
QString cellCounts(const CTimePeriodWeekDayWidget& bar)
{
    QStringList counts;
    for (int r = 0; r < 3; ++r) {
        int n = 0;
        for (int c = 0; c < 48; ++c)
            n += bar.isCellMarked(r, c) ? 1 : 0;
        counts << QString::number(n);
    }
    return counts.join(QLatin1Char('/'));
}

// Bars are 492 wide: a 480-pixel grid between 6-pixel margins, 10 pixels a cell.
QPoint cellPoint(int row, int col, int rowHeight = 14, int top = 0)
{
    // Aims at the middle of a cell, away from its borders. Row 1, column 46 gives x = 6 + 460 + 5
    // = 471 and y = 14 + 7 = 21.
    return QPoint(6 + 10 * col + 5, top + rowHeight * row + rowHeight / 2);
}

// Marks a table row without a drag. Both coordinates have to match, so a release point that merely
// has y = -1000 is still a real position.
const QPoint kNoEdit(-1000, -1000);

// Sends press, move and release in the order a real drag has. With equal points it acts as a click
// on one cell.
void dragPeriod(QWidget* w, QPoint from, QPoint to)
{
    if (from == kNoEdit)
        return;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    // During a move no button changes state, so the button argument is NoButton while the held
    // left button goes into the button set. sendEvent delivers synchronously and takes no
    // ownership, which allows an event on the stack.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

QString toastText()
{
    return FancyMessageBox::Instance()->text();
}

} // namespace

class TestTimePeriod : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every table row as well as before every plain test, so a "Section
    // Limit" message from one row can't satisfy or spoil the next.
    void init() { FancyMessageBox::Instance()->setText(QString()); }
    void cleanupTestCase() { FancyMessageBox::Instance()->hide(); }

    // Record and snapshot days: six sections and masks, bar defaults (limit 4, rows bit 0, 2, 1).
    void weekDayReadBack_data()
    {
        // Qt Test runs this before weekDayReadBack because of the _data suffix. Column names and
        // types must agree with the QFETCH lines there. "cells" is the marking after the drag,
        // "out" the day read back and "result" the return value of GetPlanTime, which is the
        // number of enabled sections.
        QTest::addColumn<QString>("in");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("toast");

        const QString zero = QStringLiteral("0 00:00:00-00:00:00 0");
        // Joins and splits again because one list entry may itself hold several sections, as
        // "five" does. The list is then padded to the six sections formatDay prints.
        auto day = [&](const QStringList& secs) {
            QStringList all = secs.join(QLatin1Char(';')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (QString& one : all)
                one = one.trimmed();
            while (all.size() < 6)
                all << zero;
            return all.join(QStringLiteral("; "));
        };
        const QString five = QStringLiteral("1 00:00:00-01:00:00 1; 1 02:00:00-03:00:00 1; 1 04:00:00-05:00:00 1; "
                                            "1 06:00:00-07:00:00 1; 1 08:00:00-09:00:00 1");

        QTest::newRow("zero day") << "" << kNoEdit << kNoEdit << "0/0/0" << day({}) << 0 << "";
        QTest::newRow("whole day") << "1 00:00:00-24:00:00 1" << kNoEdit << kNoEdit << "48/0/0"
                                   << day({"1 00:00:00-24:00:00 1"}) << 1 << "";
        // The expected count fits both ends rounding down to half hours: 08:10 falls in cell 16
        // and 09:50 in cell 19, which is excluded, leaving cells 16 to 18. The times read back are
        // the loaded ones, not the rounded ones.
        QTest::newRow("untouched day keeps partial half hours")
            << "1 08:10:00-09:50:00 1" << kNoEdit << kNoEdit << "3/0/0" << day({"1 08:10:00-09:50:00 1"}) << 1 << "";
        // Mask 4 is bit 2, which the second row stands for. The four cells 44 to 47 are marked, so
        // the last half hour counts as full although the section stops a minute early.
        QTest::newRow("23:59 is the end of the day")
            << "1 22:00:00-23:59:00 4" << kNoEdit << kNoEdit << "0/4/0" << day({"1 22:00:00-23:59:00 4"}) << 1 << "";
        QTest::newRow("disabled section not shown, stays disabled")
            << "0 08:00:00-12:00:00 1" << kNoEdit << kNoEdit << "0/0/0" << day({"0 08:00:00-12:00:00 1"}) << 0 << "";
        // The edit drops the disabled section altogether; the only thing left is the newly marked
        // 00:00 to 00:30.
        QTest::newRow("disabled section does not come back enabled after an edit")
            << "0 08:00:00-12:00:00 1" << cellPoint(0, 0) << cellPoint(0, 0) << "1/0/0"
            << day({"1 00:00:00-00:30:00 1"}) << 1 << "";
        // Both sections cover cells 16 to 23 in their own rows. After the click at 20:00 they come
        // back as one section with mask 1 | 4 = 5, which also saves a place under the limit.
        QTest::newRow("equal spans merge their masks after an edit")
            << "1 08:00:00-12:00:00 1; 1 08:00:00-12:00:00 4" << cellPoint(0, 40) << cellPoint(0, 40) << "9/8/0"
            << day({"1 08:00:00-12:00:00 5", "1 20:00:00-20:30:00 1"}) << 2 << "";
        QTest::newRow("sections left alone keep their exact times after an edit")
            << "1 08:10:30-09:50:00 1; 1 22:00:00-23:59:59 1" << cellPoint(0, 0) << cellPoint(0, 0) << "8/0/0"
            << day({"1 00:00:00-00:30:00 1", "1 08:10:30-09:50:00 1", "1 22:00:00-23:59:59 1"}) << 3 << "";
        // Mask 9 is bits 0 and 3, and no row stands for bit 3. The edit elsewhere must not reduce
        // the mask to 1.
        QTest::newRow("type bits no row shows are kept")
            << "1 08:00:00-12:00:00 9" << cellPoint(0, 0) << cellPoint(0, 0) << "9/0/0"
            << day({"1 00:00:00-00:30:00 1", "1 08:00:00-12:00:00 9"}) << 2 << "";
        QTest::newRow("new run to the end of the day ends at 24:00:00")
            << "" << cellPoint(1, 46) << QPoint(900, 20) << "0/2/0" << day({"1 23:00:00-24:00:00 4"}) << 1 << "";
        QTest::newRow("drag over three rows marks each, one section")
            << "" << cellPoint(0, 10) << cellPoint(2, 12) << "3/3/3" << day({"1 05:00:00-06:30:00 7"}) << 1 << "";
        // The drag starts in row 1, so rows 1 and 2 are marked in column 0. Their bits 2 and 1
        // give mask 4 | 2 = 6.
        QTest::newRow("release below the grid covers the rows down to the last")
            << "" << cellPoint(1, 0) << QPoint(15, 300) << "0/1/1" << day({"1 00:00:00-00:30:00 6"}) << 1 << "";
        QTest::newRow("release left of the grid ends at column 0")
            << "" << cellPoint(0, 3) << QPoint(-40, 7) << "4/0/0" << day({"1 00:00:00-02:00:00 1"}) << 1 << "";
        QTest::newRow("release right of the grid ends at column 47")
            << "" << cellPoint(0, 44) << QPoint(700, 7) << "4/0/0" << day({"1 22:00:00-24:00:00 1"}) << 1 << "";
        // The state of the first cell decides between marking and clearing. Columns 4 to 43 are 40
        // cells, so 8 of 48 stay in each row: 0 to 3 and 44 to 47.
        QTest::newRow("drag from a marked cell clears the rectangle")
            << "1 00:00:00-24:00:00 7" << cellPoint(0, 4) << cellPoint(2, 43) << "8/8/8"
            << day({"1 00:00:00-02:00:00 7", "1 22:00:00-24:00:00 7"}) << 2 << "";
        QTest::newRow("press in the margin does nothing")
            << "" << QPoint(3, 7) << cellPoint(0, 10) << "0/0/0" << day({}) << 0 << "";
        // Cells 20 and 21 would add a run from 10:00 to 11:00. The whole drag is undone, so the
        // count stays at four times two cells.
        QTest::newRow("fifth section refused")
            << "1 00:00:00-01:00:00 1; 1 02:00:00-03:00:00 1; 1 04:00:00-05:00:00 1; 1 06:00:00-07:00:00 1"
            << cellPoint(0, 20) << cellPoint(0, 21) << "8/0/0"
            << day({"1 00:00:00-01:00:00 1", "1 02:00:00-03:00:00 1", "1 04:00:00-05:00:00 1",
                    "1 06:00:00-07:00:00 1"})
            << 4 << "Section Limit";
        QTest::newRow("over-limit day left alone goes back as received")
            << five << kNoEdit << kNoEdit << "10/0/0" << day({five}) << 5 << "";
        // The click would clear cell 0 and shorten the first run to 00:30-01:00. That still leaves
        // five runs against a limit of four, so the marking goes back to ten cells.
        QTest::newRow("over-limit day: a drag that leaves five runs is refused")
            << five << cellPoint(0, 0) << cellPoint(0, 0) << "10/0/0" << day({five}) << 5 << "Section Limit";
    }

    void weekDayReadBack()
    {
        QFETCH(QString, in);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, cells);
        QFETCH(QString, out);
        QFETCH(int, result);
        QFETCH(QString, toast);

        CTimePeriodWeekDayWidget bar(3);
        // A height of 42 gives three rows of 14 pixels, which cellPoint assumes by default.
        bar.resize(492, 42);
        tagTavu_TimeSection sec[6];
        unsigned int mask[6];
        parseDay(in, sec, mask);
        QCOMPARE(bar.SetPlanTime(sec, mask), 1);

        QSignalSpy released(&bar, &CTimePeriodWeekDayWidget::mouseReleaseWeekDayWidget);
        dragPeriod(&bar, from, to);
        // The grid starts after the 6-pixel margin, so a press at x = 3 must not lead to a release
        // signal. Where the signal is sent, its argument is the number given to the constructor,
        // here 3. A refused drag still sends it.
        const bool pressInside = from != kNoEdit && from.x() > 6;
        QCOMPARE(released.count(), pressInside ? 1 : 0);
        if (pressInside)
            QCOMPARE(released.at(0).at(0).toInt(), 3);
        QCOMPARE(cellCounts(bar), cells);
        QCOMPARE(toastText(), toast);

        tagTavu_TimeSection back[6];
        unsigned int backMask[6];
        // Filling the buffers with a non-zero pattern proves that GetPlanTime writes every field,
        // including the sections it has no use for.
        std::memset(back, 0x5a, sizeof(back));
        std::memset(backMask, 0x5a, sizeof(backMask));
        QCOMPARE(bar.GetPlanTime(back, backMask), result);
        QCOMPARE(formatDay(back, backMask), out);
    }

    // Record-plan days: rows stand for bits 2, 1, 0 and a day may hold six sections.
    void planReadBack_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("toast");

        const QString six = QStringLiteral("4 0-3600; 4 7200-10800; 4 14400-18000; 4 21600-25200; 4 28800-32400; "
                                           "4 36000-39600");
        // Plan times are seconds since midnight, 1800 to a cell. An end of 86340 (23:59:00) fills
        // the last cell like 86399 does, while 86280 / 1800 rounds down to 47 cells.
        QTest::newRow("0-86399 whole day") << "4 0-86399" << kNoEdit << kNoEdit << "48/0/0" << "1: 4 0-86399; 0 0-0; 0 0-0; 0 0-0; 0 0-0; 0 0-0" << 1 << "";
        QTest::newRow("0-86340 whole day") << "4 0-86340" << kNoEdit << kNoEdit << "48/0/0" << "1: 4 0-86340; 0 0-0; 0 0-0; 0 0-0; 0 0-0; 0 0-0" << 1 << "";
        QTest::newRow("0-86280 stops before the last cell") << "4 0-86280" << kNoEdit << kNoEdit << "47/0/0" << "1: 4 0-86280; 0 0-0; 0 0-0; 0 0-0; 0 0-0; 0 0-0" << 1 << "";
        // Cell 47 starts at 47 * 1800 = 84600. A new plan section that reaches midnight ends at
        // 86399, unlike the 24:00:00 used in the section form.
        QTest::newRow("new run to the end of the day is 86399")
            << "" << cellPoint(0, 47) << cellPoint(0, 47) << "1/0/0" << "1: 4 84600-86399; 0 0-0; 0 0-0; 0 0-0; 0 0-0; 0 0-0" << 1 << "";
        // The click adds mask 2 for seconds 0 to 1800. The two loaded sections keep 86280, 3605
        // and 7190 although none of these lies on a half hour.
        QTest::newRow("edited day keeps untouched seconds")
            << "4 0-86280; 1 3605-7190" << cellPoint(1, 0) << cellPoint(1, 0) << "47/1/1"
            << "3: 4 0-86280; 2 0-1800; 1 3605-7190; 0 0-0; 0 0-0; 0 0-0" << 3 << "";
        // Cells 20 and 21 run from 20 * 1800 = 36000 to 22 * 1800 = 39600, which is the last
        // section of "six".
        QTest::newRow("sixth section accepted")
            << "4 0-3600; 4 7200-10800; 4 14400-18000; 4 21600-25200; 4 28800-32400" << cellPoint(0, 20) << cellPoint(0, 21)
            << "12/0/0" << "6: " + six << 6 << "";
        QTest::newRow("seventh section refused")
            << six << cellPoint(0, 40) << cellPoint(0, 40) << "12/0/0" << "6: " + six << 6 << "Section Limit";
    }

    void planReadBack()
    {
        QFETCH(QString, in);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, cells);
        QFETCH(QString, out);
        QFETCH(int, result);
        QFETCH(QString, toast);

        CTimePeriodWeekDayWidget bar(0);
        int bits[3] = {2, 1, 0};
        // Puts mask 4 in the top row and raises the limit from the default four sections to six,
        // which the rows with five and six sections depend on.
        bar.SetTimeConfig(3, 6, bits);
        bar.resize(492, 42);
        tagTavu_RecordPlanTimeInfo plan = parsePlan(in);
        QCOMPARE(bar.SetPlanTime(&plan), 1);
        dragPeriod(&bar, from, to);
        QCOMPARE(cellCounts(bar), cells);
        QCOMPARE(toastText(), toast);

        tagTavu_RecordPlanTimeInfo back;
        std::memset(&back, 0x5a, sizeof(back));
        QCOMPARE(bar.GetPlanTime(&back), result);
        QCOMPARE(formatPlan(back), out);
    }

    void weekDayConfigClamped()
    {
        CTimePeriodWeekDayWidget bar(0);
        int bits[3] = {40, -1, 3};
        // Nine rows are cut to three and a limit of zero is raised to one, as the next two checks
        // show.
        bar.SetTimeConfig(9, 0, bits);
        QCOMPARE(bar.showCount(), 3);
        QCOMPARE(bar.maxSection(), 1);
        bar.resize(492, 42);
        // Marks column 0 in all three rows. Equal spans share one section, so the result fits the
        // limit of one.
        dragPeriod(&bar, cellPoint(0, 0), cellPoint(2, 0));
        tagTavu_RecordPlanTimeInfo info;
        // Out-of-range bits keep the defaults 0 and 2; row 2 takes bit 3.
        QCOMPARE(bar.SaveCfg(info, false), 1);
        QCOMPARE(info.stSection[0].nTypeMask, 1 | 4 | 8);
    }

    void weekDayIgnoresOutsideInput()
    {
        CTimePeriodWeekDayWidget bar(0);
        bar.resize(492, 42);
        tagTavu_TimeSection sec[6];
        unsigned int mask[6] = {1, 0, 0, 0, 0, 0};
        std::memset(sec, 0, sizeof(sec));
        // Hours -5 and 30 are limited to the day itself, which marks all 48 cells of the first
        // row.
        sec[0] = {1, -5, 0, 0, 30, 0, 0};
        bar.SetPlanTime(sec, mask);
        QCOMPARE(cellCounts(bar), QStringLiteral("48/0/0"));
        QCOMPARE(bar.GetPlanTime(nullptr, nullptr), -1);
        // A press on a bar too narrow to hold a grid takes nothing.
        bar.resize(10, 42);
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
        QCOMPARE(cellCounts(bar), QStringLiteral("48/0/0"));
    }

    void weekEditorWritesBackUneditedDays()
    {
        CTimePeriodWidget editor;
        tagTavu_WorkSheet week;
        unsigned int masks[7][6];
        // arg() replaces both places of %1, so each day gets its own hour: day 3 holds
        // 03:10:00-03:50:30. The disabled second section lets the test see whether days without an
        // edit keep it.
        for (int d = 0; d < 7; ++d)
            parseDay(QStringLiteral("1 0%1:10:00-0%1:50:30 5; 0 10:00:00-11:00:00 2").arg(d), week.stSection[d], masks[d]);
        editor.initData(week.stSection, masks);
        QCOMPARE(editor.recordTypeMask(), 4);
        QCOMPARE(editor.dayWidget(2)->typeMask(), 4);

        CTimePeriodWeekDayWidget* monday = editor.dayWidget(1);
        monday->resize(492, 56); // Monday keeps 14 pixels free above its grid
        // The top offset of 14 moves the points below the free strip. Columns 40 and 41 are 20:00
        // to 21:00.
        dragPeriod(monday, cellPoint(0, 40, 14, 14), cellPoint(0, 41, 14, 14));

        tagTavu_WorkSheet back;
        unsigned int backMasks[7][6];
        std::memcpy(&back, &week, sizeof(back));
        std::memcpy(backMasks, masks, sizeof(backMasks));
        QVERIFY(editor.getData(back.stSection, backMasks));
        for (int d = 0; d < 7; ++d) {
            if (d == 1)
                continue;
            QCOMPARE(formatDay(back.stSection[d], backMasks[d]), formatDay(week.stSection[d], masks[d]));
        }
        // Monday was edited, so its disabled section is gone and the new one is added, while the
        // loaded section keeps its odd minutes and seconds.
        QCOMPARE(formatDay(back.stSection[1], backMasks[1]),
                 QStringLiteral("1 01:10:00-01:50:30 5; 1 20:00:00-21:00:00 1; 0 00:00:00-00:00:00 0; "
                                "0 00:00:00-00:00:00 0; 0 00:00:00-00:00:00 0; 0 00:00:00-00:00:00 0"));
    }

    void weekEditorRefusesUnrepresentableDay()
    {
        CTimePeriodWidget editor;
        tagTavu_WorkSheet week;
        unsigned int masks[7][6];
        std::memset(&week, 0, sizeof(week));
        std::memset(masks, 0, sizeof(masks));
        parseDay(QStringLiteral("1 00:00:00-01:00:00 1; 1 02:00:00-03:00:00 1; 1 04:00:00-05:00:00 1; "
                                "1 06:00:00-07:00:00 1; 1 08:00:00-09:00:00 1"),
                 week.stSection[4], masks[4]);
        editor.initData(week.stSection, masks);
        // The rows now stand for other types: Thursday's five runs can no longer be written as
        // four sections of what was loaded.
        int bits[3] = {1, 2, 0};
        // This has to follow initData: the day must be loaded under the old row meaning for the
        // change to make it impossible to write back.
        editor.initTimeConfig(3, bits);

        tagTavu_WorkSheet back;
        unsigned int backMasks[7][6];
        // The pattern shows which days getData wrote. Thursday, index 4, must still hold it after
        // the refusal, while day 0 is filled in normally.
        std::memset(&back, 0x33, sizeof(back));
        std::memset(backMasks, 0x33, sizeof(backMasks));
        QVERIFY(!editor.getData(back.stSection, backMasks));
        QVERIFY(toastText().startsWith(QStringLiteral("Section Limit")));
        QVERIFY(toastText().contains(QStringLiteral("Thursday")));
        const QByteArray untouched(int(sizeof(back.stSection[4])), 0x33);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(back.stSection[4]), sizeof(back.stSection[4])), untouched);
        QCOMPARE(backMasks[4][0], 0x33333333u);
        QCOMPARE(formatDay(back.stSection[0], backMasks[0]), formatDay(week.stSection[0], masks[0]));
    }

    // Alarm days: one row, enable honoured, at most four sections, spare sections 00:00:00-24:00:00.
    void alarmReadBack_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("toast");

        const QString spare = QStringLiteral("0 00:00:00-24:00:00");
        // Pads like the lambda for record days, but with the spare section of alarm days, which is
        // disabled and spans the whole day.
        auto day = [&](const QStringList& secs) {
            QStringList all = secs.join(QLatin1Char(';')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (QString& one : all)
                one = one.trimmed();
            while (all.size() < 6)
                all << spare;
            return all.join(QStringLiteral("; "));
        };
        const QString four = QStringLiteral("1 00:00:00-01:00:00; 1 02:00:00-03:00:00; 1 04:00:00-05:00:00; "
                                            "1 06:00:00-07:00:00");
        const QString sixDisabled = day({});

        // A full-day span alone marks nothing here; the enable flag decides, so no cell is set and
        // the result is 0.
        QTest::newRow("six disabled sections") << sixDisabled << kNoEdit << kNoEdit << 0 << sixDisabled << 0 << "";
        QTest::newRow("never loaded") << "-" << kNoEdit << kNoEdit << 0 << sixDisabled << 0 << "";
        QTest::newRow("two sections") << day({"1 00:00:00-08:00:00", "1 18:00:00-24:00:00"}) << kNoEdit << kNoEdit
                                      << 28 << day({"1 00:00:00-08:00:00", "1 18:00:00-24:00:00"}) << 2 << "";
        // Cells 16 and 17 are the whole section. Once both are cleared its place is taken by a
        // spare one and 08:00-09:00 is not kept.
        QTest::newRow("clearing every cell disables the section")
            << day({"1 08:00:00-09:00:00"}) << cellPoint(0, 16) << cellPoint(0, 17) << 0 << sixDisabled << 0 << "";
        QTest::newRow("23:59:59 is the end of the day")
            << day({"1 22:00:00-23:59:59"}) << kNoEdit << kNoEdit << 4 << day({"1 22:00:00-23:59:59"}) << 1 << "";
        // The click range adds cells 0 and 1 to three cells from 08:10:30 and four from 22:00,
        // which makes nine.
        QTest::newRow("sections left alone keep their times after an edit")
            << day({"1 08:10:30-09:50:00", "1 22:00:00-23:59:59"}) << cellPoint(0, 0) << cellPoint(0, 1) << 9
            << day({"1 00:00:00-01:00:00", "1 08:10:30-09:50:00", "1 22:00:00-23:59:59"}) << 3 << "";
        QTest::newRow("disabled section stays disabled after an edit")
            << day({"0 08:00:00-12:00:00"}) << cellPoint(0, 0) << cellPoint(0, 0) << 1
            << day({"1 00:00:00-00:30:00"}) << 1 << "";
        QTest::newRow("fifth run refused") << day({four}) << cellPoint(0, 20) << cellPoint(0, 20) << 8 << day({four})
                                           << 4 << "Section Limit";
        // Filling cells 2 and 3 closes the gap from 01:00 to 02:00. The run count drops from four
        // to three, so the limit does not stop the drag.
        QTest::newRow("joining two runs accepted")
            << day({four}) << cellPoint(0, 2) << cellPoint(0, 3) << 10
            << day({"1 00:00:00-03:00:00", "1 04:00:00-05:00:00", "1 06:00:00-07:00:00"}) << 3 << "";
        // The x of 105 would reach column 9, but a release this far above the row cancels the
        // marking, whereas one far below does not.
        QTest::newRow("release two rows above marks nothing")
            << "-" << cellPoint(0, 5) << QPoint(105, -1000) << 0 << sixDisabled << 0 << "";
        // The release at x = 85 is in column (85 - 6) / 10 = 7, so cells 5 to 7 are marked: 02:30
        // to 04:00.
        QTest::newRow("release below marks the columns")
            << "-" << cellPoint(0, 5) << QPoint(85, 300) << 3 << day({"1 02:30:00-04:00:00"}) << 1 << "";
        // The grid ends at 6 + 480 = 486, so x = 490 lies in the right margin.
        QTest::newRow("press in the margin does nothing")
            << "-" << QPoint(490, 7) << cellPoint(0, 5) << 0 << sixDisabled << 0 << "";
    }

    void alarmReadBack()
    {
        QFETCH(QString, in);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, cells);
        QFETCH(QString, out);
        QFETCH(int, result);
        QFETCH(QString, toast);

        CAlarmPeriodWeekDayWidget bar(2);
        const int h = bar.rowHeight();
        bar.resize(492, h);
        // A dash means SetPlanTime is not called at all, which tests the state straight after
        // construction. An empty text would load six zero sections instead.
        if (in != QLatin1String("-")) {
            tagTavu_TimeSection sec[6];
            parseDay(in, sec, nullptr);
            QCOMPARE(bar.SetPlanTime(sec), 1);
        }
        // The table is written for rows of 14 pixels, but the alarm bar chooses its own height.
        // Points at y = 7 move to the middle of the real row; positions placed outside on purpose
        // stay as they are.
        const auto scaled = [h](QPoint p) { return p == kNoEdit || p.y() != 7 ? p : QPoint(p.x(), h / 2); };
        dragPeriod(&bar, scaled(from), scaled(to));
        int marked = 0;
        for (int c = 0; c < 48; ++c)
            marked += bar.isCellMarked(c) ? 1 : 0;
        QCOMPARE(marked, cells);
        QCOMPARE(toastText(), toast);

        tagTavu_TimeSection back[6];
        std::memset(back, 0x5a, sizeof(back));
        QCOMPARE(bar.GetPlanTime(back), result);
        QCOMPARE(formatDay(back, nullptr), out);
    }

    // A shown bar is redrawn continuously, without any change asking for it; a hidden one is not.
    void paintingContinues()
    {
        // Counts paint events per widget. Returning false lets each event go on to the widget, so
        // the filter does not disturb the painting it observes. It is declared before the host and
        // so is destroyed after the bars it watches.
        struct Counter : QObject {
            QHash<QObject*, int> paints;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                paints[o] += e->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        QWidget host;
        host.resize(500, 120);
        auto* bar = new CTimePeriodWeekDayWidget(0, &host);
        bar->setGeometry(0, 0, 492, 42);
        auto* alarm = new CAlarmPeriodWeekDayWidget(0, &host);
        alarm->setGeometry(0, 60, 492, alarm->rowHeight());
        bar->installEventFilter(&counter);
        alarm->installEventFilter(&counter);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints.value(bar) >= 1 && counter.paints.value(alarm) >= 1, 5000);
        // The first paints come from showing the window. Starting again from zero means the next
        // three must come without a new reason to paint.
        counter.paints.clear();
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints.value(bar) >= 3 && counter.paints.value(alarm) >= 3, 5000);

        host.hide();
        // Cleared after hide() so that paints from the visible phase don't count. The 100 ms wait
        // runs the event loop, giving a timer that still repaints the chance to show itself.
        counter.paints.clear();
        QTest::qWait(100);
        QCOMPARE(counter.paints.value(bar), 0);
    }
};

// The moc include after this is needed because a Q_OBJECT class is defined in a .cpp file; without
// it the meta-object that lists the test slots would be missing.
KESTO_TEST(TestTimePeriod)
#include "tst_timeperiod.moc"
