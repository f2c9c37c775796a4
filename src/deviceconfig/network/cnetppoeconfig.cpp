/*
 * Shows and edits a device's PPPoE record and registers the page as a network tab. A fill copies
 * the flag, account and obtained address from m_pRecord into the form; a save writes back the flag
 * and user name, and the password only if it was edited. The account editors follow the enable
 * box, while the address editor is disabled again after each of these changes.
 */
#include "deviceconfig/network/cnetppoeconfig.h"
#include "ui_cnetppoeconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"
#include "core/crecordtext.h"

#include <QDebug>

namespace {

const bool cNetPPOEConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 8, QT_TRANSLATE_NOOP("CNetworkConfig", "PPPoE"),
                                                  Tavu_Ability_NetPPPoE,
                                                  [](QWidget* parent) { return new CNetPPOEConfig(parent); });

} // namespace

CNetPPOEConfig::CNetPPOEConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetPPOEConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPPOEConfig"));
    ui->setupUi(this);
    limitUi();
    ui->lineEditIP->setDisabled(true);
    m_pRecord = initRecord<tagTavu_NetPPPoEConfig>(Tavu_Cfg_NetPPPoE);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPPOEConfig::onCheckEnabledChanged);
}

CNetPPOEConfig::~CNetPPOEConfig()
{
    delete ui;
}

void CNetPPOEConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::height({ui->checkBoxEnable}, 22);
    CFixedSize::size({ui->label}, 80, 22);
    CFixedSize::size({ui->lineEditUserName, ui->lineEditPassword, ui->lineEditIP}, 150, 22);
}

void CNetPPOEConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetPPOEConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update PPOE Config";
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(m_pRecord->bEnable);
    // This runs onCheckEnabledChanged only if the state really changes, so the account editors are
    // also set explicitly further down, after onEnableAllControl has set the inputs as a group.
    ui->checkBoxEnable->setChecked(on);
    ui->lineEditUserName->setText(CRecordFields::text(m_pRecord->szUserName));
    // The device keeps the password as UTF-8 text.
    ui->lineEditPassword->setText(CRecordText::readUtf8(m_pRecord->szPassword));
    // Taken from the editor after the fill, so the save compares the editor with its own earlier
    // text. If both are equal, the bytes in szPassword stay untouched.
    m_strShownPassword = ui->lineEditPassword->text();
    ui->lineEditIP->setText(CNetAddressRules::fieldText(m_pRecord->dwIP));
    // The account fields follow the record's flag, after a failed read too.
    ui->lineEditUserName->setEnabled(on);
    ui->lineEditPassword->setEnabled(on);
    // Needed again because onEnableAllControl works on the inputs as a group and does not exempt
    // this display-only field.
    ui->lineEditIP->setDisabled(true);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetPPOEConfig::onCheckEnabledChanged(int nState)
{
    ui->lineEditUserName->setEnabled(nState != 0);
    ui->lineEditPassword->setEnabled(nState != 0);
    ui->lineEditIP->setDisabled(true);
}

void CNetPPOEConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // No check on this page can refuse after beginSave, so the record is written directly, without
    // local copies. Disabled account editors are read as well, so switching PPPoE off does not
    // clear the account.
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    CRecordFields::setFullText(m_pRecord->szUserName, ui->lineEditUserName->text());
    // An unedited password goes back as it came (written as local text, it could change).
    if (ui->lineEditPassword->text() != m_strShownPassword)
        CRecordFields::setFullText(m_pRecord->szPassword, ui->lineEditPassword->text());
    // The address is the device's own report, shown read-only: it goes back as it came.
    trySaveConfig();
}
