#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The mounted volumes that local recording may write to, and their free space. Every mounted file
// system is a candidate except those kept in memory or made up by the kernel and those mounted
// read-only. Recordings go to the volume's root folder; on the volume that holds the user's video
// folder they go to that folder, since the root of the system's volumes is not the user's to write.
// A volume is offered when a test folder of a new name ("snvrtest-" and six random characters) can be
// made in its record folder; that folder is removed again at once. The mounts, the video folder and
// the free space come through CSeams.
class CLocalVolumes
{
public:
    // What the record settings offer, as pairs of the shown text and the key (the record folder
    // followed by "/"), in the order of the shown texts: the video folder's volume as "Local Disk
    // (folder)", every other volume by its label, or by its root folder when it has none.
    static QList<QPair<QString, QString>> offeredVolumes();
    // Whether a file system type is one recordings never go to: kernel views and memory.
    static bool isPseudoFileSystem(const QByteArray& type);

    // Free space of the file system holding a path, available to this user, in gibibytes rounded
    // down; -1 when it cannot be queried.
    static int freeSpaceGiB(const QString& strPath);
    // The same in decimal gigabytes.
    static int freeSpaceGB(const QString& strPath);

    // Whether a volume with freeGiB gibibytes free can take recordings that keep nReserveMB free:
    // at least one whole gibibyte must remain beyond the reserve.
    static bool enoughSpace(int nFreeGiB, int nReserveMB);
    // The free space the same rule asks for, in whole gibibytes.
    static int requiredGiB(int nReserveMB);

private:
    // Whether a test folder of a new name can be made in a folder (it is removed again).
    static bool canRecordIn(const QString& strFolder);
};
