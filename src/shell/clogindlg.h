#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <memory>

class QFrame;
class QPropertyAnimation;

namespace Ui {
class CLoginDlg;
}

// The frameless modal dialog in which the operator logs in to the client as one of its own users.
// A successful login from the shown dialog remembers the user name, the account type and, when
// asked, the password enciphered with the password cipher. Start-up may call onAccept() on the
// hidden dialog for the automatic login and shows the dialog only when that fails.
class CLoginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLoginDlg(QWidget* parent = nullptr);
    ~CLoginDlg() override;

    void setAcceptBtnName(const QString& strName);
    void setDialogTitle(const QString& strTitle);

    // The names of the account types 0 "Local", 1 "Cloud", 2 "Platform", 3 "ARSP".
    static QStringList accountTypeNames();
    // The account type the login uses: the value of the current type, 0 when there is none.
    int currentAccountType() const;
    // The rich text of the sign-up link for an address of the settings: an anchor with the
    // encoded and escaped address when it is an http or https address with a host, otherwise the plain text.
    static QString registerLinkHtml(const QString& strUrl);

    QFrame* logoFrame() const { return m_pLogo; }

public slots:
    bool onAccept();
    void onCancel();
    void onAccountTypeChanged(int index);
    void onClickedShowPassword(bool bShow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onLinkActivated(const QString& strLink);

    QPoint m_dragOffset;
    std::unique_ptr<Ui::CLoginDlg> ui;
    QFrame* m_pLogo = nullptr;
    QPropertyAnimation* m_pFadeIn = nullptr;
    bool m_bPainted = false; // the first paint is logged

    static QStringList s_accountTypeNames;
};
