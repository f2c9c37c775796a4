#pragma once

#include "TavuClient.h"
#include "widgets/cdropwidget.h"

#include <QAbstractItemDelegate>
#include <QModelIndex>
#include <QString>

class CTourConfigWidget;
class QFrame;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;

// The "Tour Config" function page: the list of tour groups on the left, where groups are added,
// renamed and deleted, and the project grid of the chosen group on the right. The group rows follow
// the bridge's tourGroupAdd and tourGroupRemoved.
class CTourInfoList : public CDropWidget
{
    Q_OBJECT

public:
    // Item data role of a row's group id; -1 marks the "Tour List" row.
    static const int GroupIdRole = Qt::UserRole + 3;
    static const int MaxGroups = 255;
    static const int MaxNameBytes = 63;

    explicit CTourInfoList(QWidget* parent = nullptr);
    ~CTourInfoList() override;

    QTreeView* treeView() const { return m_pTreeView; }
    QStandardItemModel* model() const { return m_pModel; }
    QStandardItem* rootItem() const { return m_pRootItem; }
    QToolButton* addButton() const { return m_pAddButton; }
    QToolButton* deleteButton() const { return m_pDeleteButton; }
    CTourConfigWidget* projectGrid() const { return m_pProjectGrid; }
    // The group rows' names in order.
    QStringList groupNames() const;

    // Applies a rename of the group row at that child number of "Tour List" (what closing the name
    // editor does); true when the library stored it.
    bool renameGroupRow(int nRow, const QString& strText);

public slots:
    void onTourGroupAdded(Tavu_TourGroupInfo info);
    void onTourGroupRemove(int nGroupID);
    void onAddGroup();
    void onGroupRemoved();
    void onCloseEditGroupName(QWidget* pEditor, QAbstractItemDelegate::EndEditHint hint);
    void onEditClicked(const QModelIndex& index);
    void onEdit();
    void onCurrentChanged(const QModelIndex& index);
    void ShowContextMenu(const QPoint& pos);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QTreeView* m_pTreeView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QStandardItem* m_pRootItem = nullptr;
    QToolButton* m_pAddButton = nullptr;
    QToolButton* m_pDeleteButton = nullptr;
    QFrame* m_pLeftFrame = nullptr;
    CTourConfigWidget* m_pProjectGrid = nullptr;
    Tavu_TourGroupInfo m_groupInfo;
    QString m_strOldName;
};
