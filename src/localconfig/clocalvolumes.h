#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The mounted volumes that local recording may write to, and their free space. A volume is a folder
// directly under the volume root ("/Volumes" where the system mounts volumes there, "/media"
// elsewhere; tests point it at a folder of their own). A volume is offered when the test folder
// "snvrtest" can be made on it (and is removed again at once).
class CLocalVolumes
{
public:
    // The folder whose sub-folders are the volumes.
    static QString root();
    static void setRoot(const QString& strRoot); // empty: back to the system's
    // The names of the offered volumes, in name order.
    static QStringList writableVolumes();
    // The key of a volume: root + "/" + name + "/".
    static QString volumeKey(const QString& strName);
    // What the record settings offer, as pairs of the shown text (the volume's name) and the record
    // folder (the key), in name order.
    static QList<QPair<QString, QString>> offeredVolumes();

    // Free space of the file system holding a path, available to this user, in gibibytes rounded
    // down; -1 when it cannot be queried.
    static int freeSpaceGiB(const QString& strPath);
    // The same in decimal gigabytes.
    static int freeSpaceGB(const QString& strPath);
    // Replaces the free-space query (tests); empty: the file system's.
    static void setFreeSpaceQuery(const std::function<qint64(const QString& strPath)>& query);

    // Whether a volume with freeGiB gibibytes free can take recordings that keep nReserveMB free:
    // at least one whole gibibyte must remain beyond the reserve.
    static bool enoughSpace(int nFreeGiB, int nReserveMB);
    // The free space the same rule asks for, in whole gibibytes.
    static int requiredGiB(int nReserveMB);

private:
    static qint64 availableBytes(const QString& strPath);
};
