#pragma once

#include "TavuClient.h"
#include "core/tavumetatypes.h"

#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

class CKestoThread;
class QStandardItem;

// The shared item models of the client.
enum ModelType {
    ModelType_DeviceTree = 0,          // groups > devices > channels
    ModelType_CheckDeviceTree = 1,     // the same with check boxes (the device picker)
    ModelType_DecoderPanelTree = 2,    // groups > decoders
    ModelType_DecoderPanelTree2 = 3,   // groups > devices > channels for the decoder panel
    ModelType_AlarmConfigTree = 4,     // groups > devices
    ModelType_SearchedDevices = 5,     // LAN search results
    ModelType_DeviceList = 6,          // added devices (device manager table)
    ModelType_ViewProjects = 7,        // saved view projects
    ModelType_AlarmList = 8,           // alarm list
    ModelType_EMapTree = 9,            // filled by the e-map page
    ModelType_PlanList = 10,           // headers only
    ModelType_BatchUpgrade = 11,       // batch upgrade table
};

// The three device counters of CModelManager.
enum DeviceNum_Type {
    DeviceNum_Searched = 0, // found by the LAN search and not yet added
    DeviceNum_All = 1,      // added to the client
    DeviceNum_Online = 2,   // added and online
};

// Keeper of the twelve item models through which every page sees groups, devices, channels, LAN
// search results, view projects, alarms and the upgrade table. It follows the bridge's signals,
// runs the device-status poll on its own thread and answers channel-name and channel-source
// questions. Lives on the GUI thread and takes no lock, except around the request buffers that the
// poll thread also hands out.
class CModelManager : public QObject
{
    Q_OBJECT

public:
    // Item roles (Qt::UserRole + n).
    enum ItemRole {
        Role_ProjectID = Qt::UserRole + 1,  // 257: view project id; alarm processed flag
        Role_Processed = Qt::UserRole + 1,
        Role_Name = Qt::UserRole + 2,       // 258: shown name; search key of a LAN result
        Role_ID = Qt::UserRole + 3,         // 259: group id, device id or channel number
        Role_Kind = Qt::UserRole + 4,       // 260: 0 group, 1 device, 2 channel
        Role_IsIPC = Qt::UserRole + 5,      // 261
        Role_Online = Qt::UserRole + 6,     // 262: online flag; owning device on a channel row
        Role_DevType = Qt::UserRole + 7,    // 263
        Role_ModelType = Qt::UserRole + 8,  // 264: the model that holds a decoder-tree device row
        Role_DevName = Qt::UserRole + 9,    // 265
        Role_Address = Qt::UserRole + 10,   // 266
        Role_Port = Qt::UserRole + 11,      // 267
        Role_Serial = Qt::UserRole + 12,    // 268
        Role_SearchID = Qt::UserRole + 13,  // 269
        Role_Vendor = Qt::UserRole + 14,    // 270
        Role_Int248 = Qt::UserRole + 15,    // 271
        Role_Status = Qt::UserRole + 16,    // 272: status of the last status change
        Role_Minus1 = Qt::UserRole + 17,    // 273
        Role_LoginUser = Qt::UserRole + 18, // 274
        Role_LoginPswd = Qt::UserRole + 19, // 275
        Role_Account1 = Qt::UserRole + 20,  // 276
        Role_Account2 = Qt::UserRole + 21,  // 277
        Role_GroupID = Qt::UserRole + 22,   // 278
        Role_Playing = Qt::UserRole + 23,   // 279
        Role_HasSource = Qt::UserRole + 27, // 283
        Role_Stream = Qt::UserRole + 33,    // 289
        Role_Mask = Qt::UserRole + 36,      // 292
        Role_Gateway = Qt::UserRole + 37,   // 293
    };

    // Row kinds (role 260).
    enum RowKind { Kind_Group = 0, Kind_Device = 1, Kind_Channel = 2 };

    // Sizes of the request buffers handed to the library.
    static constexpr int kChannelNameBufferSize = 4096;   // 64 names of 64 bytes
    static constexpr int kChannelNameWidth = 64;
    static constexpr int kDecoderStatusBufferSize = 13696; // 64 entries of 214 bytes
    static constexpr int kDecoderStatusEntry = 214;
    static constexpr int kDecoderStatusTextOffset = 164;
    static constexpr int kBufferEntries = 64;

    static CModelManager* Instance();
    static void Uninstance();

    QStandardItemModel* getModel(ModelType type) const;
    QStandardItemModel* getModel(int type) const { return getModel(ModelType(type)); }

    QStandardItem* findGroupItem(ModelType type, long lGroupID);
    QStandardItem* findDeviceItem(ModelType type, long lDeviceID);
    QStandardItem* findChannelItem(ModelType type, long lDeviceID, int nChannel, int nKind);
    QStandardItem* findGroupItem(int type, long lGroupID) { return findGroupItem(ModelType(type), lGroupID); }
    QStandardItem* findDeviceItem(int type, long lDeviceID) { return findDeviceItem(ModelType(type), lDeviceID); }
    QStandardItem* findChannelItem(int type, long lDeviceID, int nChannel, int nKind)
    {
        return findChannelItem(ModelType(type), lDeviceID, nChannel, nKind);
    }

    // Whether the device's connection has reached the models (its device-tree row shows it online);
    // false until the connection signal was handled, and after a disconnection.
    bool isDeviceConnected(long lDeviceID);

    QString GetChannelNameByIDAndChannelNo(long lDeviceID, int nChannel);
    int getDecoderStatusByIDAndChannelNo(long lDeviceID, int nChannel);
    // The same for a device whose record the caller has read already.
    int getDecoderStatusByRecord(const Tavu_DeviceInfo& info, int nChannel);
    int getDecoderStatusByDevice(long lDeviceID);

    int setTheDeviceNum(DeviceNum_Type type, int nChange);
    int setTheDeviceNum(int type, int nChange) { return setTheDeviceNum(DeviceNum_Type(type), nChange); }

    // Device-status poll.
    void StartJudgeDeviceStatusThread();
    void StopJudgeDeviceStatusThread();
    static unsigned long JudgeDeviceStatusThread(void* pData);
    void JudgeDeviceStatus();
    bool isJudgeDeviceStatusRunning() const;

    // Row removal: row -1 removes every child (or top-level) row.
    int removeModelRow(QStandardItem* item, int row);
    int removeModelRow(QStandardItemModel* model, int row);

    // Check propagation of the checkable tree.
    int checkSibling(QStandardItem* item);
    void treeItem_checkAllChild(QStandardItem* item, bool bChecked);
    void treeItem_checkAllChild_recursion(QStandardItem* item, bool bChecked);

    // Alarm list limit test.
    void ClearAlarmList();

    // Texts of alarm kinds and states and of device types; an index outside a table gives "".
    QString alarmKindText(int nKind) const;
    QString alarmStateText(int nIndex) const;
    static QString deviceTypeName(int nDevType);
    int unprocessedAlarmNum() const { return m_nUnprocessedAlarmNum; }

    // Number of request buffers handed out and not yet answered.
    int pendingBufferCount() const;

    static int m_nOnlineDevicesNum; // DeviceNum_Searched
    static int m_nAllDevicesNum;    // DeviceNum_All
    static int m_nOnlineNum;        // DeviceNum_Online

signals:
    void updateUnprocessedAlarmNum(int nAll, int nUnprocessed);
    void getChannelName(long lDeviceID, char* pBuffer);
    void getDecoderStatus(long lDeviceID, char* pBuffer);
    void removeDevice(long lDeviceID);
    void updateDevicePswdStatusInfo(long lDeviceID);
    void updateOemDeviceStatusInfo(long lDeviceID);
    void updateAllDevicesNum();

public slots:
    void onTreeItemChanged(QStandardItem* item);
    void onTreeCheckChildChanged(QStandardItem* item);

    void onDeviceAdded(Tavu_DeviceInfo info);
    void onDeviceRemoved(Tavu_DeviceInfo info);
    void onGroupRemoved(long lGroupID);
    void onUpdateDeviceInfo(Tavu_DeviceInfo info);

    void onGroupAdded(Tavu_DeviceGroupInfo info);
    void onDeviceConnected(long lDeviceID);
    void onDeviceDisconnected(long lDeviceID);
    void onRealPlayStarted(long lDeviceID, int nChannel, int nStream);
    void onRealPlayStoped(long lDeviceID, int nChannel);
    void onDeviceStatusChanged(long lDeviceID, int nStatus);
    void onUpdateChannelName(long lDeviceID, char* pBuffer, int nResult);
    void onOutputModeConfigChanged(long lDeviceID, int nChannel);
    void onUpdateFishEyeEnable(long lDeviceID, bool bEnable, int nMode, int nResult);
    void onUpdateDecoderStatus(long lDeviceID, char* pBuffer, int nResult);
    void onUpdateOemDeviceStatusInfo(long lDeviceID);
    void onVideoChannelRecordStatusChannged(long lDeviceID, int nChannel, int nStatus);

    void onDeviceSearched(Tavu_LanDeviceInfo info, int nType);
    void onStartSearchDevice();

    void onViewProjectAdded(int nID, const QString& strName);

    void onAlarmInfo(Tavu_LogInfo info);
    void onProcessSatusChanged(int nRow, bool bProcessed);
    void onClearList();

private:
    CModelManager();
    ~CModelManager() override;

    QIcon icon(const QString& strFile);
    char* newRequestBuffer(int nSize);
    bool takeRequestBuffer(char* pBuffer);
    void freeAllRequestBuffers();
    void requestChannelNames(long lDeviceID);
    void applyOemStatus(long lDeviceID, const Tavu_DeviceInfo& info);
    QString groupText(long lGroupID, bool bUpdate);
    // The channel rows 0..nCount-1 of a device, named "Channel1", "Channel2", ...
    QList<QStandardItem*> newChannelRows(long lDeviceID, int nCount, int nVendor, bool bCheckable, bool bConnect);
    void watchModel(int type);
    void forgetDevices(int type);
    bool sleepUnlessStopped(int ms);

    QStandardItemModel* m_models[12] = {};
    int m_nUnprocessedAlarmNum = 0;
    QStringList m_alarmKindTexts;
    QStringList m_alarmStateTexts;
    CKestoThread* m_pJudgeThread = nullptr;
    std::atomic<bool> m_bStopJudge{false};

    // Wakes the poll out of its sleep when a stop is asked for.
    mutable QMutex m_stopMutex;
    QWaitCondition m_stopCondition;

    // Request buffers handed to the library and not yet answered; an answer carrying any other
    // pointer is not read and not freed.
    mutable QMutex m_bufferMutex;
    QSet<char*> m_pendingBuffers;
    bool m_bLibraryDown = false;

    // Device rows by id per model, filled by the walks of findDeviceItem and dropped whenever rows
    // of devices leave or move.
    QHash<long, QStandardItem*> m_deviceRows[12];
    bool m_deviceRowsValid[12] = {};
    QHash<QString, QIcon> m_icons;
    // "Channel1", "Channel2", ... made once and shared by the channel rows of every device and tree.
    QString m_strChannelPrefix;
    QVector<QString> m_channelTexts;

    static CModelManager* s_this;
};
