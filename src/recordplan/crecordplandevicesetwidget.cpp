/*
 * Edits the list of channels in the record plan: a device tree on the left, one tile per channel
 * in a flowing area on the right. A channel comes in from the tree's signal or from a drop on the
 * area; both end in onAddDeviceToRecordPlan, which checks it, stores it in a library slot and then
 * makes the tile. m_items holds the tiles in display order, while each tile's record carries its
 * slot number, counted from 1. The two can drift apart after a removal, and onBtnSave brings them
 * back in line. Whatever changes m_items has to be followed by updateItemListLayout, which shows
 * and places the tiles.
 */
#include "recordplan/crecordplandevicesetwidget.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "models/cdevicetreewidget.h"
#include "models/cmodelmanager.h"
#include "recordplan/crecordplandevicesetitem.h"
#include "recordplan/cscrollarea.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "widgets/flowlayout.h"

#include <QApplication>
#include <QDrag>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QToolButton>

#include <cstring>
#include <vector>

CRecordPlanDeviceSetWidget::CRecordPlanDeviceSetWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(scaled(10), scaled(10), scaled(10), scaled(10));
    grid->setSpacing(scaled(10));

    m_pDeviceTree = new CDeviceTreeWidget(this, DeviceTree_RecordPlan);
    m_pDeviceTree->setFixedWidth(scaled(220));
    m_pDeviceTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    grid->addWidget(m_pDeviceTree, 0, 0, 2, 1);

    auto* area = new CScrollArea(this);
    area->setObjectName(QStringLiteral("ButtonPanelGroup"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The container follows the width of the area, so the tiles wrap to new lines; this is why the
    // horizontal scroll bar can stay off.
    area->setWidgetResizable(true);
    m_pContainer = new QWidget(area);
    m_pContainer->setObjectName(QStringLiteral("ButtonPanelGroup"));
    m_pContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area->setWidget(m_pContainer);
    m_pFlowLayout = new FlowLayout(m_pContainer, -1, -1, -1);
    m_pFlowLayout->setContentsMargins(20, 20, 20, 20);
    m_pFlowLayout->setSpacing(30);
    grid->addWidget(area, 0, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    // The empty frame takes the spare width and so pushes the Save button to the right.
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frame->setFixedHeight(scaled(30));
    m_pSaveButton = new QToolButton(this);
    m_pSaveButton->setObjectName(QStringLiteral("CommonToolButton"));
    m_pSaveButton->setText(tr("Save"));
    m_pSaveButton->setFixedSize(scaled(80, 30));
    buttonRow->addWidget(frame);
    buttonRow->addWidget(m_pSaveButton);
    grid->addLayout(buttonRow, 1, 1);

    connect(m_pSaveButton, &QToolButton::clicked, this, &CRecordPlanDeviceSetWidget::onBtnSave);
    connect(m_pDeviceTree, &CDeviceTreeWidget::addDeviceToRecordPlan, this,
            &CRecordPlanDeviceSetWidget::onAddDeviceToRecordPlan);
    connect(m_pDeviceTree, &CDeviceTreeWidget::dragStart, this, &CRecordPlanDeviceSetWidget::onDragStart);
    // Drops land on the scroll area, which reports the device and channel they carry through this
    // signal.
    connect(area, &CScrollArea::addDevicePlanByDrag, this, &CRecordPlanDeviceSetWidget::onAddDevicePlanByDrag);
}

// A record that names a slot but no channel: device and channel are -1, since 0 is a valid channel
// number. onBtnSave sends it to empty a slot.
tagTavu_RecordPlanDevice CRecordPlanDeviceSetWidget::clearedSlot(long lIndex)
{
    tagTavu_RecordPlanDevice device;
    memset(&device, 0, sizeof(device));
    device.lIndex = lIndex;
    device.lDeviceID = -1;
    device.nChannel = -1;
    return device;
}

// Goes by the slot numbers in the tiles' records, not by their places in m_items: tiles in slots 1
// and 3 give 2. Returns 0 when every slot is held by a tile.
long CRecordPlanDeviceSetWidget::firstFreeSlot() const
{
    for (long lSlot = 1; lSlot <= kMaxChannels; ++lSlot) {
        bool bTaken = false;
        for (CRecordPlanDeviceSetItem* item : m_items) {
            if (item->getItemDeviceInfo()->lIndex == lSlot) {
                bTaken = true;
                break;
            }
        }
        if (!bTaken)
            return lSlot;
    }
    return 0;
}

// The new tile is a child of the container and goes to the end of m_items, but it is not in the
// layout until updateItemListLayout runs.
CRecordPlanDeviceSetItem* CRecordPlanDeviceSetWidget::makeItem(tagTavu_RecordPlanDevice* pDevice)
{
    auto* item = new CRecordPlanDeviceSetItem(0, m_pContainer);
    item->setFixedSize(scaled(175, 140));
    item->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    item->setItemDeviceInfo(pDevice);
    connect(item, &CRecordPlanDeviceSetItem::removeDevice, this, &CRecordPlanDeviceSetWidget::onRemoveDevice);
    m_items.append(item);
    return item;
}

// Returns 1 if a tile already has this device and channel, else 0. The stream does not count, so a
// channel cannot be added once as main and once as sub.
int CRecordPlanDeviceSetWidget::getDeviceHasAdd(long lDeviceID, int nChannel, QString)
{
    for (CRecordPlanDeviceSetItem* item : m_items) {
        const tagTavu_RecordPlanDevice* pDevice = item->getItemDeviceInfo();
        if (pDevice->lDeviceID == lDeviceID && pDevice->nChannel == nChannel)
            return 1;
    }
    return 0;
}

void CRecordPlanDeviceSetWidget::onAddDeviceToRecordPlan(long lDeviceID, int nChannel, QString)
{
    // The plan decides what is recorded: a user who may not change it is told so before the
    // question about the stream, and no tile comes.
    if (!CRightCheck::allows(CRightsTable::RecordPlan))
        return;
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0) {
        // Only the online state is needed from here on, so the password is wiped before any
        // message box or question can hold up the method.
        memset(info.szPassword, 0, sizeof(info.szPassword));
        if (info.lOnline <= 0) {
            FancyMessageBox::showMessage(tr("Device is  not login,.And can not add."));
            return;
        }
        // With fewer tiles than slots at least one slot is free, so firstFreeSlot below cannot
        // return 0.
        if (m_items.size() >= kMaxChannels) {
            FancyMessageBox::showMessage(tr("Max record plan channel number."));
            return;
        }
        if (getDeviceHasAdd(lDeviceID, nChannel)) {
            FancyMessageBox::showMessage(tr("This device's id has added."));
            return;
        }
        const QString strName = CModelManager::Instance()->GetChannelNameByIDAndChannelNo(lDeviceID, nChannel);
        tagTavu_RecordPlanDevice device;
        // The library is asked first and the tile is made only on success, so a refused channel
        // leaves no tile behind.
        if (saveRecordPlan(firstFreeSlot(), lDeviceID, nChannel, strName, &device) > 0)
            makeItem(&device);
        memset(device.szPassword, 0, sizeof(device.szPassword));
    }
    updateItemListLayout();
}

// Builds the record for one slot from the device list, asks for the stream and sends it to the
// library. Returns 1 on success and -1 otherwise. pOut, if given, gets the record in both cases,
// so the caller has to wipe its password field too.
int CRecordPlanDeviceSetWidget::saveRecordPlan(long lIndex, long lDeviceID, int nChannel, QString strChannelName,
                                               tagTavu_RecordPlanDevice* pOut)
{
    Tavu_DeviceInfo info;
    tagTavu_RecordPlanDevice device = clearedSlot(lIndex);
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0) {
        device.lDeviceID = info.lDeviceID;
        CRecordText::write(device.szDevName, CRecordText::read(info.szDevName));
        CRecordText::write(device.szIP, CRecordText::read(info.szIP));
        device.nPort = info.nPort;
        CRecordText::write(device.szSerialNo, CRecordText::read(info.szSerialNo));
        CRecordText::write(device.szSearchID, CRecordText::read(info.szSearchID));
        CRecordText::write(device.szUserName, CRecordText::read(info.szUserName));
        // The password is put in by the bridge, from the device list.
        device.nChannel = nChannel;
        CRecordText::write(device.szChannelName, strChannelName);
        const int nAnswer = CMessageBox::information(nullptr, tr("Information"),
                                                     QStringLiteral("%1").arg(tr("Please select the video stream")),
                                                     tr("Main"), tr("Sub"), QString(), 0, -1);
        // Answer 0 is the first button, Main; any other answer is stored as 1, the sub stream.
        device.nStream = nAnswer == 0 ? 0 : 1;
        device.nDevType = info.nDevType;
        device.nLoginType = info.nLoginType;
        device.nVendor = info.nVendor;
        device.nFixedA = 10;
        device.nFixedB = 60;
    }
    memset(info.szPassword, 0, sizeof(info.szPassword));
    const int nResult = CGlobalLogic::Instance()->addRecordPlanDevice(device);
    CRightCheck::refused(nResult);
    if (pOut)
        *pOut = device;
    memset(device.szPassword, 0, sizeof(device.szPassword));
    return nResult > 0 ? 1 : -1;
}

void CRecordPlanDeviceSetWidget::onDragStart(long lDeviceID, int nChannel, int nTreeType)
{
    // Drags that come from a tree of another type are not meant for the plan.
    if (nTreeType != DeviceTree_RecordPlan)
        return;
    auto* data = new QMimeData;
    // The scroll area defines both the format name and the payload, so the sending and the
    // receiving side of the drag cannot differ. The drag object takes ownership of the data.
    data->setData(QLatin1String(CScrollArea::mimeFormat()), CScrollArea::payload(lDeviceID, nChannel));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    CSeams::get().runDrag(drag);
}

// Channel -1 stands for the whole device and asks for confirmation first; a channel from 0 up is
// added alone, and lower values are ignored.
void CRecordPlanDeviceSetWidget::onAddDevicePlanByDrag(long lDeviceID, int nChannel)
{
    // Refused once for the whole drop, before the question about all of a device's channels.
    if (lDeviceID <= 0 || !CRightCheck::allows(CRightsTable::RecordPlan))
        return;
    Tavu_DeviceInfo info;
    if (nChannel == -1) {
        const int nAnswer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                                  tr("Do you want to add all channel of this device?"), tr("Yes"),
                                                  tr("No"), QString(), 0, -1);
        if (nAnswer != 0)
            return;
        if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0) {
            memset(info.szPassword, 0, sizeof(info.szPassword));
            // The bound turns a negative sum into no channels and caps a very large one. With 4
            // channels and 2 extra ones, channels 0 to 5 are added, each with its own checks and
            // its own stream question.
            const int nChannels = qBound(0, info.nChannelNum + info.nExtChannelNum, 1024);
            for (int i = 0; i < nChannels; ++i)
                onAddDeviceToRecordPlan(lDeviceID, i);
        }
    } else if (nChannel >= 0) {
        if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0) {
            memset(info.szPassword, 0, sizeof(info.szPassword));
            onAddDeviceToRecordPlan(lDeviceID, nChannel);
        } else {
            FancyMessageBox::showMessage(tr("Device is not existing."));
        }
    }
}

void CRecordPlanDeviceSetWidget::onRemoveDevice(long lDeviceID, int nChannel, long)
{
    // Refused, the tile stays: the library keeps the channel and its week.
    if (!CRightCheck::allows(CRightsTable::RecordPlan))
        return;
    for (int i = 0; i < m_items.size(); ++i) {
        CRecordPlanDeviceSetItem* item = m_items[i];
        const tagTavu_RecordPlanDevice* pDevice = item->getItemDeviceInfo();
        if (pDevice->lDeviceID != lDeviceID || pDevice->nChannel != nChannel)
            continue;
        // Out of m_items before the layout is rebuilt, so that the dying tile is not placed again.
        m_items.removeAt(i);
        // Only the week plan goes now; the library's slot keeps the channel until "Save" rewrites
        // the slots, and the next addition takes that slot as the first one no tile holds.
        CGlobalLogic::Instance()->removeRecordPlanTime(lDeviceID, nChannel);
        // The tile's own button click led here, so deleting it directly would destroy the sender
        // inside its signal. It is hidden now and deleted once control is back in the event loop.
        item->hide();
        item->deleteLater();
        // A device and channel pair has one tile at most when added through this widget, and the
        // index no longer fits after the removal.
        break;
    }
    updateItemListLayout();
}

// Packs the slots so that the tile at place i holds slot i + 1. Tiles with slots 1, 3 and 4 become
// 1, 2 and 3: the first is skipped, the other two are sent again, and slot 4 and those after it
// are cleared. A failure does not stop the loop; it only turns the final message to "Save Failed".
void CRecordPlanDeviceSetWidget::onBtnSave()
{
    if (!CRightCheck::allows(CRightsTable::RecordPlan))
        return;
    bool bAllSent = true;
    for (int i = 0; i < kMaxChannels; ++i) {
        const long lSlot = i + 1;
        int nResult = 1;
        if (i < m_items.size()) {
            tagTavu_RecordPlanDevice* pDevice = m_items[i]->getItemDeviceInfo();
            // The slot number already matches the place, so nothing has to be sent for this tile.
            if (pDevice->lIndex == lSlot)
                continue;
            pDevice->lIndex = lSlot;
            nResult = CGlobalLogic::Instance()->addRecordPlanDevice(*pDevice);
        } else {
            nResult = CGlobalLogic::Instance()->addRecordPlanDevice(clearedSlot(lSlot));
        }
        if (nResult <= 0)
            bAllSent = false;
    }
    FancyMessageBox::showMessage(bAllSent ? tr("Save Success") : tr("Save Failed"));
}

// Reads the plan from the library at each showing, so the tiles follow changes made elsewhere
// while the widget was hidden.
void CRecordPlanDeviceSetWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    std::vector<tagTavu_RecordPlanDevice> devices(kMaxChannels);
    memset(devices.data(), 0, devices.size() * sizeof(tagTavu_RecordPlanDevice));
    // The bound makes a negative result an empty list and keeps the count within the buffer.
    const int nCount = qBound(0, CGlobalLogic::Instance()->getAllRecordPlanDevices(devices.data(), 0), kMaxChannels);
    showDevicesList(devices.data(), nCount);
    // The tiles have their own copies by now, so the passwords in the buffer are wiped.
    for (tagTavu_RecordPlanDevice& device : devices)
        memset(device.szPassword, 0, sizeof(device.szPassword));
    updateItemListLayout();
}

void CRecordPlanDeviceSetWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateItemListLayout();
}

// Fits the tiles to the records: existing ones are refilled in order, missing ones made, surplus
// ones deleted. With 5 tiles and 3 records, the first three are refilled and the last two go. The
// caller has to update the layout afterwards.
int CRecordPlanDeviceSetWidget::showDevicesList(tagTavu_RecordPlanDevice* pDevices, int nCount)
{
    nCount = qBound(0, nCount, kMaxChannels);
    const int nOld = m_items.size();
    for (int i = 0; i < nCount && i < nOld; ++i) {
        m_items[i]->setFixedSize(scaled(175, 140));
        m_items[i]->setItemDeviceInfo(&pDevices[i]);
    }
    for (int j = nOld; j < nCount; ++j)
        makeItem(&pDevices[j]);
    // Taking at the same index works because the list shrinks each time. Direct deletion fits
    // here, as showEvent makes the call and not a signal of a tile.
    while (m_items.size() > nCount)
        delete m_items.takeAt(nCount);
    return 1;
}

int CRecordPlanDeviceSetWidget::updateItemListLayout()
{
    // A widget can have one layout only, so the old one must go before the new one is made on the
    // same container. Deleting a layout leaves its widgets alive, and the tiles are added again in
    // the order of m_items.
    delete m_pFlowLayout;
    m_pFlowLayout = new FlowLayout(m_pContainer, -1, -1, -1);
    m_pFlowLayout->setContentsMargins(20, 20, 20, 20);
    m_pFlowLayout->setSpacing(30);
    for (int i = 0; i < m_items.size() && i < kMaxChannels; ++i) {
        // A child made after its parent became visible stays hidden until it is shown explicitly.
        m_items[i]->show();
        m_pFlowLayout->addWidget(m_items[i]);
    }
    // Place the tiles now: a tile made a moment ago would otherwise show at the corner until the
    // next layout pass.
    m_pFlowLayout->activate();
    m_pFlowLayout->setGeometry(m_pContainer->rect());
    return 1;
}
