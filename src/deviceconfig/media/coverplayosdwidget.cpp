/*
 * Paints one line of text on a white box that its base class makes draggable. The text is held
 * twice, in m_strText for painting and in the hidden inner label for measuring, so both setters
 * write the two together.
 */
#include "deviceconfig/media/coverplayosdwidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

COverplayOSDWidget::COverplayOSDWidget(QWidget* parent, int nKind) : COverlayDragLabel(parent), m_nKind(nKind)
{
    setObjectName(QStringLiteral("OverPlayOSDLabel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(255, 255, 255));
    setPalette(pal);
}

void COverplayOSDWidget::setLabelText(const QString& strText)
{
    m_strText = strText;
    innerLabel()->setText(strText);
}

void COverplayOSDWidget::setPicRect(int nX, int nY, int nW, int nH, const QString& strText)
{
    setArea(nX, nY, nW, nH);
    m_strText = strText;
    innerLabel()->setText(strText);
    update();
}

QFont COverplayOSDWidget::getFont() const
{
    // Takes over the family alone; size and weight are those of a default QFont.
    return QFont(innerLabel()->font().family());
}

void COverplayOSDWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends the painter before the base class handles the same paint event.
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setFont(paintFont());
        const int w = QFontMetrics(innerLabel()->font()).horizontalAdvance(m_strText);
        painter.drawText(QRect(0, 0, w, height()), Qt::AlignLeft | Qt::AlignVCenter, m_strText);
    }
    QWidget::paintEvent(event);
}
