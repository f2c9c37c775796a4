/*
 * Arranges layout items in rows that wrap at the available width. Qt asks heightForWidth for the
 * height and later calls setGeometry with the final rectangle; both run placeItems, the first only
 * measuring, so the measured and the real rows follow the same rules. The layout owns the items in
 * its list until takeAt hands one out.
 */
#include "widgets/flowlayout.h"

#include <QApplication>
#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    // A margin of -1 leaves the margins to the style.
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // Deleting a widget's item leaves the widget with its parent widget.
    while (!m_items.isEmpty())
        delete m_items.takeFirst();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpacing >= 0 ? m_hSpacing : styleSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpacing >= 0 ? m_vSpacing : styleSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::styleSpacing(QStyle::PixelMetric metric) const
{
    // The style of the widget the layout manages, else the application's.
    QWidget* widget = parentWidget();
    // Before the layout is installed on a widget there is no parent widget to ask.
    QStyle* style = widget ? widget->style() : QApplication::style();
    return style ? style->pixelMetric(metric, nullptr, widget) : 0;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // Claims no space beyond the size hint in either direction.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return placeItems(QRect(0, 0, width, 0), true);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // A null result for an index out of range is how Qt's loops over a layout find the end.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // The caller owns the item returned and must delete it.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    // Width and height grow separately: items of 40 x 20 and 30 x 50 give 40 x 50 before the
    // margin is added.
    for (QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    // The common margin of the four sides, -1 when they differ.
    const int margin = (left == top && top == right && right == bottom) ? left : -1;
    size += QSize(2 * margin, 2 * margin);
    return size;
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    // The base class records the rectangle that geometry() returns.
    QLayout::setGeometry(rect);
    placeItems(rect, false);
}

int FlowLayout::placeItems(const QRect& rect, bool measureOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    const int hSpace = horizontalSpacing();
    const int vSpace = verticalSpacing();

    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        // Items that are empty, such as hidden widgets, take neither room nor spacing.
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // A row holds at least one item; the next starts when this one would pass the right edge.
        if (x > area.x() && x + size.width() - 1 > area.right()) {
            // In an area 100 wide with spacing 5, three items 40 wide start at 0, 45 and 90; the
            // third would end at 129, past 99, so it opens a new row.
            x = area.x();
            y += rowHeight + vSpace;
            rowHeight = 0;
        }
        if (!measureOnly)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + hSpace;
        rowHeight = qMax(rowHeight, size.height());
    }
    // The top margin is already in y, so without items the result is top plus bottom margin.
    return y + rowHeight - rect.y() + bottom;
}
