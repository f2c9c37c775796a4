#include "deviceconfig/frame/csnapconfig.h"
#include "ui_csnapconfig.h"

#include "widgets/fancymessagebox.h"

#include <QIntValidator>

#include <cstring>

CSnapConfig::CSnapConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CSnapConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSnapConfig"));
    ui->setupUi(this);
    init(38, reinterpret_cast<void**>(&m_pRecord), int(sizeof(tagTavu_SnapConfig)));
    m_lDeviceID = -1;
    m_nChannel = 0;
    ui->lineEditPreRecord->setValidator(new QIntValidator(PreSnapMin, PreSnapMax, ui->lineEditPreRecord));
    ui->toolButtonApply->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));

    connect(ui->radioButtonAuto, &QRadioButton::clicked, this, &CSnapConfig::onModeChanged);
    connect(ui->radioButtonManual, &QRadioButton::clicked, this, &CSnapConfig::onModeChanged);
    connect(ui->radioButtonClosed, &QRadioButton::clicked, this, &CSnapConfig::onModeChanged);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CSnapConfig::onOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CSnapConfig::returnToMainPanel);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CSnapConfig::onApply);
    connect(ui->lineEditPreRecord, &QLineEdit::textChanged, this, &CSnapConfig::onPrePictureChanged);
}

CSnapConfig::~CSnapConfig()
{
    delete ui;
}

void CSnapConfig::onEnableAllControl(bool bEnable)
{
    for (QObject* child : children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        if (!w || w == overlay() || w == ui->toolButtonCancel || w == ui->comboBoxCho)
            continue;
        w->setEnabled(bEnable);
    }
}

void CSnapConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (nType != 38 || lDeviceID != _commonInfo.lDeviceID || nChannel != _commonInfo.nChannel)
        return;
    m_nChannel = _commonInfo.nChannel < 0 ? 0 : _commonInfo.nChannel;

    disconnect(ui->comboBoxCho, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CSnapConfig::onChannelNoChanged);
    if (lDeviceID != m_lDeviceID) {
        m_lDeviceID = lDeviceID;
        ui->comboBoxCho->clear();
        const int count = qMax(0, _commonInfo.nChannelNum) + qMax(0, _commonInfo.nExtChannelNum);
        for (int i = 0; i < count; ++i)
            ui->comboBoxCho->addItem(QStringLiteral("%1").arg(i + 1), i);
    }
    setComboBoxIndex(m_nChannel, ui->comboBoxCho);
    connect(ui->comboBoxCho, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSnapConfig::onChannelNoChanged);

    onEnableAllControl(nResult != 0);
    ui->timeWidget->initData(m_pRecord->stSection, m_pRecord->nTypeMask);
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
    if (nIndex < 0 || m_lDeviceID <= 0 || !isVisible())
        return;
    emit updateConfigByChannelChanged(m_lDeviceID, ui->comboBoxCho->itemData(nIndex).toInt());
}

bool CSnapConfig::saveRecord()
{
    if (!isEnabled() || !isConfigLoaded())
        return trySaveConfig(); // tells the operator why nothing is sent

    bool ok = false;
    const int preSnap = ui->lineEditPreRecord->text().toInt(&ok);
    if (!ok || preSnap < PreSnapMin || preSnap > PreSnapMax) {
        FancyMessageBox::showMessage(tr("pre-snap count must be between %1 and %2").arg(PreSnapMin).arg(PreSnapMax));
        return false;
    }
    // The week plan is read into a copy first: a plan the editor cannot write leaves the record
    // untouched and nothing is sent.
    tagTavu_SnapConfig plan;
    std::memcpy(&plan, m_pRecord, sizeof plan);
    if (!ui->timeWidget->getData(plan.stSection, plan.nTypeMask))
        return false;

    m_pRecord->nPreSnap = preSnap;
    std::memcpy(m_pRecord->stSection, plan.stSection, sizeof plan.stSection);
    std::memcpy(m_pRecord->nTypeMask, plan.nTypeMask, sizeof plan.nTypeMask);
    return trySaveConfig();
}

void CSnapConfig::onSaveConfig()
{
    saveRecord();
}

void CSnapConfig::onOK()
{
    if (saveRecord())
        emit returnToMainPanel();
}

void CSnapConfig::onApply()
{
    onSaveConfig();
}
