// The accounts of a simulated device as a page changes them: passwords, the factory account, a
// user without a right (what a guest reads, syncs, clears and saves; channels without their live view
// or playback right), the store held while an accounts change is saved.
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
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(loginAs(device, "admin", ""), int(Tavu_Result_InvalidPassword));

        QCOMPARE(loginAs(device, "admin", "N3w-pass"), int(Tavu_Result_Success));
        QCOMPARE(addAccount(device, "bob", "user", "b0b", {"Monitor_01", "Replay_01"}), 1);
        QCOMPARE(loginAs(device, "bob", "b0b"), int(Tavu_Result_Success));
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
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
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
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
        QCOMPARE(addAccount(device, "viewer", "user", "v1ew", {"SysInfo", "Monitor_01", "Replay_01"}), 1);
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
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
        QByteArray edited = rec->readConfig(device, -1, pages[0].command, pages[0].size);
        setIntAt(&edited, size_t(pages[0].offset), intAt(edited, size_t(pages[0].offset)) + 3);
        QCOMPARE(rec->saveConfig(device, -1, pages[0].command, edited), 1);
        QCOMPARE(intAt(rec->readConfig(device, -1, pages[0].command, pages[0].size), size_t(pages[0].offset)),
                 intAt(before.at(0), size_t(pages[0].offset)) + 3);
    }

    // Adds a user to the device's accounts as the administrator's page does: the save's answer.
    int addAccount(long device, const char* name, const char* group, const char* password, const QStringList& rights)
    {
        tagTavu_UserAccountInfo user = {};
        qstrncpy(user.szName, name, sizeof user.szName);
        qstrncpy(user.szGroupName, group, sizeof user.szGroupName);
        qstrncpy(user.szPassword, password, sizeof user.szPassword);
        user.nRightNum = rights.size();
        for (int i = 0; i < rights.size(); ++i)
            qstrncpy(user.szRights[i], rights.at(i).toLatin1().constData(), sizeof user.szRights[i]);
        return rec->saveConfig(device, -1, 55, bytesOf(user));
    }

    static std::unique_ptr<tagTavu_UserManageInfo> accountsOf(const QByteArray& record)
    {
        std::unique_ptr<tagTavu_UserManageInfo> info(new tagTavu_UserManageInfo);
        std::memset(info.get(), 0, sizeof *info);
        if (record.size() == int(sizeof *info))
            std::memcpy(info.get(), record.constData(), sizeof *info);
        return info;
    }

    // The password an accounts record holds for a user; "?" when it holds no such user.
    static QByteArray passwordIn(const QByteArray& record, const QByteArray& user)
    {
        const auto info = accountsOf(record);
        for (int i = 0; i < qBound(0, info->nUserNum, 60); ++i)
            if (textAt(record, offsetof(tagTavu_UserManageInfo, userList) + size_t(i) * sizeof(tagTavu_UserAccountInfo)
                                   + offsetof(tagTavu_UserAccountInfo, szName),
                       32)
                == user)
                return QByteArray(info->userList[i].szPassword);
        return "?";
    }

    // An accounts record with every byte of every password field zero.
    static QByteArray withoutPasswords(QByteArray record)
    {
        for (int i = 0; i < 60; ++i)
            setTextAt(&record,
                      offsetof(tagTavu_UserManageInfo, userList) + size_t(i) * sizeof(tagTavu_UserAccountInfo)
                          + offsetof(tagTavu_UserAccountInfo, szPassword),
                      128, QByteArray());
        return record;
    }

    // Logged in as the device user "guest" (empty password) on the lobby recorder, which holds the
    // rights a user group has (live view, playback, SysInfo, QueryLog): both account reads, through
    // the call the pages use and the synchronous one, answer the accounts without a byte of any
    // password, the administrator's included, and the security questions without their answers;
    // the administrator then still logs in with its password and reads them all. A user of the
    // administrator group without the Account right reads them empty too, and its save of the whole
    // record (a memo changed) keeps every password the device holds; the guest's save of it is
    // refused.
    void guestReadsNoPassword()
    {
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_UserManageInfo));
        const int questionSize = int(sizeof(tagTavu_SafeQuestionInfo));
        QCOMPARE(addAccount(device, "keeper", "admin", "K33p", {"SysInfo", "GeneralConfig"}), 1);
        const QByteArray held = rec->readConfig(device, -1, Tavu_Cfg_UserManager, size);
        QCOMPARE(passwordIn(held, "admin"), QByteArray("Lobby#2024"));
        QCOMPARE(passwordIn(held, "default"), QByteArray("tluafed"));
        const QByteArray questions = rec->readConfig(device, -1, Tavu_Cfg_UserGroup, questionSize);
        const auto answers = recordFrom<tagTavu_SafeQuestionInfo>(questions);
        QVERIFY(answers.stAnswer[0].szAnswer[0] != '\0' && answers.stAnswer[1].szAnswer[0] != '\0');

        for (const char* user : {"guest", "keeper"}) {
            QCOMPARE(loginAs(device, user, user == QByteArray("guest") ? "" : "K33p"), int(Tavu_Result_Success));
            for (int command : {int(Tavu_Cfg_UserManager), int(Tavu_Cfg_UserInfo)}) {
                QCOMPARE(rec->readConfig(device, -1, command, size), withoutPasswords(held));
                QCOMPARE(rec->readConfigSync(device, -1, command, size), withoutPasswords(held));
            }
            tagTavu_SafeQuestionInfo withheld = answers;
            for (tagTavu_SafeAnswerInfo& answer : withheld.stAnswer)
                std::memset(answer.szAnswer, 0, sizeof answer.szAnswer);
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_UserGroup, questionSize), bytesOf(withheld));
        }
        // The keeper saves the record as it read it, a memo changed.
        QByteArray changed = rec->readConfig(device, -1, Tavu_Cfg_UserManager, size);
        const std::size_t guestMemo = offsetof(tagTavu_UserManageInfo, userList) + sizeof(tagTavu_UserAccountInfo)
                                      + offsetof(tagTavu_UserAccountInfo, szMemo);
        QCOMPARE(textAt(changed, offsetof(tagTavu_UserManageInfo, userList) + sizeof(tagTavu_UserAccountInfo)
                                     + offsetof(tagTavu_UserAccountInfo, szName),
                        32),
                 QByteArray("guest"));
        setTextAt(&changed, guestMemo, 32, "front desk");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_UserManager, changed), 1);
        QCOMPARE(loginAs(device, "guest", ""), int(Tavu_Result_Success));
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_UserManager, changed), int(Tavu_Result_NoPower));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(loginAs(device, "admin", "Lobby#2024"), int(Tavu_Result_Success));
            const QByteArray after = rec->readConfig(device, -1, Tavu_Cfg_UserManager, size);
            QCOMPARE(textAt(after, guestMemo, 32), QByteArray("front desk"));
            for (const QByteArray user : {"admin", "guest", "default", "operator", "keeper"})
                QCOMPARE(passwordIn(after, user), passwordIn(held, user));
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_UserGroup, questionSize), questions);
            QCOMPARE(loginAs(device, "keeper", "K33p"), int(Tavu_Result_Success));
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // "Sync time" as the guest, who may not save General Config: answered -15, and the device's
    // clock, a day ahead, stays there, also after a restart; the administrator's sync sets it.
    void guestSyncTimeRefused()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        QCOMPARE(setDeviceTime(device, t0 + 86400), 1);
        QCOMPARE(loginAs(device, "guest", ""), int(Tavu_Result_Success));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(Tavu_Client_SycDeviceTime(device), int(Tavu_Result_NoPower));
            QCOMPARE(deviceTime(device), t0 + 86400);
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
        QCOMPARE(loginAs(device, "admin", "Lobby#2024"), int(Tavu_Result_Success));
        QCOMPARE(Tavu_Client_SycDeviceTime(device), 1);
        QCOMPARE(deviceTime(device), t0);
    }

    // The entries a query of the device's log answers for the whole of today as a user reads them;
    // the query's result in `result`.
    QList<QByteArray> logEntries(const char* name, int* result)
    {
        QList<QByteArray> out;
        rec->clear();
        const time_t now = TavuTest_Now();
        *result = Tavu_Client_QueryDeviceLogInfo(QString::fromLatin1(name), 0, 0, now - 86400, now + 86400, 0);
        if (!TavuTest_WaitIdle(kWaitMs))
            *result = -1001;
        for (const SimMessage& m : rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogEntry))
            out << m.text;
        if (*result > 0 && rec->take(Tavu_Msg_Device, Tavu_DevMsg_LogPages).size() != 1)
            *result = -1002;
        return out;
    }

    // The device log as the guest, who may query it but not clear it: the query answers what the
    // administrator's does; "Clear" is answered -15 and the log keeps every entry, also after a
    // restart. A user without QueryLog is refused the query and the export, without an entry.
    void guestLogClearRefused()
    {
        TavuTest_SetClock(time_t(QDateTime::currentSecsSinceEpoch()));
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        QCOMPARE(addAccount(device, "viewer", "user", "v1ew", {"Monitor_01", "Replay_01"}), 1);
        QCOMPARE(setDeviceTime(device, TavuTest_Now() + 60), 1);
        int result = 0;
        const QList<QByteArray> all = logEntries("nvr", &result);
        QCOMPARE(result, 1);
        QVERIFY(all.size() >= 2);
        QCOMPARE(loginAs(device, "guest", ""), int(Tavu_Result_Success));
        const QList<QByteArray> before = logEntries("nvr", &result);
        QCOMPARE(result, 1);
        QVERIFY(before.size() > all.size()); // with the guest's login
        rec->clear();
        QCOMPARE(Tavu_Client_ClearDevLog(QStringLiteral("nvr")), int(Tavu_Result_NoPower));
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        const QList<SimMessage> cleared = rec->take(Tavu_Msg_Device, Tavu_DevMsg_ClearLog);
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.first().b, int(Tavu_Result_NoPower));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(logEntries("nvr", &result).mid(0, before.size()), before);
            QCOMPARE(result, 1);
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }

        QCOMPARE(loginAs(device, "viewer", "v1ew"), int(Tavu_Result_Success));
        QCOMPARE(logEntries("nvr", &result), QList<QByteArray>());
        QCOMPARE(result, int(Tavu_Result_NoPower));
        const auto ignore = [](tagTavu_LogInfo*, int, void*) {};
        QCOMPARE(Tavu_Client_ExportDeviceLogInfo(QStringLiteral("nvr"), 0, 0, 0, TavuTest_Now() + 86400, ignore, nullptr),
                 int(Tavu_Result_NoPower));
    }

    // The device log across a restart of the library, the device's clock an hour ahead of the
    // library's: every entry keeps its time and place, and the login of the restart comes last, at
    // the device's time.
    void logKeptAcrossRestart()
    {
        TavuTest_SetClock(time_t(QDateTime::currentSecsSinceEpoch()));
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        QCOMPARE(setDeviceTime(device, TavuTest_Now() + 3600), 1);
        QCOMPARE(rec->loginAgain(device), int(Tavu_Result_Success)); // a login at the device's time
        int result = 0;
        const QList<QByteArray> before = logEntries("nvr", &result);
        QCOMPARE(result, 1);
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        const QList<QByteArray> after = logEntries("nvr", &result);
        QCOMPARE(result, 1);
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.mid(0, before.size()), before);
        QCOMPARE(after.last(), before.last()); // the same login at the same time of the device
    }

    // Saves by function as the guest: the plate camera's fill light, its gate control and its list
    // import are answered -15, the decoder's screen split is refused at once; the camera keeps its
    // settings and list, the decoder keeps no split, also after a restart; the administrator's
    // saves are kept.
    void guestByFunctionSaveRefused()
    {
        const long camera = rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "camera");
        const long decoder = rec->addDevice("192.168.1.30", 4, Tavu_DevType_Decoder, "decoder");
        QVERIFY(camera > 0 && decoder > 0);
        const QByteArray light = readByFunction(camera, 0, 4);
        const QByteArray gate = readByFunction(camera, 6, 2);
        QVERIFY(!light.isEmpty() && !gate.isEmpty());
        QTemporaryDir dir;
        {
            QFile f(dir.filePath("white.csv"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Plate,Begin Time,End Time\nGU35T,2024-01-01,2024-12-31\n");
        }
        const auto importList = [this, camera, &dir]() { return importPlateList(camera, dir.filePath("white.csv")); };
        const auto listHeld = [this, camera, &dir]() { return exportedPlateList(camera, dir.filePath("out.csv")); };
        const QByteArray listBefore = listHeld();
        QVERIFY(!listBefore.contains("GU35T"));
        tagTavu_SplitControl split = {0, 9, {}};
        QByteArray otherLight = light;
        otherLight[0] = char(light.at(0) == 1 ? 0 : 1);
        QByteArray otherGate = gate;
        otherGate[0] = char(gate.at(0) == 1 ? 0 : 1);

        QCOMPARE(loginAs(camera, "guest", ""), int(Tavu_Result_Success));
        QCOMPARE(loginAs(decoder, "guest", ""), int(Tavu_Result_Success));
        QCOMPARE(saveByFunction(camera, 0, otherLight), int(Tavu_Result_NoPower));
        QCOMPARE(saveByFunction(camera, 6, otherGate), int(Tavu_Result_NoPower));
        QCOMPARE(importList(), int(Tavu_Result_NoPower));
        QCOMPARE(Tavu_Client_SetDeviceConfigByFunction(decoder, 0, 13, reinterpret_cast<char*>(&split), 0, 16,
                                                       const_cast<char*>("")),
                 int(Tavu_Result_NoPower));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(readByFunction(camera, 0, 4), light);
            QCOMPARE(readByFunction(camera, 6, 2), gate);
            QCOMPARE(listHeld(), listBefore);
            QCOMPARE(functionRows(decoder), 0);
            if (pass == 0)
                QVERIFY(rec->restart() && rec->waitOnline(camera) && rec->waitOnline(decoder));
        }
        QCOMPARE(loginAs(camera, "admin", ""), int(Tavu_Result_Success));
        QCOMPARE(loginAs(decoder, "admin", ""), int(Tavu_Result_Success));
        QCOMPARE(saveByFunction(camera, 0, otherLight), 1);
        QCOMPARE(importList(), 1);
        QCOMPARE(Tavu_Client_SetDeviceConfigByFunction(decoder, 0, 13, reinterpret_cast<char*>(&split), 0, 16,
                                                       const_cast<char*>("")),
                 1);
        QCOMPARE(readByFunction(camera, 0, 4), otherLight);
        QVERIFY(listHeld().contains("GU35T"));
        QCOMPARE(functionRows(decoder), 1);
    }

    // The lost-connection history as the guest, who may not change what the device keeps of its
    // logs: switching it off and resetting a channel are answered -15 and the history stays, also
    // after a restart.
    void guestLostConnectionLogRefused()
    {
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_LostConetLogInfoAll));
        const QByteArray history = rec->readConfig(device, -1, Tavu_Cfg_LostConnectLog, size);
        QVERIFY(!history.isEmpty());
        std::unique_ptr<tagTavu_LostConetLogInfoAll> off(new tagTavu_LostConetLogInfoAll);
        std::memcpy(off.get(), history.constData(), sizeof *off);
        int channel = -1;
        for (int c = 0; c < off->nChannelNum && channel < 0; ++c)
            if (off->stChannel[c].nLostNum > 0)
                channel = c;
        QVERIFY(channel >= 0);
        const QByteArray entry(reinterpret_cast<const char*>(&off->stChannel[channel]), int(sizeof off->stChannel[0]));
        off->bEnable = 0;
        QCOMPARE(loginAs(device, "guest", ""), int(Tavu_Result_Success));
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_LostConnectLog,
                                 QByteArray(reinterpret_cast<const char*>(off.get()), size)),
                 int(Tavu_Result_NoPower));
        QCOMPARE(rec->saveConfig(device, channel, Tavu_Cfg_LostConnectReset, entry), int(Tavu_Result_NoPower));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_LostConnectLog, size), history);
            if (pass == 0)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // A user with the live view and playback rights of the first channel only: the first channel
    // plays live and back; the second is refused both with -15, and the window that shows the first
    // channel goes on showing it.
    void channelWithoutViewRightRefused()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QCOMPARE(addAccount(device, "viewer", "user", "v1ew", {"Monitor_01", "Replay_01"}), 1);
        QCOMPARE(loginAs(device, "viewer", "v1ew"), int(Tavu_Result_Success));
        const int window = 5;
        QCOMPARE(Tavu_Client_StartPreview(device, window, 0, 1, 0), 1);
        QCOMPARE(Tavu_Client_StartPreview(device, window, 1, 1, 0), int(Tavu_Result_NoPower));
        QCOMPARE(Tavu_Client_StartPreview(device, window + 1, 7, 0, 0), int(Tavu_Result_NoPower));
        long shown = 0;
        int channel = -1;
        QCOMPARE(Tavu_Client_GetWndChannelInfo(window, &shown, &channel), 1);
        QCOMPARE(shown, device);
        QCOMPARE(channel, 0);
        QCOMPARE(Tavu_Client_IsWindowPlaying(window + 1), 0);
        Tavu_Client_StopPreviewByWnd(window, 0);

        const auto play = [device, t0](int wnd, int ch) {
            tagTavu_TimeRecordInfo span = {};
            span.lDeviceID = device;
            span.nChannel = ch;
            span.nBeginTime = t0 - 3600;
            span.nEndTime = t0 - 600;
            return Tavu_Client_PlaybackByTime(wnd, &span, 1, 0, nullptr, nullptr);
        };
        QCOMPARE(play(260, 1), int(Tavu_Result_NoPower));
        QCOMPARE(Tavu_Client_IsWindowPlaying(260), 0);
        QCOMPARE(play(260, 0), 1);
        QCOMPARE(Tavu_Client_IsWindowPlaying(260), 1);
        Tavu_Client_StopPlayback(260);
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
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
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
            {QStringLiteral("a guest's accounts read"), &TestSimAccountSequences::guestReadsNoPassword},
            {QStringLiteral("Sync time as a guest"), &TestSimAccountSequences::guestSyncTimeRefused},
            {QStringLiteral("log clear as a guest"), &TestSimAccountSequences::guestLogClearRefused},
            {QStringLiteral("log kept across a restart"), &TestSimAccountSequences::logKeptAcrossRestart},
            {QStringLiteral("by-function save as a guest"), &TestSimAccountSequences::guestByFunctionSaveRefused},
            {QStringLiteral("lost-connection log as a guest"), &TestSimAccountSequences::guestLostConnectionLogRefused},
            {QStringLiteral("a channel without its live view or playback right"),
             &TestSimAccountSequences::channelWithoutViewRightRefused},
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
