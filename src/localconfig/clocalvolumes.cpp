#include "localconfig/clocalvolumes.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// The folder made on a volume to find out whether recordings can be written there.
const char kProbeFolder[] = "snvrtest";

QString& rootOverride()
{
    static QString root;
    return root;
}

std::function<qint64(const QString&)>& freeSpaceOverride()
{
    static std::function<qint64(const QString&)> query;
    return query;
}

} // namespace

QString CLocalVolumes::root()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
#ifdef Q_OS_MACOS
    return QStringLiteral("/Volumes");
#else
    return QStringLiteral("/media");
#endif
}

void CLocalVolumes::setRoot(const QString& strRoot)
{
    rootOverride() = strRoot;
}

QString CLocalVolumes::volumeKey(const QString& strName)
{
    return root() + QLatin1Char('/') + strName + QLatin1Char('/');
}

QStringList CLocalVolumes::writableVolumes()
{
    QStringList out;
    const QDir dir(root());
    if (!dir.exists())
        return out;
    // Links are not listed: a link under the volume root leads outside the mounted volumes.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // A volume is offered when a test folder can be made on it; the folder goes again at once.
        // A folder of that name already there is not ours: the volume is left out and the folder
        // untouched.
        QDir volume(entry.absoluteFilePath());
        if (!volume.mkdir(QLatin1String(kProbeFolder)))
            continue;
        volume.rmdir(QLatin1String(kProbeFolder));
        out << entry.fileName();
    }
    return out;
}

QList<QPair<QString, QString>> CLocalVolumes::offeredVolumes()
{
    QList<QPair<QString, QString>> out;
    for (const QString& name : writableVolumes())
        out << qMakePair(name, volumeKey(name));
    return out;
}

qint64 CLocalVolumes::availableBytes(const QString& strPath)
{
    if (const auto& query = freeSpaceOverride())
        return query(strPath);
    const QStorageInfo storage(strPath);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

int CLocalVolumes::freeSpaceGiB(const QString& strPath)
{
    const qint64 bytes = availableBytes(strPath);
    const int value = bytes < 0 ? -1 : int(qMin<qint64>(bytes >> 30, INT_MAX));
    qCDebug(lcApp) << "free space =" << value;
    return value;
}

int CLocalVolumes::freeSpaceGB(const QString& strPath)
{
    const qint64 bytes = availableBytes(strPath);
    const int value = bytes < 0 ? -1 : int(qMin<qint64>(bytes / 1000000000LL, INT_MAX));
    qCDebug(lcApp) << "free space =" << value;
    return value;
}

void CLocalVolumes::setFreeSpaceQuery(const std::function<qint64(const QString&)>& query)
{
    freeSpaceOverride() = query;
}

bool CLocalVolumes::enoughSpace(int nFreeGiB, int nReserveMB)
{
    return nFreeGiB >= 0 && nFreeGiB - nReserveMB / 1024 >= 1;
}

int CLocalVolumes::requiredGiB(int nReserveMB)
{
    return nReserveMB / 1024 + 1;
}
