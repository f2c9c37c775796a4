/*
 * Edits the device's multimedia message settings: the switch, three phone numbers, and a domain
 * with a port for both the gateway and the message centre. The registered factory creates the
 * page, whose constructor binds it to m_pRecord. Between beginFill and endFill a fill copies the
 * record into the controls; a save lets a CFieldWriter take the same fields back and calls
 * trySaveConfig once the commit has succeeded.
 */
#include "deviceconfig/platform/cnetphonemultimediamsgconfig.h"
#include "ui_cnetphonemultimediamsgconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

namespace {

// Initializing this constant performs the registration, so nothing else has to mention the page
// for its tab to be known.
const bool cNetPhoneMultiMediaMsgConfigTab = CConfigTabContainer::registerTab(
    "CNetworkConfig", 24, QT_TRANSLATE_NOOP("CNetworkConfig", "PhoneMultiMsg"), Tavu_Ability_NetPhoneMultiMsg,
    [](QWidget* parent) { return new CNetPhoneMultiMediaMsgConfig(parent); });

} // namespace

CNetPhoneMultiMediaMsgConfig::CNetPhoneMultiMediaMsgConfig(QWidget* parent)
    : CPlatformPageBase(parent), ui(new Ui::CNetPhoneMultiMediaMsgConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPhoneMultiMediaMsgConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetPhoneMultiMsgConfig>(Tavu_Cfg_NetPhoneMultiMsg);
    // Connected after setupUi, which creates the box. From then on a change by the operator and a
    // change made by a fill both reach onStateChanged.
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPhoneMultiMediaMsgConfig::onStateChanged);
}

CNetPhoneMultiMediaMsgConfig::~CNetPhoneMultiMediaMsgConfig()
{
    // Deletes the struct of control pointers; the controls themselves are destroyed with the page,
    // their parent.
    delete ui;
}

void CNetPhoneMultiMediaMsgConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable}, 100, 22);
    CFixedSize::size({ui->lineEditPhoneNum1, ui->lineEditPhoneNum2, ui->lineEditPhoneNum3, ui->lineEditGateWayDomain,
                      ui->lineEditGateWayPort, ui->lineEditMmscDomain, ui->lineEditMmscPort},
                     150, 22);
}

void CNetPhoneMultiMediaMsgConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig,
                                                  int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "update NetPhoneMultiMediaMsgConfig"))
        return;
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    // Slot 0 goes with edit 1, and the save uses the same pairing; a mismatch between the two
    // would move numbers around on each save.
    ui->lineEditPhoneNum1->setText(CRecordText::read(m_pRecord->szPhoneNum[0]));
    ui->lineEditPhoneNum2->setText(CRecordText::read(m_pRecord->szPhoneNum[1]));
    ui->lineEditPhoneNum3->setText(CRecordText::read(m_pRecord->szPhoneNum[2]));
    ui->lineEditGateWayDomain->setText(CRecordText::read(m_pRecord->szGateWayDomain));
    ui->lineEditGateWayPort->setText(numberText(m_pRecord->nGateWayPort));
    ui->lineEditMmscDomain->setText(CRecordText::read(m_pRecord->szMmscDomain));
    ui->lineEditMmscPort->setText(numberText(m_pRecord->nMmscPort));
    // Called directly because stateChanged stays silent when setChecked finds the box already in
    // that state, as with two enabled records in a row.
    onStateChanged(ui->checkBoxEnable->checkState());
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetPhoneMultiMediaMsgConfig::onStateChanged(int nState)
{
    // A control added to this page has to be listed here too, or the switch has no effect on it.
    applyEnableRule(nState, {ui->lineEditPhoneNum1, ui->lineEditPhoneNum2, ui->lineEditPhoneNum3,
                             ui->lineEditGateWayDomain, ui->lineEditGateWayPort, ui->lineEditMmscDomain,
                             ui->lineEditMmscPort});
}

void CNetPhoneMultiMediaMsgConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    w.text(ui->lineEditPhoneNum1, m_pRecord->szPhoneNum[0], fieldName(ui->labelPhoneNum1));
    w.text(ui->lineEditPhoneNum2, m_pRecord->szPhoneNum[1], fieldName(ui->labelPhoneNum2));
    w.text(ui->lineEditPhoneNum3, m_pRecord->szPhoneNum[2], fieldName(ui->labelPhoneNum3));
    w.text(ui->lineEditGateWayDomain, m_pRecord->szGateWayDomain, fieldName(ui->labelGateWayDomain));
    // Both ports are given the bounds 0 to 65535, so 0 is within the range and 65536 is not.
    w.number(ui->lineEditGateWayPort, &m_pRecord->nGateWayPort, 0, 65535, fieldName(ui->labelGateWayPort));
    w.text(ui->lineEditMmscDomain, m_pRecord->szMmscDomain, fieldName(ui->labelMmscDomain));
    w.number(ui->lineEditMmscPort, &m_pRecord->nMmscPort, 0, 65535, fieldName(ui->labelMmscPort));
    if (!w.commit())
        return;
    trySaveConfig();
}
