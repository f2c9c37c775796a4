/*
 * Switches a line edit between its normal focus policy and none, and filters how focus reaches it
 * while it refuses. The press handler takes focus by hand, and the focus-in handler looks at the
 * reason before passing the event on.
 */
#include "widgets/hintlineedit.h"

#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>

HintLineEdit::HintLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_defaultFocusPolicy(focusPolicy())
{
}

bool HintLineEdit::refuseFocus() const
{
    return m_refuseFocus;
}

void HintLineEdit::setRefuseFocus(bool refuse)
{
    if (refuse == m_refuseFocus)
        return;
    m_refuseFocus = refuse;
    // Restores the policy read in the constructor, not one set later from outside.
    setFocusPolicy(refuse ? Qt::NoFocus : m_defaultFocusPolicy);
}

void HintLineEdit::mousePressEvent(QMouseEvent* event)
{
    // A refusing edit is skipped by Tab, so a click is the way in.
    if (m_refuseFocus && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    QLineEdit::mousePressEvent(event);
}

void HintLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_refuseFocus
        && (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)) {
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        if (!geometry().contains(pointer)) {
            event->ignore();
            return;
        }
    }
    QLineEdit::focusInEvent(event);
}
