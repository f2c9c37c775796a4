#pragma once

#include "ui_calarmdefinedchannelunit.h"

#include <QFrame>

// A one-line arming unit of a channel: its name, an enable box and a day and a night box, of which
// the unit ticks exactly one when told the alarm time. It starts hidden; the owner shows it.
class CAlarmDefinedChannelUnit : public QFrame
{
    Q_OBJECT

public:
    explicit CAlarmDefinedChannelUnit(QWidget* parent = nullptr);

    // A nonzero time ticks the day box, 0 the night box; the other box is cleared.
    void setAlarmTime(int nTime);
    void updateDate(int nValue) { m_nValue = nValue; }
    int value() const { return m_nValue; }
    // The unit is given its channel by the owner's form; there is nothing more to do here.
    void setAlarmChannel() {}

    Ui::CAlarmDefinedChannelUnit& form() { return m_ui; }

private:
    Ui::CAlarmDefinedChannelUnit m_ui;
    int m_nValue = 0;
};
