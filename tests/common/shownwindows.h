// Windows the way the X server shows them. A window is given the focus once the server has mapped
// it; a dialog a test closes before that is refused the focus Qt asked for it (the server answers
// BadMatch and Qt prints the error). A test acts on a dialog once its windows are on screen, as the
// operator does.
//
// Qt counts a window as exposed as soon as the server reports it mapped; the server's own exposure of
// the window (and of its native child windows) follows that notice and can reach the event loop in a
// later pass. A test that checks what an exposure changes (a window that paints itself anew, makes a
// GL context again) first lets those exposures in: it waits until the server has answered everything
// the client asked of it so far.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QExposeEvent>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include "testwait.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace KestoTest {

namespace detail {

// Follows the windows' show and expose events. A window shown again reports the exposure of its
// last showing until the server's notices of the hide and the new show come in; it is on screen
// once the server exposes it after its latest show.
class ExposureWatch : public QObject
{
public:
    static ExposureWatch* instance()
    {
        static QPointer<ExposureWatch> watch;
        if (!watch) {
            watch = new ExposureWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    bool awaitsExposure(const QWindow* window) const { return m_awaiting.contains(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType()) {
            switch (event->type()) {
            case QEvent::Show:
                m_awaiting.insert(watched);
                break;
            case QEvent::Hide:
                m_awaiting.remove(watched);
                break;
            case QEvent::Expose:
                if (!static_cast<QExposeEvent*>(event)->region().isEmpty())
                    m_awaiting.remove(watched);
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    using QObject::QObject;

    QSet<const QObject*> m_awaiting;
};

// A message the client sends itself through Qt's own connection to the X server. The server handles
// a client's requests in order and sends the events a request causes before anything a later request
// causes; Qt's event queue keeps that order. So once Qt has handled the message, it has handled every
// event that the requests made before it caused: a window mapped, the exposures of that window and of
// the windows under it.
class ServerEcho : public QObject, public QAbstractNativeEventFilter
{
public:
    static ServerEcho* instance()
    {
        static QPointer<ServerEcho> echo;
        if (!echo) {
            echo = new ServerEcho(qApp);
            qApp->installNativeEventFilter(echo);
        }
        return echo;
    }

    // Sends the next message and returns its number; 0 without an X server (nothing to wait for).
    quint32 send()
    {
        if (!m_connection && !open())
            return 0;
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = m_type;
        message.data.data32[0] = ++m_nSent;
        // No event mask: the server gives the message to the window's maker, this client.
        xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
        return m_nSent;
    }

    bool handled(quint32 nMessage) const { return m_nHandled >= nMessage; }

    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, long* /*result*/) override
    {
        if (!m_connection || eventType != "xcb_generic_event_t")
            return false;
        const auto* pEvent = static_cast<const xcb_generic_event_t*>(pMessage);
        if ((pEvent->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* pClient = reinterpret_cast<const xcb_client_message_event_t*>(pEvent);
        if (pClient->window != m_window || pClient->type != m_type)
            return false;
        m_nHandled = qMax(m_nHandled, pClient->data.data32[0]);
        return true; // the client's own: Qt has nothing to do with it
    }

private:
    using QObject::QObject;

    // The window the messages go to: the client's own, never mapped, unknown to Qt.
    bool open()
    {
        if (!QX11Info::isPlatformX11())
            return false;
        xcb_connection_t* pConnection = QX11Info::connection();
        if (!pConnection)
            return false;
        static const char kType[] = "_KESTO_TEST_ECHO";
        xcb_intern_atom_reply_t* pAtom = xcb_intern_atom_reply(
            pConnection, xcb_intern_atom(pConnection, 0, sizeof kType - 1, kType), nullptr);
        if (!pAtom)
            return false;
        m_type = pAtom->atom;
        std::free(pAtom);
        m_window = xcb_generate_id(pConnection);
        xcb_create_window(pConnection, 0, m_window, static_cast<xcb_window_t>(QX11Info::appRootWindow()), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_connection = pConnection;
        return true;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_type = XCB_ATOM_NONE;
    quint32 m_nSent = 0;
    quint32 m_nHandled = 0;
};

} // namespace detail

// Runs the event loop until the window system has answered everything the client asked of it so far
// (at most timeoutMs); true when it has. Every event the server sent for the earlier requests (maps,
// exposures) has then been delivered to its window. Without an X server there is nothing to wait for.
inline bool waitWindowSystemAnswered(int timeoutMs = kWaitMs)
{
    detail::ServerEcho* echo = detail::ServerEcho::instance();
    const quint32 nMessage = echo->send();
    if (!QTest::qWaitFor([echo, nMessage] { return echo->handled(nMessage); }, timeoutMs))
        return false;
    // Qt hands the windows what it made of the server's events in the same pass of the event loop
    // as the message; one more pass, should the message have been handled in a loop within it.
    QCoreApplication::processEvents();
    return true;
}

// True once every shown top-level window is on screen.
inline bool shownWindowsExposed()
{
    const detail::ExposureWatch* watch = detail::ExposureWatch::instance();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QWindow* handle = window->windowHandle();
        if (!handle || !handle->isExposed() || watch->awaitsExposure(handle))
            return false;
    }
    return true;
}

// Runs the event loop until every shown top-level window is on screen and every exposure the server
// made for the shown windows, their native child windows included, has been delivered (at most
// timeoutMs for each); true when so. For a hook already running inside a dialog's own loop, before it
// acts on the dialog.
inline bool waitShownWindowsExposed(int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor([] { return shownWindowsExposed(); }, timeoutMs) && waitWindowSystemAnswered(timeoutMs);
}

} // namespace KestoTest
