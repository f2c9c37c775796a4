#include "deviceconfig/media/cencodeconfig.h"

#include "core/cmainini.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

const bool cEncodeConfigRegistered = CConfigPageRegistry::add({ConfigFunction_EncodeConfig},
                                                 [](QWidget* parent) { return new CEncodeConfig(parent); });

} // namespace

CEncodeConfig::CEncodeConfig(QWidget* parent)
    : CConfigTabContainer(parent, RebuildEveryShow, QSize(scaled(75), scaled(25)))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeConfig"));
    disconnect(cancelButton(), &QToolButton::clicked, this, &CConfigTabContainer::returnToMainPanel);
    connect(cancelButton(), &QToolButton::clicked, this, &CEncodeConfig::onConcel);
    connect(tabWidget(), &QTabWidget::currentChanged, this, &CEncodeConfig::tabCurrentChanged);
}

void CEncodeConfig::onConcel()
{
    emit returnToMainPanel();
}

void CEncodeConfig::tabCurrentChanged(int nIndex)
{
    Q_UNUSED(nIndex)
}
