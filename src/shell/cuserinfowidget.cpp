/*
 * Shows one user account as a tile and saves changes to its name, password and rights.
 * initWithInfo stores the record in m_user, which the other methods treat as the last saved state:
 * restoreFields fills the fields from it, and it changes only after modifyUser has succeeded.
 * setEditStyle switches between viewing and editing, and updateMatch enables OK while the two
 * password fields agree. Rights take a separate path: onEditUserAuthority fills and runs the
 * dialog, whose signal comes back to onSetUserInfo. Removal is only requested, through a signal to
 * the list.
 */
#include "shell/cuserinfowidget.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "shell/cuserauthoritywidget.h"
#include "core/cuserfolder.h"
#include "widgets/fancymessagebox.h"
#include "ui_cuserinfowidget.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QToolButton>

#include <cstring>

namespace {
// Library answers of a save whose new name another account already has.
constexpr int kNameExistA = -2;
constexpr int kNameExistB = -38;

} // namespace

CUserInfoWidget::CUserInfoWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CUserInfoWidget)
{
    // Until initWithInfo runs the record is all zero, and user type 0 means administrator. The
    // setEditStyle call at the end of the constructor therefore locks the name field.
    std::memset(&m_user, 0, sizeof m_user);
    ui->setupUi(this);
    ui->mainFrame->setObjectName(QStringLiteral("RadiusFrame"));
    ui->toolButtonUser->setObjectName(QStringLiteral("UserButton"));
    ui->toolButtonEdit->setObjectName(QStringLiteral("EditDeviceButton"));
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonUser->setToolTip(tr("Click to Setup the User Rights."));
    ui->toolButtonEdit->setToolTip(tr("Edit"));
    ui->toolButtonEdit->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/icons/edit.png")));

    m_pRemoveButton = new QToolButton(this);
    m_pRemoveButton->setObjectName(QStringLiteral("TabCloseButton"));
    m_pRemoveButton->setAutoRaise(true);
    m_pRemoveButton->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/tab_close.png")));

    m_pTagButton = new QToolButton(this);
    m_pTagButton->setObjectName(QStringLiteral("ButtonUserTag"));
    m_pTagButton->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/checked.png")));
    m_pTagButton->hide();

    m_pAuthority = new CUserAuthorityWidget(this);
    m_pAuthority->hide();

    // Has to come after both floating buttons are created, because limitUi sizes and places them.
    limitUi();

    ui->lineEditPassword->installEventFilter(this);
    ui->lineEditConfirmPsw->installEventFilter(this);

    connect(ui->toolButtonEdit, &QToolButton::clicked, this, &CUserInfoWidget::onEditPassword);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserInfoWidget::onOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CUserInfoWidget::onCancel);
    connect(ui->toolButtonUser, &QToolButton::clicked, this, &CUserInfoWidget::onEditUserAuthority);
    connect(ui->lineEditName, &QLineEdit::textChanged, this, &CUserInfoWidget::onEditUserName);
    connect(ui->lineEditPassword, &QLineEdit::textChanged, this, &CUserInfoWidget::onPasswordChanged);
    connect(ui->lineEditConfirmPsw, &QLineEdit::textChanged, this, &CUserInfoWidget::onConfirmPasswordChanged);
    connect(m_pRemoveButton, &QToolButton::clicked, this, &CUserInfoWidget::onRemove);
    // These two connections form the round trip of the rights: the record goes to the dialog, and
    // the edited copy comes back when OK is pressed there.
    connect(this, &CUserInfoWidget::showUserAuthority, m_pAuthority, &CUserAuthorityWidget::onShowUserAuthority);
    connect(m_pAuthority, &CUserAuthorityWidget::setUserInfo, this, &CUserInfoWidget::onSetUserInfo);

    setEditStyle(false);
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
CUserInfoWidget::~CUserInfoWidget() = default;

void CUserInfoWidget::limitUi()
{
    setFixedSize(scaled(180), scaled(240));
    ui->toolButtonUser->setFixedSize(scaled(80), scaled(80));
    ui->toolButtonUser->setIconSize(QSize(scaled(80), scaled(80)));
    ui->labelName->setFixedSize(scaled(80), scaled(25));
    ui->lineEditName->setFixedSize(scaled(85), scaled(25));
    ui->labelPassword->setFixedSize(scaled(80), scaled(25));
    ui->lineEditPassword->setFixedSize(scaled(60), scaled(25));
    ui->toolButtonEdit->setFixedSize(scaled(20), scaled(20));
    ui->toolButtonEdit->setIconSize(QSize(scaled(20), scaled(20)));
    ui->labelConfirm->setFixedSize(scaled(80), scaled(25));
    ui->lineEditConfirmPsw->setFixedSize(scaled(60), scaled(25));
    ui->labelConfirmRight->setFixedSize(scaled(20), scaled(20));
    ui->toolButtonOK->setFixedSize(scaled(60), scaled(25));
    ui->toolButtonCancel->setFixedSize(scaled(60), scaled(25));
    m_pRemoveButton->setFixedSize(scaled(20), scaled(20));
    m_pRemoveButton->setIconSize(QSize(scaled(20), scaled(20)));
    m_pTagButton->setFixedSize(scaled(30), scaled(25));
    m_pTagButton->setIconSize(QSize(scaled(30), scaled(25)));
    // Called directly as well as from resizeEvent, since the sizes of the buttons have just
    // changed and a tile that keeps its own size gets no resize event.
    placeFloatingButtons();
}

// Clears the output first, so the caller gets a zeroed record rather than stack contents if the
// library names no account.
bool CUserInfoWidget::currentUser(Tavu_UserInfo* pInfo) const
{
    std::memset(pInfo, 0, sizeof(Tavu_UserInfo));
    return CGlobalLogic::Instance()->getCurrentUser(pInfo) > 0;
}

bool CUserInfoWidget::isAdminSession() const
{
    Tavu_UserInfo current;
    // The order matters: a failed lookup leaves a zeroed record whose type 0 would read as
    // administrator, so the result of currentUser must be tested first.
    return currentUser(&current) && current.nUserType == 0;
}


// Fills the tile from a record and ends in viewing mode. The record's type decides the icon, the
// remove button and the name field, while the session's type decides whether the rights and edit
// buttons work. An administrator's own rights cannot be opened even by an administrator.
void CUserInfoWidget::initWithInfo(Tavu_UserInfo user)
{
    const QString storedName = CRecordText::read(user.szUserName);
    ui->lineEditName->setText(storedName);
    m_strLastValidName = storedName;
    ui->lineEditPassword->setText(CRecordText::read(user.szPassword));

    const bool adminRecord = user.nUserType == 0;
    const QString skin = CStyleManager::styleDir();
    if (!adminRecord) {
        m_pRemoveButton->show();
        ui->lineEditName->setEnabled(true);
        ui->toolButtonUser->setIcon(QIcon(skin + QStringLiteral("/buttons/user_operator.png")));
    } else {
        ui->toolButtonUser->setIcon(QIcon(skin + QStringLiteral("/buttons/user_admin.png")));
        ui->lineEditName->setEnabled(false);
        m_pRemoveButton->hide();
    }

    Tavu_UserInfo current;
    const bool loggedIn = currentUser(&current);
    m_pTagButton->setVisible(loggedIn && current.lUserID == user.lUserID);

    // Must precede setEditStyle below, which reads the user type from m_user; with the old record
    // it would lock or unlock the name field for the wrong account.
    m_user = user;

    if (loggedIn && current.nUserType == 0) {
        ui->toolButtonUser->setEnabled(!adminRecord);
        ui->toolButtonEdit->setEnabled(true);
    } else {
        ui->toolButtonUser->setEnabled(false);
        ui->toolButtonEdit->setEnabled(false);
    }
    setEditStyle(false);
}

// Sets every control that depends on the mode. m_bEditing is stored first because clearing the
// confirmation field can fire textChanged and so run updateMatch, which reads it. The name becomes
// writable only for an operator record in an administrator's session.
void CUserInfoWidget::setEditStyle(bool bEdit)
{
    m_bEditing = bEdit;
    ui->toolButtonEdit->setVisible(!bEdit);

    if (m_user.nUserType == 0) {
        ui->lineEditName->setReadOnly(true);
        ui->lineEditName->setEnabled(false);
    } else {
        ui->lineEditName->setEnabled(true);
        ui->lineEditName->setReadOnly(!bEdit || !isAdminSession());
    }

    ui->lineEditPassword->setReadOnly(!bEdit);
    ui->lineEditPassword->setEnabled(bEdit);
    if (bEdit)
        ui->lineEditConfirmPsw->clear();

    ui->lineEditConfirmPsw->setVisible(bEdit);
    ui->labelConfirm->setVisible(bEdit);
    ui->toolButtonOK->setVisible(bEdit);
    ui->toolButtonCancel->setVisible(bEdit);
    updateMatch();
}

// Two empty fields count as equal, so OK is available for a change of name alone. Outside editing
// the result is false, which keeps the match mark hidden.
void CUserInfoWidget::updateMatch()
{
    const bool equal = m_bEditing && ui->lineEditPassword->text() == ui->lineEditConfirmPsw->text();
    ui->labelConfirmRight->setVisible(equal);
    ui->toolButtonOK->setEnabled(equal);
}

void CUserInfoWidget::onPasswordChanged(QString)
{
    updateMatch();
}

void CUserInfoWidget::onConfirmPasswordChanged(QString)
{
    updateMatch();
}

// Checks the trimmed name in local 8-bit form, so the limit counts bytes, not characters: 63 pass
// and 64 are refused. An empty name passes, which lets the user clear the field while typing; onOK
// is what refuses it.
bool CUserInfoWidget::isTrueName(QString strName)
{
    const QByteArray bytes = strName.trimmed().toLocal8Bit();
    if (bytes.size() >= 64) {
        FancyMessageBox::showMessage(tr("User name cannot be longer than 64 bits"));
        return false;
    }
    if (bytes.isEmpty())
        return true;
    if (bytes.at(0) == '&') {
        FancyMessageBox::showMessage(tr("user name an not begin with &"));
        return false;
    }
    static const char kRefused[] = "<>.[]%\"\\/|:*'? ";
    for (char c : bytes) {
        // strchr also finds the terminating zero of the list, so a zero byte has to be excluded
        // before the search.
        if (c != '\0' && std::strchr(kRefused, c)) {
            FancyMessageBox::showMessage(tr("User name can not contain <>.[ ] %\"\\ /|:*'?"));
            return false;
        }
    }
    return true;
}

// Runs on every change of the text, including the setText below. That nested call ends at the
// comparison, because the field then equals m_strLastValidName. Surrounding spaces are dropped the
// same way, without a message.
void CUserInfoWidget::onEditUserName(QString strText)
{
    if (isTrueName(strText))
        m_strLastValidName = strText.trimmed();
    if (ui->lineEditName->text() == m_strLastValidName)
        return;
    // Put the last valid name back, keeping the cursor where the refused character was typed.
    const int cursor = ui->lineEditName->cursorPosition();
    // Typing a dot into "bob" after "bo" gives "bo.b" with the cursor at 3; one character too many
    // moves it back to 2. If a deletion was refused the difference is negative and counts as 0.
    const int removed = strText.size() - m_strLastValidName.size();
    ui->lineEditName->setText(m_strLastValidName);
    ui->lineEditName->setCursorPosition(qBound(0, cursor - qMax(removed, 0), m_strLastValidName.size()));
}

void CUserInfoWidget::onEditPassword()
{
    if (!isAdminSession()) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(Tavu_Result_NoPower));
        return;
    }
    setEditStyle(true);
    ui->lineEditPassword->setFocus();
}

void CUserInfoWidget::restoreFields()
{
    ui->lineEditName->setText(CRecordText::read(m_user.szUserName));
    ui->lineEditPassword->setText(CRecordText::read(m_user.szPassword));
    ui->lineEditConfirmPsw->clear();
}

// Saves name and password together. The session is checked again here because the logged-in
// account may have changed since editing began. On success m_user is updated first, then
// restoreFields shows the fields from it.
void CUserInfoWidget::onOK()
{
    if (!isAdminSession()) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(Tavu_Result_NoPower));
        return;
    }
    const QString newName = ui->lineEditName->text();
    const QString password = ui->lineEditPassword->text();
    if (newName.isEmpty()) {
        FancyMessageBox::showMessage(tr("Input username please!"));
        return;
    }
    if (password != ui->lineEditConfirmPsw->text()) {
        FancyMessageBox::showMessage(tr("Two input password inconsistency!"));
        return;
    }
    const QString oldName = CRecordText::read(m_user.szUserName);

    // The account keeps its rights; an empty password keeps the password it has (the library
    // hands user records out without their passwords).
    const int result = CGlobalLogic::Instance()->modifyUser(oldName, newName, password, int(m_user.nUserRight));
    if (result > 0) {
        CRecordText::write(m_user.szUserName, newName);
        if (!password.isEmpty())
            CRecordText::write(m_user.szPassword, password);
        m_strLastValidName = newName;
        // The folder follows only after the library has accepted the new name, so a refused rename
        // leaves it where it was.
        if (newName != oldName)
            moveUserFolder(oldName, newName);
        restoreFields();
        setEditStyle(false);
        return;
    }

    // Each failure puts the saved name and password back and clears the confirmation. A name
    // already taken keeps the tile in edit mode for another try; other errors end editing.
    restoreFields();
    if (result == kNameExistA || result == kNameExistB) {
        FancyMessageBox::showMessage(tr("the user was exist"));
        updateMatch();
        return;
    }
    FancyMessageBox::showMessage(tr("User edit error!") + QString::number(result));
    setEditStyle(false);
}

void CUserInfoWidget::onCancel()
{
    restoreFields();
    setEditStyle(false);
}

// The signal must come before exec(): it fills the dialog's list, and exec() returns only when the
// dialog has closed. By then onSetUserInfo has already run if OK was pressed.
void CUserInfoWidget::onEditUserAuthority()
{
    if (m_user.nUserType == 0 || !isAdminSession()) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(Tavu_Result_NoPower));
        return;
    }
    setEditStyle(false);
    emit showUserAuthority(m_user);
    m_pAuthority->exec();
}

// Takes only the rights word from the dialog's copy; name and password come from m_user. The id
// must match this tile's account, and the session is checked again because events are still
// handled while the dialog is open.
void CUserInfoWidget::onSetUserInfo(Tavu_UserInfo user)
{
    if (user.lUserID != m_user.lUserID || m_user.nUserType == 0 || !isAdminSession()) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(Tavu_Result_NoPower));
        return;
    }
    const QString name = CRecordText::read(m_user.szUserName);
    // The same name is passed as old and new, so the account is not renamed.
    const int result = CGlobalLogic::Instance()->modifyUser(name, name, CRecordText::read(m_user.szPassword),
                                                             int(user.nUserRight));
    if (result > 0) {
        m_user.nUserRight = user.nUserRight;
        return;
    }
    // The record keeps the rights the library still holds.
    FancyMessageBox::showMessage(tr("User edit error!") + QString::number(result));
}

// The tile neither asks nor deletes itself: the list checks the session, removes the account and
// then destroys this tile.
void CUserInfoWidget::onRemove()
{
    emit removeUser(m_user.lUserID);
}

// Does nothing if either path is empty or the old folder does not exist. An existing target is not
// merged or overwritten. Failures are only logged, since the account itself has already been
// renamed.
void CUserInfoWidget::moveUserFolder(const QString& strOldName, const QString& strNewName)
{
    const QString from = CUserFolder::path(strOldName);
    const QString to = CUserFolder::path(strNewName);
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isDir())
        return;
    if (QFileInfo::exists(to)) {
        qWarning() << "CUserInfoWidget: the renamed user's folder already exists; the old folder stays";
        return;
    }
    if (!QDir().rename(from, to))
        qWarning() << "CUserInfoWidget: the user's folder could not be moved";
}

// Drops double clicks, mouse moves and the select-all, copy and paste keys in the two password
// fields. A filter is needed because these events go to the line edits, not to the tile; returning
// true stops them there.
bool CUserInfoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEditPassword || watched == ui->lineEditConfirmPsw) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy)
                || key->matches(QKeySequence::Paste))
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// These buttons belong to no layout, so their positions are computed. For a tile 180 wide and a
// tag 30 wide, the tag lands at x = 75, centred on the top edge. raise() keeps both above the
// form's widgets.
void CUserInfoWidget::placeFloatingButtons()
{
    m_pRemoveButton->move(width() - scaled(30), scaled(5));
    m_pTagButton->move((width() - m_pTagButton->width()) / 2, 0);
    m_pRemoveButton->raise();
    m_pTagButton->raise();
}

void CUserInfoWidget::resizeEvent(QResizeEvent* event)
{
    placeFloatingButtons();
    QWidget::resizeEvent(event);
}
