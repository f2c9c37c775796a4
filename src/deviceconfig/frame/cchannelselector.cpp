/*
 * Keeps a page's channel combo in step with the device and channel in
 * CConfigPageBase::_commonInfo. Items are rebuilt only for another device or after a failed read;
 * selecting happens on every update with signals blocked, so it never runs pick.
 */
#include "deviceconfig/frame/cchannelselector.h"

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QComboBox>
#include <QSignalBlocker>

CChannelSelector::CChannelSelector(QComboBox* box, CConfigPageBase* page, AllEntry all)
    : QObject(page), m_pBox(box), m_pPage(page), m_all(all)
{
    connect(m_pBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CChannelSelector::pick);
}

int CChannelSelector::channelCount()
{
    const sCommonInfo& info = CConfigPageBase::_commonInfo;
    // Each count is clamped to 0..65536 before adding, so the sum cannot overflow; -1 and 4 give
    // 4.
    return qBound(0, info.nChannelNum, 1 << 16) + qBound(0, info.nExtChannelNum, 1 << 16);
}

int CChannelSelector::shownChannel() const
{
    const int channel = CConfigPageBase::_commonInfo.nChannel;
    if (channel < 0)
        return m_all == WithAll ? -1 : 0;
    return channel;
}

void CChannelSelector::update(int nCount, Unmatched unmatched, bool bRead)
{
    const QSignalBlocker blocker(m_pBox);
    const long device = CConfigPageBase::_commonInfo.lDeviceID;
    if (device != m_lDeviceID || !m_bRead) {
        m_lDeviceID = device;
        m_bRead = bRead;
        m_pBox->clear();
        for (int i = 0; i < nCount; ++i)
            m_pBox->addItem(QString::number(i + 1), i);
        if (m_all == WithAll && nCount > 1)
            m_pBox->addItem(tr("ALL"), -1);
    }
    // With WithAll and one channel there is no -1 item, so a bound -1 is not found: SelectFirst
    // shows channel 1, KeepUnmatched changes nothing.
    const int index = m_pBox->findData(shownChannel());
    if (index >= 0 || unmatched == SelectFirst)
        CConfigPageBase::setComboBoxIndex(shownChannel(), m_pBox);
}

void CChannelSelector::pick(int nIndex)
{
    if (nIndex < 0 || m_lDeviceID <= 0 || !m_pPage->isVisible())
        return;
    emit m_pPage->updateConfigByChannelChanged(m_lDeviceID, m_pBox->itemData(nIndex).toInt());
}
