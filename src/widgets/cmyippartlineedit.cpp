/*
 * Edits one octet and decides when the focus should leave it. Keys are looked at before QLineEdit
 * handles them, so each test sees the text and cursor as they were before the key; digits are
 * judged afterwards, in text_edited. Moves by ".", Backspace or a finished octet go straight to
 * the linked neighbour, whereas arrow moves are only signalled with the target's position.
 */
#include "widgets/cmyippartlineedit.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

CMyIpPartLineEdit::CMyIpPartLineEdit(QWidget* parent, int position)
    : QLineEdit(parent)
    , m_nPosition(position)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setObjectName(QStringLiteral("IPLineEdit"));
    // Only 0 to 255: an integer validator would still let "256" in as intermediate input.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("25[0-5]|2[0-4]\\d|[01]?\\d\\d?")), this));
    // The inner borders go, so that the four fields look like one framed edit.
    switch (position) {
    case 0:
        setStyleSheet(QStringLiteral("#IPLineEdit{border-right:0px;border-radius:0px;}"));
        break;
    case 1:
    case 2:
        setStyleSheet(QStringLiteral("#IPLineEdit{border-left:0px;border-right:0px;border-radius:0px;}"));
        break;
    case 3:
        setStyleSheet(QStringLiteral("#IPLineEdit{border-left:0px;border-radius:0px;}"));
        break;
    default:
        break;
    }
    // textEdited comes from user edits only, so an address filled in by code never moves the
    // focus.
    connect(this, &QLineEdit::textEdited, this, &CMyIpPartLineEdit::text_edited);
}

void CMyIpPartLineEdit::setEditCursorPosition(int key)
{
    setFocus();
    // A move to the left enters at the end of the text, a move to the right at its start. It has
    // to follow setFocus, because focusInEvent selects everything and placing the cursor drops
    // that selection.
    setCursorPosition(key == Qt::Key_Left ? text().length() : 0);
}

void CMyIpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Period:
        if (nexttab_edit && !text().isEmpty()) {
            nexttab_edit->setFocus();
            nexttab_edit->selectAll();
        }
        break;
    case Qt::Key_Left:
        // With "12" and the cursor after the 1, Left only moves the cursor to 0; the next Left
        // finds it there and crosses over.
        if (cursorPosition() == 0 && m_nPosition > 0)
            emit keyPressLeftOrRight(Qt::Key_Left, m_nPosition - 1);
        break;
    case Qt::Key_Right:
        if (cursorPosition() == text().length() && m_nPosition < 3)
            emit keyPressLeftOrRight(Qt::Key_Right, m_nPosition + 1);
        break;
    case Qt::Key_Backspace:
        // The key itself still goes to this empty field, so the neighbour keeps its digits,
        // selected, until the next key.
        if (prevtab_edit && text().isEmpty()) {
            prevtab_edit->setFocus();
            prevtab_edit->selectAll();
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void CMyIpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}

void CMyIpPartLineEdit::text_edited(const QString& text)
{
    QIntValidator validator(0, 255);
    QString value = text;
    int pos = 0;
    if (validator.validate(value, pos) != QValidator::Acceptable)
        return;
    // One digit can still grow, as 2 to 25, so the focus stays.
    if (value.length() == 1)
        return;
    // Two digits above 25 cannot take a third digit without passing 255.
    if (value.length() == 2 && value.toInt() <= 25)
        return;
    // "26" or "100" moves on, "25" waits for a possible 250 to 255. A filled neighbour stops the
    // move, so correcting one octet of a complete address keeps the focus here.
    if (nexttab_edit && nexttab_edit->text().isEmpty()) {
        nexttab_edit->setFocus();
        nexttab_edit->selectAll();
    }
}
