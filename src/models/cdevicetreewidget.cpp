/*
 * Stacks a device panel and a saved-view panel under two title buttons that swap which one is
 * shown, and passes the tree's signals on so that a page connects to one object. Ticks are not
 * kept here: a query walks the model manager's checkable tree, which all pickers share, and turns
 * ticked rows into device and channel pairs. The view panel remembers its last used row in a
 * persistent index; Remove in its context menu travels through the signal mapper to onViewCommand,
 * which works on that row.
 */
#include "models/cdevicetreewidget.h"
#include "core/cseams.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "widgets/cmylistview.h"
#include "widgets/fancymessagebox.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSignalMapper>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int RoleViewId = CModelManager::Role_ProjectID;
constexpr int WidgetRoleId = CModelManager::Role_ID;
constexpr int WidgetRoleKind = CModelManager::Role_Kind;
constexpr int WidgetRoleIpc = CModelManager::Role_IsIPC;

// A null row counts as unticked, so the result of child() can be passed straight in. A partly
// checked row is not ticked either.
bool isChecked(const QStandardItem* item)
{
    return item && item->checkState() == Qt::Checked;
}
} // namespace

CDeviceTreeWidget::CDeviceTreeWidget(QWidget* parent, DeviceTreeType type)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("DeviceTreeWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pDevicesButton = new QToolButton(this);
    m_pDevicesButton->setObjectName(QStringLiteral("DeviceTreeTitleButton"));
    m_pDevicesButton->setText(tr("Devices"));
    m_pDevicesButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pDevicesButton->setFixedHeight(int(25 * CMainIni::GetGuiScale()));
    layout->addWidget(m_pDevicesButton);

    m_pDeviceTree = new CDeviceTree(this, type);
    m_pDeviceTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pDeviceTree->setObjectName(QStringLiteral("DeviceProjectTable"));
    layout->addWidget(m_pDeviceTree);

    m_pViewButton = new QToolButton(this);
    m_pViewButton->setObjectName(QStringLiteral("DeviceTreeTitleButton"));
    m_pViewButton->setText(tr("View"));
    m_pViewButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pViewButton->setFixedHeight(25);
    layout->addWidget(m_pViewButton);

    m_pViewList = new CMyListView(this);
    m_pViewList->setObjectName(QStringLiteral("ViewProjectTable"));
    // The model belongs to the manager, so a project added there shows up in each picker without a
    // copy.
    m_pViewList->setModel(CModelManager::Instance()->getModel(ModelType_ViewProjects));
    m_pViewList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pViewList->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    m_pViewList->hide();
    layout->addWidget(m_pViewList);

    m_pRemoveAction = new QAction(tr("Remove"), this);
    m_pSignalMapper = new QSignalMapper(this);
    connect(m_pRemoveAction, &QAction::triggered, m_pSignalMapper, qOverload<>(&QSignalMapper::map));
    // The action maps to 0, the one command onViewCommand accepts. A further menu entry needs a
    // mapping with its own number and a branch there.
    m_pSignalMapper->setMapping(m_pRemoveAction, 0);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CDeviceTreeWidget::onViewCommand);

    connect(m_pDevicesButton, &QToolButton::clicked, this, [this]() {
        m_pDeviceTree->show();
        m_pViewList->hide();
    });
    connect(m_pViewButton, &QToolButton::clicked, this, [this]() {
        m_pDeviceTree->hide();
        m_pViewList->show();
    });

    // Signals are tied to signals, so the arguments pass through unchanged. changedCheck alone
    // ends in a slot, because it has to be turned into a list of channels first.
    CDeviceTree* tree = m_pDeviceTree;
    connect(tree, &CDeviceTree::realPlay, this, &CDeviceTreeWidget::realPlay);
    connect(tree, &CDeviceTree::stopRealPlay, this, &CDeviceTreeWidget::stopRealPlay);
    connect(tree, &CDeviceTree::playDevice, this, &CDeviceTreeWidget::playDevice);
    connect(tree, &CDeviceTree::stopDevice, this, &CDeviceTreeWidget::stopDevice);
    connect(tree, &CDeviceTree::rebootDevice, this, &CDeviceTreeWidget::rebootDevice);
    connect(tree, &CDeviceTree::resetConfig, this, &CDeviceTreeWidget::resetConfig);
    connect(tree, &CDeviceTree::synDeviceTime, this, &CDeviceTreeWidget::synDeviceTime);
    connect(tree, &CDeviceTree::devAlarmOut, this, &CDeviceTreeWidget::devAlarmOut);
    connect(tree, &CDeviceTree::syncDeviceTimeByGroup, this, &CDeviceTreeWidget::syncDeviceTimeByGroup);
    connect(tree, &CDeviceTree::talk, this, &CDeviceTreeWidget::talk);
    connect(tree, &CDeviceTree::removeGroup, this, &CDeviceTreeWidget::removeGroup);
    connect(tree, &CDeviceTree::channelClicked, this, &CDeviceTreeWidget::channelClicked);
    connect(tree, &CDeviceTree::doubleClickedChannel, this, &CDeviceTreeWidget::doubleClickedChannel);
    connect(tree, &CDeviceTree::clearSourcetable, this, &CDeviceTreeWidget::clearSourcetable);
    connect(tree, &CDeviceTree::addDeviceToRecordPlan, this, &CDeviceTreeWidget::addDeviceToRecordPlan);
    connect(tree, &CDeviceTree::dragStart, this, &CDeviceTreeWidget::dragStart);
    connect(tree, &CDeviceTree::autoRealPlayByGroup, this, &CDeviceTreeWidget::autoRealPlayByGroup);
    connect(tree, &CDeviceTree::loginDevice, this, &CDeviceTreeWidget::loginDevice);
    connect(tree, &CDeviceTree::logoutDevice, this, &CDeviceTreeWidget::logoutDevice);
    connect(tree, &CDeviceTree::streamStatistics, this, &CDeviceTreeWidget::streamStatistics);
    connect(tree, &CDeviceTree::netDetect, this, &CDeviceTreeWidget::netDetect);
    connect(tree, &CDeviceTree::changedCheck, this, &CDeviceTreeWidget::onChangedCheck);

    connect(m_pViewList, &QAbstractItemView::doubleClicked, this, &CDeviceTreeWidget::onViewRowDoubleClicked);
    connect(m_pViewList, &QAbstractItemView::clicked, this, &CDeviceTreeWidget::onViewRowClicked);
    connect(m_pViewList, &CMyListView::rightClicked, this, &CDeviceTreeWidget::onViewRightClicked);

    // In these trees the device panel stands alone: with both buttons hidden no click can bring up
    // the view list.
    if (type == DeviceTree_PlaybackDevice || type == DeviceTree_PlaybackLocal || type == DeviceTree_AlarmSet
        || type == DeviceTree_DeviceConfig || type == DeviceTree_RecordPlan) {
        m_pDevicesButton->hide();
        m_pViewButton->hide();
        m_pViewList->hide();
    }
}

// Visits groups, then devices, then channels. For a ticked group whose device 7 has three channel
// rows, none of them ticked, wholeGroups gives {7,0}, {7,1} and {7,2}; without it the same tree
// gives nothing.
QList<SELECT_CHANNEL> CDeviceTreeWidget::tickedChannels(bool wholeGroups) const
{
    QList<SELECT_CHANNEL> list;
    QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_CheckDeviceTree);
    if (!model)
        return list;
    for (int g = 0; g < model->rowCount(); ++g) {
        QStandardItem* group = model->item(g);
        if (!group || group->data(WidgetRoleKind).toInt() != 0)
            continue;
        // A partly checked group is not whole, so the rows under it then decide one by one.
        const bool wholeGroup = wholeGroups && isChecked(group);
        for (int d = 0; d < group->rowCount(); ++d) {
            QStandardItem* device = group->child(d);
            if (!device)
                continue;
            const long id = long(device->data(WidgetRoleId).toLongLong());
            const bool ipc = device->data(WidgetRoleIpc).toInt() == 1;
            // A single camera carries its tick on the device row and yields channel 0. For other
            // devices the device row's own tick is not read, only those of its channels.
            if (ipc) {
                if (wholeGroup || isChecked(device))
                    list.append({id, 0});
                continue;
            }
            for (int c = 0; c < device->rowCount(); ++c) {
                // The row position serves as channel number. This holds because the manager
                // appends a device's channel rows in ascending order from 0.
                if (wholeGroup || isChecked(device->child(c)))
                    list.append({id, c});
            }
        }
    }
    return list;
}

QList<SELECT_CHANNEL> CDeviceTreeWidget::getSelectedChannels()
{
    return tickedChannels(false);
}

// Works on the rows that carry a channel's own tick. When the last ticked channel of a device is
// cleared, the manager's check propagation unticks the device row.
void CDeviceTreeWidget::clearSelectedChannels()
{
    QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_CheckDeviceTree);
    if (!model)
        return;
    for (int g = 0; g < model->rowCount(); ++g) {
        QStandardItem* group = model->item(g);
        if (!group || group->data(WidgetRoleKind).toInt() != 0)
            continue;
        for (int d = 0; d < group->rowCount(); ++d) {
            QStandardItem* device = group->child(d);
            if (!device)
                continue;
            // The isCheckable test matters because setCheckState on a row without a box would
            // store a state, and a stored state makes the view draw a box.
            if (device->data(WidgetRoleIpc).toInt() == 1 && device->isCheckable())
                device->setCheckState(Qt::Unchecked);
            for (int c = 0; c < device->rowCount(); ++c) {
                QStandardItem* channel = device->child(c);
                if (channel && channel->isCheckable())
                    channel->setCheckState(Qt::Unchecked);
            }
        }
    }
}

void CDeviceTreeWidget::seleteDevice(long lDeviceID)
{
    m_pDeviceTree->selectDevice(lDeviceID);
}

// Sends one signal per ticked channel and a closing noticeHasSelectedChannels(true), so a receiver
// can gather the pairs and act on the last signal. With nothing ticked the user gets a message and
// no signal goes out.
void CDeviceTreeWidget::onGetSelectedChannels()
{
    const QList<SELECT_CHANNEL> list = getSelectedChannels();
    if (list.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    for (const SELECT_CHANNEL& c : list)
        emit channelSelected(c.lDeviceID, c.nChannel);
    emit noticeHasSelectedChannels(true);
}

// Runs the same sequence after a tick has changed, but lets a ticked group stand for all its
// channels. The index is not used: the whole set is sent again each time, so receivers also get
// channels they were told of before.
void CDeviceTreeWidget::onChangedCheck(QModelIndex)
{
    const QList<SELECT_CHANNEL> list = tickedChannels(true);
    if (list.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    for (const SELECT_CHANNEL& c : list)
        emit changedChannelCheck(c.lDeviceID, c.nChannel);
    emit noticeHasSelectedChannels(true);
}

// The state number does not matter; a call with any value drops the ticks.
void CDeviceTreeWidget::onChangeDeviceTreeStatue(int)
{
    clearSelectedChannels();
}

void CDeviceTreeWidget::onSelectDeviceChannel(long lDeviceID, int nChannel)
{
    // Kind 2 asks for a channel row. A single camera without channel rows yields its device row
    // instead, and an unknown device or channel leaves the selection alone.
    QStandardItem* item = CModelManager::Instance()->findChannelItem(ModelType_DeviceTree, lDeviceID, nChannel, 2);
    if (item)
        m_pDeviceTree->selectItem(item);
}

void CDeviceTreeWidget::onViewRowClicked(const QModelIndex& index)
{
    if (index.isValid())
        m_viewIndex = index;
}

void CDeviceTreeWidget::onViewRowDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    emit doubleClickedView(index.data(RoleViewId).toInt());
    m_viewIndex = index;
}

void CDeviceTreeWidget::onViewRightClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    // The row has to be stored before the menu runs: Remove reaches onViewCommand as a bare
    // number, and the row is then taken from m_viewIndex.
    m_viewIndex = index;
    // The menu ends with this call, while the action has the widget as its parent and serves the
    // next menu too.
    QMenu menu(this);
    menu.addAction(m_pRemoveAction);
    CSeams::get().runMenu(&menu, QCursor::pos());
}

// The project is removed through the logic first and its row only on a positive result, so a
// failed removal leaves the list as it was. Once the row is gone the persistent index turns
// invalid, and a further Remove does nothing until another row is picked.
void CDeviceTreeWidget::onViewCommand(int command)
{
    if (!m_viewIndex.isValid() || command != 0)
        return;
    const QModelIndex index(m_viewIndex);
    if (CGlobalLogic::Instance()->removeViewProject(index.data(RoleViewId).toInt()) > 0) {
        // An index hands out its model as const, while removing a row needs a writable one.
        if (QAbstractItemModel* model = const_cast<QAbstractItemModel*>(index.model()))
            model->removeRow(index.row(), index.parent());
    }
}
