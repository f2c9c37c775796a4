// Fixture of the simulator's video tests: the simulated site with the play-end and video-end reports,
// and frame objects that take pictures the way the client's renderer does.
#pragma once

#include "simsite.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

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

// Where a picture of the simulated site shows its time box: top left as the camera sees it, top
// right when the channel is mirrored, bottom left when it is flipped. The box's first text row holds
// the time's glyphs, many changes between dark and light along the row, where the colour bars make
// at most the two edges of their ramp stripe.
inline bool timeBoxAt(const std::vector<unsigned char>& i420, int width, int height, bool right, bool bottom)
{
    if (i420.size() < size_t(width) * size_t(height))
        return false;
    const int scale = std::max(2, height / 96);
    const int margin = scale * 2;
    const int boxWidth = 8 * 4 * scale + 2 * scale; // "hh:mm:ss"
    const int row = bottom ? height - 1 - (margin + scale) : margin + scale;
    const int first = right ? width - margin - boxWidth : margin;
    int changes = 0;
    for (int x = first + 1; x < first + boxWidth; ++x)
        changes += i420[size_t(row) * width + x] != i420[size_t(row) * width + x - 1] ? 1 : 0;
    return changes > 4;
}

// What startLive() waits for: two pictures in all the sink has taken, or two more than it had
// taken before the stream was asked for.
enum class FramesCounted { Total, New };

// Opens live video of a device's channel and stream in a window with a sink and waits for pictures.
inline bool startLive(VideoSink& sink, int wnd, long device, int channel, int stream, FramesCounted counted)
{
    if (Tavu_Client_CreatePlayWindow(wnd, &sink, 0) <= 0)
        return false;
    sink.windows.push_back(wnd);
    const int seen = counted == FramesCounted::New ? sink.frames() : 0;
    if (Tavu_Client_StartPreview(device, wnd, channel, stream, 0) <= 0)
        return false;
    return QTest::qWaitFor([&] { return sink.frames() >= seen + 2; }, kWaitMs);
}

class VideoFixture : public SimSite
{
public:
    static VideoFixture*& current()
    {
        static VideoFixture* f = nullptr;
        return f;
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

    bool start(const QString& siteFile = QString()) override
    {
        current() = this;
        TavuTest_SetFrameRate(25);
        if (!SimSite::start(siteFile))
            return false;
        Tavu_Client_SetVideoDataEndCallback(&VideoFixture::videoEnd);
        return true;
    }

    void stop() override
    {
        Tavu_Client_SetVideoDataEndCallback(nullptr);
        SimSite::stop();
        current() = nullptr;
        QMutexLocker lock(&mutex);
        reports.clear();
        ended.clear();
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

    QList<PlayReport> reports;
    QList<long> ended;
};
