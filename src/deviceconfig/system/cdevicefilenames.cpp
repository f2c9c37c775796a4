/*
 * Builds time-stamped file names and joins a name to a folder, refusing a name that is not a plain
 * component.
 */
#include "deviceconfig/system/cdevicefilenames.h"

#include "core/cpathname.h"

#include <QDir>
#include <QFileInfo>

QString CDeviceFileNames::configFile(const QString& strNamePart, bool bWithPart, const QDateTime& time)
{
    QString part;
    if (bWithPart)
        part = (strNamePart.isEmpty() ? QString() : CPathName::component(strNamePart)) + QLatin1Char('_');
    // With an empty part, 14:05 on 1 March 2024 gives "Cfg__202403011405.cfg".
    return QStringLiteral("Cfg_") + part + time.toString(QStringLiteral("yyyyMMddhhmm")) + QStringLiteral(".cfg");
}

QString CDeviceFileNames::cameraLogFile(int nChannel, const QDateTime& time)
{
    return QStringLiteral("Log_%1_%2_.zip")
        .arg(nChannel + 1, 2, 10, QLatin1Char('0'))
        .arg(time.toString(QStringLiteral("yyyyMMddhhmmss")));
}

QString CDeviceFileNames::inFolder(const QString& strFolder, const QString& strName)
{
    // A name that component() would alter is refused, not repaired.
    if (strFolder.isEmpty() || strName != CPathName::component(strName))
        return QString();
    const QDir folder(strFolder);
    const QString path = QDir::cleanPath(folder.absoluteFilePath(strName));
    // Checks the joined path itself: "../x" under "/data" resolves to "/x", whose folder differs.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(folder.absolutePath()))
        return QString();
    return path;
}
