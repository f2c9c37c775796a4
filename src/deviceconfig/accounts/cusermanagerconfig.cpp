/*
 * Shows a device's accounts in a table and starts the commands that change them. The page holds
 * one accounts record; a dialog gets it together with device, channel and a command number and
 * works on its own copy. Answers come to onUpdateUserManagerResult, which routes them by command
 * number through signals to the dialog concerned. A success then asks for the record again, and
 * onUpdateUserManagerInfo redraws the table from it, so the table follows what the device reports
 * and not what a dialog sent. Device and channel are taken from an accepted onUpdateConfig and
 * filter the later answers.
 */
#include "deviceconfig/accounts/cusermanagerconfig.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "deviceconfig/accounts/caccountdialog.h"
#include "deviceconfig/accounts/cusermanageraddgroup.h"
#include "deviceconfig/accounts/cusermanageradduser.h"
#include "deviceconfig/accounts/cusermanagerdeletegroup.h"
#include "deviceconfig/accounts/cusermanagermodifypassword.h"
#include "deviceconfig/accounts/cusermanagermodifyuser.h"
#include "deviceconfig/accounts/cusermanagersafequestion.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

namespace {

// Initialising these constants is what registers the page, once under its function id and once as
// a tab; no other code here has to run for that. Both lambdas make a new page, so the two places
// do not share an instance.
const bool cUserManagerConfigRegistered = CConfigPageRegistry::add({ConfigFunction_UserManager},
                                                 [](QWidget* parent) { return new CUserManagerConfig(parent); });
// The second tab of the device tool container.
const bool cUserManagerConfigTab = CConfigTabContainer::registerTab("CToolManagerConfig", 1,
                                                  QT_TRANSLATE_NOOP("CToolManagerConfig", "User Manager"), -1,
                                                  [](QWidget* parent) { return new CUserManagerConfig(parent); });

QString userName(const tagTavu_UserAccountInfo& user)
{
    return CRecordText::read(user.szName);
}

} // namespace

CUserManagerConfig::CUserManagerConfig(QWidget* parent) : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CUserManagerConfig"));
    setWindowTitle(tr("CUserManagerConfig"));
    resize(786, 609);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    tableViewUser = new QTableView(this);
    tableViewUser->setObjectName(QStringLiteral("tableViewUser"));
    grid->addWidget(tableViewUser, 0, 0);
    auto* buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 20, 0, 0);
    // Makes a button and places it in the given row of the button column. Rows without a widget
    // take no height of their own, so the unused numbers before Cancel and the spacer do no harm.
    auto button = [this, buttons](const char* name, const QString& text, int row) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        buttons->addWidget(b, row, 0);
        return b;
    };
    toolButtonModUser = button("toolButtonModUser", tr("Modify User"), 0);
    toolButtonModGroup = button("toolButtonModGroup", tr("Modify Group"), 1);
    toolButtonModPassword = button("toolButtonModPassword", tr("Modify Password"), 2);
    toolButtonAddUser = button("toolButtonAddUser", tr("Add User"), 3);
    toolButtonAddGroup = button("toolButtonAddGroup", tr("Add Group"), 4);
    toolButtonDeleteUser = button("toolButtonDeleteUser", tr("Delete User"), 5);
    toolButtonDeleteGroup = button("toolButtonDeleteGroup", tr("Delete Group"), 6);
    btnSafeQuestion = button("btnSafeQuestion", tr("SafeQuestion"), 7);
    toolButtonRefrush = button("toolButtonRefrush", tr("Refresh"), 8);
    toolButtonCancel = button("toolButtonCancel", tr("Cancel"), 10);
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 12, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addItem(new QSpacerItem(171, 20, QSizePolicy::Expanding), 0, 2);
    grid->addItem(new QSpacerItem(20, 46, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // onUpdateUserManagerInfo treats this record and configBuffer() as the same memory, so the
    // record has to come from the base and not from an allocation of the page.
    pUserManageInfo = initRecord<tagTavu_UserManageInfo>(Tavu_Cfg_UserManager);

    pUserModel = new QStandardItemModel(0, 3, this);
    pUserModel->setHorizontalHeaderLabels({tr("No."), tr("User Name"), tr("Group")});
    tableViewUser->setModel(pUserModel);
    tableViewUser->setColumnWidth(0, scaled(40));
    tableViewUser->setColumnWidth(1, scaled(200));
    tableViewUser->setColumnWidth(2, scaled(200));
    tableViewUser->horizontalHeader()->setStretchLastSection(true);
    tableViewUser->verticalHeader()->hide();
    tableViewUser->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableViewUser->setSelectionMode(QAbstractItemView::SingleSelection);
    tableViewUser->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableViewUser->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    tableViewUser->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // The dialogs are made once, belong to the page as their parent and are prepared anew for each
    // run. The signal connections below can therefore be made once and hold as long as the page
    // lives.
    pAddGroupDlg = new CUserManagerAddGroup(this);
    pAddGroupDlg->hide();
    pAddUserDlg = new CUserManagerAddUser(this);
    pAddUserDlg->hide();
    pDeleteGroupDlg = new CUserManagerDeleteGroup(this);
    pDeleteGroupDlg->hide();
    pModifyPasswordDlg = new CUserManagerModifyPassword(this);
    pModifyPasswordDlg->hide();
    pModifyUserDlg = new CUserManagerModifyUser(this);
    pModifyUserDlg->hide();

    // Built once for the page and handed to the dialogs that show rights; prepare takes a copy of
    // it at each opening.
    m_rightLanguage = STR_RIGHT_LANGUAGE::build();

    // Connected by hand: a slot name of this pattern has an effect only through
    // connectSlotsByName, which is not called here.
    connect(btnSafeQuestion, &QToolButton::clicked, this, &CUserManagerConfig::on_btnSafeQuestion_clicked);
    // Replaces the individual names given above with a common one, so that one style sheet rule
    // can reach all nine buttons. After this they can no longer be told apart by object name;
    // Cancel keeps its own.
    for (QToolButton* b : {toolButtonModUser, toolButtonModGroup, toolButtonModPassword, toolButtonAddUser,
                           toolButtonAddGroup, toolButtonDeleteUser, toolButtonDeleteGroup, btnSafeQuestion,
                           toolButtonRefrush})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    // Of the three buttons this call can take, the page passes just Cancel; Refresh gets its own
    // slot below.
    wireButtons(nullptr, nullptr, toolButtonCancel);
    limitUi();
    connect(toolButtonRefrush, &QToolButton::clicked, this, &CUserManagerConfig::onRefrush);
    connect(toolButtonAddUser, &QToolButton::clicked, this, &CUserManagerConfig::onAddUser);
    connect(toolButtonAddGroup, &QToolButton::clicked, this, &CUserManagerConfig::onAddGroup);
    connect(toolButtonModUser, &QToolButton::clicked, this, &CUserManagerConfig::onModifyUser);
    connect(toolButtonModGroup, &QToolButton::clicked, this, &CUserManagerConfig::onModifyGroup);
    connect(toolButtonModPassword, &QToolButton::clicked, this, &CUserManagerConfig::onModifyPassword);
    connect(toolButtonDeleteUser, &QToolButton::clicked, this, &CUserManagerConfig::onDeleteUser);
    connect(toolButtonDeleteGroup, &QToolButton::clicked, this, &CUserManagerConfig::onDeleteGroup);

    // One signal for each command that a dialog sends. Adding and modifying a group end in
    // different slots of the same dialog, and deleting a user has no signal because the page
    // handles it without a dialog.
    connect(this, &CUserManagerConfig::updateAddUserResult, pAddUserDlg, &CUserManagerAddUser::onUpdateAddUserResult);
    connect(this, &CUserManagerConfig::updateAddGroupResult, pAddGroupDlg,
            &CUserManagerAddGroup::onUpdateAddGroupResult);
    connect(this, &CUserManagerConfig::updateModifyGroupResult, pAddGroupDlg,
            &CUserManagerAddGroup::onUpdateModifyGroupResult);
    connect(this, &CUserManagerConfig::updateModifyUserResult, pModifyUserDlg,
            &CUserManagerModifyUser::onUpdateModifyUserResult);
    connect(this, &CUserManagerConfig::updateModifyPasswordResult, pModifyPasswordDlg,
            &CUserManagerModifyPassword::onUpdateModifyPasswordResult);
    connect(this, &CUserManagerConfig::updateDeleteGroupResult, pDeleteGroupDlg,
            &CUserManagerDeleteGroup::onUpdateDeleteGroupResult);
}

CUserManagerConfig::~CUserManagerConfig() = default;

void CUserManagerConfig::limitUi()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(scaled(40), scaled(40), scaled(40), scaled(40));
    grid->setHorizontalSpacing(scaled(20));
    grid->setVerticalSpacing(scaled(10));
    tableViewUser->setFixedSize(scaled(450, 460));
    for (QToolButton* b : {toolButtonModUser, toolButtonModGroup, toolButtonModPassword, toolButtonAddUser,
                           toolButtonAddGroup, toolButtonDeleteUser, toolButtonDeleteGroup, btnSafeQuestion,
                           toolButtonRefrush, toolButtonCancel})
        b->setFixedSize(scaled(120, 25));
}

void CUserManagerConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {toolButtonCancel});
}

QString CUserManagerConfig::loginUser() const
{
    Tavu_DeviceInfo info;
    // Asked anew on each call, so the name belongs to the current login. A failed query gives an
    // empty string, which isAdminLogin then treats as not being admin.
    if (CSeams::get().deviceInfo(_commonInfo.lDeviceID, &info) <= 0)
        return QString();
    return CRecordText::read(info.szUserName);
}

bool CUserManagerConfig::isContainAdmin() const
{
    // The comparison is exact and case-sensitive, so a user called "Admin" does not count.
    for (int i = 0; i < CAccountDialog::userCount(pUserManageInfo); ++i)
        if (userName(pUserManageInfo->userList[i]) == QLatin1String("admin"))
            return true;
    return false;
}

bool CUserManagerConfig::isAdminLogin() const
{
    return loginUser() == QLatin1String("admin");
}

// Looks up the logged-in user in the record and tells whether that user holds the right "Account".
// A failed device query or a login name absent from the record gives false.
bool CUserManagerConfig::isSupportSafeQuestion() const
{
    Tavu_DeviceInfo info;
    if (CSeams::get().deviceInfo(_commonInfo.lDeviceID, &info) <= 0)
        return false;
    const QString login = CRecordText::read(info.szUserName);
    for (int i = 0; i < CAccountDialog::userCount(pUserManageInfo); ++i) {
        const tagTavu_UserAccountInfo& user = pUserManageInfo->userList[i];
        if (userName(user) != login)
            continue;
        for (int j = 0; j < CAccountDialog::rightCount(user.nRightNum); ++j)
            if (CRecordText::read(user.szRights[j]) == QLatin1String("Account"))
                return true;
        // The first user with the login name decides; the search does not go on to later entries.
        return false;
    }
    return false;
}

void CUserManagerConfig::onUpdateConfig(int nType, long lDevice, int nChan, char* pConfig, int nResult)
{
    if (nType != Tavu_Cfg_UserManager || !acceptsAnswer(nType, lDevice, nChan))
        return;
    // Just the lowest bit counts: a value of 3 passes, a value of 2 does not. A missing ability
    // table counts as no support.
    const bool ability = _commonInfo.pAbility && (_commonInfo.pAbility[Tavu_Ability_SafeQuestion] & 1);
    const bool admin = isContainAdmin();
    // If the record lists an admin, the button is offered to the admin login alone. Without one it
    // is offered to a login that holds "Account". So a user "bob" with that right sees no button
    // while "admin" is listed, but does once it is not.
    const bool offered = (admin && isAdminLogin()) || (!admin && isSupportSafeQuestion());
    btnSafeQuestion->setVisible(ability && offered);
    qCDebug(lcConfig) << "updateSystemConfig";
    onEnableAllControl(nResult != 0);
    // The dialogs, the refresh and the answer filters use the device and channel stored here, so
    // they are taken only after acceptsAnswer has agreed. bChannelPage must be set before
    // showUserInfo, which reads it.
    lDeviceID = lDevice;
    nChannel = nChan;
    bChannelPage = nChan != -1;
    showUserInfo();
    CConfigPageBase::onUpdateConfig(nType, lDevice, nChan, pConfig, nResult);
}

void CUserManagerConfig::onSaveConfig()
{
    // The accounts are changed only through the account commands of the dialogs.
}

void CUserManagerConfig::showUserInfo()
{
    // Removing the rows keeps the column headers, which clear() on the model would drop as well.
    pUserModel->removeRows(0, pUserModel->rowCount());
    for (int i = 0; i < CAccountDialog::userCount(pUserManageInfo); ++i) {
        const tagTavu_UserAccountInfo& user = pUserManageInfo->userList[i];
        const QString name = userName(user);
        // A page opened for a channel leaves out the user "default"; a page for the whole device,
        // channel -1, lists it.
        if (bChannelPage && name == QLatin1String("default"))
            continue;
        const QString group = CRecordText::read(user.szGroupName);
        // Numbered from the model, not from i, because a user may have been skipped. With admin,
        // default and bob on a channel page, bob is entry 2 of the record but stands in row 1 and
        // shows "2". A row number must therefore not be used as an index into userList.
        const int row = pUserModel->rowCount();
        auto* number = new QStandardItem(QString::number(row + 1));
        // More than a hint for the mouse: onDeleteUser reads the name of the selected user back
        // from this tooltip.
        number->setData(name, Qt::ToolTipRole);
        number->setData(group, Qt::StatusTipRole);
        auto* nameItem = new QStandardItem(name);
        auto* groupItem = new QStandardItem(group);
        for (QStandardItem* item : {number, nameItem, groupItem})
            item->setTextAlignment(Qt::AlignCenter);
        // The model takes ownership of the three items and deletes them when the row is removed.
        pUserModel->appendRow({number, nameItem, groupItem});
    }
}

// Asks for Tavu_Cfg_UserInfo, not the type onUpdateConfig accepts, so the answer belongs to
// onUpdateUserManagerInfo. The frame's slot is found by name and argument types at run time;
// renaming it or changing its arguments breaks the refresh without a compile error.
void CUserManagerConfig::onRefrush()
{
    // No device has been stored yet, so there is nothing to read from.
    if (lDeviceID <= 0)
        return;
    // Read through the configuration frame, which hands the library a buffer of its own and copies
    // the answer into the record on the GUI thread; found as the base finds it, so that the refresh
    // works wherever the page sits (the frame's stack or a tab container).
    if (QWidget* frame = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceConfig))
        QMetaObject::invokeMethod(frame, "onGetDeviceConfig", Qt::DirectConnection, Q_ARG(int, Tavu_Cfg_UserInfo),
                                  Q_ARG(char*, configBuffer()), Q_ARG(int, configLength()));
}

void CUserManagerConfig::onUpdateUserManagerInfo(long lDevice, int nChan, int nType, char* pData, int nResult)
{
    // An answer for another device or channel, an empty one or a failed one leaves the record and
    // the table as they were.
    if (nType != Tavu_Cfg_UserInfo || lDevice != lDeviceID || nChan != nChannel || !pData || nResult <= 0)
        return;
    // When the data already sits in the page's buffer there is nothing to copy, and memcpy must
    // not be given overlapping memory. Otherwise pData has to hold a complete record, because no
    // length comes with it to check against.
    if (pData != configBuffer())
        std::memcpy(pUserManageInfo, pData, sizeof(tagTavu_UserManageInfo));
    showUserInfo();
}

void CUserManagerConfig::onUpdateUserManagerResult(long lDevice, int nChan, int nCommand, int nResult)
{
    // Only answers for the device and channel this page's requests went to.
    if (lDevice != lDeviceID || nChan != nChannel)
        return;
    // The numbers must match those the dialogs and onDeleteUser send. An unknown command returns
    // at once and causes no refresh.
    switch (nCommand) {
    case 55: emit updateAddUserResult(nResult); break;
    case 56: emit updateAddGroupResult(nResult); break;
    case 57: emit updateModifyUserResult(nResult); break;
    case 58: emit updateModifyGroupResult(nResult); break;
    case 59: emit updateModifyPasswordResult(nResult); break;
    case 60:
        // Deleting a user is sent by the page itself, so the page also reports the outcome.
        FancyMessageBox::showMessage(nResult > 0 ? tr("Delete User Success!") : tr("Delete User Failed!"));
        break;
    case 61: emit updateDeleteGroupResult(nResult); break;
    default: return;
    }
    // Runs after the dialog's slot has returned, since signals within one thread are delivered
    // directly. The operator has thus seen the success message before the record is read again.
    if (nResult > 0)
        onRefrush();
}

int CUserManagerConfig::runDialog(QDialog* dialog)
{
    return CSeams::get().runDialog(dialog);
}

void CUserManagerConfig::onAddUser()
{
    // Checked before the dialog opens, so no input is lost to a full list; a count equal to
    // MaxUsers already refuses, because one more would exceed it.
    if (CAccountDialog::userCount(pUserManageInfo) >= MaxUsers) {
        FancyMessageBox::showMessage(tr("The number of users isn't more than 60 !"));
        return;
    }
    if (!isVisible())
        return;
    pAddUserDlg->setWindowTitle(tr("Add User Dlg"));
    pAddUserDlg->setAddUserInfo(lDeviceID, nChannel, 55, pUserManageInfo, &m_rightLanguage);
    runDialog(pAddUserDlg);
}

void CUserManagerConfig::onAddGroup()
{
    // The same kind of limit as for users. onModifyGroup has no such check because it leaves the
    // number of groups unchanged.
    if (CAccountDialog::groupCount(pUserManageInfo) >= MaxGroups) {
        FancyMessageBox::showMessage(tr("The number of groups isn't more than 50 !"));
        return;
    }
    if (!isVisible())
        return;
    if (pAddGroupDlg->setAddGroupInfo(lDeviceID, nChannel, 56, pUserManageInfo, &m_rightLanguage) > 0) {
        pAddGroupDlg->setWindowTitle(tr("Add Group Dlg"));
        runDialog(pAddGroupDlg);
    }
}

void CUserManagerConfig::onModifyGroup()
{
    if (!isVisible())
        return;
    // The command number alone turns the dialog for adding into the one for modifying; 58 makes it
    // show the group box and use the larger request. The title is set on each opening because both
    // uses share the window.
    if (pAddGroupDlg->setAddGroupInfo(lDeviceID, nChannel, 58, pUserManageInfo, &m_rightLanguage) > 0) {
        pAddGroupDlg->setWindowTitle(tr("Modify Group Dlg"));
        runDialog(pAddGroupDlg);
    }
}

void CUserManagerConfig::onModifyUser()
{
    if (!isVisible())
        return;
    pModifyUserDlg->setWindowTitle(tr("Modify User Dlg"));
    // A result of 0 or less means the dialog was not prepared, so it is not run.
    if (pModifyUserDlg->setModifyUserInfo(lDeviceID, nChannel, 57, pUserManageInfo, &m_rightLanguage) > 0)
        runDialog(pModifyUserDlg);
}

void CUserManagerConfig::onDeleteGroup()
{
    if (!isVisible())
        return;
    if (pDeleteGroupDlg->setAddUserInfo(lDeviceID, nChannel, 61, pUserManageInfo) > 0) {
        pDeleteGroupDlg->setWindowTitle(tr("Delete Group Dlg"));
        runDialog(pDeleteGroupDlg);
    }
}

void CUserManagerConfig::onModifyPassword()
{
    if (!isVisible())
        return;
    if (pModifyPasswordDlg->setAddUserInfo(lDeviceID, nChannel, 59, pUserManageInfo) <= 0)
        return;
    pModifyPasswordDlg->setWindowTitle(tr("Modify Password Dlg"));
    // Only an accepted run goes on to the safe question; leaving the dialog in another way stops
    // here.
    if (runDialog(pModifyPasswordDlg) != QDialog::Accepted)
        return;
    // Follows the same split as the button in onUpdateConfig. While an admin is listed the second
    // branch cannot apply, so the dialog opens only if bModifyAdmin is set and admin is logged in.
    // Without an admin, the right "Account" of the login decides.
    if (pModifyPasswordDlg->bModifyAdmin && isAdminLogin())
        on_btnSafeQuestion_clicked();
    else if (!isContainAdmin() && isSupportSafeQuestion())
        on_btnSafeQuestion_clicked();
}

void CUserManagerConfig::on_btnSafeQuestion_clicked()
{
    // Made on first use and kept for later calls. It has no Qt parent, so the page's smart pointer
    // is what destroys it. show() returns at once, unlike the dialogs started through runDialog.
    if (!pSafeQuestionDlg)
        pSafeQuestionDlg.reset(new CUserManagerSafeQuestion(nullptr));
    pSafeQuestionDlg->show();
}

void CUserManagerConfig::onDeleteUser()
{
    const QModelIndexList selected = tableViewUser->selectionModel()->selectedIndexes();
    // Selection works by whole rows, so one selected user yields an index for each column; the
    // first is enough to find the row.
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    if (row < 0 || row >= pUserModel->rowCount()) {
        FancyMessageBox::showMessage(tr("Please Select One User!"));
        return;
    }
    const QStandardItem* item = pUserModel->item(row, 0);
    if (!item)
        return;
    // The user is identified by name from here on, because rows and record entries can differ in
    // position.
    const QString name = item->data(Qt::ToolTipRole).toString();
    // Refused before the question is asked, with the same exact comparison as isContainAdmin.
    if (name == QLatin1String("admin")) {
        FancyMessageBox::showMessage(tr("Admin are not allowed to delete!"));
        return;
    }
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Are you sure to delete this User?"), tr("Yes"), tr("No"),
                                             QString(), 0, -1);
    // 0 stands for the first button, Yes; any other value, including the -1 passed for leaving the
    // question, deletes nothing.
    if (answer != 0)
        return;
    // The record may have been refreshed while the question was open: find the user by name now,
    // and send nothing when it is gone.
    int user = -1;
    // The condition on user ends the loop at the first match, and -1 remains if the name is gone.
    for (int i = 0; i < CAccountDialog::userCount(pUserManageInfo) && user < 0; ++i)
        if (userName(pUserManageInfo->userList[i]) == name)
            user = i;
    if (user < 0) {
        FancyMessageBox::showMessage(tr("Please Select One User!"));
        return;
    }
    // The buffer is a member and is reused, so it stays valid after this function returns; the
    // outcome arrives later as an answer to command 60.
    if (!pDeleteUserInfo)
        pDeleteUserInfo.reset(new tagTavu_UserAccountInfo());
    // The request is the user's complete entry as the device listed it, not just the name. It is
    // copied out of the record, so a later refresh cannot alter what was passed on.
    std::memcpy(pDeleteUserInfo.get(), &pUserManageInfo->userList[user], sizeof(tagTavu_UserAccountInfo));
    CRightCheck::refused(CGlobalLogic::Instance()->saveDeviceConfig(lDeviceID, nChannel, 60,
                                                                    reinterpret_cast<char*>(pDeleteUserInfo.get()),
                                                                    int(sizeof(tagTavu_UserAccountInfo))));
}
