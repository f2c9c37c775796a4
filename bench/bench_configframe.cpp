// The device configuration frame: the time from making it to a shown frame bound to a recorder's
// channel with the library's answers handled ("open"). The first open after start is reported on its
// own (cold: nothing of the frame was made in the process before), then the median and spread of the
// later (warm) opens; for comparison the time to make every page as well (what an open cost when all
// pages were made with the frame); and the time each configuration page takes the first time its
// function is selected (made, shown, its record read). The skin and its style sheet are applied as
// the client's start-up applies them, and the main window is on screen first, as it is when an
// operator opens the frame after start.
//
// Run in a release build: bench/bench_configframe [opens]   (5 when not given)
#include "core/cappfolder.h"
#include "benchmedian.h"
#include "benchsite.h"
#include "core/cgloballogic.h"
#include "core/cidlework.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/ckestomainwidget.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void settleFrame()
{
    for (int i = 0; i < 3; ++i) {
        TavuTest_WaitIdle(10000);
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int opens = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;
    benchQuietDebug();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const long dvr = benchStartWithRecorder(dir.path());
    if (dvr <= 0)
        return 1;
    for (int i = 0; i < 200; ++i) {
        settleFrame();
        QStandardItem* row = CModelManager::Instance()->findDeviceItem(ModelType_DeviceTree, dvr);
        if (row && row->rowCount() == 8)
            break;
        QThread::msleep(20);
    }

    // After start the operator has the main window; whatever it made and loaded, and the work the
    // client does while idle once it is on screen, are there before the frame is first opened.
    auto window = std::make_unique<CKestoMainWidget>(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
    window->resize(1600, 900);
    window->show();
    QElapsedTimer idle;
    idle.start();
    while ((idle.elapsed() < 500 || CIdleWork::pendingCount() > 0) && idle.elapsed() < 10000)
        settleFrame();
    std::printf("main window on screen and idle work done after %.0f ms\n", double(idle.elapsed()));

    std::vector<double> openMs;
    std::vector<double> allPagesMs;
    std::vector<std::pair<double, QString>> pageMs;
    for (int round = 0; round < opens; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Made as the client makes it: the page registry's page of the function. A frame made
        // outside the registry would make the registry's own as well when its first page shows.
        auto* frame = qobject_cast<CDeviceConfigWidget*>(
            CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceConfig));
        if (!frame)
            return 1;
        frame->resize(1600, 900);
        frame->show();
        QCoreApplication::processEvents();
        frame->onBindDeviceChannel(dvr, 0);
        frame->panel()->onBindDeviceChannel(dvr, 0);
        settleFrame();
        openMs.push_back(timer.nsecsElapsed() / 1e6);

        if (round > 0) {
            QElapsedTimer allTimer;
            allTimer.start();
            for (int id = 0; id < 64; ++id)
                frame->page(id);
            QCoreApplication::processEvents();
            allPagesMs.push_back(allTimer.nsecsElapsed() / 1e6);
        }

        if (round == 0) {
            for (int id = 0; id < 64; ++id) {
                if (!frame->hasPage(id))
                    continue;
                frame->onReturnMainPanel();
                QElapsedTimer pageTimer;
                pageTimer.start();
                frame->onFunctionSelected(id);
                settleFrame();
                QWidget* page = frame->page(id);
                pageMs.emplace_back(pageTimer.nsecsElapsed() / 1e6,
                                    QString("%1 (%2)").arg(page ? page->metaObject()->className() : "?").arg(id));
            }
        }
        delete frame;
        settleFrame();
    }
    const double coldMs = openMs.front();
    std::printf("frame open, bind and show, first after start (cold): %.1f ms; goal under 200 ms\n", coldMs);
    std::vector<double> warmMs(openMs.begin() + 1, openMs.end());
    std::sort(warmMs.begin(), warmMs.end());
    if (!warmMs.empty())
        std::printf("frame open, bind and show, warm: median %.1f ms (%.1f-%.1f) over %d opens\n",
                    benchMedian(warmMs), warmMs.front(), warmMs.back(), int(warmMs.size()));
    if (!allPagesMs.empty()) {
        std::sort(allPagesMs.begin(), allPagesMs.end());
        std::printf("every page made after the open: median %.1f ms (%.1f-%.1f)\n", benchMedian(allPagesMs),
                    allPagesMs.front(), allPagesMs.back());
    }
    std::sort(pageMs.begin(), pageMs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("first selection of each page (slowest first):\n");
    for (const auto& p : pageMs)
        std::printf("  %8.1f ms  %s\n", p.first, qPrintable(p.second));
    std::fflush(stdout);

    window.reset();
    CFuncWidgetManager::Uninstance();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return coldMs < 200 ? 0 : 1;
}
