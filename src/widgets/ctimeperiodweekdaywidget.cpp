/*
 * Keeps a day's schedule as half-hour cells and converts between them and time sections.
 * SetPlanTime() marks m_bCells from a loaded day, a mouse drag changes them, and SaveCfg() gathers
 * runs of marked cells into sections. A drag is first applied to m_bTemp and reaches m_bCells just
 * when SaveCfg() accepts the result. GetPlanTime() hands back the loaded day if cells and row bits
 * are as they were at load; otherwise it writes the sections from SaveCfg() and restores exact
 * times where a loaded section shows the same span. Painting reads the same cells and adds the
 * overlay of a running drag.
 */
#include "widgets/ctimeperiodweekdaywidget.h"

#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

const int kDayMinutes = 1440;
const int kDaySeconds = 86400;

// The half-hour span [start, end) in minutes that the cells show for a section, or false when the
// section marks no cell.
bool cellSpan(int nStart, int nEnd, int& nSpanStart, int& nSpanEnd)
{
    if (nEnd <= nStart)
        return false;
    // Both ends round down to a half hour: 8:10 to 9:50 is minutes 490 to 590, which gives c0 =
    // 16, c1 = 19 and the span 480 to 570. A section within one half hour, such as 490 to 500,
    // ends with c1 equal to c0 and marks nothing.
    const int c0 = std::max(0, nStart / 30);
    const int c1 = std::min(int(CTimePeriodWeekDayWidget::CellCount), nEnd / 30);
    if (c1 <= c0)
        return false;
    nSpanStart = c0 * 30;
    nSpanEnd = c1 * 30;
    return true;
}

// Minutes of the day of an end given in hours and minutes; 23:59 is the end of the day.
int endMinute(int nHour, int nMinute)
{
    const int nEnd = nHour * 60 + nMinute;
    // Without this step 1439 / 30 would give 47 as the exclusive end, and the day's last cell
    // would stay unmarked.
    return nEnd == kDayMinutes - 1 ? kDayMinutes : nEnd;
}

} // namespace

CTimePeriodWeekDayWidget::CTimePeriodWeekDayWidget(int nWeekDay, QWidget* parent)
    : QWidget(parent)
    , m_nWeekDay(nWeekDay)
    , m_nRowColor{RecordRegular, RecordMotion, RecordIOAlarm}
{
    clearCells();
    // These arrays have no initialisers in the class. The zeroed day is not taken for a loaded
    // one, because m_loadedKind is still LoadedNone.
    std::memcpy(m_bTemp, m_bCells, sizeof(m_bTemp));
    std::memcpy(m_bLoadedCells, m_bCells, sizeof(m_bLoadedCells));
    std::memset(m_loadedSection, 0, sizeof(m_loadedSection));
    std::memset(m_loadedMask, 0, sizeof(m_loadedMask));
    std::memset(&m_loadedPlan, 0, sizeof(m_loadedPlan));
}

void CTimePeriodWeekDayWidget::SetTimeConfig(int nShowCount, int nMaxSection, int* pBits)
{
    // The row count bounds loops over m_bCells and the section limit bounds the entries SaveCfg()
    // fills, so neither may exceed its array.
    m_nShowCount = std::clamp(nShowCount, 1, int(RowCount));
    m_nMaxSection = std::clamp(nMaxSection, 1, int(SectionCount));
    // pBits must point to three values even if fewer rows are shown, as the loop reads RowCount of
    // them. Null keeps the present bits.
    if (pBits) {
        // A mask word has 32 bits; anything else keeps the row's bit.
        for (int r = 0; r < RowCount; ++r) {
            if (pBits[r] >= 0 && pBits[r] < 32)
                m_nRowBit[r] = pBits[r];
        }
    }
    update();
}

void CTimePeriodWeekDayWidget::SetVGop(int nVGop)
{
    m_nVGop = std::max(0, nVGop);
    update();
}

// Stored for recordMode() and typeMask(); the cells and the written sections do not depend on
// these values.
void CTimePeriodWeekDayWidget::SetRecordModeAndTypeMask(int nRecordMode, int nTypeMask)
{
    m_nRecordMode = nRecordMode;
    m_nTypeMask = nTypeMask;
}

bool CTimePeriodWeekDayWidget::isCellMarked(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= RowCount || nCol < 0 || nCol >= CellCount)
        return false;
    return m_bCells[nRow][nCol];
}

void CTimePeriodWeekDayWidget::clearCells()
{
    std::memset(m_bCells, 0, sizeof(m_bCells));
}

// Hidden rows count as known too. The default bits 0, 2 and 1 give 7, and GetPlanTime() uses the
// complement to find type bits that belong to no row.
unsigned int CTimePeriodWeekDayWidget::knownBits() const
{
    unsigned int bits = 0;
    for (int r = 0; r < RowCount; ++r)
        bits |= 1u << m_nRowBit[r];
    return bits;
}

// Adds marks without removing others, so overlapping sections unite and the caller has to clear
// the cells first. With row bits 0, 2 and 1, a mask of 5 marks rows 0 and 1. Rows beyond
// m_nShowCount are marked as well: they are not painted, but SaveCfg() still writes them.
void CTimePeriodWeekDayWidget::markSpan(int nStartMinute, int nEndMinute, unsigned int nMask)
{
    int s = 0;
    int e = 0;
    if (!cellSpan(nStartMinute, nEndMinute, s, e))
        return;
    for (int r = 0; r < RowCount; ++r) {
        if (!(nMask & (1u << m_nRowBit[r])))
            continue;
        for (int c = s / 30; c < e / 30; ++c)
            m_bCells[r][c] = true;
    }
}

// Has to run after the cells are marked, since this copy is what later edits are compared with.
// The row bits belong to it because SetTimeConfig() can give the same cells another meaning.
void CTimePeriodWeekDayWidget::rememberLoad(LoadedKind kind)
{
    m_loadedKind = kind;
    std::memcpy(m_bLoadedCells, m_bCells, sizeof(m_bLoadedCells));
    std::copy(std::begin(m_nRowBit), std::end(m_nRowBit), std::begin(m_nLoadedRowBit));
}

// Compares the cells themselves, so marking a cell and clearing it again counts as no edit. The
// kind must match because a day loaded in one form leaves nothing to hand back in the other.
bool CTimePeriodWeekDayWidget::unchangedSinceLoad(LoadedKind kind) const
{
    return m_loadedKind == kind && std::memcmp(m_bLoadedCells, m_bCells, sizeof(m_bCells)) == 0
        && std::equal(std::begin(m_nRowBit), std::end(m_nRowBit), std::begin(m_nLoadedRowBit));
}

// pSection must hold six sections and pMask, if given, six masks. Without masks the sections get
// mask 0 and mark no cell; a null pSection empties the day.
int CTimePeriodWeekDayWidget::SetPlanTime(tagTavu_TimeSection* pSection, unsigned int* pMask)
{
    clearCells();
    if (pSection) {
        for (int i = 0; i < SectionCount; ++i) {
            const tagTavu_TimeSection& sec = pSection[i];
            // A disabled section does not record; showing it would switch it on when saved.
            if (!sec.bEnable)
                continue;
            markSpan(sec.nStartHour * 60 + sec.nStartMinute, endMinute(sec.nEndHour, sec.nEndMinute),
                     pMask ? pMask[i] : 0u);
        }
        // The disabled sections are kept too, although they mark no cell, so that an untouched day
        // goes back complete.
        std::memcpy(m_loadedSection, pSection, sizeof(m_loadedSection));
        if (pMask)
            std::memcpy(m_loadedMask, pMask, sizeof(m_loadedMask));
        else
            std::memset(m_loadedMask, 0, sizeof(m_loadedMask));
        rememberLoad(LoadedSections);
    } else {
        rememberLoad(LoadedNone);
    }
    // No repaint asked: a shown bar repaints continuously.
    return 1;
}

int CTimePeriodWeekDayWidget::SetPlanTime(tagTavu_RecordPlanTimeInfo* pInfo)
{
    clearCells();
    if (pInfo) {
        // The whole array is read, whatever nCount says. An unused entry of zeros has no length,
        // so cellSpan() rejects it.
        for (const auto& sec : pInfo->stSection) {
            // Whole minutes are enough for the cells: an end of 86399 seconds becomes minute 1439
            // and then 1440, the end of the day.
            int nEnd = sec.nEndTime / 60;
            if (nEnd == kDayMinutes - 1)
                nEnd = kDayMinutes;
            markSpan(sec.nBeginTime / 60, nEnd, unsigned(sec.nTypeMask));
        }
        m_loadedPlan = *pInfo;
        rememberLoad(LoadedPlan);
    } else {
        rememberLoad(LoadedNone);
    }
    // No repaint asked: a shown bar repaints continuously.
    return 1;
}

// Each run of marked cells in a row becomes a section, or adds its type bit to a section with the
// same start and end. Cells 16 to 19 marked in rows 0 and 1 give one section from 480 to 600 with
// mask 5 under the default bits; runs that merely overlap stay separate. Times in info are minutes
// here, so the plan form of GetPlanTime() still has to convert them to seconds. After -1, info is
// partly filled and must be discarded.
int CTimePeriodWeekDayWidget::SaveCfg(tagTavu_RecordPlanTimeInfo& info, bool bTemp)
{
    std::memset(&info, 0, sizeof(info));
    const bool(*cells)[CellCount] = bTemp ? m_bTemp : m_bCells;
    int n = 0;
    for (int r = 0; r < RowCount; ++r) {
        const unsigned int bit = 1u << m_nRowBit[r];
        int c = 0;
        while (c < CellCount) {
            if (!cells[r][c]) {
                ++c;
                continue;
            }
            const int first = c;
            // Leaves c on the first unmarked cell or at CellCount, which makes the end exclusive.
            while (c < CellCount && cells[r][c])
                ++c;
            const int nStart = 30 * first;
            const int nEnd = c >= CellCount ? kDayMinutes : 30 * c;
            bool merged = false;
            for (int i = 0; i < n; ++i) {
                if (info.stSection[i].nBeginTime == nStart && info.stSection[i].nEndTime == nEnd) {
                    info.stSection[i].nTypeMask = int(unsigned(info.stSection[i].nTypeMask) | bit);
                    merged = true;
                    break;
                }
            }
            if (merged)
                continue;
            // Tested after the merge, so a run that shares an existing span still fits when the
            // limit is already reached.
            if (n >= m_nMaxSection)
                return -1;
            info.stSection[n].nTypeMask = int(bit);
            info.stSection[n].nBeginTime = nStart;
            info.stSection[n].nEndTime = nEnd;
            info.nCount = ++n;
        }
    }
    return n;
}

int CTimePeriodWeekDayWidget::GetPlanTime(tagTavu_TimeSection* pSection, unsigned int* pMask)
{
    if (!pSection)
        return -1;
    if (unchangedSinceLoad(LoadedSections)) {
        std::memcpy(pSection, m_loadedSection, sizeof(m_loadedSection));
        if (pMask)
            std::memcpy(pMask, m_loadedMask, sizeof(m_loadedMask));
        // Disabled sections were copied as well, so the result counts the enabled ones instead of
        // the entries written.
        return int(std::count_if(m_loadedSection, m_loadedSection + SectionCount,
                                 [](const tagTavu_TimeSection& s) { return s.bEnable != 0; }));
    }

    tagTavu_RecordPlanTimeInfo info;
    // The sections are built before pSection is touched; a refusal can therefore return with the
    // caller's day as it was.
    const int n = SaveCfg(info, false);
    if (n < 0)
        return -1;

    const unsigned int known = knownBits();
    // All six entries are written. Those from n on stay zero and thus disabled, which removes
    // sections the caller still had there.
    for (int i = 0; i < SectionCount; ++i) {
        tagTavu_TimeSection out;
        std::memset(&out, 0, sizeof(out));
        unsigned int mask = 0;
        if (i < n) {
            const int nStart = info.stSection[i].nBeginTime;
            const int nEnd = info.stSection[i].nEndTime;
            mask = unsigned(info.stSection[i].nTypeMask);
            out.bEnable = 1;
            out.nStartHour = nStart / 60;
            out.nStartMinute = nStart % 60;
            out.nEndHour = nEnd / 60;
            out.nEndMinute = nEnd % 60;
            // A loaded section whose cells were left as they were keeps its exact times and the
            // type bits that no row shows.
            if (m_loadedKind == LoadedSections) {
                // The match is on the span the cells show, not on raw times. A loaded 8:10 to 9:50
                // shows 480 to 570, so an unchanged run over cells 16 to 18 finds it and keeps
                // 8:10 to 9:50. Extended by cell 19 the run ends at 600, matches nothing and is
                // written as 8:00 to 10:00.
                for (int j = 0; j < SectionCount; ++j) {
                    const tagTavu_TimeSection& old = m_loadedSection[j];
                    int s = 0;
                    int e = 0;
                    if (!old.bEnable || !(m_loadedMask[j] & mask)
                        || !cellSpan(old.nStartHour * 60 + old.nStartMinute, endMinute(old.nEndHour, old.nEndMinute), s, e)
                        || s != nStart || e != nEnd)
                        continue;
                    out = old;
                    // Known bits must not be taken over, or a type the operator cleared would
                    // return. With known = 7, a loaded mask of 9 and a drawn mask of 1, just bit 8
                    // is added, giving 9.
                    mask |= m_loadedMask[j] & ~known;
                    break;
                }
            }
        }
        pSection[i] = out;
        if (pMask)
            pMask[i] = mask;
    }
    return n;
}

int CTimePeriodWeekDayWidget::GetPlanTime(tagTavu_RecordPlanTimeInfo* pInfo)
{
    if (!pInfo)
        return -1;
    if (unchangedSinceLoad(LoadedPlan)) {
        *pInfo = m_loadedPlan;
        // nCount came from the caller of SetPlanTime(), so the result is limited to 0 to 6, while
        // pInfo receives the loaded value itself.
        return std::clamp(m_loadedPlan.nCount, 0, int(SectionCount));
    }

    tagTavu_RecordPlanTimeInfo info;
    const int n = SaveCfg(info, false);
    if (n < 0)
        return -1;

    tagTavu_RecordPlanTimeInfo out;
    std::memset(&out, 0, sizeof(out));
    const unsigned int known = knownBits();
    for (int i = 0; i < n; ++i) {
        const int nStart = info.stSection[i].nBeginTime;
        const int nEnd = info.stSection[i].nEndTime;
        unsigned int mask = unsigned(info.stSection[i].nTypeMask);
        int nBegin = nStart * 60;
        // The day ends at its last second, 86399; other ends fall on the half hour, as 600 minutes
        // on second 36000.
        int nEndSecond = nEnd == kDayMinutes ? kDaySeconds - 1 : nEnd * 60;
        if (m_loadedKind == LoadedPlan) {
            // The same search as for sections, with the loaded seconds cut to minutes for the
            // comparison. A loaded 29400 to 35400 shows the span 480 to 570 and goes back with
            // those seconds instead of 28800 to 34200.
            for (const auto& old : m_loadedPlan.stSection) {
                int nOldEnd = old.nEndTime / 60;
                if (nOldEnd == kDayMinutes - 1)
                    nOldEnd = kDayMinutes;
                int s = 0;
                int e = 0;
                if (!(unsigned(old.nTypeMask) & mask) || !cellSpan(old.nBeginTime / 60, nOldEnd, s, e) || s != nStart
                    || e != nEnd)
                    continue;
                nBegin = old.nBeginTime;
                nEndSecond = old.nEndTime;
                mask |= unsigned(old.nTypeMask) & ~known;
                break;
            }
        }
        out.stSection[i].nTypeMask = int(mask);
        out.stSection[i].nBeginTime = nBegin;
        out.stSection[i].nEndTime = nEndSecond;
    }
    out.nCount = std::min(n, int(SectionCount));
    *pInfo = out;
    return n;
}

// Spare height is split above and below the rows. At height 56 with a gap of 14, three rows start
// at 14 and a single row at 28. Painting and mouse handling share this value, which keeps clicks
// on the cells the operator sees.
int CTimePeriodWeekDayWidget::gridTop() const
{
    const int spare = std::max(0, height() - m_nVGop - m_nShowCount * m_nRowHeight);
    return m_nVGop + spare / 2;
}

int CTimePeriodWeekDayWidget::gridWidth() const
{
    return width() - m_nLeftMargin - m_nRightMargin;
}

// The row is not limited to the grid: a point below it gives m_nShowCount or more. Division
// truncates towards zero, so up to 13 pixels above the grid still count as row 0.
int CTimePeriodWeekDayWidget::GetRow(QPoint& pt)
{
    return (pt.y() - gridTop()) / m_nRowHeight;
}

int CTimePeriodWeekDayWidget::GetCol(QPoint& pt)
{
    const int g = gridWidth();
    // A widget no wider than its margins has no grid; this keeps the division below from dividing
    // by zero.
    if (g <= 0)
        return 0;
    // At width 492 the grid is 480 wide, so x = 126 gives 120 * 48 / 480 = column 12. Left of the
    // margin the result can be negative, which is why the mouse handlers clamp it.
    const int col = (pt.x() - m_nLeftMargin) * m_nColCount / g;
    return col >= m_nColCount ? m_nColCount - 1 : col;
}

void CTimePeriodWeekDayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QPoint pt = event->pos();
    const int top = gridTop();
    if (!(pt.x() > m_nLeftMargin && pt.x() < width() - m_nRightMargin && pt.y() > top
          && pt.y() < top + m_nShowCount * m_nRowHeight))
        return;
    m_ptPress = pt;
    // An x of -1 means that no drag point exists yet, so paintTempRect() draws nothing until the
    // first move.
    m_ptCurrent = QPoint(-1, 0);
    m_nPressRow = std::clamp(GetRow(pt), 0, m_nShowCount - 1);
    m_nPressCol = std::clamp(GetCol(pt), 0, m_nColCount - 1);
    // The pressed cell decides for the whole drag: starting on a marked cell clears the rectangle,
    // starting on an unmarked one fills it.
    m_bFill = !m_bCells[m_nPressRow][m_nPressCol];
    m_bPressing = true;
    update();
}

void CTimePeriodWeekDayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressing)
        return;
    QPoint pt = event->pos();
    // std::clamp needs an upper bound not below the lower one; the inner std::max ensures that
    // when the widget is narrower than its margins.
    pt.setX(std::clamp(pt.x(), m_nLeftMargin, std::max(m_nLeftMargin, width() - m_nRightMargin)));
    m_ptCurrent = pt;
    update();
}

void CTimePeriodWeekDayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bPressing)
        return;
    QPoint pt = event->pos();
    pt.setX(std::clamp(pt.x(), m_nLeftMargin, std::max(m_nLeftMargin, width() - m_nRightMargin)));
    // The row stays unclamped, so a drag released above or below the grid covers the rows up to
    // that edge, and the loop skips the rest.
    const int nRow = GetRow(pt);
    const int nCol = std::clamp(GetCol(pt), 0, m_nColCount - 1);

    std::memcpy(m_bTemp, m_bCells, sizeof(m_bTemp));
    for (int r = std::min(m_nPressRow, nRow); r <= std::max(m_nPressRow, nRow); ++r) {
        if (r < 0 || r >= m_nShowCount)
            continue;
        for (int c = std::min(m_nPressCol, nCol); c <= std::max(m_nPressCol, nCol); ++c)
            m_bTemp[r][c] = m_bFill;
    }

    // The sections are thrown away; just the result matters, as it tells whether the edited day
    // fits the section limit.
    tagTavu_RecordPlanTimeInfo check;
    if (SaveCfg(check, true) >= 0)
        std::memcpy(m_bCells, m_bTemp, sizeof(m_bCells));
    else
        FancyMessageBox::showMessage(tr("Section Limit"));

    m_bPressing = false;
    m_ptCurrent = QPoint(-1, 0);
    // Sent after a refused drag too, so a receiver cannot take it as proof that the cells changed.
    emit mouseReleaseWeekDayWidget(m_nWeekDay);
    update();
}

// m_pPainter points to a local painter and is valid during this call alone. The paint helpers
// return at once when it is null, so calling them at another time draws nothing.
void CTimePeriodWeekDayWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_pPainter = &painter;
    updateWidget();
    m_pPainter = nullptr;
    QWidget::paintEvent(event);
}

int CTimePeriodWeekDayWidget::updateWidget()
{
    if (!m_pPainter)
        return 1;
    // Later steps cover earlier ones: cells over the background, the drag overlay over the cells,
    // and the grid lines last so that they stay visible.
    paintPeriodTimeBackgroud();
    for (int r = 0; r < m_nShowCount; ++r) {
        for (int c = 0; c < m_nColCount; ++c) {
            // A cell is 1800 seconds long, so column 16 is painted from 28800 to 30600.
            if (m_bCells[r][c])
                paintPeriodTimeByType(r, 1800 * c, 1800 * c + 1800);
        }
    }
    if (m_bPressing)
        paintTempRect();
    paintTimeLine();
    // The next paint is asked at once: a shown bar is redrawn continuously.
    update();
    return 1;
}

void CTimePeriodWeekDayWidget::paintPeriodTimeBackgroud()
{
    if (!m_pPainter)
        return;
    const int top = gridTop();
    for (int r = 0; r < m_nShowCount; ++r)
        m_pPainter->fillRect(m_nLeftMargin, top + r * m_nRowHeight, gridWidth(), m_nRowHeight, QColor(155, 155, 155));
}

void CTimePeriodWeekDayWidget::paintPeriodTimeByType(int nRow, int nStart, int nEnd)
{
    if (!m_pPainter || nRow < 0 || nRow >= RowCount)
        return;
    const int g = gridWidth();
    const int top = gridTop();
    // A cell's end and the next cell's start come from the same formula, so neighbours meet
    // without gap or overlap. The product is 64 bits wide because seconds times pixels can exceed
    // an int on a very wide widget.
    const int x0 = m_nLeftMargin + int(qint64(nStart) * g / kDaySeconds);
    const int x1 = m_nLeftMargin + int(qint64(nEnd) * g / kDaySeconds);
    const int y0 = top + nRow * m_nRowHeight + 1;
    const int y1 = top + (nRow + 1) * m_nRowHeight;
    m_pPainter->fillRect(x0, y0, x1 - x0, y1 - y0, CStyleManager::color(m_nRowColor[nRow]));
}

void CTimePeriodWeekDayWidget::paintTempRect()
{
    if (!m_pPainter || m_ptCurrent.x() == -1)
        return;
    const QColor overlay(110, 110, 110, 100);
    // A drag with no width or no height has no area to fill, so a line shows it instead.
    if (m_ptPress.x() == m_ptCurrent.x() || m_ptPress.y() == m_ptCurrent.y()) {
        m_pPainter->setPen(overlay);
        m_pPainter->drawLine(m_ptPress, m_ptCurrent);
    } else {
        // normalized() is needed for drags to the left or upwards, whose corners come in reverse
        // order.
        m_pPainter->fillRect(QRect(m_ptPress, m_ptCurrent).normalized(), overlay);
    }
}

void CTimePeriodWeekDayWidget::paintTimeLine()
{
    if (!m_pPainter)
        return;
    const int g = gridWidth();
    const int top = gridTop();
    m_pPainter->setPen(QColor(240, 240, 240));
    // The loops include the upper bound to draw the closing lines: four for three rows, 49 for 48
    // columns.
    for (int i = 0; i <= m_nShowCount; ++i)
        m_pPainter->drawLine(m_nLeftMargin, top + i * m_nRowHeight, m_nLeftMargin + g, top + i * m_nRowHeight);
    for (int j = 0; j <= m_nColCount; ++j) {
        const int x = m_nLeftMargin + j * g / m_nColCount;
        m_pPainter->drawLine(x, top, x, top + m_nShowCount * m_nRowHeight);
    }
}
