/*
 * Keeps the program's settings in static members and moves them between those members and two INI
 * files, one in the application folder and one in the folder of the current user. A getter that
 * goes through ensureLoaded() triggers initData() on first use, which fills the members from the
 * application file and corrects names, window sizes and sound paths on the way. Setters change the
 * member and write its key at once, while saveData() writes a larger group in one go. Per-user
 * values skip that load: their getters read the file of the user held in _currentUser, so
 * setUser() decides which file that is. Key bytes for enciphering passwords come from here too,
 * and scaled() converts pixel lengths with the loaded scale.
 */
#include "core/cmainini.h"

#include "core/cappfolder.h"
#include "core/ckestocipher.h"
#include "core/cuserfolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QTextCodec>

#include <cmath>

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace {

// A window length of the settings file, scaled and truncated: 0 for what is not a positive number
// (0 lets start-up choose), at most the largest size a widget takes. The file may hold anything.
const int kMaxWindowLength = (1 << 24) - 1; // the largest size Qt gives a widget

// With scale 1.0, "1080" gives 1080, "abc" gives 0, 0.5 gives 0 and 99999999 gives 16777215.
int windowLength(const QVariant& value, float scale)
{
    bool ok = false;
    const double d = value.toDouble(&ok) * double(scale);
    // The range is settled while the value is still a double: converting a NaN, an infinity or a
    // number too large for int is undefined behaviour in C++, so the cast below must see only
    // values that fit.
    if (!ok || !std::isfinite(d) || d < 1)
        return 0;
    return d >= double(kMaxWindowLength) ? kMaxWindowLength : int(d);
}

// Sixteen hexadecimal digits, which defaultPasswordCipherKey() turns into 8 bytes. Text enciphered
// under this key can be read back only while the digits stay the same.
const char* const kDefaultCipherKeyHex = "5ac37e19b462d84f";
// Used twice by initData(): as it stands for the default of Cloud/Url, and inserted into the
// default registration address.
const char* const kCloudHost = "cloud.kesto.example";

// Guards s_screenOverride, whose width and height must be read and replaced as a pair.
QMutex s_screenMutex;
// A default-constructed QSize is -1 by -1 and so invalid, which availableScreenSize() takes to
// mean that no override is set.
QSize s_screenOverride;

QString defaultLanguage()
{
    // Gives a language and country name such as "de_DE". It is both the value for a missing
    // language key and the replacement for a refused one.
    return QLocale::system().name();
}

// A text read from the file that names a folder (theme, language); anything else gives the default.
QString plainNameOr(const QVariant& value, const QString& strDefault, const char* what)
{
    // A QVariant that cannot become text gives an empty string here, so such a value goes through
    // the same name check as any other text. The default itself is returned unchecked, so callers
    // must pass a usable one.
    QString name = value.toString();
    if (CMainIni::isPlainFolderName(name))
        return name;
    qWarning() << "CMainIni: refused" << what << "name from the settings file, using" << strDefault;
    return strDefault;
}

// A sound file path is kept only while a file exists there.
QString existingFileOrEmpty(const QString& strPath)
{
    return QFile::exists(strPath) ? strPath : QString();
}

} // namespace

// ---- members: the values before load ----
std::atomic<bool> CMainIni::_bInit{false};

// These values hold only until initData() runs. It passes its own fallback for each key it reads,
// so changing a default for a missing key means changing the fallback there, not just the initial
// value here.
bool CMainIni::_bShowTheme = true;
QString CMainIni::_currentTheme = QStringLiteral("default");
QString CMainIni::_guiFont = QStringLiteral("Microsoft YaHei");
int CMainIni::_guiFontSize = 10;
bool CMainIni::_bCustomZoom = false;
int CMainIni::_nZoomMultiple = 0;
int CMainIni::_guiMainTabBarFunctionButtonSize = 100;
int CMainIni::_guiMainTabBarFunctionButtonIconSize = 30;
int CMainIni::_guiKestoMainWidgetArcR = 10;
int CMainIni::_guiBoxDialogTitleArcR = 15;
int CMainIni::_guiBoxDialogTitleHeight = 35;
int CMainIni::_guiBoxDialogTitleTextFontSize = 11;
QSize CMainIni::_lastSize(1080, 720);
QSize CMainIni::_minimizeSize(1080, 720);
bool CMainIni::_bFrame = false;
int CMainIni::_windowShowStatus = 0;
bool CMainIni::_bShowWizard = true;
int CMainIni::_nWizardShownTime = 10;
QString CMainIni::_LoginLicence;
QString CMainIni::_MainLicence;
bool CMainIni::_bShowBitRate = false;
bool CMainIni::_bForbidChange = false;
bool CMainIni::_bAutoCapture = false;
int CMainIni::_nAutoCaptureTime = 60;
bool CMainIni::_bShowKestoHelp = true;

// The user name does more than fill the login form: it selects the folder and settings file used
// by readUserValue(), writeUserValue() and userFolderPath().
sUserinfo CMainIni::_currentUser(QStringLiteral("admin"), QString(), 0);
bool CMainIni::_bAutoLogin = false;
bool CMainIni::_bSavePassword = false;

QString CMainIni::_language = QStringLiteral("en_us");
QLocale CMainIni::_locale(QLocale::English, QLocale::AnyCountry);
bool CMainIni::_bAutoRealPlay = false;
bool CMainIni::_bAutoConnectDevice = true;
int CMainIni::_nOneWndTourTime = 5;
int CMainIni::_nSearchDeviceTime = 6;
// This level, the two formats below and the time synchronisation switch are not filled by
// initData(). Their getters read the file on each call and leave the result here.
int CMainIni::_nFluencyLevel = 4;
int CMainIni::_nPlaybackDownFormat = 0;
int CMainIni::_nRecordFormat = 0;
bool CMainIni::_bAutoSyncSystemTime = true;

// Atomic, so that one thread can read a switch while another sets it. This covers one flag at a
// time: a detection switch and its sound switch can still be seen in a mixed state between two
// setter calls.
std::atomic<bool> CMainIni::_bMotionDetect{false};
std::atomic<bool> CMainIni::_bSoundMD{true};
std::atomic<bool> CMainIni::_bVideoLoss{true};
std::atomic<bool> CMainIni::_bSoundVL{true};
std::atomic<bool> CMainIni::_bBlindDetect{true};
std::atomic<bool> CMainIni::_bSoundBD{true};
std::atomic<bool> CMainIni::_bIOAlarm{true};
std::atomic<bool> CMainIni::_bSoundIOAlarm{true};
std::atomic<bool> CMainIni::_bVideoAnalyse{false};
std::atomic<bool> CMainIni::_bSoundVAalarm{true};
std::atomic<bool> CMainIni::_bDiskFull{true};
std::atomic<bool> CMainIni::_bSoundDF{true};
std::atomic<bool> CMainIni::_bFaceDetect{true};
std::atomic<bool> CMainIni::_bSoundFD{true};
std::atomic<bool> CMainIni::_bDiskError{true};
std::atomic<bool> CMainIni::_bSoundDE{true};
std::atomic<bool> CMainIni::_bHumanDetect{true};
std::atomic<bool> CMainIni::_bSoundHumanDetect{true};
// After a load each of these is either the path of a file that existed at that moment or empty.
QString CMainIni::_SoundFileMD;
QString CMainIni::_SoundFileVL;
QString CMainIni::_SoundFileBD;
QString CMainIni::_SoundFileIOAlarm;
QString CMainIni::_SoundFileVAalarm;
bool CMainIni::_bShowAlarmTips = true;
int CMainIni::_LogsNumType = 0;
bool CMainIni::_bAlarmRecord = false;
int CMainIni::_nPreRecordTime = 0;
QString CMainIni::_AlarmID;
QString CMainIni::_AlarmAddress;
QString CMainIni::_AlarmSet;

int CMainIni::_nModifyStartIp = 101;
int CMainIni::_nModifyEndIp = 255;

QString CMainIni::_CloudRegisterUrl;
QString CMainIni::_CloudUrl;
QString CMainIni::_CloudName = QStringLiteral("CloudID");
QString CMainIni::_DeviceVendor = QStringLiteral("Pellam");
QString CMainIni::_DeviceDefaultPort = QStringLiteral("34567");
QString CMainIni::_DeviceDefaultUser = QStringLiteral("admin");
QString CMainIni::_DeviceDefaultPwd;

int CMainIni::_nAlarmInfoNum = 30000;

// Factors of 1.0 leave lengths unchanged. initData() sets the first two to 1.0 again; the width
// and height factors keep the value given here.
float CMainIni::_guiScale = 1.0f;
float CMainIni::_styleScale = 1.0f;
float CMainIni::_guiWidthScale = 1.0f;
float CMainIni::_guiHeightScale = 1.0f;

// Copies of what the per-user file held at the last getter call, or of what a setter was last
// given. The getters do not trust them and read the file again.
int CMainIni::_RecordPlan_nDiskReserveSpace = 5;
int CMainIni::_RecordPlan_nFilePacketTime = 60;
bool CMainIni::_RecordPlan_bOverWrite = true;
int CMainIni::_RecordPlan_nAlarmRecordDelayTime = 10;
QString CMainIni::_RecordPlan_strDiskNo;

// ---- files ----

QString CMainIni::iniFile()
{
    // The path is built on each call, and the functions here open their own short-lived QSettings
    // on it instead of sharing one object.
    return CAppFolder::path() + QStringLiteral("/config.ini");
}

QString CMainIni::userIniFile()
{
    // Only works out the path. The folder is not created here, unlike in writeUserValue(), which
    // goes through CUserFolder::ensure(). The result can be empty, which readUserValue() checks
    // for.
    return CUserFolder::settingsFile(CUserFolder::path(_currentUser.strUserName));
}

// Theme and language names follow the same rule as user folder names. The setters and initData()
// both apply it, so a name accepted by a setter is not refused when the file is loaded again.
bool CMainIni::isPlainFolderName(const QString& strName)
{
    return CUserFolder::isValidName(strName);
}

// Call this before the settings are loaded: initData() fits the window sizes to the screen once,
// and a later override does not change sizes already fitted. Passing QSize() removes the override.
void CMainIni::setAvailableScreenSize(const QSize& size)
{
    QMutexLocker lock(&s_screenMutex);
    s_screenOverride = size;
}

QSize CMainIni::availableScreenSize()
{
    {
        // The inner block releases the mutex before Qt is asked for its screens, so the lock is
        // held only for the copy.
        QMutexLocker lock(&s_screenMutex);
        if (s_screenOverride.isValid())
            return s_screenOverride;
    }
    // Screens exist only under a QGuiApplication. With a plain QCoreApplication, or with no
    // application object at all, the cast gives null and the query is skipped.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (!screens.isEmpty() && screens.first())
            return screens.first()->availableGeometry().size();
    }
    // An invalid size means "unknown", and initData() then leaves the window sizes unfitted.
    return QSize();
}

void CMainIni::ensureLoaded()
{
    // initData() sets the flag at its very end, so code that runs inside it must not call a getter
    // that comes through here: the flag would still be false and the load would start again
    // without end.
    if (!_bInit)
        initData();
}

void CMainIni::writeValue(const QString& strKey, const QVariant& value)
{
    // The QSettings object writes its changes when it is destroyed at the end of this function, so
    // a setter needs no later saveData(). Setters also work before the first load, since
    // initData() then reads the key back from the file.
    QSettings settings(iniFile(), QSettings::IniFormat);
    settings.setValue(strKey, value);
}

// The target file follows _currentUser at the time of the call, so after setUser() the same key
// goes to another user's file.
void CMainIni::writeUserValue(const QString& strKey, const QVariant& value)
{
    // The folder is made on the first write; a name that cannot name a folder writes nothing.
    const QString file = CUserFolder::settingsFile(CUserFolder::ensure(_currentUser.strUserName));
    // The caller is not told that nothing was stored. Its member keeps the new value, but a getter
    // that reads the file returns its default again.
    if (file.isEmpty()) {
        qWarning() << "CMainIni: no settings file for this user; key not written:" << strKey;
        return;
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(strKey, value);
}

QVariant CMainIni::readUserValue(const QString& strKey, const QVariant& defaultValue)
{
    // Reading leaves the disk untouched: a user who has never stored anything gets the defaults
    // and no folder. The default stands in for a missing key only; a stored text of the wrong kind
    // is returned as it is.
    QString file = userIniFile();
    if (file.isEmpty())
        return defaultValue;
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(strKey, defaultValue);
}

// ---- loading and saving ----

void CMainIni::initData()
{
    // One object serves the whole load. Several steps below depend on earlier ones: the scale
    // comes before the window lengths, the language before the locale, and the user's password
    // before the check of the file's permissions.
    QSettings ini(iniFile(), QSettings::IniFormat);

    // The group is spelled "Gui" for this key and "GUI" for the others. saveData() uses the same
    // spelling; change both together, or the stored value may not be found where keys are
    // case-sensitive.
    _bShowTheme = ini.value("Gui/showtheme", true).toBool();
    _currentTheme = plainNameOr(ini.value("GUI/theme", "default"), QStringLiteral("default"), "theme");
    _guiFont = ini.value("GUI/Font", "Microsoft YaHei").toString();
    _guiFontSize = ini.value("GUI/FontSize", 10).toInt();
    _bCustomZoom = ini.value("GUI/CustomZoom", false).toBool();
    _nZoomMultiple = ini.value("GUI/ZoomMultiple", 0).toInt();
    _guiMainTabBarFunctionButtonSize = ini.value("GUI/MainTabBarFunctionButtonSize", 100).toInt();
    _guiMainTabBarFunctionButtonIconSize = ini.value("GUI/MainTabBarFunctionButtonIconSize", 40).toInt();
    _guiKestoMainWidgetArcR = ini.value("GUI/KestoMainWidgetArcR", 10).toInt();
    _guiBoxDialogTitleArcR = ini.value("GUI/BoxDialogTitleArcR", 10).toInt();
    _guiBoxDialogTitleHeight = ini.value("GUI/BoxDialogTitleHeight", 35).toInt();
    _guiBoxDialogTitleTextFontSize = ini.value("GUI/BoxDialogTitleTextFontSize", 11).toInt();

    const QSize screen = availableScreenSize();

    // Every run starts at zoom step 0 and scale 1.0, whatever the file holds.
    _guiScale = 1.0f;
    _nZoomMultiple = 0;
    _styleScale = 1.0f;

    // A missing, negative or unreadable length becomes 0, which passes the screen check below
    // unchanged. Each side is judged alone, so a file with only a width gives a size with height
    // 0.
    _lastSize = QSize(windowLength(ini.value("GUI/width", 0), _guiScale),
                      windowLength(ini.value("GUI/height", 0), _guiScale));
    _minimizeSize = QSize(windowLength(ini.value("GUI/minimizewidth", 1080), _guiScale),
                          windowLength(ini.value("GUI/minimizeheight", 720), _guiScale));

    // Without a known screen there is nothing to compare with, and the lengths from the file
    // stand.
    if (screen.isValid()) {
        const int W = screen.width();
        const int H = screen.height();
        // One side that is too long replaces both. On a screen of 1920 by 800, a stored 1000 by
        // 900 becomes 1920 by 800, not 1000 by 800.
        if (_lastSize.height() > H || _lastSize.width() > W)
            _lastSize = QSize(W, H);
        // Here the replacement is three quarters of the screen. On 1024 by 768, the default of
        // 1080 by 720 is too wide and becomes 768 by 576.
        if (_minimizeSize.height() > H || _minimizeSize.width() > W)
            _minimizeSize = QSize(int(W * 0.75), int(H * 0.75));
    }

    _bFrame = ini.value("GUI/hasframe", false).toBool();
    _windowShowStatus = ini.value("GUI/windowstatus", 0).toInt();
    _bShowWizard = ini.value("GUI/showwizard", true).toBool();
    _nWizardShownTime = ini.value("GUI/wizardwaittime", 10).toInt();
    _MainLicence = ini.value("GUI/mainlicence", QString()).toString();
    _LoginLicence = ini.value("GUI/loginlicence", QString()).toString();
    _bShowBitRate = ini.value("GUI/ShowBitRate", false).toBool();
    _bForbidChange = ini.value("GUI/ForbidChange", false).toBool();
    _bAutoCapture = ini.value("GUI/AutoCapture", false).toBool();
    _nAutoCaptureTime = ini.value("GUI/AutoCaptureTime", 60).toInt();
    _bShowKestoHelp = ini.value("GUI/ShowKestoHelp", true).toBool();
    _nModifyStartIp = ini.value("ModifyIp/StartIp", 101).toInt();
    _nModifyEndIp = ini.value("ModifyIp/EndIp", 255).toInt();
    _currentUser.strUserName = ini.value("Login/username", "admin").toString();
    // Has to be read before the permission check further down, which narrows access to the file if
    // this text is not empty.
    _currentUser.strPassword = ini.value("Login/password", QString()).toString();
    _currentUser.nType = ini.value("Login/type", 0).toInt();
    _bAutoLogin = ini.value("Login/autologin", false).toBool();
    _bSavePassword = ini.value("Login/savepassword", false).toBool();

    const QString sysLanguage = defaultLanguage();
    _language = plainNameOr(ini.value("Local/language", sysLanguage), sysLanguage, "language");
    // Derives _locale from the name just accepted, so it has to follow the check above.
    setLocal(_language);

    _bShowAlarmTips = ini.value("AlarmGlobal/showAlarmTips", true).toBool();
    _bAutoRealPlay = ini.value("Local/autoRealPlay", false).toBool();
    _bAutoConnectDevice = ini.value("Local/autoConnectDevice", true).toBool();
    _LogsNumType = ini.value("AlarmGlobal/LogsNumType", 0).toInt();
    // For this switch and the others of the group a missing key means off, whatever the member's
    // initial value was.
    _bMotionDetect = ini.value("AlarmGlobal/MotionDetect", false).toBool();
    _bSoundMD = ini.value("AlarmGlobal/SoundMD", false).toBool();
    _bVideoLoss = ini.value("AlarmGlobal/VideoLoss", false).toBool();
    _bSoundVL = ini.value("AlarmGlobal/SoundVL", false).toBool();
    _bBlindDetect = ini.value("AlarmGlobal/BlindDetect", false).toBool();
    _bSoundBD = ini.value("AlarmGlobal/SoundBD", false).toBool();
    _bIOAlarm = ini.value("AlarmGlobal/IOAlarm", false).toBool();
    _bSoundIOAlarm = ini.value("AlarmGlobal/SoundIOAlarm", false).toBool();
    _SoundFileMD = ini.value("AlarmGlobal/SoundFileMD", QString()).toString();
    _bAlarmRecord = ini.value("AlarmGlobal/AlarmRecord", false).toBool();
    _nPreRecordTime = ini.value("AlarmGlobal/PreRecordTime", 0).toInt();
    _bVideoAnalyse = ini.value("AlarmGlobal/VAalarm", false).toBool();
    _bSoundVAalarm = ini.value("AlarmGlobal/SoundVA", false).toBool();
    _bDiskFull = ini.value("AlarmGlobal/DiskFull", false).toBool();
    _bFaceDetect = ini.value("AlarmGlobal/FaceDetect", false).toBool();
    _bSoundDF = ini.value("AlarmGlobal/SoundDF", false).toBool();
    _bSoundFD = ini.value("AlarmGlobal/SoundFD", false).toBool();
    _bDiskError = ini.value("AlarmGlobal/DiskError", false).toBool();
    _bSoundDE = ini.value("AlarmGlobal/SoundDE", false).toBool();
    _bHumanDetect = ini.value("AlarmGlobal/HumanDetect", false).toBool();
    _bSoundHumanDetect = ini.value("AlarmGlobal/SoundHumanDetect", false).toBool();
    // A stored address is used whole; the host is inserted only into the default.
    _CloudRegisterUrl = ini.value("Cloud/RegisterUrl",
                                  QStringLiteral("https://%1/login.do?method=register").arg(kCloudHost))
                            .toString();
    _CloudUrl = ini.value("Cloud/Url", QString::fromLatin1(kCloudHost)).toString();

    // The path was read further up and is filtered here like the four below. A path whose file is
    // gone becomes empty in memory, and the next saveData() then stores the empty text over the
    // old path.
    _SoundFileMD = existingFileOrEmpty(_SoundFileMD);
    _SoundFileVL = existingFileOrEmpty(ini.value("AlarmGlobal/SoundFileVL", QString()).toString());
    _SoundFileBD = existingFileOrEmpty(ini.value("AlarmGlobal/SoundFileBD", QString()).toString());
    _SoundFileIOAlarm = existingFileOrEmpty(ini.value("AlarmGlobal/SoundFileIOAlarm", QString()).toString());
    _SoundFileVAalarm = existingFileOrEmpty(ini.value("AlarmGlobal/SoundFileVAalarm", QString()).toString());

    // The fallback is translated at the moment of loading. A translator installed later does not
    // change the name already held in _CloudName.
    _CloudName = ini.value("DefaultDeviceInfo/CloudName", QCoreApplication::translate("CMainIni", "CloudID"))
                     .toString();
    _DeviceVendor = ini.value("DefaultDeviceInfo/Vendor", "Pellam").toString();
    _DeviceDefaultPort = ini.value("DefaultDeviceInfo/DefaultPort", "34567").toString();
    _DeviceDefaultUser = ini.value("DefaultDeviceInfo/DefaultUser", "admin").toString();
    // The proposed device password is kept enciphered like every other stored password. A file
    // written before passwords were enciphered holds it in clear: that text is still proposed.
    const QString pwdCipher = ini.value("DefaultDeviceInfo/DefaultPwd", QString()).toString();
    QString pwd;
    // There are three outcomes: an empty value leaves the password empty, a value that deciphers
    // gives its clear text, and one that does not is used as written. The test for empty text
    // comes first so that a missing key causes no warning.
    if (!pwdCipher.isEmpty() && !DecryptPasswordText(pwdCipher, pwd)) {
        qWarning() << "CMainIni: DefaultDeviceInfo/DefaultPwd is kept in clear; store it enciphered";
        pwd = pwdCipher;
    }
    _DeviceDefaultPwd = pwd;
    // A file that holds a password, written by an older version or by hand, is the user's alone.
    if (!pwdCipher.isEmpty() || !_currentUser.strPassword.isEmpty())
        restrictToUser(iniFile());
    _nAlarmInfoNum = ini.value("System/MaxAlarmInfoNum", 30000).toInt();
    _nOneWndTourTime = ini.value("Local/OneWndTourTime", 5).toInt();
    _nSearchDeviceTime = ini.value("Local/SearchDeviceTime", 6).toInt();
    // A value outside 3 to 10 goes back to the default instead of to the nearest limit: 2 and 11
    // both become 6, while 3 and 10 are kept.
    if (_nSearchDeviceTime < 3 || _nSearchDeviceTime > 10)
        _nSearchDeviceTime = 6;

    // Set last, so that another thread cannot find the flag true and skip the load while members
    // are still being filled.
    _bInit = true;
}

void CMainIni::saveData()
{
    // Writes whatever the members hold and does not load first, so call it after a load; otherwise
    // the initial values replace the stored ones. Keys left out here, such as the login data and
    // the minimized size, are written by their own setters.
    QSettings ini(iniFile(), QSettings::IniFormat);
    ini.setValue("Gui/showtheme", _bShowTheme);
    ini.setValue("GUI/theme", _currentTheme);
    // Undoes the multiplication in windowLength(), so that saving and loading do not make the
    // window grow or shrink. At a scale of 1.25, a width of 1350 would be stored as 1080 and come
    // back as 1350.
    ini.setValue("GUI/width", double(_lastSize.width()) / double(_guiScale));
    ini.setValue("GUI/height", double(_lastSize.height()) / double(_guiScale));
    ini.setValue("GUI/hasframe", _bFrame);
    ini.setValue("GUI/windowstatus", _windowShowStatus);
    ini.setValue("Local/language", _language);
    ini.setValue("GUI/showwizard", _bShowWizard);
    ini.setValue("GUI/wizardwaittime", _nWizardShownTime);
    ini.setValue("GUI/ShowBitRate", _bShowBitRate);
    ini.setValue("GUI/ForbidChange", _bForbidChange);
    ini.setValue("GUI/AutoCapture", _bAutoCapture);
    ini.setValue("GUI/AutoCaptureTime", _nAutoCaptureTime);
    ini.setValue("GUI/CustomZoom", _bCustomZoom);
    ini.setValue("GUI/ZoomMultiple", _nZoomMultiple);
    // load() takes the plain bool out of the atomic, which is what QVariant can hold.
    ini.setValue("AlarmGlobal/MotionDetect", _bMotionDetect.load());
    ini.setValue("AlarmGlobal/SoundMD", _bSoundMD.load());
    ini.setValue("AlarmGlobal/VideoLoss", _bVideoLoss.load());
    ini.setValue("AlarmGlobal/SoundVL", _bSoundVL.load());
    ini.setValue("AlarmGlobal/BlindDetect", _bBlindDetect.load());
    ini.setValue("AlarmGlobal/SoundBD", _bSoundBD.load());
    ini.setValue("AlarmGlobal/IOAlarm", _bIOAlarm.load());
    ini.setValue("AlarmGlobal/SoundIOAlarm", _bSoundIOAlarm.load());
    ini.setValue("AlarmGlobal/VAalarm", _bVideoAnalyse.load());
    ini.setValue("AlarmGlobal/SoundVA", _bSoundVAalarm.load());
    ini.setValue("AlarmGlobal/DiskFull", _bDiskFull.load());
    ini.setValue("AlarmGlobal/SoundDF", _bSoundDF.load());
    ini.setValue("AlarmGlobal/FaceDetect", _bFaceDetect.load());
    ini.setValue("AlarmGlobal/SoundFD", _bSoundFD.load());
    ini.setValue("AlarmGlobal/DiskError", _bDiskError.load());
    ini.setValue("AlarmGlobal/SoundDE", _bSoundDE.load());
    ini.setValue("AlarmGlobal/HumanDetect", _bHumanDetect.load());
    ini.setValue("AlarmGlobal/SoundHumanDetect", _bSoundHumanDetect.load());
    ini.setValue("AlarmGlobal/SoundFileMD", _SoundFileMD);
    ini.setValue("AlarmGlobal/SoundFileVL", _SoundFileVL);
    ini.setValue("AlarmGlobal/SoundFileBD", _SoundFileBD);
    ini.setValue("AlarmGlobal/SoundFileIOAlarm", _SoundFileIOAlarm);
    ini.setValue("AlarmGlobal/SoundFileVAalarm", _SoundFileVAalarm);
    ini.setValue("AlarmGlobal/AlarmRecord", _bAlarmRecord);
    ini.setValue("AlarmGlobal/PreRecordTime", _nPreRecordTime);
    // Forces the write now, so that status() can report its failure. Left to the destructor, the
    // write would happen after the last chance to ask.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        qWarning() << "CMainIni: could not write" << ini.fileName();
}

// ---- groups "Gui" and "GUI" ----

bool CMainIni::isShowTheme() { ensureLoaded(); return _bShowTheme; }
QString CMainIni::currentThemeName() { ensureLoaded(); return _currentTheme; }

void CMainIni::setThemeName(const QString& strName)
{
    // A refused name changes neither the member nor the file, so the theme in use stays. The
    // caller learns of it only from the log or by reading the name back.
    if (!isPlainFolderName(strName)) {
        qWarning() << "CMainIni: refused theme name" << strName;
        return;
    }
    _currentTheme = strName;
    writeValue("GUI/theme", strName);
}

QString CMainIni::currentGUIFont()
{
    ensureLoaded();
    // The family passes through a 256-byte buffer: at most 255 bytes, cut on a character boundary.
    QByteArray utf8 = _guiFont.toUtf8();
    if (utf8.size() > 255) {
        int end = 255;
        // The byte at index end is the first one to be dropped. If it has the form 10xxxxxx it
        // continues a character, so the cut moves back to where that character starts. One ASCII
        // letter followed by 100 three-byte characters is 301 bytes: index 255 and 254 are
        // continuation bytes, 253 is a lead byte, and 253 bytes remain.
        while (end > 0 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        utf8.truncate(end);
    }
    _guiFont = QString::fromLocal8Bit(utf8);
    return _guiFont;
}

int CMainIni::currentGUIFontSize() { ensureLoaded(); return _guiFontSize; }
bool CMainIni::isCustomZoom() { ensureLoaded(); return _bCustomZoom; }
void CMainIni::EnableCustomZoom(bool bEnable) { _bCustomZoom = bEnable; writeValue("GUI/CustomZoom", bEnable); }
int CMainIni::GetZoomMultiple() { ensureLoaded(); return _nZoomMultiple; }
void CMainIni::SetCustomZoom(int nZoom) { _nZoomMultiple = nZoom; writeValue("GUI/ZoomMultiple", nZoom); }
int CMainIni::currentMainTabBarFunctionButtonSize() { ensureLoaded(); return _guiMainTabBarFunctionButtonSize; }
int CMainIni::currentMainTabBarFunctionButtonIconSize() { ensureLoaded(); return _guiMainTabBarFunctionButtonIconSize; }
int CMainIni::currentKestoMainWidgetArcR() { ensureLoaded(); return _guiKestoMainWidgetArcR; }
int CMainIni::currentBoxDialogTitleArcR() { ensureLoaded(); return _guiBoxDialogTitleArcR; }
int CMainIni::currentBoxDialogTitleHeight() { ensureLoaded(); return _guiBoxDialogTitleHeight; }
int CMainIni::currentBoxDialogTitleTextFontSize() { ensureLoaded(); return _guiBoxDialogTitleTextFontSize; }
QSize CMainIni::lastSize() { ensureLoaded(); return _lastSize; }

void CMainIni::setLastSize(QSize size)
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    // Kept as given, even if larger than the screen; the next load fits it.
    _lastSize = size;
    // Stored without the scale, as in saveData(), because initData() multiplies it in again.
    ini.setValue("GUI/width", double(size.width()) / double(_guiScale));
    ini.setValue("GUI/height", double(size.height()) / double(_guiScale));
}

QSize CMainIni::minimizeSize() { ensureLoaded(); return _minimizeSize; }

void CMainIni::setMinimizeSize(QSize size)
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    _minimizeSize = size;
    ini.setValue("GUI/minimizewidth", size.width());
    ini.setValue("GUI/minimizeheight", size.height());
}

bool CMainIni::isHasFrame() { ensureLoaded(); return _bFrame; }
void CMainIni::setFrame(bool bFrame) { _bFrame = bFrame; writeValue("GUI/hasframe", bFrame); }
int CMainIni::windowStatus() { ensureLoaded(); return _windowShowStatus; }
void CMainIni::setWindowStatus(int nStatus) { _windowShowStatus = nStatus; writeValue("GUI/windowstatus", nStatus); }
bool CMainIni::isShowWizard() { ensureLoaded(); return _bShowWizard; }
void CMainIni::setShowWizard(bool bShow) { _bShowWizard = bShow; writeValue("GUI/showwizard", bShow); }
int CMainIni::wizardShownTime() { ensureLoaded(); return _nWizardShownTime; }
void CMainIni::setWizardShownTime(int nSeconds) { _nWizardShownTime = nSeconds; writeValue("GUI/wizardwaittime", nSeconds); }
QString CMainIni::LoginLicence() { return _LoginLicence; }
bool CMainIni::isShowBitRate() { ensureLoaded(); return _bShowBitRate; }
void CMainIni::SetShowBitRate(bool bShow) { _bShowBitRate = bShow; writeValue("GUI/ShowBitRate", bShow); }
bool CMainIni::isForbidChange() { ensureLoaded(); return _bForbidChange; }
void CMainIni::SetForbidChange(bool bForbid) { _bForbidChange = bForbid; writeValue("GUI/ForbidChange", bForbid); }
bool CMainIni::isAutoCapture() { ensureLoaded(); return _bAutoCapture; }
void CMainIni::EnableAutoCapture(bool bEnable) { _bAutoCapture = bEnable; writeValue("GUI/AutoCapture", bEnable); }
int CMainIni::GetAutoCaptureTime() { ensureLoaded(); return _nAutoCaptureTime; }
void CMainIni::SetAutoCaptureTime(int nSeconds) { _nAutoCaptureTime = nSeconds; writeValue("GUI/AutoCaptureTime", nSeconds); }

// ---- group "Login" ----

void CMainIni::currentUser(sUserinfo& info)
{
    ensureLoaded();
    // The caller gets a copy. Changing it has no effect here until it is passed back through
    // setUser().
    info = _currentUser;
}

// Besides the login data this switches the per-user settings, since the new name selects another
// folder for the getters that follow. An empty password overwrites the remembered one and leaves
// the file's permissions as they are.
void CMainIni::setUser(const QString& name, const QString& password, int type)
{
    // The file keeps the remembered password.
    if (!password.isEmpty())
        restrictToUser(iniFile());
    {
        // restrictToUser() has run before this point, so that the password goes into a file
        // already narrowed to its owner instead of being narrowed afterwards. The block destroys
        // the QSettings object, and so writes the keys, before the members change.
        QSettings ini(iniFile(), QSettings::IniFormat);
        ini.setValue("Login/username", name);
        ini.setValue("Login/password", password);
        ini.setValue("Login/type", type);
    }
    _currentUser.strUserName = name;
    _currentUser.strPassword = password;
    _currentUser.nType = type;
}

bool CMainIni::isAutoLogin() { ensureLoaded(); return _bAutoLogin; }
void CMainIni::setAutoLogin(bool bAuto) { _bAutoLogin = bAuto; writeValue("Login/autologin", bAuto); }
bool CMainIni::isSavePassword() { ensureLoaded(); return _bSavePassword; }
void CMainIni::setSavePassword(bool bSave) { _bSavePassword = bSave; writeValue("Login/savepassword", bSave); }

// ---- group "Local" ----

QString CMainIni::currentLanguage() { ensureLoaded(); return _language; }
QLocale CMainIni::currentLocal() { ensureLoaded(); return _locale; }

void CMainIni::setLanguage(const QString& strLanguage)
{
    // The same check as at loading, so a refused name leaves the current language in place in
    // memory and in the file.
    if (!isPlainFolderName(strLanguage)) {
        qWarning() << "CMainIni: refused language name" << strLanguage;
        return;
    }
    // Only the name changes here. currentLocal() keeps its old value until setLocal() is called or
    // the settings are loaded again.
    _language = strLanguage;
    writeValue("Local/language", strLanguage);
}

void CMainIni::setLocal(const QString& strLanguage)
{
    // Sets only _locale, and neither checks nor stores the name. That is why initData() can call
    // it in the middle of a load.
    struct Entry {
        const char* name;
        QLocale::Language language;
    };
    // The names are those of language folders, not codes. Both Chinese entries give the same
    // locale, so code that must tell them apart has to use currentLanguage().
    static const Entry table[] = {
        {"English", QLocale::English},      {"SimpChinese", QLocale::Chinese},
        {"TradChinese", QLocale::Chinese},  {"Italian", QLocale::Italian},
        {"Spanish", QLocale::Spanish},      {"Japanese", QLocale::Japanese},
        {"Russian", QLocale::Russian},      {"French", QLocale::French},
        {"German", QLocale::German},        {"Portugal", QLocale::Portuguese},
        {"Turkey", QLocale::Turkish},       {"Poland", QLocale::Polish},
        {"Romanian", QLocale::Romanian},    {"Hungarian", QLocale::Hungarian},
        {"Korean", QLocale::Korean},        {"Thai", QLocale::Thai},
        {"Greek", QLocale::Greek},          {"Brazilian", QLocale::English},
        {"Portugues(Br)", QLocale::English}, {"Arabic", QLocale::Arabic},
        {"Czech", QLocale::Czech},          {"Bulgarian", QLocale::Bulgarian},
        {"Suomi", QLocale::English},        {"Farsi", QLocale::English},
        {"Hebrew", QLocale::Hebrew},
    };
    for (const Entry& e : table) {
        // The comparison is exact and case-sensitive: "Czech" finds its entry, while "czech" runs
        // through the table and gets the English fallback below.
        if (strLanguage == QLatin1String(e.name)) {
            _locale = QLocale(e.language, QLocale::AnyCountry);
            return;
        }
    }
    _locale = QLocale(QLocale::English, QLocale::AnyCountry);
}

bool CMainIni::isAutoRealPlay() { ensureLoaded(); return _bAutoRealPlay; }
void CMainIni::setAutoRealPlay(bool bAuto) { _bAutoRealPlay = bAuto; writeValue("Local/autoRealPlay", bAuto); }
bool CMainIni::isAutoConnectDevice() { ensureLoaded(); return _bAutoConnectDevice; }
void CMainIni::setAutoConnectDevice(bool bAuto) { _bAutoConnectDevice = bAuto; writeValue("Local/autoConnectDevice", bAuto); }

int CMainIni::GetFluencyLevel()
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    // A missing key gives 4. Stored numbers are pulled to the nearest limit, so 0 becomes 1 and 9
    // becomes 7; text that is not a number counts as 0 and so also gives 1.
    _nFluencyLevel = qBound(1, ini.value("Local/FluencyLevel", 4).toInt(), 7);
    return _nFluencyLevel;
}

// Stores the level without a limit. GetFluencyLevel() applies the range of 1 to 7 when it reads
// the value back.
void CMainIni::SetFluencyLevel(int nLevel) { _nFluencyLevel = nLevel; writeValue("Local/FluencyLevel", nLevel); }

int CMainIni::GetPlaybackDownloadFormat()
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    // Text that is not a number gives 0, the same result as a missing key. Other numbers pass
    // unchecked, so a caller must be ready for formats it does not know.
    _nPlaybackDownFormat = ini.value("Local/PlaybackDownFormat", 0).toInt();
    return _nPlaybackDownFormat;
}

void CMainIni::SetPlaybackDownloadFormat(int nFormat)
{
    _nPlaybackDownFormat = nFormat;
    writeValue("Local/PlaybackDownFormat", nFormat);
}

int CMainIni::GetRecordFormat()
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    // Read on each call, so this getter does not depend on initData() having run.
    _nRecordFormat = ini.value("Local/RecordFormat", 0).toInt();
    return _nRecordFormat;
}

void CMainIni::SetRecordFormat(int nFormat) { _nRecordFormat = nFormat; writeValue("Local/RecordFormat", nFormat); }

bool CMainIni::GetAutoSyncSystemTime()
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    // A missing key counts as on, so switching this off requires a stored false.
    _bAutoSyncSystemTime = ini.value("Local/AutoSyncSystemTime", true).toBool();
    return _bAutoSyncSystemTime;
}

void CMainIni::SetAutoSyncSystemTime(bool bSync)
{
    _bAutoSyncSystemTime = bSync;
    writeValue("Local/AutoSyncSystemTime", bSync);
}

// ---- group "AlarmGlobal" ----

#define KESTO_ALARM_SWITCH(getter, setter, member, key) \
    bool CMainIni::getter() { ensureLoaded(); return member; } \
    void CMainIni::setter(bool bEnable) { member = bEnable; writeValue(QStringLiteral(key), bEnable); }

// Each line defines a getter that loads on demand and a setter that writes at once. The key must
// match the one in initData() and saveData(), and can differ from the member's name, as "SoundVA"
// does for _bSoundVAalarm. A new switch therefore needs a line here, a definition above and an
// entry in both of those functions.
KESTO_ALARM_SWITCH(isEnableMotionDetect, EnableMotionDetect, _bMotionDetect, "AlarmGlobal/MotionDetect")
KESTO_ALARM_SWITCH(isEnableSoundMD, EnableSoundMD, _bSoundMD, "AlarmGlobal/SoundMD")
KESTO_ALARM_SWITCH(isEnableVideoLoss, EnableVideoLoss, _bVideoLoss, "AlarmGlobal/VideoLoss")
KESTO_ALARM_SWITCH(isEnableSoundVL, EnableSoundVL, _bSoundVL, "AlarmGlobal/SoundVL")
KESTO_ALARM_SWITCH(isEnableBlindDetect, EnableBlindDetect, _bBlindDetect, "AlarmGlobal/BlindDetect")
KESTO_ALARM_SWITCH(isEnableSoundBD, EnableSoundBD, _bSoundBD, "AlarmGlobal/SoundBD")
KESTO_ALARM_SWITCH(isEnableIOAlarm, EnableIOAlarm, _bIOAlarm, "AlarmGlobal/IOAlarm")
KESTO_ALARM_SWITCH(isEnableSoundIOAlarm, EnableSoundIOAlarm, _bSoundIOAlarm, "AlarmGlobal/SoundIOAlarm")
KESTO_ALARM_SWITCH(isEnableVAalarm, EnableVAalarm, _bVideoAnalyse, "AlarmGlobal/VAalarm")
KESTO_ALARM_SWITCH(isEnableSoundVAalarm, EnableSoundVAalarm, _bSoundVAalarm, "AlarmGlobal/SoundVA")
KESTO_ALARM_SWITCH(isEnableDFalarm, EnableDFalarm, _bDiskFull, "AlarmGlobal/DiskFull")
KESTO_ALARM_SWITCH(isEnableSoundDF, EnableSoundDF, _bSoundDF, "AlarmGlobal/SoundDF")
KESTO_ALARM_SWITCH(isEnableFDalarm, EnableFDalarm, _bFaceDetect, "AlarmGlobal/FaceDetect")
KESTO_ALARM_SWITCH(isEnableSoundFD, EnableSoundFD, _bSoundFD, "AlarmGlobal/SoundFD")
KESTO_ALARM_SWITCH(isEnableDEalarm, EnableDEalarm, _bDiskError, "AlarmGlobal/DiskError")
KESTO_ALARM_SWITCH(isEnableSoundDE, EnableSoundDE, _bSoundDE, "AlarmGlobal/SoundDE")
KESTO_ALARM_SWITCH(isEnableHumanDetect, EnableHumanDetect, _bHumanDetect, "AlarmGlobal/HumanDetect")
KESTO_ALARM_SWITCH(isEnableSoundHumanDetect, EnableSoundHumanDetect, _bSoundHumanDetect,
                   "AlarmGlobal/SoundHumanDetect")

#undef KESTO_ALARM_SWITCH

bool CMainIni::isShowAlarmTips() { ensureLoaded(); return _bShowAlarmTips; }
// saveData() leaves this key and LogsNumType out, so it is these setters that write them to the
// file.
void CMainIni::setShowAlarmTips(bool bShow) { _bShowAlarmTips = bShow; writeValue("AlarmGlobal/showAlarmTips", bShow); }
int CMainIni::GetLogsNumType() { ensureLoaded(); return _LogsNumType; }
void CMainIni::SetLogsNumType(int nType) { _LogsNumType = nType; writeValue("AlarmGlobal/LogsNumType", nType); }
bool CMainIni::isEnableAlarmRecord() { ensureLoaded(); return _bAlarmRecord; }
void CMainIni::EnableAlarmRecord(bool bEnable) { _bAlarmRecord = bEnable; writeValue("AlarmGlobal/AlarmRecord", bEnable); }
int CMainIni::GetPreRecordTime() { ensureLoaded(); return _nPreRecordTime; }
void CMainIni::SetPreRecordTime(int nSeconds) { _nPreRecordTime = nSeconds; writeValue("AlarmGlobal/PreRecordTime", nSeconds); }
QString CMainIni::GetAlarmID() { ensureLoaded(); return _AlarmID; }
void CMainIni::SetAlarmID(QString strID) { _AlarmID = strID; writeValue("AlarmGlobal/AlarmID", strID); }
QString CMainIni::GetAlarmAddress() { ensureLoaded(); return _AlarmAddress; }
void CMainIni::SetAlarmAddress(QString strAddress) { _AlarmAddress = strAddress; writeValue("AlarmGlobal/AlarmAddress", strAddress); }

QString CMainIni::GetAlarmSet()
{
    QSettings ini(iniFile(), QSettings::IniFormat);
    // Taken from the file on each call, so a change made there during the run is seen the next
    // time. A missing key gives an empty string.
    _AlarmSet = ini.value("AlarmGlobal/AlarmSet", QString()).toString();
    return _AlarmSet;
}

// ---- group "ModifyIp" ----

int CMainIni::GetModifyStartIp() { ensureLoaded(); return _nModifyStartIp; }
// The start and end numbers are stored as given and are not compared with each other, so a start
// above the end is kept.
void CMainIni::SetModifyStartIp(int nIp) { _nModifyStartIp = nIp; writeValue("ModifyIp/StartIp", nIp); }
int CMainIni::GetModifyEndIp() { ensureLoaded(); return _nModifyEndIp; }
void CMainIni::SetModifyEndIp(int nIp) { _nModifyEndIp = nIp; writeValue("ModifyIp/EndIp", nIp); }

// ---- groups "Cloud" and "DefaultDeviceInfo" ----

QString CMainIni::CloudRegisterUrl() { ensureLoaded(); return _CloudRegisterUrl; }
QString CMainIni::CloudUrl() { ensureLoaded(); return _CloudUrl; }
QString CMainIni::DeviceDefaultVendor() { ensureLoaded(); return _DeviceVendor; }
QString CMainIni::DeviceDefaultPort() { ensureLoaded(); return _DeviceDefaultPort; }
QString CMainIni::DeviceDefaultUser() { ensureLoaded(); return _DeviceDefaultUser; }
// Returns clear text, as initData() has already deciphered the stored form. It must be enciphered
// again before it is written to a file.
QString CMainIni::DeviceDefaultPwd() { ensureLoaded(); return _DeviceDefaultPwd; }

// ---- group "System" ----

QByteArray CMainIni::defaultPasswordCipherKey()
{
    // The conversion gives the same 8 bytes on each call. passwordCipherKey() falls back to them
    // when the settings file names no usable key.
    return QByteArray::fromHex(kDefaultCipherKeyHex);
}

QByteArray CMainIni::passwordCipherKey()
{
    // Reads the file directly instead of through ensureLoaded(), so it can be called while
    // initData() is still running.
    QSettings ini(iniFile(), QSettings::IniFormat);
    const QString text = ini.value("System/PasswordCipherKey", QString()).toString().trimmed();
    // A missing or blank entry is a normal case and selects the built-in key without a warning.
    if (text.isEmpty())
        return defaultPasswordCipherKey();
    // The text is checked by pattern because QByteArray::fromHex() skips characters that are not
    // hexadecimal and would turn a mistyped key into a different one. The pattern also demands
    // whole bytes: "0A1B" passes, "0A1" does not.
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
    const bool bHex = hex.match(text).hasMatch();
    QByteArray key = QByteArray::fromHex(text.toLatin1());
    // At two digits per byte the longest accepted text is 112 digits. A refused key is replaced as
    // a whole, never shortened, because a shortened key would silently be a different key.
    if (!bHex || key.isEmpty() || key.size() > 56) {
        qWarning() << "CMainIni: System/PasswordCipherKey is not 1 to 56 bytes of hexadecimal text; "
                      "using the built-in key";
        return defaultPasswordCipherKey();
    }
    return key;
}

QString CMainIni::installationKeyFile()
{
    // Lies in the application folder, so the key belongs to the installation and not to one user's
    // settings.
    return CAppFolder::path() + QStringLiteral("/data/cipher.key");
}

// Returns true once the file exists and grants nothing beyond reading and writing by its owner. A
// missing file is created empty, so that a caller can narrow the permissions first and write the
// contents after.
bool CMainIni::restrictToUser(const QString& strFile)
{
    const QFileDevice::Permissions userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(strFile);
    if (!file.exists()) {
        // NewOnly makes the open fail if the file has appeared since the check above, for example
        // through a second running process. The second exists() accepts that case, and only a file
        // that is still missing counts as an error.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !file.exists()) {
            qWarning() << "CMainIni: cannot create" << strFile << file.errorString();
            return false;
        }
        file.close();
    }
    // Qt reports the rights of the current user next to those of the owner, so both sets are
    // masked out. Mode 0600 leaves nothing and needs no change, while 0644 leaves the read bits of
    // group and others and goes on to setPermissions().
    if ((file.permissions() & ~(userOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) == 0)
        return true;
    if (!file.setPermissions(userOnly)) {
        qWarning() << "CMainIni: cannot make" << strFile << "readable by its owner only:" << file.errorString();
        return false;
    }
    return true;
}

// Returns the stored key, or an empty array if there is none to use. Only with bCreate true does
// it make a new one, so code that merely deciphers can pass false and leave the disk without a new
// key. Callers must check for the empty result.
QByteArray CMainIni::installationKey(bool bCreate)
{
    const QString path = installationKeyFile();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // The longest valid text, 112 digits and a line end, fits well within 256 bytes, so a huge
        // file is not read whole. trimmed() removes the line end that is written below.
        const QByteArray text = file.read(256).trimmed();
        file.close();
        const QByteArray key = QByteArray::fromHex(text);
        static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
        // As in passwordCipherKey(), the pattern is needed because fromHex() skips foreign
        // characters. The lower limit is 8 bytes here, not 1.
        if (hex.match(QString::fromLatin1(text)).hasMatch() && key.size() >= 8 && key.size() <= 56) {
            // Repeated on each read, so that a key file copied or restored with wider permissions
            // is narrowed again. The key is returned whether or not this succeeds.
            restrictToUser(path);
            return key;
        }
        // Nothing enciphered under a damaged key can be read again: a new key replaces it when one
        // is needed.
        qWarning() << "CMainIni: the key file" << path << "is not 8 to 56 bytes of hexadecimal text";
        // Without bCreate the damaged file stays as it is. With it, control leaves the if chain
        // and reaches the code that makes a new key.
        if (!bCreate)
            return QByteArray();
    } else if (!bCreate || file.exists()) {
        return QByteArray(); // no key yet, or one that cannot be read: never overwritten
    }

    // Sixteen bytes become 32 digits in the file, inside the 8 to 56 bytes accepted on the next
    // read.
    unsigned char bytes[16];
    // Any result other than 1 means that the buffer does not hold usable random bytes, so no key
    // may be built from it.
    if (RAND_bytes(bytes, int(sizeof bytes)) != 1) {
        qWarning() << "CMainIni: no random bytes for the installation key";
        return QByteArray();
    }
    // The copy has to be made before the buffer is wiped on the next line.
    const QByteArray key(reinterpret_cast<const char*>(bytes), int(sizeof bytes));
    // Clears the stack copy of the key. OPENSSL_cleanse() is used because a plain memset() on a
    // buffer that is not read again may be optimised away.
    OPENSSL_cleanse(bytes, sizeof bytes);
    // QSaveFile does not create folders. The result is not tested here, since a missing folder
    // makes the open below fail, and that is reported.
    QDir().mkpath(QFileInfo(path).path());
    // Written through a file that is the user's alone from the start and appears whole.
    QSaveFile out(path);
    // The order matters: the permissions are narrowed while the temporary file is still empty,
    // then the key is written, and commit() puts it in place under the final name. If a step
    // fails, the later ones are skipped and a file already at that path stays as it was.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(key.toHex().toUpper() + '\n') < 0 || !out.commit()) {
        // The new key is given up if it could not be stored. Returning it would let a password be
        // enciphered under a key that is gone after the next start.
        qWarning() << "CMainIni: cannot write the key file" << path << out.errorString();
        return QByteArray();
    }
    return key;
}

// ---- scale factors ----

float CMainIni::GetGuiScale() { ensureLoaded(); return _guiScale; }

// The fraction is cut off, not rounded: at a scale of 1.25, 15 pixels give 18.75 and so 18.
// Reading the scale loads the settings if that has not happened yet.
int scaled(int nPixels)
{
    return int(nPixels * CMainIni::GetGuiScale());
}

// Keeps the fraction until after the multiplication. At 1.25, 10.5 gives 13; through the int
// version it would first become 10 and then give 12.
int scaled(double nPixels)
{
    return int(nPixels * CMainIni::GetGuiScale());
}

QSize scaled(int nWidth, int nHeight)
{
    // Each side is cut to a whole number separately, so the ratio of the two can shift by a
    // fraction of a pixel.
    return QSize(scaled(nWidth), scaled(nHeight));
}
float CMainIni::GetStyleScale() { ensureLoaded(); return _styleScale; }
float CMainIni::GetGuiWidthScale() { ensureLoaded(); return _guiWidthScale; }
float CMainIni::GetGuiHeightScale() { ensureLoaded(); return _guiHeightScale; }

// ---- per-user settings ----

int CMainIni::GetAlarmInfoNum()
{
    // Read from the user's file on each call, which replaces the number that initData() took from
    // the application file.
    _nAlarmInfoNum = readUserValue("System/MaxAlarmInfoNum", 30000).toInt();
    // Catches a stored zero or negative number, and also text that is not a number, which toInt()
    // turns into 0.
    if (_nAlarmInfoNum <= 0)
        _nAlarmInfoNum = 30000;
    return _nAlarmInfoNum;
}

void CMainIni::SetMaxAlarmInfoNum(int nNum)
{
    // The number is not checked here. After a call with 0 the file holds 0, and GetAlarmInfoNum()
    // answers 30000.
    _nAlarmInfoNum = nNum;
    writeUserValue("System/MaxAlarmInfoNum", nNum);
}

int CMainIni::GetRecordPlanDiskReserveSpace()
{
    // The 5 applies only when the key is missing or the user has no settings file; a stored 0 is
    // returned as 0.
    _RecordPlan_nDiskReserveSpace = readUserValue("RecordPlan/DiskReserveSpace", 5).toInt();
    return _RecordPlan_nDiskReserveSpace;
}

void CMainIni::SetRecordPlanDiskReserveSpace(int nGB)
{
    // The member changes even when the user has no settings file to write to. The getter reads the
    // file and not this copy, so in that case it goes back to 5.
    _RecordPlan_nDiskReserveSpace = nGB;
    writeUserValue("RecordPlan/DiskReserveSpace", nGB);
}

int CMainIni::GetRecordPlanFilePacketTime()
{
    // Text that is not a number gives 0 here, not the default of 60, because the default stands in
    // only for a missing key.
    _RecordPlan_nFilePacketTime = readUserValue("RecordPlan/FilePacketTime", 60).toInt();
    return _RecordPlan_nFilePacketTime;
}

void CMainIni::SetRecordPlanFilePacketTime(int nMinutes)
{
    _RecordPlan_nFilePacketTime = nMinutes;
    writeUserValue("RecordPlan/FilePacketTime", nMinutes);
}

bool CMainIni::GetRecordPlanOverWrite()
{
    // A user who has stored nothing gets true, so a plan without overwriting needs an explicit
    // false in the file.
    _RecordPlan_bOverWrite = readUserValue("RecordPlan/OverWrite", true).toBool();
    return _RecordPlan_bOverWrite;
}

void CMainIni::SetRecordPlanOverWrite(bool bOverWrite)
{
    _RecordPlan_bOverWrite = bOverWrite;
    writeUserValue("RecordPlan/OverWrite", bOverWrite);
}

int CMainIni::GetRecordPlanAlarmRecordDelayTime()
{
    // Returned without a range check, so negative numbers from the file reach the caller.
    _RecordPlan_nAlarmRecordDelayTime = readUserValue("RecordPlan/AlarmRecordDelayTime", 10).toInt();
    return _RecordPlan_nAlarmRecordDelayTime;
}

void CMainIni::SetRecordPlanAlarmRecordDelayTime(int nSeconds)
{
    _RecordPlan_nAlarmRecordDelayTime = nSeconds;
    writeUserValue("RecordPlan/AlarmRecordDelayTime", nSeconds);
}

QString CMainIni::GetRecordPlanDiskNo()
{
    // An empty string means that this user has no disk stored.
    _RecordPlan_strDiskNo = readUserValue("RecordPlan/DiskNo", QString()).toString();
    return _RecordPlan_strDiskNo;
}

void CMainIni::SetRecordPlanDiskNo(QString strDiskNo)
{
    _RecordPlan_strDiskNo = strDiskNo;
    writeUserValue("RecordPlan/DiskNo", strDiskNo);
}

// A folder of the user: the configured path, or the sub-folder of the user's folder; made when missing.
QString CMainIni::userFolderPath(const QString& strSub, const QString& strKey)
{
    // An empty key marks a folder that cannot be configured, and the file is then not consulted. A
    // configured path is used exactly as stored.
    QString path = strKey.isEmpty() ? QString() : readUserValue(strKey, QString()).toString();
    if (path.isEmpty()) {
        // Reached with no configured path. An empty answer means that the user name gives no
        // folder; returning here keeps strSub, which begins with a slash, from being used alone as
        // a path at the root of the disk.
        QString dir = CUserFolder::path(_currentUser.strUserName);
        if (dir.isEmpty()) {
            qWarning() << "CMainIni: no folder for this user name";
            return QString();
        }
        path = dir + strSub;
    }
    // mkpath() also makes missing parent folders, so the user's own folder comes into being here
    // if it did not exist.
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qWarning() << "CMainIni: could not create" << path;
    // The path is returned even if the folder could not be made, so a caller still has to handle a
    // failure when it opens a file there.
    return path;
}

QString CMainIni::GetLogExportPath() { return userFolderPath(QStringLiteral("/log"), QStringLiteral("Local/LogExportPath")); }
// Stores the path without creating the folder, which the next GetLogExportPath() does. An empty
// path brings back the "/log" sub-folder.
void CMainIni::SetLogExportPath(QString strPath) { writeUserValue("Local/LogExportPath", strPath); }
QString CMainIni::GetPlatePicturePath() { return userFolderPath(QStringLiteral("/platePicture"), QStringLiteral("Local/PlatePicturePath")); }
void CMainIni::SetPlatePicturePath(QString strPath) { writeUserValue("Local/PlatePicturePath", strPath); }
// The empty key fixes this folder below the user's own; there is no setting that moves it.
QString CMainIni::GetINCConfigPath() { return userFolderPath(QStringLiteral("/incConfig"), QString()); }
