// The tour page with a group of two projects, and the project editor as its add tile opens it
// (shottour.cpp).
#include "shotrun.h"

#include "VideoWnd/ctourconfigwidget.h"
#include "VideoWnd/ctourinfolist.h"
#include "VideoWnd/ctourprojectconfig.h"
#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "shell/ckestomainwidget.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardItem>
#include <QToolButton>
#include <QTreeView>

#include <cstdio>
#include <cstring>

namespace {

// A group "Lobby" with two projects of the recorder's channels, once per run.
bool shotTourEnsureGroup(ShotRun& run)
{
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    // Shared by both tour pictures, so the second one reuses the group. It is set only after the
    // group was accepted; a refused group is tried again on the next call.
    static int s_nGroupID = -1;
    if (s_nGroupID > 0)
        return true;
    Tavu_TourGroupInfo group;
    std::memset(&group, 0, sizeof group);
    CRecordText::write(group.szGroupName, QStringLiteral("Lobby"));
    if (bridge->appendTourGroup(&group) <= 0)
        return false;
    // The structure was zeroed before the call, so this id is the one appendTourGroup() filled in;
    // the projects need it to refer to their group.
    s_nGroupID = group.nGroupID;
    for (int n = 0; n < 2; ++n) {
        tagTavu_ProjectInfo project;
        std::memset(&project, 0, sizeof project);
        project.nGroupID = s_nGroupID;
        CRecordText::write(project.szProjectName, QStringLiteral("Project %1").arg(n + 1));
        project.nStayTime = 20;
        // The first project has 4 windows, the second 9. Only the first two windows of each are
        // filled; the others keep bValid at 0 from the memset.
        project.nWndNum = n == 0 ? 4 : 9;
        for (int w = 0; w < 2; ++w) {
            project.stWnd[w].bValid = 1;
            project.stWnd[w].lDeviceID = run.recorder();
            // Project 1 gets channels 0 and 1, project 2 gets channels 2 and 3.
            project.stWnd[w].nChannel = w + 2 * n;
        }
        if (bridge->appendTourProject(&project) <= 0)
            return false;
    }
    return true;
}

// The tour page in the main window (screen-sized), the group chosen.
CTourInfoList* shotTourPage(ShotRun& run)
{
    if (!shotTourEnsureGroup(run))
        return nullptr;
    CKestoMainWidget* window = run.mainWindow();
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    auto* page = qobject_cast<CTourInfoList*>(run.openFunctionTile(FunctionWidget_TourConfig));
    if (!page)
        return nullptr;
    QStandardItem* root = page->rootItem();
    if (!root || root->rowCount() == 0)
        return nullptr;
    // The last row is taken as the group; the test above keeps the row from becoming -1.
    const QModelIndex group = root->child(root->rowCount() - 1)->index();
    page->treeView()->setCurrentIndex(group);
    // Called directly as well, because the view signals no change when this row is already
    // current, as it may be for the second tour picture.
    page->onCurrentChanged(group);
    ShotRun::pause(500);
    return page;
}

} // namespace

bool shootTour(ShotRun& run)
{
    CTourInfoList* page = shotTourPage(run);
    if (!page)
        return false;
    return run.saveScreen(run.mainWindow()->frameGeometry(), QStringLiteral("tour"));
}

bool shootTourEditor(ShotRun& run)
{
    CTourInfoList* page = shotTourPage(run);
    if (!page)
        return false;
    QElapsedTimer clock;
    // The clock starts before the click, so the printed time includes any work done inside
    // click().
    clock.start();
    page->projectGrid()->addButton()->click();
    // Asked for only after the click, and it may still be null.
    CTourProjectConfig* editor = page->projectGrid()->editor();
    if (!editor || !ShotRun::waitFor([editor] { return editor->isVisible(); }, 5000))
        return false;
    // One more round of events before the clock is read, so that painting already pending counts
    // in the time.
    QCoreApplication::processEvents();
    std::printf("tour editor shown %lld ms after the click\n", static_cast<long long>(clock.elapsed()));
    ShotRun::pause(500);
    // The result is kept so that the editor is closed after a failed save too.
    const bool saved = run.saveScreen(run.mainWindow()->frameGeometry(), QStringLiteral("tour-editor"));
    editor->close();
    return saved;
}
