#pragma once

#include "core/crightstable.h"
#include "models/cdevicetreeview.h"

#include <QFrame>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>

class FilterWidget;
class QAction;
class QMenu;
class QStandardItem;
class QStandardItemModel;

// Where a device tree operation came from.
enum Triggered_Source {
    Triggered_DoubleClick = 0,
    Triggered_ContextMenu = 1,
};

// The panel of groups, devices and channels that every page showing devices embeds: a filter box
// above a CDeviceTreeView over one of the shared device models. Clicks, double clicks, the context
// menu and in-place renaming become signals carrying a device id and a channel; the pages do the
// work. The tree itself only reads device and group records, renames groups and devices, removes a
// device after a question and relays the configuration request to the bridge.
class CDeviceTree : public QFrame
{
    Q_OBJECT

public:
    // Operation codes; the context-menu entries carry them as their action data.
    enum Operation {
        Op_MainStream = 0,
        Op_ExtraStream = 1,
        Op_Close = 2,
        Op_OpenAllMain = 3,
        Op_OpenAllSub = 4,
        Op_CloseAll = 5,
        Op_ResetConfig = 8,
        Op_Reboot = 9,
        Op_DeleteDevice = 10,
        Op_SyncTime = 11,
        Op_RemoveGroup = 12,
        Op_EditGroupName = 13,
        Op_EditDeviceName = 14,
        Op_TalkChannel = 15,
        Op_TalkDevice = 16,
        Op_Config = 17,
        Op_SyncTimeByGroup = 18,
        Op_AddToRecordPlan = 19,
        Op_AutoPlayMain = 20,
        Op_AutoPlaySub = 21,
        Op_Login = 22,
        Op_Logout = 23,
        Op_Ascending = 24,
        Op_Descending = 25,
        Op_NetDetect = 26,
        Op_StreamStatistics = 27,
        Op_AlarmOut = 28,
    };

    // The network diagnostics pages set this when they are part of the program; until then their
    // entries ("Stream Statistics", "Net Detect") are not offered.
    static bool s_bNetDiagnostics;

    CDeviceTree(QWidget* parent, DeviceTreeType type);

    DeviceTreeType treeType() const { return m_type; }
    CDeviceTreeView* treeView() const { return m_pTreeView; }
    FilterWidget* filterWidget() const { return m_pFilterWidget; }
    QStandardItemModel* treeModel() const;
    QModelIndex storedIndex() const { return QModelIndex(m_currentIndex); }

    void selectItem(QStandardItem* item);
    void selectDevice(long lDeviceID);

    // Fills menu with the context-menu entries of the row at index for this tree (nothing for trees
    // without a menu). Entries that need a right the user lacks are left out.
    void buildContextMenu(QMenu* menu, const QModelIndex& index);

    // The web page of a device of another vendor: "http://" and its address, or an empty URL when
    // the address is no plain IP address or host name.
    static QUrl deviceWebUrl(const QString& strAddress);

public slots:
    void onCommand(QAction* action);
    void onDeviceOperation(int op, long id, int channel, Triggered_Source source);
    void onDoubleClicked(QModelIndex index);
    void onLeftClicked(QModelIndex index);
    void onRightClicked(QModelIndex index);
    void onCheckChanged(QModelIndex index);
    void onRowsInsert(const QModelIndex& parent, int first, int last);
    void onFliterChanged(const QString& text);
    void onEdit();
    void onEditDevName();
    void onTreeDataEdit(QStandardItem* item);
    void onOrderChanged(Qt::SortOrder order);
    void removeDevice(long id);

signals:
    void realPlay(long id, int channel, int stream, int source);
    void stopRealPlay(long id, int channel);
    void playDevice(long id, int stream);
    void stopDevice(long id);
    void rebootDevice(long id);
    void resetConfig(long id);
    void synDeviceTime(long id);
    void devAlarmOut(long id, int channel);
    void syncDeviceTimeByGroup(long groupId);
    void removeGroup(long groupId);
    void talk(long id, int channel);
    void config(long id);
    void loginDevice(long id);
    void logoutDevice(long id);
    void netDetect(long id);
    void streamStatistics(long id);
    void GetRecordDevice(long id, int channel);
    void GetRecordLocal(long id, int channel);
    void channelClicked(long id, int channel);
    void changedCheck(QModelIndex index);
    void clearSourcetable();
    void doubleClickedChannel(long id, int channel);
    void addDeviceToRecordPlan(long id, int channel, QString name);
    void dragStart(long id, int channel, int treeType);
    void autoRealPlayByGroup(long groupId, int stream);

private:
    // The action of the rights table an operation runs; false for one that needs no right.
    static bool actionOf(int op, CRightsTable::Action* pAction);
    // Whether the operator may run op (for the menus, which offer only what may run).
    bool hasRight(int op) const;
    // The same where the operation runs: a refused one is said to the operator.
    bool allows(int op) const;
    void openDeviceConfig(long id);
    void finishGroupRename(QStandardItem* item);
    void finishDeviceRename(QStandardItem* item);

    // The row the last click, double click, right click or check change was on; it follows the row
    // while rows move and turns invalid when the row goes.
    QPersistentModelIndex m_currentIndex;
    FilterWidget* m_pFilterWidget = nullptr;
    CDeviceTreeView* m_pTreeView = nullptr;
    DeviceTreeType m_type;
    long m_lEditGroupID = -1;
    long m_lEditDeviceID = -1;
    bool m_bEditGroupName = false;
    bool m_bEditDeviceName = false;
};
