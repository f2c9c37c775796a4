#pragma once

#include "E-Map/cmapfile.h"
#include "TavuClient.h"
#include "widgets/cdropwidget.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

class CDeviceTreeView;
class CEMapView;
class QAction;
class QCheckBox;
class QStandardItem;
class QStandardItemModel;
class Ui_CEMapWidget;

// The electronic-map function page: the "Maps" tree of the user's map file and the "All Channels"
// tree to drag channels from on the left, the map view on the right. The page owns the map file
// ("map.xml" and the picture folder "maps" of the user's folder): it builds the tree from it, hands
// its maps to the view, saves it when the view reports a change, adds top-level maps and sub-maps
// (copying their pictures into the picture folder), reloads everything after a removal and relays
// alarms, device renames and device removals to the view.
class CEMapWidget : public CDropWidget
{
    Q_OBJECT

public:
    // Data roles of the map tree's rows.
    enum Role {
        Role_ID = Qt::UserRole + 2,   // the element's id
        Role_Kind = Qt::UserRole + 4, // the element's name: "Map", "Camera", ...
        Role_X = Qt::UserRole + 44,   // position on the parent map
        Role_Y = Qt::UserRole + 45,
    };

    explicit CEMapWidget(QWidget* parent = nullptr);
    ~CEMapWidget() override;

    // Registers the page with the function-page registry (function 50).
    static void registerFunctionPage();

    void initMap(const QString& strPath);
    void parsermapsources();
    void parserMap(tinyxml2::XMLElement* pElement, QStandardItem* pParentRow);
    void clean();
    bool getCurrentSenceModelIndex();
    void closeAllPopWidget();
    void DealEmapAlarm(long lDeviceID, int nChannel, int nAlarmType, int nAlarmState);
    void AllAlarmMiss(long lDeviceID, int nChannel);

    // For the page's owner and tests.
    CEMapView* view() const { return m_pView; }
    CDeviceTreeView* mapTree() const { return m_pMapTree; }
    CDeviceTreeView* channelTree() const { return m_pChannelTree; }
    QStandardItemModel* mapModel() const;
    CMapFile& mapFile() { return m_file; }
    QString userFolder() const { return m_strUserFolder; }
    QString pictureFolder() const;
    QString mapFilePath() const;
    QAction* addMapAction() const { return m_pAddMapAction; }
    QAction* removeAction() const { return m_pRemoveAction; }
    QCheckBox* previewCheckBox() const;
    bool isDragging() const { return m_bDragging; }
    QModelIndex currentMapRow() const { return m_currentMapRow; }
    // The row of an id at any depth of the map tree; null when none.
    QStandardItem* findRow(const QString& strID) const;

signals:
    void setAddMapResult(int nResult);
    void sig_emapAlarm(long lDeviceID, int nChannel, int nAlarmType, int nAlarmState);
    void sig_mapAlarmPreSet(bool bEnable, int nTimeSize);

public slots:
    void onUpdateMap(const QString& strPath);
    void onRemove();
    void onAddMap();
    void onViewItemLClicked(const QModelIndex& index);
    void onViewItemRClicked(const QModelIndex& index);
    void onTriggerTreeBackContex();
    void onViewItemDoubleClicked(const QString& strID);
    void onItemRemove(const QString& strID);
    void onMapAdded(const QString& strPath, const QString& strName);
    void onMapAdded(const QString& strParentID, const QString& strPath, const QString& strName, QPoint pos);
    void onItemAdded(const QString& strMapID, const QString& strKey, QPoint pos);
    void onMapChanged();
    void onChannelDraged(long lDeviceID, int nChannel, int nTreeType);
    void onChannelItemLClicked(const QModelIndex& index);
    void onEmapAlarm(Tavu_LogInfo info);
    void onUpdateDeviceInfo(Tavu_DeviceInfo info);
    void onDeviceRemoved(Tavu_DeviceInfo info);
    void onShowPriviewCheckStateChanged(int nState);

private:
    QStandardItem* newRow(const QString& strText, const QString& strID, const QString& strKind, const QString& strIcon);
    QString cameraText(const QString& strKey) const;
    bool removeChildItem(QStandardItem* pRow, const QString& strID);
    void forgetRows();
    void saveFile();
    bool refuseMap(const QString& strText);

    Ui_CEMapWidget* ui = nullptr;
    CEMapView* m_pView = nullptr;
    QAction* m_pAddMapAction = nullptr;
    QAction* m_pRemoveAction = nullptr;
    QPersistentModelIndex m_currentMapRow;
    QPersistentModelIndex m_clickedRow;
    QPersistentModelIndex m_channelRow;
    CDeviceTreeView* m_pMapTree = nullptr;
    CDeviceTreeView* m_pChannelTree = nullptr;
    bool m_bDragging = false;
    CMapFile m_file;
    QString m_strUserFolder;
};
