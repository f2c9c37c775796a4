// Fixture of the site, device and user tests of the simulator: runs the library on a temporary
// runtime folder ("<tmp>/data" is the data folder, so "<tmp>/config.ini" is the runtime folder's
// settings) and records every message of the callback with the thread it came on.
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

#include <thread>

struct SiteMessage {
    int type = 0;
    int sub = 0;
    long id = 0;
    int a = 0;
    int b = 0;
    intptr_t textValue = 0;
    intptr_t dataValue = 0;
    unsigned long n = 0;
    QByteArray buffer; // copy of the channel name or channel source buffer a message hands back
    std::thread::id thread;
};

class SiteRecorder
{
public:
    static void callback(int type, int sub, long id, int a, int b, char* text, char* data, unsigned long n, void* user)
    {
        auto* self = static_cast<SiteRecorder*>(user);
        SiteMessage m;
        m.type = type;
        m.sub = sub;
        m.id = id;
        m.a = a;
        m.b = b;
        m.textValue = reinterpret_cast<intptr_t>(text);
        m.dataValue = reinterpret_cast<intptr_t>(data);
        m.n = n;
        m.thread = std::this_thread::get_id();
        if (type == Tavu_Msg_Config && text && (sub == Tavu_CfgMsg_ChannelNames || sub == Tavu_CfgMsg_DecoderStatus))
            m.buffer = QByteArray(text, sub == Tavu_CfgMsg_ChannelNames ? 4096 : 13696);
        QMutexLocker lock(&self->mutex);
        self->messages.append(m);
    }

    QString dataDir() const { return QDir(dir.path()).filePath(QStringLiteral("data")); }

    bool start(const QString& siteFile = QString())
    {
        if (!dir.isValid())
            return false;
        TavuTest_SetDataDir(dataDir());
        TavuTest_SetSiteFile(siteFile);
        TavuTest_SetAlarmInterval(0); // no timer alarms unless a test asks for them
        TavuTest_SetInstantSearch(true);
        return Tavu_Client_Init(nullptr, &SiteRecorder::callback, this, 0) > 0;
    }

    bool restart()
    {
        Tavu_Client_UnInit();
        clear();
        return Tavu_Client_Init(nullptr, &SiteRecorder::callback, this, 0) > 0;
    }

    void stop()
    {
        Tavu_Client_UnInit();
        TavuTest_SetAlarmInterval(-1);
        TavuTest_SetInstantSearch(false);
        TavuTest_SetReconnectDelay(0);
        TavuTest_SetSiteFile(QString());
        clear();
    }

    void clear()
    {
        QMutexLocker lock(&mutex);
        messages.clear();
    }

    QList<SiteMessage> take(int type, int sub, long id = -1)
    {
        QMutexLocker lock(&mutex);
        QList<SiteMessage> out;
        for (const SiteMessage& m : messages)
            if (m.type == type && m.sub == sub && (id < 0 || m.id == id))
                out.append(m);
        return out;
    }

    int count(int type, int sub, long id = -1) { return take(type, sub, id).size(); }

    // The last login answer (type 1 sub 3) of a device, waiting up to 5 s; 0 when none came.
    int loginResult(long id)
    {
        for (int i = 0; i < 500; ++i) {
            QList<SiteMessage> list = take(Tavu_Msg_Device, Tavu_DevMsg_Status, id);
            if (!list.isEmpty())
                return list.last().b;
            QTest::qWait(10);
        }
        return 0;
    }

    QTemporaryDir dir;
    QMutex mutex;
    QList<SiteMessage> messages;
};
