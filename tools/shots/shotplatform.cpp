// The platform, messaging and transmission tabs of the network container on the simulated
// recorder, each as config-platform-<tab>.png.
#include "shotrun.h"

#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/network/cnetworkconfig.h"

#include <QTabWidget>

#include "TavuClient.h"

// Selects the listed tabs in turn and saves the whole frame with each one showing. A missing page
// makes the result false, but the remaining tabs are still taken.
bool shootPlatformTabs(ShotRun& run)
{
    CDeviceConfigWidget* frame = run.configFrame();
    if (!frame)
        return false;
    const struct {
        // The key handed to network->page(), not a position in this array; {2, "ipv6"} ends up as
        // config-platform-ipv6.png.
        int nOrder;
        const char* name;
    } tabs[] = {{2, "ipv6"},   {15, "serialtrans"}, {19, "domainserver"}, {20, "registration"},
                {21, "keyboard"}, {22, "access"},   {23, "phone"},        {24, "mms"},
                {25, "spvmn"},  {26, "vpn"},         {27, "pms"}};
    frame->onFunctionSelected(ConfigFunction_Network);
    ShotRun::pause(800);
    auto* network = qobject_cast<CNetworkConfig*>(frame->page(ConfigFunction_Network));
    if (!network)
        return false;
    bool ok = true;
    for (const auto& t : tabs) {
        QWidget* page = network->page(t.nOrder);
        if (!page) {
            ok = false;
            continue;
        }
        network->tabWidget()->setCurrentWidget(page);
        ShotRun::pause(800);
        // save() stands left of && so that it still runs after an earlier failure; with ok first,
        // one missing page would suppress every later picture.
        ok = run.save(frame, QStringLiteral("config-platform-%1").arg(QLatin1String(t.name))) && ok;
    }
    frame->onReturnMainPanel();
    return ok;
}
