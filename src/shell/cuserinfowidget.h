#pragma once

#include "TavuClient.h"
#include "core/tavumetatypes.h"

#include <QString>
#include <QWidget>
#include <memory>

class CUserAuthorityWidget;
class QToolButton;

namespace Ui {
class CUserInfoWidget;
}

// One account of the client's own users as a tile of the user manager page: the user button (its
// icon tells administrator from operator), the name, the masked password and, while editing, a
// confirmation field. Name and password are saved through the library with the account's own
// rights word; the rights are edited in the tile's rights dialog. Removal is asked of the list
// through removeUser.
//
// Every change is checked against the logged-in account where it runs: an administrator manages
// every account; an operator may only change the password of his own account.
class CUserInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CUserInfoWidget(QWidget* parent = nullptr);
    ~CUserInfoWidget() override;

    void initWithInfo(Tavu_UserInfo user);
    Tavu_UserInfo userInfo() const { return m_user; }

    void setEditStyle(bool bEdit);
    bool isEditing() const { return m_bEditing; }
    // The name rules: at most 63 bytes of local 8-bit text, not beginning with "&", none of
    // < > . [ ] % " \ / | : * ' ? or a space inside. Shows the broken rule's message.
    bool isTrueName(QString strName);
    void limitUi();

    CUserAuthorityWidget* authorityDialog() const { return m_pAuthority; }
    QToolButton* removeButton() const { return m_pRemoveButton; }
    QToolButton* tagButton() const { return m_pTagButton; }

public slots:
    void onEditPassword();
    void onOK();
    void onCancel();
    void onEditUserAuthority();
    void onEditUserName(QString strText);
    void onPasswordChanged(QString psw);
    void onConfirmPasswordChanged(QString strText);
    void onRemove();
    void onSetUserInfo(Tavu_UserInfo user);

signals:
    void showUserAuthority(Tavu_UserInfo user);
    void removeUser(long lUserID);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The logged-in account; false when the library names none.
    bool currentUser(Tavu_UserInfo* pInfo) const;
    bool isAdminSession() const;
    void updateMatch();
    void restoreFields();
    void placeFloatingButtons();
    // Moves the per-user folder along with a renamed account.
    static void moveUserFolder(const QString& strOldName, const QString& strNewName);

    std::unique_ptr<Ui::CUserInfoWidget> ui;
    Tavu_UserInfo m_user;
    QString m_strLastValidName;
    QToolButton* m_pRemoveButton = nullptr;
    QToolButton* m_pTagButton = nullptr;
    CUserAuthorityWidget* m_pAuthority = nullptr;
    bool m_bEditing = false;
};
