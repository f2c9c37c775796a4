#pragma once

#include "ui_crecordplandisksetwidget.h"

#include <QList>
#include <QString>
#include <QWidget>

class QStandardItemModel;

// The record-plan page's "Disk Set" tab: the recorder's settings in the user's config.ini (disk space
// kept free, record file length, overwriting, recording after an alarm) and the machine's disks, of
// which the operator ticks those the recorder may use.
class CRecordPlanDiskSetWidget : public QWidget
{
    Q_OBJECT

public:
    // One disk of the machine, capacities in whole GB.
    struct Disk {
        bool bDisabled = false; // cannot be chosen (mounted read-only)
        QString strName;        // kept in RecordPlan/DiskNo
        quint64 ulTotalGB = 0;
        quint64 ulUsedGB = 0;
        quint64 ulFreeGB = 0;
    };

    explicit CRecordPlanDiskSetWidget(QWidget* parent = nullptr);

    void getDiskInfo();
    void showDiskInfo();
    void removeAllDiskInfo();
    bool IsDiskUsed(const QString& strName) const;
    QString getSelectDiskInfo() const;
    void limitUi();

    const QList<Disk>& disks() const { return m_disks; }
    QStandardItemModel* model() const { return m_pModel; }
    Ui_CRecordPlanDiskSetWidget& form() { return ui; }

public slots:
    void onBtnSave();

protected:
    void showEvent(QShowEvent* event) override;
    // The machine's disks in the order their rows appear: mounted volumes with their capacities.
    virtual QList<Disk> machineDisks() const;

private:
    Ui_CRecordPlanDiskSetWidget ui;
    QList<Disk> m_disks;
    QStandardItemModel* m_pModel = nullptr;
    // The disk of each table row: disks without capacity get no row.
    QList<int> m_rowDisk;
};
