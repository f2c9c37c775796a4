#pragma once

#include <QString>

// Per-user folders under the application folder: "/data/users/<name>" (settings, maps, decoder
// programs, saved preview, and the log database of local accounts) and "/data/cloudusers/<name>"
// (the log database of cloud accounts). A user name comes from a login or from the library and is
// never trusted as a path: it must be a plain folder name.
class CUserFolder
{
public:
    // True when the name can name a folder: not empty, not "." or "..", no leading dot, no path
    // separator, no control character.
    static bool isValidName(const QString& strName);
    // The user's folder, or an empty text when the name is refused. Nothing is created.
    static QString path(const QString& strName, bool bCloud = false);
    // The same, creating the folder; empty when the name is refused or the folder cannot be made.
    static QString ensure(const QString& strName, bool bCloud = false);
    // The settings file "config.ini" of a user folder, to be opened with QSettings: empty for an
    // empty folder, and when anything but a regular file (or nothing) lies at its place. QSettings
    // opens the file itself: a FIFO there would block it for ever, a device feed it without end;
    // such a file is then neither read nor written, as for a user without a folder.
    static QString settingsFile(const QString& strFolder);
};
