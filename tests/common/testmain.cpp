#include "testregistry.h"

#ifdef KESTO_TEST_GUI
#include <QApplication>
#endif
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>

namespace KestoTest {
std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace KestoTest

namespace {

const char kChildVariable[] = "KESTO_TEST_CHILD";

// Runs every test class in a process of its own, a few at a time, so that singletons, static seams
// and the device library's state of one class never leak into the next. Returns the names of the
// classes that failed.
QStringList runIsolated(const QString& program, const QStringList& classes, const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
#ifdef KESTO_TEST_SERIAL
    const int width = 1;
#else
    const int width = qBound(1, QThread::idealThreadCount(), 8);
#endif
    auto startClass = [&](const QString& name) {
        auto* process = new QProcess;
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program, QStringList{QStringLiteral("-class"), name} + args);
        return process;
    };
    int next = 0;
    QStringList failed;
    QList<QPair<QString, QProcess*>> running;
    while (next < classes.size() || !running.isEmpty()) {
        while (next < classes.size() && running.size() < width) {
            running.append(qMakePair(classes[next], startClass(classes[next])));
            ++next;
        }
        // Wait for the oldest one, so the output keeps the classes' order.
        auto [name, process] = running.takeFirst();
        process->waitForFinished(-1);
        QByteArray output = process->readAll();
        // A class whose process could not reach the display ran no test at all: the shared virtual
        // display was briefly unavailable. It runs once more, alone, before it counts as failed.
        if (process->exitCode() != 0 && output.contains("could not connect to display")
            && !output.contains("Start testing of")) {
            std::printf("%s could not reach the display; running it again\n", qPrintable(name));
            delete process;
            QThread::sleep(1);
            process = startClass(name);
            process->waitForFinished(-1);
            output = process->readAll();
        }
        std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
        std::fflush(stdout);
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            std::printf("FAILED CLASS: %s (exit %d)\n", qPrintable(name), process->exitCode());
            failed << name;
        }
        delete process;
    }
    return failed;
}

} // namespace

// Usage: <test> [-class Name]... [QtTest arguments]
// Without -class every registered class runs, each in its own process.
int main(int argc, char** argv)
{
    // No session bus for tests: without an address libdbus would fork a bus launcher from this
    // threaded process (the tray icon asks for the bus), and under the sanitizers such a fork can
    // hang. An address of an unknown kind makes the connection fail at once; children inherit it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const bool child = qEnvironmentVariableIsSet(kChildVariable);
    QStringList only;
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("-class") && i + 1 < argc)
            only << QString::fromLocal8Bit(argv[++i]);
        else
            args << arg;
    }

    if (!child && only.isEmpty()) {
        QCoreApplication app(argc, argv);
        QStringList classes;
        for (const auto& entry : KestoTest::registry())
            classes << QLatin1String(entry.name);
        if (classes.isEmpty())
            return 2;
        const QStringList failed = runIsolated(QCoreApplication::applicationFilePath(), classes, args);
        // The summary names the failed classes last, where a shortened log still shows them.
        std::printf("%d passed, %d failed%s%s\n", int(classes.size() - failed.size()), int(failed.size()),
                    failed.isEmpty() ? "" : ": ", qPrintable(failed.join(QLatin1String(", "))));
        return failed.isEmpty() ? 0 : 1;
    }

#ifdef KESTO_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QStringList qtArgs{app.arguments().value(0)};
    qtArgs += args;
    int failed = 0;
    int ran = 0;
    for (const auto& entry : KestoTest::registry()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(entry.name)))
            continue;
        std::unique_ptr<QObject> test(entry.make());
        failed += QTest::qExec(test.get(), qtArgs) != 0 ? 1 : 0;
        ++ran;
    }
    return ran == 0 ? 2 : (failed ? 1 : 0);
}
