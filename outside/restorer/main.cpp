// The data restorer: RestoreData <backup folder> <user folder> <application name>. The client starts
// it and ends at once; the restorer gives the client time to close its files, copies the backup back
// into the user folder and ends. KESTO_RESTORE_WAIT_MS sets the wait (3000 ms by default).
#include "cdatarestorer.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: RestoreData <backup folder> <user folder> <application name>\n");
        return CDataRestorer::BadArguments;
    }
    bool bNumber = false;
    int waitMs = qEnvironmentVariableIntValue("KESTO_RESTORE_WAIT_MS", &bNumber);
    if (!bNumber || waitMs < 0)
        waitMs = 3000;
    QThread::msleep(static_cast<unsigned long>(qMin(waitMs, 60000)));

    CDataRestorer restorer(QCoreApplication::applicationDirPath() + QStringLiteral("/data/users"));
    const CDataRestorer::Result result = restorer.restore(args.at(1), args.at(2));
    for (const QString& name : restorer.restored())
        std::printf("restored %s\n", qPrintable(name));
    if (result != CDataRestorer::Restored)
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(3)), qPrintable(restorer.error()));
    return result;
}
