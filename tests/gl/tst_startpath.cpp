#include "testregistry.h"
#include "clientsite.h"
#include "testpaths.h"

#include "core/cidlework.h"
#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "shell/cappstartup.h"
#include "shell/cwizarddlg.h"
#include "VideoWnd/cautocapture.h"
#include "VideoWnd/ccapturedialog.h"
#include "VideoWnd/cvideoframe.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTest>
#include <QTimer>

using namespace KestoTest;

namespace {

// The marks of the run, in the order they came.
QStringList g_marks;
QtMessageHandler g_previousHandler = nullptr;

void noteFirstPaint(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text == QLatin1String("main window painted"))
        g_marks << text;
    g_previousHandler(type, context, text);
}

} // namespace

// The client's own run after the login, as the program runs it: the main window is on screen
// before the work after start-up begins, and that work (the GL driver preload is one of its tasks)
// begins only once the start-up has done its steps and made its threads. The preload keeps the
// dynamic loader while it loads the driver; a thread the start-up made meanwhile waited that long,
// with the GUI thread, right after the window was first drawn.
class TestStartPath : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    ClientLook m_look;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        // The shipped skin, with the start splash that the start-up closes once the window shows.
        QVERIFY(QFile::link(KestoTest::sourceDir() + "/runtime/files/skin", m_site.dir.path() + "/skin"));
        CAppStartup::prepareApplication();
        QVERIFY(QFile::exists(CStyleManager::styleDir() + "/logos/logo.png"));
    }

    void cleanupTestCase()
    {
        CModelManager::Instance()->StopJudgeDeviceStatusThread();
        CAutoCapture::UnInstance();
        CCaptureDialog::removeReview();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_site.stop();
    }

    void idleWorkBeginsAfterTheStartSteps()
    {
        CMainIni::setShowWizard(true);
        QVERIFY(CAppStartup::offersWizard());
        g_marks.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("kesto.app.debug=true"));
        g_previousHandler = qInstallMessageHandler(noteFirstPaint);
        // The first task of the work after start-up: what it finds done.
        bool pollRunning = false;
        bool wizardShown = false;
        CIdleWork::add([&] {
            g_marks << QStringLiteral("idle work");
            pollRunning = CModelManager::Instance()->isJudgeDeviceStatusRunning();
            for (QWidget* window : QApplication::topLevelWidgets())
                wizardShown = wizardShown || (qobject_cast<CWizardDlg*>(window) && window->isVisible());
        });
        // The run ends once that work has ended and the driver is loaded; a run that never gets
        // there ends with an error after two minutes.
        QTimer done;
        connect(&done, &QTimer::timeout, [] {
            if (CIdleWork::pendingCount() == 0 && CVideoFrame::isGLDriverPreloaded())
                QCoreApplication::exit(0);
        });
        done.start(20);
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(120000);

        QString user;
        const int code = CAppStartup::runLoggedIn(user);
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(code, 0);
        QCOMPARE(user, QString("admin"));
        QCOMPARE(g_marks, (QStringList{"main window painted", "idle work"}));
        QVERIFY(pollRunning);
        QVERIFY(wizardShown);
        QVERIFY(CVideoFrame::preloadGLDriver());
    }
};

KESTO_TEST(TestStartPath)
#include "tst_startpath.moc"
