#include "shell/cappstartup.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "VideoWnd/cautocapture.h"
#include "VideoWnd/ccapturedialog.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cidlework.h"
#include "core/cmainini.h"
#include "core/cpagethreads.h"
#include "core/csqllogmanager.h"
#include "models/cmodelmanager.h"
#include "shell/ckestomainwidget.h"
#include "shell/clogindlg.h"
#include "shell/cwizarddlg.h"
#include "core/crecordtext.h"
#include "shell/savedpreview.h"
#include "core/cstylemanager.h"
#include "core/cuserfolder.h"
#include "core/globaldata.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

bool startDetached(const QString& program, const QStringList& arguments)
{
    return CSeams::get().startDetached(program, arguments);
}

// A splash with its message at the bottom left in white; null when the picture does not load.
QSplashScreen* makeSplash(const QString& strPicture, const QString& strMessage)
{
    const QPixmap picture(strPicture);
    if (picture.isNull())
        return nullptr;
    auto* splash = new QSplashScreen(picture);
    splash->show();
    splash->showMessage(strMessage, Qt::AlignLeft | Qt::AlignBottom, Qt::white);
    return splash;
}

// The toast when the client log database refuses the writes.
QString logWritesRefusedText()
{
    return QCoreApplication::translate("CAppStartup",
                                       "The client log cannot be written at present (the database is locked or "
                                       "read-only, or the disk is full). Its entries are kept and written once it "
                                       "can be written again.");
}

} // namespace

QRect CAppStartup::mainWindowGeometry(const QSize& minimumSize, const QSize& saved, const QSize& available)
{
    // The settings file may hold any size: the window fits the screen and a size that is not
    // positive counts as none saved.
    const QSize minimum = minimumSize.expandedTo(QSize(0, 0)).boundedTo(available.expandedTo(QSize(0, 0)));
    QSize size = saved.boundedTo(available);
    if (size.width() <= 0 || size.height() <= 0) {
        // 80 %, truncated; in integers so that no rounding of 0.8 takes a pixel off.
        size = QSize(available.width() * 4 / 5, available.height() * 4 / 5);
        if (size.width() < minimum.width() || size.height() < minimum.height())
            size = minimum;
    }
    return QRect((available.width() - size.width()) / 2, (available.height() - size.height()) / 2, size.width(),
                 size.height());
}

QRect CAppStartup::availableGeometry(const QWidget* widget)
{
    return CSeams::get().availableGeometry(widget);
}

void CAppStartup::placeMainWindow(QWidget* window)
{
    const QSize available = availableGeometry(window).size();
    // A minimum larger than the screen would conflict with the maximum.
    const QSize minimum = CMainIni::minimizeSize().expandedTo(QSize(0, 0)).boundedTo(available);
    const QSize saved = CMainIni::lastSize();
    window->setMinimumSize(minimum);
    const QRect geometry = mainWindowGeometry(minimum, saved, available);
    window->setMaximumSize(available);
    window->setGeometry(geometry);
}

void CAppStartup::watchLogDatabase()
{
    // The manager emits on its own thread; the message is shown on the GUI thread.
    QObject::connect(CSqlLogManager::Instance(), &CSqlLogManager::databaseReplaced, qApp,
                     [](const QString& keptAs) { FancyMessageBox::showMessage(logDatabaseReplacedText(keptAs)); });
    QObject::connect(CSqlLogManager::Instance(), &CSqlLogManager::entriesDropped, qApp,
                     [] { FancyMessageBox::showMessage(logEntriesDroppedText()); });
    QObject::connect(CSqlLogManager::Instance(), &CSqlLogManager::writesRefused, qApp,
                     [] { FancyMessageBox::showMessage(logWritesRefusedText()); });
}

void CAppStartup::showBridgeTexts(CGlobalLogic* pLogic)
{
    QObject::connect(pLogic, &CGlobalLogic::toast, &FancyMessageBox::showMessage);
}

QString CAppStartup::logDatabaseReplacedText(const QString& strKeptAs)
{
    return QCoreApplication::translate("CAppStartup",
                                       "The client log could not be read and was kept as %1. A new log was started.")
        .arg(QDir::toNativeSeparators(strKeptAs));
}

QString CAppStartup::logEntriesDroppedText()
{
    return QCoreApplication::translate("CAppStartup",
                                       "The client log takes entries more slowly than they come: new entries are "
                                       "lost until it has caught up.");
}

bool CAppStartup::restartIfRequested(int exitCode, const QString& program)
{
    if (exitCode != RestartExitCode)
        return false;
    // The program itself, with an argument list and no shell between.
    startDetached(program, QStringList());
    return true;
}

void CAppStartup::setGraphicsAttributes()
{
    // Without this every window could also compose GL content, and showing the login dialog would
    // load the GL driver (with software GL, its compiler library too), which nothing before the
    // first video needs.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
}

void CAppStartup::prepareApplication()
{
    const QString appDir = CAppFolder::path();
    QCoreApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    const QString language = CMainIni::currentLanguage();
    auto* translator = new QTranslator(qApp);
    translator->load(appDir + QStringLiteral("/translations/") + language + QStringLiteral(".qm"));
    QCoreApplication::installTranslator(translator);
    auto* qtTranslator = new QTranslator(qApp);
    qtTranslator->load(appDir + QStringLiteral("/translations/") + language + QStringLiteral("_Qt.qm"));
    QCoreApplication::installTranslator(qtTranslator);

    CGlobalData::Instance()->SetSoundPath(appDir + QStringLiteral("/sound/") + language + QStringLiteral("/"));
    QCoreApplication::addLibraryPath(appDir + QStringLiteral("/plugins"));
    setGraphicsAttributes();
    QApplication::setCursorFlashTime(0);
    // The video frames are native windows; their siblings (the windows' title bars and tool buttons)
    // stay ordinary widgets, painted with the rest of the window.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);

    CStyleManager::loadStyles();
    QApplication::setWindowIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/icons/kesto.png")));
    qApp->setStyleSheet(CStyleManager::styleSheet());
    // Links in rich texts (the About box's home page, the login's sign-up link) take the skin's
    // link colour: the style sheet cannot set it, and Qt's own dark blue does not read on a dark skin.
    const QColor link = CStyleManager::namedColor(QStringLiteral("#LinkText"));
    if (link.isValid()) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Link, link);
        palette.setColor(QPalette::LinkVisited, link);
        QApplication::setPalette(palette);
    }

    // The settings and the style sheet name Windows font families; map them onto the CJK-capable
    // sans families a Linux desktop has, so texts keep the widths the forms were laid out for.
    const QStringList sansFamilies = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("Droid Sans Fallback")};
    for (const char* family : {"Microsoft YaHei", "微软雅黑", "SimSun", "SimHei"})
        if (QFont::substitutes(QString::fromUtf8(family)).isEmpty())
            QFont::insertSubstitutions(QString::fromUtf8(family), sansFamilies);

    QFont font = QApplication::font();
    font.setPointSize(CMainIni::currentGUIFontSize());
    font.setFamily(CMainIni::currentGUIFont());
    QApplication::setFont(font);
}

bool CAppStartup::logIn(CLoginDlg& dialog)
{
    if (CMainIni::isAutoLogin() && dialog.onAccept())
        return true;
    return CSeams::get().runDialog(&dialog) == QDialog::Accepted;
}

int CAppStartup::runLoggedIn(QString& userName)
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

    // The work after start-up (the GL driver preload among it) waits until the start-up below has
    // done its steps, its threads made among them.
    CIdleWork::hold();
    CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main); // the start-up's own window
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    bridge->updateDeviceList();
    bridge->updateViewProjectList();
    window.setWindowTitle(QCoreApplication::applicationName());
    placeMainWindow(&window);
    window.showWndStatus(CMainIni::windowStatus());
    if (splash)
        splash->finish(&window);

    CModelManager::Instance()->StartJudgeDeviceStatusThread();
    QObject::connect(registry, &CFuncWidgetManager::activated, &window, &CKestoMainWidget::OnSystemTrayClicked);

    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    bridge->getCurrentUser(&user);
    userName = CRecordText::read(user.szUserName);
    const QString folder = userFolder(userName);

    if (isResumePreview(userName)) {
        CGlobalData::Instance()->SetResumePreviewState(true);
        parse_resume_preview(folder, &window);
    }
    QSettings appSettings(CAppFolder::path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    if (appSettings.value(QStringLiteral("Gui/AutoStartTour"), false).toBool())
        parse_preview_start_tour(&window);

    bool autoModifyIp = false;
    const QString userSettingsFile = CUserFolder::settingsFile(folder);
    if (!userSettingsFile.isEmpty()) {
        QSettings userSettings(userSettingsFile, QSettings::IniFormat);
        autoModifyIp = userSettings.value(QStringLiteral("System/automodifyip"), false).toBool();
    }
    bridge->enableAutoModDeviceIP(autoModifyIp);

    if (offersWizard()) {
        auto* wizard = new CWizardDlg(&window);
        QObject::connect(wizard, &CWizardDlg::sig_action, &window, &CKestoMainWidget::onSelectedFuction);
        wizard->show();
    }

    CAutoCapture::Instance()->onAutoCapture(CMainIni::isAutoCapture(), CMainIni::GetAutoCaptureTime());

    CIdleWork::release();
    return QApplication::exec();
}

QString CAppStartup::userFolder(const QString& userName)
{
    return CUserFolder::path(userName);
}

bool CAppStartup::offersWizard()
{
    if (!CMainIni::isShowWizard())
        return false;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    // A local account; cloud accounts never see it.
    return logic->getCurrentUser(&user) > 0 && user.nLoginType == 0;
}

bool CAppStartup::isResumePreview(const QString& userName)
{
    const QString file = CUserFolder::settingsFile(userFolder(userName));
    if (file.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("Monitor/ResumePreview"), false).toBool();
}

void CAppStartup::shutdown(const QString& userName, int exitCode, const QString& program)
{
    QSplashScreen* splash =
        makeSplash(CStyleManager::styleDir() + QStringLiteral("/logos/logoout.png"), QObject::tr("Logouting"));

    // The poll calls the library: it has finished its pass before the bridge goes.
    CModelManager::Instance()->StopJudgeDeviceStatusThread();
    // So have the threads of the pages (an export still running is cancelled): they read the log
    // database and call the library. The pages themselves go later, with the registry.
    CPageThreads::stopAll();

    // Per-user steps only for a user who logged in.
    if (!userName.isEmpty() && isResumePreview(userName))
        save_resume_preview(userFolder(userName));

    // No capture may be asked of a library that is shut down.
    CAutoCapture::UnInstance();
    CGlobalLogic::Uninstance();
    qCDebug(lcApp) << "CMainIni::saveData" << "before";
    CMainIni::saveData();
    qCDebug(lcApp) << "CFuncWidgetManager::UnInstance" << "before";
    CCaptureDialog::removeReview();
    CFuncWidgetManager::Uninstance();
    qCDebug(lcApp) << "CModelManager::UnInstance" << "before";
    CModelManager::Uninstance();
    qCDebug(lcApp) << "CModelManager::UnInstance" << "after";

    if (splash) {
        splash->finish(nullptr);
        delete splash;
    }
    // A login that never succeeded ends with 0 and never restarts.
    restartIfRequested(userName.isEmpty() ? 0 : exitCode, program);
}

QIcon createIconSet(const QString& name)
{
    const QString paths[] = {QStringLiteral(":/Resources/images/") + name,
                             QStringLiteral(":/Resources/images/win/") + name};
    for (const QString& path : paths) {
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

QIcon emptyIcon()
{
    return QIcon(QStringLiteral(":/trolltech/formeditor/images/emptyicon.png"));
}

void ThrowFatalError(char* text)
{
    const QString message = text ? QString::fromLocal8Bit(text) : QString();
    qCDebug(lcApp, "App %s Crashed, Report Error %s", qPrintable(QCoreApplication::applicationName()),
            message.toLocal8Bit().constData());
    const AppVersionRecord* info = CAppVersionInfo::Instance()->versionInfo();
    const QString reporter =
        CAppFolder::path() + QStringLiteral("/../../../../applications/ErrorReport.app/Contents/MacOS/ErrorReport");
    startDetached(reporter, {QCoreApplication::applicationFilePath(), QCoreApplication::applicationName(),
                             QString::number(20), info->strVersion, QString::number(info->nVersion[4]),
                             info->releaseDate.toString(QStringLiteral("yyyyMMdd")), message});
}
