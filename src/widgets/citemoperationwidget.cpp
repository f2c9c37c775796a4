/*
 * Lays out the widgets handed to it in one row without gaps or margins.
 */
#include "widgets/citemoperationwidget.h"

#include <QHBoxLayout>

CItemOperationWidget::CItemOperationWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("ItemOperationWidget"));
}

void CItemOperationWidget::appendSubWidget(QWidget* widget, int tag)
{
    if (!widget)
        return;
    if (widget->parentWidget() != this)
        widget->setParent(this);
    m_layout->addWidget(widget, 0, Qt::AlignCenter);
    // One tag serves the whole row: the last widget appended sets it, even to the default -1.
    m_tag = tag;
}
