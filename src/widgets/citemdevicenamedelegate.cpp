/*
 * Gives an item view a line edit for changing an item's text: the view asks for the editor, has it
 * filled and placed, and on commit has its text written to the model.
 */
#include "widgets/citemdevicenamedelegate.h"

#include <QLineEdit>

CItemDeviceNameDelegate::CItemDeviceNameDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* CItemDeviceNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    Q_UNUSED(option);
    auto* editor = new QLineEdit(parent);
    // Row numbers count from 0, so the first row shows 0 while the edit is empty.
    editor->setPlaceholderText(QString("%1").arg(index.row()));
    return editor;
}

void CItemDeviceNameDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // An editor of another type is left untouched.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void CItemDeviceNameDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void CItemDeviceNameDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    Q_UNUSED(index);
    editor->setGeometry(option.rect);
}
