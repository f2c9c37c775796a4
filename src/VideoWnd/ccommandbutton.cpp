#include "VideoWnd/ccommandbutton.h"

#include <QEvent>
#include <QMouseEvent>

CCommandButton::CCommandButton(QWidget* parent)
    : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("border-radius:0px;"));
}

void CCommandButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    // Only the left button moves the camera: a press of another button would have no matching stop.
    if (event->button() != Qt::LeftButton || m_bStarted)
        return;
    m_bStarted = true;
    emit clicked(m_nCommand, 1);
}

void CCommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        stopMoving();
}

void CCommandButton::hideEvent(QHideEvent* event)
{
    // A panel closed while a direction is held must not leave the camera turning.
    stopMoving();
    QToolButton::hideEvent(event);
}

void CCommandButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopMoving();
    QToolButton::changeEvent(event);
}

void CCommandButton::stopMoving()
{
    if (!m_bStarted)
        return;
    m_bStarted = false;
    emit clicked(m_nCommand, 0);
}
