/*
 * Registers the tab container for the intelligent alarms; the tabs come from the pages themselves,
 * which name this class in registerTab, as CFaceDetectConfig does.
 */
#include "deviceconfig/intelligent/cintelligentalarmconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

#include <QTabWidget>

namespace {

// The registering happens while the constant is initialised, so no other code has to call it.
const bool cIntelligentAlarmConfigRegistered = CConfigPageRegistry::add({ConfigFunction_IntelligentAlarm},
                                                 [](QWidget* parent) { return new CIntelligentAlarmConfig(parent); });

} // namespace

CIntelligentAlarmConfig::CIntelligentAlarmConfig(QWidget* parent)
    : CConfigTabContainer(parent, RebuildEveryShow, QSize(80, 35))
{
    Q_UNUSED(cIntelligentAlarmConfigRegistered)
    setObjectName(QStringLiteral("DeviceConfigWidget_CIntelligentAlarmConfig"));
    tabWidget()->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
}
