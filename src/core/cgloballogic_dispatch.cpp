/*
 * Turns the callbacks of the device library into Qt signals and calls on CGlobalLogic. Messages
 * enter through a callback whose user pointer is the object, and dispatch picks first the type,
 * then the subtype, to decide how the same eight general arguments are read: a pointer may hold a
 * plain number, and the length may hold an address. Stopping playback takes two paths that meet in
 * m_nPlaybackEndState: stop and arm messages set it, and the end-of-play callback reads it to
 * choose how the end is reported.
 */
#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cgloballogic_p.h"

#include "core/cconfigsecrets.h"
#include "core/cmainini.h"

#include <QDateTime>
#include <QMetaMethod>

#include <cstring>

using namespace GlobalLogicPrivate;

namespace {
// Copies up to the first zero byte or width bytes, whichever comes first, so a fixed field without
// a terminator is not read past its end. With width 255, a 300-byte text yields its first 255
// bytes, which may cut a multi-byte character. Null gives an empty array.
QByteArray boundedText(const char* p, int width)
{
    return p ? QByteArray(p, int(qstrnlen(p, uint(width)))) : QByteArray();
}

// For arguments where the library passes a number in a pointer parameter. The step through
// intptr_t is needed because a 64-bit pointer cannot be cast straight to int; only the low 32 bits
// survive, so a pointer value of -1 comes back as -1. The pointer is not dereferenced.
inline int lowInt(const void* p)
{
    return int(reinterpret_cast<intptr_t>(p));
}

// Number of bit-rate choices an encoding answer carries.
constexpr int kBitRateChoices = 6;
// Configuration commands whose successful save changes a device's video output mode.
constexpr int kOutputModeA = 42;
constexpr int kOutputModeB = 63;
// Largest still picture handed on with its bytes: a JPEG snapshot of a 4K camera stays well below it.
constexpr unsigned long kMaxPictureBytes = 8ul << 20;
// Upgrade answers with this kind belong to a batch upgrade.
constexpr int kBatchUpgrade = 2;
} // namespace

// ---------------------------------------------------------------------------------------------
// Message dispatch (on the library's threads)
// ---------------------------------------------------------------------------------------------
void CGlobalLogic::ClientMsgCallback(int nType, int nSubType, long lID, int a, int b, char* pText, char* pData,
                                     unsigned long n, void* pUser)
{
    // The user pointer must be the CGlobalLogic itself, since the cast from void* is unchecked; a
    // null one drops the message.
    if (auto* self = static_cast<CGlobalLogic*>(pUser))
        self->dispatch(nType, nSubType, lID, a, b, pText, pData, n);
}

// Records which side will end the playback, for onPlayEnd to read later. Zero n always ends in
// Local. Any other n turns None into Device and leaves a Local that is already set, so a later
// message with n = 1 does not override a local stop.
void CGlobalLogic::armPlaybackEnd(unsigned long n)
{
    if (m_nPlaybackEndState.load() == PlaybackEnd_None)
        m_nPlaybackEndState.store(PlaybackEnd_Device);
    if (n == 0)
        m_nPlaybackEndState.store(PlaybackEnd_Local);
}

// Runs to the end on the calling thread. Unknown types, subtypes and function numbers fall to the
// empty defaults and are dropped. What a, b, text, data and n mean differs from case to case, so
// check the case before reusing an argument.
void CGlobalLogic::dispatch(int nType, int sub, long id, int a, int b, char* text, char* data, unsigned long n)
{
    // Packs the channel into the top byte above the device number: id 5 with a = 2 gives
    // 0x02000005. The shift is done unsigned because shifting into the sign bit of an int is not
    // portable. The parts stay separable only while id fits in 24 bits and a in 8.
    const long key = id | long(int(unsigned(a) << 24));
    switch (nType) {
    case Tavu_Msg_Device:
        switch (sub) {
        case Tavu_DevMsg_Info:
        case Tavu_DevMsg_Status: {
            if (sub == Tavu_DevMsg_Status)
                emit updateDeviceStatus(id, b > 0 ? 1 : b);
            // Both subtypes share this step: a status message reports the status first, then the
            // refreshed device record. The record is sent only when the lookup returns a positive
            // value, as info is not initialised here.
            Tavu_DeviceInfo info;
            if (getDeviceInfo(id, &info) > 0)
                emit updateDeviceInfo(info);
            break;
        }
        case Tavu_DevMsg_Offline:
            emit updateDeviceStatus(id, 0);
            break;
        case Tavu_DevMsg_TalkOpened:
            // A negative b is the error code of a failed opening and goes out as such; only zero
            // or more marks the talk as open. In the closing case below, a negative b changes
            // nothing, so the talk keeps its state.
            if (b < 0)
                emit openTalkFail(id, a, b);
            else
                onUpdateTalkStatus(id, a, 1);
            break;
        case Tavu_DevMsg_TalkClosed:
            if (b >= 0)
                onUpdateTalkStatus(id, a, 0);
            break;
        case Tavu_DevMsg_Reboot:
            emit notifyRebootResult(id, b);
            break;
        case Tavu_DevMsg_LogEntry:
            if (text) {
                tagTavu_LogInfo info;
                // The buffer behind text must hold a whole tagTavu_LogInfo. Copying it avoids
                // relying on the buffer's alignment and gives the signal a record of its own.
                std::memcpy(&info, text, sizeof info);
                emit deviceLogInfoSearch(info, b);
            }
            break;
        case Tavu_DevMsg_LogPages:
            emit emitLoginfoDeviceBtnState(id, a, b);
            break;
        case Tavu_DevMsg_RecordFound: {
            tagTavu_RecordInfo info;
            // Unlike the log entry above, a message without text is still sent on, with a zeroed
            // record, so receivers always get the value in b.
            std::memset(&info, 0, sizeof info);
            if (text)
                std::memcpy(&info, text, sizeof info);
            emit recordSearched(id, a, info, b);
            break;
        }
        case Tavu_DevMsg_LocalRecordStart:
            updateStartOrStopRecordLogInfo(id, a, 7, b);
            break;
        case Tavu_DevMsg_LocalRecordStop:
            updateStartOrStopRecordLogInfo(id, a, 8, b);
            break;
        case Tavu_DevMsg_AutoAddress:
            emit updateGetAutoGetAddressInfo(id, b);
            break;
        case Tavu_DevMsg_ModifyIP:
            emit updateModifyDeviceIPResult(id, b);
            emit updateModifyDeviceIPResultOnTableView(id, b);
            break;
        case Tavu_DevMsg_ClearLog:
            emit notifyClearLogResult(id, b);
            break;
        default:
            break;
        }
        break;

    case Tavu_Msg_RealPlay:
        switch (sub) {
        case Tavu_StreamMsg_Status:
            // n is unsigned but carries a signed result: 0xFFFFFFFF becomes -1, and any negative
            // result reports status -1 whatever b says.
            emit updateRealPlayStatus(id, a, int(n) < 0 ? -1 : b);
            break;
        case Tavu_StreamMsg_Closed:
            emit updateRealPlayStatus(id, a, 2);
            break;
        case Tavu_StreamMsg_DeviceDrop:
            emit closeVideoByDeviceDisConnect(id, a, b, int(n));
            break;
        case Tavu_StreamMsg_ChannelDrop:
            emit deviceSubDisconnect(id, a);
            break;
        default:
            break;
        }
        break;

    case Tavu_Msg_PlayWnd:
        switch (sub) {
        case Tavu_WndMsg_Shown:
            emit showVideoRsp(b, key);
            emit showFishEyeEnable(b, id, a);
            break;
        case Tavu_WndMsg_Closed:
            emit closeVideoRsp(b);
            emit showFishEyeEnable(b, id, a);
            break;
        case Tavu_WndMsg_Capture: {
            // A null path is how a failed capture arrives; the user sees a message and no capture
            // signal is sent.
            if (!text) {
                emit toast(tr("Capture Failed!"));
                break;
            }
            const QString path = QString::fromLocal8Bit(text);
            // The sign of b, then n, tells who asked for the picture: b = 3 goes to
            // capturePicture, b = -1 with n = 0 to the device configuration signal, and b = -1
            // with any other n to the plate signal.
            if (b >= 0)
                emit capturePicture(id, a, b, path);
            else if (n == 0)
                emit capturePictureByDeviceConfig(id, a, b, path);
            else
                emit capturePictureByPlateFunction(id, a, b, path);
            break;
        }
        case Tavu_WndMsg_RecordOn:
            // The presence of text has opposite meanings in the two record cases: the last
            // argument is true here when text is given, and true in the next case when it is null.
            emit updateRecordStatus(id, a, b, text != nullptr);
            break;
        case Tavu_WndMsg_RecordOff:
            emit updateRecordStatus(id, a, b, text == nullptr);
            break;
        case Tavu_WndMsg_Resolution:
            emit resolutionChanged(int(id), a, b);
            break;
        case Tavu_WndMsg_PlaybackOpened:
            emit openPlaybackRsp(b, key);
            break;
        case Tavu_WndMsg_PlaybackClosed:
            emit closePlayBackRsp(b);
            break;
        case Tavu_WndMsg_DownloadPos:
            setDownloadPos(id, a, b, text, data, long(n));
            break;
        case Tavu_WndMsg_DownloadTimePos:
            // data and text are passed in the opposite order to the case above, so the first text
            // of the time-based signal comes from data.
            setDownloadByTimePos(id, a, b, data, text, long(n));
            break;
        case Tavu_WndMsg_DownloadState:
            emit updateDownloadFileState(id, a, boundedText(text, 512), b);
            break;
        case Tavu_WndMsg_DownloadTimeState:
            emit downloadByTimeState(id, a, text ? QString::fromUtf8(text) : QString(), b);
            break;
        case Tavu_WndMsg_PlaybackArm:
            armPlaybackEnd(n);
            break;
        case Tavu_WndMsg_PlaybackStopped:
            // b = 0 sends false here and true to emitChangedPausedStyle. The end state is armed
            // last, so the end-of-play callback can later tell who stopped the playback.
            emit playbackStoped(b != 0, id, a, lowInt(data));
            emit emitChangedPausedStyle(b == 0);
            updatePlaybackState(id, a, b, int(n));
            armPlaybackEnd(n);
            break;
        case Tavu_WndMsg_PlaybackSpeed:
            emit playbackFastedSpeed(b);
            emit playbackSlowedSpeed(b);
            break;
        case Tavu_WndMsg_TourMode:
            // Whether a page runs the tour is known on the GUI thread only: decided there.
            QMetaObject::invokeMethod(
                this,
                [this, b] {
                    // Runs later, from the event loop of this object's thread, after dispatch has
                    // returned; b is therefore captured by value. Having this object as context
                    // means the call is dropped if the object is destroyed first.
                    if (m_pTourWidget)
                        emit tourChangeWindowMode(b);
                },
                Qt::QueuedConnection);
            break;
        case Tavu_WndMsg_PtzResult:
            // text holds the second result number itself here and must not be read as a string.
            emit updatePtzCtrResult(b, lowInt(text));
            updatePtzControlResult(id, a, b, lowInt(text));
            break;
        case Tavu_WndMsg_Sound:
            updateSoundResult(id, a, b, 0);
            break;
        case Tavu_WndMsg_Colour:
            updateVideoColorResult(id, a, b);
            break;
        case Tavu_WndMsg_Login:
            updateLoginLogInfo();
            break;
        case Tavu_WndMsg_ViewRemoved:
            if (text) {
                tagTavu_ViewProjectInfo info;
                std::memcpy(&info, text, sizeof info);
                // The pointer is to a local copy, so it is valid only during this call.
                updateRemoveViewLoginfo(&info);
            }
            break;
        case Tavu_WndMsg_Picture: {
            // The library's buffer is gone once the callback returns, so a receiver gets a copy: only
            // when one is connected, and only of a picture of at most kMaxPictureBytes. A larger one
            // travels without its bytes; the length still tells what came.
            const bool wanted = isSignalConnected(QMetaMethod::fromSignal(&CGlobalLogic::showVideoPicture));
            // Stays empty unless all conditions below hold. A picture of 8388608 bytes is still
            // copied; one of 8388609 goes out empty, with its length in n. The limit also keeps
            // the cast to int within range.
            QByteArray picture;
            if (wanted && text && n > 0 && n <= kMaxPictureBytes)
                picture = QByteArray(text, int(n));
            emit showVideoPicture(int(id), picture, n, a, lowInt(data), b);
            break;
        }
        case Tavu_WndMsg_PlatePicture: {
            // Finds the first window showing this device and channel. If none of the 448 matches,
            // the signal reports window 0, so receivers cannot tell that from a match in the first
            // window.
            int wnd = 0;
            for (int i = 0; i < 448; ++i) {
                // Reset on every turn, so the values of the previous window cannot be mistaken for
                // those of one that reports nothing.
                long dev = 0;
                int ch = 0;
                getWindowChannelInfo(i, &dev, &ch);
                if (dev == id && ch == a) {
                    wnd = i;
                    break;
                }
            }
            // Here n is the address of a text, not a length. The text is cut at 4096 bytes when it
            // is converted below.
            const char* info = reinterpret_cast<const char*>(n);
            // The picture data comes without a length; receivers use the picture file, so only the
            // texts travel.
            emit showPlatePicture(id, a, wnd, text ? QString::fromLocal8Bit(text) : QString(), QByteArray(),
                                  info ? QString::fromLocal8Bit(boundedText(info, 4096)) : QString());
            break;
        }
        case Tavu_WndMsg_AviDone: {
            const QString path = text ? QString::fromLocal8Bit(text) : QString();
            // Without a path there is no file to name, but the two signals that follow are sent
            // all the same.
            if (!path.isEmpty())
                emit emitRemoveConverFile(path);
            emit conversionEnded(b != 0);
            emit emitConverSuccess();
            break;
        }
        case Tavu_WndMsg_Proportion:
            emit changeVideoProportion(b, a != 0);
            break;
        case Tavu_WndMsg_MaxChannels:
            emit exceedMaxChanelNum(b);
            break;
        default:
            break;
        }
        break;

    case Tavu_Msg_Config:
        switch (sub) {
        case Tavu_CfgMsg_Get:
            // The library has written the answer into the caller's buffer: what the user may not
            // read leaves it before the caller hears of it.
            CConfigSecrets::readAnswered(id, a, b, text, lowInt(data), int(n));
            emit deviceConfigUpdated(id, a, b, text, lowInt(data), int(n));
            break;
        case Tavu_CfgMsg_Set: {
            // The result of the save travels in the text pointer; a value above zero means the
            // device took it.
            const int r = lowInt(text);
            if (r > 0 && (b == kOutputModeA || b == kOutputModeB))
                emit outputModeConfigChanged(id, a);
            // A save the device took is what its record shows from now on; a named
            // configuration's answer text leaves without the passwords the user may not read.
            const bool bRecord = n > 0 && n < (1ul << 24);
            // Runs before any of the signals below, so the stored record is up to date when a
            // receiver reacts. n counts as a record length only from 1 to 16777215; zero, or a
            // negative value seen as a huge unsigned one, passes a null record of length 0.
            CConfigSecrets::saveAnswered(id, a, b, bRecord ? data : nullptr, bRecord ? int(n) : 0, r);
            if (b == Tavu_Cfg_AlarmOutManual) {
                // Each save leaves through exactly one of the three signals. In the
                // named-configuration branch n is still sent as it came, even when it is out of
                // range and the answer itself is empty.
                emit devAlarmOutResult(r);
            } else if (b == Tavu_Cfg_Json) {
                // The answer names the caller's request, whose answer text holds the configuration
                // as the device keeps it.
                emit deviceJsonConfigSaved(id, a, b,
                                           (n > 0 && n < (1ul << 24)) ? CConfigSecrets::answerRecord(data, int(n))
                                                                      : QByteArray(),
                                           int(n), r);
            } else {
                emit deviceConfigSaved(id, a, b, r);
            }
            break;
        }
        // This case and the next read 6 x 4 = 24 bytes without looking at a length, so the
        // library's buffer must hold at least that much. A null buffer gives an empty array.
        case Tavu_CfgMsg_QualifiedRate:
            // Six 32-bit rates: binary, copied whole (a text copy would stop at the first zero byte).
            emit getQualifiedRate(id, a, int(n),
                                  text ? QByteArray(text, kBitRateChoices * int(sizeof(int))) : QByteArray());
            break;
        case Tavu_CfgMsg_BitRate:
            // The bit-rate choices: six 32-bit rates, copied before the library's buffer goes.
            emit deviceConfigGetEncodeBitRateValue(id, a, b,
                                                   text ? QByteArray(text, kBitRateChoices * int(sizeof(int)))
                                                        : QByteArray(),
                                                   int(n));
            break;
        case Tavu_CfgMsg_ChannelNames:
            emit updateChannelNames(id, text, b);
            break;
        case Tavu_CfgMsg_DecoderStatus:
            emit updateDecoderStatus(id, text, b);
            break;
        case Tavu_CfgMsg_FishEye:
            emit updateFishEyeEnable(id, n != 0, a, b);
            break;
        case Tavu_CfgMsg_OemStatus:
            emit updateOemDeviceStatusInfo(id);
            break;
        case Tavu_CfgMsg_GetByFunction:
            // Completes the waiting request at once on this thread; the first argument is false
            // for a get and true for a set. It has to precede the queued call, so that a receiver
            // finds the answer when its signal arrives.
            completePlateRequest(false, id, a, b, int(n));
            // The answer is kept above; its signal leaves on the GUI thread. A panel that goes while
            // the library thread queued a signal to it can leave the connection's slot object behind
            // (Qt drops the reference it took when the connection goes between two of its steps), and
            // plate panels often go with their request on the way.
            QMetaObject::invokeMethod(this, [this, id, a, b, n] {
                // b is the function number and picks one signal. Gets and sets do not cover the
                // same numbers: 7 exists only here and 11 only among the sets. A number without a
                // case still completes its request above but sends no signal.
                switch (b) {
                case 0: emit updateGetDeviceConfigByFunction_LPRLightControl(id, a, b, int(n)); break;
                case 3: emit updateGetDeviceConfigByFunction_LPRLedSetConfig(id, a, b, int(n)); break;
                case 4: emit updateGetDeviceConfigByFunction_LPRRecognizeMode(id, a, b, int(n)); break;
                case 5: emit updateGetDeviceConfigByFunction_LPRBlackWhiteListMode(id, a, b, int(n)); break;
                case 6: emit updateGetDeviceConfigByFunction_LPRAutoControlGateConfig(id, a, b, int(n)); break;
                case 7: emit updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(id, a, b, int(n)); break;
                case 8: emit updateGetDeviceConfigByFunction_LPRLedShowConfig(id, a, b, int(n)); break;
                case 10: emit updateGetDeviceConfigByFunction_LPREntryExitSetConfig(id, a, b, int(n)); break;
                case 12: emit updateGetDeviceConfigByFunction_LPRAreaSetConfig(id, a, b, int(n)); break;
                default: break;
                }
            }, Qt::QueuedConnection);
            break;
        case Tavu_CfgMsg_SetByFunction:
            completePlateRequest(true, id, a, b, int(n));
            // On the GUI thread, as the get answers above.
            QMetaObject::invokeMethod(this, [this, id, a, b, n] {
                switch (b) {
                case 0: emit updateSetDeviceConfigByFunction_LPRLightControl(id, a, b, int(n)); break;
                case 3: emit updateSetDeviceConfigByFunction_LPRLedSetConfig(id, a, b, int(n)); break;
                case 4: emit updateSetDeviceConfigByFunction_LPRRecognizeMode(id, a, b, int(n)); break;
                case 5: emit updateSetDeviceConfigByFunction_LPRBlackWhiteListMode(id, a, b, int(n)); break;
                case 6: emit updateSetDeviceConfigByFunction_LPRAutoControlGateConfig(id, a, b, int(n)); break;
                case 8: emit updateSetDeviceConfigByFunction_LPRLedShowConfig(id, a, b, int(n)); break;
                case 10: emit updateSetDeviceConfigByFunction_LPREntryExitSetConfig(id, a, b, int(n)); break;
                case 11: emit updateSetDeviceConfigByFunction_LPROpenGateConfig(id, a, b, int(n)); break;
                case 12: emit updateSetDeviceConfigByFunction_LPRAreaSetConfig(id, a, b, int(n)); break;
                default: break;
                }
            }, Qt::QueuedConnection);
            break;
        case Tavu_CfgMsg_Upgrade:
            // Both signals carry the same values; only a decides which one is sent. Here text and
            // data are numbers, not buffers.
            if (a == kBatchUpgrade)
                emit updateDeviceBatchUpgradeProgress(id, long(n), a, b, lowInt(text), lowInt(data));
            else
                emit updateDeviceUpgradeProgress(id, long(n), a, b, lowInt(text), lowInt(data));
            break;
        default:
            break;
        }
        break;

    case Tavu_Msg_Text:
        if (sub == 1 && text)
            emit toast(QString::fromUtf8(text));
        break;

    case Tavu_Msg_Alarm: {
        // Each kind of alarm has its own switch in the settings, asked when the alarm arrives. A
        // kind not listed is refused, so a new one needs a case here before it can reach
        // alarmInfo.
        bool accept = false;
        switch (sub) {
        case Tavu_Alarm_VideoLoss: accept = CMainIni::isEnableVideoLoss(); break;
        case Tavu_Alarm_Input: accept = CMainIni::isEnableIOAlarm(); break;
        case Tavu_Alarm_Motion: accept = CMainIni::isEnableMotionDetect(); break;
        case Tavu_Alarm_VideoAnalyse: accept = CMainIni::isEnableVAalarm(); break;
        case Tavu_Alarm_Blind: accept = CMainIni::isEnableBlindDetect(); break;
        case Tavu_Alarm_DiskFull: accept = CMainIni::isEnableDFalarm(); break;
        case Tavu_Alarm_DiskError: accept = CMainIni::isEnableDEalarm(); break;
        case Tavu_Alarm_Human: accept = CMainIni::isEnableHumanDetect(); break;
        case Tavu_Alarm_Face: accept = CMainIni::isEnableFDalarm(); break;
        default: accept = false; break;
        }
        if (!accept)
            break;
        tagTavu_LogInfo info;
        // Fields not set below must go out as zero rather than as leftover stack contents.
        std::memset(&info, 0, sizeof info);
        // b is the alarm time in seconds since 1970 UTC, and the date and time fields come out in
        // the computer's local time: b = 3600 reads as 01:00 in UTC and as 02:00 one hour east of
        // it.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(qint64(b));
        info.nLogType = 1;
        info.nSubLogType = sub;
        info.nYear = when.date().year();
        info.nMonth = when.date().month();
        info.nDay = when.date().day();
        info.nHour = when.time().hour();
        info.nMinute = when.time().minute();
        info.nSecond = when.time().second();
        info.lDeviceID = id;
        info.nChannel = a;
        // The alarm state is a number carried in the text pointer.
        info.nAlarmState = lowInt(text);
        info.nReserved = -1;
        emit alarmInfo(info);
        break;
    }
    default:
        break;
    }
}

void CGlobalLogic::emitPlaybackTimePos(long a, long b, long c)
{
    emit playbackTimePos(a, b, c);
}

// Both texts are cut at 255 bytes and sent as raw bytes, with no decoding, so the receiver has to
// know their encoding.
void CGlobalLogic::setDownloadPos(long lID, int a, int b, char* szText1, char* szText2, long n)
{
    emit updateDownloadFilesPos(lID, a, b, boundedText(szText1, 255), boundedText(szText2, 255), n);
}

// Decodes both texts as UTF-8 with no length limit, so each must end in a zero byte. Null becomes
// an empty string.
void CGlobalLogic::setDownloadByTimePos(long lID, int a, int b, char* szText1, char* szText2, long n)
{
    emit downloadByTimePosChanged(lID, a, b, szText1 ? QString::fromUtf8(szText1) : QString(),
                                  szText2 ? QString::fromUtf8(szText2) : QString(), n);
}

// Passes every position on, then treats b = -1 as the end of playback. After a stop message with n
// = 0 the state is Local and the last argument of updatePlaybackState is 0. After one with n = 1
// from None it is Device, and the argument is 1.
void CGlobalLogic::onPlayEnd(long a, long b, long c)
{
    emitPlaybackTimePos(a, b, c);
    if (b != -1)
        return;
    if (m_nPlaybackEndState.load() == PlaybackEnd_Local) {
        updatePlaybackState(m_nPlaybackDeviceID.load(), m_nPlaybackChannel.load(), 1, 0);
    } else if (m_nPlaybackEndState.load() == PlaybackEnd_Device) {
        updatePlaybackState(m_nPlaybackDeviceID.load(), m_nPlaybackChannel.load(), 1, 1);
        // Clearing the state makes a device end count once: a second b = -1 finds None and reports
        // only the position. The Local branch leaves its state as it is.
        m_nPlaybackEndState.store(PlaybackEnd_None);
    }
}

// Plain function for the library's end-of-play callback. As with the message callback, pUser must
// be the CGlobalLogic, and a null pointer drops the call.
void PlayEndCallBack(long a, long b, long c, void* pUser)
{
    if (auto* self = static_cast<CGlobalLogic*>(pUser))
        self->onPlayEnd(a, b, c);
}
