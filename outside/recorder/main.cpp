// Stand-in for the record-plan recorder that the client starts from its record-plan page.
//
//   RecordPlan <user name> <password file>
//
// The password never travels on the command line: the client writes it to a file only its user can
// read, and the recorder reads that file and deletes it at once. The recorder keeps its run status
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

// Reads the password and removes its file; false when there is no such file.
bool takePassword(const QString& strPath, QByteArray* pPassword)
{
    if (strPath.isEmpty())
        return false;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *pPassword = file.read(256);
    file.close();
    QFile::remove(strPath);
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
