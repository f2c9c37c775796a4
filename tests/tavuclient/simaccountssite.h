// The simulated device's accounts as their tests meet them: a site started for each test with one
// device, and what those tests share to read and change the device's accounts, to add a device as
// one of its users and to carry out an action of the rights table. Each test class of a theme runs
// in a process of its own.
#pragma once

#include "livefields.h"
#include "simsite.h"
#include "simstore.h"

#include <QtEndian>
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
            if (result > 0 && !rec->waitStep("the download's last state", [&] { return rec->count(kind, message) > 0; }))
                return -992;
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
