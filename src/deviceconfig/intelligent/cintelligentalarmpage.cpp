/*
 * Shares the switch handling of the intelligent alarm pages: a derived page calls
 * setupIntelligentPage once in its constructor, then beginLoad and loadEnable for each answer.
 */
#include "deviceconfig/intelligent/cintelligentalarmpage.h"

#include <QCheckBox>

CIntelligentAlarmPage::CIntelligentAlarmPage(QWidget* parent) : CConfigPageBase(parent)
{
}

int CIntelligentAlarmPage::channelCount(int nCount1, int nCount2)
{
    // Each count is limited before the addition, so that two huge counts from a device cannot
    // overflow the sum.
    return CRecordFields::clampCount(CRecordFields::clampCount(nCount1, CAlarmLinkagePanel::MaxChannel)
                                         + CRecordFields::clampCount(nCount2, CAlarmLinkagePanel::MaxChannel),
                                     CAlarmLinkagePanel::MaxChannel);
}

bool CIntelligentAlarmPage::abilityFlag(int nByte)
{
    const unsigned char* ability = _commonInfo.pAbility;
    return ability && nByte >= 0 && nByte < Tavu_Ability_Length && CRecordFields::flag(ability[nByte]);
}

void CIntelligentAlarmPage::setupIntelligentPage(QCheckBox* enable, CAlarmLinkagePanel* panel,
                                                 const QList<QWidget*>& spared, const QList<QWidget*>& keptOnFailure)
{
    m_pEnable = enable;
    m_pLinkage = panel;
    m_spared = spared;
    m_keptOnFailure = keptOnFailure;
    connect(enable, &QCheckBox::stateChanged, this, &CIntelligentAlarmPage::onEnableCheckStatusChanged);
}

void CIntelligentAlarmPage::enableAllBut(bool bEnable, const QList<QWidget*>& keep)
{
    // Only direct children are visited, since Qt disables a widget's own children with it. Layouts
    // fail the cast, and dialogs owned by the page are windows, so they stay usable.
    for (QObject* child : children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        if (!w || w == overlay() || w->isWindow() || keep.contains(w))
            continue;
        w->setEnabled(bEnable);
    }
}

void CIntelligentAlarmPage::beginLoad(int nResult)
{
    enableAllBut(nResult != 0, m_keptOnFailure);
}

void CIntelligentAlarmPage::loadEnable(unsigned char byEnable)
{
    const bool on = CRecordFields::flag(byEnable);
    {
        // setChecked signals only a real change, so the signal is blocked and the handler called
        // once by hand, even when the state stays the same.
        QSignalBlocker block(m_pEnable);
        m_pEnable->setChecked(on);
    }
    onEnableCheckStatusChanged(on ? Qt::Checked : Qt::Unchecked);
}

void CIntelligentAlarmPage::onEnableCheckStatusChanged(int nState)
{
    // The switch itself is kept out, or turning it off would leave no way to turn it on again.
    enableAllBut(nState == Qt::Checked, m_spared + QList<QWidget*>{m_pEnable});
}
