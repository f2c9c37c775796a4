#pragma once

#include "TavuClient.h"

#include <QPoint>
#include <QWidget>

class QPainter;

// One day of a device alarm schedule: one row of 48 half-hour cells. The operator marks or clears a
// stretch of cells by pressing and dragging; the marked runs are written back as at most four
// enabled sections.
//
// A day the operator did not change is written back exactly as it was loaded, and sections whose
// half-hour span was left alone keep their exact times when another part of the day was edited.
class CAlarmPeriodWeekDayWidget : public QWidget
{
    Q_OBJECT

public:
    enum { CellCount = 48, SectionCount = 6, MaxSection = 4 };

    explicit CAlarmPeriodWeekDayWidget(int nWeekDay, QWidget* parent = nullptr);

    void SetVGop(int nVGop);
    // Loads six sections; disabled ones are not shown; an end of 23:59 (any seconds) is the end of
    // the day.
    int SetPlanTime(tagTavu_TimeSection* pSection);
    // Writes the day back into six sections. The result is the number of enabled sections, or -1
    // when the cells form more than four runs; the caller's day is then left untouched.
    int GetPlanTime(tagTavu_TimeSection* pSection);
    int SaveCfg(tagTavu_RecordPlanTimeInfo& info, bool bTemp);
    void SetRecordModeAndTypeMask(int nRecordMode, int nTypeMask);

    int GetRow(QPoint& pt);
    int GetCol(QPoint& pt);
    bool isCellMarked(int nCol) const;
    int rowHeight() const { return m_nRowHeight; }

    int updateWidget();
    void paintPeriodTimeBackgroud();
    void paintPeriodTimeByType(int nRow, int nStart, int nEnd);
    void paintTempRect();
    void paintTimeLine();

signals:
    void leftClickWeekDayWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int rowTop() const;
    int gridWidth() const;

    int m_nLeftMargin = 6;
    int m_nRightMargin = 6;
    int m_nVGop = 0;
    int m_nRowHeight;

    bool m_bCells[CellCount];
    bool m_bTemp[CellCount];

    bool m_bPressing = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent{-1, 0};
    int m_nPressCol = 0;
    bool m_bFill = true;

    int m_nRecordMode = 0;
    int m_nTypeMask = 0;

    bool m_bLoaded = false;
    bool m_bLoadedCells[CellCount];
    tagTavu_TimeSection m_loadedSection[SectionCount];

    QPainter* m_pPainter = nullptr;
};
