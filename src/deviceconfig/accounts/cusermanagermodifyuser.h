#pragma once

#include "deviceconfig/accounts/caccountdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;

// Changes one user of a device (command 57): name, memo, group, "Sharable" and the rights of the
// group. The password is not part of it; "admin" is shown locked.
class CUserManagerModifyUser : public CAccountDialog
{
    Q_OBJECT

public:
    explicit CUserManagerModifyUser(QWidget* parent = nullptr);

    // Prepares one opening; 0 when info is null (nothing changes), else 1.
    int setModifyUserInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info,
                          STR_RIGHT_LANGUAGE* language);
    // Shows the user of list entry index.
    void ShowUserInfo(int index);

    QComboBox* comboBoxUserName = nullptr;
    QLineEdit* lineEditUser = nullptr;
    QCheckBox* checkBoxSharable = nullptr;
    QLineEdit* lineEditDescribe = nullptr;
    QComboBox* comboBoxGroup = nullptr;
    QCheckBox* checkBoxSelectAll = nullptr;
    QTableView* tableViewRight = nullptr;
    QToolButton* toolButtonModify = nullptr;
    QToolButton* toolButtonCancel = nullptr;

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onUserNameChanged(int index);
    void onGroupNameChanged(int index);
    void onUpdateModifyUserResult(int result);

private:
    void limitUi();
    // Record position of the user listed at the current entry, -1 when none.
    int currentUser() const;
    // Lists group g's rights, ticked where user u holds them.
    void showGroupRights(int g, int u);

    bool m_bHideDefault = false;
};
