#pragma once

// The small value sets that the video windows, their manager, the display grid and the pages that own
// a grid pass to each other through signals and slots. None of them is ever written to a file.

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Id of a tool button on a video window.
enum Btn_Type_EX {
    BTN_STOP = 0,
    BTN_RECORD = 1,
    BTN_CAPTURE = 2,
    BTN_AUDIO = 3,
    BTN_OPEN = 4,
    BTN_PLAY = 5,
    BTN_FAST = 6,
    BTN_SLOW = 7,
    BTN_CONFIG = 8
};

// Kind of a message for one window (value 2 is not used).
enum WndMessage_type {
    WND_MSG_PROGRESS = 0, // the int: progress value (play view window only)
    WND_MSG_SPEED = 1,    // the int: play speed in 1/1024 of normal speed (play view window only)
    WND_MSG_TITLE = 3,    // the text goes into the title label
    WND_MSG_TEXT = 4      // the text is the render area's centred message; empty removes it
};

// Window status, kept by the render area.
enum WndStatus {
    WND_STATUS_IDLE = 0,    // no video; title bar hidden
    WND_STATUS_PLAYING = 1, // video open; title bar shown on the active window
    WND_STATUS_NOTITLE = 2, // video open, window tools hidden
    WND_STATUS_PICTURE = 3  // a still picture instead of video
};

// The kind of window a manager creates (value 1 is no kind).
enum _WND_TYPE {
    WND_TYPE_MONITOR = 0,       // live window wired for PTZ, PTZ panel request and render changes
    WND_TYPE_PLAYBACK = 2,      // playback window
    WND_TYPE_DECODER = 3,       // decoder output box: play view window
    WND_TYPE_MAP_PREVIEW = 4,   // e-map preview: play view window
    WND_TYPE_MONITOR_PLAIN = 5, // live window without the PTZ and render wiring
    WND_TYPE_TOUR = 6           // tour project editor window
};

// PTZ command codes of the PTZ panel, passed on unchanged to the live-view page.
enum PtzCommand {
    PTZ_UP = 0,
    PTZ_DOWN = 1,
    PTZ_LEFT = 2,
    PTZ_RIGHT = 3,
    PTZ_LEFT_UP = 4,
    PTZ_LEFT_DOWN = 5,
    PTZ_RIGHT_UP = 6,
    PTZ_RIGHT_DOWN = 7,
    PTZ_ZOOM_REDUCE = 8,
    PTZ_ZOOM_ADD = 9,
    PTZ_FOCUS_REDUCE = 10,
    PTZ_FOCUS_ADD = 11,
    PTZ_IRIS_ADD = 12,
    PTZ_IRIS_REDUCE = 13,
    PTZ_PRESET_JUMP = 14,
    PTZ_PRESET_ADD = 15,
    PTZ_PRESET_REDUCE = 16,
    PTZ_TOUR_START = 17,
    PTZ_TOUR_STOP = 18,
    PTZ_TOUR_ADD_PRESET = 19,
    PTZ_TOUR_DEL_PRESET = 20,
    PTZ_TOUR_CLEAR = 21,
    PTZ_SPEED = 24
};

// Directions of the render area's own mouse PTZ: one higher than the panel's codes, 0 is none.
enum MousePtzDirection {
    MOUSE_PTZ_NONE = 0,
    MOUSE_PTZ_UP = 1,
    MOUSE_PTZ_DOWN = 2,
    MOUSE_PTZ_LEFT = 3,
    MOUSE_PTZ_RIGHT = 4,
    MOUSE_PTZ_LEFT_UP = 5,
    MOUSE_PTZ_LEFT_DOWN = 6,
    MOUSE_PTZ_RIGHT_UP = 7,
    MOUSE_PTZ_RIGHT_DOWN = 8
};

// Drag and drop formats of the live view.
// "realplayChannel_id": "%1_%2", device id and channel.
// "exchangeChannel_id": "%1", the window number of the dragged window.
#define MIME_REALPLAY_CHANNEL "realplayChannel_id"
#define MIME_EXCHANGE_CHANNEL "exchangeChannel_id"

namespace VideoWndKey {

// The window key names the video open in a window: device id in the low 24 bits, channel (from 0)
// from bit 24 upwards. Device ids stay below 2^24.
inline long make(long lDeviceID, int nChannel)
{
    return (lDeviceID & 0xFFFFFF) | (static_cast<long>(nChannel) << 24);
}
inline long device(long lKey)
{
    return lKey & 0xFFFFFF;
}
inline int channel(long lKey)
{
    return static_cast<int>(lKey >> 24);
}

} // namespace VideoWndKey

namespace VideoWndDrag {

// Payload of a channel drag: "%1_%2" in local 8-bit text.
inline QByteArray channelPayload(long lDeviceID, int nChannel)
{
    return QString("%1_%2").arg(lDeviceID).arg(nChannel).toLocal8Bit();
}

// Reads a channel payload. True only for a device id above 0 and a channel of 0 or more.
inline bool parseChannelPayload(const QByteArray& payload, long* pDeviceID, int* pChannel)
{
    const QStringList parts = QString::fromLocal8Bit(payload).split('_');
    if (parts.size() != 2)
        return false;
    bool bDevOk = false;
    bool bChnOk = false;
    const long lDeviceID = parts.at(0).toLong(&bDevOk);
    const int nChannel = parts.at(1).toInt(&bChnOk);
    if (!bDevOk || !bChnOk || lDeviceID <= 0 || nChannel < 0)
        return false;
    if (pDeviceID)
        *pDeviceID = lDeviceID;
    if (pChannel)
        *pChannel = nChannel;
    return true;
}

// Payload of a window drag: "%1", the window number.
inline QByteArray windowPayload(int nWndNo)
{
    return QString::number(nWndNo).toLocal8Bit();
}

// Reads a window payload. True only for a number of 0 or more.
inline bool parseWindowPayload(const QByteArray& payload, int* pWndNo)
{
    bool bOk = false;
    const int nWndNo = QString::fromLocal8Bit(payload).trimmed().toInt(&bOk);
    if (!bOk || nWndNo < 0)
        return false;
    if (pWndNo)
        *pWndNo = nWndNo;
    return true;
}

} // namespace VideoWndDrag

Q_DECLARE_METATYPE(Btn_Type_EX)
Q_DECLARE_METATYPE(WndMessage_type)
Q_DECLARE_METATYPE(_WND_TYPE)
