// Start-up of the client: the time from starting the program until the X server has drawn the
// login dialog, and, with automatic log-in, until it has drawn the main window; and, in the starts
// with automatic log-in, how long the client's GUI thread stays away from its events at most once
// the main window has painted, until the work it does after start-up has ended. Starts that offer the
// first-run wizard and starts that do not are measured apart: making and showing the wizard is part of
// the start-up's steps after the first paint.
//
// The benchmark watches the client's windows from outside, through an X connection of its own. It
// follows every window made on the screen with the X server's damage reports: a window of the client
// is drawn when the server first reports drawing into it after it was shown (an unshown window takes
// no drawing, so a picture drawn before the benchmark looked is never missed). The window measured
// is the largest one the client shows when it has printed its debug line "... painted" (the first
// paint of that window): the login dialog alone, or the main window beside the splash screen and the
// wizard, which may already be shown when the benchmark reads the line.
//
// From before the client starts, the benchmark is the window manager of the screen (it maps and
// places the client's top-level windows as they ask) and pings the client's last shown window as a
// window manager does (_NET_WM_PING; the X server hands the answers to the window manager only),
// from the first window the client shows: the client's GUI thread answers between its events, so the
// time a ping waits for its answer is the time the GUI thread was held up. A ping leaves every
// millisecond whether or not the ones before were answered, so that a ping is out whenever a stretch
// begins, however late the X server hands an answer on; the benchmark runs at a real-time priority,
// so that busy cores do not hold its pings back. Pinging ends when the client has printed both "idle
// work done" (the idle tasks of the start have run) and "GL driver preloaded", and every ping out is
// answered.
// The client's debug lines carry the time the client printed them (Qt's message pattern), on the
// clock the benchmark reads, so that the moment of the first paint is the client's own and not the
// moment the benchmark read the line: a ping's wait counts from the first paint when it was sent
// before it, and a stretch already under way when the benchmark looks is counted from the paint.
// A start's figures: the longest wait from the first paint (the start-up's own steps after it, the
// wizard among them, and the idle work), and the longest from "idle work released" (the start-up has
// done its steps and handed the GUI thread to the idle work) on, the idle work's own.
//
// The client of this build folder runs on a copy of its runtime folder; one warm-up start of each
// kind, then the starts of the kinds take turns, the order rotating from round to round. Prints each
// start's figures and the median and spread of each kind, each judged against its goal (the login
// dialog drawn within 300 ms, the main window within 500 ms, each stretch under 50 ms, by median);
// the exit status is 1 when one is missed.
//
// "bench_startup stalls" checks the measurement itself: the client is started with a stall planted
// into it (bench/plant, preloaded) that holds its GUI thread for 80 ms from 0, 20 and 60 ms after the
// first paint; each must lie inside one ping's wait (from a millisecond after its beginning to a
// millisecond before its end, the clocks of the client's lines reading whole milliseconds). Beside it
// the longest wait counted from when the benchmark read the paint line, the figure of a watch that
// begins to ping only then. The exit status is 1 when a stall is not measured whole.
//
// Run in a release build, under an X server: xvfb-run -a bench/bench_startup [starts | stalls]
// (5 starts of each kind when not given). To measure on two busy cores, pin it and two busy loops to them:
//   taskset -c 0,1 sh -c 'while :; do :; done' &   (twice)
//   taskset -c 0,1 xvfb-run -a bench/bench_startup
#include "benchmedian.h"
#include "core/cappfolder.h"
#include "core/ckestocipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <poll.h>
#include <sched.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace {

// Milliseconds on the monotonic clock, the clock of the time Qt's message pattern prints ("boot").
double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The time the client printed a line with, "seconds.milliseconds" of the monotonic clock cut to
// 32 bits of milliseconds, as a time of monotonicMs(): the printing was a moment ago.
double printedAtMs(const QByteArray& line, double nowMs)
{
    bool ok = false;
    const double printed = line.trimmed().split(' ').value(0).toDouble(&ok);
    if (!ok)
        return -1;
    const double wrap = 4294967296.0;
    const double behind = std::fmod(std::fmod(nowMs, wrap) - std::round(printed * 1e3) + wrap, wrap);
    return nowMs - behind;
}

void setLogIn(const QString& strApp, bool bAuto, bool bWizard)
{
    QSettings ini(strApp + QStringLiteral("/config.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Login/username"), QStringLiteral("admin"));
    ini.setValue(QStringLiteral("Login/autologin"), bAuto);
    ini.setValue(QStringLiteral("Login/savepassword"), bAuto);
    // The simulated site's administrator password, remembered as the login dialog keeps it.
    ini.setValue(QStringLiteral("Login/password"), bAuto ? EncryptRememberedPassword(QStringLiteral("admin")) : QString());
    ini.setValue(QStringLiteral("GUI/showwizard"), bWizard);
    ini.sync();
}

template <typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

// The benchmark's own X connection, the screen's window manager: follows the top-level windows of
// one process from when they are shown until the server first draws into them, and pings the
// process's GUI thread through its last shown window.
class WindowWatch
{
public:
    WindowWatch()
        : m_conn(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        if (xcb_connection_has_error(m_conn.get()))
            return;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_conn.get(), &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        m_nDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension answers nothing before its version is asked.
        XReply<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(m_conn.get(), xcb_damage_query_version(m_conn.get(), 1, 1), nullptr),
            &std::free);
        if (!version)
            return;
        m_pid = atom("_NET_WM_PID");
        m_protocols = atom("WM_PROTOCOLS");
        m_ping = atom("_NET_WM_PING");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_conn.get())).data->root;
        // Windows made, shown and destroyed on the root; as its window manager also the requests to
        // show and place top-level windows, and the answers to the pings. Another window manager
        // would take them.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        XReply<xcb_generic_error_t> error(
            xcb_request_check(m_conn.get(),
                              xcb_change_window_attributes_checked(m_conn.get(), root, XCB_CW_EVENT_MASK, &mask)),
            &std::free);
        if (error) {
            std::fprintf(stderr, "another window manager runs on this X server: the client's answers go to it\n");
            return;
        }
        m_root = root;
    }

    bool isValid() const { return m_root != 0; }
    int fd() const { return xcb_get_file_descriptor(m_conn.get()); }

    // Follows the process from now on: its windows are pinged from the first one it shows.
    void follow(qint64 nPid)
    {
        m_nPid = nPid;
        m_windows.clear();
        m_bPinging = true;
        m_nLastPingMs = -1;
        m_out.clear();
        m_pings.clear();
    }
    // No more pings leave; those out are still waited for.
    void stopPinging() { m_bPinging = false; }

    // Handles what the X server sent, then pings again when the last ping left a millisecond ago.
    void poll()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn.get())) {
            const double nowMs = monotonicMs();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Followed from its making: no drawing into it after it is shown can come unreported.
                const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (made->parent == m_root) {
                    const xcb_damage_damage_t damage = xcb_generate_id(m_conn.get());
                    xcb_damage_create(m_conn.get(), damage, made->window, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
                    m_areas[made->window] = long(made->width) * made->height;
                }
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* placed = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                m_areas[placed->window] = long(placed->width) * placed->height;
            } else if (type == XCB_MAP_REQUEST) {
                xcb_map_window(m_conn.get(), reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            } else if (type == XCB_CONFIGURE_REQUEST) {
                configureAsAsked(reinterpret_cast<xcb_configure_request_event_t*>(event));
            } else if (type == XCB_MAP_NOTIFY) {
                shown(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                const xcb_window_t window = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
                m_areas.erase(window);
                m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                               [window](const Window& w) { return w.id == window; }),
                                m_windows.end());
                // A ping to a window gone is never answered: the next go to another window.
                for (auto it = m_out.begin(); it != m_out.end();)
                    it = it->second.target == window ? m_out.erase(it) : std::next(it);
            } else if (type == m_nDamageEvent) {
                const xcb_drawable_t drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
                for (Window& window : m_windows)
                    if (window.id == drawn && window.drawnMs < 0)
                        window.drawnMs = nowMs;
            } else if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                const auto out = m_out.find(message->data.data32[1]);
                if (message->type == m_protocols && message->data.data32[0] == m_ping && out != m_out.end()) {
                    m_pings.push_back({out->second.sentMs, nowMs});
                    m_out.erase(out);
                }
            }
            std::free(event);
        }
        const double nowMs = monotonicMs();
        if (m_bPinging && !m_windows.empty() && nowMs - m_nLastPingMs >= 1)
            ping(nowMs);
        xcb_flush(m_conn.get());
    }

    // The largest window the process shows (0 when none).
    xcb_window_t largestShown() const
    {
        xcb_window_t largest = 0;
        long area = -1;
        for (const Window& window : m_windows) {
            const auto it = m_areas.find(window.id);
            if (it != m_areas.end() && it->second > area) {
                area = it->second;
                largest = window.id;
            }
        }
        return largest;
    }
    // When the server first drew into the shown window; -1 while it has not.
    double drawnMs(xcb_window_t id) const
    {
        for (const Window& window : m_windows)
            if (window.id == id)
                return window.drawnMs;
        return -1;
    }

    bool pingOut() const { return !m_out.empty(); }
    // The longest time the GUI thread was held up from the time on: of the pings answered after it,
    // the longest wait, counted from the time for a ping sent before it. Also when that wait began;
    // -1 without such answers.
    double longestWaitFrom(double fromMs, double* beganMs) const
    {
        double longest = -1;
        for (const Ping& p : m_pings) {
            if (p.answeredMs <= fromMs)
                continue;
            const double began = std::max(p.sentMs, fromMs);
            if (p.answeredMs - began > longest) {
                longest = p.answeredMs - began;
                *beganMs = began;
            }
        }
        return longest;
    }
    // Whether one wait, counted from the time from on, held the GUI thread over the whole interval.
    bool oneWaitCovers(double fromMs, double beginMs, double endMs) const
    {
        for (const Ping& p : m_pings)
            if (p.answeredMs >= endMs && std::max(p.sentMs, fromMs) <= beginMs)
                return true;
        return false;
    }
    std::size_t pingCount() const { return m_pings.size(); }

private:
    struct Window
    {
        xcb_window_t id;
        double drawnMs;
    };
    struct Ping
    {
        double sentMs;
        double answeredMs;
    };
    struct PingOut
    {
        double sentMs;
        xcb_window_t target;
    };

    xcb_atom_t atom(const char* szName)
    {
        XReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_conn.get(), xcb_intern_atom(m_conn.get(), 0, uint16_t(std::strlen(szName)), szName),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : 0;
    }

    // A top-level window placed as it asked, as by a window manager that decorates nothing.
    void configureAsAsked(const xcb_configure_request_event_t* request)
    {
        uint32_t values[7];
        int n = 0;
        const uint16_t mask = request->value_mask;
        if (mask & XCB_CONFIG_WINDOW_X)
            values[n++] = uint32_t(int32_t(request->x));
        if (mask & XCB_CONFIG_WINDOW_Y)
            values[n++] = uint32_t(int32_t(request->y));
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values[n++] = request->width;
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values[n++] = request->height;
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values[n++] = request->border_width;
        if (mask & XCB_CONFIG_WINDOW_SIBLING)
            values[n++] = request->sibling;
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values[n++] = request->stack_mode;
        xcb_configure_window(m_conn.get(), request->window, mask, values);
    }

    // A window shown on the root: followed when it belongs to the process.
    void shown(xcb_window_t window)
    {
        XReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_conn.get(),
                                   xcb_get_property(m_conn.get(), 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4
            || *static_cast<uint32_t*>(xcb_get_property_value(reply.get())) != uint32_t(m_nPid))
            return;
        m_windows.push_back({window, -1});
    }

    // The ping of a window manager, to the last shown window; the client sends it back to the root.
    void ping(double nowMs)
    {
        const xcb_window_t target = m_windows.back().id;
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = target;
        message.type = m_protocols;
        message.data.data32[0] = m_ping;
        message.data.data32[1] = ++m_nPingSerial; // stands in the time stamp's place
        message.data.data32[2] = target;
        xcb_send_event(m_conn.get(), 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        m_out[m_nPingSerial] = {nowMs, target};
        m_nLastPingMs = nowMs;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_conn;
    xcb_window_t m_root = 0;
    uint8_t m_nDamageEvent = 0;
    xcb_atom_t m_pid = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    qint64 m_nPid = 0;
    std::vector<Window> m_windows; // in the order they were shown
    std::map<xcb_window_t, long> m_areas; // of the top-level windows made
    bool m_bPinging = false;
    uint32_t m_nPingSerial = 0;
    double m_nLastPingMs = -1;
    std::map<uint32_t, PingOut> m_out; // the pings not answered yet, by serial
    std::vector<Ping> m_pings;
};

struct StartFigures
{
    double drawnMs = -1;     // start until the X server drew the window measured
    double stretchMs = -1;   // longest GUI-thread stretch from the first paint (when measured)
    double stretchAtMs = 0;  // when it began, after the first paint
    double idleStretchMs = -1; // longest GUI-thread stretch from the release of the idle work
    double idleStretchAtMs = 0; // when it began, after the first paint
    double releasedAtMs = 0; // when the idle work was released, after the first paint
    double readLateMs = 0; // how long after the paint the benchmark read its line
    double fromReadMs = -1; // the longest wait counted from when the line was read
    bool stallCovered = false; // a planted stall lay inside one wait
    std::size_t pings = 0;
    QByteArray output; // what the client printed last, for a start that failed
};

// Starts the client: milliseconds until the X server drew the window whose first paint the mark
// names and, when asked for, the longest GUI-thread stretches from that paint and from the release of
// the idle work to the end of the work after start-up. drawnMs stays negative when the window never
// came, stretchMs when the end never came. The environment's extra variables go to the client.
StartFigures runStart(WindowWatch& watch, const QString& strProgram, const char* szMark, bool bStretch,
                      const QProcessEnvironment& extra = QProcessEnvironment(), double stallAtMs = -1,
                      double stallMs = 0)
{
    StartFigures figures;
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kesto.app.debug=true"));
    // Each line begins with the time the client printed it.
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{message}"));
    env.insert(extra);
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    const double startMs = monotonicMs();
    client.start(strProgram, QStringList());
    if (!client.waitForStarted(10000))
        return figures;
    watch.follow(client.processId());
    QByteArray pending; // the output not read as whole lines yet
    QByteArray& output = figures.output;
    double paintedMs = -1;
    double paintReadMs = -1;
    double releasedMs = -1;
    xcb_window_t painted = 0;
    bool idleDone = false;
    bool driverDone = false;
    const auto finished = [&] {
        if (figures.drawnMs < 0)
            return false;
        if (!bStretch)
            return true;
        // The work is over: the pings still out are waited for.
        if (releasedMs >= 0 && idleDone && driverDone)
            watch.stopPinging();
        return releasedMs >= 0 && idleDone && driverDone && !watch.pingOut();
    };
    while (!finished() && monotonicMs() - startMs < 60000 && client.state() != QProcess::NotRunning) {
        // Whichever comes first: the X server's events or the client's output.
        pollfd x{watch.fd(), POLLIN, 0};
        ::poll(&x, 1, 1);
        watch.poll();
        client.waitForReadyRead(0);
        const QByteArray read = client.readAll();
        pending += read;
        output = (output + read).right(2000);
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            const double nowMs = monotonicMs();
            if (paintedMs < 0 && line.contains(szMark)) {
                paintedMs = printedAtMs(line, nowMs);
                paintReadMs = nowMs;
                if (paintedMs < 0) {
                    std::fprintf(stderr, "the client's line carries no time: %s\n", line.constData());
                    return figures;
                }
            } else if (releasedMs < 0 && line.contains("idle work released")) {
                releasedMs = printedAtMs(line, nowMs);
            } else if (line.contains("idle work done")) {
                idleDone = true;
            } else if (line.contains("GL driver preloaded")) {
                driverDone = true;
            }
        }
        if (paintedMs >= 0 && !painted)
            painted = watch.largestShown();
        if (painted && figures.drawnMs < 0 && watch.drawnMs(painted) >= 0)
            figures.drawnMs = watch.drawnMs(painted) - startMs;
    }
    if (finished() && bStretch) {
        double beganMs = 0;
        figures.stretchMs = watch.longestWaitFrom(paintedMs, &beganMs);
        figures.stretchAtMs = beganMs - paintedMs;
        // The idle work runs once the start-up has released it and the main window has painted.
        figures.idleStretchMs = watch.longestWaitFrom(std::max(releasedMs, paintedMs), &beganMs);
        figures.idleStretchAtMs = beganMs - paintedMs;
        figures.releasedAtMs = releasedMs - paintedMs;
        figures.readLateMs = paintReadMs - paintedMs;
        double readBeganMs = 0;
        figures.fromReadMs = watch.longestWaitFrom(paintReadMs, &readBeganMs);
        // The clocks of the client's lines read whole milliseconds.
        if (stallAtMs >= 0)
            figures.stallCovered = watch.oneWaitCovers(paintedMs, paintedMs + stallAtMs + 1,
                                                       paintedMs + stallAtMs + stallMs - 1);
        figures.pings = watch.pingCount();
    }
    client.kill();
    client.waitForFinished(10000);
    return figures;
}

struct StartupKind
{
    const char* name;
    bool autoLogin;
    bool wizard;
    const char* mark; // the client's debug line of the first paint of the window measured
    double goalMs;
    std::vector<double> ms;
    std::vector<double> stretchMs;     // the longest GUI-thread stretch of each start (automatic log-in)
    std::vector<double> idleStretchMs; // the idle work's own longest stretch of each start
};

const double kStretchGoalMs = 50;

struct Spread
{
    double median;
    double min;
    double max;
};

Spread spread(const std::vector<double>& values)
{
    const auto range = std::minmax_element(values.begin(), values.end());
    return {benchMedian(values), *range.first, *range.second};
}

// Runs starts with a stall planted 0, 20 and 60 ms after the first paint: each must be measured whole.
int checkStalls(WindowWatch& watch, const QString& program, const QString& appDir, const QString& plant)
{
    const int lengthMs = 80;
    setLogIn(appDir, true, true);
    bool met = true;
    for (int round = -1; round < 2; ++round) {
        for (int atMs : {0, 20, 60}) {
            QProcessEnvironment extra;
            extra.insert(QStringLiteral("LD_PRELOAD"), plant);
            extra.insert(QStringLiteral("KESTO_BENCH_STALL"), QStringLiteral("%1,%2").arg(atMs).arg(lengthMs));
            const StartFigures figures =
                runStart(watch, program, "main window painted", true, extra, atMs, lengthMs);
            if (figures.stretchMs < 0) {
                std::fprintf(stderr, "a start with a stall failed; the client printed last:\n%s\n",
                             figures.output.constData());
                return 1;
            }
            if (round < 0)
                continue;
            const bool whole = figures.stallCovered && figures.stretchMs >= lengthMs - 1;
            met = met && whole;
            std::printf("  stall of %d ms planted %d ms after the first paint: %s; longest stretch %.1f ms, from %.0f "
                        "ms after the paint (%zu pings); counted from when the paint line was read "
                        "(%.0f ms after the paint), as a watch that begins to ping then, %.1f ms\n",
                        lengthMs, atMs, whole ? "inside one wait, measured whole" : "NOT measured whole",
                        figures.stretchMs, figures.stretchAtMs, figures.pings, figures.readLateMs,
                        figures.fromReadMs);
            std::fflush(stdout);
        }
    }
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The watch must not fall asleep behind the busy cores it shares with the client: a ping answered
    // while the benchmark waits for a core is read late, and the next one leaves late. It asks for a
    // real-time place (it sleeps between the X server's events); the client it starts does not inherit it.
    sched_param realTime{};
    realTime.sched_priority = 10;
    if (sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &realTime) != 0)
        std::fprintf(stderr, "no real-time scheduling for the benchmark (%s): its pings may leave late on busy cores\n",
                     std::strerror(errno));
    const bool stalls = argc > 1 && qstrcmp(argv[1], "stalls") == 0;
    const int starts = argc > 1 && !stalls ? qMax(1, std::atoi(argv[1])) : 5;
    const QString built = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    if (!QFileInfo::exists(built + QStringLiteral("/KestoClient"))) {
        std::fprintf(stderr, "no client at %s\n", qPrintable(built));
        return 1;
    }
    WindowWatch watch;
    if (!watch.isValid()) {
        std::fprintf(stderr, "no X server with the damage extension, or another window manager on it\n");
        return 1;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString appDir = dir.path() + QStringLiteral("/app");
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), built, appDir}) != 0)
        return 1;
    // The remembered password is enciphered under the copy's own key.
    CAppFolder::setPath(appDir);
    const QString program = appDir + QStringLiteral("/KestoClient");
    if (stalls) {
        const QString plant = QCoreApplication::applicationDirPath() + QStringLiteral("/libbench_startup_stall.so");
        const int status = checkStalls(watch, program, appDir, plant);
        CAppFolder::setPath(QString());
        return status;
    }

    StartupKind kinds[] = {
        {"login dialog", false, false, "login dialog painted", 300, {}, {}, {}},
        {"main window, wizard offered (automatic log-in)", true, true, "main window painted", 500, {}, {}, {}},
        {"main window, no wizard (automatic log-in)", true, false, "main window painted", 500, {}, {}, {}}};
    const int nKinds = int(sizeof kinds / sizeof kinds[0]);
    for (int round = -1; round < starts; ++round) {
        // The order rotates from round to round; round -1 warms up every kind.
        for (int i = 0; i < nKinds; ++i) {
            StartupKind& kind = kinds[(round + 1 + i) % nKinds];
            setLogIn(appDir, kind.autoLogin, kind.wizard);
            const StartFigures figures = runStart(watch, program, kind.mark, kind.autoLogin);
            if (figures.drawnMs < 0) {
                std::fprintf(stderr,
                             "%s: the client never reported \"%s\", or the X server never drew its window; it "
                             "printed last:\n%s\n",
                             kind.name, kind.mark, figures.output.constData());
                return 1;
            }
            if (kind.autoLogin && (figures.stretchMs < 0 || figures.idleStretchMs < 0)) {
                std::fprintf(stderr,
                             "%s: the client never reported the release and end of its idle work and GL driver "
                             "preload, or left a ping unanswered; it printed last:\n%s\n",
                             kind.name, figures.output.constData());
                return 1;
            }
            if (round < 0)
                continue;
            kind.ms.push_back(figures.drawnMs);
            std::printf("  start %d, %s: drawn after %.0f ms", round + 1, kind.name, figures.drawnMs);
            if (kind.autoLogin) {
                kind.stretchMs.push_back(figures.stretchMs);
                kind.idleStretchMs.push_back(figures.idleStretchMs);
                std::printf("; longest GUI-thread stretch %.1f ms from %.0f ms after the first paint; idle work "
                            "released %.0f ms after it, its longest %.1f ms from %.0f ms (%zu pings)",
                            figures.stretchMs, figures.stretchAtMs, figures.releasedAtMs, figures.idleStretchMs,
                            figures.idleStretchAtMs, figures.pings);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    bool met = true;
    const auto verdict = [&met](bool ok) {
        met = met && ok;
        return ok ? "met" : "NOT met";
    };
    for (StartupKind& kind : kinds) {
        const Spread drawn = spread(kind.ms);
        std::printf("start until the X server drew the %s: median %.0f ms (%.0f-%.0f) over %d starts after a "
                    "warm-up; goal under %.0f ms: %s\n",
                    kind.name, drawn.median, drawn.min, drawn.max, starts, kind.goalMs,
                    verdict(drawn.median < kind.goalMs));
        if (!kind.autoLogin)
            continue;
        const Spread stretch = spread(kind.stretchMs);
        std::printf("  longest GUI-thread stretch from the first paint to the end of the idle work: median %.1f ms "
                    "(%.1f-%.1f); goal under %.0f ms: %s\n",
                    stretch.median, stretch.min, stretch.max, kStretchGoalMs, verdict(stretch.median < kStretchGoalMs));
        const Spread idle = spread(kind.idleStretchMs);
        std::printf("  the idle work's own longest stretch, from its release to its end: median %.1f ms "
                    "(%.1f-%.1f); goal under %.0f ms: %s\n",
                    idle.median, idle.min, idle.max, kStretchGoalMs, verdict(idle.median < kStretchGoalMs));
    }
    std::fflush(stdout);
    CAppFolder::setPath(QString());
    return met ? 0 : 1;
}
