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

// The record-plan page and its period dialog (shotrecordplan.cpp).
bool shootRecordPlan(ShotRun& run);
