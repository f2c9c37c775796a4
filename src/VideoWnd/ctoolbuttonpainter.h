#pragma once

#include <QObject>

class QToolButton;
class QStyleOptionToolButton;

// Paints the small tool buttons of the video windows on their behalf. A window installs the one
// instance as event filter on each button; the painter then draws every paint event of the button
// through the current style (and so through the application style sheet), with a style option that
// marks a checked button both "on" and "selected", so that style sheet rules for :checked and for
// :selected apply alike. Every other event reaches the button untouched.
class CToolButtonPainter : public QObject
{
    Q_OBJECT
public:
    static CToolButtonPainter* Instance();
    static void UnInstance();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Fills the option for the button the way the painter draws it.
    void initStyleOption(QToolButton* button, QStyleOptionToolButton* option) const;

private:
    CToolButtonPainter() = default;
    ~CToolButtonPainter() override = default;

    static CToolButtonPainter* s_this;
};
