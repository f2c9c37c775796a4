/*
 * Fixes box, margin and tick sizes from the GUI scale at construction, then lays 49 half-hour
 * marks over the remaining width at a paint.
 */
#include "widgets/ctimeperiodtextwidget.h"

#include "core/cmainini.h"

#include <QPainter>

CTimePeriodTextWidget::CTimePeriodTextWidget(QWidget* parent)
    : QWidget(parent)
{
    const float scale = CMainIni::GetGuiScale();
    m_nBoxWidth = int(12 * scale);
    m_nBoxHeight = int(12 * scale);
    m_nLeftMargin = m_nBoxWidth / 2;
    m_nRightMargin = m_nBoxWidth / 2;
    m_nTickLength = int(8 * scale);
}

QFont CTimePeriodTextWidget::labelFont() const
{
    QFont labels = font();
    labels.setWeight(QFont::Light);
    // QFont refuses a point size of zero or less, so the size is kept at 1 or more.
    labels.setPointSize(std::max(1, int(9 * CMainIni::GetGuiScale())));
    return labels;
}

void CTimePeriodTextWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setFont(labelFont());

    const int g = width() - m_nLeftMargin - m_nRightMargin;
    const int b = m_nBoxWidth;
    const int k = m_nTickLength;
    // Multiplying before dividing keeps the marks spread over the full width: with g = 500, mark 1
    // lies 10 and mark 48 exactly 500 pixels past the left margin.
    for (int i = 0; i <= 48; ++i) {
        const int x = m_nLeftMargin + i * g / 48;
        if (i % 2 == 0) {
            // The label box starts half its width left of x, because the left margin is half a
            // box, so the number is centred over its tick.
            painter.drawText(QRect(i * g / 48, 0, b, m_nBoxHeight), Qt::AlignCenter, QStringLiteral("%1").arg(i / 2));
            painter.drawLine(x, m_nBoxHeight, x, m_nBoxHeight + k);
        } else {
            painter.drawLine(x, m_nBoxHeight + k / 2, x, m_nBoxHeight + k);
        }
    }
    QWidget::paintEvent(event);
}
