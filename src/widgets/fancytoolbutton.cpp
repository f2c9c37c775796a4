/*
 * Draws a tool button by hand: a glow that fades in under the mouse, a dark band while pressed or
 * checked, and the icon with optional texts. Enter and leave events start an animation of the
 * fader value, and each step repaints the button with a new glow strength. The action supplies the
 * texts through its dynamic properties titledAction, heading and subtitle. paintEvent and sizeHint
 * both read these, so a change to the text layout concerns both.
 */
#include "widgets/fancytoolbutton.h"

#include "widgets/stylehelper.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>

namespace {
// Side of the square the icon is placed in; the text rows are positioned from half of it.
const int kIconBox = 62;
const QColor kShadow(0, 0, 0, 130);
const QPoint kShadowOffset(1, -2);

// A missing action or an unset property counts as not titled, so a true result also means that the
// action is not null.
bool isTitled(const QAction* action)
{
    return action && action->property("titledAction").toBool();
}
} // namespace

FancyToolButton::FancyToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setAttribute(Qt::WA_Hover, true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Reached on each step of the animation, so it must request the repaint itself.
void FancyToolButton::setFader(float value)
{
    m_fader = value;
    update();
}

// From here on the caller decides: nothing in this file clears the flag, so actionChanged no
// longer applies the action's visibility.
void FancyToolButton::forceVisible(bool visible)
{
    m_forcedVisibility = true;
    setVisible(visible);
}

void FancyToolButton::actionChanged()
{
    if (m_forcedVisibility)
        return;
    if (QAction* action = defaultAction())
        setVisible(action->isVisible());
}

void FancyToolButton::animateFader(float target)
{
    // Owned by the button: an animation still running when the button goes is not left behind.
    auto* animation = new QPropertyAnimation(this, "fader", this);
    animation->setDuration(125);
    // No start value is set, so the fade begins at the current one: leaving at 0.4 fades from 0.4
    // to 0, without a jump to full strength.
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Enter and leave end here and do not reach the base class, so the fader alone makes the hover
// look.
bool FancyToolButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Enter:
        animateFader(1.0f);
        return true;
    case QEvent::Leave:
        animateFader(0.0f);
        return true;
    default:
        return QToolButton::event(e);
    }
}

void FancyToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const QAction* action = defaultAction();
    const bool titled = isTitled(action);

    painter.save();
    // Pressed or checked wins over hovering, and a disabled button gets no glow even if the fader
    // is above zero.
    const bool downOrChecked = isDown() || isChecked();
    if (m_fader > 0 && isEnabled() && !downOrChecked) {
        // The fader scales the opacity: at 0.5 the middle of the band has alpha 20 of 255.
        QColor band(255, 255, 255, int(40 * m_fader));
        QLinearGradient grad(r.topLeft(), r.bottomLeft());
        grad.setColorAt(0, Qt::transparent);
        grad.setColorAt(0.5, band);
        grad.setColorAt(1, Qt::transparent);
        painter.fillRect(r, grad);
        painter.setPen(QPen(grad, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topRight(), r.bottomRight());
    } else if (downOrChecked) {
        QLinearGradient grad(r.topLeft(), r.topRight());
        grad.setColorAt(0, Qt::transparent);
        grad.setColorAt(0.5, QColor(0, 0, 0, 50));
        grad.setColorAt(1, Qt::transparent);
        painter.fillRect(r, grad);
        painter.setPen(QPen(grad, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topLeft() + QPoint(0, 1), r.bottomLeft() + QPoint(0, 1));
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.topLeft() - QPoint(0, 1), r.bottomLeft() - QPoint(0, 1));
    }
    painter.restore();

    const QIcon::Mode iconMode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    QRect iconRect(0, 0, kIconBox, kIconBox);

    // Without a title the icon is centred in the whole button and painting ends. The code below
    // may use the action unchecked because titled implies that there is one.
    if (!titled) {
        iconRect.moveCenter(r.center());
        Utils::StyleHelper::drawIconWithShadow(icon(), iconRect, &painter, iconMode, 3, kShadow, kShadowOffset);
        return;
    }

    QFont normalFont(painter.font());
    normalFont.setPointSizeF(Utils::StyleHelper::sidebarFontSize());
    QFont boldFont(normalFont);
    boldFont.setBold(true);
    const QFontMetrics boldMetrics(boldFont);
    const QFontMetrics normalMetrics(normalFont);
    const int lineHeight = boldMetrics.height();
    const Qt::Alignment centred = Qt::AlignCenter;

    QRect centerRect = r;
    const QString heading = action->property("heading").toString();
    // An unset property gives a null string and reserves no row. With a line height of 16 a
    // heading lowers the top of the icon's area by 20, which moves the icon down by 10; a subtitle
    // does the reverse at the bottom, so with both the icon stays in the middle.
    if (!heading.isNull())
        centerRect.setTop(centerRect.top() + lineHeight + 4);
    const QString subtitle = action->property("subtitle").toString();
    if (!subtitle.isNull())
        centerRect.setBottom(centerRect.bottom() - (lineHeight + 4));

    iconRect.moveCenter(centerRect.center());
    Utils::StyleHelper::drawIconWithShadow(icon(), iconRect, &painter, iconMode, 3, kShadow, kShadowOffset);
    painter.setFont(normalFont);

    const QColor textColor = isEnabled() ? QColor(Qt::white) : QColor(Qt::gray);
    const QColor textShadow(30, 30, 30, 80);

    // Placed upward from the icon's centre: with the centre at y 60 and a line height of 16 the
    // row starts at 60 - 31 - 20 = 9.
    const QRect headingRect(0, centerRect.center().y() - kIconBox / 2 - (lineHeight + 4), width(), lineHeight);
    painter.setPen(textColor);
    // The 6 pixels leave 3 free on each side of the centred text.
    const QString elidedHeading = normalMetrics.elidedText(heading, Qt::ElideMiddle, int(headingRect.width() - 6));
    // The shadow goes one pixel lower and is drawn first, so the text covers it. Disabled text is
    // plain grey without one.
    if (isEnabled()) {
        painter.setPen(textShadow);
        painter.drawText(headingRect.translated(0, 1), int(centred), elidedHeading);
        painter.setPen(textColor);
    }
    painter.drawText(headingRect, int(centred), elidedHeading);

    // Placed downward from the same centre: at y 60 the row starts at 60 + 31 + 10 = 101.
    const QRect subtitleRect(0, iconRect.center().y() + kIconBox / 2 + 10, width(), lineHeight);
    const QString elidedSubtitle = boldMetrics.elidedText(subtitle, Qt::ElideMiddle, int(subtitleRect.width() - 6));
    if (isEnabled()) {
        painter.setPen(textShadow);
        painter.drawText(subtitleRect.translated(0, 1), int(centred), elidedSubtitle);
        painter.setPen(textColor);
    }
    if (!icon().isNull())
        painter.drawText(subtitleRect, int(centred), elidedSubtitle);
}

QSize FancyToolButton::sizeHint() const
{
    // Width and height are raised separately, so an icon size of 24 x 24 starts from 64 x 38.
    QSizeF size = QSizeF(iconSize().expandedTo(QSize(64, 38)));
    const QAction* action = defaultAction();
    if (isTitled(action)) {
        QFont boldFont(font());
        boldFont.setPointSizeF(Utils::StyleHelper::sidebarFontSize());
        boldFont.setBold(true);
        const QFontMetrics metrics(boldFont);
        const qreal lineHeight = metrics.height();
        size += QSizeF(0, 10);
        if (!action->property("heading").toString().isEmpty())
            size += QSizeF(0, lineHeight + 2);
        const QString subtitle = action->property("subtitle").toString();
        if (!subtitle.isEmpty()) {
            // The subtitle sets the width anew, with 70 as the least text width. With a line
            // height of 16, a heading and a subtitle 50 wide, 64 x 38 grows to 90 x 84: 20 + 70
            // across and 38 + 10 + 18 + 18 down.
            const qreal textWidth = qMax(qreal(metrics.horizontalAdvance(subtitle)), qreal(70));
            size = QSizeF(20 + textWidth, size.height() + lineHeight + 2);
        }
    }
    return size.toSize();
}

QSize FancyToolButton::minimumSizeHint() const
{
    // Lets a layout squeeze the button far below its size hint; the texts are then elided to the
    // width that is left.
    return QSize(8, 8);
}
