#pragma once

#include <QString>
#include <QStringList>

// Copies a client data backup back into a user's folder: the "*.db", "*.ini" and "*.xml" files of
// the backup folder and the "*.jpg", "*.png" and "*.bmp" pictures of its "maps" folder, regular files
// of real folders only (no links, no sub-folders; a "maps" that is a link is not read), each written
// under a temporary name and renamed into place. A link in the user folder where a file or the "maps"
// folder goes is replaced, not written through. The user folder must be a folder directly inside the
// users folder of the installation.
class CDataRestorer
{
public:
    enum Result { Restored = 0, BadArguments = 1, Refused = 2, CopyFailed = 3 };

    explicit CDataRestorer(const QString& strUsersFolder);

    // Checks both folders; false with the reason in error().
    bool check(const QString& strBackup, const QString& strUserFolder);
    Result restore(const QString& strBackup, const QString& strUserFolder);

    QString error() const { return m_strError; }
    QStringList restored() const { return m_restored; }

    static QStringList dataPatterns();
    static QStringList mapPatterns();

private:
    bool copyInto(const QString& strSourceFolder, const QStringList& patterns, const QString& strTargetFolder,
                  const QString& strPrefix);
    static bool copyFile(const QString& strSource, const QString& strTarget);
    // Removes the link at the path, if there is one; false when it cannot be removed.
    static bool replaceLink(const QString& strPath);

    QString m_strUsersFolder;
    QString m_strError;
    QStringList m_restored;
};
