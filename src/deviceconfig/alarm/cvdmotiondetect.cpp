#include "deviceconfig/alarm/cvdmotiondetect.h"
#include "ui_cvdmotiondetect.h"

#include "deviceconfig/alarm/careaselect.h"
#include "deviceconfig/alarm/chyareaselect.h"
#include "deviceconfig/alarm/cvideodetectconfig.h"
#include "deviceconfig/intelligent/cpeainhumanped.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QToolButton>

#include <algorithm>

namespace {

const bool cVDMotionDetectTab = CConfigTabContainer::registerTab("CVideoDetectConfig", 1,
                                                  QT_TRANSLATE_NOOP("CVideoDetectConfig", "Motion Detect"),
                                                  Tavu_Ability_MotionDetect,
                                                  [](QWidget* parent) { return new CVDMotionDetect(parent); });

const int kHumanEntries = 64;
const int kSoundPlayTypes = 100;

} // namespace

CVDMotionDetect::CVDMotionDetect(QWidget* parent) : CAlarmPageBase(parent), ui(new Ui::CVDMotionDetect)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVDMotionDetect"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBoxCho, ui->comboBoxSensitivity}, 130, 22);
    ui->linkage->alignLabelColumn({ui->label_3, ui->labelSoundPlayType});
    CFixedSize::size({ui->label}, 90, 22);
    CFixedSize::height({ui->checkBoxEnable, ui->checkBoxHumanoidDetect, ui->comboBoxSoundPlayType}, 22);
    CFixedSize::size({ui->toolButtonRegionSetting}, 75, 25);
    CFixedSize::size({ui->btnSetSound}, 75, 22);
    m_pRecord = initRecord<tagTavu_MotionDetectConfig>(Tavu_Cfg_MotionDetect);
    fillSensitivity(ui->comboBoxSensitivity);
    m_pHumanArea = new CHYAreaSelect(this);
    m_pArea = new CAreaSelect(this);
    m_pHumanRule = new CPeaInHumanPed(this);
    m_pHumanArea->hide();
    m_pArea->hide();
    m_pHumanRule->hide();
    ui->toolButtonRegionSetting->setEnabled(false);
    ui->toolButtonRegionSetting->setObjectName(QStringLiteral("CommonToolButton"));
    setupAlarmPage(ui->comboBoxCho, ui->checkBoxEnable, ui->linkage);
    // The device's sounds are not edited here: the button is never shown and does nothing.
    ui->btnSetSound->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnSetSound->hide();

    connect(ui->linkage->alarmSoundBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVDMotionDetect::onAlarmSoundSelected);
    connect(ui->checkBoxHumanoidDetect, &QCheckBox::stateChanged, this,
            &CVDMotionDetect::onUpdateHumanoidDetectCheckState);
    connect(ui->toolButtonRegionSetting, &QToolButton::clicked, this, &CVDMotionDetect::onBtnRegionSetting);
}

CVDMotionDetect::~CVDMotionDetect()
{
    delete ui;
}

// The region button opens a grid only when the dialogs hold this record's region.
bool CVDMotionDetect::regionEditable() const
{
    return m_bRegionLoaded;
}

bool CVDMotionDetect::humanRule() const
{
    return CRecordFields::flag(m_pRecord->bHumanRuleSupport);
}

// With human detection ticked on a device that edits a rule instead of a region, the button opens
// the rule editor, and the rule can be edited whatever the alarm's own switch says.
void CVDMotionDetect::showRuleButton()
{
    ui->labelRegion->setText(tr("Rule"));
    ui->toolButtonRegionSetting->setEnabled(m_bRuleLoaded);
}

void CVDMotionDetect::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const QByteArray record(configBuffer(), configLength());
    if (!m_shown.isEmpty() && m_shown == record && (nResult == 0 || m_bShownRead)) {
        // The record on screen again (read anew, or a failed read that left the buffer as drawn):
        // nothing to draw. The page is enabled again all the same, or it would wait for good. A
        // good read of what a failed read drew is drawn, so that its inputs open again.
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
        return;
    }
    // A failed read draws the buffer as it stands; the enable box and the dialogs end disabled.
    beginLoad(nResult, headerPolicy(m_pRecord).nChannels);
    m_shown = record;
    m_bShownRead = nResult != 0;
    qCDebug(lcConfig) << "update VDMotionDetect";
    m_nEntry = std::min(std::max(_commonInfo.nChannel, 0), kHumanEntries - 1);
    tagTavu_MotionDetectConfig* r = m_pRecord;

    const int level = r->nLevel;
    ui->comboBoxSensitivity->setCurrentIndex(level >= 1 && level <= 6 ? level - 1 : -1);

    CAlarmLinkagePanel::Policy policy = headerPolicy(r);
    policy.bInterval = true;
    policy.bAlarmSound = true;
    policy.bStoreAsRead = true;
    policy.bAlarmSoundShown = abilityFlag(Tavu_Ability_AlarmSound);
    if (_commonInfo.nDevType == Tavu_DevType_IPC) {
        policy.bShowMessage = abilityFlag(Tavu_Ability_AlarmLights);
        policy.strShowMessage = tr("Alarm Lights");
    } else {
        policy.bShowMessage = true;
    }
    ui->linkage->load(&r->stLinkage, policy);

    // Play types: at most the table's 100 entries, names read within their field.
    QComboBox* play = ui->comboBoxSoundPlayType;
    {
        QSignalBlocker block(play);
        play->clear();
        const bool supported = CRecordFields::flag(r->bSoundPlayTypeSupport);
        ui->labelSoundPlayType->setVisible(supported);
        play->setVisible(supported);
        if (!supported)
            ui->btnSetSound->hide();
        if (supported) {
            const int count = CRecordFields::clampCount(r->nSoundPlayTypeNum, kSoundPlayTypes);
            int current = 0;
            for (int k = 0; k < count; ++k) {
                play->addItem(CRecordFields::text(r->stSoundPlayType[k].szName), r->stSoundPlayType[k].nId);
                if (r->stSoundPlayType[k].nId == r->stLinkage.nSoundPlayType)
                    current = k;
            }
            play->setCurrentIndex(count > 0 ? current : -1);
        }
    }

    const bool human = CRecordFields::flag(r->bHumanDetectSupport) || CRecordFields::flag(r->bHumanDetectSupportEx);

    // The region dialogs take this record's region only when its size is valid; otherwise the
    // region is not edited and goes back as it came.
    const bool sized = CRecordFields::flag(r->bRegionSizeValid);
    const short rows = short(std::max(0, std::min(r->nRegionRows, 32)));
    const short cols = short(std::max(0, std::min(r->nRegionCols, 32)));
    m_bRegionLoaded = sized && r->nRegionRows == rows && r->nRegionCols == cols
                      && m_pArea->setAreaSelectInfo(rows, cols, r->dwRegion)
                      && m_pHumanArea->setAreaSelectInfo(rows, cols, r->dwRegion);
    m_pHumanRule->setGainDataValue(&r->stHumanDetect[m_nEntry], &r->stHumanAbility[m_nEntry]);
    m_bRuleLoaded = human && humanRule();

    loadEnable(r->bEnable);
    // The play type follows the record's alarm sound, and a ticked human rule its button, even with
    // the alarm off.
    const bool sound = CRecordFields::flag(r->stLinkage.bAlarmSound);
    ui->comboBoxSoundPlayType->setEnabled(sound);
    ui->labelSoundPlayType->setEnabled(sound);
    ui->btnSetSound->setEnabled(sound);
    // The human box is set after the alarm switch, and a change of its state acts on the region
    // button as the operator's own tick would.
    ui->labelRegion->setText(tr("Region"));
    ui->checkBoxHumanoidDetect->setVisible(human);
    ui->checkBoxHumanoidDetect->setChecked(human && CRecordFields::flag(r->stHumanDetect[m_nEntry].bEnable));
    if (ui->checkBoxHumanoidDetect->isChecked() && humanRule())
        showRuleButton();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CVDMotionDetect::onEnableCheckStatusChanged(int nState)
{
    const bool on = nState == Qt::Checked;
    enableInputs(on, {m_pChannelBox, m_pEnable, m_pArea, m_pHumanArea, m_pHumanRule});
    ui->toolButtonRegionSetting->setEnabled(on && regionEditable());
    if (ui->checkBoxHumanoidDetect->isChecked() && humanRule())
        ui->toolButtonRegionSetting->setEnabled(nState != Qt::Unchecked && m_bRuleLoaded);
    const bool sound = on && ui->linkage->alarmSoundBox()->currentIndex() > 0;
    ui->comboBoxSoundPlayType->setEnabled(sound);
    ui->labelSoundPlayType->setEnabled(sound);
    ui->btnSetSound->setEnabled(sound);
}

void CVDMotionDetect::onUpdateHumanoidDetectCheckState(int nState)
{
    if (nState == Qt::Unchecked) {
        ui->labelRegion->setText(tr("Region"));
        ui->toolButtonRegionSetting->setEnabled(regionEditable());
    } else if (humanRule()) {
        showRuleButton();
    }
}

void CVDMotionDetect::onAlarmSoundSelected(int nIndex)
{
    const bool on = nIndex != 0;
    ui->comboBoxSoundPlayType->setEnabled(on);
    ui->labelSoundPlayType->setEnabled(on);
    ui->btnSetSound->setEnabled(on);
}

void CVDMotionDetect::onBtnRegionSetting()
{
    emit catchPicture();
}

void CVDMotionDetect::onUpdateCapturePic(const QString& strPath)
{
    if (!isVisible() || m_pArea->isVisible() || m_pHumanArea->isVisible() || m_pHumanRule->isVisible())
        return;
    if (ui->checkBoxHumanoidDetect->isChecked() && humanRule()) {
        if (!m_bRuleLoaded)
            return;
        m_pHumanRule->onUpdateCapturePic(strPath);
        m_pHumanRule->exec(); // the dialog keeps its rule however it was closed; the save collects it
        return;
    }
    if (!m_bRegionLoaded)
        return;
    CAreaSelect* dialog = ui->checkBoxHumanoidDetect->isChecked() ? m_pHumanArea : m_pArea;
    dialog->setBackImg(strPath);
    dialog->exec();
}

void CVDMotionDetect::hideEvent(QHideEvent* event)
{
    m_shown.clear(); // the first record after the next show is drawn whatever it holds
    CAlarmPageBase::hideEvent(event);
}

void CVDMotionDetect::onSaveConfig()
{
    if (!beginSave())
        return;
    tagTavu_MotionDetectConfig* r = m_pRecord;
    r->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    r->nLevel = ui->comboBoxSensitivity->currentIndex() + 1; // no selection: level 0
    if (CRecordFields::flag(r->bSoundPlayTypeSupport)) {
        int play = 0; // an empty list saves 0
        CRecordFields::comboValue(ui->comboBoxSoundPlayType, &play);
        r->stLinkage.nSoundPlayType = play;
    }
    if (!ui->linkage->save())
        return; // a refused delay: what was written before it stays in the record, nothing is sent

    const bool human = ui->checkBoxHumanoidDetect->isChecked();
    // The rule dialog's entry, then the channel's switch over it, whether or not the device offers
    // human detection (the dialog holds the entry of this record when it was not edited).
    r->stHumanDetect[m_nEntry] = m_pHumanRule->workingCopy();
    // A device without human detection has the box hidden and unticked: its channel gets 0.
    r->stHumanDetect[m_nEntry].bEnable = CRecordFields::flagByte(human);
    if (m_bRegionLoaded) {
        CAreaSelect* from = human ? static_cast<CAreaSelect*>(m_pHumanArea) : m_pArea;
        CAreaSelect* other = human ? m_pArea : static_cast<CAreaSelect*>(m_pHumanArea);
        from->getAreaSelectInfo(r->dwRegion);
        other->setAreaSelectInfo(short(r->nRegionRows), short(r->nRegionCols), r->dwRegion);
    }
    trySaveConfig();
}
