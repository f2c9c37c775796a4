#include "deviceconfig/frame/csnapscheduleconfig.h"
#include "ui_csnapscheduleconfig.h"

#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>

namespace {

int scaled(int nValue)
{
    return int(nValue * CMainIni::GetGuiScale());
}

const int kBreviaryAbility = 179; // byte of the ability record that offers the "Breviary" switch

QString pointText(int nHour, int nMinute, int nSecond)
{
    return QString::asprintf("%02d:%02d:%02d", nHour, nMinute, nSecond);
}

// Hours, minutes and seconds of a "hh:mm:ss" text as they stand (a received point may be no valid
// time of day); false when the text is not of that form.
bool pointFields(const QString& strText, int* h, int* m, int* s)
{
    const QStringList parts = strText.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    bool ok[3] = {false, false, false};
    *h = parts.at(0).toInt(&ok[0]);
    *m = parts.at(1).toInt(&ok[1]);
    *s = parts.at(2).toInt(&ok[2]);
    return ok[0] && ok[1] && ok[2];
}

qint64 pointSeconds(const QString& strText)
{
    int h = 0, m = 0, s = 0;
    pointFields(strText, &h, &m, &s);
    return qint64(h) * 3600 + qint64(m) * 60 + s;
}

QStandardItem* markItem()
{
    auto* item = new QStandardItem(QStringLiteral("*"));
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

} // namespace

CSnapScheduleConfig::CSnapScheduleConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CSnapScheduleConfig)
{
    ui->setupUi(this);
    init(252, reinterpret_cast<void**>(&m_pRecord), int(sizeof(tagTavu_SnapSchedule)));
    limitUi();
    m_nMode = 2;
    m_lDeviceID = -1;
    m_nChannel = -1;

    ui->lineEditEmail->setRange(0, 86400);
    ui->lineEditFtp->setRange(0, 86400);
    m_pModel = new QStandardItemModel(0, 5, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("TimePoint"), tr("Email"), tr("FTP"), tr("PicStor")});
    ui->tableView->setModel(m_pModel);
    ui->tableView->verticalHeader()->hide();
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    const int widths[4] = {40, 100, 100, 100};
    for (int i = 0; i < 4; ++i)
        ui->tableView->setColumnWidth(i, scaled(widths[i]));
    ui->tableView->horizontalHeader()->setSortIndicator(ColumnTime, Qt::AscendingOrder);
    ui->tableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->addButton(ui->radioButtonInterval, 0);
    m_pModeGroup->addButton(ui->radioButtonUploading, 1);
    m_pModeGroup->addButton(ui->radioButtonClose, 2);
    ui->radioButtonClose->setChecked(true);

    connect(m_pModeGroup, &QButtonGroup::idClicked, this, &CSnapScheduleConfig::on_groupButton_clicked);
    // The interval check boxes, "Add" and "Delete" are connected by name when the form is built.
    connect(ui->btnApply, &QPushButton::clicked, this, &CSnapScheduleConfig::onApply);
    connect(ui->btnOK, &QPushButton::clicked, this, &CSnapScheduleConfig::onOK);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CSnapScheduleConfig::returnToMainPanel);
    for (QPushButton* b : {ui->btnApply, ui->btnOK, ui->btnCancel, ui->btnAdd, ui->btnDelete})
        b->setObjectName(QStringLiteral("CommonToolButton"));

    m_pClock = new QTimer(this);
    connect(m_pClock, &QTimer::timeout, this, &CSnapScheduleConfig::onUpdateDateTime);
    m_pClock->start(1000);
}

CSnapScheduleConfig::~CSnapScheduleConfig()
{
    delete ui;
}

void CSnapScheduleConfig::limitUi()
{
    const int margin = scaled(40);
    ui->gridLayout->setContentsMargins(margin, margin, margin, margin);
    ui->gridLayout->setSpacing(scaled(15));
    ui->gridLayoutUpload->setSpacing(scaled(15));
    for (QWidget* w : {static_cast<QWidget*>(ui->checkBoxBreviary), static_cast<QWidget*>(ui->radioButtonInterval),
                       static_cast<QWidget*>(ui->radioButtonClose)})
        w->setFixedHeight(scaled(22));
    ui->labelChannel->setFixedWidth(scaled(100));
    const QSize field(scaled(80), scaled(22));
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBoxCho), static_cast<QWidget*>(ui->checkBoxInEmail),
                       static_cast<QWidget*>(ui->lineEditEmail), static_cast<QWidget*>(ui->checkBoxInFtp),
                       static_cast<QWidget*>(ui->lineEditFtp), static_cast<QWidget*>(ui->checkBoxInStorage),
                       static_cast<QWidget*>(ui->lineEditStorage), static_cast<QWidget*>(ui->checkBoxUpEmail),
                       static_cast<QWidget*>(ui->checkBoxUpFtp), static_cast<QWidget*>(ui->checkBoxUpStorage),
                       static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->timeEdit),
                       static_cast<QWidget*>(ui->btnAdd), static_cast<QWidget*>(ui->btnDelete)})
        w->setFixedSize(field);
    ui->tableView->setFixedSize(scaled(500), scaled(150));
    const QSize button(scaled(75), scaled(25));
    ui->btnApply->setFixedSize(button);
    ui->btnOK->setFixedSize(button);
    ui->btnCancel->setFixedSize(button);
}

QTime CSnapScheduleConfig::getTimeFromString(const QString& strText)
{
    return QTime::fromString(strText, QStringLiteral("hh:mm:ss"));
}

void CSnapScheduleConfig::onEnableAllControl(bool bEnable)
{
    for (QObject* child : children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        if (!w || w == overlay() || w == ui->btnCancel || w == ui->comboBoxCho)
            continue;
        w->setEnabled(bEnable);
    }
}

void CSnapScheduleConfig::appendPoint(int nNumber, const QString& strTime, bool bEmail, bool bFtp, bool bStorage)
{
    auto* number = new QStandardItem(QStringLiteral("%1").arg(nNumber));
    number->setTextAlignment(Qt::AlignCenter);
    number->setEditable(false);
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    auto* time = new QStandardItem(strTime);
    time->setTextAlignment(Qt::AlignCenter);
    time->setEditable(false);
    const int row = m_pModel->rowCount();
    m_pModel->setItem(row, ColumnNo, number);
    m_pModel->setItem(row, ColumnTime, time);
    if (bEmail)
        m_pModel->setItem(row, ColumnEmail, markItem());
    if (bFtp)
        m_pModel->setItem(row, ColumnFtp, markItem());
    if (bStorage)
        m_pModel->setItem(row, ColumnStorage, markItem());
}

void CSnapScheduleConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (nType != 252 || lDeviceID != _commonInfo.lDeviceID || nChannel != _commonInfo.nChannel)
        return;
    m_nChannel = _commonInfo.nChannel < 0 ? 0 : _commonInfo.nChannel;
    const int channels = qMax(0, _commonInfo.nChannelNum) + qMax(0, _commonInfo.nExtChannelNum);

    disconnect(ui->comboBoxCho, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CSnapScheduleConfig::onChannelNoChanged);
    if (lDeviceID != m_lDeviceID) {
        m_lDeviceID = lDeviceID;
        ui->comboBoxCho->clear();
        for (int i = 0; i < channels; ++i)
            ui->comboBoxCho->addItem(QStringLiteral("%1").arg(i + 1), i);
    }
    setComboBoxIndex(m_nChannel, ui->comboBoxCho);
    connect(ui->comboBoxCho, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSnapScheduleConfig::onChannelNoChanged);

    ui->timeEdit->setTime(QTime::currentTime());
    const unsigned char* ability = _commonInfo.pAbility;
    const bool breviary = ability && (ability[kBreviaryAbility] & 1);
    ui->checkBoxBreviary->setVisible(breviary);
    if (breviary)
        ui->checkBoxBreviary->setChecked(m_pRecord->bBreviary & 1);

    m_pModel->removeRows(0, m_pModel->rowCount());
    if (!channelInRecord()) {
        // The record holds the plans of 64 channels; a channel beyond them has none to show or save.
        onEnableAllControl(false);
        FancyMessageBox::showMessage(tr("Channel %1 has no timed snapshot plan").arg(m_nChannel + 1));
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
        return;
    }
    onEnableAllControl(true);
    const tagTavu_SnapScheduleChannel& block = m_pRecord->stChannel[m_nChannel];

    const int mode = block.nMode;
    if (mode == 0)
        ui->radioButtonInterval->setChecked(true);
    else if (mode == 1)
        ui->radioButtonUploading->setChecked(true);
    else
        ui->radioButtonClose->setChecked(true);
    on_groupButton_clicked(mode);

    const int minimum = 4 * qBound(0, channels, 1 << 20);
    ui->lineEditEmail->setMinimum(minimum);
    ui->lineEditFtp->setMinimum(minimum);
    ui->lineEditStorage->setMinimum(minimum);
    const struct {
        int nInterval;
        QSpinBox* box;
        QCheckBox* check;
    } intervals[3] = {{block.nEmailInterval, ui->lineEditEmail, ui->checkBoxInEmail},
                      {block.nFtpInterval, ui->lineEditFtp, ui->checkBoxInFtp},
                      {block.nStorageInterval, ui->lineEditStorage, ui->checkBoxInStorage}};
    for (const auto& interval : intervals) {
        if (interval.nInterval != 0) {
            interval.box->setValue(interval.nInterval);
            interval.check->setChecked(true);
            interval.box->setEnabled(true);
        } else {
            interval.box->setEnabled(false);
            interval.check->setChecked(false);
        }
    }

    const int points = qBound(0, block.nPointNum, int(MaxTimePoints));
    for (int i = 0; i < points; ++i) {
        const tagTavu_SnapTimePoint& p = block.stPoint[i];
        appendPoint(i + 1, pointText(p.nHour, p.nMinute, p.nSecond), p.bEmail & 1, p.bFtp & 1, p.bStorage & 1);
    }
    sortPointTime();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CSnapScheduleConfig::on_groupButton_clicked(int nId)
{
    switch (nId) {
    case 0:
        ui->IntervalFrame->setEnabled(true);
        ui->UploadFrame->setEnabled(false);
        break;
    case 1:
        ui->IntervalFrame->setEnabled(false);
        ui->UploadFrame->setEnabled(true);
        break;
    case 2:
        ui->IntervalFrame->setEnabled(false);
        ui->UploadFrame->setEnabled(false);
        break;
    default:
        break;
    }
    m_nMode = nId;
}

void CSnapScheduleConfig::on_checkBoxInEmail_stateChanged(int state)
{
    ui->lineEditEmail->setEnabled(state != 0);
}

void CSnapScheduleConfig::on_checkBoxInFtp_stateChanged(int state)
{
    ui->lineEditFtp->setEnabled(state != 0);
}

void CSnapScheduleConfig::on_checkBoxInStorage_stateChanged(int state)
{
    ui->lineEditStorage->setEnabled(state != 0);
}

void CSnapScheduleConfig::onUpdateDateTime()
{
    if (ui->timeEdit->hasFocus())
        return;
    ui->timeEdit->setTime(ui->timeEdit->time().addSecs(1));
}

void CSnapScheduleConfig::onChannelNoChanged(int nIndex)
{
    if (nIndex < 0 || m_lDeviceID <= 0 || !isVisible())
        return;
    emit updateConfigByChannelChanged(m_lDeviceID, ui->comboBoxCho->itemData(nIndex).toInt());
}

void CSnapScheduleConfig::on_btnAdd_clicked()
{
    const int rows = m_pModel->rowCount();
    const QString text = ui->timeEdit->time().toString(QStringLiteral("hh:mm:ss"));
    if (rows >= MaxTimePoints) {
        FancyMessageBox::showMessage(tr("The number of time configurations cannot be more than 256"));
        return;
    }
    const qint64 seconds = pointSeconds(text);
    for (int i = 0; i < rows; ++i) {
        const QStandardItem* item = m_pModel->item(i, ColumnTime);
        const qint64 d = pointSeconds(item ? item->text() : QString()) - seconds;
        if (d == 0)
            return; // the time is listed already
        if (qAbs(d) <= 5) {
            FancyMessageBox::showMessage(tr("The time interval cannot be less than 5s"));
            return;
        }
    }
    appendPoint(rows + 1, text, ui->checkBoxUpEmail->isChecked(), ui->checkBoxUpFtp->isChecked(),
                ui->checkBoxUpStorage->isChecked());
    sortPointTime();
}

void CSnapScheduleConfig::on_btnDelete_clicked()
{
    for (int i = 0; i < m_pModel->rowCount();) {
        const QStandardItem* number = m_pModel->item(i, ColumnNo);
        if (number && number->checkState() == Qt::Checked)
            m_pModel->removeRow(i);
        else
            ++i;
    }
    sortPointTime();
}

void CSnapScheduleConfig::sortPointTime()
{
    ui->tableView->setSortingEnabled(true);
    ui->tableView->sortByColumn(ColumnTime, Qt::AscendingOrder);
    for (int i = 0; i < m_pModel->rowCount(); ++i) {
        if (QStandardItem* number = m_pModel->item(i, ColumnNo))
            number->setText(QStringLiteral("%1").arg(i + 1));
    }
    ui->tableView->setSortingEnabled(false);
}

bool CSnapScheduleConfig::saveRecord()
{
    if (!channelInRecord()) {
        FancyMessageBox::showMessage(tr("Channel %1 has no timed snapshot plan").arg(m_nChannel + 1));
        return false;
    }
    if (!isEnabled() || !isConfigLoaded())
        return trySaveConfig(); // tells the operator why nothing is sent

    if (!ui->checkBoxBreviary->isHidden())
        m_pRecord->bBreviary = ui->checkBoxBreviary->isChecked() ? 1 : 0;
    tagTavu_SnapScheduleChannel& block = m_pRecord->stChannel[m_nChannel];
    block.nMode = m_nMode;
    block.nEmailInterval = ui->checkBoxInEmail->isChecked() ? ui->lineEditEmail->value() : 0;
    block.nFtpInterval = ui->checkBoxInFtp->isChecked() ? ui->lineEditFtp->value() : 0;
    block.nStorageInterval = ui->checkBoxInStorage->isChecked() ? ui->lineEditStorage->value() : 0;
    std::memset(block.stPoint, 0, sizeof block.stPoint);
    const int rows = qMin(m_pModel->rowCount(), int(MaxTimePoints));
    block.nPointNum = rows;
    for (int i = 0; i < rows; ++i) {
        tagTavu_SnapTimePoint& p = block.stPoint[i];
        const QStandardItem* time = m_pModel->item(i, ColumnTime);
        int h = 0, m = 0, s = 0;
        if (time)
            pointFields(time->text(), &h, &m, &s);
        // A received point that is no valid time of day is written back within the day's range.
        p.nHour = qBound(0, h, 23);
        p.nMinute = qBound(0, m, 59);
        p.nSecond = qBound(0, s, 59);
        const auto marked = [&](int column) {
            const QStandardItem* item = m_pModel->item(i, column);
            return item && !item->text().isEmpty() ? 1 : 0;
        };
        p.bEmail = marked(ColumnEmail);
        p.bFtp = marked(ColumnFtp);
        p.bStorage = marked(ColumnStorage);
    }
    return trySaveConfig();
}

void CSnapScheduleConfig::onSaveConfig()
{
    saveRecord();
}

void CSnapScheduleConfig::onOK()
{
    if (saveRecord())
        emit returnToMainPanel();
}

void CSnapScheduleConfig::onApply()
{
    onSaveConfig();
}
