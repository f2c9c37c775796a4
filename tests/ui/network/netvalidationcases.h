// The validation cases the wired settings page and the RTSP page share: the ports a device may not
// use and the port pairs that may not be equal, each with the message the operator sees (empty when
// the save goes through).
#pragma once

#include <QString>
#include <QtTest>

namespace NetCases {

// Supplies Qt Test tables for two sets of checks, one for port combinations and one for IPv4
// address entries, each row ending in the text the check must produce. A test's data function
// calls a column function first and the matching row function second, because each streamed value
// goes by position into the next declared column and must have its type. The functions are inline
// so that several test sources can include them without duplicate definitions.
inline void addPortColumns()
{
    QTest::addColumn<int>("tcp");
    QTest::addColumn<int>("http");
    QTest::addColumn<int>("rtsp");
    QTest::addColumn<int>("onvif");
    QTest::addColumn<bool>("onvifOn");
    QTest::addColumn<QString>("message");
}

inline void addPortRows()
{
    // A null QString compares equal to an empty one, so this matches a page that gives back
    // either.
    const QString ok;
    const QString reserved = QStringLiteral("Port Conflict");
    QTest::newRow("distinct ports") << 34567 << 80 << 554 << 8899 << true << ok;
    QTest::newRow("34567 is allowed") << 34567 << 81 << 555 << 0 << false << ok;
    QTest::newRow("TCP 34568") << 34568 << 80 << 554 << 0 << false << reserved;
    QTest::newRow("HTTP 34569") << 34567 << 34569 << 554 << 0 << false << reserved;
    QTest::newRow("RTSP 34570") << 34567 << 80 << 34570 << 0 << false << reserved;
    QTest::newRow("ONVIF 34568") << 34567 << 80 << 554 << 34568 << true << reserved;
    // Same numbers as the row above, but an ONVIF port counts only while ONVIF is on.
    QTest::newRow("ONVIF 34568 without ONVIF") << 34567 << 80 << 554 << 34568 << false << ok;
    // Breaks both rules: TCP and HTTP share 80 and RTSP is reserved. The reserved text must win,
    // so that check covers the ports before pairs are compared.
    QTest::newRow("reserved before pairs") << 80 << 80 << 34570 << 0 << false << reserved;
    QTest::newRow("TCP and HTTP") << 80 << 80 << 554 << 8899 << true
                                  << QStringLiteral("TCP Port and Http Port Conflict");
    QTest::newRow("TCP and RTSP") << 554 << 80 << 554 << 8899 << true
                                  << QStringLiteral("TCP Port and RTSP Port Conflict");
    QTest::newRow("TCP and ONVIF") << 8899 << 80 << 554 << 8899 << true
                                   << QStringLiteral("TCP Port and Onvif Port Conflict");
    QTest::newRow("TCP and ONVIF without ONVIF") << 8899 << 80 << 554 << 8899 << false << ok;
    QTest::newRow("HTTP and RTSP") << 34567 << 554 << 554 << 8899 << true
                                   << QStringLiteral("Http Port and RTSP Port Conflict");
    QTest::newRow("HTTP and ONVIF") << 34567 << 8899 << 554 << 8899 << true
                                    << QStringLiteral("Http Port and Onvif Port Conflict");
    QTest::newRow("RTSP and ONVIF") << 34567 << 80 << 8899 << 8899 << true
                                    << QStringLiteral("RTSP Port and Onvif Port Conflict");
    // All six pairs clash here; the expected text fixes TCP with HTTP as the first pair compared.
    QTest::newRow("first pair wins") << 80 << 80 << 80 << 80 << true
                                     << QStringLiteral("TCP Port and Http Port Conflict");
}

// The wired page's address checks, in the order it runs them.
inline void addAddressColumns()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<QString>("dns2");
    QTest::addColumn<QString>("message");
}

inline void addAddressRows()
{
    const QString ip = QStringLiteral("192.168.1.10");
    const QString mask = QStringLiteral("255.255.255.0");
    const QString gw = QStringLiteral("192.168.1.1");
    const QString dns = QStringLiteral("8.8.8.8");
    QTest::newRow("valid") << ip << mask << gw << dns << dns << QString();
    QTest::newRow("empty octet") << QStringLiteral("192.168..10") << mask << gw << dns << dns
                                 << QStringLiteral("IP address error");
    QTest::newRow("octet 256") << QStringLiteral("192.168.1.256") << mask << gw << dns << dns
                               << QStringLiteral("IP address error");
    // Three dots are four empty octets. Both fields fail, and the IP text shows which is checked
    // first.
    QTest::newRow("IP before mask") << QStringLiteral("...") << QStringLiteral("...") << gw << dns << dns
                                    << QStringLiteral("IP address error");
    QTest::newRow("mask empty") << ip << QStringLiteral("255.255.255.") << gw << dns << dns
                                << QStringLiteral("Submask address error");
    // Each octet is complete, but one bits follow zero bits, so this fails a later check with its
    // own text.
    QTest::newRow("mask with a hole") << ip << QStringLiteral("255.0.255.0") << gw << dns << dns
                                      << QStringLiteral("SetSubMarkFailed");
    QTest::newRow("mask 255.255.254.0") << ip << QStringLiteral("255.255.254.0") << gw << dns << dns << QString();
    QTest::newRow("mask all zeros") << ip << QStringLiteral("0.0.0.0") << QStringLiteral("10.0.0.1") << dns << dns
                                    << QString();
    // With all bits set the network is a single address; the gateway fits only by being the IP
    // itself.
    QTest::newRow("mask all ones") << ip << QStringLiteral("255.255.255.255") << ip << dns << dns << QString();
    QTest::newRow("gateway empty") << ip << mask << QStringLiteral("192.168.1.") << dns << dns
                                   << QStringLiteral("Gateway address error");
    QTest::newRow("gateway outside") << ip << mask << QStringLiteral("192.168.2.1") << dns << dns
                                     << QStringLiteral("SetGatewayFailed");
    QTest::newRow("first DNS") << ip << mask << gw << QStringLiteral("8.8.8.") << dns
                               << QStringLiteral("DNS address error");
    QTest::newRow("second DNS") << ip << mask << gw << dns << QStringLiteral("8.8.8.300")
                                << QStringLiteral("DNS address error");
}

} // namespace NetCases
