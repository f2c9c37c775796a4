#pragma once

#include "alarm/cnewplanlinkagetab.h"

// The "Alarm Output" tab of a new alarm plan's linkage: the device tree beside the table of linked
// alarm outputs.
class CNewPlanLinkageAlarmOutput : public CNewPlanLinkageTab
{
    Q_OBJECT

public:
    explicit CNewPlanLinkageAlarmOutput(QWidget* parent = nullptr) : CNewPlanLinkageTab(parent) {}
};
