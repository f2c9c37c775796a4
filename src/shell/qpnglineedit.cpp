/*
 * Puts a 40 by 40 icon button inside the left end of a line edit and, on request, a checkable one
 * at the right end. Both are children of the edit, which therefore deletes them.
 */
#include "shell/qpnglineedit.h"

#include "core/cstylemanager.h"

#include <QHBoxLayout>
#include <QLineEdit>

QPngLineEdit::QPngLineEdit(QLineEdit* edit, const QString& strIcon, bool bRightButton, const QString& strRightIcon)
    : QToolButton(edit)
{
    setFixedSize(40, 40);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(edit);
    layout->setContentsMargins(1, 1, 1, 1);
    // In this direction the stretch, added first, takes the right side and pushes the button to
    // the left end.
    layout->setDirection(QBoxLayout::RightToLeft);
    layout->addStretch();
    layout->addWidget(this);

    const QString skin = CStyleManager::styleDir();
    if (bRightButton) {
        m_pRightButton = new QToolButton(edit);
        m_pRightButton->setFixedSize(40, 40);
        m_pRightButton->setFocusPolicy(Qt::NoFocus);
        m_pRightButton->setCursor(Qt::PointingHandCursor);
        // Placed by hand, outside the layout: an edit 200 wide puts it at x 160.
        m_pRightButton->move(edit->width() - 40, 0);
        m_pRightButton->setCheckable(true);
        m_pRightButton->setChecked(false);
        m_pRightButton->setObjectName(QStringLiteral("PasswordToolButton"));
        m_pRightButton->setStyleSheet(
            QStringLiteral("QToolButton{border-image: url(%1/icons/%2_unselect.png);}").arg(skin, strRightIcon));
        connect(m_pRightButton, &QToolButton::clicked, this, &QPngLineEdit::clickedRightBtn);
    }

    // The left margin equals the button's width, so text starts beside the icon and not under it.
    edit->setTextMargins(40, 1, 1, 1);
    setStyleSheet(QStringLiteral("QPngLineEdit{border-image: url(%1/icons/%2);}").arg(skin, strIcon));
}
