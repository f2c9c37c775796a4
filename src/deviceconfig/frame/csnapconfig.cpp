/*
 * Shows one channel's snapshot record in a form and saves the edited form into the same record,
 * m_pRecord. Values come in through onUpdateConfig and go out through saveRecord, which checks the
 * count, commits the week plan and then sends. In between, a click on a mode button changes the
 * record at once, while the count edit corrects only its own text.
 */
#include "deviceconfig/frame/csnapconfig.h"
#include "ui_csnapconfig.h"

#include "deviceconfig/frame/cchannelselector.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"

#include <QIntValidator>

namespace {

const bool cSnapConfigRegistered = CConfigPageRegistry::add({ConfigFunction_SnapConfig},
                                                 [](QWidget* parent) { return new CSnapConfig(parent); });

} // namespace

CSnapConfig::CSnapConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CSnapConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSnapConfig"));
    ui->setupUi(this);
    m_pRecord = initRecord<tagTavu_SnapConfig>(Tavu_Cfg_Snap);
    ui->lineEditPreRecord->setValidator(new QIntValidator(PreSnapMin, PreSnapMax, ui->lineEditPreRecord));
    m_pChannels = new CChannelSelector(ui->comboBoxCho, this, CChannelSelector::NoAll);
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);

    connect(ui->radioButtonAuto, &QRadioButton::clicked, this, &CSnapConfig::onModeChanged);
    connect(ui->radioButtonManual, &QRadioButton::clicked, this, &CSnapConfig::onModeChanged);
    connect(ui->radioButtonClosed, &QRadioButton::clicked, this, &CSnapConfig::onModeChanged);
    // setText emits textChanged too, so a count loaded from a record is corrected in the edit just
    // like a typed one.
    connect(ui->lineEditPreRecord, &QLineEdit::textChanged, this, &CSnapConfig::onPrePictureChanged);
}

CSnapConfig::~CSnapConfig()
{
    delete ui;
}

void CSnapConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel, ui->comboBoxCho});
}

void CSnapConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    m_pChannels->update();
    // Comes before the mode switch so that the plan editor's state chosen there is the one that
    // stays.
    onEnableAllControl(nResult != 0);
    CRecordFields::loadWeek(ui->timeWidget, m_pRecord->stSection, m_pRecord->nTypeMask);
    // A count of 0 in the record is shown as 1, because the edit's own slot raises it; the record
    // keeps the 0 until a save.
    ui->lineEditPreRecord->setText(QStringLiteral("%1").arg(m_pRecord->nPreSnap));

    switch (m_pRecord->nSnapMode) {
    case 0:
        ui->radioButtonClosed->setChecked(true);
        ui->timeWidget->setEnabled(false);
        break;
    case 1:
        ui->radioButtonManual->setChecked(true);
        ui->timeWidget->setEnabled(false);
        break;
    case 2:
        ui->radioButtonAuto->setChecked(true);
        ui->timeWidget->setEnabled(true);
        break;
    default:
        break;
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Setting the text calls this slot again, but the new value is in range, so the second call
// changes nothing. Typing 7 gives 3, and clearing the edit gives 1 at once.
void CSnapConfig::onPrePictureChanged(const QString& strText)
{
    const int value = strText.toInt(); // empty text and text that is no number read as 0
    if (value > PreSnapMax)
        ui->lineEditPreRecord->setText(QString::number(PreSnapMax));
    else if (value < PreSnapMin)
        ui->lineEditPreRecord->setText(QString::number(PreSnapMin));
}

void CSnapConfig::onModeChanged()
{
    QObject* from = sender();
    if (from == ui->radioButtonAuto) {
        ui->timeWidget->setEnabled(true);
        m_pRecord->nSnapMode = 2;
    } else if (from == ui->radioButtonManual) {
        ui->timeWidget->setEnabled(false);
        m_pRecord->nSnapMode = 1;
    } else if (from == ui->radioButtonClosed) {
        ui->timeWidget->setEnabled(false);
        m_pRecord->nSnapMode = 0;
    }
}

void CSnapConfig::onChannelNoChanged(int nIndex)
{
    m_pChannels->pick(nIndex);
}

bool CSnapConfig::saveRecord()
{
    if (!beginSave())
        return false;

    int preSnap = 0;
    // No value for an empty edit is passed, so the default of -1 applies; it lies outside 1..3 and
    // is refused.
    if (!CRecordFields::rangedValue(ui->lineEditPreRecord, PreSnapMin, PreSnapMax,
                                    tr("pre-snap count must be between %1 and %2").arg(PreSnapMin).arg(PreSnapMax),
                                    &preSnap))
        return false;
    // A plan the editor cannot write leaves the record untouched and nothing is sent.
    if (!CRecordFields::commitWeek(ui->timeWidget, m_pRecord->stSection, m_pRecord->nTypeMask))
        return false;
    // Written after both steps that can refuse, so a refused save cannot leave a new count beside
    // the old plan.
    m_pRecord->nPreSnap = preSnap;
    return trySaveConfig();
}

void CSnapConfig::onSaveConfig()
{
    saveRecord();
}
