/*
 * Gives tables one shared look and builds their cells. A caller hands its view and model to setup
 * once and then fills the rows with cells from item, whose centring and read-only state belong to
 * each cell and not to the view.
 */
#include "deviceconfig/channels/cchanneltables.h"

#include "core/cmainini.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

void CChannelTables::setup(QTableView* view, QStandardItemModel* model, const QStringList& headers,
                           const QList<int>& widths)
{
    model->setColumnCount(headers.size());
    model->setHorizontalHeaderLabels(headers);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSortIndicatorShown(false);
    view->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    view->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    // Widths can be set only now, because the view has no columns before setModel; the stretched
    // last column takes the remaining room whatever its width here.
    for (int i = 0; i < widths.size(); ++i)
        view->setColumnWidth(i, scaled(widths.at(i)));
}

QStandardItem* CChannelTables::item(const QString& text)
{
    auto* cell = new QStandardItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setEditable(false);
    return cell;
}
