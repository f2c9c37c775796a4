#pragma once

#include "TavuClient.h"

#include <QList>
#include <QString>
#include <QWidget>

class CDeviceTreeWidget;
class CRecordPlanDeviceSetItem;
class FlowLayout;
class QToolButton;

// The record-plan page's "Device Set" tab: the channels the outside recorder records, at most 36, kept
// by the library in 36 numbered slots. Channels come from the record-plan device tree by double click
// or drag; each addition goes to the library at once into the first free slot, a removal clears its
// slot and the channel's week, and "Save" renumbers the slots in tile order.
class CRecordPlanDeviceSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CRecordPlanDeviceSetWidget(QWidget* parent = nullptr);

    static constexpr int kMaxChannels = 36;

    int getDeviceHasAdd(long lDeviceID, int nChannel, QString strUnused = QString());
    int saveRecordPlan(long lIndex, long lDeviceID, int nChannel, QString strChannelName,
                       tagTavu_RecordPlanDevice* pOut);
    int showDevicesList(tagTavu_RecordPlanDevice* pDevices, int nCount);
    int updateItemListLayout();

    const QList<CRecordPlanDeviceSetItem*>& items() const { return m_items; }
    CDeviceTreeWidget* deviceTree() const { return m_pDeviceTree; }
    QToolButton* saveButton() const { return m_pSaveButton; }
    QWidget* container() const { return m_pContainer; }

signals:
    void rightClickedTable();

public slots:
    void onAddDeviceToRecordPlan(long lDeviceID, int nChannel, QString strUnused = QString());
    void onAddDevicePlanByDrag(long lDeviceID, int nChannel);
    void onDragStart(long lDeviceID, int nChannel, int nTreeType);
    void onRemoveDevice(long lDeviceID, int nChannel, long lUnused = 0);
    void onBtnSave();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The lowest slot number no tile holds, or 0 when all 36 are taken.
    long firstFreeSlot() const;
    static tagTavu_RecordPlanDevice clearedSlot(long lIndex);
    CRecordPlanDeviceSetItem* makeItem(tagTavu_RecordPlanDevice* pDevice);

    CDeviceTreeWidget* m_pDeviceTree = nullptr;
    QWidget* m_pContainer = nullptr;
    FlowLayout* m_pFlowLayout = nullptr;
    QList<CRecordPlanDeviceSetItem*> m_items;
    QToolButton* m_pSaveButton = nullptr;
};
