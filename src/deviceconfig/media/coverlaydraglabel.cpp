/*
 * Lets the mouse drag a small box within a rectangle of its parent. setArea fixes the limits, a
 * press saves the pointer and box positions, moves are computed from that pair, and the release
 * records the new corner. setArea reads the box's size, so it has to be called again after a
 * resize.
 */
#include "deviceconfig/media/coverlaydraglabel.h"

#include "core/cmainini.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

COverlayDragLabel::COverlayDragLabel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pLabel = new QLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont font(QString::fromUtf8("\xe5\xae\x8b\xe4\xbd\x93")); // the Song typeface devices draw with
    font.setPointSize(qMax(1, int(15 * CMainIni::GetGuiScale())));
    m_pLabel->setFont(font);
    layout->addWidget(m_pLabel, 0, 0);
    m_pLabel->hide(); // carries the text and its font only
}

QString COverlayDragLabel::measuredText() const
{
    return m_pLabel->text();
}

int COverlayDragLabel::labelWidth() const
{
    const int w = QFontMetrics(m_pLabel->font()).horizontalAdvance(m_pLabel->text());
    // Rounding down before adding 8 keeps the result above the text width: 100 gives 96 + 8 = 104,
    // and an exact 96 gives 104 too.
    return w / 8 * 8 + 8;
}

QFont COverlayDragLabel::paintFont()
{
    QFont font(QStringLiteral("Kaiti SC"), 12, 60, false);
    return font;
}

void COverlayDragLabel::setArea(int nX, int nY, int nW, int nH)
{
    m_nAreaWidth = nW;
    m_nAreaHeight = nH;
    m_nMinX = nX;
    m_nMinY = nY;
    // A box 200 wide in an area 704 wide at x 0 can go no further right than x 504.
    m_nMaxX = nX + nW - width();
    m_nMaxY = nY + nH - height();
    m_corner = pos();
}

void COverlayDragLabel::mousePressEvent(QMouseEvent* event)
{
    // A second button pressed during a drag must not reset the starting point.
    if (m_bDragging)
        return;
    m_bDragging = true;
    m_pressGlobal = event->globalPos();
    m_pressGeometry = geometry();
}

void COverlayDragLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    // Global positions are used because the box itself moves, which would shift positions measured
    // relative to it.
    QPoint p = m_pressGeometry.topLeft() + (event->globalPos() - m_pressGlobal);
    // The largest bound wins over the smallest when a label is wider or higher than the area.
    if (p.x() < m_nMinX)
        p.setX(m_nMinX);
    if (p.x() > m_nMaxX)
        p.setX(m_nMaxX);
    if (p.y() < m_nMinY)
        p.setY(m_nMinY);
    if (p.y() > m_nMaxY)
        p.setY(m_nMaxY);
    move(p);
}

void COverlayDragLabel::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
    m_pressGeometry = geometry();
    m_corner = pos();
}

void COverlayDragLabel::enterEvent(QEvent*)
{
    setCursor(Qt::SizeAllCursor);
}

void COverlayDragLabel::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}
