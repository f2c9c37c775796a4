#pragma once

#include "models/cdevicetree.h"

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>

class CMyListView;
class QAction;
class QSignalMapper;
class QToolButton;

// One ticked channel: the device and the channel counted from 0 (always 0 for a single-camera device).
struct SELECT_CHANNEL {
    long lDeviceID = 0;
    int nChannel = 0;
};

// The device and channel picker that pages embed: one CDeviceTree of the page's tree type whose
// signals it passes on under its own name, the channels ticked in the checkable tree, and, for the
// live-view, alarm-plan and tour pickers, a second panel with the saved view projects.
class CDeviceTreeWidget : public QFrame
{
    Q_OBJECT

public:
    CDeviceTreeWidget(QWidget* parent, DeviceTreeType type);

    CDeviceTree* deviceTree() const { return m_pDeviceTree; }
    CMyListView* viewList() const { return m_pViewList; }
    QToolButton* devicesButton() const { return m_pDevicesButton; }
    QToolButton* viewButton() const { return m_pViewButton; }
    QAction* removeViewAction() const { return m_pRemoveAction; }

    // Every ticked channel of the checkable tree, in tree order.
    QList<SELECT_CHANNEL> getSelectedChannels();
    // Unticks every channel row and every single-camera device row of the checkable tree.
    void clearSelectedChannels();
    void seleteDevice(long lDeviceID);

public slots:
    void onGetSelectedChannels();
    void onChangedCheck(QModelIndex index);
    void onChangeDeviceTreeStatue(int);
    void onSelectDeviceChannel(long lDeviceID, int nChannel);
    void onViewRowClicked(const QModelIndex& index);
    void onViewRowDoubleClicked(const QModelIndex& index);
    void onViewRightClicked(QModelIndex index);
    void onViewCommand(int command);

signals:
    void channelSelected(long id, int channel);
    void noticeHasSelectedChannels(bool has);
    void changedChannelCheck(long id, int channel);
    void doubleClickedView(int viewId);

    void realPlay(long id, int channel, int stream, int source);
    void stopRealPlay(long id, int channel);
    void playDevice(long id, int stream);
    void stopDevice(long id);
    void rebootDevice(long id);
    void resetConfig(long id);
    void synDeviceTime(long id);
    void devAlarmOut(long id, int channel);
    void syncDeviceTimeByGroup(long groupId);
    void talk(long id, int channel);
    void removeGroup(long groupId);
    void channelClicked(long id, int channel);
    void doubleClickedChannel(long id, int channel);
    void clearSourcetable();
    void addDeviceToRecordPlan(long id, int channel, QString name);
    void dragStart(long id, int channel, int treeType);
    void autoRealPlayByGroup(long groupId, int stream);
    void loginDevice(long id);
    void logoutDevice(long id);
    void streamStatistics(long id);
    void netDetect(long id);

private:
    // Walks the checkable tree; with wholeGroups a ticked group yields every channel of its devices.
    QList<SELECT_CHANNEL> tickedChannels(bool wholeGroups) const;

    CDeviceTree* m_pDeviceTree = nullptr;
    CMyListView* m_pViewList = nullptr;
    QAction* m_pRemoveAction = nullptr;
    QSignalMapper* m_pSignalMapper = nullptr;
    QPersistentModelIndex m_viewIndex;
    QToolButton* m_pDevicesButton = nullptr;
    QToolButton* m_pViewButton = nullptr;
};
