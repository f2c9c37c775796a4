#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <functional>

class CDiskPartitionWidget;
class QToolButton;
class QModelIndex;
class QStandardItemModel;

namespace Ui {
class CDiskConfig;
}

// The disk management page (configuration type 36): lists the disks of the bound device with their
// partitions and runs the device's disk operations (set a partition's use, recover, format,
// partition a disk). Every operation is a save of the storage record as it was read with the
// operation block at its end filled in; the outcome arrives through
// onUpdateSaveOpertionStorageInfoResult, and a success reads the record again.
class CDiskConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { DiskIndexRole = Qt::UserRole + 1, PartitionIndexRole = Qt::UserRole + 2 };
    enum { MaxDisks = 8, MaxPartitions = 4 };

    explicit CDiskConfig(QWidget* parent = nullptr);
    ~CDiskConfig() override;

    Ui::CDiskConfig* form() const { return ui; }
    QStandardItemModel* model() const { return m_pModel; }
    const tagTavu_StorageInfo* record() const { return m_pRecord; }
    // The selection: disk number, partition index and disk index, -1 each when nothing is selected.
    int selectedDiskNo() const { return m_nDiskNo; }
    int selectedPartition() const { return m_nPartition; }
    int selectedDiskIndex() const { return m_nDiskIndex; }


    // Size text of a size in MB: "1023MB", "1.00GB".
    static QString sizeText(qint64 nMB);
    // Time text of a record time: "yyyy-MM-dd hh:mm:ss", the raw fields when they form no valid time.
    static QString timeText(const tagTavu_StorageTime& time);

signals:
    void getConfigByRefush(int nType, char* pConfig, int nLen);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onClickedTableViewDisk(const QModelIndex& index);
    void onClickedBtnReadWriteDisk();
    void onClickedBtnSnapshotDisk();
    void onClickedBtnReadOnlyDisk();
    void onClickedBtnRedundantDisk();
    void onClickedBtnFormatDisk();
    void onClickedBtnRecoverDisk();
    void onClickedBtnPartitionDisk();
    void onUpdateSaveOpertionStorageInfoResult(long lDeviceID, int nChannel, int nType, int nResult);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void limitUi();
    void onEnableAllControl(bool bEnable);
    QList<QToolButton*> operationButtons() const;
    bool hasSelection();
    bool confirm(const QString& strText);
    // Fills the operation block and sends the record.
    void runOperation(int nOperation, int nPartition, int nNewType, int nRecordSize, int nPictureSize);
    // The confirmed single-partition operations of the buttons.
    void partitionOperation(const QString& strText, int nOperation, int nNewType);

    Ui::CDiskConfig* ui;
    tagTavu_StorageInfo* m_pRecord = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    int m_nDiskNo = -1;
    int m_nPartition = -1;
    int m_nDiskIndex = -1;
};
