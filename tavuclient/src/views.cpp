// View projects: named snapshots of which channel plays in which window of a live-view page, kept in
// the state database.
#include "configdefaults.h"
#include "simcore.h"

#include <cstring>

// The play windows belong to the video calls; until they are linked in, no window plays.

namespace tavusim {
namespace {

// Keeps named snapshots of a 64-window page as raw struct images in the view_projects table.
// Creating one asks Tavu_Client_GetWndChannelInfo about each window of the page, then checks name
// and count and inserts the row under the store mutex. Reads by id and the first/next walk both
// unpack the record through readProject. No walk position is held here: it travels in the caller's
// own struct, and removal passes the deleted record to the client in a message.
const int kMaxViewProjects = 64;
const int kViewWindowsPerPage = 64;
const int kViewWindowCount = 448;

void viewsStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS view_projects(id INTEGER PRIMARY KEY, name BLOB UNIQUE, record BLOB)")
        .exec();
}

// No stop function is needed because the projects live in the database and nothing stays in
// memory.
TAVU_FAMILY("views", viewsStart, nullptr)

bool readProject(Statement& q, tagTavu_ViewProjectInfo* pInfo)
{
    // The blob is copied straight over the struct, so a record of any other length, such as one
    // stored under another struct layout, is refused before the copy.
    QByteArray record = q.blob(0);
    if (record.size() != static_cast<int>(sizeof *pInfo))
        return false;
    std::memcpy(pInfo, record.constData(), sizeof *pInfo);
    return true;
}

// The project with the smallest id above nAfter.
int projectAfter(int nAfter, tagTavu_ViewProjectInfo* pInfo)
{
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM view_projects WHERE id > ? ORDER BY id LIMIT 1");
    q.bind(1, nAfter);
    return q.step() && readProject(q, pInfo) ? Tavu_Result_Success : 0;
}

} // namespace
} // namespace tavusim

using namespace tavusim;

extern "C" {

int Tavu_Client_CreateViewProject(const char* szName, int nBaseWnd, int nWndMode)
{
    TAVU_BEGIN(szName, nBaseWnd, nWndMode);
    // The whole page must fit below 448 windows: base 384 passes because 384 + 64 = 448, base 385
    // does not.
    if (!szName || !*szName || nBaseWnd < 0 || nBaseWnd + kViewWindowsPerPage > kViewWindowCount || nWndMode < 0
        || nWndMode > kViewWindowsPerPage)
        return Tavu_Result_InvalidParam;

    tagTavu_ViewProjectInfo info;
    // The struct is stored byte for byte, so clearing it first gives windows without video a
    // defined bValid of 0.
    std::memset(&info, 0, sizeof info);
    configCopyText(info.szName, sizeof info.szName, QByteArray(szName));
    info.nWndMode = nWndMode;
    bool anyVideo = false;
    for (int i = 0; i < kViewWindowsPerPage; ++i) {
        long device = 0;
        int channel = 0;
        // Slots count from the base window: with base 64, window 70 fills slot 6.
        if (Tavu_Client_GetWndChannelInfo(nBaseWnd + i, &device, &channel) > 0) {
            info.stWnd[i].bValid = 1;
            info.stWnd[i].lDeviceID = device;
            info.stWnd[i].nChannel = channel;
            info.stWnd[i].nStream = 0;
            anyVideo = true;
        }
    }
    if (!anyVideo)
        return Tavu_Result_ViewNoVideo;

    // Held from here to the insert, so that the name check, the count and the new id still hold
    // when the row is written.
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // Taken from the struct's field, so the duplicate check and the name column use the text as
    // the record holds it.
    const QByteArray name(info.szName);
    {
        Statement q(core.db(), "SELECT COUNT(*) FROM view_projects WHERE name = ?");
        q.bind(1, name);
        if (q.step() && q.integer(0) > 0)
            return Tavu_Result_ViewNameExist;
    }
    int nextId = 1;
    {
        Statement q(core.db(), "SELECT COUNT(*), COALESCE(MAX(id), 0) FROM view_projects");
        if (q.step()) {
            if (q.integer(0) >= kMaxViewProjects)
                return Tavu_Result_ViewCountLimit;
            // One above the highest id: ids 1, 2 and 5 give 6, and an empty table gives 1. Gaps
            // are not filled, but removing the highest project frees its number.
            nextId = static_cast<int>(q.integer(1)) + 1;
        }
    }
    // Must be set before the record is bound, since Tavu_Client_GetNextViewProject continues from
    // the nID inside it.
    info.nID = nextId;
    Statement ins(core.db(), "INSERT INTO view_projects(id, name, record) VALUES(?, ?, ?)");
    ins.bind(1, nextId).bind(2, name).bindBlob(3, &info, sizeof info);
    return ins.exec() ? nextId : Tavu_Result_Unknown;
}

int Tavu_Client_GetViewProject(int nID, tagTavu_ViewProjectInfo* pInfo)
{
    TAVU_BEGIN(nID, pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM view_projects WHERE id = ?");
    q.bind(1, nID);
    return q.step() && readProject(q, pInfo) ? Tavu_Result_Success : Tavu_Result_InvalidParam;
}

int Tavu_Client_RemoveViewProject(int nID)
{
    TAVU_BEGIN(nID);
    // Read before the row is deleted and kept outside the block, so the message can carry it after
    // the store mutex is released.
    QByteArray record;
    {
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        Statement q(core.db(), "SELECT record FROM view_projects WHERE id = ?");
        q.bind(1, nID);
        if (!q.step())
            return Tavu_Result_InvalidParam;
        record = q.blob(0);
        Statement del(core.db(), "DELETE FROM view_projects WHERE id = ?");
        del.bind(1, nID).exec();
    }
    core.message(Tavu_Msg_PlayWnd, Tavu_WndMsg_ViewRemoved, nID, 0, 0, record);
    return Tavu_Result_Success;
}

int Tavu_Client_GetFirstViewProject(tagTavu_ViewProjectInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    // Ids start at 1, so searching above 0 finds the first project.
    return projectAfter(0, pInfo);
}

int Tavu_Client_GetNextViewProject(tagTavu_ViewProjectInfo* pInfo)
{
    TAVU_BEGIN(pInfo);
    // The record of the previous call tells where the walk stands.
    return pInfo ? projectAfter(pInfo->nID, pInfo) : Tavu_Result_InvalidParam;
}

} // extern "C"
