/*
 * Draws one weekday as three type rows over a 24-hour axis. iniDlg stores a copy of the week and
 * schedules a repaint; each paint then lays down the empty hour cells, the section fills and last
 * the grid lines. hourX and timeX share one scale, so fills and hour lines meet at the same
 * pixels.
 */
#include "recordplan/crecordplantimweekdaywidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QPainter>

#include <cstring>

// The clamp keeps nWeekDay a valid index into stDayInfo, whatever the caller passes.
CRecordPlanTimWeekDayWidget::CRecordPlanTimWeekDayWidget(int nWeekDay_, QWidget* parent)
    : QWidget(parent), nWeekDay(qBound(0, nWeekDay_, 6)), nRowHeight(scaled(14))
{
    setObjectName(QStringLiteral("CRecordPlanTimWeekDayWidget"));
    setWindowTitle(QStringLiteral("CRecordPlanTimWeekDayWidget"));
    resize(400, 300);
    // A paint before iniDlg then finds no type bits and shows an empty grid.
    memset(&stPlanTime, 0, sizeof(stPlanTime));
}

int CRecordPlanTimWeekDayWidget::iniDlg(tagTavu_RecordPlanTime* pPlanTime)
{
    // A null pointer keeps the week shown so far.
    if (pPlanTime)
        stPlanTime = *pPlanTime;
    // Repaint because the week changed; painting itself never asks for another paint.
    update();
    return 1;
}

int CRecordPlanTimWeekDayWidget::hourX(int nHour) const
{
    // Multiplying before dividing keeps rounding from adding up: at width 400, hour 1 is x 22 and
    // hour 24 is x 394.
    return nSideMargin + nHour * (width() - 2 * nSideMargin) / 24;
}

int CRecordPlanTimWeekDayWidget::timeX(int nSeconds) const
{
    // In 64 bits, because seconds times pixels could pass the int range on a very wide widget.
    return nSideMargin + int(qint64(nSeconds) * (width() - 2 * nSideMargin) / 86400);
}

int CRecordPlanTimWeekDayWidget::blockTop() const
{
    return (height() - 3 * nRowHeight) / 2;
}

void CRecordPlanTimWeekDayWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    updateWidget(painter);
    painter.end();
    QWidget::paintEvent(event);
}

void CRecordPlanTimWeekDayWidget::updateWidget(QPainter& painter)
{
    paintPeriodTimeBackgroud(painter, 0, 24);
    const tagTavu_RecordPlanTimeInfo& day = stPlanTime.stDayInfo[nWeekDay];
    // Row order from the top: a mask of 5 fills rows 0 and 2.
    static const int kBits[3] = {4, 2, 1};
    for (const auto& section : day.stSection) {
        for (int row = 0; row < 3; ++row) {
            if (section.nTypeMask & kBits[row])
                paintPeriodTimeByType(painter, row, section.nBeginTime, section.nEndTime);
        }
    }
    paintTimeLine(painter);
}

void CRecordPlanTimWeekDayWidget::paintPeriodTimeBackgroud(QPainter& painter, int nFirstHour, int nEndHour)
{
    const QColor back = CStyleManager::color(RecordPanWeekDaytTimeBack);
    const int y0 = blockTop();
    for (int row = 0; row < 3; ++row) {
        for (int j = qMax(0, nFirstHour); j < qMin(24, nEndHour); ++j) {
            painter.fillRect(hourX(j) + 1, y0 + row * nRowHeight + 1, hourX(j + 1) - hourX(j) - 1, nRowHeight - 1,
                             back);
        }
    }
}

void CRecordPlanTimWeekDayWidget::paintPeriodTimeByType(QPainter& painter, int nRow, int nBeginSec, int nEndSec)
{
    static const int kColours[3] = {RecordRegular, RecordMotion, RecordIOAlarm};
    if (nRow < 0 || nRow > 2)
        return;
    // An end of 86400 becomes 86399, which keeps the fill just left of the closing line.
    const int nBegin = qBound(0, nBeginSec, 86399);
    const int nEnd = qBound(0, nEndSec, 86399);
    // A reversed section is no span the device records; begin = end is its one-pixel column.
    if (nEnd < nBegin)
        return;
    const int y = blockTop() + nRow * nRowHeight + 1;
    // QRect built from two points includes both corners, hence the 2 taken off the height.
    painter.fillRect(QRect(QPoint(timeX(nBegin), y), QPoint(timeX(nEnd), y + nRowHeight - 2)),
                     CStyleManager::color(kColours[nRow]));
}

void CRecordPlanTimWeekDayWidget::paintTimeLine(QPainter& painter)
{
    painter.setPen(QColor(240, 240, 240));
    const int y0 = qMax(0, height() - 3 * nRowHeight) / 2;
    const int w = width();
    const int L = nSideMargin;
    for (int k = 0; k <= 3; ++k)
        painter.drawLine(L, y0 + k * nRowHeight, L + (48 * w - 96 * L) / 48, y0 + k * nRowHeight);
    for (int j = 0; j <= 24; ++j)
        painter.drawLine(hourX(j), y0, hourX(j), y0 + 3 * nRowHeight);
}
