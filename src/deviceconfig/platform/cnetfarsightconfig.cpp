/*
 * Moves a record of two servers, each an address and a port, between the device's answer and a
 * form with one switch. A fill runs from beginFill() to endFill(), and a change of the switch
 * passes through onStateChanged() to the four edits. A save runs from beginSave() through one
 * field writer to trySaveConfig(), with m_pRecord as the shared record in both directions.
 */
#include "deviceconfig/platform/cnetfarsightconfig.h"
#include "ui_cnetfarsightconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

namespace {

// Registration happens in the initialiser of this constant, during static initialisation; a page
// is created only when the lambda is called.
const bool cNetFarsightConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 20,
                                                  QT_TRANSLATE_NOOP("CNetworkConfig", "Farsight"),
                                                  Tavu_Ability_NetFarsight,
                                                  [](QWidget* parent) { return new CNetFarsightConfig(parent); });

const int kMaxAddress = 64; // characters an address edit takes

} // namespace

CNetFarsightConfig::CNetFarsightConfig(QWidget* parent) : CPlatformPageBase(parent), ui(new Ui::CNetFarsightConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetFarsightConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetFarsightConfig>(Tavu_Cfg_NetFarsight);
    // QLineEdit counts this limit in characters, while the record fields are sized in bytes, so it
    // cannot stand in for the size that the save passes to the writer.
    ui->lineEditMainAddress->setMaxLength(kMaxAddress);
    ui->lineEditExtraAddress->setMaxLength(kMaxAddress);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetFarsightConfig::onStateChanged);
}

CNetFarsightConfig::~CNetFarsightConfig()
{
    delete ui;
}

void CNetFarsightConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable}, 100, 22);
    CFixedSize::size({ui->lineEditMainAddress, ui->lineEditMainPort, ui->lineEditExtraAddress,
                      ui->lineEditExtraPort},
                     150, 22);
    CFixedSize::size({ui->labelMainAddressTips}, 150, 22);
}

void CNetFarsightConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "update NetFarsightConfig"))
        return;
    // setChecked() notifies only when the state changes, and then onStateChanged() runs before the
    // addresses and ports are filled in.
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    showText(ui->lineEditMainAddress, CRecordText::read(m_pRecord->szMainAddress), kMaxAddress);
    ui->lineEditMainPort->setText(numberText(m_pRecord->nMainPort));
    showText(ui->lineEditExtraAddress, CRecordText::read(m_pRecord->szExtraAddress), kMaxAddress);
    ui->lineEditExtraPort->setText(numberText(m_pRecord->nExtraPort));
    // The edits follow the switch only through its change notification: a fill that leaves the
    // box as it was leaves them as the page-wide enabling set them.
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetFarsightConfig::onStateChanged(int nState)
{
    // The check box is left out of this list, so the rule is not applied to the switch itself.
    applyEnableRule(nState, {ui->lineEditMainAddress, ui->lineEditMainPort, ui->lineEditExtraAddress,
                             ui->lineEditExtraPort});
}

void CNetFarsightConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    w.text(ui->lineEditMainAddress, m_pRecord->szMainAddress, fieldName(ui->labelMainAddress));
    w.number(ui->lineEditMainPort, &m_pRecord->nMainPort, 0, 65535, fieldName(ui->labelMainPort));
    // The extra address may fill its 64 bytes without a terminator; the port field follows it.
    w.fullText(ui->lineEditExtraAddress, m_pRecord->szExtraAddress, int(sizeof m_pRecord->szExtraAddress),
               fieldName(ui->labelExtraAddress));
    w.number(ui->lineEditExtraPort, &m_pRecord->nExtraPort, 0, 65535, fieldName(ui->labelExtraPort));
    // The single check after the last field lets the whole form reach the writer before the save
    // goes on or ends.
    if (!w.commit())
        return;
    trySaveConfig();
}
