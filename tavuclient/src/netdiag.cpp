// Network diagnostics of a simulated device. The lost-connection history is an ordinary stored
// record with a default per device kind; switching the history off clears it, and a reset clears one
// channel. The data streams run on one thread of their own: every interval each running stream hands
// one JSON text to the callback of the record that started it. A stop request ends a stream before
// it returns, so that no callback of that stream runs once the caller has its result.
#include "netdiag.h"
#include "recordbytes.h"

#include "TavuTestControl.h"
#include "configdefaults.h"
#include "commands.h"
#include "devicerights.h"
#include "digitalchannels.h"
#include "storechange.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

namespace tavusim {
namespace {

const int kDiagMaxChannels = 64;
const int kMaxDrops = 2048;

// Text into a fixed field, cut and zero-terminated.
template <int N> void setText(char (&field)[N], const QByteArray& text)
{
    configCopyText(field, N, text);
}

// Lost-connection history ---------------------------------------------------------------------

// The address of the camera on a channel of a device as it answers now; empty when the channel has
// none. An IP camera is its own channel; a digital channel has the camera its source reaches
// (digital: digitalChannelAddresses); a recorder's other channels have cameras but every fourth,
// which stays empty.
QByteArray cameraAddress(const DeviceState& device, int nChannel, const QList<QByteArray>& digital)
{
    if (device.nDevType == Tavu_DevType_IPC) {
        if (nChannel != 0)
            return QByteArray();
        return !device.ip.isEmpty() ? device.ip : QByteArray("192.168.1.101");
    }
    const int entry = nChannel - std::max(0, device.nChannelNum);
    if (entry >= 0 && entry < digital.size())
        return digital.at(entry);
    return nChannel % 4 != 3 ? QByteArray("192.168.1.") + QByteArray::number(101 + nChannel) : QByteArray();
}

int historyChannels(const DeviceState& device)
{
    return device.nDevType == Tavu_DevType_IPC
               ? 1
               : std::min(kDiagMaxChannels, std::max(1, device.nChannelNum + device.nExtChannelNum));
}

} // namespace

void lostConnectLogDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_LostConetLogInfoAll> all(record);
    if (!all)
        return;
    const int channels = historyChannels(device);
    const QList<QByteArray> digital = digitalChannelAddresses(device);
    all->nChannelNum = channels;
    all->bEnable = 1;
    // Drops of the past week, counted back from the library's clock; a few per channel on two or
    // three days, in time order.
    // Counted from the start of the library's day, so that every read of a day shows the same drops.
    const QDateTime now = QDateTime(
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(Core::instance().now())).date().startOfDay());
    int next = 0;
    for (int ch = 0; ch < channels; ++ch) {
        tagTavu_LostConetLogInfo& entry = all->stChannel[ch];
        entry.nChannel = ch;
        entry.nStartIndex = next;
        const QByteArray address = cameraAddress(device, ch, digital);
        if (address.isEmpty())
            continue;
        setText(entry.szIP, address);
        setText(entry.szGateway, "192.168.1.1");
        setText(entry.szExtInfo, device.nDevType == Tavu_DevType_IPC ? "LAN" : "IPC");
        // By the site device, not the client's entry: an entry removed and added again shows the
        // same history.
        const int drops = static_cast<int>((static_cast<quint64>(device.nKey) * 7 + quint64(ch) * 5) % 6);
        for (int k = 0; k < drops && next < kMaxDrops; ++k) {
            const int daysBack = 6 - (k * 5) / std::max(1, drops);
            const QDateTime when = now.addDays(-daysBack).addSecs(8 * 3600 + (ch * 977 + k * 3571) % 36000);
            tagTavu_LostConetTime& drop = all->stLostTime[next++];
            drop.nChannel = ch;
            setText(drop.szTime, when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1());
            ++entry.nLostNum;
        }
    }
}

void showLostConnectAddresses(const DeviceState& device, QByteArray* record)
{
    RecordEdit<tagTavu_LostConetLogInfoAll> all(record);
    if (!all)
        return;
    // A device a test made with its history has the cameras that history names.
    QByteArray made;
    if (deviceMadeRecord(device.nKey, Tavu_Cfg_LostConnectLog, &made) && made.size() == record->size()) {
        const auto cameras = recordCopy<tagTavu_LostConetLogInfoAll>(made);
        for (int ch = 0; ch < kDiagMaxChannels; ++ch)
            std::memcpy(all->stChannel[ch].szIP, cameras->stChannel[ch].szIP, sizeof all->stChannel[ch].szIP);
        return;
    }
    const QList<QByteArray> digital = digitalChannelAddresses(device);
    for (int ch = 0; ch < historyChannels(device); ++ch)
        setText(all->stChannel[ch].szIP, cameraAddress(device, ch, digital));
}

namespace {

DeviceState deviceOf(long lDeviceID, int* pResult)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        *pResult = Tavu_Result_DeviceNotExist;
    else
        *pResult = device.online ? Tavu_Result_Success : Tavu_Result_Offline;
    return device;
}

QByteArray loadHistory(const DeviceState& device)
{
    return configLoadRecord(device, -1, Tavu_Cfg_LostConnectLog, int(sizeof(tagTavu_LostConetLogInfoAll)));
}

} // namespace

// Switching the history off clears every channel's drops; the settings are kept.
QByteArray lostConnectLogKept(const QByteArray& record)
{
    QByteArray out = record;
    {
        RecordEdit<tagTavu_LostConetLogInfoAll> all(&out);
        if (all && (all->bEnable & 1) == 0) {
            for (tagTavu_LostConetLogInfo& entry : all->stChannel)
                entry.nLostNum = 0;
            std::memset(all->stLostTime, 0, sizeof all->stLostTime);
        }
    }
    return out;
}

bool keepLostConnectReset(StoreChange& change, const DeviceState& device, int nChannel)
{
    if (nChannel < 0 || nChannel >= kDiagMaxChannels)
        return false;
    QByteArray record = loadHistory(device);
    {
        RecordEdit<tagTavu_LostConetLogInfoAll> all(&record);
        if (!all)
            return false;
        all->stChannel[nChannel].nLostNum = 0;
    }
    return keepConfigRecord(change, device, -1, Tavu_Cfg_LostConnectLog, record);
}

namespace {

// Data streams ----------------------------------------------------------------------------------

struct Stream {
    long lDeviceID = 0;
    QByteArray name;
    fTavuUploadDataCallBack callback = nullptr;
    unsigned long long user = 0;
    int seq = 0;
    std::int64_t due = 0;
};

struct Streams {
    std::mutex mutex;              // guards the list and the thread's state
    std::recursive_mutex calling;  // held while a callback runs; a stop waits on it
    std::condition_variable wake;
    std::list<Stream> list;
    std::thread thread;
    bool running = false;
    std::atomic<int> intervalMs{1000};
};

Streams& streams()
{
    static Streams s;
    return s;
}

QByteArray pingAddress(const DeviceState& device)
{
    QByteArray record = configLoadRecord(device, -1, Tavu_Cfg_PingAddress, 128);
    return QByteArray(record.constData(), static_cast<int>(qstrnlen(record.constData(), 128)));
}

// The address that answers a ping: the address itself, or for a host name an address of the
// documentation range made from the name.
QByteArray answeringAddress(const QByteArray& address)
{
    const QList<QByteArray> parts = address.split('.');
    bool dotted = parts.size() == 4;
    for (const QByteArray& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        dotted = dotted && ok && part.size() <= 3 && value >= 0 && value <= 255;
    }
    if (dotted)
        return address;
    return QByteArray("203.0.113.") + QByteArray::number(1 + qHash(address) % 250);
}

QByteArray pingPiece(const Stream& stream)
{
    DeviceState device;
    const bool known = lookupDevice(stream.lDeviceID, &device);
    const QByteArray address = known ? pingAddress(device) : QByteArray();
    // An empty address, or every tenth packet, gets no answer in time.
    if (address.isEmpty() || stream.seq % 10 == 0)
        return QByteArray("{\"Ret\":0,\"time\":0,\"realIP\":\"\"}");
    const int time = 6 + (stream.seq * 7 + static_cast<int>(qHash(address) % 13)) % 23;
    return QByteArray("{\"Ret\":1,\"time\":") + QByteArray::number(time) + ",\"realIP\":\""
           + answeringAddress(address) + "\"}";
}

QByteArray netflowPiece(const Stream& stream)
{
    // Bytes per second: the camera streams the device receives and the video it sends to clients,
    // moving a little from one second to the next.
    const double t = stream.seq + stream.lDeviceID * 3.0;
    const qint64 recv = 180 * 1024 + qint64(40 * 1024 * std::sin(t / 7.0)) + (stream.seq % 3) * 2048;
    const qint64 trans = 420 * 1024 + qint64(90 * 1024 * std::sin(t / 5.0)) + (stream.seq % 4) * 3072;
    return QByteArray("{\"Ret\":1,\"RecvRate\":") + QByteArray::number(recv) + ",\"TransRate\":"
           + QByteArray::number(trans) + "}";
}

void runStreams()
{
    Streams& s = streams();
    std::unique_lock<std::mutex> lock(s.mutex);
    while (s.running) {
        const std::int64_t now = monotonicMs();
        std::int64_t next = now + 1000;
        bool called = false;
        for (auto it = s.list.begin(); it != s.list.end(); ++it) {
            if (it->due > now) {
                next = std::min(next, it->due);
                continue;
            }
            Stream piece = *it;
            ++piece.seq;
            it->seq = piece.seq;
            it->due = now + s.intervalMs.load();
            next = std::min(next, it->due);
            // The callback runs without the list lock (it may start or stop streams) but under the
            // calling lock, which a stop takes before it returns.
            std::lock_guard<std::recursive_mutex> calling(s.calling);
            lock.unlock();
            QByteArray text = piece.name == "ping" ? pingPiece(piece) : netflowPiece(piece);
            piece.callback(0, 0, text.data(), static_cast<unsigned long>(text.size()),
                           static_cast<unsigned long>(piece.user));
            lock.lock();
            called = true;
            break; // the list may have changed while unlocked: look again from its start
        }
        if (!s.running)
            break;
        if (called)
            continue;
        const std::int64_t wait = std::max<std::int64_t>(0, next - monotonicMs());
        if (wait > 0)
            s.wake.wait_for(lock, std::chrono::milliseconds(wait));
    }
}

void startStream(long lDeviceID, const QByteArray& name, fTavuUploadDataCallBack callback,
                 unsigned long long user)
{
    Streams& s = streams();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A second start of the same stream for the same receiver replaces the first.
    s.list.remove_if([&](const Stream& st) { return st.user == user && st.name == name; });
    Stream stream;
    stream.lDeviceID = lDeviceID;
    stream.name = name;
    stream.callback = callback;
    stream.user = user;
    stream.due = monotonicMs() + s.intervalMs.load();
    s.list.push_back(stream);
    if (!s.running) {
        if (s.thread.joinable())
            s.thread.join();
        s.running = true;
        s.thread = std::thread(runStreams);
    }
    s.wake.notify_all();
}

// Ends the device's streams of that name; when this returns none of their callbacks runs or will.
void stopStream(long lDeviceID, const QByteArray& name)
{
    Streams& s = streams();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.list.remove_if([&](const Stream& st) { return st.lDeviceID == lDeviceID && st.name == name; });
    }
    // Waits for a callback in progress (a stop from inside a callback holds the lock already).
    std::lock_guard<std::recursive_mutex> calling(s.calling);
}

void streamsStop()
{
    Streams& s = streams();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.list.clear();
        s.running = false;
        s.wake.notify_all();
    }
    if (s.thread.joinable() && s.thread.get_id() != std::this_thread::get_id())
        s.thread.join();
}

void streamsStart() {}

TAVU_FAMILY("diagnostic streams", streamsStart, streamsStop)

QByteArray uploadName(const char* pBuffer)
{
    tagTavu_UploadDataRecord record;
    std::memcpy(&record, pBuffer, sizeof record);
    return QByteArray(record.szUploadName, static_cast<int>(qstrnlen(record.szUploadName, sizeof record.szUploadName)));
}

bool uploadCommand(int nCommand)
{
    return nCommand == Tavu_Cfg_UploadPing || nCommand == Tavu_Cfg_UploadNetflow;
}

// The stream a command runs: the name must be the command's own.
bool uploadRecordValid(int nCommand, const char* pBuffer, int nSize)
{
    if (!pBuffer || nSize != static_cast<int>(sizeof(tagTavu_UploadDataRecord)))
        return false;
    tagTavu_UploadDataRecord record;
    std::memcpy(&record, pBuffer, sizeof record);
    if (record.nUploadType != 8)
        return false;
    const QByteArray name = uploadName(pBuffer);
    return nCommand == Tavu_Cfg_UploadPing ? name == "ping" : name == "netflow";
}

} // namespace

bool netDiagHandlesGet(int nCommand)
{
    return uploadCommand(nCommand);
}

bool netDiagHandlesSet(int nCommand)
{
    return uploadCommand(nCommand);
}

int netDiagGet(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, bool bFixed, int nFixed)
{
    if (!uploadRecordValid(nCommand, pBuffer, nSize))
        return Tavu_Result_InvalidParam;
    int r = 0;
    deviceOf(lDeviceID, &r);
    if (bFixed)
        r = nFixed;
    tagTavu_UploadDataRecord record;
    std::memcpy(&record, pBuffer, sizeof record);
    if (r > 0 && record.pfnCallBack && record.pUser)
        startStream(lDeviceID, uploadName(pBuffer), record.pfnCallBack, record.pUser);
    Core::instance().post([lDeviceID, nChannel, nCommand, pBuffer, nSize, r] {
        Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_Get, lDeviceID, nChannel, nCommand, pBuffer,
                                 reinterpret_cast<char*>(static_cast<intptr_t>(nSize)),
                                 static_cast<unsigned long>(static_cast<long>(r)));
    });
    return bFixed ? nFixed : Tavu_Result_Success;
}

int netDiagSet(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, bool bFixed, int nFixed,
               bool bAnswerFixed, int nAnswer)
{
    int r = 0;
    const DeviceState device = deviceOf(lDeviceID, &r);
    r = configSaveRightResult(device, nCommand, r);
    if (bFixed)
        r = nFixed;
    if (bAnswerFixed)
        r = nAnswer;
    if (!uploadRecordValid(nCommand, pBuffer, nSize))
        return Tavu_Result_InvalidParam;
    // The stream ends whatever the device answers: it stops sending once asked.
    stopStream(lDeviceID, uploadName(pBuffer));
    Core::instance().messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Set, lDeviceID, nChannel, nCommand, r, 0, 0);
    return bFixed ? nFixed : Tavu_Result_Success;
}

} // namespace tavusim

void TavuTest_SetUploadInterval(int nMs)
{
    tavusim::streams().intervalMs.store(nMs <= 0 ? 1000 : nMs);
}
