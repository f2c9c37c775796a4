/*
 * Makes a widget a drop target that judges a drag by its source and formats. Enter, move and drop
 * each ask acceptsDrag() anew, so the three answers follow the same rule, and an accepted drop is
 * only marked as a move.
 */
#include "widgets/cdropwidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// The formats of the drags between the client's own views; a page refuses them all.
const char* const kRefusedFormats[] = {"application/x-qabstractitemmodeldatalist", "realplayChannel_id",
                                       "exchangeChannel_id"};

} // namespace

CDropWidget::CDropWidget(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

bool CDropWidget::acceptsDrag(const QMimeData* data, QObject* source) const
{
    // Only the page itself as source is caught here. A drag from one of its child views has the
    // child as source and goes on to the format checks, as does one from another program, whose
    // source is null.
    if (qobject_cast<CDropWidget*>(source) == this)
        return false;
    if (!data)
        return true;
    // An id that is empty or starts with a zero byte counts as no id.
    if (!dragId(data).isEmpty())
        return false;
    for (const char* format : kRefusedFormats) {
        if (data->hasFormat(QLatin1String(format)))
            return false;
    }
    return true;
}

QByteArray CDropWidget::dragId(const QMimeData* data)
{
    if (!data)
        return QByteArray();
    const QByteArray bytes = data->data(QStringLiteral("id"));
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

void CDropWidget::enterEvent(QEvent* event)
{
    // A resize cursor that the window frame set must not linger over the page.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void CDropWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDrag(event->mimeData(), event->source()))
        event->accept();
    else
        event->ignore();
}

void CDropWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrag(event->mimeData(), event->source()))
        event->accept();
    else
        event->ignore();
}

void CDropWidget::dropEvent(QDropEvent* event)
{
    if (acceptsDrag(event->mimeData(), event->source())) {
        // The drag's source is told that a move took place, whichever action was proposed.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
