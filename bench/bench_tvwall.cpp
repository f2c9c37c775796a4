// The TV wall with large schemes: the scheme file read, its windows shown on the wall in a view and
// drawn, then the wall cleared, for 10,000 to 160,000 windows. The sizes take turns within each round
// (the order shifts from round to round, so that no size always meets the same stretch of a busy
// machine), after a warm-up. Prints the median and spread of each phase per size (the processor time
// of the GUI thread, which does all of the wall's work, and the total on the wall clock), and the
// ratio of each size's medians to those of the size before (2 for a wall that stays linear).
//
// Run in a release build: bench/bench_tvwall [rounds]   (3 when not given)
#include "benchmedian.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/qtvwallscene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <time.h>

namespace {

enum Phase { Read, Shown, Clear, Total, Phases };
const char* const kPhaseNames[Phases] = {"read", "shown", "clear", "total"};

// Milliseconds of one showing per phase: the processor time of this thread (which other busy
// processes do not add to) and the time on the wall clock.
//   read:  the scheme file into the store;
//   shown: the windows made, shown in the view and drawn;
//   clear: the wall emptied.
struct WallTimes {
    double cpu[Phases] = {0, 0, 0, 0};
    double wall[Phases] = {0, 0, 0, 0};
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QByteArray wallSchemeFile(int nWindows)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PPRPROGRAM>\n<PROGRAM id=\"1\" name=\"Wall\" used=\"1\">\n";
    text.reserve(nWindows * 96);
    for (int i = 0; i < nWindows; ++i) {
        const int left = (i * 37) % 1900;
        const int top = (i * 53) % 920;
        text += "<WND devID=\"" + QByteArray::number(i + 1) + "\" name=\"Decoder " + QByteArray::number(i + 1)
                + "\" left=\"" + QByteArray::number(left) + "\" top=\"" + QByteArray::number(top) + "\" right=\""
                + QByteArray::number(left + 99) + "\" bottom=\"" + QByteArray::number(top + 79) + "\" />\n";
    }
    return text + "</PROGRAM>\n<GLOBAL index=\"2\" />\n</PPRPROGRAM>\n";
}

WallTimes showWall(const QByteArray& path)
{
    WallTimes t;
    QElapsedTimer timer;
    timer.start();
    double cpu = threadCpuMs();
    const auto lap = [&](Phase phase) {
        const double now = threadCpuMs();
        t.cpu[phase] = now - cpu;
        t.wall[phase] = timer.nsecsElapsed() / 1e6;
        t.cpu[Total] += t.cpu[phase];
        t.wall[Total] += t.wall[phase];
        cpu = now;
        timer.restart();
    };
    CXmlDecoderPreProgramManager store;
    store.loadFile(path.constData());
    PREPROGRAM* scheme = store.GetPreProgram(1);
    lap(Read);

    QTVWallScene scene(nullptr);
    scene.setSceneRect(0, 0, 2000, 1000);
    QGraphicsView view(&scene);
    view.resize(1600, 800);
    view.show();
    scene.initScene(scheme);
    scene.setEditable(false);
    QApplication::processEvents();
    view.viewport()->repaint();
    lap(Shown);

    scene.clear();
    lap(Clear);
    return t;
}

// Median and spread of one figure of a size's runs.
struct Figure {
    double median = 0, low = 0, high = 0;
};

Figure figureOf(const std::vector<WallTimes>& runs, bool bCpu, Phase phase)
{
    std::vector<double> ms;
    for (const WallTimes& t : runs)
        ms.push_back(bCpu ? t.cpu[phase] : t.wall[phase]);
    const auto range = std::minmax_element(ms.begin(), ms.end());
    return {benchMedian(ms), *range.first, *range.second};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const int sizes[] = {10000, 20000, 40000, 80000, 160000};
    const int kSizes = int(sizeof sizes / sizeof sizes[0]);
    QByteArray paths[kSizes];
    for (int k = 0; k < kSizes; ++k) {
        paths[k] = QFile::encodeName(dir.filePath(QStringLiteral("wall%1.xml").arg(sizes[k])));
        QFile file(QFile::decodeName(paths[k]));
        if (!file.open(QIODevice::WriteOnly) || file.write(wallSchemeFile(sizes[k])) < 0)
            return 1;
    }
    showWall(paths[0]); // warm-up
    std::vector<WallTimes> runs[kSizes];
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < kSizes; ++i) {
            const int k = (i + round) % kSizes;
            runs[k].push_back(showWall(paths[k]));
        }
    }
    std::printf("%d rounds; per phase the median (spread) in ms of the thread's processor time, then the ratio of\n"
                "each size's medians to the size before (2.0 when linear); last the total on the wall clock\n",
                rounds);
    std::printf("windows");
    for (const char* name : kPhaseNames)
        std::printf("  %-21s", name);
    std::printf("  ratios read/shown/clear/total   wall total\n");
    Figure before[Phases];
    Figure wallBefore;
    for (int k = 0; k < kSizes; ++k) {
        Figure now[Phases];
        std::printf("%7d", sizes[k]);
        for (int phase = 0; phase < Phases; ++phase) {
            now[phase] = figureOf(runs[k], true, Phase(phase));
            std::printf("  %7.0f (%5.0f-%6.0f)", now[phase].median, now[phase].low, now[phase].high);
        }
        std::printf("  ");
        for (int phase = 0; phase < Phases; ++phase)
            std::printf(k > 0 ? " %5.2f" : "      ", now[phase].median / before[phase].median);
        const Figure wall = figureOf(runs[k], false, Total);
        std::printf("     %7.0f (%5.0f-%6.0f)", wall.median, wall.low, wall.high);
        if (k > 0)
            std::printf(" x%.2f", wall.median / wallBefore.median);
        std::printf("\n");
        std::copy(now, now + Phases, before);
        wallBefore = wall;
    }
    return 0;
}
