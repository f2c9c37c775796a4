#include "cdatarestorer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

CDataRestorer::CDataRestorer(const QString& strUsersFolder)
    : m_strUsersFolder(strUsersFolder)
{
}

QStringList CDataRestorer::dataPatterns()
{
    return {QStringLiteral("*.db"), QStringLiteral("*.ini"), QStringLiteral("*.xml")};
}

QStringList CDataRestorer::mapPatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp")};
}

bool CDataRestorer::check(const QString& strBackup, const QString& strUserFolder)
{
    const QFileInfo backup(strBackup);
    if (strBackup.isEmpty() || !backup.isDir()) {
        m_strError = QStringLiteral("the backup folder does not exist: ") + strBackup;
        return false;
    }
    const QString users = QFileInfo(m_strUsersFolder).canonicalFilePath();
    const QFileInfo user(strUserFolder);
    if (users.isEmpty()) {
        m_strError = QStringLiteral("the users folder does not exist: ") + m_strUsersFolder;
        return false;
    }
    // The folder itself must be a real folder (no link leading elsewhere) whose parent is the
    // users folder; a folder that does not exist yet is judged by its parent and its name.
    const QString name = user.fileName();
    const QString parent = QFileInfo(user.absolutePath()).canonicalFilePath();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || parent != users
        || user.isSymLink() || (user.exists() && !user.isDir())) {
        m_strError = QStringLiteral("the user folder is not inside the users folder: ") + strUserFolder;
        return false;
    }
    return true;
}

bool CDataRestorer::replaceLink(const QString& strPath)
{
    // A link is replaced, never followed: what it points to may lie outside the user folder.
    return !QFileInfo(strPath).isSymLink() || QFile::remove(strPath);
}

bool CDataRestorer::copyFile(const QString& strSource, const QString& strTarget)
{
    QFile in(strSource);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    if (!replaceLink(strTarget))
        return false;
    QSaveFile out(strTarget);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(block) != block.size())
            return false;
    }
    return out.commit();
}

bool CDataRestorer::copyInto(const QString& strSourceFolder, const QStringList& patterns,
                             const QString& strTargetFolder, const QString& strPrefix)
{
    // Only a real folder of the backup is read; a link in its place is not followed.
    const QFileInfo folder(strSourceFolder);
    if (folder.isSymLink() || !folder.isDir())
        return true;
    QDir source(strSourceFolder);
    source.setNameFilters(patterns);
    bool ok = true;
    const QFileInfoList files = source.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!file.isFile() || file.isSymLink())
            continue;
        if (!replaceLink(strTargetFolder) || !QDir().mkpath(strTargetFolder)
            || !copyFile(file.absoluteFilePath(), strTargetFolder + '/' + file.fileName())) {
            m_strError = QStringLiteral("could not restore ") + strPrefix + file.fileName();
            ok = false;
            continue;
        }
        m_restored << strPrefix + file.fileName();
    }
    return ok;
}

CDataRestorer::Result CDataRestorer::restore(const QString& strBackup, const QString& strUserFolder)
{
    m_restored.clear();
    if (!check(strBackup, strUserFolder))
        return Refused;
    bool ok = copyInto(strBackup, dataPatterns(), strUserFolder, QString());
    ok = copyInto(strBackup + QStringLiteral("/maps"), mapPatterns(), strUserFolder + QStringLiteral("/maps"),
                  QStringLiteral("maps/"))
        && ok;
    return ok ? Restored : CopyFailed;
}
