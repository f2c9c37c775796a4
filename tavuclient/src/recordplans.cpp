// The local recording settings of the library and the record plan of the outside recorder: its
// channels in 36 numbered slots and the week of each channel. All kept in the state database.
#include "simcore.h"
#include "videosession.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace tavusim {
namespace {

// Slots are numbered from 1 to this value. It limits both the slot a device may be put in and how
// many entries a caller can get back.
const int kRecordPlanSlots = 36;

// The record folders of the settings, kept apart from the store so that the recording thread reads
// them without the store's lock.
std::mutex& recordFoldersMutex()
{
    // Built on the first call, so it is ready however early in the start of the program another
    // file asks for it.
    static std::mutex m;
    return m;
}
QStringList& recordFolders()
{
    // Touch this list only while holding recordFoldersMutex.
    static QStringList folders;
    return folders;
}

// Reads the record folders from the store (store lock held).
void loadRecordFolders()
{
    // The query fills a list of its own first, and the folder mutex is held just for the
    // assignment, so a reader never waits for the database. The store lock comes before the folder
    // mutex here; code that holds the folder mutex must not ask for the store lock, or the two
    // could deadlock.
    QStringList folders;
    Statement paths(Core::instance().db(), "SELECT path FROM record_paths ORDER BY position");
    while (paths.step())
        folders << QString::fromLocal8Bit(paths.blob(0));
    std::lock_guard<std::mutex> lock(recordFoldersMutex());
    recordFolders() = folders;
}

// Creates the tables where they don't exist yet, then fills the folder list, which needs
// record_paths to be there. Without that load the folders of an earlier run would go unused until
// the next save.
void recordPlansStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "CREATE TABLE IF NOT EXISTS record_plan_devices(slot INTEGER PRIMARY KEY, record BLOB)").exec();
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS record_plan_times(device INTEGER, channel INTEGER, record BLOB, "
              "PRIMARY KEY(device, channel))")
        .exec();
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS record_settings(id INTEGER PRIMARY KEY, reserve INTEGER, packet INTEGER, "
              "overwrite INTEGER)")
        .exec();
    Statement(core.db(), "CREATE TABLE IF NOT EXISTS record_paths(position INTEGER PRIMARY KEY, path BLOB)").exec();
    loadRecordFolders();
}

TAVU_FAMILY("record plans", recordPlansStart, nullptr)

} // namespace

// Picks the first folder, in the order of the settings, that is an absolute path to an existing
// writable directory, and falls back to the download folder. With "rec", "/mnt/a" (not mounted)
// and "/mnt/b" the result is "/mnt/b". The list is copied under the mutex and the disk is looked
// at after its release, so a slow drive holds up no one else.
QString paths::localRecordDir()
{
    QStringList folders;
    {
        std::lock_guard<std::mutex> lock(recordFoldersMutex());
        folders = recordFolders();
    }
    for (const QString& folder : folders)
        if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() && QFileInfo(folder).isWritable())
            return QDir::cleanPath(folder);
    return downloadDir();
}

} // namespace tavusim

using namespace tavusim;

extern "C" {

int Tavu_Client_GetRecordSettings(RecordSettings* pSettings)
{
    TAVU_BEGIN(pSettings);
    if (!pSettings)
        return Tavu_Result_InvalidParam;
    // Held over both queries, so the values and the folders come from the same save.
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT reserve, packet, overwrite FROM record_settings WHERE id = 1");
    if (q.step()) {
        pSettings->nReserveSpace = static_cast<int>(q.integer(0));
        pSettings->nPacketTime = static_cast<int>(q.integer(1));
        pSettings->bOverwrite = q.integer(2) != 0;
    } else {
        // Nothing saved yet: the library's own defaults.
        pSettings->nReserveSpace = 5000;
        pSettings->nPacketTime = 60;
        pSettings->bOverwrite = true;
    }
    // The caller's list may hold entries from before; the stored folders replace them.
    pSettings->lstRecordPath.clear();
    Statement paths(core.db(), "SELECT path FROM record_paths ORDER BY position");
    while (paths.step()) {
        QByteArray path = paths.blob(0);
        // The length is passed along, so the bytes come back exactly as stored, whatever they
        // contain.
        pSettings->lstRecordPath.emplace_back(path.constData(), static_cast<size_t>(path.size()));
    }
    return Tavu_Result_Success;
}

int Tavu_Client_SetRecordSettings(RecordSettings* pSettings)
{
    TAVU_BEGIN(pSettings);
    if (!pSettings || pSettings->nReserveSpace < 0 || pSettings->nPacketTime < 0)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // The values and the folder list change together or not at all: the old folders are deleted
    // before the new ones go in, and a failure in between must bring them back.
    sqlite3_exec(core.db(), "BEGIN", nullptr, nullptr, nullptr);
    Statement q(core.db(), "INSERT OR REPLACE INTO record_settings(id, reserve, packet, overwrite) VALUES(1, ?, ?, ?)");
    q.bind(1, pSettings->nReserveSpace).bind(2, pSettings->nPacketTime).bind(3, pSettings->bOverwrite ? 1 : 0);
    bool ok = q.exec();
    // The statement stands before "&& ok" so that it runs even after an earlier failure, while one
    // failure is enough to keep ok false.
    ok = Statement(core.db(), "DELETE FROM record_paths").exec() && ok;
    int position = 0;
    for (const std::string& path : pSettings->lstRecordPath) {
        Statement ins(core.db(), "INSERT INTO record_paths(position, path) VALUES(?, ?)");
        ins.bind(1, position++).bindBlob(2, path.data(), static_cast<int>(path.size()));
        ok = ins.exec() && ok;
    }
    sqlite3_exec(core.db(), ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    // Read back from the tables after the transaction ends, so after a rollback the recording
    // thread keeps the old folders.
    loadRecordFolders();
    return ok ? Tavu_Result_Success : Tavu_Result_Unknown;
}

int Tavu_Client_AddRecordPlanDevice(tagTavu_RecordPlanDevice device)
{
    TAVU_BEGIN(static_cast<long>(device.lIndex), static_cast<long>(device.lDeviceID), device.nChannel);
    if (device.lIndex < 1 || device.lIndex > kRecordPlanSlots)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    if (device.lDeviceID == -1) {
        // A cleared slot.
        Statement(core.db(), "DELETE FROM record_plan_devices WHERE slot = ?").bind(1, device.lIndex).exec();
        return Tavu_Result_Success;
    }
    // The parameter is a copy, so converting the type leaves the caller's structure alone.
    // Tavu_Client_GetAllRecordPlanDevices converts it back.
    device.nDevType = devTypeToStore(device.nDevType);
    Statement q(core.db(), "INSERT OR REPLACE INTO record_plan_devices(slot, record) VALUES(?, ?)");
    q.bind(1, device.lIndex).bindBlob(2, &device, sizeof device);
    return q.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

// Fills pArray from the front in slot order, without gaps for empty slots: with slots 2 and 5
// taken, entries 0 and 1 are written and 2 is returned. The lIndex of each entry tells its slot.
// With a capacity of 0 the array must have room for all 36.
int Tavu_Client_GetAllRecordPlanDevices(tagTavu_RecordPlanDevice* pArray, int nCapacity)
{
    TAVU_BEGIN(pArray, nCapacity);
    if (!pArray || nCapacity < 0)
        return Tavu_Result_InvalidParam;
    // The list never holds more than its 36 slots; a capacity of 0 stands for the whole list.
    const int capacity = nCapacity == 0 ? kRecordPlanSlots : std::min(nCapacity, kRecordPlanSlots);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM record_plan_devices ORDER BY slot");
    int count = 0;
    while (count < capacity && q.step()) {
        QByteArray record = q.blob(0);
        // A record of another size can't be copied into the structure. It is passed over without
        // using up capacity.
        if (record.size() != static_cast<int>(sizeof(tagTavu_RecordPlanDevice)))
            continue;
        std::memcpy(&pArray[count], record.constData(), sizeof(tagTavu_RecordPlanDevice));
        pArray[count].nDevType = devTypeFromStore(pArray[count].nDevType);
        ++count;
    }
    return count;
}

int Tavu_Client_AddRecordPlanTime(tagTavu_RecordPlanTime* pPlan)
{
    TAVU_BEGIN(pPlan);
    if (!pPlan || pPlan->nChannel < 0)
        return Tavu_Result_InvalidParam;
    // Works on a copy, so the limits below don't show in the caller's plan.
    tagTavu_RecordPlanTime record = *pPlan;
    // Holds the section count of each day to 0 to 6 before it is stored: 9 becomes 6, -2 becomes
    // 0.
    for (tagTavu_RecordPlanTimeInfo& day : record.stDayInfo)
        day.nCount = std::max(0, std::min(day.nCount, 6));
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // Device and channel form the key, so a new plan replaces the channel's previous one.
    Statement q(core.db(), "INSERT OR REPLACE INTO record_plan_times(device, channel, record) VALUES(?, ?, ?)");
    q.bind(1, record.lDeviceID).bind(2, record.nChannel).bindBlob(3, &record, sizeof record);
    return q.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

void Tavu_Client_RemoveRecordPlanTime(long lDeviceID, int nChannel)
{
    TAVU_BEGIN_VOID(lDeviceID, nChannel);
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "DELETE FROM record_plan_times WHERE device = ? AND channel = ?")
        .bind(1, lDeviceID)
        .bind(2, nChannel)
        .exec();
}

// Writes pPlan only when a record of the right size is found; otherwise it returns 0 and leaves
// the caller's structure as it was.
int Tavu_Client_GetRecordPlanTimeByIDandChannel(tagTavu_RecordPlanTime* pPlan, long lDeviceID, int nChannel)
{
    TAVU_BEGIN(pPlan, lDeviceID, nChannel);
    if (!pPlan)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM record_plan_times WHERE device = ? AND channel = ?");
    q.bind(1, lDeviceID).bind(2, nChannel);
    if (!q.step())
        return 0;
    QByteArray record = q.blob(0);
    if (record.size() != static_cast<int>(sizeof *pPlan))
        return 0;
    std::memcpy(pPlan, record.constData(), sizeof *pPlan);
    return Tavu_Result_Success;
}

} // extern "C"
