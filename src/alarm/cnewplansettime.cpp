/*
 * Passes the parent on and builds an empty page.
 */
#include "alarm/cnewplansettime.h"

CNewPlanSetTime::CNewPlanSetTime(QWidget* parent)
    : QWidget(parent)
{
}
