#include "localconfig/cdatabackup.h"

#include "core/cregularfile.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A folder open as a descriptor, closed when it goes; -1 when it could not be opened.
class OpenFolder
{
public:
    explicit OpenFolder(int fd) : m_fd(fd) {}
    ~OpenFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens the folder at strPath, following links: the operator chose it.
int openFolder(const QString& strPath)
{
    return ::open(QFile::encodeName(strPath).constData(), kFolderFlags);
}

// Creates a file new beside strName in the open folder, under a free name that matches none of the
// backup's patterns; that name, or an empty one when none could be made.
QString createTemporary(int folder, const QString& strName, QFile& file)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(strName + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const QString temp = file.fileName();
        if (CRegularFile::createNewIn(folder, file))
            return temp;
    }
    return QString();
}

void removeTemporary(int folder, const QString& strTemp)
{
    ::unlinkat(folder, QFile::encodeName(strTemp).constData(), 0);
}

// SQLite opens a database by its path, and its Unix layer turns every link in that path into the
// text it names before it opens the file. The backup hands it its copy as the file's name in the
// open folder's descriptor, "/proc/self/fd/N/name": opened as it stands, that path leads into the
// folder the backup opened, wherever that folder has been moved and whatever has been made at its
// old name; turned into a text first, it would lead to whatever lies at the folder's name by then.
// This layer is SQLite's own with the path taken as it stands; the last component is still never
// followed when it is a link.
int pathAsItStands(sqlite3_vfs*, const char* szName, int nOut, char* szOut)
{
    const size_t nLength = std::strlen(szName);
    if (szName[0] != '/' || nLength >= size_t(nOut))
        return SQLITE_CANTOPEN;
    std::memcpy(szOut, szName, nLength + 1);
    return SQLITE_OK;
}

const char* descriptorVfsName()
{
    static sqlite3_vfs vfs;
    static const bool bRegistered = [] {
        const sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        if (!base)
            return false;
        vfs = *base;
        vfs.pNext = nullptr;
        vfs.zName = "kesto-open-folder";
        vfs.xFullPathname = pathAsItStands;
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    return bRegistered ? vfs.zName : nullptr;
}

// One number SQLite answers for a pragma of the open database; -1 when it does not.
qint64 pragmaNumber(sqlite3* db, const char* szPragma)
{
    sqlite3_stmt* statement = nullptr;
    qint64 nValue = -1;
    if (sqlite3_prepare_v2(db, szPragma, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        nValue = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return nValue;
}

// Whether strName in the open folder names the file the backup made there (still open as `made`),
// and not something another process put at that name.
bool isMadeAt(int folder, const QString& strName, const QFile& made)
{
    struct stat opened {};
    struct stat there {};
    return ::fstatat(folder, QFile::encodeName(strName).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstat(made.handle(), &opened) == 0 && opened.st_dev == there.st_dev && opened.st_ino == there.st_ino;
}

// The size of the file the backup made; -1 when it cannot be told.
qint64 madeBytes(const QFile& made)
{
    struct stat opened {};
    return ::fstat(made.handle(), &opened) == 0 ? qint64(opened.st_size) : -1;
}

// Puts the temporary file in place of what lies at strName in the same open folder: a file, a FIFO
// or a link (the link itself, never what it names) goes in one step. The temporary file goes when
// the rename fails.
bool replace(int folder, const QString& strTemp, const QString& strName)
{
    if (::renameat(folder, QFile::encodeName(strTemp).constData(), folder, QFile::encodeName(strName).constData()) == 0)
        return true;
    removeTemporary(folder, strTemp);
    return false;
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

CDataBackup::Result CDataBackup::copyDatabase(const QString& strSource, const QString& strTarget)
{
    const QFileInfo target(strTarget);
    const OpenFolder folder(openFolder(target.absolutePath()));
    return copyDatabaseInto(strSource, folder.fd(), target.fileName());
}

CDataBackup::Result CDataBackup::copyDatabaseInto(const QString& strSource, int folder, const QString& strName)
{
    if (isCancelled())
        return Cancelled;
    QFile made;
    const QString temp = folder < 0 ? QString() : createTemporary(folder, strName, made);
    if (temp.isEmpty())
        return Failed;
    // The made file stays open until the copy is checked: its descriptor tells whether SQLite wrote
    // into it. SQLite reaches it through the open folder, never through the folder's name.
    const QByteArray tempPath = "/proc/self/fd/" + QByteArray::number(folder) + '/' + QFile::encodeName(temp);
    const char* szVfs = descriptorVfsName();

    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    // The copy keeps its journal in memory: no second file is made beside it.
    bool ok = szVfs
        && sqlite3_open_v2(QFile::encodeName(strSource).constData(), &source, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK
        && sqlite3_open_v2(tempPath.constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, szVfs)
            == SQLITE_OK
        && sqlite3_exec(target, "PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr) == SQLITE_OK;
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
    // The copy SQLite finished must lie in the file made for it, still at its name: what SQLite
    // wrote anywhere else leaves the made file empty, and a file put at the name meanwhile is
    // another's. Either is a failed copy; another's file stays where it is.
    const qint64 nPages = ok ? pragmaNumber(target, "PRAGMA page_count") : -1;
    const qint64 nPageBytes = ok ? pragmaNumber(target, "PRAGMA page_size") : -1;
    sqlite3_close(source);
    sqlite3_close(target);
    const bool bMadeAtTemp = isMadeAt(folder, temp, made);
    if (ok && (!bMadeAtTemp || nPages < 0 || nPageBytes <= 0 || madeBytes(made) != nPages * nPageBytes)) {
        qWarning() << "backup of the database failed:" << strSource << "the copy is not in the file made for it";
        ok = false;
    }
    if (!ok) {
        if (bMadeAtTemp)
            removeTemporary(folder, temp);
        return cancelled ? Cancelled : Failed;
    }
    if (!replace(folder, temp, strName))
        return Failed;
    // Another file put at the temporary name between the look above and the rename took the copy's
    // place: the copy is reported copied only when its name holds it.
    if (!isMadeAt(folder, strName, made)) {
        qWarning() << "backup of the database failed:" << strSource << "another file took the copy's place";
        return Failed;
    }
    return Copied;
}

CDataBackup::Result CDataBackup::copyFile(const QString& strSource, const QString& strTarget)
{
    const QFileInfo target(strTarget);
    const OpenFolder folder(openFolder(target.absolutePath()));
    return copyFileInto(strSource, folder.fd(), target.fileName());
}

CDataBackup::Result CDataBackup::copyFileInto(const QString& strSource, int folder, const QString& strName)
{
    if (isDatabase(strSource))
        return copyDatabaseInto(strSource, folder, strName);
    if (isCancelled())
        return Cancelled;
    // The listing took only regular files, but what lies at a name may change before it is opened.
    QFile in(strSource);
    if (folder < 0 || !CRegularFile::openForReading(in))
        return Failed;
    // Written under a temporary name: a copy that fails or is cancelled leaves nothing.
    QFile out;
    const QString temp = createTemporary(folder, strName, out);
    if (temp.isEmpty())
        return Failed;
    Result result = Copied;
    while (result == Copied && !in.atEnd()) {
        if (isCancelled()) {
            result = Cancelled;
            break;
        }
        const QByteArray block = in.read(kPieceBytes);
        if ((block.isEmpty() && in.error() != QFileDevice::NoError) || out.write(block) != block.size())
            result = Failed;
    }
    // On the disk before it takes the old copy's place.
    if (result == Copied && (!out.flush() || ::fsync(out.handle()) != 0))
        result = Failed;
    out.close();
    if (result != Copied) {
        removeTemporary(folder, temp);
        return result;
    }
    return replace(folder, temp, strName) ? Copied : Failed;
}

CDataBackup::Outcome CDataBackup::backup(const QString& strUserFolder, const QString& strTarget,
                                         const QString& strExtraDatabase)
{
    Outcome outcome;
    // Every file goes into a folder opened here: what the folder holds at a name (a link, a FIFO) is
    // replaced, never written through.
    auto copyOne = [&](const QString& source, int folder, const QString& name, const QString& shown) {
        if (outcome.bCancelled)
            return;
        switch (copyFileInto(source, folder, name)) {
        case Copied:
            ++outcome.nCopied;
            break;
        case Failed:
            outcome.failed << shown;
            break;
        case Cancelled:
            outcome.bCancelled = true;
            break;
        }
    };

    const OpenFolder target(openFolder(strTarget));
    const QFileInfoList files = regularFiles(strUserFolder, dataPatterns());
    QStringList names;
    for (const QFileInfo& file : files) {
        names << file.fileName();
        copyOne(file.absoluteFilePath(), target.fd(), file.fileName(), file.fileName());
    }

    if (!strExtraDatabase.isEmpty()) {
        const QFileInfo extra(strExtraDatabase);
        const QString userRoot = QDir(strUserFolder).absolutePath() + QLatin1Char('/');
        if (extra.isFile() && !extra.isSymLink() && !extra.absoluteFilePath().startsWith(userRoot)
            && !names.contains(extra.fileName(), Qt::CaseInsensitive))
            copyOne(extra.absoluteFilePath(), target.fd(), extra.fileName(), extra.fileName());
    }
    if (isCancelled())
        outcome.bCancelled = true;
    if (outcome.bCancelled)
        return outcome;

    // The pictures go into a real "maps" folder only. Anything else at that name (a file, a link to a
    // folder, to a file or to nothing) is left as it is and reported, and no picture is copied.
    bool madeMaps = false;
    int mapsFd = ::openat(target.fd(), "maps", kFolderFlags | O_NOFOLLOW);
    if (mapsFd < 0 && errno == ENOENT) {
        // Another client backing up into the same folder may make it first.
        madeMaps = ::mkdirat(target.fd(), "maps", 0777) == 0;
        if (madeMaps || errno == EEXIST)
            mapsFd = ::openat(target.fd(), "maps", kFolderFlags | O_NOFOLLOW);
    }
    const OpenFolder maps(mapsFd);
    if (!maps.isOpen())
        outcome.failed << QStringLiteral("maps");
    const QFileInfoList pictures = regularFiles(strUserFolder + QStringLiteral("/maps"), mapPatterns());
    for (const QFileInfo& picture : pictures)
        copyOne(picture.absoluteFilePath(), maps.fd(), picture.fileName(), QStringLiteral("maps/") + picture.fileName());
    // Only an empty folder goes.
    if (outcome.bCancelled && madeMaps)
        ::unlinkat(target.fd(), "maps", AT_REMOVEDIR);
    return outcome;
}
