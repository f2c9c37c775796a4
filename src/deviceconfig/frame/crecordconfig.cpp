/*
 * Fills the record form from one device record and writes the form back into it. Both directions
 * work on m_pRecord: onUpdateConfig copies it into the controls once an answer is accepted, and
 * saveRecord copies the controls back before sending. The record mode takes another path, since
 * onModeChanged puts it into the record at the click and saveRecord leaves it alone. onOK puts its
 * own checks of the record length in front of the base class handling.
 */
#include "deviceconfig/frame/crecordconfig.h"
#include "ui_crecordconfig.h"

#include "deviceconfig/frame/cchannelselector.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QIntValidator>

namespace {

// Runs during static initialisation, so the page is registered without an explicit call; the
// lambda defers building the widget until it is called with a parent.
const bool cRecordConfigRegistered = CConfigPageRegistry::add({ConfigFunction_RecordConfig},
                                                 [](QWidget* parent) { return new CRecordConfig(parent); });

} // namespace

CRecordConfig::CRecordConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CRecordConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CRecordConfig"));
    m_pRecord = initRecord<tagTavu_RecordConfig>(Tavu_Cfg_Record);
    ui->setupUi(this);
    limitUi();
    // Each validator is a child of its edit, so Qt frees it together with that edit.
    ui->lineEditRecordLen->setValidator(new QIntValidator(0, RecordLengthMax, ui->lineEditRecordLen));
    ui->lineEditPreRecord->setValidator(new QIntValidator(0, PreRecordMax, ui->lineEditPreRecord));
    m_pChannels = new CChannelSelector(ui->comboBoxCho, this, CChannelSelector::WithAll);
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);

    // setChecked does not emit clicked, so showing a record in onUpdateConfig never writes a mode
    // back into it.
    connect(ui->radioButtonAuto, &QRadioButton::clicked, this, &CRecordConfig::onModeChanged);
    connect(ui->radioButtonManual, &QRadioButton::clicked, this, &CRecordConfig::onModeChanged);
    connect(ui->radioButtonClosed, &QRadioButton::clicked, this, &CRecordConfig::onModeChanged);
}

CRecordConfig::~CRecordConfig()
{
    // The form object only holds pointers; the widgets themselves are children of the page and Qt
    // destroys them with it.
    delete ui;
}

void CRecordConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayoutOuter, 40, 20, 40, 20);
    ui->gridLayoutOuter->setVerticalSpacing(0);
    CFixedSize::spacing(ui->gridLayout, 15, 5);
    CFixedSize::width({ui->label}, 100);
    CFixedSize::size({ui->comboBoxCho, ui->lineEditRecordLen, ui->lineEditPreRecord}, 80, 22);
    CFixedSize::size({ui->labelRecordLen, ui->labelMode, ui->radioButtonAuto, ui->radioButtonManual,
                      ui->radioButtonClosed, ui->checkBoxEnableReduce, ui->checkBoxEnableSD, ui->checkBoxEnableUSB},
                     100, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

void CRecordConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel, ui->comboBoxCho});
}

// Shows m_pRecord in the form; pConfig is only passed on to the base class. An answer that
// acceptsAnswer refuses leaves the form and its unsaved edits as they are.
void CRecordConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    m_pChannels->update();
    // Has to come before the mode switch below, which sets the plan editor's own enabled state;
    // the other way round this call could override it.
    onEnableAllControl(nResult != 0);

    ui->checkBoxEnableSD->setVisible(CRecordFields::flag(m_pRecord->bSDAvailable));
    ui->checkBoxEnableUSB->setVisible(CRecordFields::flag(m_pRecord->bUSBAvailable));
    ui->labelPreRecord->show();
    ui->lineEditPreRecord->show();
    ui->labelSecond->show();

    // The switches are loaded even when hidden, so a save writes back the record's own bit: a
    // hidden box loaded from 1 is saved as 1.
    ui->checkBoxEnableReduce->setChecked(CRecordFields::flag(m_pRecord->bRedundancy));
    ui->checkBoxEnableSD->setChecked(CRecordFields::flag(m_pRecord->bRecordToSD));
    ui->checkBoxEnableUSB->setChecked(CRecordFields::flag(m_pRecord->bRecordToUSB));
    ui->lineEditRecordLen->setText(QString::number(m_pRecord->nRecordLength));
    ui->lineEditPreRecord->setText(QString::number(m_pRecord->nPreRecordTime));
    CRecordFields::loadWeek(ui->timeWidget, m_pRecord->stSection, m_pRecord->nTypeMask);

    // An unknown mode, say 5, selects no button and leaves the plan editor as it was. The record
    // keeps the 5, and a save sends it back unless a button is clicked first.
    switch (m_pRecord->nRecordMode) {
    case 2:
        ui->radioButtonAuto->setChecked(true);
        ui->timeWidget->setEnabled(true);
        break;
    case 1:
        ui->radioButtonManual->setChecked(true);
        ui->timeWidget->setEnabled(false);
        break;
    case 0:
        ui->radioButtonClosed->setChecked(true);
        ui->timeWidget->setEnabled(false);
        break;
    default:
        break;
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Tells the buttons apart by sender(), so it has to run as their slot; with no signal active
// sender() is null and nothing changes. The plan can be edited in mode 2 only.
void CRecordConfig::onModeChanged()
{
    QObject* from = sender();
    if (from == ui->radioButtonAuto) {
        m_pRecord->nRecordMode = 2;
        ui->timeWidget->setEnabled(true);
    } else if (from == ui->radioButtonManual) {
        m_pRecord->nRecordMode = 1;
        ui->timeWidget->setEnabled(false);
    } else if (from == ui->radioButtonClosed) {
        m_pRecord->nRecordMode = 0;
        ui->timeWidget->setEnabled(false);
    }
}

void CRecordConfig::onChannelNoChanged(int nIndex)
{
    m_pChannels->pick(nIndex);
}

bool CRecordConfig::saveRecord()
{
    if (!beginSave())
        return false;

    // The validators let an out-of-range number stand while it is typed ("121" may become "12");
    // what is saved must lie in the range. An empty edit is saved as 0, as the device expects.
    int length = 0;
    if (!CRecordFields::rangedValue(ui->lineEditRecordLen, 0, RecordLengthMax,
                                    tr("record length must be between 0 and %1").arg(RecordLengthMax), &length, 0))
        return false;
    int pre = 0;
    // Both numbers go into local variables before the plan is committed, because commitWeek writes
    // the record. With length 60 and pre-record 31 the save stops here, and the record still holds
    // the old length and plan.
    if (!CRecordFields::rangedValue(ui->lineEditPreRecord, 0, PreRecordMax,
                                    tr("pre-record time must be between 0 and %1").arg(PreRecordMax), &pre, 0))
        return false;
    // A plan the editor cannot write leaves the record untouched and nothing is sent.
    if (!CRecordFields::commitWeek(ui->timeWidget, m_pRecord->stSection, m_pRecord->nTypeMask))
        return false;

    m_pRecord->bRedundancy = CRecordFields::flagByte(ui->checkBoxEnableReduce->isChecked());
    m_pRecord->bRecordToSD = CRecordFields::flagByte(ui->checkBoxEnableSD->isChecked());
    m_pRecord->bRecordToUSB = CRecordFields::flagByte(ui->checkBoxEnableUSB->isChecked());
    m_pRecord->nRecordLength = length;
    m_pRecord->nPreRecordTime = pre;
    return trySaveConfig();
}

void CRecordConfig::onSaveConfig()
{
    saveRecord();
}

void CRecordConfig::onOK()
{
    const QString text = ui->lineEditRecordLen->text().trimmed();
    if (text.isEmpty()) {
        FancyMessageBox::showMessage(tr("record length can't empty"));
        return;
    }
    // toInt gives 0 for text that is no number as well, so such text is refused here too.
    // saveRecord is more lenient: it takes 0, and an empty edit as 0.
    if (text.toInt() == 0) {
        FancyMessageBox::showMessage(tr("record length can't equal zero"));
        return;
    }
    CConfigPageBase::onOK();
}
