/*
 * Shows and edits a channel's video loss alarm on a tab that registers itself with the tab
 * container at static initialisation. The constructor obtains the record and hands its channel
 * box, switch and linkage panel to the base class. An answer from the device fills the widgets out
 * of m_pRecord, and a save writes them back to that same record before sending it.
 */
#include "deviceconfig/alarm/cvdvideoloss.h"
#include "ui_cvdvideoloss.h"

#include "deviceconfig/alarm/cvideodetectconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

namespace {

const bool cVDVideoLossTab = CConfigTabContainer::registerTab("CVideoDetectConfig", 3,
                                                  QT_TRANSLATE_NOOP("CVideoDetectConfig", "Video Loss"),
                                                  Tavu_Ability_VideoLoss,
                                                  [](QWidget* parent) { return new CVDVideoLoss(parent); });

} // namespace

CVDVideoLoss::CVDVideoLoss(QWidget* parent) : CAlarmPageBase(parent), ui(new Ui::CVDVideoLoss)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVDVideoLoss"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBoxCho}, 130, 22);
    ui->linkage->alignLabelColumn({ui->label_2});
    using P = CAlarmLinkagePanel;
    ui->linkage->setSwitchRows({{P::SwitchWriteLog, P::SwitchShowMessage, P::SwitchSendEmail},
                                {P::SwitchBuzzer, P::SwitchFtp, P::SwitchPhoneReport}});
    CFixedSize::height({ui->checkBoxEnable}, 22);
    m_pRecord = initRecord<tagTavu_VideoLossConfig>(Tavu_Cfg_VideoLoss);
    setupAlarmPage(ui->comboBoxCho, ui->checkBoxEnable, ui->linkage);
}

CVDVideoLoss::~CVDVideoLoss()
{
    delete ui;
}

// The widgets are filled from m_pRecord; pConfig is just passed on to the base class. An answer
// that acceptsAnswer turns down leaves the page untouched.
void CVDVideoLoss::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update VDVideoLoss";
    // The policy comes first because beginLoad needs its channel count and the linkage panel needs
    // the whole of it.
    CAlarmLinkagePanel::Policy policy = headerPolicy(m_pRecord);
    beginLoad(nResult, policy.nChannels);
    policy.bStoreAsRead = true;
    ui->linkage->load(&m_pRecord->stLinkage, policy);
    loadEnable(m_pRecord->bEnable);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CVDVideoLoss::onSaveConfig()
{
    if (!beginSave())
        return;
    // The switch is written before the linkage, so it is already in the record if the linkage
    // refuses to save.
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    if (!ui->linkage->save())
        return; // a refused delay: what was written before it stays in the record, nothing is sent
    trySaveConfig();
}
