// Runs an action inside an event loop and tells the code with which it ended the application's event
// loop (QCoreApplication::exit), or -3 when it did not. The quit flag that exit() leaves behind is
// cleared afterwards, so later event loops of the test run normally.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace KestoTest {

inline int exitCodeOf(const std::function<void()>& action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop, &action] {
        action();
        QTimer::singleShot(0, &loop, [&loop] { loop.exit(-3); });
    });
    const int code = loop.exec();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return code;
}

} // namespace KestoTest
