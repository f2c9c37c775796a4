// The accounts a site device keeps: one accounts record per site device, whichever added device
// reaches it, kept in the state database under the site device's search id. Logins and address
// changes without a login check a user's password against it; the accounts page reads it and the
// account commands change it. What changes the accounts is kept in a change of the store before the
// device answers it.
#pragma once

#include "simcore.h"
#include "site.h"

#include <QByteArray>

namespace tavusim {

class StoreChange;

// The accounts record of a site device: the one kept, or the one it starts with.
QByteArray siteAccounts(const SiteDevice& site);
// Adds to a change: the site device keeps this accounts record. A record of another size than the
// accounts record's fails the change.
void keepSiteAccounts(StoreChange& change, const SiteDevice& site, const QByteArray& record);
// Adds to a change: the site device starts with its first accounts again.
void forgetSiteAccounts(StoreChange& change, const SiteDevice& site);
// The same, kept at once.
void forgetSiteAccounts(const SiteDevice& site);

// Whether a site device lets a user in with a password: the password its accounts hold for that
// user. A user the accounts do not hold is the site's own account, when it is the site's user.
// Built-in site devices also take the factory account ("admin" without a password) as long as
// their administrator keeps the site's password.
bool siteAccountAccepted(const SiteDevice& site, const QByteArray& user, const QByteArray& password);

// The same for an added device: the accounts of the site device it reaches, or the accounts a
// device outside the site starts with (it never logs in).
QByteArray deviceAccounts(const DeviceState& device);

// An account command (55 to 61) applied to the accounts of the site device an added device reaches
// and, when the device takes it, added to the change; the device's answer (1, a Tavu_Account_ code,
// or Tavu_Result_DeviceNotExist for a device that reaches no site device). A password change takes
// as the old password the one the device lets the user in with.
int keepAccountCommand(StoreChange& change, const DeviceState& device, int nCommand, const QByteArray& request);
// The same, kept at once: a command the store could not keep answers Tavu_Account_UnknownError and
// changes nothing.
int saveAccountCommand(const DeviceState& device, int nCommand, const QByteArray& request);
// A whole accounts record saved (54, or 62 which is the same record) is what the site device keeps:
// nResult once kept, Tavu_Result_Unknown when the store could not keep it,
// Tavu_Result_DeviceNotExist for a device that reaches no site device.
int saveDeviceAccounts(const DeviceState& device, const QByteArray& record, int nResult);

// The accounts records a store kept under the client's entries, taken over by their site devices
// (the newest of each); inside the store's takeover.
bool takeOverDeviceAccounts(sqlite3* db);

} // namespace tavusim
