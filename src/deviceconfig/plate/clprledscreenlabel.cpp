/*
 * Paints two lines of text as a running LED sign. setData stores and measures the lines and gives
 * each one half of the label; a timer then moves the two rectangles through getNextRect, and
 * paintEvent draws the text where they stand. Set the label's size before setData, because the
 * halves are not recomputed on a resize.
 */
#include "deviceconfig/plate/clprledscreenlabel.h"

#include "core/cmainini.h"

#include <QPainter>
#include <QTimerEvent>

namespace {

// The width of a line in the 25-point screen font, estimated from the label's own font.
int scaledWidth(const QFontMetrics& metrics, const QString& line)
{
    int size = CMainIni::currentGUIFontSize();
    if (size <= 0)
        size = 10; // a font size of 0 in the settings means the default size
    return metrics.horizontalAdvance(line) * 25 / size;
}

} // namespace

CLprLedScreenLabel::CLprLedScreenLabel(QWidget* parent)
    : QLabel(parent)
{
}

CLprLedScreenLabel::~CLprLedScreenLabel()
{
    stopTimerEvent();
}

void CLprLedScreenLabel::setData(QString strFirst, QString strSecond)
{
    m_strFirst = strFirst;
    m_strSecond = strSecond;
    m_nFirstWidth = scaledWidth(fontMetrics(), m_strFirst);
    m_nSecondWidth = scaledWidth(fontMetrics(), m_strSecond);
    const int w = width();
    const int h = height();
    m_firstRect = QRect(0, 0, w, h / 2);
    m_secondRect = QRect(0, h / 2, w, h / 2);
}

void CLprLedScreenLabel::startTimerEvent()
{
    // A second start would overwrite the id of the running timer, which could then no longer be
    // killed.
    if (m_nTimerId == 0)
        m_nTimerId = startTimer(50, Qt::CoarseTimer);
}

void CLprLedScreenLabel::stopTimerEvent()
{
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

QRect CLprLedScreenLabel::getNextRect(QRect rect, int nWidth)
{
    // With a label 150 wide and a line of 200, x runs 0, −2 and on to −62; then −62 + 200 = 138 is
    // below 140 and x returns to 0. A line that fits keeps its rectangle.
    if (width() < nWidth) {
        if (rect.x() + nWidth < width() - 10)
            rect.moveLeft(0);
        else
            rect.moveLeft(rect.x() - 2);
        rect.setWidth(nWidth);
    }
    return rect;
}

void CLprLedScreenLabel::timerEvent(QTimerEvent* event)
{
    update();
    m_firstRect = getNextRect(m_firstRect, m_nFirstWidth);
    m_secondRect = getNextRect(m_secondRect, m_nSecondWidth);
    QLabel::timerEvent(event);
}

void CLprLedScreenLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), height(), QColor(0, 0, 0, 255));
    QFont font;
    font.setPointSize(25);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0, 255));
    if (!m_strFirst.isEmpty())
        painter.drawText(m_firstRect, Qt::AlignCenter, m_strFirst);
    if (!m_strSecond.isEmpty())
        painter.drawText(m_secondRect, Qt::AlignCenter, m_strSecond);
    // Ended by hand, because QLabel::paintEvent opens its own painter on this widget.
    painter.end();
    QLabel::paintEvent(event);
}
