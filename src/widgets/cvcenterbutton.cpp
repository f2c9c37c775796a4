/*
 * Builds a selector button from a frame and two labels and gives it its states by swapping style
 * sheets. Hovering and setChecked both end in applyLook, which changes frame, icon and text
 * together. A click, or entering with select on hover, only emits the id: the button turns checked
 * when its owner calls setChecked in answer. The constructor styles only the labels, so the frame
 * has no sheet of its own until the first setChecked or plain hover.
 */
#include "widgets/cvcenterbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The # names in these sheets must match the object names set in the constructor; a rename on one
// side alone leaves that part unstyled.
const char kIconSheet[] = "#BtnLabelIcon{border:0px;border-image:url(%1);}";
const char kBlackText[] = "#BtnLabelText{border:0px;color:rgb(0,0,0);}";
const char kBlueText[] = "#BtnLabelText{border:0px;color:rgb(77,90,255);}";
const char kWhiteText[] = "#BtnLabelText{border:0px;color:rgb(255,255,255);}";
const char kPlainChecked[] = "#EnterButton{background-color:rgb(255,255,255);border:0px;}";
const char kPlainUnchecked[] = "#EnterButton{background-color:rgb(232,233,236);border:0px;}";
const char kHoverChecked[] = "#EnterButton{background-color:rgb(77,90,255);border:1px solid rgb(112,112,112);}"
                             "#EnterButton:hover{background-color:rgb(138,146,255);border:1px solid rgb(98,114,180);}";
const char kHoverUnchecked[] = "#EnterButton{background-color:rgb(255,255,255);border:1px solid rgb(112,112,112);}"
                               "#EnterButton:hover{background-color:rgb(77,90,255);border:1px solid rgb(98,114,180);}";
} // namespace

CVCenterButton::CVCenterButton(QWidget* parent, int id, const QString& text, const QSize& iconSize,
                               const QString& icon, const QString& activeIcon, bool selectOnHover)
    : QWidget(parent)
    , m_id(id)
    , m_selectOnHover(selectOnHover)
    , m_icon(icon)
    , m_activeIcon(activeIcon)
{
    auto* buttonLayout = new QVBoxLayout(this);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("EnterButton"));
    buttonLayout->addWidget(m_frame);

    m_iconLabel = new QLabel(m_frame);
    m_iconLabel->setObjectName(QStringLiteral("BtnLabelIcon"));
    m_iconLabel->setFixedSize(iconSize);
    // This is decided once: applyLook changes the icon's sheet but not its visibility, so a button
    // built without an icon does not show its active icon either.
    if (icon.isEmpty())
        m_iconLabel->hide();

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_iconLabel);
    row->addStretch(1);

    m_textLabel = new QLabel(text, m_frame);
    m_textLabel->setObjectName(QStringLiteral("BtnLabelText"));
    m_textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->setAlignment(Qt::AlignHCenter);
    frameLayout->addLayout(row);
    frameLayout->addWidget(m_textLabel);

    m_iconLabel->setStyleSheet(QString::fromLatin1(kIconSheet).arg(m_icon));
    m_textLabel->setStyleSheet(QString::fromLatin1(kBlackText));
}

void CVCenterButton::applyLook(const QString& frameSheet, const QString& iconPath, const QString& textSheet)
{
    m_frame->setStyleSheet(frameSheet);
    m_iconLabel->setStyleSheet(QString::fromLatin1(kIconSheet).arg(iconPath));
    m_textLabel->setStyleSheet(textSheet);
}

// Emits nothing, so an owner can call it from its slot for clicked without starting a loop. In a
// group, the owner also has to uncheck the previous button, since a button knows nothing of its
// neighbours.
void CVCenterButton::setChecked(bool checked)
{
    m_checked = checked;
    // The two modes use different colours: a checked hover button has white text on blue, a
    // checked plain one blue text on white.
    if (m_selectOnHover) {
        if (checked)
            applyLook(QString::fromLatin1(kHoverChecked), m_activeIcon, QString::fromLatin1(kWhiteText));
        else
            applyLook(QString::fromLatin1(kHoverUnchecked), m_icon, QString::fromLatin1(kBlackText));
    } else {
        if (checked)
            applyLook(QString::fromLatin1(kPlainChecked), m_activeIcon, QString::fromLatin1(kBlueText));
        else
            applyLook(QString::fromLatin1(kPlainUnchecked), m_icon, QString::fromLatin1(kBlackText));
    }
}

void CVCenterButton::setText(const QString& text)
{
    m_textLabel->setText(text);
}

QString CVCenterButton::getText() const
{
    return m_textLabel->text();
}

int CVCenterButton::getCurrentIndex() const
{
    return m_id;
}

void CVCenterButton::enterEvent(QEvent*)
{
    // The look is left alone here: the frame's :hover rule recolours it at once, and the rest
    // follows when the owner checks the button.
    if (m_selectOnHover) {
        emit clicked(m_id);
        return;
    }
    // The hover look is the checked look; a checked button keeps it anyway.
    if (!m_checked)
        applyLook(QString::fromLatin1(kPlainChecked), m_activeIcon, QString::fromLatin1(kBlueText));
}

void CVCenterButton::leaveEvent(QEvent*)
{
    // With select on hover the :hover rule ends by itself, and a checked button must keep its
    // look.
    if (m_selectOnHover || m_checked)
        return;
    applyLook(QString::fromLatin1(kPlainUnchecked), m_icon, QString::fromLatin1(kBlackText));
}

void CVCenterButton::mouseReleaseEvent(QMouseEvent*)
{
    // With select on hover this comes after the signal from entering, so one visit with a click
    // reports the same id twice.
    emit clicked(m_id);
}

void CVCenterButton::paintEvent(QPaintEvent*)
{
    // The frame and the labels draw everything.
}
