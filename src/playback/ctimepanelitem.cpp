/*
 * Stores the spans, highlights and play time of one row and paints them at the pixels that the
 * shared ruler gives for their times. Adding or clearing spans and highlights only changes the
 * lists, so the owner asks for the repaint, while setCurrentTime asks for it itself.
 */
#include "playback/ctimepanelitem.h"

#include "core/cmainini.h"
#include "playback/ctimeaxle.h"

#include <QPainter>

CTimePanelItem::CTimePanelItem(QWidget* parent)
    : QFrame(parent)
{
    setFixedHeight(int(26 * CMainIni::GetGuiScale()));
}

void CTimePanelItem::addTime(QDateTime begin, QDateTime end, QColor color)
{
    m_sections.append({qMakePair(begin, end), color});
}

void CTimePanelItem::addHighlight(QDateTime begin, QDateTime end)
{
    m_highlights.append({qMakePair(begin, end), QColor(255, 235, 156)});
}

void CTimePanelItem::setCurrentTime(QDateTime time)
{
    m_currentTime = time;
    update();
}

void CTimePanelItem::clearRect()
{
    m_currentTime = QDateTime();
    m_sections.clear();
    m_highlights.clear();
}

void CTimePanelItem::clearHighlight()
{
    m_highlights.clear();
}

void CTimePanelItem::fillSection(QPainter& painter, const TimeItemSection& section)
{
    QDateTime end = section.span.second;
    // A span that ends at midnight is drawn to the last second of its end date.
    if (end.time() == QTime(0, 0, 0))
        end.setTime(QTime(23, 59, 59));
    const int left = m_pAxle->timeToPixel(section.span.first);
    const int right = m_pAxle->timeToPixel(end);
    if (right < left)
        return;
    painter.fillRect(QRect(QPoint(left, 0), QPoint(right, height() - 2)), section.color);
}

void CTimePanelItem::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The pointer is null before setAxle and again once the ruler is destroyed; no time can be
    // placed then.
    if (!m_pAxle)
        return;
    QPainter painter(this);
    // Spans are half transparent and highlights are drawn after them, so a span still shows
    // through its highlight. The marker follows at full opacity, on top of both.
    painter.setOpacity(0.5);
    for (const TimeItemSection& section : qAsConst(m_sections))
        fillSection(painter, section);
    for (const TimeItemSection& section : qAsConst(m_highlights))
        fillSection(painter, section);

    painter.setOpacity(1);
    painter.setPen(m_markerColor);
    // This is the state after clearRect: the marker stands at 00:00:01. The value is stored but
    // stays invalid for want of a date, so it is set again at the next paint.
    if (!m_currentTime.isValid())
        m_currentTime.setTime(QTime(0, 0, 1)); // no date: the ruler places it on the date shown
    const int x = m_pAxle->timeToPixel(m_currentTime);
    painter.drawText(x, height() / 2, m_currentTime.time().toString(QStringLiteral("hh:mm:ss")));
    painter.drawLine(x, 0, x, height());
}

void CTimePanelItem::mousePressEvent(QMouseEvent* event)
{
    // Passed on, so that the list makes this row current.
    QFrame::mousePressEvent(event);
}
