/*
 * Paints a frameless window by hand: a gradient title band, a flat body and a translucent line
 * over the seam between them.
 */
#include "widgets/cwindow.h"

#include "core/cstylemanager.h"

#include <QLinearGradient>
#include <QPainter>

CWindow::CWindow(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Contents start at y 38, which is still inside the 55 pixel band.
    setContentsMargins(6, 38, 6, 6);
}

void CWindow::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    QLinearGradient title(QPointF(0, 0), QPointF(0, 55));
    title.setColorAt(0, CStyleManager::color(TitleBackBegin));
    title.setColorAt(1, CStyleManager::color(TitleBackEnd));
    painter.fillRect(QRect(0, 0, w, 55), title);
    painter.fillRect(QRect(0, 56, w, h - 56), CStyleManager::color(LoginBack));
    painter.setOpacity(0.6);
    // Covers rows 55 to 57 and is drawn last, so it also fills row 55, which neither fill above
    // reaches.
    painter.fillRect(QRect(1, 55, w, 3), CStyleManager::color(Border));
    painter.setOpacity(1);

    QFont font;
    font.setPointSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(57, 57, 57));
    painter.drawText(QRect(0, 0, w, 55), Qt::AlignCenter, windowTitle());
}
