#pragma once

#include <QSortFilterProxyModel>

// A filtering proxy with a switch that hides every row whatever the pattern.
class CMyFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CMyFilterProxyModel(QObject* parent = nullptr);

    void setAllHide(bool bHide);
    bool isAllHide() const { return m_bAllHide; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool m_bAllHide = false;
};
