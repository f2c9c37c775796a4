/*
 * Shows and edits one channel's PTZ and RS485 line settings and its power-on action, all held in
 * one record. An accepted answer runs onUpdateConfig, which copies the channel's row of each line
 * table into the widgets and rebuilds the number list for the stored power-on state. A save goes
 * the other way: onSaveConfig writes the widgets into the same rows, lets savePowerOn rewrite the
 * power-on fields and then calls trySaveConfig. Loading, selecting and saving a power-on number
 * all use the kNumbers table, so list positions and record values stay in step only while they
 * share it.
 */
#include "deviceconfig/system/cptzconfig.h"
#include "ui_cptzconfig.h"

#include "core/crecordtext.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/system/cseriallineboxes.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>

namespace {

// The constant exists for its initializer, which registers the page factory during static
// initialization, before any page is asked for by its function id.
const bool cPTZConfigRegistered = CConfigPageRegistry::add({ConfigFunction_PTZConfig},
                                                 [](QWidget* parent) { return new CPTZConfig(parent); });

// The numbers each power-on state offers: first value and count.
struct StateNumbers {
    int nFirst;
    int nCount;
};
// Indexed by CPTZConfig::State, so the rows must keep the enum's order: 21 to 120 for the
// power-off state, 1 to 64 for presets and 1 to 4 for tours.
const StateNumbers kNumbers[] = {{21, 100}, {1, 64}, {1, 4}};

// Corrects the text while it is typed. setText emits textChanged again, so the calling slot is
// entered a second time, but 255 and 1 both lie inside the limits and the recursion ends there.
// Text that is no number yet, such as an empty edit or a lone minus sign, counts as 0 and is left
// alone so that typing can go on.
void clampAddress(QLineEdit* edit, const QString& strText)
{
    const int value = strText.toInt(); // 0 when no number
    if (value > 255)
        edit->setText(QStringLiteral("255"));
    else if (value < 0)
        edit->setText(QStringLiteral("1"));
}

void loadLine(QComboBox* protocol, QLineEdit* address, CSerialLineBoxes* boxes, const tagTavu_SerialLine& line,
              const char (*names)[CSerialLineBoxes::NameWidth], int nNames)
{
    // The final 0 selects the first protocol when the stored name is not in the device's table.
    CSerialLineBoxes::loadNames(protocol, names, nNames, line.szProtocol, 0);
    // The page connects textChanged before any load, so a stored address outside the range is
    // corrected on display too: 300 appears as 255, and a later save writes 255.
    address->setText(QString::number(line.nAddress));
    boxes->load(line.nBaudRate, line.nDataBits, line.nStopBits, line.nParity);
}

// The protocol goes back as the text the list shows (empty for an empty list), zero-padded, with no
// terminator when it fills the field.
void saveLine(const QComboBox* protocol, const QLineEdit* address, const CSerialLineBoxes* boxes,
              tagTavu_SerialLine* line)
{
    CRecordText::writeFull(line->szProtocol, int(sizeof line->szProtocol), protocol->currentText());
    // An empty address edit is stored as 0, because toInt returns 0 for text that is no number.
    line->nAddress = address->text().toInt();
    boxes->save(&line->nBaudRate, &line->nDataBits, &line->nStopBits, &line->nParity);
}

} // namespace

CPTZConfig::CPTZConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CPTZConfig)
{
    // Set before setupUi, because the generated code names the page itself only when it has no
    // name yet.
    setObjectName(QStringLiteral("DeviceConfigWidget_CPTZConfig"));
    m_pRecord = initRecord<tagTavu_PTZConfigAll>(Tavu_Cfg_PTZ);
    ui->setupUi(this);
    limitUi();
    ui->lineEditAddress->setMaxLength(4);
    ui->lineEditAddress485->setMaxLength(4);
    ui->lineEditAddress->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPtzLine = std::make_unique<CSerialLineBoxes>(ui->comboBoxBaud, ui->comboBoxDataBits, ui->comboBoxStopBits,
                                                    ui->comboBoxParity);
    m_p485Line = std::make_unique<CSerialLineBoxes>(ui->comboBoxBaud485, ui->comboBoxDataBits485,
                                                    ui->comboBoxStopBits485, ui->comboBoxParity485);
    // The fixed items must be in place before the first answer, since load only selects among
    // existing items and would find nothing in empty lists.
    m_pPtzLine->fill();
    m_p485Line->fill();
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->lineEditAddress, &QLineEdit::textChanged, this, &CPTZConfig::onAddressChanged);
    connect(ui->lineEditAddress485, &QLineEdit::textChanged, this, &CPTZConfig::onAddress485Changed);
    connect(ui->comboBoxState, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPTZConfig::OnCbnSelchangeComboState);
    connect(ui->comboBoxStateId, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPTZConfig::OnCbnSelchangeComboStateId);
    connect(ui->checkBoxPowerboot, &QCheckBox::stateChanged, this, &CPTZConfig::onPowerbootEnabled);
}

CPTZConfig::~CPTZConfig()
{
    // Only the struct of widget pointers is freed here. The widgets are children of the page and
    // go with it through Qt's parent ownership.
    delete ui;
}

void CPTZConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBoxProtocol, ui->comboBoxProtocol485, ui->lineEditAddress, ui->lineEditAddress485,
                      ui->comboBoxBaud, ui->comboBoxBaud485, ui->comboBoxDataBits, ui->comboBoxDataBits485,
                      ui->comboBoxStopBits, ui->comboBoxStopBits485, ui->comboBoxParity, ui->comboBoxParity485,
                      ui->checkBoxPowerboot, ui->comboBoxState, ui->comboBoxStateId},
                     100, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

int CPTZConfig::lineIndex()
{
    const int channel = _commonInfo.nChannel;
    // The channel number is used directly as a zero-based row, so 0 to 63 are valid and 64 already
    // gives -1. Callers must test for -1 before they index stPTZ or st485.
    return channel >= 0 && channel < LineCapacity ? channel : -1;
}

void CPTZConfig::onAddressChanged(const QString& strText)
{
    clampAddress(ui->lineEditAddress, strText);
}

void CPTZConfig::onAddress485Changed(const QString& strText)
{
    clampAddress(ui->lineEditAddress485, strText);
}

void CPTZConfig::ChangeStateID()
{
    const int state = ui->comboBoxState->currentIndex();
    // Clearing reports index -1 to OnCbnSelchangeComboStateId, which does nothing with it, because
    // -1 is below any item count.
    ui->comboBoxStateId->clear();
    // Guards the kNumbers access below; without a valid state the number list stays empty.
    if (state < 0 || state > TourState)
        return;
    // Each item carries its number as data as well as text, because selectStoredNumber searches by
    // data. Qt selects the first item added to an empty list, so position 0 is current after the
    // loop.
    for (int i = 0; i < kNumbers[state].nCount; ++i)
        ui->comboBoxStateId->addItem(QString::number(kNumbers[state].nFirst + i), kNumbers[state].nFirst + i);
}

void CPTZConfig::selectStoredNumber(int nState)
{
    const int stored = nState == PowerOffState ? m_pRecord->nPowerOffValue
                       : nState == PresetState ? m_pRecord->nPresetNo
                                               : m_pRecord->nTourNo;
    // A stored number below the first one selects the first; one past the list leaves no selection
    // (a save then writes the position before the first number).
    const int first = kNumbers[nState].nFirst;
    // With the power-off state, a stored 25 is found at position 4, while a stored 10 is raised to
    // 21 and selects position 0.
    const int index = ui->comboBoxStateId->findData(stored < first ? first : stored);
    ui->comboBoxStateId->setCurrentIndex(index);
}

void CPTZConfig::OnCbnSelchangeComboState(int nIndex)
{
    // Index -1 means the state list has lost its selection; the number list then keeps its
    // content.
    if (nIndex < 0)
        return;
    ChangeStateID();
    // Same order as the State enum, because the array is indexed with the chosen position.
    const unsigned char flags[] = {m_pRecord->bPowerOff, m_pRecord->bPreset, m_pRecord->bTour};
    // The stored number is brought back only for a state the record marks as set. With bPreset set
    // and nPresetNo 7, choosing the preset state selects position 6; with bPreset clear the list
    // starts at its first number.
    if (nIndex <= TourState && CRecordFields::flag(flags[nIndex]))
        selectStoredNumber(nIndex);
    else
        ui->comboBoxStateId->setCurrentIndex(0);
}

void CPTZConfig::OnCbnSelchangeComboStateId(int nIndex)
{
    if (nIndex >= ui->comboBoxStateId->count())
        ui->comboBoxStateId->setCurrentIndex(ui->comboBoxStateId->count() - 1);
}

void CPTZConfig::onPowerbootEnabled(int nState)
{
    // The value is a Qt::CheckState, where 0 is unchecked, so both lists can be used only while
    // the power-on action is ticked.
    ui->comboBoxState->setEnabled(nState != 0);
    ui->comboBoxStateId->setEnabled(nState != 0);
}

void CPTZConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Answers for another type, device or channel must not touch the widgets. Past this check the
    // values come from m_pRecord; pConfig is only handed on to the base class.
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update PTZ Config";
    const int line = lineIndex();
    // A channel the tables do not hold cannot be shown or saved.
    enableInputs(nResult != 0 && line >= 0, {ui->toolButtonCancel});
    if (line >= 0) {
        loadLine(ui->comboBoxProtocol, ui->lineEditAddress, m_pPtzLine.get(), m_pRecord->stPTZ[line],
                 m_pRecord->szPTZProtocol, m_pRecord->nPTZProtocolNum);
        loadLine(ui->comboBoxProtocol485, ui->lineEditAddress485, m_p485Line.get(), m_pRecord->st485[line],
                 m_pRecord->sz485Protocol, m_pRecord->n485ProtocolNum);
    }

    const bool powerOn = CRecordFields::flag(m_pRecord->bPowerOnSupport);
    ui->checkBoxPowerboot->setVisible(powerOn);
    ui->comboBoxState->setVisible(powerOn);
    ui->comboBoxStateId->setVisible(powerOn);
    if (powerOn) {
        const bool flags[] = {CRecordFields::flag(m_pRecord->bPowerOff), CRecordFields::flag(m_pRecord->bPreset),
                              CRecordFields::flag(m_pRecord->bTour)};
        if (flags[0] || flags[1] || flags[2]) {
            // A change from unticked to ticked runs onPowerbootEnabled at once, which enables both
            // lists. The enabled state that depends on the result is therefore set after the loop.
            ui->checkBoxPowerboot->setChecked(true);
            // The last state set is the one shown: tour over preset over power-off state.
            for (int state = PowerOffState; state <= TourState; ++state) {
                if (!flags[state])
                    continue;
                // The signal is blocked because the two calls below do the slot's work themselves.
                // They are needed in any case, since setCurrentIndex emits nothing when the state
                // is already the current one.
                const QSignalBlocker block(ui->comboBoxState);
                ui->comboBoxState->setCurrentIndex(state);
                ChangeStateID();
                selectStoredNumber(state);
            }
            ui->comboBoxState->setEnabled(nResult != 0);
            ui->comboBoxStateId->setEnabled(nResult != 0);
        } else {
            ui->checkBoxPowerboot->setChecked(false);
            {
                const QSignalBlocker block(ui->comboBoxState);
                ui->comboBoxState->setCurrentIndex(PowerOffState);
            }
            // With no state set, the page offers the power-off numbers with 21 selected, ready for
            // when the operator ticks the box.
            ChangeStateID();
            ui->comboBoxStateId->setCurrentIndex(0);
            // Disabled explicitly, because setChecked(false) emits no signal when the box was
            // already unticked, and onPowerbootEnabled would then not run.
            ui->comboBoxState->setEnabled(false);
            ui->comboBoxStateId->setEnabled(false);
        }
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CPTZConfig::savePowerOn()
{
    // On devices without this action the widgets are hidden, so their content must not reach the
    // record.
    if (!CRecordFields::flag(m_pRecord->bPowerOnSupport))
        return;
    tagTavu_PTZConfigAll* r = m_pRecord;
    // Each of these helpers resets a state's number only if that state was set, so choosing one
    // state leaves the number of a state that was already off as it came.
    const auto clearPreset = [r] {
        if (CRecordFields::flag(r->bPreset)) {
            r->bPreset = 0;
            r->nPresetNo = 1;
        }
    };
    const auto clearTour = [r] {
        if (CRecordFields::flag(r->bTour)) {
            r->bTour = 0;
            r->nTourNo = 1;
        }
    };
    const auto clearPowerOff = [r] {
        if (CRecordFields::flag(r->bPowerOff)) {
            r->bPowerOff = 0;
            r->nPowerOffValue = 21;
        }
    };
    // Unticking resets all three states to their first numbers, whether or not they were set, and
    // switches the whole action off.
    if (!ui->checkBoxPowerboot->isChecked()) {
        r->bPowerOff = 0;
        r->nPowerOffValue = 21;
        r->bPreset = 0;
        r->nPresetNo = 1;
        r->bTour = 0;
        r->nTourNo = 1;
        r->bPowerOnEnable = 0;
        return;
    }
    const int state = ui->comboBoxState->currentIndex();
    const int position = ui->comboBoxStateId->currentIndex(); // -1 without a selection
    // At most one state remains set after a save. The number is the list position plus the state's
    // first value: position 4 is stored as 25 for the power-off state but as 5 for a preset.
    switch (state) {
    case PowerOffState:
        clearPreset();
        clearTour();
        r->bPowerOff = 1;
        r->nPowerOffValue = position + kNumbers[PowerOffState].nFirst;
        break;
    case PresetState:
        clearTour();
        clearPowerOff();
        r->bPreset = 1;
        r->nPresetNo = position + kNumbers[PresetState].nFirst;
        break;
    case TourState:
        clearPreset();
        clearPowerOff();
        r->bTour = 1;
        r->nTourNo = position + kNumbers[TourState].nFirst;
        break;
    default:
        return; // no state chosen: the power-on fields stay as they came
    }
    r->bPowerOnEnable = 1;
}

void CPTZConfig::onSaveConfig()
{
    const int line = lineIndex();
    // While the page is disabled or nothing has been loaded, the widgets do not show device
    // values, so they are not copied into the record; trySaveConfig is still called.
    if (isEnabled() && isConfigLoaded()) {
        if (line < 0) {
            FancyMessageBox::showMessage(tr("This channel has no PTZ settings on the device"));
            return;
        }
        saveLine(ui->comboBoxProtocol, ui->lineEditAddress, m_pPtzLine.get(), &m_pRecord->stPTZ[line]);
        saveLine(ui->comboBoxProtocol485, ui->lineEditAddress485, m_p485Line.get(), &m_pRecord->st485[line]);
        savePowerOn();
    }
    trySaveConfig();
}
