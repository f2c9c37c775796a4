/*
 * Shows and edits the RTSP flag and port of a device and registers the page as a network tab. The
 * record has the same layout as the one on the TCP/IP page but is bound to Tavu_Cfg_NetRTSP, and
 * it also brings the other ports that a new RTSP port is checked against. A save puts the typed
 * values into the record, lets CheckPortConflict judge them there, and either undoes them or goes
 * on to trySaveConfig.
 */
#include "deviceconfig/network/cnetrtspconfig.h"
#include "ui_cnetrtspconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

namespace {

const bool cNetRTSPConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 9, QT_TRANSLATE_NOOP("CNetworkConfig", "RTSP"),
                                                  Tavu_Ability_NetRTSP,
                                                  [](QWidget* parent) { return new CNetRTSPConfig(parent); });

} // namespace

CNetRTSPConfig::CNetRTSPConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetRTSPConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetRTSPConfig"));
    ui->setupUi(this);
    limitUi();
    ui->lineEditPort->setValidator(new QIntValidator(1, 65535, ui->lineEditPort));
    m_pRecord = initRecord<tagTavu_NetCommonConfig>(Tavu_Cfg_NetRTSP);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetRTSPConfig::onCheckEnabledChanged);
    // The correction hangs on cursor movement, not on textChanged, so it runs when the cursor is
    // moved as well as after typing.
    connect(ui->lineEditPort, &QLineEdit::cursorPositionChanged, this, &CNetRTSPConfig::onPortChanged);
    ui->checkBoxEnableRTP->hide();
}

CNetRTSPConfig::~CNetRTSPConfig()
{
    delete ui;
}

void CNetRTSPConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::height({ui->checkBoxEnable}, 22);
    CFixedSize::size({ui->lineEditPort}, 100, 22);
}

void CNetRTSPConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetRTSPConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update RTSP Config";
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(m_pRecord->bRtspEnable);
    ui->checkBoxEnable->setChecked(on);
    // The port follows the record's flag, after a failed read too (the check box stays disabled).
    ui->lineEditPort->setEnabled(on);
    // A port out of range shows corrected when the new text moves the cursor.
    ui->lineEditPort->setText(QString::number(m_pRecord->nRtspPort));
    ui->lineEditPort->setEnabled(on);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetRTSPConfig::onCheckEnabledChanged(int nState)
{
    ui->lineEditPort->setEnabled(nState != 0);
}

void CNetRTSPConfig::onPortChanged(int nOld, int nNew)
{
    Q_UNUSED(nOld)
    Q_UNUSED(nNew)
    const QString corrected = CNetAddressRules::correctedPort(ui->lineEditPort->text());
    // A null string means that the text may stand. Setting a corrected text can move the cursor
    // and bring the handler back here; a null answer then ends the round.
    if (!corrected.isNull())
        ui->lineEditPort->setText(corrected);
}

// Reads the record and not the editor, so a caller has to store the typed port there first.
bool CNetRTSPConfig::CheckPortConflict()
{
    CNetAddressRules::Ports ports;
    ports.nTcp = m_pRecord->nTcpPort;
    ports.nHttp = m_pRecord->nHttpPort;
    ports.nRtsp = m_pRecord->nRtspPort;
    ports.nOnvif = m_pRecord->nOnvifPort;
    ports.bOnvif = CRecordFields::flag(m_pRecord->bSupportOnvif);
    const QString refusal = CNetAddressRules::portConflict(ports, "CNetRTSPConfig");
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    return refusal.isEmpty();
}

void CNetRTSPConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // The port is checked in the record itself; a refused save puts the received port back, so
    // that the record keeps only what the device sent until a save goes out.
    const unsigned char enable = m_pRecord->bRtspEnable;
    // Suppose 554 was received and 80 is typed: the record holds 80 during the check, and if the
    // rules refuse it, 554 and the old flag return before the method ends.
    const int port = m_pRecord->nRtspPort;
    m_pRecord->bRtspEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    // toInt gives 0 for an empty text.
    m_pRecord->nRtspPort = ui->lineEditPort->text().toInt();
    if (!CheckPortConflict()) {
        m_pRecord->bRtspEnable = enable;
        m_pRecord->nRtspPort = port;
        return;
    }
    trySaveConfig();
}
