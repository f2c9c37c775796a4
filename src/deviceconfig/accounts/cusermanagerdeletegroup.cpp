/*
 * Turns one account record into a list of groups and sends the chosen group's whole entry back as
 * a delete request. setAddUserInfo must run first: it hands the record to the base class, and the
 * later steps read the resulting copy. A position in the combo box equals the position in
 * groupList, so both have to shrink together. onbtnOK notes the position and name it sent, and
 * onUpdateDeleteGroupResult uses them to find the entry when the answer arrives, because the
 * choice may have changed by then.
 */
#include "deviceconfig/accounts/cusermanagerdeletegroup.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cstring>

CUserManagerDeleteGroup::CUserManagerDeleteGroup(QWidget* parent)
    : CAccountDialog(parent, QStringLiteral("CUserManagerDeleteGroup"))
{
    setWindowTitle(tr("CUserManagerDeleteGroup"));
    auto* grid = new QGridLayout(this);
    auto* labelGroup = new QLabel(tr("Group"), this);
    labelGroup->setObjectName(QStringLiteral("labelGroup"));
    comboBoxGroup = new QComboBox(this);
    comboBoxGroup->setObjectName(QStringLiteral("comboBoxGroup"));
    auto* labelGroupName = new QLabel(tr("GroupName"), this);
    labelGroupName->setObjectName(QStringLiteral("labelGroupName"));
    lineEditGroupName = new QLineEdit(this);
    lineEditGroupName->setObjectName(QStringLiteral("lineEditGroupName"));
    // This also cuts text set by code, so a longer name shows only its first 16 characters. The
    // request is built from the record entry, so the field's text has no influence on which group
    // is deleted.
    lineEditGroupName->setMaxLength(16);
    labelDescribe = new QLabel(tr("Memo"), this);
    labelDescribe->setObjectName(QStringLiteral("labelDescribe"));
    lineEditDescribe = new QLineEdit(this);
    lineEditDescribe->setObjectName(QStringLiteral("lineEditDescribe"));
    lineEditDescribe->setMaxLength(25);
    toolButtonOK = new QToolButton(this);
    toolButtonOK->setText(tr("OK"));
    toolButtonCancel = new QToolButton(this);
    toolButtonCancel->setText(tr("Cancel"));
    grid->addWidget(labelGroup, 0, 0);
    grid->addWidget(comboBoxGroup, 0, 1);
    grid->addWidget(labelGroupName, 1, 0);
    grid->addWidget(lineEditGroupName, 1, 1);
    grid->addWidget(labelDescribe, 2, 0);
    grid->addWidget(lineEditDescribe, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(toolButtonOK);
    buttons->addWidget(toolButtonCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);

    for (QLabel* label : {labelGroup, labelGroupName, labelDescribe})
        label->setFixedSize(scaled(80, 22));
    // Needs the grid and the sized widgets to exist already, since it uses them without checking.
    limitUi();
    // The memo row stays hidden, but the other methods still fill and clear its field.
    labelDescribe->hide();
    lineEditDescribe->hide();
    centre();
    styleButton(toolButtonOK);
    styleButton(toolButtonCancel);
    setOkButton(toolButtonOK);

    connect(toolButtonOK, &QToolButton::clicked, this, &CUserManagerDeleteGroup::onbtnOK);
    connect(toolButtonCancel, &QToolButton::clicked, this, &CUserManagerDeleteGroup::onbtnCancel);
    connect(comboBoxGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerDeleteGroup::onGroupNameChanged);
}

void CUserManagerDeleteGroup::limitUi()
{
    setFixedSize(scaled(300, 200));
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(scaled(40), scaled(60), scaled(40), scaled(40));
    grid->setHorizontalSpacing(scaled(10));
    grid->setVerticalSpacing(scaled(20));
    comboBoxGroup->setFixedSize(scaled(150, 22));
    lineEditGroupName->setFixedSize(scaled(150, 22));
    lineEditDescribe->setFixedSize(scaled(200, 22));
    toolButtonOK->setFixedSize(scaled(75, 25));
    toolButtonCancel->setFixedSize(scaled(75, 25));
}

int CUserManagerDeleteGroup::setAddUserInfo(long lDevice, int nChannel, int nCommand, tagTavu_UserManageInfo* info)
{
    if (!info)
        return 0;
    prepare(lDevice, nChannel, nCommand, info, int(sizeof(tagTavu_UserGroupInfo)));
    mutableCopy()->nGroupNum = groupCount(copy());
    // Forgets the request of an earlier opening, so that a late answer to it cannot remove an
    // entry from the new list.
    m_nSentIndex = -1;
    m_sentName.clear();
    {
        // Clearing and filling would otherwise fire onGroupNameChanged while the list is half
        // built; the fields are filled once, by the direct call below.
        const QSignalBlocker block(comboBoxGroup);
        comboBoxGroup->clear();
        // The list reads the names as UTF-8; the name field below reads them as local 8-bit text.
        for (int i = 0; i < groupCount(copy()); ++i) {
            const QString name = CRecordText::readUtf8(copy()->groupList[i].szName);
            comboBoxGroup->addItem(name, name);
        }
        comboBoxGroup->setCurrentIndex(comboBoxGroup->count() > 0 ? 0 : -1);
    }
    // Cleared first because addGroupInfo leaves the fields untouched for index -1, and an empty
    // record would otherwise keep showing the previous group.
    lineEditGroupName->clear();
    lineEditDescribe->clear();
    addGroupInfo(comboBoxGroup->currentIndex());
    updateOk(comboBoxGroup->currentIndex() >= 0);
    return 1;
}

void CUserManagerDeleteGroup::addGroupInfo(int index)
{
    // The combo box reports -1 when it has no current item, so that value has to be accepted here
    // without reading groupList.
    if (index < 0 || !copy() || index >= groupCount(copy()))
        return;
    lineEditGroupName->setText(CRecordText::read(copy()->groupList[index].szName));
    lineEditDescribe->setText(CRecordText::read(copy()->groupList[index].szMemo));
}

void CUserManagerDeleteGroup::onGroupNameChanged(int index)
{
    addGroupInfo(index);
}

void CUserManagerDeleteGroup::onbtnOK()
{
    char* data = requestData();
    const int g = comboBoxGroup->currentIndex();
    if (!data || !copy() || g < 0 || g >= groupCount(copy()))
        return;
    std::memset(data, 0, sizeof(tagTavu_UserGroupInfo));
    // Sends the entry's own bytes rather than text from the fields, so no conversion can alter the
    // name.
    std::memcpy(data, &copy()->groupList[g], sizeof(tagTavu_UserGroupInfo));
    m_nSentIndex = g;
    // Keeps the raw bytes for an exact comparison later; the length stops at 32 even when the name
    // has no terminating zero.
    m_sentName = QByteArray(copy()->groupList[g].szName, int(qstrnlen(copy()->groupList[g].szName, 32)));
    sendRequest(61);
}

void CUserManagerDeleteGroup::onbtnCancel()
{
    release();
    // An answer that arrives after cancelling still shows its message but no longer changes the
    // list.
    m_nSentIndex = -1;
    close();
}

void CUserManagerDeleteGroup::onUpdateDeleteGroupResult(int result)
{
    // The specific codes are tested before the general failure test so that they get their own
    // message. Each failure returns before the stored position is reset and leaves the list as it
    // was.
    if (result == Tavu_Account_GroupInUse) {
        FancyMessageBox::showMessage(tr("It exists Users in this Group!"));
        return;
    }
    if (result == Tavu_Account_GroupNotExist) {
        FancyMessageBox::showMessage(tr("This Group is not existing!"));
        return;
    }
    if (result <= 0) {
        FancyMessageBox::showMessage(tr("Delete Group Failed!"));
        return;
    }
    FancyMessageBox::showMessage(tr("Delete Group Success!"));

    // Drop the group that was sent (not whatever is chosen now) from the copy and the list.
    tagTavu_UserManageInfo* info = mutableCopy();
    const int g = m_nSentIndex;
    // Reset before the checks, so one request removes at most one entry even if a second success
    // is reported.
    m_nSentIndex = -1;
    if (!info || g < 0 || g >= groupCount(info)
        || QByteArray(info->groupList[g].szName, int(qstrnlen(info->groupList[g].szName, 32))) != m_sentName)
        return;
    const int n = groupCount(info);
    // Closes the gap and then zeroes the freed last slot. With n = 5 and g = 1, entries 2 to 4
    // move to 1 to 3, slot 4 is zeroed and the count becomes 4. With g = 4 nothing moves and only
    // the last slot is zeroed.
    std::move(info->groupList + g + 1, info->groupList + n, info->groupList + g);
    std::memset(&info->groupList[n - 1], 0, sizeof(tagTavu_UserGroupInfo));
    info->nGroupNum = n - 1;
    {
        // Removing the item must match the shift above to keep both positions equal. Signals are
        // blocked because the fields are refreshed below, and after the last group is gone they
        // stay blank.
        const QSignalBlocker block(comboBoxGroup);
        comboBoxGroup->removeItem(g);
        comboBoxGroup->setCurrentIndex(comboBoxGroup->count() > 0 ? 0 : -1);
    }
    lineEditGroupName->clear();
    lineEditDescribe->clear();
    addGroupInfo(comboBoxGroup->currentIndex());
    updateOk(comboBoxGroup->currentIndex() >= 0);
}
