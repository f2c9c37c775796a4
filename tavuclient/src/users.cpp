// Client users of the library: accounts with salted password hashes, the login session with its
// rights, the devices given to a user, and the library's own local log table.
#include "simcore.h"
#include "recordbytes.h"
#include "site.h"

#include "TavuTestControl.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

#include <atomic>
#include <cstring>
#include <map>

#include <openssl/evp.h>

namespace tavusim {
namespace {

// Also used at login for an account whose stored count is not positive.
constexpr int kHashIterations = 10000;
// The rounds a password set from now on is hashed with (the test control may lower them); each
// account keeps the rounds its hash was made with.
std::atomic<int> g_hashRounds{kHashIterations};
// After five wrong passwords in a row, the sixth attempt is refused even if its password is right.
constexpr int kMaxFailures = 5;
// The sixteen lowest right bits. GetUserPower does not consult this mask for administrators; it
// grants them any right from 0 to 31.
constexpr unsigned int kAllRights = 0xffff;
// A user name that another account already has.
constexpr int kUserNameExist = -38;

// A copy of the user's data made at login, so later calls need not read the users table to decide
// what is allowed.
struct Session {
    bool active = false;
    // Stays 0 for a cloud login, which has no row in the users table.
    long id = 0;
    QByteArray name;
    int loginType = 0;
    // 0 is an administrator; the default of 1 is an operator.
    int userType = 1;
    unsigned int rights = 0;
};

// Guarded by the store mutex, like the user tables.
Session g_session;
std::map<QByteArray, int> g_failures; // wrong passwords in a row per user name; cleared at start

// PBKDF2 with HMAC-SHA256, by libcrypto.
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // 32 bytes is the output length of SHA-256.
    QByteArray out(32, '\0');
    // The call returns 1 on success. Any failure becomes an empty array, which setPassword checks
    // for before it stores anything.
    if (PKCS5_PBKDF2_HMAC(password.constData(), password.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                          salt.size(), iterations, EVP_sha256(), out.size(),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return QByteArray();
    return out;
}

// Each password that is set gets 16 fresh random bytes, so two users with the same password have
// different hashes.
QByteArray newSalt()
{
    QByteArray salt(16, '\0');
    for (int i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return salt;
}

// Collects the differences of all bytes instead of returning at the first one, so the time taken
// does not tell how many leading bytes match. For example, 0x41 against 0x43 leaves 0x02 in diff,
// and no later byte can clear it.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct UserRow {
    long id = 0;
    QByteArray name;
    QByteArray salt;
    QByteArray hash;
    int iterations = kHashIterations;
    int loginType = 0;
    int userType = 1;
    unsigned int rights = 0;
};

// Takes one row from a statement that selects USER_COLUMNS. The column numbers count from 0 in the
// order of that macro, so a change to one needs the same change to the other. Returns false, with
// *u unchanged, when there is no row.
bool readUser(Statement& st, UserRow* u)
{
    if (!st.step())
        return false;
    u->id = static_cast<long>(st.integer(0));
    u->name = st.text(1);
    u->salt = st.blob(2);
    u->hash = st.blob(3);
    u->iterations = static_cast<int>(st.integer(4));
    u->loginType = static_cast<int>(st.integer(5));
    u->userType = static_cast<int>(st.integer(6));
    u->rights = static_cast<unsigned int>(st.integer(7));
    return true;
}

#define USER_COLUMNS "id, name, salt, hash, iterations, login_type, user_type, rights"

// The name column is UNIQUE, so at most one row matches. The comparison is exact, including upper
// and lower case.
bool findUserRow(const QByteArray& name, UserRow* u) // store mutex held
{
    Statement st(Core::instance().db(), "SELECT " USER_COLUMNS " FROM users WHERE name = ?");
    st.bind(1, name);
    return readUser(st, u);
}

void fillUser(const UserRow& u, Tavu_UserInfo* p)
{
    // Clearing the whole record first also leaves the password field empty.
    std::memset(p, 0, sizeof(Tavu_UserInfo));
    p->lUserID = u.id;
    putText(p->szUserName, sizeof p->szUserName, u.name);
    p->nLoginType = u.loginType;
    p->nUserType = u.userType;
    // Administrators are reported with all rights, whatever their row contains.
    p->nUserRight = u.userType == 0 ? kAllRights : u.rights;
}

bool setPassword(long id, const QByteArray& password) // store mutex held
{
    QByteArray salt = newSalt();
    // Read once, so the stored count is the one the hash was made with, even if the test control
    // changes the value meanwhile.
    const int rounds = g_hashRounds.load();
    QByteArray hash = pbkdf2(password, salt, rounds);
    // Nothing has been written yet, so the previous password stays valid.
    if (hash.isEmpty())
        return false;
    // Salt, hash and rounds change in one statement. A mixture of old and new values would make
    // the password impossible to verify.
    Statement st(Core::instance().db(), "UPDATE users SET salt = ?, hash = ?, iterations = ? WHERE id = ?");
    st.bindBlob(1, salt.constData(), salt.size()).bindBlob(2, hash.constData(), hash.size());
    st.bind(3, rounds).bind(4, id);
    return st.exec();
}

// The row is created first because setPassword needs its id. Returns the new id, or 0 on failure.
long insertUser(const QByteArray& name, const QByteArray& password, int userType, unsigned int rights)
{
    sqlite3* db = Core::instance().db();
    Statement st(db, "INSERT INTO users (name, login_type, user_type, rights) VALUES (?, 0, ?, ?)");
    st.bind(1, name).bind(2, userType).bind(3, static_cast<long long>(rights));
    if (!st.exec())
        return 0;
    // SQLite keeps this value per connection, so it must be read before anything else is inserted;
    // callers hold the store mutex for that reason.
    long id = static_cast<long>(sqlite3_last_insert_rowid(db));
    if (!setPassword(id, password))
        return 0;
    return id;
}

// The password of the first administrator, read from the runtime folder's settings (the folder
// that holds the data folder).
QByteArray initialAdminPassword()
{
    // cleanPath removes a trailing slash, without which path() would return the data folder
    // itself: "/run/data/" becomes "/run/data", and its parent is "/run".
    QString dataDir = QDir::cleanPath(Core::instance().dataDir());
    QString runtime = QFileInfo(dataDir).path();
    QSettings settings(QDir(runtime).filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    return settings.value(QStringLiteral("Simulator/AdminPassword"), QStringLiteral("admin")).toString().toLocal8Bit();
}

// Whether the session may change accounts: nobody logged in yet (set-up) or an administrator.
bool mayManage()
{
    // A cloud session passes too, since UserLogin gives it user type 0.
    return !g_session.active || g_session.userType == 0;
}

void usersStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // One call runs all three statements, and each leaves an existing table as it is.
    // AUTOINCREMENT keeps the id of a removed user from being given to a new one.
    sqlite3_exec(core.db(),
                 "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, "
                 "salt BLOB, hash BLOB, iterations INTEGER, login_type INTEGER, user_type INTEGER, rights INTEGER);"
                 "CREATE TABLE IF NOT EXISTS user_devices (user_id INTEGER, device_id INTEGER, "
                 "PRIMARY KEY (user_id, device_id));"
                 "CREATE TABLE IF NOT EXISTS local_log (id INTEGER PRIMARY KEY AUTOINCREMENT, log_type INTEGER, "
                 "sub_type INTEGER, year INTEGER, month INTEGER, day INTEGER, hour INTEGER, minute INTEGER, "
                 "second INTEGER, device_id INTEGER, channel INTEGER, user_name TEXT, info TEXT, "
                 "alarm_state INTEGER);",
                 nullptr, nullptr, nullptr);
    g_session = Session();
    g_failures.clear();
    Statement count(core.db(), "SELECT COUNT(*) FROM users");
    // The first administrator is created only in an empty table, so a password or name changed
    // later is not reset at the next start.
    if (count.step() && count.integer(0) == 0)
        insertUser("admin", initialAdminPassword(), 0, kAllRights);
}

void usersStop()
{
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    g_session = Session();
    g_failures.clear();
}

TAVU_FAMILY("client users", usersStart, usersStop)

} // namespace
} // namespace tavusim

using namespace tavusim;

extern "C" {

int Tavu_Client_UserLogin(const char* szName, const char* szPassword, int nLoginType, char* szServer)
{
    TAVU_BEGIN(szName, nLoginType, szServer);
    QByteArray name = textArg(szName);
    QByteArray password = textArg(szPassword);
    if (name.isEmpty())
        return Tavu_Result_InvalidParam;
    if (nLoginType == 1) {
        // Cloud accounts: the cloud server decides; the simulated one accepts any named account
        // with a password once a server is given.
        if (textArg(szServer).trimmed().isEmpty())
            return Tavu_Result_ConnectServerError;
        if (password.isEmpty())
            return Tavu_Result_InvalidPassword;
        {
            std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
            // The cloud session gets administrator rights. Its login type of 1 keeps EditUser and
            // RemoveUser from taking it for the owner of a local account.
            g_session.active = true;
            g_session.id = 0;
            g_session.name = name.left(63);
            g_session.loginType = 1;
            g_session.userType = 0;
            g_session.rights = kAllRights;
        }
        // The block above has ended, so its lock on the store is released before the message goes
        // out and the devices are told.
        core.message(Tavu_Msg_PlayWnd, Tavu_WndMsg_Login, 0, 0, Tavu_Result_Success);
        devicesUserLoggedIn();
        return Tavu_Result_Success;
    }
    if (nLoginType != 0)
        return Tavu_Result_NotSupported;

    // Declared outside the block because the message after it still needs the user's id.
    UserRow u;
    {
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        if (!findUserRow(name, &u))
            return Tavu_Result_UserNotExist;
        // An account without a password cannot be used until one is set.
        if (password.isEmpty())
            return Tavu_Result_InvalidPassword;
        // Creates a counter of 0 at the first attempt. The name is known to exist by now, so
        // attempts with unknown names add no entries.
        int& failures = g_failures[name];
        // Checked before hashing, so a locked account costs no hash rounds. The lock lasts until
        // the counter is dropped, which happens when the account is renamed or removed or when the
        // family starts or stops.
        if (failures >= kMaxFailures)
            return Tavu_Result_UserLocked;
        // Hashes with the account's own salt and round count, so accounts made under different
        // round settings can all still log in.
        if (!sameBytes(pbkdf2(password, u.salt, u.iterations > 0 ? u.iterations : kHashIterations), u.hash)) {
            ++failures;
            return Tavu_Result_InvalidPassword;
        }
        // Only wrong passwords in a row count; a correct one starts again from zero.
        failures = 0;
        g_session.active = true;
        g_session.id = u.id;
        g_session.name = u.name;
        g_session.loginType = 0;
        g_session.userType = u.userType;
        g_session.rights = u.userType == 0 ? kAllRights : u.rights;
    }
    core.message(Tavu_Msg_PlayWnd, Tavu_WndMsg_Login, u.id, 0, Tavu_Result_Success);
    devicesUserLoggedIn();
    return Tavu_Result_Success;
}

// The password field of every user record stays empty: the library keeps only hashes.
int Tavu_Client_GetLoginedUser(Tavu_UserInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!g_session.active)
        return Tavu_Result_UserNotExist;
    // Filled from the session and not from the table, so a cloud user without a row is reported as
    // well.
    std::memset(pInfo, 0, sizeof(Tavu_UserInfo));
    pInfo->lUserID = g_session.id;
    putText(pInfo->szUserName, sizeof pInfo->szUserName, g_session.name);
    pInfo->nLoginType = g_session.loginType;
    pInfo->nUserType = g_session.userType;
    pInfo->nUserRight = g_session.rights;
    return Tavu_Result_Success;
}

// 1 when the logged-in user holds the right, otherwise 0 (callers read the lowest bit).
int Tavu_Client_GetUserPower(tagTavu_UserRight nRight)
{
    TAVU_BEGIN(static_cast<int>(nRight));
    int right = static_cast<int>(nRight);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // The range check also keeps the shift below within the 32 bits of the mask.
    if (!g_session.active || right < 0 || right > 31)
        return 0;
    if (g_session.userType == 0)
        return 1;
    // With rights of 0x5, right 0 gives 1, right 1 gives 0 and right 2 gives 1.
    return (g_session.rights >> static_cast<unsigned int>(right)) & 1u ? 1 : 0;
}

// Users by ascending id; the next call continues after the id in the record; 0 at the end.
int Tavu_Client_GetFirstUser(Tavu_UserInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    if (!pInfo)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement st(core.db(), "SELECT " USER_COLUMNS " FROM users ORDER BY id LIMIT 1");
    UserRow u;
    if (!readUser(st, &u))
        return 0;
    fillUser(u, pInfo);
    return Tavu_Result_Success;
}

int Tavu_Client_GetNextUser(Tavu_UserInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    if (!pInfo)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement st(core.db(), "SELECT " USER_COLUMNS " FROM users WHERE id > ? ORDER BY id LIMIT 1");
    // The id is read before fillUser overwrites the record. When no user follows, the record stays
    // unchanged.
    st.bind(1, pInfo->lUserID);
    UserRow u;
    if (!readUser(st, &u))
        return 0;
    fillUser(u, pInfo);
    return Tavu_Result_Success;
}

// Adds an operator; returns the new user id.
int Tavu_Client_AddUser(const char* szName, const char* szPassword, int nRights)
{
    TAVU_BEGIN(szName, nRights);
    QByteArray name = textArg(szName).trimmed();
    // An empty password is accepted here, but UserLogin refuses the account until EditUser sets
    // one.
    if (name.isEmpty() || name.size() > 63 || textArg(szPassword).size() > 63)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!mayManage())
        return Tavu_Result_NoPower;
    // Looking first gives the caller a specific result; the UNIQUE constraint alone would only
    // show up as a failed insert.
    UserRow existing;
    if (findUserRow(name, &existing))
        return kUserNameExist;
    long id = insertUser(name, textArg(szPassword), 1, static_cast<unsigned int>(nRights));
    return id > 0 ? static_cast<int>(id) : Tavu_Result_Unknown;
}

// Renames a user, changes the password (an empty password keeps the old one) and the rights of an
// operator. An operator may change only his own account, and not his rights.
int Tavu_Client_EditUser(const char* szOldName, const char* szName, const char* szPassword, int nRights)
{
    TAVU_BEGIN(szOldName, szName, nRights);
    QByteArray oldName = textArg(szOldName);
    QByteArray name = textArg(szName).trimmed();
    QByteArray password = textArg(szPassword);
    if (oldName.isEmpty() || name.isEmpty() || name.size() > 63 || password.size() > 63)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    UserRow u;
    if (!findUserRow(oldName, &u))
        return Tavu_Result_UserNotExist;
    // The login type matters as well as the id, because only a local session refers to a row of
    // this table.
    bool own = g_session.active && g_session.loginType == 0 && g_session.id == u.id;
    if (!mayManage() && !own)
        return Tavu_Result_NoPower;
    // An unchanged name is not looked up, since the search would find the user's own row and
    // report it as taken.
    if (name != u.name) {
        UserRow other;
        if (findUserRow(name, &other))
            return kUserNameExist;
    }
    // An administrator keeps all rights whatever nRights says. For an operator, a caller who may
    // manage accounts sets nRights, while an operator editing himself keeps the stored rights.
    unsigned int rights = u.userType == 0 ? kAllRights : (mayManage() ? static_cast<unsigned int>(nRights) : u.rights);
    Statement st(core.db(), "UPDATE users SET name = ?, rights = ? WHERE id = ?");
    st.bind(1, name).bind(2, static_cast<long long>(rights)).bind(3, u.id);
    if (!st.exec())
        return Tavu_Result_Unknown;
    if (!password.isEmpty() && !setPassword(u.id, password))
        return Tavu_Result_Unknown;
    // Failures are counted per name, so the entry under the old name is dropped and the new name
    // starts without one.
    if (name != u.name)
        g_failures.erase(u.name);
    // The session holds copies, so an edit of the user's own account must be carried over for
    // GetLoginedUser and GetUserPower to show it.
    if (own) {
        g_session.name = name;
        g_session.rights = u.userType == 0 ? kAllRights : rights;
    }
    return Tavu_Result_Success;
}

// The logged-in user and the last administrator cannot be removed.
int Tavu_Client_RemoveUser(const char* szName)
{
    TAVU_BEGIN(szName);
    QByteArray name = textArg(szName);
    if (name.isEmpty())
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    UserRow u;
    if (!findUserRow(name, &u))
        return Tavu_Result_UserNotExist;
    if (!mayManage())
        return Tavu_Result_NoPower;
    // A cloud session is no local user, so its id is not compared.
    if (g_session.active && g_session.loginType == 0 && g_session.id == u.id)
        return Tavu_Result_NoPower;
    if (u.userType == 0) {
        Statement admins(core.db(), "SELECT COUNT(*) FROM users WHERE user_type = 0");
        if (admins.step() && admins.integer(0) <= 1)
            return Tavu_Result_NoPower;
    }
    Statement del(core.db(), "DELETE FROM users WHERE id = ?");
    del.bind(1, u.id);
    if (!del.exec())
        return Tavu_Result_Unknown;
    // The device links have no foreign key that would remove them with the user, so they are
    // deleted here.
    Statement devices(core.db(), "DELETE FROM user_devices WHERE user_id = ?");
    devices.bind(1, u.id).exec();
    // A later account with the same name must not inherit the wrong attempts.
    g_failures.erase(name);
    return Tavu_Result_Success;
}

int Tavu_Client_CheckUserExist(char* szName)
{
    TAVU_BEGIN(szName);
    QByteArray name = textArg(szName);
    if (name.isEmpty())
        return 0;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    UserRow u;
    return findUserRow(name, &u) ? 1 : 0;
}

int Tavu_Client_AddDeviceToUser(const char* szName, long lDeviceID)
{
    TAVU_BEGIN(szName, lDeviceID);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    UserRow u;
    if (!findUserRow(textArg(szName), &u))
        return Tavu_Result_UserNotExist;
    // Only the existence of the device matters, so no place for its data is passed.
    if (!lookupDevice(lDeviceID, nullptr))
        return Tavu_Result_DeviceNotExist;
    if (!mayManage())
        return Tavu_Result_NoPower;
    // The pair of user and device is the primary key. Giving the same device twice therefore
    // succeeds and leaves one row.
    Statement st(core.db(), "INSERT OR IGNORE INTO user_devices (user_id, device_id) VALUES (?, ?)");
    st.bind(1, u.id).bind(2, lDeviceID);
    return st.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

// The device itself is not looked up, so a link can still be taken away after its device is gone.
int Tavu_Client_RemoveDeviceFromUser(const char* szName, long lDeviceID)
{
    TAVU_BEGIN(szName, lDeviceID);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    UserRow u;
    if (!findUserRow(textArg(szName), &u))
        return Tavu_Result_UserNotExist;
    if (!mayManage())
        return Tavu_Result_NoPower;
    Statement st(core.db(), "DELETE FROM user_devices WHERE user_id = ? AND device_id = ?");
    st.bind(1, u.id).bind(2, lDeviceID);
    if (!st.exec())
        return Tavu_Result_Unknown;
    // A DELETE without a match succeeds too, so the number of changed rows tells whether the user
    // had the device. The store mutex keeps other statements from changing that number first.
    return sqlite3_changes(core.db()) > 0 ? Tavu_Result_Success : Tavu_Result_DeviceNotExist;
}

// Date and time come from the caller's record, not from the clock, and no login or right is
// required.
int Tavu_Client_WriteLocalLogInfo(tagTavu_LogInfo info)
{
    TAVU_BEGIN(info.nLogType, info.nSubLogType);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement st(core.db(),
                 "INSERT INTO local_log (log_type, sub_type, year, month, day, hour, minute, second, device_id, "
                 "channel, user_name, info, alarm_state) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The bind numbers follow the column list of the statement, so a new column has to be added in
    // both places.
    st.bind(1, info.nLogType).bind(2, info.nSubLogType).bind(3, info.nYear).bind(4, info.nMonth);
    st.bind(5, info.nDay).bind(6, info.nHour).bind(7, info.nMinute).bind(8, info.nSecond);
    st.bind(9, info.lDeviceID).bind(10, info.nChannel);
    st.bind(11, getText(info.szUserName, sizeof info.szUserName)).bind(12, getText(info.szInfo, sizeof info.szInfo));
    st.bind(13, info.nAlarmState);
    return st.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

} // extern "C"

void TavuTest_SetPasswordHashRounds(int nRounds)
{
    // Zero or a negative number restores the default of 10000.
    g_hashRounds.store(nRounds > 0 ? nRounds : kHashIterations);
}
