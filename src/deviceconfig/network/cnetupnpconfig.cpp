/*
 * Shows and saves the UPnP switch of a device together with the ports it reports as mapped. An
 * accepted answer is read from the page's record into the form. A save goes the other way and
 * changes only the enable byte, so the ports in the record stay as they were.
 */
#include "deviceconfig/network/cnetupnpconfig.h"
#include "ui_cnetupnpconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

namespace {

// Initialising this constant is what adds the tab, before any container is built; its value is not
// read here.
const bool cNetUPNPConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 17, QT_TRANSLATE_NOOP("CNetworkConfig", "UPNP"),
                                                  Tavu_Ability_NetUPnP,
                                                  [](QWidget* parent) { return new CNetUPNPConfig(parent); });

} // namespace

CNetUPNPConfig::CNetUPNPConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetUPNPConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetUPNPConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetUPNPConfig>(Tavu_Cfg_NetUPnP);
    ui->textBrowser->setText(tr("Make sure UPNP is running on rounter,before using this."));
    // The port boxes stay disabled because they display what the device reports. The validator
    // limits typing only: setText() bypasses it, which is how onUpdateConfig() can show 0.
    for (QLineEdit* e : {ui->lineEditHttpPort, ui->lineEditTcpPort, ui->lineEditMobilePort}) {
        e->setValidator(new QIntValidator(1, 65535, e));
        e->setEnabled(false);
    }
}

CNetUPNPConfig::~CNetUPNPConfig()
{
    delete ui;
}

void CNetUPNPConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout_2, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnableUPNP}, 100, 22);
    CFixedSize::size({ui->lineEditHttpPort, ui->lineEditTcpPort, ui->lineEditMobilePort}, 150, 22);
    CFixedSize::size({ui->textBrowser}, 260, 200);
}

void CNetUPNPConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->lineEditHttpPort, ui->lineEditTcpPort, ui->lineEditMobilePort});
}

void CNetUPNPConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_NetUPNPConfig& r = *m_pRecord;
    qCDebug(lcConfig) << "updateUPNPConfig";
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(r.bEnable);
    ui->checkBoxEnableUPNP->setChecked(on);
    // Ports count as mapped only when UPnP is on and the state flag is set. With UPnP on, the
    // state clear and 80 in nHttpPort, the box shows 0, not 80.
    const bool mapped = on && CRecordFields::flag(r.bState);
    ui->lineEditHttpPort->setText(QString::number(mapped ? r.nHttpPort : 0));
    ui->lineEditTcpPort->setText(QString::number(mapped ? r.nTcpPort : 0));
    ui->lineEditMobilePort->setText(QString::number(mapped ? r.nMobilePort : 0));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Leaves the record untouched when beginSave() refuses.
void CNetUPNPConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnableUPNP->isChecked());
    trySaveConfig();
}
