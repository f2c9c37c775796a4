/*
 * Edits table cells through a combo box, except in column 0, which keeps the standard editor. A
 * choice travels as a number in Role_Choice: setEditorData() reads it to preselect the combo, and
 * setModelData() writes it back along with a text for display.
 */
#include "alarm/calarmdefinedtabledelegate.h"

#include <QComboBox>

CAlarmDefinedTableDelegate::CAlarmDefinedTableDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString CAlarmDefinedTableDelegate::choiceText(int nIndex)
{
    // An index outside the list, such as the -1 of a combo with no selection, gives an empty text.
    switch (nIndex) {
    case 0: return QStringLiteral("Alarm.NoDefined");
    case 1: return QStringLiteral("Alarm.DayTime");
    case 2: return QStringLiteral("Alarm.Night");
    default: return QString();
    }
}

QWidget* CAlarmDefinedTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    if (index.column() == 0)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->addItem(QStringLiteral("Alarm.NoDefined"));
    combo->addItem(QStringLiteral("Alarm.Defined"));
    return combo;
}

void CAlarmDefinedTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The editor's type decides here, not the column, so the plain editor of column 0 falls
    // through to the base class.
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A cell with no stored choice converts to 0 and opens on the first entry.
        combo->setCurrentIndex(index.data(Role_Choice).toInt());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CAlarmDefinedTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int choice = combo->currentIndex();
        model->setData(index, choice, Role_Choice);
        model->setData(index, choiceText(choice), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CAlarmDefinedTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}
