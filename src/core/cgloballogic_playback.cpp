/*
 * Carries record search, playback, downloads, record plans and play-window settings from the pages
 * to the client library. Methods tied to a right ask isAllowed first, so a refused user never
 * reaches the library call behind them. Local searches deliver their hits through recordSearched
 * signals and also return the library's result. Playbacks and downloads are started with
 * PlayEndCallBack and this object's pointer, so the object has to stay alive while they run.
 * Downloads that start are also written to the client log, and conversions that start are
 * remembered in m_pendingConversions.
 */
#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cgloballogic_p.h"
#include "core/cdevicepasswords.h"

#include "core/crecordtext.h"
#include "core/csqllogmanager.h"

#include <QFileInfo>

#include <openssl/crypto.h>

#include <cstring>
#include <vector>

using namespace GlobalLogicPrivate;

// ---------------------------------------------------------------------------------------------
// Record search and playback
// ---------------------------------------------------------------------------------------------

int CGlobalLogic::queryLocalRecordByChannel(long lDeviceID, int nChannel, const QDateTime& from, const QDateTime& to,
                                            int nType)
{
    // One search delivers at most 1024 records. The size goes in through count as the capacity,
    // and the same variable comes back as the number found.
    std::vector<tagTavu_RecordInfo> files(1024);
    // The zero fill matters beyond tidiness: files[0] is sent with the closing signal even when
    // nothing was found, and must then be an empty record.
    std::memset(static_cast<void*>(files.data()), 0, files.size() * sizeof(tagTavu_RecordInfo));
    int count = int(files.size());
    // A refused search ends like one that found nothing, so that the page stops waiting for it.
    const int result = !isAllowed(CRightsTable::RecordSearch)
        ? int(Tavu_Result_NoPower)
        : Tavu_Client_QureyLocalRecordByChannel(lDeviceID, nChannel, toTimeT(from), toTimeT(to), nType,
                                                files.data(), &count);
    if (result > 0) {
        // The reported count is held to the vector's bounds before it drives the loop: 1500
        // becomes 1024, and a negative count becomes 0.
        count = qBound(0, count, int(files.size()));
        for (int i = 0; i < count; ++i)
            emit recordSearched(lDeviceID, nChannel, files[size_t(i)], 1);
        // The last argument tells receivers what a signal means: 1 carries a record, -2 ends a
        // successful search. Three hits give 1, 1, 1, -2. The record sent with -2 only fills the
        // parameter and repeats the first hit, so it must not be counted again.
        emit recordSearched(lDeviceID, nChannel, files[0], -2);
    } else {
        // The signal needs a record even on failure, so a zeroed one travels with -1. No -2
        // follows; -1 is itself the end of the search.
        tagTavu_RecordInfo none;
        std::memset(&none, 0, sizeof none);
        emit recordSearched(lDeviceID, nChannel, none, -1);
    }
    return result;
}

// Emits nothing itself, neither records nor an end marker; the caller gets just the library's
// result or the refusal.
int CGlobalLogic::queryDeviceRecordByChannel(long lDeviceID, int nChannel, const QDateTime& from,
                                             const QDateTime& to, int nType, int a, int b)
{
    if (!isAllowed(CRightsTable::RecordSearch))
        return Tavu_Result_NoPower;
    return Tavu_Client_QueryDeviceRecord(lDeviceID, nChannel, toTimeT(from), toTimeT(to), nType, a, b);
}

// Unlike the search by channel, this one sends no end marker and no signal on refusal or failure,
// so the caller has to go by the return value.
int CGlobalLogic::queryLocalRecordByWnd(int nWndNo, const QDateTime& from, const QDateTime& to, int nType)
{
    if (!isAllowed(CRightsTable::RecordSearch))
        return Tavu_Result_NoPower;
    std::vector<tagTavu_RecordInfo> files(1024);
    std::memset(static_cast<void*>(files.data()), 0, files.size() * sizeof(tagTavu_RecordInfo));
    int count = int(files.size());
    const int result =
        Tavu_Client_QureyLocalRecordByWnd(nWndNo, toTimeT(from), toTimeT(to), nType, files.data(), &count);
    if (result > 0) {
        count = qBound(0, count, int(files.size()));
        // A window is not tied to one device here, so device and channel are taken from each
        // record. The last argument is 0, which sets these hits apart from the 1 of the channel
        // search.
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
    if (!isAllowed(CRightsTable::Playback))
        return Tavu_Result_NoPower;
    // The library wants a plain array, which a QList does not promise to be in every Qt version,
    // hence the copy. It lives until this method returns. An empty list is passed as a null
    // pointer with length 0, and a null or invalid start time as 0.
    std::vector<tagTavu_RecordInfo> array(files.begin(), files.end());
    return Tavu_Client_PlaybackByFile(nWndNo, array.empty() ? nullptr : array.data(), int(array.size()),
                                      toTimeT(start), &PlayEndCallBack, this);
}

// Same path as the overload for files, but the list holds time spans and goes to the library's
// playback by time.
int CGlobalLogic::startPlayback(int nWndNo, QList<tagTavu_TimeRecordInfo> spans, QDateTime start)
{
    if (!isAllowed(CRightsTable::Playback))
        return Tavu_Result_NoPower;
    std::vector<tagTavu_TimeRecordInfo> array(spans.begin(), spans.end());
    return Tavu_Client_PlaybackByTime(nWndNo, array.empty() ? nullptr : array.data(), int(array.size()),
                                      toTimeT(start), &PlayEndCallBack, this);
}

// No right is asked for, so a running playback can still be stopped when the user does not hold
// the Playback right.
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
        // A result of zero or less is signalled as stopped rather than paused, and is still
        // returned to the caller.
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
// Recording, downloads, record plans and play-window switches
// ---------------------------------------------------------------------------------------------
namespace {
// The text holds the recording's period in local time, with the date on the begin only, such as
// 2024-05-01 08:00:00-09:30:00. The entry's own time stamp is the moment of logging.
void writeDownloadLog(const QString& strUser, long lDeviceID, int nChannel, time_t begin, time_t end)
{
    tagTavu_LogInfo info = newOperationEntry(11, lDeviceID, nChannel, strUser);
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

// The right is checked before the pointer, so a user without it gets Tavu_Result_NoPower even for
// a null pInfo.
int CGlobalLogic::startDownloadRecordFile(tagTavu_RecordInfo* pInfo)
{
    if (!isAllowed(CRightsTable::Download))
        return Tavu_Result_NoPower;
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_StartDownloadRecordFile(pInfo, &PlayEndCallBack, this);
    // Logged only once the library has accepted the download. pInfo is read again here, so it must
    // stay valid across the call.
    if (result > 0)
        writeDownloadLog(loggedInUser(), pInfo->lDeviceID, pInfo->nChannel, pInfo->nBeginTime, pInfo->nEndTime);
    return result;
}

int CGlobalLogic::downloadRecordByTime(tagTavu_TimeRecordInfo* pInfo)
{
    if (!isAllowed(CRightsTable::Download))
        return Tavu_Result_NoPower;
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_DownloadByTime(pInfo, &PlayEndCallBack, this);
    if (result > 0)
        writeDownloadLog(loggedInUser(), pInfo->lDeviceID, pInfo->nChannel, pInfo->nBeginTime, pInfo->nEndTime);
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
    if (!isAllowed(CRightsTable::ClientPaths))
        return Tavu_Result_NoPower;
    // The temporary byte array lives until the end of the full expression, which keeps the pointer
    // valid for the whole call.
    return Tavu_Client_SetDownloadPath(strPath.toLocal8Bit().constData());
}

QString CGlobalLogic::getDownloadPath()
{
    // Zeroed so that the buffer is an empty string if the library writes nothing; the call's
    // result is not looked at.
    char buffer[512] = {};
    Tavu_Client_GetDownloadPath(buffer, sizeof buffer);
    return CRecordText::read(buffer);
}

int CGlobalLogic::setAlarmRecordPath(const QString& strPath)
{
    if (!isAllowed(CRightsTable::ClientPaths))
        return Tavu_Result_NoPower;
    QByteArray path = strPath.toLocal8Bit();
    // One library call serves both directions: 1 sets the path, and getDevAlarmRecordPath passes 0
    // to read it. It takes a writable pointer, hence the named byte array instead of constData on
    // a temporary.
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
    if (!isAllowed(CRightsTable::ConvertRecord))
        return Tavu_Result_NoPower;
    const int result = Tavu_Client_ChangedRecordFormatFromH264ToAVI(strSource, strTarget, n);
    // Only accepted conversions are remembered. The key is the absolute source path, so a lookup
    // must build its key the same way; a relative path is resolved against the working directory
    // of this moment.
    if (result > 0)
        m_pendingConversions.insert(QFileInfo(strSource).absoluteFilePath());
    return result;
}

int CGlobalLogic::setFishEyeMode(int nWndNo, int nMode)
{
    // The library sets the mode by device and channel, so the window is first translated into the
    // pair it shows.
    long device = 0;
    int channel = 0;
    Tavu_Client_GetWndChannelInfo(nWndNo, &device, &channel);
    return Tavu_Client_SetFishEyeMode(device, channel, nMode);
}

// For window 4, a second value of 7 covers windows 4 to 7, while -1 is raised to 4 and covers
// window 4 alone.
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

// The library takes the arguments in another order: nLast moves up to second place, before pUser
// and lValue.
int CGlobalLogic::RegisterAllCallback(int nFirst, void* pUser, long lValue, int nLast)
{
    return Tavu_Client_RegisterAllCallback(nFirst, nLast, pUser, lValue);
}

// Makes no library call: the arguments go out as a signal and the result is always 0. The bare
// pointers are passed on without copying what they point to.
int CGlobalLogic::setAiFaceInfo(int n, tagTavu_AIFaceInfo_CV_Face* pFace, unsigned char* pData, int a, int b)
{
    emit emitSetAiFaceInfo(n, pFace, pData, a, b);
    return 0;
}

// The device comes by value, so the password is filled into and wiped from this copy, and the
// caller's record is left alone. With an lDeviceID of zero or less the lookup is skipped and the
// record goes on with the password it came with.
int CGlobalLogic::addRecordPlanDevice(tagTavu_RecordPlanDevice device)
{
    if (!isAllowed(CRightsTable::RecordPlan))
        return Tavu_Result_NoPower;
    // The recorder logs in to the device with the password of the device list, which the page does
    // not get unless its user may manage devices: the bridge puts it in.
    if (device.lDeviceID > 0) {
        Tavu_DeviceInfo info;
        // Cleared before the lookup, so a password sent by the page is never used for a listed
        // device, and a failed lookup leaves the field empty.
        std::memset(device.szPassword, 0, sizeof device.szPassword);
        if (Tavu_Client_GetDeviceInfo(device.lDeviceID, &info) > 0) {
            static_assert(sizeof device.szPassword <= sizeof info.szPassword, "password field");
            // One byte less than the field is copied, so the zero from the memset stays as
            // terminator. The assertion keeps this read inside the source field if either size
            // changes.
            std::memcpy(device.szPassword, info.szPassword, sizeof device.szPassword - 1);
        }
        // OPENSSL_cleanse is used because a compiler may drop a plain memset on a variable that is
        // not read afterwards.
        OPENSSL_cleanse(info.szPassword, sizeof info.szPassword);
    }
    const int result = Tavu_Client_AddRecordPlanDevice(device);
    OPENSSL_cleanse(device.szPassword, sizeof device.szPassword);
    return result;
}

int CGlobalLogic::getAllRecordPlanDevices(tagTavu_RecordPlanDevice* pArray, int nCapacity)
{
    if (!pArray)
        return -1;
    const int count = Tavu_Client_GetAllRecordPlanDevices(pArray, nCapacity);
    // The devices' passwords, as the device records hold them, only for who may manage devices.
    if (count > 0 && !CDevicePasswords::mayRead()) {
        // The wipe works in the caller's array, on the entries the library reported; their other
        // fields stay readable.
        for (int i = 0; i < count; ++i)
            OPENSSL_cleanse(pArray[i].szPassword, sizeof pArray[i].szPassword);
    }
    return count;
}

int CGlobalLogic::addRecordPlanTime(tagTavu_RecordPlanTime* pPlan)
{
    if (!isAllowed(CRightsTable::RecordPlan))
        return Tavu_Result_NoPower;
    return pPlan ? Tavu_Client_AddRecordPlanTime(pPlan) : -1;
}

void CGlobalLogic::removeRecordPlanTime(long lDeviceID, int nChannel)
{
    // With no return value, a refusal is silent: the plan stays and the caller is not told.
    if (!isAllowed(CRightsTable::RecordPlan))
        return;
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
    if (!isAllowed(CRightsTable::AlarmSettings))
        return Tavu_Result_NoPower;
    if (!pSettings)
        return -1;
    return Tavu_Client_SetDeviceAlarmSettingConfig(lDeviceID, nChannel, pSettings);
}
