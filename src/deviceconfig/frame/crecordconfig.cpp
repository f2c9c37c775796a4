#include "deviceconfig/frame/crecordconfig.h"
#include "ui_crecordconfig.h"

#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"

#include <QIntValidator>

#include <cstring>

namespace {

int scaled(int nValue)
{
    return int(nValue * CMainIni::GetGuiScale());
}

// An edit's text as a decimal number; ok is false when it is empty or not a number.
int editValue(const QString& strText, bool* ok)
{
    return strText.trimmed().toInt(ok);
}

} // namespace

CRecordConfig::CRecordConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CRecordConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CRecordConfig"));
    init(37, reinterpret_cast<void**>(&m_pRecord), int(sizeof(tagTavu_RecordConfig)));
    ui->setupUi(this);
    m_lDeviceID = -1;
    m_nChannel = 0;
    limitUi();
    ui->lineEditRecordLen->setValidator(new QIntValidator(0, RecordLengthMax, ui->lineEditRecordLen));
    ui->lineEditPreRecord->setValidator(new QIntValidator(0, PreRecordMax, ui->lineEditPreRecord));
    ui->toolButtonApply->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));

    connect(ui->radioButtonAuto, &QRadioButton::clicked, this, &CRecordConfig::onModeChanged);
    connect(ui->radioButtonManual, &QRadioButton::clicked, this, &CRecordConfig::onModeChanged);
    connect(ui->radioButtonClosed, &QRadioButton::clicked, this, &CRecordConfig::onModeChanged);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CRecordConfig::onOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CRecordConfig::returnToMainPanel);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CRecordConfig::onApply);
}

CRecordConfig::~CRecordConfig()
{
    delete ui;
}

void CRecordConfig::limitUi()
{
    ui->gridLayoutOuter->setContentsMargins(scaled(40), scaled(20), scaled(40), scaled(20));
    ui->gridLayoutOuter->setVerticalSpacing(0);
    ui->gridLayout->setVerticalSpacing(scaled(5));
    ui->gridLayout->setHorizontalSpacing(scaled(15));
    ui->label->setFixedWidth(scaled(100));
    const QSize field(scaled(80), scaled(22));
    ui->comboBoxCho->setFixedSize(field);
    ui->lineEditRecordLen->setFixedSize(field);
    ui->lineEditPreRecord->setFixedSize(field);
    const QSize row(scaled(100), scaled(22));
    for (QWidget* w : {static_cast<QWidget*>(ui->labelRecordLen), static_cast<QWidget*>(ui->labelMode),
                       static_cast<QWidget*>(ui->radioButtonAuto), static_cast<QWidget*>(ui->radioButtonManual),
                       static_cast<QWidget*>(ui->radioButtonClosed),
                       static_cast<QWidget*>(ui->checkBoxEnableReduce),
                       static_cast<QWidget*>(ui->checkBoxEnableSD), static_cast<QWidget*>(ui->checkBoxEnableUSB)})
        w->setFixedSize(row);
    const QSize button(scaled(75), scaled(25));
    ui->toolButtonApply->setFixedSize(button);
    ui->toolButtonOK->setFixedSize(button);
    ui->toolButtonCancel->setFixedSize(button);
}

void CRecordConfig::onEnableAllControl(bool bEnable)
{
    for (QObject* child : children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        if (!w || w == overlay() || w == ui->toolButtonCancel || w == ui->comboBoxCho)
            continue;
        w->setEnabled(bEnable);
    }
}

void CRecordConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (nType != 37 || lDeviceID != _commonInfo.lDeviceID || nChannel != _commonInfo.nChannel)
        return;

    disconnect(ui->comboBoxCho, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CRecordConfig::onChannelNoChanged);
    if (lDeviceID != m_lDeviceID) {
        m_lDeviceID = lDeviceID;
        ui->comboBoxCho->clear();
        const int count = qMax(0, _commonInfo.nChannelNum) + qMax(0, _commonInfo.nExtChannelNum);
        for (int i = 0; i < count; ++i)
            ui->comboBoxCho->addItem(QStringLiteral("%1").arg(i + 1), i);
        if (count > 1)
            ui->comboBoxCho->addItem(tr("ALL"), -1);
    }
    m_nChannel = _commonInfo.nChannel;
    setComboBoxIndex(m_nChannel, ui->comboBoxCho);
    connect(ui->comboBoxCho, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordConfig::onChannelNoChanged);

    onEnableAllControl(nResult != 0);

    ui->checkBoxEnableSD->setVisible(m_pRecord->bSDAvailable & 1);
    ui->checkBoxEnableUSB->setVisible(m_pRecord->bUSBAvailable & 1);
    ui->labelPreRecord->show();
    ui->lineEditPreRecord->show();
    ui->labelSecond->show();

    ui->checkBoxEnableReduce->setChecked(m_pRecord->bRedundancy & 1);
    ui->checkBoxEnableSD->setChecked(m_pRecord->bRecordToSD & 1);
    ui->checkBoxEnableUSB->setChecked(m_pRecord->bRecordToUSB & 1);
    ui->lineEditRecordLen->setText(QString::number(m_pRecord->nRecordLength));
    ui->lineEditPreRecord->setText(QString::number(m_pRecord->nPreRecordTime));
    ui->timeWidget->initData(m_pRecord->stSection, m_pRecord->nTypeMask);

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
    if (nIndex < 0 || m_lDeviceID <= 0 || !isVisible())
        return;
    emit updateConfigByChannelChanged(m_lDeviceID, ui->comboBoxCho->itemData(nIndex).toInt());
}

bool CRecordConfig::saveRecord()
{
    if (!isEnabled() || !isConfigLoaded())
        return trySaveConfig(); // tells the operator why nothing is sent

    // The validators let an out-of-range number stand while it is typed ("121" may become "12");
    // what is saved must lie in the range.
    bool lengthOk = false;
    const int length = editValue(ui->lineEditRecordLen->text(), &lengthOk);
    if (ui->lineEditRecordLen->text().trimmed().isEmpty())
        lengthOk = true; // an empty length is saved as 0, as the device expects from Apply
    if (!lengthOk || length < 0 || length > RecordLengthMax) {
        FancyMessageBox::showMessage(tr("record length must be between 0 and %1").arg(RecordLengthMax));
        return false;
    }
    bool preOk = false;
    const int pre = editValue(ui->lineEditPreRecord->text(), &preOk);
    if (ui->lineEditPreRecord->text().trimmed().isEmpty())
        preOk = true;
    if (!preOk || pre < 0 || pre > PreRecordMax) {
        FancyMessageBox::showMessage(tr("pre-record time must be between 0 and %1").arg(PreRecordMax));
        return false;
    }

    // The week plan is read into a copy first: a plan the editor cannot write leaves the record
    // untouched and nothing is sent.
    tagTavu_RecordConfig plan;
    std::memcpy(&plan, m_pRecord, sizeof plan);
    if (!ui->timeWidget->getData(plan.stSection, plan.nTypeMask))
        return false;

    m_pRecord->bRedundancy = ui->checkBoxEnableReduce->isChecked() ? 1 : 0;
    m_pRecord->bRecordToSD = ui->checkBoxEnableSD->isChecked() ? 1 : 0;
    m_pRecord->bRecordToUSB = ui->checkBoxEnableUSB->isChecked() ? 1 : 0;
    m_pRecord->nRecordLength = lengthOk ? length : 0;
    m_pRecord->nPreRecordTime = preOk ? pre : 0;
    std::memcpy(m_pRecord->stSection, plan.stSection, sizeof plan.stSection);
    std::memcpy(m_pRecord->nTypeMask, plan.nTypeMask, sizeof plan.nTypeMask);
    return trySaveConfig();
}

void CRecordConfig::onSaveConfig()
{
    saveRecord();
}

void CRecordConfig::onApply()
{
    onSaveConfig();
}

void CRecordConfig::onOK()
{
    const QString text = ui->lineEditRecordLen->text().trimmed();
    if (text.isEmpty()) {
        FancyMessageBox::showMessage(tr("record length can't empty"));
        return;
    }
    if (text.toInt() == 0) {
        FancyMessageBox::showMessage(tr("record length can't equal zero"));
        return;
    }
    if (saveRecord())
        emit returnToMainPanel();
}
