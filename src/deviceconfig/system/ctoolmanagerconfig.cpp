#include "deviceconfig/system/ctoolmanagerconfig.h"

#include <QTabWidget>

CToolManagerConfig::CToolManagerConfig(QWidget* parent)
    : CConfigTabContainer(parent, RebuildEveryShow, QSize(80, 35))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CToolManagerConfig"));
    tabWidget()->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
}
