// The client log's CSV export at 1,000,000 entries, started from the log page's "Export" button as a
// user does: the time until the file is committed (wall clock and the process's CPU time), how many
// progress reports the page showed, and the longest pause of the GUI thread meanwhile, measured by a
// 10 ms timer on it (the page stays usable when that stays short).
//
// Run in a release build: bench/bench_logexport [entries]   (1,000,000 when not given)
#include "core/cappfolder.h"
#include "benchsite.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "core/csqllogmanager.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "log/cloginfoclient.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/fancymessagebox.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QDateTime kExportBase(QDate(2024, 1, 1), QTime(0, 0, 0));

tagTavu_LogInfo exportEntry(int i)
{
    tagTavu_LogInfo e;
    std::memset(&e, 0, sizeof e);
    const QDateTime t = kExportBase.addSecs(qint64(i) * 2);
    e.nLogType = 0;
    e.nSubLogType = 1 + i % 27;
    e.nYear = t.date().year();
    e.nMonth = t.date().month();
    e.nDay = t.date().day();
    e.nHour = t.time().hour();
    e.nMinute = t.time().minute();
    e.nSecond = t.time().second();
    e.lDeviceID = i % 4 ? 1 + i % 50 : 0;
    e.nChannel = i % 16 - 1;
    if (i % 3)
        std::memcpy(e.szUserName, "operator", 8);
    std::snprintf(e.szInfo, sizeof e.szInfo, i % 7 ? "channel %d preview started on window %d" : "Main stream %d %d",
                  i % 16, i % 64);
    e.nReserved = -1;
    return e;
}

qint64 storedRows(const QString& path)
{
    qint64 n = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_export_count");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("select max(id) from operateLogInfo") && q.next())
                n = q.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase("bench_export_count");
    return n;
}

double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, std::atoi(argv[1])) : 1000000;
    benchQuietDebug();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    benchUseFolder(dir.path());
    CSeams::get().playSound = [](int, const QString&) {};
    CModelManager::Instance();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
        return 1;
    CGlobalData::_User = "admin";

    CSqlLogManager* logs = CSqlLogManager::Instance();
    for (int i = 0; i < 500 && !logs->isOpen(); ++i)
        QThread::msleep(10);
    if (!logs->isOpen()) {
        std::fprintf(stderr, "the log database did not open\n");
        return 1;
    }
    std::printf("writing %d entries to the client log...\n", count);
    std::fflush(stdout);
    const qint64 before = storedRows(logs->databasePath());
    for (int i = 0; i < count; ++i) {
        if (logs->writeLog(exportEntry(i)) != 1)
            return 1;
    }
    while (storedRows(logs->databasePath()) < before + count)
        QThread::msleep(20);

    CLogInfoClient page;
    page.resize(1200, 700);
    page.show();
    page.beginEdit()->setDateTime(kExportBase);
    page.endEdit()->setDateTime(kExportBase.addSecs(qint64(count) * 2));
    QCoreApplication::processEvents();

    // The GUI thread's longest pause while the export runs.
    QElapsedTimer sinceTick;
    qint64 longestPause = 0;
    int ticks = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestPause = qMax(longestPause, sinceTick.elapsed());
        sinceTick.restart();
        ++ticks;
    });
    QStringList shown;

    FancyMessageBox::Instance()->setText(QString());
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    sinceTick.start();
    tick.start();
    page.exportButton()->click();
    QString lastState;
    while (page.isExporting()) {
        // Sleeps until an event comes (the outcome, a progress report, or the next tick) so that the
        // process's CPU time is the export's.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (page.exportState()->text() != lastState) {
            lastState = page.exportState()->text();
            shown << lastState;
        }
    }
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    tick.stop();
    const QString path = page.lastExportPath();
    const QString outcome = FancyMessageBox::Instance()->text();
    std::printf("export of %d entries: %.2f s (process CPU %.2f s), %s, file %.1f MB\n", count, seconds, cpu,
                qPrintable(outcome), QFileInfo(path).size() / 1e6);
    std::printf("the page showed %d progress texts (last: %s); GUI thread: %d ticks, longest pause %lld ms\n",
                shown.size(), qPrintable(shown.isEmpty() ? QString() : shown.last()), ticks, longestPause);
    std::fflush(stdout);

    CSqlLogManager::Uninstance();
    CFuncWidgetManager::Uninstance();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return outcome == QStringLiteral("Client log info export success") && seconds < 3 ? 0 : 1;
}
