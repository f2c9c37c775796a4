#include "cdatarestorer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open descriptor, closed when it goes.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool isLinkAt(int dirFd, const QByteArray& name)
{
    struct stat info {};
    return ::fstatat(dirFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

// Opens the folder `name` inside `dirFd`, never through a link. A missing folder is made; with
// bReplaceLink a link in its place is removed first. -1 when no real folder can be had there.
int openFolderAt(int dirFd, const QByteArray& name, bool bReplaceLink)
{
    const int fd = ::openat(dirFd, name.constData(), kFolderFlags);
    if (fd >= 0)
        return fd;
    const bool missing = errno == ENOENT;
    if (!missing && !(bReplaceLink && isLinkAt(dirFd, name) && ::unlinkat(dirFd, name.constData(), 0) == 0))
        return -1;
    if (::mkdirat(dirFd, name.constData(), 0777) != 0 && errno != EEXIST)
        return -1;
    return ::openat(dirFd, name.constData(), kFolderFlags);
}

// Whether `name` inside `dirFd` still is the folder open as `fd`.
bool stillAt(int dirFd, const QByteArray& name, int fd)
{
    struct stat there {};
    struct stat mine {};
    return ::fstatat(dirFd, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &mine) == 0
        && there.st_dev == mine.st_dev && there.st_ino == mine.st_ino;
}

// The names in an open folder, sorted.
QStringList namesIn(int dirFd)
{
    QStringList names;
    const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return names;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Opens `name` inside `dirFd` for reading when it is a regular file (not a link, a FIFO or a
// folder); -1 otherwise.
int openRegularAt(int dirFd, const QByteArray& name)
{
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool writeAll(int fd, const char* p, ssize_t n)
{
    while (n > 0) {
        const ssize_t done = ::write(fd, p, std::size_t(n));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        p += done;
        n -= done;
    }
    return true;
}

} // namespace

CDataRestorer::CDataRestorer(const QString& strUsersFolder)
    : m_strUsersFolder(strUsersFolder)
{
}

QStringList CDataRestorer::dataPatterns()
{
    return {QStringLiteral("*.db"), QStringLiteral("*.ini"), QStringLiteral("*.xml")};
}

QStringList CDataRestorer::mapPatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp")};
}

bool CDataRestorer::check(const QString& strBackup, const QString& strUserFolder)
{
    const QFileInfo backup(strBackup);
    if (strBackup.isEmpty() || !backup.isDir()) {
        m_strError = QStringLiteral("the backup folder does not exist: ") + strBackup;
        return false;
    }
    if (backup.isSymLink()) {
        m_strError = QStringLiteral("the backup folder is a link: ") + strBackup;
        return false;
    }
    const QString users = QFileInfo(m_strUsersFolder).canonicalFilePath();
    const QFileInfo user(strUserFolder);
    if (users.isEmpty()) {
        m_strError = QStringLiteral("the users folder does not exist: ") + m_strUsersFolder;
        return false;
    }
    // The folder itself must be a real folder (no link leading elsewhere) whose parent is the
    // users folder; a folder that does not exist yet is judged by its parent and its name.
    const QString name = user.fileName();
    const QString parent = QFileInfo(user.absolutePath()).canonicalFilePath();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || parent != users
        || user.isSymLink() || (user.exists() && !user.isDir())) {
        m_strError = QStringLiteral("the user folder is not inside the users folder: ") + strUserFolder;
        return false;
    }
    return true;
}

bool CDataRestorer::writeFile(int sourceFd, int dirFd, const QByteArray& name)
{
    // The temporary file is made new (never through a link); the rename puts it in place of
    // whatever lies at the name, a link included, without following it.
    QByteArray temp;
    int out = -1;
    for (int n = 0; n < 100 && out < 0; ++n) {
        temp = ".restore-" + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(n) + ".tmp";
        out = ::openat(dirFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out < 0 && errno != EEXIST)
            return false;
    }
    if (out < 0)
        return false;
    bool ok = true;
    char block[1 << 16];
    for (;;) {
        const ssize_t n = ::read(sourceFd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!writeAll(out, block, n)) {
            ok = false;
            break;
        }
    }
    ok = ok && ::fsync(out) == 0;
    ok = ::close(out) == 0 && ok;
    if (ok && ::renameat(dirFd, temp.constData(), dirFd, name.constData()) == 0)
        return true;
    ::unlinkat(dirFd, temp.constData(), 0);
    return false;
}

bool CDataRestorer::copyFiles(int sourceFd, const QStringList& patterns, const std::function<int()>& targetFolder,
                              const QString& strPrefix)
{
    bool ok = true;
    for (const QString& name : namesIn(sourceFd)) {
        if (!QDir::match(patterns, name))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        // Only regular files of the backup are read; links, folders and the like are skipped.
        Fd source(openRegularAt(sourceFd, encoded));
        if (!source.isOpen())
            continue;
        if (m_beforeWrite)
            m_beforeWrite(strPrefix + name);
        const int target = targetFolder();
        if (target < 0 || !writeFile(source.get(), target, encoded)) {
            m_strError = QStringLiteral("could not restore ") + strPrefix + name;
            ok = false;
            continue;
        }
        m_restored << strPrefix + name;
    }
    return ok;
}

CDataRestorer::Result CDataRestorer::restore(const QString& strBackup, const QString& strUserFolder)
{
    m_restored.clear();
    if (!check(strBackup, strUserFolder))
        return Refused;
    // The backup is read only from the folders opened here; a link in the place of either is refused.
    const Fd backup(::open(QFile::encodeName(strBackup).constData(), kFolderFlags));
    if (!backup.isOpen()) {
        m_strError = QStringLiteral("the backup folder is a link or cannot be read: ") + strBackup;
        return Refused;
    }
    const Fd backupMaps(::openat(backup.get(), "maps", kFolderFlags));
    if (!backupMaps.isOpen() && errno != ENOENT) {
        m_strError = QStringLiteral("the backup's maps folder is a link or cannot be read: ") + strBackup;
        return Refused;
    }
    // The user folder is opened inside the users folder by its name, never through a link; every
    // file is written relative to the folder opened here.
    const Fd users(::open(QFile::encodeName(QFileInfo(m_strUsersFolder).canonicalFilePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray name = QFile::encodeName(QFileInfo(strUserFolder).fileName());
    const Fd user(users.isOpen() ? openFolderAt(users.get(), name, false) : -1);
    if (!user.isOpen()) {
        m_strError = QStringLiteral("the user folder is not a folder inside the users folder: ") + strUserFolder;
        return Refused;
    }
    bool ok = copyFiles(backup.get(), dataPatterns(), [&] { return user.get(); }, QString());
    // The user's maps folder is judged when the first picture goes into it.
    Fd userMaps;
    bool bMapsTried = false;
    if (backupMaps.isOpen()) {
        ok = copyFiles(backupMaps.get(), mapPatterns(),
                       [&] {
                           if (!bMapsTried)
                               userMaps.reset(openFolderAt(user.get(), "maps", true));
                           bMapsTried = true;
                           return userMaps.get();
                       },
                       QStringLiteral("maps/"))
            && ok;
    }
    if (!stillAt(users.get(), name, user.get()) || (userMaps.isOpen() && !stillAt(user.get(), "maps", userMaps.get()))) {
        m_strError = QStringLiteral("the user folder was moved or replaced during the restore: ") + strUserFolder;
        return CopyFailed;
    }
    return ok ? Restored : CopyFailed;
}
