// What the screenshot program's pages share: the simulated site the client is brought up against,
// the output folder, waiting with the event loop running and saving a picture.
#pragma once

#include <QDir>
#include <QRect>
#include <QString>

#include <functional>

#include <memory>

class CDeviceConfigWidget;
class CKestoMainWidget;
class QWidget;

class ShotRun
{
public:
    ShotRun(const QString& outFolder);

    // Brings up the models and the bridge, logs the simulator's administrator in and adds the
    // simulated recorder (192.168.1.10, 8 channels); false when any of it fails.
    bool startSite();
    void stopSite();
    long recorder() const { return m_lRecorder; }

    // Where the pictures go, and the gallery's folder inside it.
    static QString outFolder();
    static QString galleryFolder();

    // Counts the style sheets Qt could not parse from now on (the application's or a widget's own):
    // Qt drops such a sheet as a whole and only says so on the console, so each one fails the run.
    // The galleries call it again, since a test run puts its own message handler in place.
    static void watchStyleSheets();
    static int styleSheetFailures();

    // Runs the event loop for a while, or until the condition holds (true when it did).
    static void pause(int ms);
    static bool waitFor(const std::function<bool()>& done, int ms);

    // Saves what the widget paints (no OpenGL content) as <name>.png.
    bool save(QWidget* widget, const QString& name);
    // Saves the screen inside the rectangle (or the whole screen) as <name>.png: the way to take
    // OpenGL windows and top-level dialogs with their frames.
    bool saveScreen(const QRect& area, const QString& name);

    // The device configuration frame bound to the recorder, shown on its function panel; made on
    // first use.
    CDeviceConfigWidget* configFrame();

    // The main window (1400 x 860 at the screen's corner), shown on its home page; made on first use
    // and kept until the run ends.
    CKestoMainWidget* mainWindow();
    // Clicks the function's tile on the home page of the main window, as an operator opens a function
    // page; returns the page the registry made for it once it shows, or null.
    QWidget* openFunctionTile(int nFunction);

    ~ShotRun();

private:
    long m_lRecorder = 0;
    std::unique_ptr<CKestoMainWidget> m_pMainWindow;
};

// One page the program can show: its name on the command line, what it shows, and how.
struct ShotPage
{
    const char* name;
    const char* what;
    std::function<bool(ShotRun&)> shoot;
};

// Every page, in the order "all" takes them.
const QList<ShotPage>& shotPages();

// The widget galleries (QtTest classes that save one picture per widget class).
int runGalleryDialogs();
int runGalleryEditors();
int runGalleryToolkit();

// Digital channel pages and dialogs (shotchannels.cpp).
bool shootDigitalChannel(ShotRun& run);
bool shootChannelStatus(ShotRun& run);
bool shootRemoteChannel(ShotRun& run);
bool shootRemoteNetSet(ShotRun& run);

// The electronic map page (shotemap.cpp).
bool shootEMap(ShotRun& run);

// The video analysis page and its perimeter rule dialog (shotanalysis.cpp).
bool shootVideoAnalysis(ShotRun& run);
bool shootVideoAnalysisRule(ShotRun& run);
// The plate recognition dialogs and panels (shotplate.cpp).
bool shootPlateAreaConfig(ShotRun& run);
bool shootPlateAreaSet(ShotRun& run);
bool shootPlateConfig(ShotRun& run);
bool shootPlateLive(ShotRun& run);
bool shootPlateLedShow(ShotRun& run);
bool shootPlateListSearch(ShotRun& run);
// The client's own settings pages (shotlocalconfig.cpp).
bool shootSystemConfig(ShotRun& run);
bool shootAlarmConfig(ShotRun& run);
bool shootRecordSettings(ShotRun& run);
bool shootBackup(ShotRun& run);
bool shootAlarmPrompt(ShotRun& run);
// The alarm pages and the linkage editors (shotalarm.cpp).
bool shootAlarmInfo(ShotRun& run);
bool shootAlarmSettings(ShotRun& run);
bool shootAlarmArming(ShotRun& run);
bool shootAlarmPlan(ShotRun& run);
// The decoder page with a scheme on the wall and the decoder's output box (shotdecoder.cpp).
bool shootDecoder(ShotRun& run);
// The overlay page and its channel name dialog (shotoverlay.cpp).
bool shootOverlay(ShotRun& run);
bool shootChannelNameDialog(ShotRun& run);
// The intelligent alarm pages and their area editors (shotintelligent.cpp): the shot of a name.
std::function<bool(ShotRun&)> intelligentShot(const char* name);
// The platform, messaging and transmission tabs of the network container (shotplatform.cpp).
bool shootPlatformTabs(ShotRun& run);
// The record-plan page and its period dialog (shotrecordplan.cpp).
bool shootRecordPlan(ShotRun& run);
// The tour page and its project editor (shottour.cpp).
bool shootTour(ShotRun& run);
bool shootTourEditor(ShotRun& run);
// The About dialog, the add-device dialog refusing a bad address, the main window's tabs with ten
// pages open and its skin menu, the batch upgrade page and a live view of 25 (shotshell.cpp).
bool shootAbout(ShotRun& run);
bool shootAddDeviceRefused(ShotRun& run);
bool shootManyTabs(ShotRun& run);
bool shootSkinMenu(ShotRun& run);
bool shootBatchUpgrade(ShotRun& run);
bool shootLiveView25(ShotRun& run);
