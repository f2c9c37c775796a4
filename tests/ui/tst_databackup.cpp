#include "testregistry.h"

#include "localconfig/cdatabackup.h"
#include "fifowatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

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

} // namespace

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
        QVERIFY(CDataBackup::copyDatabase(source, target));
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
        QVERIFY(QTest::qWaitFor([&] { return committed.load() >= 20 || failed.load(); }, 5000));
        const int before = committed.load();
        const QString target = dir.path() + "/copy.db";
        const bool copied = CDataBackup::copyDatabase(source, target);
        const int after = committed.load();
        // The writer goes on after the copy.
        QVERIFY(QTest::qWaitFor([&] { return committed.load() >= after + 20 || failed.load(); }, 5000));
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
            std::thread copy([&] { copied = CDataBackup::copyDatabase(source, target) ? 1 : 0; });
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
        QVERIFY(!CDataBackup::copyFile(source, target));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!fifo.blocked());
        QVERIFY(!QFileInfo::exists(target));
    }
};

KESTO_TEST(TestDataBackup)
#include "tst_databackup.moc"
