/*
 * Runs restores from a backup folder into a user folder while a link takes the place of a folder
 * or file, either from the before-write callback or ahead of the call. Each test starts from a
 * fresh temporary directory laid out by init(), then compares whole folder listings and file
 * contents to see where the writes landed. Backup files hold their own relative names, and the
 * decoy folders "outside" and "evil" hold other text, so a file read from or written to the wrong
 * place shows in its bytes as well as in the listing.
 */
#include "testregistry.h"

#include "cdatarestorer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The data restorer with folders swapped for links between its checks and its writes: each target
// is judged when it is written, and a backup it will not read is refused before anything is written.
class TestDataRestorer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString at(const QString& name) const { return m_dir->path() + "/" + name; }
    QString users() const { return at("data/users"); }
    QString user() const { return at("data/users/u1"); }

    static bool write(const QString& path, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

    // An unreadable file gives a text instead of empty bytes, so it cannot pass for an empty file
    // in a comparison.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Every entry under a folder, links not followed ("name@" for a link).
    static QStringList tree(const QString& root)
    {
        QStringList out;
        // System brings in links that point to nothing, and Hidden any dot files left behind. A
        // folder without entries adds nothing, so an empty u1 lists the same as no u1 at all.
        const QFileInfoList entries =
            QDir(root).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
        for (const QFileInfo& e : entries) {
            // The link test has to come first, since isDir() follows a link and would list the
            // linked folder's content under the user's.
            if (e.isSymLink())
                out << e.fileName() + "@";
            else if (e.isDir())
                for (const QString& sub : tree(e.absoluteFilePath()))
                    out << e.fileName() + "/" + sub;
            else
                out << e.fileName();
        }
        return out;
    }

    // What lies outside the user folder for the restorer to be fooled into: kept as it is.
    void checkOutsideKept()
    {
        QCOMPARE(tree(at("outside")), QStringList({"config.ini", "floor.jpg"}));
        QCOMPARE(read(at("outside/config.ini")) + read(at("outside/floor.jpg")), QByteArray("outsideoutside"));
    }

    // The order counts: restored() is compared with this list as it stands, and tree() gives the
    // same names in the same order for a complete folder.
    static const QStringList& allFiles()
    {
        static const QStringList files{"config.ini", "logs.db", "map.xml", "maps/floor.jpg", "maps/site.png"};
        return files;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(user()));
        for (const QString& name : allFiles())
            QVERIFY(write(at("backup/") + name, name.toUtf8()));
        QVERIFY(write(at("outside/config.ini"), "outside") && write(at("outside/floor.jpg"), "outside"));
        QVERIFY(write(at("evil/evil.db"), "evil") && write(at("evil/maps/evil.jpg"), "evil"));
    }

    // A swap made just before the named file is written. "moved" is where a swapped-out folder of
    // the user went.
    void swapDuringTheRestore_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("swap");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("users"); // what the users folder holds afterwards
        QTest::addColumn<QStringList>("moved");
        const QStringList inUser{"u1/config.ini", "u1/logs.db", "u1/map.xml", "u1/maps/floor.jpg", "u1/maps/site.png"};
        const int failed = CDataRestorer::CopyFailed;
        const int restored = CDataRestorer::Restored;
        QTest::newRow("user folder for a link, first file") << "config.ini" << "user" << failed << QStringList{"u1@"} << allFiles();
        QTest::newRow("user folder for a link, last data file") << "map.xml" << "user" << failed << QStringList{"u1@"} << allFiles();
        QTest::newRow("user folder for a link, first picture") << "maps/floor.jpg" << "user" << failed << QStringList{"u1@"} << allFiles();
        // floor.jpg is already written when the folder is swapped, yet site.png is expected beside
        // it in "moved", and u1/maps is left as the planted link.
        QTest::newRow("user's maps for a link, second picture")
            << "maps/site.png" << "user maps" << failed
            << QStringList{"u1/config.ini", "u1/logs.db", "u1/map.xml", "u1/maps@"} << QStringList{"floor.jpg", "site.png"};
        // No maps folder is there yet, so nothing moves away; the link waits at its place and has
        // to give way to a real folder.
        QTest::newRow("user's maps for a link, first picture") << "maps/floor.jpg" << "user maps" << restored << inUser << QStringList();
        QTest::newRow("a file for a link to a file") << "config.ini" << "file" << restored << inUser << QStringList();
        // outside has no logs.db, so a write through the link would create one there and
        // checkOutsideKept() would list it.
        QTest::newRow("a file for a link to nothing") << "logs.db" << "file" << restored << inUser << QStringList();
        QTest::newRow("a picture for a link") << "maps/site.png" << "file" << restored << inUser << QStringList();
        QTest::newRow("backup folder for a link") << "config.ini" << "backup" << restored << inUser << QStringList();
        QTest::newRow("backup maps for a link") << "logs.db" << "backup maps" << restored << inUser << QStringList();
    }

    void swapDuringTheRestore()
    {
        QFETCH(QString, before);
        QFETCH(QString, swap);
        QFETCH(int, result);
        QFETCH(QStringList, users);
        QFETCH(QStringList, moved);
        CDataRestorer restorer(this->users());
        int swaps = 0;
        // QVERIFY returns from the lambda alone: a failed swap is recorded and the restore still
        // runs on to the comparisons below.
        restorer.setBeforeWrite([&](const QString& name) {
            if (name != before)
                return;
            ++swaps;
            if (swap == "user") {
                QVERIFY(QDir().rename(user(), at("moved")));
                QVERIFY(QFile::link(at("outside"), user()));
            } else if (swap == "user maps") {
                // The user's maps, when it is there already, goes elsewhere.
                QVERIFY(!QFileInfo::exists(user() + "/maps") || QDir().rename(user() + "/maps", at("moved")));
                QVERIFY(QFile::link(at("outside"), user() + "/maps"));
            } else if (swap == "file") {
                // outside is flat, so the folder part is dropped: maps/site.png links to
                // outside/site.png, which does not exist.
                QVERIFY(QFile::link(at("outside/") + QFileInfo(name).fileName(), user() + "/" + name));
            } else if (swap == "backup") {
                QVERIFY(QDir().rename(at("backup"), at("backup-old")));
                QVERIFY(QFile::link(at("evil"), at("backup")));
            } else if (swap == "backup maps") {
                QVERIFY(QDir().rename(at("backup/maps"), at("backup/maps-old")));
                QVERIFY(QFile::link(at("evil/maps"), at("backup/maps")));
            }
        });
        QCOMPARE(int(restorer.restore(at("backup"), user())), result);
        // One swap exactly, so a row whose name the restorer never announces cannot pass without
        // its swap.
        QCOMPARE(swaps, 1);
        checkOutsideKept();
        QCOMPARE(tree(at("evil")), QStringList({"evil.db", "maps/evil.jpg"}));
        // Every file went, from the backup the restore started with, into the folder it had opened.
        QCOMPARE(tree(this->users()), users);
        QCOMPARE(tree(at("moved")), moved);
        // mid(3) cuts "u1/": u1/maps/floor.jpg must hold the text maps/floor.jpg. Links are left
        // out, as they would lead to the decoys.
        for (const QString& entry : users)
            if (!entry.endsWith('@'))
                QCOMPARE(read(this->users() + "/" + entry), entry.mid(3).toUtf8());
        // "moved" is either the whole user folder or its maps alone. In the second case floor.jpg
        // is not in allFiles(), so maps/ is put in front to get the expected text.
        for (const QString& entry : moved)
            QCOMPARE(read(at("moved/") + entry), (allFiles().contains(entry) ? entry : "maps/" + entry).toUtf8());
        // Holds for the failed rows too: every file was written, and the failure tells that the
        // folder is no longer at its path.
        QCOMPARE(restorer.restored(), allFiles());
        if (result == CDataRestorer::CopyFailed)
            QVERIFY2(restorer.error().contains("moved or replaced"), qPrintable(restorer.error()));
    }

    // A backup it will not read is refused before anything is written.
    void backupRefused_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("the backup folder a link") << "backup";
        QTest::newRow("the backup's maps a link") << "backup maps";
        QTest::newRow("the backup's maps a file") << "maps file";
        QTest::newRow("the user folder a link") << "user";
    }

    void backupRefused()
    {
        QFETCH(QString, planted);
        QString backup = at("backup");
        if (planted == "backup") {
            QVERIFY(QFile::link(at("backup"), at("linked")));
            backup = at("linked");
        } else if (planted == "backup maps") {
            QVERIFY(QDir(at("backup/maps")).removeRecursively());
            QVERIFY(QFile::link(at("evil/maps"), at("backup/maps")));
        } else if (planted == "maps file") {
            QVERIFY(QDir(at("backup/maps")).removeRecursively());
            QVERIFY(write(at("backup/maps"), "no folder"));
        } else {
            QVERIFY(QDir(user()).removeRecursively());
            QVERIFY(QFile::link(at("outside"), user()));
        }
        CDataRestorer restorer(users());
        QCOMPARE(int(restorer.restore(backup, user())), int(CDataRestorer::Refused));
        QVERIFY(!restorer.error().isEmpty());
        QVERIFY(restorer.restored().isEmpty());
        // In the user row the planted link is the one entry; in the others u1 is still there but
        // empty, which lists as nothing.
        QCOMPARE(tree(users()), planted == "user" ? QStringList{"u1@"} : QStringList());
        checkOutsideKept();
    }
};

KESTO_TEST(TestDataRestorer)
#include "tst_datarestorer.moc"
