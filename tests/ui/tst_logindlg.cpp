#include "testregistry.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/ckestocipher.h"
#include "shell/clogindlg.h"
#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"
#include "shell/qpnglineedit.h"

#include "TavuTestControl.h"
#include "operatorinput.h"
#include "serverkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The login dialog against the simulated library, whose administrator is admin / admin.
class TestLoginDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    KestoTest::ServerKeyboard m_keys;

    QString iniValue(const QString& key) const
    {
        return QSettings(m_dir.path() + "/config.ini", QSettings::IniFormat).value(key).toString();
    }
    template <class T> static T* part(QWidget& dlg, const char* name) { return dlg.findChild<T*>(name); }
    static QLineEdit* userField(QWidget& dlg) { return part<QLineEdit>(dlg, "UserName"); }
    static QLineEdit* passwordField(QWidget& dlg) { return part<QLineEdit>(dlg, "Password"); }
    static QCheckBox* rememberBox(QWidget& dlg) { return part<QCheckBox>(dlg, "CommonCheckButton"); }
    static QComboBox* typeBox(QWidget& dlg) { return part<QComboBox>(dlg, "comboBoxAccountType"); }

    static QString toast() { return FancyMessageBox::Instance()->text(); }
    static void clearToast() { FancyMessageBox::Instance()->setText(QString()); }
    static void remember(const QString& password, int type = 0)
    {
        CMainIni::setUser("admin", password.isEmpty() ? QString() : EncryptPasswordText(password), type);
        CMainIni::setSavePassword(!password.isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_keys.isValid());
        CAppFolder::setPath(m_dir.path());
        CMainIni::initData();
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        CGlobalLogic::Instance();
    }

    void cleanupTestCase()
    {
        CGlobalLogic::Uninstance();
        CGlobalData::_User = "admin";
        CMainIni::_currentUser = sUserinfo();
        CMainIni::_bSavePassword = false;
        CAppFolder::setPath(QString());
    }

    void init()
    {
        clearToast();
        CGlobalData::_User.clear();
    }

    // Only the types the library offers are listed; the remembered type is found by its value.
    void accountTypeByCapability_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("savedType");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("usedType");
        QTest::addColumn<bool>("cloudLink");
        QTest::newRow("local only") << 0x1 << 1 << QStringList{"Local"} << 0 << false;
        QTest::newRow("cloud only") << 0x2 << 0 << QStringList{"Cloud"} << 1 << true;
        QTest::newRow("saved ARSP found by value") << 0xB << 3 << QStringList{"Local", "Cloud", "ARSP"} << 3 << false;
        QTest::newRow("saved type not offered") << 0xB << 2 << QStringList{"Local", "Cloud", "ARSP"} << 0 << false;
        QTest::newRow("saved cloud") << 0x3 << 1 << QStringList{"Local", "Cloud"} << 1 << true;
    }
    void accountTypeByCapability()
    {
        QFETCH(int, mask);
        QFETCH(int, savedType);
        QFETCH(QStringList, items);
        QFETCH(int, usedType);
        QFETCH(bool, cloudLink);
        CMainIni::setUser("admin", QString(), savedType);
        TavuTest_FixNextResult("Tavu_Client_GetPlatformCap", mask);
        CLoginDlg dlg;
        QStringList shown;
        for (int i = 0; i < typeBox(dlg)->count(); ++i)
            shown << typeBox(dlg)->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(dlg.currentAccountType(), usedType);
        QVERIFY(typeBox(dlg)->isHidden());
        QCOMPARE(part<QLabel>(dlg, "labelRegister")->isVisibleTo(&dlg), cloudLink);
        QCOMPARE(part<QLabel>(dlg, "labelNoAccount")->isVisibleTo(&dlg), cloudLink);
    }

    // The automatic login runs on the hidden dialog: it sets the current user and keeps the
    // remembered login; a password an older version kept under the built-in key moves to the
    // installation's own key.
    void autoLogin_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("oldForm");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("succeeds") << "admin" << false << true << QString();
        QTest::newRow("succeeds, older form") << "admin" << true << true << QString();
        QTest::newRow("wrong password") << "nimda" << false << false << "Invalid Password";
        QTest::newRow("wrong password, older form") << "nimda" << true << false << "Invalid Password";
    }
    void autoLogin()
    {
        QFETCH(QString, password);
        QFETCH(bool, oldForm);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        // The remembered type 2 is not offered: the login uses type 0, the remembered type stays.
        CMainIni::setUser("admin", oldForm ? EncryptPasswordText(password) : EncryptRememberedPassword(password), 2);
        CMainIni::setSavePassword(true);
        const QString stored = iniValue("Login/password");
        TavuTest_FixNextResult("Tavu_Client_GetPlatformCap", 0x1);
        CLoginDlg dlg;
        QCOMPARE(dlg.currentAccountType(), 0);
        QCOMPARE(passwordField(dlg)->text(), password);
        QCOMPARE(dlg.onAccept(), ok);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(toast(), message);
        QCOMPARE(CGlobalData::_User, ok ? QString("admin") : QString());
        QCOMPARE(iniValue("Login/savepassword"), QString("true"));
        const QString after = iniValue("Login/password");
        if (ok && oldForm) {
            QVERIFY(after.startsWith("k1:"));
            QString plain;
            bool bOld = true;
            QVERIFY(DecryptRememberedPassword(after, plain, &bOld));
            QVERIFY(!bOld);
            QCOMPARE(plain, password);
        } else {
            QCOMPARE(after, stored);
        }
        sUserinfo current;
        CMainIni::currentUser(current);
        QCOMPARE(current.strUserName, QString("admin"));
        QCOMPARE(current.strPassword, after);
        QCOMPARE(iniValue("Login/type"), QString("2"));
        QCOMPARE(current.nType, 2);
    }

    // A login from the shown dialog remembers the password only enciphered, and only when asked.
    void rememberedPassword_data()
    {
        QTest::addColumn<bool>("rememberIt");
        QTest::newRow("remember") << true;
        QTest::newRow("forget") << false;
    }
    void rememberedPassword()
    {
        QFETCH(bool, rememberIt);
        remember(QString());
        CLoginDlg dlg;
        QVERIFY(passwordField(dlg)->text().isEmpty());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg, kWaitMs));
        userField(dlg)->setText("admin");
        QTest::keyClicks(passwordField(dlg), "admin");
        rememberBox(dlg)->setChecked(rememberIt);
        QTest::keyClick(passwordField(dlg), Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(CGlobalData::_User, QString("admin"));

        const QString stored = iniValue("Login/password");
        QCOMPARE(iniValue("Login/savepassword"), rememberIt ? QString("true") : QString("false"));
        if (!rememberIt) {
            QVERIFY(stored.isEmpty());
            return;
        }
        // Under the installation's own key, which only the user can read; not under the built-in one.
        QVERIFY(!stored.contains("admin"));
        QVERIFY(QRegExp("k1:[0-9A-F]+").exactMatch(stored));
        QString plain;
        QVERIFY(!DecryptPasswordText(stored.mid(3), plain) || plain != "admin");
        QVERIFY(DecryptRememberedPassword(stored, plain));
        QCOMPARE(plain, QString("admin"));
        const int groupAndOthers = 0x0077;
        QCOMPARE(int(QFile::permissions(CMainIni::installationKeyFile()) & groupAndOthers), 0);
        QCOMPARE(int(QFile::permissions(m_dir.path() + "/config.ini") & groupAndOthers), 0);

        CLoginDlg next;
        QCOMPARE(passwordField(next)->text(), QString("admin"));
    }

    // The shown dialog logs in from the Login button and from Return in the password field; Return
    // in the user field does not. The keys come as the X server delivers them.
    void loginTriggers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Login button") << "button" << true;
        QTest::newRow("Return in password") << "Password" << true;
        QTest::newRow("Return in user field") << "UserName" << false;
    }
    void loginTriggers()
    {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        remember(QString());
        CLoginDlg dlg;
        dlg.show();
        userField(dlg)->setText("admin");
        passwordField(dlg)->setText("admin");
        if (how == "button") {
            QToolButton* login = nullptr;
            for (QToolButton* button : dlg.findChildren<QToolButton*>("CommonToolButton")) {
                if (button->text() == "Login")
                    login = button;
            }
            QVERIFY(login);
            QVERIFY(KestoTest::waitShownWindowsExposed());
            QWidget* shown = KestoTest::shownWidgetAt(login);
            QCOMPARE(shown, static_cast<QWidget*>(login));
            QTest::mouseClick(shown, Qt::LeftButton);
        } else {
            QWidget* field = dlg.findChild<QLineEdit*>(how);
            QVERIFY(field);
            {
                const KestoTest::ServerHold hold; // the dialog stays active until the key went through
                const QString inactive = m_keys.activate(&dlg);
                QVERIFY2(inactive.isEmpty(), qPrintable(inactive));
                field->setFocus(Qt::TabFocusReason);
                QCOMPARE(QApplication::focusWidget(), field);
                const QString failed = m_keys.click(&dlg, KestoTest::XKey_Return);
                QVERIFY2(failed.isEmpty(), qPrintable(failed));
            }
            // A button takes its shortcut with a short animated press: wait past it, so that a
            // login from a shortcut on the key would be seen.
            QTest::qWait(300);
        }
        QCOMPARE(dlg.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dlg.isVisible(), !accepted);
        QCOMPARE(CGlobalData::_User, accepted ? QString("admin") : QString());
    }

    // The keypad Enter key logs in from wherever the focus is in the shown dialog, once per press: a
    // wrong password is one failed attempt, told once, and the dialog stays open as typed. The key
    // comes as the X server delivers a key of the keypad, with its key code.
    void keypadEnter_data()
    {
        QTest::addColumn<QString>("focus"); // the widget holding the keyboard focus
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("in the user field") << "UserName" << "admin" << true << "";
        QTest::newRow("in the password field") << "Password" << "admin" << true << "";
        QTest::newRow("on the remember box") << "CommonCheckButton" << "admin" << true << "";
        QTest::newRow("on the Login button") << "Login" << "admin" << true << "";
        QTest::newRow("on the Exit button") << "Exit" << "admin" << true << "";
        QTest::newRow("in the user field, wrong password") << "UserName" << "nimda" << false << "Invalid Password";
        QTest::newRow("in the password field, wrong password") << "Password" << "nimda" << false
                                                               << "Invalid Password";
    }
    void keypadEnter()
    {
        QFETCH(QString, focus);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        remember(QString());
        CLoginDlg dlg;
        dlg.show();
        userField(dlg)->setText("admin");
        passwordField(dlg)->setText(password);
        const bool rememberBefore = rememberBox(dlg)->isChecked();
        QWidget* holder = dlg.findChild<QWidget*>(focus);
        for (QToolButton* button : dlg.findChildren<QToolButton*>("CommonToolButton")) {
            if (button->text() == focus)
                holder = button;
        }
        QVERIFY(holder);
        QVERIFY(holder->isVisible());
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        int logins = 0;
        auto countLogins = [&logins] {
            for (const QString& call : TavuTest_TakeCalls())
                if (call.startsWith(QLatin1String("Tavu_Client_UserLogin(")))
                    ++logins;
            return logins;
        };
        {
            const KestoTest::ServerHold hold; // the dialog stays active until the key went through
            const QString inactive = m_keys.activate(&dlg);
            QVERIFY2(inactive.isEmpty(), qPrintable(inactive));
            holder->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), holder);
            const QString failed = m_keys.click(&dlg, KestoTest::XKey_KeypadEnter);
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        QTRY_COMPARE(countLogins(), 1);
        // The Login button takes its shortcut with a short animated press: wait past it, so that a
        // second login for the same press would be seen.
        QTest::qWait(300);
        QCOMPARE(countLogins(), 1);
        TavuTest_RecordCalls(false);

        QCOMPARE(dlg.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dlg.isVisible(), !accepted);
        QCOMPARE(toast(), message);
        QCOMPARE(CGlobalData::_User, accepted ? QString("admin") : QString());
        // The key pressed nothing else on its way: the remember box keeps its state and the fields
        // what was typed.
        QCOMPARE(rememberBox(dlg)->isChecked(), rememberBefore);
        QCOMPARE(userField(dlg)->text(), QString("admin"));
        QCOMPARE(passwordField(dlg)->text(), password);
    }

    // A remembered password of 32 three-byte characters (longer than the cipher's usual 96-byte
    // buffers) comes back whole.
    void rememberedLongPassword()
    {
        const QString password(32, QChar(0x20AC));
        const QByteArray bytes = password.toLocal8Bit();
        QCOMPARE(bytes.size(), 96);
        QByteArray cipher(2 * ((bytes.size() & ~7) + 8) + 1, '\0');
        EncryptStringEX(bytes.constData(), cipher.data());
        CMainIni::setUser("admin", QString::fromLatin1(cipher.constData()), 0);
        CMainIni::setSavePassword(true);
        CLoginDlg dlg;
        QCOMPARE(passwordField(dlg)->text(), password);
    }

    void emptyUserIsRefused()
    {
        CLoginDlg dlg;
        userField(dlg)->clear();
        QVERIFY(!dlg.onAccept());
        QCOMPARE(toast(), QString("Identification failed: user is empty!"));
    }

    void registerLink_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("html");
        QTest::newRow("https") << "https://cloud.example.com/signup?a=1&b=<2>"
                               << "<a href=\"https://cloud.example.com/signup?a=1&amp;b=%3C2%3E\">Register";
        QTest::newRow("quote") << "http://cloud.example.com/\"onmouseover=\"x"
                               << "<a href=\"http://cloud.example.com/%22onmouseover=%22x\">Register";
        QTest::newRow("script") << "javascript:alert(1)" << "Register";
        QTest::newRow("file") << "file:///etc/passwd" << "Register";
        QTest::newRow("empty") << "" << "Register";
    }
    void registerLink()
    {
        QFETCH(QString, url);
        QFETCH(QString, html);
        QCOMPARE(CLoginDlg::registerLinkHtml(url), html);
    }

    void pngLineEdit()
    {
        QLineEdit plain;
        auto* icon = new QPngLineEdit(&plain, "user.png");
        QCOMPARE(plain.findChildren<QToolButton*>().size(), 1);
        QCOMPARE(plain.textMargins().left(), 40);
        QVERIFY(!icon->rightButton());

        QLineEdit password;
        password.resize(200, 40);
        auto* withRight = new QPngLineEdit(&password, "lock.png", true, "eye");
        QVERIFY(withRight->rightButton());
        QCOMPARE(withRight->rightButton()->objectName(), QString("PasswordToolButton"));
        QCOMPARE(withRight->rightButton()->pos(), QPoint(160, 0));
        QSignalSpy spy(withRight, &QPngLineEdit::clickedRightBtn);
        withRight->rightButton()->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
    }
};

KESTO_TEST(TestLoginDlg)
#include "tst_logindlg.moc"
