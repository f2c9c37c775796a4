#pragma once

#include <QWidget>

// The thumbnail of a tour project's window split: a filled rectangle with the split's window
// borders drawn in.
class CTourNodeWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CTourNodeWnd(QWidget* parent = nullptr);

    void setWindowMode(int nWindows);
    int windowMode() const { return m_nWindowMode; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_nWindowMode = 4;
};
