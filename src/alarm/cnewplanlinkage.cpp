/*
 * Builds a tab widget with two pages, one for linked channels and one for linked alarm outputs,
 * and lets it fill the layout. addTab() reparents both pages to the tab widget, so they are
 * destroyed together with it.
 */
#include "alarm/cnewplanlinkage.h"

#include "alarm/cnewplanlinkagealarmoutput.h"
#include "alarm/cnewplanlinkagechannel.h"

#include <QHBoxLayout>
#include <QTabWidget>

CNewPlanLinkage::CNewPlanLinkage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setStyleSheet("QTabWidget{background:transparent;}");
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* channel = new CNewPlanLinkageChannel(this);
    channel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* output = new CNewPlanLinkageAlarmOutput(this);
    output->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->addTab(channel, tr("Channel"));
    m_pTabs->addTab(output, tr("Alarm Output"));
    layout->addWidget(m_pTabs);
}
