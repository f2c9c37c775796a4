#include "deviceconfig/intelligent/cdvrhumandetect.h"
#include "ui_cdvrhumandetect.h"
#include "ui_calarmlinkagepanel.h"

#include "deviceconfig/frame/cchannelselector.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

#include <algorithm>

namespace {

const bool cDVRHumanDetectRegistered = CConfigPageRegistry::add({ConfigFunction_HumanDetect},
                                                 [](QWidget* parent) { return new CDVRHumanDetect(parent); });

} // namespace

CDVRHumanDetect::CDVRHumanDetect(QWidget* parent) : CAlarmPageBase(parent), ui(new Ui::CDVRHumanDetect)
{
    Q_UNUSED(cDVRHumanDetectRegistered)
    setObjectName(QStringLiteral("DeviceConfigWidget_CDVRHumanDetect"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBoxCho, ui->comboBoxSensitivity}, 130, 22);
    CFixedSize::size({ui->labelSensitive, ui->linkage->form()->labelPTZLink}, 90, 22);
    CFixedSize::size({ui->linkage->form()->lineEditAlarmOutDelay}, 80, 22);
    // "AlarmLights" stands beside the week plan's "Setting" and the wandering time between the
    // week plan and the interval: both go into the panel's grid, into its columns and Tab order.
    ui->linkage->addToRow(CAlarmLinkagePanel::RowPeriod, ui->checkBoxAlarmLights);
    ui->linkage->insertRowAfter(CAlarmLinkagePanel::RowPeriod, {ui->label_3, ui->spinBoxWanderingTime, ui->label_7});
    // One label column over the page's rows and the panel's, so that the switch rows' first boxes
    // stand under the controls above and every text shows whole.
    ui->linkage->alignLabelColumn({ui->label, ui->labelSensitive, ui->label_3});
    CFixedSize::height({ui->checkBoxEnable, ui->checkBoxAlarmLights}, 22);
    CFixedSize::size({ui->btnApply, ui->btnOK, ui->btnCancel}, 75, 25);
    m_pRecord = initRecord<tagTavu_DVRHumanDetectAll>(Tavu_Cfg_SmartAlert);
    fillSensitivity(ui->comboBoxSensitivity);
    ui->spinBoxWanderingTime->setRange(WanderingMin, WanderingMax);
    ui->spinBoxWanderingTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    wireButtons(ui->btnApply, ui->btnOK, ui->btnCancel);
    setupAlarmPage(ui->comboBoxCho, ui->checkBoxEnable, ui->linkage);
}

CDVRHumanDetect::~CDVRHumanDetect()
{
    delete ui;
}

unsigned char& CDVRHumanDetect::alarmLights(tagTavu_AlarmLinkage& l)
{
    return reinterpret_cast<unsigned char*>(&l)[AlarmLightsByte];
}

void CDVRHumanDetect::onEnableCheckStatusChanged(int nState)
{
    enableInputs(nState == Qt::Checked, {m_pChannelBox, m_pEnable, ui->btnApply, ui->btnOK, ui->btnCancel});
}

void CDVRHumanDetect::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update VDMotionDetect";
    tagTavu_DVRHumanDetectAll* r = m_pRecord;
    // The channel list follows the record's header, not the device's channel count.
    const int channels = CRecordFields::clampCount(CRecordFields::clampCount(r->nChannelCount1, Entries)
                                                       + CRecordFields::clampCount(r->nChannelCount2, Entries),
                                                   Entries);
    beginLoad(nResult, channels, ui->btnCancel);
    // "ALL" (-1) shows and edits channel 1's entry; a save sends the record with that entry edited.
    m_nEntry = std::max(0, std::min(_commonInfo.nChannel, int(Entries) - 1));
    tagTavu_DVRHumanDetect& e = r->stChannel[m_nEntry];

    const bool sensitivity = abilityFlag(Tavu_Ability_HumanSensitivity);
    ui->labelSensitive->setVisible(sensitivity);
    ui->comboBoxSensitivity->setVisible(sensitivity);
    ui->comboBoxSensitivity->setCurrentIndex(e.nSensitivity >= 1 && e.nSensitivity <= 6 ? e.nSensitivity - 1 : -1);
    ui->spinBoxWanderingTime->setValue(std::max(int(WanderingMin), std::min(e.nWanderingTime, int(WanderingMax))));
    ui->checkBoxAlarmLights->setChecked(CRecordFields::flag(alarmLights(e.stLinkage)));

    CAlarmLinkagePanel::Policy policy;
    policy.nChannels = channels;
    policy.nAlarmOuts = r->nAlarmOutCount;
    policy.bRecord = CRecordFields::flag(r->bShowRecord);
    policy.bSnapshot = CRecordFields::flag(r->bShowSnapshot);
    policy.bPtz = CRecordFields::flag(r->bShowPtz);
    policy.bFtp = CRecordFields::flag(r->bShowFtp);
    policy.bWriteLog = CRecordFields::flag(r->bShowWriteLog);
    policy.bPhoneReport = CRecordFields::flag(r->bShowPhoneReport);
    policy.bBuzzer = !abilityFlag(Tavu_Ability_NoBuzzer);
    policy.bInterval = true;
    policy.bAlarmSound = true;
    policy.bStoreAsRead = true;
    policy.bAlarmSoundShown = abilityFlag(Tavu_Ability_AlarmSound);
    if (_commonInfo.nDevType == Tavu_DevType_IPC) {
        policy.bShowMessage = abilityFlag(Tavu_Ability_AlarmLights);
        policy.strShowMessage = tr("Alarm Lights");
    }
    ui->linkage->load(&e.stLinkage, policy);
    loadEnable(e.bEnable);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CDVRHumanDetect::onSaveConfig()
{
    if (!beginSave())
        return;
    tagTavu_DVRHumanDetectAll* r = m_pRecord;
    tagTavu_DVRHumanDetect& e = r->stChannel[m_nEntry];
    e.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    e.nSensitivity = ui->comboBoxSensitivity->currentIndex() + 1; // no selection: 0
    e.nWanderingTime = ui->spinBoxWanderingTime->value();
    alarmLights(e.stLinkage) = CRecordFields::flagByte(ui->checkBoxAlarmLights->isChecked());
    // Each value goes into the record as it is read; a refused delay ends the save there.
    if (!ui->linkage->save())
        return;
    trySaveConfig();
}
