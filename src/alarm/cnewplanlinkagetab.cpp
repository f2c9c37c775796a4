/*
 * Lays out a fixed-width device tree beside a read-only, unselectable table whose model starts
 * with headers and no rows. No signal is connected here, so ticking the tree does not by itself
 * change the table.
 */
#include "alarm/cnewplanlinkagetab.h"

#include "models/cdevicetreewidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

CNewPlanLinkageTab::CNewPlanLinkageTab(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);

    m_pTree = new CDeviceTreeWidget(this, DeviceTree_AlarmPlan);
    m_pTree->setFixedWidth(190);
    m_pTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(m_pTree);

    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels({tr("Linkage Channel"), tr("Video"), tr("Record"), tr("Preset"),
                                         tr("Remaining time(s)"), tr("Operation")});
    m_pTable = new QTableView(this);
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    // One width per header label, in the same order. They are applied after setModel() because the
    // columns exist only once the model supplies them.
    const int widths[] = {150, 70, 50, 50, 70, 50};
    for (int i = 0; i < 6; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->verticalScrollBar()->setObjectName("VerticalScrollBar");
    m_pTable->horizontalScrollBar()->setObjectName("HorizontalScrollBar");
    layout->addWidget(m_pTable);
}
