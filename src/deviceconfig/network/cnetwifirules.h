#pragma once

#include "TavuClient.h"

#include <QString>
#include <QVector>

// The rules of the Wi-Fi page that do not depend on its form: reading the access-point search
// answer, the signal texts, which key type a save stores, and what a picked network writes into
// the record.
class CNetWifiRules
{
public:
    static constexpr int kMaxNetworks = 32;

    // One row of the network list.
    struct Row {
        QString strSSID;
        QString strAuthMode;
        QString strSignal;
    };

    // The number of entries of a search answer that hold networks: its count clamped to 0 .. 32.
    static int networkCount(const tagTavu_NetWifiDeviceAll& all);
    // The rows of the network list, in the answer's order.
    static QVector<Row> rows(const tagTavu_NetWifiDeviceAll& all);
    // "NoSignal", "VeryLow", "Low", "Good", "VeryGood", "Excellent" for levels 0 to 5; any other
    // level is "NoSignal". Translated in the context CNetWifiConfig.
    static QString signalText(int nLevel);

    // Whether an encryption field holds exactly "WEP".
    static bool isWep(const char* field, int width);
    template <int N> static bool isWep(const char (&field)[N]) { return isWep(field, N); }

    // The key type a save stores without a picked network: hex (0) only for a WEP record with hex
    // shown while Wi-Fi is on, otherwise ASCII (1).
    static int savedKeyType(bool bRecordWep, int nShownKeyType, bool bWifiOn);
    // Writes a picked network into the record: its SSID, authentication, encryption and auxiliary
    // text, the auxiliary number cleared, and the key type shown for a WEP network (ASCII for any
    // other encryption).
    static void applyNetwork(tagTavu_NetWifiConfig* cfg, const tagTavu_NetWifiDevice& network, int nShownKeyType);
};
