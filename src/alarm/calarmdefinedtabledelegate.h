#pragma once

#include <QStyledItemDelegate>

// The editor of the alarm cells of the arming table: a combo box of "Alarm.NoDefined" and
// "Alarm.Defined" whose index the cell keeps in role 1111, with the text of that choice shown.
class CAlarmDefinedTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int Role_Choice = 1111;

    explicit CAlarmDefinedTableDelegate(QObject* parent = nullptr);

    // The text a cell shows for a stored choice.
    static QString choiceText(int nIndex);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
