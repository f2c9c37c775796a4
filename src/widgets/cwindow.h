#pragma once

#include <QFrame>

// A frameless frame window with a title band in the skin colours and its window title.
class CWindow : public QFrame
{
    Q_OBJECT

public:
    explicit CWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
