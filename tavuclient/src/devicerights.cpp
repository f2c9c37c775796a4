#include "devicerights.h"

#include "accounts.h"
#include "commands.h"
#include "deviceaccounts.h"
#include "digitalchannels.h"

#include <QByteArrayList>

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace tavusim {

const char kRebootRight[] = "ShutDown";
const char kUpgradeRight[] = "SysUpgrade";
const char kAccountRight[] = "Account";
const char kQueryLogRight[] = "QueryLog";
const char kDelLogRight[] = "DelLog";
const char kPTZRight[] = "PTZControl";
const char kTalkRight[] = "Talk_01";
const char kBackupRight[] = "Backup";

namespace {

// The administrator group every device starts with.
const char kAdministrators[] = "admin";

// The rights of each device's users as its accounts record holds them, read from the store once
// (the record is large) and forgotten whenever a device's accounts change.
struct UserRights {
    bool held = false; // the record holds the user
    QByteArray group;
    QByteArrayList rights;
    QByteArrayList offered; // every right the record offers
};
std::mutex g_rightsMutex;
std::map<std::pair<DeviceKey, QByteArray>, UserRights> g_rights;
std::uint64_t g_accountChanges = 0;

UserRights userRights(const DeviceState& device)
{
    const auto key = std::make_pair(device.nKey, device.loginUser);
    std::uint64_t changes = 0;
    {
        std::lock_guard<std::mutex> lock(g_rightsMutex);
        auto it = g_rights.find(key);
        if (it != g_rights.end())
            return it->second;
        changes = g_accountChanges;
    }
    UserRights user;
    const QByteArray accounts = deviceAccounts(device);
    user.held = accountUserRights(accounts, device.loginUser, &user.group, &user.rights);
    user.offered = accountRightsOffered(accounts);
    std::lock_guard<std::mutex> lock(g_rightsMutex);
    if (changes == g_accountChanges)
        g_rights[key] = user;
    return user;
}

} // namespace

void forgetDeviceRights()
{
    // A channel bound to a site device logs in with that device's accounts.
    forgetDigitalStates();
    std::lock_guard<std::mutex> lock(g_rightsMutex);
    ++g_accountChanges;
    g_rights.clear();
}

const char* configSaveRight(const DeviceState& device, int nCommand)
{
    const CommandRow* row = commandRow(nCommand);
    if (!row)
        return nullptr;
    return row->szOfferedRight && deviceOffersRight(device, row->szOfferedRight) ? row->szOfferedRight : row->szRight;
}

bool deviceOffersRight(const DeviceState& device, const char* szRight)
{
    return szRight && userRights(device).offered.contains(QByteArray(szRight));
}

int deviceRightResult(const DeviceState& device, const char* szRight)
{
    if (szRight && !*szRight)
        return Tavu_Result_Success;
    const UserRights user = userRights(device);
    if (!user.held)
        return Tavu_Result_Success; // an account the record does not hold: the device's administrator
    const bool allowed = szRight ? user.rights.contains(QByteArray(szRight)) : user.group == kAdministrators;
    return allowed ? int(Tavu_Result_Success) : int(Tavu_Result_NoPower);
}

int offeredRightResult(const DeviceState& device, const char* szRight)
{
    return deviceOffersRight(device, szRight) ? deviceRightResult(device, szRight) : int(Tavu_Result_Success);
}

namespace {

// The right of one channel: the name and the channel's number from 1 in two digits.
int channelRightResult(const DeviceState& device, const char* szName, int nChannel)
{
    // The administrators see every channel, also one that came into being after their accounts were
    // written (a channel mode with more channels).
    const UserRights user = userRights(device);
    if (!user.held || user.group == kAdministrators)
        return Tavu_Result_Success;
    const QByteArray right = QByteArray(szName) + '_' + QByteArray::number(nChannel + 1).rightJustified(2, '0');
    return user.rights.contains(right) ? int(Tavu_Result_Success) : int(Tavu_Result_NoPower);
}

} // namespace

int liveViewRightResult(const DeviceState& device, int nChannel)
{
    return channelRightResult(device, "Monitor", nChannel);
}

int playbackRightResult(const DeviceState& device, int nChannel)
{
    return channelRightResult(device, "Replay", nChannel);
}

int configSaveRightResult(const DeviceState& device, int nCommand, int nResult)
{
    if (nResult <= 0 && nResult != Tavu_Result_NeedReboot)
        return nResult;
    return deviceRightResult(device, configSaveRight(device, nCommand)) > 0 ? nResult : int(Tavu_Result_NoPower);
}

bool maySeeSecrets(const DeviceState& device, const CommandRow& row)
{
    return deviceRightResult(device, row.szSecretRight ? row.szSecretRight : configSaveRight(device, row.nCommand)) > 0;
}

namespace {

// Calls fn(offset, size) for every secret field of a row that lies within nSize bytes: every entry
// of its tables, counted or not.
template <typename Fn>
void forEachSecret(const CommandRow& row, qint64 nSize, Fn fn)
{
    for (const SecretField& f : row.secrets) {
        if (!f.valid())
            continue;
        for (int j = 0; j < f.nOuterCount; ++j)
            for (int i = 0; i < f.nCount; ++i) {
                const qint64 at = f.nOffset + qint64(i) * f.nStride + qint64(j) * f.nOuterStride;
                if (at + f.nSize <= nSize)
                    fn(at, size_t(f.nSize));
            }
    }
}

} // namespace

void withholdSecrets(const DeviceState& device, const CommandRow& row, char* pRecord, int nSize)
{
    if (!row.hasSecrets() || maySeeSecrets(device, row))
        return;
    // Nothing of a secret leaves the device.
    forEachSecret(row, nSize, [pRecord](qint64 at, size_t n) { std::memset(pRecord + at, 0, n); });
}

void putBackSecrets(const CommandRow& row, const QByteArray& held, QByteArray* record)
{
    if (row.fnPutBack) {
        row.fnPutBack(held, record);
        return;
    }
    char* to = record->data();
    forEachSecret(row, std::min(held.size(), record->size()),
                  [to, &held](qint64 at, size_t n) { std::memcpy(to + at, held.constData() + at, n); });
}

int channelRequestResult(long lDeviceID, int nChannel, ChannelRightFn fnRight, DeviceState* pDevice)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    if (pDevice)
        *pDevice = device;
    if (!device.online)
        return Tavu_Result_Offline;
    if (nChannel < 0 || nChannel >= std::max(1, device.nChannelNum + device.nExtChannelNum))
        return Tavu_Result_InvalidParam;
    return fnRight ? fnRight(device, nChannel) : int(Tavu_Result_Success);
}

int deviceActionRight(long lDeviceID, const char* szRight)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    return deviceRightResult(device, szRight);
}

} // namespace tavusim
