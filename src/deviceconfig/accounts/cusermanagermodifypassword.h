#pragma once

#include "deviceconfig/accounts/caccountdialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// Changes the password of one user of a device (command 59): the user, the old password and the new
// one typed twice. Only the device's account changes: the password the client keeps for the device
// stays as it is. Nothing of a password stays in the dialog once it is closed.
class CUserManagerModifyPassword : public CAccountDialog
{
    Q_OBJECT

public:
    explicit CUserManagerModifyPassword(QWidget* parent = nullptr);

    // Prepares one opening; -1 when info is null (nothing changes), else 1.
    int setAddUserInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info);
    void addUserInfo();

    // Whether the last request that passed the comparison was for the user "admin".
    bool bModifyAdmin = false;

    QComboBox* comboBoxUserName = nullptr;
    QLineEdit* lineEditOldPassword = nullptr;
    QLineEdit* lineEditNewPassword = nullptr;
    QLineEdit* lineEditConfirmPassword = nullptr;
    QToolButton* toolButtonOK = nullptr;
    QToolButton* toolButtonCancel = nullptr;

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onUpdateModifyPasswordResult(int result);

private:
    void limitUi();
    void clearPasswords();
    void clearSecrets() override { clearPasswords(); }

    bool m_bHideDefault = false;
};
