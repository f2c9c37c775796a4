/*
 * Turns a name into a single file name and joins it to a folder. The name is rewritten code point
 * by code point and never ends up empty; the joined path is then compared as text, without
 * touching the disk.
 */
#include "core/cpathname.h"

#include <QDir>
#include <QFileInfo>
#include <QVector>

QString CPathName::component(const QString& strName)
{
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    QString clean;
    clean.reserve(strName.size());
    // By code point: format characters lie beyond the first plane too (the tag characters).
    const QVector<uint> points = strName.toUcs4();
    for (const uint point : points) {
        const QChar::Category category = QChar::category(point);
        if (category == QChar::Other_Format)
            continue;
        // QChar holds 16 bits: without the 0x80 bound, U+1002F would be cut to U+002F and taken
        // for a slash.
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || (point < 0x80 && kRefused.contains(QChar(point))))
            clean += QLatin1Char('_');
        else
            clean += QString::fromUcs4(&point, 1);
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
    // Cleaned so the parent comparison can match: "rec/" becomes "rec", and "cam/1" gives
    // "rec/cam_1", whose parent is "rec".
    const QString root = QDir::cleanPath(strFolder);
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + component(strName));
    if (QFileInfo(path).path() != root || path == root)
        return QString();
    return path;
}
