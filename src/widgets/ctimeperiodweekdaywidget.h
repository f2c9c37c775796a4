#pragma once

#include "TavuClient.h"

#include <QPoint>
#include <QWidget>

class QPainter;

// One day of a record, snapshot or record-plan schedule: a bar of 48 half-hour cells in up to three
// rows, one row per record type. Pressing and dragging marks or clears a rectangle of cells; an edit
// that would need more sections than the section limit is refused.
//
// A day that the operator did not change is written back exactly as it was loaded, and sections
// whose half-hour span and types were left alone keep their exact times when another part of the
// day was edited, so nothing the cells cannot show (seconds, partial half hours, unknown type bits)
// is lost behind the operator's back.
class CTimePeriodWeekDayWidget : public QWidget
{
    Q_OBJECT

public:
    enum { CellCount = 48, RowCount = 3, SectionCount = 6 };

    explicit CTimePeriodWeekDayWidget(int nWeekDay, QWidget* parent = nullptr);

    // Shown rows (1 to 3), section limit (1 to 6) and the type bits of rows 0, 1 and 2.
    void SetTimeConfig(int nShowCount, int nMaxSection, int* pBits);
    void SetVGop(int nVGop);

    // Loads a day of six sections and their six type masks. Disabled sections are not shown; an end
    // of 23:59 (any seconds) is the end of the day.
    int SetPlanTime(tagTavu_TimeSection* pSection, unsigned int* pMask);
    // Loads a record-plan day (begin and end in seconds of the day).
    int SetPlanTime(tagTavu_RecordPlanTimeInfo* pInfo);

    // Writes the day back. The result is the number of sections written, or -1 when the cells need
    // more sections than the limit; the caller's day is then left untouched.
    int GetPlanTime(tagTavu_TimeSection* pSection, unsigned int* pMask);
    int GetPlanTime(tagTavu_RecordPlanTimeInfo* pInfo);

    // Turns the cells (or, with bTemp, the scratch copy of a drag) into sections in minutes.
    int SaveCfg(tagTavu_RecordPlanTimeInfo& info, bool bTemp);

    void SetRecordModeAndTypeMask(int nRecordMode, int nTypeMask);
    int recordMode() const { return m_nRecordMode; }
    int typeMask() const { return m_nTypeMask; }

    int GetRow(QPoint& pt);
    int GetCol(QPoint& pt);

    bool isCellMarked(int nRow, int nCol) const;
    int showCount() const { return m_nShowCount; }
    int maxSection() const { return m_nMaxSection; }

    int updateWidget();
    void paintPeriodTimeBackgroud();
    void paintPeriodTimeByType(int nRow, int nStart, int nEnd);
    void paintTempRect();
    void paintTimeLine();

signals:
    void mouseReleaseWeekDayWidget(int nWeekDay);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum LoadedKind { LoadedNone, LoadedSections, LoadedPlan };

    int gridTop() const;
    int gridWidth() const;
    void clearCells();
    void markSpan(int nStartMinute, int nEndMinute, unsigned int nMask);
    void rememberLoad(LoadedKind kind);
    bool unchangedSinceLoad(LoadedKind kind) const;
    unsigned int knownBits() const;

    int m_nWeekDay;
    int m_nLeftMargin = 6;
    int m_nRightMargin = 6;
    int m_nVGop = 0;
    int m_nRowHeight = 14;
    int m_nShowCount = 3;
    int m_nColCount = CellCount;
    int m_nMaxSection = 4;
    int m_nRowBit[RowCount] = {0, 2, 1};
    int m_nRowColor[RowCount];

    bool m_bCells[RowCount][CellCount];
    bool m_bTemp[RowCount][CellCount];

    bool m_bPressing = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent{-1, 0};
    int m_nPressRow = 0;
    int m_nPressCol = 0;
    bool m_bFill = true;

    int m_nRecordMode = 0;
    int m_nTypeMask = 0;

    // The day as it was loaded, to write it back unchanged when the operator left it alone.
    LoadedKind m_loadedKind = LoadedNone;
    bool m_bLoadedCells[RowCount][CellCount];
    int m_nLoadedRowBit[RowCount] = {0, 2, 1};
    tagTavu_TimeSection m_loadedSection[SectionCount];
    unsigned int m_loadedMask[SectionCount];
    tagTavu_RecordPlanTimeInfo m_loadedPlan;

    QPainter* m_pPainter = nullptr;
};
