/*
 * Shows a source model through a filtering proxy that the view creates for itself, so the indexes
 * in its click and check signals belong to the proxy, not the source. Search text becomes the
 * proxy's pattern, after which the top-level rows are opened. Mouse presses become click signals,
 * while a release near a row's left edge toggles its check box.
 */
#include "models/cmyfiltertreeview.h"

#include "core/cmainini.h"
#include "models/cmyfilterproxymodel.h"

#include <QMouseEvent>
#include <QRegExp>
#include <QScrollBar>

CMyFilterTreeView::CMyFilterTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setObjectName(QStringLiteral("FileterTreeView"));
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_pProxyModel = new CMyFilterProxyModel(this);
    // Qualified because this class's own setModel would make the proxy its own source.
    QTreeView::setModel(m_pProxyModel);
    setHeaderHidden(true);
    setAutoScroll(true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int size = CMainIni::currentGUIFontSize();
    if (size > 0) {
        QFont f = font();
        f.setPointSize(size);
        setFont(f);
    }
    connect(this, &QTreeView::expanded, this, &CMyFilterTreeView::onexpand_collapse);
    connect(this, &QTreeView::collapsed, this, &CMyFilterTreeView::onexpand_collapse);
}

void CMyFilterTreeView::setModel(QAbstractItemModel* model)
{
    m_pProxyModel->setSourceModel(model);
}

void CMyFilterTreeView::setAllHide(bool bHide)
{
    m_pProxyModel->setAllHide(bHide);
    // Storing the flag does not refilter by itself; setting the pattern does, so the flag must be
    // stored first.
    patternChanged(QString());
    expand();
}

QSize CMyFilterTreeView::sizeHint() const
{
    QSize size = QTreeView::sizeHint();
    size.setWidth(200);
    return size;
}

void CMyFilterTreeView::patternChanged(QString pattern)
{
    // A dot in the search text stands for itself.
    pattern.replace(QLatin1String("."), QLatin1String("\\."));
    m_pProxyModel->setFilterRegExp(QRegExp(pattern, Qt::CaseInsensitive, QRegExp::RegExp));
}

void CMyFilterTreeView::searchActived(QString text)
{
    patternChanged(text);
    expand();
}

void CMyFilterTreeView::expand()
{
    // Opens top-level rows only; deeper levels keep their state.
    for (int row = 0; row < m_pProxyModel->rowCount(); ++row) {
        const QModelIndex index = m_pProxyModel->index(row, 0);
        if (!isExpanded(index))
            QTreeView::expand(index);
    }
}

void CMyFilterTreeView::onexpand_collapse()
{
    resizeColumnToContents(0);
}

void CMyFilterTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    const QModelIndex current = currentIndex();
    // A press on empty space can leave an earlier row current, so the position is checked against
    // that row's rectangle.
    if (!current.isValid() || !visualRect(current).contains(event->pos()))
        return;
    if (event->buttons() == Qt::RightButton)
        emit rightClicked(current);
    else if (event->buttons() == Qt::LeftButton)
        emit leftClicked(current);
}

void CMyFilterTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && index.data(Qt::CheckStateRole).isValid()) {
        const QRect rect = visualRect(index);
        // The strip is 25 pixels wide: with left at 40, x from 40 to 64 toggles. A partially
        // checked row becomes unchecked.
        if (QRect(rect.left(), rect.top(), 25, rect.height()).contains(event->pos())) {
            const auto state = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
            model()->setData(index, state == Qt::Unchecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            emit checkChanged(index);
            event->accept();
            // Skips the base handler, whose delegate could toggle the box a second time.
            return;
        }
    }
    QTreeView::mouseReleaseEvent(event);
}

void CMyFilterTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
}
