/*
 * Builds real files, links, FIFOs and folders in a temporary folder and checks how CRegularFile
 * opens, creates, copies, moves and locks them. Most tests are table driven: a _data function
 * names the object to use or what is planted in the way, and the test lays these out, makes the
 * call and compares the result. It then looks at the disk itself, since a refused call must also
 * leave planted files and link targets as they were. Many kinds in the tables double as file
 * names, so a table and the setup in its test have to be changed together. init() gives each row a
 * new folder, which keeps rows independent of each other.
 */
#include "testregistry.h"

#include "core/cregularfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

// Opening files the client reads from its folders and creates as exports: only regular files are
// read (a FIFO must not block), and nothing a link names is written to.
class TestRegularFile : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can replace it. Destroying the old QTemporaryDir removes its
    // folder with everything in it. It is null until the first init() has run.
    std::unique_ptr<QTemporaryDir> m_dir;

    // Gives the full path of a name in the row's folder without creating anything. The name may
    // contain a subfolder, as in "moved/map.xml".
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    // Creates the file, or empties an existing one, and fills it. The QFile is closed as it goes
    // out of scope, so the bytes are on disk when the caller goes on. QVERIFY returns from this
    // helper only; the calling test runs on after a failure here.
    void write(const QString& strPath, const QByteArray& bytes)
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    // Each row starts from an empty folder.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The regular file holds 10 bytes and the limit is inclusive: 10 still opens it, 9 refuses it.
    // The rows with -1 show that a negative value does not act as a limit. Links are followed
    // here, so a link is judged by what it leads to.
    void reading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("opened");
        QTest::newRow("regular") << "regular" << qint64(-1) << true;
        QTest::newRow("regular exactly at the limit") << "regular" << qint64(10) << true;
        QTest::newRow("regular one byte past the limit") << "regular" << qint64(9) << false;
        QTest::newRow("link to a regular file") << "link" << qint64(-1) << true;
        QTest::newRow("fifo") << "fifo" << qint64(-1) << false;
        QTest::newRow("link to a fifo") << "fifolink" << qint64(-1) << false;
        QTest::newRow("folder") << "folder" << qint64(-1) << false;
        QTest::newRow("missing") << "missing" << qint64(-1) << false;
    }

    // Lays out every kind in each row and opens the one the row names. "missing" is the name that
    // is never created.
    void reading()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, maxBytes);
        QFETCH(bool, opened);
        write(path("regular"), "0123456789");
        QVERIFY(QFile::link(path("regular"), path("link")));
        // Nothing ever opens this FIFO for writing, which is the case where an ordinary blocking
        // open for reading waits.
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(QFile::link(path("fifo"), path("fifolink")));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));

        QFile file(m_dir->filePath(kind));
        QString why;
        QElapsedTimer clock;
        // Started after the setup, so that the time checked below is that of the open and not of
        // making the files.
        clock.start();
        QCOMPARE(CRegularFile::openForReading(file, maxBytes, &why), opened);
        // A FIFO without a writer would block a plain open for ever.
        QVERIFY(clock.elapsed() < 2000);
        // The QFile has to agree with the result: open and positioned at the first byte on
        // success, closed and with a reason in why on refusal.
        QCOMPARE(file.isOpen(), opened);
        if (opened)
            QCOMPARE(file.readAll(), QByteArray("0123456789"));
        else
            QVERIFY(!why.isEmpty());
    }

    // Runs the same four situations through createNew() and createNewIn(), eight rows in all.
    // Creation succeeds only where the name is free; a dangling link takes the name although it
    // leads to nothing.
    void createNew_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("created");
        QTest::addColumn<bool>("inFolder"); // named relative to the open folder (createNewIn)
        for (bool inFolder : {false, true}) {
            const char* how = inFolder ? " (in an open folder)" : "";
            QTest::addRow("nothing there%s", how) << "" << true << inFolder;
            QTest::addRow("a file there%s", how) << "file" << false << inFolder;
            QTest::addRow("a dangling link there%s", how) << "dangling" << false << inFolder;
            QTest::addRow("a link to a file there%s", how) << "link" << false << inFolder;
        }
    }

    // Plants what the row asks for at export.csv, tries to create that file, then checks both the
    // new content and what was there before.
    void createNew()
    {
        QFETCH(QString, planted);
        QFETCH(bool, created);
        QFETCH(bool, inFolder);
        const QString target = path("target");
        const QString name = path("export.csv");
        if (planted == QLatin1String("file"))
            write(name, "old");
        else if (planted == QLatin1String("dangling"))
            QVERIFY(QFile::link(target, name));
        else if (planted == QLatin1String("link")) {
            // Here the old bytes lie at the target and the export name is a link to them, so a
            // create that followed the link would overwrite them.
            write(target, "old");
            QVERIFY(QFile::link(target, name));
        }
        if (inFolder) {
            // O_DIRECTORY makes the open fail on anything but a folder. The descriptor, not a
            // path, is what createNewIn() gets to place the file.
            const int folder = ::open(QFile::encodeName(m_dir->path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(folder >= 0);
            QFile file(QStringLiteral("export.csv"));
            // The QFile carries a bare name, with no folder in it. The result is kept in a
            // variable so that the descriptor is closed before a failed comparison can leave the
            // function.
            const bool made = CRegularFile::createNewIn(folder, file);
            ::close(folder);
            QCOMPARE(made, created);
            if (created) {
                // The file comes back already open for writing. Closing it flushes Qt's buffer,
                // which the read through the path below depends on.
                QCOMPARE(file.write("new"), qint64(3));
                file.close();
            }
        } else {
            QFile file(name);
            QCOMPARE(CRegularFile::createNew(file), created);
            if (created) {
                QCOMPARE(file.write("new"), qint64(3));
                file.close();
            }
        }
        if (created) {
            // Read back through the full path, which in the folder rows proves that the bare name
            // ended up in the temporary folder and not in the working directory.
            QFile made(name);
            QVERIFY(made.open(QIODevice::ReadOnly));
            QCOMPARE(made.readAll(), QByteArray("new"));
        }
        // Whatever was planted is untouched, and nothing reached the link's target.
        if (planted == QLatin1String("dangling"))
            QVERIFY(!QFile::exists(target));
        if (planted == QLatin1String("link") || planted == QLatin1String("file")) {
            // With "link" the old bytes are at the link's target, with "file" at the export name
            // itself.
            QFile old(planted == QLatin1String("link") ? target : name);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
        }
    }

    // A file made in an open folder lands in that folder, even when its path names another one by
    // then: the folder moved and a link to elsewhere put in its place.
    void createNewInAMovedFolder()
    {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("backup")));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("elsewhere")));
        // Opened before the rename below: a descriptor stays with the folder itself, whatever its
        // path becomes later.
        const int folder = ::open(QFile::encodeName(path("backup")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QVERIFY(QFile::rename(path("backup"), path("moved")));
        // From here on the path "backup" leads to "elsewhere", while the descriptor still refers
        // to the folder now called "moved". Code that went back to the path would put map.xml in
        // the wrong one.
        QVERIFY(QFile::link(path("elsewhere"), path("backup")));
        QFile file(QStringLiteral("map.xml"));
        const bool made = CRegularFile::createNewIn(folder, file);
        ::close(folder);
        QVERIFY(made);
        file.close();
        // Both sides are checked: the file is in the moved folder, and the folder that the old
        // path now names stayed empty.
        QVERIFY(CRegularFile::isRegular(path("moved/map.xml")));
        QVERIFY(QDir(path("elsewhere")).isEmpty());
    }

    // Stricter than reading: a link is refused even when it leads to a regular file, and a missing
    // file is not created.
    void appending_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opened");
        QTest::newRow("regular") << "regular" << true;
        QTest::newRow("link to a regular file") << "link" << false;
        QTest::newRow("fifo") << "fifo" << false;
        QTest::newRow("missing") << "missing" << false;
    }

    // Appends one byte to the "a" in the regular file, if the open is allowed.
    void appending()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opened);
        write(path("regular"), "a");
        QVERIFY(QFile::link(path("regular"), path("link")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QFile file(m_dir->filePath(kind));
        QCOMPARE(CRegularFile::openForAppending(file), opened);
        if (opened) {
            file.write("b");
            file.close();
        }
        // This reads the regular file whatever the row opened. In the link row it must still hold
        // "a", which shows that nothing was written through the link; in the regular row "ab"
        // shows that the old content was kept.
        QFile check(path("regular"));
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray(opened ? "ab" : "a"));
    }

    // A copy is made only of a regular file (at once for anything else) and only into a new file.
    void copying_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("planted"); // what lies at the target beforehand
        QTest::addColumn<bool>("copied");
        QTest::newRow("regular") << "regular" << "" << true;
        QTest::newRow("large regular") << "large" << "" << true;
        QTest::newRow("empty regular") << "empty" << "" << true;
        QTest::newRow("link to a regular file") << "link" << "" << true;
        QTest::newRow("fifo") << "fifo" << "" << false;
        QTest::newRow("folder") << "folder" << "" << false;
        QTest::newRow("missing") << "missing" << "" << false;
        QTest::newRow("a file at the target") << "regular" << "file" << false;
        QTest::newRow("a dangling link at the target") << "regular" << "dangling" << false;
        // The target takes only part of the file (the process may write no more): no part is left.
        QTest::newRow("target cut short") << "large" << "limit" << false;
    }

    // Makes all possible sources, plants the row's obstacle at the target and copies once. The
    // "limit" row plants nothing; it restricts the process instead.
    void copying()
    {
        QFETCH(QString, from);
        QFETCH(QString, planted);
        QFETCH(bool, copied);
        // 307207 bytes: well over the 100 KiB write limit used below, and an odd number, so a copy
        // in blocks of any even size ends with a partial block.
        const QByteArray large(300 * 1024 + 7, 'x');
        write(path("regular"), "0123456789");
        write(path("large"), large);
        write(path("empty"), QByteArray());
        QVERIFY(QFile::link(path("regular"), path("link")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
        const QString target = path("copy");
        if (planted == QLatin1String("file"))
            write(target, "old");
        else if (planted == QLatin1String("dangling"))
            QVERIFY(QFile::link(path("elsewhere"), target));

        QString why;
        QElapsedTimer clock;
        // Covers the copy alone. A FIFO as source has to be refused at once and not waited on.
        clock.start();
        bool result = false;
        if (planted == QLatin1String("limit")) {
            // Writing past the limit fails with EFBIG once SIGXFSZ is ignored.
            struct rlimit before {};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
            // The default action of SIGXFSZ ends the process, which would take the whole test run
            // with it. The old handler is kept to be put back afterwards.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit is lowered. The hard limit stays as it was, so the process may
            // raise the soft one again without privileges. With 102400 bytes allowed, the 307207
            // byte copy breaks off partway.
            struct rlimit limited = before;
            limited.rlim_cur = 100 * 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
            // The limit and the signal handler apply to the whole process, so the result is only
            // stored here and compared after both are restored.
            result = CRegularFile::copy(m_dir->filePath(from), target, &why);
            ::setrlimit(RLIMIT_FSIZE, &before);
            // Put back after the limit is lifted; in the other order a write past the limit could
            // still raise the signal with its old action.
            std::signal(SIGXFSZ, oldHandler);
        } else {
            result = CRegularFile::copy(m_dir->filePath(from), target, &why);
        }
        QCOMPARE(result, copied);
        QVERIFY(clock.elapsed() < 2000);
        QFile copy(target);
        if (copied) {
            QVERIFY(copy.open(QIODevice::ReadOnly));
            // The link row expects the content of the regular file: copying follows a link at the
            // source, though not one at the target.
            QCOMPARE(copy.readAll(), from == QLatin1String("large") ? large
                                     : from == QLatin1String("empty") ? QByteArray()
                                                                       : QByteArray("0123456789"));
            return;
        }
        QVERIFY(!why.isEmpty());
        // "elsewhere" is what the planted dangling link names. It would exist if the copy had been
        // written through that link.
        QVERIFY(!QFile::exists(path("elsewhere")));
        // A planted file must keep its content, and a free name must be free again after a
        // failure. The dangling link falls in neither branch; the check above covers it.
        if (planted == QLatin1String("file")) {
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), QByteArray("old"));
        } else if (planted.isEmpty() || planted == QLatin1String("limit")) {
            QVERIFY(!QFileInfo::exists(target));
        }
    }

    // A move renames what lies at the path, whatever it is, and never replaces what lies at the new
    // name, a dangling link included.
    void movingToNew_data()
    {
        // Where copying refuses a FIFO or a folder and follows a link, moving takes each of them
        // as it is.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("planted"); // what lies at the new name beforehand
        QTest::addColumn<bool>("moved");
        QTest::newRow("regular") << "regular" << "" << true;
        QTest::newRow("link") << "link" << "" << true;
        QTest::newRow("dangling link") << "dangling" << "" << true;
        QTest::newRow("fifo") << "fifo" << "" << true;
        QTest::newRow("folder") << "folder" << "" << true;
        QTest::newRow("missing") << "missing" << "" << false;
        QTest::newRow("a file at the new name") << "regular" << "file" << false;
        QTest::newRow("a dangling link at the new name") << "regular" << "dangling" << false;
    }

    // Records the identity of the source before the move and looks for the same object afterwards,
    // at the new name or, after a refusal, at the old one.
    void movingToNew()
    {
        QFETCH(QString, from);
        QFETCH(QString, planted);
        QFETCH(bool, moved);
        write(path("regular"), "0123456789");
        QVERIFY(QFile::link(path("regular"), path("link")));
        QVERIFY(QFile::link(path("elsewhere"), path("dangling")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
        const QString target = path("aside");
        if (planted == QLatin1String("file"))
            write(target, "old");
        else if (planted == QLatin1String("dangling"))
            QVERIFY(QFile::link(path("earlier"), target));
        // lstat() does not follow links, so for a link this is the inode of the link itself. In
        // the "missing" row it fails and there is nothing to compare later.
        struct stat before {};
        const bool there = ::lstat(QFile::encodeName(m_dir->filePath(from)).constData(), &before) == 0;

        QString why;
        QCOMPARE(CRegularFile::moveToNew(m_dir->filePath(from), target, &why), moved);
        struct stat after {};
        if (moved) {
            // Both questions are needed: exists() follows links and says no for a dangling link
            // that was left behind, which isSymLink() still finds.
            QVERIFY(!QFileInfo(m_dir->filePath(from)).exists() && !QFileInfo(m_dir->filePath(from)).isSymLink());
            QCOMPARE(::lstat(QFile::encodeName(target).constData(), &after), 0);
            // The same inode shows a rename and not a copy. The mode includes the file type, so a
            // link is still a link and a FIFO still a FIFO.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
        } else {
            QVERIFY(!why.isEmpty());
            // A refused move must leave the source in place as the same object, not as a copy made
            // on the way.
            if (there) {
                QCOMPARE(::lstat(QFile::encodeName(m_dir->filePath(from)).constData(), &after), 0);
                QCOMPARE(after.st_ino, before.st_ino);
            }
        }
        // What a link names stays where it is; nothing planted is replaced.
        QFile regular(path(from == QLatin1String("regular") && moved ? "aside" : "regular"));
        // The content is looked for under "aside" only when the regular file itself was moved.
        // Moving the link must leave the file it names under its old name.
        QVERIFY(regular.open(QIODevice::ReadOnly));
        QCOMPARE(regular.readAll(), QByteArray("0123456789"));
        // These are the names the two dangling links point to; neither may come into being through
        // a move.
        QVERIFY(!QFileInfo::exists(path("elsewhere")) && !QFileInfo::exists(path("earlier")));
        if (planted == QLatin1String("file")) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
        } else if (planted == QLatin1String("dangling")) {
            QCOMPARE(QFileInfo(target).symLinkTarget(), path("earlier"));
        }
    }

    // Judges the path itself without following links: a link to a regular file does not count,
    // although openForReading() accepts one.
    void isRegular()
    {
        write(path("regular"), "a");
        QVERIFY(QFile::link(path("regular"), path("link")));
        QVERIFY(CRegularFile::isRegular(path("regular")));
        QVERIFY(!CRegularFile::isRegular(path("link")));
        QVERIFY(!CRegularFile::isRegular(m_dir->path()));
        QVERIFY(!CRegularFile::isRegular(path("missing")));
    }

    // Anything at a name makes it taken, a link that names nothing too; an empty path names nothing.
    void somethingAt()
    {
        write(path("regular"), "a");
        QVERIFY(QFile::link(path("missing"), path("dangling")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(CRegularFile::somethingAt(path("regular")));
        // A check that follows links, such as QFile::exists(), would answer false for this name.
        QVERIFY(CRegularFile::somethingAt(path("dangling")));
        QVERIFY(CRegularFile::somethingAt(path("fifo")));
        QVERIFY(CRegularFile::somethingAt(m_dir->path()));
        QVERIFY(!CRegularFile::somethingAt(path("missing")));
        QVERIFY(!CRegularFile::somethingAt(QString()));
    }

    // A lock is taken only on a regular file, opened without following a link and without waiting
    // for anything; another open file of the same path finds it held until it is let go.
    void locking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("create");
        QTest::addColumn<int>("result"); // a CRegularFile::Lock
        // The outcomes go through the table as int, and locking() converts the actual result in
        // the same way before comparing.
        const int held = int(CRegularFile::Lock::Held);
        const int busy = int(CRegularFile::Lock::Busy);
        const int unusable = int(CRegularFile::Lock::Unusable);
        const int failed = int(CRegularFile::Lock::Failed);
        QTest::newRow("regular") << "regular" << false << held;
        QTest::newRow("regular, made when missing") << "regular" << true << held;
        // locking() takes away write permission from this file: being able to read a file is
        // enough to lock it.
        QTest::newRow("read-only") << "readonly" << false << held;
        // The create flag alone separates this row from the next: without it a missing file is
        // Failed, with it the file is made and held.
        QTest::newRow("missing") << "missing" << false << failed;
        QTest::newRow("missing, made") << "missing" << true << held;
        QTest::newRow("locked by another") << "locked" << true << busy;
        // The remaining rows ask for creation too, so they show that create neither replaces what
        // is at the name nor makes the file a dangling link names.
        QTest::newRow("fifo") << "fifo" << true << unusable;
        QTest::newRow("folder") << "folder" << true << unusable;
        QTest::newRow("link to a regular file") << "link" << true << unusable;
        QTest::newRow("dangling link") << "dangling" << true << unusable;
    }

    // Prepares every kind, takes a foreign lock on "locked", then opens the row's file. Rows that
    // end in Held go on to check that the lock shuts out a second open and ends with close().
    void locking()
    {
        QFETCH(QString, kind);
        QFETCH(bool, create);
        QFETCH(int, result);
        write(path("regular"), "a");
        write(path("locked"), "a");
        write(path("readonly"), "a");
        QVERIFY(QFile::setPermissions(path("readonly"), QFileDevice::ReadOwner));
        QVERIFY(QFile::link(path("regular"), path("link")));
        QVERIFY(QFile::link(path("nowhere"), path("dangling")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
        // A flock() lock belongs to the open file and not to the process, so this separate open
        // counts as another holder. It has to stay in scope until the end of the test, because
        // destroying the QFile would release the lock.
        QFile other(path("locked"));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(other.handle(), LOCK_EX | LOCK_NB), 0);

        QFile file(m_dir->filePath(kind));
        QString why;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(CRegularFile::openLocked(file, create, &why)), result);
        QVERIFY(clock.elapsed() < 2000);
        // For Busy as well as for the refused kinds the QFile must come back closed.
        QCOMPARE(file.isOpen(), result == int(CRegularFile::Lock::Held));
        // Nothing was made where a link points.
        QVERIFY(!QFileInfo::exists(path("nowhere")));
        if (result != int(CRegularFile::Lock::Held)) {
            QVERIFY(!why.isEmpty());
            return;
        }
        if (kind == "missing") {
            QVERIFY(CRegularFile::isRegular(path("missing")));
            struct stat made {};
            QCOMPARE(::lstat(QFile::encodeName(path("missing")).constData(), &made), 0);
            // The mask cuts off the file type bits. What is left has to be read and write for the
            // owner only.
            QCOMPARE(int(made.st_mode & 0777), 0600);
        }
        // A second QFile on the same path is shut out while the first is open, even within one
        // process.
        QFile second(m_dir->filePath(kind));
        QCOMPARE(CRegularFile::openLocked(second, false), CRegularFile::Lock::Busy);
        QVERIFY(!second.isOpen());
        // Closing the first file releases its lock, so the same second object now succeeds.
        file.close();
        QCOMPARE(CRegularFile::openLocked(second, false), CRegularFile::Lock::Held);
    }

    // A file made new holds its lock from the start: a reader that locks files before reading them
    // waits for it to be written. A taken name is never written to.
    void creatingLocked()
    {
        QFile file(path("new"));
        QVERIFY(CRegularFile::createNewLocked(file));
        QFile reader(path("new"));
        // The file exists but nothing has been written yet. The reader is turned away here and so
        // cannot take the empty file for the finished one.
        QCOMPARE(CRegularFile::openLocked(reader, false), CRegularFile::Lock::Busy);
        QCOMPARE(file.write("written"), qint64(7));
        // close() flushes the buffered bytes before it closes the descriptor, so the lock is gone
        // only once the content is complete.
        file.close();
        QCOMPARE(CRegularFile::openLocked(reader, false), CRegularFile::Lock::Held);
        QCOMPARE(reader.readAll(), QByteArray("written"));
        QFile again(path("new"));
        QString why;
        // The name is taken by now, so creation fails, gives a reason and leaves the QFile closed.
        QVERIFY(!CRegularFile::createNewLocked(again, &why));
        QVERIFY(!again.isOpen());
        QVERIFY(!why.isEmpty());
    }
};

KESTO_TEST(TestRegularFile)
#include "tst_regularfile.moc"
