#pragma once

#include <QByteArray>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QVariant>
#include <atomic>

// One remembered login: user name, password text (the enciphered hex form, or empty) and account
// type (0 an account of the client, 1 a cloud account).
struct sUserinfo
{
    sUserinfo() : strUserName(QStringLiteral("admin")), strPassword(), nType(0) {}
    sUserinfo(const QString& name, const QString& password, int type)
        : strUserName(name), strPassword(password), nType(type)
    {
    }
    sUserinfo(const sUserinfo& other) = default;
    sUserinfo& operator=(const sUserinfo& other) = default;

    QString strUserName;
    QString strPassword;
    int nType;
};

// The settings store of the client: the application settings file "config.ini" of the application
// folder, loaded once on first use and answered from memory, and the per-user settings file
// "config.ini" of the logged-in user's folder, which is opened on every call.
//
// Every member is static and public; some pages read the members directly. Setters write their key
// at once; saveData writes a fixed subset of the members back at shutdown.
class CMainIni
{
public:
    CMainIni() = delete;

    // ---- loading and saving ----
    static void initData();
    static void saveData();
    // The application settings file.
    static QString iniFile();
    // The logged-in user's settings file, or an empty text when the user name cannot name a folder.
    static QString userIniFile();
    // A plain folder name for a theme, language or user: no separators, no "." or "..", no leading
    // dot, no control characters.
    static bool isPlainFolderName(const QString& strName);

    // The available size of the first screen, used to clamp the window sizes at load. Tests (and
    // programs without a screen) set it here; an invalid size means "ask the screen".
    static void setAvailableScreenSize(const QSize& size);
    static QSize availableScreenSize();

    // ---- groups "Gui" and "GUI" ----
    static bool isShowTheme();
    static QString currentThemeName();
    static void setThemeName(const QString& strName);
    static QString currentGUIFont();
    static int currentGUIFontSize();
    static bool isCustomZoom();
    static void EnableCustomZoom(bool bEnable);
    static int GetZoomMultiple();
    static void SetCustomZoom(int nZoom);
    static int currentMainTabBarFunctionButtonSize();
    static int currentMainTabBarFunctionButtonIconSize();
    static int currentKestoMainWidgetArcR();
    static int currentBoxDialogTitleArcR();
    static int currentBoxDialogTitleHeight();
    static int currentBoxDialogTitleTextFontSize();
    static QSize lastSize();
    static void setLastSize(QSize size);
    static QSize minimizeSize();
    static void setMinimizeSize(QSize size);
    static bool isHasFrame();
    static void setFrame(bool bFrame);
    static int windowStatus();
    static void setWindowStatus(int nStatus);
    static bool isShowWizard();
    static void setShowWizard(bool bShow);
    static int wizardShownTime();
    static void setWizardShownTime(int nSeconds);
    static QString LoginLicence();
    static bool isShowBitRate();
    static void SetShowBitRate(bool bShow);
    static bool isForbidChange();
    static void SetForbidChange(bool bForbid);
    static bool isAutoCapture();
    static void EnableAutoCapture(bool bEnable);
    static int GetAutoCaptureTime();
    static void SetAutoCaptureTime(int nSeconds);

    // ---- group "Login" ----
    static void currentUser(sUserinfo& info);
    static void setUser(const QString& name, const QString& password, int type);
    static bool isAutoLogin();
    static void setAutoLogin(bool bAuto);
    static bool isSavePassword();
    static void setSavePassword(bool bSave);

    // ---- group "Local" ----
    static QString currentLanguage();
    static QLocale currentLocal();
    static void setLanguage(const QString& strLanguage);
    static void setLocal(const QString& strLanguage);
    static bool isAutoRealPlay();
    static void setAutoRealPlay(bool bAuto);
    static bool isAutoConnectDevice();
    static void setAutoConnectDevice(bool bAuto);
    static int GetFluencyLevel();
    static void SetFluencyLevel(int nLevel);
    static int GetPlaybackDownloadFormat();
    static void SetPlaybackDownloadFormat(int nFormat);
    static int GetRecordFormat();
    static void SetRecordFormat(int nFormat);
    static bool GetAutoSyncSystemTime();
    static void SetAutoSyncSystemTime(bool bSync);

    // ---- group "AlarmGlobal" ----
    static bool isEnableMotionDetect();
    static void EnableMotionDetect(bool bEnable);
    static bool isEnableSoundMD();
    static void EnableSoundMD(bool bEnable);
    static bool isEnableVideoLoss();
    static void EnableVideoLoss(bool bEnable);
    static bool isEnableSoundVL();
    static void EnableSoundVL(bool bEnable);
    static bool isEnableBlindDetect();
    static void EnableBlindDetect(bool bEnable);
    static bool isEnableSoundBD();
    static void EnableSoundBD(bool bEnable);
    static bool isEnableIOAlarm();
    static void EnableIOAlarm(bool bEnable);
    static bool isEnableSoundIOAlarm();
    static void EnableSoundIOAlarm(bool bEnable);
    static bool isEnableVAalarm();
    static void EnableVAalarm(bool bEnable);
    static bool isEnableSoundVAalarm();
    static void EnableSoundVAalarm(bool bEnable);
    static bool isEnableDFalarm();
    static void EnableDFalarm(bool bEnable);
    static bool isEnableSoundDF();
    static void EnableSoundDF(bool bEnable);
    static bool isEnableFDalarm();
    static void EnableFDalarm(bool bEnable);
    static bool isEnableSoundFD();
    static void EnableSoundFD(bool bEnable);
    static bool isEnableDEalarm();
    static void EnableDEalarm(bool bEnable);
    static bool isEnableSoundDE();
    static void EnableSoundDE(bool bEnable);
    static bool isEnableHumanDetect();
    static void EnableHumanDetect(bool bEnable);
    static bool isEnableSoundHumanDetect();
    static void EnableSoundHumanDetect(bool bEnable);
    static bool isShowAlarmTips();
    static void setShowAlarmTips(bool bShow);
    static int GetLogsNumType();
    static void SetLogsNumType(int nType);
    static bool isEnableAlarmRecord();
    static void EnableAlarmRecord(bool bEnable);
    static int GetPreRecordTime();
    static void SetPreRecordTime(int nSeconds);
    static QString GetAlarmID();
    static void SetAlarmID(QString strID);
    static QString GetAlarmAddress();
    static void SetAlarmAddress(QString strAddress);
    static QString GetAlarmSet();

    // ---- group "ModifyIp" ----
    static int GetModifyStartIp();
    static void SetModifyStartIp(int nIp);
    static int GetModifyEndIp();
    static void SetModifyEndIp(int nIp);

    // ---- groups "Cloud" and "DefaultDeviceInfo" ----
    static QString CloudRegisterUrl();
    static QString CloudUrl();
    static QString DeviceDefaultVendor();
    static QString DeviceDefaultPort();
    static QString DeviceDefaultUser();
    static QString DeviceDefaultPwd();

    // ---- group "System" ----
    // The key of the password cipher: "System/PasswordCipherKey" as hexadecimal text (1 to 56 bytes),
    // read from the file on every call; absent or malformed gives the built-in key, so that stored
    // passwords stay readable.
    static QByteArray passwordCipherKey();
    static QByteArray defaultPasswordCipherKey();

    // ---- scale factors ----
    static float GetGuiScale();
    static float GetStyleScale();
    static float GetGuiWidthScale();
    static float GetGuiHeightScale();

    // ---- per-user settings ----
    static int GetAlarmInfoNum();
    static void SetMaxAlarmInfoNum(int nNum);
    static int GetRecordPlanDiskReserveSpace();
    static void SetRecordPlanDiskReserveSpace(int nGB);
    static int GetRecordPlanFilePacketTime();
    static void SetRecordPlanFilePacketTime(int nMinutes);
    static bool GetRecordPlanOverWrite();
    static void SetRecordPlanOverWrite(bool bOverWrite);
    static int GetRecordPlanAlarmRecordDelayTime();
    static void SetRecordPlanAlarmRecordDelayTime(int nSeconds);
    static QString GetRecordPlanDiskNo();
    static void SetRecordPlanDiskNo(QString strDiskNo);
    static QString GetLogExportPath();
    static void SetLogExportPath(QString strPath);
    static QString GetPlatePicturePath();
    static void SetPlatePicturePath(QString strPath);
    static QString GetINCConfigPath();

    // ---- members ----
    static std::atomic<bool> _bInit;

    static bool _bShowTheme;
    static QString _currentTheme;
    static QString _guiFont;
    static int _guiFontSize;
    static bool _bCustomZoom;
    static int _nZoomMultiple;
    static int _guiMainTabBarFunctionButtonSize;
    static int _guiMainTabBarFunctionButtonIconSize;
    static int _guiKestoMainWidgetArcR;
    static int _guiBoxDialogTitleArcR;
    static int _guiBoxDialogTitleHeight;
    static int _guiBoxDialogTitleTextFontSize;
    static QSize _lastSize;
    static QSize _minimizeSize;
    static bool _bFrame;
    static int _windowShowStatus;
    static bool _bShowWizard;
    static int _nWizardShownTime;
    static QString _LoginLicence;
    static QString _MainLicence;
    static bool _bShowBitRate;
    static bool _bForbidChange;
    static bool _bAutoCapture;
    static int _nAutoCaptureTime;
    static bool _bShowKestoHelp;

    static sUserinfo _currentUser;
    static bool _bAutoLogin;
    static bool _bSavePassword;

    static QString _language;
    static QLocale _locale;
    static bool _bAutoRealPlay;
    static bool _bAutoConnectDevice;
    static int _nOneWndTourTime;
    static int _nSearchDeviceTime;
    static int _nFluencyLevel;
    static int _nPlaybackDownFormat;
    static int _nRecordFormat;
    static bool _bAutoSyncSystemTime;

    // Alarm switches are read by the library's callback threads while the GUI thread may change them.
    static std::atomic<bool> _bMotionDetect;
    static std::atomic<bool> _bSoundMD;
    static std::atomic<bool> _bVideoLoss;
    static std::atomic<bool> _bSoundVL;
    static std::atomic<bool> _bBlindDetect;
    static std::atomic<bool> _bSoundBD;
    static std::atomic<bool> _bIOAlarm;
    static std::atomic<bool> _bSoundIOAlarm;
    static std::atomic<bool> _bVideoAnalyse;
    static std::atomic<bool> _bSoundVAalarm;
    static std::atomic<bool> _bDiskFull;
    static std::atomic<bool> _bSoundDF;
    static std::atomic<bool> _bFaceDetect;
    static std::atomic<bool> _bSoundFD;
    static std::atomic<bool> _bDiskError;
    static std::atomic<bool> _bSoundDE;
    static std::atomic<bool> _bHumanDetect;
    static std::atomic<bool> _bSoundHumanDetect;
    static QString _SoundFileMD;
    static QString _SoundFileVL;
    static QString _SoundFileBD;
    static QString _SoundFileIOAlarm;
    static QString _SoundFileVAalarm;
    static bool _bShowAlarmTips;
    static int _LogsNumType;
    static bool _bAlarmRecord;
    static int _nPreRecordTime;
    static QString _AlarmID;
    static QString _AlarmAddress;
    static QString _AlarmSet;

    static int _nModifyStartIp;
    static int _nModifyEndIp;

    static QString _CloudRegisterUrl;
    static QString _CloudUrl;
    static QString _CloudName;
    static QString _DeviceVendor;
    static QString _DeviceDefaultPort;
    static QString _DeviceDefaultUser;
    static QString _DeviceDefaultPwd;

    static int _nAlarmInfoNum;

    static float _guiScale;
    static float _styleScale;
    static float _guiWidthScale;
    static float _guiHeightScale;

    static int _RecordPlan_nDiskReserveSpace;
    static int _RecordPlan_nFilePacketTime;
    static bool _RecordPlan_bOverWrite;
    static int _RecordPlan_nAlarmRecordDelayTime;
    static QString _RecordPlan_strDiskNo;

private:
    static void ensureLoaded();
    static void writeValue(const QString& strKey, const QVariant& value);
    static void writeUserValue(const QString& strKey, const QVariant& value);
    static QVariant readUserValue(const QString& strKey, const QVariant& defaultValue);
    static QString userFolderPath(const QString& strSub, const QString& strKey);
};

// A length in pixels at the GUI scale (CMainIni::GetGuiScale), truncated to whole pixels.
int scaled(int nPixels);
int scaled(double nPixels);
QSize scaled(int nWidth, int nHeight);
