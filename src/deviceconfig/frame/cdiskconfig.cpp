/*
 * Shows the disks and partitions of the bound device as a table and sends single storage
 * operations for the one the operator picks. An accepted read answer rebuilds the table from the
 * page's record, and a click on a row turns it into the selected disk and partition. The operation
 * buttons check that selection, ask for confirmation, write the request into the operation part of
 * the same record and send it through runOperation. The result of the save comes back separately
 * and leads to a new read, a device reboot or a message. The selection lasts until the next
 * rebuild of the table, so it has to be made again after each update.
 */
#include "deviceconfig/frame/cdiskconfig.h"
#include "core/cseams.h"
#include "core/kestologging.h"
#include "ui_cdiskconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/cdiskpartitionwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cfixedsize.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <climits>
#include <cstring>
#include <memory>

namespace {

// The constant exists for its initializer, which registers the page factory during static
// initialization. The page itself is built later, when the factory is called with its parent.
const bool cDiskConfigRegistered = CConfigPageRegistry::add({ConfigFunction_DiskManager},
                                                 [](QWidget* parent) { return new CDiskConfig(parent); });

// Makes a centred, read-only table item without an owner; the model takes it over when its row is
// appended.
QStandardItem* cell(const QString& strText)
{
    auto* item = new QStandardItem(strText);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

QString typeText(int nType)
{
    switch (nType) {
    case Tavu_Partition_ReadWrite: return CDiskConfig::tr("Read/Wirte");
    case Tavu_Partition_ReadOnly: return CDiskConfig::tr("Read Only");
    case Tavu_Partition_Redundant: return CDiskConfig::tr("Redundant");
    case Tavu_Partition_Snapshot: return CDiskConfig::tr("Snapshot");
    default: return CDiskConfig::tr("Unknow");
    }
}

// Limits a 64-bit size to the range of int instead of letting it wrap: 3000000000 becomes
// 2147483647. The partition dialog takes its sizes as int, while the sums are made in 64 bits.
int toInt(qint64 nValue)
{
    return int(qBound<qint64>(INT_MIN, nValue, INT_MAX));
}

} // namespace

CDiskConfig::CDiskConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CDiskConfig)
{
    // Set ahead of setupUi, because the generated code names the widget only when it has no name
    // yet.
    setObjectName(QStringLiteral("DeviceConfigWidget_CDiskConfig"));
    m_nDiskNo = m_nPartition = m_nDiskIndex = -1;
    m_pRecord = initRecord<tagTavu_StorageInfo>(Tavu_Cfg_Storage);
    ui->setupUi(this);
    limitUi();
    // Only the cancel button is handed to the base class. Changes leave this page as single
    // operations through runOperation, not through a general save button.
    wireButtons(nullptr, nullptr, ui->toolButtonCancel);

    m_pModel = new QStandardItemModel(0, 7, this);
    ui->tableViewDisk->setModel(m_pModel);
    ui->tableViewDisk->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ui->tableViewDisk->verticalHeader()->hide();
    ui->tableViewDisk->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableViewDisk->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    connect(ui->tableViewDisk, &QTableView::clicked, this, &CDiskConfig::onClickedTableViewDisk);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("Type"), tr("Status"), tr("Total Size"), tr("Free Size"),
                                         tr("Record StartTime"), tr("Record EndTime")});
    // Starting widths only; resizeEvent replaces them with shares of the table's width.
    const int widths[7] = {60, 80, 80, 70, 70, 130, 130};
    for (int i = 0; i < 7; ++i)
        ui->tableViewDisk->setColumnWidth(i, widths[i]);

    connect(ui->toolButtonRWDisk, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnReadWriteDisk);
    connect(ui->toolButtonSnapshotDisk, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnSnapshotDisk);
    connect(ui->toolButtonReadOnlyDisk, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnReadOnlyDisk);
    connect(ui->toolButtonRedundantDisk, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnRedundantDisk);
    connect(ui->toolButtonFormat, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnFormatDisk);
    connect(ui->toolButtonRecover, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnRecoverDisk);
    connect(ui->toolButtonPartition, &QToolButton::clicked, this, &CDiskConfig::onClickedBtnPartitionDisk);
    // All seven buttons get the same object name in place of the one from the form, so they can no
    // longer be told apart by name; reach them through ui.
    for (QToolButton* b : operationButtons())
        b->setObjectName(QStringLiteral("CommonToolButton"));
}

// The one list behind the name, fixed size and enabled state of the operation buttons. A new
// operation button has to be added here as well as connected in the constructor.
QList<QToolButton*> CDiskConfig::operationButtons() const
{
    return {ui->toolButtonRWDisk,        ui->toolButtonSnapshotDisk, ui->toolButtonReadOnlyDisk,
            ui->toolButtonRedundantDisk, ui->toolButtonFormat,       ui->toolButtonRecover,
            ui->toolButtonPartition};
}

CDiskConfig::~CDiskConfig()
{
    delete ui;
}

void CDiskConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->toolButtonCancel}, 75, 25);
    const QSize operation = scaled(130, 25);
    for (QToolButton* b : operationButtons())
        b->setFixedSize(operation);
}

// Five columns get a tenth of the width each, the start time a quarter, and the end time what is
// left less 2 pixels, which also absorbs the rounding. At a width of 605 that is five times 60,
// then 151, then 605 - 300 - 151 - 2 = 152.
void CDiskConfig::resizeEvent(QResizeEvent* event)
{
    const int w = ui->tableViewDisk->width();
    for (int i = 0; i < 5; ++i)
        ui->tableViewDisk->setColumnWidth(i, w / 10);
    ui->tableViewDisk->setColumnWidth(5, w / 4);
    ui->tableViewDisk->setColumnWidth(6, w - 5 * (w / 10) - w / 4 - 2);
    CConfigPageBase::resizeEvent(event);
}

void CDiskConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

// Sizes are in MB and switch to GB from 1024 on: 1023 gives "1023MB", 1536 gives "1.50GB".
QString CDiskConfig::sizeText(qint64 nMB)
{
    if (nMB >= 1024)
        return QString::asprintf("%0.2fGB", double(float(nMB)) / 1024.0);
    return QStringLiteral("%1MB").arg(nMB);
}

// A time that is no real date is still printed field by field, so an all-zero record time shows as
// "0000-00-00 00:00:00" rather than as an empty cell.
QString CDiskConfig::timeText(const tagTavu_StorageTime& t)
{
    const QDateTime time(QDate(t.nYear, t.nMonth, t.nDay), QTime(t.nHour, t.nMinute, t.nSecond, 0));
    if (time.isValid())
        return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute,
                             t.nSecond);
}

void CDiskConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update StorageInfo";
    onEnableAllControl(nResult != 0);

    m_pModel->removeRows(0, m_pModel->rowCount());
    // The summary row comes first, but its sizes are known only after the loop. allRow keeps the
    // item pointers so that the totals can be filled in then; the model owns the items. The -1 in
    // both roles marks a row that stands for no partition.
    QStandardItem* all = cell(tr("All"));
    all->setData(-1, DiskIndexRole);
    all->setData(-1, PartitionIndexRole);
    QList<QStandardItem*> allRow{all, cell(QStringLiteral("--")), cell(QString()), cell(QString()), cell(QString()),
                                cell(QString()), cell(QString())};
    m_pModel->appendRow(allRow);

    qint64 total = 0;
    qint64 free = 0;
    // The counts come from the device's answer, so both are limited to the array sizes before they
    // are used as loop bounds.
    const int disks = CRecordFields::clampCount(m_pRecord->nDiskNum, MaxDisks);
    for (int i = 0; i < disks; ++i) {
        const tagTavu_DiskInfo& disk = m_pRecord->stDisk[i];
        const int partitions = CRecordFields::clampCount(disk.nPartitionNum, MaxPartitions);
        for (int j = 0; j < partitions; ++j) {
            const tagTavu_PartitionInfo& p = disk.stPartition[j];
            // A partition of a type beyond the known ones gets no row and is left out of the
            // totals. The numbering does not close up: if partition 0 of the first disk is
            // skipped, the next row still ends in "-2", matching its index in the record.
            if (p.nType > Tavu_Partition_Snapshot)
                continue;
            // The text shows the device's own disk number, while DiskIndexRole holds the position
            // in stDisk; the two may differ. An entry at stDisk[0] with nDiskNo 2 and j 1 reads
            // "3-2" and carries the roles 0 and 1. The number is widened before 1 is added, so the
            // largest int does not overflow.
            QStandardItem* first = cell(QStringLiteral("%1-%2").arg(qint64(disk.nDiskNo) + 1).arg(j + 1));
            first->setData(i, DiskIndexRole);
            first->setData(j, PartitionIndexRole);
            m_pModel->appendRow({first, cell(typeText(p.nType)),
                                 cell(p.nStatus == 0 ? tr("Normal") : tr("Error")), cell(sizeText(p.nTotalSize)),
                                 cell(sizeText(p.nFreeSize)), cell(timeText(p.stFirstRecord)),
                                 cell(timeText(p.stLastRecord))});
            total += p.nTotalSize;
            free += p.nFreeSize;
        }
    }
    allRow[3]->setText(sizeText(total));
    allRow[4]->setText(sizeText(free));

    // The rows were replaced, so an old selection could now point at another partition; the
    // operator has to pick again.
    m_nDiskNo = m_nPartition = m_nDiskIndex = -1;
    ui->toolButtonSnapshotDisk->setVisible(CRecordFields::flag(m_pRecord->bSnapshotDisk));
    const bool allowed = CRecordFields::flag(m_pRecord->bOperationsAllowed);
    // Runs after onEnableAllControl, so for these buttons the flag in the record replaces the
    // state set there.
    for (QToolButton* b : operationButtons())
        b->setEnabled(allowed);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CDiskConfig::onSaveConfig()
{
    CConfigPageBase::onSaveConfig();
}

// Turns the clicked row back into the zero-based disk number, partition and position in stDisk.
// The selection is cleared before the text is checked, so a click on a row that names no
// partition, such as the summary row, leaves nothing selected. A click on "3-2" with role 0 gives
// m_nDiskNo 2, m_nPartition 1 and m_nDiskIndex 0.
void CDiskConfig::onClickedTableViewDisk(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QStandardItem* first = m_pModel->item(index.row(), 0);
    const QString text = first ? first->text() : QString();
    m_nDiskNo = m_nPartition = m_nDiskIndex = -1;
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return; // the "All" row
    bool okDisk = false;
    bool okPartition = false;
    const int diskNo = parts.at(0).toInt(&okDisk);
    const int partition = parts.at(1).toInt(&okPartition);
    if (!okDisk || !okPartition || diskNo < 1 || partition < 1)
        return;
    const int diskIndex = first->data(DiskIndexRole).toInt();
    // Keeps both values usable as array indexes later on. The partition is still counted from 1
    // here, so MaxPartitions itself is allowed and becomes the last index.
    if (diskIndex < 0 || diskIndex >= MaxDisks || partition > MaxPartitions)
        return;
    m_nDiskNo = diskNo - 1;
    m_nPartition = partition - 1;
    m_nDiskIndex = diskIndex;
}

// Tells the operator itself when nothing is selected, so callers simply return on false.
bool CDiskConfig::hasSelection()
{
    if (m_nDiskNo == -1 || m_nPartition == -1 || m_nDiskIndex == -1) {
        FancyMessageBox::showMessage(tr("Please select a storage!"));
        return false;
    }
    return true;
}

// Only button 0, Yes, counts as consent; every other return value leaves the operation unsent.
bool CDiskConfig::confirm(const QString& strText)
{
    return CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), strText, tr("Yes"), tr("No"), QString(),
                                 0, -1)
           == 0;
}

// Fills the operation part of the page's record and sends it. The part is zeroed first so that
// nothing of an earlier operation travels along. The disk is named by its position in stDisk, not
// by the number shown in the table. The operation stays in the record afterwards, because the
// result handler reads it to choose its message. applyConfig has to stay first in the condition
// below: behind the format test, other operations would never be sent.
void CDiskConfig::runOperation(int nOperation, int nPartition, int nNewType, int nRecordSize, int nPictureSize)
{
    tagTavu_StorageOperation& op = m_pRecord->stOperation;
    std::memset(&op, 0, sizeof op);
    op.nOperation = nOperation;
    op.nDiskIndex = m_nDiskIndex;
    op.nPartitionIndex = nPartition;
    op.nNewType = nNewType;
    op.nRecordSize = nRecordSize;
    op.nPictureSize = nPictureSize;
    // The advice is for an operation under way: none is when the save was not sent.
    if (applyConfig() && nOperation == Tavu_StorageOp_Format)
        FancyMessageBox::showMessage(tr("During formatting, please be patient and do not perform other operations"));
}

// The common path of the operations on one partition. The selection is checked before the
// question, so nobody confirms an operation without a target. Operations other than a type change
// pass 0 as the new type, and the two sizes are needed only for partitioning.
void CDiskConfig::partitionOperation(const QString& strText, int nOperation, int nNewType)
{
    if (!hasSelection() || !confirm(strText))
        return;
    runOperation(nOperation, m_nPartition, nNewType, 0, 0);
}

void CDiskConfig::onClickedBtnReadWriteDisk()
{
    partitionOperation(tr("This Operation will Set the Storage Equipment As Work Disk ,can be read or written"),
                       Tavu_StorageOp_SetType, Tavu_Partition_ReadWrite);
}

void CDiskConfig::onClickedBtnSnapshotDisk()
{
    partitionOperation(tr("This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, "
                          "Are You Sure to Execute?"),
                       Tavu_StorageOp_SetType, Tavu_Partition_Snapshot);
}

void CDiskConfig::onClickedBtnReadOnlyDisk()
{
    partitionOperation(tr("This Operation will Set the Storage Equipment Read Only, All the Video Record will not "
                          "be Covered, Are You Sure to Execute?"),
                       Tavu_StorageOp_SetType, Tavu_Partition_ReadOnly);
}

void CDiskConfig::onClickedBtnRedundantDisk()
{
    partitionOperation(tr("This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy "
                          "Only, Are You Sure to Execute?"),
                       Tavu_StorageOp_SetType, Tavu_Partition_Redundant);
}

void CDiskConfig::onClickedBtnFormatDisk()
{
    partitionOperation(tr("This Operation Will Clear All Video Record In the Storage Equipment, Click OK to "
                          "Continue, Click Cancel to Suspend"),
                       Tavu_StorageOp_Format, 0);
}

void CDiskConfig::onClickedBtnRecoverDisk()
{
    partitionOperation(tr("Are You Sure to Execute?"), Tavu_StorageOp_Recover, 0);
}

// Splits a whole disk anew into a recording and a picture part, so one read-only partition
// anywhere on it is enough to refuse. Unlike the other operations it asks for the sizes first and
// for confirmation last.
void CDiskConfig::onClickedBtnPartitionDisk()
{
    if (!hasSelection())
        return;
    const tagTavu_DiskInfo& disk = m_pRecord->stDisk[m_nDiskIndex];
    if (disk.stPartition[m_nPartition].nType == Tavu_Partition_ReadOnly) {
        FancyMessageBox::showMessage(tr("Just read the disk can not be partitioned"));
        return;
    }
    const int partitions = CRecordFields::clampCount(disk.nPartitionNum, MaxPartitions);
    // The present split is what the dialog starts from. A disk with 400000 MB read/write and
    // 100000 MB snapshot gives a recording part of 400000, a picture part of 100000 and a disk
    // size of 500000.
    qint64 recordPart = 0;
    qint64 picturePart = 0;
    for (int j = 0; j < partitions; ++j) {
        const tagTavu_PartitionInfo& p = disk.stPartition[j];
        if (p.nType == Tavu_Partition_ReadOnly) {
            FancyMessageBox::showMessage(tr("Just read the disk can not be partitioned"));
            return;
        }
        if (p.nType == Tavu_Partition_Snapshot)
            picturePart = p.nTotalSize;
        else
            recordPart += p.nTotalSize;
    }

    // The dialog has no parent, so the unique_ptr is its owner. It has to live past runDialog,
    // since the chosen sizes are read from its fields when the operation is sent.
    std::unique_ptr<CDiskPartitionWidget> dialog(new CDiskPartitionWidget(nullptr));
    dialog->m_nRecordPart = toInt(recordPart);
    dialog->m_nPicturePart = toInt(picturePart);
    dialog->m_nDiskSize = toInt(recordPart + picturePart);
    const int result = CSeams::get().runDialog(dialog.get());
    if (result != QDialog::Accepted)
        return;
    if (!confirm(tr("Are You Sure to Execute?")))
        return;
    // The partition index and new type are 0 here: the request concerns the disk as a whole and is
    // described by the two sizes.
    runOperation(Tavu_StorageOp_Partition, 0, 0, dialog->m_nRecordPart, dialog->m_nPicturePart);
}

// Handles the result of an operation sent by runOperation. Results for another device or
// configuration type are ignored; the channel is not compared.
void CDiskConfig::onUpdateSaveOpertionStorageInfoResult(long lDeviceID, int nChannel, int nType, int nResult)
{
    Q_UNUSED(nChannel)
    if (lDeviceID != _commonInfo.lDeviceID || nType != Tavu_Cfg_Storage)
        return;
    // Above 0 is success; 0 is an unknown error like every other failure.
    if (nResult > 0) {
        FancyMessageBox::showMessage(tr("Save success"));
        // The table still shows the state before the operation. The page is locked and its record
        // requested again; the rows change when that answer reaches onUpdateConfig.
        setDisabled(true);
        emit getConfigByRefush(Tavu_Cfg_Storage, configBuffer(), configLength());
        return;
    }
    switch (nResult) {
    case Tavu_Result_NeedReboot:
        // The operation left in the record by runOperation decides the wording only. The reboot
        // below is requested in each of these cases, without a further question.
        switch (m_pRecord->stOperation.nOperation) {
        case Tavu_StorageOp_Partition: FancyMessageBox::showMessage(tr("Partition success,Need to reboot!")); break;
        case Tavu_StorageOp_Format: FancyMessageBox::showMessage(tr("Format has finished!")); break;
        default: FancyMessageBox::showMessage(tr("Save success!")); break;
        }
        CRightCheck::refused(CGlobalLogic::Instance()->rebootDevice(lDeviceID));
        break;
    case Tavu_Result_NoPower: FancyMessageBox::showMessage(tr("No power")); break;
    case Tavu_Result_Timeout: FancyMessageBox::showMessage(tr("Timeout")); break;
    default: FancyMessageBox::showMessage(tr("Save config failed!")); break;
    }
}
