/*
 * Shows the device's network keyboard record on a settings tab and writes the operator's changes
 * back into it. Static initialization gives the tab container a factory for the page, and the
 * constructor binds the page to its record through initRecord. A fill copies m_pRecord into the
 * controls between beginFill and endFill; a save runs the other way through one CFieldWriter and
 * reaches trySaveConfig only after a successful commit. The two protocol combos take both their
 * items and their selection from that same record.
 */
#include "deviceconfig/platform/cnetkeyboardconfig.h"
#include "ui_cnetkeyboardconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

#include <climits>

namespace {

// The constant is there for its initializer's side effect: the registration runs at program start,
// before any page exists. QT_TRANSLATE_NOOP only marks the label, so it is still untranslated when
// it is passed on.
const bool cNetKeyBoardConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 21,
                                                  QT_TRANSLATE_NOOP("CNetworkConfig", "Key Board"),
                                                  Tavu_Ability_NetKeyBoard,
                                                  [](QWidget* parent) { return new CNetKeyBoardConfig(parent); });

} // namespace

CNetKeyBoardConfig::CNetKeyBoardConfig(QWidget* parent) : CPlatformPageBase(parent), ui(new Ui::CNetKeyBoardConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetKeyBoardConfig"));
    // setupUi creates the controls, so it must run before limitUi and connect, which dereference
    // them.
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetKeyBoardConfig>(Tavu_Cfg_NetKeyBoard);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &CNetKeyBoardConfig::onStateChanged);
}

CNetKeyBoardConfig::~CNetKeyBoardConfig()
{
    // Frees only the struct of pointers; the controls are children of the page and go with it. The
    // record from initRecord is not freed here.
    delete ui;
}

void CNetKeyBoardConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBox}, 100, 22);
    CFixedSize::size({ui->comboBoxTransferPro, ui->comboBoxProtocol, ui->lineEditHostPort, ui->lineEditAddress}, 150,
                     22);
}

void CNetKeyBoardConfig::fillList(QComboBox* box, int nCount, const char (&names)[32][32], const QString& strCurrent)
{
    box->clear();
    // With 32 slots a count of 40 reads 32 names and a count of -1 reads none, so the loop stays
    // inside the array.
    const int count = CRecordFields::clampCount(nCount, 32);
    for (int i = 0; i < count; ++i)
        box->addItem(CRecordText::read(names[i]));
    // Needed even for the first item, because a combo selects its first entry by itself when it is
    // filled. findText gives -1 for an unknown name, which clears that selection; of two equal
    // names the first is taken.
    box->setCurrentIndex(box->findText(strCurrent, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CNetKeyBoardConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "update NetKeyBoardConfig"))
        return;
    ui->checkBox->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    ui->lineEditHostPort->setText(numberText(m_pRecord->nPort));
    ui->lineEditAddress->setText(numberText(m_pRecord->nAddress));
    // Both lists are emptied first, "Protocol" before "TransferPro".
    ui->comboBoxProtocol->clear();
    ui->comboBoxTransferPro->clear();
    fillList(ui->comboBoxTransferPro, m_pRecord->nTransferProNum, m_pRecord->szTransferProList,
             CRecordText::read(m_pRecord->szTransferPro));
    fillList(ui->comboBoxProtocol, m_pRecord->nProtocolNum, m_pRecord->szProtocolList,
             CRecordText::read(m_pRecord->szProtocol));
    // The edits follow the switch only through its change notification: a fill that leaves the
    // box as it was leaves them as the page-wide enabling set them.
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetKeyBoardConfig::onStateChanged(int nState)
{
    // The switch itself is not in the list, as it has to stay usable for turning the keyboard on
    // again.
    applyEnableRule(nState, {ui->comboBoxProtocol, ui->comboBoxTransferPro, ui->lineEditAddress,
                             ui->lineEditHostPort});
}

void CNetKeyBoardConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBox, &m_pRecord->bEnable);
    w.number(ui->lineEditHostPort, &m_pRecord->nPort, 0, 65535, fieldName(ui->labelHostPort));
    // The address is any number the field holds (a negative one the device sent goes back).
    w.number(ui->lineEditAddress, &m_pRecord->nAddress, INT_MIN, INT_MAX, fieldName(ui->labelAddress));
    // A combo without a current item gives an empty name.
    w.text(ui->comboBoxTransferPro->currentText(), m_pRecord->szTransferPro, int(sizeof m_pRecord->szTransferPro),
           fieldName(ui->labelTransferPro));
    w.text(ui->comboBoxProtocol->currentText(), m_pRecord->szProtocol, int(sizeof m_pRecord->szProtocol),
           fieldName(ui->labelProtocol));
    if (!w.commit())
        return;
    trySaveConfig();
}
