/*
 * Moves FTP upload settings between a device record and a form. An accepted answer fills the
 * widgets from m_pRecord in onUpdateConfig, and writeForm carries the edits back into that same
 * record, either for a save or for a connection test run through m_pTest. Two ticks decide which
 * fields can be edited: the enable box governs the whole form, and the anonymous box additionally
 * locks the user name and password. The test helper has to be bound to the answer's device and
 * channel, which happens each time an answer is accepted.
 */
#include "deviceconfig/network/cnetftpconfig.h"
#include "ui_cnetftpconfig.h"

#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetdevicetest.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"
#include "core/crecordtext.h"

#include <QDebug>
#include <QIntValidator>

namespace {

// The constant exists for the side effect of its initializer, which registers the tab during
// static initialization, before any configuration page is built.
const bool cNetFTPConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 6, QT_TRANSLATE_NOOP("CNetworkConfig", "FTP"),
                                                  Tavu_Ability_NetFtp,
                                                  [](QWidget* parent) { return new CNetFTPConfig(parent); });

// A number field read as an unsigned decimal; empty or unreadable gives 0.
int unsignedValue(const QLineEdit* edit)
{
    // toUInt fails on an empty text, on letters and on a minus sign, so "-5" is stored as 0 and
    // not as a wrapped large number.
    bool ok = false;
    const uint v = edit->text().toUInt(&ok);
    return ok ? int(v) : 0;
}

} // namespace

CNetFTPConfig::CNetFTPConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetFTPConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetFTPConfig"));
    ui->setupUi(this); // connects Test to on_btnTest_clicked by its form name
    limitUi();
    // The validators restrain typing only. Text set from code bypasses them, so a device value
    // outside 1 to 65535 can still appear in these fields.
    ui->lineEditServerPort->setValidator(new QIntValidator(1, 65535, ui->lineEditServerPort));
    ui->lineEditMaxFileLen->setValidator(new QIntValidator(1, 65535, ui->lineEditMaxFileLen));
    m_pRecord = initRecord<tagTavu_NetFTPConfig>(Tavu_Cfg_NetFtp);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetFTPConfig::onCheckEnabledChanged);
    connect(ui->lineEditServerPort, &QLineEdit::cursorPositionChanged, this, &CNetFTPConfig::onServerPortChanged);
    connect(ui->checkBoxAnonymous, &QCheckBox::stateChanged, this, &CNetFTPConfig::oncheckBoxAnonymousChanged);
    m_pTest = std::make_unique<CNetDeviceTest>(ui->btnTest, ui->labelStatus);
    // The click was connected inside setupUi, which matched the slot to the button's form name.
    // That connection does not depend on the name afterwards, so renaming the button here is
    // harmless to it, while a new slot named after the new object name would not be connected.
    ui->btnTest->setObjectName(QStringLiteral("CommonToolButton"));
}

CNetFTPConfig::~CNetFTPConfig()
{
    delete ui;
}

void CNetFTPConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnable, ui->labelServerAddr}, 110, 22);
    CFixedSize::size({ui->btnTest}, 75, 25);
    CFixedSize::size({ui->lineEditServerAddr, ui->lineEditServerPort, ui->lineEditUserName, ui->lineEditPassword,
                      ui->lineEditRemotePath},
                     150, 22);
    CFixedSize::size({ui->lineEditMaxFileLen}, 80, 22);
    CFixedSize::height({ui->checkBoxAnonymous}, 22);
}

void CNetFTPConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetFTPConfig::onCheckEnabledChanged(int state)
{
    // A partially checked state counts as on; only Unchecked disables the fields.
    const bool on = state != Qt::Unchecked;
    for (QWidget* w : {static_cast<QWidget*>(ui->checkBoxAnonymous), static_cast<QWidget*>(ui->lineEditMaxFileLen),
                       static_cast<QWidget*>(ui->lineEditRemotePath), static_cast<QWidget*>(ui->lineEditServerAddr),
                       static_cast<QWidget*>(ui->lineEditServerPort), static_cast<QWidget*>(ui->btnTest)})
        w->setEnabled(on);
    // The account fields need both conditions: with the enable box ticked and anonymous ticked
    // they stay locked while the server fields open.
    const bool account = on && !ui->checkBoxAnonymous->isChecked();
    ui->lineEditUserName->setEnabled(account);
    ui->lineEditPassword->setEnabled(account);
}

void CNetFTPConfig::oncheckBoxAnonymousChanged(int state)
{
    // The enable box is consulted as well, so clearing the anonymous tick on a switched-off form
    // does not open the account fields.
    const bool account = ui->checkBoxEnable->isChecked() && state == Qt::Unchecked;
    ui->lineEditUserName->setEnabled(account);
    ui->lineEditPassword->setEnabled(account);
}

void CNetFTPConfig::onServerPortChanged(int, int)
{
    // Runs on every cursor move: an emptied or zero port becomes 1, a port above the range 65535.
    const int port = ui->lineEditServerPort->text().toInt(); // 0 when empty or unreadable
    // Setting the text can move the cursor and so enter this slot again. The nested call finds a
    // value in range and changes nothing, which ends the recursion: 70000 becomes 65535, and 65535
    // passes both tests.
    if (port == 0)
        ui->lineEditServerPort->setText(QStringLiteral("1"));
    else if (port > 65535)
        ui->lineEditServerPort->setText(QStringLiteral("65535"));
}

// Copies the form into the shared record without sending it. Both saving and testing go through
// here, so after a test the record already holds the edits even if they were not saved.
void CNetFTPConfig::writeForm()
{
    tagTavu_NetFTPConfig& r = *m_pRecord;
    r.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    r.bAnonymous = CRecordFields::flagByte(ui->checkBoxAnonymous->isChecked());
    r.nPort = unsignedValue(ui->lineEditServerPort);
    r.nMaxFileLen = unsignedValue(ui->lineEditMaxFileLen);
    CRecordFields::setText(r.szServer, ui->lineEditServerAddr->text());
    CRecordFields::setText(r.szUserName, ui->lineEditUserName->text());
    CRecordFields::setText(r.szPassword, ui->lineEditPassword->text());
    CRecordFields::setText(r.szRemotePath, ui->lineEditRemotePath->text());
}

void CNetFTPConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_NetFTPConfig& r = *m_pRecord;
    // The anonymous tick is cleared before the enable state is applied, so that setting it again
    // further down emits a change and locks the account fields. With both flags set,
    // onCheckEnabledChanged first opens user name and password, then the anonymous slot closes
    // them.
    ui->checkBoxAnonymous->setChecked(false);
    m_pTest->bind(lDeviceID, nChannel);
    // A device without the test ability gets neither the button nor the status label. This is
    // decided again for each accepted answer, because the page can be shown for another device.
    const bool testable = CDeviceConfigPanel::ability(_commonInfo.pAbility, Tavu_Ability_FtpTest);
    ui->btnTest->setVisible(testable);
    ui->labelStatus->setVisible(testable);
    qCDebug(lcConfig) << "Update FTP Config";
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(r.bEnable);
    ui->checkBoxEnable->setChecked(on);
    // Called directly because setChecked emits nothing when the tick already has that value, and
    // enableInputs has just changed the fields' enabled state.
    onCheckEnabledChanged(on ? Qt::Checked : Qt::Unchecked);
    ui->checkBoxAnonymous->setChecked(CRecordFields::flag(r.bAnonymous));
    ui->lineEditServerAddr->setText(CRecordFields::text(r.szServer));
    ui->lineEditUserName->setText(CRecordFields::text(r.szUserName));
    ui->lineEditRemotePath->setText(CRecordFields::text(r.szRemotePath));
    // The device keeps the password as UTF-8.
    ui->lineEditPassword->setText(CRecordText::readUtf8(r.szPassword));
    // The port correction applies to the device's port too (a stored 0 shows and saves as 1). The
    // new text runs it when it moves the cursor; it is run once more for a text that does not.
    ui->lineEditServerPort->setText(QString::number(r.nPort));
    onServerPortChanged(-1, ui->lineEditServerPort->cursorPosition());
    ui->lineEditMaxFileLen->setText(QString::number(r.nMaxFileLen));
    for (QWidget* w : {static_cast<QWidget*>(ui->checkBoxAnonymous), static_cast<QWidget*>(ui->lineEditMaxFileLen),
                       static_cast<QWidget*>(ui->lineEditRemotePath), static_cast<QWidget*>(ui->lineEditServerAddr),
                       static_cast<QWidget*>(ui->lineEditServerPort)})
        w->setEnabled(on);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetFTPConfig::onSaveConfig()
{
    // A refused save ends before writeForm, so the record keeps its values.
    if (!beginSave())
        return;
    writeForm();
    trySaveConfig();
}

void CNetFTPConfig::on_btnTest_clicked()
{
    // The record has to be filled first, since the test sends its bytes as they stand, under the
    // test's own command type.
    writeForm();
    m_pTest->send(Tavu_Cfg_NetFtpTest, m_pRecord, int(sizeof *m_pRecord));
}

void CNetFTPConfig::onUpdateNetFtpTestResult(long lDeviceID, int nChannel, int nResult)
{
    m_pTest->finish(lDeviceID, nChannel, nResult);
}
