/*
 * Passes preview, talk, capture, recording, sound, PTZ and tour requests on to the Tavu_Client
 * library. Methods that need a user right ask isAllowed first and answer Tavu_Result_NoPower
 * without calling the library; stopping something asks for no right. Preview also keeps a table in
 * CGlobalData of what each window shows, which has to change along with the library's previews
 * because the disconnect handler reads it to reopen a channel. A window closed by a lost device
 * becomes a reconnect item there, and the item is used up when the device reports that it is
 * connected again. Tours are walked with first/next calls, and additions and removals are
 * announced by signals.
 */
#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cseams.h"
#include "core/cgloballogic_p.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/globaldata.h"
#include "core/mythread.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>
#include <memory>

using namespace GlobalLogicPrivate;

// ---------------------------------------------------------------------------------------------
// Live video, talk and window tools
// ---------------------------------------------------------------------------------------------
namespace {
// Each count is clamped before the sum, so a negative or huge number in the device info cannot
// upset the loops over channels: -1 and 5000 give 0 + 1024 = 1024, and no device gives more than
// 2048.
int channelCount(const Tavu_DeviceInfo& info)
{
    return qBound(0, info.nChannelNum, 1024) + qBound(0, info.nExtChannelNum, 1024);
}

// Without a hook in CSeams each channel counts as available, and the callers then walk the whole
// channel range.
bool channelAvailable(const Tavu_DeviceInfo& info, int nChannel)
{
    const auto& available = CSeams::get().channelAvailable;
    return available ? available(info, nChannel) : true;
}
} // namespace

// The table entry is written before the library is asked and is taken back only when the device
// answers Tavu_Result_NoPower. After any other result the entry stays, so the channel can still be
// found by onDevSubDisconnect. A missing client right returns before the table is touched.
int CGlobalLogic::startRealPlay(long lDeviceID, int nChannel, int nWndNo, int nStream)
{
    if (!isAllowed(CRightsTable::LiveVideo))
        return Tavu_Result_NoPower;
    CGlobalData* data = CGlobalData::Instance();
    REAL_PLAY_INFO shown;
    // Copied before the removal on the next line, because the refusal branch needs the old values
    // to put the entry back.
    const bool bShown = data->GetRealPlayingDeviceInfoByWndNo(nWndNo, &shown);
    data->RemoveRealPlayingDevice(nWndNo);
    data->InsertRealPlayingDevice(lDeviceID, nChannel, nWndNo, nStream, false, false);
    const int result = Tavu_Client_StartPreview(lDeviceID, nWndNo, nChannel, nStream, 0);
    if (result == Tavu_Result_NoPower) {
        // The device refused its user the channel and left the window as it was: the window goes on
        // with what it showed, and nothing opens it again.
        data->RemoveRealPlayingDevice(nWndNo);
        // The old entry returns with its own record and audio flags, not with the false, false of
        // a new preview. A window that showed nothing ends without an entry.
        if (bShown)
            data->InsertRealPlayingDevice(shown.DeviceID, shown.Channel, shown.WndNo, shown.Stream, shown.Record,
                                          shown.Audio);
    }
    return result;
}

// Forgets the window first and whatever the library then answers, so a failed stop leaves no entry
// behind.
int CGlobalLogic::stopRealPlayByWnd(int nWndNo, int nFlag)
{
    CGlobalData::Instance()->RemoveRealPlayingDevice(nWndNo);
    return Tavu_Client_StopPreviewByWnd(nWndNo, nFlag);
}

// The same order as stopRealPlayByWnd, for callers that know the channel but not its window.
int CGlobalLogic::stopRealPlay(long lDeviceID, int nChannel)
{
    CGlobalData::Instance()->RemoveRealPlayingDevice(lDeviceID, nChannel);
    return Tavu_Client_StopPreview(lDeviceID, nChannel);
}

// Spreads the device's available channels over consecutive windows in two passes: the first stops
// what is in the way, the second opens the previews. The result is the number of windows used, or
// the error that ended the call before anything was stopped; pRefused may be null and otherwise
// receives the number of channels the device refused.
int CGlobalLogic::playDevice(long lDeviceID, int nStartWnd, int nWndCount, int nMaxCount, int nStream, int nBaseWnd,
                             int* pRefused)
{
    if (pRefused)
        *pRefused = 0;
    if (!isAllowed(CRightsTable::LiveVideo))
        return Tavu_Result_NoPower;
    Tavu_DeviceInfo info;
    const int result = getDeviceInfo(lDeviceID, &info);
    if (result <= 0)
        return result;
    const int channels = channelCount(info);
    // One past the last usable window, counted from the base window and not from the start window:
    // with nBaseWnd 0, nWndCount 4 and nStartWnd 2 it is 4, so only windows 2 and 3 are filled.
    const int end = nWndCount + nBaseWnd;
    CGlobalData* data = CGlobalData::Instance();

    int i = 0;
    for (int ch = 0; ch < channels && nStartWnd + i < end; ++ch) {
        if (!channelAvailable(info, ch))
            continue;
        // Takes the channel out of whatever window shows it now, which need not be the one it is
        // about to get.
        stopRealPlay(lDeviceID, ch);
        REAL_PLAY_INFO playing;
        // The target window may still show another channel or another device, which the stop by
        // channel does not reach.
        if (data->GetRealPlayingDeviceInfoByWndNo(nStartWnd + i, &playing))
            stopRealPlayByWnd(nStartWnd + i, 0);
        ++i;
    }

    i = 0;
    for (int ch = 0; ch < channels && nStartWnd + i < end; ++ch) {
        if (!channelAvailable(info, ch))
            continue;
        // i moves on only when the channel was not refused, so windows fill without gaps. With
        // windows 0 to 2 and channel 1 of four refused, channel 0 goes to window 0, channel 2 to
        // window 1 and channel 3 to window 2; the result is 3 and *pRefused is 1.
        const int wnd = nStartWnd + i;
        data->RemoveRealPlayingDevice(wnd);
        data->InsertRealPlayingDevice(lDeviceID, ch, wnd, nStream, false, false);
        // Only a refusal gives the window back. Any other result, an error included, uses the
        // window up and counts in the return value.
        if (Tavu_Client_StartPreview(lDeviceID, wnd, ch, nStream, 1) == Tavu_Result_NoPower) {
            // A channel the device refuses its user leaves the window free for the next one.
            data->RemoveRealPlayingDevice(wnd);
            if (pRefused)
                ++*pRefused;
            continue;
        }
        ++i;
        if (i >= nMaxCount)
            break;
        // The pause and the event handling let the GUI repaint and react between two openings.
        // Slots can run here and change the preview table in the middle of the loop, so nothing
        // read from the table may be kept across this point.
        CKestoThread::mySleep(10);
        QCoreApplication::processEvents();
    }
    return i;
}

// Walks all channels without asking channelAvailable, so that a channel which became unavailable
// while it was shown is stopped too. The result is that of getDeviceInfo and says nothing about
// the single stops.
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

// A device whose info cannot be read gives 0, the same as a device with no available channel.
int CGlobalLogic::getDevChannelOnLineNum(long lDeviceID)
{
    Tavu_DeviceInfo info;
    if (getDeviceInfo(lDeviceID, &info) <= 0)
        return 0;
    int count = 0;
    const int channels = channelCount(info);
    for (int ch = 0; ch < channels; ++ch)
        count += channelAvailable(info, ch) ? 1 : 0;
    return count;
}

// Looks only at the lowest bit of the library's answer: 2 would read as not playing, whereas
// isRecording takes any non-zero answer as yes.
bool CGlobalLogic::IsWindowPlaying(int nWndNo)
{
    return Tavu_Client_IsWindowPlaying(nWndNo) & 1;
}

// Stops nothing itself and leaves the preview table alone; the closing is up to the slots
// connected to the signal.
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

int CGlobalLogic::startTalk(long lDeviceID, int nChannel)
{
    if (!isAllowed(CRightsTable::Talk))
        return Tavu_Result_NoPower;
    return Tavu_Client_StartTalk(lDeviceID, nChannel);
}

void CGlobalLogic::stopTalk(long lDeviceID, int nChannel)
{
    Tavu_Client_StopTalk(lDeviceID, nChannel);
}

// The right is needed only for opening. Closing has to work without it, or a user who lost the
// right during a talk could not end it; stopTalk asks for none either.
int CGlobalLogic::openTalk(int nWndNo, bool bOpen)
{
    if (bOpen && !isAllowed(CRightsTable::Talk))
        return Tavu_Result_NoPower;
    return Tavu_Client_OpenTalk(nWndNo, bOpen);
}

// Asked again for each buffer, not just when the talk is opened.
int CGlobalLogic::inputAudioData(int nWndNo, unsigned char* pData, unsigned long nLength)
{
    if (!isAllowed(CRightsTable::Talk))
        return Tavu_Result_NoPower;
    return Tavu_CLient_InputAudioData(nWndNo, pData, nLength);
}

int CGlobalLogic::openAudioRecord(void* pUser, long a, long b, long c, long d, long e, tagTavu_DeviceVendor nVendor)
{
    if (!isAllowed(CRightsTable::Talk))
        return Tavu_Result_NoPower;
    return Tavu_CLient_OpenAudioRecord(pUser, a, b, c, d, e, nVendor);
}

void CGlobalLogic::closeAudioRecord(tagTavu_DeviceVendor nVendor)
{
    Tavu_CLient_CloseAudioRecord(nVendor);
}

int CGlobalLogic::captureByWnd(int nWndNo, int nType, char* szPath)
{
    if (!isAllowed(CRightsTable::Capture))
        return Tavu_Result_NoPower;
    return Tavu_Client_CaptureByWnd(nWndNo, nType, szPath);
}

int CGlobalLogic::setCapturePath(const QString& strPath)
{
    if (!isAllowed(CRightsTable::ClientPaths))
        return Tavu_Result_NoPower;
    // The converted path is a temporary that lives until the end of this statement, so its pointer
    // is valid only during the call.
    return Tavu_Client_SetCapturePath(strPath.toLocal8Bit().constData());
}

QString CGlobalLogic::getCapturePath()
{
    // Zeroed so that a call which writes nothing leaves a terminated text and not whatever was on
    // the stack.
    char buffer[512] = {};
    Tavu_Client_GetCapturePath(buffer, sizeof buffer);
    return CRecordText::read(buffer);
}

int CGlobalLogic::captureByChannel(long lDeviceID, int nChannel, int nValue, int nTarget)
{
    // Asked by the configuration pages (rule areas, the plate area), for a user who may open them.
    if (!isAllowed(CRightsTable::DeviceConfig))
        return Tavu_Result_NoPower;
    return Tavu_Client_CaptureByChannel(lDeviceID, nChannel, nValue, nullptr, nTarget);
}

// Recording is switched through the window's record plan: the plan is read, the window number and
// bRecord are set, and the whole plan is written back so that its other settings are kept.
int CGlobalLogic::startRecordByWnd(int nWndNo)
{
    if (!isAllowed(CRightsTable::LocalRecord))
        return Tavu_Result_NoPower;
    RecordPlanUnit plan;
    Tavu_Client_GetRecordPlan(nWndNo, &plan);
    plan.nWndNo = nWndNo;
    plan.bRecord = 1;
    return Tavu_Client_SetRecordPlan(&plan);
}

// The same read, change and write-back as startRecordByWnd, with bRecord 0. It asks for no right,
// so a recording can be ended by a user who may not start one.
int CGlobalLogic::stopRecordByWnd(int nWndNo)
{
    qCDebug(lcLibrary) << "CGlobalLogic::stopRecordByWnd";
    RecordPlanUnit plan;
    Tavu_Client_GetRecordPlan(nWndNo, &plan);
    plan.nWndNo = nWndNo;
    plan.bRecord = 0;
    return Tavu_Client_SetRecordPlan(&plan);
}

// Only the starting half can be turned down for a missing LocalRecord right.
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

// Returns the state after the call and not the library's result: 1 for sound on, 0 for off. An
// opening that fails gives 0, as the sound is still off; a closing that fails with a negative
// result passes that result on.
int CGlobalLogic::toggleSound(int nWndNo)
{
    if (!Tavu_Client_isSounding(nWndNo))
        return openSoundByWnd(nWndNo) > 0 ? 1 : 0;
    const int result = closeSoundByWnd(nWndNo);
    return result > 0 ? 0 : result;
}

// A null pInfo is answered with -1 before the library is called, as in the other methods here that
// take an info struct and return an int.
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
    if (!isAllowed(CRightsTable::Ptz))
        return Tavu_Result_NoPower;
    return Tavu_Client_SendPTZCommand(nWndNo, nCommand, nValue, nAction);
}

// Under the same right as ptzControl, but addressed by device and channel, so it needs no window
// showing the camera.
int CGlobalLogic::ptzAlarmControl(long lDeviceID, int nChannel, int nCommand, int nValue, int nAction)
{
    if (!isAllowed(CRightsTable::Ptz))
        return Tavu_Result_NoPower;
    return Tavu_Client_SendPTZCtrl(lDeviceID, nChannel, nCommand, nValue, nAction);
}

// Status 0 and 1 both mean started and tell the main stream from the sub stream; 2 means stopped,
// and other values are ignored. The operation log gets type 5 for a start and type 6 for a stop.
void CGlobalLogic::onUpdateRealPlayStatus(long lDeviceID, int nChannel, int nStatus)
{
    if (nStatus == 0 || nStatus == 1) {
        emit realPlayStarted(lDeviceID, nChannel, nStatus);
        // Both texts go in with one arg call, so status 0 is logged as "Stream Type:Main Stream".
        writeOperationLog(5, lDeviceID, nChannel,
                          QString("%1%2").arg("Stream Type:", nStatus == 0 ? "Main Stream" : "Sub Stream"));
    } else if (nStatus == 2) {
        emit realPlayStoped(lDeviceID, nChannel);
        writeOperationLog(6, lDeviceID, nChannel, QString());
    }
}

// Stopping the window drops its table entry, so what is needed to open it again is taken from the
// arguments and stored as a reconnect item, which onDeviceConnected looks up when the device
// returns. Record and audio are stored as false.
void CGlobalLogic::onCloseVideoByDeviceDisConnect(long lDeviceID, int nChannel, int nWndNo, int nStream)
{
    stopRealPlayByWnd(nWndNo, 1);
    // Handed to CGlobalData in the last line and not deleted here, so it must not be a local
    // object.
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
    qCDebug(lcLibrary) << line;
    QByteArray bytes = line.toLocal8Bit();
    write_reconnectlog(bytes.data());
    CGlobalData::Instance()->AddRealPlayReconnectItem(entry);
}

// Only status 1 counts as connected. deviceConnected goes out before the previews are reopened,
// and updateDeviceDisconnectStatus comes last in both cases, after any reopening.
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

// For each available channel the saved preview is tried first, then the reconnect item left by
// onCloseVideoByDeviceDisConnect. Only if neither reopened anything, and the setting allows it, is
// automatic play requested for the whole device. The LiveVideo right is checked inside
// startRealPlay, whose result is not looked at here.
void CGlobalLogic::onDeviceConnected(long lDeviceID)
{
    Tavu_DeviceInfo info;
    getDeviceInfo(lDeviceID, &info);
    CGlobalData* data = CGlobalData::Instance();
    bool reopened = false;
    const int channels = channelCount(info);
    // One write for the whole device, not one per channel. Every entry is the stamp, then
    // "Decive <name> id <id> need reconnect real play <0|1>" with no line end, as each entry of the
    // log: the part before the answer is the same for every channel and is made once. The name
    // goes in as it stands (a "%1" in it stays).
    const QByteArray logTime = reconnectLogStamp();
    const QString deviceName = CRecordText::read(info.szDevName);
    const QByteArray linePrefix =
        logTime + "Decive " + deviceName.toLocal8Bit() + " id " + QByteArray::number(qlonglong(lDeviceID)) +
        " need reconnect real play ";
    QByteArray reconnectLog;
    // Room for the most the loop can add, one prefix and one digit per channel: a 40-byte prefix
    // and 16 channels need 41 * 16 = 656 bytes.
    reconnectLog.reserve((linePrefix.size() + 1) * channels);
    for (int ch = 0; ch < channels; ++ch) {
        if (!channelAvailable(info, ch))
            continue;
        // Filled by the lookups below and declared inside the loop, so that no window or stream
        // carries over from the channel before.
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
            // A channel handled by the saved preview gets no reconnect lookup and no entry in the
            // reconnect log.
            continue;
        }
        const bool reconnect = data->IsRealPlayReconnectItem(lDeviceID, ch, wnd, stream);
        reconnectLog += linePrefix;
        reconnectLog += reconnect ? '1' : '0';
        qCDebug(lcLibrary) << QString::fromLocal8Bit(linePrefix.mid(logTime.size())) + (reconnect ? '1' : '0');
        if (!reconnect)
            continue;
        // Removed whether or not the window turns out to be free, so that a later connection does
        // not act on the same item again.
        data->RemoveRealPlayReconnectItem(lDeviceID, ch);
        // A window that is already playing is left as it is. Unlike in the saved preview branch,
        // reopened is not set, so such a channel does not hold back automatic play.
        if (IsWindowPlaying(wnd)) {
            qCDebug(lcLibrary) << "window playing";
        } else {
            reopened = true;
            startRealPlay(lDeviceID, ch, wnd, stream);
            qCDebug(lcLibrary) << "start real play window no =" << wnd;
        }
    }
    if (!reconnectLog.isEmpty())
        appendReconnectLog(reconnectLog);
    if (!reopened && CMainIni::isAutoRealPlay())
        emit autoRealPlay(lDeviceID);
}

// Opens the channel again at once in the window and stream that the table names; a channel without
// an entry stays closed. playing is a local copy, so it remains usable while startRealPlay
// replaces the entry it came from.
void CGlobalLogic::onDevSubDisconnect(long lDeviceID, long nChannel)
{
    REAL_PLAY_INFO playing;
    if (CGlobalData::Instance()->GetRealPlayingDeviceInfo(lDeviceID, int(nChannel), &playing)) {
        startRealPlay(lDeviceID, int(nChannel), playing.WndNo, playing.Stream);
        qCDebug(lcLibrary) << "start real play window no =" << playing.WndNo;
    }
}

// Takes back the talk state: the device's flag and the talking device and channel, with -1 for
// none. An unknown device ends the handler with nothing changed and no message. Result -4 is the
// only one with a text of its own.
void CGlobalLogic::onOpenTalkFail(long lDeviceID, int, int nResult)
{
    CGlobalData* data = CGlobalData::Instance();
    DEVICE_INFO* device = data->GetDevice(lDeviceID);
    if (!device)
        return;
    device->bTalking = false;
    data->SetTalkingDeviceID(-1);
    data->SetTalkingDeviceChn(-1);
    emit toast(nResult == -4 ? tr("Not Support Talk") : tr("Open Talk Failed"));
}

// ---------------------------------------------------------------------------------------------
// Tours
// ---------------------------------------------------------------------------------------------
int CGlobalLogic::getTourGroupCount()
{
    return Tavu_Client_GetTourGroupCount();
}

// Delivers the groups by signal, one for each, until the library answers with zero or less. The
// result is 1 for an empty list too, so it cannot serve as a count.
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

// The comparison is exact, so names that differ only in case count as different.
bool CGlobalLogic::isExistTourGroupName(QString strName)
{
    Tavu_TourGroupInfo info;
    std::memset(&info, 0, sizeof info);
    for (int r = Tavu_Client_GetFirstTourGroup(&info); r > 0; r = Tavu_Client_GetNextTourGroup(&info))
        if (CRecordText::read(info.szGroupName) == strName)
            return true;
    return false;
}

// The signal is sent only once the library has accepted the group, and it carries the struct as it
// is after the call, with anything the library wrote into it.
int CGlobalLogic::appendTourGroup(Tavu_TourGroupInfo* pInfo)
{
    if (!isAllowed(CRightsTable::TourEdit))
        return Tavu_Result_NoPower;
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_AppendTourGroup(pInfo);
    if (result > 0)
        emit tourGroupAdd(*pInfo);
    return result;
}

int CGlobalLogic::removeTourGroup(int nGroupID)
{
    if (!isAllowed(CRightsTable::TourEdit))
        return Tavu_Result_NoPower;
    const int result = Tavu_Client_RemoveTourGroup(nGroupID);
    if (result > 0)
        emit tourGroupRemoved(nGroupID);
    return result;
}

int CGlobalLogic::getTourGroupInfo(int nGroupID, Tavu_TourGroupInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetTourGroup(nGroupID, pInfo) : -1;
}

// Sends no signal, unlike adding and removing, so a view showing the group does not learn of the
// change from here.
int CGlobalLogic::editTourGroupInfo(int nGroupID, Tavu_TourGroupInfo* pInfo)
{
    if (!isAllowed(CRightsTable::TourEdit))
        return Tavu_Result_NoPower;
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

// The library's walk covers the projects of all groups, so those of other groups are filtered out
// here.
int CGlobalLogic::getTourProjectList(int nGroupID)
{
    auto info = std::make_unique<tagTavu_ProjectInfo>();
    // Clears the struct itself, not the pointer. Zeroing by bytes requires that the type has no
    // members with constructors, such as a QString.
    std::memset(info.get(), 0, sizeof *info);
    for (int r = Tavu_Client_GetFirstTourProject(info.get()); r > 0; r = Tavu_Client_GetNextTourProject(info.get()))
        if (info->nGroupID == nGroupID)
            emit projectAdded(*info);
    return 1;
}

// A name is taken only within its group: the same name under another nGroupID does not match.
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
    if (!isAllowed(CRightsTable::TourEdit))
        return Tavu_Result_NoPower;
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_AppendTourProject(pInfo);
    if (result > 0)
        emit projectAdded(*pInfo);
    return result;
}

int CGlobalLogic::removeTourProject(int nProjectID)
{
    if (!isAllowed(CRightsTable::TourEdit))
        return Tavu_Result_NoPower;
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
    if (!isAllowed(CRightsTable::TourEdit))
        return Tavu_Result_NoPower;
    return pInfo ? Tavu_Client_EditTourProject(nProjectID, pInfo) : -1;
}

// Running a tour needs the Tour right, while changing groups and projects needs TourEdit; stopTour
// asks for neither.
int CGlobalLogic::startTour(int nBaseWnd, int nGroupID)
{
    if (!isAllowed(CRightsTable::Tour))
        return Tavu_Result_NoPower;
    return Tavu_Client_StartTour(nBaseWnd, nGroupID);
}

QObject* CGlobalLogic::tourWidget() const
{
    return m_pTourWidget.data();
}

void CGlobalLogic::setTourWidget(QObject* pWidget)
{
    m_pTourWidget = pWidget;
}

int CGlobalLogic::stopTour()
{
    return Tavu_Client_StopTour();
}

// Tests only the lowest bit of the answer, as IsWindowPlaying does.
bool CGlobalLogic::isTouring()
{
    return Tavu_Client_IsTouring() & 1;
}
