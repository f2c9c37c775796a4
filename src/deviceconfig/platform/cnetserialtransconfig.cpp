/*
 * Edits how the device passes serial data over the network: the switch, the serial type, the
 * protocol, a name and a port. The constructor fills the two combos once, and their indexes serve
 * as the record's codes in both directions. A fill copies m_pRecord into the controls and then
 * applies the page's own enabling rule; a save gathers them through a CFieldWriter and calls
 * trySaveConfig only after a successful commit.
 */
#include "deviceconfig/platform/cnetserialtransconfig.h"
#include "ui_cnetserialtransconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

#include <QIntValidator>

namespace {

const bool cNetSerialTransConfigTab = CConfigTabContainer::registerTab(
    "CNetworkConfig", 15, QT_TRANSLATE_NOOP("CNetworkConfig", "TransFunction"), Tavu_Ability_NetSerialTrans,
    [](QWidget* parent) { return new CNetSerialTransConfig(parent); });

} // namespace

CNetSerialTransConfig::CNetSerialTransConfig(QWidget* parent)
    : CPlatformPageBase(parent), ui(new Ui::CNetSerialTransConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetSerialTransConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetSerialTransConfig>(Tavu_Cfg_NetSerialTrans);
    // The position is the code in the record: RS485 is 0 and RS232 is 1, and below TCP is 0 and
    // UDP is 1. Reordering the items would change what is saved.
    ui->comboBoxFunc->addItems({tr("RS485"), tr("RS232")});
    ui->comboBoxType->addItems({tr("TCP"), tr("UDP")});
    // The validator restricts typing, not setText: a port of 0 from the device still appears,
    // while the save passes its own bounds of 1 to 65535.
    ui->lineEditPort->setValidator(new QIntValidator(1, 65535, this));
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetSerialTransConfig::onCheckEnabledChanged);
}

CNetSerialTransConfig::~CNetSerialTransConfig()
{
    delete ui;
}

void CNetSerialTransConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable}, 120, 22);
    CFixedSize::size({ui->comboBoxFunc, ui->comboBoxType, ui->lineEditPort}, 80, 22);
    CFixedSize::size({ui->lineEditName}, 140, 22);
}

void CNetSerialTransConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult))
        return;
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    // A code outside the list selects nothing, and the save then stores -1.
    auto select = [](QComboBox* box, int code) { box->setCurrentIndex(code >= 0 && code < box->count() ? code : -1); };
    select(ui->comboBoxFunc, m_pRecord->nSerialType);
    select(ui->comboBoxType, m_pRecord->nProtocol);
    ui->lineEditName->setText(CRecordText::read(m_pRecord->szServerName));
    ui->lineEditPort->setText(numberText(m_pRecord->nPort));
    // Needed for a record whose switch equals the one shown before, as setChecked then sends no
    // signal.
    onCheckEnabledChanged(ui->checkBoxEnable->checkState());
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetSerialTransConfig::onCheckEnabledChanged(int nState)
{
    // This page's own rule: the controls follow the box also after a failed read (the fill applies
    // it to what the buffer holds, while the box itself stays disabled, so nothing can be sent).
    for (QWidget* w : std::initializer_list<QWidget*>{ui->label, ui->label_2, ui->label_3, ui->label_4,
                                                      ui->comboBoxFunc, ui->comboBoxType, ui->lineEditName,
                                                      ui->lineEditPort})
        w->setEnabled(nState == Qt::Checked);
}

void CNetSerialTransConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    w.indexOrNone(ui->comboBoxFunc, &m_pRecord->nSerialType);
    w.indexOrNone(ui->comboBoxType, &m_pRecord->nProtocol);
    w.number(ui->lineEditPort, &m_pRecord->nPort, 1, 65535, fieldName(ui->label_4));
    // The name may fill all 64 bytes of its field, without a terminator.
    w.fullText(ui->lineEditName, m_pRecord->szServerName, int(sizeof m_pRecord->szServerName), fieldName(ui->label_3));
    // Until the commit succeeds nothing is sent, so a refused field stops the whole save.
    if (!w.commit())
        return;
    trySaveConfig();
}
