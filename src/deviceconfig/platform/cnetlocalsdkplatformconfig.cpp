/*
 * Edits the device's access to a platform: the record's switch, operator, address, port, ID,
 * account and service text. The constructor prepares the form once, hiding the inputs that have no
 * record field and filling the operator list. After that m_pRecord is the shared state: a fill
 * reads it into the controls, and a save writes it through a CFieldWriter before trySaveConfig.
 * The operator travels as the combo's index, so the list's order is part of the record format.
 */
#include "deviceconfig/platform/cnetlocalsdkplatformconfig.h"
#include "ui_cnetlocalsdkplatformconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "widgets/cfixedsize.h"

namespace {

// The lambda only makes a page when the container calls it; at program start nothing but the
// registration itself happens.
const bool cNetLocalSDKPlatformConfigTab = CConfigTabContainer::registerTab(
    "CNetworkConfig", 22, QT_TRANSLATE_NOOP("CNetworkConfig", "LocalSDKPlatForm"), Tavu_Ability_NetLocalSDKPlatform,
    [](QWidget* parent) { return new CNetLocalSDKPlatformConfig(parent); });

// The operators in the order of their record values.
const char* const kIsps[] = {
    QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_AUTO"),
    QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_TELCOM"),
    QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_UNIONCOM"),
    QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_CNC"),
    QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_MOBILE"),
    QT_TRANSLATE_NOOP("CNetLocalSDKPlatformConfig", "ISP_USER"),
};

const int kMaxText = 16; // characters a text edit takes

} // namespace

CNetLocalSDKPlatformConfig::CNetLocalSDKPlatformConfig(QWidget* parent)
    : CPlatformPageBase(parent), ui(new Ui::CNetLocalSDKPlatformConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetLocalSDKPlatformConfig"));
    ui->setupUi(this);
    limitUi();
    // The typed pointer is kept for the page's whole life, and both the fill and the save work on
    // it directly.
    m_pRecord = initRecord<tagTavu_NetLocalSDKPlatformConfig>(Tavu_Cfg_NetLocalSDKPlatform);
    // The device name, domain ID and the media and playback modes have no field in the record: their
    // inputs are hidden, their labels and boxes stay.
    for (QWidget* w : {static_cast<QWidget*>(ui->lineEditDeviceName), static_cast<QWidget*>(ui->lineEditDomionID),
                       static_cast<QWidget*>(ui->radioButtonMediaUDP), static_cast<QWidget*>(ui->radioButtonMediaTCP),
                       static_cast<QWidget*>(ui->radioButtonPlaybackUDP),
                       static_cast<QWidget*>(ui->radioButtonPlaybackTCP)})
        w->hide();
    // QLineEdit also cuts text set by code to this length. The fill hands the same constant to
    // showText, so the two limits have to change together.
    for (QLineEdit* e : {ui->lineEditNetService, ui->lineEditID, ui->lineEditPassWord, ui->lineEditUserName})
        e->setMaxLength(kMaxText);
    // Items left in the form would shift the indexes, and index and record value must be equal:
    // entry 4 has to be ISP_MOBILE.
    ui->comboBoxNetISP->clear();
    for (const char* isp : kIsps)
        ui->comboBoxNetISP->addItem(tr(isp));
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetLocalSDKPlatformConfig::onStateChanged);
}

CNetLocalSDKPlatformConfig::~CNetLocalSDKPlatformConfig()
{
    // The controls belong to the page as child widgets; only the struct that points to them is
    // deleted here.
    delete ui;
}

void CNetLocalSDKPlatformConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable, ui->labelDeviceName}, 100, 22);
    CFixedSize::size({ui->comboBoxNetISP, ui->lineEditDeviceName, ui->lineEditHostPort, ui->lineEditDomionID,
                      ui->lineEditID, ui->lineEditUserName, ui->lineEditPassWord, ui->lineEditIPAddress,
                      ui->lineEditNetService},
                     150, 22);
}

void CNetLocalSDKPlatformConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "update NetLocalSDKPlatformConfig"))
        return;
    // Any nonzero value counts as on, so a 2 from the device shows a checked box.
    ui->checkBoxEnable->setChecked(m_pRecord->bEnable != 0);
    const int isp = m_pRecord->nNetISP;
    // The six operators allow 0 to 5. A 6 or a negative value selects nothing instead of showing a
    // wrong operator.
    ui->comboBoxNetISP->setCurrentIndex(isp >= 0 && isp < ui->comboBoxNetISP->count() ? isp : -1);
    showText(ui->lineEditNetService, CRecordText::read(m_pRecord->szNetService), kMaxText);
    showText(ui->lineEditID, CRecordText::read(m_pRecord->szID), kMaxText);
    ui->lineEditIPAddress->setText(CNetAddressRules::fieldText(m_pRecord->dwIP));
    ui->lineEditHostPort->setText(numberText(m_pRecord->nPort));
    showText(ui->lineEditPassWord, CRecordText::read(m_pRecord->szPassword), kMaxText);
    showText(ui->lineEditUserName, CRecordText::read(m_pRecord->szUserName), kMaxText);
    // setChecked signals only a change. When the new record has the same switch state as the last
    // one, no notification comes, so the enabling rule is applied here by hand, and before
    // endFill.
    onStateChanged(ui->checkBoxEnable->checkState());
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetLocalSDKPlatformConfig::onStateChanged(int nState)
{
    // The inputs hidden by the constructor are in the list as well; enabling a hidden widget does
    // not make it visible.
    applyEnableRule(nState, {ui->comboBoxNetISP, ui->lineEditHostPort, ui->lineEditID, ui->lineEditIPAddress,
                             ui->lineEditNetService, ui->lineEditPassWord, ui->lineEditUserName,
                             ui->lineEditDeviceName, ui->lineEditDomionID, ui->radioButtonMediaUDP,
                             ui->radioButtonMediaTCP, ui->radioButtonPlaybackUDP, ui->radioButtonPlaybackTCP});
}

void CNetLocalSDKPlatformConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    // Without a current item the record gets -1, so an operator value of 6 that the fill could not
    // show is not sent back as 6.
    w.indexOrNone(ui->comboBoxNetISP, &m_pRecord->nNetISP);
    w.text(ui->lineEditNetService, m_pRecord->szNetService, fieldName(ui->labelNetService));
    w.text(ui->lineEditID, m_pRecord->szID, fieldName(ui->labelID));
    w.address(ui->lineEditIPAddress, &m_pRecord->dwIP, fieldName(ui->labelIPAddress));
    w.number(ui->lineEditHostPort, &m_pRecord->nPort, 0, 65535, fieldName(ui->labelHostPort));
    w.text(ui->lineEditPassWord, m_pRecord->szPassword, fieldName(ui->labelPassWord));
    w.text(ui->lineEditUserName, m_pRecord->szUserName, fieldName(ui->labelUserName));
    // A failed commit ends the save here, before anything is sent.
    if (!w.commit())
        return;
    trySaveConfig();
}
