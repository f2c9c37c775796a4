#include "core/cregularfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setWhy(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

// Hands an open descriptor to `file`; the descriptor is closed when `file` is closed or refuses it.
bool adopt(QFile& file, int fd, QIODevice::OpenMode mode, QString* why)
{
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setWhy(why, file.errorString());
        return false;
    }
    return true;
}

// Opens the file's own path, a relative one inside the open folder `folder`; -1, with the reason,
// when it has no name or the open fails.
int openPath(const QFile& file, int flags, QString* why, int folder = AT_FDCWD)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    if (path.isEmpty()) {
        setWhy(why, QStringLiteral("no file name"));
        return -1;
    }
    const int fd = ::openat(folder, path.constData(), flags | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0)
        setWhy(why, errno == ELOOP && (flags & O_NOFOLLOW) ? QStringLiteral("a link")
                                                          : QString::fromLocal8Bit(std::strerror(errno)));
    return fd;
}

// Keeps a descriptor opened without blocking only when it is a regular file within `maxBytes`
// (-1: any size), and lets it block from then on; otherwise closes it.
bool keepRegular(int fd, qint64 maxBytes, QString* why)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        setWhy(why, kindOf(info.st_mode));
        ::close(fd);
        return false;
    }
    if (maxBytes >= 0 && info.st_size > maxBytes) {
        setWhy(why, QStringLiteral("larger than %1 bytes").arg(maxBytes));
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

} // namespace

bool CRegularFile::openForReading(QFile& file, qint64 maxBytes, QString* why)
{
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = openPath(file, O_RDONLY | O_NONBLOCK, why);
    return fd >= 0 && keepRegular(fd, maxBytes, why) && adopt(file, fd, QIODevice::ReadOnly, why);
}

bool CRegularFile::createNew(QFile& file, QString* why)
{
    return createNewIn(AT_FDCWD, file, why);
}

bool CRegularFile::createNewIn(int folder, QFile& file, QString* why)
{
    const int fd = openPath(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, why, folder);
    return fd >= 0 && adopt(file, fd, QIODevice::WriteOnly, why);
}

bool CRegularFile::openForAppending(QFile& file, QString* why)
{
    const int fd = openPath(file, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK, why);
    return fd >= 0 && keepRegular(fd, -1, why) && adopt(file, fd, QIODevice::WriteOnly | QIODevice::Append, why);
}

bool CRegularFile::copy(const QString& strFrom, const QString& strTo, QString* why)
{
    QFile from(strFrom);
    if (!openForReading(from, -1, why))
        return false;
    QFile to(strTo);
    if (!createNew(to, why))
        return false;
    // `to` was opened from its descriptor and knows no name: a failed copy is removed by its path.
    QByteArray piece;
    do {
        piece = from.read(64 * 1024);
        if (from.error() != QFileDevice::NoError || to.write(piece) != piece.size()) {
            setWhy(why, from.error() != QFileDevice::NoError ? from.errorString() : to.errorString());
            to.close();
            QFile::remove(strTo);
            return false;
        }
    } while (!piece.isEmpty());
    if (!to.flush()) {
        setWhy(why, to.errorString());
        to.close();
        QFile::remove(strTo);
        return false;
    }
    return true;
}

bool CRegularFile::moveToNew(const QString& strFrom, const QString& strTo, QString* why)
{
    const QByteArray from = QFile::encodeName(strFrom);
    const QByteArray to = QFile::encodeName(strTo);
    if (from.isEmpty() || to.isEmpty()) {
        setWhy(why, QStringLiteral("no file name"));
        return false;
    }
    // The rename refuses a taken name itself, so nothing can appear there between a check and it.
    int result = -1;
#ifdef RENAME_NOREPLACE
    result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result == 0 || (errno != EINVAL && errno != ENOSYS)) {
        if (result != 0)
            setWhy(why, QString::fromLocal8Bit(std::strerror(errno)));
        return result == 0;
    }
#endif
    // A file system without that rename: a second name made new (link() follows no link), then the
    // first one taken away.
    result = ::link(from.constData(), to.constData());
    if (result == 0 && ::unlink(from.constData()) != 0) {
        setWhy(why, QString::fromLocal8Bit(std::strerror(errno)));
        ::unlink(to.constData());
        return false;
    }
    if (result != 0)
        setWhy(why, QString::fromLocal8Bit(std::strerror(errno)));
    return result == 0;
}

bool CRegularFile::isRegular(const QString& strPath)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(strPath).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool CRegularFile::somethingAt(const QString& strPath)
{
    struct stat info {};
    return !strPath.isEmpty() && ::lstat(QFile::encodeName(strPath).constData(), &info) == 0;
}

CRegularFile::Lock CRegularFile::openLocked(QFile& file, bool bCreate, QString* why)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    if (path.isEmpty()) {
        setWhy(why, QStringLiteral("no file name"));
        return Lock::Failed;
    }
    // Looked at before the open, so that a FIFO or a device is never opened at all.
    struct stat there {};
    const bool bExists = ::lstat(path.constData(), &there) == 0;
    if (bExists && !S_ISREG(there.st_mode)) {
        setWhy(why, kindOf(there.st_mode));
        return Lock::Unusable;
    }
    if (!bExists && (errno != ENOENT || !bCreate)) {
        setWhy(why, QString::fromLocal8Bit(std::strerror(errno)));
        return Lock::Failed;
    }
    const int fd = ::open(path.constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (bCreate ? O_CREAT : 0), 0600);
    if (fd < 0) {
        const int error = errno;
        setWhy(why, error == ELOOP ? QStringLiteral("a link") : QString::fromLocal8Bit(std::strerror(error)));
        // Something else took the file's place meanwhile, or this user may not read the file; a file
        // that cannot be made (a folder that refuses it) is no such thing.
        const bool bUnusable = error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV ||
                               (bExists && (error == EACCES || error == EPERM));
        return bUnusable ? Lock::Unusable : Lock::Failed;
    }
    if (!keepRegular(fd, -1, why))
        return Lock::Unusable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        setWhy(why, error == EWOULDBLOCK ? QStringLiteral("locked by another process")
                                         : QString::fromLocal8Bit(std::strerror(error)));
        return error == EWOULDBLOCK ? Lock::Busy : Lock::Failed;
    }
    return adopt(file, fd, QIODevice::ReadOnly, why) ? Lock::Held : Lock::Failed;
}

bool CRegularFile::createNewLocked(QFile& file, QString* why)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    if (!createNew(file, why))
        return false;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0) {
        setWhy(why, QStringLiteral("locked by another process"));
        file.close();
        return false;
    }
    // A reader that locked the empty file first may have removed it: what is written must land in the
    // file that the name still names.
    struct stat opened {};
    struct stat there {};
    if (::fstat(file.handle(), &opened) != 0 || ::lstat(path.constData(), &there) != 0 ||
        opened.st_dev != there.st_dev || opened.st_ino != there.st_ino) {
        setWhy(why, QStringLiteral("moved by another process"));
        file.close();
        return false;
    }
    return true;
}
