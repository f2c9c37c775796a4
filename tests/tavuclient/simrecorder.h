// A small fixture for the simulator tests of configuration, logs, views, tours and plans: runs the
// library on a temporary data folder and records every message of the callback.
#pragma once

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>


struct SimMessage {
    int type = 0;
    int sub = 0;
    long id = 0;
    int a = 0;
    int b = 0;
    const char* textPtr = nullptr;
    intptr_t dataValue = 0;
    unsigned long n = 0;
    QByteArray text; // copy of a record the message carries (see SimRecorder::recordSize)
    std::thread::id thread;
};

class SimRecorder
{
public:
    // Size of the record a message carries at text, 0 when it carries none.
    static int recordSize(int type, int sub)
    {
        if (type == Tavu_Msg_Device && sub == Tavu_DevMsg_LogEntry)
            return sizeof(tagTavu_LogInfo);
        if (type == Tavu_Msg_PlayWnd && sub == Tavu_WndMsg_ViewRemoved)
            return sizeof(tagTavu_ViewProjectInfo);
        return 0;
    }

    static void callback(int type, int sub, long id, int a, int b, char* text, char* data, unsigned long n, void* user)
    {
        auto* self = static_cast<SimRecorder*>(user);
        SimMessage m;
        m.type = type;
        m.sub = sub;
        m.id = id;
        m.a = a;
        m.b = b;
        m.textPtr = text;
        m.dataValue = reinterpret_cast<intptr_t>(data);
        m.n = n;
        m.thread = std::this_thread::get_id();
        if (int size = recordSize(type, sub))
            if (text)
                m.text = QByteArray(text, size);
        if (self->onMessage)
            self->onMessage(m);
        QMutexLocker lock(&self->mutex);
        self->messages.append(m);
    }

    bool start()
    {
        if (!dir.isValid())
            return false;
        TavuTest_SetDataDir(dir.path());
        TavuTest_SetSiteFile(QString());
        return Tavu_Client_Init(nullptr, &SimRecorder::callback, this, 0) > 0;
    }

    // Restarts the library on the same data folder.
    bool restart()
    {
        Tavu_Client_UnInit();
        clear();
        return Tavu_Client_Init(nullptr, &SimRecorder::callback, this, 0) > 0;
    }

    void stop()
    {
        Tavu_Client_UnInit();
        TavuTest_SetClock(0);
        clear();
    }

    void clear()
    {
        QMutexLocker lock(&mutex);
        messages.clear();
    }

    QList<SimMessage> take(int type, int sub)
    {
        QMutexLocker lock(&mutex);
        QList<SimMessage> out;
        for (const SimMessage& m : messages)
            if (m.type == type && m.sub == sub)
                out.append(m);
        return out;
    }

    int count(int type, int sub) { return take(type, sub).size(); }

    QList<SimMessage> all()
    {
        QMutexLocker lock(&mutex);
        return messages;
    }

    // Adds a device of the site by address and waits until it is online; 0 when that fails.
    long addOnlineDevice(const char* name = "dvr", const char* ip = "192.168.1.10", const char* password = "")
    {
        long group = Tavu_Client_AddGroup("sim");
        if (group <= 0)
            group = 1;
        int id = Tavu_Client_AddDeviceByIP(ip, 34567, "admin", password, 0, name, group, 1, 0, 1);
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
    std::function<void(const SimMessage&)> onMessage;
};

#define SIM_NEED_DEVICE(rec, id)                                                                    \
    const long id = (rec).addOnlineDevice();                                                        \
    QVERIFY2(id > 0, "the simulator did not add the device");
