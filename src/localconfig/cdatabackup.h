#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// Copies a client user's data into a backup folder: the databases, settings and XML files of the
// user's folder and the pictures of its "maps" folder (regular files only, names matched without
// regard to case). Each file is created new under a temporary name and renamed over the old copy, so
// a failed copy never leaves a half-written file under the real name; SQLite databases of any size are
// copied with SQLite's online backup, which reads a consistent state while the log writer writes.
//
// Others may write into a backup folder: nothing is written through a link there. What lies at a
// file's name (a link, a dangling one included, a FIFO, an old copy) is replaced by the rename, never
// opened; the pictures go only into a real "maps" folder, which is never a link. Every file is reached
// through the folder opened at the start, wherever that folder is moved meanwhile; a database copy,
// which SQLite opens by a path, is reported copied only when the file the backup made holds it.
//
// A copy runs on a thread of its own and can be cancelled from any other: it stops between two
// pieces of a file, two steps of a database copy or two tries of a database held by a writer, and
// removes the file it was writing. The files copied whole before stay.
class CDataBackup
{
public:
    enum Result {
        Copied,
        Failed,
        Cancelled
    };

    struct Outcome
    {
        // The names of the files that could not be copied.
        QStringList failed;
        int nCopied = 0;
        // The backup was cancelled before it copied everything.
        bool bCancelled = false;
    };

    // The name patterns of the user's folder and of its maps folder.
    static QStringList dataPatterns();
    static QStringList mapPatterns();

    // Asks the running copy (and any later one of this object) to stop soon. Any thread.
    void cancel() { m_bCancel.store(true); }
    bool isCancelled() const { return m_bCancel.load(); }

    // Copies from strUserFolder into strTarget (which must exist); strExtraDatabase, when it is not
    // empty and lies outside the user folder (a cloud account's log database), is copied as well
    // under its own name unless the user folder has a file of that name. A cancelled backup stops at
    // once and leaves no part of a file; a "maps" folder it made and left empty goes too.
    Outcome backup(const QString& strUserFolder, const QString& strTarget, const QString& strExtraDatabase = QString());

    // One file, through a temporary name; SQLite databases through the online backup.
    Result copyFile(const QString& strSource, const QString& strTarget);
    Result copyDatabase(const QString& strSource, const QString& strTarget);

private:
    // The same into strName of the open folder `folder` (a descriptor; -1 fails).
    Result copyFileInto(const QString& strSource, int folder, const QString& strName);
    Result copyDatabaseInto(const QString& strSource, int folder, const QString& strName);

    std::atomic<bool> m_bCancel{false};
};
