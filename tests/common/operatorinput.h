// Input as an operator gives it: at a point of a shown window, to the widget the screen shows there.
// Clicks go to the deepest visible widget at the point (which passes what it ignores to its parents,
// as Qt does); drags and drops go to that widget or its nearest ancestor that takes drops, with the
// enter, move and drop a real drag delivers. A widget hidden behind or inside another never gets
// them: the shared test handler fails a test that sends input to a hidden widget of a shown window.
#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace KestoTest {

// The widget shown at pos (in the coordinates of over) of over's window, or null when that window is
// not shown or the point lies outside it. The screen shows what the event loop has laid out: widgets
// added to a shown window appear, and layouts and scroll ranges follow, once it has run.
inline QWidget* shownWidgetAt(QWidget* over, const QPoint& pos)
{
    if (!over)
        return nullptr;
    QCoreApplication::processEvents();
    QWidget* window = over->window();
    if (!window->isVisible())
        return nullptr;
    const QPoint inWindow = over->mapTo(window, pos);
    if (!window->rect().contains(inWindow))
        return nullptr;
    QWidget* child = window->childAt(inWindow);
    return child ? child : window;
}

// The widget shown at the centre of w: w itself or what covers it there.
inline QWidget* shownWidgetAt(QWidget* w)
{
    return w ? shownWidgetAt(w, w->rect().center()) : nullptr;
}

// The widget a real drag at pos of over reaches: the one shown there or its nearest ancestor within
// the window that takes drops; null when none does.
inline QWidget* dropTargetAt(QWidget* over, const QPoint& pos)
{
    QWidget* widget = shownWidgetAt(over, pos);
    while (widget && !widget->isWindow() && !widget->acceptDrops())
        widget = widget->parentWidget();
    return widget && widget->acceptDrops() ? widget : nullptr;
}

// Drags data to pos of over and drops it there: an enter and a move to the drop target, then the drop
// when the target accepted the drag. True when the drop was accepted; *pTarget gets the target.
inline bool dropAt(QWidget* over, const QPoint& pos, const QMimeData* data,
                   Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction, QWidget** pTarget = nullptr)
{
    QWidget* target = dropTargetAt(over, pos);
    if (pTarget)
        *pTarget = target;
    if (!target)
        return false;
    const QPoint local = target->mapFrom(over->window(), over->mapTo(over->window(), pos));
    QDragEnterEvent enter(local, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(local, actions, data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.setAccepted(true);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(local), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Drops data on the centre of what w shows.
inline bool dropOn(QWidget* w, const QMimeData* data, QWidget** pTarget = nullptr)
{
    return w && dropAt(w, w->rect().center(), data, Qt::CopyAction | Qt::MoveAction, pTarget);
}

// Clicks (or double clicks) at pos of over, on the widget shown there. Returns that widget, null when
// nothing is shown there.
inline QWidget* clickAt(QWidget* over, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool bDouble = false)
{
    QWidget* target = shownWidgetAt(over, pos);
    if (!target)
        return nullptr;
    const QPoint local = target->mapFrom(over->window(), over->mapTo(over->window(), pos));
    QTest::mouseClick(target, button, modifiers, local);
    if (bDouble) {
        // The second press of a double click comes as the double click, then its release: what the
        // window system delivers.
        QTest::mouseDClick(target, button, modifiers, local);
        QTest::mouseRelease(target, button, modifiers, local);
    }
    return target;
}

// Presses (or releases) a button at pos of over, on the widget shown there. Returns that widget,
// null when nothing is shown there.
inline QWidget* pressAt(QWidget* over, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
                        bool bRelease = false)
{
    QWidget* target = shownWidgetAt(over, pos);
    if (!target)
        return nullptr;
    const QPoint local = target->mapFrom(over->window(), over->mapTo(over->window(), pos));
    if (bRelease)
        QTest::mouseRelease(target, button, Qt::NoModifier, local);
    else
        QTest::mousePress(target, button, Qt::NoModifier, local);
    return target;
}

// Moves the mouse, no button held, to pos of over: the widget shown there gets the move when it
// tracks the mouse, as Qt delivers it. Returns that widget, null when nothing is shown there.
inline QWidget* moveAt(QWidget* over, const QPoint& pos)
{
    QWidget* target = shownWidgetAt(over, pos);
    if (!target)
        return nullptr;
    const QPoint local = target->mapFrom(over->window(), over->mapTo(over->window(), pos));
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    return target;
}

inline QWidget* doubleClickAt(QWidget* over, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    return clickAt(over, pos, button, Qt::NoModifier, true);
}

} // namespace KestoTest
