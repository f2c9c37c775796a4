#include "deviceconfig/intelligent/cfacedetectconfig.h"
#include "ui_cfacedetectconfig.h"

#include "deviceconfig/intelligent/cfacedetectselectareaconfig.h"
#include "deviceconfig/intelligent/cintelligentalarmconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

namespace {

const bool cFaceDetectConfigTab = CConfigTabContainer::registerTab("CIntelligentAlarmConfig", 3,
                                                  QT_TRANSLATE_NOOP("CIntelligentAlarmConfig", "Face Detect"),
                                                  Tavu_Ability_FaceAlarm,
                                                  [](QWidget* parent) { return new CFaceDetectConfig(parent); });

} // namespace

CFaceDetectConfig::CFaceDetectConfig(QWidget* parent) : CIntelligentAlarmPage(parent), ui(new Ui::CFaceDetectConfig)
{
    Q_UNUSED(cFaceDetectConfigTab)
    setObjectName(QStringLiteral("DeviceConfigWidget_CFaceDetectConfig"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::width({ui->labelDetectArea}, 110);
    CFixedSize::size({ui->toolButtonDetectAreaSetting}, 75, 25);
    CFixedSize::height({ui->checkBoxEnable}, 22);
    ui->toolButtonDetectAreaSetting->setObjectName(QStringLiteral("CommonToolButton"));
    m_pRecord = initRecord<tagTavu_FaceDetectAlarmCfg>(Tavu_Cfg_FaceAlarm);
    // The record has no sensitivity field: the levels are shown, neither loaded nor saved.
    for (const char* level : {QT_TR_NOOP("Lowest"), QT_TR_NOOP("Lower"), QT_TR_NOOP("Middle"), QT_TR_NOOP("Higher"),
                              QT_TR_NOOP("Very High"), QT_TR_NOOP("Highest")})
        ui->comboBoxSensitivity->addItem(tr(level));
    m_pArea = new CFaceDetectSelectAreaConfig(this);
    m_pArea->hide();
    ui->linkage->useChannelCombos();
    // The record row reads as the alarm-out row: channel, "Enable", "Delay", the delay, "Seconds".
    ui->linkage->putRecordDelayInRecordRow();
    // "Buzzer", "FTP" and "Phone Report" stand above the other switches.
    using P = CAlarmLinkagePanel;
    ui->linkage->setSwitchRows({{P::SwitchBuzzer, P::SwitchFtp, P::SwitchPhoneReport},
                                {P::SwitchShowMessage, P::SwitchSendEmail, P::SwitchWriteLog}});
    // One label column over the page's rows and the panel's, as wide as its widest text, the switch
    // texts included: "Show Message" shows whole and each switch row starts under the controls above.
    ui->linkage->alignLabelColumn({ui->label});
    setupIntelligentPage(ui->checkBoxEnable, ui->linkage);
    connect(ui->toolButtonDetectAreaSetting, &QToolButton::clicked, this, &CFaceDetectConfig::onBtnLprInfoSetting);
}

CFaceDetectConfig::~CFaceDetectConfig()
{
    delete ui;
}

void CFaceDetectConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    beginLoad(nResult);
    qCDebug(lcConfig) << "update FaceDetect";
    tagTavu_FaceDetectAlarmCfg* r = m_pRecord;
    CAlarmLinkagePanel::Policy policy = offerPolicy(r);
    policy.bInterval = true;
    policy.bBuzzer = true;
    policy.bKeepHiddenAlarmOut = true;
    policy.bStoreAsRead = true;
    ui->linkage->load(&r->stLinkage, policy);
    // The dialog takes the device's rectangle; a rectangle drawn and not saved is dropped.
    m_pArea->initFaceInfo(&r->stFaceRect, QString());
    loadEnable(r->bEnable);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CFaceDetectConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    tagTavu_FaceDetectAlarmCfg* r = m_pRecord;
    r->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    if (!ui->linkage->save())
        return;
    m_pArea->getFaceInfo(&r->stFaceRect);
    trySaveConfig();
}

void CFaceDetectConfig::onBtnLprInfoSetting()
{
    emit catchPicture();
}

void CFaceDetectConfig::onUpdateCapturePic(const QString& strPath)
{
    if (!isVisible() || m_pArea->isVisible())
        return;
    // Opening again before a save starts from the record's rectangle.
    m_pArea->initFaceInfo(&m_pRecord->stFaceRect, strPath);
    m_pArea->exec();
}
