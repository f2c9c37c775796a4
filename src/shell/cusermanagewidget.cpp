/*
 * Fills the page with a single user list, which the stacked layout makes current because it is
 * added first.
 */
#include "shell/cusermanagewidget.h"

#include "shell/cuserlistwidget.h"

#include <QStackedLayout>

CUserManageWidget::CUserManageWidget(QWidget* parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_UserManageWidget"));
    m_pStack = new QStackedLayout(this);
    m_pUserList = new CUserListWidget(this);
    m_pStack->addWidget(m_pUserList);
}
