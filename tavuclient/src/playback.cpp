// Playback of the simulated library: device record files or time spans, and local recordings,
// played in a window with a playback clock that runs at the chosen speed, reports its position
// once a second through the caller's play-end callback and reports the end.
#include "devicerights.h"
#include "simcore.h"
#include "videosession.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace tavusim {
namespace {

// Delay between two passes of the playback clock. Positions are computed from measured time, so a
// late pass does not slow playback down.
constexpr int kPlaybackTickMs = 200;
constexpr double kFrameSeconds = 1.0 / 25.0;

// One playback, kept in the map under its window number. Times are in seconds since the epoch,
// except the two last...Ms fields, which hold monotonic milliseconds.
struct Play {
    // Given by the picture side at the start and passed back with each picture call for this
    // playback.
    std::uint64_t session = 0;
    long dev = 0;
    int channel = 0;
    bool remote = true;
    time_t begin = 0;
    time_t end = 0;
    // Fractional, because a pass or a frame step moves it by less than a second.
    double cur = 0;
    int speedStep = 0; // -3 .. 3
    bool paused = false;
    fTavuPlayEndCallBack fn = nullptr;
    void* user = nullptr;
    std::int64_t lastTickMs = 0;
    std::int64_t lastReportMs = 0;
    // Asks the next pass for a position report whatever the time since the last one, even while
    // paused. Starts true so that a new playback reports its first position at once.
    bool reportNow = true;
};

// m guards plays and is not recursive, so code holding it must not call a function here that locks
// it again. running is atomic because it is read without the lock.
struct Playbacks {
    std::mutex m;
    std::map<int, Play> plays;
    std::atomic<bool> running{false};
};

Playbacks& pb()
{
    static Playbacks p;
    return p;
}

// 1024 stands for normal speed and each step doubles or halves it: step 2 gives 4096, step -3
// gives 128. The result stays positive over the allowed steps, so it cannot be taken for an error
// by callers testing for more than 0.
int speedCode(int step)
{
    return step >= 0 ? (1024 << step) : (1024 >> -step);
}

double speedFactor(int step)
{
    return speedCode(step) / 1024.0;
}

// Position in thousandths of the span, cut to a whole number: 1150 in a span of 1000 to 1600 gives
// 250. An empty span gives 0 and so avoids a division by zero.
long perMille(const Play& p)
{
    if (p.end <= p.begin)
        return 0;
    double v = (p.cur - static_cast<double>(p.begin)) * 1000.0 / static_cast<double>(p.end - p.begin);
    return static_cast<long>(std::max(0.0, std::min(1000.0, v)));
}

// Copies of what a callback or message needs, so they can go out after the lock is released and
// the Play is erased.
struct Report {
    fTavuPlayEndCallBack fn;
    void* user;
    int wnd;
    long pos;
    long time;
    long dev;
    int channel;
};

// Advances every playback clock; reports positions and ends outside the lock.
void processPlayback()
{
    Playbacks& p = pb();
    if (!p.running.load())
        return;
    // Gathered under the lock and sent after it. A callback may well call the library again, for
    // instance to stop its window, and that would block forever on a mutex this thread still held.
    std::vector<Report> reports;
    std::vector<Report> ends;
    {
        std::lock_guard<std::mutex> lock(p.m);
        const std::int64_t now = monotonicMs();
        for (auto it = p.plays.begin(); it != p.plays.end();) {
            Play& play = it->second;
            const int wnd = it->first;
            if (!play.paused)
                play.cur += static_cast<double>(now - play.lastTickMs) / 1000.0 * speedFactor(play.speedStep);
            // Moved on while paused too, so that time spent paused is not added when playback
            // resumes. At speed step 1, a pass 200 ms after the last one adds 0.4 seconds.
            play.lastTickMs = now;
            // Tested for paused playbacks as well, which is how a seek to the end or a lost device
            // ends one that stands still.
            if (play.cur >= static_cast<double>(play.end)) {
                ends.push_back({play.fn, play.user, wnd, -1, static_cast<long>(play.end), play.dev, play.channel});
                video::stopPlaybackPicture(wnd, play.session);
                it = p.plays.erase(it);
                continue;
            }
            // The picture gets whole seconds; the fraction stays in cur.
            video::setPlaybackPicture(wnd, play.session, static_cast<time_t>(play.cur), play.paused);
            // The interval is real time, not recorded time: at eight times the speed, two reports
            // lie about eight seconds of recording apart.
            if (play.reportNow || (!play.paused && now - play.lastReportMs >= 1000)) {
                reports.push_back({play.fn, play.user, wnd, perMille(play), static_cast<long>(play.cur), play.dev,
                                   play.channel});
                play.lastReportMs = now;
                play.reportNow = false;
            }
            ++it;
        }
    }
    for (const Report& r : reports)
        if (r.fn)
            r.fn(r.wnd, r.pos, r.time, r.user);
    // Position -1 tells the caller that the playback ended by itself. The callback comes before
    // the closed message, and the message is sent even when no callback was given.
    for (const Report& r : ends) {
        if (r.fn)
            r.fn(r.wnd, -1, r.time, r.user);
        Core::instance().deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackClosed, r.dev, r.channel, r.wnd, nullptr,
                                 nullptr, 0);
    }
}

// Posts itself again after each pass, so one post in playbackStart keeps it going until running
// turns false.
void playbackTick()
{
    if (!pb().running.load())
        return;
    processPlayback();
    Core::instance().post(playbackTick, kPlaybackTickMs);
}

// One extra pass that does not post itself again, so changes show before the next tick without
// starting a second chain of ticks.
void kick()
{
    Core::instance().post(processPlayback);
}

void playbackStart()
{
    Playbacks& p = pb();
    {
        std::lock_guard<std::mutex> lock(p.m);
        p.plays.clear();
    }
    // Set after the old entries are cleared and before the first tick is posted, because a tick
    // that finds running false ends the chain.
    p.running.store(true);
    Core::instance().post(playbackTick, kPlaybackTickMs);
}

void playbackStop()
{
    Playbacks& p = pb();
    // Cleared first so that no new pass begins. The entries are then dropped without callbacks or
    // close messages.
    p.running.store(false);
    std::lock_guard<std::mutex> lock(p.m);
    p.plays.clear();
}

// Ends a playback at the caller's request: stop state and close messages, no end report.
bool stopPlay(int nWndNo)
{
    Playbacks& p = pb();
    // A copy taken before the erase, so the picture calls and messages below run without the lock.
    // Of two callers stopping the same window, one finds the entry and the other gets false, so
    // the messages go out once.
    Play play;
    {
        std::lock_guard<std::mutex> lock(p.m);
        auto it = p.plays.find(nWndNo);
        if (it == p.plays.end())
            return false;
        play = it->second;
        p.plays.erase(it);
    }
    video::stopPlaybackPicture(nWndNo, play.session);
    video::sendValues(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackStopped, play.dev, play.channel, 1, 0, nWndNo,
                      play.remote ? 1 : 0);
    video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackClosed, play.dev, play.channel, nWndNo);
    return true;
}

// Common end of both ways to start. The window is freed first: a live view is stopped, then an
// older playback, whose stop and close messages are sent before the new entry exists.
int startPlay(int nWndNo, long dev, int channel, bool remote, time_t begin, time_t end, time_t start,
              fTavuPlayEndCallBack fn, void* user)
{
    video::WindowInfo current;
    video::windowInfo(nWndNo, &current);
    if (current.kind == video::Live)
        video::stopLiveForReuse(nWndNo);
    stopPlay(nWndNo);

    // Picture size used when the device is not known, as can happen with a local recording.
    int width = 704;
    int height = 576;
    DeviceState device;
    if (lookupDevice(dev, &device))
        video::streamSize(device, channel, 0, &width, &height); // recordings are of the main stream
    // The end itself does not count as inside. With a span of 1000 to 1600, a start of 1200 is
    // kept, while 0 or 1600 begins at 1000.
    const time_t from = (start >= begin && start < end) ? start : begin;
    const std::uint64_t session = video::startPlaybackPicture(nWndNo, dev, channel, width, height, from);
    Playbacks& p = pb();
    {
        std::lock_guard<std::mutex> lock(p.m);
        Play& play = p.plays[nWndNo];
        // Resets everything, so pause and speed do not carry over from an earlier playback.
        play = Play();
        play.session = session;
        play.dev = dev;
        play.channel = channel;
        play.remote = remote;
        play.begin = begin;
        play.end = end;
        play.cur = static_cast<double>(from);
        play.fn = fn;
        play.user = user;
        play.lastTickMs = monotonicMs();
        play.lastReportMs = play.lastTickMs;
    }
    // Captures by value because it can run after this function has returned. The window is told of
    // the opening and its play state before the picture is activated, and the pass at the end can
    // then report the first position without waiting for a tick.
    Core::instance().post([=] {
        if (!video::running())
            return;
        Core& c = Core::instance();
        c.deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackOpened, dev, channel, nWndNo, nullptr, nullptr, 0);
        c.deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackArm, dev, channel, nWndNo, nullptr, nullptr, remote ? 1 : 0);
        // The window's play state: running (not stopped).
        c.deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackStopped, dev, channel, 0, nullptr,
                  reinterpret_cast<char*>(static_cast<intptr_t>(nWndNo)), remote ? 1 : 0);
        video::activate(nWndNo, session);
        processPlayback();
    });
    return Tavu_Result_Success;
}

// Runs f on the window's playback with the lock held, so f must not call stopPlay, withPlay or
// processPlayback. Without a playback f is not run and the result is InvalidParam; callers take a
// result above 0 as success.
template <typename F>
int withPlay(int nWndNo, F f)
{
    Playbacks& p = pb();
    std::lock_guard<std::mutex> lock(p.m);
    auto it = p.plays.find(nWndNo);
    if (it == p.plays.end())
        return Tavu_Result_InvalidParam;
    return f(it->second);
}

int changeSpeed(int nWndNo, int delta)
{
    long dev = 0;
    int channel = 0;
    int code = 0;
    int r = withPlay(nWndNo, [&](Play& play) {
        // At either limit the step stays put, and the speed message is still sent with the
        // unchanged code.
        play.speedStep = std::max(-3, std::min(3, play.speedStep + delta));
        dev = play.dev;
        channel = play.channel;
        code = speedCode(play.speedStep);
        return Tavu_Result_Success;
    });
    // Sent after withPlay has released the lock, from the values copied out above.
    if (r > 0)
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_PlaybackSpeed, dev, channel, code);
    return r;
}

int stepFrame(int nWndNo, double seconds)
{
    int r = withPlay(nWndNo, [&](Play& play) {
        // Stepping pauses the playback and leaves it paused; Tavu_Client_PasuePlayback sets it
        // running again.
        play.paused = true;
        // Stops one frame short of the end, because a position at the end would make the next pass
        // close the playback. With an end of 1600 the last position is 1599.96.
        play.cur = std::max(static_cast<double>(play.begin),
                            std::min(static_cast<double>(play.end) - kFrameSeconds, play.cur + seconds));
        play.reportNow = true;
        video::setPlaybackPicture(nWndNo, play.session, static_cast<time_t>(play.cur), true);
        video::stepPlaybackPicture(nWndNo, play.session);
        return Tavu_Result_Success;
    });
    if (r > 0)
        kick();
    return r;
}

} // namespace

TAVU_FAMILY("playback", playbackStart, playbackStop)

namespace playback {

void stopWindow(int nWndNo)
{
    stopPlay(nWndNo);
}

// Moves the device's remote playbacks to their end instead of erasing them, so the next pass
// closes them the usual way, with the end callback and the closed message. Local recordings of the
// same device play on.
void deviceWentOffline(long lDeviceID)
{
    Playbacks& p = pb();
    {
        std::lock_guard<std::mutex> lock(p.m);
        for (auto& entry : p.plays)
            if (entry.second.remote && entry.second.dev == lDeviceID)
                entry.second.cur = static_cast<double>(entry.second.end); // ends at the next look
    }
    kick();
}

} // namespace playback
} // namespace tavusim

using namespace tavusim;

extern "C" {

int Tavu_Client_PlaybackByFile(int nWndNo, tagTavu_RecordInfo* pArray, int nCount, time_t tStart,
                               fTavuPlayEndCallBack fn, void* pUser)
{
    TAVU_BEGIN(nWndNo, pArray, nCount, static_cast<long>(tStart), fn ? "fn" : "null", pUser);
    if (!video::validWindow(nWndNo) || !pArray || nCount <= 0)
        return Tavu_Result_InvalidParam;
    // The first entry decides whether the call plays from a device or a local file, and gives the
    // device and channel.
    const tagTavu_RecordInfo& first = pArray[0];
    long dev = first.lDeviceID;
    int channel = first.nChannel;
    const bool remote = first.nRemote != 0;
    time_t begin = 0;
    time_t end = 0;
    bool any = false;
    for (int i = 0; i < nCount; ++i) {
        // Entries of the other kind or without a positive length are skipped. The rest are joined
        // from the earliest begin to the latest end, gaps included: 100 to 200 and 300 to 400 play
        // as 100 to 400.
        const tagTavu_RecordInfo& rec = pArray[i];
        if ((rec.nRemote != 0) != remote || rec.nEndTime <= rec.nBeginTime)
            continue;
        begin = any ? std::min(begin, rec.nBeginTime) : rec.nBeginTime;
        end = any ? std::max(end, rec.nEndTime) : rec.nEndTime;
        any = true;
    }
    if (remote) {
        int r = channelRequestResult(dev, channel, playbackRightResult);
        if (r <= 0)
            return r;
    } else {
        const QString path = fieldText(first.szFileName, sizeof first.szFileName);
        const QFileInfo fi(path);
        if (path.isEmpty() || !fi.isAbsolute() || !fi.isFile())
            return Tavu_Result_InvalidParam;
        time_t b = 0;
        time_t e = 0;
        long d = 0;
        int c = 0;
        // For a file the library knows, its own device and channel replace those of the entry. Its
        // times are used just when the entries gave no usable span.
        if (records::localTimes(path, &b, &e, &d, &c)) {
            if (!any) {
                begin = b;
                end = e;
                any = e > b;
            }
            dev = d;
            channel = c;
        }
        if (!any) { // a file the library did not record: one minute up to its last change
            end = static_cast<time_t>(fi.lastModified().toSecsSinceEpoch());
            begin = end - 60;
            any = true;
        }
    }
    // Reached without a span by device playback alone, since the local branch has set one by now.
    if (!any)
        return Tavu_Result_InvalidParam;
    return startPlay(nWndNo, dev, channel, remote, begin, end, tStart, fn, pUser);
}

int Tavu_Client_PlaybackByTime(int nWndNo, tagTavu_TimeRecordInfo* pArray, int nCount, time_t tStart,
                               fTavuPlayEndCallBack fn, void* pUser)
{
    TAVU_BEGIN(nWndNo, pArray, nCount, static_cast<long>(tStart), fn ? "fn" : "null", pUser);
    if (!video::validWindow(nWndNo) || !pArray || nCount <= 0)
        return Tavu_Result_InvalidParam;
    const long dev = pArray[0].lDeviceID;
    const int channel = pArray[0].nChannel;
    // Any result of 0 or less is passed on unchanged, before the spans are looked at.
    int r = channelRequestResult(dev, channel, playbackRightResult);
    if (r <= 0)
        return r;
    time_t begin = 0;
    time_t end = 0;
    bool any = false;
    // Joined as in Tavu_Client_PlaybackByFile: one span from the earliest begin to the latest end.
    for (int i = 0; i < nCount; ++i) {
        if (pArray[i].nEndTime <= pArray[i].nBeginTime)
            continue;
        begin = any ? std::min(begin, pArray[i].nBeginTime) : pArray[i].nBeginTime;
        end = any ? std::max(end, pArray[i].nEndTime) : pArray[i].nEndTime;
        any = true;
    }
    if (!any)
        return Tavu_Result_InvalidParam;
    return startPlay(nWndNo, dev, channel, true, begin, end, tStart, fn, pUser);
}

int Tavu_Client_StopPlayback(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    return stopPlay(nWndNo) ? Tavu_Result_Success : Tavu_Result_InvalidParam;
}

int Tavu_Client_StopAllPlayback()
{
    TAVU_BEGIN();
    // Window numbers are collected first, because stopPlay takes the same lock and erases from the
    // map being walked. One that ends in between is simply not found.
    std::vector<int> windows;
    {
        Playbacks& p = pb();
        std::lock_guard<std::mutex> lock(p.m);
        for (const auto& entry : p.plays)
            windows.push_back(entry.first);
    }
    for (int wnd : windows)
        stopPlay(wnd);
    return Tavu_Result_Success;
}

// A toggle: the same call pauses and resumes.
int Tavu_Client_PasuePlayback(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    int r = withPlay(nWndNo, [&](Play& play) {
        play.paused = !play.paused;
        // Measures afresh from here, so on resuming the time since the last pass, still spent
        // paused, is not added.
        play.lastTickMs = monotonicMs();
        video::setPlaybackPicture(nWndNo, play.session, static_cast<time_t>(play.cur), play.paused);
        return Tavu_Result_Success;
    });
    return r;
}

int Tavu_Client_FastPlayback(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    return changeSpeed(nWndNo, 1);
}

int Tavu_Client_SlowPlayback(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    return changeSpeed(nWndNo, -1);
}

// nTime is in thousandths of the span: 250 in 1000 to 1600 moves to 1150. 1000 is the end itself,
// so the pass that follows closes the playback.
int Tavu_Client_SeekPlayback(int nWndNo, unsigned long nTime)
{
    TAVU_BEGIN(nWndNo, nTime);
    if (nTime > 1000)
        return Tavu_Result_InvalidParam;
    int r = withPlay(nWndNo, [&](Play& play) {
        play.cur = static_cast<double>(play.begin)
            + static_cast<double>(play.end - play.begin) * static_cast<double>(nTime) / 1000.0;
        play.reportNow = true;
        return Tavu_Result_Success;
    });
    if (r > 0)
        kick();
    return r;
}

// Returns the state, not a result code: 1 running, 2 paused, 0 without a playback. The kind
// written to pStatus is 2 for a device, 3 for a local recording and 0 for none; a null pStatus is
// accepted.
int Tavu_Client_GetPlaybackStatus(int nWndNo, int* pStatus)
{
    TAVU_BEGIN(nWndNo, pStatus);
    int kind = 0;
    int state = 0;
    withPlay(nWndNo, [&](Play& play) {
        kind = play.remote ? 2 : 3;
        state = play.paused ? 2 : 1;
        return Tavu_Result_Success;
    });
    if (pStatus)
        *pStatus = kind;
    return state;
}

int Tavu_Client_PlaybackNextFrame(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    return stepFrame(nWndNo, kFrameSeconds);
}

int Tavu_Client_PlaybackPreFrame(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    return stepFrame(nWndNo, -kFrameSeconds);
}

// Counts a live view as playing too, unlike Tavu_Client_GetPlaybackStatus, and needs pStatus.
int Tavu_Client_GetPlayStatus(int nWndNo, int* pStatus)
{
    TAVU_BEGIN(nWndNo, pStatus);
    video::WindowInfo info;
    if (!pStatus || !video::windowInfo(nWndNo, &info))
        return Tavu_Result_InvalidParam;
    *pStatus = info.kind != video::Idle ? 1 : 0;
    return Tavu_Result_Success;
}

int Tavu_Client_GetPlaySpeed(int nWndNo)
{
    TAVU_BEGIN(nWndNo);
    return withPlay(nWndNo, [](Play& play) { return speedCode(play.speedStep); });
}

} // extern "C"

// Takes a time in seconds since the epoch, not thousandths as a seek does. It is held within the
// span, and a value at or past the end lets the next pass close the playback.
void TavuTest_SetPlaybackPosition(int nWndNo, long lPosition)
{
    int r = withPlay(nWndNo, [&](Play& play) {
        play.cur = std::max(static_cast<double>(play.begin),
                            std::min(static_cast<double>(play.end), static_cast<double>(lPosition)));
        play.reportNow = true;
        return Tavu_Result_Success;
    });
    if (r > 0)
        kick();
}
