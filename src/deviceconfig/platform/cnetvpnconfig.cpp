/*
 * Shows and saves the VPN client record, whose bServerNameMode flag decides whether the server
 * appears as a name with a port or as an address. A fill switches the visible rows, loads the
 * texts and then applies the enable box to its dependent edits. A save passes the edits through
 * one CFieldWriter and calls trySaveConfig() only after a successful commit(). The mode flag is
 * read at each fill and is not among the fields written.
 */
#include "deviceconfig/platform/cnetvpnconfig.h"
#include "ui_cnetvpnconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "widgets/cfixedsize.h"

namespace {

const bool cNetVPNConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 26, QT_TRANSLATE_NOOP("CNetworkConfig", "VPN"),
                                                  Tavu_Ability_NetVPN,
                                                  [](QWidget* parent) { return new CNetVPNConfig(parent); });

const int kVpnMaxText = 64; // characters a text edit takes

} // namespace

CNetVPNConfig::CNetVPNConfig(QWidget* parent) : CPlatformPageBase(parent), ui(new Ui::CNetVPNConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetVPNConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetVPNConfig>(Tavu_Cfg_NetVPN);
    // This is the limit for typing before the first fill; showText() sets it anew for each text it
    // shows.
    for (QLineEdit* e : {ui->lineEditPassword, ui->lineEditServerName, ui->lineEditUserName})
        e->setMaxLength(kVpnMaxText);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetVPNConfig::onStateChanged);
}

CNetVPNConfig::~CNetVPNConfig()
{
    delete ui;
}

void CNetVPNConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable}, 100, 22);
    CFixedSize::size({ui->lineEditUserName, ui->lineEditPassword, ui->lineEditServerName, ui->lineEditHostIP,
                      ui->lineEditIPAddress, ui->lineEditPort},
                     150, 22);
    CFixedSize::size({ui->labelHostIP}, 40, 22);
}

void CNetVPNConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Must come first: it turns away answers meant for another request and may clear the record. A
    // cleared record has a mode flag of 0, so the page then shows the address row.
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "update NetVPNConfig"))
        return;
    // Each fill sets all six widgets of both modes, so that one device's mode leaves nothing
    // behind for the next.
    const bool nameMode = CRecordFields::flag(m_pRecord->bServerNameMode);
    ui->labelHostIP->setVisible(!nameMode);
    ui->lineEditHostIP->setVisible(!nameMode);
    ui->labelServerName->setVisible(nameMode);
    ui->lineEditServerName->setVisible(nameMode);
    ui->labelPort->setVisible(nameMode);
    ui->lineEditPort->setVisible(nameMode);
    if (nameMode) {
        // A name of 70 characters raises the limit of the edit to 70, and a later one of 10 brings
        // it back to 64.
        showText(ui->lineEditServerName, CRecordText::read(m_pRecord->szServerName), kVpnMaxText);
        ui->lineEditPort->setText(numberText(m_pRecord->nPort));
    } else {
        // The hidden edits are emptied so that a name and port from an earlier device do not
        // linger in them.
        ui->lineEditServerName->clear();
        ui->lineEditPort->clear();
    }
    // This emits stateChanged only if the tick really changes, which is why onStateChanged() is
    // also called directly further down.
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    showText(ui->lineEditPassword, CRecordText::read(m_pRecord->szPassword), kVpnMaxText);
    showText(ui->lineEditUserName, CRecordText::read(m_pRecord->szUserName), kVpnMaxText);
    ui->lineEditHostIP->setText(CNetAddressRules::fieldText(m_pRecord->dwIP));
    ui->lineEditIPAddress->setText(CNetAddressRules::fieldText(m_pRecord->dwAddress));
    // Has to follow beginFill(), which sets every child widget by the read's result and so
    // overrides the rule of the box.
    onStateChanged(ui->checkBoxEnable->checkState());
    // The port is the device's: shown, not edited.
    ui->lineEditPort->setEnabled(false);
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Only a full tick enables the edits, since applyEnableRule() compares the state with Qt::Checked.
// Their texts are left alone, so unticking the box loses no input.
void CNetVPNConfig::onStateChanged(int nState)
{
    applyEnableRule(nState, {ui->lineEditPassword, ui->lineEditUserName, ui->lineEditHostIP});
}

void CNetVPNConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // Every edit writes its own field: "IP" the server address, "Address" the device's address;
    // the rows of the other mode are hidden and keep what the device sent.
    CFieldWriter w(this);
    // Each label supplies the name of its field, so a renamed label also changes the messages.
    w.text(ui->lineEditPassword, m_pRecord->szPassword, fieldName(ui->labelPassword));
    w.text(ui->lineEditUserName, m_pRecord->szUserName, fieldName(ui->labelUserName));
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    w.text(ui->lineEditServerName, m_pRecord->szServerName, fieldName(ui->labelServerName));
    w.number(ui->lineEditPort, &m_pRecord->nPort, 0, 65535, fieldName(ui->labelPort));
    w.address(ui->lineEditHostIP, &m_pRecord->dwIP, fieldName(ui->labelHostIP));
    w.address(ui->lineEditIPAddress, &m_pRecord->dwAddress, fieldName(ui->labelIPAddress));
    // On a refused field the page stays as it is for correction and no save is started.
    if (!w.commit())
        return;
    trySaveConfig();
}
