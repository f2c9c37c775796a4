/*
 * Shows and edits a device's time-server record and registers the page as a network tab. An
 * accepted answer is read through m_pRecord into the form; a save checks the editors, writes them
 * into that same record and hands over to trySaveConfig. The server choice has no field of its
 * own: it travels in nTimeZone, which a hidden combo box holds between fill and save. The form has
 * to be built before anything reaches through ui.
 */
#include "deviceconfig/network/cnetntpconfig.h"
#include "ui_cnetntpconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnettimezones.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QButtonGroup>
#include <QDebug>
#include <QIntValidator>

namespace {

// Being a namespace-scope constant, it makes the registration run during static initialization;
// the lambda builds a page only when it is called. The tab text is merely marked for translation
// here and is passed on untranslated.
const bool cNetNTPConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 11, QT_TRANSLATE_NOOP("CNetworkConfig", "NTP"),
                                                  Tavu_Ability_NetNTP,
                                                  [](QWidget* parent) { return new CNetNTPConfig(parent); });

// The time-zone values that carry the server choice.
const int kCustomServer = 13;
const int kAutoServer = 14;
// The server field takes a dotted address: at most 15 characters and the terminating zero.
const int kServerBytes = 16;

} // namespace

CNetNTPConfig::CNetNTPConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetNTPConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetNTPConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetNTPConfig>(Tavu_Cfg_NetNTP);
    ui->comboBoxTimeZone->clear();
    ui->comboBoxTimeZone->addItems(CNetTimeZones::texts());
    // Hidden, yet still in use: a fill sets its index from nTimeZone, a radio click moves it to 13
    // or 14, and the save writes the index back. The item order therefore has to match the zone
    // values.
    ui->comboBoxTimeZone->hide();
    ui->labelTimeZone->hide();
    ui->lineEditHostPort->setValidator(new QIntValidator(1, 65535, ui->lineEditHostPort));
    ui->lineEditUpdateInterval->setValidator(new QIntValidator(1, 99999, ui->lineEditUpdateInterval));
    connect(ui->checkBoxEnableNtp, &QCheckBox::stateChanged, this, &CNetNTPConfig::onstateChanged);
    m_pServerChoice = new QButtonGroup(this);
    m_pServerChoice->addButton(ui->radioButtonCustom, 0);
    m_pServerChoice->addButton(ui->radioButtonAuto, 1);
    // idClicked follows a click, not setChecked, so a fill does not run this handler;
    // onUpdateConfig has to show or hide the address fields itself.
    connect(m_pServerChoice, &QButtonGroup::idClicked, this,
            &CNetNTPConfig::on_radioButton_clicked);
}

CNetNTPConfig::~CNetNTPConfig()
{
    delete ui;
}

void CNetNTPConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnableNtp, ui->radioButtonCustom}, 120, 22);
    CFixedSize::size({ui->radioButtonAuto, ui->lineEditHostIP, ui->lineEditHostPort, ui->comboBoxTimeZone,
                      ui->lineEditUpdateInterval},
                     170, 22);
}

void CNetNTPConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetNTPConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_NetNTPConfig& r = *m_pRecord;
    qCDebug(lcConfig) << "updateNTPConfig";
    // This goes first because it sets the inputs as a group. With a good read and bEnable 0,
    // everything is enabled here, then onstateChanged disables the six dependent inputs and leaves
    // the enable box usable.
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(r.bEnable);
    // After a failed read too: the fields follow the buffer's flag, the enable box stays disabled.
    onstateChanged(on ? Qt::Checked : Qt::Unchecked);
    // A zone other than 13 or 14 leaves the radio buttons and the visibility of the address fields
    // as they were.
    if (r.nTimeZone == kCustomServer) {
        ui->radioButtonCustom->setChecked(true);
        for (QWidget* w : {static_cast<QWidget*>(ui->lineEditHostIP), static_cast<QWidget*>(ui->lineEditHostPort),
                           static_cast<QWidget*>(ui->labelHostIP), static_cast<QWidget*>(ui->labelHostPort)})
            w->show();
    } else if (r.nTimeZone == kAutoServer) {
        ui->radioButtonAuto->setChecked(true);
        for (QWidget* w : {static_cast<QWidget*>(ui->lineEditHostIP), static_cast<QWidget*>(ui->lineEditHostPort),
                           static_cast<QWidget*>(ui->labelHostIP), static_cast<QWidget*>(ui->labelHostPort)})
            w->hide();
    }
    // The flag was already applied by the direct call above, which is needed because setChecked
    // emits nothing when the state stays the same. Blocking the signals avoids applying it twice.
    ui->checkBoxEnableNtp->blockSignals(true);
    ui->checkBoxEnableNtp->setChecked(on);
    ui->checkBoxEnableNtp->blockSignals(false);
    // A host name shows as an empty address; unless the operator types an address it goes back
    // as it came.
    ui->lineEditHostIP->setText(CRecordFields::text(r.szServer));
    // Read back from the editor instead of the record, so that the save compares two texts of the
    // same editor.
    m_strShownServer = ui->lineEditHostIP->text();
    ui->lineEditHostPort->setText(QString::number(r.nPort));
    ui->comboBoxTimeZone->setCurrentIndex(r.nTimeZone >= 0 && r.nTimeZone < CNetTimeZones::kCount ? r.nTimeZone : -1);
    ui->lineEditUpdateInterval->setText(QString::number(r.nUpdatePeriod));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetNTPConfig::onstateChanged(int nState)
{
    if (nState != Qt::Unchecked && nState != Qt::Checked)
        return;
    for (QWidget* w : {static_cast<QWidget*>(ui->lineEditHostIP), static_cast<QWidget*>(ui->lineEditHostPort),
                       static_cast<QWidget*>(ui->comboBoxTimeZone), static_cast<QWidget*>(ui->lineEditUpdateInterval),
                       static_cast<QWidget*>(ui->radioButtonCustom), static_cast<QWidget*>(ui->radioButtonAuto)})
        w->setEnabled(nState == Qt::Checked);
}

// Changes the form only. Id 1, for example, hides the address and port and selects index 14, which
// reaches nTimeZone at the next save.
void CNetNTPConfig::on_radioButton_clicked(int nId)
{
    const bool custom = nId == 0;
    for (QWidget* w : {static_cast<QWidget*>(ui->lineEditHostIP), static_cast<QWidget*>(ui->lineEditHostPort),
                       static_cast<QWidget*>(ui->labelHostIP), static_cast<QWidget*>(ui->labelHostPort)})
        w->setVisible(custom);
    ui->comboBoxTimeZone->setCurrentIndex(custom ? kCustomServer : kAutoServer);
}

void CNetNTPConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // The validators let a number of the top's length above it stand; it is refused here. An
    // emptied field stores 0.
    int port = 0;
    int interval = 0;
    // All checks come before the first write to the record, so a refused save leaves it as it was.
    // Hidden or disabled editors are checked too.
    if (!CRecordFields::rangedValue(ui->lineEditHostPort, 0, 65535, tr("Port out of range"), &port, 0)
        || !CRecordFields::rangedValue(ui->lineEditUpdateInterval, 0, 99999, tr("Update interval out of range"),
                                       &interval, 0))
        return;
    tagTavu_NetNTPConfig& r = *m_pRecord;
    const QString server = ui->lineEditHostIP->text();
    if (server != m_strShownServer) {
        quint32 address = 0;
        if (!CNetAddressRules::parse(server, &address)) {
            FancyMessageBox::showMessage(tr("NTP server address error"));
            return;
        }
        CRecordText::write(r.szServer, kServerBytes, CNetAddressRules::format(address));
    }
    r.bEnable = CRecordFields::flagByte(ui->checkBoxEnableNtp->isChecked());
    // No selection (a stored zone outside the list and no server chosen) stores -1.
    r.nTimeZone = ui->comboBoxTimeZone->currentIndex();
    r.nPort = port;
    r.nUpdatePeriod = interval;
    trySaveConfig();
}
