#pragma once

#include <QToolButton>

// A button that paints nothing but its icon, with an opacity ("fader") that can be animated so the
// button fades in and out.
class IconButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    explicit IconButton(QWidget* parent = nullptr);

    float fader() const;
    void setFader(float value);

    // Fades the button in (visible) or out over 160 ms, from the current opacity.
    void animateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fader = 0.0f;
};
