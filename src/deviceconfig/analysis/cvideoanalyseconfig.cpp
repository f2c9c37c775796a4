/*
 * Edits the video analysis settings of one channel in a single record buffer, m_pConfig.
 * onUpdateConfig fills the page, the linkage panel and the stored kind's dialog from it, and the
 * kind list decides which rule dialog the setting button opens. A dialog works on its own copy; on
 * its signal a slot here copies the accepted parts into the buffer. onSaveConfig adds the page's
 * switches and the linkage and only then sends the record. Snapshots arrive by the
 * updateRuleCapturePic signal and are passed to a dialog by kind number.
 */
#include "deviceconfig/analysis/cvideoanalyseconfig.h"
#include "ui_cvideoanalyseconfig.h"
#include "ui_calarmlinkagepanel.h"

#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/alarm/calarmpagebase.h"
#include "deviceconfig/analysis/cregulationdiagnosis.h"
#include "deviceconfig/analysis/cregulationdomecamera.h"
#include "deviceconfig/analysis/cregulationgoods.h"
#include "deviceconfig/analysis/cregulationpainting.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"

#include <cstring>

namespace {

// The initialiser registers a factory for this page under ConfigFunction_VideoAnalysis while
// static objects are being constructed.
const bool cVideoAnalyseConfigRegistered = CConfigPageRegistry::add({ConfigFunction_VideoAnalysis},
                                                 [](QWidget* parent) { return new CVideoAnalyseConfig(parent); });

struct KindItem {
    int nKind;
    const char* text;
};
// The texts are only marked for translation here; fillKinds translates them with tr each time it
// fills the list. The order of the table is the order of the choices.
const KindItem kKinds[] = {{CVideoAnalyseConfig::KindPerimeter, QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Surrounding the alert")},
                           {CVideoAnalyseConfig::KindObjects, QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Items care")},
                           {CVideoAnalyseConfig::KindDiagnosis, QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Video diagnostic")},
                           {CVideoAnalyseConfig::KindDome, QT_TRANSLATE_NOOP("CVideoAnalyseConfig", "Dome Camera")}};

// Bounds for indexing the record by channel: the support tables are read for channels 0 to 127,
// the dome cover table for 0 to 63.
enum { SupportChannels = 128, CoverChannels = 64 };

} // namespace

CVideoAnalyseConfig::CVideoAnalyseConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CVideoAnalyseConfig)
{
    setObjectName(QStringLiteral("DeviceCOnfigWidget_CVideoAnalyseConfig"));
    ui->setupUi(this);
    limitUi();
    // The buffer is set before the connections below, because the slots they lead to read and
    // write it.
    m_pConfig = initRecord<tagTavu_VideoAnalyseCfg>(Tavu_Cfg_VideoAnalyse);

    // Each dialog is created once and reused; its contents are loaded again before every opening.
    m_pRegulationPainting = new CRegulationPainting(this);
    m_pRegulationGoods = new CRegulationGoods(this);
    m_pRegulationdiagnosis = new CRegulationdiagnosis(this);
    m_pRegulationDomeCamera = new CRegulationDomeCamera(this);

    // The linkage panel's two unit labels under this page's own names.
    ui->linkage->form()->labelSecondAlarmOut->setObjectName(QStringLiteral("labelSecondsAlarmOut"));
    ui->linkage->form()->labelSecondRecord->setObjectName(QStringLiteral("labelSecondsRecord"));
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    ui->toolButtonRegulationSetting->setObjectName(QStringLiteral("CommonToolButton"));

    // The page listens to its own signal: a snapshot announced through updateRuleCapturePic
    // reaches onRuleCapturepicType, which emits one of the three signals wired below, and these in
    // turn set off the signal of the matching dialog.
    connect(this, &CVideoAnalyseConfig::updateRuleCapturePic, this, &CVideoAnalyseConfig::onRuleCapturepicType);
    connect(this, &CVideoAnalyseConfig::updateRulePEACapturepic, m_pRegulationPainting,
            &CRegulationPainting::updateCapturePic);
    connect(this, &CVideoAnalyseConfig::updateRuleOSACapturepic, m_pRegulationGoods, &CRegulationGoods::updateCapturePic);
    connect(this, &CVideoAnalyseConfig::updateRuleBCTCapturepic, m_pRegulationDomeCamera,
            &CRegulationDomeCamera::updateCapturePic);
    connect(m_pRegulationDomeCamera, &CRegulationDomeCamera::ptzControllOrder, this,
            &CVideoAnalyseConfig::ptzControllOrder);
    connect(ui->toolButtonRegulationSetting, &QToolButton::clicked, this, &CVideoAnalyseConfig::onFunctionChoice);
    // currentIndexChanged is overloaded in Qt 5, so the int form has to be named.
    connect(ui->comboBoxArithmetic, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVideoAnalyseConfig::onArithmethisChoice);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CVideoAnalyseConfig::onEnableCheckStatusChanged);
    connect(m_pRegulationPainting, &CRegulationPainting::getStrRulePea, this, &CVideoAnalyseConfig::onGetStrRulePea);
    connect(m_pRegulationGoods, &CRegulationGoods::getStrPuleOSC, this, &CVideoAnalyseConfig::onGetStrRuleOSC);
    connect(m_pRegulationdiagnosis, &CRegulationdiagnosis::getStrRuleAVD, this, &CVideoAnalyseConfig::onGetStrRulwAVD);
    connect(m_pRegulationDomeCamera, &CRegulationDomeCamera::getStrRuleBCT, this, &CVideoAnalyseConfig::onGetStrRulwBCT);
}

CVideoAnalyseConfig::~CVideoAnalyseConfig()
{
    delete ui;
}

void CVideoAnalyseConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::height({ui->checkBoxEnable, ui->checkBoxEnableShowTraces, ui->checkBoxEnableRegulation}, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel, ui->toolButtonRegulationSetting},
                     75, 25);
    // At least 130 wide, wider when the skin's font needs it for the longest kind's name (a cut name
    // leaves the chosen kind unreadable).
    CFixedSize::height({ui->comboBoxArithmetic}, 22);
    ui->comboBoxArithmetic->setMinimumWidth(scaled(130));
    ui->comboBoxArithmetic->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->comboBoxArithmetic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    CFixedSize::size({ui->label}, 90, 22);
    // The linkage rows take this page's sizes, not the panel's.
    Ui::CAlarmLinkagePanel* l = ui->linkage->form();
    // The panel's sizes are cleared before this page sets its own; in the other order the new ones
    // would be at risk.
    ui->linkage->clearSizes();
    CFixedSize::size({l->toolButtonPeriodSetting}, 75, 25);
    CFixedSize::size({l->lineEditInterval, l->lineEditRecordDelay, l->comboBoxPTZActivitionChannel}, 130, 22);
    CFixedSize::size({l->comboBoxPTZActionOpr, l->lineEditPTZActivitionParam, l->lineEditAlarmOutDelay}, 80, 22);
    CFixedSize::size({l->labelPTZLink, l->labelShowMessage, l->comboBoxShowMessage, l->labelSendEmail,
                      l->comboBoxSendEmail, l->labelWriteLog, l->comboBoxWriteLog, l->labelBuzzer, l->comboBoxBuzzer,
                      l->labelFTP, l->comboBoxFTP, l->labelPMS, l->comboBoxPhoneReport},
                     90, 22);
    CFixedSize::height({l->alarmOutFrame, l->recordFrame, l->snapFrame, l->tourFrame}, 25);
    // "Regulation" with its "Setting", "Show traces" and "DisplayRegulation" stand in the "Period"
    // row, after its "Setting": they go into the panel's grid, into its columns and Tab order.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->label_3, ui->toolButtonRegulationSetting,
                                                      ui->checkBoxEnableShowTraces, ui->checkBoxEnableRegulation})
        ui->linkage->addToRow(CAlarmLinkagePanel::RowPeriod, w);
    // The page's labels and the panel's make one column, 90 or as wide as its widest text, the
    // switch texts included: "Show Message" shows whole and each switch row starts under the
    // controls above.
    ui->linkage->alignLabelColumn({ui->label});
}

// The kind is read from the item's data, not from its position: the list holds only the kinds on
// offer, so on a channel without the perimeter kind, index 0 is already a different one. With
// nothing chosen the result is -1.
int CVideoAnalyseConfig::selectedKind() const
{
    const int index = ui->comboBoxArithmetic->currentIndex();
    return index >= 0 ? ui->comboBoxArithmetic->itemData(index).toInt() : -1;
}

// The first three kinds depend on the record's per-channel support tables, the dome on a device
// ability and a channel below 64. m_nChannel and the record therefore have to be up to date before
// this is asked.
bool CVideoAnalyseConfig::offered(int nKind) const
{
    const int ch = m_nChannel;
    switch (nKind) {
    case KindPerimeter: return ch >= 0 && ch < SupportChannels && m_pConfig->byPeaSupport[ch] != 0;
    case KindObjects: return ch >= 0 && ch < SupportChannels && m_pConfig->byOscSupport[ch] != 0;
    case KindDiagnosis: return ch >= 0 && ch < SupportChannels && m_pConfig->byAvdSupport[ch] != 0;
    case KindDome: return ch >= 0 && ch < CoverChannels && CAlarmPageBase::abilityFlag(Tavu_Ability_DomeTracking);
    default: return false;
    }
}

// Points into the record itself, so writing through it changes what is saved. Channels without a
// cover entry give null, which each caller here tests for.
Tavu_BALLCAMERA_COVER_S* CVideoAnalyseConfig::cover() const
{
    return m_nChannel >= 0 && m_nChannel < CoverChannels ? &m_pConfig->stCover[m_nChannel] : nullptr;
}

void CVideoAnalyseConfig::fillKinds()
{
    QComboBox* box = ui->comboBoxArithmetic;
    // Clearing and refilling change the current index, so onArithmethisChoice may run several
    // times during this function. onUpdateConfig sets the visibility of the switches afterwards
    // for that reason.
    box->clear();
    for (const KindItem& k : kKinds)
        if (offered(k.nKind))
            box->addItem(tr(k.text), k.nKind);
    // A stored kind the channel does not offer shows no choice and is sent back as it came.
    box->setCurrentIndex(box->findData(m_pConfig->nRuleType));
}

void CVideoAnalyseConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    // The channel is stored before fillKinds and cover, which both index the record with it.
    m_nChannel = nChannel;
    onEnableAllControl(nResult != 0);
    tagTavu_VideoAnalyseCfg* r = m_pConfig;
    fillKinds();
    ui->checkBoxEnable->setChecked(CRecordFields::flag(r->bEnable));

    CAlarmLinkagePanel::Policy policy;
    // The two channel counts are limited one by one and then added, so the limit applies to each
    // count and not to their sum.
    policy.nChannels = CRecordFields::clampCount(r->nChannelCount1, CAlarmLinkagePanel::MaxChannel)
                       + CRecordFields::clampCount(r->nChannelCount2, CAlarmLinkagePanel::MaxChannel);
    policy.nAlarmOuts = r->nAlarmOutCount;
    policy.bRecord = true;
    policy.bSnapshot = CRecordFields::flag(r->bShowSnapshot);
    policy.bPtz = CRecordFields::flag(r->bShowPtz);
    policy.bWriteLog = CRecordFields::flag(r->bShowWriteLog);
    policy.bPhoneReport = CRecordFields::flag(r->bShowPhoneReport);
    policy.bFtp = true;
    policy.bSendEmail = true;
    policy.bBuzzer = !CAlarmPageBase::abilityFlag(Tavu_Ability_NoBuzzer);
    policy.bShowMessage = _commonInfo.nDevType != Tavu_DevType_IPC;
    policy.bInterval = true;
    policy.strAlarmOutDelayLow = tr("The time of intelligentAnalyse delay must be more than the 10!");
    policy.strAlarmOutDelayHigh = tr("The time of intelligentAnalyse delay must be less than the 3000!");
    policy.bStoreAsRead = true;
    ui->linkage->load(&r->stLinkage, policy);

    // The stored kind is used here and not the chosen one, because the list shows no choice when
    // the channel does not offer the stored kind.
    const int kind = r->nRuleType;
    // These two lines follow fillKinds on purpose: its index changes have already shown or hidden
    // the same boxes.
    ui->checkBoxEnableShowTraces->setVisible(kind != KindDiagnosis);
    ui->checkBoxEnableRegulation->setVisible(kind != KindDiagnosis);
    // For these kinds the trace switch is hidden and the linkage controls are disabled.
    if (kind == 3 || kind == KindDome)
        ControlButtonDisplayEnable(false);

    // The dialog of the stored kind is loaded along with the record.
    switch (kind) {
    case KindPerimeter:
        ui->checkBoxEnableShowTraces->setChecked(r->stPeaRule.nShowTrace != 0);
        ui->checkBoxEnableRegulation->setChecked(r->stPeaRule.nShowRule != 0);
        m_pRegulationPainting->setGainDataValue(&r->stPeaRule);
        break;
    case KindObjects:
        ui->checkBoxEnableShowTraces->setChecked(r->stOscRule.nShowTrace != 0);
        ui->checkBoxEnableRegulation->setChecked(r->stOscRule.nShowRule != 0);
        m_pRegulationGoods->setGainGoodsDataValue(&r->stOscRule, 0);
        break;
    case KindDiagnosis:
        m_pRegulationdiagnosis->setGainDataValue(&r->stAvdRule,
                                                 CAlarmPageBase::abilityFlag(Tavu_Ability_IntelligentAlarm));
        break;
    case KindDome:
        ui->checkBoxEnableShowTraces->setChecked(r->stBctRule.nShowTrace != 0);
        // Without a cover entry the dome dialog is not loaded, and onFunctionChoice does not open
        // it either.
        if (cover())
            m_pRegulationDomeCamera->setGainDomeCameraDataValue(&r->stBctRule, lDeviceID, cover());
        break;
    default:
        break;
    }
    // After a failed read too: the controls the rule governs follow the buffer's flag, while the
    // enable box, Apply and OK stay disabled.
    onEnableCheckStatusChanged(CRecordFields::flag(r->bEnable) ? Qt::Checked : Qt::Unchecked);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CVideoAnalyseConfig::onEnableAllControl(bool bOn)
{
    enableInputs(bOn, {ui->toolButtonCancel});
}

void CVideoAnalyseConfig::onEnableCheckStatusChanged(int nState)
{
    const bool on = nState == Qt::Checked;
    // Walks the page's direct children only; layouts and other non-widgets fall out at the cast.
    // The enable box and the three page buttons are skipped, otherwise switching the rule off
    // would also block switching it on again and saving that state.
    for (QObject* child : children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        if (!w || w == overlay() || w == ui->checkBoxEnable || w == ui->toolButtonApply
            || w == ui->toolButtonOK || w == ui->toolButtonCancel)
            continue;
        w->setEnabled(on);
    }
    // limitUi moved this button into the linkage panel's grid, so it is set by name and does not
    // depend on being a direct child of the page.
    ui->toolButtonRegulationSetting->setEnabled(on);
    if (m_pConfig->nRuleType == 3 || m_pConfig->nRuleType == KindDome)
        ControlButtonDisplayEnable(false);
}

// Despite the single flag, two things happen: the trace switch is shown or hidden, while the
// linkage controls stay visible and are only enabled or disabled. The regulation switch is not
// touched, so callers set it themselves.
void CVideoAnalyseConfig::ControlButtonDisplayEnable(bool bOn)
{
    ui->checkBoxEnableShowTraces->setVisible(bOn);
    Ui::CAlarmLinkagePanel* p = ui->linkage->form();
    // The list type is spelled out because the entries are pointers to different widget classes,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{
             p->toolButtonPeriodSetting, p->alarmOutFrame, p->recordFrame, p->snapFrame, p->tourFrame,
             p->lineEditInterval, p->lineEditAlarmOutDelay, p->lineEditRecordDelay, p->comboBoxShowMessage,
             p->comboBoxSendEmail, p->comboBoxWriteLog, p->comboBoxBuzzer, p->comboBoxFTP, p->comboBoxPhoneReport,
             p->labelAlarmOut, p->labelDelayAlarmOut, p->labelDelayRecord, p->labelSecondAlarmOut,
             p->comboBoxPTZActionOpr, p->comboBoxPTZActivitionChannel, p->labelPTZLink, p->labelTour, p->labelSnapshot,
             p->labelRecord, p->labelShowMessage, p->labelSendEmail, p->labelWriteLog, p->labelBuzzer, p->labelFTP,
             p->labelPMS})
        w->setEnabled(bOn);
}

// Adjusts only the controls. The chosen kind enters the record in onSaveConfig, so until then the
// record and the list may name different kinds.
void CVideoAnalyseConfig::onArithmethisChoice(int nIndex)
{
    Q_UNUSED(nIndex)
    switch (selectedKind()) {
    case KindDiagnosis:
        ui->checkBoxEnableShowTraces->hide();
        ui->checkBoxEnableRegulation->hide();
        ControlButtonDisplayEnable(true);
        // Hidden a second time because ControlButtonDisplayEnable(true) has just shown it again.
        ui->checkBoxEnableShowTraces->hide();
        break;
    case KindDome:
        ui->checkBoxEnableRegulation->show();
        ControlButtonDisplayEnable(false);
        break;
    // Covers the perimeter and object kinds and also an empty choice, for which selectedKind
    // returns -1.
    default:
        ui->checkBoxEnableShowTraces->show();
        ui->checkBoxEnableRegulation->show();
        ControlButtonDisplayEnable(true);
        break;
    }
}

// Opens the dialog of the kind chosen in the list, whether or not it has been saved. Loading from
// the record each time drops edits of a cancelled session and keeps accepted ones, since the
// onGetStr slots have copied those into the record.
void CVideoAnalyseConfig::onFunctionChoice()
{
    tagTavu_VideoAnalyseCfg* r = m_pConfig;
    switch (selectedKind()) {
    case KindPerimeter:
        // The snapshot is requested before the dialog opens; an answer that comes later can still
        // be delivered while exec runs its event loop. The number 1 is the one
        // onRuleCapturepicType expects for this dialog.
        emit catchRulePicture(1);
        m_pRegulationPainting->setGainDataValue(&r->stPeaRule);
        m_pRegulationPainting->exec();
        break;
    case KindObjects:
        emit catchRulePicture(2);
        m_pRegulationGoods->setGainGoodsDataValue(&r->stOscRule, r->nOscAbility);
        m_pRegulationGoods->exec();
        break;
    case KindDiagnosis:
        // No snapshot is requested for this kind, and onRuleCapturepicType has no route for one.
        m_pRegulationdiagnosis->setGainDataValue(&r->stAvdRule, false);
        m_pRegulationdiagnosis->exec();
        break;
    case KindDome:
        // The dome dialog's order turns the dome to its preset and brings the snapshot.
        if (!cover())
            break;
        m_pRegulationDomeCamera->setGainDomeCameraDataValue(&r->stBctRule, m_nChannel, cover());
        m_pRegulationDomeCamera->exec();
        break;
    default:
        break;
    }
}

void CVideoAnalyseConfig::onRuleCapturepicType(QString strPath, int nKind)
{
    // 1 and 2 are the numbers sent out with catchRulePicture above; 4 leads to the dome dialog. A
    // snapshot with another number is dropped.
    switch (nKind) {
    case 1: emit updateRulePEACapturepic(strPath); break;
    case 2: emit updateRuleOSACapturepic(strPath); break;
    case 4: emit updateRuleBCTCapturepic(strPath); break;
    default: break;
    }
}

// Takes over the two flags and the block in use, so editing a line leaves the stored area as it
// was, and the reverse. nShowTrace and nShowRule belong to the page's switches and are left alone.
// Nothing is sent until the page is saved.
void CVideoAnalyseConfig::onGetStrRulePea()
{
    const tagTavu_PEA_RULE_S& w = m_pRegulationPainting->workingRule();
    tagTavu_PEA_RULE_S& r = m_pConfig->stPeaRule;
    r.bAreaEnable = w.bAreaEnable;
    r.bLineEnable = w.bLineEnable;
    // The line flag is tested first, the same precedence the canvas uses when it loads a rule.
    if (w.bLineEnable != 0)
        r.stLine = w.stLine;
    else
        r.stArea = w.stArea;
}

void CVideoAnalyseConfig::onGetStrRuleOSC()
{
    const tagTavu_OSC_RULE_S& w = m_pRegulationGoods->workingRule();
    tagTavu_OSC_RULE_S& r = m_pConfig->stOscRule;
    r.bGoodsStrandedEnable = w.bGoodsStrandedEnable;
    r.bMoveStolenEnable = w.bMoveStolenEnable;
    r.bIllegalParkEnable = w.bIllegalParkEnable;
    // One block is copied, in a fixed precedence: stranded goods, then moved or stolen, then
    // illegal parking. The last is also the fallback when none of the three flags is set.
    if (w.bGoodsStrandedEnable != 0)
        r.stGoodsStranded = w.stGoodsStranded;
    else if (w.bMoveStolenEnable != 0)
        r.stMoveStolen = w.stMoveStolen;
    else
        r.stIllegalPark = w.stIllegalPark;
}

// Only the sensitivity and the scene change flag are taken from the dialog; the rest of the stored
// diagnosis rule stays as it was.
void CVideoAnalyseConfig::onGetStrRulwAVD()
{
    const tagTavu_AVD_RULE_S& w = m_pRegulationdiagnosis->workingRule();
    m_pConfig->stAvdRule.nSensitivity = w.nSensitivity;
    m_pConfig->stAvdRule.bSceneChange = w.bSceneChange;
}

void CVideoAnalyseConfig::onGetStrRulwBCT()
{
    // On a channel without a cover entry only the rule below is taken over.
    if (Tavu_BALLCAMERA_COVER_S* c = cover())
        *c = m_pRegulationDomeCamera->coverInfo();
    // Bytes 4 to 323: everything but the page's own trace switch and the last two cruise lines.
    const tagTavu_BCT_RULE_S& w = m_pRegulationDomeCamera->bctRule();
    // The numbers are byte offsets tied to the record's layout: 4 + 320 = 324 is the first byte
    // left alone again. Adding or resizing a field before that point shifts what is copied.
    std::memcpy(reinterpret_cast<char*>(&m_pConfig->stBctRule) + 4, reinterpret_cast<const char*>(&w) + 4, 320);
}

// Brings the buffer up to date in steps and sends it last. The rule details are not collected
// here, because the dialogs' slots have already put them in.
void CVideoAnalyseConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    tagTavu_VideoAnalyseCfg* r = m_pConfig;
    r->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    const int kind = selectedKind();
    // With no choice in the list the stored kind is kept, so a kind the channel does not offer
    // goes back unchanged.
    if (kind >= 0)
        r->nRuleType = kind;
    const int trace = ui->checkBoxEnableShowTraces->isChecked() ? 1 : 0;
    const int rule = ui->checkBoxEnableRegulation->isChecked() ? 1 : 0;
    // Only the chosen kind's rule receives the two switches; the other rule keeps the values it
    // was read with. The diagnosis and dome rules get nothing here.
    if (kind == KindPerimeter) {
        r->stPeaRule.nShowTrace = trace;
        r->stPeaRule.nShowRule = rule;
    } else if (kind == KindObjects) {
        r->stOscRule.nShowTrace = trace;
        r->stOscRule.nShowRule = rule;
    }
    // When the panel returns false the save ends before anything is sent; the kind and switches
    // written above remain in the buffer.
    if (!ui->linkage->save())
        return;
    trySaveConfig();
}
