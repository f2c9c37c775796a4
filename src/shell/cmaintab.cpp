/*
 * Builds one tab out of two tool buttons: the tab button fills the layout, while the close button
 * lies over its upper right corner and is placed by resizeEvent. setTabInfo stores the tab's
 * description, whose closable flag decides whether the pointer's coming and going shows and hides
 * the close button. Clicks only go out as signals; removing the tab is left to the receiver.
 */
#include "shell/cmaintab.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QToolButton>
#include <QVBoxLayout>

CMainTab::CMainTab(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(false);
    setObjectName(QStringLiteral("MainTab"));
    setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pTabButton = new QToolButton(this);
    m_pTabButton->setObjectName(QStringLiteral("MainTapButton"));
    m_pTabButton->setCheckable(true);
    m_pTabButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTabButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pTabButton->setFixedHeight(75);
    layout->addWidget(m_pTabButton);
    connect(m_pTabButton, &QToolButton::clicked, this, &CMainTab::clicked);
    connect(m_pTabButton, &QToolButton::toggled, this, &CMainTab::onToggled);

    const double scale = CMainIni::GetGuiScale();
    const int closeSize = int(20 * scale);
    m_pCloseButton = new QToolButton(this);
    m_pCloseButton->setObjectName(QStringLiteral("TabCloseButton"));
    m_pCloseButton->setFixedSize(closeSize, closeSize);
    m_pCloseButton->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/tab_close.png")));
    m_pCloseButton->setIconSize(QSize(closeSize, closeSize));
    m_pCloseButton->hide();
    connect(m_pCloseButton, &QToolButton::clicked, this, &CMainTab::onClosed);
}

void CMainTab::setTabInfo(const sTabInfo& info, int wrapped)
{
    m_pTabButton->setText(info.name);
    m_pTabButton->setIcon(info.icon);
    // A name on two lines needs more of the button's fixed height of 75, so its icon gets 35
    // pixels instead of the configured size.
    const int iconSize = wrapped ? 35 : CMainIni::currentMainTabBarFunctionButtonIconSize();
    m_pTabButton->setIconSize(QSize(iconSize, iconSize));
    m_tabInfo = info;
    m_pWidget = info.widget;
}

sTabInfo CMainTab::tabInfo() const
{
    // The QPointer turns null with the page's destruction, which the plain pointer stored in
    // m_tabInfo does not.
    sTabInfo info = m_tabInfo;
    info.widget = m_pWidget.data();
    return info;
}

void CMainTab::setChecked(bool bChecked)
{
    m_pTabButton->setChecked(bChecked);
}

void CMainTab::onClosed()
{
    emit closed(m_pTabButton);
}

void CMainTab::onToggled(bool)
{
}

void CMainTab::enterEvent(QEvent* event)
{
    if (m_tabInfo.closable)
        m_pCloseButton->show();
    QWidget::enterEvent(event);
}

void CMainTab::leaveEvent(QEvent* event)
{
    if (m_tabInfo.closable)
        m_pCloseButton->hide();
    QWidget::leaveEvent(event);
}

void CMainTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At a scale of 1.5 and a width of 120 the button is 30 wide and starts at 90, flush with the
    // right edge.
    m_pCloseButton->move(int(width() - 20 * CMainIni::GetGuiScale()), -1);
    m_pCloseButton->raise();
}
