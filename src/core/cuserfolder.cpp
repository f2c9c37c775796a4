/*
 * Maps a user name to a folder below the application folder and finds the settings file inside
 * such a folder. Names pass through isValidName, then path, and ensure adds the creation of the
 * folder. A refusal travels on as an empty string, which settingsFile accepts and returns as empty
 * again.
 */
#include "core/cuserfolder.h"

#include "core/cappfolder.h"
#include "core/cregularfile.h"
#include "core/kestologging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool CUserFolder::isValidName(const QString& strName)
{
    if (strName.isEmpty() || strName.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : strName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString CUserFolder::path(const QString& strName, bool bCloud)
{
    if (!isValidName(strName))
        return QString();
    // The base is cleaned as well because the check below compares strings: for "bob" the parent
    // of base/bob must equal base exactly.
    QString base = QDir::cleanPath(CAppFolder::path() + (bCloud ? "/data/cloudusers" : "/data/users"));
    QString dir = QDir::cleanPath(base + QLatin1Char('/') + strName);
    // The cleaned path must stay one level below its base.
    if (QFileInfo(dir).path() != base)
        return QString();
    return dir;
}

QString CUserFolder::ensure(const QString& strName, bool bCloud)
{
    QString dir = path(strName, bCloud);
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return QString();
    return dir;
}

QString CUserFolder::settingsFile(const QString& strFolder)
{
    if (strFolder.isEmpty())
        return QString();
    const QString file = strFolder + QStringLiteral("/config.ini");
    // A missing file is no refusal: its path is returned so that the settings can be created
    // there.
    if (!QFileInfo::exists(file))
        return file;
    QFile probe(file);
    QString why;
    if (CRegularFile::openForReading(probe, -1, &why))
        return file;
    qCWarning(lcApp) << "user settings file" << file << "not used:" << why;
    return QString();
}
