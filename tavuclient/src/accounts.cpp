/*
 * Builds and edits a device's account record, one fixed-size block holding the rights on offer,
 * the groups and the users, which callers pass around as a QByteArray. The default functions fill
 * a fresh record from the device's type, channels and site login; the read functions look up a
 * user's password, group and rights in it; applyAccountCommand carries out the add, modify, delete
 * and password requests. Users refer to their group by name, so edits have to keep those names in
 * step. Changes are made on a copy that replaces the caller's record only on success, so a refused
 * request leaves it as it was. Nothing is held between calls: the record is the whole state.
 */
#include "accounts.h"

#include "configdefaults.h"
#include "site.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tavusim {

namespace {

// Text fields may fill their whole width without a closing zero byte, so the length search stops
// at the width. A 32-byte name with no zero comes back as 32 bytes, and bytes after the first zero
// are left out.
QByteArray accountField(const char* field, int width)
{
    return QByteArray(field, int(qstrnlen(field, uint(width))));
}

// Counts come out of stored records and are used as array bounds, so they are forced into range
// before use: with a maximum of 60, -5 becomes 0 and 75 becomes 60.
int clampCount(int n, int max)
{
    return std::max(0, std::min(n, max));
}

// The names depend on type and channel count. A recorder of 4 channels gets 14 general rights, 8
// channel rights and 5 closing ones, 27 in all. The order matters when the list is longer than
// setRights can store, since it cuts from the end.
QStringList deviceRights(const DeviceState& device)
{
    QStringList rights{QStringLiteral("Account"),     QStringLiteral("SysInfo"),      QStringLiteral("QueryLog"),
                       QStringLiteral("DelLog"),      QStringLiteral("SysUpgrade"),   QStringLiteral("AutoMaintain"),
                       QStringLiteral("GeneralConfig"), QStringLiteral("EncodeConfig"), QStringLiteral("RecordConfig"),
                       QStringLiteral("AlarmConfig"), QStringLiteral("NetConfig"),    QStringLiteral("PTZControl"),
                       QStringLiteral("DefaultConfig"), QStringLiteral("ShutDown")};
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    // A live view and a playback right for each channel the device has.
    const int channels = recordChannels(device).total();
    // Channel numbers start at 1 and are padded to two digits, so channel 3 gives "Monitor_03"
    // while channel 100 gives "Monitor_100".
    for (int i = 1; i <= channels; ++i)
        rights << QStringLiteral("Monitor_%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= channels; ++i)
        rights << QStringLiteral("Replay_%1").arg(i, 2, 10, QLatin1Char('0'));
    if (camera)
        rights << QStringLiteral("ColorConfig") << QStringLiteral("Talk_01");
    else
        rights << QStringLiteral("StorageManager") << QStringLiteral("Backup") << QStringLiteral("DigitalManager")
               << QStringLiteral("IPCCamera");
    // A right newer than the client's name table.
    rights << QStringLiteral("SmartAnalysis");
    return rights;
}

// The arrays take at most 200 names. Names beyond that are dropped and the count written is the
// number stored, so count and array agree.
void setRights(char (*dst)[32], int* count, const QStringList& names)
{
    *count = std::min(int(names.size()), 200);
    for (int i = 0; i < *count; ++i)
        configCopyText(dst[i], 32, names.at(i).toUtf8());
}

// Appends at the current user count without checking for room or for a duplicate name. The caller
// must start from a zeroed record and stay within 60 users; fillAccounts adds at most four.
void addUser(tagTavu_UserManageInfo* info, const QByteArray& name, const char* group, const char* memo,
             const QByteArray& password, const QStringList& rights, unsigned char reserved)
{
    tagTavu_UserAccountInfo& u = info->userList[info->nUserNum++];
    configCopyText(u.szName, 32, name);
    configCopyText(u.szGroupName, 32, group);
    configCopyText(u.szMemo, 32, memo);
    configCopyText(u.szPassword, 128, password);
    setRights(u.szRights, &u.nRightNum, rights);
    u.byReserved = reserved;
    u.bySharable = 1;
}

// Gives typed access to the bytes of the array. Asking for writable data detaches a shared
// QByteArray, so writes don't reach other copies, and the pointer holds only until the array is
// resized, reassigned or destroyed.
template <typename Record>
Record* accountRecordOf(QByteArray* data)
{
    if (data->size() != int(sizeof(Record)))
        data->resize(int(sizeof(Record)));
    return reinterpret_cast<Record*>(data->data());
}

// Returns the index of the first user with exactly this name, upper and lower case being
// different, or -1. The stored count is limited to the 60 slots first, so a bad count can't lead
// the search outside the array.
int findAccountUser(const tagTavu_UserManageInfo* info, const QByteArray& name)
{
    const int n = clampCount(info->nUserNum, 60);
    for (int i = 0; i < n; ++i)
        if (accountField(info->userList[i].szName, 32) == name)
            return i;
    return -1;
}

int findGroup(const tagTavu_UserManageInfo* info, const QByteArray& name)
{
    const int n = clampCount(info->nGroupNum, 50);
    for (int i = 0; i < n; ++i)
        if (accountField(info->groupList[i].szName, 32) == name)
            return i;
    return -1;
}

// The accounts a device starts with: its administrator (the site's account, with the site's
// password), a guest and an operator without passwords, and the reserved "default" user.
void fillAccounts(const DeviceState& device, const QByteArray& adminName, const QByteArray& adminPassword,
                  QByteArray* record)
{
    // The record must arrive zero-filled: users are appended from the count already in it, and
    // fields not set here keep their bytes.
    const int nDevType = device.nDevType;
    auto* info = accountRecordOf<tagTavu_UserManageInfo>(record);
    const QStringList rights = deviceRights(device);
    setRights(info->szRightList, &info->nRightNum, rights);

    // The "user" group gets the live view and playback rights of the channels plus two general
    // ones, so a device of 4 channels gives it 10.
    QStringList userRights;
    for (const QString& r : rights)
        if (r.startsWith(QLatin1String("Monitor_")) || r.startsWith(QLatin1String("Replay_")) ||
            r == QLatin1String("SysInfo") || r == QLatin1String("QueryLog"))
            userRights << r;

    info->nGroupNum = 2;
    configCopyText(info->groupList[0].szName, 32, "admin");
    configCopyText(info->groupList[0].szMemo, 32, "administrator group");
    setRights(info->groupList[0].szRights, &info->groupList[0].nRightNum, rights);
    configCopyText(info->groupList[1].szName, 32, "user");
    configCopyText(info->groupList[1].szMemo, 32, "user group");
    setRights(info->groupList[1].szRights, &info->groupList[1].nRightNum, userRights);

    // The administrator goes in first, and the other accounts are skipped if the site's login
    // already uses their name. Otherwise two users would share a name and look-ups would find only
    // the first.
    addUser(info, adminName, "admin", "admin 's account", adminPassword, rights, 1);
    auto addOther = [&](const QByteArray& name, const char* memo, const QByteArray& password, unsigned char reserved) {
        if (name != adminName)
            addUser(info, name, "user", memo, password, userRights, reserved);
    };
    addOther("guest", "guest 's account", QByteArray(), 0);
    addOther("default", "default account", "tluafed", 1);
    if (nDevType != Tavu_DevType_IPC)
        addOther("operator", "night shift", QByteArray(), 0);
}

} // namespace

// A device that the site doesn't know still gets a full set of accounts, with "admin" and an empty
// password as its administrator.
void accountsDefault(const DeviceState& device, int, QByteArray* record)
{
    SiteDevice site;
    if (siteDeviceOf(device.lDeviceID, &site))
        fillAccounts(device, site.user, site.password, record);
    else
        fillAccounts(device, "admin", QByteArray(), record);
}

// Works from the site entry alone, before or without a device being added. Name and password are
// passed in directly, so the temporary device needs no id, just its type and channel counts.
QByteArray siteAccountsDefault(const SiteDevice& site)
{
    QByteArray record(int(sizeof(tagTavu_UserManageInfo)), '\0');
    DeviceState device;
    device.nDevType = site.devType;
    device.nChannelNum = site.channels;
    device.nExtChannelNum = site.extChannels;
    fillAccounts(device, site.user, site.password, &record);
    return record;
}

void safeQuestionDefault(const DeviceState&, int, QByteArray* record)
{
    auto* info = accountRecordOf<tagTavu_SafeQuestionInfo>(record);
    const char* questions[] = {"Please select a question", "Your father's name?", "Your mother's name?",
                               "Your favorite color?", "Your first school?", "Your favorite food?",
                               "Your best friend's name?"};
    // The count includes entry 0, the prompt text, so the real questions have the indexes 1 to 6.
    info->nQuestionNum = 7;
    for (int i = 0; i < 7; ++i)
        configCopyText(info->szQuestion[i], 256, questions[i]);
    // The answers "blue" and "river" as the device keeps them: their 8-character codes.
    auto code = [](const QByteArray& text) {
        // The 16 bytes of the digest are taken in pairs, and each pair's sum modulo 62 picks a
        // digit, a capital or a small letter. Bytes 42 and 21 add up to 63, which leaves 1 and
        // gives '1'; a remainder of 10 gives 'A' and 36 gives 'a'.
        const QByteArray d = QCryptographicHash::hash(text, QCryptographicHash::Md5);
        QByteArray out;
        for (int i = 0; i < 8; ++i) {
            const int c = (uchar(d.at(2 * i)) + uchar(d.at(2 * i + 1))) % 62;
            out.append(char(c < 10 ? '0' + c : (c < 36 ? 'A' + (c - 10) : 'a' + (c - 36))));
        }
        return out;
    };
    // Question indexes count from 0 in the list above, so 3 is the favorite color and 4 the first
    // school.
    info->stAnswer[0].nQuestionIndex = 3;
    configCopyText(info->stAnswer[0].szAnswer, 512, code("blue"));
    info->stAnswer[1].nQuestionIndex = 4;
    configCopyText(info->stAnswer[1].szAnswer, 512, code("river"));
    info->nVerifyType = 0;
    configCopyText(info->szSafeEmail, 64, "admin@example.com");
}

// False means a record of the wrong size, an empty name or an unknown user, and leaves the output
// untouched. A user without a password gives true and an empty text, so callers must tell the two
// apart by the result.
bool accountPassword(const QByteArray& record, const QByteArray& user, QByteArray* password)
{
    if (record.size() != int(sizeof(tagTavu_UserManageInfo)) || user.isEmpty())
        return false;
    // The typed accessor needs a writable array, so it works on a local copy and the caller's
    // record stays unchanged.
    QByteArray work = record;
    const auto* info = accountRecordOf<tagTavu_UserManageInfo>(&work);
    const int i = findAccountUser(info, user);
    if (i < 0)
        return false;
    *password = accountField(info->userList[i].szPassword, 128);
    return true;
}

// Both outputs are written only once the user is found; on false they keep what the caller had in
// them. The rights are the user's own list, not that of the group.
bool accountUserRights(const QByteArray& record, const QByteArray& user, QByteArray* group, QByteArrayList* rights)
{
    if (record.size() != int(sizeof(tagTavu_UserManageInfo)) || user.isEmpty())
        return false;
    // Read in place: the record is large, and read on every save.
    const auto* info = reinterpret_cast<const tagTavu_UserManageInfo*>(record.constData());
    const int i = findAccountUser(info, user);
    if (i < 0)
        return false;
    const tagTavu_UserAccountInfo& u = info->userList[i];
    *group = accountField(u.szGroupName, 32);
    rights->clear();
    const int n = clampCount(u.nRightNum, 200);
    for (int r = 0; r < n; ++r)
        rights->append(accountField(u.szRights[r], 32));
    return true;
}

// Reads the device-wide list at the head of the accounts, not one user's rights. A record of the
// wrong size gives an empty list.
QByteArrayList accountRightsOffered(const QByteArray& record)
{
    QByteArrayList offered;
    if (record.size() != int(sizeof(tagTavu_UserManageInfo)))
        return offered;
    const auto* info = reinterpret_cast<const tagTavu_UserManageInfo*>(record.constData());
    const int n = clampCount(info->nRightNum, 200);
    for (int r = 0; r < n; ++r)
        offered.append(accountField(info->szRightList[r], 32));
    return offered;
}

// An empty password in a saved record is taken as "not told" and not as "cleared": the user of the
// same name in the held record supplies it. A user whose name isn't in the held record, such as a
// new or renamed one, keeps the empty password. Records of the wrong size are left alone.
void putBackWithheldPasswords(const QByteArray& held, QByteArray* saved)
{
    if (saved->size() != int(sizeof(tagTavu_UserManageInfo)) || held.size() != saved->size())
        return;
    const auto* kept = reinterpret_cast<const tagTavu_UserManageInfo*>(held.constData());
    auto* info = reinterpret_cast<tagTavu_UserManageInfo*>(saved->data());
    const int n = clampCount(info->nUserNum, 60);
    for (int i = 0; i < n; ++i) {
        tagTavu_UserAccountInfo& u = info->userList[i];
        if (u.szPassword[0] != '\0')
            continue;
        const int k = findAccountUser(kept, accountField(u.szName, 32));
        // The whole field is copied byte for byte, so the password comes back exactly as it was
        // held.
        if (k >= 0)
            std::memcpy(u.szPassword, kept->userList[k].szPassword, sizeof u.szPassword);
    }
}

// Sets a password without asking for the old one, unlike command 59 below. Returns 1 on success; a
// record of the wrong size is answered like an unknown user.
int applyAccountPassword(const QByteArray& user, const QByteArray& password, QByteArray* record)
{
    if (record->size() != int(sizeof(tagTavu_UserManageInfo)))
        return Tavu_Account_UserNotExist;
    QByteArray work = *record;
    auto* info = accountRecordOf<tagTavu_UserManageInfo>(&work);
    const int i = findAccountUser(info, user);
    if (i < 0)
        return Tavu_Account_UserNotExist;
    configCopyText(info->userList[i].szPassword, 128, password);
    *record = work;
    return 1;
}

bool isAccountCommand(int nCommand)
{
    return nCommand >= Tavu_Cfg_UserOperationFirst && nCommand <= Tavu_Cfg_UserOperationLast;
}

// The record type that each command carries decides the size. Deleting takes the same full record
// as adding, though only its name is read. 0 stands for a command without a request here.
int accountRequestSize(int nCommand)
{
    switch (nCommand) {
    case 55:
    case 60: return int(sizeof(tagTavu_UserAccountInfo));
    case 56:
    case 61: return int(sizeof(tagTavu_UserGroupInfo));
    case 57: return int(sizeof(tagTavu_ModifyUserInfo));
    case 58: return int(sizeof(tagTavu_ModifyGroupInfo));
    case 59: return int(sizeof(tagTavu_ModifyPasswordInfo));
    default: return 0;
    }
}

// Returns 1 on success, otherwise the account error. The order of the checks in each case decides
// which error is reported when several apply.
int applyAccountCommand(int nCommand, const QByteArray& request, QByteArray* record,
                        const PasswordCheck& oldPasswordAccepted)
{
    // The size must match exactly, because the cases below copy a whole struct out of the request.
    // An unknown command with an empty request passes here and is turned away by the default case.
    if (request.size() != accountRequestSize(nCommand))
        return Tavu_Account_UnknownError;
    QByteArray work = *record;
    auto* info = accountRecordOf<tagTavu_UserManageInfo>(&work);
    // The cases below index, append and shift by these counts, so they are brought into range
    // once, before the switch.
    info->nUserNum = clampCount(info->nUserNum, 60);
    info->nGroupNum = clampCount(info->nGroupNum, 50);
    const char* req = request.constData();

    switch (nCommand) {
    case 55: { // add user
        tagTavu_UserAccountInfo u;
        std::memcpy(&u, req, sizeof u);
        if (findAccountUser(info, accountField(u.szName, 32)) >= 0)
            return Tavu_Account_UserExists;
        if (findGroup(info, accountField(u.szGroupName, 32)) < 0)
            return Tavu_Account_GroupNotExist;
        if (info->nUserNum >= 60)
            return Tavu_Account_UnknownError;
        // Only the defaults create reserved users; a request can't make its new user undeletable.
        u.byReserved = 0;
        info->userList[info->nUserNum++] = u;
        break;
    }
    case 56: { // add group
        tagTavu_UserGroupInfo g;
        std::memcpy(&g, req, sizeof g);
        if (findGroup(info, accountField(g.szName, 32)) >= 0)
            return Tavu_Account_GroupExists;
        if (info->nGroupNum >= 50)
            return Tavu_Account_UnknownError;
        info->groupList[info->nGroupNum++] = g;
        break;
    }
    // Replaces the user's record by the one in the request, except for the password and the
    // reserved mark, which stay as stored. The password has its own command, 59.
    case 57: { // modify user
        tagTavu_ModifyUserInfo m;
        std::memcpy(&m, req, sizeof m);
        const int i = findAccountUser(info, accountField(m.szOldName, 32));
        if (i < 0)
            return Tavu_Account_UserNotExist;
        const QByteArray newName = accountField(m.userInfo.szName, 32);
        const int other = findAccountUser(info, newName);
        // Finding the name at the user's own index is no clash, so a change that keeps the name
        // passes. Renaming "operator" to "guest" is refused while "guest" exists.
        if (other >= 0 && other != i)
            return Tavu_Account_UserExists;
        if (findGroup(info, accountField(m.userInfo.szGroupName, 32)) < 0)
            return Tavu_Account_GroupNotExist;
        tagTavu_UserAccountInfo& u = info->userList[i];
        // A reserved user can have its group, memo and rights changed, but not its name.
        if (u.byReserved && newName != accountField(u.szName, 32))
            return Tavu_Account_UserReserved;
        // Both kept values have to be saved before the assignment below overwrites the whole
        // entry.
        char password[128];
        std::memcpy(password, u.szPassword, sizeof password);
        const unsigned char reserved = u.byReserved;
        u = m.userInfo;
        std::memcpy(u.szPassword, password, sizeof password);
        u.byReserved = reserved;
        break;
    }
    case 58: { // modify group
        tagTavu_ModifyGroupInfo m;
        std::memcpy(&m, req, sizeof m);
        const QByteArray oldName = accountField(m.szOldName, 32);
        const int g = findGroup(info, oldName);
        if (g < 0)
            return Tavu_Account_GroupNotExist;
        const QByteArray newName = accountField(m.groupInfo.szName, 32);
        const int other = findGroup(info, newName);
        if (other >= 0 && other != g)
            return Tavu_Account_GroupExists;
        info->groupList[g] = m.groupInfo;
        // Members follow a renamed group. Left with the old name, they would point to a group that
        // no longer exists, and the in-use check of command 61 would miss them.
        for (int i = 0; i < info->nUserNum; ++i)
            if (accountField(info->userList[i].szGroupName, 32) == oldName)
                configCopyText(info->userList[i].szGroupName, 32, newName);
        break;
    }
    case 59: { // password
        tagTavu_ModifyPasswordInfo m;
        std::memcpy(&m, req, sizeof m);
        const QByteArray name = accountField(m.szUserName, 32);
        const int i = findAccountUser(info, name);
        if (i < 0)
            return Tavu_Account_UserNotExist;
        // The caller's function decides whether the old password fits. It gets the user name, the
        // stored password and the one offered, in that order.
        if (!oldPasswordAccepted(name, accountField(info->userList[i].szPassword, 128),
                                 accountField(m.szOldPassword, 128)))
            return Tavu_Account_PasswordError;
        configCopyText(info->userList[i].szPassword, 128, accountField(m.szNewPassword, 128));
        break;
    }
    case 60: { // delete user
        tagTavu_UserAccountInfo u;
        std::memcpy(&u, req, sizeof u);
        const int i = findAccountUser(info, accountField(u.szName, 32));
        if (i < 0)
            return Tavu_Account_UserNotExist;
        if (info->userList[i].byReserved)
            return Tavu_Account_UserReserved;
        // Closes the gap so that the used entries stay contiguous. With 4 users and index 1
        // deleted, entries 2 and 3 move to 1 and 2, the count becomes 3 and entry 3 is zeroed,
        // which also removes the leftover copy of the last user with its password.
        std::move(info->userList + i + 1, info->userList + info->nUserNum, info->userList + i);
        --info->nUserNum;
        std::memset(&info->userList[info->nUserNum], 0, sizeof(tagTavu_UserAccountInfo));
        break;
    }
    case 61: { // delete group
        tagTavu_UserGroupInfo g;
        std::memcpy(&g, req, sizeof g);
        const QByteArray name = accountField(g.szName, 32);
        const int i = findGroup(info, name);
        if (i < 0)
            return Tavu_Account_GroupNotExist;
        // A group with members is refused, since deleting it would leave users naming a missing
        // group. They have to be moved or deleted first.
        for (int u = 0; u < info->nUserNum; ++u)
            if (accountField(info->userList[u].szGroupName, 32) == name)
                return Tavu_Account_GroupInUse;
        std::move(info->groupList + i + 1, info->groupList + info->nGroupNum, info->groupList + i);
        --info->nGroupNum;
        std::memset(&info->groupList[info->nGroupNum], 0, sizeof(tagTavu_UserGroupInfo));
        break;
    }
    default:
        return Tavu_Account_UnknownError;
    }
    *record = work;
    return 1;
}

} // namespace tavusim
