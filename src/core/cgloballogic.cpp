/*
 * Holds the start and end of the library bridge, the client's own log entries, and small tools for
 * result texts, IPv6 addresses and device records. The constructor prepares everything the
 * library's callbacks rely on and only then starts the library; the destructor stops the library
 * before it frees what those callbacks use. The update functions each reduce one report to a
 * subtype and a text, which writeOperationLog turns into an entry for CSqlLogManager. The address
 * tools build on one another: ipv6_to_u parses, GetIPv6String writes the bytes as hex digits, and
 * GetMaxSubnetPrefix compares two such digit strings.
 */
#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cgloballogic_p.h"
#include "core/cconfigsecrets.h"
#include "core/cdevicepasswords.h"

#include "core/cappfolder.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "core/cuserfolder.h"
#include "core/globaldata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSound>

#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <limits>

using namespace GlobalLogicPrivate;

CGlobalLogic* CGlobalLogic::s_this = nullptr;

// Constant-initialised, so a renderer that registers while libraries are still loading is not
// overwritten by a later initialisation.
std::atomic<fTavuVideoDataEndCallBack> CGlobalLogic::s_videoDataEnd{nullptr};

// ---------------------------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------------------------
CGlobalLogic* CGlobalLogic::Instance()
{
    // No lock guards this test. The pointer is set only once the constructor has returned, so
    // nothing the constructor calls may come back through Instance.
    if (!s_this)
        s_this = new CGlobalLogic();
    return s_this;
}

void CGlobalLogic::setVideoDataEndCallback(fTavuVideoDataEndCallBack fn)
{
    // Stored first and in every case: without a bridge the value waits here, and the constructor
    // hands it to the library.
    s_videoDataEnd.store(fn);
    if (s_this)
        Tavu_Client_SetVideoDataEndCallback(fn);
}

CGlobalLogic* CGlobalLogic::existing()
{
    return s_this;
}

void CGlobalLogic::Uninstance()
{
    // The pointer is cleared after the delete, so code that the destructor reaches still gets this
    // object from Instance instead of creating a second one.
    delete s_this;
    s_this = nullptr;
}

CGlobalLogic::CGlobalLogic()
    : QObject(nullptr)
    , m_strUser(CGlobalData::_User)
{
    // Owned by the bridge and freed in the destructor, after the library has been shut down.
    m_pAlarmOutBuffer = new char[528];
    std::memset(m_pAlarmOutBuffer, 0, 528);
    qCDebug(lcLibrary) << "CGlobalLogic Create";

    // The log manager is reached from the library's threads: made here, on the GUI thread, before
    // the library can call back.
    CSqlLogManager::Instance();

    // Record types that signals carry across threads, under the names the signals use.
    qRegisterMetaType<Tavu_LanDeviceInfo>("Tavu_LanDeviceInfo");
    qRegisterMetaType<Tavu_DeviceInfo>("Tavu_DeviceInfo");
    qRegisterMetaType<Tavu_DeviceGroupInfo>("Tavu_DeviceGroupInfo");
    qRegisterMetaType<tagTavu_AIFaceInfo_CV_Face*>("Tavu_AIFaceInfo_CV_Face*");
    qRegisterMetaType<unsigned char*>("unsigned char*");
    // Qt looks up the type of a queued argument by the name spelled in the signal, so one record
    // type with two spellings is registered under both.
    qRegisterMetaType<tagTavu_LogInfo>("Tavu_LogInfo");
    qRegisterMetaType<tagTavu_LogInfo>("tagTavu_LogInfo");
    qRegisterMetaType<tagTavu_RecordInfo>("Tavu_RecordInfo");
    qRegisterMetaType<tagTavu_RecordInfo>("tagTavu_RecordInfo");
    qRegisterMetaType<Tavu_UserInfo>("Tavu_UserInfo");
    qRegisterMetaType<Tavu_TourGroupInfo>("Tavu_TourGroupInfo");
    qRegisterMetaType<tagTavu_ProjectInfo>("tagTavu_ProjectInfo");
    qRegisterMetaType<const char*>("const char*");
    qRegisterMetaType<char*>("char*");

    // The bridge connects to itself to change threads: a signal emitted on a library thread is
    // queued and its slot runs on the bridge's own thread, while one emitted on that thread calls
    // the slot directly.
    connect(this, &CGlobalLogic::deviceSubDisconnect, this, &CGlobalLogic::onDevSubDisconnect);
    connect(this, &CGlobalLogic::updateDeviceStatus, this, &CGlobalLogic::onUpdateDeviceStatus);
    connect(this, &CGlobalLogic::updateRealPlayStatus, this, &CGlobalLogic::onUpdateRealPlayStatus);
    connect(this, &CGlobalLogic::closeVideoByDeviceDisConnect, this, &CGlobalLogic::onCloseVideoByDeviceDisConnect);
    connect(this, &CGlobalLogic::alarmInfo, this, &CGlobalLogic::onAlarmInfo);
    connect(this, &CGlobalLogic::notifyRebootResult, this, &CGlobalLogic::onNotifyRebootResult);
    connect(this, &CGlobalLogic::notifyClearLogResult, this, &CGlobalLogic::onNotifyClearLogResult);
    connect(this, &CGlobalLogic::devAlarmOutResult, this, &CGlobalLogic::onDevAlarmOutResult);
    // Queued explicitly, so the slot runs from the event loop after the emitting code has
    // returned, even when both are on the same thread.
    connect(this, &CGlobalLogic::emitRemoveConverFile, this, &CGlobalLogic::onRemoveConverFile, Qt::QueuedConnection);
    connect(this, &CGlobalLogic::openTalkFail, this, &CGlobalLogic::onOpenTalkFail);
    connect(this, &CGlobalLogic::updatePtzCtrResult, this, &CGlobalLogic::onUpdatePtzCtrResult);
    connect(this, &CGlobalLogic::exceedMaxChanelNum, this, &CGlobalLogic::onExceedMaxChanelNum);

    // Callbacks may arrive from here on, with this object as their user pointer, so the log
    // manager, the registered types and the connections above must already be in place.
    Tavu_Client_Init(nullptr, &CGlobalLogic::ClientMsgCallback, this, 0);
    Tavu_Client_SetVideoDataEndCallback(s_videoDataEnd);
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
    // The order matters: the renderer's callback is withdrawn and the library shut down before the
    // buffer is freed, and the log manager goes last because the library's callbacks write entries
    // through it.
    Tavu_Client_SetVideoDataEndCallback(nullptr);
    Tavu_Client_UnInit();
    CConfigSecrets::answersEnded();
    delete[] m_pAlarmOutBuffer;
    m_pAlarmOutBuffer = nullptr;
    CSqlLogManager::Uninstance();
}

// ---------------------------------------------------------------------------------------------
// Log entries
// ---------------------------------------------------------------------------------------------
tagTavu_LogInfo GlobalLogicPrivate::newOperationEntry(int nSubType, long lDeviceID, int nChannel,
                                                      const QString& strUser)
{
    tagTavu_LogInfo info;
    // Clears the fields that are not set below, so an entry without a text has an empty szInfo.
    std::memset(&info, 0, sizeof info);
    // Date and time come from one reading of the clock; with two readings, an entry made at
    // midnight could pair the old day with the new hour.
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
    CRecordText::write(info.szUserName, strUser);
    return info;
}

void CGlobalLogic::writeOperationLog(int nSubType, long lDeviceID, int nChannel, const QString& strInfo)
{
    tagTavu_LogInfo info = newOperationEntry(nSubType, lDeviceID, nChannel, loggedInUser());
    QByteArray text = CRecordText::cut(strInfo, 64);
    // Only the bytes of the cut text are copied; the rest of the field keeps the zeros from
    // newOperationEntry.
    std::memcpy(info.szInfo, text.constData(), size_t(text.size()));
    CSqlLogManager::Instance()->writeLog(info);
}

void CGlobalLogic::updateLoginLogInfo()
{
    writeOperationLog(1, -1, -1, QString());
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    getCurrentUser(&user);
    const QString file = CUserFolder::settingsFile(CUserFolder::path(CRecordText::read(user.szUserName)));
    int days = 0;
    if (!file.isEmpty())
        days = QSettings(file, QSettings::IniFormat).value("System/LogSavingdays", 0).toInt();
    // Thirty days is the lower limit: a missing file or value gives 0 and so 30, a setting of 10
    // also gives 30, and 90 stays 90.
    CSqlLogManager::Instance()->SetLogMaxSaveDays(qMax(days, 30));
}

void CGlobalLogic::updateStartOrStopRecordLogInfo(long lDeviceID, int nChannel, int nSubType, int)
{
    writeOperationLog(nSubType, lDeviceID, nChannel, QString());
}

void CGlobalLogic::updatePlaybackState(long lDeviceID, int nChannel, int nState, int nKind)
{
    // Leaves before the remembered device and channel change, so a report without a valid device
    // does not replace those of the last playback.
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
    // A value other than 0 or 1 is still logged, with subtype 0; onUpdateTalkStatus writes nothing
    // in that case.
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
    // The two values after the channel are ignored, so the entry records that a control was
    // reported, not how it ended.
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
    // Both texts go in through one arg call, so a view name that itself contains "%1" is not
    // expanded. The label is translated when the entry is written and stays in that language.
    writeOperationLog(19, -1, -1, QString("%1 : %2").arg(tr("View Name"), CRecordText::read(pInfo->szName)));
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
    // Negative, yet reported as a success that needs a reboot, so the sign of a code alone does
    // not tell failure.
    case -100: return tr("Success") + "," + tr("Take effect affter reboot device");
    // Not the library's: a save the client kept back because it would undo a change made since.
    case CConfigSecrets::kChangedSinceRead: return tr("The config has been changed on the device since it was read");
    default: return tr("Unknow Error");
    }
}

// These codes are separate from parseError's: -1 is "Device is not connected" here but "Invalid
// Param" there, so a result must go to the function that matches its call.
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

// Opens and closes the file on every call. When it cannot be opened even after making the folder,
// the lines are dropped and the caller is not told.
void appendReconnectLog(const QByteArray& lines)
{
    // Unbuffered: the entries go to the file in one write, without a copy through QFile's buffer.
    // Nothing installs the folder, so it is made when the file cannot be opened (otherwise the log
    // would never be written); it is not looked up on every entry.
    const QString dir = CAppFolder::path() + "//ErrorLog";
    QFile file(dir + "/cgloballog.txt");
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
    if (!file.open(mode) && !(QDir().mkpath(dir) && file.open(mode)))
        return;
    file.write(lines);
}

QByteArray reconnectLogStamp()
{
    // Reading the local time asks the system for the time zone every time; a burst of connections
    // writes many entries within one second, which all share the text made for that second.
    thread_local qint64 s_nSecond = std::numeric_limits<qint64>::min();
    // One copy per thread, so the cached second and its text always belong together without a
    // lock.
    thread_local QByteArray s_stamp;
    const qint64 nSecond = QDateTime::currentSecsSinceEpoch();
    // Tests for a different second, not a later one, so the stamp is also renewed when the clock
    // is set back.
    if (nSecond != s_nSecond) {
        s_stamp = QDateTime::fromSecsSinceEpoch(nSecond).toString("yyyyMMdd hh:mm:ss").toLocal8Bit();
        s_nSecond = nSecond;
    }
    return s_stamp;
}

void write_reconnectlog(char* szText)
{
    // The stamp and the text, nothing between them and no line end: entries follow one another
    // unless the caller's text ends a line.
    QByteArray entry = reconnectLogStamp();
    // Appending detaches entry from the cached stamp, which stays unchanged for the next call. A
    // null text leaves an entry of the stamp alone.
    if (szText)
        entry += szText;
    appendReconnectLog(entry);
}

// Writes 16 bytes, high byte of each group first, and returns 1; on a refusal it returns 0 and
// leaves pOut untouched. For "fe80::1" the head is "fe80" and the tail "1", giving fe 80, thirteen
// zero bytes and 01.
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
    // The length is tested first so that the indexes 1 and len - 2 exist. A single colon at either
    // end is refused, while "::1" and "fe80::" pass.
    if (len < 3 || (text[0] == ':' && text[1] != ':') || (text[len - 1] == ':' && text[len - 2] != ':'))
        return invalid("Invalid ipv6 addr[%s]!");
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':')
            return invalid("Invalid ipv6 addr[%s]!");
    }
    const int dbl = text.indexOf("::");
    // The second search starts one character on, not two, so ":::" is caught as well.
    if (dbl >= 0 && text.indexOf("::", dbl + 1) >= 0)
        return invalid("Invalid ipv6 addr[%s],:: appears once!");

    auto split = [](const QByteArray& part) {
        // Splitting an empty array would give one empty group, which the check below refuses;
        // "::1" needs an empty head instead.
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
    // Without "::" there must be exactly 8 groups, so "1:2:3" is refused. The upper limit also
    // keeps the writes below inside groups.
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

// szOut needs room for 33 characters and is left untouched on failure. The result is lower-case
// and has no colons: "fe80::1" becomes "fe80", 24 zeros and "0001".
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

// Counts the leading bits that two hex strings share. "fe80" and "fe90" agree in two digits, 8
// bits, and 8 and 9 differ only in their lowest bit, which adds 3: the result is 11.
int CGlobalLogic::GetMaxSubnetPrefix(char* szHexA, char* szHexB)
{
    if (!szHexA || !szHexB)
        return 0;
    const int n = int(qMin(std::strlen(szHexA), std::strlen(szHexB)));
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < n; ++i) {
        if (szHexA[i] == szHexB[i])
            continue;
        // A character outside the table counts as 0, so both strings must be lower-case hex, as
        // GetIPv6String writes them.
        const char* pa = std::strchr(digits, szHexA[i]);
        const char* pb = std::strchr(digits, szHexB[i]);
        const int x = pa ? int(pa - digits) : 0;
        const int y = pb ? int(pb - digits) : 0;
        int k = 3;
        // Finds the highest differing bit of the digit: 8 and 12 differ in bit 2, so one leading
        // bit is shared.
        while (k > 0 && !(((x ^ y) >> k) & 1))
            --k;
        return 4 * i + (3 - k);
    }
    // No difference within the shorter string: 32 equal digits give 128.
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
    const int result = Tavu_Client_GetDeviceInfo(lDeviceID, pInfo);
    // Done whatever the result, so a password already in the caller's record is also emptied for a
    // user who may not read it.
    CDevicePasswords::withhold(pInfo);
    return result;
}

bool CGlobalLogic::isAllowed(CRightsTable::Action action)
{
    // Looked up anew on each call; nothing is cached here, so the answer follows what getUserPower
    // reports at that moment.
    return getUserPower(CRightsTable::rightOf(action));
}
