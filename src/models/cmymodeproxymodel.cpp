/*
 * Keeps the given mode and rejects every source row, whatever its parent.
 */
#include "models/cmymodeproxymodel.h"

CMyModeProxyModel::CMyModeProxyModel(FilterMode mode, QObject* parent)
    : CMyFilterProxyModel(parent)
    , m_mode(mode)
{
}

bool CMyModeProxyModel::filterAcceptsRow(int, const QModelIndex&) const
{
    return false;
}
