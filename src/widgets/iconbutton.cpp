/*
 * Draws an icon at the opacity held in the fader. animateShow runs a property animation that
 * writes the fader through setFader, and each write schedules a repaint.
 */
#include "widgets/iconbutton.h"

#include <QPainter>
#include <QPropertyAnimation>

IconButton::IconButton(QWidget* parent)
    : QToolButton(parent)
{
    setCursor(Qt::ArrowCursor);
}

float IconButton::fader() const
{
    return m_fader;
}

void IconButton::setFader(float value)
{
    m_fader = value;
    update();
}

void IconButton::animateShow(bool visible)
{
    // No parent: the animation deletes itself when it stops, and stops by itself when the button goes.
    auto* animation = new QPropertyAnimation(this, "fader");
    // The name given to the animation must match the declared property.
    animation->setDuration(160);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void IconButton::paintEvent(QPaintEvent*)
{
    QIcon::Mode mode = QIcon::Normal;
    if (!isEnabled())
        mode = QIcon::Disabled;
    else if (isDown())
        mode = QIcon::Selected;
    const QPixmap pixmap = icon().pixmap(QSize(16, 16), mode, QIcon::Off);
    if (pixmap.isNull())
        return;
    // Dividing by the pixel ratio gives the size in widget units: a 32 x 32 pixmap with ratio 2
    // covers 16 x 16.
    QRect target(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatioF());
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setOpacity(double(m_fader));
    painter.drawPixmap(target, pixmap);
}
