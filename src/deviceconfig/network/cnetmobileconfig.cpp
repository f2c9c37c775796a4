/*
 * Shows and saves an on/off flag and a port for a device's mobile service. An accepted answer
 * fills the two widgets from m_pRecord, and a save checks the port before copying both values back
 * and sending the record. The port field can be edited only while the enable box is ticked, a rule
 * applied both when an answer arrives and when the tick changes.
 */
#include "deviceconfig/network/cnetmobileconfig.h"
#include "ui_cnetmobileconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

namespace {

const bool cNetMobileConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 16, QT_TRANSLATE_NOOP("CNetworkConfig", "Mobile"),
                                                  Tavu_Ability_NetMobileMonitor,
                                                  [](QWidget* parent) { return new CNetMobileConfig(parent); });

} // namespace

CNetMobileConfig::CNetMobileConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetMobileConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetMobileConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetMobileConfig>(Tavu_Cfg_NetMobileMonitor);
    ui->lineEditHostPort->setValidator(new QIntValidator(1, 65535, ui->lineEditHostPort));
    // Connected after setupUi, so the tick set in the form does not reach the slot during
    // construction.
    connect(ui->checkBoxEnableMobile, &QCheckBox::stateChanged, this, &CNetMobileConfig::onstateChanged);
}

CNetMobileConfig::~CNetMobileConfig()
{
    delete ui;
}

void CNetMobileConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnableMobile, ui->label_2}, 80, 22);
    CFixedSize::size({ui->lineEditHostPort}, 150, 22);
}

void CNetMobileConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetMobileConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "updateMobileConfig";
    onEnableAllControl(nResult != 0);
    ui->checkBoxEnableMobile->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    // Set here as well as in the slot, because setChecked emits nothing for an unchanged tick. It
    // has to follow onEnableAllControl, which changes the inputs' enabled state.
    ui->lineEditHostPort->setEnabled(ui->checkBoxEnableMobile->isChecked());
    ui->lineEditHostPort->setText(QString::number(m_pRecord->nPort));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetMobileConfig::onstateChanged(int nState)
{
    // The box itself is read, not the argument, so the rule matches the one in onUpdateConfig.
    Q_UNUSED(nState)
    ui->lineEditHostPort->setEnabled(ui->checkBoxEnableMobile->isChecked());
}

void CNetMobileConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // The field's validator lets a five-digit number above 65535 stand; it is refused here. An
    // emptied field stores 0.
    int port = 0;
    if (!CRecordFields::rangedValue(ui->lineEditHostPort, 0, 65535, tr("Port out of range"), &port, 0))
        return;
    // The record is written only once the port has passed: with 70000 typed, neither the flag nor
    // the port changes and nothing is sent.
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnableMobile->isChecked());
    m_pRecord->nPort = port;
    trySaveConfig();
}
