/*
 * Builds a rectangle in one of two looks, plain white or half-transparent green. The Window colour
 * of the palette is the only record of the choice, and colour() reads it back.
 */
#include "widgets/cregionalcoveragewidget.h"

#include <QPalette>

CRegionalCoverageWidget::CRegionalCoverageWidget(QRect bound, QWidget* parent, bool bWhite)
    : CFramelessWidget(bound, parent, bWhite)
{
    setObjectName(QStringLiteral("CoverageWidget"));
    // Qt fills a child widget with its Window colour only when this is set.
    setAutoFillBackground(true);
    QPalette pal = palette();
    if (bWhite) {
        pal.setColor(QPalette::Window, QColor(255, 255, 255));
    } else {
        setAttribute(Qt::WA_TranslucentBackground);
        pal.setColor(QPalette::Window, QColor(0, 255, 0));
        setWindowOpacity(0.5);
    }
    setPalette(pal);
}

void CRegionalCoverageWidget::setArea(const QRect& rect)
{
    setGeometry(rect);
}

QColor CRegionalCoverageWidget::colour() const
{
    return palette().color(QPalette::Window);
}
