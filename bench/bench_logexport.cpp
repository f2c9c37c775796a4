// The client log's CSV export at 1,000,000 entries (or the count given), measured in rounds against
// two others that produce the same file:
// - "client": the export thread as the log page starts it (CClientLogExport), to a committed file;
// - "records": the way the export went before, each row read through Qt's SQL layer into a library
//   record (BackupLogInfo) and formatted by CLogInfoClient::csvFields, for comparison;
// - "floor": the same rows read with SQLite's own interface and the same fields written with
//   snprintf (device names, user names, type texts and remarks as the client writes them, for the
//   ASCII entries this log holds) into a file: the least the export can do.
// Every kind has a warm-up round first; the order of the kinds is reversed from round to round. Each
// round gives the ratios client / floor and client / records; the program prints their median and
// spread, the client's seconds (wall and CPU of the process) and whether the three files are equal.
//
// Run in a release build: bench/bench_logexport [entries] [rounds]   (1,000,000 and 5)
#include "benchmedian.h"
#include "benchsite.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "core/csqllogmanager.h"
#include "core/globaldata.h"
#include "log/cclientlogexport.h"
#include "log/clogcsvfile.h"
#include "log/cloginfoclient.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"

#include "TavuClient.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Fills a log database with generated entries and times three ways of turning them into the same
// CSV file. main() sets up the application's singletons in a temporary folder, stores the entries
// through storeEntries() and describes the export once in a Setting that all three runners share.
// Each runner returns its times and a digest of its file, which it then deletes. The log manager
// has to be open before the entries are stored, because they go into the database file it has
// created, and it stays open through all rounds since every runner takes the data or the path from
// it.
const QDateTime kExportBase(QDate(2024, 1, 1), QTime(0, 0, 0));

// Entry i depends on i alone, and its remainders mix the cases an export must handle: no device
// when i divides by 4, channel -1 when it divides by 16, no user name when it divides by 3, a
// "Main" text when it divides by 7. Entry 5 is stamped 00:00:10 with sub type 6, device 6, channel
// 4, user "operator" and the text "channel 5 preview started on window 5".
tagTavu_LogInfo exportEntry(int i)
{
    tagTavu_LogInfo e;
    // Zeroing the record leaves szUserName empty where no name is copied and terminates
    // "operator", which is copied without its final zero.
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

// User plus system time of all threads of the process, so the work of the export thread is
// included although the main thread only waits for it.
double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The entries stored straight into the open log database, in one transaction, as the writer stores them.
bool storeEntries(const QString& path, int count)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    // The log manager has the same database open, so a lock it holds is waited for, up to 5
    // seconds.
    sqlite3_busy_timeout(db, 5000);
    // Takes the write lock at once and puts all rows under a single commit; without it SQLite
    // would commit after each insert.
    sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status)"
                       "VALUES (?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    for (int i = 0; i < count; ++i) {
        const tagTavu_LogInfo e = exportEntry(i);
        char time[32];
        // The fixed-width, zero-padded form makes text order equal time order, which the range
        // comparison in runFloor() relies on.
        const int n = std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02d.000", e.nYear, e.nMonth, e.nDay,
                                    e.nHour, e.nMinute, e.nSecond);
        sqlite3_bind_text(st, 1, time, n, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, e.lDeviceID);
        sqlite3_bind_int(st, 3, e.nChannel);
        sqlite3_bind_int(st, 4, 0);
        sqlite3_bind_int(st, 5, e.nSubLogType);
        sqlite3_bind_text(st, 6, e.szUserName, int(qstrnlen(e.szUserName, sizeof e.szUserName)), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, e.szInfo, int(qstrnlen(e.szInfo, sizeof e.szInfo)), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 8, 0);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    const bool ok = sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// What to export, the same for every runner. The user stands in for entries that carry no name,
// and devices maps device ids to the names written.
struct Setting {
    QString folder;
    QDateTime begin;
    QDateTime end;
    QString user;
    QHash<qint64, QString> devices;
};

// Times in seconds. The digest stays empty when the file could not be opened for reading, which
// main() uses to recognise a failed export.
struct Run {
    double wall = 0;
    double cpu = 0;
    QByteArray digest;
};

// The client: the export thread, started and waited for.
Run runClient(const Setting& s, int round)
{
    CClientLogExport::Query query;
    query.pLogs = CSqlLogManager::Instance();
    query.strFolder = s.folder;
    // The round number is joined with + so that %1 stays in the pattern; arg() would replace it.
    query.strNamePattern = QStringLiteral("client_%1_") + QString::number(round) + QStringLiteral(".csv");
    query.when = QDateTime::currentDateTime();
    query.begin = s.begin;
    query.end = s.end;
    query.strCurrentUser = s.user;
    query.deviceNames = s.devices;
    CClientLogExport job(query);
    QString path;
    // Connected without a receiver object, the lambda runs directly in the thread that emits done.
    // Reading path is sound only after wait() has returned. It stays empty when the export reports
    // failure, and so does the digest.
    QObject::connect(&job, &CClientLogExport::done, [&path](bool ok, const QString&, const QString& p, int) {
        if (ok)
            path = p;
    });
    Run run;
    const double cpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    job.start();
    job.wait();
    // Both clocks stop before the file is read back, so hashing and deleting it are not charged to
    // the export. The other two runners do the same.
    run.wall = wall.nsecsElapsed() / 1e9;
    run.cpu = cpuSeconds() - cpu;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        run.digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    QFile::remove(path);
    return run;
}

// The export as it went before: every row through Qt's SQL layer into a record, formatted by csvFields.
Run runRecords(const Setting& s, int round)
{
    const QString path = s.folder + QStringLiteral("/records_%1.csv").arg(round);
    Run run;
    const double cpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    {
        CLogCsvFile file;
        file.create(s.folder, QStringLiteral("records_%1_") + QString::number(round) + QStringLiteral(".csv"),
                    QDateTime::currentDateTime(), CLogInfoClient::csvHeader());
        int n = 0;
        // The connection ends with this object. Declared after file and n, it is destroyed before
        // them, so no later round can call a lambda whose captured references are gone.
        QObject receiver;
        QObject::connect(CSqlLogManager::Instance(), &CSqlLogManager::emitGetBackupLogInfo, &receiver,
                         [&](const Tavu_LogInfo& info, int) {
                             const QString device = info.lDeviceID > 0 ? s.devices.value(info.lDeviceID) : QString();
                             QString user = QString::fromLocal8Bit(info.szUserName, int(qstrnlen(info.szUserName, 64)));
                             // Entries without a stored name are written under the current user;
                             // runFloor() makes the same choice, or the files would differ.
                             if (user.isEmpty())
                                 user = s.user;
                             file.writeLine(CLogInfoClient::csvFields(info, ++n, CLogInfoClient::timeText(info), device,
                                                                      user));
                         });
        QDateTime b = s.begin, e = s.end;
        CSqlLogManager::Instance()->BackupLogInfo(b, e, 0, 0, -1);
        const QString written = file.path();
        // Finishing the file is inside the timed part, as closing it is in runFloor().
        file.finish();
        run.wall = wall.nsecsElapsed() / 1e9;
        run.cpu = cpuSeconds() - cpu;
        QFile f(written);
        if (f.open(QIODevice::ReadOnly))
            run.digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
        QFile::remove(written);
    }
    Q_UNUSED(path);
    return run;
}

// The floor: SQLite's own interface and snprintf, the same rows and fields, into a plain file.
Run runFloor(const Setting& s, int round)
{
    const QString path = s.folder + QStringLiteral("/floor_%1.csv").arg(round);
    // The texts the client looks up once per export, prepared the same way here.
    std::vector<std::string> types(32);
    for (int k = 0; k < 32; ++k)
        types[size_t(k)] = CLogInfoClient::typeText(k).toStdString();
    QHash<qint64, std::string> devices;
    for (auto it = s.devices.cbegin(); it != s.devices.cend(); ++it)
        devices.insert(it.key(), it.value().toStdString());
    const std::string user = s.user.toStdString();
    const std::string mainRemark = CLogInfoClient::remarkText("Main").toStdString();
    const std::string subRemark = CLogInfoClient::remarkText("Sub").toStdString();
    const QByteArray header = CLogCsvFile::encodeLine(CLogInfoClient::csvHeader());

    Run run;
    const double cpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    FILE* out = std::fopen(path.toLocal8Bit().constData(), "wb");
    sqlite3* db = nullptr;
    sqlite3_open_v2(CSqlLogManager::Instance()->databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "select time,DeviceID,ChannelID,SubLogType,DeviceName,Info from operateLogInfo "
                       "where +time >= ? and +time <= ? and +LogType = 0 order by id",
                       -1, &st, nullptr);
    const QByteArray b = s.begin.toString("yyyy-MM-ddTHH:mm:ss.000").toLatin1();
    // Stored times end in .000, so an upper bound ending in .999 takes in the whole last second.
    const QByteArray e = s.end.toString("yyyy-MM-ddTHH:mm:ss.999").toLatin1();
    sqlite3_bind_text(st, 1, b.constData(), b.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, e.constData(), e.size(), SQLITE_TRANSIENT);
    std::fwrite(header.constData(), 1, size_t(header.size()), out);
    std::string buffer;
    // The buffer is written out once it passes 512 KiB and clear() keeps its memory, so with lines
    // under 1 KiB the reserved 1 MiB is not outgrown.
    buffer.reserve(1 << 20);
    char line[1024];
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The column texts belong to SQLite and hold only until the next step, so the line is
        // built before the loop goes on. storeEntries() binds a text to all three columns, so none
        // is NULL for its rows.
        const char* time = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const qint64 device = sqlite3_column_int64(st, 1);
        const int channel = sqlite3_column_int(st, 2);
        const int kind = sqlite3_column_int(st, 3);
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
        const char* info = reinterpret_cast<const char*>(sqlite3_column_text(st, 5));
        const std::string* remark = nullptr;
        if (std::strstr(info, "Main"))
            remark = &mainRemark;
        else if (std::strstr(info, "Sub"))
            remark = &subRemark;
        static const std::string none;
        // The lookup is dereferenced directly, so every positive device id in the log needs an
        // entry in s.devices; main() adds 1 to 50, the ids exportEntry() uses.
        const std::string& deviceName = device > 0 ? *devices.constFind(device) : none;
        // The stored time is cut into its first 10 characters and the 8 after the T. Channels are
        // written one higher, with negative ones as 0. Entry 5, the sixth row, begins
        // "6","2024-01-01 00:00:10","operator" and ends "Device 6","5","channel 5 preview started
        // on window 5".
        const int len = std::snprintf(line, sizeof line, "\"%d\",\"%.10s %.8s\",\"%s\",\"%s\",\"%s\",\"%d\",\"%s\"\n",
                                      ++n, time, time + 11, *name ? name : user.c_str(),
                                      kind >= 0 && kind < 32 ? types[size_t(kind)].c_str() : "", deviceName.c_str(),
                                      (channel < 0 ? -1 : channel) + 1, remark ? remark->c_str() : info);
        buffer.append(line, size_t(len));
        if (buffer.size() > (1 << 19)) {
            std::fwrite(buffer.data(), 1, buffer.size(), out);
            buffer.clear();
        }
    }
    // Writes what is left below the flush threshold; a small log is written entirely here.
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::fclose(out);
    run.wall = wall.nsecsElapsed() / 1e9;
    run.cpu = cpuSeconds() - cpu;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        run.digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    QFile::remove(path);
    return run;
}

// Needs at least one ratio, since the smallest and largest are dereferenced; main() ensures it by
// raising the round count to 1 or more.
void printRatios(const char* what, const std::vector<double>& ratios)
{
    const auto range = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-18s median %.2f  spread %.2f - %.2f  (%zu rounds)\n", what, benchMedian(ratios), *range.first,
                *range.second, ratios.size());
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks the platform then. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, std::atoi(argv[1])) : 1000000;
    const int rounds = argc > 2 ? qMax(1, std::atoi(argv[2])) : 5;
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
    // Waits up to about 5 seconds for the log database to open.
    for (int i = 0; i < 500 && !logs->isOpen(); ++i)
        QThread::msleep(10);
    if (!logs->isOpen() || !storeEntries(logs->databasePath(), count)) {
        std::fprintf(stderr, "the log database could not be filled\n");
        return 1;
    }

    Setting s;
    s.folder = dir.path() + "/exports";
    // The folder must exist beforehand, because the fopen() in runFloor() does not create
    // directories.
    QDir().mkpath(s.folder);
    s.begin = kExportBase;
    // The last entry lies 2 seconds before this end, so the span covers them all; 1,000,000
    // entries reach over about 23 days.
    s.end = kExportBase.addSecs(qint64(count) * 2);
    s.user = "admin";
    // Names for every device id the entries use; the site's own devices are not needed.
    for (int d = 1; d <= 50; ++d)
        s.devices.insert(d, QStringLiteral("Device %1").arg(d));

    std::printf("client log CSV export of %d entries, %d rounds after a warm-up of each kind\n", count, rounds);
    std::fflush(stdout);
    Run client = runClient(s, 0);
    Run records = runRecords(s, 0);
    Run floor = runFloor(s, 0);
    // Compared here on the warm-up files, because the rounds below reuse these variables. The
    // check for an empty digest keeps two failed exports from passing as equal.
    const bool same = client.digest == records.digest && !client.digest.isEmpty();
    const bool sameFloor = client.digest == floor.digest;
    std::vector<double> toFloor, toRecords, clientWall, clientCpu;
    for (int r = 1; r <= rounds; ++r) {
        // Client and floor swap the first and last place from round to round while records stays
        // in the middle, so a steady drift in machine speed does not favour one side.
        if (r % 2) {
            client = runClient(s, r);
            records = runRecords(s, r);
            floor = runFloor(s, r);
        } else {
            floor = runFloor(s, r);
            records = runRecords(s, r);
            client = runClient(s, r);
        }
        toFloor.push_back(client.wall / floor.wall);
        toRecords.push_back(client.wall / records.wall);
        clientWall.push_back(client.wall);
        clientCpu.push_back(client.cpu);
        std::printf("round %d: client %.2f s (CPU %.2f s), records %.2f s, floor %.2f s\n", r, client.wall, client.cpu,
                    records.wall, floor.wall);
        std::fflush(stdout);
    }
    printRatios("client / floor", toFloor);
    printRatios("client / records", toRecords);
    const auto wallRange = std::minmax_element(clientWall.begin(), clientWall.end());
    std::printf("client seconds: median %.2f (%.2f - %.2f), CPU median %.2f; goal < 2 s: %s\n", benchMedian(clientWall),
                *wallRange.first, *wallRange.second, benchMedian(clientCpu),
                benchMedian(clientWall) < 2 ? "met" : "NOT met");
    std::printf("files: client %s records, floor %s\n", same ? "==" : "!=", sameFloor ? "== client" : "!= client");
    std::fflush(stdout);

    // The singletons are ended while dir still exists; its destructor removes the folder with the
    // database after main() returns.
    CSqlLogManager::Uninstance();
    CFuncWidgetManager::Uninstance();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    // The exit status depends only on client and records being equal; the 2 second goal and the
    // floor comparison are just printed.
    return same ? 0 : 1;
}
