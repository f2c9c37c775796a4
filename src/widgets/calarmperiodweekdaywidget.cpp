/*
 * Shows one day of an alarm schedule as 48 half-hour flags, lets the mouse change them and turns
 * them back into time sections. SetPlanTime fills m_bCells and keeps a copy of both the cells and
 * the sections; GetPlanTime compares with that copy to return exact times where it can. A drag is
 * tried out in m_bTemp and reaches m_bCells on release only if SaveCfg finds at most four runs.
 * Painting goes through updateWidget, which needs the painter that paintEvent lends for the length
 * of one call.
 */
#include "widgets/calarmperiodweekdaywidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

const int kAlarmDayMinutes = 1440;

// The half-hour span [start, end) in minutes that the cells show for an enabled section, or false
// when it marks no cell.
bool alarmCellSpan(const tagTavu_TimeSection& sec, int& nSpanStart, int& nSpanEnd)
{
    if (!sec.bEnable)
        return false;
    const int nStart = sec.nStartHour * 60 + sec.nStartMinute;
    int nEnd = sec.nEndHour * 60 + sec.nEndMinute;
    // Without this the last cell would be lost, since 1439 / 30 is 47 and the end cell is
    // exclusive.
    if (nEnd == kAlarmDayMinutes - 1) // 23:59 and 23:59:59 are the end of the day
        nEnd = kAlarmDayMinutes;
    if (nEnd <= nStart)
        return false;
    // Both ends round down to a half hour. 08:10 to 10:50 is 490 to 650, cells 16 up to but not
    // including 21, so the span is 480 to 630. 08:10 to 08:25 starts and ends in cell 16 and marks
    // nothing.
    const int c0 = std::max(0, nStart / 30);
    const int c1 = std::min(int(CAlarmPeriodWeekDayWidget::CellCount), nEnd / 30);
    if (c1 <= c0)
        return false;
    nSpanStart = c0 * 30;
    nSpanEnd = c1 * 30;
    return true;
}

} // namespace

// The row is at least one pixel high at any scale, because GetRow divides by it.
CAlarmPeriodWeekDayWidget::CAlarmPeriodWeekDayWidget(int nWeekDay, QWidget* parent)
    : QWidget(parent)
    , m_nRowHeight(std::max(1, int(14 * CMainIni::GetGuiWidthScale())))
{
    Q_UNUSED(nWeekDay)
    std::memset(m_bCells, 0, sizeof(m_bCells));
    std::memset(m_bTemp, 0, sizeof(m_bTemp));
    std::memset(m_bLoadedCells, 0, sizeof(m_bLoadedCells));
    std::memset(m_loadedSection, 0, sizeof(m_loadedSection));
}

void CAlarmPeriodWeekDayWidget::SetVGop(int nVGop)
{
    m_nVGop = std::max(0, nVGop);
    update();
}

void CAlarmPeriodWeekDayWidget::SetRecordModeAndTypeMask(int nRecordMode, int nTypeMask)
{
    m_nRecordMode = nRecordMode;
    m_nTypeMask = nTypeMask;
}

bool CAlarmPeriodWeekDayWidget::isCellMarked(int nCol) const
{
    return nCol >= 0 && nCol < CellCount && m_bCells[nCol];
}

// pSection must point to six sections. Overlapping or touching ones merge into one run of cells.
// Null clears the day and marks it as not loaded, so GetPlanTime then builds sections from the
// cells alone.
int CAlarmPeriodWeekDayWidget::SetPlanTime(tagTavu_TimeSection* pSection)
{
    std::memset(m_bCells, 0, sizeof(m_bCells));
    m_bLoaded = pSection != nullptr;
    if (pSection) {
        for (int i = 0; i < SectionCount; ++i) {
            int s = 0;
            int e = 0;
            if (!alarmCellSpan(pSection[i], s, e))
                continue;
            for (int c = s / 30; c < e / 30; ++c)
                m_bCells[c] = true;
        }
        std::memcpy(m_loadedSection, pSection, sizeof(m_loadedSection));
    }
    std::memcpy(m_bLoadedCells, m_bCells, sizeof(m_bLoadedCells));
    // No repaint asked: a shown bar repaints continuously.
    return 1;
}

// Each unbroken run of marked cells becomes one section in minutes: cells 16 to 20 give 480 to
// 630. A fifth run returns -1, with info already holding the first four. bTemp selects the trial
// cells of a drag.
int CAlarmPeriodWeekDayWidget::SaveCfg(tagTavu_RecordPlanTimeInfo& info, bool bTemp)
{
    std::memset(&info, 0, sizeof(info));
    const bool* cells = bTemp ? m_bTemp : m_bCells;
    int n = 0;
    int c = 0;
    while (c < CellCount) {
        if (!cells[c]) {
            ++c;
            continue;
        }
        const int first = c;
        while (c < CellCount && cells[c])
            ++c;
        if (n >= MaxSection)
            return -1;
        info.stSection[n].nTypeMask = 1;
        info.stSection[n].nBeginTime = 30 * first;
        info.stSection[n].nEndTime = c >= CellCount ? kAlarmDayMinutes : 30 * c;
        info.nCount = ++n;
    }
    return n;
}

int CAlarmPeriodWeekDayWidget::GetPlanTime(tagTavu_TimeSection* pSection)
{
    if (!pSection)
        return -1;
    // Comes before SaveCfg because a loaded day may have up to six sections and form more than
    // four runs, which SaveCfg refuses. The count returned here includes enabled sections too
    // short to mark a cell.
    if (m_bLoaded && std::memcmp(m_bCells, m_bLoadedCells, sizeof(m_bCells)) == 0) {
        std::memcpy(pSection, m_loadedSection, sizeof(m_loadedSection));
        return int(std::count_if(m_loadedSection, m_loadedSection + SectionCount,
                                 [](const tagTavu_TimeSection& s) { return s.bEnable != 0; }));
    }

    tagTavu_RecordPlanTimeInfo info;
    const int n = SaveCfg(info, false);
    if (n < 0)
        return -1;
    for (int i = 0; i < SectionCount; ++i) {
        tagTavu_TimeSection out;
        std::memset(&out, 0, sizeof(out));
        if (i < n) {
            const int nStart = info.stSection[i].nBeginTime;
            const int nEnd = info.stSection[i].nEndTime;
            out.bEnable = 1;
            out.nStartHour = nStart / 60;
            out.nStartMinute = nStart % 60;
            // A run that reaches the end of the day is written as 24:00, from 1440 / 60 and 1440 %
            // 60.
            out.nEndHour = nEnd / 60;
            out.nEndMinute = nEnd % 60;
            // A loaded section whose cells were left alone keeps its exact times.
            if (m_bLoaded) {
                for (const tagTavu_TimeSection& old : m_loadedSection) {
                    int s = 0;
                    int e = 0;
                    // The run 480 to 630 matches a loaded 08:10 to 10:50, so that section is
                    // copied whole with its exact times. A run that was stretched, cut or merged
                    // matches none and keeps its half-hour bounds.
                    if (alarmCellSpan(old, s, e) && s == nStart && e == nEnd) {
                        out = old;
                        break;
                    }
                }
            }
        } else {
            out.nEndHour = 24;
        }
        pSection[i] = out;
    }
    return n;
}

// Centres the row in the height left under the gap: height 40, gap 6 and row 14 leave 20 spare, so
// the top is at 16.
int CAlarmPeriodWeekDayWidget::rowTop() const
{
    const int spare = std::max(0, height() - m_nVGop - m_nRowHeight);
    return m_nVGop + spare / 2;
}

int CAlarmPeriodWeekDayWidget::gridWidth() const
{
    return width() - m_nLeftMargin - m_nRightMargin;
}

// Division truncates towards zero, so points less than one row height above the row still give 0,
// and only those further up give a negative row.
int CAlarmPeriodWeekDayWidget::GetRow(QPoint& pt)
{
    return (pt.y() - rowTop()) / m_nRowHeight;
}

// With a grid 480 wide and a left margin of 6, x 166 gives 160 * 48 / 480 = 16. Points left of the
// margin can give a negative column, which the mouse handlers clamp.
int CAlarmPeriodWeekDayWidget::GetCol(QPoint& pt)
{
    const int g = gridWidth();
    if (g <= 0)
        return 0;
    const int col = (pt.x() - m_nLeftMargin) * CellCount / g;
    return col >= CellCount ? CellCount - 1 : col;
}

void CAlarmPeriodWeekDayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QPoint pt = event->pos();
    const int top = rowTop();
    if (!(pt.x() > m_nLeftMargin && pt.x() < width() - m_nRightMargin && pt.y() > top && pt.y() < top + m_nRowHeight))
        return;
    m_ptPress = pt;
    m_ptCurrent = QPoint(-1, 0);
    m_nPressCol = std::clamp(GetCol(pt), 0, CellCount - 1);
    // The pressed cell decides for the whole drag: starting on a marked cell clears the stretch,
    // starting on an empty one marks it.
    m_bFill = !m_bCells[m_nPressCol];
    m_bPressing = true;
    update();
}

void CAlarmPeriodWeekDayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressing)
        return;
    QPoint pt = event->pos();
    // The inner max keeps the upper bound from falling below the lower one in a very narrow
    // widget, which std::clamp does not allow.
    pt.setX(std::clamp(pt.x(), m_nLeftMargin, std::max(m_nLeftMargin, width() - m_nRightMargin)));
    m_ptCurrent = pt;
    update();
}

void CAlarmPeriodWeekDayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bPressing)
        return;
    QPoint pt = event->pos();
    pt.setX(std::clamp(pt.x(), m_nLeftMargin, std::max(m_nLeftMargin, width() - m_nRightMargin)));
    const int nRow = GetRow(pt);
    const int nCol = std::clamp(GetCol(pt), 0, CellCount - 1);

    std::memcpy(m_bTemp, m_bCells, sizeof(m_bTemp));
    // Releasing a full row height or more above the row leaves the cells as they were; releasing
    // below it still applies the stretch.
    if (nRow >= 0) {
        for (int c = std::min(m_nPressCol, nCol); c <= std::max(m_nPressCol, nCol); ++c)
            m_bTemp[c] = m_bFill;
    }
    tagTavu_RecordPlanTimeInfo check;
    if (SaveCfg(check, true) >= 0)
        std::memcpy(m_bCells, m_bTemp, sizeof(m_bCells));
    else
        FancyMessageBox::showMessage(tr("Section Limit"));

    m_bPressing = false;
    m_ptCurrent = QPoint(-1, 0);
    update();
}

void CAlarmPeriodWeekDayWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_pPainter = &painter;
    updateWidget();
    m_pPainter = nullptr;
    QWidget::paintEvent(event);
}

int CAlarmPeriodWeekDayWidget::updateWidget()
{
    if (!m_pPainter)
        return 1;
    // Painted from back to front: background, marked cells, drag overlay, then the grid lines so
    // that they stay visible on top.
    paintPeriodTimeBackgroud();
    for (int c = 0; c < CellCount; ++c) {
        if (m_bCells[c])
            paintPeriodTimeByType(0, 1800 * c, 1800 * c + 1800);
    }
    if (m_bPressing)
        paintTempRect();
    paintTimeLine();
    // The next paint is asked at once: a shown bar is redrawn continuously.
    update();
    return 1;
}

void CAlarmPeriodWeekDayWidget::paintPeriodTimeBackgroud()
{
    if (m_pPainter)
        m_pPainter->fillRect(m_nLeftMargin, rowTop(), gridWidth(), m_nRowHeight, QColor(155, 155, 155));
}

void CAlarmPeriodWeekDayWidget::paintPeriodTimeByType(int nRow, int nStart, int nEnd)
{
    if (!m_pPainter || nRow != 0)
        return;
    const int g = gridWidth();
    const int top = rowTop();
    // Times are in seconds of the day. The 64-bit product cannot overflow as 86400 * g would in an
    // int on a very wide grid. A cell's right edge is computed like the next one's left edge, so
    // neighbours meet without a gap.
    const int x0 = m_nLeftMargin + int(qint64(nStart) * g / 86400);
    const int x1 = m_nLeftMargin + int(qint64(nEnd) * g / 86400);
    m_pPainter->fillRect(x0, top + 1, x1 - x0, m_nRowHeight - 1, CStyleManager::color(RecordRegular));
}

void CAlarmPeriodWeekDayWidget::paintTempRect()
{
    // An x of -1 means that the mouse has not moved since the press.
    if (!m_pPainter || m_ptCurrent.x() == -1)
        return;
    const QColor overlay(110, 110, 110, 100);
    if (m_ptPress.x() == m_ptCurrent.x() || m_ptPress.y() == m_ptCurrent.y()) {
        m_pPainter->setPen(overlay);
        m_pPainter->drawLine(m_ptPress, m_ptCurrent);
    } else {
        // normalized() swaps the corners of a drag to the left or upwards, which would otherwise
        // give a negative size.
        m_pPainter->fillRect(QRect(m_ptPress, m_ptCurrent).normalized(), overlay);
    }
}

void CAlarmPeriodWeekDayWidget::paintTimeLine()
{
    if (!m_pPainter)
        return;
    const int g = gridWidth();
    const int top = rowTop();
    m_pPainter->setPen(QColor(240, 240, 240));
    m_pPainter->drawLine(m_nLeftMargin, top, m_nLeftMargin + g, top);
    m_pPainter->drawLine(m_nLeftMargin, top + m_nRowHeight, m_nLeftMargin + g, top + m_nRowHeight);
    // 48 cells need 49 lines, the last on the right edge.
    for (int j = 0; j <= CellCount; ++j) {
        const int x = m_nLeftMargin + j * g / CellCount;
        m_pPainter->drawLine(x, top, x, top + m_nRowHeight);
    }
}
