#include "testregistry.h"

#include "core/cregularfile.h"
#include "localconfig/cdatabackup.h"
#include "fifowatch.h"
#include "openfileoffset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <thread>

#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes of a blob that one more overflow page of a 512-byte page holds.
const int kOverflowBytes = 508;

// Runs statements on a connection of the calling thread, removed afterwards; the last statement's
// first value, or an invalid value when a statement failed.
QVariant runOn(const QString& path, const QStringList& statements, const QVariantList& values = {})
{
    const QString name = QStringLiteral("tst_databackup_%1").arg(quintptr(QThread::currentThreadId()));
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            bool ok = true;
            for (const QString& sql : statements) {
                ok = q.prepare(sql);
                for (const QVariant& value : values)
                    if (sql.contains('?'))
                        q.addBindValue(value);
                ok = ok && q.exec();
                if (!ok) {
                    qWarning() << sql << q.lastError().text();
                    break;
                }
            }
            if (ok)
                result = q.next() ? q.value(0) : QVariant(QString());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// A new database of 512-byte pages holding one blob of the given size and an empty table w; its
// number of pages.
int makeBackupSource(const QString& path, qint64 blobBytes)
{
    QFile::remove(path);
    return runOn(path, {"PRAGMA page_size = 512", "CREATE TABLE t(id INTEGER PRIMARY KEY, b BLOB)",
                        "CREATE TABLE w(id INTEGER PRIMARY KEY, v INTEGER)", "INSERT INTO t(b) VALUES(zeroblob(?))",
                        "PRAGMA page_count"},
                 {blobBytes})
        .toInt();
}

// A database of exactly nPages pages: an overflow page more for each 508 bytes of the blob.
bool makeBackupSourceOf(const QString& path, int nPages)
{
    const int base = makeBackupSource(path, 100000);
    return base > 0 && makeBackupSource(path, 100000 + qint64(kOverflowBytes) * (nPages - base)) == nPages;
}

// The size of the largest entry of a folder; -1 when it holds none.
qint64 largestEntry(const QString& folder)
{
    qint64 largest = -1;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        largest = qMax(largest, entry.size());
    return largest;
}

// Every entry below a folder, sub-folders with a "/" of their own.
QStringList entriesBelow(const QString& folder)
{
    QStringList out;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        if (entry.isDir()) {
            out << entry.fileName() + "/";
            for (const QString& below : entriesBelow(entry.absoluteFilePath()))
                out << entry.fileName() + "/" + below;
        } else {
            out << entry.fileName();
        }
    }
    return out;
}

bool makeSparse(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Another process that puts a file of its own at the database copy's temporary name the moment
// SQLite opens that name, and the backup's file back at it right after. Armed, SQLite's next open of
// a "logs.db." name moves the file there aside, makes their file at the name (kept open), opens that
// and moves the backup's file back over it.
sqlite3_syscall_ptr s_sqliteOpen = nullptr;
std::atomic<bool> s_swapAtOpenArmed{false};
int s_swapAtOpenTheirs = -1;
bool s_swapAtOpenDone = false;

int swapAtOpen(const char* szPath, int nFlags, int nMode)
{
    const auto sqliteOpen = reinterpret_cast<int (*)(const char*, int, int)>(s_sqliteOpen);
    const char* szName = std::strrchr(szPath, '/');
    if (!szName || std::strncmp(szName + 1, "logs.db.", 8) != 0 || !s_swapAtOpenArmed.exchange(false))
        return sqliteOpen(szPath, nFlags, nMode);
    const QByteArray aside = QByteArray(szPath) + ".aside";
    if (::rename(szPath, aside.constData()) != 0)
        return sqliteOpen(szPath, nFlags, nMode);
    s_swapAtOpenTheirs = ::open(szPath, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const int opened = sqliteOpen(szPath, nFlags, nMode);
    s_swapAtOpenDone = s_swapAtOpenTheirs >= 0 && ::rename(aside.constData(), szPath) == 0;
    return opened;
}

// Another process that puts a file of its own at the database copy's temporary name just as the
// backup renames the copy into place. Armed with the backup folder's device and inode, the next
// rename of a "logs.db." name out of that folder runs it first.
std::atomic<bool> s_swapBeforeRenameArmed{false};
dev_t s_swapBeforeRenameDevice = 0;
ino_t s_swapBeforeRenameInode = 0;
std::atomic<bool> s_swapBeforeRenameDone{false};

using RenameatCall = int (*)(int, const char*, int, const char*);

RenameatCall libraryRenameat()
{
    static const RenameatCall call = reinterpret_cast<RenameatCall>(::dlsym(RTLD_NEXT, "renameat"));
    return call;
}

void swapBeforeRename(int folder, const char* szName)
{
    struct stat opened {};
    if (std::strncmp(szName, "logs.db.", 8) != 0 || ::fstat(folder, &opened) != 0
        || opened.st_dev != s_swapBeforeRenameDevice || opened.st_ino != s_swapBeforeRenameInode
        || !s_swapBeforeRenameArmed.exchange(false))
        return;
    const int their = ::openat(folder, "their.db", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (their >= 0 && ::write(their, "theirs", 6) == 6 && libraryRenameat()(folder, "their.db", folder, szName) == 0)
        s_swapBeforeRenameDone.store(true);
    if (their >= 0)
        ::close(their);
}

} // namespace

// Every renameat of the test program passes here, the backup's included.
extern "C" int renameat(int oldFolder, const char* szOld, int newFolder, const char* szNew) noexcept
{
    if (s_swapBeforeRenameArmed.load())
        swapBeforeRename(oldFolder, szOld);
    return libraryRenameat()(oldFolder, szOld, newFolder, szNew);
}

// The data backup's database copy: any size, and a consistent copy while another connection writes.
class TestDataBackup : public QObject
{
    Q_OBJECT

private slots:
    void copiesAnySize_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("small") << 300;
        // The copy once took 1,000 steps of 64 pages at most.
        QTest::newRow("64,000 pages") << 64000;
        QTest::newRow("64,001 pages") << 64001;
        QTest::newRow("100,000 pages") << 100000;
    }

    void copiesAnySize()
    {
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString source = dir.path() + "/logs.db";
        QVERIFY(makeBackupSourceOf(source, pages));
        const QString target = dir.path() + "/copy.db";
        CDataBackup backup;
        QCOMPARE(backup.copyDatabase(source, target), CDataBackup::Copied);
        QCOMPARE(runOn(target, {"PRAGMA page_count"}).toInt(), pages);
        QCOMPARE(runOn(target, {"PRAGMA integrity_check"}).toString(), QString("ok"));
        QCOMPARE(runOn(target, {"SELECT length(b) FROM t"}).toLongLong(),
                 runOn(source, {"SELECT length(b) FROM t"}).toLongLong());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"copy.db", "logs.db"}));
    }

    // A writer commits row after row, as fast as it can, all through the copy: the copy finishes and
    // holds the rows of one moment, between those before it began and those after it ended.
    void copiesWhileAnotherConnectionWrites()
    {
        QTemporaryDir dir;
        const QString source = dir.path() + "/logs.db";
        QVERIFY(makeBackupSourceOf(source, 40000));
        std::atomic<bool> stop{false};
        std::atomic<int> committed{0};
        std::atomic<bool> failed{false};
        std::thread writer([&] {
            const QString name = QStringLiteral("tst_databackup_writer");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
                db.setDatabaseName(source);
                db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
                if (db.open()) {
                    QSqlQuery q(db);
                    q.exec("PRAGMA synchronous = OFF");
                    q.prepare("INSERT INTO w(v) VALUES(?)");
                    // Ends on its own after a while, so that a copy that cannot finish while it
                    // writes shows as a writer that stopped before the copy ended.
                    QElapsedTimer running;
                    running.start();
                    while (!stop.load() && running.elapsed() < 20000) {
                        q.addBindValue(committed.load());
                        if (!q.exec()) {
                            failed = true;
                            break;
                        }
                        ++committed;
                    }
                } else {
                    failed = true;
                }
            }
            QSqlDatabase::removeDatabase(name);
        });
        QVERIFY(QTest::qWaitFor([&] { return committed.load() >= 20 || failed.load(); }, kWaitMs));
        const int before = committed.load();
        const QString target = dir.path() + "/copy.db";
        CDataBackup backup;
        const bool copied = backup.copyDatabase(source, target) == CDataBackup::Copied;
        const int after = committed.load();
        // The writer goes on after the copy.
        QVERIFY(QTest::qWaitFor([&] { return committed.load() >= after + 20 || failed.load(); }, kWaitMs));
        stop = true;
        writer.join();
        QVERIFY(!failed.load());
        QVERIFY(copied);
        QCOMPARE(runOn(target, {"PRAGMA integrity_check"}).toString(), QString("ok"));
        const int rows = runOn(target, {"SELECT count(*) FROM w"}).toInt();
        // A row committed just before the copy ended may not be counted yet.
        QVERIFY2(rows >= before && rows <= after + 1, qPrintable(QString("%1 %2 %3").arg(before).arg(rows).arg(after)));
        QCOMPARE(runOn(target, {"SELECT count(*) FROM w WHERE v <> id - 1"}).toInt(), 0);
    }

    // A writer holds the database as the copy starts: the copy waits for it and holds its commit.
    void waitsForAWriterThatHoldsTheFile()
    {
        QTemporaryDir dir;
        const QString source = dir.path() + "/logs.db";
        QVERIFY(makeBackupSourceOf(source, 1000));
        const QString target = dir.path() + "/copy.db";
        std::atomic<int> copied{-1};
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_databackup_holder");
            holder.setDatabaseName(source);
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("INSERT INTO w(v) VALUES(7)"));
            CDataBackup backup;
            std::thread copy([&] { copied = backup.copyDatabase(source, target) == CDataBackup::Copied ? 1 : 0; });
            QTest::qWait(300);
            const int early = copied.load();
            QVERIFY(q.exec("COMMIT"));
            copy.join();
            QCOMPARE(early, -1);
        }
        QSqlDatabase::removeDatabase("tst_databackup_holder");
        QCOMPARE(copied.load(), 1);
        QCOMPARE(runOn(target, {"SELECT v FROM w"}).toInt(), 7);
    }

    // A copy cancelled from another thread stops soon and leaves nothing of the file it was writing:
    // a large file (sparse, made at once) between two pieces, a large database between two steps,
    // a database a writer holds between two tries (it would wait 30 s for the writer otherwise).
    void cancelledCopyStopsSoon_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("large file") << "file";
        QTest::newRow("large database") << "database";
        QTest::newRow("database held by a writer") << "held";
    }

    void cancelledCopyStopsSoon()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString out = dir.path() + "/out";
        QVERIFY(QDir().mkdir(out));
        const QString source = dir.path() + (kind == "file" ? "/big.ini" : "/logs.db");
        if (kind == "file")
            QVERIFY(makeSparse(source, qint64(2) << 30));
        else
            QVERIFY(makeBackupSourceOf(source, kind == "database" ? 400000 : 1000));
        const QString holderName = QStringLiteral("tst_databackup_holder");
        std::unique_ptr<QSqlQuery> holding;
        if (kind == "held") {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", holderName);
            holder.setDatabaseName(source);
            QVERIFY(holder.open());
            holding = std::make_unique<QSqlQuery>(holder);
            QVERIFY(holding->exec("BEGIN EXCLUSIVE"));
            QVERIFY(holding->exec("INSERT INTO w(v) VALUES(7)"));
        }

        CDataBackup backup;
        std::atomic<int> result{-1};
        std::thread copy([&] { result = backup.copyFile(source, out + "/" + QFileInfo(source).fileName()); });
        // Under way: a file has been read a few megabytes far, a database's copy has grown that far
        // (a held database's copy is made and waits).
        auto underWay = [&] {
            if (kind == "file")
                return KestoTest::openFileOffset(source) >= (4 << 20);
            return largestEntry(out) >= (kind == "held" ? 0 : 4 << 20);
        };
        const bool started = QTest::qWaitFor([&] { return underWay() || result.load() >= 0; }, kWaitMs);
        if (kind == "held")
            QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        backup.cancel();
        copy.join();
        const qint64 took = clock.elapsed();
        if (holding) {
            QVERIFY(holding->exec("ROLLBACK"));
            holding.reset();
            QSqlDatabase::database(holderName, false).close();
        }
        QSqlDatabase::removeDatabase(holderName);
        QVERIFY(started);
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        QCOMPARE(result.load(), int(CDataBackup::Cancelled));
        QCOMPARE(entriesBelow(out), QStringList());
        // A cancelled object copies nothing more.
        QCOMPARE(backup.copyFile(source, out + "/again"), CDataBackup::Cancelled);
        QCOMPARE(entriesBelow(out), QStringList());
    }

    // A whole backup cancelled while it copies a map picture: the files copied before stay whole,
    // nothing of the picture is left, and a "maps" folder the backup made goes with it; one that was
    // there stays. The outcome says cancelled, not copied nor failed.
    void cancelledBackup_data()
    {
        QTest::addColumn<bool>("mapsThere");
        QTest::newRow("maps folder made by the backup") << false;
        QTest::newRow("maps folder there before") << true;
    }

    void cancelledBackup()
    {
        QFETCH(bool, mapsThere);
        QTemporaryDir user;
        QTemporaryDir target;
        QFile config(user.path() + "/config.ini");
        QVERIFY(config.open(QIODevice::WriteOnly) && config.write("[System]\n") > 0);
        config.close();
        QVERIFY(makeSparse(user.path() + "/maps/floor.png", qint64(2) << 30));
        if (mapsThere)
            QVERIFY(QDir().mkdir(target.path() + "/maps"));

        CDataBackup backup;
        CDataBackup::Outcome outcome;
        std::atomic<bool> done{false};
        std::thread run([&] {
            outcome = backup.backup(user.path(), target.path());
            done = true;
        });
        const bool started = QTest::qWaitFor(
            [&] { return KestoTest::openFileOffset(user.path() + "/maps/floor.png") >= (4 << 20) || done; }, kWaitMs);
        QElapsedTimer clock;
        clock.start();
        backup.cancel();
        run.join();
        const qint64 took = clock.elapsed();
        QVERIFY(started);
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        QVERIFY(outcome.bCancelled);
        QCOMPARE(outcome.nCopied, 1);
        QCOMPARE(outcome.failed, QStringList());
        QCOMPARE(entriesBelow(target.path()), mapsThere ? QStringList({"config.ini", "maps/"}) : QStringList({"config.ini"}));

        // Not cancelled, the same backup of small files completes.
        QVERIFY(QFile::remove(user.path() + "/maps/floor.png"));
        QFile picture(user.path() + "/maps/floor.png");
        QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write("png") == 3);
        picture.close();
        CDataBackup again;
        const CDataBackup::Outcome whole = again.backup(user.path(), target.path());
        QVERIFY(!whole.bCancelled);
        QCOMPARE(whole.nCopied, 2);
        QCOMPARE(entriesBelow(target.path()), QStringList({"config.ini", "maps/", "maps/floor.png"}));
    }

    // Others may write into a backup folder. What they put at a name is replaced, never written
    // through or opened: the file a link names stays as it was, a dangling link's target is not
    // made, a FIFO holds nothing up. A "maps" that is no real folder is refused and receives nothing.
    void nothingWrittenThroughALink_data()
    {
        QTest::addColumn<QString>("name");    // the name of the backup folder where something is put
        QTest::addColumn<QString>("planted"); // a link to "file" or "folder", a "dangling" link, a "fifo"
        QTest::newRow("link at a file") << "config.ini" << "file";
        QTest::newRow("dangling link") << "map.xml" << "dangling";
        QTest::newRow("link at a database") << "logs.db" << "file";
        QTest::newRow("dangling link at a database") << "logs.db" << "dangling";
        QTest::newRow("link at a picture") << "maps/floor.png" << "file";
        QTest::newRow("FIFO at a file") << "config.ini" << "fifo";
        QTest::newRow("FIFO at a database") << "logs.db" << "fifo";
        QTest::newRow("link at maps to a folder") << "maps" << "folder";
        QTest::newRow("dangling link at maps") << "maps" << "dangling";
        QTest::newRow("link at maps to a file") << "maps" << "file";
    }

    void nothingWrittenThroughALink()
    {
        QFETCH(QString, name);
        QFETCH(QString, planted);
        QTemporaryDir user;
        QTemporaryDir target;
        QTemporaryDir outside;
        auto put = [](const QString& path, const QByteArray& data) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        QVERIFY(put(user.path() + "/config.ini", "[System]\nuser=1\n"));
        QVERIFY(put(user.path() + "/map.xml", "<map/>"));
        QVERIFY(makeBackupSource(user.path() + "/logs.db", 1000) > 0);
        QVERIFY(QDir().mkdir(user.path() + "/maps"));
        QVERIFY(put(user.path() + "/maps/floor.png", "png"));
        // What the links name: the operator's own file, a folder of theirs, nothing.
        const QString theirs = outside.path() + "/bashrc";
        QVERIFY(put(theirs, "export PATH=mine\n"));
        const QString theirFolder = outside.path() + "/pictures";
        QVERIFY(QDir().mkdir(theirFolder));
        const QString nothing = outside.path() + "/made";

        const QString at = target.path() + "/" + name;
        if (name.startsWith("maps/"))
            QVERIFY(QDir().mkdir(target.path() + "/maps"));
        const QString pointed = planted == "file" ? theirs : planted == "folder" ? theirFolder : nothing;
        if (planted == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(pointed, at));

        CDataBackup backup;
        CDataBackup::Outcome outcome;
        std::atomic<bool> done{false};
        std::thread run([&] {
            outcome = backup.backup(user.path(), target.path());
            done = true;
        });
        const bool prompt = QTest::qWaitFor([&] { return done.load(); }, kWaitMs);
        // A writer that waits in the open of a FIFO for a reader (the backup is not prompt then) is
        // given one till it is done, so that the test ends.
        const int reader = done.load() ? -1 : ::open(QFile::encodeName(at).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        for (char drain[4096]; !done.load(); QThread::msleep(10)) {
            while (reader >= 0 && ::read(reader, drain, sizeof drain) > 0) {
            }
        }
        if (reader >= 0)
            ::close(reader);
        run.join();
        QVERIFY(prompt);

        // Outside the backup folder, nothing changed.
        QCOMPARE(entriesBelow(outside.path()), QStringList({"bashrc", "pictures/"}));
        QFile their(theirs);
        QVERIFY(their.open(QIODevice::ReadOnly));
        QCOMPARE(their.readAll(), QByteArray("export PATH=mine\n"));

        if (name == "maps") {
            // The link stays as it was; the operator learns that maps and its picture were not copied.
            QCOMPARE(outcome.failed, QStringList({"maps", "maps/floor.png"}));
            QCOMPARE(outcome.nCopied, 3);
            QVERIFY(QFileInfo(at).isSymLink());
            QCOMPARE(QFileInfo(at).symLinkTarget(), pointed);
            QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
                     QStringList({"config.ini", "logs.db", "map.xml", "maps"}));
            return;
        }
        QCOMPARE(outcome.failed, QStringList());
        QCOMPARE(outcome.nCopied, 4);
        QCOMPARE(entriesBelow(target.path()),
                 QStringList({"config.ini", "logs.db", "map.xml", "maps/", "maps/floor.png"}));
        // Each name holds a regular file of its own with the copy.
        for (const QString& copied : QStringList{"config.ini", "logs.db", "map.xml", "maps/floor.png"}) {
            QVERIFY2(CRegularFile::isRegular(target.path() + "/" + copied), qPrintable(copied));
            if (!copied.endsWith(".db")) {
                QFile a(user.path() + "/" + copied);
                QFile b(target.path() + "/" + copied);
                QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                QCOMPARE(b.readAll(), a.readAll());
            }
        }
        QCOMPARE(runOn(target.path() + "/logs.db", {"SELECT length(b) FROM t"}).toInt(), 1000);
    }

    // The operator may name the backup folder through a link of their own (to another disk): that
    // one is followed, and every file arrives, the database too.
    void backupFolderNamedThroughALink()
    {
        QTemporaryDir user;
        QTemporaryDir disk;
        QVERIFY(makeBackupSource(user.path() + "/logs.db", 1000) > 0);
        QFile config(user.path() + "/config.ini");
        QVERIFY(config.open(QIODevice::WriteOnly) && config.write("[System]\n") > 0);
        config.close();
        const QString named = user.path() + "-backup";
        QVERIFY(QFile::link(disk.path(), named));
        CDataBackup backup;
        const CDataBackup::Outcome outcome = backup.backup(user.path(), named);
        QFile::remove(named);
        QCOMPARE(outcome.failed, QStringList());
        QCOMPARE(outcome.nCopied, 2);
        QCOMPARE(entriesBelow(disk.path()), QStringList({"config.ini", "logs.db", "maps/"}));
        QCOMPARE(runOn(disk.path() + "/logs.db", {"SELECT length(b) FROM t"}).toInt(), 1000);
    }

    // Someone who may write into the backup folder swaps it while the backup waits for a writer of
    // the database: the folder is moved and a link to elsewhere put at its name, a link to the
    // operator's file put at a name still to come and a link to a folder at "maps". The backup goes
    // on in the folder it opened, replaces the link at the file and leaves the one at "maps".
    void linksSwappedInDuringTheBackup()
    {
        QTemporaryDir root;
        const QString user = root.path() + "/user";
        const QString target = root.path() + "/backup";
        const QString moved = root.path() + "/moved";
        const QString outside = root.path() + "/outside";
        for (const QString& folder : {user, user + "/maps", target, outside, outside + "/pictures"})
            QVERIFY(QDir().mkdir(folder));
        auto put = [](const QString& path, const QByteArray& data) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        QVERIFY(put(user + "/config.ini", "[System]\n"));
        QVERIFY(put(user + "/map.xml", "<map/>"));
        QVERIFY(put(user + "/maps/floor.png", "png"));
        QVERIFY(makeBackupSource(user + "/logs.db", 1000) > 0);
        const QString theirs = outside + "/bashrc";
        QVERIFY(put(theirs, "export PATH=mine\n"));

        CDataBackup backup;
        CDataBackup::Outcome outcome;
        std::atomic<bool> done{false};
        bool waited = false;
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_databackup_swap");
            holder.setDatabaseName(user + "/logs.db");
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("INSERT INTO w(v) VALUES(7)"));
            std::thread run([&] {
                outcome = backup.backup(user, target);
                done = true;
            });
            // The database's copy is made under its temporary name, open, and waits for the writer.
            waited = QTest::qWaitFor([&] {
                const QStringList made = QDir(target).entryList({"logs.db.*"}, QDir::Files);
                return made.size() == 1 && KestoTest::openFileOffset(target + "/" + made.first()) >= 0;
            }, kWaitMs);
            QTest::qWait(100);
            const bool swapped = QFile::rename(target, moved) && QFile::link(outside, target)
                && QFile::link(theirs, moved + "/map.xml") && QFile::link(outside + "/pictures", moved + "/maps");
            const bool stillWaiting = !done.load();
            QVERIFY(q.exec("COMMIT"));
            run.join();
            QVERIFY(waited);
            QVERIFY(swapped);
            QVERIFY(stillWaiting);
        }
        QSqlDatabase::removeDatabase("tst_databackup_swap");

        QCOMPARE(entriesBelow(outside), QStringList({"bashrc", "pictures/"}));
        QFile their(theirs);
        QVERIFY(their.open(QIODevice::ReadOnly));
        QCOMPARE(their.readAll(), QByteArray("export PATH=mine\n"));
        QCOMPARE(outcome.nCopied, 3);
        QCOMPARE(outcome.failed, QStringList({"maps", "maps/floor.png"}));
        QCOMPARE(QDir(moved).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
                 QStringList({"config.ini", "logs.db", "map.xml", "maps"}));
        QVERIFY(CRegularFile::isRegular(moved + "/map.xml"));
        QVERIFY(QFileInfo(moved + "/maps").isSymLink());
        QCOMPARE(runOn(moved + "/logs.db", {"SELECT v FROM w"}).toInt(), 7);
    }

    // Someone watching the backup folder puts a link to a file of the operator's (empty: a database
    // for SQLite) at the database copy's temporary name the moment it appears, again and again.
    // The copy never opens it: the operator's file stays empty.
    void linkAtTheTemporaryName()
    {
        QTemporaryDir user;
        QTemporaryDir outside;
        QVERIFY(makeBackupSource(user.path() + "/logs.db", 1000) > 0);
        const QString theirs = outside.path() + "/their.db";
        QFile empty(theirs);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        int linked = 0;
        for (int round = 0; round < 50; ++round) {
            QTemporaryDir target;
            const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            QVERIFY(watch >= 0);
            QVERIFY(::inotify_add_watch(watch, QFile::encodeName(target.path()).constData(), IN_CREATE) >= 0);
            std::atomic<bool> done{false};
            std::atomic<bool> swapped{false};
            std::thread attacker([&] {
                alignas(inotify_event) char events[4096];
                while (!done.load() && !swapped.load()) {
                    const ssize_t got = ::read(watch, events, sizeof events);
                    for (ssize_t at = 0; at < got;) {
                        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                        at += ssize_t(sizeof(inotify_event)) + event->len;
                        const QString name = QFile::decodeName(event->name);
                        if (!name.startsWith("logs.db."))
                            continue;
                        const QByteArray path = QFile::encodeName(target.path() + "/" + name);
                        if (::unlink(path.constData()) == 0 && ::symlink(QFile::encodeName(theirs).constData(), path.constData()) == 0)
                            swapped = true;
                    }
                }
            });
            CDataBackup backup;
            backup.backup(user.path(), target.path());
            done = true;
            attacker.join();
            ::close(watch);
            linked += swapped ? 1 : 0;
            QCOMPARE(QFileInfo(theirs).size(), qint64(0));
        }
        QVERIFY(linked > 0);
    }

    // Someone watching the backup folder acts the moment the database copy's temporary file appears,
    // again and again. Moving the folder away and making a real folder at its name, with an empty
    // file at the temporary name (someone who may write the folder's parent: a shared drive, a
    // stick's root), changes nothing: the copy lies whole in the folder the backup opened and that
    // file stays empty. Another file put at the temporary name itself is not the copy the backup
    // made: the backup reports it failed. Never is an empty database reported copied.
    void racerAtTheTemporaryName_data()
    {
        QTest::addColumn<bool>("moveFolder");
        QTest::newRow("folder moved, another made at its name") << true;
        QTest::newRow("another file at the temporary name") << false;
    }

    void racerAtTheTemporaryName()
    {
        QFETCH(bool, moveFolder);
        QTemporaryDir user;
        QTemporaryDir root;
        QVERIFY(makeBackupSource(user.path() + "/logs.db", 100000) > 0);
        QCOMPARE(runOn(user.path() + "/logs.db", {"INSERT INTO w(v) VALUES(7)", "SELECT count(*) FROM w"}).toInt(), 1);
        int raced = 0;
        int failed = 0;
        for (int round = 0; round < 50; ++round) {
            const QString target = root.path() + QStringLiteral("/%1").arg(round);
            const QString moved = target + "-moved";
            QVERIFY(QDir().mkdir(target));
            const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            QVERIFY(watch >= 0);
            QVERIFY(::inotify_add_watch(watch, QFile::encodeName(target).constData(), IN_CREATE) >= 0);
            std::atomic<bool> done{false};
            std::atomic<bool> swapped{false};
            QString theirs;
            std::thread attacker([&] {
                alignas(inotify_event) char events[4096];
                while (!done.load() && !swapped.load()) {
                    const ssize_t got = ::read(watch, events, sizeof events);
                    for (ssize_t at = 0; at < got && !swapped.load();) {
                        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                        at += ssize_t(sizeof(inotify_event)) + event->len;
                        const QString name = QFile::decodeName(event->name);
                        if (!name.startsWith("logs.db."))
                            continue;
                        const QByteArray path = QFile::encodeName(target + "/" + name);
                        const bool made = moveFolder
                            ? ::rename(QFile::encodeName(target).constData(), QFile::encodeName(moved).constData()) == 0
                                && ::mkdir(QFile::encodeName(target).constData(), 0777) == 0
                            : ::unlink(path.constData()) == 0;
                        const int fd = made ? ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644) : -1;
                        if (fd >= 0) {
                            ::close(fd);
                            theirs = target + "/" + name;
                            swapped = true;
                        }
                    }
                }
            });
            CDataBackup backup;
            const CDataBackup::Outcome outcome = backup.backup(user.path(), target);
            done = true;
            attacker.join();
            ::close(watch);
            if (!swapped.load())
                continue;
            ++raced;
            const QString opened = moveFolder ? moved : target;
            if (moveFolder)
                QVERIFY2(QFileInfo(theirs).size() == 0, qPrintable(QString::number(round)));
            if (outcome.failed.contains("logs.db")) {
                ++failed;
                continue;
            }
            QVERIFY2(outcome.failed.isEmpty(), qPrintable(QString::number(round) + ": " + outcome.failed.join(", ")));
            QCOMPARE(outcome.nCopied, 1);
            QCOMPARE(runOn(opened + "/logs.db", {"SELECT v FROM w"}).toInt(), 7);
            QCOMPARE(runOn(opened + "/logs.db", {"PRAGMA integrity_check"}).toString(), QString("ok"));
        }
        QVERIFY(raced > 0);
        QCOMPARE(failed, moveFolder ? 0 : raced);
    }

    // Another file is put at the temporary name after SQLite opened the copy (which waits for a
    // writer of the source meanwhile): the copy SQLite finishes is not at that name any more, so
    // nothing is put at the database's name, the backup reports it failed and the file put there
    // stays as it is.
    void fileReplacedWhileTheCopyWaits()
    {
        QTemporaryDir user;
        QTemporaryDir target;
        QVERIFY(makeBackupSource(user.path() + "/logs.db", 1000) > 0);
        CDataBackup backup;
        CDataBackup::Outcome outcome;
        QString temp;
        bool replaced = false;
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_databackup_replace");
            holder.setDatabaseName(user.path() + "/logs.db");
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("INSERT INTO w(v) VALUES(7)"));
            std::thread run([&] { outcome = backup.backup(user.path(), target.path()); });
            const bool waited = QTest::qWaitFor([&] {
                const QStringList made = QDir(target.path()).entryList({"logs.db.*"}, QDir::Files);
                temp = made.isEmpty() ? QString() : made.first();
                return !temp.isEmpty();
            }, kWaitMs);
            QTest::qWait(200);
            if (waited) {
                QFile their(target.path() + "/" + temp + ".their");
                replaced = their.open(QIODevice::WriteOnly) && their.write("theirs") == 6;
                their.close();
                replaced = replaced && ::rename(QFile::encodeName(their.fileName()).constData(),
                                                QFile::encodeName(target.path() + "/" + temp).constData()) == 0;
            }
            QVERIFY(q.exec("COMMIT"));
            run.join();
            QVERIFY(waited);
            QVERIFY(replaced);
        }
        QSqlDatabase::removeDatabase("tst_databackup_replace");
        QCOMPARE(outcome.failed, QStringList({"logs.db"}));
        QCOMPARE(outcome.nCopied, 0);
        QCOMPARE(QDir(target.path()).entryList(QDir::Files, QDir::Name), QStringList({temp}));
        QFile their(target.path() + "/" + temp);
        QVERIFY(their.open(QIODevice::ReadOnly));
        QCOMPARE(their.readAll(), QByteArray("theirs"));
    }

    // Someone watching the backup folder puts a file of their own at the copy's new file's name just
    // as SQLite opens it, and puts the backup's file back at its name right after: SQLite writes into
    // their file while the name holds the backup's, which stays empty. The file at the name is
    // reported copied only when it holds the whole database: here it is not, and nothing is left.
    void madeFilePutBackAfterAnotherWasOpened()
    {
        QTemporaryDir user;
        QTemporaryDir target;
        QVERIFY(makeBackupSource(user.path() + "/logs.db", 1000) > 0);
        sqlite3_vfs* files = sqlite3_vfs_find("unix");
        QVERIFY(files && files->iVersion >= 3);
        s_sqliteOpen = files->xGetSystemCall(files, "open");
        QVERIFY(s_sqliteOpen);
        s_swapAtOpenTheirs = -1;
        s_swapAtOpenDone = false;
        s_swapAtOpenArmed = true;
        QCOMPARE(files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(swapAtOpen)), SQLITE_OK);
        CDataBackup backup;
        const CDataBackup::Outcome outcome = backup.backup(user.path(), target.path());
        files->xSetSystemCall(files, "open", nullptr);
        s_swapAtOpenArmed = false;
        QVERIFY(s_swapAtOpenDone);
        struct stat written {};
        QCOMPARE(::fstat(s_swapAtOpenTheirs, &written), 0);
        ::close(s_swapAtOpenTheirs);
        QVERIFY(written.st_size > 0); // SQLite wrote their file
        QCOMPARE(outcome.failed, QStringList({"logs.db"}));
        QCOMPARE(outcome.nCopied, 0);
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Another process puts a file of its own at the copy's temporary name just before the backup
    // renames it into place: the name "logs.db" then holds their file, and the backup reports the
    // copy failed instead of copied.
    void anotherFileAtTheNameAsTheCopyIsRenamed()
    {
        QTemporaryDir user;
        QTemporaryDir target;
        QVERIFY(makeBackupSource(user.path() + "/logs.db", 1000) > 0);
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(target.path()).constData(), &folder), 0);
        s_swapBeforeRenameDevice = folder.st_dev;
        s_swapBeforeRenameInode = folder.st_ino;
        s_swapBeforeRenameDone.store(false);
        s_swapBeforeRenameArmed.store(true);
        CDataBackup backup;
        const CDataBackup::Outcome outcome = backup.backup(user.path(), target.path());
        s_swapBeforeRenameArmed.store(false);
        QVERIFY(s_swapBeforeRenameDone.load());
        QCOMPARE(outcome.failed, QStringList({"logs.db"}));
        QCOMPARE(outcome.nCopied, 0);
        QFile there(target.path() + "/logs.db");
        QVERIFY(there.open(QIODevice::ReadOnly));
        QCOMPARE(there.readAll(), QByteArray("theirs"));
    }

    // Two clients back up into one folder at the same moment, again and again: each copies every
    // file, "maps" the other made included, and the folder holds the files under their names only.
    void twoClientsBackUpIntoOneFolder()
    {
        QTemporaryDir user;
        // In memory where the system has such a folder: the syncs of the copies cost nothing there.
        QTemporaryDir root(QFileInfo("/dev/shm").isWritable() ? QStringLiteral("/dev/shm/tst_databackup-XXXXXX")
                                                              : QDir::tempPath() + QStringLiteral("/tst_databackup-XXXXXX"));
        QVERIFY(root.isValid());
        auto put = [](const QString& path, const QByteArray& data) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        // Pictures only: both reach "maps" at once.
        QVERIFY(QDir().mkdir(user.path() + "/maps"));
        QVERIFY(put(user.path() + "/maps/floor.png", "png"));
        QVERIFY(put(user.path() + "/maps/site.jpg", "jpg"));
        for (int round = 0; round < 100; ++round) {
            const QString target = root.path() + QStringLiteral("/%1").arg(round);
            QVERIFY(QDir().mkdir(target));
            std::atomic<int> ready{0};
            CDataBackup::Outcome outcomes[2];
            auto client = [&](int n) {
                ++ready;
                while (ready.load() < 2) {
                }
                CDataBackup backup;
                outcomes[n] = backup.backup(user.path(), target);
            };
            std::thread first(client, 0);
            std::thread second(client, 1);
            first.join();
            second.join();
            for (const CDataBackup::Outcome& outcome : outcomes) {
                QVERIFY2(outcome.failed.isEmpty(), qPrintable(QString::number(round) + ": " + outcome.failed.join(", ")));
                QCOMPARE(outcome.nCopied, 2);
            }
            QCOMPARE(entriesBelow(target), QStringList({"maps/", "maps/floor.png", "maps/site.jpg"}));
        }
    }

    // A file that became a FIFO after the folder was listed is refused at once, and no copy is left.
    void fifoIsNotCopied()
    {
        QTemporaryDir dir;
        const QString source = dir.path() + "/config.ini";
        KestoTest::FifoWatch fifo(source);
        QVERIFY(fifo.isMade());
        const QString target = dir.path() + "/copy.ini";
        QElapsedTimer clock;
        clock.start();
        CDataBackup backup;
        QCOMPARE(backup.copyFile(source, target), CDataBackup::Failed);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!fifo.blocked());
        QVERIFY(!QFileInfo::exists(target));
    }
};

KESTO_TEST_LONG(TestDataBackup)
#include "tst_databackup.moc"
