/*
 * Collects what a device shall reset into a record of flag bytes and sends it. In the check box
 * form, the ten boxes and "All Default" keep each other in step through categoryChanged, and
 * onSaveConfig turns the ticks into bytes. In the two-button form, the button handlers fill the
 * bytes themselves and then go through the same onSaveConfig, which leaves the record as they set
 * it. Both paths depend on twoButtonForm, which also decides which frame is visible.
 */
#include "deviceconfig/system/cresumedefaultconfig.h"
#include "ui_cresumedefaultconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"

#include <cstddef>
#include <cstring>

namespace {

// The same page is registered twice during static initialization: here under its function id, and
// below as a tab of CToolManagerConfig. The two factories create separate instances.
const bool cResumeDefaultConfigRegistered = CConfigPageRegistry::add({ConfigFunction_Default},
                                                 [](QWidget* parent) { return new CResumeDefaultConfig(parent); });
const bool cResumeDefaultConfigTab = CConfigTabContainer::registerTab("CToolManagerConfig", 0,
                                                  QT_TRANSLATE_NOOP("CToolManagerConfig", "Resume Default"), -1,
                                                  [](QWidget* parent) { return new CResumeDefaultConfig(parent); });

} // namespace

CResumeDefaultConfig::CResumeDefaultConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::CResumeDefaultConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CResumeDefaultConfig"));
    ui->setupUi(this);
    limitUi();
    // The record must be set before any box can change state, because categories() takes addresses
    // inside it. The connections below are therefore made afterwards.
    m_pRecord = initRecord<tagTavu_ResumeDefault>(Tavu_Cfg_RestoreDefault);
    // Renaming has to wait until setupUi is done. The generated code connects the
    // on_btnResetDefault_clicked and on_btnResetFactory_clicked slots by the buttons' original
    // names, and connections once made do not depend on the name.
    ui->btnResetDefault->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnResetFactory->setObjectName(QStringLiteral("CommonToolButton"));
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    // Uses clicked rather than stateChanged, because clicked is not emitted by setChecked. When
    // categoryChanged unticks "All Default" after one category was cleared, the other nine ticks
    // therefore survive; with stateChanged they would all be cleared too.
    connect(ui->checkBoxAllDefault, &QCheckBox::clicked, this, &CResumeDefaultConfig::onStateChangedAllDefault);
    connect(ui->checkBoxGeneralConfig, &QCheckBox::stateChanged, this,
            &CResumeDefaultConfig::onStateChangedGeneralConfig);
    connect(ui->checkBoxEncodeConfig, &QCheckBox::stateChanged, this,
            &CResumeDefaultConfig::onStateChangedEncodeConfig);
    connect(ui->checkBoxRecordConfig, &QCheckBox::stateChanged, this,
            &CResumeDefaultConfig::onStateChangedRecordConfig);
    connect(ui->checkBoxAlarmConfig, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onStateChangedAlarmConfig);
    connect(ui->checkBoxNetCommonConfig, &QCheckBox::stateChanged, this,
            &CResumeDefaultConfig::onStateChangedNetCommonConfig);
    connect(ui->checkBoxNetService, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onStateChangedNetService);
    connect(ui->checkBoxDisplayConfig, &QCheckBox::stateChanged, this,
            &CResumeDefaultConfig::onStateChangedDisplayConfig);
    connect(ui->checkBoxUserManager, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onStateChangedUserManager);
    connect(ui->checkBoxCommConfig, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onStateChangedCommConfig);
    connect(ui->checkBoxCameraPara, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onStateChangedCameraPara);
}

CResumeDefaultConfig::~CResumeDefaultConfig()
{
    delete ui;
}

void CResumeDefaultConfig::limitUi()
{
    CFixedSize::margins(ui->verticalLayout, 40, 50, 40, 40);
    ui->verticalLayout->setSpacing(scaled(25));
    CFixedSize::spacing(ui->gridLayoutBoxes, 30, 30);
    CFixedSize::height({ui->labelSelect}, 25);
    CFixedSize::size({ui->btnResetDefault, ui->btnResetFactory}, 160, 25);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

// The pointers lead into m_pRecord, so writing through them changes the record that is sent. A new
// category needs a pair here and its box in the loop of onStateChangedAllDefault, or "All Default"
// could no longer tick everything that categoryChanged checks.
QVector<QPair<QCheckBox*, unsigned char*>> CResumeDefaultConfig::categories() const
{
    tagTavu_ResumeDefault* r = m_pRecord;
    return {{ui->checkBoxGeneralConfig, &r->bGeneral},     {ui->checkBoxEncodeConfig, &r->bEncode},
            {ui->checkBoxRecordConfig, &r->bRecord},       {ui->checkBoxNetService, &r->bNetService},
            {ui->checkBoxNetCommonConfig, &r->bNetCommon}, {ui->checkBoxAlarmConfig, &r->bAlarm},
            {ui->checkBoxCommConfig, &r->bCommon},         {ui->checkBoxUserManager, &r->bUserManager},
            {ui->checkBoxDisplayConfig, &r->bDisplay},     {ui->checkBoxCameraPara, &r->bCameraPara}};
}

bool CResumeDefaultConfig::twoButtonForm()
{
    // Without an ability record the answer is false, so the page falls back to the check box form.
    const unsigned char* ability = _commonInfo.pAbility;
    return ability && CRecordFields::flag(ability[Tavu_Ability_ResetTwoButtons]);
}

void CResumeDefaultConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

void CResumeDefaultConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    onEnableAllControl(nResult != 0);
    const bool twoButtons = twoButtonForm();
    ui->resetFrameV1->setVisible(!twoButtons);
    ui->resetFrameV2->setVisible(twoButtons);
    // In the two-button form the reset buttons send the record themselves, so "Apply" and "OK" are
    // hidden.
    ui->toolButtonApply->setVisible(!twoButtons);
    ui->toolButtonOK->setVisible(!twoButtons);
    // These three categories are offered only where the record says the device has them. Hiding a
    // box does not untick it or take it out of categories().
    ui->checkBoxEncodeConfig->setVisible(CRecordFields::flag(m_pRecord->bCanEncode));
    ui->checkBoxCameraPara->setVisible(CRecordFields::flag(m_pRecord->bCanCameraPara));
    ui->checkBoxCommConfig->setVisible(CRecordFields::flag(m_pRecord->bCanCommon));
    // Every accepted answer starts with an empty choice; the category bytes in the record are not
    // shown as ticks.
    onStateChangedAllDefault(false);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Each box that changes here runs categoryChanged. While ticking, that call returns early until
// the tenth box is set and then ticks "All Default", which a click has already done, so nothing
// loops.
void CResumeDefaultConfig::onStateChangedAllDefault(bool bChecked)
{
    for (QCheckBox* box : {ui->checkBoxAlarmConfig, ui->checkBoxCameraPara, ui->checkBoxCommConfig,
                           ui->checkBoxEncodeConfig, ui->checkBoxDisplayConfig, ui->checkBoxGeneralConfig,
                           ui->checkBoxNetCommonConfig, ui->checkBoxNetService, ui->checkBoxRecordConfig,
                           ui->checkBoxUserManager})
        box->setChecked(bChecked);
}

// All ten category slots do the same. None needs to know its own box, because categoryChanged
// looks at the full set again.
void CResumeDefaultConfig::onStateChangedGeneralConfig(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedEncodeConfig(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedRecordConfig(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedAlarmConfig(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedNetCommonConfig(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedNetService(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedDisplayConfig(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedUserManager(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedCommConfig(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::onStateChangedCameraPara(int nState)
{
    categoryChanged(nState);
}

void CResumeDefaultConfig::categoryChanged(int nState)
{
    // One cleared category is enough to untick "All Default", so the other boxes need not be
    // examined.
    if (nState != Qt::Checked) {
        ui->checkBoxAllDefault->setChecked(false);
        return;
    }
    // Hidden boxes count: "All Default" stands for all ten categories.
    for (const auto& category : categories()) {
        if (!category.first->isChecked())
            return;
    }
    ui->checkBoxAllDefault->setChecked(true);
}

void CResumeDefaultConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // The ticks are copied only in the check box form. In the two-button form this copy would
    // overwrite the bytes the button handler has just set.
    if (!twoButtonForm()) {
        for (const auto& category : categories())
            *category.second = CRecordFields::flagByte(category.first->isChecked());
        // Resetting by category is never a factory reset, so the byte is cleared in case it was
        // set before.
        m_pRecord->bFactory = 0;
    }
    trySaveConfig();
}

void CResumeDefaultConfig::on_btnResetDefault_clicked()
{
    // Asked before the record is touched, so a refused save leaves it unchanged. onSaveConfig asks
    // once more.
    if (!beginSave())
        return;
    // Sets every byte from bGeneral up to, but not including, bFactory to 1. This relies on the
    // record's layout: a field placed between the two is set as well, and a category placed
    // outside them is missed.
    std::memset(&m_pRecord->bGeneral, 1, offsetof(tagTavu_ResumeDefault, bFactory) - offsetof(tagTavu_ResumeDefault, bGeneral));
    // The default reset spares the common network settings and the user accounts. These lines must
    // follow the memset, which has just set both bytes.
    m_pRecord->bNetCommon = 0;
    m_pRecord->bUserManager = 0;
    m_pRecord->bFactory = 0;
    onSaveConfig();
}

void CResumeDefaultConfig::on_btnResetFactory_clicked()
{
    if (!beginSave())
        return;
    std::memset(&m_pRecord->bGeneral, 1, offsetof(tagTavu_ResumeDefault, bFactory) - offsetof(tagTavu_ResumeDefault, bGeneral));
    // Unlike the default reset, this one keeps all the category bytes at 1, network and users
    // included, and adds the factory byte.
    m_pRecord->bFactory = 1;
    onSaveConfig();
}
