/*
 * Tests Caps Lock before passing the focus event on, so QLineEdit's own focus handling runs
 * whatever the result.
 */
#include "widgets/ccapslocktipslineedit.h"

#include "widgets/fancymessagebox.h"

CCapsLockTipsLineEdit::CCapsLockTipsLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

bool CCapsLockTipsLineEdit::getCapsLockOn()
{
    return false;
}

void CCapsLockTipsLineEdit::focusInEvent(QFocusEvent* event)
{
    if (getCapsLockOn())
        FancyMessageBox::showMessage(tr("Caps Lock On"));
    QLineEdit::focusInEvent(event);
}
