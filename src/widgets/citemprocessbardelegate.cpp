/*
 * Paints a progress cell in layers: the selection background, the bar, then the text twice through
 * two complementary clips, so that its colour changes at the bar's end. The painter is saved
 * before its brush, pen, font and clip change and restored at the end, so nothing leaks into the
 * next cell.
 */
#include "widgets/citemprocessbardelegate.h"

#include <QPainter>
#include <QRegion>

namespace {
const int kFailed = -1000;
const int kFull = 1000;
} // namespace

CItemProcessbarDelegate::CItemProcessbarDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CItemProcessbarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect rect = option.rect;
    if (option.state & QStyle::State_Selected)
        painter->fillRect(rect, option.palette.highlight());

    int value = index.data(Qt::UserRole).toInt();
    double ratio = value / 1000.0;

    painter->save();
    QBrush brush(Qt::green);
    // A failed item fills the whole bar in red; its raw value would give a ratio of -1.
    if (value == kFailed) {
        ratio = 1.0;
        brush = QBrush(Qt::red);
    }
    painter->setBrush(brush);
    painter->setPen(Qt::transparent);
    // The bar follows the value as it stands: it is not cut to the cell.
    const int barWidth = int(ratio * (rect.width() - 5));
    painter->drawRect(rect.x() + 2, rect.y() + 2, barWidth, rect.height() - 5);

    painter->setFont(option.font);
    QString text = index.data(Qt::EditRole).toString();
    // A value of 500 adds (50%), 10 or less adds nothing, and 1200 is capped so that the text
    // reads (100%).
    if (ratio > 0.01 && value != kFailed) {
        value = qMin(value, kFull);
        text += QStringLiteral("(%1%)").arg(value / 10);
    }
    // Black over the bar, the view's text colour beside it, so the text reads on any skin.
    const QRect bar(rect.x() + 2, rect.y(), barWidth, rect.height());
    painter->setClipRect(bar);
    painter->setPen(Qt::black);
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->setClipRegion(QRegion(rect).subtracted(bar));
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}

QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return option.rect.size();
}
