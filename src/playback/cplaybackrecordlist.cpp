/*
 * Lists search results page by page, plays the chosen record and downloads records as whole files
 * or as a time span. onRecordSearched collects records in m_records, and fillRecordList turns one
 * page of them into table rows once the search has ended. The first cell of a row carries the
 * record and its download state under item roles, and the play and download methods read these
 * instead of m_records. m_bBusy admits one transfer at a time; further file downloads wait as row
 * numbers in m_queue, and the library's reports of an end lead to serveQueue, which starts the
 * next.
 */
#include "playback/cplaybackrecordlist.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include "playback/cdownloadbytimedialog.h"
#include "playback/cdownloadbytimefinisheddialog.h"
#include "core/cgloballogic.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/citemprocessbardelegate.h"
#include "widgets/cloadingtableview.h"
#include "core/cmainini.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "playback/cplaybacklistbutton.h"
#include "playback/crecordtimes.h"
#include "core/crecordtext.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/mythread.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstring>

namespace {

// File and time downloads keep separate states under separate roles, and the numbers do not match:
// 0 is finished for a file download but idle for a time download, and 1 is running in both. A
// queued file row is marked kFileBusy as well.
const int kFileIdle = -1;
const int kFileFinished = 0;
const int kFileBusy = 1;
const int kTimeIdle = 0;
const int kTimeRunning = 1;
const int kTimeFinished = 2;

QString downloadingText()
{
    return CPlaybackRecordList::tr("the record is downloading, please wait a moment");
}

} // namespace

CPlaybackRecordList::CPlaybackRecordList(int baseIndex, QWidget* parent)
    : CPlaybackRecordBase(baseIndex, parent)
{
    qRegisterMetaType<QList<tagTavu_RecordInfo>>("QList<Tavu_RecordInfo>");
    const double s = CMainIni::GetGuiScale();
    // QT_TR_NOOP only marks the literals for the translation tools; the tr call below translates
    // them, in the language active at construction. The position is the record type that
    // fillRecordList looks up, with 0 to 6 for records and 7 to 14 for pictures.
    const char* const names[15] = {
        QT_TR_NOOP("All"),        QT_TR_NOOP("IOAlarm"),    QT_TR_NOOP("MotionAlarm"),   QT_TR_NOOP("Regular"),
        QT_TR_NOOP("Manual"),     QT_TR_NOOP("Key"),        QT_TR_NOOP("Video Analyse"), QT_TR_NOOP("AllPic"),
        QT_TR_NOOP("IOAlarmPic"), QT_TR_NOOP("MotionAlarmPic"), QT_TR_NOOP("RegularPic"), QT_TR_NOOP("ManualPic"),
        QT_TR_NOOP("IdximgPic"),  QT_TR_NOOP("CarNoPic"),   QT_TR_NOOP("VideoAnalysePic")};
    for (int i = 0; i < 15; ++i)
        m_typeNames[i] = tr(names[i]);

    // The table
    m_pModel = new QStandardItemModel(0, ColumnCount, this);
    m_pModel->setHorizontalHeaderLabels({tr("Device Name"), tr("Channel Name"), tr("Record Type"), tr("Begin Time"),
                                         tr("End Time"), tr("Record Length"), tr("Operation")});
    m_pTable = new CLoadingTableView(this, nullptr, false);
    m_pTable->init(m_pModel, false);
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[ColumnCount] = {120, 120, 120, 150, 150, 120, 25};
    for (int i = 0; i < ColumnCount; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->setItemDelegateForColumn(ColLength, new CItemProcessbarDelegate(this));
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(int(20 * s));
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setSectionsClickable(true);
    // Sorting stays off because button ids, RoleRow and the entries of m_queue count rows in the
    // order they were filled.
    m_pTable->setSortingEnabled(false);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_pTable->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // Button ids in both groups are row numbers. Each kind needs its own group, because a row can
    // hold a file button and a time button under the same number.
    m_pFileGroup = new QButtonGroup(this);
    m_pFileGroup->setExclusive(false);
    m_pTimeGroup = new QButtonGroup(this);
    m_pTimeGroup->setExclusive(false);

    // The paging bar
    m_pPagingBar = new QFrame(this);
    auto* bar = new QHBoxLayout(m_pPagingBar);
    bar->setContentsMargins(0, 5, 0, 0);
    m_pTotalLabel = new QLabel(m_pPagingBar);
    m_pPerPageBox = new QComboBox(m_pPagingBar);
    for (int n : {10, 20, 30, 50, 100})
        m_pPerPageBox->addItem(QString::number(n), n);
    // Index 1 selects 20 records a page. The box is connected further down, so this does not run
    // onRecordListPageChanged in a half-built panel.
    m_pPerPageBox->setCurrentIndex(1);
    m_pPageLabel = new QLabel(m_pPagingBar);
    m_pPageLabel->setAlignment(Qt::AlignCenter);
    auto makeButton = [&](const QString& text) {
        auto* button = new QToolButton(m_pPagingBar);
        button->setText(text);
        button->setObjectName(QStringLiteral("CommonToolButton"));
        button->setFixedSize(int(60 * s), int(22 * s));
        return button;
    };
    m_pPreviousButton = makeButton(tr("Previous"));
    m_pNextButton = makeButton(tr("Next"));
    m_pGoButton = makeButton(tr("Go"));
    m_pPageEdit = new QLineEdit(m_pPagingBar);
    m_pPerPageBox->setFixedSize(int(60 * s), int(22 * s));
    m_pPageEdit->setFixedSize(int(60 * s), int(22 * s));
    bar->addStretch();
    bar->addWidget(m_pTotalLabel);
    bar->addWidget(new QLabel(tr("Per Page "), m_pPagingBar));
    bar->addWidget(m_pPerPageBox);
    bar->addWidget(new QLabel(tr("Records"), m_pPagingBar));
    bar->addWidget(m_pPageLabel);
    bar->addWidget(m_pPreviousButton);
    bar->addWidget(m_pNextButton);
    bar->addSpacing(20);
    bar->addWidget(m_pPageEdit);
    bar->addWidget(new QLabel(tr("Page"), m_pPagingBar));
    bar->addWidget(m_pGoButton);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTable, 0, 0);
    layout->addWidget(m_pPagingBar, 1, 0);

    // The signal's bool goes straight into setDisabled, so true means locked: table and paging bar
    // take no input while a search runs.
    connect(this, &CPlaybackRecordList::searchStateChanged, m_pTable, &QWidget::setDisabled);
    connect(this, &CPlaybackRecordList::searchStateChanged, m_pPagingBar, &QWidget::setDisabled);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &CPlaybackRecordList::onDoubleClickedRow);
    connect(m_pFileGroup, &QButtonGroup::idClicked, this, &CPlaybackRecordList::onOpenFile);
    connect(m_pTimeGroup, &QButtonGroup::idClicked, this,
            &CPlaybackRecordList::onTimeDownloadBtnClicked);
    connect(m_pNextButton, &QToolButton::clicked, this, &CPlaybackRecordList::onBtnNextClicked);
    connect(m_pPreviousButton, &QToolButton::clicked, this, &CPlaybackRecordList::onBtnPreviousClicked);
    connect(m_pGoButton, &QToolButton::clicked, this, &CPlaybackRecordList::onBtnGotoClicked);
    connect(m_pPerPageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPlaybackRecordList::onRecordListPageChanged);

    // Each of the four handlers finds its row by device, channel and file name, so a report about
    // a record that is not on the current page changes nothing.
    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateDownloadFilesPos, this, &CPlaybackRecordList::onUpdateDownloadFilesPos);
    connect(logic, &CGlobalLogic::downloadByTimePosChanged, this, &CPlaybackRecordList::onDownloadByTimePosChanged);
    connect(logic, &CGlobalLogic::updateDownloadFileState, this, &CPlaybackRecordList::onUpdateDownloadFileState);
    connect(logic, &CGlobalLogic::downloadByTimeState, this, &CPlaybackRecordList::onDownloadByTimeState);

    updatePageInfo();
}

CPlaybackRecordList::~CPlaybackRecordList() = default;

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------

QString CPlaybackRecordList::lengthText(qint64 nSeconds)
{
    // Smaller units are dropped, not rounded: 5400 gives 1 hour and 30 minutes, 7200 just 2 hours,
    // and 125 gives 2 minutes without the 5 seconds.
    if (nSeconds >= 3600) {
        QString text = QStringLiteral("%1%2").arg(nSeconds / 3600).arg(tr("Hours"));
        const qint64 minutes = (nSeconds / 60) % 60;
        if (minutes != 0)
            text += QStringLiteral("%1%2").arg(minutes).arg(tr("Minutes"));
        return text;
    }
    if (nSeconds >= 60)
        return QStringLiteral("%1%2").arg(nSeconds / 60).arg(tr("Minutes"));
    return QStringLiteral("%1%2").arg(nSeconds).arg(tr("Seconds"));
}

QString CPlaybackRecordList::sizeText(int nSizeKb)
{
    // The limits are exclusive and the input is in KB: 1536 gives 1.5MB, exactly 1024 stays
    // 1024KB, and 1572864 gives 1.5GB. Zero gives an empty text.
    const double size = nSizeKb;
    if (size > 1048576)
        return QString::asprintf("%0.1fGB", size / 1048576);
    if (size > 1024)
        return QString::asprintf("%0.1fMB", size / 1024);
    if (nSizeKb != 0)
        return QStringLiteral("%1KB").arg(nSizeKb);
    return QString();
}

QString CPlaybackRecordList::GetChannelName(long lDeviceID, int nChannel) const
{
    return CModelManager::Instance()->GetChannelNameByIDAndChannelNo(lDeviceID, nChannel);
}

// ---------------------------------------------------------------------------------------------
// Results and pages
// ---------------------------------------------------------------------------------------------

void CPlaybackRecordList::onRecordSearched(long lDeviceID, long nChannel, Tavu_RecordInfo record, int nResult)
{
    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    // A result of 0 or more carries one record. No row is added here; the rows are built when the
    // search ends and onSearchStateChanged unlocks the panel.
    if (nResult >= 0) {
        CRecordTimes::clamp(&record);
        m_records.append(record);
        ++m_nRecordCount;
        // Rounds up: with 20 a page, 40 records give 39 / 20 + 1 = 2 pages and 41 give 3. The list
        // holds at least one record here, so the division starts from 0.
        m_nPageCount = (m_records.size() - 1) / m_nRecordsPerPage + 1;
        return;
    }
    if (nResult == -2)
        return;
    QString text;
    // The vendor check comes first, so for vendor 2 every failure other than -2 reads as not
    // supported.
    if (info.nVendor == 2 || nResult == -25) {
        text = tr("Function does not support");
    } else if (nResult == -3) {
        text = tr("Hard disk sleep and wake up, please try again later");
    } else if (nResult == -1) {
        // The channel argument counts from 0 and the text from 1. Search type indexes above 6 are
        // picture searches, which get their own wording.
        text = CRecordText::read(info.szDevName) + tr("channel:") + QStringLiteral("%1").arg(nChannel + 1)
            + (m_nSearchTypeIndex > 6 ? tr("no record picture") : tr("no record file"));
    }
    FancyMessageBox::showMessage(text);
}

void CPlaybackRecordList::clearRows()
{
    // Queued row numbers refer to the rows about to go, so the queue is emptied with them.
    m_queue.clear();
    // The buttons leave their groups at once, so that a row number names only the new row's button.
    for (QAbstractButton* button : m_pFileGroup->buttons())
        m_pFileGroup->removeButton(button);
    for (QAbstractButton* button : m_pTimeGroup->buttons())
        m_pTimeGroup->removeButton(button);
    m_pModel->removeRows(0, m_pModel->rowCount());
}

void CPlaybackRecordList::onClearRecordList()
{
    clearRows();
    m_records.clear();
    m_nRecordCount = 0;
    m_nPageCount = 0;
    // The next search relies on this reset, since onSearchStateChanged fills whatever page
    // m_nCurrentPage names.
    m_nCurrentPage = 0;
    updatePageInfo();
}

void CPlaybackRecordList::onSearchStateChanged(bool bDisabled)
{
    emit searchStateChanged(bDisabled);
    // The end of a search is the point where the collected records become visible. With a page
    // count of 0 only the labels and page buttons are refreshed.
    if (!bDisabled)
        fillRecordList(m_nCurrentPage);
}

void CPlaybackRecordList::onRecordTypeSearch(int nTypeIndex)
{
    m_nSearchTypeIndex = nTypeIndex;
}

void CPlaybackRecordList::onGetRecordSource(int nTab)
{
    if (nTab < 0)
        return;
    // Tab 0 stands for source 1 and every later tab for 0. The value is written into each row and
    // decides there whether the row counts as downloadable.
    m_nSource = nTab == 0 ? 1 : 0;
}

void CPlaybackRecordList::updatePageInfo()
{
    m_pTotalLabel->setText(QStringLiteral("%1%2%3").arg(tr("Total ")).arg(m_nRecordCount).arg(tr("Records")));
    // The page index counts from 0 and the label from 1, so index 0 of three pages reads 1/3,
    // while no pages read 0/0.
    m_pPageLabel->setText(
        QStringLiteral("%1/%2").arg(m_nPageCount == 0 ? 0 : m_nCurrentPage + 1).arg(m_nPageCount));
    const bool several = m_nPageCount > 1;
    m_pNextButton->setEnabled(several && m_nCurrentPage < m_nPageCount - 1);
    m_pPreviousButton->setEnabled(several && m_nCurrentPage > 0);
}

// Rebuilds the table for one page. A page outside the range refreshes only the labels and page
// buttons, which lets callers pass the current page plus or minus 1 unchecked. clearRows runs
// before the new rows because button ids start again from 0.
void CPlaybackRecordList::fillRecordList(int nPage)
{
    if (nPage < 0 || nPage >= m_nPageCount) {
        updatePageInfo();
        return;
    }
    m_nCurrentPage = nPage;
    updatePageInfo();
    clearRows();

    const double s = CMainIni::GetGuiScale();
    const QString format = QStringLiteral("yyyy-MM-dd,hh:mm:ss");
    // On page 1 with 20 a page, i runs from 0 to 19 while index runs from 20 to 39; i is the row
    // and button number, index the place in m_records.
    for (int i = 0; i < m_nRecordsPerPage; ++i) {
        const int index = nPage * m_nRecordsPerPage + i;
        if (index >= m_records.size())
            break;
        QElapsedTimer timer;
        timer.start();
        const tagTavu_RecordInfo& record = m_records.at(index);
        Tavu_DeviceInfo info;
        CGlobalLogic::Instance()->getDeviceInfo(record.lDeviceID, &info);
        const QString fileName = CRecordText::read(record.szFileName);

        // The name of type 2 depends on the current source, so the one set in the constructor is
        // replaced before it is used.
        m_typeNames[2] = m_nSource ? tr("MotionAlarm") : tr("Smart alert");
        // Types outside 0 to 14 take the name at 0, which keeps the index inside m_typeNames. Only
        // the name is replaced; the row keeps the real type.
        const int type = (record.nRecordType < 0 || record.nRecordType > 14) ? 0 : record.nRecordType;
        const qint64 seconds = CRecordTimes::length(record);
        const QString size = sizeText(record.nFileSize);
        const QString length =
            record.nRecordType < 7 ? lengthText(seconds) + QStringLiteral(" ") + size : size;

        QList<QStandardItem*> cells;
        for (int c = 0; c < ColumnCount; ++c) {
            auto* cell = new QStandardItem();
            if (c < ColLength)
                cell->setTextAlignment(Qt::AlignCenter);
            cells.append(cell);
        }
        cells[ColDevice]->setData(CRecordText::read(info.szDevName), Qt::EditRole);
        cells[ColDevice]->setCheckable(true);
        cells[ColDevice]->setCheckState(Qt::Unchecked);
        cells[ColChannel]->setData(GetChannelName(record.lDeviceID, record.nChannel), Qt::EditRole);
        cells[ColType]->setData(m_typeNames[type], Qt::EditRole);
        cells[ColBegin]->setData(QDateTime::fromSecsSinceEpoch(qint64(record.nBeginTime)).toString(format),
                                 Qt::EditRole);
        cells[ColEnd]->setData(QDateTime::fromSecsSinceEpoch(qint64(record.nEndTime)).toString(format), Qt::EditRole);
        cells[ColLength]->setData(length, Qt::EditRole);
        cells[ColLength]->setTextAlignment(Qt::AlignHCenter);
        cells[ColLength]->setData(0, RoleProgress);
        cells[ColLength]->setEditable(false);

        // From here on the first cell stands for the record: GetRecordInfoFromRecordModel rebuilds
        // the structure from these roles, so a field added on one side is needed on the other. The
        // transfer's handle and local path join them later.
        QStandardItem* first = cells[ColDevice];
        first->setData(0, RoleProgress);
        first->setData(i, RoleRow);
        first->setData(record.nReserved12, RoleReserved12);
        first->setData(int(record.lDeviceID), RoleDeviceID);
        first->setData(record.nChannel, RoleChannel);
        first->setData(record.nRecordType, RoleRecordType);
        first->setData(qint64(record.nBeginTime), RoleBeginTime);
        first->setData(qint64(record.nEndTime), RoleEndTime);
        first->setData(record.nFileSize, RoleFileSize);
        first->setData(m_nSource, RoleSource);
        first->setData(fileName, RoleFileName);
        first->setData(kFileIdle, RoleFileState);
        first->setData(kTimeIdle, RoleTimeState);
        first->setData(record.nReserved36, RoleReserved36);
        m_pModel->appendRow(cells);
        m_pTable->setRowHeight(i, int(20 * s));

        // Operation buttons
        auto* operation = new CItemOperationWidget();
        auto makeButton = [&](const QString& icon, const QString& tip) {
            auto* button = new CPlaybackListButton();
            button->setObjectName(QStringLiteral("EditDeviceButton"));
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            button->setFixedSize(int(18 * s), int(18 * s));
            button->setIconSize(QSize(int(18 * s), int(18 * s)));
            button->setIconPath(icon);
            button->setToolTip(tip);
            // A press is traced back to its row by these three values, which must equal the row's
            // roles for FindRecordStandardItem to match.
            button->setRecordInfo(record.lDeviceID, record.nChannel, fileName);
            operation->appendSubWidget(button);
            return button;
        };
        // A remote record gets a download button, and a time download button only if it has a size
        // and is no picture. A local record gets the folder button unless it is of type 2, which
        // gets none.
        if (record.nRemote != 0) {
            m_pFileGroup->addButton(makeButton(QStringLiteral("/icons/download.png"), tr("Download")), i);
            if (record.nFileSize != 0 && record.nRecordType < 7)
                m_pTimeGroup->addButton(makeButton(QStringLiteral("/icons/TimeDownload.png"), tr("Time Download")),
                                        i);
        } else if (record.nRecordType != 2) {
            m_pFileGroup->addButton(makeButton(QStringLiteral("/icons/flag.png"), tr("Go to File")), i);
        }
        // setIndexWidget passes the widget to the table, which is why it is created without a
        // parent.
        m_pTable->setIndexWidget(m_pModel->index(i, ColOperation), operation);
        qCDebug(lcPlayback) << "record row" << i << "built in" << timer.elapsed() << "ms";
    }
}

// Guards the paging controls: a transfer's handle, state and progress live in its row, and
// rebuilding the rows would lose them while the transfer goes on.
bool CPlaybackRecordList::refuseWhileBusy()
{
    if (!m_bBusy)
        return false;
    FancyMessageBox::showMessage(downloadingText());
    return true;
}

void CPlaybackRecordList::onBtnNextClicked()
{
    if (refuseWhileBusy())
        return;
    fillRecordList(m_nCurrentPage + 1);
}

void CPlaybackRecordList::onBtnPreviousClicked()
{
    if (refuseWhileBusy())
        return;
    fillRecordList(m_nCurrentPage - 1);
}

void CPlaybackRecordList::onBtnGotoClicked()
{
    if (refuseWhileBusy())
        return;
    bool ok = false;
    const int n = m_pPageEdit->text().toInt(&ok, 10);
    int page = 0;
    // With five pages, 3 gives index 2, 9 is cut to the last index 4, and text that is no positive
    // number gives the first page. With no pages a number gives -1, which fillRecordList does not
    // fill.
    if (ok && n > 0)
        page = n < m_nPageCount ? n - 1 : m_nPageCount - 1;
    fillRecordList(page);
    m_pPageEdit->clear();
}

void CPlaybackRecordList::onRecordListPageChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    if (refuseWhileBusy()) {
        // The box already shows the new entry, so it is set back to the size in use. Without the
        // blocker that would emit currentIndexChanged and run this slot again.
        const QSignalBlocker blocker(m_pPerPageBox);
        m_pPerPageBox->setCurrentIndex(m_pPerPageBox->findData(m_nRecordsPerPage));
        return;
    }
    m_nRecordsPerPage = qMax(1, m_pPerPageBox->itemData(nIndex).toInt());
    m_nPageCount = (m_records.size() - 1) / m_nRecordsPerPage + 1;
    m_nCurrentPage = 0;
    fillRecordList(0);
}

void CPlaybackRecordList::onSelectAllChanged(int nState)
{
    // Any state but 0 ticks the boxes, a partial one included, and only the rows of the page on
    // show are reached.
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (QStandardItem* item = firstCell(row))
            item->setCheckState(nState ? Qt::Checked : Qt::Unchecked);
}

void CPlaybackRecordList::resizeEvent(QResizeEvent* event)
{
    CPlaybackRecordBase::resizeEvent(event);
    const int w = m_pTable->width();
    // The shares add up to 29 of 30: at 900 pixels the columns get 120, 120, 120, 150, 150, 120
    // and 90, and the stretching last column takes the remaining 30.
    const int parts[ColumnCount] = {4, 4, 4, 5, 5, 4, 3};
    for (int c = 0; c < ColumnCount; ++c)
        m_pTable->setColumnWidth(c, w * parts[c] / 30);
}

// ---------------------------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------------------------

QStandardItem* CPlaybackRecordList::firstCell(int nRow) const
{
    return (nRow >= 0 && nRow < m_pModel->rowCount()) ? m_pModel->item(nRow, ColDevice) : nullptr;
}

CPlaybackListButton* CPlaybackRecordList::fileButton(int nRow) const
{
    return qobject_cast<CPlaybackListButton*>(m_pFileGroup->button(nRow));
}

CPlaybackListButton* CPlaybackRecordList::timeButton(int nRow) const
{
    return qobject_cast<CPlaybackListButton*>(m_pTimeGroup->button(nRow));
}

tagTavu_RecordInfo CPlaybackRecordList::GetRecordInfoFromRecordModel(int nRow) const
{
    tagTavu_RecordInfo record;
    // A row outside the table returns the record zeroed, with type 0 and no file name.
    std::memset(&record, 0, sizeof record);
    QStandardItem* item = firstCell(nRow);
    if (!item)
        return record;
    record.lDeviceID = long(item->data(RoleDeviceID).toInt());
    record.nChannel = item->data(RoleChannel).toInt();
    record.nRecordType = item->data(RoleRecordType).toInt();
    record.nBeginTime = time_t(item->data(RoleBeginTime).toLongLong());
    record.nEndTime = time_t(item->data(RoleEndTime).toLongLong());
    record.nFileSize = item->data(RoleFileSize).toInt();
    // nRemote is taken from the source stored for the whole list, not from the record that came
    // with the search.
    record.nRemote = item->data(RoleSource).toInt();
    record.nReserved12 = item->data(RoleReserved12).toInt();
    record.nReserved36 = item->data(RoleReserved36).toInt();
    CRecordText::write(record.szFileName, item->data(RoleFileName).toString());
    return record;
}

// Searches the current page alone, so a record on another page gives -1 and leaves *ppItem
// unchanged. Device ids are compared as int because the role stores them as int.
int CPlaybackRecordList::FindRecordStandardItem(long lDeviceID, int nChannel, QString strFileName,
                                                QStandardItem** ppItem) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = firstCell(row);
        if (item && item->data(RoleDeviceID).toInt() == int(lDeviceID) && item->data(RoleChannel).toInt() == nChannel
            && item->data(RoleFileName).toString() == strFileName) {
            if (ppItem)
                *ppItem = item;
            return row;
        }
    }
    return -1;
}

int CPlaybackRecordList::rowOfButton(QButtonGroup* pGroup, int nId, QStandardItem** ppItem) const
{
    // The record on the button wins over its number, so a press reaches the row with that content
    // even if the numbers differ. Without a button the id is taken as a row, which allows calls
    // with a plain row number.
    if (auto* button = qobject_cast<CPlaybackListButton*>(pGroup->button(nId)))
        return FindRecordStandardItem(button->getDeviceID(), button->getChannel(), button->getFileName(), ppItem);
    QStandardItem* item = firstCell(nId);
    if (!item)
        return -1;
    if (ppItem)
        *ppItem = item;
    return nId;
}

// ---------------------------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------------------------

void CPlaybackRecordList::onDoubleClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const tagTavu_RecordInfo record = GetRecordInfoFromRecordModel(index.row());
    qCDebug(lcPlayback) << "play record" << qint64(record.nBeginTime) << qint64(record.nEndTime);
    // Type 2 goes out on its own signal, the other types below 7 are played as records, and types
    // from 7 on are pictures, which only give the message.
    if (record.nRecordType == 2)
        emit playAlarmRecord(record);
    else if (record.nRecordType < 7)
        emit playRecords(QList<Tavu_RecordInfo>() << record);
    else
        FancyMessageBox::showMessage(tr("Picture Type Not Support"));
}

void CPlaybackRecordList::onPlayRecord(int)
{
    const QModelIndexList selected = m_pTable->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    if (row >= 0 && m_nSearchTypeIndex >= 7) {
        onDoubleClickedRow(m_pModel->index(row, 0));
        return;
    }
    if (row < 0) {
        FancyMessageBox::showMessage(tr("Please select a record file!"));
        emit playbackStoped(true);
        emit playbackPaused(true);
        return;
    }
    emit playRecords(QList<Tavu_RecordInfo>() << GetRecordInfoFromRecordModel(row));
}

void CPlaybackRecordList::onPlayOrPause(int nIndex)
{
    CGlobalLogic::Instance()->pausePlaybackByWnd(GetWindowBaseIndex() + nIndex);
}

void CPlaybackRecordList::StopPlayback(int nWndNo)
{
    CGlobalLogic::Instance()->stopPlaybackByWnd(nWndNo);
}

void CPlaybackRecordList::onPreFrame(int nWndNo)
{
    CGlobalLogic::Instance()->playbackPreFrame(nWndNo);
}

void CPlaybackRecordList::onNextFrame(int nWndNo)
{
    if (m_nSearchTypeIndex < 7) {
        CGlobalLogic::Instance()->playbackNextFrame(nWndNo);
        return;
    }
    // Picture mode: the next row's picture.
    const QModelIndexList selected = m_pTable->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int next = selected.first().row() + 1;
    if (next >= m_pModel->rowCount())
        return;
    const QModelIndex index = m_pModel->index(next, 0);
    // Selecting the row first makes it the starting point of the next call.
    m_pTable->setCurrentIndex(index);
    onDoubleClickedRow(index);
}

void CPlaybackRecordList::onPlaybackFasted(int nIndex)
{
    CGlobalLogic::Instance()->fastPlaybackByWnd(GetWindowBaseIndex() + nIndex);
}

void CPlaybackRecordList::onPlaybackSlowed(int nIndex)
{
    CGlobalLogic::Instance()->slowPlaybackByWnd(GetWindowBaseIndex() + nIndex);
}

// ---------------------------------------------------------------------------------------------
// Downloads by file
// ---------------------------------------------------------------------------------------------

void CPlaybackRecordList::setFileButtonLook(int nRow, int nLook)
{
    CPlaybackListButton* button = fileButton(nRow);
    if (!button)
        return;
    switch (nLook) {
    case LookDownload:
        button->setIconPath(QStringLiteral("/icons/download.png"));
        button->setToolTip(tr("Download"));
        break;
    case LookCancel:
        button->setIconPath(QStringLiteral("/icons/delete.png"));
        button->setToolTip(tr("Cancel Download"));
        break;
    default:
        button->setIconPath(QStringLiteral("/icons/flag.png"));
        button->setToolTip(tr("Go to File"));
        break;
    }
}

// The value goes into two cells, the length column and the first cell; onOpenFile decides from the
// one in the first cell. The scale is thousandths, with 1000 as complete.
void CPlaybackRecordList::setFileProgress(int nRow, int nProgress)
{
    if (QStandardItem* cell = m_pModel->item(nRow, ColLength))
        cell->setData(nProgress, RoleProgress);
    if (QStandardItem* item = firstCell(nRow))
        item->setData(nProgress, RoleProgress);
    m_pTable->viewport()->update();
}

bool CPlaybackRecordList::serveQueue()
{
    // The next queued row that starts takes over; rows that cannot start stay queued. The panel is
    // busy only while one of its transfers runs: a queue that cannot start would lock the page.
    m_bBusy = false;
    // If rows 4, 7 and 9 wait and 4 is refused, 7 starts and leaves the queue, while 4 and 9 stay
    // for the next call. startFileDownload sets m_bBusy again.
    for (int i = 0; i < m_queue.size(); ++i) {
        if (startFileDownload(m_queue.at(i))) {
            m_queue.removeAt(i);
            return true;
        }
    }
    return false;
}

// Starts a transfer and marks the row, or returns false with the row untouched when the library
// gives no positive result. It does not test m_bBusy itself; callers check or clear it first.
bool CPlaybackRecordList::startFileDownload(int nRow)
{
    QStandardItem* item = firstCell(nRow);
    if (!item)
        return false;
    tagTavu_RecordInfo record = GetRecordInfoFromRecordModel(nRow);
    const int result = CGlobalLogic::Instance()->startDownloadRecordFile(&record);
    if (result <= 0) {
        // Told once for all the rows one click tried; the row stays as it was.
        CRightCheck::refusedOnce(result);
        return false;
    }
    item->setData(kFileBusy, RoleFileState);
    // The start's result names the transfer until the first progress report names it.
    item->setData(result, RoleHandle);
    setFileButtonLook(nRow, LookCancel);
    m_bBusy = true;
    return true;
}

// One button serves the whole life of a download, and the order of the checks decides what a press
// means: local record, finished, running, queued or just started, and last a new request. Progress
// is looked at before the state, since a value from 1 to 999 already proves a transfer under way.
void CPlaybackRecordList::onOpenFile(int nRow)
{
    QStandardItem* item = nullptr;
    const int row = rowOfButton(m_pFileGroup, nRow, &item);
    if (row < 0 || !item)
        return;
    const tagTavu_RecordInfo record = GetRecordInfoFromRecordModel(row);
    if (record.nRemote == 0) {
        openFolderOf(CRecordText::read(record.szFileName));
        return;
    }
    const int progress = item->data(RoleProgress).toInt();
    const int state = item->data(RoleFileState).toInt();
    if (progress >= 1000) {
        openFolderOf(item->data(RoleLocalPath).toString());
        return;
    }
    auto askCancel = [this]() {
        return CMessageBox::question(this, tr("Prompt"), tr("Sure to cancel download?"), tr("Yes"), tr("No")) == 0;
    };
    if (progress >= 1) {
        // Running: the row changes when the library reports the end.
        if (askCancel())
            CGlobalLogic::Instance()->stopDownloadRecordFile(item->data(RoleHandle).toInt());
        return;
    }
    if (state != kFileIdle) {
        if (!askCancel())
            return;
        // The queue is read after the answer, so a row that left it in the meantime is handled as
        // a started transfer.
        if (m_queue.contains(row)) {
            // Waiting: it only leaves the queue.
            m_queue.removeAll(row);
            item->setData(kFileIdle, RoleFileState);
            setFileButtonLook(row, LookDownload);
            return;
        }
        // Started, no progress yet: the transfer is stopped and the panel stays busy until the
        // library reports its end.
        CGlobalLogic::Instance()->stopDownloadRecordFile(item->data(RoleHandle).toInt());
        return;
    }
    // A waiting row is marked busy just as a running one is, which makes the next press offer to
    // cancel it.
    if (m_bBusy) {
        item->setData(kFileBusy, RoleFileState);
        setFileButtonLook(row, LookCancel);
        if (!m_queue.contains(row))
            m_queue.append(row);
        return;
    }
    startFileDownload(row);
}

void CPlaybackRecordList::onDownloadBySelect()
{
    int ticked = 0;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = firstCell(row);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        // Rows that are skipped below count as well, so the message at the end appears only when
        // no box is ticked.
        ++ticked;
        if (item->data(RoleProgress).toInt() > 0 || item->data(RoleFileState).toInt() != kFileIdle)
            continue;
        if (!item->data(RoleSource).toInt() || !fileButton(row))
            continue; // a local record has nothing to download
        // The first row that starts sets m_bBusy, so with idle rows 0, 1 and 2 ticked, row 0 is
        // transferred while 1 and 2 are queued. If row 0 is refused, m_bBusy stays false and row 1
        // is tried at once.
        if (m_bBusy) {
            if (!m_queue.contains(row)) {
                item->setData(kFileBusy, RoleFileState);
                setFileButtonLook(row, LookCancel);
                m_queue.append(row);
            }
        } else {
            startFileDownload(row);
        }
    }
    if (ticked == 0)
        FancyMessageBox::showMessage(tr("Please select a record file!"));
}

void CPlaybackRecordList::onIsDownloading(bool& bDownloading)
{
    bDownloading = false;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = firstCell(row);
        // Queued rows count as downloading, because they carry kFileBusy too. Only the page on
        // show is examined.
        if (item
            && (item->data(RoleFileState).toInt() == kFileBusy || item->data(RoleTimeState).toInt() == kTimeRunning)) {
            bDownloading = true;
            return;
        }
    }
}

void CPlaybackRecordList::onUpdateDownloadFilesPos(long lDeviceID, int nChannel, int nHandle, QByteArray fileName,
                                                   QByteArray localPath, long nProgress)
{
    QStandardItem* item = nullptr;
    const int row = FindRecordStandardItem(lDeviceID, nChannel, QString::fromLocal8Bit(fileName), &item);
    if (row < 0 || !item)
        return;
    const int state = item->data(RoleFileState).toInt();
    // A finished row keeps its path, since onOpenFile opens that folder later.
    if (state != kFileFinished)
        item->setData(QString::fromLocal8Bit(localPath), RoleLocalPath);
    item->setData(nHandle, RoleHandle);
    // A report for a row that is idle or finished still updates the handle but no longer moves the
    // progress, such as one arriving after the row was reset.
    if (state != kFileBusy)
        return;
    setFileProgress(row, int(nProgress));
    if (nProgress >= 1000) {
        item->setData(kFileFinished, RoleFileState);
        setFileButtonLook(row, LookGoToFile);
    }
}

void CPlaybackRecordList::onUpdateDownloadFileState(long lDeviceID, int nChannel, QByteArray fileName, int nState)
{
    const QString name = QString::fromLocal8Bit(fileName);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = firstCell(row);
        if (!item || item->data(RoleFileName).toString() != name || item->data(RoleDeviceID).toInt() != int(lDeviceID)
            || item->data(RoleChannel).toInt() != nChannel)
            continue;
        // -1 means that the channel is taken by another download: the row becomes idle again and
        // the panel is released.
        if (nState == -1) {
            item->setData(kFileIdle, RoleFileState);
            setFileButtonLook(row, LookDownload);
            m_bBusy = false;
            FancyMessageBox::showMessage(tr("The current channel is being downloaded, please waiting!"));
            return;
        }
        if (nState != -2)
            continue;
        // The next queued row is started before the outcome is reported, so m_bBusy below tells
        // whether more is running; the success message then appears after the last file and not
        // for each one.
        serveQueue();
        // Here the end came before progress reached 1000. Progress goes back to 0 because
        // onOpenFile would take a leftover value for a running transfer.
        if (item->data(RoleFileState).toInt() != kFileFinished) {
            FancyMessageBox::showMessage(tr("Download Failed"));
            item->setData(kFileIdle, RoleFileState);
            setFileProgress(row, 0);
            setFileButtonLook(row, LookDownload);
            continue;
        }
        if (!m_bBusy)
            FancyMessageBox::showMessage(tr("Download Finished"));
        qCDebug(lcPlayback) << "download finished" << name;
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------

void CPlaybackRecordList::openFolder(const QString& strFolder)
{
    if (strFolder.isEmpty() || !QFileInfo(strFolder).isDir()) {
        FancyMessageBox::showMessage(tr("The folder does not exist"));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(QFileInfo(strFolder).absoluteFilePath());
    CSeams::get().openUrl(url);
}

void CPlaybackRecordList::openFolderOf(const QString& strPath)
{
    // /a/b.rec gives /a, /b.rec gives /, and a bare name gives an empty folder, which openFolder
    // answers with its message.
    const int slash = strPath.lastIndexOf(QLatin1Char('/'));
    openFolder(slash > 0 ? strPath.left(slash) : (slash == 0 ? QStringLiteral("/") : QString()));
}

// ---------------------------------------------------------------------------------------------
// Downloads by time
// ---------------------------------------------------------------------------------------------

int CPlaybackRecordList::timeDownloadIconNumber(qint64 nChosenSpan, qint64 nRecordSpan, long nProgress)
{
    // A record without a length is measured by the chosen span instead, or by 1, so the division
    // below never meets zero.
    if (nRecordSpan <= 0)
        nRecordSpan = nChosenSpan > 0 ? nChosenSpan : 1;
    // The chosen span is scaled to thousandths of the record and cut into 16 steps. For 1800 of
    // 3600 seconds t is 500, and progress 250 falls into the step from 218 to 250, the eighth, so
    // the result is 8. Progress beyond t gives 16.
    const qint64 t = nChosenSpan * 1000 / nRecordSpan;
    for (int i = 0; i < 16; ++i) {
        if (t * i / 16 <= nProgress && nProgress <= t * (i + 1) / 16)
            return i + 1;
    }
    return 16;
}

QString CPlaybackRecordList::GetTimeDownloadBtnIcon(long nProgress) const
{
    if (nProgress >= 1000)
        return QStringLiteral("/icons/flag.png");
    return QStringLiteral("/icons/TimeDownload%1.png")
        .arg(timeDownloadIconNumber(m_nChosenSpan, m_nRecordSpan, nProgress));
}

void CPlaybackRecordList::startTimeDownload(int nRow)
{
    QStandardItem* item = firstCell(nRow);
    if (!item)
        return;
    // Tested before the spans are overwritten, as GetTimeDownloadBtnIcon needs the values of the
    // running transfer. A time download is refused here, not queued.
    if (m_bBusy) {
        FancyMessageBox::showMessage(downloadingText());
        return;
    }
    const tagTavu_RecordInfo record = GetRecordInfoFromRecordModel(nRow);
    m_nRecordSpan = CRecordTimes::length(record);
    // The dialog keeps the pointer, so the copy is declared first and outlives it.
    tagTavu_RecordInfo copy = record;
    CDownloadByTimeDialog dialog(&copy);
    if (CSeams::get().runDialog(&dialog) != QDialog::Accepted)
        return;
    const QDateTime begin = dialog.GetBeginTime();
    const QDateTime end = dialog.GetEndTime();

    tagTavu_TimeRecordInfo span;
    std::memset(&span, 0, sizeof span);
    span.lDeviceID = record.lDeviceID;
    span.nChannel = record.nChannel;
    span.nRecordType = record.nRecordType;
    span.nBeginTime = time_t(begin.toSecsSinceEpoch());
    span.nEndTime = time_t(end.toSecsSinceEpoch());
    CRecordText::write(span.szFileName, item->data(RoleFileName).toString());
    m_nChosenSpan = qint64(span.nEndTime) - qint64(span.nBeginTime);
    const int result = CGlobalLogic::Instance()->downloadRecordByTime(&span);
    // A refused start leaves the row in its former state, so a finished row stays finished.
    if (result > 0) {
        item->setData(kTimeRunning, RoleTimeState);
        m_bBusy = true;
    } else {
        CRightCheck::refused(result);
    }
}

void CPlaybackRecordList::onTimeDownloadBtnClicked(int nRow)
{
    QStandardItem* item = nullptr;
    const int row = rowOfButton(m_pTimeGroup, nRow, &item);
    if (row < 0 || !item)
        return;
    switch (item->data(RoleTimeState).toInt()) {
    case kTimeRunning:
        FancyMessageBox::showMessage(downloadingText());
        break;
    case kTimeFinished: {
        CDownloadByTimeFinishedDialog dialog;
        CSeams::get().runDialog(&dialog);
        const int answer = dialog.GetClickType();
        if (answer == CDownloadByTimeFinishedDialog::OpenFilePath)
            openFolder(CGlobalLogic::Instance()->getDownloadPath());
        else if (answer == CDownloadByTimeFinishedDialog::ContinueDownload)
            startTimeDownload(row);
        break;
    }
    case kTimeIdle:
        startTimeDownload(row);
        break;
    default:
        break;
    }
}

bool CPlaybackRecordList::renameFinishedDownload(const QString& strLocalName)
{
    // Only the file name of the report counts: the file stays in the download folder.
    const QString name = QFileInfo(strLocalName).fileName();
    const QString suffix = QStringLiteral(".h264");
    // The suffix is replaced, so clip.h264 becomes clip.h265x. Names with another ending are left
    // alone and count as success.
    if (!name.endsWith(suffix))
        return true;
    const QString folder = CGlobalLogic::Instance()->getDownloadPath();
    // A name that is nothing but the suffix would leave no base name.
    if (folder.isEmpty() || name == suffix)
        return false;
    const QDir dir(folder);
    const QString from = dir.absoluteFilePath(name);
    const QString to = dir.absoluteFilePath(name.left(name.size() - suffix.size()) + QStringLiteral(".h265x"));
    // Both cleaned paths must lie below the download folder; the trailing slash excludes a sibling
    // folder whose name merely begins alike.
    const QString root = QDir::cleanPath(dir.absolutePath()) + QLatin1Char('/');
    if (!QDir::cleanPath(from).startsWith(root) || !QDir::cleanPath(to).startsWith(root))
        return false;
    // QFile::rename does not overwrite, so an existing target makes this false and the caller
    // shows a message.
    return QFile::rename(from, to);
}

void CPlaybackRecordList::onDownloadByTimePosChanged(long lDeviceID, int nChannel, int, QString localName,
                                                     QString fileName, long nProgress)
{
    if (nProgress < 1)
        return;
    QStandardItem* item = nullptr;
    const int row = FindRecordStandardItem(lDeviceID, nChannel, fileName, &item);
    if (row < 0 || !item)
        return;
    if (nProgress < 1000) {
        item->setData(kTimeRunning, RoleTimeState);
    } else {
        CKestoThread::mySleep(100); // lets the library close the file before it is renamed
        if (!renameFinishedDownload(localName))
            FancyMessageBox::showMessage(tr("The downloaded file %1 could not be renamed").arg(localName));
        item->setData(kTimeFinished, RoleTimeState);
        // A finished time download frees the panel and lets a waiting file download start, as both
        // kinds share m_bBusy.
        serveQueue();
    }
    if (CPlaybackListButton* button = timeButton(row))
        button->setIconPath(GetTimeDownloadBtnIcon(nProgress));
}

void CPlaybackRecordList::onDownloadByTimeState(long lDeviceID, int nChannel, QString fileName, int nState)
{
    QStandardItem* item = nullptr;
    const int row = FindRecordStandardItem(lDeviceID, nChannel, fileName, &item);
    // A finished row is left alone, so an end report arriving after the last progress does not
    // make it idle again.
    if (row < 0 || !item || item->data(RoleTimeState).toInt() == kTimeFinished)
        return;
    item->setData(kTimeIdle, RoleTimeState);
    if (nState == -1) {
        m_bBusy = false;
        if (CPlaybackListButton* button = timeButton(row)) {
            button->setIconPath(QStringLiteral("/icons/TimeDownload.png"));
            button->setToolTip(tr("Download"));
        }
        FancyMessageBox::showMessage(tr("The current channel is being downloaded, please waiting!"));
    } else if (nState == -2) {
        serveQueue();
    }
}
