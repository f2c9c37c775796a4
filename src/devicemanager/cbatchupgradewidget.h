#pragma once

#include "widgets/cdropwidget.h"

#include <QList>
#include <QSet>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The batch upgrade page: the devices that can be upgraded (the batch upgrade model), a firmware
// file, and one library batch upgrade of the checked devices whose progress and result each row
// shows until it ends.
class CBatchUpgradeWidget : public CDropWidget
{
    Q_OBJECT

public:
    // Columns of the batch upgrade model this page writes.
    enum { Column_Progress = 5, Column_Result = 6 };
    // Steps of the library's upgrade progress.
    enum { Step_Failed = 0, Step_Done = 1, Step_Downloading = 3, Step_Sending = 4, Step_Upgrading = 5 };

    explicit CBatchUpgradeWidget(QWidget* parent = nullptr);
    ~CBatchUpgradeWidget() override;


    QTableView* view() const { return m_pView; }
    QLineEdit* pathEdit() const { return m_pPathEdit; }
    QPushButton* upgradeButton() const { return m_pBtnUpgrade; }
    bool isUpgrading() const { return !m_running.isEmpty(); }
    long upgradeID() const { return m_lUpgradeID; }

    // The ids of the checked devices in row order.
    QList<long> checkedDevices() const;
    // Starts the batch upgrade of the checked devices with the file of the path edit. False, with a
    // message, when nothing can start.
    bool startUpgrade();

public slots:
    void onBtnBrowse();
    void onBtnUpgrade();
    void onUpdateBatchUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress, int nStep,
                                      int nResult);
    void onDeviceRemoved(long lDeviceID);

private:
    int rowOf(long lDeviceID) const;
    void setRowState(int nRow, int nPerMille, const QString& strText);
    void finishDevice(long lDeviceID);

    QStandardItemModel* m_pModel = nullptr;
    QTableView* m_pView = nullptr;
    QLineEdit* m_pPathEdit = nullptr;
    QPushButton* m_pBtnBrowse = nullptr;
    QPushButton* m_pBtnUpgrade = nullptr;
    long m_lUpgradeID = 0;
    QSet<long> m_running; // devices of the current upgrade that have not ended yet
};
