// The simulated device's user accounts: the accounts record a device starts with, its security
// questions, the account commands 55 to 61 applied to an accounts record, and the password an
// account holds in it.
#pragma once

#include "simcore.h"

#include <QByteArray>
#include <QByteArrayList>

#include <functional>

namespace tavusim {

struct SiteDevice;

// Fills a zero-filled accounts record (types 54 and 62) for the device's kind; its administrator is
// the account of the site device it reaches, with the site's password.
void accountsDefault(const DeviceState& device, int nChannel, QByteArray* record);
// The accounts record a site device starts with.
QByteArray siteAccountsDefault(const SiteDevice& site);
// The password of a user of an accounts record; false when the record holds no such user.
bool accountPassword(const QByteArray& record, const QByteArray& user, QByteArray* password);
// The group and the rights of a user of an accounts record; false when the record holds no such
// user.
bool accountUserRights(const QByteArray& record, const QByteArray& user, QByteArray* group, QByteArrayList* rights);
// The rights an accounts record offers (its right list).
QByteArrayList accountRightsOffered(const QByteArray& record);
// An accounts record saved by a user without the Account right, who read its passwords empty (the
// command table withholds them): each user it holds with an empty password keeps the password the
// device holds for that user (by name), which the user never saw.
void putBackWithheldPasswords(const QByteArray& held, QByteArray* saved);
// Sets the password of a user of an accounts record: 1, or Tavu_Account_UserNotExist (the record
// then stays as it is).
int applyAccountPassword(const QByteArray& user, const QByteArray& password, QByteArray* record);
// Fills a zero-filled security-question record (type 75).
void safeQuestionDefault(const DeviceState& device, int nChannel, QByteArray* record);

// Whether a command is one of the account commands 55 to 61.
bool isAccountCommand(int nCommand);
// Request size of an account command, 0 for other commands.
int accountRequestSize(int nCommand);
// Whether the device takes a password of a user as the one the user has, given the password the
// accounts record keeps for it.
using PasswordCheck = std::function<bool(const QByteArray& user, const QByteArray& kept, const QByteArray& given)>;
// Applies an account command to the accounts record (resized to the record size when it is not);
// the device's answer: 1 on success, or one of the Tavu_Account_ codes. The record is changed only
// on success. A password change asks for the old password as oldPasswordAccepted takes it.
int applyAccountCommand(int nCommand, const QByteArray& request, QByteArray* record,
                        const PasswordCheck& oldPasswordAccepted);

} // namespace tavusim
