#include "testregistry.h"

#ifdef KESTO_TEST_GUI
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#endif
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <dlfcn.h>
#include <link.h>

namespace KestoTest {
std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace KestoTest

namespace {

const char kChildVariable[] = "KESTO_TEST_CHILD";

// One class's run: its process while it runs, what it leaves for the log and how it ended. The time
// is its last process's, from start to exit.
struct ClassRun {
    QString name;
    QProcess* process = nullptr;
    QProcess* display = nullptr; // its own virtual X server, where the area gives each class one
    QElapsedTimer clock;
    int attempts = 0;
    bool leakCheckerRetried = false;
    bool ended = false;
    QByteArray log;
    bool failed = false;
    QByteArray failure;
    int exitCode = 0;
    qint64 milliseconds = 0;
};

// What a failed class's output says of its failure: each failed check with its location, or, when
// the process ended without one (a crash, a sanitizer's report), the output's last lines.
QByteArray failureLines(const QByteArray& output)
{
    const QList<QByteArray> lines = output.split('\n');
    QByteArray found;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).startsWith("FAIL!"))
            continue;
        found += "  " + lines.at(i) + '\n';
        if (i + 1 < lines.size() && lines.at(i + 1).trimmed().startsWith("Loc:"))
            found += "  " + lines.at(i + 1) + '\n';
    }
    if (!found.isEmpty())
        return found;
    for (int i = qMax(0, lines.size() - 20); i < lines.size(); ++i)
        found += "  " + lines.at(i) + '\n';
    return found;
}

// Runs every test class in a process of its own, a few at a time, so that singletons, static seams
// and the device library's state of one class never leak into the next. The classes start in the
// order of `startOrder` (indices into `classes`), a new one whenever a running one ends; the output
// keeps the classes' order (a class that ended waits for those before it). Returns the names of the
// classes that failed and fills `times` with each class's seconds.
QStringList runIsolated(const QString& program, const QStringList& classes, const QVector<int>& startOrder,
                        const QStringList& args, QList<QPair<QString, double>>& times, QByteArray& failures)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
#ifdef KESTO_TEST_SERIAL
    const int width = 1;
#else
    // Eight at a time whatever the number of cores: a class spends most of its time waiting (for the
    // library's answers, its timers, the X server), so that on two cores it takes about eight of them
    // to keep both busy.
    const int width = 8;
#endif
    std::vector<ClassRun> runs(size_t(classes.size()));
    for (int i = 0; i < classes.size(); ++i)
        runs[size_t(i)].name = classes.at(i);
    QEventLoop loop;
    QObject processes; // the processes not yet deleted go with it
    size_t nStarted = 0;
    size_t nReported = 0;
    int running = 0;
    QStringList failed;

    std::function<void(ClassRun&)> start;
    // Prints the ended classes whose turn it is.
    auto report = [&] {
        for (; nReported < runs.size() && runs[nReported].ended; ++nReported) {
            const ClassRun& run = runs[nReported];
            std::fwrite(run.log.constData(), 1, size_t(run.log.size()), stdout);
            std::fflush(stdout);
            if (run.failed) {
                std::printf("FAILED CLASS: %s (exit %d)\n", qPrintable(run.name), run.exitCode);
                failed << run.name;
                failures += run.name.toLocal8Bit() + ":\n" + run.failure;
            }
            times.append(qMakePair(run.name, run.milliseconds / 1000.0));
        }
        if (nReported == runs.size())
            loop.quit();
    };
    auto startNext = [&] {
        for (; nStarted < runs.size() && running < width; ++nStarted) {
            ++running;
            start(runs[size_t(startOrder.at(int(nStarted)))]);
        }
    };
    // A class that reads back the screen runs on a virtual X server of its own (KESTO_TEST_OWN_DISPLAY),
    // where no window of another process can cover its own. The server goes with the class's process.
    auto stopDisplay = [](ClassRun& run) {
        if (!run.display)
            return;
        run.display->disconnect();
        run.display->terminate(); // the server removes its lock and socket as it ends
        if (!run.display->waitForFinished(5000))
            run.display->kill();
        run.display->deleteLater();
        run.display = nullptr;
    };
    // A class that ended: the next one starts and those whose turn it is are printed.
    auto close = [&](ClassRun& run) {
        stopDisplay(run);
        run.ended = true;
        --running;
        startNext();
        report();
    };
    auto finish = [&](ClassRun& run) {
        run.milliseconds = run.clock.elapsed();
        const QByteArray output = run.process->readAll();
        const bool exitedWell = run.process->exitStatus() == QProcess::NormalExit && run.process->exitCode() == 0;
        run.exitCode = run.process->exitCode();
        run.process->deleteLater();
        run.process = nullptr;
        stopDisplay(run);
        // A class whose process could not reach the display ran no test at all: the shared virtual
        // display was briefly unavailable. It runs once more, a second later, before it counts as failed.
        if (!exitedWell && run.attempts == 1 && output.contains("could not connect to display")
            && !output.contains("Start testing of")) {
            run.log += run.name.toLocal8Bit() + " could not reach the display; running it again\n";
            QTimer::singleShot(1000, &loop, [&start, &run] { start(run); });
            return;
        }
        // The leak checker's own tracer can crash while it stops the process's threads at exit, when
        // one of them (Qt's threads end detached) is still ending: no leak was checked and every test
        // function passed. The class runs once more; a second such crash counts as a failure.
        if (!exitedWell && !run.leakCheckerRetried && output.contains("LeakSanitizer has encountered a fatal error")
            && !output.contains("FAIL!")) {
            run.leakCheckerRetried = true;
            run.log += output + run.name.toLocal8Bit() + ": the leak checker failed at exit; running it again\n";
            start(run);
            return;
        }
        run.log += output;
        run.failed = !exitedWell;
        if (run.failed)
            run.failure = failureLines(output);
        close(run);
    };
    std::function<void(ClassRun&, const QProcessEnvironment&)> launch;
    start = [&](ClassRun& run) {
        ++run.attempts;
#ifdef KESTO_TEST_OWN_DISPLAY
        // The server picks a free display itself and names it on its output once it accepts clients.
        run.display = new QProcess(&processes);
        run.display->setProcessChannelMode(QProcess::SeparateChannels);
        QProcess* display = run.display;
        auto fail = [&close, &run, display](const QByteArray& why) {
            if (run.display != display || run.process)
                return;
            const QByteArray text = run.name.toLocal8Bit() + ": its virtual display did not start: " + why.trimmed() + '\n';
            run.log += text;
            run.failed = true;
            run.failure = "  " + text;
            run.exitCode = -1;
            close(run);
        };
        QObject::connect(display, &QProcess::readyReadStandardOutput, &loop, [&launch, &env, &run, display] {
            if (run.display != display || run.process || !display->canReadLine())
                return;
            const QByteArray number = display->readLine().trimmed();
            QProcessEnvironment own = env;
            own.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number));
            launch(run, own);
        });
        QObject::connect(display, &QProcess::errorOccurred, &loop, [fail, display](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                fail(display->errorString().toLocal8Bit());
        });
        QObject::connect(display, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         [fail, display] { fail(display->readAllStandardError().right(2000)); });
        display->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
#else
        launch(run, env);
#endif
    };
    launch = [&](ClassRun& run, const QProcessEnvironment& classEnv) {
        run.process = new QProcess(&processes);
        run.process->setProcessEnvironment(classEnv);
        run.process->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(run.process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         [&finish, &run] { finish(run); });
        // A process that never started never finishes: tried once more a second later (the machine
        // may have been briefly short of memory or processes), then the class fails, naming why.
        QProcess* process = run.process;
        QObject::connect(process, &QProcess::errorOccurred, &loop, [&start, &close, &stopDisplay, &run, &loop, process](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart || run.process != process)
                return;
            const QByteArray why = run.name.toLocal8Bit() + " could not start: " + run.process->errorString().toLocal8Bit() + '\n';
            run.process->deleteLater();
            run.process = nullptr;
            stopDisplay(run);
            run.log += why;
            if (run.attempts == 1) {
                QTimer::singleShot(1000, &loop, [&start, &run] { start(run); });
                return;
            }
            run.failed = true;
            run.failure = "  " + why;
            run.exitCode = -1;
            close(run);
        });
        run.clock.start();
        run.process->start(program, QStringList{QStringLiteral("-class"), run.name} + args);
    };
    startNext();
    loop.exec();
    return failed;
}

// Qt's own warnings that mean a fault in the code under test: a call or connection by name that
// names nothing, a connection Qt refused, a style sheet Qt could not parse (Qt then drops the whole
// sheet) or a value in a sheet its parser had to guess at. Qt only prints them, so without this a
// test that does not read the console passes.
bool isQtFaultWarning(const QString& text)
{
    return text.contains(QLatin1String("No such method")) || text.contains(QLatin1String("No such signal"))
        || text.contains(QLatin1String("No such slot")) || text.startsWith(QLatin1String("QObject::connect:"))
        || text.startsWith(QLatin1String("QObject::connect("))
        || (text.startsWith(QLatin1String("Could not parse")) && text.contains(QLatin1String("stylesheet")))
        || text.startsWith(QLatin1String("QCssParser::"));
}

// Faults that no test function could be failed for: reported on another thread, or outside every
// test function of the class (its construction, its destruction). They fail the class.
QMutex g_faultMutex;
QStringList g_unreportedFaults;
// QtTest's handler while a class runs, and the console's before any class ran.
std::atomic<QtMessageHandler> g_qtTestHandler{nullptr};
QtMessageHandler g_consoleHandler = nullptr;

void keepUnreportedFault(const QString& text)
{
    QMutexLocker lock(&g_faultMutex);
    g_unreportedFaults << text;
}

QStringList takeUnreportedFaults()
{
    QMutexLocker lock(&g_faultMutex);
    QStringList faults;
    faults.swap(g_unreportedFaults);
    return faults;
}

// Over QtTest's own handler while a class runs: the message goes to QtTest's log first; a fault on
// the GUI thread inside a test function fails that function at once.
void duringClassHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (QtMessageHandler next = g_qtTestHandler.load())
        next(type, context, text);
    if (type == QtFatalMsg || !isQtFaultWarning(text))
        return;
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread() && QTest::currentTestFunction()) {
        const QByteArray what = "Qt reported a fault: " + text.toLocal8Bit();
        QTest::qFail(what.constData(), context.file ? context.file : "Unknown file", context.line);
        return;
    }
    keepUnreportedFault(text);
}

#ifdef KESTO_TEST_GUI
// Fails a test that gives input where no operator can: to a widget hidden inside a shown window (a
// page behind another, a frame a text covers). Presses, double clicks, key presses, wheel turns,
// moves with no button held and drags are checked; a release, and a move with a button held, belong
// to the press before them and go to its widget even when the press hid it, as on screen.
class HiddenInputGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    static const char* inputName(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress: return "mouse press";
        case QEvent::MouseButtonDblClick: return "double click";
        case QEvent::MouseMove: return "mouse move";
        case QEvent::KeyPress: return "key press";
        case QEvent::Wheel: return "wheel";
        case QEvent::DragEnter: return "drag enter";
        case QEvent::DragMove: return "drag move";
        default: return "drop";
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
                return false;
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        const QWidget* widget = static_cast<QWidget*>(watched);
        const QWidget* window = widget->window();
        if (widget->isVisible() || !window->isVisible())
            return false;
        const QByteArray what = QByteArray("Input (") + inputName(event->type())
                                + ") went to the hidden " + widget->metaObject()->className() + " \""
                                + widget->objectName().toLocal8Bit() + "\" of the shown window "
                                + window->metaObject()->className()
                                + ": no operator can reach it there; act on the widget shown at that point";
        if (QThread::currentThread() == thread() && QTest::currentTestFunction())
            QTest::qFail(what.constData(), __FILE__, __LINE__);
        else
            keepUnreportedFault(QString::fromLocal8Bit(what));
        return false;
    }
};
#endif

void outsideClassHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg && isQtFaultWarning(text))
        keepUnreportedFault(text);
    g_consoleHandler(type, context, text);
}

// QTest::qExec with the fault handler over QtTest's own for the run of the test functions.
int runTestClass(QObject* test, const QStringList& arguments)
{
    QVector<QByteArray> texts;
    for (const QString& argument : arguments)
        texts << argument.toLocal8Bit();
    QVector<char*> argv;
    for (QByteArray& text : texts)
        argv << text.data();
    QTest::qInit(test, argv.size(), argv.data());
    g_qtTestHandler.store(qInstallMessageHandler(duringClassHandler));
    const int result = QTest::qRun();
    qInstallMessageHandler(g_qtTestHandler.load());
    QTest::qCleanup();
    return result;
}

// The slowest classes of the run, so that a class that grows slow is seen the day it does.
void printSlowest(QList<QPair<QString, double>> times, int count)
{
    std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("Slowest classes:\n");
    for (int i = 0; i < count && i < times.size(); ++i)
        std::printf("  %7.1f s  %s\n", times[i].second, qPrintable(times[i].first));
}

#ifdef KESTO_TEST_GUI
// Keeps Mesa's GLX library and its software driver loaded until the process ends. Qt unloads them
// as its application goes, after the leak checker's last look at their globals is no longer
// possible: what those globals still held (Mesa's own allocations) then counts as leaked, with a
// stack of frames in a module no longer mapped, which no suppression can name. Kept loaded, the
// allocations stay reachable through the driver's globals.
void keepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "/dri/") || std::strstr(name, "libGLX_mesa")))
                dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#endif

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
        // The longest classes start first (KESTO_TEST_LONG), the others after them; each group in the
        // order of registration.
        QVector<int> startOrder;
        for (const auto& entry : KestoTest::registry()) {
            if (entry.startFirst)
                startOrder << classes.size();
            classes << QLatin1String(entry.name);
        }
        for (int i = 0; i < classes.size(); ++i)
            if (!KestoTest::registry()[size_t(i)].startFirst)
                startOrder << i;
        if (classes.isEmpty())
            return 2;
        QList<QPair<QString, double>> times;
        QByteArray failures;
        const QStringList failed =
            runIsolated(QCoreApplication::applicationFilePath(), classes, startOrder, args, times, failures);
        printSlowest(times, 10);
        // The summary names the failed classes last, with what failed in each, where a shortened log
        // still shows them.
        std::printf("%d passed, %d failed%s%s\n", int(classes.size() - failed.size()), int(failed.size()),
                    failed.isEmpty() ? "" : ": ", qPrintable(failed.join(QLatin1String(", "))));
        std::fwrite(failures.constData(), 1, size_t(failures.size()), stdout);
        return failed.isEmpty() ? 0 : 1;
    }

#ifdef KESTO_TEST_GUI
    // As in the client: a video frame's native window does not make its siblings native too.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    QApplication app(argc, argv);
    HiddenInputGuard guard;
    app.installEventFilter(&guard);
#else
    QCoreApplication app(argc, argv);
#endif
    QStringList qtArgs{app.arguments().value(0)};
    qtArgs += args;
    int failed = 0;
    int ran = 0;
    g_consoleHandler = qInstallMessageHandler(outsideClassHandler);
    for (const auto& entry : KestoTest::registry()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(entry.name)))
            continue;
        bool classFailed = false;
        {
            std::unique_ptr<QObject> test(entry.make());
            classFailed = runTestClass(test.get(), qtArgs) != 0;
        }
        const QStringList faults = takeUnreportedFaults();
        for (const QString& fault : faults)
            std::printf("FAIL!  : %s Qt reported a fault outside a test function or on another thread: %s\n",
                        entry.name, qPrintable(fault));
        std::fflush(stdout);
        failed += classFailed || !faults.isEmpty() ? 1 : 0;
        ++ran;
    }
#ifdef KESTO_TEST_GUI
    keepGraphicsDriversLoaded();
#endif
    return ran == 0 ? 2 : (failed ? 1 : 0);
}
