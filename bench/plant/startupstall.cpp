// A stall planted into the client for the start-up benchmark's own check: preloaded into the client
// (LD_PRELOAD) with KESTO_BENCH_STALL="AT,LENGTH" in its environment, it holds the client's GUI thread
// busy for LENGTH milliseconds, beginning AT milliseconds after the client has printed its debug line
// "main window painted" (whatever the thread is doing then). The client itself is not changed: the
// library watches the client's messages through a message handler put in front of Qt's, set when
// the application object is made, and interrupts the GUI thread with a timer signal. Without the
// variable the library does nothing.
#include <QCoreApplication>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

long s_nAtMs = -1;
long s_nLengthMs = 0;
bool s_bArmed = false;
QtMessageHandler s_previous = nullptr;

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Busy for the stall's length: on the GUI thread nothing else runs meanwhile.
void stall(int)
{
    const double end = monotonicMs() + double(s_nLengthMs);
    while (monotonicMs() < end) {
    }
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    s_previous(type, context, message);
    if (s_bArmed || message != QLatin1String("main window painted"))
        return;
    s_bArmed = true;
    if (s_nAtMs == 0) {
        stall(0);
        return;
    }
    // The timer's signal goes to this thread, the GUI thread that painted.
    struct sigaction action {};
    action.sa_handler = &stall;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGRTMIN + 3, &action, nullptr);
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGRTMIN + 3;
    event._sigev_un._tid = pid_t(syscall(SYS_gettid));
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        std::fprintf(stderr, "stall plant: no timer\n");
        return;
    }
    itimerspec when{};
    when.it_value.tv_sec = s_nAtMs / 1000;
    when.it_value.tv_nsec = (s_nAtMs % 1000) * 1000000;
    timer_settime(timer, 0, &when, nullptr);
}

void installWatch()
{
    s_previous = qInstallMessageHandler(&watchMessages);
}

__attribute__((constructor)) void readStallPlan()
{
    const char* plan = std::getenv("KESTO_BENCH_STALL");
    if (!plan || std::sscanf(plan, "%ld,%ld", &s_nAtMs, &s_nLengthMs) != 2 || s_nAtMs < 0 || s_nLengthMs <= 0)
        return;
    qAddPreRoutine(&installWatch);
}

} // namespace
