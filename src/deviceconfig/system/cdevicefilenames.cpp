#include "deviceconfig/system/cdevicefilenames.h"

#include <QDir>
#include <QFileInfo>

QString CDeviceFileNames::component(const QString& strText)
{
    QString name;
    name.reserve(strText.size());
    for (const QChar c : strText) {
        const bool reserved = c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += reserved ? QLatin1Char('_') : c;
    }
    name = name.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("_");
    return name;
}

QString CDeviceFileNames::configFile(const QString& strNamePart, const QDateTime& time)
{
    const QString part = strNamePart.isEmpty() ? QString() : component(strNamePart) + QLatin1Char('_');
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
    if (strFolder.isEmpty() || strName != component(strName))
        return QString();
    const QDir folder(strFolder);
    const QString path = QDir::cleanPath(folder.absoluteFilePath(strName));
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(folder.absolutePath()))
        return QString();
    return path;
}
