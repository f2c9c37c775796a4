// The TV wall with large schemes: the scheme file read, its windows shown on the wall in a view and
// drawn, then the wall cleared, for 20,000, 40,000 and 80,000 windows. Prints the time of each phase
// per size and the ratio of each size's total to the one before (2 for a wall that stays linear).
// Each size is run three times after a warm-up; the fastest run counts.
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/qtvwallscene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct WallTimes {
    double read = 0;  // the scheme file into the store
    double shown = 0; // the windows made, shown in the view and drawn
    double clear = 0; // the wall emptied
    double total() const { return read + shown + clear; }
};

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
    CXmlDecoderPreProgramManager store;
    store.loadFile(path.constData());
    PREPROGRAM* scheme = store.GetPreProgram(1);
    t.read = timer.nsecsElapsed() / 1e6;

    timer.restart();
    QTVWallScene scene(nullptr);
    scene.setSceneRect(0, 0, 2000, 1000);
    QGraphicsView view(&scene);
    view.resize(1600, 800);
    view.show();
    scene.initScene(scheme);
    scene.setEditable(false);
    QApplication::processEvents();
    view.viewport()->repaint();
    t.shown = timer.nsecsElapsed() / 1e6;

    timer.restart();
    scene.clear();
    t.clear = timer.nsecsElapsed() / 1e6;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const int sizes[] = {20000, 40000, 80000};
    QByteArray paths[3];
    for (int k = 0; k < 3; ++k) {
        paths[k] = QFile::encodeName(dir.filePath(QStringLiteral("wall%1.xml").arg(sizes[k])));
        QFile file(QFile::decodeName(paths[k]));
        if (!file.open(QIODevice::WriteOnly) || file.write(wallSchemeFile(sizes[k])) < 0)
            return 1;
    }
    showWall(paths[0]); // warm-up
    std::printf("windows    read ms   shown ms   clear ms   total s   ratio to the size before\n");
    double before = 0;
    for (int k = 0; k < 3; ++k) {
        WallTimes best;
        for (int run = 0; run < 3; ++run) {
            const WallTimes t = showWall(paths[k]);
            if (run == 0 || t.total() < best.total())
                best = t;
        }
        std::printf("%7d %9.0f %10.0f %10.0f %9.2f", sizes[k], best.read, best.shown, best.clear, best.total() / 1000);
        if (before > 0)
            std::printf("   %.2f", best.total() / before);
        std::printf("\n");
        before = best.total();
    }
    return 0;
}
