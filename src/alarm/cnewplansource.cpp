/*
 * Lists the channels an alarm plan watches, one table row per tick reported by the device tree.
 * The combo box sets m_strAlarmType through onchangedAlarmType(), and onchangedChannelCheck()
 * copies that text into each row it appends. Rows are only added there and only removed by
 * onclearSourcetable(), so the tree's clear signal has to come before a fresh set of ticks, or
 * channels would be listed twice.
 */
#include "alarm/cnewplansource.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/kestologging.h"
#include "models/cdevicetreewidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

CNewPlanSource::CNewPlanSource(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);

    auto* label = new QLabel(tr("Alarm Type"), this);
    label->setFixedSize(85, 25);
    layout->addWidget(label, 0, 0);
    m_pCombo = new QComboBox(this);
    m_pCombo->setFixedSize(100, 25);
    // The positions are the case numbers of onchangedAlarmType(); index 0 stands for no type. The
    // slot is connected after the filling, so m_strAlarmType starts empty, which matches index 0.
    m_pCombo->addItems({tr("Null"), tr("Cameca Masking"), tr("Motion Detect"), tr("Vdieo Loss"), tr("Disk Full"),
                        tr("Disk Error"), tr("External")});
    layout->addWidget(m_pCombo, 0, 1);
    auto* rest = new QWidget(this);
    rest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(rest, 0, 2);

    m_pTree = new CDeviceTreeWidget(this, DeviceTree_AlarmPlan);
    m_pTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pTree, 1, 0, 1, 2);

    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("Channel Name"), tr("Alarm Type"), tr("Operation")});
    m_pTable = new QTableView(this);
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setColumnWidth(0, 40);
    m_pTable->setColumnWidth(1, 200);
    m_pTable->setColumnWidth(2, 150);
    m_pTable->setColumnWidth(3, 150);
    m_pTable->verticalScrollBar()->setObjectName("VerticalScrollBar");
    m_pTable->horizontalScrollBar()->setObjectName("HorizontalScrollBar");
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pTable, 1, 2);

    connect(m_pTree, &CDeviceTreeWidget::changedChannelCheck, this, &CNewPlanSource::onchangedChannelCheck);
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNewPlanSource::onchangedAlarmType);
    connect(m_pTree, &CDeviceTreeWidget::clearSourcetable, this, &CNewPlanSource::onclearSourcetable);
}

// Affects later rows only: those already in the table keep the type text they were added with.
void CNewPlanSource::onchangedAlarmType(int nIndex)
{
    switch (nIndex) {
    case 1: m_strAlarmType = tr("Camera Masking"); break;
    case 2: m_strAlarmType = tr("Motion Detect"); break;
    case 3: m_strAlarmType = tr("Video Loss"); break;
    case 4: m_strAlarmType = tr("Disk Full"); break;
    case 5: m_strAlarmType = tr("Disk Error"); break;
    case 6: m_strAlarmType = tr("External"); break;
    default: m_strAlarmType.clear(); break;
    }
}

void CNewPlanSource::onclearSourcetable()
{
    qCDebug(lcConfig) << "NewPlanSource---clearSpans";
    // removeRows() keeps the header labels, which clear() would drop.
    m_pModel->removeRows(0, m_pModel->rowCount());
}

void CNewPlanSource::onchangedChannelCheck(long lDeviceID, int nChannel)
{
    // Without a type chosen, a tick adds no row.
    if (m_pCombo->currentIndex() <= 0)
        return;
    const int row = m_pModel->rowCount();
    m_pModel->insertRow(row);
    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    const QString name = CRecordText::read(info.szDevName);
    // Row and channel are counted from 0 but shown from 1: channel 2 of device "Gate" in row 0
    // reads "1" and, untranslated, "Gate/3". The three-argument arg() fills its places in one
    // pass, so a "%1" in the device name is not substituted again.
    const QVariant values[] = {QString("%1").arg(row + 1), QString("%1%2%3").arg(name, tr("/"), QString::number(nChannel + 1)),
                               m_strAlarmType, QString()};
    for (int column = 0; column < 4; ++column) {
        auto* item = new QStandardItem;
        item->setData(values[column], Qt::EditRole);
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(true);
        // The model takes ownership of the item.
        m_pModel->setItem(row, column, item);
    }
}
