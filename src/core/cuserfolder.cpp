#include "core/cuserfolder.h"

#include "core/cappfolder.h"

#include <QDir>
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
