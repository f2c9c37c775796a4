#pragma once

#include "TavuClient.h"
#include "core/crightstable.h"
#include "core/tavumetatypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QSound;

// The one gateway between the client and the device library. It initialises the library when it is
// created and shuts it down when it is destroyed, wraps the library's calls, turns the library's
// message callback into signals (queued to the GUI thread), writes client log entries and plays the
// alarm sounds. Lives on the GUI thread.
//
// Every signal emitted from the library's threads carries owned values: records by value, texts as
// QString or QByteArray. The only pointers that travel are buffers the caller handed to the library
// itself (configuration records, channel-name and decoder-status buffers), which the caller keeps
// alive until their answer arrives.
class CGlobalLogic : public QObject
{
    Q_OBJECT

public:
    enum PlaybackEnd { PlaybackEnd_None = 0, PlaybackEnd_Device = 1, PlaybackEnd_Local = 2 };

    static CGlobalLogic* Instance();
    static void Uninstance();
    // The bridge if it exists, never making one: for destructors and other code that runs during
    // shutdown, when a new bridge would start the library again.
    static CGlobalLogic* existing();
    // The video renderer's end-of-video report, handed to the library by every bridge; the renderer
    // registers it when its library is loaded, so that the bridge needs no video header.
    static void setVideoDataEndCallback(fTavuVideoDataEndCallBack fn);

    static void ClientMsgCallback(int nType, int nSubType, long lID, int a, int b, char* pText, char* pData,
                                  unsigned long n, void* pUser);


    // Result texts and address tools
    static QString parseError(int nCode);
    static QString getUpgradeError(int nCode);
    static int ipv6_to_u(char* szText, unsigned char* pOut);
    static int GetIPv6String(char* szOut, char* szText);
    static int GetMaxSubnetPrefix(char* szHexA, char* szHexB);
    int getVendorCap();
    int getPlatformCap();
    int createPlayWindow(int nWndNo, void* pView, int nFlag);
    int getWindowChannelInfo(int nWndNo, long* pDeviceID, int* pChannel);
    int getDeviceInfo(long lDeviceID, Tavu_DeviceInfo* pInfo);

    // Live video, talk and window tools
    int startRealPlay(long lDeviceID, int nChannel, int nWndNo, int nStream);
    int stopRealPlayByWnd(int nWndNo, int nFlag);
    int stopRealPlay(long lDeviceID, int nChannel);
    // pRefused: how many channels the device refused its user (they take no window).
    int playDevice(long lDeviceID, int nStartWnd, int nWndCount, int nMaxCount, int nStream, int nBaseWnd,
                   int* pRefused = nullptr);
    int stopDevice(long lDeviceID);
    int getDevChannelOnLineNum(long lDeviceID);
    bool IsWindowPlaying(int nWndNo);
    void closeAllVideo(int nBaseWnd);
    int displayRegion(int nWndNo, QPoint from, QPoint to, int nWidth, int nHeight, bool bEnable);
    int getVideoSize(int nWndNo, int* pWidth, int* pHeight);
    // The library's result; Tavu_Result_NoPower for a user without the talk right.
    int startTalk(long lDeviceID, int nChannel);
    void stopTalk(long lDeviceID, int nChannel);
    int openTalk(int nWndNo, bool bOpen);
    int inputAudioData(int nWndNo, unsigned char* pData, unsigned long nLength);
    int openAudioRecord(void* pUser, long a, long b, long c, long d, long e, tagTavu_DeviceVendor nVendor);
    void closeAudioRecord(tagTavu_DeviceVendor nVendor);
    int captureByWnd(int nWndNo, int nType, char* szPath);
    int setCapturePath(const QString& strPath);
    QString getCapturePath();
    int captureByChannel(long lDeviceID, int nChannel, int nValue, int nTarget);
    int startRecordByWnd(int nWndNo);
    int stopRecordByWnd(int nWndNo);
    int toggleRecord(int nWndNo);
    bool isRecording(int nWndNo);
    int openSoundByWnd(int nWndNo);
    int closeSoundByWnd(int nWndNo);
    int toggleSound(int nWndNo);
    int setVideoColorByWnd(int nWndNo, tagTavu_ColorInfo* pInfo);
    int getVideoColorByWnd(int nWndNo, tagTavu_ColorInfo* pInfo);
    int ptzControl(int nWndNo, int nCommand, int nValue, int nAction);
    int ptzAlarmControl(long lDeviceID, int nChannel, int nCommand, int nValue, int nAction);

    // Devices, groups and view projects
    long addDevice(long lGroupID, int nLoginType, const QString& strAddress, int nPort, const QString& strSerial,
                   const QString& strUser, const QString& strPassword, const QString& strName, int nVendor,
                   int nChannelNum, int nDevType, int nMode);
    long editDevice(long lDeviceID, Tavu_DeviceInfo* pInfo);
    int removeDevice(long lDeviceID);
    int removeDevice(const QString& strName);
    int GetFirstDeviceInfo(Tavu_DeviceInfo* pInfo, long lGroupID);
    int GetNextDeviceInfo(Tavu_DeviceInfo* pInfo, long lGroupID);
    int updateDeviceList();
    int synDeviceTime(long lDeviceID);
    int deviceAlarmOut(long lDeviceID, int nValue);
    void enableAutoModDeviceIP(bool bEnable);
    int modifyIPWithoutLogin(const char* szSearchID, const char* szIP, int nPort, const char* szMask,
                             const char* szGateway, const char* szUser, const char* szPassword);
    int ExportDevicesDB(const QString& strPath);
    int ImportDevicesDB(const QString& strPath);
    long addGroup(const QString& strName);
    int removeGroup(long lGroupID);
    int removeGroup(const QString& strName);
    int getGroupList(Tavu_DeviceGroupInfo* pArray, int* pCount);
    int getGroupInfo(long lGroupID, Tavu_DeviceGroupInfo* pInfo);
    int getGroupInfo(const QString& strName, Tavu_DeviceGroupInfo* pInfo);
    int editGroupInfoByID(long lGroupID, char* szName);
    int updateViewProjectList();
    int createViewProject(const char* szName, int nBaseWnd, int nWndMode);
    int getViewProjectInfo(int nID, tagTavu_ViewProjectInfo* pInfo);
    int removeViewProject(int nID);

    // Users, rights and LAN search
    int userLogin(const QString& strName, const QString& strPassword, int nLoginType, char* szServer);
    int getCurrentUser(Tavu_UserInfo* pInfo);
    // The name of the user of the last login through userLogin, as the client's log entries carry
    // it. Safe on any thread: the library's threads write log entries too.
    QString loggedInUser() const;
    bool getUserPower(tagTavu_UserRight nRight);
    // Whether the logged-in user may do the action: the right its row of CRightsTable names. Every
    // operation of the bridge that changes something or reveals recordings asks this before it
    // calls the library, and answers Tavu_Result_NoPower (or false) when refused.
    bool isAllowed(CRightsTable::Action action);
    int getUserList();
    int addUser(const QString& strName, const QString& strPassword, int nRights);
    int modifyUser(const QString& strOldName, const QString& strName, const QString& strPassword, int nRights);
    bool removeUser(const QString& strName);
    bool CheckUserExist(char* szName);
    int addDeviceToUser(const QString& strName, long lDeviceID);
    int removeDeviceFromUser(const QString& strName, long lDeviceID);
    // Blocks for the search time (nTimeout ms), searching in slices of at most s_nSearchSliceMs; a
    // set *pCancel ends it after the slice and announces nothing.
    void searchDevices(int nTimeout, bool bFlag, tagTavu_SearchDeviceType nType,
                       const std::atomic<bool>* pCancel = nullptr);
    static const int s_nSearchSliceMs = 200;
    int getLanDeviceInfo(QString strKey, Tavu_LanDeviceInfo* pInfo);

    // Record search and playback
    int queryLocalRecordByChannel(long lDeviceID, int nChannel, const QDateTime& from, const QDateTime& to,
                                  int nType);
    int queryDeviceRecordByChannel(long lDeviceID, int nChannel, const QDateTime& from, const QDateTime& to,
                                   int nType, int a, int b);
    int queryLocalRecordByWnd(int nWndNo, const QDateTime& from, const QDateTime& to, int nType);
    int queryDeviceRecordByWnd(int nWndNo, const QDateTime& from, const QDateTime& to, int nType);
    int startPlayback(int nWndNo, QList<tagTavu_RecordInfo> files, QDateTime start);
    int startPlayback(int nWndNo, QList<tagTavu_TimeRecordInfo> spans, QDateTime start);
    int stopPlaybackByWnd(int nWndNo);
    int pausePlaybackByWnd(int nWndNo);
    int fastPlaybackByWnd(int nWndNo);
    int slowPlaybackByWnd(int nWndNo);
    int seekPlaybackByWnd(int nWndNo, unsigned long nTime);
    int getPlaybackStaus(int nWndNo, int* pStatus);
    int playbackNextFrame(int nWndNo);
    int playbackPreFrame(int nWndNo);
    int closeAllPlayBackVideo();

    // Alarms and device logs
    int getDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings);
    int settingAlarmConfig(int n, AlarmSettings* pSettings);
    int getAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig);
    int setAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig);
    int startDevAlarmRecord(long lDeviceID, int nChannel, int a, int nSeconds, int b);
    int stopDevAlarmRecord(long lDeviceID, int nChannel, int a, int b);
    int startAlarmRecord(long lDeviceID, int nChannel, int a);
    int stopAlarmRecord(long lDeviceID, int nChannel, int a);
    int queryDeviceLogInfo(QString strDevice, int a, int nType, const QDateTime& from, const QDateTime& to,
                           int nPage);
    int exportDeviceLogInfo(QString strDevice, int a, int nType, const QDateTime& from, const QDateTime& to,
                            fTavuDevLogExportCallBack fn, void* pUser);
    int clearDevLog(QString strDevice);
    void updateDviceLogInfo(long lDeviceID, char* pInfo);

    // Tours
    int getTourGroupCount();
    int getTourGroupList();
    bool getTourGroupFirst(Tavu_TourGroupInfo* pInfo);
    bool getTourGroupNext(Tavu_TourGroupInfo* pInfo);
    bool isExistTourGroupName(QString strName);
    int appendTourGroup(Tavu_TourGroupInfo* pInfo);
    int removeTourGroup(int nGroupID);
    int getTourGroupInfo(int nGroupID, Tavu_TourGroupInfo* pInfo);
    int editTourGroupInfo(int nGroupID, Tavu_TourGroupInfo* pInfo);
    int getTourProjectCount();
    int getTourProjectCountByGroupID(int nGroupID);
    int getTourProjectList(int nGroupID);
    bool isExistTourProjectName(QString strName, int nGroupID);
    int appendTourProject(tagTavu_ProjectInfo* pInfo);
    int removeTourProject(int nProjectID);
    int getTourProjectInfo(int nProjectID, tagTavu_ProjectInfo* pInfo);
    int editTourProjectInfo(int nProjectID, tagTavu_ProjectInfo* pInfo);
    int startTour(int nBaseWnd, int nGroupID);
    int stopTour();
    bool isTouring();

    // Device configuration
    int getDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, int nFlag);
    int saveDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize);
    int getDeviceConfig_By_Sync(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, int nFlag);
    int saveDeviceConfig_By_Sync(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize);
    int setDevScreenDiv(long lDeviceID, int nWndCount, tagTavu_SplitControl* pSplit, int nWnd);
    int getCodeStreamValue(long lDeviceID, int nChannel, char* pConfig, int a, int b, int* pResult);
    int getCodeStreamValueByFrameChanged(long lDeviceID, int nChannel, char* pConfig, int a, char* pOldConfig,
                                         int b, int* pResult);
    int searchWifiDevices(long lDeviceID, int nChannel, char* pBuffer);

    // Recording, downloads, record plans and play-window switches
    int getRecordSetting(RecordSettings* pSettings);
    int startDownloadRecordFile(tagTavu_RecordInfo* pInfo);
    int downloadRecordByTime(tagTavu_TimeRecordInfo* pInfo);
    int stopDownloadRecordFile(int nID);
    int stopDownLoadRecordByTime(int nID);
    int setDownloadPath(const QString& strPath);
    QString getDownloadPath();
    int setAlarmRecordPath(const QString& strPath);
    QString getDevAlarmRecordPath();
    int getPlayStatus(int nWndNo, int* pStatus);
    int getPlaySpeed(int nWndNo);
    int ChangedRecordFormH264ToAVI(QString strSource, QString strTarget, int n);
    int setFishEyeMode(int nWndNo, int nMode);
    int setPlaySDKRender(int nWndNo, int nSecond, int nState);
    int setFluencyLevel(int nLevel);
    int isSupportOpenGL();
    int RegisterAllCallback(int nFirst, void* pUser, long lValue, int nLast);
    int setAiFaceInfo(int n, tagTavu_AIFaceInfo_CV_Face* pFace, unsigned char* pData, int a, int b);
    int addRecordPlanDevice(tagTavu_RecordPlanDevice device);
    int getAllRecordPlanDevices(tagTavu_RecordPlanDevice* pArray, int nCapacity);
    int addRecordPlanTime(tagTavu_RecordPlanTime* pPlan);
    void removeRecordPlanTime(long lDeviceID, int nChannel);
    int getRecordPlanTimeByIDandChannel(tagTavu_RecordPlanTime* pPlan, long lDeviceID, int nChannel);
    int stopAllRecord();
    int setDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings);

    // Device addressing, upgrades, device logins and text rules
    int getDeviceInfoByID(const char* szKey, Tavu_DeviceInfo* pInfo);
    int getDeviceInfoByIP(const char* szAddress, Tavu_DeviceInfo* pInfo);
    int getDeviceInfoByCloudID(const char* szCloudID, Tavu_DeviceInfo* pInfo);
    int setAutoModifyIP(bool bOn);
    int getAutoGetAdress(int nDeviceID, char* pData);
    int modifyDeviceIP(long lDeviceID, char* pData);
    int testIP(const char* szAddress);
    int modifDeviceIPInfo(long lDeviceID);
    int startDeviceUpgrade(long lDeviceID, char* pData, int nLength, int nMode);
    int startDeviceBatchUpgrade(char* szPath, int nLength, long* pDevices, int nCount);
    int getDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int a, int b,
                                  char* szText);
    int setDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int a, int b,
                                  char* szText);
    int GetLocalDeviceList(long lGroupID, Tavu_DeviceInfo* pArray, int* pCount);

    // Plate function exchange. Each request gets its own record buffer, owned by the bridge until
    // the library's answer has come (the library writes a get's record into it), so that no answer
    // ever writes into a panel that has gone. The answer is matched to the oldest outstanding
    // request of the same device, channel (for list operations the sub-operation), function and
    // direction; its record copy is kept for takePlateAnswer, and then the function's answer
    // signal is emitted. A request id is never 0.
    struct PlateAnswer {
        long lDeviceID = 0;
        int nChannel = 0;
        int nFunction = 0;
        int nSubOperation = 0;
        bool bSet = false;
        int nResult = 0;
        QByteArray record; // the buffer after the answer: a get's record, a set's sent record
    };
    // Sends a get or set of a function with a copy of the record (a null buffer when the record is
    // empty); pPath is handed as local 8-bit text, or null. Returns the request id, or 0 when the
    // library or the operator's rights refused it at once (*pResult then holds why).
    quint64 requestPlateFunction(bool bSet, long lDeviceID, int nChannel, int nFunction, const QByteArray& record,
                                 int nSubOperation = 0, int nCount = 0, const QString* pPath = nullptr,
                                 int* pResult = nullptr);
    // The answer of a request once it has come: true once, and the request is then forgotten.
    bool takePlateAnswer(quint64 nRequest, PlateAnswer* pAnswer);
    // Forgets a request whose panel no longer waits for it; its buffer stays with the bridge until
    // the library has answered.
    void cancelPlateRequest(quint64 nRequest);
    // Opens the barrier gate of a plate camera: the device must be known and online and the
    // operator needs the right; the opening is written to the client log.
    quint64 openGate(long lDeviceID, int nChannel, int* pResult = nullptr);
    bool loginDevice(long lDeviceID);
    bool logoutDevice(long lDeviceID);
    int getOemDeviceStatusInfo(long lDeviceID);
    bool isNameMeetRules(QString strText, int nKind);
    static void Change_Utf8_gbk(char* szIn, char* szOut);
    bool checkAppUpdate(tagTavu_AppUpdateInfo* pInfo);

    // Log entries written from the callbacks (on the library's threads).
    void emitPlaybackTimePos(long a, long b, long c);
    void setDownloadPos(long lID, int a, int b, char* szText1, char* szText2, long n);
    void setDownloadByTimePos(long lID, int a, int b, char* szText1, char* szText2, long n);
    void updateLoginLogInfo();
    void updateStartOrStopRecordLogInfo(long lDeviceID, int nChannel, int nSubType, int nValue);
    void updatePlaybackState(long lDeviceID, int nChannel, int nState, int nKind);
    void updateSoundResult(long lDeviceID, int nChannel, int nOnOff, int nValue);
    void onUpdateTalkStatus(long lDeviceID, int nChannel, int nOnOff);
    void updatePtzControlResult(long lDeviceID, int nChannel, int a, int b);
    void updateVideoColorResult(long lDeviceID, int nChannel, int a);
    void updateRemoveViewLoginfo(tagTavu_ViewProjectInfo* pInfo);
    void onPlayEnd(long a, long b, long c);

    // The page whose tour runs in the library; the tour's split changes reach the pages only while
    // one is set. GUI thread only.
    QObject* tourWidget() const;
    void setTourWidget(QObject* pWidget);

public slots:
    void onUpdateRealPlayStatus(long lDeviceID, int nChannel, int nStatus);
    void onCloseVideoByDeviceDisConnect(long lDeviceID, int nChannel, int nWndNo, int nStream);
    void onUpdateDeviceStatus(long lDeviceID, int nStatus);
    void onDevSubDisconnect(long lDeviceID, long nChannel);
    void onOpenTalkFail(long lDeviceID, int nChannel, int nResult);
    void onDeviceConnected(long lDeviceID);
    int rebootDevice(long lDeviceID);
    void onDevAlarmOutResult(int nResult);
    void onNotifyRebootResult(long lDeviceID, int nResult);
    void onUpdatePtzCtrResult(int nCommand, int nResult);
    void onRemoveConverFile(QString strPath);
    void onGetChannelName(long lDeviceID, char* pBuffer);
    void onGetDecoderStatus(long lDeviceID, char* pBuffer);
    void onAlarmInfo(Tavu_LogInfo info);
    void onAlarmCapture(Tavu_LogInfo info);
    void onNotifyClearLogResult(long lDeviceID, int nResult);
    void onExceedMaxChanelNum(int n);

signals:
    // From the library's callbacks
    void updateDeviceInfo(Tavu_DeviceInfo info);
    void updateDeviceStatus(long lDeviceID, int nStatus);
    void playbackTimePos(long a, long b, long c);
    void resolutionChanged(int nWndNo, int nWidth, int nHeight);
    void updateRealPlayStatus(long lDeviceID, int nChannel, int nStatus);
    void closeVideoByDeviceDisConnect(long lDeviceID, int nChannel, int nWndNo, int nStream);
    void deviceSubDisconnect(long lDeviceID, long nChannel);
    void showVideoRsp(int nWndNo, long lKey);
    void closeVideoRsp(int nWndNo);
    void recordSearched(long lDeviceID, long nChannel, Tavu_RecordInfo info, int nFlag);
    void playbackStoped(bool bStopped, long lDeviceID, int nChannel, int nWndNo);
    void updatePtzCtrResult(int nCommand, int nResult);
    void emitConverSuccess();
    // The end of a record conversion with the library's end code (emitted before emitConverSuccess).
    void conversionEnded(bool bSucceeded);
    void emitRemoveConverFile(QString strPath);
    void emitChangedPausedStyle(bool bPaused);
    void updateGetAutoGetAddressInfo(long lDeviceID, int nResult);
    void updateModifyDeviceIPResult(long lDeviceID, int nResult);
    void updateModifyDeviceIPResultOnTableView(long lDeviceID, int nResult);
    void playbackSlowedSpeed(int nSpeed);
    void playbackFastedSpeed(int nSpeed);
    void capturePicture(long lDeviceID, int nChannel, int nCode, const QString& strPath);
    void capturePictureByDeviceConfig(long lDeviceID, int nChannel, int nCode, const QString& strPath);
    void capturePictureByPlateFunction(long lDeviceID, int nChannel, int nCode, const QString& strPath);
    void deviceLogInfoSearch(Tavu_LogInfo info, int nFlag);
    void openPlaybackRsp(int nWndNo, long lKey);
    void closePlayBackRsp(int nWndNo);
    void deviceConfigUpdated(long lDeviceID, int nChannel, int nCommand, const char* pBuffer, int nLength,
                             int nResult);
    void deviceJsonConfigSaved(long lDeviceID, int nChannel, int nCommand, QByteArray answer, int nLength,
                               int nResult);
    void deviceConfigSaved(long lDeviceID, int nChannel, int nCommand, int nResult);
    void devAlarmOutResult(int nResult);
    void outputModeConfigChanged(long lDeviceID, int nChannel);
    void alarmInfo(Tavu_LogInfo info);
    void getQualifiedRate(long lDeviceID, int nChannel, int nValue, QByteArray text);
    void deviceConfigGetEncodeBitRateValue(long lDeviceID, int nChannel, int nCommand, QByteArray text, int nResult);
    void emitLoginfoDeviceBtnState(long lDeviceID, int nPrevious, int nNext);
    void notifyRebootResult(long lDeviceID, int nResult);
    void notifyClearLogResult(long lDeviceID, int nResult);
    void tourChangeWindowMode(int nMode);
    void changeVideoProportion(int nWndNo, bool bKeep);
    void exceedMaxChanelNum(int n);
    void updateRecordStatus(long lDeviceID, int nChannel, int nWndNo, bool bOn);
    void updateDownloadFilesPos(long lID, int nPos, int nState, QByteArray file, QByteArray deviceFile, long n);
    void downloadByTimePosChanged(long lID, int nPos, int nState, QString strFile, QString strName, long n);
    void updateDownloadFileState(long lID, int nChannel, QByteArray file, int nState);
    void downloadByTimeState(long lID, int nChannel, QString strFile, int nState);
    void updateChannelNames(long lDeviceID, char* pBuffer, int nCount);
    void updateDecoderStatus(long lDeviceID, char* pBuffer, int nCount);
    void updateFishEyeEnable(long lDeviceID, bool bEnable, int nChannel, int nValue);
    void updateOemDeviceStatusInfo(long lDeviceID);
    void updateDeviceUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress, int nStep, int nResult);
    void updateDeviceBatchUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress, int nStep,
                                          int nResult);
    void showFishEyeEnable(int nWndNo, long lDeviceID, int nChannel);
    void showVideoPicture(int nID, QByteArray data, unsigned long nLength, int a, int nValue, int b);
    void showPlatePicture(long lDeviceID, int nChannel, int nWndNo, QString strText, QByteArray data,
                          QString strInfo);
    void openTalkFail(long lDeviceID, int nChannel, int nResult);
    void updateGetDeviceConfigByFunction_LPRLightControl(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPRLightControl(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPRLedSetConfig(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPRLedSetConfig(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPRRecognizeMode(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPRRecognizeMode(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPRBlackWhiteListMode(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPRBlackWhiteListMode(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPRAutoControlGateConfig(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPRAutoControlGateConfig(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPREntryExitSetConfig(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPREntryExitSetConfig(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPRLedShowConfig(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPRLedShowConfig(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPROpenGateConfig(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPRAreaSetConfig(long, int, int, int);
    void updateSetDeviceConfigByFunction_LPRAreaSetConfig(long, int, int, int);
    void updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(long, int, int, int);

    // From operations on the calling thread
    void autoRealPlay(long lDeviceID);
    void searchDeviceStarted();
    void searchedOneDevice(Tavu_LanDeviceInfo info, int nType);
    void searchDeviceEnded();
    void clearAddedDevice();
    void groupAdded(Tavu_DeviceGroupInfo info);
    void deviceAdded(Tavu_DeviceInfo info);
    void deviceRemoved(Tavu_DeviceInfo info);
    void deviceConnected(long lDeviceID);
    void deviceDisconected(long lDeviceID);
    void realPlayStarted(long lDeviceID, int nChannel, int nStream);
    void realPlayStoped(long lDeviceID, int nChannel);
    void closeAllVideoByClose(int nBaseWnd);
    void emitChangedStopedStyle(bool bStopped);
    void userAdded(Tavu_UserInfo info);
    void tourGroupAdd(Tavu_TourGroupInfo info);
    void tourGroupRemoved(int nGroupID);
    void projectAdded(tagTavu_ProjectInfo info);
    void projectRemoved(int nProjectID);
    void viewProjectAdded(int nID, const QString& strName);
    void clearViewProjects();
    void groupRemoved(long lGroupID);
    void updateDeviceDisconnectStatus(long lDeviceID, int nStatus);
    void emitSetAiFaceInfo(int n, tagTavu_AIFaceInfo_CV_Face* pFace, unsigned char* pData, int a, int b);

    // Relays and declared-only signals
    void config(long lDeviceID);
    void changeWndMode(int nMode);
    void showFullScreenSig(bool bFull);
    void playbackStateChanged();
    void playSound(const QString& strPath);
    void maximazeWindow(int nWndNo);
    void emitChangedNextFramedStyle(bool b);
    void emitChangedPreFramedStyle(bool b);
    void emitChangedFastedStyle(bool b);
    void emitChangedSlowedStyle(bool b);
    void alarmMessage(long lDeviceID, int nChannel, int nKind, bool bStart, QDateTime time);
    void alarmLinkChangeWindowMode(int nMode);
    // A short text for the operator (results of reboots, alarm outputs, talk, captures, the
    // library's own texts). Emitted on the GUI thread or on a library thread; the application shows
    // it as a toast.
    void toast(const QString& strText);

private:
    CGlobalLogic();
    ~CGlobalLogic() override;

    void dispatch(int nType, int nSubType, long lID, int a, int b, char* pText, char* pData, unsigned long n);
    void writeOperationLog(int nSubType, long lDeviceID, int nChannel, const QString& strInfo);
    void armPlaybackEnd(unsigned long n);
    // Library thread: matches a plate function answer to its request (cgloballogic_plate.cpp).
    void completePlateRequest(bool bSet, long lDeviceID, int a, int nFunction, int nResult);

    std::atomic<int> m_nPlaybackDeviceID{0};
    std::atomic<int> m_nPlaybackChannel{0};
    std::atomic<int> m_nPlaybackEndState{PlaybackEnd_None};
    QSound* m_pAlarmSound[11] = {};
    char* m_pAlarmOutBuffer = nullptr;
    QSet<QString> m_pendingConversions; // sources of AVI conversions the client asked for
    QPointer<QObject> m_pTourWidget;
    mutable QMutex m_userMutex;
    QString m_strUser; // under m_userMutex

    struct PlateRequest {
        PlateAnswer answer;
        std::unique_ptr<char[]> buffer; // handed to the library; null for list import and export
        QByteArray path;
        bool bCancelled = false;
        bool bDone = false;
    };
    mutable QMutex m_plateMutex;
    quint64 m_nNextPlateRequest = 1;                   // under m_plateMutex
    std::map<quint64, PlateRequest> m_plateRequests;   // under m_plateMutex

    static CGlobalLogic* s_this;
    static std::atomic<fTavuVideoDataEndCallBack> s_videoDataEnd;
};

// Appends one entry to the reconnection log "ErrorLog/cgloballog.txt" of the application folder.
void write_reconnectlog(char* szText);
// Appends finished lines to the reconnection log of the error-log folder.
void appendReconnectLog(const QByteArray& lines);
// The reconnection log's stamp of the current local time, "yyyyMMdd hh:mm:ss" in local 8-bit text.
QByteArray reconnectLogStamp();
// The play-end callback handed to the library with each playback and download.
void PlayEndCallBack(long a, long b, long c, void* pUser);
