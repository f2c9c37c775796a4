// The simulated device's accounts: the record it starts with and the account commands 55 to 61
// applied to it, with the device's answers; the passwords the device then takes at a login and at an
// address change without one, whichever added device reaches it.
#include "livefields.h"
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"

#include <QtTest>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace {

void put(char* field, int width, const char* text)
{
    std::memset(field, 0, size_t(width));
    std::strncpy(field, text, size_t(width - 1));
}

} // namespace

class TestSimAccounts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;
    long m_device = 0;
    time_t m_now = 0;

    std::unique_ptr<tagTavu_UserManageInfo> read(int command = Tavu_Cfg_UserInfo)
    {
        std::unique_ptr<tagTavu_UserManageInfo> info(new tagTavu_UserManageInfo());
        const int r = Tavu_Client_GetDeviceConfig_V2(m_device, -1, command, reinterpret_cast<char*>(info.get()),
                                                     int(sizeof(tagTavu_UserManageInfo)), -1);
        return r > 0 ? std::move(info) : nullptr;
    }

    template <typename Request>
    int send(int command, Request& request)
    {
        return Tavu_Client_SetDeviceConfig_V2(m_device, -1, command, reinterpret_cast<char*>(&request),
                                              int(sizeof request));
    }

    template <typename Request>
    int sendTo(long device, int command, Request& request)
    {
        return Tavu_Client_SetDeviceConfig_V2(device, -1, command, reinterpret_cast<char*>(&request),
                                              int(sizeof request));
    }

    int changePassword(long device, const char* user, const char* oldPassword, const char* newPassword)
    {
        tagTavu_ModifyPasswordInfo change = {};
        put(change.szUserName, 32, user);
        put(change.szOldPassword, 128, oldPassword);
        put(change.szNewPassword, 128, newPassword);
        return sendTo(device, 59, change);
    }

    int addUser(long device, const char* name, const char* password)
    {
        tagTavu_UserAccountInfo user = {};
        put(user.szName, 32, name);
        put(user.szGroupName, 32, "user");
        put(user.szPassword, 128, password);
        user.nRightNum = 2;
        put(user.szRights[0], 32, "Monitor_02");
        put(user.szRights[1], 32, "Replay_02");
        return sendTo(device, 55, user);
    }

    // The login answer after the device's entry was edited to this account, logged out and in.
    int loginAs(long device, const char* user, const char* password)
    {
        Tavu_DeviceInfo info;
        if (Tavu_Client_GetDeviceInfo(device, &info) <= 0)
            return 0;
        put(info.szUserName, int(sizeof info.szUserName), user);
        put(info.szPassword, int(sizeof info.szPassword), password);
        if (Tavu_Client_EditDevice(device, &info) <= 0)
            return 0;
        return rec->loginAgain(device);
    }

    // The answer of an address change without a login, to the address the device has.
    static int changeAddressAs(const char* searchId, const char* user, const char* password)
    {
        for (const Tavu_LanDeviceInfo& found : search()) {
            if (QByteArray(found.szSearchID) == searchId)
                return Tavu_Client_ModifyIPWithoutLogin(searchId, found.szHostIP, found.nPort, found.szSubmask,
                                                        found.szGateway, user, password);
        }
        return 0;
    }

    static QList<Tavu_LanDeviceInfo> search()
    {
        std::vector<Tavu_LanDeviceInfo> found(32);
        int count = int(found.size());
        Tavu_Client_SearchDevice(found.data(), &count, true, 0, Tavu_Search_Lan);
        return QList<Tavu_LanDeviceInfo>(found.begin(), found.begin() + count);
    }

    // The warehouse recorder, its entry logged in as "ann" (password "4nn"), a user of the group
    // given ("staff", a group the administrator made with every right the device offers, or the
    // administrator group "admin") holding the rights given; 0 on failure. The messages so far are
    // cleared.
    long deviceAs(const QByteArray& group, const QByteArrayList& rights)
    {
        const long device = rec->addDevice("192.168.1.11", 8, 0, "hvr", "admin");
        if (device <= 0)
            return 0;
        m_device = device;
        std::unique_ptr<tagTavu_UserManageInfo> info = read(Tavu_Cfg_UserManager);
        if (!info)
            return 0;
        std::unique_ptr<tagTavu_UserGroupInfo> staff(new tagTavu_UserGroupInfo());
        put(staff->szName, 32, "staff");
        staff->nRightNum = info->nRightNum;
        std::memcpy(staff->szRights, info->szRightList, sizeof staff->szRights);
        if (send(56, *staff) != 1)
            return 0;
        std::unique_ptr<tagTavu_UserAccountInfo> ann(new tagTavu_UserAccountInfo());
        put(ann->szName, 32, "ann");
        put(ann->szGroupName, 32, group.constData());
        put(ann->szPassword, 128, "4nn");
        for (const QByteArray& right : rights)
            put(ann->szRights[ann->nRightNum++], 32, right.constData());
        if (send(55, *ann) != 1 || loginAs(device, "ann", "4nn") != Tavu_Result_Success)
            return 0;
        rec->clear();
        return device;
    }

    // What an action of the rights table changes on the device, as the device shows it.
    QByteArray stateOf(const QString& action, long device)
    {
        if (action == "system config")
            return SimLiveFields::without(39, rec->readConfigSync(device, -1, 39, int(sizeof(tagTavu_SystemConfig))));
        if (action == "encode")
            return rec->readConfigSync(device, 2, 41, int(sizeof(tagTavu_EncodeConfigAll)));
        if (action == "video loss")
            return rec->readConfigSync(device, 1, 49, int(sizeof(tagTavu_VideoLossConfig)));
        if (action == "factory restore")
            return rec->readConfigSync(device, -1, 40, int(sizeof(tagTavu_ResumeDefault)));
        if (action == "lost-connection history")
            return rec->readConfigSync(device, -1, 350, int(sizeof(tagTavu_LostConetLogInfoAll)));
        if (action == "format") {
            QList<tagTavu_RecordInfo> files;
            if (!rec->searchRecords(device, 0, m_now - 86400, m_now, 0, &files))
                return QByteArray("search failed");
            return QByteArray::number(files.size());
        }
        if (action == "reboot" || action == "upgrade")
            return QByteArray::number(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device));
        return rec->readConfigSync(device, -1, Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo)));
    }

    // A record saved through both save calls: their one answer, or -999 when they differ.
    int saveBoth(long device, int channel, int command, const QByteArray& record)
    {
        const int sync = rec->saveConfigSync(device, channel, command, record);
        const int answered = rec->saveConfig(device, channel, command, record);
        return sync == answered ? sync : -999;
    }

    // Carries out an action of the rights table as the device's entry's user; the device's answer.
    int act(const QString& action, long device)
    {
        if (action == "system config") {
            QByteArray record = rec->readConfigSync(device, -1, 39, int(sizeof(tagTavu_SystemConfig)));
            reinterpret_cast<tagTavu_SystemConfig*>(record.data())->nStandbyTime += 7;
            return saveBoth(device, -1, 39, record);
        }
        if (action == "encode") {
            QByteArray record = stateOf(action, device);
            reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[2].stMain[0].stVideo.nBitRate = 256;
            return saveBoth(device, 2, 41, record);
        }
        if (action == "video loss") {
            QByteArray record = stateOf(action, device);
            reinterpret_cast<tagTavu_VideoLossConfig*>(record.data())->bEnable ^= 1;
            return saveBoth(device, 1, 49, record);
        }
        if (action == "factory restore") {
            QByteArray record = stateOf(action, device);
            reinterpret_cast<tagTavu_ResumeDefault*>(record.data())->bFactory = 1;
            return saveBoth(device, -1, 40, record);
        }
        if (action == "lost-connection history") {
            QByteArray record = stateOf(action, device);
            reinterpret_cast<tagTavu_LostConetLogInfoAll*>(record.data())->bEnable ^= 1;
            return rec->saveConfig(device, -1, 350, record);
        }
        if (action == "format") {
            QByteArray record = rec->readConfigSync(device, -1, 36, int(sizeof(tagTavu_StorageInfo)));
            tagTavu_StorageOperation& op = reinterpret_cast<tagTavu_StorageInfo*>(record.data())->stOperation;
            op.nOperation = Tavu_StorageOp_Format;
            op.nDiskIndex = 0;
            op.nPartitionIndex = 0;
            return saveBoth(device, -1, 36, record);
        }
        if (action == "reboot") {
            TavuTest_SetRestartTime(200);
            const int offline = rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device);
            if (Tavu_Client_RebootDevice(device) != 1)
                return -998;
            QList<SimMessage> answers;
            if (!rec->waitStep("the reboot's answer", [&] {
                    answers = rec->take(Tavu_Msg_Device, Tavu_DevMsg_Reboot, device);
                    return !answers.isEmpty();
                }))
                return -997;
            if (answers.first().b == Tavu_Result_Success)
                waitBack(device, offline);
            answers = rec->take(Tavu_Msg_Device, Tavu_DevMsg_Reboot, device);
            return answers.size() == 1 ? answers.first().b : -997;
        }
        if (action == "upgrade")
            return upgrade(device);
        if (action == "add a user") {
            tagTavu_UserAccountInfo user = {};
            put(user.szName, 32, "zed");
            put(user.szGroupName, 32, "staff");
            user.nRightNum = 1;
            put(user.szRights[0], 32, "Monitor_01");
            return rec->saveConfig(device, -1, 55, bytesOf(user));
        }
        if (action == "own password") {
            tagTavu_ModifyPasswordInfo change = {};
            put(change.szUserName, 32, "ann");
            put(change.szOldPassword, 128, "4nn");
            put(change.szNewPassword, 128, "n3w");
            return rec->saveConfig(device, -1, 59, bytesOf(change));
        }
        if (action == "whole accounts record") {
            QByteArray record = stateOf(action, device);
            put(reinterpret_cast<tagTavu_UserManageInfo*>(record.data())->userList[1].szMemo, 32, "changed");
            return saveBoth(device, -1, Tavu_Cfg_UserManager, record);
        }
        return -996;
    }

    // A device that answered that it restarts goes offline soon after: it is waited for until it
    // went offline (more offline messages than `offlineBefore`) and is back.
    void waitBack(long device, int offlineBefore)
    {
        if (rec->waitStep("the device going offline",
                          [&] { return rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device) > offlineBefore; }))
            rec->waitOnline(device);
    }

    // A firmware upgrade from a file: the result its progress ends with (1 done, else the failure),
    // once the device is back.
    int upgrade(long device)
    {
        TavuTest_SetRestartTime(200);
        const QString path = QDir(rec->dir.path()).filePath("firmware.bin");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("firmware") != 8)
            return -995;
        file.close();
        QByteArray name = QFile::encodeName(path);
        const int offline = rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device);
        const int id = Tavu_Client_StartDeviceUpgrade(device, name.data(), name.size(), 0);
        if (id <= 0)
            return -994;
        SimMessage last;
        if (!rec->waitStep("the upgrade's last progress", [&] {
                for (const SimMessage& m : rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, device))
                    if (int(m.n) == id && (m.textValue == 0 || m.textValue == 1)) {
                        last = m;
                        return true;
                    }
                return false;
            }))
            return -993;
        if (last.textValue == 1) // done: the device restarts with its new firmware
            waitBack(device, offline);
        return last.textValue == 1 ? 1 : int(last.dataValue);
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
        m_device = rec->addDevice("192.168.1.10", 1);
        QVERIFY(m_device > 0);
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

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
        QCOMPARE(questions.nQuestionNum, 7);
        QCOMPARE(int(qstrlen(questions.stAnswer[0].szAnswer)), 8);
    }

    // Each command's refusals, then its success as seen in the record read back (type 62).
    void commands()
    {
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
        put(password.szOldPassword, 128, "");
        put(password.szNewPassword, 128, "n1");
        QCOMPARE(send(59, password), 1);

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
        put(modifyGroup.groupInfo.szName, 32, "night");
        QCOMPARE(send(58, modifyGroup), 1);

        std::unique_ptr<tagTavu_UserManageInfo> info = read();
        QVERIFY(info);
        const int last = info->nUserNum - 1;
        QCOMPARE(QByteArray(info->userList[last].szName), QByteArray("rob"));
        QCOMPARE(QByteArray(info->userList[last].szGroupName), QByteArray("night"));
        QCOMPARE(QByteArray(info->userList[last].szPassword), QByteArray("n1"));

        put(group.szName, 32, "night");
        QCOMPARE(send(61, group), int(Tavu_Account_GroupInUse));
        QCOMPARE(send(60, info->userList[0]), int(Tavu_Account_UserReserved));
        QCOMPARE(send(60, info->userList[last]), 1);
        QCOMPARE(send(61, group), 1);
        QCOMPARE(send(61, group), int(Tavu_Account_GroupNotExist));
        std::unique_ptr<tagTavu_UserManageInfo> after = read();
        QCOMPARE(after->nUserNum, info->nUserNum - 1);
        QCOMPARE(after->nGroupNum, info->nGroupNum - 1);
    }

    void logins_data()
    {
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
        if (before == "password changed from the factory account") {
            // The old password asked is one the device lets the administrator in with.
            QCOMPARE(changePassword(hvr, "admin", "", "N3w"), 1);
            QCOMPARE(changePassword(hvr, "admin", "", "other"), int(Tavu_Account_PasswordError));
        } else if (before.startsWith("password changed")) {
            QCOMPARE(changePassword(hvr, "admin", "Admin", "N3w"), int(Tavu_Account_PasswordError));
            QCOMPARE(changePassword(hvr, "admin", "admin", "N3w"), 1);
            QCOMPARE(changePassword(hvr, "admin", "", "other"), int(Tavu_Account_PasswordError));
            if (before.endsWith("back"))
                QCOMPARE(changePassword(hvr, "admin", "N3w", "admin"), 1);
        } else if (before.startsWith("user")) {
            QCOMPARE(addUser(hvr, "bob", "b0b"), 1);
            if (before == "user deleted") {
                tagTavu_UserAccountInfo bob = {};
                put(bob.szName, 32, "bob");
                QCOMPARE(sendTo(hvr, 60, bob), 1);
            }
        } else if (before == "record saved") {
            m_device = hvr;
            std::unique_ptr<tagTavu_UserManageInfo> info = read(Tavu_Cfg_UserManager);
            QVERIFY(info);
            QCOMPARE(QByteArray(info->userList[0].szPassword), QByteArray("admin"));
            put(info->userList[0].szPassword, 128, "r3c");
            QVERIFY(Tavu_Client_SetDeviceConfig_V2(hvr, -1, Tavu_Cfg_UserManager, reinterpret_cast<char*>(info.get()),
                                                   int(sizeof *info))
                    > 0);
        }
        const int verdict = accepted ? int(Tavu_Result_Success) : int(Tavu_Result_InvalidPassword);
        QCOMPARE(changeAddressAs("021B7C00010B", user.constData(), password.constData()), verdict);
        QCOMPARE(loginAs(hvr, user.constData(), password.constData()), verdict);
    }

    void rights_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<bool>("allowed");
        const QByteArray staff("staff");
        const auto row = [&](const char* name, const char* action, const QByteArrayList& held, bool allowed) {
            QTest::newRow(name) << QString(action) << staff << held << allowed;
        };
        row("System Config with SysInfo and Monitor_01", "system config", {"SysInfo", "Monitor_01"}, false);
        row("System Config with GeneralConfig", "system config", {"GeneralConfig"}, true);
        row("encode with GeneralConfig", "encode", {"GeneralConfig", "RecordConfig"}, false);
        row("encode with EncodeConfig", "encode", {"EncodeConfig"}, true);
        row("video loss with EncodeConfig", "video loss", {"EncodeConfig", "GeneralConfig"}, false);
        row("video loss with AlarmConfig", "video loss", {"AlarmConfig"}, true);
        row("format with RecordConfig", "format", {"RecordConfig", "GeneralConfig"}, false);
        row("format with StorageManager", "format", {"StorageManager"}, true);
        row("factory restore with GeneralConfig", "factory restore", {"GeneralConfig", "ShutDown"}, false);
        row("factory restore with DefaultConfig", "factory restore", {"DefaultConfig"}, true);
        row("reboot with GeneralConfig", "reboot", {"GeneralConfig", "SysUpgrade"}, false);
        row("reboot with ShutDown", "reboot", {"ShutDown"}, true);
        row("upgrade with ShutDown", "upgrade", {"ShutDown", "DefaultConfig"}, false);
        row("upgrade with SysUpgrade", "upgrade", {"SysUpgrade"}, true);
        row("lost-connection history with NetConfig", "lost-connection history", {"NetConfig", "SysInfo"}, false);
        row("lost-connection history with DelLog", "lost-connection history", {"DelLog"}, true);
        row("add a user with GeneralConfig", "add a user", {"GeneralConfig", "SysInfo"}, false);
        row("add a user with Account", "add a user", {"Account"}, true);
        row("own password without Account", "own password", {"SysInfo", "Monitor_01"}, false);
        row("own password with Account", "own password", {"Account"}, true);
        row("whole accounts record with Account", "whole accounts record", {"Account", "GeneralConfig"}, false);
        QTest::newRow("whole accounts record by the administrator group")
            << QString("whole accounts record") << QByteArray("admin") << QByteArrayList{"SysInfo"} << true;
        QTest::newRow("System Config in the administrator group without GeneralConfig")
            << QString("system config") << QByteArray("admin") << QByteArrayList{"SysInfo"} << false;
    }

    // A device user's rights decide what it may do: without the right the device answers -15 (to
    // either save call, in the save's answer) and what the action would change stays as it was;
    // with the right the same action is done.
    void rights()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, group);
        QFETCH(QByteArrayList, held);
        QFETCH(bool, allowed);
        m_now = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(m_now);
        const long device = deviceAs(group, held);
        QVERIFY(device > 0);
        const QByteArray before = stateOf(action, device);
        QVERIFY(!before.isEmpty());
        const int answer = act(action, device);
        const QByteArray after = stateOf(action, device);
        if (allowed) {
            QVERIFY2(answer == 1 || answer == Tavu_Result_NeedReboot, qPrintable(QString::number(answer)));
            QVERIFY(after != before);
        } else {
            QCOMPARE(answer, int(Tavu_Result_NoPower));
            QVERIFY(after == before);
        }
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
        const QByteArray accounts = rec->readConfig(device, -1, Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo)));
        QVERIFY(!accounts.isEmpty());

        tagTavu_UserAccountInfo boss = {};
        put(boss.szName, 32, "boss");
        put(boss.szGroupName, 32, "admin");
        put(boss.szPassword, 128, "b0ss");
        boss.nRightNum = 1;
        put(boss.szRights[0], 32, "Account");
        QCOMPARE(rec->saveConfig(device, -1, 55, bytesOf(boss)), int(Tavu_Result_NoPower));

        QByteArray promoted = accounts;
        auto* info = reinterpret_cast<tagTavu_UserManageInfo*>(promoted.data());
        QCOMPARE(QByteArray(info->userList[1].szName), QByteArray("guest"));
        put(info->userList[1].szGroupName, 32, "admin");
        info->userList[1].nRightNum = info->nRightNum;
        std::memcpy(info->userList[1].szRights, info->szRightList, sizeof info->szRightList);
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
        QVERIFY(again > 0 && again != first);
        QCOMPARE(loginAs(again, "eve", "3ve"), int(Tavu_Result_Success));
        QCOMPARE(loginAs(again, "admin", "Lobby#2024"), int(Tavu_Result_InvalidPassword));

        QCOMPARE(loginAs(again, "admin", "Other#1"), int(Tavu_Result_Success));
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
        put(old->userList[0].szPassword, 128, "");
        tagTavu_UserAccountInfo& carol = old->userList[old->nUserNum++];
        carol = old->userList[1];
        put(carol.szName, 32, "carol");
        put(carol.szPassword, 128, "c4rol");
        Tavu_Client_UnInit();
        const QByteArray store = QFile::encodeName(storePath(*rec));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(store.constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "DELETE FROM site_accounts", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(makeOldStore(db));
        sqlite3_stmt* st = nullptr;
        QCOMPARE(prepareConfigRecord(db, &st, nvr, -1, 54, old.get(), int(sizeof *old)), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_DONE);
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
