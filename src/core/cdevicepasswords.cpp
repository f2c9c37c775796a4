#include "core/cdevicepasswords.h"

#include "core/cgloballogic.h"

#include <QtGlobal>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

bool CDevicePasswords::mayRead()
{
    return Tavu_Client_GetUserPower(Tavu_Right_DeviceManager) & 1;
}

void CDevicePasswords::withhold(Tavu_DeviceInfo* pInfo)
{
    if (!pInfo)
        return;
    // The whole field, not only up to its first zero: bytes past it may be left from an older
    // password. A field that is all zero has nothing to withhold.
    const char* const begin = pInfo->szPassword;
    if (std::any_of(begin, begin + sizeof pInfo->szPassword, [](char c) { return c != 0; }) && !mayRead())
        OPENSSL_cleanse(pInfo->szPassword, sizeof pInfo->szPassword);
}

void CDevicePasswords::withholdAll(Tavu_DeviceInfo* pArray, int nCount)
{
    if (!pArray || nCount <= 0 || mayRead())
        return;
    for (int i = 0; i < nCount; ++i)
        OPENSSL_cleanse(pArray[i].szPassword, sizeof pArray[i].szPassword);
}

namespace {

// The text of the source's field into the entry's field of at least its width: the entry's field
// is cleared whole first.
template <size_t To, size_t From>
void copySourceField(char (&to)[To], const char (&from)[From])
{
    static_assert(To >= From, "the entry's field holds the source's");
    OPENSSL_cleanse(to, To);
    std::memcpy(to, from, qstrnlen(from, uint(From - 1)));
}

} // namespace

int CDevicePasswords::saveDecoderBinding(long lDecoderID, int nChannel, char* pBuffer, int nSize, long lSourceID)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (!logic->isAllowed(CRightsTable::DeviceConfig))
        return Tavu_Result_NoPower;
    constexpr int kChannels = int(sizeof(tagTavu_NetDecorderConfigAll_V3::stChannel) /
                                  sizeof(tagTavu_NetDecorderConfigAll_V3::stChannel[0]));
    constexpr int kEntries = int(sizeof(tagTavu_DigitalChannelBlock::stConfig) /
                                 sizeof(tagTavu_DigitalChannelBlock::stConfig[0]));
    if (!pBuffer || nSize != int(sizeof(tagTavu_NetDecorderConfigAll_V3)) || nChannel < 0 || nChannel >= kChannels)
        return Tavu_Result_InvalidParam;
    tagTavu_DigitalChannelBlock& block =
        reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(pBuffer)->stChannel[nChannel];
    // The connected source entry, counted from 1; a block without one takes its first entry.
    tagTavu_NetDecorderConfigV3& source = block.stConfig[qBound(0, block.nConnected - 1, kEntries - 1)];
    Tavu_DeviceInfo info;
    const int read = Tavu_Client_GetDeviceInfo(lSourceID, &info);
    if (read <= 0) {
        OPENSSL_cleanse(info.szPassword, sizeof info.szPassword);
        return Tavu_Result_DeviceNotExist;
    }
    // Whom the decoder logs in to, and how, is the source device's own record: an address, port or
    // user from the caller's buffer would hand the source's password to whatever the caller named.
    // Each field is cleared whole before the source's value goes in, so that nothing of a longer
    // value the caller left there ("192.168.1.77.evil.example") stays behind it.
    copySourceField(source.szUserName, info.szUserName);
    copySourceField(source.szPassword, info.szPassword);
    copySourceField(source.szDevIP, info.szIP);
    source.nPort = info.nPort;
    source.nProtocol = 0; // by address
    OPENSSL_cleanse(info.szPassword, sizeof info.szPassword);
    const int result =
        logic->saveDeviceConfig_By_Sync(lDecoderID, nChannel, Tavu_Cfg_DigitalChannels, pBuffer, nSize);
    OPENSSL_cleanse(source.szPassword, sizeof source.szPassword);
    return result;
}
