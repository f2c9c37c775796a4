/*
 * Drives the account pages against a simulated library: the rights dialog, one account tile, and
 * the row of tiles with its add button. The tests call a widget's slots or type into its fields,
 * then compare the shown texts and toasts, and for saves also ask the library what it stored. The
 * tile and list classes hold a Library from initTestCase to cleanupTestCase, so the tests of a
 * class share its accounts and login session. A test that logs in as someone else therefore logs
 * the administrator back in before it ends. The rights dialog is handed its records directly and
 * needs no library.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cmessagebox.h"
#include "core/crecordtext.h"
#include "shell/cuserauthoritywidget.h"
#include "core/cuserfolder.h"
#include "shell/cuserinfowidget.h"
#include "shell/cuserlistwidget.h"
#include "shell/cusermanagewidget.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <functional>

using namespace KestoTest;

namespace {

Tavu_UserInfo userRecord(long id, const char* name, int userType, unsigned rights)
{
    // Zeroing first leaves the password and the fields not set below empty or 0, which tests rely
    // on. It also ends the name: strncpy writes at most one byte less than the array, so the last
    // byte stays 0 even for a name that is too long.
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    user.lUserID = id;
    std::strncpy(user.szUserName, name, sizeof user.szUserName - 1);
    user.nUserType = userType;
    user.nUserRight = rights;
    return user;
}

// The accounts as the library holds them (asked directly, so that no page sees a listing).
QList<Tavu_UserInfo> libraryUsers()
{
    QList<Tavu_UserInfo> users;
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    // One record serves the whole walk and is copied into the list before the next call is given
    // it again. A result of 0 or less ends the loop, so a first call without an account gives an
    // empty list.
    for (int r = Tavu_Client_GetFirstUser(&user); r > 0; r = Tavu_Client_GetNextUser(&user))
        users << user;
    return users;
}

// Looks the name up in a fresh listing. When it is not found, out is left as it was, so callers
// check the result before they use the record.
bool libraryUser(const QString& name, Tavu_UserInfo* out)
{
    for (const Tavu_UserInfo& user : libraryUsers()) {
        // Names are compared as decoded text, not as raw bytes of the record.
        if (CRecordText::read(user.szUserName) == name) {
            *out = user;
            return true;
        }
    }
    return false;
}

// The simulated site in a folder of its own, with the settings read from it, logged in as its
// administrator.
struct Library {
    ClientSite site;
    bool start()
    {
        if (!site.dir.isValid())
            return false;
        // The order matters: the settings are read from the folder set here, so it has to be in
        // place before initData, and both before the site starts.
        CAppFolder::setPath(site.dir.path());
        CMainIni::initData();
        return site.start(false);
    }
    void stop() { site.stop(); }
};

} // namespace

// The rights dialog: the rights word and the ten rows.
class TestUserAuthorityWidget : public QObject
{
    Q_OBJECT

    static QList<int> ticked(const CUserAuthorityWidget& dlg)
    {
        // Collects the ticked rows in ascending order, so the result can be compared directly with
        // the lists in mapping_data.
        QList<int> rows;
        for (int r = 0; r < dlg.model()->rowCount(); ++r) {
            if (dlg.model()->item(r, 0)->checkState() == Qt::Checked)
                rows << r;
        }
        return rows;
    }

private slots:
    // Row r stands for bit r of the rights word. The columns give the word shown, the rows it must
    // tick, and the word that comes back after OK.
    void mapping_data()
    {
        QTest::addColumn<unsigned>("rights");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("afterOk");
        // 0x205 is 512 + 4 + 1, so bits 9, 2 and 0 are set and rows 0, 2 and 9 are ticked.
        QTest::newRow("0x205") << 0x205u << QList<int>{0, 2, 9} << 0x205;
        QTest::newRow("none") << 0u << QList<int>{} << 0;
        // Bits 10 to 15 have no row. OK builds the word from the ten rows alone, so 0xffff comes
        // back as 0x3ff, which is 1023.
        QTest::newRow("new account 0xffff") << 0xffffu << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 1023;
        QTest::newRow("first and last right") << 0x201u << QList<int>{0, 9} << 0x201;
        // A word with nothing but a bit beyond the rows ticks nothing and comes back as 0.
        QTest::newRow("bit 10 only") << 0x400u << QList<int>{} << 0;
    }
    void mapping()
    {
        QFETCH(unsigned, rights);
        QFETCH(QList<int>, rows);
        QFETCH(int, afterOk);
        CUserAuthorityWidget dlg;
        dlg.onShowUserAuthority(userRecord(7, "op", 1, 0x3ff)); // an earlier record leaves no rows behind
        Tavu_UserInfo user = userRecord(9, "op", 1, rights);
        user.nLoginType = 0;
        dlg.onShowUserAuthority(user);
        QCOMPARE(dlg.model()->rowCount(), 10);
        QCOMPARE(dlg.model()->item(2, 1)->text(), QString("PTZ"));
        // Column 0 carries both the tick and a number counted from 1, so row 9 reads 10; column 1
        // holds the name of the right.
        QCOMPARE(dlg.model()->item(9, 0)->text(), QString("10"));
        QCOMPARE(ticked(dlg), rows);

        // The signal carries the whole record, not just the rights. Id 9 shows that it is the
        // record shown last, not the earlier one with id 7.
        QSignalSpy spy(&dlg, &CUserAuthorityWidget::setUserInfo);
        dlg.onBtnOk();
        QCOMPARE(spy.size(), 1);
        const auto back = spy.at(0).at(0).value<Tavu_UserInfo>();
        QCOMPARE(int(back.nUserRight), afterOk);
        QCOMPARE(back.lUserID, 9L);
        QCOMPARE(QByteArray(back.szUserName), QByteArray("op"));
    }

    // The opposite direction to mapping: ticks set by hand must give the word, here 1 + 4 + 512 =
    // 0x205.
    void rowsToWord()
    {
        CUserAuthorityWidget dlg;
        dlg.onShowUserAuthority(userRecord(3, "op", 1, 0));
        for (int r : {0, 2, 9})
            dlg.model()->item(r, 0)->setCheckState(Qt::Checked);
        QCOMPARE(dlg.checkedRights(), 0x205);

        QCheckBox* all = dlg.findChild<QCheckBox*>("checkBoxSelectAll");
        all->setChecked(true);
        QCOMPARE(dlg.checkedRights(), 1023);
        all->setChecked(false);
        QCOMPARE(dlg.checkedRights(), 0);

        // Select All keeps its state into the next opening, whatever the record holds.
        all->setChecked(true);
        // The box stays checked although only bit 2 is ticked, so its state says nothing about the
        // rows after a record is shown.
        dlg.onShowUserAuthority(userRecord(4, "op", 1, 0x4));
        QVERIFY(all->isChecked());
        QCOMPARE(dlg.checkedRights(), 0x4);
        // Unchecking works here because the box was still checked. QCheckBox signals only a change
        // of state, so a box already cleared on opening would leave row 2 ticked.
        all->setChecked(false);
        QCOMPARE(dlg.checkedRights(), 0);

        QSignalSpy spy(&dlg, &CUserAuthorityWidget::setUserInfo);
        dlg.onBtnCancel();
        QCOMPARE(spy.size(), 0);
    }

    // User type 0 is the administrator and 1 an operator. The same dialog is then given an
    // operator, to show that the locked state does not stick to the next record.
    void administratorIsShownOnly()
    {
        CUserAuthorityWidget dlg;
        dlg.onShowUserAuthority(userRecord(1, "admin", 0, 0xffff));
        QVERIFY(!dlg.findChild<QCheckBox*>("checkBoxSelectAll")->isEnabled());
        const QList<QToolButton*> buttons = dlg.findChildren<QToolButton*>();
        int enabled = 0;
        // Counts over every tool button of the dialog, so a button added later that stays enabled
        // for the administrator makes this fail.
        for (QToolButton* b : buttons)
            enabled += b->isEnabled() ? 1 : 0;
        QCOMPARE(enabled, 1); // Cancel only
        dlg.onShowUserAuthority(userRecord(2, "op", 1, 0));
        QVERIFY(dlg.findChild<QCheckBox*>("checkBoxSelectAll")->isEnabled());
    }
};

// One tile against the simulated library.
class TestUserInfoWidget : public QObject
{
    Q_OBJECT

    Library m_lib;

    static QLineEdit* field(CUserInfoWidget& tile, const char* name) { return tile.findChild<QLineEdit*>(name); }
    static QToolButton* okButton(CUserInfoWidget& tile)
    {
        // The button is found by its text, so this needs the untranslated "OK"; with any other
        // text the result is nullptr.
        for (QToolButton* b : tile.findChildren<QToolButton*>()) {
            if (b->text() == "OK")
                return b;
        }
        return nullptr;
    }
    // An operator of the library with the given rights and password, as the list hands it over.
    Tavu_UserInfo addOperator(const QString& name, const QString& password, int rights)
    {
        // The record is read back from the library instead of being built here, so the tile gets
        // the real id and stored fields. If adding fails, the record stays zeroed, and callers
        // notice it by lUserID being 0.
        const int id = CGlobalLogic::Instance()->addUser(name, password, rights);
        Tavu_UserInfo user;
        std::memset(&user, 0, sizeof user);
        if (id > 0)
            libraryUser(name, &user);
        return user;
    }

private slots:
    void initTestCase() { QVERIFY(m_lib.start()); }
    void cleanupTestCase() { m_lib.stop(); }
    // Qt Test runs this before each test function and each data row, so a toast left by an earlier
    // row cannot satisfy a later check.
    void init() { clearToast(); }

    void nameRules_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor"); // -1: at the end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        const QString contain = "User name can not contain <>.[ ] %\"\\ /|:*'?";
        QTest::newRow("dot") << "op" << -1 << "." << "op" << contain;
        // Keys arrive one at a time: the slash is refused with a message, the x is taken, and the
        // message is still there afterwards.
        QTest::newRow("slash") << "op" << -1 << "/x" << "opx" << contain;
        // The cursor stands between p and a, so this space would be inside the name and is
        // refused, unlike a space at the end.
        QTest::newRow("inner space") << "opa" << 2 << " " << "opa" << contain;
        // The space at the end vanishes silently before the a arrives, so the name grows to "opa"
        // without a message.
        QTest::newRow("typed after a space") << "op" << -1 << " a" << "opa" << QString();
        QTest::newRow("leading ampersand") << "" << -1 << "&" << "" << "user name an not begin with &";
        // The limit lies between these two rows: 62 + 1 = 63 bytes are taken, and one more on top
        // of 63 is refused.
        QTest::newRow("63 bytes") << QString(62, 'a') << -1 << "b" << QString(62, 'a') + "b" << QString();
        QTest::newRow("64th byte") << QString(63, 'a') << -1 << "b" << QString(63, 'a') << "User name cannot be longer than 64 bits";
        QTest::newRow("trailing space vanishes") << "op" << -1 << " " << "op" << QString();
        QTest::newRow("plain") << "op" << -1 << "_2" << "op_2" << QString();
        // Typing inside the name keeps the cursor there; a refused character leaves it in place.
        QTest::newRow("typed inside") << "ab" << 1 << "xy" << "axyb" << QString();
        // The dot is refused with the cursor still at 1, so x lands between a and b. A cursor that
        // jumped to the end would give "abx".
        QTest::newRow("refused inside, then typed") << "ab" << 1 << ".x" << "axb" << contain;
    }
    void nameRules()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QCOMPARE(contain_length(), 43);
        CUserInfoWidget tile;
        tile.initWithInfo(userRecord(99, "op", 1, 0));
        // The name field can be typed into only once editing has begun.
        tile.onEditPassword();
        QLineEdit* name = tile.findChild<QLineEdit*>("lineEditName");
        QVERIFY(!name->isReadOnly());
        name->setText(start);
        name->setCursorPosition(cursor < 0 ? start.size() : cursor);
        // Cleared after the start text is set, so that only a message caused by the typed keys is
        // compared.
        clearToast();
        QTest::keyClicks(name, typed);
        QCOMPARE(name->text(), field);
        QCOMPARE(toast(), message);
    }

    // A stored name that breaks the rules (made elsewhere) leaves the field empty, not the record.
    void brokenStoredName()
    {
        CUserInfoWidget tile;
        tile.initWithInfo(userRecord(99, "a.b", 1, 0));
        QCOMPARE(field(tile, "lineEditName")->text(), QString());
        QCOMPARE(QByteArray(tile.userInfo().szUserName), QByteArray("a.b"));
        // The name rules also apply to text set from a record, so the toast appears without a key
        // being pressed.
        QCOMPARE(toast(), QString("User name can not contain <>.[ ] %\"\\ /|:*'?"));
    }

    void confirmationMatch()
    {
        CUserInfoWidget tile;
        Tavu_UserInfo user = userRecord(99, "op", 1, 0);
        // A stored password fills the password field while the confirmation starts empty. The two
        // differ, so OK is off until "old" is repeated, and goes off again when the password
        // changes.
        std::strcpy(user.szPassword, "old");
        tile.initWithInfo(user);
        tile.onEditPassword();
        QVERIFY(!okButton(tile)->isEnabled());
        field(tile, "lineEditConfirmPsw")->setText("old");
        QVERIFY(okButton(tile)->isEnabled());
        // The tile is not shown on screen, so isVisible would be false here. isVisibleTo asks
        // whether the label would appear if the tile did.
        QVERIFY(tile.findChild<QLabel*>("labelConfirmRight")->isVisibleTo(&tile));
        field(tile, "lineEditPassword")->setText("new");
        QVERIFY(!okButton(tile)->isEnabled());

        // With the empty password the library hands out, the tile may save at once (name only).
        CUserInfoWidget fresh;
        fresh.initWithInfo(userRecord(98, "op2", 1, 0));
        fresh.onEditPassword();
        QVERIFY(okButton(fresh)->isEnabled());
    }

    void passwordFieldsRefuseCopyAndPaste()
    {
        CUserInfoWidget tile;
        tile.initWithInfo(userRecord(99, "op", 1, 0));
        tile.onEditPassword();
        QLineEdit* password = field(tile, "lineEditPassword");
        password->setText("secret");
        // The clipboard is filled so that a paste that got through would change the text and be
        // noticed.
        QApplication::clipboard()->setText("pasted");
        QTest::keySequence(password, QKeySequence::Paste);
        QCOMPARE(password->text(), QString("secret"));
        QTest::keySequence(password, QKeySequence::SelectAll);
        // With nothing selected there is nothing to copy. Both usual ways to select are tried: the
        // key sequence and a double click, which normally selects a word.
        QVERIFY(!password->hasSelectedText());
        QTest::mouseDClick(password, Qt::LeftButton);
        QVERIFY(!password->hasSelectedText());
    }

    // Saving a name or a password keeps the account's rights, keeps the password when the field is
    // left empty, and moves the user's folder with the name.
    void saveKeepsRights()
    {
        const Tavu_UserInfo user = addOperator("keeper", "pw1", 0x205);
        QVERIFY(user.lUserID > 0);
        const QString oldFolder = CUserFolder::ensure("keeper");
        QVERIFY(!oldFolder.isEmpty());
        // The marker file tells a moved folder from a new one: it must turn up under the new name
        // while the old folder is gone.
        QFile marker(oldFolder + "/config.ini");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        CUserInfoWidget tile;
        tile.initWithInfo(user);
        tile.onEditPassword();
        field(tile, "lineEditName")->setText("keeper2");
        tile.onOK();
        QVERIFY(!tile.isEditing());
        QCOMPARE(toast(), QString());
        QCOMPARE(QByteArray(tile.userInfo().szUserName), QByteArray("keeper2"));

        Tavu_UserInfo stored;
        QVERIFY(libraryUser("keeper2", &stored));
        QCOMPARE(stored.nUserRight, 0x205u);
        QVERIFY(!QDir(oldFolder).exists());
        QVERIFY(QFile::exists(CUserFolder::path("keeper2") + "/config.ini"));

        // The password was kept; a new one is taken, the rights still stay.
        QCOMPARE(CGlobalLogic::Instance()->userLogin("keeper2", "pw1", 0, nullptr), 1);
        // The login just before switched the session to keeper2, and an operator may not edit, so
        // the administrator has to return before onEditPassword.
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
        tile.onEditPassword();
        field(tile, "lineEditPassword")->setText("pw2");
        field(tile, "lineEditConfirmPsw")->setText("pw2");
        tile.onOK();
        QVERIFY(!tile.isEditing());
        QVERIFY(libraryUser("keeper2", &stored));
        QCOMPARE(stored.nUserRight, 0x205u);
        QCOMPARE(CGlobalLogic::Instance()->userLogin("keeper2", "pw2", 0, nullptr), 1);
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void saveFailures_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("fixed"); // 0: the library answers by itself
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("editing");
        // A taken or an empty name leaves the tile in editing so that the user can correct it.
        // Another library error, such as -7, ends the editing.
        QTest::newRow("name taken") << "taken" << 0 << "the user was exist" << true;
        QTest::newRow("library -7") << "other" << -7 << "User edit error!-7" << false;
        QTest::newRow("empty name") << "" << 0 << "Input username please!" << true;
    }
    void saveFailures()
    {
        QFETCH(QString, newName);
        QFETCH(int, fixed);
        QFETCH(QString, message);
        QFETCH(bool, editing);
        // This runs for each data row, and its result is ignored because the name only has to
        // exist.
        addOperator("taken", QString(), 0);
        // The counter outlives the rows, so each gets an account of its own: failing1, failing2
        // and so on.
        static int s_count = 0;
        const Tavu_UserInfo user = addOperator(QString("failing%1").arg(++s_count), QString(), 3);
        QVERIFY(user.lUserID > 0);
        CUserInfoWidget tile;
        tile.initWithInfo(user);
        tile.onEditPassword();
        field(tile, "lineEditName")->setText(newName);
        // Set as late as possible, so that the replaced result goes to the edit made by onOK and
        // not to an earlier call.
        if (fixed)
            TavuTest_FixNextResult("Tavu_Client_EditUser", fixed);
        tile.onOK();
        QCOMPARE(toast(), message);
        QCOMPARE(tile.isEditing(), editing);
        // After a refused save the field shows the record's name again. The empty-name row is left
        // out of this check.
        if (!newName.isEmpty())
            QCOMPARE(field(tile, "lineEditName")->text(), CRecordText::read(user.szUserName));
        QVERIFY(field(tile, "lineEditConfirmPsw")->text().isEmpty());
        QCOMPARE(QByteArray(tile.userInfo().szUserName), QByteArray(user.szUserName));
    }

    // Rights from the dialog: saved, or reported and reverted when the library refuses them.
    void rightsSave()
    {
        const Tavu_UserInfo user = addOperator("rights", QString(), 0x1);
        CUserInfoWidget tile;
        tile.initWithInfo(user);
        Tavu_UserInfo changed = user;
        changed.nUserRight = 0x3ff;

        // The replaced result holds for one call. The first save is refused and the tile falls
        // back to 0x1; the same save repeated below reaches the library and succeeds.
        TavuTest_FixNextResult("Tavu_Client_EditUser", -15);
        tile.onSetUserInfo(changed);
        QCOMPARE(toast(), QString("User edit error!-15"));
        QCOMPARE(tile.userInfo().nUserRight, 0x1u);
        Tavu_UserInfo stored;
        QVERIFY(libraryUser("rights", &stored));
        QCOMPARE(stored.nUserRight, 0x1u);

        clearToast();
        tile.onSetUserInfo(changed);
        QCOMPARE(toast(), QString());
        QCOMPARE(tile.userInfo().nUserRight, 0x3ffu);
        QVERIFY(libraryUser("rights", &stored));
        QCOMPARE(stored.nUserRight, 0x3ffu);
    }

    // The logged-in administrator's own tile, and what a logged-in operator may do.
    void tilesBySession()
    {
        Tavu_UserInfo admin;
        QVERIFY(libraryUser("admin", &admin));
        CUserInfoWidget own;
        own.initWithInfo(admin);
        // isHidden tells whether a widget was hidden explicitly, so it also works on a tile that
        // is not on screen.
        QVERIFY(!own.tagButton()->isHidden());
        QVERIFY(own.removeButton()->isHidden());
        QVERIFY(!own.findChild<QLineEdit*>("lineEditName")->isEnabled());
        QVERIFY(!own.findChild<QToolButton*>("UserButton")->isEnabled());
        QVERIFY(own.findChild<QToolButton*>("EditDeviceButton")->isEnabled());

        const Tavu_UserInfo op = addOperator("worker", "workpw", 0x1);
        const Tavu_UserInfo other = addOperator("bystander", "otherpw", 0x1);
        QCOMPARE(CGlobalLogic::Instance()->userLogin("worker", "workpw", 0, nullptr), 1);
        CUserInfoWidget mine;
        mine.initWithInfo(op);
        CUserInfoWidget theirs;
        theirs.initWithInfo(other);
        // An operator's session: user and edit buttons are off on every tile, his own included,
        // and neither editing nor saving is taken.
        for (CUserInfoWidget* tile : {&mine, &theirs}) {
            QVERIFY(!tile->findChild<QToolButton*>("EditDeviceButton")->isEnabled());
            QVERIFY(!tile->findChild<QToolButton*>("UserButton")->isEnabled());
            clearToast();
            tile->onEditPassword();
            QVERIFY(!tile->isEditing());
            QCOMPARE(toast(), QString("No power"));
        }
        clearToast();
        field(mine, "lineEditPassword")->setText("workpw2");
        field(mine, "lineEditConfirmPsw")->setText("workpw2");
        // Calls the slot directly, past the refused editing, to show that saving checks the
        // session itself. The login with the old password then proves that nothing was stored.
        mine.onOK();
        QCOMPARE(toast(), QString("No power"));
        QCOMPARE(CGlobalLogic::Instance()->userLogin("worker", "workpw", 0, nullptr), 1);
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
    }

private:
    static int contain_length() { return QString("User name can not contain <>.[ ] %\"\\ /|:*'?").size(); }
};

// The list of tiles and its add button.
class TestUserListWidget : public QObject
{
    Q_OBJECT

    Library m_lib;

    // Reads the row from left to right: tiles by user name, the add button as "+", and everything
    // else as "filler". A spacer has no widget, so its null pointer also ends up as "filler".
    static QStringList rowOrder(CUserListWidget& list)
    {
        QStringList out;
        QHBoxLayout* row = list.rowLayout();
        for (int i = 0; i < row->count(); ++i) {
            QWidget* w = row->itemAt(i)->widget();
            if (auto* tile = qobject_cast<CUserInfoWidget*>(w))
                out << CRecordText::read(tile->userInfo().szUserName);
            else if (w == list.addButton())
                out << "+";
            else
                out << "filler";
        }
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_lib.start()); }
    void cleanupTestCase() { m_lib.stop(); }

    void addAndRemove()
    {
        CUserManageWidget page;
        QCOMPARE(page.objectName(), QString("MainWidget_UserManageWidget"));
        CUserListWidget& list = *page.userList();
        QCOMPARE(rowOrder(list), (QStringList{"admin", "+", "filler"}));
        CGlobalLogic::Instance()->getUserList(); // another listing adds no second tile
        QCOMPARE(list.tileCount(), 1);

        // New tiles go in before the add button. The first free name is "operator", and the next
        // one gets the number 2.
        list.onAddUser();
        list.onAddUser();
        QCOMPARE(rowOrder(list), (QStringList{"admin", "operator", "operator2", "+", "filler"}));
        Tavu_UserInfo added;
        for (const char* name : {"operator", "operator2"}) {
            QVERIFY(libraryUser(name, &added));
            QCOMPARE(added.nUserRight, 0u);
            QCOMPARE(added.nUserType, 1);
            // Without a password the new account cannot be used yet: not with the empty password.
            QVERIFY(CGlobalLogic::Instance()->userLogin(name, "", 0, nullptr) != 1);
        }
        // Sets the session again, so that the steps below do not depend on what the refused logins
        // left behind.
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);

        list.onAddUser();
        list.onAddUser();
        // The administrator and four operators make five tiles, and at that number the add button
        // is hidden. Removing one brings it back.
        QCOMPARE(list.tileCount(), 5);
        QVERIFY(list.addButton()->isHidden());

        // Removing acts at once, without a question.
        int asked = 0;
        // Takes the place of the question box and counts its calls. It holds a reference to the
        // local counter, so the seam must be restored before this function ends.
        CSeams::get().ask = [&](const CQuestion&) {
            ++asked;
            return 1;
        };
        const long id = list.tiles().at(1)->userInfo().lUserID;
        list.onUserRemoved(id);
        QCOMPARE(asked, 0);
        QCOMPARE(list.tileCount(), 4);
        QVERIFY(!list.addButton()->isHidden());
        QVERIFY(!libraryUser("operator", &added));
        // The tile count falls at once, but the layout is polled for up to five seconds because
        // the removed widget may leave the row only after events are processed.
        QTRY_COMPARE_WITH_TIMEOUT(rowOrder(list),
                                  (QStringList{"admin", "operator2", "operator3", "operator4", "+", "filler"}), 5000);

        // The next add takes the free name again.
        list.onAddUser();
        // Index 4 is the place after the administrator and the three remaining operators. The name
        // freed by the removal is used before a higher number.
        QCOMPARE(rowOrder(list).at(4), QString("operator"));

        // The administrator's account stays (the library refuses); its tile stays too.
        list.onUserRemoved(list.tiles().at(0)->userInfo().lUserID);
        QCOMPARE(list.tiles().at(0)->userInfo().nUserType, 0);

        // Outside an administrator's session nothing is added or removed.
        QVERIFY(CGlobalLogic::Instance()->addUser("clerk", "clerkpw", 0) > 0);
        QCOMPARE(CGlobalLogic::Instance()->userLogin("clerk", "clerkpw", 0, nullptr), 1);
        // Counted after clerk was added and logged in, so that the comparisons cover only the two
        // refused actions.
        const int tiles = list.tileCount();
        clearToast();
        list.onAddUser();
        QCOMPARE(toast(), QString("No power"));
        QCOMPARE(list.tileCount(), tiles);
        clearToast();
        list.onUserRemoved(list.tiles().at(1)->userInfo().lUserID);
        QCOMPARE(toast(), QString("No power"));
        QCOMPARE(list.tileCount(), tiles);
        QVERIFY(libraryUser("operator2", &added));
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
        // Checked again at the end, so it also covers the removals refused by the library and by
        // the session.
        QCOMPARE(asked, 0);
        CSeams::restore(&CSeams::ask);
    }
};

// Each class must be registered here. The moc include at the end is needed because the Q_OBJECT
// classes are defined in a source file, not in a header.
KESTO_TEST(TestUserAuthorityWidget)
KESTO_TEST(TestUserInfoWidget)
KESTO_TEST(TestUserListWidget)
#include "tst_userpages.moc"
