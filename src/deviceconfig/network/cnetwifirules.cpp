/*
 * Turns a search answer into list rows and decides what a save stores about the network and its
 * key type. The functions keep no state, and both reading the rows and accepting a click go
 * through the same clamped count.
 */
#include "deviceconfig/network/cnetwifirules.h"

#include "core/crecordtext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

// Keeps loops over stDevice within kMaxNetworks whatever the answer claims: -1 becomes 0 and 40
// becomes 32.
int CNetWifiRules::networkCount(const tagTavu_NetWifiDeviceAll& all)
{
    return std::max(0, std::min(all.nDeviceNum, kMaxNetworks));
}

QVector<CNetWifiRules::Row> CNetWifiRules::rows(const tagTavu_NetWifiDeviceAll& all)
{
    QVector<Row> out;
    const int count = networkCount(all);
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const tagTavu_NetWifiDevice& d = all.stDevice[i];
        out.append({CRecordText::read(d.szSSID), CRecordText::read(d.szAuthMode), signalText(d.nSignalLevel)});
    }
    return out;
}

QString CNetWifiRules::signalText(int nLevel)
{
    static const char* const kLevels[] = {
        QT_TRANSLATE_NOOP("CNetWifiConfig", "NoSignal"), QT_TRANSLATE_NOOP("CNetWifiConfig", "VeryLow"),
        QT_TRANSLATE_NOOP("CNetWifiConfig", "Low"),      QT_TRANSLATE_NOOP("CNetWifiConfig", "Good"),
        QT_TRANSLATE_NOOP("CNetWifiConfig", "VeryGood"), QT_TRANSLATE_NOOP("CNetWifiConfig", "Excellent"),
    };
    // The 6 has to match the number of texts above; level 7 or -1 falls back to index 0.
    const int index = nLevel >= 0 && nLevel < 6 ? nLevel : 0;
    return QCoreApplication::translate("CNetWifiConfig", kLevels[index]);
}

bool CNetWifiRules::isWep(const char* field, int width)
{
    // The length is taken first and stops at the field width, so an unterminated field is not
    // overrun. "WEP" matches, while a longer text that starts with it does not.
    return qstrnlen(field, static_cast<uint>(width)) == 3 && std::memcmp(field, "WEP", 3) == 0;
}

int CNetWifiRules::savedKeyType(bool bRecordWep, int nShownKeyType, bool bWifiOn)
{
    return bRecordWep && nShownKeyType == 0 && bWifiOn ? 0 : 1;
}

void CNetWifiRules::applyNetwork(tagTavu_NetWifiConfig* cfg, const tagTavu_NetWifiDevice& network,
                                 int nShownKeyType)
{
    // A shown index of -1, meaning no selection, also stores 1.
    cfg->nKeyType = isWep(network.szEncrypType) && (nShownKeyType == 0 || nShownKeyType == 1) ? nShownKeyType : 1;
    cfg->nAux = 0;
    // The network's texts go over as the device sent them, each field whole.
    std::memcpy(cfg->szAuthMode, network.szAuthMode, sizeof cfg->szAuthMode);
    // Each size is that of the record's field, so the network's field must be at least as wide.
    std::memcpy(cfg->szEncrypType, network.szEncrypType, sizeof cfg->szEncrypType);
    std::memcpy(cfg->szSSID, network.szSSID, sizeof cfg->szSSID);
    std::memcpy(cfg->szAux, network.szAux, sizeof cfg->szAux);
}
