#pragma once

#include <QLineEdit>

// A line edit that can be told to refuse keyboard focus: a refusing edit is passed over by Tab but a
// click still focuses it, and it ignores a focus-in from window activation or a closing popup
// unless the pointer lies over it.
class HintLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit HintLineEdit(QWidget* parent = nullptr);

    bool refuseFocus() const;
    void setRefuseFocus(bool refuse);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    const Qt::FocusPolicy m_defaultFocusPolicy;
    bool m_refuseFocus = false;
};
