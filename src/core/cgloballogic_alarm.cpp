/*
 * Answers alarm reports from devices and passes alarm settings, arming, alarm recordings and
 * device log requests on to the client library. A report can take two independent paths:
 * onAlarmInfo logs and sounds it, onAlarmCapture takes the snapshots its settings ask for, and
 * both work out from kind and state whether an alarm is starting. Saving settings and working with
 * device logs need a right, checked before the library is called; reading settings and recording
 * do not.
 */
#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cseams.h"
#include "core/cgloballogic_p.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "core/globaldata.h"

#include <QSound>
#include <QTimer>

#include <ctime>
#include <memory>

using namespace GlobalLogicPrivate;

// ---------------------------------------------------------------------------------------------
// Alarms and device logs
// ---------------------------------------------------------------------------------------------
void CGlobalLogic::onAlarmInfo(Tavu_LogInfo info)
{
    const int kind = info.nSubLogType;
    if (kind != Tavu_Alarm_Motion) {
        CRecordText::write(info.szUserName, loggedInUser());
        CSqlLogManager::Instance()->writeLog(info);
    }
    // The state reads two ways: for an input alarm anything but 0 is a start, for other kinds
    // anything but 1. State 0 therefore starts a motion alarm but ends an input alarm, and state 1
    // does the reverse.
    const bool started = kind == Tavu_Alarm_Input ? info.nAlarmState != 0 : info.nAlarmState != 1;
    // Logging is done by now, so an alarm's end is logged too and merely makes no sound. The kind
    // becomes an index into m_pAlarmSound further down, so a negative one must not get past here.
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
    // A kind without a case, such as 7, keeps file null and ends silently at the check below.
    default: break;
    }
    if (!soundOn || !file)
        return;
    const QString path = CGlobalData::Instance()->GetSoundPath() + QLatin1String(file);
    const CSeams& seams = CSeams::get();
    bool playing = false;
    if (seams.playSound) {
        playing = seams.soundPlaying && seams.soundPlaying(kind);
    } else {
        // Created at the first alarm of its kind and then reused, so the path of that first alarm
        // stays with it. As a child of this object it is deleted along with it.
        if (!m_pAlarmSound[kind])
            m_pAlarmSound[kind] = new QSound(path, this);
        playing = !m_pAlarmSound[kind]->isFinished();
    }
    // A sound that still plays is not started again: a burst of alarms of one kind gives one sound.
    if (playing)
        return;
    if (seams.playSound)
        seams.playSound(kind, path);
    else
        m_pAlarmSound[kind]->play();
}

void CGlobalLogic::onAlarmCapture(Tavu_LogInfo info)
{
    const int kind = info.nSubLogType;
    const bool started = kind == Tavu_Alarm_Input ? info.nAlarmState != 0 : info.nAlarmState != 1;
    // The kind picks the entry of stItem below, so it has to be within 0 to 10 first.
    if (!started || kind < 0 || kind > 10)
        return;
    auto settings = std::make_unique<AlarmSettings>();
    if (getDeviceAlarmSettingConfig(info.lDeviceID, info.nChannel, settings.get()) <= 0)
        return;
    const AlarmSettingItem& item = settings->stItem[kind];
    if (!item.bCatchPic)
        return;
    // A configured 3 gives shots at 0, 100 and 200 ms; 250 is cut to 100, the last at 9900 ms;
    // zero or a negative number gives none.
    const int shots = qBound(0, item.nCatchPicNum, 100);
    for (int i = 0; i < shots; ++i) {
        // Spaced 100 ms apart without blocking the GUI thread. Taken for the alarm's linkage, whoever
        // is logged in: not a configuration page's snapshot, so no right is asked.
        QTimer::singleShot(100 * i, this, [info] {
            // The lambda holds its own copy of info, as the parameter is gone when the timer
            // fires. Shots still waiting are dropped if this object is destroyed.
            Tavu_Client_CaptureByChannel(info.lDeviceID, info.nChannel, 0, nullptr, 0);
        });
    }
}

int CGlobalLogic::getDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings)
{
    return pSettings ? Tavu_Client_GetDeviceAlarmSettingConfig(lDeviceID, nChannel, pSettings) : -1;
}

int CGlobalLogic::settingAlarmConfig(int n, AlarmSettings* pSettings)
{
    if (!isAllowed(CRightsTable::AlarmSettings))
        return Tavu_Result_NoPower;
    return pSettings ? Tavu_Client_SetAlarmSettings(n, pSettings) : -1;
}

int CGlobalLogic::getAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig)
{
    return pConfig ? Tavu_Client_GetAlarmArmConfig(lDeviceID, nChannel, nKind, pConfig) : -1;
}

int CGlobalLogic::setAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig)
{
    if (!isAllowed(CRightsTable::AlarmSettings))
        return Tavu_Result_NoPower;
    return pConfig ? Tavu_Client_SetAlarmArmConfig(lDeviceID, nChannel, nKind, pConfig) : -1;
}

int CGlobalLogic::startDevAlarmRecord(long lDeviceID, int nChannel, int a, int nSeconds, int b)
{
    const time_t now = ::time(nullptr);
    // The start is moved back by the pre-record time: with 5 seconds of it and nSeconds 30, a call
    // at 1000 asks for 995 to 1030.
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
    // The end is fixed here: with the same 5 seconds, a call at 1000 asks for 995 to 1015.
    return Tavu_Client_StartAlarmRecord(lDeviceID, nChannel, a, now - CMainIni::GetPreRecordTime(), now + 15);
}

int CGlobalLogic::stopAlarmRecord(long lDeviceID, int nChannel, int a)
{
    return Tavu_Client_StopAlarmRecord(lDeviceID, nChannel, a);
}

int CGlobalLogic::queryDeviceLogInfo(QString strDevice, int a, int nType, const QDateTime& from,
                                     const QDateTime& to, int nPage)
{
    if (!isAllowed(CRightsTable::DeviceLogRead))
        return Tavu_Result_NoPower;
    return Tavu_Client_QueryDeviceLogInfo(strDevice, a, nType, toTimeT(from), toTimeT(to), nPage);
}

int CGlobalLogic::exportDeviceLogInfo(QString strDevice, int a, int nType, const QDateTime& from,
                                      const QDateTime& to, fTavuDevLogExportCallBack fn, void* pUser)
{
    if (!isAllowed(CRightsTable::DeviceLogRead))
        return Tavu_Result_NoPower;
    return Tavu_Client_ExportDeviceLogInfo(strDevice, a, nType, toTimeT(from), toTimeT(to), fn, pUser);
}

int CGlobalLogic::clearDevLog(QString strDevice)
{
    // Clearing has a right of its own; being allowed to read the log is not enough.
    if (!isAllowed(CRightsTable::DeviceLogClear))
        return Tavu_Result_NoPower;
    return Tavu_Client_ClearDevLog(strDevice);
}

void CGlobalLogic::updateDviceLogInfo(long, char*) {}

void CGlobalLogic::onNotifyClearLogResult(long, int nResult)
{
    emit toast(nResult >= 1 ? tr("Clear device log success")
                                              : tr("Clear device log error") + "," + parseError(nResult));
}
