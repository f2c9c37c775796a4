// Shared between the video families of the simulated library: live video and the producer of
// pictures (video.cpp), window tools (windowtools.cpp), recordings (records.cpp), playback
// (playback.cpp) and downloads (downloads.cpp).
#pragma once

#include "TavuClient.h"
#include "simcore.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <ctime>
#include <vector>

namespace tavusim {

constexpr int kWindowCount = 448;

namespace video {

enum Kind { Idle = 0, Live = 1, Playback = 2 };

struct WindowInfo {
    int kind = Idle;
    long lDeviceID = 0;
    int nChannel = 0;
    int nStream = 0;
    int nWidth = 0;
    int nHeight = 0;
};

inline bool validWindow(int nWndNo) { return nWndNo >= 0 && nWndNo < kWindowCount; }

// What a window shows right now; false for a window number out of range.
bool windowInfo(int nWndNo, WindowInfo* out);
// Picture size of a stream (0 main, else extra) of a device channel: the resolution its encode
// settings give the stream.
void streamSize(const DeviceState& device, int nChannel, int nStream, int* width, int* height);
// Renders the picture a window shows now into an owned I420 buffer; false when it shows nothing.
bool currentPicture(int nWndNo, QByteArray* i420, int* width, int* height);
// Renders the test picture of a device channel showing a time of the device (for captures without a
// window, and the pictures its disks hold).
QByteArray channelPicture(long lDeviceID, int nChannel, int width, int height, time_t shownTime);

// Playback sessions: playback.cpp owns the playback state, video.cpp the pictures. Start returns a
// session number; the window delivers pictures once the session is activated (after its open
// messages went out) and stops at stopPlaybackPicture or when a new session takes the window.
std::uint64_t startPlaybackPicture(int nWndNo, long lDeviceID, int nChannel, int width, int height,
                                   time_t drawTime);
void activate(int nWndNo, std::uint64_t session);
void setPlaybackPicture(int nWndNo, std::uint64_t session, time_t drawTime, bool paused);
void stepPlaybackPicture(int nWndNo, std::uint64_t session);
bool stopPlaybackPicture(int nWndNo, std::uint64_t session);
// Stops live video in a window with the usual close messages (before the window is reused).
void stopLiveForReuse(int nWndNo);
// The device's encode settings were saved: its live streams go on at the resolution they now give.
void encodeChanged(long lDeviceID);
// The device's digital channel bindings (or the cameras they reach) changed: a live stream of a
// channel left without a picture drops.
void sourcesChanged(long lDeviceID);

// Family liveness: posted tasks check it so that nothing calls the client after its family stopped.
bool running();
// Sends a message from the callback thread while the video families run.
void send(int type, int sub, long id, int a, int b, const QByteArray& text = QByteArray(),
          const QByteArray& data = QByteArray(), unsigned long n = 0, int delayMs = 0);
void sendValues(int type, int sub, long id, int a, int b, intptr_t text, intptr_t data, unsigned long n);

} // namespace video

namespace windowtools {
// A window stopped showing live video: its recording and sound end.
void windowStopped(int nWndNo);
// A window started showing live video: recording suppressed by StopAllRecord may resume.
void windowStarted(int nWndNo);
} // namespace windowtools

namespace playback {
// Another use takes the window: its playback ends (close messages, no end report).
void stopWindow(int nWndNo);
// Device playbacks of a device that went offline end.
void deviceWentOffline(long lDeviceID);
} // namespace playback

namespace records {
// Device recordings of a channel overlapping [from, to): deterministic from device, channel and time.
std::vector<tagTavu_RecordInfo> deviceRecordings(long lDeviceID, int nChannel, time_t from, time_t to, int nType,
                                                 int nStream, int nMax);
// Local recordings written by window recording.
long long addLocal(long lDeviceID, int nChannel, int nWndNo, int nType, time_t begin, const QString& path);
void updateLocal(long long row, time_t end, int sizeKb);
std::vector<tagTavu_RecordInfo> localRecordings(long lDeviceID, int nChannel, int nWndNo, time_t from, time_t to,
                                                int nType, int nMax);
// Files the library itself wrote (downloads, local recordings).
void noteFile(const QString& path);
bool isLibraryFile(const QString& path);
// Times of a local recording file, false when the library did not record it.
bool localTimes(const QString& path, time_t* begin, time_t* end, long* lDeviceID, int* nChannel);
} // namespace records

namespace paths {
// Library folders (absolute, cleaned). Set refuses relative or empty paths.
QString captureDir();
bool setCaptureDir(const QString& dir);
QString downloadDir();
bool setDownloadDir(const QString& dir);
QString alarmRecordDir();
bool setAlarmRecordDir(const QString& dir);
// recordplans.cpp: the folder that local recordings go to: the first folder of the record settings
// that exists and is writable, else the download folder.
QString localRecordDir();
// A file name safe inside a folder: separators, control characters and ".." become '_'.
QString safeName(const QString& name);
// A path in dir for base + suffix (made safe) that names no existing file yet.
QString uniqueFile(const QString& dir, const QString& base, const QString& suffix);
// True when path lies inside dir (both cleaned, absolute).
bool inside(const QString& path, const QString& dir);
// Writes a bounded, terminated local 8-bit copy of text into buffer.
int copyOut(const QString& text, char* buffer, int size);
} // namespace paths

// Reads a bounded char field as local 8-bit text.
QString fieldText(const char* field, int width);

} // namespace tavusim
