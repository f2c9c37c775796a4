/*
 * A list view whose right presses are reported with the current index.
 */
#include "widgets/cmylistview.h"

#include <QMouseEvent>
#include <QScrollBar>

CMyListView::CMyListView(QWidget* parent)
    : QListView(parent)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void CMyListView::mousePressEvent(QMouseEvent* event)
{
    // The standard handling first makes the pressed row current.
    QListView::mousePressEvent(event);
    const QModelIndex current = currentIndex();
    // Only the right button may be down; with another held too, nothing is sent. The index is the
    // view's current one, not looked up from the pointer's position.
    if (event->buttons() == Qt::RightButton && current.isValid())
        emit rightClicked(current);
}
