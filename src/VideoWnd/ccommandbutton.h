#pragma once

#include <QToolButton>

// A tool button that carries one PTZ command code and reports a start (value 1) when it is pressed
// with the left mouse button and a stop (value 0) when that press ends. Every start is followed by
// exactly one stop: also when the button is hidden or disabled while it is held.
class CCommandButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CCommandButton(QWidget* parent = nullptr);

    void setCommand(int nCommand) { m_nCommand = nCommand; }
    int command() const { return m_nCommand; }
    // True between a reported start and its stop.
    bool isMoving() const { return m_bStarted; }

signals:
    void clicked(int nCommand, int nValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void stopMoving();

    int m_nCommand = 0;
    bool m_bStarted = false;
};
