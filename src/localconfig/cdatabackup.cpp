#include "localconfig/cdatabackup.h"

#include "core/cregularfile.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>

namespace {

QFileInfoList regularFiles(const QString& strFolder, const QStringList& patterns)
{
    QFileInfoList out;
    QDir dir(strFolder);
    if (!dir.exists())
        return out;
    dir.setNameFilters(patterns);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.isFile() && !entry.isSymLink())
            out << entry;
    return out;
}

// How long a database copy waits in all for the writers to let go of the file.
const qint64 kLockWaitMs = 30000;

bool isDatabase(const QString& strPath)
{
    return strPath.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
}

} // namespace

QStringList CDataBackup::dataPatterns()
{
    return {QStringLiteral("*.db"), QStringLiteral("*.ini"), QStringLiteral("*.xml")};
}

QStringList CDataBackup::mapPatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp")};
}

bool CDataBackup::replace(const QString& strTemp, const QString& strTarget)
{
    // rename() puts the new file in place of the old one in one step.
    if (std::rename(QFile::encodeName(strTemp).constData(), QFile::encodeName(strTarget).constData()) != 0) {
        QFile::remove(strTemp);
        return false;
    }
    return true;
}

bool CDataBackup::copyDatabase(const QString& strSource, const QString& strTarget)
{
    QTemporaryFile temp(strTarget + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return false;
    const QString tempPath = temp.fileName();
    temp.close();

    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(strSource).constData(), &source, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK
        && sqlite3_open_v2(QFile::encodeName(tempPath).constData(), &target, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        ok = backup != nullptr;
        if (backup) {
            // All pages in one step: the step holds the source's read lock from its first page to its
            // last, so the copy is consistent and a writer cannot make it start over; the writer waits
            // meanwhile (its entries stay queued). The lock is tried again while a writer's commit
            // holds the file, up to a total wait that no commit of the log writer comes near.
            QElapsedTimer waited;
            waited.start();
            int rc = sqlite3_backup_step(backup, -1);
            while ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited.elapsed() < kLockWaitMs) {
                sqlite3_sleep(10);
                rc = sqlite3_backup_step(backup, -1);
            }
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
        }
    }
    if (!ok)
        qWarning() << "backup of the database failed:" << strSource
                   << (source ? sqlite3_errmsg(source) : "") << (target ? sqlite3_errmsg(target) : "");
    sqlite3_close(source);
    sqlite3_close(target);
    temp.setAutoRemove(false);
    if (!ok) {
        QFile::remove(tempPath);
        return false;
    }
    return replace(tempPath, strTarget);
}

bool CDataBackup::copyFile(const QString& strSource, const QString& strTarget)
{
    if (isDatabase(strSource))
        return copyDatabase(strSource, strTarget);
    // The listing took only regular files, but what lies at a name may change before it is opened.
    QFile in(strSource);
    if (!CRegularFile::openForReading(in))
        return false;
    QSaveFile out(strTarget);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return false;
        }
        if (out.write(block) != block.size()) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

QStringList CDataBackup::backup(const QString& strUserFolder, const QString& strTarget,
                                const QString& strExtraDatabase, int* pnCopied)
{
    QStringList failed;
    int copied = 0;
    auto copyOne = [&](const QString& source, const QString& target, const QString& name) {
        if (copyFile(source, target))
            ++copied;
        else
            failed << name;
    };

    const QFileInfoList files = regularFiles(strUserFolder, dataPatterns());
    QStringList names;
    for (const QFileInfo& file : files) {
        names << file.fileName();
        copyOne(file.absoluteFilePath(), strTarget + QLatin1Char('/') + file.fileName(), file.fileName());
    }

    if (!strExtraDatabase.isEmpty()) {
        const QFileInfo extra(strExtraDatabase);
        const QString userRoot = QDir(strUserFolder).absolutePath() + QLatin1Char('/');
        if (extra.isFile() && !extra.isSymLink() && !extra.absoluteFilePath().startsWith(userRoot)
            && !names.contains(extra.fileName(), Qt::CaseInsensitive))
            copyOne(extra.absoluteFilePath(), strTarget + QLatin1Char('/') + extra.fileName(), extra.fileName());
    }

    const QString mapsTarget = strTarget + QStringLiteral("/maps");
    if (!QDir(mapsTarget).exists() && !QDir().mkdir(mapsTarget))
        failed << QStringLiteral("maps");
    const QFileInfoList pictures = regularFiles(strUserFolder + QStringLiteral("/maps"), mapPatterns());
    for (const QFileInfo& picture : pictures)
        copyOne(picture.absoluteFilePath(), mapsTarget + QLatin1Char('/') + picture.fileName(),
                QStringLiteral("maps/") + picture.fileName());

    if (pnCopied)
        *pnCopied = copied;
    return failed;
}
