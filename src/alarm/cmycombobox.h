#pragma once

#include <QComboBox>

// A combo box that ignores the mouse wheel, so that scrolling a list of them changes none.
class CMyComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CMyComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
