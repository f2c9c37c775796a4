// The accounts of a simulated device as a page changes them: passwords, the factory account, a
// user without a right, the store held while an accounts change is saved.
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimAccountSequences : public SaveReturnSite
{
    Q_OBJECT

private:
    // The administrator's password changed on the device: the true old password is asked, the
    // device then logs in with the new one only (after a restart too), and a user added with its
    // password and rights logs in with them.
    void passwordChangedThenLogin()
    {
        const long device = rec->addDevice("192.168.1.11", 8); // the factory account
        QVERIFY(device > 0);
        tagTavu_ModifyPasswordInfo change = {};
        std::strcpy(change.szUserName, "admin");
        std::strcpy(change.szNewPassword, "N3w-pass");
        std::strcpy(change.szOldPassword, "Admin");
        const QByteArray wrong = bytesOf(change);
        QCOMPARE(rec->saveConfig(device, -1, 59, wrong), int(Tavu_Account_PasswordError));
        std::strcpy(change.szOldPassword, "admin");
        QCOMPARE(rec->saveConfig(device, -1, 59, bytesOf(change)), 1);

        QCOMPARE(rec->loginAgain(device), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "admin"), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "N3w-pass"), int(Tavu_Result_Success));
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(loginAs(device, "admin", ""), int(Tavu_Result_InvalidPassword));

        QCOMPARE(loginAs(device, "admin", "N3w-pass"), int(Tavu_Result_Success));
        tagTavu_UserAccountInfo user = {};
        std::strcpy(user.szName, "bob");
        std::strcpy(user.szGroupName, "user");
        std::strcpy(user.szPassword, "b0b");
        user.nRightNum = 2;
        std::strcpy(user.szRights[0], "Monitor_01");
        std::strcpy(user.szRights[1], "Replay_01");
        QCOMPARE(rec->saveConfig(device, -1, 55, bytesOf(user)), 1);
        QCOMPARE(loginAs(device, "bob", "b0b"), int(Tavu_Result_Success));
        QVERIFY(rec->restartOnline(device));
        const QByteArray accounts = rec->readConfig(device, -1, Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo)));
        std::unique_ptr<tagTavu_UserManageInfo> info(new tagTavu_UserManageInfo);
        std::memcpy(info.get(), accounts.constData(), sizeof *info);
        const tagTavu_UserAccountInfo& bob = info->userList[info->nUserNum - 1];
        QCOMPARE(QByteArray(bob.szName), QByteArray("bob"));
        QCOMPARE(bob.nRightNum, 2);
        QCOMPARE(QByteArray(bob.szRights[1]), QByteArray("Replay_01"));
    }

    static QByteArray passwordChange(const char* user, const char* oldPassword, const char* newPassword)
    {
        tagTavu_ModifyPasswordInfo change = {};
        std::strcpy(change.szUserName, user);
        std::strcpy(change.szOldPassword, oldPassword);
        std::strcpy(change.szNewPassword, newPassword);
        return bytesOf(change);
    }

    // The lobby recorder added as the client proposes, with the factory account ("admin" without a
    // password): Modify Password takes the password the administrator logged in with as the old one;
    // from then on the new password logs in, also after a restart, and neither the site's nor the
    // factory account's, which is no longer taken as the old password either.
    void passwordFromFactoryAccount()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "", "Gate#7")), 1);
        QCOMPARE(rec->loginAgain(device), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "Gate#7"), int(Tavu_Result_Success));
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(loginAs(device, "admin", "Lobby#2024"), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", ""), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "Gate#7"), int(Tavu_Result_Success));
        QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "", "Again#8")),
                 int(Tavu_Account_PasswordError));
        QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "Gate#7", "Again#8")), 1);
    }

    // A device user with only SysInfo and the first channel's live view and playback saves System
    // Config, Record Config and Motion on "ALL" as the pages do: each save is answered -15 and the
    // device keeps what it had, as the administrator then reads it, also after a restart; the
    // administrator's own save of the same record is taken.
    void userWithoutRightRefused()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        tagTavu_UserAccountInfo viewer = {};
        std::strcpy(viewer.szName, "viewer");
        std::strcpy(viewer.szGroupName, "user");
        std::strcpy(viewer.szPassword, "v1ew");
        viewer.nRightNum = 3;
        std::strcpy(viewer.szRights[0], "SysInfo");
        std::strcpy(viewer.szRights[1], "Monitor_01");
        std::strcpy(viewer.szRights[2], "Replay_01");
        QCOMPARE(rec->saveConfig(device, -1, 55, bytesOf(viewer)), 1);
        struct Page {
            int command;
            int size;
            int offset; // an int field the page changes
        };
        const Page pages[] = {{Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig)),
                               int(offsetof(tagTavu_SystemConfig, nStandbyTime))},
                              {Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)),
                               int(offsetof(tagTavu_RecordConfig, nPreRecordTime))},
                              {Tavu_Cfg_MotionDetect, int(sizeof(tagTavu_MotionDetectConfig)),
                               int(offsetof(tagTavu_MotionDetectConfig, nLevel))}};
        QList<QByteArray> before;
        for (const Page& page : pages)
            before << SimLiveFields::without(page.command, rec->readConfig(device, -1, page.command, page.size));
        QCOMPARE(loginAs(device, "viewer", "v1ew"), int(Tavu_Result_Success));
        for (const Page& page : pages) {
            QByteArray edited = rec->readConfig(device, -1, page.command, page.size);
            setIntAt(&edited, size_t(page.offset), intAt(edited, size_t(page.offset)) + 3);
            QCOMPARE(rec->saveConfig(device, -1, page.command, edited), int(Tavu_Result_NoPower));
        }
        QCOMPARE(loginAs(device, "admin", ""), int(Tavu_Result_Success));
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 3; ++i)
                QVERIFY2(SimLiveFields::without(pages[i].command, rec->readConfig(device, -1, pages[i].command,
                                                                                   pages[i].size))
                             == before.at(i),
                         qPrintable(QString::number(pages[i].command)));
            if (pass == 0)
                QVERIFY(rec->restartOnline(device));
        }
        QByteArray edited = rec->readConfig(device, -1, pages[0].command, pages[0].size);
        setIntAt(&edited, size_t(pages[0].offset), intAt(edited, size_t(pages[0].offset)) + 3);
        QCOMPARE(rec->saveConfig(device, -1, pages[0].command, edited), 1);
        QCOMPARE(intAt(rec->readConfig(device, -1, pages[0].command, pages[0].size), size_t(pages[0].offset)),
                 intAt(before.at(0), size_t(pages[0].offset)) + 3);
    }

    // The store held by a second connection while an accounts change is saved: the save answers a
    // failure and the device's accounts stay as they were, once the store is released and after a
    // restart.
    void storeHeldDuringAccounts(bool wholeRecord)
    {
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_UserManageInfo));
        const QByteArray accounts = rec->readConfig(device, -1, Tavu_Cfg_UserInfo, size);
        QVERIFY(!accounts.isEmpty());
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        TavuTest_SetStoreBusyTimeout(100);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^tavuclient: a change could not be kept"));
        if (wholeRecord) {
            QByteArray changed = accounts;
            std::strcpy(reinterpret_cast<tagTavu_UserManageInfo*>(changed.data())->userList[0].szPassword, "N3w");
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_UserManager, changed), int(Tavu_Result_Unknown));
        } else {
            QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "Lobby#2024", "N3w")),
                     int(Tavu_Account_UnknownError));
        }
        QVERIFY(runSql(other, "ROLLBACK"));
        TavuTest_SetStoreBusyTimeout(-1);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(loginAs(device, "admin", "N3w"), int(Tavu_Result_InvalidPassword));
            QCOMPARE(loginAs(device, "admin", "Lobby#2024"), int(Tavu_Result_Success));
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_UserInfo, size), accounts);
            if (pass == 0)
                QVERIFY(rec->restartOnline(device));
        }
    }

    void storeHeldDuringPasswordChange() { storeHeldDuringAccounts(false); }
    void storeHeldDuringAccountsSave() { storeHeldDuringAccounts(true); }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimAccountSequences::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {QStringLiteral("password changed then login"), &TestSimAccountSequences::passwordChangedThenLogin},
            {QStringLiteral("Modify Password from the factory account"), &TestSimAccountSequences::passwordFromFactoryAccount},
            {QStringLiteral("a user without the right answered -15"), &TestSimAccountSequences::userWithoutRightRefused},
            {QStringLiteral("store held during Modify Password"), &TestSimAccountSequences::storeHeldDuringPasswordChange},
            {QStringLiteral("store held during an accounts save"), &TestSimAccountSequences::storeHeldDuringAccountsSave},
        };
    }

private slots:
    void sequences_data() { sequenceRows(sequenceTable().keys()); }

    // What an operator saves or does shows where a device would show it.
    void sequences()
    {
        QFETCH(QString, sequence);
        (this->*sequenceTable().value(sequence))();
    }
};

KESTO_TEST(TestSimAccountSequences)
#include "tst_simaccountsequences.moc"
