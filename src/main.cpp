#include "core/cappfolder.h"
#include "shell/cappstartup.h"
#include "VideoWnd/cautocapture.h"
#include "VideoWnd/ccapturedialog.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "shell/ckestomainwidget.h"
#include "widgets/fancymessagebox.h"
#include "shell/clogindlg.h"
#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "core/crecordtext.h"
#include "core/cuserfolder.h"
#include "core/cstylemanager.h"
#include "shell/cwizarddlg.h"
#include "core/globaldata.h"
#include "shell/savedpreview.h"

#include <QApplication>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>

#include <cstring>
#include <memory>

namespace {

// Runs the program from the login to the end of the event loop; returns the loop's exit code and
// the logged-in user's name. The main window and the start splash end with this function.
int runLoggedIn(QString& userName)
{
    QGuiApplication::setQuitOnLastWindowClosed(true);

    std::unique_ptr<QSplashScreen> splash;
    const QPixmap logo(CStyleManager::styleDir() + QStringLiteral("/logos/logo.png"));
    if (!logo.isNull()) {
        splash.reset(new QSplashScreen(logo));
        splash->show();
        splash->showMessage(QObject::tr("Loading"), Qt::AlignLeft | Qt::AlignBottom, Qt::white);
    }

    CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
    QObject::connect(registry, &CFuncWidgetManager::closeAllWidget, qApp, &QApplication::closeAllWindows);
    // The one snapshot review dialog of the run.
    CCaptureDialog::installReview();

    CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main); // the start-up's own window
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    bridge->updateDeviceList();
    bridge->updateViewProjectList();
    window.setWindowTitle(QCoreApplication::applicationName());
    CAppStartup::placeMainWindow(&window);
    window.showWndStatus(CMainIni::windowStatus());
    if (splash)
        splash->finish(&window);

    CModelManager::Instance()->StartJudgeDeviceStatusThread();
    QObject::connect(registry, &CFuncWidgetManager::activated, &window, &CKestoMainWidget::OnSystemTrayClicked);

    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    bridge->getCurrentUser(&user);
    userName = CRecordText::read(user.szUserName);
    const QString userFolder = CAppStartup::userFolder(userName);

    if (CAppStartup::isResumePreview(userName)) {
        CGlobalData::Instance()->SetResumePreviewState(true);
        parse_resume_preview(userFolder, &window);
    }
    QSettings appSettings(CAppFolder::path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    if (appSettings.value(QStringLiteral("Gui/AutoStartTour"), false).toBool())
        parse_preview_start_tour(&window);

    bool autoModifyIp = false;
    const QString userSettingsFile = CUserFolder::settingsFile(userFolder);
    if (!userSettingsFile.isEmpty()) {
        QSettings userSettings(userSettingsFile, QSettings::IniFormat);
        autoModifyIp = userSettings.value(QStringLiteral("System/automodifyip"), false).toBool();
    }
    bridge->enableAutoModDeviceIP(autoModifyIp);

    if (CAppStartup::offersWizard()) {
        auto* wizard = new CWizardDlg(&window);
        QObject::connect(wizard, &CWizardDlg::sig_action, &window, &CKestoMainWidget::onSelectedFuction);
        wizard->show();
    }

    CAutoCapture::Instance()->onAutoCapture(CMainIni::isAutoCapture(), CMainIni::GetAutoCaptureTime());

    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, true);
    QApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    CAppStartup::prepareApplication();

    // The keeper of the models makes the bridge, which starts the library. The toast is made here,
    // on the GUI thread, before the library can call back; the bridge's texts are shown in it.
    FancyMessageBox::Instance();
    CModelManager::Instance();
    CAppStartup::watchLogDatabase();
    CAppStartup::showBridgeTexts(CGlobalLogic::Instance());

    CLoginDlg login(nullptr);
    bool loggedIn = CMainIni::isAutoLogin() && login.onAccept();
    if (!loggedIn)
        loggedIn = login.exec() == QDialog::Accepted;

    int exitCode = 0;
    QString userName;
    if (loggedIn)
        exitCode = runLoggedIn(userName);

    CAppStartup::shutdown(userName, exitCode, program);
    return 0;
}
