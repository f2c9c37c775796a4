/*
 * Supplies spin boxes for the numeric columns of the link table and moves values between them and
 * the cells. Values are kept as display data, which the link panel later reads back as text when
 * it saves, so what a cell shows is also what is stored.
 */
#include "alarm/calarmlinkdelegate.h"

#include <QSpinBox>

CAlarmLinkDelegate::CAlarmLinkDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* CAlarmLinkDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto makeSpin = [parent](int nMin, int nMax) {
        auto* spin = new QSpinBox(parent);
        spin->setRange(nMin, nMax);
        return spin;
    };
    switch (index.column()) {
    case ColumnWindow: return makeSpin(1, 9);
    case ColumnPreset: return makeSpin(0, 255);
    case ColumnStayTime: return makeSpin(10, 999);
    // Without an editor the view leaves the cell as it is.
    default: return nullptr;
    }
}

void CAlarmLinkDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    if (!spin) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // The spin box clamps to its range: a stay time of 5 opens as 10, and committing the editor
    // stores 10.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == ColumnPreset && text == tr("None"))
        spin->setValue(0);
    else
        spin->setValue(text.toInt());
}

void CAlarmLinkDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    if (!spin) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Takes in typed text that the spin box hasn't evaluated yet, so value() is current.
    spin->interpretText();
    const int value = spin->value();
    if (index.column() == ColumnPreset && value == 0)
        model->setData(index, tr("None"), Qt::DisplayRole);
    else
        model->setData(index, value, Qt::DisplayRole);
}
