#include "shell/cappstartup.h"
#include "core/cgloballogic.h"
#include "widgets/fancymessagebox.h"
#include "shell/clogindlg.h"
#include "models/cmodelmanager.h"

#include <QApplication>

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
    const bool loggedIn = CAppStartup::logIn(login);

    int exitCode = 0;
    QString userName;
    if (loggedIn)
        exitCode = CAppStartup::runLoggedIn(userName);

    CAppStartup::shutdown(userName, exitCode, program);
    return 0;
}
