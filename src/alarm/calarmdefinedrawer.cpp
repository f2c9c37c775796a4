#include "alarm/calarmdefinedrawer.h"

#include "alarm/calarmchnldefineduint.h"
#include "alarm/calarmlinkpanel.h"

#include <QVBoxLayout>

CAlarmDefineDrawer::CAlarmDefineDrawer(CAlarmLinkPanel* linkPanel, QWidget* parent)
    : CDrawerBox(parent), m_pLinkPanel(linkPanel)
{
    setItemAlignment(Qt::AlignTop);
    setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizeConstraint(QLayout::SetMinAndMaxSize);
    // The panel lives in the drawer from the start, hidden, so that it is never a window of its own
    // and goes with the drawer.
    if (m_pLinkPanel) {
        m_pLinkPanel->setParent(this);
        m_pLinkPanel->hide();
    }
}

int CAlarmDefineDrawer::layoutPosition(QWidget* widget) const
{
    return widget ? drawerLayout()->indexOf(widget) : -1;
}

void CAlarmDefineDrawer::setCurrentItem(CDrawerBoxItem* item)
{
    if (!m_pLinkPanel || !item)
        return;
    if (item == currentItem()) {
        m_pLinkPanel->setVisible(!m_pLinkPanel->isVisible());
        return;
    }
    if (auto* row = qobject_cast<CAlarmChnlDefinedUint*>(item)) {
        // The panel moves on to this row's record; links edited for the row open so far and not
        // applied are dropped with it.
        m_pLinkPanel->setChannel(row->deviceID(), row->kind(), row->channel(), row->getAlarmArmConfig());
        QVBoxLayout* layout = drawerLayout();
        layout->removeWidget(m_pLinkPanel);
        m_pLinkPanel->hide();
        const int position = layout->indexOf(row);
        if (position >= 0) {
            layout->insertWidget(position + 1, m_pLinkPanel);
            m_pLinkPanel->show();
        }
    }
    CDrawerBox::setCurrentItem(item);
}
