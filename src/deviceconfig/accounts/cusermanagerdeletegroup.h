#pragma once

#include "deviceconfig/accounts/caccountdialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// Deletes groups of a device (command 61), one per OK: the request is the chosen group's entry as
// the device listed it. The dialog stays open and drops each deleted group from its own list.
class CUserManagerDeleteGroup : public CAccountDialog
{
    Q_OBJECT

public:
    explicit CUserManagerDeleteGroup(QWidget* parent = nullptr);

    // Prepares one opening; 0 when info is null (nothing changes), else 1.
    int setAddUserInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info);
    void addGroupInfo(int index);

    QComboBox* comboBoxGroup = nullptr;
    QLineEdit* lineEditGroupName = nullptr;
    QLabel* labelDescribe = nullptr;
    QLineEdit* lineEditDescribe = nullptr;
    QToolButton* toolButtonOK = nullptr;
    QToolButton* toolButtonCancel = nullptr;

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onGroupNameChanged(int index);
    void onUpdateDeleteGroupResult(int result);

private:
    void limitUi();
    // The group the last request named (its position in the copy and its name), -1 when none.
    int m_nSentIndex = -1;
    QByteArray m_sentName;
};
