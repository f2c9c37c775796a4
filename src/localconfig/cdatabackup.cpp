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

// How long a database copy waits in a row for the writers to let go of the file.
const qint64 kLockWaitMs = 30000;
// The pages a step of the database copy takes: a few megabytes, so that a cancel waits for little.
const int kPagesPerStep = 1024;
// A file is copied in pieces of this size, the cancel looked at between two.
const qint64 kPieceBytes = 1 << 20;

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

CDataBackup::Result CDataBackup::copyDatabase(const QString& strSource, const QString& strTarget)
{
    if (isCancelled())
        return Cancelled;
    QTemporaryFile temp(strTarget + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return Failed;
    const QString tempPath = temp.fileName();
    temp.close();
    temp.setAutoRemove(false);

    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(strSource).constData(), &source, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK
        && sqlite3_open_v2(QFile::encodeName(tempPath).constData(), &target, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK;
    bool cancelled = false;
    // Tries again while a writer holds the file (BUSY or LOCKED), up to a wait in a row that no
    // commit of the log writer comes near; false when the wait ran out or the copy was cancelled.
    QElapsedTimer busy;
    auto waitForWriter = [&]() {
        if (!busy.isValid())
            busy.start();
        if (busy.elapsed() >= kLockWaitMs)
            return false;
        sqlite3_sleep(10);
        cancelled = isCancelled();
        return !cancelled;
    };
    auto isBusy = [](int rc) { return rc == SQLITE_BUSY || rc == SQLITE_LOCKED; };

    // The copy reads the source in one read transaction from its first page to its last, taken in
    // steps: the copy is of one moment, and no writer can change the file under it (which would make
    // it start over, for ever while the writer goes on); the writer waits meanwhile (its entries
    // stay queued). Between two steps the copy can be cancelled.
    bool reading = false;
    if (ok) {
        ok = sqlite3_exec(source, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        reading = ok;
    }
    if (ok) {
        int rc = SQLITE_BUSY;
        while (!(cancelled = isCancelled())) {
            rc = sqlite3_exec(source, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            if (!isBusy(rc) || !waitForWriter())
                break;
        }
        ok = !cancelled && rc == SQLITE_OK;
    }
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        ok = backup != nullptr;
        if (backup) {
            int rc = SQLITE_OK;
            while (!(cancelled = isCancelled())) {
                rc = sqlite3_backup_step(backup, kPagesPerStep);
                if (rc == SQLITE_OK) {
                    busy.invalidate();
                    continue;
                }
                if (!isBusy(rc) || !waitForWriter())
                    break;
            }
            // Finishing an unfinished copy rolls back what it wrote.
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && !cancelled && rc == SQLITE_DONE;
        }
    }
    if (!ok && !cancelled)
        qWarning() << "backup of the database failed:" << strSource
                   << (source ? sqlite3_errmsg(source) : "") << (target ? sqlite3_errmsg(target) : "");
    if (reading)
        sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(source);
    sqlite3_close(target);
    if (!ok) {
        QFile::remove(tempPath);
        QFile::remove(tempPath + QStringLiteral("-journal"));
        return cancelled ? Cancelled : Failed;
    }
    return replace(tempPath, strTarget) ? Copied : Failed;
}

CDataBackup::Result CDataBackup::copyFile(const QString& strSource, const QString& strTarget)
{
    if (isDatabase(strSource))
        return copyDatabase(strSource, strTarget);
    if (isCancelled())
        return Cancelled;
    // The listing took only regular files, but what lies at a name may change before it is opened.
    QFile in(strSource);
    if (!CRegularFile::openForReading(in))
        return Failed;
    // Written under a temporary name: a copy that fails or is cancelled leaves nothing.
    QSaveFile out(strTarget);
    if (!out.open(QIODevice::WriteOnly))
        return Failed;
    while (!in.atEnd()) {
        if (isCancelled()) {
            out.cancelWriting();
            return Cancelled;
        }
        const QByteArray block = in.read(kPieceBytes);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return Failed;
        }
        if (out.write(block) != block.size()) {
            out.cancelWriting();
            return Failed;
        }
    }
    return out.commit() ? Copied : Failed;
}

CDataBackup::Outcome CDataBackup::backup(const QString& strUserFolder, const QString& strTarget,
                                         const QString& strExtraDatabase)
{
    Outcome outcome;
    auto copyOne = [&](const QString& source, const QString& target, const QString& name) {
        if (outcome.bCancelled)
            return;
        switch (copyFile(source, target)) {
        case Copied:
            ++outcome.nCopied;
            break;
        case Failed:
            outcome.failed << name;
            break;
        case Cancelled:
            outcome.bCancelled = true;
            break;
        }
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
    if (isCancelled())
        outcome.bCancelled = true;
    if (outcome.bCancelled)
        return outcome;

    const QString mapsTarget = strTarget + QStringLiteral("/maps");
    bool madeMaps = false;
    if (!QDir(mapsTarget).exists()) {
        madeMaps = QDir().mkdir(mapsTarget);
        if (!madeMaps)
            outcome.failed << QStringLiteral("maps");
    }
    const QFileInfoList pictures = regularFiles(strUserFolder + QStringLiteral("/maps"), mapPatterns());
    for (const QFileInfo& picture : pictures)
        copyOne(picture.absoluteFilePath(), mapsTarget + QLatin1Char('/') + picture.fileName(),
                QStringLiteral("maps/") + picture.fileName());
    // Only an empty folder goes.
    if (outcome.bCancelled && madeMaps)
        QDir().rmdir(mapsTarget);
    return outcome;
}
