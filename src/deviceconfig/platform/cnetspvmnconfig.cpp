/*
 * Edits the record that registers the device with a video platform, with two small editors
 * standing in for long lists of channel and alarm entries. A fill copies the record into the
 * controls and starts both editors at entry 0. Moving a combo first stores the boxes into the
 * entry they hold, then shows the chosen one. The save gathers the fields in one CFieldWriter and
 * goes on to send the record only if commit() accepts them. Both store paths depend on nRemembered
 * naming the entry that the boxes really hold.
 */
#include "deviceconfig/platform/cnetspvmnconfig.h"
#include "ui_cnetspvmnconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

#include <QIntValidator>
#include <QSignalBlocker>

#include <climits>

namespace {

// The constant exists for its initialiser: registerTab() runs during static initialisation, and
// the lambda handed to it creates the page when called.
const bool cNetSPVMNConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 25, QT_TRANSLATE_NOOP("CNetworkConfig", "SPVMN"),
                                                  Tavu_Ability_NetSPVMN,
                                                  [](QWidget* parent) { return new CNetSPVMNConfig(parent); });

} // namespace

CNetSPVMNConfig::CNetSPVMNConfig(QWidget* parent) : CPlatformPageBase(parent), ui(new Ui::CNetSPVMNConfig)
{
    // Named before setupUi(), which gives the widget the form's name only while its own is empty.
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetSPVMNConfig"));
    ui->setupUi(this);
    limitUi();
    // The record must exist before the two blocks below, which keep pointers into its arrays.
    // Later fills change the content of the arrays but never rebind the pointers, so the record
    // has to stay at this address while the page lives.
    m_pRecord = initRecord<tagTavu_NetSPVMNConfig>(Tavu_Cfg_NetSPVMN);
    // The closing 0 and -1 mean no entries in use and no entry held, so a selection change before
    // the first fill stores nothing.
    m_channels = {ui->comboBoxChannel, ui->lineEditChanSerialNo, ui->lineEditChannelAlarmLevel, ui->labelChanSerialNo,
                  ui->labelChannelAlarmLevel, m_pRecord->szChannelSerialNo, m_pRecord->nChannelAlarmLevel, 0, -1};
    m_alarms = {ui->comboBoxAlarm, ui->lineEditAlarmSerialNo, ui->lineEditAlarmLevel, ui->labelAlarmSerialNo,
                ui->labelAlarmLevel, m_pRecord->szAlarmSerialNo, m_pRecord->nAlarmLevel, 0, -1};
    // A validator lets an empty or unfinished number stand while it is typed, so onSaveConfig()
    // checks the same 1 to 65535 again.
    ui->lineEditSerPort->setValidator(new QIntValidator(1, 65535, this));
    ui->lineEditLocalSer->setValidator(new QIntValidator(1, 65535, this));
    // The record holds no SIP address: the row is not offered.
    ui->labelSipIP->hide();
    ui->lineEditSip->hide();
    connect(ui->comboBoxChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetSPVMNConfig::onChangeCurrentIndexChannel);
    connect(ui->comboBoxAlarm, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetSPVMNConfig::onChangeCurrentIndexAlarm);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetSPVMNConfig::onCheckEnabledChanged);
}

CNetSPVMNConfig::~CNetSPVMNConfig()
{
    delete ui;
}

void CNetSPVMNConfig::limitUi()
{
    limitGrid(ui->gridLayout_3);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::spacing(ui->gridLayout_2, 10, 10);
    CFixedSize::size({ui->lineEditSerSerialNo, ui->lineEditSerDNS, ui->lineEditSerIP, ui->lineEditSerPort,
                      ui->lineEditDevNo, ui->lineEditRegPasswd, ui->lineEditLocalSer, ui->lineEditEffect,
                      ui->lineEditHeartBeat, ui->lineEditSip, ui->comboBoxChannel, ui->lineEditChanSerialNo,
                      ui->lineEditChannelAlarmLevel, ui->comboBoxAlarm, ui->lineEditAlarmSerialNo,
                      ui->lineEditAlarmLevel},
                     200, 22);
    CFixedSize::size({ui->checkBoxEnable, ui->labelSerDomain, ui->labelChannel, ui->labelChannelAlarmLevel}, 90, 22);
}

int CNetSPVMNConfig::channelCount()
{
    // The sum is limited again after each part: 40 channels and 40 extension channels make 80,
    // which would run past the 64 entries of the arrays.
    return qMin(kEntries, CRecordFields::clampCount(_commonInfo.nChannelNum, kEntries)
                              + CRecordFields::clampCount(_commonInfo.nExtChannelNum, kEntries));
}

int CNetSPVMNConfig::alarmCount()
{
    // A result of 0 is valid and makes onUpdateConfig() hide the alarm rows.
    return CRecordFields::clampCount(_commonInfo.nAlarmInNum, kEntries);
}

void CNetSPVMNConfig::showEntry(EntryBlock& block, int nEntry)
{
    if (nEntry < 0 || nEntry >= kEntries)
        return;
    block.serial->setText(CRecordText::read(block.serials[nEntry], 64));
    block.level->setText(numberText(block.levels[nEntry]));
}

// With 3 entries the combo gets "1", "2", "3" and "All", so list positions equal array indexes and
// position nCount is always "All". Other methods recognise "All" by that position, so it must stay
// the last item. With no entries "All" sits alone at position 0.
void CNetSPVMNConfig::fillBlock(EntryBlock& block, int nCount)
{
    block.nCount = nCount;
    block.nRemembered = 0;
    showEntry(block, 0);
    // Refilling moves no entry: the boxes already show entry 0.
    const QSignalBlocker blocker(block.combo);
    block.combo->clear();
    for (int i = 0; i < nCount; ++i)
        block.combo->addItem(QString::number(i + 1));
    block.combo->addItem(tr("All"));
    block.combo->setCurrentIndex(0);
}

void CNetSPVMNConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Nothing may be read from the record before this call, which can clear it after a failed
    // read.
    if (!beginFill(nType, lDeviceID, nChannel, nResult))
        return;
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    // Counted at each fill, because the numbers belong to the device bound at the moment.
    const int alarms = alarmCount();
    for (QWidget* w : {static_cast<QWidget*>(ui->labelAlarm), static_cast<QWidget*>(ui->comboBoxAlarm),
                       static_cast<QWidget*>(ui->labelAlarmSerialNo), static_cast<QWidget*>(ui->lineEditAlarmSerialNo),
                       static_cast<QWidget*>(ui->labelAlarmLevel), static_cast<QWidget*>(ui->lineEditAlarmLevel)})
        w->setVisible(alarms > 0);
    ui->lineEditSerSerialNo->setText(CRecordText::read(m_pRecord->szServerSerialNo));
    ui->lineEditSerDNS->setText(CRecordText::read(m_pRecord->szServerDomain));
    ui->lineEditSerIP->setText(CRecordText::read(m_pRecord->szServerIP));
    ui->lineEditDevNo->setText(CRecordText::read(m_pRecord->szDeviceNo));
    ui->lineEditRegPasswd->setText(CRecordText::read(m_pRecord->szRegPassword));
    ui->lineEditSerPort->setText(numberText(m_pRecord->wServerPort));
    ui->lineEditLocalSer->setText(numberText(m_pRecord->wLocalPort));
    ui->lineEditEffect->setText(numberText(m_pRecord->nRegEffect));
    ui->lineEditHeartBeat->setText(numberText(m_pRecord->nHeartBeat));
    fillBlock(m_channels, channelCount());
    fillBlock(m_alarms, alarms);
    // Called directly because setChecked() emits no signal when the state stays the same, while
    // beginFill() has just enabled or disabled every child widget.
    onCheckEnabledChanged(ui->checkBoxEnable->checkState());
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetSPVMNConfig::onCheckEnabledChanged(int nState)
{
    // The switch governs every other control of the page, labels included.
    QList<QWidget*> dependents;
    for (QObject* child : children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        // Layouts are children too and drop out through the failed cast. The box is left out so
        // that it can be ticked again, and the overlay because it is no input.
        if (w && w != ui->checkBoxEnable && w != overlay())
            dependents << w;
    }
    applyEnableRule(nState, dependents);
}

// The caller has to commit the writer and act on its result. The field names come from the labels,
// so messages show the words the operator sees.
void CNetSPVMNConfig::storeInto(CFieldWriter& w, const EntryBlock& block, int nFirst, int nLast)
{
    const QString serialName = fieldName(block.serialLabel);
    const QString levelName = fieldName(block.levelLabel);
    // Bounded by nCount as well as by the range asked for, so entries beyond those in use keep
    // their content. For "All" with 3 entries the range is 0 to 2, and each gets the same pair;
    // with none it is 0 to -1, and the loop does not run.
    for (int i = qMax(0, nFirst); i <= nLast && i < block.nCount; ++i) {
        w.fullText(block.serial, block.serials[i], 64, serialName);
        w.number(block.level, &block.levels[i], INT_MIN, INT_MAX, levelName);
    }
}

// Going from item "2" to item "5" calls this with 4 while nRemembered is 1: the boxes are stored
// into entry 1, then nRemembered becomes 4 and entry 4 is shown. Choosing "All" also stores entry
// 1 but leaves nRemembered at 1, so a return to "2" ends at the first test and the boxes keep
// their text.
void CNetSPVMNConfig::changeEntry(EntryBlock& block, int nIndex)
{
    if (nIndex == block.nRemembered)
        return;
    // The boxes go into the entry they show, whatever is chosen next.
    if (block.nRemembered >= 0) {
        CFieldWriter w(this);
        storeInto(w, block, block.nRemembered, block.nRemembered);
        if (!w.commit()) {
            // The shown entry keeps the operator's edit to be mended.
            const QSignalBlocker blocker(block.combo);
            block.combo->setCurrentIndex(block.nRemembered);
            return;
        }
    }
    // The item "All" (and no item at all) names no entry: the boxes stay as they are.
    if (nIndex < 0 || nIndex >= block.nCount)
        return;
    // Moved on only after the old entry was stored; set earlier, the index would direct the old
    // text into the new entry.
    block.nRemembered = nIndex;
    showEntry(block, nIndex);
}

void CNetSPVMNConfig::onChangeCurrentIndexChannel(int nIndex)
{
    changeEntry(m_channels, nIndex);
}

void CNetSPVMNConfig::onChangeCurrentIndexAlarm(int nIndex)
{
    changeEntry(m_alarms, nIndex);
}

void CNetSPVMNConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    w.fullText(ui->lineEditSerSerialNo, m_pRecord->szServerSerialNo, int(sizeof m_pRecord->szServerSerialNo),
               fieldName(ui->labelSerSerialNo));
    w.fullText(ui->lineEditSerDNS, m_pRecord->szServerDomain, int(sizeof m_pRecord->szServerDomain),
               fieldName(ui->labelSerDomain));
    w.fullText(ui->lineEditSerIP, m_pRecord->szServerIP, int(sizeof m_pRecord->szServerIP),
               fieldName(ui->labelSerIP));
    w.number(ui->lineEditSerPort, &m_pRecord->wServerPort, 1, 65535, fieldName(ui->labelSerPort));
    w.fullText(ui->lineEditDevNo, m_pRecord->szDeviceNo, int(sizeof m_pRecord->szDeviceNo),
               fieldName(ui->labelDevNo));
    w.fullText(ui->lineEditRegPasswd, m_pRecord->szRegPassword, int(sizeof m_pRecord->szRegPassword),
               fieldName(ui->labelRegPasswd));
    w.number(ui->lineEditLocalSer, &m_pRecord->wLocalPort, 1, 65535, fieldName(ui->labelLocalSer));
    w.number(ui->lineEditEffect, &m_pRecord->nRegEffect, INT_MIN, INT_MAX, fieldName(ui->labelRegEffect));
    w.number(ui->lineEditHeartBeat, &m_pRecord->nHeartBeat, INT_MIN, INT_MAX, fieldName(ui->labelHeartBeat));
    // Entries left earlier were stored by changeEntry(), so only the pair now in the boxes remains
    // to be written. A single entry is written only if the combo and nRemembered agree, which
    // keeps the text of one entry out of another.
    for (EntryBlock* block : {&m_channels, &m_alarms}) {
        const int index = block->combo->currentIndex();
        if (index == block->nCount) // "All"
            storeInto(w, *block, 0, block->nCount - 1);
        else if (index >= 0 && index == block->nRemembered)
            storeInto(w, *block, index, index);
    }
    // A refused field ends the save here, before anything is sent, and the operator's input stays
    // in the controls.
    if (!w.commit())
        return;
    trySaveConfig();
}
