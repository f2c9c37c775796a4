// The device configuration frame as the operator opens it: from its tile ("Device Config") on the
// home page of the shown main window, until the frame's picture has reached the X server. Each
// measurement is a start of its own (this program run again), so that every open is a first open:
//   early: the tile clicked the moment the main window's first picture reached the X server, while
//          the work the client does once it is shown (tile pictures, the GL driver) is under way;
//   idle:  the tile clicked once that work has ended (half a second later): the first open, cold;
//          then the home tab clicked and the tile clicked again: the warm open of the frame made.
// The tile is clicked as the mouse clicks it: the X server moves its pointer onto the tile and presses
// and releases its button (XTest), and the client reads the click from the server like any other,
// after whatever the GUI thread is busy with. The idle starts also time each event the GUI thread handles
// from the start of the program to the end of the idle work, and report the longest.
// The kinds alternate from start to start after one warm-up start of each; the median and spread
// of each figure are printed. The open clicked at once must take under 200 ms and the cold open under
// 100 ms by median; the exit status is 1 when either is missed.
//
// Run in a release build, under an X server (the client's own platform, with its GL driver preload):
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_configframe [starts]   (5 of each kind when not given)
// "bench_configframe pages" prints the time each configuration page takes the first time its
// function is selected in the open frame (made, shown, its record read), slowest first.
#include "core/cappfolder.h"
#include "benchmedian.h"
#include "benchsite.h"
#include "core/cgloballogic.h"
#include "core/cidlework.h"
#include "core/globaldata.h"
#include "VideoWnd/cvideoframe.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/chomewidget.h"
#include "shell/cmaintab.h"
#include "shell/cmaintabbar.h"
#include "shell/ckestomainwidget.h"
#include "widgets/cfuntoolbutton.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QProcess>
#include <QScreen>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Times every event the GUI thread handles (the outermost one of nested deliveries) until stopped.
class TimedApplication : public QApplication
{
public:
    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) { m_clock.start(); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_bStopped || m_nDepth > 0 || QThread::currentThread() != thread()) {
            ++m_nDepth;
            const bool handled = QApplication::notify(receiver, event);
            --m_nDepth;
            return handled;
        }
        const qint64 start = m_clock.nsecsElapsed();
        const QEvent::Type type = event->type();
        const char* receiverClass = receiver->metaObject()->className();
        ++m_nDepth;
        const bool handled = QApplication::notify(receiver, event);
        --m_nDepth;
        const qint64 ns = m_clock.nsecsElapsed() - start;
        if (ns > m_nLongestNs) {
            m_nLongestNs = ns;
            m_strLongest = QString("%1 to %2")
                               .arg(QLatin1String(QMetaEnum::fromType<QEvent::Type>().valueToKey(type)))
                               .arg(QLatin1String(receiverClass));
        }
        return handled;
    }

    void stop() { m_bStopped = true; }
    double longestMs() const { return m_nLongestNs / 1e6; }
    QString longestEvent() const { return m_strLongest; }

private:
    QElapsedTimer m_clock;
    int m_nDepth = 0;
    bool m_bStopped = false;
    qint64 m_nLongestNs = 0;
    QString m_strLongest;
};

// Whether a widget of the class has painted since the filter was installed.
template <typename Widget>
struct PaintSeen : QObject {
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Widget*>(watched))
            seen = true;
        return false;
    }
};

// Runs the event loop until a widget of the class has painted and the picture of that paint has
// reached the X server (a pixel read back from the server is answered after the picture sent
// before it; the read happens between events, so no event of the client is timed with it). False
// when no such paint came within 20 s.
template <typename Widget>
bool waitUntilDrawn(QWidget* window)
{
    PaintSeen<Widget> paints;
    qApp->installEventFilter(&paints);
    QElapsedTimer timer;
    timer.start();
    while (!paints.seen && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    qApp->removeEventFilter(&paints);
    if (paints.seen)
        window->screen()->grabWindow(window->winId(), 0, 0, 1, 1);
    return paints.seen;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        TavuTest_WaitIdle(10000);
        QCoreApplication::processEvents();
    }
}

CFunToolButton* deviceConfigTile(CKestoMainWidget* window)
{
    for (CFunToolButton* tile : window->homeWidget()->findChildren<CFunToolButton*>())
        if (tile->index() == FunctionWidget_DeviceConfig)
            return tile;
    return nullptr;
}

// The X server's pointer, moved and pressed through a connection of the benchmark's own (XTest), so
// that the client receives the click as it receives the operator's.
class ServerMouse
{
public:
    ServerMouse()
        : m_conn(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        if (xcb_connection_has_error(m_conn.get()))
            return;
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_conn.get(), &xcb_test_id);
        if (!xtest || !xtest->present)
            return;
        std::unique_ptr<xcb_test_get_version_reply_t, decltype(&std::free)> version(
            xcb_test_get_version_reply(m_conn.get(), xcb_test_get_version(m_conn.get(), 2, 2), nullptr), &std::free);
        if (version)
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn.get())).data->root;
    }

    bool isValid() const { return m_root != 0; }

    void moveTo(const QPoint& global)
    {
        xcb_test_fake_input(m_conn.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(global.x()),
                            int16_t(global.y()), 0);
        xcb_flush(m_conn.get());
    }

    void clickLeft()
    {
        xcb_test_fake_input(m_conn.get(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_conn.get(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_conn.get());
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_conn;
    xcb_window_t m_root = 0;
};

// Clicks the widget's middle with the server's pointer, as the operator clicks it, and returns the
// milliseconds from the press until a widget of the class has been painted and its picture has
// reached the X server; negative when none was.
template <typename Drawn>
double clickAndWaitFor(CKestoMainWidget* window, QWidget* target)
{
    static ServerMouse mouse;
    if (!target || !mouse.isValid())
        return -1;
    // The pointer comes onto the widget first, as the operator's hand brings it there before pressing.
    mouse.moveTo(target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2)));
    QElapsedTimer timer;
    timer.start();
    mouse.clickLeft();
    if (!waitUntilDrawn<Drawn>(window))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// The tile clicked: the frame has opened when its panel has painted.
double clickAndWaitForFrame(CKestoMainWidget* window)
{
    return clickAndWaitFor<CDeviceConfigPanel>(window, deviceConfigTile(window));
}

// The home tab clicked, back to the home page; false when the home page did not paint.
bool clickHomeTab(CKestoMainWidget* window)
{
    return clickAndWaitFor<CHomeWidget>(window, window->tabBar()->tab(FunctionWidget_Home)) >= 0;
}

CDeviceConfigWidget* openFrame()
{
    return qobject_cast<CDeviceConfigWidget*>(
        CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceConfig));
}

// The pages of the open frame, each selected for the first time: milliseconds and name.
std::vector<std::pair<double, QString>> timePages(CDeviceConfigWidget* frame, long dvr)
{
    std::vector<std::pair<double, QString>> pageMs;
    frame->onBindDeviceChannel(dvr, 0);
    frame->panel()->onBindDeviceChannel(dvr, 0);
    settle();
    for (int id = 0; id < 64; ++id) {
        if (!frame->hasPage(id))
            continue;
        frame->onReturnMainPanel();
        QElapsedTimer pageTimer;
        pageTimer.start();
        frame->onFunctionSelected(id);
        settle();
        QWidget* page = frame->page(id);
        pageMs.emplace_back(pageTimer.nsecsElapsed() / 1e6,
                            QString("%1 (%2)").arg(page ? page->metaObject()->className() : "?").arg(id));
    }
    std::sort(pageMs.begin(), pageMs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return pageMs;
}

// One start: prints "early <ms>" or "idle <ms>", then "event <ms> <which>" and
// "drawn-to-idle <ms>". Returns the exit status.
int runOnce(TimedApplication& app, const QByteArray& kind)
{
    benchQuietDebug();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const long dvr = benchStartWithRecorder(dir.path());
    if (dvr <= 0)
        return 1;
    for (int i = 0; i < 200; ++i) {
        settle();
        QStandardItem* row = CModelManager::Instance()->findDeviceItem(ModelType_DeviceTree, dvr);
        if (row && row->rowCount() == 8)
            break;
        QThread::msleep(20);
    }

    auto window = std::make_unique<CKestoMainWidget>(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
    window->resize(1600, 900);
    window->show();
    QElapsedTimer sinceShown;
    sinceShown.start();
    if (!waitUntilDrawn<CKestoMainWidget>(window.get()))
        return 1;
    const double drawnMs = sinceShown.nsecsElapsed() / 1e6;

    std::vector<double> opens; // the one open of the start
    if (kind == "early") {
        const double ms = clickAndWaitForFrame(window.get());
        if (ms < 0)
            return 1;
        opens.push_back(ms);
    }
    const auto idleWorkDone = [] { return CIdleWork::pendingCount() == 0 && CVideoFrame::isGLDriverPreloaded(); };
    while (!idleWorkDone() && sinceShown.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (!idleWorkDone())
        return 1;
    app.stop();
    const double idleMs = sinceShown.nsecsElapsed() / 1e6;
    if (kind == "idle" || kind == "pages") {
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 500)
            settle();
        const double ms = clickAndWaitForFrame(window.get());
        if (ms < 0)
            return 1;
        opens.push_back(ms);
    }
    if (kind == "idle") {
        // The frame made, shown again from the home page: the warm open.
        if (!clickHomeTab(window.get()))
            return 1;
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 200)
            settle();
        const double ms = clickAndWaitForFrame(window.get());
        if (ms < 0)
            return 1;
        opens.push_back(ms);
    }
    if (kind == "pages") {
        std::printf("first selection of each page (slowest first):\n");
        for (const auto& p : timePages(openFrame(), dvr))
            std::printf("  %8.1f ms  %s\n", p.first, qPrintable(p.second));
    } else {
        std::printf("%s %.1f\n", kind.constData(), opens.front());
        // The early start's own click is an event in that time, and the open is what it measures.
        if (kind == "idle")
            std::printf("warm %.1f\nevent %.1f %s\ndrawn-to-idle %.1f\n", opens.back(), app.longestMs(),
                        qPrintable(app.longestEvent()), idleMs - drawnMs);
    }
    std::fflush(stdout);

    window.reset();
    CFuncWidgetManager::Uninstance();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return 0;
}

struct Spread {
    std::vector<double> values;
    void print(const char* what, const char* goal) const
    {
        if (values.empty())
            return;
        const auto range = std::minmax_element(values.begin(), values.end());
        std::printf("  %s: median %.1f ms (%.1f-%.1f) over %zu starts%s\n", what, benchMedian(values), *range.first,
                    *range.second, values.size(), goal);
    }
};

// Runs one start of the kind in a process of its own; false when it failed.
bool start(const QString& program, const char* kind, std::map<QString, Spread>* figures, bool count)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--start"), QString::fromLatin1(kind)});
    if (!child.waitForFinished(180000) || child.exitCode() != 0) {
        std::fprintf(stderr, "a start of kind %s failed\n", kind);
        return false;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const int space = line.indexOf(' ');
        if (space < 0 || !count)
            continue;
        const QString key = QString::fromLatin1(line.left(space));
        const double ms = line.mid(space + 1).split(' ').value(0).toDouble();
        (*figures)[key].values.push_back(ms);
        if (key == QLatin1String("event"))
            std::printf("    %s start: longest event %.1f ms (%s)\n", kind, ms,
                        line.mid(line.indexOf(' ', space + 1) + 1).constData());
    }
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--start") == 0) {
        TimedApplication app(argc, argv);
        return runOnce(app, argv[2]);
    }
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    if (argc > 1 && qstrcmp(argv[1], "pages") == 0) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, {QStringLiteral("--start"), QStringLiteral("pages")});
        return child.waitForFinished(600000) ? child.exitCode() : 1;
    }
    const int starts = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;
    std::map<QString, Spread> figures;
    std::printf("configuration frame opened from its tile in the main window, %d starts of each kind:\n", starts);
    std::fflush(stdout);
    // One uncounted start of each kind, then the kinds alternate which goes first.
    for (int round = -1; round < starts; ++round) {
        const char* kinds[2] = {"early", "idle"};
        if (round % 2 != 0)
            std::swap(kinds[0], kinds[1]);
        for (const char* kind : kinds)
            if (!start(program, kind, &figures, round >= 0))
                return 1;
    }
    std::printf("median (spread):\n");
    const double earlyGoalMs = 200;
    const double coldGoalMs = 100;
    const Spread& early = figures[QStringLiteral("early")];
    const Spread& cold = figures[QStringLiteral("idle")];
    const bool earlyMet = benchMedian(early.values) < earlyGoalMs;
    const bool coldMet = benchMedian(cold.values) < coldGoalMs;
    early.print("tile clicked the moment the main window was drawn, to the frame drawn",
                earlyMet ? "; goal under 200 ms: met" : "; goal under 200 ms: NOT met");
    cold.print("tile clicked after the idle work (first open, cold), to the frame drawn",
               coldMet ? "; goal under 100 ms: met" : "; goal under 100 ms: NOT met");
    figures[QStringLiteral("warm")].print("home tab, then the tile clicked again (warm open), to the frame drawn", "");
    figures[QStringLiteral("event")].print("longest GUI-thread event from the start to the end of the idle work", "");
    figures[QStringLiteral("drawn-to-idle")].print("main window drawn to the end of the idle work", "");
    std::fflush(stdout);
    return earlyMet && coldMet ? 0 : 1;
}
