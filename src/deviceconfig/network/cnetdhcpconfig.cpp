#include "deviceconfig/network/cnetdhcpconfig.h"
#include "ui_cnetdhcpconfig.h"

CNetDHCPConfig::CNetDHCPConfig(QWidget* parent) : QWidget(parent), ui(new Ui::CNetDHCPConfig)
{
    // Named before the form is built, so the form keeps this name.
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDHCPConfig"));
    ui->setupUi(this);
}

CNetDHCPConfig::~CNetDHCPConfig()
{
    delete ui;
}

void CNetDHCPConfig::onEnableAllControl(bool bEnable)
{
    for (QObject* child : children())
        if (QWidget* w = qobject_cast<QWidget*>(child))
            w->setEnabled(bEnable);
}
