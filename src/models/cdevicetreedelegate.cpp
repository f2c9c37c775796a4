/*
 * Gives the view its font once, at construction, while a row's height is worked out anew at each
 * size request and so follows the GUI scale of that moment.
 */
#include "models/cdevicetreedelegate.h"

#include "core/cmainini.h"

#include <QTreeView>

CDeviceTreeDelegate::CDeviceTreeDelegate(QTreeView* view, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pView(view)
{
    const int size = CMainIni::currentGUIFontSize();
    if (m_pView && size > 0) {
        QFont font = m_pView->font();
        font.setPointSize(size);
        m_pView->setFont(font);
    }
}

QSize CDeviceTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // int() drops the fraction, so a scale of 1.33 gives 26 pixels; the width stays the style's
    // own.
    size.setHeight(int(20 * CMainIni::GetGuiScale()));
    return size;
}
