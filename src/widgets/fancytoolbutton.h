#pragma once

#include <QToolButton>

// A tool button bound to an action that paints itself: a soft light band fading in while the
// pointer is over it, a darker band while pressed or checked, and its icon with a drop shadow. An
// action with the property "titledAction" also shows its "heading" above and "subtitle" below.
class FancyToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    explicit FancyToolButton(QWidget* parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float value);

    // From now on the button no longer follows its action's visibility.
    void forceVisible(bool visible);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void actionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void animateFader(float target);

    float m_fader = 0.0f;
    bool m_forcedVisibility = false;
};
