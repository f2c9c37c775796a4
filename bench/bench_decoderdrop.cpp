// Drags dropped on a window of the decoder output box, against the simulated site: each drop binds
// the drag's last row. Two drags: 1,000,000 channel rows, and ten rows that each carry an 8000 x 8000
// picture (as a tree row carries its icon) before one channel row. Beside each drop, as the
// reference of what a drop cost before, the same drag data read the way it was read then: every
// record built through QDataStream, each picture decoded (the reference leaves out the binding that
// followed, so its figures are the least it cost). Each round runs both, in turns, after a warm-up.
// Prints the median and spread of the time on the wall clock and of the processor time of the GUI
// thread (which does all of the drop's work), the memory the process grew by at its peak while each
// ran, and the reference's figures over the drop's.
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
#include <QImage>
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

QMap<int, QVariant> channelRow(long recorder, int nChannel)
{
    return {{QTVWallScene::kRoleID, nChannel}, {QTVWallScene::kRoleKind, 2},
            {QTVWallScene::kRoleOwner, qlonglong(recorder)}};
}

// The drag of the device tree's channel rows: the recorder's channels one after the other.
QByteArray dragData(long recorder, int nRecords)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < nRecords; ++i)
        stream << 0 << 0 << channelRow(recorder, i % 8);
    return bytes;
}

// Ten rows that each carry an 8000 x 8000 picture, then the recorder's channel 3.
QByteArray pictureDragData(long recorder)
{
    QImage picture(8000, 8000, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < 10; ++i)
        stream << 0 << 0 << QMap<int, QVariant>{{Qt::DecorationRole, picture}, {QTVWallScene::kRoleKind, 1}};
    stream << 0 << 0 << channelRow(recorder, 3);
    return bytes;
}

// How the drag data was read before: every record built through QDataStream, values of every kind
// decoded, in a list handed to the drop.
int readEveryRecord(const QMimeData& data)
{
    QByteArray bytes = data.data(QString::fromLatin1(kFormat));
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QList<QMap<int, QVariant>> records;
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        records.append(roles);
    }
    return records.size();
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

    // One drag against its reference: what the drop bound and read is checked after a warm-up, then
    // the rounds run and a block of lines is printed.
    const auto compare = [&](const QByteArray& bytes, int nExpected, int nChannel, const char* szWhat) {
        QMimeData data;
        data.setData(QString::fromLatin1(kFormat), bytes);
        const auto drop = [&] {
            QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            box.onDropEvent(window, &event);
        };
        int nRead = 0;
        const auto readEvery = [&] { nRead = readEveryRecord(data); };
        box.onSetDigiChlCfg(window, recorder, (nChannel + 1) % 8);
        drop(); // warm-up
        readEvery();
        const QString expected = CDecoderDisplayBox::bindingText(QStringLiteral("192.168.1.10"), nChannel);
        if (box.windowText(0) != expected || nRead != nExpected) {
            std::fprintf(stderr, "the drop bound \"%s\" instead of \"%s\", %d records read of %d\n",
                         qPrintable(box.windowText(0)), qPrintable(expected), nRead, nExpected);
            return false;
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
        std::printf("%s (%.1f MB of drag data), %d rounds; median (spread)\n", szWhat, bytes.size() / 1048576.0,
                    rounds);
        std::printf("%-34s %-24s %-24s %s\n", "", "wall clock ms", "GUI thread ms", "peak growth MB");
        const auto line = [](const char* szName, const std::vector<Run>& runs) {
            const Figure wall = figureOf(runs, &Run::wallMs);
            const Figure cpu = figureOf(runs, &Run::cpuMs);
            const Figure peak = figureOf(runs, &Run::peakMb);
            std::printf("%-34s %7.0f (%6.0f-%6.0f)  %7.0f (%6.0f-%6.0f)  %6.0f (%4.0f-%4.0f)\n", szName,
                        wall.median, wall.low, wall.high, cpu.median, cpu.low, cpu.high, peak.median, peak.low,
                        peak.high);
            return std::vector<double>{wall.median, cpu.median, peak.median};
        };
        const std::vector<double> d = line("the drop", drops);
        const std::vector<double> r = line("every record read first (before)", reads);
        // A growth below a megabyte is taken as one, so that the ratio stays a number.
        std::printf("%-34s %7.1fx %22.1fx %23.1fx\n\n", "before over the drop", r[0] / qMax(d[0], 0.001),
                    r[1] / qMax(d[1], 0.001), r[2] / qMax(d[2], 1.0));
        std::fflush(stdout);
        return true;
    };
    if (!compare(dragData(recorder, nRecords), nRecords, (nRecords - 1) % 8,
                 qPrintable(QStringLiteral("%1 channel rows").arg(nRecords))))
        return 1;
    if (!compare(pictureDragData(recorder), 11, 3, "10 rows with an 8000 x 8000 picture each, then a channel row"))
        return 1;

    owned.reset();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return 0;
}
