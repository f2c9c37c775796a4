#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QTreeView>

// Which page a device tree serves; it decides the model, the clicks that act and the context menu.
enum DeviceTreeType {
    DeviceTree_RealPlay = 0,
    DeviceTree_PlaybackDevice = 1,
    DeviceTree_PlaybackLocal = 2,
    DeviceTree_AlarmSet = 3,
    DeviceTree_AlarmPlan = 4,
    DeviceTree_AlarmPlanSource = 5,
    DeviceTree_AlarmPlanLink = 6,
    DeviceTree_Tour = 7,
    DeviceTree_DeviceConfig = 8,
    DeviceTree_RecordPlan = 9,
};

// The tree view of groups, devices and channels. It reports presses as left and right clicks on the
// current row, toggles check boxes on a release over the first 25 pixels of a row, and, in the
// live-view and record-plan trees, reports the start of a drag with the pressed row's device and
// channel; it builds no drag data itself, the receiver does.
class CDeviceTreeView : public QTreeView
{
    Q_OBJECT

public:
    CDeviceTreeView(QWidget* parent, DeviceTreeType type);

    DeviceTreeType treeType() const { return m_type; }

    // Makes index current (when it belongs to the shown model) and reports it as a left click.
    void currentIndexChanged(const QModelIndex& index);
    // Reports the device's row of the plain device tree as a left click.
    void selectDevice(long lDeviceID);
    // Expands index with the next layout of the whole tree instead of at once: expanding a row lays
    // out every row below it again, so a burst of devices gaining their channel rows would cost the
    // square of the rows shown; one layout after the burst costs them once.
    void expandWithNextLayout(const QModelIndex& index);

signals:
    void leftClicked(QModelIndex current);
    void rightClicked(QModelIndex current);
    void checkChanged(QModelIndex index);
    void triggerBackContext();
    void dragStart(long lDeviceID, int nChannel, int treeType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void readDragData(const QModelIndex& index);

    DeviceTreeType m_type;
    QPoint m_pressPos;
    long m_lDragDeviceID = 0;
    int m_nDragChannel = -1;
};
