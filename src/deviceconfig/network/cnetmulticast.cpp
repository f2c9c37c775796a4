#include "deviceconfig/network/cnetmulticast.h"
#include "ui_cnetmulticast.h"

CNetMultiCast::CNetMultiCast(QWidget* parent) : QWidget(parent), ui(new Ui::CNetMultiCast)
{
    // Named before the form is built, so the form keeps this name.
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetMultiCast"));
    ui->setupUi(this);
}

CNetMultiCast::~CNetMultiCast()
{
    delete ui;
}

void CNetMultiCast::onEnableAllControl(bool bEnable)
{
    for (QObject* child : children())
        if (QWidget* w = qobject_cast<QWidget*>(child))
            w->setEnabled(bEnable);
}
