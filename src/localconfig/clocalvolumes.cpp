#include "localconfig/clocalvolumes.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The folder made on a volume to find out whether recordings can be written there; the X's become
// a name no folder, file or link there has yet.
const char kProbeFolder[] = "snvrtest-XXXXXX";

// Whether a folder lies in the tree of a root folder (both clean and absolute).
bool inTree(const QString& strFolder, const QString& strRoot)
{
    if (strRoot == QLatin1String("/"))
        return strFolder.startsWith(QLatin1Char('/'));
    return strFolder == strRoot || strFolder.startsWith(strRoot + QLatin1Char('/'));
}

QString keyOf(const QString& strFolder)
{
    return strFolder.endsWith(QLatin1Char('/')) ? strFolder : strFolder + QLatin1Char('/');
}

} // namespace

bool CLocalVolumes::isPseudoFileSystem(const QByteArray& type)
{
    static const QSet<QByteArray> kPseudo = {
        "autofs",   "binfmt_misc", "bpf",       "cgroup",      "cgroup2",   "configfs",   "debugfs",
        "devpts",   "devtmpfs",    "efivarfs",  "fusectl",     "hugetlbfs", "mqueue",     "nsfs",
        "proc",     "pstore",      "ramfs",     "rootfs",      "rpc_pipefs", "securityfs", "selinuxfs",
        "sysfs",    "tmpfs",       "tracefs",   "devfs",       "fuse.portal", "fuse.gvfsd-fuse"};
    return kPseudo.contains(type);
}

bool CLocalVolumes::canRecordIn(const QString& strFolder)
{
    if (!QFileInfo(strFolder).isDir())
        return false;
    // Each test makes a folder of a new name, so a folder, file or link left there by a crash or by
    // the user never hides the volume, and only the folder made here is removed again.
    QTemporaryDir probe(QDir(strFolder).filePath(QLatin1String(kProbeFolder)));
    if (!probe.isValid())
        return false;
    // Removed only while empty: whatever another program put into it meanwhile stays.
    probe.setAutoRemove(false);
    QDir(strFolder).rmdir(QFileInfo(probe.path()).fileName());
    return true;
}

QList<QPair<QString, QString>> CLocalVolumes::offeredVolumes()
{
    const CSeams& seams = CSeams::get();
    QList<CMountedVolume> volumes;
    for (CMountedVolume volume : seams.mountedVolumes()) {
        if (!QDir::isAbsolutePath(volume.strRoot))
            continue;
        volume.strRoot = QDir::cleanPath(volume.strRoot);
        volumes << volume;
    }

    // The volume of the video folder is the one mounted deepest on its path, whether it can be
    // recorded on or not.
    const QString videos = seams.videoFolder();
    const QString videoFolder = QDir::isAbsolutePath(videos) ? QDir::cleanPath(videos) : QString();
    int home = -1;
    for (int i = 0; i < volumes.size() && !videoFolder.isEmpty(); ++i)
        if (inTree(videoFolder, volumes.at(i).strRoot)
            && (home < 0 || volumes.at(i).strRoot.size() > volumes.at(home).strRoot.size()))
            home = i;

    QList<QPair<QString, QString>> out;
    QSet<QString> keys;
    for (int i = 0; i < volumes.size(); ++i) {
        const CMountedVolume& volume = volumes.at(i);
        if (!volume.bReady || volume.bReadOnly || isPseudoFileSystem(volume.fileSystem))
            continue;
        QString folder = volume.strRoot;
        QString text = volume.strName.isEmpty() ? folder : volume.strName;
        if (i == home) {
            // The user's video folder is made when it is missing, as the desktop would make it.
            if (!QDir().mkpath(videoFolder))
                continue;
            folder = videoFolder;
            text = QCoreApplication::translate("CLocalVolumes", "Local Disk (%1)").arg(QDir::toNativeSeparators(folder));
        }
        const QString key = keyOf(folder);
        // A folder mounted on twice is offered once.
        if (keys.contains(key) || !canRecordIn(folder))
            continue;
        keys.insert(key);
        out << qMakePair(text, key);
    }
    std::stable_sort(out.begin(), out.end(), [](const QPair<QString, QString>& a, const QPair<QString, QString>& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    return out;
}

int CLocalVolumes::freeSpaceGiB(const QString& strPath)
{
    const qint64 bytes = CSeams::get().freeBytes(strPath);
    const int value = bytes < 0 ? -1 : int(qMin<qint64>(bytes >> 30, INT_MAX));
    qCDebug(lcApp) << "free space =" << value;
    return value;
}

int CLocalVolumes::freeSpaceGB(const QString& strPath)
{
    const qint64 bytes = CSeams::get().freeBytes(strPath);
    const int value = bytes < 0 ? -1 : int(qMin<qint64>(bytes / 1000000000LL, INT_MAX));
    qCDebug(lcApp) << "free space =" << value;
    return value;
}

bool CLocalVolumes::enoughSpace(int nFreeGiB, int nReserveMB)
{
    return nFreeGiB >= 0 && nFreeGiB - nReserveMB / 1024 >= 1;
}

int CLocalVolumes::requiredGiB(int nReserveMB)
{
    return nReserveMB / 1024 + 1;
}
