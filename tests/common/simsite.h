// The simulated site for tests that talk to the device library directly: runs the library on a
// temporary runtime folder ("<tmp>/data" is its data folder, "<tmp>/config.ini" its settings),
// quiet (no timer alarms, instant LAN search), and records every message of the callback with the
// thread it came on and copies of the records and texts it carries.
#pragma once

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <thread>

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

class SimSite
{
public:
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
        TavuTest_SetInstantSearch(true);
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
        TavuTest_SetInstantSearch(false);
        TavuTest_SetReconnectDelay(0);
        TavuTest_SetSiteFile(QString());
        TavuTest_SetClock(0);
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

    // The last login answer of a device, waiting up to 5 s; 0 when none came.
    int loginResult(long id)
    {
        for (int i = 0; i < 500; ++i) {
            QList<SimMessage> list = take(Tavu_Msg_Device, Tavu_DevMsg_Status, id);
            if (!list.isEmpty())
                return list.last().b;
            QTest::qWait(10);
        }
        return 0;
    }

    // Adds a device of the built-in site by address and waits until it is online; 0 on failure.
    long addDevice(const char* ip = "192.168.1.10", int channels = 8, int devType = 0, const char* name = "dvr",
                   const char* password = "")
    {
        long group = Tavu_Client_AddGroup("site");
        if (group <= 0)
            group = 1;
        const int id = Tavu_Client_AddDeviceByIP(ip, 34567, "admin", password, 0, name, group, channels, devType, 1);
        if (id <= 0)
            return 0;
        for (int i = 0; i < 500; ++i) {
            Tavu_DeviceInfo info;
            if (Tavu_Client_GetDeviceInfo(id, &info) > 0 && info.lOnline > 0)
                return id;
            QTest::qWait(10);
        }
        return 0;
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
