#pragma once

#include "models/cmyfilterproxymodel.h"

// A proxy that keeps a filter mode and accepts no row at all.
class CMyModeProxyModel : public CMyFilterProxyModel
{
    Q_OBJECT

public:
    enum FilterMode {
        FilterMode_None = 0,
    };

    CMyModeProxyModel(FilterMode mode, QObject* parent = nullptr);

    FilterMode mode() const { return m_mode; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    FilterMode m_mode;
};
