// Tours: groups of window layouts (tour projects) kept in the state database, and the running tour,
// which shows one project after the other in a live-view page, each for its stay time.
#include "configdefaults.h"
#include "simcore.h"

#include <cstring>
#include <mutex>

// Opening and closing video belongs to the video calls; until they are linked in, a tour only
// announces its layouts.

namespace tavusim {
namespace {

// A tour uses 64 consecutive windows counted from its base window, and the flag arrays below have
// one entry for each of them.
const int kTourWindowsPerPage = 64;
// The highest window number plus one, so a base window may be at most 448 - 64 = 384.
const int kTourWindowCount = 448;

// State of the one tour that can run at a time, guarded by g_tourMutex. StartTour and StopTour
// change it at once and leave the window work to posted tasks. Each queued tourStep carries the
// generation it belongs to and compares it with the one here.
struct TourState {
    bool running = false;
    quint64 generation = 0; // a step of an older tour finds a newer generation and stops
    int nBaseWnd = 0;
    // -1 stands for the projects of all groups.
    int nGroupID = -1;
    // 0 until the first step has finished. Stored ids start at 1, so a search after 0 begins with
    // the lowest project.
    int nProjectID = 0;     // the project shown now
    // Entry i belongs to window nBaseWnd + i and is set only when the preview there was started,
    // so closing leaves other windows alone.
    bool opened[kTourWindowsPerPage] = {};
};
// tourStep copies what it needs under this mutex and then searches the store and opens previews
// without it, which is why it has to check the generation a second time before it writes back.
std::mutex g_tourMutex;
TourState g_tour;

// Creates the tables only when they are missing, so stored groups and projects survive a restart,
// while a running tour does not.
void toursStart()
{
    Core& core = Core::instance();
    {
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        Statement(core.db(), "CREATE TABLE IF NOT EXISTS tour_groups(id INTEGER PRIMARY KEY, record BLOB)").exec();
        Statement(core.db(),
                  "CREATE TABLE IF NOT EXISTS tour_projects(id INTEGER PRIMARY KEY, group_id INTEGER, record BLOB)")
            .exec();
    }
    // The store lock ended with the block above, so the two mutexes are not held together here.
    std::lock_guard<std::mutex> lock(g_tourMutex);
    g_tour = TourState();
}

void toursStop()
{
    std::lock_guard<std::mutex> lock(g_tourMutex);
    g_tour.running = false;
    // A step still waiting in the queue no longer matches and returns without doing anything.
    ++g_tour.generation;
}

TAVU_FAMILY("tours", toursStart, toursStop)

template <typename Record> bool readRecord(const Statement& q, int column, Record* out)
{
    QByteArray data = q.blob(column);
    // Records are stored as the raw bytes of their struct. A blob of another size comes from a
    // different layout and is refused before the copy, which leaves *out untouched.
    if (data.size() != static_cast<int>(sizeof(Record)))
        return false;
    std::memcpy(out, data.constData(), sizeof(Record));
    return true;
}

// The length is bounded by the field, so a name that fills it without a terminator is not read
// past its end.
QByteArray groupName(const Tavu_TourGroupInfo* pInfo)
{
    return QByteArray(pInfo->szGroupName, static_cast<int>(qstrnlen(pInfo->szGroupName, sizeof pInfo->szGroupName)));
}

bool groupExists(int nGroupID)
{
    Core& core = Core::instance();
    // The store mutex is recursive: callers such as AppendTourProject already hold it when they
    // come here.
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT COUNT(*) FROM tour_groups WHERE id = ?");
    q.bind(1, nGroupID);
    return q.step() && q.integer(0) > 0;
}

// The statement must yield the highest id in use, or 0 for an empty table: 7 gives 8, and 0 gives
// 1. Callers hold the store mutex until their insert is done, otherwise two of them could get the
// same id. Removing the highest entry makes its id available again.
int nextId(const char* sql)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), sql);
    return q.step() ? static_cast<int>(q.integer(0)) + 1 : 1;
}

// The project of the group (-1: any group) that follows nAfterID, wrapping round; false when the
// group has none.
bool tourProjectAfter(int nGroupID, int nAfterID, tagTavu_ProjectInfo* out)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // The first pass looks above nAfterID, the second starts again from the lowest id. With
    // projects 2, 5 and 9, the one after 5 is 9, and after 9 the first pass finds nothing and the
    // second returns 2. A single project follows itself.
    for (int pass = 0; pass < 2; ++pass) {
        // A negative group makes the middle condition true for every row and so switches the group
        // filter off; that is why nGroupID is bound twice.
        Statement q(core.db(), "SELECT record FROM tour_projects WHERE id > ? AND (? < 0 OR group_id = ?) "
                               "ORDER BY id LIMIT 1");
        q.bind(1, pass == 0 ? nAfterID : 0).bind(2, nGroupID).bind(3, nGroupID);
        if (q.step() && readRecord(q, 0, out))
            return true;
    }
    return false;
}

// The array must have kTourWindowsPerPage entries, with entry i standing for window nBaseWnd + i.
void closeTourWindows(int nBaseWnd, const bool* opened)
{
    for (int i = 0; i < kTourWindowsPerPage; ++i)
        if (opened[i])
            Tavu_Client_StopPreviewByWnd(nBaseWnd + i, 0);
}

// Shows the next project of the running tour and schedules the one after it.
void tourStep(quint64 generation)
{
    int baseWnd = 0;
    int groupID = -1;
    int afterID = 0;
    bool opened[kTourWindowsPerPage];
    {
        std::lock_guard<std::mutex> lock(g_tourMutex);
        // Both tests are needed: after a restart the tour is running again, but a step queued by
        // generation 4 must not go on once StartTour has made it 5. Otherwise two chains of steps
        // would switch the same tour.
        if (!g_tour.running || g_tour.generation != generation)
            return;
        baseWnd = g_tour.nBaseWnd;
        groupID = g_tour.nGroupID;
        afterID = g_tour.nProjectID;
        std::memcpy(opened, g_tour.opened, sizeof opened);
    }
    tagTavu_ProjectInfo project;
    if (!tourProjectAfter(groupID, afterID, &project)) {
        // Every project of the tour was removed: the tour ends.
        closeTourWindows(baseWnd, opened);
        std::lock_guard<std::mutex> lock(g_tourMutex);
        // A newer tour may have started while the windows were being closed, and it must not be
        // marked as ended by this step.
        if (g_tour.generation == generation)
            g_tour.running = false;
        return;
    }
    Core& core = Core::instance();
    core.deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_TourMode, project.nProjectID, 0, project.nWndNum, nullptr, nullptr, 0);
    // The old windows are closed before the new ones open, because both projects use the same
    // window numbers. The other order would stop the previews just started.
    closeTourWindows(baseWnd, opened);
    bool nowOpened[kTourWindowsPerPage] = {};
    // Counts from 1 to 63 are used as they are; 0 and anything from 64 up mean the full page of
    // 64. This also keeps i inside nowOpened.
    const int windows = project.nWndNum > 0 && project.nWndNum < kTourWindowsPerPage ? project.nWndNum : kTourWindowsPerPage;
    for (int i = 0; i < windows; ++i) {
        const tagTavu_WndChannel& w = project.stWnd[i];
        // Only the lowest bit decides: a value of 3 counts as used, a value of 2 does not.
        if (!(w.bValid & 1))
            continue;
        if (Tavu_Client_StartPreview(w.lDeviceID, baseWnd + i, w.nChannel, w.nStream, 0) > 0)
            nowOpened[i] = true;
    }
    {
        std::lock_guard<std::mutex> lock(g_tourMutex);
        // StopTour or StartTour may have run while the previews were opening. They knew only the
        // flags of the previous project, so the windows opened here have to be closed here.
        if (!g_tour.running || g_tour.generation != generation) {
            // Stopped while this step opened its windows.
            closeTourWindows(baseWnd, nowOpened);
            return;
        }
        // The next step searches after this id, and the flags tell it which windows to close.
        g_tour.nProjectID = project.nProjectID;
        std::memcpy(g_tour.opened, nowOpened, sizeof nowOpened);
    }
    // A stay time of zero or less becomes one second, so that steps do not follow each other
    // without a pause. A stay of 10 schedules the next step after 10000 ms.
    const int stay = project.nStayTime > 0 ? project.nStayTime : 1;
    core.post([generation] { tourStep(generation); }, stay * 1000);
}

} // namespace
} // namespace tavusim

using namespace tavusim;

extern "C" {

int Tavu_Client_GetTourGroupCount()
{
    TAVU_BEGIN();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT COUNT(*) FROM tour_groups");
    return q.step() ? static_cast<int>(q.integer(0)) : 0;
}

// Returns 0 when no further group can be read. The position is nothing but an id, so removing
// group 3 during a walk does no harm: the search goes on with the first id above 3.
static int tourGroupAfter(int nAfter, Tavu_TourGroupInfo* pInfo)
{
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM tour_groups WHERE id > ? ORDER BY id LIMIT 1");
    q.bind(1, nAfter);
    return q.step() && readRecord(q, 0, pInfo) ? Tavu_Result_Success : 0;
}

int Tavu_Client_GetFirstTourGroup(Tavu_TourGroupInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    return tourGroupAfter(0, pInfo);
}

// The record is input and output: its nGroupID says where to continue, and the group found then
// overwrites it. At the end of the list it stays as it was.
int Tavu_Client_GetNextTourGroup(Tavu_TourGroupInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    return pInfo ? tourGroupAfter(pInfo->nGroupID, pInfo) : Tavu_Result_InvalidParam;
}

int Tavu_Client_AppendTourGroup(Tavu_TourGroupInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    if (!pInfo || qstrnlen(pInfo->szGroupName, sizeof pInfo->szGroupName) == 0)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // Work is done on a copy, so the caller's record changes only after the insert has succeeded.
    Tavu_TourGroupInfo record = *pInfo;
    configCopyText(record.szGroupName, sizeof record.szGroupName, groupName(pInfo));
    // The id is stored in the column and inside the record. Both must agree, because
    // GetNextTourGroup takes the id from the record and compares it with the column.
    record.nGroupID = nextId("SELECT COALESCE(MAX(id), 0) FROM tour_groups");
    Statement ins(core.db(), "INSERT INTO tour_groups(id, record) VALUES(?, ?)");
    ins.bind(1, record.nGroupID).bindBlob(2, &record, sizeof record);
    if (!ins.exec())
        return Tavu_Result_Unknown;
    *pInfo = record;
    return record.nGroupID;
}

// A running tour is not stopped here. If it was showing this group, its next step finds no
// project, closes the windows and ends the tour.
int Tavu_Client_RemoveTourGroup(int nGroupID)
{
    TAVU_BEGIN(nGroupID);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!groupExists(nGroupID))
        return Tavu_Result_GroupNotExist;
    // Projects go first, so an interruption between the two statements leaves an empty group that
    // can still be removed, not projects without a group.
    Statement(core.db(), "DELETE FROM tour_projects WHERE group_id = ?").bind(1, nGroupID).exec();
    Statement(core.db(), "DELETE FROM tour_groups WHERE id = ?").bind(1, nGroupID).exec();
    return Tavu_Result_Success;
}

int Tavu_Client_GetTourGroup(int nGroupID, Tavu_TourGroupInfo* pInfo)
{
    TAVU_BEGIN(nGroupID, pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM tour_groups WHERE id = ?");
    q.bind(1, nGroupID);
    return q.step() && readRecord(q, 0, pInfo) ? Tavu_Result_Success : Tavu_Result_GroupNotExist;
}

int Tavu_Client_EditTourGroup(int nGroupID, Tavu_TourGroupInfo* pInfo)
{
    TAVU_BEGIN(nGroupID, pInfo);
    if (!pInfo || qstrnlen(pInfo->szGroupName, sizeof pInfo->szGroupName) == 0)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!groupExists(nGroupID))
        return Tavu_Result_GroupNotExist;
    Tavu_TourGroupInfo record = *pInfo;
    configCopyText(record.szGroupName, sizeof record.szGroupName, groupName(pInfo));
    // The id argument wins over whatever the caller left in the record, which keeps record and
    // column equal.
    record.nGroupID = nGroupID;
    Statement q(core.db(), "UPDATE tour_groups SET record = ? WHERE id = ?");
    q.bindBlob(1, &record, sizeof record).bind(2, nGroupID);
    return q.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

int Tavu_Client_GetTourProjectsCount()
{
    TAVU_BEGIN();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT COUNT(*) FROM tour_projects");
    return q.step() ? static_cast<int>(q.integer(0)) : 0;
}

// An unknown group and an empty one both give 0.
int Tavu_Client_GetTourProjectsCountByGroupID(int nGroupID)
{
    TAVU_BEGIN(nGroupID);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT COUNT(*) FROM tour_projects WHERE group_id = ?");
    q.bind(1, nGroupID);
    return q.step() ? static_cast<int>(q.integer(0)) : 0;
}

// Walks the projects of all groups. Unlike tourProjectAfter it does not wrap round, so a caller's
// First/Next loop comes to an end.
static int tourProjectAfterId(int nAfter, tagTavu_ProjectInfo* pInfo)
{
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM tour_projects WHERE id > ? ORDER BY id LIMIT 1");
    q.bind(1, nAfter);
    return q.step() && readRecord(q, 0, pInfo) ? Tavu_Result_Success : 0;
}

int Tavu_Client_GetFirstTourProject(tagTavu_ProjectInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    return tourProjectAfterId(0, pInfo);
}

int Tavu_Client_GetNextTourProject(tagTavu_ProjectInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    return pInfo ? tourProjectAfterId(pInfo->nProjectID, pInfo) : Tavu_Result_InvalidParam;
}

// Zero windows are allowed, and tourStep then goes through the whole page. The upper limit of 64
// is one full page.
static bool projectValid(const tagTavu_ProjectInfo* pInfo)
{
    return pInfo && qstrnlen(pInfo->szProjectName, sizeof pInfo->szProjectName) > 0 && pInfo->nWndNum >= 0
           && pInfo->nWndNum <= 64;
}

static void normaliseProject(tagTavu_ProjectInfo* record, const tagTavu_ProjectInfo* pInfo)
{
    *record = *pInfo;
    configCopyText(record->szProjectName, sizeof record->szProjectName,
                   QByteArray(pInfo->szProjectName,
                              static_cast<int>(qstrnlen(pInfo->szProjectName, sizeof pInfo->szProjectName))));
}

int Tavu_Client_AppendTourProject(tagTavu_ProjectInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    if (!projectValid(pInfo))
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (!groupExists(pInfo->nGroupID))
        return Tavu_Result_GroupNotExist;
    tagTavu_ProjectInfo record;
    normaliseProject(&record, pInfo);
    record.nProjectID = nextId("SELECT COALESCE(MAX(id), 0) FROM tour_projects");
    Statement ins(core.db(), "INSERT INTO tour_projects(id, group_id, record) VALUES(?, ?, ?)");
    // The group is written twice: queries filter on the column, while callers read it from the
    // record.
    ins.bind(1, record.nProjectID).bind(2, record.nGroupID).bindBlob(3, &record, sizeof record);
    if (!ins.exec())
        return Tavu_Result_Unknown;
    *pInfo = record;
    return record.nProjectID;
}

// If the project is being shown, it stays until its time is over. The next step searches for ids
// above the removed one, so the tour carries on in order.
int Tavu_Client_RemoveTourProject(int nProjectID)
{
    TAVU_BEGIN(nProjectID);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT COUNT(*) FROM tour_projects WHERE id = ?");
    q.bind(1, nProjectID);
    // A DELETE that matches no row also succeeds, so a missing project has to be detected
    // beforehand.
    if (!q.step() || q.integer(0) == 0)
        return Tavu_Result_InvalidParam;
    Statement(core.db(), "DELETE FROM tour_projects WHERE id = ?").bind(1, nProjectID).exec();
    return Tavu_Result_Success;
}

int Tavu_Client_GetTourProject(int nProjectID, tagTavu_ProjectInfo* pInfo)
{
    TAVU_BEGIN(nProjectID, pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM tour_projects WHERE id = ?");
    q.bind(1, nProjectID);
    return q.step() && readRecord(q, 0, pInfo) ? Tavu_Result_Success : Tavu_Result_InvalidParam;
}

int Tavu_Client_EditTourProject(int nProjectID, tagTavu_ProjectInfo* pInfo)
{
    TAVU_BEGIN(nProjectID, pInfo);
    if (!projectValid(pInfo))
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    {
        Statement q(core.db(), "SELECT COUNT(*) FROM tour_projects WHERE id = ?");
        q.bind(1, nProjectID);
        if (!q.step() || q.integer(0) == 0)
            return Tavu_Result_InvalidParam;
    }
    // An edit may move the project to another group, and that group must exist.
    if (!groupExists(pInfo->nGroupID))
        return Tavu_Result_GroupNotExist;
    tagTavu_ProjectInfo record;
    normaliseProject(&record, pInfo);
    record.nProjectID = nProjectID;
    Statement q(core.db(), "UPDATE tour_projects SET group_id = ?, record = ? WHERE id = ?");
    q.bind(1, record.nGroupID).bindBlob(2, &record, sizeof record).bind(3, nProjectID);
    return q.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

int Tavu_Client_StartTour(int nBaseWnd, int nGroupID)
{
    TAVU_BEGIN(nBaseWnd, nGroupID);
    // Of the negative groups only -1 is accepted, since tourProjectAfter would take any of them as
    // all groups.
    if (nBaseWnd < 0 || nBaseWnd + kTourWindowsPerPage > kTourWindowCount || (nGroupID < 0 && nGroupID != -1))
        return Tavu_Result_InvalidParam;
    tagTavu_ProjectInfo first;
    // This only proves that there is something to show; the first step looks the project up again.
    // An existing group without projects gives InvalidParam, a missing one GroupNotExist.
    if (!tourProjectAfter(nGroupID, 0, &first))
        return nGroupID >= 0 && !groupExists(nGroupID) ? Tavu_Result_GroupNotExist : Tavu_Result_InvalidParam;
    quint64 generation = 0;
    int oldBase = 0;
    bool oldOpened[kTourWindowsPerPage];
    bool wasRunning = false;
    {
        // The old tour's windows are taken out and the new state is put in under one lock, so no
        // step can see a mixture of both.
        std::lock_guard<std::mutex> lock(g_tourMutex);
        wasRunning = g_tour.running;
        oldBase = g_tour.nBaseWnd;
        std::memcpy(oldOpened, g_tour.opened, sizeof oldOpened);
        generation = ++g_tour.generation;
        g_tour.running = true;
        g_tour.nBaseWnd = nBaseWnd;
        g_tour.nGroupID = nGroupID;
        g_tour.nProjectID = 0;
        std::memset(g_tour.opened, 0, sizeof g_tour.opened);
    }
    // Queued ahead of the first step, since both tours may use the same windows. The lambda holds
    // its own copy of the flags, because the local array is gone when this function returns.
    if (wasRunning)
        core.post([oldBase, oldOpened] { closeTourWindows(oldBase, oldOpened); });
    core.post([generation] { tourStep(generation); });
    return Tavu_Result_Success;
}

int Tavu_Client_StopTour()
{
    TAVU_BEGIN();
    int base = 0;
    bool opened[kTourWindowsPerPage];
    {
        std::lock_guard<std::mutex> lock(g_tourMutex);
        // Stopping when no tour runs counts as success.
        if (!g_tour.running)
            return Tavu_Result_Success;
        g_tour.running = false;
        ++g_tour.generation;
        base = g_tour.nBaseWnd;
        std::memcpy(opened, g_tour.opened, sizeof opened);
        std::memset(g_tour.opened, 0, sizeof g_tour.opened);
    }
    // The windows are closed by a posted task working on copied flags, after the state already
    // says that the tour has stopped.
    core.post([base, opened] { closeTourWindows(base, opened); });
    return Tavu_Result_Success;
}

int Tavu_Client_IsTouring()
{
    TAVU_BEGIN();
    std::lock_guard<std::mutex> lock(g_tourMutex);
    // This is 1 as soon as StartTour has returned successfully, even if the first project is not
    // on screen yet.
    return g_tour.running ? 1 : 0;
}

} // extern "C"
