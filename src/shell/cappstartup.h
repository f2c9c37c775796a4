#pragma once

#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class CGlobalLogic;
class CLoginDlg;
class QWidget;

// What the program entry does: the start-up look, the run after the login with the placement of the
// main window, the shutdown order and the restart. Each outside effect (screen, process start)
// goes through the seam object (CSeams) so that tests run without a screen or a new process.
class CAppStartup
{
public:
    CAppStartup() = delete;

    // The exit code with which a page asks for the program to be started again after shutdown.
    static const int RestartExitCode = 799;

    // The main window's rectangle: the saved size when both of its dimensions are positive (cut to
    // the available size), otherwise 80 % of the available size (each dimension truncated), replaced
    // as a whole by the minimum size (cut to the available size) when either dimension is below it;
    // placed at half the difference of the available size and its own, without the position of the
    // available area.
    static QRect mainWindowGeometry(const QSize& minimum, const QSize& saved, const QSize& available);

    static QRect availableGeometry(const QWidget* widget);
    // Gives the main window its minimum, maximum and start size and places it.
    static void placeMainWindow(QWidget* window);

    // After shutdown: starts the program again, with no arguments, when the event loop ended with the
    // restart code. True when a start was asked for.
    static bool restartIfRequested(int exitCode, const QString& program);

    // The windows are raster windows: GL is drawn only in the video frames' own native windows (a
    // window that could also hold GL content loads the GL driver as it is first shown). Before any
    // window is made.
    static void setGraphicsAttributes();
    // Start-up steps 2 to 9: application name, translators, sound folder, plug-in path, cursor, skin,
    // window icon, style sheet and font.
    static void prepareApplication();
    // Tells the operator when the log database had to be replaced (it was damaged or of another
    // layout): one message each time, naming where the old file was kept; once, when the database
    // refuses the writes; and once, when entries are refused because the queue is full. Connected before the login, since the database is
    // opened for the user who logs in.
    static void watchLogDatabase();
    // Shows the bridge's operator texts in the toast (the bridge itself holds no widget).
    static void showBridgeTexts(CGlobalLogic* pLogic);
    static QString logDatabaseReplacedText(const QString& strKeptAs);
    // The toast when the client log could not take new entries.
    static QString logEntriesDroppedText();
    // The logged-in user's folder, or an empty text when the name cannot name a folder.
    static QString userFolder(const QString& userName);
    // The per-user "Monitor/ResumePreview" switch (false without a user).
    static bool isResumePreview(const QString& userName);
    // Whether start-up offers the first-run wizard to the logged-in user: the setting asks for it,
    // the account is a local one, and it may manage devices (the wizard adds them).
    static bool offersWizard();

    // The login of start-up: with automatic login on, the remembered login is tried on the hidden
    // dialog; when that is off or fails, the dialog is run modally. True when a login succeeded.
    static bool logIn(CLoginDlg& dialog);

    // Everything after a successful login: the start splash, the main window shown and placed, the
    // status poll, the saved preview and tour, the first-run wizard and automatic capture, then the
    // event loop. Returns the loop's exit code and gives the logged-in user's name; the main window
    // and the splash end with it. The work after start-up (CIdleWork, the GL driver preload among it)
    // begins with the event loop, once the steps before it are done.
    static int runLoggedIn(QString& userName);

    // The shutdown that follows the event loop, or a login that never succeeded (an empty user name):
    // the stop splash, the end of the status poll, the saved preview (only for a logged-in user),
    // the bridge, the settings, the registry and the models, then the restart when asked for.
    static void shutdown(const QString& userName, int exitCode, const QString& program);
};

// The icon of the first of ":/Resources/images/<name>" and ":/Resources/images/win/<name>" that
// exists; an empty icon when neither does.
QIcon createIconSet(const QString& name);
QIcon emptyIcon();
// Hands a fatal error to the outside crash reporter.
void ThrowFatalError(char* text);
