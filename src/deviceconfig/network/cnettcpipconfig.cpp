/*
 * Shows and edits a device's addresses, ports, MAC display and transfer options, and registers the
 * page as a network tab. An accepted answer is compared with m_lastShown, and only a different
 * record refills the form, so typed input survives repeated identical answers. Hiding the page
 * clears that copy. A save checks addresses and ports in local variables, then writes the record
 * and calls trySaveConfig. DHCP and ADAP together decide whether the address editors can be used.
 */
#include "deviceconfig/network/cnettcpipconfig.h"
#include "ui_cnettcpipconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

#include <cstring>

namespace {

const bool cNetTCPIPConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 1, QT_TRANSLATE_NOOP("CNetworkConfig", "TCP/IP"),
                                                  -1, [](QWidget* parent) { return new CNetTCPIPConfig(parent); });

const char* const kContext = "CNetTCPIPConfig";

// Corrects a port edit as the operator types; the change runs the handler again with the new text.
void correctPort(QLineEdit* edit, const QString& text)
{
    // A null answer means that the text needs no correction; this ends the chain of textChanged
    // calls that setText starts.
    const QString corrected = CNetAddressRules::correctedPort(text);
    if (!corrected.isNull())
        edit->setText(corrected);
}

} // namespace

// m_lastShown gets the exact size of the record, because memcmp and memcpy in onUpdateConfig work
// on that many bytes without a check of their own.
CNetTCPIPConfig::CNetTCPIPConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::CNetTCPIPConfig), m_lastShown(int(sizeof(tagTavu_NetCommonConfig)), '\0')
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetTCPIPConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetCommonConfig>(Tavu_Cfg_NetCommon);
    // One validator serves all three editors. The page owns it, so it does not depend on the
    // lifetime of a single editor.
    auto* ports = new QIntValidator(0, 65535, this);
    for (QLineEdit* e : {ui->lineEditTCPPort, ui->lineEditHttpPort, ui->lineEditOnvifPort})
        e->setValidator(ports);
    connect(ui->checkBoxEnableDHCP, &QCheckBox::stateChanged, this, &CNetTCPIPConfig::onEnableDHCP);
    connect(ui->checkBoxEnableADAP, &QCheckBox::stateChanged, this, &CNetTCPIPConfig::onEnableADAP);
    // textChanged also fires on setText, so ports coming from the record pass through the same
    // correction as typed ones.
    connect(ui->lineEditTCPPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onTCPPortChanged);
    connect(ui->lineEditHttpPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onHttpPortChanged);
    connect(ui->lineEditOnvifPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onOnvifPortChanged);
    ui->comboBoxInterfaces->setEnabled(false);
    ui->checkBoxIPV6->hide();
    ui->checkBoxUDP->hide();
}

CNetTCPIPConfig::~CNetTCPIPConfig()
{
    delete ui;
}

void CNetTCPIPConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->labelTransPolicy}, 240, 22);
    CFixedSize::size({ui->comboBoxInterfaces, ui->lineEditIP, ui->lineEditSubmask, ui->lineEditGateway,
                      ui->lineEditPrimaryDNS, ui->lineEditSecDNS, ui->lineEditMAC, ui->comboBoxTransPolicy},
                     150, 22);
    CFixedSize::size({ui->lineEditTCPPort, ui->lineEditHttpPort, ui->lineEditOnvifPort}, 80, 22);
    CFixedSize::height({ui->checkBoxEnableHSD}, 22);
}

void CNetTCPIPConfig::onEnableAllControl(bool bEnable)
{
    // The wired interface is the only one: its box is never enabled.
    enableInputs(bEnable, {ui->comboBoxInterfaces});
}

void CNetTCPIPConfig::hideEvent(QHideEvent* event)
{
    // Forgets what was shown, so the next answer after the page returns is compared with zeros and
    // refills the form. Edits left unsaved when the page was hidden are then replaced by the
    // device's values.
    m_lastShown.fill('\0');
    CConfigPageBase::hideEvent(event);
}

void CNetTCPIPConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_NetCommonConfig& r = *m_pRecord;
    // The record shown already: the form keeps what the operator typed, the page is usable again.
    if (std::memcmp(m_lastShown.constData(), m_pRecord, sizeof r) == 0) {
        onEnableAllControl(nResult != 0);
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
        return;
    }
    // The copy holds what the device sent, and a save does not update it. If HTTP port 80 was
    // shown and 81 is saved, an answer carrying 81 differs from the copy and refills the form.
    std::memcpy(m_lastShown.data(), m_pRecord, sizeof r);
    qCDebug(lcConfig) << "updateTCPConfig";
    onEnableAllControl(nResult != 0);

    // Clearing both boxes first makes the later setChecked(true) a real change. If DHCP was
    // checked and is still on, setting it alone would emit nothing, and the address editors
    // enabled just above would stay enabled; this way onEnableDHCP runs and disables them.
    ui->checkBoxEnableDHCP->setChecked(false);
    ui->checkBoxEnableADAP->setChecked(false);
    ui->comboBoxInterfaces->clear();
    ui->comboBoxInterfaces->addItem(tr("Wired Interface"));
    ui->comboBoxInterfaces->setEnabled(false);

    ui->checkBoxEnableDHCP->setVisible(CRecordFields::flag(r.bSupportDHCP));
    ui->checkBoxEnableDHCP->setChecked(CRecordFields::flag(r.bDHCPEnable));
    ui->checkBoxEnableADAP->setVisible(CRecordFields::flag(r.bSupportADAP));
    ui->checkBoxEnableADAP->setChecked(CRecordFields::flag(r.bADAPEnable));
    ui->checkBoxEnableOnvifProtect->setVisible(CRecordFields::flag(r.bSupportOnvifProtect));
    ui->checkBoxEnableOnvifProtect->setChecked(CRecordFields::flag(r.bOnvifProtect));

    ui->lineEditIP->setText(CNetAddressRules::fieldText(r.dwIP));
    ui->lineEditSubmask->setText(CNetAddressRules::fieldText(r.dwSubMask));
    ui->lineEditGateway->setText(CNetAddressRules::fieldText(r.dwGateway));
    ui->lineEditPrimaryDNS->setText(CNetAddressRules::fieldText(r.dwPrimaryDNS));
    ui->lineEditSecDNS->setText(CNetAddressRules::fieldText(r.dwSecondaryDNS));

    // The handlers correct an out-of-range port while it is filled in, so the form may differ from
    // the record, and a save then writes the corrected number.
    ui->lineEditTCPPort->setText(QString::number(r.nTcpPort));
    ui->lineEditHttpPort->setText(QString::number(r.nHttpPort));
    const bool onvif = CRecordFields::flag(r.bSupportOnvif);
    ui->labelOnvifPort->setVisible(onvif);
    ui->lineEditOnvifPort->setVisible(onvif);
    // Without ONVIF support the editor is not filled, and the save takes the port from the record
    // instead.
    if (onvif)
        ui->lineEditOnvifPort->setText(QString::number(r.nOnvifPort));

    ui->lineEditMAC->setText(CRecordFields::text(r.szMac));
    ui->checkBoxEnableHSD->setChecked(CRecordFields::flag(r.bHighSpeedDownload));

    // Items are added in the order of their values, 0 to 3, since the fill uses the stored policy
    // as an index while the save reads the item's data. A reordered list would break that match.
    ui->comboBoxTransPolicy->clear();
    ui->comboBoxTransPolicy->addItem(tr("Adaptive"), 0);
    ui->comboBoxTransPolicy->addItem(tr("QualityPre"), 1);
    ui->comboBoxTransPolicy->addItem(tr("FluencyPre"), 2);
    if (_commonInfo.nDevType == Tavu_DevType_IPC)
        ui->comboBoxTransPolicy->addItem(tr("TransMission"), 3);
    // A policy this device does not offer leaves the box without a current item; the save then
    // keeps the stored value.
    const int policy = r.nTransPolicy;
    // Policy 3 on a device that is not an IPC meets a list of three items: 3 < 3 fails, and the
    // index becomes -1.
    ui->comboBoxTransPolicy->setCurrentIndex(policy >= 0 && policy < ui->comboBoxTransPolicy->count() ? policy : -1);

    // A failed read leaves every input disabled, whatever DHCP and ADAP say.
    if (nResult == 0)
        onEnableAllControl(false);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Either box is enough to lock IP, mask and gateway. The two DNS editors are left alone and stay
// editable under DHCP or ADAP.
void CNetTCPIPConfig::updateAddressEditors()
{
    const bool automatic = ui->checkBoxEnableDHCP->isChecked() || ui->checkBoxEnableADAP->isChecked();
    for (CMyIpAddrEdit* e : {ui->lineEditIP, ui->lineEditSubmask, ui->lineEditGateway})
        e->setEnabled(!automatic);
}

// The new state is ignored because one box does not settle the matter: with ADAP still checked,
// switching DHCP off has to leave the editors locked.
void CNetTCPIPConfig::onEnableDHCP(int nState)
{
    Q_UNUSED(nState)
    updateAddressEditors();
}

void CNetTCPIPConfig::onEnableADAP(int nState)
{
    Q_UNUSED(nState)
    updateAddressEditors();
}

void CNetTCPIPConfig::onTCPPortChanged(const QString& strText)
{
    correctPort(ui->lineEditTCPPort, strText);
}

void CNetTCPIPConfig::onHttpPortChanged(const QString& strText)
{
    correctPort(ui->lineEditHttpPort, strText);
}

void CNetTCPIPConfig::onOnvifPortChanged(const QString& strText)
{
    correctPort(ui->lineEditOnvifPort, strText);
}

// Judges the ports stored in the record. onSaveConfig runs the same rules on the editor values
// before they are stored, so it needs no restoring after a refusal.
bool CNetTCPIPConfig::CheckPortConflict()
{
    CNetAddressRules::Ports ports;
    ports.nTcp = m_pRecord->nTcpPort;
    ports.nHttp = m_pRecord->nHttpPort;
    ports.nRtsp = m_pRecord->nRtspPort;
    ports.bOnvif = CRecordFields::flag(m_pRecord->bSupportOnvif);
    ports.nOnvif = m_pRecord->nOnvifPort;
    const QString refusal = CNetAddressRules::portConflict(ports, kContext);
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    return refusal.isEmpty();
}

// Every check works on local values, and the record is written only after the last one passes; a
// refusal leaves it unchanged.
void CNetTCPIPConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CNetAddressRules::Parsed parsed;
    // The texts go in as IP, mask, gateway, primary and secondary DNS. They are checked even while
    // DHCP or ADAP locks the editors. An empty answer means accepted, and only then is parsed
    // used.
    const QString refusal = CNetAddressRules::checkAddresses(
        {ui->lineEditIP->text(), ui->lineEditSubmask->text(), ui->lineEditGateway->text(),
         ui->lineEditPrimaryDNS->text(), ui->lineEditSecDNS->text()},
        &parsed, kContext);
    if (!refusal.isEmpty()) {
        FancyMessageBox::showMessage(refusal);
        return;
    }
    const bool onvif = CRecordFields::flag(m_pRecord->bSupportOnvif);
    // The port edits hold 1 to 65535 at all times (they correct themselves while typed).
    const int tcp = ui->lineEditTCPPort->text().toInt();
    const int http = ui->lineEditHttpPort->text().toInt();
    const int onvifPort = onvif ? ui->lineEditOnvifPort->text().toInt() : m_pRecord->nOnvifPort;
    CNetAddressRules::Ports ports;
    ports.nTcp = tcp;
    ports.nHttp = http;
    // This page has no RTSP editor, so the stored port stands in for the comparison.
    ports.nRtsp = m_pRecord->nRtspPort;
    ports.nOnvif = onvifPort;
    ports.bOnvif = onvif;
    const QString conflict = CNetAddressRules::portConflict(ports, kContext);
    if (!conflict.isEmpty()) {
        FancyMessageBox::showMessage(conflict);
        return;
    }

    tagTavu_NetCommonConfig& r = *m_pRecord;
    r.dwIP = CNetAddressRules::toField(parsed.ip);
    r.dwSubMask = CNetAddressRules::toField(parsed.mask);
    r.dwGateway = CNetAddressRules::toField(parsed.gateway);
    r.dwPrimaryDNS = CNetAddressRules::toField(parsed.dns1);
    r.dwSecondaryDNS = CNetAddressRules::toField(parsed.dns2);
    // A box the device does not offer is hidden; it still holds the received flag and writes it.
    r.bDHCPEnable = CRecordFields::flagByte(ui->checkBoxEnableDHCP->isChecked());
    r.bADAPEnable = CRecordFields::flagByte(ui->checkBoxEnableADAP->isChecked());
    r.bOnvifProtect = CRecordFields::flagByte(ui->checkBoxEnableOnvifProtect->isChecked());
    r.nTcpPort = tcp;
    r.nHttpPort = http;
    r.nOnvifPort = onvifPort;
    r.bHighSpeedDownload = CRecordFields::flagByte(ui->checkBoxEnableHSD->isChecked());
    int policy = 0;
    if (CRecordFields::comboValue(ui->comboBoxTransPolicy, &policy))
        r.nTransPolicy = policy;
    trySaveConfig();
}

// Catches one case only, a timeout of this page's own record type; other results and other types
// go to the base class.
void CNetTCPIPConfig::onNotifySavedResult(int nType, int nResult)
{
    // A new address answers from elsewhere: a save that timed out is told as such, with the likely
    // reason, and never as a success.
    if (nType == configType() && nResult == Tavu_Result_Timeout) {
        // This path returns without the base handler, so the page has to be made usable again
        // here.
        setEnabled(true);
        FancyMessageBox::showMessage(saveKindText(nType) + QLatin1Char(' ') + tr("Save Config") + QLatin1Char(' ')
                                     + tr("No answer from the device; it may have moved to its new address"));
        return;
    }
    CConfigPageBase::onNotifySavedResult(nType, nResult);
}
