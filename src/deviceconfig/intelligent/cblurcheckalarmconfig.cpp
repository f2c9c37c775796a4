#include "deviceconfig/intelligent/cblurcheckalarmconfig.h"
#include "ui_cblurcheckalarmconfig.h"

#include "deviceconfig/intelligent/cintelligentalarmconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QToolButton>
#include <QIntValidator>

namespace {

const bool cBlurCheckAlarmConfigTab = CConfigTabContainer::registerTab("CIntelligentAlarmConfig", 1,
                                                  QT_TRANSLATE_NOOP("CIntelligentAlarmConfig", "Blur Detect"),
                                                  Tavu_Ability_BlurAlarm,
                                                  [](QWidget* parent) { return new CBlurCheckAlarmConfig(parent); });

const int kLevelMin = 1;
const int kLevelMax = 6;

} // namespace

CBlurCheckAlarmConfig::CBlurCheckAlarmConfig(QWidget* parent)
    : CIntelligentAlarmPage(parent), ui(new Ui::CBlurCheckAlarmConfig)
{
    Q_UNUSED(cBlurCheckAlarmConfigTab)
    setObjectName(QStringLiteral("DeviceConfigWidget_CBlurCheckAlarmConfig"));
    ui->setupUi(this);
    limitUi();
    // The page edits the frame's channel: its own channel row is never used.
    ui->labelChannel->hide();
    ui->comboBoxChannel->hide();
    m_pRecord = initRecord<tagTavu_BlurCheckAlarmCfg>(Tavu_Cfg_BlurDetect);
    ui->lineEditLevel->setValidator(new QIntValidator(kLevelMin, kLevelMax, ui->lineEditLevel));
    ui->linkage->useChannelCombos();
    // The record row reads as the alarm-out row: channel, "Enable", "Delay", the delay, "Seconds".
    ui->linkage->putRecordDelayInRecordRow();
    using P = CAlarmLinkagePanel;
    ui->linkage->setSwitchRows({{P::SwitchWriteLog, P::SwitchShowMessage, P::SwitchSendEmail},
                                {P::SwitchBuzzer, P::SwitchFtp, P::SwitchPhoneReport}});
    // One label column over the page's rows and the panel's, as wide as its widest text, the switch
    // texts included: "Show Message" shows whole and each switch row starts under the controls above.
    ui->linkage->alignLabelColumn({ui->labelCheckFrequency, ui->labelLevel});
    // The tab container's Apply, OK and Cancel act for the page: its own stay hidden.
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CConfigPageBase::onOK);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CConfigPageBase::onApply);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CConfigPageBase::returnToMainPanel);
    setupIntelligentPage(ui->checkBoxEnable, ui->linkage,
                         {ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, {ui->toolButtonCancel});
    for (QWidget* b : {ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel})
        b->hide();
}

CBlurCheckAlarmConfig::~CBlurCheckAlarmConfig()
{
    delete ui;
}

void CBlurCheckAlarmConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->lineEditLevel, ui->lineEditCheckFrequency}, 130, 22);
    CFixedSize::height({ui->checkBoxEnable}, 22);
}

void CBlurCheckAlarmConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    beginLoad(nResult);
    qCDebug(lcConfig) << "update BlurCheck";
    tagTavu_BlurCheckAlarmCfg* r = m_pRecord;
    ui->lineEditCheckFrequency->setText(QString::number(r->nCheckFrequency));
    // A level outside 1 to 6 is shown as it is and goes back unchanged unless edited.
    ui->lineEditLevel->setText(QString::number(r->nLevel));
    CAlarmLinkagePanel::Policy policy = offerPolicy(r);
    policy.bStoreAsRead = true;
    ui->linkage->load(&r->stLinkage, policy);
    loadEnable(r->bEnable);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CBlurCheckAlarmConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    tagTavu_BlurCheckAlarmCfg* r = m_pRecord;
    r->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    // Both stored as typed: a level the device sent outside 1 to 6 goes back unchanged unless
    // edited, an emptied level is 0.
    r->nCheckFrequency = ui->lineEditCheckFrequency->text().trimmed().toInt();
    r->nLevel = ui->lineEditLevel->text().trimmed().toInt();
    if (!ui->linkage->save())
        return;
    trySaveConfig();
}
