#include "playback/ctimeaxle.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {
const double kFullRange = 86400;
const double kSmallestRange = 5400;
const int kFarPixel = 1 << 24;
} // namespace

CTimeAxle::CTimeAxle(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TimeAxle"));
    setMouseTracking(true);
    m_dMargin = fontMetrics().horizontalAdvance(QStringLiteral("00:00")) / 2;
    m_centreTime = QDateTime(QDate::currentDate(), QTime(12, 0, 0));
    m_baseTime = m_centreTime;
    setAxisWidth(width() - 2 * m_dMargin);
    updateData(false);
}

void CTimeAxle::setAxisWidth(double dWidth)
{
    m_dAxisWidth = dWidth;
}

void CTimeAxle::updateData(bool bRepaint)
{
    m_dCentreX = std::floor(m_dAxisWidth / 2 + 0.5);
    m_nTickSpacing = int(m_dAxisWidth / 12 + 0.5);
    // A ruler narrower than one pixel still maps times: it counts as one pixel wide.
    m_dSecondsPerPixel = m_dRange / qMax(1.0, m_dAxisWidth);
    if (bRepaint)
        update();
}

int CTimeAxle::timeToPixel(QDateTime t) const
{
    if (!t.isValid())
        t.setDate(m_centreTime.date());
    const double seconds = double(m_centreTime.secsTo(t));
    // A time years away from the ruler lies far outside any widget: held to a range that every
    // painter coordinate can take.
    const double pixel = seconds / m_dSecondsPerPixel + m_dCentreX + m_dMargin - 3;
    return int(qBound(-double(kFarPixel), pixel, double(kFarPixel)));
}

void CTimeAxle::getCheckTime(double x, double& correction) const
{
    if (x == 0 || m_nTickSpacing == 0) {
        correction = 0;
        return;
    }
    const double n = std::floor(x / m_nTickSpacing);
    correction = m_dTick * n - m_dSecondsPerPixel * n * m_nTickSpacing;
}

QDateTime CTimeAxle::pixelToTime(int p) const
{
    const double x = double(p) - m_dCentreX - m_nDragOffset - m_dMargin + 1;
    double correction = 0;
    getCheckTime(x, correction);
    return m_baseTime.addSecs(qint64(x * m_dSecondsPerPixel + correction));
}

void CTimeAxle::updateAxle(double dx)
{
    m_nDragOffset = int(m_nDragOffset + dx);
    getCheckTime(m_nDragOffset, m_dTickCorrection);
    m_centreTime = m_baseTime.addSecs(qint64(-m_dSecondsPerPixel * m_nDragOffset - m_dTickCorrection));
    update();
}

void CTimeAxle::setDate(QDate d)
{
    m_baseTime.setDate(d);
    m_centreTime.setDate(d);
    update();
}

void CTimeAxle::doubleRange()
{
    if (m_dRange == kFullRange)
        return;
    m_dRange *= 2;
    m_dTick *= 2;
    updateData(true);
    m_nDragOffset /= 2;
    update();
}

void CTimeAxle::halfRange()
{
    if (m_dRange == kSmallestRange)
        return;
    m_dRange /= 2;
    m_dTick /= 2;
    updateData(true);
    m_nDragOffset *= 2;
    update();
}

void CTimeAxle::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // Too narrow for one pixel per label: the label loops would not advance, so nothing is drawn.
    if (m_dAxisWidth < 1 || m_nTickSpacing < 1)
        return;
    const double s = CMainIni::GetGuiScale();
    const int w = width();
    QPainter painter(this);
    painter.translate(0, 15 * s);
    painter.setPen(CStyleManager::color(TitleTextColor));
    painter.drawText(int(m_dCentreX - 40 * s), 0, m_baseTime.toString(QStringLiteral("yyyy-MM-dd")));
    painter.translate(0, 15 * s);

    const int markTop = int(6 * s);
    const int markBottom = int(10 * s);
    const int tickSeconds = int(m_dTick);
    auto drawLabel = [&](const QTime& time, qint64 labelX) {
        painter.drawText(int(labelX), 0, time.toString(QStringLiteral("hh:mm")));
        const int tickX = int(labelX + m_dMargin - 1);
        painter.drawLine(tickX, markTop, tickX, markBottom);
        return tickX;
    };

    // Labels to the right of the centre label, one beyond the right edge.
    QTime labelTime = m_baseTime.time();
    qint64 labelX = qint64(m_dCentreX + m_nDragOffset);
    qint64 tickX = 0;
    if (labelX + m_dMargin < -m_nTickSpacing) {
        // Dragged far to the left: skip the labels left of the widget.
        const qint64 skip = (-m_nTickSpacing - labelX - qint64(m_dMargin)) / m_nTickSpacing;
        labelX += skip * m_nTickSpacing;
        labelTime = labelTime.addSecs(int((skip * tickSeconds) % 86400));
    }
    while (tickX < w) {
        tickX = drawLabel(labelTime, labelX);
        labelTime = labelTime.addSecs(tickSeconds);
        labelX += m_nTickSpacing;
    }

    // Labels to the left, from the centre label again, one beyond the left edge.
    labelTime = m_baseTime.time();
    labelX = qint64(m_dCentreX + m_nDragOffset);
    if (labelX > qint64(w) + m_nTickSpacing) {
        // Dragged far to the right: skip the labels right of the widget.
        const qint64 skip = (labelX - w - m_nTickSpacing) / m_nTickSpacing;
        labelX -= skip * m_nTickSpacing;
        labelTime = labelTime.addSecs(-int((skip * tickSeconds) % 86400));
        tickX = qMin<qint64>(tickX, labelX);
    }
    while (tickX >= 0) {
        tickX = drawLabel(labelTime, labelX);
        labelTime = labelTime.addSecs(-tickSeconds);
        labelX -= m_nTickSpacing;
    }
}

void CTimeAxle::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    setAxisWidth(event->size().width() - 2 * m_dMargin);
    updateData(false);
}

void CTimeAxle::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
}

void CTimeAxle::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}

void CTimeAxle::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
}

void CTimeAxle::wheelEvent(QWheelEvent* event)
{
    QFrame::wheelEvent(event);
}
