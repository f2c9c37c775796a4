// Start-up of the client: the time from starting the program to the first paint of the login dialog,
// and, with automatic log-in, to the first paint of the main window. The client of this build folder
// runs on a copy of its runtime folder; one warm-up start of each kind, then the starts of the two
// kinds alternate. Prints the median and spread of each kind.
//
// Run in a release build, under an X server: xvfb-run -a bench/bench_startup [starts]   (5 when not given)
#include "benchmedian.h"
#include "core/cappfolder.h"
#include "core/ckestocipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct StartupKind
{
    const char* name;
    bool autoLogin;
    const char* mark; // the client's debug line that ends the measurement
    double goalMs;
    std::vector<double> ms;
};

void setAutoLogin(const QString& strApp, bool bAuto)
{
    QSettings ini(strApp + QStringLiteral("/config.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Login/username"), QStringLiteral("admin"));
    ini.setValue(QStringLiteral("Login/autologin"), bAuto);
    ini.setValue(QStringLiteral("Login/savepassword"), bAuto);
    // The simulated site's administrator password, remembered as the login dialog keeps it.
    ini.setValue(QStringLiteral("Login/password"), bAuto ? EncryptRememberedPassword(QStringLiteral("admin")) : QString());
    ini.sync();
}

// Milliseconds from starting the client to its line naming the mark; negative when it never came.
double timeToMark(const QString& strProgram, const char* szMark)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kesto.app.debug=true"));
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    client.start(strProgram, QStringList());
    double ms = -1;
    QByteArray pending;
    while (ms < 0 && timer.elapsed() < 30000 && client.state() != QProcess::NotRunning) {
        if (!client.waitForReadyRead(100))
            continue;
        pending += client.readAll();
        if (pending.contains(szMark))
            ms = timer.nsecsElapsed() / 1e6;
        else
            pending = pending.right(256);
    }
    client.kill();
    client.waitForFinished(10000);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int starts = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;
    const QString built = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    if (!QFileInfo::exists(built + QStringLiteral("/KestoClient"))) {
        std::fprintf(stderr, "no client at %s\n", qPrintable(built));
        return 1;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString appDir = dir.path() + QStringLiteral("/app");
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), built, appDir}) != 0)
        return 1;
    // The remembered password is enciphered under the copy's own key.
    CAppFolder::setPath(appDir);
    const QString program = appDir + QStringLiteral("/KestoClient");

    StartupKind kinds[] = {{"login dialog", false, "login dialog painted", 800, {}},
                           {"main window (automatic log-in)", true, "main window painted", 1500, {}}};
    for (int round = -1; round < starts; ++round) {
        // The order alternates from round to round; round -1 warms up both kinds.
        for (int i = 0; i < 2; ++i) {
            StartupKind& kind = kinds[(round + 2 + i) % 2];
            setAutoLogin(appDir, kind.autoLogin);
            const double ms = timeToMark(program, kind.mark);
            if (ms < 0) {
                std::fprintf(stderr, "%s: the client never reported \"%s\"\n", kind.name, kind.mark);
                return 1;
            }
            if (round >= 0)
                kind.ms.push_back(ms);
        }
    }
    bool met = true;
    for (StartupKind& kind : kinds) {
        std::sort(kind.ms.begin(), kind.ms.end());
        const double median = benchMedian(kind.ms);
        met = met && median < kind.goalMs;
        std::printf("start to %s: median %.0f ms (%.0f-%.0f) over %d starts after a warm-up; goal under %.0f ms\n",
                    kind.name, median, kind.ms.front(), kind.ms.back(), starts, kind.goalMs);
    }
    std::fflush(stdout);
    CAppFolder::setPath(QString());
    return met ? 0 : 1;
}
