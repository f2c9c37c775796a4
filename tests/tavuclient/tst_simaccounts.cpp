// The simulated device's accounts: the record it starts with and the account commands 55 to 61
// applied to it, with the device's answers.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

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
};

KESTO_TEST(TestSimAccounts)
#include "tst_simaccounts.moc"
