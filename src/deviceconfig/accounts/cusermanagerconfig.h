#pragma once

#include "deviceconfig/accounts/strrightlanguage.h"
#include "deviceconfig/frame/cconfigpagebase.h"

#include <memory>

class CUserManagerAddGroup;
class CUserManagerAddUser;
class CUserManagerDeleteGroup;
class CUserManagerModifyPassword;
class CUserManagerModifyUser;
class CUserManagerSafeQuestion;
class QStandardItemModel;
class QTableView;
class QToolButton;

// The accounts of one device (or of one channel of a device): the list of its users and the buttons
// that start every change. The changes themselves are made by the account dialogs, which the page
// makes once and prepares before each opening; their answers come back through the frame and are
// handed to the dialog that sent the request. The page never saves its own record.
class CUserManagerConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { MaxUsers = 60, MaxGroups = 50 };

    explicit CUserManagerConfig(QWidget* parent = nullptr);
    ~CUserManagerConfig() override;

    bool isContainAdmin() const;
    bool isAdminLogin() const;
    bool isSupportSafeQuestion() const;
    void showUserInfo();

    const tagTavu_UserManageInfo* record() const { return pUserManageInfo; }
    const STR_RIGHT_LANGUAGE& rightLanguage() const { return m_rightLanguage; }
    QStandardItemModel* userModel() const { return pUserModel; }
    long deviceId() const { return lDeviceID; }
    // The last delete-user request (a copy of the user's entry), null before the first.
    const tagTavu_UserAccountInfo* deleteRequest() const { return pDeleteUserInfo.get(); }
    int channel() const { return nChannel; }

    QTableView* tableViewUser = nullptr;
    QToolButton* toolButtonModUser = nullptr;
    QToolButton* toolButtonModGroup = nullptr;
    QToolButton* toolButtonModPassword = nullptr;
    QToolButton* toolButtonAddUser = nullptr;
    QToolButton* toolButtonAddGroup = nullptr;
    QToolButton* toolButtonDeleteUser = nullptr;
    QToolButton* toolButtonDeleteGroup = nullptr;
    QToolButton* btnSafeQuestion = nullptr;
    QToolButton* toolButtonRefrush = nullptr;
    QToolButton* toolButtonCancel = nullptr;

    CUserManagerAddGroup* pAddGroupDlg = nullptr;
    CUserManagerAddUser* pAddUserDlg = nullptr;
    CUserManagerDeleteGroup* pDeleteGroupDlg = nullptr;
    CUserManagerModifyPassword* pModifyPasswordDlg = nullptr;
    CUserManagerModifyUser* pModifyUserDlg = nullptr;
    CUserManagerSafeQuestion* safeQuestionWindow() const { return pSafeQuestionDlg.get(); }

signals:
    void updateAddUserResult(int result);
    void updateAddGroupResult(int result);
    void updateModifyUserResult(int result);
    void updateModifyGroupResult(int result);
    void updateModifyPasswordResult(int result);
    void updateDeleteGroupResult(int result);

public slots:
    void onUpdateConfig(int nType, long lDevice, int nChan, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onUpdateUserManagerInfo(long lDevice, int nChan, int nType, char* pData, int nResult);
    void onUpdateUserManagerResult(long lDevice, int nChan, int nCommand, int nResult);
    void onRefrush();
    void onAddUser();
    void onAddGroup();
    void onModifyUser();
    void onModifyGroup();
    void onModifyPassword();
    void onDeleteUser();
    void onDeleteGroup();
    void on_btnSafeQuestion_clicked();
    void onEnableAllControl(bool bEnable);

private:
    void limitUi();
    // The login user name of the bound device, or an empty text when the device is unknown.
    QString loginUser() const;
    int runDialog(QDialog* dialog);

    long lDeviceID = -1;
    int nChannel = -1;
    bool bChannelPage = false;
    tagTavu_UserManageInfo* pUserManageInfo = nullptr;
    std::unique_ptr<tagTavu_UserAccountInfo> pDeleteUserInfo;
    QStandardItemModel* pUserModel = nullptr;
    STR_RIGHT_LANGUAGE m_rightLanguage;
    std::unique_ptr<CUserManagerSafeQuestion> pSafeQuestionDlg;
};
