/*
 * Paints a small preview of a window split. setWindowMode keeps the window count in m_nWindowMode
 * and asks for a repaint, in which paintEvent turns the count into border lines. A count without a
 * case of its own, such as 1, shows the plain fill.
 */
#include "VideoWnd/ctournodewnd.h"

#include <QPainter>

CTourNodeWnd::CTourNodeWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TourNodeWnd"));
}

void CTourNodeWnd::setWindowMode(int nWindows)
{
    m_nWindowMode = nWindows;
    update();
}

void CTourNodeWnd::paintEvent(QPaintEvent* pEvent)
{
    Q_UNUSED(pEvent)
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(160, 169, 185));
    painter.setPen(QPen(QColor(196, 203, 213), 1));

    switch (m_nWindowMode) {
    case 4:
    case 9:
    case 16:
    case 25:
    case 36:
    case 64: {
        // n becomes the whole square root of the count: for 16 it stops at 4, as 5 * 5 is above
        // 16.
        int n = 1;
        while ((n + 1) * (n + 1) <= m_nWindowMode)
            ++n;
        // Multiplying before dividing keeps the cells even: h = 100 and n = 3 give 33, 66 and 100.
        for (int k = 1; k <= n; ++k) {
            painter.drawLine(0, k * h / n, w, k * h / n);
            painter.drawLine(k * w / n, 0, k * w / n, h);
        }
        break;
    }
    case 6:
        // one large window over 2 x 2 cells and five small ones
        painter.drawLine(2 * w / 3, h / 3, w, h / 3);
        painter.drawLine(0, 2 * h / 3, w, 2 * h / 3);
        painter.drawLine(w / 3, 2 * h / 3, w / 3, h);
        painter.drawLine(2 * w / 3, 0, 2 * w / 3, h);
        break;
    case 8:
        // one large window over 3 x 3 cells and seven small ones
        painter.drawLine(3 * w / 4, h / 4, w, h / 4);
        painter.drawLine(3 * w / 4, 2 * h / 4, w, 2 * h / 4);
        painter.drawLine(0, 3 * h / 4, w, 3 * h / 4);
        painter.drawLine(w / 4, 3 * h / 4, w / 4, h);
        painter.drawLine(2 * w / 4, 3 * h / 4, 2 * w / 4, h);
        painter.drawLine(3 * w / 4, 0, 3 * w / 4, h);
        break;
    default:
        break;
    }
}
