/*
 * Draws tool buttons in place of their own paint code. A paint event of a watched button leads to
 * a fresh style option, filled from the button's present state, which the style then draws. The
 * option is built in a fixed order, because later steps add to or read what earlier ones set.
 */
#include "VideoWnd/ctoolbuttonpainter.h"

#include <QAction>
#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

CToolButtonPainter* CToolButtonPainter::s_this = nullptr;

CToolButtonPainter* CToolButtonPainter::Instance()
{
    if (!s_this)
        s_this = new CToolButtonPainter;
    return s_this;
}

void CToolButtonPainter::UnInstance()
{
    // Qt drops a destroyed filter from the objects it watched, so the buttons paint themselves
    // again. Clearing the pointer lets a later Instance() create a new painter.
    delete s_this;
    s_this = nullptr;
}

bool CToolButtonPainter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (QToolButton* button = qobject_cast<QToolButton*>(watched)) {
            QStylePainter painter(button);
            QStyleOptionToolButton option;
            initStyleOption(button, &option);
            painter.drawComplexControl(QStyle::CC_ToolButton, option);
            // Returning true ends the event here; otherwise the button's own paint handler would
            // draw over this result.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CToolButtonPainter::initStyleOption(QToolButton* button, QStyleOptionToolButton* option) const
{
    if (!button || !option)
        return;

    // Must come first: it assigns the state flags, such as enabled and mouse-over, and the steps
    // below add theirs with |=.
    option->initFrom(button);
    option->iconSize = button->iconSize();
    option->text = button->text();
    option->icon = button->icon();
    option->arrowType = button->arrowType();

    const bool bDown = button->isDown();
    const bool bChecked = button->isChecked();
    if (bDown)
        option->state |= QStyle::State_Sunken | QStyle::State_AutoRaise;
    if (bChecked)
        option->state |= QStyle::State_On | QStyle::State_Selected;
    if (button->autoRaise())
        option->state |= QStyle::State_AutoRaise;
    // Together with the step further down, an idle button carries Raised and Sunken, a checked one
    // On, Selected and Sunken.
    if (!bChecked && !bDown)
        option->state |= QStyle::State_Raised;

    option->subControls = QStyle::SC_ToolButton;
    option->activeSubControls = QStyle::SC_None;
    option->features = QStyleOptionToolButton::None;

    if (button->popupMode() == QToolButton::MenuButtonPopup) {
        option->subControls |= QStyle::SC_ToolButtonMenu;
        option->features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    // The sunken state on every button lets the skin's pressed look stay put while the button
    // is checked; the active sub-control makes the style draw the button face.
    if (!bDown) {
        option->state |= QStyle::State_Sunken;
        option->activeSubControls |= QStyle::SC_ToolButton;
    }
    if (option->arrowType != Qt::NoArrow)
        option->features |= QStyleOptionToolButton::Arrow;
    if (button->popupMode() == QToolButton::DelayedPopup)
        option->features |= QStyleOptionToolButton::PopupDelay;

    Qt::ToolButtonStyle style = button->toolButtonStyle();
    // The style hint receives the option, so it is asked after state and features are filled in.
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, option, button));
    if (style == Qt::ToolButtonTextBesideIcon && button->defaultAction()
        && button->defaultAction()->priority() < QAction::NormalPriority)
        style = Qt::ToolButtonIconOnly;
    option->toolButtonStyle = style;

    // Without icon and arrow the text wins: an icon-only button with the text "1" is drawn as text
    // only.
    if (option->icon.isNull() && option->arrowType == Qt::NoArrow) {
        if (!option->text.isEmpty())
            option->toolButtonStyle = Qt::ToolButtonTextOnly;
        else if (option->toolButtonStyle != Qt::ToolButtonTextOnly)
            option->toolButtonStyle = Qt::ToolButtonIconOnly;
    }

    option->pos = button->pos();
    option->font = button->font();
}
