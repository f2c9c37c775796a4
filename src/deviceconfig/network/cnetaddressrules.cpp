/*
 * Checks and converts the addresses and ports that network pages let the operator edit. Texts are
 * parsed into host-order numbers, on which the mask and subnet tests work; fromField and toField
 * swap bytes at the border to the record. checkAddresses runs the tests in a fixed order and stops
 * at the first failure, so the gateway is compared only under a mask already found valid. The
 * functions keep no state, and an empty message means success.
 */
#include "deviceconfig/network/cnetaddressrules.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtEndian>

namespace {

// The texts of the checks in the contexts of the pages that run them.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "IP address error"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Submask address error"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "SetSubMarkFailed"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Gateway address error"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "SetGatewayFailed"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "DNS address error"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Port Conflict"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "TCP Port"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Http Port"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "RTSP Port"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", "Onvif Port"),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", " and "),
    QT_TRANSLATE_NOOP("CNetTCPIPConfig", " Conflict"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "Port Conflict"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "TCP Port"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "Http Port"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "RTSP Port"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", "Onvif Port"),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", " and "),
    QT_TRANSLATE_NOOP("CNetRTSPConfig", " Conflict"),
};

// Translates at the time of the call, in the context passed in. The text has to be listed for that
// context in the table above to be found by the translation tools.
QString tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

int Local2Net(int value)
{
    return static_cast<int>(qToBigEndian(static_cast<quint32>(value)));
}

bool CNetAddressRules::parse(const QString& text, quint32* hostOrder)
{
    // Empty parts are kept, so "1..2.3" has four parts and fails on the empty one.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Rules out signs and spaces, which toInt would accept. Leading zeros pass and are read as
        // decimal: "010" is 10.
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        const int octet = part.toInt();
        if (octet > 255)
            return false;
        // The first octet ends up in the highest byte: 192 and then 168 give 0xC0A8.
        value = (value << 8) | static_cast<quint32>(octet);
    }
    // The result is written on success only, and a caller that needs just the check may pass null.
    if (hostOrder)
        *hostOrder = value;
    return true;
}

QString CNetAddressRules::format(quint32 hostOrder)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(hostOrder >> 24)
        .arg((hostOrder >> 16) & 0xFF)
        .arg((hostOrder >> 8) & 0xFF)
        .arg(hostOrder & 0xFF);
}

quint32 CNetAddressRules::fromField(quint32 field)
{
    return static_cast<quint32>(Local2Net(static_cast<int>(field)));
}

quint32 CNetAddressRules::toField(quint32 hostOrder)
{
    return static_cast<quint32>(Local2Net(static_cast<int>(hostOrder)));
}

QString CNetAddressRules::fieldText(quint32 field)
{
    return format(fromField(field));
}

bool CNetAddressRules::isMask(quint32 mask)
{
    const quint32 hostPart = ~mask;
    return (hostPart & (hostPart + 1)) == 0;
}

bool CNetAddressRules::sameSubnet(quint32 ip, quint32 mask, quint32 gateway)
{
    return (ip & mask) == (gateway & mask);
}

QString CNetAddressRules::checkAddresses(const Addresses& in, Parsed* out, const char* context)
{
    // Results collect in a local copy, so a failed check leaves the caller's structure as it was.
    Parsed p;
    if (!parse(in.ip, &p.ip))
        return tr(context, "IP address error");
    if (!parse(in.mask, &p.mask))
        return tr(context, "Submask address error");
    if (!isMask(p.mask))
        return tr(context, "SetSubMarkFailed");
    if (!parse(in.gateway, &p.gateway))
        return tr(context, "Gateway address error");
    if (!sameSubnet(p.ip, p.mask, p.gateway))
        return tr(context, "SetGatewayFailed");
    if (!parse(in.dns1, &p.dns1) || !parse(in.dns2, &p.dns2))
        return tr(context, "DNS address error");
    if (out)
        *out = p;
    return QString();
}

QString CNetAddressRules::portConflict(const Ports& ports, const char* context)
{
    struct Named {
        const char* name;
        int port;
    };
    const Named all[4] = {{"TCP Port", ports.nTcp},
                          {"Http Port", ports.nHttp},
                          {"RTSP Port", ports.nRtsp},
                          {"Onvif Port", ports.bOnvif ? ports.nOnvif : 0}};
    // An absent ONVIF port was entered as 0, which lies outside the reserved range.
    for (const Named& p : all)
        if (p.port >= 34568 && p.port <= 34570)
            return tr(context, "Port Conflict");
    // Without ONVIF its placeholder 0 is left out of the comparison, so it cannot match another
    // port.
    const int count = ports.bOnvif ? 4 : 3;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (all[i].port == all[j].port)
                return tr(context, all[i].name) + tr(context, " and ") + tr(context, all[j].name)
                       + tr(context, " Conflict");
    return QString();
}

QString CNetAddressRules::correctedPort(const QString& text)
{
    // Text that is no number, or too large for 64 bits, converts to 0 and is corrected to "1";
    // 70000 becomes "65535".
    const qlonglong value = text.toLongLong();
    if (value <= 0)
        return QStringLiteral("1");
    if (value > 65535)
        return QStringLiteral("65535");
    return QString();
}
