// Stand-in for the record-plan recorder that the client starts from its record-plan page.
//
//   RecordPlan <user name> <password file>
//
// The password never travels on the command line: the client writes it to a file only its user can
// read, in the temporary folder, and the recorder reads that file and deletes it at once. A path that
// is not such a file is neither read nor deleted, and the login fails. The recorder keeps its run status
// under RecordPlan/RunStatus in the config.ini of its own folder, which the client polls:
//   1 started, 2 logging in, 3 login failed (no user name or no password file), 5 running,
//   6 stopping, 7 stopped.
// The client asks it to stop by writing 7 there; the recorder then writes 6, then 7, and exits. It
// also exits when its folder goes away. It records nothing: the client relies only on the status.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kStatusKey = "RecordPlan/RunStatus";

enum RunStatus { Started = 1, LoggingIn = 2, LoginFailed = 3, Running = 5, Stopping = 6, Stopped = 7 };

QString statusFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini");
}

int readStatus()
{
    QSettings ini(statusFile(), QSettings::IniFormat);
    return ini.value(QLatin1String(kStatusKey), 0).toInt();
}

void writeStatus(int nStatus)
{
    QSettings ini(statusFile(), QSettings::IniFormat);
    ini.setValue(QLatin1String(kStatusKey), nStatus);
    ini.sync();
}

// Whether the opened file is one the client wrote for this recorder: a regular file of this user,
// readable and writable by its owner alone.
bool isPasswordFile(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 07777) == (S_IRUSR | S_IWUSR);
}

// Reads the password and removes its file; false when there is no such file. Only a file that the
// client made for the recorder is read and deleted: one directly in the temporary folder, named as
// the client names it, not a link, a regular file of this user with mode 0600. Any other path is
// left alone, whatever it names.
bool takePassword(const QString& strPath, QByteArray* pPassword)
{
    if (strPath.isEmpty())
        return false;
    const QFileInfo info(strPath);
    const QString folder = QDir(QDir::tempPath()).canonicalPath();
    if (folder.isEmpty() || QDir(info.path()).canonicalPath() != folder ||
        !info.fileName().startsWith(QLatin1String("kesto-recordplan-")))
        return false;
    const QByteArray path = QFile::encodeName(strPath);
    struct stat before;
    if (::lstat(path.constData(), &before) != 0 || !isPasswordFile(before))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The file opened must be the one looked at.
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !isPasswordFile(opened) || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino) {
        ::close(fd);
        return false;
    }
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n < 0)
        return false;
    *pPassword = QByteArray(buffer, int(n));
    std::memset(buffer, 0, sizeof buffer);
    ::unlink(path.constData());
    return true;
}

// Writes a status unless the client has asked for a stop meanwhile; false when it has.
bool advance(int nStatus)
{
    if (readStatus() == Stopped)
        return false;
    writeStatus(nStatus);
    QThread::msleep(100);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString strUser = args.value(1);
    QByteArray password;
    const bool bHasPassword = takePassword(args.value(2), &password);
    password.fill('\0');

    writeStatus(Started);
    QThread::msleep(100);
    bool bGoOn = advance(LoggingIn);
    if (bGoOn)
        bGoOn = advance(!strUser.isEmpty() && bHasPassword ? Running : LoginFailed);

    const QString strFolder = QCoreApplication::applicationDirPath();
    while (bGoOn && readStatus() != Stopped) {
        if (!QFileInfo::exists(strFolder))
            return 1;
        QThread::msleep(50);
    }
    writeStatus(Stopping);
    QThread::msleep(100);
    writeStatus(Stopped);
    return 0;
}
