/*
 * Moves mail settings between one record and one form, and lets the device test them before they
 * are saved. A read fills the form and tells the test helper which device to use. Save and Test
 * both go through writeForm, so they send the same values and differ in the type they are sent
 * under. Two things outside the fields matter: the record's encryption type and port, which decide
 * the port shown when the encryption changes, and m_bRecipientNone, which tells an empty recipient
 * field from a stored "none".
 */
#include "deviceconfig/network/cnetemailconfig.h"
#include "ui_cnetemailconfig.h"

#include "core/crecordtext.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetdevicetest.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

#include <cstddef>

namespace {

const bool cNetEmailConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 5, QT_TRANSLATE_NOOP("CNetworkConfig", "Email"),
                                                  Tavu_Ability_NetEmail,
                                                  [](QWidget* parent) { return new CNetEmailConfig(parent); });

// The usual port of each encryption, by list index: none, SSL, TLS.
int defaultPort(int index)
{
    // An empty selection (-1) also ends in the default, 25.
    switch (index) {
    case 1:
        return 465;
    case 2:
        return 587;
    default:
        return 25;
    }
}

// A recipient may run on past its 32 bytes into the bytes behind it; it is read up to its
// terminator, never beyond the subject that follows.
const int kRecipientRoom = int(offsetof(tagTavu_NetEmailConfig, szSubject) - offsetof(tagTavu_NetEmailConfig, szRecipient));

} // namespace

CNetEmailConfig::CNetEmailConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetEmailConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetEmailConfig"));
    ui->setupUi(this);
    limitUi();
    ui->lineEditSMTPPort->setValidator(new QIntValidator(0, 65535, ui->lineEditSMTPPort));
    m_pRecord = initRecord<tagTavu_NetEmailConfig>(Tavu_Cfg_NetEmail);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetEmailConfig::onCheckEnabledChanged);
    connect(ui->checkBoxSafeConnection, &QCheckBox::stateChanged, this,
            &CNetEmailConfig::onCheckSafeConnectionEnabledChanged);
    connect(ui->pushButtonTest, &QToolButton::clicked, this, &CNetEmailConfig::onbtnTest);
    connect(ui->comboBoxSSL, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetEmailConfig::onSSLCurrentChanged);
    m_pTest = std::make_unique<CNetDeviceTest>(ui->pushButtonTest, ui->labelStatus);
    ui->pushButtonTest->setObjectName(QStringLiteral("CommonToolButton"));
    ui->checkBoxSafeConnection->hide();
}

CNetEmailConfig::~CNetEmailConfig()
{
    delete ui;
}

void CNetEmailConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnable, ui->labelSMTPServer}, 90, 22);
    CFixedSize::size({ui->pushButtonTest}, 75, 25);
    CFixedSize::size({ui->comboBoxSSL, ui->lineEditSMTPServerAddr, ui->lineEditSMTPPort, ui->lineEditUserName,
                      ui->lineEditPassword, ui->lineEditSender, ui->lineEditRecipient, ui->lineEditSubject},
                     150, 22);
    CFixedSize::height({ui->checkBoxSafeConnection}, 22);
}

void CNetEmailConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetEmailConfig::onCheckEnabledChanged(int state)
{
    // The Test button is among these, so a test can be started only while mail is ticked.
    const bool on = state != Qt::Unchecked;
    for (QWidget* w : {static_cast<QWidget*>(ui->pushButtonTest), static_cast<QWidget*>(ui->lineEditSMTPPort),
                       static_cast<QWidget*>(ui->lineEditSMTPServerAddr), static_cast<QWidget*>(ui->comboBoxSSL),
                       static_cast<QWidget*>(ui->lineEditPassword), static_cast<QWidget*>(ui->lineEditRecipient),
                       static_cast<QWidget*>(ui->lineEditSender), static_cast<QWidget*>(ui->lineEditSubject),
                       static_cast<QWidget*>(ui->lineEditUserName)})
        w->setEnabled(on);
}

void CNetEmailConfig::onCheckSafeConnectionEnabledChanged(int)
{
    // The box is hidden and nothing sets it: the encryption list decides.
}

void CNetEmailConfig::onSSLCurrentChanged(int index)
{
    // A choice's usual port, except that the device's own choice brings back the device's port.
    const int port = index == m_pRecord->nSSLType ? m_pRecord->nPort : defaultPort(index);
    ui->lineEditSMTPPort->setText(QString::number(port));
}

void CNetEmailConfig::writeForm()
{
    tagTavu_NetEmailConfig& r = *m_pRecord;
    r.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    bool ok = false;
    // Read as unsigned, so a negative number fails like an empty field and the port becomes 0.
    const uint port = ui->lineEditSMTPPort->text().toUInt(&ok);
    r.nPort = ok ? int(port) : 0;
    CRecordFields::setText(r.szServer, ui->lineEditSMTPServerAddr->text());
    CRecordFields::setText(r.szSender, ui->lineEditSender->text());
    CRecordFields::setText(r.szSubject, ui->lineEditSubject->text());
    CRecordFields::setText(r.szUserName, ui->lineEditUserName->text());
    CRecordFields::setText(r.szPassword, ui->lineEditPassword->text());
    // The recipient is rewritten only when edited (or to replace "none"): a longer stored address
    // then goes back whole. A written one is cut to its 32-byte field with a terminator.
    if (ui->lineEditRecipient->isModified() || m_bRecipientNone) {
        // Clears only the field's own 32 bytes; whatever lies behind them stays. The new text ends
        // within the field, so the next read stops there and does not run on into those bytes.
        std::memset(r.szRecipient, 0, sizeof r.szRecipient);
        CRecordFields::setText(r.szRecipient, ui->lineEditRecipient->text());
        // Both marks are cleared once the recipient is written. A test followed by a save then
        // rewrites it only if it was edited in between.
        m_bRecipientNone = false;
        ui->lineEditRecipient->setModified(false);
    }
    // The list's position; -1 when nothing is selected.
    r.nSSLType = static_cast<signed char>(ui->comboBoxSSL->currentIndex());
}

void CNetEmailConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_NetEmailConfig& r = *m_pRecord;
    // Follows the accepted read, so a test goes to the device whose settings are on the form.
    m_pTest->bind(lDeviceID, nChannel);
    qCDebug(lcConfig) << "Update Email Config";
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(r.bEnable);
    ui->checkBoxEnable->setChecked(on);
    ui->lineEditSMTPServerAddr->setText(CRecordFields::text(r.szServer));
    ui->lineEditSMTPPort->setText(QString::number(r.nPort));
    ui->lineEditSender->setText(CRecordFields::text(r.szSender));
    const QString recipient = CRecordText::read(r.szRecipient, kRecipientRoom);
    // The word "none" stands for no recipient and is shown as an empty field. The flag makes the
    // next writeForm replace the word even if the operator typed nothing.
    m_bRecipientNone = recipient == QLatin1String("none");
    ui->lineEditRecipient->setText(m_bRecipientNone ? QString() : recipient);
    ui->lineEditSubject->setText(CRecordFields::text(r.szSubject));
    ui->lineEditUserName->setText(CRecordFields::text(r.szUserName));
    // The device keeps the password as UTF-8.
    ui->lineEditPassword->setText(CRecordText::readUtf8(r.szPassword));
    ui->comboBoxSSL->clear();
    // The record stores the item's position; the items carry no data.
    ui->comboBoxSSL->addItem(QStringLiteral("NONE"));
    ui->comboBoxSSL->addItem(QStringLiteral("SSL"));
    // Position 2 exists only for devices with this ability. Item order is part of the record's
    // meaning: a new item placed before another would change the stored type and the port
    // defaultPort gives it.
    if (CDeviceConfigPanel::ability(_commonInfo.pAbility, Tavu_Ability_EmailThirdEncryption))
        ui->comboBoxSSL->addItem(QStringLiteral("TSL"));
    // Refilling the list also runs onSSLCurrentChanged. For type 1 and port 2465, adding the first
    // item selects position 0 and puts 25 in the port field; selecting position 1 here brings 2465
    // back. A type without an item, such as 2 when only two are offered, selects nothing.
    ui->comboBoxSSL->setCurrentIndex(r.nSSLType >= 0 && r.nSSLType < ui->comboBoxSSL->count() ? r.nSSLType : -1);
    // Needed even when setChecked changed nothing, and placed after onEnableAllControl so that the
    // fields of a disabled entry end up locked.
    onCheckEnabledChanged(on ? Qt::Checked : Qt::Unchecked);
    // A result from an earlier test does not describe the settings just read.
    ui->labelStatus->clear();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetEmailConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    writeForm();
    trySaveConfig();
}

void CNetEmailConfig::onbtnTest()
{
    // The test uses the form as it stands, unsaved edits included. They are written into the
    // record that a save sends, so they stay there after the test, whatever its result.
    writeForm();
    m_pTest->send(Tavu_Cfg_NetEmailTest, m_pRecord, int(sizeof *m_pRecord));
}

void CNetEmailConfig::onUpdateNetEmailTestResult(long lDeviceID, int nChannel, int nResult)
{
    // The helper enables the Test button again whatever the result, and compares the device and
    // channel with those bound at the last read before it reports success.
    m_pTest->finish(lDeviceID, nChannel, nResult);
}
