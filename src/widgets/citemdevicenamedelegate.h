#pragma once

#include <QStyledItemDelegate>

// Edits an item's name in a line edit. The edit shows the row number as its placeholder, starts
// with the row's edit-role text, fills the item's rectangle, and writes its text back into the
// edit role when the edit is committed.
class CItemDeviceNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CItemDeviceNameDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
