/*
 * Brings the client up against a simulated recorder and turns its widgets into PNG files.
 * startSite() logs in and adds the recorder, whose id configFrame() later binds to the
 * configuration frame, while openFunctionTile() reaches pages through the window that mainWindow()
 * keeps. Waiting goes through waitFor(), which keeps Qt events running. The output folder and the
 * style sheet counter are shared by all ShotRun objects. stopSite() comes last, since it takes
 * down the singletons the other steps use.
 */
#include "shotrun.h"
#include "shell/cappstartup.h"

#include "widgets/fancymessagebox.h"

#include "core/cgloballogic.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "models/cmodelmanager.h"
#include "widgets/cbuttonpanel.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/chomewidget.h"
#include "shell/ckestomainwidget.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace {
QString s_outFolder;
int s_sheetFailures = 0;
QtMessageHandler s_previousHandler = nullptr;

void countSheetWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The match is on the opening words of the warning, so other warnings pass through uncounted.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Could not parse")))
        ++s_sheetFailures;
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}
} // namespace

void ShotRun::watchStyleSheets()
{
    // Messages go on to the handler found at the first call (Qt's own output): a test run's handler
    // puts the one it replaced back when the run ends, so it is never chained to.
    const QtMessageHandler previous = qInstallMessageHandler(countSheetWarnings);
    // Only the first handler is kept. A repeated call can get countSheetWarnings itself back as
    // the previous one, and storing that would make it call itself without end.
    if (!s_previousHandler)
        s_previousHandler = previous;
}

int ShotRun::styleSheetFailures()
{
    return s_sheetFailures;
}

ShotRun::ShotRun(const QString& outFolder)
{
    s_outFolder = outFolder;
    QDir().mkpath(outFolder);
}

QString ShotRun::outFolder()
{
    return s_outFolder;
}

QString ShotRun::galleryFolder()
{
    return s_outFolder + QStringLiteral("/gallery");
}

bool ShotRun::startSite()
{
    TavuTest_SetAlarmInterval(0);
    CModelManager::Instance();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    CAppStartup::showBridgeTexts(logic);
    if (logic->userLogin("admin", "admin", 0, nullptr) != 1) {
        std::fprintf(stderr, "login failed\n");
        return false;
    }
    CGlobalData::_User = QStringLiteral("admin");
    logic->updateDeviceList();
    m_lRecorder = logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front Office DVR", 0, 8, 0, 0);
    // An id of 0 or less skips the wait, so a refused recorder is reported at once and not after
    // ten seconds. Otherwise the recorder counts as online when the item for 7, the last of its
    // eight channels counted from 0, is in the model.
    const bool online = m_lRecorder > 0 && waitFor(
                                               [this] {
                                                   return CModelManager::Instance()->findChannelItem(
                                                       ModelType_CheckDeviceTree, m_lRecorder, 7, 2);
                                               },
                                               10000);
    if (!online)
        std::fprintf(stderr, "the simulated recorder did not come online\n");
    TavuTest_WaitIdle(5000);
    return online;
}

ShotRun::~ShotRun() = default;

void ShotRun::stopSite()
{
    // The window goes first, while the manager that openFunctionTile() gets its pages from still
    // exists.
    m_pMainWindow.reset();
    TavuTest_WaitIdle(5000);
    CFuncWidgetManager::Uninstance();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
}

void ShotRun::pause(int ms)
{
    // The condition never holds, so the loop runs for the full time; the false result means
    // nothing here.
    waitFor([] { return false; }, ms);
}

bool ShotRun::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock: one that already holds gives true even with ms at
    // 0, and it gets a last test after the final sleep.
    while (!done()) {
        if (timer.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Keeps an idle loop from spinning. A wait can overrun ms by about one round of events and
        // sleep.
        QThread::msleep(20);
    }
    return true;
}

bool ShotRun::save(QWidget* widget, const QString& name)
{
    // Delivers pending layout and paint events, so that the grab shows the current state.
    QCoreApplication::processEvents();
    const QString path = s_outFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    const QPixmap shot = widget->grab();
    if (shot.isNull() || !shot.save(path))
        return false;
    std::printf("screenshot: %s\n", qPrintable(path));
    return true;
}

bool ShotRun::saveScreen(const QRect& area, const QString& name)
{
    QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // A null rectangle selects the whole screen. Any other is clipped to it: on a 1920 wide
    // screen, x = -10 with width 200 becomes x = 0 with width 190.
    const QRect r = area.isNull() ? screen->geometry() : area.intersected(screen->geometry());
    const QString path = s_outFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    const QPixmap shot = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    if (shot.isNull() || !shot.save(path))
        return false;
    std::printf("screenshot: %s\n", qPrintable(path));
    return true;
}

CDeviceConfigWidget* ShotRun::configFrame()
{
    auto* frame = qobject_cast<CDeviceConfigWidget*>(
        CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceConfig));
    if (!frame)
        return nullptr;
    // Binding is skipped when the frame already holds this recorder, so repeated calls stay quick.
    if (frame->currentDeviceID() != m_lRecorder) {
        // As a click on the recorder's row in the tree: frame and panel bind the whole device.
        emit frame->bindDeviceChannel(m_lRecorder, -1);
        TavuTest_WaitIdle(5000);
    }
    frame->resize(1400, 860);
    frame->show();
    // An earlier picture may have left a function page open; going back gives each caller the same
    // start.
    frame->onReturnMainPanel();
    pause(500);
    return frame;
}

CKestoMainWidget* ShotRun::mainWindow()
{
    // Size and position are set only on creation. A caller that changes them, as the tour pages
    // do, leaves them changed for later pictures.
    if (!m_pMainWindow) {
        m_pMainWindow = std::make_unique<CKestoMainWidget>(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
        m_pMainWindow->resize(1400, 860);
        m_pMainWindow->move(0, 0);
    }
    m_pMainWindow->show();
    pause(300);
    return m_pMainWindow.get();
}

QWidget* ShotRun::openFunctionTile(int nFunction)
{
    CKestoMainWidget* window = mainWindow();
    QAbstractButton* tile = nullptr;
    // The tile may sit in any panel, and button() gives null in a group without that id.
    for (CButtonPanel* panel : window->homeWidget()->findChildren<CButtonPanel*>())
        if (QAbstractButton* b = panel->buttonGroup()->button(nFunction))
            tile = b;
    if (!tile) {
        std::fprintf(stderr, "no home-page tile for function %d\n", nFunction);
        return nullptr;
    }
    tile->click();
    QWidget* page = nullptr;
    waitFor(
        [&] {
            // Looked up again on each round, because the page may not exist yet right after the
            // click.
            page = CFuncWidgetManager::Instance()->existingFuncWidget(nFunction);
            return page && page->isVisible();
        },
        3000);
    // After a timeout page can be null or set but hidden, so both are tested again.
    if (!page || !page->isVisible()) {
        std::fprintf(stderr, "function %d did not show its page\n", nFunction);
        return nullptr;
    }
    pause(300);
    return page;
}
