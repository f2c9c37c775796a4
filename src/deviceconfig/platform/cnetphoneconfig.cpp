/*
 * Edits the phone numbers the device sends its messages to, together with the switch and the send
 * count. The page is created through the factory registered at program start and keeps one record,
 * m_pRecord, for its lifetime. A fill shows that record and then applies the switch's enabling
 * rule; a save collects the controls through a CFieldWriter and goes on to trySaveConfig only if
 * the commit succeeds.
 */
#include "deviceconfig/platform/cnetphoneconfig.h"
#include "ui_cnetphoneconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

#include <climits>

namespace {

const bool cNetPhoneConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 23, QT_TRANSLATE_NOOP("CNetworkConfig", "Phone"),
                                                  Tavu_Ability_NetPhone,
                                                  [](QWidget* parent) { return new CNetPhoneConfig(parent); });

const int kMaxNumber = 16; // characters a number edit takes

} // namespace

CNetPhoneConfig::CNetPhoneConfig(QWidget* parent) : CPlatformPageBase(parent), ui(new Ui::CNetPhoneConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPhoneConfig"));
    // The controls exist only from here on, so the sizes, the length limits and the connection
    // have to follow.
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetPhoneConfig>(Tavu_Cfg_NetPhone);
    // The limit also applies to text set by code, and the fill passes the same constant to
    // showText; change both through kMaxNumber.
    for (QLineEdit* e : {ui->lineEditPhoneNum1, ui->lineEditPhoneNum2, ui->lineEditPhoneNum3})
        e->setMaxLength(kMaxNumber);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPhoneConfig::onStateChanged);
}

CNetPhoneConfig::~CNetPhoneConfig()
{
    delete ui;
}

void CNetPhoneConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable}, 100, 22);
    CFixedSize::size({ui->lineEditPhoneNum1, ui->lineEditPhoneNum2, ui->lineEditPhoneNum3, ui->lineEditSendTimes},
                     150, 22);
}

void CNetPhoneConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "update NetPhoneConfig"))
        return;
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    // The edits count from 1 and the record's array from 0, so edit 1 belongs to slot 0 here and
    // in the save.
    showText(ui->lineEditPhoneNum1, CRecordText::read(m_pRecord->szPhoneNum[0]), kMaxNumber);
    showText(ui->lineEditPhoneNum2, CRecordText::read(m_pRecord->szPhoneNum[1]), kMaxNumber);
    showText(ui->lineEditPhoneNum3, CRecordText::read(m_pRecord->szPhoneNum[2]), kMaxNumber);
    ui->lineEditSendTimes->setText(numberText(m_pRecord->nSendTimes));
    // A box that was already in the record's state sends no stateChanged, so the rule is applied
    // directly to cover that case too.
    onStateChanged(ui->checkBoxEnable->checkState());
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetPhoneConfig::onStateChanged(int nState)
{
    applyEnableRule(nState, {ui->lineEditPhoneNum1, ui->lineEditPhoneNum2, ui->lineEditPhoneNum3,
                             ui->lineEditSendTimes});
}

void CNetPhoneConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    // The numbers keep their slots: an empty first edit does not move the second number up.
    w.text(ui->lineEditPhoneNum1, m_pRecord->szPhoneNum[0], fieldName(ui->labelPhoneNum1));
    w.text(ui->lineEditPhoneNum2, m_pRecord->szPhoneNum[1], fieldName(ui->labelPhoneNum2));
    w.text(ui->lineEditPhoneNum3, m_pRecord->szPhoneNum[2], fieldName(ui->labelPhoneNum3));
    // Any number the field holds (a negative count the device sent goes back).
    w.number(ui->lineEditSendTimes, &m_pRecord->nSendTimes, INT_MIN, INT_MAX, fieldName(ui->labelSendTimes));
    if (!w.commit())
        return;
    trySaveConfig();
}
