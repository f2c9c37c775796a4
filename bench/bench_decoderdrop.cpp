// A drag of 1,000,000 channel rows dropped on a window of the decoder output box, against the
// simulated site: the drop binds the last row. Beside it, as the reference of what a drop cost
// when it built every record of the drag before binding, the same drag data read into one record
// per row. Each round runs both, in turns, after a warm-up. Prints the median and spread of the
// time on the wall clock and of the processor time of the GUI thread (which does all of the drop's
// work), the memory the process grew by at its peak while each ran, and the reference's figures
// over the drop's.
//
// Run in a release build: bench/bench_decoderdrop [rounds] [records]   (3 rounds and 1,000,000
// records when not given)
#include "benchmedian.h"
#include "benchsite.h"
#include "decoder/cdecoderdisplaybox.h"
#include "decoder/qtvwallscene.h"
#include "VideoWnd/cvideownd.h"

#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <time.h>

namespace {

const char* const kFormat = "application/x-qabstractitemmodeldatalist";

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A line of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
long statusKb(const char* szKey)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t n = std::strlen(szKey);
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, szKey, n) == 0)
            kb = std::atol(line + n);
    std::fclose(file);
    return kb;
}

// The peak resident size starts again from the present one.
bool resetPeak()
{
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool ok = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && ok;
}

// The drag of the device tree's channel rows: the recorder's channels one after the other.
QByteArray dragData(long recorder, int nRecords)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < nRecords; ++i) {
        const QMap<int, QVariant> roles{{QTVWallScene::kRoleID, i % 8},
                                        {QTVWallScene::kRoleKind, 2},
                                        {QTVWallScene::kRoleOwner, qlonglong(recorder)}};
        stream << 0 << 0 << roles;
    }
    return bytes;
}

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMb = 0; // what the process grew by at its peak
};

Run measure(const std::function<void()>& work)
{
    Run run;
    // What the run before freed goes back to the system first, so that this run's growth shows.
    CSeams::get().trimAllocator();
    const bool peakKnown = resetPeak();
    const long before = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    work();
    run.cpuMs = threadCpuMs() - cpu;
    run.wallMs = clock.nsecsElapsed() / 1e6;
    run.peakMb = peakKnown && before >= 0 ? double(statusKb("VmHWM:") - before) / 1024.0 : -1;
    return run;
}

struct Figure {
    double median = 0, low = 0, high = 0;
};

Figure figureOf(const std::vector<Run>& runs, double Run::*value)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.*value);
    const auto range = std::minmax_element(values.begin(), values.end());
    return {benchMedian(values), *range.first, *range.second};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 3;
    const int nRecords = argc > 2 ? qMax(1, std::atoi(argv[2])) : 1000000;
    benchQuietDebug();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const long recorder = benchStartWithRecorder(dir.path());
    if (recorder <= 0)
        return 1;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    long decoder = logic->addDevice(0, 0, "192.168.1.30", 34567, "", "admin", "", "Video Wall Decoder", 0, 4,
                                    Tavu_DevType_Decoder, 0);
    Tavu_DeviceInfo info;
    for (int i = 0; i < 200 && (logic->getDeviceInfo(recorder, &info) != 1 || info.lOnline < 1); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    if (decoder <= 0 || info.lOnline < 1)
        return 1;
    auto owned = std::make_unique<CDecoderDisplayBox>(nullptr);
    CDecoderDisplayBox& box = *owned;
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    if (!box.setDecoder(decoder))
        return 1;
    void* window = box.videoView()->GetHWND(0);

    QMimeData data;
    data.setData(QString::fromLatin1(kFormat), dragData(recorder, nRecords));
    const double dragMb = data.data(QString::fromLatin1(kFormat)).size() / 1048576.0;
    const auto drop = [&] {
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        box.onDropEvent(window, &event);
    };
    std::size_t nRead = 0;
    const auto readEvery = [&] {
        nRead = QTVWallScene::readRecords(&data, QString::fromLatin1(kFormat)).size();
    };
    const QString expected = CDecoderDisplayBox::bindingText(QStringLiteral("192.168.1.10"), (nRecords - 1) % 8);
    drop(); // warm-up
    readEvery();
    if (box.windowText(0) != expected || nRead != std::size_t(nRecords)) {
        std::fprintf(stderr, "the drop bound \"%s\" instead of \"%s\"\n", qPrintable(box.windowText(0)),
                     qPrintable(expected));
        return 1;
    }
    std::vector<Run> drops, reads;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            reads.push_back(measure(readEvery));
            drops.push_back(measure(drop));
        } else {
            drops.push_back(measure(drop));
            reads.push_back(measure(readEvery));
        }
    }
    std::printf("%d records (%.0f MB of drag data), %d rounds; median (spread)\n", nRecords, dragMb, rounds);
    std::printf("%-34s %-24s %-24s %s\n", "", "wall clock ms", "GUI thread ms", "peak growth MB");
    const auto line = [](const char* szName, const std::vector<Run>& runs) {
        const Figure wall = figureOf(runs, &Run::wallMs);
        const Figure cpu = figureOf(runs, &Run::cpuMs);
        const Figure peak = figureOf(runs, &Run::peakMb);
        std::printf("%-34s %7.0f (%6.0f-%6.0f)  %7.0f (%6.0f-%6.0f)  %6.0f (%4.0f-%4.0f)\n", szName, wall.median,
                    wall.low, wall.high, cpu.median, cpu.low, cpu.high, peak.median, peak.low, peak.high);
        return std::vector<double>{wall.median, cpu.median, peak.median};
    };
    const std::vector<double> d = line("the drop", drops);
    const std::vector<double> r = line("every record read first (before)", reads);
    std::printf("%-34s %7.1fx %22.1fx %23.1fx\n", "before over the drop", r[0] / qMax(d[0], 0.001),
                r[1] / qMax(d[1], 0.001), r[2] / qMax(d[2], 0.001));
    std::fflush(stdout);

    owned.reset();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return 0;
}
