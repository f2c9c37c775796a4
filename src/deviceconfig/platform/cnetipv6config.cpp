/*
 * Edits the device's IPv6 address, prefix length and default gateway, and checks them together
 * before a save. hexOf() turns a text into hexadecimal digits for checkAddresses(), which returns
 * the first fault as a message, or an empty string. onSaveConfig() hands that message to the same
 * field writer that takes the three fields, so one commit() settles whether trySaveConfig() runs.
 * The digits serve only for the checks; the writer is given the edits themselves.
 */
#include "deviceconfig/platform/cnetipv6config.h"
#include "ui_cnetipv6config.h"

#include "core/cgloballogic.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

namespace {

const bool cNetIpv6ConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 2, QT_TRANSLATE_NOOP("CNetworkConfig", "IPV6"),
                                                  Tavu_Ability_NetIPv6,
                                                  [](QWidget* parent) { return new CNetIpv6Config(parent); });

// The 32 hexadecimal digits of an IPv6 text, or an empty array when it is none. Texts longer than
// any address are refused before they reach the parser.
QByteArray hexOf(const QString& text)
{
    QByteArray bytes = text.toLatin1();
    // The longest text form has 45 characters: six groups of four digits with their colons make
    // 30, and a dotted IPv4 ending adds up to 15.
    if (bytes.isEmpty() || bytes.size() > 45)
        return QByteArray();
    // The 32 digits and a terminator need 33 bytes. Zero filling ends the text even if only the
    // digits are written.
    char out[64] = {0};
    if (CGlobalLogic::GetIPv6String(out, bytes.data()) != 1)
        return QByteArray();
    return QByteArray(out);
}

} // namespace

CNetIpv6Config::CNetIpv6Config(QWidget* parent) : CPlatformPageBase(parent), ui(new Ui::CNetIpv6Config)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetIpv6Config"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetIPv6Config>(Tavu_Cfg_NetIPv6);
    // The DNS servers and the link-local address are no part of the record: not offered.
    for (QWidget* w : {static_cast<QWidget*>(ui->label_4), static_cast<QWidget*>(ui->labelPrimaryDNS),
                       static_cast<QWidget*>(ui->lineEditPrimaryDNS), static_cast<QWidget*>(ui->labelSecondaryDNS),
                       static_cast<QWidget*>(ui->lineEditSecondaryDNS), static_cast<QWidget*>(ui->labelLinkAddress),
                       static_cast<QWidget*>(ui->labelLinkAddress_2)})
        w->hide();
}

CNetIpv6Config::~CNetIpv6Config()
{
    delete ui;
}

void CNetIpv6Config::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::spacing(ui->gridLayout_2, 10, 10);
    ui->labelLinkAddress->setMinimumSize(scaled(90, 25));
    CFixedSize::size({ui->lineEditIpv6Address, ui->lineEditDefaultGateWay, ui->lineEditPrimaryDNS,
                      ui->lineEditSecondaryDNS},
                     310, 22);
    CFixedSize::size({ui->labelDelimiter}, 10, 22);
    CFixedSize::size({ui->lineEditEffctive}, 30, 22);
    CFixedSize::size({ui->labelDefaultGateWay}, 100, 22);
    CFixedSize::height({ui->label_4}, 30);
}

QString CNetIpv6Config::checkAddresses(const QString& strAddress, const QString& strGateway, int nPrefix,
                                       bool bPrefixValid)
{
    const QByteArray address = hexOf(strAddress);
    if (address.isEmpty())
        return tr("IPv6 invalid");
    const QByteArray gateway = hexOf(strGateway);
    // A blank gateway also gives an empty array, so the gateway is required and cannot be left
    // out.
    if (gateway.isEmpty())
        return tr("Gateway invalid");
    if (!bPrefixValid || nPrefix < 1 || nPrefix > 128)
        return tr("Set prefix error");
    // A link-local gateway (fe80::/10) is reached on the link whatever the address's prefix.
    const bool linkLocal = gateway.startsWith("fe8") || gateway.startsWith("fe9") || gateway.startsWith("fea")
                           || gateway.startsWith("feb");
    // The ten fixed bits 1111 1110 10 allow 8, 9, a or b as the third digit, hence the four
    // beginnings tested above. For other gateways the prefix may not exceed what
    // GetMaxSubnetPrefix() returns for the pair: with a result of 64, a prefix of 64 passes and 65
    // is refused.
    if (!linkLocal && nPrefix > CGlobalLogic::GetMaxSubnetPrefix(const_cast<char*>(address.constData()),
                                                                 const_cast<char*>(gateway.constData())))
        return tr("Set prefix error");
    return QString();
}

void CNetIpv6Config::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "updateIpv6Config"))
        return;
    ui->lineEditIpv6Address->setText(CRecordText::read(m_pRecord->szIPv6Address));
    ui->lineEditEffctive->setText(numberText(m_pRecord->nPrefix));
    ui->lineEditDefaultGateWay->setText(CRecordText::read(m_pRecord->szDefaultGateway));
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetIpv6Config::onSaveConfig()
{
    if (!beginSave())
        return;
    bool prefixValid = false;
    // A blank or non-numeric prefix gives 0 with prefixValid false, and checkAddresses() refuses
    // it with the prefix message once both addresses have passed.
    const int prefix = ui->lineEditEffctive->text().trimmed().toInt(&prefixValid);
    const QString refusal = checkAddresses(ui->lineEditIpv6Address->text(), ui->lineEditDefaultGateWay->text(),
                                           prefix, prefixValid);
    CFieldWriter w(this);
    // A refusal does not return here; it goes to the writer ahead of the fields, and the check of
    // commit() below decides.
    if (!refusal.isEmpty())
        w.refuse(refusal);
    w.text(ui->lineEditIpv6Address, m_pRecord->szIPv6Address, fieldName(ui->labelIpv6Address));
    w.text(ui->lineEditDefaultGateWay, m_pRecord->szDefaultGateway, fieldName(ui->labelDefaultGateWay));
    // The range 1 to 128 is also tested in checkAddresses(), so the two must be changed together.
    w.number(ui->lineEditEffctive, &m_pRecord->nPrefix, 1, 128, tr("Prefix"));
    if (!w.commit())
        return;
    trySaveConfig();
}
