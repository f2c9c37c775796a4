#include "testregistry.h"
#include "testpaths.h"
#include "clientsite.h"
#include "exitloop.h"
#include "backupobstacle.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cpagethreads.h"
#include "core/cseams.h"
#include "core/cuserfolder.h"
#include "localconfig/cbackupwidget.h"
#include "localconfig/cdatabackup.h"
#include "shell/cfuncwidgetmanager.h"

#include "TavuTestControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace KestoTest;

namespace {

bool write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList tree(const QString& root)
{
    QStringList out;
    QDir dir(root);
    for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (e.isDir() && !e.isSymLink()) {
            for (const QString& sub : tree(e.absoluteFilePath()))
                out << e.fileName() + "/" + sub;
            if (QDir(e.absoluteFilePath()).isEmpty())
                out << e.fileName() + "/";
        } else {
            out << e.fileName();
        }
    }
    return out;
}

} // namespace

// The backup page: what a backup copies and how a failure shows, the restore hand-over to the data
// restorer, the record conversion's checks and its end reports; and the restorer program itself.
class TestBackupWidget : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    std::unique_ptr<CBackupWidget> m_page;
    QString m_user;
    QStringList m_questions;
    int m_nAnswer = 0;
    QList<QPair<QString, QStringList>> m_started;
    bool m_bStartOk = true;

    // A user folder with data files, a sub-folder, a link and map pictures.
    void fillUserFolder()
    {
        QVERIFY(write(m_user + "/config.ini", "[System]\nLogSavingdays=60\n"));
        QVERIFY(write(m_user + "/preview.xml", "<preview/>"));
        QVERIFY(write(m_user + "/Map.XML", "<map/>"));
        QVERIFY(write(m_user + "/notes.txt", "not data"));
        QVERIFY(write(m_user + "/pictures/shot.jpg", "jpeg"));
        QVERIFY(write(m_user + "/maps/floor.jpg", "floor"));
        QVERIFY(write(m_user + "/maps/site.PNG", "site"));
        QVERIFY(write(m_user + "/maps/readme.txt", "no"));
        QVERIFY(write(m_site.dir.path() + "/outside.xml", "secret"));
        QFile::remove(m_user + "/linked.xml");
        QVERIFY(QFile::link(m_site.dir.path() + "/outside.xml", m_user + "/linked.xml"));
        // A database with rows, as the log writer leaves it.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "backupfixture");
            db.setDatabaseName(m_user + "/extra.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE IF NOT EXISTS t(v TEXT)"));
            QVERIFY(q.exec("INSERT INTO t VALUES('row')"));
            db.close();
        }
        QSqlDatabase::removeDatabase("backupfixture");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_user = CUserFolder::ensure("admin");
        QVERIFY(!m_user.isEmpty());
        fillUserFolder();
        CSeams::get().ask = [this](const CQuestion& q) {
            m_questions << q.strText;
            return m_nAnswer;
        };
        CSeams::get().startDetached = [this](const QString& program, const QStringList& args) {
            m_started.append({program, args});
            return m_bStartOk;
        };
        m_page.reset(qobject_cast<CBackupWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Backup)));
        QVERIFY(m_page);
        m_page->setParent(nullptr);
    }

    void cleanupTestCase()
    {
        m_page.reset();
        m_site.stop();
    }

    void init()
    {
        m_questions.clear();
        m_started.clear();
        m_bStartOk = true;
        m_nAnswer = 0;
        clearToast();
    }

    void backupSelection()
    {
        QTemporaryDir target;
        QVERIFY(write(target.path() + "/keep.me", "mine"));
        QVERIFY(write(target.path() + "/config.ini", "old"));
        m_page->backupPathEdit()->setText(target.path());
        m_page->onDevicesExportClicked();
        // The copy runs on a thread of its own; meanwhile the page shows it and takes no second one.
        QVERIFY(m_page->isBackingUp());
        QVERIFY(!m_page->backupButton()->isEnabled());
        QVERIFY(!m_page->backupProgress()->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QString("Backup data succeed"), 20000);
        QVERIFY(!m_page->isBackingUp());
        QVERIFY(m_page->backupButton()->isEnabled());
        QVERIFY(m_page->backupProgress()->isHidden());
        QStringList got = tree(target.path());
        got.removeAll("logs.db"); // the log writer's database, when it exists
        QCOMPARE(got, QStringList({"Map.XML", "config.ini", "extra.db", "keep.me", "maps/floor.jpg", "maps/site.PNG",
                                   "preview.xml"}));
        QCOMPARE(read(target.path() + "/config.ini"), read(m_user + "/config.ini"));
        QCOMPARE(read(target.path() + "/keep.me"), QByteArray("mine"));
        // The database copy is a database with its rows.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "backupcheck");
            db.setDatabaseName(target.path() + "/extra.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT v FROM t"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QString("row"));
            db.close();
        }
        QSqlDatabase::removeDatabase("backupcheck");
    }

    // What stands where the maps folder goes: a file, or a link to a folder elsewhere, which
    // receives nothing. The toast names the folder and the pictures not copied.
    void backupFailureIsReported_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a file") << false;
        QTest::newRow("a link to a folder") << true;
    }

    void backupFailureIsReported()
    {
        QFETCH(bool, link);
        QTemporaryDir target;
        QTemporaryDir elsewhere;
        if (link)
            QVERIFY(QFile::link(elsewhere.path(), target.path() + "/maps"));
        else
            QVERIFY(write(target.path() + "/maps", "a file where the maps folder goes"));
        m_page->backupPathEdit()->setText(target.path());
        m_page->onDevicesExportClicked();
        QTRY_VERIFY_WITH_TIMEOUT(toast().startsWith("Backup data failed: "), 20000);
        QCOMPARE(toast(), QStringLiteral("Backup data failed: maps, maps/floor.jpg, maps/site.PNG"));
        QVERIFY(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        // What could be copied is there, under its real name only.
        QVERIFY(QFile::exists(target.path() + "/config.ini"));
        QStringList got = tree(target.path());
        got.removeAll("logs.db");
        QCOMPARE(got, QStringList({"Map.XML", "config.ini", "extra.db", "maps", "preview.xml"}));
    }

    // The page closed, or its thread stopped as quitting and logging out stop it, while the backup
    // copies a large file (sparse, made at once) or waits for a database that a writer holds: either
    // returns within a second, and nothing of the file the backup was writing is left. Stopped, the
    // page says that the backup was cancelled and takes a new one.
    void leavingABackup_data()
    {
        QTest::addColumn<QString>("copying");
        QTest::addColumn<QString>("how");
        for (const char* copying : {"large file", "held database"})
            for (const char* how : {"close", "stop"})
                QTest::addRow("%s, %s", copying, how) << copying << how;
    }

    void leavingABackup()
    {
        QFETCH(QString, copying);
        QFETCH(QString, how);
        QTemporaryDir target;
        const bool large = copying == "large file";
        BackupObstacle obstacle(large ? BackupObstacle::LargeFile : BackupObstacle::HeldDatabase, m_user,
                                large ? "big.ini" : "extra.db");
        QVERIFY(obstacle.isMade());
        const QString partial = obstacle.fileName();

        m_page->backupPathEdit()->setText(target.path());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get(), kWaitMs));
        QTest::mouseClick(m_page->backupButton(), Qt::LeftButton);
        QVERIFY(m_page->isBackingUp());
        // The copy is under way: the large file has been read a few megabytes far, the held
        // database's copy is made and waits for the writer.
        const bool started = QTest::qWaitFor([&] { return obstacle.isReached(target.path()); }, kWaitMs);
        QTest::qWait(50);
        QElapsedTimer clock;
        clock.start();
        int stopped = -1;
        if (how == "close")
            m_page.reset();
        else
            stopped = CPageThreads::stopAll();
        const qint64 took = clock.elapsed();
        obstacle.release();
        // A closed page is made again for the rows that follow.
        if (how == "close") {
            m_page.reset(qobject_cast<CBackupWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Backup)));
            QVERIFY(m_page);
            m_page->setParent(nullptr);
        }
        QVERIFY(started);
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        // Only whole copies of the files copied before are there.
        const QStringList got = tree(target.path());
        QVERIFY(!got.isEmpty());
        for (const QString& name : got) {
            QVERIFY2(QFileInfo(m_user + "/" + name).isFile(), qPrintable(name));
            QVERIFY2(!name.startsWith(partial), qPrintable(name));
            if (!name.endsWith(".db"))
                QCOMPARE(read(target.path() + "/" + name), read(m_user + "/" + name));
        }

        if (how == "close")
            return;
        QVERIFY(stopped >= 1);
        QTRY_COMPARE(toast(), QString("Backup data cancelled"));
        QVERIFY(!m_page->isBackingUp());
        QVERIFY(m_page->backupButton()->isEnabled());
        QVERIFY(m_page->backupProgress()->isHidden());
        // The next backup completes.
        clearToast();
        QTest::mouseClick(m_page->backupButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QString("Backup data succeed"), 20000);
        QVERIFY(tree(target.path()).contains("extra.db"));
        m_page->hide();
    }

    void pathChecks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "please select file path";
        QTest::newRow("missing") << "/no/such/folder" << "please select file path";
        QTest::newRow("quote") << "/tmp/it's" << "path name can't contains American single quotes!";
    }

    void pathChecks()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        m_page->backupPathEdit()->setText(path);
        m_page->onDevicesExportClicked();
        QCOMPARE(toast(), message);
        clearToast();
        m_page->recoveryPathEdit()->setText(path);
        m_page->onDevicesImportClicked();
        QCOMPARE(toast(), message);
        QCOMPARE(m_questions, QStringList());
    }

    void restoreArguments()
    {
        QTemporaryDir source;
        // A backup folder that is a link: the restorer reads none, so the client does not end for it.
        QTemporaryDir holder;
        QVERIFY(QFile::link(source.path(), holder.path() + "/linked"));
        m_page->recoveryPathEdit()->setText(holder.path() + "/linked");
        m_nAnswer = 0;
        clearToast();
        QCOMPARE(exitCodeOf([this] { m_page->onDevicesImportClicked(); }), -3);
        QCOMPARE(toast(), QString("The backup folder is a link: choose the folder it leads to"));
        QCOMPARE(m_questions.size(), 0);
        QCOMPARE(m_started.size(), 0);

        m_page->recoveryPathEdit()->setText(source.path());
        m_nAnswer = 1;
        QCOMPARE(exitCodeOf([this] { m_page->onDevicesImportClicked(); }), -3);
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(m_started.size(), 0);

        m_nAnswer = 0;
        QCOMPARE(exitCodeOf([this] { m_page->onDevicesImportClicked(); }), 0);
        QCOMPARE(m_started.size(), 1);
        QCOMPARE(m_started.first().first, CAppFolder::path() + "/RestoreData");
        QCOMPARE(m_started.first().second.size(), 3);
        QCOMPARE(m_started.first().second.at(0), source.path());
        QCOMPARE(m_started.first().second.at(1), m_user);

        // A restorer that does not start leaves the client running.
        m_bStartOk = false;
        QCOMPARE(exitCodeOf([this] { m_page->onDevicesImportClicked(); }), -3);
        QCOMPARE(toast(), QString("The data restorer could not be started"));
    }

    void aviName_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("avi");
        QTest::newRow("h264") << "/rec/clip.h264" << "/out/clip.avi";
        QTest::newRow("h265") << "/rec/clip.h265" << "/out/clip.avi";
        QTest::newRow("h265x") << "/rec/cam1.h265x" << "/out/cam1.avi";
        QTest::newRow("upper case") << "/rec/clip.H264" << "";
        QTest::newRow("other") << "/rec/clip.mp4" << "";
        QTest::newRow("suffix only") << "/rec/.h264" << "/out/.avi";
    }

    void aviName()
    {
        QFETCH(QString, record);
        QFETCH(QString, avi);
        QCOMPARE(CBackupWidget::aviPathOf(record, "/out"), avi);
    }

    void convert()
    {
        QTemporaryDir out;
        m_page->recordFileEdit()->setText("/rec/clip.H264");
        m_page->aviPathEdit()->setText(out.path());
        m_page->onbtnConvertClicked();
        QCOMPARE(toast(), QString("Please select record file format in h264 or h265"));
        m_page->recordFileEdit()->setText("/rec/clip.h264");
        m_page->aviPathEdit()->setText(out.path() + "/missing");
        m_page->onbtnConvertClicked();
        QCOMPARE(toast(), QString("Directory does not exist"));

        // A real conversion ends with the library's report.
        QVERIFY(write(out.path() + "/clip.h264", QByteArray(4096, 'v')));
        m_page->recordFileEdit()->setText(out.path() + "/clip.h264");
        m_page->aviPathEdit()->setText(out.path());
        clearToast();
        m_page->onbtnConvertClicked();
        QVERIFY(QTest::qWaitFor([&] { return !toast().isEmpty(); }, kWaitMs));
        QCOMPARE(toast(), QString("Convert finish"));
        QVERIFY(QFile::exists(out.path() + "/clip.avi"));
    }

    void conversionFailures()
    {
        QTemporaryDir out;
        // Refused by the library at once.
        m_page->recordFileEdit()->setText(out.path() + "/absent.h264");
        m_page->aviPathEdit()->setText(out.path());
        m_page->onbtnConvertClicked();
        QCOMPARE(toast(), QString("Convert failed: Invalid Param"));
    }

    // The end of a conversion is shown with the library's end code, whoever started it.
    void conversionEndCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("failed") << 0 << "Convert failed";
        QTest::newRow("finished") << 1 << "Convert finish";
    }
    void conversionEndCode()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QSignalSpy ended(m_site.logic, &CGlobalLogic::emitConverSuccess);
        clearToast();
        TavuTest_PostMessage(Tavu_Msg_PlayWnd, Tavu_WndMsg_AviDone, 0, 0, code, QByteArray(), QByteArray(), 0);
        QVERIFY(QTest::qWaitFor([&] { return !toast().isEmpty(); }, kWaitMs));
        QCOMPARE(toast(), text);
        QCOMPARE(ended.count(), 1);
    }

    // The restorer program, run for real from a copy in an application folder of its own. Links
    // that lead out of the user folder or the backup are replaced or left unread, never followed.
    void restorer_data()
    {
        QTest::addColumn<QString>("user"); // relative to the application folder
        QTest::addColumn<QString>("link"); // what is a link to the folder "outside" before the restore
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the user's folder") << "data/users/u1" << "" << 0;
        QTest::newRow("a new user folder") << "data/users/u2" << "" << 0;
        QTest::newRow("outside the users folder") << "elsewhere/u1" << "" << 2;
        QTest::newRow("climbing out") << "data/users/../../elsewhere" << "" << 2;
        QTest::newRow("the users folder itself") << "data/users" << "" << 2;
        QTest::newRow("a link out of the users folder") << "data/users/link" << "" << 2;
        QTest::newRow("the user's config.ini a link") << "data/users/u1" << "config.ini" << 0;
        QTest::newRow("the user's maps a link") << "data/users/u1" << "maps" << 0;
        // A backup it will not read is refused before anything is written.
        QTest::newRow("the backup's maps a link") << "data/users/u1" << "backup maps" << 2;
        QTest::newRow("the backup folder a link") << "data/users/u1" << "backup" << 2;
    }

    void restorer()
    {
        QFETCH(QString, user);
        QFETCH(QString, link);
        QFETCH(int, exitCode);
        QTemporaryDir app;
        const QString program = app.path() + "/RestoreData";
        QVERIFY(QFile::copy(KestoTest::runtimeDir() + "/RestoreData", program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(app.path() + "/data/users/u1"));
        QVERIFY(QDir().mkpath(app.path() + "/elsewhere/u1"));
        QVERIFY(QFile::link(app.path() + "/elsewhere", app.path() + "/data/users/link"));
        const QString outside = app.path() + "/outside";
        QVERIFY(write(outside + "/config.ini", "outside") && write(outside + "/floor.jpg", "outside"));
        const QString target = app.path() + "/" + user;
        QTemporaryDir backup;
        QStringList names{"logs.db", "config.ini", "map.xml", "notes.txt", "run.sh", "sub/inner.db"};
        if (link == "backup maps")
            QVERIFY(QFile::link(outside, backup.path() + "/maps"));
        else
            names << "maps/floor.jpg" << "maps/tool.exe";
        for (const QString& name : qAsConst(names))
            QVERIFY(write(backup.path() + "/" + name, name.toUtf8()));
        QVERIFY(QFile::link(app.path() + "/elsewhere", backup.path() + "/linked.db"));
        if (link == "config.ini")
            QVERIFY(QFile::link(outside + "/config.ini", target + "/config.ini"));
        if (link == "maps")
            QVERIFY(QFile::link(outside, target + "/maps"));

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KESTO_RESTORE_WAIT_MS", "0");
        env.insert("ASAN_OPTIONS", "detect_leaks=0"); // the exit code is the restorer's own answer
        process.setProcessEnvironment(env);
        QString backupPath = backup.path();
        if (link == "backup") {
            backupPath = app.path() + "/linked-backup";
            QVERIFY(QFile::link(backup.path(), backupPath));
        }
        process.start(program, {backupPath, target, "Kesto"});
        QVERIFY(process.waitForFinished(kWaitMs));
        QCOMPARE(process.exitCode(), exitCode);
        if (exitCode == 0) {
            QCOMPARE(tree(target), QStringList({"config.ini", "logs.db", "map.xml", "maps/floor.jpg"}));
            QCOMPARE(read(target + "/logs.db"), QByteArray("logs.db"));
            QCOMPARE(read(target + "/config.ini"), QByteArray("config.ini"));
            QVERIFY(!QFileInfo(target + "/config.ini").isSymLink() && !QFileInfo(target + "/maps").isSymLink());
        }
        if (link.startsWith("backup"))
            QCOMPARE(tree(target), QStringList());
        QCOMPARE(tree(app.path() + "/elsewhere"), QStringList({"u1/"}));
        QCOMPARE(tree(outside), QStringList({"config.ini", "floor.jpg"}));
        QCOMPARE(read(outside + "/config.ini") + read(outside + "/floor.jpg"), QByteArray("outsideoutside"));
    }

    void restorerWantsThreeArguments()
    {
        QProcess process;
        process.start(KestoTest::runtimeDir() + "/RestoreData", {"only-one"});
        QVERIFY(process.waitForFinished(kWaitMs));
        QCOMPARE(process.exitCode(), 1);
    }
};

KESTO_TEST(TestBackupWidget)
#include "tst_backupwidget.moc"
