#include "widgets/ccheckgroupwidget.h"

#include "core/cmainini.h"

#include <QGridLayout>
#include <QToolButton>

#include <algorithm>
#include <cstring>

CCheckGroupWidget::CCheckGroupWidget(QWidget* parent)
    : QWidget(parent)
{
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_nCount = 0;

    m_pCheckAll = new QToolButton(this);
    m_pCheckAll->setCheckable(true);
    m_pCheckAll->setObjectName(QStringLiteral("CheckButton"));
    m_pCheckAll->setFixedSize(20, 20);
    m_pCheckAll->setText(tr("All"));
    m_pCheckAll->hide();
    connect(m_pCheckAll, &QToolButton::clicked, this, &CCheckGroupWidget::on_checkAll_stateChanged);

    m_pFiller = new QWidget(this);
    m_pFiller->setFixedHeight(int(20 * CMainIni::GetGuiScale()));
    m_pFiller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CCheckGroupWidget::initData(int nCount, char* pMask)
{
    load(nCount, pMask, false);
}

void CCheckGroupWidget::initDataEnabled(int nCount, char* pMask)
{
    load(nCount, pMask, true);
}

void CCheckGroupWidget::load(int nCount, const char* pMask, bool bEnabling)
{
    // The mask holds one byte per channel and 128 of them at most.
    m_nCount = std::clamp(nCount, 0, int(MaxChannel));
    const float scale = CMainIni::GetGuiScale();
    const auto picked = [pMask](int i) { return pMask && pMask[i] != 0; };

    const int made = m_mapButtons.size();
    for (int i = made; i < m_nCount; ++i) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("CheckButton"));
        button->setFixedSize(int(20 * scale), int(20 * scale));
        button->setText(QStringLiteral("%1").arg(i + 1));
        connect(button, &QToolButton::clicked, this, &CCheckGroupWidget::on_check_stateChanged);
        m_mapButtons.insert(i, button);
    }
    if (m_mapButtons.size() > made)
        chainButtons();

    delete m_pLayout;
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);

    for (auto it = m_mapButtons.begin(); it != m_mapButtons.end(); ++it) {
        const int i = it.key();
        QToolButton* button = it.value();
        if (i < m_nCount) {
            if (bEnabling) {
                button->setEnabled(picked(i));
                button->setChecked(false);
            } else {
                button->setChecked(picked(i));
            }
            button->show();
        } else {
            button->hide();
        }
        m_pLayout->addWidget(button, i / ButtonsPerRow, i % ButtonsPerRow);
    }

    if (m_nCount <= ButtonsPerRow) {
        m_pLayout->addWidget(m_pCheckAll, 0, m_nCount);
        m_pLayout->addWidget(m_pFiller, 0, m_nCount + 1);
    } else {
        m_pLayout->addWidget(m_pCheckAll, (m_nCount - 1) / ButtonsPerRow, (m_nCount - 1) % ButtonsPerRow + 1);
        m_pLayout->addWidget(m_pFiller, 0, ButtonsPerRow);
    }
    // One row of buttons is 25 high; further rows add as much.
    const int rows = std::max(1, (m_nCount + ButtonsPerRow - 1) / ButtonsPerRow);
    setFixedHeight(int(25 * rows * scale));

    if (!bEnabling) {
        bool all = true;
        for (int i = 0; i < m_nCount; ++i)
            all = all && picked(i);
        m_pCheckAll->setChecked(all);
    }
    m_pCheckAll->setVisible(m_nCount > 1);
}

void CCheckGroupWidget::chainButtons()
{
    // A button made after the window was built joins its focus chain at the very end, after every
    // other control of the page. Each goes after the one before it, the first after "All" (made with
    // the row, so standing in the row's place in the chain), and "All" then after the last, as the
    // row shows them: Tab walks 1, 2, ... and "All" between the controls before and after the row.
    QWidget* before = m_pCheckAll;
    for (QToolButton* button : qAsConst(m_mapButtons)) {
        setTabOrder(before, button);
        before = button;
    }
    setTabOrder(before, m_pCheckAll);
}

bool CCheckGroupWidget::getPower(char* pMask)
{
    if (!pMask)
        return false;
    std::memset(pMask, 0, MaxChannel);
    bool any = false;
    for (int i = 0; i < m_nCount; ++i) {
        QToolButton* button = m_mapButtons.value(i, nullptr);
        if (button && button->isChecked()) {
            pMask[i] = 1;
            any = true;
        }
    }
    return any;
}

void CCheckGroupWidget::on_checkAll_stateChanged(bool bChecked)
{
    for (int i = 0; i < m_nCount; ++i) {
        QToolButton* button = m_mapButtons.value(i, nullptr);
        if (button && !button->isHidden() && button->isEnabled())
            button->setChecked(bChecked);
    }
}

void CCheckGroupWidget::on_check_stateChanged(bool bChecked)
{
    Q_UNUSED(bChecked)
    bool all = true;
    for (int i = 0; i < m_nCount; ++i) {
        QToolButton* button = m_mapButtons.value(i, nullptr);
        if (button && !button->isHidden() && !button->isChecked())
            all = false;
    }
    m_pCheckAll->setChecked(all);
}
