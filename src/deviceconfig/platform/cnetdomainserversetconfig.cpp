/*
 * Shows the device's domain server record in a form and writes the form back into it.
 * onUpdateConfig() fills the widgets between beginFill() and endFill(), and onSaveConfig() runs
 * beginSave(), the field writer and trySaveConfig() in that order. Both work on m_pRecord, which
 * the constructor takes from initRecord().
 */
#include "deviceconfig/platform/cnetdomainserversetconfig.h"
#include "ui_cnetdomainserversetconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

namespace {

// This constant exists for its initialiser, which registers the tab while static objects are set
// up. The lambda creates the page with the parent it is given.
const bool cNetDomainServerSetConfigTab = CConfigTabContainer::registerTab(
    "CNetworkConfig", 19, QT_TRANSLATE_NOOP("CNetworkConfig", "Domain Server"), Tavu_Ability_NetDomainServer,
    [](QWidget* parent) { return new CNetDomainServerSetConfig(parent); });

} // namespace

CNetDomainServerSetConfig::CNetDomainServerSetConfig(QWidget* parent)
    : CPlatformPageBase(parent), ui(new Ui::CNetDomainServerSetConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDomainServerSetConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetDomainServerConfig>(Tavu_Cfg_NetDomainServer);
    // The record holds no heartbeat: the row is not offered.
    ui->labelHeart->hide();
    ui->lineEdit_3->hide();
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetDomainServerSetConfig::onStateChanged);
}

CNetDomainServerSetConfig::~CNetDomainServerSetConfig()
{
    // Deleting ui frees only the struct of pointers; the widgets are children of the page and go
    // with it.
    delete ui;
}

void CNetDomainServerSetConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable}, 100, 22);
    CFixedSize::size({ui->lineEditServerName, ui->lineEditHostPort, ui->lineEdit_3, ui->lineEditUserName,
                      ui->lineEditPassword},
                     150, 22);
}

void CNetDomainServerSetConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // A false return ends the fill here, before it has set a widget.
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "Update NetDomainServerSetConfig"))
        return;
    // If the box changes, onStateChanged() runs at once, before the edits get their texts.
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    ui->lineEditServerName->setText(CRecordText::read(m_pRecord->szServerName));
    ui->lineEditHostPort->setText(numberText(m_pRecord->nPort));
    ui->lineEditUserName->setText(CRecordText::read(m_pRecord->szUserName));
    ui->lineEditPassword->setText(CRecordText::read(m_pRecord->szPassword));
    // The edits follow the switch only through its change notification: a fill that leaves the
    // box as it was leaves them as the page-wide enabling set them.
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetDomainServerSetConfig::onStateChanged(int nState)
{
    applyEnableRule(nState, {ui->lineEditServerName, ui->lineEditHostPort, ui->lineEditUserName,
                             ui->lineEditPassword});
}

void CNetDomainServerSetConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    w.text(ui->lineEditServerName, m_pRecord->szServerName, fieldName(ui->labelServerName));
    // A port is a 16-bit number, hence 0 to 65535.
    w.number(ui->lineEditHostPort, &m_pRecord->nPort, 0, 65535, fieldName(ui->labelHostPort));
    w.text(ui->lineEditUserName, m_pRecord->szUserName, fieldName(ui->labelUserName));
    w.text(ui->lineEditPassword, m_pRecord->szPassword, fieldName(ui->labelPassword));
    // The fields all go to the writer before this one check, and a failed commit() ends the save
    // ahead of trySaveConfig().
    if (!w.commit())
        return;
    trySaveConfig();
}
