// What the simulated device library costs as saves pile up, measured through its own calls on a site
// file of its own: a DVR, an NVR and a hybrid recorder (HVR) of 8 and of 64 channels each, the decoder,
// the AI box, and one more 64-channel NVR that nobody saves (it shows whether the other devices' saves
// cost it anything).
//
// Every record a configuration page saves (the client's table of configuration types, less the records
// only read and the actions: abilities, version, Wi-Fi scan, restore, accounts, remote abilities,
// export/import, channel status, channel mode, lost-connection log) is read once and saved once on
// "ALL" and once on a channel, on every device but the one nobody saves. Then the figures are taken
// ("fresh"); then every record is saved `saves` times more on each of those devices ("after"): a
// record of a page that shows a channel alternately on "ALL" (-1) and on one channel (a new one each
// time), the others on -1; the record settings (37) alternate their pre-record time, so that their
// saves change something; the records a device fills in as it runs (disks, general settings, overlay,
// alarm outputs) are read again before each save, as a page does; the disk save carries an operation
// that leaves the disks as they are. The figures:
// - the store's size (the pages of the library's database that hold data);
// - a disk read (command 36) and a day's record search of channel 1 (yesterday), from the call to
//   the last answer;
// - a save on "ALL" of every record, from the call to its answer: the worst, and 47, 50 and 41 by name;
// - a read of every record the client reads, from the call to its answer: the worst, and 41;
// - right after every device logged in again: the channel status (record 70) and the digital channel
//   status (Tavu_Client_GetDecoderStatus), from the call to the answer;
// - a live stream's start: the time Tavu_Client_StartPreview takes on the calling thread;
// - on the 64-channel recorders, an encode save on "ALL" while 16 windows play: the call's time on
//   the calling thread and the time until its answer;
// - the store's files on disk (the store, its write-ahead journal and the journal's shared-memory
//   index) beside the data its tables hold, fresh and after a tenth, half and all of the saves; the
//   time the library takes to close after them (Tavu_Client_UnInit);
// - then, on a store of its own, the built-in site as shipped with every device added: the files
//   after each of two hours of its alarms (as many turns of the alarm timer as the site runs in an
//   hour at its own interval, TavuTest_SiteAlarmInterval, run one after the other; the device log
//   entries and pictures they make count in the files), and the closing time after them.
// Each phase runs a warm-up sweep and then `sweeps` sweeps, each taking one sample of every figure of
// every device (a figure of a few ms or less takes the median of runs that last 5 ms as its sample);
// a figure is the median of its samples, so that a burst of load on the machine touches one sample
// of every figure rather than every sample of one. Prints every figure fresh and after, their ratio
// (a time under 0.1 ms counted as 0.1 ms), and the goal lines with PASS or FAIL (the store counts as
// flat when the saves after the first tenth added at most 2 % to it: the first saves on each channel
// make that channel's own records, which the fresh store has only for the first channel; its files may hold 8 MB beyond the data, and what lies
// beyond it may differ by the journal's 4 MB between a tenth and all of the saves, and between the
// first and the last hour). The exit code is 0 whatever the figures; 1 only when the measurement
// could not run.
//
// Run in a release build: bench/bench_simcosts [saves] [sweeps] [--each]   (2000 saves and 7 sweeps
// when not given; --each also prints the save and read figures of every record)
#include "benchmedian.h"
#include "deviceconfig/frame/cconfigtypes.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// The frame object of a play window: counts the pictures it is handed.
class BenchWindow : public QObject
{
    Q_OBJECT
public:
    std::atomic<long> frames{0};

public slots:
    void slot_BufferChange(unsigned long dwBuffer, int, int, int nSize)
    {
        if (dwBuffer > 1 && nSize > 0)
            ++frames;
    }
};

namespace {

using Clock = std::chrono::steady_clock;

const double kNaN = std::nan("");
const char kPassword[] = "Bench#2024";
const int kStatusSize = int(sizeof(tagTavu_NetDecorderChnStatusAll));

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void cannotRun(const std::string& why)
{
    std::fprintf(stderr, "bench_simcosts: %s\n", why.c_str());
    std::fflush(stdout);
    std::_Exit(1);
}

// The library's messages, each with the time it came.
struct Message {
    int type = 0;
    int sub = 0;
    long id = 0;
    int a = 0;
    int b = 0;
    intptr_t text = 0;
    long n = 0;
    Clock::time_point at;
};

class Answers
{
public:
    void add(const Message& m)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_list.push_back(m);
        }
        m_changed.notify_all();
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_list.clear();
    }

    // The first message since the last clear that `match` takes, waiting up to 60 s.
    Message wait(const std::function<bool(const Message&)>& match, const char* what)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            for (const Message& m : m_list)
                if (match(m))
                    return m;
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout)
                cannotRun(std::string("no answer came: ") + what);
        }
    }

    // Every message since the last clear that `match` takes.
    int count(const std::function<bool(const Message&)>& match)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(std::count_if(m_list.begin(), m_list.end(), match));
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Message> m_list;
};

Answers g_answers;

void onMessage(int type, int sub, long id, int a, int b, char* text, char*, unsigned long n, void*)
{
    Message m;
    m.at = Clock::now();
    m.type = type;
    m.sub = sub;
    m.id = id;
    m.a = a;
    m.b = b;
    m.text = reinterpret_cast<intptr_t>(text);
    m.n = long(n);
    g_answers.add(m);
}

// One sample of a figure: a single run, or for a figure of a few ms or less the median of runs
// until they took 5 ms (at most 15), so that a short figure is not one scheduler wake-up. NaN as
// soon as a run fails (the device refused the call).
double sampleOf(const std::function<double()>& once)
{
    std::vector<double> runs;
    double total = 0;
    while (runs.size() < 15 && total < 5) {
        const double ms = once();
        if (std::isnan(ms))
            return kNaN;
        runs.push_back(ms);
        total += ms;
    }
    return benchMedian(runs);
}

// The site ------------------------------------------------------------------------------------

struct SiteDevice {
    const char* label;
    int type;
    int analog;
    int digital;
    int alarmIn;
    int alarmOut;
    bool saved; // false: the device nobody saves
};

const SiteDevice kSite[] = {
    {"DVR 8", Tavu_DevType_DVR, 8, 0, 4, 1, true},
    {"DVR 64", Tavu_DevType_DVR, 64, 0, 16, 4, true},
    {"NVR 8", Tavu_DevType_NVR, 0, 8, 4, 1, true},
    {"NVR 64", Tavu_DevType_NVR, 0, 64, 16, 4, true},
    {"HVR 8", Tavu_DevType_HVR, 4, 4, 4, 1, true},
    {"HVR 64", Tavu_DevType_HVR, 32, 32, 16, 4, true},
    {"decoder", Tavu_DevType_Decoder, 0, 4, 0, 0, true},
    {"AI box", Tavu_DevType_AIBox, 0, 8, 2, 2, true},
    {"NVR 64 unsaved", Tavu_DevType_NVR, 0, 64, 16, 4, false},
};

QByteArray siteAddress(int i)
{
    return "192.168.1." + QByteArray::number(50 + i);
}

bool writeSiteFile(const QString& path)
{
    QJsonArray devices;
    int i = 0;
    for (const SiteDevice& d : kSite) {
        QJsonObject o;
        o.insert("name", QString("Bench %1").arg(d.label));
        o.insert("ip", QString::fromLatin1(siteAddress(i)));
        o.insert("gateway", "192.168.1.1");
        o.insert("type", d.type);
        o.insert("channels", d.analog);
        o.insert("extChannels", d.digital);
        o.insert("alarmIn", d.alarmIn);
        o.insert("alarmOut", d.alarmOut);
        o.insert("user", "admin");
        o.insert("password", kPassword);
        o.insert("searchId", QString("BENCH%1").arg(i + 1));
        o.insert("mac", QString("02:1b:7c:00:07:%1").arg(i + 1, 2, 16, QChar('0')));
        o.insert("serial", QString("b3c4e5f60718%1").arg(i + 1));
        devices.append(o);
        ++i;
    }
    QJsonObject root;
    root.insert("devices", devices);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) > 0;
}

struct Device {
    const SiteDevice* site = nullptr;
    long id = 0;
    int channels = 0;
    std::map<int, QByteArray> records; // each saved record as the device last gave it
    std::vector<int> playable;         // channels with a live stream, at most 16
};

bool waitOnline(long id)
{
    for (int i = 0; i < 1000; ++i) {
        Tavu_DeviceInfo info;
        if (Tavu_Client_GetDeviceInfo(id, &info) > 0 && info.lOnline > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The records the client has ------------------------------------------------------------------

// Records of a page that shows a channel: saved on "ALL" and on a channel.
const std::set<int> kChannelPages = {Tavu_Cfg_Record,       Tavu_Cfg_Snap,       Tavu_Cfg_Encode,
                                     Tavu_Cfg_ChannelTitle, Tavu_Cfg_EncodeSnap, Tavu_Cfg_PTZ,
                                     Tavu_Cfg_CameraParam,  Tavu_Cfg_Exception,  Tavu_Cfg_MotionDetect,
                                     Tavu_Cfg_BlindDetect,  Tavu_Cfg_VideoLoss,  Tavu_Cfg_AlarmInput,
                                     Tavu_Cfg_AlarmOutput,  Tavu_Cfg_PlateDetect, Tavu_Cfg_BlurDetect,
                                     Tavu_Cfg_FaceAlarm,    Tavu_Cfg_VideoAnalyse, Tavu_Cfg_SnapSchedule,
                                     Tavu_Cfg_SmartAlert,   Tavu_Cfg_FaceDetect, Tavu_Cfg_CarParking,
                                     Tavu_Cfg_VideoColor};
// Records only read, and actions: never saved here.
const std::set<int> kNotSaved = {Tavu_Cfg_Ability,         Tavu_Cfg_SystemInfo,    Tavu_Cfg_NetWifiSearch,
                                 Tavu_Cfg_RestoreDefault,  Tavu_Cfg_UserManager,   Tavu_Cfg_UserInfo,
                                 Tavu_Cfg_RemoteChannelAbility, Tavu_Cfg_ExportImportConfig,
                                 Tavu_Cfg_DigitalChannelStatus, Tavu_Cfg_ChannelMode, Tavu_Cfg_LostConnectLog};
// Records with values the device fills in as it runs (disks, clock, alarm output state): read again
// before each save.
const std::set<int> kLiveRecords = {Tavu_Cfg_Storage, Tavu_Cfg_SystemGeneral, Tavu_Cfg_ChannelTitle,
                                    Tavu_Cfg_AlarmOutput};

std::vector<int> readCommands()
{
    std::vector<int> out;
    for (const ConfigTypeInfo* row = CConfigTypes::begin(); row != CConfigTypes::end(); ++row)
        if (row->nRecordSize > 0 && row->nType != Tavu_Cfg_ExportImportConfig)
            out.push_back(row->nType);
    return out;
}

std::vector<int> savedCommands()
{
    std::vector<int> out;
    for (int command : readCommands())
        if (!kNotSaved.count(command))
            out.push_back(command);
    return out;
}

// Calls timed ---------------------------------------------------------------------------------

// A read through the call the pages use, from the call to the answer; NaN when refused.
double readMs(const Device& d, int channel, int command)
{
    static std::map<int, QByteArray> buffers;
    QByteArray& buffer = buffers[command];
    buffer.resize(CConfigTypes::recordSize(command));
    g_answers.clear();
    const auto start = Clock::now();
    if (Tavu_Client_GetDeviceConfig(d.id, channel, command, buffer.data(), buffer.size(), -1) <= 0)
        return kNaN;
    const Message m = g_answers.wait(
        [&](const Message& m) {
            return m.type == Tavu_Msg_Config && m.sub == Tavu_CfgMsg_Get && m.id == d.id && m.b == command;
        },
        "a configuration read");
    return m.n > 0 ? msBetween(start, m.at) : kNaN;
}

// A save through the call the pages use, from the call to the answer (and the call alone in
// *callMs); NaN when the device refused it.
double saveMs(const Device& d, int channel, int command, QByteArray record, double* callMs = nullptr)
{
    // The page's buffer of its own, made before the call (not a copy of megabytes timed with it).
    char* data = record.data();
    g_answers.clear();
    const auto start = Clock::now();
    const int r = Tavu_Client_SetDeviceConfig(d.id, channel, command, data, record.size());
    const auto returned = Clock::now();
    if (r <= 0)
        return kNaN;
    const Message m = g_answers.wait(
        [&](const Message& m) {
            return m.type == Tavu_Msg_Config && m.sub == Tavu_CfgMsg_Set && m.id == d.id && m.b == command;
        },
        "a configuration save");
    if (callMs)
        *callMs = msBetween(start, returned);
    return int(m.text) > 0 ? msBetween(start, m.at) : kNaN;
}

time_t yesterdayStart()
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
}

// A record search of channel 1 over yesterday, from the call to its last answer; the files it
// found in *files.
double searchMs(const Device& d, int* files)
{
    const time_t from = yesterdayStart();
    g_answers.clear();
    const auto start = Clock::now();
    if (Tavu_Client_QueryDeviceRecord(d.id, 0, from, from + 86400, 0, 0, 0) <= 0)
        return kNaN;
    const Message m = g_answers.wait(
        [&](const Message& m) {
            return m.type == Tavu_Msg_Device && m.sub == Tavu_DevMsg_RecordFound && m.id == d.id && m.b <= 0;
        },
        "a record search");
    *files = g_answers.count([&](const Message& f) {
        return f.type == Tavu_Msg_Device && f.sub == Tavu_DevMsg_RecordFound && f.id == d.id && f.b == 1;
    });
    return m.b == -1 || m.b == -2 ? msBetween(start, m.at) : kNaN;
}

double decoderStatusMs(const Device& d)
{
    static QByteArray buffer(kStatusSize, '\0');
    g_answers.clear();
    const auto start = Clock::now();
    if (Tavu_Client_GetDecoderStatus(d.id, buffer.data()) <= 0)
        return kNaN;
    const Message m = g_answers.wait(
        [&](const Message& m) {
            return m.type == Tavu_Msg_Config && m.sub == Tavu_CfgMsg_DecoderStatus && m.id == d.id;
        },
        "the digital channel status");
    return m.b > 0 ? msBetween(start, m.at) : kNaN;
}

// Every device logged out and in again.
void loginAgain(const std::vector<Device>& devices)
{
    for (const Device& d : devices)
        Tavu_Client_DeviceLoginOrLogout(d.id, 0);
    TavuTest_WaitIdle(10000);
    for (const Device& d : devices)
        Tavu_Client_DeviceLoginOrLogout(d.id, 1);
    for (const Device& d : devices)
        if (!waitOnline(d.id))
            cannotRun(std::string(d.site->label) + " did not log in again");
}

// The channels whose live stream starts (a digital channel without a camera has none), at most 16.
std::vector<int> playableChannels(const Device& d)
{
    std::vector<int> out;
    BenchWindow window;
    Tavu_Client_CreatePlayWindow(100, &window, 0);
    int firstRefusal = 0;
    for (int c = 0; c < d.channels && out.size() < 16; ++c) {
        const int r = Tavu_Client_StartPreview(d.id, 100, c, 0, 0);
        if (r > 0)
            out.push_back(c);
        else if (firstRefusal == 0)
            firstRefusal = r;
        Tavu_Client_StopPreviewByWnd(100, 0);
    }
    Tavu_Client_CreatePlayWindow(100, nullptr, 0);
    if (out.empty())
        std::fprintf(stderr, "%s: no live stream started (%d)\n", d.site->label, firstRefusal);
    return out;
}

// The saves -----------------------------------------------------------------------------------

// Reads each saved record of a device once (the device's own values).
void readRecords(Device& d, const std::vector<int>& commands)
{
    for (int command : commands) {
        QByteArray record(CConfigTypes::recordSize(command), '\0');
        if (Tavu_Client_GetDeviceConfig_V2(d.id, kChannelPages.count(command) ? 0 : -1, command, record.data(),
                                           record.size(), -1)
            > 0)
            d.records[command] = record;
    }
}

// The record a page would send now: read again where the device fills in live values, the disk
// record with an operation that keeps the disks as they are, the record settings with the other
// pre-record time.
QByteArray recordToSave(Device& d, int command, int channel)
{
    QByteArray& record = d.records[command];
    if (kLiveRecords.count(command))
        Tavu_Client_GetDeviceConfig_V2(d.id, channel, command, record.data(), record.size(), -1);
    if (command == Tavu_Cfg_Storage) {
        auto* disks = reinterpret_cast<tagTavu_StorageInfo*>(record.data());
        disks->stOperation = tagTavu_StorageOperation{};
        disks->stOperation.nOperation = Tavu_StorageOp_SetType;
        disks->stOperation.nDiskIndex = 0;
        disks->stOperation.nPartitionIndex = 0;
        disks->stOperation.nNewType = disks->stDisk[0].stPartition[0].nType;
    }
    if (command == Tavu_Cfg_Record) {
        auto* settings = reinterpret_cast<tagTavu_RecordConfig*>(record.data());
        settings->nPreRecordTime = settings->nPreRecordTime == 4 ? 5 : 4;
    }
    return record;
}

// One save of every record of the device: round n saves a channel page's record on "ALL" when n is
// even, else on one channel (a new one each time). Counts the saves the device refused.
void saveRound(Device& d, int round, std::map<std::string, std::set<int>>* refused)
{
    for (auto& entry : d.records) {
        const int command = entry.first;
        const int channel = kChannelPages.count(command) && round % 2 ? (round / 2) % d.channels : -1;
        if (std::isnan(saveMs(d, channel, command, recordToSave(d, command, channel))))
            (*refused)[d.site->label].insert(command);
    }
}

// Store size ----------------------------------------------------------------------------------

// What the library's database holds, in MB: the pages its tables and indexes use (a file never gives
// back the pages a row frees, but the next rows take them); apart, the device log, which keeps each
// device's newest entries (a ring: it fills up to its ceiling, then stays).
// The entries each device keeps in its log, and the batch of newer ones it holds before the oldest
// make room.
constexpr long long kLogCeiling = 4096 + 64;

struct StoreSize {
    double mb = 0;    // every table and index but the device log's
    double logMb = 0; // the device log's
    long long logRows = 0;
};

StoreSize storeSize(const QString& dataDir)
{
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(QDir(dataDir).filePath("tavuclient.db"));
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        cannotRun("the library's store did not open");
    }
    StoreSize size;
    sqlite3_stmt* st = nullptr;
    bool measured = sqlite3_prepare_v2(db, "SELECT name LIKE 'device_log%', sum(pgsize - unused) FROM dbstat GROUP BY 1",
                                       -1, &st, nullptr)
                    == SQLITE_OK;
    while (measured && sqlite3_step(st) == SQLITE_ROW)
        (sqlite3_column_int(st, 0) ? size.logMb : size.mb) += double(sqlite3_column_int64(st, 1)) / (1024.0 * 1024.0);
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM device_log", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        size.logRows = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!measured)
        cannotRun("the library's store could not be measured");
    return size;
}

// The store as it lies on disk: the data its tables and indexes hold (the device log's included), and
// its files (the store, its write-ahead journal and the journal's shared-memory index).
struct StoreFiles {
    double dataMb = 0;
    double filesMb = 0;
    double journalMb = 0;
    double beyondMb() const { return filesMb - dataMb; }
};

StoreFiles storeFiles(const QString& dataDir)
{
    StoreFiles files;
    const QDir dir(dataDir);
    for (const char* name : {"tavuclient.db", "tavuclient.db-wal", "tavuclient.db-shm"}) {
        const double mb = double(QFileInfo(dir.filePath(name)).size()) / (1024.0 * 1024.0);
        files.filesMb += mb;
        if (std::strcmp(name, "tavuclient.db-wal") == 0)
            files.journalMb = mb;
    }
    const StoreSize size = storeSize(dataDir);
    files.dataMb = size.mb + size.logMb;
    return files;
}

// How long the library takes to close (Tavu_Client_UnInit), in ms.
double closeMs()
{
    const auto start = Clock::now();
    Tavu_Client_UnInit();
    return msBetween(start, Clock::now());
}

// Figures -----------------------------------------------------------------------------------

// The goal line a figure answers to at 64 channels.
enum class Goal { DiskAndSearch, SaveOnAll, Read, Status, LiveStart, EncodeSavePlaying };

// The samples of one phase: of each figure of each device, and of each record's save and read.
struct Samples {
    std::map<std::pair<std::string, std::string>, std::vector<double>> figures; // (figure, device)
    std::map<std::pair<std::string, int>, std::vector<double>> records[2];      // [save, read] (device, record)
    std::map<std::string, int> files;                                           // files the search found

    void add(const Device& d, const std::string& figure, double ms) { figures[{figure, d.site->label}].push_back(ms); }
    void add(int kind, const Device& d, int command, double ms)
    {
        records[kind][{d.site->label, command}].push_back(ms);
    }
};

double medianOrNaN(const std::vector<double>& samples)
{
    return samples.empty() || std::any_of(samples.begin(), samples.end(), [](double v) { return std::isnan(v); })
               ? kNaN
               : benchMedian(samples);
}

std::string commandNote(int command)
{
    return "record " + std::to_string(command);
}

const char* const kDiskRead = "disk read (36)";
const char* const kSearch = "day's search, channel 1";
const char* const kSaveWorst = "save on ALL, worst record";
const char* const kSave47 = "save on ALL, motion (47)";
const char* const kSave50 = "save on ALL, alarm input (50)";
const char* const kSave41 = "save on ALL, encode (41)";
const char* const kReadWorst = "configuration read, worst";
const char* const kRead41 = "configuration read, encode (41)";
const char* const kLiveStart = "live stream start, calling thread";
const char* const kEncodeCall = "encode save, 16 playing: call";
const char* const kEncodeAnswer = "encode save, 16 playing: answer";
const char* const kChannelStatus = "channel status (70) at login";
const char* const kDecoderStatus = "digital channel status at login";

// The figures in the order they are printed, with their goal lines.
const std::pair<const char*, Goal> kFigures[] = {
    {kDiskRead, Goal::DiskAndSearch}, {kSearch, Goal::DiskAndSearch},   {kSaveWorst, Goal::SaveOnAll},
    {kSave47, Goal::SaveOnAll},       {kSave50, Goal::SaveOnAll},       {kSave41, Goal::SaveOnAll},
    {kReadWorst, Goal::Read},
    {kRead41, Goal::Read},            {kChannelStatus, Goal::Status},   {kDecoderStatus, Goal::Status},
    {kLiveStart, Goal::LiveStart},    {kEncodeCall, Goal::EncodeSavePlaying}, {kEncodeAnswer, Goal::EncodeSavePlaying},
};

// Whether a figure is taken of a device: saves only of the devices that are saved, the encode save
// while windows play only of the 64-channel recorders among them.
bool applies(const char* what, const Device& d)
{
    const std::string figure = what;
    if (figure == kEncodeCall || figure == kEncodeAnswer)
        return d.site->saved && d.channels >= 64;
    if (figure == kSaveWorst || figure == kSave47 || figure == kSave50 || figure == kSave41)
        return d.site->saved;
    return true;
}

// An encode save on "ALL" while 16 windows play: the call's time and the time until the answer.
void encodeSaveWhilePlaying(Device& d, Samples* samples)
{
    std::vector<std::unique_ptr<BenchWindow>> windows;
    for (int w = 0; w < 16; ++w) {
        windows.emplace_back(new BenchWindow);
        Tavu_Client_CreatePlayWindow(w, windows.back().get(), 0);
        if (Tavu_Client_StartPreview(d.id, w, d.playable[size_t(w)], 0, 0) <= 0)
            cannotRun("a window did not start playing");
    }
    // Every window has had pictures, and plays on for a moment.
    for (int i = 0; i < 500; ++i) {
        if (std::all_of(windows.begin(), windows.end(), [](const auto& w) { return w->frames > 1; }))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    double callMs = kNaN;
    const double answerMs = saveMs(d, -1, Tavu_Cfg_Encode, recordToSave(d, Tavu_Cfg_Encode, -1), &callMs);
    samples->add(d, kEncodeCall, std::isnan(answerMs) ? kNaN : callMs);
    samples->add(d, kEncodeAnswer, answerMs);
    for (int w = 0; w < 16; ++w) {
        Tavu_Client_StopPreviewByWnd(w, 0);
        Tavu_Client_CreatePlayWindow(w, nullptr, 0);
    }
}

// The commands in their order, turned to start elsewhere for each sweep n: the store copies its
// write-ahead journal back every megabyte or so (and a save that finds it at its ceiling waits for
// that), and in the same order every sweep that cost would fall on the same record each time.
std::vector<int> turned(std::vector<int> commands, int n)
{
    if (!commands.empty())
        std::rotate(commands.begin(), commands.begin() + (size_t(n) * 11) % commands.size(), commands.end());
    return commands;
}

// One sample of every figure of every device (sweep n). The statuses are taken right after every
// device logged in again (which also lets the work an earlier sweep left behind settle).
void sweep(std::vector<Device>& devices, int n, Samples* samples)
{
    loginAgain(devices);
    for (const Device& d : devices) {
        samples->add(d, kChannelStatus, readMs(d, -1, Tavu_Cfg_DigitalChannelStatus));
        samples->add(d, kDecoderStatus, decoderStatusMs(d));
    }
    for (Device& d : devices)
        if (d.playable.empty())
            d.playable = playableChannels(d);
    for (Device& d : devices) {
        samples->add(d, kDiskRead, sampleOf([&] { return readMs(d, -1, Tavu_Cfg_Storage); }));
        int files = 0;
        samples->add(d, kSearch, sampleOf([&] { return searchMs(d, &files); }));
        samples->files[d.site->label] = files;
        // A save on "ALL" of every record; the device nobody saves is only read.
        if (d.site->saved) {
            std::vector<int> commands;
            for (const auto& entry : d.records)
                commands.push_back(entry.first);
            for (int command : turned(commands, n))
                samples->add(0, d, command,
                             sampleOf([&] { return saveMs(d, -1, command, recordToSave(d, command, -1)); }));
        }
        for (int command : turned(readCommands(), n)) {
            const int channel = kChannelPages.count(command) ? 0 : -1;
            samples->add(1, d, command, sampleOf([&] { return readMs(d, channel, command); }));
        }
        if (!d.playable.empty()) {
            BenchWindow window;
            Tavu_Client_CreatePlayWindow(101, &window, 0);
            size_t next = 0;
            samples->add(d, kLiveStart, sampleOf([&] {
                             const int channel = d.playable[next++ % d.playable.size()];
                             const auto start = Clock::now();
                             const int r = Tavu_Client_StartPreview(d.id, 101, channel, 0, 0);
                             const double ms = msBetween(start, Clock::now());
                             Tavu_Client_StopPreviewByWnd(101, 0);
                             return r > 0 ? ms : kNaN;
                         }));
            Tavu_Client_CreatePlayWindow(101, nullptr, 0);
        }
    }
    // Last, as the streams that start again after an encode save still read records for a while.
    for (Device& d : devices)
        if (applies(kEncodeCall, d) && d.playable.size() >= 16)
            encodeSaveWhilePlaying(d, samples);
}

struct Figure {
    std::string what;
    std::string device;
    int channels = 0;
    Goal goal = Goal::DiskAndSearch;
    double value[2] = {kNaN, kNaN}; // fresh, after
    std::string note[2];
};

// The figures of a phase: a warm-up sweep, then the median of each figure over `sweeps` sweeps, so
// that a burst of load on the machine touches one sample of every figure rather than every sample
// of one.
void measure(std::vector<Device>& devices, int phase, int sweeps, std::vector<Figure>* figures,
             std::map<std::pair<std::string, int>, double> (&records)[2][2])
{
    Samples warmUp;
    sweep(devices, 0, &warmUp);
    Samples samples;
    for (int i = 0; i < sweeps; ++i) {
        std::fprintf(stderr, "  sweep %d of %d\n", i + 1, sweeps);
        sweep(devices, i + 1, &samples);
    }
    for (int kind = 0; kind < 2; ++kind)
        for (const auto& entry : samples.records[kind])
            records[kind][phase][entry.first] = medianOrNaN(entry.second);
    for (const Device& d : devices) {
        const std::string label = d.site->label;
        for (const auto& row : kFigures)
            if (applies(row.first, d) && std::none_of(figures->begin(), figures->end(), [&](const Figure& f) {
                    return f.what == row.first && f.device == label;
                })) {
                Figure f;
                f.what = row.first;
                f.device = label;
                f.channels = d.channels;
                f.goal = row.second;
                figures->push_back(f);
            }
        auto figure = [&](const char* what, Goal goal) -> Figure& {
            for (Figure& f : *figures)
                if (f.what == what && f.device == label)
                    return f;
            Figure f;
            f.what = what;
            f.device = label;
            f.channels = d.channels;
            f.goal = goal;
            figures->push_back(f);
            return figures->back();
        };
        for (const auto& row : kFigures) {
            const auto it = samples.figures.find({row.first, label});
            if (it != samples.figures.end())
                figure(row.first, row.second).value[phase] = medianOrNaN(it->second);
        }
        figure(kSearch, Goal::DiskAndSearch).note[phase] = std::to_string(samples.files[label]) + " files";
        // The worst save and read of a record.
        const char* worstOf[2] = {kSaveWorst, kReadWorst};
        for (int kind = 0; kind < 2; ++kind) {
            double worst = -1;
            int command = 0;
            for (const auto& entry : records[kind][phase])
                if (entry.first.first == label && !std::isnan(entry.second) && entry.second > worst) {
                    worst = entry.second;
                    command = entry.first.second;
                }
            if (worst < 0)
                continue;
            Figure& f = figure(worstOf[kind], kind == 0 ? Goal::SaveOnAll : Goal::Read);
            f.value[phase] = worst;
            f.note[phase] = commandNote(command);
        }
        const std::pair<const char*, std::pair<int, int>> named[] = {
            {kSave47, {0, Tavu_Cfg_MotionDetect}},
            {kSave50, {0, Tavu_Cfg_AlarmInput}},
            {kSave41, {0, Tavu_Cfg_Encode}},
            {kRead41, {1, Tavu_Cfg_Encode}}};
        for (const auto& n : named) {
            const auto it = records[n.second.first][phase].find({label, n.second.second});
            if (it != records[n.second.first][phase].end())
                figure(n.first, n.second.first == 0 ? Goal::SaveOnAll : Goal::Read).value[phase] = it->second;
        }
    }
}

std::string text(double v, const char* format = "%.3f")
{
    if (std::isnan(v))
        return "n/a";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

// A figure's growth, after over fresh. A time below 0.1 ms is taken as 0.1 ms: below that the
// figure is the scheduler's wake-up of the answer more than the library's work.
double ratioOf(const double (&v)[2])
{
    const double floorMs = 0.1;
    return std::isnan(v[0]) || std::isnan(v[1]) ? kNaN : std::max(v[1], floorMs) / std::max(v[0], floorMs);
}

struct Worst {
    double value = -1;
    std::string where;
    void take(double v, const std::string& at)
    {
        if (!std::isnan(v) && v > value) {
            value = v;
            where = at;
        }
    }
};

void printGoal(const char* goal, bool met, const std::string& detail)
{
    std::printf("  %-96s %s  (%s)\n", goal, met ? "PASS" : "FAIL", detail.c_str());
}

// The shipped site ------------------------------------------------------------------------------

// The devices of the built-in site with the passwords they are shipped with, added as an operator's
// first run adds what the LAN search finds.
struct ShippedDevice {
    const char* ip;
    int type;
    int channels;
    const char* password;
};
const ShippedDevice kShippedSite[] = {
    {"192.168.1.10", Tavu_DevType_DVR, 8, ""},           {"192.168.1.11", Tavu_DevType_HVR, 8, "admin"},
    {"192.168.1.12", Tavu_DevType_NVR, 8, "Lobby#2024"}, {"192.168.1.20", Tavu_DevType_IPC, 1, "admin"},
    {"192.168.1.21", Tavu_DevType_IPC, 1, ""},           {"192.168.1.22", Tavu_DevType_IPC, 1, ""},
    {"192.168.1.30", Tavu_DevType_Decoder, 4, ""},       {"192.168.1.40", Tavu_DevType_AIBox, 8, "admin"},
};
// The alarm timer's interval while the hours run: the site's turns one after the other.
const int kFastAlarmMs = 5;
const int kAlarmHours = 2;

struct SiteAlarms {
    std::string what;
    std::string firstHour; // the rows of the files' table after the first and the last hour
    std::string lastHour;
};

// Hours of the shipped site's alarms on a store of its own: as many turns of the alarm timer as the
// site runs in an hour at its own interval, run at a faster one. The store's files after the devices
// were added and after each hour, and the library's closing time after them.
SiteAlarms runSiteAlarms(const QString& dataDir, std::vector<std::pair<std::string, StoreFiles>>* files,
                         std::vector<std::pair<std::string, double>>* closing)
{
    TavuTest_SetDataDir(dataDir);
    TavuTest_SetSiteFile(QString());
    TavuTest_SetAlarmInterval(0);
    if (Tavu_Client_Init(nullptr, &onMessage, nullptr, 0) <= 0)
        cannotRun("the library did not start on the shipped site");
    const long group = std::max(1, Tavu_Client_AddGroup("site"));
    for (const ShippedDevice& d : kShippedSite) {
        const long id = Tavu_Client_AddDeviceByIP(d.ip, 34567, "admin", d.password, 0, d.ip, group, d.channels, d.type, 1);
        if (id <= 0 || !waitOnline(id))
            cannotRun(std::string("the shipped site's ") + d.ip + " was not added or did not log in");
    }
    TavuTest_WaitIdle(10000);
    files->push_back({"shipped site, its devices added", storeFiles(dataDir)});
    const int interval = TavuTest_SiteAlarmInterval();
    if (interval <= 0)
        cannotRun("the shipped site raises no alarms");
    const long long turnsPerHour = (3600000LL + interval - 1) / interval;
    SiteAlarms out;
    long long messages = 0;
    long long turns = 0;
    for (int hour = 1; hour <= kAlarmHours; ++hour) {
        g_answers.clear();
        const long long first = TavuTest_AlarmTurns();
        TavuTest_SetAlarmInterval(kFastAlarmMs);
        while (TavuTest_AlarmTurns() < first + turnsPerHour)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        TavuTest_SetAlarmInterval(0);
        turns += TavuTest_AlarmTurns() - first;
        // The last alarms stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        TavuTest_WaitIdle(10000);
        messages += g_answers.count([](const Message& m) { return m.type == Tavu_Msg_Alarm; });
        const std::string label = "shipped site, after " + std::to_string(hour) + (hour == 1 ? " hour" : " hours")
                                  + " of alarms";
        files->push_back({label, storeFiles(dataDir)});
        if (hour == 1)
            out.firstHour = label;
        out.lastHour = label;
    }
    closing->push_back({"after the alarms", closeMs()});
    out.what = "the shipped site's " + std::to_string(sizeof kShippedSite / sizeof kShippedSite[0]) + " devices, "
               + std::to_string(kAlarmHours) + " hours of alarms at its " + text(interval / 1000.0, "%.1f")
               + " s between turns (" + std::to_string(turns) + " turns run at " + std::to_string(kFastAlarmMs)
               + " ms, " + std::to_string(messages / 2 / kAlarmHours) + " alarms an hour with their stops)";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int saves = 2000;
    int sweeps = 7;
    bool each = false;
    std::vector<int> numbers;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--each") == 0)
            each = true;
        else
            numbers.push_back(std::max(1, std::atoi(argv[a])));
    }
    if (numbers.size() > 0)
        saves = numbers[0];
    if (numbers.size() > 1)
        sweeps = numbers[1];
    QTemporaryDir dir;
    if (!dir.isValid())
        cannotRun("no temporary folder");
    const QString siteFile = dir.filePath("site.json");
    if (!writeSiteFile(siteFile))
        cannotRun("the site file could not be written");
    const QString dataDir = dir.filePath("data");
    TavuTest_SetDataDir(dataDir);
    TavuTest_SetSiteFile(siteFile);
    TavuTest_SetAlarmInterval(0);
    TavuTest_SetInstantSearch(true);
    if (Tavu_Client_Init(nullptr, &onMessage, nullptr, 0) <= 0)
        cannotRun("the library did not start");
    const auto started = Clock::now();

    std::vector<Device> devices;
    const long group = std::max(1, Tavu_Client_AddGroup("bench"));
    int i = 0;
    for (const SiteDevice& s : kSite) {
        Device d;
        d.site = &s;
        d.channels = s.analog + s.digital;
        d.id = Tavu_Client_AddDeviceByIP(siteAddress(i++).constData(), 34567, "admin", kPassword, 0, s.label, group,
                                         d.channels, s.type, 1);
        if (d.id <= 0 || !waitOnline(d.id))
            cannotRun(std::string(s.label) + " was not added or did not log in");
        devices.push_back(d);
    }
    const StoreSize storeBefore = storeSize(dataDir);

    // Every record saved once: the device as its pages left it.
    const std::vector<int> saved = savedCommands();
    std::map<std::string, std::set<int>> refused;
    for (Device& d : devices) {
        if (!d.site->saved)
            continue;
        readRecords(d, saved);
        saveRound(d, 0, &refused);
        saveRound(d, 1, &refused);
    }
    TavuTest_WaitIdle(10000);

    // A device's live streams, found before the figures.
    for (Device& d : devices)
        d.playable = playableChannels(d);

    std::vector<Figure> figures;
    std::map<std::pair<std::string, int>, double> records[2][2]; // [save, read][phase]
    StoreSize store[2];
    store[0] = storeSize(dataDir);
    // The store's files now, and after a tenth, half and all of the saves.
    std::vector<std::pair<std::string, StoreFiles>> files;
    files.push_back({"fresh", storeFiles(dataDir)});
    std::fprintf(stderr, "fresh figures:\n");
    measure(devices, 0, sweeps, &figures, records);

    std::set<int> marks = {std::max(1, saves / 10), std::max(1, saves / 2), saves};
    StoreSize tenth; // the store after the first tenth of the saves
    std::fprintf(stderr, "%d saves of every record on each device ...\n", saves);
    const auto savesStarted = Clock::now();
    for (int round = 0; round < saves; ++round) {
        for (Device& d : devices)
            if (d.site->saved)
                saveRound(d, round, &refused);
        if ((round + 1) % 100 == 0)
            std::fprintf(stderr, "  %d\n", round + 1);
        if (marks.count(round + 1)) {
            TavuTest_WaitIdle(10000);
            files.push_back({"after " + std::to_string(round + 1) + " saves", storeFiles(dataDir)});
            if (round + 1 == *marks.begin())
                tenth = storeSize(dataDir);
        }
    }
    const double savesSeconds = msBetween(savesStarted, Clock::now()) / 1000;
    TavuTest_WaitIdle(10000);
    store[1] = storeSize(dataDir);
    std::fprintf(stderr, "figures after the saves:\n");
    measure(devices, 1, sweeps, &figures, records);
    TavuTest_WaitIdle(10000);
    std::vector<std::pair<std::string, double>> closing;
    closing.push_back({"after " + std::to_string(saves) + " saves", closeMs()});

    // Hours of the shipped site's alarms.
    std::fprintf(stderr, "the shipped site's alarms ...\n");
    const SiteAlarms alarms = runSiteAlarms(dir.filePath("site"), &files, &closing);
    const double runSeconds = msBetween(started, Clock::now()) / 1000;

    // The table.
    std::printf("simulated library costs: %zu devices, %zu records saved, %zu read; %d saves of each record in "
                "%.0f s; medians of %d sweeps; run %.0f s\n",
                devices.size(), saved.size(), readCommands().size(), saves, savesSeconds, sweeps, runSeconds);
    std::printf("store: %.2f MB before any save, %.2f MB fresh, %.2f MB after %d saves, %.2f MB after %d; the device "
                "log apart: %.2f MB (%lld entries) fresh, %.2f MB (%lld entries) after\n",
                storeBefore.mb, store[0].mb, tenth.mb, *marks.begin(), store[1].mb, saves, store[0].logMb,
                store[0].logRows, store[1].logMb, store[1].logRows);
    std::printf("the store's files on disk (the store, its journal, its shared memory), MB: %s\n",
                alarms.what.c_str());
    std::printf("  %-34s %10s %10s %10s %10s\n", "", "data", "files", "journal", "beyond");
    for (const auto& f : files)
        std::printf("  %-34s %10.2f %10.2f %10.2f %10.2f\n", f.first.c_str(), f.second.dataMb, f.second.filesMb,
                    f.second.journalMb, f.second.beyondMb());
    for (const auto& c : closing)
        std::printf("  closing %-26s %10.1f ms\n", c.first.c_str(), c.second);
    std::printf("%-36s %-15s %10s %10s %7s\n", "median ms", "device", "fresh", "after", "ratio");
    for (const SiteDevice& site : kSite) {
        for (const auto& row : kFigures) {
            for (const Figure& f : figures) {
                if (f.device != site.label || f.what != row.first)
                    continue;
                std::string note = f.note[0];
                if (f.note[1] != f.note[0])
                    note += " -> " + f.note[1];
                std::printf("%-36s %-15s %10s %10s %7s  %s\n", f.what.c_str(), f.device.c_str(),
                            text(f.value[0]).c_str(), text(f.value[1]).c_str(), text(ratioOf(f.value), "%.2f").c_str(),
                            note.c_str());
            }
        }
    }
    if (each) {
        std::printf("each record, median ms: %-12s %-15s %10s %10s %7s %10s %10s %7s\n", "", "device", "save fresh",
                    "after", "ratio", "read fresh", "after", "ratio");
        for (const SiteDevice& site : kSite) {
            for (int command : readCommands()) {
                double v[2][2];
                for (int kind = 0; kind < 2; ++kind)
                    for (int phase = 0; phase < 2; ++phase) {
                        const auto it = records[kind][phase].find({site.label, command});
                        v[kind][phase] = it == records[kind][phase].end() ? kNaN : it->second;
                    }
                std::printf("  %-34s %-15s %10s %10s %7s %10s %10s %7s\n", commandNote(command).c_str(), site.label,
                            text(v[0][0]).c_str(), text(v[0][1]).c_str(), text(ratioOf(v[0]), "%.2f").c_str(),
                            text(v[1][0]).c_str(), text(v[1][1]).c_str(), text(ratioOf(v[1]), "%.2f").c_str());
            }
        }
    }
    // The save and the read of a single record that grew most, beyond the figures above.
    for (int kind = 0; kind < 2; ++kind) {
        Worst growth;
        for (const auto& entry : records[kind][0]) {
            const auto after = records[kind][1].find(entry.first);
            if (after == records[kind][1].end())
                continue;
            const double v[2] = {entry.second, after->second};
            growth.take(ratioOf(v), entry.first.first + " " + commandNote(entry.first.second) + " " + text(v[0])
                                        + " -> " + text(v[1]) + " ms");
        }
        std::printf("most grown %s of one record: %s, %s\n", kind == 0 ? "save on ALL" : "read",
                    text(growth.value, "%.2f").c_str(), growth.where.c_str());
    }
    for (const auto& entry : refused) {
        std::string list;
        for (int command : entry.second)
            list += " " + std::to_string(command);
        std::printf("saves the device answered with a failure: %s:%s\n", entry.first.c_str(), list.c_str());
    }

    // A figure without a value: the device refused a call of it (see the saves refused above), or it
    // has no live stream. The goal lines leave it out and say how many there are.
    std::string missing;
    int missingCount = 0;
    std::map<Goal, int> missingOf;
    for (const Figure& f : figures)
        for (int phase = 0; phase < 2; ++phase)
            if (std::isnan(f.value[phase])) {
                missing += std::string(missingCount++ ? "; " : " ") + f.what + ", " + f.device
                           + (phase == 0 ? " (fresh)" : " (after)");
                if (f.channels >= 64)
                    ++missingOf[f.goal];
            }
    if (missingCount)
        std::printf("figures without a value:%s\n", missing.c_str());

    // The goal lines.
    Worst ratio;
    std::map<Goal, Worst> worst;
    for (const Figure& f : figures) {
        ratio.take(ratioOf(f.value), f.what + ", " + f.device);
        if (f.channels >= 64)
            for (double v : f.value)
                worst[f.goal].take(v, f.what + ", " + f.device);
    }
    auto unmeasured = [](int count) {
        return count ? "; " + std::to_string(count) + " without a value" : std::string();
    };
    std::printf("goals:\n");
    const std::string everyFigure =
        "every figure after " + std::to_string(saves) + " saves within 1.2\u00d7 of the fresh one";
    printGoal(everyFigure.c_str(), ratio.value >= 0 && ratio.value <= 1.2,
              "worst " + text(ratio.value, "%.2f") + ", " + ratio.where + unmeasured(missingCount));
    // Flat: the saves added at most 2 % to what the store held (each of them replaces what it saved).
    const double storeRatio = store[1].mb / tenth.mb;
    printGoal("the store's size flat", storeRatio <= 1.02 && store[1].logRows <= kLogCeiling * (long long)(sizeof kSite / sizeof kSite[0]),
              text(tenth.mb, "%.2f") + " MB after " + std::to_string(*marks.begin()) + " saves -> "
                  + text(store[1].mb, "%.2f") + " MB, " + text(storeRatio, "%.3f")
                  + "\u00d7 (at most 1.02\u00d7 counts as flat); the device log " + std::to_string(store[1].logRows)
                  + " entries, its ceiling " + std::to_string(kLogCeiling * (long long)(sizeof kSite / sizeof kSite[0])));
    // The files: at most 8 MB beyond the data at every count of saves and hour of alarms, and what
    // lies beyond it no more after all the saves (the last hour) than after a tenth of them (the
    // first hour), give or take the 4 MB the journal may hold before it is copied back.
    Worst beyond;
    for (const auto& f : files)
        beyond.take(f.second.beyondMb(), f.first);
    printGoal("the store's files within the data they hold plus 8 MB", beyond.value >= 0 && beyond.value <= 8,
              "worst " + text(beyond.value, "%.2f") + " MB beyond the data, " + beyond.where);
    auto filesAt = [&files](const std::string& what) {
        for (const auto& f : files)
            if (f.first == what)
                return f.second;
        return StoreFiles();
    };
    const std::string firstSaves = "after " + std::to_string(*marks.begin()) + " saves";
    const std::string lastSaves = "after " + std::to_string(saves) + " saves";
    const double grownSaves = filesAt(lastSaves).beyondMb() - filesAt(firstSaves).beyondMb();
    const double grownHours = filesAt(alarms.lastHour).beyondMb() - filesAt(alarms.firstHour).beyondMb();
    printGoal("the files beyond the data do not grow with more saves or hours (at most the journal's 4 MB more)",
              grownSaves <= 4 && grownHours <= 4,
              text(grownSaves, "%+.2f") + " MB from " + firstSaves + " to " + std::to_string(saves) + ", "
                  + text(grownHours, "%+.2f") + " MB from the first hour to the last");
    Worst slowestClose;
    for (const auto& c : closing)
        slowestClose.take(c.second, c.first);
    printGoal("closing the library within 100 ms", slowestClose.value >= 0 && slowestClose.value <= 100,
              "slowest " + text(slowestClose.value, "%.1f") + " ms, " + slowestClose.where);
    Figure encodeSave;
    for (const Figure& f : figures)
        if (f.what == kSave41) {
            const double r = ratioOf(f.value);
            const double worstRatio = ratioOf(encodeSave.value);
            if (std::isnan(worstRatio) || r > worstRatio)
                encodeSave = f;
        }
    const double encodeRatio = ratioOf(encodeSave.value);
    const std::string encodeGoal =
        "the encode save (41) on \"ALL\" after " + std::to_string(saves) + " saves within 1.5\u00d7 of its fresh one";
    printGoal(encodeGoal.c_str(), !std::isnan(encodeRatio) && encodeRatio <= 1.5,
              "worst " + text(encodeRatio, "%.2f") + ", " + encodeSave.device + " " + text(encodeSave.value[0], "%.2f")
                  + " -> " + text(encodeSave.value[1], "%.2f") + " ms");
    const std::tuple<Goal, double, const char*> lines[] = {
        {Goal::DiskAndSearch, 2.0, "at 64 channels a disk read and a day's search of one channel under 2 ms"},
        {Goal::SaveOnAll, 20.0, "a save on \"ALL\" of any record under 20 ms"},
        {Goal::Read, 5.0, "a configuration read under 5 ms"},
        {Goal::Status, 2.0, "channel and decoder status under 2 ms"},
        {Goal::LiveStart, 1.0, "a live stream's start under 1 ms on the calling thread"},
        {Goal::EncodeSavePlaying, 50.0, "an encode save with 16 windows playing under 50 ms"},
    };
    for (const auto& line : lines) {
        const Worst& w = worst[std::get<0>(line)];
        printGoal(std::get<2>(line), w.value >= 0 && w.value < std::get<1>(line),
                  "at 64 channels, worst " + text(w.value, "%.2f") + " ms, " + w.where
                      + unmeasured(missingOf[std::get<0>(line)]));
    }
    return 0;
}

#include "bench_simcosts.moc"
