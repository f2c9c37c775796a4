// The tour pages as an operator opens them the first time after start: "Tour Config" from the main
// window's home page (the page shown, a group of projects chosen, its tiles painted), then the
// project editor from the add tile (shown and painted with its four windows). Each is timed from
// the click to the end of the paints it caused. The skin and its style sheet are applied as the
// client's start-up applies them.
//
// Run in a release build, under an X server with the GL the client uses:
//     xvfb-run -a bench/bench_tourpages
#include "benchsite.h"
#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/globaldata.h"
#include "models/cmodelmanager.h"
#include "widgets/cbuttonpanel.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/chomewidget.h"
#include "shell/ckestomainwidget.h"
#include "VideoWnd/ctourconfigwidget.h"
#include "VideoWnd/ctourinfolist.h"
#include "VideoWnd/ctourprojectconfig.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QTreeView>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Handles what is pending until nothing new came for a while (paints, queued calls, answers).
void settleTourPage()
{
    for (int i = 0; i < 3; ++i) {
        TavuTest_WaitIdle(10000);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool addTourGroup(long lRecorder)
{
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    Tavu_TourGroupInfo group;
    std::memset(&group, 0, sizeof group);
    CRecordText::write(group.szGroupName, QStringLiteral("Lobby"));
    if (bridge->appendTourGroup(&group) <= 0)
        return false;
    for (int n = 0; n < 6; ++n) {
        tagTavu_ProjectInfo project;
        std::memset(&project, 0, sizeof project);
        project.nGroupID = group.nGroupID;
        CRecordText::write(project.szProjectName, QStringLiteral("Project %1").arg(n + 1));
        project.nStayTime = 40;
        project.nWndNum = n % 2 ? 4 : 16;
        for (int w = 0; w < 4; ++w) {
            project.stWnd[w].bValid = 1;
            project.stWnd[w].lDeviceID = lRecorder;
            project.stWnd[w].nChannel = w;
        }
        if (bridge->appendTourProject(&project) <= 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, true);
    QApplication app(argc, argv);
    benchQuietDebug();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const long dvr = benchStartWithRecorder(dir.path());
    if (dvr <= 0 || !addTourGroup(dvr))
        return 1;

    auto window = std::make_unique<CKestoMainWidget>(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
    window->resize(1600, 900);
    window->show();
    settleTourPage();

    QAbstractButton* tile = nullptr;
    for (CButtonPanel* panel : window->homeWidget()->findChildren<CButtonPanel*>())
        if (QAbstractButton* b = panel->buttonGroup()->button(FunctionWidget_TourConfig))
            tile = b;
    if (!tile)
        return 1;

    QElapsedTimer timer;
    timer.start();
    tile->click();
    settleTourPage();
    auto* page = qobject_cast<CTourInfoList*>(CFuncWidgetManager::Instance()->existingFuncWidget(FunctionWidget_TourConfig));
    if (!page || !page->isVisible() || page->rootItem()->rowCount() == 0)
        return 1;
    const QModelIndex group = page->rootItem()->child(page->rootItem()->rowCount() - 1)->index();
    page->treeView()->setCurrentIndex(group);
    page->onCurrentChanged(group);
    settleTourPage();
    const double pageMs = timer.nsecsElapsed() / 1e6;
    if (page->projectGrid()->tiles().size() != 6)
        return 1;

    timer.restart();
    page->projectGrid()->addButton()->click();
    CTourProjectConfig* editor = page->projectGrid()->editor();
    settleTourPage();
    const double editorMs = timer.nsecsElapsed() / 1e6;
    if (!editor || !editor->isVisible())
        return 1;

    std::printf("Tour Config page, first open with a group of 6 projects: %.0f ms; goal under 500 ms\n", pageMs);
    std::printf("tour project editor, first open from the add tile: %.0f ms; goal under 500 ms\n", editorMs);
    std::fflush(stdout);

    editor->close();
    window.reset();
    CFuncWidgetManager::Uninstance();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return pageMs < 500 && editorMs < 500 ? 0 : 1;
}
