// Fixture of the simulator's video tests: runs the library on a temporary data folder, records the
// callback's messages with copies of the texts and records they carry, and offers frame objects
// that take pictures the way the client's renderer does.
#pragma once

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <thread>
#include <vector>

struct VideoMessage {
    int type = 0;
    int sub = 0;
    long id = 0;
    int a = 0;
    int b = 0;
    bool textNull = true;
    QByteArray text;        // a copy of the text (or of the record it carries)
    bool dataNull = true;
    QByteArray data;        // a copy of the data text
    intptr_t textValue = 0; // the text place read as a number
    intptr_t dataValue = 0;
    unsigned long n = 0;
    std::thread::id thread;
};

struct PlayReport {
    long a;
    long b;
    long c;
};

// A frame object with the renderer's slot: keeps a private copy of the newest picture.
class VideoSink : public QObject
{
    Q_OBJECT
public:
    // Windows this sink was registered for: unregistered when it goes, as the client's frames do,
    // so that the library's thread never delivers to a sink that is gone.
    std::vector<int> windows;
    ~VideoSink() override
    {
        for (int wnd : windows)
            Tavu_Client_CreatePlayWindow(wnd, nullptr, 0);
    }

    struct Call {
        unsigned long buffer;
        int width;
        int height;
        int size;
    };

    int frames()
    {
        QMutexLocker lock(&mutex);
        return frameCount;
    }
    QList<Call> calls()
    {
        QMutexLocker lock(&mutex);
        return history;
    }
    QList<unsigned long> markers()
    {
        QMutexLocker lock(&mutex);
        QList<unsigned long> out;
        for (const Call& c : history)
            if (c.buffer <= 1)
                out << c.buffer;
        return out;
    }
    bool firstCallIsStart()
    {
        QMutexLocker lock(&mutex);
        return !history.isEmpty() && history.first().buffer == 1;
    }
    std::vector<unsigned char> picture()
    {
        QMutexLocker lock(&mutex);
        return copy;
    }
    std::thread::id lastThread()
    {
        QMutexLocker lock(&mutex);
        return thread;
    }

public slots:
    void slot_BufferChange(unsigned long dwBuffer, int nWidth, int nHeight, int nSize)
    {
        QMutexLocker lock(&mutex);
        thread = std::this_thread::get_id();
        if (history.size() < 2000)
            history.append({dwBuffer, nWidth, nHeight, nSize});
        if (dwBuffer > 1) {
            copy.resize(static_cast<size_t>(nSize));
            std::memcpy(copy.data(), reinterpret_cast<const void*>(dwBuffer), static_cast<size_t>(nSize));
            ++frameCount;
        }
    }

private:
    QMutex mutex;
    QList<Call> history;
    std::vector<unsigned char> copy;
    int frameCount = 0;
    std::thread::id thread;
};

class VideoFixture
{
public:
    static VideoFixture*& current()
    {
        static VideoFixture* f = nullptr;
        return f;
    }

    static bool copiesText(int type, int sub)
    {
        if (type == Tavu_Msg_PlayWnd)
            return sub == Tavu_WndMsg_Capture || sub == Tavu_WndMsg_RecordOn || sub == Tavu_WndMsg_DownloadPos
                || sub == Tavu_WndMsg_DownloadTimePos || sub == Tavu_WndMsg_DownloadState
                || sub == Tavu_WndMsg_DownloadTimeState || sub == Tavu_WndMsg_AviDone;
        return false;
    }

    static void callback(int type, int sub, long id, int a, int b, char* text, char* data, unsigned long n,
                         void* user)
    {
        auto* self = static_cast<VideoFixture*>(user);
        VideoMessage m;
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
        if (type == Tavu_Msg_Device && sub == Tavu_DevMsg_RecordFound && text)
            m.text = QByteArray(text, sizeof(tagTavu_RecordInfo));
        else if (copiesText(type, sub) && text)
            m.text = QByteArray(text);
        if (type == Tavu_Msg_PlayWnd && (sub == Tavu_WndMsg_DownloadPos || sub == Tavu_WndMsg_DownloadTimePos) && data)
            m.data = QByteArray(data);
        QMutexLocker lock(&self->mutex);
        self->messages.append(m);
    }

    static void playEnd(long a, long b, long c, void* user)
    {
        auto* self = static_cast<VideoFixture*>(user);
        QMutexLocker lock(&self->mutex);
        self->reports.append({a, b, c});
    }

    static bool videoEnd(long frame)
    {
        VideoFixture* self = current();
        if (!self)
            return false;
        QMutexLocker lock(&self->mutex);
        self->ended.append(frame);
        return true;
    }

    bool start()
    {
        if (!dir.isValid())
            return false;
        current() = this;
        TavuTest_SetDataDir(dir.path() + QStringLiteral("/data"));
        TavuTest_SetSiteFile(QString());
        TavuTest_SetFrameRate(25);
        if (Tavu_Client_Init(nullptr, &VideoFixture::callback, this, 0) <= 0)
            return false;
        Tavu_Client_SetVideoDataEndCallback(&VideoFixture::videoEnd);
        return true;
    }

    void stop()
    {
        Tavu_Client_SetVideoDataEndCallback(nullptr);
        Tavu_Client_UnInit();
        TavuTest_SetClock(0);
        current() = nullptr;
        QMutexLocker lock(&mutex);
        messages.clear();
        reports.clear();
        ended.clear();
    }

    QList<VideoMessage> take(int type, int sub)
    {
        QMutexLocker lock(&mutex);
        QList<VideoMessage> out;
        for (const VideoMessage& m : messages)
            if (m.type == type && m.sub == sub)
                out.append(m);
        return out;
    }
    int count(int type, int sub) { return take(type, sub).size(); }
    QList<VideoMessage> all()
    {
        QMutexLocker lock(&mutex);
        return messages;
    }
    QList<PlayReport> playReports()
    {
        QMutexLocker lock(&mutex);
        return reports;
    }
    QList<long> endedFrames()
    {
        QMutexLocker lock(&mutex);
        return ended;
    }

    // Adds a device of the built-in site by address and waits until it is online; 0 on failure.
    long addDevice(const char* ip = "192.168.1.10", int channels = 8, int devType = 0, const char* name = "dvr")
    {
        long group = Tavu_Client_AddGroup("video");
        if (group <= 0)
            group = 1;
        int id = Tavu_Client_AddDeviceByIP(ip, 34567, "admin", "", 0, name, group, channels, devType, 1);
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
    QList<VideoMessage> messages;
    QList<PlayReport> reports;
    QList<long> ended;
};
