// Screenshots of the digital channel pages and dialogs, on the lobby recorder of the simulated site
// (192.168.1.12, eight digital channels).
#include "shotrun.h"

#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "deviceconfig/channels/cdigitalchannelconfig.h"
#include "deviceconfig/channels/cremotechanneldlg.h"
#include "deviceconfig/channels/cremotenetsetdlg.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "widgets/cloadingtableview.h"

#include "TavuTestControl.h"

#include <QStandardItemModel>
#include <QToolButton>

namespace {

long s_nvr = 0;

QToolButton* button(QWidget* owner, const char* text)
{
    for (QToolButton* b : owner->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->text() == QLatin1String(text))
            return b;
    }
    return nullptr;
}

// The frame bound to the lobby recorder as a click on its row does, showing a page of a function.
QWidget* nvrPage(ShotRun& run, int nFunction)
{
    CDeviceConfigWidget* frame = run.configFrame();
    if (!frame)
        return nullptr;
    if (!s_nvr) {
        s_nvr = CGlobalLogic::Instance()->addDevice(0, 0, "192.168.1.12", 34567, "", "admin", "Lobby#2024",
                                                    "Lobby NVR", 0, 8, 1, 0);
        ShotRun::waitFor([] {
            Tavu_DeviceInfo info;
            return CGlobalLogic::Instance()->getDeviceInfo(s_nvr, &info) > 0 && info.lOnline > 0;
        }, 5000);
    }
    if (frame->currentDeviceID() != s_nvr) {
        emit frame->bindDeviceChannel(s_nvr, -1);
        TavuTest_WaitIdle(5000);
        ShotRun::pause(300);
    }
    frame->onFunctionSelected(nFunction);
    ShotRun::pause(800);
    return frame->page(nFunction);
}

// The remote channel dialog of the digital channel page opened by "Add", after a camera search with
// the first camera picked.
CRemoteChannelDlg* searchedDialog(ShotRun& run)
{
    auto* page = qobject_cast<CDigitalChannelConfig*>(nvrPage(run, ConfigFunction_DigitalChannel));
    if (!page)
        return nullptr;
    CRemoteChannelDlg* dlg = page->dialog();
    dlg->setDigitalInfo(nullptr, page->model()->rowCount(), 0, s_nvr, 0);
    dlg->show();
    ShotRun::pause(500);
    if (QToolButton* search = button(dlg, "Search"))
        search->click();
    ShotRun::waitFor([dlg] { return dlg->resultModel()->rowCount() > 0; }, 3000);
    ShotRun::pause(300);
    dlg->onClickedRow(dlg->resultModel()->index(0, 1));
    dlg->table()->selectRow(0);
    ShotRun::pause(300);
    return dlg;
}

} // namespace

bool shootDigitalChannel(ShotRun& run)
{
    QWidget* page = nvrPage(run, ConfigFunction_DigitalChannel);
    return page && run.save(page->parentWidget(), QStringLiteral("config-digitalchannel"));
}

bool shootChannelStatus(ShotRun& run)
{
    QWidget* page = nvrPage(run, ConfigFunction_ChannelStatus);
    return page && run.save(page->parentWidget(), QStringLiteral("config-channelstatus"));
}

bool shootRemoteChannel(ShotRun& run)
{
    CRemoteChannelDlg* dlg = searchedDialog(run);
    if (!dlg)
        return false;
    const bool saved = run.save(dlg, QStringLiteral("config-remotechannel"));
    dlg->hide();
    return saved;
}

bool shootRemoteNetSet(ShotRun& run)
{
    CRemoteChannelDlg* dlg = searchedDialog(run);
    if (!dlg)
        return false;
    // "NetConfig" as the operator presses it; the dialog is shown, Auto pressed and the picture taken
    // in place of the modal run.
    bool saved = false;
    const auto runDialog = CSeams::get().runDialog;
    CSeams::get().runDialog = [&run, &saved](QDialog* netSet) {
        netSet->show();
        ShotRun::pause(300);
        if (QToolButton* autoButton = button(netSet, "Auto"))
            autoButton->click();
        ShotRun::pause(300);
        saved = run.save(netSet, QStringLiteral("config-netset"));
        netSet->hide();
        return int(QDialog::Rejected);
    };
    if (QToolButton* netConfig = button(dlg, "NetConfig"))
        netConfig->click();
    CSeams::get().runDialog = runDialog;
    dlg->hide();
    return saved;
}
