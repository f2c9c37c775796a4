// Library capabilities, the client update check and the address text test.
#include "simcore.h"
#include "site.h"

#include <QList>

#include <cstring>

namespace tavusim {
namespace {

QList<long long> versionNumbers(QByteArray text)
{
    text = text.trimmed();
    if (text.startsWith('V') || text.startsWith('v'))
        text = text.mid(1);
    QList<long long> numbers;
    for (const QByteArray& part : text.split('.')) {
        bool ok = false;
        long long n = part.trimmed().toLongLong(&ok);
        numbers << (ok ? n : 0);
    }
    return numbers;
}

// Negative, 0 or positive as a is older than, equal to or newer than b.
int compareVersions(const QByteArray& a, const QByteArray& b)
{
    QList<long long> x = versionNumbers(a);
    QList<long long> y = versionNumbers(b);
    for (int i = 0; i < qMax(x.size(), y.size()); ++i) {
        long long u = i < x.size() ? x.at(i) : 0;
        long long v = i < y.size() ? y.at(i) : 0;
        if (u != v)
            return u < v ? -1 : 1;
    }
    return 0;
}

bool isHexGroup(const QByteArray& g)
{
    if (g.isEmpty() || g.size() > 4)
        return false;
    for (char c : g)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool isIPv6(const QByteArray& text)
{
    if (text.size() < 2 || text.size() > 39)
        return false;
    int gap = text.indexOf("::");
    if (gap >= 0 && text.indexOf("::", gap + 1) >= 0)
        return false;
    auto groups = [](const QByteArray& part, int* count) {
        *count = 0;
        if (part.isEmpty())
            return true;
        for (const QByteArray& g : part.split(':')) {
            if (!isHexGroup(g))
                return false;
            ++*count;
        }
        return true;
    };
    int head = 0;
    int tail = 0;
    if (gap < 0)
        return groups(text, &head) && head == 8;
    return groups(text.left(gap), &head) && groups(text.mid(gap + 2), &tail) && head + tail <= 7;
}

} // namespace
} // namespace tavusim

using namespace tavusim;

extern "C" {

// More than one vendor (2) unless the site says otherwise.
int Tavu_Client_GetVendorCap()
{
    TAVU_BEGIN();
    return Site::instance().vendorCap();
}

// Bit n: account kind n can log in; local (0) and cloud (1) accounts.
int Tavu_Client_GetPlatformCap()
{
    TAVU_BEGIN();
    return 0x3;
}

// The record carries the asking version; with a newer version on the site the record is rewritten
// with it and the call returns 1, otherwise 0 (no update) and the record stays as it was.
int Tavu_Client_CheckAppUpdate(tagTavu_AppUpdateInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    QByteArray asked = getText(pInfo->szVersion, sizeof pInfo->szVersion);
    QByteArray newest = Site::instance().newestVersion();
    if (newest.isEmpty() || compareVersions(newest, asked) <= 0)
        return 0;
    putText(pInfo->szVersion, sizeof pInfo->szVersion, newest);
    putText(pInfo->szUpdateInfo, sizeof pInfo->szUpdateInfo, Site::instance().updateInfo());
    putText(pInfo->szWhatsNew, sizeof pInfo->szWhatsNew, Site::instance().whatsNew());
    return Tavu_Result_Success;
}

// 1 for an IPv4 or IPv6 address text, -1 otherwise.
int Tavu_Client_TestIP(const char* szIP)
{
    TAVU_BEGIN(szIP);
    if (!szIP)
        return Tavu_Result_InvalidParam;
    QByteArray ip(szIP);
    return isIPv4(ip) || isIPv6(ip) ? Tavu_Result_Success : Tavu_Result_InvalidParam;
}

} // extern "C"
