#pragma once

#include "deviceconfig/accounts/caccountdialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// Changes the password of one user of a device (command 59): the user, the old password and the new
// one typed twice. After a success the page may ask to keep the new password for the client's own
// login (takeNewPassword); nothing of a password stays in the dialog once it is taken or closed.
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

    // After a success: the user whose password was changed (its name as the device lists it) and the
    // new password; both are handed over once and then wiped from the dialog.
    QString changedUser() const { return m_changedUser; }
    QByteArray takeNewPassword();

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
    static void wipe(QByteArray* bytes);

    bool m_bHideDefault = false;
    QString m_changedUser;
    QByteArray m_newPassword;
};
