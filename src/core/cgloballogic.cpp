#include "core/cgloballogic.h"
#include "core/cseams.h"

#include "core/cappfolder.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "core/cuserfolder.h"
#include "VideoWnd/cvideoframe.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"
#include "core/mythread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSound>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

CGlobalLogic* CGlobalLogic::s_this = nullptr;

// ---------------------------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------------------------
CGlobalLogic* CGlobalLogic::Instance()
{
    if (!s_this)
        s_this = new CGlobalLogic();
    return s_this;
}

void CGlobalLogic::Uninstance()
{
    delete s_this;
    s_this = nullptr;
}

CGlobalLogic::CGlobalLogic()
    : QObject(nullptr)
{
    m_pAlarmOutBuffer = new char[528];
    std::memset(m_pAlarmOutBuffer, 0, 528);
    qDebug() << "CGlobalLogic Create";

    // The toast and the log manager are reached from the library's threads: make both here, on the
    // GUI thread, before the library can call back.
    FancyMessageBox::Instance();
    CSqlLogManager::Instance();

    // Record types that signals carry across threads, under the names the signals use.
    qRegisterMetaType<Tavu_LanDeviceInfo>("Tavu_LanDeviceInfo");
    qRegisterMetaType<Tavu_DeviceInfo>("Tavu_DeviceInfo");
    qRegisterMetaType<Tavu_DeviceGroupInfo>("Tavu_DeviceGroupInfo");
    qRegisterMetaType<tagTavu_AIFaceInfo_CV_Face*>("Tavu_AIFaceInfo_CV_Face*");
    qRegisterMetaType<unsigned char*>("unsigned char*");
    qRegisterMetaType<tagTavu_LogInfo>("Tavu_LogInfo");
    qRegisterMetaType<tagTavu_LogInfo>("tagTavu_LogInfo");
    qRegisterMetaType<tagTavu_RecordInfo>("Tavu_RecordInfo");
    qRegisterMetaType<tagTavu_RecordInfo>("tagTavu_RecordInfo");
    qRegisterMetaType<Tavu_UserInfo>("Tavu_UserInfo");
    qRegisterMetaType<Tavu_TourGroupInfo>("Tavu_TourGroupInfo");
    qRegisterMetaType<tagTavu_ProjectInfo>("tagTavu_ProjectInfo");
    qRegisterMetaType<const char*>("const char*");
    qRegisterMetaType<char*>("char*");

    connect(this, &CGlobalLogic::deviceSubDisconnect, this, &CGlobalLogic::onDevSubDisconnect);
    connect(this, &CGlobalLogic::updateDeviceStatus, this, &CGlobalLogic::onUpdateDeviceStatus);
    connect(this, &CGlobalLogic::updateRealPlayStatus, this, &CGlobalLogic::onUpdateRealPlayStatus);
    connect(this, &CGlobalLogic::closeVideoByDeviceDisConnect, this, &CGlobalLogic::onCloseVideoByDeviceDisConnect);
    connect(this, &CGlobalLogic::alarmInfo, this, &CGlobalLogic::onAlarmInfo);
    connect(this, &CGlobalLogic::notifyRebootResult, this, &CGlobalLogic::onNotifyRebootResult);
    connect(this, &CGlobalLogic::notifyClearLogResult, this, &CGlobalLogic::onNotifyClearLogResult);
    connect(this, &CGlobalLogic::devAlarmOutResult, this, &CGlobalLogic::onDevAlarmOutResult);
    connect(this, &CGlobalLogic::emitRemoveConverFile, this, &CGlobalLogic::onRemoveConverFile, Qt::QueuedConnection);
    connect(this, &CGlobalLogic::openTalkFail, this, &CGlobalLogic::onOpenTalkFail);
    connect(this, &CGlobalLogic::updatePtzCtrResult, this, &CGlobalLogic::onUpdatePtzCtrResult);
    connect(this, &CGlobalLogic::exceedMaxChanelNum, this, &CGlobalLogic::onExceedMaxChanelNum, Qt::QueuedConnection);

    Tavu_Client_Init(nullptr, &CGlobalLogic::ClientMsgCallback, this, 0);
    Tavu_Client_SetVideoDataEndCallback(&CVideoFrame::VideoDataEndCallback);
}

CGlobalLogic::~CGlobalLogic()
{
    for (QSound*& sound : m_pAlarmSound) {
        if (sound) {
            if (!sound->isFinished())
                sound->stop();
            delete sound;
            sound = nullptr;
        }
    }
    Tavu_Client_SetVideoDataEndCallback(nullptr);
    Tavu_Client_UnInit();
    delete[] m_pAlarmOutBuffer;
    m_pAlarmOutBuffer = nullptr;
    CSqlLogManager::Uninstance();
}

// ---------------------------------------------------------------------------------------------
// Log entries
// ---------------------------------------------------------------------------------------------
namespace {
tagTavu_LogInfo newOperationEntry(int nSubType, long lDeviceID, int nChannel)
{
    tagTavu_LogInfo info;
    std::memset(&info, 0, sizeof info);
    const QDateTime now = QDateTime::currentDateTime();
    info.nLogType = 0;
    info.nSubLogType = nSubType;
    info.nYear = now.date().year();
    info.nMonth = now.date().month();
    info.nDay = now.date().day();
    info.nHour = now.time().hour();
    info.nMinute = now.time().minute();
    info.nSecond = now.time().second();
    info.lDeviceID = lDeviceID;
    info.nChannel = nChannel;
    info.nReserved = -1;
    CRecordText::write(info.szUserName, CGlobalData::_User);
    return info;
}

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

void CGlobalLogic::writeOperationLog(int nSubType, long lDeviceID, int nChannel, const QString& strInfo)
{
    tagTavu_LogInfo info = newOperationEntry(nSubType, lDeviceID, nChannel);
    QByteArray text = CRecordText::cut(strInfo, 64);
    std::memcpy(info.szInfo, text.constData(), size_t(text.size()));
    CSqlLogManager::Instance()->writeLog(info);
}

void CGlobalLogic::updateLoginLogInfo()
{
    writeOperationLog(1, -1, -1, QString());
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    getCurrentUser(&user);
    QString dir = CUserFolder::path(CRecordText::read(user.szUserName));
    int days = 0;
    if (!dir.isEmpty())
        days = QSettings(dir + "/config.ini", QSettings::IniFormat).value("System/LogSavingdays", 0).toInt();
    CSqlLogManager::Instance()->SetLogMaxSaveDays(qMax(days, 30));
}

void CGlobalLogic::updateStartOrStopRecordLogInfo(long lDeviceID, int nChannel, int nSubType, int)
{
    writeOperationLog(nSubType, lDeviceID, nChannel, QString());
}

void CGlobalLogic::updatePlaybackState(long lDeviceID, int nChannel, int nState, int nKind)
{
    if (lDeviceID < 1)
        return;
    m_nPlaybackDeviceID.store(int(lDeviceID));
    m_nPlaybackChannel.store(nChannel);
    int sub = nState == 0 ? 9 : nState == 1 ? 10 : 0;
    QString text = nKind == 0 ? "Local Playback" : nKind == 1 ? "Device Playback" : "Unknow";
    writeOperationLog(sub, lDeviceID, nChannel, text);
}

void CGlobalLogic::updateSoundResult(long lDeviceID, int nChannel, int nOnOff, int)
{
    writeOperationLog(nOnOff == 0 ? 13 : nOnOff == 1 ? 12 : 0, lDeviceID, nChannel, QString());
}

void CGlobalLogic::onUpdateTalkStatus(long lDeviceID, int nChannel, int nOnOff)
{
    if (nOnOff == 0)
        writeOperationLog(15, lDeviceID, nChannel, QString());
    else if (nOnOff == 1)
        writeOperationLog(14, lDeviceID, nChannel, QString());
}

void CGlobalLogic::updatePtzControlResult(long lDeviceID, int nChannel, int, int)
{
    writeOperationLog(16, lDeviceID, nChannel, QString());
}

void CGlobalLogic::updateVideoColorResult(long lDeviceID, int nChannel, int)
{
    writeOperationLog(17, lDeviceID, nChannel, QString());
}

void CGlobalLogic::updateRemoveViewLoginfo(tagTavu_ViewProjectInfo* pInfo)
{
    if (!pInfo)
        return;
    writeOperationLog(19, -1, -1, QString("%1 : %2").arg(tr("View Name"), CRecordText::read(pInfo->szName)));
}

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
            // Six 32-bit rates: binary, copied whole (a text copy would stop at the first zero byte).
            emit getQualifiedRate(id, a, int(n),
                                  text ? QByteArray(text, kBitRateChoices * int(sizeof(int))) : QByteArray());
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

// ---------------------------------------------------------------------------------------------
// Result texts and address tools
// ---------------------------------------------------------------------------------------------
QString CGlobalLogic::parseError(int nCode)
{
    switch (nCode) {
    case 1: return tr("Success");
    case 0: return tr("Unknow Error");
    case -1: return tr("Invalid Param");
    case -2: return tr("Device Not Exist");
    case -3: return tr("Offline");
    case -4: return tr("Timeout");
    case -5: return tr("Connect Server Error!");
    case -6: return tr("Group Not Exist");
    case -7: return tr("Invalid Password");
    case -8: return tr("User Not Exist");
    case -12: return tr("Device Name Is Exist");
    case -13: return tr("Device IP Is Exist");
    case -14: return tr("Group Is Exist");
    case -15: return tr("No power");
    case -25:
    case -41: return tr("Function is not supported");
    case -27: return tr("User is Locked");
    case -28: return tr("In BlackList");
    case -100: return tr("Success") + "," + tr("Take effect affter reboot device");
    default: return tr("Unknow Error");
    }
}

QString CGlobalLogic::getUpgradeError(int nCode)
{
    switch (nCode) {
    case 1: return tr("Success");
    case -1: return tr("Device is not connected");
    case -2: return tr("Device is not existing");
    case -10008: return tr("Open file error");
    case -11804: return tr("No enough Memory");
    case -11805: return tr("Invalid Format");
    case -11806: return tr("Update part fail");
    case -11807: return tr("Invalid hardware");
    case -11808: return tr("Invalid vendor");
    case -11809: return tr("Invalid compalible");
    case -11810: return tr("Invalid version");
    case -11811: return tr("Invalid wifi drive");
    default: return tr("Unkown error");
    }
}

void write_reconnectlog(char* szText)
{
    const QString dir = CAppFolder::path() + "//ErrorLog";
    QDir().mkpath(dir);
    QFile file(dir + "/cgloballog.txt");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QByteArray entry = QDateTime::currentDateTime().toString("yyyyMMdd hh:mm:ss").toLocal8Bit();
    if (szText)
        entry += szText;
    if (!entry.endsWith('\n'))
        entry += '\n';
    file.write(entry);
}

int CGlobalLogic::ipv6_to_u(char* szText, unsigned char* pOut)
{
    if (!szText || !pOut)
        return 0;
    const QByteArray text(szText);
    const int len = text.size();
    auto invalid = [&](const char* format) {
        std::printf(format, szText);
        std::fflush(stdout);
        return 0;
    };
    if (len < 3 || (text[0] == ':' && text[1] != ':') || (text[len - 1] == ':' && text[len - 2] != ':'))
        return invalid("Invalid ipv6 addr[%s]!");
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':')
            return invalid("Invalid ipv6 addr[%s]!");
    }
    const int dbl = text.indexOf("::");
    if (dbl >= 0 && text.indexOf("::", dbl + 1) >= 0)
        return invalid("Invalid ipv6 addr[%s],:: appears once!");

    auto split = [](const QByteArray& part) {
        return part.isEmpty() ? QList<QByteArray>() : part.split(':');
    };
    const QList<QByteArray> head = split(dbl >= 0 ? text.left(dbl) : text);
    const QList<QByteArray> tail = dbl >= 0 ? split(text.mid(dbl + 2)) : QList<QByteArray>();
    for (const QByteArray& g : head + tail) {
        if (g.size() > 4)
            return invalid("Invalid ipv6 addr[%s], every 2Bytes not more than 4 chars!");
        if (g.isEmpty())
            return invalid("Invalid ipv6 addr [%s] format!");
    }
    const int count = head.size() + tail.size();
    if (count > 8 || (dbl < 0 && count != 8))
        return invalid("Invalid ipv6 addr [%s] format!");

    quint16 groups[8] = {};
    for (int i = 0; i < head.size(); ++i)
        groups[i] = quint16(head[i].toUInt(nullptr, 16));
    for (int i = 0; i < tail.size(); ++i)
        groups[8 - tail.size() + i] = quint16(tail[i].toUInt(nullptr, 16));
    for (int i = 0; i < 8; ++i) {
        pOut[2 * i] = uchar(groups[i] >> 8);
        pOut[2 * i + 1] = uchar(groups[i] & 0xff);
    }
    return 1;
}

int CGlobalLogic::GetIPv6String(char* szOut, char* szText)
{
    unsigned char bytes[16];
    if (!szOut || ipv6_to_u(szText, bytes) != 1)
        return 0;
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        szOut[2 * i] = digits[bytes[i] >> 4];
        szOut[2 * i + 1] = digits[bytes[i] & 0xf];
    }
    szOut[32] = '\0';
    return 1;
}

int CGlobalLogic::GetMaxSubnetPrefix(char* szHexA, char* szHexB)
{
    if (!szHexA || !szHexB)
        return 0;
    const int n = int(qMin(std::strlen(szHexA), std::strlen(szHexB)));
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < n; ++i) {
        if (szHexA[i] == szHexB[i])
            continue;
        const char* pa = std::strchr(digits, szHexA[i]);
        const char* pb = std::strchr(digits, szHexB[i]);
        const int x = pa ? int(pa - digits) : 0;
        const int y = pb ? int(pb - digits) : 0;
        int k = 3;
        while (k > 0 && !(((x ^ y) >> k) & 1))
            --k;
        return 4 * i + (3 - k);
    }
    return 4 * n;
}

int CGlobalLogic::getVendorCap()
{
    return Tavu_Client_GetVendorCap();
}

int CGlobalLogic::getPlatformCap()
{
    return Tavu_Client_GetPlatformCap();
}

int CGlobalLogic::createPlayWindow(int nWndNo, void* pView, int nFlag)
{
    return Tavu_Client_CreatePlayWindow(nWndNo, pView, nFlag);
}

int CGlobalLogic::getWindowChannelInfo(int nWndNo, long* pDeviceID, int* pChannel)
{
    return Tavu_Client_GetWndChannelInfo(nWndNo, pDeviceID, pChannel);
}

int CGlobalLogic::getDeviceInfo(long lDeviceID, Tavu_DeviceInfo* pInfo)
{
    if (!pInfo)
        return -1;
    return Tavu_Client_GetDeviceInfo(lDeviceID, pInfo);
}

bool CGlobalLogic::checkRight(tagTavu_UserRight nRight)
{
    return getUserPower(nRight);
}

// ---------------------------------------------------------------------------------------------
// Live video, talk and window tools
// ---------------------------------------------------------------------------------------------
namespace {
int channelCount(const Tavu_DeviceInfo& info)
{
    return qBound(0, info.nChannelNum, 1024) + qBound(0, info.nExtChannelNum, 1024);
}

bool channelAvailable(long lDeviceID, int nChannel)
{
    const auto& available = CSeams::get().channelAvailable;
    return available ? available(lDeviceID, nChannel) : true;
}
} // namespace

int CGlobalLogic::startRealPlay(long lDeviceID, int nChannel, int nWndNo, int nStream)
{
    if (!checkRight(Tavu_Right_Monitor))
        return Tavu_Result_NoPower;
    CGlobalData* data = CGlobalData::Instance();
    data->RemoveRealPlayingDevice(nWndNo);
    data->InsertRealPlayingDevice(lDeviceID, nChannel, nWndNo, nStream, false, false);
    return Tavu_Client_StartPreview(lDeviceID, nWndNo, nChannel, nStream, 0);
}

int CGlobalLogic::stopRealPlayByWnd(int nWndNo, int nFlag)
{
    CGlobalData::Instance()->RemoveRealPlayingDevice(nWndNo);
    return Tavu_Client_StopPreviewByWnd(nWndNo, nFlag);
}

int CGlobalLogic::stopRealPlay(long lDeviceID, int nChannel)
{
    CGlobalData::Instance()->RemoveRealPlayingDevice(lDeviceID, nChannel);
    return Tavu_Client_StopPreview(lDeviceID, nChannel);
}

int CGlobalLogic::playDevice(long lDeviceID, int nStartWnd, int nWndCount, int nMaxCount, int nStream, int nBaseWnd)
{
    if (!checkRight(Tavu_Right_Monitor))
        return Tavu_Result_NoPower;
    Tavu_DeviceInfo info;
    const int result = getDeviceInfo(lDeviceID, &info);
    if (result <= 0)
        return result;
    const int channels = channelCount(info);
    const int end = nWndCount + nBaseWnd;
    CGlobalData* data = CGlobalData::Instance();

    int i = 0;
    for (int ch = 0; ch < channels && nStartWnd + i < end; ++ch) {
        if (!channelAvailable(lDeviceID, ch))
            continue;
        stopRealPlay(lDeviceID, ch);
        REAL_PLAY_INFO playing;
        if (data->GetRealPlayingDeviceInfoByWndNo(nStartWnd + i, &playing))
            stopRealPlayByWnd(nStartWnd + i, 0);
        ++i;
    }

    i = 0;
    for (int ch = 0; ch < channels && nStartWnd + i < end; ++ch) {
        if (!channelAvailable(lDeviceID, ch))
            continue;
        const int wnd = nStartWnd + i;
        data->RemoveRealPlayingDevice(wnd);
        data->InsertRealPlayingDevice(lDeviceID, ch, wnd, nStream, false, false);
        Tavu_Client_StartPreview(lDeviceID, wnd, ch, nStream, 1);
        ++i;
        if (i >= nMaxCount)
            break;
        CKestoThread::mySleep(10);
        QCoreApplication::processEvents();
    }
    return i;
}

int CGlobalLogic::stopDevice(long lDeviceID)
{
    Tavu_DeviceInfo info;
    const int result = getDeviceInfo(lDeviceID, &info);
    if (result <= 0)
        return result;
    const int channels = channelCount(info);
    for (int ch = 0; ch < channels; ++ch) {
        CGlobalData::Instance()->RemoveRealPlayingDevice(lDeviceID, ch);
        Tavu_Client_StopPreview(lDeviceID, ch);
    }
    return result;
}

int CGlobalLogic::getDevChannelOnLineNum(long lDeviceID)
{
    Tavu_DeviceInfo info;
    if (getDeviceInfo(lDeviceID, &info) <= 0)
        return 0;
    int count = 0;
    const int channels = channelCount(info);
    for (int ch = 0; ch < channels; ++ch)
        count += channelAvailable(lDeviceID, ch) ? 1 : 0;
    return count;
}

bool CGlobalLogic::IsWindowPlaying(int nWndNo)
{
    return Tavu_Client_IsWindowPlaying(nWndNo) & 1;
}

void CGlobalLogic::closeAllVideo(int nBaseWnd)
{
    emit closeAllVideoByClose(nBaseWnd);
}

int CGlobalLogic::displayRegion(int nWndNo, QPoint from, QPoint to, int nWidth, int nHeight, bool bEnable)
{
    return Tavu_Client_DisplayRegion(nWndNo, tagTavu_Point{from.x(), from.y()}, tagTavu_Point{to.x(), to.y()},
                                     nWidth, nHeight, bEnable);
}

int CGlobalLogic::getVideoSize(int nWndNo, int* pWidth, int* pHeight)
{
    return Tavu_Client_GetVideoSize(nWndNo, pWidth, pHeight);
}

void CGlobalLogic::startTalk(long lDeviceID, int nChannel)
{
    Tavu_Client_StartTalk(lDeviceID, nChannel);
}

void CGlobalLogic::stopTalk(long lDeviceID, int nChannel)
{
    Tavu_Client_StopTalk(lDeviceID, nChannel);
}

int CGlobalLogic::openTalk(int nWndNo, bool bOpen)
{
    return Tavu_Client_OpenTalk(nWndNo, bOpen);
}

int CGlobalLogic::inputAudioData(int nWndNo, unsigned char* pData, unsigned long nLength)
{
    return Tavu_CLient_InputAudioData(nWndNo, pData, nLength);
}

int CGlobalLogic::openAudioRecord(void* pUser, long a, long b, long c, long d, long e, tagTavu_DeviceVendor nVendor)
{
    return Tavu_CLient_OpenAudioRecord(pUser, a, b, c, d, e, nVendor);
}

void CGlobalLogic::closeAudioRecord(tagTavu_DeviceVendor nVendor)
{
    Tavu_CLient_CloseAudioRecord(nVendor);
}

int CGlobalLogic::captureByWnd(int nWndNo, int nType, char* szPath)
{
    return Tavu_Client_CaptureByWnd(nWndNo, nType, szPath);
}

int CGlobalLogic::setCapturePath(const QString& strPath)
{
    return Tavu_Client_SetCapturePath(strPath.toLocal8Bit().constData());
}

QString CGlobalLogic::getCapturePath()
{
    char buffer[512] = {};
    Tavu_Client_GetCapturePath(buffer, sizeof buffer);
    return CRecordText::read(buffer);
}

int CGlobalLogic::captureByChannel(long lDeviceID, int nChannel, int nValue, int nTarget)
{
    return Tavu_Client_CaptureByChannel(lDeviceID, nChannel, nValue, nullptr, nTarget);
}

int CGlobalLogic::startRecordByWnd(int nWndNo)
{
    RecordPlanUnit plan;
    Tavu_Client_GetRecordPlan(nWndNo, &plan);
    plan.nWndNo = nWndNo;
    plan.bRecord = 1;
    return Tavu_Client_SetRecordPlan(&plan);
}

int CGlobalLogic::stopRecordByWnd(int nWndNo)
{
    qDebug() << "CGlobalLogic::stopRecordByWnd";
    RecordPlanUnit plan;
    Tavu_Client_GetRecordPlan(nWndNo, &plan);
    plan.nWndNo = nWndNo;
    plan.bRecord = 0;
    return Tavu_Client_SetRecordPlan(&plan);
}

int CGlobalLogic::toggleRecord(int nWndNo)
{
    return isRecording(nWndNo) ? stopRecordByWnd(nWndNo) : startRecordByWnd(nWndNo);
}

bool CGlobalLogic::isRecording(int nWndNo)
{
    return Tavu_Client_isRecording(nWndNo) != 0;
}

int CGlobalLogic::openSoundByWnd(int nWndNo)
{
    return Tavu_Client_OpenSound(nWndNo);
}

int CGlobalLogic::closeSoundByWnd(int nWndNo)
{
    return Tavu_Client_CloseSound(nWndNo);
}

int CGlobalLogic::toggleSound(int nWndNo)
{
    if (!Tavu_Client_isSounding(nWndNo))
        return openSoundByWnd(nWndNo) > 0 ? 1 : 0;
    const int result = closeSoundByWnd(nWndNo);
    return result > 0 ? 0 : result;
}

int CGlobalLogic::setVideoColorByWnd(int nWndNo, tagTavu_ColorInfo* pInfo)
{
    return pInfo ? Tavu_Client_SetColorInfo(nWndNo, pInfo) : -1;
}

int CGlobalLogic::getVideoColorByWnd(int nWndNo, tagTavu_ColorInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetColorInfo(nWndNo, pInfo) : -1;
}

int CGlobalLogic::ptzControl(int nWndNo, int nCommand, int nValue, int nAction)
{
    if (!checkRight(Tavu_Right_PTZ))
        return Tavu_Result_NoPower;
    return Tavu_Client_SendPTZCommand(nWndNo, nCommand, nValue, nAction);
}

int CGlobalLogic::ptzAlarmControl(long lDeviceID, int nChannel, int nCommand, int nValue, int nAction)
{
    if (!checkRight(Tavu_Right_PTZ))
        return Tavu_Result_NoPower;
    return Tavu_Client_SendPTZCtrl(lDeviceID, nChannel, nCommand, nValue, nAction);
}

void CGlobalLogic::onUpdateRealPlayStatus(long lDeviceID, int nChannel, int nStatus)
{
    if (nStatus == 0 || nStatus == 1) {
        emit realPlayStarted(lDeviceID, nChannel, nStatus);
        writeOperationLog(5, lDeviceID, nChannel,
                          QString("%1%2").arg("Stream Type:", nStatus == 0 ? "Main Stream" : "Sub Stream"));
    } else if (nStatus == 2) {
        emit realPlayStoped(lDeviceID, nChannel);
        writeOperationLog(6, lDeviceID, nChannel, QString());
    }
}

void CGlobalLogic::onCloseVideoByDeviceDisConnect(long lDeviceID, int nChannel, int nWndNo, int nStream)
{
    stopRealPlayByWnd(nWndNo, 1);
    auto* entry = new REAL_PLAY_INFO;
    entry->DeviceID = lDeviceID;
    entry->Channel = nChannel;
    entry->WndNo = nWndNo;
    entry->Stream = nStream;
    entry->Record = false;
    entry->Audio = false;
    const QString line = QString("AddRealPlayReconnectItem  id %1 nchannel %2 nWndNo %3")
                             .arg(lDeviceID)
                             .arg(nChannel)
                             .arg(nWndNo);
    qDebug() << line;
    QByteArray bytes = line.toLocal8Bit();
    write_reconnectlog(bytes.data());
    CGlobalData::Instance()->AddRealPlayReconnectItem(entry);
}

void CGlobalLogic::onUpdateDeviceStatus(long lDeviceID, int nStatus)
{
    if (nStatus == 1) {
        emit deviceConnected(lDeviceID);
        onDeviceConnected(lDeviceID);
    } else {
        emit deviceDisconected(lDeviceID);
    }
    emit updateDeviceDisconnectStatus(lDeviceID, nStatus);
}

void CGlobalLogic::onDeviceConnected(long lDeviceID)
{
    Tavu_DeviceInfo info;
    getDeviceInfo(lDeviceID, &info);
    CGlobalData* data = CGlobalData::Instance();
    bool reopened = false;
    const int channels = channelCount(info);
    for (int ch = 0; ch < channels; ++ch) {
        if (!channelAvailable(lDeviceID, ch))
            continue;
        int wnd = -1;
        int stream = -1;
        bool record = false;
        bool audio = false;
        if (data->IsResumePreview() && data->NeedResumePreview(lDeviceID, ch, wnd, stream, record, audio)) {
            // A channel reopened from the saved preview counts as reopened, so that automatic
            // play does not open the device a second time.
            reopened = true;
            if (!IsWindowPlaying(wnd))
                startRealPlay(lDeviceID, ch, wnd, stream);
            continue;
        }
        const bool reconnect = data->IsRealPlayReconnectItem(lDeviceID, ch, wnd, stream);
        const QString line = QString("Decive %1 id %2 need reconnect real play %3")
                                 .arg(CRecordText::read(info.szDevName))
                                 .arg(lDeviceID)
                                 .arg(reconnect ? 1 : 0);
        qDebug() << line;
        QByteArray bytes = line.toLocal8Bit();
        write_reconnectlog(bytes.data());
        if (!reconnect)
            continue;
        data->RemoveRealPlayReconnectItem(lDeviceID, ch);
        if (IsWindowPlaying(wnd)) {
            qDebug() << "window playing";
        } else {
            reopened = true;
            startRealPlay(lDeviceID, ch, wnd, stream);
            qDebug() << "start real play window no =" << wnd;
        }
    }
    if (!reopened && CMainIni::isAutoRealPlay())
        emit autoRealPlay(lDeviceID);
}

void CGlobalLogic::onDevSubDisconnect(long lDeviceID, long nChannel)
{
    REAL_PLAY_INFO playing;
    if (CGlobalData::Instance()->GetRealPlayingDeviceInfo(lDeviceID, int(nChannel), &playing)) {
        startRealPlay(lDeviceID, int(nChannel), playing.WndNo, playing.Stream);
        qDebug() << "start real play window no =" << playing.WndNo;
    }
}

void CGlobalLogic::onOpenTalkFail(long lDeviceID, int, int nResult)
{
    CGlobalData* data = CGlobalData::Instance();
    DEVICE_INFO* device = data->GetDevice(lDeviceID);
    if (!device)
        return;
    device->bTalking = false;
    data->SetTalkingDeviceID(-1);
    data->SetTalkingDeviceChn(-1);
    FancyMessageBox::showMessage(nResult == -4 ? tr("Not Support Talk") : tr("Open Talk Failed"));
}

// ---------------------------------------------------------------------------------------------
// Devices, groups and view projects
// ---------------------------------------------------------------------------------------------
namespace {
// Names handed to the library must fit its 64-byte fields: at most 63 bytes of local text.
bool fitsNameField(const QString& strName)
{
    return strName.toLocal8Bit().size() <= 63;
}
} // namespace

long CGlobalLogic::addDevice(long lGroupID, int nLoginType, const QString& strAddress, int nPort,
                             const QString& strSerial, const QString& strUser, const QString& strPassword,
                             const QString& strName, int nVendor, int nChannelNum, int nDevType, int nMode)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    if (!fitsNameField(strName) || !fitsNameField(strAddress) || !fitsNameField(strUser) ||
        !fitsNameField(strPassword) || !fitsNameField(strSerial))
        return Tavu_Result_InvalidParam;
    const QByteArray address = strAddress.toLocal8Bit();
    const QByteArray serial = strSerial.toLocal8Bit();
    const QByteArray user = strUser.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    const QByteArray name = strName.toLocal8Bit();
    int result;
    if (nLoginType == 0 || nLoginType == 5 || nLoginType == -1)
        result = Tavu_Client_AddDeviceByIP(address.constData(), nPort, user.constData(), password.constData(), nVendor,
                                           name.constData(), lGroupID, nChannelNum, nDevType, nMode);
    else if (nLoginType == 4)
        result = Tavu_Client_AddDeviceByUUID(serial.constData(), user.constData(), password.constData(), nVendor,
                                             name.constData(), lGroupID);
    else
        result = Tavu_Client_AddDeviceByID(serial.constData(), user.constData(), password.constData(), nVendor,
                                           name.constData(), lGroupID);
    if (result <= 0)
        return result;
    Tavu_DeviceInfo info;
    const int read = getDeviceInfo(result, &info);
    if (read <= 0)
        return read;
    emit deviceAdded(info);
    return result;
}

long CGlobalLogic::editDevice(long lDeviceID, Tavu_DeviceInfo* pInfo)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    stopDevice(lDeviceID);
    return Tavu_Client_EditDevice(lDeviceID, pInfo);
}

int CGlobalLogic::removeDevice(long lDeviceID)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    Tavu_DeviceInfo info;
    const int read = Tavu_Client_GetDeviceInfo(lDeviceID, &info);
    if (read <= 0)
        return read;
    const int result = Tavu_Client_RemoveDevice(lDeviceID);
    if (result > 0)
        emit deviceRemoved(info);
    return result;
}

int CGlobalLogic::removeDevice(const QString&)
{
    return 0;
}

int CGlobalLogic::GetFirstDeviceInfo(Tavu_DeviceInfo* pInfo, long lGroupID)
{
    return Tavu_Client_GetFirstDevice(pInfo, lGroupID);
}

int CGlobalLogic::GetNextDeviceInfo(Tavu_DeviceInfo* pInfo, long lGroupID)
{
    return Tavu_Client_GetNextDevice(pInfo, lGroupID);
}

int CGlobalLogic::updateDeviceList()
{
    emit clearAddedDevice();
    std::vector<Tavu_DeviceGroupInfo> groups(128);
    std::memset(groups.data(), 0, groups.size() * sizeof(Tavu_DeviceGroupInfo));
    int groupCount = int(groups.size());
    Tavu_Client_GetGroupList(groups.data(), &groupCount);
    groupCount = qBound(0, groupCount, int(groups.size()));
    std::vector<Tavu_DeviceInfo> devices(512);
    for (int g = 0; g < groupCount; ++g) {
        emit groupAdded(groups[size_t(g)]);
        for (auto& d : devices)
            d = Tavu_DeviceInfo();
        int count = int(devices.size());
        Tavu_Client_GetLocalDeviceList(groups[size_t(g)].lGroupID, devices.data(), &count);
        count = qBound(0, count, int(devices.size()));
        for (int i = 0; i < count; ++i)
            emit deviceAdded(devices[size_t(i)]);
    }
    return 0;
}

int CGlobalLogic::rebootDevice(long lDeviceID)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    Tavu_DeviceInfo info;
    if (getDeviceInfo(lDeviceID, &info) > 0) {
        CGlobalData* data = CGlobalData::Instance();
        QList<REAL_PLAY_INFO> windows;
        for (REAL_PLAY_INFO* p : data->GetRealPlayingList())
            if (p && p->DeviceID == lDeviceID)
                windows << *p;
        for (const REAL_PLAY_INFO& w : windows) {
            stopRealPlayByWnd(w.WndNo, 0);
            auto* entry = new REAL_PLAY_INFO(w);
            entry->Record = false;
            entry->Audio = false;
            data->AddRealPlayReconnectItem(entry);
        }
    }
    const int result = Tavu_Client_RebootDevice(lDeviceID);
    emit updateDeviceStatus(lDeviceID, 0);
    return result;
}

int CGlobalLogic::synDeviceTime(long lDeviceID)
{
    return Tavu_Client_SycDeviceTime(lDeviceID);
}

int CGlobalLogic::deviceAlarmOut(long lDeviceID, int nValue)
{
    if (!checkRight(Tavu_Right_DeviceConfig))
        return Tavu_Result_NoPower;
    std::memset(m_pAlarmOutBuffer, 0, 528);
    std::memcpy(m_pAlarmOutBuffer + 12, &nValue, sizeof nValue);
    return Tavu_Client_SetDeviceConfig(lDeviceID, -1, Tavu_Cfg_AlarmOutManual, m_pAlarmOutBuffer, 528);
}

void CGlobalLogic::enableAutoModDeviceIP(bool bEnable)
{
    Tavu_Client_EnableAutoModDeviceIP(bEnable);
}

int CGlobalLogic::modifyIPWithoutLogin(const char* szSearchID, const char* szIP, int nPort, const char* szMask,
                                       const char* szGateway, const char* szUser, const char* szPassword)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    return Tavu_Client_ModifyIPWithoutLogin(szSearchID, szIP, nPort, szMask, szGateway, szUser, szPassword);
}

int CGlobalLogic::ExportDevicesDB(const QString& strPath)
{
    return Tavu_Client_ExportDevicesDB(strPath);
}

int CGlobalLogic::ImportDevicesDB(const QString& strPath)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    return Tavu_Client_ImportDevicesDB(strPath);
}

long CGlobalLogic::addGroup(const QString& strName)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    if (strName.isEmpty() || !fitsNameField(strName))
        return Tavu_Result_InvalidParam;
    const QByteArray name = strName.toLocal8Bit();
    const int result = Tavu_Client_AddGroup(name.constData());
    if (result > 0) {
        Tavu_DeviceGroupInfo group;
        std::memset(&group, 0, sizeof group);
        group.lGroupID = result;
        CRecordText::write(group.szGroupName, strName);
        emit groupAdded(group);
    }
    return result;
}

int CGlobalLogic::removeGroup(long lGroupID)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    // The group's devices are listed before the group goes, while the library still knows them.
    std::vector<Tavu_DeviceInfo> devices(512);
    int count = int(devices.size());
    Tavu_Client_GetLocalDeviceList(lGroupID, devices.data(), &count);
    count = qBound(0, count, int(devices.size()));
    const int result = Tavu_Client_RemoveGroup(lGroupID);
    if (result <= 0)
        return result;
    for (int i = 0; i < count; ++i) {
        const Tavu_DeviceInfo& device = devices[size_t(i)];
        Tavu_DeviceInfo current;
        if (Tavu_Client_GetDeviceInfo(device.lDeviceID, &current) > 0)
            removeDevice(device.lDeviceID);
        else
            emit deviceRemoved(device);
    }
    emit groupRemoved(lGroupID);
    return result;
}

int CGlobalLogic::removeGroup(const QString&)
{
    return 0;
}

int CGlobalLogic::getGroupList(Tavu_DeviceGroupInfo* pArray, int* pCount)
{
    if (!pArray || !pCount)
        return -1;
    return Tavu_Client_GetGroupList(pArray, pCount);
}

int CGlobalLogic::getGroupInfo(long lGroupID, Tavu_DeviceGroupInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetGroupInfo(lGroupID, pInfo) : -1;
}

int CGlobalLogic::getGroupInfo(const QString& strName, Tavu_DeviceGroupInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_GetGroupInfoByName(name.constData(), pInfo);
}

int CGlobalLogic::editGroupInfoByID(long lGroupID, char* szName)
{
    if (!szName)
        return -1;
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    if (qstrnlen(szName, 64) > 63)
        return Tavu_Result_InvalidParam;
    const int result = Tavu_Client_EditGroup(lGroupID, szName);
    if (result > 0) {
        std::vector<Tavu_DeviceInfo> devices(512);
        int count = int(devices.size());
        Tavu_Client_GetLocalDeviceList(lGroupID, devices.data(), &count);
        count = qBound(0, count, int(devices.size()));
        for (int i = 0; i < count; ++i)
            emit updateDeviceInfo(devices[size_t(i)]);
    }
    return result;
}

int CGlobalLogic::updateViewProjectList()
{
    emit clearViewProjects();
    tagTavu_ViewProjectInfo info;
    std::memset(&info, 0, sizeof info);
    for (int r = Tavu_Client_GetFirstViewProject(&info); r > 0; r = Tavu_Client_GetNextViewProject(&info))
        emit viewProjectAdded(info.nID, CRecordText::read(info.szName));
    return 1;
}

int CGlobalLogic::createViewProject(const char* szName, int nBaseWnd, int nWndMode)
{
    const int id = Tavu_Client_CreateViewProject(szName, nBaseWnd, nWndMode);
    if (id > 0) {
        const QString name = szName ? QString::fromLocal8Bit(szName) : QString();
        emit viewProjectAdded(id, name);
        writeOperationLog(18, -1, -1, QString("%1 : %2").arg(tr("View Name"), name));
    }
    return id;
}

int CGlobalLogic::getViewProjectInfo(int nID, tagTavu_ViewProjectInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_GetViewProject(nID, pInfo);
    if (result > 0)
        writeOperationLog(20, -1, -1, QString("%1 : %2").arg(tr("View Name"), CRecordText::read(pInfo->szName)));
    return result;
}

int CGlobalLogic::removeViewProject(int nID)
{
    return Tavu_Client_RemoveViewProject(nID);
}

void CGlobalLogic::onDevAlarmOutResult(int nResult)
{
    FancyMessageBox::showMessage(nResult >= 1 ? tr("Manual alarm success")
                                              : tr("Manual alarm failed") + "," + parseError(nResult));
}

void CGlobalLogic::onNotifyRebootResult(long, int nResult)
{
    FancyMessageBox::showMessage(nResult >= 1 ? tr("Reboot device success")
                                              : tr("Reboot error") + "," + parseError(nResult));
}

void CGlobalLogic::onUpdatePtzCtrResult(int nCommand, int)
{
    if (nCommand == 17)
        FancyMessageBox::showMessage(tr("Add Point Success"));
    else if (nCommand == 18)
        FancyMessageBox::showMessage(tr("Delete Point Success"));
    else if (nCommand == 30)
        FancyMessageBox::showMessage(tr("Delete Tour Success"));
}

void CGlobalLogic::onRemoveConverFile(QString strPath)
{
    // Only a source the client itself handed to a conversion is deleted, and only after the
    // library had two seconds to let go of it; the GUI thread does not wait for it.
    const QString source = QFileInfo(strPath).absoluteFilePath();
    if (!m_pendingConversions.remove(source))
        return;
    QTimer::singleShot(2000, this, [source] { QFile::remove(source); });
}

void CGlobalLogic::onGetChannelName(long lDeviceID, char* pBuffer)
{
    Tavu_Client_GetChannelName(lDeviceID, pBuffer);
}

void CGlobalLogic::onGetDecoderStatus(long lDeviceID, char* pBuffer)
{
    Tavu_Client_GetDecoderStatus(lDeviceID, pBuffer);
}

// ---------------------------------------------------------------------------------------------
// Users, rights and LAN search
// ---------------------------------------------------------------------------------------------
int CGlobalLogic::userLogin(const QString& strName, const QString& strPassword, int nLoginType, char* szServer)
{
    const QByteArray name = strName.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    char empty[1] = {0};
    return Tavu_Client_UserLogin(name.constData(), password.constData(), nLoginType, szServer ? szServer : empty);
}

int CGlobalLogic::getCurrentUser(Tavu_UserInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetLoginedUser(pInfo) : -1;
}

bool CGlobalLogic::getUserPower(tagTavu_UserRight nRight)
{
    return Tavu_Client_GetUserPower(nRight) & 1;
}

int CGlobalLogic::getUserList()
{
    Tavu_UserInfo info;
    std::memset(&info, 0, sizeof info);
    if (Tavu_Client_GetFirstUser(&info) <= 0)
        return 0;
    emit userAdded(info);
    while (Tavu_Client_GetNextUser(&info) > 0)
        emit userAdded(info);
    return 1;
}

int CGlobalLogic::addUser(const QString& strName, const QString& strPassword, int nRights)
{
    if (!fitsNameField(strName) || !fitsNameField(strPassword))
        return Tavu_Result_InvalidParam;
    const QByteArray name = strName.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    const int result = Tavu_Client_AddUser(name.constData(), password.constData(), nRights);
    if (result > 0) {
        Tavu_UserInfo info;
        std::memset(&info, 0, sizeof info);
        info.lUserID = result;
        CRecordText::write(info.szUserName, strName);
        info.nUserType = 1;
        info.nUserRight = unsigned(nRights);
        // The password stays out of the record that travels to the views.
        emit userAdded(info);
    }
    return result;
}

int CGlobalLogic::modifyUser(const QString& strOldName, const QString& strName, const QString& strPassword,
                             int nRights)
{
    if (!fitsNameField(strName) || !fitsNameField(strPassword))
        return Tavu_Result_InvalidParam;
    const QByteArray oldName = strOldName.toLocal8Bit();
    const QByteArray name = strName.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    return Tavu_Client_EditUser(oldName.constData(), name.constData(), password.constData(), nRights);
}

bool CGlobalLogic::removeUser(const QString& strName)
{
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_RemoveUser(name.constData()) > 0;
}

bool CGlobalLogic::CheckUserExist(char* szName)
{
    return szName && Tavu_Client_CheckUserExist(szName) > 0;
}

int CGlobalLogic::addDeviceToUser(const QString& strName, long lDeviceID)
{
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_AddDeviceToUser(name.constData(), lDeviceID);
}

int CGlobalLogic::removeDeviceFromUser(const QString& strName, long lDeviceID)
{
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_RemoveDeviceFromUser(name.constData(), lDeviceID);
}

void CGlobalLogic::searchDevices(int nTimeout, bool bFlag, tagTavu_SearchDeviceType nType)
{
    std::vector<Tavu_LanDeviceInfo> devices(1024);
    std::memset(static_cast<void*>(devices.data()), 0, devices.size() * sizeof(Tavu_LanDeviceInfo));
    int count = int(devices.size());
    Tavu_Client_SearchDevice(devices.data(), &count, bFlag, nTimeout, nType);
    count = qBound(0, count, int(devices.size()));
    emit searchDeviceStarted();
    for (int i = 0; i < count; ++i)
        emit searchedOneDevice(devices[size_t(i)], int(nType));
    emit searchDeviceEnded();
}

int CGlobalLogic::getLanDeviceInfo(QString strKey, Tavu_LanDeviceInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetLanDeviceInfo(strKey, pInfo) : -1;
}

// ---------------------------------------------------------------------------------------------
// Record search and playback
// ---------------------------------------------------------------------------------------------
namespace {
time_t toTimeT(const QDateTime& time)
{
    return (time.isNull() || !time.isValid()) ? 0 : time_t(time.toSecsSinceEpoch());
}
} // namespace

int CGlobalLogic::queryLocalRecordByChannel(long lDeviceID, int nChannel, const QDateTime& from, const QDateTime& to,
                                            int nType)
{
    if (!checkRight(Tavu_Right_Playback))
        return Tavu_Result_NoPower;
    std::vector<tagTavu_RecordInfo> files(1024);
    std::memset(static_cast<void*>(files.data()), 0, files.size() * sizeof(tagTavu_RecordInfo));
    int count = int(files.size());
    const int result = Tavu_Client_QureyLocalRecordByChannel(lDeviceID, nChannel, toTimeT(from), toTimeT(to), nType,
                                                             files.data(), &count);
    if (result > 0) {
        count = qBound(0, count, int(files.size()));
        for (int i = 0; i < count; ++i)
            emit recordSearched(lDeviceID, nChannel, files[size_t(i)], 1);
        emit recordSearched(lDeviceID, nChannel, files[0], -2);
    } else {
        tagTavu_RecordInfo none;
        std::memset(&none, 0, sizeof none);
        emit recordSearched(lDeviceID, nChannel, none, -1);
    }
    return result;
}

int CGlobalLogic::queryDeviceRecordByChannel(long lDeviceID, int nChannel, const QDateTime& from,
                                             const QDateTime& to, int nType, int a, int b)
{
    if (!checkRight(Tavu_Right_Playback))
        return Tavu_Result_NoPower;
    return Tavu_Client_QueryDeviceRecord(lDeviceID, nChannel, toTimeT(from), toTimeT(to), nType, a, b);
}

int CGlobalLogic::queryLocalRecordByWnd(int nWndNo, const QDateTime& from, const QDateTime& to, int nType)
{
    std::vector<tagTavu_RecordInfo> files(1024);
    std::memset(static_cast<void*>(files.data()), 0, files.size() * sizeof(tagTavu_RecordInfo));
    int count = int(files.size());
    const int result =
        Tavu_Client_QureyLocalRecordByWnd(nWndNo, toTimeT(from), toTimeT(to), nType, files.data(), &count);
    if (result > 0) {
        count = qBound(0, count, int(files.size()));
        for (int i = 0; i < count; ++i)
            emit recordSearched(files[size_t(i)].lDeviceID, files[size_t(i)].nChannel, files[size_t(i)], 0);
    }
    return result;
}

int CGlobalLogic::queryDeviceRecordByWnd(int nWndNo, const QDateTime& from, const QDateTime& to, int nType)
{
    // The library offers no device-side search by window; the local one stands in.
    return queryLocalRecordByWnd(nWndNo, from, to, nType);
}

int CGlobalLogic::startPlayback(int nWndNo, QList<tagTavu_RecordInfo> files, QDateTime start)
{
    if (!checkRight(Tavu_Right_Playback))
        return Tavu_Result_NoPower;
    std::vector<tagTavu_RecordInfo> array(files.begin(), files.end());
    return Tavu_Client_PlaybackByFile(nWndNo, array.empty() ? nullptr : array.data(), int(array.size()),
                                      toTimeT(start), &PlayEndCallBack, this);
}

int CGlobalLogic::startPlayback(int nWndNo, QList<tagTavu_TimeRecordInfo> spans, QDateTime start)
{
    if (!checkRight(Tavu_Right_Playback))
        return Tavu_Result_NoPower;
    std::vector<tagTavu_TimeRecordInfo> array(spans.begin(), spans.end());
    return Tavu_Client_PlaybackByTime(nWndNo, array.empty() ? nullptr : array.data(), int(array.size()),
                                      toTimeT(start), &PlayEndCallBack, this);
}

int CGlobalLogic::stopPlaybackByWnd(int nWndNo)
{
    return Tavu_Client_StopPlayback(nWndNo);
}

int CGlobalLogic::pausePlaybackByWnd(int nWndNo)
{
    const int result = Tavu_Client_PasuePlayback(nWndNo);
    if (result > 0) {
        int status = 0;
        emit emitChangedPausedStyle(Tavu_Client_GetPlaybackStatus(nWndNo, &status) == 1);
    } else {
        emit emitChangedStopedStyle(true);
    }
    return result;
}

int CGlobalLogic::fastPlaybackByWnd(int nWndNo)
{
    return Tavu_Client_FastPlayback(nWndNo);
}

int CGlobalLogic::slowPlaybackByWnd(int nWndNo)
{
    return Tavu_Client_SlowPlayback(nWndNo);
}

int CGlobalLogic::seekPlaybackByWnd(int nWndNo, unsigned long nTime)
{
    return Tavu_Client_SeekPlayback(nWndNo, nTime);
}

int CGlobalLogic::getPlaybackStaus(int nWndNo, int* pStatus)
{
    return Tavu_Client_GetPlaybackStatus(nWndNo, pStatus);
}

int CGlobalLogic::playbackNextFrame(int nWndNo)
{
    return Tavu_Client_PlaybackNextFrame(nWndNo);
}

int CGlobalLogic::playbackPreFrame(int nWndNo)
{
    return Tavu_Client_PlaybackPreFrame(nWndNo);
}

int CGlobalLogic::closeAllPlayBackVideo()
{
    return Tavu_Client_StopAllPlayback();
}

// ---------------------------------------------------------------------------------------------
// Alarms and device logs
// ---------------------------------------------------------------------------------------------
void CGlobalLogic::onAlarmInfo(Tavu_LogInfo info)
{
    const int kind = info.nSubLogType;
    if (kind != Tavu_Alarm_Motion) {
        CRecordText::write(info.szUserName, CGlobalData::_User);
        CSqlLogManager::Instance()->writeLog(info);
    }
    const bool started = kind == Tavu_Alarm_Input ? info.nAlarmState != 0 : info.nAlarmState != 1;
    if (!started || kind < 0 || kind == Tavu_Alarm_BlurCheck || kind > Tavu_Alarm_Face)
        return;

    bool soundOn = false;
    const char* file = nullptr;
    switch (kind) {
    case 0: soundOn = CMainIni::isEnableSoundVL(); file = "lost.wav"; break;
    case 1: soundOn = CMainIni::isEnableSoundIOAlarm(); file = "outAlarm.wav"; break;
    case 2: soundOn = CMainIni::isEnableSoundMD(); file = "motion.wav"; break;
    case 3: soundOn = CMainIni::isEnableSoundVAalarm(); file = "analyze.wav"; break;
    case 4: soundOn = CMainIni::isEnableSoundBD(); file = "cover.wav"; break;
    case 5: soundOn = CMainIni::isEnableSoundDF(); file = "diskfull.wav"; break;
    case 6: soundOn = CMainIni::isEnableSoundDE(); file = "diskerror.wav"; break;
    case 8: soundOn = CMainIni::isEnableSoundHumanDetect(); file = "humanDetect.wav"; break;
    case 9: soundOn = CMainIni::isEnableSoundFD(); file = "facedetect.wav"; break;
    default: break;
    }
    if (!soundOn || !file)
        return;
    const QString path = CGlobalData::Instance()->GetSoundPath() + QLatin1String(file);
    if (const auto& player = CSeams::get().playSound) {
        player(kind, path);
        return;
    }
    if (!m_pAlarmSound[kind])
        m_pAlarmSound[kind] = new QSound(path, this);
    if (m_pAlarmSound[kind]->isFinished())
        m_pAlarmSound[kind]->play();
}

void CGlobalLogic::onAlarmCapture(Tavu_LogInfo info)
{
    const int kind = info.nSubLogType;
    const bool started = kind == Tavu_Alarm_Input ? info.nAlarmState != 0 : info.nAlarmState != 1;
    if (!started || kind < 0 || kind > 10)
        return;
    auto settings = std::make_unique<AlarmSettings>();
    if (getDeviceAlarmSettingConfig(info.lDeviceID, info.nChannel, settings.get()) <= 0)
        return;
    const AlarmSettingItem& item = settings->stItem[kind];
    if (!item.bCapture)
        return;
    const int shots = qBound(0, item.nCaptureNum, 100);
    for (int i = 0; i < shots; ++i) {
        // Spaced 100 ms apart without blocking the GUI thread.
        QTimer::singleShot(100 * i, this, [this, info] { captureByChannel(info.lDeviceID, info.nChannel, 0, 0); });
    }
}

int CGlobalLogic::getDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings)
{
    return pSettings ? Tavu_Client_GetDeviceAlarmSettingConfig(lDeviceID, nChannel, pSettings) : -1;
}

int CGlobalLogic::settingAlarmConfig(int n, AlarmSettings* pSettings)
{
    return pSettings ? Tavu_Client_SetAlarmSettings(n, pSettings) : -1;
}

int CGlobalLogic::getAlarmArmConfig(long lDeviceID, int a, int b, Tavu_AlarmArmConfig* pConfig)
{
    return pConfig ? Tavu_Client_GetAlarmArmConfig(lDeviceID, a, b, pConfig) : -1;
}

int CGlobalLogic::setAlarmArmConfig(long lDeviceID, int a, int b, Tavu_AlarmArmConfig* pConfig)
{
    if (!checkRight(Tavu_Right_AlarmConfig))
        return Tavu_Result_NoPower;
    return pConfig ? Tavu_Client_SetAlarmArmConfig(lDeviceID, a, b, pConfig) : -1;
}

int CGlobalLogic::startDevAlarmRecord(long lDeviceID, int nChannel, int a, int nSeconds, int b)
{
    const time_t now = ::time(nullptr);
    return Tavu_Client_StartDevAlarmRecord(lDeviceID, nChannel, a, now - CMainIni::GetPreRecordTime(),
                                           now + nSeconds, b);
}

int CGlobalLogic::stopDevAlarmRecord(long lDeviceID, int nChannel, int a, int b)
{
    return Tavu_Client_StopDevAlarmRecord(lDeviceID, nChannel, a, b);
}

int CGlobalLogic::startAlarmRecord(long lDeviceID, int nChannel, int a)
{
    const time_t now = ::time(nullptr);
    return Tavu_Client_StartAlarmRecord(lDeviceID, nChannel, a, now - CMainIni::GetPreRecordTime(), now + 15);
}

int CGlobalLogic::stopAlarmRecord(long lDeviceID, int nChannel, int a)
{
    return Tavu_Client_StopAlarmRecord(lDeviceID, nChannel, a);
}

int CGlobalLogic::queryDeviceLogInfo(QString strDevice, int a, int nType, const QDateTime& from,
                                     const QDateTime& to, int nPage)
{
    return Tavu_Client_QueryDeviceLogInfo(strDevice, a, nType, toTimeT(from), toTimeT(to), nPage);
}

int CGlobalLogic::exportDeviceLogInfo(QString strDevice, int a, int nType, const QDateTime& from,
                                      const QDateTime& to, fTavuDevLogExportCallBack fn, void* pUser)
{
    return Tavu_Client_ExportDeviceLogInfo(strDevice, a, nType, toTimeT(from), toTimeT(to), fn, pUser);
}

int CGlobalLogic::clearDevLog(QString strDevice)
{
    return Tavu_Client_ClearDevLog(strDevice);
}

void CGlobalLogic::updateDviceLogInfo(long, char*) {}

void CGlobalLogic::onNotifyClearLogResult(long, int nResult)
{
    FancyMessageBox::showMessage(nResult >= 1 ? tr("Clear device log success")
                                              : tr("Clear device log error") + "," + parseError(nResult));
}

// ---------------------------------------------------------------------------------------------
// Tours
// ---------------------------------------------------------------------------------------------
int CGlobalLogic::getTourGroupCount()
{
    return Tavu_Client_GetTourGroupCount();
}

int CGlobalLogic::getTourGroupList()
{
    Tavu_TourGroupInfo info;
    std::memset(&info, 0, sizeof info);
    for (int r = Tavu_Client_GetFirstTourGroup(&info); r > 0; r = Tavu_Client_GetNextTourGroup(&info))
        emit tourGroupAdd(info);
    return 1;
}

bool CGlobalLogic::getTourGroupFirst(Tavu_TourGroupInfo* pInfo)
{
    return pInfo && Tavu_Client_GetFirstTourGroup(pInfo) > 0;
}

bool CGlobalLogic::getTourGroupNext(Tavu_TourGroupInfo* pInfo)
{
    return pInfo && Tavu_Client_GetNextTourGroup(pInfo) > 0;
}

bool CGlobalLogic::isExistTourGroupName(QString strName)
{
    Tavu_TourGroupInfo info;
    std::memset(&info, 0, sizeof info);
    for (int r = Tavu_Client_GetFirstTourGroup(&info); r > 0; r = Tavu_Client_GetNextTourGroup(&info))
        if (CRecordText::read(info.szGroupName) == strName)
            return true;
    return false;
}

int CGlobalLogic::appendTourGroup(Tavu_TourGroupInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_AppendTourGroup(pInfo);
    if (result > 0)
        emit tourGroupAdd(*pInfo);
    return result;
}

int CGlobalLogic::removeTourGroup(int nGroupID)
{
    const int result = Tavu_Client_RemoveTourGroup(nGroupID);
    if (result > 0)
        emit tourGroupRemoved(nGroupID);
    return result;
}

int CGlobalLogic::getTourGroupInfo(int nGroupID, Tavu_TourGroupInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetTourGroup(nGroupID, pInfo) : -1;
}

int CGlobalLogic::editTourGroupInfo(int nGroupID, Tavu_TourGroupInfo* pInfo)
{
    return pInfo ? Tavu_Client_EditTourGroup(nGroupID, pInfo) : -1;
}

int CGlobalLogic::getTourProjectCount()
{
    return Tavu_Client_GetTourProjectsCount();
}

int CGlobalLogic::getTourProjectCountByGroupID(int nGroupID)
{
    return Tavu_Client_GetTourProjectsCountByGroupID(nGroupID);
}

int CGlobalLogic::getTourProjectList(int nGroupID)
{
    auto info = std::make_unique<tagTavu_ProjectInfo>();
    std::memset(info.get(), 0, sizeof *info);
    for (int r = Tavu_Client_GetFirstTourProject(info.get()); r > 0; r = Tavu_Client_GetNextTourProject(info.get()))
        if (info->nGroupID == nGroupID)
            emit projectAdded(*info);
    return 1;
}

bool CGlobalLogic::isExistTourProjectName(QString strName, int nGroupID)
{
    auto info = std::make_unique<tagTavu_ProjectInfo>();
    std::memset(info.get(), 0, sizeof *info);
    for (int r = Tavu_Client_GetFirstTourProject(info.get()); r > 0; r = Tavu_Client_GetNextTourProject(info.get()))
        if (info->nGroupID == nGroupID && CRecordText::read(info->szProjectName) == strName)
            return true;
    return false;
}

int CGlobalLogic::appendTourProject(tagTavu_ProjectInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_AppendTourProject(pInfo);
    if (result > 0)
        emit projectAdded(*pInfo);
    return result;
}

int CGlobalLogic::removeTourProject(int nProjectID)
{
    const int result = Tavu_Client_RemoveTourProject(nProjectID);
    if (result > 0)
        emit projectRemoved(nProjectID);
    return result;
}

int CGlobalLogic::getTourProjectInfo(int nProjectID, tagTavu_ProjectInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetTourProject(nProjectID, pInfo) : -1;
}

int CGlobalLogic::editTourProjectInfo(int nProjectID, tagTavu_ProjectInfo* pInfo)
{
    return pInfo ? Tavu_Client_EditTourProject(nProjectID, pInfo) : -1;
}

int CGlobalLogic::startTour(int nBaseWnd, int nGroupID)
{
    if (!checkRight(Tavu_Right_Monitor))
        return Tavu_Result_NoPower;
    return Tavu_Client_StartTour(nBaseWnd, nGroupID);
}

int CGlobalLogic::stopTour()
{
    return Tavu_Client_StopTour();
}

bool CGlobalLogic::isTouring()
{
    return Tavu_Client_IsTouring() & 1;
}

// ---------------------------------------------------------------------------------------------
// Device configuration
// ---------------------------------------------------------------------------------------------
int CGlobalLogic::getDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, int nFlag)
{
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    return Tavu_Client_GetDeviceConfig(lDeviceID, nChannel, nCommand, pBuffer, nSize, nFlag);
}

int CGlobalLogic::saveDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize)
{
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    if (!checkRight(Tavu_Right_DeviceConfig))
        return Tavu_Result_NoPower;
    // The device's state is left to the device's own status messages: a save is no proof that it
    // is connected.
    return Tavu_Client_SetDeviceConfig(lDeviceID, nChannel, nCommand, pBuffer, nSize);
}

int CGlobalLogic::getDeviceConfig_By_Sync(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize,
                                          int nFlag)
{
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    return Tavu_Client_GetDeviceConfig_V2(lDeviceID, nChannel, nCommand, pBuffer, nSize, nFlag);
}

int CGlobalLogic::saveDeviceConfig_By_Sync(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize)
{
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    if (!checkRight(Tavu_Right_DeviceConfig))
        return Tavu_Result_NoPower;
    return Tavu_Client_SetDeviceConfig_V2(lDeviceID, nChannel, nCommand, pBuffer, nSize);
}

int CGlobalLogic::setDevScreenDiv(long lDeviceID, int nWndCount, tagTavu_SplitControl* pSplit, int nWnd)
{
    if (!pSplit)
        return -1;
    std::memset(pSplit, 0, sizeof *pSplit);
    if (nWnd < 0) {
        pSplit->nWnd = 0;
        if (nWndCount > 36)
            pSplit->nSplit = 64;
        else if (nWndCount >= 26)
            pSplit->nSplit = 36;
        else if (nWndCount >= 17)
            pSplit->nSplit = 25;
        else if (nWndCount >= 10)
            pSplit->nSplit = 16;
        else if (nWndCount == 9)
            pSplit->nSplit = 9;
        else if (nWndCount >= 5)
            pSplit->nSplit = 8;
        else if (nWndCount >= 2)
            pSplit->nSplit = 4;
        else
            pSplit->nSplit = 1;
    } else {
        pSplit->nWnd = nWnd;
        pSplit->nSplit = 1;
    }
    char empty[1] = {0};
    return Tavu_Client_SetDeviceConfigByFunction(lDeviceID, 0, 13, reinterpret_cast<char*>(pSplit), 0, 16, empty);
}

int CGlobalLogic::getCodeStreamValue(long lDeviceID, int nChannel, char* pConfig, int a, int b, int* pResult)
{
    return Tavu_Client_GetDeviceEncodeConfigBitRateValue(lDeviceID, nChannel, pConfig, a, b, pResult);
}

int CGlobalLogic::getCodeStreamValueByFrameChanged(long lDeviceID, int nChannel, char* pConfig, int a,
                                                   char* pOldConfig, int b, int* pResult)
{
    return Tavu_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(lDeviceID, nChannel, pConfig, a, pOldConfig, b,
                                                                      pResult);
}

int CGlobalLogic::searchWifiDevices(long lDeviceID, int nChannel, char* pBuffer)
{
    return Tavu_Client_SearchWifiDevices(lDeviceID, nChannel, pBuffer);
}

// ---------------------------------------------------------------------------------------------
// Recording, downloads, record plans and play-window switches
// ---------------------------------------------------------------------------------------------
namespace {
void writeDownloadLog(long lDeviceID, int nChannel, time_t begin, time_t end)
{
    tagTavu_LogInfo info = newOperationEntry(11, lDeviceID, nChannel);
    const QString text = QDateTime::fromSecsSinceEpoch(qint64(begin)).toString("yyyy-MM-dd hh:mm:ss") + "-" +
                         QDateTime::fromSecsSinceEpoch(qint64(end)).toString("hh:mm:ss");
    CRecordText::write(info.szInfo, text);
    CSqlLogManager::Instance()->writeLog(info);
}
} // namespace

int CGlobalLogic::getRecordSetting(RecordSettings* pSettings)
{
    return pSettings ? Tavu_Client_GetRecordSettings(pSettings) : -1;
}

int CGlobalLogic::startDownloadRecordFile(tagTavu_RecordInfo* pInfo)
{
    if (!pInfo)
        return -1;
    if (!checkRight(Tavu_Right_Playback))
        return Tavu_Result_NoPower;
    const int result = Tavu_Client_StartDownloadRecordFile(pInfo, &PlayEndCallBack, this);
    if (result > 0)
        writeDownloadLog(pInfo->lDeviceID, pInfo->nChannel, pInfo->nBeginTime, pInfo->nEndTime);
    return result;
}

int CGlobalLogic::downloadRecordByTime(tagTavu_TimeRecordInfo* pInfo)
{
    if (!pInfo)
        return -1;
    if (!checkRight(Tavu_Right_Playback))
        return Tavu_Result_NoPower;
    const int result = Tavu_Client_DownloadByTime(pInfo, &PlayEndCallBack, this);
    if (result > 0)
        writeDownloadLog(pInfo->lDeviceID, pInfo->nChannel, pInfo->nBeginTime, pInfo->nEndTime);
    return result;
}

int CGlobalLogic::stopDownloadRecordFile(int nID)
{
    return Tavu_Client_StopDownloadRecordFile(nID);
}

int CGlobalLogic::stopDownLoadRecordByTime(int nID)
{
    return Tavu_Client_StopDownloadRecordByTime(nID);
}

int CGlobalLogic::setDownloadPath(const QString& strPath)
{
    return Tavu_Client_SetDownloadPath(strPath.toLocal8Bit().constData());
}

QString CGlobalLogic::getDownloadPath()
{
    char buffer[512] = {};
    Tavu_Client_GetDownloadPath(buffer, sizeof buffer);
    return CRecordText::read(buffer);
}

int CGlobalLogic::setAlarmRecordPath(const QString& strPath)
{
    QByteArray path = strPath.toLocal8Bit();
    return Tavu_Client_AlarmRecordPath(path.data(), 1);
}

QString CGlobalLogic::getDevAlarmRecordPath()
{
    char buffer[512] = {};
    Tavu_Client_AlarmRecordPath(buffer, 0);
    return CRecordText::read(buffer);
}

int CGlobalLogic::getPlayStatus(int nWndNo, int* pStatus)
{
    return Tavu_Client_GetPlayStatus(nWndNo, pStatus);
}

int CGlobalLogic::getPlaySpeed(int nWndNo)
{
    return Tavu_Client_GetPlaySpeed(nWndNo);
}

int CGlobalLogic::ChangedRecordFormH264ToAVI(QString strSource, QString strTarget, int n)
{
    const int result = Tavu_Client_ChangedRecordFormatFromH264ToAVI(strSource, strTarget, n);
    if (result > 0)
        m_pendingConversions.insert(QFileInfo(strSource).absoluteFilePath());
    return result;
}

int CGlobalLogic::setFishEyeMode(int nWndNo, int nMode)
{
    long device = 0;
    int channel = 0;
    Tavu_Client_GetWndChannelInfo(nWndNo, &device, &channel);
    return Tavu_Client_SetFishEyeMode(device, channel, nMode);
}

int CGlobalLogic::setPlaySDKRender(int nWndNo, int nSecond, int nState)
{
    // The second value ends the window range the state applies to; a value below the first window
    // (the video grid passes -1) names the first window alone.
    return Tavu_Client_SetPlayRenderStatus(nWndNo, nSecond < nWndNo ? nWndNo : nSecond, nState);
}

int CGlobalLogic::setFluencyLevel(int nLevel)
{
    return Tavu_Client_SetFluencylevel(nLevel);
}

int CGlobalLogic::isSupportOpenGL()
{
    return Tavu_Client_IsSupportOpenGL();
}

int CGlobalLogic::RegisterAllCallback(int nFirst, void* pUser, long lValue, int nLast)
{
    return Tavu_Client_RegisterAllCallback(nFirst, nLast, pUser, lValue);
}

int CGlobalLogic::setAiFaceInfo(int n, tagTavu_AIFaceInfo_CV_Face* pFace, unsigned char* pData, int a, int b)
{
    emit emitSetAiFaceInfo(n, pFace, pData, a, b);
    return 0;
}

int CGlobalLogic::addRecordPlanDevice(tagTavu_RecordPlanDevice device)
{
    return Tavu_Client_AddRecordPlanDevice(device);
}

int CGlobalLogic::getAllRecordPlanDevices(tagTavu_RecordPlanDevice* pArray, int nCapacity)
{
    return pArray ? Tavu_Client_GetAllRecordPlanDevices(pArray, nCapacity) : -1;
}

int CGlobalLogic::addRecordPlanTime(tagTavu_RecordPlanTime* pPlan)
{
    return pPlan ? Tavu_Client_AddRecordPlanTime(pPlan) : -1;
}

void CGlobalLogic::removeRecordPlanTime(long lDeviceID, int nChannel)
{
    Tavu_Client_RemoveRecordPlanTime(lDeviceID, nChannel);
}

int CGlobalLogic::getRecordPlanTimeByIDandChannel(tagTavu_RecordPlanTime* pPlan, long lDeviceID, int nChannel)
{
    return pPlan ? Tavu_Client_GetRecordPlanTimeByIDandChannel(pPlan, lDeviceID, nChannel) : -1;
}

int CGlobalLogic::stopAllRecord()
{
    return Tavu_Client_StopAllRecord();
}

int CGlobalLogic::setDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings)
{
    if (!pSettings)
        return -1;
    if (!checkRight(Tavu_Right_AlarmConfig))
        return Tavu_Result_NoPower;
    return Tavu_Client_SetDeviceAlarmSettingConfig(lDeviceID, nChannel, pSettings);
}

// ---------------------------------------------------------------------------------------------
// Device addressing, upgrades, device logins and text rules
// ---------------------------------------------------------------------------------------------
int CGlobalLogic::getDeviceInfoByID(const char* szKey, Tavu_DeviceInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetDeviceByID(szKey, pInfo) : -1;
}

int CGlobalLogic::getDeviceInfoByIP(const char* szAddress, Tavu_DeviceInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetDeviceByIP(szAddress, pInfo) : -1;
}

int CGlobalLogic::getDeviceInfoByCloudID(const char* szCloudID, Tavu_DeviceInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetDeviceByCloudID(szCloudID, pInfo) : -1;
}

int CGlobalLogic::setAutoModifyIP(bool bOn)
{
    return Tavu_Client_SetAutoModifyIP(bOn);
}

int CGlobalLogic::getAutoGetAdress(int nDeviceID, char* pData)
{
    return Tavu_Client_GetAutoGetAddress(long(nDeviceID), pData);
}

int CGlobalLogic::modifyDeviceIP(long lDeviceID, char* pData)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    return Tavu_Client_ModifyDeviceIP(lDeviceID, pData);
}

int CGlobalLogic::testIP(const char* szAddress)
{
    return Tavu_Client_TestIP(szAddress);
}

int CGlobalLogic::modifDeviceIPInfo(long lDeviceID)
{
    if (lDeviceID <= 0)
        return 0;
    Tavu_DeviceInfo info;
    const int result = Tavu_Client_GetDeviceInfo(lDeviceID, &info);
    if (result > 0) {
        tagTavu_LogInfo entry = newOperationEntry(26, -1, -1);
        Tavu_Client_WriteLocalLogInfo(entry);
        CSqlLogManager::Instance()->writeLog(entry);
    }
    return result;
}

int CGlobalLogic::startDeviceUpgrade(long lDeviceID, char* pData, int nLength, int nMode)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    return Tavu_Client_StartDeviceUpgrade(lDeviceID, pData, nLength, nMode);
}

int CGlobalLogic::startDeviceBatchUpgrade(char* szPath, int nLength, long* pDevices, int nCount)
{
    if (!checkRight(Tavu_Right_DeviceManager))
        return Tavu_Result_NoPower;
    return Tavu_Client_StartDeviceBatchUpgrade(szPath, nLength, pDevices, nCount);
}

int CGlobalLogic::getDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int a, int b,
                                            char* szText)
{
    return Tavu_Client_GetDeviceConfigByFunction(lDeviceID, nChannel, nFunction, pBuffer, a, b, szText);
}

int CGlobalLogic::setDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int a, int b,
                                            char* szText)
{
    if (!checkRight(Tavu_Right_DeviceConfig))
        return Tavu_Result_NoPower;
    return Tavu_Client_SetDeviceConfigByFunction(lDeviceID, nChannel, nFunction, pBuffer, a, b, szText);
}

int CGlobalLogic::GetLocalDeviceList(long lGroupID, Tavu_DeviceInfo* pArray, int* pCount)
{
    if (!pArray || !pCount)
        return -1;
    return Tavu_Client_GetLocalDeviceList(lGroupID, pArray, pCount);
}

bool CGlobalLogic::loginDevice(long lDeviceID)
{
    return Tavu_Client_DeviceLoginOrLogout(lDeviceID, 1) > 0;
}

bool CGlobalLogic::logoutDevice(long lDeviceID)
{
    return Tavu_Client_DeviceLoginOrLogout(lDeviceID, 0) > 0;
}

int CGlobalLogic::getOemDeviceStatusInfo(long lDeviceID)
{
    return Tavu_Client_GetOemDeviceStatusInfo(lDeviceID);
}

bool CGlobalLogic::isNameMeetRules(QString strText, int nKind)
{
    static const QByteArray specials("!@#$%^&*(){}|:<>~_+\"[]\\;,./`-=");
    const QByteArray text = strText.toLocal8Bit();
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    switch (nKind) {
    case 0:
        for (char c : text)
            if (!isLetter(c) && !isDigit(c) && !specials.contains(c))
                return false;
        return true;
    case 1:
        return std::any_of(text.begin(), text.end(), isLetter);
    case 2:
        return std::any_of(text.begin(), text.end(), [](char c) { return specials.contains(c); });
    case 3:
        return std::any_of(text.begin(), text.end(), isDigit);
    default:
        return false;
    }
}

int CGlobalLogic::Change_Utf8_gbk(const char* szIn, char* szOut, int nOutSize)
{
    if (!szIn || !szOut || nOutSize <= 0)
        return 0;
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    if (!gbk) {
        qDebug() << "iconv failed";
        return 0;
    }
    // Whole characters only, within the output size.
    const QString text = QString::fromUtf8(szIn);
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray ch = gbk->fromUnicode(text.mid(i, len));
        if (out.size() + ch.size() > nOutSize)
            break;
        out += ch;
        i += len;
    }
    std::memcpy(szOut, out.constData(), size_t(out.size()));
    return out.size();
}

void CGlobalLogic::Change_Utf8_gbk(char* szIn, char* szOut)
{
    if (!szIn)
        return;
    // As many output bytes as the input has; the caller's buffer is zeroed and at least that long.
    Change_Utf8_gbk(szIn, szOut, int(std::strlen(szIn)));
}

bool CGlobalLogic::checkAppUpdate(tagTavu_AppUpdateInfo* pInfo)
{
    return pInfo && Tavu_Client_CheckAppUpdate(pInfo) > 0;
}

void CGlobalLogic::onExceedMaxChanelNum(int)
{
    FancyMessageBox::showMessage(tr("The number of serial number previews reaches the maximum limit"));
}
