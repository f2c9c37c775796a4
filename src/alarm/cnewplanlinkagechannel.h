#pragma once

#include "alarm/cnewplanlinkagetab.h"

// The "Channel" tab of a new alarm plan's linkage: the device tree beside the table of linked
// channels.
class CNewPlanLinkageChannel : public CNewPlanLinkageTab
{
    Q_OBJECT

public:
    explicit CNewPlanLinkageChannel(QWidget* parent = nullptr) : CNewPlanLinkageTab(parent) {}
};
