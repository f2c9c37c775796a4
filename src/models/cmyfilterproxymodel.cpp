/*
 * Extends the inherited pattern filter with a flag that, while set, rejects every row before the
 * pattern is consulted.
 */
#include "models/cmyfilterproxymodel.h"

CMyFilterProxyModel::CMyFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CMyFilterProxyModel::setAllHide(bool bHide)
{
    m_bAllHide = bHide;
}

bool CMyFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_bAllHide)
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}
