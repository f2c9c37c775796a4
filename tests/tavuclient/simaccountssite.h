// The simulated device's accounts as their tests meet them: a site started for each test with one
// device, and what those tests share to read and change the device's accounts, to add a device as
// one of its users and to carry out an action of the rights table. Each test class of a theme runs
// in a process of its own.
#pragma once

#include "livefields.h"
#include "simsite.h"
#include "simstore.h"

#include <QtTest>

#include <sqlite3.h>

#include <cstring>
#include <memory>

class SimAccountsSite : public QObject
{
    Q_OBJECT

protected:
    static void put(char* field, int width, const char* text)
    {
        std::memset(field, 0, size_t(width));
        std::strncpy(field, text, size_t(width - 1));
    }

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
};
