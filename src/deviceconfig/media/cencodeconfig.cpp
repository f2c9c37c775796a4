#include "deviceconfig/media/cencodeconfig.h"

#include "core/cmainini.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/media/cencodesnapshotconfig.h"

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
    // The snapshot encoding page is made and wired to the frame through this container, but it is
    // no tab and nothing shows it, so it never asks for or sends its record by itself.
    auto* pSnapShot = new CEncodeSnapShotConfig(this);
    connect(pSnapShot, &CConfigPageBase::getConfig, this, &CEncodeConfig::getConfig);
    connect(pSnapShot, &CConfigPageBase::saveConfig, this, &CEncodeConfig::saveConfig);
    connect(this, &CEncodeConfig::notifySaveConfigResult, pSnapShot, &CConfigPageBase::onNotifySavedResult);
    pSnapShot->hide();
}

void CEncodeConfig::onConcel()
{
    emit returnToMainPanel();
}

void CEncodeConfig::tabCurrentChanged(int nIndex)
{
    Q_UNUSED(nIndex)
}
