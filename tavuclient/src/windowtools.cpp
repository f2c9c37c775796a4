// Window tools of the simulated library: snapshots, local recording by window plan, sound, picture
// colours, PTZ, talk and audio, digital zoom, render, fluency and fisheye switches.
#include "deviceclock.h"
#include "digitalchannels.h"
#include "framesource.h"
#include "devicerights.h"
#include "simcore.h"
#include "videosession.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstring>
#include <map>
#include <set>

namespace tavusim {
namespace {

// Serves the client's window tools from one Tools object guarded by its mutex. Local recording
// runs through evaluateLocked, which compares a window's plan, suppression and live state with its
// running recording, then starts, extends or ends the file; the one-second tick, plan changes,
// StopAllRecord and window starts and stops all lead there. For snapshots the calling function
// obtains the picture, and writePicture saves and reports it in a posted task. toolsStart loads
// the capture folder and the plans from the store before it posts the first tick.
constexpr int kRecordBytesPerSecond = 4096;

// A recording in progress. It keeps its own device and channel because the window may already show
// something else when the recording ends, and the closing messages must name the old ones.
struct Recording {
    long dev = 0;
    int channel = 0;
    // Key from records::addLocal, through which updateLocal later moves the end time and size.
    long long row = 0;
    QString path;
    time_t begin = 0;
    // Bytes put into the file so far, header included; it decides how much the next look adds.
    qint64 bytes = 0;
    std::unique_ptr<QFile> file;
};

struct PtzCommand {
    long dev;
    int channel;
    int command;
    int value;
    int action;
};

struct Tools {
    std::recursive_mutex m;
    QString captureDir;
    std::map<int, RecordPlanUnit> plans;
    // An entry exists exactly while a window records, which is what Tavu_Client_isRecording
    // reports.
    std::map<int, Recording> recordings;
    std::set<int> suppressed; // windows whose recording StopAllRecord ended until they play again
    std::set<int> sounding;
    std::map<int, tagTavu_ColorInfo> colours;
    std::set<std::pair<long, int>> talking;
    std::set<int> openTalk;
    std::map<int, qint64> audioBytes;
    bool audioRecording = false;
    // The latest PTZ commands, oldest first, held to 256 entries by both senders.
    std::vector<PtzCommand> ptz;
    std::map<int, std::pair<tagTavu_Point, tagTavu_Point>> regions;
    int fluency = 4;
    std::map<std::pair<long, int>, int> fishEye;
    // Atomic because windowToolsTick reads it before taking the mutex.
    std::atomic<bool> running{false};
};

Tools& tools()
{
    // Built on first use, so it does not depend on the initialisation order of other source files.
    static Tools t;
    return t;
}

QString defaultCaptureDir()
{
    return QDir::cleanPath(Core::instance().dataDir() + QStringLiteral("/captures"));
}

// Stores the plan as a raw struct image, one row per window, replacing the earlier one.
// SetRecordPlan calls this while holding Tools::m, and toolsStart also locks Tools::m before the
// store mutex; taking the two in the opposite order elsewhere could deadlock.
void savePlan(const RecordPlanUnit& plan)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "INSERT OR REPLACE INTO window_record_plans (window, plan) VALUES (?, ?)")
        .bind(1, plan.nWndNo)
        .bindBlob(2, &plan, sizeof plan)
        .exec();
}

bool inSchedule(const RecordPlanUnit& plan, time_t now)
{
    struct tm tmv;
    localtime_r(&now, &tmv);
    // Day flags: 0 every day, then Monday to Sunday.
    const int day = tmv.tm_wday == 0 ? 7 : tmv.tm_wday;
    if (!plan.bDays[0] && !plan.bDays[day])
        return false;
    // Seconds since local midnight: 08:30:15 gives 28800 + 1800 + 15 = 30615. Both ends are
    // inclusive, and a begin later than the end matches no second at all.
    const long second = tmv.tm_hour * 3600L + tmv.tm_min * 60L + tmv.tm_sec;
    return second >= plan.lBeginTime && second <= plan.lEndTime;
}

// Starts or stops the recording of a window as its plan and state ask; caller holds Tools::m.
void evaluateLocked(Tools& t, int wnd)
{
    video::WindowInfo info;
    video::windowInfo(wnd, &info);
    auto plan = t.plans.find(wnd);
    const time_t now = Core::instance().now();
    // Every condition must hold at once, so a window in playback or outside its hours does not
    // record even though its plan is on.
    const bool should = plan != t.plans.end() && plan->second.bRecord && !t.suppressed.count(wnd)
        && info.kind == video::Live && inSchedule(plan->second, now);
    auto rec = t.recordings.find(wnd);
    if (rec != t.recordings.end()) {
        Recording& r = rec->second;
        // A window that went live on another channel is not the same recording: the old one is
        // closed below, and a new one starts in the same call.
        const bool same = info.kind == video::Live && info.lDeviceID == r.dev && info.nChannel == r.channel;
        if (should && same) {
            // Grows the file by the seconds recorded since the last look.
            qint64 wanted = static_cast<qint64>(now - r.begin + 1) * kRecordBytesPerSecond;
            // With begin 1000 and now 1009 the file should reach 10 * 4096 = 40960 bytes; if it
            // holds 36864, 4096 more are due. A second look within the same second, or a clock set
            // back, adds nothing.
            if (r.file && wanted > r.bytes) {
                // One look adds at most 1 MiB, which is 256 seconds of growth; after a longer gap
                // the following looks catch up.
                QByteArray chunk(static_cast<int>(std::min<qint64>(wanted - r.bytes, 1 << 20)), '\0');
                // The filler depends on the offset in the file, not in the chunk, so the pattern
                // runs on unbroken between looks: offset 10 gives 310 % 251 = 59.
                for (int i = 0; i < chunk.size(); ++i)
                    chunk[i] = static_cast<char>((r.bytes + i) * 31 % 251);
                r.file->write(chunk);
                r.bytes += chunk.size();
                r.file->flush();
                // The stored end and size move with each growth, so a recording still running is
                // listed up to its last look.
                records::updateLocal(r.row, now, static_cast<int>(r.bytes / 1024));
            }
            return;
        }
        // Closed before the messages are sent, so that buffered data has left the QFile when the
        // client learns that the recording ended.
        if (r.file)
            r.file->close();
        records::updateLocal(r.row, now, static_cast<int>(r.bytes / 1024));
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOff, r.dev, r.channel, wnd, r.path.toLocal8Bit());
        video::send(Tavu_Msg_Device, Tavu_DevMsg_LocalRecordStop, r.dev, r.channel, wnd);
        // This ends the life of r, so the messages above must come first; the code below relies on
        // info and should alone.
        t.recordings.erase(rec);
    }
    if (!should)
        return;
    const QString dir = paths::localRecordDir();
    QDir().mkpath(dir);
    // Device, channel and local start time form the name; uniqueFile settles two starts within the
    // same second.
    const QString base = QStringLiteral("%1_%2_%3")
                             .arg(info.lDeviceID)
                             .arg(info.nChannel)
                             .arg(QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyyMMddhhmmss")));
    Recording r;
    r.dev = info.lDeviceID;
    r.channel = info.nChannel;
    r.begin = now;
    r.path = paths::uniqueFile(dir, base, QStringLiteral(".h264"));
    r.file.reset(new QFile(r.path));
    // A failed open adds no entry to the map, so the next tick tries again for as long as the plan
    // asks for recording.
    if (!r.file->open(QIODevice::WriteOnly)) {
        qWarning("tavuclient: cannot write the recording %s", qPrintable(r.path));
        return;
    }
    QByteArray header = QStringLiteral("TAVUREC1 device=%1 channel=%2 begin=%3\n")
                            .arg(r.dev)
                            .arg(r.channel)
                            .arg(static_cast<long long>(now))
                            .toLatin1();
    r.file->write(header);
    // The header counts towards the size. If it were 45 bytes, a look one second after the start
    // would want 2 * 4096 = 8192 and add 8147.
    r.bytes = header.size();
    r.file->flush();
    r.row = records::addLocal(r.dev, r.channel, wnd, 4, now, r.path);
    video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_RecordOn, r.dev, r.channel, wnd, r.path.toLocal8Bit());
    video::send(Tavu_Msg_Device, Tavu_DevMsg_LocalRecordStart, r.dev, r.channel, wnd);
    // Moved in last, because the messages above still read r; the map then owns the open file.
    t.recordings.emplace(wnd, std::move(r));
}

// Entry for posted tasks. One may run after toolsStop, so running is checked under the mutex;
// without that a recording could start after the stop had closed them all.
void evaluateWindow(int wnd)
{
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    if (t.running.load())
        evaluateLocked(t, wnd);
}

void windowToolsTick()
{
    Tools& t = tools();
    if (!t.running.load())
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(t.m);
        // Window numbers are gathered first because evaluateLocked adds to and erases from
        // t.recordings, which would break a loop over that map. The set also visits a window once
        // when it has both a plan and a recording.
        std::set<int> windows;
        for (const auto& p : t.plans)
            if (p.second.bRecord)
                windows.insert(p.first);
        for (const auto& r : t.recordings)
            windows.insert(r.first);
        for (int wnd : windows)
            evaluateLocked(t, wnd);
    }
    // Each run posts the next one, and the chain ends with a run that finds running false.
    Core::instance().post(windowToolsTick, 1000);
}

// Clears what an earlier run left behind, then takes the capture folder and the plans from the
// store. Sound, colours, talk, regions and fisheye modes are not stored, so they begin empty.
void toolsStart()
{
    Tools& t = tools();
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    t.captureDir = defaultCaptureDir();
    t.plans.clear();
    t.recordings.clear();
    t.suppressed.clear();
    t.sounding.clear();
    t.colours.clear();
    t.talking.clear();
    t.openTalk.clear();
    t.audioBytes.clear();
    t.audioRecording = false;
    t.ptz.clear();
    t.regions.clear();
    t.fluency = 4;
    t.fishEye.clear();
    {
        std::lock_guard<std::recursive_mutex> store(core.storeMutex());
        Statement(core.db(), "CREATE TABLE IF NOT EXISTS video_settings (name TEXT PRIMARY KEY, value TEXT)").exec();
        Statement(core.db(), "CREATE TABLE IF NOT EXISTS window_record_plans (window INTEGER PRIMARY KEY, plan BLOB)")
            .exec();
        Statement q(core.db(), "SELECT value FROM video_settings WHERE name = 'capture_dir'");
        // The default folder set above stays in force when no folder, or an empty one, was saved.
        if (q.step() && !q.text(0).isEmpty())
            t.captureDir = QString::fromUtf8(q.text(0));
        Statement plans(core.db(), "SELECT window, plan FROM window_record_plans");
        while (plans.step()) {
            QByteArray blob = plans.blob(1);
            int wnd = static_cast<int>(plans.integer(0));
            // The blob is copied over the struct below, so its size must match exactly; a row for
            // a window out of range is skipped as well.
            if (blob.size() != static_cast<int>(sizeof(RecordPlanUnit)) || !video::validWindow(wnd))
                continue;
            RecordPlanUnit plan;
            std::memcpy(&plan, blob.constData(), sizeof plan);
            // The key column decides the window, whatever number the stored struct carries, so
            // that the map key and nWndNo agree.
            plan.nWndNo = wnd;
            t.plans[wnd] = plan;
        }
    }
    t.running.store(true);
    core.post(windowToolsTick, 1000);
}

// Closes the files and writes the final end and size, without sending the usual stop messages.
// Because running turns false under the mutex, an evaluation in progress finishes first and later
// ones do nothing. The plans remain stored for the next start.
void toolsStop()
{
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    t.running.store(false);
    const time_t now = Core::instance().now();
    for (auto& r : t.recordings) {
        if (r.second.file)
            r.second.file->close();
        records::updateLocal(r.second.row, now, static_cast<int>(r.second.bytes / 1024));
    }
    t.recordings.clear();
}

// Checks a caller's picture path: absolute, in an existing folder, not a folder itself.
bool checkedTarget(const char* szPath, QString* out)
{
    // Reads at most 512 bytes, so the scan for the terminator is bounded. The result in out is set
    // on success alone.
    QString p = QString::fromLocal8Bit(szPath, static_cast<int>(qstrnlen(szPath, 512)));
    QFileInfo fi(p);
    if (p.isEmpty() || !fi.isAbsolute() || fi.isDir())
        return false;
    // The library makes the folder a given file goes into (a capture names a folder per device and
    // channel that nobody made before).
    if (!QDir().mkpath(fi.absolutePath()))
        return false;
    *out = fi.absoluteFilePath();
    return true;
}

// Writes the picture on the callback thread and reports it (text null on failure).
void writePicture(QByteArray i420, int width, int height, QString path, int nType, long dev, int channel, int code,
                  unsigned long target)
{
    // The task captures copies, since the caller's variables are gone when it runs. QByteArray
    // shares its data between copies, so the pixels are not duplicated.
    Core::instance().post([=] {
        // Once the video families have stopped, the task ends with neither a file nor a message.
        if (!video::running())
            return;
        QString file = path;
        // An empty path means that the caller named no file, so one is made up in the capture
        // folder.
        if (file.isEmpty()) {
            const QString dir = paths::captureDir();
            QDir().mkpath(dir);
            QDateTime now = QDateTime::fromSecsSinceEpoch(Core::instance().now());
            // The core's time has whole seconds here; adding the host clock's milliseconds tells
            // apart captures taken within the same second.
            now = now.addMSecs(QDateTime::currentMSecsSinceEpoch() % 1000);
            const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
            file = paths::uniqueFile(dir, QStringLiteral("%1_%2_%3").arg(dev).arg(channel).arg(stamp),
                                     QStringLiteral(".jpg"));
        }
        QImage image = FrameSource::toImage(reinterpret_cast<const std::uint8_t*>(i420.constData()), width, height);
        const QString suffix = QFileInfo(file).suffix().toLower();
        // The file's suffix wins over nType: "a.png" becomes PNG even with nType 1, while "a.dat"
        // becomes BMP with nType 1 and JPG otherwise.
        const char* format = suffix == QLatin1String("bmp") ? "BMP"
            : suffix == QLatin1String("png")                 ? "PNG"
            : (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) ? "JPG"
            : (nType == 1 ? "BMP" : "JPG");
        bool ok = image.save(file, format, 90);
        QByteArray text = ok ? file.toLocal8Bit() : QByteArray();
        // CaptureByWnd passes code 0 and CaptureByChannel passes -1, and target returns the
        // caller's nTarget so that an answer can be matched to its request.
        Core::instance().deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture, dev, channel, code,
                                 text.isNull() ? nullptr : text.data(), nullptr, target);
    });
}

} // namespace

TAVU_FAMILY("window tools", toolsStart, toolsStop)

namespace windowtools {

// Sound and zoom region end with the picture, while colours and plan stay with the window. The
// window must already have ceased to read as live when this is called: evaluateLocked looks at its
// current state and would otherwise extend the recording.
void windowStopped(int nWndNo)
{
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    t.sounding.erase(nWndNo);
    t.regions.erase(nWndNo);
    if (t.running.load() && t.recordings.count(nWndNo))
        evaluateLocked(t, nWndNo);
}

// Lifts what StopAllRecord imposed, then evaluates in a posted task rather than inside the
// caller's call. evaluateWindow checks again there that the family still runs.
void windowStarted(int nWndNo)
{
    Tools& t = tools();
    {
        std::lock_guard<std::recursive_mutex> lock(t.m);
        t.suppressed.erase(nWndNo);
    }
    Core::instance().post([nWndNo] { evaluateWindow(nWndNo); });
}

} // namespace windowtools

namespace paths {

QString captureDir()
{
    std::lock_guard<std::recursive_mutex> lock(tools().m);
    return tools().captureDir;
}

// The folder need not exist yet, as writePicture creates it when a file is due. The mutex covers
// the change in memory and is released before the setting is saved under the name that toolsStart
// reads.
bool setCaptureDir(const QString& dir)
{
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir))
        return false;
    const QString clean = QDir::cleanPath(dir);
    {
        std::lock_guard<std::recursive_mutex> lock(tools().m);
        tools().captureDir = clean;
    }
    saveVideoSetting("capture_dir", clean);
    return true;
}

} // namespace paths

// The colours the client set on a window, 64 being neutral on every scale.
void addWindowLook(int nWndNo, PictureLook* look)
{
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    auto it = t.colours.find(nWndNo);
    if (it == t.colours.end())
        return;
    const tagTavu_ColorInfo& c = it->second;
    // Works on top of the look passed in. Brightness 80 adds 16 * 3 / 2 = 24 and 0 takes off 96;
    // for contrast and saturation 128 doubles, 32 halves and 64 changes nothing.
    look->brightness += (c.nBrightness - 64) * 3 / 2;
    look->contrast *= c.nContrast / 64.0;
    look->saturation *= c.nSaturation / 64.0;
}
} // namespace tavusim

using namespace tavusim;

extern "C" {

// The return value tells whether the capture was accepted; the saved file's path, or a missing
// text on failure, arrives later in the Capture message.
int Tavu_Client_CaptureByWnd(int nWndNo, int nType, char* szPath)
{
    TAVU_BEGIN(nWndNo, nType, szPath);
    if (!video::validWindow(nWndNo))
        return Tavu_Result_InvalidParam;
    video::WindowInfo info;
    video::windowInfo(nWndNo, &info);
    QString target;
    QByteArray picture;
    int width = 0;
    int height = 0;
    // The path is checked first, so no picture is fetched for a bad one. A null or empty path
    // passes and leaves target empty, which makes writePicture choose the name.
    if ((szPath && *szPath && !checkedTarget(szPath, &target))
        || !video::currentPicture(nWndNo, &picture, &width, &height)) {
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture, info.lDeviceID, info.nChannel, 0);
        return Tavu_Result_InvalidParam;
    }
    // The picture was taken above, so a change of the window before the task runs does not alter
    // what is saved.
    writePicture(picture, width, height, target, nType, info.lDeviceID, info.nChannel, 0, 0);
    return Tavu_Result_Success;
}

int Tavu_Client_CaptureByChannel(long lDeviceID, int nChannel, int nValue, char* szPath, int nTarget)
{
    TAVU_BEGIN(lDeviceID, nChannel, nValue, szPath, nTarget);
    DeviceState device;
    // A snapshot of a channel asks its live view right; a user without it is refused at once, with
    // no answer to wait for and no picture written.
    const int checked = channelRequestResult(lDeviceID, nChannel, liveViewRightResult, &device);
    // These three results are returned without a message; the other failures below also send a
    // Capture message without text, so a client waiting for its nTarget gets an answer.
    if (checked == Tavu_Result_DeviceNotExist || checked == Tavu_Result_Offline || checked == Tavu_Result_NoPower)
        return checked;
    const unsigned long target = static_cast<unsigned long>(nTarget);
    QString path;
    if (checked <= 0 || (szPath && *szPath && !checkedTarget(szPath, &path))) {
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture, lDeviceID, nChannel, -1, QByteArray(), QByteArray(), target);
        return Tavu_Result_InvalidParam;
    }
    // A digital channel without a connected source has no picture to take.
    if (!channelHasPicture(device, nChannel)) {
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture, lDeviceID, nChannel, -1, QByteArray(), QByteArray(), target);
        return Tavu_Result_NotSupported;
    }
    int width;
    int height;
    video::streamSize(device, nChannel, 0, &width, &height);
    // The picture shows the device's time, whereas a generated file name is stamped from the
    // core's.
    QByteArray picture = video::channelPicture(lDeviceID, nChannel, width, height, deviceNow(lDeviceID));
    writePicture(picture, width, height, path, 0, lDeviceID, nChannel, -1, target);
    return Tavu_Result_Success;
}

int Tavu_Client_SetCapturePath(const char* szPath)
{
    TAVU_BEGIN(szPath);
    if (!szPath)
        return Tavu_Result_InvalidParam;
    return paths::setCaptureDir(QString::fromLocal8Bit(szPath, static_cast<int>(qstrnlen(szPath, 512))))
        ? Tavu_Result_Success
        : Tavu_Result_InvalidParam;
}

int Tavu_Client_GetCapturePath(char* szBuffer, int nSize)
{
    TAVU_BEGIN(szBuffer, nSize);
    return paths::copyOut(paths::captureDir(), szBuffer, nSize);
}

int Tavu_Client_GetRecordPlan(int nWndNo, RecordPlanUnit* pPlan)
{
    TAVU_BEGIN(nWndNo, pPlan);
    if (!video::validWindow(nWndNo) || !pPlan)
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    auto it = t.plans.find(nWndNo);
    // A window that never had a plan is no error: it gets a default plan carrying its own number.
    if (it != t.plans.end()) {
        *pPlan = it->second;
    } else {
        *pPlan = RecordPlanUnit();
        pPlan->nWndNo = nWndNo;
    }
    return Tavu_Result_Success;
}

int Tavu_Client_SetRecordPlan(RecordPlanUnit* pPlan)
{
    TAVU_BEGIN(pPlan);
    // Times are seconds of the day, so 86399 (23:59:59) is the last one allowed.
    if (!pPlan || !video::validWindow(pPlan->nWndNo) || pPlan->lBeginTime < 0 || pPlan->lEndTime > 86399)
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    RecordPlanUnit plan = *pPlan;
    plan.bRecord = plan.bRecord ? 1 : 0;
    t.plans[plan.nWndNo] = plan;
    savePlan(plan);
    // Switching a plan on overrides an earlier StopAllRecord for that window.
    if (plan.bRecord)
        t.suppressed.erase(plan.nWndNo);
    // Comes last because it reads the plan and the suppression changed above; the new plan thus
    // takes effect now instead of at the next tick.
    if (t.running.load())
        evaluateLocked(t, plan.nWndNo);
    return Tavu_Result_Success;
}

int Tavu_Client_isRecording(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    return t.recordings.count(nWndNo) ? 1 : 0;
}

int Tavu_Client_StopAllRecord()
{
    TAVU_BEGIN();
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // The keys are copied because evaluateLocked erases from t.recordings during the loop.
    std::vector<int> windows;
    for (const auto& r : t.recordings)
        windows.push_back(r.first);
    for (int wnd : windows) {
        // Must precede the evaluation, which would otherwise find the plan still in force and
        // extend the recording. It lasts until the window starts live video again or a plan is
        // switched on for it.
        t.suppressed.insert(wnd);
        evaluateLocked(t, wnd);
    }
    return Tavu_Result_Success;
}

int Tavu_Client_OpenSound(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    video::WindowInfo info;
    if (!video::windowInfo(nWndNo, &info) || info.kind == video::Idle)
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // The message goes out on a real change; opening sound that is already on succeeds silently.
    if (t.sounding.insert(nWndNo).second)
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Sound, info.lDeviceID, info.nChannel, 1);
    return Tavu_Result_Success;
}

int Tavu_Client_CloseSound(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    video::WindowInfo info;
    if (!video::windowInfo(nWndNo, &info))
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    if (t.sounding.erase(nWndNo))
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Sound, info.lDeviceID, info.nChannel, 0);
    return Tavu_Result_Success;
}

int Tavu_Client_isSounding(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    return t.sounding.count(nWndNo) ? 1 : 0;
}

int Tavu_Client_SetColorInfo(int nWndNo, tagTavu_ColorInfo* pInfo)
{
    TAVU_BEGIN(nWndNo, pInfo);
    video::WindowInfo info;
    if (!pInfo || !video::windowInfo(nWndNo, &info))
        return Tavu_Result_InvalidParam;
    // Each scale runs from 0 to 128 with 64 in the middle; one value outside it rejects the whole
    // set, leaving the stored colours as they were.
    for (int v : {pInfo->nBrightness, pInfo->nContrast, pInfo->nSaturation, pInfo->nHue})
        if (v < 0 || v > 128)
            return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    t.colours[nWndNo] = *pInfo;
    // An idle window keeps the colours for its next picture, but there is no channel to report, so
    // no message is sent.
    if (info.kind != video::Idle)
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Colour, info.lDeviceID, info.nChannel, nWndNo);
    return Tavu_Result_Success;
}

int Tavu_Client_GetColorInfo(int nWndNo, tagTavu_ColorInfo* pInfo)
{
    TAVU_BEGIN(nWndNo, pInfo);
    if (!pInfo || !video::validWindow(nWndNo))
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    auto it = t.colours.find(nWndNo);
    if (it != t.colours.end())
        *pInfo = it->second;
    else
        *pInfo = tagTavu_ColorInfo{64, 64, 64, 64, 64, 64};
    return Tavu_Result_Success;
}

int Tavu_Client_SendPTZCommand(int nWndNo, int nCommand, int nValue, int nAction)
{
    TAVU_BEGIN(nWndNo, nCommand, nValue, nAction);
    video::WindowInfo info;
    if (!video::windowInfo(nWndNo, &info) || info.kind != video::Live)
        return Tavu_Result_InvalidParam;
    const int right = deviceActionRight(info.lDeviceID, kPTZRight);
    // A result of zero or below goes back unchanged, and then nothing is logged or answered.
    if (right <= 0)
        return right;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // Drops the oldest entry before adding, so the log stays at 256.
    if (t.ptz.size() >= 256)
        t.ptz.erase(t.ptz.begin());
    t.ptz.push_back({info.lDeviceID, info.nChannel, nCommand, nValue, nAction});
    video::sendValues(Tavu_Msg_PlayWnd, Tavu_WndMsg_PtzResult, info.lDeviceID, info.nChannel, nCommand,
                      Tavu_Result_Success, 0, 0);
    return Tavu_Result_Success;
}

int Tavu_Client_SendPTZCtrl(long lDeviceID, int nChannel, int nCommand, int nValue, int nAction)
{
    TAVU_BEGIN(lDeviceID, nChannel, nCommand, nValue, nAction);
    DeviceState device;
    // No right is passed here; the call checks the channel and supplies device, on which the PTZ
    // right is tested next.
    int r = channelRequestResult(lDeviceID, nChannel, nullptr, &device);
    if (r > 0)
        r = deviceRightResult(device, kPTZRight);
    if (r <= 0)
        return r;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    if (t.ptz.size() >= 256)
        t.ptz.erase(t.ptz.begin());
    t.ptz.push_back({lDeviceID, nChannel, nCommand, nValue, nAction});
    video::sendValues(Tavu_Msg_PlayWnd, Tavu_WndMsg_PtzResult, lDeviceID, nChannel, nCommand, Tavu_Result_Success, 0,
                      0);
    return Tavu_Result_Success;
}

int Tavu_Client_StartTalk(long lDeviceID, int nChannel)
{
    TAVU_BEGIN(lDeviceID, nChannel);
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    if (!device.online)
        return Tavu_Result_Offline;
    // Talk asks its right where the device offers one; a user without it is refused, unanswered.
    const int right = offeredRightResult(device, kTalkRight);
    if (right <= 0)
        return right;
    // For these types the call itself succeeds and the refusal arrives as a timeout in the
    // TalkOpened message, so a client has to wait for that message to know the outcome.
    if (device.nDevType == Tavu_DevType_Decoder || device.nDevType == Tavu_DevType_AIBox) {
        video::send(Tavu_Msg_Device, Tavu_DevMsg_TalkOpened, lDeviceID, nChannel, Tavu_Result_Timeout);
        return Tavu_Result_Success;
    }
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // A set holds each device and channel once, so a repeated start is answered again, yet a
    // single StopTalk ends it.
    t.talking.insert({lDeviceID, nChannel});
    video::send(Tavu_Msg_Device, Tavu_DevMsg_TalkOpened, lDeviceID, nChannel, Tavu_Result_Success);
    return Tavu_Result_Success;
}

int Tavu_Client_StopTalk(long lDeviceID, int nChannel)
{
    TAVU_BEGIN(lDeviceID, nChannel);
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // Stopping a talk that is not open is refused and sends no TalkClosed.
    if (!t.talking.erase({lDeviceID, nChannel}))
        return Tavu_Result_InvalidParam;
    video::send(Tavu_Msg_Device, Tavu_DevMsg_TalkClosed, lDeviceID, nChannel, Tavu_Result_Success);
    return Tavu_Result_Success;
}

// A switch per window, kept apart from the device talks in talking; it sends no message.
int Tavu_Client_OpenTalk(int nWndNo, bool bOpen)
{
    TAVU_BEGIN(nWndNo, bOpen);
    if (!video::validWindow(nWndNo))
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    if (bOpen)
        t.openTalk.insert(nWndNo);
    else
        t.openTalk.erase(nWndNo);
    return Tavu_Result_Success;
}

int Tavu_CLient_InputAudioData(int nWndNo, unsigned char* pData, unsigned long nLength)
{
    TAVU_BEGIN(nWndNo, pData, nLength);
    if (!video::validWindow(nWndNo) || !pData || nLength == 0)
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // The samples themselves are not kept; their length is added to the window's total, which
    // starts at 0 on the first call.
    t.audioBytes[nWndNo] += static_cast<qint64>(nLength);
    return Tavu_Result_Success;
}

int Tavu_CLient_OpenAudioRecord(void* pUser, long a, long b, long c, long d, long e, tagTavu_DeviceVendor nVendor)
{
    TAVU_BEGIN(pUser, a, b, c, d, e, static_cast<int>(nVendor));
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // One flag serves every vendor, so a close for any of them clears it.
    t.audioRecording = true;
    return Tavu_Result_Success;
}

void Tavu_CLient_CloseAudioRecord(tagTavu_DeviceVendor nVendor)
{
    TAVU_BEGIN_VOID(static_cast<int>(nVendor));
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    t.audioRecording = false;
}

int Tavu_Client_DisplayRegion(int nWndNo, tagTavu_Point from, tagTavu_Point to, int nWidth, int nHeight, bool bEnable)
{
    TAVU_BEGIN(nWndNo, from, to, nWidth, nHeight, bEnable);
    if (!video::validWindow(nWndNo))
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    // Handled before the size check, so switching the region off works with a width or height of
    // 0.
    if (!bEnable) {
        t.regions.erase(nWndNo);
        return Tavu_Result_Success;
    }
    if (nWidth <= 0 || nHeight <= 0)
        return Tavu_Result_InvalidParam;
    t.regions[nWndNo] = {from, to};
    return Tavu_Result_Success;
}

int Tavu_Client_SetFluencylevel(int nLevel)
{
    TAVU_BEGIN(nLevel);
    if (nLevel < 1 || nLevel > 7)
        return Tavu_Result_InvalidParam;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    t.fluency = nLevel;
    return Tavu_Result_Success;
}

int Tavu_Client_IsSupportOpenGL()
{
    TAVU_BEGIN();
    return 1;
}

int Tavu_Client_SetFishEyeMode(long lDeviceID, int nChannel, int nMode)
{
    TAVU_BEGIN(lDeviceID, nChannel, nMode);
    DeviceState device;
    // The device has to be known but not online; the mode is held per device and channel until
    // toolsStart clears it.
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    Tools& t = tools();
    std::lock_guard<std::recursive_mutex> lock(t.m);
    t.fishEye[{lDeviceID, nChannel}] = nMode;
    return Tavu_Result_Success;
}

int Tavu_Client_RegisterAllCallback(int nFirst, int nLast, void* pUser, long lValue)
{
    TAVU_BEGIN(nFirst, nLast, pUser, lValue);
    if (!video::validWindow(nFirst))
        return Tavu_Result_InvalidParam;
    return Tavu_Result_Success;
}

} // extern "C"
