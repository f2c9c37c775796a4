#include "deviceaccounts.h"

#include "accounts.h"
#include "configdefaults.h"
#include "configstore.h"
#include "devicerights.h"
#include "storechange.h"

#include <set>
#include <vector>

namespace tavusim {

namespace {

const int kAccountsSize = int(sizeof(tagTavu_UserManageInfo));

bool storedAccounts(const QByteArray& searchId, QByteArray* record)
{
    Statement q(Core::instance().db(), "SELECT data FROM site_accounts WHERE search_id = ?1");
    q.bind(1, searchId);
    if (!q.step())
        return false;
    *record = q.blob(0);
    return record->size() == kAccountsSize;
}

bool putAccounts(sqlite3* db, const QByteArray& searchId, const QByteArray& record)
{
    return Statement(db, "INSERT OR REPLACE INTO site_accounts(search_id, data) VALUES(?1, ?2)")
        .bind(1, searchId)
        .bindBlob(2, record.constData(), record.size())
        .exec();
}

// Whether a site device takes a password of a user whose accounts record keeps `kept`: that
// password, or the factory account's while the administrator's password is still the site's own.
bool sitePasswordAccepted(const SiteDevice& site, const QByteArray& user, const QByteArray& kept,
                          const QByteArray& given)
{
    if (kept == given)
        return true;
    return site.acceptsFactoryPassword && user == "admin" && user == site.user && given.isEmpty()
           && kept == site.password;
}

} // namespace

// The accounts record of an added device kept by a store written before the accounts were the
// site device's: the newest one of each site device is taken over once. Until now the device let
// its administrator in with the site's password whatever that record said, so the administrator
// keeps that password; the other users keep theirs. Records of added devices that reach no site
// device stay where they are.

bool takeOverDeviceAccounts(sqlite3* db)
{
    const int old = storeTable(db, "config_records");
    if (old != 1)
        return old == 0;
    execSql(db, "CREATE TABLE IF NOT EXISTS site_accounts(search_id TEXT PRIMARY KEY, data BLOB)");
    struct Row {
        long long device;
        QByteArray data;
    };
    std::vector<Row> rows; // newest first
    {
        Statement q(db, "SELECT device, data FROM config_records WHERE command = ?1 ORDER BY rowid DESC");
        q.bind(1, int(Tavu_Cfg_UserManager));
        while (q.step())
            rows.push_back({q.integer(0), q.blob(1)});
        if (!q.finished())
            return false;
    }
    std::set<QByteArray> taken;
    std::set<long long> moved;
    for (const Row& row : rows) {
        SiteDevice site;
        if (!siteDeviceOf(long(row.device), &site))
            continue;
        moved.insert(row.device);
        if (taken.count(site.searchId) || row.data.size() != kAccountsSize)
            continue;
        taken.insert(site.searchId);
        QByteArray kept;
        if (storedAccounts(site.searchId, &kept))
            continue; // the site device already keeps accounts of its own
        QByteArray record = row.data;
        const int r = applyAccountPassword(site.user, site.password, &record);
        if (r <= 0 && r != Tavu_Account_UserNotExist)
            return false;
        if (!putAccounts(db, site.searchId, record))
            return false;
    }
    for (long long device : moved) {
        if (!Statement(db, "DELETE FROM config_records WHERE device = ?1 AND command = ?2")
                 .bind(1, device)
                 .bind(2, int(Tavu_Cfg_UserManager))
                 .exec())
            return false;
    }
    return true;
}

namespace {

void accountsStart()
{
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    execSql(Core::instance().db(), "CREATE TABLE IF NOT EXISTS site_accounts(search_id TEXT PRIMARY KEY, data BLOB)");
}

TAVU_FAMILY("device accounts", accountsStart, nullptr)

} // namespace

QByteArray siteAccounts(const SiteDevice& site)
{
    QByteArray record;
    {
        std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
        if (storedAccounts(site.searchId, &record))
            return record;
    }
    return siteAccountsDefault(site);
}

void keepSiteAccounts(StoreChange& change, const SiteDevice& site, const QByteArray& record)
{
    const QByteArray searchId = site.searchId;
    const bool valid = record.size() == kAccountsSize && !searchId.isEmpty();
    change.keep([valid, searchId, record](sqlite3* db) { return valid && putAccounts(db, searchId, record); });
    change.then(forgetDeviceRights);
}

void forgetSiteAccounts(StoreChange& change, const SiteDevice& site)
{
    const QByteArray searchId = site.searchId;
    change.keep([searchId](sqlite3* db) {
        return Statement(db, "DELETE FROM site_accounts WHERE search_id = ?1").bind(1, searchId).exec();
    });
    change.then(forgetDeviceRights);
}

void forgetSiteAccounts(const SiteDevice& site)
{
    StoreChange change;
    forgetSiteAccounts(change, site);
    change.commit();
}

bool siteAccountAccepted(const SiteDevice& site, const QByteArray& user, const QByteArray& password)
{
    QByteArray kept;
    if (!accountPassword(siteAccounts(site), user, &kept))
        return site.accepts(user, password);
    return sitePasswordAccepted(site, user, kept, password);
}

QByteArray deviceAccounts(const DeviceState& device)
{
    SiteDevice site;
    if (siteDeviceOf(device.lDeviceID, &site))
        return siteAccounts(site);
    return configDefaultRecord(device, -1, Tavu_Cfg_UserManager, kAccountsSize);
}

int keepAccountCommand(StoreChange& change, const DeviceState& device, int nCommand, const QByteArray& request)
{
    SiteDevice site;
    if (!siteDeviceOf(device.lDeviceID, &site))
        return Tavu_Result_DeviceNotExist;
    QByteArray accounts = siteAccounts(site);
    const int r = applyAccountCommand(nCommand, request, &accounts,
                                      [&site](const QByteArray& user, const QByteArray& kept, const QByteArray& given) {
                                          return sitePasswordAccepted(site, user, kept, given);
                                      });
    if (r > 0)
        keepSiteAccounts(change, site, accounts);
    return r;
}

int saveAccountCommand(const DeviceState& device, int nCommand, const QByteArray& request)
{
    // The accounts read and the change kept as one: no other command comes in between.
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    StoreChange change;
    const int r = keepAccountCommand(change, device, nCommand, request);
    if (r > 0 && !change.commit())
        return Tavu_Account_UnknownError;
    return r;
}

int saveDeviceAccounts(const DeviceState& device, const QByteArray& record, int nResult)
{
    SiteDevice site;
    if (!siteDeviceOf(device.lDeviceID, &site))
        return Tavu_Result_DeviceNotExist;
    StoreChange change;
    keepSiteAccounts(change, site, record);
    return change.commit() ? nResult : Tavu_Result_Unknown;
}

} // namespace tavusim
