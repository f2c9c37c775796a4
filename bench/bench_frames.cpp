// Measures what the simulated device library costs to produce and hand over live pictures: it opens
// 16 and then 64 windows of 704x576 main streams, each with a light frame object that copies every
// picture like the client's renderer, and prints the delivered rate against the expected one and the
// CPU time spent per picture. Usage: bench_frames [seconds per run, default 5]
#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QObject>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Counts and copies the pictures that simulated preview windows deliver, to price them in CPU
// time. main() points the library at a temporary folder, starts it, adds one recorder, waits until
// it is online and then calls run() for 16 and 64 windows. run() registers one sink per window and
// takes the summed counters and the clocks before and after a sleep; the differences give the
// printed figures. The sinks have to outlive their registration, so run() passes nullptr for each
// window before they are freed.
class BenchSink : public QObject
{
    Q_OBJECT
public:
    // Atomic because totalFrames() reads it without the mutex. main() runs no event loop, so only
    // direct calls of the slot are counted; queued ones would not arrive.
    std::atomic<long> frames{0};

public slots:
    void slot_BufferChange(unsigned long dwBuffer, int nWidth, int nHeight, int nSize)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (dwBuffer <= 1 || nSize <= 0)
            return;
        // Resizing only on a changed size keeps allocation out of the steady per-picture cost.
        if (m_copy.size() != static_cast<size_t>(nSize))
            m_copy.resize(static_cast<size_t>(nSize));
        std::memcpy(m_copy.data(), reinterpret_cast<const void*>(dwBuffer), static_cast<size_t>(nSize));
        m_width = nWidth;
        m_height = nHeight;
        ++frames;
    }

private:
    std::mutex m_mutex;
    std::vector<unsigned char> m_copy;
    int m_width = 0;
    int m_height = 0;
};

namespace {

void ignoreMessage(int, int, long, int, int, char*, char*, unsigned long, void*) {}

double cpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

double wallSeconds()
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

long totalFrames(const std::vector<std::unique_ptr<BenchSink>>& sinks)
{
    long n = 0;
    for (const auto& s : sinks)
        n += s->frames.load();
    return n;
}

// Polls up to 500 times, 10 ms apart, so about 5 seconds, then gives up with 0, which main()
// treats as failure.
long waitOnline(long id)
{
    for (int i = 0; i < 500; ++i) {
        Tavu_DeviceInfo info;
        if (Tavu_Client_GetDeviceInfo(id, &info) > 0 && info.lOnline > 0)
            return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

bool run(long device, int windows, int fps, double seconds)
{
    std::vector<std::unique_ptr<BenchSink>> sinks;
    for (int w = 0; w < windows; ++w) {
        // The library receives the raw pointer; holding each sink by unique_ptr keeps its address
        // fixed while the vector grows.
        sinks.emplace_back(new BenchSink);
        Tavu_Client_CreatePlayWindow(w, sinks.back().get(), 0);
        if (Tavu_Client_StartPreview(device, w, w % 8, 0, 0) <= 0) {
            std::fprintf(stderr, "window %d did not start\n", w);
            return false;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // every window runs
    // Counters, CPU and wall clock are read in the same order at both ends, so the small gaps
    // between the reads largely cancel out.
    const long frames0 = totalFrames(sinks);
    const double cpu0 = cpuSeconds();
    const double wall0 = wallSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const long frames1 = totalFrames(sinks);
    const double cpu1 = cpuSeconds();
    const double wall1 = wallSeconds();
    for (int w = 0; w < windows; ++w) {
        Tavu_Client_StopPreviewByWnd(w, 0);
        Tavu_Client_CreatePlayWindow(w, nullptr, 0);
    }

    const double wall = wall1 - wall0;
    const double cpu = cpu1 - cpu0;
    const double rate = (frames1 - frames0) / wall;
    // 16 windows at 25 pictures per second give 400 expected; 2000 pictures in 5 s for 1 s of CPU
    // would print 0.500 ms per frame and 0.20 of one core.
    const double expected = static_cast<double>(windows) * fps;
    std::printf("%d windows: %.0f frames/s of %.0f expected (%.2f), %.3f ms CPU per frame, %.2f of one core\n",
                windows, rate, expected, rate / expected, frames1 > frames0 ? cpu * 1000.0 / (frames1 - frames0) : 0.0,
                cpu / wall);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 5.0;
    const int fps = 25;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    TavuTest_SetDataDir(dir.path());
    TavuTest_SetSiteFile(QString());
    TavuTest_SetFrameRate(fps);
    if (Tavu_Client_Init(nullptr, &ignoreMessage, nullptr, 0) <= 0)
        return 1;
    long group = Tavu_Client_AddGroup("bench");
    long device = Tavu_Client_AddDeviceByIP("192.168.1.10", 34567, "admin", "", 0, "bench dvr", group > 0 ? group : 1,
                                            8, 0, 1);
    if (device <= 0 || !waitOnline(device)) {
        std::fprintf(stderr, "the recorder did not come online\n");
        Tavu_Client_UnInit();
        return 1;
    }

    // The idle load is taken with the recorder online and no window open; it is printed only, not
    // subtracted from run()'s figures.
    const double idleCpu0 = cpuSeconds();
    const double idleWall0 = wallSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    std::printf("idle library: %.2f of one core\n", (cpuSeconds() - idleCpu0) / (wallSeconds() - idleWall0));

    bool ok = run(device, 16, fps, seconds) && run(device, 64, fps, seconds);
    Tavu_Client_UnInit();
    return ok ? 0 : 1;
}

#include "bench_frames.moc"
