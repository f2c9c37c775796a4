/*
 * Connects the face detection record of a recorder channel with its page. The constructor binds
 * m_pRecord to the configuration type and gives the shared base class the switch, the linkage
 * panel and the buttons to spare. An accepted answer is shown from the record, the panel first and
 * the switch after it; a save goes the other way and ends in trySaveConfig. The panel works on the
 * record's own linkage part, so the record has to outlive each load and save.
 */
#include "deviceconfig/intelligent/cfacemotiondetectconfig.h"
#include "ui_cfacemotiondetectconfig.h"
#include "ui_calarmlinkagepanel.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

namespace {

// Initialising this constant does the registering as the program loads; the page itself is built
// only when the factory is called.
const bool cFaceMotionDetectConfigRegistered = CConfigPageRegistry::add({ConfigFunction_FaceDetect},
                                                 [](QWidget* parent) { return new CFaceMotionDetectConfig(parent); });

} // namespace

CFaceMotionDetectConfig::CFaceMotionDetectConfig(QWidget* parent)
    : CIntelligentAlarmPage(parent), ui(new Ui::CFaceMotionDetectConfig)
{
    Q_UNUSED(cFaceMotionDetectConfigRegistered)
    // One style-sheet rule styles this page and the camera's face detection page.
    setObjectName(QStringLiteral("DeviceConfigWidget_CFaceDetectConfig"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::height({ui->checkBoxEnable}, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
    // "Buzzer", "FTP" and "Phone Report" stand above the other switches.
    using P = CAlarmLinkagePanel;
    ui->linkage->setSwitchRows({{P::SwitchBuzzer, P::SwitchFtp, P::SwitchPhoneReport},
                                {P::SwitchShowMessage, P::SwitchSendEmail, P::SwitchWriteLog}});
    // "Period" is 90 x 22; the panel's other labels and the switch labels make one column, 90 or as
    // wide as its widest text, so that "Show Message" shows whole and each switch row starts under
    // the controls above.
    ui->linkage->alignLabelColumn({});
    m_pRecord = initRecord<tagTavu_FaceMotionDetectCfg>(Tavu_Cfg_FaceDetect);
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    // The first list is left alone when the switch goes on or off, so the operator can still apply
    // or cancel after turning the alarm off. The second is left alone by beginLoad, which keeps
    // Cancel usable after a failed load.
    setupIntelligentPage(ui->checkBoxEnable, ui->linkage,
                         {ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, {ui->toolButtonCancel});
}

CFaceMotionDetectConfig::~CFaceMotionDetectConfig()
{
    delete ui;
}

void CFaceMotionDetectConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    beginLoad(nResult);
    qCDebug(lcConfig) << "update FaceMotionDetect";
    tagTavu_FaceMotionDetectCfg* r = m_pRecord;
    CAlarmLinkagePanel::Policy policy;
    policy.nChannels = channelCount(r->nChannelCount1, r->nChannelCount2);
    policy.nAlarmOuts = 0;
    policy.bLinkRows = false;
    policy.bPtz = CRecordFields::flag(r->bShowPtz);
    policy.bWriteLog = CRecordFields::flag(r->bShowWriteLog);
    policy.bPhoneReport = CRecordFields::flag(r->bShowPhoneReport);
    policy.bFtp = false;
    policy.bBuzzer = true;
    // The "Show Message" switch is offered for every device type except a camera.
    policy.bShowMessage = _commonInfo.nDevType != Tavu_DevType_IPC;
    ui->linkage->load(&r->stLinkage, policy);
    // Follows the panel's load, because it sets the enabled state of the page's widgets from the
    // switch just read.
    loadEnable(r->bEnable);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CFaceMotionDetectConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // Checked before the first value is written: a refused entry ends the save with the switch and
    // the linkage in the record still as they were.
    if (!ui->linkage->validate())
        return;
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    ui->linkage->save();
    trySaveConfig();
}
