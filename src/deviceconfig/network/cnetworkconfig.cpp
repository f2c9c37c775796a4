/*
 * Hosts the network tabs and registers itself as the page for the network function. Pages add
 * their own tabs through the container; the code here only wires the DDNS status signal to a page
 * that can receive it.
 */
#include "deviceconfig/network/cnetworkconfig.h"

#include "core/cmainini.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

#include <QMetaMethod>

namespace {

const bool cNetworkConfigRegistered = CConfigPageRegistry::add({ConfigFunction_Network},
                                                 [](QWidget* parent) { return new CNetworkConfig(parent); });

} // namespace

CNetworkConfig::CNetworkConfig(QWidget* parent) : CConfigTabContainer(parent, RebuildEveryShow, scaled(75, 25))
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetworkConfig"));
    connect(cancelButton(), &QToolButton::clicked, this, &CNetworkConfig::onCancel);
}

void CNetworkConfig::onCancel()
{
}

void CNetworkConfig::pageCreated(int nOrder, QWidget* page)
{
    Q_UNUSED(nOrder)
    // The DDNS page takes its status answers under a name of its own.
    const QByteArray slot = QMetaObject::normalizedSignature("onUpdateConfigByType(long,int,int,char*,int)");
    // The slot is looked up by signature, so the container needs no page type. Pages without it
    // give -1 and stay unconnected; changing the slot's parameters would silently end the
    // connection.
    const int index = page->metaObject()->indexOfSlot(slot.constData());
    if (index >= 0) {
        const QMetaMethod signal = QMetaMethod::fromSignal(&CNetworkConfig::updateDDNSStatus);
        connect(this, signal, page, page->metaObject()->method(index));
    }
}
