/*
 * Shows the drops of one channel at a time from a private copy of a lost-connection record, and
 * exports them as text files. initDlg copies the record and fills the channel box; the box's
 * signal then drives onCurrentIndexChanged, which fills the count, the list and, through
 * showState, the live state. The view and the export both pick their drops with dropIndexes, so
 * they list the same ones. The record supplies the past drops, while the state comes from
 * CModelManager and can differ from it.
 */
#include "NetDetect/cnetlostconetlogdetail.h"

#include "NetDetect/cnetlostconetloginfo.h"
#include "NetDetect/cnetworktoolsdlg.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cpathname.h"
#include "core/crecordtext.h"
#include "core/cregularfile.h"
#include "core/cseams.h"
#include "models/cmodelmanager.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstring>

namespace {

// Upper bound for indexes into stLostTime.
const int kDetailMaxDrops = 2048;

// The drop records of a channel entry that lie inside the drop table.
QList<int> dropIndexes(const tagTavu_LostConetLogInfo& entry)
{
    // The indexes from the first to the last drop, within the table: a count and a start from the
    // device bound the walk, never the other way round.
    QList<int> out;
    // A negative start is cut to 0 but still counts towards the end: start -3 with 5 drops gives
    // end 2, so indexes 0 and 1 are taken.
    const qint64 first = std::max<qint64>(entry.nStartIndex, 0);
    // The sum is made in 64 bits, so large values from the device cannot overflow it. Start 2040
    // with 20 drops would end at 2060 and is cut to 2048, leaving indexes 2040 to 2047. A negative
    // count is taken as 0 and gives an empty list.
    const qint64 end = std::min<qint64>(qint64(entry.nStartIndex) + std::max(entry.nLostNum, 0), kDetailMaxDrops);
    for (qint64 index = first; index < end; ++index)
        out.append(int(index));
    return out;
}

// Makes a centred cell; the model owns it once its row is inserted.
QStandardItem* detailItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

CNetLostConetLogDetail::CNetLostConetLogDetail(QWidget* parent)
    : CDialogWidget(parent, tr("Lost Info Detail"))
{
    // Comes first, because the lines below use the widgets it creates.
    buildForm();
    // The parentheses zero the record, so before initDlg it has no channels and the slots that
    // check the channel count return early.
    m_pRecord = new tagTavu_LostConetLogInfoAll();

    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels({tr("No"), tr("LostTime")});
    m_pTableView->setModel(m_pModel);
    m_pTableView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTableView->verticalHeader()->hide();
    m_pTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_pTableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_pTableView->setFixedSize(scaled(420), scaled(150));
    // The count label and the drop list share one group box and only one of them shows at a time.
    // onDetail relies on this starting state.
    m_pLabelDetail->show();
    m_pTableView->hide();

    for (QPushButton* button : {m_pBtnDetail, m_pBtnExport, m_pBtnDiagnosis, m_pBtnNetworkTools})
        button->setObjectName(QStringLiteral("CommonToolButton"));
    m_pComboBox->setFixedSize(scaled(80), scaled(25));
    // The buttons keep the form's widths where their names fit; "Network tools" needs more.
    CFixedSize::sizeHoldingText({m_pBtnDetail, m_pBtnExport}, 80, 25);
    CFixedSize::sizeHoldingText({m_pBtnDiagnosis, m_pBtnNetworkTools}, 90, 25);
    m_pBtnDiagnosis->hide();

    // The box is still empty here, so the slot first runs when initDlg fills it. The cast picks
    // the int form of an overloaded signal.
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetLostConetLogDetail::onCurrentIndexChanged);
    connect(m_pBtnDetail, &QPushButton::clicked, this, &CNetLostConetLogDetail::onDetail);
    connect(m_pBtnExport, &QPushButton::clicked, this, &CNetLostConetLogDetail::onExport);
    connect(m_pBtnDiagnosis, &QPushButton::clicked, this, &CNetLostConetLogDetail::onDiagnosis);
    connect(m_pBtnNetworkTools, &QPushButton::clicked, this, &CNetLostConetLogDetail::onNetworkTools);
    setFixedSize(scaled(500), scaled(500));
}

CNetLostConetLogDetail::~CNetLostConetLogDetail()
{
    // The record is a plain allocation without a Qt parent, so it is freed by hand.
    delete m_pRecord;
}

// Lays out a grid of five rows and four columns: channel box, drops of the past week, their two
// buttons, live state, and the tool buttons between two stretching spacers. It only creates and
// places widgets; the constructor sets their final sizes and connects them.
void CNetLostConetLogDetail::buildForm()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MainFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setSpacing(10);
    grid->setContentsMargins(11, 11, 11, 11);

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(10);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* label = new QLabel(tr("Channel"), frame);
    label->setObjectName(QStringLiteral("label"));
    top->addWidget(label);
    top->addItem(new QSpacerItem(80, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pComboBox = new QComboBox(frame);
    m_pComboBox->setObjectName(QStringLiteral("comboBox"));
    top->addWidget(m_pComboBox);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(top, 0, 0, 1, 4);

    auto* box = new QGroupBox(tr("Device dropped in the past week"), frame);
    box->setObjectName(QStringLiteral("groupBox"));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    box->setMinimumHeight(200);
    auto* boxGrid = new QGridLayout(box);
    boxGrid->setObjectName(QStringLiteral("gridLayout"));
    boxGrid->setSpacing(6);
    boxGrid->setContentsMargins(11, 11, 11, 11);
    // Placeholder text that stands until a channel is selected.
    m_pLabelDetail = new QLabel(QStringLiteral("TextLabel"), box);
    m_pLabelDetail->setObjectName(QStringLiteral("labelDetail"));
    m_pLabelDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    boxGrid->addWidget(m_pLabelDetail, 0, 0);
    m_pTableView = new QTableView(box);
    m_pTableView->setObjectName(QStringLiteral("tableView"));
    boxGrid->addWidget(m_pTableView, 1, 0);
    grid->addWidget(box, 1, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(10);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnDetail = new QPushButton(tr("Detail"), frame);
    m_pBtnDetail->setObjectName(QStringLiteral("btnDetail"));
    m_pBtnExport = new QPushButton(tr("Export"), frame);
    m_pBtnExport->setObjectName(QStringLiteral("btnExport"));
    buttons->addWidget(m_pBtnDetail);
    buttons->addWidget(m_pBtnExport);
    buttons->addItem(new QSpacerItem(128, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, 2, 0, 1, 4);

    auto* box2 = new QGroupBox(tr("Real-time diagnosis"), frame);
    box2->setObjectName(QStringLiteral("groupBox_2"));
    box2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    box2->setMinimumHeight(100);
    auto* box2Grid = new QGridLayout(box2);
    box2Grid->setObjectName(QStringLiteral("gridLayout_2"));
    box2Grid->setSpacing(6);
    box2Grid->setContentsMargins(11, 11, 11, 11);
    m_pLabelState = new QLabel(QStringLiteral("TextLabel"), box2);
    m_pLabelState->setObjectName(QStringLiteral("labelState"));
    m_pLabelState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box2Grid->addWidget(m_pLabelState, 0, 0);
    grid->addWidget(box2, 3, 0, 1, 4);

    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0);
    m_pBtnNetworkTools = new QPushButton(tr("Network tools"), frame);
    m_pBtnNetworkTools->setObjectName(QStringLiteral("btnNetworkTools"));
    m_pBtnNetworkTools->setMinimumSize(90, 25);
    grid->addWidget(m_pBtnNetworkTools, 4, 1);
    m_pBtnDiagnosis = new QPushButton(tr("Diagnosis"), frame);
    m_pBtnDiagnosis->setObjectName(QStringLiteral("btnDiagnosis"));
    grid->addWidget(m_pBtnDiagnosis, 4, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 3);
    addMainWidget(frame);
}

// Loads a record and selects a channel; returns false and changes nothing when there is no record.
// The device and the copy must be in place before the box is filled, because its signal runs
// onCurrentIndexChanged, which reads both.
bool CNetLostConetLogDetail::initDlg(const tagTavu_LostConetLogInfoAll* pRecord, int nChannel, long lDeviceID)
{
    if (!pRecord)
        return false;
    m_lDeviceID = lDeviceID;
    // The whole structure is copied, so the caller may clear or refill its own record while this
    // dialog is open.
    std::memcpy(m_pRecord, pRecord, sizeof *m_pRecord);
    // Clearing a filled box signals index -1, which the slot ignores.
    m_pComboBox->clear();
    const int count = CNetLostConetLogInfo::channelCount(*m_pRecord);
    for (int i = 0; i < count; ++i)
        m_pComboBox->addItem(QString::number(i + 1));
    // Adding the first item has already selected channel 1. It stays selected when nChannel is out
    // of range; otherwise the signal runs the slot again for the wanted channel.
    if (nChannel >= 0 && nChannel < count)
        m_pComboBox->setCurrentIndex(nChannel);
    return true;
}

// Shows the entry at a zero-based index; the box displays the same channel as index + 1.
void CNetLostConetLogDetail::onCurrentIndexChanged(int nChannel)
{
    if (nChannel < 0 || m_pComboBox->count() == 0 || nChannel >= CNetLostConetLogInfo::channelCount(*m_pRecord))
        return;
    const tagTavu_LostConetLogInfo& entry = m_pRecord->stChannel[nChannel];
    // Emptied before the address is tested, so a channel without a device does not keep the
    // previous channel's drops.
    m_pModel->removeRows(0, m_pModel->rowCount());
    // An empty address means that the record holds no device for this channel. The ping tool needs
    // an address, so its button follows the same test.
    if (!CRecordText::read(entry.szIP).isEmpty()) {
        m_pLabelDetail->setText(QStringLiteral("%1 %2").arg(entry.nLostNum).arg(tr("Times")));
        m_pModel->setHorizontalHeaderItem(0, new QStandardItem(QString::number(entry.nLostNum)));
        // The list can be shorter than the count shown above it, since drops outside the table are
        // left out. The rows are numbered from 1 within the channel, not by table index.
        const QList<int> drops = dropIndexes(entry);
        for (int j = 0; j < drops.size(); ++j)
            m_pModel->insertRow(j, {detailItem(QString::number(j + 1)),
                                    detailItem(CRecordText::read(m_pRecord->stLostTime[drops.at(j)].szTime))});
        m_pBtnNetworkTools->setEnabled(true);
    } else {
        m_pLabelDetail->setText(tr("Device not connected"));
        m_pBtnNetworkTools->setEnabled(false);
    }
    showState(nChannel);
}

// Reads the channel's state at the time of the call and colours both labels: the drop label is
// orange in either case, the state label green or orange.
void CNetLostConetLogDetail::showState(int nChannel)
{
    const int state = CModelManager::Instance()->getDecoderStatusByIDAndChannelNo(m_lDeviceID, nChannel);
    QPalette orange;
    orange.setColor(QPalette::Window, Qt::black);
    orange.setColor(QPalette::WindowText, QColor(255, 153, 0));
    m_pLabelDetail->setPalette(orange);
    // Any status other than 0 counts as connected.
    if (state != 0) {
        QPalette green = orange;
        green.setColor(QPalette::WindowText, QColor(0, 255, 0));
        m_pLabelState->setText(tr("Device connected"));
        m_pLabelState->setPalette(green);
        m_pLabelState->setStyleSheet(QStringLiteral("color: rgb(0, 255, 0);"));
    } else {
        m_pLabelState->setText(tr("Device not connected"));
        m_pLabelState->setPalette(orange);
        m_pLabelState->setStyleSheet(QStringLiteral("color: rgb(255, 153, 0);"));
    }
    // The style sheet would paint over the palette's colour.
    m_pLabelDetail->setStyleSheet(QStringLiteral("color: rgb(255, 153, 0);"));
}

void CNetLostConetLogDetail::onDetail()
{
    // isHidden() reads the label's own flag, so the swap also works while the dialog itself is not
    // shown; isVisible() would be false then.
    const bool showList = !m_pLabelDetail->isHidden();
    m_pLabelDetail->setVisible(!showList);
    m_pTableView->setVisible(showList);
}

void CNetLostConetLogDetail::onDiagnosis()
{
    // Refreshes only the state; the drop list stays as it is.
    showState(m_pComboBox->currentIndex());
}

void CNetLostConetLogDetail::onNetworkTools()
{
    const int i = m_pComboBox->currentIndex();
    // An empty box gives index -1.
    if (i < 0 || i >= CNetLostConetLogInfo::channelCount(*m_pRecord))
        return;
    // Created on first use and kept as a child of this dialog, so later presses reuse it. It is
    // therefore aimed at the selected channel before each run and cleared afterwards.
    if (!m_pToolsDlg)
        m_pToolsDlg = new CNetworkToolsDlg(this);
    const tagTavu_LostConetLogInfo& entry = m_pRecord->stChannel[i];
    m_pToolsDlg->initDlg(m_lDeviceID, CRecordText::read(entry.szIP), CRecordText::read(entry.szGateway));
    CSeams::get().runDialog(m_pToolsDlg);
    m_pToolsDlg->clearData();
}

// Builds the text in one pass over the drops, opening a block whenever the date changes. Two drops
// on one day followed by one on the next give a block with "drop times:2" and two time lines, then
// a block with "drop times:1". nEntry is not checked here, so the caller must keep it below
// channelCount().
QByteArray CNetLostConetLogDetail::dropInfoText(const tagTavu_LostConetLogInfoAll& record, int nEntry)
{
    const tagTavu_LostConetLogInfo& entry = record.stChannel[nEntry];
    QString text = QStringLiteral("IP:%1\r\n\r\n").arg(CRecordText::read(entry.szIP));
    // This is the device's own count; the blocks below count only the drops found in the table, so
    // their sum can be smaller.
    text += QStringLiteral("Total drop times:%1\r\n\r\n").arg(entry.nLostNum);
    const QList<int> drops = dropIndexes(entry);
    int k = 0;
    while (k < drops.size()) {
        const QString first = CRecordText::read(record.stLostTime[drops.at(k)].szTime);
        // The first ten characters serve as the date. mid(11) below skips them and the one
        // separator after them, which leaves the time.
        const QString date = first.left(10);
        // Only neighbouring drops are joined: a date that comes back later opens a new block. end
        // is at least k + 1, so the outer loop always moves on.
        int end = k + 1;
        while (end < drops.size() && CRecordText::read(record.stLostTime[drops.at(end)].szTime).contains(date))
            ++end;
        text += QStringLiteral("Date:%1 drop times:%2\r\n").arg(date).arg(end - k);
        for (int j = k; j < end; ++j)
            text += QStringLiteral("Drop time :%1\r\n").arg(CRecordText::read(record.stLostTime[drops.at(j)].szTime).mid(11));
        text += QStringLiteral("\r\n");
        k = end;
    }
    return text.toLocal8Bit();
}

// A missing device or folder ends the export with false. A file that fails is added to pFailed and
// the next channel is tried, so a result of true can still come with failures. pFailed must not be
// null.
bool CNetLostConetLogDetail::exportTo(const QString& strFolder, QStringList* pFailed)
{
    Tavu_DeviceInfo info;
    // Checked before anything is created on disk.
    if (CGlobalLogic::Instance()->getDeviceInfo(m_lDeviceID, &info) <= 0)
        return false;
    // The device name comes from the device: it becomes one path component inside the chosen folder.
    const QString folder = CPathName::child(strFolder, CRecordText::read(info.szDevName));
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const int count = CNetLostConetLogInfo::channelCount(*m_pRecord);
    for (int i = 0; i < count; ++i) {
        // Channels without an address get no file, so the numbers can have gaps: with devices on
        // channels 1 and 3 only, the folder gets DropInfo_1.txt and DropInfo_3.txt.
        if (CRecordText::read(m_pRecord->stChannel[i].szIP).isEmpty())
            continue;
        const QString path = QStringLiteral("%1/DropInfo_%2.txt").arg(folder).arg(i + 1);
        // An earlier export's file is replaced; anything else at the name (a link, a folder) stays
        // and the channel fails. The file is created new, so a link put there meanwhile is not
        // written through either.
        if (CRegularFile::isRegular(path))
            QFile::remove(path);
        QFile file(path);
        const QByteArray text = dropInfoText(*m_pRecord, i);
        if (!CRegularFile::createNew(file)) {
            pFailed->append(QDir::toNativeSeparators(path));
        } else if (file.write(text) != text.size() || !file.flush()) {
            // A short write or a failed flush, as on a full disk, must not leave a cut-off file
            // that looks complete. It is closed first because Windows does not remove an open
            // file.
            file.close();
            QFile::remove(path);
            pFailed->append(QDir::toNativeSeparators(path));
        }
        // Keeps the window responding between files. User input can therefore run slots in the
        // middle of the loop.
        QCoreApplication::processEvents();
    }
    return true;
}

void CNetLostConetLogDetail::onExport()
{
    // processEvents runs during the export: a second press must not start another one.
    if (m_bExporting)
        return;
    const QString folder = CSeams::get().chooseFolder(this, tr("Export Log File"), QStringLiteral("/"));
    // An empty name means that no folder was chosen, so nothing is reported.
    if (folder.isEmpty())
        return;
    m_bExporting = true;
    m_pBtnExport->setEnabled(false);
    QStringList failed;
    const bool done = exportTo(folder, &failed);
    // The button and the flag are restored before the result is looked at, so a failed export can
    // be tried again.
    m_pBtnExport->setEnabled(true);
    m_bExporting = false;
    if (!done)
        FancyMessageBox::showMessage(tr("Export Failed"));
    else if (!failed.isEmpty())
        FancyMessageBox::showMessage(tr("Export Failed: %1").arg(failed.join(QStringLiteral(", "))));
    else
        FancyMessageBox::showMessage(tr("Export Success"));
}

// Gives the time column what the number column leaves. With a table width of 420 and a scale of 1
// it gets 420 - 42 = 378.
void CNetLostConetLogDetail::resizeEvent(QResizeEvent* event)
{
    m_pTableView->setColumnWidth(0, scaled(40));
    m_pTableView->setColumnWidth(1, int(m_pTableView->width() - 42 * CMainIni::GetGuiScale()));
    CDialogWidget::resizeEvent(event);
}
