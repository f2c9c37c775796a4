// The simulated device's accounts: the record it starts with and the account commands 55 to 61
// applied to it, with the device's answers; the passwords the device then takes at a login and at an
// address change without one, whichever added device reaches it.
#include "simaccountssite.h"
#include "testregistry.h"

#include <QtTest>

#include <sqlite3.h>

#include <cstring>
#include <memory>

// Drives a simulated device's accounts through the client library and checks every answer against
// the record read back or a following login. The command tests fill a zeroed struct, send it under
// its command number and compare the returned code. The login tests first bring the device's
// accounts into a named state, then try one name and password. The later tests switch the
// logged-in user, remove and add the device again, or edit the store while the library is down.
// Most steps build on the one before, since the device keeps each accepted change, so their order
// matters.
class TestSimAccounts : public SimAccountsSite
{
    Q_OBJECT

private slots:
    void defaults()
    {
        std::unique_ptr<tagTavu_UserManageInfo> info = read(Tavu_Cfg_UserManager);
        QVERIFY(info);
        QVERIFY(info->nRightNum > 10);
        QCOMPARE(QByteArray(info->userList[0].szName), QByteArray("admin"));
        QCOMPARE(int(info->userList[0].byReserved), 1);
        QVERIFY(info->nGroupNum >= 2 && info->nUserNum >= 3);
        tagTavu_SafeQuestionInfo questions = {};
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_device, -1, Tavu_Cfg_UserGroup, reinterpret_cast<char*>(&questions),
                                               int(sizeof questions), -1) > 0);
        // A positive return alone would not show that the struct was filled, so the question count
        // is checked too, and of the first answer its length rather than its text.
        QCOMPARE(questions.nQuestionNum, 7);
        QCOMPARE(int(qstrlen(questions.stAnswer[0].szAnswer)), 8);
    }

    // Each command's refusals, then its success as seen in the record read back (type 62).
    void commands()
    {
        // Zeroed, and szPassword is not filled below, so "bob" is added with an empty password.
        // The password change further down relies on that.
        tagTavu_UserAccountInfo user = {};
        put(user.szName, 32, "guest");
        put(user.szGroupName, 32, "user");
        QCOMPARE(send(55, user), int(Tavu_Account_UserExists));
        put(user.szName, 32, "bob");
        put(user.szGroupName, 32, "nogroup");
        QCOMPARE(send(55, user), int(Tavu_Account_GroupNotExist));
        put(user.szGroupName, 32, "user");
        QCOMPARE(send(55, user), 1);

        tagTavu_UserGroupInfo group = {};
        put(group.szName, 32, "user");
        QCOMPARE(send(56, group), int(Tavu_Account_GroupExists));
        put(group.szName, 32, "ops");
        QCOMPARE(send(56, group), 1);

        tagTavu_ModifyPasswordInfo password = {};
        put(password.szUserName, 32, "bob");
        put(password.szOldPassword, 128, "wrong");
        QCOMPARE(send(59, password), int(Tavu_Account_PasswordError));
        // The empty string is bob's true old password here, because command 55 added him from a
        // struct without one. The refused try with "wrong" must have left it so.
        put(password.szOldPassword, 128, "");
        put(password.szNewPassword, 128, "n1");
        QCOMPARE(send(59, password), 1);

        // Renames bob to "rob" and moves him to "ops" in one command. The password in
        // modify.userInfo stays empty, yet the record read back must still hold "n1": a modify
        // that copied the whole struct over the user would fail there.
        tagTavu_ModifyUserInfo modify = {};
        put(modify.szOldName, 32, "nobody");
        QCOMPARE(send(57, modify), int(Tavu_Account_UserNotExist));
        put(modify.szOldName, 32, "bob");
        put(modify.userInfo.szName, 32, "rob");
        put(modify.userInfo.szGroupName, 32, "ops");
        QCOMPARE(send(57, modify), 1);

        tagTavu_ModifyGroupInfo modifyGroup = {};
        put(modifyGroup.szOldName, 32, "ops");
        put(modifyGroup.groupInfo.szName, 32, "user");
        QCOMPARE(send(58, modifyGroup), int(Tavu_Account_GroupExists));
        // Renaming the group has to carry its members along. Rob was put into "ops", and the check
        // below expects his szGroupName to read "night" although no command touched him after the
        // rename.
        put(modifyGroup.groupInfo.szName, 32, "night");
        QCOMPARE(send(58, modifyGroup), 1);

        std::unique_ptr<tagTavu_UserManageInfo> info = read();
        QVERIFY(info);
        // An added user goes to the end of the list and a rename keeps its place, so the user
        // added as bob is found at nUserNum - 1.
        const int last = info->nUserNum - 1;
        QCOMPARE(QByteArray(info->userList[last].szName), QByteArray("rob"));
        QCOMPARE(QByteArray(info->userList[last].szGroupName), QByteArray("night"));
        QCOMPARE(QByteArray(info->userList[last].szPassword), QByteArray("n1"));

        // The order shows the rule: "night" cannot be deleted while rob is in it, the reserved
        // first user cannot be deleted at all, and once rob is gone the same group request
        // succeeds. Sent a third time it finds no such group.
        put(group.szName, 32, "night");
        QCOMPARE(send(61, group), int(Tavu_Account_GroupInUse));
        QCOMPARE(send(60, info->userList[0]), int(Tavu_Account_UserReserved));
        QCOMPARE(send(60, info->userList[last]), 1);
        QCOMPARE(send(61, group), 1);
        QCOMPARE(send(61, group), int(Tavu_Account_GroupNotExist));
        std::unique_ptr<tagTavu_UserManageInfo> after = read();
        // `info` was read before the deletions, so one user and one group fewer is expected: rob
        // and "night".
        QCOMPARE(after->nUserNum, info->nUserNum - 1);
        QCOMPARE(after->nGroupNum, info->nGroupNum - 1);
    }

    void logins_data()
    {
        // Names the change made on the device before the password is tried; an empty text means
        // none. The words matter, since logins() picks its branch by comparing the whole text or
        // its start and end.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("site password") << "" << QByteArray("admin") << QByteArray("admin") << true;
        QTest::newRow("factory account") << "" << QByteArray("admin") << QByteArray() << true;
        QTest::newRow("wrong password") << "" << QByteArray("admin") << QByteArray("Admin") << false;
        QTest::newRow("another account of the device") << "" << QByteArray("guest") << QByteArray() << true;
        QTest::newRow("unknown user") << "" << QByteArray("nobody") << QByteArray() << false;
        QTest::newRow("new password") << "password changed" << QByteArray("admin") << QByteArray("N3w") << true;
        QTest::newRow("new password, from the factory account") << "password changed from the factory account"
                                                                 << QByteArray("admin") << QByteArray("N3w") << true;
        QTest::newRow("site password, once changed from the factory account")
            << "password changed from the factory account" << QByteArray("admin") << QByteArray("admin") << false;
        QTest::newRow("factory account, once it changed the password")
            << "password changed from the factory account" << QByteArray("admin") << QByteArray() << false;
        QTest::newRow("old password") << "password changed" << QByteArray("admin") << QByteArray("admin") << false;
        QTest::newRow("factory account once changed") << "password changed" << QByteArray("admin") << QByteArray()
                                                      << false;
        // The empty password works for "admin" only while the account holds the site's own
        // password. After admin to N3w and back to admin it is accepted again, whereas it is
        // refused while N3w stands.
        QTest::newRow("factory account once changed back") << "password changed back" << QByteArray("admin")
                                                           << QByteArray() << true;
        QTest::newRow("user added") << "user added" << QByteArray("bob") << QByteArray("b0b") << true;
        QTest::newRow("user added, other password") << "user added" << QByteArray("bob") << QByteArray() << false;
        QTest::newRow("user deleted") << "user deleted" << QByteArray("bob") << QByteArray("b0b") << false;
        QTest::newRow("whole record saved") << "record saved" << QByteArray("admin") << QByteArray("r3c") << true;
        QTest::newRow("whole record saved, site password") << "record saved" << QByteArray("admin")
                                                           << QByteArray("admin") << false;
    }

    // One password per account, the one the device's accounts hold, checked alike by a login and
    // by an address change without one.
    void logins()
    {
        QFETCH(QString, before);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(bool, accepted);
        const long hvr = rec->addDevice("192.168.1.11", 8, 0, "hvr", "admin");
        QVERIFY(hvr > 0);
        // Has to be tested before the startsWith branch, because this text begins with "password
        // changed" as well and would otherwise run the steps that give "admin" as the old
        // password.
        if (before == "password changed from the factory account") {
            // The old password asked is one the device lets the administrator in with.
            QCOMPARE(changePassword(hvr, "admin", "", "N3w"), 1);
            QCOMPARE(changePassword(hvr, "admin", "", "other"), int(Tavu_Account_PasswordError));
        } else if (before.startsWith("password changed")) {
            // Differs from the true password only in case and must be refused without effect: the
            // next change still gives "admin" as the old password and succeeds.
            QCOMPARE(changePassword(hvr, "admin", "Admin", "N3w"), int(Tavu_Account_PasswordError));
            QCOMPARE(changePassword(hvr, "admin", "admin", "N3w"), 1);
            QCOMPARE(changePassword(hvr, "admin", "", "other"), int(Tavu_Account_PasswordError));
            if (before.endsWith("back"))
                QCOMPARE(changePassword(hvr, "admin", "N3w", "admin"), 1);
        } else if (before.startsWith("user")) {
            // Both "user added" and "user deleted" come through here, so the deleted bob did exist
            // with this password, and his refused login is due to the deletion.
            QCOMPARE(addUser(hvr, "bob", "b0b"), 1);
            if (before == "user deleted") {
                // Only the name is filled in: the deletion finds the user by it and needs neither
                // his group nor his password.
                tagTavu_UserAccountInfo bob = {};
                put(bob.szName, 32, "bob");
                QCOMPARE(sendTo(hvr, 60, bob), 1);
            }
        } else if (before == "record saved") {
            // read() takes no device argument, so m_device is pointed at the device added for this
            // row first. The save below names hvr itself.
            m_device = hvr;
            std::unique_ptr<tagTavu_UserManageInfo> info = read(Tavu_Cfg_UserManager);
            QVERIFY(info);
            QCOMPARE(QByteArray(info->userList[0].szPassword), QByteArray("admin"));
            put(info->userList[0].szPassword, 128, "r3c");
            QVERIFY(Tavu_Client_SetDeviceConfig_V2(hvr, -1, Tavu_Cfg_UserManager, reinterpret_cast<char*>(info.get()),
                                                   int(sizeof *info))
                    > 0);
        }
        // One expected code serves both ways in. An unknown user gets the same answer as a wrong
        // password, as the "unknown user" and "user deleted" rows expect.
        const int verdict = accepted ? int(Tavu_Result_Success) : int(Tavu_Result_InvalidPassword);
        QCOMPARE(changeAddressAs("021B7C00010B", user.constData(), password.constData()), verdict);
        QCOMPARE(loginAs(hvr, user.constData(), password.constData()), verdict);
    }

    // "guest" logs in with its empty password and holds no right of the accounts: it can neither add
    // an administrator nor give itself the administrator's group in the whole record; the
    // administrator it tried to add cannot log in.
    void guestCannotAddAdministrator()
    {
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        m_device = device;
        QCOMPARE(loginAs(device, "guest", ""), int(Tavu_Result_Success));
        // Read while guest is logged in, and compared with a second read by the same user at the
        // end. A read as another user could differ in what it shows, not in what the device holds.
        const QByteArray accounts = rec->readConfig(device, -1, Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo)));
        QVERIFY(!accounts.isEmpty());

        tagTavu_UserAccountInfo boss = {};
        put(boss.szName, 32, "boss");
        put(boss.szGroupName, 32, "admin");
        put(boss.szPassword, 128, "b0ss");
        boss.nRightNum = 1;
        put(boss.szRights[0], 32, "Account");
        QCOMPARE(rec->saveConfig(device, -1, 55, bytesOf(boss)), int(Tavu_Result_NoPower));

        // The copy shares its bytes with `accounts` until the non-const data() call detaches it,
        // so the edits through `info` leave the original intact for the final comparison.
        QByteArray promoted = accounts;
        auto* info = reinterpret_cast<tagTavu_UserManageInfo*>(promoted.data());
        QCOMPARE(QByteArray(info->userList[1].szName), QByteArray("guest"));
        put(info->userList[1].szGroupName, 32, "admin");
        // Count and list are taken together from the device's own list of rights, so the record
        // would give guest each right the device knows. The copy is sized by szRightList, so
        // szRights must be at least that large.
        info->userList[1].nRightNum = info->nRightNum;
        std::memcpy(info->userList[1].szRights, info->szRightList, sizeof info->szRightList);
        // The same edited record is tried through both save calls and under both command numbers,
        // so that a rights check present on one path alone would be noticed.
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_UserManager, promoted), int(Tavu_Result_NoPower));
        QCOMPARE(rec->saveConfigSync(device, -1, Tavu_Cfg_UserInfo, promoted), int(Tavu_Result_NoPower));

        QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo))), accounts);
        QCOMPARE(loginAs(device, "boss", "b0ss"), int(Tavu_Result_InvalidPassword));
    }

    // The accounts are the device's, not its entry's: the device removed from the client and added
    // again keeps them, and a restore of its accounts brings the site's password back.
    void accountsStayWithTheDevice()
    {
        const long first = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(first > 0);
        QCOMPARE(changePassword(first, "admin", "Lobby#2024", "Other#1"), 1);
        QCOMPARE(addUser(first, "eve", "3ve"), 1);
        QCOMPARE(Tavu_Client_RemoveDevice(first), 1);
        const long again = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Other#1");
        // A different handle shows that a new entry was made, so eve's login below can only
        // succeed if the accounts outlived the old entry.
        QVERIFY(again > 0 && again != first);
        QCOMPARE(loginAs(again, "eve", "3ve"), int(Tavu_Result_Success));
        QCOMPARE(loginAs(again, "admin", "Lobby#2024"), int(Tavu_Result_InvalidPassword));

        // The last accepted login was eve's. The administrator logs in again so that the restore
        // request runs under that account.
        QCOMPARE(loginAs(again, "admin", "Other#1"), int(Tavu_Result_Success));
        // The request is read from the device first and then a single flag is set in it, so only
        // the accounts are added to what is restored. The save answers that a reboot is needed,
        // and the reboot below completes it.
        QByteArray request(14, '\0');
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(again, -1, Tavu_Cfg_RestoreDefault, request.data(), 14, -1) > 0);
        request[int(offsetof(tagTavu_ResumeDefault, bUserManager))] = 1;
        QCOMPARE(Tavu_Client_SetDeviceConfig_V2(again, -1, Tavu_Cfg_RestoreDefault, request.data(), 14),
                 int(Tavu_Result_NeedReboot));
        TavuTest_SetRestartTime(200);
        rec->clear();
        QCOMPARE(Tavu_Client_RebootDevice(again), 1);
        QCOMPARE(rec->loginResult(again), int(Tavu_Result_InvalidPassword)); // its entry holds "Other#1"
        QCOMPARE(loginAs(again, "admin", "Lobby#2024"), int(Tavu_Result_Success));
        QCOMPARE(loginAs(again, "eve", "3ve"), int(Tavu_Result_InvalidPassword));
    }

    // A store written while the accounts record was kept per added device: the newest record of
    // each site device becomes the device's, its administrator with the password the device took
    // until then (the site's), its other users with theirs.
    void accountsOfAnOldStoreTakenOver()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(nvr > 0);
        m_device = nvr;
        std::unique_ptr<tagTavu_UserManageInfo> old = read(Tavu_Cfg_UserManager);
        QVERIFY(old);
        // The administrator's password is blanked in the old record, so the "Lobby#2024" found
        // after the takeover must have been filled in from the site and not copied from here.
        put(old->userList[0].szPassword, 128, "");
        // The post-increment hands out the first free slot and counts it in one step. The slot is
        // then filled from user 1, which gives carol a group and rights, before her own name and
        // password replace the copied ones.
        tagTavu_UserAccountInfo& carol = old->userList[old->nUserNum++];
        carol = old->userList[1];
        put(carol.szName, 32, "carol");
        put(carol.szPassword, 128, "c4rol");
        // The library is shut down before its store is opened directly, so the edits are made
        // while it is not running and are first seen at the restart.
        Tavu_Client_UnInit();
        const QByteArray store = QFile::encodeName(storePath(*rec));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(store.constData(), &db), SQLITE_OK);
        // Without the device's own accounts row there is nothing newer to prefer, so the restart
        // has to build the accounts from the old record inserted below.
        QCOMPARE(sqlite3_exec(db, "DELETE FROM site_accounts", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(makeOldStore(db));
        sqlite3_stmt* st = nullptr;
        QCOMPARE(prepareConfigRecord(db, &st, nvr, -1, 54, old.get(), int(sizeof *old)), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_DONE);
        // The statement is finalized first, as sqlite3_close refuses to close a connection that
        // still has one open and would leave the store held during the restart.
        sqlite3_finalize(st);
        sqlite3_close(db);

        QVERIFY(rec->restart());
        QCOMPARE(rec->loginResult(nvr), int(Tavu_Result_Success));
        std::unique_ptr<tagTavu_UserManageInfo> now = read(Tavu_Cfg_UserInfo);
        QVERIFY(now);
        QCOMPARE(now->nUserNum, old->nUserNum);
        QCOMPARE(QByteArray(now->userList[0].szPassword), QByteArray("Lobby#2024"));
        QCOMPARE(loginAs(nvr, "carol", "c4rol"), int(Tavu_Result_Success));
        // Taken over once: the old record is gone from the store (read as the administrator: carol
        // reads no password).
        QVERIFY(rec->restart());
        QCOMPARE(rec->loginResult(nvr), int(Tavu_Result_Success));
        QCOMPARE(loginAs(nvr, "admin", "Lobby#2024"), int(Tavu_Result_Success));
        QCOMPARE(QByteArray(read(Tavu_Cfg_UserInfo)->userList[0].szPassword), QByteArray("Lobby#2024"));
    }
};

KESTO_TEST_LONG(TestSimAccounts)
#include "tst_simaccounts.moc"
