/*
 * Keeps a private copy of a channel's OSD lines and paints them one below the other. setPicRect
 * takes in new data, sets the area and asks for a repaint; painting then reads only the copy.
 */
#include "deviceconfig/media/cosdinfowidget.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cstring>

COsdInfoWidget::COsdInfoWidget(QWidget* parent) : COverlayDragLabel(parent)
{
    std::memset(&m_entry, 0, sizeof m_entry);
}

QString COsdInfoWidget::line(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nLines)
        return QString();
    return CRecordText::read(m_entry.szLines[nIndex]);
}

void COsdInfoWidget::setPicRect(int nX, int nY, int nW, int nH, int nLines, const tagTavu_OSDInfoConfig* pEntry)
{
    // A null entry keeps the lines copied before, so the area or line count can change alone.
    if (pEntry)
        std::memcpy(&m_entry, pEntry, sizeof m_entry);
    m_nLines = qBound(0, nLines, int(MaxLines));
    int longest = -1;
    int bytes = 0;
    for (int i = 0; i < m_nLines; ++i) {
        // Length is counted in bytes and stops at the field's end, even without a terminator. If
        // all lines are empty, the label keeps its text.
        const int n = int(qstrnlen(m_entry.szLines[i], sizeof m_entry.szLines[i]));
        if (n > bytes) {
            bytes = n;
            longest = i;
        }
    }
    if (longest >= 0)
        innerLabel()->setText(line(longest));
    setArea(nX, nY, nW, nH);
    update();
}

void COsdInfoWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        const QFont font = paintFont();
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const float scale = CMainIni::GetGuiScale();
        for (int i = 0; i < m_nLines; ++i) {
            const QString text = line(i);
            // Rounds the width up to a multiple of 8: 50 becomes 56 and 48 stays 48.
            const int w = (metrics.horizontalAdvance(text) + 7) / 8 * 8;
            painter.drawText(QRect(0, int(24 * scale * i), w, int(24 * scale)), Qt::AlignLeft, text);
        }
    }
    QWidget::paintEvent(event);
}
