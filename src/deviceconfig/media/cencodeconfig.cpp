#include "deviceconfig/media/cencodeconfig.h"

#include "core/cmainini.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

namespace {

const bool cEncodeConfigRegistered = CConfigPageRegistry::add({ConfigFunction_EncodeConfig},
                                                 [](QWidget* parent) { return new CEncodeConfig(parent); });

} // namespace

CEncodeConfig::CEncodeConfig(QWidget* parent)
    : CConfigTabContainer(parent, RebuildEveryShow, QSize(scaled(75), scaled(25)))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeConfig"));
}
