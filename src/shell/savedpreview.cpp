/*
 * Saves which live-view pages and windows are playing and starts them again in a later run. Saving
 * groups the playing windows by page and writes the shown pages through CPreviewFile. Resuming
 * opens each page, queues its windows in CGlobalData and then starts those whose device is already
 * connected; the queue is shared with the handling of later connections. The other two functions
 * open pages through the main window, one of them also starting the tour.
 */
#include "shell/savedpreview.h"
#include "core/kestologging.h"

#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "shell/ckestomainwidget.h"
#include "shell/cpreviewfile.h"
#include "VideoWnd/crealplaywidget.h"

#include <QDebug>
#include <QSet>
#include <QWidget>

namespace {
constexpr int kFirstLiveView = 2; // function id of live-view page 0
constexpr int kTourButton = 2;    // the live-view page's tour action

// Only a live-view page has a window count; a page of another kind is left alone.
bool setWindowCount(QWidget* page, int nCount)
{
    auto* live = qobject_cast<CRealPlayWidget*>(page);
    if (!live)
        return false;
    live->SetRealPreviewWndCount(nCount);
    return true;
}

bool mayWatchLiveVideo()
{
    return CGlobalLogic::Instance()->getUserPower(Tavu_Right_Monitor);
}
} // namespace

void splitRealPlayInfoByPage(QList<REAL_PLAY_INFO*> list, QMap<int, QList<REAL_PLAY_INFO*>*>& pages)
{
    for (REAL_PLAY_INFO* info : list) {
        if (!info)
            continue;
        // Integer division gives the page: with 64 windows per page, window 130 is on page 2.
        const int page = info->WndNo / CPreviewFile::kWindowsPerPage;
        // A reference into the map: a page seen for the first time gets a null entry, and the new
        // list assigned below is stored in the map itself.
        QList<REAL_PLAY_INFO*>*& entries = pages[page];
        if (!entries)
            entries = new QList<REAL_PLAY_INFO*>;
        entries->append(info);
    }
}

bool save_resume_preview(QString strUserFolder)
{
    CGlobalData* data = CGlobalData::Instance();
    QMap<int, QList<REAL_PLAY_INFO*>*> byPage;
    splitRealPlayInfoByPage(data->GetRealPlayingList(), byPage);

    qCDebug(lcApp) << "----->>>>>  Real_Play_Info save before";
    QList<CPreviewFile::Page> pages;
    // Only shown pages are saved, so playing windows grouped under another page are left out. A
    // shown page with nothing playing is still saved with its window count.
    for (int page = 0; page < CPreviewFile::kPageCount; ++page) {
        if (!data->IsRealWingetShowed(page))
            continue;
        qCDebug(lcApp) << "----->>>>>  Real_Play_Info" << page;
        CPreviewFile::Page saved;
        saved.nPageNo = page;
        saved.nWndCount = data->GetRealWidgetPlayWndCount(page);
        if (const QList<REAL_PLAY_INFO*>* entries = byPage.value(page, nullptr)) {
            for (const REAL_PLAY_INFO* info : *entries) {
                qCDebug(lcApp) << "----->>>>>  Real_Play_Info" << page << info->WndNo << info->DeviceID;
                CPreviewFile::Window window;
                window.nWndNo = info->WndNo;
                window.lDeviceID = info->DeviceID;
                window.nChannel = info->Channel;
                window.nStream = info->Stream;
                saved.windows << window;
            }
        }
        pages << saved;
    }
    // Frees the lists made by the split; the REAL_PLAY_INFO entries are not deleted.
    qDeleteAll(byPage);

    const bool written = CPreviewFile::write(CPreviewFile::filePath(strUserFolder), pages);
    if (!written)
        qWarning() << "The saved preview could not be written";
    return written;
}

void parse_resume_preview(QString strUserFolder, CKestoMainWidget* pMainWidget)
{
    if (!mayWatchLiveVideo())
        return;
    QList<CPreviewFile::Page> pages;
    if (!CPreviewFile::read(CPreviewFile::filePath(strUserFolder), &pages))
        return;

    CGlobalData* data = CGlobalData::Instance();
    for (const CPreviewFile::Page& page : pages) {
        // Page 1 has function id 3. The page is selected before it is looked up, because its
        // widget may not exist until the function is first opened. A missing widget only skips the
        // window count.
        const int functionId = page.nPageNo + kFirstLiveView;
        if (pMainWidget)
            pMainWidget->onSelectedFuction(functionId);
        if (QWidget* widget = CFuncWidgetManager::Instance()->getFuncWidget(functionId)) {
            if (page.nWndCount > 0)
                setWindowCount(widget, page.nWndCount);
        }
        for (const CPreviewFile::Window& window : page.windows)
            data->InsertNeedResumePreviewInfo(window.lDeviceID, window.nChannel, window.nWndNo, window.nStream,
                                              window.bRecord, window.bAudio);
    }

    // A device whose connection was handled before the file was read will not ask for its windows
    // again: they start now. The others start when their connection arrives, which takes them from
    // the same queue, so each window starts once whichever comes first.
    CGlobalLogic* logic = CGlobalLogic::Instance();
    CModelManager* models = CModelManager::Instance();
    // A second pass, so that every window of every page is queued before the first one starts.
    for (const CPreviewFile::Page& page : pages) {
        for (const CPreviewFile::Window& window : page.windows) {
            if (!models->isDeviceConnected(window.lDeviceID))
                continue;
            int wnd = -1;
            int stream = 0;
            bool record = false;
            bool audio = false;
            // Window and stream come from the queue entry and not from the file entry. When the
            // queue has nothing for this device and channel, or the window already plays, nothing
            // is started.
            if (data->NeedResumePreview(window.lDeviceID, window.nChannel, wnd, stream, record, audio)
                && !logic->IsWindowPlaying(wnd))
                logic->startRealPlay(window.lDeviceID, window.nChannel, wnd, stream);
        }
    }
}

void parse_preview_start_tour(CKestoMainWidget* pMainWidget)
{
    if (!mayWatchLiveVideo())
        return;
    if (pMainWidget)
        pMainWidget->onSelectedFuction(kFirstLiveView);
    // The cast of a missing page gives null, and the tour is then not started.
    if (auto* live = qobject_cast<CRealPlayWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(kFirstLiveView)))
        live->onTriggerFunction(kTourButton);
}

void parse_show_functon_widget(CKestoMainWidget* pMainWidget)
{
    if (!pMainWidget)
        return;
    // Live view comes last, so it is the final page selected.
    for (int functionId : {11, 13, 6, kFirstLiveView})
        pMainWidget->onSelectedFuction(functionId);
}
