// Start-up of the client: the time from starting the program until the X server has drawn the
// login dialog, and, with automatic log-in, until it has drawn the main window; and, in the starts
// with automatic log-in, how long the client's GUI thread stays away from its events at most once
// the main window has painted, until the work it does after start-up has ended.
//
// The benchmark watches the client's windows from outside, through an X connection of its own. It
// follows every window made on the screen with the X server's damage reports: a window of the client
// is drawn when the server first reports drawing into it after it was shown (an unshown window takes
// no drawing, so a picture drawn before the benchmark looked is never missed). The window measured
// is the one the client last showed when it printed its debug line "... painted" (the first paint of
// that window).
//
// From that line on, the benchmark is the window manager of the screen (it maps and places the
// client's top-level windows as they ask) and pings the client's main window as a window manager
// does (_NET_WM_PING; the X server hands the answers to the window manager only): the client's GUI
// thread answers between its events, so the time a ping waits for its answer is the time the GUI
// thread was held up. One ping is out at a time, the next sent a millisecond after each answer,
// until the client has printed both "idle work done" (the idle tasks of the start have run) and "GL
// driver preloaded" and the last ping is answered; the longest wait is that start's figure.
//
// The client of this build folder runs on a copy of its runtime folder; one warm-up start of each
// kind, then the starts of the two kinds alternate. Prints each start's figures and the median and
// spread of each kind.
//
// Run in a release build, under an X server: xvfb-run -a bench/bench_startup [starts]   (5 when not given)
// To measure on two busy cores, pin it and two busy loops to them:
//   taskset -c 0,1 sh -c 'while :; do :; done' &   (twice)
//   taskset -c 0,1 xvfb-run -a bench/bench_startup
#include "benchmedian.h"
#include "core/cappfolder.h"
#include "core/ckestocipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct StartupKind
{
    const char* name;
    bool autoLogin;
    const char* mark; // the client's debug line of the first paint of the window measured
    double goalMs;
    std::vector<double> ms;
    std::vector<double> stretchMs; // the longest GUI-thread stretch of each start (automatic log-in)
};

const double kStretchGoalMs = 100;

void setAutoLogin(const QString& strApp, bool bAuto)
{
    QSettings ini(strApp + QStringLiteral("/config.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Login/username"), QStringLiteral("admin"));
    ini.setValue(QStringLiteral("Login/autologin"), bAuto);
    ini.setValue(QStringLiteral("Login/savepassword"), bAuto);
    // The simulated site's administrator password, remembered as the login dialog keeps it.
    ini.setValue(QStringLiteral("Login/password"), bAuto ? EncryptRememberedPassword(QStringLiteral("admin")) : QString());
    ini.sync();
}

template <typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

// The benchmark's own X connection: follows the top-level windows of one process from when they are
// shown until the server first draws into them, and pings the process's GUI thread through its last
// shown window.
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
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn.get())).data->root;
        manageWindows(false);
    }

    bool isValid() const { return m_root != 0; }
    int fd() const { return xcb_get_file_descriptor(m_conn.get()); }

    void follow(qint64 nPid)
    {
        manageWindows(false);
        m_nPid = nPid;
        m_windows.clear();
        m_bPinging = false;
        m_nPingSentMs = -1;
        m_nPingAnsweredMs = -1;
        m_pings.clear();
    }

    // Handles what the X server sent, then pings again when the last ping was answered a millisecond ago.
    void poll(double nowMs)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn.get())) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Followed from its making: no drawing into it after it is shown can come unreported.
                const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (made->parent == m_root) {
                    const xcb_damage_damage_t damage = xcb_generate_id(m_conn.get());
                    xcb_damage_create(m_conn.get(), damage, made->window, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
                }
            } else if (type == XCB_MAP_REQUEST) {
                xcb_map_window(m_conn.get(), reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            } else if (type == XCB_CONFIGURE_REQUEST) {
                configureAsAsked(reinterpret_cast<xcb_configure_request_event_t*>(event));
            } else if (type == XCB_MAP_NOTIFY) {
                shown(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                const xcb_window_t window = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
                m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                               [window](const Window& w) { return w.id == window; }),
                                m_windows.end());
                // A ping to a window gone is never answered: the next goes to another window.
                if (window == m_pingTarget)
                    m_nPingSentMs = -1;
            } else if (type == m_nDamageEvent) {
                const xcb_drawable_t drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
                for (Window& window : m_windows)
                    if (window.id == drawn && window.drawnMs < 0)
                        window.drawnMs = nowMs;
            } else if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == m_protocols && message->data.data32[0] == m_ping
                    && message->data.data32[1] == m_nPingSerial && m_nPingSentMs >= 0) {
                    m_pings.push_back({m_nPingSentMs, nowMs});
                    m_nPingSentMs = -1;
                    m_nPingAnsweredMs = nowMs;
                }
            }
            std::free(event);
        }
        if (m_bPinging && m_nPingSentMs < 0 && !m_windows.empty() && nowMs - m_nPingAnsweredMs >= 1)
            ping(nowMs);
        xcb_flush(m_conn.get());
    }

    // The window last shown (0 when none is).
    xcb_window_t lastShown() const { return m_windows.empty() ? 0 : m_windows.back().id; }
    // When the server first drew into the shown window; -1 while it has not.
    double drawnMs(xcb_window_t id) const
    {
        for (const Window& window : m_windows)
            if (window.id == id)
                return window.drawnMs;
        return -1;
    }

    // False when another window manager runs: the answers would go to it.
    bool startPinging()
    {
        m_bPinging = manageWindows(true);
        return m_bPinging;
    }
    bool pingOut() const { return m_nPingSentMs >= 0; }
    // The longest time a ping waited for its answer, and when that ping was sent; -1 without answers.
    double longestWaitMs(double* sentMs) const
    {
        double longest = -1;
        for (const Ping& p : m_pings)
            if (p.answeredMs - p.sentMs > longest) {
                longest = p.answeredMs - p.sentMs;
                *sentMs = p.sentMs;
            }
        return longest;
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

    xcb_atom_t atom(const char* szName)
    {
        XReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_conn.get(), xcb_intern_atom(m_conn.get(), 0, uint16_t(std::strlen(szName)), szName),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : 0;
    }

    // Windows made, shown and destroyed on the root; as its window manager also the requests to show
    // and place top-level windows, and the answers to the pings. False when another client manages.
    bool manageWindows(bool bManage)
    {
        const uint32_t mask =
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | (bManage ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT : 0);
        XReply<xcb_generic_error_t> error(
            xcb_request_check(m_conn.get(),
                              xcb_change_window_attributes_checked(m_conn.get(), m_root, XCB_CW_EVENT_MASK, &mask)),
            &std::free);
        return !error;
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
        m_pingTarget = m_windows.back().id;
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_pingTarget;
        message.type = m_protocols;
        message.data.data32[0] = m_ping;
        message.data.data32[1] = ++m_nPingSerial; // stands in the time stamp's place
        message.data.data32[2] = m_pingTarget;
        xcb_send_event(m_conn.get(), 0, m_pingTarget, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        m_nPingSentMs = nowMs;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_conn;
    xcb_window_t m_root = 0;
    uint8_t m_nDamageEvent = 0;
    xcb_atom_t m_pid = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    qint64 m_nPid = 0;
    std::vector<Window> m_windows; // in the order they were shown
    bool m_bPinging = false;
    xcb_window_t m_pingTarget = 0;
    uint32_t m_nPingSerial = 0;
    double m_nPingSentMs = -1;
    double m_nPingAnsweredMs = -1;
    std::vector<Ping> m_pings;
};

struct StartFigures
{
    double drawnMs = -1;   // start until the X server drew the window measured
    double stretchMs = -1; // longest GUI-thread stretch after the first paint (when measured)
    double stretchAtMs = 0; // when it began, after the first paint
    std::size_t pings = 0;
    QByteArray output; // what the client printed last, for a start that failed
};

// Starts the client: milliseconds until the X server drew the window whose first paint the mark
// names and, when asked for, the longest GUI-thread stretch from that paint to the end of the work
// after start-up. drawnMs stays negative when the window never came, stretchMs when the end never came.
StartFigures runStart(WindowWatch& watch, const QString& strProgram, const char* szMark, bool bStretch)
{
    StartFigures figures;
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kesto.app.debug=true"));
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    client.start(strProgram, QStringList());
    if (!client.waitForStarted(10000))
        return figures;
    watch.follow(client.processId());
    const auto now = [&timer] { return timer.nsecsElapsed() / 1e6; };
    QByteArray pending;
    QByteArray& output = figures.output;
    double paintedMs = -1;
    xcb_window_t painted = 0;
    bool idleDone = false;
    bool driverDone = false;
    const auto finished = [&] {
        if (figures.drawnMs < 0)
            return false;
        return !bStretch || (idleDone && driverDone && !watch.pingOut());
    };
    while (!finished() && now() < 60000 && client.state() != QProcess::NotRunning) {
        // Whichever comes first: the X server's events or the client's output.
        pollfd x{watch.fd(), POLLIN, 0};
        ::poll(&x, 1, 1);
        client.waitForReadyRead(0);
        const QByteArray read = client.readAll();
        pending += read;
        output = (output + read).right(2000);
        if (paintedMs < 0 && pending.contains(szMark) && watch.lastShown()) {
            paintedMs = now();
            painted = watch.lastShown();
            pending = pending.mid(pending.indexOf(szMark));
            if (bStretch && !watch.startPinging()) {
                std::fprintf(stderr, "another window manager runs on this X server: the client's answers go to it\n");
                break;
            }
        }
        if (paintedMs >= 0) {
            idleDone = idleDone || pending.contains("idle work done");
            driverDone = driverDone || pending.contains("GL driver preloaded");
        }
        if (paintedMs < 0 || (idleDone && driverDone))
            pending = pending.right(256);
        watch.poll(now());
        if (paintedMs >= 0 && figures.drawnMs < 0)
            figures.drawnMs = watch.drawnMs(painted);
    }
    if (finished() && bStretch) {
        double sentMs = 0;
        figures.stretchMs = watch.longestWaitMs(&sentMs);
        figures.stretchAtMs = sentMs - paintedMs;
        figures.pings = watch.pingCount();
    }
    client.kill();
    client.waitForFinished(10000);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int starts = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;
    const QString built = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    if (!QFileInfo::exists(built + QStringLiteral("/KestoClient"))) {
        std::fprintf(stderr, "no client at %s\n", qPrintable(built));
        return 1;
    }
    WindowWatch watch;
    if (!watch.isValid()) {
        std::fprintf(stderr, "no X server with the damage extension\n");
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

    StartupKind kinds[] = {{"login dialog", false, "login dialog painted", 800, {}, {}},
                           {"main window (automatic log-in)", true, "main window painted", 1500, {}, {}}};
    for (int round = -1; round < starts; ++round) {
        // The order alternates from round to round; round -1 warms up both kinds.
        for (int i = 0; i < 2; ++i) {
            StartupKind& kind = kinds[(round + 2 + i) % 2];
            setAutoLogin(appDir, kind.autoLogin);
            const StartFigures figures = runStart(watch, program, kind.mark, kind.autoLogin);
            if (figures.drawnMs < 0) {
                std::fprintf(stderr,
                             "%s: the client never reported \"%s\", or the X server never drew its window; it "
                             "printed last:\n%s\n",
                             kind.name, kind.mark, figures.output.constData());
                return 1;
            }
            if (kind.autoLogin && figures.stretchMs < 0) {
                std::fprintf(stderr,
                             "%s: the client never reported the end of its idle work and GL driver preload, or left "
                             "a ping unanswered; it printed last:\n%s\n",
                             kind.name, figures.output.constData());
                return 1;
            }
            if (round < 0)
                continue;
            kind.ms.push_back(figures.drawnMs);
            std::printf("  start %d, %s: drawn after %.0f ms", round + 1, kind.name, figures.drawnMs);
            if (kind.autoLogin) {
                kind.stretchMs.push_back(figures.stretchMs);
                std::printf("; longest GUI-thread stretch %.1f ms (%.0f ms after the first paint, %zu pings)",
                            figures.stretchMs, figures.stretchAtMs, figures.pings);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    bool met = true;
    for (StartupKind& kind : kinds) {
        std::sort(kind.ms.begin(), kind.ms.end());
        const double median = benchMedian(kind.ms);
        met = met && median < kind.goalMs;
        std::printf("start until the X server drew the %s: median %.0f ms (%.0f-%.0f) over %d starts after a warm-up; "
                    "goal under %.0f ms\n",
                    kind.name, median, kind.ms.front(), kind.ms.back(), starts, kind.goalMs);
        if (!kind.stretchMs.empty()) {
            const double stretch = benchMedian(kind.stretchMs);
            const auto range = std::minmax_element(kind.stretchMs.begin(), kind.stretchMs.end());
            met = met && stretch < kStretchGoalMs;
            std::printf("longest GUI-thread stretch from the first paint of the %s to the end of the idle work: median "
                        "%.1f ms (%.1f-%.1f) over %d starts; goal under %.0f ms\n",
                        kind.name, stretch, *range.first, *range.second, starts, kStretchGoalMs);
        }
    }
    std::fflush(stdout);
    CAppFolder::setPath(QString());
    return met ? 0 : 1;
}
