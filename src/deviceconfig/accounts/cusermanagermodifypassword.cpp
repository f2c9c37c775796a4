/*
 * Fills a user list from the copied account record, checks that the new password was typed the
 * same way twice, and sends the request. Each combo box item carries the user's position in the
 * record, because a skipped user makes the two orders differ. setAddUserInfo has to come before
 * onbtnOK, which takes its user name from the copy. Success and cancel both release the request
 * and wipe the password fields, while a failed answer leaves the dialog open as it was.
 */
#include "deviceconfig/accounts/cusermanagermodifypassword.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cstring>

CUserManagerModifyPassword::CUserManagerModifyPassword(QWidget* parent)
    : CAccountDialog(parent, QStringLiteral("CUserManagerModifyPassword"))
{
    setWindowTitle(tr("CUserManagerModifyPassword"));
    auto* outer = new QGridLayout(this);
    auto* inner = new QGridLayout;
    const QString labels[] = {tr("UserName"), tr("Old Password"), tr("New Password"), tr("Confirm Password")};
    const char* const labelNames[] = {"labelUserName", "labelOldPassword", "labelNewPassword", "labelConfirmPassword"};
    comboBoxUserName = new QComboBox(this);
    comboBoxUserName->setObjectName(QStringLiteral("comboBoxUserName"));
    lineEditOldPassword = new QLineEdit(this);
    lineEditOldPassword->setObjectName(QStringLiteral("lineEditOldPassword"));
    lineEditNewPassword = new QLineEdit(this);
    lineEditNewPassword->setObjectName(QStringLiteral("lineEditNewPassword"));
    lineEditConfirmPassword = new QLineEdit(this);
    lineEditConfirmPassword->setObjectName(QStringLiteral("lineEditConfirmPassword"));
    // labels, labelNames and fields are matched by row, so a new row needs an entry in all three
    // and a higher loop bound.
    QWidget* fields[] = {comboBoxUserName, lineEditOldPassword, lineEditNewPassword, lineEditConfirmPassword};
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(labels[row], this);
        label->setObjectName(QLatin1String(labelNames[row]));
        label->setFixedSize(scaled(90, 22));
        inner->addWidget(label, row, 0);
        inner->addWidget(fields[row], row, 1);
        fields[row]->setFixedSize(scaled(150, 22));
    }
    for (QLineEdit* edit : {lineEditOldPassword, lineEditNewPassword, lineEditConfirmPassword}) {
        // The same limit on all three fields means that an overlong pasted password is cut
        // identically in the new and confirm fields.
        edit->setMaxLength(64);
        edit->setEchoMode(QLineEdit::Password);
    }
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
    outer->addLayout(buttons, 1, 0);
    outer->setHorizontalSpacing(10);
    outer->setVerticalSpacing(20);
    // Has to follow the addLayout calls, because it reaches the inner grid through the outer one.
    limitUi();
    centre();
    // The pairs are chained in sequence: the passwords come first, then the buttons, and the user
    // list last.
    setTabOrder(lineEditOldPassword, lineEditNewPassword);
    setTabOrder(lineEditNewPassword, lineEditConfirmPassword);
    setTabOrder(lineEditConfirmPassword, toolButtonOK);
    setTabOrder(toolButtonOK, toolButtonCancel);
    setTabOrder(toolButtonCancel, comboBoxUserName);
    styleButton(toolButtonOK);
    styleButton(toolButtonCancel);
    setOkButton(toolButtonOK);

    connect(toolButtonOK, &QToolButton::clicked, this, &CUserManagerModifyPassword::onbtnOK);
    connect(toolButtonCancel, &QToolButton::clicked, this, &CUserManagerModifyPassword::onbtnCancel);
}

void CUserManagerModifyPassword::limitUi()
{
    setFixedSize(scaled(400, 300));
    layout()->setContentsMargins(scaled(40), scaled(60), scaled(40), scaled(40));
    // Relies on the inner grid sitting in cell (0, 0) of the outer one; if it is moved, this
    // lookup and its casts must change too.
    auto* inner = static_cast<QGridLayout*>(static_cast<QGridLayout*>(layout())->itemAtPosition(0, 0)->layout());
    inner->setHorizontalSpacing(scaled(10));
    inner->setVerticalSpacing(scaled(20));
    toolButtonOK->setFixedSize(scaled(75, 25));
    toolButtonCancel->setFixedSize(scaled(75, 25));
}

int CUserManagerModifyPassword::setAddUserInfo(long lDevice, int nChannel, int nCommand,
                                               tagTavu_UserManageInfo* info)
{
    if (!info)
        return -1;
    prepare(lDevice, nChannel, nCommand, info, int(sizeof(tagTavu_ModifyPasswordInfo)));
    // Must be set before addUserInfo, which reads it. Channel -1 lists the user "default"; any
    // other value, such as 3, leaves that user out.
    m_bHideDefault = nChannel != -1;
    addUserInfo();
    return 1;
}

// Leaves the chosen user alone. It also serves as the body of the clearSecrets override.
void CUserManagerModifyPassword::clearPasswords()
{
    lineEditOldPassword->clear();
    lineEditNewPassword->clear();
    lineEditConfirmPassword->clear();
}

void CUserManagerModifyPassword::addUserInfo()
{
    clearPasswords();
    comboBoxUserName->clear();
    for (int i = 0; i < userCount(copy()); ++i) {
        const QString name = CRecordText::read(copy()->userList[i].szName);
        // With the users admin, default and guest and hiding on, the list holds admin with data 0
        // and guest with data 2, so list index 1 stands for record position 2.
        if (m_bHideDefault && name == QLatin1String("default"))
            continue;
        // The data is the user's position in the record, so its name can go back as the device's bytes.
        comboBoxUserName->addItem(name, i);
    }
    // Passes false when the record has no users, or when the only one was the hidden "default".
    updateOk(comboBoxUserName->count() > 0);
}

void CUserManagerModifyPassword::onbtnOK()
{
    // Compared before anything is written to the request; a mismatch keeps the typed texts and
    // sends nothing.
    if (lineEditNewPassword->text() != lineEditConfirmPassword->text()) {
        FancyMessageBox::showMessage(tr("The New Password is not the same with the Confirm Password !"));
        return;
    }
    // With no current item the data is invalid and toInt would give 0, which is the first user.
    // The -1 makes the range check below refuse it instead.
    const int u = comboBoxUserName->currentData().isValid() ? comboBoxUserName->currentData().toInt() : -1;
    char* data = requestData();
    if (!data || !copy() || u < 0 || u >= userCount(copy()))
        return;
    // Set only after the checks have passed, so a refused OK keeps the value of the earlier
    // request.
    bModifyAdmin = comboBoxUserName->currentText() == QLatin1String("admin");
    auto* request = reinterpret_cast<tagTavu_ModifyPasswordInfo*>(data);
    // The name goes back as the record's bytes, not as converted display text, so it matches the
    // account exactly.
    std::memcpy(request->szUserName, copy()->userList[u].szName, sizeof request->szUserName);
    // The copy takes the whole field, terminated or not, so byte 31 is forced to zero to end the
    // name.
    request->szUserName[31] = '\0';
    CRecordText::write(request->szOldPassword, lineEditOldPassword->text());
    CRecordText::write(request->szNewPassword, lineEditNewPassword->text());
    sendRequest(59);
}

void CUserManagerModifyPassword::onbtnCancel()
{
    release();
    clearPasswords();
    close();
}

void CUserManagerModifyPassword::onUpdateModifyPasswordResult(int result)
{
    // Only a positive result counts as success. The fields are wiped before accept ends the
    // dialog, so the next opening starts without old passwords.
    if (result > 0) {
        FancyMessageBox::showMessage(tr("Modify Password Success!"));
        release();
        clearPasswords();
        accept();
        return;
    }
    // Zero and negative results end here: nothing is released or cleared, and the user can correct
    // the entries in the open dialog.
    qCDebug(lcConfig) << "ModifyPassword:Result:" << result;
    FancyMessageBox::showMessage(resultText(result, tr("Modify Password Failed!")));
}
