// Windows the way the X server shows them. A window is given the focus once the server has mapped
// it; a dialog a test closes before that is refused the focus Qt asked for it (the server answers
// BadMatch and Qt prints the error). A test acts on a dialog once its windows are on screen, as the
// operator does.
#pragma once

#include <QApplication>
#include <QExposeEvent>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

} // namespace detail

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

// Runs the event loop until every shown top-level window is on screen (at most timeoutMs); true
// when they are. For a hook already running inside a dialog's own loop, before it acts on the dialog.
inline bool waitShownWindowsExposed(int timeoutMs = 5000)
{
    return QTest::qWaitFor([] { return shownWindowsExposed(); }, timeoutMs);
}

} // namespace KestoTest
