#include "core/cgloballogic.h"
#include "core/cgloballogic_p.h"

#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"

#include <QDateTime>

#include <cstring>

using namespace GlobalLogicPrivate;

namespace {
QByteArray boundedText(const char* p, int width)
{
    return p ? QByteArray(p, int(qstrnlen(p, uint(width)))) : QByteArray();
}

inline int lowInt(const void* p)
{
    return int(reinterpret_cast<intptr_t>(p));
}

// Number of bit-rate choices an encoding answer carries.
constexpr int kBitRateChoices = 6;
} // namespace

// ---------------------------------------------------------------------------------------------
// Message dispatch (on the library's threads)
// ---------------------------------------------------------------------------------------------
void CGlobalLogic::ClientMsgCallback(int nType, int nSubType, long lID, int a, int b, char* pText, char* pData,
                                     unsigned long n, void* pUser)
{
    if (auto* self = static_cast<CGlobalLogic*>(pUser))
        self->dispatch(nType, nSubType, lID, a, b, pText, pData, n);
}

void CGlobalLogic::armPlaybackEnd(unsigned long n)
{
    if (m_nPlaybackEndState.load() == PlaybackEnd_None)
        m_nPlaybackEndState.store(PlaybackEnd_Device);
    if (n == 0)
        m_nPlaybackEndState.store(PlaybackEnd_Local);
}

void CGlobalLogic::dispatch(int nType, int sub, long id, int a, int b, char* text, char* data, unsigned long n)
{
    const long key = id | long(int(unsigned(a) << 24));
    switch (nType) {
    case Tavu_Msg_Device:
        switch (sub) {
        case 1:
        case 3: {
            if (sub == 3)
                emit updateDeviceStatus(id, b > 0 ? 1 : b);
            Tavu_DeviceInfo info;
            if (getDeviceInfo(id, &info) > 0)
                emit updateDeviceInfo(info);
            break;
        }
        case 4:
            emit updateDeviceStatus(id, 0);
            break;
        case 5:
            if (b < 0)
                emit openTalkFail(id, a, b);
            else
                onUpdateTalkStatus(id, a, 1);
            break;
        case 6:
            if (b >= 0)
                onUpdateTalkStatus(id, a, 0);
            break;
        case 7:
            emit notifyRebootResult(id, b);
            break;
        case 10:
            if (text) {
                tagTavu_LogInfo info;
                std::memcpy(&info, text, sizeof info);
                emit deviceLogInfoSearch(info, b);
            }
            break;
        case 11:
            emit emitLoginfoDeviceBtnState(id, a, b);
            break;
        case 12: {
            tagTavu_RecordInfo info;
            std::memset(&info, 0, sizeof info);
            if (text)
                std::memcpy(&info, text, sizeof info);
            emit recordSearched(id, a, info, b);
            break;
        }
        case 13:
            updateStartOrStopRecordLogInfo(id, a, 7, b);
            break;
        case 14:
            updateStartOrStopRecordLogInfo(id, a, 8, b);
            break;
        case 15:
            emit updateGetAutoGetAddressInfo(id, b);
            break;
        case 16:
            emit updateModifyDeviceIPResult(id, b);
            emit updateModifyDeviceIPResultOnTableView(id, b);
            break;
        case 17:
            emit notifyClearLogResult(id, b);
            break;
        default:
            break;
        }
        break;

    case Tavu_Msg_RealPlay:
        switch (sub) {
        case 0:
            emit updateRealPlayStatus(id, a, int(n) < 0 ? -1 : b);
            break;
        case 1:
            emit updateRealPlayStatus(id, a, 2);
            break;
        case 3:
            emit closeVideoByDeviceDisConnect(id, a, b, int(n));
            break;
        case 4:
            emit deviceSubDisconnect(id, a);
            break;
        default:
            break;
        }
        break;

    case Tavu_Msg_PlayWnd:
        switch (sub) {
        case 0:
            emit showVideoRsp(b, key);
            emit showFishEyeEnable(b, id, a);
            break;
        case 1:
            emit closeVideoRsp(b);
            emit showFishEyeEnable(b, id, a);
            break;
        case 2: {
            if (!text) {
                FancyMessageBox::showMessageQueued(tr("Capture Failed!"));
                break;
            }
            const QString path = QString::fromLocal8Bit(text);
            if (b >= 0)
                emit capturePicture(id, a, b, path);
            else if (n == 0)
                emit capturePictureByDeviceConfig(id, a, b, path);
            else
                emit capturePictureByPlateFunction(id, a, b, path);
            break;
        }
        case 3:
            emit updateRecordStatus(id, a, b, text != nullptr);
            break;
        case 4:
            emit updateRecordStatus(id, a, b, text == nullptr);
            break;
        case 7:
            emit resolutionChanged(int(id), a, b);
            break;
        case 8:
            emit openPlaybackRsp(b, key);
            break;
        case 9:
            emit closePlayBackRsp(b);
            break;
        case 10:
            setDownloadPos(id, a, b, text, data, long(n));
            break;
        case 11:
            setDownloadByTimePos(id, a, b, data, text, long(n));
            break;
        case 12:
            emit updateDownloadFileState(id, a, boundedText(text, 512), b);
            break;
        case 13:
            emit downloadByTimeState(id, a, text ? QString::fromUtf8(text) : QString(), b);
            break;
        case 14:
            armPlaybackEnd(n);
            break;
        case 15:
            emit playbackStoped(b != 0, id, a, lowInt(data));
            emit emitChangedPausedStyle(b == 0);
            updatePlaybackState(id, a, b, int(n));
            armPlaybackEnd(n);
            break;
        case 16:
            emit playbackFastedSpeed(b);
            emit playbackSlowedSpeed(b);
            break;
        case 17:
            if (m_pTourWidget)
                emit tourChangeWindowMode(b);
            break;
        case 18:
            emit updatePtzCtrResult(b, lowInt(text));
            updatePtzControlResult(id, a, b, lowInt(text));
            break;
        case 19:
            updateSoundResult(id, a, b, 0);
            break;
        case 20:
            updateVideoColorResult(id, a, b);
            break;
        case 21:
            updateLoginLogInfo();
            break;
        case 22:
            if (text) {
                tagTavu_ViewProjectInfo info;
                std::memcpy(&info, text, sizeof info);
                updateRemoveViewLoginfo(&info);
            }
            break;
        case 23: {
            // The picture is copied: the library's buffer is gone once the callback returns.
            QByteArray picture = (text && n > 0 && n < (1ul << 28)) ? QByteArray(text, int(n)) : QByteArray();
            emit showVideoPicture(int(id), picture, n, a, lowInt(data), b);
            break;
        }
        case 24: {
            int wnd = 0;
            for (int i = 0; i < 448; ++i) {
                long dev = 0;
                int ch = 0;
                getWindowChannelInfo(i, &dev, &ch);
                if (dev == id && ch == a) {
                    wnd = i;
                    break;
                }
            }
            const char* info = reinterpret_cast<const char*>(n);
            // The picture data comes without a length; receivers use the picture file, so only the
            // texts travel.
            emit showPlatePicture(id, a, wnd, text ? QString::fromLocal8Bit(text) : QString(), QByteArray(),
                                  info ? QString::fromLocal8Bit(boundedText(info, 4096)) : QString());
            break;
        }
        case 26: {
            const QString path = text ? QString::fromLocal8Bit(text) : QString();
            if (!path.isEmpty())
                emit emitRemoveConverFile(path);
            emit emitConverSuccess();
            break;
        }
        case 27:
            emit changeVideoProportion(b, a != 0);
            break;
        case 28:
            emit exceedMaxChanelNum(b);
            break;
        default:
            break;
        }
        break;

    case Tavu_Msg_Config:
        switch (sub) {
        case 0:
            emit deviceConfigUpdated(id, a, b, text, lowInt(data), int(n));
            break;
        case 1: {
            const int r = lowInt(text);
            if (r > 0 && (b == 42 || b == 63))
                emit outputModeConfigChanged(id, a);
            if (b == 343)
                emit devAlarmOutResult(r);
            else if (b == 361)
                emit deviceJsonConfigSaved(id, a, b,
                                           (data && n > 0 && n < (1ul << 24)) ? QByteArray(data, int(n)) : QByteArray(),
                                           int(n), r);
            else
                emit deviceConfigSaved(id, a, b, r);
            break;
        }
        case 2:
            emit getQualifiedRate(id, a, int(n), boundedText(text, 4096));
            break;
        case 3:
            // The bit-rate choices: six 32-bit rates, copied before the library's buffer goes.
            emit deviceConfigGetEncodeBitRateValue(id, a, b,
                                                   text ? QByteArray(text, kBitRateChoices * int(sizeof(int)))
                                                        : QByteArray(),
                                                   int(n));
            break;
        case 4:
            emit updateChannelNames(id, text, b);
            break;
        case 5:
            emit updateDecoderStatus(id, text, b);
            break;
        case 6:
            emit updateFishEyeEnable(id, n != 0, a, b);
            break;
        case 7:
            emit updateOemDeviceStatusInfo(id);
            break;
        case 8:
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
            break;
        case 9:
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
            break;
        case 10:
            if (a == 2)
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
            FancyMessageBox::showMessageQueued(QString::fromUtf8(text));
        break;

    case Tavu_Msg_Alarm: {
        bool accept = false;
        switch (sub) {
        case 0: accept = CMainIni::isEnableVideoLoss(); break;
        case 1: accept = CMainIni::isEnableIOAlarm(); break;
        case 2: accept = CMainIni::isEnableMotionDetect(); break;
        case 3: accept = CMainIni::isEnableVAalarm(); break;
        case 4: accept = CMainIni::isEnableBlindDetect(); break;
        case 5: accept = CMainIni::isEnableDFalarm(); break;
        case 6: accept = CMainIni::isEnableDEalarm(); break;
        case 8: accept = CMainIni::isEnableHumanDetect(); break;
        case 9: accept = CMainIni::isEnableFDalarm(); break;
        default: accept = false; break;
        }
        if (!accept)
            break;
        tagTavu_LogInfo info;
        std::memset(&info, 0, sizeof info);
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

void CGlobalLogic::setDownloadPos(long lID, int a, int b, char* szText1, char* szText2, long n)
{
    emit updateDownloadFilesPos(lID, a, b, boundedText(szText1, 255), boundedText(szText2, 255), n);
}

void CGlobalLogic::setDownloadByTimePos(long lID, int a, int b, char* szText1, char* szText2, long n)
{
    emit downloadByTimePosChanged(lID, a, b, szText1 ? QString::fromUtf8(szText1) : QString(),
                                  szText2 ? QString::fromUtf8(szText2) : QString(), n);
}

void CGlobalLogic::onPlayEnd(long a, long b, long c)
{
    emitPlaybackTimePos(a, b, c);
    if (b != -1)
        return;
    if (m_nPlaybackEndState.load() == PlaybackEnd_Local) {
        updatePlaybackState(m_nPlaybackDeviceID.load(), m_nPlaybackChannel.load(), 1, 0);
    } else if (m_nPlaybackEndState.load() == PlaybackEnd_Device) {
        updatePlaybackState(m_nPlaybackDeviceID.load(), m_nPlaybackChannel.load(), 1, 1);
        m_nPlaybackEndState.store(PlaybackEnd_None);
    }
}

void PlayEndCallBack(long a, long b, long c, void* pUser)
{
    if (auto* self = static_cast<CGlobalLogic*>(pUser))
        self->onPlayEnd(a, b, c);
}
