/*
 * Registers the alarm input and output pages as factories under the container's class name, and
 * sets up the container that holds them as tabs.
 */
#include "deviceconfig/alarm/calarmioconfig.h"

#include "deviceconfig/alarm/calarminputconfig.h"
#include "deviceconfig/alarm/calarmoutputconfig.h"

namespace {

// The && runs the second registration only after the first returned true; the variable exists to
// make both calls happen during static initialization.
const bool tabs =
    CConfigTabContainer::registerTab("CAlarmIOConfig", 1, QT_TRANSLATE_NOOP("CAlarmIOConfig", "Alarm Input"), -1,
                                     [](QWidget* parent) { return new CAlarmInputConfig(parent); })
    && CConfigTabContainer::registerTab("CAlarmIOConfig", 2, QT_TRANSLATE_NOOP("CAlarmIOConfig", "Alarm Output"), -1,
                                        [](QWidget* parent) { return new CAlarmOutputConfig(parent); });

} // namespace

// Its buttons keep one size whatever the interface scale.
CAlarmIOConfig::CAlarmIOConfig(QWidget* parent) : CConfigTabContainer(parent, RebuildEveryShow, QSize(80, 35))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmIOConfig"));
}

void CAlarmIOConfig::onEnableAllControl(bool bEnable)
{
    for (QWidget* child : findChildren<QWidget*>())
        child->setEnabled(bEnable);
}
