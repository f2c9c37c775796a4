/*
 * Tests the static settings store CMainIni against real files in a temporary folder. A test
 * usually writes an application file with loadWith(), which also loads it, then reads the getters
 * or static members, changes something and opens the file again with its own QSettings to see what
 * was stored. Some settings live in the application file, others in a file under the current
 * user's folder, so setUser() decides where the per-user calls read and write. Further tests cover
 * the installation key, the forms of the remembered password and the permissions of the files that
 * hold them.
 */
#include "core/cappfolder.h"
#include "core/ckestocipher.h"
#include "core/cmainini.h"
#include "fifowatch.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestMainIni : public QObject
{
    Q_OBJECT

private:
    // Scratch folder of the running test. Resetting the pointer deletes the folder with everything
    // in it.
    QScopedPointer<QTemporaryDir> m_dir;

    QString iniPath() const { return m_dir->path() + "/config.ini"; }

    // Writes the given keys into a fresh application file and loads the store from it.
    void loadWith(const QVariantMap& keys)
    {
        // A test may load several times, and keys of the previous load would otherwise stay in the
        // file and mix with the new ones.
        QFile::remove(iniPath());
        {
            // The block ends the life of this QSettings before the load: its destructor writes
            // pending changes to disk, and initData() would otherwise read a file without them.
            QSettings ini(iniPath(), QSettings::IniFormat);
            for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
                ini.setValue(it.key(), it.value());
        }
        CMainIni::initData();
    }

private slots:
    // Runs before every test function and every data row. The application folder has to point to
    // the scratch folder before anything is loaded or saved, and the fixed screen size keeps the
    // size checks independent of the machine's real screen.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        CAppFolder::setPath(m_dir->path());
        CMainIni::setAvailableScreenSize(QSize(1920, 1080));
    }
    void cleanup()
    {
        // Undoes what init() set, because both values are static and outlive the test. The
        // application folder is reset before the scratch folder is deleted, so the store is not
        // left pointing to a folder that is gone.
        CMainIni::setAvailableScreenSize(QSize());
        CAppFolder::setPath(QString());
        m_dir.reset();
    }

    void defaultsWithoutFile()
    {
        // init() has just made an empty folder, so there is no file and each value below is a
        // built-in default.
        CMainIni::initData();
        QCOMPARE(CMainIni::currentThemeName(), QStringLiteral("default"));
        QVERIFY(CMainIni::isShowTheme());
        QCOMPARE(CMainIni::currentGUIFont(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(CMainIni::currentGUIFontSize(), 10);
        QVERIFY(CMainIni::isShowWizard());
        QCOMPARE(CMainIni::wizardShownTime(), 10);
        QVERIFY(CMainIni::isAutoConnectDevice());
        QVERIFY(!CMainIni::isAutoRealPlay());
        QCOMPARE(CMainIni::lastSize(), QSize(0, 0));
        QCOMPARE(CMainIni::minimizeSize(), QSize(1080, 720));
        QCOMPARE(CMainIni::currentMainTabBarFunctionButtonIconSize(), 40);
        QCOMPARE(CMainIni::currentBoxDialogTitleArcR(), 10);
        QCOMPARE(CMainIni::currentBoxDialogTitleHeight(), 35);
        QCOMPARE(CMainIni::GetAutoCaptureTime(), 60);
        QCOMPARE(CMainIni::GetZoomMultiple(), 0);
        QCOMPARE(CMainIni::GetGuiScale(), 1.0f);
        QCOMPARE(CMainIni::GetStyleScale(), 1.0f);
        // The user starts with values that differ from the defaults, so the checks show that
        // currentUser() overwrites all three fields, the password with an empty text.
        sUserinfo user(QStringLiteral("x"), QStringLiteral("y"), 5);
        CMainIni::currentUser(user);
        QCOMPARE(user.strUserName, QStringLiteral("admin"));
        QVERIFY(user.strPassword.isEmpty());
        QCOMPARE(user.nType, 0);
        // Without a stored language the store takes the name of the system locale, so the expected
        // value depends on the machine and is computed here.
        QCOMPARE(CMainIni::currentLanguage(), QLocale::system().name());
        QVERIFY(!CMainIni::isEnableMotionDetect());
        QVERIFY(!CMainIni::isEnableSoundVL());
        QVERIFY(CMainIni::isShowAlarmTips());
        QCOMPARE(CMainIni::GetModifyStartIp(), 101);
        QCOMPARE(CMainIni::GetModifyEndIp(), 255);
        QCOMPARE(CMainIni::DeviceDefaultVendor(), QStringLiteral("Pellam"));
        QCOMPARE(CMainIni::DeviceDefaultPort(), QStringLiteral("34567"));
        QCOMPARE(CMainIni::DeviceDefaultUser(), QStringLiteral("admin"));
        QVERIFY(CMainIni::DeviceDefaultPwd().isEmpty());
        QCOMPARE(CMainIni::_CloudName, QStringLiteral("CloudID"));
        QVERIFY(CMainIni::CloudRegisterUrl().endsWith("/login.do?method=register"));
        QVERIFY(CMainIni::CloudRegisterUrl().contains(CMainIni::CloudUrl()));
        QCOMPARE(CMainIni::_nAlarmInfoNum, 30000);
        QCOMPARE(CMainIni::_nOneWndTourTime, 5);
        QCOMPARE(CMainIni::_nSearchDeviceTime, 6);
        QCOMPARE(CMainIni::GetFluencyLevel(), 4);
        QVERIFY(CMainIni::GetAutoSyncSystemTime());
        QCOMPARE(CMainIni::passwordCipherKey(), QByteArray::fromHex("5a0175f07e447d50"));
        QVERIFY(!QFile::exists(iniPath())); // loading writes nothing
    }

    void clamps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // The two settings treat values out of range differently. The search time accepts 3 to 10
        // and falls back to its default 6, so 11 gives 6 and not 10. The fluency level is moved to
        // the nearest end of 1 to 7, so 0 gives 1 and 9 gives 7.
        QTest::newRow("search 2") << "Local/SearchDeviceTime" << 2 << 6;
        QTest::newRow("search 11") << "Local/SearchDeviceTime" << 11 << 6;
        QTest::newRow("search 3") << "Local/SearchDeviceTime" << 3 << 3;
        QTest::newRow("search 10") << "Local/SearchDeviceTime" << 10 << 10;
        QTest::newRow("fluency 0") << "Local/FluencyLevel" << 0 << 1;
        QTest::newRow("fluency 9") << "Local/FluencyLevel" << 9 << 7;
        QTest::newRow("fluency 5") << "Local/FluencyLevel" << 5 << 5;
        // The stored step is ignored at load whatever its value; zoomStepLivesForOneRun() shows
        // the rest of that rule.
        QTest::newRow("zoom never loaded") << "GUI/ZoomMultiple" << 3 << 0;
    }
    void clamps()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, expected);
        loadWith({{key, stored}});
        // The key of the row picks the getter. A row with any other key ends in the zoom branch,
        // so a new setting needs a branch of its own.
        if (key == "Local/SearchDeviceTime")
            QCOMPARE(CMainIni::_nSearchDeviceTime, expected);
        else if (key == "Local/FluencyLevel") {
            QCOMPARE(CMainIni::GetFluencyLevel(), expected);
            // The static member holds the limited value too, so code that reads it directly sees
            // the same level as the getter's callers.
            QCOMPARE(CMainIni::_nFluencyLevel, expected);
        } else
            QCOMPARE(CMainIni::GetZoomMultiple(), expected);
    }

    void windowSizesFollowTheScreen()
    {
        // One side that does not fit replaces the whole size: 5000 is wider than 1920, so the
        // height becomes 1080 although 700 would fit.
        loadWith({{"GUI/width", 5000}, {"GUI/height", 700}});
        QCOMPARE(CMainIni::lastSize(), QSize(1920, 1080));
        CMainIni::setAvailableScreenSize(QSize(1920, 1040));
        loadWith({{"GUI/minimizewidth", 4000}, {"GUI/minimizeheight", 500}, {"GUI/width", 1500}, {"GUI/height", 900}});
        // A minimum size that does not fit becomes three quarters of the screen on both sides:
        // 1920 gives 1440 and 1040 gives 780, and the stored height of 500 is dropped as well.
        QCOMPARE(CMainIni::minimizeSize(), QSize(1440, 780));
        QCOMPARE(CMainIni::lastSize(), QSize(1500, 900));
        // Sizes are written as real numbers and read back whole.
        CMainIni::setLastSize(QSize(1234, 567));
        // Opened only after the setter, to show that setLastSize() reaches the file by itself,
        // without saveData().
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("GUI/width").toString(), QStringLiteral("1234"));
        // Loading again replaces the value in memory, so the next check tests the way through the
        // file and not the member the setter left behind.
        CMainIni::initData();
        QCOMPARE(CMainIni::lastSize(), QSize(1234, 567));
    }

    // Whatever the file holds, the sizes are whole and fit: no undefined conversion, no negative size.
    void hostileWindowSizes_data()
    {
        // The widths are texts so that a row can store what no number type would hold, such as
        // "wide" or "inf".
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("minimumWidth");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expectedLast");
        QTest::addColumn<QSize>("expectedMinimum");
        const QSize screen(1920, 1080);
        // Too large for the screen, so the last size becomes the whole screen, height included.
        QTest::newRow("huge") << "1e300" << "1080" << screen << QSize(1920, 1080) << QSize(1080, 720);
        // Without a known screen only the upper limit 16777215 applies, and it is applied to each
        // side alone: the height stays 700.
        QTest::newRow("huge, no screen") << "1e300" << "1080" << QSize() << QSize(16777215, 700) << QSize(1080, 720);
        // Negative sides become 0, while the other side keeps its value.
        QTest::newRow("negative") << "-500" << "-5" << screen << QSize(0, 700) << QSize(0, 720);
        QTest::newRow("not a number") << "wide" << "nan" << screen << QSize(0, 700) << QSize(0, 720);
        // Infinity counts as no number and gives 0, whereas 1e20 is finite and is cut to the upper
        // limit.
        QTest::newRow("infinite") << "inf" << "1e20" << QSize() << QSize(0, 700) << QSize(16777215, 720);
        // The fraction is dropped, not rounded: 1300.9 gives 1300.
        QTest::newRow("fraction") << "1300.9" << "1080" << screen << QSize(1300, 700) << QSize(1080, 720);
    }
    void hostileWindowSizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, minimumWidth);
        QFETCH(QSize, screen);
        QFETCH(QSize, expectedLast);
        QFETCH(QSize, expectedMinimum);
        // Must come before the load, because the stored sizes are fitted to the screen while
        // loading.
        CMainIni::setAvailableScreenSize(screen);
        // Only the widths vary. The height is always 700, and the minimum height is missing from
        // the file, so it keeps its default of 720.
        loadWith({{"GUI/width", width}, {"GUI/height", 700}, {"GUI/minimizewidth", minimumWidth}});
        QCOMPARE(CMainIni::lastSize(), expectedLast);
        QCOMPARE(CMainIni::minimizeSize(), expectedMinimum);
    }

    // A new installation gets a random key of its own, in a file only its user can read.
    void installationKey()
    {
        // In Qt's permission flags the digit 0x0070 holds the group's rights and 0x0007 those of
        // all others. Masked with both, a file only its user can reach gives 0.
        const int groupAndOthers = 0x0077;
        // With false the call only looks for a key: it returns an empty one and creates no file.
        // With true it makes a key if there is none.
        QVERIFY(CMainIni::installationKey(false).isEmpty());
        QVERIFY(!QFile::exists(CMainIni::installationKeyFile()));
        const QByteArray key = CMainIni::installationKey(true);
        QCOMPARE(key.size(), 16);
        QVERIFY(key != CMainIni::defaultPasswordCipherKey());
        // Once the file exists, the argument no longer matters: both calls return the stored key,
        // which values encrypted earlier depend on.
        QCOMPARE(CMainIni::installationKey(true), key);
        QCOMPARE(CMainIni::installationKey(false), key);
        QCOMPARE(int(QFile::permissions(CMainIni::installationKeyFile()) & groupAndOthers), 0);

        // Another installation, another key.
        QTemporaryDir other;
        // The key file is found through the application folder, so moving that folder is enough to
        // act as a second installation.
        CAppFolder::setPath(other.path());
        const QByteArray otherKey = CMainIni::installationKey(true);
        QCOMPARE(otherKey.size(), 16);
        QVERIFY(otherKey != key);

        // A key file left readable by others is made the user's alone when read.
        QVERIFY(QFile::setPermissions(CMainIni::installationKeyFile(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        QCOMPARE(CMainIni::installationKey(false), otherKey);
        QCOMPARE(int(QFile::permissions(CMainIni::installationKeyFile()) & groupAndOthers), 0);

        // A damaged key file is not used; a new key replaces it when one is needed.
        QFile f(CMainIni::installationKeyFile());
        // Opening with WriteOnly empties the file first, so nothing of the old key is left beside
        // the bad text.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not hex\n");
        f.close();
        QVERIFY(CMainIni::installationKey(false).isEmpty());
        const QByteArray replaced = CMainIni::installationKey(true);
        QCOMPARE(replaced.size(), 16);
        QCOMPARE(CMainIni::installationKey(false), replaced);
        QCOMPARE(int(QFile::permissions(CMainIni::installationKeyFile()) & groupAndOthers), 0);
        // Back to this test's own folder, as the other one is deleted when the function returns.
        CAppFolder::setPath(m_dir->path());
    }

    // The remembered password: new values under the installation key, values of older versions
    // still read; a value whose key file is gone is not readable.
    void rememberedPasswordForms()
    {
        // There is no key file yet in this fresh folder, so encrypting has to create one. The
        // prefix "k1:" marks a value made with the installation key.
        const QString fresh = EncryptRememberedPassword(QStringLiteral("s3cret"));
        QVERIFY(fresh.startsWith("k1:"));
        QString plain;
        // Starts as true so that the check below proves the call wrote to it.
        bool oldForm = true;
        QVERIFY(DecryptRememberedPassword(fresh, plain, &oldForm));
        QCOMPARE(plain, QStringLiteral("s3cret"));
        QVERIFY(!oldForm);
        // The built-in key does not read it.
        QVERIFY(!DecryptPasswordText(fresh.mid(3), plain) || plain != QStringLiteral("s3cret"));

        // This form carries no prefix, and that is how the reader can tell it from the new one. It
        // is reported through oldForm.
        const QString older = EncryptPasswordText(QStringLiteral("s3cret"));
        QVERIFY(DecryptRememberedPassword(older, plain, &oldForm));
        QCOMPARE(plain, QStringLiteral("s3cret"));
        QVERIFY(oldForm);

        // An empty value is a success with an empty password and does not count as the old form,
        // so oldForm has to go back to false here.
        QVERIFY(DecryptRememberedPassword(QString(), plain, &oldForm));
        QVERIFY(plain.isEmpty());
        QVERIFY(!oldForm);

        QVERIFY(QFile::remove(CMainIni::installationKeyFile()));
        // The value itself is intact, but without the key it cannot be read, so the call must
        // return false. Leaving out the last argument shows that it is optional.
        QVERIFY(!DecryptRememberedPassword(fresh, plain));
        QVERIFY(!QFile::exists(CMainIni::installationKeyFile())); // reading makes no key
    }

    // The settings file that keeps the remembered password is the user's alone, also after other
    // writers of the same file and the shutdown's save.
    void fileWithPasswordIsUserOnly()
    {
        const int groupAndOthers = 0x0077;
        {
            QSettings ini(iniPath(), QSettings::IniFormat);
            ini.setValue("GUI/theme", "default");
        }
        // The read rights are added explicitly, since the rights of a new file depend on the
        // process's umask.
        QVERIFY(QFile::setPermissions(iniPath(), QFile::permissions(iniPath()) | QFileDevice::ReadOther |
                                                     QFileDevice::ReadGroup));
        CMainIni::initData();
        QVERIFY(QFile::permissions(iniPath()) & QFileDevice::ReadOther); // nothing secret in it yet
        CMainIni::setUser("admin", EncryptRememberedPassword("admin"), 0);
        QCOMPARE(int(QFile::permissions(iniPath()) & groupAndOthers), 0);
        {
            // Plays the part of another piece of code that writes the same file through its own
            // QSettings. The rights are checked again only after this and saveData() have both
            // written.
            QSettings page(iniPath(), QSettings::IniFormat);
            page.setValue("Gui/AutoStartTour", true);
        }
        CMainIni::saveData();
        QCOMPARE(int(QFile::permissions(iniPath()) & groupAndOthers), 0);
        // The password is still there although saveData() does not write it: saving leaves the
        // stored login alone.
        QVERIFY(QSettings(iniPath(), QSettings::IniFormat).value("Login/password").toString().startsWith("k1:"));

        // A file of an older version that holds a password is made the user's alone at load.
        QVERIFY(QFile::setPermissions(iniPath(), QFile::permissions(iniPath()) | QFileDevice::ReadOther));
        CMainIni::initData();
        QCOMPARE(int(QFile::permissions(iniPath()) & groupAndOthers), 0);
    }

    void saveDataWritesExactlyItsSubset()
    {
        QTemporaryDir sounds;
        const QString kept = sounds.path() + "/kept.wav";
        const QString gone = sounds.path() + "/gone.wav";
        // Creates an empty file. For the load it only matters that the file exists, and the one
        // named by gone is never made.
        QFile(kept).open(QIODevice::WriteOnly);
        loadWith({{"AlarmGlobal/SoundFileMD", kept}, {"AlarmGlobal/SoundFileVL", gone}});
        QCOMPARE(CMainIni::_SoundFileMD, kept);
        QVERIFY(CMainIni::_SoundFileVL.isEmpty()); // a missing file is cleared at load
        // Starts again without a file, so that the keys found afterwards are exactly those
        // saveData() writes and none that loadWith() left.
        QFile::remove(iniPath());

        // Members changed without their setters reach the file only through saveData.
        CMainIni::_bSoundMD = true;
        CMainIni::_bSoundBD = false;
        CMainIni::_bSoundFD = true;
        CMainIni::_bSoundDF = false;
        CMainIni::_lastSize = QSize(1600, 900);
        CMainIni::_nZoomMultiple = 2;
        CMainIni::_bAutoRealPlay = true;     // not saved
        CMainIni::_nModifyStartIp = 7;       // not saved
        CMainIni::saveData();

        QSettings ini(iniPath(), QSettings::IniFormat);
        QStringList keys = ini.allKeys();
        // Both lists are sorted before the comparison, because only the set of keys matters and
        // not their order in the file.
        keys.sort();
        QStringList expected = {
            "Gui/showtheme", "GUI/theme", "GUI/width", "GUI/height", "GUI/hasframe", "GUI/windowstatus",
            "Local/language", "GUI/showwizard", "GUI/wizardwaittime", "GUI/ShowBitRate", "GUI/ForbidChange",
            "GUI/AutoCapture", "GUI/AutoCaptureTime", "GUI/CustomZoom", "GUI/ZoomMultiple",
            "AlarmGlobal/MotionDetect", "AlarmGlobal/SoundMD", "AlarmGlobal/VideoLoss", "AlarmGlobal/SoundVL",
            "AlarmGlobal/BlindDetect", "AlarmGlobal/SoundBD", "AlarmGlobal/IOAlarm", "AlarmGlobal/SoundIOAlarm",
            "AlarmGlobal/VAalarm", "AlarmGlobal/SoundVA", "AlarmGlobal/DiskFull", "AlarmGlobal/SoundDF",
            "AlarmGlobal/FaceDetect", "AlarmGlobal/SoundFD", "AlarmGlobal/DiskError", "AlarmGlobal/SoundDE",
            "AlarmGlobal/HumanDetect", "AlarmGlobal/SoundHumanDetect", "AlarmGlobal/SoundFileMD",
            "AlarmGlobal/SoundFileVL", "AlarmGlobal/SoundFileBD", "AlarmGlobal/SoundFileIOAlarm",
            "AlarmGlobal/SoundFileVAalarm", "AlarmGlobal/AlarmRecord", "AlarmGlobal/PreRecordTime"};
        expected.sort();
        QCOMPARE(keys, expected);
        // Two sounds are on and two are off, so a key written from the wrong member would be
        // likely to show. Booleans are stored as the words true and false.
        QCOMPARE(ini.value("AlarmGlobal/SoundMD").toString(), QStringLiteral("true"));
        QCOMPARE(ini.value("AlarmGlobal/SoundBD").toString(), QStringLiteral("false"));
        QCOMPARE(ini.value("AlarmGlobal/SoundFD").toString(), QStringLiteral("true"));
        QCOMPARE(ini.value("AlarmGlobal/SoundDF").toString(), QStringLiteral("false"));
        QCOMPARE(ini.value("AlarmGlobal/SoundFileMD").toString(), kept);
        // The path cleared at load is saved as an empty text, so the missing file's name does not
        // come back at the next start.
        QVERIFY(ini.value("AlarmGlobal/SoundFileVL").toString().isEmpty());
        QCOMPARE(ini.value("GUI/width").toString(), QStringLiteral("1600"));
        QCOMPARE(ini.value("GUI/ZoomMultiple").toInt(), 2);
    }

    void saveDataKeepsOtherKeys()
    {
        loadWith({{"Login/username", "bob"}, {"ModifyIp/StartIp", 20}, {"Gui/AutoStartTour", true}});
        // Changed in memory only. The key is outside what saveData() writes, so the file must keep
        // 20 and not receive 99.
        CMainIni::_nModifyStartIp = 99;
        CMainIni::saveData();
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Login/username").toString(), QStringLiteral("bob"));
        QCOMPARE(ini.value("ModifyIp/StartIp").toInt(), 20);
        QVERIFY(ini.value("Gui/AutoStartTour").toBool());
    }

    void zoomStepLivesForOneRun()
    {
        loadWith({{"GUI/ZoomMultiple", 3}});
        QCOMPARE(CMainIni::GetZoomMultiple(), 0);
        // The setter changes the running value and the file together. The next load ignores the
        // stored 3 again, so the step starts at 0 in a new run even though the file still holds
        // it.
        CMainIni::SetCustomZoom(3);
        QCOMPARE(CMainIni::GetZoomMultiple(), 3);
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("GUI/ZoomMultiple").toInt(), 3);
        CMainIni::saveData();
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("GUI/ZoomMultiple").toInt(), 3);
        CMainIni::initData();
        QCOMPARE(CMainIni::GetZoomMultiple(), 0);
    }

    void languageToLocale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::newRow("English") << "English" << int(QLocale::English);
        QTest::newRow("SimpChinese") << "SimpChinese" << int(QLocale::Chinese);
        QTest::newRow("TradChinese") << "TradChinese" << int(QLocale::Chinese);
        QTest::newRow("German") << "German" << int(QLocale::German);
        QTest::newRow("Portugal") << "Portugal" << int(QLocale::Portuguese);
        QTest::newRow("Turkey") << "Turkey" << int(QLocale::Turkish);
        QTest::newRow("Poland") << "Poland" << int(QLocale::Polish);
        QTest::newRow("Hebrew") << "Hebrew" << int(QLocale::Hebrew);
        // From here on the rows have names that no locale is mapped to, and the store then falls
        // back to English.
        QTest::newRow("Brazilian is English") << "Brazilian" << int(QLocale::English);
        QTest::newRow("Portugues(Br) is English") << "Portugues(Br)" << int(QLocale::English);
        QTest::newRow("Suomi is English") << "Suomi" << int(QLocale::English);
        QTest::newRow("Farsi is English") << "Farsi" << int(QLocale::English);
        QTest::newRow("case matters") << "german" << int(QLocale::English);
        QTest::newRow("unknown") << "Klingon" << int(QLocale::English);
    }
    void languageToLocale()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        loadWith({{"Local/language", name}});
        // The name is kept as stored even when the locale falls back: "Klingon" stays the language
        // name while the locale is English.
        QCOMPARE(CMainIni::currentLanguage(), name);
        QCOMPARE(int(CMainIni::currentLocal().language()), language);
    }

    void languageChangeWaitsForNextStart()
    {
        loadWith({{"Local/language", "English"}});
        // The name changes at once, but the locale is chosen while loading. Until initData() runs
        // again the two differ on purpose: German by name, English by locale.
        CMainIni::setLanguage("German");
        QCOMPARE(CMainIni::currentLanguage(), QStringLiteral("German"));
        QCOMPARE(CMainIni::currentLocal().language(), QLocale::English);
        CMainIni::initData();
        QCOMPARE(CMainIni::currentLocal().language(), QLocale::German);
    }

    void unsafeNamesRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "..";
        QTest::newRow("climb") << "../../etc";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("leading dot") << ".hidden";
        QTest::newRow("control") << "a\nb";
        QTest::newRow("absolute") << "/tmp";
    }
    void unsafeNamesRefused()
    {
        QFETCH(QString, name);
        // Each refusal is said once, where it happens.
        const auto expectWarning = [](const QString& pattern) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression('^' + pattern + '$'));
        };
        expectWarning(R"(CMainIni: refused theme name from the settings file, using "default")");
        expectWarning(R"(CMainIni: refused language name from the settings file, using ".*")");
        expectWarning(R"(CMainIni: refused theme name ".*")");
        expectWarning(R"(CMainIni: refused language name ".*")");
        expectWarning("CMainIni: no folder for this user name");
        expectWarning("CMainIni: no folder for this user name");
        // These two come from the per-user setters called below; each names the key that was lost.
        expectWarning(R"(CMainIni: no settings file for this user; key not written: "RecordPlan/DiskNo")");
        expectWarning(R"(CMainIni: no settings file for this user; key not written: "System/MaxAlarmInfoNum")");
        loadWith({{"GUI/theme", name}, {"Local/language", name}});
        QCOMPARE(CMainIni::currentThemeName(), QStringLiteral("default"));
        QCOMPARE(CMainIni::currentLanguage(), QLocale::system().name());
        CMainIni::setThemeName(name);
        CMainIni::setLanguage(name);
        QCOMPARE(CMainIni::currentThemeName(), QStringLiteral("default"));
        QCOMPARE(CMainIni::currentLanguage(), QLocale::system().name());
        // The refused name stays in the file: neither the load nor the refused setter writes the
        // replacement back.
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("GUI/theme").toString(), name); // not rewritten

        // A user name that cannot name a folder reads defaults and writes nowhere.
        CMainIni::setUser(name, QString(), 0);
        CMainIni::SetRecordPlanDiskNo("1,2");
        CMainIni::SetMaxAlarmInfoNum(60000);
        QVERIFY(CMainIni::GetRecordPlanDiskNo().isEmpty());
        // The 60000 given above was not stored, so the default is read.
        QCOMPARE(CMainIni::GetAlarmInfoNum(), 30000);
        QVERIFY(CMainIni::GetLogExportPath().isEmpty());
        QVERIFY(CMainIni::GetINCConfigPath().isEmpty());
        QVERIFY(CMainIni::userIniFile().isEmpty());
        // Hidden entries are listed too, otherwise a folder made for the row ".hidden" would be
        // missed.
        const QStringList made = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(made, QStringList{"config.ini"});
    }

    void perUserRoundTrips()
    {
        CMainIni::initData();
        CMainIni::setUser("alice", "ABCD", 1);
        QSettings app(iniPath(), QSettings::IniFormat);
        QCOMPARE(app.value("Login/username").toString(), QStringLiteral("alice"));
        QCOMPARE(app.value("Login/type").toInt(), 1);

        const QString folder = m_dir->path() + "/data/users/alice";
        // The user has no settings file yet, so these are the defaults of the per-user settings.
        QCOMPARE(CMainIni::GetRecordPlanDiskReserveSpace(), 5);
        QCOMPARE(CMainIni::GetRecordPlanFilePacketTime(), 60);
        QVERIFY(CMainIni::GetRecordPlanOverWrite());
        QCOMPARE(CMainIni::GetRecordPlanAlarmRecordDelayTime(), 10);
        QVERIFY(CMainIni::GetRecordPlanDiskNo().isEmpty());

        CMainIni::SetRecordPlanDiskReserveSpace(50);
        CMainIni::SetRecordPlanFilePacketTime(30);
        CMainIni::SetRecordPlanOverWrite(false);
        CMainIni::SetRecordPlanAlarmRecordDelayTime(120);
        CMainIni::SetRecordPlanDiskNo("1,3");
        QVERIFY(QFile::exists(folder + "/config.ini")); // a cloud account's settings still live under users
        // Spoils the member on purpose. The getter can then only get 50 from the user's file, and
        // the check after it shows that it also refreshes the member.
        CMainIni::_RecordPlan_nDiskReserveSpace = 0;
        QCOMPARE(CMainIni::GetRecordPlanDiskReserveSpace(), 50);
        QCOMPARE(CMainIni::_RecordPlan_nDiskReserveSpace, 50);
        QCOMPARE(CMainIni::GetRecordPlanFilePacketTime(), 30);
        QVERIFY(!CMainIni::GetRecordPlanOverWrite());
        QCOMPARE(CMainIni::GetRecordPlanAlarmRecordDelayTime(), 120);
        QCOMPARE(CMainIni::GetRecordPlanDiskNo(), QStringLiteral("1,3"));

        // Alarm list size: 0 and below give 30000.
        for (auto pair : {qMakePair(-5, 30000), qMakePair(0, 30000), qMakePair(60000, 60000)}) {
            CMainIni::SetMaxAlarmInfoNum(pair.first);
            QCOMPARE(CMainIni::GetAlarmInfoNum(), pair.second);
            QCOMPARE(CMainIni::_nAlarmInfoNum, pair.second);
        }

        // Folders: the default ones are made in the user's folder, a configured one where it says.
        QCOMPARE(CMainIni::GetLogExportPath(), folder + "/log");
        QVERIFY(QDir(folder + "/log").exists());
        QCOMPARE(CMainIni::GetPlatePicturePath(), folder + "/platePicture");
        QVERIFY(QDir(folder + "/platePicture").exists());
        QCOMPARE(CMainIni::GetINCConfigPath(), folder + "/incConfig");
        QVERIFY(QDir(folder + "/incConfig").exists());
        // Neither exports nor a exists yet, so the whole chain of folders has to be made, not just
        // the last one.
        const QString chosen = m_dir->path() + "/exports/a/b";
        CMainIni::SetLogExportPath(chosen);
        QCOMPARE(CMainIni::GetLogExportPath(), chosen);
        QVERIFY(QDir(chosen).exists());

        // Another user works on another folder.
        CMainIni::setUser("bob", QString(), 0);
        // Nothing of alice's settings may carry over: her disks "1,3" and her chosen export folder
        // belong to her file, so bob gets an empty text and the default folder.
        QCOMPARE(CMainIni::GetRecordPlanDiskNo(), QString());
        QCOMPARE(CMainIni::GetLogExportPath(), m_dir->path() + "/data/users/bob/log");
    }

    // A user settings file that is no regular file is neither read nor written: QSettings would
    // wait for ever for a writer of a FIFO. Reads give the defaults, as for a missing file, and the
    // folder getters still name their folders.
    void settingsFileThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void settingsFileThatIsNoFile()
    {
        QFETCH(QString, kind);
        CMainIni::initData();
        CMainIni::setUser("alice", QString(), 0);
        const QString folder = m_dir->path() + "/data/users/alice";
        // The user's folder must exist first, so that the FIFO or the folder can take the place of
        // config.ini in it.
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<KestoTest::FifoWatch> fifo;
        if (kind == "fifo")
            fifo = std::make_unique<KestoTest::FifoWatch>(folder + "/config.ini");
        else
            QVERIFY(QDir().mkpath(folder + "/config.ini"));
        // An empty path is how the store says that there is no usable settings file for this user.
        QVERIFY(CMainIni::userIniFile().isEmpty());
        CMainIni::SetRecordPlanDiskReserveSpace(50);
        // The default of 5 and not the 50 just set, because the write had nowhere to go.
        QCOMPARE(CMainIni::GetRecordPlanDiskReserveSpace(), 5);
        CMainIni::SetMaxAlarmInfoNum(60000);
        QCOMPARE(CMainIni::GetAlarmInfoNum(), 30000);
        QCOMPARE(CMainIni::GetLogExportPath(), folder + "/log");
        const QFileInfo planted(folder + "/config.ini");
        // Looked at after all calls, to show that none of them replaced what was in the way. A
        // FIFO is neither a file nor a folder and yet exists.
        QVERIFY(kind == "fifo" ? !planted.isFile() && !planted.isDir() && planted.exists() : planted.isDir());
        // The watch exists only in the FIFO row and is null in the other one, hence the first half
        // of the condition.
        QVERIFY(!fifo || !fifo->blocked());
    }

    void loginAndDefaultPassword()
    {
        const QString cipher = EncryptPasswordText("dev pass");
        loadWith({{"Login/username", "carol"}, {"Login/password", cipher}, {"Login/type", 1},
                  {"Login/autologin", true}, {"DefaultDeviceInfo/DefaultPwd", cipher}});
        sUserinfo user;
        CMainIni::currentUser(user);
        QCOMPARE(user.strUserName, QStringLiteral("carol"));
        // currentUser() hands out the password still encrypted, as stored, while
        // DeviceDefaultPwd() below returns the decrypted text. Callers must not mix up the two.
        QCOMPARE(user.strPassword, cipher);
        QCOMPARE(user.nType, 1);
        QVERIFY(CMainIni::isAutoLogin());
        QCOMPARE(CMainIni::DeviceDefaultPwd(), QStringLiteral("dev pass"));
        // A proposal kept in clear by an older file is still proposed.
        loadWith({{"DefaultDeviceInfo/DefaultPwd", "plain"}});
        // A text that does not decrypt is returned as it stands.
        QCOMPARE(CMainIni::DeviceDefaultPwd(), QStringLiteral("plain"));
    }

    void alarmIdIsNotLoaded()
    {
        // Cleared by hand, because loading does not touch this static member and a value from an
        // earlier test would still be in it.
        CMainIni::_AlarmID.clear();
        loadWith({{"AlarmGlobal/AlarmID", "A1"}, {"AlarmGlobal/AlarmSet", "S1"}});
        QVERIFY(CMainIni::GetAlarmID().isEmpty());
        QCOMPARE(CMainIni::GetAlarmSet(), QStringLiteral("S1"));
        // The setter updates both the member and the file, although the stored value will not be
        // read back at the next load.
        CMainIni::SetAlarmID("B2");
        QCOMPARE(CMainIni::GetAlarmID(), QStringLiteral("B2"));
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("AlarmGlobal/AlarmID").toString(),
                 QStringLiteral("B2"));
    }

    void longFontFamilyIsCut()
    {
        // 300 characters are stored and the first 255 are kept; the name is shortened and not
        // replaced by the default font.
        loadWith({{"GUI/Font", QString(300, QLatin1Char('a'))}});
        QCOMPARE(CMainIni::currentGUIFont(), QString(255, QLatin1Char('a')));
    }
};

KESTO_TEST(TestMainIni)
#include "tst_mainini.moc"
