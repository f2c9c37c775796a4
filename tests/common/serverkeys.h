// Keys as the X server delivers them. A key event QTest makes carries no X key code, so Qt's shortcut
// map takes its key and modifiers as given; a key from the server carries its key code, and Qt's key
// mapper turns that code into the keys a shortcut may match (a keypad key, for one, is offered
// without its keypad modifier). A test of a shortcut or of key handling that depends on that goes
// through here.
//
// The server sends the key's press and release to a window of this process (a SendEvent naming the
// window), which Qt's X11 support reads as it reads a key from the keyboard: it maps the key code
// through the server's keymap with the modifier state the event carries and hands the key to the
// window that holds the focus. Nothing of another process on the same display sees the key, and the
// key does not follow the server's input focus, which the other test processes move as they show
// their windows.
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

#include <cstdlib>
#include <cstring>
#include <memory>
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
    // the server. Returns when Qt has delivered the release, so all the press set off has run.
    // Empty when the key went through; otherwise what went wrong.
    QString click(QWidget* window, xcb_keysym_t sym, uint16_t state = 0)
    {
        if (!isValid())
            return QStringLiteral("no connection to the X server, or no keyboard mapping");
        const xcb_keycode_t code = keycode(sym);
        if (!code)
            return QStringLiteral("the server's keyboard has no key for symbol 0x%1").arg(sym, 0, 16);
        const QString why = activate(window);
        if (!why.isEmpty())
            return why;
        ReleaseWatch watch(code);
        qApp->installEventFilter(&watch);
        send(XCB_KEY_PRESS, code, state, xcb_window_t(window->winId()));
        send(XCB_KEY_RELEASE, code, state, xcb_window_t(window->winId()));
        const bool released = QTest::qWaitFor([&watch] { return watch.released; }, 5000);
        qApp->removeEventFilter(&watch);
        return released ? QString() : QStringLiteral("the key's release never reached a window of this process");
    }

    // Makes window the active window, for Qt and for the server, once it is on screen; empty when
    // it is. The server's focus is asked last: once the server answers that the window holds it,
    // any notice that another window had taken it is in Qt's queue before a key sent now, followed
    // by the one that gave it back, so the key finds the window active (a shortcut of the window's
    // works only then).
    QString activate(QWidget* window)
    {
        if (!window || !window->isWindow() || !window->isVisible())
            return QStringLiteral("the window is not shown");
        const auto active = [this, window] {
            return window->isActiveWindow() && serverFocus() == xcb_window_t(window->winId());
        };
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (!waitShownWindowsExposed())
                return QStringLiteral("the window never came on screen");
            if (active())
                return QString();
            window->activateWindow();
            if (QTest::qWaitFor(active, 1000))
                return QString();
        }
        return QStringLiteral("the window never became the active window");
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
