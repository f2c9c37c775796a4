/*
 * Builds the unit hidden and turns one number into opposite day and night ticks; a negative time
 * counts as day.
 */
#include "alarm/calarmdefinedchannelunit.h"

CAlarmDefinedChannelUnit::CAlarmDefinedChannelUnit(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    setVisible(false);
}

void CAlarmDefinedChannelUnit::setAlarmTime(int nTime)
{
    m_ui.m_ckbDay->setChecked(nTime != 0);
    m_ui.m_ckbNight->setChecked(nTime == 0);
}
