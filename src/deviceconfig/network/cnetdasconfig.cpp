/*
 * Shows one registration record in a form and writes it back. A read fills the fields and sets
 * which of them can be edited; a save checks the port, copies the texts the operator changed into
 * the same record and sends it. The line edits' modified flags link the two steps: a read clears
 * them, typing sets them, and the save goes by them.
 */
#include "deviceconfig/network/cnetdasconfig.h"
#include "ui_cnetdasconfig.h"

#include "core/crecordtext.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

namespace {

const bool cNetDASConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 3, QT_TRANSLATE_NOOP("CNetworkConfig", "DAS"),
                                                  Tavu_Ability_NetDAS,
                                                  [](QWidget* parent) { return new CNetDASConfig(parent); });

} // namespace

CNetDASConfig::CNetDASConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetDASConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDASConfig"));
    ui->setupUi(this);
    limitUi();
    // A validator allows unfinished input such as an empty field, so onSaveConfig checks the same
    // range again.
    ui->lineEditServerPort->setValidator(new QIntValidator(0, 65535, ui->lineEditServerPort));
    ui->lineEditSerialNO->setMaxLength(63);
    ui->lineEditUserName->setMaxLength(64);
    ui->lineEditPassword->setMaxLength(64);
    m_pRecord = initRecord<tagTavu_NetDASConfig>(Tavu_Cfg_NetDAS);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetDASConfig::onCheckEnabledChanged);
}

CNetDASConfig::~CNetDASConfig()
{
    delete ui;
}

void CNetDASConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::height({ui->checkBoxEnable}, 22);
    CFixedSize::size({ui->label}, 100, 22);
    CFixedSize::size({ui->lineEditSerialNO, ui->lineEditServerAddr, ui->lineEditServerPort, ui->lineEditUserName,
                      ui->lineEditPassword},
                     150, 22);
}

void CNetDASConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetDASConfig::onCheckEnabledChanged(int state)
{
    // The texts stay visible while registration is off; they only cannot be edited.
    const bool on = state != Qt::Unchecked;
    for (QWidget* w : {ui->lineEditSerialNO, ui->lineEditServerAddr, ui->lineEditServerPort, ui->lineEditUserName,
                       ui->lineEditPassword})
        w->setEnabled(on);
}

void CNetDASConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_NetDASConfig& r = *m_pRecord;
    qCDebug(lcConfig) << "Update DAS Config";
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(r.bEnable);
    ui->checkBoxEnable->setChecked(on);
    // setText clears a line edit's modified flag, so after this read only typing by the operator
    // marks a field for the next save.
    ui->lineEditSerialNO->setText(CRecordFields::text(r.szSerialNo));
    ui->lineEditUserName->setText(CRecordFields::text(r.szUserName));
    ui->lineEditServerAddr->setText(CRecordFields::text(r.szServerAddr));
    ui->lineEditServerPort->setText(QString::number(r.nPort));
    // The device keeps the password as UTF-8.
    ui->lineEditPassword->setText(CRecordText::readUtf8(r.szPassword));
    // setChecked signals only a change, so the rule is applied directly as well. It comes after
    // onEnableAllControl, which would otherwise enable the fields of a device whose registration
    // is off.
    onCheckEnabledChanged(on ? Qt::Checked : Qt::Unchecked);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetDASConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    int port = 0;
    // The port is checked before the record is touched: a refused value ends the save with the
    // record still as it was.
    if (!CRecordFields::rangedValue(ui->lineEditServerPort, 0, 65535, tr("Port out of range"), &port, 0))
        return;
    tagTavu_NetDASConfig& r = *m_pRecord;
    r.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    qCDebug(lcConfig) << "Save DAS Config" << ui->lineEditSerialNO->text() << ui->lineEditUserName->text()
             << ui->lineEditServerAddr->text(); // never the password
    // Only what the operator edited is written: the serial number field is shorter than its record
    // field, so a full serial number would otherwise come back cut.
    const struct {
        // The pointers lead straight into the record. A char* no longer knows its array's size, so
        // the width travels with it and bounds the write.
        char* field;
        int width;
        const QLineEdit* edit;
    } texts[] = {{r.szSerialNo, int(sizeof r.szSerialNo), ui->lineEditSerialNO},
                 {r.szUserName, int(sizeof r.szUserName), ui->lineEditUserName},
                 {r.szServerAddr, int(sizeof r.szServerAddr), ui->lineEditServerAddr},
                 {r.szPassword, int(sizeof r.szPassword), ui->lineEditPassword}};
    // If the record holds 64 characters of serial number, the field shows 63. Left alone, it is
    // not modified and the record keeps all 64; once edited, the field's text replaces the stored
    // one.
    for (const auto& t : texts)
        if (t.edit->isModified())
            CRecordFields::setFullText(t.field, t.width, t.edit->text());
    // Logs what the record now holds, next to the form's texts logged above: the two differ where
    // a text was not edited but had been shown cut. The password is left out here too.
    qCDebug(lcConfig) << "Stored DAS Config" << CRecordText::read(r.szSerialNo, int(sizeof r.szSerialNo))
                      << CRecordText::read(r.szUserName, int(sizeof r.szUserName))
                      << CRecordText::read(r.szServerAddr, int(sizeof r.szServerAddr));
    r.nPort = port;
    trySaveConfig();
}
