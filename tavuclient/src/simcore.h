// Shared machinery of the simulated device library: the callback thread and its timed task queue,
// the message callback, fixed results and the call log for tests, the clock, the data folder and the
// state database. Every call family (devices.cpp, users.cpp, video.cpp, ...) builds on this.
#pragma once

#include "TavuClient.h"
#include "storecheckpointer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tavusim {

// Formats call arguments for the call log.
inline QString argText(int v) { return QString::number(v); }
inline QString argText(long v) { return QString::number(v); }
inline QString argText(unsigned long v) { return QString::number(v); }
inline QString argText(unsigned int v) { return QString::number(v); }
inline QString argText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString argText(const char* v) { return v ? QStringLiteral("\"%1\"").arg(QString::fromLocal8Bit(v)) : QStringLiteral("null"); }
// A non-const char* is a buffer (records, answers) rather than a text: only its presence is logged.
inline QString argText(char* v) { return v ? QStringLiteral("buf") : QStringLiteral("null"); }
inline QString argText(const QString& v) { return QStringLiteral("\"%1\"").arg(v); }
template <typename T> QString argText(T* v) { return v ? QStringLiteral("ptr") : QStringLiteral("null"); }
// A window's record plan names its window, so that a log shows which plans went in which order.
inline QString argText(RecordPlanUnit* v) { return v ? QStringLiteral("window %1").arg(v->nWndNo) : QStringLiteral("null"); }
template <typename T> QString argText(const T& v) { return QStringLiteral("{}"); }
inline QString argList() { return QString(); }
template <typename A, typename... R> QString argList(const A& a, const R&... rest)
{
    QString tail = argList(rest...);
    return tail.isEmpty() ? argText(a) : argText(a) + QStringLiteral(", ") + tail;
}

// A prepared statement with bound parameters; steps with the store's lock held by the caller.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, long long value);
    Statement& bind(int index, int value) { return bind(index, static_cast<long long>(value)); }
    Statement& bind(int index, long value) { return bind(index, static_cast<long long>(value)); }
    Statement& bind(int index, const QByteArray& value); // bound as text
    Statement& bindBlob(int index, const void* data, int size);
    bool step();   // true while a row is available
    bool exec();   // runs to the end; false on an error
    // Whether the steps ran to the end of the rows: false while rows remain, and after an error
    // (which step() does not tell from the end).
    bool finished() const { return m_rc == SQLITE_DONE; }
    long long integer(int column) const;
    QByteArray text(int column) const;
    QByteArray blob(int column) const;
    bool ok() const { return m_stmt != nullptr; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK; // the last step's result
};

// Runs SQL that gives no rows (one statement or several); false on an error.
bool execSql(sqlite3* db, const char* sql);

// Runs steps as one write transaction (BEGIN IMMEDIATE), committed when every step succeeded.
// Anything that fails (another writer holding the store past the busy timeout, a step) rolls the
// whole of it back at once, so that nothing stays half made and no transaction stays open to
// swallow the run's later writes; a warning then says what stays as it was ("tavuclient:
// <unchanged>: <error>"). Returns whether the steps were committed. For the changes of an old
// store at the start, which the next start tries again when this one could not make them.
bool inWriteTransaction(sqlite3* db, const char* unchanged, const std::function<bool()>& steps);

// Whether the state database has a table of that name: 1 it has, 0 it has not, -1 when that could
// not be read.
int storeTable(sqlite3* db, const char* name);

// Files the rows of an old table kept under the client's entries (its column `column`) under the keys
// of the devices they reach (the temporary table temp.entry_keys(entry, key) the store's takeover
// fills): the table is made again with its own definition and the rows copied in the order they were
// written, a later row of the same primary key winning; rows of an entry that reaches no device are
// dropped. A table that does not exist is left alone. Inside the caller's transaction.
bool rekeyTable(sqlite3* db, const char* table, const char* column);

class Core
{
public:
    static Core& instance();

    // Library lifecycle.
    int init(fTavuMsgCallBack fn, void* user);
    void uninit();
    bool initialised() const { return m_initialised.load(); }

    // Runs a task on the callback thread after delayMs (tasks with equal times keep their order).
    void post(std::function<void()> task, int delayMs = 0);
    // Sends one message through the message callback from the callback thread. text and data are
    // copied and stay valid while the callback runs; a null QByteArray is passed as a null pointer.
    void message(int type, int sub, long id, int a, int b, const QByteArray& text = QByteArray(),
                 const QByteArray& data = QByteArray(), unsigned long n = 0, int delayMs = 0);
    // The same with plain numbers in the text and data places.
    void messageValues(int type, int sub, long id, int a, int b, intptr_t text, intptr_t data, unsigned long n,
                       int delayMs = 0);
    // Calls the message callback right now on the calling thread (which must be a library thread).
    void deliver(int type, int sub, long id, int a, int b, char* text, char* data, unsigned long n);
    bool waitIdle(int timeoutMs);
    bool onCallbackThread() const;

    // Test control: fixed results, call log, clock, data folder, site file.
    bool takeFixedResult(const char* function, int* result);
    void fixNextResult(const QString& function, int result);
    // The result a call answers with later through the callback, the call itself accepted.
    bool takeFixedAnswer(const char* function, int* result);
    void fixNextAnswer(const QString& function, int result);
    void logCall(const char* function, const QString& args);
    void setRecordCalls(bool on);
    QStringList takeCalls();
    time_t now() const;
    void setClock(time_t t);
    QString dataDir() const;
    void setDataDir(const QString& dir);
    QString siteFile() const;
    void setSiteFile(const QString& path);
    // How long a statement waits for the state database while another connection writes it, set
    // when init opens it.
    void setBusyTimeout(int ms) { m_busyTimeoutMs.store(ms >= 0 ? ms : kDefaultBusyTimeoutMs); }
    // Whether the journal's copier finds no store to open when init starts it.
    void setCopierRefused(bool refused) { m_copierRefused.store(refused); }

    // The state database, opened by init. Lock the store mutex around every use.
    sqlite3* db() const { return m_db; }
    std::recursive_mutex& storeMutex() { return m_storeMutex; }

    fTavuVideoDataEndCallBack videoDataEnd() const { return m_videoDataEnd.load(); }
    void setVideoDataEnd(fTavuVideoDataEndCallBack fn) { m_videoDataEnd.store(fn); }

private:
    Core() = default;
    void run();

    struct Task {
        std::int64_t due;
        std::uint64_t seq;
        std::function<void()> fn;
    };

    std::atomic<bool> m_initialised{false};
    std::atomic<fTavuMsgCallBack> m_callback{nullptr};
    std::atomic<void*> m_user{nullptr};
    std::atomic<fTavuVideoDataEndCallBack> m_videoDataEnd{nullptr};

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCond;
    std::condition_variable m_idleCond;
    std::multimap<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> m_tasks;
    std::uint64_t m_seq = 0;
    bool m_running = false;
    bool m_busy = false;
    std::thread m_thread;
    std::thread::id m_threadId;

    mutable std::mutex m_controlMutex;
    std::map<QString, std::vector<int>> m_fixed;
    bool m_recordCalls = false;
    QStringList m_calls;
    time_t m_clock = 0;
    QString m_dataDir;
    QString m_siteFile;
    static constexpr int kDefaultBusyTimeoutMs = 2000;
    std::atomic<int> m_busyTimeoutMs{kDefaultBusyTimeoutMs};
    std::atomic<bool> m_copierRefused{false};

    sqlite3* m_db = nullptr;
    // Copies the store's journal back into it while the library runs.
    StoreCheckpointer m_checkpointer;
    std::recursive_mutex m_storeMutex;
};

// Milliseconds of a monotonic clock.
std::int64_t monotonicMs();

// Keeps one number of a device in a table of the state database: `sql` inserts or replaces the row
// of the device (parameter 1) with the number (parameter 2). Takes the store's lock.
void storeDeviceNumber(const char* sql, long lDeviceID, long long value);

// The number a device's kept state (records, clock, disks, history, logs, ...) is filed under: the
// site device's key for an added device that reaches one, so that every added device of one site
// device sees one device and removing an entry forgets nothing; minus the entry's id for one that
// reaches none.
using DeviceKey = long long;

// Hooks between call families, each implemented by the family that owns the state.
struct DeviceState {
    long lDeviceID = 0;
    DeviceKey nKey = 0;
    QByteArray loginUser;           // the device account the added device logs in with
    QByteArray name;
    QByteArray ip;
    int nChannelNum = 0;
    int nExtChannelNum = 0;
    int nAlarmInNum = 0;
    int nAlarmOutNum = 0;
    int nDevType = 2;
    bool online = false;
    QList<QByteArray> channelNames; // the name of every channel as the site gives it (reported: channelnames.h)
    QByteArray serial;              // serial number, also the cloud ID
    QByteArray version;             // firmware version, as the device list shows it
};
// A short number of the device a key files (0 to 9999), for what a device shows or makes of itself
// that differs between devices (the number its pictures show, the networks it sees, ...): the same for
// every client entry of one site device.
inline int deviceNumber(DeviceKey key)
{
    return int((key < 0 ? -key : key) % 10000);
}
// A device that is a camera of its own rather than a recorder.
inline bool isCamera(const DeviceState& device)
{
    return device.nDevType == Tavu_DevType_IPC;
}
// devices.cpp: the state of an added device; false when the library has no such device.
bool lookupDevice(long lDeviceID, DeviceState* out);
// downloads.cpp: stores a setting of the video families (folders for downloads, alarm records and
// captures).
void saveVideoSetting(const char* name, const QString& value);
// devices.cpp: the key of an added device's state (see DeviceKey); 0 when the library has no such
// device. Cheap: for calls made often (every frame asks for its device's clock).
DeviceKey deviceKeyOf(long lDeviceID);
// devices.cpp: the client entries that reach the device of a key (every entry of one site device).
std::vector<long> deviceEntriesOf(DeviceKey key);
// devices.cpp: ids of every added device.
std::vector<long> deviceIds();
// devices.cpp: a device type as the state database keeps it, and back. A store whose one-time
// renumbering could not be made at this start (another writer held it) still holds the old numbers
// (hybrid recorder 3, decoder 4): the run reads and writes it in those, so that it stays in one
// numbering until a later start renumbers it whole. Store lock held.
int devTypeFromStore(int nStored);
int devTypeToStore(int nDevType);
// video.cpp: the device went offline: its open windows are reported as dropped.
void devicesWentOffline(long lDeviceID);
// devices.cpp: the added device starts again as at its reboot: offline, what it takes up at its
// start (devicerestart.h), logged in again after its restart time. On the callback thread.
void restartDevice(long lDeviceID);
// devices.cpp: a client user logged in: every stored device that is not connected logs in again,
// and the state of the connected ones is reported again.
void devicesUserLoggedIn();
// Each call family registers a start and a stop procedure under its name: start runs in Core::init
// after the database is open (create tables, load state, start timers), stop in Core::uninit before
// it closes (stop timers and threads). The order is the one list of family names in simcore.cpp
// (kFamilyOrder): starts run in it, stops in reverse.
struct FamilyRegistrar {
    FamilyRegistrar(const char* name, void (*start)(), void (*stop)());
};
void familiesStart();
void familiesStop();

} // namespace tavusim

#define TAVU_FAMILY(name, start, stop) \
    static tavusim::FamilyRegistrar tavuFamilyRegistrar_##start(name, start, stop);

// Opens a library call: logs it for tests and returns a result fixed by a test.
#define TAVU_BEGIN(...)                                                                     \
    tavusim::Core& core = tavusim::Core::instance();                                        \
    core.logCall(__func__, tavusim::argList(__VA_ARGS__));                                  \
    do {                                                                                    \
        int fixedResult_;                                                                   \
        if (core.takeFixedResult(__func__, &fixedResult_))                                  \
            return fixedResult_;                                                            \
    } while (0)

// The same for calls without a result (a fixed result is consumed and ignored).
#define TAVU_BEGIN_VOID(...)                                                                \
    tavusim::Core& core = tavusim::Core::instance();                                        \
    core.logCall(__func__, tavusim::argList(__VA_ARGS__));                                  \
    do {                                                                                    \
        int fixedResult_;                                                                   \
        if (core.takeFixedResult(__func__, &fixedResult_))                                  \
            return;                                                                         \
    } while (0)
