/*
 * Reads the machine's mounted volumes into m_disks, shows those with capacity as tickable table
 * rows beside four recorder settings, and writes settings and ticks back through CMainIni. A show
 * event reads the volumes again and then rebuilds the form, so edits that were not saved are
 * dropped. Row numbers and disk numbers can differ, and m_rowDisk leads from a row back to its
 * entry in m_disks. Saving checks the ranges first, asks when the reserve leaves no disk with
 * room, and writes only after that.
 */
#include "recordplan/crecordplandisksetwidget.h"

#include "core/cmainini.h"
#include "widgets/cfixedsize.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStorageInfo>

namespace {

// Binary gigabyte: a volume of 500,000,000,000 bytes counts as 465 GB, the rest being cut off.
const quint64 kGB = quint64(1) << 30;

QStandardItem* diskItem(const QString& strText)
{
    auto* item = new QStandardItem(strText);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

} // namespace

CRecordPlanDiskSetWidget::CRecordPlanDiskSetWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    limitUi();
    ui.toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));

    m_pModel = new QStandardItemModel(this);
    // Column 0 has no title: it holds the check box that getSelectDiskInfo() reads.
    m_pModel->setHorizontalHeaderLabels({QString(), tr("Disk No."), tr("Total Capacity(GB)"), tr("Used Capacity(GB)"),
                                         tr("Remaining Capacity(GB)"), tr("Remaining Percentage(%)")});
    ui.tableViewDisk->setModel(m_pModel);
    // One width per header label, before GUI scaling; the last is only a starting width, since the
    // last section stretches.
    const int widths[] = {50, 100, 200, 200, 200, 180};
    for (int i = 0; i < 6; ++i)
        ui.tableViewDisk->setColumnWidth(i, scaled(widths[i]));
    ui.tableViewDisk->horizontalHeader()->setStretchLastSection(true);
    ui.tableViewDisk->verticalHeader()->hide();
    ui.tableViewDisk->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.tableViewDisk->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.tableViewDisk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.tableViewDisk->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui.tableViewDisk->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    connect(ui.toolButtonOK, &QToolButton::clicked, this, &CRecordPlanDiskSetWidget::onBtnSave);
}

void CRecordPlanDiskSetWidget::limitUi()
{
    CFixedSize::size({ui.lineEditDiskReserveSpace}, 35, 25);
    CFixedSize::size({ui.lineEditPackageTime}, 60, 25);
    CFixedSize::size({ui.checkBoxOverwrite}, 100, 25);
    CFixedSize::size({ui.lineEditAlarmRecordTime}, 40, 25);
    CFixedSize::size({ui.toolButtonOK}, 75, 25);
}

void CRecordPlanDiskSetWidget::showEvent(QShowEvent* event)
{
    if (event->type() == QEvent::Show) {
        // The order matters: showDiskInfo() draws only what getDiskInfo() has left in m_disks.
        getDiskInfo();
        showDiskInfo();
    }
    QWidget::showEvent(event);
}

QList<CRecordPlanDiskSetWidget::Disk> CRecordPlanDiskSetWidget::machineDisks() const
{
    QList<Disk> disks;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        Disk disk;
        disk.strName = QDir::toNativeSeparators(volume.rootPath());
        // The names are stored joined by commas: a name holding one could not be read back.
        if (disk.strName.isEmpty() || disk.strName.contains(QLatin1Char(',')))
            continue;
        disk.bDisabled = volume.isReadOnly();
        // Both figures are cut to whole GB before they are subtracted, so the used space is
        // approximate: 100.1 total and 40.9 free give 100 - 40 = 60. A volume below 1 GB ends up
        // with a total of 0.
        disk.ulTotalGB = quint64(volume.bytesTotal()) / kGB;
        disk.ulFreeGB = quint64(volume.bytesAvailable()) / kGB;
        // The values are unsigned: a plain subtraction would wrap to a huge number if free ever
        // exceeded total.
        disk.ulUsedGB = disk.ulTotalGB > disk.ulFreeGB ? disk.ulTotalGB - disk.ulFreeGB : 0;
        disks.append(disk);
    }
    return disks;
}

void CRecordPlanDiskSetWidget::getDiskInfo()
{
    m_disks = machineDisks();
}

void CRecordPlanDiskSetWidget::removeAllDiskInfo()
{
    // removeRows() keeps the header labels, which clear() would drop. Rows and m_rowDisk have to
    // be emptied together, or a row would lead to the wrong disk.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_rowDisk.clear();
}

void CRecordPlanDiskSetWidget::showDiskInfo()
{
    removeAllDiskInfo();
    ui.lineEditDiskReserveSpace->setRange(0, 500);
    ui.lineEditDiskReserveSpace->setValue(CMainIni::GetRecordPlanDiskReserveSpace());
    ui.lineEditPackageTime->setRange(10, 60);
    ui.lineEditPackageTime->setValue(CMainIni::GetRecordPlanFilePacketTime());
    ui.checkBoxOverwrite->setChecked(CMainIni::GetRecordPlanOverWrite());
    ui.lineEditAlarmRecordTime->setRange(10, 120);
    ui.lineEditAlarmRecordTime->setValue(CMainIni::GetRecordPlanAlarmRecordDelayTime());

    for (int i = 0; i < m_disks.size(); ++i) {
        const Disk& disk = m_disks[i];
        // A disk without capacity cannot hold recordings: it gets no row, the disks after it do.
        if (disk.ulTotalGB == 0)
            continue;
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setEditable(false);
        check->setTextAlignment(Qt::AlignCenter);
        check->setCheckState(Qt::Unchecked);
        // A read-only disk stays unticked even when its name is stored, so the next save leaves it
        // out of the stored list.
        if (disk.bDisabled)
            check->setEnabled(false);
        else if (IsDiskUsed(disk.strName))
            check->setCheckState(Qt::Checked);
        // The percentage is cut to a whole number: 45 of 200 GB free gives 4500 / 200 = 22. A
        // total of 0 cannot reach this division, as such disks were skipped above.
        m_pModel->appendRow({check, diskItem(disk.strName), diskItem(QString::number(disk.ulTotalGB)),
                             diskItem(QString::number(disk.ulUsedGB)), diskItem(QString::number(disk.ulFreeGB)),
                             diskItem(QString::number(disk.ulFreeGB * 100 / disk.ulTotalGB))});
        // Keeps the disk's place in m_disks: with totals of 100, 0 and 200 GB the second row
        // stores 2.
        m_rowDisk.append(i);
    }
}

// Compares whole names, so a disk counts as used only if its name matches one of the
// comma-separated parts exactly, upper and lower case included.
bool CRecordPlanDiskSetWidget::IsDiskUsed(const QString& strName) const
{
    return CMainIni::GetRecordPlanDiskNo().split(QLatin1Char(','), Qt::SkipEmptyParts).contains(strName);
}

// Joins the names of the ticked rows in row order, in the form IsDiskUsed() splits again; with no
// tick the result is empty.
QString CRecordPlanDiskSetWidget::getSelectDiskInfo() const
{
    QStringList names;
    for (int row = 0; row < m_pModel->rowCount() && row < m_rowDisk.size(); ++row) {
        const QStandardItem* check = m_pModel->item(row, 0);
        if (check && check->checkState() == Qt::Checked)
            names << m_disks[m_rowDisk[row]].strName;
    }
    return names.join(QLatin1Char(','));
}

void CRecordPlanDiskSetWidget::onBtnSave()
{
    const int nPacket = ui.lineEditPackageTime->value();
    const int nAlarm = ui.lineEditAlarmRecordTime->value();
    // The limits themselves are accepted: 10 and 60 pass, 9 and 61 end the save before anything is
    // written.
    if (nPacket < 10 || nPacket > 60) {
        FancyMessageBox::showMessage(tr("The packet time must be more than 10 and less than 60 minutes"));
        return;
    }
    if (nAlarm < 10 || nAlarm > 120) {
        FancyMessageBox::showMessage(tr("The alarm record delay time must be more than 10 and less than 120 seconds"));
        return;
    }
    // A negative number would turn into a huge unsigned one and make every disk look full.
    const quint64 nReserve = quint64(qMax(0, ui.lineEditDiskReserveSpace->value()));
    // Counts over m_disks, ticked or not. With a reserve of 50 a disk with 50 GB free counts as
    // full, one with 51 does not.
    int nFull = 0;
    for (const Disk& disk : m_disks) {
        if (disk.ulFreeGB <= nReserve)
            ++nFull;
    }
    // With no disks at all this is 0 == 0, so the question comes up then too.
    if (nFull == m_disks.size()) {
        const int nAnswer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                                  tr("The space is more than every disk space!Sure to Save?"),
                                                  tr("Yes"), tr("No"), QString(), 0, -1);
        if (nAnswer != 0)
            return;
    }
    // Every check and question lies before this point, so a save that was refused or declined has
    // changed no setting.
    CMainIni::SetRecordPlanDiskReserveSpace(int(nReserve));
    CMainIni::SetRecordPlanFilePacketTime(nPacket);
    CMainIni::SetRecordPlanOverWrite(ui.checkBoxOverwrite->checkState() != Qt::Unchecked);
    CMainIni::SetRecordPlanAlarmRecordDelayTime(nAlarm);
    CMainIni::SetRecordPlanDiskNo(getSelectDiskInfo());
    FancyMessageBox::showMessage(tr("Save Success"));
}
