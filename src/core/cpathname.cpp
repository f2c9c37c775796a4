#include "core/cpathname.h"

#include <QDir>
#include <QFileInfo>

QString CPathName::component(const QString& strName)
{
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    QString clean = strName;
    for (QChar& c : clean) {
        if (kRefused.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    clean = clean.trimmed();
    while (clean.endsWith(QLatin1Char('.')))
        clean.chop(1);
    if (clean.isEmpty())
        return QStringLiteral("_");
    return clean;
}

QString CPathName::child(const QString& strFolder, const QString& strName)
{
    if (strFolder.isEmpty())
        return QString();
    const QString root = QDir::cleanPath(strFolder);
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + component(strName));
    if (QFileInfo(path).path() != root || path == root)
        return QString();
    return path;
}
