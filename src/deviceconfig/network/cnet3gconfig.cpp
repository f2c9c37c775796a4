/*
 * Moves the mobile data settings between a device record and the form. An answer from the device
 * goes through onUpdateConfig, which fills the widgets from m_pRecord; onSaveConfig writes them
 * back into the same record and starts the save. In between, the enable box switches the input
 * fields, and a newly chosen network type replaces the access point and dial number. Filling the
 * form triggers that replacement too, so the stored texts have to be written last.
 */
#include "deviceconfig/network/cnet3gconfig.h"
#include "ui_cnet3gconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

namespace {

// The registration happens as a side effect of initialising this constant; the lambda builds the
// page on the parent it is given.
const bool cNet3GConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 12, QT_TRANSLATE_NOOP("CNetworkConfig", "3G"),
                                                  Tavu_Ability_NetMobileData,
                                                  [](QWidget* parent) { return new CNet3GConfig(parent); });

// The network types by list index (the stored type is the index + 1), with the access point and
// dial number each one usually takes. "4G" has none.
const struct {
    const char* text;
    const char* apn;
    const char* dial;
} kNetTypes[] = {
    {QT_TRANSLATE_NOOP("CNet3GConfig", "TD-SCDMA"), "cmnet", "*99***1#"},
    {QT_TRANSLATE_NOOP("CNet3GConfig", "WCDMA"), "3gnet", "*99#"},
    {QT_TRANSLATE_NOOP("CNet3GConfig", "CDMA1X"), "ChinaNet", "#777"},
    {QT_TRANSLATE_NOOP("CNet3GConfig", "GPRS"), "ChinaNet", "#777"},
    {QT_TRANSLATE_NOOP("CNet3GConfig", "EVDO"), "ChinaNet", "#777"},
    {QT_TRANSLATE_NOOP("CNet3GConfig", "4G"), nullptr, nullptr},
};
// Both the index of "4G" and the number of types before it, so "4G" has to stay the last row of
// the table.
const int kFourG = 5;

} // namespace

CNet3GConfig::CNet3GConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNet3GConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNet3GConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_Net3GConfig>(Tavu_Cfg_NetMobileData);
    ui->comboBoxWirelessType->clear();
    ui->comboBoxWirelessType->addItem(tr("AUTO"));
    // The list is filled before its signal is connected. Adding the first item makes it current,
    // which would otherwise write default texts into the edits.
    for (int i = 0; i < kFourG; ++i)
        ui->comboBoxWirelessType->addItem(tr(kNetTypes[i].text));
    ui->lineEditIPAddress->setDisabled(true);
    connect(ui->checkBoxEnableWireless, &QCheckBox::stateChanged, this, &CNet3GConfig::onstateChanged);
    connect(ui->comboBoxWirelessType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNet3GConfig::onCurrentIndexChanged);
}

CNet3GConfig::~CNet3GConfig()
{
    // Frees just the structure of pointers; the widgets are children of the page and go with it.
    delete ui;
}

void CNet3GConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnableWireless}, 80, 22);
    CFixedSize::size({ui->comboBoxWirelessType, ui->lineEditWirelessAP, ui->lineEditWirelessDialNum,
                      ui->lineEditUserName, ui->lineEditPassWord, ui->lineEditIPAddress},
                     170, 22);
}

void CNet3GConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNet3GConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_Net3GConfig& r = *m_pRecord;
    qCDebug(lcConfig) << "update3GConfig";
    // This comes before onstateChanged, whose finer choice of enabled fields has to be the one
    // that stands.
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(r.bEnable);
    // setChecked signals only a change of state, so an unchanged flag would leave the fields as
    // they are; the direct call below covers that case.
    ui->checkBoxEnableWireless->setChecked(on);
    // The dependent fields follow the record's flag, after a failed read too.
    onstateChanged(on ? Qt::Checked : Qt::Unchecked);

    const unsigned char* ability = _commonInfo.pAbility;
    // Without an ability table the device is treated as having no 4G.
    const bool fourG = ability && (ability[Tavu_Ability_Net4G] & 1);
    // The list is connected by now, so refilling it and selecting a type run
    // onCurrentIndexChanged, which puts default texts into the edits. The stored access point and
    // dial number therefore have to be set after the selection.
    ui->comboBoxWirelessType->clear();
    for (int i = 0; i < kFourG + (fourG ? 1 : 0); ++i)
        ui->comboBoxWirelessType->addItem(tr(kNetTypes[i].text));
    const int index = r.nNetType - 1;
    // A stored 3 selects index 2, "CDMA1X". A stored 0 gives -1, and a stored 6 gives index 5,
    // which is outside the list of five on a device without 4G; both leave nothing selected.
    ui->comboBoxWirelessType->setCurrentIndex(index >= 0 && index < ui->comboBoxWirelessType->count() ? index : -1);

    // The stored texts, not the defaults of the stored type.
    ui->lineEditWirelessAP->setText(CRecordFields::text(r.szAPN));
    ui->lineEditWirelessDialNum->setText(CRecordFields::text(r.szDialNum));
    ui->lineEditUserName->setText(CRecordFields::text(r.szUserName));
    ui->lineEditPassWord->setText(CRecordFields::text(r.szPassword));
    ui->lineEditIPAddress->setText(CNetAddressRules::fieldText(r.dwIP));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNet3GConfig::onstateChanged(int nState)
{
    // A partially checked state changes none of these fields.
    if (nState == Qt::Unchecked || nState == Qt::Checked) {
        for (QWidget* w : {static_cast<QWidget*>(ui->comboBoxWirelessType), static_cast<QWidget*>(ui->lineEditWirelessAP),
                           static_cast<QWidget*>(ui->lineEditWirelessDialNum), static_cast<QWidget*>(ui->lineEditUserName),
                           static_cast<QWidget*>(ui->lineEditPassWord)})
            w->setEnabled(nState == Qt::Checked);
    }
    // The address stays disabled whatever the state of the box.
    ui->lineEditIPAddress->setDisabled(true);
}

void CNet3GConfig::onCurrentIndexChanged(int nIndex)
{
    // Covers -1, sent when the list is cleared, and "4G", whose table texts are null pointers; the
    // edits keep their texts in both cases.
    if (nIndex < 0 || nIndex >= kFourG)
        return;
    ui->lineEditWirelessAP->setText(QLatin1String(kNetTypes[nIndex].apn));
    ui->lineEditWirelessDialNum->setText(QLatin1String(kNetTypes[nIndex].dial));
}

void CNet3GConfig::onSaveConfig()
{
    // A refused start leaves the record untouched.
    if (!beginSave())
        return;
    tagTavu_Net3GConfig& r = *m_pRecord;
    r.bEnable = CRecordFields::flagByte(ui->checkBoxEnableWireless->isChecked());
    // No selection (a stored type this device does not list) stores 0.
    r.nNetType = ui->comboBoxWirelessType->currentIndex() + 1;
    CRecordFields::setText(r.szAPN, ui->lineEditWirelessAP->text());
    CRecordFields::setText(r.szDialNum, ui->lineEditWirelessDialNum->text());
    CRecordFields::setText(r.szUserName, ui->lineEditUserName->text());
    CRecordFields::setText(r.szPassword, ui->lineEditPassWord->text());
    // The address is the device's own report, shown read-only: it goes back as it came.
    trySaveConfig();
}
