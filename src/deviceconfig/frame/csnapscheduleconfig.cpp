/*
 * Edits the timed snapshot plan of one channel inside a record that holds the plans of many.
 * onUpdateConfig notes the shown channel in m_nChannel and fills the form from that channel's
 * block; saveRecord writes the form back into the same block. The table model is the working copy
 * of the time points: adding and deleting change only the model, and the record sees them at the
 * next save. The mode is kept in m_nMode meanwhile. Each change to the table ends in
 * sortPointTime, so the points are saved in the order shown.
 */
#include "deviceconfig/frame/csnapscheduleconfig.h"
#include "ui_csnapscheduleconfig.h"

#include "deviceconfig/frame/cchannelselector.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>

namespace {

const bool cSnapScheduleConfigRegistered = CConfigPageRegistry::add({ConfigFunction_SnapSchedule},
                                                 [](QWidget* parent) { return new CSnapScheduleConfig(parent); });

// Pads to two digits but never cuts: 7, 5, 0 gives "07:05:00", and an hour of 100 stays "100". The
// padding also lets the table sort two-digit times correctly as plain text.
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
    // The outputs are already written at this point, and a part that is no number has become 0;
    // with a wrong number of parts they keep the caller's values.
    return ok[0] && ok[1] && ok[2];
}

// Works on the plain fields because a QTime would reject a received point such as "25:61:00",
// which counts here as 90000 + 3660 = 93660. Text of another form counts as 0 for what cannot be
// read. The 64-bit sum keeps a huge received hour from overflowing.
qint64 pointSeconds(const QString& strText)
{
    int h = 0, m = 0, s = 0;
    pointFields(strText, &h, &m, &s);
    return qint64(h) * 3600 + qint64(m) * 60 + s;
}

// The mark is what stores the choice: saveRecord takes a cell with text as set, and a missing or
// empty one as not set. It cannot be edited, so a row's targets stay as they were when it was
// added.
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
    m_pRecord = initRecord<tagTavu_SnapSchedule>(Tavu_Cfg_SnapSchedule);
    limitUi();
    m_pChannels = new CChannelSelector(ui->comboBoxCho, this, CChannelSelector::NoAll);

    ui->lineEditEmail->setRange(0, 86400);
    ui->lineEditFtp->setRange(0, 86400);
    m_pModel = new QStandardItemModel(0, 5, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("TimePoint"), tr("Email"), tr("FTP"), tr("PicStor")});
    ui->tableView->setModel(m_pModel);
    ui->tableView->verticalHeader()->hide();
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    // Four widths serve five columns, because the header stretches the last one over the remaining
    // space.
    const int widths[4] = {40, 100, 100, 100};
    for (int i = 0; i < 4; ++i)
        ui->tableView->setColumnWidth(i, scaled(widths[i]));
    ui->tableView->horizontalHeader()->setSortIndicator(ColumnTime, Qt::AscendingOrder);
    ui->tableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    m_pModeGroup = new QButtonGroup(this);
    // The button ids are the mode numbers of the record, so an id can go straight into m_nMode and
    // from there into nMode. Changing an id changes what is sent.
    m_pModeGroup->addButton(ui->radioButtonInterval, 0);
    m_pModeGroup->addButton(ui->radioButtonUploading, 1);
    m_pModeGroup->addButton(ui->radioButtonClose, 2);
    ui->radioButtonClose->setChecked(true);

    connect(m_pModeGroup, &QButtonGroup::idClicked, this, &CSnapScheduleConfig::on_groupButton_clicked);
    // The interval check boxes, "Add" and "Delete" are connected by name when the form is built.
    wireButtons(ui->btnApply, ui->btnOK, ui->btnCancel);
    // The renaming must follow setupUi, which has by then connected the click slots by the
    // buttons' former names.
    for (QPushButton* b : {ui->btnAdd, ui->btnDelete})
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
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    ui->gridLayout->setSpacing(scaled(15));
    ui->gridLayoutUpload->setSpacing(scaled(15));
    CFixedSize::height({ui->checkBoxBreviary, ui->radioButtonInterval, ui->radioButtonClose}, 22);
    CFixedSize::width({ui->labelChannel}, 100);
    CFixedSize::size({ui->comboBoxCho, ui->checkBoxInEmail, ui->lineEditEmail, ui->checkBoxInFtp, ui->lineEditFtp,
                      ui->checkBoxInStorage, ui->lineEditStorage, ui->checkBoxUpEmail, ui->checkBoxUpFtp,
                      ui->checkBoxUpStorage, ui->label_2, ui->timeEdit, ui->btnAdd, ui->btnDelete},
                     80, 22);
    CFixedSize::size({ui->tableView}, 500, 150);
    CFixedSize::size({ui->btnApply, ui->btnOK, ui->btnCancel}, 75, 25);
}

QTime CSnapScheduleConfig::getTimeFromString(const QString& strText)
{
    return QTime::fromString(strText, QStringLiteral("hh:mm:ss"));
}

void CSnapScheduleConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->btnCancel, ui->comboBoxCho});
}

// Adds a row at the end with no check for duplicates, order or the row limit; callers see to
// these. The number is provisional, since sortPointTime renumbers the rows afterwards. The model
// takes ownership of the items.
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
    // Taken once, before the first setItem, because that call already makes the table one row
    // longer.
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
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    m_pChannels->update();
    // saveRecord writes to this channel, so it has to match the block shown in the form.
    m_nChannel = m_pChannels->shownChannel();
    const int channels = CChannelSelector::channelCount();

    ui->timeEdit->setTime(QTime::currentTime());
    const unsigned char* ability = _commonInfo.pAbility;
    // A device without an ability table is treated as lacking the feature; the box is then hidden
    // and saveRecord leaves the record's byte alone.
    const bool breviary = ability && CRecordFields::flag(ability[Tavu_Ability_SnapBreviary]);
    ui->checkBoxBreviary->setVisible(breviary);
    if (breviary)
        ui->checkBoxBreviary->setChecked(CRecordFields::flag(m_pRecord->bBreviary));

    // Cleared before the channel check, so a channel without a plan does not go on showing the
    // points of the previous one.
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (!channelInRecord()) {
        // The record holds the plans of 64 channels; a channel beyond them has none to show or save.
        onEnableAllControl(false);
        FancyMessageBox::showMessage(tr("Channel %1 has no timed snapshot plan").arg(m_nChannel + 1));
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
        return;
    }
    // The mode decides the two frames, and a mode the form does not know leaves them as they were:
    // enabling the page's controls must not enable them first.
    const bool bIntervalFrame = ui->IntervalFrame->isEnabledTo(this);
    const bool bUploadFrame = ui->UploadFrame->isEnabledTo(this);
    onEnableAllControl(true);
    ui->IntervalFrame->setEnabled(bIntervalFrame);
    ui->UploadFrame->setEnabled(bUploadFrame);
    const tagTavu_SnapScheduleChannel& block = m_pRecord->stChannel[m_nChannel];

    const int mode = block.nMode;
    if (mode == 0)
        ui->radioButtonInterval->setChecked(true);
    else if (mode == 1)
        ui->radioButtonUploading->setChecked(true);
    else
        ui->radioButtonClose->setChecked(true);
    // Checking a button in code emits no idClicked, so the frames and m_nMode are set by this
    // direct call. It gets the raw mode: an unknown 7 shows "close" but is kept as 7.
    on_groupButton_clicked(mode);

    // The smallest interval grows with the channel count, so 16 channels give 64. The bound keeps
    // the product of an absurd count from overflowing int, and a negative count gives 0.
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
        // An interval of 0 means the target is off. Any other value is raised to the minimum by
        // the spin box if need be: 30 is shown as 64 with 16 channels, and a save then stores the
        // 64.
        if (interval.nInterval != 0) {
            interval.box->setValue(interval.nInterval);
            interval.check->setChecked(true);
            // Set explicitly because the check box signals only a change; when it was checked
            // already, its slot does not run.
            interval.box->setEnabled(true);
        } else {
            interval.box->setEnabled(false);
            interval.check->setChecked(false);
        }
    }

    // The count comes from the device and indexes a fixed array: a negative one shows no points,
    // and one above MaxTimePoints is cut to it.
    const int points = CRecordFields::clampCount(block.nPointNum, MaxTimePoints);
    for (int i = 0; i < points; ++i) {
        const tagTavu_SnapTimePoint& p = block.stPoint[i];
        appendPoint(i + 1, pointText(p.nHour, p.nMinute, p.nSecond), p.bEmail & 1, p.bFtp & 1, p.bStorage & 1);
    }
    sortPointTime();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Serves both a click and the loading of a record. An id outside 0..2 leaves the frames alone but
// is still stored, so an unknown mode goes back to the device unchanged if no button is clicked.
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

// Moves the shown time on by one second instead of reading the clock, so a time typed by the user
// runs on from there. It pauses while the field has focus, so as not to change the text under the
// user's hands. After 23:59:59 it wraps to 00:00:00.
void CSnapScheduleConfig::onUpdateDateTime()
{
    if (ui->timeEdit->hasFocus())
        return;
    ui->timeEdit->setTime(ui->timeEdit->time().addSecs(1));
}

void CSnapScheduleConfig::onChannelNoChanged(int nIndex)
{
    m_pChannels->pick(nIndex);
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
    // All rows are compared before anything is added, so a refused time leaves the table as it
    // was.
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
    // The index moves on only when a row is kept, since removing a row shifts the next one into
    // its place. With rows 0 and 1 both ticked, row 0 is removed twice.
    for (int i = 0; i < m_pModel->rowCount();) {
        const QStandardItem* number = m_pModel->item(i, ColumnNo);
        if (number && number->checkState() == Qt::Checked)
            m_pModel->removeRow(i);
        else
            ++i;
    }
    sortPointTime();
}

// Orders the rows by time and numbers them again from 1. Whole rows move, so ticks and target
// marks stay with their time. It has to follow each change to the rows, or the numbers would show
// gaps or provisional values.
void CSnapScheduleConfig::sortPointTime()
{
    ui->tableView->setSortingEnabled(true);
    ui->tableView->sortByColumn(ColumnTime, Qt::AscendingOrder);
    for (int i = 0; i < m_pModel->rowCount(); ++i) {
        if (QStandardItem* number = m_pModel->item(i, ColumnNo))
            number->setText(QStringLiteral("%1").arg(i + 1));
    }
    // Sorting is on only during this call; left on, a click on a header could reorder the rows and
    // part the numbers from their order.
    ui->tableView->setSortingEnabled(false);
}

bool CSnapScheduleConfig::saveRecord()
{
    // Has to come before the block is taken below, because m_nChannel indexes the record's fixed
    // array.
    if (!channelInRecord()) {
        FancyMessageBox::showMessage(tr("Channel %1 has no timed snapshot plan").arg(m_nChannel + 1));
        return false;
    }
    if (!beginSave())
        return false;

    // isHidden tells whether the box itself was hidden for lack of the ability; isVisible would
    // also be false whenever the page is not on screen, and the user's choice would be lost.
    if (!ui->checkBoxBreviary->isHidden())
        m_pRecord->bBreviary = CRecordFields::flagByte(ui->checkBoxBreviary->isChecked());
    tagTavu_SnapScheduleChannel& block = m_pRecord->stChannel[m_nChannel];
    block.nMode = m_nMode;
    // An unticked target is saved as 0, the value onUpdateConfig reads as off; the number left in
    // its spin box is not stored.
    block.nEmailInterval = ui->checkBoxInEmail->isChecked() ? ui->lineEditEmail->value() : 0;
    block.nFtpInterval = ui->checkBoxInFtp->isChecked() ? ui->lineEditFtp->value() : 0;
    block.nStorageInterval = ui->checkBoxInStorage->isChecked() ? ui->lineEditStorage->value() : 0;
    // Clears the whole array first, so that after a deletion no old points remain behind the new
    // count. With 3 rows left of 5, entries 3 and 4 are zero.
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
        // Each field is bounded by itself with no carry, so "25:61:00" is saved as 23:59:00. A
        // missing time cell leaves the zeros set above.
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
