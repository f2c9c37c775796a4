/*
 * Collects an IPv4 address, mask, gateway and login for one device and turns them into an address
 * change request. Each showing fills the address editors from the found camera's record or from
 * the configured values, so these members must be set before the dialog is shown. The automatic
 * button replaces them with a proposal derived from the reference address, and OK checks
 * everything before it changes any member. An accepted dialog leaves the result in
 * modifyIPRequest; nothing is sent from here.
 */
#include "deviceconfig/channels/cremotenetsetdlg.h"
#include "ui_cremotenetsetdlg.h"

#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QRegularExpression>

#include <cstring>

namespace {

quint32 toHost(const Tavu_IPAddress& ip)
{
    return (quint32(ip.c[0]) << 24) | (quint32(ip.c[1]) << 16) | (quint32(ip.c[2]) << 8) | quint32(ip.c[3]);
}

Tavu_IPAddress fromHost(quint32 v)
{
    Tavu_IPAddress ip;
    ip.c[0] = quint8(v >> 24);
    ip.c[1] = quint8(v >> 16);
    ip.c[2] = quint8(v >> 8);
    ip.c[3] = quint8(v);
    return ip;
}

// Copies text into a request field, zero-filled; a text of the field's width fills it without a
// terminator (the caller checked that it is not longer).
void putField(char* field, int width, const QByteArray& text)
{
    // Clearing the whole field first keeps bytes of an earlier, longer text from trailing a
    // shorter one.
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), width)));
}

} // namespace

// Converts field by field because the two records are laid out differently. Whatever is not
// assigned here keeps the value dst had, so the caller should pass an initialised record.
void ConvNetComm(tagTavu_NetworkCommon& dst, const tagTavu_NetworkCommon_V2& src)
{
    std::memset(dst.szDevName, 0, sizeof dst.szDevName);
    // The length is bounded by the source field, so a name that fills it without a terminator is
    // not read past its end.
    std::memcpy(dst.szDevName, src.szDevName, qstrnlen(src.szDevName, sizeof src.szDevName));
    dst.ipAddress = src.ipAddress;
    dst.netMask = src.netMask;
    dst.gateWay = src.gateWay;
    dst.nHttpPort = src.nHttpPort;
    dst.nTcpPort = src.nTcpPort;
    std::memcpy(dst.nReserved84, src.nReserved216, sizeof dst.nReserved84);
    dst.nConnKind = src.nConnKind;
    dst.nReserved100 = src.nReserved232;
    dst.nTransPolicy = src.nTransPolicy;
    // Only bit 0 of the flags byte is carried over; flags 3 gives 1 and flags 2 gives 0.
    dst.bHighSpeedDownload = src.byFlags & 1;
    std::memset(dst.szMacAddress, 0, sizeof dst.szMacAddress);
    std::memcpy(dst.szMacAddress, src.szMacAddress, qstrnlen(src.szMacAddress, sizeof src.szMacAddress));
}

CRemoteNetSetDlg::CRemoteNetSetDlg(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CRemoteNetSetDlg)
{
    setObjectName(QStringLiteral("BoxDialog_CRemoteNetSetDlg"));
    ui->setupUi(this);
    limitUi();
    setWindowTitle(tr("Net Set"));
    std::memset(&netCommon, 0, sizeof netCommon);
    std::memset(&modifyIPRequest, 0, sizeof modifyIPRequest);
    for (Tavu_IPAddress* ip : {&cfgNetMask, &cfgGateWay, &refIPAddress, &refNetMask, &refGateWay})
        std::memset(ip, 0, sizeof *ip);
    ui->lineEditPassword->setEchoMode(QLineEdit::Password);
    connect(ui->toolButtonAuto, &QToolButton::clicked, this, &CRemoteNetSetDlg::onBtnAuto);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnCancel);
    // The rename has to follow setupUi, which gives the widgets their own names. Afterwards a
    // lookup by object name can't tell these three buttons apart, so use the ui pointers.
    for (QToolButton* b : {ui->toolButtonAuto, ui->toolButtonOK, ui->toolButtonCancel})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    centreOnScreen();
}

CRemoteNetSetDlg::~CRemoteNetSetDlg()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and are deleted by
    // Qt.
    delete ui;
}

void CRemoteNetSetDlg::limitUi()
{
    CFixedSize::margins(ui->gridLayout_2, 40, 60, 40, 40);
    CFixedSize::spacing(ui->gridLayout_2, 15, 15);
    CFixedSize::size({ui->labelIPAddress, ui->labelNetMask, ui->labelDefaultGateWay, ui->labelUserName,
                      ui->labelPassword},
                     95, 22);
    CFixedSize::size({ui->lineEditIPAddress, ui->lineEditNetMask, ui->lineEditDefaultGateWay, ui->lineEditUserName,
                      ui->lineEditPassword},
                     150, 22);
    CFixedSize::size({ui->toolButtonAuto, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

QString CRemoteNetSetDlg::addressText(const Tavu_IPAddress& ip)
{
    return QStringLiteral("%1.%2.%3.%4").arg(ip.c[0]).arg(ip.c[1]).arg(ip.c[2]).arg(ip.c[3]);
}

// Accepts four decimal groups of one to three digits, with blanks around the whole text ignored.
// On failure *out is left untouched; a null out makes this a pure check.
bool CRemoteNetSetDlg::parseAddress(const QString& strText, Tavu_IPAddress* out)
{
    static const QRegularExpression quad(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = quad.match(strText.trimmed());
    if (!m.hasMatch())
        return false;
    Tavu_IPAddress ip;
    for (int i = 0; i < 4; ++i) {
        const int v = m.captured(i + 1).toInt();
        if (v > 255)
            return false;
        ip.c[i] = quint8(v);
    }
    if (out)
        *out = ip;
    return true;
}

bool CRemoteNetSetDlg::isValidMask(const Tavu_IPAddress& mask)
{
    const quint32 v = toHost(mask);
    // Leading ones only: the inverse plus one is a power of two.
    return v != 0 && ((~v + 1) & ~v) == 0;
}

// Proposes the next host address after ref in its subnet by counting up and wrapping to host 1. It
// works from the numbers alone and does not ask the network whether the address is free.
Tavu_IPAddress CRemoteNetSetDlg::autoAddress(const Tavu_IPAddress& ref, const Tavu_IPAddress& mask)
{
    const quint32 m = isValidMask(mask) && toHost(mask) != 0xFFFFFFFFu && toHost(mask) != 0xFFFFFFFEu
                          ? toHost(mask)
                          : 0xFFFFFF00u;
    const quint32 base = toHost(ref) & m;
    const quint32 hosts = ~m; // last host part, the broadcast address
    quint32 host = toHost(ref) & hosts;
    // The cap keeps a wide mask from causing a very long loop.
    for (quint32 tries = 0; tries <= qMin<quint32>(hosts, 1024); ++tries) {
        host = host >= hosts ? 1 : host + 1;
        const quint32 candidate = base | host;
        const quint8 last = quint8(candidate);
        if (host != 0 && host != hosts && last != 0 && last != 255 && candidate != toHost(ref))
            return fromHost(candidate);
    }
    return fromHost(base | 1);
}

// Returns the message for the first fault found, or an empty string when all three are acceptable.
// The mask comes first because the other two checks calculate with it.
QString CRemoteNetSetDlg::checkInputs(const QString& strAddress, const QString& strMask, const QString& strGateway)
{
    Tavu_IPAddress ip, mask, gateway;
    if (!parseAddress(strMask, &mask) || !isValidMask(mask))
        return tr("Invalid subnet mask");
    const quint32 m = toHost(mask);
    if (!parseAddress(strAddress, &ip) || toHost(ip) == 0 || (m != 0xFFFFFFFFu && m != 0xFFFFFFFEu
                                                               && ((toHost(ip) & ~m) == 0 || (toHost(ip) & ~m) == ~m)))
        return tr("Invalid IP address");
    if (!parseAddress(strGateway, &gateway))
        return tr("Invalid gateway");
    if (toHost(gateway) != 0 && ((toHost(gateway) & m) != (toHost(ip) & m) || toHost(gateway) == toHost(ip)))
        return tr("The gateway must lie in the address's subnet");
    return QString();
}

// The comparison is exact and case-sensitive, and reads at most 64 bytes, so the name needs no
// terminator if it fills them.
bool CRemoteNetSetDlg::encodesPassword(const char* szDevName)
{
    const QByteArray name(szDevName, int(qstrnlen(szDevName, 64)));
    return name == "Dahua" || name == "Jovision" || name == "Hikvision";
}

void CRemoteNetSetDlg::showEvent(QShowEvent* event)
{
    // Refilling at every showing discards address edits left from a cancelled use.
    iniDlg();
    CBoxDialog::showEvent(event);
}

void CRemoteNetSetDlg::iniDlg()
{
    if (bSearched) {
        ui->lineEditIPAddress->setText(addressText(netCommon.ipAddress));
        ui->lineEditNetMask->setText(addressText(netCommon.netMask));
        ui->lineEditDefaultGateWay->setText(addressText(netCommon.gateWay));
    } else {
        ui->lineEditIPAddress->setText(strIPAddress);
        ui->lineEditNetMask->setText(addressText(cfgNetMask));
        ui->lineEditDefaultGateWay->setText(addressText(cfgGateWay));
    }
    // The user name and password keep what was typed at the last use.
}

// Starts from the reference values, not from the editors, so pressing it again gives the same
// proposal.
void CRemoteNetSetDlg::onBtnAuto()
{
    ui->lineEditIPAddress->setText(addressText(autoAddress(refIPAddress, refNetMask)));
    ui->lineEditNetMask->setText(addressText(refNetMask));
    ui->lineEditDefaultGateWay->setText(addressText(refGateWay));
}

void CRemoteNetSetDlg::onbtnOK()
{
    const QString refusal =
        checkInputs(ui->lineEditIPAddress->text(), ui->lineEditNetMask->text(), ui->lineEditDefaultGateWay->text());
    if (!refusal.isEmpty()) {
        FancyMessageBox::showMessage(refusal);
        return;
    }
    const QByteArray user = ui->lineEditUserName->text().toLocal8Bit();
    const QByteArray password = ui->lineEditPassword->text().toLocal8Bit();
    const int width = int(sizeof modifyIPRequest.szPassword);
    // A name or password of the field's 32 bytes fills it; a longer one would reach the camera cut.
    if (user.size() > width) {
        FancyMessageBox::showMessage(tr("The user name is too long"));
        return;
    }
    // Some vendors' devices take the password as Base64 text; it must fit the field as well.
    const bool encode = encodesPassword(netCommon.szDevName);
    // Base64 turns each 3 bytes into 4, so 24 password bytes just fill the 32-byte field, while 25
    // become 36 and are refused.
    const QByteArray sent = encode ? password.toBase64() : password;
    if (sent.size() > width) {
        FancyMessageBox::showMessage(tr("The password is too long"));
        return;
    }
    // Parsed only after every check has passed, so a refusal leaves netCommon as it was. The
    // results can be ignored because checkInputs already parsed the same texts.
    parseAddress(ui->lineEditIPAddress->text(), &netCommon.ipAddress);
    parseAddress(ui->lineEditNetMask->text(), &netCommon.netMask);
    parseAddress(ui->lineEditDefaultGateWay->text(), &netCommon.gateWay);

    std::memset(&modifyIPRequest, 0, sizeof modifyIPRequest);
    putField(modifyIPRequest.szUserName, width, user);
    putField(modifyIPRequest.szPassword, width, sent);
    // Tells the receiver how to read szPassword: 2 for Base64 text, 1 for the password as typed.
    // It must stay in step with the encoding chosen above.
    modifyIPRequest.nPasswordForm = encode ? 2 : 1;
    modifyIPRequest.nChannel = nChannel;
    modifyIPRequest.nDevType = nDevType;
    // Must follow the parsing above, as the request carries its own copy of the record.
    modifyIPRequest.stNetCommon = netCommon;
    if (!bSearched) {
        // A device not from a search: the ports and policies a device has out of the box.
        tagTavu_NetworkCommon& n = modifyIPRequest.stNetCommon;
        // These values go into the request's copy only; netCommon keeps its own ports and
        // policies.
        n.nHttpPort = 80;
        n.nTcpPort = 34567;
        n.nReserved84[0] = 8443;
        n.nReserved84[1] = 34562;
        n.nReserved84[2] = 10;
        n.nConnKind = 0;
        n.nReserved100 = 0;
        n.nTransPolicy = 0;
    }
    accept();
}

void CRemoteNetSetDlg::onbtnCancel()
{
    reject();
}
