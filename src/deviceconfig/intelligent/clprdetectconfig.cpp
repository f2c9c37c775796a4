#include "deviceconfig/intelligent/clprdetectconfig.h"

#include "core/cseams.h"
#include "core/kestologging.h"
#include "deviceconfig/plate/clprconfig.h"
#include "ui_calarmlinkagepanel.h"
#include "ui_clprdetectconfig.h"

#include "deviceconfig/intelligent/cintelligentalarmconfig.h"

#include <QDebug>
#include <QToolButton>

#include <cstring>

namespace {

const bool cLPRDetectConfigTab = CConfigTabContainer::registerTab("CIntelligentAlarmConfig", 2,
                                                  QT_TRANSLATE_NOOP("CIntelligentAlarmConfig", "Plate Detect"),
                                                  Tavu_Ability_PlateAlarmTab,
                                                  [](QWidget* parent) { return new CLPRDetectConfig(parent); });

} // namespace

CLPRDetectConfig::CLPRDetectConfig(QWidget* parent) : CIntelligentAlarmPage(parent), ui(new Ui::CLPRDetectConfig)
{
    Q_UNUSED(cLPRDetectConfigTab)
    setObjectName(QStringLiteral("DeviceConfigWidget_CLPRDetectConfig"));
    ui->setupUi(this);
    // The form's own sizes, not scaled with the GUI.
    ui->gridLayout->setContentsMargins(40, 40, 20, 20);
    ui->gridLayout->setSpacing(15);
    ui->toolButtonLprSetting->setMinimumSize(80, 25);
    ui->toolButtonLprSetting->setObjectName(QStringLiteral("CommonToolButton"));
    m_pRecord = initRecord<tagTavu_PlateDetectAlarmCfg>(Tavu_Cfg_PlateDetect);
    // The record has no sensitivity field: the levels are shown, neither loaded nor saved.
    for (const char* level : {QT_TR_NOOP("Lowest"), QT_TR_NOOP("Lower"), QT_TR_NOOP("Middle"), QT_TR_NOOP("Higher"),
                              QT_TR_NOOP("Very High"), QT_TR_NOOP("Highest")})
        ui->comboBoxSensitivity->addItem(tr(level));
    ui->linkage->useChannelCombos();
    limitLinkage();
    // The record row reads as the alarm-out row: channel, "Enable", "Delay", the delay, "Seconds".
    ui->linkage->putRecordDelayInRecordRow();
    // The tab container's Apply, OK and Cancel act for the page: its own stay hidden.
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CConfigPageBase::onOK);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CConfigPageBase::onApply);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CConfigPageBase::returnToMainPanel);
    for (QWidget* b : {ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel})
        b->hide();
    setupIntelligentPage(ui->checkBoxEnable, ui->linkage);
    // One plate settings dialog for the page's life: its choices stay as left between openings.
    m_pPlateDialog = new CLPRConfig(this);
    m_pPlateDialog->hide();
    connect(ui->toolButtonLprSetting, &QToolButton::clicked, this, &CLPRDetectConfig::onBtnLprInfoSetting);
}

CLPRDetectConfig::~CLPRDetectConfig()
{
    delete ui;
}

void CLPRDetectConfig::limitLinkage()
{
    // The form's minimum sizes, not scaled with the GUI, in place of the panel's fixed ones.
    Ui::CAlarmLinkagePanel* l = ui->linkage->form();
    ui->linkage->clearSizes();
    l->gridLayout->setSpacing(15);
    l->toolButtonPeriodSetting->setMinimumSize(80, 25);
    l->comboBoxPTZActivitionChannel->setMinimumWidth(130);
    l->comboBoxPTZActionOpr->setMinimumWidth(80);
    const QList<QWidget*> switches{l->labelShowMessage, l->comboBoxShowMessage, l->labelSendEmail,
                                   l->comboBoxSendEmail,  l->labelWriteLog,       l->comboBoxWriteLog,
                                   l->labelBuzzer,        l->comboBoxBuzzer,      l->labelFTP,
                                   l->comboBoxFTP,        l->labelPMS,            l->comboBoxPhoneReport};
    for (QWidget* w : switches)
        w->setMinimumWidth(80);
    l->horizontalLayout->setSpacing(6);
    l->horizontalLayout_2->setSpacing(6);
}

void CLPRDetectConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update VDMotionDetect";
    beginLoad(nResult);
    tagTavu_PlateDetectAlarmCfg* r = m_pRecord;
    CAlarmLinkagePanel::Policy policy = offerPolicy(r);
    policy.bInterval = true;
    policy.bBuzzer = true;
    policy.bKeepHiddenAlarmOut = true;
    policy.bStoreAsRead = true;
    ui->linkage->load(&r->stLinkage, policy);
    loadEnable(r->bEnable);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CLPRDetectConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    // Each value goes into the record as it is read; a refused delay ends the save there.
    if (!ui->linkage->save())
        return;
    trySaveConfig();
}

void CLPRDetectConfig::onBtnLprInfoSetting()
{
    emit catchPicture();
}

void CLPRDetectConfig::onUpdateCapturePic(const QString& strPath)
{
    if (!isVisible() || !isConfigLoaded())
        return;
    openPlateSettings(strPath);
}

void CLPRDetectConfig::openPlateSettings(const QString& strPath)
{
    static_assert(sizeof(m_pRecord->byPlateDetect) == sizeof(tagTavu_PlateDetectCfg), "plate settings block");
    if (m_pPlateDialog->isVisible())
        return;
    tagTavu_PlateDetectCfg settings;
    std::memcpy(&settings, m_pRecord->byPlateDetect, sizeof settings);
    m_pPlateDialog->initPlateInfo(&settings, strPath);
    // The dialog's result is not looked at: what its OK stored goes back into the record at once
    // (so that a second opening before a save starts from it); Cancel stores nothing.
    CSeams::get().runDialog(m_pPlateDialog);
    m_pPlateDialog->getPlateInfo(&settings);
    std::memcpy(m_pRecord->byPlateDetect, &settings, sizeof settings);
}
