// LAN search over the simulated site, look-up of a searched device, and the address change of a
// searched device without a login.
#include "simcore.h"
#include "deviceaccounts.h"
#include "recordbytes.h"
#include "site.h"

#include "TavuTestControl.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace tavusim {
namespace {

constexpr int kMaxSearchMs = 120000;

std::atomic<bool> g_instantSearch{false};
std::atomic<bool> g_searchWithoutIds{false};
std::atomic<bool> g_autoModifyIP{false};
std::atomic<bool> g_autoModDeviceIP{false};
std::atomic<int> g_holdSearchFrom{0}; // 0: no search is held
std::atomic<int> g_searchesSinceHold{0};

void fillLan(const SiteDevice& s, Tavu_LanDeviceInfo* p, int type)
{
    *p = Tavu_LanDeviceInfo();
    putText(p->szDevName, sizeof p->szDevName, s.name);
    // The IPv4 fields are filled for both kinds: the client compares added devices by them.
    putText(p->szHostIP, sizeof p->szHostIP, s.ip);
    putText(p->szSubmask, sizeof p->szSubmask, s.mask);
    putText(p->szGateway, sizeof p->szGateway, s.gateway);
    putText(p->szSerialNo, sizeof p->szSerialNo, s.serial);
    putText(p->szSearchID, sizeof p->szSearchID, s.searchId);
    p->nPort = s.port;
    p->nVendor = s.vendor;
    if (type == Tavu_Search_IPv6) {
        putText(p->szIPv6Submask, sizeof p->szIPv6Submask, s.ipv6Mask);
        putText(p->szIP, sizeof p->szIP, s.ipv6);
        putText(p->szIPv6Gateway, sizeof p->szIPv6Gateway, s.ipv6Gateway);
    }
}

} // namespace
} // namespace tavusim

using namespace tavusim;

extern "C" {

// Blocks for nTimeout ms like a real search (at once with the instant search of the tests), then
// fills up to *pCount records and lowers *pCount to the number written. bFlag false leaves out the
// devices already added. IPv6 searches (type 1) find only devices with an IPv6 address.
int Tavu_Client_SearchDevice(Tavu_LanDeviceInfo* pArray, int* pCount, bool bFlag, int nTimeout,
                             tagTavu_SearchDeviceType nType)
{
    TAVU_BEGIN(pArray, pCount, bFlag, nTimeout, static_cast<int>(nType));
    if (!pCount)
        return Tavu_Result_InvalidParam;
    int capacity = *pCount;
    *pCount = 0;
    if (capacity < 0 || (capacity > 0 && !pArray))
        return Tavu_Result_InvalidParam;
    if (nType != Tavu_Search_Lan && nType != Tavu_Search_IPv6)
        return Tavu_Result_InvalidParam;

    const int search = ++g_searchesSinceHold;
    if (!g_instantSearch.load()) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(qBound(0, nTimeout, kMaxSearchMs));
        while (std::chrono::steady_clock::now() < end && core.initialised() && !g_instantSearch.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const auto held = [search] {
        const int from = g_holdSearchFrom.load();
        return from > 0 && search >= from;
    };
    const auto heldUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMaxSearchMs);
    while (held() && core.initialised() && std::chrono::steady_clock::now() < heldUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!core.initialised())
        return Tavu_Result_Unknown;

    int n = 0;
    for (const SiteDevice& s : Site::instance().devices()) {
        if (n >= capacity)
            break;
        if (!s.reachable || (nType == Tavu_Search_IPv6 && s.ipv6.isEmpty()))
            continue;
        if (!bFlag && isSiteDeviceAdded(s))
            continue;
        fillLan(s, &pArray[n], nType);
        if (g_searchWithoutIds.load())
            std::memset(pArray[n].szSearchID, 0, sizeof pArray[n].szSearchID);
        ++n;
    }
    *pCount = n;
    return Tavu_Result_Success;
}

void Tavu_Client_EnableAutoModDeviceIP(bool bEnable)
{
    TAVU_BEGIN_VOID(bEnable);
    g_autoModDeviceIP.store(bEnable);
}

int Tavu_Client_SetAutoModifyIP(bool bEnable)
{
    TAVU_BEGIN(bEnable);
    g_autoModifyIP.store(bEnable);
    return Tavu_Result_Success;
}

// Changes the address of a searched device with one of its own accounts, as the device keeps them.
// Devices added at the old address log in again (and find nothing there).
int Tavu_Client_ModifyIPWithoutLogin(const char* szSearchID, const char* szIP, int nPort, const char* szMask,
                                     const char* szGateway, const char* szUser, const char* szPassword)
{
    TAVU_BEGIN(szSearchID, szIP, nPort, szMask, szGateway, szUser);
    QByteArray ip = textArg(szIP).trimmed();
    QByteArray mask = textArg(szMask).trimmed();
    QByteArray gateway = textArg(szGateway).trimmed();
    if (!isIPv4(ip) || !isIPv4(mask) || (!gateway.isEmpty() && !isIPv4(gateway)) || nPort <= 0 || nPort > 65535)
        return Tavu_Result_InvalidParam;
    SiteDevice s;
    if (!Site::instance().findBySearchId(textArg(szSearchID), &s) || !s.reachable)
        return Tavu_Result_DeviceNotExist;
    if (!siteAccountAccepted(s, textArg(szUser), textArg(szPassword)))
        return Tavu_Result_InvalidPassword;
    int r = Site::instance().modifyAddress(s.searchId, ip, nPort, mask, gateway);
    if (r > 0 && (s.ip != ip || s.port != nPort))
        siteAddressChanged(s.ip, s.port);
    return r;
}

} // extern "C"

int Tavu_Client_GetLanDeviceInfo(const QString& strKey, Tavu_LanDeviceInfo* pInfo)
{
    TAVU_BEGIN(strKey, pInfo);
    if (!pInfo || strKey.isEmpty())
        return Tavu_Result_InvalidParam;
    SiteDevice s;
    if (!Site::instance().findBySearchId(strKey.toLocal8Bit(), &s) || !s.reachable)
        return Tavu_Result_DeviceNotExist;
    fillLan(s, pInfo, s.ipv6.isEmpty() ? Tavu_Search_Lan : Tavu_Search_IPv6);
    return Tavu_Result_Success;
}

void TavuTest_SetInstantSearch(bool bInstant)
{
    g_instantSearch.store(bInstant);
}

void TavuTest_SetSearchWithoutIds(bool bOn)
{
    g_searchWithoutIds.store(bOn);
}

void TavuTest_HoldSearchFrom(int nCall)
{
    g_searchesSinceHold.store(0);
    g_holdSearchFrom.store(std::max(0, nCall));
}
