// Start-up of the client: the time from starting the program until the X server has drawn the
// login dialog, and, with automatic log-in, until it has drawn the main window.
//
// The benchmark watches the client's windows from outside, through an X connection of its own: when
// a window of the client is shown it reads a few rows of the window's pixels back from the server,
// and reads them again every few milliseconds until they change. A window is drawn when its pixels
// first change after it was shown; the window measured is the one the client last showed when it
// printed its debug line "... painted" (the first paint of that window). The client of this build
// folder runs on a copy of its runtime folder; one warm-up start of each kind, then the starts of the
// two kinds alternate. Prints the median and spread of each kind.
//
// How long the GUI thread is held up in one event during the start and the work after it is measured
// by bench_configframe, which runs the client's start inside itself.
//
// Run in a release build, under an X server: xvfb-run -a bench/bench_startup [starts]   (5 when not given)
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
};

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
// shown until their pixels first change.
class WindowWatch
{
public:
    WindowWatch()
        : m_conn(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        if (xcb_connection_has_error(m_conn.get()))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn.get())).data->root;
        m_pid = atom("_NET_WM_PID");
        // Windows made, shown and destroyed on the root.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn.get(), m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_conn.get());
    }

    bool isValid() const { return m_root != 0; }

    void follow(qint64 nPid)
    {
        m_nPid = nPid;
        m_windows.clear();
    }

    // Handles what the X server sent, then reads the shown windows not yet drawn again.
    void poll(double nowMs)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn.get())) {
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                shown(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
                break;
            case XCB_DESTROY_NOTIFY: {
                const xcb_window_t window = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
                m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                               [window](const Window& w) { return w.id == window; }),
                                m_windows.end());
                break;
            }
            default:
                break;
            }
            std::free(event);
        }
        for (Window& window : m_windows) {
            if (window.drawnMs < 0 && rows(window.id) != window.shownRows)
                window.drawnMs = nowMs;
        }
    }

    // The window last shown: when its pixels first changed; -1 while they have not (or none is shown).
    double lastShownDrawnMs() const { return m_windows.empty() ? -1 : m_windows.back().drawnMs; }
    bool hasShownWindow() const { return !m_windows.empty(); }

private:
    struct Window
    {
        xcb_window_t id;
        QByteArray shownRows; // the pixels when it was shown
        double drawnMs;
    };

    xcb_atom_t atom(const char* szName)
    {
        XReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_conn.get(), xcb_intern_atom(m_conn.get(), 0, uint16_t(std::strlen(szName)), szName),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : 0;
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
        m_windows.push_back({window, rows(window), -1});
    }

    // Four rows of the window's pixels across its whole width, at a fifth of its height apart.
    QByteArray rows(xcb_window_t window)
    {
        XReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_conn.get(), xcb_get_geometry(m_conn.get(), window), nullptr), &std::free);
        if (!geometry)
            return {};
        QByteArray pixels;
        for (int i = 1; i <= 4; ++i) {
            XReply<xcb_get_image_reply_t> image(
                xcb_get_image_reply(m_conn.get(),
                                    xcb_get_image(m_conn.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                  int16_t(geometry->height * i / 5), geometry->width, 1, ~0u),
                                    nullptr),
                &std::free);
            if (image)
                pixels.append(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
                              xcb_get_image_data_length(image.get()));
        }
        return pixels;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_conn;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = 0;
    qint64 m_nPid = 0;
    std::vector<Window> m_windows; // in the order they were shown
};

// Starts the client: milliseconds until the X server drew the window whose first paint the mark
// names; negative when it never came.
double timeToDrawn(WindowWatch& watch, const QString& strProgram, const char* szMark)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kesto.app.debug=true"));
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    client.start(strProgram, QStringList());
    if (!client.waitForStarted(10000))
        return -1;
    watch.follow(client.processId());
    const auto now = [&timer] { return timer.nsecsElapsed() / 1e6; };
    QByteArray pending;
    bool painted = false;
    double ms = -1;
    while (ms < 0 && now() < 30000 && client.state() != QProcess::NotRunning) {
        client.waitForReadyRead(2);
        pending += client.readAll();
        if (!painted && pending.contains(szMark))
            painted = watch.hasShownWindow();
        else if (!painted)
            pending = pending.right(256);
        watch.poll(now());
        if (painted)
            ms = watch.lastShownDrawnMs();
    }
    client.kill();
    client.waitForFinished(10000);
    return ms;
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
        std::fprintf(stderr, "no X server\n");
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

    StartupKind kinds[] = {{"login dialog", false, "login dialog painted", 800, {}},
                           {"main window (automatic log-in)", true, "main window painted", 1500, {}}};
    for (int round = -1; round < starts; ++round) {
        // The order alternates from round to round; round -1 warms up both kinds.
        for (int i = 0; i < 2; ++i) {
            StartupKind& kind = kinds[(round + 2 + i) % 2];
            setAutoLogin(appDir, kind.autoLogin);
            const double ms = timeToDrawn(watch, program, kind.mark);
            if (ms < 0) {
                std::fprintf(stderr, "%s: the client never reported \"%s\", or its window never changed\n", kind.name,
                             kind.mark);
                return 1;
            }
            if (round >= 0)
                kind.ms.push_back(ms);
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
    }
    std::fflush(stdout);
    CAppFolder::setPath(QString());
    return met ? 0 : 1;
}
