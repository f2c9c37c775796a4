#pragma once

#include "TavuClient.h"
#include "widgets/cdropwidget.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class CAddDeviceDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;

// The device manager page: the added devices (the device list model) with adding by address or
// cloud ID, editing, removing, export to and import from a device backup file; below them the LAN
// search with its progress and results, whose checked rows can be added.
class CDeviceManagerWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CDeviceManagerWidget(QWidget* parent = nullptr);
    ~CDeviceManagerWidget() override;


    QTableView* deviceView() const { return m_pDeviceView; }
    QTableView* searchView() const { return m_pSearchView; }
    QProgressBar* searchProgress() const { return m_pSearchProgress; }
    QPushButton* searchButton() const { return m_pBtnSearch; }
    QLabel* deviceCountLabel() const { return m_pDeviceCountLabel; }
    QLabel* searchCountLabel() const { return m_pSearchCountLabel; }
    bool isSearching() const { return m_bSearching; }

    // Starts a LAN search of the given kind with the configured time-out.
    void startSearch(tagTavu_SearchDeviceType nType);
    // Adds the checked search results; the rows of the devices added leave the results. Returns the
    // number added.
    int addSearchedDevices();
    // The ids of the checked added devices, or of the current row when none is checked.
    QList<long> selectedDevices() const;
    // Removes the devices; returns the number removed.
    int removeDevices(const QList<long>& ids);
    // Writes the device backup file; false when it cannot be written.
    bool exportDeviceFile(const QString& strPath);
    // Adds the devices of a backup file, making its groups where they are missing. -1 when the file
    // is refused (nothing is changed then), else the number of devices added.
    int importDeviceFile(const QString& strPath);

public slots:
    void onBtnSearch();
    void onBtnSearchIPv6();
    void onBtnAddSearched();
    void onBtnAdd();
    void onBtnModify();
    void onBtnDelete();
    void onBtnImport();
    void onBtnExport();
    void onSearchStateChanged(bool bSearching);
    void onUpdateDevicesNum();

private slots:
    void onSearchTick();

private:
    QString chooseFile(const QString& strCaption, const QString& strPath, const QString& strFilter, bool bSave);
    int runDialog(CAddDeviceDialog* dialog);
    long groupForImport(const QString& strName, QMap<QString, long>* pGroups);

    QStandardItemModel* m_pDeviceModel = nullptr;
    QStandardItemModel* m_pSearchModel = nullptr;
    QTableView* m_pDeviceView = nullptr;
    QTableView* m_pSearchView = nullptr;
    QLabel* m_pDeviceCountLabel = nullptr;
    QLabel* m_pSearchCountLabel = nullptr;
    QProgressBar* m_pSearchProgress = nullptr;
    QPushButton* m_pBtnSearch = nullptr;
    QPushButton* m_pBtnSearchIPv6 = nullptr;
    QPushButton* m_pBtnAddSearched = nullptr;
    QTimer* m_pSearchTimer = nullptr;
    QElapsedTimer m_searchClock;
    int m_nSearchTimeoutMs = 6000;
    bool m_bSearching = false;
};
