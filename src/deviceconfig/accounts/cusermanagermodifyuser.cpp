/*
 * Lets one user of the device's record be picked, edited and sent back as a change request.
 * setModifyUserInfo takes over the record and fills the user list; a change of user runs
 * ShowUserInfo, which fills the fields and the group list and has showGroupRights tick the rights.
 * onbtnOK then builds the request from the widgets together with the record, so the widgets' order
 * has to match the record's. A user entry carries its record position as item data, because
 * entries can be left out, while a group's list index is its record position. Both lists are
 * refilled with their signals blocked and shown once afterwards.
 */
#include "deviceconfig/accounts/cusermanagermodifyuser.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <cstring>

CUserManagerModifyUser::CUserManagerModifyUser(QWidget* parent)
    : CAccountDialog(parent, QStringLiteral("CUserManagerModifyUser"))
{
    setWindowTitle(tr("CUserManagerModifyUser"));
    auto* outer = new QGridLayout(this);
    auto* middle = new QGridLayout;
    auto* inner = new QGridLayout;
    auto label = [this](const QString& text, const char* name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setFixedSize(scaled(120, 22));
        return l;
    };
    comboBoxUserName = new QComboBox(this);
    comboBoxUserName->setObjectName(QStringLiteral("comboBoxUserName"));
    lineEditUser = new QLineEdit(this);
    lineEditUser->setObjectName(QStringLiteral("lineEditUser"));
    checkBoxSharable = new QCheckBox(tr("Sharable"), this);
    checkBoxSharable->setObjectName(QStringLiteral("checkBoxSharable"));
    lineEditDescribe = new QLineEdit(this);
    lineEditDescribe->setObjectName(QStringLiteral("lineEditDescribe"));
    comboBoxGroup = new QComboBox(this);
    comboBoxGroup->setObjectName(QStringLiteral("comboBoxGroup"));
    checkBoxSelectAll = new QCheckBox(tr("SelectAll"), this);
    checkBoxSelectAll->setObjectName(QStringLiteral("checkBoxSelectAll"));
    inner->addWidget(label(tr("User"), "labelUser"), 0, 0);
    inner->addWidget(comboBoxUserName, 0, 1, 1, 2);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 4);
    inner->addWidget(label(tr("UserName"), "labelUserName"), 1, 0);
    inner->addWidget(lineEditUser, 1, 1, 1, 3);
    inner->addWidget(checkBoxSharable, 1, 4);
    inner->addWidget(label(tr("Memo"), "labelDescribe"), 2, 0);
    inner->addWidget(lineEditDescribe, 2, 1, 1, 4);
    inner->addWidget(label(tr("Group"), "labelGroup"), 3, 0);
    inner->addWidget(comboBoxGroup, 3, 1, 2, 2);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 3, 3, 2, 2);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 4, 2, 2, 1);
    inner->addWidget(checkBoxSelectAll, 5, 0);
    tableViewRight = new QTableView(this);
    tableViewRight->setObjectName(QStringLiteral("tableViewRight"));
    middle->setSpacing(10);
    middle->addLayout(inner, 0, 0);
    middle->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 1);
    middle->addWidget(tableViewRight, 2, 0, 1, 2);
    toolButtonModify = new QToolButton(this);
    toolButtonModify->setText(tr("Modify"));
    toolButtonCancel = new QToolButton(this);
    toolButtonCancel->setText(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(toolButtonModify);
    buttons->addWidget(toolButtonCancel);
    buttons->addStretch();
    outer->addLayout(middle, 0, 0);
    outer->addLayout(buttons, 1, 0);
    // Must follow the addLayout calls above: limitUi finds the nested grids through the cells they
    // were put in.
    limitUi();
    centre();

    checkBoxSelectAll->setChecked(false);
    checkBoxSharable->setChecked(true);
    setupRightsView(tableViewRight);
    // The limits count characters, not bytes; a character outside ASCII can take several bytes in
    // the record.
    lineEditUser->setMaxLength(16);
    lineEditDescribe->setMaxLength(25);
    styleButton(toolButtonModify);
    styleButton(toolButtonCancel);

    // Connected last, so that the starting values set above do not run the handlers before a
    // record has been loaded.
    connect(toolButtonModify, &QToolButton::clicked, this, &CUserManagerModifyUser::onbtnOK);
    connect(toolButtonCancel, &QToolButton::clicked, this, &CUserManagerModifyUser::onbtnCancel);
    connect(checkBoxSelectAll, &QCheckBox::stateChanged, this, &CUserManagerModifyUser::onIsSelectAll);
    connect(comboBoxUserName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerModifyUser::onUserNameChanged);
    connect(comboBoxGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerModifyUser::onGroupNameChanged);
}

void CUserManagerModifyUser::limitUi()
{
    setFixedSize(scaled(520, 550));
    layout()->setContentsMargins(scaled(40), scaled(60), scaled(40), scaled(40));
    // Walks from the outer grid to the one in its cell (0, 0), and from there to the next. The
    // casts are unchecked, so moving either grid to another cell in the constructor must be
    // matched here.
    auto* middle = static_cast<QGridLayout*>(static_cast<QGridLayout*>(layout())->itemAtPosition(0, 0)->layout());
    auto* inner = static_cast<QGridLayout*>(middle->itemAtPosition(0, 0)->layout());
    inner->setHorizontalSpacing(scaled(10));
    inner->setVerticalSpacing(scaled(20));
    comboBoxUserName->setFixedSize(scaled(160, 22));
    lineEditUser->setFixedSize(scaled(160, 22));
    checkBoxSharable->setFixedSize(scaled(120, 22));
    lineEditDescribe->setFixedSize(scaled(300, 22));
    comboBoxGroup->setFixedSize(scaled(120, 22));
    checkBoxSelectAll->setFixedSize(scaled(120, 22));
    toolButtonModify->setFixedSize(scaled(75, 25));
    toolButtonCancel->setFixedSize(scaled(75, 25));
}

int CUserManagerModifyUser::setModifyUserInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info,
                                              STR_RIGHT_LANGUAGE* language)
{
    if (!info)
        return 0;
    // Comes before the lists are filled, since everything below reads the record through copy()
    // and not through info. The size passed is that of the request onbtnOK fills later.
    prepare(lDevice, nChannel, nCommand, info, int(sizeof(tagTavu_ModifyUserInfo)), language);
    // Channel -1 lists the "default" user as well; with another channel the loop below leaves it
    // out.
    m_bHideDefault = nChannel != -1;
    checkBoxSelectAll->setChecked(false);
    checkBoxSharable->setChecked(true);
    {
        // Adding the first entry to an empty combo box selects it, which would run
        // onUserNameChanged in the middle of the fill. ShowUserInfo is called once below instead.
        const QSignalBlocker block(comboBoxUserName);
        comboBoxUserName->clear();
        for (int i = 0; i < userCount(copy()); ++i) {
            const QString name = CRecordText::read(copy()->userList[i].szName);
            if (m_bHideDefault && name == QLatin1String("default"))
                continue;
            // The record position goes along as item data because skipping "default" shifts the
            // entries: with admin, default, guest and the default hidden, guest is entry 1 but
            // carries 2.
            comboBoxUserName->addItem(name, i);
        }
        comboBoxUserName->setCurrentIndex(comboBoxUserName->count() > 0 ? 0 : -1);
    }
    // Emptied here because ShowUserInfo returns early when no user is listed, and the last
    // opening's text would otherwise stay.
    lineEditUser->clear();
    lineEditDescribe->clear();
    setRightRows({});
    ShowUserInfo(comboBoxUserName->currentIndex());
    return 1;
}

int CUserManagerModifyUser::currentUser() const
{
    // With nothing selected the data is invalid and gives -1. The position is checked against the
    // record again, so callers can index userList with any result that is not negative.
    const QVariant data = comboBoxUserName->currentData();
    const int u = data.isValid() ? data.toInt() : -1;
    return copy() && u >= 0 && u < userCount(copy()) ? u : -1;
}

// Fills the fields from the user's record entry, then rebuilds the group list and the rights
// table. An index of -1, or an entry whose position is outside the record, only disables Modify.
void CUserManagerModifyUser::ShowUserInfo(int index)
{
    const QVariant data = index >= 0 ? comboBoxUserName->itemData(index) : QVariant();
    const int u = data.isValid() ? data.toInt() : -1;
    if (!copy() || u < 0 || u >= userCount(copy())) {
        toolButtonModify->setEnabled(false); // nothing to modify
        return;
    }
    const tagTavu_UserAccountInfo& user = copy()->userList[u];
    lineEditUser->setText(CRecordText::read(user.szName));
    lineEditDescribe->setText(CRecordText::read(user.szMemo));
    // The user's own flag, so that an unedited Modify keeps it.
    checkBoxSharable->setChecked(user.bySharable & 1);
    // The comparison is case-sensitive. The loop runs for other users too, so moving from "admin"
    // to another user unlocks the widgets again.
    const bool admin = CRecordText::read(user.szName) == QLatin1String("admin");
    for (QWidget* w : std::initializer_list<QWidget*>{lineEditUser, comboBoxGroup, tableViewRight, checkBoxSelectAll,
                                                      checkBoxSharable})
        w->setEnabled(!admin);

    // Stays 0 when no group has the user's group name, so the first group is then preselected. If
    // several groups share that name, the last one wins.
    int chosen = 0;
    {
        // Without the block, the first addItem would run onGroupNameChanged; the rights are shown
        // once, after the final selection.
        const QSignalBlocker block(comboBoxGroup);
        comboBoxGroup->clear();
        const QString groupName = CRecordText::read(user.szGroupName);
        for (int g = 0; g < groupCount(copy()); ++g) {
            const QString name = CRecordText::read(copy()->groupList[g].szName);
            comboBoxGroup->addItem(name, name);
            if (name == groupName)
                chosen = g;
        }
        comboBoxGroup->setCurrentIndex(comboBoxGroup->count() > 0 ? chosen : -1);
    }
    showGroupRights(comboBoxGroup->currentIndex(), u);
    // Turns Modify back on after an earlier early return; it stays off for "admin" and when the
    // record has no groups.
    toolButtonModify->setEnabled(!admin && comboBoxGroup->currentIndex() >= 0);
}

void CUserManagerModifyUser::showGroupRights(int g, int u)
{
    // Cleared before the checks, so an invalid group or user leaves an empty table instead of the
    // previous rights. Only the lower bound of u is checked here: both callers pass a position
    // already checked against userCount.
    setRightRows({});
    if (!copy() || g < 0 || g >= groupCount(copy()) || u < 0)
        return;
    const tagTavu_UserGroupInfo& group = copy()->groupList[g];
    // Row k stands for the group's right k, and onbtnOK relies on that order when it turns ticked
    // rows back into names.
    QStringList rights;
    for (int k = 0; k < rightCount(group.nRightNum); ++k)
        rights << CRecordText::read(group.szRights[k]);
    setRightRows(rights);
    const tagTavu_UserAccountInfo& user = copy()->userList[u];
    QStringList held;
    for (int j = 0; j < rightCount(user.nRightNum); ++j)
        held << CRecordText::read(user.szRights[j]);
    // Rights are matched by their text. If the group offers A, B, C and the user holds B and D,
    // three rows appear with B ticked; D has no row and so cannot get into the request.
    for (int k = 0; k < rights.size(); ++k)
        setRowChecked(k, held.contains(rights.at(k)));
}

void CUserManagerModifyUser::onUserNameChanged(int index)
{
    // An index of -1 means the list has no selection; the fields are then left as they are.
    if (index >= 0)
        ShowUserInfo(index);
}

void CUserManagerModifyUser::onGroupNameChanged(int index)
{
    // The user's stored ticks are shown again for the chosen group; ticks made by hand are dropped.
    showGroupRights(index, currentUser());
}

void CUserManagerModifyUser::onbtnOK()
{
    if (!isTrueName(lineEditUser->text(),
                    tr("User name can not contain .[ ] %\\ can not begin with &, also can not be empty")))
        return;
    // Both positions are looked up anew and checked before the request is written, as they index
    // the record's arrays below.
    const int u = currentUser();
    const int g = comboBoxGroup->currentIndex();
    char* data = requestData();
    if (!data || u < 0 || g < 0 || g >= groupCount(copy()))
        return;
    auto* request = reinterpret_cast<tagTavu_ModifyUserInfo*>(data);
    const tagTavu_UserAccountInfo& user = copy()->userList[u];
    const tagTavu_UserGroupInfo& group = copy()->groupList[g];
    CRecordText::write(request->userInfo.szName, lineEditUser->text());
    CRecordText::write(request->userInfo.szMemo, lineEditDescribe->text());
    // Names the device listed go back as its own bytes.
    std::memcpy(request->szOldName, user.szName, sizeof request->szOldName);
    // The copy brings no terminator if the device filled the field, so byte 31 is forced to zero
    // and at most 31 bytes count as the name. The group name and the rights are ended the same
    // way.
    request->szOldName[31] = '\0';
    std::memcpy(request->userInfo.szGroupName, group.szName, sizeof request->userInfo.szGroupName);
    request->userInfo.szGroupName[31] = '\0';
    // Bit 0 has no widget here, so it is carried over from the stored user; the other bits are
    // sent as 0.
    request->userInfo.byReserved = user.byReserved & 1;
    request->userInfo.bySharable = checkBoxSharable->isChecked() ? 1 : 0;
    // Must start at 0, because the count doubles as the index of the next free slot.
    request->userInfo.nRightNum = 0;
    for (int k = 0; k < rightCount(group.nRightNum); ++k) {
        if (!rowChecked(k))
            continue;
        // Ticked rights are packed without gaps: with rows 0 and 2 ticked, right 0 goes to slot 0,
        // right 2 to slot 1, and the count ends at 2.
        char* slot = request->userInfo.szRights[request->userInfo.nRightNum];
        std::memcpy(slot, group.szRights[k], 32);
        slot[31] = '\0';
        ++request->userInfo.nRightNum;
    }
    // A user without rights is not sent; the dialog stays open so that a row can be ticked.
    if (request->userInfo.nRightNum == 0) {
        FancyMessageBox::showMessage(tr("Empty Authority"));
        return;
    }
    sendRequest(57);
}

void CUserManagerModifyUser::onbtnCancel()
{
    release();
    close();
}

void CUserManagerModifyUser::onUpdateModifyUserResult(int result)
{
    // Only a result above 0 is success and ends the opening. On 0 or less neither release nor
    // accept is called, so the input stays for another try.
    if (result > 0) {
        FancyMessageBox::showMessage(tr("Modify User Success!"));
        release();
        accept();
        return;
    }
    FancyMessageBox::showMessage(resultText(result, tr("Modify User Failed!")));
}
