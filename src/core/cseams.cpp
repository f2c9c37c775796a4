/*
 * Keeps one process-wide set of replaceable functions and fills it with defaults in layers.
 * installCore() writes the base layer, then the steps registered through addDefaults() run in
 * order of registration, so a later step overrides an earlier one. reset() repeats this on the
 * shared object and defaults() on a fresh one, from which restore() takes a single member.
 */
#include "core/cseams.h"

#include "core/cdevicepasswords.h"
#include "core/processstat.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <vector>

#include <sys/mman.h>

namespace {

// The list is built on first use, so a step can be registered during static initialisation,
// whatever order that runs in.
std::vector<std::function<void(CSeams&)>>& installers()
{
    static std::vector<std::function<void(CSeams&)>> list;
    return list;
}

void installCore(CSeams& s)
{
    // Null is assigned explicitly because reset() runs this on an object in use, where a
    // replacement may still be set.
    s.runtimeFolder = nullptr;
    s.now = [] { return QDateTime::currentDateTime(); };
    s.startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    s.playSound = nullptr;
    s.soundPlaying = nullptr;
    s.measureProcess = [](float& cpu, unsigned long& mb, int pid) { return GetCpuMem(cpu, mb, pid); };
    s.readProcessFile = readBoundedFile;
    s.trimAllocator = [] {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    };
    s.mapPages = [](size_t nBytes) -> void* {
        void* pData = mmap(nullptr, nBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure as MAP_FAILED, which is not null, so it is translated for callers
        // that test for nullptr.
        return pData == MAP_FAILED ? nullptr : pData;
    };
    s.mountedVolumes = [] {
        QList<CMountedVolume> out;
        for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
            CMountedVolume volume;
            volume.strRoot = storage.rootPath();
            volume.strName = storage.name();
            volume.fileSystem = storage.fileSystemType();
            volume.bReadOnly = storage.isReadOnly();
            volume.bReady = storage.isValid() && storage.isReady();
            out << volume;
        }
        return out;
    };
    s.videoFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation); };
    s.freeBytes = [](const QString& strPath) -> qint64 {
        const QStorageInfo storage(strPath);
        // -1 keeps a failed query apart from a full file system, which gives 0.
        if (!storage.isValid() || !storage.isReady())
            return -1;
        return storage.bytesAvailable();
    };
    s.checkAppUpdate = [](tagTavu_AppUpdateInfo* pInfo) { return Tavu_Client_CheckAppUpdate(pInfo); };
    s.deviceInfo = [](long lDeviceID, Tavu_DeviceInfo* pInfo) {
        if (!pInfo)
            return -1;
        const int result = Tavu_Client_GetDeviceInfo(lDeviceID, pInfo);
        // Runs whatever the result code, so no caller gets the record before this step.
        CDevicePasswords::withhold(pInfo);
        return result;
    };
    s.groupInfo = [](long lGroupID, Tavu_DeviceGroupInfo* pInfo) {
        return pInfo ? Tavu_Client_GetGroupInfo(lGroupID, pInfo) : -1;
    };
    s.currentUser = [](Tavu_UserInfo* pInfo) { return Tavu_Client_GetLoginedUser(pInfo); };
    s.pictureCacheFolder = nullptr;
    // Without the UI library nothing can be shown: every question is closed, every choice cancelled.
    s.runDialog = [](QDialog*) { return 0; };
    s.ask = [](const CQuestion& q) { return q.nEscapeButton; };
    s.chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) { return QString(); };
    s.chooseFolder = [](QWidget*, const QString&, const QString&) { return QString(); };
    s.runMenu = [](QMenu*, const QPoint&) { return static_cast<QAction*>(nullptr); };
    s.runDrag = [](QDrag*) {};
    s.availableGeometry = [](const QWidget*) { return QRect(); };
}

} // namespace

CSeams& CSeams::get()
{
    // Never deleted, so it stays usable while other static objects are destroyed. Registered steps
    // are not run here, because addDefaults() applies each one itself.
    static CSeams* seams = [] {
        auto* s = new CSeams;
        installCore(*s);
        return s;
    }();
    return *seams;
}

void CSeams::reset()
{
    CSeams& s = get();
    installCore(s);
    for (const auto& install : installers())
        install(s);
}

CSeams CSeams::defaults()
{
    CSeams s;
    installCore(s);
    for (const auto& install : installers())
        install(s);
    // installCore() does not set this member, so a fresh object has it empty; copying the live
    // value keeps restore() from clearing it.
    s.channelAvailable = get().channelAvailable;
    return s;
}

void CSeams::addDefaults(const std::function<void(CSeams&)>& install)
{
    // The step is stored for later resets and then applied to the live object at once, overwriting
    // whatever its members held. Whatever it captures must stay valid as long as resets can
    // happen.
    installers().push_back(install);
    install(get());
}
