/*
 * Edits a device's digital channels in one record: the head settings of a channel, its time sync
 * and decoding priority, and its list of network sources. An accepted answer rebuilds the lists
 * and selects a channel, and that selection drives the display; leaving a channel or a link mode
 * writes the controls back into the record, and saving writes the shown channel before sending.
 * m_nCurrentChannel and m_nShowLinkMode name the block and the part that the controls still belong
 * to, so they change only after the old values have been written. Source entries are packed from
 * the start of a block, and the first empty address ends them.
 */
#include "deviceconfig/channels/cdigitalchannelconfig.h"
#include "ui_cdigitalchannelconfig.h"

#include "core/crecordtext.h"
#include "core/cseams.h"
#include "deviceconfig/channels/cchanneltables.h"
#include "deviceconfig/channels/cremotechanneldlg.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <cstring>

namespace {

// Registers the page's factory while static objects are initialized, so the page can be created
// from its configuration type without its class being named elsewhere.
const bool cDigitalChannelConfigRegistered = CConfigPageRegistry::add(
    {ConfigFunction_DigitalChannel}, [](QWidget* parent) { return new CDigitalChannelConfig(parent); });

const int kZoneTime = 3;

} // namespace

CDigitalChannelConfig::CDigitalChannelConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CDigitalChannelConfig)
{
    Q_UNUSED(cDigitalChannelConfigRegistered)
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetDecorderConfigAll_V3>(Tavu_Cfg_DigitalChannels);
    m_pDialog = new CRemoteChannelDlg(this, 0);

    m_pModel = new QStandardItemModel(this);
    CChannelTables::setup(ui->tableViewNetConfigList, m_pModel,
                          {tr("No."), tr("Config Name"), tr("Device Type"), tr("IP Address"), tr("Remote Channel")},
                          {70, 100, 100, 100, 100});

    connect(ui->comboBoxChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDigitalChannelConfig::onChangedChannel);
    connect(ui->comboBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDigitalChannelConfig::onChangedMode);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CDigitalChannelConfig::onSetBtnEnable);
    connect(ui->lineEditTourTime, &QLineEdit::textChanged, this, &CDigitalChannelConfig::onTourTimeChanged);
    connect(ui->lineEditTourTime, &QLineEdit::editingFinished, this, &CDigitalChannelConfig::onTourTimeEditingFinished);
    // The activated signal comes only from the operator's own choice, not from setCurrentIndex, so
    // displaying a channel does not count as an edit of its priority.
    connect(ui->comboBoxDecode, QOverload<int>::of(&QComboBox::activated), this, [this] { m_bPriorityEdited = true; });
    connect(ui->toolButtonAdd, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnAdd);
    connect(ui->toolButtonDelete, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnDelete);
    connect(ui->tableViewNetConfigList, &QTableView::doubleClicked, this, &CDigitalChannelConfig::onDoubleClickedRow);
    connect(ui->tableViewNetConfigList, &QTableView::clicked, this, &CDigitalChannelConfig::onClickedRow);
    // The dialog's answers come from the frame through the page.
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelConfig, m_pDialog,
            &CRemoteChannelDlg::onUpdateDeviceCofnig);
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelSearchDevice, m_pDialog,
            &CRemoteChannelDlg::onUpdateSearchDevice);
    connect(this, &CDigitalChannelConfig::updateDigitalChannelModifyDeviceIP, m_pDialog,
            &CRemoteChannelDlg::onUpdateModifyDeviceIP);

    ui->checkBoxSync->setChecked(false);
    ui->comboBoxTime->addItems({tr("AuxOff"), tr("UTC Date"), tr("Local Time"), tr("Zone Time")});
    ui->comboBoxTime->hide();
    for (QToolButton* b : {ui->toolButtonAdd, ui->toolButtonDelete})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
}

CDigitalChannelConfig::~CDigitalChannelConfig()
{
    delete ui;
}

void CDigitalChannelConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::spacing(ui->gridLayoutFields, 10, 10);
    ui->horizontalLayoutTour->setSpacing(scaled(10));
    CFixedSize::size({ui->comboBoxChannel, ui->comboBoxMode, ui->comboBoxTime, ui->comboBoxDecode, ui->labelChannel,
                      ui->labelDecode, ui->checkBoxEnable, ui->checkBoxSync, ui->checkBoxSynResolution,
                      ui->labelTourTime, ui->lineEditTourTime},
                     120, 22);
    CFixedSize::size({ui->labelNetConfigList}, 150, 22);
    CFixedSize::size({ui->tableViewNetConfigList}, 800, 350);
    CFixedSize::size({ui->toolButtonAdd, ui->toolButtonDelete, ui->toolButtonApply, ui->toolButtonOK,
                      ui->toolButtonCancel},
                     75, 25);
}

int CDigitalChannelConfig::channelCount() const
{
    // Loops over the channel blocks rely on this limit to stay inside the record's arrays. The
    // same number is the item data of "All".
    return CRecordFields::clampCount(m_pRecord->nChannelNum, MaxChannels);
}

// Turns the selection into the block being edited: -1 while no channel is shown, and block 0 for
// "All". With 8 channels, a current value of 3 gives 3 and the "All" value 8 gives 0.
int CDigitalChannelConfig::editedChannel() const
{
    if (m_nCurrentChannel < 0)
        return -1;
    return m_nCurrentChannel >= channelCount() ? 0 : m_nCurrentChannel;
}

// Counts entries up to the first one with an empty address; with addresses in entries 0 to 2 the
// result is 3, and anything behind a gap would not be listed. Adding and deleting must therefore
// keep the entries packed.
int CDigitalChannelConfig::usedConfigs(int c) const
{
    const tagTavu_DigitalChannelBlock& b = m_pRecord->stChannel[c];
    for (int i = 0; i < MaxConfigs; ++i) {
        if (b.stConfig[i].szDevIP[0] == '\0')
            return i;
    }
    return MaxConfigs;
}

QString CDigitalChannelConfig::deviceTypeText(int nDevType)
{
    switch (nDevType) {
    case 1:
        return QStringLiteral("DVR");
    case 2:
        return QStringLiteral("HVR");
    case 4:
        return QStringLiteral("NVR");
    case 0:
    case 3:
    case 5:
        return QStringLiteral("IPC");
    default:
        return QString::number(nDevType);
    }
}

void CDigitalChannelConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update DeigitalChannelConfig";
    enableInputs(nResult != 0, {ui->toolButtonCancel});
    // The controls still hold values of the previous record. With no current channel,
    // saveNetConfigInfo and saveNetConfig refuse to write, so those values cannot get into the
    // record just read.
    m_nCurrentChannel = -1;
    // Until this is set again, the channel and mode slots do not load from or write to the record.
    m_bLoaded = false;
    m_bTimeSyncReadOnly = CRecordFields::flag(m_pRecord->bTimeSyncReadOnly);
    m_bTimeSyncMode = CRecordFields::flag(m_pRecord->bTimeSyncMode);
    m_lDeviceID = lDeviceID;
    const int count = channelCount();
    {
        // Clearing and refilling the lists moves their current index, which would otherwise run
        // the change slots in the middle of the rebuild.
        const QSignalBlocker channels(ui->comboBoxChannel);
        const QSignalBlocker modes(ui->comboBoxMode);
        ui->comboBoxChannel->clear();
        // The label counts from the device's first channel, the item data from 0: with
        // nFirstChannel 16 the first item reads "17" and carries 0. The 64-bit sum cannot
        // overflow.
        for (int i = 0; i < count; ++i)
            ui->comboBoxChannel->addItem(QString::number(qint64(m_pRecord->nFirstChannel) + i + 1), i);
        // "All" carries the count itself, one past the last channel index, which is how the other
        // methods recognize it. A single channel needs no such item.
        if (count != 1)
            ui->comboBoxChannel->addItem(tr("All"), count);
        ui->comboBoxMode->clear();
        ui->comboBoxMode->addItems({tr("SingleLink"), tr("MulLink")});
        // Adding items has selected the first one. Going back to -1 makes the later selection a
        // real change, so the slot also runs when item 0 is chosen.
        ui->comboBoxChannel->setCurrentIndex(-1);
    }
    // A negative mode means that no part is on display, and saveNetConfig then writes nothing.
    m_nShowLinkMode = -1;
    ui->comboBoxDecode->clear();
    const bool decode = CRecordFields::flag(m_pRecord->bDecodePriority);
    // The list holds either seven items or none; showNetConfigInfo and saveNetConfigInfo match
    // item k with entry k of nPriorityValue.
    if (decode) {
        ui->comboBoxDecode->addItems({tr("RealPriority") + "1", tr("RealPriority") + "2", tr("Middle"),
                                      tr("FlowPriority") + "1", tr("FlowPriority") + "2", tr("FlowPriority") + "3",
                                      tr("FlowPriority") + "4"});
    }
    ui->labelDecode->setVisible(decode);
    ui->comboBoxDecode->setVisible(decode);
    const bool timeList = CRecordFields::flag(m_pRecord->bShowTimeSyncList);
    ui->checkBoxSync->setVisible(!timeList);
    ui->comboBoxTime->setVisible(timeList);
    // Has to be set before the selection below, since onChangedChannel returns at once while the
    // page is not loaded.
    m_bLoaded = true;

    // The whole device shows "All" (or its only channel); one channel shows that digital channel.
    int item = -1;
    // With 8 channels, -1 selects item 8, "All". For one channel the offset counts: with
    // nFirstChannel 16, channel 18 selects item 2, and a channel outside the range leaves -1.
    if (nChannel == -1)
        item = count == 1 ? 0 : count;
    else if (qint64(nChannel) - m_pRecord->nFirstChannel >= 0 && qint64(nChannel) - m_pRecord->nFirstChannel < count)
        item = nChannel - m_pRecord->nFirstChannel;
    // This selection fills the page through onChangedChannel. If the item is -1 the index does not
    // change and no channel is displayed.
    ui->comboBoxChannel->setCurrentIndex(item);
    ui->comboBoxChannel->setEnabled(nChannel == -1);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
    // For a channel the record does not hold only Cancel is left. After a failed read the display
    // enables what it enables itself; Apply, OK and "Enable" stay disabled and nothing can be sent.
    if (item < 0)
        enableInputs(false, {ui->toolButtonCancel});
}

void CDigitalChannelConfig::isShowTimeBox(int nShow)
{
    if (!CRecordFields::flag(m_pRecord->bShowTimeSyncList))
        return;
    // isHidden reads the list's own state, so the check box appears only in place of a hidden
    // list, even while the page is not on screen.
    if (nShow == 1)
        ui->checkBoxSync->setVisible(ui->comboBoxTime->isHidden());
}

void CDigitalChannelConfig::lockTimeList()
{
    ui->comboBoxTime->setEnabled(false);
    isShowTimeBox(1);
    ui->comboBoxTime->setCurrentIndex(kZoneTime);
    // The flag makes the lock last: onSetBtnEnable and applyChecks leave the list disabled while
    // it is set, until showNetConfigInfo clears it for the next display.
    m_bTimeListLocked = true;
}

void CDigitalChannelConfig::setRow(int nRow, const tagTavu_NetDecorderConfigV3& cfg)
{
    // The number cell carries the row's tick, so an existing one is kept and the tick survives an
    // edit of the entry. The other cells are replaced.
    QStandardItem* number = m_pModel->item(nRow, 0);
    if (!number) {
        number = CChannelTables::item(QString::number(nRow + 1));
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        m_pModel->setItem(nRow, 0, number);
    }
    m_pModel->setItem(nRow, 1, CChannelTables::item(CRecordText::read(cfg.szConfigName)));
    m_pModel->setItem(nRow, 2, CChannelTables::item(deviceTypeText(cfg.nDevType)));
    m_pModel->setItem(nRow, 3, CChannelTables::item(CRecordText::read(cfg.szDevIP)));
    // The record counts remote channels from 0 and the table from 1, so a stored 0 reads "1".
    m_pModel->setItem(nRow, 4, CChannelTables::item(QString::number(qint64(cfg.nRemoteChannel) + 1)));
}

bool CDigitalChannelConfig::rowChecked(int nRow) const
{
    const QStandardItem* cell = m_pModel->item(nRow, 0);
    return cell && cell->checkState() != Qt::Unchecked;
}

// Rebuilds the table from the record and drops all ticks. Callers need applyChecks afterwards to
// bring them back.
void CDigitalChannelConfig::fillRows(int c)
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    const int used = usedConfigs(c);
    for (int i = 0; i < used; ++i)
        setRow(i, block(c).stConfig[i]);
    // One mark per row, matching the unticked boxes; onClickedRow compares the two to find the box
    // that was clicked.
    m_marks = QVector<bool>(used, false);
}

// The check boxes for a link mode: multi link the entries' enabled flags, single link the connected
// entry; a checked entry of device type 3 locks the time-sync list on "Zone Time".
bool CDigitalChannelConfig::applyChecks(int c, int nMode)
{
    const tagTavu_DigitalChannelBlock& b = block(c);
    bool locked = false;
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        // nConnected counts from 1 and 0 means no connected entry: the value 2 ticks row 1, the
        // second row.
        const bool on = nMode != 0 ? CRecordFields::flag(b.stConfig[r].bEnable) : r + 1 == b.nConnected;
        m_pModel->item(r, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        // Marks matter in single link only, where they repeat the ticks just set; in multi link
        // they all stay false.
        if (r < m_marks.size())
            m_marks[r] = nMode == 0 && on;
        if (on && b.stConfig[r].nDevType == 3) {
            ui->comboBoxTime->setEnabled(false);
            ui->comboBoxTime->setCurrentIndex(kZoneTime);
            locked = true;
        }
    }
    if (!locked && !m_bTimeListLocked && ui->checkBoxEnable->isChecked())
        ui->comboBoxTime->setEnabled(true);
    return locked;
}

void CDigitalChannelConfig::showNetConfigInfo(int c)
{
    // A record without digital channels still shows block 0 under "All".
    if (c < 0 || c >= MaxChannels || !m_bLoaded)
        return;
    const tagTavu_DigitalChannelBlock& b = block(c);
    // Both flags belong to the channel shown before. The lock must be gone before the check box
    // below changes, because onSetBtnEnable reads it.
    m_bTimeListLocked = false;
    m_bPriorityEdited = false;
    ui->checkBoxEnable->setChecked(CRecordFields::flag(b.bEnable));
    ui->checkBoxSync->setChecked(m_bTimeSyncMode ? m_pRecord->nTimeSyncMode[c] > 0 : CRecordFields::flag(b.bTimeSync));
    // A change of the mode list writes the part of the mode left into the channel displayed before.
    const int mode = b.nLinkMode == 0 ? 0 : 1;
    // The table must still hold the previous channel's rows here, because saveNetConfig reads
    // their ticks when the mode changes. That is why fillRows comes later.
    ui->comboBoxMode->setCurrentIndex(mode);
    // Needed as well when the list already stood on this mode, since no change slot runs then.
    m_nShowLinkMode = mode;
    fillRows(c);
    ui->comboBoxTime->setEnabled(true);
    isShowTimeBox(1);
    const bool multi = mode != 0;
    ui->labelTourTime->setVisible(multi);
    ui->lineEditTourTime->setVisible(multi);
    ui->labelSec->setVisible(multi);
    ui->checkBoxSynResolution->setVisible(!multi);
    if (multi)
        ui->lineEditTourTime->setText(QString::number(b.nTourTime));
    else
        ui->checkBoxSynResolution->setChecked(!CRecordFields::flag(b.bNoSyncResolution));
    // Runs after the time list was enabled above, so that a locking entry has the last word, and
    // the result is kept for onSetBtnEnable.
    m_bTimeListLocked = applyChecks(c, mode);
    m_bShownOnce = true;

    // The item whose range holds the channel's value (compared as unsigned numbers).
    if (ui->comboBoxDecode->count() == 7) {
        // Each item covers the values above the previous limit up to its own. With limits 10 and
        // 20 at the start, 10 gives item 0 and 15 gives item 1. A value above the last limit
        // leaves the selection as it is.
        const quint32 v = quint32(m_pRecord->nChannelPriority[c]);
        int k = -1;
        if (v <= quint32(m_pRecord->nPriorityValue[0]))
            k = 0;
        for (int i = 1; k < 0 && i < 7; ++i) {
            if (quint32(m_pRecord->nPriorityValue[i - 1]) < v && v <= quint32(m_pRecord->nPriorityValue[i]))
                k = i;
        }
        if (k >= 0)
            ui->comboBoxDecode->setCurrentIndex(k);
    }
    // Called directly because the check box signals only a change; a channel with the same state
    // as the one before would otherwise keep the previous enabling.
    onSetBtnEnable(ui->checkBoxEnable->checkState());
    if (m_bTimeSyncMode) {
        const int stored = m_pRecord->nTimeSyncMode[c];
        if (stored >= 0 && stored < ui->comboBoxTime->count())
            ui->comboBoxTime->setCurrentIndex(stored);
    }
}

void CDigitalChannelConfig::onChangedChannel(int nIndex)
{
    if (nIndex < 0 || !m_bLoaded)
        return;
    const int count = channelCount();
    const int d = ui->comboBoxChannel->itemData(nIndex).toInt();
    // Moving to or from "All" writes back nothing but the link-mode part of a mode left (through
    // the mode list); moving between two channels writes the one left.
    if (d != count && m_nCurrentChannel != count)
        saveNetConfigInfo(m_nCurrentChannel);
    showNetConfigInfo(d == count ? 0 : d);
    // Set only after the display: a mode change during it saves through editedChannel, which must
    // still name the channel being left. Going from channel 2 to 5, that part belongs in block 2.
    m_nCurrentChannel = d;
}

void CDigitalChannelConfig::onChangedMode(int nMode)
{
    const bool multi = nMode != 0;
    ui->labelTourTime->setVisible(multi);
    ui->lineEditTourTime->setVisible(multi);
    ui->labelSec->setVisible(multi);
    ui->checkBoxSynResolution->setVisible(!multi);
    // The block the checks come from is the one the channel list selects ("All": 0); the part of
    // the mode left goes into the channel displayed before.
    const int index = ui->comboBoxChannel->currentIndex();
    // Items stand in channel order, so an index below "All" is also the block number.
    const int ch = index >= 0 && ui->comboBoxChannel->itemData(index).toInt() == channelCount() ? 0 : index;
    if (!m_bLoaded || ch < 0 || ch >= MaxChannels || nMode < 0)
        return;
    // showNetConfigInfo and the operator both end up here. The old part is saved before the mode
    // is replaced, while the controls and ticks still show it.
    if (nMode != m_nShowLinkMode) {
        saveNetConfig(m_nShowLinkMode);
        m_nShowLinkMode = nMode;
    }
    if (multi)
        ui->lineEditTourTime->setText(QString::number(block(ch).nTourTime));
    else
        ui->checkBoxSynResolution->setChecked(!CRecordFields::flag(block(ch).bNoSyncResolution));
    // The same boxes mean enabled entries in one mode and the connected entry in the other, so
    // they are read again from the block.
    applyChecks(ch, nMode);
}

void CDigitalChannelConfig::saveNetConfigInfo(int c)
{
    // The value for "All" equals the count and is refused here; onSaveConfig passes 0 instead.
    if (c < 0 || c >= channelCount())
        return;
    tagTavu_DigitalChannelBlock& b = block(c);
    b.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    if (m_bTimeSyncMode)
        b.bTimeSync = CRecordFields::flagByte(ui->comboBoxTime->currentIndex() > 0);
    else
        b.bTimeSync = CRecordFields::flagByte(ui->checkBoxSync->isChecked());
    if (ui->comboBoxMode->currentIndex() >= 0)
        b.nLinkMode = ui->comboBoxMode->currentIndex();
    // The decoding priority goes back only when the operator picked one.
    const int k = ui->comboBoxDecode->currentIndex();
    // Storing writes the upper limit of the picked range. With limits 10 and 20, an untouched
    // value of 15 would become 20, so it is left alone unless the operator chose an item.
    if (m_bShownOnce && m_bPriorityEdited && k >= 0 && k < 7)
        m_pRecord->nChannelPriority[c] = m_pRecord->nPriorityValue[k];
    if (m_bTimeSyncMode && ui->comboBoxTime->currentIndex() >= 0)
        m_pRecord->nTimeSyncMode[c] = ui->comboBoxTime->currentIndex();
    // Writes to the block of editedChannel, which is block c for the calls made in this class: the
    // channel being left or saved, or 0 for "All".
    saveNetConfig(m_nShowLinkMode);
}

void CDigitalChannelConfig::saveNetConfig(int nMode)
{
    const int ch = editedChannel();
    if (nMode < 0 || ch < 0)
        return;
    tagTavu_DigitalChannelBlock& b = block(ch);
    bool ok = false;
    int tour = ui->lineEditTourTime->text().toInt(&ok);
    // Text that is no number or lies below the minimum becomes the minimum, and the field is
    // corrected to match.
    if (!ok || tour < TourTimeMin) {
        tour = TourTimeMin;
        ui->lineEditTourTime->setText(QString::number(TourTimeMin));
    }
    tour = qMin(tour, int(TourTimeMax));
    // Single link stores just the resolution choice, inverted because the record's flag means "no
    // sync". The connected entry was already written by onClickedRow.
    if (nMode == 0) {
        b.bNoSyncResolution = CRecordFields::flagByte(!ui->checkBoxSynResolution->isChecked());
        return;
    }
    const int rows = qMin(m_pModel->rowCount(), int(MaxConfigs));
    for (int i = 0; i < rows; ++i) {
        b.stConfig[i].bEnable = CRecordFields::flagByte(rowChecked(i));
        b.nTourTime = tour;
    }
}

// The "Enable" box is not in this list, so the operator can always switch a disabled channel back
// on.
void CDigitalChannelConfig::onSetBtnEnable(int nState)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->checkBoxSync), static_cast<QWidget*>(ui->comboBoxDecode),
                       static_cast<QWidget*>(ui->comboBoxMode), static_cast<QWidget*>(ui->tableViewNetConfigList),
                       static_cast<QWidget*>(ui->toolButtonAdd), static_cast<QWidget*>(ui->toolButtonDelete),
                       static_cast<QWidget*>(ui->lineEditTourTime), static_cast<QWidget*>(ui->checkBoxSynResolution)})
        w->setEnabled(nState != 0);
    // A time list locked on "Zone Time" stays disabled even for an enabled channel.
    ui->comboBoxTime->setEnabled(nState != 0 && !m_bTimeListLocked);
    // Must follow the loop, which has just enabled the check box along with the others.
    if (nState != 0 && m_bTimeSyncReadOnly)
        ui->checkBoxSync->setEnabled(false);
}

void CDigitalChannelConfig::onTourTimeChanged(const QString& strText)
{
    // Only the upper limit applies while typing, since a small number may be the start of a longer
    // one. The new text calls this slot again, and that call ends because the value is no longer
    // above the limit.
    if (strText.toInt() > TourTimeMax)
        ui->lineEditTourTime->setText(QString::number(TourTimeMax));
}

void CDigitalChannelConfig::onTourTimeEditingFinished()
{
    // Empty or unreadable text converts to 0 and is then held to the limits like a typed number.
    const int value = ui->lineEditTourTime->text().toInt();
    if (value > TourTimeMax)
        ui->lineEditTourTime->setText(QString::number(TourTimeMax));
    else if (value < TourTimeMin)
        ui->lineEditTourTime->setText(QString::number(TourTimeMin));
}

void CDigitalChannelConfig::onSaveConfig()
{
    const int count = channelCount();
    if (!beginSave())
        return;
    if (m_nCurrentChannel < 0) {
        trySaveConfig(); // no channel shown: the record goes back as it was read
        return;
    }
    if (m_nCurrentChannel == count) {
        // "All" displays block 0, so the controls go there first and the loop copies from it.
        saveNetConfigInfo(0);
        // "All" gives its head settings to every channel; each channel keeps its own sources.
        const tagTavu_DigitalChannelBlock& first = block(0);
        for (int i = 1; i < count; ++i) {
            tagTavu_DigitalChannelBlock& b = block(i);
            b.bEnable = first.bEnable;
            b.nLinkMode = first.nLinkMode;
            b.nTourTime = first.nTourTime;
            b.bTimeSync = first.bTimeSync;
            b.bNoSyncResolution = first.bNoSyncResolution;
            // Without a pick by the operator each channel keeps its own priority.
            if (m_bPriorityEdited)
                m_pRecord->nChannelPriority[i] = m_pRecord->nChannelPriority[0];
            if (m_bTimeSyncMode)
                m_pRecord->nTimeSyncMode[i] = m_pRecord->nTimeSyncMode[0];
        }
    } else {
        saveNetConfigInfo(m_nCurrentChannel);
    }
    trySaveConfig();
}

// ---- the list of source configurations ------------------------------------------------------

void CDigitalChannelConfig::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Remembered in both link modes, because onBtnDelete works on this row.
    m_nSelectedRow = index.row();
    const int ch = editedChannel();
    // In multi link the ticks are independent of each other and saveNetConfig collects them later.
    if (ui->comboBoxMode->currentIndex() > 0 || ch < 0)
        return;
    const int rows = qMin(m_pModel->rowCount(), m_marks.size());
    int changed = -1;
    // The view has already toggled the box when this signal arrives, so the clicked box is the one
    // that differs from its mark. A click on another cell finds no difference and changes nothing.
    for (int r = 0; r < rows && changed < 0; ++r) {
        if (rowChecked(r) != m_marks[r])
            changed = r;
    }
    if (changed < 0)
        return;
    const bool nowChecked = rowChecked(changed);
    // Single link allows one ticked row, so the others are cleared together with their marks.
    for (int r = 0; r < rows; ++r) {
        if (r != changed) {
            m_pModel->item(r, 0)->setCheckState(Qt::Unchecked);
            m_marks[r] = false;
        }
    }
    m_marks[changed] = nowChecked;
    // Ticking the third row, index 2, stores 3; clearing it stores 0, no connected entry.
    block(ch).nConnected = nowChecked ? changed + 1 : 0;
}

// Adds an entry for a negative row and edits the given one otherwise. The record and the table
// change only after the dialog is accepted with an address.
void CDigitalChannelConfig::editConfig(int nRow)
{
    const int ch = editedChannel();
    if (ch < 0)
        return;
    tagTavu_DigitalChannelBlock& b = block(ch);
    const int used = usedConfigs(ch);
    if (nRow < 0 && used >= MaxConfigs) {
        FancyMessageBox::showMessage(tr("A channel holds at most %1 configurations").arg(int(MaxConfigs)));
        return;
    }
    if (nRow >= used)
        return;
    m_pDialog->setDigitalInfo(nRow < 0 ? nullptr : &b.stConfig[nRow], nRow < 0 ? used : 0, 0, m_lDeviceID, ch);
    if (CSeams::get().runDialog(m_pDialog) != QDialog::Accepted)
        return;
    const tagTavu_NetDecorderConfigV3 cfg = m_pDialog->getNetDecorderConfig();
    // An entry with an empty address would end the list in usedConfigs and hide itself and those
    // behind it.
    if (cfg.szDevIP[0] == '\0')
        return;
    // The record may have been read anew while the dialog was open.
    if (!isConfigLoaded() || editedChannel() != ch || usedConfigs(ch) != used)
        return;
    // A new entry goes to the first free place, which keeps the list packed: with 3 used entries
    // it becomes entry 3.
    const int row = nRow < 0 ? used : nRow;
    std::memcpy(&b.stConfig[row], &cfg, sizeof cfg);
    setRow(row, b.stConfig[row]);
    // The marks grow with the table, or onClickedRow would not look at the new row.
    if (nRow < 0)
        m_marks.append(false);
}

void CDigitalChannelConfig::onBtnAdd()
{
    editConfig(-1);
}

void CDigitalChannelConfig::onDoubleClickedRow(const QModelIndex& index)
{
    if (index.isValid())
        editConfig(index.row());
}

void CDigitalChannelConfig::onBtnDelete()
{
    const int ch = editedChannel();
    const int s = m_nSelectedRow;
    const int n = m_pModel->rowCount();
    if (ch < 0 || s < 0 || s >= n)
        return;
    // Multi link: the row ticks are the entries' flags; keep them through the repacking.
    if (m_nShowLinkMode != 0)
        saveNetConfig(m_nShowLinkMode);
    tagTavu_DigitalChannelBlock& b = block(ch);
    // Closes the gap by moving the later entries down one place; for the last possible entry the
    // size is 0 and nothing moves.
    std::memmove(&b.stConfig[s], &b.stConfig[s + 1], sizeof(tagTavu_NetDecorderConfigV3) * size_t(MaxConfigs - 1 - s));
    // After the move the last place still holds a copy of its old entry. Clearing it gives a
    // formerly full list its end.
    std::memset(&b.stConfig[MaxConfigs - 1], 0, sizeof(tagTavu_NetDecorderConfigV3));
    // The connected entry keeps pointing at the same source.
    if (b.nConnected == s + 1)
        b.nConnected = 0;
    else if (b.nConnected > s + 1)
        --b.nConnected;
    // The row is gone, so another deletion needs a new click on a row first.
    m_nSelectedRow = -1;
    // Rebuilding renumbers the rows and resets the marks; applyChecks then restores the ticks from
    // the repacked block.
    fillRows(ch);
    applyChecks(ch, m_nShowLinkMode < 0 ? 0 : m_nShowLinkMode);
}
