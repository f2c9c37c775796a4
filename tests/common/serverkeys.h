// Keys as the X server delivers them. A key event QTest makes carries no X key code, so Qt's shortcut
// map takes its key and modifiers as given; a key from the server carries its key code, and Qt's key
// mapper turns that code into the keys a shortcut may match (a keypad key, for one, is offered
// without its keypad modifier). A test of a shortcut or of key handling that depends on that goes
// through here.
//
// The server sends the key's press and release to a window of this process (a SendEvent naming the
// window), which Qt's X11 support reads as it reads a key from the keyboard: it maps the key code
// through the server's keymap with the modifier state the event carries and hands the key to the
// window that holds the focus. Nothing of another process on the same display sees the key.
//
// A shortcut works only while its window is the active one, which needs the server's input focus;
// every other process on the display that shows a window takes that focus. So the window is made
// active and the key goes through while this process holds the server (ServerHold): the server then
// handles no other client's request, and no window of another process can take the focus back until
// the key has been handled.
#pragma once

#include "shownwindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace KestoTest {

// X key symbols of the keys the tests press.
enum ServerKey : xcb_keysym_t {
    XKey_Return = 0xff0d,
    XKey_KeypadEnter = 0xff8d,
    XKey_KeypadMultiply = 0xffaa,
    XKey_KeypadDivide = 0xffaf,
    XKey_a = 0x0061,
    XKey_b = 0x0062,
    XKey_c = 0x0063,
};

// While one lives, the X server handles the requests of this process alone: every other client's
// requests wait (the server keeps them, and their processes carry on once it lets go). Holds nest;
// the outermost one lets the server go. Keep a hold short: the other test processes on the display
// stand still while it lasts.
//
// The outermost hold is bounded. Should it last longer than its limit (the test hangs or dawdles
// under it), a watcher thread lets the server go through the same connection (an XCB connection may
// be used from any thread), so that the other processes on the display go on whatever this one does;
// the hold then fails the test function it ends in. The watcher is a joined thread of its own: it
// still runs when the test's thread is stuck, and it has ended once the hold has.
class ServerHold
{
public:
    static constexpr int kLimitMs = 5000;

    explicit ServerHold(int limitMs = kLimitMs) : m_conn(QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr)
    {
        if (!m_conn || depth()++ > 0)
            return;
        xcb_grab_server(m_conn);
        xcb_flush(m_conn);
        m_limitMs = limitMs;
        m_watcher = std::thread([this] { watch(); });
    }
    ~ServerHold()
    {
        if (!m_conn || --depth() > 0)
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_endedChanged.notify_all();
        m_watcher.join();
        if (!m_overstayed) {
            xcb_ungrab_server(m_conn);
            xcb_flush(m_conn);
            return;
        }
        if (QTest::currentTestFunction() && !QTest::currentTestFailed()) {
            const QByteArray why = "A ServerHold lasted longer than its limit of " + QByteArray::number(m_limitMs)
                                   + " ms: the X server was let go then, so that the other clients of the display "
                                     "could go on; hold it only around activating a window and pressing keys";
            QTest::qFail(why.constData(), __FILE__, __LINE__);
        }
    }
    ServerHold(const ServerHold&) = delete;
    ServerHold& operator=(const ServerHold&) = delete;

private:
    static int& depth()
    {
        static int holds = 0;
        return holds;
    }

    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_endedChanged.wait_for(lock, std::chrono::milliseconds(m_limitMs), [this] { return m_ended; }))
            return;
        m_overstayed = true;
        std::fprintf(stderr, "ServerHold: held the X server for %d ms; letting it go\n", m_limitMs);
        std::fflush(stderr);
        xcb_ungrab_server(m_conn);
        xcb_flush(m_conn);
    }

    xcb_connection_t* m_conn;
    int m_limitMs = 0;
    std::thread m_watcher;
    std::mutex m_mutex;
    std::condition_variable m_endedChanged;
    bool m_ended = false;
    bool m_overstayed = false;
};

class ServerKeyboard
{
public:
    // Through Qt's own connection to the server, whose keyboard map it reads once.
    ServerKeyboard() : m_conn(QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr)
    {
        if (!m_conn)
            return;
        const xcb_setup_t* setup = xcb_get_setup(m_conn);
        m_minCode = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
            xcb_get_keyboard_mapping_reply(m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)),
                                           nullptr),
            &std::free);
        if (!mapping)
            return;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        m_keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
        m_perCode = mapping->keysyms_per_keycode;
    }

    bool isValid() const { return m_conn && m_perCode > 0; }

    // The key code the server's keyboard gives the symbol without a modifier; 0 when none does.
    xcb_keycode_t keycode(xcb_keysym_t sym) const
    {
        for (size_t i = 0; m_perCode > 0 && i < m_keysyms.size(); i += size_t(m_perCode)) {
            if (m_keysyms[i] == sym)
                return xcb_keycode_t(m_minCode + int(i / size_t(m_perCode)));
        }
        return 0;
    }

    // Presses and releases the key of sym, with the X modifier state given, in window (a shown
    // top-level of this process), once it is on screen and the active window both for Qt and for
    // the server, all under a hold of the server. Returns when Qt has delivered the release, so all
    // the press set off has run. Empty when the key went through; otherwise what went wrong.
    QString click(QWidget* window, xcb_keysym_t sym, uint16_t state = 0)
    {
        if (!isValid())
            return QStringLiteral("no connection to the X server, or no keyboard mapping");
        const xcb_keycode_t code = keycode(sym);
        if (!code)
            return QStringLiteral("the server's keyboard has no key for symbol 0x%1").arg(sym, 0, 16);
        const ServerHold hold;
        const QString why = activate(window);
        if (!why.isEmpty())
            return why;
        ReleaseWatch watch(code);
        qApp->installEventFilter(&watch);
        send(XCB_KEY_PRESS, code, state, xcb_window_t(window->winId()));
        send(XCB_KEY_RELEASE, code, state, xcb_window_t(window->winId()));
        const bool released = QTest::qWaitFor([&watch] { return watch.released; }, kWaitMs);
        qApp->removeEventFilter(&watch);
        return released ? QString() : QStringLiteral("the key's release never reached a window of this process");
    }

    // Makes window the active window, for Qt and for the server, once it is on screen; empty when
    // it is. It stays so only while this process holds the server: a test that acts between this and
    // its click (gives a widget the keyboard focus and checks it) keeps a ServerHold across both.
    //
    // Under the hold only this process moves the server's focus. The focus is given with the
    // server's current time, which the server always honours (Qt asks with the time of the last
    // event it saw, which the server ignores once another process took the focus later). Once the
    // server answers that the window holds the focus, any notice that another window had taken it
    // is in Qt's queue before a key sent now, followed by the one that gave it back, so the key
    // finds the window active.
    QString activate(QWidget* window)
    {
        if (!isValid())
            return QStringLiteral("no connection to the X server, or no keyboard mapping");
        if (!window || !window->isWindow() || !window->isVisible())
            return QStringLiteral("the window is not shown");
        const ServerHold hold;
        if (!waitShownWindowsExposed())
            return QStringLiteral("the window never came on screen");
        const xcb_window_t id = xcb_window_t(window->winId());
        const auto active = [this, window, id] { return window->isActiveWindow() && serverFocus() == id; };
        if (active())
            return QString();
        xcb_set_input_focus(m_conn, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
        xcb_flush(m_conn);
        return QTest::qWaitFor(active, kWaitMs) ? QString() : QStringLiteral("the window never became the active window");
    }

private:
    // Sees the release of one key code reach a window.
    class ReleaseWatch : public QObject
    {
    public:
        explicit ReleaseWatch(xcb_keycode_t code) : m_code(code) {}
        bool released = false;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease && watched->isWindowType()
                && static_cast<QKeyEvent*>(event)->nativeScanCode() == m_code)
                released = true;
            return false;
        }

    private:
        xcb_keycode_t m_code;
    };

    xcb_window_t serverFocus() const
    {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
            xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr), &std::free);
        return focus ? focus->focus : xcb_window_t(XCB_NONE);
    }

    void send(uint8_t type, xcb_keycode_t code, uint16_t state, xcb_window_t target)
    {
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        event.detail = code;
        // The current server time: a later one would hold back the window's next focus request.
        event.time = XCB_CURRENT_TIME;
        event.root = static_cast<xcb_window_t>(QX11Info::appRootWindow());
        event.event = target;
        event.child = XCB_NONE;
        event.state = state;
        event.same_screen = 1;
        // No event mask: the server hands the event to the client that made the window.
        xcb_send_event(m_conn, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_conn);
    }

    xcb_connection_t* m_conn = nullptr;
    int m_minCode = 0;
    int m_perCode = 0;
    std::vector<xcb_keysym_t> m_keysyms;
};

} // namespace KestoTest
