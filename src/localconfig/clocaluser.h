#pragma once

#include "TavuClient.h"

#include <QString>

// The logged-in client user as the local settings pages need it: the library's record of the user,
// the user's folder under "/data/users/" (whatever the kind of account) and its settings file. The
// user name comes from the library and is used as a folder name only when it is a plain one.
class CLocalUser
{
public:
    // The library's record of the logged-in user, zero-filled first.
    static Tavu_UserInfo record();
    static QString name();
    // The user's folder, or an empty text when the name cannot name one; bCreate makes it.
    static QString folder(bool bCreate = false);
    // The user's "config.ini", or an empty text.
    static QString settingsFile();
};
