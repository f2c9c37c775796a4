#pragma once

#include <QLineEdit>

// One octet field of the IP address edit. It moves the focus between its neighbours as the operator
// types: "." and a completed octet go right, Backspace in an empty field goes left, and the arrow
// keys at the ends of the text ask the container to move the cursor into the next field.
class CMyIpPartLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    CMyIpPartLineEdit(QWidget* parent, int position);

    void set_nexttab_edit(QLineEdit* edit) { nexttab_edit = edit; }
    void set_prevtab_edit(QLineEdit* edit) { prevtab_edit = edit; }
    QLineEdit* nextTabEdit() const { return nexttab_edit; }
    QLineEdit* prevTabEdit() const { return prevtab_edit; }
    int position() const { return m_nPosition; }

    void setEditCursorPosition(int key);

signals:
    void keyPressLeftOrRight(int key, int target);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void text_edited(const QString& text);

private:
    QLineEdit* nexttab_edit = nullptr;
    QLineEdit* prevtab_edit = nullptr;
    int m_nPosition;
};
