/*
 * Registers the video detection container as a configuration page, so that the registry can create
 * it through a factory.
 */
#include "deviceconfig/alarm/cvideodetectconfig.h"

#include "core/cmainini.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

namespace {

// Both function identifiers share one factory; the constant exists for the registration its
// initialiser performs.
const bool cVideoDetectConfigRegistered = CConfigPageRegistry::add({ConfigFunction_VideoDetect, ConfigFunction_SmartAlert},
                                                 [](QWidget* parent) { return new CVideoDetectConfig(parent); });

} // namespace

CVideoDetectConfig::CVideoDetectConfig(QWidget* parent)
    : CConfigTabContainer(parent, RebuildOnDeviceChange, scaled(75, 25))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVideoDetectConfig"));
}
