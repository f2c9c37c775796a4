/*
 * Collects the name, password, memo, group and rights of a new user and sends them as one account
 * record. setAddUserInfo prepares the opening, and addUserInfo empties the fields and lists the
 * groups. Choosing a group rebuilds the rights table from that group's own rights, so row k is
 * right k of the selected group, and onbtnOK reads the ticks back by the same index. The device's
 * answer arrives later in onUpdateAddUserResult, which closes the dialog on success. Typed
 * passwords are dropped on opening, cancel and success.
 */
#include "deviceconfig/accounts/cusermanageradduser.h"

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

CUserManagerAddUser::CUserManagerAddUser(QWidget* parent)
    : CAccountDialog(parent, QStringLiteral("CUserManagerAddUser"))
{
    setWindowTitle(tr("CUserManagerAddUser"));
    auto* outer = new QGridLayout(this);
    auto* inner = new QGridLayout;
    auto* labelUserName = new QLabel(tr("UserName"), this);
    labelUserName->setObjectName(QStringLiteral("labelUserName"));
    lineEditUserName = new QLineEdit(this);
    lineEditUserName->setObjectName(QStringLiteral("lineEditUserName"));
    checkBoxSharable = new QCheckBox(tr("Sharable"), this);
    checkBoxSharable->setObjectName(QStringLiteral("checkBoxSharable"));
    auto* labelUserPassword = new QLabel(tr("User Password"), this);
    labelUserPassword->setObjectName(QStringLiteral("labelUserPassword"));
    lineEditUserPassword = new QLineEdit(this);
    lineEditUserPassword->setObjectName(QStringLiteral("lineEditUserPassword"));
    auto* labelConfirmPassword = new QLabel(tr("Confirm Password"), this);
    labelConfirmPassword->setObjectName(QStringLiteral("labelConfirmPassword"));
    lineEditConfirmPassword = new QLineEdit(this);
    lineEditConfirmPassword->setObjectName(QStringLiteral("lineEditConfirmPassword"));
    auto* labelDescribe = new QLabel(tr("Memo"), this);
    labelDescribe->setObjectName(QStringLiteral("labelDescribe"));
    lineEditDescribe = new QLineEdit(this);
    lineEditDescribe->setObjectName(QStringLiteral("lineEditDescribe"));
    auto* labelGroup = new QLabel(tr("Group"), this);
    labelGroup->setObjectName(QStringLiteral("labelGroup"));
    comboBoxGroup = new QComboBox(this);
    comboBoxGroup->setObjectName(QStringLiteral("comboBoxGroup"));
    checkBoxSelectAll = new QCheckBox(tr("SelectAll"), this);
    checkBoxSelectAll->setObjectName(QStringLiteral("checkBoxSelectAll"));
    inner->addWidget(labelUserName, 0, 0);
    inner->addWidget(lineEditUserName, 0, 1);
    inner->addWidget(checkBoxSharable, 0, 2);
    inner->addWidget(labelUserPassword, 1, 0);
    inner->addWidget(lineEditUserPassword, 1, 1);
    inner->addWidget(labelConfirmPassword, 1, 2);
    inner->addWidget(lineEditConfirmPassword, 1, 3);
    inner->addWidget(labelDescribe, 2, 0);
    inner->addWidget(lineEditDescribe, 2, 1);
    inner->addWidget(labelGroup, 3, 0);
    inner->addWidget(comboBoxGroup, 3, 1);
    inner->addWidget(checkBoxSelectAll, 4, 0);
    for (QLabel* label : {labelUserPassword, labelConfirmPassword, labelDescribe, labelGroup})
        label->setMinimumSize(140, 25);
    labelUserName->setFixedSize(scaled(90, 22));
    tableViewRight = new QTableView(this);
    tableViewRight->setObjectName(QStringLiteral("tableViewRight"));
    toolButtonOK = new QToolButton(this);
    toolButtonOK->setText(tr("OK"));
    toolButtonCancel = new QToolButton(this);
    toolButtonCancel->setText(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(toolButtonOK);
    buttons->addWidget(toolButtonCancel);
    buttons->addStretch();
    outer->addLayout(inner, 0, 0);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 1);
    outer->addWidget(tableViewRight, 1, 0, 1, 2);
    outer->addLayout(buttons, 2, 0, 1, 2);
    limitUi();
    centre();

    checkBoxSelectAll->setChecked(false);
    checkBoxSharable->setChecked(true);
    setupRightsView(tableViewRight);
    lineEditUserName->setMaxLength(15);
    // Both password fields need the same limit: a shorter one would cut a long password on one
    // side, and the comparison in onbtnOK would then fail.
    lineEditUserPassword->setMaxLength(64);
    lineEditConfirmPassword->setMaxLength(64);
    lineEditDescribe->setMaxLength(25);
    lineEditUserPassword->setEchoMode(QLineEdit::Password);
    lineEditConfirmPassword->setEchoMode(QLineEdit::Password);
    styleButton(toolButtonOK);
    styleButton(toolButtonCancel);
    setOkButton(toolButtonOK);

    connect(toolButtonOK, &QToolButton::clicked, this, &CUserManagerAddUser::onbtnOK);
    connect(toolButtonCancel, &QToolButton::clicked, this, &CUserManagerAddUser::onbtnCancel);
    connect(checkBoxSelectAll, &QCheckBox::stateChanged, this, &CUserManagerAddUser::onIsSelectAll);
    connect(comboBoxGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerAddUser::onGroupNameChanged);
}

void CUserManagerAddUser::limitUi()
{
    setFixedSize(scaled(600, 500));
    layout()->setContentsMargins(scaled(40), scaled(60), scaled(40), scaled(40));
    // The inner grid is not kept in a member. It is found at row 0, column 0 of the outer grid,
    // where the constructor puts it before calling limitUi. An empty cell gives null, so moving
    // that grid means changing this line too.
    auto* inner = static_cast<QGridLayout*>(static_cast<QGridLayout*>(layout())->itemAtPosition(0, 0)->layout());
    inner->setHorizontalSpacing(scaled(10));
    inner->setVerticalSpacing(scaled(10));
    checkBoxSharable->setFixedSize(scaled(90, 22));
    checkBoxSelectAll->setFixedSize(scaled(90, 22));
    // The element type is spelled out because the list mixes line edits with a combo box, and a
    // bare brace list of different pointer types cannot be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{lineEditUserName, lineEditUserPassword, lineEditConfirmPassword,
                                                      lineEditDescribe, comboBoxGroup})
        w->setFixedSize(scaled(120, 22));
    toolButtonOK->setFixedSize(scaled(75, 25));
    toolButtonCancel->setFixedSize(scaled(75, 25));
}

int CUserManagerAddUser::setAddUserInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info,
                                        STR_RIGHT_LANGUAGE* language)
{
    if (!info)
        return 0;
    // Must precede addUserInfo, which lists the groups from the copy made here. The size is that
    // of the one structure onbtnOK lays over the buffer.
    prepare(lDevice, nChannel, nCommand, info, int(sizeof(tagTavu_UserAccountInfo)), language);
    checkBoxSelectAll->setChecked(false);
    checkBoxSharable->setChecked(true);
    addUserInfo();
    return 1;
}

// Also reached through clearSecrets, which gives the base a way to empty the fields without
// knowing them.
void CUserManagerAddUser::clearPasswords()
{
    lineEditUserPassword->clear();
    lineEditConfirmPassword->clear();
}

void CUserManagerAddUser::addUserInfo()
{
    lineEditUserName->clear();
    clearPasswords();
    lineEditDescribe->clear();
    {
        // Keeps the first added item, which becomes the current one, from running
        // onGroupNameChanged while the list is still being built. The block ends with this scope,
        // before the group is shown explicitly below.
        const QSignalBlocker block(comboBoxGroup);
        comboBoxGroup->clear();
        for (int i = 0; i < groupCount(copy()); ++i) {
            const QString name = CRecordText::read(copy()->groupList[i].szName);
            comboBoxGroup->addItem(name, name);
        }
        comboBoxGroup->setCurrentIndex(comboBoxGroup->count() > 0 ? 0 : -1);
    }
    // Removes the rows of the previous opening. Without groups the next call gets -1 and returns
    // at once, so it would leave them standing.
    setRightRows({});
    onGroupNameChanged(comboBoxGroup->currentIndex());
    // A user needs a group.
    updateOk(comboBoxGroup->currentIndex() >= 0);
}

void CUserManagerAddUser::onGroupNameChanged(int index)
{
    // The box reports -1 when it has no selection, and the copy is null once the opening has been
    // released; in both cases the rows stay as they are.
    if (index < 0 || !copy() || index >= groupCount(copy()))
        return;
    const tagTavu_UserGroupInfo& group = copy()->groupList[index];
    QStringList rights;
    for (int k = 0; k < rightCount(group.nRightNum); ++k)
        rights << CRecordText::read(group.szRights[k]);
    setRightRows(rights);
    // Rows come from the group, ticks from the device's list. If the group holds A, X, B and the
    // device offers A, B, C, there are three rows, with A and B ticked and X unticked; C gets no
    // row because the group does not hold it.
    QStringList offered;
    for (int j = 0; j < rightCount(copy()); ++j)
        offered << CRecordText::read(copy()->szRightList[j]);
    for (int k = 0; k < rights.size(); ++k)
        setRowChecked(k, offered.contains(rights.at(k)));
}

void CUserManagerAddUser::onbtnOK()
{
    if (!isTrueName(lineEditUserName->text(),
                    tr("User name can not contain .[ ] %\\ can not begin with &, also can not be empty")))
        return;
    // Compared before the request is touched, so a mismatch leaves the buffer unchanged and both
    // fields filled for correction.
    if (lineEditUserPassword->text() != lineEditConfirmPassword->text()) {
        FancyMessageBox::showMessage(tr("The Password is not the same with the Confirm Password !"));
        return;
    }
    const int g = comboBoxGroup->currentIndex();
    char* data = requestData();
    if (!data || !copy() || g < 0 || g >= groupCount(copy()))
        return;
    auto* request = reinterpret_cast<tagTavu_UserAccountInfo*>(data);
    // The box index serves directly as the position in groupList, because addUserInfo adds one
    // entry for each group in the same order.
    const tagTavu_UserGroupInfo& group = copy()->groupList[g];
    CRecordText::write(request->szMemo, lineEditDescribe->text());
    CRecordText::write(request->szName, lineEditUserName->text());
    // The group name goes back as the bytes the device listed.
    std::memcpy(request->szGroupName, group.szName, sizeof request->szGroupName);
    // Ends the name inside the array even if the listed bytes held no terminator.
    request->szGroupName[31] = '\0';
    // From here on the request holds the password. It stays there through a refused or failed
    // attempt, until release wipes it, so a new way out of the dialog must also go through
    // release.
    CRecordText::write(request->szPassword, lineEditUserPassword->text());
    request->byReserved = 0;
    request->bySharable = checkBoxSharable->isChecked() ? 1 : 0;
    // The same buffer is filled again on the next press of OK, so the count must start over.
    request->nRightNum = 0;
    // k counts the group's rights and the table rows together. With rows 1 and 3 ticked out of
    // four, those rights go to entries 0 and 1 and the count becomes 2. Walking the device's full
    // list here would pair ticks with the wrong rights.
    for (int k = 0; k < rightCount(group.nRightNum); ++k) {
        if (!rowChecked(k))
            continue;
        std::memcpy(request->szRights[request->nRightNum], group.szRights[k], 32);
        request->szRights[request->nRightNum][31] = '\0';
        ++request->nRightNum;
    }
    if (request->nRightNum == 0) {
        FancyMessageBox::showMessage(tr("Empty Authority"));
        return;
    }
    // Nothing is closed here; the dialog waits for the answer with its fields intact, which allows
    // another try after a failure.
    sendRequest(55);
}

void CUserManagerAddUser::onbtnCancel()
{
    // The request, which may hold a password from an earlier attempt, and the typed fields are
    // both dropped before the window closes.
    release();
    clearPasswords();
    close();
}

void CUserManagerAddUser::onUpdateAddUserResult(int result)
{
    if (result > 0) {
        FancyMessageBox::showMessage(tr("Add User Success!"));
        // The secrets are gone before accept ends the dialog's run and returns control to the
        // page. A failed answer skips this, so the typed values remain for another attempt.
        release();
        clearPasswords();
        accept();
        return;
    }
    FancyMessageBox::showMessage(resultText(result, tr("Add User Failed!")));
}
