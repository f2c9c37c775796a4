#pragma once

#include "widgets/cdropwidget.h"

class CUserListWidget;
class QStackedLayout;

// The User Manager function page: the row of the client's own accounts as tiles, for the
// administrator. The page holds one CUserListWidget in a stacked layout.
class CUserManageWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CUserManageWidget(QWidget* parent = nullptr);

    CUserListWidget* userList() const { return m_pUserList; }

private:
    QStackedLayout* m_pStack = nullptr;
    CUserListWidget* m_pUserList = nullptr;
};
