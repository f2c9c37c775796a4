// Live video of the simulated library: play windows, their frame objects and the one producer
// thread that renders and hands pictures to every window on a timed schedule.
#include "digitalchannels.h"
#include "deviceclock.h"
#include "devicerights.h"
#include "framesource.h"
#include "mappedbuffer.h"
#include "simcore.h"
#include "streamformats.h"
#include "videosession.h"

#include "TavuTestControl.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>

namespace tavusim {
namespace {

// The fields fall under two locks: State::m covers what the schedule and the API calls change,
// deliver covers the picture memory and the calls into the frame object. deliverWindow copies what
// it needs under State::m and then works with deliver alone.
struct Window {
    // Held while the window's frame object is called; registration takes it too, so that after a
    // registration returns no call into the previous object runs or starts.
    std::recursive_mutex deliver;

    // Guarded by State::m.
    QObject* obj = nullptr;
    QMetaMethod slot;
    int kind = video::Idle;
    long dev = 0;
    int channel = 0;
    int stream = 0;
    int width = 0;
    int height = 0;
    // A fresh number from State::nextSession at the start and again at the end of a session. A
    // queued activate or a playback call that carries an older number finds a mismatch and does
    // nothing.
    std::uint64_t session = 0;
    bool active = false;           // the open messages went out: pictures may flow
    QObject* startedObj = nullptr; // the object that got the video-start marker of this session
    bool render = true;            // render switch of the page
    bool paused = false;           // playback paused
    int steps = 0;                 // single pictures asked for while paused
    time_t drawTime = 0;           // playback: the recording time shown
    // Steady-clock microseconds as nowUs gives them; an unpaused window gets its next picture once
    // this is no later than now.
    std::int64_t nextDueUs = 0;
    int fps = 0;                   // live: the stream's frame rate (0: the library's rate alone)
    // Advances for each picture taken off the schedule, even when no frame object is registered to
    // receive it.
    std::uint64_t frameNo = 0;
    QObject* endObj = nullptr;     // an ended session's object still to get the end marker
    QMetaMethod endSlot;
    // Counts pictures whose slot call has returned, across sessions; skipped frames and the start
    // and end markers do not count.
    long delivered = 0;

    // Guarded by deliver. The picture handed to the frame object; made and freed on the producer
    // thread, on pages of its own so that a closed window's picture goes back to the system.
    std::unique_ptr<MappedBuffer> buffer;
    bool noMemory = false; // a picture skipped for want of memory was logged; cleared by the next one
    std::shared_ptr<const FrameSource::Pattern> pattern;
    // Device and channel the cached pattern was built for; -1 marks that none is cached.
    long patternDev = -1;
    int patternChannel = -1;
    int patternNumber = 0; // the number the pictures show for the device (deviceNumber)
};

// nextSession is shared by all windows, so a number from one window never matches another's
// session. The atomics are read in places that do not hold m.
struct State {
    std::mutex m;
    std::condition_variable cv;
    Window windows[kWindowCount];
    std::uint64_t nextSession = 0;
    bool stopProducer = false;
    std::thread producer;
    // The library's rate, which also caps a live stream's own rate.
    std::atomic<int> fps{25};
    std::atomic<bool> running{false};
    // An ended video is reported through the end-of-video callback alone, without the empty
    // picture handed to the window's frame object first.
    std::atomic<bool> endByCallbackOnly{false};
};

State& st()
{
    static State s;
    return s;
}

// The steady clock keeps the picture schedule unaffected when the system time is set forward or
// back.
std::int64_t nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The direct connection runs the slot on the calling thread and returns after it, so the picture
// has to be used or copied within the slot. The buffer argument is 1 for the start marker, 0 for
// the end marker and otherwise the picture's address; both markers carry zero sizes.
void invokeSlot(const QMetaMethod& slot, QObject* obj, unsigned long buffer, int width, int height, int size)
{
    slot.invoke(obj, Qt::DirectConnection, Q_ARG(unsigned long, buffer), Q_ARG(int, width), Q_ARG(int, height),
                Q_ARG(int, size));
}

// Ends the window's session; the caller holds State::m.
void endSessionLocked(State& s, Window& w)
{
    w.kind = video::Idle;
    w.active = false;
    // The new number makes calls still carrying the ended session's number harmless.
    w.session = ++s.nextSession;
    // An end marker is owed just to an object that was marked as started. A session that ends
    // before its first picture leaves nothing to report. The marker is not sent here: the producer
    // thread takes it from endObj.
    if (w.startedObj) {
        w.endObj = w.startedObj;
        w.endSlot = w.slot;
    }
    w.startedObj = nullptr;
    w.paused = false;
    w.steps = 0;
    // Wakes the producer so that the end marker goes out now and not when its current wait runs
    // out.
    s.cv.notify_all();
}

// Delivers what one window is owed: a pending end marker, then possibly one picture. The decision
// is made under State::m, but the slots, the callback and the rendering run with just deliver
// held, so a slot may call API functions that take State::m. deliver is recursive, so a slot may
// also register a new object for its own window.
void deliverWindow(int index)
{
    State& s = st();
    Window& w = s.windows[index];
    std::lock_guard<std::recursive_mutex> deliverLock(w.deliver);
    QObject* endObj = nullptr;
    QMetaMethod endSlot;
    QObject* obj = nullptr;
    QMetaMethod slot;
    bool needStart = false;
    bool frame = false;
    int width = 0;
    int height = 0;
    long dev = 0;
    int channel = 0;
    std::uint64_t frameNo = 0;
    time_t shown = 0;
    bool live = false;
    bool idle = false;
    {
        std::lock_guard<std::mutex> lock(s.m);
        idle = w.kind == video::Idle;
        // Cleared as it is taken, so the marker is sent once.
        if (w.endObj) {
            endObj = w.endObj;
            endSlot = w.endSlot;
            w.endObj = nullptr;
        }
        // The producer let go of State::m after choosing this window, so a stop, pause or render
        // switch may have come in between; the conditions are tested again here.
        if (w.active && w.kind != video::Idle && w.render) {
            std::int64_t now = nowUs();
            // A step consumes one requested picture and leaves nextDueUs alone, because a paused
            // window does not follow the schedule.
            bool step = w.paused && w.steps > 0;
            if (step || (!w.paused && w.nextDueUs <= now)) {
                if (step) {
                    --w.steps;
                } else {
                    // The stream's own rate, at most the library's.
                    const int rate = w.fps > 0 ? std::min(w.fps, s.fps.load()) : s.fps.load();
                    // A 12 fps stream under a library rate of 25 gets a period of 83333 us; a 30
                    // fps stream is capped to 25 and gets 40000 us.
                    std::int64_t period = 1000000 / std::max(1, rate);
                    // Counting from the due time and not from now keeps lateness from adding up:
                    // at 25 fps a picture due at 1000000 but handled at 1005000 is followed by one
                    // due at 1040000. With now at 1000000 and a due time of 700000, the sum 740000
                    // is more than 200000 behind, so the next is set to 1040000.
                    w.nextDueUs += period;
                    if (w.nextDueUs < now - 200000) // fell far behind: keep the rate, drop the backlog
                        w.nextDueUs = now + period;
                }
                frame = true;
                obj = w.obj;
                slot = w.slot;
                if (obj) {
                    // True for the first picture of a session and also when another object was
                    // registered in mid-session; either way the object gets the start marker
                    // before its first picture.
                    needStart = w.startedObj != obj;
                    w.startedObj = obj;
                }
                frameNo = w.frameNo++;
                width = w.width;
                height = w.height;
                dev = w.dev;
                channel = w.channel;
                live = w.kind == video::Live;
                shown = w.drawTime;
            }
        }
    }
    // Sent ahead of any picture, so when a window is reopened quickly the old session's end
    // reaches its object before the new session's start marker.
    if (endObj) {
        if (!s.endByCallbackOnly.load())
            invokeSlot(endSlot, endObj, 0, 0, 0, 0);
        // The callback runs whether or not the empty picture was sent; the object's address tells
        // the receiver which window ended.
        fTavuVideoDataEndCallBack fn = Core::instance().videoDataEnd();
        if (fn)
            fn(reinterpret_cast<long>(endObj));
    }
    // Safe to free here because the buffer is touched under deliver, which is still held. If a new
    // session began before idle was read, the memory stays and is used again when the size fits.
    if (idle && w.buffer) {
        // The session is over: its picture and pattern go, as a decoder frees a closed stream's
        // buffers, instead of staying with the window until it plays again.
        w.buffer.reset();
        w.pattern.reset();
        w.patternDev = -1;
        w.patternChannel = -1;
    }
    // Without a registered object the schedule and the frame number have still moved on; just the
    // rendering is saved.
    if (!frame || !obj)
        return;
    if (live)
        shown = deviceNow(dev); // the device draws its own clock into its live picture
    // The pattern is kept between pictures and rebuilt when size, device or channel changes. The
    // window's size is rounded down to even before comparing: 705 matches a pattern 704 wide,
    // whereas comparing 705 itself would rebuild the pattern for each picture.
    if (!w.pattern || w.pattern->width != (width & ~1) || w.pattern->height != (height & ~1) || w.patternDev != dev
        || w.patternChannel != channel) {
        w.patternNumber = deviceNumber(deviceKeyOf(dev));
        w.pattern = FrameSource::pattern(width, height, w.patternNumber, channel);
        w.patternDev = dev;
        w.patternChannel = channel;
    }
    // From here on the pattern's size counts, so that the buffer, the rendering and the numbers
    // given to the slot agree.
    width = w.pattern->width;
    height = w.pattern->height;
    const int size = FrameSource::pictureSize(width, height);
    // The old buffer is released before the new one is mapped, so the two are not held at the same
    // time during a resolution change.
    if (!w.buffer || w.buffer->size() != static_cast<size_t>(size)) {
        w.buffer.reset();
        w.buffer = MappedBuffer::map(static_cast<size_t>(size));
    }
    // Sent before the memory check: startedObj is already set, so a later frame would not send the
    // marker for an object whose first picture was skipped.
    if (needStart)
        invokeSlot(slot, obj, 1, 0, 0, 0);
    // Without memory for the picture the frame is skipped, as a decoder out of memory drops it: the
    // window keeps what it shows, and the next frame tries again.
    if (!w.buffer) {
        if (!w.noMemory)
            qWarning("tavuclient: no memory for a picture of %d bytes in window %d; its frames are skipped", size,
                     index);
        w.noMemory = true;
        return;
    }
    // Arms the warning again, so a later shortage is logged once more instead of staying silent.
    w.noMemory = false;
    FrameSource::render(w.buffer->data(), *w.pattern, frameNo, shown, w.patternNumber, channel);
    // The channel's settings and then the window's are gathered into one look, which is applied to
    // the finished picture in a single pass.
    PictureLook look;
    addChannelLook(dev, channel, &look);
    addWindowLook(index, &look);
    FrameSource::applyLook(w.buffer->data(), width, height, look);
    invokeSlot(slot, obj, reinterpret_cast<unsigned long>(w.buffer->data()), width, height, size);
    // State::m is taken again just for the counter, after the slot has returned.
    std::lock_guard<std::mutex> lock(s.m);
    ++w.delivered;
}

// Under State::m it collects the windows that owe something, then releases the lock and serves
// them one after another. Since one thread serves all windows, a slow slot in one delays the
// pictures of the others.
void producerLoop()
{
    State& s = st();
    std::vector<int> work;
    work.reserve(kWindowCount);
    std::unique_lock<std::mutex> lock(s.m);
    while (!s.stopProducer) {
        work.clear();
        const std::int64_t now = nowUs();
        // With nothing scheduled the loop still looks again after half a second; a notify on cv
        // ends the wait sooner.
        std::int64_t next = now + 500000;
        for (int i = 0; i < kWindowCount; ++i) {
            Window& w = s.windows[i];
            // Checked before the active and render tests, because the window that owes an end
            // marker is usually idle already.
            if (w.endObj) {
                work.push_back(i);
                continue;
            }
            // Such windows add no due time, so they do not shorten the wait; activate and the
            // render switch notify cv when that changes.
            if (!w.active || w.kind == video::Idle || !w.render)
                continue;
            if (w.paused) {
                if (w.steps > 0)
                    work.push_back(i);
                continue;
            }
            if (w.nextDueUs <= now)
                work.push_back(i);
            else
                next = std::min(next, w.nextDueUs);
        }
        if (work.empty()) {
            // Waits until the earliest due time: 30 ms when that is 30 ms away, but at least 100
            // us when it is just 40 us away, which avoids spinning. The wait releases the lock,
            // and an early wakeup is harmless because the loop works out everything again.
            s.cv.wait_for(lock, std::chrono::microseconds(std::max<std::int64_t>(100, next - now)));
            continue;
        }
        // deliverWindow locks State::m itself and the mutex is not recursive, so holding it here
        // would block the thread on itself.
        lock.unlock();
        for (int i : work)
            deliverWindow(i);
        lock.lock();
    }
}

// Selects what stopLive reports: Normal a closed stream and window, Offline a dropped device and a
// closed window, Drop nothing, which leaves the message to the caller.
enum class StopMode { Normal, Offline, Drop };

// Stops live video in a window; false when it showed none.
bool stopLive(int nWndNo, StopMode mode)
{
    if (!video::validWindow(nWndNo))
        return false;
    State& s = st();
    long dev;
    int channel;
    int stream;
    {
        std::lock_guard<std::mutex> lock(s.m);
        Window& w = s.windows[nWndNo];
        // The test and the end of the session share one lock, so of two competing stops one
        // succeeds and the messages go out once.
        if (w.kind != video::Live)
            return false;
        dev = w.dev;
        channel = w.channel;
        stream = w.stream;
        endSessionLocked(s, w);
    }
    windowtools::windowStopped(nWndNo);
    switch (mode) {
    case StopMode::Normal:
        video::send(Tavu_Msg_RealPlay, Tavu_StreamMsg_Closed, dev, channel, 0);
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Closed, dev, channel, nWndNo);
        break;
    case StopMode::Offline:
        video::send(Tavu_Msg_RealPlay, Tavu_StreamMsg_DeviceDrop, dev, channel, nWndNo, QByteArray(), QByteArray(),
                    static_cast<unsigned long>(stream));
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Closed, dev, channel, nWndNo);
        break;
    case StopMode::Drop:
        break;
    }
    return true;
}

// Returns a snapshot; a negative nChannel matches all channels of the device. The lock is gone
// when the caller acts on the list, which is why stopLive checks the window again.
std::vector<int> liveWindowsOf(long lDeviceID, int nChannel)
{
    State& s = st();
    std::vector<int> out;
    std::lock_guard<std::mutex> lock(s.m);
    for (int i = 0; i < kWindowCount; ++i) {
        const Window& w = s.windows[i];
        if (w.kind == video::Live && w.dev == lDeviceID && (nChannel < 0 || w.channel == nChannel))
            out.push_back(i);
    }
    return out;
}

// Forgets registrations and owed end markers without calling any object, so after a restart the
// windows need registering again. nextSession keeps counting, so numbers from before the reset
// stay stale.
void resetWindowsLocked(State& s)
{
    for (Window& w : s.windows) {
        w.obj = nullptr;
        w.slot = QMetaMethod();
        w.kind = video::Idle;
        w.active = false;
        w.startedObj = nullptr;
        w.endObj = nullptr;
        w.render = true;
        w.paused = false;
        w.steps = 0;
        w.delivered = 0;
        w.session = ++s.nextSession;
    }
}

// stopProducer is cleared before the thread starts; left over from an earlier stop, it would end
// the loop at once.
void videoStart()
{
    State& s = st();
    {
        std::lock_guard<std::mutex> lock(s.m);
        s.stopProducer = false;
    }
    s.running.store(true);
    s.producer = std::thread(producerLoop);
}

// running goes false first, so messages still queued do nothing when their turn comes. The
// producer is joined before the windows are reset, so no slot call overlaps the reset. The join
// happens without State::m, which the thread needs in order to leave its loop.
void videoStop()
{
    State& s = st();
    s.running.store(false);
    {
        std::lock_guard<std::mutex> lock(s.m);
        s.stopProducer = true;
        s.cv.notify_all();
    }
    if (s.producer.joinable())
        s.producer.join();
    std::lock_guard<std::mutex> lock(s.m);
    resetWindowsLocked(s);
    for (Window& w : s.windows) {
        std::lock_guard<std::recursive_mutex> deliverLock(w.deliver);
        w.buffer.reset();
        w.pattern.reset();
    }
}

} // namespace

TAVU_FAMILY("video", videoStart, videoStop)

namespace video {

bool running()
{
    return st().running.load();
}

// The byte arrays are captured by value, so the caller's may go away before the message runs. They
// are copied again inside because deliver gets writable pointers and the captures are const. A
// null array arrives as a null pointer, an empty but non-null one as a pointer to its terminator.
void send(int type, int sub, long id, int a, int b, const QByteArray& text, const QByteArray& data, unsigned long n,
          int delayMs)
{
    Core::instance().post(
        [=] {
            if (!running())
                return;
            QByteArray t = text;
            QByteArray d = data;
            Core::instance().deliver(type, sub, id, a, b, t.isNull() ? nullptr : t.data(),
                                     d.isNull() ? nullptr : d.data(), n);
        },
        delayMs);
}

// Here text and data are plain integers passed through the pointer parameters. Nothing is copied,
// so a value that is a real address must stay valid until the posted message has run.
void sendValues(int type, int sub, long id, int a, int b, intptr_t text, intptr_t data, unsigned long n)
{
    Core::instance().post([=] {
        if (running())
            Core::instance().deliver(type, sub, id, a, b, reinterpret_cast<char*>(text), reinterpret_cast<char*>(data),
                                     n);
    });
}

// Succeeds for an idle window too, and then the other fields may still describe its last session;
// callers have to look at kind first.
bool windowInfo(int nWndNo, WindowInfo* out)
{
    if (!validWindow(nWndNo) || !out)
        return false;
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    const Window& w = s.windows[nWndNo];
    out->kind = w.kind;
    out->lDeviceID = w.dev;
    out->nChannel = w.channel;
    out->nStream = w.stream;
    out->nWidth = w.width;
    out->nHeight = w.height;
    return true;
}

// The picture size and frame rate of a channel's stream as the device's encode record sets them.
void streamShape(const DeviceState& device, int nChannel, int nStream, int* width, int* height, int* fps)
{
    // The frame rate is passed on even when the resolution is unknown; a rate of 0 leaves a live
    // window at the library's rate.
    const StreamShape shape = deviceStreamShape(device, nChannel, nStream);
    *fps = shape.nFps;
    if (shape.bKnown) {
        *width = shape.nWidth;
        *height = shape.nHeight;
        return;
    }
    // A record that names no resolution the device knows: D1, CIF for the extra stream.
    *width = nStream == 0 ? 704 : 352;
    *height = nStream == 0 ? 576 : 288;
}

void streamSize(const DeviceState& device, int nChannel, int nStream, int* width, int* height)
{
    int fps = 0;
    streamShape(device, nChannel, nStream, width, height, &fps);
}

// Renders a fresh picture instead of reading the window's buffer, so it needs no deliver lock and
// works before the first delivery. frameNo is the number the next delivered picture will have. The
// window's own look is left out, and the size returned is the pattern's.
bool currentPicture(int nWndNo, QByteArray* i420, int* width, int* height)
{
    if (!validWindow(nWndNo))
        return false;
    State& s = st();
    long dev;
    int channel;
    int w;
    int h;
    std::uint64_t frameNo;
    time_t shown;
    {
        std::lock_guard<std::mutex> lock(s.m);
        const Window& win = s.windows[nWndNo];
        if (win.kind == Idle)
            return false;
        dev = win.dev;
        channel = win.channel;
        w = win.width;
        h = win.height;
        frameNo = win.frameNo;
        shown = win.kind == Live ? deviceNow(dev) : win.drawTime;
    }
    const int number = deviceNumber(deviceKeyOf(dev));
    std::shared_ptr<const FrameSource::Pattern> p = FrameSource::pattern(w, h, number, channel);
    i420->resize(FrameSource::pictureSize(p->width, p->height));
    FrameSource::render(reinterpret_cast<std::uint8_t*>(i420->data()), *p, frameNo, shown, number, channel);
    // The channel's image settings are the camera's: its pictures carry them, as the stream does.
    PictureLook look;
    addChannelLook(dev, channel, &look);
    FrameSource::applyLook(reinterpret_cast<std::uint8_t*>(i420->data()), p->width, p->height, look);
    *width = p->width;
    *height = p->height;
    return true;
}

// Always renders frame 0 and takes the time from the caller, so it needs no window showing the
// channel.
QByteArray channelPicture(long lDeviceID, int nChannel, int width, int height, time_t shownTime)
{
    const int number = deviceNumber(deviceKeyOf(lDeviceID));
    std::shared_ptr<const FrameSource::Pattern> p = FrameSource::pattern(width, height, number, nChannel);
    QByteArray out(FrameSource::pictureSize(p->width, p->height), Qt::Uninitialized);
    FrameSource::render(reinterpret_cast<std::uint8_t*>(out.data()), *p, 0, shownTime, number, nChannel);
    PictureLook look;
    addChannelLook(lDeviceID, nChannel, &look);
    FrameSource::applyLook(reinterpret_cast<std::uint8_t*>(out.data()), p->width, p->height, look);
    return out;
}

// Works in three steps: snapshot the device's live windows, work out each stream's new shape
// without the lock, then lock again to store it. deliverWindow notices a changed size at its next
// picture and replaces pattern and buffer.
void encodeChanged(long lDeviceID)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return;
    struct Shown {
        int wnd;
        int channel;
        int stream;
        int width;
        int height;
        int fps;
    };
    std::vector<Shown> shown;
    State& s = st();
    {
        std::lock_guard<std::mutex> lock(s.m);
        for (int i = 0; i < kWindowCount; ++i) {
            const Window& w = s.windows[i];
            if (w.kind == Live && w.dev == lDeviceID)
                shown.push_back({i, w.channel, w.stream, w.width, w.height, w.fps});
        }
    }
    // The record is read outside the windows' lock: the store has a lock of its own.
    for (Shown& v : shown) {
        int width = 0;
        int height = 0;
        int fps = 0;
        streamShape(device, v.channel, v.stream, &width, &height, &fps);
        if (width == v.width && height == v.height && fps == v.fps)
            continue;
        {
            std::lock_guard<std::mutex> lock(s.m);
            Window& w = s.windows[v.wnd];
            // The window may have been stopped or given another channel or stream since the
            // snapshot; the new shape would then belong to something it no longer shows.
            if (w.kind != Live || w.dev != lDeviceID || w.channel != v.channel || w.stream != v.stream)
                continue;
            w.width = width;
            w.height = height;
            w.fps = fps;
        }
        // A change of frame rate alone takes effect without a message.
        if (width == v.width && height == v.height)
            continue;
        // The stream goes on at its new resolution, as the window is told.
        send(Tavu_Msg_PlayWnd, Tavu_WndMsg_Resolution, v.wnd, width, height);
    }
}

void sourcesChanged(long lDeviceID)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return;
    std::vector<std::pair<int, int>> lost; // window, channel
    for (int wnd : liveWindowsOf(lDeviceID, -1)) {
        WindowInfo info;
        if (windowInfo(wnd, &info) && info.kind == Live && !channelHasPicture(device, info.nChannel))
            lost.emplace_back(wnd, info.nChannel);
    }
    // A channel that lost its source drops its stream, as the device reports it.
    for (const auto& l : lost) {
        // The message goes out just for windows this call really stopped; one closed in the
        // meantime has been reported by whoever closed it.
        if (stopLive(l.first, StopMode::Drop))
            send(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop, lDeviceID, l.second, 0);
    }
}

// The window is prepared but stays inactive: no picture flows until activate is called with the
// returned number. nWndNo is used as an index unchecked, so the caller must have validated it.
std::uint64_t startPlaybackPicture(int nWndNo, long lDeviceID, int nChannel, int width, int height, time_t drawTime)
{
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    Window& w = s.windows[nWndNo];
    if (w.kind != Idle)
        endSessionLocked(s, w);
    w.kind = Playback;
    w.dev = lDeviceID;
    w.channel = nChannel;
    w.stream = 0;
    w.width = width;
    w.height = height;
    w.fps = 0;
    w.drawTime = drawTime;
    w.frameNo = 0;
    w.session = ++s.nextSession;
    return w.session;
}

void activate(int nWndNo, std::uint64_t session)
{
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    Window& w = s.windows[nWndNo];
    if (w.session != session || w.kind == Idle)
        return;
    w.active = true;
    // Makes the first picture due at once; the value left from an earlier session means nothing to
    // this one.
    w.nextDueUs = nowUs();
    s.cv.notify_all();
}

void setPlaybackPicture(int nWndNo, std::uint64_t session, time_t drawTime, bool paused)
{
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    Window& w = s.windows[nWndNo];
    if (w.session != session || w.kind != Playback)
        return;
    w.drawTime = drawTime;
    // The due time stands still during a pause, so resuming starts the schedule afresh from now. A
    // call that does not end a pause leaves the rhythm alone.
    if (w.paused && !paused)
        w.nextDueUs = nowUs();
    w.paused = paused;
    s.cv.notify_all();
}

void stepPlaybackPicture(int nWndNo, std::uint64_t session)
{
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    Window& w = s.windows[nWndNo];
    if (w.session != session || w.kind != Playback)
        return;
    // Requests add up: three quick calls on a paused window yield three pictures, even if the
    // producer wakes just once.
    ++w.steps;
    s.cv.notify_all();
}

// Sends no messages of its own. False means the session was already over or replaced, so the
// caller can tell whether it was the one to end it.
bool stopPlaybackPicture(int nWndNo, std::uint64_t session)
{
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    Window& w = s.windows[nWndNo];
    if (w.session != session || w.kind != Playback)
        return false;
    endSessionLocked(s, w);
    return true;
}

void stopLiveForReuse(int nWndNo)
{
    stopLive(nWndNo, StopMode::Normal);
}

} // namespace video

void devicesWentOffline(long lDeviceID)
{
    for (int wnd : liveWindowsOf(lDeviceID, -1))
        stopLive(wnd, StopMode::Offline);
    playback::deviceWentOffline(lDeviceID);
}

} // namespace tavusim

using namespace tavusim;

extern "C" {

// A null pView removes the window's object. A non-null object must have the slot, or the call
// fails before the earlier registration is touched.
int Tavu_Client_CreatePlayWindow(int nWndNo, void* pView, int nFlag)
{
    TAVU_BEGIN(nWndNo, pView, nFlag);
    if (!video::validWindow(nWndNo))
        return Tavu_Result_InvalidParam;
    QObject* obj = static_cast<QObject*>(pView);
    QMetaMethod slot;
    if (obj) {
        // The lookup compares Qt's normalized signature, in which unsigned long is written ulong;
        // a slot with other parameter types is not found.
        int index = obj->metaObject()->indexOfMethod("slot_BufferChange(ulong,int,int,int)");
        if (index < 0)
            return Tavu_Result_InvalidParam;
        slot = obj->metaObject()->method(index);
    }
    State& s = st();
    Window& w = s.windows[nWndNo];
    // deliver is taken before State::m, in the same order as in deliverWindow, and waits for a
    // running call into the old object to finish.
    std::lock_guard<std::recursive_mutex> deliverLock(w.deliver);
    std::lock_guard<std::mutex> lock(s.m);
    // Registering the same object again changes nothing, so it gets no second start marker. A
    // different object drops the old one's owed end marker too, because the old object may be
    // destroyed once this returns.
    if (w.obj != obj) {
        w.obj = obj;
        w.slot = slot;
        w.startedObj = nullptr;
        w.endObj = nullptr;
    }
    return Tavu_Result_Success;
}

int Tavu_Client_GetWndChannelInfo(int nWndNo, long* pDeviceID, int* pChannel)
{
    TAVU_BEGIN(nWndNo, pDeviceID, pChannel);
    video::WindowInfo info;
    if (!video::windowInfo(nWndNo, &info))
        return Tavu_Result_InvalidParam;
    if (info.kind == video::Idle)
        return Tavu_Result_Unknown;
    if (pDeviceID)
        *pDeviceID = info.lDeviceID;
    if (pChannel)
        *pChannel = info.nChannel;
    return Tavu_Result_Success;
}

// Everything that can refuse the request is checked before the window is touched. Then the
// previous picture is stopped, the new session is entered as inactive, and the opening messages
// are posted.
int Tavu_Client_StartPreview(long lDeviceID, int nWndNo, int nChannel, int nStream, int nFlag)
{
    TAVU_BEGIN(lDeviceID, nWndNo, nChannel, nStream, nFlag);
    if (!video::validWindow(nWndNo))
        return Tavu_Result_InvalidParam;
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    if (!device.online)
        return Tavu_Result_Offline;
    if (nChannel < 0 || nChannel >= device.nChannelNum + device.nExtChannelNum)
        return Tavu_Result_InvalidParam;
    // A user without the channel's live view right is refused; the window keeps what it shows.
    const int right = liveViewRightResult(device, nChannel);
    if (right <= 0)
        return right;
    // A digital channel without a connected source has no stream to open.
    if (!channelHasPicture(device, nChannel))
        return Tavu_Result_NotSupported;
    // Any stream number other than 0 means the extra stream, stored as 1.
    const int stream = nStream == 0 ? 0 : 1;
    int width;
    int height;
    int fps;
    video::streamShape(device, nChannel, stream, &width, &height, &fps);

    video::WindowInfo current;
    video::windowInfo(nWndNo, &current);
    if (current.kind == video::Playback)
        playback::stopWindow(nWndNo);
    else if (current.kind == video::Live)
        stopLive(nWndNo, StopMode::Normal);

    State& s = st();
    std::uint64_t session;
    {
        std::lock_guard<std::mutex> lock(s.m);
        Window& w = s.windows[nWndNo];
        // Another thread may have opened the window again after the stop above, so whatever holds
        // it now is ended under the same lock.
        if (w.kind != video::Idle)
            endSessionLocked(s, w);
        w.kind = video::Live;
        w.dev = lDeviceID;
        w.channel = nChannel;
        w.stream = stream;
        w.width = width;
        w.height = height;
        w.fps = fps;
        w.frameNo = 0;
        w.session = ++s.nextSession;
        session = w.session;
    }
    // Activation comes after the three messages in the same posted call, so no picture can
    // overtake them. If the session was stopped or replaced before this runs, activate sees the
    // old number and leaves the window alone.
    core.post([=] {
        if (!video::running())
            return;
        Core& c = Core::instance();
        c.deliver(Tavu_Msg_RealPlay, Tavu_StreamMsg_Status, lDeviceID, nChannel, stream, nullptr, nullptr, 0);
        c.deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_Shown, lDeviceID, nChannel, nWndNo, nullptr, nullptr, 0);
        c.deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_Resolution, nWndNo, width, height, nullptr, nullptr, 0);
        video::activate(nWndNo, session);
    });
    windowtools::windowStarted(nWndNo);
    return Tavu_Result_Success;
}

int Tavu_Client_StopPreviewByWnd(int nWndNo, int nFlag)
{
    TAVU_BEGIN(nWndNo, nFlag);
    if (!video::validWindow(nWndNo))
        return Tavu_Result_InvalidParam;
    return stopLive(nWndNo, StopMode::Normal) ? Tavu_Result_Success : Tavu_Result_InvalidParam;
}

int Tavu_Client_StopPreview(long lDeviceID, int nChannel)
{
    TAVU_BEGIN(lDeviceID, nChannel);
    bool any = false;
    // stopLive stands on the left of the or, so it runs for each window; the other way round, the
    // first success would skip the rest.
    for (int wnd : liveWindowsOf(lDeviceID, nChannel))
        any = stopLive(wnd, StopMode::Normal) || any;
    return any ? Tavu_Result_Success : Tavu_Result_InvalidParam;
}

// A window counts as playing from the moment its session is entered, before its opening messages
// and first picture.
int Tavu_Client_IsWindowPlaying(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    video::WindowInfo info;
    if (!video::windowInfo(nWndNo, &info))
        return Tavu_Result_Unknown;
    return info.kind != video::Idle ? 1 : 0;
}

int Tavu_Client_GetVideoSize(int nWndNo, int* pWidth, int* pHeight)
{
    TAVU_BEGIN(nWndNo, pWidth, pHeight);
    video::WindowInfo info;
    if (!video::windowInfo(nWndNo, &info) || !pWidth || !pHeight)
        return Tavu_Result_InvalidParam;
    if (info.kind == video::Idle)
        return Tavu_Result_Unknown;
    *pWidth = info.nWidth;
    *pHeight = info.nHeight;
    return Tavu_Result_Success;
}

// Windows 2 and 5 switch 2, 3 and 4; windows 2 and 0 switch just 2. The upper end is cut to the
// number of windows. The session stays open while rendering is off, and its frame number stands
// still.
int Tavu_Client_SetPlayRenderStatus(int nFirstWnd, int nSecondWnd, int nState)
{
    TAVU_BEGIN(nFirstWnd, nSecondWnd, nState);
    if (!video::validWindow(nFirstWnd))
        return Tavu_Result_InvalidParam;
    // A second window above the first ends a range (exclusive); otherwise only the first is meant.
    const int last = nSecondWnd > nFirstWnd ? std::min(nSecondWnd, kWindowCount) - 1 : nFirstWnd;
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    const std::int64_t now = nowUs();
    for (int i = nFirstWnd; i <= last; ++i) {
        Window& w = s.windows[i];
        bool on = nState != 0;
        // Just a window going from off to on is made due now; one that was already on keeps its
        // schedule.
        if (on && !w.render)
            w.nextDueUs = now;
        w.render = on;
    }
    s.cv.notify_all();
    return Tavu_Result_Success;
}

} // extern "C"

// The channel-drop message is sent even when no window was showing the channel.
void TavuTest_DropStream(long lDeviceID, int nChannel)
{
    for (int wnd : liveWindowsOf(lDeviceID, nChannel))
        stopLive(wnd, StopMode::Drop);
    video::send(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop, lDeviceID, nChannel, 0);
}

// Zero or less restores 25 and values above 100 become 100. A picture already scheduled keeps its
// due time; the new rate counts from the following one.
void TavuTest_SetFrameRate(int nFps)
{
    st().fps.store(nFps <= 0 ? 25 : std::min(nFps, 100));
}

void TavuTest_SetPictureMemoryRefused(bool bRefused)
{
    MappedBuffer::setRefused(bRefused);
}

void TavuTest_SetEndByCallbackOnly(bool bOn)
{
    st().endByCallbackOnly.store(bOn);
}

long TavuTest_FramesDelivered(int nWndNo)
{
    if (!video::validWindow(nWndNo))
        return 0;
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.windows[nWndNo].delivered;
}

// Takes each window's deliver lock in turn, so it waits for a picture being handed over, and the
// sum is not a snapshot of one instant.
long long TavuTest_PictureBytesHeld()
{
    long long bytes = FrameSource::patternBytesHeld();
    for (Window& w : st().windows) {
        std::lock_guard<std::recursive_mutex> deliverLock(w.deliver);
        if (w.buffer)
            bytes += static_cast<long long>(w.buffer->size());
    }
    return bytes;
}
