#include "shell/cappstartup.h"
#include "core/cseams.h"

#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "VideoWnd/cautocapture.h"
#include "VideoWnd/ccapturedialog.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "shell/savedpreview.h"
#include "core/cstylemanager.h"
#include "core/cuserfolder.h"
#include "core/globaldata.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QTranslator>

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

} // namespace

QRect CAppStartup::mainWindowGeometry(const QSize& minimum, const QSize& saved, const QSize& available)
{
    QSize size = saved;
    if (size.width() == 0 || size.height() == 0) {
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
    const QSize minimum = CMainIni::minimizeSize();
    const QSize saved = CMainIni::lastSize();
    window->setMinimumSize(minimum);
    const QSize available = availableGeometry(window).size();
    const QRect geometry = mainWindowGeometry(minimum, saved, available);
    window->setMaximumSize(available);
    window->setGeometry(geometry);
}

bool CAppStartup::restartIfRequested(int exitCode, const QString& program)
{
    if (exitCode != RestartExitCode)
        return false;
    // The program itself, with an argument list and no shell between.
    startDetached(program, QStringList());
    return true;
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
    QApplication::setCursorFlashTime(0);

    CStyleManager::loadStyles();
    QApplication::setWindowIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/icons/kesto.png")));
    qApp->setStyleSheet(CStyleManager::styleSheet());

    QFont font = QApplication::font();
    font.setPointSize(CMainIni::currentGUIFontSize());
    font.setFamily(CMainIni::currentGUIFont());
    QApplication::setFont(font);
}

QString CAppStartup::userFolder(const QString& userName)
{
    return CUserFolder::path(userName);
}

bool CAppStartup::isResumePreview(const QString& userName)
{
    const QString folder = userFolder(userName);
    if (folder.isEmpty())
        return false;
    QSettings settings(folder + QStringLiteral("/config.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("Monitor/ResumePreview"), false).toBool();
}

void CAppStartup::shutdown(const QString& userName, int exitCode, const QString& program)
{
    QSplashScreen* splash =
        makeSplash(CStyleManager::styleDir() + QStringLiteral("/logos/logoout.png"), QObject::tr("Logouting"));

    // The poll calls the library: it has finished its pass before the bridge goes.
    CModelManager::Instance()->StopJudgeDeviceStatusThread();

    // Per-user steps only for a user who logged in.
    if (!userName.isEmpty() && isResumePreview(userName))
        save_resume_preview(userFolder(userName));

    // No capture may be asked of a library that is shut down.
    CAutoCapture::UnInstance();
    CGlobalLogic::Uninstance();
    qDebug() << "CMainIni::saveData" << "before";
    CMainIni::saveData();
    qDebug() << "CFuncWidgetManager::UnInstance" << "before";
    CCaptureDialog::removeReview();
    CFuncWidgetManager::Uninstance();
    qDebug() << "CModelManager::UnInstance" << "before";
    CModelManager::Uninstance();
    qDebug() << "CModelManager::UnInstance" << "after";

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
    qDebug("App %s Crashed, Report Error %s", qPrintable(QCoreApplication::applicationName()),
           message.toLocal8Bit().constData());
    const AppVersionRecord* info = CAppVersionInfo::Instance()->versionInfo();
    const QString reporter =
        CAppFolder::path() + QStringLiteral("/../../../../applications/ErrorReport.app/Contents/MacOS/ErrorReport");
    startDetached(reporter, {QCoreApplication::applicationFilePath(), QCoreApplication::applicationName(),
                             QString::number(20), info->strVersion, QString::number(info->nVersion[4]),
                             info->releaseDate.toString(QStringLiteral("yyyyMMdd")), message});
}
