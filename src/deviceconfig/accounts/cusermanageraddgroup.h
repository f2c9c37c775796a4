#pragma once

#include "deviceconfig/accounts/caccountdialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// Adds a group to a device (command 56) or changes one (command 58): a name and the rights the
// device offers, ticked. The request is sent without waiting; the page forwards the answer.
class CUserManagerAddGroup : public CAccountDialog
{
    Q_OBJECT

public:
    explicit CUserManagerAddGroup(QWidget* parent = nullptr);

    // Prepares one opening; 0 when info is null (nothing changes), else 1.
    int setAddGroupInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info,
                        STR_RIGHT_LANGUAGE* language);
    // Shows group index of the copy (modify) or the defaults (add).
    void addGroupInfo(int index);

    QLabel* labelGroup = nullptr;
    QComboBox* comboBoxGroupName = nullptr;
    QLineEdit* lineEditGroup = nullptr;
    QLabel* labelDescribe = nullptr;
    QLineEdit* lineEditDescribe = nullptr;
    QCheckBox* checkBoxSelectAll = nullptr;
    QTableView* tableViewRight = nullptr;
    QToolButton* toolButtonOK = nullptr;
    QToolButton* toolButtonCancel = nullptr;

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onGroupNameChanged(int index);
    void onUpdateAddGroupResult(int result);
    void onUpdateModifyGroupResult(int result);

private:
    void limitUi();
    bool isModify() const { return command() == 58; }
    void answered(int result, const QString& success, const QString& failure);
};
