/*
 * Ties a two-entry combo box to the arm flag of one Tavu_ArmConfig. The entry is held by pointer,
 * so a change of the combo lands in the caller's record at once, and that record must stay alive
 * while the switch is bound to it.
 */
#include "alarm/calarmdefinedunit.h"

#include "alarm/cmycombobox.h"

#include <QHBoxLayout>
#include <QLabel>

CAlarmDefinedUnit::CAlarmDefinedUnit(int nType, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    m_pLabel = new QLabel(convertTypeToString(nType), this);
    m_pCombo = new CMyComboBox(this);
    m_pCombo->setMinimumWidth(60);
    m_pCombo->addItem(tr("Disarm"));
    m_pCombo->addItem(tr("Arm"));
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pCombo);
    m_nType = nType;
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmDefinedUnit::onCmbCurrentChanged);
}

QString CAlarmDefinedUnit::convertTypeToString(int nType)
{
    switch (nType) {
    case 0: return tr("Motion Detect");
    case 1: return tr("Camera Masking");
    case 2: return tr("Video Loss");
    case 3: return tr("IO Alarm");
    // Type 7, for instance, gives "Alarm:7" before translation.
    default: return QString("%1:%2").arg(tr("Alarm")).arg(nType);
    }
}

void CAlarmDefinedUnit::setConfig(Tavu_ArmConfig* pConfig)
{
    if (!pConfig)
        return;
    // The pointer moves first because updateDefined() may fire onCmbCurrentChanged(); in the other
    // order the new state would be written into the entry bound before.
    m_pConfig = pConfig;
    updateDefined((pConfig->bArmed & 1) ? 1 : 0);
}

void CAlarmDefinedUnit::updateDefined(int nIndex)
{
    m_pCombo->setCurrentIndex(nIndex);
}

void CAlarmDefinedUnit::onCmbCurrentChanged(int nIndex)
{
    // Until an entry is bound, changes of the combo have nowhere to go.
    if (!m_pConfig)
        return;
    if (nIndex == 0)
        m_pConfig->bArmed = 0;
    else if (nIndex == 1)
        m_pConfig->bArmed = 1;
}
