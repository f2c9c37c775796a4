/*
 * Checks how the client starts and ends: main window placement, log manager messages, the wizard
 * offer, the login with its dialog, the restart and the shutdown. The tests call CAppStartup
 * directly and swap functions held in CSeams, so that the screen area, the modal dialog and the
 * launching of a program are under their control. One temporary folder and one list of captured
 * starts serve the whole class. Settings, seams and singletons outlive a single test, so much of
 * the code around the checks puts them back or ends them for the next one.
 */
#include "testregistry.h"
#include "fifowatch.h"
#include "operatorinput.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "shell/cappstartup.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/ckestocipher.h"
#include "core/cmainini.h"
#include "core/globaldata.h"
#include "shell/clogindlg.h"
#include "models/cmodelmanager.h"
#include "core/csqllogmanager.h"
#include "widgets/fancymessagebox.h"
#include "core/cuserfolder.h"

#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QDir>
#include <climits>
#include <thread>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>

class TestAppStartup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Program and arguments of each start caught by the seam, in order. Its size tells whether a
    // restart was asked for.
    QList<QPair<QString, QStringList>> m_starts;

    // Nothing is launched while this seam is in place: the call is written down and answered with
    // true, as a successful start would be. The lambda holds this object, so cleanupTestCase has
    // to take it out again.
    void catchStarts()
    {
        CSeams::get().startDetached = [this](const QString& program, const QStringList& arguments) {
            m_starts << qMakePair(program, arguments);
            return true;
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        catchStarts();
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::startDetached);
        CSeams::restore(&CSeams::availableGeometry);
        CAppFolder::setPath(QString());
    }

    // Qt Test calls this before each data row as well as each test, so a count of starts belongs
    // to one row alone.
    void init() { m_starts.clear(); }

    void geometry_data()
    {
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QRect>("expected");
        // With no saved size the window takes 80% of the area and is centred: 1920 * 0.8 = 1536
        // and 1080 * 0.8 = 864, then x = (1920 - 1536) / 2 = 192 and y = (1080 - 864) / 2 = 108.
        QTest::newRow("first start on 1920x1080")
            << QSize(1080, 720) << QSize(0, 0) << QSize(1920, 1080) << QRect(192, 108, 1536, 864);
        // 1367 * 0.8 = 1093.6 gives 1093 and 769 * 0.8 = 615.2 gives 615. The halves of the
        // remaining 274 and 154 are the position.
        QTest::newRow("80% truncated") << QSize(100, 100) << QSize(0, 0) << QSize(1367, 769)
                                       << QRect(137, 77, 1093, 615);
        // 80% of 1280 is 1024, below the minimum width of 1080. The height alone would pass with
        // 819, yet it too drops to the minimum 720, so the two sides are never mixed.
        QTest::newRow("narrower than minimum: minimum in both")
            << QSize(1080, 720) << QSize(0, 0) << QSize(1280, 1024) << QRect(100, 152, 1080, 720);
        // The same rule from the other side: 80% of 800 is 640, below 720, so the width becomes
        // 1080 although 1536 would fit.
        QTest::newRow("lower than minimum: minimum in both")
            << QSize(1080, 720) << QSize(0, 0) << QSize(1920, 800) << QRect(420, 40, 1080, 720);
        QTest::newRow("saved size used unchanged")
            << QSize(1080, 720) << QSize(1300, 800) << QSize(1920, 1080) << QRect(310, 140, 1300, 800);
        QTest::newRow("saved size with zero height is not a size")
            << QSize(1080, 720) << QSize(1300, 0) << QSize(1920, 1080) << QRect(192, 108, 1536, 864);
        // Each side is limited by itself: 5000 is cut to 1920 while 700 stays. That 700 is under
        // the minimum height of 720, so a saved size is not raised to the minimum here.
        QTest::newRow("saved wider than the screen") << QSize(1080, 720) << QSize(5000, 700) << QSize(1920, 1080)
                                                     << QRect(0, 190, 1920, 700);
        // The largest int on both sides must come out as the plain screen size, so no sum on the
        // way may overflow.
        QTest::newRow("saved huge") << QSize(1080, 720) << QSize(INT_MAX, INT_MAX) << QSize(1920, 1080)
                                    << QRect(0, 0, 1920, 1080);
        QTest::newRow("saved negative is not a size")
            << QSize(1080, 720) << QSize(-1300, 800) << QSize(1920, 1080) << QRect(192, 108, 1536, 864);
        // The minimum replaces the 80% size first and is then cut to the area, so the screen has
        // the last word.
        QTest::newRow("minimum larger than the screen")
            << QSize(4000, 3000) << QSize(0, 0) << QSize(1920, 1080) << QRect(0, 0, 1920, 1080);
        QTest::newRow("negative minimum") << QSize(-10, -10) << QSize(0, 0) << QSize(1000, 500)
                                          << QRect(100, 50, 800, 400);
        // The spare 99 and 49 pixels are halved to 49 and 24, leaving the odd pixel on the right
        // and at the bottom.
        QTest::newRow("odd difference truncates")
            << QSize(10, 10) << QSize(101, 51) << QSize(200, 100) << QRect(49, 24, 101, 51);
    }

    void geometry()
    {
        QFETCH(QSize, minimum);
        QFETCH(QSize, saved);
        QFETCH(QSize, available);
        QFETCH(QRect, expected);
        QCOMPARE(CAppStartup::mainWindowGeometry(minimum, saved, available), expected);
    }

    void placementIgnoresAreaPosition()
    {
        // A screen whose available area does not start at the origin: the position is not added.
        CSeams::get().availableGeometry = [](const QWidget*) { return QRect(1920, 40, 1920, 1080); };
        // A zero size selects the 80% rule, whatever an earlier test or the settings left behind.
        CMainIni::setLastSize(QSize(0, 0));
        QWidget window;
        CAppStartup::placeMainWindow(&window);
        // Restored ahead of the checks, because a failing QCOMPARE returns from the function and
        // would leave the false screen to later tests.
        CSeams::restore(&CSeams::availableGeometry);
        QCOMPARE(window.maximumSize(), QSize(1920, 1080));
        QCOMPARE(window.minimumSize(), CMainIni::minimizeSize());
        // Had the area's origin been added, the position would be (2112, 148).
        QCOMPARE(window.geometry(), QRect(192, 108, 1536, 864));
    }

    // Sizes from the settings file larger than a small screen: the window fits it, its minimum
    // never exceeds its maximum.
    void placementFitsASmallScreen()
    {
        CSeams::get().availableGeometry = [](const QWidget*) { return QRect(0, 0, 800, 600); };
        const QSize minimum = CMainIni::minimizeSize();
        // Written straight into the fields, so the placement meets exactly these sizes. The width
        // is too large for the screen and the height fits, which shows that the minimum is limited
        // side by side: 4000 becomes 800 and 500 stays.
        CMainIni::_minimizeSize = QSize(4000, 500);
        CMainIni::_lastSize = QSize(5000, 5000);
        QWidget window;
        CAppStartup::placeMainWindow(&window);
        CSeams::restore(&CSeams::availableGeometry);
        CMainIni::_minimizeSize = minimum;
        CMainIni::_lastSize = QSize(0, 0);
        QCOMPARE(window.minimumSize(), QSize(800, 500));
        QCOMPARE(window.maximumSize(), QSize(800, 600));
        QCOMPARE(window.geometry(), QRect(0, 0, 800, 600));
    }

    // The log manager reports a replaced database from its own thread; the operator reads it once.
    void logDatabaseReplacedIsShown()
    {
        // Has to come before the signals below are emitted, since a signal without a connection is
        // lost.
        CAppStartup::watchLogDatabase();
        FancyMessageBox::Instance()->setText(QString());
        std::thread writer([] { emit CSqlLogManager::Instance()->databaseReplaced("/x/logs-damaged-20260101-120000.db"); });
        writer.join();
        // Joining the thread only proves that the signal was emitted. QTRY_COMPARE runs the event
        // loop while it waits, which a delivery queued to this thread needs. The text is emptied
        // before each signal so that an older message cannot satisfy the check.
        QTRY_COMPARE(FancyMessageBox::Instance()->text(),
                     CAppStartup::logDatabaseReplacedText("/x/logs-damaged-20260101-120000.db"));
        QVERIFY(FancyMessageBox::Instance()->text().contains("logs-damaged-20260101-120000.db"));
        FancyMessageBox::Instance()->setText(QString());
        std::thread dropper([] { emit CSqlLogManager::Instance()->entriesDropped(); });
        dropper.join();
        QTRY_COMPARE(FancyMessageBox::Instance()->text(), CAppStartup::logEntriesDroppedText());
        FancyMessageBox::Instance()->setText(QString());
        std::thread refuser([] { emit CSqlLogManager::Instance()->writesRefused(); });
        refuser.join();
        QTRY_VERIFY(FancyMessageBox::Instance()->text().startsWith("The client log cannot be written at present"));
        CSqlLogManager::Uninstance();
    }

    // The widget defaults of the seam object are back after a reset: the screen's available area.
    void resetReinstallsWidgetDefaults()
    {
        CSeams::get().availableGeometry = [](const QWidget*) { return QRect(1, 2, 3, 4); };
        CSeams::reset();
        QCOMPARE(CAppStartup::availableGeometry(nullptr), QGuiApplication::primaryScreen()->availableGeometry());
        QCOMPARE(CAppFolder::path(), QCoreApplication::applicationDirPath());
        // The reset has also undone the folder set in initTestCase, as the check above shows, so
        // the folder and the start catcher are set up again for the tests that follow.
        CAppFolder::setPath(m_dir.path());
        catchStarts();
    }

    void restart_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("starts");
        // 799 is the exit code that asks for a restart. The other rows show that neither a normal
        // end nor another nonzero code does.
        QTest::newRow("restart code") << 799 << 1;
        QTest::newRow("normal end") << 0 << 0;
        QTest::newRow("other code") << 1 << 0;
    }

    void restart()
    {
        QFETCH(int, exitCode);
        QFETCH(int, starts);
        QCOMPARE(CAppStartup::restartIfRequested(exitCode, "/opt/kesto/Kesto Client"), starts == 1);
        QCOMPARE(m_starts.size(), starts);
        if (starts) {
            // The program itself, a path with a blank, as one argument-list start without arguments.
            QCOMPARE(m_starts.first().first, QString("/opt/kesto/Kesto Client"));
            QVERIFY(m_starts.first().second.isEmpty());
        }
    }

    // The first-run wizard is offered to every local account while the setting asks for it; its own
    // "Do not show next time" turns the setting off.
    void wizardOffer_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("showWizard");
        QTest::addColumn<bool>("offered");
        QTest::newRow("administrator") << "admin" << 0 << true << true;
        QTest::newRow("setting off") << "admin" << 0 << false << false;
        QTest::newRow("operator with the device-manager right") << "keeper" << (1 << 4) << true << true;
        // 0x3ef has the ten lowest bits set except bit 4, the one bit the row above grants. Both
        // rows expect the offer, so that right plays no part in it.
        QTest::newRow("operator without it") << "viewer" << 0x3ef << true << true;
        QTest::newRow("operator, setting off") << "viewer2" << 0x3ef << false << false;
        QTest::newRow("cloud account") << "cloud:someone" << 0 << true << false;
    }

    void wizardOffer()
    {
        QFETCH(QString, user);
        QFETCH(int, rights);
        QFETCH(bool, showWizard);
        QFETCH(bool, offered);
        CGlobalLogic* logic = CGlobalLogic::Instance();
        // Also needed by the operator rows: the account is added under the administrator's login
        // and only then logged in itself.
        QCOMPARE(logic->userLogin("admin", "admin", 0, nullptr), 1);
        if (user.startsWith(QLatin1String("cloud:"))) {
            char server[] = "cloud.example";
            // The "cloud:" prefix is this test's own mark; mid(6) removes its six characters, and
            // the third argument 1 takes the place of the 0 used for local logins.
            QCOMPARE(logic->userLogin(user.mid(6), "Pass-word1", 1, server), 1);
        } else if (user != QLatin1String("admin")) {
            // Each operator row has a name of its own, so no row depends on an earlier row's
            // account being gone.
            QVERIFY(logic->addUser(user, "Pass-word1", rights) > 0);
            QCOMPARE(logic->userLogin(user, "Pass-word1", 0, nullptr), 1);
        }
        CMainIni::setShowWizard(showWizard);
        QCOMPARE(CAppStartup::offersWizard(), offered);
        CMainIni::setShowWizard(true);
        CGlobalLogic::Uninstance();
    }

    // Start-up's login. With automatic login on, the remembered login is tried first, with no dialog;
    // only when it fails (or automatic login is off) the dialog is shown, after the failure's message,
    // and a login typed there goes on. The steps are what the library and the operator saw, in order.
    void loginFallsBackToTheDialog_data()
    {
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<QString>("remembered"); // the remembered password
        QTest::addColumn<int>("forced");         // the library's answer to the first login, 0: its own
        QTest::addColumn<bool>("typesLogin");    // in the dialog: the right password and Login, or Exit
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("automatic, succeeds") << true << "admin" << 0 << true << QStringList{"login"} << true;
        QTest::newRow("automatic, wrong password")
            << true << "nimda" << 0 << true
            << QStringList{"login", "toast: Invalid Password", "dialog", "login", "accepted"} << true;
        // The forced answer is used up by the first login. The same password typed into the dialog
        // then meets the library's own answer and succeeds.
        QTest::newRow("automatic, server unreachable")
            << true << "admin" << int(Tavu_Result_ConnectServerError) << true
            << QStringList{"login", "toast: Connect Server Error!", "dialog", "login", "accepted"} << true;
        QTest::newRow("automatic fails, the operator leaves")
            << true << "nimda" << 0 << false
            << QStringList{"login", "toast: Invalid Password", "dialog", "rejected"} << false;
        QTest::newRow("automatic off") << false << "admin" << 0 << true
                                       << QStringList{"dialog", "login", "accepted"} << true;
    }

    void loginFallsBackToTheDialog()
    {
        QFETCH(bool, autoLogin);
        QFETCH(QString, remembered);
        QFETCH(int, forced);
        QFETCH(bool, typesLogin);
        QFETCH(QStringList, steps);
        QFETCH(bool, loggedIn);
        // The expected list is kept apart because steps is emptied below and refilled with what
        // really happens.
        const QStringList expected = steps;

        CGlobalLogic::Instance();
        CMainIni::setUser("admin", EncryptRememberedPassword(remembered), 0);
        CMainIni::setSavePassword(true);
        CMainIni::setAutoLogin(autoLogin);
        // Emptied so that the name checked at the end can only come from this login.
        CGlobalData::_User.clear();
        FancyMessageBox::Instance()->setText(QString());
        TavuTest_RecordCalls(true);
        // Throws away calls recorded so far, so the first "login" step belongs to logIn.
        TavuTest_TakeCalls();

        steps.clear();
        // Moves the logins recorded since the last call into steps. It is called wherever another
        // kind of step may follow, because the recorder knows the order of library calls but not
        // where messages and dialogs fall between them.
        const auto takeLogins = [&steps] {
            for (const QString& call : TavuTest_TakeCalls())
                if (call.startsWith("Tavu_Client_UserLogin("))
                    steps << "login";
        };
        CLoginDlg dialog;
        // Plays the operator in place of the modal loop: it shows the dialog, types, clicks and
        // hands back the result. It captures locals by reference, so it must be removed before
        // this function ends.
        CSeams::get().runDialog = [&](QDialog* shown) {
            takeLogins();
            const QString message = FancyMessageBox::Instance()->text();
            if (!message.isEmpty())
                steps << "toast: " + message;
            steps << "dialog";
            // logIn must pass on the dialog it was given, still hidden. An early return here
            // leaves out the later steps, so the comparison of the lists fails.
            if (shown != &dialog || shown->isVisible())
                return int(QDialog::Rejected);
            shown->show();
            if (!QTest::qWaitForWindowExposed(shown, kWaitMs))
                return int(QDialog::Rejected);
            QToolButton* button = nullptr;
            for (QToolButton* b : shown->findChildren<QToolButton*>())
                if (b->text() == (typesLogin ? "Login" : "Exit"))
                    button = b;
            if (typesLogin) {
                auto* password = shown->findChild<QLineEdit*>("Password");
                // Selects what the field already holds, so the typed password replaces a
                // remembered one instead of being added to it.
                QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(password, "admin");
            }
            if (!button || !KestoTest::clickAt(button, button->rect().center()))
                return int(QDialog::Rejected);
            takeLogins();
            steps << (shown->result() == QDialog::Accepted ? "accepted" : "rejected");
            return shown->result();
        };
        // Armed just before logIn, so that no login made during the preparation can use it up.
        if (forced != 0)
            TavuTest_FixNextResult("Tavu_Client_UserLogin", forced);

        const bool result = CAppStartup::logIn(dialog);
        // When automatic login succeeds the dialog function never runs, and this is the only place
        // that collects the "login" step.
        takeLogins();
        CSeams::restore(&CSeams::runDialog);
        TavuTest_RecordCalls(false);
        CMainIni::setAutoLogin(false);

        QCOMPARE(steps, expected);
        QCOMPARE(result, loggedIn);
        QCOMPARE(CGlobalData::_User, loggedIn ? QString("admin") : QString());
        QVERIFY(!dialog.isVisible());
        Tavu_UserInfo user;
        QCOMPARE(CGlobalLogic::Instance()->getCurrentUser(&user) == 1, loggedIn);
        CGlobalLogic::Uninstance();
    }

    void shutdown_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("starts");
        QTest::newRow("logged in, restart") << true << 799 << 1;
        QTest::newRow("logged in, quit") << true << 0 << 0;
        // The exit code asks for a restart, but without a logged-in user none may follow.
        QTest::newRow("login failed") << false << 799 << 0;
    }

    // The whole shutdown: the singletons go, the restart follows only a run that logged in, and the
    // per-user step runs only for a user who logged in.
    void shutdown()
    {
        QFETCH(bool, loggedIn);
        QFETCH(int, exitCode);
        QFETCH(int, starts);

        // The singletons and the status thread are brought up first, so the shutdown has live
        // objects to take down.
        CModelManager::Instance();
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
        CFuncWidgetManager::Instance();
        CModelManager::Instance()->StartJudgeDeviceStatusThread();

        const QString folder = CUserFolder::ensure("admin");
        QVERIFY(!folder.isEmpty());
        // The rows share one user folder, so a preview saved by an earlier row would spoil the
        // check below.
        QFile::remove(folder + "/preview.xml");
        {
            // The enclosing block matters: QSettings writes its file at the latest when it is
            // destroyed, which must happen before the shutdown reads it.
            QSettings user(folder + "/config.ini", QSettings::IniFormat);
            user.setValue("Monitor/ResumePreview", true);
        }

        // An empty user name stands for a failed login. The library login made above stays in
        // place in that row too, so the outcome hangs on this argument.
        CAppStartup::shutdown(loggedIn ? QString("admin") : QString(), exitCode, "/opt/kesto/KestoClient");

        QCOMPARE(m_starts.size(), starts);
        QCOMPARE(QFile::exists(folder + "/preview.xml"), loggedIn);
        QVERIFY(QFile::exists(m_dir.path() + "/config.ini"));
    }

    // A FIFO at the place of the user's settings file holds nothing up (QSettings would wait for a
    // writer for ever): the login reads the log retention, start-up and shutdown whether to reopen
    // and save the preview, each as without the file.
    void userSettingsFifo()
    {
        const QString folder = CUserFolder::ensure("admin");
        QVERIFY(!folder.isEmpty());
        // The shutdown rows leave a regular settings file and perhaps a preview in this same
        // folder; both names must be free for the FIFO and for the last checks.
        QFile::remove(folder + "/config.ini");
        QFile::remove(folder + "/preview.xml");
        KestoTest::FifoWatch fifo(folder + "/config.ini");
        QVERIFY(fifo.isMade());

        CModelManager::Instance();
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
        // Alternates between waiting for the library and handling events, since an event handled
        // here may give the library new work.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
            QCoreApplication::processEvents();
        }
        CFuncWidgetManager::Instance();
        QVERIFY(!CAppStartup::isResumePreview("admin"));
        CAppStartup::shutdown("admin", 0, "/opt/kesto/KestoClient");
        // The shutdown test gets a preview for the same user with ResumePreview set to true. Here
        // the setting cannot be read, counts as off, and nothing is saved.
        QVERIFY(!QFile::exists(folder + "/preview.xml"));
        QVERIFY(!fifo.blocked());
        // Success also shows that the FIFO was still at its place, neither replaced nor deleted by
        // the login or the shutdown.
        QVERIFY(QFile::remove(folder + "/config.ini"));
    }
};

KESTO_TEST(TestAppStartup)
#include "tst_appstartup.moc"
