#pragma once

#include <QStyledItemDelegate>

// The editors of the link table: spin boxes for the window (1 to 9), the preset point (0 to 255,
// 0 shown as "None") and the stay time (10 to 999); the other columns are not edited.
class CAlarmLinkDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Column { ColumnWindow = 2, ColumnPreset = 3, ColumnStayTime = 4 };

    explicit CAlarmLinkDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
