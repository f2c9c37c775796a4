#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Copies a client data backup back into a user's folder: the "*.db", "*.ini" and "*.xml" files of
// the backup folder and the "*.jpg", "*.png" and "*.bmp" pictures of its "maps" folder, regular files
// only (no links, no sub-folders), each written under a temporary name and renamed into place. The
// user folder must be a folder directly inside the users folder of the installation.
//
// Every folder is opened once, without following a link in its place, and every file is read and
// written relative to the open folder: a folder swapped for a link after it was opened changes
// nothing, and the restore reports a failure when the user folder's name no longer leads to the
// folder it wrote into. A link in the user folder where a file or the "maps" folder goes is
// replaced, never written through. A backup folder or backup "maps" folder that is a link is not
// read: the restore is refused before anything is written.
class CDataRestorer
{
public:
    enum Result { Restored = 0, BadArguments = 1, Refused = 2, CopyFailed = 3 };

    explicit CDataRestorer(const QString& strUsersFolder);

    // Checks the two paths; false with the reason in error(). restore() checks them again on the
    // folders it opens.
    bool check(const QString& strBackup, const QString& strUserFolder);
    Result restore(const QString& strBackup, const QString& strUserFolder);

    QString error() const { return m_strError; }
    QStringList restored() const { return m_restored; }

    // Called before each file is written, with its name in the user folder ("maps/floor.jpg" for a
    // picture), after the folders were checked and opened.
    void setBeforeWrite(std::function<void(const QString&)> fn) { m_beforeWrite = std::move(fn); }

    static QStringList dataPatterns();
    static QStringList mapPatterns();

private:
    // Copies the matching regular files of the open folder `sourceFd` into the folder that
    // targetFolder() opens (or has open) when the first file is written. False (the reason in
    // error()) when any file failed.
    bool copyFiles(int sourceFd, const QStringList& patterns, const std::function<int()>& targetFolder,
                   const QString& strPrefix);
    // Writes what `sourceFd` holds to `name` in the folder `dirFd`, through a temporary file renamed
    // into place.
    static bool writeFile(int sourceFd, int dirFd, const QByteArray& name);

    QString m_strUsersFolder;
    QString m_strError;
    QStringList m_restored;
    std::function<void(const QString&)> m_beforeWrite;
};
