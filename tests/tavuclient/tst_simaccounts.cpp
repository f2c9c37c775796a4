// The simulated device's accounts: the record it starts with and the account commands 55 to 61
// applied to it, with the device's answers; the passwords the device then takes at a login and at an
// address change without one, whichever added device reaches it.
#include "livefields.h"
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"

#include <QtEndian>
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
    int m_exports = 0;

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

    // The warehouse recorder (or another device of the site whose administrator's password is
    // "admin", such as the gate camera at .20), its entry logged in as "ann" (password "4nn"), a user
    // of the group given ("staff", a group the administrator made with every right the device offers,
    // or the administrator group "admin") holding the rights given; 0 on failure. The messages so far
    // are cleared.
    long deviceAs(const QByteArray& group, const QByteArrayList& rights, const char* ip = "192.168.1.11",
                  const char* adminPassword = "admin")
    {
        const long device = rec->addDevice(ip, 8, 0, "hvr", adminPassword);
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

    // The cameras a recorder finds on its network, first the one found first: "MAC address" each.
    QByteArrayList camerasFound(long recorder)
    {
        QByteArray typed(int(sizeof(tagTavu_RemoteSearchTyped)), '\0');
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(recorder, -1, Tavu_Cfg_RemoteSearch, typed.data(), typed.size(),
                                        Tavu_RemoteSearch_All)
                <= 0
            || !TavuTest_WaitIdle(SimSite::kIdleMs))
            return {"search failed"};
        QByteArrayList out;
        const auto* t = reinterpret_cast<const tagTavu_RemoteSearchTyped*>(typed.constData());
        for (int i = 0; i < t->nCount && i < 256; ++i) {
            const tagTavu_NetworkCommon_V2& d = t->stDevice[i];
            out << QByteArray(d.szMacAddress) + ' ' + QByteArray::number(d.ipAddress.c[3]);
        }
        return out;
    }

    // What an action of the rights table changes on the device, as the device shows it.
    QByteArray stateOf(const QString& action, long device)
    {
        if (action == "camera address")
            return camerasFound(device).join('\n');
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
        if (action.endsWith("colour"))
            return rec->readConfigSync(device, 0, Tavu_Cfg_VideoColor, int(sizeof(tagTavu_VideoColorConfig)));
        if (action == "format") {
            QList<tagTavu_RecordInfo> files;
            if (!rec->searchRecords(device, 0, m_now - 86400, m_now, 0, &files))
                return QByteArray("search failed");
            return QByteArray::number(files.size());
        }
        if (action == "video analysis")
            return rec->readConfigSync(device, 0, Tavu_Cfg_VideoAnalyse, int(sizeof(tagTavu_VideoAnalyseCfg)));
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
        if (action.endsWith("colour")) {
            QByteArray record = stateOf(action, device);
            reinterpret_cast<tagTavu_VideoColorConfig*>(record.data())->nMirror ^= 1;
            return saveBoth(device, 0, Tavu_Cfg_VideoColor, record);
        }
        if (action == "video analysis") {
            QByteArray record = stateOf(action, device);
            reinterpret_cast<tagTavu_VideoAnalyseCfg*>(record.data())->bEnable ^= 1;
            return saveBoth(device, 0, Tavu_Cfg_VideoAnalyse, record);
        }
        if (action == "camera address") {
            // The first camera found moves to a free address.
            const QByteArrayList found = camerasFound(device);
            if (found.isEmpty() || !found.first().contains(' '))
                return -989;
            tagTavu_ModifyIPRequest request = {};
            qstrncpy(request.stNetCommon.szMacAddress, found.first().split(' ').first().constData(),
                     sizeof request.stNetCommon.szMacAddress);
            const quint8 moved[4] = {192, 168, 1, 141};
            std::memcpy(request.stNetCommon.ipAddress.c, moved, 4);
            request.stNetCommon.netMask.c[0] = 255;
            return rec->saveConfig(device, 0, Tavu_Cfg_RemoteModifyIP, bytesOf(request));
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
            if (Tavu_Client_RebootDevice(device) != 1 || !TavuTest_WaitIdle(5000))
                return -998;
            waitBack(device);
            const QList<SimMessage> answers = rec->take(Tavu_Msg_Device, Tavu_DevMsg_Reboot, device);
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

    // The body of a configuration file the device exported (its entries' records as they are
    // kept); empty when it is not one.
    static QByteArray exportedBody(const QByteArray& file)
    {
        const int header = 64;
        if (file.size() <= header)
            return QByteArray();
        const quint32 bodySize = qFromLittleEndian<quint32>(file.constData() + 24);
        QByteArray packed(4, '\0');
        qToBigEndian(bodySize, packed.data());
        return qUncompress(packed + file.mid(header));
    }

    // A record as the device's entry's user reads it, through the call the pages use (the
    // configuration file's body for an export).
    QByteArray readAs(long device, int command, int size)
    {
        if (command != Tavu_Cfg_ExportConfig)
            return rec->readConfig(device, -1, command, size);
        const QString path = QDir(rec->dir.path()).filePath(QStringLiteral("export-%1.cfg").arg(++m_exports));
        std::unique_ptr<tagTavu_ConfigFileBlock> block(new tagTavu_ConfigFileBlock());
        qstrncpy(block->szData, QFile::encodeName(path).constData(), sizeof block->szData);
        if (Tavu_Client_GetDeviceConfig_V2(device, -1, command, reinterpret_cast<char*>(block.get()),
                                           int(sizeof *block), -1)
            <= 0)
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? exportedBody(file.readAll()) : QByteArray();
    }

    // The files of the library's download folder.
    static QStringList downloaded()
    {
        char path[512] = {};
        if (Tavu_Client_GetDownloadPath(path, int(sizeof path)) <= 0)
            return {QStringLiteral("no download folder")};
        return QDir(QString::fromLocal8Bit(path)).entryList(QDir::Files);
    }

    // Sends a request of the requests table on a channel (or the device) as the device's entry's
    // user: the request's result, and in *pAnswers the messages the library answered it with once
    // it settled (nothing for a refused request).
    int ask(const QString& name, long device, int channel, QList<SimMessage>* pAnswers)
    {
        rec->clear();
        int result = -990;
        int kind = 0;
        int message = 0;
        if (name == "record search" || name == "picture search") {
            result = Tavu_Client_QueryDeviceRecord(device, channel, m_now - 86400, m_now, name == "record search" ? 0 : 7,
                                                   0, 0);
            kind = Tavu_Msg_Device;
            message = Tavu_DevMsg_RecordFound;
        } else if (name == "download by time" || name == "file download") {
            if (name == "download by time") {
                tagTavu_TimeRecordInfo span = {};
                span.lDeviceID = device;
                span.nChannel = channel;
                span.nBeginTime = m_now - 3600;
                span.nEndTime = m_now - 3000;
                qstrncpy(span.szFileName, "span.h264", sizeof span.szFileName);
                result = Tavu_Client_DownloadByTime(&span, nullptr, nullptr);
                message = Tavu_WndMsg_DownloadTimeState;
            } else {
                tagTavu_RecordInfo file = {};
                file.lDeviceID = device;
                file.nChannel = channel;
                file.nRemote = 1;
                file.nBeginTime = m_now - 3600;
                file.nEndTime = m_now - 3000;
                file.nFileSize = 64;
                qstrncpy(file.szFileName, "file.h264", sizeof file.szFileName);
                result = Tavu_Client_StartDownloadRecordFile(&file, nullptr, nullptr);
                message = Tavu_WndMsg_DownloadState;
            }
            kind = Tavu_Msg_PlayWnd;
            // An allowed download runs to its end, which its last state tells.
            for (int i = 0; result > 0 && i < 1000 && rec->count(kind, message) == 0; ++i)
                QTest::qWait(10);
        } else if (name == "snapshot") {
            result = Tavu_Client_CaptureByChannel(device, channel, 0, nullptr, 1);
            kind = Tavu_Msg_PlayWnd;
            message = Tavu_WndMsg_Capture;
        } else if (name == "PTZ") {
            result = Tavu_Client_SendPTZCtrl(device, channel, 0, 4, 1);
            kind = Tavu_Msg_PlayWnd;
            message = Tavu_WndMsg_PtzResult;
        } else if (name == "talk") {
            result = Tavu_Client_StartTalk(device, channel);
            kind = Tavu_Msg_Device;
            message = Tavu_DevMsg_TalkOpened;
        } else if (name == "version") {
            Tavu_SystemInfo info = {};
            result = Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_SystemInfo, reinterpret_cast<char*>(&info),
                                                    int(sizeof info), -1);
        }
        if (!TavuTest_WaitIdle(SimSite::kIdleMs))
            return -991;
        *pAnswers = kind ? rec->take(kind, message, device) : QList<SimMessage>();
        return result;
    }

    // A device that restarts is offline soon after it answered: then it is waited for until it is
    // back.
    void waitBack(long device)
    {
        QTest::qWait(400);
        if (rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device) > 0)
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
        const int id = Tavu_Client_StartDeviceUpgrade(device, name.data(), name.size(), 0);
        if (id <= 0)
            return -994;
        for (int i = 0; i < 1000; ++i) {
            for (const SimMessage& m : rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, device)) {
                if (int(m.n) != id || (m.textValue != 0 && m.textValue != 1))
                    continue;
                waitBack(device);
                return m.textValue == 1 ? 1 : int(m.dataValue);
            }
            QTest::qWait(10);
        }
        return -993;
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
        // Replay_01 lets the user see the recordings a format leaves.
        row("format with RecordConfig", "format", {"RecordConfig", "GeneralConfig", "Replay_01"}, false);
        row("format with StorageManager", "format", {"StorageManager", "Replay_01"}, true);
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
        row("camera colour with GeneralConfig", "camera colour", {"GeneralConfig", "Monitor_01"}, false);
        row("camera colour with ColorConfig", "camera colour", {"ColorConfig"}, true);
        // A recorder offers no colour right of its own: its colours are general settings.
        row("recorder colour with GeneralConfig", "recorder colour", {"GeneralConfig"}, true);
        row("recorder colour with AlarmConfig", "recorder colour", {"AlarmConfig", "Monitor_01"}, false);
        row("camera address with DigitalManager", "camera address", {"DigitalManager"}, false);
        row("camera address with IPCCamera", "camera address", {"IPCCamera"}, true);
        row("video analysis with AlarmConfig", "video analysis", {"AlarmConfig"}, false);
        row("video analysis with SmartAnalysis", "video analysis", {"SmartAnalysis"}, true);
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
        // The colours of the gate camera, the cameras the lobby recorder finds, the rest on the
        // warehouse recorder.
        const bool lobby = action == "camera address";
        const long device = deviceAs(group, held,
                                     lobby ? "192.168.1.12" : action == "camera colour" ? "192.168.1.20" : "192.168.1.11",
                                     lobby ? "Lobby#2024" : "admin");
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

    void requests_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<bool>("allowed");
        const QByteArray hvr("192.168.1.11");
        const QByteArray camera("192.168.1.20");
        const auto row = [](const char* name, const char* request, const QByteArray& address,
                            const QByteArrayList& held, bool allowed) {
            QTest::newRow(name) << QString(request) << address << held << allowed;
        };
        row("record search without Replay_03", "record search", hvr, {"SysInfo", "Monitor_01", "Replay_01"}, false);
        row("record search with Replay_03", "record search", hvr, {"Replay_03"}, true);
        row("picture search without Replay_03", "picture search", hvr, {"Monitor_03", "Replay_04"}, false);
        row("picture search with Replay_03", "picture search", hvr, {"Replay_03"}, true);
        row("download by time without Replay_03", "download by time", hvr, {"Monitor_03", "Backup"}, false);
        row("download by time without Backup", "download by time", hvr, {"Replay_03"}, false);
        row("download by time with Replay_03 and Backup", "download by time", hvr, {"Replay_03", "Backup"}, true);
        row("file download without Replay_03", "file download", hvr, {"Replay_02", "Backup"}, false);
        row("file download without Backup", "file download", hvr, {"Replay_03"}, false);
        row("file download with Replay_03 and Backup", "file download", hvr, {"Replay_03", "Backup"}, true);
        // A camera offers no backup right: the playback right is enough there.
        row("camera download with Replay_01", "download by time", camera, {"Replay_01"}, true);
        row("camera download without Replay_01", "download by time", camera, {"Monitor_01", "Talk_01"}, false);
        row("snapshot without Monitor_03", "snapshot", hvr, {"Monitor_01", "Replay_03"}, false);
        row("snapshot with Monitor_03", "snapshot", hvr, {"Monitor_03"}, true);
        row("PTZ without PTZControl", "PTZ", hvr, {"Monitor_03", "GeneralConfig"}, false);
        row("PTZ with PTZControl", "PTZ", hvr, {"PTZControl"}, true);
        row("camera talk without Talk_01", "talk", camera, {"Monitor_01", "ColorConfig"}, false);
        row("camera talk with Talk_01", "talk", camera, {"Talk_01"}, true);
        // A recorder offers no talk right: any of its users may talk.
        row("recorder talk", "talk", hvr, {"Monitor_01"}, true);
        row("version without SysInfo", "version", hvr, {"Monitor_01", "QueryLog"}, false);
        row("version with SysInfo", "version", hvr, {"SysInfo"}, true);
    }

    // What a device user may ask beyond saves: a request without the right the device asks for it
    // is refused with -15 at once and answered with nothing (no file found or written, no picture,
    // no PTZ or talk answer); with the right it runs and is answered.
    void requests()
    {
        QFETCH(QString, request);
        QFETCH(QByteArray, address);
        QFETCH(QByteArrayList, held);
        QFETCH(bool, allowed);
        m_now = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(m_now);
        const long device = deviceAs("staff", held, address.constData());
        QVERIFY(device > 0);
        const QStringList filesBefore = downloaded();
        QList<SimMessage> answers;
        const int result = ask(request, device, address == "192.168.1.20" ? 0 : 2, &answers);
        QVERIFY2(result != -991, "the library did not settle after the request");
        if (!allowed) {
            QCOMPARE(result, int(Tavu_Result_NoPower));
            QCOMPARE(answers.size(), 0);
            QCOMPARE(downloaded(), filesBefore);
            return;
        }
        QVERIFY2(result > 0, qPrintable(QString::number(result)));
        if (request == "version")
            return;
        QVERIFY2(!answers.isEmpty(), "the allowed request was not answered");
        if (request == "record search") {
            // Files found, then the end of the search.
            QVERIFY(answers.size() >= 2);
            QCOMPARE(answers.first().b, 1);
            QCOMPARE(answers.last().b, -2);
        } else if (request == "picture search") {
            QVERIFY(answers.last().b == -1 || answers.last().b == -2); // the search ran to its end
        } else if (request == "download by time" || request == "file download") {
            QCOMPARE(answers.last().b, -2);
            QCOMPARE(downloaded().size(), filesBefore.size() + 1);
        } else if (request == "snapshot") {
            QVERIFY(!answers.first().textNull); // the picture's path
        } else if (request == "PTZ") {
            QCOMPARE(int(answers.first().textValue), 1);
        } else {
            QCOMPARE(answers.first().b, 1); // the talk opened
        }
    }

    void secrets_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<bool>("shown");
        const QByteArray nvr("192.168.1.12");
        const QByteArray hvr("192.168.1.11");
        const int channels = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        const int email = int(sizeof(tagTavu_NetEmailConfig));
        const int arsp = int(sizeof(tagTavu_NetARSPConfig));
        const int file = int(sizeof(tagTavu_ConfigFileBlock));
        const QByteArray ann("ann");
        QTest::newRow("camera logins as guest") << int(Tavu_Cfg_DigitalChannels) << channels << nvr << QByteArray("guest")
                                                << QByteArrayList() << QByteArray("Parking#8000") << false;
        QTest::newRow("camera logins without DigitalManager")
            << int(Tavu_Cfg_DigitalChannels) << channels << nvr << ann << QByteArrayList{"NetConfig", "Monitor_01"}
            << QByteArray("Parking#8000") << false;
        QTest::newRow("camera logins with DigitalManager") << int(Tavu_Cfg_DigitalChannels) << channels << nvr << ann
                                                           << QByteArrayList{"DigitalManager"}
                                                           << QByteArray("Parking#8000") << true;
        QTest::newRow("e-mail without NetConfig") << int(Tavu_Cfg_NetEmail) << email << hvr << ann
                                                  << QByteArrayList{"GeneralConfig", "SysInfo"}
                                                  << QByteArray("mail-pass") << false;
        QTest::newRow("e-mail with NetConfig") << int(Tavu_Cfg_NetEmail) << email << hvr << ann
                                               << QByteArrayList{"NetConfig"} << QByteArray("mail-pass") << true;
        QTest::newRow("registration entries without NetConfig") << int(Tavu_Cfg_NetARSP) << arsp << hvr << ann
                                                                << QByteArrayList{"AlarmConfig"}
                                                                << QByteArray("arsp-pass") << false;
        QTest::newRow("registration entries with NetConfig") << int(Tavu_Cfg_NetARSP) << arsp << hvr << ann
                                                             << QByteArrayList{"NetConfig"} << QByteArray("arsp-pass")
                                                             << true;
        QTest::newRow("export without NetConfig") << int(Tavu_Cfg_ExportConfig) << file << hvr << ann
                                                  << QByteArrayList{"DefaultConfig", "GeneralConfig"}
                                                  << QByteArray("mail-pass") << false;
        QTest::newRow("export with NetConfig") << int(Tavu_Cfg_ExportConfig) << file << hvr << ann
                                               << QByteArrayList{"NetConfig"} << QByteArray("mail-pass") << true;
    }

    // A read carries the passwords of the cameras a recorder connects to and of the device's
    // services only to a user with the right its page saves with; the configuration file a user
    // exports carries no more. Saving back what such a user read is refused and the device keeps
    // its passwords.
    void secrets()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, user);
        QFETCH(QByteArrayList, held);
        QFETCH(QByteArray, secret);
        QFETCH(bool, shown);
        const char* adminPassword = address == "192.168.1.12" ? "Lobby#2024" : "admin";
        long device = 0;
        if (user == "guest") {
            device = rec->addDevice(address.constData(), 8, 0, "nvr", adminPassword);
            QVERIFY(device > 0);
            QCOMPARE(loginAs(device, "guest", ""), int(Tavu_Result_Success));
        } else {
            device = deviceAs("staff", held, address.constData(), adminPassword);
            QVERIFY(device > 0);
        }
        m_device = device;
        if (command == Tavu_Cfg_ExportConfig) {
            // The device keeps its e-mail settings as its administrator saved them.
            QCOMPARE(loginAs(device, "admin", adminPassword), int(Tavu_Result_Success));
            const QByteArray mail = rec->readConfig(device, -1, Tavu_Cfg_NetEmail, int(sizeof(tagTavu_NetEmailConfig)));
            QVERIFY(mail.contains("mail-pass"));
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_NetEmail, mail), 1);
            QCOMPARE(loginAs(device, "ann", "4nn"), int(Tavu_Result_Success));
        }
        const QByteArray read = readAs(device, command, size);
        QVERIFY2(!read.isEmpty(), "the read was not answered");
        QCOMPARE(read.contains(secret), shown);
        if (shown || command == Tavu_Cfg_ExportConfig)
            return;
        QCOMPARE(rec->saveConfig(device, -1, command, read), int(Tavu_Result_NoPower));
        QCOMPARE(loginAs(device, "admin", adminPassword), int(Tavu_Result_Success));
        QVERIFY(rec->readConfig(device, -1, command, size).contains(secret));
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
