#pragma once

#include <QString>
#include <QtGlobal>

// Int form of the byte-order swap between a host-order IPv4 value and a record's address field,
// whose four bytes are the octets of the dotted address in reading order. The swap is its own
// inverse, so the one function serves both directions.
int Local2Net(int value);

// The address and port rules of the network pages: strict dotted IPv4 texts, the subnet mask's
// shape, the gateway's subnet, and the ports a device may not share or use. Messages are translated
// in the context of the page that shows them.
class CNetAddressRules
{
public:
    // A dotted IPv4 text: exactly four decimal octets of one to three digits, each 0 to 255.
    static bool parse(const QString& text, quint32* hostOrder);
    static QString format(quint32 hostOrder);

    // Record address field to host order and back (Local2Net).
    static quint32 fromField(quint32 field);
    static quint32 toField(quint32 hostOrder);
    // The dotted text of a record address field.
    static QString fieldText(quint32 field);

    // A run of ones followed by zeros (all zeros and all ones included).
    static bool isMask(quint32 mask);
    static bool sameSubnet(quint32 ip, quint32 mask, quint32 gateway);

    // The wired settings as the form gives them, in the order they are checked.
    struct Addresses {
        QString ip;
        QString mask;
        QString gateway;
        QString dns1;
        QString dns2;
    };
    // The parsed addresses, host order.
    struct Parsed {
        quint32 ip = 0;
        quint32 mask = 0;
        quint32 gateway = 0;
        quint32 dns1 = 0;
        quint32 dns2 = 0;
    };
    // Empty when the addresses may be saved (out holds them); otherwise the first failed check's
    // message: address, mask, mask shape, gateway, gateway subnet, first then second DNS server.
    static QString checkAddresses(const Addresses& in, Parsed* out, const char* context);

    struct Ports {
        int nTcp = 0;
        int nHttp = 0;
        int nRtsp = 0;
        int nOnvif = 0;
        bool bOnvif = false; // the device has an ONVIF port: it takes part in the checks
    };
    // Empty when the ports may be saved; otherwise "Port Conflict" for a reserved port (34568 to
    // 34570, looked for in the order TCP, HTTP, RTSP, ONVIF) or the message naming the first pair of
    // equal ports in the order TCP-HTTP, TCP-RTSP, TCP-ONVIF, HTTP-RTSP, HTTP-ONVIF, RTSP-ONVIF.
    static QString portConflict(const Ports& ports, const char* context);

    // The text a port edit is corrected to while the operator types: "1" for 0, a negative value or
    // no number (an emptied edit), "65535" above it; a null string when the text stands.
    static QString correctedPort(const QString& text);
};
