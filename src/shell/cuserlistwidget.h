#pragma once

#include "TavuClient.h"
#include "core/tavumetatypes.h"

#include <QList>
#include <QWidget>
#include <memory>

class CUserInfoWidget;
class QFrame;
class QHBoxLayout;
class QToolButton;

namespace Ui {
class CUserListWidget;
}

// The row of user tiles of the user manager page with its add button: one tile per account the
// library lists, in the library's order, then the add button and a filler. New accounts are
// operators without rights and without a password; the administrator gives them both on their
// tile before they can log in. At most five tiles leave room for the add button.
class CUserListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CUserListWidget(QWidget* parent = nullptr);
    ~CUserListWidget() override;

    // The most tiles the row shows with the add button.
    static constexpr int kMaxTiles = 5;

    int tileCount() const { return m_nCount; }
    // The tiles in row order.
    QList<CUserInfoWidget*> tiles() const;
    QToolButton* addButton() const { return m_pAddButton; }
    QHBoxLayout* rowLayout() const { return m_pRowLayout; }

public slots:
    void onUserAdded(Tavu_UserInfo user);
    void onAddUser();
    void onUserRemoved(long lUserID);

private:
    bool isAdminSession() const;

    std::unique_ptr<Ui::CUserListWidget> ui;
    QHBoxLayout* m_pRowLayout = nullptr;
    QToolButton* m_pAddButton = nullptr;
    QFrame* m_pFiller = nullptr;
    int m_nCount = 0;
};
