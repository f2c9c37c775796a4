/*
 * Connects a page's channel box, enable box and linkage panel to the common page frame.
 * setupAlarmPage must come first, because the loading methods and slots use the pointers it
 * stores. A load then refreshes the channel list and applies the record's enable flag through the
 * same slot that a click uses.
 */
#include "deviceconfig/alarm/calarmpagebase.h"

#include "deviceconfig/frame/cchannelselector.h"

#include <QCheckBox>
#include <QComboBox>

CAlarmPageBase::CAlarmPageBase(QWidget* parent) : CConfigPageBase(parent)
{
}

bool CAlarmPageBase::abilityFlag(int nByte)
{
    const unsigned char* ability = _commonInfo.pAbility;
    // The null and range tests come first, so the byte is read only when it exists.
    return ability && nByte >= 0 && nByte < Tavu_Ability_Length && CRecordFields::flag(ability[nByte]);
}

void CAlarmPageBase::setupAlarmPage(QComboBox* channel, QCheckBox* enable, CAlarmLinkagePanel* panel)
{
    m_pChannelBox = channel;
    m_pEnable = enable;
    m_pLinkage = panel;
    m_pChannels = new CChannelSelector(channel, this, CChannelSelector::WithAll);
    // The operator's pick reaches the selector through the page's slot only: with the selector's
    // own connection as well, every pick asked the frame twice.
    disconnect(channel, nullptr, m_pChannels, nullptr);
    connect(channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CAlarmPageBase::onChannelNoChanged);
    connect(enable, &QCheckBox::stateChanged, this, &CAlarmPageBase::onEnableCheckStatusChanged);
}

void CAlarmPageBase::beginLoad(int nResult, int nChannels, QWidget* kept)
{
    m_pChannels->update(nChannels, CChannelSelector::SelectFirst, nResult != 0);
    enableInputs(nResult != 0, {m_pChannelBox, kept});
}

void CAlarmPageBase::loadEnable(unsigned char byEnable)
{
    const bool on = CRecordFields::flag(byEnable);
    {
        // The signal is blocked and the slot called directly below, so the gating runs exactly
        // once, even if the box already had this state.
        QSignalBlocker block(m_pEnable);
        m_pEnable->setChecked(on);
    }
    onEnableCheckStatusChanged(on ? Qt::Checked : Qt::Unchecked);
}

void CAlarmPageBase::onEnableCheckStatusChanged(int nState)
{
    // Both boxes are exempt: if the enable box were switched off with the rest, it could not be
    // ticked again.
    enableInputs(nState == Qt::Checked, {m_pChannelBox, m_pEnable});
}

void CAlarmPageBase::onChannelNoChanged(int nIndex)
{
    m_pChannels->pick(nIndex);
}

void CAlarmPageBase::fillSensitivity(QComboBox* box)
{
    box->clear();
    for (const char* level : {QT_TR_NOOP("Lowest"), QT_TR_NOOP("Lower"), QT_TR_NOOP("Middle"), QT_TR_NOOP("Higher"),
                              QT_TR_NOOP("Very High"), QT_TR_NOOP("Highest")})
        box->addItem(tr(level));
}
