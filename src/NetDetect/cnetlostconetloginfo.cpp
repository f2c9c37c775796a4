/*
 * Lists a device's lost-connection log by channel and lets the user switch the logging or reset
 * ticked channels. One record is both the read buffer and the save buffer: onCurrentIndex clears
 * it and starts a read, and onGetDevConfig accepts the answer and fills the table. Saves and
 * resets are answered in onDeviceConfigSaved, which reads the log again after a reset or after
 * logging was switched on. m_bReading, m_bSaving and m_nResetCount tell which answers the page
 * awaits, and m_bLoaded blocks changes until a read has succeeded. Table row, channel entry and
 * detail button id are one index.
 */
#include "NetDetect/cnetlostconetloginfo.h"

#include "NetDetect/cnetlostconetlogdetail.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "models/cmodelmanager.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// Largest channel count accepted from a record, whatever the device reports.
const int kLostMaxChannels = 64;
// Upper bound for indexes into stLostTime.
const int kInfoMaxDrops = 2048;
const QString kNone = QStringLiteral("--------");

QStandardItem* infoItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

CNetLostConetLogInfo::CNetLostConetLogInfo(QWidget* parent)
    : CNetDetectBaseWidget(parent)
{
    buildForm();
    // Allocated once and kept at one address for the page's life, because onGetDevConfig
    // recognises its own answer by that address.
    m_pRecord = new tagTavu_LostConetLogInfoAll();
    m_pDetailGroup = new QButtonGroup(this);
    connect(m_pDetailGroup, &QButtonGroup::idClicked, this, &CNetLostConetLogInfo::onDetailfo);

    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels({QString(), tr("Channel"), tr("IP Address"), tr("LostTime"),
                                         tr("Last Lost Time"), tr("Status"), tr("Detail")});
    m_pTableView->setModel(m_pModel);
    m_pTableView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTableView->verticalHeader()->hide();
    m_pTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_pTableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_pTableView->setColumnWidth(0, scaled(25));

    // Lies on top of the table's heading, so that "Select All" sits above the tick column.
    auto* corner = new CItemOperationWidget(m_pTableView);
    corner->move(2, 2);
    corner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    corner->setFixedSize(scaled(25), scaled(25));
    corner->setContentsMargins(3, 5, 5, 5);
    m_pSelectAll = new QCheckBox;
    m_pSelectAll->setToolTip(tr("Select All"));
    m_pSelectAll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSelectAll->setFixedSize(scaled(20), scaled(20));
    corner->appendSubWidget(m_pSelectAll, -1);
    // stateChanged also fires when code changes the box, so unticking it in onGetDevConfig unticks
    // the rows as well.
    connect(m_pSelectAll, &QCheckBox::stateChanged, this, &CNetLostConetLogInfo::onSelectAllChannel);
    corner->show();

    CGlobalLogic* logic = CGlobalLogic::Instance();
    // These signals also report other devices and commands, so both slots filter what they
    // receive.
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CNetLostConetLogInfo::onDeviceConfigSaved);
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CNetLostConetLogInfo::onGetDevConfig);
    // clicked fires for the user only. The setChecked calls in this class therefore neither ask
    // the question nor start a save.
    connect(m_pCheckBox, &QCheckBox::clicked, this, &CNetLostConetLogInfo::onEnableClicked);
    connect(m_pBtnReset, &QPushButton::clicked, this, &CNetLostConetLogInfo::on_btnReset_clicked);
    m_pBtnReset->setObjectName(QStringLiteral("CommonToolButton"));
    setLoaded(false);
}

CNetLostConetLogInfo::~CNetLostConetLogInfo()
{
    delete m_pRecord;
}

void CNetLostConetLogInfo::buildForm()
{
    setObjectName(QStringLiteral("CNetLostConetLogInfo"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(20, 20, 20, 40);
    m_pTableView = new QTableView(this);
    m_pTableView->setObjectName(QStringLiteral("tableView"));
    grid->addWidget(m_pTableView, 0, 0, 1, 3);
    m_pCheckBox = new QCheckBox(tr("Enable"), this);
    m_pCheckBox->setObjectName(QStringLiteral("checkBox"));
    grid->addWidget(m_pCheckBox, 1, 0);
    grid->addItem(new QSpacerItem(474, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    m_pBtnReset = new QPushButton(tr("Reset Log"), this);
    m_pBtnReset->setObjectName(QStringLiteral("btnReset"));
    m_pBtnReset->setMinimumSize(80, 25);
    grid->addWidget(m_pBtnReset, 1, 2);
}

// Keeps the flag and the two controls together, so neither can be used on a record that was not
// read.
void CNetLostConetLogInfo::setLoaded(bool bLoaded)
{
    m_bLoaded = bLoaded;
    m_pCheckBox->setEnabled(bLoaded);
    m_pBtnReset->setEnabled(bLoaded);
}

// Clamps the device's count to 0 to 64, so 100 gives 64 and -1 gives 0. The loops and index checks
// over stChannel rely on it.
int CNetLostConetLogInfo::channelCount(const tagTavu_LostConetLogInfoAll& record)
{
    return std::max(0, std::min(record.nChannelNum, kLostMaxChannels));
}

// Finds the time of the channel's latest drop, or dashes when the record has none that fits.
// nEntry must be below channelCount().
QString CNetLostConetLogInfo::lastDropText(const tagTavu_LostConetLogInfoAll& record, int nEntry)
{
    const tagTavu_LostConetLogInfo& entry = record.stChannel[nEntry];
    if (entry.nLostNum < 1)
        return kNone;
    // The drops of a channel lie in a row: start 10 with 3 drops uses 10, 11 and 12, so the last
    // is 10 + 3 - 1 = 12. The 64-bit sum cannot overflow.
    const qint64 last = qint64(entry.nStartIndex) + entry.nLostNum - 1;
    if (entry.nStartIndex < 0 || last < 0 || last >= kInfoMaxDrops)
        return kNone;
    const tagTavu_LostConetTime& drop = record.stLostTime[last];
    // A drop that names another channel means that the start and count do not fit the table, so
    // its time is not shown.
    if (drop.nChannel != entry.nChannel)
        return kNone;
    return CRecordText::read(drop.szTime);
}

// Only empties the page for the new device; the read waits until the page is opened.
void CNetLostConetLogInfo::initData()
{
    clearData();
}

// Returns the page to its unread state. With the waiting flags down, answers still on their way
// are ignored, and the zeroed record has no channels.
void CNetLostConetLogInfo::clearData()
{
    // Works on a copy of the list, because removing a button changes the group.
    const QList<QAbstractButton*> buttons = m_pDetailGroup->buttons();
    for (QAbstractButton* button : buttons) {
        m_pDetailGroup->removeButton(button);
        // The buttons go while their cells still exist; removing the rows afterwards takes the
        // cells away.
        delete button;
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    std::memset(m_pRecord, 0, sizeof *m_pRecord);
    m_bReading = false;
    m_bSaving = false;
    m_nResetCount = 0;
    setLoaded(false);
}

void CNetLostConetLogInfo::onCurrentIndex()
{
    clearData();
    // Set after clearData, which resets it, and before the call, so that an answer arriving during
    // the call is accepted too.
    m_bReading = true;
    CGlobalLogic::Instance()->getDeviceConfig(m_lDeviceID, -1, Tavu_Cfg_LostConnectLog,
                                              reinterpret_cast<char*>(m_pRecord), int(sizeof *m_pRecord), -1);
}

void CNetLostConetLogInfo::onGetDevConfig(long lDeviceID, int, int nCommand, const char* pData, int, int nResult)
{
    // Only the answer to this page's own read: the command, the device and the buffer it was read into.
    if (nCommand != Tavu_Cfg_LostConnectLog || lDeviceID != m_lDeviceID
        || pData != reinterpret_cast<const char*>(m_pRecord) || !m_bReading)
        return;
    // One read takes one answer; a repeated one is ignored.
    m_bReading = false;
    m_pSelectAll->setChecked(false);
    // Results below 1 are failures. The page then stays unloaded and its controls stay off.
    if (nResult < 1) {
        FancyMessageBox::showMessage(tr("Get Lost Connect Info ") + CGlobalLogic::parseError(nResult));
        return;
    }
    // Only the lowest bit holds the setting, so a value of 3 shows as on and 2 as off.
    m_pCheckBox->setChecked((m_pRecord->bEnable & 1) != 0);
    fillTable();
    setLoaded(true);
}

// Rebuilds the table from the record, one row for each channel. Both cases below must add seven
// items in heading order, because other methods find the tick in column 0 and the detail button in
// column 6.
void CNetLostConetLogInfo::fillTable()
{
    const QList<QAbstractButton*> buttons = m_pDetailGroup->buttons();
    for (QAbstractButton* button : buttons) {
        m_pDetailGroup->removeButton(button);
        delete button;
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    const int count = channelCount(*m_pRecord);
    CModelManager* models = CModelManager::Instance();
    for (int i = 0; i < count; ++i) {
        const tagTavu_LostConetLogInfo& entry = m_pRecord->stChannel[i];
        auto* tick = new QStandardItem;
        tick->setCheckable(true);
        tick->setCheckState(Qt::Unchecked);
        QList<QStandardItem*> row{tick, infoItem(QString::number(i + 1))};
        const QString address = CRecordText::read(entry.szIP);
        // An entry without an address has no device: it gets dashes and no detail button.
        const bool hasDevice = !address.isEmpty();
        if (hasDevice) {
            row << infoItem(address) << infoItem(QString::number(entry.nLostNum));
        } else {
            row << infoItem(kNone) << infoItem(kNone);
        }
        row << infoItem(lastDropText(*m_pRecord, i));
        if (hasDevice) {
            // The status is the present one from the models, not part of the log.
            const bool online = models->getDecoderStatusByIDAndChannelNo(m_lDeviceID, i) != 0;
            row << infoItem(online ? tr("On Line") : tr("Off Line")) << new QStandardItem;
        } else {
            row << infoItem(kNone) << infoItem(kNone);
        }
        // The row must exist before setIndexWidget below, which needs a valid index.
        m_pModel->insertRow(i, row);
        if (hasDevice) {
            auto* cell = new CItemOperationWidget(this);
            auto* button = new QToolButton(this);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            button->setFixedSize(18, 18);
            button->setObjectName(QStringLiteral("DetailButton"));
            button->setToolTip(tr("Detail Info"));
            button->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/NetDetail.png")));
            button->setAutoRaise(true);
            cell->appendSubWidget(button, -1);
            m_pTableView->setIndexWidget(m_pModel->index(i, 6), cell);
            // The row number becomes the button's id, which onDetailfo receives on a click.
            m_pDetailGroup->addButton(button, i);
        }
    }
}

// Saves the new logging setting. Switching off needs a confirmation; a refusal on rights or a "No"
// puts the box back without saving.
void CNetLostConetLogInfo::onEnableClicked()
{
    if (!m_bLoaded)
        return;
    // The box has already followed the click: a user who may not save the device's configuration
    // is told so before the question, and the box shows the device's setting again.
    if (!CRightCheck::allows(CRightsTable::DeviceConfig)) {
        m_pCheckBox->setChecked(!m_pCheckBox->isChecked());
        return;
    }
    // Kept to restore the record if the save is refused.
    const unsigned char enabled = m_pRecord->bEnable;
    if (m_pCheckBox->isChecked()) {
        m_pRecord->bEnable = 1;
    } else {
        const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Reset Data"),
                                                 tr("Turning off this function will clear the data, whether to continue?"),
                                                 tr("Yes"), tr("No"), QString(), 0, -1);
        // Only answer 0, the first button, goes on; anything else counts as "No".
        if (answer != 0) {
            // The device keeps logging: the box shows that again.
            m_pCheckBox->setChecked(true);
            return;
        }
        m_pRecord->bEnable = 0;
    }
    // Raised before the call, since onDeviceConfigSaved ignores an answer while it is down.
    m_bSaving = true;
    // Sends the whole record that was read, with only the enable byte changed.
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(
        m_lDeviceID, -1, Tavu_Cfg_LostConnectLog, reinterpret_cast<char*>(m_pRecord), int(sizeof *m_pRecord));
    // A refused save is never answered: nothing waits for it, and the page shows the device's setting.
    if (CRightCheck::refused(result)) {
        m_bSaving = false;
        m_pRecord->bEnable = enabled;
        m_pCheckBox->setChecked(!m_pCheckBox->isChecked());
    }
}

// Starts one reset for each ticked channel and counts them, so that onDeviceConfigSaved knows when
// the last has been answered.
void CNetLostConetLogInfo::on_btnReset_clicked()
{
    if (!m_bLoaded || !CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    m_nResetCount = 0;
    // The smaller of the two bounds, so that both the row and the channel entry exist.
    const int rows = std::min(m_pModel->rowCount(), channelCount(*m_pRecord));
    for (int i = 0; i < rows; ++i) {
        QStandardItem* tick = m_pModel->item(i, 0);
        if (!tick || tick->checkState() != Qt::Checked)
            continue;
        // Entries without this text are passed over even when ticked, and add nothing to the
        // count.
        if (CRecordText::read(m_pRecord->stChannel[i].szExtInfo).isEmpty())
            continue;
        ++m_nResetCount;
        // The library copies the entry during the call.
        tagTavu_LostConetLogInfo copy = m_pRecord->stChannel[i];
        const int result = CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, i, Tavu_Cfg_LostConnectReset,
                                                                      reinterpret_cast<char*>(&copy), int(sizeof copy));
        // A refused reset is never answered, and neither would the next channel's be.
        if (CRightCheck::refused(result)) {
            // Takes back only the refused reset. If the third of three is refused, the count stays
            // at 2 and the table reloads after the second answer.
            --m_nResetCount;
            break;
        }
    }
}

void CNetLostConetLogInfo::onDeviceConfigSaved(long lDeviceID, int, int nCommand, int nResult)
{
    if (lDeviceID != m_lDeviceID)
        return;
    if (nCommand == Tavu_Cfg_LostConnectLog) {
        // A save of the same setting that this page did not start is ignored.
        if (!m_bSaving)
            return;
        m_bSaving = false;
        if (nResult < 1) {
            FancyMessageBox::showMessage(tr("Set Local Network Detection ") + CGlobalLogic::parseError(nResult));
            return;
        }
        FancyMessageBox::showMessage(tr("Set Local Network Detection Success"));
        // With logging on, the log is read again; with it off, the data is gone, as the question
        // warned, so the page is emptied.
        if ((m_pRecord->bEnable & 1) != 0)
            onCurrentIndex();
        else
            clearData();
    } else if (nCommand == Tavu_Cfg_LostConnectReset) {
        if (m_nResetCount <= 0)
            return;
        // Failed resets count as answered too; otherwise the reload would never come.
        --m_nResetCount;
        if (nResult < 1)
            FancyMessageBox::showMessage(tr("Reset Data ") + CGlobalLogic::parseError(nResult));
        // The reload waits for the last answer. Reading earlier would run clearData, which sets
        // the count to 0, and the remaining answers would be ignored.
        if (m_nResetCount == 0)
            onCurrentIndex();
    }
}

// Copies the box's state to the rows, including those without a device. The box has two states, so
// nState is unchecked or checked.
void CNetLostConetLogInfo::onSelectAllChannel(int nState)
{
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (QStandardItem* tick = m_pModel->item(i, 0))
            tick->setCheckState(static_cast<Qt::CheckState>(nState));
}

void CNetLostConetLogInfo::onDetailfo(int nRow)
{
    // The record may have been cleared or have fewer channels by now, so the id is checked against
    // the current count.
    if (nRow < 0 || nRow >= channelCount(*m_pRecord))
        return;
    // The dialog copies the record, so a read or a clear on this page does not disturb it. It is
    // destroyed when this method returns.
    CNetLostConetLogDetail detail(nullptr);
    detail.initDlg(m_pRecord, nRow, m_lDeviceID);
    CSeams::get().runDialog(&detail);
}

void CNetLostConetLogInfo::resizeEvent(QResizeEvent* event)
{
    CNetDetectBaseWidget::resizeEvent(event);
    // The tick column keeps its width; the others share the rest 3:6:4:9:3:5.
    const int w = int(m_pTableView->width() - 25 * CMainIni::GetGuiScale());
    // The parts add up to 30, the divisor below. With a width of 625 and a scale of 1, w is 600
    // and the columns get 60, 120, 80, 180, 60 and 100.
    const int parts[6] = {3, 6, 4, 9, 3, 5};
    for (int c = 0; c < 6; ++c)
        m_pTableView->setColumnWidth(c + 1, w * parts[c] / 30);
}
