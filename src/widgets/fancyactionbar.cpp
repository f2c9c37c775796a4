/*
 * Turns actions into tool buttons in one row. Each button takes its action as default action and
 * listens to its changes, so callers work on the action and not on the button.
 */
#include "widgets/fancyactionbar.h"

#include "widgets/fancytoolbutton.h"

#include <QAction>
#include <QHBoxLayout>

FancyActionBar::FancyActionBar(QWidget* parent)
    : QWidget(parent)
    , m_actionsLayout(new QHBoxLayout)
{
    setObjectName(QStringLiteral("actionbar"));
    auto* barLayout = new QHBoxLayout;
    barLayout->addLayout(m_actionsLayout);
    // The gap lies outside the inner layout, so added buttons stay in front of it.
    barLayout->addSpacing(8);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    setLayout(barLayout);
    setContentsMargins(0, 2, 0, 0);
}

void FancyActionBar::insertAction(int index, QAction* action)
{
    auto* button = new FancyToolButton(this);
    button->setDefaultAction(action);
    // The default action supplies icon and text; this connection adds visibility, taken over at
    // the action's next change.
    connect(action, &QAction::changed, button, &FancyToolButton::actionChanged);
    m_actionsLayout->insertWidget(index, button);
}

// Shares the row with insertAction, so an action appended later lands behind this one.
void FancyActionBar::addProjectSelector(QAction* action)
{
    auto* button = new FancyToolButton(this);
    button->setDefaultAction(action);
    connect(action, &QAction::changed, button, &FancyToolButton::actionChanged);
    m_actionsLayout->addWidget(button);
}

QLayout* FancyActionBar::actionsLayout() const
{
    return m_actionsLayout;
}

QSize FancyActionBar::minimumSizeHint() const
{
    return sizeHint();
}

void FancyActionBar::paintEvent(QPaintEvent*)
{
    // Nothing behind the buttons.
}
