// The device accounts page, its dialogs and the security questions window on the simulated
// recorder: the requests of the account commands byte for byte, the answers' texts, the checks.
#include "testregistry.h"

#include "configtestpage.h"
#include "operatorinput.h"

#include "core/cgloballogic.h"
#include "core/ckestocipher.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "deviceconfig/accounts/cusermanageraddgroup.h"
#include "deviceconfig/accounts/cusermanageradduser.h"
#include "deviceconfig/accounts/cusermanagerconfig.h"
#include "deviceconfig/accounts/cusermanagerdeletegroup.h"
#include "deviceconfig/accounts/cusermanagermodifypassword.h"
#include "deviceconfig/accounts/cusermanagermodifyuser.h"
#include "deviceconfig/accounts/cusermanagersafequestion.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/system/ctoolmanagerconfig.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/cmessagebox.h"

#include "TavuTestControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QBitmap>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <memory>

using namespace KestoTest;

namespace {

using Accounts = tagTavu_UserManageInfo;

// strncpy takes at most width - 1 bytes and pads a shorter text with zeros, and the memset
// supplies the last byte. A text of 40 characters in a field of 32 is therefore cut to 31 and
// still ends in a zero. The zero filling matters because many tests compare whole records and
// fields byte for byte, not just the text up to its end.
void setAccountText(char* field, int width, const char* text)
{
    std::memset(field, 0, size_t(width));
    std::strncpy(field, text, size_t(width - 1));
}

// A small accounts record: the device offers four rights (one unknown to the client's table);
// group "user" holds a right the device no longer offers; "default" is a reserved device user.
std::unique_ptr<Accounts> smallAccounts()
{
    // The parentheses zero the record. The code below counts on that: users are appended with
    // nUserNum++ and rights with nRightNum++, both from 0, and the slots behind the last entry
    // have to be zero for the byte comparisons.
    std::unique_ptr<Accounts> a(new Accounts());
    const char* rights[] = {"Account", "Monitor_01", "Replay_16", "FutureRight"};
    a->nRightNum = 4;
    for (int i = 0; i < 4; ++i)
        setAccountText(a->szRightList[i], 32, rights[i]);
    // The positions are part of the contract with the tests, which choose groups by index: 0 is
    // "admin", 1 is "user" and 2 is "empty". Inserting a group before them would change what those
    // tests select.
    a->nGroupNum = 3;
    setAccountText(a->groupList[0].szName, 32, "admin");
    setAccountText(a->groupList[0].szMemo, 32, "all");
    a->groupList[0].nRightNum = 4;
    for (int i = 0; i < 4; ++i)
        setAccountText(a->groupList[0].szRights[i], 32, rights[i]);
    setAccountText(a->groupList[1].szName, 32, "user");
    setAccountText(a->groupList[1].szMemo, 32, "viewers");
    a->groupList[1].nRightNum = 3;
    setAccountText(a->groupList[1].szRights[0], 32, "Monitor_01");
    // The withdrawn right stands between two offered ones on purpose of the index checks: a
    // request built from this group has to close the gap, so "Replay_16" moves from slot 2 to slot
    // 1.
    setAccountText(a->groupList[1].szRights[1], 32, "OldRight");
    setAccountText(a->groupList[1].szRights[2], 32, "Replay_16");
    setAccountText(a->groupList[2].szName, 32, "empty");
    setAccountText(a->groupList[2].szMemo, 32, "no users");
    // No user below names this group, so it is the one a deletion can succeed on; "admin" and
    // "user" both have members and are refused by the device.
    a->groupList[2].nRightNum = 1;
    setAccountText(a->groupList[2].szRights[0], 32, "Monitor_01");
    struct U {
        const char* name;
        const char* group;
        unsigned char reserved;
        std::initializer_list<const char*> rights;
    };
    // Users are also addressed by index. "admin" and "default" are both reserved, yet a channel's
    // table leaves out "default" alone. "guest" is the ordinary user that tests delete and modify.
    // "lost" names a group that is not in the record, which exercises the fallback to the first
    // group in the modify dialog.
    const U users[] = {{"admin", "admin", 1, {"Monitor_01", "Replay_16", "Account"}},
                       {"default", "user", 1, {"Monitor_01"}},
                       {"guest", "user", 0, {"Replay_16"}},
                       {"lost", "nogroup", 0, {"Monitor_01"}}};
    for (const U& u : users) {
        // The reference is taken to the slot at the old count while the count goes up, so the
        // entry is already part of the record when its fields are filled.
        tagTavu_UserAccountInfo& e = a->userList[a->nUserNum++];
        setAccountText(e.szName, 32, u.name);
        setAccountText(e.szGroupName, 32, u.group);
        setAccountText(e.szMemo, 32, "memo");
        e.byReserved = u.reserved;
        e.bySharable = 1;
        for (const char* r : u.rights)
            setAccountText(e.szRights[e.nRightNum++], 32, r);
    }
    return a;
}

// Reads a field that may be full to its last byte without a terminator: the length is bounded by
// the width, so a 32-byte field yields at most 32 characters and the read does not run on into the
// next field.
QString text(const char* field, int width)
{
    return QString::fromLocal8Bit(field, int(qstrnlen(field, uint(width))));
}

} // namespace

// Runs all tests on one simulated recorder and one configuration frame. The usual path is: store
// an accounts record, open the page, set m_drive to the operator's steps, call the page's slot,
// then compare the toast, the request bytes and the table. The dialogs belong to the page and are
// used again between openings, so tests must not expect a fresh dialog. Calls to settle() mark the
// points where the device's answers are let in; a request is copied before them.
class TestAccountPages : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_dvr = 0;
    // The answer the replaced question box gives: 0 confirms and 1 declines, as the deletion rows
    // show. init() sets it back to 1, so a test that wants a confirmed question has to say so.
    int m_nAnswer = 1;
    QStringList m_questions;
    // Runs inside a dialog's modal run: the operator's steps, then the dialog's result.
    std::function<void(QDialog*)> m_drive;
    // The dialogs in the order they were run. Its size tells whether a command opened a dialog at
    // all; the pointers are not owned here.
    QList<QDialog*> m_ran;
    // Requests of the account commands as they left the dialog or page (command, bytes).
    QList<QPair<int, QByteArray>> m_requests;

    // The accounts the device holds, with the list of rights it offers.
    void storeAccounts(const Accounts& a, int nChannel = -1)
    {
        // The QByteArray holds a copy, so the save gets writable bytes while the const argument
        // stays as it is. The same bytes go to the simulated device and through the client's own
        // save, and settle() then lets the outcome of the save arrive before a page is opened on
        // it.
        QByteArray data(reinterpret_cast<const char*>(&a), int(sizeof a));
        TavuTest_SetDeviceOwnBytes(m_dvr, Tavu_Cfg_UserManager, data);
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, nChannel, Tavu_Cfg_UserManager, data.data(), data.size()) > 0);
        settle();
    }

    // Leaves the page of the test before, binds the recorder or one of its channels (-1 stands for
    // the device itself) and then opens the accounts page. The binding has to be settled before
    // the page opens, since the page works on the bound device. The toast is cleared last, so that
    // a later comparison sees only what the test itself caused.
    CUserManagerConfig* open(int nChannel = -1)
    {
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(m_dvr, nChannel);
        settle();
        bind(m_dvr, nChannel);
        auto* page = ClientSite::openConfigPage<CUserManagerConfig>(m_frame, ConfigFunction_UserManager);
        clearToast();
        return page;
    }

    // As the administrator: the device offers password reset by a verification code (ability byte
    // 200) when value is 1, so that every read of its abilities says so, however late the frame's
    // own read comes. The byte as it was, or -1 when the abilities could not be read or saved.
    int offerResetByCode(int value)
    {
        tagTavu_DeviceAbility ability = {};
        // A result of 0 or less means that nothing was read. The method then returns -1 without
        // touching the device; callers check for a value of at least 0, which any real byte
        // satisfies.
        if (m_logic->getDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_Ability, reinterpret_cast<char*>(&ability),
                                             int(sizeof ability), -1) <= 0)
            return -1;
        // The old value has to be taken before the byte is overwritten, because the callers pass
        // it to this same method at their end to put the device back as it was.
        const int was = ability.byAbility[Tavu_Ability_ResetByCode];
        ability.byAbility[Tavu_Ability_ResetByCode] = static_cast<unsigned char>(value);
        TavuTest_SetDeviceOwnBytes(m_dvr, Tavu_Cfg_Ability,
                                   QByteArray(reinterpret_cast<const char*>(&ability), int(sizeof ability)));
        return was;
    }

    // The record is stored first, because opening the page reads it.
    CUserManagerConfig* openWith(const Accounts& a, int nChannel = -1)
    {
        storeAccounts(a, nChannel);
        return open(nChannel);
    }

    // The account-command saves the library received since the last call.
    QStringList accountCalls()
    {
        // Taking the recorded calls also empties the list, so a second call reports only what came
        // in between. Each call is text, split at its commas; the third piece is the command.
        // Commands from 55 to 61 are the account commands, for example 60 for deleting a user and
        // 61 for deleting a group. A piece that is not a number becomes 0 and falls out of the
        // range.
        QStringList out;
        for (const QString& c : callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_SetDeviceConfig"))) {
            const QStringList args = c.split(QStringLiteral(", "));
            if (args.size() > 2 && args[2].toInt() >= 55 && args[2].toInt() <= 61)
                out << args[2];
        }
        return out;
    }

    // Makes a deep copy. The dialog empties its request when it closes, so a test that looks at
    // the bytes afterwards needs its own.
    static QByteArray bytesOf(const std::vector<char>& v) { return QByteArray(v.data(), int(v.size())); }

    // Joins the number, the user and the group of each row with single spaces, as in "4 lost
    // nogroup". A space that belongs to the name shows up beside the joining one, so the user "
    // bob" gives two spaces in a row.
    QStringList rowsOf(CUserManagerConfig* page)
    {
        QStringList rows;
        QStandardItemModel* m = page->userModel();
        for (int r = 0; r < m->rowCount(); ++r)
            rows << m->item(r, 0)->text() + ' ' + m->item(r, 1)->text() + ' ' + m->item(r, 2)->text();
        return rows;
    }

    // Writes each right as its name from column 1 followed by the tick from column 0, "+" for
    // ticked and "-" for not, for example "Replay_16+". The rows keep the order of the model, so a
    // comparison checks the order as well.
    static QStringList rightRows(CAccountDialog* dlg)
    {
        QStringList rows;
        QStandardItemModel* m = dlg->rightsModel();
        for (int r = 0; r < m->rowCount(); ++r)
            rows << m->item(r, 1)->text() + (m->item(r, 0)->checkState() == Qt::Checked ? "+" : "-");
        return rows;
    }

    // Finds the row by the name in column 1. A name without a row changes nothing, so the earlier
    // selection would stay.
    void selectUser(CUserManagerConfig* page, const QString& name)
    {
        for (int r = 0; r < page->userModel()->rowCount(); ++r)
            if (page->userModel()->item(r, 1)->text() == name)
                page->tableViewUser->selectRow(r);
    }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip the test functions, so they may rely
        // on the logic, the recorder and the frame being there. The site has to be started before
        // its logic pointer is taken.
        QVERIFY(m_site.start());
        m_logic = m_site.logic;
        m_dvr = m_site.addRecorder("DVR");
        QVERIFY(m_dvr > 0);
        m_frame = ClientSite::showConfigFrame();
        QVERIFY(m_frame);
        // Stands in for the question box, which would wait for a person: it notes the text and
        // returns the prepared answer at once.
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            return m_nAnswer;
        };
        // Takes the place of a dialog's modal loop. The result is set to 0 first, because the
        // dialogs are reused and one accepted in an earlier opening would still report that.
        // m_drive then acts as the operator, and whatever result the dialog has by then is
        // returned. Without m_drive the dialog counts as cancelled right away.
        CSeams::get().runDialog = [this](QDialog* dialog) {
            m_ran << dialog;
            dialog->setResult(0);
            if (m_drive)
                m_drive(dialog);
            return dialog->result();
        };
        // Requests are copied when they leave, before the dialog or page may release them.
        connect(m_logic, &CGlobalLogic::deviceConnected, this, [this](long) {});
    }

    void cleanupTestCase()
    {
        // Answers still on their way are let in while the page and the recorder exist; only then
        // is the site taken down.
        settle();
        m_site.stop();
    }

    void init()
    {
        m_nAnswer = 1;
        m_questions.clear();
        // The lambdas of earlier tests capture local variables by reference. One left in place
        // would write into variables of a finished function as soon as the next dialog ran.
        m_drive = nullptr;
        m_ran.clear();
        clearToast();
        TavuTest_RecordCalls(true);
        // Throws away the calls recorded so far, so that accountCalls() starts from nothing in
        // each test function.
        TavuTest_TakeCalls();
    }

    void cleanup()
    {
        TavuTest_RecordCalls(false);
    }

    // ---- the right-name table and the name check ----------------------------------------------

    void rightNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::newRow("first") << "Account" << 0;
        // The search compares case too: the same letters in another case are not found and give
        // -1.
        QTest::newRow("other case") << "account" << -1;
        QTest::newRow("device's newer right") << "FutureRight" << -1;
        // The table is not in numerical order: "Replay_17" stands at 69 and "Replay_16" only at
        // 73. Sorting it would move the positions checked here.
        QTest::newRow("Replay_16 after Replay_20") << "Replay_16" << 73;
        QTest::newRow("Replay_17 before it") << "Replay_17" << 69;
        QTest::newRow("last") << "ImExport" << 99;
    }
    void rightNames()
    {
        QFETCH(QString, name);
        QFETCH(int, position);
        STR_RIGHT_LANGUAGE table = STR_RIGHT_LANGUAGE::build();
        QCOMPARE(table.strRightNameList.size(), 100);
        QCOMPARE(table.strRightLanguageList.size(), 100);
        // removeDuplicates returns how many entries it removed, and it works on a copy, so the
        // table itself is not changed. With 100 names and no duplicate, the last position is 99,
        // as the last row expects.
        QCOMPARE(QStringList(table.strRightNameList).removeDuplicates(), 0);
        QCOMPARE(table.getNumByRightLanguage(name), position);
        // Without a translation the display text is the name, also for names the table lacks.
        QCOMPARE(table.displayText(name), name);
    }

    void nameCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "bob" << true;
        QTest::newRow("ampersand inside") << "b&b" << true;
        // Leading spaces are accepted and kept, but they do not hide what follows: a name of
        // spaces alone is refused as empty, and "  &bob" is refused like "&bob".
        QTest::newRow("leading space") << " bob" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("only spaces") << "   " << false;
        QTest::newRow("leading ampersand") << "&bob" << false;
        QTest::newRow("ampersand after spaces") << "  &bob" << false;
        for (const char* bad : {"a.b", "a[b", "a]b", "a%b", "a\"b", "a\\b"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << false;
    }
    void nameCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString notice = QStringLiteral("refused");
        QCOMPARE(CAccountDialog::isTrueName(name, notice), accepted);
        // init() cleared the toast, so an empty one here shows that an accepted name causes no
        // notice, not merely that the function returned true.
        QCOMPARE(toast(), accepted ? QString() : notice);
    }

    // ---- the page ---------------------------------------------------------------------------

    void userTable_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("device") << -1
                                << QStringList{"1 admin admin", "2 default user", "3 guest user", "4 lost nogroup"};
        // On a channel the reserved user "default" is left out and the numbers close up, so
        // "guest" moves from 3 to 2. "admin" is reserved as well and still listed, so the reserved
        // flag alone does not decide.
        QTest::newRow("channel") << 2 << QStringList{"1 admin admin", "2 guest user", "3 lost nogroup"};
    }
    void userTable()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, rows);
        CUserManagerConfig* page = openWith(*smallAccounts(), channel);
        QVERIFY(page && page->isEnabled());
        QCOMPARE(rowsOf(page), rows);
        // The row is split at its spaces and piece 1 is the user name: "default" for the device
        // and "guest" for the channel. Both belong to the group "user", which is why the status
        // tip can be a fixed text.
        QCOMPARE(page->userModel()->item(1, 0)->data(Qt::ToolTipRole).toString(), rows[1].section(' ', 1, 1));
        QCOMPARE(page->userModel()->item(1, 0)->data(Qt::StatusTipRole).toString(), QStringLiteral("user"));
    }

    // Which login and record offer the security questions (ability byte 177 set or not).
    void safeQuestionButton_data()
    {
        QTest::addColumn<bool>("ability");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("withAdmin");
        QTest::addColumn<bool>("loginHasAccount");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no ability") << false << "admin" << true << true << false;
        // The rows spell out the rule. Without the ability the button is hidden for all logins
        // tried. When the record holds an "admin", the login has to be that account, even if
        // another one holds the right "Account". When there is no "admin", the login's own entry
        // has to hold that right, and a login that the record does not know gets no button.
        QTest::newRow("admin logged in") << true << "admin" << true << true << true;
        QTest::newRow("other login, admin present") << true << "guest" << true << true << false;
        QTest::newRow("no admin, login holds Account") << true << "guest" << false << true << true;
        QTest::newRow("no admin, login lacks Account") << true << "guest" << false << false << false;
        QTest::newRow("no admin, login unknown") << true << "nobody" << false << true << false;
    }
    void safeQuestionButton()
    {
        QFETCH(bool, ability);
        QFETCH(QString, login);
        QFETCH(bool, withAdmin);
        QFETCH(bool, loginHasAccount);
        QFETCH(bool, shown);
        std::unique_ptr<Accounts> a = smallAccounts();
        if (!withAdmin)
            setAccountText(a->userList[0].szName, 32, "root");
        // "guest" holds "Account" as its last right, after many others.
        tagTavu_UserAccountInfo& guest = a->userList[2];
        // Restarting the count at 0 overwrites the rights the entry came with. With the 150
        // fillers "Account" lands in slot 150, so a search that stops early would miss it; the
        // last row pair with and without the right shows the difference.
        guest.nRightNum = 0;
        for (int i = 0; i < 150; ++i)
            setAccountText(guest.szRights[guest.nRightNum++], 32, qPrintable(QString("Monitor_%1").arg(i)));
        if (loginHasAccount)
            setAccountText(guest.szRights[guest.nRightNum++], 32, "Account");
        storeAccounts(*a);
        // The real call fills the structure and only the user name is replaced afterwards, so the
        // rest of the device information stays true to the recorder. The login is captured by
        // value because the seam keeps the lambda.
        CSeams::get().deviceInfo = [login](long id, Tavu_DeviceInfo* info) {
            const int r = Tavu_Client_GetDeviceInfo(id, info);
            setAccountText(info->szUserName, int(sizeof info->szUserName), qPrintable(login));
            return r;
        };
        // The same steps as open(), written out because the ability byte has to be set between the
        // binding, which provides the ability array, and the opening of the page, which decides
        // about the button.
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(m_dvr, -1);
        settle();
        bind(m_dvr, -1);
        QVERIFY(CConfigPageBase::_commonInfo.pAbility);
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_SafeQuestion] = ability ? 1 : 0;
        CUserManagerConfig* page = ClientSite::openConfigPage<CUserManagerConfig>(m_frame, ConfigFunction_UserManager);
        // The page has taken the login by now. Restoring the seam before the checks below keeps a
        // failed one from leaving the false login to later tests.
        CSeams::restore(&CSeams::deviceInfo);
        QVERIFY(page);
        // isVisibleTo asks whether the button would show whenever the page does, so the result
        // does not depend on the window being on the screen.
        QCOMPARE(page->btnSafeQuestion->isVisibleTo(page), shown);
    }

    void failedReadLeavesOnlyCancel()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        QVERIFY(page->isConfigLoaded());
        // The page had loaded well, so its buttons were usable before. It is shown again and then
        // handed a failed answer directly, with no data and a length of 0; the event loop does not
        // run in between, so no good answer can slip in first.
        page->hide();
        page->show();
        m_frame->onDeviceConfigUpdate(m_dvr, -1, Tavu_Cfg_UserManager, nullptr, 0, Tavu_Result_Offline);
        for (QToolButton* b : page->findChildren<QToolButton*>())
            QCOMPARE(b->isEnabled(), b == page->toolButtonCancel);
        // Cancel has to do its work even without a record: exactly one request to go back to the
        // main panel.
        QSignalSpy left(page, &CConfigPageBase::returnToMainPanel);
        page->toolButtonCancel->click();
        QCOMPARE(left.count(), 1);
    }

    // Any record from a device opens the page and every dialog without reading past an array.
    void randomRecordIsSafe()
    {
        // The fixed seed gives the same bytes in each run, so a failure can be repeated. Changing
        // it changes the record under test.
        QRandomGenerator random(54);
        std::unique_ptr<Accounts> a(new Accounts());
        auto* bytes = reinterpret_cast<quint8*>(a.get());
        // Counts, names and flags are all random. A count may be negative or huge, and a name may
        // fill its field without a terminator, so the reading code has to limit both by the size
        // of the array.
        for (size_t i = 0; i < sizeof(Accounts); ++i)
            bytes[i] = quint8(random.bounded(256));
        CUserManagerConfig* page = openWith(*a);
        QVERIFY(page && page->isConfigLoaded());
        // No m_drive is set, so the dialogs that open fill themselves from the random record and
        // end at once. Filling is the part under test; the row counts below then show that the
        // limits held, at most 60 users and 200 rights.
        page->onAddUser();
        page->onAddGroup();
        page->onModifyGroup();
        page->onModifyUser();
        page->onDeleteGroup();
        page->onModifyPassword();
        for (QDialog* d : m_ran)
            QVERIFY(d);
        // Counts far out of range are cut: at most 60 users listed.
        QVERIFY(page->userModel()->rowCount() <= 60);
        QCOMPARE(page->pAddUserDlg->rightsModel()->rowCount() <= 200, true);
    }

    void deleteUser_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("rowsAfter");
        // The column "sent" tells who refused. "admin" and a missing selection are stopped in the
        // client with no request, while "default" is sent and refused by the device, which leaves
        // the table at 4 rows. Answering with 1 ends it without a request or a message.
        QTest::newRow("nothing selected") << "" << 0 << "Please Select One User!" << 0 << 4;
        QTest::newRow("admin") << "admin" << 0 << "Admin are not allowed to delete!" << 0 << 4;
        QTest::newRow("answered No") << "guest" << 1 << "" << 0 << 4;
        QTest::newRow("deleted") << "guest" << 0 << "Delete User Success!" << 1 << 3;
        QTest::newRow("reserved user refused") << "default" << 0 << "Delete User Failed!" << 1 << 4;
    }
    void deleteUser()
    {
        QFETCH(QString, user);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, sent);
        QFETCH(int, rowsAfter);
        CUserManagerConfig* page = openWith(*smallAccounts());
        // Drops the calls made while the page opened, so the count below is that of the deletion
        // alone.
        TavuTest_TakeCalls();
        if (!user.isEmpty())
            selectUser(page, user);
        m_nAnswer = answer;
        page->toolButtonDeleteUser->click();
        settle();
        QCOMPARE(accountCalls().size(), sent);
        QCOMPARE(toast(), message);
        QCOMPARE(page->userModel()->rowCount(), rowsAfter);
        if (sent) {
            // The request is the user's entry as the device listed it, byte for byte.
            const std::unique_ptr<Accounts> a = smallAccounts();
            // Position of the user in smallAccounts(): "guest" is 2 and "default" is 1. These are
            // the two users for which the table expects a request, so no other name gets here.
            const int i = user == QLatin1String("guest") ? 2 : 1;
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(page->deleteRequest()), 6632),
                     QByteArray(reinterpret_cast<const char*>(&a->userList[i]), 6632));
        }
    }

    // A user that vanished from the record while the question was open is not deleted.
    void deleteVanishedUserSendsNothing()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        selectUser(page, "guest");
        std::unique_ptr<Accounts> fresh = smallAccounts();
        // Cutting the count to 2 leaves the bytes of "guest" at index 2 in the array. The lookup
        // therefore has to stop at the count; one that went through the whole array would still
        // find the user.
        fresh->nUserNum = 2; // "guest" gone
        // The new record arrives from within the question, the moment between choosing the user
        // and sending the deletion. The answer 0 confirms, so it is the missing user, not the
        // operator, that keeps the request from going out.
        CSeams::get().ask = [&](const CQuestion&) {
            page->onUpdateUserManagerInfo(m_dvr, -1, Tavu_Cfg_UserInfo, reinterpret_cast<char*>(fresh.get()), 1);
            return 0;
        };
        TavuTest_TakeCalls();
        page->onDeleteUser();
        // Puts the class's usual answer back. The lambda above refers to this function's local
        // variables and must not be called after it ends.
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            return m_nAnswer;
        };
        settle();
        QVERIFY(accountCalls().isEmpty());
    }

    // Answers go to the page of the device and channel they concern only.
    void foreignResultsIgnored()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        // One answer has a foreign device and the next a foreign channel; both have to stay
        // silent. The third, for this device and channel, then does show its text, which proves
        // that the silence came from the filter.
        page->onUpdateUserManagerResult(m_dvr + 1000, -1, 60, 1);
        page->onUpdateUserManagerResult(m_dvr, 3, 60, 1);
        QCOMPARE(toast(), QString());
        page->onUpdateUserManagerResult(m_dvr, -1, 60, 1);
        QCOMPARE(toast(), QStringLiteral("Delete User Success!"));
    }

    void limits_data()
    {
        QTest::addColumn<bool>("users");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("59 users") << true << 59 << "";
        // The limit is checked before the dialog opens: at 59 users there is room for one more, at
        // 60 the notice comes instead of the dialog. Groups behave alike at 49 and 50.
        QTest::newRow("60 users") << true << 60 << "The number of users isn't more than 60 !";
        QTest::newRow("49 groups") << false << 49 << "";
        QTest::newRow("50 groups") << false << 50 << "The number of groups isn't more than 50 !";
    }
    void limits()
    {
        QFETCH(bool, users);
        QFETCH(int, count);
        QFETCH(QString, message);
        // Only the count is raised; the entries behind the first few stay zeroed and have empty
        // names. The limit is therefore seen to depend on the count alone.
        std::unique_ptr<Accounts> a = smallAccounts();
        (users ? a->nUserNum : a->nGroupNum) = count;
        CUserManagerConfig* page = openWith(*a);
        users ? page->onAddUser() : page->onAddGroup();
        QCOMPARE(toast(), message);
        QCOMPARE(m_ran.size(), message.isEmpty() ? 1 : 0);
    }

    // ---- dialogs: requests byte for byte ------------------------------------------------------

    // Without a group, a user or a group to delete, OK cannot be pressed and nothing is sent.
    // The frame's mask: a rounded rectangle of the configured radius, not cut down to half the
    // size (a larger radius makes arcs overlap and the mask narrower than the window).
    void frameMask_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("no radius: corner") << 0 << QPoint(0, 0) << true;
        QTest::newRow("radius 10: corner") << 10 << QPoint(0, 0) << false;
        QTest::newRow("radius 10: beside the arc") << 10 << QPoint(10, 0) << true;
        QTest::newRow("radius 10: middle") << 10 << QPoint(150, 100) << true;
        QTest::newRow("radius 100: inside its arc") << 100 << QPoint(35, 35) << true;
        // The arc of radius 150 has its centre at (150,150). The point (35,35) is 115 away on both
        // axes, about 163 in all, so it lies outside. Were the radius cut to half the height, 100,
        // the centre would be (100,100) and the distance about 92, inside, as in the row above.
        // The two rows together tell the behaviours apart.
        QTest::newRow("radius 150: beyond the overlapping arc") << 150 << QPoint(35, 35) << false;
        QTest::newRow("radius 150: middle") << 150 << QPoint(150, 100) << true;
    }
    void frameMask()
    {
        QFETCH(int, radius);
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        const QImage bits = CBoxDialogLook::roundedMask(QSize(300, 200), radius).toImage();
        // In a bitmap the set bits, which a mask keeps visible, come out black in the image, and
        // the bits cut away come out white.
        QCOMPARE(bits.pixelColor(point) == QColor(Qt::black), inside);
    }

    // Every window of the accounts keeps the size it was designed with, whatever its texts need;
    // the page's command buttons are all of one designed size.
    void designedSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("labels"); // the form's label names
        QTest::newRow("group") << "BoxDialog_CUserManagerAddGroup" << QSize(400, 450)
                               << QStringList{"labelGroup", "labelGroupName", "labelDescribe"};
        QTest::newRow("add user") << "BoxDialog_CUserManagerAddUser" << QSize(600, 500)
                                  << QStringList{"labelUserName", "labelUserPassword", "labelConfirmPassword",
                                                 "labelDescribe", "labelGroup"};
        QTest::newRow("delete group") << "BoxDialog_CUserManagerDeleteGroup" << QSize(300, 200)
                                      << QStringList{"labelGroup", "labelGroupName", "labelDescribe"};
        QTest::newRow("password") << "BoxDialog_CUserManagerModifyPassword" << QSize(400, 300)
                                  << QStringList{"labelUserName", "labelOldPassword", "labelNewPassword",
                                                 "labelConfirmPassword"};
        QTest::newRow("modify user") << "BoxDialog_CUserManagerModifyUser" << QSize(520, 550)
                                     << QStringList{"labelUser", "labelUserName", "labelDescribe", "labelGroup"};
    }
    void designedSizes()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(QStringList, labels);
        CUserManagerConfig* page = open();
        auto* dialog = page->findChild<QDialog*>(window);
        QVERIFY(dialog);
        for (const QString& name : labels)
            QVERIFY2(dialog->findChild<QLabel*>(name), qPrintable(name));
        // Equal minimum and maximum sizes are what makes a window fixed. The sizes in the table
        // are for a scale of 1 and go through scaled(), so the test holds at other interface
        // scales.
        QCOMPARE(dialog->minimumSize(), scaled(size.width(), size.height()));
        QCOMPARE(dialog->maximumSize(), scaled(size.width(), size.height()));
        // Fixed labels stay at their designed width even where the text is longer.
        const QSize label = window.endsWith("DeleteGroup") ? scaled(80, 22)
                            : window.endsWith("Password") || window.endsWith("AddUser") ? scaled(90, 22)
                                                                                          : scaled(120, 22);
        // The text of one label known to be in each window: "User" for the modify window, "Group"
        // for the two group windows and "UserName" for the remaining two. It is compared as text,
        // so it depends on the untranslated interface.
        const QString first = window.endsWith("ModifyUser") ? "User" : window.endsWith("AddGroup") || window.endsWith("DeleteGroup") ? "Group" : "UserName";
        // Without this flag a renamed label would make the loop below check nothing and still
        // pass.
        bool found = false;
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->text() == first) {
                QCOMPARE(l->minimumSize(), label);
                QCOMPARE(l->maximumSize(), label);
                found = true;
            }
        QVERIFY(found);
        // The dialogs are children of the page and have buttons of other sizes. Limiting the
        // search to direct children keeps those out and leaves the page's own command buttons.
        for (QToolButton* b : page->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            QCOMPARE(b->minimumSize(), scaled(120, 25));
            QCOMPARE(b->maximumSize(), scaled(120, 25));
        }
    }

    void okNeedsAChoice()
    {
        std::unique_ptr<Accounts> a = smallAccounts();
        // The entries stay in their arrays and only the counts go to 0, so the dialogs have to
        // take their lists from the counts.
        a->nGroupNum = 0;
        a->nUserNum = 0;
        CUserManagerConfig* page = openWith(*a);
        QList<QToolButton*> oks;
        // Collects the buttons that are not Cancel, whatever their text is, since the group dialog
        // alone uses both "Add" and "Modify". Five dialogs with one such button each give the 5
        // expected below. The pointers stay valid after the dialogs end, because the page keeps
        // the dialogs.
        m_drive = [&](QDialog* d) {
            for (QToolButton* b : d->findChildren<QToolButton*>())
                if (b->text() != QLatin1String("Cancel"))
                    oks << b;
        };
        page->onAddUser();
        page->onModifyGroup();
        page->onDeleteGroup();
        page->onModifyPassword();
        page->onModifyUser();
        QCOMPARE(oks.size(), 5);
        for (QToolButton* ok : oks)
            QVERIFY2(!ok->isEnabled(), qPrintable(ok->window()->objectName()));
        // Adding a group needs no choice.
        oks.clear();
        page->onAddGroup();
        QCOMPARE(oks.size(), 1);
        QVERIFY(oks[0]->isEnabled());
    }

    void addUserRequest()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        CUserManagerAddUser* dlg = page->pAddUserDlg;
        QByteArray request;
        // A failed QVERIFY or QCOMPARE in here leaves the lambda only; the function goes on to its
        // own checks after the dialog.
        m_drive = [&](QDialog*) {
            QVERIFY(dlg->checkBoxSharable->isChecked());
            QCOMPARE(dlg->comboBoxGroup->currentText(), QStringLiteral("admin"));
            // Choosing the group fills the rights list anew, so ticks set before this line would
            // be lost. The list shows the group's rights, not the device's.
            dlg->comboBoxGroup->setCurrentIndex(1);
            // The group's rights, ticked where the device still offers them.
            QCOMPARE(rightRows(dlg), (QStringList{"Monitor_01+", "OldRight-", "Replay_16+"}));
            dlg->lineEditUserName->setText(" bob");
            dlg->lineEditUserPassword->setText("secret");
            dlg->lineEditConfirmPassword->setText("secret");
            dlg->lineEditDescribe->setText("night");
            dlg->checkBoxSharable->setChecked(false);
            dlg->toolButtonOK->click();
            // The copy has to be made between the click and settle(). When the success answer
            // comes in, the dialog closes and empties its request, and nothing would be left to
            // compare.
            request = bytesOf(dlg->request());
            settle();
        };
        page->toolButtonAddUser->click();
        QCOMPARE(m_ran.size(), 1);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(toast(), QStringLiteral("Add User Success!"));
        QCOMPARE(request.size(), 6632);
        const auto* u = reinterpret_cast<const tagTavu_UserAccountInfo*>(request.constData());
        // The group "user" lists three rights, but "OldRight" is not ticked, so two are sent. They
        // fill slots 0 and 1 without a gap, and the slot behind them is zero.
        QCOMPARE(u->nRightNum, 2);
        QCOMPARE(text(u->szRights[0], 32), QStringLiteral("Monitor_01"));
        QCOMPARE(text(u->szRights[1], 32), QStringLiteral("Replay_16"));
        QCOMPARE(QByteArray(u->szRights[2], 32), QByteArray(32, '\0'));
        QCOMPARE(text(u->szGroupName, 32), QStringLiteral("user"));
        QCOMPARE(text(u->szMemo, 32), QStringLiteral("night"));
        QCOMPARE(text(u->szName, 32), QStringLiteral(" bob"));
        QCOMPARE(text(u->szPassword, 128), QStringLiteral("secret"));
        QCOMPARE(int(u->byReserved), 0);
        QCOMPARE(int(u->bySharable), 0);
        // The two flags end at byte 6630 of 6632: 4 bytes for the count, 200 rights of 32 bytes,
        // three texts of 32, 128 for the password and 2 flags. The last two bytes are filling and
        // have to be sent as zeros too.
        QCOMPARE(QByteArray(request.constData() + 6630, 2), QByteArray(2, '\0'));
        // The page read the accounts again; the dialog keeps no request and no password.
        QVERIFY(rowsOf(page).contains("5  bob user"));
        // Closing on success has to clear what was typed as well as what was sent, since the same
        // dialog object serves the next opening.
        QVERIFY(dlg->request().empty());
        QVERIFY(dlg->lineEditUserPassword->text().isEmpty());
        QCOMPARE(dlg->lineEditUserPassword->echoMode(), QLineEdit::Password);
    }

    // The account dialogs' own refusals: nothing is sent and the dialog stays open.
    void accountDialogRefusals_data()
    {
        QTest::addColumn<QString>("dialog"); // "add user", "add group" or "modify group"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("untickAll");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad name") << "add user" << "a.b" << "x" << "x" << false
                                  << "User name can not contain .[ ] %\\ can not begin with &, also can not be empty";
        // Two things are wrong here, an empty name and two different passwords. The message names
        // the first, which fixes the order of the checks.
        QTest::newRow("name checked first") << "add user" << "" << "x" << "y" << false
                                            << "User name can not contain .[ ] %\\ can not begin with &, also can "
                                               "not be empty";
        QTest::newRow("passwords differ") << "add user" << "bob" << "x" << "y" << false
                                          << "The Password is not the same with the Confirm Password !";
        // An empty password with an equally empty confirmation gets as far as the check of the
        // rights, so it is not itself a reason for refusal.
        QTest::newRow("no right") << "add user" << "bob" << "" << "" << true << "Empty Authority";
        QTest::newRow("group without a right") << "add group" << "ops" << "" << "" << true << "Empty Authority";
        QTest::newRow("group changed to no right") << "modify group" << "ops" << "" << "" << true
                                                   << "Empty Authority";
    }
    void accountDialogRefusals()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(bool, untickAll);
        QFETCH(QString, message);
        CUserManagerConfig* page = openWith(*smallAccounts());
        CUserManagerAddUser* user = page->pAddUserDlg;
        CUserManagerAddGroup* group = page->pAddGroupDlg;
        TavuTest_TakeCalls();
        QDialog* ran = nullptr;
        m_drive = [&](QDialog* d) {
            ran = d;
            // Adding and modifying a group share one dialog, so everything that is not the user
            // dialog is the group dialog.
            QCheckBox* all = d == user ? user->checkBoxSelectAll : group->checkBoxSelectAll;
            if (d == user) {
                user->lineEditUserName->setText(name);
                user->lineEditUserPassword->setText(password);
                user->lineEditConfirmPassword->setText(confirm);
            } else {
                group->lineEditGroup->setText(name);
            }
            // Ticking first makes sure that the box changes state when it is unticked. setChecked
            // with the state the box already has emits nothing, and the rows would keep their
            // ticks.
            if (untickAll) {
                all->setChecked(true);
                all->setChecked(false);
            }
            (d == user ? user->toolButtonOK : group->toolButtonOK)->click();
            settle();
        };
        if (dialog == "add user")
            page->onAddUser();
        else if (dialog == "add group")
            page->onAddGroup();
        else
            page->onModifyGroup();
        QCOMPARE(ran, dialog == "add user" ? static_cast<QDialog*>(user) : static_cast<QDialog*>(group));
        QCOMPARE(toast(), message);
        QVERIFY(accountCalls().isEmpty());
        // The result is still the 0 that the replaced modal run set, so a refusal did not accept
        // the dialog. ran is used rather than a fixed pointer, because the row decides which
        // dialog it was.
        QCOMPARE(ran->result(), 0);
    }

    void addAndModifyGroupRequests()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        CUserManagerAddGroup* dlg = page->pAddGroupDlg;
        QByteArray request;
        m_drive = [&](QDialog*) {
            QVERIFY(dlg->comboBoxGroupName->isHidden());
            QCOMPARE(dlg->toolButtonOK->text(), QStringLiteral("Add"));
            // A new group starts with all rights the device offers, ticked, among them the one the
            // client's table does not know. Unlike the user dialog, the rows come from the
            // device's list.
            QCOMPARE(rightRows(dlg), (QStringList{"Account+", "Monitor_01+", "Replay_16+", "FutureRight+"}));
            dlg->lineEditGroup->setText("ops");
            // Unticking row 0 leaves three rights, and each moves up one slot in the request:
            // "Monitor_01" goes to slot 0 and "FutureRight" to slot 2.
            dlg->rightsModel()->item(0, 0)->setCheckState(Qt::Unchecked);
            dlg->toolButtonOK->click();
            request = bytesOf(dlg->request());
            settle();
        };
        page->onAddGroup();
        QCOMPARE(toast(), QStringLiteral("Add Group Success!"));
        // 4 bytes for the count, 200 rights of 32 bytes and two texts of 32 make 6468.
        QCOMPARE(request.size(), 6468);
        auto* g = reinterpret_cast<const tagTavu_UserGroupInfo*>(request.constData());
        QCOMPARE(g->nRightNum, 3);
        QCOMPARE(text(g->szName, 32), QStringLiteral("ops"));
        QCOMPARE(QByteArray(g->szMemo, 32), QByteArray(32, '\0'));
        QCOMPARE(text(g->szRights[0], 32), QStringLiteral("Monitor_01"));
        QCOMPARE(text(g->szRights[2], 32), QStringLiteral("FutureRight"));

        m_drive = [&](QDialog*) {
            QCOMPARE(dlg->toolButtonOK->text(), QStringLiteral("Modify"));
            // The three groups of the record and "ops", which the first half of this test added.
            // The second half therefore depends on the first having worked and on the page having
            // read the record again.
            QCOMPARE(dlg->comboBoxGroupName->count(), 4);
            QCOMPARE(dlg->lineEditGroup->text(), QStringLiteral("admin"));
            dlg->comboBoxGroupName->setCurrentIndex(1);
            QCOMPARE(dlg->lineEditGroup->text(), QStringLiteral("user"));
            // The device's rights, ticked where the group holds them ("OldRight" has no row).
            QCOMPARE(rightRows(dlg), (QStringList{"Account-", "Monitor_01+", "Replay_16+", "FutureRight-"}));
            // A new name unlike the group's memo ("viewers"), which goes back as it was loaded.
            dlg->lineEditGroup->setText("watchers");
            dlg->toolButtonOK->click();
            request = bytesOf(dlg->request());
            settle();
        };
        page->onModifyGroup();
        QCOMPARE(toast(), QStringLiteral("Modify Group Success!"));
        // The old name of 32 bytes stands in front of the group entry of 6468. The device needs it
        // to find the group, since the entry already carries the new name.
        QCOMPARE(request.size(), 6500);
        auto* m = reinterpret_cast<const tagTavu_ModifyGroupInfo*>(request.constData());
        // leftJustified pads with zeros to 32, so the comparison covers the bytes behind the name
        // as well.
        QCOMPARE(QByteArray(m->szOldName, 32), QByteArray("user").leftJustified(32, '\0'));
        QCOMPARE(text(m->groupInfo.szName, 32), QStringLiteral("watchers"));
        QCOMPARE(text(m->groupInfo.szMemo, 32), QStringLiteral("viewers"));
        // The group held three rights. "OldRight" has no row in the list, so it cannot be ticked
        // and is not sent back: a change of the name also drops it.
        QCOMPARE(m->groupInfo.nRightNum, 2);
        // The device renamed the group of its users; the page shows the refreshed record.
        QVERIFY(rowsOf(page).contains("3 guest watchers"));
    }

    void deleteGroupRequests()
    {
        std::unique_ptr<Accounts> a = smallAccounts();
        // 40 groups; users only in the first two.
        for (int i = 3; i < 40; ++i) {
            // Copies of "empty" under new names, "g3" to "g39". No user names them, so each could
            // be deleted, and each name tells its index in the list before the deletion.
            a->groupList[i] = a->groupList[2];
            setAccountText(a->groupList[i].szName, 32, qPrintable(QString("g%1").arg(i)));
        }
        a->nGroupNum = 40;
        CUserManagerConfig* page = openWith(*a);
        CUserManagerDeleteGroup* dlg = page->pDeleteGroupDlg;
        QList<QByteArray> requests;
        QStringList notices;
        m_drive = [&](QDialog*) {
            QCOMPARE(dlg->comboBoxGroup->count(), 40);
            dlg->comboBoxGroup->setCurrentIndex(1); // "user" still has users
            dlg->lineEditGroupName->setText("edited"); // not used
            dlg->toolButtonOK->click();
            // Copied before settle(), while it is still the request of this click. The three
            // copies are compared after the dialog has ended.
            requests << bytesOf(dlg->request());
            settle();
            notices << toast();
            // Index 30 is "g30". The refusal above left the list as it was, so positions still
            // match those of the record.
            dlg->comboBoxGroup->setCurrentIndex(30);
            dlg->toolButtonOK->click();
            requests << bytesOf(dlg->request());
            // The answer comes after the operator chose another group: the sent one is dropped.
            dlg->comboBoxGroup->setCurrentIndex(5);
            settle();
            notices << toast();
            dlg->toolButtonOK->click(); // the first group after the deletion: "admin"
            requests << bytesOf(dlg->request());
            settle();
            notices << toast();
        };
        page->onDeleteGroup();
        QCOMPARE(notices, (QStringList{"It exists Users in this Group!", "Delete Group Success!",
                                       "It exists Users in this Group!"}));
        // The entries go out exactly as they were listed. The text "edited" in the name field has
        // no effect on the first request, and the memo and the rights are included.
        QCOMPARE(requests[0], QByteArray(reinterpret_cast<const char*>(&a->groupList[1]), 6468));
        QCOMPARE(requests[1], QByteArray(reinterpret_cast<const char*>(&a->groupList[30]), 6468));
        QCOMPARE(requests[2], QByteArray(reinterpret_cast<const char*>(&a->groupList[0]), 6468));
        QCOMPARE(dlg->comboBoxGroup->count(), 39);
        QCOMPARE(dlg->copy()->nGroupNum, 39);
        for (int i = 0; i < 39; ++i)
            QCOMPARE(text(dlg->copy()->groupList[i].szName, 32), dlg->comboBoxGroup->itemText(i));
        // The entries behind the deleted one have moved up by one, so the place of "g30" now holds
        // "g31". The loop above checks the same for the dialog's copy, so that the list and the
        // copy keep matching by index.
        QCOMPARE(dlg->comboBoxGroup->itemText(30), QStringLiteral("g31"));
        // The last used slot is free after the move and has to be zeroed; otherwise "g39" would
        // stand in the array twice.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->copy()->groupList[39]), 6468), QByteArray(6468, '\0'));
        // The dialog is left open after a deletion, so the operator can delete further groups, as
        // this test does.
        QVERIFY(dlg->result() != int(QDialog::Accepted));
    }

    // The device's answer to a deletion comes after the operator pressed Cancel: it is told, but it
    // touches neither the released dialog nor a later opening of it, and nothing more is sent.
    void deleteGroupAnswerAfterCancel_data()
    {
        QTest::addColumn<int>("group");     // position of the group chosen in the list
        QTest::addColumn<int>("answer");    // the device's answer when fixed, 0 for its own
        QTest::addColumn<bool>("reopened"); // the dialog is opened again before the answer comes
        QTest::addColumn<QString>("notice");
        // Position 2 is "empty", which the device deletes, and position 1 is "user", which it
        // refuses because of its members. The fixed answer -1 makes a deletion fail that would
        // otherwise have worked.
        QTest::newRow("deleted, dialog closed") << 2 << 0 << false << "Delete Group Success!";
        QTest::newRow("deleted, dialog opened again") << 2 << 0 << true << "Delete Group Success!";
        QTest::newRow("group in use, dialog closed") << 1 << 0 << false << "It exists Users in this Group!";
        QTest::newRow("failed, dialog opened again") << 2 << -1 << true << "Delete Group Failed!";
    }
    void deleteGroupAnswerAfterCancel()
    {
        QFETCH(int, group);
        QFETCH(int, answer);
        QFETCH(bool, reopened);
        QFETCH(QString, notice);
        CUserManagerConfig* page = openWith(*smallAccounts());
        CUserManagerDeleteGroup* dlg = page->pDeleteGroupDlg;
        // Whether the dialog held a copy and was shown when the answer reached it.
        bool answered = false;
        bool copyAtAnswer = false;
        bool shownAtAnswer = false;
        // Looks at the dialog at the moment of the answer. Looking after settle() would be too
        // late to tell whether the dialog held a copy just then.
        const QMetaObject::Connection watch =
            connect(page, &CUserManagerConfig::updateDeleteGroupResult, this, [&](int) {
                answered = true;
                copyAtAnswer = dlg->copy() != nullptr;
                shownAtAnswer = dlg->isVisible();
            });
        // Also runs when a check ends the function early. The watch is disconnected first, because
        // its lambda refers to local variables here, and the dialog that the second opening left
        // on the screen is closed before the next test.
        const auto unwatch = qScopeGuard([&] {
            disconnect(watch);
            if (dlg->isVisible())
                dlg->toolButtonCancel->click();
            settle();
        });
        TavuTest_TakeCalls();
        // A fixed answer stays for the next matching call, so it is set as late as here, when the
        // requests for opening the page are done.
        if (answer)
            TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", answer);

        // Where the operator presses Delete Group, OK and Cancel. Finding a widget on the screen lets
        // the event loop run, so each is found before OK sends the request; from then on nothing runs
        // the event loop until the answer is awaited, and the answer cannot come earlier.
        QWidget* openAt = shownWidgetAt(page->toolButtonDeleteGroup);
        QCOMPARE(openAt, static_cast<QWidget*>(page->toolButtonDeleteGroup));
        QStringList listed;
        QByteArray copied;
        m_drive = [&](QDialog* d) {
            // The replaced modal run does not show the dialog, but real key and mouse events need
            // it on the screen.
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d, kWaitMs));
            // From position 0, each press of the down key moves one entry on, so the number of
            // presses is the position wanted.
            for (int i = 0; i < group; ++i)
                QTest::keyClick(dlg->comboBoxGroup, Qt::Key_Down);
            QCOMPARE(dlg->comboBoxGroup->currentIndex(), group);
            QWidget* cancel = shownWidgetAt(dlg->toolButtonCancel);
            QCOMPARE(cancel, static_cast<QWidget*>(dlg->toolButtonCancel));
            QCOMPARE(clickAt(dlg->toolButtonOK, dlg->toolButtonOK->rect().center()),
                     static_cast<QWidget*>(dlg->toolButtonOK));
            // Sent straight to the button found before. It must not go through clickAt, which may
            // run the event loop and so let the answer arrive before Cancel.
            QTest::mouseClick(cancel, Qt::LeftButton);
            QVERIFY(!answered);
        };
        QTest::mouseClick(openAt, Qt::LeftButton);
        QCOMPARE(m_ran.size(), 1);
        QVERIFY(!dlg->isVisible());
        // Cancel releases the copy although the request is still under way, so the coming answer
        // cannot count on it.
        QVERIFY(!dlg->copy());
        if (reopened) {
            // The next opening notes what it was opened with and shows the dialog.
            m_drive = [&](QDialog* again) {
                for (int i = 0; i < dlg->comboBoxGroup->count(); ++i)
                    listed << dlg->comboBoxGroup->itemText(i);
                // The bytes of the copy at the opening, kept to show later that the late answer
                // wrote nothing into it.
                copied = QByteArray(reinterpret_cast<const char*>(dlg->copy()), int(sizeof(Accounts)));
                again->show();
            };
            QTest::mouseClick(openAt, Qt::LeftButton);
            QCOMPARE(m_ran.size(), 2);
            QVERIFY(dlg->isVisible() && dlg->copy());
            // All three groups are still listed, since the page has not yet heard of the deletion.
            // The list is as old as the dialog's copy.
            QCOMPARE(listed, (QStringList{"admin", "user", "empty"}));
        }
        QVERIFY(!answered);

        settle();
        QVERIFY(answered);
        // The dialog is shown and holds a copy at the answer exactly when it was opened again.
        // This makes sure that the row tested the situation it is named after.
        QCOMPARE(shownAtAnswer, reopened);
        QCOMPARE(copyAtAnswer, reopened);
        QCOMPARE(toast(), notice);
        // The one request of the OK, and nothing written after the answer.
        QCOMPARE(accountCalls(), QStringList{"61"});
        if (!reopened) {
            QVERIFY(!dlg->isVisible());
            QVERIFY(!dlg->copy());
            QVERIFY(dlg->request().empty());
            return;
        }
        // The new opening shows the groups it was opened with, the first chosen, and its copy
        // is as it was made.
        QStringList shown;
        for (int i = 0; i < dlg->comboBoxGroup->count(); ++i)
            shown << dlg->comboBoxGroup->itemText(i);
        // The answer belongs to the first opening. Were it applied to this one, "empty" would
        // vanish from the list and the copy would lose its third group.
        QCOMPARE(shown, listed);
        QCOMPARE(dlg->comboBoxGroup->currentIndex(), 0);
        QCOMPARE(dlg->lineEditGroupName->text(), QStringLiteral("admin"));
        QVERIFY(dlg->copy());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(dlg->copy()), int(sizeof(Accounts))), copied);
    }

    void modifyUserRequest()
    {
        std::unique_ptr<Accounts> a = smallAccounts();
        // One user that is not sharable among three that are, so the checks below can tell whether
        // the box follows the chosen user.
        a->userList[3].bySharable = 0;
        CUserManagerConfig* page = openWith(*a, 2);
        CUserManagerModifyUser* dlg = page->pModifyUserDlg;
        QByteArray request;
        m_drive = [&](QDialog*) {
            // "default" is left out on a channel; "admin" is locked.
            QCOMPARE(dlg->comboBoxUserName->count(), 3);
            QCOMPARE(dlg->comboBoxUserName->currentText(), QStringLiteral("admin"));
            QVERIFY(!dlg->lineEditUser->isEnabled());
            QVERIFY(!dlg->toolButtonModify->isEnabled());
            QVERIFY(dlg->lineEditDescribe->isEnabled());
            dlg->comboBoxUserName->setCurrentIndex(2); // "lost": group not found, first group shown
            QCOMPARE(dlg->comboBoxGroup->currentText(), QStringLiteral("admin"));
            // The group of "lost" is not in the record, so the dialog shows the first group and
            // lists that group's four rights. The ticks come from the user's own entry, which
            // holds "Monitor_01" alone.
            QCOMPARE(rightRows(dlg), (QStringList{"Account-", "Monitor_01+", "Replay_16-", "FutureRight-"}));
            QVERIFY(!dlg->checkBoxSharable->isChecked()); // "lost" is not sharable
            dlg->comboBoxUserName->setCurrentIndex(1); // "guest"
            QVERIFY(dlg->checkBoxSharable->isChecked());
            QVERIFY(dlg->lineEditUser->isEnabled());
            QCOMPARE(dlg->comboBoxGroup->currentText(), QStringLiteral("user"));
            // The rows are the rights of the group and the ticks are those of the user. This
            // differs from adding a user, where the ticks start from the group's rights.
            QCOMPARE(rightRows(dlg), (QStringList{"Monitor_01-", "OldRight-", "Replay_16+"}));
            // With this tick the user holds two rights. They are sent in the order of the rows, so
            // the one just added stands before "Replay_16".
            dlg->rightsModel()->item(0, 0)->setCheckState(Qt::Checked);
            dlg->lineEditUser->setText("visitor");
            dlg->checkBoxSharable->setChecked(false);
            dlg->toolButtonModify->click();
            request = bytesOf(dlg->request());
            settle();
        };
        page->onModifyUser();
        QCOMPARE(toast(), QStringLiteral("Modify User Success!"));
        // 32 bytes for the old name and 6632 for the user entry, the same entry that adding a user
        // sends.
        QCOMPARE(request.size(), 6664);
        auto* m = reinterpret_cast<const tagTavu_ModifyUserInfo*>(request.constData());
        QCOMPARE(QByteArray(m->szOldName, 32), QByteArray("guest").leftJustified(32, '\0'));
        QCOMPARE(text(m->userInfo.szName, 32), QStringLiteral("visitor"));
        QCOMPARE(text(m->userInfo.szGroupName, 32), QStringLiteral("user"));
        QCOMPARE(m->userInfo.nRightNum, 2);
        QCOMPARE(text(m->userInfo.szRights[0], 32), QStringLiteral("Monitor_01"));
        QCOMPARE(text(m->userInfo.szRights[1], 32), QStringLiteral("Replay_16"));
        // This dialog changes no password, so the field goes out as zeros. Changing passwords has
        // its own command and its own dialog.
        QCOMPARE(QByteArray(m->userInfo.szPassword, 128), QByteArray(128, '\0'));
        QCOMPARE(int(m->userInfo.byReserved), 0);
        QCOMPARE(int(m->userInfo.bySharable), 0);
        QVERIFY(rowsOf(page).contains("2 visitor user"));
    }

    // Changing the password of the account the client logs in with changes the device's account
    // only: nothing is asked and the client's stored password stays; the admin's change then opens
    // the security questions.
    void modifyPasswordRequest()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        CUserManagerModifyPassword* dlg = page->pModifyPasswordDlg;
        Tavu_DeviceInfo before;
        QVERIFY(m_logic->getDeviceInfo(m_dvr, &before) > 0);
        // A copy up to the terminator, taken before the change and compared with the client's
        // stored password at the end.
        const QByteArray stored(before.szPassword);
        QByteArray request;
        m_drive = [&](QDialog*) {
            QCOMPARE(dlg->comboBoxUserName->count(), 4); // the device: "default" listed
            dlg->lineEditNewPassword->setText("n1");
            dlg->lineEditConfirmPassword->setText("n2");
            dlg->toolButtonOK->click();
            QCOMPARE(toast(), QStringLiteral("The New Password is not the same with the Confirm Password !"));
            // An empty old password is sent as it is, as 128 zero bytes. The first click was
            // stopped in the client by the two different new passwords, so the request copied
            // below is that of the second.
            dlg->lineEditOldPassword->setText("");
            dlg->lineEditConfirmPassword->setText("n1");
            dlg->toolButtonOK->click();
            request = bytesOf(dlg->request());
            settle();
        };
        // Would confirm a question if one came up. The test then counts none, so the stored
        // password stays because nothing is asked and not because the answer was no.
        m_nAnswer = 0;
        page->onModifyPassword();
        QCOMPARE(toast(), QStringLiteral("Modify Password Success!"));
        // 32 bytes for the user name and 128 each for the old and the new password.
        QCOMPARE(request.size(), 288);
        auto* p = reinterpret_cast<const tagTavu_ModifyPasswordInfo*>(request.constData());
        QCOMPARE(QByteArray(p->szUserName, 32), QByteArray("admin").leftJustified(32, '\0'));
        QCOMPARE(QByteArray(p->szOldPassword, 128), QByteArray(128, '\0'));
        QCOMPARE(QByteArray(p->szNewPassword, 128), QByteArray("n1").leftJustified(128, '\0'));
        // The list starts with "admin", which was left chosen. The dialog notes that, and the page
        // opens the security questions after the success.
        QVERIFY(dlg->bModifyAdmin);
        QCOMPARE(m_questions.size(), 0);
        Tavu_DeviceInfo info;
        QVERIFY(m_logic->getDeviceInfo(m_dvr, &info) > 0);
        QCOMPARE(QByteArray(info.szPassword), stored);
        QVERIFY(page->safeQuestionWindow() && page->safeQuestionWindow()->isVisible());
        // Hidden here, so that the window does not stay on top of the page in the next test.
        page->safeQuestionWindow()->hide();
        settle();
    }

    // Each dialog's own texts for the device's answers; only success closes it.
    void resultTexts_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // Five commands with eleven answers each give 55 rows; deleting a group has texts of its
        // own and adds five. -1010 and -1013 belong to that command: for the others they fall
        // under the general failure text, like -5 and 0.
        const struct {
            int command;
            const char* what;
        } dialogs[] = {{55, "Add User"}, {56, "Add Group"}, {57, "Modify User"}, {58, "Modify Group"},
                       {59, "Modify Password"}};
        for (const auto& d : dialogs) {
            const QString w = QString::fromLatin1(d.what);
            auto row = [&](int result, const QString& message) {
                QTest::addRow("%d %d", d.command, result) << d.command << result << message;
            };
            row(1, w + " Success!");
            row(-1, "Unknown Error!");
            row(-1006, "The User is Existing!");
            row(-1007, "This Group is Existing!");
            row(-1008, "The User is not Existing!");
            row(-1009, "The Password is Error!");
            row(-1011, "The User is Reserved!");
            row(0, w + " Failed!");
            row(-5, w + " Failed!");
            row(-1010, w + " Failed!");
            row(-1013, w + " Failed!");
        }
        QTest::newRow("61 1") << 61 << 1 << "Delete Group Success!";
        QTest::newRow("61 -1013") << 61 << -1013 << "It exists Users in this Group!";
        QTest::newRow("61 -1010") << 61 << -1010 << "This Group is not existing!";
        QTest::newRow("61 -1") << 61 << -1 << "Delete Group Failed!";
        QTest::newRow("61 0") << 61 << 0 << "Delete Group Failed!";
    }
    void resultTexts()
    {
        QFETCH(int, command);
        QFETCH(int, result);
        QFETCH(QString, message);
        CUserManagerConfig* page = openWith(*smallAccounts());
        QDialog* dlg = nullptr;
        // The answer is handed to the page while the dialog runs, with no request sent before. The
        // page has to pass it to the dialog by its command number.
        m_drive = [&](QDialog* d) {
            dlg = d;
            page->onUpdateUserManagerResult(m_dvr, -1, command, result);
        };
        switch (command) {
        case 55: page->onAddUser(); break;
        case 56: page->onAddGroup(); break;
        case 57: page->onModifyUser(); break;
        case 58: page->onModifyGroup(); break;
        case 59: page->onModifyPassword(); break;
        case 61: page->onDeleteGroup(); break;
        }
        QVERIFY(dlg);
        QCOMPARE(toast(), message);
        // A positive result closes the dialog, with the exception of deleting a group, which stays
        // open for the next deletion.
        const bool closes = result > 0 && command != 61;
        QCOMPARE(dlg->result() == int(QDialog::Accepted), closes);
        // The copy goes with the closing and stays after a refusal, because the operator can
        // correct the input and press OK again on the same data.
        QCOMPARE(static_cast<CAccountDialog*>(dlg)->copy() == nullptr, closes);
        settle();
    }

    // Escape or Cancel drops the typed passwords and the request that held them.
    void closingKeepsNoPassword_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("cancel") << false;
    }
    void closingKeepsNoPassword()
    {
        QFETCH(bool, escape);
        CUserManagerConfig* page = openWith(*smallAccounts());
        CUserManagerModifyPassword* pwd = page->pModifyPasswordDlg;
        CUserManagerAddUser* add = page->pAddUserDlg;
        m_drive = [&](QDialog* d) {
            // The dialog is really shown, so that Escape reaches it and the later check that it is
            // hidden means something.
            d->show();
            // The fields are found by how they show their text, not by name, so a password field
            // added later is covered as well.
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->echoMode() == QLineEdit::Password)
                    e->setText("secret");
            if (d == add)
                add->lineEditUserName->setText("bob");
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                (d == add ? add->toolButtonCancel : pwd->toolButtonCancel)->click();
        };
        // The same steps serve both dialogs one after the other; the lambda tells them apart by
        // the pointer.
        page->onModifyPassword();
        page->onAddUser();
        for (CAccountDialog* d : {static_cast<CAccountDialog*>(pwd), static_cast<CAccountDialog*>(add)}) {
            QVERIFY(!d->isVisible());
            QVERIFY(d->request().empty());
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->echoMode() == QLineEdit::Password)
                    QVERIFY(e->text().isEmpty());
        }
        // A late answer after the dialog ended is still told and touches nothing released.
        page->onUpdateUserManagerResult(m_dvr, -1, 59, -1009);
        QCOMPARE(toast(), QStringLiteral("The Password is Error!"));
    }

    // Records of another device or channel change neither the record nor the table.
    void foreignRecordsIgnored()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        const QStringList rows = rowsOf(page);
        // An empty record: if the page took it, the table would lose its rows, so unchanged rows
        // prove that it was turned away.
        std::unique_ptr<Accounts> other(new Accounts());
        char* data = reinterpret_cast<char*>(other.get());
        page->onUpdateUserManagerInfo(m_dvr + 1000, -1, Tavu_Cfg_UserInfo, data, 1);
        page->onUpdateUserManagerInfo(m_dvr, 2, Tavu_Cfg_UserInfo, data, 1);
        page->onUpdateConfig(Tavu_Cfg_UserManager, m_dvr + 1000, -1, data, 1);
        // The last call carries 0 where the others carry 1. For its own device the page would take
        // that as a failed read, so it has to stay enabled here.
        page->onUpdateConfig(Tavu_Cfg_UserManager, m_dvr, 2, data, 0);
        QCOMPARE(rowsOf(page), rows);
        QVERIFY(page->isEnabled());
        QCOMPARE(page->record()->nUserNum, 4);
    }

    // The accounts page as the second tab of the tool container: it reads its record, the
    // container's relays reach it, Apply there sends nothing, and a new show brings the first tab.
    void toolContainerTab()
    {
        // Used here for storing the record; the page it opens is left again at once, so that the
        // container's page is the one under test.
        openWith(*smallAccounts());
        m_frame->onReturnMainPanel();
        CToolManagerConfig container;
        container.resize(1200, 800);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container, kWaitMs));
        QCOMPARE(container.tabWidget()->count(), 2);
        QCOMPARE(container.tabWidget()->tabText(1), QStringLiteral("User Manager"));
        // Choosing the tab is what brings the accounts page to the front and lets it load;
        // settle() waits for its record.
        container.tabWidget()->setCurrentIndex(1);
        settle();
        auto* page = qobject_cast<CUserManagerConfig*>(container.currentPage());
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(page->userModel()->rowCount(), 4);
        clearToast();
        // The signal is sent by the container, not by the page. The text appears only if the
        // container has connected it to the page in its tab.
        emit container.updateUserManagerResult(m_dvr, -1, 60, 1);
        QCOMPARE(toast(), QStringLiteral("Delete User Success!"));
        settle();
        TavuTest_TakeCalls();
        clearToast();
        container.applyButton()->click();
        QCOMPARE(toast(), QString());
        QVERIFY(accountCalls().isEmpty());
        // The second tab is still chosen at this point, so the index 0 after the new show comes
        // from the show itself.
        container.hide();
        container.show();
        QCOMPARE(container.tabWidget()->currentIndex(), 0);
        container.hide();
        settle();
    }

    // ---- the security questions window -----------------------------------------------------

    void safeQuestionsLoadAndSave()
    {
        CUserManagerConfig* page = openWith(*smallAccounts());
        page->on_btnSafeQuestion_clicked();
        settle();
        CUserManagerSafeQuestion* w = page->safeQuestionWindow();
        QVERIFY(w && w->isVisible() && w->isEnabled());
        QCOMPARE(w->comboBoxQuestion1->count(), 7);
        QCOMPARE(w->comboBoxQuestion1->currentIndex(), 3);
        QCOMPARE(w->comboBoxQuestion2->currentIndex(), 4);
        // Taken before anything is pressed, as the measure for what an untouched window has to
        // send back.
        const QByteArray stored(reinterpret_cast<const char*>(w->record()), int(sizeof(tagTavu_SafeQuestionInfo)));
        QCOMPARE(w->lineEditAnswer1->text().size(), 8);
        QCOMPARE(w->lineEditAnswer1->echoMode(), QLineEdit::Password);
        // The recorder has no password reset by code: no contact boxes, Cancel shown.
        QVERIFY(!w->supportContact());
        QVERIFY(w->groupBoxContact->isHidden());
        QVERIFY(!w->btnCancel->isHidden());
        QCOMPARE(w->size(), scaled(630, 380));
        QCOMPARE(w->comboBoxContact->size(), scaled(80, 22));

        // Unedited: the stored codes go back as they came.
        SentRecords sent(w);
        w->btnOK->click();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records[0].first, Tavu_Cfg_UserGroup);
        // The record sent has to equal the loaded one apart from the four bytes from 1800, which
        // are left out of the comparison. A difference elsewhere would mean that opening and
        // confirming the window changes the device.
        QCOMPARE(diffOutside(sent.records[0].second, stored, {{1800, 1804}}), QString());
        QVERIFY(!w->isVisible());
        settle();

        // Another question and back restores the stored code; a new answer goes as its code.
        page->on_btnSafeQuestion_clicked();
        settle();
        // A stored code belongs to its question. Under another question the field has to be empty,
        // or the old answer would be saved for the new question; going back brings the code out of
        // the loaded record.
        w->comboBoxQuestion1->setCurrentIndex(5);
        QVERIFY(w->lineEditAnswer1->text().isEmpty());
        w->comboBoxQuestion1->setCurrentIndex(3);
        QCOMPARE(w->lineEditAnswer1->text(), text(stored.constData() + 1808, 512));
        w->comboBoxQuestion2->setCurrentIndex(6);
        w->lineEditAnswer2->setText("abc");
        w->lineEditConfirm2->setText("abc");
        w->btnOK->click();
        // sent was made before the first OK and goes on collecting, because the page shows the
        // same window again. The second record is therefore at index 1.
        QCOMPARE(sent.records.size(), 2);
        const auto* out = reinterpret_cast<const tagTavu_SafeQuestionInfo*>(sent.records[1].second.constData());
        QCOMPARE(out->stAnswer[1].nQuestionIndex, 6);
        // Eight characters and the terminator: a typed answer leaves as a code of the same length
        // as the stored ones, not as the text typed.
        QCOMPARE(QByteArray(out->stAnswer[1].szAnswer, 9), QByteArray("LkM7s2Ht", 9));
        // The first answer was changed and changed back, so its whole field of 512 bytes has to be
        // what the device had, including the bytes behind the code.
        QCOMPARE(QByteArray(out->stAnswer[0].szAnswer, 512), stored.mid(1808, 512));
        settle();
    }

    // The checks in their order: the first that fails names the refusal and nothing is sent.
    void safeQuestionChecks_data()
    {
        QTest::addColumn<int>("q1");
        QTest::addColumn<int>("q2");
        QTest::addColumn<QString>("a1");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("a2");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<QString>("message");
        // The order of the checks is: same question, question unset, answers that differ, answer
        // empty. Two unset questions are both 0 and so count as the same, which is why this row
        // does not get the message about unset ones.
        QTest::newRow("both unset") << 0 << 0 << "" << "" << "" << "" << "Security issues cannot be the same!";
        QTest::newRow("same") << 2 << 2 << "a" << "a" << "b" << "b" << "Security issues cannot be the same!";
        QTest::newRow("one unset") << 0 << 2 << "" << "" << "b" << "b" << "Security issues must be set!";
        QTest::newRow("second unset") << 2 << 0 << "a" << "a" << "" << "" << "Security issues must be set!";
        // A stored question the device does not offer leaves its combo without a choice.
        QTest::newRow("one not offered") << -1 << 2 << "a" << "a" << "b" << "b" << "Security issues must be set!";
        // The first answer is empty and its confirmation is not. The comparison comes before the
        // check for emptiness, so the difference is named.
        QTest::newRow("mismatch before empty") << 1 << 2 << "" << "x" << "b" << "b" << "Answer do not match!";
        QTest::newRow("second mismatch") << 1 << 2 << "a" << "a" << "b" << "c" << "Answer do not match!";
        QTest::newRow("empty") << 1 << 2 << "a" << "a" << "" << "" << "Answer cannot be empty!";
        QTest::newRow("accepted") << 1 << 2 << "a" << "a" << "b" << "b" << "";
    }
    void safeQuestionChecks()
    {
        QFETCH(int, q1);
        QFETCH(int, q2);
        QFETCH(QString, a1);
        QFETCH(QString, c1);
        QFETCH(QString, a2);
        QFETCH(QString, c2);
        QFETCH(QString, message);
        CUserManagerConfig* page = openWith(*smallAccounts());
        page->on_btnSafeQuestion_clicked();
        settle();
        CUserManagerSafeQuestion* w = page->safeQuestionWindow();
        // The questions are chosen before the answers are filled in, because a change of the
        // question sets the answer field anew and would wipe the text.
        w->comboBoxQuestion1->setCurrentIndex(q1);
        w->comboBoxQuestion2->setCurrentIndex(q2);
        w->lineEditAnswer1->setText(a1);
        w->lineEditConfirm1->setText(c1);
        w->lineEditAnswer2->setText(a2);
        w->lineEditConfirm2->setText(c2);
        SentRecords sent(w);
        clearToast();
        w->btnOK->click();
        QCOMPARE(toast(), message);
        QCOMPARE(sent.records.size(), message.isEmpty() ? 1 : 0);
        // The window closes when the record is sent and stays open on a refusal, so that the
        // operator can correct the entry.
        QCOMPARE(w->isVisible(), !message.isEmpty());
        w->hide();
        settle();
    }

    // The reserved contact's checks when the window is saved with verification by contact, in the
    // Chinese interface, which offers a phone number beside the e-mail address: an address
    // CheckEmail refuses, or a phone number that is not exactly eleven digits, is named and nothing
    // is sent; an accepted contact goes into its own field and clears the other.
    void contactChecks_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << false << "a@b.c" << false;
        // The dot may stand on either side of the at sign. What counts is that there is one and
        // that it is not the first or last character, as the rows with a dot at the start and at
        // the end show.
        QTest::newRow("dot only before at") << false << "a.b@cd" << false;
        QTest::newRow("four characters") << false << "a@.c" << true;
        QTest::newRow("starts with at") << false << "@ab.cd" << true;
        QTest::newRow("ends with at") << false << "ab.cd@" << true;
        QTest::newRow("two at") << false << "a@b@c.d" << true;
        QTest::newRow("no dot") << false << "ab@cde" << true;
        QTest::newRow("starts with dot") << false << ".a@bcd" << true;
        QTest::newRow("ends with dot") << false << "a@bcd." << true;
        QTest::newRow("quote") << false << "a\"@b.cd" << true;
        QTest::newRow("backslash") << false << "a\\@b.cd" << true;
        QTest::newRow("phone of 11 digits") << true << "13700137000" << false;
        QTest::newRow("phone of 10 digits") << true << "1370013700" << true;
        QTest::newRow("phone of 12 digits") << true << "137001370001" << true;
        // Eleven characters but ten digits: the length alone is not enough.
        QTest::newRow("phone of 11 with a dash") << true << "137-0013700" << true;
    }
    void contactChecks()
    {
        QFETCH(bool, phone);
        QFETCH(QString, contact);
        QFETCH(bool, refused);
        if (!phone)
            QCOMPARE(CUserManagerSafeQuestion::CheckEmail(contact), refused);
        // Both check functions return true for a refusal. An empty phone number is not refused
        // here; whether a contact may be empty is decided elsewhere in the window, with a message
        // of its own.
        QVERIFY(!CUserManagerSafeQuestion::CheckPhoneNum("13800138000"));
        QVERIFY(CUserManagerSafeQuestion::CheckPhoneNum("138-0013800"));
        QVERIFY(!CUserManagerSafeQuestion::CheckPhoneNum(""));

        // Question 0 is left without text, since index 0 stands for a question not yet chosen. The
        // two answers use questions 1 and 2 and a filled code each, so the checks of the questions
        // pass and the contact decides the outcome.
        tagTavu_SafeQuestionInfo stored = {};
        stored.nQuestionNum = 3;
        setAccountText(stored.szQuestion[1], 256, "first pet?");
        setAccountText(stored.szQuestion[2], 256, "first school?");
        stored.stAnswer[0].nQuestionIndex = 1;
        setAccountText(stored.stAnswer[0].szAnswer, 512, "AAAAAAAA");
        stored.stAnswer[1].nQuestionIndex = 2;
        setAccountText(stored.stAnswer[1].szAnswer, 512, "BBBBBBBB");
        setAccountText(stored.szSafeEmail, 64, "admin@example.com");
        setAccountText(stored.szPhoneNum, 64, "13800138000");
        stored.nVerifyType = 1;
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, -1, Tavu_Cfg_UserGroup, reinterpret_cast<char*>(&stored),
                                          int(sizeof stored)) > 0);
        settle();
        open();
        const QString language = CMainIni::currentLanguage();
        // The window takes the language when it is made, so the Chinese setting is needed for the
        // constructor alone. It is put back at once, before a check can end the function.
        CMainIni::setLanguage(QStringLiteral("SimpChinese"));
        CUserManagerSafeQuestion w;
        CMainIni::setLanguage(language);
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 1;
        // Its destructor sets the byte back on each way out, a failed check included. It is
        // declared after the window and so runs before the window is destroyed.
        struct NoResetByCode {
            ~NoResetByCode() { CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 0; }
        } noResetByCode;
        w.show();
        settle();
        QVERIFY(w.isEnabled() && w.supportContact());
        QCOMPARE(w.comboBoxContact->count(), 2);
        QCOMPARE(w.comboBoxContact->itemText(0), QStringLiteral("PhoneNum"));
        QCOMPARE(w.comboBoxContact->currentIndex(), 0); // the stored phone
        QCOMPARE(w.lineEditContent->text(), QStringLiteral("13800138000"));
        QVERIFY(w.radioButtonContact->isChecked());
        // Home chooses the first kind, the phone, and End the last, the e-mail. The text field
        // then has to follow with the stored contact of that kind.
        QTest::keyClick(w.comboBoxContact, phone ? Qt::Key_Home : Qt::Key_End);
        QCOMPARE(w.comboBoxContact->currentIndex(), phone ? 0 : 1);
        QCOMPARE(w.lineEditContent->text(), phone ? QStringLiteral("13800138000") : QStringLiteral("admin@example.com"));
        QCOMPARE(clickAt(w.lineEditContent, w.lineEditContent->rect().center()), static_cast<QWidget*>(w.lineEditContent));
        // The stored contact is in the field, so it is selected for the typing to replace it
        // instead of adding to it.
        w.lineEditContent->selectAll();
        QTest::keyClicks(w.lineEditContent, contact);
        // Shows that the field itself stops none of these characters, so the refusals below come
        // from the check at OK.
        QCOMPARE(w.lineEditContent->text(), contact);
        SentRecords sent(&w);
        QCOMPARE(clickAt(w.btnOK, w.btnOK->rect().center()), static_cast<QWidget*>(w.btnOK));
        const QString refusal = phone ? QStringLiteral("Phone Number Error!") : QStringLiteral("Email Format Error!");
        QCOMPARE(toast(), refused ? refusal : QString());
        QCOMPARE(sent.records.size(), refused ? 0 : 1);
        QCOMPARE(w.isVisible(), refused);
        if (!refused) {
            const auto* out = reinterpret_cast<const tagTavu_SafeQuestionInfo*>(sent.records[0].second.constData());
            QCOMPARE(QByteArray(phone ? out->szPhoneNum : out->szSafeEmail), contact.toLatin1());
            // The contact of the other kind was stored before, so zeros over all 64 bytes show
            // that it was cleared and not just cut short.
            QCOMPARE(QByteArray(phone ? out->szSafeEmail : out->szPhoneNum, 64), QByteArray(64, '\0'));
        }
        w.hide();
        settle();
    }

    // With password reset by code (ability byte 200) the contact is checked and stored.
    void safeQuestionsContact()
    {
        tagTavu_SafeQuestionInfo stored = {};
        stored.nQuestionNum = 12; // more than the record holds: 7 are offered
        setAccountText(stored.szQuestion[1], 256, "first pet?");
        setAccountText(stored.szQuestion[2], 256, "first school?");
        stored.stAnswer[0].nQuestionIndex = 1;
        setAccountText(stored.stAnswer[0].szAnswer, 512, "AAAAAAAA");
        stored.stAnswer[0].szAnswer[100] = 'Z'; // left after the code in the first 256 bytes
        stored.stAnswer[0].szAnswer[300] = 'Y'; // beyond the 256 bytes the page writes
        stored.stAnswer[1].nQuestionIndex = 2;
        setAccountText(stored.stAnswer[1].szAnswer, 512, "BBBBBBBB");
        setAccountText(stored.szSafeEmail, 64, "admin@example.com");
        setAccountText(stored.szPhoneNum, 64, "13800138000");
        stored.nVerifyType = 0;
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, -1, Tavu_Cfg_UserGroup, reinterpret_cast<char*>(&stored),
                                          int(sizeof stored)) > 0);
        settle();
        CUserManagerConfig* page = openWith(*smallAccounts());
        // The byte is set after the device is bound and before the window is made visible, since
        // the window decides by it whether to offer the contact.
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 1;
        page->on_btnSafeQuestion_clicked();
        settle();
        CUserManagerSafeQuestion* w = page->safeQuestionWindow();
        QVERIFY(w->supportContact());
        QVERIFY(!w->groupBoxContact->isHidden());
        // With the contact boxes the window is 600 high instead of 380 and has no Cancel button,
        // the reverse of the window in safeQuestionsLoadAndSave.
        QVERIFY(w->btnCancel->isHidden());
        QCOMPARE(w->size(), scaled(630, 600));
        QCOMPARE(w->comboBoxQuestion1->count(), 7);
        QCOMPARE(w->comboBoxQuestion2->itemText(2), QStringLiteral("first school?"));
        // With KESTO_SCREENSHOT_DIR set, the window with its contact boxes is saved there.
        const QString folder = qEnvironmentVariable("KESTO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(w->grab().save(folder + "/config-accounts-safequestion-contact.png"));
        }
        QCOMPARE(w->comboBoxContact->count(), 1); // not a Chinese interface: e-mail only
        QCOMPARE(w->lineEditContent->text(), QStringLiteral("admin@example.com"));
        QVERIFY(w->radioButtonApp->isChecked());
        // While the code is delivered through the app, the contact is shown but cannot be edited;
        // choosing the contact opens the field.
        QVERIFY(!w->lineEditContent->isEnabled());
        w->radioButtonContact->click();
        QVERIFY(w->lineEditContent->isEnabled());
        w->lineEditContent->setText("bad");
        SentRecords sent(w);
        w->btnOK->click();
        QCOMPARE(toast(), QStringLiteral("Email Format Error!"));
        QCOMPARE(sent.records.size(), 0);
        w->lineEditContent->setText("ops@site.org");
        w->btnOK->click();
        QCOMPARE(sent.records.size(), 1);
        const auto* out = reinterpret_cast<const tagTavu_SafeQuestionInfo*>(sent.records[0].second.constData());
        QCOMPARE(out->nVerifyType, 1);
        // The unchanged code goes back as text, zero-filled to 256 bytes; the rest of the field is kept.
        QCOMPARE(QByteArray(out->stAnswer[0].szAnswer, 9), QByteArray("AAAAAAAA", 9));
        QCOMPARE(out->stAnswer[0].szAnswer[100], '\0');
        QCOMPARE(out->stAnswer[0].szAnswer[300], 'Y');
        QCOMPARE(QByteArray(out->szSafeEmail), QByteArray("ops@site.org"));
        QCOMPARE(QByteArray(out->szPhoneNum, 64), QByteArray(64, '\0'));
        // A contact of 64 bytes fills its field without a terminator; a longer one is cut to 64.
        settle();
        // The domain part "@a.org" has 6 characters, so the number of letters before it is the
        // length less 6: 57, 58 and 64.
        for (int length : {63, 64, 70}) {
            const int before = sent.records.size();
            // Opens the same window again, so w and the collecting object stay valid and each
            // round adds one record.
            page->on_btnSafeQuestion_clicked();
            settle();
            w->radioButtonContact->click();
            const QString mail = QString(length - 6, QLatin1Char('m')) + QStringLiteral("@a.org");
            w->lineEditContent->setText(mail);
            w->btnOK->click();
            QCOMPARE(sent.records.size(), before + 1);
            const auto* more = reinterpret_cast<const tagTavu_SafeQuestionInfo*>(sent.records.last().second.constData());
            // Padding the text with 64 zeros and taking the first 64 bytes gives the expected
            // field for all three lengths. 63 leaves one zero at the end, 64 leaves none, and of
            // the 70 characters the 64 letters remain while the domain part falls away.
            QCOMPARE(QByteArray(more->szSafeEmail, 64), (mail.toLatin1() + QByteArray(64, '\0')).left(64));
            QCOMPARE(QByteArray(more->szPhoneNum, 64), QByteArray(64, '\0'));
            settle();
        }
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 0;
        settle();
    }

    void safeQuestionsWithoutDeviceManagement_data()
    {
        QTest::addColumn<int>("verifyType");      // the delivery the device holds: 0 app, 1 contact
        QTest::addColumn<bool>("phoneOnly");      // the device's contact: a phone only, else e-mail and phone
        QTest::addColumn<QStringList>("steps");   // the operator's steps before OK
        QTest::addColumn<QString>("message");     // the refusal shown; empty: the window closes
        QTest::addColumn<int>("question1");       // the first entry's question afterwards
        QTest::addColumn<QByteArrayList>("answers"); // the device's two codes afterwards
        QTest::addColumn<QByteArrayList>("contact"); // the device's e-mail and phone afterwards
        QTest::addColumn<int>("verifyAfter");
        QTest::addColumn<bool>("chinese"); // a Chinese interface: the contact may also be a phone
        const QByteArrayList kept{"AAAAAAAA", "BBBBBBBB"};
        // The code the device gets for an answer typed.
        auto code = [](const char* answer) {
            // The expected code is computed with the client's own function instead of being
            // written out, so the rows can use any answer. The buffer starts zeroed and is read up
            // to its terminator.
            char out[256] = {};
            MD5Encrypt(out, answer);
            return QByteArray(out);
        };
        const QByteArrayList both{"admin@example.com", "13800138000"};
        const QByteArrayList phone{"", "13800138000"};
        QTest::newRow("OK untouched, delivery to the contact") << 1 << false << QStringList() << QString() << 1 << kept
                                                                << both << 1 << false;
        QTest::newRow("OK untouched, delivery through the app") << 0 << false << QStringList() << QString() << 1
                                                                 << kept << both << 0 << false;
        QTest::newRow("OK untouched, the device holding a phone only")
            << 1 << true << QStringList() << QString() << 1 << kept << phone << 1 << false;
        QTest::newRow("the delivery shown clicked again")
            << 1 << false << QStringList{"contact"} << QString() << 1 << kept << both << 1 << false;
        // The confirmation stays empty, so the two differ. Once something is typed, the leniency
        // for withheld answers no longer applies, and nothing reaches the device.
        QTest::newRow("one answer field typed into")
            << 1 << false << QStringList{"answer1 cat"} << "Answer do not match!" << 1 << kept << both << 1 << false;
        // Typed and erased again, an answer or a contact is as empty as it came: no way out is lost.
        QTest::newRow("an answer typed and erased again")
            << 1 << false << QStringList{"answer1 cat", "confirm1 cat", "erase answer1", "erase confirm1"}
            << QString() << 1 << kept << both << 1 << false;
        QTest::newRow("the answer alone typed and erased again")
            << 1 << false << QStringList{"answer1 cat", "erase answer1"} << QString() << 1 << kept << both << 1 << false;
        QTest::newRow("the confirmation alone typed and erased again")
            << 1 << false << QStringList{"confirm2 elm", "erase confirm2"} << QString() << 1 << kept << both << 1
            << false;
        QTest::newRow("a contact typed and erased again")
            << 1 << false << QStringList{"content ops@site.org", "erase content"} << QString() << 1 << kept << both
            << 1 << false;
        QTest::newRow("the first answer typed and confirmed")
            << 1 << false << QStringList{"answer1 cat", "confirm1 cat"} << QString() << 1
            << QByteArrayList{code("cat"), "BBBBBBBB"} << both << 1 << false;
        QTest::newRow("both answers typed")
            << 1 << false << QStringList{"answer1 cat", "confirm1 cat", "answer2 elm", "confirm2 elm"} << QString()
            << 1 << QByteArrayList{code("cat"), code("elm")} << both << 1 << false;
        // Two steps down lead from question 1 past 2 to 3. Stopping at 2 would give both entries
        // the same question and be refused for that. The expected question stays 1, because the
        // refused window sends nothing.
        QTest::newRow("another question chosen, its answer not typed")
            << 1 << false << QStringList{"question1 down", "question1 down"} << "Answer cannot be empty!" << 1
            << kept << both << 1 << false;
        QTest::newRow("another question chosen and answered")
            << 1 << false << QStringList{"question1 down", "question1 down", "answer1 cat", "confirm1 cat"}
            << QString() << 3 << QByteArrayList{code("cat"), "BBBBBBBB"} << both << 1 << false;
        // Back on its stored question the empty answer counts as withheld again, although the
        // operator moved through others in between.
        QTest::newRow("another question chosen, then the stored one again")
            << 1 << false << QStringList{"question1 down", "question1 down", "question1 up", "question1 up"}
            << QString() << 1 << kept << both << 1 << false;
        // Both contacts are emptied on the device, even though this operator did not see them:
        // choosing the other delivery is a change the operator made.
        QTest::newRow("delivery through the app chosen: the contact is cleared")
            << 1 << false << QStringList{"app"} << QString() << 1 << kept << QByteArrayList{"", ""} << 0 << false;
        // Unlike the untouched rows, the delivery chosen is not the stored one, so an empty
        // contact cannot stand for an unchanged one.
        QTest::newRow("delivery to the contact chosen, none typed")
            << 0 << false << QStringList{"contact"} << "Contact cannot be empty!" << 1 << kept << both << 0 << false;
        QTest::newRow("delivery to the contact chosen and an e-mail typed")
            << 0 << false << QStringList{"contact", "content ops@site.org"} << QString() << 1 << kept
            << QByteArrayList{"ops@site.org", ""} << 1 << false;
        // The stored phone was not shown to this operator. The typed e-mail still replaces it,
        // since the device holds one contact after such a save.
        QTest::newRow("an e-mail typed in place of the phone")
            << 1 << true << QStringList{"content ops@site.org"} << QString() << 1 << kept
            << QByteArrayList{"ops@site.org", ""} << 1 << false;
        QTest::newRow("the app chosen, then the contact again, none typed")
            << 1 << false << QStringList{"app", "contact"} << QString() << 1 << kept << both << 1 << false;
        QTest::newRow("a malformed e-mail typed") << 1 << false << QStringList{"content ops"} << "Email Format Error!"
                                                   << 1 << kept << both << 1 << false;
        // The window keeps nothing of its last use: the row before left a refused contact typed.
        QTest::newRow("OK untouched, the window used before") << 1 << false << QStringList() << QString() << 1 << kept
                                                               << both << 1 << false;
        QTest::newRow("Chinese, OK untouched") << 1 << false << QStringList() << QString() << 1 << kept << both << 1
                                                << true;
        // The list starts on the e-mail, the second entry, and one step up leads to the phone.
        // Choosing a kind without typing leaves both stored contacts as they were.
        QTest::newRow("Chinese, the phone chosen, none typed")
            << 1 << false << QStringList{"kind up"} << QString() << 1 << kept << both << 1 << true;
        QTest::newRow("Chinese, a phone typed in place of the e-mail")
            << 1 << false << QStringList{"kind up", "content 13900000000"} << QString() << 1 << kept
            << QByteArrayList{"", "13900000000"} << 1 << true;
        QTest::newRow("Chinese, an e-mail typed in place of the phone")
            << 1 << true << QStringList{"content ops@site.org"} << QString() << 1 << kept
            << QByteArrayList{"ops@site.org", ""} << 1 << true;
    }

    // An operator who may configure the device but not manage devices sees the questions without
    // their answers and the contact, like the account passwords. An answer such an operator leaves
    // empty under its stored question, and a contact left empty under the stored delivery, count as
    // unchanged: OK closes the window and the device keeps its codes and contact.
    // What the operator types, and the answer of a question the operator changed, is checked as
    // for anyone; a contact cleared (delivery through the app) or replaced by one of the other kind
    // goes to the device as the operator left it.
    void safeQuestionsWithoutDeviceManagement()
    {
        QFETCH(int, verifyType);
        QFETCH(bool, phoneOnly);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(int, question1);
        QFETCH(QByteArrayList, answers);
        QFETCH(QByteArrayList, contact);
        QFETCH(int, verifyAfter);
        QFETCH(bool, chinese);
        // The record has to be stored, and the ability byte set, by a user who may do so; the row
        // before may have ended with another login.
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
        tagTavu_SafeQuestionInfo stored = {};
        stored.nQuestionNum = 4;
        setAccountText(stored.szQuestion[1], 256, "first pet?");
        setAccountText(stored.szQuestion[2], 256, "first school?");
        setAccountText(stored.szQuestion[3], 256, "first car?");
        stored.stAnswer[0].nQuestionIndex = 1;
        setAccountText(stored.stAnswer[0].szAnswer, 512, "AAAAAAAA");
        stored.stAnswer[1].nQuestionIndex = 2;
        setAccountText(stored.stAnswer[1].szAnswer, 512, "BBBBBBBB");
        if (!phoneOnly)
            setAccountText(stored.szSafeEmail, 64, "admin@example.com");
        setAccountText(stored.szPhoneNum, 64, "13800138000");
        stored.nVerifyType = verifyType;
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, -1, Tavu_Cfg_UserGroup, reinterpret_cast<char*>(&stored),
                                          int(sizeof stored)) > 0);
        settle();
        storeAccounts(*smallAccounts());
        // Set in the device's own bytes, not just in the client's memory, because each login and
        // binding below can make the client read the abilities again.
        const int plain = offerResetByCode(1);
        QVERIFY(plain >= 0);
        // Sets all bits up to and including Tavu_Right_Record. If that were bit 3, the value would
        // be (1 << 4) - 1 = 15. The bit for managing devices is then taken out, so that this one
        // missing right makes the difference.
        const unsigned every = (1u << (Tavu_Right_Record + 1)) - 1;
        // The rows share one client, so the user is added in the first row that needs it and found
        // again in the later ones.
        if (!m_logic->CheckUserExist(const_cast<char*>("configurator")))
            QVERIFY(m_logic->addUser("configurator", "secret1", int(every & ~(1u << Tavu_Right_DeviceManager))) > 0);
        QCOMPARE(m_logic->userLogin("configurator", "secret1", 0, nullptr), 1);
        // Whatever the row's end, the window is closed and the device as it was for the next.
        std::unique_ptr<CUserManagerSafeQuestion> chineseWindow;
        CUserManagerSafeQuestion* w = nullptr;
        // Declared after the window's owner, so it runs first and w is still valid. The
        // administrator is logged in again before the ability byte is put back, since that needs
        // the right to read and write it.
        const auto cleanup = qScopeGuard([&] {
            if (w)
                w->hide();
            m_logic->userLogin("admin", "admin", 0, nullptr);
            offerResetByCode(plain);
            CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 0;
        });

        CUserManagerConfig* page = open();
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 1;
        // The window takes the interface's language when it is made, as the accounts page makes it.
        if (chinese) {
            const QString language = CMainIni::currentLanguage();
            CMainIni::setLanguage("SimpChinese");
            chineseWindow.reset(new CUserManagerSafeQuestion(nullptr));
            CMainIni::setLanguage(language);
            chineseWindow->show();
        } else {
            page->on_btnSafeQuestion_clicked();
        }
        settle();
        w = chinese ? chineseWindow.get() : page->safeQuestionWindow();
        QVERIFY(w && w->isVisible() && w->isEnabled());
        QCOMPARE(w->comboBoxContact->count(), chinese ? 2 : 1);
        // There is no Cancel here. An operator who sees empty fields must therefore be able to
        // leave with OK without changing the device.
        QVERIFY(w->btnCancel->isHidden());
        QCOMPARE(w->comboBoxQuestion1->currentIndex(), 1);
        QCOMPARE(w->comboBoxQuestion2->currentIndex(), 2);
        QCOMPARE(w->lineEditAnswer1->text(), QString());
        QCOMPARE(w->lineEditAnswer2->text(), QString());
        QCOMPARE(w->lineEditContent->text(), QString());
        QCOMPARE(w->radioButtonContact->isChecked(), verifyType == 1);
        // Searches the whole record that the window holds. Empty fields alone would not show it:
        // the codes and contacts could still sit in the record behind them.
        QByteArray shown(reinterpret_cast<const char*>(w->record()), int(sizeof stored));
        for (const char* secret : {"AAAAAAAA", "BBBBBBBB", "admin@example.com", "13800138000"})
            QVERIFY2(!shown.contains(secret), secret);

        // Maps the first word of a step to its widget. An unknown word gives a null pointer, and
        // the check in the loop then names the step.
        const QMap<QString, QWidget*> widgets{
            {"answer1", w->lineEditAnswer1},   {"confirm1", w->lineEditConfirm1},     {"answer2", w->lineEditAnswer2},
            {"confirm2", w->lineEditConfirm2}, {"question1", w->comboBoxQuestion1},   {"content", w->lineEditContent},
            {"app", w->radioButtonApp},        {"contact", w->radioButtonContact},    {"kind", w->comboBoxContact}};
        for (const QString& step : steps) {
            const QStringList words = step.split(' ');
            // In "erase answer1" the widget is the second word; in "answer1 cat" it is the first
            // and the second is the text to type. A step of one word, such as "app", is a click
            // and nothing more.
            const bool erase = words[0] == "erase";
            QWidget* target = widgets.value(erase ? words[1] : words[0]);
            QVERIFY2(target, qPrintable(step));
            if (auto* combo = qobject_cast<QComboBox*>(target)) {
                // The list gets the focus directly, because a click would open it and the arrow
                // key would then move in the opened list without choosing yet.
                combo->setFocus();
                QTest::keyClick(combo, words[1] == "down" ? Qt::Key_Down : Qt::Key_Up);
                continue;
            }
            QCOMPARE(clickAt(target, target->rect().center()), target);
            if (erase) {
                // Selects all and deletes, so the field is emptied as an operator does it and the
                // window sees the change like any other typing.
                QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(target, Qt::Key_Backspace);
            } else if (words.size() > 1) {
                QTest::keyClicks(target, words[1]);
            }
        }
        SentRecords sent(w);
        clearToast();
        // The record is collected from here on, and the toast was just cleared, so both results
        // below belong to this one click.
        QCOMPARE(clickAt(w->btnOK, w->btnOK->rect().center()), static_cast<QWidget*>(w->btnOK));
        QCOMPARE(toast(), message);
        QCOMPARE(sent.records.size(), message.isEmpty() ? 1 : 0);
        QCOMPARE(w->isVisible(), !message.isEmpty());
        w->hide();
        settle();

        // The device is read back as the administrator. For the other user the codes and contacts
        // would come back empty, and a kept value would look like a lost one.
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
        tagTavu_SafeQuestionInfo after = {};
        QVERIFY(m_logic->getDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_UserGroup, reinterpret_cast<char*>(&after),
                                                 int(sizeof after), -1) > 0);
        QCOMPARE(after.stAnswer[0].nQuestionIndex, question1);
        QCOMPARE(after.stAnswer[1].nQuestionIndex, 2);
        // The list takes each field up to its terminator, so texts are compared here, not the
        // bytes behind them.
        QCOMPARE(QByteArrayList({after.stAnswer[0].szAnswer, after.stAnswer[1].szAnswer}), answers);
        QCOMPARE(QByteArrayList({after.szSafeEmail, after.szPhoneNum}), contact);
        QCOMPARE(after.nVerifyType, verifyAfter);
    }

    // For an operator who may see the answers and the contact, an empty one is no withheld value:
    // the device's empty answer and empty contact are refused as the checks say.
    void safeQuestionsEmptyForAManager()
    {
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
        tagTavu_SafeQuestionInfo stored = {};
        stored.nQuestionNum = 3;
        setAccountText(stored.szQuestion[1], 256, "first pet?");
        setAccountText(stored.szQuestion[2], 256, "first school?");
        // The first question is chosen but its code is left empty, while the second has both. The
        // contact is the delivery, yet neither e-mail nor phone is stored. The two gaps are met
        // one after the other below.
        stored.stAnswer[0].nQuestionIndex = 1;
        stored.stAnswer[1].nQuestionIndex = 2;
        setAccountText(stored.stAnswer[1].szAnswer, 512, "BBBBBBBB");
        stored.nVerifyType = 1;
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, -1, Tavu_Cfg_UserGroup, reinterpret_cast<char*>(&stored),
                                          int(sizeof stored)) > 0);
        settle();
        storeAccounts(*smallAccounts());
        const int plain = offerResetByCode(1);
        QVERIFY(plain >= 0);
        CUserManagerConfig* page = open();
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 1;
        page->on_btnSafeQuestion_clicked();
        settle();
        CUserManagerSafeQuestion* w = page->safeQuestionWindow();
        // The window and the old byte are captured by value; they stay correct at the end of the
        // function, when the guard closes the window and restores the device.
        const auto cleanup = qScopeGuard([this, w, plain] {
            w->hide();
            offerResetByCode(plain);
            CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ResetByCode] = 0;
        });
        QVERIFY(w->isVisible() && w->supportContact());
        // Proves that this operator sees stored answers. Only then does the empty first field mean
        // that the device has none.
        QCOMPARE(w->lineEditAnswer2->text(), QStringLiteral("BBBBBBBB"));
        SentRecords sent(w);
        clearToast();
        QCOMPARE(clickAt(w->btnOK, w->btnOK->rect().center()), static_cast<QWidget*>(w->btnOK));
        QCOMPARE(toast(), QStringLiteral("Answer cannot be empty!"));
        // Filling the answer and its confirmation removes the first refusal, so the next OK gets
        // as far as the contact. This also shows that the answers are checked before it.
        for (QLineEdit* edit : {w->lineEditAnswer1, w->lineEditConfirm1}) {
            QCOMPARE(clickAt(edit, edit->rect().center()), static_cast<QWidget*>(edit));
            QTest::keyClicks(edit, "cat");
        }
        QCOMPARE(clickAt(w->btnOK, w->btnOK->rect().center()), static_cast<QWidget*>(w->btnOK));
        QCOMPARE(toast(), QStringLiteral("Contact cannot be empty!"));
        // Neither click sent a record, and the window is still open for the missing contact.
        QCOMPARE(sent.records.size(), 0);
        QVERIFY(w->isVisible());
    }
};

KESTO_TEST_LONG(TestAccountPages)
#include "tst_accountpages.moc"
