/*
 * Lets a label shrink below its text by lowering its minimum width, and cuts the text while
 * painting.
 */
#include "widgets/celidedlabel.h"

#include <QPainter>
#include <QStyle>

CElidedLabel::CElidedLabel(QWidget* parent)
    : QLabel(parent)
{
}

QSize CElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(QChar(0x2026)) + margins.left() + margins.right(),
                 QLabel::minimumSizeHint().height());
}

void CElidedLabel::paintEvent(QPaintEvent* event)
{
    const QRect room = contentsRect();
    // Measured against the room inside frame and margins: a text 120 wide is painted by QLabel in
    // 120 pixels and cut in 119.
    if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's painting is skipped on this path, so the frame has to be drawn here.
    drawFrame(&painter);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
}
