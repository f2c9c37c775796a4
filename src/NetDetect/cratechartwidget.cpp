/*
 * Stores rate samples per series and paints them over a field three units high. insertSamples
 * takes one sample per series, raises the shared unit when a sample would not fit and asks for a
 * repaint. paintEvent then turns samples into points with samplePoint and joins them with
 * generateSmoothCurve. The geometry both use is set by resizeEvent, so nothing is painted before
 * the first resize. The unit and its growth step are divisors, so the values given to the
 * constructor must be above zero.
 */
#include "NetDetect/cratechartwidget.h"

#include "core/csaturated.h"

#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

CRateChartWidget::CRateChartWidget(QWidget* parent, int nSeries, int nNewUnit, int nClearedUnit, int nUnitStep,
                                   bool bKilo)
    : QWidget(parent)
    , m_nClearedUnit(nClearedUnit)
    , m_nUnitStep(nUnitStep)
    , m_bKilo(bKilo)
    , m_nUnitY(nNewUnit)
{
    for (int i = 0; i < nSeries; ++i)
        m_series.append(QList<long>());
}

void CRateChartWidget::clearData()
{
    for (QList<long>& series : m_series)
        series.clear();
    // No repaint is requested here, so the caller has to call update() itself, as
    // CStreamStatistics does.
    m_nUnitY = m_nClearedUnit;
}

void CRateChartWidget::insertSamples(const QList<long>& samples)
{
    // A list shorter than the number of series leaves the remaining series as they are; surplus
    // samples are ignored.
    for (int i = 0; i < m_series.size() && i < samples.size(); ++i) {
        QList<long>& series = m_series[i];
        if (series.size() >= kMaxSamples)
            series.removeFirst();
        series.append(samples.at(i));
        updateSingleUnitY(samples.at(i));
    }
    update();
}

long CRateChartWidget::drawnValue(long nSample) const
{
    // Fractions are cut off: 1536 bit/s is drawn as 1 Kbit/s.
    return m_bKilo ? static_cast<long>(nSample / 1024.0) : nSample;
}

void CRateChartWidget::updateSingleUnitY(long nSample)
{
    const qint64 k = CSaturated::fromDouble(m_bKilo ? nSample * 1.0 / 1024.0 : nSample * 1.0);
    // The new unit is a multiple of the step and larger than half the sample. With unit and step
    // 200, a sample of 1000 exceeds 600, so the unit becomes (500 / 200 + 1) * 200 = 600 and the
    // field reaches 1800.
    if (k > CSaturated::multiply(3, m_nUnitY))
        m_nUnitY = CSaturated::multiply((k / 2) / m_nUnitStep + 1, m_nUnitStep);
}

QPointF CRateChartWidget::samplePoint(int nIndex, long nSample) const
{
    const double value = static_cast<double>(drawnValue(nSample));
    const int x = m_nLeft + nIndex * m_nStep;
    // A sample far below the axis (a negative rate) lies far outside the field: it is drawn there,
    // at a distance the painter still handles.
    const double kFar = 1000000.0;
    const double y = m_nBottom - value * m_nBottom / double(m_nUnitY) / 3.0;
    return QPointF(x, double(CSaturated::fromDouble(qBound(-kFar, y, kFar))));
}

void CRateChartWidget::resizeEvent(QResizeEvent* event)
{
    m_nWidth = event->size().width();
    m_nHeight = event->size().height();
    m_nLeft = static_cast<int>(m_nWidth * 0.01);
    m_nBottom = static_cast<int>(m_nHeight * 0.99);
    m_nRight = static_cast<int>(m_nWidth * 0.99);
    m_nTop = static_cast<int>(m_nHeight * 0.01);
    // Whole pixels per sample: a width of 650 gives 643 / 100 = 6.
    m_nStep = static_cast<int>(m_nWidth * 0.99) / kMaxSamples;
    QWidget::resizeEvent(event);
}

void CRateChartWidget::paintEvent(QPaintEvent*)
{
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return;
    QPixmap pixmap(m_nWidth, m_nHeight);
    pixmap.fill(QColor(240, 240, 240));
    QPainter painter(&pixmap);
    const QPen axisPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QColor colours[2] = {QColor(255, 153, 0), QColor(Qt::green)};
    for (int s = 0; s < m_series.size(); ++s) {
        const QList<long>& series = m_series.at(s);
        // A series is drawn from its third sample on.
        if (series.size() <= 2)
            continue;
        QList<QPointF> points;
        for (int i = 0; i < series.size(); ++i)
            points.append(samplePoint(i, series.at(i)));
        painter.setPen(QPen(QBrush(colours[s % 2]), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(generateSmoothCurve(points, false, 0.5, 16));
    }
    // Axes and grid lines are painted after the curves and so stay visible on top of them.
    painter.setPen(axisPen);
    painter.drawLine(m_nLeft, m_nBottom, m_nRight, m_nBottom);
    painter.drawLine(m_nLeft, m_nBottom, m_nLeft, m_nTop);
    const int y1 = m_nBottom / 3;
    const int y2 = (2 * m_nBottom) / 3;
    painter.drawLine(m_nLeft, y1, m_nRight, y1);
    painter.drawText(QPoint(m_nLeft + 10, y1 + 20), gridLabel(true));
    painter.drawLine(m_nLeft, y2, m_nRight, y2);
    painter.drawText(QPoint(m_nLeft + 10, y2 + 20), gridLabel(false));
    // The painter must let go of the pixmap before the pixmap is copied to the widget.
    painter.end();
    QPainter(this).drawPixmap(0, 0, pixmap);
}

QPainterPath CRateChartWidget::generateSmoothCurve(QList<QPointF> points, bool bClosed, double tension,
                                                   int nSegments)
{
    QList<double> flat;
    for (const QPointF& p : points)
        flat << p.x() << p.y();
    return generateSmoothCurve(flat, bClosed, tension, nSegments);
}

// A cardinal spline in Hermite form through the points (x0, y0, x1, y1, ...); with tension 0.5 a
// Catmull-Rom spline. The end points are doubled for an open curve so that the curve passes through
// every point.
QPainterPath CRateChartWidget::generateSmoothCurve(QList<double> p, bool bClosed, double tension, int nSegments)
{
    QPainterPath path;
    const int length = p.size();
    // Two points (four numbers) are the least that form a segment; with fewer the path stays
    // empty.
    if (length < 4 || nSegments <= 0)
        return path;
    QList<double> ps = p;
    if (bClosed) {
        // The last point twice in front (x before y), the first point once behind.
        ps.prepend(p[length - 1]);
        ps.prepend(p[length - 2]);
        ps.prepend(p[length - 1]);
        ps.prepend(p[length - 2]);
        ps.append(p[0]);
        ps.append(p[1]);
    } else {
        // Prepending y and then x leaves x in front, which keeps the pairs in order.
        ps.prepend(p[1]);
        ps.prepend(p[0]);
        ps.append(p[length - 2]);
        ps.append(p[length - 1]);
    }
    QList<double> result;
    // Each pass makes the segment from the point at i to the one at i + 2. Its tangents also need
    // the points before and after, up to ps[i + 5], which sets the loop's bound.
    for (int i = 2; i < ps.size() - 4; i += 2) {
        const double t1x = (ps[i + 2] - ps[i - 2]) * tension;
        const double t2x = (ps[i + 4] - ps[i]) * tension;
        const double t1y = (ps[i + 3] - ps[i - 1]) * tension;
        const double t2y = (ps[i + 5] - ps[i + 1]) * tension;
        for (int t = 0; t <= nSegments; ++t) {
            const double s = static_cast<double>(t) / nSegments;
            const double h1 = 2 * s * s * s - 3 * s * s + 1;
            const double h2 = -2 * s * s * s + 3 * s * s;
            const double h3 = s * s * s - 2 * s * s + s;
            const double h4 = s * s * s - s * s;
            // The weights h1 to h4 are 1, 0, 0, 0 at s = 0 and 0, 1, 0, 0 at s = 1, so a segment
            // runs from one point to the next. Half way they are 0.5, 0.5, 0.125 and -0.125.
            result << h1 * ps[i] + h2 * ps[i + 2] + h3 * t1x + h4 * t2x;
            result << h1 * ps[i + 1] + h2 * ps[i + 3] + h3 * t1y + h4 * t2y;
        }
    }
    if (result.size() < 2)
        return path;
    path.moveTo(result[0], result[1]);
    for (int j = 2; j < result.size() - 2; j += 2)
        path.lineTo(result[j], result[j + 1]);
    if (bClosed)
        path.closeSubpath();
    return path;
}
