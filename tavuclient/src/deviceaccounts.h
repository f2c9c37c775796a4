// The accounts a site device keeps: one accounts record per site device, whichever added device
// reaches it, kept in the state database under the site device's search id. Logins and address
// changes without a login check a user's password against it; the accounts page reads it and the
// account commands change it.
#pragma once

#include "simcore.h"
#include "site.h"

#include <QByteArray>

namespace tavusim {

// The accounts record of a site device: the one kept, or the one it starts with.
QByteArray siteAccounts(const SiteDevice& site);
// Keeps an accounts record (of the record's size) for a site device; false when it was not kept.
bool keepSiteAccounts(const SiteDevice& site, const QByteArray& record);
// The site device starts with its first accounts again; false when the store did not change.
bool forgetSiteAccounts(const SiteDevice& site);

// Whether a site device lets a user in with a password: the password its accounts hold for that
// user. A user the accounts do not hold is the site's own account, when it is the site's user.
// Built-in site devices also take the factory account ("admin" without a password) as long as
// their administrator keeps the site's password.
bool siteAccountAccepted(const SiteDevice& site, const QByteArray& user, const QByteArray& password);

// The same for an added device: the accounts of the site device it reaches, or the accounts a
// device outside the site starts with (it never logs in).
QByteArray deviceAccounts(const DeviceState& device);
// Keeps an accounts record for the site device an added device reaches; false when it reaches none
// or the store did not keep it.
bool keepDeviceAccounts(const DeviceState& device, const QByteArray& record);

// The accounts records a store kept under the client's entries, taken over by their site devices
// (the newest of each); inside the store's takeover.
bool takeOverDeviceAccounts(sqlite3* db);

} // namespace tavusim
