// The simulated site for tests that talk to the device library directly: runs the library on a
// temporary runtime folder ("<tmp>/data" is its data folder, "<tmp>/config.ini" its settings),
// quiet (no timer alarms, instant LAN search), and records every message of the callback with the
// thread it came on and copies of the records and texts it carries.
#pragma once

#include "TavuClient.h"
#include "TavuTestControl.h"
#include "testwait.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <thread>

// A record read from bytes: as much of it as they hold, the rest zero.
template <typename Record>
Record recordFrom(const QByteArray& data)
{
    Record r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(&r, data.constData(), std::min(sizeof r, size_t(data.size())));
    return r;
}

template <typename Record>
QByteArray bytesOf(const Record& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
}

// The int field of a record at a byte offset.
inline int intAt(const QByteArray& record, std::size_t offset)
{
    int v = 0;
    std::memcpy(&v, record.constData() + offset, sizeof v);
    return v;
}

inline void setIntAt(QByteArray* record, std::size_t offset, int value)
{
    record->replace(int(offset), int(sizeof value), reinterpret_cast<const char*>(&value), int(sizeof value));
}

struct SimMessage {
    int type = 0;
    int sub = 0;
    long id = 0;
    int a = 0;
    int b = 0;
    bool textNull = true;
    bool dataNull = true;
    intptr_t textValue = 0; // the text place read as a number (some messages carry a result there)
    intptr_t dataValue = 0;
    unsigned long n = 0;
    QByteArray text; // a copy of the record or text the message carries (see SimSite::copyText)
    QByteArray data; // a copy of the data text of the download progress messages
    std::thread::id thread;
};

class SimSite : public KestoTest::StepWaits
{
public:
    // A device of the site answers a login this quickly in the tests (300 ms as shipped): tests that
    // restart the library many times do not wait for it.
    static constexpr int kLoginDelayMs = 30;
    // How long a test waits for the library to deliver what it queued. A read hands the library a
    // buffer that it fills on its own thread: the buffer must outlive a slow machine's delay.
    static constexpr int kIdleMs = kWaitMs;

    virtual ~SimSite() = default;

    // How much of a message's text is copied: the record size, -1 for a zero-ended text, 0 for none.
    static int copyText(int type, int sub)
    {
        switch (type) {
        case Tavu_Msg_Device:
            if (sub == Tavu_DevMsg_LogEntry)
                return sizeof(tagTavu_LogInfo);
            if (sub == Tavu_DevMsg_RecordFound)
                return sizeof(tagTavu_RecordInfo);
            return 0;
        case Tavu_Msg_Config:
            if (sub == Tavu_CfgMsg_ChannelNames)
                return 4096;
            if (sub == Tavu_CfgMsg_DecoderStatus)
                return 13696;
            if (sub == Tavu_CfgMsg_QualifiedRate)
                return 6 * sizeof(int);
            return 0;
        case Tavu_Msg_PlayWnd:
            if (sub == Tavu_WndMsg_ViewRemoved)
                return sizeof(tagTavu_ViewProjectInfo);
            if (sub == Tavu_WndMsg_Capture || sub == Tavu_WndMsg_RecordOn || sub == Tavu_WndMsg_DownloadPos
                || sub == Tavu_WndMsg_DownloadTimePos || sub == Tavu_WndMsg_DownloadState
                || sub == Tavu_WndMsg_DownloadTimeState || sub == Tavu_WndMsg_AviDone)
                return -1;
            return 0;
        default:
            return 0;
        }
    }

    static void callback(int type, int sub, long id, int a, int b, char* text, char* data, unsigned long n,
                         void* user)
    {
        auto* self = static_cast<SimSite*>(user);
        SimMessage m;
        m.type = type;
        m.sub = sub;
        m.id = id;
        m.a = a;
        m.b = b;
        m.n = n;
        m.textNull = text == nullptr;
        m.dataNull = data == nullptr;
        m.textValue = reinterpret_cast<intptr_t>(text);
        m.dataValue = reinterpret_cast<intptr_t>(data);
        m.thread = std::this_thread::get_id();
        if (text) {
            const int size = copyText(type, sub);
            if (size > 0)
                m.text = QByteArray(text, size);
            else if (size < 0)
                m.text = QByteArray(text);
        }
        if (type == Tavu_Msg_PlayWnd && (sub == Tavu_WndMsg_DownloadPos || sub == Tavu_WndMsg_DownloadTimePos)
            && data)
            m.data = QByteArray(data);
        if (self->onMessage)
            self->onMessage(m);
        QMutexLocker lock(&self->mutex);
        self->messages.append(m);
    }

    QString dataDir() const { return QDir(dir.path()).filePath(QStringLiteral("data")); }

    // Starts the library on the temporary folder, with a site file of the test's own when given.
    virtual bool start(const QString& siteFile = QString())
    {
        if (!dir.isValid())
            return false;
        TavuTest_SetDataDir(dataDir());
        TavuTest_SetSiteFile(siteFile);
        TavuTest_SetAlarmInterval(0); // no timer alarms unless a test asks for them
        TavuTest_SetMaintenanceInterval(0); // no automatic maintenance either
        TavuTest_SetInstantSearch(true);
        TavuTest_SetLoginDelay(kLoginDelayMs);
        TavuTest_SetPasswordHashRounds(1); // the tests log in often: a hash of one round
        return Tavu_Client_Init(nullptr, &SimSite::callback, this, 0) > 0;
    }

    // Restarts the library on the same folder.
    bool restart()
    {
        Tavu_Client_UnInit();
        clear();
        return Tavu_Client_Init(nullptr, &SimSite::callback, this, 0) > 0;
    }

    virtual void stop()
    {
        Tavu_Client_UnInit();
        TavuTest_SetAlarmInterval(-1);
        TavuTest_SetMaintenanceInterval(-1);
        TavuTest_SetInstantSearch(false);
        TavuTest_SetReconnectDelay(0);
        TavuTest_SetLoginDelay(0);
        TavuTest_SetSiteFile(QString());
        TavuTest_SetClock(0);
        TavuTest_SetPasswordHashRounds(0);
        clear();
    }

    void clear()
    {
        QMutexLocker lock(&mutex);
        messages.clear();
    }

    QList<SimMessage> take(int type, int sub, long id = -1)
    {
        QMutexLocker lock(&mutex);
        QList<SimMessage> out;
        for (const SimMessage& m : messages)
            if (m.type == type && m.sub == sub && (id < 0 || m.id == id))
                out.append(m);
        return out;
    }

    int count(int type, int sub, long id = -1) { return take(type, sub, id).size(); }

    QList<SimMessage> all()
    {
        QMutexLocker lock(&mutex);
        return messages;
    }

    // The messages of the alarms the site's timer raises that `wanted` keeps, once `count` of them
    // came (or the wait's bound passed); the timer raises alarms only meanwhile.
    QList<SimMessage> timerAlarms(int count, const std::function<bool(const SimMessage&)>& wanted)
    {
        clear();
        QList<SimMessage> found;
        TavuTest_SetAlarmInterval(20);
        waitStep("the timer's alarms", [&] {
            found.clear();
            for (const SimMessage& m : all())
                if (wanted(m))
                    found << m;
            return found.size() >= count;
        });
        TavuTest_SetAlarmInterval(0);
        return found;
    }

    // The last login answer of a device; 0 when none came.
    int loginResult(long id)
    {
        QList<SimMessage> list;
        waitStep("the login answer", [&] {
            list = take(Tavu_Msg_Device, Tavu_DevMsg_Status, id);
            return !list.isEmpty();
        });
        return list.isEmpty() ? 0 : list.last().b;
    }

    // Adds a device of the built-in site by address and waits until it is online; 0 on failure.
    long addDevice(const char* ip = "192.168.1.10", int channels = 8, int devType = 0, const char* name = "dvr",
                   const char* password = "")
    {
        long group = Tavu_Client_AddGroup("site");
        if (group <= 0)
            group = 1;
        const int id = Tavu_Client_AddDeviceByIP(ip, 34567, "admin", password, 0, name, group, channels, devType, 1);
        return id > 0 && waitOnline(id) ? id : 0;
    }

    // Waits until the library reports the device online.
    bool waitOnline(long device)
    {
        // The library marks the device online just before its callback tells of the login: wait for
        // that message too, so that it cannot come in among what the test records next.
        const auto loggedIn = [this, device] {
            for (const SimMessage& m : take(Tavu_Msg_Device, Tavu_DevMsg_Status, device))
                if (m.b > 0)
                    return true;
            return false;
        };
        return waitStep("the device online with its login message", [this, device, &loggedIn] {
            Tavu_DeviceInfo info;
            return Tavu_Client_GetDeviceInfo(device, &info) > 0 && info.lOnline > 0 && loggedIn();
        });
    }

    // The library restarted on its store and the device logged in again.
    bool restartOnline(long device)
    {
        return (restart() || missed("the library starting again")) && waitOnline(device);
    }

    // The device went offline and logged in again after a restart that `start` began.
    bool backOnlineAfter(long device, const std::function<bool()>& start)
    {
        clear();
        if (!start())
            return missed("the device taking the restart (the call was refused)");
        return waitStep("the device going offline",
                        [this, device] { return count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device) > 0; })
               && waitStep("the device coming back online", [device] {
                      Tavu_DeviceInfo info;
                      return Tavu_Client_GetDeviceInfo(device, &info) > 0 && info.lOnline > 0;
                  });
    }

    // The device rebooted, starting again after 200 ms, and logged in again.
    bool rebootOnline(long device)
    {
        TavuTest_SetRestartTime(200);
        return backOnlineAfter(device, [device] { return Tavu_Client_RebootDevice(device) > 0; });
    }

    // The device logged out and in again with the account its entry holds: the login answer.
    int loginAgain(long device)
    {
        Tavu_Client_DeviceLoginOrLogout(device, 0);
        if (!TavuTest_WaitIdle(kIdleMs)) {
            missed("the library settling after the logout");
            return 0;
        }
        clear();
        Tavu_Client_DeviceLoginOrLogout(device, 1);
        return loginResult(device);
    }

    // The answer of a save through the call the pages use: its result; -1000 when the call was
    // refused, -1001 when the library did not settle, 0x7fffffff when no answer came. The record is
    // overwritten as soon as the call returns, as a page may reuse its buffer at once.
    int saveConfig(long device, int channel, int command, QByteArray record)
    {
        clear();
        if (Tavu_Client_SetDeviceConfig(device, channel, command, record.data(), record.size()) <= 0)
            return -1000;
        record.fill('\x5a');
        if (!TavuTest_WaitIdle(kIdleMs)) {
            missed("the library settling after the save");
            return -1001;
        }
        for (const SimMessage& m : take(Tavu_Msg_Config, Tavu_CfgMsg_Set))
            if (m.b == command)
                return int(m.textValue);
        missed("the save's answer");
        return 0x7fffffff;
    }

    // A save through the call the pages use answered that the device takes it up at a reboot.
    bool savedForReboot(long device, int channel, int command, const QByteArray& record)
    {
        const int answer = saveConfig(device, channel, command, record);
        if (answer == Tavu_Result_NeedReboot)
            return true;
        if (answer == -1000)
            return missed("the save's call (the library refused it)");
        if (answer == -1001 || answer == 0x7fffffff)
            return false; // the missing step is kept
        const QByteArray step =
            "the save's answer asking for a reboot (it answered " + QByteArray::number(answer) + ")";
        return missed(step.constData());
    }

    // A record as a page reads it, through the call the pages use; empty when the read failed or its
    // answer did not come as one answer with the record.
    QByteArray readConfig(long device, int channel, int command, int size)
    {
        QByteArray buffer(size, '\x77');
        clear();
        if (Tavu_Client_GetDeviceConfig(device, channel, command, buffer.data(), size, -1) <= 0)
            return QByteArray();
        if (!TavuTest_WaitIdle(kIdleMs)) {
            missed("the library settling after the read");
            return QByteArray();
        }
        const QList<SimMessage> answers = take(Tavu_Msg_Config, Tavu_CfgMsg_Get);
        if (answers.size() != 1 || long(answers.first().n) <= 0)
            return QByteArray();
        return buffer;
    }

    // The same through the synchronous calls: the record, empty when the read failed; the save's
    // result.
    QByteArray readConfigSync(long device, int channel, int command, int size)
    {
        QByteArray buffer(size, '\x77');
        return Tavu_Client_GetDeviceConfig_V2(device, channel, command, buffer.data(), size, -1) > 0 ? buffer
                                                                                                    : QByteArray();
    }

    int saveConfigSync(long device, int channel, int command, QByteArray record)
    {
        return Tavu_Client_SetDeviceConfig_V2(device, channel, command, record.data(), record.size());
    }

    // The files a record search of a channel finds; false when the search did not run to its end.
    bool searchRecords(long device, int channel, time_t from, time_t to, int type, QList<tagTavu_RecordInfo>* files)
    {
        clear();
        files->clear();
        if (Tavu_Client_QueryDeviceRecord(device, channel, from, to, type, 0, 0) <= 0)
            return false;
        QList<SimMessage> found;
        if (!waitStep("the search's last message", [&] {
                found = take(Tavu_Msg_Device, Tavu_DevMsg_RecordFound, device);
                return !found.isEmpty() && found.last().b <= 0;
            }))
            return false;
        for (const SimMessage& m : found)
            if (m.b == 1)
                files->append(recordFrom<tagTavu_RecordInfo>(m.text));
        return found.last().b == -1 || found.last().b == -2;
    }

    // A named configuration as the AI box's sources page reads it: the member of its name in the
    // answer; null when the read failed or the device answered another "Ret" than 100.
    QJsonValue namedConfig(long device, const QByteArray& name)
    {
        QByteArray answer(131072, '\0');
        tagTavu_JsonConfigRequest request;
        std::memset(&request, 0, sizeof request);
        request.pOutJson = answer.data();
        request.nOutSize = answer.size();
        request.nMsgCode = 1042;
        qstrncpy(request.szName, name.constData(), sizeof request.szName);
        clear();
        if (Tavu_Client_GetDeviceConfig(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&request),
                                        int(sizeof request), -1)
                <= 0
            || !TavuTest_WaitIdle(kWaitMs))
            return QJsonValue();
        const QList<SimMessage> answers = take(Tavu_Msg_Config, Tavu_CfgMsg_Get, device);
        if (answers.size() != 1 || long(answers.first().n) <= 0)
            return QJsonValue();
        const QJsonObject doc = QJsonDocument::fromJson(QByteArray(answer.constData())).object();
        return doc.value("Ret").toInt() == 100 ? doc.value(QString::fromLatin1(name)) : QJsonValue();
    }

    // A source slot set as the sources page sets it: the result the device answers with.
    int saveSlot(long device, int slot, const QJsonObject& info)
    {
        const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(slot) + ']';
        QByteArray text = QJsonDocument(QJsonObject{{"DevInfo", info}}).toJson();
        QByteArray answer(10240, '\0');
        tagTavu_JsonConfigRequest request;
        std::memset(&request, 0, sizeof request);
        request.pInJson = text.data();
        request.nInLen = text.size() + 1;
        request.pOutJson = answer.data();
        request.nOutSize = answer.size();
        request.nMsgCode = 1040;
        qstrncpy(request.szName, name.constData(), sizeof request.szName);
        clear();
        if (Tavu_Client_SetDeviceConfig(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&request), int(sizeof request))
                <= 0
            || !TavuTest_WaitIdle(kWaitMs))
            return -1000;
        const QList<SimMessage> answers = take(Tavu_Msg_Config, Tavu_CfgMsg_Set, device);
        return answers.size() == 1 ? int(answers.first().textValue) : 0x7fffffff;
    }

    static QJsonObject slotSource(const QString& address, int port, const QString& password, const QString& name)
    {
        return QJsonObject{{"Enable", true},       {"IPAddress", address}, {"Port", port},
                           {"Channel", 0},         {"Protocol", "PRIVATE"}, {"UserName", "admin"},
                           {"PassWord", password}, {"ConfName", name},      {"SerialNo", ""},
                           {"MacAddr", ""},        {"DevType", "IPC"},      {"StreamType", "MAIN"},
                           {"MainRtspUrl", ""},    {"SubRtspUrl", ""},      {"Interval", 10}};
    }

    QTemporaryDir dir;
    QMutex mutex;
    QList<SimMessage> messages;
    // Called on the callback's thread for every message, before it is recorded.
    std::function<void(const SimMessage&)> onMessage;
};

// The recorder of the built-in site online with one channel, or the test fails.
#define SIM_NEED_DEVICE(site, id)                                                                   \
    const long id = (site).addDevice("192.168.1.10", 1);                                            \
    QVERIFY2(id > 0, "the simulator did not add the device");
