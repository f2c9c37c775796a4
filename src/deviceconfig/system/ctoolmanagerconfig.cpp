#include "deviceconfig/system/ctoolmanagerconfig.h"

#include "deviceconfig/system/cresumedefaultconfig.h"

#include <QTabWidget>

CToolManagerConfig::CToolManagerConfig(QWidget* parent)
    : CConfigTabContainer(parent, RebuildEveryShow, QSize(80, 35))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CToolManagerConfig"));
    tabWidget()->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    // Both pages live from here on; every show selects the first tab again.
    rebuild();
    disconnect(okButton(), &QToolButton::clicked, this, &CConfigTabContainer::onOk);
    connect(okButton(), &QToolButton::clicked, this, &CToolManagerConfig::onOk);
    connect(cancelButton(), &QToolButton::clicked, this, &CToolManagerConfig::onCancel);
    connect(tabWidget(), &QTabWidget::currentChanged, this, &CToolManagerConfig::onTabChanged);
}

void CToolManagerConfig::onOk()
{
    const bool sent = onApply();
    // The accounts page saves nothing of its own: OK leaves from it at once.
    if (sent || !qobject_cast<CResumeDefaultConfig*>(currentPage()))
        emit returnToMainPanel();
}

void CToolManagerConfig::onCancel()
{
    // Cancel leaves through returnToMainPanel(), to which the button is connected directly.
}

void CToolManagerConfig::onTabChanged(int nIndex)
{
    Q_UNUSED(nIndex)
}
