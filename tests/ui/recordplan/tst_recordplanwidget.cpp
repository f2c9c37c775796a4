// The record-plan page's status strip: the run-status texts and looks as a table polled from the status
// file, the run button against the stand-in recorder (start with the password in an owner-only file,
// the walk of its run status, the stop request), and the version tab.
//
// The recorder is an outside process that writes its status into the same file as the test: every
// write is a synced rewrite of the file, which a busy disk can hold up for a second or more. Waits on
// the recorder have a bound of their own, and each test function ends only once the recorder it
// started has ended, so that its last writes never land in the next function's file.
#include "testregistry.h"
#include "testpaths.h"

#include "tst_recordplanfixture.h"

#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "recordplan/crecordplanversionwidget.h"
#include "recordplan/crecordplanwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace KestoTest;
using namespace RecordPlanTest;

class TestRecordPlanWidget : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    // The recorder started in the running test function, owned by the test.
    std::unique_ptr<QProcess> m_recorder;

    // What only the page's poll (every 50 ms) has to show.
    static constexpr int kPollMs = kWaitMs;
    // What the recorder has to do first: start, and write its status once or more.
    static constexpr int kRecorderMs = kWaitMs;

    static void writeStatus(int nValue)
    {
        QSettings ini(CRecordPlanWidget::statusFilePath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("RecordPlan/RunStatus"), nValue);
        ini.sync();
    }
    static int readStatus()
    {
        QSettings ini(CRecordPlanWidget::statusFilePath(), QSettings::IniFormat);
        return ini.value(QStringLiteral("RecordPlan/RunStatus"), 0).toInt();
    }
    // Waits until the run label shows a text.
    static bool waitRunText(CRecordPlanWidget* page, const QString& text, int ms = kPollMs)
    {
        return QTest::qWaitFor([&] { return page->runLabel()->text() == text; }, ms);
    }
    // Starts the recorder as the page does, but as a process of the test's own.
    bool startRecorder(const QString& program, const QStringList& args)
    {
        m_recorder = std::make_unique<QProcess>();
        m_recorder->setProcessChannelMode(QProcess::ForwardedChannels);
        m_recorder->start(program, args);
        return m_recorder->waitForStarted(kRecorderMs);
    }
    // Waits until the recorder's process has ended (at once when none was started).
    bool recorderEnded()
    {
        if (!m_recorder || m_recorder->state() == QProcess::NotRunning)
            return true;
        // The spy keeps the signal's values, the exit status among them: a type it must know.
        qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
        QSignalSpy finished(m_recorder.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        return finished.wait(kRecorderMs) || m_recorder->state() == QProcess::NotRunning;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        // The recorder stand-in lives in the runtime folder, as the build stages it.
        const QString recorder = KestoTest::runtimeDir() + QStringLiteral("/RecordPlan");
        QVERIFY2(QFile::exists(recorder), qPrintable(recorder));
        QVERIFY(QFile::copy(recorder, CRecordPlanWidget::recorderPath()));
        QFile::setPermissions(CRecordPlanWidget::recorderPath(), QFile::permissions(recorder));
    }
    void cleanupTestCase() { m_site.stop(); }
    void init() { writeStatus(0); }
    void cleanup()
    {
        CSeams::restore(&CSeams::startDetached);
        // A recorder a failed function left running is ended here.
        if (!recorderEnded()) {
            m_recorder->kill();
            m_recorder->waitForFinished(kRecorderMs);
        }
        m_recorder.reset();
    }

    void runStatusTable_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("running");
        QTest::newRow("0") << 0 << "Run status is not started" << false;
        QTest::newRow("1") << 1 << "Run status start" << true;
        QTest::newRow("2") << 2 << "Run status logging in" << true;
        QTest::newRow("3") << 3 << "Run status login failed" << true;
        QTest::newRow("4") << 4 << "Run status is running(no power)" << true;
        QTest::newRow("5") << 5 << "Run status is running" << true;
        QTest::newRow("6") << 6 << "Run status is stopping" << true;
        QTest::newRow("7") << 7 << "Run status has stopped" << false;
        // Values the recorder never writes: the poll's record text stands in the word's place.
        QTest::newRow("8") << 8 << "Run status Record function is not started" << true;
        QTest::newRow("-1") << -1 << "Run status Record function is not started" << true;
    }
    // The poll turns the file's value into the run text and the look; the tabs are disabled exactly
    // while the recorder counts as running, and the record text stays "not started".
    void runStatusTable()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(bool, running);
        CRecordPlanWidget page;
        writeStatus(value);
        QVERIFY(waitRunText(&page, text));
        QTRY_COMPARE_WITH_TIMEOUT(page.shownRunning(), running, kPollMs);
        QCOMPARE(page.tabWidget()->isEnabled(), !running);
        QVERIFY(page.runButton()->styleSheet().startsWith(
            running ? "QToolButton{border:0px;border-image:url(" + CStyleManager::styleDir() + "/icons/Status_On.png)}"
                    : "QToolButton{border:0px;border-image:url(" + CStyleManager::styleDir() + "/icons/Status_Off.png)}"));
        QCOMPARE(page.recordLabel()->text(), QStringLiteral("Record function is not started"));
        QVERIFY(page.recordLabel()->isHidden());
    }

    void recordTexts_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Record function is not started";
        QTest::newRow("1") << 1 << "Record function is not started";
        QTest::newRow("2") << 2 << "Record function is starting";
        QTest::newRow("3") << 3 << "Record function is recording";
        QTest::newRow("4") << 4 << "Record function is stopping";
        QTest::newRow("5") << 5 << "Record function has stopped";
        QTest::newRow("6") << 6 << "";
    }
    void recordTexts()
    {
        QFETCH(int, record);
        QFETCH(QString, text);
        QCOMPARE(CRecordPlanWidget::recordText(record), text);
        QCOMPARE(CRecordPlanWidget::runText(9, record), QStringLiteral("Run status ") + text);
        QCOMPARE(CRecordPlanWidget::runText(5, record), QStringLiteral("Run status is running"));
    }

    // The status strip is a group box without title room under the shipped skin: its labels and run
    // button sit whole inside its fixed height.
    void stripHoldsItsRowUnderTheSkin()
    {
        const QString savedFolder = CAppFolder::path();
        const QString savedStyleDir = CStyleManager::_styleDir;
        CAppFolder::setPath(KestoTest::runtimeDir());
        CStyleManager::loadStyles();
        CAppFolder::setPath(savedFolder);
        qApp->setStyleSheet(CStyleManager::styleSheet());
        {
            CRecordPlanWidget page;
            page.resize(1200, 700);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
            auto* group = page.findChild<QGroupBox*>(QStringLiteral("RecordPlanWidgetGroup"));
            QVERIFY(group);
            QCOMPARE(group->height(), int(30 * CMainIni::GetGuiScale()));
            for (QWidget* w : {static_cast<QWidget*>(page.runLabel()), static_cast<QWidget*>(page.runButton())}) {
                QCOMPARE(w->parentWidget(), static_cast<QWidget*>(group));
                QVERIFY2(group->rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7").arg(w->objectName()).arg(w->x()).arg(w->y())
                                        .arg(w->width()).arg(w->height()).arg(group->width()).arg(group->height())));
                QCOMPARE(w->height(), int(20 * CMainIni::GetGuiScale()));
            }
        }
        qApp->setStyleSheet(QString());
        CStyleManager::_styleDir = savedStyleDir;
    }

    // A state change switches the tabs once; polls of the same value only set the look again.
    void stateChangesSwitchTabsOnce()
    {
        CRecordPlanWidget page;
        QVERIFY(waitRunText(&page, "Run status is not started"));
        int nSwitches = 0;
        bool bLast = page.tabWidget()->isEnabled();
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (page.tabWidget()->isEnabled() != bLast) {
                bLast = !bLast;
                ++nSwitches;
            }
        });
        watch.start(5);
        // The polls as the page takes them, on its own thread.
        int nPolls = 0;
        connect(&page, &CRecordPlanWidget::setRunStatusStyle, &page, [&nPolls] { ++nPolls; });
        // Each value is shown, then polled four times more.
        auto shownAndPolled = [&](const char* text) {
            if (!waitRunText(&page, QLatin1String(text)))
                return false;
            const int nFrom = nPolls;
            return QTest::qWaitFor([&] { return nPolls >= nFrom + 4; }, kPollMs);
        };
        writeStatus(5);
        QVERIFY(shownAndPolled("Run status is running"));
        QCOMPARE(nSwitches, 1);
        writeStatus(4);
        QVERIFY(shownAndPolled("Run status is running(no power)"));
        QCOMPARE(nSwitches, 1);
        writeStatus(7);
        QVERIFY(shownAndPolled("Run status has stopped"));
        QCOMPARE(nSwitches, 2);
    }

    // The run button starts the stand-in: the password is not among its arguments but in a file only
    // this user can read, which the recorder removes; the status walks to "is running"; the second
    // click writes 7 into the same file and the recorder stops.
    void runButtonDrivesTheRecorder()
    {
        CRecordPlanWidget page;
        QVERIFY(waitRunText(&page, "Run status is not started"));
        QStringList arguments;
        QFile::Permissions filePermissions;
        CSeams::get().startDetached = [&](const QString& program, const QStringList& args) {
            arguments = args;
            filePermissions = QFileInfo(args.value(1)).permissions();
            return startRecorder(program, args);
        };
        QTest::mouseClick(page.runButton(), Qt::LeftButton);
        QVERIFY(page.shownRunning());
        QVERIFY(!page.tabWidget()->isEnabled());
        QCOMPARE(arguments.size(), 2);
        QCOMPARE(arguments[0], QStringLiteral("admin"));
        QVERIFY(arguments[1].startsWith(QDir::tempPath()));
        QCOMPARE(filePermissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(waitRunText(&page, "Run status is running", kRecorderMs));
        QVERIFY(!QFile::exists(arguments[1]));
        QVERIFY(!page.tabWidget()->isEnabled());

        QTest::mouseClick(page.runButton(), Qt::LeftButton);
        QVERIFY(!page.shownRunning());
        // The page's stop request is 7 itself; the recorder answers it with 6, then 7, and ends.
        QVERIFY(recorderEnded());
        QCOMPARE(m_recorder->exitCode(), 0);
        QCOMPARE(readStatus(), 7);
        QVERIFY(waitRunText(&page, "Run status has stopped"));
        QTRY_VERIFY_WITH_TIMEOUT(page.tabWidget()->isEnabled(), kPollMs);
    }

    // Without its password file the recorder reports a failed login and still stops when asked.
    void recorderWithoutPasswordFailsLogin()
    {
        CRecordPlanWidget page;
        QVERIFY(startRecorder(CRecordPlanWidget::recorderPath(), {QStringLiteral("admin")}));
        QVERIFY(waitRunText(&page, "Run status login failed", kRecorderMs));
        QVERIFY(!page.tabWidget()->isEnabled());
        QTest::mouseClick(page.runButton(), Qt::LeftButton);
        QVERIFY(recorderEnded());
        QVERIFY(waitRunText(&page, "Run status has stopped"));
        QTRY_VERIFY_WITH_TIMEOUT(page.tabWidget()->isEnabled(), kPollMs);
    }

    // The recorder reads and deletes only a password file the client made for it; any other path it
    // is handed stays as it is, and the login fails.
    void recorderLeavesOtherPathsAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file in another folder") << "elsewhere";
        QTest::newRow("readable by others") << "mode 0644";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("name the client does not give") << "other name";
    }

    void recorderLeavesOtherPathsAlone()
    {
        QFETCH(QString, kind);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString temp = QDir::tempPath();
        const QString clientName = temp + "/kesto-recordplan-" + QString::number(QCoreApplication::applicationPid());
        auto writeFile = [](const QString& path, QFile::Permissions permissions) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write("secret") != 6)
                return false;
            file.close();
            return file.setPermissions(permissions);
        };
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
        QString path = clientName;
        QString target; // what a link points to; must stay too
        if (kind == "elsewhere") {
            path = elsewhere.path() + "/kesto-recordplan-x";
            QVERIFY(writeFile(path, owner));
        } else if (kind == "mode 0644") {
            QVERIFY(writeFile(path, owner | QFile::ReadGroup | QFile::ReadOther));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "link") {
            target = elsewhere.path() + "/victim";
            QVERIFY(writeFile(target, owner));
            QVERIFY(QFile::link(target, path));
        } else {
            path = temp + "/victim-" + QString::number(QCoreApplication::applicationPid());
            QVERIFY(writeFile(path, owner));
        }
        auto removeAll = [&] {
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        };

        CRecordPlanWidget page;
        const bool started = startRecorder(CRecordPlanWidget::recorderPath(), {QStringLiteral("admin"), path});
        const bool failed = waitRunText(&page, "Run status login failed", kRecorderMs);
        const bool kept = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
        const bool targetKept = target.isEmpty() || QFile::exists(target);
        QTest::mouseClick(page.runButton(), Qt::LeftButton);
        const bool ended = recorderEnded();
        const bool stopped = waitRunText(&page, "Run status has stopped");
        removeAll();
        QVERIFY(started);
        QVERIFY(failed);
        QVERIFY(kept);
        QVERIFY(targetKept);
        QVERIFY(ended);
        QVERIFY(stopped);
    }

    // A missing recorder changes nothing for long: the next poll shows the file's state again.
    void missingRecorderFallsBack()
    {
        CRecordPlanWidget page;
        CSeams::get().startDetached = [](const QString&, const QStringList& args) {
            QFile::remove(args.value(1));
            return false;
        };
        QTest::mouseClick(page.runButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!page.shownRunning(), kPollMs);
        QVERIFY(page.tabWidget()->isEnabled());
        CSeams::restore(&CSeams::startDetached);
    }

    void versionTab()
    {
        CRecordPlanWidget page;
        auto* version = page.findChild<CRecordPlanVersionWidget*>();
        QVERIFY(version);
        const AppVersionRecord* record = CAppVersionInfo::Instance()->recordPlanVersionInfo();
        QCOMPARE(version->form().labelName2->text(), record->strAppName);
        QCOMPARE(version->form().labelMaxSupportChannels2->text(), QStringLiteral("36"));
        QCOMPARE(version->form().labelVersion2->text(), record->strVersion);
        QCOMPARE(page.tabWidget()->count(), 4);
        QCOMPARE(page.tabWidget()->tabText(3), QStringLiteral("Version"));
    }

    // The registry builds the page for function 49, once.
    void registryBuildsThePage()
    {
        QWidget* page = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_RecordPlan);
        QVERIFY(qobject_cast<CRecordPlanWidget*>(page));
        QCOMPARE(page->objectName(), QStringLiteral("MainWidget_CRecordPlanWidget"));
        QCOMPARE(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_RecordPlan), page);
    }
};

KESTO_TEST(TestRecordPlanWidget)
#include "tst_recordplanwidget.moc"
