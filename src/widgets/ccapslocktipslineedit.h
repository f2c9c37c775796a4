#pragma once

#include <QLineEdit>

// A line edit that shows the toast "Caps Lock On" when it receives the focus while Caps Lock is on.
// No keyboard state is queried, so in practice it behaves as a plain line edit.
class CCapsLockTipsLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CCapsLockTipsLineEdit(QWidget* parent = nullptr);

    bool getCapsLockOn();

protected:
    void focusInEvent(QFocusEvent* event) override;
};
