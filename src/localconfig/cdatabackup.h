#pragma once

#include <QString>
#include <QStringList>

// Copies a client user's data into a backup folder: the databases, settings and XML files of the
// user's folder and the pictures of its "maps" folder (regular files only, names matched without
// regard to case). Each file is written under a temporary name and renamed over the old copy, so a
// failed copy never leaves a half-written file under the real name; SQLite databases of any size are
// copied with SQLite's online backup, which reads a consistent state while the log writer writes.
class CDataBackup
{
public:
    // The name patterns of the user's folder and of its maps folder.
    static QStringList dataPatterns();
    static QStringList mapPatterns();

    // Copies from strUserFolder into strTarget (which must exist); strExtraDatabase, when it is not
    // empty and lies outside the user folder (a cloud account's log database), is copied as well
    // under its own name unless the user folder has a file of that name. Returns the names of the
    // files that could not be copied (empty: everything was copied); *pnCopied counts the copies.
    static QStringList backup(const QString& strUserFolder, const QString& strTarget,
                              const QString& strExtraDatabase = QString(), int* pnCopied = nullptr);

    // One file, through a temporary name; SQLite databases through the online backup.
    static bool copyFile(const QString& strSource, const QString& strTarget);
    static bool copyDatabase(const QString& strSource, const QString& strTarget);

private:
    static bool replace(const QString& strTemp, const QString& strTarget);
};
