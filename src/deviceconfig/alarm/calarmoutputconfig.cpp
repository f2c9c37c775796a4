/*
 * Edits the mode of up to eight alarm outputs directly in one record buffer. The constructor
 * gathers the form's widgets into lists indexed by output from 0. An accepted answer draws the
 * record into them, and a save reads the radio groups back into the same record. m_nOutputs, set
 * by each accepted answer, bounds the loops that count, switch or save outputs. The output radios
 * and the "All" toggles update each other through their toggled signals, with signals blocked on
 * the "All" side so that the exchange ends.
 */
#include "deviceconfig/alarm/calarmoutputconfig.h"
#include "ui_calarmoutputconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QButtonGroup>
#include <QDebug>

namespace {

// The bool exists for the side effect of its initialiser, which registers the page during static
// initialisation. The lambda creates a page only when it is called.
const bool cAlarmOutputConfigRegistered = CConfigPageRegistry::add({ConfigFunction_AlarmOutput},
                                                 [](QWidget* parent) { return new CAlarmOutputConfig(parent); });

} // namespace

CAlarmOutputConfig::CAlarmOutputConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CAlarmOutputConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmOutputConfig"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
    m_pRecord = initRecord<tagTavu_AlarmOutConfig>(Tavu_Cfg_AlarmOutput);

    m_all[0] = ui->radioButton0_1;
    m_all[1] = ui->radioButton0_2;
    m_all[2] = ui->radioButton0_3;
    // Widget names count from 1 and the lists from 0: radioButton3_2 is output 3 in mode 1 and
    // lands in m_modes[1][2]. Number 0 in a name marks the "All" toggles.
    for (int i = 1; i <= MaxOutputs; ++i) {
        auto* group = new QButtonGroup(this);
        for (int mode = 0; mode < ModeCount; ++mode) {
            // The lookup is by name at run time, so the form must keep these names; a missing
            // radio would come back as null and be used below.
            auto* radio = findChild<QRadioButton*>(QStringLiteral("radioButton%1_%2").arg(i).arg(mode + 1));
            m_modes[mode] << radio;
            // The button id is the mode, so checkedId() gives the value to store when the page is
            // saved.
            group->addButton(radio, mode);
        }
        connect(m_modes[0].last(), &QRadioButton::toggled, this, &CAlarmOutputConfig::onAutoBtnToggled);
        connect(m_modes[1].last(), &QRadioButton::toggled, this, &CAlarmOutputConfig::onManualBtnToggled);
        connect(m_modes[2].last(), &QRadioButton::toggled, this, &CAlarmOutputConfig::onCloseBtnToggled);
        m_groups << group;
        m_status << findChild<QCheckBox*>(QStringLiteral("checkBox%1").arg(i));
        // The first header has no number in its name; the others are label_2 to label_8.
        m_headers << findChild<QLabel*>(i == 1 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(i));
    }
    for (QCheckBox* box : qAsConst(m_status))
        box->setEnabled(false);
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->radioButton0_1, &QRadioButton::toggled, this, &CAlarmOutputConfig::onAutoAllToggled);
    connect(ui->radioButton0_2, &QRadioButton::toggled, this, &CAlarmOutputConfig::onManualAllToggled);
    connect(ui->radioButton0_3, &QRadioButton::toggled, this, &CAlarmOutputConfig::onCloseAllToggled);
}

CAlarmOutputConfig::~CAlarmOutputConfig()
{
    delete ui;
}

void CAlarmOutputConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
    // This follows enableInputs so that the status boxes stay display only, even when the inputs
    // are switched on.
    for (QCheckBox* box : qAsConst(m_status))
        box->setEnabled(false);
}

void CAlarmOutputConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update AlarmOutputConfig";
    const int n = m_pRecord->nOutputNum;
    // A count the page cannot show leaves nothing to edit: every input but Cancel stays off. After
    // a failed read the buffer is drawn as it stands, with every input off.
    m_nOutputs = n >= 1 && n <= MaxOutputs ? n : 0;
    onEnableAllControl(nResult != 0 && m_nOutputs > 0);
    if (m_nOutputs > 0) {
        // The "All" row depends on the count in _commonInfo, not on the record's own count n,
        // which decides the output columns below.
        const bool all = _commonInfo.nAlarmOutNum > 1;
        for (QWidget* w : std::initializer_list<QWidget*>{ui->labelAll, m_all[0], m_all[1], m_all[2]})
            w->setVisible(all);
        for (int i = 0; i < MaxOutputs; ++i) {
            const bool shown = i < n;
            m_headers[i]->setVisible(shown);
            m_status[i]->setVisible(shown);
            for (int mode = 0; mode < ModeCount; ++mode)
                m_modes[mode][i]->setVisible(shown);
            if (!shown)
                continue;
            const int stored = m_pRecord->stOutput[i].nMode;
            if (stored >= 0 && stored < ModeCount) {
                m_modes[stored][i]->setChecked(true);
            } else {
                // An unknown mode selects nothing (not the previous record's choice); it is saved
                // as Auto.
                m_groups[i]->setExclusive(false);
                // An exclusive group does not let its checked button be unchecked, which is why
                // exclusivity is lifted around this loop.
                for (int mode = 0; mode < ModeCount; ++mode)
                    m_modes[mode][i]->setChecked(false);
                m_groups[i]->setExclusive(true);
            }
            m_status[i]->setChecked(m_pRecord->stOutput[i].nStatus != 0);
        }
        // A radio signals only when its state changes, so the toggles need a recount here. If
        // outputs 1 to 7 stay on Auto and a new record drops output 8, which was on Manual, no
        // radio changes, yet Auto now covers 7 of 7.
        updateAllToggles();
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CAlarmOutputConfig::updateAllToggles()
{
    for (int mode = 0; mode < ModeCount; ++mode)
        updateAllToggle(mode);
}

void CAlarmOutputConfig::updateAllToggle(int nMode)
{
    int count = 0;
    for (int i = 0; i < m_nOutputs; ++i)
        count += m_modes[nMode][i]->isChecked() ? 1 : 0;
    // Without the blocker, ticking the toggle here would run allToggled again. The test for more
    // than 0 outputs below keeps an empty page from counting as complete, since 0 equals 0.
    QSignalBlocker block(m_all[nMode]);
    m_all[nMode]->setChecked(m_nOutputs > 0 && count == m_nOutputs);
}

// The argument is ignored because the mode is recounted from the radios. Moving an output from
// Auto to Manual toggles two radios, so both modes get their recount.
void CAlarmOutputConfig::onAutoBtnToggled(bool)
{
    updateAllToggle(0);
}

void CAlarmOutputConfig::onManualBtnToggled(bool)
{
    updateAllToggle(1);
}

void CAlarmOutputConfig::onCloseBtnToggled(bool)
{
    updateAllToggle(2);
}

void CAlarmOutputConfig::allToggled(int nMode, bool bChecked)
{
    if (!bChecked)
        return; // an output keeps a mode until another is chosen
    for (int i = 0; i < m_nOutputs; ++i)
        m_modes[nMode][i]->setChecked(true);
    // If each output already had this mode, the loop raised no signal, so the toggles are
    // refreshed once more here.
    updateAllToggles();
}

void CAlarmOutputConfig::onAutoAllToggled(bool bChecked)
{
    allToggled(0, bChecked);
}

void CAlarmOutputConfig::onManualAllToggled(bool bChecked)
{
    allToggled(1, bChecked);
}

void CAlarmOutputConfig::onCloseAllToggled(bool bChecked)
{
    allToggled(2, bChecked);
}

void CAlarmOutputConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    if (m_nOutputs <= 0)
        return;
    for (int i = 0; i < m_nOutputs; ++i) {
        // checkedId() is -1 when no radio is checked, and the next line turns that into mode 0.
        const int mode = m_groups[i]->checkedId();
        m_pRecord->stOutput[i].nMode = mode >= 0 ? mode : 0;
        // The status is something the device reports, so it is sent as 0. Entries from m_nOutputs
        // upward keep what the buffer held.
        m_pRecord->stOutput[i].nStatus = 0;
    }
    trySaveConfig();
}
