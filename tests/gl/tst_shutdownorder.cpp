#include "testregistry.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cpagethreads.h"
#include "core/cseams.h"
#include "core/csqllogmanager.h"
#include "core/cuserfolder.h"
#include "localconfig/cbackupwidget.h"
#include "log/cloginfoclient.h"
#include "log/cloginfowidget.h"
#include "shell/cappstartup.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "models/csearchdevicethread.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"
#include "backupobstacle.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <QToolButton>

#include <cstring>
#include <memory>

// The application's shutdown order: the bridge (and with it the library) goes first, then the
// pages of the registry, then the device models. Nothing destroyed after the bridge may bring it
// back, which would start the library again in a process that is ending.
class TestShutdownOrder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Brings the bridge up again and logs in (a test before may have shut everything down).
    bool logIn()
    {
        CModelManager::Instance();
        return CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr) == 1;
    }

    // A client log of many entries, stored at once by SQLite itself, so that an export of it runs
    // for a while.
    static bool fillClientLog(int nEntries)
    {
        CSqlLogManager* logs = CSqlLogManager::Instance();
        if (!QTest::qWaitFor([logs] { return logs->isOpen(); }, kWaitMs))
            return false;
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_fill");
            db.setDatabaseName(logs->databasePath());
            if (db.open()) {
                QSqlQuery q(db);
                ok = q.exec(QStringLiteral(
                         "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                         "insert into operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status) "
                         "select strftime('%Y-%m-%dT%H:%M:%S.000', '2030-01-01', '+' || (i * 2) || ' seconds'), "
                         "i % 7, i % 16, 0, 1 + i % 20, 'operator', 'channel ' || (i % 16) || ' preview', 0 from n")
                                .arg(nEntries));
                if (!ok)
                    qWarning() << q.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase("tst_fill");
        return ok;
    }

    // The log page's client tab, with an export of the whole stored span started.
    static CLogInfoClient* startExport()
    {
        auto* page = qobject_cast<CLogInfoWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Log));
        if (!page)
            return nullptr;
        CLogInfoClient* tab = page->findChild<CLogInfoClient*>();
        tab->beginEdit()->setDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0, 0)));
        tab->endEdit()->setDateTime(QDateTime(QDate(2031, 1, 1), QTime(0, 0, 0)));
        tab->exportButton()->click();
        return tab;
    }

    static QStringList exportFiles()
    {
        return QDir(CMainIni::GetLogExportPath()).entryList({"Client_*"}, QDir::Files);
    }

    // How many page threads still ran when the bridge went (-1: it has not gone yet).
    std::shared_ptr<int> threadsRunningWhenTheBridgeGoes()
    {
        auto running = std::make_shared<int>(-1);
        connect(CGlobalLogic::Instance(), &QObject::destroyed, [running] { *running = CPageThreads::running(); });
        return running;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        CModelManager::Instance();
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void cleanupTestCase()
    {
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        CAppFolder::setPath(QString());
    }

    void pagesDestroyedAfterTheBridge()
    {
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        const int ids[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 45, 46, 47, 48, 49, 50};
        int made = 0;
        for (int id : ids)
            made += registry->getFuncWidget(id) ? 1 : 0;
        QVERIFY(made >= 10);
        QCoreApplication::processEvents();

        TavuTest_RecordCalls(true);
        CGlobalLogic::Uninstance();
        TavuTest_TakeCalls();
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        QCoreApplication::processEvents();

        QVERIFY(!CGlobalLogic::existing());
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY2(!calls.join(' ').contains("Tavu_Client_Init"), qPrintable(calls.join("; ")));
    }

    // Cancelling an export stops its database read at once; nothing of its file is left.
    void cancellingAnExportStopsTheReadSoon()
    {
        QVERIFY(logIn());
        QVERIFY(fillClientLog(600000));
        const QStringList before = exportFiles();
        CLogInfoClient* tab = startExport();
        QVERIFY(tab && tab->isExporting());
        // Reading: the tab has shown lines written.
        QTRY_VERIFY_WITH_TIMEOUT(tab->exportState()->text().contains(QRegularExpression("[1-9]")), 10000);
        QVERIFY(tab->isExporting());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(CPageThreads::stopAll(), 1);
        QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
        QCoreApplication::processEvents();
        QVERIFY(!tab->isExporting());
        QCOMPARE(exportFiles(), before);
    }

    // Quitting while an export runs: the export is cancelled and joined before the bridge and the
    // log manager go, the pages still go after the bridge, and nothing touches what is gone.
    void quittingDuringAnExport()
    {
        QVERIFY(logIn());
        QVERIFY(fillClientLog(600000));
        const QStringList before = exportFiles();
        CLogInfoClient* tab = startExport();
        QVERIFY(tab && tab->isExporting());
        QTest::qWait(20);
        QVERIFY(tab->isExporting());
        QCOMPARE(CPageThreads::running(), 1);
        const std::shared_ptr<int> runningAtTheEnd = threadsRunningWhenTheBridgeGoes();
        TavuTest_RecordCalls(true);
        CAppStartup::shutdown(QString(), 0, QCoreApplication::applicationFilePath());
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCoreApplication::processEvents();
        QVERIFY(!CGlobalLogic::existing());
        QCOMPARE(*runningAtTheEnd, 0);
        QVERIFY2(!calls.join(' ').contains("Tavu_Client_Init"), qPrintable(calls.join("; ")));
        QCOMPARE(exportFiles(), before);
        QCOMPARE(CPageThreads::count(), 0);
    }

    // An export waiting for the log database to open (nobody it could open it for) polls the log
    // manager until it is cancelled: quitting stops it before the manager goes with the bridge.
    void quittingWhileAnExportWaitsForTheLog()
    {
        CSeams::get().currentUser = [](Tavu_UserInfo* pInfo) {
            std::memset(pInfo, 0, sizeof *pInfo);
            return 0;
        };
        QVERIFY(logIn());
        QVERIFY(!CSqlLogManager::Instance()->isOpen());
        CLogInfoClient* tab = startExport();
        QVERIFY(tab && tab->isExporting());
        QTest::qWait(50);
        QVERIFY(tab->isExporting());
        QCOMPARE(CPageThreads::running(), 1);
        const std::shared_ptr<int> runningAtTheEnd = threadsRunningWhenTheBridgeGoes();
        QElapsedTimer timer;
        timer.start();
        CAppStartup::shutdown(QString(), 0, QCoreApplication::applicationFilePath());
        QCOMPARE(*runningAtTheEnd, 0);
        CSeams::restore(&CSeams::currentUser);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    void quittingDuringASearch_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::newRow("quit") << 0;
        QTest::newRow("log-out") << int(CAppStartup::RestartExitCode);
    }

    // Quit and log-out during a long LAN search: the search is cancelled and has ended before the
    // bridge goes, and the whole shutdown takes well under the search's time. A log-out starts the
    // program again.
    void quittingDuringASearch()
    {
        QFETCH(int, exitCode);
        QVERIFY(logIn());
        QStringList started;
        CSeams::get().startDetached = [&started](const QString& program, const QStringList&) {
            started << program;
            return true;
        };
        TavuTest_SetInstantSearch(false);
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        registry->startSearchDevicesThread(30000, Tavu_Search_Lan);
        QVERIFY(registry->getSearchThread()->isRunning());
        QTest::qWait(300); // inside the library's search
        QCOMPARE(CPageThreads::running(), 1);
        const std::shared_ptr<int> runningAtTheEnd = threadsRunningWhenTheBridgeGoes();
        // When the search thread ends, measured on the thread itself: the rest of the shutdown
        // (settings, pages, models) is not the search's time.
        QThread* search = registry->getSearchThread();
        QElapsedTimer timer;
        std::atomic<qint64> searchEnded{-1};
        connect(search, &QThread::finished, search, [&timer, &searchEnded] { searchEnded = timer.elapsed(); },
                Qt::DirectConnection);
        timer.start();
        CAppStartup::shutdown(QStringLiteral("admin"), exitCode, QStringLiteral("/opt/kesto/kesto"));
        const qint64 took = timer.elapsed();
        CSeams::restore(&CSeams::startDetached);
        QVERIFY(!CGlobalLogic::existing());
        QCOMPARE(*runningAtTheEnd, 0);
        qInfo("search ended after %lld ms, shutdown took %lld ms", qint64(searchEnded), took);
        QVERIFY2(searchEnded >= 0 && searchEnded < 500, qPrintable(QString::number(searchEnded)));
        // Nothing else waits out the 30 s search either.
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));
        QCOMPARE(started, exitCode ? QStringList{"/opt/kesto/kesto"} : QStringList());
    }

    void quittingDuringABackup_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("copying");
        for (const char* copying : {"large file", "held database"}) {
            QTest::addRow("quit, %s", copying) << 0 << copying;
            QTest::addRow("log-out, %s", copying) << int(CAppStartup::RestartExitCode) << copying;
        }
    }

    // Quit and log-out while the backup page copies a large file (sparse, made at once) or waits for
    // a database that a writer holds: the copy is cancelled and has ended within a second, before the
    // bridge goes, and nothing of the file it was writing is left.
    void quittingDuringABackup()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, copying);
        QVERIFY(logIn());
        CSeams::get().startDetached = [](const QString&, const QStringList&) { return true; };
        const QString user = CUserFolder::ensure(QStringLiteral("admin"));
        QVERIFY(!user.isEmpty());
        const bool large = copying == "large file";
        KestoTest::BackupObstacle obstacle(
            large ? KestoTest::BackupObstacle::LargeFile : KestoTest::BackupObstacle::HeldDatabase, user,
            large ? "big.ini" : "held.db");
        QVERIFY(obstacle.isMade());
        const QString partial = obstacle.fileName();
        QTemporaryDir target;
        auto* page = qobject_cast<CBackupWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Backup));
        QVERIFY(page);
        page->backupPathEdit()->setText(target.path());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page, kWaitMs));
        QTest::mouseClick(page->backupButton(), Qt::LeftButton);
        QThread* copy = page->backupThread();
        QVERIFY(copy);
        // Under way: the large file read a few megabytes far, the held database's copy made.
        const bool started = QTest::qWaitFor([&] { return obstacle.isReached(target.path()); }, kWaitMs);
        QTest::qWait(50);
        QVERIFY(copy->isRunning());
        const std::shared_ptr<int> runningAtTheEnd = threadsRunningWhenTheBridgeGoes();
        QElapsedTimer timer;
        std::atomic<qint64> copyEnded{-1};
        connect(copy, &QThread::finished, copy, [&timer, &copyEnded] { copyEnded = timer.elapsed(); },
                Qt::DirectConnection);
        timer.start();
        CAppStartup::shutdown(QStringLiteral("admin"), exitCode, QStringLiteral("/opt/kesto/kesto"));
        const qint64 took = timer.elapsed();
        CSeams::restore(&CSeams::startDetached);
        obstacle.release();
        QVERIFY(started);
        QVERIFY(!CGlobalLogic::existing());
        QCOMPARE(*runningAtTheEnd, 0);
        qInfo("backup ended after %lld ms, shutdown took %lld ms", qint64(copyEnded), took);
        QVERIFY2(copyEnded >= 0 && copyEnded < 1000, qPrintable(QString::number(copyEnded)));
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));
        for (const QString& name : QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            QVERIFY2(!name.startsWith(partial), qPrintable(name));
            QVERIFY2(QFileInfo(user + "/" + name).isFile(), qPrintable(name));
        }
        QCOMPARE(CPageThreads::count(), 0);
    }
};

KESTO_TEST(TestShutdownOrder)
#include "tst_shutdownorder.moc"
