#include "shell/cuserlistwidget.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "shell/cuserinfowidget.h"
#include "widgets/fancymessagebox.h"
#include "ui_cuserlistwidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

#include <cstring>

namespace {
// The highest number tried for the name of a new account ("operator254").
constexpr int kLastOperatorNumber = 254;
} // namespace

CUserListWidget::CUserListWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CUserListWidget)
{
    ui->setupUi(this);
    ui->groupBoxUserList->setObjectName(QStringLiteral("ButtonPanelGroup"));

    const float scale = CMainIni::GetGuiScale();
    m_pRowLayout = new QHBoxLayout(ui->groupBoxUserList);
    m_pRowLayout->setSpacing(int(20 * scale));
    m_pRowLayout->setContentsMargins(int(20 * scale), int(10 * scale), int(20 * scale), int(10 * scale));

    m_pAddButton = new QToolButton(this);
    m_pAddButton->setObjectName(QStringLiteral("AddUserButton"));
    m_pAddButton->setToolTip(tr("Add"));
    m_pAddButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const float style = CMainIni::GetStyleScale();
    m_pAddButton->setFixedSize(int(150 * style), int(115 * style));
    m_pAddButton->hide();

    m_pFiller = new QFrame(this);
    m_pFiller->hide();

    connect(m_pAddButton, &QToolButton::clicked, this, &CUserListWidget::onAddUser);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::userAdded, this, &CUserListWidget::onUserAdded);

    CGlobalLogic::Instance()->getUserList();
}

CUserListWidget::~CUserListWidget() = default;

bool CUserListWidget::isAdminSession() const
{
    Tavu_UserInfo current;
    std::memset(&current, 0, sizeof current);
    return CGlobalLogic::Instance()->getCurrentUser(&current) > 0 && current.nUserType == 0;
}

QList<CUserInfoWidget*> CUserListWidget::tiles() const
{
    QList<CUserInfoWidget*> out;
    for (int i = 0; i < m_pRowLayout->count(); ++i) {
        if (auto* tile = qobject_cast<CUserInfoWidget*>(m_pRowLayout->itemAt(i)->widget()))
            out << tile;
    }
    return out;
}

void CUserListWidget::onUserAdded(Tavu_UserInfo user)
{
    // Another listing of the library's accounts brings no second tile for an account.
    for (CUserInfoWidget* tile : tiles()) {
        if (tile->userInfo().lUserID == user.lUserID)
            return;
    }
    auto* tile = new CUserInfoWidget(this);
    tile->initWithInfo(user);

    // The tiles go before the add button and the filler, which always close the row.
    m_pRowLayout->removeWidget(m_pAddButton);
    m_pRowLayout->removeWidget(m_pFiller);
    m_pRowLayout->addWidget(tile);
    ++m_nCount;
    m_pRowLayout->addWidget(m_pAddButton, 0, Qt::AlignVCenter);
    m_pRowLayout->addWidget(m_pFiller, 1);
    m_pFiller->show();
    m_pAddButton->setVisible(m_nCount < kMaxTiles);

    connect(tile, &CUserInfoWidget::removeUser, this, &CUserListWidget::onUserRemoved);
}

void CUserListWidget::onAddUser()
{
    if (!isAdminSession()) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(Tavu_Result_NoPower));
        return;
    }
    // A new operator holds no rights and no password: it cannot log in before the administrator
    // has given it a password and rights on its tile. The library adds its tile through userAdded.
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->addUser(QStringLiteral("operator"), QString(), 0) > 0)
        return;
    for (int n = 2; n <= kLastOperatorNumber; ++n) {
        if (logic->addUser(QStringLiteral("operator%1").arg(n), QString(), 0) > 0)
            return;
    }
}

void CUserListWidget::onUserRemoved(long lUserID)
{
    CUserInfoWidget* found = nullptr;
    for (CUserInfoWidget* tile : tiles()) {
        if (tile->userInfo().lUserID == lUserID) {
            found = tile;
            break;
        }
    }
    if (!found)
        return;
    if (!isAdminSession()) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(Tavu_Result_NoPower));
        return;
    }
    // The tile's remove button acts at once, without a question.
    const Tavu_UserInfo user = found->userInfo();
    const QString name = CRecordText::read(user.szUserName);
    if (!CGlobalLogic::Instance()->removeUser(name))
        return; // the library keeps the account (the logged-in one, the last administrator)
    --m_nCount;
    m_pRowLayout->removeWidget(found);
    found->close();
    // The request came from the tile's own button: destroy it once its signal has returned.
    found->deleteLater();
    if (m_nCount < kMaxTiles)
        m_pAddButton->show();
}
