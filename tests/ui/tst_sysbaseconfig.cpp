/*
 * Drives the settings page by scripted clicks, then reads the application's INI file and the admin
 * user's INI file to see what was stored. One site and one page serve the whole run: initTestCase
 * starts the site, replaces the question box with a recorder and takes the page from the widget
 * manager. Before each test function and each data row, init shows the page again, which refills
 * its controls from the stored settings. The settings themselves are not reset, so a value stored
 * by one test is still there for the next one.
 */
#include "testregistry.h"
#include "clientsite.h"
#include "fifowatch.h"
#include "exitloop.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/ckestocipher.h"
#include "core/cmainini.h"
#include "core/cseams.h"
#include "core/cuserfolder.h"
#include "localconfig/csysbaseconfig.h"
#include "localconfig/csystemconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"

#include "TavuTestControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace KestoTest;

// The basic settings page: where each control's value goes on "Apply", which changes ask for a
// restart and what the restart does, "Default", the check-box dependencies and the folder pickers.
class TestSysBaseConfig : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    // Owned here alone once initTestCase has cut it from its parent. Members are destroyed in
    // reverse order, so the page goes before m_site even if cleanupTestCase did not release it.
    std::unique_ptr<CSystemConfigWidget> m_page;
    QStringList m_questions;
    // Button index the replaced question box reports: 0 is Yes and 1 is No. It rests on No, so an
    // unexpected question does not make the page restart the program.
    int m_nAnswer = 1;

    CSysBaseConfig* form() { return m_page->baseConfig(); }
    // Hands out the page's own widgets, so a test sets the same controls the operator uses, and
    // also hidden ones such as the fluency list.
    Ui_CSysBaseConfig& ui() { return form()->form(); }

    // Asks the settings store through a QSettings of its own, not through CMainIni, so a value
    // that reached only CMainIni's memory would not pass. A missing key gives an invalid QVariant,
    // which reads as 0, false or an empty string.
    static QVariant appValue(const QString& key)
    {
        return QSettings(CMainIni::iniFile(), QSettings::IniFormat).value(key);
    }
    // Does the same for the per-user file. The path names admin, so these checks mean something
    // only while the page works for that user.
    static QVariant userValue(const QString& key)
    {
        return QSettings(CUserFolder::path("admin") + "/config.ini", QSettings::IniFormat).value(key);
    }
    // Shows the page afresh, as the operator opens its tab.
    void reshow()
    {
        // show() does nothing on a widget that is already visible; hiding it first is what brings
        // a new show event and with it the refill.
        m_page->hide();
        m_page->show();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // The translation folder of the runtime folder names the languages.
        QVERIFY(QDir().mkpath(m_site.dir.path() + "/translations"));
        // Two of these five names are languages. The Qt translations and the text file are there
        // to be left out, which languages() checks.
        for (const char* name : {"English.qm", "SimpChinese.qm", "SimpChinese_Qt.qm", "qt_de.qm", "notes.txt"}) {
            QFile f(m_site.dir.path() + "/translations/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(m_site.start(false));
        // A language the list offers, so that only a change of it asks for a restart.
        CMainIni::setLanguage("English");
        // Stands in for the modal question box, which would otherwise wait for a click. It keeps
        // the text for the tests to compare and answers at once with m_nAnswer.
        CSeams::get().ask = [this](const CQuestion& q) {
            m_questions << q.strText;
            return m_nAnswer;
        };
        m_page.reset(qobject_cast<CSystemConfigWidget*>(
            CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_SystemConfig)));
        QVERIFY(m_page);
        // Without a parent the page is a window of its own, and no parent can delete what m_page
        // already owns.
        m_page->setParent(nullptr);
        m_page->show();
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        // The page is deleted while the site it works on is still running.
        m_page.reset();
        m_site.stop();
    }

    void init()
    {
        // Questions and answer are reset before the page is shown, and the toast is cleared last,
        // so nothing left over from an earlier row or raised by the refill counts for the test.
        m_questions.clear();
        m_nAnswer = 1;
        reshow();
        clearToast();
    }

    void languages()
    {
        QComboBox* combo = ui().comboBoxLanguage;
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemData(i).toString();
        // Compares the item data, which is the name that gets stored, and not the visible text.
        // The order of the list is checked too.
        QCOMPARE(names, QStringList({"English", "SimpChinese"}));
    }

    // control -> key -> value, each stored by "Apply" without a restart question.
    void applyMapping_data()
    {
        // "value" is what the control is set to: an index for a list, a tick for a box, a number
        // for the spin box. "stored" is what the file must then hold, so list index 2 for the log
        // time becomes 90. Where two rows share a key they expect different values, so the second
        // cannot pass on what the first one left.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("perUser");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("record format H264") << "comboBoxRecordFormat" << QVariant(1) << false << "Local/RecordFormat" << QVariant(1);
        QTest::newRow("record format AVI") << "comboBoxRecordFormat" << QVariant(0) << false << "Local/RecordFormat" << QVariant(0);
        QTest::newRow("log 90 days") << "comboBoxLogRetentionTime" << QVariant(2) << true << "System/LogSavingdays" << QVariant(90);
        QTest::newRow("log 60 days") << "comboBoxLogRetentionTime" << QVariant(1) << true << "System/LogSavingdays" << QVariant(60);
        QTest::newRow("alarm list 60000") << "comboBoxAlarmInfoNum" << QVariant(1) << true << "System/MaxAlarmInfoNum" << QVariant(60000);
        QTest::newRow("alarm list 90000") << "comboBoxAlarmInfoNum" << QVariant(2) << true << "System/MaxAlarmInfoNum" << QVariant(90000);
        QTest::newRow("auto connect off") << "checkBoxAutoConnect" << QVariant(false) << false << "Local/autoConnectDevice" << QVariant(false);
        QTest::newRow("stream switching") << "checkBoxAutoSelectStream" << QVariant(true) << true << "Monitor/AutoStream" << QVariant(true);
        QTest::newRow("resume preview") << "checkBoxResumeLastPreviewStatus" << QVariant(true) << true << "Monitor/ResumePreview" << QVariant(true);
        QTest::newRow("sync time off") << "checkBoxAutoSyncSystemTime" << QVariant(false) << false << "Local/AutoSyncSystemTime" << QVariant(false);
        QTest::newRow("auto capture") << "checkBoxAutoCapture" << QVariant(true) << false << "GUI/AutoCapture" << QVariant(true);
        QTest::newRow("capture interval") << "lineEditAutoCapture" << QVariant(120) << false << "GUI/AutoCaptureTime" << QVariant(120);
        // Index 1 is stored as 2: the level comes from the item's data, not from its position.
        QTest::newRow("fluency (hidden)") << "comboBoxFluencyLevel" << QVariant(1) << false << "Local/FluencyLevel" << QVariant(2);
    }

    void applyMapping()
    {
        QFETCH(QString, control);
        QFETCH(QVariant, value);
        QFETCH(bool, perUser);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QObject* w = form()->findChild<QObject*>(control);
        QVERIFY(w);
        // The row gives only a name, so the cast finds out how to set the control.
        // lineEditAutoCapture arrives in the last branch: despite its name it is a spin box.
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(value.toInt());
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(value.toBool());
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            spin->setValue(value.toInt());
        ui().toolButtonApply->click();
        // An empty list proves that none of these settings asks for a restart.
        QCOMPARE(m_questions, QStringList());
        QCOMPARE(toast(), QString("Success!"));
        const QVariant got = perUser ? userValue(key) : appValue(key);
        // Compared as text because an INI value may come back as a string: "true" then matches
        // QVariant(true) and "90" matches QVariant(90).
        QCOMPARE(got.toString(), stored.toString());
        // Shown again, the control reads the stored value back.
        reshow();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            QCOMPARE(combo->currentIndex(), value.toInt());
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            QCOMPARE(box->isChecked(), value.toBool());
    }

    void fluencyReachesLibraryOnlyWhenChanged()
    {
        // Puts the list on the level already in force, so the first "Apply" has no change to pass
        // on.
        ui().comboBoxFluencyLevel->setCurrentIndex(ui().comboBoxFluencyLevel->findData(CMainIni::GetFluencyLevel()));
        TavuTest_RecordCalls(true);
        // The result is thrown away on purpose: taking the calls drops what was recorded so far,
        // and the count below covers this "Apply" alone.
        TavuTest_TakeCalls();
        ui().toolButtonApply->click();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetFluencylevel").size(), 0);
        // Picks a level that surely differs from the current one: 6, or 5 when 6 is already set.
        const int other = CMainIni::GetFluencyLevel() == 6 ? 5 : 6;
        ui().comboBoxFluencyLevel->setCurrentIndex(ui().comboBoxFluencyLevel->findData(other));
        ui().toolButtonApply->click();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetFluencylevel"), QStringList({QString::number(other)}));
        TavuTest_RecordCalls(false);
        QCOMPARE(CMainIni::GetFluencyLevel(), other);
    }

    // Which changes ask for a restart, and what each answer does.
    void restart_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("resume");
        // The second row of each kind undoes the change of the first: the language goes from
        // English to SimpChinese and back, and the alarm tips flip twice.
        QTest::newRow("language, No") << "language" << 1 << false;
        QTest::newRow("language, Yes, preview kept") << "language" << 0 << true;
        QTest::newRow("alarm tips, Yes, no preview") << "tips" << 0 << false;
        QTest::newRow("alarm tips, No") << "tips" << 1 << false;
    }

    void restart()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, resume);
        const QString preview = CUserFolder::path("admin") + "/preview.xml";
        // Removes a file left by an earlier row, so that finding it at the end proves this "Apply"
        // wrote it.
        QFile::remove(preview);
        m_nAnswer = answer;
        ui().checkBoxResumeLastPreviewStatus->setChecked(resume);
        const QString oldLanguage = CMainIni::currentLanguage();
        const bool oldTips = CMainIni::isShowAlarmTips();
        // Stays the old language in the "tips" rows, where the check below then shows that the
        // language was left alone.
        QString expectLanguage = oldLanguage;
        if (change == "language") {
            const int other = ui().comboBoxLanguage->findData(oldLanguage == "English" ? "SimpChinese" : "English");
            ui().comboBoxLanguage->setCurrentIndex(other);
            expectLanguage = ui().comboBoxLanguage->currentData().toString();
        } else {
            ui().checkBoxShowAlarmTips->setChecked(!oldTips);
        }
        // The click runs inside exitCodeOf because a Yes makes the page end the application; the
        // code is caught here and not acted on. Yes must give 799, No gives -3.
        const int code = exitCodeOf([this] { ui().toolButtonApply->click(); });
        QCOMPARE(m_questions, QStringList({"Do you want to restart this application immediately?"}));
        // The new values are stored whatever the answer.
        QCOMPARE(CMainIni::currentLanguage(), expectLanguage);
        QCOMPARE(appValue("Local/language").toString(), expectLanguage);
        QCOMPARE(CMainIni::isShowAlarmTips(), change == "tips" ? !oldTips : oldTips);
        QVERIFY(toast() != "Success!");
        QCOMPARE(code, answer == 0 ? 799 : -3);
        // The running preview is saved for the next start only when both hold: the restart was
        // accepted and "resume" is ticked.
        QCOMPARE(QFile::exists(preview), answer == 0 && resume);
    }

    void defaultStoresOnlyItsImmediateValues()
    {
        // Stores values unlike the defaults first (format 1, 90 days, 90000 entries, time sync
        // off), so that each check after "Default" sees a real change.
        ui().comboBoxRecordFormat->setCurrentIndex(1);
        ui().comboBoxLogRetentionTime->setCurrentIndex(2);
        ui().comboBoxAlarmInfoNum->setCurrentIndex(2);
        ui().checkBoxAutoSyncSystemTime->setChecked(false);
        ui().toolButtonApply->click();
        QCOMPARE(appValue("Local/RecordFormat").toInt(), 1);
        clearToast();

        ui().toolButtonDefault->click();
        QCOMPARE(userValue("System/LogSavingdays").toInt(), 30);
        QCOMPARE(userValue("System/MaxAlarmInfoNum").toInt(), 30000);
        QCOMPARE(appValue("Local/FluencyLevel").toInt(), 4);
        QCOMPARE(appValue("Local/AutoSyncSystemTime").toBool(), true);
        // The rest waits for "Apply".
        QCOMPARE(appValue("Local/RecordFormat").toInt(), 1);
        // The control already shows the default 0 while the file still holds 1: this is the part
        // that waits for "Apply".
        QCOMPARE(ui().comboBoxRecordFormat->currentIndex(), 0);
        QVERIFY(ui().checkBoxAutoConnect->isChecked());
        QVERIFY(ui().checkBoxShowAlarmTips->isChecked());
        QVERIFY(!ui().checkBoxRememberPassword->isChecked());
        QCOMPARE(ui().lineEditAutoCapture->value(), 60);
        QCOMPARE(ui().lineEditPicturePath->text(), CUserFolder::path("admin") + "/pictures");
        QCOMPARE(ui().lineEditLogPath->text(), CUserFolder::path("admin") + "/log");
        // clearToast() ran before the click, so an empty toast means "Default" itself reported
        // nothing.
        QCOMPARE(toast(), QString());
    }

    void dependencies()
    {
        ui().checkBoxRememberPassword->setChecked(true);
        ui().checkBoxAutoLogin->setChecked(true);
        // Unticking "remember" must take "Auto login" with it.
        ui().checkBoxRememberPassword->setChecked(false);
        QVERIFY(!ui().checkBoxAutoLogin->isChecked());

        // The two boxes bind each other: "resume" needs the connection, so ticking it ticks "auto
        // connect", and unticking "auto connect" unticks "resume". Starting with "auto connect"
        // off makes the first half visible.
        ui().checkBoxAutoConnect->setChecked(false);
        ui().checkBoxResumeLastPreviewStatus->setChecked(true);
        QVERIFY(ui().checkBoxAutoConnect->isChecked());
        ui().checkBoxAutoConnect->setChecked(false);
        QVERIFY(!ui().checkBoxResumeLastPreviewStatus->isChecked());

        ui().checkBoxAutoCapture->setChecked(true);
        QVERIFY(ui().lineEditAutoCapture->isEnabled());
        ui().checkBoxAutoCapture->setChecked(false);
        QVERIFY(!ui().lineEditAutoCapture->isEnabled());
    }

    void rememberPassword()
    {
        // The password remembered at login stays when the library does not hand it out.
        const QString cipher = EncryptRememberedPassword("admin");
        CMainIni::setUser("admin", cipher, 0);
        ui().checkBoxRememberPassword->setChecked(true);
        ui().toolButtonApply->click();
        QCOMPARE(appValue("Login/savepassword").toBool(), true);
        QCOMPARE(appValue("Login/username").toString(), QString("admin"));
        QString password;
        // Decrypted before comparing, so the test does not depend on the stored text being the
        // same cipher that was set above.
        QVERIFY(DecryptRememberedPassword(appValue("Login/password").toString(), password));
        QCOMPARE(password, QString("admin"));

        // Unticked, the stored password and the automatic login go.
        CMainIni::setAutoLogin(true);
        reshow();
        // The change made by this untick is what clears the automatic login. The user name is
        // meant to stay, as the last check shows.
        ui().checkBoxRememberPassword->setChecked(false);
        ui().toolButtonApply->click();
        QCOMPARE(appValue("Login/savepassword").toBool(), false);
        QCOMPARE(appValue("Login/password").toString(), QString());
        QCOMPARE(appValue("Login/autologin").toBool(), false);
        QCOMPARE(appValue("Login/username").toString(), QString("admin"));
    }

    // An "Apply" without touching the page keeps the start-up wizard switch as it was stored.
    void untouchedApplyKeepsWizardSwitch_data()
    {
        QTest::addColumn<bool>("stored");
        // Covers both switch positions and the way back to "on", so a page that always wrote one
        // fixed value would fail.
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
        QTest::newRow("on again") << true;
    }
    void untouchedApplyKeepsWizardSwitch()
    {
        QFETCH(bool, stored);
        CMainIni::setShowWizard(stored);
        reshow();
        ui().toolButtonApply->click();
        QCOMPARE(toast(), QString("Success!"));
        QCOMPARE(CMainIni::isShowWizard(), stored);
        QCOMPARE(appValue("GUI/showwizard").toBool(), stored);
    }

    // The hidden "Auto login" box goes back as filled, even beside an unticked "remember".
    void autoLoginStoredAsItsBox()
    {
        // Set through CMainIni because the page cannot be brought here by unticking "remember",
        // which would clear "Auto login" as well.
        CMainIni::setSavePassword(false);
        CMainIni::setAutoLogin(true);
        reshow();
        QVERIFY(!ui().checkBoxRememberPassword->isChecked());
        QVERIFY(ui().checkBoxAutoLogin->isChecked());
        ui().toolButtonApply->click();
        QCOMPARE(appValue("Login/autologin").toBool(), true);
        QCOMPARE(appValue("Login/savepassword").toBool(), false);
        // Settings outlive the test, so the automatic login is switched off again for those that
        // follow.
        CMainIni::setAutoLogin(false);
    }

    // A stored interval below the spin box's floor is shown and stored as 30.
    void shortCaptureIntervalStoredAsThirty()
    {
        // Goes past the page, since the spin box would not take 10. An "Apply" without any edit
        // then replaces the 10 with 30.
        CMainIni::SetAutoCaptureTime(10);
        reshow();
        QCOMPARE(ui().lineEditAutoCapture->value(), 30);
        ui().toolButtonApply->click();
        QCOMPARE(toast(), QString("Success!"));
        QCOMPARE(appValue("GUI/AutoCaptureTime").toInt(), 30);
    }

    // Without the client-configuration right nothing is stored: the library would refuse the
    // folders while the page reported success.
    void applyRefusedWithoutTheRight()
    {
        CGlobalLogic* logic = CGlobalLogic::Instance();
        // The rights are a bit mask; this user gets the monitor bit and no other.
        QVERIFY(logic->addUser("watcher", "watcher1", 1 << Tavu_Right_Monitor) > 0);
        QCOMPARE(logic->userLogin("watcher", "watcher1", 0, nullptr), 1);
        const int before = CMainIni::GetRecordFormat();
        // The format is 0 or 1, so 1 - before is always the other one, and a refused "Apply" can
        // be told from a stored one.
        ui().comboBoxRecordFormat->setCurrentIndex(1 - before);
        ui().toolButtonApply->click();
        QCOMPARE(toast(), QString("No Power!"));
        QCOMPARE(appValue("Local/RecordFormat").toInt(), before);
        // The login is shared by the whole run: later tests look into admin's files and need that
        // user back.
        QCOMPARE(logic->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void downloadFolderLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("170") << 170 << true;
        QTest::newRow("171") << 171 << false;
    }

    void downloadFolderLength()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        const QString before = ui().lineEditDownloadPath->text();
        // The leading slash counts, so 169 letters make a path of 170 characters, the longest
        // accepted. The folder need not exist, as no real dialog is opened.
        const QString chosen = "/" + QString(length - 1, QLatin1Char('d'));
        CSeams::get().chooseFolder = [&](QWidget*, const QString&, const QString&) { return chosen; };
        ui().toolButtonDownloadBrowse->click();
        QCOMPARE(ui().lineEditDownloadPath->text(), accepted ? chosen : before);
        QCOMPARE(toast(), accepted ? QString() : QString("Download path is too long, please reset the download path"));
        // The picture picker takes any length.
        ui().toolButtonBrowse->click();
        QCOMPARE(ui().lineEditPicturePath->text(), chosen);
        // The replaced picker refers to local variables of this function, so it has to be put back
        // before they go out of scope.
        CSeams::restore(&CSeams::chooseFolder);
    }

    void pickerStartsAtHomeAndCancelKeepsText()
    {
        QString start;
        CSeams::get().chooseFolder = [&](QWidget*, const QString&, const QString& dir) {
            start = dir;
            // An empty string is what a cancelled folder dialog returns.
            return QString();
        };
        ui().lineEditLogPath->setText(QString());
        ui().toolButtonLogPath->click();
        QCOMPARE(start, QString("/home"));
        ui().lineEditLogPath->setText("/var/kept");
        ui().toolButtonLogPath->click();
        QCOMPARE(start, QString("/var/kept"));
        QCOMPARE(ui().lineEditLogPath->text(), QString("/var/kept"));
        CSeams::restore(&CSeams::chooseFolder);
    }

    void storedValuesOutsideTheListsShowFirstItem()
    {
        // Written straight to the file, because the lists offer neither 45 nor 12345. The
        // temporary QSettings ends with the statement and so writes its value out before the page
        // reads it.
        QSettings(CUserFolder::path("admin") + "/config.ini", QSettings::IniFormat).setValue("System/LogSavingdays", 45);
        QSettings(CUserFolder::path("admin") + "/config.ini", QSettings::IniFormat).setValue("System/MaxAlarmInfoNum", 12345);
        reshow();
        QCOMPARE(ui().comboBoxLogRetentionTime->currentIndex(), 0);
        QCOMPARE(ui().comboBoxAlarmInfoNum->currentIndex(), 0);
        ui().toolButtonApply->click();
        // The values no list offers are not kept: "Apply" writes those of the first items shown.
        QCOMPARE(userValue("System/LogSavingdays").toInt(), 30);
        QCOMPARE(userValue("System/MaxAlarmInfoNum").toInt(), 30000);
    }

    // A FIFO at the place of the user's settings file holds the page up nowhere (QSettings would
    // wait for a writer for ever): shown, it reads the defaults; "Apply" and "Default" write nothing
    // there and say they are done.
    void userSettingsFifo()
    {
        const QString file = CUserFolder::path("admin") + "/config.ini";
        // Makes sure there is a file to remove, and gives it a value that would show as index 1.
        // Index 0 below therefore proves that the page read the defaults and not this old value.
        QSettings(file, QSettings::IniFormat).setValue("System/LogSavingdays", 60);
        QVERIFY(QFile::remove(file));
        FifoWatch fifo(file);
        QVERIFY(fifo.isMade());
        reshow();
        QCOMPARE(ui().comboBoxLogRetentionTime->currentIndex(), 0);
        QVERIFY(!ui().checkBoxAutoSelectStream->isChecked());
        ui().checkBoxAutoSelectStream->setChecked(true);
        ui().toolButtonApply->click();
        QCOMPARE(toast(), QString("Success!"));
        ui().toolButtonDefault->click();
        // Still no regular file: neither button replaced the FIFO with a new settings file.
        QVERIFY(!QFileInfo(file).isFile());
        QVERIFY(!fifo.blocked());
        QVERIFY(QFile::remove(file));
    }
};

// The class is declared in a .cpp file, so the moc output included below must come after it;
// without that include its meta-object code would be missing at link time.
KESTO_TEST(TestSysBaseConfig)
#include "tst_sysbaseconfig.moc"
