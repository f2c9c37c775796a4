#include "deviceconfig/alarm/calarminputconfig.h"
#include "ui_calarminputconfig.h"

#include "deviceconfig/alarm/calarmperiod.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>

namespace {

const bool cAlarmInputConfigRegistered = CConfigPageRegistry::add({ConfigFunction_AlarmInput},
                                                 [](QWidget* parent) { return new CAlarmInputConfig(parent); });

} // namespace

CAlarmInputConfig::CAlarmInputConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CAlarmInputConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmInputConfig"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBoxAlarmType, ui->comboBoxType}, 130, 22);
    ui->linkage->alignLabelColumn({ui->labelAlarmType});
    // "Phone Report" opens a third row.
    using P = CAlarmLinkagePanel;
    ui->linkage->setSwitchRows({{P::SwitchWriteLog, P::SwitchShowMessage, P::SwitchSendEmail},
                                {P::SwitchBuzzer, P::SwitchFtp},
                                {P::SwitchPhoneReport}});
    CFixedSize::size({ui->labelType}, 90, 22);
    CFixedSize::height({ui->checkBoxEnable}, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
    CFixedSize::size({ui->labelMobileMsg, ui->comboBoxMobileMsg, ui->labelMultiMedia, ui->comboBoxMultiMedia}, 90, 22);
    m_pRecord = initRecord<tagTavu_AlarmInConfig>(Tavu_Cfg_AlarmInput);
    ui->comboBoxType->addItem(tr("Normal Close"));
    ui->comboBoxType->addItem(tr("Normal Open"));
    // The mobile message and multimedia switches are read but never shown or written.
    for (QComboBox* box : {ui->comboBoxMobileMsg, ui->comboBoxMultiMedia}) {
        box->addItem(tr("OFF"));
        box->addItem(tr("ON"));
    }
    ui->linkage->openScheduleWithoutBlocking();
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->comboBoxAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmInputConfig::onAlarmTypeSelected);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CAlarmInputConfig::onEnableCheckStatusChanged);
}

CAlarmInputConfig::~CAlarmInputConfig()
{
    delete ui;
}

void CAlarmInputConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

tagTavu_AlarmInEntry* CAlarmInputConfig::entryFor(int nIndex) const
{
    if (nIndex == 0 && m_bLocal)
        return &m_pRecord->stLocalAlarmIn;
    if (m_bIpc && nIndex == (m_bLocal ? 1 : 0))
        return &m_pRecord->stIpcAlarmIn[m_nEntryIndex];
    return nullptr;
}

void CAlarmInputConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    // A failed read draws the buffer as it stands (nothing to offer while it holds zeros); Apply
    // and OK then stay disabled until a read succeeds.
    m_bReadOk = nResult != 0;
    onEnableAllControl(m_bReadOk);
    qCDebug(lcConfig) << "update AlarmInputConfig";
    const tagTavu_AlarmInConfig* r = m_pRecord;
    const int ch = _commonInfo.nChannel;
    const int analog = r->nAnalogChannelNum;
    m_nEntryIndex = ch >= analog ? ch - analog : -1;
    m_bLocal = r->nLocalAlarmInNum != 0 && ch < r->nLocalAlarmInNum;
    // A camera entry beyond the record's 64 is not offered.
    m_bIpc = r->nDigitalChannelNum != 0 && ch >= analog && m_nEntryIndex >= 0 && m_nEntryIndex < IpcEntries;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelMobileMsg, ui->comboBoxMobileMsg, ui->labelMultiMedia,
                                                      ui->comboBoxMultiMedia})
        w->hide();
    ui->labelAlarmType->setVisible(CRecordFields::flag(r->bAlarmTypeSupport));
    ui->comboBoxAlarmType->setVisible(CRecordFields::flag(r->bAlarmTypeSupport));
    {
        QSignalBlocker block(ui->comboBoxAlarmType);
        ui->comboBoxAlarmType->clear();
        if (m_bLocal)
            ui->comboBoxAlarmType->addItem(tr("Local Alarm"));
        if (m_bIpc)
            ui->comboBoxAlarmType->addItem(tr("IPC Alarm"));
        ui->comboBoxAlarmType->setCurrentIndex(ui->comboBoxAlarmType->count() > 0 ? 0 : -1);
    }
    loadEntry(entryFor(0));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CAlarmInputConfig::onAlarmTypeSelected(int nIndex)
{
    if (nIndex >= 0)
        loadEntry(entryFor(nIndex));
}

void CAlarmInputConfig::loadEntry(tagTavu_AlarmInEntry* pEntry)
{
    m_pEntry = pEntry;
    if (!pEntry) {
        // No alarm input on this channel: nothing to edit, nothing to save.
        ui->linkage->unload();
        ui->linkage->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{ui->checkBoxEnable, ui->comboBoxType, ui->labelType,
                                                          ui->toolButtonApply, ui->toolButtonOK})
            w->setEnabled(false);
        return;
    }
    const tagTavu_AlarmInConfig* r = m_pRecord;
    ui->comboBoxType->setCurrentIndex(pEntry->nContactType == 0 || pEntry->nContactType == 1 ? pEntry->nContactType
                                                                                             : -1);
    CAlarmLinkagePanel::Policy policy;
    policy.nChannels = CRecordFields::clampCount(r->nDigitalChannelNum, CAlarmLinkagePanel::MaxChannel)
                       + CRecordFields::clampCount(r->nAnalogChannelNum, CAlarmLinkagePanel::MaxChannel);
    policy.nAlarmOuts = r->nAlarmOutNum;
    policy.bRecord = CRecordFields::flag(r->bRecordSupport);
    policy.bSnapshot = CRecordFields::flag(r->bSnapshotSupport);
    policy.bPtz = CRecordFields::flag(r->bPtzSupport);
    policy.bFtp = CRecordFields::flag(r->bFtpSupport);
    policy.bWriteLog = CRecordFields::flag(r->bWriteLogSupport);
    policy.bPhoneReport = CRecordFields::flag(r->bPhoneReportSupport);
    policy.bBuzzer = CRecordFields::flag(r->bBuzzerSupport);
    policy.bShowMessage = _commonInfo.nDevType != Tavu_DevType_IPC;
    policy.bInterval = true;
    policy.bStoreAsRead = true;
    // The local input takes its interval before the record delay is checked, a camera's after it.
    policy.intervalAt = pEntry == &r->stLocalAlarmIn ? CAlarmLinkagePanel::SaveStep::AfterRecordChannels
                                                     : CAlarmLinkagePanel::SaveStep::AfterRecordDelay;
    ui->linkage->load(&pEntry->stLinkage, policy);
    ui->comboBoxMobileMsg->setCurrentIndex(CRecordFields::flag(pEntry->stLinkage.bMobileMsg) ? 1 : 0);
    ui->comboBoxMultiMedia->setCurrentIndex(CRecordFields::flag(pEntry->stLinkage.bMultiMedia) ? 1 : 0);
    const bool on = CRecordFields::flag(pEntry->bEnable);
    {
        QSignalBlocker block(ui->checkBoxEnable);
        ui->checkBoxEnable->setChecked(on);
    }
    ui->toolButtonApply->setEnabled(m_bReadOk);
    ui->toolButtonOK->setEnabled(m_bReadOk);
    onEnableCheckStatusChanged(on ? Qt::Checked : Qt::Unchecked);
}

void CAlarmInputConfig::onEnableCheckStatusChanged(int nState)
{
    const bool on = nState == Qt::Checked;
    ui->linkage->setEnabled(on);
    // The week plan is a window of the panel's: an open plan stays usable when the input is switched
    // off, only its day names grey like the page's labels, so that it can still be confirmed or
    // closed. (It cannot be opened then: "Setting" is off.)
    CAlarmPeriod* plan = ui->linkage->scheduleDialog();
    if (plan->isVisible())
        plan->setEnabled(true);
    for (QLabel* label : plan->findChildren<QLabel*>())
        label->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelType, ui->comboBoxType, ui->labelMobileMsg,
                                                      ui->comboBoxMobileMsg, ui->labelMultiMedia,
                                                      ui->comboBoxMultiMedia})
        w->setEnabled(on);
    // A camera's input can be switched only where the recorder allows it.
    const bool ipc = m_pEntry && m_pEntry != &m_pRecord->stLocalAlarmIn;
    ui->checkBoxEnable->setEnabled(!ipc || CRecordFields::flag(m_pRecord->bIpcEnableSupport));
    ui->labelAlarmType->setEnabled(true);
    ui->comboBoxAlarmType->setEnabled(true);
}

void CAlarmInputConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    if (!m_pEntry) {
        FancyMessageBox::showMessage(tr("This channel has no alarm input"));
        return;
    }
    m_pEntry->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    // The contact type goes in once the alarm outputs' delay is accepted: a refused delay leaves
    // it, like everything after the refusal, as it was.
    tagTavu_AlarmInEntry* pEntry = m_pEntry;
    const int nContactType = ui->comboBoxType->currentIndex(); // no selection: -1
    const bool saved = ui->linkage->save([pEntry, nContactType](CAlarmLinkagePanel::SaveStep step) {
        if (step == CAlarmLinkagePanel::SaveStep::AfterAlarmOut)
            pEntry->nContactType = nContactType;
    });
    if (!saved)
        return; // a refused delay: what was written before it stays in the record, nothing is sent
    trySaveConfig();
}
