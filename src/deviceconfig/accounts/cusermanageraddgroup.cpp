/*
 * Lets the operator add a group or change an existing one, with one dialog serving both commands.
 * An opening starts in setAddGroupInfo, which has the base copy the accounts record and make a
 * zeroed request, then fills the fields and the rights rows. onbtnOK turns the fields into the
 * request and sends it without waiting; the answer comes later through one of the two result slots
 * and ends in answered. The command stored at the opening decides the request's layout, the
 * visible widgets and the number sent. Rights rows stand in the order of the copy's rights list,
 * and both ticking and reading rely on that.
 */
#include "deviceconfig/accounts/cusermanageraddgroup.h"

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

CUserManagerAddGroup::CUserManagerAddGroup(QWidget* parent)
    : CAccountDialog(parent, QStringLiteral("CUserManagerAddGroup"))
{
    setWindowTitle(tr("CUserManagerAddGroup"));
    auto* outer = new QGridLayout(this);
    auto* inner = new QGridLayout;
    labelGroup = new QLabel(tr("Group"), this);
    labelGroup->setObjectName(QStringLiteral("labelGroup"));
    comboBoxGroupName = new QComboBox(this);
    comboBoxGroupName->setObjectName(QStringLiteral("comboBoxGroupName"));
    auto* labelGroupName = new QLabel(tr("GroupName"), this);
    labelGroupName->setObjectName(QStringLiteral("labelGroupName"));
    lineEditGroup = new QLineEdit(this);
    lineEditGroup->setObjectName(QStringLiteral("lineEditGroup"));
    labelDescribe = new QLabel(tr("Memo"), this);
    labelDescribe->setObjectName(QStringLiteral("labelDescribe"));
    lineEditDescribe = new QLineEdit(this);
    lineEditDescribe->setObjectName(QStringLiteral("lineEditDescribe"));
    checkBoxSelectAll = new QCheckBox(tr("SelectAll"), this);
    checkBoxSelectAll->setObjectName(QStringLiteral("checkBoxSelectAll"));
    inner->addWidget(labelGroup, 0, 0);
    inner->addWidget(comboBoxGroupName, 0, 1);
    inner->addWidget(labelGroupName, 1, 0);
    inner->addWidget(lineEditGroup, 1, 1);
    inner->addWidget(labelDescribe, 2, 0);
    inner->addWidget(lineEditDescribe, 2, 1);
    inner->addItem(new QSpacerItem(279, 20, QSizePolicy::Expanding), 2, 2);
    inner->addWidget(checkBoxSelectAll, 3, 0);
    labelGroupName->setMinimumSize(120, 25);
    labelDescribe->setMinimumSize(120, 25);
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
    outer->addWidget(tableViewRight, 1, 0);
    outer->addLayout(buttons, 2, 0);
    // limitUi works on the dialog's layout and on the widgets made above, so it can run only once
    // they exist. Centring follows because it depends on the size fixed there.
    limitUi();
    centre();

    // The memo stays hidden, but its field is still filled from the group and written back by
    // onbtnOK, so modifying a group returns its memo, up to the field's 25 characters.
    labelDescribe->hide();
    lineEditDescribe->hide();
    checkBoxSelectAll->setChecked(false);
    setupRightsView(tableViewRight);
    lineEditGroup->setMaxLength(15);
    lineEditDescribe->setMaxLength(25);
    styleButton(toolButtonOK);
    styleButton(toolButtonCancel);
    setOkButton(toolButtonOK);

    connect(toolButtonOK, &QToolButton::clicked, this, &CUserManagerAddGroup::onbtnOK);
    connect(toolButtonCancel, &QToolButton::clicked, this, &CUserManagerAddGroup::onbtnCancel);
    connect(checkBoxSelectAll, &QCheckBox::stateChanged, this, &CUserManagerAddGroup::onIsSelectAll);
    connect(comboBoxGroupName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerAddGroup::onGroupNameChanged);
}

void CUserManagerAddGroup::limitUi()
{
    setFixedSize(scaled(400, 450));
    layout()->setContentsMargins(scaled(40), scaled(60), scaled(40), scaled(40));
    // The casts hold because the constructor installs a QGridLayout on the dialog; another layout
    // type there would make them invalid.
    static_cast<QGridLayout*>(layout())->setHorizontalSpacing(scaled(10));
    static_cast<QGridLayout*>(layout())->setVerticalSpacing(scaled(10));
    labelGroup->setFixedSize(scaled(120, 22));
    comboBoxGroupName->setFixedSize(scaled(120, 22));
    lineEditGroup->setFixedSize(scaled(120, 22));
    lineEditDescribe->setFixedSize(scaled(170, 22));
    checkBoxSelectAll->setFixedSize(scaled(120, 22));
    toolButtonOK->setFixedSize(scaled(75, 25));
    toolButtonCancel->setFixedSize(scaled(75, 25));
}

int CUserManagerAddGroup::setAddGroupInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info,
                                          STR_RIGHT_LANGUAGE* language)
{
    if (!info)
        return 0;
    const bool modify = nCommand == 58;
    // Everything below reads the copy or the command stored by this call, so it comes first. The
    // size must fit the structure onbtnOK lays over the buffer: the modify form carries the old
    // name besides the group.
    prepare(lDevice, nChannel, nCommand, info, modify ? int(sizeof(tagTavu_ModifyGroupInfo))
                                                      : int(sizeof(tagTavu_UserGroupInfo)),
            language);
    toolButtonOK->setText(modify ? tr("Modify") : tr("Add"));
    checkBoxSelectAll->setChecked(false);

    // Unblocked, adding the first item to the empty box would select it and run addGroupInfo while
    // the rights rows still belong to the previous opening. The explicit call further down fills
    // the fields once instead.
    const QSignalBlocker block(comboBoxGroupName);
    comboBoxGroupName->clear();
    labelGroup->setVisible(modify);
    comboBoxGroupName->setVisible(modify);
    if (modify) {
        // No group is skipped, so an index in the box is also the position in groupList.
        // addGroupInfo and onbtnOK use it that way, which keeps two groups with the same name
        // apart.
        for (int i = 0; i < groupCount(copy()); ++i) {
            const QString name = CRecordText::read(copy()->groupList[i].szName);
            comboBoxGroupName->addItem(name, name);
        }
        comboBoxGroupName->setCurrentIndex(comboBoxGroupName->count() > 0 ? 0 : -1);
    }

    QStringList rights;
    for (int k = 0; k < rightCount(copy()); ++k)
        rights << CRecordText::read(copy()->szRightList[k]);
    setRightRows(rights);
    // The rows must exist before this call can tick them. When adding, 0 merely passes the check
    // for a negative index; when there is no group to modify, the index is -1 and the call does
    // nothing.
    addGroupInfo(modify ? comboBoxGroupName->currentIndex() : 0);
    // Modifying needs a group to modify.
    updateOk(!modify || comboBoxGroupName->currentIndex() >= 0);
    return 1;
}

void CUserManagerAddGroup::addGroupInfo(int index)
{
    if (index < 0 || !copy())
        return;
    if (!isModify()) {
        lineEditGroup->clear();
        lineEditDescribe->clear();
        // A new group starts with all offered rights ticked. Qt::Checked has the value 2, the
        // state the slot takes as "tick".
        onIsSelectAll(Qt::Checked);
        return;
    }
    if (index >= groupCount(copy()))
        return;
    const tagTavu_UserGroupInfo& group = copy()->groupList[index];
    lineEditGroup->setText(CRecordText::read(group.szName));
    lineEditDescribe->setText(CRecordText::read(group.szMemo));
    // Rights are matched by their text, since the group may list them in another order than the
    // device. With A, B, C offered and C, A held, rows 0 and 2 are ticked. A held right that the
    // device does not offer has no row and therefore does not reach a new request.
    QStringList held;
    for (int j = 0; j < rightCount(group.nRightNum); ++j)
        held << CRecordText::read(group.szRights[j]);
    for (int k = 0; k < rightCount(copy()); ++k)
        setRowChecked(k, held.contains(CRecordText::read(copy()->szRightList[k])));
}

void CUserManagerAddGroup::onGroupNameChanged(int index)
{
    if (index >= 0)
        addGroupInfo(index);
}

void CUserManagerAddGroup::onbtnOK()
{
    if (!isTrueName(lineEditGroup->text(),
                    tr("Group name can not contain .[ ] %\\ can not begin with &, also can not be empty")))
        return;
    // Both are gone once the opening has been released, so a click after that sends nothing.
    char* data = requestData();
    if (!data || !copy())
        return;
    tagTavu_UserGroupInfo* group = nullptr;
    if (isModify()) {
        const int g = comboBoxGroupName->currentIndex();
        if (g < 0 || g >= groupCount(copy()))
            return;
        auto* request = reinterpret_cast<tagTavu_ModifyGroupInfo*>(data);
        // The old name goes back as the bytes the device listed.
        std::memcpy(request->szOldName, copy()->groupList[g].szName, sizeof request->szOldName);
        // The listed name may fill the whole array without a terminator; the last byte is forced
        // to zero so that the text ends inside it.
        request->szOldName[sizeof request->szOldName - 1] = '\0';
        // Both branches leave group pointing at the same kind of structure, so the filling below
        // serves adding and modifying alike.
        group = &request->groupInfo;
    } else {
        group = reinterpret_cast<tagTavu_UserGroupInfo*>(data);
    }
    CRecordText::write(group->szMemo, lineEditDescribe->text());
    CRecordText::write(group->szName, lineEditGroup->text());
    // The buffer survives a refused or failed attempt, so counting restarts here; otherwise a
    // second press of OK would append to the rights of the first.
    group->nRightNum = 0;
    for (int k = 0; k < rightCount(copy()); ++k) {
        if (!rowChecked(k))
            continue;
        // Ticked rights are packed without gaps: with rows 0 and 2 ticked, right 2 lands in entry
        // 1 and the count ends at 2. The raw bytes are copied rather than the displayed text, and
        // byte 31 closes each entry.
        std::memcpy(group->szRights[group->nRightNum], copy()->szRightList[k], 32);
        group->szRights[group->nRightNum][31] = '\0';
        ++group->nRightNum;
    }
    if (group->nRightNum == 0) {
        FancyMessageBox::showMessage(tr("Empty Authority"));
        return;
    }
    // The dialog stays open until the answer arrives. The result can be ignored because
    // sendRequest itself tells the operator when the user may not change the configuration.
    sendRequest(isModify() ? 58 : 56);
}

void CUserManagerAddGroup::onbtnCancel()
{
    release();
    close();
}

// Just a result above 0 ends the opening. With 0 or a negative code the dialog stays open and
// keeps its copy and request, so the operator can correct the input and press OK again.
void CUserManagerAddGroup::answered(int result, const QString& success, const QString& failure)
{
    if (result > 0) {
        FancyMessageBox::showMessage(success);
        release();
        accept();
        return;
    }
    FancyMessageBox::showMessage(resultText(result, failure));
}

void CUserManagerAddGroup::onUpdateAddGroupResult(int result)
{
    answered(result, tr("Add Group Success!"), tr("Add Group Failed!"));
}

void CUserManagerAddGroup::onUpdateModifyGroupResult(int result)
{
    answered(result, tr("Modify Group Success!"), tr("Modify Group Failed!"));
}
