#pragma once

#include "deviceconfig/accounts/caccountdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;

// Adds a user to a device (command 55): name, password typed twice, memo, "Sharable", a group and
// the rights of that group.
class CUserManagerAddUser : public CAccountDialog
{
    Q_OBJECT

public:
    explicit CUserManagerAddUser(QWidget* parent = nullptr);

    // Prepares one opening; 0 when info is null (nothing changes), else 1.
    int setAddUserInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info,
                       STR_RIGHT_LANGUAGE* language);
    void addUserInfo();

    QLineEdit* lineEditUserName = nullptr;
    QCheckBox* checkBoxSharable = nullptr;
    QLineEdit* lineEditUserPassword = nullptr;
    QLineEdit* lineEditConfirmPassword = nullptr;
    QLineEdit* lineEditDescribe = nullptr;
    QComboBox* comboBoxGroup = nullptr;
    QCheckBox* checkBoxSelectAll = nullptr;
    QTableView* tableViewRight = nullptr;
    QToolButton* toolButtonOK = nullptr;
    QToolButton* toolButtonCancel = nullptr;

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onGroupNameChanged(int index);
    void onUpdateAddUserResult(int result);

private:
    void limitUi();
    void clearPasswords();
    void clearSecrets() override { clearPasswords(); }
};
