/*
 * Shows and edits one exception event of a single record at a time. onUpdateConfig lists the
 * events the record flags as present and hands the first to onEventSelected, which loads the
 * widgets from the record. enableOf and linkageOf turn an event code into pointers into that
 * record, so loading and saving share one mapping. onSaveConfig writes back only the event on
 * screen; the others keep what the record held. Recorded channels live in the combo box items
 * between load and save, and m_bChannelsFilled tells whether those items may be written back.
 */
#include "deviceconfig/alarm/cexceptionhandling.h"
#include "ui_cexceptionhandling.h"

#include "deviceconfig/alarm/calarmpagebase.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

#include <algorithm>
#include <cstring>

namespace {

// Initialising this constant is what registers the page: add receives the function code and a
// factory that builds the widget when called.
const bool cExceptionHandlingRegistered = CConfigPageRegistry::add({ConfigFunction_Abnormality},
                                                 [](QWidget* parent) { return new CExceptionHandling(parent); });

} // namespace

CExceptionHandling::CExceptionHandling(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CExceptionHandling)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CExceptionHandling"));
    // The record pointer is set before any signal is connected, because the slots reach it through
    // enableOf and linkageOf without a null check.
    m_pRecord = initRecord<tagTavu_ExceptionConfig>(Tavu_Cfg_Exception);
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->labelEventTag}, 130, 22);
    CFixedSize::size({ui->comboBoxExceptionHandlingEvent}, 200, 22);
    CFixedSize::size({ui->lineEditLowerLimit, ui->comboBoxRecordChannel}, 100, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
    // This box is not offered to the operator, yet it still carries bWriteLog from load to save.
    ui->checkBoxWriteLog->hide();
    // The line edit is the validator's parent and deletes it. The validator limits what is typed
    // to 0 to 99; text set by code is not checked by it.
    ui->lineEditLowerLimit->setValidator(new QIntValidator(0, 99, ui->lineEditLowerLimit));
    ui->lineEditLowerLimit->setContextMenuPolicy(Qt::NoContextMenu);
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    // The slots are connected after setupUi, so signals raised while the form is being built do
    // not reach them.
    connect(ui->comboBoxExceptionHandlingEvent, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CExceptionHandling::onEventSelected);
    connect(ui->comboBoxRecordChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CExceptionHandling::onSelectRecordChannel);
    connect(ui->checkBoxEnableRecord, &QCheckBox::stateChanged, this, &CExceptionHandling::onEnableChannelRecord);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CExceptionHandling::onEnableFunction);
}

CExceptionHandling::~CExceptionHandling()
{
    delete ui;
}

// The result points into m_pRecord, so writing through it changes the record even though the
// method is const. NoStorage has no case of its own and falls to the default, as would -1, so
// callers must rule out a missing event first.
unsigned char* CExceptionHandling::enableOf(int nEvent) const
{
    switch (nEvent) {
    case StorageLowSpace: return &m_pRecord->bLowSpaceEnable;
    case StorageFailure: return &m_pRecord->stStorageFailure.bEnable;
    case IPConflict: return &m_pRecord->stIPConflict.bEnable;
    case NetAbort: return &m_pRecord->stNetAbort.bEnable;
    default: return &m_pRecord->stNoStorage.bEnable;
    }
}

// Uses the same cases and the same default as enableOf; a new event has to be added to both, or
// its switch and its reactions would come from different blocks.
tagTavu_AlarmLinkage* CExceptionHandling::linkageOf(int nEvent) const
{
    switch (nEvent) {
    case StorageLowSpace: return &m_pRecord->stLowSpaceLinkage;
    case StorageFailure: return &m_pRecord->stStorageFailure.stLinkage;
    case IPConflict: return &m_pRecord->stIPConflict.stLinkage;
    case NetAbort: return &m_pRecord->stNetAbort.stLinkage;
    default: return &m_pRecord->stNoStorage.stLinkage;
    }
}

// An empty list needs its own answer of -1: currentData would be an invalid variant there, and its
// toInt gives 0, which is the code of NoStorage.
int CExceptionHandling::shownEvent() const
{
    return ui->comboBoxExceptionHandlingEvent->currentIndex() < 0
               ? -1
               : ui->comboBoxExceptionHandlingEvent->currentData().toInt();
}

// Channels count from 0 in the record and from 1 on screen: untranslated, channel 2 reads
// "Channel3" when off and "Channel3 Enable" when on.
QString CExceptionHandling::channelText(int nChannel, bool bOn) const
{
    const QString text = QStringLiteral("%1%2").arg(tr("Channel")).arg(nChannel + 1);
    return bOn ? text + QLatin1Char(' ') + tr("Enable") : text;
}

void CExceptionHandling::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

void CExceptionHandling::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Nothing is touched, not even the base class, when the answer is not one this page accepts.
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update ExceptionHandling";
    // A failed read shows the buffer as it stands (the previous answer, or nothing listed).
    onEnableAllControl(nResult != 0);
    // The channel list still holds the previous record's items. Clearing the flag keeps a save
    // from writing them into this record before onEventSelected has refilled the list.
    m_bChannelsFilled = false;
    ui->checkBoxScreenTip->setVisible(!CRecordFields::flag(m_pRecord->bHideScreenTip));
    QComboBox* events = ui->comboBoxExceptionHandlingEvent;
    {
        // Clearing and filling the list changes its current index several times. With signals
        // blocked, onEventSelected does not run on a half-built list; it is called once below
        // instead.
        QSignalBlocker block(events);
        events->clear();
        // The table's order is the order on screen. QT_TR_NOOP only marks the texts for
        // translation; the lookup happens in tr when an item is added.
        const struct {
            unsigned char byte;
            const char* text;
            int code;
        } kEvents[] = {{m_pRecord->bNoStorage, QT_TR_NOOP("Storage Device Not Exist"), NoStorage},
                       {m_pRecord->bStorageLowSpace, QT_TR_NOOP("Storage Space Lack Alarm"), StorageLowSpace},
                       {m_pRecord->bStorageFailure, QT_TR_NOOP("Storage Failure"), StorageFailure},
                       {m_pRecord->bIPConflict, QT_TR_NOOP("IP Conflict"), IPConflict},
                       {m_pRecord->bNetAbort, QT_TR_NOOP("Network Abort"), NetAbort}};
        for (const auto& e : kEvents) {
            if (CRecordFields::flag(e.byte))
                events->addItem(tr(e.text), e.code);
        }
        events->setCurrentIndex(events->count() > 0 ? 0 : -1);
    }
    // Called directly because the signals were blocked, and also with -1, so that an empty list
    // puts the page into its no-event state.
    onEventSelected(events->currentIndex());
    // This has to follow onEventSelected, which enables these three widgets again whenever an
    // event is listed.
    if (nResult == 0) {
        // The event shown stays as read: it cannot be switched or saved until a read succeeds.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->checkBoxEnable, ui->toolButtonApply, ui->toolButtonOK})
            w->setEnabled(false);
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CExceptionHandling::onEventSelected(int nIndex)
{
    const tagTavu_ExceptionConfig* r = m_pRecord;
    // The code comes from the item's data, not its position, since absent events leave no gap.
    // With only Storage Failure and Network Abort listed, index 1 stands for code 4.
    const int event = nIndex < 0 ? -1 : ui->comboBoxExceptionHandlingEvent->itemData(nIndex).toInt();
    if (event < 0) {
        // No event listed: nothing to show and nothing to save.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->checkBoxEnable, ui->toolButtonApply, ui->toolButtonOK,
                                                          ui->checkBoxScreenTip, ui->checkBoxBusser,
                                                          ui->checkBoxSendEmail, ui->checkBoxPMS,
                                                          ui->checkBoxAutoReboot})
            w->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{ui->labelLowerLimit, ui->lineEditLowerLimit,
                                                          ui->labelPercent, ui->labelRecord,
                                                          ui->comboBoxRecordChannel, ui->checkBoxEnableRecord,
                                                          ui->checkBoxAutoReboot})
            w->hide();
        return;
    }
    ui->checkBoxBusser->setVisible(CRecordFields::flag(r->bBuzzerSupport));
    ui->checkBoxPMS->setVisible(CRecordFields::flag(r->bPhoneReportSupport));
    ui->checkBoxSendEmail->setVisible(CRecordFields::flag(r->bSendEmailSupport));

    // The boxes are loaded from the record at each change of event, so unsaved edits to the event
    // shown before are dropped.
    const tagTavu_AlarmLinkage* l = linkageOf(event);
    ui->checkBoxBusser->setChecked(CRecordFields::flag(l->bBuzzer));
    ui->checkBoxScreenTip->setChecked(CRecordFields::flag(l->bShowMessage));
    ui->checkBoxSendEmail->setChecked(CRecordFields::flag(l->bSendEmail));
    ui->checkBoxWriteLog->setChecked(CRecordFields::flag(l->bWriteLog));
    ui->checkBoxPMS->setChecked(CRecordFields::flag(l->bPhoneReport));

    const bool lowSpace = event == StorageLowSpace;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelLowerLimit, ui->lineEditLowerLimit, ui->labelPercent})
        w->setVisible(lowSpace);
    // For other events the field keeps its old text, which does no harm because the save reads it
    // for StorageLowSpace alone.
    if (lowSpace)
        ui->lineEditLowerLimit->setText(QString::number(r->nLowerLimit));
    ui->checkBoxAutoReboot->setVisible(event == StorageFailure
                                       && CAlarmPageBase::abilityFlag(Tavu_Ability_StorageAutoReboot));
    // Loaded for every event, even while hidden, so a save of StorageFailure without the reboot
    // ability writes back the value that was read.
    ui->checkBoxAutoReboot->setChecked(CRecordFields::flag(r->bAutoReboot));
    // These two events offer neither e-mail nor phone report. The hiding must come after the
    // support flags were applied above, or those would show the boxes again.
    if (event == IPConflict || event == NetAbort) {
        ui->checkBoxSendEmail->hide();
        ui->checkBoxPMS->hide();
    }

    // Channels are offered only for a network abort, and only when the record sets both the
    // channel support flag and the flag that hides the screen tip.
    const bool channels = event == NetAbort && CRecordFields::flag(r->bRecordChannelSupport)
                          && CRecordFields::flag(r->bHideScreenTip);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelRecord, ui->comboBoxRecordChannel,
                                                      ui->checkBoxEnableRecord})
        w->setVisible(channels);
    if (channels) {
        QComboBox* list = ui->comboBoxRecordChannel;
        QSignalBlocker block(list);
        list->clear();
        // The channel number is limited to 128 before it is used to index byRecordChannel.
        const int count = CRecordFields::clampCount(_commonInfo.nChannelNum, 128);
        for (int i = 0; i < count; ++i) {
            // Each item keeps its state as data beside the text; the channel box and the save work
            // from that data, never from the translated text.
            const bool on = l->byRecordChannel[i] != 0;
            list->addItem(channelText(i, on), on);
        }
        list->setCurrentIndex(count > 0 ? 0 : -1);
        m_bChannelsFilled = true;
        // The list's signals are blocked here, so the box for the first channel is set by hand.
        onSelectRecordChannel(list->currentIndex());
    }

    const bool on = CRecordFields::flag(*enableOf(event));
    {
        // The switch is set silently because onEnableFunction is called explicitly below. The
        // signal alone would not do: stateChanged is not emitted when the new event has the same
        // state as the last.
        QSignalBlocker block(ui->checkBoxEnable);
        ui->checkBoxEnable->setChecked(on);
    }
    // An earlier empty list or failed read may have left these three disabled, so each valid event
    // opens them again.
    ui->checkBoxEnable->setEnabled(true);
    ui->toolButtonApply->setEnabled(true);
    ui->toolButtonOK->setEnabled(true);
    onEnableFunction(on ? Qt::Checked : Qt::Unchecked);
}

void CExceptionHandling::onSelectRecordChannel(int nIndex)
{
    // With no channel selected the box keeps its state.
    if (nIndex < 0)
        return;
    // Without the blocker, showing a channel's state would run onEnableChannelRecord, which would
    // rewrite the item that was just read.
    QSignalBlocker block(ui->checkBoxEnableRecord);
    ui->checkBoxEnableRecord->setChecked(ui->comboBoxRecordChannel->itemData(nIndex).toBool());
}

void CExceptionHandling::onEnableChannelRecord(int nState)
{
    // The tick goes only into the current item, as data and as text; the record itself changes
    // when the page is saved.
    QComboBox* list = ui->comboBoxRecordChannel;
    const int index = list->currentIndex();
    if (index < 0)
        return;
    const bool on = nState == Qt::Checked;
    list->setItemText(index, channelText(index, on));
    list->setItemData(index, on);
}

void CExceptionHandling::onEnableFunction(int nState)
{
    // The listed widgets are kept apart from the event's switch: with the event off, the operator
    // must still be able to turn it on, pick another event, save or cancel.
    enableInputs(nState == Qt::Checked, {ui->checkBoxEnable, ui->comboBoxExceptionHandlingEvent, ui->labelEventTag,
                                         ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel});
}

void CExceptionHandling::onSaveConfig()
{
    if (!beginSave())
        return;
    const int event = shownEvent();
    // This check must precede enableOf and linkageOf, which would otherwise resolve -1 to the
    // NoStorage block and overwrite it.
    if (event < 0)
        return;
    *enableOf(event) = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    // Every reaction box goes back, shown or not: a hidden one holds the state it was loaded with.
    tagTavu_AlarmLinkage* l = linkageOf(event);
    l->bBuzzer = CRecordFields::flagByte(ui->checkBoxBusser->isChecked());
    l->bShowMessage = CRecordFields::flagByte(ui->checkBoxScreenTip->isChecked());
    l->bSendEmail = CRecordFields::flagByte(ui->checkBoxSendEmail->isChecked());
    l->bWriteLog = CRecordFields::flagByte(ui->checkBoxWriteLog->isChecked());
    l->bPhoneReport = CRecordFields::flagByte(ui->checkBoxPMS->isChecked());
    // The limit and the reboot flag belong to one event each, so they are written only while that
    // event is shown. An empty limit field is stored as 0, the result of toInt on empty text.
    if (event == StorageLowSpace)
        m_pRecord->nLowerLimit = ui->lineEditLowerLimit->text().trimmed().toInt();
    if (event == StorageFailure)
        m_pRecord->bAutoReboot = CRecordFields::flagByte(ui->checkBoxAutoReboot->isChecked());
    // If the list was not filled from this record, the channel bytes stay as read; clearing them
    // here would lose settings the operator never saw.
    if (event == NetAbort && m_bChannelsFilled) {
        QComboBox* list = ui->comboBoxRecordChannel;
        // Clearing first sets the bytes beyond the listed channels to 0. With 4 channels listed,
        // entries 0 to 3 take the items' states and the rest end as off.
        std::memset(l->byRecordChannel, 0, sizeof l->byRecordChannel);
        const int count = std::min(list->count(), int(sizeof l->byRecordChannel));
        for (int i = 0; i < count; ++i)
            l->byRecordChannel[i] = list->itemData(i).toBool() ? 1 : 0;
    }
    trySaveConfig();
}
