#include "core/cpathname.h"

#include <QDir>
#include <QFileInfo>

bool CPathName::isBidiControl(QChar c)
{
    // Embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069) reorder the text shown
    // after them: a name could show another extension or folder than it has.
    const ushort u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString CPathName::component(const QString& strName)
{
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    QString clean = strName;
    for (QChar& c : clean) {
        if (kRefused.contains(c) || c.category() == QChar::Other_Control || isBidiControl(c))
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
